// dlginfo.h - message and question boxes.
//
// Every program reports errors, informs and asks through these boxes.  A
// box is an ordinary dialog built item by item (icon, formatted text,
// options, buttons), run modally and freed before the call returns.  Texts
// are printf formats expanded from the message catalog first (the Entorno
// forms from the ENTORNO catalog); the formatted text is built in a buffer
// of DI_TAM_TEXTO bytes and cut there.
//
// Results: the index of the button chosen, from 0.  Enter and the first
// button give 0; Escape, closing and the last button give the last index.
//
// Kinds of box (tipoVentana): 0 information, 1 error, 2 question, 3, 4
// listing; each has its colours and its ENTORNO icon.
//
// Test runs (VELKTEST set): a box with one button appends "MENSAJE:" and its
// text to /usr/VELK/BRALDEN/MENSAJES.LST and, unless PARARTEST or SESIONES
// is set, is not shown and answers 0; so an error box with an exit code ends
// the program with its code.
//
// Error boxes with an exit code: the exit button ends the program at once
// (error_salir); Escape, closing or ignore ask #2148# of ENTORNO: no ends
// the program, yes closes the box.
// Every precondition is an assertion with source "dlginfo (DIALOGOS)".
#pragma once

#include <cstdarg>
#include <string>

#include "dialogos.h"

#define DI_TAM_TEXTO 2048
#define ENTORNO_RECURSOS "/usr/VELK/BRALDEN/ENTORNO"

/* ---------------------------------------------------------------- box texts */

// A format expanded from its catalog (ENTORNO's when entorno) and formatted
// with the arguments, cut at DI_TAM_TEXTO - 1 characters; "" for NULL.
std::string di_FormateaTexto(const char *formato, BOOL entorno, va_list ap);
// A text expanded from its catalog, as it stands when it has no number.
std::string di_ExpandeTexto(const char *texto, BOOL entorno);

/* ---------------------------------------------------------------- button labels */

const char *di_TextoAceptar(int16_t idioma);
const char *di_TextoCancelar(int16_t idioma);
const char *di_TextoContinuar(int16_t idioma);
const char *di_TextoSalir(int16_t idioma);
const char *di_TextoIgnorar(int16_t idioma);
const char *di_TextoSi(int16_t idioma);
const char *di_TextoNo(int16_t idioma);
const char *di_TextoImprimir(int16_t idioma);

/* ---------------------------------------------------------------- boxes */

int16_t di_DlogBotones(const char *titulo, int16_t tipoVentana, const char *texto, int16_t numBotones,
                       const char *textosBotones[], BOOL entorno, ...);
int16_t di_DlogGeneral(const char *titulo, int16_t tipoVentana, const char *texto, int16_t numBotones,
                       const char *textosBotones[], int16_t numOpciones, int16_t tipoCheq,
                       const char *textosOpciones[], void *estados, BOOL entorno, ...);
int16_t di_DlogInfo(const char *formato, ...);
int16_t di_DlogInfoEntorno(const char *formato, ...);
int16_t di_DlogError(const char *formato, int16_t codigoSalida, ...);
int16_t di_DlogErrorEntorno(const char *formato, int16_t codigoSalida, ...);
int16_t di_DlogErrorIgnorar(const char *formato, int16_t codigoSalida, ...);
int16_t di_DlogErrorIgnorarEntorno(const char *formato, int16_t codigoSalida, ...);
int16_t di_DlogSiNo(const char *formato, ...);
int16_t di_DlogSiNoEntorno(const char *formato, ...);
int16_t di_DlogSiNoCancelarEntorno(int16_t *respuesta, const char *formato, ...);
// The information box and the yes/no question with their arguments in a
// list, the texts from ENTORNO's catalog when entorno (the boxes of the
// graphic warning handler): the information box returns 0, the question 1
// for yes and 0 for no, Escape or closing.
int16_t di_DlogInfoPars(const char *formato, BOOL entorno, va_list ap);
// An information box with texto (expanded from the catalog) and below it the
// lines of `lineas` (strings, each formatted with `formato`, "%s" when
// NULL), with the buttons Print (0) and Continue (1); titulo may be NULL.
// Print asks for an output (printer or file) and prints the text and the
// lines on it.  Returns the button chosen.
struct array_t;
int16_t di_DlogInfoImprimible(const char *texto, const char *titulo, const struct array_t *lineas,
                              const char *formato);
// An information box (listing kind, one button) with the heading and below
// it the texts of `textos` (strings), titulo may be NULL.  With fichero the
// heading and the texts are also written there, one a line, replacing the
// file.  Returns 0.
int16_t di_DlogListaTextos(const char *titulo, const char *cabecera, const struct array_t *textos,
                           const char *fichero);
