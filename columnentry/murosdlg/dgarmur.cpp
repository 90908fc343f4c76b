// dgarmur.cpp - the wall reinforcement dialog (dgarmur.h): its record and
// checks, the items of its two dialogs, the plan view with its tooltips
// and the listings written to LISTADO.TMP.
#define MODULO_FUENTE "dgarmur (ARMADO2D)"

#include "dgarmur.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "armado2d.h"
#include "ayuda.h"
#include "bucledlg.h"
#include "compar2d.h"
#include "compasig.h"
#include "control.h"
#include "convers.h"
#include "critarm.h"
#include "ctlcompu.h"
#include "cursores.h"
#include "datmater.h"
#include "dialogos.h"
#include "dimarm2d.h"
#include "dlginfo.h"
#include "dlgrect.h"
#include "dlgscrol.h"
#include "esftrian.h"
#include "herram.h"
#include "herrplan.h"
#include "lstarm2d.h"
#include "mui.h"
#include "obcmbtab.h"
#include "obrapath.h"
#include "polin2d.h"
#include "popupitm.h"
#include "progreso.h"
#include "recurgen.h"
#include "rsdatmat.h"
#include "tabrec.h"
#include "utldgmur.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velklist.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "vobjdib.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "vplpanta.h"
#include "vplrect.h"
#include "zonas.h"

#define TEXTO_TITULO_FRACCION 68
#define TEXTO_FRACCION 70
#define CNV_PORCENTAJE 60
#define CNV_ESPESOR 18
#define CNV_SEPARACION 13

// Items of dialog 1.
enum {
    IT_ACEPTAR = 0, IT_DIMENSIONAR = 1, IT_LISTADO = 2, IT_FRACCION = 3, IT_CANCELAR = 4, USR_ESQUEMA = 5,
    USR_PLANO = 6, IT_ETQ_PIEZA = 7, IT_PIEZA = 8, IT_AUTOMATICO = 9, IT_MARCO_IZQ = 10, IT_ETQ_ESP_IZQ = 11,
    IT_ESP_IZQ = 12, IT_ETQ_VI = 14, IT_VI = 15, IT_SEP_VI = 17, IT_ETQ_HI = 19, IT_HI = 20, IT_SEP_HI = 22,
    IT_MARCO_DER = 24, IT_ETQ_ESP_DER = 25, IT_ESP_DER = 26, IT_ETQ_VD = 28, IT_VD = 29, IT_SEP_VD = 31,
    IT_ETQ_HD = 33, IT_HD = 34, IT_SEP_HD = 36, IT_MARCO_TRANS = 38, IT_ETQ_RAMAS = 39, IT_RAMAS = 40,
    IT_ETQ_DIAM_T = 41, IT_DIAM_T = 42, IT_ETQ_SEP_VT = 43, IT_SEP_VT = 44, IT_ETQ_SEP_HT = 46, IT_SEP_HT = 47,
    IT_ASIGNAR = 49, IT_PUNTOS = 50, IT_ETQ_MARCA = 51, IT_MARCA = 52, IT_ERRORES = 53, IT_ETQ_CUMPLE = 54,
    IT_CUMPLE = 55, IT_UNIDAD_CUMPLE = 56, IT_INFO = 57, IT_INDICACION = 58
};
// Items of dialog 2.
enum { IT_A_INFO = 1, IT_A_MARCO = 3, IT_A_ESPESOR = 4, IT_A_ARMADO = 5, IT_A_AMBOS = 6 };

// The items disabled in either mode.
static const int16_t s_items_edicion[22] = {0, 1, 2, 3, 8, 9, 12, 15, 17, 20, 22, 26, 29, 31, 34, 36, 40, 42, 44,
                                            47, 53, 57};

static const char *const s_imagenes_marca[3] = {"/usr/VELK/BRALDEN/MARCA.MMN", "/usr/VELK/BRALDEN/MARCA.MMN",
                                                "/usr/VELK/BRALDEN/MARCAA.MMN"};

namespace {   // this file's own records (the shear-wall dialog has another cumple_t)

// The compliance of a piece after its last check.
typedef struct cumple_t {
    BOOL arm_vertical_der, arm_horizontal_der, arm_vertical_izq, arm_horizontal_izq;
    BOOL armado_transversal, espesor_hormigon;
    array_t *puntos;          // elem_PUNTO2DX of datos_punto, owned; NULL after a blocking criterion
    const array_t *errores;   // the armado's errores_criterios, not owned
    double factor;
} cumple_t;

typedef struct datos_t {
    const dgarmur_muro_t *e;
    uint32_t n;
    std::vector<BOOL> faltaComprobar, faltaDimensionar, marcas;
    std::vector<cumple_t> cumple;
    std::vector<double> areas;
    BOOL modificado;
    BOOL asignando, asignarEspesor, asignarArmado;
    BOOL viendoRefuerzos;
    int32_t muroSel, puntoSel;   // the selected point in points mode (-1 none)
    CoefsComb coefs;
    BOOL coefsPropios;
    double fraccion;
    int32_t muroActual;
    qdlog dlg;
    mui_t *plano;
    BYTE colores[60];            // the label colours shown, to redraw only a change
} datos_t;

}   // namespace

static datos_t *s_d = NULL;                       // the open dialog's record
static int32_t s_ultimo_bajo_cursor = -1;         // the last piece under the cursor
static int16_t (*s_observador)(qdlog, qevt) = NULL;

void dgarmur_pon_observador(int16_t (*func)(qdlog, qevt)) { s_observador = func; }


/* ---------------------------------------------------------------- small helpers */

static const char *texto(uint16_t n)
{
    const char *t = msg_texto(DGARMUR_CATALOGO, n);
    return t != NULL ? t : "";
}

static armado2d_t *armado(const datos_t *d, uint32_t i)
{
    return i < d->n ? (armado2d_t *)arr_GetPuntero(d->e->armados, i) : NULL;
}
static const char *nombre(const datos_t *d, uint32_t i)
{
    const char *t = i < d->n && d->e->nombres != NULL ? arr_GetCADENA(d->e->nombres, i) : NULL;
    return t != NULL ? t : "";
}
static const array_t *nudos(const datos_t *d, uint32_t i)
{
    return i < d->n ? (const array_t *)arr_GetPuntero(d->e->ptosCompEsfContenedor, i) : NULL;
}
static const array_t *poligonos(const datos_t *d, uint32_t i)
{
    return i < d->n ? (const array_t *)arr_GetPuntero(d->e->puntosMuros, i) : NULL;
}
static uint16_t planta(const datos_t *d, uint32_t i)
{
    const uint32_t npl = (uint32_t)d->e->primeraPlanta + i + 1;
    ASERTO_TEXTO(npl < USHRT_MAX, "npl < USHRT_MAX");
    return (uint16_t)(npl < USHRT_MAX ? npl : USHRT_MAX - 1);
}
static double espesores(const datos_t *d, uint32_t i, double *izq, double *der)
{
    double a = 0., b = 0.;
    const double t = d->e->espesores(planta(d, i), d->e->muro, &a, &b);
    ASERTO_TEXTO(std::fabs(t - a - b) < .00001, "fabs(espesorTotal - *espesorIzq - *espesorDer) < .00001");
    if (izq != NULL) *izq = a;
    if (der != NULL) *der = b;
    return a + b;
}
static qitem item(qdlog d, int16_t id) { return dlg_GetItem(d, id); }

// A diameter's position in a table's list, -1 when missing.
static int16_t posicion_en_lista(uint16_t n, const uint16_t *lista, uint16_t indDiam)
{
    for (uint16_t k = 0; k < n && lista != NULL; k++)
        if (lista[k] == indDiam) return (int16_t)k;
    return -1;
}

static void libera_puntos(cumple_t *c)
{
    if (c->puntos != NULL) arr_DestruirPunto2DX(c->puntos, compar2d_libera_datos_punto);
    c->puntos = NULL;
}

/* ---------------------------------------------------------------- checks and designs */

// The check of piece i against its points (progreso may be NULL).
static void comprueba(datos_t *d, uint32_t i, progreso_t *progreso)
{
    armado2d_t *a = armado(d, i);
    if (a == NULL) return;
    d->modificado = CIERTO;
    d->faltaComprobar[i] = FALSO;
    if (progreso != NULL) prg_mensaje_temporal(progreso, "%s: %s", texto(91), nombre(d, i));
    else cur_PonCursor(CUR_ESPERA);
    const double t = espesores(d, i, NULL, NULL);
    cumple_t *c = &d->cumple[i];
    libera_puntos(c);
    if (a->errores_criterios != NULL) arr_Destruir(a->errores_criterios);
    a->errores_criterios = NULL;
    const uint16_t npl = planta(d, i);
    const dgarmur_muro_t *e = d->e;
    a->errores_criterios = compar2d_comprueba_armado(
        a, nudos(d, i), t, CRITARM_SIN_ANCHO, e->altura(e->muro, e->obra, npl), e->hayEmpujes,
        e->hormigon(e->muro, e->obra, npl), e->datosCalc, e->recubrimiento_cm, e->diamPilares, e->diamEstribos,
        e->indAceroV, e->indAceroEstr, &d->coefs, d->fraccion, &c->arm_vertical_der, &c->arm_horizontal_der,
        &c->arm_vertical_izq, &c->arm_horizontal_izq, &c->espesor_hormigon, &c->armado_transversal, &c->puntos,
        &a->factor_cumplimiento);
    c->errores = a->errores_criterios;
    c->factor = a->factor_cumplimiento;
    if (progreso == NULL) cur_PonCursor(CUR_FLECHA);
}

