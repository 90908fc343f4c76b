// dgfabalv.h - the hollow-core library of a concrete code as a tree of
// three levels (the library, its manufacturers, their types) in dialog 2006:
// maintenance (add, copy, edit and delete manufacturers and types) and the
// choice of one type.
//
// The dialog works on a deep copy of the caller's manufacturers array: a
// cancelled run changes nothing in memory.  Type files and manufacturer
// folders are written and deleted at once by each operation; the list file
// FABRICAN.FAB only when the caller writes the array it gets back.
//
// Selected line (the tree path): level 1 the root, 2 a manufacturer, 3 a type;
// fabricante and alveoplaca index the array and the manufacturer's list.
//
// Switches: NUEVAS_ALVEOPLACAS lets manufacturers and types be added, copied
// and deleted; EDITAR_ALVEOPLACAS makes every type editable.
//
// Buttons: add, delete and copy (items 3 to 5) show the suite's plus, minus
// and copy images, edit (item 6) the images of DGFABALV_IMAGEN_EDITAR (0 in
// colour, 1 on two-colour screens); item 11 draws the selected type's
// section.
//
// Departures, one line each:
//   - a manufacturer's folder must be a plain 8.3 name (it becomes a path
//     that a deletion removes), otherwise "Nombre incorrecto";
//   - cancelling the maintenance removes the folders it made for new
//     manufacturers while they are still empty, since no list names them.
#pragma once

#include <cstdint>

#include "alveopla.h"
#include "array.h"
#include "plat_base.h"

typedef struct dialogo_t *qdlog;
typedef struct item_t *qitem;
typedef struct evento_t *qevt;

#define DGFABALV_DIALOGO 2006
#define DGFABALV_IMAGEN_EDITAR "/usr/VELK/BRALDEN/EDITAR.MMN"
enum { DGFABALV_EDICION = 0, DGFABALV_SELECCION = 1 };
enum { IT_FABALV_ACEPTAR = 0, IT_FABALV_CANCELAR = 1, IT_FABALV_ARBOL = 2, IT_FABALV_MAS = 3, IT_FABALV_MENOS = 4,
       IT_FABALV_COPIA = 5, IT_FABALV_EDITAR = 6, IT_FABALV_CLAVE = 8, IT_FABALV_SECCION = 11, IT_FABALV_NOTA = 12 };

// Maintenance: on acceptance *array_fabricantes is replaced by the edited
// array (the old one freed).  CIERTO when accepted with manufacturers, for
// the caller to write the list file.
BOOL dgfabalv_mantenimiento(array_t **array_fabricantes, uint16_t normaHorm);
// Choice of a type: 1 with *clave the key of the chosen type inside the
// caller's array, 0 (cancelled) with *clave NULL.
int16_t dgfabalv_selecciona(array_t *array_fabricantes, const char **clave, uint16_t normaHorm);

// The dialog's parts, for the runs above and for the tests.
qdlog dgfabalv_prepara(const array_t *array_fabricantes, int16_t modo, uint16_t normaHorm);
// Selects a line (fabricante, alveoplaca -1 for the upper levels).
void dgfabalv_pon_camino(int16_t nivel, int32_t fabricante, int32_t alveoplaca);
int16_t dgfabalv_item(qdlog dlg, qitem it, qevt evt);
int16_t dgfabalv_fin(qdlog dlg, int16_t resultado);   // the OK check: 0 keeps the dialog open
// Frees the dialog; the edited array when not aceptado, else handed back
// (NULL when nothing is open).
array_t *dgfabalv_termina(qdlog dlg, BOOL aceptado);
const array_t *dgfabalv_fabricantes(void);   // the array being edited
// The text of the tree's line at a path of 1 to 3 indices (root first).
const char *dgfabalv_texto_linea(int16_t nivel, int32_t fabricante, int32_t alveoplaca);
