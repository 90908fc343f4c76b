// lpindeseables.cpp - unwanted contour parts taken away before widening.
#define MODULO_FUENTE "lpindeseables (QUELLIN)"
#include "lpindeseables.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "lpcalc.h"
#include "lpdivide.h"
#include "lpesquina.h"
#include "plat_proceso.h"
#include "velkmath.h"
#include "velkspy.h"

// Cleans each contour before its support sides move out by the band distance d, taken from
// set->canto. The stage function rotates a contour to its start point, runs the sub-steps that cut
// tips, flag a contour lying in one side's band and pull in spikes, then sweeps the corners. A
// sweep that changes something sends the same contour round again, under a limit of passes. A
// point carries the tag of the side leaving it, so each move or removal must also settle which tag
// survives. A contour that vanishes in the sweep is removed if its kind is 'P' and refuses the
// slab otherwise.
static const char *const ETAPA = "elimina_indeseables";

namespace {

// Exact comparison without tolerance: two points a rounding apart count as different.
bool iguales(const lp_punto_t &a, const lp_punto_t &b)
{
    return a.x == b.x && a.y == b.y;
}

// Also gives the nearest point of the segment in fx, fy; callers compare it with the ends to tell
// whether the foot falls inside the side.
double dist_segmento(const lp_punto_t &p, const lp_punto_t &a, const lp_punto_t &b, double *fx, double *fy)
{
    return mt_distancia_punto_segmento(p.x, p.y, a.x, a.y, b.x, b.y, fx, fy);
}

double dist_recta(const lp_punto_t &p, const lp_punto_t &a, const lp_punto_t &b)
{
    double fx, fy;
    // Two equal points define no line, so the distance to the point itself is used.
    if (a.x == b.x && a.y == b.y) return std::hypot(p.x - a.x, p.y - a.y);
    return mt_distancia_punto_recta(p.x, p.y, a.x, a.y, b.x, b.y, &fx, &fy);
}

}   // namespace

double lp_area_cuadrilatero(const lp_punto_t *p0, const lp_punto_t *p1, const lp_punto_t *p2, const lp_punto_t *p3)
{
    const lp_punto_t *p[4] = {p0, p1, p2, p3};
    double a = 0.;
    for (int i = 0; i < 4; i++) {
        const lp_punto_t &u = *p[i], &v = *p[(i + 1) % 4];
        // Each term is twice the signed trapezoid under one side. For the square (0,0), (1,0),
        // (1,1), (0,1) the terms are 0, 0, 2, 0, and half the sum gives 1.
        a += (u.x - v.x) * (v.y + u.y);
    }
    return a / 2.;
}

short lp_pie_en_lado(const lp_punto_t *p, const lp_punto_t *a, const lp_punto_t *b, double d, double *xn, double *yn)
{
    // A side without length has no foot; xn and yn are left unwritten here.
    if (a->x == b->x && a->y == b->y) return 0;
    double t = 0., n = 0.;
    mt_posicion_punto_recta(p->x, p->y, a->x, a->y, b->x, b->y, &t, &n, xn, yn);
    // Written as a negated condition so that a NaN in t or n is refused too.
    if (!(t > 0.01 && t < 0.99 && n > 0. && n < d)) return 0;
    // Rounding can still put the foot exactly on an end or on p, and a point moved there would
    // make a side of zero length.
    if ((*xn == a->x && *yn == a->y) || (*xn == b->x && *yn == b->y) || (*xn == p->x && *yn == p->y)) return 0;
    return 1;
}

short lp_algun_punto_en_triangulo(double x1, double y1, double x2, double y2, double x3, double y3,
                                  const lp_contorno_t *c, int i1, int i2)
{
    for (int j = 0; j < c->numPuntos; j++) {
        if (j == i1 || j == i2) continue;
        // Only the answer 1 means outside, so a point on the triangle's edge counts as inside it
        // and blocks the cut.
        if (lc_punto_en_triangulo(c->punto[j].x, c->punto[j].y, x1, y1, x2, y2, x3, y3) != 1) return 1;
    }
    return 0;
}