static BOOL todo_cumple(const cumple_t *c)
{
    return c->arm_vertical_der && c->arm_horizontal_der && c->arm_vertical_izq && c->arm_horizontal_izq &&
                   c->armado_transversal && c->espesor_hormigon
               ? CIERTO
               : FALSO;
}

// The design of piece i, checked at once.
static void dimensiona(datos_t *d, uint32_t i, progreso_t *progreso)
{
    armado2d_t *viejo = armado(d, i);
    ASERTO_TEXTO(viejo != NULL, "(armadoAntiguo) != NULL");
    if (viejo == NULL) return;
    double izq = 0., der = 0.;
    const double t = espesores(d, i, &izq, &der);
    const uint16_t npl = planta(d, i);
    const dgarmur_muro_t *e = d->e;
    const double alto = e->altura(e->muro, e->obra, npl);
    const uint16_t horm = i < arr_GetNumElementos(e->indicesHormigon) ? arr_GetUShort(e->indicesHormigon, i) : 0;
    armado2d_t *nuevo = dimarm2d_Dimensiona(progreso, e->posContenedor, (uint16_t)i, nudos(d, i), d->fraccion, t,
                                            CRITARM_SIN_ANCHO, alto, e->hayEmpujes, horm, e->datosCalc,
                                            e->recubrimiento_cm, e->diamPilares, e->diamEstribos, e->indAceroV,
                                            e->indAceroEstr, &d->coefs, e->tablaVertical, e->tablaHorizontal,
                                            e->porcentajeAsimetria, e->diamsEstr, e->numDiamsEstr);
    if (nuevo == NULL) return;
    armado2d_Libera(viejo);
    arr_SetPuntero(e->armados, i, nuevo);
    d->faltaDimensionar[i] = FALSO;
    comprueba(d, i, progreso);
    if (nuevo->error == PANT_NO_ERROR) {
        const cumple_t *c = &d->cumple[i];
        ASERTO_TEXTO(c->espesor_hormigon == CIERTO, "cumple->espesor_hormigon == CIERTO");
        ASERTO_TEXTO(c->arm_vertical_der == CIERTO, "cumple->arm_vertical_der == CIERTO");
        ASERTO_TEXTO(c->arm_horizontal_der == CIERTO, "cumple->arm_horizontal_der == CIERTO");
        ASERTO_TEXTO(c->arm_vertical_izq == CIERTO, "cumple->arm_vertical_izq == CIERTO");
        ASERTO_TEXTO(c->arm_horizontal_izq == CIERTO, "cumple->arm_horizontal_izq == CIERTO");
        ASERTO_TEXTO(c->armado_transversal == CIERTO, "cumple->armado_transversal == CIERTO");
    }
    double izq2 = 0., der2 = 0.;
    espesores(d, i, &izq2, &der2);
    ASERTO_TEXTO(std::fabs(izq2 + der2 - t) < .00001, "fabs(espesorIzq + espesorDer - espesor_dimensionamiento) < .00001");
}

static BOOL hay(const std::vector<BOOL> &v)
{
    for (BOOL b : v)
        if (b) return CIERTO;
    return FALSO;
}

static progreso_t *progreso(uint16_t titulo, int columnas)
{
    return prg_crea_sin_fichero(NULL, NULL, texto(titulo), 3, columnas, FALSO, FALSO, FALSO);
}

// Every pending check; it cannot be cut short.
static void comprueba_pendientes(datos_t *d)
{
    if (!hay(d->faltaComprobar)) return;
    progreso_t *p = progreso(147, 20);
    for (uint32_t i = 0; i < d->n; i++)
        if (d->faltaComprobar[i]) comprueba(d, i, p);
    if (p != NULL) prg_fin(p);
}

static void llena_pieza(datos_t *d);
static void informe_errores_diseno(datos_t *d);
static void actualiza_botones(datos_t *d);
static void redibuja_plano(datos_t *d);

// Every pending design; closing the progress window leaves the rest pending.
static void dimensiona_pendientes(datos_t *d)
{
    if (!hay(d->faltaDimensionar)) return;
    progreso_t *p = progreso(118, 30);
    for (uint32_t i = 0; i < d->n; i++) {
        if (!d->faltaDimensionar[i]) continue;
        if (p != NULL && prg_cancelado(&p)) break;
        dimensiona(d, i, p);
    }
    if (p != NULL) prg_fin(p);
    comprueba_pendientes(d);
    llena_pieza(d);
    redibuja_plano(d);
    informe_errores_diseno(d);
    actualiza_botones(d);
}

static BOOL automatico(const datos_t *d) { return d->dlg != NULL && dlg_ItemMarcado(item(d->dlg, IT_AUTOMATICO)); }

// After a change: the designs when automatic, else the checks.
static void rehace_pendientes(datos_t *d)
{
    if (automatico(d)) dimensiona_pendientes(d);
    comprueba_pendientes(d);
    llena_pieza(d);
}

// The thicknesses of piece i: 1 done (or nothing to do), 0 refused.
static int16_t cambia_espesores(datos_t *d, uint32_t i, double *izq, double *der)
{
    ASERTO_TEXTO(izq != NULL || der != NULL, "espesorIzq != NULL || espesorDer != NULL");
    if ((izq == NULL && der == NULL) || i >= d->n) return 0;
    std::vector<double> ai(d->n), ad(d->n);
    for (uint32_t k = 0; k < d->n; k++) espesores(d, k, &ai[k], &ad[k]);
    const BOOL igualIzq = izq == NULL || std::fabs(*izq - ai[i]) < .0001;
    const BOOL igualDer = der == NULL || std::fabs(*der - ad[i]) < .0001;
    if (igualIzq && igualDer) return 1;
    double nIzq = izq != NULL ? *izq : ai[i], nDer = der != NULL ? *der : ad[i];
    const double total = nIzq + nDer;
    if (total <= .09999 || total >= .99999) {
        di_DlogError(texto(130), 0);
        if (izq != NULL) *izq = ai[i];
        if (der != NULL) *der = ad[i];
        return 0;
    }
    const int16_t r = d->e->ponEspesores(d->e->muro, d->e->obra, planta(d, i), &nIzq, &nDer);
    if (izq != NULL) *izq = nIzq;
    if (der != NULL) *der = nDer;
    if (r != 1) return 0;
    for (uint32_t k = 0; k < d->n; k++) {
        double a = 0., b = 0.;
        espesores(d, k, &a, &b);
        if (std::fabs(a - ai[k]) > .00001 || std::fabs(b - ad[k]) > .00001)
            d->faltaDimensionar[k] = d->faltaComprobar[k] = CIERTO;
    }
    return 1;
}

// Pieces a and b are equal as far as the assignment copies.
static BOOL iguales(const datos_t *d, uint32_t a, uint32_t b)
{
    if (d->asignarEspesor) {
        double ia = 0., da = 0., ib = 0., db = 0.;
        espesores(d, a, &ia, &da);
        espesores(d, b, &ib, &db);
        if (std::fabs(ia - ib) >= .0001 || std::fabs(da - db) >= .0001) return FALSO;
    }
    if (d->asignarArmado) {
        const armado2d_t *x = armado(d, a), *y = armado(d, b);
        if (x == NULL || y == NULL) return FALSO;
        for (int k = 0; k < 2; k++) {
            const cara2d_t &p = k == 0 ? x->caraIzq : x->caraDer, &q = k == 0 ? y->caraIzq : y->caraDer;
            if (p.indDiamH != q.indDiamH || p.indDiamV != q.indDiamV || std::fabs(p.separacionH - q.separacionH) >= .0001 ||
                std::fabs(p.separacionV - q.separacionV) >= .0001)
                return FALSO;
        }
        if (x->numRamas != y->numRamas) return FALSO;
        if (x->numRamas > 0 && (x->indDiamTrans != y->indDiamTrans || std::fabs(x->sepHTrans - y->sepHTrans) >= .0001 ||
                                std::fabs(x->sepVTrans - y->sepVTrans) >= .0001))
            return FALSO;
    }
    return CIERTO;
}

/* ---------------------------------------------------------------- listings */

typedef void (*escribe_listado_t)(datos_t *d, listado_t *l, void *dato);

// A listing into LISTADO.TMP, shown, then deleted.
static void muestra_listado(datos_t *d, uint16_t titulo, escribe_listado_t escribe, void *dato)
{
    ASERTO_TEXTO(d->e->nombreObra != NULL, "(nombreObra) != NULL");
    if (d->e->nombreObra == NULL) return;
    char *ruta = opath_fichero_tmp(d->e->nombreObra, "LISTADO.TMP");
    char *base = vdir_nombre_base(d->e->nombreObra);
    std::string txt = std::string(base != NULL ? base : "") + ".TXT";
    char *rutaTxt = opath_fichero_tmp(d->e->nombreObra, txt.c_str());
    cur_PonCursor(CUR_ESPERA);
    listado_t *l = ruta != NULL ? vlist_abre_listado(ruta, 2) : NULL;
    if (l != NULL) {
        escribe(d, l, dato);
        vlist_cierra_listado(l);
    }
    cur_PonCursor(CUR_FLECHA);
    if (l != NULL) {
        di_DlogEditScroll(texto(titulo), NULL, ruta, rutaTxt);
        // a delete that fails is reported and the dialog goes on: ending the
        // program here would lose the user's job
        if (vdir_acceso(ruta, 0) == 0 && vdir_remove(ruta) != 0) di_DlogInfo(texto(190), ruta);
    }
    cad_libera(ruta);
    cad_libera(rutaTxt);
    cad_libera(base);
}

