// dibsec_dibujo.cpp - the drawing of a cut (on screen in exclusive-or mode,
// or into the pending lists of a floor plan drawing), the screen display of
// every line of a floor and the extents of the placed sections.
//
// A cut is drawn in a frame: direction u, origin O, left normal n; the level
// z at distance x along the drawing is O + x u + z n, at the scale of the
// plan.  On screen every line goes through the drawing zone with the
// attributes the caller set (a second drawing erases the first); in a
// drawing lines and texts go to puLineas2 and puTextos in metres, which the
// sheet writes with its divisor.
#include "dibsec.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "atrib.h"
#include "listas.h"
#include "micono.h"
#include "opgendib.h"
#include "planfpx.h"
#include "planta.h"
#include "planunip.h"
#include "plotvars.h"
#include "primitiv.h"
#include "refpilbr.h"
#include "rellmur.h"
#include "servplan.h"
#include "dibvigas.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkspy.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "vcota.h"

#define MODULO_FUENTE "dibsec"

namespace {

// Tolerance in metres: levels or points less than 0.05 mm apart count as one, so no zero-length
// dimension or doubled line comes from rounding.
constexpr double IGUALES = 0.00005;

// The frame and the output of one drawing.
struct marco_t {
    // P relies on u and n being unit vectors at right angles, so that x and z stay true distances
    // on the plan. With O = (10, 5), u = (0, 1) and n = (-1, 0), P(2, 0.3) gives (9.7, 7).
    punto_t O, u, n;
    BOOL enPlano;
    punto_t P(double x, double z) const { return punto_t{O.x + x * u.x + z * n.x, O.y + x * u.y + z * n.y}; }
    void linea(const punto_t &p, const punto_t &q) const { pu_segmento_o_pantalla(&p, &q, enPlano); }
    void linea(double x1, double z1, double x2, double z2) const { linea(P(x1, z1), P(x2, z2)); }
};

// Columns and walls draw their own top and bottom lines in ds_dibuja_corte and may end in a break
// line, hence a group of their own.
bool pilar_o_muro(int16_t t) { return t == TS_PILAR || t == TS_MURO; }
// The kinds whose sup and inf are real levels worth a depth dimension; voids, ribs and the gaps
// between ribs belong to neither group.
bool viga_forjado_o_borde(int16_t t) { return t == TS_VIGA || t == TS_FORJADO || t == TS_BORDE; }

// The row of the floor-plan sheet that holds the sections.
constexpr int FILA_SECCIONES = 89;

// Read afresh at each use, so a change of m_altSecciones shows at the next drawing; zero or a
// negative value falls back to 0.16 m.
double altura_textos(void) { return m_altSecciones > 0 ? m_altSecciones : 0.16; }

// A text centred at c along (co, se), height t.
void texto(const char *txt, const punto_t &c, double co, double se, double t, BOOL enPlano)
{
    if (txt == NULL || txt[0] == '\0') return;
    if (enPlano) {
        // Half the width, reckoning each character as wide as the text is high. The corner goes
        // back by w along the text and down by t / 2 across it: "A-A" at 0.2 m starts 0.3 m before
        // c and 0.1 m below it.
        const double w = (double)strlen(txt) * t / 2;
        punto_t esquina = {c.x - w * co + t / 2 * se, c.y - w * se - t / 2 * co};
        pu_texto_pendiente(&esquina, txt, t, std::atan2(se, co));
        return;
    }
    // Outside a drawing, the text is dropped silently when the current output is missing or is not
    // the screen.
    vplan_salida_t *s = vplan_salida_actual();
    if (s != NULL && vplan_salida(s) == SALIDA_PANTALLA) vplan_texto(s, txt, c.x, c.y, 14, t, 0.8 * t, co, se, 0);
}

// The working levels of the stretch i: columns take those of their nearest
// solid neighbours, columns and walls that go on are stretched 0.4 m.
void niveles(const std::vector<tramo_sec_t> &t, size_t i, double *sup, double *inf)
{
    // Reads the corrected stretches, so ds_dibuja_corte calls it after its passes over beams and
    // walls. The result differs from sup and inf just for columns and walls.
    const tramo_sec_t &c = t[i];
    *sup = c.sup, *inf = c.inf;
    // In a column sup and inf are not levels but marks, 1.0 meaning that it goes on that way, so
    // its levels must come from what stands beside it. Between a slab 3.00/2.70 and a beam
    // 3.00/2.50 it gets 3.00/2.50, and 3.00/2.10 if it goes on below.
    if (c.tipo == TS_PILAR) {
        bool hay = false;
        double s = 0, f = 0;
        auto une = [&](const tramo_sec_t &o) {
            if (!hay) s = o.sup, f = o.inf;
            else s = std::max(s, o.sup), f = std::min(f, o.inf);
            hay = true;
        };
        // Walks left from i - 1 and stops before index 0, the sentinel. Written this way the
        // unsigned k is not used after wrapping, even for i = 0.
        for (size_t k = i; k-- > 1;)
            if (t[k].tipo != TS_PILAR) {
                // A void of zero length ends the search without giving levels.
                if (t[k].tipo != TS_VACIO || t[k].longitud != 0) une(t[k]);
                break;
            }
        // The bound k + 1 < t.size() keeps the closing sentinel out of the search.
        for (size_t k = i + 1; k + 1 < t.size(); k++)
            if (t[k].tipo != TS_PILAR) {
                une(t[k]);
                break;
            }
        *sup = hay ? s : 0, *inf = hay ? f : 0;
        // The comparison with 1.0 is exact because it tests a mark, not a measured level;
        // sigue_arriba and sigue_abajo use the same test and must stay in step with it.
        if (c.sup == 1.0) *sup += 0.4;
        if (c.inf == 1.0) *inf -= 0.4;
    } else if (c.tipo == TS_MURO) {
        // A wall has levels of its own, so it is merely stretched; the break line is then drawn at
        // the stretched level.
        if (c.sigueAbajo) *inf -= 0.4;
        if (c.sigueArriba) *sup += 0.4;
    }
}

// Whether a column or wall stretch goes on above or below.
bool sigue_arriba(const tramo_sec_t &c) { return c.tipo == TS_PILAR ? c.sup == 1.0 : c.sigueArriba != 0; }
// Picks the field by kind: the mark kept in inf for a column, the sigueAbajo flag for a wall.
bool sigue_abajo(const tramo_sec_t &c) { return c.tipo == TS_PILAR ? c.inf == 1.0 : c.sigueAbajo != 0; }

// The frame of a cut by the line's kind.
marco_t marco_de(const datos_seccion_t *ds, const linsec_t *ls, BOOL enPlano)
{
    marco_t m{};
    m.enPlano = enPlano;
    // Without a placement the cut is drawn over its own line on the plan: x = 0 falls on the start
    // of the cut and level 0 on the line itself.
    m.u = punto_t{ds->coseno, ds->seno};
    m.O = ds->ini;
    if (ls->tipo == LS_SECCION_SITUADA) {
        // Orientation 0 lays the drawing along the x axis and 1 along the y axis, both starting at
        // pos; another value keeps the direction of the cut.
        if (ls->orientacion == 0) m.u = punto_t{1, 0}, m.O = ls->pos;
        else if (ls->orientacion == 1) m.u = punto_t{0, 1}, m.O = ls->pos;
        else {
            // foot of the perpendicular from ini on the parallel through pos
            const double t = (ds->ini.x - ls->pos.x) * m.u.x + (ds->ini.y - ls->pos.y) * m.u.y;
            // The start of the drawing stays square to the start of the cut, so both can be read
            // across. With u = (1, 0), ini = (4, 2) and pos = (1, 10), t is 3 and O is (4, 10).
            m.O = punto_t{ls->pos.x + t * m.u.x, ls->pos.y + t * m.u.y};
        }
    }
    // u turned a quarter counterclockwise; positive levels therefore fall to the left of the
    // drawing direction.
    m.n = punto_t{-m.u.y, m.u.x};
    return m;
}

// The marks of a placed section on the plan: dash-dot strokes from the
// mark's ends toward the cut, view arrows and the name at both ends.
void marca_en_planta(const datos_seccion_t *ds, const linsec_t *ls, BOOL enPlano)
{
    const punto_t u = {ds->coseno, ds->seno}, n = {-u.y, u.x};
    punto_t e1 = ls->org, e2 = ls->ext;
    // Pairs e1 with the start of the cut and e2 with its end, whichever way the line was entered.
    if (!ds_avanza(&ls->org, &ls->ext, &e1, &e2)) std::swap(e1, e2);
    // Tells whether the foot of p falls between the two ends. It sees e1 and e2 by reference, so
    // the second test below already works with a moved e1. The squared length is a divisor: the
    // ends must be distinct.
    auto sobre_linea = [&](const punto_t &p) {
        const double L2 = (e2.x - e1.x) * (e2.x - e1.x) + (e2.y - e1.y) * (e2.y - e1.y);
        const double t = ((p.x - e1.x) * (e2.x - e1.x) + (p.y - e1.y) * (e2.y - e1.y)) / L2;
        return t >= 0 && t <= 1;
    };
    // Points 1 m outside each end of the cut. Where the line reaches that far the mark is pulled
    // in to the point; a shorter line keeps its own end.
    const punto_t a = {ds->ini.x - u.x, ds->ini.y - u.y}, b = {ds->fin.x + u.x, ds->fin.y + u.y};
    if (sobre_linea(a)) e1 = a;
    if (sobre_linea(b)) e2 = b;
    auto trazo = [&](const punto_t &desde, const punto_t &hacia) {
        const double L = std::hypot(hacia.x - desde.x, hacia.y - desde.y);
        // Coincident points have no direction, and the division by L below would fail.
        if (L <= 0) return;
        const punto_t v = {(hacia.x - desde.x) / L, (hacia.y - desde.y) / L};
        // Stroke, gap, dot, gap: one round takes 0.333 m, so the two rounds cover at most 0.667 m
        // and a longer distance is left open beyond them.
        const double pasos[4] = {0.61 / 3, 0.06, 0.01, 0.06};
        double x = 0;
        auto en = [&](double d) { return punto_t{desde.x + d * v.x, desde.y + d * v.y}; };
        for (int r = 0; r < 2; r++)
            for (int k = 0; k < 4; k++) {
                const double sig = x + pasos[k];
                // The piece that would pass the end is replaced by a line straight to it, even
                // when it is a gap. With L = 0.25 the stroke ends at 0.203, the gap would end at
                // 0.263, and the rest is drawn solid.
                if (sig > L) {
                    const punto_t p = en(x);
                    pu_segmento_o_pantalla(&p, &hacia, enPlano);
                    return;
                }
                // Even pieces are the stroke and the dot; odd ones just move x on.
                if (k % 2 == 0) {
                    const punto_t p = en(x), q = en(sig);
                    pu_segmento_o_pantalla(&p, &q, enPlano);
                }
                x = sig;
            }
    };
    trazo(e1, ds->ini);
    trazo(e2, ds->fin);
    // The mark's name is at least 0.2 m high, even when the section texts are set smaller.
    const double t = std::max(altura_textos(), 0.2);
    for (const punto_t &e : {e1, e2}) {
        // The arrow points along n, the side that is up in the drawn section: a stem of 0.35 m and
        // a closed head 0.15 m long and 0.10 m wide.
        const punto_t tallo = {e.x + 0.35 * n.x, e.y + 0.35 * n.y};
        pu_segmento_o_pantalla(&e, &tallo, enPlano);
        const punto_t punta = {tallo.x + 0.15 * n.x, tallo.y + 0.15 * n.y};
        const punto_t i = {tallo.x + 0.05 * u.x, tallo.y + 0.05 * u.y}, d = {tallo.x - 0.05 * u.x, tallo.y - 0.05 * u.y};
        pu_segmento_o_pantalla(&i, &punta, enPlano);
        pu_segmento_o_pantalla(&punta, &d, enPlano);
        pu_segmento_o_pantalla(&d, &i, enPlano);
        const double r = t / 2 + 0.17;
        texto(ls->ref, punto_t{e.x + r * n.x, e.y + r * n.y}, u.x, u.y, t, enPlano);
    }
}

}   // namespace

