// lprecorta.cpp - overlapping contours cut at their crossings and merged.
#define MODULO_FUENTE "lprecorta (QUELLIN)"
#include "lprecorta.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "lpcalc.h"
#include "velkcont.h"

static const char *const ETAPA = "intersecta_con_otros";

// A side along another outline: the midpoint within this of it.
#define SOBRE_LADO 1e-9

// Looks at later contours alone, so a caller that runs it for each i in turn meets every pair
// once. An index outside the set changes nothing and gives 0.
short recorta_con_otros(int i, lp_contornos_t *set)
{
    if (i < 0 || i >= set->numContornos) return 0;
    short cambio = 0;
    for (int j = i + 1; j < set->numContornos; j++) {
        // Both copies are made afresh for each j: the pass before may have put new vertices into
        // contour i, and a copy taken ahead of the loop would not have them.
        lc_contorno_t a, b;
        lp_a_lc(&set->contorno[i], &a);
        lp_a_lc(&set->contorno[j], &b);
        lc_inserta_cortes(&a, &b);
        // Both outlines are written back, not just contour i's: the walk in intersecta_con_otros
        // passes from one to the other at these shared vertices.
        if (lp_de_lc(&set->contorno[i], &a) > 0) cambio = 1;
        if (lp_de_lc(&set->contorno[j], &b) > 0) cambio = 1;
        lp_libera_lc(&a);
        lp_libera_lc(&b);
    }
    return cambio;
}

namespace {

// The geometry's copies of every contour of the set, freed with it.
struct Copias {
    std::vector<lc_contorno_t> c;
    // One copy per contour, under the same index as in the set. It is a snapshot: a contour
    // appended to the set afterwards has no entry here.
    explicit Copias(const lp_contornos_t *set) : c((size_t)set->numContornos)
    {
        for (int32_t k = 0; k < set->numContornos; k++) lp_a_lc(&set->contorno[k], &c[(size_t)k]);
    }
    ~Copias()
    {
        for (lc_contorno_t &x : c) lp_libera_lc(&x);
    }
    // A copied object would release the same contours a second time in its destructor.
    Copias(const Copias &) = delete;
    Copias &operator=(const Copias &) = delete;
};

// Where a side's midpoint stands against contour b.
enum Lado { FUERA_DE_REGION, EN_REGION, A_FAVOR, EN_CONTRA };

// The midpoint speaks for the whole side only when the side has already been cut at its crossings
// with b, so recorta_con_otros has to come first. Sides of b lying under the midpoint are tried
// before the point-in-outline test, which cannot tell the direction of a shared side.
Lado lado_frente_a(double ax, double ay, double bx, double by, const lp_contorno_t &b)
{
    const double mx = 0.5 * (ax + bx), my = 0.5 * (ay + by);
    for (int32_t j = 0; j < b.numPuntos; j++) {
        const lp_punto_t &p = b.punto[j], &q = b.punto[(j + 1) % b.numPuntos];
        const double dx = q.x - p.x, dy = q.y - p.y, L2 = dx * dx + dy * dy;
        // A side of no length would divide by zero below.
        if (!(L2 > 0.)) continue;
        const double t = ((mx - p.x) * dx + (my - p.y) * dy) / L2;
        // The foot of the perpendicular falls beyond the ends of this side of b.
        if (t < 0. || t > 1.) continue;
        if (std::hypot(mx - p.x - t * dx, my - p.y - t * dy) > SOBRE_LADO) continue;
        // The sign of the dot product gives the direction. Side (0,0)-(2,0) against b's side
        // (3,0)-(0,0): midpoint (1,0), t = 0.67, distance 0, product 2 x -3 = -6, so EN_CONTRA.
        return (bx - ax) * dx + (by - ay) * dy > 0. ? A_FAVOR : EN_CONTRA;
    }
    const int pos = lc_posicion_punto(mx, my, &b, b.numPuntos, FALSO, lp_punto_de);
    const int region = b.hueco_o_pilar == 'H' ? PUNTO_EXTERIOR : LC_PUNTO_DENTRO;
    // Whatever answer is not the region's own code counts as outside the region.
    return pos == region ? EN_REGION : FUERA_DE_REGION;
}

// Holds indices, not pointers, so an entry stays good while step 4 appends contours to the set.
struct Lado_t {
    int32_t contorno, punto;   // the side from punto to the next, on the contour listed
    BOOL usado;
};

}   // namespace