static void escribe_errores(datos_t *d, listado_t *l, void *dato)
{
    const std::vector<uint32_t> &piezas = *(const std::vector<uint32_t> *)dato;
    vlist_inicia_tabla(l, 1, 1, 0, 1, 0);
    vlist_celda_texto(l, 0, 0, 1, 0, texto(84));
    for (size_t k = 0; k < piezas.size(); k++) {
        const char *t = armado2d_TextoError(armado(d, piezas[k])->error);
        vlist_celda_texto(l, 0, (uint16_t)(k + 1), 0, 0, nombre(d, piezas[k]));
        vlist_celda_texto(l, 0, (uint16_t)(k + 1), 1, 0, t != NULL ? t : "");
    }
    vlist_marca_fila_y_columna(l, 1);
    vlist_termina_tabla(l);
    vlist_printf(l, "%s\n", texto(163));
}

// The pieces left in error by a design, listed; then every error cleared.
static void informe_errores_diseno(datos_t *d)
{
    std::vector<uint32_t> piezas;
    for (uint32_t i = 0; i < d->n; i++)
        if (armado(d, i) != NULL && armado(d, i)->error != PANT_NO_ERROR) piezas.push_back(i);
    if (!piezas.empty()) muestra_listado(d, 72, escribe_errores, &piezas);
    for (uint32_t i = 0; i < d->n; i++)
        if (armado(d, i) != NULL) armado(d, i)->error = PANT_NO_ERROR;
}

static void escribe_punto(datos_t *d, listado_t *l, void *)
{
    const uint32_t i = (uint32_t)d->muroSel;
    double x = 0., y = 0.;
    void *dp = NULL;
    arr_GetPunto2DX(d->cumple[i].puntos, (uint32_t)d->puntoSel, &x, &y, &dp);
    vlist_printf(l, " \n \n");
    const dgarmur_muro_t *e = d->e;
    lstarm2d_lista_punto(l, espesores(d, i, NULL, NULL), armado(d, i), e->referencia != NULL ? e->referencia : "",
                         nombre(d, i), d->areas[i], e->diamPilares, e->diamEstribos, e->tablaVertical,
                         e->tablaHorizontal, e->diamsEstr, e->numDiamsEstr, (const datos_punto *)dp, x, y);
}

static int16_t aviso_listado(const char *formato, ...)
{
    va_list ap;
    va_start(ap, formato);
    char t[DI_TAM_TEXTO];
    vsnprintf(t, sizeof t, formato, ap);
    va_end(ap);
    return di_DlogInfo("%s", t);
}

static void escribe_muro(datos_t *d, listado_t *l, void *)
{
    array_t *izq = arr_Crear(0, elem_DOUBLE, 0), *der = arr_Crear(0, elem_DOUBLE, 0);
    for (uint32_t i = 0; i < d->n; i++) {
        double a = 0., b = 0.;
        espesores(d, i, &a, &b);
        arr_AnyadirDouble(izq, a);
        arr_AnyadirDouble(der, b);
    }
    lstarm2d_t *g = lstarm2d_crea_grupo();
    lstarm2d_NuevoArmado(g, d->e->referencia != NULL ? d->e->referencia : "", d->e->nombres, d->e->armados, izq, der,
                         aviso_listado);
    lstarm2d_lista_grupo(l, g, d->e->diamPilares, d->e->diamEstribos);
    lstarm2d_libera_grupo(g);
    arr_Destruir(izq);
    arr_Destruir(der);
}

/* ---------------------------------------------------------------- the plan view */

static void dibuja_poligono(vplan_salida_t *s, const array_t *p, BYTE relleno)
{
    const uint32_t n = p != NULL ? arr_GetNumElementos(p) : 0;
    ASERTO_TEXTO(n > 2, "num_puntos > 2");
    if (n < 3) return;
    vplan_poligono_relleno(s, p, relleno);
    vplan_pon_color(s, 7);
    for (uint32_t k = 0; k < n; k++) {
        double x1, y1, x2, y2;
        arr_GetPunto2D(p, k, &x1, &y1);
        arr_GetPunto2D(p, (k + 1) % n, &x2, &y2);
        vplan_linea(s, x1, y1, x2, y2);
    }
}

static BYTE color_pieza(const datos_t *d, uint32_t i)
{
    if ((int32_t)i == d->muroActual) return d->viendoRefuerzos ? 3 : 11;
    if (!d->asignando) return 3;
    if (iguales(d, (uint32_t)d->muroActual, i)) return 11;
    return d->marcas[i] ? 14 : 3;
}

static void dibuja_pieza(vplan_salida_t *s, const datos_t *d, uint32_t i)
{
    const array_t *ps = poligonos(d, i);
    for (uint32_t k = 0; ps != NULL && k < arr_GetNumElementos(ps); k++) {
        const array_t *p = (const array_t *)arr_GetPuntero(ps, k);
        if (k == 0) dibuja_poligono(s, p, color_pieza(d, i));
        else if (p != NULL && arr_GetNumElementos(p) == 2) {
            double x1, y1, x2, y2;
            arr_GetPunto2D(p, 0, &x1, &y1);
            arr_GetPunto2D(p, 1, &x2, &y2);
            vplan_pon_color(s, 7);
            vplan_linea(s, x1, y1, x2, y2);
        } else dibuja_poligono(s, p, 8);
    }
}

static void dibuja_punto(vplan_salida_t *s, double x, double y, const datos_punto *dp, BYTE color)
{
    ASERTO_TEXTO(dp != NULL && dp->area > .00001, "datosPtoNoCumple->area > .00001");
    if (dp == NULL || !(dp->area > .00001)) return;
    const double h = std::sqrt(dp->area) / 2.;
    vplan_pon_color(s, color);
    const double px = e0_PixelsAMetros(1);   // 0 before the view has its scale (the limits)
    if (px > 0.) vplan_rayado_rectangulo(s, x - h, x + h, y - h, y + h, 2. * px);
    vplan_pon_color(s, color);
    vplan_rectangulo(s, x - h, y - h, x + h, y + h);
    if (px > 0.) {
        vplan_circulo(s, x, y, 2. * px);
        vplan_circulo(s, x, y, 3. * px);
    }
}

static void dibuja_puntos(vplan_salida_t *s, const datos_t *d)
{
    for (uint32_t i = 0; i < d->n; i++) {
        if (d->faltaComprobar[i]) continue;
        const cumple_t *c = &d->cumple[i];
        if (c->puntos == NULL) {
            ASERTO_TEXTO(c->errores != NULL && arr_GetNumElementos(c->errores) > 0,
                         "arr_GetNumElementos(cumple->errores) > 0");
            continue;
        }
        for (uint32_t k = 0; k < arr_GetNumElementos(c->puntos); k++) {
            double x, y;
            void *dp;
            arr_GetPunto2DX(c->puntos, k, &x, &y, &dp);
            dibuja_punto(s, x, y, (const datos_punto *)dp, 12);
        }
    }
    if (d->viendoRefuerzos && d->muroSel >= 0 && (uint32_t)d->muroSel < d->n) {
        const cumple_t *c = &d->cumple[(uint32_t)d->muroSel];
        if (c->puntos != NULL && d->puntoSel >= 0 && (uint32_t)d->puntoSel < arr_GetNumElementos(c->puntos)) {
            double x, y;
            void *dp;
            arr_GetPunto2DX(c->puntos, (uint32_t)d->puntoSel, &x, &y, &dp);
            dibuja_punto(s, x, y, (const datos_punto *)dp, 14);
        }
    }
}

static void dibuja_vista(vplan_salida_t *s, const datos_t *d)
{
    if (s == NULL) return;
    cur_PonCursor(CUR_ESPERA);
    const array_t *cs = d->e->contornosContenedor;
    for (uint32_t k = 0; cs != NULL && k < arr_GetNumElementos(cs); k++)
        dibuja_poligono(s, (const array_t *)arr_GetPuntero(cs, k), 8);
    for (uint32_t i = 0; i < d->n; i++) dibuja_pieza(s, d, i);
    dibuja_puntos(s, d);
    cur_PonCursor(CUR_FLECHA);
}

static void dibujo_plano(qdlog, qitem, void *)
{
    if (s_d == NULL) return;
    s_d->modificado = FALSO;
    vplan_salida_t *s = vplpanta_abre(1);
    if (s == NULL) return;
    vplan_pon_capa(s, vplan_define_capa(s, 255, "dibujo", 1, 7, 0, 0));
    dibuja_vista(s, s_d);
    vplan_cierra_salida(s);
}

static int16_t limites_plano(qdlog, qitem, void *, double *xmin, double *ymin, double *xmax, double *ymax)
{
    if (s_d == NULL) return 0;
    vplan_salida_t *l = vplan_crea_salida_limites();
    vplan_pon_capa(l, vplan_define_capa(l, 255, "dibujo", 1, 7, 0, 0));
    dibuja_vista(l, s_d);
    vplan_limites_salida(l, xmin, ymin, xmax, ymax);
    vplan_cierra_salida(l);
    return *xmin <= *xmax && *ymin <= *ymax ? 1 : 0;
}

