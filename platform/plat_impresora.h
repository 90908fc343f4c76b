// plat_impresora.h - the suite's one printer: a virtual printer that prints
// on page images.
//
// The printers the suite sees, and the default one, come from a printers
// profile, the stand-in for the system profile's sections [windows] "device"
// and [devices]:
//
//   VELK_IMPRESORAS  the profile file (default $VELK_RAIZ/impresoras.ini,
//                    $VELK_RAIZ defaulting to $HOME/.velk)
//   VELK_IMPRESION   folder of the printed pages (default $VELK_RAIZ/impresion)
//
//     [windows]
//     device=Laser,VIRTUAL,LPT1:
//     [devices]
//     Laser=VIRTUAL,LPT1:,300,210,297
//
// An entry of [devices] is "driver,port" optionally followed by the
// resolution in dots per inch, the printable page width and height in
// millimetres and the device's technology (defaults 300, 210, 297 and 2, a
// raster printer; 0 a plotter, which prints a drawing on one page whatever
// its size):  Trazador=HPGL,COM1:,300,841,1189,0  No profile, or an empty [devices],
// means no printer.  The profile is read on every call; a write changes
// only the line it names (crash-safe: a temporary file renamed over it).
//
// A printer device context (plat_imp_t) draws on a page image of the
// printer's resolution with a fixed-pitch font of 12 points (10 characters
// an inch).  Between plat_imp_inicia_documento and plat_imp_termina_documento
// every page ended writes "<folder>/<printer>-<process>-<job>-<page>.png"
// (page from 1, three digits) and the text drawn is kept in a transcript
// "<folder>/<printer>-<process>-<job>.txt": a line "pagina N" a page, then
// one line "x y text" a text, in device pixels.  Mapping modes: MM_TEXT (one
// unit a pixel, y down) and MM_LOMETRIC (a tenth of a millimetre, y up from
// the top edge, so points of a page have y <= 0).
//
// Records: plat_imp_crea_dc makes a context freed with plat_imp_borra_dc;
// the set-up handles of the print dialog (plat_imp_modo_t, plat_imp_nombres_t)
// are the caller's, freed with plat_imp_libera_modo / plat_imp_libera_nombres.
#pragma once

#include <cstdint>
#include "plat_base.h"
#include "plat_dibujo.h"
#include "plat_fuente.h"

// --- the printers profile ---
// GetProfileString: the value of seccion/clave (defecto when absent) into
// buf; with clave NULL the names of the section's keys, each ended by a
// NUL and the list by a second NUL.  Returns the characters copied without
// the final NUL; a list cut short returns tam - 2, a value cut short tam - 1.
int32_t plat_perfil_lee(const char *seccion, const char *clave, const char *defecto, char *buf, int32_t tam);
// WriteProfileString: sets (valor NULL removes) one key; FALSO when the
// profile cannot be written.
BOOL plat_perfil_escribe(const char *seccion, const char *clave, const char *valor);
// Nothing is cached: there is nothing to flush.
void plat_perfil_vacia_cache(void);
// The profile file in use.
const char *plat_perfil_fichero(void);

// --- set-up handles of the print dialog ---
typedef struct {
    char dispositivo[64];
    int16_t orientacion;   // 1 portrait, 2 landscape
    int16_t copias;
} plat_imp_modo_t;

typedef struct {
    char controlador[64];
    char dispositivo[64];
    char puerto[64];
} plat_imp_nombres_t;

// The print dialog in its return-default mode: the default printer's
// handles, without showing anything.  FALSO (both NULL) with no printer.
BOOL plat_imp_dialogo_defecto(plat_imp_modo_t **modo, plat_imp_nombres_t **nombres);
void plat_imp_libera_modo(plat_imp_modo_t *modo);
void plat_imp_libera_nombres(plat_imp_nombres_t *nombres);
// The print dialog in its set-up mode: the person picks one of the
// profile's printers (the one *nombres names, else the default, chosen
// first), the orientation and the number of copies (1 to 999).  CIERTO when
// accepted: *modo and *nombres become new handles of the choice and the ones
// passed in are freed; FALSO when cancelled or with no printer, the handles
// untouched.  A seam with a screen shows it (the `dlgimpresora` entry of
// plat_sistema.h); headless, and whenever an answer is queued, the test
// queue answers, and with nothing queued the dialog is cancelled.
struct plat_ventana_opaca;
BOOL plat_imp_dialogo_configura(struct plat_ventana_opaca *propietario, plat_imp_modo_t **modo,
                                plat_imp_nombres_t **nombres);
