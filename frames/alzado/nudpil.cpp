// nudpil.cpp - the column nodes of a frame elevation.  See nudpil.h.
#define MODULO_FUENTE "nudpil (PORTICOS)"

#include "nudpil.h"

#include <cfloat>
#include <climits>
#include <cmath>

#include "defmath.h"
#include "p_objeto.h"
#include "portdef.h"
#include "portico.h"
#include "rectng.h"
#include "veassert.h"
#include "vigdib.h"
#include "vobjdib.h"
#include "vplan_primitivas.h"
#include "zona2d.h"

/* --- fitting codes --- */

// Where a rectangle b x h extends from the column's reference point, in its
// local axes (u along b, v along h), by fitting code.
static BOOL nudpil_ExtremosRectangulo(int32_t ajuste, double b, double h, double *u1, double *u2, double *v1,
                                      double *v2)
{
    // Codes 1 to 4 put the reference point at a corner, 5 to 8 at the middle of a side and 0 at
    // the centre. With code 5, b = 0.30 and h = 0.50, u runs from -0.15 to 0.15 and v from 0 to
    // 0.50. An unknown code leaves the outputs untouched, so callers preset them to zero.
    switch (ajuste) {
    case 0: *u1 = -b / 2, *u2 = b / 2, *v1 = -h / 2, *v2 = h / 2; return CIERTO;
    case 1: *u1 = 0, *u2 = b, *v1 = 0, *v2 = h; return CIERTO;
    case 2: *u1 = -b, *u2 = 0, *v1 = 0, *v2 = h; return CIERTO;
    case 3: *u1 = 0, *u2 = b, *v1 = -h, *v2 = 0; return CIERTO;
    case 4: *u1 = -b, *u2 = 0, *v1 = -h, *v2 = 0; return CIERTO;
    case 5: *u1 = -b / 2, *u2 = b / 2, *v1 = 0, *v2 = h; return CIERTO;
    case 6: *u1 = -b, *u2 = 0, *v1 = -h / 2, *v2 = h / 2; return CIERTO;
    case 7: *u1 = -b / 2, *u2 = b / 2, *v1 = -h, *v2 = 0; return CIERTO;
    case 8: *u1 = 0, *u2 = b, *v1 = -h / 2, *v2 = h / 2; return CIERTO;
    default: ERROR_INTERNO(); return FALSO;
    }
}

// The centre of a circle of diameter D from the reference point, by fitting
// code (the middle of the square the rectangle table gives for D x D).
static void nudpil_DesplazamientoCircular(int32_t ajuste, double D, double *du, double *dv)
{
    double u1 = 0, u2 = 0, v1 = 0, v2 = 0;
    // With code 1 and D = 0.40 the square runs from 0 to 0.40 both ways, so the centre lies at
    // (0.20, 0.20); code 0, or a code the table rejects, gives no shift.
    if (!nudpil_ExtremosRectangulo(ajuste, D, D, &u1, &u2, &v1, &v2)) u1 = u2 = v1 = v2 = 0;
    *du = (u1 + u2) / 2;
    *dv = (v1 + v2) / 2;
}

/* --- extents --- */

