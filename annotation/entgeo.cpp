// entgeo.cpp - a point set drawn as dimension chains (cotadib.h), the
// editing of dimension values, and the entry and move of points
// (entgeo.h).
//
// Departures, one line each:
// - The guide lines and levels of a drawing are kept in hash tables (by
//   value, and by reference, kind and sign), so that drawing a set costs
//   in proportion to its points; the counts are those of egeo_nivel_*.
// - A coordinate first registered by an 'H' or 'V' point (whose own line
//   has no guide) still gets its guide line when a later ordinary point
//   uses it: every coordinate in use has its guide line, whatever the order
//   of the points.
// - A value typed over a value 0 (zero allowed) is stored positive: the
//   box shows magnitudes, and "keep the sign" cannot make 0 negative.
// - A typed value that would bring an aligned point's ends together, or
//   put it on or past its second end, is refused and the box opens again
//   (the positions would no longer be finite).
// - A new point whose value question is cancelled is deleted through the
//   segments (two segments it split are joined again), whatever its kind,
//   so segments ending at later points keep their ends.
// - A dimension picked for editing is one the view shows: points and
//   references the group view hides give no candidate (their level is
//   counted only over shown points).
// - A move onto a point that depends on the moved one through an aligned
//   point (which the replacement would make name the target itself, a
//   cycle) is refused with the warning beep, as an invalid replacement is.
// - A move whose new point was made and then cancelled goes on with a new
//   copy of the moved point's membership (the first one went with the
//   deleted point).
#define MODULO_FUENTE "entgeo (COTAS)"

#include "entgeo.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <vector>

#include "array.h"
#include "cotadib.h"
#include "cotavist.h"
#include "editvent.h"
#include "primitiv.h"
#include "redibuja.h"
#include "sonido.h"
#include "veassert.h"
#include "velkmath.h"
#include "vplan.h"

// Serves twice: the smallest magnitude a value may have when zero is not allowed, and the gap an
// aligned point keeps from its second end.
static const double TOL_VALOR = 0.001;
// The limit is inclusive: 600 is accepted, 600.5 is not.
static const double VALOR_MAXIMO = 600.0;

static double redondea(double v) { return std::floor(v * 1000.0 + 0.5) / 1000.0; }
// A set with no PunBase is the base set itself; an associated set points through PunBase at the
// base it builds on.
static bool es_base(const cota_puntos_t *puntos) { return puntos->PunBase == NULL; }
// Indexes repeat between the base set and an associated set, so a bare index becomes a full
// reference only together with the set it was read from.
static cota_ref_t ref_de(uint16_t i, const cota_puntos_t *puntos)
{
    return cota_ref(i, es_base(puntos) ? CIERTO : FALSO);
}
static bool visible(cota_ref_t r, const cota_puntos_t *puntos)
{
    return egeo_existe_punto_en_vista_actual(r, puntos) ? true : false;
}

/* ---------------------------------------------------------------- levels */

int16_t egeo_nivel_alin(uint16_t punto, const cota_puntos_t *puntos)
{
    const cota_punto_t *p = &puntos->lista[punto];
    ASERTO(puntos->lista[punto].tipo == COTA_ALIN);
    ASERTO(egeo_existe_punto_en_vista_actual(puntos->lista[punto].alin.punto1, puntos));
    int16_t n = 0;
    for (uint16_t j = 0; j < punto; j++) {
        const cota_punto_t *q = &puntos->lista[j];
        // The product of the increments is positive only when both go the same way, so opposite
        // directions and a zero increment take no level. The second end is not compared.
        if (q->tipo == COTA_ALIN && cota_mismo_punto(q->alin.punto1, p->alin.punto1) && visible(ref_de(j, puntos), puntos) &&
            q->alin.incr * p->alin.incr > 0)
            n++;
    }
    return n;
}

// The extra level of a coordinate dimension that r's own dimension, on the
// same line the other way, would overlap (eje 0: x, 1: y).
static int16_t solape(uint16_t punto, const cota_puntos_t *puntos, int eje)
{
    const cota_punto_t *p = &puntos->lista[punto];
    const cota_ref_t ref = eje == 0 ? p->coord.puntox : p->coord.puntoy;
    // Past this line ref.ind is used as an index into this same list, so the origin (USHRT_MAX), a
    // point of the other set and an index out of range must all leave here with no overlap.
    if (ref.ind == USHRT_MAX || (ref.base ? true : false) != es_base(puntos) || ref.ind >= puntos->numero) return 0;
    const cota_punto_t *r = &puntos->lista[ref.ind];
    if (r->tipo != COTA_COORD) return 0;
    // The "otra" values belong to the other axis. The same reference and the same increment there
    // put both points at the same height (for eje 0), so their two dimension lines are collinear.
    const cota_ref_t otra_p = eje == 0 ? p->coord.puntoy : p->coord.puntox;
    const cota_ref_t otra_r = eje == 0 ? r->coord.puntoy : r->coord.puntox;
    const double ip = eje == 0 ? p->coord.incry : p->coord.incrx, ir = eje == 0 ? r->coord.incry : r->coord.incrx;
    const double ep = eje == 0 ? p->coord.incrx : p->coord.incry, er = eje == 0 ? r->coord.incrx : r->coord.incry;
    // Opposite signs mean that this dimension runs back over the one r was measured with. If r is
    // +10 in x and this point is -4 from r at the same y, the second line would lie on the first,
    // so it moves out one level.
    if (cota_mismo_punto(otra_p, otra_r) && std::fabs(ir - ip) < 0.001 && visible(ref, puntos) && er * ep < 0) return 1;
    return 0;
}

// Shared by both axes: the count of earlier shown points with the same reference and direction,
// plus the overlap level. cotas_punto builds the same sum from Niveles, so a change to this rule
// has to be made in both places.
static int16_t nivel_coord(uint16_t punto, const cota_puntos_t *puntos, int eje)
{
    const cota_punto_t *p = &puntos->lista[punto];
    const cota_ref_t ref = eje == 0 ? p->coord.puntox : p->coord.puntoy;
    const double inc = eje == 0 ? p->coord.incrx : p->coord.incry;
    int16_t n = 0;
    for (uint16_t j = 0; j < punto; j++) {
        const cota_punto_t *q = &puntos->lista[j];
        // The coord fields are read only after this test, since points of other kinds keep their
        // data in other members.
        if (q->tipo != COTA_COORD) continue;
        const cota_ref_t rq = eje == 0 ? q->coord.puntox : q->coord.puntoy;
        const double iq = eje == 0 ? q->coord.incrx : q->coord.incry;
        if (cota_mismo_punto(rq, ref) && visible(ref_de(j, puntos), puntos) && iq * inc > 0) n++;
    }
    return static_cast<int16_t>(n + solape(punto, puntos, eje));
}

