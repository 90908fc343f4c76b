// dgzc.cpp - the strip footing's longitudinal bars (see dgzc.h).
#include "dgzc.h"

#include <cmath>

#include "veassert.h"

#define MODULO_FUENTE "dgzc"

static uint16_t acota(double v)
{
    if (!(v >= 1.0)) return 1;
    if (v > 65534.0) return 65534;
    return (uint16_t)v;
}

void dgzc_limites_barras(const dgzc_datos_t *d, uint16_t *minBarras, uint16_t *maxBarras)
{
    double b = 1000.0 * d->anchoTotal - 2000.0 * d->recubrimiento;
    // a hair under the exact quotient keeps ceil and floor from being moved
    // by the representation of the data in metres
    *minBarras = acota(std::ceil((b + 300.0) / (d->diamLongMm + 300.0) - 1e-9));
    *maxBarras = acota(std::floor((b + 50.0) / (d->diamLongMm + 50.0) + 1e-9));
}

BOOL dgzc_ajusta_barras(dgzc_datos_t *d, BOOL avisar, dgzc_aviso_t aviso)
{
    uint16_t mn, mx;
    dgzc_limites_barras(d, &mn, &mx);
    BOOL cambio = FALSO;
    if (d->nBarrasLong < mn) {
        if (avisar && aviso != NULL) aviso(672, d->nBarrasLong, mn);
        d->nBarrasLong = mn;
        cambio = CIERTO;
    }
    if (d->nBarrasLong > mx) {
        if (avisar && aviso != NULL) aviso(673, d->nBarrasLong, mx);
        d->nBarrasLong = mx;
        cambio = CIERTO;
    }
    return cambio;
}

BOOL dgzc_separacion_cm(const dgzc_datos_t *d, double *separacion)
{
    unsigned n = d->nBarrasLong;
    if (n < 2) return FALSO;
    double s = (100.0 * d->anchoTotal - 200.0 * d->recubrimiento - n * 0.1 * d->diamLongMm) / (n - 1);
    *separacion = std::floor(s + 0.5);
    return CIERTO;
}

double dgzc_tope_patilla(const dgzc_datos_t *d, double vuelo)
{
    if (vuelo > 1e-4) {
        double tope = d->canto - 2.0 * d->recubrimiento;
        ASERTO(tope > 1e-4);
        return tope;
    }
    return 5.0;
}

/* ---------------------------------------------------------------- the dialog */

#include <cfloat>
#include <initializer_list>
#include <cstdio>

#include "control.h"
#include "convers.h"
#include "ctlcompu.h"
#include "datmater.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "dlgrect.h"
#include "bucledlg.h"
#include "herrplan.h"
#include "escalas.h"
#include "herram.h"
#include "menures.h"
#include "opcdib.h"
#include "popupitm.h"
#include "recurgen.h"
#include "utildlg.h"
#include "velkmsg.h"
#include "vobjdib.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "vplrect.h"
#include "zonas.h"

#define IT_ESQUEMA 2
#define IT_ANCHO 8
#define IT_VUELO_IZQ 9
#define IT_VUELO_DER 10
#define IT_CANTO 11
#define IT_RECUBRIMIENTO 12
#define IT_BARRAS 14
#define IT_DIAM_LONG 15
#define IT_SEP_LONG 16
#define IT_DIAM_TRANS 18
#define IT_PREFIJO 19
#define IT_SEP_TRANS 20
#define IT_PATILLA_IZQ 24
#define IT_PATILLA_DER 26
#define IT_ULTIMO 27

#define UNIDAD_ANCHOS 18
#define UNIDAD_CM 13

static qdlog s_dlg = NULL;
static dgzc_datos_t *s_datos = NULL;

static qitem item(qdlog dlg, int16_t id) { return dlg_GetItem(dlg, id); }

static double diametro_mm(uint16_t acero, uint16_t diam)
{
    const serie_diametros_t *serie = dmater_serie_diametros_acero(acero);
    return serie != NULL && diam < serie->numDiams ? dmater_diam_mm_diametro(serie, diam) : 0.0;
}

static void avisa_barras(uint16_t texto, int numero, int limite)
{
    char formato[12];
    snprintf(formato, sizeof formato, "#%u#", (unsigned)texto);
    if (texto == 673) di_DlogInfo(formato, numero, limite);
    else di_DlogInfo(formato, numero);
}

