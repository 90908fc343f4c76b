// armpnucl.cpp - smoothing of the nodal forces of a shear-wall floor (see
// armpnucl.h).
#define MODULO_FUENTE "armpnucl (VU2DAV)"
#include "armpnucl.h"

#include <cmath>
#include <vector>

#include "obcmbtab.h"
#include "veassert.h"
#include "velkmath.h"
#include "velkspy.h"

// Which components are smoothed over the width (rows) and over the height
// (columns); Nxy and Mxy over the width first.
static const BOOL s_por_filas[ARMP_NUM_COMPONENTES] = {CIERTO, FALSO, CIERTO, CIERTO, FALSO, CIERTO, CIERTO, FALSO};
// Entries 2 and 5 are true in both tables, so those two matrices get two passes, and the second
// one works on the result of the first.
static const BOOL s_por_columnas[ARMP_NUM_COMPONENTES] = {FALSO, CIERTO, CIERTO, FALSO, CIERTO, CIERTO, FALSO, CIERTO};

// ---------------------------------------------------------------- integrals

double ARMP_integral_tramo(double x0, double v0, double x1, double v1, double a, double b)
{
    // The condition is tested again as a plain if below, so a segment of no length gives 0 instead
    // of a division by zero even when execution goes on past the assertion.
    ASERTO_TEXTO(fabs(x0 - x1) > 1.e-20, "fabs(coord_x_inicial - coord_x_final) > 1.e-20");
    ASERTO_TEXTO(a <= b, "comienzo_intervalo <= final_intervalo");
    if (!(fabs(x0 - x1) > 1.e-20)) return 0.0;
    // The segment is written as value = m * x + c and integrated exactly. From (0, 2) to (4, 10),
    // m is 2 and c is 2; between 1 and 3 the result is 2 * 2 + 2 * (9 - 1) / 2 = 12. Areas below
    // zero count as negative.
    const double m = (v0 - v1) / (x0 - x1);
    const double c = v0 - m * x0;
    return c * (b - a) + m * (b * b - a * a) / 2.0;
}

// The same walk over plain vectors (the matrices' rows and columns).
static double integral(const double *x, const double *v, uint32_t n, double a, double b)
{
    ASERTO_TEXTO(n > 1, "num_puntos > 1");
    if (n < 2) return 0.0;
    // The interval must lie inside the diagram. The 1e-12 margin absorbs the rounding left when a
    // window is placed against either end.
    ASERTO_TEXTO(x[0] <= a + 1e-12, "x <= comienzo_intervalo");
    ASERTO_TEXTO(x[n - 1] >= b - 1e-12, "x >= final_intervalo");
    double suma = 0.0;
    for (uint32_t i = 1; i < n; i++) {
        ASERTO_TEXTO(x[i - 1] < x[i], "x_ant < x");
        // Abscissae that do not increase stop the walk, and what was added up so far is returned.
        if (!(x[i - 1] < x[i])) return suma;
        if (x[i] < a) continue;
        const double desde = fmax(a, x[i - 1]);
        // This is the segment that closes the interval. With points 0, 1, 2, 3 and the interval
        // 0.5 to 2.5 the pieces are 0.5-1, 1-2 and 2-2.5. The 0.00001 margin lets a segment ending
        // just short of b be carried on to b, so no sliver of the next segment has to be added.
        if (x[i] > b - 0.00001 || i == n - 1) {
            // When a equals b nothing is left to integrate and the sum stays 0.
            if (desde < b) suma += ARMP_integral_tramo(x[i - 1], v[i - 1], x[i], v[i], desde, b);
            break;
        }
        suma += ARMP_integral_tramo(x[i - 1], v[i - 1], x[i], v[i], desde, x[i]);
    }
    return suma;
}

