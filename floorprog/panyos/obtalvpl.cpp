// obtalvpl.cpp - laying the precast pieces of a hollow-core panel (the
// model and the departures: obtalvpl.h).
#define MODULO_FUENTE "obtalvpl (PANYOS)"

#include "obtalvpl.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "alvplapa.h"
#include "apoyo.h"
#include "bigpilar.h"
#include "panyo.h"
#include "pvt.h"
#include "recintos.h"
#include "trozovig.h"
#include "veassert.h"
#include "velknomb.h"
#include "velkspy.h"
#include "viga.h"
#include "vigueta.h"

namespace {

// Lengths here are in metres, so this is 0.05 mm. The same figure also serves as the tolerance of
// pure ratios, such as a distance divided by the piece width.
const double TOL = 0.00005;

// The strict tests need a difference beyond TOL and the others forgive one up to TOL: 1.00004 is
// not mayor than 1, while 0.99996 is still mayor_igual to it.
bool mayor(double a, double b) { return a > b + TOL; }
bool mayor_igual(double a, double b) { return a >= b - TOL; }
bool menor(double a, double b) { return a < b - TOL; }
bool menor_igual(double a, double b) { return a <= b + TOL; }

// A working line: a piece axis (its width in cm) or a border.
struct linea_t {
    punto_t o, e;
    int tipo;           // VT_EJE_ALVEOPLACA or VT_BORDE_ALVEOPLACA
    // Stays 0 on borders. An axis from partes_dentro also has 0 until the caller fills in the cut
    // width.
    uint16_t ancho_cm;
};

punto_t mas(punto_t a, punto_t b) { return {a.x + b.x, a.y + b.y}; }
punto_t menos(punto_t a, punto_t b) { return {a.x - b.x, a.y - b.y}; }
punto_t por(punto_t a, double k) { return {a.x * k, a.y * k}; }
double escalar(punto_t a, punto_t b) { return a.x * b.x + a.y * b.y; }
// Cross product: positive when b points to the left of a, zero when they are parallel. The sign of
// lado rests on it.
double vectorial(punto_t a, punto_t b) { return a.x * b.y - a.y * b.x; }
double modulo(punto_t a) { return std::hypot(a.x, a.y); }

// Signed distance of q from the line p1-p2, positive on its left.
double lado(punto_t p1, punto_t p2, punto_t q)
{
    // A line of no length has no left side, so the answer is 0, which callers read as lying on the
    // line.
    const double l = modulo(menos(p2, p1));
    return l > 0 ? vectorial(menos(p2, p1), menos(q, p1)) / l : 0.;
}

punto_t pie(punto_t q, punto_t a, punto_t b)   // foot of the perpendicular on the line a-b
{
    const punto_t d = menos(b, a);
    const double l2 = escalar(d, d);
    // When a and b coincide the foot is a itself, which avoids a division by zero.
    return l2 > 0 ? mas(a, por(d, escalar(menos(q, a), d) / l2)) : a;
}

// Where the lines a1-a2 and b1-b2 meet; false when parallel.
bool corte_rectas(punto_t a1, punto_t a2, punto_t b1, punto_t b2, punto_t *x)
{
    const punto_t da = menos(a2, a1), db = menos(b2, b1);
    const double d = vectorial(da, db);
    // A segment of no length also gives a zero product, so it is answered as parallel. *x is then
    // left untouched.
    if (std::fabs(d) < 1e-12) return false;
    *x = mas(a1, por(da, vectorial(menos(b1, a1), db) / d));
    return true;
}

// The crossings of the line through p along (c, s) with the contour, in
// increasing order along it.
std::vector<punto_t> cortes(punto_t p, double c, double s, const lista_t *rec)
{
    const punto_t q = {p.x + c, p.y + s};
    std::vector<punto_t> v;
    lista_t *l = r_cortes_recta(&p, &q, rec);
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) v.push_back(*(const punto_t *)l_dato(n));
    if (l != NULL) r_libera(l);
    // The sort gives front() and back() their meaning as first and last crossing along the
    // direction. partes_dentro pairs neighbours and remanente takes the two ends on the strength
    // of it.
    std::sort(v.begin(), v.end(), [&](const punto_t &a, const punto_t &b) { return a.x * c + a.y * s < b.x * c + b.y * s; });
    return v;
}

