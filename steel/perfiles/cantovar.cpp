// cantovar.cpp - the variable web depth record and its block.
//
// Departure: a block of another version, or depths out of their range, was
// an assertion and then read on; here it is the file's read error.
#define MODULO_FUENTE "cantovar (PIEZAMET)"

#include "cantovar.h"

#include <cmath>

#include "defperf.h"
#include "pzmetstr.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkspy.h"

// Keeps a member's two web depths, files them and interpolates between them; the range rule sits
// in this silent test, which a NaN also fails. cantovar_integridad asserts the same limits and
// returns this result, and creating, copying, comparing, writing and freeing a record go through
// it. cantovar_lee calls the test directly, so bad values in a file become a read error before any
// record is built.
static bool valido(double canto_inicial, double canto_final)
{
    return canto_inicial >= 0.0 && canto_inicial <= 10.0 && canto_final >= 0.0 && canto_final <= 10.0;
}

alma_variable_t *cantovar_crea(double canto_inicial, double canto_final)
{
    alma_variable_t *a = (alma_variable_t *)mem_calloc(1, sizeof(alma_variable_t));
    a->canto_inicial = canto_inicial;
    a->canto_final = canto_final;
    // The result is not used and the record is returned either way, so a caller that has to refuse
    // a value tests it beforehand, as cantovar_lee does.
    cantovar_integridad(a);
    return a;
}

BOOL cantovar_integridad(const alma_variable_t *alma_variable)
{
    ASERTO_PUNTERO(alma_variable);
    if (alma_variable == NULL) return FALSO;
    ASERTO(alma_variable->canto_inicial >= 0. && alma_variable->canto_inicial <= 10.);
    ASERTO(alma_variable->canto_final >= 0. && alma_variable->canto_final <= 10.);
    return valido(alma_variable->canto_inicial, alma_variable->canto_final) ? CIERTO : FALSO;
}

void cantovar_libera(alma_variable_t *alma_variable)
{
    if (alma_variable == NULL) return;
    cantovar_integridad(alma_variable);
    mem_free(alma_variable);
}

BOOL cantovar_iguales(const alma_variable_t *alma1, const alma_variable_t *alma2)
{
    // A missing record equals nothing: two NULL pointers give FALSO.
    if (!cantovar_integridad(alma1) || !cantovar_integridad(alma2)) return FALSO;
    return fabs(alma1->canto_inicial - alma2->canto_inicial) <= 0.0001 &&
                   fabs(alma1->canto_final - alma2->canto_final) <= 0.0001
               ? CIERTO
               : FALSO;
}

alma_variable_t *cantovar_copia(const alma_variable_t *alma_variable)
{
    if (alma_variable == NULL) return NULL;
    cantovar_integridad(alma_variable);
    return cantovar_crea(alma_variable->canto_inicial, alma_variable->canto_final);
}

void cantovar_graba(const alma_variable_t *alma_variable, FILE *fichero)
{
    // The flag is written for NULL too, because cantovar_lee starts by reading it and stops there
    // when it is false.
    bin_graba_bool(alma_variable != NULL ? CIERTO : FALSO, fichero);
    if (alma_variable == NULL) return;
    cantovar_integridad(alma_variable);
    bin_graba_byte(cantovar_VERSION, fichero);
    bin_graba_double(alma_variable->canto_inicial, fichero);
    bin_graba_double(alma_variable->canto_final, fichero);
}

alma_variable_t *cantovar_lee(FILE *fichero)
{
    if (!bin_lee_bool(fichero)) return NULL;
    if (bin_lee_byte(fichero) != (unsigned char)cantovar_VERSION) vio_error_lectura(fichero);
    // Separate statements fix the reading order; as arguments of one call the two reads could be
    // evaluated in either order.
    const double inicial = bin_lee_double(fichero);
    const double final_ = bin_lee_double(fichero);
    if (!valido(inicial, final_)) vio_error_lectura(fichero);
    return cantovar_crea(inicial, final_);
}

double cantovar_canto_en_posicion(const miembro_metalico_t *pieza, double longitud_pieza, double posicion)
{
    ASERTO_PUNTERO(pieza);
    if (pieza == NULL) return 0.0;
    ASERTO(pieza->perfil->tipo_perfil == DEFPERF_DOBLETE_CANTO_INTERIOR_VARIABLE);
    ASERTO(pieza->tipo_pieza == PIEZAMET_SIMPLE);
    ASERTO_PUNTERO(pieza->canto);
    // A member without the record yields depth 0.0 once the assertion has reported it.
    if (pieza->canto == NULL) return 0.0;
    return separvar_interpola(pieza->canto->canto_inicial, pieza->canto->canto_final, longitud_pieza, posicion);
}

BOOL cantovar_constante(const alma_variable_t *alma_variable)
{
    // A NULL or out-of-range record counts as constant, the opposite fallback to cantovar_iguales.
    if (!cantovar_integridad(alma_variable)) return CIERTO;
    return fabs(alma_variable->canto_inicial - alma_variable->canto_final) <= 0.0001 ? CIERTO : FALSO;
}