static void redibuja_plano(datos_t *d)
{
    if (d->plano != NULL && d->dlg != NULL && dlg_ItemVisible(item(d->dlg, USR_PLANO))) mui_Redibuja(d->plano);
}

// The failing point nearest to (x, y): FALSO when there is none.
static BOOL punto_mas_cercano(const datos_t *d, double x, double y, int32_t *muro, int32_t *punto)
{
    BOOL sinInicializar = CIERTO;
    double mejor = 0.;
    for (uint32_t i = 0; i < d->n; i++) {
        const array_t *p = d->faltaComprobar[i] ? NULL : d->cumple[i].puntos;
        for (uint32_t k = 0; p != NULL && k < arr_GetNumElementos(p); k++) {
            double px, py;
            void *dp;
            arr_GetPunto2DX(p, k, &px, &py, &dp);
            const double d2 = (px - x) * (px - x) + (py - y) * (py - y);
            if (sinInicializar || d2 < mejor) {
                sinInicializar = FALSO;
                mejor = d2;
                *muro = (int32_t)i;
                *punto = (int32_t)k;
            }
        }
    }
    ASERTO_TEXTO(sinInicializar == FALSO, "sinInicializar == FALSO");
    return sinInicializar ? FALSO : CIERTO;
}

// A click in points mode at (x, y).
static void elige_punto(datos_t *d, double x, double y)
{
    int32_t m = -1, p = -1;
    if (!punto_mas_cercano(d, x, y, &m, &p)) return;
    if (m == d->muroSel && p == d->puntoSel) {
        muestra_listado(d, 173, escribe_punto, NULL);
        return;
    }
    d->muroSel = m;
    d->puntoSel = p;
    redibuja_plano(d);
}

static int32_t pieza_en(const datos_t *d, double x, double y)
{
    for (uint32_t i = 0; i < d->n; i++) {
        const array_t *ps = poligonos(d, i);
        const array_t *contorno = ps != NULL && arr_GetNumElementos(ps) > 0 ? (const array_t *)arr_GetPuntero(ps, 0) : NULL;
        if (contorno != NULL && polin2d_punto_dentro(contorno, x, y, CIERTO)) return (int32_t)i;
    }
    return -1;
}

static void muestra_pieza(datos_t *d, int32_t i);

static void raton(qdlog dlg, double x, double y, BOOL clic)
{
    datos_t *d = s_d;
    if (d == NULL) return;
    if (d->viendoRefuerzos) {
        hlp_CierraVentanaAyuda();
        hlp_SetTextoAyudaItem(dlg, USR_PLANO, "");
        if (clic) elige_punto(d, x, y);
        return;
    }
    const int32_t i = pieza_en(d, x, y);
    if (i < 0) {
        hlp_CierraVentanaAyuda();
        hlp_SetTextoAyudaItem(dlg, USR_PLANO, "");
        s_ultimo_bajo_cursor = -1;
        return;
    }
    const int32_t anterior = s_ultimo_bajo_cursor;
    s_ultimo_bajo_cursor = i;
    if (clic) {
        hlp_CierraVentanaAyuda();
        if (!d->asignando) {
            if (i != d->muroActual) muestra_pieza(d, i);
        } else if (!iguales(d, (uint32_t)d->muroActual, (uint32_t)i)) {
            d->marcas[(size_t)i] = d->marcas[(size_t)i] ? FALSO : CIERTO;
            redibuja_plano(d);
        }
        return;
    }
    if (i != anterior) {
        hlp_CierraVentanaAyuda();
        char *t = dgarmur_texto_ayuda_pieza((uint32_t)i);
        hlp_SetTextoAyudaItem(dlg, USR_PLANO, t != NULL ? t : "");
        cad_libera(t);
    }
}

static int16_t evento_plano(qdlog dlg, qitem, qevt ev)
{
    if (s_d == NULL || ev == NULL) return 1;
    uint32_t pos = 0;
    evt_GetPosicion(ev, &pos);
    double x = (double)(pos & 0xFFFF), y = (double)(pos >> 16);
    mui_PixelsAMetros(&x, &y);
    raton(dlg, x, y, evt_EsClic(ev));
    return 1;
}

void dgarmur_raton_plano(double x, double y, BOOL clic)
{
    if (s_d != NULL && s_d->dlg != NULL) raton(s_d->dlg, x, y, clic);
}

/* ---------------------------------------------------------------- tooltip */

static size_t mayor_longitud(std::initializer_list<uint16_t> ns)
{
    size_t m = 0;
    for (uint16_t n : ns) m = std::max(m, strlen(texto(n)));
    return m;
}

static std::string formatea(const char *f, ...) __attribute__((format(printf, 1, 2)));
static std::string formatea(const char *f, ...)
{
    char t[512];
    va_list ap;
    va_start(ap, f);
    vsnprintf(t, sizeof t, f, ap);
    va_end(ap);
    return t;
}

static std::string nombre_diametro(const serie_diametros_t *s, uint16_t ind)
{
    const char *t = s != NULL && ind < s->numDiams ? dmater_nombre_diametro(s, ind) : NULL;
    return t != NULL ? t : "";
}

char *dgarmur_texto_ayuda_pieza(uint32_t i)
{
    const datos_t *d = s_d;
    if (d == NULL || i >= d->n || armado(d, i) == NULL) return NULL;
    const armado2d_t *a = armado(d, i);
    const int w1 = (int)mayor_longitud({47, 48, 131}), w2 = (int)mayor_longitud({54, 132, 133, 134, 60, 135, 136});
    const std::string f1 = formatea("%%%ds: %%%ds: ", w1, w2), f2 = formatea("%%%ds  %%%ds: ", w1, w2);
    const char *ue = conv_texto_unidad(CNV_ESPESOR), *us = conv_texto_unidad(CNV_SEPARACION);
    ue = ue != NULL ? ue : "";
    us = us != NULL ? us : "";
    double izq = 0., der = 0.;
    espesores(d, i, &izq, &der);
    std::string t = formatea("%s\n\n", nombre(d, i));
    for (int k = 0; k < 2; k++) {
        const cara2d_t &c = k == 0 ? a->caraIzq : a->caraDer;
        if (k == 1) t += "\n";
        t += formatea(f1.c_str(), texto(k == 0 ? 47 : 48), texto(54));
        t += formatea("%g %s\n", conv_convierte(1, CNV_ESPESOR, k == 0 ? izq : der), ue);
        t += formatea(f2.c_str(), "", texto(132));
        t += formatea("%-3s %s %g %s\n", nombre_diametro(d->e->diamPilares, c.indDiamV).c_str(), texto(57),
                      conv_convierte(1, CNV_SEPARACION, c.separacionV), us);
        t += formatea(f2.c_str(), "", texto(133));
        t += formatea("%-3s %s %g %s\n", nombre_diametro(d->e->diamEstribos, c.indDiamH).c_str(), texto(57),
                      conv_convierte(1, CNV_SEPARACION, c.separacionH), us);
    }
    t += "\n";
    t += formatea(f1.c_str(), texto(131), texto(134));
    t += formatea("%d", (int)a->numRamas);
    if (a->numRamas > 0) {
        t += "\n";
        t += formatea(f2.c_str(), "", texto(60));
        t += nombre_diametro(d->e->diamEstribos, a->indDiamTrans) + "\n";
        t += formatea(f2.c_str(), "", texto(135));
        t += formatea("%g %s\n", conv_convierte(1, CNV_SEPARACION, a->sepVTrans), us);
        t += formatea(f2.c_str(), "", texto(136));
        t += formatea("%g %s", conv_convierte(1, CNV_SEPARACION, a->sepHTrans), us);
    }
    return cad_duplica(t.c_str());
}

/* ---------------------------------------------------------------- filling the items */

static void pon_color(datos_t *d, int16_t id, BOOL bien)
{
    const BYTE c = bien ? 1 : 12;
    qitem it = item(d->dlg, id);
    if (it == NULL || (id < 60 && d->colores[id] == c && it->color == c)) return;
    it->color = c;
    if (id < 60) d->colores[id] = c;
    if (dlg_ItemVisible(it)) dlg_RedibujaItem(d->dlg, it);
}

static void pon_valor(datos_t *d, int16_t id, double v, int tipo, uint16_t dec)
{
    ctl_SetValorUnidades(d->dlg, item(d->dlg, id), v, tipo, dec);
}

static void selecciona_diametro(datos_t *d, int16_t id, const tabla_armado_t *t, uint16_t indDiam)
{
    int16_t p = t != NULL ? posicion_en_lista(t->diametros.numDiams, t->diametros.indDiam, indDiam) : -1;
    ASERTO_TEXTO(p >= 0, "indiceEnPopup != USHRT_MAX");
    pop_SetSeleccion(d->dlg, id, p >= 0 ? p : 0);
}

static BOOL algun_punto(const datos_t *d)
{
    for (uint32_t i = 0; i < d->n; i++)
        if (!d->faltaComprobar[i] && d->cumple[i].puntos != NULL && arr_GetNumElementos(d->cumple[i].puntos) > 0)
            return CIERTO;
    return FALSO;
}

