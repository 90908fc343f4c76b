// lpdivide.cpp - contours cut in two at a narrow neck.
#define MODULO_FUENTE "lpdivide (QUELLIN)"
#include "lpdivide.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "lpcalc.h"
#include "lphcomplejos.h"
#include "plat_proceso.h"
#include "velkcont.h"
#include "velkmath.h"

// Looks in each contour for a point that comes within the bands of a side of the same outline, and
// cuts the contour along the line between the two. divide_contornos drives the work:
// lp_busca_division returns one neck, adding points where the cut needs them, and the stage then
// drops a corner, removes the contour or splits it, and searches the same index again. The necks
// cut are kept in s_cuellos across calls until lp_olvida_cuellos empties it. A contour that breaks
// the rules ends the stage with LP_ETAPA_RECHAZA and the offending point.
static const char *const ETAPA = "divide_contornos";

#define LADO_MINIMO 0.002   // |dx| + |dy| of a side, and a side's length for the end shortening
#define EPS_DIVISION 1e-8

// Gives lp_busca_division a starting side that depends on the shape and not on where the point
// list begins. Of (1, 2) and (2, 1), both with sum 3, it takes (1, 2). The strict comparisons
// leave the first of two equal points in place.
int lp_punto_inicial(const lp_contorno_t *c)
{
    int k = 0;
    for (int j = 1; j < c->numPuntos; j++) {
        const lp_punto_t &p = c->punto[j], &q = c->punto[k];
        const double sp = p.x + p.y, sq = q.x + q.y;
        if (sp < sq || (sp == sq && (p.x < q.x || (p.x == q.x && p.y < q.y)))) k = j;
    }
    return k;
}

namespace {

double tamano(const lp_punto_t &a, const lp_punto_t &b)
{
    return std::fabs(b.x - a.x) + std::fabs(b.y - a.y);
}

bool igual(double x, double y, const lp_punto_t &p)
{
    return x == p.x && y == p.y;
}

// Point p more than EPS_DIVISION to the left of the side a -> b.
bool a_la_izquierda(const lp_punto_t &p, const lp_punto_t &a, const lp_punto_t &b)
{
    double l, c, s, t, n;
    return lp_coordenadas_locales(p.x, p.y, a.x, a.y, b.x, b.y, &l, &c, &s, &t, &n) && n > EPS_DIVISION;
}

// Notes the stage and the point, then hands back the refusal code, so a caller can refuse in a
// single return.
short rechaza(double x, double y)
{
    lp_rechaza_etapa(ETAPA, x, y);
    return LP_ETAPA_RECHAZA;
}

// The segment N - pk crosses a side of the contour other than those left out.
bool corta_lados(const lp_contorno_t *c, double nx, double ny, const lp_punto_t &pk, const std::vector<int> &fuera)
{
    // Sides go by the index of their starting point, and fuera holds such indices. Both segments
    // are built anew on each turn because the cutting routine writes its cut count into them.
    for (int s = 0; s < c->numPuntos; s++) {
        if (std::find(fuera.begin(), fuera.end(), s) != fuera.end()) continue;
        const lp_punto_t &a = c->punto[s], &b = c->punto[lp_siguiente(s, c)];
        segmento_t s1 = {}, s2 = {};
        s1.x1 = nx, s1.y1 = ny, s1.x2 = pk.x, s1.y2 = pk.y;
        s2.x1 = a.x, s2.y1 = a.y, s2.x2 = b.x, s2.y2 = b.y;
        mt_corta_segmentos_sin_extremos(&s1, &s2);
        if (s1.numcortes > 0 || s2.numcortes > 0) return true;
    }
    return false;
}

}   // namespace

