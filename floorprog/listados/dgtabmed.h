// dgtabmed.h - the options dialog of the measurement listings: one of the
// caller's options (radio buttons), optional switches (check boxes) and a
// range of groups chosen in two pop-ups (0 is the foundation).
//
// The dialog is resource 4202 of the column-entry set (DGTABMED_RECURSOS):
// items 0 and 1 the buttons, 2 and 3 the labels of the first-group and
// last-group pop-ups 4 and 5, 6 and 7 the texts that stand for 4 and 5 when
// a pop-up would have fewer than two entries.  The rest is made at run time:
//
//   8 .. 7 + n        the n radio buttons, the selected one marked
//   8 + n             the frame around them (a user item, 3D frame)
//   9 + n .. 8 + n + m  the m check boxes, marked from a working copy
//
// and laid out by dgtabmed_coloca_items in character cells: the radios from
// row 1, column 4, one under the other; the check boxes under them; the
// range one row below; the buttons one row below the range.
//
// Record: the dialog's (dgtabmed_t), made when it opens and freed when the
// call ends, accepted or not; the caller's values change only on
// acceptance.  One dialog at a time.
//
// Departures on purpose:
// - The pop-ups' limits were kept by assertions (the first entry "must not
//   exceed the last group", the last "must not be below the first"): both
//   pop-ups list every group (the foundation first), and a first group
//   chosen after the last moves the last to it, a last chosen before the
//   first moves the first to it.
// - Caller data outside the rules (n radios > 1, selected < n, first <=
//   last <= the job's groups, check texts and values both given with a
//   count or both NULL) were assertions: the call is refused (0, as
//   cancelled) with an internal warning, and nothing changes.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "obra.h"
#include "plat_base.h"

#define DGTABMED_RECURSOS "/usr/VELK/Q8W/ENTPIL2"
#define DGTABMED_DIALOGO 4202
#define DGTABMED_TODOS 2   // the quantities table's option that takes no range

// Items of the resource.
#define DGTABMED_ACEPTAR 0
#define DGTABMED_CANCELAR 1
#define DGTABMED_ROTULO_PRIMERO 2
#define DGTABMED_ROTULO_ULTIMO 3
#define DGTABMED_POPUP_PRIMERO 4
#define DGTABMED_POPUP_ULTIMO 5
#define DGTABMED_TEXTO_PRIMERO 6
#define DGTABMED_TEXTO_ULTIMO 7
#define DGTABMED_PRIMER_RADIO 8

// The dialog's record while it runs.
typedef struct dgtabmed_t {
    int16_t primerRadio, ultimoRadio;   // 8 and 7 + n
    int16_t marco;                      // 8 + n
    uint16_t seleccionado;              // 0-based
    int16_t ocultaEnUltimo;             // the last option hides the range
    int16_t primerChequeo, ultimoChequeo;   // -1 both without check boxes
    int16_t *valores;                   // working copy of the check values (NULL without)
    uint16_t primerGrupo, ultimoGrupo;
    obra_t *obra;
} dgtabmed_t;

/* ---------------------------------------------------------------- the dialog */

// 1 when accepted (*seleccionado, the range and the check values set), 0
// when cancelled or refused (nothing changed).  textosChequeo and
// valoresChequeo both NULL with nChequeo 0, or both given with nChequeo > 0.
int16_t dgtabmed_opciones_grupos(obra_t *obra, const char *titulo, const char *const *textos, int16_t nRadios,
                                 int16_t ocultaEnUltimo, uint16_t *seleccionado, const char *const *textosChequeo,
                                 int16_t *valoresChequeo, int16_t nChequeo, uint16_t *primerGrupo,
                                 uint16_t *ultimoGrupo);

// The layout of the run-time items (see the head); the dialog sized to them.
void dgtabmed_coloca_items(qdlog dlg);
// The running dialog's record (NULL outside it): tests and the gallery.
const dgtabmed_t *dgtabmed_actual(void);
// The item callback: pop-ups, radios and check boxes as the user uses them.
int16_t dgtabmed_cambio(qdlog dlg, qitem it, qevt evt);
