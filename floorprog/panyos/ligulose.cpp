// ligulose.cpp - the editing states of the equalization lines (see
// ligulose.h).
#define MODULO_FUENTE "ligulose (UNIDIR)"

#include "ligulose.h"

#include <cfloat>
#include <cmath>

#include "array.h"
#include "atrib.h"
#include "calc2.h"
#include "dibplant.h"
#include "dlginfo.h"
#include "entestad.h"
#include "escalas.h"
#include "ligu.h"
#include "liglodlg.h"
#include "ligulos.h"
#include "linestat.h"
#include "mensajes.h"
#include "panyo.h"
#include "planta.h"
#include "primitiv.h"
#include "raf.h"
#include "reticula.h"
#include "sonido.h"
#include "undoredo.h"
#include "unrece.h"
#include "veassert.h"
#include "zonas.h"

#define TEXTO_UNDO "#23#"
#define TEXTO_INDICACION "#1351#"
#define TEXTO_NO_ACEPTABLE "#1301#"
#define TEXTO_DOS_LOSAS "#1636#"

// sonido_pitido codes by outcome in these states: BIEN goes with an accepted click, AVISO with the
// second button, NADA with a click that is refused.
#define PITIDO_BIEN 0
#define PITIDO_AVISO 1
#define PITIDO_NADA 2

// In the coordinates' own unit, metres, since the band widths in metres are added straight to
// them. A line or a band width at or under about 0.05 mm is treated as nothing.
#define EPS 0.00005
#define MAX_ANCHO_M 65.535
// 15 and 165 degrees in radians. 165 is 180 - 15, so on an angle reduced to 0..180 the pair bounds
// the same deviation to either side of a direction.
#define GRADOS_15 0.2617993877991494
#define GRADOS_165 2.8797932657906435

/* ---------------------------------------------------------------- module state */

// What is drawn in exclusive-or while a state works; drawn again, it goes.
enum { GOMA_NADA, GOMA_SEGMENTO, GOMA_RECTANGULO, GOMA_BORDE, GOMA_LINEA, GOMA_EJE };
// Holds everything needed to repeat a drawing exactly, because in exclusive-or the second
// identical drawing is the erasure. linea is borrowed, not owned. The band widths are read from it
// at drawing time, so the rubber band has to be erased before that line's widths change or the
// line is freed.
typedef struct goma_t {
    int tipo;
    punto_t a, b, c, d;                  // segment a-b; rectangle a b c d; edge c-d joined to a and b
    const linea_igualacion_t *linea;     // GOMA_LINEA: drawn highlighted between a and b
    int16_t color;
} goma_t;

// How the selected line is on the screen: its highlight is the rubber
// band (3, 6, 7), or it is highlighted in place (4, 5).
enum { SEL_NADA, SEL_GOMA, SEL_ILUMINADA };

static BOOL s_primer_punto = FALSO;
static punto_t s_primero = {0, 0};
static panyo_t *s_panyo_inicio = NULL;
static float s_cos = 1.0f, s_sin = 0.0f;        // entry direction
static BOOL s_con_direccion = FALSO;
static double s_theta = 0.0;                      // slab angle of the start panel
// Ownership goes with s_linea_nueva: while that is CIERTO the line belongs to this module, which
// must add it to the floor or free it. Otherwise the pointer refers to a line held in the floor's
// array and letting go just clears it.
static linea_igualacion_t *s_linea = NULL;        // in completion or selected
static BOOL s_linea_nueva = FALSO;                // s_linea is not in the floor yet
static int s_seleccion = SEL_NADA;
static int s_lado = 0;                            // state 4: 1 left, 2 right being set
static int s_lado_ofrecido = 0;                   // side of the edge on the screen
// In metres, and meaningful only while s_lado_ofrecido is not 0: when no side is offered, the last
// width stays here, so readers test the side too.
static double s_ancho_ofrecido = 0.0;
static BOOL s_extremo_mueve = CIERTO;             // states 3, 7: extremo moves (else origen)
static BOOL s_hay_movil = FALSO;
static punto_t s_movil = {0, 0};
static float s_medio_x = 0.0f, s_medio_y = 0.0f;  // state 6
static BOOL s_hay_desplazamiento = FALSO;
// CIERTO between abre_undo and cierra_undo. In state 4 it can stay so over several events, from
// the click that picks a line to the one that sets its free width.
static BOOL s_undo_abierto = FALSO;
static goma_t s_goma = {GOMA_NADA, {0, 0}, {0, 0}, {0, 0}, {0, 0}, NULL, 0};

// Just forgets the state: nothing is erased from the screen, freed or recorded for undo. abandona
// does those things first and calls this last.
void ligulose_reinicia(void)
{
    s_primer_punto = FALSO;
    s_panyo_inicio = NULL;
    s_con_direccion = FALSO;
    s_linea = NULL;
    s_linea_nueva = FALSO;
    s_seleccion = SEL_NADA;
    s_lado = s_lado_ofrecido = 0;
    s_hay_movil = s_hay_desplazamiento = FALSO;
    s_undo_abierto = FALSO;
    s_goma.tipo = GOMA_NADA;
}

/* ---------------------------------------------------------------- geometry */

static double cruz(const punto_t &o, const punto_t &e, const punto_t &p)
{
    // Cross product of o-e and o-p: positive with p to the left of the direction o to e, negative
    // to the right, 0 on the line. Divided by the length of o-e it is the signed distance. With o
    // (0,0), e (4,0) and p (1,2) it gives 8, and 8 / 4 = 2 to the left.
    return (e.x - o.x) * (p.y - o.y) - (e.y - o.y) * (p.x - o.x);
}

