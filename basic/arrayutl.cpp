// arrayutl.cpp - operations on whole typed arrays.
#define MODULO_FUENTE "arrayutl (BASICOS)"

#include "arrayutl.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstddef>

#include "arrayprv.h"
#include "veassert.h"
#include "velkspy.h"

// Frees, shrinks and copies arrays of arrays, hands strings out as a plain table, sums and
// searches number arrays, and compares and interpolates point arrays. The nested-array operations
// hand the two static callbacks below to the pointer-array functions, which apply them to the
// elements. The number functions pass s_valida first, then test the element type, then walk the
// rows of the record directly. The point functions read through arr_GetNumElementos and
// arr_GetPunto2D instead.
static void s_destruye_array(void *puntero)
{
    if (puntero != NULL)
        arr_Destruir((array_t *)puntero);
}

// A NULL element gives NULL, so an empty slot never reaches arr_Copiar.
static void *s_copia_array(void *puntero)
{
    return puntero != NULL ? arr_Copiar((const array_t *)puntero) : NULL;
}

// The check that opens every number function: the full consistency check
// when array checking is on, else the record's own marks.
static BOOL s_valida(const array_t *array)
{
    if (arr_ModoPrueba())
        return arr_Comprueba(array);
    ASERTO_PUNTERO(array);
    if (array == NULL)
        return FALSO;
    ASERTO(array->mascara_debug == MASCARA_DEBUG);
    // A failed ASERTO may let the call go on, so the mark is tested again and the result tells the
    // caller to stop.
    return array->mascara_debug == MASCARA_DEBUG ? CIERTO : FALSO;
}

// ---------------------------------------------------------------------------
// Arrays of arrays
// ---------------------------------------------------------------------------

void arr_DestruirArrays(array_t *array)
{
    arr_DestruirPunteros(array, s_destruye_array);
}

void arr_ReducirArrays(array_t *array, uint32_t nuevo_tamanyo)
{
    arr_ReducirPunteros(array, nuevo_tamanyo, s_destruye_array);
}

array_t *arr_CopiarArrays(const array_t *array)
{
    return arr_CopiarPunteros(array, s_copia_array);
}

// ---------------------------------------------------------------------------
// Strings
// ---------------------------------------------------------------------------

void arr_TablaCadenas(const array_t *array, uint16_t *num_cadenas, char ***tabla_cadenas)
{
    ASERTO_PUNTERO(num_cadenas);
    ASERTO_PUNTERO(tabla_cadenas);
    // With either pointer missing, neither output is written.
    if (num_cadenas == NULL || tabla_cadenas == NULL)
        return;
    uint32_t l_num_cadenas = arr_GetNumElementos(array);
    ASERTO(l_num_cadenas < USHRT_MAX);
    // USHRT_MAX itself is already refused: 70000 strings give a table of the first 65534, and the
    // rest are left out.
    if (l_num_cadenas >= USHRT_MAX)
        l_num_cadenas = USHRT_MAX - 1;   // the count must fit in its 16 bits
    *num_cadenas = 0;
    *tabla_cadenas = NULL;
    // From here on an early return leaves the caller with 0 and NULL; the real count and table are
    // published only once the table is filled.
    if (l_num_cadenas == 0)
        return;
    char **tabla = (char **)mem_calloc(l_num_cadenas, sizeof(char *));
    if (tabla == NULL)
        return;
    for (uint32_t i = 0; i < l_num_cadenas; i++)
        tabla[i] = arr_GetCopiaCADENA(array, i);
    *num_cadenas = (uint16_t)l_num_cadenas;
    *tabla_cadenas = tabla;
}

// ---------------------------------------------------------------------------
// Numbers
// ---------------------------------------------------------------------------

double arr_SumatorioDouble(const array_t *array)
{
    if (!s_valida(array))
        return 0.;
    ASERTO(array->tipo_elem == elem_DOUBLE);
    if (array->tipo_elem != elem_DOUBLE)
        return 0.;
    double suma = 0.;
    // The elements lie in num_filas separate rows that may differ in length, so each row is
    // bounded by its own long_filas entry.
    for (uint32_t f = 0; f < array->num_filas; f++) {
        const double *fila = (const double *)array->buffer[f];
        for (uint32_t p = 0; p < array->long_filas[f]; p++)
            suma += fila[p];
    }
    return suma;
}

int32_t arr_SumatorioUShort(const array_t *array)
{
    if (!s_valida(array))
        return 0;
    ASERTO(array->tipo_elem == elem_U_SHORT);
    if (array->tipo_elem != elem_U_SHORT)
        return 0;
    int64_t suma = 0;   // kept wide so that a huge array cannot overflow on the way
    for (uint32_t f = 0; f < array->num_filas; f++) {
        const uint16_t *fila = (const uint16_t *)array->buffer[f];
        for (uint32_t p = 0; p < array->long_filas[f]; p++)
            suma += fila[p];
    }
    return (int32_t)suma;
}