// The horizontal extent of each piece of the column, shifted to its axis xc;
// CIERTO when the column has a piece on both sides of the node.
static BOOL nudpil_TramosPilar(const struct nudo *nudo, double xc, int32_t div_escala, array_t *tramos)
{
    // Pieces are appended in the order of dp.tramo and later read by index, so the list has to
    // start empty for element 0 to be the first piece.
    ASERTO(arr_GetNumElementos(tramos) == 0);
    const struct datos_pilar &dp = nudo->datosPilar;
    ASERTO_TEXTO(dp.existe_arriba || dp.existe_abajo, "nudo->datosPilar.existe_arriba || nudo->datosPilar.existe_abajo");
    const BOOL ambos = dp.existe_arriba && dp.existe_abajo;
    if (ambos) ASERTO_TEXTO(dp.numTramos > 1, "numtramos > 1");
    else ASERTO_TEXTO(dp.numTramos == 1, "numtramos == 1");
    // A local point (u, v) is seen along the frame at c * u + s * v: at angle 0 the strip is as
    // wide as b, at a quarter turn as wide as h.
    const double d = (double)div_escala, c = std::cos(dp.angulo), s = std::sin(dp.angulo);
    for (uint16_t i = 0; i < dp.numTramos && dp.tramo != NULL; i++) {
        const struct tramo_pilar &t = dp.tramo[i];
        double x1, x2;
        if (t.tipoPil == pil_CIRC) {
            ASERTO_TEXTO(t.sc.diam > 0.0, "diametro > 0.0");
            const double D = t.sc.diam / d;
            double du, dv;
            nudpil_DesplazamientoCircular(dp.posicion, D, &du, &dv);
            // Turning a circle moves its centre but not its width, so the angle is applied to the
            // centre alone and half a diameter is added on each side.
            const double xp = c * du + s * dv;
            x1 = xp - D / 2, x2 = xp + D / 2;
        } else if (t.tipoPil == pil_RECT) {
            ASERTO_TEXTO(t.sr.anchox > 0.0 && t.sr.anchoy > 0.0, "anchox > 0.0 && anchoy > 0.0");
            double u1 = 0, u2 = 0, v1 = 0, v2 = 0;
            nudpil_ExtremosRectangulo(dp.posicion, t.sr.anchox / d, t.sr.anchoy / d, &u1, &u2, &v1, &v2);
            // The extremes of a turned rectangle fall on its corners, so projecting the four is
            // enough. A centred 0.30 x 0.40 section at 45 degrees reaches 0.707 * (0.15 + 0.20) =
            // 0.247 to each side.
            const double us[4] = {u1, u2, u2, u1}, vs[4] = {v1, v1, v2, v2};
            x1 = DBL_MAX, x2 = -DBL_MAX;
            for (int k = 0; k < 4; k++) {
                const double xp = c * us[k] + s * vs[k];
                x1 = std::fmin(x1, xp), x2 = std::fmax(x2, xp);
            }
        } else {
            ERROR_INTERNO();
            // A piece of unknown shape adds no element, so the list can end up shorter than
            // numTramos; nudpil_Crea therefore goes by the list's own count.
            continue;
        }
        arr_AnyadirPunto2D(tramos, xc + x1, xc + x2);
    }
    return ambos;
}

// The order of the corners is a contract with nudpil_Dibuja, which takes points 0-1 as the left
// side, 2-3 as the right side, 0-3 as the top and 1-2 as the bottom.
static Plg2D *rectangulo(double x1, double y_arriba, double x2, double y_abajo)
{
    Plg2D *p = Plg2D_Crea();   // (x1, top), (x1, bottom), (x2, bottom), (x2, top)
    Plg2D_AnyadePunto(p, x1, y_arriba);
    Plg2D_AnyadePunto(p, x1, y_abajo);
    Plg2D_AnyadePunto(p, x2, y_abajo);
    Plg2D_AnyadePunto(p, x2, y_arriba);
    return p;
}

/* --- life cycle --- */