static double distancia(const punto_t &a, const punto_t &b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Distance to the segment, not to its infinite line: t is held to 0..1, so beyond an end the
// distance is to that end. For a (0,0), b (4,0), p (7,4), t is 28 / 16 = 1.75, cut to 1, and the
// result is hypot(3, 4) = 5. A segment of no length counts as its point a, which also avoids the
// division by zero.
static double distancia_segmento(const punto_t &p, const punto_t &a, const punto_t &b)
{
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    if (l2 <= 0) return distancia(p, a);
    double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The foot of the perpendicular from p on the line through a with direction (dx, dy).
static punto_t proyeccion(const punto_t &p, const punto_t &a, double dx, double dy)
{
    // t is not limited, so the foot can lie behind a or beyond any end, and (dx, dy) need not be
    // of unit length because l2 divides it out. A null direction gives a back, which callers then
    // see as a line of no length.
    const double l2 = dx * dx + dy * dy;
    if (l2 <= 0) return a;
    const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2;
    return {a.x + t * dx, a.y + t * dy};
}

// The segments cut when the ends of each lie on different sides of the other. A cross product of 0
// counts as a cut too, so touching is enough: (0,0)-(4,0) and (2,0)-(2,3) give d1 = 6, d2 = -6 and
// d3 = 0, hence CIERTO.
static BOOL se_cortan(const punto_t &p1, const punto_t &p2, const punto_t &q1, const punto_t &q2)
{
    const double d1 = cruz(q1, q2, p1), d2 = cruz(q1, q2, p2), d3 = cruz(p1, p2, q1), d4 = cruz(p1, p2, q2);
    return ((d1 > 0) != (d2 > 0) || d1 == 0 || d2 == 0) && ((d3 > 0) != (d4 > 0) || d3 == 0 || d4 == 0);
}

// Distance from p to the outer contour of the panel (DBL_MAX without one),
// and whether segment s-e cuts it.
static double distancia_contorno(const punto_t &p, const panyo_t *pa)
{
    const lista_t *c = pa_contorno_exterior(pa);
    double d = DBL_MAX;
    for (nodo_lista_t *n = l_primero(c); n != NULL; n = l_siguiente(n, c)) {
        nodo_lista_t *m = l_siguiente(n, c);
        // The contour is stored open: after its last point comes the first again, otherwise the
        // closing side would be left out.
        if (m == NULL) m = l_primero(c);
        d = std::fmin(d, distancia_segmento(p, *(const punto_t *)l_dato(n), *(const punto_t *)l_dato(m)));
    }
    return d;
}

// Looks at the sides alone, so a segment lying wholly inside the panel gives FALSO.
// sobre_bidireccional therefore tries points inside panels before it comes here.
static BOOL corta_contorno(const punto_t &s, const punto_t &e, const panyo_t *pa)
{
    const lista_t *c = pa_contorno_exterior(pa);
    for (nodo_lista_t *n = l_primero(c); n != NULL; n = l_siguiente(n, c)) {
        nodo_lista_t *m = l_siguiente(n, c);
        if (m == NULL) m = l_primero(c);
        if (se_cortan(s, e, *(const punto_t *)l_dato(n), *(const punto_t *)l_dato(m))) return CIERTO;
    }
    return FALSO;
}

/* ---------------------------------------------------------------- panels */

panyo_t *ligulose_panyo_inicio(const punto_t *p, BOOL solo_bidireccional, planta_uni_t *planta)
{
    // The panel under the point wins if its kind is acceptable, otherwise the two-way panel with
    // the nearest contour, so a click just outside a slab still finds it. With solo_bidireccional
    // FALSO a panel of another kind under the point is returned as it is, and the caller has to
    // check the kind.
    if (p == NULL || planta == NULL) return NULL;
    lista_t *panyos = pl_panyos(planta);
    panyo_t *pa = pa_busca_panyo_en_punto(p, panyos);
    if (pa != NULL && (!solo_bidireccional || pa_bidireccional(pa))) return pa;
    panyo_t *mejor = NULL;
    double dmin = DBL_MAX;
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *q = (panyo_t *)l_dato(n);
        if (!pa_bidireccional(q)) continue;
        const double d = distancia_contorno(*p, q);
        // Strictly less: of two panels at the same distance the first in the floor's order stays,
        // and a panel without a contour, at DBL_MAX, is not chosen. With no candidate the result
        // is NULL.
        if (d < dmin) {
            dmin = d;
            mejor = q;
        }
    }
    return mejor;
}

// Two panels can share a line when they have the same mesh number or the same grid. Mesh 0 means
// the panel is in no mesh, so two zeros do not match and the answer then depends on
// pa_misma_reticula.
BOOL ligulose_igualables(const panyo_t *a, const panyo_t *b)
{
    if (a == NULL || b == NULL) return FALSO;
    if (pa_lo_malla(a) != 0 && pa_lo_malla(b) != 0 && pa_lo_malla(a) == pa_lo_malla(b)) return CIERTO;
    return pa_misma_reticula(a, b) ? CIERTO : FALSO;
}

// Each panel cut is compared with the first one, and a segment that cuts none gives FALSO. In
// entry a FALSO is no refusal: it leads to a question to the user.
BOOL ligulose_en_una_losa(const punto_t *s, const punto_t *e, planta_uni_t *planta)
{
    lista_t *l = raf_panyos_cortados(s, e, CIERTO, CIERTO, CIERTO, planta);
    const panyo_t *primero = (const panyo_t *)l_cabeza(l);
    BOOL una = primero != NULL;
    for (nodo_lista_t *n = l_primero(l); n != NULL && una; n = l_siguiente(n, l))
        una = ligulose_igualables(primero, (const panyo_t *)l_dato(n));
    l_destruir(l);
    return una;
}

// Segment s-e lies on a two-way slab.
static BOOL sobre_bidireccional(const punto_t &s, const punto_t &e, panyo_t *inicio, planta_uni_t *planta)
{
    // Three ways to qualify: s inside the start panel, e inside a two-way panel, or the segment
    // cutting the contour of one. The last catches a line that crosses a slab with both ends
    // outside. The kind of inicio is not tested here, so callers must pass a two-way panel or
    // NULL.
    if (inicio != NULL && pa_punto_dentro(&s, inicio)) return CIERTO;
    lista_t *panyos = pl_panyos(planta);
    const panyo_t *pe = pa_busca_panyo_en_punto(&e, panyos);
    if (pe != NULL && pa_bidireccional(pe)) return CIERTO;
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        const panyo_t *pa = (const panyo_t *)l_dato(n);
        if (pa_bidireccional(pa) && corta_contorno(s, e, pa)) return CIERTO;
    }
    return FALSO;
}

// Every panel the new segment crosses is equalizable with one the old crosses.
static BOOL cambio_aceptable(const punto_t &vs, const punto_t &ve, const punto_t &ns, const punto_t &ne,
                             planta_uni_t *planta)
{
    // Compared with the line as it stands, before any change is made to it. If the old segment
    // crosses mesh 2 and the new one meshes 2 and 5, the panel of mesh 5 has no partner unless it
    // shares a grid, and the change is refused. A new segment that cuts no panel passes, which is
    // why callers ask sobre_bidireccional first.
    lista_t *viejos = raf_panyos_cortados(&vs, &ve, CIERTO, CIERTO, CIERTO, planta);
    lista_t *nuevos = raf_panyos_cortados(&ns, &ne, CIERTO, CIERTO, CIERTO, planta);
    BOOL bien = CIERTO;
    for (nodo_lista_t *n = l_primero(nuevos); n != NULL && bien; n = l_siguiente(n, nuevos)) {
        BOOL alguno = FALSO;
        for (nodo_lista_t *m = l_primero(viejos); m != NULL && !alguno; m = l_siguiente(m, viejos))
            alguno = ligulose_igualables((const panyo_t *)l_dato(n), (const panyo_t *)l_dato(m));
        bien = alguno;
    }
    l_destruir(viejos);
    l_destruir(nuevos);
    return bien;
}