// Tries each side i, from the starting point round, against each other point k, in the order met
// after i, and returns the first pair that passes all the tests. The contour is changed only once
// a pair has been accepted, so a return of 0 leaves it as it was. A refusal can come after the
// foot has been inserted.
short lp_busca_division(lp_contorno_t *c, double d, int *nudo1, int *nudo2)
{
    const int n = c->numPuntos;
    if (n < 3) return 0;
    const int s0 = lp_punto_inicial(c);
    for (int jj = 0; jj < n; jj++) {
        const int i = (s0 + jj) % n, sig = lp_siguiente(i, c), ant = lp_anterior(i, c);
        // A side kind belongs to the point the side starts from. Only support sides bring a band
        // of their own.
        const double di = c->punto[i].tipolado == 'P' ? d : 0.;
        lp_punto_t A = c->punto[i], B = c->punto[sig];
        if (tamano(A, B) < LADO_MINIMO) continue;
        const double L = std::hypot(B.x - A.x, B.y - A.y);
        const double tx = (B.x - A.x) / L, ty = (B.y - A.y) / L;
        if (di > 0. && (c->punto[ant].tipolado == 'H' || c->punto[sig].tipolado == 'H')) {
            // The earlier test was on |dx| + |dy|, which is longer than the side when it is
            // oblique: 0.0011 by 0.0011 gives 0.0022 and passes, while the length is 0.00156 and
            // stops here.
            if (L < LADO_MINIMO) continue;
            // With L = 0.5 the end moves 0.001; with L = 0.005 it moves 0.0005. The moved end no
            // longer coincides with the corner, so a foot falling there is later inserted as a new
            // point instead of reusing the corner.
            const double e = std::min(0.1 * L, 0.001);
            if (c->punto[ant].tipolado == 'H') A.x += e * tx, A.y += e * ty;
            if (c->punto[sig].tipolado == 'H') B.x -= e * tx, B.y -= e * ty;
        }
        for (int m = 0; m < n; m++) {
            int k = (m + i) % n;
            if (k == i || k == sig) continue;
            const lp_punto_t pk = c->punto[k];
            if (tamano(pk, c->punto[lp_siguiente(k, c)]) < LADO_MINIMO ||
                tamano(c->punto[lp_anterior(k, c)], pk) < LADO_MINIMO)
                continue;
            const double dk = lp_toca_lado_P(c, k) ? d : 0.;
            const double banda = di + dk;
            // Hole side against hole side has no width to overlap, so it never makes a neck.
            if (banda == 0.) continue;
            // Cheap box test before the distance is worked out; a point outside the widened box
            // cannot be within the band.
            if (pk.x < std::min(A.x, B.x) - banda || pk.x > std::max(A.x, B.x) + banda ||
                pk.y < std::min(A.y, B.y) - banda || pk.y > std::max(A.y, B.y) + banda)
                continue;
            if (igual(pk.x, pk.y, c->punto[i]) || igual(pk.x, pk.y, c->punto[sig])) continue;
            const double vx = c->punto[sig].x - c->punto[i].x, vy = c->punto[sig].y - c->punto[i].y;
            const int sig_sig = lp_siguiente(sig, c);
            // The point just before the side is always near it, so nearness proves nothing. It
            // counts only when the outline hooks back: forward along the side's direction up to k,
            // then backward from k to i.
            if (k == ant) {
                const lp_punto_t &q = c->punto[lp_anterior(k, c)];
                if (!((pk.x - q.x) * vx + (pk.y - q.y) * vy > 0. && (c->punto[i].x - pk.x) * vx + (c->punto[i].y - pk.y) * vy < 0.))
                    continue;
            }
            // The same hook test mirrored for the point just after the side's end.
            if (k == sig_sig) {
                const lp_punto_t &q = c->punto[lp_siguiente(k, c)];
                if (!((q.x - pk.x) * vx + (q.y - pk.y) * vy > 0. && (pk.x - c->punto[sig].x) * vx + (pk.y - c->punto[sig].y) * vy < 0.))
                    continue;
            }
            double Nx = 0, Ny = 0;
            if (mt_distancia_punto_segmento(pk.x, pk.y, A.x, A.y, B.x, B.y, &Nx, &Ny) > banda) continue;
            double l = 0, cs = 1, sn = 0, t = 0, nn = 0;
            if (!lp_coordenadas_locales(pk.x, pk.y, A.x, A.y, B.x, B.y, &l, &cs, &sn, &t, &nn)) continue;
            bool vale;
            // A foot at an end of the side is ambiguous about which side of the outline the point
            // is on, so being left of the neighbouring side is accepted too. For a foot inside the
            // side, only the side itself decides.
            if (Nx == A.x && Ny == A.y) {
                if (k == ant || t > 0.001 + EPS_DIVISION) continue;
                vale = nn > EPS_DIVISION || a_la_izquierda(pk, c->punto[ant], c->punto[i]);
            } else if (Nx == B.x && Ny == B.y) {
                if (k == sig_sig || t < l - 0.001 - EPS_DIVISION) continue;
                vale = nn > EPS_DIVISION || a_la_izquierda(pk, c->punto[sig], c->punto[sig_sig]);
            } else {
                if (t < -EPS_DIVISION || t > l + EPS_DIVISION) continue;
                vale = nn > EPS_DIVISION;
            }
            if (!vale) continue;
            // When one single point separates k from an end of the side, the foot is moved to that
            // end if it is still within the band. The part cut off is then a triangle, which
            // divide_contornos removes by erasing its middle point.
            if (lp_siguiente(lp_siguiente(k, c), c) == i && std::hypot(A.x - pk.x, A.y - pk.y) <= banda) Nx = A.x, Ny = A.y;
            if (k == lp_siguiente(sig_sig, c) && std::hypot(B.x - pk.x, B.y - pk.y) <= banda) Nx = B.x, Ny = B.y;
            const bool en_i = igual(Nx, Ny, c->punto[i]), en_sig = igual(Nx, Ny, c->punto[sig]);
            // The sides that touch the ends of the neck are left out of the crossing test, since
            // they meet it by construction: side i, the two sides at k, and the neighbour when the
            // foot is a corner.
            std::vector<int> fuera{i, k, lp_anterior(k, c)};
            if (en_i) fuera.push_back(ant);
            if (en_sig) fuera.push_back(sig);
            if (corta_lados(c, Nx, Ny, pk, fuera)) continue;
            bool repetido = false;
            for (int q = lp_siguiente(k, c); q != i && !repetido; q = lp_siguiente(q, c)) repetido = igual(pk.x, pk.y, c->punto[q]);
            if (repetido || lp_punto_repetido(k, c)) continue;
            // The middle of the neck has to lie strictly in the contour's region; a line between
            // two near points may also run outside it, across a notch.
            if (lc_punto_en_region_estricto(0.5 * (Nx + pk.x), 0.5 * (Ny + pk.y), c, c->numPuntos, c->hueco_o_pilar,
                                            lp_punto_de) != 1)
                continue;
            // nudo1: the foot, inserted into the side when inside it.
            int n1;
            if (en_i) {
                if (lp_punto_repetido(i, c)) continue;
                if (di > 0. && c->punto[ant].tipolado != 'P') return rechaza(Nx, Ny);
                n1 = i;
            } else if (en_sig) {
                if (lp_punto_repetido(sig, c)) continue;
                if (di > 0. && c->punto[sig].tipolado != 'P') return rechaza(Nx, Ny);
                n1 = sig;
            } else {
                if (!(vx * (Nx - c->punto[i].x) + vy * (Ny - c->punto[i].y) > 0.)) return rechaza(Nx, Ny);
                // The foot copies point i, so both halves of the side keep its kind. The copied
                // cut list is cleared, or two points would hold the same pointer.
                lp_punto_t F = c->punto[i];
                F.x = Nx, F.y = Ny, F.numCortes = 0, F.corte = NULL;
                lp_inserta_punto(i + 1, &F, c);
                // The insertion moves the later points up by one: with i = 3 and k = 6 the foot
                // becomes 4 and k becomes 7.
                if (k > i) k++;
                n1 = i + 1;
            }
            // nudo2: the point, or the tip of a small spike where the kind changes.
            int n2 = k;
            if (lp_cambia_tipo(c, k)) {
                const bool H = c->punto[k].tipolado == 'H';
                if (!H && c->punto[lp_anterior(k, c)].tipolado != 'H') return rechaza(pk.x, pk.y);
                const bool triangulo = H ? lp_siguiente(lp_siguiente(k, c), c) == n1
                                         : lp_anterior(lp_anterior(k, c), c) == n1;
                if (!triangulo) {
                    const lp_punto_t &q = c->punto[n1];
                    const double D = std::hypot(q.x - pk.x, q.y - pk.y);
                    const double e = std::min(0.1 * D, 0.001);
                    // Two insertions at k leave the order b, a, old point: out to the tip and
                    // back. The tip lies e towards the foot, 0.001 for a neck of 0.4. n1 moves up
                    // with each insertion when it lies beyond k, and the tip ends at k + 1.
                    lp_punto_t a = pk, b = pk;
                    a.numCortes = b.numCortes = 0, a.corte = b.corte = NULL;
                    a.x += e * (q.x - pk.x) / D, a.y += e * (q.y - pk.y) / D, a.tipolado = 'P';
                    b.tipolado = 'P';
                    lp_inserta_punto(k, &a, c);
                    if (n1 > k) n1++;
                    lp_inserta_punto(k, &b, c);
                    if (n1 > k) n1++;
                    n2 = k + 1;
                }
            }
            *nudo1 = n1;
            *nudo2 = n2;
            return 1;
        }
    }
    return 0;
}

