// dxcfich.h - template sets: up to 50 DXF drawings converted into one file.
//
// A set file (".dxc") holds its directory and the drawings' blocks:
//
//     offset  size     field
//     0       2        int16 number of drawings, 0..50
//     2       50 x 14  directory: int32 block offset (0 empty), 8 chars name
//                      padded with blanks (no NUL), int16 layers (0 empty)
//     702     ...      drawing blocks in the order they were added
//
//     drawing block:  double xmin, ymin, xmax, ymax | int16 ncapas |
//                     int16 visible | ncapas x layer entry | records ('f'
//                     after each layer's, 'F' after the last; dxfentf.h)
//     layer entry (102): int32 offset of its first record | 90 bytes name,
//                     NUL-terminated | int16 pattern | int16 colour |
//                     int16 visible | int16 texts visible
//
// The set stays open for reading and writing while loaded; every change is
// written at once.  An opened set is checked first (count, offsets, layer
// counts against the file's length): a damaged set is refused with "#1338#".
// Removing a drawing writes the compacted set beside it and renames it over
// the old one, so a kill leaves the old or the new set whole.
//
// Memory mode keeps the directory and every layer table in memory (records
// owned by this module; dxc_suelta does nothing).  When memory runs out the
// module switches to disk mode for the rest of the run: the accessors read a
// fresh record from the file each time, and dxc_suelta frees it.  Stored
// negative colours and radii are read as positive.
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"

#define DXC_MAXFICHEROS 50
#define DXC_CABECERA 702

typedef struct dxc_capa_t {
    int32_t posicion;
    char nombre[90];
    int16_t patron;
    int16_t color;      // absolute value
    int16_t visible;
    int16_t textos;
} dxc_capa_t;

typedef struct dxc_fichero_t {
    int32_t posicion;   // block offset
    char nombre[9];
    int16_t ncapas;
    dxc_capa_t *capas;  // memory mode: ncapas records; disk mode: NULL
    double xmin, ymin, xmax, ymax;
    int16_t visible;
} dxc_fichero_t;

// --- the module ---
void dxc_inicia(BOOL con_DXF);            // also hides the templates
void dxc_termina(void);
BOOL dxc_con_DXF(void);                   // the program uses templates at all

// Templates shown under the drawing (the environment record's flag, read by
// the dialog engine's plan views); cleared at start, set when a set is
// opened or created through the options (dxcop.h).
extern int16_t plantillasDXF;

// --- sets ---
BOOL dxc_crea_juego(const char *ruta);
BOOL dxc_abre_juego(const char *ruta);   // FALSO for a missing or damaged set
void dxc_cierra_juego(void);
BOOL dxc_reabre(void);
BOOL dxc_anyade_dxf(const char *ruta);   // "#1340#" when full
BOOL dxc_quita_fichero(int16_t nf);      // after the user confirms
int16_t dxc_num_ficheros(void);
FILE *dxc_juego(void);                   // the open set file, or NULL
const char *dxc_ruta_juego(void);        // the path of the last set opened or created ("" none)
BOOL dxc_modo_disco(void);

// --- accessors ---
dxc_fichero_t *dxc_fichero(int16_t nf, BOOL siguiente);   // NULL past the count
dxc_capa_t *dxc_capa(dxc_fichero_t *f, int16_t nca, BOOL siguiente);
void dxc_suelta(void *registro);

// --- the records of a layer ---
// Reads the records of the layer that starts at posicion in the set file f,
// one by one, handing each to visita(registro, dato), up to the layer's end
// ('f' or 'F'); Escape pressed stops the walk, a damaged record stops it with
// "#1358#".  The record handed over lives only during the call.
struct dxfe_registro_t;
typedef void (*dxc_visita_registro_t)(const struct dxfe_registro_t *registro, void *dato);
void dxc_recorre_capa(FILE *f, int32_t posicion, dxc_visita_registro_t visita, void *dato);

// --- the environment's parts (filled by the environment shell) ---
// Asks "#1372#\n#1373#" with the drawing's name; CIERTO for yes.  Without a
// hook the removal goes ahead.
typedef BOOL (*dxc_gancho_confirma_t)(const char *nombre);
void dxc_pon_gancho_confirma(dxc_gancho_confirma_t gancho);
// Called halfway through the writing of a compacted set (tests stop the
// program there).
typedef void (*dxc_gancho_quita_t)(void);
void dxc_pon_gancho_quita(dxc_gancho_quita_t gancho);