// Draws the break line that closes a column or wall going on past the cut. The zigzag has its
// first peak on the side of lado, so 1 at the top and -1 at the bottom give mirrored shapes.
void ds_rotura(const punto_t *p, const punto_t *u, double L, int lado, int16_t enPlano, BOOL extAntes,
               BOOL extDespues)
{
    const punto_t n = {-u->y, u->x};
    auto en = [&](double x, double z) { return punto_t{p->x + x * u->x + z * n.x, p->y + x * u->y + z * n.y}; };
    // The overhang of 0.1 m is asked for by the caller on each side by itself, which lets
    // neighbouring break lines meet without overlapping.
    const double x0 = extAntes ? -0.1 : 0.0, x1 = L + (extDespues ? 0.1 : 0.0);
    // Too short for a readable zigzag, so a plain line with the same overhangs.
    if (L <= 0.09) {
        const punto_t a = en(x0, 0), b = en(x1, 0);
        pu_segmento_o_pantalla(&a, &b, enPlano);
        return;
    }
    // The zigzag takes the middle third, 0.06 m at most. With L = 0.30 it runs from 0.12 to 0.18,
    // with peaks of 0.2 m at 0.14 and 0.16.
    const double a = std::min(L / 3, 0.06);
    const punto_t q[6] = {en(x0, 0),
                          en((L - a) / 2, 0),
                          en((L - a) / 2 + a / 3, 0.2 * lado),
                          en((L - a) / 2 + 2 * a / 3, -0.2 * lado),
                          en((L + a) / 2, 0),
                          en(x1, 0)};
    for (int i = 0; i < 5; i++) pu_segmento_o_pantalla(&q[i], &q[i + 1], enPlano);
}

