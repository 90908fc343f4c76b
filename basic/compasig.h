// compasig.h - compare and assign: copying edited values back into the model.
//
// Every data dialog copies the values the user edited back into the model
// through these functions: a value is stored only when it differs from the
// stored one, and then the caller's change flag is raised, so that the
// caller knows whether the model (and its file) must be marked as modified.
//
// Records: the flag (a 16-bit BOOL) and the destinations belong to the
// caller; the flag is set to 1 on a change and never cleared here.  A string
// destination is a heap string (velkstr) that is replaced by a new copy; an
// array destination stays the same array object and gets copies of the
// edited elements.
//
// Rules: single numbers compare exactly unless a tolerance is given; there a
// NaN differs from every number and equals another NaN, so that an edited
// NaN, or a number edited over a stored NaN, is stored and flagged.  Arrays
// compare element by element within the tolerance.
#pragma once

#include <cstdint>
#include "array.h"
#include "plat_base.h"

// --- single values ---
void casig_double(double valor, double *destino, BOOL *cambios);
// Stores when |valor - *valorDef| > tolerancia.
void casig_double_tol(double valor, double *valorDef, double tolerancia, BOOL *cambios);
void casig_short(int16_t valor, int16_t *destino, BOOL *cambios);
void casig_ushort(uint16_t valor, uint16_t *destino, BOOL *cambios);
void casig_long(int32_t valor, int32_t *destino, BOOL *cambios);
// *destino (a heap string) is freed and becomes a copy of cadena when they differ.
void casig_cadena(const char *cadena, char **destino, BOOL *cambios);

// --- arrays ---
// arrayDef gets the elements of array when the two differ by more than the
// tolerance in some element or in their counts.
void casig_array_double(array_t *array, array_t *arrayDef, double tolerancia, BOOL *cambios);
void casig_array_punto2d(array_t *array, array_t *arrayDef, double tolerancia, BOOL *cambios);
