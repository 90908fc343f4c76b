// dgcarcim.cpp - label geometry of the foundation-load plans (dgcarcim.h).
#define MODULO_FUENTE "dgcarcim (VU2DAV)"
#include "dgcarcim.h"
#include "geoobra.h"
#include "cotas.h"
#include "contpant.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

#include "plcarcim.h"

#include "obrapath.h"
#include "obrapil.h"
#include "piezas.h"
#include "veassert.h"
#include "vobjdib.h"

// Borrowed tables, one row per column or wall, holding the pair (dx, dy) of label type t at 2t and
// 2t + 1: type 1 uses entries 2 and 3. While a table is NULL its labels have zero displacement.
static const double (*m_desplPil)[6] = NULL;
static const double (*m_desplPant)[6] = NULL;

BOOL dgcarcim_hay_fichero_ehp(const char *obra) { return opath_existe_fichero_obra_tmp(obra, ".EHP"); }
BOOL dgcarcim_hay_fichero_epg(const char *obra) { return opath_existe_fichero_obra_tmp(obra, ".EPG"); }
BOOL dgcarcim_hay_fichero_epp(const char *obra) { return opath_existe_fichero_obra_tmp(obra, ".EPP"); }
BOOL dgcarcim_hay_fichero_dep(const char *obra) { return opath_existe_fichero_obra_tmp(obra, ".DEP"); }

void dgcarcim_pon_despl_rotulos(const double (*despl_pil)[6], const double (*despl_pant)[6])
{
    m_desplPil = despl_pil;
    m_desplPant = despl_pant;
}

// Only the type is checked here; pil_o_pant must be a valid row of the table in force. The outputs
// are zero on every early return.
void dgcarcim_despl_rotulo(uint16_t pil_o_pant, BOOL es_pilar, int tipo, double *dx, double *dy)
{
    *dx = *dy = 0.0;
    ASERTO_TEXTO(tipo >= 0 && tipo < DGCARCIM_NUM_ROTULOS, "tipo < NUM_ROTULOS");
    if (tipo < 0 || tipo >= DGCARCIM_NUM_ROTULOS) return;
    const double (*d)[6] = es_pilar ? m_desplPil : m_desplPant;
    if (d == NULL) return;
    *dx = d[pil_o_pant][2 * tipo];
    *dy = d[pil_o_pant][2 * tipo + 1];
}

// Extra distance that keeps a column's labels outside its dimension lines: with a separation of
// 0.30 and a text height of 0.20 it is 0.50. It is zero for walls, for steel columns and for
// columns with no floor or no piece on the first one.
double dgcarcim_margen_pilar(const dgcarcim_opc_dibujo_t *opcDib, const obra_t *obra, BOOL es_pilar,
                             uint16_t pil_o_pant)
{
    if (!es_pilar || opcDib == NULL) return 0.0;
    ASERTO_TEXTO(pil_o_pant < obra->numPilares, "pil < obra->numPilares");
    if (pil_o_pant >= obra->numPilares) return 0.0;
    const pilar_t &p = obra->pilar[pil_o_pant];
    if (p.numPlantas == 0 || p.planta[0].pieza == NULL) return 0.0;
    const int tipo = descpiez_tipo(p.planta[0].pieza);
    if (tipo == DESCPIEZ_METALICA) return 0.0;
    ASERTO_TEXTO(tipo == DESCPIEZ_HORMIGON_RECTANGULAR || tipo == DESCPIEZ_HORMIGON_CIRCULAR,
                 "obra->pilar[pil_o_pant].planta[0].pieza->tipo == DESCPIEZ_HORMIGON_RECTANGULAR || "
                 "obra->pilar[pil_o_pant].planta[0].pieza->tipo == DESCPIEZ_HORMIGON_CIRCULAR");
    return opcDib->separacion_cotas + opcDib->altura_texto_cotas;
}

