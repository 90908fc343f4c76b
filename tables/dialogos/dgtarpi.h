// dgtarpi.h - the editor of the job's column table (datosRes.tablaPil):
// its rectangular and circular entries, shown one kind at a time, with a
// sketch of the edit record, the clear spacings of the face bars and the
// size check; the tie entries go to the tie layout editor (dgtestr.h) and
// the bar and tie diameters to their dialog (dgestmin.h).
//
// Dialog 4131 of the column-entry resources.  1 2 3 4 6 the selection
// group (dgtcomun.h), 5 the rectangular entries (LI_ARMADOS), 34 the
// circular ones (LI_ARMADOS_CIRCULARES), 7 the sketch, 9 10 the face bar
// counts, 14 to 17 the sizes, 19 20 21 add, modify, delete, 24 25 26 the
// bar diameters, 27 30 31 the size check, 32 the ties, 33 the diameters,
// 35 36 the kind buttons, 37 the hint; 8 is Cancel.
//
// The editor keeps one edit record a kind (m_armR, m_armC) which the
// buttons add to the list, put over its current line or delete; only the
// size columns of the lists are edited in place.  A rectangular entry keeps
// dimXMin <= dimXMax, dimYMin <= dimYMax, dimYMin <= dimXMin and
// dimYMax <= dimXMax; a circular one diametroMin <= diametroMax.
//
// Clear spacing of a face at a side x (metres): r = x - 2 (c + dt) - 2 dc,
// c the geometric tie cover of the column options, dt the tie diameter the
// corner bar takes in the table, dc the corner bar; with n bars a face of
// diameter df, (r - n df) / (n + 1), never below 0.  Circular at a
// diameter x: ((x - 2 (c + dt) - d) pi - n d) / n.  Cell colours: 11 a bar
// cell whose two faces match, 12 a spacing out of 20 mm (or the bigger bar)
// .. 0.35 m, 10 a line whose ranges hold the size checked.
//
// Mended here:
// - a table without rectangular, circular or rectangular or circular tie
//   entries was written as an installed table the column reader refuses;
//   every save here (the selection group's store included) refuses it with
//   text 1553 (rectangular) or 1554 (circular) and writes nothing;
// - a corner diameter missing from the table's diameters shows "??" in
//   the spacing cells instead of reading a tie diameter through it.
#pragma once

#include <cstdint>

#include "dgtcomun.h"

#define DGTARPI_RECURSOS "/usr/VELK/Q8W/ENTPIL2"
#define DGTARPI_DIALOGO 4131
#define DGTARPI_TPILAR "/usr/VELK/BRALDEN/TPILAR.MMN"
#define LI_ARMADOS 5
#define LI_ARMADOS_CIRCULARES 34

// 1 when the dialog ends with OK, 0 with Cancel (the job's table given
// back as it was on opening).
int16_t dgtarpi_edita(datosRes_t *datosRes, int32_t norma);

// Clear spacing of the X face (caraY FALSO) or the Y face of a rectangular
// entry at side x, and of a circular entry at diameter x, metres; FALSO
// when the corner (or circular) diameter is not among the table's.
BOOL dgtarpi_separacion_r(const datosRes_t *datosRes, const tab_ent_pil_r_t *e, BOOL caraY, double x, double *s);
BOOL dgtarpi_separacion_c(const datosRes_t *datosRes, const tab_ent_pil_c_t *e, double x, double *s);
// Colour of a cell (10, 11, 12, or -1 the dialog's background).
int16_t dgtarpi_color_celda(int16_t idLista, int16_t lin, int16_t col);

// Its parts, for the tests while the dialog runs.
int16_t dgtarpi_item(qdlog dlg, qitem item, qevt evt);
const char *dgtarpi_celda(int16_t idLista, int16_t lin, int16_t col);
void dgtarpi_cambia_celda(int16_t idLista, int16_t lin, int16_t col, const char *texto);
void dgtarpi_clic_linea(int16_t idLista, int16_t lin);
BOOL dgtarpi_modificada(void);
const tab_ent_pil_r_t *dgtarpi_arm_r(void);
const tab_ent_pil_c_t *dgtarpi_arm_c(void);
