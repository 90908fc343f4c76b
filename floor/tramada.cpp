// tramada.cpp - hatch names of a floor and bit operations.
#include "tramada.h"

#include <cstring>

#include "planta.h"
#include "veassert.h"
#include "velknomb.h"
#include "velkspy.h"

// Keeps a floor's hatch names as a list of records, each pairing a short text with a number from
// which the record can be found again. The list stays in ascending order of number because
// tram_anyade inserts in place, and tram_numero relies on that order to pick a free number. Number
// 0 stands for no hatch, and the lookups return it when nothing matches. The bit functions at the
// end are independent of the list.
#define MODULO_FUENTE "tramada"

/* ---------------------------------------------------------------- lists of hatch names */

static tramada_t *en(const array_t *trms, uint32_t i) { return (tramada_t *)arr_GetPuntero(trms, i); }

// A text already in the list gives its number if buscar is set and 0 if not, so a caller that
// wants a new name can tell it is taken. A text not found is added under the smallest free number,
// whatever buscar says.
BYTE tram_numero(const char *texto, array_t *tramadas, BOOL buscar)
{
    ASERTO_TEXTO(tramadas != NULL, "trms != NULL");
    ASERTO_PUNTERO(texto);
    if (tramadas == NULL || texto == NULL) return 0;
    uint32_t n = arr_GetNumElementos(tramadas);
    for (uint32_t i = 0; i < n; i++)
        if (strcmp(en(tramadas, i)->texto, texto) == 0) return buscar ? en(tramadas, i)->numero : 0;
    // The list is in ascending order: the first gap is the smallest free number.
    unsigned libre = 1;
    // With numbers 1, 2 and 4, libre goes to 2, then 3, and the loop stops at 4, leaving 3. Out of
    // order, a number already in use could be handed out.
    for (uint32_t i = 0; i < n && en(tramadas, i)->numero <= libre; i++)
        if (en(tramadas, i)->numero == libre) libre++;
    ASERTO(libre <= 255);
    // The number must fit in a BYTE; with 1 to 255 all taken nothing is added.
    if (libre > 255) return 0;
    tram_anyade(texto, (BYTE)libre, tramadas);
    return (BYTE)libre;
}

void tram_anyade(const char *texto, BYTE numero, array_t *tramadas)
{
    ASERTO_TEXTO(tramadas != NULL, "trms != NULL");
    ASERTO_PUNTERO(texto);
    if (tramadas == NULL || texto == NULL) return;
    tramada_t *t = (tramada_t *)mem_calloc(1, sizeof(tramada_t));
    strncpy(t->texto, texto, 3);
    // strncpy writes no terminator when the text has three or more characters.
    t->texto[3] = '\0';
    t->numero = numero;
    // Looks for the first larger number: 3 goes before the 4 in 1, 2, 4, and an equal number goes
    // after those already there.
    uint32_t n = arr_GetNumElementos(tramadas), i = 0;
    while (i < n && en(tramadas, i)->numero <= numero) i++;
    if (i == n)
        arr_AnyadirPuntero(tramadas, t);
    else
        arr_InsertarPuntero(tramadas, i, t);
}

tramada_t *tram_busca_numero(BYTE numero, const planta_uni_t *pl)
{
    ASERTO_PUNTERO(pl);
    if (pl == NULL || pl->tramadas == NULL || numero == 0) return NULL;
    uint32_t n = arr_GetNumElementos(pl->tramadas);
    for (uint32_t i = 0; i < n; i++)
        if (en(pl->tramadas, i)->numero == numero) return en(pl->tramadas, i);
    return NULL;
}

BYTE tram_numero_de_texto(const char *texto, const planta_uni_t *pl)
{
    ASERTO_PUNTERO(pl);
    ASERTO_PUNTERO(texto);
    if (pl == NULL || texto == NULL || pl->tramadas == NULL) return 0;
    uint32_t n = arr_GetNumElementos(pl->tramadas);
    for (uint32_t i = 0; i < n; i++)
        if (strcmp(en(pl->tramadas, i)->texto, texto) == 0) return en(pl->tramadas, i)->numero;
    return 0;
}

uint32_t tram_cuenta(const planta_uni_t *pl)
{
    ASERTO_PUNTERO(pl);
    return pl != NULL && pl->tramadas != NULL ? arr_GetNumElementos(pl->tramadas) : 0;
}

// Takes a position counted from 1, not a hatch number.
BYTE tram_numero_i(uint32_t i, const planta_uni_t *pl)
{
    ASERTO(i >= 1 && i <= tram_cuenta(pl));
    // tram_cuenta gives 0 when there is no floor or no list, so every position is rejected before
    // the list is touched.
    if (i < 1 || i > tram_cuenta(pl)) return 0;
    return en(pl->tramadas, i - 1)->numero;
}

// The copy is a separate block that the caller must free; it does not enter any list.
tramada_t *tram_copia(const tramada_t *tramada)
{
    ASERTO_TEXTO(tramada != NULL, "tramada != NULL");
    if (tramada == NULL) return NULL;
    tramada_t *c = (tramada_t *)mem_malloc(sizeof(tramada_t));
    *c = *tramada;
    return c;
}

void tram_libera(planta_uni_t *pl)
{
    ASERTO_PUNTERO(pl);
    if (pl == NULL || pl->tramadas == NULL) return;
    arr_DestruirPunteros(pl->tramadas, mem_free);
    // With the pointer cleared, later lookups see a floor without hatches and a second call does
    // nothing.
    pl->tramadas = NULL;
}

/* ---------------------------------------------------------------- bits */

int bits_bit32(uint8_t pos, uint32_t valor)
{
    ASERTO(pos < 32);
    // Shifting a 32-bit value by 32 or more is undefined in C++, so such positions give 0.
    if (pos >= 32) return 0;
    return (int)((valor >> pos) & 1u);
}

BOOL bits_bit8(uint8_t pos, BYTE byte)
{
    ASERTO(pos < 8);
    if (pos >= 8) return FALSO;
    // The comparison reduces the masked bit to 0 or 1: bit 3 of 8 gives 1, not 8.
    return (byte & (1u << pos)) != 0;
}

// Only the bit at pos changes: clearing bit 1 of 7 leaves 5. A position of 8 or more leaves the
// byte as it was.
void bits_asigna_bit8(BOOL valor, uint8_t pos, BYTE *byte)
{
    ASERTO(pos < 8);
    ASERTO_PUNTERO(byte);
    if (pos >= 8 || byte == NULL) return;
    if (valor)
        *byte = (BYTE)(*byte | (1u << pos));
    else
        *byte = (BYTE)(*byte & ~(1u << pos));
}
