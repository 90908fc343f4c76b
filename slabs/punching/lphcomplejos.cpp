// lphcomplejos.cpp - hole sides inside a support side's band absorbed.
#define MODULO_FUENTE "lphcomplejos (QUELLIN)"
#include "lphcomplejos.h"

#include <cmath>

#include "lpcalc.h"
#include "plat_proceso.h"
#include "veassert.h"

// Simplifies contours by absorbing hole sides that lie within the band of a neighbouring support
// side. For each contour, barre tests the hole sides next to every support side, forward and
// backward, through prueba, and barre_pares then joins pairs of hole sides caught between two
// support sides. Both work on the contour in place through Etapa, which carries the edit count and
// the flags that the main loop reads afterwards. Once quitado is set the contour index no longer
// names the same contour, so the sweeps return at once.
static const char *const ETAPA = "lp_elimina_H_complejos_entre_P";

int lp_coordenadas_locales(double xp, double yp, double x1, double y1, double x2, double y2, double *l,
                           double *c, double *s, double *t, double *n)
{
    const double lon = std::hypot(x2 - x1, y2 - y1);
    if (!(lon > 0.)) return 0;
    *l = lon;
    *c = (x2 - x1) / lon;
    *s = (y2 - y1) / lon;
    *t = (xp - x1) * *c + (yp - y1) * *s;
    *n = (yp - y1) * *c - (xp - x1) * *s;
    return 1;
}

int lp_posicion_en_banda(double xp, double yp, double x1, double y1, double x2, double y2, double d)
{
    double l = 0, c = 1, s = 0, t = 0, n = 0;
    if (!lp_coordenadas_locales(xp, yp, x1, y1, x2, y2, &l, &c, &s, &t, &n)) return 0;
    const double e = LP_TOL_BANDA;
    // With d = 0.5 and a side 2 long, t may run from -0.5 to 2.5 and n from -0.5 to 0.5. Points
    // within the tolerance of those limits fall to the next test, so a computed exit point is
    // still recognised as on the border after rounding.
    if (-d + e <= t && t <= l + d - e && std::fabs(n) <= d - e) return POS_DENTRO;
    if (-d - e <= t && t <= l + d + e && std::fabs(n) <= d + e) return POS_EN_BORDE;
    return POS_FUERA;
}

int lp_corta_banda(double xa, double ya, double xb, double yb, double x1, double y1, double x2, double y2,
                   double d, double *x, double *y)
{
    const int pa = lp_posicion_en_banda(xa, ya, x1, y1, x2, y2, d);
    if (pa != POS_DENTRO && pa != POS_EN_BORDE) return 0;
    const int pos = lp_posicion_en_banda(xb, yb, x1, y1, x2, y2, d);
    // Here x and y are left unset; they are written only when b is outside.
    if (pos != POS_FUERA) return pos;
    double l = 0, c = 1, s = 0, t1 = 0, n1 = 0, t2 = 0, n2 = 0;
    lp_coordenadas_locales(xa, ya, x1, y1, x2, y2, &l, &c, &s, &t1, &n1);
    lp_coordenadas_locales(xb, yb, x1, y1, x2, y2, &l, &c, &s, &t2, &n2);
    double t = 0, n = 0;
    // On a long side of the band: n = +-d, t along a-b.
    auto lado_largo = [&](double signo) {
        if (n1 == n2 || signo == 0.) return false;
        n = signo > 0. ? d : -d;
        // The line a-b is followed from b to the offset n. For a side 2 long on the x axis, d =
        // 0.5, a = (1, 0) and b = (4, 3): the end t = 2.5 is met at n = 1.5, beyond the band, so
        // the long side n = 0.5 is taken instead and t = 1.5.
        t = t2 + (t2 - t1) * (n - n2) / (n2 - n1);
        return true;
    };
    if (t2 > l + d || t2 < -d) {
        // Through an end of the band, unless a-b meets a long side first.
        if (t1 == t2) return 0;
        t = t2 > l + d ? l + d : -d;
        n = n2 + (n2 - n1) * (t - t2) / (t2 - t1);
        if (std::fabs(n) > d && !lado_largo(n)) return 0;
    } else {
        if (!(std::fabs(n2) > d) || !lado_largo(n2)) return 0;
    }
    *x = x1 + t * c - n * s;
    *y = y1 + n * c + t * s;
    return pos;
}