// The point must be a COTA_COORD whose x reference is shown; callers test visible() on the
// reference before they ask for a level.
int16_t egeo_nivel_x(uint16_t punto, const cota_puntos_t *puntos)
{
    ASERTO(puntos->lista[punto].tipo == COTA_COORD);
    ASERTO(egeo_existe_punto_en_vista_actual(puntos->lista[punto].coord.puntox, puntos));
    return nivel_coord(punto, puntos, 0);
}

int16_t egeo_nivel_y(uint16_t punto, const cota_puntos_t *puntos)
{
    ASERTO(puntos->lista[punto].tipo == COTA_COORD);
    ASERTO(egeo_existe_punto_en_vista_actual(puntos->lista[punto].coord.puntoy, puntos));
    return nivel_coord(punto, puntos, 1);
}

/* ---------------------------------------------------------------- drawing a set */

namespace {
// The running counts of a drawing: shown points so far by reference, kind
// of dimension and sign of their increment.
struct Niveles {
    std::unordered_map<uint64_t, int16_t> cuenta;
    // Packs the four parts into separate bit fields: kind from bit 24, base flag at bit 20, sign
    // at bit 18 and the index in the low 16 bits. Kind 2, base, negative, index 5 gives 0x2140005.
    // Kinds are 0 aligned, 1 x and 2 y.
    static uint64_t clave(int tipo, cota_ref_t r, double inc)
    {
        return (uint64_t(tipo) << 24) | (uint64_t(r.base ? 1 : 0) << 20) | (uint64_t(inc < 0 ? 1 : 0) << 18) | r.ind;
    }
    int16_t antes(int tipo, cota_ref_t r, double inc) const
    {
        // A zero increment has no direction and draws no dimension. It neither has a level here
        // nor adds to one in suma, which matches the product test of the scanning functions.
        if (inc == 0) return 0;
        auto k = cuenta.find(clave(tipo, r, inc));
        return k == cuenta.end() ? 0 : k->second;
    }
    void suma(int tipo, cota_ref_t r, double inc)
    {
        if (inc != 0) cuenta[clave(tipo, r, inc)]++;
    }
};

// The coordinates that have a guide line (or were registered by an 'H' or
// 'V' point, which draws none).
struct Guias {
    std::unordered_map<double, bool> x, y;   // value -> guide drawn
};
}   // namespace

// The point's drawing position comes in as x, y. With niv NULL one point is drawn alone and its
// levels are found by scanning the list; otherwise niv must hold exactly the shown points before
// this one.
static void cotas_punto(double x, double y, uint16_t punto, const cota_puntos_t *puntos, const Niveles *niv)
{
    vplan_salida_t *s = vplan_salida_actual();
    if (niv == NULL) d_ClipPantalla();   // a whole set's drawing sets it once
    const cota_punto_t *p = &puntos->lista[punto];
    switch (p->tipo) {
    case COTA_COORD:
        if (visible(p->coord.puntox, puntos)) {
            double x1, y1;
            egeo_xy_dibujo_ref(p->coord.puntox, puntos, &x1, &y1);
            // The reference's position plus the stored increment must give back the point's
            // position; the dimension is drawn between those two places and labelled with the
            // increment, so they have to agree.
            ASERTO(fabs(x1 + puntos->lista[punto].coord.incrx - x) < 0.0001);
            // A reference may have no coordinate on the other axis, which COTA_COORD_NULA marks.
            // The dimension can still be drawn from x1, but there is no place to start a reference
            // line.
            if (y1 != COTA_COORD_NULA) cdib_linea_referencia(s, x1, y1, x1, y);
            if (p->coord.incrx != 0) {
                // The overlap is added apart from the running count, because it depends on the
                // reference's own dimension and not on how many points share that reference.
                const int16_t n = niv != NULL ? static_cast<int16_t>(niv->antes(1, p->coord.puntox, p->coord.incrx) +
                                                                     solape(punto, puntos, 0))
                                              : egeo_nivel_x(punto, puntos);
                cdib_acota(s, x1, y, x, y, p->coord.incrx, n);
            }
        }
        if (visible(p->coord.puntoy, puntos)) {
            double x2, y2;
            egeo_xy_dibujo_ref(p->coord.puntoy, puntos, &x2, &y2);
            ASERTO(fabs(y2 + puntos->lista[punto].coord.incry - y) < 0.0001);
            if (x2 != COTA_COORD_NULA) cdib_linea_referencia(s, x2, y2, x, y2);
            if (p->coord.incry != 0) {
                const int16_t n = niv != NULL ? static_cast<int16_t>(niv->antes(2, p->coord.puntoy, p->coord.incry) +
                                                                     solape(punto, puntos, 1))
                                              : egeo_nivel_y(punto, puntos);
                cdib_acota(s, x, y2, x, y, p->coord.incry, n);
            }
        }
        break;
    case COTA_ALIN:
        if (visible(p->alin.punto1, puntos)) {
            double x1, y1;
            egeo_xy_dibujo_ref(p->alin.punto1, puntos, &x1, &y1);
            const int16_t n = niv != NULL ? niv->antes(0, p->alin.punto1, p->alin.incr) : egeo_nivel_alin(punto, puntos);
            cdib_acota(s, x1, y1, x, y, p->alin.incr, n);
        }
        break;
    case COTA_HORVER:
        if (p->horver.incr != 0 && visible(p->horver.punto, puntos)) {
            double xr = 0, yr = 0;
            // A 'V' point fixes only x and an 'H' point only y, so just that coordinate of the
            // reference is requested and the other pointer is NULL.
            cota_xy_ref(p->horver.punto, puntos, p->horver.HoV == 'V' ? &xr : NULL,
                               p->horver.HoV == 'V' ? NULL : &yr);
            if (p->horver.HoV == 'V') cdib_acota_horver(s, 'V', xr, x, p->horver.incr);
            else cdib_acota_horver(s, 'H', yr, y, p->horver.incr);
        }
        break;
    default: ERROR_INTERNO(); break;
    }
}

void egeo_dibuja_cotas_punto(double x, double y, uint16_t punto, const cota_puntos_t *puntos)
{
    cotas_punto(x, y, punto, puntos, NULL);
}