// The output a dimension goes to: in a sheet the sheet's output on the
// sections layer (*d its scale divisor), on screen the screen channel; NULL
// when there is none.
static vplan_salida_t *salida_de_cotas(int16_t enPlano, int32_t divEscala_plano, int32_t *d)
{
    // *d is set on every path and is at least 1, so callers may divide by it even before they test
    // the result.
    vplan_salida_t *salida = NULL;
    *d = 1;
    if (enPlano) {
        *d = divEscala_plano > 0 ? divEscala_plano : 1;
        salida = pu_salida_en_curso();
        // The sections row is made active before the output is handed back, so the dimensions
        // written next take its pens. It needs an open sheet and a loaded element table.
        if (salida != NULL && fpx_plano_abierto() && plvElementos != NULL)
            fpx_activa_elemento(salida, FILA_SECCIONES, FILA_SECCIONES, pu_plumas_en_curso(NULL));
        if (salida == NULL) salida = vplan_salida_actual();
    } else {
        salida = vplan_salida_actual();
        // Another kind of current output counts as none, and then no dimension is drawn.
        if (salida != NULL && vplan_salida(salida) != SALIDA_PANTALLA) salida = NULL;
    }
    return salida;
}

// Draws one dimension between p1 and p2 and returns the width of its text in metres, or 0 when
// nothing was drawn. ds_dibuja_corte uses that width to keep the section's name clear. ant and sig
// are the neighbouring points of a chain, NULL at a free end.
double ds_cota(double valor, const punto_t *p1, const punto_t *p2, const punto_t *ant, const punto_t *sig,
               const punto_t *u, int lado, int tipo, int16_t enPlano, int32_t divEscala_plano)
{
    if (p1 == NULL || p2 == NULL || u == NULL) return 0;
    // The dimension stands off the face by half the text height, 0.08 m at least: back along u for
    // lado 1, forward otherwise. The default height of 0.16 gives exactly 0.08.
    const double h = altura_textos(), g = std::max(h / 2, 0.08), desp = lado == 1 ? -g : g;
    auto mueve = [&](const punto_t *p) { return punto_t{p->x + desp * u->x, p->y + desp * u->y}; };
    const punto_t a = mueve(p1), b = mueve(p2);
    // Points that coincide have nothing to measure, and the result 0 asks for no room.
    if (std::fabs(a.x - b.x) <= IGUALES && std::fabs(a.y - b.y) <= IGUALES) return 0;
    int32_t d = 1;
    vplan_salida_t *salida = salida_de_cotas(enPlano, divEscala_plano, &d);
    if (salida == NULL) return 0;
    punto_t pa = {}, ps = {};
    // The neighbours get the same shift as the two ends, or the chain would not stay on one line.
    if (ant != NULL) pa = mueve(ant);
    if (sig != NULL) ps = mueve(sig);
    // a value that does not fit goes past the free end away from the
    // element: below a bottom step, above a top step
    int16_t fuera = POS_CENTRO;
    if (tipo == DS_COTA_ESCALON_INFERIOR && ant == NULL) fuera = POS_ORIGEN;
    if (tipo == DS_COTA_ESCALON_SUPERIOR && sig == NULL) fuera = POS_EXTREMO;
    // Sizes are divided by the scale divisor of the sheet: with h = 0.16 and d = 50 the height
    // handed over is 0.0032. On screen d is 1 and they stay as they are.
    const double dd = (double)d, alto = h / dd, ancho = 0.8 * h / dd, C = 0.075 / dd, T = 0.02 / dd;
    double anchoTexto = 0;
    // This call is made for the text width; the next one draws. Both must get the same points,
    // sizes and fuera, or the width returned would not match the text drawn.
    vplan_posicion_texto_cota(a.x, a.y, b.x, b.y, ant != NULL ? &pa.x : NULL, ant != NULL ? &pa.y : NULL,
                              sig != NULL ? &ps.x : NULL, sig != NULL ? &ps.y : NULL, alto, ancho, 1, 0, C, 0, d, 0,
                              &valor, NULL, NULL, NULL, NULL, NULL, NULL, &anchoTexto, fuera, NULL, NULL, FALSO);
    vplan_acota_segmento_en_cadena(salida, a.x, a.y, b.x, b.y, ant != NULL ? &pa.x : NULL,
                                   ant != NULL ? &pa.y : NULL, sig != NULL ? &ps.x : NULL, sig != NULL ? &ps.y : NULL,
                                   (int16_t)lado, 0, 1, alto, ancho, 1, 0, C, T, d, 0, &valor, NULL, NULL, fuera, NULL,
                                   NULL, VCOTA_TRAZOS, CIERTO);
    // Undoes the division by the scale, so the caller gets a width in plan metres again.
    return anchoTexto * dd;
}

