// velkperi.h - the installation's sheet formats and output devices.  The
// formats are the paper formats on which drawings are composed, kept in
// "/usr/VELK/PLANOS/formatos.cfg"; the devices (further below) are in
// "perifwin.cfg" with a settings file a printer.  Each
// format has a name, the four margins of its sheet frame and one or more
// sheet sizes, one of them the default.  Output devices name a format by
// its place in the list.  The composition library reads the same file with
// the same reader, so the layout below binds both.
//
// Records: lista_formatos_t owns its array of formats; each format owns its
// sizes.  perif_libera_formatos frees both and leaves the list empty; every
// read is followed by a free of the same record.
//
// The file (text, CR-LF written, LF read; ";" comments and blanks, tabs and
// commas skipped before numbers):
//
//   0                          version, the only one
//   <n>                        number of formats, 0..PERIF_MAX_FORMATOS
//   then n times:
//     <nombre>                 whole line, at most 19 characters
//     <izq>, <der>, <sup>, <inf>   margins in mm, 0..127
//     <numPlanos>, <numDefecto>    1..PERIF_MAX_PLANOS, 0..numPlanos-1
//     then numPlanos times:
//       <dimx>, <dimy>, <nombre>   mm (0..32767), then the rest of the line
//                                  as the size name, at most 9 characters
//
// Rules that hold for a list read or written: every count within its range,
// every default within its sizes, every name within its field.  A sheet
// size whose margins do not fit inside it is reported and kept.
//
// Departures on purpose:
// - Counts and the default size were checked only as assertions that go
//   on reading; here a count outside its range, a count
//   the rest of the file cannot hold, or a default outside the sizes refuses
//   the whole file (message naming file and line): the run takes the five
//   default formats and the file is left untouched, never rewritten from a
//   refused read.  Reading on would allocate a negative count and index a
//   size outside its format.
// - A name longer than its field refuses the file rather than ending the
//   program (the text-file layer's stop); a margin above 127 mm, which the
//   signed 8-bit field cannot hold, refuses it as well rather than wrapping.
// - The writer refuses (FALSO, nothing written) a list that the reader
//   would refuse, so that no file is ever written that cannot be read back;
//   it writes through a temporary file renamed over the old one.
//
// Printer settings files "/usr/VELK/PLANOS/perifwin.dm<n>" (n one digit,
// the owning device's place in the devices file).  Writing the devices
// moves each file to its device's new place.  Departure, on purpose: the
// move was "delete the file of the new index, rename the old one to it",
// which, when two devices exchange places, deletes the settings of the
// second before it moves; here every file that changes index goes to a
// temporary name first and then to its new index, so no file is deleted
// while a device owns it.
//
// Output devices "/usr/VELK/PLANOS/perifwin.cfg": at most eight named
// devices, each a printer (PT_IMPR_WIN) or a DXF destination (PT_DXF), each
// tied to a sheet format by its place.  The file (text, CR-LF written):
//
//   4                              version (0..4 read)
//   <n>      ; ...                 devices, 0..PERIF_MAX_PERIFERICOS
//   <m>      ; ...                 printers installed when it was written
//   then n times:
//     <nombre>                     at most 30 characters
//     Impresora | DXF
//     <formato> ; ...              a place in formatos.cfg (0 when beyond)
//     con_marco | sin_marco
//     con_limites | sin_limites
//     DXF:       <directorio> (80), <phi> (3), <divEscala> (1, 100, 1000),
//                <tipoLetra> (8), [v1+] compatible_autocad | no_compatible_autocad,
//                [v4] <juegoCaracteres> | [v2, v3] ansi_windows | ibm_ms_dos
//     Impresora: <indice_inst> ; ..., <indice_peri> ; ... (its place in the
//                file), <printer name> (63), <driver> (15), <port> (127)
//
// A printer device's settings "/usr/VELK/PLANOS/perifwin.dm<n>", n its
// indice_peri (binary, little-endian):
//
//   offset  width  content
//   0       2      indice_peri
//   2       2      L1 = strlen(printer name) + 1
//   4       2      L2 = strlen(driver) + 1
//   6       4      offset of the block = 14 + L1 + L2
//   10      4      S = size of the block
//   14      L1     printer name, terminated
//   14+L1   L2     driver, terminated
//   14+L1+L2 S     the settings block
//
// The settings block (perif_bloque_t, owned by the device as hDevMode) is
// the printer's set-up record as the platform's printer keeps it
// (plat_imp_modo_t), in bytes of its own stated sizes:
//
//   offset  width  content
//   0       64     device name, terminated
//   64      2      tamPropio = size of this public part (72; more from a newer build)
//   66      2      extra = driver-private bytes after the public part
//   68      2      orientation (1 portrait, 2 landscape)
//   70      2      copies
//   72      extra  private bytes, kept as they are
//
// and S = tamPropio + extra.  The installed printers are the keys of the
// printers profile's [devices] (plat_perfil_lee), each "driver,port[,...]";
// a printer whose context opens counts as a raster printer (the platform's
// printers are all raster).  Records: lista_perifericos_t owns its array
// and each device its block; lista_impr_win_t owns its array.
//
// Departures on purpose (devices):
// - The device count was read as read (16 bits) and allocated: a count
//   above eight, or one the rest of the file cannot hold, refuses the file
//   (message naming file and line): the caller sees no devices, the file
//   untouched.  The same for a newer version, a name longer than its field,
//   an unknown type word or flag word (reading on would read every later
//   line into the wrong field), where reading stopped the program or asserted.
// - A printer's indice_peri other than its place in the file was an
//   assertion read on; it is said and taken as the place, which is the file
//   the writer gave it.
// - The settings file's size S was allocated as stored: S above the bytes
//   left in the file or other than the block's own stated sizes ignores the
//   file (the driver's defaults) with nothing allocated.
// - The devices file and every settings file are written through a
//   temporary file renamed over the old one; the settings files are moved
//   to their new places and written before the devices file names them.
// - A stop between the two passes of a move leaves "perifwin.tm<i>" files:
//   the next read or write moves each back to the place its header names
//   when that place is free (the devices file then still names it there).
// - An installed printer whose name, driver or port does not fit its field
//   is left out of the installed list.
//
// Not built: the printing half of the module (device contexts, print jobs
// and the device test page) and the devices dialog that says a moved format
// (with the plans entries and the device dialogs).
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"
#include "plat_impresora.h"