// Tests: queues an answer (impresora NULL: cancel; a name the profile lacks
// is passed over, as the dialog could not offer it).
void plat_imp_encola_configura(const char *impresora, int orientacion, int copias);
void plat_imp_reinicia_dialogo(void);   // empties both queues
// The page-setup dialog: the same choice as the set-up mode, answered from
// a queue of its own (plat_imp_encola_pagina); with nothing queued it is
// shown on a screen or cancelled headless.
BOOL plat_imp_dialogo_pagina(struct plat_ventana_opaca *propietario, plat_imp_modo_t **modo,
                             plat_imp_nombres_t **nombres);
void plat_imp_encola_pagina(const char *impresora, int orientacion);
// Tests: how many times each dialog was shown (answered or cancelled).
int plat_imp_veces_configura(void);
int plat_imp_veces_pagina(void);

// --- device contexts ---
typedef struct plat_imp_t plat_imp_t;

enum { PLAT_MM_TEXT = 1, PLAT_MM_LOMETRIC = 2 };
// Capabilities beyond the PLAT_CAP_* of plat_pantalla.h.
enum { PLAT_CAP_HORZSIZE = 100, PLAT_CAP_VERTSIZE = 101 };   // millimetres
enum { PLAT_CAP_TECHNOLOGY = 102 };                           // the device's technology:
enum { PLAT_TEC_TRAZADOR = 0, PLAT_TEC_IMPRESORA = 2 };       // plotter, raster printer

// A context of the printer named dispositivo in [devices]; NULL when it is
// not listed.  The driver and port are recorded only.
plat_imp_t *plat_imp_crea_dc(const char *controlador, const char *dispositivo, const char *puerto,
                             const plat_imp_modo_t *modo);
void plat_imp_borra_dc(plat_imp_t *dc);
// PLAT_CAP_HORZRES, _VERTRES (pixels), _LOGPIXELSX, _LOGPIXELSY (dots per
// inch), _BITSPIXEL (1), PLAT_CAP_HORZSIZE, _VERTSIZE (millimetres),
// PLAT_CAP_TECHNOLOGY (PLAT_TEC_*); -1 else.
int plat_imp_capacidad(const plat_imp_t *dc, int indice);
void plat_imp_metricas(const plat_imp_t *dc, plat_metricas_t *m);
// Width of a text in device pixels with the printer's font.
int32_t plat_imp_ancho_texto(const plat_imp_t *dc, const char *texto);
int plat_imp_pon_modo_mapa(plat_imp_t *dc, int modo);   // the previous mode
int plat_imp_modo_mapa(const plat_imp_t *dc);
// Logical point to device pixels in the current mapping mode.
void plat_imp_a_dispositivo(const plat_imp_t *dc, int32_t *x, int32_t *y);
// The context that draws on the page image (device coordinates).
plat_dc_t *plat_imp_dc(plat_imp_t *dc);

// --- documents and pages ---
// Failures for tests: the setting VELK_IMP_FALLO, read at every call, lists
// the calls that fail, separated by commas:
//   StartDoc      plat_imp_inicia_documento answers 0
//   StartPage[:N] plat_imp_inicia_pagina answers FALSO (for the N-th page
//                 of a document only, from 1, when N is given)
//   EndPage[:N]   plat_imp_termina_pagina answers FALSO; the page is closed
//                 all the same and its image is not written
// Job number (> 0), or 0 when a document is already open.
int plat_imp_inicia_documento(plat_imp_t *dc, const char *nombre);
// The next document started (by any context) goes into the print file ruta
// (a path of the drive, its folder made by the caller) instead of the
// printed pages' folder: its transcript is ruta itself and its page images
// ruta less its extension + "-<page>.png", each written under a temporary
// name and renamed.  NULL or "" takes it back; a document started uses it up.
void plat_imp_pon_destino(const char *ruta);
BOOL plat_imp_inicia_pagina(plat_imp_t *dc);      // a white page
BOOL plat_imp_termina_pagina(plat_imp_t *dc);     // writes its image
BOOL plat_imp_termina_documento(plat_imp_t *dc);  // writes the transcript
// Text at a logical point (top left of its cell), recorded in the transcript.
void plat_imp_texto(plat_imp_t *dc, int32_t x, int32_t y, const char *texto);
// Path of the current or last document without extension ("" before any),
// and its pages ended so far.
const char *plat_imp_documento(const plat_imp_t *dc);
int plat_imp_num_paginas(const plat_imp_t *dc);