// Draws at most one guide per value. A 'V' point at x = 40 stores false and draws nothing; an
// ordinary point at 40 then draws the guide and stores true; a third point at 40 returns early.
static void anota(std::unordered_map<double, bool> &lista, double v, int32_t tipo, bool vertical)
{
    // A point without a coordinate on this axis must not register the marker value as if it were a
    // place.
    if (v == COTA_COORD_NULA) return;
    if (v == 0) v = 0;   // one key for -0 and 0
    auto k = lista.find(v);
    if (k != lista.end() && (k->second || tipo == COTA_HORVER)) return;
    const bool dibuja = tipo != COTA_HORVER;
    lista[v] = dibuja;
    if (!dibuja) return;
    if (vertical) cdib_guia_x(vplan_salida_actual(), v);
    else cdib_guia_y(vplan_salida_actual(), v);
}

static void anota_guias(double x, double y, int32_t tipo, Guias *g)
{
    anota(g->y, y, tipo, false);
    anota(g->x, x, tipo, true);
}

void egeo_dibuja_puntos(const cota_puntos_t *puntos)
{
    ASERTO(puntos != NULL);
    if (puntos == NULL) return;
    vplan_salida_t *s = vplan_salida_actual();
    Guias guias;
    Niveles niv;
    // Paired with the FALSO call at the end of the function. There is no return between the two,
    // and the loop changes no point, so the setting covers just this drawing.
    cota_recuerda_xy(CIERTO);
    d_ClipPantalla();
    cdib_dibuja_origen(s);
    // Registered as an ordinary point, so the guides x = 0 and y = 0 are drawn first and points
    // lying on them add no second line.
    anota_guias(0, 0, COTA_COORD, &guias);
    for (uint16_t i = 0; i < puntos->numero; i++) {
        const cota_ref_t r = ref_de(i, puntos);
        // A hidden point is skipped before it is counted too, so it leaves no empty level among
        // the dimensions that are shown.
        if (!visible(r, puntos)) continue;
        double x, y;
        egeo_xy_dibujo(i, puntos, &x, &y);
        const cota_punto_t *p = &puntos->lista[i];
        anota_guias(x, y, p->tipo, &guias);
        cotas_punto(x, y, i, puntos, &niv);
        // Counted only after the point is drawn, because its level is the number of points before
        // it. Adding first would push each dimension out by one level.
        if (p->tipo == COTA_ALIN) niv.suma(0, p->alin.punto1, p->alin.incr);
        if (p->tipo == COTA_COORD) {
            niv.suma(1, p->coord.puntox, p->coord.incrx);
            niv.suma(2, p->coord.puntoy, p->coord.incry);
        }
    }
    cota_recuerda_xy(FALSO);
}

/* ---------------------------------------------------------------- the value box */

static BOOL s_permite_cero = FALSO;

// Accepts a magnitude, not a signed value: -3 is refused whatever the flag, because the sign comes
// from the value being edited. 0.0005 is refused normally but passes when zero is allowed.
BOOL egeo_valor_valido(const char *texto, BOOL permite_cero)
{
    double v;
    if (texto == NULL || sscanf(texto, "%lf", &v) != 1) return FALSO;
    // Written as a negated comparison so that a NaN, for which comparisons are false, is refused
    // along with values that are too large.
    if (!(v <= VALOR_MAXIMO)) return FALSO;
    if (v >= TOL_VALOR) return CIERTO;
    return permite_cero && v >= 0 ? CIERTO : FALSO;
}

static int16_t valida(const char *texto) { return egeo_valor_valido(texto, s_permite_cero) ? 1 : 0; }

// Returns 1 with the new value in *valor, or 0 when the box is cancelled. A cancel also sets
// *valor to 0, so callers pass a working copy rather than the stored increment. With -25 the box
// shows 25, and typing 30 gives -30.
int16_t egeo_edita_valor(double x, double y, BOOL permite_cero, double *valor)
{
    s_permite_cero = permite_cero;
    if (!permite_cero) ASERTO(*valor != 0.);
    char inicial[64];
    // %g keeps six significant digits, so 123.4567 is offered as 123.457, and confirming the box
    // unchanged returns that shorter number.
    snprintf(inicial, sizeof inicial, "%g", std::fabs(*valor));
    char *texto = NULL;
    if (edv_EditaTextoSinEstructura(x, y, inicial, 8, valida, &texto) != 1 || texto == NULL) {
        *valor = 0;
        return 0;
    }
    double resd = 0;
    const int datos = sscanf(texto, "%lf", &resd);
    // The box checked the text with valida, so reading it again must succeed and respect the zero
    // rule; the assertions here hold the two readings together.
    ASERTO(datos == 1);
    if (permite_cero) ASERTO(resd >= 0.);
    else ASERTO(resd > 0.);
    *valor = *valor >= 0 ? resd : -resd;
    return 1;
}

// The text sits at the middle of the dimension line after the line is shifted to its level. The
// ends are passed by value, so the shift does not reach the caller. Picking measures clicks
// against this same place.
void egeo_pos_texto(double x1, double y1, double x2, double y2, int16_t nivel, double *x, double *y)
{
    cdib_desplaza_nivel(&x1, &y1, &x2, &y2, nivel);
    *x = (x1 + x2) / 2;
    *y = (y1 + y2) / 2;
}

/* ---------------------------------------------------------------- after entry */

static double distancia(double x1, double y1, double x2, double y2)
{
    double l;
    mt_longitud_segmento(x1, y1, x2, y2, &l);
    return l;
}

// Every aligned point of a set with its two ends apart and strictly
// between them.
static bool alineados_en(const cota_puntos_t *s)
{
    for (uint16_t i = 0; i < s->numero; i++) {
        const cota_punto_t *p = &s->lista[i];
        if (p->tipo != COTA_ALIN) continue;
        double x1, y1, x2, y2;
        cota_xy_ref(p->alin.punto1, s, &x1, &y1);
        cota_xy_ref(p->alin.punto2, s, &x2, &y2);
        const double l = distancia(x1, y1, x2, y2);
        // Both tests are negated so that a NaN position also fails. With ends 10 apart, an
        // increment of 9.5 passes and 10 fails.
        if (!(l > TOL_VALOR) || !(std::fabs(p->alin.incr) < l - TOL_VALOR)) return false;
    }
    return true;
}

// The associated sets are checked as well as the base, because their points can be measured from
// base points: one changed base increment can move the ends of an aligned point in any of them.
static bool alineados_validos(const geo_t *geo)
{
    if (!alineados_en(&geo->PunBase)) return false;
    for (uint16_t a = 0; a < geo->numAsoc; a++)
        if (!alineados_en(&geo->PunAsoc[a])) return false;
    return true;
}

// A new point taken away again, through the segments that see it.
static void borra_nuevo(cota_ref_t punto, uint16_t asoc, geo_t *geo)
{
    if (cota_segs_geo(punto.base, asoc, geo) != NULL) cota_borra_punto_y_segs(punto, asoc, geo);
    else cota_borra_punto(punto, asoc, geo);
}