// Replaces each value by the mean of the diagram over a window of width w. The output must not be
// the same buffer as v, because later windows still read the original values of points already
// done.
static void redistribuye(const double *x, const double *v, uint32_t n, double w, double *salida)
{
    ASERTO_TEXTO(n > 1, "num_puntos > 1");
    if (n < 2) {
        for (uint32_t i = 0; i < n; i++) salida[i] = v[i];
        return;
    }
    const double primera = x[0], ultima = x[n - 1];
    const double L = ultima - primera;
    ASERTO_TEXTO(L > 0., "longitud_total > 0.");
    ASERTO_TEXTO(w > 0., "longitud_redistribucion > 0.");
    // Written as negated comparisons so that a NaN length or window also ends here, with the
    // values copied unchanged.
    if (!(L > 0.) || !(w > 0.)) {
        for (uint32_t i = 0; i < n; i++) salida[i] = v[i];
        return;
    }
    // Besides giving one mean for all points, this branch protects the shifting below: past it w
    // is shorter than L, so a window pushed in from one end cannot stick out at the other.
    if (w + 0.1 >= L) {
        const double media = integral(x, v, n, primera, ultima) / L;
        for (uint32_t i = 0; i < n; i++) salida[i] = media;
        return;
    }
    for (uint32_t i = 0; i < n; i++) {
        double a = x[i] - w / 2.0, b = x[i] + w / 2.0;
        // The window is moved, not cut. With a diagram from 0 to 6 and w = 2, the point at 0 uses
        // 0 to 2 instead of -1 to 1, and the point at 6 uses 4 to 6. That is why dividing by the
        // full w is right at the ends too, and a constant diagram comes out unchanged.
        if (a < primera) a = primera, b = primera + w;
        if (b > ultima) a = ultima - w, b = ultima;
        salida[i] = integral(x, v, n, a, b) / w;
    }
}

double ARMP_integral_diagrama(const array_t *diagrama, double a, double b)
{
    // A null diagram is handled as one without points: the walk asserts and the integral is 0.
    const uint32_t n = diagrama != NULL ? arr_GetNumElementos(diagrama) : 0;
    std::vector<double> x(n), v(n);
    for (uint32_t i = 0; i < n; i++) arr_GetPunto2D(diagrama, i, &x[i], &v[i]);
    return integral(x.data(), v.data(), n, a, b);
}

array_t *ARMP_redistribuye_diagrama(const array_t *diagrama, double w)
{
    const uint32_t n = diagrama != NULL ? arr_GetNumElementos(diagrama) : 0;
    std::vector<double> x(n), v(n), r(n);
    for (uint32_t i = 0; i < n; i++) arr_GetPunto2D(diagrama, i, &x[i], &v[i]);
    redistribuye(x.data(), v.data(), n, w, r.data());
    // The new array passes to the caller, with one value per point in the order of the diagram; a
    // null or empty diagram gives an empty array.
    array_t *salida = arr_Crear(0, elem_DOUBLE, 0);
    for (uint32_t i = 0; i < n; i++) arr_AnyadirDouble(salida, r[i]);
    return salida;
}

// ---------------------------------------------------------------- rows and columns

static BOOL limites(double longitud, double w, BOOL filas)
{
    // All the conditions are tested before returning, so every one that fails is reported and not
    // just the first.
    BOOL ok = CIERTO;
    if (filas) {
        if (!(longitud > .1)) ok = FALSO, error_aserto("ancho_lado_pantalla > .1", MODULO_FUENTE, __LINE__);
        if (!(longitud < 100.)) ok = FALSO, error_aserto("ancho_lado_pantalla < 100.", MODULO_FUENTE, __LINE__);
    } else {
        if (!(longitud > .1)) ok = FALSO, error_aserto("altura_lado_pantalla > .1", MODULO_FUENTE, __LINE__);
        if (!(longitud < 100.)) ok = FALSO, error_aserto("altura_lado_pantalla < 100.", MODULO_FUENTE, __LINE__);
    }
    if (!(w > 0.)) ok = FALSO, error_aserto("ancho_distribucion > 0.", MODULO_FUENTE, __LINE__);
    if (!(w < longitud))
        ok = FALSO, error_aserto(filas ? "ancho_distribucion < ancho_lado_pantalla"
                                       : "ancho_distribucion < altura_lado_pantalla",
                                 MODULO_FUENTE, __LINE__);
    return ok;
}

