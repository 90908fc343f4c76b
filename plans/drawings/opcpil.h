// opcpil.h - the options of every column drawing (details, schedule,
// foundation loads): the scale, the text pairs, the quantity options with
// the columns' waste, a layer descriptor and the 18 layer slots, set for a
// plan kind from its layer table and its plan sizes.
//
// Record: opcpil_t holds the section drawings' own options (opcDib_t of
// dibsecc.h, handed as &opc.dib to every column drawing) and what only the
// sheets read: the thirteen text pairs, the quantity options and the layer
// descriptor.  The caller owns the record (usually on its stack):
//
//   opcpil_crea -> one kind procedure -> drawing, opcpil_reinicia_capas
//   before each new plot file -> opcpil_libera_capas -> opcpil_destruye
//
// Text pairs (alto, ancho): the width is always 0.8 of the height; pair k
// is texto[k], k = 1..13.  Pairs 1, 8, 9, 10 and 11 are also the section
// record's dimension, label, legend, tie legend and bar table texts and
// are copied into it whenever they are set.  A pair of size grade t at
// divisor d is the height of t at d (plumytam_altura_texto); the divisor
// of E is the nearest integer, floor(1 / E + 0.5).
//
// Layer slots (opcDib_t.capa): 0 concrete outline, 1 ties, 2 longitudinal
// bars, 3 dimension lines, 4 dimension texts, 5 labels and legends, 6 bar
// shapes beside the bar list; the rest as each kind's table gives them.
//
// Departure, for a plain fault: the kinds' tables gave the ties' slot 1 the
// component 1438 (its layer "Barras longitudinales"), the bars' slot 2 the
// component 1440 ("Estribos") and the labels' slot 5 the component 1447
// ("Barras de espera"): a DXF put the ties on the bars' layer, the bars on
// the ties' and the labels on the starter bars'; each of those slots takes
// the component named for what it holds (1 <- 1440, 2 <- 1438, 5 <- 1444
// "Textos de pilares"), the pens as the tables give them, so that a user's
// change to a layer in the layer dialog reaches what its name says.
//
// Departure: the one options record of the column drawings is split in
// two, the section's opcDib_t (kept where the section drawings have it)
// inside this record with the rest, so that the drawings built on the
// section record read it unchanged.  The geometric constants of the
// elevation and schedule drawings are their own modules' (dibcpualz, the
// schedule), not copied here.
#pragma once

#include <cstdint>

#include "dcpcapa.h"
#include "dibsecc.h"
#include "medacero.h"
#include "plat_base.h"

#define OPCPIL_NUM_TEXTOS 14   // text pairs 1..13 (0 unused)

typedef struct opcpil_texto_t {
    double alto, ancho;
} opcpil_texto_t;

typedef struct opcpil_t {
    opcDib_t dib;                            // scale, section constants, switches, the 18 slots
    opcpil_texto_t texto[OPCPIL_NUM_TEXTOS]; // text pairs 1..13
    opcResumen_t *medicion;                  // quantity options with the columns' waste (owned)
    opcCapa_t capa;                          // the drawings' own layer descriptor (owned)
    int16_t valor;                           // 1
} opcpil_t;

/* ---------------------------------------------------------------- life */

// Every field as the defaults say at scale E (opc->dib.escala, set by the
// caller; 1/50 when it is not positive), the three switches and the bar
// exaggeration given; all 18 slots on layer "0" in colour 1; text pairs 3
// and 11 of the column details' first text size (DESPPIL.PLT).
void opcpil_crea(opcpil_t *opc, BOOL dibujarLongitudBarras, BOOL dibujarLongitudEstribos,
                 BOOL dibujarSeparacionEstribos, double exageracion);
// Marks the 18 slots undefined, for a new output channel.
void opcpil_reinicia_capas(opcpil_t *opc);
// Frees the names of the 18 slots.
void opcpil_libera_capas(opcpil_t *opc);
// Frees the quantity options and the layer descriptor.
void opcpil_destruye(opcpil_t *opc);

/* ---------------------------------------------------------------- plan kinds */

// Slots, pens and text pairs of the column detail sheets (DESPPIL.PLT and
// the kind's layer table with the user's changes).
void opcpil_despiece(opcpil_t *opc);
// The same for the column schedule (CUADPIL.PLT).
void opcpil_cuadro(opcpil_t *opc);
// The same for the foundation-load sheets (CARGCIM.PLT).
void opcpil_cargas_cimentacion(opcpil_t *opc);

// The divisor of E: floor(1 / E + 0.5), 0 for E not positive.
int32_t opcpil_divisor(double escala);

/* ---------------------------------------------------------------- texts */

// Pushes the text group of the column drawings (msg_fin_textos pops it).
void opcpil_textos(void);
