// plantarm.h - the group record of the joist-floor reinforcement mode.
//
// The mode holds one floor group at a time in a plantarm_t: its number, the
// floor outline read from the group's export file and the row of its joist
// alignments with their negative bars, read from the group's reinforcement
// file (lectarm.h) and written back when the user saves (escrarm.h).  The
// record owns the row and the outline; pla_vacia frees both and also the
// group's module state that lives with them: the equalization index table
// (escrarm.h), the node table of the floor model (nudos.h) and the
// separation marks.
//
//   plantarm_t
//     alivtas --> [1] alivta_t * --ali_forjado--> ali_forj_t --> bars
//                 [2] ...                (1-based row, aliforj.h)
//     dibujo  --> struct dibujo_fus_t    (the export file's outline)
//     nGrupo      group number, PLA_SIN_GRUPO when empty
//
// A record is empty when alivtas and dibujo are NULL and nGrupo is
// PLA_SIN_GRUPO.  Either pointer is NULL when the group has no such file.
//
// Departure: emptying the record was also to clear a highlight state of the
// floor model; the floor model keeps none, so there is nothing to clear.
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"

struct dibujo_fus_t;

#define PLA_SIN_GRUPO 0xFFFF

typedef struct plantarm_t {
    array_t *alivtas;               // 1-based row of alivta_t *, or NULL
    struct dibujo_fus_t *dibujo;    // or NULL
    uint16_t nGrupo;                // PLA_SIN_GRUPO when empty
} plantarm_t;

/* ---------------------------------------------------------------- fields */

array_t *pla_alivtas(const plantarm_t *pla);
struct dibujo_fus_t *pla_dibujo(const plantarm_t *pla);
void pla_asigna_alivtas(array_t *alivtas, plantarm_t *pla);
void pla_asigna_dibujo(struct dibujo_fus_t *dibujo, plantarm_t *pla);
uint16_t pla_nGrupo(const plantarm_t *pla);
void pla_asigna_nGrupo(uint16_t n, plantarm_t *pla);
int pla_plantarm_vacia(const plantarm_t *pla);   // 1 when empty

/* ---------------------------------------------------------------- emptying */

// Frees every joist alignment of the row and the row, then the equalization
// index table.  NULL frees the table only.
void pla_libera_alivtas(array_t *alivtas);
// Frees the alignments and the outline, leaves the record empty, and clears
// the node table and the separation marks.
void pla_vacia(plantarm_t *pla);

/* ---------------------------------------------------------------- files */

// 1 when the group's reinforcement file exists in the job's results folder.
int pla_existe_aru(uint16_t ngr);
// The path of the group's reinforcement file "GR%03d.ARU" (ext "ARU") or
// node file ("CAR") in the job's results folder: a new string.
char *pla_nombre_fichero(uint16_t ngr, const char *ext);