int16_t di_DlogSiNoPars(const char *formato, BOOL entorno, va_list ap);
int16_t di_DlogCajaChequeo(const char *texto, const char *etiqueta, int *marcada, ...);
int16_t di_DlogOpciones(const char *titulo, int16_t numOpciones, const char *textos[]);
int16_t di_DlogOpcionesEntorno(const char *titulo, int16_t numOpciones, const char *textos[]);
int16_t di_DlogOpcionesVisibles(const char *titulo, int16_t numOpciones, const char *textos[], const int16_t visibles[]);
// The menu of a submenu receiver (its display callback): the options box
// with the title and one button a name of nombres (strings, at least one);
// 1 with *elegida the chosen index from 0, or 0 with *elegida 0xFFFFFFFF
// (none) when cancelled or there is no name.  datos and datosK are the
// receiver's and are not used.
int16_t di_MenuOpciones(const char *titulo, struct array_t *nombres, void *datos, void *datosK, uint32_t *elegida);

// Input boxes (kind 2, accept and cancel); each returns 1 when accepted, else
// 0 with the caller's value left alone.  Radio buttons: the option at
// marcada (from 0) starts marked and the marked one is returned there.
int16_t di_DlogRadioBotones(const char *titulo, const char *texto, int16_t numOpciones, const char *textos[],
                            int *marcada, ...);
// One edit field holding buffer (expanded; a "[N]" prefix gives the field's
// width): the accepted text is written back cut to the length of the text
// the buffer held on entry, all it is known to hold.
// funcValidar is the field's callback, called whenever the field is committed.
int16_t di_DlogEditTexto(const char *titulo, const char *texto, char *buffer, dlg_func_item_t funcValidar, ...);
int16_t di_DlogEditTextoEntorno(const char *titulo, const char *texto, char *buffer, dlg_func_item_t funcValidar, ...);
// One numeric field: *valor goes to the nearest multiple of paso and must lie
// in [min, max].  Each commit of the field reads it; a text that is no number
// or is out of range gives back the last accepted value; the value goes to
// the step and back into the field, then func (when given) is called.
int16_t di_DlogEditValor(const char *titulo, const char *texto, double *valor, double min, double max, double paso,
                         dlg_func_item_t func, ...);

// A box without buttons showing image n of an image file in a disabled image
// item; Enter or Escape closes it.  Returns 0 once it is closed.
int16_t di_DlogImagen(const char *titulo, const char *fichMMN, int16_t n);

// Formatted text (colour escapes 0x03 + colour byte 1..16, 0xFF back to
// colour 7; '\n' ends a line) drawn in a user item of any dialog, broken
// into lines at blanks, a page of `lins` lines at a time.  The text record
// below is the item's datosExtra (a box also keeps it as the dialog's);
// di_LiberaTextoDlog frees it before the dialog is freed.
typedef struct {
    qitem item;               // the user item showing the text
    char *ptxt;               // owned: the formatted text
    int32_t desplazamiento;   // offset of the page shown
    int16_t numCaracteres;    // characters taken by the page laid out last
    int16_t cx;               // width of a text line, pixels
    int16_t lins;             // text lines of the item
    int16_t cx_icon;          // indent of the first lins_icon lines (the icon's room)
    int16_t lins_icon;
} infoDlog_t;
void di_TextoEnDlog(qdlog qdlog, qitem qitem, const char *formato, ...);
void di_TextoEnDlogEntorno(qdlog qdlog, qitem qitem, const char *formato, ...);
void di_LiberaTextoDlog(qitem qitem);
const char *di_TextoDeItem(qitem qitem);   // the text attached, NULL when none
infoDlog_t *di_InfoTexto(qitem qitem);      // its record, NULL when none
// Fit test of the text in lins lines of width cx (the first lins_icon lines
// from cx_icon): 1 all placed, 2 the first word wider than a line (cx not yet
// the largest), 3 lines ran out on line ends alone, 0 ran out after breaking.
int16_t di_Cabe(const infoDlog_t *r, int16_t cx, int16_t lins, BOOL esMaximo);
// Sizes the text item between the bounds; FALSO when it does not fit, and
// then a scroll bar item (the dialog's last id + 1) pages it.
BOOL di_DimensionaTexto(qdlog qdlog, infoDlog_t *r, int16_t cx_min, int16_t cx_max, int16_t lins_min,
                        int16_t lins_max);
// A page from desplazamiento: drawn, or only measured (numCaracteres set).
void di_DibujaPagina(qdlog qdlog, infoDlog_t *r, BOOL dibujar);
void di_DibujaPaginaTexto(qdlog qdlog, qitem qitem);   // the item's draw function
int32_t di_NumPaginas(qdlog qdlog, infoDlog_t *r);
// From page antes to page ahora (each from 0) and redraws.
void di_IrAPagina(qdlog qdlog, infoDlog_t *r, int32_t antes, int32_t ahora);

int16_t di_CodigoPendiente(void);
// The event callback and the after-paint callback every box runs with (NULL:
// none); tests answer boxes through them.
void di_PonObservador(dlg_func_t func, dlg_func_dib_t dib);   // exit code of the error box being shown (0: none)
