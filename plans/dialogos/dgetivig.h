// dgetivig.h - the options of the two plans of the frame views: the beam
// label plan (ENTORNO 557) and the beam envelope plan (556), each the one
// entry of its plan list, with their buttons for the installation's line
// thicknesses and text sizes of the kind (558 on ETIQUETA.PLT, 559 on
// ENVOLVEN.PLT).
//
// The options dialogs edit a working record and change the entry only when
// accepted.  The envelope plan draws moments, shears and torsions, each
// with its share of the diagrams' height: the shares of the diagrams drawn
// add up to 100, torsions taking what moments and shears leave ("#2113#"
// when they do not, "#2114#" with no diagram, "#2115#" for a share of 0);
// with one diagram alone it takes the whole height.  The settings dialogs
// edit the record in place and give every field back on a cancel; the
// options dialogs write the file after their settings dialog either way
// (a cancel writes the values read).
//
// Departures on purpose:
// - A vertical size above 65535 (the entry's 16-bit field) is not taken:
//   the edit accepts 1 to 65535.
// - The entry's preconditions (its kind, its header, a diagram drawn,
//   shares within 100) were assertions that went on: an entry of another
//   kind is refused (0, nothing changed); a missing header is an empty one;
//   an entry with no diagram or shares above 100 opens with moments alone
//   at 100, for the user to set again.
// - A stored bar length rule other than 0..2 (another version's file) was an
//   internal error: the first rule is marked.
#pragma once

#include <cstdint>

#include "dialogos.h"

struct plano_t;
struct defplano_etiquetas_t;
struct defplano_envolventes_t;

enum {
    DGETIVIG_DIALOGO = 557,
    DGETIVIG_CONFIGURA = 1,
    DGETIVIG_POR_PORTICOS = 3,
    DGETIVIG_POR_PLANTAS = 4,
    DGETIVIG_ESCALA = 6,
    DGETIVIG_CABECERA = 8,
    DGETIVIG_PERIFERICO = 10,
};
enum {
    DGENVVIG_DIALOGO = 556,
    DGENVVIG_CONFIGURA = 1,
    DGENVVIG_MOMENTOS = 6,
    DGENVVIG_CORTANTES = 7,
    DGENVVIG_TORSORES = 8,
    DGENVVIG_PORC_MOMENTOS = 9,
    DGENVVIG_PORC_CORTANTES = 11,
    DGENVVIG_PORC_TORSORES = 13,
    DGENVVIG_TAMANYO = 15,
    DGENVVIG_ESCALA = 17,
    DGENVVIG_PERIFERICO = 18,
};
enum { DGCFGETI_DIALOGO = 558, DGCFGENV_DIALOGO = 559 };

// 1 accepted (the entry changed), 0 cancelled or refused; with sinDialogo 1 at once.
int16_t dgetivig_opciones(struct plano_t *plano, int16_t sinDialogo);
int16_t dgenvvig_opciones(struct plano_t *plano, int16_t sinDialogo);
// The settings of the kind, in place; 1 accepted, 0 cancelled (the record as before).
int16_t dgcfgeti_configura(struct defplano_etiquetas_t *etiquetas);
int16_t dgcfgenv_configura(struct defplano_envolventes_t *envolventes);

// The item callbacks (the dialog tests drive them as clicks do).
int16_t dgetivig_func_item(qdlog q, qitem it, qevt ev);
int16_t dgenvvig_func_item(qdlog q, qitem it, qevt ev);
int16_t dgcfg_func_item(qdlog q, qitem it, qevt ev);