// The parts of that line inside the contour: consecutive distinct
// crossings whose midpoint is not outside.
std::vector<linea_t> partes_dentro(punto_t p, double c, double s, const lista_t *rec)
{
    const std::vector<punto_t> v = cortes(p, c, s, rec);
    std::vector<linea_t> r;
    // Written as i + 1 < size so that an empty vector does not wrap round. Four crossings of a
    // U-shaped contour give three intervals, of which the middle one, over the notch, is dropped.
    for (size_t i = 0; i + 1 < v.size(); i++) {
        if (menor_igual(modulo(menos(v[i + 1], v[i])), 0.)) continue;
        const punto_t m = por(mas(v[i], v[i + 1]), 0.5);
        if (r_punto_dentro(&m, rec) != 0) r.push_back({v[i], v[i + 1], VT_EJE_ALVEOPLACA, 0});
    }
    return r;
}

// What the steps of one laying share. The pointers are borrowed from the panel, (c, s) is the unit
// direction of the pieces, and the widths and the side bearing are in metres. correcta starts true
// and is only ever lowered.
struct laying_t {
    panyo_t *pa;
    alv_panyo_t *alv;
    const lista_t *rec;
    double c, s;
    double w, w_min, e_lat;
    bool correcta;
};

// Remainder border at one side from the border b: the new border line into
// *R and its width into *r; false when there is none.
bool remanente(const laying_t &L, const linea_t &b, punto_t n, bool primero, linea_t *R, double *r)
{
    const punto_t p1 = b.o, p2 = b.e, dir = {L.c, L.s};
    // 1. The nearest side beam on the outer side.
    bool asignado = false;
    double dmin = 0;
    for (uint16_t k = 0; k < L.pa->num_trozos_viga; k++) {
        const trozo_viga_t *t = L.pa->trozos_viga[k];
        const punto_t a = t->apOrg->punto, e = t->apExt->punto;
        const double lt = modulo(menos(e, a));
        if (lt <= 0) continue;
        // Sine of the angle between the beam piece and the laying direction. From 0.5 (30 degrees)
        // up the piece is not taken as a side beam; below 0.0175 (about 1 degree) it is treated as
        // parallel.
        const double seno = std::fabs(vectorial(menos(e, a), dir)) / lt;
        if (seno >= 0.5) continue;
        const double la = lado(p1, p2, a), le = lado(p1, p2, e);
        // Both ends must be beyond the border, so a slanting beam with one end inside it is passed
        // over. The outer side is the left one (positive) at the first border and the right one
        // (negative) at the last.
        const bool fuera = primero ? (la > TOL && le > TOL) : (la <= TOL && le <= TOL);
        if (!fuera) continue;
        double h = 0;
        if (seno < 0.0175) {
            double izq = 0, der = 0;
            vi_anchos(t->viga, &izq, &der);
            // The beam's width differs on its two sides, so the side on which this panel lies is
            // looked up first. The panel may be either of the two that the piece separates.
            const int32_t l_pa = t->panyo1 == L.pa ? t->lados[0] : t->lados[1];
            h = l_pa == LADO_TRV_IZQ ? izq : der;
        }
        for (punto_t q : {a, e}) {
            double d = std::fabs(lado(p1, p2, q));
            // The gap ends at the beam's face plus the side bearing, which cannot exceed the
            // beam's own width h. With the axis 0.80 away, h 0.15 and e_lat 0.05 the gap is 0.80 -
            // 0.10 = 0.70.
            if (seno < 0.0175) d = std::max(0., d - (h - std::min(L.e_lat, h)));
            if (!asignado || menor(d, dmin)) dmin = d, asignado = true;
        }
    }
    if (!asignado || menor(dmin, L.w_min)) return false;
    // 2, 3. Its width, at most a full piece, and its line.
    *r = mayor(dmin, L.w) ? L.w : dmin;
    // P0-P1 is the new border line, r outwards from the old one. *r is already written by now and
    // a later step may still answer false, so the caller must go by the return value.
    const punto_t P0 = mas(p1, por(n, *r)), P1 = mas(P0, dir);
    // 4. The nearest contour corner beyond the border along the direction.
    bool hay = false;
    punto_t V{};
    double dv = DBL_MAX;
    const punto_t q1 = mas(p1, dir);
    for (nodo_lista_t *nd = l_primero(L.rec); nd != NULL; nd = l_siguiente(nd, L.rec)) {
        const punto_t v2 = *(const punto_t *)l_dato(nd);
        const punto_t v1 = *(const punto_t *)l_dato(r_anterior(nd, L.rec));
        // The sign change at the last side makes outward distances positive on both sides, so one
        // test serves for the two.
        const double s1 = lado(p1, q1, v1) * (primero ? 1 : -1), s2 = lado(p1, q1, v2) * (primero ? 1 : -1);
        if (!(s1 > TOL && s2 > TOL)) continue;
        const double le = modulo(menos(v2, v1));
        if (le <= 0 || std::fabs(vectorial(menos(v2, v1), dir)) / le >= 0.5) continue;
        for (punto_t v : {v2, v1}) {
            const double d = std::fabs(lado(p1, p2, v));
            if (d < dv) dv = d, V = v, hay = true;
        }
    }
    // 5. The ends of the border.
    punto_t x1, x2;
    if (!hay) {
        x1 = pie(p1, P0, P1);
        x2 = pie(p2, P0, P1);
    } else {
        const std::vector<punto_t> a = cortes(menos(V, por(n, 0.001)), L.c, L.s, L.rec);
        const std::vector<punto_t> b2 = cortes(menos(V, por(n, 0.002)), L.c, L.s, L.rec);
        if (a.empty() || b2.empty() || !corte_rectas(a.front(), b2.front(), P0, P1, &x1) ||
            !corte_rectas(a.back(), b2.back(), P0, P1, &x2)) {
            x1 = pie(p1, P0, P1);
            x2 = pie(p2, P0, P1);
        }
    }
    // 6. A border that runs forwards.
    if (menor_igual(escalar(menos(x2, P0), dir), escalar(menos(x1, P0), dir))) return false;
    *R = {x1, x2, VT_BORDE_ALVEOPLACA, 0};
    return true;
}