void arr_MinMaxDouble(const array_t *array, double *min, int32_t *pos_min, double *max,
                      int32_t *pos_max)
{
    // The starting values lie at the opposite ends of the range, so an ordinary first element
    // replaces both. A NaN fails both comparisons and is passed over.
    double vmin = DBL_MAX, vmax = -DBL_MAX;
    int32_t pmin = -1, pmax = -1;
    if (s_valida(array)) {
        ASERTO(array->tipo_elem == elem_DOUBLE);
        if (array->tipo_elem == elem_DOUBLE) {
            int32_t i = 0;
            for (uint32_t f = 0; f < array->num_filas; f++) {
                const double *fila = (const double *)array->buffer[f];
                // i is not reset between rows, so it is the position in the whole array: with rows
                // of 3 and 2 elements, the second element of the second row has position 4.
                for (uint32_t p = 0; p < array->long_filas[f]; p++, i++) {
                    // Strict comparisons: of equal values the first one stays.
                    if (fila[p] < vmin) {
                        vmin = fila[p];
                        pmin = i;
                    }
                    if (fila[p] > vmax) {
                        vmax = fila[p];
                        pmax = i;
                    }
                }
            }
        }
    }
    // Reached after a failed check too, so the outputs that were asked for are always set.
    if (min != NULL) *min = vmin;
    if (pos_min != NULL) *pos_min = pmin;
    if (max != NULL) *max = vmax;
    if (pos_max != NULL) *pos_max = pmax;
}

// ---------------------------------------------------------------------------
// Points
// ---------------------------------------------------------------------------

BOOL arr_SonIgualesPunto2DTol(const array_t *array1, const array_t *array2, double tolerancia)
{
    const uint32_t n = arr_GetNumElementos(array1);
    if (n != arr_GetNumElementos(array2))
        return FALSO;
    for (uint32_t i = 0; i < n; i++) {
        double x1 = 0., y1 = 0., x2 = 0., y2 = 0.;
        arr_GetPunto2D(array1, i, &x1, &y1);
        arr_GetPunto2D(array2, i, &x2, &y2);
        // Written as negated <= so that a NaN difference counts as unequal; a plain > would let it
        // pass.
        if (!(std::fabs(x1 - x2) <= tolerancia) || !(std::fabs(y1 - y2) <= tolerancia))
            return FALSO;
    }
    return CIERTO;
}

// Settles both ends first, then halves the index range until two neighbouring points enclose x.
// With points (0,0), (10,100), (20,150), x = 15 takes the second segment and gives 100 + 50 * 5 /
// 10 = 125; x = 30 goes on at slope 5 and gives 200.
double arr_InterpolaPunto2D(double x, const array_t *puntos)
{
    const uint32_t num_puntos = arr_GetNumElementos(puntos);
    ASERTO(num_puntos > 0);
    if (num_puntos == 0)
        return 0.;

    double x0, y0, xn, yn;
    arr_GetPunto2D(puntos, 0, &x0, &y0);
    arr_GetPunto2D(puntos, num_puntos - 1, &xn, &yn);
    if (x <= x0)
        return y0;
    if (x >= xn) {
        // A single point has no last segment, and num_puntos - 2 would wrap around in unsigned
        // arithmetic.
        if (num_puntos == 1)
            return yn;
        double x1, y1;
        const double x2 = xn, y2 = yn;
        arr_GetPunto2D(puntos, num_puntos - 2, &x1, &y1);
        ASERTO(x1 < x2 + .001);
        // End points closer than 0.0001 in x count as a vertical step: slope 0 avoids a huge or
        // undefined quotient and holds the last y.
        const double pendiente = std::fabs(x1 - x2) < 0.0001 ? 0. : (y2 - y1) / (x2 - x1);
        // A rising curve goes on along its last segment; a flat or falling
        // one keeps its last value.
        return pendiente > 0. ? y2 + pendiente * (x - x2) : y2;
    }

    uint32_t punto1 = 0, punto2 = num_puntos - 1;
    ASERTO(punto2 > punto1);
    for (;;) {
        double xa, ya, xb, yb;
        if (punto2 <= punto1 + 1) {
            arr_GetPunto2D(puntos, punto1, &xa, &ya);
            arr_GetPunto2D(puntos, punto2, &xb, &yb);
            // Two points at one x (a step in the curve) give the first one's y.
            return xb != xa ? ya + (yb - ya) * (x - xa) / (xb - xa) : ya;
        }
        // The gap is at least 2 here, so medio falls strictly between both indices and each turn
        // narrows the range. The x of punto1 stays below the wanted x and that of punto2 above it.
        const uint32_t medio = (punto1 + punto2) / 2;
        const double valor_en_x = x;
        double valor_en_x_p, y_p;
        arr_GetPunto2D(puntos, medio, &valor_en_x_p, &y_p);
        // A midpoint this close to x answers at once with its own y, without interpolating.
        if (std::fabs(valor_en_x_p - valor_en_x) < 1e-9)
            return y_p;
        if (valor_en_x < valor_en_x_p) {
            punto2 = medio;
        } else {
            ASERTO(valor_en_x_p < valor_en_x);
            punto1 = medio;
        }
    }
}