void ds_dibuja_corte(datos_seccion_t *ds, linsec_t *ls, int16_t enPlano, int32_t divEscala_plano)
{
    ASERTO_TEXTO(ds && ls, "ds && ls");
    // Negative kinds are dimension lines, which have no section to draw. At least one stretch is
    // needed, since the code below relies on a real one between the sentinels.
    if (ds == NULL || ls == NULL || ls->tipo < 0 || ds->numTramos <= 0) return;
    // The mark goes on the plan at the place of the cut, while the section itself is drawn at pos.
    if (ls->tipo == LS_SECCION_SITUADA) marca_en_planta(ds, ls, enPlano);
    const marco_t m = marco_de(ds, ls, enPlano);
    // the stretches between two sentinels
    std::vector<tramo_sec_t> t(1, tramo_sec_t{0, 0, 0, TS_VACIO, 0, NULL, 0, 0, 0});
    // The stretches are copied, so the corrections below leave ds as it was. The sentinels make
    // t[i - 1] and t[i + 1] valid for each real stretch, and the loops run from 1 to size - 2.
    t.insert(t.end(), ds->tramos, ds->tramos + ds->numTramos);
    t.push_back(t.front());
    // a crosswise beam next to a lengthwise one takes the union of both
    for (size_t i = 1; i + 1 < t.size(); i++) {
        tramo_sec_t &c = t[i];
        // Lengthwise beams are read here but not changed, so the order in which the stretches are
        // visited does not matter.
        if (c.tipo != TS_VIGA || c.longitudinal) continue;
        for (const tramo_sec_t *o : {&t[i - 1], &t[i + 1]})
            if (o->tipo == TS_VIGA && o->longitudinal) c.sup = std::max(c.sup, o->sup), c.inf = std::min(c.inf, o->inf);
    }
    // a wall that goes on below (above) takes the lowest bottom (highest
    // top) of the walls of its run of walls and columns and of the beams
    // just before and after the run, carried along the run
    for (size_t i = 1; i + 1 < t.size();) {
        // Each run is handled once as a block: i jumps past its end afterwards. This pass follows
        // the one on beams because it reads their corrected levels.
        if (!pilar_o_muro(t[i].tipo)) {
            i++;
            continue;
        }
        size_t fin = i;
        while (fin + 1 < t.size() - 1 && pilar_o_muro(t[fin + 1].tipo)) fin++;
        bool hay = false;
        double s = 0, f = 0;
        auto une = [&](const tramo_sec_t &o) {
            s = hay ? std::max(s, o.sup) : o.sup, f = hay ? std::min(f, o.inf) : o.inf;
            hay = true;
        };
        // Columns are left out, since their sup and inf are marks and would spoil the extremes.
        for (size_t k = i; k <= fin; k++)
            if (t[k].tipo == TS_MURO) une(t[k]);
        // Beams count when the run holds at least one wall; a run of columns alone is left
        // untouched.
        if (hay && t[i - 1].tipo == TS_VIGA) une(t[i - 1]);
        if (hay && t[fin + 1].tipo == TS_VIGA) une(t[fin + 1]);
        for (size_t k = i; k <= fin; k++) {
            tramo_sec_t &w = t[k];
            if (w.tipo != TS_MURO) continue;
            // Walls that stop keep their own level. With bottoms at 0.00 and -0.50, and both walls
            // going on below, both end at -0.50 and their break lines match.
            if (w.sigueAbajo) w.inf = f;
            if (w.sigueArriba) w.sup = s;
        }
        i = fin + 1;
    }
    // The sign of estilo chooses between interrupted and whole slabs, and 2 and -1 add dimensions:
    // -1 is interrupted with dimensions, 2 whole with dimensions.
    const bool interrumpe = ls->estilo <= 0;
    const bool cotas = ls->estilo == 2 || ls->estilo == -1;
    // a slab drawn whole: on a line that draws slabs whole, or not longer
    // than the stubs of an interrupted one
    auto entero = [&](const tramo_sec_t &o) { return o.tipo != TS_FORJADO || !interrumpe || o.longitud <= 0.6; };
    // the dimensions: the value between two levels at x; a chain of levels
    // in order, each pair its dimension
    auto cota = [&](double x, double z1, double z2, int lado, int tipo) {
        // The lower level always goes first, so callers may give the two levels in either order
        // and the dimension still runs upward.
        const punto_t a = m.P(x, std::min(z1, z2)), b = m.P(x, std::max(z1, z2));
        return ds_cota(std::fabs(z2 - z1), &a, &b, NULL, NULL, &m.u, lado, tipo, enPlano, divEscala_plano);
    };
    auto canto = [&](double x, const tramo_sec_t &o, int lado) {
        // The 0 without dimensions lets callers use the result as a width in either case.
        return cotas ? cota(x, o.inf, o.sup, lado, DS_COTA_CANTO) : 0.0;
    };
    // the depth of a slab stub chained with its steps to the beam beside it
    auto cadena = [&](double x, double s, double f, const tramo_sec_t &viga, int lado) {
        // Levels of the beam within the tolerance of the slab's are not added, which avoids a step
        // of zero. A slab 3.00/2.70 beside a beam 3.00/2.40 gives 2.40, 2.70, 3.00: a bottom step
        // of 0.30 and the depth of 0.30.
        std::vector<double> z = {f, s};
        if (viga.tipo == TS_VIGA) {
            if (std::fabs(viga.sup - s) > IGUALES) z.push_back(viga.sup);
            if (std::fabs(viga.inf - f) > IGUALES) z.push_back(viga.inf);
        }
        // Sorting makes each neighbouring pair one dimension, from the lowest level up.
        std::sort(z.begin(), z.end());
        std::vector<punto_t> p;
        for (double k : z) p.push_back(m.P(x, k));
        for (size_t k = 0; k + 1 < z.size(); k++) {
            // Exact comparison works here because the values in z are copies of s and f, not
            // results of arithmetic.
            const int tipo = z[k] == f && z[k + 1] == s ? DS_COTA_CANTO
                             : z[k + 1] <= f             ? DS_COTA_ESCALON_INFERIOR
                                                         : DS_COTA_ESCALON_SUPERIOR;
            // Neighbours beyond the ends of the chain go as NULL, which is how ds_cota knows the
            // free end where a text may be moved out.
            ds_cota(z[k + 1] - z[k], &p[k], &p[k + 1], k > 0 ? &p[k - 1] : NULL, k + 2 < z.size() ? &p[k + 2] : NULL,
                    &m.u, lado, tipo, enPlano, divEscala_plano);
        }
    };
    // x is the running position along the drawing. The other three remember where the section
    // begins and how wide the outer dimensions are, for the names written at the end.
    double x = 0, inicioNombre = 0, anchoIni = 0, anchoFin = 0;
    bool primero = true;
    for (size_t i = 1; i + 1 < t.size(); i++) {
        const tramo_sec_t &prev = t[i - 1], &cur = t[i], &next = t[i + 1];
        const bool bordeIni = cur.tipo == TS_BORDE && cur.longitud < 0;
        // An edge at the start is marked by a negative length. It is drawn 0.3 m long before the
        // present x, and its advance of 0.3 brings x back to where it was.
        if (bordeIni) x -= 0.3;
        double cs = 0, ci = 0, ps = 0, pi = 0, ns = 0, ni = 0;
        // Levels are taken through niveles for the neighbours too, so the joints meet columns and
        // walls at their stretched ends.
        niveles(t, i, &cs, &ci);
        niveles(t, i - 1, &ps, &pi);
        niveles(t, i + 1, &ns, &ni);
        double anchoAqui = 0;   // the depth dimension at this boundary
        // Each pass draws the joint on the left of its stretch. An edge at the start has none: its
        // outer side stays open.
        if (!bordeIni) {
            if (prev.tipo == TS_VACIO) {
                // Beside a void the whole face is visible, so the line covers the full height.
                if (cur.tipo != TS_VACIO) m.linea(x, cs, x, ci);
                // A column or wall standing first has no depth to show, so the depth of the beam,
                // slab or edge behind it is written at its outer face.
                if (viga_forjado_o_borde(cur.tipo)) anchoAqui = canto(x, cur, 1);
                else if (pilar_o_muro(cur.tipo) && viga_forjado_o_borde(next.tipo)) anchoAqui = canto(x, next, 1);
            } else if (cur.tipo == TS_VACIO) {
                // The mirrored case: the previous stretch ends at a void and closes with its full
                // face.
                m.linea(x, ps, x, pi);
                if (viga_forjado_o_borde(prev.tipo)) canto(x, prev, 0);
                else if (pilar_o_muro(prev.tipo) && i >= 2 && viga_forjado_o_borde(t[i - 2].tipo))
                    canto(x, t[i - 2], 1);
            } else if (cur.tipo == TS_MURO && pilar_o_muro(prev.tipo)) {
                // One line over the union of both heights, as the two may end at different levels.
                m.linea(x, std::min(ci, pi), x, std::max(cs, ps));
            } else {
                // Between two solid stretches just the steps are drawn. From a slab 3.00/2.70 to a
                // beam 3.00/2.40 the top line has no length and the bottom one goes from 2.70 to
                // 2.40.
                m.linea(x, ps, x, cs);
                if (std::fabs(cs - ci) > IGUALES) m.linea(x, pi, x, ci);
            }
        }
        // Taken after the step back for a starting edge, so the name stays clear of that edge as
        // well.
        if (primero) inicioNombre = x, anchoIni = anchoAqui, primero = false;
        double avance = cur.longitud;
        switch (cur.tipo) {
        case TS_FORJADO:
            // At 0.6 m or less the two stubs of 0.3 m would touch or overlap, so such a slab is
            // drawn whole. One of 5 m at x = 2 shows 2.0 to 2.3 and 6.7 to 7.0.
            if (interrumpe && cur.longitud > 0.6) {
                m.linea(x, cs, x + 0.3, cs);
                if (std::fabs(cs - ci) > IGUALES) m.linea(x, ci, x + 0.3, ci);
                const double x2 = x + cur.longitud - 0.3;
                m.linea(x2, cs, x2 + 0.3, cs);
                if (std::fabs(cs - ci) > IGUALES) m.linea(x2, ci, x2 + 0.3, ci);
                if (cotas) {
                    // Both chains stand at the inner ends of the stubs and are shifted into the
                    // gap, the first forward and the second back.
                    cadena(x + 0.3, cs, ci, prev, 0);
                    cadena(x2, cs, ci, next, 1);
                }
                // x must move on here, because continue skips the shared lines and the shared
                // advance after the switch.
                x += avance;
                continue;
            }
            if (cur.nervios != NULL) {
                // The ribs are given the point at level 0 of this x, not the top or bottom of the
                // slab.
                const punto_t o = m.P(x, 0);
                ds_dibuja_nervios(&o, &m.u, cur.nervios, enPlano);
            }
            break;
        case TS_VIGA:
            if (cotas) {
                // the steps of a beam above or below its neighbours, at each
                // joint; at the second only when not the value just written
                double arriba = -1, abajo = -1;
                // An interrupted slab is passed over because its own chain already writes the
                // steps to this beam.
                if ((prev.tipo == TS_VIGA || prev.tipo == TS_BORDE || prev.tipo == TS_FORJADO) && entero(prev)) {
                    if (cs - ps > IGUALES) cota(x, ps, cs, 1, DS_COTA_ESCALON_SUPERIOR), arriba = cs - ps;
                    if (pi - ci > IGUALES) cota(x, ci, pi, 1, DS_COTA_ESCALON_INFERIOR), abajo = pi - ci;
                }
                if ((next.tipo == TS_VIGA || next.tipo == TS_BORDE || next.tipo == TS_FORJADO) && entero(next)) {
                    const double xf = x + cur.longitud;
                    // A step equal to the one at the first joint is not repeated. With a beam top
                    // at 3.00 and slabs at 2.90 on both sides, 0.10 is written once; with 2.80 on
                    // the right, 0.20 follows. The start value -1 cannot match, as steps are
                    // positive.
                    if (cs - ns > IGUALES && std::fabs(cs - ns - arriba) > IGUALES)
                        cota(xf, ns, cs, 0, DS_COTA_ESCALON_SUPERIOR);
                    if (ni - ci > IGUALES && std::fabs(ni - ci - abajo) > IGUALES)
                        cota(xf, ci, ni, 0, DS_COTA_ESCALON_INFERIOR);
                }
            }
            break;
        case TS_VACIO:
        case TS_NERVIO:
        case TS_ENTRE_NERVIOS: break;
        case TS_PILAR:
        case TS_MURO: {
            // The levels from niveles already include the 0.4 m, so a break line falls beyond the
            // real end of the element.
            const punto_t arriba = m.P(x, cs), abajo = m.P(x, ci);
            // Overhangs are asked for just where no column or wall follows, so the break lines of
            // a run join end to end.
            const BOOL antes = !pilar_o_muro(prev.tipo), despues = !pilar_o_muro(next.tipo);
            if (sigue_arriba(cur)) ds_rotura(&arriba, &m.u, cur.longitud, 1, enPlano, antes, despues);
            else m.linea(x, cs, x + cur.longitud, cs);
            if (sigue_abajo(cur)) ds_rotura(&abajo, &m.u, cur.longitud, -1, enPlano, antes, despues);
            else m.linea(x, ci, x + cur.longitud, ci);
            if (cur.tipo == TS_MURO) {
                // On a foundation the wall's own top level is marked as well, taken from cur.sup
                // because cs may be stretched.
                if (cur.cimentacion) m.linea(x, cur.sup, x + cur.longitud, cur.sup);
                // the hatch, from its bottom (its top level on a
                // foundation) to its top, or to the underside of the
                // stretches beside a wall that stops under them
                const double base = cur.cimentacion ? cur.sup : ci;
                double techo = cs;
                // Applies to a crosswise wall that stops and has something other than a void on at
                // least one side; with voids on both sides the wall is hatched to its own top.
                if (!cur.longitudinal && !sigue_arriba(cur) && !pilar_o_muro(prev.tipo) &&
                    !pilar_o_muro(next.tipo) && !(prev.tipo == TS_VACIO && next.tipo == TS_VACIO)) {
                    // The large number stands for a void, which sets no limit, so the other side
                    // decides. Between undersides at 2.70 and 2.50 the hatch ends at 2.50.
                    techo = std::min(prev.tipo == TS_VACIO ? 999999.0 : pi, next.tipo == TS_VACIO ? 999999.0 : ni);
                    m.linea(x, techo, x + cur.longitud, techo);
                }
                // The underside beside the wall may lie at or below the base; then there is
                // nothing to hatch.
                if (techo - base > IGUALES) {
                    // Corners in order around the rectangle, starting at the bottom left.
                    const punto_t q[4] = {m.P(x, base), m.P(x + cur.longitud, base), m.P(x + cur.longitud, techo),
                                          m.P(x, techo)};
                    // Angle and spacing are set before the fill that uses them, the angle
                    // following the drawing so the hatch turns with it.
                    rellmur_angulo(std::atan2(m.u.y, m.u.x));
                    rellmur_separacion(0.15, !enPlano);
                    // The strokes of the hatch go to the pending list in a drawing and straight to
                    // the screen otherwise.
                    rellmur_rellena(q, enPlano ? pu_segmento_cb : rellmur_linea_pantalla);
                }
            }
            if (cotas && viga_forjado_o_borde(prev.tipo) && viga_forjado_o_borde(next.tipo)) {
                // the difference of the tops and of the bottoms beside it
                if (std::fabs(ps - ns) > IGUALES) cota(x, ps, ns, 0, DS_COTA_ESCALON_SUPERIOR);
                if (std::fabs(pi - ni) > IGUALES) cota(x, pi, ni, 0, DS_COTA_ESCALON_INFERIOR);
            }
            break;
        }
        case TS_BORDE:
            // The stored length of an edge is just a sign for its side; the drawn length is fixed.
            avance = 0.3;
            // The joint step was skipped for this edge, so its depth dimension and the start of
            // the name are settled here.
            if (bordeIni && i == 1) inicioNombre = x, anchoIni = canto(x, cur, 1);
            break;
        default: ERROR_INTERNO(); break;
        }
        // The shared top and bottom lines. Voids have none, and columns and walls have drawn
        // theirs; a stretch without thickness gets a single line.
        if (cur.tipo != TS_VACIO && !pilar_o_muro(cur.tipo)) {
            m.linea(x, cs, x + avance, cs);
            if (std::fabs(cs - ci) > IGUALES) m.linea(x, ci, x + avance, ci);
        }
        x += avance;
    }
    // The last real stretch, just before the closing sentinel. Its right side is finished here,
    // because the loop draws left joints.
    const size_t iu = t.size() - 2;
    const tramo_sec_t &ult = t[iu];
    // An edge at the end stays open on its outer side, like one at the start.
    if (!(ult.tipo == TS_BORDE && ult.longitud > 0)) {
        double s = 0, f = 0;
        niveles(t, iu, &s, &f);
        if (ult.tipo != TS_VACIO) m.linea(x, s, x, f);
    }
    // Placed beyond the end of the section, so its width pushes the second name outward.
    if (viga_forjado_o_borde(ult.tipo)) anchoFin = canto(x, ult, 0);
    else if (pilar_o_muro(ult.tipo) && iu >= 2 && viga_forjado_o_borde(t[iu - 1].tipo))
        anchoFin = canto(x, t[iu - 1], 0);
    if (ls->tipo == LS_SECCION_SITUADA && ls->ref[0] != '\0') {
        const double h = std::max(altura_textos(), 0.2);
        // One character more than the name, which leaves half a character free on each side. For
        // "A" at 0.2 m, w is 0.4 and the centre stands 0.2 m outside the section.
        const double w = ((double)strlen(ls->ref) + 1) * h;
        const double g = std::max(altura_textos() / 2, 0.08);
        // With dimensions the name also moves past their offset and text width; g must follow the
        // same formula as in ds_cota.
        const double fueraIni = cotas ? g + anchoIni : 0, fueraFin = cotas ? g + anchoFin : 0;
        // Centred half a height below level 0, so the top of the text lies on it.
        const punto_t a = m.P(inicioNombre - w / 2 - fueraIni, -h / 2), b = m.P(x + w / 2 + fueraFin, -h / 2);
        texto(ls->ref, a, m.u.x, m.u.y, h, enPlano);
        texto(ls->ref, b, m.u.x, m.u.y, h, enPlano);
    }
}

