// opsalveo.h - the hollow-core view options: which parts of hollow-core
// panels are drawn, on which layer and at which text heights.  The record
// (vistas_alveoplacas_t) and its section of the floor program's
// configuration file belong to confgce.h; this module makes, copies and
// frees records, reads and writes the section on its own, keeps the screen
// record's text heights in step with the heights of the floor drawing, and
// derives the record a sheet draws with from its plan type; its dialog
// (2014, resource set UNIDIR) edits the screen record.
//
// Departure: the two label styles are shown as buttons with the style's
// number and its hook dimensioning (the style pictures are the label-style
// dialog's, which registers itself through opsalveo_pon_dialogo_rotulo).
//
// The sheet's record holds element rows as its layers: 95 borders, 96 data
// texts, 97 bevelled lengths, 98 bars, 99 equal-reinforcement lines, 100
// distribution, 101 diameters and spacings, 102 end lengths, 103 hooks (0:
// not drawn).  Its heights are floor metres (the scale divisor times the
// height of the option's text size).
#pragma once

#include <cstdio>

#include "confgce.h"
#include "dialogos.h"
#include "planunia.h"

struct defplano_planta_t;

vistas_alveoplacas_t *opsalveo_crea(void);          // new record with the defaults
void opsalveo_libera(vistas_alveoplacas_t *vistas);
void opsalveo_copia(vistas_alveoplacas_t *destino, const vistas_alveoplacas_t *origen);
// Reads (grabar FALSO) or writes the section's lines on an open text data
// file, from the version line on.  A section that is damaged, cut short or
// older than version 2 is reported naming the file and the record takes the
// defaults (FALSO); a newer one ends the program (#1729#, exit code 4).
BOOL opsalveo_lee_graba(vistas_alveoplacas_t *vistas, FILE *fichero, BOOL grabar);
// The screen heights of text sizes 4 (largest) to 0: data texts and bar
// diameters take h2; bevelled lengths, distribution, end lengths and hooks h1.
void opsalveo_tamanyos_pantalla(double h4, double h3, double h2, double h1, double h0,
                                vistas_alveoplacas_t *vistas);
// The record of a sheet from its plan type's hollow-core options, the scale
// divisor and the screen record (label styles).
void opsalveo_vistas_plano(const struct defplano_planta_t *opciones, double divEscala, const vistas_alveoplacas_t *pantalla,
                           vistas_alveoplacas_t *plano);
// What the alignment drawing takes of a view record: its bar, label, end
// length and distribution layers and heights, and the label style and hook
// flag of a sheet (plano) or of the screen.
pua_vistas_alveoplacas_t opsalveo_vistas_alineaciones(const vistas_alveoplacas_t *vistas, BOOL plano);

/* ---------------------------------------------------------------- the options dialog */

#define OPSALVEO_DIALOGO 2014
#define OPSALVEO_FLECHA "/usr/VELK/BRALDEN/FLECHA.MMN"

struct planta_uni_t;

// What a change of the options touches: the pieces' data (the panels are
// drawn again) or the bars (the hollow-core alignments are).
enum { OPSALVEO_CAMBIA_DATOS = 1, OPSALVEO_CAMBIA_BARRAS = 2 };
int opsalveo_cambios(const vistas_alveoplacas_t *antes, const vistas_alveoplacas_t *despues);

// The label-style dialog on a style and its hook dimensioning (CIERTO when
// something changed); until the owner registers it a click on a style does
// nothing.
typedef BOOL (*opsalveo_dialogo_rotulo_t)(BOOL *acotar_patillas, uint16_t *rotulo);
void opsalveo_pon_dialogo_rotulo(opsalveo_dialogo_rotulo_t dialogo);
opsalveo_dialogo_rotulo_t opsalveo_dialogo_rotulo(void);

// Dialog 2014 on a copy of the record (module state while it runs): the
// items set from it and their enabling.
qdlog opsalveo_crea_dialogo(const vistas_alveoplacas_t *vistas);
int16_t opsalveo_item(qdlog dlg, qitem it, qevt evt);        // item callback
void opsalveo_toma_opciones(qdlog dlg, vistas_alveoplacas_t *vistas);
void opsalveo_libera_dialogo(qdlog dlg);
// Accepting: the new options replace the screen record, and the drawing
// follows (the main window invalidated when it waits for a repaint; the
// drawing area redrawn when the bars were switched off; else what changed
// drawn with the old options and then with the new ones).
void opsalveo_acepta(vistas_alveoplacas_t *pantalla, const vistas_alveoplacas_t *nuevas, struct planta_uni_t *planta);
// The menu row handler: runs the dialog on the configuration's record for
// the current floor; answers -1 (finished).
int opsalveo_opciones(char tecla, int fila, void *planta);