// Smooths the matrix in place, one line at a time: the line is copied out, smoothed into a second
// buffer and written back, so no mean ever mixes old and new values.
static void redistribuye_matriz(vmatr_matriz_t *m, double longitud, double w, BOOL filas)
{
    ASERTO_PUNTERO(m);
    if (m == NULL) return;
    const uint16_t nf = vmatr_num_filas_matriz(m), nc = vmatr_num_columnas_matriz(m);
    ASERTO_TEXTO(nc > 1, "num_columnas > 1");
    ASERTO_TEXTO(nf > 1, "num_filas > 1");
    // a bad length or window leaves the values as they are rather than divide by zero
    if (!limites(longitud, w, filas) || nc < 2 || nf < 2 || !(longitud > 0.) || !(w > 0.)) return;
    const uint16_t n = filas ? nc : nf, lineas = filas ? nf : nc;
    std::vector<double> x(n), v(n), r(n);
    // The nodes are taken as equally spaced: a length of 6 with 4 nodes gives 0, 2, 4 and 6. The
    // check on nc and nf above keeps n - 1 from being zero.
    for (uint16_t j = 0; j < n; j++) x[j] = j * longitud / (n - 1);
    for (uint16_t l = 0; l < lineas; l++) {
        for (uint16_t j = 0; j < n; j++) v[j] = filas ? vmatr_get_coef_matriz(m, l, j) : vmatr_get_coef_matriz(m, j, l);
        redistribuye(x.data(), v.data(), n, w, r.data());
        for (uint16_t j = 0; j < n; j++) {
            if (filas) vmatr_set_coef_matriz(m, l, j, r[j]);
            else vmatr_set_coef_matriz(m, j, l, r[j]);
        }
    }
}

void ARMP_redistribuye_filas(vmatr_matriz_t *m, double ancho, double w) { redistribuye_matriz(m, ancho, w, CIERTO); }

void ARMP_redistribuye_columnas(vmatr_matriz_t *m, double altura, double w)
{
    redistribuye_matriz(m, altura, w, FALSO);
}

// ---------------------------------------------------------------- one floor

static uint32_t s_plantas_suavizadas = 0;

// A null entry in matrices leaves that component out. When the arguments are refused the arrays
// stay as they came, so a caller can detect it by counting their elements.
void ARMP_matrices_esfuerzos_planta(const datosPant_t *p, uint16_t planta, uint16_t numHipotesis,
                                    array_t *matrices[ARMP_NUM_COMPONENTES])
{
    ASERTO_TEXTO(planta < p->numPlantas, "planta < pantalla->numPlantas");
    ASERTO_TEXTO(0 < numHipotesis && numHipotesis <= NUM_MAX_HIP_FRONT_TOTAL,
                 "0 < numHipotesis && numHipotesis <= NUM_MAX_HIP_FRONT_TOTAL");
    if (planta >= p->numPlantas || numHipotesis == 0 || numHipotesis > NUM_MAX_HIP_FRONT_TOTAL) return;
    const datos_planta_pant_t *dp = &p->datosPlanta[planta];
    ASERTO_PUNTERO(dp->esf);
    if (dp->esf == NULL || numHipotesis != p->numHipotesis) return;   // the node accessor refuses them too
    const double ancho = mt_distancia(p->x1, p->y1, p->x2, p->y2);
    const double altura = dp->z2 - dp->z1, espesor = dp->espesorIzq + dp->espesorDer;
    // With a thickness of 0.3, a width of 3 and a height of 2.7, five thicknesses are 1.5, so the
    // thirds govern: 1.0 over the width and 0.9 over the height.
    const double w_ancho = fmin(5.0 * espesor, ancho / 3.0), w_altura = fmin(5.0 * espesor, altura / 3.0);
    const uint16_t nf = (uint16_t)(dp->numTriang_y + 1), nc = (uint16_t)(p->numTriang_x + 1);
    // Counts once per floor whatever the number of hypotheses, and before the matrices are
    // created, so a floor whose creation fails is counted too.
    s_plantas_suavizadas++;
    for (uint16_t h = 0; h < numHipotesis; h++) {
        vmatr_matriz_t *m[ARMP_NUM_COMPONENTES] = {};
        BOOL creadas = CIERTO;
        for (int k = 0; k < ARMP_NUM_COMPONENTES; k++)
            if (matrices[k] != NULL) creadas = (m[k] = vmatr_crea_matriz(nf, nc)) != NULL && creadas;
        if (!creadas) {   // a mesh past the matrices' size: nothing appended
            for (vmatr_matriz_t *x : m)
                if (x != NULL) vmatr_libera_matriz(x);
            return;
        }
        for (uint16_t f = 0; f < nf; f++)
            for (uint16_t c = 0; c < nc; c++) {
                double v[8];
                lpant_esfuerzos(p, planta, h, 1.0, numHipotesis, f, c, v);
                for (int k = 0; k < ARMP_NUM_COMPONENTES; k++)
                    if (m[k] != NULL) vmatr_set_coef_matriz(m[k], f, c, v[k]);
            }
        // Smoothing waits until the whole grid is filled, because each mean reads the neighbouring
        // nodes.
        for (int k = 0; k < ARMP_NUM_COMPONENTES; k++) {
            if (m[k] == NULL) continue;
            if (s_por_filas[k]) ARMP_redistribuye_filas(m[k], ancho, w_ancho);
            if (s_por_columnas[k]) ARMP_redistribuye_columnas(m[k], altura, w_altura);
            // From here the matrix belongs to the array it is appended to.
            arr_AnyadirPuntero(matrices[k], m[k]);
        }
    }
}