void ds_dibuja_seccion(linsec_t *ls, planta_uni_t *planta, int16_t enPlano, int32_t divEscala_plano)
{
    ASERTO_TEXTO(ls != NULL, "ls");
    // Dimension lines and null lines stop here, before a cut is attempted and before the mark
    // divides by the line's length.
    if (ls == NULL || ls->tipo < 0 || ds_linea_nula(ls)) return;
    datos_seccion_t *ds = ds_corta_planta(planta, ls, NULL, NULL, NULL);
    if (ds == NULL) {
        if (!enPlano) {
            // Without a cut the line itself is shown on screen so that it can still be seen; the
            // former glinea setting is put back. A drawing gets nothing.
            const uint16_t antes = glinea_actual();
            glinea(0xEEEE);
            pu_segmento_o_pantalla(&ls->org, &ls->ext, FALSO);
            glinea(antes);
        }
        return;
    }
    // the ends of the cut, ordered like org-ext
    if (ds_avanza(&ls->org, &ls->ext, &ls->org, &ls->ext)) ls->iniCorte = ds->ini, ls->finCorte = ds->fin;
    else ls->iniCorte = ds->fin, ls->finCorte = ds->ini;
    // Must come before the drawing, which works on the stretches as this call leaves them.
    ds_une_tramos(ds);
    ds_dibuja_corte(ds, ls, enPlano, divEscala_plano);
    // The cut belongs to this function, and it is released once drawn.
    ds_libera_corte(ds);
}