BOOL dgzc_prepara_datos(dgzc_datos_t *d, const arm_zapata_corrida_t *z, double anchoTotal, double canto,
                        double recubrimiento, double vueloIzquierda, double vueloDerecha)
{
    ASERTO(z != NULL && d != NULL);
    if (z == NULL || d == NULL) return FALSO;
    ASERTO(vueloIzquierda > -1e-20);
    ASERTO(vueloDerecha > -1e-20);
    ASERTO(anchoTotal - vueloIzquierda - vueloDerecha > 0.001);
    ASERTO(canto - 2.0 * recubrimiento > 1e-4);
    *d = dgzc_datos_t{anchoTotal, canto, recubrimiento, vueloIzquierda, vueloDerecha,
                      diametro_mm(z->aceroLong, z->diamLong), z->nBarrasLong, z->aceroTrans, z->diamTrans,
                      z->sepTransversal, z->patillaIzquierda, z->patillaDerecha, z->aceroLong, z->diamLong};
    if (!(d->diamLongMm > 0.0)) return FALSO;
    dgzc_ajusta_barras(d, CIERTO, avisa_barras);
    return CIERTO;
}

void dgzc_devuelve_datos(const dgzc_datos_t *d, arm_zapata_corrida_t *z)
{
    z->nBarrasLong = d->nBarrasLong;
    z->diamLong = d->diamLong;
    z->diamTrans = d->diamTrans;
    z->sepTransversal = d->sepTransversal;
    z->patillaIzquierda = d->patillaIzquierda;
    z->patillaDerecha = d->patillaDerecha;
}

/* ---------------------------------------------------------------- the scheme */

void dgzc_dibuja_esquema(const dgzc_datos_t *d, double E)
{
    vplan_salida_t *s = vplan_salida_actual();
    if (s == NULL || d == NULL) return;
    const double B = d->anchoTotal, c = d->canto, r = d->recubrimiento;
    const double vI = d->vueloIzquierda, vD = d->vueloDerecha;
    const unsigned n = d->nBarrasLong;
    // 1. the outline, with a break line across the wall
    vplan_pon_color(s, 1);
    vplan_linea(s, -B / 2, 0, B / 2, 0);
    vplan_linea(s, B / 2, 0, B / 2, c);
    vplan_linea(s, B / 2, c, B / 2 - vD, c);
    vplan_linea(s, B / 2 - vD, c, B / 2 - vD, 1.7 * c);
    vplan_linea_de_rotura(s, B / 2 - vD, 1.7 * c, -B / 2 + vI, 1.7 * c, 0.1 * c, 0.5, 0.5 * c, (B - vI - vD) / 2);
    vplan_linea(s, -B / 2 + vI, 1.7 * c, -B / 2 + vI, c);
    vplan_linea(s, -B / 2 + vI, c, -B / 2, c);
    vplan_linea(s, -B / 2, c, -B / 2, 0);
    // 2. the transverse bar with its hooks
    vplan_pon_pluma(s, 2);
    vplan_pon_color(s, 7);
    const double pI = std::min(d->patillaIzquierda, 1.5 * c), pD = std::min(d->patillaDerecha, 1.5 * c);
    vplan_linea(s, -B / 2 + r, r + pI, -B / 2 + r, r);
    vplan_linea(s, -B / 2 + r, r, B / 2 - r, r);
    vplan_linea(s, B / 2 - r, r, B / 2 - r, r + pD);
    // 3. the longitudinal bars
    vplan_pon_pluma(s, 1);
    if (n == 0) return;
    const serie_diametros_t *serie = dmater_serie_diametros_acero(d->aceroLong);
    const BOOL grueso = serie != NULL && d->diamLong > serie->numDiams / 2;
    const double F = (grueso ? 2.5 : 1.5) * E, G = 2.0 * E;
    const double x1 = -B / 2 + r + 2 * G, x2 = B / 2 - r - G;
    ASERTO(x1 < x2);
    const double hueco = (x2 - x1) / n;
    ASERTO_TEXTO(hueco > 1e-4, "ix");
    if (!(x1 < x2) || !(hueco > 1e-4)) return;
    const double radio = std::min(F, hueco / 2.1);
    const double y = r + 2 * G + radio;
    if (n == 1) {
        vplan_circulo_relleno(s, (x1 + x2) / 2, y, radio);
        return;
    }
    const double primero = x1 + radio, ultimo = x2 - radio;
    ASERTO(primero < ultimo);
    const double paso = (ultimo - primero) / (n - 1);
    for (unsigned i = 0; i < n; i++) {
        const double x = primero + i * paso;
        ASERTO(x < ultimo + 1e-6);
        vplan_circulo_relleno(s, x, y, radio);
    }
}

