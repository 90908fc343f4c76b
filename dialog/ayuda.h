// ayuda.h - item help: tips next to the pointer, and help files.
//
// Dialogs explain their items with catalog texts that appear in a small
// window next to the pointer once it has rested on an item for the delay
// (TIEMPO seconds, at least 1; 1 when unset or not a number).  One help
// window exists at a time; it goes on Escape, when the pointer leaves the
// item and when the dialog ends.  The help record of a dialog (qdlog->ayuda)
// owns its texts and is freed by hlp_LiberaAyuda.
//
// Texts are broken into lines of HLP_ANCHO_LINEA (35) characters at a blank,
// ';', '.' or ','; a word longer than that with none of them is cut at 35.
// A text with more lines than the drawing zone holds keeps the lines that
// fit.  Help files: the name cut to 6 characters plus the language number
// minus 1 ("%s%02i") and ".HLP", in the same folder.
// Every precondition is an assertion with source "dlghelp (DIALOGOS)" (the
// texts and the help window) or "help (DIALOGOS)" (a dialog's help record
// and the help files).
#pragma once

#include "dialogos.h"

#define HLP_ANCHO_LINEA 35

typedef struct {
    int16_t id, numTexto;
} hlp_par_t;

void hlp_AyudaDlog(qdlog qdlog, const hlp_par_t *pares, int16_t n, const char *fichTxt);
void hlp_AyudaDlogDatos(qdlog qdlog, const hlp_par_t *pares, int16_t n, void *datosExtra, const char *fichTxt);
void *hlp_GetDatosDlog(qdlog qdlog);
int16_t hlp_EjecutaDlogAyuda(qdlog qdlog, dlg_func_fin_t funcFin);
int16_t hlp_EjecutaDlogAyudaSinCentrar(qdlog qdlog, dlg_func_fin_t funcFin);
void hlp_LiberaAyuda(qdlog qdlog);
void hlp_SetTextoAyudaItem(qdlog qdlog, int16_t id, const char *texto);
void hlp_SetAyudaItem(qdlog qdlog, int16_t id, uint16_t numTexto);   // text numTexto of the current catalog
BOOL hlp_TieneAyuda(qdlog qdlog, int16_t id);
void hlp_CierraVentanaAyuda(void);
BOOL hlp_HayVentanaAyuda(void);
plat_hwnd_t hlp_VentanaAyuda(void);
void hlp_MuestraAyuda(qdlog qdlog, uint32_t posicion, const char *texto);
// A new string (cad_libera): text broken into lines of 35 characters.
char *hlp_PartirTexto(const char *texto);
char *hlp_TextoAyuda(uint16_t numTexto, BOOL entorno, const char *extra);
void hlp_AyudaCelda(qdlog qdlog, uint32_t posicion, const char *texto, int16_t lin, int16_t col);
void hlp_OlvidaCelda(void);
void hlp_MedidaTexto(const char *texto, int16_t *ancho, int16_t *alto);
// The help file's name for a path (NULL when there is none); a new string.
char *hlp_NombreFichero(const char *fichero_ayuda);
int16_t hlp_AyudaFichero(plat_hwnd_t hwnd, const char *fichero_ayuda, int32_t contexto);
int32_t hlp_Retardo(void);      // the delay in seconds
void hlp_Reinicia(void);        // tests
