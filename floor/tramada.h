// tramada.h - hatch names of a floor (tram_) and three bit operations of the
// slab editors and listings (bits_).
//
// A hatch name is a text of at most 3 characters with a number 1..255.  The
// floor's tramadas is a pointer array (owned, NULL when there is none) kept
// in ascending numero; texts are compared exactly.
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"

typedef struct planta_uni_t planta_uni_t;

typedef struct tramada_t {
    char texto[4];   // at most 3 characters
    BYTE numero;     // 1..255
} tramada_t;

// ---- lists of hatch names
// The number of texto: found, numero when buscar is set, else 0; absent, the
// smallest number the list does not use, given to texto and added.
BYTE tram_numero(const char *texto, array_t *tramadas, BOOL buscar);
// The first 3 characters of texto with numero, inserted before the first
// record with a larger number.
void tram_anyade(const char *texto, BYTE numero, array_t *tramadas);
tramada_t *tram_busca_numero(BYTE numero, const planta_uni_t *pl);   // NULL for 0 or absent
BYTE tram_numero_de_texto(const char *texto, const planta_uni_t *pl);  // 0 when absent
uint32_t tram_cuenta(const planta_uni_t *pl);
BYTE tram_numero_i(uint32_t i, const planta_uni_t *pl);                // 1-based
tramada_t *tram_copia(const tramada_t *tramada);
void tram_libera(planta_uni_t *pl);   // every record; tramadas becomes NULL

// ---- bits
int bits_bit32(uint8_t pos, uint32_t valor);        // bit pos (< 32) as 0 or 1
BOOL bits_bit8(uint8_t pos, BYTE byte);             // non-zero when bit pos (< 8) is set
void bits_asigna_bit8(BOOL valor, uint8_t pos, BYTE *byte);