// True when the list has a border at each end and at least one axis between them, as in border,
// axis, border. Only then is there a full piece that can be given up.
bool tiene_eje_interior(const std::vector<linea_t> &l)
{
    if (l.size() <= 2 || l.front().tipo != VT_BORDE_ALVEOPLACA || l.back().tipo != VT_BORDE_ALVEOPLACA) return false;
    for (const linea_t &x : l)
        if (x.tipo == VT_EJE_ALVEOPLACA) return true;
    return false;
}

// Whether the segment from a to b crosses a bounding beam of no width.
bool cruza_viga_sin_ancho(const panyo_t *pa, punto_t a, punto_t b)
{
    for (uint16_t k = 0; k < pa->num_trozos_viga; k++) {
        const trozo_viga_t *t = pa->trozos_viga[k];
        if (t->viga == NULL || std::fabs(vi_ancho(t->viga)) > TOL) continue;
        const punto_t p = t->apOrg->punto, q = t->apExt->punto;
        const double d1 = lado(p, q, a), d2 = lado(p, q, b), d3 = lado(a, b, p), d4 = lado(a, b, q);
        // Each segment has the ends of the other on opposite sides. A product of 0 counts too, so
        // merely touching the beam is a crossing.
        if (d1 * d2 <= 0 && d3 * d4 <= 0) return true;
    }
    return false;
}