static void marca_en_punto(const punto_t &p, planta_uni_t *planta)
{
    panyo_t *pa = pa_busca_panyo_en_punto(&p, pl_panyos(planta));
    if (pa != NULL) pa_lo_marca_calcular(pa);
}

// CIERTO means the segment runs too close to the direction its position excludes, and callers
// refuse it. That direction is the slab angle for positions 0 and 2 and its perpendicular for 1
// and 3.
BOOL ligulose_regla_15_grados(const punto_t *a, const punto_t *b, int32_t posicion, double theta)
{
    const double ref = theta + (posicion == 1 || posicion == 3 ? M_PI / 2 : 0.0);
    // Reduced modulo 180 degrees, so a-b and b-a give the same answer; fmod keeps the sign, hence
    // the correction below. With theta 0, (0,0)-(10,1) lies at 5.7 degrees: CIERTO for position 0,
    // but for position 1 it becomes 5.7 - 90 + 180 = 95.7 and gives FALSO.
    double d = std::fmod(std::atan2(b->y - a->y, b->x - a->x) - ref, M_PI);
    if (d < 0) d += M_PI;
    return d < GRADOS_15 || d > GRADOS_165;
}

/* ---------------------------------------------------------------- drawing */

static void xor_segmento(const punto_t &a, const punto_t &b, int16_t color, uint16_t patron)
{
    // Colour, pattern and ends must be the same in the drawing and in the erasure, or pixels
    // remain. The mode, pattern and colour set here are bracketed by gguardar and greponer.
    double x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y;
    esc_PuntoAPixels(&x1, &y1);
    esc_PuntoAPixels(&x2, &y2);
    gguardar();
    gmodo_xor();
    d_ClipPantalla();
    glinea(patron);
    gcolor(color);
    d_linea_clip(x1, d_YSIZE() - 1 - y1, x2, d_YSIZE() - 1 - y2);
    greponer();
}

static void traza(const goma_t &g)
{
    if (!dp_hay_pantalla()) return;
    switch (g.tipo) {
    case GOMA_SEGMENTO: xor_segmento(g.a, g.b, g.color, 0xFFFF); break;
    case GOMA_EJE: xor_segmento(g.a, g.b, g.color, 0xAAAA); break;
    case GOMA_RECTANGULO:
        xor_segmento(g.a, g.b, 8, 0x9999);
        xor_segmento(g.b, g.c, 8, 0x9999);
        xor_segmento(g.c, g.d, 8, 0x9999);
        xor_segmento(g.d, g.a, 8, 0x9999);
        break;
    case GOMA_BORDE:
        // The side a-b is not drawn: it is the line itself, already on the screen, and drawing
        // over it in exclusive-or would disturb it.
        xor_segmento(g.c, g.d, 8, 0xFFFF);
        xor_segmento(g.a, g.c, 8, 0xFFFF);
        xor_segmento(g.b, g.d, 8, 0xFFFF);
        break;
    case GOMA_LINEA: ligulos_dibuja_linea(g.linea, &g.a, &g.b, 2); break;
    default: break;
    }
}

// Calling it with nothing drawn does no harm, so every path can call it freely. Setting the type
// to GOMA_NADA keeps a second call from drawing the shape again.
static void quita_goma(void)
{
    if (s_goma.tipo == GOMA_NADA) return;
    traza(s_goma);
    s_goma.tipo = GOMA_NADA;
}

// The old shape has to go before s_goma is overwritten, since s_goma is the only record of what is
// on the screen.
static void pon_goma(const goma_t &g)
{
    quita_goma();
    s_goma = g;
    traza(s_goma);
}

static goma_t goma(int tipo, const punto_t &a, const punto_t &b, int16_t color = 8)
{
    goma_t g = {tipo, a, b, {0, 0}, {0, 0}, NULL, color};
    return g;
}

static int16_t color_posicion(int32_t posicion) { return posicion <= 1 ? 12 : 9; }

// The line in its normal drawing, on or off.
static void dibuja(const opc_lineas_igualacion_t *o, const linea_igualacion_t *l, planta_uni_t *planta)
{
    dp_dibuja_linea_igualacion(o, l, planta);
}

// The selected line back in its normal drawing.
static void suelta_seleccion(const opc_lineas_igualacion_t *o, planta_uni_t *planta)
{
    // The rubber band goes first because it may draw from s_linea. Then each selection is undone
    // its own way: under SEL_GOMA the normal drawing had been taken off and comes back, while
    // under SEL_ILUMINADA it stayed and a second highlight removes the first. A line not yet in
    // the floor keeps its pointer, as its owner still has to free it.
    quita_goma();
    if (s_linea != NULL && !s_linea_nueva) {
        if (s_seleccion == SEL_GOMA) dibuja(o, s_linea, planta);
        else if (s_seleccion == SEL_ILUMINADA) ligulos_ilumina_linea(s_linea);
    }
    s_seleccion = SEL_NADA;
    s_lado = s_lado_ofrecido = 0;
    s_hay_movil = s_hay_desplazamiento = FALSO;
    if (!s_linea_nueva) s_linea = NULL;
}

/* ---------------------------------------------------------------- shared steps */

static void abre_undo(planta_uni_t *planta)
{
    // A change already open stays as it is, so the state recorded is the one before the first of
    // several modifications.
    if (s_undo_abierto) return;
    unre_antes_de_accion(planta, UNRECE_PLANTA, TEXTO_UNDO);
    s_undo_abierto = CIERTO;
}

static void cierra_undo(planta_uni_t *planta)
{
    // Does nothing unless a change is open, so the ends of a state can call it without asking.
    if (!s_undo_abierto) return;
    pl_asigna_hayCambios(planta, 1);
    unre_despues_de_accion(planta, UNRECE_PLANTA, TEXTO_UNDO);
    s_undo_abierto = FALSO;
}

