// plat_dlgcomun.h - the common dialogs to open a file, save one, choose a folder.
//
// The system's standard dialogs, as the programs call them: a request
// record in, the chosen path out (CIERTO), or FALSO when the user cancels.
// Texts are in the ANSI code page, as the dialogs worked in ANSI: callers
// convert titles and filter descriptions from OEM before and the chosen
// name back after, as the suite always did.
//
// Headless, a dialog shows nothing: it records what it was shown with
// (title, filters, initial folder and name, options) and takes its answer
// from a queue that tests fill (plat_dlgcomun_encola*), first in first out.
// An answer is a path as the user would pick or type it: a bare name or a
// relative path is taken inside the initial folder (the current folder when
// none was given), and the default extension is added to a name without one,
// as the dialog did.  An answer the dialog would not have let through (with
// PLAT_OFN_FILEMUSTEXIST a file that does not exist, with
// PLAT_OFN_PATHMUSTEXIST a folder that does not exist; for a folder, one that
// does not exist) is passed over, as the user would have been told and made
// to choose again, and the next answer is taken.  With no answer left the
// dialog is cancelled.  Each of these is written to standard error.
// Confirmations the dialog asks for (replace, create) count as accepted.
//
// With nothing queued and a seam that shows dialogs (the `dlgfichero` entry
// of plat_sistema.h, such as the X11 window system's), a person answers in
// a dialog window: it opens in the initial folder with the initial name and
// lists the files of the filter shown first; an answer the checks above
// refuse is explained in a message box and the dialog comes back.  The
// read-only box is not shown there: it comes back as it was given.
#pragma once

#include "plat_base.h"
#include "plat_ventana.h"

enum {                                       // request options (the original system's bits)
    PLAT_OFN_READONLY = 0x00000001,          // the read-only box is checked (in and out)
    PLAT_OFN_OVERWRITEPROMPT = 0x00000002,
    PLAT_OFN_HIDEREADONLY = 0x00000004,
    PLAT_OFN_NOCHANGEDIR = 0x00000008,
    PLAT_OFN_NOVALIDATE = 0x00000100,
    PLAT_OFN_PATHMUSTEXIST = 0x00000800,
    PLAT_OFN_FILEMUSTEXIST = 0x00001000,
    PLAT_OFN_CREATEPROMPT = 0x00002000,
    PLAT_OFN_NOREADONLYRETURN = 0x00008000,
    PLAT_OFN_EXPLORER = 0x00080000,
    PLAT_OFN_NODEREFERENCELINKS = 0x00100000,
    PLAT_OFN_LONGNAMES = 0x00200000
};
enum { PLAT_FNERR_BUFFERTOOSMALL = 0x3003 };   // plat_dlgcomun_error

typedef struct {
    plat_hwnd_t propietario;
    // Filters: pairs of description and pattern, each text ended by '\0', the
    // list by an empty text: "Texto (*.txt)\0*.txt\0Todos (*.*)\0*.*\0\0".
    const char *filtro;
    uint32_t indice_filtro;        // 1-based filter shown first
    char *fichero;                 // in: initial name ("" none); out: the chosen path
    uint32_t tam_fichero;          // bytes of fichero
    const char *directorio_inicial;   // NULL: the current folder
    const char *titulo;            // NULL: the system's own
    const char *extension;         // default extension without the dot; NULL none
    uint32_t opciones;             // PLAT_OFN_*; READONLY comes back as the box was left
} plat_dlgfich_t;

// CIERTO with the chosen path in d->fichero; FALSO when cancelled or when
// the path does not fit (plat_dlgcomun_error then says so).
BOOL plat_dlgcomun_abre(plat_dlgfich_t *d);
BOOL plat_dlgcomun_guarda(plat_dlgfich_t *d);
// Chooses a folder: CIERTO with its path in dest (bounded by tam).
BOOL plat_dlgcomun_carpeta(plat_hwnd_t propietario, const char *titulo, const char *directorio_inicial,
                           char *dest, size_t tam);
uint32_t plat_dlgcomun_error(void);   // 0, or the reason of the last failure other than a cancel

// ---- For tests ----
// Queues the user's answer: a path (NULL: cancel) and, for the read-only
// box, whether the user left it checked.
void plat_dlgcomun_encola(const char *ruta, BOOL solo_lectura);
void plat_dlgcomun_encola_cancela(void);

enum { PLAT_DLGCOMUN_ABRIR = 1, PLAT_DLGCOMUN_GUARDAR = 2, PLAT_DLGCOMUN_CARPETA = 3 };
#define PLAT_DLGCOMUN_MAX_FILTROS 16
typedef struct {
    int tipo;                                   // PLAT_DLGCOMUN_*
    plat_hwnd_t propietario;
    char titulo[256];
    int num_filtros;                            // at most PLAT_DLGCOMUN_MAX_FILTROS kept
    char filtros[PLAT_DLGCOMUN_MAX_FILTROS][2][128];   // description and pattern of each
    uint32_t indice_filtro;
    char directorio[VELK_MAX_PATH];
    char fichero[1000];                         // the initial name
    char extension[32];
    uint32_t opciones;
    BOOL aceptado;
    char respuesta[1000];                       // the path given back ("" when cancelled)
} plat_dlgcomun_registro_t;
int plat_dlgcomun_num_mostrados(void);
const plat_dlgcomun_registro_t *plat_dlgcomun_mostrado(int i);   // NULL outside
void plat_dlgcomun_reinicia(void);   // empties the queue and the record