static bool otro_cerca(double x, double y, double t, uint16_t asoc, const cota_puntos_t *puntos, cota_ref_t yo)
{
    cota_ref_t r;
    // The search may return the edited point itself, which is no obstacle to its own value.
    return cota_punto_cercano(x, y, t, ' ', asoc, puntos, &r) && !cota_mismo_punto(r, yo);
}

// Asks for the distance of a newly entered aligned point. Returns 2 when a value is accepted and 1
// when the box is cancelled; the point is then already deleted and its reference must not be used.
int16_t egeo_edita_alin(cota_ref_t punto, uint16_t asoc, geo_t *geo, double tolerancia)
{
    // The caller's tolerance is meant for clicks and may be wide. Capped at 0.009, it refuses a
    // typed value only where another point practically coincides.
    const double t = std::fmin(tolerancia, 0.009);
    cota_puntos_t *pts = cota_puntos_geo(punto.base, asoc, geo);
    cota_comprueba_ref(pts->lista[punto.ind].alin.punto1, pts);
    cota_comprueba_ref(pts->lista[punto.ind].alin.punto2, pts);
    double x1, y1, x, y, x2, y2;
    cota_xy_ref(pts->lista[punto.ind].alin.punto1, pts, &x1, &y1);
    cota_xy_punto(punto.ind, pts, &x, &y);
    cota_xy_ref(pts->lista[punto.ind].alin.punto2, pts, &x2, &y2);
    const int16_t nivel = egeo_nivel_alin(punto.ind, pts);
    double tx, ty;
    egeo_pos_texto(x1, y1, x, y, nivel, &tx, &ty);
    d_ClipPantalla();
    cdib_resalta_cota(vplan_salida_actual(), x1, y1, x, y, nivel);
    // Measured once, before the loop: the loop changes only this point's own distance, and the
    // ends that define the point do not depend on it.
    const double L = distancia(x1, y1, x2, y2);
    for (;;) {
        double v = redondea(pts->lista[punto.ind].alin.incr);
        if (egeo_edita_valor(tx, ty, FALSO, &v) == 0) break;
        // The typed distance must leave the point strictly between its ends: with L = 50, 49.9
        // goes on and 50 opens the box again.
        if (!(TOL_VALOR < v && v < L - TOL_VALOR)) continue;
        // Stored before the position is read, because cota_xy_punto derives the position from the
        // stored distance. The next box, if there is one, starts from it.
        pts->lista[punto.ind].alin.incr = v;
        double nx, ny;
        cota_xy_punto(punto.ind, pts, &nx, &ny);
        if (otro_cerca(nx, ny, t, asoc, pts, punto)) continue;
        ls_ajusta_vista();
        return 2;
    }
    // Reached only by cancelling the box, since an accepted value returns from inside the loop.
    borra_nuevo(punto, asoc, geo);
    ls_redibuja();
    return 1;
}

// Zero is allowed only while the point is alone. An associated set also counts the base points
// that belong to it: one own point and two base points make 3, so zero is refused.
static BOOL cero_permitido(cota_ref_t punto, uint16_t asoc, const cota_puntos_t *pts)
{
    uint32_t n = pts->numero;
    if (!punto.base) n += cota_num_base_en_asoc(pts, asoc);
    return n <= 1 ? CIERTO : FALSO;
}

// Asks first for the x increment and then for y, skipping an axis whose increment is 0. Returns 2
// when the questions are answered. Cancelling either one deletes the whole point, even if x was
// already accepted, and returns 1.
int16_t egeo_edita_coord(cota_ref_t punto, uint16_t asoc, geo_t *geo, double tolerancia)
{
    const double t = std::fmin(tolerancia, 0.009);
    cota_puntos_t *pts = cota_puntos_geo(punto.base, asoc, geo);
    const BOOL cero = cero_permitido(punto, asoc, pts);
    // Remembers that the view was already refitted to a new x, so that a cancel at the y question
    // refits it again instead of only redrawing.
    bool corrio_x = false;
    for (int eje = 0; eje < 2; eje++) {
        cota_punto_t *p = &pts->lista[punto.ind];
        double *inc = eje == 0 ? &p->coord.incrx : &p->coord.incry;
        if (*inc == 0) continue;
        double x, y, xr, yr;
        // Read again for each axis, because an accepted x value has moved the point before y is
        // asked.
        cota_xy_punto(punto.ind, pts, &x, &y);
        int16_t nivel;
        double ax, ay;
        if (eje == 0) {
            cota_xy_ref(p->coord.puntox, pts, &xr, NULL);
            nivel = egeo_nivel_x(punto.ind, pts);
            // The x dimension is horizontal at the point's own height, from the reference's x to
            // the point; the y dimension is the same with the axes exchanged.
            ax = xr;
            ay = y;
        } else {
            cota_xy_ref(p->coord.puntoy, pts, NULL, &yr);
            nivel = egeo_nivel_y(punto.ind, pts);
            ax = x;
            ay = yr;
        }
        double tx, ty;
        egeo_pos_texto(ax, ay, x, y, nivel, &tx, &ty);
        d_ClipPantalla();
        cdib_resalta_cota(vplan_salida_actual(), ax, ay, x, y, nivel);
        for (;;) {
            double v = redondea(*inc);
            if (egeo_edita_valor(tx, ty, cero, &v) == 0) {
                borra_nuevo(punto, asoc, geo);
                if (corrio_x) ls_ajusta_vista();
                else ls_redibuja();
                return 1;
            }
            // The coordinate minus the old increment is the reference, and the typed value is
            // added to that. At x = 70 with increment 20 the reference is 50, so typing 25 gives
            // 75. This place is tested before anything is stored.
            const double nuevo = v - *inc + (eje == 0 ? x : y);
            if (otro_cerca(eje == 0 ? nuevo : x, eje == 0 ? y : nuevo, t, asoc, pts, punto)) continue;
            const double antes = *inc;
            *inc = v;
            // Points measured from this one move with it, so the value is stored on trial, checked
            // over all sets, and put back before the box opens again.
            if (!alineados_validos(geo)) {
                *inc = antes;
                continue;
            }
            break;
        }
        ls_ajusta_vista();
        if (eje == 0) corrio_x = true;
    }
    return 2;
}

// The reference coordinate, the point's coordinate and the border position
// of an 'H' or 'V' point's dimension.
static void datos_horver(const cota_punto_t *p, uint16_t ind, const cota_puntos_t *pts, double *cr, double *c)
{
    if (p->horver.HoV == 'V') {
        cota_xy_ref(p->horver.punto, pts, cr, NULL);
        cota_xy_punto(ind, pts, c, NULL);
    } else {
        cota_xy_ref(p->horver.punto, pts, NULL, cr);
        cota_xy_punto(ind, pts, NULL, c);
    }
}

