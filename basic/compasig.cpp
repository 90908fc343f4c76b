// compasig.cpp - compare and assign.
#define MODULO_FUENTE "compasig (BASICOS)"

#include "compasig.h"

#include <cmath>
#include <cstddef>

#include "arrayutl.h"
#include "veassert.h"
#include "velkstr.h"

// CIERTO when exactly one of the two is a NaN: an ordinary comparison would
// find them equal enough and lose the edited value.
static BOOL s_un_solo_nan(double a, double b)
{
    // Two NaNs give FALSO, so storing a NaN over a NaN raises no flag.
    return std::isnan(a) != std::isnan(b) ? CIERTO : FALSO;
}

// Empties arrayDef and appends the elements of array to it.
static void s_copia_elementos(array_t *array, array_t *arrayDef, BOOL *cambios)
{
    // The flag stays as it was in this case, since nothing is copied.
    if (array == arrayDef)
        return;   // emptying the destination would empty the source
    // arr_Concatenar appends, so the old elements must go first: otherwise 1, 2 edited to 3 would
    // end as 1, 2, 3.
    arr_Reducir(arrayDef, 0);
    arr_Concatenar(arrayDef, array);
    *cambios = 1;
}

// ---------------------------------------------------------------------------
// Single values
// ---------------------------------------------------------------------------

void casig_double(double valor, double *destino, BOOL *cambios)
{
    ASERTO_PUNTERO(destino);
    ASERTO_PUNTERO(cambios);
    if (destino == NULL || cambios == NULL)
        return;
    // A NaN is unequal even to itself, so without the second test a stored NaN would be flagged as
    // changed on every call. When only one side is a NaN, the plain != already sees it.
    if (valor != *destino && !(std::isnan(valor) && std::isnan(*destino))) {
        *destino = valor;
        *cambios = 1;
    }
}

void casig_double_tol(double valor, double *valorDef, double tolerancia, BOOL *cambios)
{
    ASERTO_PUNTERO(valorDef);
    ASERTO_PUNTERO(cambios);
    if (valorDef == NULL || cambios == NULL)
        return;
    // A difference within the tolerance keeps the old value, not the new one: with 2.0 stored and
    // a tolerance of 0.01, 2.005 is dropped without a flag and 2.02 is stored.
    if (std::fabs(valor - *valorDef) > tolerancia || s_un_solo_nan(valor, *valorDef)) {
        *valorDef = valor;
        *cambios = 1;
    }
}

void casig_short(int16_t valor, int16_t *destino, BOOL *cambios)
{
    ASERTO_PUNTERO(destino);
    ASERTO_PUNTERO(cambios);
    if (destino == NULL || cambios == NULL)
        return;
    if (valor != *destino) {
        *destino = valor;
        *cambios = 1;
    }
}

void casig_ushort(uint16_t valor, uint16_t *destino, BOOL *cambios)
{
    ASERTO_PUNTERO(destino);
    ASERTO_PUNTERO(cambios);
    if (destino == NULL || cambios == NULL)
        return;
    if (valor != *destino) {
        *destino = valor;
        *cambios = 1;
    }
}

void casig_long(int32_t valor, int32_t *destino, BOOL *cambios)
{
    ASERTO_PUNTERO(destino);
    ASERTO_PUNTERO(cambios);
    if (destino == NULL || cambios == NULL)
        return;
    if (valor != *destino) {
        *destino = valor;
        *cambios = 1;
    }
}

void casig_cadena(const char *cadena, char **destino, BOOL *cambios)
{
    ASERTO_PUNTERO(destino);
    ASERTO_PUNTERO(cambios);
    if (destino == NULL || cambios == NULL)
        return;
    // Equal texts leave the stored pointer untouched; a change replaces it, so a pointer to the
    // old text must not be kept across this call.
    if (!cad_cadenas_iguales(cadena, *destino)) {
        char *nueva = cad_duplica(cadena);   // copied first: cadena may be *destino's own text
        if (*destino != NULL)
            cad_libera(*destino);
        *destino = nueva;
        *cambios = 1;
    }
}

// ---------------------------------------------------------------------------
// Arrays
// ---------------------------------------------------------------------------

void casig_array_double(array_t *array, array_t *arrayDef, double tolerancia, BOOL *cambios)
{
    ASERTO_PUNTERO(arrayDef);
    ASERTO_PUNTERO(cambios);
    if (arrayDef == NULL || cambios == NULL)
        return;
    // Only the destination and the flag are checked above; array goes to the comparison as it
    // comes. One differing element causes all elements to be copied again.
    if (!arr_SonIgualesDouble(array, arrayDef, tolerancia))
        s_copia_elementos(array, arrayDef, cambios);
}

void casig_array_punto2d(array_t *array, array_t *arrayDef, double tolerancia, BOOL *cambios)
{
    ASERTO_PUNTERO(arrayDef);
    ASERTO_PUNTERO(cambios);
    if (arrayDef == NULL || cambios == NULL)
        return;
    // A NaN coordinate on either side counts as a difference here, so such an array is copied and
    // flagged even when both hold it.
    if (!arr_SonIgualesPunto2DTol(array, arrayDef, tolerancia))
        s_copia_elementos(array, arrayDef, cambios);
}