short lp_elimina_puntitas_paralelas(lp_contorno_t *c, double d)
{
    short cambio = 0;
    // Slides a window of four consecutive points p0 to p3 round the contour, with p0 - p1 as the
    // support side. Under four points the window would use one point twice.
    for (int k = 0; k < c->numPuntos && c->numPuntos >= 4; k++) {
        const int n = c->numPuntos;
        const int i0 = k, i1 = (k + 1) % n, i2 = (k + 2) % n, i3 = (k + 3) % n;
        lp_punto_t *p = c->punto;
        if (p[i0].tipolado != 'P' || (p[i2].tipolado == 'P' && p[i3].tipolado == 'H')) continue;
        int quitar = -1;
        // Repeated points go first, since they would give sides without direction to the distance
        // tests below.
        if (iguales(p[i0], p[i1])) quitar = i0;
        else if (iguales(p[i1], p[i2])) quitar = i1;
        else if (iguales(p[i2], p[i3])) quitar = i2;
        if (quitar >= 0) {
            lp_borra_punto(quitar, c);
            cambio = 1;
            // Steps back so that the same starting point is tested again. When the window wrapped
            // and the removed index lies before k, the points have shifted too: with k = 4 and
            // index 0 removed, k becomes 2 and the loop goes on at 3, the old point 4.
            k = k - 1 - (quitar < k ? 1 : 0);
            if (k < -1) k = -1;
            continue;
        }
        // A positive area means that p2 and p3 turn back on the left of the support side.
        if (!(lp_area_cuadrilatero(&p[i0], &p[i1], &p[i2], &p[i3]) > 0.)) continue;
        double fx, fy, gx, gy;
        // Both far points must be within the band. With d = 10 and points (0,0), (100,0), (100,5),
        // (40,5) both distances are 5 and the foot of p3 is (40,0); the cut leaves (0,0), (40,0),
        // (40,5).
        if (dist_segmento(p[i2], p[i0], p[i1], &gx, &gy) > d || dist_segmento(p[i3], p[i0], p[i1], &fx, &fy) > d) continue;
        // A foot on an end of the side would leave no length on one side of the cut.
        if ((fx == p[i0].x && fy == p[i0].y) || (fx == p[i1].x && fy == p[i1].y)) continue;
        lp_punto_t F = p[i0];
        F.x = fx, F.y = fy;
        // When the tip's end p1 - p2 is a support side too, p0, the foot and p3 must all lie at
        // least d from its line, or the tip stays.
        if (p[i1].tipolado == 'P' &&
            !(dist_recta(p[i0], p[i1], p[i2]) >= d && dist_recta(F, p[i1], p[i2]) >= d && dist_recta(p[i3], p[i1], p[i2]) >= d))
            continue;
        // The thin tip p1 - p2 - p3 folded back along the side is cut off by
        // a hole side from F to p3.
        p[i1].x = fx, p[i1].y = fy, p[i1].tipolado = 'H';
        // p1 is rewritten before this removal, because removing p2 shifts the indices after it.
        lp_borra_punto(i2, c);
        cambio = 1;
        k = k - 1 - (i2 < k ? 1 : 0);
        if (k < -1) k = -1;
    }
    return cambio;
}

// Looks for a support side whose band holds every other point of the contour. It only flags the
// contour in borrar; the caller must remove it, which is why 1 is returned at once.
short lp_elimina_contorno_alargado(lp_contorno_t *c, double d, short *borrar)
{
    *borrar = 0;
    if (c->hueco_o_pilar == 'H') return 0;
    short cambio = 0;
    for (int i = 0; i < c->numPuntos; i++) {
        if (c->punto[i].tipolado != 'P') continue;
        const lp_punto_t &a = c->punto[i], &b = c->punto[lp_siguiente(i, c)];
        if (iguales(a, b)) {
            // Dropping a repeated point from three or fewer would leave no area, so the whole
            // contour is flagged instead.
            if (c->numPuntos <= 3) {
                *borrar = 1;
                return 1;
            }
            lp_borra_punto(i, c);
            // The next point has moved into index i, so the index is tested again.
            i--;
            cambio = 1;
            continue;
        }
        bool dentro = true;
        for (int j = 0; j < c->numPuntos && dentro; j++) {
            if (j == i || j == lp_siguiente(i, c)) continue;
            double t = 0., n = 0.;
            mt_posicion_punto_recta(c->punto[j].x, c->punto[j].y, a.x, a.y, b.x, b.y, &t, &n, NULL, NULL);
            // The band is the rectangle of depth d on the left of the side, edges included. With d
            // = 10 and side (0,0) - (50,0), the points (50,8) and (0,8) have t = 1 and 0 and n =
            // 8, so the contour is flagged.
            dentro = t >= 0. && t <= 1. && n >= 0. && n <= d;
        }
        if (dentro) {
            *borrar = 1;
            return 1;
        }
    }
    return cambio;
}