void dgcarcim_punto_rotulo(const obra_t *obra, uint16_t pil_o_pant, BOOL es_pilar, int tipo, BOOL con_cotas,
                           const dgcarcim_opc_dibujo_t *opcDib, double *x, double *y)
{
    *x = *y = 0.0;
    if (!es_pilar) {
        double dx, dy;
        dgcarcim_despl_rotulo(pil_o_pant, FALSO, tipo, &dx, &dy);
        // Walls take no dimension margin, whatever con_cotas says.
        dgcarcim_punto_rotulo_pantalla(obra, pil_o_pant, dx, dy, x, y);
        return;
    }
    double dx, dy;
    dgcarcim_despl_rotulo(pil_o_pant, es_pilar, tipo, &dx, &dy);
    const double margen = con_cotas ? dgcarcim_margen_pilar(opcDib, obra, es_pilar, pil_o_pant) : 0.0;
    obra_posicion_rotulo_pilar(obra, pil_o_pant, dx, dy, margen, x, y);
}

// The frame of a shear wall's labels: the centre of its outline at its
// first floor, its angle and the half length and half thickness of the
// outline in its own axes; FALSO when the wall has no outline.
static BOOL marco_pantalla(const obra_t *obra, uint16_t pant, double *x0, double *y0, double *giro, double *hx,
                           double *hy)
{
    const geoObra_t *g = obra->pantallas;
    ASERTO_TEXTO(g != NULL && pant < g->numGeoUsadas, "pantusada < obra->pantallas->numGeoUsadas");
    if (g == NULL || pant >= g->numGeoUsadas || obra->puntos == NULL) return FALSO;
    const pantUsada_t &u = g->geoUsada[pant].pantUsada;
    contPant_t cont{};
    // The outline is taken in the wall's own axes; its turn and position are applied further down.
    ip_contornos(&g->geoTipo[g->geoUsada[pant].geoTipo].SegBase, 0, 0.0, 0.0, 1.0, 0.0, &cont, FALSO);
    // The limits start inverted, so an outline without vertices leaves xmin > xmax and is
    // recognised below.
    double xmin = DBL_MAX, xmax = -DBL_MAX, ymin = DBL_MAX, ymax = -DBL_MAX;
    for (uint16_t k = 0; k < cont.numero; k++)
        for (uint16_t v = 0; v < cont.contorno[k].numero; v++) {
            xmin = std::min(xmin, cont.contorno[k].vertice[v].x);
            xmax = std::max(xmax, cont.contorno[k].vertice[v].x);
            ymin = std::min(ymin, cont.contorno[k].vertice[v].y);
            ymax = std::max(ymax, cont.contorno[k].vertice[v].y);
        }
    // Released before the test so that both ways out free the outline.
    ip_libera_contPant(&cont);
    if (xmin > xmax) return FALSO;
    double px = 0.0, py = 0.0;
    cota_xy_punto(u.punto, &obra->puntos->PunBase, &px, &py);
    const double c = cos(u.giro), s = sin(u.giro);
    // the reference point, then the outline's centre, turned with the wall
    const double xr = px + u.desplazamiento_x * c - u.desplazamiento_y * s;
    const double yr = py + u.desplazamiento_x * s + u.desplazamiento_y * c;
    // The outline's centre need not be the reference point, so its offset is turned too: with a
    // turn of 90 degrees, an offset of (2, 0) moves the centre by (0, 2).
    const double uc = (xmin + xmax) / 2.0, vc = (ymin + ymax) / 2.0;
    *x0 = xr + uc * c - vc * s;
    *y0 = yr + uc * s + vc * c;
    *giro = u.giro;
    *hx = (xmax - xmin) / 2.0;
    *hy = (ymax - ymin) / 2.0;
    return CIERTO;
}

void dgcarcim_punto_rotulo_pantalla(const obra_t *obra, uint16_t pant, double dx, double dy, double *x, double *y)
{
    *x = *y = 0.0;
    double x0, y0, giro, hx, hy;
    if (!marco_pantalla(obra, pant, &x0, &y0, &giro, &hx, &hy)) return;
    // Each half size is passed twice because the frame's origin is the centre, with equal reach to
    // both sides.
    obra_posicion_rotulo(x0, y0, giro, hx, hx, hy, hy, dx, dy, x, y);
}

