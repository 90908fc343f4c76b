// rsprf2.h - pop-up lists of families, profile types, series and profiles.
//
// The dialogs that choose a steel section show only part of a larger set in
// each pop-up (the series of one family, the types of one family), so a
// choice is kept as an absolute value and shown as a relative position:
//
//     clase  absolute values                member of the pop-up when
//     0      positions in an array of series  the series' type is of family tipo_material
//     1      profile type codes 0 to 33       the type is of family tipo_material and
//                                              admits an independent description
//     2      positions in an array of series  the series' type is 9 PL (batten plates)
//
// Entries keep the order of the absolute values.  Every text is shortened
// to 20 characters (30 for batten-plate series) before it goes into the
// pop-up; at most 10 rows show when a list opens.  Preconditions (a value
// out of range or not in its filter, a missing or extra filter argument, an
// empty list, a selection that does not exist) are assertions; an unknown
// class is an internal error.  Nothing here keeps state or owns a series.
#pragma once

#include <cstdint>

#include "array.h"
#include "dialogos.h"
#include "plat_base.h"

#define RSPRF2_CLASE_SERIES 0
#define RSPRF2_CLASE_TIPOS 1
#define RSPRF2_CLASE_SERIES_PRESILLA 2

#define RSPRF2_MAX_TEXTO 20            // characters of a pop-up entry
#define RSPRF2_MAX_TEXTO_PRESILLA 30   // of a batten-plate series entry
#define RSPRF2_FILAS_VISIBLES 10

/* ---------------------------------------------------------------- filters */

BOOL rsprf2_esta_la_serie_en_el_popup(const array_t *series_perfiles, uint32_t indice_serie, int tipo_material);
BOOL rsprf2_esta_tipo_perfil_en_el_popup(uint16_t tipo_perfil, int tipo_material);
BOOL rsprf2_esta_la_serie_presilla_en_popup(const array_t *series_perfiles, uint32_t indice_serie);

/* ---------------------------------------------------------------- filling */

// Hides the item, fills it with the texts (each shortened by the caller)
// and shows it again; `seleccion` is the entry selected.
void rsprf2_llena_popup(qdlog dlg, qitem item, int16_t numElementos, const char *const textos[], int16_t seleccion);

void rsprf2_popup_tipos_descripcion(qdlog dlg, qitem item, int indiceDefecto);   // -1: the first
// The material kinds: 3 with solo_acero 1, else 5.
void rsprf2_popup_tipos_material(qdlog dlg, qitem item, int indiceDefecto, int solo_acero);
// The types of family tipo_material that admit an independent profile;
// tipoDefecto -1 selects the first.
void rsprf2_popup_tipos_perfil(qdlog dlg, qitem item, int tipoDefecto, int tipo_material);
// FALSO, the item untouched, when no series is of that family.
BOOL rsprf2_popup_series(qdlog dlg, qitem item, int serieDefecto, const array_t *series_perfiles, int tipo_material);
// The profiles of series indice_serie (it must have one); indiceDefecto -1: the first.
void rsprf2_popup_perfiles(qdlog dlg, qitem item, int indiceDefecto, const array_t *series_perfiles,
                           uint16_t indice_serie);
// FALSO, the item untouched, when no series is of type PL.
BOOL rsprf2_popup_series_presilla(qdlog dlg, qitem item, int serieDefecto, const array_t *series_perfiles);

/* ---------------------------------------------------------------- numberings */

// tipo_material is given for classes 0 and 1, series_perfiles for 0 and 2.
int rsprf2_indice_relativo(uint32_t valor_absoluto, uint32_t numMaximoAbsolutos, int clase, const int *tipo_material,
                           const array_t *series_perfiles);
uint32_t rsprf2_indice_absoluto(int valor_relativo, uint32_t numMaximoAbsolutos, int clase, const int *tipo_material,
                                const array_t *series_perfiles);

/* ---------------------------------------------------------------- reading back */

uint16_t rsprf2_serie_seleccionada(qdlog dlg, qitem item, const array_t *series_perfiles, int tipo_material);
uint16_t rsprf2_tipo_perfil_seleccionado(qdlog dlg, qitem item, int tipo_material);
uint16_t rsprf2_serie_presilla_seleccionada(qdlog dlg, qitem item, const array_t *series_perfiles);

/* ---------------------------------------------------------------- button texts */

// The texts of the member editor's two manager buttons (PERFIL2 216, 217).
void rsprf2_texto_boton_bibliotecas(qdlog dlg, qitem item);
void rsprf2_texto_boton_series(qdlog dlg, qitem item);