static int16_t limites_esquema(qdlog, qitem, void *datos, double *xmin, double *ymin, double *xmax, double *ymax)
{
    vplan_salida_t *l = vplan_crea_salida_limites();
    dgzc_dibuja_esquema((const dgzc_datos_t *)datos, 0.0);
    vplan_limites_salida(l, xmin, ymin, xmax, ymax);
    vplan_destruye_salida(l);
    return *xmin <= *xmax && *ymin <= *ymax ? 1 : 0;
}

static void dibuja_esquema(qdlog, qitem it, void *datos)
{
    vplan_salida_t *s = vplan_salida_actual();
    if (s == NULL) return;
    const BYTE capa = vplan_define_capa(s, 1, "dibujo", 1, 7, 0, 0);
    vplan_pon_capa(s, capa);
    dgzc_dibuja_esquema((const dgzc_datos_t *)datos, esc_PixelsAMetros(1.0));
    (void)it;
}

static void pinta_esquema(qdlog dlg, qitem it)
{
    ctl_DibujaUserItemEscala(dlg, it);
    dlg_DibujaMarco3D(&it->ritem);
}

/* ---------------------------------------------------------------- the items */

static void pon_medida(qdlog dlg, int16_t id, double metros, uint16_t unidad)
{
    char t[48];
    snprintf(t, sizeof t, "%g %s", prec_redondea_decimales(conv_convierte(1, unidad, metros), 3),
             conv_texto_unidad(unidad));
    dlg_SetTextoItem(dlg, item(dlg, id), t);
}

static void pon_separacion_long(qdlog dlg)
{
    double cm = 0.0;
    char t[48] = "";
    if (dgzc_separacion_cm(s_datos, &cm)) {
        opcdib_t o;
        opcdib_lee(&o);
        const double v = prec_redondea(conv_convierte(1, UNIDAD_CM, cm / 100.0), 1.0);
        snprintf(t, sizeof t, "%s %g %s", opcdib_prefijo_separacion(&o), v, conv_texto_unidad(UNIDAD_CM));
    }
    dlg_SetTextoItem(dlg, item(dlg, IT_SEP_LONG), t);
}

static void redibuja_esquema(qdlog dlg)
{
    qitem it = item(dlg, IT_ESQUEMA);
    dlg_OcultaItem(dlg, it);
    dlg_MuestraItem(dlg, it);
}

static void llena_diametros(qdlog dlg, int16_t id, uint16_t acero, uint16_t actual)
{
    const serie_diametros_t *serie = dmater_serie_diametros_acero(acero);
    const int16_t n = serie != NULL ? (int16_t)serie->numDiams : 0;
    qmenu m = mnu_CreaMenu(n > 0 ? n : 1);
    for (int16_t i = 0; i < n; i++) mnu_SetOpcion(m, i, dmater_nombre_diametro(serie, (uint16_t)i), 1);
    if (n == 0) mnu_SetOpcion(m, 0, "", 1);
    mnu_IniciaMenu(m, 8, 4, 0);
    pop_AsignaMenu(dlg, item(dlg, id), m);
    pop_SetSeleccion(dlg, id, (int16_t)(actual < n ? actual : 0));
}

static const char *texto(uint16_t n)
{
    static char t[4][128];
    static int k = 0;
    k = (k + 1) % 4;
    char f[12];
    snprintf(f, sizeof f, "#%u#", (unsigned)n);
    char *e = msg_expande(f);
    snprintf(t[k], sizeof t[k], "%s", e != NULL ? e : "");
    if (e != NULL) msg_libera(e);
    return t[k];
}

static void lee_barras(qdlog dlg, qitem it)
{
    uint16_t mn, mx;
    dgzc_limites_barras(s_datos, &mn, &mx);
    if (mn > mx) mn = mx;   // too narrow for the rule: the maximum alone
    double v = s_datos->nBarrasLong;
    int16_t cambiado = 0;
    ctl_LeeValorRango(dlg, it, mn, mx, &v, 0, CTL_SIN_UNIDAD, texto(105), mn, mx, NULL, &cambiado, NULL);
    if (cambiado) {
        ASERTO(v < 65535.0);
        s_datos->nBarrasLong = (uint16_t)(v + 0.5);
        redibuja_esquema(dlg);
        pon_separacion_long(dlg);
    }
}