static void actualiza_botones(datos_t *d)
{
    if (d->dlg == NULL || d->asignando || d->viendoRefuerzos) return;
    qitem a = item(d->dlg, IT_ASIGNAR), p = item(d->dlg, IT_PUNTOS);
    const BOOL conAsignar = d->n > 1, conPuntos = algun_punto(d);
    dlg_VisibilidadItem(a, conAsignar);
    if (conPuntos) {
        // one cell right of 49 when both show, else in 49's place
        const int16_t w = (int16_t)(p->ritem.right - p->ritem.left);
        p->ritem.left = conAsignar ? (int16_t)(a->ritem.right + d_FONTX()) : a->ritem.left;
        p->ritem.right = (int16_t)(p->ritem.left + w);
        dlg_MueveVentanaItem(p);
    }
    dlg_VisibilidadItem(p, conPuntos);
    dlg_RedibujaItems(d->dlg);
}

// The items of the piece shown.
static void llena_pieza(datos_t *d)
{
    qdlog g = d->dlg;
    if (g == NULL) return;
    const uint32_t i = (uint32_t)d->muroActual;
    armado2d_t *a = armado(d, i);
    if (a == NULL) return;
    const dgarmur_muro_t *e = d->e;
    pop_SetSeleccion(g, IT_PIEZA, (int16_t)i);
    double izq = 0., der = 0.;
    espesores(d, i, &izq, &der);
    pon_valor(d, IT_ESP_IZQ, izq, CNV_ESPESOR, 3);
    pon_valor(d, IT_ESP_DER, der, CNV_ESPESOR, 3);
    pon_valor(d, IT_SEP_VI, a->caraIzq.separacionV, CNV_SEPARACION, 0);
    pon_valor(d, IT_SEP_HI, a->caraIzq.separacionH, CNV_SEPARACION, 0);
    pon_valor(d, IT_SEP_VD, a->caraDer.separacionV, CNV_SEPARACION, 0);
    pon_valor(d, IT_SEP_HD, a->caraDer.separacionH, CNV_SEPARACION, 0);
    selecciona_diametro(d, IT_VI, e->tablaVertical, a->caraIzq.indDiamV);
    selecciona_diametro(d, IT_HI, e->tablaHorizontal, a->caraIzq.indDiamH);
    selecciona_diametro(d, IT_VD, e->tablaVertical, a->caraDer.indDiamV);
    selecciona_diametro(d, IT_HD, e->tablaHorizontal, a->caraDer.indDiamH);
    pop_SetSeleccion(g, IT_RAMAS, (int16_t)(a->numRamas <= 3 ? a->numRamas : 0));
    if (a->numRamas > 0) {
        const int16_t p = posicion_en_lista(e->numDiamsEstr, e->diamsEstr, a->indDiamTrans);
        ASERTO_TEXTO(p >= 0, "indiceEnPopup != USHRT_MAX");
        pop_SetSeleccion(g, IT_DIAM_T, p >= 0 ? p : 0);
        pon_valor(d, IT_SEP_VT, a->sepVTrans, CNV_SEPARACION, 0);
        pon_valor(d, IT_SEP_HT, a->sepHTrans, CNV_SEPARACION, 0);
    }
    dlg_MuestraItems(g, IT_ETQ_DIAM_T, 48, a->numRamas > 0);
    dlg_RedibujaItems(g);
    if (!d->faltaComprobar[i]) {
        const cumple_t *c = &d->cumple[i];
        pon_color(d, IT_ETQ_ESP_IZQ, c->espesor_hormigon);
        pon_color(d, IT_ETQ_ESP_DER, c->espesor_hormigon);
        pon_color(d, IT_ETQ_VI, c->arm_vertical_izq);
        pon_color(d, IT_ETQ_HI, c->arm_horizontal_izq);
        pon_color(d, IT_ETQ_VD, c->arm_vertical_der);
        pon_color(d, IT_ETQ_HD, c->arm_horizontal_der);
        for (int16_t id : {IT_ETQ_RAMAS, IT_ETQ_DIAM_T, IT_ETQ_SEP_VT, IT_ETQ_SEP_HT}) pon_color(d, id, c->armado_transversal);
        pon_color(d, IT_ETQ_CUMPLE, c->factor >= d->fraccion - .000001);
        const BOOL conErrores = c->errores != NULL && arr_GetNumElementos(c->errores) > 0;
        if (todo_cumple(c) && !conErrores) dlg_MuestraItems(g, IT_ETQ_MARCA, IT_MARCA, FALSO);
        else {
            dlg_MuestraItems(g, IT_ETQ_MARCA, IT_MARCA, CIERTO);
            h_ImagenResolucion(g, item(g, IT_MARCA), -1, todo_cumple(c) ? 0 : 1);
        }
        utldgmur_errores_en_item(g, IT_ERRORES, c->errores);
        char t[32];
        snprintf(t, sizeof t, "%.1f", lstarm2d_porcentaje(c->factor));
        dlg_SetTextoItem(g, item(g, IT_CUMPLE), t);
    }
    if (d->modificado) redibuja_plano(d);
    actualiza_botones(d);
}

static void muestra_pieza(datos_t *d, int32_t i)
{
    if (i < 0 || (uint32_t)i >= d->n) return;
    d->muroActual = i;
    llena_pieza(d);
    redibuja_plano(d);
}

// The texts and the enabled state of the modes.
static void muestra_modo(datos_t *d)
{
    qdlog g = d->dlg;
    qitem a = item(g, IT_ASIGNAR), p = item(g, IT_PUNTOS);
    dlg_VisibilidadItem(a, FALSO);
    dlg_VisibilidadItem(p, FALSO);
    const BOOL modo = d->asignando || d->viendoRefuerzos;
    if (d->asignando) {
        dlg_SetTextoItem(g, a, texto(149));
        dlg_SetTextoItem(g, item(g, IT_INDICACION), texto(150));
        dlg_VisibilidadItem(a, CIERTO);
    } else if (d->viendoRefuerzos) {
        ASERTO_TEXTO(d->viendoRefuerzos, "datos->viendoRefuerzos");
        dlg_SetTextoItem(g, p, texto(165));
        const int16_t w = (int16_t)(p->ritem.right - p->ritem.left);
        p->ritem.left = a->ritem.left;
        p->ritem.right = (int16_t)(p->ritem.left + w);
        dlg_MueveVentanaItem(p);
        dlg_SetTextoItem(g, item(g, IT_INDICACION), texto(164));
        dlg_VisibilidadItem(p, CIERTO);
    } else {
        dlg_SetTextoItem(g, item(g, IT_INDICACION), "");
        dlg_SetTextoItem(g, a, texto(148));
        dlg_SetTextoItem(g, p, texto(146));
    }
    for (int16_t id : s_items_edicion) dlg_HabilitaItem(item(g, id), modo ? FALSO : CIERTO);
    if (!modo) actualiza_botones(d);
    dlg_RedibujaItems(g);
    redibuja_plano(d);
}

/* ---------------------------------------------------------------- the items' actions */

static uint16_t diametro_de_popup(qdlog g, int16_t id, uint16_t n, const uint16_t *lista, uint16_t actual)
{
    const int16_t k = pop_GetSeleccion(g, id);
    ASERTO_TEXTO(k >= 0 && (uint16_t)k < n, "indiceEnPopup < numDiams");
    return k >= 0 && (uint16_t)k < n && lista != NULL ? lista[k] : actual;
}

// Ties from none to some: spacings the bars allow, a diameter of the list.
static void prepara_estribos(const dgarmur_muro_t *e, armado2d_t *a)
{
    BOOL l1 = FALSO, t1 = FALSO, l2 = FALSO, t2 = FALSO;
    armado2d_SeparacionesCompatibles(a->caraIzq.separacionV, a->caraDer.separacionV, a->sepHTrans, &l1, &t1);
    armado2d_SeparacionesCompatibles(a->caraIzq.separacionH, a->caraDer.separacionH, a->sepVTrans, &l2, &t2);
    if (a->sepHTrans < .01 || a->sepVTrans < .01 || !l1 || !t1 || !l2 || !t2) {
        a->sepHTrans = std::max(a->caraIzq.separacionV, a->caraDer.separacionV);
        a->sepVTrans = std::max(a->caraIzq.separacionH, a->caraDer.separacionH);
    }
    if (posicion_en_lista(e->numDiamsEstr, e->diamsEstr, a->indDiamTrans) < 0 && e->numDiamsEstr > 0)
        a->indDiamTrans = e->diamsEstr[0];
}

// An edit of a spacing: CIERTO when the value changed.
static BOOL lee_separacion(datos_t *d, qitem it, double *sep)
{
    int16_t cambiado = 0;
    double v = *sep;
    ctl_LeeValorRango(d->dlg, it, .02, .99, &v, 0, CNV_SEPARACION, texto(66), .02, .99, NULL, &cambiado, NULL);
    if (cambiado != 1 || v < .02 - 1e-9 || v > .99 + 1e-9) return FALSO;
    *sep = v;
    return CIERTO;
}

