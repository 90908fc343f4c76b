// lscsm.h - editing a view's annotations from the status line.
//
// While the application edits a view it hands the environment that view's
// annotation record (cosmetica_t, anotac.h).  The status line then offers
// its annotation button; pressing it switches the line's annotation entry
// mode (linestat.h owns the mode), and while the mode is on every event of
// the main loop goes to one option receiver of the annotation subsystem,
// which creates, erases, edits and moves annotations.  This module keeps
// the record being edited and its modified flag, feeds the receiver,
// draws the record and gives its extents, and answers the detail library
// when a detail is about to be deleted.
//
// State: the record (not owned) or NULL; a 16-bit modified flag, cleared
// when editing starts and handed back when it ends; the application's
// prepare callback and the receiver, both made once at registration
// (ls_registra_edicion_csm) and dropped by ls_libera_csm.
//
//   idle ──comienza──> editing ──button──> entry mode ──button/end──> editing
//        <──termina──          (starting and ending always leave the mode)
//
// Rules: misuse (starting twice, ending another record, no callback) fails
// an assertion; nothing may be left in editing at program end.
#pragma once

#include <cstdint>
#include "anotac.h"
#include "plat_base.h"

struct vplan_salida_t;

// The application's preparation of a record when editing starts.
typedef void (*ls_prepara_csm_t)(cosmetica_t *cosmetica, int16_t *cambiada);
// Detail-library hooks: details changed, and the detail named in use.
typedef int16_t (*ls_biblio_actualiza_t)(void);
typedef int16_t (*ls_biblio_en_uso_t)(const char *nombre);

/* ---------------------------------------------------------------- registration and lifecycle */

// Once at start-up: stores prepara, registers the detail-library hooks and
// makes the option receiver.
void ls_registra_edicion_csm(ls_prepara_csm_t prepara);
void ls_libera_csm(void);                  // the receiver and the callback dropped (environment end)
void ls_comienza_edicion_csm(cosmetica_t *cosmetica);
void ls_termina_edicion_csm(cosmetica_t *cosmetica, int16_t *modificada);
void ls_comprueba_fin_csm(void);           // asserts nothing is edited
BOOL ls_editando_csm(void);
// CIERTO once ls_registra_edicion_csm ran (until ls_libera_csm).
BOOL ls_edicion_csm_registrada(void);
cosmetica_t *ls_datos_csm(void);
void ls_marca_modificada_csm(void);

/* ---------------------------------------------------------------- events */

void ls_boton_csm(void);                   // the status line's annotation button
// One event of the entry mode (-1: the mode is being left); -1 when the
// receiver finished, else 0.
int ls_evento_csm(int tecla);
// One event to the receiver: 0 nothing, 1 second button, 2 first button, -1 finished.
int ls_opcion_csm(struct vplan_salida_t *salida, int tecla, cosmetica_t *cosmetica);

/* ---------------------------------------------------------------- drawing and extents */

void ls_dibuja_csm(struct vplan_salida_t *salida);
// The edited record's extents when annotations are shown; 0 otherwise.
int16_t ls_limites_csm(struct vplan_salida_t *salida, double *xmin, double *ymin, double *xmax, double *ymax,
                       int16_t margen);

/* ---------------------------------------------------------------- details */

void ls_actualiza_detalles_csm(cosmetica_t *cosmetica);
void ls_actualiza_detalles_edicion_csm(void);   // the same on the edited record, when one is edited
int16_t ls_detalle_usado_csm(const char *nombreDetalle);
void ls_registra_funciones_biblio(ls_biblio_actualiza_t actualiza, ls_biblio_en_uso_t enUso);
int16_t ls_biblio_actualiza(void);
int16_t ls_biblio_detalle_en_uso(const char *nombre);

// The shell's annotation slots (entprox.h), the void forms of the above.
void ls_evento_csm_entorno(int tecla);