void cargcim_dibuja_centro_pantalla(vplan_salida_t *salida, obra_t *obra, uint16_t pant, int32_t divEscala)
{
    double x0, y0, giro, hx, hy;
    if (!marco_pantalla(obra, pant, &x0, &y0, &giro, &hx, &hy)) return;
    // Position and size are both divided by the scale; a scale of zero or less counts as 1.
    const double div = divEscala > 0 ? (double)divEscala : 1.0;
    const double grueso = 2.0 * std::min(hx, hy);
    // Written as a negation so that a NaN is turned away along with zero.
    if (!(grueso > 0.0)) return;
    vplan_marca_centro(salida, x0 / div, y0 / div, grueso / div);
}

// The inverse of dgcarcim_punto_rotulo_pantalla: it uses the same frame and half sizes, and the
// two must stay in step or a dragged label would not land at the given point. Both factors are
// zero when the wall has no outline.
void dgcarcim_despl_pantalla_desde_punto(const obra_t *obra, uint16_t pant, double x, double y, double *dx, double *dy)
{
    *dx = *dy = 0.0;
    double x0, y0, giro, hx, hy;
    if (!marco_pantalla(obra, pant, &x0, &y0, &giro, &hx, &hy)) return;
    obra_factores_rotulo(x0, y0, giro, hx, hx, hy, hy, x, y, dx, dy);
}

// Places a side of length w against the anchor a according to the factor d. With a = 10 and w = 4,
// d >= 1 gives 10 to 14, d <= -1 gives 6 to 10, d = 0 centres it at 8 to 12 and d = 0.5 gives 9 to
// 13. The side slides without jumps as d goes from -1 to 1.
static void lado(double a, double d, double w, double *c1, double *c2)
{
    if (d >= 1.0) *c1 = a;
    else if (d <= -1.0) *c1 = a - w;
    else *c1 = a - w * (1.0 - d) / 2.0;
    *c2 = *c1 + w;
}

// The two axes are independent, so a label with dx = 1 and dy = 0 starts at the anchor in x and is
// centred on it in y.
void dgcarcim_caja_rotulo(double ax, double ay, double dx, double dy, double dimx, double dimy, double *x1,
                          double *y1, double *x2, double *y2)
{
    lado(ax, dx, dimx, x1, x2);
    lado(ay, dy, dimy, y1, y2);
}

void dgcarcim_rectangulo_rotulo(const obra_t *obra, uint16_t pil_o_pant, int tipo, BOOL es_pilar, double dimx,
                                double dimy, BOOL con_cotas, const dgcarcim_opc_dibujo_t *opcDib, double *x1,
                                double *y1, double *x2, double *y2)
{
    ASERTO_TEXTO(dimx > 0. && dimy > 0., "dimx > 0. && dimy > 0.");
    double ax, ay, dx, dy;
    dgcarcim_punto_rotulo(obra, pil_o_pant, es_pilar, tipo, con_cotas, opcDib, &ax, &ay);
    // The box needs the same factors that placed the anchor, since they also decide on which side
    // of it the label lies.
    dgcarcim_despl_rotulo(pil_o_pant, es_pilar, tipo, &dx, &dy);
    dgcarcim_caja_rotulo(ax, ay, dx, dy, dimx, dimy, x1, y1, x2, y2);
    // Also catches a size so small beside the coordinate that adding it changes nothing.
    if (*x1 == *x2 || *y1 == *y2)
        aviso_interno("Coordenadas erroneas: p=%d (%d)  (%g,%g) - (%g,%g) dimx=%g, dimy=%g\n", 0, (int)pil_o_pant,
                      (int)es_pilar, *x1, *x2, *y1, *y2, dimx, dimy);
}

/* ---------------------------------------------------------------- editing */