// The columns at the supports of the panel's pieces.
std::vector<const bigpilar_t *> pilares_del_panyo(const panyo_t *pa)
{
    // Each column is listed once, although several beam pieces may share it. pilar_o_trozos is
    // read as a column only when the support type is APO_PILAR.
    std::vector<const bigpilar_t *> v;
    for (uint16_t k = 0; k < pa->num_trozos_viga; k++)
        for (const apoyo_t *ap : {pa->trozos_viga[k]->apOrg, pa->trozos_viga[k]->apExt})
            if (ap != NULL && ap->tipo == APO_PILAR && ap->pilar_o_trozos != NULL &&
                std::find(v.begin(), v.end(), (const bigpilar_t *)ap->pilar_o_trozos) == v.end())
                v.push_back((const bigpilar_t *)ap->pilar_o_trozos);
    return v;
}

bool en_pilar(const std::vector<const bigpilar_t *> &pilares, punto_t p)
{
    for (const bigpilar_t *bp : pilares)
        if (bp_contiene_punto(&p, bp)) return true;
    return false;
}

uint32_t num_grupos(const alv_panyo_t *alv)
{
    return alv->bordes_alveoplaca != NULL ? arr_GetNumElementos(alv->bordes_alveoplaca) : 0;
}

// Stores the pending borders as the next outline group, two points per line (origin at 2i, end at
// 2i + 1), and empties grupo for the following one. The panel data keeps the record.
void guarda_grupo(alv_panyo_t *alv, std::vector<linea_t> &grupo)
{
    borde_alveoplaca_t *b = (borde_alveoplaca_t *)mem_calloc(1, sizeof(borde_alveoplaca_t));
    b->num_bordes = (uint16_t)grupo.size();
    b->bordes = (punto_t *)mem_calloc(2 * grupo.size(), sizeof(punto_t));
    for (size_t i = 0; i < grupo.size(); i++) b->bordes[2 * i] = grupo[i].o, b->bordes[2 * i + 1] = grupo[i].e;
    if (alv->bordes_alveoplaca == NULL) alv->bordes_alveoplaca = arr_CrearPunteros();
    arr_AnyadirPuntero(alv->bordes_alveoplaca, b);
    grupo.clear();
}

void nuevo_elemento(alv_panyo_t *alv, const linea_t &eje)
{
    elemento_alveoplaca_t *e = (elemento_alveoplaca_t *)mem_calloc(1, sizeof(elemento_alveoplaca_t));
    e->origen = eje.o;
    e->extremo = eje.e;
    // The pending group before the piece has not been stored yet, so the present count is the
    // index it will get. This is why nuevo_elemento must run before guarda_grupo.
    e->indice_borde = (uint16_t)num_grupos(alv);
    // DBL_MAX marks a bearing point that has not been found; forma_extremo overwrites it when the
    // end can be shaped.
    e->apoyo_origen = e->apoyo_extremo = punto_t{DBL_MAX, DBL_MAX};
    e->ancho_cm = eje.ancho_cm;
    e->forma_alv = ALV_FORMA_REGULAR;
    e->indice_alveoplaca = ALV_INDICE_SIN_ASIGNAR;
    e->macizado = FALSO;
    if (alv->elementos_alveoplaca == NULL) alv->elementos_alveoplaca = arr_CrearPunteros();
    arr_AnyadirPuntero(alv->elementos_alveoplaca, e);
}

