// frlocel.h - the location vector of one element record (fr_, locel_):
// the global degree-of-freedom numbers of the element's variables, read
// first from every record of the element files, and its writer side.
//
// Encoding inside an element record (little-endian, no padding):
//
//   u16 nevab | nevab x i32 locel | u16 nevab_modificado | n x i32 modified
//                                   |<-- only from version 104 on -------->|
//
// A number is never 0 and its absolute value never exceeds NumVar of the
// structure read.  After reading, every `locel` entry is positive; when the
// record carries no modified list, the modified list is a copy of `locel`
// as stored (signs kept) and the negative entries of `locel` lose their
// sign.  The writer writes the vector as the record holds it (version 109:
// the modified count is always written).
//
// Records: vars_locel_t and both arrays are heap blocks of the reader (or of
// locel_crea and the appenders); locel_libera frees them.
#pragma once

#include <cstdint>
#include <cstdio>

#include "buffers.h"
#include "plat_base.h"

typedef struct vars_locel_t {
    uint16_t nevab;              // number of element variables
    int32_t *locel;              // nevab global numbers, all positive once read
    uint16_t nevab_modificado;   // entries of the modified vector (0: none)
    int32_t *locel_modificado;   // signs kept; NULL when nevab_modificado is 0
} vars_locel_t;

// ---- reading
// One vector from the record buffer; version is the parameter file's,
// numVarFront the bound of every number.  Never NULL.
vars_locel_t *locel_lee(fr_buffer_t *buffer, uint16_t version, uint32_t numVarFront);
vars_locel_t *locel_crea(void);                      // a zeroed record
void locel_libera_modificado(vars_locel_t *vars);    // the modified vector only
void locel_libera(vars_locel_t *vars);               // both arrays and the record

// ---- building and writing
void fr_vars_anyade_gdl(vars_locel_t *vars, int32_t gdl);    // appends one number (not 0)
void fr_vars_anyade_nudo(vars_locel_t *vars, int32_t nudo);  // 3n-2, 3n-1, 3n
// Writes the vector as the record holds it (plain vector, modified count,
// modified vector) through the buffer's write side.
void fr_escribe_locel(const vars_locel_t *vars, fr_buffer_t *buffer);
// Bytes fr_escribe_locel writes for vars.
int32_t fr_tam_locel(const vars_locel_t *vars);
// Writes the vector of a new element to an element file and frees vars:
// u16 nevab, the numbers as i32, then the modified list built from the
// relations of front (u16 count and i32 numbers) or u16 0 when no number has
// a relation.  front's NumElem grows by one and its NumVar rises to the
// largest number written.  The numbers must be positive (not 0 with
// admite_negativos); vars must come without a modified list.
void fr_graba_vars(vars_locel_t *vars, struct front_t *front, FILE *fichero, BOOL admite_negativos);
