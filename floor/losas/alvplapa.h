// alvplapa.h - what the panel record uses of the hollow-core data of a
// panel: its copy and release, the values of its hollow-core type and its
// minimum-moment record.
#pragma once

#include <cstdint>
#include <cstdio>

#include "mominpa.h"
#include "plat_base.h"

typedef struct alv_panyo_t alv_panyo_t;

// A new record of the hollow-core type named, read from the folder given
// (no name: the defaults, no type read).
alv_panyo_t *alvplapa_crea(const char *nombre_alveoplaca, const char *carpeta, uint16_t normaHorm);
alv_panyo_t *alvplapa_copia(const alv_panyo_t *alv);
void alvplapa_libera(alv_panyo_t *alv);
// Frees the units and their outlines and marks them to be laid again; the
// bars and bar groups stay.
void alvplapa_vacia_elementos(alv_panyo_t *alv);
uint16_t alvplapa_canto_total_cm(const alv_panyo_t *alv);
uint16_t alvplapa_capa_compresion_cm(const alv_panyo_t *alv);
uint16_t alvplapa_ancho_placa_mm(const alv_panyo_t *alv);
momentos_minimos_t *alvplapa_momentos_minimos(alv_panyo_t *alv);
// The switch that clears when the units change until they are checked.
BOOL alvplapa_comprobar_panyo(const alv_panyo_t *alv);
// The record's stored form inside the floor-group file; FALSO when the
// block read is damaged.
BOOL alvplapa_binario(alv_panyo_t *alv, FILE *fichero, BOOL grabar);