// Opens the exclusive-or mode and saves the graphic state; each call needs its fin_xor. The same
// colour must be used to draw and to erase.
static void inicia_xor(int16_t color)
{
    gguardar();
    gmodo_xor();
    ggrosor(1);
    d_ClipPantalla();
    gcolor(color);
    vplan_salida_t *s = vplan_salida_actual();
    if (s != NULL && vplan_salida(s) == SALIDA_PANTALLA) vplan_modo_xor(s, CIERTO);
}

// Leaves the mode of the output first and then restores the state saved by inicia_xor.
static void fin_xor(void)
{
    vplan_salida_t *s = vplan_salida_actual();
    if (s != NULL && vplan_salida(s) == SALIDA_PANTALLA) vplan_modo_xor(s, FALSO);
    greponer();
}

void ds_dibuja_secciones(vplan_salida_t *salida, planta_uni_t *planta, int16_t enPlano, int32_t divEscala_plano)
{
    (void)salida;
    array_t *lineas = planta != NULL ? pl_lineasSec(planta) : NULL;
    // Leaves before the mode is opened, so no restore is owed.
    if (lineas == NULL) return;
    if (!enPlano) {
        ASERTO_TEXTO(divEscala_plano == 1, "divEscala_plano == 1");
        // Sections are drawn in colour 1 here, but in 9 through ds_dibuja_linea, so a drawing has
        // to be erased by the same route that made it.
        inicia_xor(1);
    }
    ds_indice_abierto_t indice(planta);
    // Lines are numbered from 1, and ds_linea may give NULL for a number.
    for (int i = 1; i <= ds_num_lineas(planta); i++) {
        linsec_t *ls = ds_linea(planta, i);
        if (ls != NULL && ls->tipo >= 0) ds_dibuja_seccion(ls, planta, enPlano, divEscala_plano);
    }
    if (!enPlano) fin_xor();
}

