// dlgigual.h - equalization lines through columns (state 8 of the
// equalization-line operation, ligulos.h) and the dialog of their schemes
// (dialogs 800 and 801 of the floor mode's resources).
//
// A click on a column lays, through its centre, a line along the slab
// around it and one across it, each with its half-length and an optional
// band the same on both sides.  Over a column that comes from a lower
// group the lines are upper lines (across: upper longitudinal, along:
// upper transversal); under a column that starts in this group they are
// lower ones.
//
// The eight settings live for the whole run (never written to a file) and
// start at: both lines, no band, half-lengths 1 m, widths 0.  The dialog
// edits a copy and gives it back only when it is accepted.  Only six
// combinations of the four flags exist, the schemes:
//
//   esq  along  across  band along  band across
//    0     0      1         0           1
//    1     0      1         0           0
//    2     1      0         1           0
//    3     1      0         0           0
//    4     1      1         1           1
//    5     1      1         0           0
//
// Dialog (800 below 1024 x 768 pixels, else 801): 0 accept, 12 cancel; 1 to
// 6 the scheme pictures (levels 0..5 of igupi.mmn, the current one marked);
// 7 the picture of the scheme chosen (igupigr.mmn); 8 band across, 9 band
// along, 10 half-length across, 11 half-length along (m, each shown only
// when its scheme uses it, 0..9.99 rounded to hundredths); 13 the note.
//
// Departure, a fault mended: a half-length of 0 laid a line of no length;
// here no such line is laid (the dialog never accepts one, and a line of
// zero half-length is skipped when the columns are clicked).
#pragma once

#include <cstdint>

#include "plat_base.h"

struct planta_uni_t;
struct bigpilar_t;
struct linea_igualacion_t;
struct opc_lineas_igualacion_t;
typedef struct dialogo_t *qdlog;
typedef struct item_t *qitem;
typedef struct evento_t *qevt;

#define DLGIGUAL_DIALOGO_PEQUENYO 800
#define DLGIGUAL_DIALOGO 801
#define DLGIGUAL_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define DLGIGUAL_IMAGENES "/usr/VELK/BRALDEN/igupi.mmn"
#define DLGIGUAL_IMAGEN_GRANDE "/usr/VELK/BRALDEN/igupigr.mmn"
#define DLGIGUAL_MAXIMO 9.99

typedef struct dlgigual_datos_t {
    int16_t con_linea_hor, con_linea_ver;   // lay the line along / across
    int16_t con_long_hor, con_long_ver;     // with a band
    double distancia_hor, distancia_ver;    // half-lengths, m
    double long_hor, long_ver;              // band widths, m
} dlgigual_datos_t;

/* ---------------------------------------------------------------- schemes */

// The scheme of the four flags; any other combination is an internal
// error (-1).
int16_t dlgigual_esquema(int16_t con_linea_hor, int16_t con_linea_ver, int16_t con_long_hor, int16_t con_long_ver);
// The four flags of a scheme (0..5).
void dlgigual_flags_esquema(int16_t esq, dlgigual_datos_t *datos);

/* ---------------------------------------------------------------- the dialog */

// Runs the dialog on the eight variables; non-zero when accepted, and then
// they hold the edited values.
int16_t dlgigual_dialogo(int16_t *con_linea_hor, int16_t *con_linea_ver, int16_t *con_long_hor, int16_t *con_long_ver,
                         double *distancia_hor, double *distancia_ver, double *long_hor, double *long_ver);
// Its parts, for the run and for the tests: the dialog made on a copy of
// datos (which the items then edit), the items' callback, the check of
// acceptance (the values the scheme does not use set to 0) and the copy.
qdlog dlgigual_crea_dialogo(const dlgigual_datos_t *datos);
int16_t dlgigual_item(qdlog dlg, qitem it, qevt evt);
BOOL dlgigual_acepta(void);
const dlgigual_datos_t *dlgigual_edicion(void);

/* ---------------------------------------------------------------- the run's settings and state 8 */

dlgigual_datos_t *dlgigual_datos(void);
void dlgigual_reinicia(void);   // the settings back at their start
// The dialog on the run's settings; CIERTO when accepted.
BOOL dlgigual_pide_datos(void);
// The state-8 handler: -1 after an abandonment, 2 after a click on a column
// inside one slab (lines laid or not), 0 otherwise.
int ligulos_lineas_en_pilares(char tecla, int fila, struct opc_lineas_igualacion_t *opciones,
                              struct planta_uni_t *planta);
// A new line through the column's centre along (dx, dy).
struct linea_igualacion_t *ligulos_crea_linea_pilar(struct bigpilar_t *pilar, double dx, double dy, double distancia,
                                                    double longitud, BOOL segunda, uint16_t nGrupo);
