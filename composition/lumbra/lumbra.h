// lumbra.h - the front door of the sheet composition: the plans run writes
// the composition list /usr/VELK/TEMPORAL/DIBUJOS.LST and calls
// lumbra_Lanzar, which composes the listed drawings onto sheets (or keeps
// the previous composition of its directory when nothing it depends on
// changed), saves the composition in its directory and then, by the mode,
// hands it to the composition dialog, prints it, or stops.
//
// Composition directory (the caller's, or LUMBRA_DIR_PLANOS, emptied of the
// composition's files at the end of every call):
//     LUMBRA.EDI          the composition (superpla.h)
//     TABLAS              its tables, when it has any (tablaray.h)
//     FORMATFA.LSO        its false sizes (formato.h)
//     CONTORNO.IDX/.DAT   the drawings' contours (superfam.h)
//     NEW_CONT.IDX/.DAT   the contours of the new list while it is compared
//     pla<n>.his          the sheets' free-zone histories (historico.h)
//     DIBUJOS.LST, FORMATOS.CFG, PERIFWIN.CFG   copies of the inputs of the
//                         last composition: the next call keeps the
//                         composition only when the installation's two
//                         files are byte for byte these, and the new list
//                         reads into the same families, drawings and tables
// While a run replaces them the old files are kept as backups: "hi$" and
// "ed$" for the histories and LUMBRA.EDI, "id_" and "da_" for CONTORNO.
//
// The run is modal and single-threaded, inside the caller's call; nothing
// survives in memory between calls.
//
// Departures on purpose:
//   - a stop of the program (power, kill) after the backups were taken and
//     before LUMBRA.EDI was written again left no LUMBRA.EDI, and the next
//     call composed from scratch over the user's composition: every call
//     first restores a directory whose backups have no originals
//     (lumbra_restaura_copias, reported once); LUMBRA.EDI, TABLAS and
//     FORMATFA.LSO are written to temporaries and renamed;
//   - "delete every file of the directory" (a list that yields nothing,
//     and DIR_PLANOS at the end) could empty a folder the user chose: only
//     the composition's own files listed above (and their temporaries and
//     backups, and LUMBRA.ED~) are ever deleted;
//   - the job name (the list's first line) was read into 150 characters and
//     asserted to 1..125, the directory to fewer than 125 and built names to
//     fewer than 150: paths are heap strings with no limit but the
//     platform's; an empty job name or a list whose first line cannot be
//     read is "#308#" (nothing to compose), the previous composition
//     untouched.  To keep it untouched the new list is read (into NEW_CONT)
//     before any backup is taken, also when composing from scratch;
//   - a missing CONTORNO when the dialog or the printing starts was an
//     assertion: "#307#", and no dialog on a composition it cannot draw;
//   - a LUMBRA.EDI that cannot be read (a count of 0 or beyond the file, a
//     version above 1, any read error) is said naming the file and the
//     line, kept for the user as LUMBRA.ED~, and the composition is made
//     afresh;
//   - a mode outside the three, a directory ending in a separator, or an
//     empty name were assertions: refused at the call with a message,
//     nothing written.
// The plans run's slot (lumbra_registra_composicion) hands the dialog the
// scale change of the running plans table (its fncCambiaEscala slots 3 and
// 2) when the run gave its scale-change record, and the run's movable-text
// callback, which takes a moved text's key as the plot file holds it.
// Not built: the progress window (the incidents are said in one message at
// the end of the run); switching the dialog engine's owner window and
// resource language (not in the tree: the drawing target alone is
// switched); the cancel of a run (no progress window to close).
// The two exports, lumbra_Lanzar and lumbra_prueba_periferico, carry their
// plain names here and in the suite's shared library velk_sesiones.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plat_base.h"
#include "plat_ventana.h"

#define LUMBRA_DIR_PLANOS "/usr/VELK/TEMPORAL/PLANOS"
#define LUMBRA_LISTA "/usr/VELK/TEMPORAL/DIBUJOS.LST"

struct SuperPlano;
struct planarray_t;

// A movable text moved in the edit dialog: its key in the plot file (NULL
// for a plain text) and its new displacement (a plain text's position).
typedef void (*lumbra_mueve_texto_t)(const char *clave, double dx, double dy);
typedef int16_t (*lumbra_hay_escalables_t)(void *datos);
typedef int16_t (*lumbra_cambia_escala_t)(void *nombres, void *datos, int32_t *div1, int32_t *div2);