// The point of the event: a typed point (as the first button) or the
// pointer in the drawing zone.
static BOOL punto_evento(char *tecla, punto_t *p)
{
    punto_t *t = NULL;
    // A typed point comes before the pointer and counts wherever the pointer is. It is handed over
    // to us, so it is copied and freed, and the key becomes '1' so that the state treats it as a
    // click.
    if (c2_punto_tecleado(&t) && t != NULL) {
        *p = *t;
        p_libera(t);
        *tecla = '1';
        return CIERTO;
    }
    if (ente_zona_pulsacion() != ENTE_ZONA_DIBUJO) return FALSO;
    *p = ente_punto_pulsacion();
    return CIERTO;
}

static void indicacion(void)
{
    if (ligulos_toma_indicacion()) mens_pon_textos(TEXTO_INDICACION, NULL, 7, 11);
}

// Back to the options dialog at the next event: the delete highlight and
// the lines of the state off.
static void al_dialogo(opc_lineas_igualacion_t *o, planta_uni_t *planta)
{
    ligulos_ilumina_para_borrar(NULL);
    // Must come before the state becomes 12: ligulos_muestra_lineas_estado takes the set to toggle
    // from o->estado and draws nothing in 12, so in the other order the lines would stay on the
    // screen.
    ligulos_muestra_lineas_estado(o, planta);
    o->estado = 12;
    ls_suspende_ortogonal();
}

// Abandonment: what is drawn goes, an unfinished line is discarded, an open
// change is recorded, and the operation ends.
static int abandona(opc_lineas_igualacion_t *o, planta_uni_t *planta)
{
    // The order matters: the rubber band and the normal drawing are erased while the line still
    // exists, and only then is an unfinished line freed. It is in no array, so nobody else would
    // free it.
    quita_goma();
    if (s_linea != NULL && s_linea_nueva) {
        dibuja(o, s_linea, planta);
        ligu_libera(s_linea);
        s_linea = NULL;
        s_linea_nueva = FALSO;
    }
    suelta_seleccion(o, planta);
    // A width already set in state 4 is not taken back: the change is closed as an undo step and
    // the user can undo it.
    cierra_undo(planta);
    ligulos_ilumina_para_borrar(NULL);
    ls_suspende_ortogonal();
    // o->estado still holds the editing state here, which this call needs to toggle off the right
    // lines before it sets 0.
    ligulos_fin_operacion(&s_panyo_inicio, o, planta);
    ligulose_reinicia();
    return -1;
}

// There is no greatest distance: as long as one line is visible, a click anywhere picks a line.
// The distance is to the line itself, not to its band, and on a tie the first in the array stays.
// Positions outside 0..3 are skipped before ligulos_linea_visible, which asserts that range.
static linea_igualacion_t *mas_cercana(const punto_t &p, const opc_lineas_igualacion_t *o, planta_uni_t *planta)
{
    array_t *a = pl_lineas_igualacion(planta);
    linea_igualacion_t *mejor = NULL;
    double dmin = DBL_MAX;
    for (uint32_t i = 0; a != NULL && i < arr_GetNumElementos(a); i++) {
        linea_igualacion_t *l = (linea_igualacion_t *)arr_GetPuntero(a, i);
        if (l == NULL || l->posicion < 0 || l->posicion > 3) continue;
        if (!ligulos_linea_visible(l->posicion, o->tipo_linea_seleccionada, o->estado, planta)) continue;
        const double d = distancia_segmento(p, l->origen, l->extremo);
        if (d < dmin) {
            dmin = d;
            mejor = l;
        }
    }
    return mejor;
}

static void direccion_entrada(const panyo_t *pa, const opc_lineas_igualacion_t *o)
{
    s_theta = pa != NULL ? pa_angulo(pa) : 0.0;
    // o->angulo is in degrees and the slab angle in radians. Positions 0 and 2 run across the
    // turned slab direction, 1 and 3 along it: with both angles 0 the direction is (0,1) for the
    // first pair and (1,0) for the second. s_theta stays without the turn, so the 15 degree rule
    // refers to the slab.
    const double t = s_theta + o->angulo * M_PI / 180.0;
    const int32_t pos = o->tipo_linea_seleccionada;
    if (pos == 0 || pos == 2) {
        s_cos = (float)-std::sin(t);
        s_sin = (float)std::cos(t);
    } else {
        s_cos = (float)std::cos(t);
        s_sin = (float)std::sin(t);
    }
}

// Limits a width in metres before it is stored: -0.2 becomes 0 and 70 becomes 65.535.
static double ancho_acotado(double m) { return m < 0 ? 0.0 : (m > MAX_ANCHO_M ? MAX_ANCHO_M : m); }

/* ---------------------------------------------------------------- state 1: entry */

// The end of the rubber band for cursor c; FALSO when there is none.  In
// rectangle mode *ancho is the band's half width and the line's ends are
// given in *o2 and *e2.
static BOOL extremo_entrada(const punto_t &c, const opc_lineas_igualacion_t *o, punto_t *fin, goma_t *g,
                            punto_t *o2, double *ancho)
{
    const punto_t &a = s_primero;
    const int32_t pos = o->tipo_linea_seleccionada;
    switch (o->entrar_linea_con_direccion) {
    case LIGLODLG_SIN_DIRECCION:
        // On this FALSO none of the results has been filled in, so the caller must not use them.
        if (ligulose_regla_15_grados(&a, &c, pos, s_theta)) return FALSO;
        *fin = c;
        *o2 = a;
        *g = goma(GOMA_SEGMENTO, a, c, color_posicion(pos));
        return CIERTO;
    case LIGLODLG_CON_DIRECCION_LOSA:
        *fin = proyeccion(c, a, s_cos, s_sin);
        *o2 = a;
        *g = goma(GOMA_SEGMENTO, a, *fin, color_posicion(pos));
        return CIERTO;
    default: {
        // d along the slab direction turned by the angle.
        const double dx = pos == 0 || pos == 2 ? s_sin : s_cos, dy = pos == 0 || pos == 2 ? -s_cos : s_sin;
        // Whatever the position, (dx, dy) comes out as the turned slab direction, so the rectangle
        // a, k1, c, k2 has a and c as opposite corners and two sides along the slab.
        const punto_t k1 = proyeccion(c, a, dx, dy), k2 = proyeccion(a, c, dx, dy);
        *g = goma(GOMA_RECTANGULO, a, k1);
        g->c = c;
        g->d = k2;
        auto medio = [](const punto_t &p, const punto_t &q) { return punto_t{(p.x + q.x) / 2, (p.y + q.y) / 2}; };
        // The line joins the middles of two opposite sides, with half the rectangle to each side
        // of it. With a (0,0), c (6,2) and angle 0, k1 is (6,0) and k2 (0,2): positions 0 and 2
        // give (3,0)-(3,2) with a half width of 3, positions 1 and 3 give (0,1)-(6,1) with 1.
        if (pos == 0 || pos == 2) {
            *o2 = medio(a, k1);
            *fin = medio(c, k2);
        } else {
            *o2 = medio(a, k2);
            *fin = medio(c, k1);
        }
        *ancho = distancia(a, *o2);
        return CIERTO;
    }
    }
}

