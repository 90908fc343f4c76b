// lplazos.cpp - lists of common points and the loops of a self-crossing outline.
#define MODULO_FUENTE "lplazos (QUELLIN)"
#include "lplazos.h"

#include "velkcont.h"

namespace {

lc_punto_t lc_de(const lp_contorno_t *c, int i)
{
    lc_punto_t p = {};
    p.x = c->punto[i].x;
    p.y = c->punto[i].y;
    p.etiqueta = c->punto[i].tipolado;
    return p;
}

bool cruza(const lp_interseccion_t &e) { return e.existe_antes != e.existe_despues; }
bool cuatro_S(const lp_interseccion_t &e)
{
    return e.existe_antes == 'S' && e.existe_despues == 'S' && e.existe_antes_2 == 'S' && e.existe_despues_2 == 'S';
}
bool entre(int n, int a, int b) { return lp_esta_entre(n, a, b) != 0; }

// Twice the signed area of the loop of points from a forward to b (a and b
// the same point), positive counter-clockwise.
double area_tramo(const lp_contorno_t *c, int a, int b)
{
    double s = 0.;
    const int n = c->numPuntos;
    for (int i = a; i != b; i = (i + 1) % n) {
        const lp_punto_t &p = c->punto[i], &q = c->punto[(i + 1) % n];
        s += (p.y + q.y) * (p.x - q.x);
    }
    return s;
}

}   // namespace

lp_intersecciones_t lp_autointersecciones(const lp_contorno_t *c)
{
    lp_intersecciones_t l;
    const int n = c->numPuntos;
    for (int i = 0; i < n; i++)
        for (int j = i + 1; j < n; j++) {
            if (c->punto[i].x != c->punto[j].x || c->punto[i].y != c->punto[j].y) continue;
            lp_interseccion_t e = {i, j, 'N', 'N', 'N', 'N'};
            const lc_punto_t v = lc_de(c, i), a1 = lc_de(c, lp_anterior(i, c)), s1 = lc_de(c, lp_siguiente(i, c)),
                             a2 = lc_de(c, lp_anterior(j, c)), s2 = lc_de(c, lp_siguiente(j, c));
            lc_clasifica_vertice_comun(&v, &a1, &s1, &a2, &s2, &e.existe_antes, &e.existe_despues,
                                       &e.existe_antes_2, &e.existe_despues_2);
            l.push_back(e);
        }
    return l;
}

