// puntligx.cpp - snap of a point to the rib grid of a waffle: see puntligx.h.
#include "puntligx.h"

#include <cfloat>
#include <cmath>

#include "veassert.h"

// Moves a point to the nearest allowed candidate of its grid cell. The point is turned into grid
// axes and reduced to its cell; the candidates come from a constant table chosen by grid kind, are
// placed by posicion, filtered by permitido and compared by squared distance, with side
// preferences settling ties. The winner is turned back into plan coordinates as a new point.
#define MODULO_FUENTE "puntligx (PANYOS)"

// One tolerance serves three quantities: lengths, the cell index (a fraction of the spacing) and
// squared distances.
static const double TOL = 0.00005;

/* ---------------------------------------------------------------- candidates of a cell */

namespace {

struct fraccion_t {
    double a, b;
};

const double T1 = 1.0 / 3.0;
const double T2 = 2.0 / 3.0;

// Order matters in these tables: on a complete tie the earlier candidate stays.
const fraccion_t s_tipo1[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
const fraccion_t s_tipo2[] = {{0, 0}, {0.5, 0}, {1, 0}, {0, 0.5}, {1, 0.5}, {0, 1}, {0.5, 1}, {1, 1}};
const fraccion_t s_tipo3[] = {{0, 0},  {T1, 0}, {T2, 0},  {1, 0},  {0, T1}, {1, T1},
                              {0, T2}, {1, T2}, {0, 1},   {T1, 1}, {T2, 1}, {1, 1}};
const fraccion_t s_tipo4[] = {{0, 0}, {0.5, 0}, {1, 0}, {0, 0.5}, {0.5, 0.5}, {1, 0.5}, {0, 1}, {0.5, 1}, {1, 1}};
const fraccion_t s_tipo6[] = {{0, 0},    {T1, 0},   {0.5, 0},   {T2, 0},   {1, 0},   {0, T1},  {0.5, T1},
                              {1, T1},   {0, 0.5},  {T1, 0.5},  {T2, 0.5}, {1, 0.5}, {0, T2},  {0.5, T2},
                              {1, T2},   {0, 1},    {T1, 1},    {0.5, 1},  {T2, 1},  {1, 1}};

const fraccion_t *tabla_de_tipo(int tipo, int *n)
{
    switch (tipo) {
    case 1: *n = (int)(sizeof s_tipo1 / sizeof s_tipo1[0]); return s_tipo1;
    case 2: *n = (int)(sizeof s_tipo2 / sizeof s_tipo2[0]); return s_tipo2;
    case 3: *n = (int)(sizeof s_tipo3 / sizeof s_tipo3[0]); return s_tipo3;
    case 4: *n = (int)(sizeof s_tipo4 / sizeof s_tipo4[0]); return s_tipo4;
    case 6: *n = (int)(sizeof s_tipo6 / sizeof s_tipo6[0]); return s_tipo6;
    default: *n = 0; return NULL;
    }
}

// Position inside the cell of a fraction along one axis.
double posicion(double f, double paso, double ancho, int lado)
{
    if (f == 0.0 || f == 1.0) return f * paso + (lado != 0 ? lado * ancho / 2 : 0.0);
    return ancho / 2 + (paso - ancho) * f;
}

// Half of the cell a fraction lies in: 1/3 gives -1, 2/3 gives 1, and 0.5 gives 0, so a midpoint
// matches only a request for no side.
int lado_de(double f) { return f > 0.5 ? 1 : (f < 0.5 ? -1 : 0); }

// Whether an offset (given point minus candidate) is allowed by a side
// requirement: the candidate must lie beyond the point by more than TOL.
bool permitido(double d, int sentido)
{
    if (sentido > 0) return d < -TOL;
    if (sentido < 0) return d > TOL;
    return true;
}

}   // namespace

int plig_num_candidatos(int tipo_reticula)
{
    int n = 0;
    tabla_de_tipo(tipo_reticula, &n);
    return n;
}

BOOL plig_punto_en_celda(int tipo_reticula, int indice, double *a, double *b)
{
    int n = 0;
    const fraccion_t *t = tabla_de_tipo(tipo_reticula, &n);
    if (t == NULL || indice < 0 || indice >= n) {
        ERROR_INTERNO();
        return FALSO;
    }
    if (a != NULL) *a = t[indice].a;
    if (b != NULL) *b = t[indice].b;
    return CIERTO;
}

/* ---------------------------------------------------------------- the snap */

punto_t *plig_ajusta_punto_a_nervios(const punto_t *p, double coseno, double seno, double paso_u, double paso_v,
                                     const punto_t *origen, int tipo_reticula, double ancho_u, double ancho_v,
                                     int sentido_u, int sentido_v, int lado_u, int lado_v, BOOL *en_nervio_u,
                                     BOOL *casYCompleto)
{
    ASERTO_PUNTERO(p);
    ASERTO_PUNTERO(origen);
    ASERTO_TEXTO((en_nervio_u == NULL) == (casYCompleto == NULL), "(casYCompleto) != NULL");
    if (p == NULL) return NULL;
    if (origen == NULL) return p_copia(p);
    // Written as a negated comparison so that a NaN spacing is turned away too, before the
    // divisions below.
    if (!(paso_u > 0.0) || !(paso_v > 0.0)) {
        ASERTO_TEXTO(paso_u > 0.0 && paso_v > 0.0, "paso_u > 0 && paso_v > 0");
        return p_copia(p);
    }
    int num = 0;
    const fraccion_t *tabla = tabla_de_tipo(tipo_reticula, &num);
    if (tabla == NULL) {
        ERROR_INTERNO();
        return p_copia(p);
    }

    // Grid coordinates and the cell corner, in floating point throughout.
    const double dx = p->x - origen->x, dy = p->y - origen->y;
    const double u = dx * coseno + dy * seno;
    const double v = -dx * seno + dy * coseno;
    // Adding TOL puts a point just short of a rib into the next cell: with a spacing of 0.8, u =
    // 0.79999 gives cell 1, and ru is then slightly negative.
    const double U0 = std::floor(u / paso_u + TOL) * paso_u;
    const double V0 = std::floor(v / paso_v + TOL) * paso_v;
    const double ru = u - U0, rv = v - V0;

    // The search starts from the squared cell diagonal; with mejor_c at -1, a first candidate at
    // just that distance still wins through the tie branch.
    double mejor_d2 = paso_u * paso_u + paso_v * paso_v;
    int mejor_c = -1;
    double mejor_dv = DBL_MAX;   // |dv| as the tie rule reads it
    double mejor_pu = 0, mejor_pv = 0, mejor_a = 0, mejor_b = 0;
    for (int i = 0; i < num; i++) {
        const double a = tabla[i].a, b = tabla[i].b;
        const double pu = posicion(a, paso_u, ancho_u, lado_u);
        const double pv = posicion(b, paso_v, ancho_v, lado_v);
        const double du = ru - pu, dv = rv - pv;
        if (!permitido(du, sentido_u) || !permitido(dv, sentido_v)) continue;
        const double d2 = du * du + dv * dv;
        const int su = lado_de(a), sv = lado_de(b);
        // Counts on how many axes the candidate lies on the preferred side. With spacings 0.8,
        // widths 0.1, both lado 1 and ru = rv = 0.45, the four corners of kind 1 tie at 0.32, and
        // (1, 1) wins with c = 2.
        const int c = (su == lado_u ? 1 : 0) + (sv == lado_v ? 1 : 0);
        bool reemplaza = false;
        if (d2 < mejor_d2 - TOL)
            reemplaza = true;
        else if (std::fabs(d2 - mejor_d2) < TOL)
            reemplaza = c > mejor_c || (c == mejor_c && sv == lado_v && std::fabs(dv) < mejor_dv);
        if (!reemplaza) continue;
        mejor_d2 = d2;
        mejor_c = c;
        // The large value lets a later tied candidate on the side lado_v, with the same c, replace
        // one that is not on it.
        mejor_dv = sv == lado_v ? std::fabs(dv) : 100000.0;
        mejor_pu = pu;
        mejor_pv = pv;
        mejor_a = a;
        mejor_b = b;
    }

    const double uf = U0 + mejor_pu, vf = V0 + mejor_pv;
    // Exact comparison is sound here because the fractions are copied from the table and never
    // computed.
    if (en_nervio_u != NULL) *en_nervio_u = (mejor_a == 0.0 || mejor_a == 1.0) ? CIERTO : FALSO;
    if (casYCompleto != NULL) *casYCompleto = (mejor_b == 0.0 || mejor_b == 1.0) ? CIERTO : FALSO;
    return p_crea(origen->x + coseno * uf - seno * vf, origen->y + seno * uf + coseno * vf);
}