struct tpl_error_t;

#define PERIF_FICHERO_FORMATOS "/usr/VELK/PLANOS/formatos.cfg"
#define PERIF_VERSION_FORMATOS 0
#define PERIF_MAX_FORMATOS 64
#define PERIF_MAX_PLANOS 64
#define PERIF_TAM_NOMBRE_FORMATO 20   // with the terminator
#define PERIF_TAM_NOMBRE_PLANO 10
#define PERIF_MAX_MARGEN 127

typedef struct dim_plano_t {
    char nombre[PERIF_TAM_NOMBRE_PLANO];   // "A1"
    int16_t dimx, dimy;                    // mm
} dim_plano_t;

typedef struct formato_t {
    char nombre[PERIF_TAM_NOMBRE_FORMATO];   // may hold message tokens "#n#"
    int8_t margenIzq, margenDer, margenSup, margenInf;   // mm
    int16_t numDefecto;   // index of the default size
    int16_t numPlanos;
    dim_plano_t *dimPlano;   // numPlanos sizes, owned
} formato_t;

typedef struct lista_formatos_t {
    int32_t numFormatos;
    formato_t *formato;   // NULL when numFormatos is 0
} lista_formatos_t;

/* ---------------------------------------------------------------- reading */

// Reads the formats file into lista (empty on entry), writing the defaults
// first when the file is missing.  CIERTO when read; FALSO when refused (one
// message naming the file and line): lista then holds the five default
// formats for the run and the file is untouched.  No file even after
// writing the defaults: an empty list, FALSO.
BOOL perif_lee_formatos(lista_formatos_t *lista);
// The same over a file's bytes; nombre names the file.  Refused: lista
// empty, FALSO (the caller chooses what to use instead).  With error NULL
// the refusal and the margins that do not fit are shown; otherwise the
// refusal is recorded in error and nothing is shown.
BOOL perif_lee_formatos_texto(const char *texto, size_t tam, const char *nombre, lista_formatos_t *lista,
                              struct tpl_error_t *error);