int lp_depura_intersecciones(lp_intersecciones_t *lista, int modo)
{
    lp_intersecciones_t &l = *lista;
    if (l.empty()) return LP_LAZOS_ROTO;
    const size_t antes = l.size();
    lp_intersecciones_t r;
    if (modo == 1) {
        for (const lp_interseccion_t &e : l) {
            if (!cruza(e)) continue;
            if (!r.empty() && r.back().existe_antes == e.existe_antes && r.back().existe_despues == e.existe_despues)
                continue;
            r.push_back(e);
        }
        if (r.size() > 1 && r.back().existe_antes == r.front().existe_antes &&
            r.back().existe_despues == r.front().existe_despues)
            r.pop_back();
        l = r;
        return l.size() % 2 == 0 ? 1 : LP_LAZOS_ROTO;
    }
    for (const lp_interseccion_t &e : l)
        if (cruza(e) || e.existe_antes_2 != e.existe_despues_2) r.push_back(e);
    // Double touches: two entries whose stretches nest so that together
    // they make one crossing are merged into one.
    bool cambio = true;
    while (cambio && r.size() >= 2) {
        cambio = false;
        for (size_t a = 0; a < r.size() && !cambio; a++)
            for (size_t b = 0; b < r.size() && !cambio; b++) {
                if (a == b) continue;
                const int u1 = r[a].nudo1, u2 = r[a].nudo2, u3 = r[b].nudo1, u4 = r[b].nudo2;
                const bool c1 = (!entre(u1, u3, u2) && !entre(u4, u3, u2)) || (!entre(u1, u2, u3) && !entre(u4, u2, u3));
                const bool c2 = (!entre(u2, u4, u1) && !entre(u3, u4, u1)) || (!entre(u2, u1, u4) && !entre(u3, u1, u4));
                if (!c1 || !c2) continue;
                bool tercera = false;
                for (size_t c = 0; c < r.size() && !tercera; c++) {
                    if (c == a || c == b) continue;
                    const int e1 = r[c].nudo1, e2 = r[c].nudo2;
                    auto parte = [&](int x, int y) {
                        return (entre(e1, x, y) && entre(e2, y, x)) || (entre(e2, x, y) && entre(e1, y, x));
                    };
                    tercera = parte(u3, u2) || parte(u4, u1);
                }
                if (tercera) continue;
                lp_interseccion_t &A = r[a], &B = r[b];
                if (B.existe_despues == B.existe_despues_2 && A.existe_antes == A.existe_antes_2 &&
                    A.existe_antes == B.existe_despues) {
                    const bool cambia = entre(u3, u1, u2);
                    A.existe_antes = cambia ? B.existe_antes_2 : B.existe_antes;
                    A.existe_antes_2 = cambia ? B.existe_antes : B.existe_antes_2;
                    r.erase(r.begin() + (long)b);
                    cambio = true;
                } else if (A.existe_despues == A.existe_despues_2 && B.existe_antes == B.existe_antes_2 &&
                           B.existe_antes == A.existe_despues) {
                    const bool cambia = entre(u1, u3, u4);
                    B.existe_antes = cambia ? A.existe_antes_2 : A.existe_antes;
                    B.existe_antes_2 = cambia ? A.existe_antes : A.existe_antes_2;
                    r.erase(r.begin() + (long)a);
                    cambio = true;
                }
            }
    }
    l.clear();
    for (const lp_interseccion_t &e : r)
        if (cruza(e)) l.push_back(e);
    return l.size() <= antes ? 1 : LP_LAZOS_ROTO;
}

size_t lp_busca_lazo_sencillo(const lp_intersecciones_t &l, const lp_contorno_t *c, char *bucle, int32_t *nudo1,
                              int32_t *nudo2)
{
    for (size_t k = 0; k < l.size(); k++) {
        if (!cuatro_S(l[k])) continue;
        char D = 'S', I = 'S';
        for (size_t m = 0; m < l.size(); m++) {
            if (m == k || cuatro_S(l[m])) continue;
            for (int e : {l[m].nudo1, l[m].nudo2}) {
                if (entre(e, l[k].nudo1, l[k].nudo2)) D = 'N';
                else I = 'N';
            }
        }
        if (D != 'S' && I != 'S') continue;
        const int a = l[k].nudo1 < l[k].nudo2 ? l[k].nudo1 : l[k].nudo2;
        const int b = l[k].nudo1 < l[k].nudo2 ? l[k].nudo2 : l[k].nudo1;
        if (area_tramo(c, a, b) < 0. || area_tramo(c, b, a) < 0.) continue;
        *bucle = D == 'S' ? 'D' : 'I';
        *nudo1 = a;
        *nudo2 = b;
        return k;
    }
    return l.size();
}

int lp_comprueba_lazos(const lp_contorno_t *c)
{
    lp_intersecciones_t l = lp_autointersecciones(c);
    if (l.size() < 2) return 1;
    // Touches (no passage crosses) and double touches never stop the loops
    // from coming apart: only the crossings left are read.
    if (lp_depura_intersecciones(&l, 0) != 1) return LP_LAZOS_ROTO;
    for (size_t a = 0; a < l.size(); a++)
        for (size_t b = 0; b < l.size(); b++) {
            if (a == b) continue;
            const int n1 = l[a].nudo1, n2 = l[a].nudo2;
            const bool e1 = entre(l[b].nudo1, n1, n2), e2 = entre(l[b].nudo2, n1, n2);
            const bool f1 = entre(l[b].nudo1, n2, n1), f2 = entre(l[b].nudo2, n2, n1);
            if ((e1 && f2) || (e2 && f1)) return 0;
        }
    return 1;
}