static void completa_entrada(planta_uni_t *planta)
{
    abre_undo(planta);
    // From here on the line belongs to the floor's array, so s_linea is cleared below without
    // freeing it. The undo step was opened before, so that it holds the floor without the line.
    arr_AnyadirPuntero(pl_lineas_igualacion(planta), s_linea);
    ligu_marca_panyos(s_linea, planta);
    // The start panel may be just the nearest one, not crossed by the line, so it is marked
    // separately.
    if (s_panyo_inicio != NULL) pa_lo_marca_calcular(s_panyo_inicio);
    marca_en_punto(s_linea->extremo, planta);
    cierra_undo(planta);
    s_linea = NULL;
    s_linea_nueva = FALSO;
    s_primer_punto = FALSO;
    s_lado_ofrecido = 0;
    ls_suspende_ortogonal();
}

// The side offered for a free band width with the cursor at c.
static void ofrece_lado(const punto_t &c, const opc_lineas_igualacion_t *o, BOOL cualquiera)
{
    const linea_igualacion_t *l = s_linea;
    const double lado = cruz(l->origen, l->extremo, c), largo = distancia(l->origen, l->extremo);
    int ofrecido = 0;
    // In state 4 the side was fixed by the earlier click, and the cursor then gives just the
    // distance, even from the other side of the line. Otherwise the cursor's side is offered if
    // its width is still 0 and, unless cualquiera, the options do not fix it.
    if (s_lado != 0) ofrecido = s_lado;
    else if (lado > 0 && l->long_org == 0 && (cualquiera || !o->con_longitud_izquierda)) ofrecido = 1;
    else if (lado < 0 && l->long_ext == 0 && (cualquiera || !o->con_longitud_derecha)) ofrecido = 2;
    if (ofrecido == 0 || largo <= 0) {
        quita_goma();
        s_lado_ofrecido = 0;
        return;
    }
    // (nx, ny) is the unit normal to the left, so the right edge takes -d. For the line
    // (0,0)-(4,0) and the cursor at (1,2), lado is 8, d is 2 and the edge offered runs from (0,2)
    // to (4,2).
    const double d = std::fabs(lado) / largo, nx = -(l->extremo.y - l->origen.y) / largo,
                 ny = (l->extremo.x - l->origen.x) / largo, s = ofrecido == 1 ? d : -d;
    goma_t g = goma(GOMA_BORDE, l->origen, l->extremo);
    g.c = {l->origen.x + s * nx, l->origen.y + s * ny};
    g.d = {l->extremo.x + s * nx, l->extremo.y + s * ny};
    pon_goma(g);
    s_lado_ofrecido = ofrecido;
    s_ancho_ofrecido = d;
}

// A click sets the offered width; CIERTO when one was set.
static BOOL pon_ancho_ofrecido(const opc_lineas_igualacion_t *o, planta_uni_t *planta)
{
    if (s_lado_ofrecido == 0 || s_ancho_ofrecido <= EPS) return FALSO;
    quita_goma();
    // Erased with the old width and drawn again with the new one. If the width changed first, the
    // erasure would not match what is on the screen and the old band would remain.
    dibuja(o, s_linea, planta);
    if (s_lado_ofrecido == 1) ligu_asigna_long_org_m(ancho_acotado(s_ancho_ofrecido), s_linea);
    else ligu_asigna_long_ext_m(ancho_acotado(s_ancho_ofrecido), s_linea);
    dibuja(o, s_linea, planta);
    return CIERTO;
}

static int entrada(char tecla, BOOL hay, const punto_t &p, opc_lineas_igualacion_t *o, planta_uni_t *planta)
{
    if (!hay) {
        quita_goma();
        s_lado_ofrecido = 0;
        return 0;
    }
    // The second button goes back one stage at a time: a line waiting for its widths is erased and
    // freed, otherwise the first point is dropped, otherwise the dialog returns.
    if (tecla == '2') {
        sonido_pitido(PITIDO_AVISO);
        quita_goma();
        if (s_linea != NULL) {
            dibuja(o, s_linea, planta);
            ligu_libera(s_linea);
            s_linea = NULL;
            s_linea_nueva = FALSO;
            s_primer_punto = FALSO;
        } else if (s_primer_punto) {
            s_primer_punto = FALSO;
        } else {
            al_dialogo(o, planta);
        }
        s_lado_ofrecido = 0;
        ls_suspende_ortogonal();
        return 1;
    }
    // A line waiting for its band widths.
    if (s_linea != NULL) {
        if (tecla != '1') {
            ofrece_lado(p, o, FALSO);
            return 0;
        }
        ofrece_lado(p, o, FALSO);
        const int lado = s_lado_ofrecido;
        if (!pon_ancho_ofrecido(o, planta)) {
            sonido_pitido(PITIDO_NADA);
            return 0;
        }
        sonido_pitido(PITIDO_BIEN);
        // The right width closes the entry. After a left width with the right one still free, the
        // line goes on waiting and the next click sets the right.
        if (lado == 2 || o->con_longitud_derecha) completa_entrada(planta);
        return 0;
    }
    if (!s_primer_punto) {
        if (tecla != '1') return 0;
        sonido_pitido(PITIDO_BIEN);
        ls_pon_punto_origen(&p);
        panyo_t *pa = ligulose_panyo_inicio(&p, FALSO, planta);
        // A click on a drop panel starts from the waffle panel it belongs to, whose angle then
        // gives the entry direction.
        if (pa != NULL && pa_abaco(pa) && pa_reticular_del_abaco(pa) != NULL) pa = pa_reticular_del_abaco(pa);
        if (pa == NULL || !pa_bidireccional(pa)) {
            sonido_pitido(PITIDO_NADA);
            return 0;
        }
        s_panyo_inicio = pa;
        s_primero = p;
        s_primer_punto = CIERTO;
        ls_reanuda_ortogonal();
        direccion_entrada(pa, o);
        pl_asigna_hayCambios(planta, 1);
        return 0;
    }
    punto_t fin, org;
    goma_t g;
    double ancho = 0;
    const BOOL hayFin = extremo_entrada(p, o, &fin, &g, &org, &ancho);
    if (!hayFin) {
        quita_goma();
        return 0;
    }
    pon_goma(g);
    if (tecla != '1') return 0;
    // A refusal keeps the first point, so another second point can be tried at once. The same
    // holds when the user answers no to the question about two slabs.
    if (distancia(org, fin) < EPS || !sobre_bidireccional(org, fin, s_panyo_inicio, planta)) {
        quita_goma();
        sonido_pitido(PITIDO_NADA);
        return 0;
    }
    if (!ligulose_en_una_losa(&org, &fin, planta) && !di_DlogSiNo(TEXTO_DOS_LOSAS)) return 0;
    quita_goma();
    sonido_pitido(PITIDO_BIEN);
    s_linea = ligu_crea(o->tipo_linea_seleccionada, &org, &fin);
    s_linea_nueva = CIERTO;
    const BOOL rectangulo = o->entrar_linea_con_direccion == LIGLODLG_ENTRAR_REGTANGULO;
    if (rectangulo) {
        ligu_asigna_long_org_m(ancho_acotado(ancho), s_linea);
        ligu_asigna_long_ext_m(ancho_acotado(ancho), s_linea);
    } else {
        // The option widths are in centimetres: 150 gives 1.50 m.
        if (o->con_longitud_izquierda) ligu_asigna_long_org_m(o->longitud_izquierda / 100.0, s_linea);
        if (o->con_longitud_derecha) ligu_asigna_long_ext_m(o->longitud_derecha / 100.0, s_linea);
    }
    dibuja(o, s_linea, planta);
    // With no width left to ask for, the line enters the floor now. Otherwise it stays in s_linea
    // and the next events go to the width branch above.
    if (rectangulo || (o->con_longitud_izquierda && o->con_longitud_derecha)) completa_entrada(planta);
    return 0;
}

