// opselmac.cpp - the span selection and the span options of solid zones (opselmac.h).
#include "opselmac.h"

#include <algorithm>

#include "bucledlg.h"
#include "cursores.h"
#include "defmath.h"
#include "dibport.h"
#include "dlginfo.h"
#include "dlgport.h"
#include "editvent.h"
#include "opcomun.h"
#include "opeditor.h"
#include "p_objeto.h"
#include "p_viga.h"
#include "punto.h"
#include "rcpselec.h"
#include "rectng.h"
#include "veassert.h"
#include "velkdgen.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

// Selects the span under the cursor and changes the lengths of solid zone at its two ends. The
// receiver keeps the span in its record and hands each click to the action given at creation, so
// the same selection can serve options with another filter or action. For the options here
// opselm_Seleccionar reads the present pair of lengths, lets one function per option work out a
// new pair, and applies it through opselm_CambiaMacizado if that function returns CIERTO. The span
// pointers are borrowed from the frame: they are cleared, not freed.
#define MODULO_FUENTE "opselmac (PORTICO)"

static opselm_datos_t *datos_de(void *datosK)
{
    return datosK != NULL ? (opselm_datos_t *)dgen_datos((const dgen_t *)datosK, OPSELM_TIPO) : NULL;
}

/* ---------------------------------------------------------------- the span selection */

// Whether y lies strictly within the elevation (estricto) or on it.
static BOOL en_banda(const opselm_datos_t *d, double y, BOOL estricto)
{
    double ox = 0, oy = 0, ex = 0, ey = 0;
    rec_GetLimites(dibp_limites(d->portico), &ox, &oy, &ex, &ey);
    return estricto ? ES_MAYOR(y, oy) && ES_MENOR(y, ey) : ES_MAYOR_IGUAL(y, oy) && ES_MENOR_IGUAL(y, ey);
}

// Looks at the abscissa alone; en_banda covers the height.
static BOOL en_objetos(const objetos_portico_t *o, double x)
{
    double ox = 0, oy = 0, ex = 0, ey = 0;
    rec_GetLimites(obj_GetLimites(o), &ox, &oy, &ex, &ey);
    return ES_MAYOR_IGUAL(x, ox) && ES_MENOR_IGUAL(x, ex);
}

// Lets go of the span first and then, by the nested call, of the objects; with aplicar FALSO it
// only tells whether it would. The band includes its edges here but not in entra, so a point
// exactly on an edge neither drops a held span nor picks a new one.
static BOOL deja(opselm_datos_t *d, double x, double y, BOOL aplicar)
{
    if (d->objetos == NULL) return FALSO;
    const BOOL fuera = !en_banda(d, y, FALSO);
    if (d->viga != NULL) {
        if (!fuera && trn_ContieneX(d->viga, x)) return FALSO;
        if (aplicar) {
            d->viga = NULL;
            deja(d, x, y, CIERTO);
        }
        return CIERTO;
    }
    if (!fuera && en_objetos(d->objetos, x)) return FALSO;
    if (aplicar) d->objetos = NULL;
    return CIERTO;
}

// Takes the objects first and then, by the nested call, a span. It returns CIERTO on reaching the
// objects even when no span is accepted.
static BOOL entra(opselm_datos_t *d, double x, double y, opselm_filtro_t filtro, BOOL aplicar)
{
    if (d->portico == NULL || !en_banda(d, y, CIERTO)) return FALSO;
    if (d->objetos == NULL) {
        objetos_portico_t *o = dibp_objetos(d->portico);
        if (o == NULL || !en_objetos(o, x)) return FALSO;
        if (aplicar) {
            d->objetos = o;
            entra(d, x, y, filtro, CIERTO);
        }
        return CIERTO;
    }
    if (d->viga != NULL) return FALSO;
    for (uint32_t i = 0; i < obj_GetNumVigas(d->objetos); i++) {
        tramo_dib_t *t = obj_GetTramo(d->objetos, i);
        // A span refused by the filter is passed over and the search goes on; a null filter admits
        // any span.
        if (t == NULL || !trn_ContieneX(t, x) || (filtro != NULL && !filtro(t))) continue;
        if (aplicar) d->viga = t;
        return CIERTO;
    }
    return FALSO;
}

