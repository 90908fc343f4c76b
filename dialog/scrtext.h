// scrtext.h - scroll-text items: a long listing shown in a dialog.
//
// A scroll-text item (kind _ScrollText) shows a formatted text, typically
// a listing of results, with vertical and horizontal scrolling, and keeps
// it so that it can be printed or saved (impresio.h).  The text is given as
// a string array or read from a text file, laid out for the item's width
// by the listing formatter (formlist.h, its table and paragraph markup),
// and drawn line by line in an owner-drawn list box that holds no strings:
// its count is the number of laid-out lines and line i is drawn from them.
//
// Record (the item's datos, zero-filled, owned by the item, freed with the
// dialog through st_Libera):
//     scrtext_t { nombre_fichero_salida   the listing file offered for printing
//                 listado_sin_formatear   the text as given (elem_CADENA)
//                 listado_formateado      the text laid out (elem_CADENA) }
//
// Window: class "_ScrollText" (st_RegistraClase at start-up); its only child
// is a "ListBox" with control identifier ST_ID_LISTA, owner-drawn, no data,
// both scroll bars, and a caption when the item has a text.
//
// Drawing a line: the table frames of listings are the code page 437 bytes
// 179 to 218.  The line is drawn three times into its cell: the characters
// that reach down (218 194 191 179 197 180 195) aligned to the cell's
// bottom, those that reach up (179 180 192 193 195 197 217) aligned to its
// top, then the whole line centred, so that vertical strokes meet from line
// to line whatever the line height.  Where the screen font holds no such
// glyphs (the ANSI code page, where those bytes are letters) the box bytes
// are drawn as strokes by the rule of the print jobs instead.
// Preconditions are assertions with source "scrtext (DIALOGOS)".
#pragma once

#include "array.h"
#include "dialogos.h"

#define ST_ID_LISTA 100
#define ST_FICHERO_DEFECTO "\\usr\\VELK\\Q8W\\DATOS\\LISTADO.TXT"
#define ST_MAX_FILAS 100000

typedef struct scrtext_t {
    char *nombre_fichero_salida;
    array_t *listado_sin_formatear;
    array_t *listado_formateado;
} scrtext_t;

/* ---------------------------------------------------------------- the class */

void st_RegistraClase(void);

/* ---------------------------------------------------------------- texts */

// texto (elem_CADENA): with propio the item takes it, otherwise it keeps a
// copy split at line feeds.
void st_PonTexto(qdlog qdlog, qitem qitem, array_t *texto, const char *nombre_fichero, BOOL propio);
// The lines of a text file (long lines split).
void st_LeeFichero(qdlog qdlog, qitem qitem, const char *path, const char *nombre_fichero);
const char *st_NombreFichero(qitem qitem);   // the default name when none was given
// The text as given, or NULL when the laid-out text is empty.
const array_t *st_Listado(qitem qitem);
const array_t *st_ListadoFormateado(qitem qitem);   // tests and printing

/* ---------------------------------------------------------------- freeing and layout */

void st_Libera(qitem qitem);
void st_LiberaContenido(scrtext_t *p_scrtext);
// Count of lines and horizontal extent (pixels) of the list box, then a redraw.
void st_AjustaLista(qdlog qdlog, qitem qitem, int32_t extension);

/* ---------------------------------------------------------------- drawing */

// Draws one line into a cell of a context (the list box's owner draw).
void st_DibujaLinea(plat_dc_t *dc, const plat_rect_t *celda, const char *linea);