/* ---------------------------------------------------------------- state 2: deletion */

static int borrado(char tecla, BOOL hay, const punto_t &p, opc_lineas_igualacion_t *o, planta_uni_t *planta)
{
    if (!hay) {
        ligulos_ilumina_para_borrar(NULL);
        return 0;
    }
    if (tecla == '2') {
        sonido_pitido(PITIDO_AVISO);
        al_dialogo(o, planta);
        return 1;
    }
    linea_igualacion_t *l = mas_cercana(p, o, planta);
    // Asked only when the nearest line changes, since each call toggles the highlight off and on
    // again.
    if (l != ligulos_linea_iluminada()) ligulos_ilumina_para_borrar(l);
    if (tecla != '1') return 0;
    if (l == NULL) {
        // Nothing to delete: the click is refused and the dialog comes back.
        sonido_pitido(PITIDO_NADA);
        al_dialogo(o, planta);
        return 0;
    }
    sonido_pitido(PITIDO_BIEN);
    abre_undo(planta);
    // The highlight goes before the line is freed: otherwise ligulos.cpp would keep a pointer to
    // freed memory and draw from it at the next move. The panels are marked below while the line's
    // ends can still be read.
    ligulos_ilumina_para_borrar(NULL);
    dibuja(o, l, planta);
    ligu_marca_panyos(l, planta);
    array_t *a = pl_lineas_igualacion(planta);
    for (uint32_t i = 0; i < arr_GetNumElementos(a); i++)
        if (arr_GetPuntero(a, i) == l) {
            arr_BorrarPuntero(a, i);
            break;
        }
    ligu_libera(l);
    cierra_undo(planta);
    return 0;
}

/* ---------------------------------------------------------------- state 4: band widths */

static int anchos(char tecla, BOOL hay, const punto_t &p, opc_lineas_igualacion_t *o, planta_uni_t *planta)
{
    if (!hay) {
        quita_goma();
        return 0;
    }
    if (tecla == '2') {
        sonido_pitido(PITIDO_AVISO);
        if (s_linea != NULL) {
            // The fixed widths already stored by the first click stay, closed as one undo step.
            suelta_seleccion(o, planta);
            cierra_undo(planta);
        } else {
            al_dialogo(o, planta);
        }
        return 1;
    }
    if (s_linea != NULL) {   // the interactive width
        ofrece_lado(p, o, CIERTO);
        if (tecla != '1') return 0;
        if (s_ancho_ofrecido <= EPS || s_lado_ofrecido == 0) {
            sonido_pitido(PITIDO_NADA);
            return 0;
        }
        sonido_pitido(PITIDO_BIEN);
        quita_goma();
        // Highlight and normal drawing are both toggled off before the width changes, and just the
        // normal drawing comes back.
        ligulos_ilumina_linea(s_linea);   // highlight off
        s_seleccion = SEL_NADA;
        dibuja(o, s_linea, planta);
        if (s_lado == 1) ligu_asigna_long_org_m(ancho_acotado(s_ancho_ofrecido), s_linea);
        else ligu_asigna_long_ext_m(ancho_acotado(s_ancho_ofrecido), s_linea);
        dibuja(o, s_linea, planta);
        ligu_marca_panyos(s_linea, planta);
        cierra_undo(planta);
        s_linea = NULL;
        s_lado = s_lado_ofrecido = 0;
        return 0;
    }
    if (tecla != '1') return 0;
    linea_igualacion_t *l = mas_cercana(p, o, planta);
    if (l == NULL) {
        sonido_pitido(PITIDO_NADA);
        return 0;
    }
    sonido_pitido(PITIDO_BIEN);
    // Opened before the first width is stored. If a free side remains, it stays open, so the fixed
    // width and the one set by the next click are undone together.
    abre_undo(planta);
    dibuja(o, l, planta);
    if (o->con_longitud_izquierda) ligu_asigna_long_org_m(o->longitud_izquierda / 100.0, l);
    if (o->con_longitud_derecha) ligu_asigna_long_ext_m(o->longitud_derecha / 100.0, l);
    dibuja(o, l, planta);
    ligu_marca_panyos(l, planta);
    // The side clicked decides which free width is asked for, and a click exactly on the line
    // counts as right. If the left width is fixed, the right one free and the click is to the
    // left, nothing more is asked and the change closes.
    const double lado = cruz(l->origen, l->extremo, p);
    int libre = 0;
    if (!o->con_longitud_izquierda && lado > 0) libre = 1;
    else if (!o->con_longitud_derecha && lado <= 0) libre = 2;
    if (libre == 0) {
        cierra_undo(planta);
        return 0;
    }
    s_linea = l;
    s_linea_nueva = FALSO;
    s_lado = libre;
    ligulos_ilumina_linea(l);
    s_seleccion = SEL_ILUMINADA;
    return 0;
}