// Point i2 moves to the foot of point i1 on the side i2 - i3 when that lies
// within d, inside the side and ahead of i1 along i0 -> i1.
static short acerca_pico(lp_contorno_t *c, int i0, int i1, int i2, int i3, double d)
{
    const lp_punto_t &p0 = c->punto[i0], &p1 = c->punto[i1], &p2 = c->punto[i2], &p3 = c->punto[i3];
    double nx, ny;
    if (dist_segmento(p1, p2, p3, &nx, &ny) > d) return 0;
    if ((nx == p2.x && ny == p2.y) || (nx == p3.x && ny == p3.y)) return 0;
    // A negative dot product puts the foot behind i1, and moving i2 there would fold the outline
    // back over i0 - i1.
    if ((nx - p1.x) * (p1.x - p0.x) + (ny - p1.y) * (p1.y - p0.y) < 0.) return 0;
    // The point slides along its own side, so i2 - i3 keeps its line and is only shortened. For i0
    // (0,0), i1 (10,0), i2 (15,-20), i3 (15,20) and d = 10, i2 moves to (15,0).
    c->punto[i2].x = nx, c->punto[i2].y = ny;
    return 1;
}

// Tries both ends of each hole side against the nearby support sides. Points are moved but not
// removed, so the indices stay valid throughout the pass.
short lp_elimina_picos(lp_contorno_t *c, double d)
{
    if (c->hueco_o_pilar != 'H' || c->numPuntos < 4) return 0;
    short cambio = 0;
    for (int j = 0; j < c->numPuntos; j++) {
        if (c->punto[j].tipolado != 'H') continue;
        const int a = lp_anterior(j, c), b = lp_anterior(a, c);
        // Moves the start of side j, with the end of the support side b - a as the peak.
        if (c->punto[b].tipolado == 'P' && acerca_pico(c, b, a, j, lp_siguiente(j, c), d)) cambio = 1;
        const int s1 = lp_siguiente(j, c), s2 = lp_siguiente(s1, c), s3 = lp_siguiente(s2, c);
        // The same test walked backwards: the end of side j moves towards s2, the start of the
        // support side s2 - s3.
        if (c->punto[s2].tipolado == 'P' && acerca_pico(c, s3, s2, s1, j, d)) cambio = 1;
    }
    return cambio;
}

short lp_elimina_pico_alargado(lp_contorno_t *c, double d)
{
    if (c->hueco_o_pilar == 'H') return 0;
    short cambio = 0;
    for (int j = 0; j < c->numPuntos; j++) {
        const int prev = lp_anterior(j, c), next = lp_siguiente(j, c);
        if (c->punto[prev].tipolado != 'P' || c->punto[j].tipolado != 'P') continue;
        // Copies, since point j is overwritten while the old positions are still in use.
        const lp_punto_t P = c->punto[prev], Q = c->punto[j], R = c->punto[next];
        double fx, fy;
        // R folds back along P - Q: Q moves to R's foot and the new short side to R becomes a hole
        // side. With d = 10, P (0,0), Q (100,0) and R (40,6), Q moves to (40,0). Another point
        // inside the cut triangle stops it, as the cut would leave that point outside.
        if (lp_pie_en_lado(&R, &P, &Q, d, &fx, &fy) &&
            !lp_algun_punto_en_triangulo(fx, fy, Q.x, Q.y, R.x, R.y, c, j, next)) {
            c->punto[j].x = fx, c->punto[j].y = fy, c->punto[j].tipolado = 'H';
            cambio = 1;
        } else if (lp_pie_en_lado(&P, &Q, &R, d, &fx, &fy) &&
                   !lp_algun_punto_en_triangulo(fx, fy, P.x, P.y, Q.x, Q.y, c, prev, j)) {
            c->punto[j].x = fx, c->punto[j].y = fy;
            // Here P is the near end, so the short side is P to the foot and its tag sits on the
            // previous point; point j keeps 'P' for the rest of the old side.
            c->punto[prev].tipolado = 'H';
            cambio = 1;
        }
    }
    return cambio;
}

/* ------------------------------------------------------------ the corner sweep */