void ds_dibuja_cadena(const lista_t *puntos, int16_t enPlano, int32_t divEscala_plano)
{
    if (puntos == NULL) return;
    int32_t d = 1;
    vplan_salida_t *salida = salida_de_cotas(enPlano, divEscala_plano, &d);
    if (salida == NULL) return;
    // the distinct crossings in order (two faces at one point give one)
    std::vector<punto_t> p;
    for (nodo_lista_t *k = l_primero(puntos); k != NULL; k = l_siguiente(k, puntos)) {
        const punto_t &q = static_cast<const punto_cota_t *>(l_dato(k))->punto;
        // Compares with the last point kept, which is enough because equal crossings come one
        // after the other.
        if (p.empty() || std::fabs(q.x - p.back().x) > IGUALES || std::fabs(q.y - p.back().y) > IGUALES)
            p.push_back(q);
    }
    const double dd = (double)d, h = altura_textos(), alto = h / dd, ancho = 0.8 * h / dd;
    const double C = 0.075 / dd, T = 0.02 / dd;
    // n points give n - 1 dimensions; with none or one the loop does not run.
    for (size_t k = 0; k + 1 < p.size(); k++) {
        const punto_t *ant = k > 0 ? &p[k - 1] : NULL, *sig = k + 2 < p.size() ? &p[k + 2] : NULL;
        // A text that does not fit moves out at the free ends of the chain. Three points give two
        // dimensions, the first moved to its origin and the second to its far end; a lone
        // dimension stays centred.
        const int16_t fuera = ant == NULL && sig != NULL ? POS_ORIGEN : sig == NULL && ant != NULL ? POS_EXTREMO
                                                                                                 : POS_CENTRO;
        vplan_acota_segmento_en_cadena(salida, p[k].x, p[k].y, p[k + 1].x, p[k + 1].y, ant ? &ant->x : NULL,
                                       ant ? &ant->y : NULL, sig ? &sig->x : NULL, sig ? &sig->y : NULL, 1, 0, 1, alto,
                                       ancho, 0, 2, C, T, d, 0, NULL, NULL, NULL, fuera, NULL, NULL, VCOTA_TRAZOS,
                                       CIERTO);
    }
}

void ds_dibuja_linea_cota(linsec_t *ls, planta_uni_t *planta)
{
    if (ls == NULL || ds_linea_nula(ls)) return;
    // ds_corta_planta fills this with lists of crossings; the first one is used for the chain.
    lista_t *listas = l_crear();
    ds_corta_planta(planta, ls, listas, NULL, NULL);
    lista_t *puntos = static_cast<lista_t *>(l_cabeza(listas));
    // With no crossings the line itself is drawn, so it remains visible.
    if (puntos == NULL) {
        pu_segmento_o_pantalla(&ls->org, &ls->ext, FALSO);
    } else {
        const punto_cota_t *a = static_cast<const punto_cota_t *>(l_cabeza(puntos));
        const punto_cota_t *b = static_cast<const punto_cota_t *>(l_cola(puntos));
        // The points are copied into the line, so they outlive the list freed at the end.
        if (ds_avanza(&ls->org, &ls->ext, &ls->org, &ls->ext)) ls->iniCorte = a->punto, ls->finCorte = b->punto;
        else ls->iniCorte = b->punto, ls->finCorte = a->punto;
        ds_dibuja_cadena(puntos, 0, 1);
    }
    // Comes last, because a, b and puntos all point into these lists.
    ds_libera_puntos(listas);
}

void ds_dibuja_linea(linsec_t *ls, int16_t enGrupo, planta_uni_t *planta)
{
    ASERTO_TEXTO(ls != NULL, "ls");
    if (ls == NULL) return;
    const int16_t color = ls->tipo < 0 ? 12 : 9;
    // In a group the caller has already opened the mode and will close it; just the colour changes
    // here.
    if (!enGrupo) inicia_xor(color);
    else gcolor(color);
    if (ls->tipo < 0) ds_dibuja_linea_cota(ls, planta);
    else ds_dibuja_seccion(ls, planta, 0, 1);
    if (!enGrupo) fin_xor();
}

void ds_dibuja_replanteo(uint16_t grupo)
{
    const sp_servicios_t *sv = sp_servicios();
    if (sv->lineas_replanteo == NULL || sv->dibuja_lineas_replanteo == NULL) return;   // not there: none drawn
    // the window: the floor's kept extents, in 0.1 mm
    punto_t *o = NULL, *e = NULL;
    // The extents must have been kept beforehand; without them nothing is drawn.
    dv_limites_guardados(&o, &e);
    if (o == NULL || e == NULL) return;
    // 12.5 m becomes 125000; rounding, not cutting, keeps negative coordinates as exact as
    // positive ones.
    const int32_t ventana[4] = {(int32_t)std::lround(o->x * 10000), (int32_t)std::lround(o->y * 10000),
                                (int32_t)std::lround(e->x * 10000), (int32_t)std::lround(e->y * 10000)};
    lineasReplanteo_t *lineas = sv->lineas_replanteo(grupo, vdefObra.numGrupos);
    if (lineas == NULL) return;
    // The drawing service may change the graphic state, so it is saved around the call and the
    // caller's exclusive-or mode survives.
    gguardar();
    sv->dibuja_lineas_replanteo(vplan_salida_actual(), lineas, ventana);
    greponer();
    // The lines were obtained for this call and are given back when the service offers a release.
    if (sv->libera_lineas_replanteo != NULL) sv->libera_lineas_replanteo(lineas);
}