int ligulose_introduce(char tecla, int fila, opc_lineas_igualacion_t *o, planta_uni_t *planta)
{
    ASERTO_PUNTERO(o);
    if (o == NULL || planta == NULL) return -1;
    if (fila == -1) return abandona(o, planta);
    indicacion();
    punto_t p = {0, 0};
    // Takes the address of the key because a typed point turns any event into a first-button
    // click.
    const BOOL hay = punto_evento(&tecla, &p);
    switch (o->estado) {
    case 1: return entrada(tecla, hay, p, o, planta);
    case 2: return borrado(tecla, hay, p, o, planta);
    case 4: return anchos(tecla, hay, p, o, planta);
    default: ERROR_INTERNO(); return 0;
    }
}

/* ---------------------------------------------------------------- states 3, 5, 6, 7: a selected line */

// What an event of states 3, 5, 6 and 7 asks before its state's own work:
// -1 the operation abandoned, 1 the second button handled, 0 nothing more
// to do, 2 a point in *p.
static int comienzo_evento(char *tecla, int fila, opc_lineas_igualacion_t *o, planta_uni_t *planta, punto_t *p)
{
    ASERTO_PUNTERO(o);
    if (o == NULL || planta == NULL) return -1;
    if (fila == -1) return abandona(o, planta);
    indicacion();
    if (!punto_evento(tecla, p)) {   // out of the drawing zone: the drag goes
        // The selection itself stays: when the pointer returns, the state draws the rubber band
        // again from s_linea.
        quita_goma();
        return 0;
    }
    if (*tecla != '2') return 2;
    // The second button: the selected line let go, or back to the dialog.
    sonido_pitido(PITIDO_AVISO);
    if (s_linea != NULL) suelta_seleccion(o, planta);
    else al_dialogo(o, planta);
    ls_suspende_ortogonal();
    return 1;
}

// The nearest visible line selected (NULL, with the information beep, when
// there is none).  With goma its normal drawing goes and a rubber band
// between a and b becomes its highlight; else it is highlighted in place.
static linea_igualacion_t *selecciona(const punto_t &p, BOOL conGoma, opc_lineas_igualacion_t *o, planta_uni_t *planta)
{
    linea_igualacion_t *l = mas_cercana(p, o, planta);
    if (l == NULL) {
        sonido_pitido(PITIDO_NADA);
        return NULL;
    }
    sonido_pitido(PITIDO_BIEN);
    s_linea = l;
    s_linea_nueva = FALSO;
    if (conGoma) {
        // Takes the normal drawing off, so the caller must put up a rubber band at once or the
        // line disappears from the screen.
        dibuja(o, l, planta);
        s_seleccion = SEL_GOMA;
    } else {
        ligulos_ilumina_linea(l);
        s_seleccion = SEL_ILUMINADA;
    }
    return l;
}

static void goma_linea(const punto_t &a, const punto_t &b)
{
    goma_t g = goma(GOMA_LINEA, a, b);
    g.linea = s_linea;
    pon_goma(g);
}

// The selected line gets its new ends (and, with anchos, its band widths)
// in one undo step, its panels marked before and after; it is let go.
static void cambia_linea(const punto_t &no, const punto_t &ne, const double *anchos, const opc_lineas_igualacion_t *o,
                         planta_uni_t *planta)
{
    sonido_pitido(PITIDO_BIEN);
    abre_undo(planta);
    // Before any assignment: the rubber band is drawn with the line's own widths, so it can be
    // erased only while they are unchanged.
    quita_goma();
    // Under SEL_GOMA the normal drawing is already off, so this step is for a line highlighted in
    // place; either way the line is off when it changes, and one drawing at the end shows it.
    if (s_seleccion == SEL_ILUMINADA) {   // the highlight off, then the line
        ligulos_ilumina_linea(s_linea);
        dibuja(o, s_linea, planta);
    }
    s_seleccion = SEL_NADA;
    // Done with the old ends and again with the new ones, as the panels the line leaves need
    // calculating as much as those it reaches.
    ligu_marca_panyos(s_linea, planta);
    ligu_asigna_origen(&no, s_linea);
    ligu_asigna_extremo(&ne, s_linea);
    if (anchos != NULL) {
        ligu_asigna_long_org_m(ancho_acotado(anchos[0]), s_linea);
        ligu_asigna_long_ext_m(ancho_acotado(anchos[1]), s_linea);
    }
    ligu_marca_panyos(s_linea, planta);
    dibuja(o, s_linea, planta);
    cierra_undo(planta);
    s_linea = NULL;
    s_hay_movil = s_hay_desplazamiento = FALSO;
}

static const punto_t &fijo(void) { return s_extremo_mueve ? s_linea->origen : s_linea->extremo; }
static const punto_t &movil_original(void) { return s_extremo_mueve ? s_linea->extremo : s_linea->origen; }

static void calcula_movil(const punto_t &c, const opc_lineas_igualacion_t *o)
{
    // State 7 moves the end along the line's own direction, so just the length changes: with the
    // fixed end (0,0), the other (4,0) and the cursor at (6,3) it goes to (6,0). With a direction
    // it follows the entry direction; without one it follows the cursor, unless the 15 degree rule
    // refuses, and then the last rubber band stays.
    const punto_t &f = fijo();
    s_hay_movil = FALSO;
    if (o->estado == 7) {
        s_movil = proyeccion(c, f, s_linea->extremo.x - s_linea->origen.x, s_linea->extremo.y - s_linea->origen.y);
        s_hay_movil = CIERTO;
    } else if (s_con_direccion) {
        s_movil = proyeccion(c, f, s_cos, s_sin);
        s_hay_movil = CIERTO;
    } else if (!ligulose_regla_15_grados(&f, &c, s_linea->posicion, s_theta)) {
        s_movil = c;
        s_hay_movil = CIERTO;
    }
    // When the origen moves, f is the extremo. ligulos_dibuja_linea recognises that and swaps the
    // ends, so the left and right bands keep their sides.
    if (s_hay_movil) goma_linea(f, s_movil);
}