// Same return values as the other entry editors: 2 keeps the point, 1 means it was deleted. There
// is one increment to ask for, and an increment of 0 has no dimension, so it counts as accepted
// without a question.
int16_t egeo_edita_horver(cota_ref_t punto, uint16_t asoc, geo_t *geo)
{
    cota_puntos_t *pts = cota_puntos_geo(punto.base, asoc, geo);
    ASERTO_TEXTO(pts->lista[punto.ind].tipo == COTA_HORVER, "puntos->lista[punto.ind].tipo == COTA_HORVER");
    const BOOL cero = cero_permitido(punto, asoc, pts);
    cota_punto_t *p = &pts->lista[punto.ind];
    if (p->horver.incr == 0) return 2;
    d_ClipPantalla();
    vplan_salida_t *s = vplan_salida_actual();
    double cr, c, tx, ty;
    datos_horver(p, punto.ind, pts, &cr, &c);
    if (p->horver.HoV == 'V') {
        // An 'H' or 'V' point has no position along its own line, so its dimension is placed at
        // the border: at height b for 'V', at abscissa b for 'H'.
        const double b = cdib_posicion_borde('V', cr, c);
        tx = (cr + c) / 2;
        ty = b;
        cdib_guia_x(s, c);
        cdib_resalta_cota(s, cr, b, c, b, 0);
    } else {
        ASERTO_TEXTO(p->horver.HoV == 'H', "puntos->lista[punto.ind].horver.HoV == 'H'");
        const double b = cdib_posicion_borde('H', cr, c);
        tx = b;
        ty = (cr + c) / 2;
        cdib_guia_y(s, c);
        cdib_resalta_cota(s, b, cr, b, c, 0);
    }
    for (;;) {
        // Taken from the stored increment on each pass, so after a refused value the box offers
        // the old one again.
        double v = p->horver.incr;
        if (egeo_edita_valor(tx, ty, cero, &v) == 0) {
            borra_nuevo(punto, asoc, geo);
            ls_redibuja();
            return 1;
        }
        const double antes = p->horver.incr;
        p->horver.incr = v;
        if (alineados_validos(geo)) break;
        p->horver.incr = antes;
    }
    ls_ajusta_vista();
    return 2;
}

/* ---------------------------------------------------------------- picking a dimension */

namespace {
// One dimension that could be picked: the two ends of its line before the shift to its level, and
// what is needed to edit it afterwards. The order of the ends does not matter, since only their
// middle is compared with the click.
struct Candidato {
    double ax, ay, bx, by;
    int16_t nivel;
    int tipo;           // 1 x increment, 2 y increment, 3 distance, 4 'H'/'V' increment
    // Whether the box may accept 0; set when the dimension is measured from the origin.
    BOOL cero;
    uint16_t punto;
};
}   // namespace

// The pointer leads into the set's list, so it holds only while no point is added or removed.
// egeo_edita_cota changes values in place and does neither.
static double *campo(cota_punto_t *p, int tipo)
{
    switch (tipo) {
    case 1: return &p->coord.incrx;
    case 2: return &p->coord.incry;
    case 3: return &p->alin.incr;
    default: return &p->horver.incr;
    }
}

// A click picks the dimension whose text is nearest, with no distance limit, and opens its value
// box. Returns 2 after a change, 0 when nothing was changed and FINALIZAR on key -1.
int16_t egeo_edita_cota(BOOL de_base, uint16_t asoc, geo_t *geo, int tecla, double x, double y)
{
    if (tecla == -1) return FINALIZAR;
    if (tecla != '1') return 0;
    cota_puntos_t *pts = cota_puntos_geo(de_base, asoc, geo);
    bool hay = false;
    Candidato mejor = {};
    double dmejor = DBL_MAX;
    auto considera = [&](const Candidato &c) {
        double tx, ty;
        egeo_pos_texto(c.ax, c.ay, c.bx, c.by, c.nivel, &tx, &ty);
        const double d = distancia(tx, ty, x, y);
        // The strict comparison keeps the first candidate when two texts are equally near, so the
        // lower point index wins, and x before y within a point.
        if (!hay || d < dmejor) {
            hay = true;
            dmejor = d;
            mejor = c;
        }
    };
    for (uint16_t i = 0; i < pts->numero; i++) {
        const cota_punto_t *p = &pts->lista[i];
        if (!visible(ref_de(i, pts), pts)) continue;
        double px, py;
        egeo_xy_dibujo(i, pts, &px, &py);
        if (p->tipo == COTA_ALIN) {
            ASERTO_TEXTO(p->alin.incr != 0., "puntos->lista[i].alin.incr != 0.");
            // This has to come before egeo_nivel_alin, which asserts that the first end is shown.
            // The coordinate cases below test their references for the same reason.
            if (!visible(p->alin.punto1, pts)) continue;
            double x1, y1;
            egeo_xy_dibujo_ref(p->alin.punto1, pts, &x1, &y1);
            considera({x1, y1, px, py, egeo_nivel_alin(i, pts), 3, FALSO, i});
        } else if (p->tipo == COTA_COORD) {
            if (p->coord.incrx != 0 && visible(p->coord.puntox, pts)) {
                double x1, y1;
                egeo_xy_dibujo_ref(p->coord.puntox, pts, &x1, &y1);
                considera({x1, py, px, py, egeo_nivel_x(i, pts), 1,
                           static_cast<BOOL>(p->coord.puntox.ind == USHRT_MAX ? CIERTO : FALSO), i});
            }
            if (p->coord.incry != 0 && visible(p->coord.puntoy, pts)) {
                double x2, y2;
                egeo_xy_dibujo_ref(p->coord.puntoy, pts, &x2, &y2);
                considera({px, y2, px, py, egeo_nivel_y(i, pts), 2,
                           static_cast<BOOL>(p->coord.puntoy.ind == USHRT_MAX ? CIERTO : FALSO), i});
            }
        } else {
            ASERTO_TEXTO(p->tipo == COTA_HORVER, "puntos->lista[i].tipo == COTA_HORVER");
            if (p->tipo != COTA_HORVER || p->horver.incr == 0 || !visible(p->horver.punto, pts)) continue;
            double cr, c;
            datos_horver(p, i, pts, &cr, &c);
            const BOOL cero = p->horver.punto.ind == USHRT_MAX ? CIERTO : FALSO;
            if (p->horver.HoV == 'H') {
                const double b = cdib_posicion_borde('H', c, cr);
                // Level 0, because 'H' and 'V' dimensions are drawn at the border and are not
                // stacked by level.
                considera({b, c, b, cr, 0, 4, cero, i});
            } else {
                const double b = cdib_posicion_borde('V', c, cr);
                considera({c, b, cr, b, 0, 4, cero, i});
            }
        }
    }
    // Happens with an empty set, or when every dimension is hidden or has a zero increment.
    if (!hay) {
        sonido_pitido(4);
        return 0;
    }
    d_ClipPantalla();
    cdib_resalta_cota(vplan_salida_actual(), mejor.ax, mejor.ay, mejor.bx, mejor.by, mejor.nivel);
    double L = 0;
    if (mejor.tipo == 3) {
        ASERTO_TEXTO(pts->lista[mejor.punto].tipo == COTA_ALIN, "puntos->lista[puntoCota].tipo == COTA_ALIN");
        double x1, y1, x2, y2;
        cota_xy_ref(pts->lista[mejor.punto].alin.punto1, pts, &x1, &y1);
        cota_xy_ref(pts->lista[mejor.punto].alin.punto2, pts, &x2, &y2);
        L = distancia(x1, y1, x2, y2);
    }
    double tx, ty;
    egeo_pos_texto(mejor.ax, mejor.ay, mejor.bx, mejor.by, mejor.nivel, &tx, &ty);
    double *f = campo(&pts->lista[mejor.punto], mejor.tipo);
    // Kept outside the loop: after a refused value the box opens again with what was typed, while
    // *f still holds the old increment.
    double v = *f;
    for (;;) {
        // The point existed before this edit, so a cancel leaves its value alone and deletes
        // nothing, unlike the cancel of a new point.
        if (egeo_edita_valor(tx, ty, mejor.cero, &v) == 0) {
            ls_redibuja();
            return 0;
        }
        if (mejor.tipo == 3 && !(TOL_VALOR < v && v < L - TOL_VALOR)) continue;
        const double antes = *f;
        *f = v;
        if (alineados_validos(geo)) break;
        *f = antes;
    }
    ls_ajusta_vista();
    return 2;
}