static dgcarcim_edicion_t m_ed;
static BOOL m_editando = FALSO;
// The same arrays as m_desplPil and m_desplPant during an edit, but writable: a change made
// through these is seen at once by the functions that place labels.
static double (*m_edPil)[6] = NULL;
static double (*m_edPant)[6] = NULL;
// USHRT_MAX means that no label is picked; the type and kind beside it have a meaning only when it
// holds an index.
static uint16_t m_pil_o_pant_selec = USHRT_MAX;
static BOOL m_es_pilar_selec = FALSO;
static int m_tipo_selec = 0;
// The factors at the moment of picking, which dgcarcim_cancela puts back.
static double m_despl_inicial[2] = {0, 0};
static BOOL m_lejos = FALSO;

// The structure is copied but not what it points to, so the job, the drawing options and both
// tables must live until dgcarcim_termina_edicion. Moves write straight into the caller's tables,
// so the caller needs its own copy to undo a whole session.
void dgcarcim_inicia_edicion(const dgcarcim_edicion_t *edicion, double (*despl_pil)[6], double (*despl_pant)[6])
{
    ASERTO_TEXTO(edicion->con_rotulo[0] || edicion->con_rotulo[1] || edicion->con_rotulo[2],
                 "con_ref || con_arranques || con_cuadro");
    m_ed = *edicion;
    m_edPil = despl_pil;
    m_edPant = despl_pant;
    m_editando = CIERTO;
    m_pil_o_pant_selec = USHRT_MAX;
    m_lejos = FALSO;
    dgcarcim_pon_despl_rotulos(despl_pil, despl_pant);
}

void dgcarcim_termina_edicion(void)
{
    m_ed = dgcarcim_edicion_t{};
    m_edPil = m_edPant = NULL;
    m_editando = FALSO;
    m_pil_o_pant_selec = USHRT_MAX;
    // Drops the borrowed tables, so later label queries give zero displacement instead of reading
    // arrays the caller may have released.
    dgcarcim_pon_despl_rotulos(NULL, NULL);
}

// Limits and picking both take their boxes from here, so that the picked area agrees with the area
// the view is fitted to.
static void caja_de(uint16_t e, BOOL es_pilar, int tipo, double *x1, double *y1, double *x2, double *y2)
{
    plcarcim_rectangulo_rotulo(m_ed.obra, e, m_ed.dim_pil, m_ed.dim_pant, es_pilar, tipo, m_ed.pl->con_cotas,
                               m_ed.opcDib, x1, y1, x2, y2);
}

