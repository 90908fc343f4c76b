// dgserie.h - the series header dialog: the name and description of a
// series and, for a new one, its family and profile type, with a preview
// of a profile of that type drawn with the type's default data.
//
// Dialog 5 of the PERFIL2 resource set.  Items: 6 the preview, 7 a sunken
// frame, 8 the family pop-up, 9 the type pop-up (the types of the family,
// in code order), 10 the name, 11 the description.  The families offered
// are 3 (rolled, built-up, cold-formed) with solo_acero, else 4.
// Accepting refuses an empty name (text 119) and a forbidden one (text
// 118); the dialog then stays open.  Nothing the caller holds changes
// unless the dialog is accepted.
#pragma once

#include <cstdint>
#include "array.h"
#include "dialogos.h"
#include "plat_base.h"

#define DGEDSER_DIALOGO 5
enum { IT_DGEDSER_VISTA = 6, IT_DGEDSER_MARCO = 7, IT_DGEDSER_FAMILIA = 8, IT_DGEDSER_TIPO = 9,
       IT_DGEDSER_NOMBRE = 10, IT_DGEDSER_DESCRIPCION = 11 };

// The dialog on *tipoPerfil, *nombrePerfil and *descripcionPerfil (strings
// of the caller's, replaced by new ones when accepted); nombresProhibidos
// an elem_CADENA array or NULL.  With tipo_fijo the pop-ups are disabled.
void dgedser_edita_serie(const array_t *nombresProhibidos, uint16_t *tipoPerfil, char **nombrePerfil,
                         char **descripcionPerfil, BOOL tipo_fijo, BOOL solo_acero, BOOL *aceptado);
// A new series of familia (every name of the array forbidden) appended,
// without profiles, to series when accepted.
void dgedser_nueva_serie(array_t *series, int familia, BOOL solo_acero, BOOL *aceptado);
// Series indice's name and description (type fixed, the others' names
// forbidden).
void dgedser_renombra_serie(array_t *series, uint32_t indice, BOOL *aceptado);

// The dialog's item function and its state, for the steps of the tests.
int16_t dgedser_item(qdlog dlg, qitem it, qevt evt);
uint16_t dgedser_tipo_actual(void);   // the type of the open dialog
int dgedser_familia_actual(void);