namespace {

// The necks cut in the surface being built, to tell one found again.
struct Par {
    double x1, y1, x2, y2;   // the foot and the point of a neck
};
std::vector<Par> s_cuellos;

}   // namespace

void lp_olvida_cuellos(void)
{
    s_cuellos.clear();
}

// Returns 1 after any change, 0 when no neck was found, or the refusal code. The index advances
// only when the contour has no neck left, and the loop rereads the number of contours, so pieces
// added by a cut are searched as well.
short divide_contornos(const char *obra, lp_contornos_t *set, int superficie)
{
    const BOOL dividepunz = plat_entorno_definido("DIVIDEPUNZ") != 0;
    short cambio = 0;
    int divisiones = 0;
    for (int i = 0; i < set->numContornos;) {
        lp_contorno_t *c = &set->contorno[i];
        int n1 = 0, n2 = 0;
        const short r = lp_busca_division(c, set->canto, &n1, &n2);
        if (r == LP_ETAPA_RECHAZA) return r;
        if (r == 0) {
            i++;
            continue;
        }
        c = &set->contorno[i];
        const lp_punto_t P1 = c->punto[n1], P2 = c->punto[n2];
        // Compared exactly, coordinate by coordinate. Without this a cut that does not remove its
        // neck would be found and made again without end.
        for (const Par &q : s_cuellos)
            if (q.x1 == P1.x && q.y1 == P1.y && q.x2 == P2.x && q.y2 == P2.y) return rechaza(P2.x, P2.y);
        s_cuellos.push_back({P1.x, P1.y, P2.x, P2.y});
        if (s_InfoPunz != NULL) {
            fprintf(s_InfoPunz, "El contorno %d (%d puntos) se va a dividir entre %d y %d\n", i, (int)c->numPuntos, n1, n2);
            lp_lista_contorno(c, i, s_InfoPunz);
        }
        if (c->numPuntos == 4) {
            if (n1 != lp_siguiente(lp_siguiente(n2, c), c)) return rechaza(P1.x, P1.y);
            if (s_InfoPunz != NULL) fprintf(s_InfoPunz, "El contorno %d se borra\n", i);
            lp_borra_contorno(i, set);
        } else {
            if (c->numPuntos <= 4) return rechaza(P1.x, P1.y);
            // Only one point lies between the two ends, so that piece is a triangle with nothing
            // to keep. With n2 = 2 and n1 = 4, point 3 goes and side 2 now runs straight to the
            // foot as a hole side.
            if (n1 == lp_siguiente(lp_siguiente(n2, c), c)) {
                const int medio = lp_siguiente(n2, c);
                c->punto[n2].tipolado = 'H';
                if (s_InfoPunz != NULL) fprintf(s_InfoPunz, "En el contorno %d se borra el punto %d\n", i, medio);
                lp_borra_punto(medio, c);
            } else if (n2 == lp_siguiente(lp_siguiente(n1, c), c)) {
                const int medio = lp_siguiente(n1, c);
                c->punto[n1].tipolado = 'H';
                if (s_InfoPunz != NULL) fprintf(s_InfoPunz, "En el contorno %d se borra el punto %d\n", i, medio);
                lp_borra_punto(medio, c);
            } else {
                const int nuevo = lp_nuevo_contorno(set);
                // Taken again because adding a contour may move the array, which would leave the
                // old pointer dangling.
                c = &set->contorno[i];
                lp_contorno_t *o = &set->contorno[nuevo];
                const lp_contorno_t copia = *c;
                lp_inserta_contorno(o, c, 0, 0);
                o->hueco_o_pilar = copia.hueco_o_pilar;
                o->paso_ampliado = copia.paso_ampliado, o->factor_ampliado = copia.factor_ampliado;
                o->con_lados_P = copia.con_lados_P;
                // Each piece keeps both ends of the neck and closes along it with a hole side.
                // With 8 points, n1 = 2 and n2 = 6, c keeps 6, 7, 0, 1, 2 and o keeps 2 to 6.
                c->punto[n1].tipolado = 'H';
                lp_borra_entre(c, n1, n2);
                o->punto[n2].tipolado = 'H';
                lp_borra_entre(o, n2, n1);
                if (s_InfoPunz != NULL) {
                    fprintf(s_InfoPunz, "El contorno %d se divide en dos (%d y %d)\n", i, i, nuevo);
                    lp_lista_contorno(c, i, s_InfoPunz);
                    lp_lista_contorno(o, nuevo, s_InfoPunz);
                }
                lp_calcula_limites(o);
            }
            lp_calcula_limites(&set->contorno[i]);
        }
        cambio = 1;
        // Each drawing gets its own number: the third division of surface 2 is 200 + 1000 + 2 =
        // 1202.
        if (dividepunz) lp_dxf_contornos(obra, set, superficie * 100 + 1000 + divisiones, 0);
        divisiones++;
    }
    return cambio;
}