// Pieces and outline groups from the final list.
void construye(laying_t &L, std::vector<linea_t> &lista, double e_min)
{
    const punto_t e = {e_min * L.c, e_min * L.s};
    // Borders gather here until a border follows the waiting axis. The lines B1 A1 B2 B3 A2 B4
    // give the groups {B1}, {B2, B3}, {B4} and two pieces with indices 0 and 1, each lying between
    // its group and the next.
    std::vector<linea_t> pendiente;
    bool espera = false;
    linea_t eje{};
    auto prolonga = [&](linea_t b) {
        const punto_t m = por(mas(b.o, b.e), 0.5);
        const punto_t o2 = menos(b.o, e), e2 = mas(b.e, e);
        // Each end is lengthened by the minimum bearing on its own. An end stays where it is if
        // the longer line would cross a beam of no width.
        if (!cruza_viga_sin_ancho(L.pa, m, o2)) b.o = o2;
        if (!cruza_viga_sin_ancho(L.pa, m, e2)) b.e = e2;
        return b;
    };
    for (const linea_t &x : lista) {
        if (x.tipo == VT_BORDE_ALVEOPLACA) {
            if (espera) {
                nuevo_elemento(L.alv, eje);
                guarda_grupo(L.alv, pendiente);
                espera = false;
            }
            pendiente.push_back(prolonga(x));
            continue;
        }
        if (!espera) {
            eje = x, espera = true;
            continue;
        }
        // Two axes in a row: an axis line cut in two by the contour.
        const double l1 = modulo(menos(eje.e, eje.o)), l2 = modulo(menos(x.e, x.o));
        // A stub of at most 5 cm that is also under a tenth of the other part is dropped. Parts of
        // 0.03 and 6.00 keep the long one; 0.03 and 0.20 do not pass, since 0.03 is more than
        // 0.02.
        if (menor_igual(l1, 0.05) && l1 < 0.1 * l2) eje = x;
        else if (menor_igual(l2, 0.05) && l2 < 0.1 * l1) {
        } else {
            // The laying stops here. Pieces already made stay, the waiting axis is discarded, and
            // the pending borders are still stored because they are the far side of the last piece
            // made.
            L.correcta = false;
            espera = false;
            if (!pendiente.empty()) guarda_grupo(L.alv, pendiente);
            lista.clear();
            return;
        }
    }
    if (espera) {
        nuevo_elemento(L.alv, eje);
        guarda_grupo(L.alv, pendiente);
    } else if (!pendiente.empty()) guarda_grupo(L.alv, pendiente);
}

// A group may hold several collinear borders, cut by the contour. Its extent runs from the origin
// of the first to the end of the last.
void extremos_grupo(const borde_alveoplaca_t *b, punto_t *primero, punto_t *ultimo)
{
    *primero = b->bordes[0];
    *ultimo = b->bordes[2 * b->num_bordes - 1];
}

// Shapes one end of piece el from (a1, a2, b1, b2); fin: the far end.
void forma_extremo(const laying_t &L, elemento_alveoplaca_t *el, bool borde_pieza, punto_t a1, punto_t a2, punto_t b1,
                   punto_t b2, bool fin, double e_min, double e_max, const std::vector<const bigpilar_t *> &pilares)
{
    const punto_t db = menos(b2, b1);
    const double lb2 = escalar(db, db);
    // Position of the foot of a1 along b1-b2, as a fraction. 0 means the two borders end square to
    // each other; a negative value means a1 lies further out than b1.
    const double t = lb2 > 0 ? escalar(menos(a1, b1), db) / lb2 : 0.;
    punto_t x1 = a1, x2 = b1;
    if (std::fabs(t) > TOL) {
        const double u = std::fabs(t) * std::sqrt(lb2);
        // The borders already include the minimum bearing, so an offset up to e_max - e_min can be
        // taken up by a deeper bearing. With 0.05 and 0.12, an offset of 0.06 is squared. Inner
        // pieces get 0.10 more when exactly one of the two corners is in a column.
        bool escuadra = menor_igual(u, e_max - e_min);
        if (!escuadra && !borde_pieza && menor_igual(u, e_max - e_min + 0.1))
            escuadra = en_pilar(pilares, a1) != en_pilar(pilares, b1);
        if (escuadra) {
            // The cut goes at the corner that lies further out, and x2 is its foot on the other
            // border. Later x2 becomes the bearing point.
            if (menor(t, 0.)) x1 = a1, x2 = pie(a1, b1, b2);
            else x1 = b1, x2 = pie(b1, a1, a2);
        } else if (el->forma_alv != ALV_FORMA_SIN_APOYO) el->forma_alv = ALV_FORMA_FUERA_ENTREGA;
    }
    // When the end line is cut by the contour the piece is marked as unsupported, and both its
    // axis end and its bearing point stay as they were.
    if (r_corta_segmento(&x1, &x2, L.rec)) {
        el->forma_alv = ALV_FORMA_SIN_APOYO;
        return;
    }
    punto_t x;
    if (!corte_rectas(x1, x2, el->origen, el->extremo, &x)) {
        ERROR_INTERNO();
        return;
    }
    if (fin) el->extremo = x, el->apoyo_extremo = x2;
    else el->origen = x, el->apoyo_origen = x2;
}

