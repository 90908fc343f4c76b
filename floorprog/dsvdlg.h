// dsvdlg.h - the beam type dialog (record 4201 of the floor mode's
// resources): the user picks a group of beam kinds, then one kind of the
// group, and gives its dimensions, flanges, drop, prestressed family and
// type, and a foundation beam's soil values.  It edits a working copy of
// one section record (datosSeccionViga), copied back on acceptance or on
// the end through item 29.
//
// Items of dialog 4201:
//   0 accept   1 cancel   2..8 group buttons   9..15 position buttons
//   16 summary   17 section scheme   18 drop check box   19, 21 with it
//   20 the drop   22 families pop-up   23 configuration   24, 25 left and
//   right flange   26 types pop-up   27, 28 their labels   29 ends with 2
//   30, 33 soil labels   31, 34 units   32 allowable stress   35 subgrade
//   modulus   36 about the drop   37 hidden for group 3 and entry 24
//   38 orientation symbol
//
// The dialog record is built once and kept; the working copy and the
// selections are module state alive while it runs.  Dimensions are typed
// through dsv_valor_cota, which takes the value of dimension n (1 width,
// 2 depth, 3 flange depth, 4 left and 5 right flange width, 6 drop) only
// within its range, rounded to 0.01.
//
// Departures:
//   - it takes the job (for its families and options) where the design
//     hands the job's beam options; the standard number is kept for the
//     families dialog;
//   - the section scheme (item 17) is drawn (dsvesq.h) and a click picks
//     its nearest dimension, but the value is typed in a small edit box
//     rather than in a field opened in place on the drawing;
//   - group 3 in a job without families opens the prestressed families
//     dialog first and keeps the old group when the job still has none.
//
// Pictures: the group buttons show pictures 0, 4, 11, 16, 30, 23 and 25 of
// SELVIG.MMN (one file for every screen size); kind i of group g shows the
// group's first entry plus i, so every catalogue entry has its picture; the
// configuration button picture 1 of BTO48.MMN, of BTO48A.MMN on the largest
// screens.  A picture button answers a click of the select button only; a
// button whose file cannot be read stays a plain item.
//
// Item 38 (asked by the beam change with the picked beam's direction) shows
// the beam's local axes through the walls' axes symbol, a slot
// (dsv_registra_simbolo_ejes) that TRABEX fills at start-up with the wall
// dialogs' utldgmur_dibuja_simbolo_ejes; while it is empty item 38 stays
// hidden and the dialog goes on as without it.
//
// The kinds' buttons take the rows of the group buttons from the selected
// group's row, moved up so that all of them fit within the seven rows.
//
// The dialog's paint hook frames the picture buttons (thickness 3: the
// selected group and kind sunk, the others raised) and draws the connector
// from the right side of the selected group's button to the column of its
// visible kinds, a tick of a third of a character cell to each; a group
// change erases the connector first (in the dialog's background) and draws
// both again, a kind change re-frames the two buttons.
//
// The configuration button opens, for codes 1 and 4, the lattice girder
// options of the job's beam options (dlgpre_celosias, with the job's
// resource file open around it), and for code 5 the prestressed families.
#pragma once

#include <cstddef>
#include <cstdint>

#include "dialogos.h"
#include "plat_base.h"
#include "viga.h"
#include "opccalc.h"

struct obra_t;
struct vplan_salida_t;

#define DSV_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define DSV_DIALOGO 4201
#define DSV_IMAGENES_TIPOS "/usr/VELK/BRALDEN/SELVIG.MMN"
#define DSV_IMAGEN_CONFIGURAR "/usr/VELK/BRALDEN/BTO48.MMN"
#define DSV_IMAGEN_CONFIGURAR_A "/usr/VELK/BRALDEN/BTO48A.MMN"

// 0 cancelled, 1 accepted, 2 ended through item 29; on 1 and 2 sec holds
// the edited record.  sec must be neither VPIL_PANTALLA nor BABACO.
int16_t dsv_selecciona_tipo_viga(int32_t norma, struct obra_t *obra, datosSeccionViga *sec, BOOL con29,
                                 BOOL conOrientacion, double dx, double dy);

// The walls' axes symbol for direction (dx, dy) on an output channel.
typedef void (*dsv_simbolo_ejes_t)(struct vplan_salida_t *salida, double dx, double dy);
void dsv_registra_simbolo_ejes(dsv_simbolo_ejes_t simbolo);   // NULL empties the slot
// The orientation the next dialog shows (dsv_selecciona_tipo_viga sets it).
void dsv_pon_orientacion(BOOL conOrientacion, double dx, double dy);

// ---- the running dialog (the tests drive it by its items)
// Prepares the dialog for the working copy trabajo; NULL when it cannot be built.
qdlog dsv_prepara_dialogo(struct obra_t *obra, datosSeccionViga *trabajo, BOOL con29);
void dsv_termina_dialogo(void);   // the text group popped, the state cleared
int16_t dsv_item(qdlog dlg, qitem item, qevt evt);
void dsv_seleccion(int16_t *grupo, int16_t *posicion);
// A click at (x, y) of the scheme (metres): the nearest dimension drawn
// in colour 4 and its value asked in the edit box ("%.2f", 5 characters)
// through dsv_valor_cota.  FALSO when none was picked or the value was
// refused or cancelled.
BOOL dsv_cota_pulsada(qdlog dlg, double x, double y);
// The typed value of dimension n; FALSO (nothing changed) when it does not
// read as a number within the dimension's range.
BOOL dsv_valor_cota(qdlog dlg, int n, const char *texto);
// The summary text of item 16 for the record.
void dsv_resumen(const datosSeccionViga *sec, int16_t grupo, const struct obra_t *obra, char *buf, size_t tam);
void dsv_libera_dialogo(void);
// The picture of a group button and of kind posicion of a group (SELVIG.MMN).
int16_t dsv_imagen_grupo(int16_t grupo);
int16_t dsv_imagen_posicion(int16_t grupo, int16_t posicion);   // the kept dialog record (program end, tests)
