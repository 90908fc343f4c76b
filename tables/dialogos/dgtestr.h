// dgtestr.h - the editor of the tie entries of the job's column table: for
// every bar arrangement its column entries use, the tie entries (each for
// a range of sizes) and their ties, drawn by picking bars on a sketch of
// the section among the ties that can still be added (miraestr.h).  The
// column table editor opens it for the rectangular or the circular
// entries.  dgtestr_LiberaCercos and dgtestr_CopiaCercos live with the
// table records (tabrec.h).
//
// Dialog 4132 of the column-entry resources: 0 OK, 1 Cancel, 2 / 3 the
// arrangements (rectangular: corner, X-face, Y-face bars; circular: bars),
// 4 7 8 9 the sizes in cm (minimum X or diameter, minimum Y, maximum X or
// diameter, maximum Y), 5 6 labels, 10 the sketch, 11 the thumbnails of
// the arrangement's entries, 12 to 16 the modes (hoops, straight ties,
// rotated hoops, whole-section hoop, delete), 17 new entry, 18 delete it,
// 19 store the working copy.  Texts (ENTPIL2): 297 1053 1054 1599; the
// closing message 31 of TABLAARM.
//
// The editor works on a working copy of one entry; storing (19, or moving
// to another entry or arrangement with question 297) checks it with the
// table's tie check first.  Cancel gives the job back the table as it was
// on opening.  Modes: 0 hoops, 1 straight ties, 2 rotated hoops, 3 the
// whole-section hoop (circular), 4 delete, 6 none.
//
// Mended here:
// - a maximum size of 0 was refused only for Y: every maximum refuses 0,
//   since a section of no size puts all its bars at one point;
// - OK with a changed working copy dropped the change without a word: OK
//   first stores it with question 297, as moving to another entry does,
//   and a copy failing its check shows 1599 and keeps the dialog open;
// - a new or deleted entry changes the table but no flag, so an editor
//   closed after only that answered "nothing changed" and the column
//   editor saved without it: both count as stored here;
// - thumbnail cells under 8 pixels wide or high are framed but not
//   sketched, so no scale is set on an empty window.
#pragma once

#include <cstdint>

#include "dgtcomun.h"

#define DGTESTR_RECURSOS "/usr/VELK/Q8W/ENTPIL2"
#define DGTESTR_DIALOGO 4132
#define DGTESTR_MMN "/usr/VELK/BRALDEN/DGTESTR.MMN"
#define DGTESTR_CATALOGO_TABLAS "/usr/VELK/BRALDEN/TABLAARM"

// Runs the editor on obraRes->tablaPil's tie entries of the kind; 1 when
// something was stored or changed (after Cancel too), else 0.
int16_t dgtestr_Dialogo(datosRes_t *obraRes, BOOL rectangular);

// Its parts, for the tests while the dialog runs.
int16_t dgtestr_item(qdlog dlg, qitem item, qevt evt);
// The pointer at world point (x, y) of the sketch, metres: boton 0 moves,
// 1 the accept button, 2 the cancel button.
void dgtestr_raton(double x, double y, int boton);
// A line of the arrangement list, a thumbnail (entry k) chosen.
void dgtestr_elige_disposicion(uint16_t linea);
void dgtestr_elige_entrada(uint16_t k);
int16_t dgtestr_modo(void);
BOOL dgtestr_modificada(void);
// The working copy (NULL none) and the candidates of a mode (0, 1, 2).
const tab_estr_pil_r_t *dgtestr_copia_r(void);
const tab_estr_pil_c_t *dgtestr_copia_c(void);
uint16_t dgtestr_num_posibles(int modo);
uint16_t dgtestr_num_disposiciones(void);