static void cambia_diametro_long(qdlog dlg)
{
    const int16_t s = pop_GetSeleccion(dlg, IT_DIAM_LONG);
    if (s < 0) return;
    s_datos->diamLong = (uint16_t)s;
    s_datos->diamLongMm = diametro_mm(s_datos->aceroLong, s_datos->diamLong);
    dgzc_ajusta_barras(s_datos, FALSO, NULL);
    h_SetValorItem(dlg, item(dlg, IT_BARRAS), s_datos->nBarrasLong, 0);
    redibuja_esquema(dlg);
    pon_separacion_long(dlg);
}

static void lee_patilla(qdlog dlg, qitem it, BOOL izquierda)
{
    const double tope = dgzc_tope_patilla(s_datos, izquierda ? s_datos->vueloIzquierda : s_datos->vueloDerecha);
    double &p = izquierda ? s_datos->patillaIzquierda : s_datos->patillaDerecha;
    int16_t cambiado = 0;
    ctl_LeeValorRango(dlg, it, 0.0, tope, &p, 0, UNIDAD_CM, texto(izquierda ? 97 : 96), 0.0, tope, NULL,
                      &cambiado, NULL);
    if (cambiado) redibuja_esquema(dlg);
}

int16_t dgzc_item(qdlog dlg, qitem it, qevt)
{
    if (s_datos == NULL || it == NULL) return 0;
    switch (dlg_GetIdItem(it)) {
    case IT_BARRAS: lee_barras(dlg, it); break;
    case IT_DIAM_LONG: cambia_diametro_long(dlg); break;
    case IT_DIAM_TRANS: {
        const int16_t s = pop_GetSeleccion(dlg, IT_DIAM_TRANS);
        if (s >= 0) s_datos->diamTrans = (uint16_t)s;
        break;
    }
    case IT_SEP_TRANS: {
        int16_t cambiado = 0;
        ctl_LeeValorRango(dlg, it, 0.05, 0.3, &s_datos->sepTransversal, 0, UNIDAD_CM, texto(506), 0.05, 0.3, NULL,
                          &cambiado, NULL);
        break;
    }
    case IT_PATILLA_IZQ: lee_patilla(dlg, it, CIERTO); break;
    case IT_PATILLA_DER: lee_patilla(dlg, it, FALSO); break;
    default: break;
    }
    return 0;
}

/* ---------------------------------------------------------------- running it */

static void coloca_a_la_derecha(qdlog dlg, int16_t id, int16_t base)
{
    dlg_ColocaItemDerecha(dlg, item(dlg, id), item(dlg, base), 1);
}

// The rightmost of items desde..hasta.
static int16_t mas_a_la_derecha(qdlog dlg, int16_t desde, int16_t hasta)
{
    int16_t top, left, bottom, right, idTop, idLeft, idBottom, idRight;
    dlg_LimitesItems(dlg, desde, hasta, &top, &left, &bottom, &right, &idTop, &idLeft, &idBottom, &idRight);
    return idRight;
}

static void coloca_items(qdlog dlg)
{
    const int16_t r37 = mas_a_la_derecha(dlg, 3, 7);
    for (int16_t id = IT_ANCHO; id <= IT_RECUBRIMIENTO; id++) coloca_a_la_derecha(dlg, id, r37);
    coloca_a_la_derecha(dlg, IT_DIAM_LONG, IT_BARRAS);
    coloca_a_la_derecha(dlg, IT_SEP_LONG, IT_DIAM_LONG);
    coloca_a_la_derecha(dlg, IT_PREFIJO, IT_DIAM_TRANS);
    coloca_a_la_derecha(dlg, IT_SEP_TRANS, IT_PREFIJO);
    coloca_a_la_derecha(dlg, 21, IT_SEP_TRANS);
    const int16_t r2223 = mas_a_la_derecha(dlg, 22, 23);
    coloca_a_la_derecha(dlg, IT_PATILLA_IZQ, r2223);
    coloca_a_la_derecha(dlg, IT_PATILLA_DER, r2223);
    coloca_a_la_derecha(dlg, 25, IT_PATILLA_IZQ);
    coloca_a_la_derecha(dlg, 27, IT_PATILLA_DER);
    int16_t top, left, bottom, right, idTop, idLeft, idBottom, idRight;
    dlg_LimitesItems(dlg, 0, IT_ULTIMO, &top, &left, &bottom, &right, &idTop, &idLeft, &idBottom, &idRight);
    dlg_AlineaItem(dlg, item(dlg, 1), item(dlg, idRight), 0, FALSO);
}

