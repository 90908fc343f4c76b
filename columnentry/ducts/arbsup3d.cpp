// arbsup3d.cpp - the 3D surfaces of the duct trees (arbsup3d.h).
#include "arbsup3d.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "arbobra.h"
#include "ep2menu.h"
#include "obra.h"
#include "obracond.h"
#include "obrapil.h"
#include "veassert.h"
#include "velkspy.h"

// Computes the section corners at both ends of a branch, trims them where an elbow meets the
// branch, and joins them into wall polygons kept in the branch's own sets; a horizontal elbow adds
// curved walls, a roof and a floor to the branch before it. A second part copies the sets of all
// trees into one list and passes it to a removal function held in a static pointer. Surfaces must
// be built before they are gathered, and the function registered before visible pieces are
// requested.
#define MODULO_FUENTE "arbsup3d.cpp (ENTPIL2)"

namespace {

// Serves as both point and vector. The plan helpers (empalme, arco) work in x and y, and their
// callers supply the heights.
struct P {
    double x, y, z;
};
P operator+(P a, P b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
P operator*(double k, P a) { return {k * a.x, k * a.y, k * a.z}; }
double norma(P a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }
P cruz(P a, P b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

struct Esquinas {
    P p[4];
    bool circular;
};

// Compares the levels of the two nodes, not their heights, so a branch within one level counts as
// horizontal.
bool es_vertical(const cond_rama_t *r) { return r->inic.nivel != r->final.nivel; }

P posicion(cond_nudo_t n, const obra_t *obra)
{
    P p;
    arbobra_posicion_nudo(n, obra, &p.x, &p.y, &p.z);
    return p;
}

// Plan direction of a horizontal branch.
void direccion(const cond_rama_t *r, const obra_t *obra, double *c, double *s)
{
    const P a = posicion(r->inic, obra), b = posicion(r->final, obra);
    // Two ends on the same plan point have no direction; (1, 0) is then used, which avoids
    // dividing by zero.
    const double l = std::hypot(b.x - a.x, b.y - a.y);
    *c = l > 0 ? (b.x - a.x) / l : 1.0;
    *s = l > 0 ? (b.y - a.y) / l : 0.0;
}

void lados(const cond_seccion_t *s, double *b, double *c)
{
    // A circle is replaced by its inscribed square, whose diagonal is the diameter held in ancho:
    // a diameter of 200 gives sides of about 141.4. pared later recovers the radius from that
    // side.
    if (s->tipoConductoVert == COND_CIRCULAR) {
        *b = *c = s->ancho / std::sqrt(2.0);
    } else {
        *b = s->ancho;
        *c = s->alto;
    }
}

// The section corners at one end, as the section gives them.
Esquinas esquinas(const cond_rama_t *r, bool en_final, const obra_t *obra)
{
    Esquinas e{};
    e.circular = r->seccion.tipoConductoVert == COND_CIRCULAR;
    const P n = posicion(en_final ? r->final : r->inic, obra);
    if (!es_vertical(r)) {
        double b, c, cs, sn, dx = 0, dy = 0;
        lados(&r->seccion, &b, &c);
        direccion(r, obra, &cs, &sn);
        // The fixing offset of a circle uses its true radius, although its corners come from the
        // smaller inscribed square.
        const double hb = e.circular ? r->seccion.ancho / 2 : b / 2, hc = e.circular ? r->seccion.ancho / 2 : c / 2;
        obra_desplazamiento_fijacion((int32_t)r->posicion.tipo_ajuste, hb, hb, hc, hc, &dx, &dy);
        dx += r->posicion.despl_horiz;
        dy += r->posicion.despl_vert;
        // Distances from the node to the four sides; each opposite pair adds up to the full size.
        // With b = 400 and dx = 50, izq is 150 and der is 250, so the section sits 50 to the right
        // of the node.
        const double izq = b / 2 - dx, der = b / 2 + dx, arr = c / 2 + dy, abj = c / 2 - dy;
        // (-sn, cs) points to the left of the direction of travel, so the first two corners lie on
        // the left side and the last two on the right.
        e.p[0] = {n.x - izq * sn, n.y + izq * cs, n.z + arr};
        e.p[1] = {e.p[0].x, e.p[0].y, n.z - abj};
        e.p[2] = {n.x + der * sn, n.y - der * cs, n.z - abj};
        e.p[3] = {e.p[2].x, e.p[2].y, n.z + arr};
        return e;
    }
    // One plan outline serves both ends of a vertical branch, so its two nodes must coincide in
    // plan.
    const P o = posicion(r->inic, obra);
    ASERTO(std::fabs(o.x - n.x) < ARBOBRA_TOLERANCIA && std::fabs(o.y - n.y) < ARBOBRA_TOLERANCIA);
    uint16_t i = 0;
    while (i < obra->numConductosVert && obra->conductoVert[i].punto != r->inic.nudo) i++;
    ASERTO_TEXTO(i < obra->numConductosVert, "i < obra->numConductosVert");
    if (i >= obra->numConductosVert) return e;
    double x[4] = {}, y[4] = {};
    // Both ends read the outline at the lower of the two levels, so their corners match in plan
    // and only z differs between them.
    const uint16_t planta = r->inic.nivel < r->final.nivel ? r->inic.nivel : r->final.nivel;
    obra_esquinas_conducto_planta(obra, i, planta, x, y);
    // the job's corners run (-,-), (+,-), (+,+), (-,+)
    const int orden[4] = {3, 2, 1, 0};
    // The reversed order turns the job's fourth corner (-,+) into the first here, and its first
    // (-,-) into the fourth.
    for (int k = 0; k < 4; k++) e.p[k] = {x[orden[k]], y[orden[k]], n.z};
    return e;
}

// Two-line fillet in plan: the lines through a in direction da and through b
// in direction db, joined by an arc of radius rho on side sigma (+1 left);
// the centre and the tangent points.
bool empalme(P a, double dax, double day, P b, double dbx, double dby, double rho, double sigma, P *K, P *ta, P *tb)
{
    // Shifts both lines by rho along their normals, towards side sigma; the shifted lines cross at
    // the centre, and stepping back along each normal gives the tangent points. Example: a line
    // through (0, 0) along +x and one through (10, 10) along +y, with rho = 2 and sigma = +1,
    // shift to y = 2 and x = 8. The centre is (8, 2) and the tangent points are (8, 0) and (10,
    // 2).
    const double nax = -day, nay = dax, nbx = -dby, nby = dbx;
    const double ax = a.x + sigma * rho * nax, ay = a.y + sigma * rho * nay;
    const double bx = b.x + sigma * rho * nbx, by = b.y + sigma * rho * nby;
    const double det = dax * (-dby) - day * (-dbx);
    // Parallel directions make det zero: the shifted lines have no single crossing, and the
    // outputs are left unset.
    if (std::fabs(det) < 1e-12) return false;
    const double t = ((bx - ax) * (-dby) - (by - ay) * (-dbx)) / det;
    *K = {ax + t * dax, ay + t * day, 0.0};
    *ta = {K->x - sigma * rho * nax, K->y - sigma * rho * nay, 0.0};
    *tb = {K->x - sigma * rho * nbx, K->y - sigma * rho * nby, 0.0};
    return true;
}

// The plan fillets of an elbow between horizontal branches B and C: B's
// end corners and C's origin corners moved to the tangent points, the
// centres of the arcs of corners 1-2 (K1) and 3-4 (K2), the turn side.
struct Codo {
    Esquinas fin_b, origen_c;
    P K1, K2;
    bool izquierda;
};

// Starts from the untrimmed corners of both branches, so it gives the same tangent points each
// time it is called for a joint. The end of B, the origin of C and the elbow between them are
// built in separate calls and meet exactly for that reason. When it returns false, k is only
// partly filled and must not be used.
bool codo_en_planta(const cond_rama_t *B, const cond_rama_t *C, double r, const obra_t *obra, Codo *k)
{
    k->fin_b = esquinas(B, true, obra);
    k->origen_c = esquinas(C, false, obra);
    double cb, sb, cc, sc, bb, hb, bc, hc;
    direccion(B, obra, &cb, &sb);
    direccion(C, obra, &cc, &sc);
    lados(&B->seccion, &bb, &hb);
    lados(&C->seccion, &bc, &hc);
    const double giro = cb * sc - sb * cc;
    // giro is the sine of the turn angle; near zero the branches run straight on or double back,
    // and no fillet exists.
    if (std::fabs(giro) < 1e-9) return false;
    k->izquierda = giro > 0;
    // The inner side of the turn takes r and the outer side R. With r = 100 and widths of 400 and
    // 300, R is 500; in a left turn the left corners then use 100 and the right ones 500. Equal
    // widths make the two arcs concentric, unequal ones do not, which is why two centres are kept.
    const double sigma = k->izquierda ? 1.0 : -1.0, R = r + (bb > bc ? bb : bc);
    const double rho12 = k->izquierda ? r : R, rho34 = k->izquierda ? R : r;
    P ta, tb;
    if (!empalme(k->fin_b.p[0], cb, sb, k->origen_c.p[0], cc, sc, rho12, sigma, &k->K1, &ta, &tb)) return false;
    // The top and bottom corners of one side share a plan position, so one fillet serves both.
    // Only x and y move; the heights stay as the sections gave them.
    for (int i : {0, 1}) {
        k->fin_b.p[i].x = ta.x, k->fin_b.p[i].y = ta.y;
        k->origen_c.p[i].x = tb.x, k->origen_c.p[i].y = tb.y;
    }
    if (!empalme(k->fin_b.p[2], cb, sb, k->origen_c.p[2], cc, sc, rho34, sigma, &k->K2, &ta, &tb)) return false;
    for (int i : {2, 3}) {
        k->fin_b.p[i].x = ta.x, k->fin_b.p[i].y = ta.y;
        k->origen_c.p[i].x = tb.x, k->origen_c.p[i].y = tb.y;
    }
    return true;
}

// ---- surface sets

void anyade(cond_superficies_t *s, const std::vector<std::vector<P>> &contornos)
{
    // Growing the list may move it, so f is taken only afterwards and holds only until the next
    // append. The set must start with numero 0 and a null lista.
    s->lista = (cond_superficie_t *)mem_realloc(s->lista, (s->numero + 1u) * sizeof(cond_superficie_t));
    cond_superficie_t *f = &s->lista[s->numero++];
    f->numContornos = (uint16_t)contornos.size();
    f->contorno = (cond_contorno_t *)mem_calloc(contornos.size(), sizeof(cond_contorno_t));
    for (size_t c = 0; c < contornos.size(); c++) {
        f->contorno[c].numPuntos = (uint16_t)contornos[c].size();
        f->contorno[c].punto = (cond_punto3d_t *)mem_calloc(contornos[c].size(), sizeof(cond_punto3d_t));
        for (size_t i = 0; i < contornos[c].size(); i++)
            f->contorno[c].punto[i] = {contornos[c][i].x, contornos[c][i].y, contornos[c][i].z};
    }
}

// p1 to p2 runs along the branch and p1 to p4 across the wall. A flat wall is one quadrilateral; a
// circular one becomes four strips whose edges lie on the circle.
void pared(cond_superficies_t *s, P p1, P p2, P p3, P p4, bool circular)
{
    if (!circular) {
        anyade(s, {{p1, p2, p3, p4}});
        return;
    }
    // L is the side of the inscribed square, so the radius is L / sqrt(2). n is perpendicular to
    // the wall and points away from the duct's axis, given the corner order that superficies_rama
    // passes.
    const double L = norma(p4 - p1), rho = L / std::sqrt(2.0);
    const P u = (1.0 / L) * (p4 - p1), w = (1.0 / norma(p2 - p1)) * (p2 - p1), n = -1.0 * cruz(u, w);
    P a = p1, b = p2;
    for (int k = 1; k <= 4; k++) {
        // e is how far the circle stands out from the flat wall at distance t across it. For L =
        // 100 it is about 16.1 at t = 25, 20.7 at t = 50, 16.1 at t = 75 and 0 at t = 100. The
        // fmax keeps a rounding error from reaching the square root as a negative number.
        const double t = k * L / 4, e = std::sqrt(std::fmax(0.0, rho * rho - (t - L / 2) * (t - L / 2))) - L / 2;
        P na = p1 + t * u + e * n, nb = p2 + t * u + e * n;
        if (k == 4) {
            ASERTO(norma(na - p4) < ARBOBRA_TOLERANCIA && norma(nb - p3) < ARBOBRA_TOLERANCIA);
            // The last strip ends on the given corners themselves, so neighbouring walls share
            // them without a rounding gap.
            na = p4;
            nb = p3;
        }
        anyade(s, {{a, b, nb, na}});
        a = na;
        b = nb;
    }
}

// n points of the counter-clockwise arc from p to q around K (plan).
std::vector<P> arco(P p, P q, P K, int n)
{
    // p and q must be equally far from K, and n must be at least 2 because the step divides by n -
    // 1. The sweep is brought above zero before use: from 170 to -170 degrees the difference is
    // -340, which becomes 20. Swapping p and q would ask for the rest of the circle and trip the
    // assertion below.
    std::vector<P> v;
    const double rp = std::hypot(p.x - K.x, p.y - K.y), rq = std::hypot(q.x - K.x, q.y - K.y);
    ASERTO(std::fabs(rp - rq) < 0.001);
    const double a0 = std::atan2(p.y - K.y, p.x - K.x);
    double ang = std::atan2(q.y - K.y, q.x - K.x) - a0;
    while (ang <= 0) ang += 2 * M_PI;
    ASERTO_TEXTO(ang < M_PI, "ang < PI");
    for (int i = 0; i < n; i++) {
        const double a = a0 + i * ang / (n - 1);
        v.push_back({K.x + rp * std::cos(a), K.y + rp * std::sin(a), 0.0});
    }
    // The exact end points replace the computed ones, so the arc joins the straight walls without
    // a gap. They also bring their own z, while the points between have 0; callers set the heights
    // themselves.
    v.front() = p;
    v.back() = q;
    return v;
}

// A curved wall: top-bottom pairs (a top, a bottom) to (b top, b bottom).
void pared_curva(cond_superficies_t *s, P at, P ab, P bt, P bb, P K, int n)
{
    // The plan arc comes from the top corners alone, so each bottom corner must lie directly below
    // its top one. Heights change linearly from one end to the other, which lets the wall join two
    // ducts of different height: with n = 5 each strip covers a quarter of the difference.
    const std::vector<P> c = arco(at, bt, K, n);
    for (int i = 0; i + 1 < n; i++) {
        const double f0 = (double)i / (n - 1), f1 = (double)(i + 1) / (n - 1);
        const P t0 = {c[i].x, c[i].y, at.z + f0 * (bt.z - at.z)}, t1 = {c[i + 1].x, c[i + 1].y, at.z + f1 * (bt.z - at.z)};
        const P b0 = {c[i].x, c[i].y, ab.z + f0 * (bb.z - ab.z)}, b1 = {c[i + 1].x, c[i + 1].y, ab.z + f1 * (bb.z - ab.z)};
        anyade(s, {{t1, b1, b0, t0}});
    }
}

// Roof or floor between two arcs whose starts share a height and whose
// finishes share another.
void techo(cond_superficies_t *s, std::vector<P> a1, std::vector<P> a2, double z0, double z1)
{
    // The arcs are taken by value because their heights are overwritten here. Both must have the
    // same number of points, since they are paired by index.
    const int n = (int)a1.size();
    for (int i = 0; i < n; i++) {
        const double z = z0 + (z1 - z0) * i / (n - 1);
        a1[i].z = a2[i].z = z;
    }
    // At one height the whole face is flat and becomes a single ring, out along a2 and back along
    // a1: 10 points for arcs of five.
    if (z0 == z1) {
        std::vector<P> v(a2.begin(), a2.end());
        v.insert(v.end(), a1.rbegin(), a1.rend());
        anyade(s, {v});
        return;
    }
    // On a slope the four points of a strip need not lie in one plane, so each strip is split into
    // two triangles: 8 for arcs of five.
    for (int i = 0; i + 1 < n; i++) {
        anyade(s, {{a2[i + 1], a1[i + 1], a2[i]}});
        anyade(s, {{a1[i + 1], a1[i], a2[i]}});
    }
}

// A joint the surfaces do not model: warned, the corners moved a third of
// the branch towards its other end.
void desconocido(const cond_rama_t *r, bool origen, Esquinas *e, const obra_t *obra)
{
    const bool v = es_vertical(r);
    aviso_interno(origen ? (v ? "Origen de rama vertical desconocido" : "Origen de rama desconocido")
                         : (v ? "Extremo de rama vertical desconocido" : "Extremo de rama desconocido"),
                  FALSO);
    const P a = posicion(r->inic, obra), b = posicion(r->final, obra);
    // The shift runs along the branch's own axis and is reversed at the far end, so both ends move
    // inwards. A branch 3000 long with two such joints keeps its middle 1000.
    P d = v ? P{0, 0, (b.z - a.z) / 3} : P{(b.x - a.x) / 3, (b.y - a.y) / 3, 0};
    if (!origen) d = -1.0 * d;
    for (P &p : e->p) p = p + d;
}

// Meaningful only for an elbow; each caller checks that tipo is ELEM_CODO before using it.
double radio_codo(const cond_elemento_t *e) { return e->datos.codo.radio; }

// The vertical elbow between horizontal branch H and vertical branch V,
// adjusting the corners c of the branch being adjusted (V when ajusta_v,
// else H) at the joint; otra the other branch's corners there; h_despues:
// H comes after V (H's origin, or V's end, is the joint).  false when the
// joint is one the surfaces do not model (a circle, V turned neither along
// nor across H).
bool codo_vertical(const cond_rama_t *H, const cond_rama_t *V, bool ajusta_v, bool h_despues, double r,
                   const Esquinas &otra, Esquinas *c, const obra_t *obra)
{
    // A false return leaves c untouched, so the caller can still apply desconocido to the original
    // corners.
    if (H->seccion.tipoConductoVert == COND_CIRCULAR || V->seccion.tipoConductoVert == COND_CIRCULAR) return false;
    double cs, sn;
    direccion(H, obra, &cs, &sn);
    // d is the cosine of the angle between V's rotation and H's direction. The test accepts V
    // within about 2.6 degrees of lying along H, or about 0.06 degrees of lying across it.
    const double theta = std::atan2(sn, cs), A = V->angulo, d = std::cos(A - theta);
    if (std::fabs(d) > 0.001 && std::fabs(d) < 0.999) return false;
    double hb, hc, vb, vc;
    lados(&H->seccion, &hb, &hc);
    lados(&V->seccion, &vb, &vc);
    // The second candidate is V's side measured along H: vb when aligned, vc when across. With hc
    // = 300 and V of 500 by 200, W is 500 aligned and 300 across.
    const double W = std::max(hc, std::fabs(d) >= 0.999 ? vb : vc);
    if (ajusta_v) {
        // V's corners take heights from H's at the joint
        const double s = std::sin(theta - A);
        ASERTO(std::fabs(d) > 0.5 || std::fabs(s) > 0.9);
        // Each row lists, for H's corners in order, the corner of V paired with it; the row
        // depends on which of the four quarter turns V has.
        static const int PAR[4][4] = {{0, 1, 2, 3}, {1, 0, 3, 2}, {3, 0, 1, 2}, {1, 2, 3, 0}};
        const int caso = d > 0.5 ? 0 : (d < -0.5 ? 1 : (s > 0 ? 2 : 3));
        const double zt = otra.p[0].z, zb = otra.p[1].z;
        const P ini = posicion(V->inic, obra), fin = posicion(V->final, obra);
        const double delta = h_despues ? ini.z - fin.z : fin.z - ini.z;   // from the joint to V's other end
        for (int k = 0; k < 4; k++) {
            const bool arriba = k == 0 || k == 3;   // paired with H's corner 1 or 4
            P &q = c->p[PAR[caso][k]];
            // Example with H from z = 0 to 300, r = 100 and W = 300: a duct going up is cut at 300
            // + 100 = 400 and 0 + 100 + 300 = 400, a level cut. With W = 500 the second becomes
            // 600 and the cut slopes. Going down, W is taken off the top pair instead.
            q.z = delta > 0 ? (arriba ? zt + r : zb + r + W) : (arriba ? zt - r - W : zb - r);
        }
        return true;
    }
    // H's corners slide along its axis to the tangent points of the arcs
    // that reach the vertical lines through V's paired corners
    const double s = std::sin(A - theta);
    ASERTO(std::fabs(d) > 0.5 || std::fabs(s) > 0.9);
    static const int DESPUES[4][4] = {{2, 3, 0, 1}, {0, 1, 2, 3}, {3, 0, 1, 2}, {1, 2, 3, 0}};
    static const int ANTES[4][4] = {{0, 1, 2, 3}, {2, 3, 0, 1}, {1, 2, 3, 0}, {3, 0, 1, 2}};
    const int caso = d > 0.5 ? 0 : (d < -0.5 ? 1 : (s > 0 ? 2 : 3));
    const int(*par)[4] = h_despues ? DESPUES : ANTES;
    for (int k = 0; k < 4; k++) {
        const P &v = otra.p[par[caso][k]];
        P &q = c->p[k];
        const double rho = (k == 0 || k == 3) ? r : r + W;
        // t is the distance along H from the corner to V's paired corner, plus or minus the
        // radius. With that distance 200, r = 100 and W = 300, an H that starts at the joint moves
        // its top corners by 300 and its bottom ones by 600; an H that ends there moves them by
        // 100 and -200.
        const double t = (v.x - q.x) * cs + (v.y - q.y) * sn + (h_despues ? rho : -rho);
        q = {q.x + t * cs, q.y + t * sn, q.z};
    }
    return true;
}

// Trims the origin against the parent, then the end against the child, then adds the walls and the
// fitting. It reads the neighbours' geometry but writes only to its own branch, so its result does
// not depend on whether they were done before. A second run without emptying the sets trips the
// first assertion.
void superficies_rama(cond_arbol_t *a, const obra_t *obra)
{
    cond_rama_t *r = &a->rama;
    ASERTO(r->supTramo.numero == 0 && r->supElemExtremo.numero == 0);
    Esquinas o = esquinas(r, false, obra), e = esquinas(r, true, obra);
    // the origin
    if (a->padre != NULL) {
        const cond_arbol_t *p = a->padre;
        // The fitting at a joint belongs to the branch before it, so the origin is trimmed with
        // the parent's elbow. A single child without an elbow keeps its corners as they are.
        const cond_elemento_t *el = &p->rama.seccion.elem_extremo;
        if (p->numArboles >= 2) {
            desconocido(r, true, &o, obra);
        } else if (el->tipo == ELEM_CODO) {
            if (es_vertical(r) && es_vertical(&p->rama)) {
                desconocido(r, true, &o, obra);
            } else if (es_vertical(r) != es_vertical(&p->rama)) {
                // B after P: V after H (V adjusted) or H after V (H adjusted)
                const bool v = es_vertical(r);
                // The parent's corners are taken untrimmed, as codo_vertical measures from the
                // section at the joint itself.
                const Esquinas otra = esquinas(&p->rama, true, obra);
                if (!v) {
                    const P a = posicion(r->inic, obra), b = posicion(p->rama.inic, obra);
                    ASERTO(std::fabs(a.x - b.x) < ARBOBRA_TOLERANCIA && std::fabs(a.y - b.y) < ARBOBRA_TOLERANCIA);
                }
                if (!codo_vertical(v ? &p->rama : r, v ? r : &p->rama, v, !v, radio_codo(el), otra, &o, obra))
                    desconocido(r, true, &o, obra);
            } else if (!es_vertical(r) && !es_vertical(&p->rama)) {
                Codo k;
                if (o.circular || p->rama.seccion.tipoConductoVert == COND_CIRCULAR ||
                    !codo_en_planta(&p->rama, r, radio_codo(el), obra, &k))
                    desconocido(r, true, &o, obra);
                else
                    o = k.origen_c;
            }
        }
    }
    // the end
    if (a->numArboles >= 2) {
        desconocido(r, false, &e, obra);
    } else if (a->numArboles == 1 && r->seccion.elem_extremo.tipo == ELEM_CODO) {
        const cond_rama_t *c = &a->arbol[0]->rama;
        if (es_vertical(r) && es_vertical(c)) {
            desconocido(r, false, &e, obra);
        } else if (es_vertical(r) != es_vertical(c)) {
            // B before C: V before H (V adjusted) or H before V (H adjusted)
            const bool v = es_vertical(r);
            const Esquinas otra = esquinas(c, false, obra);
            if (!v) {
                const P a = posicion(c->final, obra), b = posicion(r->final, obra);
                ASERTO(std::fabs(a.x - b.x) < ARBOBRA_TOLERANCIA && std::fabs(a.y - b.y) < ARBOBRA_TOLERANCIA);
            }
            // Here V comes before H whenever this branch is vertical, so the one flag serves as
            // both ajusta_v and h_despues; at the origin the second is the opposite of the first.
            if (!codo_vertical(v ? c : r, v ? r : c, v, v, radio_codo(&r->seccion.elem_extremo), otra, &e, obra))
                desconocido(r, false, &e, obra);
        } else if (!es_vertical(r) && !es_vertical(c)) {
            Codo k;
            if (e.circular || c->seccion.tipoConductoVert == COND_CIRCULAR ||
                !codo_en_planta(r, c, radio_codo(&r->seccion.elem_extremo), obra, &k))
                desconocido(r, false, &e, obra);
            else
                e = k.fin_b;
        }
    }
    ASERTO(o.circular == e.circular);
    // Corner i at the origin is joined to corner i at the end, so both must follow the same order.
    // The index wraps from 3 to 0 to close the section.
    for (int i = 0; i < 4; i++) {
        const int j = (i + 1) % 4;
        pared(&r->supTramo, o.p[i], e.p[i], e.p[j], o.p[j], o.circular);
    }
    // the fitting at the end
    if (es_vertical(r) || a->numArboles == 0) return;
    const cond_rama_t *c = a->numArboles == 1 ? &a->arbol[0]->rama : NULL;
    Codo k;
    // The null test comes first because the later ones read c, which is null when the branch
    // splits. What passes is a plan elbow between two rectangular horizontal ducts.
    if (c == NULL || es_vertical(c) || r->seccion.tipoConductoVert != COND_RECTANGULAR ||
        c->seccion.tipoConductoVert != COND_RECTANGULAR || r->seccion.elem_extremo.tipo != ELEM_CODO ||
        !codo_en_planta(r, c, radio_codo(&r->seccion.elem_extremo), obra, &k)) {
        aviso_interno("Uni\xA2n de conductos no contemplada", FALSO);
        return;
    }
    const int n = ARBSUP3D_PUNTOS_ARCO;
    const Esquinas &b = k.fin_b, &d = k.origen_c;
    // arco runs counter-clockwise only. A left turn goes that way from b to d; a right turn goes
    // clockwise, so its arcs are built from d back to b. In both cases techo receives the inner
    // arc first and the outer one second.
    if (k.izquierda) {
        pared_curva(&r->supElemExtremo, b.p[0], b.p[1], d.p[0], d.p[1], k.K1, n);
        pared_curva(&r->supElemExtremo, b.p[3], b.p[2], d.p[3], d.p[2], k.K2, n);
        techo(&r->supElemExtremo, arco(b.p[0], d.p[0], k.K1, n), arco(b.p[3], d.p[3], k.K2, n), b.p[0].z, d.p[0].z);
        techo(&r->supElemExtremo, arco(b.p[1], d.p[1], k.K1, n), arco(b.p[2], d.p[2], k.K2, n), b.p[1].z, d.p[1].z);
    } else {
        pared_curva(&r->supElemExtremo, d.p[0], d.p[1], b.p[0], b.p[1], k.K1, n);
        pared_curva(&r->supElemExtremo, d.p[3], d.p[2], b.p[3], b.p[2], k.K2, n);
        techo(&r->supElemExtremo, arco(d.p[3], b.p[3], k.K2, n), arco(d.p[0], b.p[0], k.K1, n), d.p[3].z, b.p[3].z);
        techo(&r->supElemExtremo, arco(d.p[2], b.p[2], k.K2, n), arco(d.p[1], b.p[1], k.K1, n), d.p[2].z, b.p[2].z);
    }
}

}  // namespace

void arbobra_construye_superficies(obra_t *obra, cond_instalacion_t *inst)
{
    for (uint16_t i = 0; i < inst->numArboles; i++) {
        // a tree is drawn from its runs whatever feeds it: a duct entered
        // before its fan has its surfaces too (no run reads the fan)
        // children before their parent
        std::vector<cond_arbol_t *> pila{inst->arbol[i]}, orden;
        while (!pila.empty()) {
            cond_arbol_t *a = pila.back();
            pila.pop_back();
            orden.push_back(a);
            for (uint16_t k = 0; k < a->numArboles; k++) pila.push_back(a->arbol[k]);
        }
        // orden holds parents before their children, so reading it backwards reverses that. For a
        // root A with children B and C the stack gives A, C, B, and the work runs B, C, A.
        for (size_t k = orden.size(); k-- > 0;) superficies_rama(orden[k], obra);
    }
}

/* ---------------------------------------------------------------- visible surfaces */

static arbsup3d_oculta_t s_oculta = NULL;

// There is one slot for the whole program; a later registration replaces the earlier one.
void arbsup3d_registra_ocultacion(arbsup3d_oculta_t oculta) { s_oculta = oculta; }

// Copies down to the points, so the gathered set can be freed without touching the branches. Empty
// counts get null pointers instead of zero-size blocks.
static void copia_superficie(const cond_superficie_t *o, cond_superficies_t *d)
{
    d->lista = (cond_superficie_t *)mem_realloc(d->lista, (size_t)(d->numero + 1) * sizeof(cond_superficie_t));
    cond_superficie_t *f = &d->lista[d->numero++];
    f->numContornos = o->numContornos;
    f->contorno = o->numContornos > 0 ? (cond_contorno_t *)mem_calloc(o->numContornos, sizeof(cond_contorno_t)) : NULL;
    for (uint16_t c = 0; c < o->numContornos; c++) {
        const uint16_t n = o->contorno[c].numPuntos;
        f->contorno[c].numPuntos = n;
        f->contorno[c].punto = n > 0 ? (cond_punto3d_t *)mem_calloc(n, sizeof(cond_punto3d_t)) : NULL;
        for (uint16_t k = 0; k < n; k++) f->contorno[c].punto[k] = o->contorno[c].punto[k];
    }
}

void arbsup3d_reune_superficies(const cond_instalacion_t *inst, cond_superficies_t *todas)
{
    // The fields are overwritten, not released, so a set that already holds surfaces must be freed
    // by the caller beforehand.
    todas->numero = 0;
    todas->lista = NULL;
    for (uint16_t i = 0; i < inst->numArboles; i++) {
        std::vector<const cond_arbol_t *> pila{inst->arbol[i]};
        while (!pila.empty()) {
            const cond_arbol_t *a = pila.back();
            pila.pop_back();
            for (const cond_superficies_t *s : {&a->rama.supTramo, &a->rama.supElemExtremo})
                for (uint16_t k = 0; k < s->numero; k++) copia_superficie(&s->lista[k], todas);
            // Children are pushed last to first so that they are popped in array order: A, then B
            // with all its descendants, then C.
            for (uint16_t k = a->numArboles; k-- > 0;) pila.push_back(a->arbol[k]);
        }
    }
}

BOOL arbsup3d_superficies_visibles(const cond_instalacion_t *inst, cond_superficies_t *visibles)
{
    visibles->numero = 0;
    visibles->lista = NULL;
    // Tested before anything is gathered, so this exit has nothing to release.
    if (s_oculta == NULL) {
        ep_no_disponible();
        return FALSO;
    }
    cond_superficies_t todas;
    arbsup3d_reune_superficies(inst, &todas);
    const BOOL bien = s_oculta(&todas, visibles);
    // The input is released whatever the outcome, so the registered function must return pieces
    // with memory of their own, not pointers into the input.
    cond_libera_superficies(&todas);
    if (!bien) cond_libera_superficies(visibles);
    else
        for (uint16_t k = 0; k < visibles->numero; k++)
            for (uint16_t c = 0; c < visibles->lista[k].numContornos; c++)
                ASERTO(visibles->lista[k].contorno[c].numPuntos >= 1);
    return bien;
}