nudo_pilar_t *nudpil_Crea(struct objetos_portico_t *objetos, uint16_t ind_nudo, double vigarriba, double vigabajo)
{
    ASERTO_PUNTERO(objetos);
    if (objetos == NULL) return NULL;
    ASERTO_TEXTO(objetos->opciones != NULL, "(opc) != NULL");
    if (objetos->portico == NULL || objetos->opciones == NULL) return NULL;
    const struct portico *portico = objetos->portico;
    const struct nudo *nudo = ind_nudo < portico->numNudos ? &portico->nudo[ind_nudo] : NULL;
    ASERTO_PUNTERO(nudo);
    if (nudo == NULL) return NULL;
    ASERTO(nudo->tipoNudo == NUD_PILAR);
    if (nudo->tipoNudo != NUD_PILAR) return NULL;
    double xr, yr;
    uint16_t tramo;
    // This is the last check that can fail, and it comes before the record is allocated, so the
    // early returns have nothing to release.
    if (!obj_ReferenciaNudo(objetos, ind_nudo, &xr, &yr, &tramo)) return NULL;
    const int32_t d = objetos->div_escala;
    const struct datos_pilar &dp = nudo->datosPilar;

    nudo_pilar_t *n = new nudo_pilar_t{};
    n->objetos = objetos;
    n->ind_nudo = ind_nudo;
    // Both slots are marked as unused before the early return further down; nudpil_Dibuja takes
    // that mark as nothing to draw.
    n->ind_poligono = n->ind_poligono_sup = NUDPIL_SIN_POLIGONO;
    n->limites = lim_crea();
    n->tramos = arr_Crear(0, elem_PUNTO2D, 0);
    n->apeado = vig_es_pilar_apeado_nudo(nudo);
    if (n->apeado) {
        ASERTO(nudo->datosPilar.existe_arriba);
        ASERTO(nudo->datosPilar.existe_abajo == FALSO);
    }
    // The extents are stored already shifted to the column's axis, so the list holds drawing
    // abscissas and not widths around zero.
    n->cambia_seccion = nudpil_TramosPilar(nudo, xr + nudo->dl / d, d, n->tramos);
    if (n->apeado) ASERTO(!n->cambia_seccion);

    // nudpil_Poligono: the level of the node and the pieces around it.
    ASERTO(vigarriba >= vigabajo);
    const double m = objetos->opciones->prolongacion_pilares;
    // yq is the level where the section changes, and also the closing level of a column that
    // exists on one side of the node.
    const double yq = yr + dp.dz_cambio_seccion / d;
    const uint32_t num = arr_GetNumElementos(n->tramos);
    if (num == 0) return n;   // no piece could be read: nothing to draw
    Plg2D *inferior = NULL, *superior = NULL;
    if (n->cambia_seccion && num > 1) {
        ASERTO_TEXTO(num > 1 && num < USHRT_MAX, "num_ptos > 1 && num_ptos < USHRT_MAX");
        double a1, a2, b1, b2;
        arr_GetPunto2D(n->tramos, num - 2, &a1, &a2);
        arr_GetPunto2D(n->tramos, num - 1, &b1, &b2);
        // Taking the lower of yq and the beam's bottom keeps the strip below both. With yq = 3.0,
        // vigabajo = 2.5 and m = 0.2 it ends at 2.3; with yq = 2.4 it ends at 2.2. The upper piece
        // mirrors this with the higher of the two levels.
        inferior = rectangulo(a1, yq, a2, std::fmin(yq, vigabajo) - m);
        superior = rectangulo(b1, std::fmax(yq, vigarriba) + m, b2, yq);
    } else {
        // Clearing the flag keeps the record consistent: the second slot stays unused and
        // nudpil_Dibuja follows its one-polygon path.
        if (n->cambia_seccion) n->cambia_seccion = FALSO;   // one piece only: drawn as one
        ASERTO(arr_GetNumElementos(n->tramos) == 1);
        double a1, a2;
        arr_GetPunto2D(n->tramos, 0, &a1, &a2);
        // A side where the column goes on is carried m past the beam, to be cut there by the break
        // line; a side where it stops ends flat at yq.
        const double arriba = dp.existe_arriba ? vigarriba + m : yq, abajo = dp.existe_abajo ? vigabajo - m : yq;
        inferior = rectangulo(a1, arriba, a2, abajo);
    }
    n->ind_poligono = Zona2D_AnyadePoligono(objetos->zona, inferior);
    if (superior == NULL) {
        rec_AmpliaConRectangulo(n->limites, Plg2D_GetLimites(inferior));
    } else {
        n->ind_poligono_sup = Zona2D_AnyadePoligono(objetos->zona, superior);
        // Both pieces can stick out sideways, so the limits take the bottom corners of the lower
        // one and the top corners of the upper one; the step lies between these levels.
        double a1, a2, b1, b2;
        arr_GetPunto2D(n->tramos, num - 2, &a1, &a2);
        arr_GetPunto2D(n->tramos, num - 1, &b1, &b2);
        const double abajo = Plg2D_GetLimites(inferior)->ymin, arriba = Plg2D_GetLimites(superior)->ymax;
        rec_AmpliaConPunto(n->limites, a1, abajo);
        rec_AmpliaConPunto(n->limites, a2, abajo);
        rec_AmpliaConPunto(n->limites, b1, arriba);
        rec_AmpliaConPunto(n->limites, b2, arriba);
    }
    return n;
}

// The polygons stay in objetos->zona, so freeing a node does not stop later lines from being cut
// at its column.
void nudpil_Libera(nudo_pilar_t *nudo)
{
    ASERTO_PUNTERO(nudo);
    if (nudo == NULL) return;
    rec_Libera(nudo->limites);
    arr_Destruir(nudo->tramos);
    delete nudo;
}

/* --- queries --- */

static const struct limites_t *limites_vacios(void)
{
    // The bounds are inverted, which marks a rectangle holding nothing, and the static storage
    // keeps the returned pointer valid after the call.
    static const struct limites_t s_vacios = {DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX, 0};
    return &s_vacios;
}

BOOL nudpil_EsApeado(const nudo_pilar_t *nudo)
{
    ASERTO_PUNTERO(nudo);
    return nudo != NULL ? nudo->apeado : FALSO;
}

const struct limites_t *nudpil_GetLimites(const nudo_pilar_t *nudo)
{
    ASERTO_PUNTERO(nudo);
    return nudo != NULL ? nudo->limites : limites_vacios();
}

uint16_t nudpil_GetIndNudo(const nudo_pilar_t *nudo)
{
    ASERTO_PUNTERO(nudo);
    return nudo != NULL ? nudo->ind_nudo : 0;
}

/* --- drawing --- */

static void dibuja_tramo(void *salida, double x1, double y1, double x2, double y2)
{
    // Adapter for the callback of Zona2D_DibujaSegmento: salida comes back as the untyped pointer
    // that recortada handed over, hence the cast.
    vplan_linea((vplan_salida_t *)salida, x1, y1, x2, y2);
}