qdlog dgzc_prepara_dialogo(dgzc_datos_t *datos)
{
    ASERTO_PUNTERO(datos);
    if (datos == NULL) return NULL;
    if (s_dlg == NULL) {
        s_dlg = res_LeeDialogo(DGZC_RECURSOS, DGZC_DIALOGO, -2);
        ASERTO_TEXTO(s_dlg != NULL, "dlg != NULL");
        if (s_dlg == NULL) return NULL;
        if (item(s_dlg, IT_ULTIMO) == NULL) {
            ERROR_INTERNO();   // a resource of another layout
            dgzc_libera_dialogo();
            return NULL;
        }
        for (qitem it = s_dlg->primerItem; it != NULL; it = it->siguiente)
            if (dlg_GetIdItem(it) > IT_ESQUEMA) dlg_SetFuncItem(it, dgzc_item);
        coloca_items(s_dlg);
    }
    s_datos = datos;
    qdlog dlg = s_dlg;
    qitem esquema = item(dlg, IT_ESQUEMA);
    ctl_UserItemEscala(dlg, esquema, limites_esquema, dibuja_esquema, NULL, NULL, datos);
    dlg_SetDibujoUserItem(esquema, pinta_esquema, FALSO);
    dlg_HabilitaItem(esquema, FALSO);
    pon_medida(dlg, IT_ANCHO, datos->anchoTotal, UNIDAD_ANCHOS);
    pon_medida(dlg, IT_VUELO_IZQ, datos->vueloIzquierda, UNIDAD_ANCHOS);
    pon_medida(dlg, IT_VUELO_DER, datos->vueloDerecha, UNIDAD_ANCHOS);
    pon_medida(dlg, IT_CANTO, datos->canto, UNIDAD_ANCHOS);
    pon_medida(dlg, IT_RECUBRIMIENTO, datos->recubrimiento, UNIDAD_CM);
    h_SetValorItem(dlg, item(dlg, IT_BARRAS), datos->nBarrasLong, 0);
    llena_diametros(dlg, IT_DIAM_LONG, datos->aceroLong, datos->diamLong);
    llena_diametros(dlg, IT_DIAM_TRANS, datos->aceroTrans, datos->diamTrans);
    pon_separacion_long(dlg);
    opcdib_t o;
    opcdib_lee(&o);
    dlg_SetTextoItem(dlg, item(dlg, IT_PREFIJO), opcdib_prefijo_separacion(&o));
    ctl_SetValorUnidades(dlg, item(dlg, IT_SEP_TRANS), datos->sepTransversal, UNIDAD_CM, 0);
    ctl_SetValorUnidades(dlg, item(dlg, IT_PATILLA_IZQ), datos->patillaIzquierda, UNIDAD_CM, 0);
    ctl_SetValorUnidades(dlg, item(dlg, IT_PATILLA_DER), datos->patillaDerecha, UNIDAD_CM, 0);
    for (int16_t id : {21, 25, 27}) dlg_SetTextoItem(dlg, item(dlg, id), conv_texto_unidad(UNIDAD_CM));
    return dlg;
}

void dgzc_termina_dialogo(void) { s_datos = NULL; }

void dgzc_libera_dialogo(void)
{
    if (s_dlg != NULL) dlg_LiberaDlog(s_dlg);
    s_dlg = NULL;
    s_datos = NULL;
}

int16_t dgzc_edita_zapata_corrida(arm_zapata_corrida_t *z, double anchoTotal, double canto, double recubrimiento,
                                  double vueloIzquierda, double vueloDerecha)
{
    dgzc_datos_t d{};
    if (!dgzc_prepara_datos(&d, z, anchoTotal, canto, recubrimiento, vueloIzquierda, vueloDerecha)) return 0;
    qdlog dlg = dgzc_prepara_dialogo(&d);
    const int16_t r = dlg != NULL ? dlg_EjecutaDlog(dlg) : 0;
    dgzc_termina_dialogo();
    if (r != 1) return 0;
    dgzc_devuelve_datos(&d, z);
    return 1;
}
