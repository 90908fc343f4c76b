// listaitm.h - list items: the grid of typed columns edited cell by cell.
//
// A list item (_ListaItem) shows a table whose data the engine never holds:
// the caller gives the number of lines and a callback that returns the datum
// of a cell (funcDato) and one that stores an edited datum (funcCambio).
// The list record (qlista_t, held as qlista) is the item's datos and is owned
// by it (li_LiberaLista when the item is freed); its column array and the
// titles and formats in it belong to the record.
//
// Windows of a list, every one with the item in its window data:
//
//     item window  _ListaItem           title bar (the item's text, when any)
//       columns    _ColumnasListaItem   id 100, owns both scroll bars
//         header   _CabeceraListaItem   id 100, the column titles
//         cells    _CeldasListaItem     id 101, the cells
//           edit   LI_EDIT              id 100, the in-place editor
//
// The keyboard focus of a list always rests on its edit control.  While no
// cell is edited the control is read-only and parked at (-100, -100); an
// edit moves it over the current cell and makes it writable, limited to the
// column's width.
//
// Sizes (L the line height; pequenya: a screen under 500 pixels high):
//     title  T = d_FONTY + 12 (+ 9)     header row = d_FONTY + 12 (+ 9)
//     line   L = d_FONTY + 8 (+ 6)      column = (ancho + 1) * d_FONTX
//
// Column types and their binary datum: 'c' and 'i' int16 (a 'c' cell is a
// colour swatch of the stored code), 'l' int32, 'f' float, 'd' double, 's'
// ancho + 1 characters.  Every cell, tip and editor text is formatted with
// bounds into one shared buffer of LI_MAX_TEXTO characters: a text is valid
// until the next one is formatted.  A text that does not fit its type (a
// value outside 16 bits for 'c' and 'i', outside 32 bits for 'l') is refused
// and the cell keeps its value.  The current cell is (-1, -1) while the list
// has no lines.  Preconditions are assertions with source
// "listaitm (DIALOGOS)".
//
// Departures, each a fault mended:
//   - Tab left the list at once; in a list with editable columns it stores
//     the edit and moves to the next editable cell (Shift: the previous),
//     and leaves the list only past the last (before the first), so that a
//     grid is filled from the keyboard without losing what was typed.
//   - A number cell read a text with a letter in it as 0 (or its leading
//     digits), and a text the type refused only beeped; a number cell now
//     takes a whole number or a blank text (0), and any other text is
//     refused with the engine's message naming the range (integer types)
//     or the form (a number): the cell keeps its value, stays current, and
//     the list keeps the focus.
//   - The view scrolled while a cell was edited left the editor where it
//     was, over the neighbour cell, with a copy of its text moved with the
//     cells; the editor now goes with its cell.
#pragma once

#include "dialogos.h"
#include "dxenlace.h"
#include "plat_dibujo.h"

#define LI_MAX_TEXTO 127              // characters of the shared text buffer
#define LI_MSG_REFRESCO 2024          // redraw in the colours of the focus state
#define LI_ID_COLUMNAS 100
#define LI_ID_CABECERA 100
#define LI_ID_CELDAS 101
#define LI_ID_EDIT 100

typedef struct qlista_t *qlista;
typedef struct columna_t *qcol;

typedef void *(*li_func_dato_t)(int16_t idItem, int16_t lin, int16_t col);
typedef void (*li_func_cambio_t)(int16_t idItem, int16_t lin, int16_t col, void *dato);
typedef void (*li_func_dobleclic_t)(qdlog qdlog, qitem qitem, int16_t lin, int16_t col);
typedef int16_t (*li_func_estado_t)(int16_t idItem, int16_t lin, int16_t col);   // 1 enabled, 0 greyed
typedef int16_t (*li_func_pulsa_t)(qdlog qdlog, qitem qitem, int16_t col);       // non-zero: redraw
typedef void (*li_func_dibujo_t)(qlista qlista, int16_t x, int16_t y, int16_t lin, int16_t col, int16_t visible,
                                 BOOL actual, const rect16_t *rect);
// Datum to text into `str` (room for LI_MAX_TEXTO + 1); strings are cut to lim.
typedef void (*li_a_texto_t)(const void *dat, char *str, const char *form, int16_t lim);
// Text to datum; FALSO when the text does not fit the type (the datum is kept).
typedef BOOL (*li_de_texto_t)(void *dat, const char *str, int16_t lim);

struct columna_t {
    char *titulo;                 // owned; "header#tip"
    char *formato;                // owned; printf-style
    BYTE ancho;                   // characters; the most an edit may hold
    BYTE tipo;                    // c i l f d s
    BYTE tamanyo;                 // bytes of the datum, 0 for an unknown type
    BYTE estado;                  // 1 editable
    li_a_texto_t aTexto;
    li_de_texto_t deTexto;
    li_func_dibujo_t funcDibujo;  // NULL: the standard drawing
};