// Opens the formats file and reads its header (version, format count),
// writing the defaults first when it is missing; the file is returned
// positioned after the header, the caller closes it (lc_fclose).  No file,
// or a header refused: NULL, version -1, count 0.
FILE *perif_abre_formatos(int32_t *version, int32_t *numFormatos);

/* ---------------------------------------------------------------- writing */

// Checks the list and writes the whole file (through a temporary file).
// FALSO, with a report and nothing written, when a count, a default or a
// name breaks the rules above.
BOOL perif_graba_formatos(const lista_formatos_t *lista);
// The file's text of lista (CR-LF lines); the caller frees it (cad_libera).
char *perif_texto_formatos(const lista_formatos_t *lista);
// Builds DIN A0 to A4 into lista (empty on entry).
void perif_crea_formatos_defecto(lista_formatos_t *lista);
// Builds the five default formats, writes them and frees them.
BOOL perif_formatos_defecto(void);

void perif_libera_formatos(lista_formatos_t *lista);

/* ---------------------------------------------------------------- printer settings files */

#define PERIF_PATRON_DM "/usr/VELK/PLANOS/perifwin.dm?"
#define PERIF_MAX_DM 10   // one digit
#define PERIF_SIN_FICHERO_DM UINT16_MAX   // a device that owns no settings file

// The settings file name of index indice (below 10) into buffer; FALSO
// (buffer "") when the index or the buffer does not allow it.
BOOL perif_nombre_fichero_dm(uint16_t indice, char *buffer, size_t tamMax);
// indices[i] is the settings file index owned by device i (or
// PERIF_SIN_FICHERO_DM); afterwards the file of every owner i is at index i
// and indices[i] is i.  A file nobody owns at an index taken is replaced;
// an owner whose file is missing moves nothing.  FALSO, with nothing
// moved, when an index is 10 or above, appears twice, or n is above 10.
BOOL perif_renumera_ficheros_dm(uint16_t *indices, int32_t n);

// The one-device form of the move: the settings file of impr_win's
// indice_peri goes to index nuevo (through the temporary name) and
// indice_peri becomes nuevo.
struct impr_win_t;
BOOL perif_renumera_fichero_dm(struct impr_win_t *impr_win, uint16_t nuevo);
// Moves back the temporary files a stop between the two passes left; the
// number of files moved back.
int32_t perif_recupera_ficheros_dm(void);

/* ---------------------------------------------------------------- devices */

#define PERIF_FICHERO_PERIFERICOS "/usr/VELK/PLANOS/perifwin.cfg"
#define PERIF_VERSION_PERIFERICOS 4
#define PERIF_MAX_PERIFERICOS 8
#define PT_DXF 2
#define PT_IMPR_WIN 3

#define PERIF_TAM_MODO 72          // public part of a settings block
#define PERIF_TAM_DISPOSITIVO 64

typedef struct perif_bloque_t {
    uint32_t tam;     // S
    uint8_t *datos;   // tam bytes, owned
} perif_bloque_t;

typedef struct impr_win_t {
    char nombre[64];    // as the profile lists it, OEM code page
    char driver[16];
    char salida[128];
    uint16_t indice_inst;   // place in the installed list
    uint16_t indice_peri;   // place of the device, the digit of its settings file
    perif_bloque_t *hDevMode;   // NULL when not loaded; owned by the device
} impr_win_t;