namespace {

// Results of the corner sweep: nothing changed, points changed, contour removed, slab refused. 'P'
// here is not a side tag.
enum Estado { SIN_CAMBIO = 'N', CAMBIADO = 'P', QUITADO = 'S', RECHAZO = 'R' };

// The whole contour goes when counter-clockwise (slab material gone within
// the band) and refuses the slab when clockwise (a column or a hole).
char quita_contorno(lp_contornos_t *set, int r)
{
    lp_contorno_t *c = &set->contorno[r];
    if (c->hueco_o_pilar != 'P') {
        lp_rechaza_etapa(ETAPA, c->punto[0].x, c->punto[0].y);
        return RECHAZO;
    }
    if (s_InfoPunz != NULL) fprintf(s_InfoPunz, "El contorno %d desaparece en la banda y se quita\n", r);
    // Index r now belongs to the next contour, if there is one, so callers must return without
    // using r again.
    lp_borra_contorno(r, set);
    return QUITADO;
}

// Removes point k and its spike; a contour left under 3 points goes when
// counter-clockwise, refuses the slab when clockwise.  The count removed.
int quita(lp_contornos_t *set, int r, int k, char *estado)
{
    lp_contorno_t *c = &set->contorno[r];
    const int antes = c->numPuntos;
    // Decided before any point is removed, so that a refusal still has a first point to name.
    if (antes <= 3) {
        *estado = quita_contorno(set, r);
        return 0;
    }
    const int quitados = lp_borra_punto_y_pico(k, c);
    if (c->numPuntos < 3) {
        *estado = quita_contorno(set, r);
        return quitados;
    }
    *estado = CAMBIADO;
    return quitados;
}

// Walks the sides B - C from the last point to the first, with A before and D after. First a
// corner that cannot be offset is removed, then a side that vanishes is collapsed. After a removal
// j drops by the number of points taken, at least one, so the walk ends.
char barre_esquinas(lp_contornos_t *set, int r, double d)
{
    char estado = SIN_CAMBIO;
    lp_punto_t pts[LP_ESQUINA_MAX_PUNTOS] = {};
    lp_contorno_t buf = {};
    // The scratch contour borrows its points from the stack, so it must not be freed or grown.
    buf.punto = pts;
    for (int j = set->contorno[r].numPuntos - 1; j >= 0;) {
        lp_contorno_t *c = &set->contorno[r];
        const int n = c->numPuntos;
        // A removal may have left j past the end.
        if (j >= n) j = n - 1;
        // The neighbours wrap: with n = 5 and j = 0, C is 0, B is 4, A is 3 and D is 1.
        const int iC = j, iB = (j - 1 + n) % n, iA = (j - 2 + n) % n, iD = (j + 1) % n;
        double alfaB, betaB, alfaC, betaC;
        lp_punto_t A = c->punto[iA], B = c->punto[iB];
        if (lp_esquina_ampliada(&A, &c->punto[iB], &c->punto[iC], d, &alfaB, &betaB, &buf) == 1) {
            char e;
            const int q = quita(set, r, iB, &e);
            if (e == RECHAZO || e == QUITADO) return e;
            estado = CAMBIADO;
            j -= q > 0 ? q : 1;
            continue;
        }
        if (lp_esquina_ampliada(&B, &c->punto[iC], &c->punto[iD], d, &alfaC, &betaC, &buf) == 1) {
            char e;
            const int q = quita(set, r, iC, &e);
            if (e == RECHAZO || e == QUITADO) return e;
            estado = CAMBIADO;
            j -= q > 0 ? q : 1;
            continue;
        }
        // Side BC vanishes when the corner at C lands before the corner at B.
        if (!(alfaC <= betaB + 0.00001)) {
            j--;
            continue;
        }
        const lp_punto_t &a = c->punto[iA], &b = c->punto[iB], &cc = c->punto[iC], &dd = c->punto[iD];
        const double L1 = std::hypot(b.x - a.x, b.y - a.y), L3 = std::hypot(dd.x - cc.x, dd.y - cc.y);
        // Sine of the turn from the direction of AB to that of CD, positive to the left.
        const double s = ((b.x - a.x) * (dd.y - cc.y) - (b.y - a.y) * (dd.x - cc.x)) / (L1 * L3);
        if (n >= 4 && a.tipolado == 'H' && cc.tipolado == 'H') {   // B would move between two hole sides
            j--;
            continue;
        }
        double X = 0, Y = 0;
        char tipoB = cc.tipolado;
        // For A (0,0), B (90,0), C (100,10), D (100,100) s is 1 and the lines meet at (100,0): B
        // moves there and C goes, which squares the corner.
        if (s > 0.01) {
            // The lines of AB and DC meet ahead of both: the side collapses there.
            mt_corte_rectas(a.x, a.y, b.x, b.y, cc.x, cc.y, dd.x, dd.y, &X, &Y);
            if (!((X - a.x) * (b.x - a.x) + (Y - a.y) * (b.y - a.y) >= 0. &&
                  (X - dd.x) * (cc.x - dd.x) + (Y - dd.y) * (cc.y - dd.y) >= 0.)) {
                j--;
                continue;
            }
        } else {
            // Sides AB and CD nearly parallel or turning back: the nearer of
            // A and D to the line BC decides.
            const double bcx = cc.x - b.x, bcy = cc.y - b.y, LBC = std::hypot(bcx, bcy);
            // zA and zD are the distances of A and D from the line BC, positive on its left. If
            // either is not positive, the side is left as it is.
            const double zA = ((b.x - a.x) * bcy - (b.y - a.y) * bcx) / LBC;
            const double zD = (bcx * (dd.y - cc.y) - bcy * (dd.x - cc.x)) / LBC;
            if (zA <= 0. || zD <= 0.) {
                j--;
                continue;
            }
            if (zA == zD) {
                // Both neighbours as far: C and B go.
                if (cc.tipolado == 'P') c->punto[iA].tipolado = 'P';
                char e;
                // Both B and C go, so four points would leave two: the whole contour goes instead.
                if (n - 1 <= 3) return quita_contorno(set, r);
                lp_borra_punto(iC, c);
                // When C was index 0, its removal has moved B down by one.
                const int q = quita(set, r, iC == 0 ? iB - 1 : iB, &e);
                if (e == RECHAZO || e == QUITADO) return e;
                estado = CAMBIADO;
                j -= 1 + q;
                continue;
            }
            segmento_t s1 = {}, s2 = {};
            s1.x1 = a.x, s1.y1 = a.y, s1.x2 = b.x, s1.y2 = b.y;
            s2.x1 = dd.x, s2.y1 = dd.y, s2.x2 = cc.x, s2.y2 = cc.y;
            mt_corta_segmentos_sin_extremos(&s1, &s2);
            // If AB and DC really cross, the crossing is the new point and the 2d width limit
            // below is not applied.
            const bool corte = s1.numcortes == 1;
            if (zA < zD) {
                // A is nearer, so the strip is cut along the parallel to BC through A, where it
                // meets the line CD.
                mt_corte_rectas(dd.x, dd.y, cc.x, cc.y, a.x, a.y, a.x + bcx, a.y + bcy, &X, &Y);
                if (corte) X = s1.x3, Y = s1.y3;
                else if (std::hypot(X - a.x, Y - a.y) > 2 * d) {
                    j--;
                    continue;
                }
                if (cc.tipolado == 'P') c->punto[iA].tipolado = 'P';
            } else {
                // D is nearer. For B (0,0), C (10,0), A (0,30), D (10,20) the distances are 30 and
                // 20, and B moves to (0,20), level with D.
                mt_corte_rectas(a.x, a.y, b.x, b.y, dd.x, dd.y, dd.x + bcx, dd.y + bcy, &X, &Y);
                if (corte) X = s1.x3, Y = s1.y3;
                else if (std::hypot(X - dd.x, Y - dd.y) > 2 * d) {
                    j--;
                    continue;
                }
                // A support tag on any of the sides involved wins over a hole tag.
                tipoB = a.tipolado == 'P' || cc.tipolado == 'P' || dd.tipolado == 'P' ? 'P' : 'H';
            }
        }
        // B moves to X, C goes.
        c->punto[iB].x = X, c->punto[iB].y = Y, c->punto[iB].tipolado = tipoB;
        char e;
        // C goes only after B has been rewritten, because the removal shifts indices and may take
        // the contour away.
        const int q = quita(set, r, iC, &e);
        if (e == RECHAZO || e == QUITADO) return e;
        estado = CAMBIADO;
        j -= q > 0 ? q : 1;
    }
    return estado;
}

}   // namespace