short intersecta_con_otros(int i, lp_contornos_t *set)
{
    if (i < 0 || i >= set->numContornos) return 0;
    // Contour i takes place 0, so it wins wherever list order decides between contours.
    std::vector<int32_t> lista{i};
    std::vector<std::vector<BOOL>> cruza;   // between the directly listed ones
    {
        Copias lc(set);
        // 1: the contours of i's kind that cross it (the relation answers
        // a crossing whatever the kinds).
        const char tipo = set->contorno[i].hueco_o_pilar;
        for (int32_t j = i + 1; j < set->numContornos; j++) {
            if (set->contorno[j].hueco_o_pilar != tipo) continue;
            const int r = lc_relaciona_contornos(&lc.c[(size_t)i], &lc.c[(size_t)j], FALSO);
            if (r < 0 || r > 3) {
                lp_rechaza_etapa(ETAPA, set->contorno[j].punto[0].x, set->contorno[j].punto[0].y);
                return LP_ETAPA_RECHAZA;
            }
            if (r == 1) lista.push_back(j);
        }
        // Nothing has been changed in the set up to here.
        if (lista.size() == 1) return 0;
        // Places below directos hold i and the contours crossing it; those from directos on were
        // reached through others.
        const size_t directos = lista.size();
        // 2: the contours reached through them.
        for (size_t k = 1; k < lista.size(); k++)
            for (int32_t j = i + 1; j < set->numContornos; j++) {
                // The list grows while it is walked, and the search lets a contour in once, which
                // also ends the loop. If 0 crosses 1, 1 crosses 2 and 2 crosses 3, then i = 0
                // gives {0, 1, 2, 3} with directos = 2.
                if (set->contorno[j].hueco_o_pilar != tipo || std::find(lista.begin(), lista.end(), j) != lista.end())
                    continue;
                if (lc_relaciona_contornos(&lc.c[(size_t)lista[k]], &lc.c[(size_t)j], FALSO) == 1) lista.push_back(j);
            }
        // Filled inside this block because the copies are freed at its end. The table is
        // symmetric.
        cruza.assign(directos, std::vector<BOOL>(directos, FALSO));
        for (size_t a = 0; a < directos; a++)
            for (size_t b = a + 1; b < directos; b++)
                cruza[a][b] = cruza[b][a] =
                    (BOOL)(lc_relaciona_contornos(&lc.c[(size_t)lista[a]], &lc.c[(size_t)lista[b]], FALSO) == 1);
    }
    const size_t directos = cruza.size();

    // 3: the sides that lie in the region of every other contour crossing theirs.
    std::vector<Lado_t> lados;
    for (size_t a = 0; a < directos; a++) {
        const lp_contorno_t &A = set->contorno[lista[a]];
        for (int32_t j = 0; j < A.numPuntos; j++) {
            const lp_punto_t &p = A.punto[j], &q = A.punto[(j + 1) % A.numPuntos];
            // No length, so no direction to compare with another outline.
            if (p.x == q.x && p.y == q.y) continue;
            BOOL vale = CIERTO;
            for (size_t b = 0; b < directos && vale; b++) {
                // Contours that do not cross this one have no say, even if both cross i.
                if (b == a || !cruza[a][b]) continue;
                const Lado l = lado_frente_a(p.x, p.y, q.x, q.y, set->contorno[lista[b]]);
                // With a shared side in the contours at places 0 and 1, the test a < b keeps it
                // from 0 and drops it from 1, so it enters the outline once.
                vale = (BOOL)(l == EN_REGION || (l == A_FAVOR && a < b));
            }
            if (vale) lados.push_back(Lado_t{lista[a], j, FALSO});
        }
    }

    // 4: the outlines traced from the sides kept.
    const int32_t primero_nuevo = set->numContornos;
    auto inicio = [&](const Lado_t &l) -> const lp_punto_t & { return set->contorno[l.contorno].punto[l.punto]; };
    auto fin = [&](const Lado_t &l) -> const lp_punto_t & {
        const lp_contorno_t &c = set->contorno[l.contorno];
        return c.punto[(l.punto + 1) % c.numPuntos];
    };
    for (size_t s = 0; s < lados.size(); s++) {
        if (lados[s].usado) continue;
        const double x0 = inicio(lados[s]).x, y0 = inicio(lados[s]).y;
        std::vector<size_t> camino;
        size_t k = s;
        for (;;) {
            lados[k].usado = CIERTO;
            camino.push_back(k);
            const lp_punto_t &e = fin(lados[k]);
            // Exact comparison is enough because a crossing has the same coordinates in both
            // contours; rounding either one in between would break the walk.
            if (e.x == x0 && e.y == y0) break;
            // Its own contour's next side first, else the first in list order.
            size_t siguiente = lados.size();
            for (size_t m = 0; m < lados.size(); m++) {
                if (lados[m].usado || inicio(lados[m]).x != e.x || inicio(lados[m]).y != e.y) continue;
                if (lados[m].contorno == lados[k].contorno) {
                    siguiente = m;
                    break;
                }
                if (siguiente == lados.size()) siguiente = m;
            }
            // No unused side starts at this point, so the outline cannot be closed.
            if (siguiente == lados.size() || camino.size() > lados.size()) {
                lp_rechaza_etapa(ETAPA, e.x, e.y);
                return LP_ETAPA_RECHAZA;
            }
            k = siguiente;
        }
        if (camino.size() < 3) continue;   // a sliver of two sides back and forth
        const int n = lp_nuevo_contorno(set);
        // Both references are taken after lp_nuevo_contorno, since the set's array may move when
        // it grows.
        lp_contorno_t &N = set->contorno[n];
        const lp_contorno_t &O = set->contorno[i];
        N.paso_ampliado = O.paso_ampliado;
        N.factor_ampliado = O.factor_ampliado;
        N.con_lados_P = O.con_lados_P;
        for (size_t m : camino) {
            lp_punto_t p = inicio(lados[m]);
            // The copied point keeps its side's kind and widening distance, but must not share the
            // source vertex's corte pointer.
            p.numCortes = 0;
            p.corte = NULL;
            lp_anyade_punto(&p, &set->contorno[n]);
        }
        lp_calcula_limites(&set->contorno[n]);
    }

    // 5: the contours reached through others stay when they cross a new
    // outline, or one that stays.
    std::vector<int32_t> quitar(lista.begin(), lista.begin() + (long)directos);
    {
        // New copies are needed: those of steps 1 and 2 are gone and never held the new outlines.
        Copias lc(set);
        std::vector<int32_t> quedan;
        std::vector<int32_t> encadenados(lista.begin() + (long)directos, lista.end());
        // Starts over after each contour kept, as the erase shifts the list and the one kept may
        // save an earlier one. If D crosses only C and stands before it, D fails at first, C
        // stays, and the next round keeps D through C.
        for (BOOL movido = CIERTO; movido;) {
            movido = FALSO;
            for (size_t k = 0; k < encadenados.size(); k++) {
                const int32_t c = encadenados[k];
                BOOL cruza_nuevo = FALSO;
                for (int32_t n = primero_nuevo; n < set->numContornos && !cruza_nuevo; n++)
                    cruza_nuevo = (BOOL)(lc_relaciona_contornos(&lc.c[(size_t)c], &lc.c[(size_t)n], FALSO) == 1);
                for (size_t q = 0; q < quedan.size() && !cruza_nuevo; q++)
                    cruza_nuevo =
                        (BOOL)(lc_relaciona_contornos(&lc.c[(size_t)c], &lc.c[(size_t)quedan[q]], FALSO) == 1);
                if (!cruza_nuevo) continue;
                quedan.push_back(c);
                encadenados.erase(encadenados.begin() + (long)k);
                movido = CIERTO;
                break;
            }
        }
        quitar.insert(quitar.end(), encadenados.begin(), encadenados.end());
    }

    // 6: the contours taken go, the highest index first.
    std::sort(quitar.begin(), quitar.end());
    quitar.erase(std::unique(quitar.begin(), quitar.end()), quitar.end());
    // Going down keeps the indices still to delete valid: with 2 and 5 to go, taking 2 first would
    // leave the old 5 at 4.
    for (size_t k = quitar.size(); k-- > 0;) lp_borra_contorno(quitar[k], set);
    return 1;
}