/* ---------------------------------------------------------------- entry */

void egeo_desfase(const cota_puntos_t *puntos, char tipo, cota_ref_t punto, double x, double y, double *desfase)
{
    if (desfase == NULL) return;
    double xp = 0, yp = 0;
    if (tipo == 'H') {
        cota_xy_ref(punto, puntos, NULL, &yp);
        desfase[0] = 0;
        desfase[1] = y - yp;
    } else if (tipo == 'V') {
        cota_xy_ref(punto, puntos, &xp, NULL);
        desfase[0] = x - xp;
        desfase[1] = 0;
    } else {
        cota_xy_ref(punto, puntos, &xp, &yp);
        desfase[0] = x - xp;
        desfase[1] = y - yp;
    }
}

// Handles all input that is not a click: key '2' gives 1 and other keys give 0. Key -1 returns
// before *nuevo is written, so a caller that reads it must set it beforehand.
static int16_t teclas(int tecla, BOOL *nuevo)
{
    if (tecla == -1) return FINALIZAR;
    if (nuevo != NULL) *nuevo = FALSO;
    return tecla == '2' ? 1 : 0;
}

// Returns 2 with the point in *punto, new or already there. A point that was made and then
// cancelled returns 0 with *nuevo still CIERTO and *punto untouched; egeo_mueve_punto needs that
// pair to know that its membership array is gone.
int16_t egeo_entra_punto(void *datos, BOOL de_base, uint16_t asoc, BOOL *asocArray, geo_t *geo, int tecla, double x,
                         double y, double tolerancia, cota_ref_t, cota_ref_t *punto, BOOL *nuevo, double *desfase)
{
    if (tecla != '1') return teclas(tecla, nuevo);
    cota_puntos_t *pts = cota_puntos_geo(de_base, asoc, geo);
    cota_segs_t *segs = cota_segs_geo(de_base, asoc, geo);
    sonido_pitido(0);
    cota_ref_t r;
    BOOL es_nuevo;
    // A set with segments goes through the segment version of the entry, since a new point may
    // split a segment.
    if (segs != NULL) {
        ASERTO_TEXTO(segs->puntos == pts, "segmentos->puntos == puntos");
        es_nuevo = cota_entra_punto_seg(x, y, tolerancia, datos, de_base, asoc, asocArray, geo, NULL, &r);
    } else {
        es_nuevo = cota_entra_punto(x, y, tolerancia, datos, geo->numAsoc, asoc, asocArray, pts, &r);
    }
    if (nuevo != NULL) *nuevo = es_nuevo;
    if (r.ind == USHRT_MAX) return 0;   // a full set made nothing (reported)
    if (es_nuevo) {
        // The set is chosen by the reference that came back, not by de_base, because r.ind is an
        // index into the set that r.base names.
        cota_puntos_t *ps = cota_puntos_geo(r.base, asoc, geo);
        cota_punto_t *p = &ps->lista[r.ind];
        // The only point there is has nothing but the origin to be measured from, so its
        // increments are the click's own coordinates.
        if ((ps->PunBase == NULL || ps->PunBase->numero == 0) && ps->numero == 1) {
            ASERTO_TEXTO(p->tipo == COTA_COORD, "puntos->lista[punto.ind].tipo == COTA_COORD");
            ASERTO_TEXTO(p->coord.puntox.ind == USHRT_MAX, "puntos->lista[punto.ind].coord.puntox.ind == USHRT_MAX");
            ASERTO_TEXTO(p->coord.puntoy.ind == USHRT_MAX, "puntos->lista[punto.ind].coord.puntoy.ind == USHRT_MAX");
            if (p->tipo == COTA_COORD) {
                // A coordinate within the tolerance of an axis is put on it. With tolerance 0.5 a
                // click at (0.3, 40) stores 0 and 40, and egeo_edita_coord then asks only for y.
                p->coord.incrx = std::fabs(x) > tolerancia ? x : 0;
                p->coord.incry = std::fabs(y) > tolerancia ? y : 0;
            }
        }
        // A tolerance of 0 enters the point without interaction: it is drawn, but there is no
        // offset and no value question. The offset is taken before the edit, which may move the
        // point away from the click.
        if (tolerancia != 0) egeo_desfase(ps, ' ', r, x, y, desfase);
        double dx, dy;
        egeo_xy_dibujo(r.ind, ps, &dx, &dy);
        egeo_dibuja_cotas_punto(dx, dy, r.ind, ps);
        if (tolerancia != 0) {
            int16_t e = 2;
            if (p->tipo == COTA_COORD) e = egeo_edita_coord(r, asoc, geo, tolerancia);
            else if (p->tipo == COTA_ALIN) e = egeo_edita_alin(r, asoc, geo, tolerancia);
            else ERROR_INTERNO();
            if (e == 1) return 0;
        }
    }
    if (punto != NULL) *punto = r;
    return 2;
}