// The composition entry (see the head); the answer carries nothing.
// Exported under its plain name, as the suite's programs call it.
extern "C" int lumbra_Lanzar(plat_hwnd_t ventana, const char *nombre, void *planos, int16_t modo,
                  lumbra_mueve_texto_t mueve_texto, const char *directorio, void *datos, uint16_t opcion,
                  lumbra_hay_escalables_t hay_escalables, lumbra_cambia_escala_t cambia_escala);

// What a call did (tests and callers that report it).
typedef struct lumbra_resultado_t {
    BOOL rechazada;      // the arguments were refused
    BOOL conservada;     // the previous composition was kept
    BOOL compuesta;      // a composition was made afresh
    BOOL recuperada;     // backups without originals were restored first
    BOOL cancelada;
    uint32_t hojas;      // sheets of the composition saved
    std::string avisos;  // the incidents said at the end
} lumbra_resultado_t;
int lumbra_ejecuta(const char *nombre, void *planos, int16_t modo, const char *directorio, void *datos,
                   uint16_t opcion, lumbra_hay_escalables_t hay_escalables, lumbra_cambia_escala_t cambia_escala,
                   lumbra_mueve_texto_t mueve_texto, lumbra_resultado_t *resultado);

// The directory of a call (NULL: LUMBRA_DIR_PLANOS), created with its
// parents; "" when it ends in a separator or cannot be created.
std::string lumbra_directorio(const char *directorio);
// Text n of the environment catalog with its "%s" filled (a read error's
// text, a path: never taken as a format).
std::string lumbra_texto(uint16_t n, const std::string &valor = "");
// Restores the backups that have no originals; CIERTO when it restored any.
BOOL lumbra_restaura_copias(const char *directorio);
// Deletes the composition's own files of the directory (see the head).
void lumbra_borra_composicion(const char *directorio);
// The inputs copied into the directory; FALSO when one cannot be copied.
BOOL lumbra_copia_ficheros_entrada(const char *directorio);

// A saved composition as a reader sees it (callers and tests that check
// what a run left): per distribution its peripheral and sheets, per sheet
// its size value, size (cm), history file and drawings (the first piece's
// plot file and place, family and index).
struct lumbra_dibujo_leido_t {
    std::string fichero;
    double x, y;
    uint32_t familia, indice;
};
struct lumbra_hoja_leida_t {
    int32_t formato;
    std::string nombre_formato;
    double ancho, alto;
    std::string historico;
    std::vector<lumbra_dibujo_leido_t> dibujos;
};
struct lumbra_distribucion_leida_t {
    uint16_t periferico;
    std::vector<lumbra_hoja_leida_t> hojas;
};
// FALSO (*error names the file and line) when it cannot be read.
BOOL lumbra_lee_composicion(const char *directorio, std::vector<lumbra_distribucion_leida_t> *composicion,
                            std::string *error);

// The composition dialog and printing, registered by their library; NULL:
// BATCH_NO and BATCH_IMPRIMIR compose and say once that they are not
// available.  Called with the composition read back (BATCH_NO or
// BATCH_IMPRIMIR); CIERTO when the composition changed and must be saved
// again.  *aviso gains what it has to say.
struct superpla_entorno_t;
struct idx_fichero_t;
struct lista_perifericos_t;
typedef struct lumbra_composicion_t {
    const char *nombre;                     // the composition's name
    SuperPlano *composicion;
    const superpla_entorno_t *entorno;      // sizes, false sizes, tables, directory (system path)
    idx_fichero_t *contornos;               // CONTORNO, open for writing
    const lista_perifericos_t *perifericos;
    int16_t modo;
    void *planos;                           // the caller's record (the plans run: its title-block texts)
    void *datos;
    lumbra_cambia_escala_t cambia_escala;
    lumbra_mueve_texto_t mueve_texto;
    std::string *aviso;
    lumbra_hay_escalables_t hay_escalables;  // NULL: drawings cannot be rescaled
} lumbra_composicion_t;
typedef BOOL (*lumbra_dialogo_t)(const lumbra_composicion_t *c);
void lumbra_registra_dialogo(lumbra_dialogo_t dialogo);
// LUMBRA as the plans run's composition and the details library's (their
// slots filled with lumbra_Lanzar).
void lumbra_registra_composicion(void);

// Test hook: called once the backups are taken, before the new composition
// is written; FALSO stops the run there, as a stop of the program would.
typedef BOOL (*lumbra_gancho_t)(const char *directorio);
void lumbra_pon_gancho(lumbra_gancho_t gancho);
