// dgtviga.h - the editor of a beam series' bar table: bottom bars (kinds
// 19 normal, 20 foundation) or top bars (21 to 28: with or without montage
// bars, straight or hooked ends).  The lines are edited through an edit
// line (add, modify, delete), the ranges also in their cells; each line
// shows its area, its clear spacing and its bar layers at the smallest and
// largest width; a section filter colours the lines for a width and depth.
//
// Dialog 4136 of the column-entry resources: 0 OK, 1 Cancel, 2 to 6 the
// selection group (dgtcomun.h), 7 the entries (LI_ARMADOS, 9 columns), 12
// 15 18 the bar counts of the base and the two reinforcement groups, 13 16
// 19 their diameters, 14 17 labels, 20 21 the depth range, 22 23 the width
// range (cm), 24 25 26 add, modify, delete, 27 the filter, 28 29 its
// labels, 30 31 its width and depth, 32 the diameters (dgdiaut.h), 33 34
// the sketches of the smallest and the largest section, 35 a frame.
// Texts (ENTPIL2): 371 370 369 620 621 791 792 794 821.
//
// Bar layout at a width b: useful width u = b - 0.052; the bars (base,
// then ref1, then ref2) fill layers from the left; a further bar needs the
// clear spacing s = max(0.02, largest bar of the layer, its own) and fits
// the layer when its diameter and one spacing s for every bar already in
// the layer fit in the layer's free width (the useful width less the bars
// placed), within 1e-9 m; else it opens a new layer.  The spacing shown is the smallest
// over the layers of more than one bar (the first layer's free width when
// it holds one).  An entry without base bars shows "--" and 0 layers and
// gets no layer colour.
//
// Mended here: loading another installed table freed the job's table
// before reading the file, so a file that could not be read (or was gone
// since the pop-up was filled) left the slot empty; the file is read first
// and the job's table swapped only then.
#pragma once

#include <cstdint>

#include "dgtcomun.h"

#define DGTVIGA_RECURSOS "/usr/VELK/Q8W/ENTPIL2"
#define DGTVIGA_DIALOGO 4136
#define DGTVIGA_LISTA 7

int16_t dgtviga_edita(datosRes_t *datosRes, int32_t norma, int16_t tipo, uint16_t indSerieViga);

// The bar layout of an entry at width b: the layers (0 without base bars)
// and the clear spacing (metres).
uint16_t dgtviga_capas(const serie_diametros_t *s, const tab_ent_vigas_t *e, double b, double *separacion);
// CIERTO when the entry passes the layer check.
BOOL dgtviga_capas_bien(const serie_diametros_t *s, const tab_ent_vigas_t *e);

// Its parts, for the tests while the dialog runs.
int16_t dgtviga_item(qdlog dlg, qitem item, qevt evt);
const char *dgtviga_celda(int16_t lin, int16_t col);
void dgtviga_cambia_celda(int16_t lin, int16_t col, const char *texto);
int16_t dgtviga_color_celda(int16_t lin, int16_t col);
void dgtviga_clic_linea(int16_t lin);
const tab_ent_vigas_t *dgtviga_edicion(void);
BOOL dgtviga_modificada(void);