void ds_muestra_lineas(vplan_salida_t *salida, planta_uni_t *planta)
{
    ASERTO_TEXTO(salida == NULL || vplan_salida(salida) == SALIDA_PANTALLA,
                 "vplan_salida(salida) == SALIDA_PANTALLA");
    if (planta == NULL) return;
    inicia_xor(9);
    ds_dibuja_replanteo(pl_nGrupo_planta(planta));
    ds_indice_abierto_t indice(planta);
    for (int i = 1; i <= ds_num_lineas(planta); i++) {
        linsec_t *ls = ds_linea(planta, i);
        // Passes 1 for the group, since the mode opened above covers all lines and must not be
        // saved again for each.
        if (ls != NULL) ds_dibuja_linea(ls, 1, planta);
    }
    // the beam-edge debug display on top
    const sp_servicios_t *sv = sp_servicios();
    // Needs both the environment variable and the service, and is drawn inside the same
    // exclusive-or mode.
    if (getenv("DEBUG_FILOS") != NULL && sv->muestra_filos != NULL) sv->muestra_filos(planta);
    fin_xor();
}

BOOL ds_limites(vplan_salida_t *salida, double *izq, double *der, double *inf, double *sup, planta_uni_t *planta)
{
    (void)salida;
    ASERTO_TEXTO(izq && der && inf && sup, "izq && der && inf && sup");
    if (izq == NULL || der == NULL || inf == NULL || sup == NULL || planta == NULL) return FALSO;
    // This and the null test above leave the four outputs untouched.
    if (s_modo == 0 && !rpb_referencias_iniciadas()) return FALSO;
    *izq = *inf = DBL_MAX;
    *der = *sup = -DBL_MAX;
    // The limits now start inverted, so the first point replaces them all. They mean something to
    // the caller just when the result is CIERTO.
    BOOL hay = FALSO;
    auto amplia = [&](const punto_t &p) {
        *izq = std::min(*izq, p.x), *der = std::max(*der, p.x);
        *inf = std::min(*inf, p.y), *sup = std::max(*sup, p.y);
        hay = CIERTO;
    };
    ds_indice_abierto_t indice(planta);
    for (int i = 1; i <= ds_num_lineas(planta); i++) {
        linsec_t *ls = ds_linea(planta, i);
        // Other kinds are drawn over the plan itself and add nothing of their own.
        if (ls == NULL || ls->tipo != LS_SECCION_SITUADA || ds_linea_nula(ls)) continue;
        punto_t a, b, u;
        double arriba = 0.5, abajo = -0.5;
        if (ls->orientacion == 0 || ls->orientacion == 1) {
            // Inverted start values, handed to ds_corta_planta to receive the highest and lowest
            // levels of the cut. A parallel section is not cut here and keeps the 0.5 m to each
            // side set above.
            arriba = -DBL_MAX, abajo = DBL_MAX;
            lista_t *listas = l_crear();
            ds_corta_planta(planta, ls, listas, &arriba, &abajo);
            lista_t *puntos = static_cast<lista_t *>(l_cabeza(listas));
            if (puntos == NULL) {
                ds_libera_puntos(listas);
                continue;
            }
            const punto_t &p = static_cast<const punto_cota_t *>(l_cabeza(puntos))->punto;
            const punto_t &q = static_cast<const punto_cota_t *>(l_cola(puntos))->punto;
            // Measured before the release below, because p and q refer to points inside the list.
            const double L = std::hypot(q.x - p.x, q.y - p.y);
            ds_libera_puntos(listas);
            u = ls->orientacion == 0 ? punto_t{1, 0} : punto_t{0, 1};
            a = ls->pos;
            // The section is laid out from pos for the length between its first and last crossing,
            // as marco_de places it.
            b = punto_t{a.x + L * u.x, a.y + L * u.y};
        } else if (ls->orientacion == 2) {
            const double L = std::hypot(ls->ext.x - ls->org.x, ls->ext.y - ls->org.y);
            u = punto_t{(ls->ext.x - ls->org.x) / L, (ls->ext.y - ls->org.y) / L};
            // org and ext are projected on the parallel through pos. With pos = (0, 10), org = (2,
            // 3), ext = (8, 3), the ends are (2, 10) and (8, 10).
            const double ta = (ls->org.x - ls->pos.x) * u.x + (ls->org.y - ls->pos.y) * u.y;
            const double tb = (ls->ext.x - ls->pos.x) * u.x + (ls->ext.y - ls->pos.y) * u.y;
            a = punto_t{ls->pos.x + ta * u.x, ls->pos.y + ta * u.y};
            b = punto_t{ls->pos.x + tb * u.x, ls->pos.y + tb * u.y};
        } else {
            ERROR_INTERNO();
            continue;
        }
        // The larger reach is used on both sides: levels 3.0 and -1.2 give 3.0 above and below, so
        // the box may be larger than the drawing.
        const double h = std::max(arriba, -abajo);
        const punto_t n = {-u.y * h, u.x * h};
        for (const punto_t &p : {a, b}) {
            amplia(punto_t{p.x + n.x, p.y + n.y});
            amplia(punto_t{p.x - n.x, p.y - n.y});
        }
    }
    // the group's setting-out lines
    const sp_servicios_t *sv = sp_servicios();
    if (sv->lineas_replanteo != NULL && sv->limites_replanteo != NULL) {
        lineasReplanteo_t *lineas = sv->lineas_replanteo(pl_nGrupo_planta(planta), vdefObra.numGrupos);
        // The service works on the same four limits, so the setting-out lines widen what the
        // sections gave; they alone are enough for a result.
        if (lineas != NULL && sv->limites_replanteo(lineas, izq, der, inf, sup)) hay = CIERTO;
        if (lineas != NULL && sv->libera_lineas_replanteo != NULL) sv->libera_lineas_replanteo(lineas);
    }
    return hay;
}

void ds_redibuja(vplan_salida_t *salida, planta_uni_t *planta)
{
    // Mode 0 shows nothing and -5 shows the sections alone; other modes show every line with the
    // setting-out lines.
    if (s_modo == 0) return;
    if (s_modo == -5) ds_dibuja_secciones(salida, planta, 0, 1);
    else ds_muestra_lineas(salida, planta);
}