static int16_t item_armado(qdlog g, qitem it, qevt)
{
    datos_t *d = s_d;
    if (d == NULL) return 1;
    const uint32_t i = (uint32_t)d->muroActual;
    armado2d_t *a = armado(d, i);
    if (a == NULL) return 1;
    const dgarmur_muro_t *e = d->e;
    const tabla_armado_t *tv = e->tablaVertical, *th = e->tablaHorizontal;
    const int16_t id = dlg_GetIdItem(it);
    BOOL cambio = FALSO;
    switch (id) {
    case IT_VI: a->caraIzq.indDiamV = diametro_de_popup(g, id, tv->diametros.numDiams, tv->diametros.indDiam, a->caraIzq.indDiamV); cambio = CIERTO; break;
    case IT_HI: a->caraIzq.indDiamH = diametro_de_popup(g, id, th->diametros.numDiams, th->diametros.indDiam, a->caraIzq.indDiamH); cambio = CIERTO; break;
    case IT_VD: a->caraDer.indDiamV = diametro_de_popup(g, id, tv->diametros.numDiams, tv->diametros.indDiam, a->caraDer.indDiamV); cambio = CIERTO; break;
    case IT_HD: a->caraDer.indDiamH = diametro_de_popup(g, id, th->diametros.numDiams, th->diametros.indDiam, a->caraDer.indDiamH); cambio = CIERTO; break;
    case IT_DIAM_T: a->indDiamTrans = diametro_de_popup(g, id, e->numDiamsEstr, e->diamsEstr, a->indDiamTrans); cambio = CIERTO; break;
    case IT_SEP_VI: cambio = lee_separacion(d, it, &a->caraIzq.separacionV); break;
    case IT_SEP_HI: cambio = lee_separacion(d, it, &a->caraIzq.separacionH); break;
    case IT_SEP_VD: cambio = lee_separacion(d, it, &a->caraDer.separacionV); break;
    case IT_SEP_HD: cambio = lee_separacion(d, it, &a->caraDer.separacionH); break;
    case IT_SEP_VT: cambio = lee_separacion(d, it, &a->sepVTrans); break;
    case IT_SEP_HT: cambio = lee_separacion(d, it, &a->sepHTrans); break;
    case IT_RAMAS: {
        const int16_t k = pop_GetSeleccion(g, id);
        if (k < 0 || k > 3) break;
        if (a->numRamas == 0 && k > 0) prepara_estribos(e, a);
        cambio = a->numRamas != (uint16_t)k;
        a->numRamas = (uint16_t)k;
        break;
    }
    default: break;
    }
    if (!cambio) return 1;
    d->faltaComprobar[i] = CIERTO;
    comprueba(d, i, NULL);
    llena_pieza(d);
    return 1;
}

static int16_t item_espesor(qdlog g, qitem it, qevt)
{
    datos_t *d = s_d;
    if (d == NULL) return 1;
    const uint32_t i = (uint32_t)d->muroActual;
    const BOOL esIzq = dlg_GetIdItem(it) == IT_ESP_IZQ;
    double izq = 0., der = 0.;
    espesores(d, i, &izq, &der);
    double v = esIzq ? izq : der;
    int16_t cambiado = 0;
    ctl_LeeValorRango(g, it, 0., .999, &v, 3, CNV_ESPESOR, texto(54), 0., .999, NULL, &cambiado, NULL);
    if (cambiado != 1) return 1;
    const int16_t r = cambia_espesores(d, i, esIzq ? &v : NULL, esIzq ? NULL : &v);
    if (r != 1) {
        pon_valor(d, dlg_GetIdItem(it), v, CNV_ESPESOR, 3);   // the old value back
        return 1;
    }
    rehace_pendientes(d);
    return 1;
}

// Dialog 2: what an assignment copies; 1 accepted.
static void pinta_marco(qdlog, qitem it) { dlg_DibujaMarco3D(&it->ritem); }

static int16_t evento(qdlog g, qevt ev);

static int16_t elige_asignacion(BOOL *asignarEspesor, BOOL *asignarArmado)
{
    ASERTO_TEXTO(*asignarEspesor || *asignarArmado, "*asignarEspesor || *asignarArmado");
    qdlog g = res_LeeDialogo(DGARMUR_CATALOGO, DGARMUR_DIALOGO_ASIGNAR, Internacional.idioma > 0 ? (int16_t)Internacional.idioma : 1);
    ASERTO_PUNTERO(g);
    if (g == NULL) return 0;
    dlg_SetTextoItem(g, item(g, IT_A_INFO), texto(156));
    dlg_SetDibujoUserItem(item(g, IT_A_MARCO), pinta_marco, FALSO);
    dlg_MarcaRadioId(g, *asignarEspesor && *asignarArmado ? IT_A_AMBOS : *asignarEspesor ? IT_A_ESPESOR : IT_A_ARMADO);
    dlg_SetFuncDlog(g, evento);
    const int16_t r = dlg_EjecutaDlog(g);
    if (r == 1) {
        const BOOL e = dlg_ItemMarcado(item(g, IT_A_ESPESOR)), a = dlg_ItemMarcado(item(g, IT_A_ARMADO));
        *asignarEspesor = e || !a;
        *asignarArmado = a || !e;
    }
    dlg_LiberaDlog(g);
    return r == 1 ? 1 : 0;
}

static void asigna(datos_t *d)
{
    const uint32_t o = (uint32_t)d->muroActual;
    const armado2d_t *a = armado(d, o);
    double izq = 0., der = 0.;
    espesores(d, o, &izq, &der);
    std::string rechazados;
    for (uint32_t i = 0; i < d->n && a != NULL; i++) {
        if (!d->marcas[i] || i == o) continue;
        d->faltaComprobar[i] = CIERTO;
        if (d->asignarEspesor) {
            double ei = izq, ed = der;
            if (cambia_espesores(d, i, &ei, &ed) != 1) rechazados += std::string(rechazados.empty() ? "" : ", ") + nombre(d, i);
            if (d->asignarArmado) d->faltaDimensionar[i] = FALSO;
        }
        if (d->asignarArmado) {
            armado2d_t *b = armado(d, i);
            b->caraIzq = a->caraIzq;
            b->caraDer = a->caraDer;
            b->numRamas = a->numRamas;
            b->indDiamTrans = a->indDiamTrans;
            b->sepHTrans = a->sepHTrans;
            b->sepVTrans = a->sepVTrans;
        }
    }
    if (!rechazados.empty()) di_DlogError("%s %s", 0, texto(154), rechazados.c_str());
    if (automatico(d)) dimensiona_pendientes(d);
    comprueba_pendientes(d);
    d->asignando = FALSO;
    std::fill(d->marcas.begin(), d->marcas.end(), FALSO);
    llena_pieza(d);
    muestra_modo(d);
}

static int16_t boton(qdlog g, qitem it, qevt)
{
    datos_t *d = s_d;
    if (d == NULL) return 1;
    switch (dlg_GetIdItem(it)) {
    case IT_DIMENSIONAR:
        std::fill(d->faltaDimensionar.begin(), d->faltaDimensionar.end(), CIERTO);
        dimensiona_pendientes(d);
        break;
    case IT_LISTADO:
        dimensiona_pendientes(d);
        if (hay(d->faltaDimensionar)) break;
        comprueba_pendientes(d);
        muestra_listado(d, 139, escribe_muro, NULL);
        break;
    case IT_FRACCION: {
        BOOL cambiado = FALSO;
        if (dgarmur_edita_fraccion_area(&d->fraccion, &cambiado) && cambiado) {
            std::fill(d->faltaComprobar.begin(), d->faltaComprobar.end(), CIERTO);
            comprueba_pendientes(d);
            llena_pieza(d);
        }
        break;
    }
    case IT_PIEZA: {
        const int16_t k = pop_GetSeleccion(g, IT_PIEZA);
        if (k >= 0 && (uint32_t)k < d->n && k != d->muroActual) muestra_pieza(d, k);
        break;
    }
    case IT_AUTOMATICO:
        if (dlg_ItemMarcado(it)) dimensiona_pendientes(d);
        break;
    case IT_ASIGNAR:
        if (!d->asignando) {
            d->asignando = elige_asignacion(&d->asignarEspesor, &d->asignarArmado) == 1 ? CIERTO : FALSO;
            std::fill(d->marcas.begin(), d->marcas.end(), FALSO);
            muestra_modo(d);
        } else asigna(d);
        break;
    case IT_PUNTOS:
        if (!d->viendoRefuerzos) {
            d->viendoRefuerzos = CIERTO;
            d->muroSel = d->puntoSel = -1;
            int32_t m = -1, p = -1;
            if (punto_mas_cercano(d, 0., 0., &m, &p)) {
                d->muroSel = m;
                d->puntoSel = p;
            }
            muestra_modo(d);
        } else {
            d->viendoRefuerzos = FALSO;
            muestra_modo(d);
        }
        break;
    case IT_ERRORES: {
        const armado2d_t *a = armado(d, (uint32_t)d->muroActual);
        if (a != NULL) utldgmur_info_errores(a->errores_criterios);
        break;
    }
    case IT_INFO: di_DlogInfo("%s", texto(109)); break;
    default: break;
    }
    return 1;
}

/* ---------------------------------------------------------------- the end */

