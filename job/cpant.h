// cpant.h - the data hooks of shear-wall types, their floor ranges, and the
// release of a used wall's computed data.
//
// The dimension-line geometry of a type reaches its wall data (pantalla_t)
// and each leg's widths (anchos_t) only through the two hook tables below;
// every type of a job uses them.  Binary forms (binary data file):
//   wall data   u16 gpi, gpf, numPlantas, primeraPlanta; string nombre
//   leg widths  u16 numPlantas; per wall floor u16 anchoIzq, u16 anchoDer
//
// The floor and group range operations keep every leg's numPlantas equal to
// the wall's: an inserted floor inside the wall doubles the widths of the
// floor at its place; a lower base group copies the old first floor's
// widths down, a higher top group the old top floor's up.
#pragma once

#include <cstdint>
#include <cstdio>
#include "geoobra.h"

extern const cota_ganchos_t cpant_ganchos_pantalla;
extern const cota_ganchos_t cpant_ganchos_anchos;

// --- wall-data hooks ---
BOOL cpant_crea_pantalla(void **destino, void *obra);   // obra may be NULL
void cpant_pon_pantalla(void **hueco, void *datos);
void cpant_copia_pantalla(void **destino, const void *origen);
void cpant_libera_pantalla(void *datos);
void cpant_lee_pantalla(void **hueco, FILE *fichero, uint16_t version);
int32_t cpant_graba_pantalla(const void *datos, FILE *fichero);

// --- leg-width hooks ---
void cpant_pon_anchos(void **hueco, void *anchos);
void cpant_copia_anchos(void **destino, const void *origen);
void cpant_libera_anchos(void *anchos);
void cpant_lee_anchos(void **hueco, FILE *fichero, uint16_t version);
int32_t cpant_graba_anchos(const void *anchos, FILE *fichero);
// New widths of n floors, all izq / der (a helper of the entry tools).
anchos_t *cpant_crea_anchos(uint16_t n, uint16_t izq, uint16_t der);

// --- floor and group ranges ---
void cpant_inserta_planta(pantalla_t *pantalla, cota_segs_t *SegBase, uint16_t planta);   // 0-based index
void cpant_borra_planta(pantalla_t *pantalla, cota_segs_t *SegBase, uint16_t planta);     // 1-based number
void cpant_cambia_gpi(uint16_t gpi, pantalla_t *pantalla, cota_segs_t *SegBase, uint16_t numGeo,
                      struct obra_t *obra);
void cpant_cambia_gpf(uint16_t gpf, pantalla_t *pantalla, cota_segs_t *SegBase, uint16_t numGeo,
                      struct obra_t *obra);

// --- computed data of a used wall ---
void cpant_libera_calc(pantUsada_t *pantUsada, const pantalla_t *pantalla);
void cpant_libera_result(pantUsada_t *pantUsada, const pantalla_t *pantalla);
