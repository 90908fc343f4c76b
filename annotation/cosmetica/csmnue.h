// csmnue.h - the creation of annotations: the check of a dimension's typed
// value and of a text that would cover its pointed point.
//
// A dimension value is a number above 0 with at most 3 decimals in metres,
// 1 in centimetres and none in millimetres ("#1670#" with that maximum);
// more decimals than the dimension's own are accepted only when the user
// says yes to "#1671#".  csm_valida_valor_cota and csm_decimales_cadena
// are declared in anotac.h.
//
// The five creation options (new line, arc, detail, text, dimension) are
// receivers of the environment fed with the events of the annotation menu;
// the event's data is the floor group's record ("struct cosmetica_t *").
// Each keeps the message line it found from its start to its finish and
// writes its prompts there; a point outside the working range is refused
// with "#1678#"; what it makes takes the record's default style and is
// drawn once in exclusive-or.  They do not redraw the plan nor keep undo
// steps.  The option data of every operation is a typed record holding tam,
// the marker size.
//
// The dimension value entry (csm_edita_valor_cota) proposes the measured
// length in the dimension's unit and decimals in a box at the middle of the
// dimension line; a typed value that differs becomes the dimension's fixed
// value with the decimals typed.
//
// Faults mended: the proposal was formatted with the stored decimals (a
// 16-bit field) into a format and a text of fixed size with no bound; the
// format and the text are built with bounds and decimals beyond the unit's
// maximum (3 m, 1 cm, 0 mm) are taken as that maximum, so a damaged or odd
// stored count can neither overrun them nor propose what the validator
// refuses.
#pragma once

#include "cosmetic.h"
#include "rcpopc.h"

#define CSM_TIPO_COSMETICA "struct cosmetica_t *"

// The record of an event's data (the menu's typed pointer).
cosmetica_t *csm_cosmetica_de(void *datos);
// The option data: a typed record of type text tipo holding tam.
void *csm_crea_datos_opcion(const char *tipo, double tam);
double csm_tam_opcion(void *datosOpcion, const char *tipo);
void csm_libera_datos_opcion(void **datosOpcion);
// A prompt of the environment catalog on the message line ("#n#").
void csm_mensaje(int n);

rcpOpc *csm_opcion_nueva_linea(int16_t id, double tam);
rcpOpc *csm_opcion_nuevo_texto(int16_t id, double tam);
rcpOpc *csm_opcion_nuevo_detalle(int16_t id, double tam);
rcpOpc *csm_opcion_nuevo_arco(int16_t id, double tam);
rcpOpc *csm_opcion_nueva_cota(int16_t id, double tam);

// 1 when the user accepted a value, 0 when the box was cancelled.
// *desplazamiento gets the offset of punto from p1->p2; on acceptance
// *decimales_fijados the decimals to show and *longCota the fixed value in
// metres (allocated when NULL) or NULL when the length was kept.
int16_t csm_edita_valor_cota(csm_punto_t p1, csm_punto_t p2, csm_punto_t punto, int unidad, uint16_t decimales,
                             double *desplazamiento, uint16_t *decimales_fijados, double **longCota);
// The proposal of the value entry: the length in metres written in the
// unit with the decimals (clamped to the unit's maximum) in at most 7
// characters, or seven '#' when it does not fit.
void csm_propuesta_valor_cota(double longitud, int unidad, uint16_t decimales, char texto[8]);

// CIERTO when a text at p2 would cover its pointed point p1 (the text of
// the default size of the record).
BOOL csm_texto_tapa_punto(const cosmetica_t *cosmetica, csm_punto_t p1, csm_punto_t p2, const char *texto);