void forma_extremos(const laying_t &L, double e_min, double e_max)
{
    const std::vector<const bigpilar_t *> pilares = pilares_del_panyo(L.pa);
    const uint32_t n = alvplapa_num_elementos(L.alv);
    for (uint32_t i = 0; i < n; i++) {
        elemento_alveoplaca_t *el = alvplapa_elemento(L.alv, i);
        const borde_alveoplaca_t *ga = alvplapa_borde(L.alv, el->indice_borde);
        const borde_alveoplaca_t *gb = alvplapa_borde(L.alv, (uint32_t)el->indice_borde + 1);
        // Reset once per piece, before its two ends. forma_extremo only makes the shape worse, and
        // ALV_FORMA_SIN_APOYO from the first end is not replaced by ALV_FORMA_FUERA_ENTREGA from
        // the second.
        el->forma_alv = ALV_FORMA_REGULAR;
        if (ga == NULL || gb == NULL) {
            el->forma_alv = ALV_FORMA_SIN_APOYO;
            continue;
        }
        punto_t A, A2, B, B2;
        extremos_grupo(ga, &A, &A2);
        extremos_grupo(gb, &B, &B2);
        const bool borde_pieza = i == 0 || i + 1 == n;
        forma_extremo(L, el, borde_pieza, A, A2, B, B2, false, e_min, e_max, pilares);
        // For the far end each border is passed reversed, so that the first point of each pair is
        // again the outer one and the sign of t keeps its meaning.
        forma_extremo(L, el, borde_pieza, A2, A, B2, B, true, e_min, e_max, pilares);
    }
}

}   // namespace

