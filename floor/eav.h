// eav.h - beam reinforcement errors of a floor group.
//
// The floor's errAV array (planta.h) holds the errors of its beam
// alignments (errAV_t of feav.h, one heap block each, read from the job's
// error file).  This module gives each error its severity from the job's
// beam options, turns an error into its text, tells whether a beam has
// errors and in which colour it is drawn, lists a floor's errors in the
// error-message file (moserr.h) and keeps the array in step with the beam
// list when a beam is deleted.  `viga` of an error is the beam's 1-based
// position in the floor's beam list.
//
// Severities: ERRVIGA_NO, ERRVIGA_LEVE, ERRVIGA_GRAVE (errvig.h); a kind the
// job's table does not list is ERRVIGA_GRAVE; LEVE and GRAVE count as errors.
//
// Departure, a fault mended: errors that name no beam of the floor (0 or
// past its last beam), or an alignment past the floor's alignments, are
// said to be used as they come; eav_asigna_errores drops them when the
// errors are given to the floor, and the texts never look a beam or a
// column line up outside its list.
#pragma once

#include <cstdio>

#include "array.h"
#include "feav.h"
#include "plat_base.h"

struct planta_uni_t;
struct viga_t;

// Colour settings of beams with serious errors and of touched beams (before
// the 16-entry colour table), initially 12 and 5.
extern int eavColorVigaError;
extern int eavColorVigaTocada;

int32_t eav_gravedad(const errAV_t *eav);
BOOL eav_es_error(int32_t tipoError);
int32_t eav_gravedad_viga(const struct viga_t *vi, const struct planta_uni_t *pl);
BOOL eav_viga_con_errores(const struct viga_t *vi, const struct planta_uni_t *pl);
// Appends to resultado (not copies) the counting errors of beam numViga.
void eav_errores_de_viga(int numViga, const array_t *errores, array_t *resultado);
int eav_color_viga(const struct viga_t *vi, const struct planta_uni_t *pl, int colorDefecto);
// Removes the beam's errors and renumbers those of later beams; call it
// before the beam leaves the list.
void eav_borra_errores_viga(const struct viga_t *vi, struct planta_uni_t *pl);
void *eav_copia(void *eav);                                   // element copy of the array
char *eav_texto(const errAV_t *eav, const struct planta_uni_t *pl);   // new string
BOOL eav_lista_errores(int numGrupo, const array_t *errores, FILE *fichero, BOOL soloTipo10);
// Gives the floor the errors (taken over; NULL clears), dropping those that
// name no beam or alignment of the floor; the old ones are freed.
void eav_asigna_errores(array_t *errores, struct planta_uni_t *pl);
