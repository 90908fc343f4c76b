// dlgcaj.h - the title blocks of the output devices (ENTORNO dialog 308)
// and the dialog that names a title block and gives its size (351).
//
// Dialog 308 lists the devices the plans use (item 1) and the catalogue of
// title blocks (item 2: none, the empty frame, then the title blocks of the
// language's folder, tplcaj.h); the line of the current device's title
// block is current in list 2.  Items 3 to 8 show the size of the chosen
// title block in millimetres, edited (5 width, 6 height, 0.1 to 1000 mm)
// only for the empty frame; 9 makes a title block from a DXF drawing (name
// and size asked in dialog 351, the file chosen, the pens of its colours
// given, the drawing fitted into the size), 12 deletes the chosen one.
// The dialog edits a copy of the assignments (inside it an assignment's
// `periferico` is the line of its device in the names given); the caller's
// array is replaced by it only when the user accepts.  Title blocks made or
// deleted stay made or deleted either way.
//
// Departures on purpose:
// - dimcaj_dimensiones copied the name into a buffer of the caller: it
//   takes and gives back a string of its own, at most 8 characters, a
//   valid base name (tpl_nombre_cajetin_valido), upper-cased on acceptance.
// - A device shown without an assignment, or one naming a title block that
//   is not in the folder, was an assertion that went on: the device shows
//   "no title block" until one is chosen.
// - The replacing question and the import order are tplcaj's (the drawing
//   put back when the import fails); the size file goes through its
//   temporary-file writer instead of two writes that end the program when
//   they fail.
// - One dialog at a time: a second one while one runs is refused (-1).
//
// Item 11 previews the chosen title block: its drawing from the folder,
// 1.1 times its size from its origin (dlgplano.h); cleared for no title
// block and for the empty frame.
#pragma once

#include <cstdint>
#include <string>

#include "dialogos.h"

struct cajetin_plano_t;

enum {
    DLGCAJ_DIALOGO = 308,
    DLGCAJ_PERIFERICOS = 1,
    DLGCAJ_CAJETINES = 2,
    DLGCAJ_ANCHO = 5,
    DLGCAJ_ALTO = 6,
    DLGCAJ_NUEVO = 9,
    DLGCAJ_MUESTRA = 11,
    DLGCAJ_BORRA = 12,
};
enum { DIMCAJ_DIALOGO = 351, DIMCAJ_NOMBRE = 6, DIMCAJ_ANCHO = 7, DIMCAJ_ALTO = 8 };

// 1 accepted (*cajetines, *numCajetines replaced), 0 cancelled, -1 when the
// dialog cannot be built.
int16_t dlgcaj_edita_cajetines(struct cajetin_plano_t **cajetines, int32_t *numCajetines, char *const *nombresPerif,
                               int32_t numPerif);
// A title block's name and size (metres); changed only when accepted (1).
int16_t dimcaj_dimensiones(std::string *nombre, double *ancho, double *alto);

// For tests and the item callbacks: the working assignments, the current
// lines of the two lists, the catalogue's names.
const struct cajetin_plano_t *dlgcaj_asignaciones(int32_t *n);
int32_t dlgcaj_linea_periferico(void);
int32_t dlgcaj_linea_cajetin(void);
int32_t dlgcaj_num_catalogo(void);
const char *dlgcaj_nombre_catalogo(int32_t i);
int16_t dlgcaj_func_item(qdlog q, qitem it, qevt ev);
int16_t dimcaj_func_item(qdlog q, qitem it, qevt ev);
