// armactun.h - the current reinforcement of the joist-floor reinforcement
// mode: the arrangement of up to three layers that every command creating
// or replacing negative bars gives to its new bars, and the dialog that
// chooses it from the job's table of negative bar arrangements of one-way
// floors.
//
// State (module state for the whole run, across groups; all zero at start):
//
//     layer      0      1      2
//     number   n[0]   n[1]   n[2]     0: the layer has no bars
//     diameter d[0]   d[1]   d[2]     index into the job's slab bar diameters
//
// The arrangement table is the job's one-way top table
// (datosRes.tablaUniSup): each entry gives the number and diameter index of
// layers 0, 1 and 2 (its base, ref1 and ref2; a number of 0 is an absent
// layer).  A layer index outside 0..2 is an assertion failure.
#pragma once

#include <cstddef>
#include <cstdint>

#include "plat_base.h"

struct tabla_armado_t;

#define ARMACT_CAPAS 3
#define ARMACT_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define ARMACT_DIALOGO 291
#define ARMACT_SIN_DIAMETRO 255   // armact_diametro of a layer without bars and diameter

/* ---------------------------------------------------------------- the current reinforcement */

uint8_t armact_num_barras(int capa);
// The diameter index, or ARMACT_SIN_DIAMETRO when both values of the layer are 0.
uint8_t armact_diametro(int capa);
// Sets the three layers; a NULL source gives 0 for each layer.
void armact_asigna(const uint16_t numeros[ARMACT_CAPAS], const uint16_t diametros[ARMACT_CAPAS]);

/* ---------------------------------------------------------------- the arrangement table */

// The job's table of one-way negative arrangements, or NULL.
const struct tabla_armado_t *armact_tabla(void);
// The text of entry fila of the table ("2Ø12+1Ø10"), "" outside it.
void armact_texto_fila(const struct tabla_armado_t *tabla, uint16_t fila, char *texto, size_t tam);
// The entry fila becomes the current reinforcement; FALSO outside the table.
BOOL armact_elige_fila(const struct tabla_armado_t *tabla, uint16_t fila);

/* ---------------------------------------------------------------- dialog and menu row */

// The choice dialog; CIERTO when an entry was accepted.
BOOL armact_pedir_armado(void);
// The check of every creating command: asks for the reinforcement when
// layer 0 has no bars; CIERTO when layer 0 has bars afterwards.
BOOL armact_comprueba(void);
int armact_menu(char tecla, int opcion, void *planta);

void armact_reinicia(void);   // tests: every layer back to 0