short elimina_indeseables(const char *obra, lp_contornos_t *set, int superficie)
{
    const double d = set->canto;
    const BOOL dividepunz = plat_entorno_definido("DIVIDEPUNZ") != 0;
    short cambio = 0;
    // Passes over the same contour: each change takes a point off or moves
    // one, so a few; a removal brings the next contour to the same index.
    int vueltas = 0;
    for (int r = 0, ultimo = -1, cuantos = -1; r < set->numContornos;) {
        lp_contorno_t *c = &set->contorno[r];
        // Counts passes only while both the index and the number of contours stay the same; a
        // removal starts the count again.
        vueltas = r == ultimo && set->numContornos == cuantos ? vueltas + 1 : 0;
        ultimo = r, cuantos = set->numContornos;
        // Guarantees an end: a contour of 5 points is refused once the count passes 36.
        if (vueltas > 4 * c->numPuntos + 16) {
            lp_rechaza_etapa(ETAPA, c->punto[0].x, c->punto[0].y);
            return LP_ETAPA_RECHAZA;
        }
        // 1: the start point first.
        const int k = lp_punto_inicial(c);
        if (k != 0) {
            lp_contorno_t giro = {};
            // Builds the rotated point list, from k round to k - 1, in a temporary. Only the
            // points and their count are swapped, so the other fields of the contour stay, and the
            // old array is freed.
            lp_inserta_tramo(&giro, c, 0, k, k - 1);
            std::swap(giro.punto, c->punto);
            std::swap(giro.numPuntos, c->numPuntos);
            mem_free(giro.punto);
        }
        // 2 to 4: the sub-steps.
        if (lp_elimina_puntitas_paralelas(c, d)) {
            cambio = 1;
            if (s_InfoPunz != NULL) {
                fputs("\n>>> Despues de lp_elimina_puntitas_paralelas\n\n", s_InfoPunz);
                lp_lista_contorno(c, r, s_InfoPunz);
            }
            if (dividepunz) lp_dxf_contornos(obra, set, superficie + 4200, 0);
        }
        short borrar = 0;
        if (lp_elimina_contorno_alargado(c, d, &borrar)) {
            cambio = 1;
            if (borrar) {
                if (s_InfoPunz != NULL) fprintf(s_InfoPunz, "El contorno %d queda dentro de la banda de un lado y se quita\n", r);
                lp_borra_contorno(r, set);
                // No increment: the next contour has moved into index r.
                continue;
            }
            if (s_InfoPunz != NULL) {
                fputs("\n>>> Despues de lp_elimina_contorno_alargado\n\n", s_InfoPunz);
                lp_lista_contorno(c, r, s_InfoPunz);
            }
            if (dividepunz) lp_dxf_contornos(obra, set, superficie + 4300, 0);
        }
        if (lp_elimina_picos(c, d)) {
            cambio = 1;
            if (s_InfoPunz != NULL) {
                fputs("\n>>> Despues de lp_elimina_picos\n\n", s_InfoPunz);
                lp_lista_contorno(c, r, s_InfoPunz);
            }
        }
        if (lp_elimina_pico_alargado(c, d)) {
            cambio = 1;
            if (s_InfoPunz != NULL) {
                fputs("\n>>> Despues de lp_elimina_pico_alargado\n\n", s_InfoPunz);
                lp_lista_contorno(c, r, s_InfoPunz);
            }
        }
        // 5 to 7: the corner sweep, then whether the contour turned over.
        const char antes = set->contorno[r].hueco_o_pilar;
        const char e = barre_esquinas(set, r, d);
        if (e == RECHAZO) return LP_ETAPA_RECHAZA;
        if (e == QUITADO) {
            cambio = 1;
            continue;
        }
        if (e == CAMBIADO) {
            cambio = 1;
            c = &set->contorno[r];
            lp_calcula_limites(c);
            if (c->hueco_o_pilar != antes) {
                if (antes != 'P') {
                    lp_rechaza_etapa(ETAPA, c->punto[0].x, c->punto[0].y);
                    return LP_ETAPA_RECHAZA;
                }
                if (s_InfoPunz != NULL) fprintf(s_InfoPunz, "El contorno %d (%d puntos) se ha dado la vuelta y se quita\n", r, (int)c->numPuntos);
                lp_borra_contorno(r, set);
            }
            // Only a change in the sweep repeats the contour; changes made by the sub-steps alone
            // do not.
            continue;   // the same index once more
        }
        r++;
    }
    return cambio;
}
