// tplcaj.h - title blocks: the title-block folder of the language, the size
// file of a title block, the catalogue the title-block dialog offers, and
// creating a title block from a DXF drawing, replacing and deleting it.
//
// Folder "/usr/VELK/PLANOS/CAJET%03d" (the language number).  A title block
// is a pair of files of one base name (at most 8 characters, a valid base
// name) there: <name>.CAJ, the size file, and <name>.FPL, the drawing (a
// plot file whose origin is the block's lower left corner).  A size file
// without its drawing is no title block.
//
//   .CAJ   offset 0  int32 LE  width  in 0.0001 m (metres x 10000, truncated)
//          offset 4  int32 LE  height in 0.0001 m
//
// The catalogue (tpl_lee_catalogo_cajetines) is owned by the caller and
// freed with tpl_libera_catalogo_cajetines:
//   [0] "<#67,8#>" no title block   [1] "<#68,8#>" the empty title block
//   [2..] one entry a .CAJ of the folder with its .FPL, sorted by name.
//
// Departures:
// - a .CAJ shorter than 8 bytes, or missing when its size is needed, ends
//   the program there; here it is refused (FALSO), and the catalogue leaves
//   that title block out with one warning naming the file.  A zero or
//   negative size is refused the same way: it cannot frame a sheet.
// - the size file is written anew in place; here through a temporary file of
//   the folder renamed over it, so a stop never leaves a half-written one.
// - the size is written truncated toward zero, so that a size read from the
//   file (n / 10000) and written again often loses 0.0001 m through the
//   rounding of the product; here the truncation allows 1e-6 of the unit.
// - moving the drawing aside while it is replaced "must succeed" (a failed
//   check); here a failed move refuses the creation and touches nothing.
// - a name from the folder listing is used as it comes; here a name that is
//   longer than 8 characters or not a valid base name is skipped, so that no
//   path built from it reaches another folder.
#pragma once

#include <cstdint>

#include "plat_base.h"

#define CAJ_NINGUNO 0   // no title block on the device's sheets
#define CAJ_VACIO 1     // an empty frame of ancho x alto metres
#define CAJ_FICHERO 2   // the title block `fichero` of the folder

#define CAJ_LONG_NOMBRE 8   // characters of a title block's base name

// The title-block assignment of one output device in a plan-type list.
typedef struct cajetin_plano_t {
    int32_t periferico;   // device index
    int32_t tipoCaj;      // CAJ_NINGUNO, CAJ_VACIO, CAJ_FICHERO
    double ancho, alto;   // metres, CAJ_VACIO
    char fichero[10];     // base name, CAJ_FICHERO
} cajetin_plano_t;

// One entry of the catalogue.
typedef struct cajetin_t {
    char nombre[10];
    double ancho, alto;   // metres
} cajetin_t;

typedef struct lista_cajetines_t {
    int32_t numero;
    cajetin_t *cajetin;   // owned; at least the two fixed entries
} lista_cajetines_t;

// The DXF import that turns a drawing into a plot file fitted into
// *ancho x *alto metres; it stores the fitted size back.  CIERTO on success.
typedef BOOL (*tpl_convierte_dxf_t)(const char *rutaDxf, const char *rutaFpl, double *ancho, double *alto);

/* ---------------------------------------------------------------- paths and sizes */

// The folder of the current language; ruta holds VELK_MAX_PATH.
void tpl_carpeta_cajetines(char *ruta);
// CIERTO when nombre can name a title block: 1 to 8 characters, a valid base name.
BOOL tpl_nombre_cajetin_valido(const char *nombre);
// The path of title block nombre with extension ext ("CAJ", "FPL", "TMP");
// FALSO for a name that is not valid.
BOOL tpl_ruta_cajetin(const char *nombre, const char *ext, char *ruta);
// The size of title block nombre in metres; FALSO (both 0) when its .CAJ is
// missing, short or holds a size that is not positive.
BOOL tpl_dimensiones_cajetin(const char *nombre, double *ancho, double *alto);
// Replaces the .CAJ of nombre through a temporary file; FALSO on a bad name
// or a size that does not fit the file's integers.
BOOL tpl_graba_dimensiones_cajetin(const char *nombre, double ancho, double alto);

/* ---------------------------------------------------------------- the catalogue */

// The fixed entries and the folder's title blocks; entry 1 takes the size of
// the first CAJ_VACIO of asignaciones (n of them), or 0 by 0.
void tpl_lee_catalogo_cajetines(const cajetin_plano_t *asignaciones, int32_t n, lista_cajetines_t *catalogo);
void tpl_libera_catalogo_cajetines(lista_cajetines_t *catalogo);
// The catalogue index of title block nombre (case ignored), -1 when absent.
int32_t tpl_busca_cajetin_catalogo(const lista_cajetines_t *catalogo, const char *nombre);

// Makes title block nombre from a DXF drawing fitted into ancho x alto.  An
// existing one (index 2 or more) is replaced: its drawing is moved aside to
// .TMP first and put back when the conversion fails.  On success the size
// file is written and the catalogue gets (or updates) its entry.  FALSO, the
// folder and catalogue as they were, on any failure.
BOOL tpl_crea_cajetin(lista_cajetines_t *catalogo, const char *nombre, const char *rutaDxf, double ancho,
                      double alto, tpl_convierte_dxf_t convierte);
// Deletes title block indice (2 or more): its two files, its catalogue
// entry, and every assignment of asignaciones naming it becomes CAJ_NINGUNO.
BOOL tpl_borra_cajetin(lista_cajetines_t *catalogo, int32_t indice, cajetin_plano_t *asignaciones, int32_t n);
