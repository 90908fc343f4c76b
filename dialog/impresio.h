// impresio.h - print jobs: character pages on a text file or a printer.
//
// Listings, reports and the text of scroll-text items are printed as pages
// of characters.  This module runs the one print job there can be at a
// time: its page model (lines a page, characters a line, margins, the line
// reached and the page count), page breaks when a block of lines does not
// fit, the caller's page header after every break, printf-formatted text
// with message tokens expanded, the box-drawing characters of listings
// drawn as strokes on printers, normal and compressed pitch and bold type,
// a progress window that lets the user stop the job, and whole listings
// laid out by the listing formatter (formlist.h).
//
// Records: the output (vimpr_salida_t, a file or a printer context) is
// opened by the output choice (dlgimpr.h) or by vimpr_abre_salida and
// handed in; im_FinImpresion(NULL) closes and frees it, im_FinImpresion
// with the output leaves it to the caller.  The job state is the module's.
//
// Page data (vimpr_datos_t): for a file every field counts lines or
// characters (defaults 66, 80, 1, 1, 0, 0); for a printer the margins come
// in millimetres and the start turns them into line and column counts of
// the printable area; the job's copy then holds zero margins.
//
// Rules:
//   - a job goes on while every call answers CIERTO; once one fails (a page
//     that cannot be started or ended, a header routine answering FALSO, a
//     block higher than a page, a failed write on a file, the user stopping
//     it) every later call does nothing and answers FALSO, and the end
//     answers FALSO too;
//   - a failed write on a file output (short write, error indicator, full
//     disk, also when the end flushes it) is told once in an error box;
//   - a format of IM_MAX_FORMATO characters or more is refused, and the
//     expanded text is cut at IM_MAX_TEXTO characters;
//   - on a printer the bytes 179 to 218 (code page 437 box drawing) are
//     drawn as strokes that join cell to cell; other bytes are converted
//     from OEM to ANSI and drawn as text.
// Preconditions are assertions with source "impresio (DIALOGOS)".
#pragma once

#include "array.h"
#include "dialogos.h"
#include "vimpr.h"

#define IM_MAX_FORMATO 250   // a format must be shorter
#define IM_MAX_TEXTO 255     // formatted and expanded text, at most
#define IM_TEXTO_PROGRESO "#942#"
#define IM_TEXTO_ERROR_ESCRITURA "#944#"

// Page header routine: called with the caller's data after a page break;
// FALSO stops the job.
typedef int16_t (*im_func_cabecera_t)(void *datos);

/* ---------------------------------------------------------------- the job */

// Starts a job on salida; datosImpr (optional, in and out) gives the page
// data and receives the values the job uses; valores (optional, NULL-ended)
// are the lines of the progress window.  FALSO leaves no job.
BOOL im_ComienzaImpresion(vimpr_salida_t *salida, vimpr_datos_t *datosImpr, const char *const *valores);
// Ends the job; salida NULL also closes and frees the job's output.
BOOL im_FinImpresion(vimpr_salida_t *salida);
BOOL im_HayTrabajo(void);   // a job is under way

/* ---------------------------------------------------------------- lines and text */

BOOL im_Imprime(const char *etiqueta, vimpr_salida_t *salida, const char *formato, ...)
    __attribute__((format(printf, 3, 4)));
// Reserves nLineas on the page, breaking it first when nBloque lines do not
// fit; conservar keeps the reserved lines on the new page.
BOOL ima_aimprimir(vimpr_salida_t *salida, int32_t nLineas, int32_t nBloque, im_func_cabecera_t funcCabecera,
                   void *datos, BOOL *saltado, BYTE conservar);
// n blank lines; a page break ends them.
BOOL im_LineasBlanco(vimpr_salida_t *salida, int32_t n, im_func_cabecera_t funcCabecera, void *datos,
                     BOOL sinControl);
BOOL ima_avance(vimpr_salida_t *salida);                 // one line feed
BOOL ima_InsertaMargenIzquierdo(vimpr_salida_t *salida); // margin and indentation blanks

/* ---------------------------------------------------------------- indentation, pitch and weight */

void im_PonSangria(int16_t ancho, int16_t nivel);
void im_GetSangria(int16_t *ancho, int16_t *nivel);   // either may be NULL
BOOL im_Comprime(vimpr_salida_t *salida);
BOOL im_Descomprime(vimpr_salida_t *salida);
BOOL im_ComprimeSiNoCabe(vimpr_salida_t *salida, int16_t ancho);
// A listing that needs `columnas` printable columns: compressed type when
// the page has fewer (unless NOCOMPRESION is set); nonzero to go on.
int16_t im_ColumnasMinimas(vimpr_salida_t *salida, int16_t columnas);
BOOL im_EsComprimido(void);
BOOL im_Negrita(vimpr_salida_t *salida);
BOOL im_FinNegrita(vimpr_salida_t *salida);

/* ---------------------------------------------------------------- job facts */

int32_t im_NumeroPagina(void);    // page breaks so far
int32_t im_LineasPagina(void);    // usable lines of a page
const char *im_Fecha(BOOL vacia); // date of the job's start ("" when vacia)
const char *im_Hora(BOOL vacia);

/* ---------------------------------------------------------------- whole listings */

// Prints listing lines through the listing formatter; conInicio starts and
// ends a job of its own and closes and frees salida (also when the job
// cannot start).  Answers how the job went.
BOOL im_ImprimeCadenas(vimpr_salida_t *salida, vimpr_datos_t *datosImpr, const array_t *cadenas, BOOL conInicio);
BOOL im_ImprimeFichero(vimpr_salida_t *salida, vimpr_datos_t *datosImpr, const char *fichero, BOOL conInicio);
// The lines of a scroll-text item on salida (closed and freed in any case).
BOOL im_ImprimeScrollText(qitem qitem, vimpr_salida_t *salida, vimpr_datos_t *datosImpr);
// The print command of a scroll-text item: the output choice (printer or a
// file named after the item), then the print.  FALSO when cancelled or failed.
BOOL im_ImprimeItemScroll(qitem qitem);

/* ---------------------------------------------------------------- tests */

void im_Reinicia(void);   // ends a job left open, resets the indentation
struct progreso_t *im_Progreso(void);   // the job's progress window, NULL when none
