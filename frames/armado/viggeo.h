// viggeo.h - offset lists of equal elements and absolute bars of a frame.
//
// An offset list (desplaz, vigdatos.h) holds the displacements between
// consecutive equal bars or lattice pieces.  An absolute bar is a bar's
// polyline in absolute coordinates (each point its span's origin plus its
// offsets), made for the bar schedule to compare shapes; it owns its points
// and is freed with vig_libera_barra_absoluta.  Two absolute bars are equal
// when their diameter, steel and point count agree and their shapes match,
// run forwards or backwards: for each point i up to n - 3, the parameter
// and the distance of point i + 2 from the line through points i and i + 1,
// and the length of segment i, within 0.00005; two-point bars are equal
// when their vectors are equal or opposite.
//
// After a failed check every service answers its empty value (NULL, FALSO,
// nothing copied) instead of reading out of range.
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"
#include "portico.h"
#include "vigdatos.h"

struct barra_absoluta {
    uint16_t numero;        // equal bars
    uint16_t indDiam, indAcero;
    uint16_t numPuntos;
    struct punto3d_t *punto;
    uint16_t indSegLong;
};

// --- offset lists ------------------------------------------------------------------
// A new list from the section positions (t, z) of a group (2 to 65534):
// offset i = (0, t(i+1) - t(i), z(i+1) - z(i)).
struct desplaz *vig_despl_de_posiciones(const array_t *posiciones);
// Frees the displacements, not the list record.
void vig_libera_despl(struct desplaz *despl);
BOOL vig_son_iguales_despl(const struct desplaz *d1, const struct desplaz *d2);
void vig_copia_despl(struct desplaz *dest, const struct desplaz *org);

// --- absolute bars -----------------------------------------------------------------
// The polyline with point i at origenes[punto[i].viga] plus its offsets;
// NULL when a point's span has no origin in the num_origenes given.
struct barra_absoluta *vig_barra_absoluta(const struct datos_barra *b, const struct punto3d_t *origenes,
                                          uint16_t num_origenes, uint16_t numero);
void vig_libera_barra_absoluta(struct barra_absoluta *b);
BOOL vig_barras_absolutas_iguales(const struct barra_absoluta *b1, const struct barra_absoluta *b2);
// The same as a list-search comparator: 0 when equal, 1 otherwise.
int vig_compara_barras_absolutas(void *b1, void *b2);