// The first seven fields are those of lista_celdas_t (dxenlace.h), which
// the dialog core reads.
struct qlista_t {
    int16_t ncols, nlineas;
    int16_t edlin, edcol;         // current cell; -1, -1 without lines
    int16_t nvisibles;            // whole lines in the cells window
    int16_t lsup, cizq;           // first visible line and column
    BYTE scrollHorz;
    rect16_t rcCeldas;            // client rectangle of the cells window
    struct item_t *qitem;          // the list's own item
    plat_dc_t *hdcAux;            // the cells window's context while cells are drawn
    plat_hwnd_t edtext;           // LI_EDIT
    plat_hwnd_t hcolumnas, hcabecera, hceldas;
    li_func_dato_t funcDato;
    li_func_cambio_t funcCambio;
    li_func_dobleclic_t DobleClic;
    li_func_estado_t funcEstado;
    int16_t ayudaTitulos, ayudaCeldas;
    struct columna_t *col;        // ncols columns
    li_func_pulsa_t PulsaColumna;
    int16_t rejillaV, rejillaH;
};

/* ---------------------------------------------------------------- record and classes */

void li_InicClases(void);   // once, at the dialog start-up
// Builds the record of a list item from its stored columns and, unless raw,
// its windows.
void li_CreaLista(qdlog qdlog, qitem qitem, int ncols, const dx_columna_t *cols, BOOL crudo);
void li_LiberaLista(qitem qitem);
void li_LiberaRegistro(qlista qlista);   // the record alone (the item's windows are gone)
qlista li_Lista(qitem qitem);            // the item's list record

/* ---------------------------------------------------------------- definition */

void li_DefineLineas(qitem qitem, int16_t nLineas, li_func_dato_t funcDato, li_func_cambio_t funcCambio);
void li_SetFuncDobleClic(qitem qitem, li_func_dobleclic_t func);
void li_SetFuncPulsaColumna(qitem qitem, li_func_pulsa_t func);
void li_SetFuncColumna(qitem qitem, int16_t col, li_func_dibujo_t func);
void li_SetTituloColumna(qitem qitem, int16_t col, const char *titulo);      // expanded, header redrawn
void li_CambiaTituloColumna(qitem qitem, int16_t col, const char *titulo);   // plain copy
void li_SetEstadoColumna(qitem qitem, int16_t col, BYTE estado);
void li_SetAyudaTitulosEnCeldas(qitem qitem, int16_t valor);
void li_SetAyudaCeldas(qitem qitem, int16_t valor);
int16_t li_GetNumLineas(qitem qitem);

/* ---------------------------------------------------------------- layout */

int16_t li_AltoTitulo(qitem qitem);   // T
int16_t li_AltoCabecera(void);        // header row
int16_t li_AltoLinea(void);           // L
int16_t li_AnchoColumnas(qlista qlista, int16_t desde, int16_t hasta);   // columns desde..hasta-1, pixels
// The columns window inside an item window of client size w x h.
void li_CalculaMarco(qitem qitem, int16_t w, int16_t h, int16_t *x, int16_t *y, int16_t *ancho, int16_t *alto);
void li_AjustaTamanyo(qitem qitem);
BOOL li_CeldaEnPunto(qlista qlista, plat_punto_t punto, int16_t *lin, int16_t *col);
void li_RectCelda(qlista qlista, int16_t lin, int16_t col, rect16_t *rect);
void li_RectCeldaDlg(qlista qlista, int16_t lin, int16_t col, rect16_t *rect);

/* ---------------------------------------------------------------- drawing, scrolling, tips */

void li_RedibujaCelda(qitem qitem, int16_t lin, int16_t col);
void li_RedibujaCeldas(qitem qitem, int16_t col, int16_t nCols, int16_t lin, int16_t nLins);
void li_RedibujaCabecera(qitem qitem);
void li_DibujaCeldaNormal(qitem qitem, qlista qlista, int16_t x, int16_t y, int16_t lin, int16_t col);
// 0 hidden, 1 partly, 2 fully visible in the cells window.
int16_t li_VisibilidadRect(qlista qlista, const rect16_t *r, int16_t *dx, int16_t *dy);
void li_Desplaza(qitem qitem, int16_t lsup, int16_t cizq);
void li_HazVisibleCelda(qitem qitem, int16_t *lsup, int16_t *cizq);
void li_ActualizaBarras(qitem qitem, BOOL soloPos);
int16_t li_MaxColIzq(qlista qlista);
// The tip for a point of the header (zona 0) or the cells (zona 1): a new
// string (cad_libera) or NULL for none.
char *li_TextoAyuda(qitem qitem, int16_t zona, plat_punto_t punto, int16_t *col);
// The tip under the pointer handed to the item help (each timer tick of the dialog).
void li_ActualizaAyuda(qdlog qdlog, qitem qitem);

/* ---------------------------------------------------------------- current cell, keys, editing */

void li_SetCeldaActual(qitem qitem, int16_t lin, int16_t col);
void li_MueveCelda(qdlog qdlog, qitem qitem, int16_t dLin, int16_t dCol);
void li_TeclaNavegacion(qitem qitem, int16_t tecla);   // 4 first, 5 last, 71 top, 79 bottom
void li_SiguienteEditable(qlista qlista, int16_t *dLin, int16_t *dCol);
char *li_TextoCelda(qitem qitem, int16_t lin, int16_t col);   // shared buffer; NULL without funcDato
char *li_TextoActual(qitem qitem);
BOOL li_Editando(qlista qlista);
void li_EditaCelda(qdlog qdlog, qitem qitem, const char *texto);
void li_AceptaEdicion(qdlog qdlog, qitem qitem);
void li_CancelaEdicion(qdlog qdlog, qitem qitem);