// The end walk of an accept: CIERTO when the dialog may close.
static BOOL comprueba_final(datos_t *d)
{
    ASERTO_TEXTO(d->asignando == FALSO, "datos->asignando == FALSO");
    dimensiona_pendientes(d);
    if (hay(d->faltaDimensionar)) return FALSO;
    comprueba_pendientes(d);
    progreso_t *p = progreso(147, 20);
    int32_t falla = -1, parcial = -1;
    for (uint32_t i = 0; i < d->n; i++) {
        if (p != NULL) prg_mensaje_temporal(p, "%s", nombre(d, i));
        const cumple_t *c = &d->cumple[i];
        if (c->puntos == NULL) {
            if (p != NULL) prg_fin(p);
            muestra_pieza(d, (int32_t)i);
            di_DlogError(texto(93), 0, nombre(d, i));
            return FALSO;
        }
        if (falla < 0 && !todo_cumple(c)) falla = (int32_t)i;
        if (parcial < 0 && c->factor < .9999999999) parcial = (int32_t)i;
        const armado2d_t *a = armado(d, i);
        if (a->numRamas > 0) {
            BOOL l = FALSO, t = FALSO;
            uint16_t aviso = 0;
            armado2d_SeparacionesCompatibles(a->caraIzq.separacionV, a->caraDer.separacionV, a->sepHTrans, &l, &t);
            if (!l) aviso = 113;
            else if (!t) aviso = 115;
            else {
                armado2d_SeparacionesCompatibles(a->caraIzq.separacionH, a->caraDer.separacionH, a->sepVTrans, &l, &t);
                if (!l) aviso = 114;
                else if (!t) aviso = 116;
            }
            if (aviso != 0) {
                if (p != NULL) prg_fin(p);
                muestra_pieza(d, (int32_t)i);
                di_DlogError(texto(aviso), 0);
                return FALSO;
            }
        }
        if (p != NULL && prg_cancelado(&p)) {
            muestra_pieza(d, (int32_t)i);
            return FALSO;
        }
    }
    if (p != NULL) prg_fin(p);
    if (falla >= 0) {
        muestra_pieza(d, falla);
        if (!di_DlogSiNo("%s %s", texto(111), texto(112))) return FALSO;
    }
    if (parcial >= 0) {
        muestra_pieza(d, parcial);
        return di_DlogSiNo("%s %s", texto(144), texto(112)) ? CIERTO : FALSO;
    }
    return CIERTO;
}

static int16_t al_cerrar(qdlog, int16_t resultado)
{
    datos_t *d = s_d;
    if (d == NULL) return 1;
    if (resultado <= 0) {
        if (d->asignando) {
            d->asignando = FALSO;
            std::fill(d->marcas.begin(), d->marcas.end(), FALSO);
            muestra_modo(d);
            return 0;
        }
        if (d->viendoRefuerzos) {
            d->viendoRefuerzos = FALSO;
            muestra_modo(d);
            return 0;
        }
        return 1;
    }
    if (d->asignando || d->viendoRefuerzos) return 0;
    return comprueba_final(d) ? 1 : 0;
}

static int16_t evento(qdlog g, qevt ev) { return s_observador != NULL ? s_observador(g, ev) : 1; }

/* ---------------------------------------------------------------- building dialog 1 */

static void dibuja_esquema(qdlog, qitem, void *)
{
    vplan_salida_t *s = vplan_salida_actual();
    if (s != NULL && s_d != NULL) utldgmur_dibuja_simbolo_ejes(s, s_d->e->dirX, s_d->e->dirY);
}

static int16_t limites_esquema(qdlog, qitem, void *, double *xmin, double *ymin, double *xmax, double *ymax)
{
    if (s_d == NULL) return 0;
    vplan_salida_t *l = vplan_crea_salida_limites();
    utldgmur_dibuja_simbolo_ejes(l, s_d->e->dirX, s_d->e->dirY);
    vplan_limites_salida(l, xmin, ymin, xmax, ymax);
    vplan_cierra_salida(l);
    return *xmin <= *xmax && *ymin <= *ymax ? 1 : 0;
}

static void pinta_esquema(qdlog g, qitem it)
{
    ctl_DibujaUserItemEscala(g, it);
    dlg_DibujaMarco3D(&it->ritem);
}

// b after a, gap pixels between them, on a's row.
static void sigue(qdlog g, int16_t a, int16_t b, int16_t gap)
{
    qitem ia = item(g, a), ib = item(g, b);
    const int16_t w = (int16_t)(ib->ritem.right - ib->ritem.left);
    ib->ritem.left = (int16_t)(ia->ritem.right + gap);
    ib->ritem.right = (int16_t)(ib->ritem.left + w);
    dlg_MueveVentanaItem(ib);
}

static int16_t derecha(qdlog g, int16_t a, int16_t b)
{
    return item(g, a)->ritem.right >= item(g, b)->ritem.right ? a : b;
}

static void coloca(qdlog g)
{
    const int16_t c = d_FONTX();
    const int16_t pares[][2] = {{7, 8}, {11, 12}, {12, 13}, {25, 26}, {26, 27}, {39, 40}, {41, 42}};
    for (const auto &p : pares) sigue(g, p[0], p[1], c);
    const int16_t filas[][3] = {{14, 19, 15}, {19, 14, 20}, {28, 33, 29}, {33, 28, 34}};
    for (const auto &f : filas) {
        sigue(g, derecha(g, f[0], f[1]), f[2], c);
        for (int16_t k = 1; k < 4; k++) sigue(g, (int16_t)(f[2] + k - 1), (int16_t)(f[2] + k), c);
    }
    const int16_t ref = derecha(g, 43, 46);
    sigue(g, ref, 44, c);
    sigue(g, 44, 45, c);
    sigue(g, ref, 47, c);
    sigue(g, 47, 48, c);
    sigue(g, 51, 52, c);
    sigue(g, 52, 53, c);
    sigue(g, 54, 55, c);
    sigue(g, 55, 56, 0);
    sigue(g, 56, 57, c);
    int16_t derechaMax = 0;
    for (qitem it = g->primerItem; it != NULL; it = it->siguiente)
        if (it->id != IT_MARCO_IZQ && it->id != IT_MARCO_DER && it->id != IT_MARCO_TRANS && it->id != USR_PLANO)
            derechaMax = std::max(derechaMax, it->ritem.right);
    for (int16_t id : {IT_MARCO_IZQ, IT_MARCO_DER, IT_MARCO_TRANS}) {
        qitem m = item(g, id);
        m->ritem.right = (int16_t)(derechaMax + c);
        m->ritem.top = (int16_t)(m->ritem.top - d_FONTY() / 2);
        dlg_MueveVentanaItem(m);
    }
    // cancel under the rightmost item, the buttons 0 to 4 spread evenly
    qitem b0 = item(g, IT_ACEPTAR), b4 = item(g, IT_CANCELAR);
    const int16_t w4 = (int16_t)(b4->ritem.right - b4->ritem.left);
    b4->ritem.right = (int16_t)(derechaMax + c);
    b4->ritem.left = (int16_t)(b4->ritem.right - w4);
    dlg_MueveVentanaItem(b4);
    int32_t anchos = 0;
    for (int16_t id = 0; id <= 4; id++) anchos += item(g, id)->ritem.right - item(g, id)->ritem.left;
    const int32_t hueco = (b4->ritem.right - b0->ritem.left - anchos) / 4;
    int16_t x = b0->ritem.left;
    for (int16_t id = 0; id <= 4; id++) {
        qitem it = item(g, id);
        const int16_t w = (int16_t)(it->ritem.right - it->ritem.left);
        it->ritem.left = x;
        it->ritem.right = (int16_t)(x + w);
        dlg_MueveVentanaItem(it);
        x = (int16_t)(x + w + (hueco > 0 ? hueco : c));
    }
}

static void llena_popup_diametros(qdlog g, int16_t id, const serie_diametros_t *s, uint16_t n, const uint16_t *l)
{
    rsdatmat_popup_diametros_de_lista(g, item(g, id), s, n, l);
}

static qdlog construye(datos_t *d)
{
    const dgarmur_muro_t *e = d->e;
    qdlog g = res_LeeDialogo(DGARMUR_CATALOGO, DGARMUR_DIALOGO, Internacional.idioma > 0 ? (int16_t)Internacional.idioma : 1);
    ASERTO_PUNTERO(g);
    if (g == NULL) return NULL;
    d->dlg = g;
    char t[256];
    snprintf(t, sizeof t, "%s: %s", texto(51), e->referencia != NULL ? e->referencia : "");
    dlg_SetTitulo(g, t);
    for (qitem it = g->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, boton);
    for (int16_t id : {IT_VI, IT_HI, IT_VD, IT_HD, IT_DIAM_T, IT_SEP_VI, IT_SEP_HI, IT_SEP_VD, IT_SEP_HD, IT_SEP_VT,
                       IT_SEP_HT, IT_RAMAS})
        dlg_SetFuncItem(item(g, id), item_armado);
    dlg_SetFuncItem(item(g, IT_ESP_IZQ), item_espesor);
    dlg_SetFuncItem(item(g, IT_ESP_DER), item_espesor);
    // the pieces, the diameters and the legs
    std::vector<const char *> nombres(d->n);
    for (uint32_t i = 0; i < d->n; i++) nombres[i] = nombre(d, i);
    h_LlenaPopUp(g, item(g, IT_PIEZA), nombres.data(), (int16_t)d->n, (int16_t)d->muroActual, 20, 8);
    const tabla_armado_t *tv = e->tablaVertical, *th = e->tablaHorizontal;
    llena_popup_diametros(g, IT_VI, e->diamPilares, tv->diametros.numDiams, tv->diametros.indDiam);
    llena_popup_diametros(g, IT_VD, e->diamPilares, tv->diametros.numDiams, tv->diametros.indDiam);
    llena_popup_diametros(g, IT_HI, e->diamEstribos, th->diametros.numDiams, th->diametros.indDiam);
    llena_popup_diametros(g, IT_HD, e->diamEstribos, th->diametros.numDiams, th->diametros.indDiam);
    llena_popup_diametros(g, IT_DIAM_T, e->diamEstribos, e->numDiamsEstr, e->diamsEstr);
    static const char *const ramas[4] = {"0", "1", "2", "3"};
    h_LlenaPopUp(g, item(g, IT_RAMAS), ramas, 4, 0, 4, 8);
    dlg_MarcaItem(item(g, IT_AUTOMATICO), CIERTO);
    const char *ue = conv_texto_unidad(CNV_ESPESOR), *us = conv_texto_unidad(CNV_SEPARACION);
    for (int16_t id : {13, 27}) dlg_SetTextoItem(g, item(g, id), ue != NULL ? ue : "");
    for (int16_t id : {18, 23, 32, 37, 45, 48}) dlg_SetTextoItem(g, item(g, id), us != NULL ? us : "");
    // the axes symbol, the plan view, the failure mark
    qitem esquema = item(g, USR_ESQUEMA);
    ctl_UserItemEscala(g, esquema, limites_esquema, dibuja_esquema, NULL, NULL, NULL);
    dlg_SetDibujoUserItem(esquema, pinta_esquema, FALSO);
    d->plano = ctl_PlanoUserItem(g, item(g, USR_PLANO), dibujo_plano, limites_plano, evento_plano, NULL);
    h_BotonImagenResolucion(g, item(g, IT_MARCA), (const char **)s_imagenes_marca, NULL, 0, -1, 1, 0);
    dlg_HabilitaItem(item(g, IT_MARCA), FALSO);
    dlg_HabilitaItem(item(g, IT_CUMPLE), FALSO);
    for (int16_t id : {IT_MARCO_IZQ, IT_MARCO_DER, IT_MARCO_TRANS}) dlg_SetDibujoUserItem(item(g, id), pinta_marco, FALSO);
    coloca(g);
    dlg_SetFuncDlog(g, evento);   // before the help record, which calls it on
    static const hlp_par_t ayuda[1] = {{USR_PLANO, 117}};
    hlp_AyudaDlog(g, ayuda, 1, DGARMUR_CATALOGO);
    memset(d->colores, 0, sizeof d->colores);
    muestra_modo(d);
    llena_pieza(d);
    return g;
}