// Joins the foundation columns and walls with the boxes of their labels. The outputs are written
// only when CIERTO is returned.
BOOL dgcarcim_limites(double *xmin, double *ymin, double *xmax, double *ymax)
{
    ASERTO_TEXTO(m_editando, "edicion iniciada");
    if (!m_editando) return FALSO;
    double a = DBL_MAX, b = DBL_MAX, c = -DBL_MAX, d = -DBL_MAX;
    BOOL hay = FALSO;
    auto une = [&](double x, double y) {
        a = std::min(a, x), b = std::min(b, y), c = std::max(c, x), d = std::max(d, y);
    };
    for (uint16_t p = 0; p < m_ed.obra->numPilares; p++) {
        if (!plcarcim_es_pilar_de_cimentacion(m_ed.obra, p)) continue;
        hay = CIERTO;
        double x[4], y[4];
        obra_esquinas_pilar_planta(m_ed.obra, p, m_ed.obra->pilar[p].primeraPlanta, x, y);
        for (int i = 0; i < 4; i++) une(x[i], y[i]);
        // Every label type counts here, without looking at con_rotulo as dgcarcim_busca_rotulo
        // does.
        for (int k = 0; k < DGCARCIM_NUM_ROTULOS; k++) {
            double x1, y1, x2, y2;
            caja_de(p, CIERTO, k, &x1, &y1, &x2, &y2);
            une(x1, y1), une(x2, y2);
        }
    }
    const uint16_t nt = m_ed.obra->pantallas != NULL ? m_ed.obra->pantallas->numGeoUsadas : 0;
    for (uint16_t t = 0; t < nt; t++) {
        if (!plcarcim_es_pantalla_de_cimentacion(m_ed.obra, t)) continue;
        double x0, y0, giro, hx, hy;
        // A wall without an outline is skipped before hay is set, so it cannot by itself make the
        // limits valid.
        if (!marco_pantalla(m_ed.obra, t, &x0, &y0, &giro, &hx, &hy)) continue;
        hay = CIERTO;
        const double c = cos(giro), s = sin(giro);
        for (int i = 0; i < 4; i++) {
            // Goes round the rectangle: (-hx, -hy), (hx, -hy), (hx, hy), (-hx, hy). All four are
            // needed because, once turned, any of them can be the extreme one.
            const double u = (i == 0 || i == 3) ? -hx : hx, v = i < 2 ? -hy : hy;
            une(x0 + u * c - v * s, y0 + u * s + v * c);
        }
        for (int k = 0; k < DGCARCIM_NUM_ROTULOS; k++) {
            double x1, y1, x2, y2;
            caja_de(t, FALSO, k, &x1, &y1, &x2, &y2);
            une(x1, y1), une(x2, y2);
        }
    }
    if (!hay) return FALSO;   // the view takes its own defaults
    *xmin = a, *ymin = b, *xmax = c, *ymax = d;
    return CIERTO;
}

BOOL dgcarcim_punto_en_rectangulo(double x, double y, double x1, double y1, double x2, double y2)
{
    // The corners may come in any order, and a point on the edge counts as inside.
    return x >= std::min(x1, x2) && x <= std::max(x1, x2) && y >= std::min(y1, y2) && y <= std::max(y1, y2);
}

// The first box holding the point wins and ends the search; failing that, the label with the
// nearest box corner is taken. There is no distance limit, so a point far from everything still
// picks a label if there is one to pick. Needs an edit under way.
BOOL dgcarcim_busca_rotulo(double x, double y, uint16_t *pil_o_pant, BOOL *es_pilar, int *tipo)
{
    *pil_o_pant = USHRT_MAX;
    double mejor = DBL_MAX;
    BOOL dentro = FALSO;
    // one label: picked when it holds the point, or when its nearest box
    // corner is nearer than the best so far
    auto prueba = [&](uint16_t e, BOOL pilar, int k) {
        if (!m_ed.con_rotulo[k]) return;
        double x1, y1, x2, y2;
        caja_de(e, pilar, k, &x1, &y1, &x2, &y2);
        BOOL elegir = FALSO;
        if (dgcarcim_punto_en_rectangulo(x, y, x1, y1, x2, y2)) {
            // Takes the place of any nearer-corner candidate found before, and stops the loops
            // through dentro.
            elegir = dentro = CIERTO;
        } else {
            // Measured to the corners, not the sides: for a box from (0, 0) to (4, 1), the point
            // (2, 1.1) is only 0.1 above it but counts as about 2.0 away, so another label with a
            // corner at 1.0 is preferred.
            const double dist = std::min({std::hypot(x - x1, y - y1), std::hypot(x - x2, y - y1),
                                          std::hypot(x - x2, y - y2), std::hypot(x - x1, y - y2)});
            // Strictly nearer, so on a tie the label tried first stays.
            if (dist < mejor) mejor = dist, elegir = CIERTO;
        }
        if (elegir) *pil_o_pant = e, *es_pilar = pilar, *tipo = k;
    };
    // This order decides which label of a column is picked when several boxes hold the point.
    // Columns likewise go before walls.
    const int orden[3] = {ROTULO_REFERENCIA, ROTULO_ARRANQUES, ROTULO_CUADRO};
    for (uint16_t p = 0; p < m_ed.obra->numPilares && !dentro; p++) {
        if (!plcarcim_es_pilar_de_cimentacion(m_ed.obra, p)) continue;
        for (int j = 0; j < 3 && !dentro; j++) prueba(p, CIERTO, orden[j]);
    }
    const uint16_t nt = m_ed.obra->pantallas != NULL ? m_ed.obra->pantallas->numGeoUsadas : 0;
    for (uint16_t t = 0; t < nt && !dentro; t++) {
        if (!plcarcim_es_pantalla_de_cimentacion(m_ed.obra, t)) continue;
        // Only these two types are tried for a wall; ROTULO_ARRANQUES is never picked on one.
        prueba(t, FALSO, ROTULO_REFERENCIA);
        if (!dentro) prueba(t, FALSO, ROTULO_CUADRO);
    }
    ASERTO_TEXTO(*pil_o_pant != USHRT_MAX, "*pil_o_pant != USHRT_MAX");
    // When this is FALSO, *es_pilar and *tipo have not been written.
    return *pil_o_pant != USHRT_MAX;
}