punto_t *opselm_CapturaTramo(opselm_datos_t *d, const punto_t *punto, opselm_filtro_t filtro)
{
    if (d == NULL || punto == NULL) return punto != NULL ? p_copia(punto) : NULL;
    const double x = p_x(punto), y = p_y(punto);
    // The trial pass changes nothing. Leaving is applied before entering because entra refuses
    // while a span is held, so moving from one span to the next takes a single call.
    if (deja(d, x, y, FALSO) || entra(d, x, y, filtro, FALSO)) {
        deja(d, x, y, CIERTO);
        entra(d, x, y, filtro, CIERTO);
    }
    return opcom_punto(d->viga != NULL ? trn_GetLimites(d->viga) : NULL, punto);
}

void opselm_ResaltaTramo(const opselm_datos_t *d, vplan_salida_t *salida)
{
    if (d == NULL || d->viga == NULL) {
        cur_PonCursor(CUR_CRUZ);
        return;
    }
    cur_PonCursor(CUR_MANO);
    if (salida == NULL) return;
    const opc_portico_t *op = dibp_opciones(d->portico);
    // Fallback sizes for a frame without options. With them the arrow's shaft is 20 * 0.00075 =
    // 0.015 long, and its head reaches 0.0075 up and 0.0015 to each side.
    const double a = op != NULL ? op->dist_a[0] : 0.00075, b = op != NULL ? op->dist_a[1] : 0.0003;
    double ox = 0, oy = 0, ex = 0, ey = 0;
    rec_GetLimites(trn_GetLimites(d->viga), &ox, &oy, &ex, &ey);
    const double xm = (ox + ex) / 2;
    // Drawn by exclusive-or, so a second drawing at the same place removes the arrow. The mode is
    // switched off at the end, or later drawing would be inverted too.
    vplan_modo_xor(salida, CIERTO);
    vplan_pon_capa(salida, dlgp_capa_opcion(d->dialogo));
    vplan_linea(salida, xm, ey + 20 * a, xm, ey);
    vplan_linea(salida, xm, ey, xm - 5 * b, ey + 10 * a);
    vplan_linea(salida, xm, ey, xm + 5 * b, ey + 10 * a);
    vplan_modo_xor(salida, FALSO);
}

void opselm_Inicia(opselm_datos_t *d, uint16_t n)
{
    // Any span left from an earlier run is forgotten, as it may belong to another frame.
    d->portico = d->dialogo != NULL ? dlgp_portico(d->dialogo) : NULL;
    d->objetos = NULL;
    d->viga = NULL;
    if (n > 0) dlgp_mensaje(opedit_dialogo(), opedit_texto(n));
}

void opselm_Termina(opselm_datos_t *d)
{
    d->portico = NULL;
    d->objetos = NULL;
    d->viga = NULL;
    dlgp_mensaje_defecto(opedit_dialogo());
}

/* ---------------------------------------------------------------- the new lengths */

// The typed length (cm) at (x, y) offered as its whole range; FALSO when cancelled.
static BOOL teclea_longitud(double x, double y, double libre, double *m)
{
    // The editor works in whole centimetres, so the rounded limit can exceed the free length. With
    // 1.236 free it offers 124, and 1.24 is cut back to 1.236 below.
    const double v = redondea_int(100 * libre);
    double r = v;
    // On cancelling, the caller's length keeps the value it had.
    if (edv_EditaValor(x, y, v, 0, 0, v, 0, v, &r) != 1) return FALSO;
    *m = std::min(libre, r / 100);
    return CIERTO;
}

BOOL opselm_AnyadeMacizado(double x, double y, double x0, double x1, BOOL hay_org, double o, BOOL hay_ext, double e,
                           double *no, double *ne)
{
    // Both results start as the present lengths, so the end that is not typed keeps its zone.
    const double L = x1 - x0;
    *no = o;
    *ne = e;
    if (hay_org && hay_ext) {
        di_DlogError("%s", 0, opedit_texto(OPSELM_TXT_DOS));
        return FALSO;
    }
    if (hay_org) {
        // The abscissa must lie beyond the existing zone, and the new one goes to the opposite end
        // with at most the rest of the span. From 0 to 5 with 1 solid at the origin, 0.8 is
        // refused and 3 offers 400 cm at the far end.
        if (ES_MENOR_IGUAL(x, x0 + o)) {
            di_DlogError("%s", 0, opedit_texto(OPSELM_TXT_YA_HAY));
            return FALSO;
        }
        return teclea_longitud(x, y, L - o, ne);
    }
    if (hay_ext) {
        if (ES_MAYOR_IGUAL(x, x1 - e)) {
            di_DlogError("%s", 0, opedit_texto(OPSELM_TXT_YA_HAY));
            return FALSO;
        }
        return teclea_longitud(x, y, L - e, no);
    }
    // None yet: at the nearer end; the middle gives an end zone.
    return teclea_longitud(x, y, L, x1 - x > x - x0 ? no : ne);
}