// Works like egeo_entra_punto but enters directly in the point set, without looking at segments,
// because such a point has only one coordinate.
int16_t egeo_entra_horver(void *datos, BOOL de_base, uint16_t asoc, BOOL *asocArray, geo_t *geo, int tecla, double x,
                          double y, char HoV, double tolerancia, cota_ref_t, cota_ref_t *punto, BOOL *nuevo,
                          double *desfase)
{
    if (tecla != '1') return teclas(tecla, nuevo);
    cota_puntos_t *pts = cota_puntos_geo(de_base, asoc, geo);
    sonido_pitido(0);
    cota_ref_t r;
    const BOOL es_nuevo = cota_entra_horver(x, y, tolerancia, HoV, datos, geo->numAsoc, asoc, asocArray, pts, &r);
    if (nuevo != NULL) *nuevo = es_nuevo;
    if (r.ind == USHRT_MAX) return 0;
    if (es_nuevo) {
        cota_puntos_t *ps = cota_puntos_geo(r.base, asoc, geo);
        cota_punto_t *p = &ps->lista[r.ind];
        ASERTO_TEXTO(p->tipo == COTA_HORVER, "puntos->lista[punto.ind].tipo == COTA_HORVER");
        // Looks for another point that has the same coordinate to measure from: any ordinary
        // point, or one with the same letter. An 'H' point has no x, so it is no company for a 'V'
        // point.
        bool compania = false;
        for (uint16_t j = 0; j < ps->numero && !compania; j++)
            if (j != r.ind && (ps->lista[j].tipo != COTA_HORVER || ps->lista[j].horver.HoV == p->horver.HoV))
                compania = true;
        if ((ps->PunBase != NULL && ps->PunBase->numero > 0) || compania) {
            ASERTO_TEXTO(p->horver.punto.ind != USHRT_MAX, "puntos->lista[punto.ind].horver.punto.ind != USHRT_MAX");
        } else {
            // With no such point and an empty base, the reference must be the origin, and the
            // increment is the clicked coordinate itself, or 0 within the tolerance.
            ASERTO_TEXTO(p->horver.punto.ind == USHRT_MAX, "puntos->lista[punto.ind].horver.punto.ind == USHRT_MAX");
            if (p->horver.HoV != 'H') ASERTO_TEXTO(p->horver.HoV == 'V', "HoV == 'V'");
            const double c = p->horver.HoV == 'H' ? y : x;
            p->horver.incr = std::fabs(c) > tolerancia ? c : 0;
        }
        if (tolerancia != 0) egeo_desfase(ps, p->horver.HoV, r, x, y, desfase);
        double dx, dy;
        egeo_xy_dibujo(r.ind, ps, &dx, &dy);
        egeo_dibuja_cotas_punto(dx, dy, r.ind, ps);
        if (tolerancia != 0 && egeo_edita_horver(r, asoc, geo) == 1) return 0;
    }
    if (punto != NULL) *punto = r;
    return 2;
}

/* ---------------------------------------------------------------- move */

array_t *egeo_vecinos(cota_ref_t punto, const cota_puntos_t *puntos, const cota_segs_t *segmentos)
{
    array_t *a = arr_Crear(0, elem_PUNTO2D, 0);
    if (segmentos == NULL) return a;
    for (uint16_t k = 0; k < segmentos->numero; k++) {
        const cota_seg_t *s = &segmentos->lista[k];
        double x, y;
        if (cota_mismo_punto(s->origen, punto)) {
            cota_xy_ref(s->extremo, puntos, &x, &y);
            arr_AnyadirPunto2D(a, x, y);
        } else if (cota_mismo_punto(s->extremo, punto)) {
            cota_xy_ref(s->origen, puntos, &x, &y);
            arr_AnyadirPunto2D(a, x, y);
        }
    }
    return a;
}

// The state of a move lives between calls in these variables. An index of USHRT_MAX here means
// that no move is under way.
static cota_ref_t s_movido = {USHRT_MAX, CIERTO};
static array_t *s_vecinos = NULL;
// A copy of the moved point's membership, to be handed to the new point. It is owned here until a
// new point takes it.
static BOOL *s_asoc = NULL;
// The place where the band was last drawn; it must be erased at exactly this place.
static double s_x = 0, s_y = 0;
static BOOL esta_dibujado = FALSO;

BOOL egeo_moviendo(void) { return s_movido.ind != USHRT_MAX ? CIERTO : FALSO; }

// Drawing the band a second time at the same place removes it. Each change of esta_dibujado goes
// with this, and s_vecinos must stay the same between the two calls.
static void banda(double x, double y) { cdib_elastico_vecinos(vplan_salida_actual(), x, y, s_vecinos); }

static void termina_movimiento(const geo_t *geo)
{
    if (s_vecinos != NULL) arr_Destruir(s_vecinos);
    s_vecinos = NULL;
    // Needs s_movido.base to free the array, so s_movido is reset only after this.
    cota_libera_asoc(&s_asoc, s_movido.base, geo->numAsoc);
    s_movido = cota_punto_nulo();
}

// Reads the membership from the moved point itself, so s_movido must be set and the point must
// still exist.
static BOOL *copia_asoc_movido(BOOL de_base, uint16_t asoc, geo_t *geo)
{
    const cota_puntos_t *pm = cota_puntos_geo(s_movido.base, asoc, geo);
    (void)de_base;
    return cota_copia_asoc(pm->lista[s_movido.ind].asoc, s_movido.base, geo->numAsoc);
}

// Whether putting point ref (read in set pts) in movido's place would make
// a cycle: the aligned points that name movido are made to name ref, so
// ref must not reach, through its references, an aligned point that names
// movido (a point defined from movido by increments is only re-expressed
// when movido goes).  A base point's references are base points.
static bool depende_de(cota_ref_t ref, cota_ref_t movido, const cota_puntos_t *pts)
{
    const cota_puntos_t *base = pts->PunBase != NULL ? pts->PunBase : pts;
    // One mark per point in each set, so a point reached by several paths is expanded once and the
    // walk ends even with shared references.
    std::vector<char> visto_b(base->numero, 0), visto_a(pts->PunBase != NULL ? pts->numero : 0, 0);
    std::vector<cota_ref_t> pila;
    bool ciclo = false;
    auto sigue = [&](cota_ref_t q, bool desde_base, bool alineado) {
        if (q.ind == USHRT_MAX) return;
        if (desde_base) q.base = CIERTO;
        if (cota_mismo_punto(q, movido)) {
            ciclo = ciclo || alineado;
            // A branch stops at the moved point whether or not it counts as a cycle, since what
            // lies behind that point does not matter here.
            return;
        }
        pila.push_back(q);
    };
    // The starting reference is passed as not aligned, so ref being movido itself is not reported
    // as a cycle.
    sigue(ref, pts->PunBase == NULL, false);
    while (!pila.empty() && !ciclo) {
        const cota_ref_t r = pila.back();
        pila.pop_back();
        const bool en_base = r.base || pts->PunBase == NULL;
        const cota_puntos_t *s = en_base ? base : pts;
        std::vector<char> &visto = en_base ? visto_b : visto_a;
        if (r.ind >= s->numero || visto[r.ind]) continue;
        visto[r.ind] = 1;
        const cota_punto_t *p = &s->lista[r.ind];
        switch (p->tipo) {
        case COTA_COORD:
            sigue(p->coord.puntox, en_base, false);
            sigue(p->coord.puntoy, en_base, false);
            break;
        case COTA_ALIN:
            sigue(p->alin.punto1, en_base, true);
            sigue(p->alin.punto2, en_base, true);
            break;
        default: sigue(p->horver.punto, en_base, false); break;
        }
    }
    return ciclo;
}

