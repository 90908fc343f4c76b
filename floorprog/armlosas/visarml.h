// visarml.h - the reinforcement view options: which slab bar families, faces
// and texts the floor mode shows and draws, and the screen colour of each
// bar diameter.
//
// The record (opciones_vistas_armados_t, confgce.h) has one instance a run,
// a member of the floor program's configuration record, handed out by
// confgce_opciones_vistas_armados().  This module makes and frees it, reads
// and writes its block of confgce.cfg, sizes its colour table to the
// materials' absolute diameters and runs its dialog (267 of UNIDIR).
//
// Invariants: colores_diametros is NULL exactly when numero_diametros is 0;
// once sized, numero_diametros is the materials' numDiamsAbs (at most 127).
// A colour lookup past the table gives the diameter's default colour.
//
// Stored block, after "; OPCIONES_VISTAS_ARMADOS" and 23 hyphens:
//   1 ; Version   22 flags (word line, then its label)   n ; Numero de
//   diametros   n colours ("Color")
//
// Departures, each a fault mended:
//   - a block of a newer version ended the program (exit code 4); here the
//     defaults stay, "#1699#" is shown once and the program goes on (the
//     block is written in version 1 when the configuration is saved);
//   - the check boxes 4 to 9 are given no callback in place of the empty
//     item callback, which this dialog engine reserves for a callback that
//     is running (clicking one would be a failed check); a click marks them;
//   - the colour of a diameter past the table (after an Ignore, or a table
//     sized for other materials) is the diameter's default colour, never a
//     read past the table.
#pragma once

#include <cstdint>
#include <cstdio>

#include "confgce.h"
#include "plat_base.h"

#define VISARML_DIALOGO 267
#define VISARML_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"

// ---- the record
opciones_vistas_armados_t *visarml_crea(int32_t norma);   // defaults for concrete code norma, no table
void visarml_libera(opciones_vistas_armados_t *opciones);
// Flag i (0..21) in file order and its label in the configuration file.
BOOL *visarml_bandera(opciones_vistas_armados_t *opciones, int i);
const char *visarml_etiqueta(int i);

// ---- the stored block
// Reads (grabar FALSO) or writes the block on an open text data file.
void visarml_lee_graba(opciones_vistas_armados_t *opciones, FILE *fichero, BOOL grabar);
// Shows "#1699#" for a block of version `version` once a run; the caller
// keeps the defaults.
void visarml_version_nueva(unsigned version);

// ---- colours
// Sizes the colour table to the absolute diameters of concrete code norma's
// materials (every colour back to its default when the count changes).
void visarml_ajusta_diametros(opciones_vistas_armados_t *opciones, int32_t norma);
// Every entry its default colour; the count of entries.
int visarml_colores_por_defecto(opciones_vistas_armados_t *opciones);
uint16_t visarml_color_defecto(double diametro_mm);
// Entry indDiamAbs of the table, or the diameter's default colour past it.
uint16_t visarml_color(const opciones_vistas_armados_t *opciones, int indDiamAbs);

// ---- the dialog and its menu row
BOOL visarml_dialogo(int32_t norma);   // CIERTO when accepted
int visarml_opcion_menu(char tecla, int opcion, void *planta);
// dialog callbacks
void *visarml_dato_celda(int16_t idItem, int16_t lin, int16_t col);
void visarml_doble_clic_color(struct dialogo_t *dlg, struct item_t *item, int16_t lin, int16_t col);
int16_t visarml_ayuda(struct dialogo_t *dlg, struct item_t *item, struct evento_t *evt);