typedef struct dxf_win_t {
    char directorio[82];
    double divEscala;   // 1, 100 or 1000
    char phi[5];
    char tipoLetra[11];
    int16_t paraAutocad;
    int32_t juegoCaracteres;   // 0 MS-DOS, 1 ANSI, 2 without accents
} dxf_win_t;

typedef struct periferico_t {
    char nombre[32];
    int32_t tipo;   // PT_DXF, PT_IMPR_WIN
    uint16_t formato;
    int16_t marco, limites;
    dxf_win_t dxf;
    impr_win_t impwin;
} periferico_t;

typedef struct lista_perifericos_t {
    uint16_t numero;
    periferico_t *lista;   // NULL exactly when numero is 0
} lista_perifericos_t;

typedef struct lista_impr_win_t {
    uint16_t numero;
    impr_win_t *lista;   // NULL when empty
} lista_impr_win_t;

// Reads the devices: the formats' count from formatos.cfg, the file, then
// each stored printer matched to the installed ones (found: its settings
// loaded; not found: the Yes/No question "#1825#\n#1826#", Yes taking the
// first installed printer, No dropping it; none installed: "#1825#\n#1827#"
// and dropped).  No file: empty, CIERTO.  Refused: empty, FALSO, one message.
BOOL perif_lee_perifericos(lista_perifericos_t *perif);
// The devices of a file's bytes as stored (no matching); numFormatos bounds
// the formats (a device beyond takes 0); *numImpresoras the stored printer
// count.  Refused: empty, FALSO, the reason in error (nothing shown but the
// "#801#" of a bad flag word).
BOOL perif_lee_perifericos_texto(const char *texto, size_t tam, const char *nombre, int32_t numFormatos,
                                 lista_perifericos_t *perif, uint16_t *numImpresoras, struct tpl_error_t *error);
// Writes the settings files (moved to the devices' places first), then the
// devices file (version 4), each through a temporary file.  FALSO, nothing
// written, when a device breaks the reader's rules.
BOOL perif_graba_perifericos(lista_perifericos_t *perif);
// The devices file's text (CR-LF); freed by the caller (mem_free).
char *perif_texto_perifericos(const lista_perifericos_t *perif, uint16_t numImpresoras);
void perif_libera_perifericos(lista_perifericos_t *perif);

/* ---------------------------------------------------------------- installed printers */

void perif_lista_impresoras(lista_impr_win_t *lista_inst);
void perif_libera_impresoras(lista_impr_win_t *lista_inst);
// Name, driver and port from installed printer impr_win->indice_inst; the
// rest cleared but the two indices (the caller freed a loaded block).
void perif_copia_impresora(impr_win_t *impr_win, const lista_impr_win_t *lista_inst);
// 1 when the stored printer is installed (indice_inst, name and port
// possibly taken over), else 0.
int perif_busca_impresora(impr_win_t *impr_win, const lista_impr_win_t *lista_inst, uint16_t numGrabadas);

/* ---------------------------------------------------------------- settings blocks */

void perif_libera_devmode(impr_win_t *impr_win);
// Loads hDevMode (NULL before) from the device's settings file when the
// file belongs to this printer and its sizes hold; else leaves it NULL.
void perif_lee_devmode(impr_win_t *impr_win);
// Writes the device's settings file when hDevMode is set (temporary file
// renamed); FALSO when the write failed.
BOOL perif_graba_devmode(impr_win_t *impr_win);
// A settings file's bytes checked and its block taken (NULL when it does
// not belong to nombre/driver at index indice or its sizes do not hold).
perif_bloque_t *perif_bloque_de_fichero(const uint8_t *bytes, size_t tam, uint16_t indice, const char *nombre,
                                        const char *driver);
// A block of the platform's set-up record, and back (FALSO when the block's
// own sizes do not hold).
perif_bloque_t *perif_bloque_de_modo(const plat_imp_modo_t *modo);
BOOL perif_modo_de_bloque(const perif_bloque_t *bloque, plat_imp_modo_t *modo);
void perif_libera_bloque(perif_bloque_t *bloque);