int ligulose_mueve_extremo(char tecla, int fila, opc_lineas_igualacion_t *o, planta_uni_t *planta)
{
    punto_t p = {0, 0};
    const int r = comienzo_evento(&tecla, fila, o, planta, &p);
    if (r != 2) return r;
    if (s_linea == NULL) {
        if (tecla != '1') return 0;
        linea_igualacion_t *l = selecciona(p, CIERTO, o, planta);
        if (l == NULL) return 0;
        s_panyo_inicio = ligulose_panyo_inicio(&p, CIERTO, planta);
        // The end nearer the click moves; at equal distances it is the extremo.
        s_extremo_mueve = distancia(p, l->extremo) <= distancia(p, l->origen);
        ls_reanuda_ortogonal();
        s_con_direccion = o->entrar_linea_con_direccion != LIGLODLG_SIN_DIRECCION;
        direccion_entrada(s_panyo_inicio, o);
        s_hay_movil = FALSO;
        goma_linea(fijo(), movil_original());
        return 0;
    }
    calcula_movil(p, o);
    if (tecla != '1') return 0;
    if (!s_hay_movil) {
        sonido_pitido(PITIDO_NADA);
        return 0;
    }
    // Copies, because both functions return references into s_linea, whose ends cambia_linea
    // rewrites.
    const punto_t f = fijo(), m0 = movil_original();
    // An end moved onto the other, or a line shortened to nothing or past
    // its fixed end, is refused.
    const BOOL nula = distancia(f, s_movil) < EPS ||
                      (o->estado == 7 && (s_movil.x - f.x) * (m0.x - f.x) + (s_movil.y - f.y) * (m0.y - f.y) <= 0);
    // In state 7 the dot product in nula detects passing the fixed end: with it at (0,0), the end
    // at (4,0) and the new one at (-1,0), it is -4 and the click is refused. The line stays
    // selected for another try.
    if (nula || !sobre_bidireccional(f, s_movil, s_panyo_inicio, planta)) {
        sonido_pitido(PITIDO_NADA);
        return 0;
    }
    if (!cambio_aceptable(s_linea->origen, s_linea->extremo, f, s_movil, planta)) {
        di_DlogInfo(TEXTO_NO_ACEPTABLE);
        return 0;
    }
    const punto_t movil = s_movil;
    if (s_extremo_mueve) cambia_linea(f, movil, NULL, o, planta);
    else cambia_linea(movil, f, NULL, o, planta);
    ls_suspende_ortogonal();
    return 0;
}

/* ---------------------------------------------------------------- state 5: shift inside the band */

int ligulose_desplaza_en_banda(char tecla, int fila, opc_lineas_igualacion_t *o, planta_uni_t *planta)
{
    punto_t p = {0, 0};
    const int r = comienzo_evento(&tecla, fila, o, planta, &p);
    if (r != 2) return r;
    if (s_linea == NULL) {
        if (tecla != '1') return 0;
        // Looked up before selecting, so that a line without widths is refused without being
        // highlighted. With no line at all, selecciona gives the beep.
        const linea_igualacion_t *l = mas_cercana(p, o, planta);
        if (l != NULL && l->long_org == 0 && l->long_ext == 0) {   // no band to shift in
            sonido_pitido(PITIDO_NADA);
            return 0;
        }
        selecciona(p, FALSO, o, planta);
        s_hay_desplazamiento = FALSO;
        return 0;
    }
    const linea_igualacion_t *l = s_linea;
    const double largo = distancia(l->origen, l->extremo);
    if (largo <= 0) return 0;
    const double s = cruz(l->origen, l->extremo, p) / largo;
    const double nx = -(l->extremo.y - l->origen.y) / largo, ny = (l->extremo.x - l->origen.x) / largo;
    const double banda = s > 0 ? ligu_long_org_m(l) : ligu_long_ext_m(l);
    // The shift must stay strictly inside the band on the cursor's side, which keeps both new
    // widths from going negative. Outside it the axis is shown at the line's present place and a
    // click is refused.
    s_hay_desplazamiento = std::fabs(s) < banda;
    const double d = s_hay_desplazamiento ? s : 0.0;
    const punto_t no = {l->origen.x + d * nx, l->origen.y + d * ny}, ne = {l->extremo.x + d * nx, l->extremo.y + d * ny};
    pon_goma(goma(GOMA_EJE, no, ne, color_posicion(l->posicion)));
    if (tecla != '1') return 0;
    if (!s_hay_desplazamiento) {
        sonido_pitido(PITIDO_NADA);
        return 0;
    }
    // The band stays where it was: the left width loses what the right gains.
    const double anchos[2] = {ligu_long_org_m(l) - d, ligu_long_ext_m(l) + d};
    // With a left width of 1.0, a right one of 0.5 and a shift of 0.3 to the left, the new widths
    // are 0.7 and 0.8: the sum stays 1.5 and both edges stay where they were.
    cambia_linea(no, ne, anchos, o, planta);
    return 0;
}

/* ---------------------------------------------------------------- state 6: translation */

int ligulose_traslada(char tecla, int fila, opc_lineas_igualacion_t *o, planta_uni_t *planta)
{
    punto_t p = {0, 0};
    const int r = comienzo_evento(&tecla, fila, o, planta, &p);
    if (r != 2) return r;
    if (s_linea == NULL) {
        if (tecla != '1') return 0;
        const linea_igualacion_t *l = selecciona(p, CIERTO, o, planta);
        if (l == NULL) return 0;
        s_panyo_inicio = ligulose_panyo_inicio(&p, CIERTO, planta);
        s_medio_x = (float)((l->origen.x + l->extremo.x) / 2);
        s_medio_y = (float)((l->origen.y + l->extremo.y) / 2);
        goma_linea(l->origen, l->extremo);
        return 0;
    }
    // The cursor carries the middle of the line. s_linea is unchanged until the click is accepted,
    // so the shift counts from the original place and does not add up between events: ends (0,0)
    // and (4,0) with the cursor at (3,5) give (1,5) and (5,5).
    const double dx = p.x - s_medio_x, dy = p.y - s_medio_y;
    const punto_t no = {s_linea->origen.x + dx, s_linea->origen.y + dy};
    const punto_t ne = {s_linea->extremo.x + dx, s_linea->extremo.y + dy};
    goma_linea(no, ne);
    if (tecla != '1') return 0;
    if (!sobre_bidireccional(no, ne, s_panyo_inicio, planta)) {
        sonido_pitido(PITIDO_NADA);
        return 0;
    }
    if (!cambio_aceptable(s_linea->origen, s_linea->extremo, no, ne, planta)) {
        di_DlogInfo(TEXTO_NO_ACEPTABLE);
        return 0;
    }
    cambia_linea(no, ne, NULL, o, planta);
    return 0;
}
