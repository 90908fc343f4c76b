// dgbibdet.h - the detail library dialog: the library of the language
// browsed folder by folder (list 2 the folders, ".." first below the root;
// list 3 the details), the descriptions of the folder (7) and of the detail
// (13) edited in place, folders made (9, through the new-folder dialog) and
// deleted (10), a DXF drawing imported as a detail of the folder (11, the
// detail dialog then the pens of its colours), a detail deleted (12), and
// the block library /DARIVUVU converted into the library (16, hidden without
// it).  Run through bib_elige_detalle, an accepted dialog hands back the
// current detail.  The folder (dgbib_biblioteca) is kept between runs.
//
// The small dialogs: dgcrbi_dialogo asks a new folder's name and
// description (dialog 354), dgcrdet_dialogo a new detail's name,
// description, drawing unit and scale, showing the size on paper (355).
//
// Departures on purpose:
// - The folder's name was not checked and both dialogs handed their texts
//   into the caller's buffers: a folder name is a plain base name of at most
//   8 characters (no separator, "..", device name), else "#665#" and the
//   dialog stays; names and descriptions come back as strings of their own.
// - Deleting a folder deleted every file in it and removed the folder by
//   assertion: only its details and its description file are deleted, and
//   only when none is used by the annotations ("#1879#" names it); a removal
//   that fails is reported (text 2224) and the listing shows what remains.
// - A drawing unit read back from the size text with an assertion: the size
//   is kept by the dialog and used as it is.
// - The detail's name in the detail dialog is checked for 8 characters too
//   ("#665#"), the length a detail's base name may have.
// - A detail whose drawing could not be drawn was said, and offered for
//   deletion, from inside the preview's painting (a box raised while the
//   dialog paints): the preview only paints; the detail is said ("#191#")
//   and offered for deletion when it is chosen.
//
// Item 14 composes the library on sheets (dialog 357: the output device,
// pop-up 3, and the divisor 1 to 10 of item 5; det_compone_biblioteca); it is
// shown only while a composition is registered (det_hay_composicion).
//
// Item 4 previews the current detail: its drawing fitted into the frame
// (dlgplano.h), the frame empty without a detail.
#pragma once

#include <cstdint>
#include <string>

#include "plat_base.h"

#define DGBIB_DIALOGO 353
#define DGBIB_COMPOSICION 357
enum { DGBIB_COMP_PERIFERICO = 3, DGBIB_COMP_DIVISOR = 5 };
#define DGCRBI_DIALOGO 354
#define DGCRDET_DIALOGO 355
#define BIB_TAM_NOMBRE_DETALLE 260   // the caller's buffer of bib_elige_detalle

enum {
    DGBIB_CARPETAS = 2, DGBIB_DETALLES = 3, DGBIB_VISTA = 4, DGBIB_CARPETA = 6, DGBIB_DESC_CARPETA = 7,
    DGBIB_NUEVA_CARPETA = 9, DGBIB_BORRA_CARPETA = 10, DGBIB_IMPORTA = 11, DGBIB_BORRA_DETALLE = 12,
    DGBIB_DESC_DETALLE = 13, DGBIB_COMPONE = 14, DGBIB_ETIQ_DETALLE = 15, DGBIB_BLOQUES = 16
};
enum { DGCRDET_NOMBRE = 3, DGCRDET_DESCRIPCION = 5, DGCRDET_METROS = 8, DGCRDET_CM = 9, DGCRDET_MM = 10,
       DGCRDET_ESCALA = 12, DGCRDET_TAMANYO = 15, DGCRDET_PAPEL = 16 };

// 1 with the current detail's relative name "folder/name.fpl" in nombre
// (BIB_TAM_NOMBRE_DETALLE bytes) when accepted with one; 0 otherwise (cancelled:
// nombre untouched; accepted without a detail: "").
int16_t bib_elige_detalle(char *nombre);
// The library composed on sheets (dialog 357); 1 when composed.
int16_t dgbib_compone_biblioteca(void);

// The current folder below the library root ("" the root, "/A/B").
const char *dgbib_biblioteca(void);
void dgbib_pon_biblioteca(const char *biblio);
// The folder biblio one level up ("/A/B" -> "/A", "/A" -> "").
std::string dgbib_sube(const std::string &biblio);

// A DXF drawing (a path of the suite's tree) written as detail nombre of
// the current folder at factor (metres on paper a drawing unit), the pens
// chosen by the pens dialog.  An old detail of that name is kept as a backup
// and put back when the new one fails.  The error code, 0 when written.
int16_t bib_graba_detalle_dxf(const char *dxf, const char *nombre, const char *descripcion, double factor);

// The new-folder dialog: 1 accepted (nombre, descripcion replaced), 0.
int16_t dgcrbi_dialogo(std::string *nombre, std::string *descripcion);
// The detail dialog for a drawing of ancho x alto units: 1 accepted with
// nombre, descripcion (50 characters) and factor, 0 cancelled.
int16_t dgcrdet_dialogo(std::string *nombre, std::string *descripcion, double *factor, double ancho, double alto);
// The plot factor of a scale and unit (0 metres, 1 centimetres, 2 millimetres).
double dgcrdet_factor(int32_t escala, int16_t unidad);
// The scale typed in the detail dialog: 1 to 5000 its whole part, else 50.
int32_t dgcrdet_escala(const char *texto);