void dgcarcim_cambia_despl_rotulo(uint16_t pil_o_pant, BOOL es_pilar, int tipo, double dx, double dy)
{
    // The value one past the last type is accepted and ignored, while others out of range are
    // reported as an internal error.
    if (tipo == DGCARCIM_NUM_ROTULOS) return;
    if (tipo < 0 || tipo > DGCARCIM_NUM_ROTULOS) {
        ERROR_INTERNO();
        return;
    }
    double (*d)[6] = es_pilar ? m_edPil : m_edPant;
    ASERTO_PUNTERO(d);
    if (d == NULL) return;
    d[pil_o_pant][2 * tipo] = dx;
    d[pil_o_pant][2 * tipo + 1] = dy;
}

// The margin used to place a column label must be the one used to read its factors back from a
// point, hence one function for dgcarcim_despl_desde_punto and dgcarcim_punto_enganche. It follows
// the same con_cotas rule as dgcarcim_punto_rotulo.
static double margen_de(uint16_t e, BOOL es_pilar)
{
    return m_ed.pl->con_cotas ? dgcarcim_margen_pilar(m_ed.opcDib, m_ed.obra, es_pilar, e) : 0.0;
}

// Turns a point of the drawing into the label's factors and stores them in the table being edited,
// so the label's anchor follows the point. Columns include the dimension margin; without it the
// label would be displaced by that margin on each move.
void dgcarcim_despl_desde_punto(uint16_t pil_o_pant, BOOL es_pilar, int tipo, double x, double y)
{
    double fx, fy;
    if (!es_pilar) {
        dgcarcim_despl_pantalla_desde_punto(m_ed.obra, pil_o_pant, x, y, &fx, &fy);
        dgcarcim_cambia_despl_rotulo(pil_o_pant, es_pilar, tipo, fx, fy);
        return;
    }
    obra_factores_rotulo_pilar(m_ed.obra, pil_o_pant, x, y, margen_de(pil_o_pant, es_pilar), &fx, &fy);
    dgcarcim_cambia_despl_rotulo(pil_o_pant, es_pilar, tipo, fx, fy);
}

void dgcarcim_punto_enganche(uint16_t pil_o_pant, BOOL es_pilar, int tipo, double *x, double *y)
{
    *x = *y = 0.0;
    double dx, dy;
    dgcarcim_despl_rotulo(pil_o_pant, es_pilar, tipo, &dx, &dy);
    // Limiting the factors to -1..1 gives the point where the label is attached: factors (2.5,
    // 0.3) attach at (1, 0.3). A label already within those limits is attached at its own anchor.
    dx = std::clamp(dx, -1.0, 1.0), dy = std::clamp(dy, -1.0, 1.0);
    if (!es_pilar) {
        dgcarcim_punto_rotulo_pantalla(m_ed.obra, pil_o_pant, dx, dy, x, y);
        return;
    }
    obra_posicion_rotulo_pilar(m_ed.obra, pil_o_pant, dx, dy, margen_de(pil_o_pant, es_pilar), x, y);
}

