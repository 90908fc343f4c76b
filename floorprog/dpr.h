// dpr.h - the prestressed beam families dialog (record 3008 of the floor
// mode's resources): the prestressing steel, the stirrups and the list of
// families of precast prestressed beams of the job's beam options, each
// family with its list of types.  The beam type dialog opens it.
//
// The dialog edits a deep working copy of the job's set (names, families
// and types duplicated); on acceptance the job's set is freed and replaced
// by a copy of it, and the user may store the beam options as the defaults
// of the design code.  The working copy is module state alive while the
// dialog runs:
//
//   s_trabajo.familia --> [num_familias] familia_pretensada_t
//                              nombre (owned), tipo --> [num_tipos] (each
//                              with its own nombre)
//   an array is NULL exactly when its count is 0.
//
// Family cells: 0 name, 1 web width, 2 heel depth, 3 downstand, 4 block
// spacing (millimetres, "%.0f"), 5 the concrete's name.  Type cells: 0
// name, 1 area of active reinforcement (mm2), 2 strength at release
// (kp/cm2 x 10 in the user's units), 3 least number of blocks.
//
// Departures:
//   - a set read with an array present for zero elements, or absent for a
//     count, is taken as a set without families (or a family without types)
//     after the internal error, so nothing indexes an array that is not
//     there;
//   - the information dialog (record 2003) shows its text without the
//     picture of the beam, which is not installed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "dialogos.h"
#include "opccalc.h"
#include "plat_base.h"

#define DPR_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define DPR_DIALOGO 3008
#define DPR_DIALOGO_INFO 2003

// Non-zero when the user accepted (the job's families replaced).
int16_t dpr_edita_familias(int32_t norma, opcVigas_t *opcVigas);
void dip_muestra_informacion(void);

// ---- the working copy (the tests drive it without the dialog)
void dpr_prepara(const pretensadas_t *origen);
void dpr_termina(void);
pretensadas_t *dpr_trabajo(void);
int16_t dpr_familia_actual(void);
void dpr_elige_familia(int16_t f);
void dpr_celda_familia(int16_t lin, int16_t col, char *buf, size_t tam);
BOOL dpr_cambia_celda_familia(int16_t lin, int16_t col, const char *texto);   // FALSO: the cell keeps its value
void dpr_celda_tipo(int16_t lin, int16_t col, char *buf, size_t tam);
BOOL dpr_cambia_celda_tipo(int16_t lin, int16_t col, const char *texto);
// The buttons 13 to 18: add, delete and copy a family, then a type.
void dpr_boton(int16_t id);
// The close check of an acceptance: 1 closes, 0 keeps the dialog open
// (the reason has been shown).
int16_t dpr_comprueba(void);

// Deep copy and release of a set (the copy's arrays are its own).
void dpr_copia_pretensadas(pretensadas_t *destino, const pretensadas_t *origen);
void dpr_libera_familias(pretensadas_t *p);