/* ---------------------------------------------------------------- the entry */

// The inputs can be shown: every array there, of one length, every piece
// with its record.  A failure is reported.
static BOOL entrada_valida(const dgarmur_muro_t *e)
{
    ASERTO_PUNTERO(e);
    if (e == NULL) return FALSO;
    BOOL ok = CIERTO;
    ASERTO_TEXTO(e->diamPilares != NULL && e->diamEstribos != NULL, "(diamPilares) != NULL && (diamEstribos) != NULL");
    ASERTO_TEXTO(e->tablaVertical != NULL && e->tablaHorizontal != NULL, "(tablaVertical) != NULL && (tablaHorizontal) != NULL");
    ASERTO_TEXTO(e->fraccion_area_debe_cumplir_armado2d != NULL, "(fraccion_area_debe_cumplir_armado2d) != NULL");
    if (e->diamPilares == NULL || e->diamEstribos == NULL || e->tablaVertical == NULL || e->tablaHorizontal == NULL ||
        e->fraccion_area_debe_cumplir_armado2d == NULL || e->ponEspesores == NULL || e->espesores == NULL ||
        e->hormigon == NULL || e->altura == NULL || e->datosCalc == NULL)
        return FALSO;
    const array_t *arrays[4] = {e->puntosMuros, e->indicesHormigon, e->ptosCompEsfContenedor, e->armados};
    for (const array_t *a : arrays) ok = ok && a != NULL;
    ASERTO_TEXTO(ok, "arrays de los muros != NULL");
    if (!ok) return FALSO;
    const uint32_t n = arr_GetNumElementos(e->armados);
    ok = arr_GetNumElementos(e->puntosMuros) == arr_GetNumElementos(e->indicesHormigon) &&
         arr_GetNumElementos(e->indicesHormigon) == arr_GetNumElementos(e->ptosCompEsfContenedor) &&
         arr_GetNumElementos(e->ptosCompEsfContenedor) == n && n > 0 &&
         (e->nombres == NULL || arr_GetNumElementos(e->nombres) >= n);
    ASERTO_TEXTO(ok, "arr_GetNumElementos(puntosMuros) == arr_GetNumElementos(indicesHormigon) && "
                     "arr_GetNumElementos(indicesHormigon) == arr_GetNumElementos(ptosCompEsfContenedor) && "
                     "arr_GetNumElementos(ptosCompEsfContenedor) == arr_GetNumElementos(armados)");
    if (!ok) return FALSO;
    for (uint32_t i = 0; i < n; i++) {
        const BOOL hayPieza = arr_GetPuntero(e->armados, i) != NULL && arr_GetPuntero(e->ptosCompEsfContenedor, i) != NULL;
        ASERTO_TEXTO(hayPieza, "(armado) != NULL");
        if (!hayPieza) return FALSO;
    }
    return CIERTO;
}

static void libera(datos_t *d)
{
    if (d->coefsPropios) obcmb_libera_coefs_comb(&d->coefs);
    for (cumple_t &c : d->cumple) libera_puntos(&c);
    delete d;
}

int16_t dgarmur_edita_armado_muro(const dgarmur_muro_t *e)
{
    ASERTO_TEXTO(s_d == NULL, "un dialogo de armado de muros a la vez");
    if (s_d != NULL || !entrada_valida(e)) return 0;
    datos_t *d = new datos_t();
    d->e = e;
    d->n = arr_GetNumElementos(e->armados);
    d->fraccion = *e->fraccion_area_debe_cumplir_armado2d;
    d->faltaComprobar.assign(d->n, CIERTO);
    d->faltaDimensionar.assign(d->n, FALSO);
    d->marcas.assign(d->n, FALSO);
    d->cumple.assign(d->n, cumple_t{CIERTO, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO, NULL, NULL, 0.});
    d->areas.assign(d->n, 0.);
    d->asignarEspesor = d->asignarArmado = CIERTO;
    d->muroSel = d->puntoSel = 0;
    d->muroActual = e->muroActual < d->n ? e->muroActual : 0;
    if (e->coefs != NULL) d->coefs = *e->coefs;
    else {
        d->coefs = CoefsComb{};
        obcmb_crea_coefs_comb_front(1, e->datosCalc, e->sismo, &d->coefs);
        d->coefsPropios = CIERTO;
    }
    s_d = d;
    s_ultimo_bajo_cursor = -1;
    // earlier design errors first, then every piece checked
    informe_errores_diseno(d);
    progreso_t *p = progreso(147, 20);
    BOOL cortado = FALSO;
    for (uint32_t i = 0; i < d->n && !cortado; i++) {
        const array_t *ns = nudos(d, i);
        for (uint32_t k = 0; k < arr_GetNumElementos(ns); k++) {
            const nudo_muro *nm = (const nudo_muro *)arr_GetPuntero(ns, k);
            if (nm != NULL) d->areas[i] += nm->area;
        }
        comprueba(d, i, p);
        if (p != NULL && prg_cancelado(&p)) cortado = CIERTO;
    }
    if (p != NULL) prg_fin(p);
    int16_t r = 0;
    if (!cortado) {
        qdlog g = construye(d);
        if (g != NULL) {
            r = hlp_EjecutaDlogAyuda(g, al_cerrar) == 1 ? 1 : 0;
            if (r == 1) *e->fraccion_area_debe_cumplir_armado2d = d->fraccion;
            hlp_LiberaAyuda(g);
            dlg_LiberaDlog(g);
        }
    }
    s_d = NULL;
    s_ultimo_bajo_cursor = -1;
    libera(d);
    return r;
}

/* ---------------------------------------------------------------- the fraction box */

static double s_fraccion_editada = 0.;   // the box's value while it is open, in percent

// Each commit of the field: the value into 0..100 (no number reads 0), then
// read with two decimals.
static int16_t valida_fraccion(qdlog d, qitem it, qevt)
{
    const char *t = dlg_GetTextoItem(it);
    char *fin = NULL;
    double v = t != NULL ? strtod(t, &fin) : 0.;
    if (t == NULL || fin == t) v = 0.;
    if (v < 0.) v = 0.;
    if (v > 100.) v = 100.;
    ctl_SetValorUnidades(d, it, v, CNV_NO_CONVERSION, 2);
    s_fraccion_editada = v;
    int16_t cambiado = 0;
    int resultado = 0;
    ctl_LeeValorRango(d, it, 0., 100., &s_fraccion_editada, 2, CNV_NO_CONVERSION, texto(TEXTO_TITULO_FRACCION), 0.,
                      100., NULL, &cambiado, &resultado);
    return 1;
}

int16_t dgarmur_edita_fraccion_area(double *fraccion, BOOL *cambiado)
{
    ASERTO_TEXTO(fraccion != NULL, "(fraccion_area_debe_cumplir_armado2d) != NULL");
    if (fraccion == NULL) return 0;
    double v = conv_convierte(1, CNV_PORCENTAJE, *fraccion);
    if (!di_DlogEditValor(texto(TEXTO_TITULO_FRACCION), "%s", &v, -9999., 9999., 0.01, valida_fraccion,
                          texto(TEXTO_FRACCION)))
        return 0;
    if (v < 0.) v = 0.;
    if (v > 100.) v = 100.;
    BOOL c = FALSO;
    casig_double(conv_convierte(0, CNV_PORCENTAJE, v), fraccion, &c);
    if (cambiado != NULL && c) *cambiado = CIERTO;
    return 1;
}