// One step of a move, called for each input event. The first click picks a point, later calls make
// the band follow the pointer, and the next click places it. Once a point is picked, 0 means the
// move goes on, 1 that it ended without a change and 2 that it was completed.
int16_t egeo_mueve_punto(BOOL de_base, uint16_t asoc, geo_t *geo, int tecla, double x, double y, double tolerancia,
                         int16_t accion)
{
    cota_puntos_t *pts = cota_puntos_geo(de_base, asoc, geo);
    cota_segs_t *segs = cota_segs_geo(de_base, asoc, geo);
    if (s_movido.ind == USHRT_MAX) {
        if (tecla == -1) return FINALIZAR;
        if (tecla != '1') return 0;
        if (pts->numero == 0) {
            sonido_pitido(1);
            return 0;
        }
        sonido_pitido(0);
        cota_ref_t r;
        if (!cota_punto_cercano(x, y, tolerancia, ' ', asoc, pts, &r)) {
            sonido_pitido(4);
            return 0;
        }
        s_movido = r;
        // Must follow the assignment of s_movido, which the copy reads. The neighbours below are
        // taken once, because only the moved end follows the pointer.
        s_asoc = copia_asoc_movido(de_base, asoc, geo);
        ASERTO_TEXTO(s_vecinos == NULL, "seg == NULL");
        if (s_vecinos != NULL) arr_Destruir(s_vecinos);
        s_vecinos = egeo_vecinos(r, pts, segs);
        ASERTO(!esta_dibujado);
        d_ClipPantalla();
        banda(x, y);
        s_x = x;
        s_y = y;
        esta_dibujado = CIERTO;
        return 0;
    }
    // During a move this key drops only the move and returns 1, not FINALIZAR. The band is erased
    // before termina_movimiento destroys the neighbours it is drawn from.
    if (tecla == -1) {
        if (esta_dibujado) banda(s_x, s_y);
        esta_dibujado = FALSO;
        termina_movimiento(geo);
        return 1;
    }
    const bool otro_sitio = x != s_x || y != s_y;
    d_ClipPantalla();
    // The old band goes before a new one is drawn, and also when the pointer leaves the window. An
    // event at the same place leaves the band as it is.
    if (esta_dibujado && accion != EGEO_ENTRA_VENTANA && (accion == SALE_VENTANA || otro_sitio)) {
        banda(s_x, s_y);
        esta_dibujado = FALSO;
    }
    if (accion != SALE_VENTANA && otro_sitio) {
        ASERTO(!esta_dibujado);
        banda(x, y);
        s_x = x;
        s_y = y;
        esta_dibujado = CIERTO;
    }
    const cota_puntos_t *pm = cota_puntos_geo(s_movido.base, asoc, geo);
    // The moved point's data goes to the point that replaces it, as its membership does.
    void *datos = pm->lista[s_movido.ind].datos;
    cota_ref_t destino = cota_punto_nulo();
    BOOL nuevo = FALSO;
    // Called on every event, not just clicks; for any other input it returns through teclas
    // without touching the set.
    const int16_t r = egeo_entra_punto(datos, s_movido.base, asoc, s_asoc, geo, tecla, x, y, tolerancia, s_movido,
                                       &destino, &nuevo, NULL);
    if (nuevo) {
        ASERTO(esta_dibujado);
        esta_dibujado = FALSO;
        s_asoc = NULL;   // the new point took it
        if (r == 0) s_asoc = copia_asoc_movido(de_base, asoc, geo);
    }
    if (r == 1 || r == 2) {
        if (esta_dibujado) {
            ASERTO(accion != SALE_VENTANA);
            banda(s_x, s_y);
            esta_dibujado = FALSO;
        }
        if (s_vecinos != NULL) arr_Destruir(s_vecinos);
        s_vecinos = NULL;
    }
    if (r == 2) {
        // Copied because termina_movimiento clears s_movido, while the steps below still need to
        // know which point was moved.
        const cota_ref_t movido = s_movido;
        // The click found the moved point itself, so there is nothing to replace; without this
        // test the point would be deleted as its own replacement.
        if (cota_mismo_punto(destino, movido)) {
            termina_movimiento(geo);
            return 2;
        }
        if (!depende_de(destino, movido, cota_puntos_geo(movido.base, asoc, geo)) &&
            cota_cambio_valido(movido, destino, asoc, geo)) {
            // References and segments are turned over to the destination first, and only then is
            // the moved point deleted, so that nothing names it when it goes.
            cota_cambia_punto(movido, destino, de_base, geo->numAsoc, segs);
            cota_borra_punto_geo(movido, asoc, geo);
            termina_movimiento(geo);
            // Joining two points can make segments equal: with A-C and B-C, moving A onto B leaves
            // B-C twice. Cutting segments can produce repeats again, so the cleaning is done once
            // more when something was cut.
            cota_quita_segs_repetidos(de_base, geo->numAsoc, segs);
            if (cota_corta_segs(de_base, asoc, geo)) cota_quita_segs_repetidos(de_base, geo->numAsoc, segs);
            ls_ajusta_vista();
            return 2;
        }
        sonido_pitido(4);
        termina_movimiento(geo);
        // Only a point made by this very click is removed again; a destination that was there
        // before stays.
        if (nuevo) {
            borra_nuevo(destino, asoc, geo);
            ls_ajusta_vista();
        }
        return 1;
    }
    // Key '2' gives up the move. The band and the neighbours were already dealt with above, so
    // only the remaining state is released.
    if (r == 1) {
        sonido_pitido(1);
        termina_movimiento(geo);
        return 1;
    }
    return 0;
}