// The picked label's attachment point to its anchor: more than 10 m is far.
static BOOL lejos(void)
{
    double px, py, ax, ay;
    dgcarcim_punto_enganche(m_pil_o_pant_selec, m_es_pilar_selec, m_tipo_selec, &px, &py);
    dgcarcim_punto_rotulo(m_ed.obra, m_pil_o_pant_selec, m_es_pilar_selec, m_tipo_selec, m_ed.pl->con_cotas,
                          m_ed.opcDib, &ax, &ay);
    // For factors within -1..1 both points coincide and the distance is 0, so only labels taken
    // beyond those limits can be far.
    return std::hypot(ax - px, ay - py) > 10.0;
}

BOOL dgcarcim_hay_eleccion(void) { return m_pil_o_pant_selec != USHRT_MAX; }

BOOL dgcarcim_eleccion(uint16_t *pil_o_pant, BOOL *es_pilar, int *tipo)
{
    *pil_o_pant = m_pil_o_pant_selec, *es_pilar = m_es_pilar_selec, *tipo = m_tipo_selec;
    return m_pil_o_pant_selec != USHRT_MAX;
}

// Picks a label and remembers its factors for dgcarcim_cancela. When nothing is found the earlier
// choice is left as it was.
BOOL dgcarcim_elige(double x, double y)
{
    uint16_t e;
    BOOL es_pilar = FALSO;
    int tipo = 0;
    if (!dgcarcim_busca_rotulo(x, y, &e, &es_pilar, &tipo)) return FALSO;
    m_pil_o_pant_selec = e, m_es_pilar_selec = es_pilar, m_tipo_selec = tipo;
    dgcarcim_despl_rotulo(e, es_pilar, tipo, &m_despl_inicial[0], &m_despl_inicial[1]);
    return CIERTO;
}

// The table changes on each call, even when the label ends up too far. The result is CIERTO when
// it is too far, not when the move succeeded.
BOOL dgcarcim_mueve(double x, double y)
{
    ASERTO_TEXTO(m_pil_o_pant_selec != USHRT_MAX, "m_pil_o_pant_selec != USHRT_MAX");
    if (m_pil_o_pant_selec == USHRT_MAX) return FALSO;
    dgcarcim_despl_desde_punto(m_pil_o_pant_selec, m_es_pilar_selec, m_tipo_selec, x, y);
    m_lejos = lejos();
    return m_lejos;
}

BOOL dgcarcim_suelta(double x, double y)
{
    ASERTO_TEXTO(m_pil_o_pant_selec != USHRT_MAX, "m_pil_o_pant_selec != USHRT_MAX");
    if (m_pil_o_pant_selec == USHRT_MAX) return FALSO;
    // The final point is applied first, so that both the overlap test and m_lejos judge the place
    // where the label is dropped.
    dgcarcim_mueve(x, y);
    const BOOL solapa = plcarcim_rotulo_solapa(m_ed.obra, m_pil_o_pant_selec, m_ed.dim_pil, m_ed.dim_pant,
                                               m_es_pilar_selec, m_ed.pl, m_ed.opcDib, m_tipo_selec);
    // A refused drop leaves the label picked and at its new place in the table; the caller goes on
    // moving it or calls dgcarcim_cancela.
    if (solapa || m_lejos) return FALSO;
    m_pil_o_pant_selec = USHRT_MAX;
    m_lejos = FALSO;
    return CIERTO;
}

// Puts back the factors held since the pick, however many moves or refused drops came between.
// Does nothing when no label is picked, so it can follow a successful drop.
void dgcarcim_cancela(void)
{
    if (m_pil_o_pant_selec == USHRT_MAX) return;
    dgcarcim_cambia_despl_rotulo(m_pil_o_pant_selec, m_es_pilar_selec, m_tipo_selec, m_despl_inicial[0],
                                 m_despl_inicial[1]);
    m_pil_o_pant_selec = USHRT_MAX;
    m_lejos = FALSO;
}