// Lays the panel anew: it fixes the direction, classifies the generated lines, completes both
// sides with cut pieces, then builds the pieces with their outline groups and shapes the ends. The
// old pieces go before the contour and width are checked, so a panel that fails that check ends
// with none.
void obtAlv_obtiene_placas_panyo(panyo_t *pa)
{
    ASERTO_PUNTERO(pa);
    if (pa == NULL || !pa_es_alveoplaca(pa) || pa->datos_tipo_panyo == NULL) return;
    laying_t L{};
    L.pa = pa;
    L.alv = (alv_panyo_t *)pa->datos_tipo_panyo;
    alvplapa_vacia_elementos(L.alv);
    const alveoplaca_t *tipo = &L.alv->datos_alv;
    L.w = tipo->anchos_placa_mm / 1000.0;
    L.w_min = tipo->anchos_minimo_placa_especial_mm / 1000.0;
    L.e_lat = tipo->entrega_lateral_cm / 100.0;
    const double e_min = tipo->entrega_minima_cm / 100.0, e_max = tipo->entrega_maxima_cm / 100.0;
    L.rec = pa->num_recs > 0 ? pa->rec_panyo[0] : NULL;
    if (L.rec == NULL || L.w <= 0) return;

    // Pieces run left to right or bottom to top.
    L.c = std::cos(pa->angulo), L.s = std::sin(pa->angulo);
    const double c5 = std::cos(5 * M_PI / 180), s5 = std::sin(5 * M_PI / 180);
    // Directions more than 90 degrees from 5 degrees are reversed, leaving about -85 to 95. So 90
    // stays upwards, -90 becomes 90 and 180 becomes 0. The panel's own angle is turned too, to
    // agree with c and s.
    if (L.c * c5 + L.s * s5 < 0) {
        L.c = -L.c, L.s = -L.s;
        pa->angulo = pa_angulo_normalizado(pa->angulo + M_PI, pa);
    }
    L.correcta = true;

    // The lines every half width, classified as borders and axes.
    std::vector<linea_t> lista;
    // With lines every half width, one pass yields both the joints and the axes of the full
    // pieces. A line's distance to the panel's reference point tells which it is.
    lista_t *lineas = pvt_genera_lineas(pa, pa->angulo, L.c, L.s, L.w / 2, '8', 0.00005, 0);
    for (nodo_lista_t *n = l_primero(lineas); n != NULL; n = l_siguiente(n, lineas)) {
        const vigueta_t *vt = (const vigueta_t *)l_dato(n);
        const double d = std::fabs(lado(vt->org, vt->ext, pa->punto));
        // With w = 1.2, d = 2.4 leaves 0 (a border) and d = 1.8 leaves 0.5 (an axis). TOL inside
        // the floor keeps 2.39999 from leaving almost 1 instead of almost 0.
        const double exceso = d / L.w - std::floor(d / L.w + TOL);
        if (std::fabs(exceso) <= TOL) lista.push_back({vt->org, vt->ext, VT_BORDE_ALVEOPLACA, 0});
        else if (std::fabs(exceso - 0.5) <= TOL)
            lista.push_back({vt->org, vt->ext, VT_EJE_ALVEOPLACA, (uint16_t)(tipo->anchos_placa_mm / 10)});
        else aviso_interno("L\xA1nea de alveoplaca a %.4f m del punto de referencia", FALSO, d);
    }
    // The list holds copies of the points, so the generated lines can be freed. Axes at either end
    // are then trimmed, because a full piece needs a border on both sides.
    if (lineas != NULL) l_destruir_con_datos(vt_libera, lineas);
    while (!lista.empty() && lista.front().tipo == VT_EJE_ALVEOPLACA) lista.erase(lista.begin());
    while (!lista.empty() && lista.back().tipo == VT_EJE_ALVEOPLACA) lista.pop_back();

    // Each stays CIERTO until a cut piece is added at its side.
    BOOL primera_entera = CIERTO, ultima_entera = CIERTO;
    bool unica = false;
    linea_t referencia{};
    if (lista.empty()) {
        // A panel narrower than a piece: one piece across its middle.
        double vmin = DBL_MAX, vmax = -DBL_MAX, umin = DBL_MAX, umax = -DBL_MAX;
        for (nodo_lista_t *n = l_primero(L.rec); n != NULL; n = l_siguiente(n, L.rec)) {
            const punto_t *p = (const punto_t *)l_dato(n);
            // u runs along the pieces and v across them, so vmax - vmin is the panel's width in
            // the laying direction.
            const double u = p->x * L.c + p->y * L.s, v = -p->x * L.s + p->y * L.c;
            vmin = std::min(vmin, v), vmax = std::max(vmax, v), umin = std::min(umin, u), umax = std::max(umax, u);
        }
        if (mayor_igual(vmax - vmin, L.w_min)) {
            const double v = (vmin + vmax) / 2;
            const punto_t nrm = {-L.s, L.c}, dir = {L.c, L.s};
            referencia = {mas(por(dir, umin), por(nrm, v)), mas(por(dir, umax), por(nrm, v)), VT_BORDE_ALVEOPLACA, 0};
            // The reference runs along the middle, so each side may reach half a piece and must
            // reach half the minimum. With a width of 1.2, sides of 0.4 and 0.4 add up to one
            // piece of 0.8.
            L.w /= 2, L.w_min /= 2;
            unica = true;
        }
    }
    if (!lista.empty() || unica) {
        const bool interior = tiene_eje_interior(lista);
        double r_primero = 0;
        for (int lado_k = 0; lado_k < 2; lado_k++) {
            const bool primero = lado_k == 0;
            const punto_t n = primero ? punto_t{-L.s, L.c} : punto_t{L.s, -L.c};
            linea_t R{};
            double r = 0;
            bool hayR = false;
            if (unica) hayR = remanente(L, referencia, n, primero, &R, &r);
            else {
                const linea_t &b = primero ? lista.front() : lista.back();
                if (b.tipo != VT_BORDE_ALVEOPLACA) ERROR_INTERNO();
                else hayR = remanente(L, b, n, primero, &R, &r);
            }
            if (!hayR && !unica && interior && L.correcta) {
                // The last full piece gives way to a cut piece from the next border in.
                std::vector<linea_t> apartadas;
                bool eje_movido = false;
                // Takes off the outer borders and the axis next to them, until a border is
                // outermost again. A beam at -0.2 and 0.3 from the old border is at 1.0 and 1.5
                // from one 1.2 further in, so it now counts and leaves a remainder of 1.0.
                while (lista.size() > 1 && (!eje_movido || (primero ? lista.front() : lista.back()).tipo == VT_EJE_ALVEOPLACA)) {
                    linea_t x = primero ? lista.front() : lista.back();
                    if (primero) lista.erase(lista.begin());
                    else lista.pop_back();
                    if (x.tipo == VT_EJE_ALVEOPLACA) eje_movido = true;
                    apartadas.push_back(x);
                }
                const linea_t &b = primero ? lista.front() : lista.back();
                if (b.tipo == VT_BORDE_ALVEOPLACA) hayR = remanente(L, b, n, primero, &R, &r);
                if (!hayR) {
                    // The lines were set aside outermost first, so putting them back in reverse
                    // restores the original order.
                    for (auto it = apartadas.rbegin(); it != apartadas.rend(); ++it) {
                        if (primero) lista.insert(lista.begin(), *it);
                        else lista.push_back(*it);
                    }
                }
            }
            if (hayR && (!unica || !primero)) {
                if (unica) r += r_primero;
                std::vector<linea_t> candidatas;
                // The axis must run through the middle of the cut piece. While that line misses
                // the contour, the width shrinks by 2 cm at a time, down to the minimum; the outer
                // border R does not move.
                while (mayor_igual(r, L.w_min)) {
                    candidatas = partes_dentro(menos(R.o, por(n, r / 2)), L.c, L.s, L.rec);
                    if (!candidatas.empty()) break;
                    r -= 0.02;
                }
                // Exactly one part gives one piece. Several parts mean that the contour splits it,
                // so nothing is added at this side and the laying is marked as not correct.
                if (candidatas.size() == 1 && mayor_igual(r, L.w_min)) {
                    linea_t eje = candidatas[0];
                    eje.ancho_cm = (uint16_t)std::floor(r * 100 + 0.5);
                    if (primero) {
                        // Axis first and border second, so that R ends up outermost: R, axis, old
                        // border. construye depends on this order.
                        lista.insert(lista.begin(), eje);
                        lista.insert(lista.begin(), R);
                        primera_entera = FALSO;
                    } else {
                        lista.push_back(eje);
                        lista.push_back(R);
                        ultima_entera = FALSO;
                    }
                } else if (candidatas.size() > 1 && mayor_igual(r, L.w_min))
                    L.correcta = false;
            }
            // For a single piece the first side only leaves its border and width; the axis and the
            // second border come with the other side.
            if (unica && primero && hayR) {
                r_primero = r;
                lista.push_back(R);
            }
        }
        if (unica) {
            if (lista.size() > 3) ERROR_INTERNO();
            // A single piece needs border, axis and border. If either side failed, the incomplete
            // list is dropped and the panel gets no piece.
            if (lista.size() != 3) lista.clear();
        }
    }
    // Shaping needs the stored groups of both sides of each piece, so it follows construye. That
    // call can also lower correcta, so the flag is saved only afterwards.
    construye(L, lista, e_min);
    forma_extremos(L, e_min, e_max);
    L.alv->comprobar_panyo = L.correcta ? CIERTO : FALSO;
    L.alv->lateral_libre_inicio = primera_entera;
    L.alv->lateral_libre_fin = ultima_entera;
}