namespace {

// The work on one contour. The accessors look the contour up in the set on every call, so no
// reference is kept across a removal.
struct Etapa {
    const char *obra;
    lp_contornos_t *set;
    int superficie;
    int ci;                // the contour
    int ediciones = 0;     // its counted edits
    // Set by counted edits alone; a re-tagging moves no point, so the contour's limits need no new
    // calculation.
    bool cambiado = false;
    bool quitado = false;
    short resultado = 0;

    lp_contorno_t &k() const { return set->contorno[ci]; }
    lp_punto_t &p(int j) const { return k().punto[j]; }
    int sig(int j) const { return lp_siguiente(j, &k()); }
    int ant(int j) const { return lp_anterior(j, &k()); }

    short rechaza(int j)
    {
        lp_rechaza_etapa(ETAPA, p(j).x, p(j).y);
        return LP_ETAPA_RECHAZA;
    }
    void cuenta()
    {
        // Called after the edit but before the count goes up: the first edit of a contour with
        // superficie 3 is drawn as 3300.
        if (plat_entorno_definido("DIVIDEPUNZ"))
            lp_dxf_contornos(obra, set, superficie * 100 + 3000 + ediciones, 0);
        ediciones++;
        if (ediciones > 250 && plat_entorno_definido("ENPRUEBA"))
            aviso_interno("Llevamos mas de 250 puntos en lp_elimina_H_complejos_entre_P(%d)", FALSO, ediciones);
        cambiado = true;
        resultado = 1;
    }
    // The band test of one side against the band of the support side from
    // b1 to b2: hole side h1-h2 (h2 its end), then h2-h3 when h1-h2's end
    // lies inside.  1 when a point went or moved (*antes: it lay before the
    // point under test, index j), 0 when nothing did, LP_ETAPA_RECHAZA.
    short prueba(int j, int b1, int b2, int h1, int h2, int h3, int retag, bool *antes)
    {
        // Copies, so that the band stays fixed while points of the contour are moved or removed.
        const lp_punto_t A = p(b1), B = p(b2);
        const double d = set->canto;
        double x, y;
        const int pos = lp_corta_banda(p(h1).x, p(h1).y, p(h2).x, p(h2).y, A.x, A.y, B.x, B.y, d, &x, &y);
        if (pos == 0) return rechaza(b1);
        // A point on the border counts as done. This is what ends the sweep over a point pulled
        // back to the border further down.
        if (pos != POS_DENTRO) return 0;
        // The side beyond h2 (forward: h2's own; backward: h3's).
        const char tipo = p(retag == h1 ? h2 : h3).tipolado;
        if (tipo == 'P') {
            // The hole side now lies between two support sides and becomes one itself. The answer
            // is 0 because no point changed, so barre moves on.
            p(retag).tipolado = 'P';
            return 0;
        }
        if (tipo != 'H') return rechaza(retag == h1 ? h2 : h3);
        const int pos2 = lp_corta_banda(p(h2).x, p(h2).y, p(h3).x, p(h3).y, A.x, A.y, B.x, B.y, d, &x, &y);
        if (pos2 == 0) return rechaza(h2);
        if (pos2 != POS_FUERA) {
            // Dropping h2 would leave two points, which enclose nothing, so the whole contour
            // goes.
            if (k().numPuntos == 3) {
                lp_borra_contorno(ci, set);
                quitado = true;
                return 0;
            }
            *antes = h2 < j;
            lp_borra_punto(h2, &k());
        } else {
            double l = 0, c = 1, s = 0, t = 0, n = 0;
            // The exit point must lie on side h2-h3, strictly between its ends, before h2 may be
            // moved there.
            if (!lp_coordenadas_locales(x, y, p(h2).x, p(h2).y, p(h3).x, p(h3).y, &l, &c, &s, &t, &n) ||
                !(std::fabs(n) < 0.0001) || !(t > 0. && t < l))
                return rechaza(h2);
            *antes = false;
            p(h2).x = x;
            p(h2).y = y;
            // The point now lies on the band's border; anywhere else the
            // same move would be found again without end.
            if (lp_posicion_en_banda(x, y, A.x, A.y, B.x, B.y, d) != POS_EN_BORDE) return rechaza(h2);
        }
        cuenta();
        return 1;
    }
    short barre();
    short barre_pares();
};

// After an edit the same support side is tested again, since its new neighbour may also lie in the
// band; j advances only when neither direction changed a point.
short Etapa::barre()
{
    for (int j = 0; j < k().numPuntos;) {
        const char tj = p(j).tipolado;
        if (tj != 'P' && tj != 'H') return rechaza(j);
        if (tj != 'P') {
            j++;
            continue;
        }
        const int q = sig(j);
        bool antes = false;
        short r = 0;
        const char tq = p(q).tipolado;
        if (tq != 'P' && tq != 'H') return rechaza(q);
        if (tq == 'H') {
            r = prueba(j, j, q, q, sig(q), sig(sig(q)), q, &antes);
            if (r == LP_ETAPA_RECHAZA || quitado) return r;
        }
        if (r == 0) {
            const int pa = ant(j);
            const char ta = p(pa).tipolado;
            if (ta != 'P' && ta != 'H') return rechaza(pa);
            if (ta == 'H') {
                // Backward, the hole side pa-j is stored at pa, hence the re-tag index. The band
                // ends are swapped, which changes nothing because the band is symmetric.
                r = prueba(j, q, j, j, pa, ant(pa), pa, &antes);
                if (r == LP_ETAPA_RECHAZA || quitado) return r;
            }
        }
        if (r == 0) j++;
        else if (antes) j--;
    }
    return 0;
}

short Etapa::barre_pares()
{
    const double d = set->canto;
    for (int j = 0; j < k().numPuntos;) {
        const int q = sig(j), r = sig(q), s = sig(r), t = sig(s);
        if (p(j).tipolado == 'P' && p(q).tipolado == 'H' && p(r).tipolado == 'H' && p(s).tipolado == 'P') {
            const int b1 = lp_posicion_en_banda(p(r).x, p(r).y, p(j).x, p(j).y, p(q).x, p(q).y, d);
            // Point r is the middle of the pair; it has to lie in, or on the border of, the bands
            // of both support sides.
            const int b2 = lp_posicion_en_banda(p(r).x, p(r).y, p(t).x, p(t).y, p(s).x, p(s).y, d);
            if (b1 == 0) return rechaza(j);
            if (b2 == 0) return rechaza(s);
            if (b1 != POS_FUERA && b2 != POS_FUERA) {
                if (k().numPuntos == 3) {
                    lp_borra_contorno(ci, set);
                    quitado = true;
                    return 0;
                }
                // Side q-r takes the support kind, and removing r then stretches it to s, so one
                // support side replaces two hole sides.
                p(q).tipolado = 'P';
                lp_borra_punto(r, &k());
                cuenta();
                if (r < j) j--;
                continue;
            }
        }
        j++;
    }
    return 0;
}

}   // namespace