typedef struct dibujo_t {
    Zona2D *zona;
    const opc_portico_t *opc;
    vplan_salida_t *salida;
} dibujo_t;

// A line drawn only where it lies outside the first zone's polygons.
static void recortada(const dibujo_t &d, double x1, double y1, double x2, double y2)
{
    Zona2D_DibujaSegmento(d.zona, x1, y1, x2, y2, CIERTO, d.salida, dibuja_tramo);
}

// Unlike the sides, a break line goes straight to the output without being cut against the zone.
static void rotura(const dibujo_t &d, double x1, double y, double x2)
{
    vplan_linea_de_rotura(d.salida, x1, y, x2, y, d.opc->rotura_prolongacion, d.opc->rotura_proporcion,
                          d.opc->rotura_alto, d.opc->rotura_ancho);
}

void nudpil_Dibuja(const nudo_pilar_t *nudo, const struct limites_t *ventana, vplan_salida_t *salida)
{
    ASERTO_PUNTERO(nudo);
    if (nudo == NULL || salida == NULL || nudo->objetos == NULL || nudo->ind_poligono == NUDPIL_SIN_POLIGONO) return;
    // Without a window the column is drawn whole; with one, a node whose limits were never filled
    // counts as out of sight.
    if (ventana != NULL && (!rec_Inicializado(nudo->limites) || !rec_SeSolapan(nudo->limites, ventana))) return;
    const objetos_portico_t *o = nudo->objetos;
    const struct nudo *n = &o->portico->nudo[nudo->ind_nudo];
    const dibujo_t d = {o->zona, o->opciones, salida};
    Plg2D *inf = Zona2D_GetPoligono(o->zona, nudo->ind_poligono);
    // The corners are read by fixed index below, so a polygon without exactly four points is not
    // drawn.
    if (inf == NULL || Plg2D_GetNumPuntos(inf) != 4) return;
    double x[4], y[4];
    for (uint32_t i = 0; i < 4; i++) Plg2D_GetPunto(inf, i, &x[i], &y[i]);
    if (!nudo->cambia_seccion) {
        recortada(d, x[0], y[0], x[1], y[1]);
        recortada(d, x[2], y[2], x[3], y[3]);
        // The top and then the bottom are closed by a break line where the column goes on, or by a
        // plain edge, cut against the zone, where it ends at the node.
        if (n->datosPilar.existe_arriba) rotura(d, x[0], y[0], x[3]);
        else recortada(d, x[0], y[0], x[3], y[3]);
        if (n->datosPilar.existe_abajo) rotura(d, x[1], y[1], x[2]);
        else recortada(d, x[1], y[1], x[2], y[2]);
        return;
    }
    Plg2D *sup = Zona2D_GetPoligono(o->zona, nudo->ind_poligono_sup);
    ASERTO_PUNTERO(sup);
    if (sup == NULL) return;
    const uint32_t num = arr_GetNumElementos(nudo->tramos);
    ASERTO_TEXTO(0 < num && num < USHRT_MAX, "0 < num_elem && num_elem < USHRT_MAX");
    // The lower polygon ends and the upper one starts at the level nudpil_Crea used for both, so
    // ymax and ym should agree and ym is the height of the step.
    const double abajo = Plg2D_GetLimites(inf)->ymin, ymax = Plg2D_GetLimites(inf)->ymax;
    const double ym = Plg2D_GetLimites(sup)->ymin, arriba = Plg2D_GetLimites(sup)->ymax;
    ASERTO_TEXTO(ES_MAYOR_IGUAL(ym, ymax), "ES_MAYOR_IGUAL(ymedio, ymax)");
    double f1, f2, l1, l2;
    arr_GetPunto2D(nudo->tramos, 0, &f1, &f2);
    arr_GetPunto2D(nudo->tramos, num - 1, &l1, &l2);
    for (uint32_t i = 0; i < num; i++) {
        double a1, a2;
        arr_GetPunto2D(nudo->tramos, i, &a1, &a2);
        // With two pieces, the sides of the first run from abajo to ym and those of the second
        // from ym to arriba.
        const double y1 = i == 0 ? abajo : (i + 1 == num ? ym : abajo);
        const double y2 = i == 0 ? ym : arriba;
        recortada(d, a1, y1, a1, y2);
        recortada(d, a2, y1, a2, y2);
    }
    rotura(d, f1, abajo, f2);
    rotura(d, l1, arriba, l2);
    // The step is drawn on each side apart, and only where the faces do not line up: left faces at
    // 1.00 and 1.05 give a short line between them at ym, flush faces give none.
    if (!SON_IGUALES(f1, l1)) recortada(d, f1, ym, l1, ym);
    if (!SON_IGUALES(f2, l2)) recortada(d, f2, ym, l2, ym);
}