uint32_t ARMP_plantas_suavizadas(void) { return s_plantas_suavizadas; }

// ---------------------------------------------------------------- kept matrices

namespace {
// One entry per floor of the wall. The address of the force block tells whether the matrices are
// still current; values rewritten inside the same block are not noticed.
struct guardada_t {
    const double *esf = NULL;            // the block the matrices came from
    armp_matrices_planta_t m{};
    BOOL hecha = FALSO;
};
int s_sesiones = 0;
const datosPant_t *s_pantalla = NULL;
uint16_t s_numHipotesis = 0;
std::vector<guardada_t> s_guardadas;

void libera(guardada_t &g)
{
    for (array_t *&a : g.m.componente) {
        if (a != NULL) arr_DestruirPunteros(a, vmatr_libera_matriz_cb);
        a = NULL;
    }
    g.hecha = FALSO;
    g.esf = NULL;
}

void olvida_todo(void)
{
    // The entries hold raw pointers and have no destructor, so they must be released before the
    // vector is cleared.
    for (guardada_t &g : s_guardadas) libera(g);
    s_guardadas.clear();
    s_pantalla = NULL;
    s_numHipotesis = 0;
}
}   // namespace

void ARMP_abre_matrices(void) { s_sesiones++; }

void ARMP_cierra_matrices(void)
{
    ASERTO(s_sesiones > 0);
    if (s_sesiones > 0) s_sesiones--;
    if (s_sesiones == 0) olvida_todo();
}

// The pointer returned leads into the kept entries. It stops being valid when the outermost
// session closes, when another wall or number of hypotheses is asked for, or when the floor is
// rebuilt for a new force block.
const armp_matrices_planta_t *ARMP_matrices_planta(const datosPant_t *p, uint16_t planta, uint16_t numHipotesis)
{
    ASERTO(s_sesiones > 0);
    if (s_sesiones <= 0 || p == NULL || planta >= p->numPlantas) return NULL;
    // Only one wall is kept at a time: a change of wall, hypotheses or number of floors drops
    // everything.
    if (p != s_pantalla || numHipotesis != s_numHipotesis || s_guardadas.size() != p->numPlantas) {
        olvida_todo();
        s_pantalla = p;
        s_numHipotesis = numHipotesis;
        s_guardadas.resize(p->numPlantas);
    }
    guardada_t &g = s_guardadas[planta];
    if (g.hecha && g.esf != p->datosPlanta[planta].esf) libera(g);
    if (!g.hecha) {
        for (array_t *&a : g.m.componente) a = arr_Crear(0, elem_PUNTERO, 0);
        ARMP_matrices_esfuerzos_planta(p, planta, numHipotesis, g.m.componente);
        g.esf = p->datosPlanta[planta].esf;
        // Set even when the floor could not be read. Its empty arrays are then kept, and later
        // requests get NULL from the count below without trying again.
        g.hecha = CIERTO;
    }
    for (array_t *a : g.m.componente)
        if (arr_GetNumElementos(a) != numHipotesis) return NULL;   // the floor could not be read
    return &g.m;
}