short lp_elimina_H_complejos_entre_P(const char *obra, lp_contornos_t *set, int superficie)
{
    short resultado = 0;
    for (int i = 0; i < set->numContornos;) {
        // A fresh Etapa for each contour restarts the edit count and the flags.
        Etapa e{obra, set, superficie, i};
        const char antes = set->contorno[i].hueco_o_pilar;
        if (e.barre() == LP_ETAPA_RECHAZA) return LP_ETAPA_RECHAZA;
        if (!e.quitado && e.barre_pares() == LP_ETAPA_RECHAZA) return LP_ETAPA_RECHAZA;
        // Read before the removal test, so edits counted before a contour was removed still make
        // the stage answer 1.
        if (e.resultado) resultado = 1;
        if (e.quitado) {
            if (s_InfoPunz != NULL) fprintf(s_InfoPunz, "El contorno %d queda dentro de la banda y se quita\n", i);
            // The index stays, because the following contour has moved into this place.
            continue;
        }
        if (e.cambiado) {
            lp_calcula_limites(&set->contorno[i]);
            // lp_calcula_limites may change the contour's kind after the edits, so the kind read
            // before the sweeps is the one to compare with.
            if (set->contorno[i].hueco_o_pilar != antes) {
                // Only a support contour may turn over here: a hole that does
                // is a broken contour.
                if (antes != 'P') return e.rechaza(0);
                if (s_InfoPunz != NULL) fprintf(s_InfoPunz, "El contorno %d se vuelve del reves y se quita\n", i);
                lp_borra_contorno(i, set);
                continue;
            }
        }
        i++;
    }
    return resultado;
}