BOOL opselm_UneMacizados(double x0, double x1, BOOL hay_org, BOOL hay_ext, double *no, double *ne)
{
    // Joining needs a zone at each end. The result is kept as one origin zone over the whole span
    // with nothing at the end: lengths 1 and 1 in a span of 5 become 5 and 0, the form that
    // opselm_DivideMacizado accepts.
    if (!(hay_org && hay_ext)) {
        di_DlogError("%s", 0, opedit_texto(OPSELM_TXT_UNIR));
        return FALSO;
    }
    *no = x1 - x0;
    *ne = 0;
    return CIERTO;
}

BOOL opselm_DivideMacizado(double x, double x0, double x1, double o, BOOL hay_org, double e, BOOL hay_ext,
                           double y_inf, vplan_salida_t *salida, double *no, double *ne)
{
    const double L = x1 - x0;
    *no = o;
    *ne = e;
    // Only a fully solid span can be divided, so the two lengths together must reach the span's
    // length.
    if (ES_MENOR(o + e, L)) {
        di_DlogError("%s", 0, opedit_texto(OPSELM_TXT_NO_ENTERO));
        return FALSO;
    }
    // Solid throughout with a zone at each end means that the division is already there.
    if (hay_org && hay_ext) {
        di_DlogError("%s", 0, opedit_texto(OPSELM_TXT_DIVIDIDO));
        return FALSO;
    }
    const double m = redondea_int(100 * L);
    // The dimension edited runs from x to the nearer end, and the other part takes the remainder.
    // In a span from 0 to 6 with x at 2 it offers 200 of at most 600, and typing 250 gives 2.5 and
    // 3.5.
    const BOOL en_origen = x1 - x > x - x0;
    edv_cota_valor_t c = {};
    c.x1 = en_origen ? x0 : x;
    c.x2 = en_origen ? x : x1;
    c.y1 = c.y2 = y_inf;
    c.dist = 0.05;
    c.lado = 0;
    c.salida = salida;
    c.valorInic = redondea_int(100 * (en_origen ? x - x0 : x1 - x));
    c.decimales = 0;
    c.limiteInferior = c.valor_minimo = 0;
    c.limiteSuperior = c.valor_maximo = m;
    double v = c.valorInic;
    // The editor writes through this pointer, so v has to live until the result is read.
    c.resultado = &v;
    if (edv_EditaValorCota(&c) != 1) return FALSO;
    // Cut to the span's length, because the limit in whole centimetres may have been rounded up.
    // The two results add up to L, so the span stays solid.
    const double editado = std::min(v / 100, L);
    *no = en_origen ? editado : L - editado;
    *ne = en_origen ? L - editado : editado;
    return CIERTO;
}

/* ---------------------------------------------------------------- the change */

void opselm_CambiaMacizado(opselm_datos_t *d, double o, double e, vplan_salida_t *salida)
{
    dlgp_marca_guardar(opedit_dialogo(), d->dialogo);
    dlgp_marca_calcular(opedit_dialogo(), d->dialogo);
    const opc_portico_t *op = dibp_opciones(d->portico);
    // The old zones wiped by exclusive-or, the new ones drawn.
    if (salida != NULL && op != NULL) {
        // Must come before trn_CambiaMacizado: the drawing follows the lengths the span holds, and
        // once they are replaced the old outline could no longer be repeated to erase it.
        vplan_modo_xor(salida, CIERTO);
        trn_DibujarMacizado(d->viga, NULL, salida);
        vplan_modo_xor(salida, FALSO);
    }
    trn_CambiaMacizado(d->viga, o, e);
    if (salida != NULL && op != NULL) trn_DibujarMacizado(d->viga, NULL, salida);
    dlgp_repinta(opedit_dialogo());
}

