// opldlg.h - the dialogs that set up a listing before it is written: which
// groups it covers, the printer or a file (and its name), and the options
// of the listing.
//
// Three dialogs of the floor program's resources share one group list and
// one set of selection flags:
//   238   the beam reinforcement listing (kind 0 of the listing files)
//   2410  the shared listing dialog, `tipo` 0 to 4 (kinds 1, 2, 4, 5, 6)
//   259   the label listing (kind 3, always to a file)
// The group list (item 0) shows a line a group, 0 the foundation: column 0
// the mark (0xFB) of a selected group, column 1 its name cut to 39
// characters.  A double click toggles a line; item 1 selects every group
// and item 2 none.  Group 0 is never selected while the job's foundation
// group is off, nor by item 1 while the shared dialog runs with `tipo` 1 or
// its floor holds nothing to list.
//
// Module state, private: the selection flags (numGrupos + 1 bytes, made
// zeroed on first use, kept from one listing to the next until
// oplisten_libera_seleccion_grupos), whether the last dialog ended with a
// group selected, the six marks of the beam dialog handed to every frame,
// the titles-not-in-bold flag, the summary mark, the kind the extension
// button shows, and the print data of the output opened.
//
// The listing defaults (lst_*) are read when a dialog opens and stored when
// it is accepted; the page length shown is never below 10 lines.
//
// With the tramada switch of the settings on (def_usar_tramadas) and a
// floor that has tramadas, the shared dialog's item 6 of tipo 0 takes the
// caption of item 21: the joists are listed by tramada.
#pragma once

#include <cstdint>
#include <cstdio>

#include "dialogos.h"
#include "plat_base.h"
#include "vimpr.h"

struct planta_uni_t;

#define OPL_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define OPL_DIALOGO_ARMADO 238
#define OPL_DIALOGO_LISTADO 2410
#define OPL_DIALOGO_ETIQUETAS 259
#define OPL_TEXTO_CONFIRMA_GRUPOS 915     // "%d groups will be listed"
#define OPL_TEXTO_LISTAR 916              // the confirmation's first button
#define OPL_TEXTO_NO 101
#define OPL_TEXTO_NOTA 909                // the dialogs' note
#define OPL_LINEAS_MINIMAS 10

// The six marks of the beam reinforcement listing handed to every frame:
// placed bars, envelopes, required reinforcement, extremes, three points,
// deflections.
enum { OPL_ARMADO, OPL_PUNTOS, OPL_CUANTIAS, OPL_MAXIMOS, OPL_TRES_PUNTOS, OPL_FLECHAS, OPL_NUM_OPCIONES };

/* ---------------------------------------------------------------- the dialogs */

// The beam reinforcement listing dialog; 1 accepted (the output opened in
// *salida), 0 cancelled (nothing opened).
int16_t opl_dialogo_armado_vigas(vimpr_salida_t **salida);
// The shared dialog; 1 accepted and confirmed.  *opcion: for tipo 0 the
// item-5 mark, or 2 (every group) when it is clear and item 7 is marked;
// for tipo 1, 3 and 4 the negation of the item-5 mark; tipo 2 leaves it.
// *grupos the selection flags.  lcuResumen must be given for tipo 4 only.
// A refused confirmation closes the output opened and answers 0.
int16_t opl_dialogo_listado(BOOL *sinNegrita, int16_t *opcion, uint8_t **grupos, vimpr_salida_t **salida,
                            int16_t tipo, BOOL *lcuResumen, struct planta_uni_t *planta, uint16_t grupoActual);
// The label listing dialog; 1 accepted with the text file opened in
// *fichero (closed by the caller) and the item-6 mark in *soloEtiquetas.
int16_t opl_dialogo_etiquetas(BOOL *soloEtiquetas, FILE **fichero);

/* ---------------------------------------------------------------- shared items */

// The group list's double click on line lin (any column).
void opl_doble_clic_grupo(qdlog dlg, qitem it, int16_t lin, int16_t col);
// Items 1 (todos) and 2: every group or none, the select-all rule for 0.
void opl_selecciona_grupos(BOOL todos);
// The text of a cell of the group list; valid until the next call.
const char *opl_celda_grupo(int16_t lin, int16_t col);
// The callbacks of the file-name and the lines items.
int16_t opl_valida_nombre_fichero(qdlog dlg, qitem it, qevt evt);
int16_t opl_valida_lineas(qdlog dlg, qitem it, qevt evt);
// The extension button: the listing files dialog, then "." and the
// extension of the dialog's kind on the button when it was accepted.
int16_t opl_boton_extension(qdlog dlg, qitem it, qevt evt);

/* ---------------------------------------------------------------- state and output */

// The operation's print data made the listing definitions' and the output
// opened: the named file when a_fichero (a name is then needed), else the
// printer.  NULL when it cannot be opened.
vimpr_salida_t *opl_abre_salida(BOOL a_fichero, const char *nombre);
void oplisten_libera_seleccion_grupos(void);
uint8_t *oplisten_seleccion_grupos(void);   // numGrupos + 1 flags, made on first use
BOOL oplisten_hay_grupos_seleccionados(void);
BOOL *oplisten_opciones(void);              // the six marks
BOOL oplisten_sin_negrita(void);
void oplisten_pon_sin_negrita(BOOL sin_negrita);
BOOL oplisten_resumen(void);