void opselm_Seleccionar(int16_t id, opselm_datos_t *d, vplan_salida_t *salida)
{
    if (d == NULL || d->viga == NULL) return;
    // Refused before any length is read, so no option can put a solid zone in such a span.
    if (!trn_SePuedeMacizar(d->viga)) {
        di_DlogError("%s", 0, opedit_texto(OPSELM_TXT_NO_MACIZABLE));
        return;
    }
    double cx = 0, cy = 0, ox = 0, oy = 0, ex = 0, ey = 0;
    // The options are given the centre of the span's limits, not the clicked point.
    rec_GetCentro(trn_GetLimites(d->viga), &cx, &cy);
    rec_GetLimites(trn_GetLimites(d->viga), &ox, &oy, &ex, &ey);
    double o = 0, e = 0, x0 = 0, x1 = 0, no = 0, ne = 0;
    trn_GetMacizado(d->viga, &o, &e);
    trn_GetXTramo(d->viga, &x0, &x1);
    // Lengths up to 0.00005 count as no zone, so rounding remainders are not taken for one; a
    // typed centimetre, 0.01, is far above.
    const BOOL hay_org = o > 0.00005, hay_ext = e > 0.00005;
    BOOL cambia = FALSO;
    switch (id) {
    case opc_ADD_MAC: cambia = opselm_AnyadeMacizado(cx, cy, x0, x1, hay_org, o, hay_ext, e, &no, &ne); break;
    case opc_UNIR_MAC: cambia = opselm_UneMacizados(x0, x1, hay_org, hay_ext, &no, &ne); break;
    case opc_DIV_MAC: cambia = opselm_DivideMacizado(cx, x0, x1, o, hay_org, e, hay_ext, oy, salida, &no, &ne); break;
    default: ERROR_INTERNO(); return;
    }
    // A refusal or a cancelled entry ends here with the frame unmarked.
    if (cambia) opselm_CambiaMacizado(d, no, ne, salida);
}

/* ---------------------------------------------------------------- receiver */

static const int16_t s_prompts[][2] = {{opc_ADD_MAC, 57}, {opc_UNIR_MAC, 155}, {opc_DIV_MAC, 154}};

static void inicio(rcpOpc *, vplan_salida_t *, void *, void *datosK)
{
    opselm_datos_t *d = datos_de(datosK);
    if (d != NULL) opselm_Inicia(d, d->texto);
}

static int16_t fin(rcpOpc *, vplan_salida_t *, void *, void *datosK)
{
    opselm_datos_t *d = datos_de(datosK);
    if (d != NULL) opselm_Termina(d);
    return 1;
}

static punto_t *captura(void *, void *datosK, const punto_t *punto, int16_t)
{
    opselm_datos_t *d = datos_de(datosK);
    return opselm_CapturaTramo(d, punto, d != NULL ? d->filtro : NULL);
}

static void dibuja(void *, void *datosK, vplan_salida_t *salida, const punto_t *, int16_t)
{
    opselm_ResaltaTramo(datos_de(datosK), salida);
}

static void selecciona(rcpOpc *rcp, vplan_salida_t *salida, void *, void *datosK, const punto_t *)
{
    opselm_datos_t *d = datos_de(datosK);
    // The action is optional; without one the receiver selects and highlights, and a click does
    // nothing.
    if (d != NULL && d->accion != NULL) d->accion(rcpopc_IdentificadorOpcion(rcp), d, salida);
}

static int16_t escape(rcpOpc *, vplan_salida_t *, void *, void *datosK)
{
    opselm_datos_t *d = datos_de(datosK);
    // Drops the selection but keeps the frame, so the next cursor move can select again.
    if (d != NULL) d->objetos = NULL, d->viga = NULL;
    return 0;
}

static void libera(void **datos) { opcom_libera_datos(datos, OPSELM_TIPO); }

rcpOpc *opselm_CreaReceptor(int16_t identificador, dlg_portico_t *dlgp, uint16_t texto, opselm_filtro_t filtro,
                            opselm_accion_t accion)
{
    // The zeroed record has no frame or span, and entra finds nothing until inicio has fetched the
    // frame.
    opselm_datos_t *d = (opselm_datos_t *)mem_calloc(1, sizeof *d);
    d->dialogo = dlgp;
    d->texto = texto;
    d->filtro = filtro;
    d->accion = accion;
    return rcpselec_Crear(identificador, dgen_crea(d, OPSELM_TIPO), inicio, fin, selecciona, escape, dibuja, NULL,
                          captura, libera);
}

rcpOpc *opselm_Crear(int16_t identificador, dlg_portico_t *dlgp)
{
    uint16_t n = 0;
    // Looks up the prompt by identifier; 0 marks an identifier that is not in the table.
    for (const auto &p : s_prompts)
        if (p[0] == identificador) n = (uint16_t)p[1];
    if (n == 0) ERROR_INTERNO();
    return opselm_CreaReceptor(identificador, dlgp, n, NULL, opselm_Seleccionar);
}
