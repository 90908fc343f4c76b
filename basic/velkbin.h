// velkbin.h - binary data files: header, typed values, safe replacement.
//
// A binary data file is a header followed by the owner's records:
//     debug byte   0 normal, 1 debug (every value but strings and raw bytes
//                  is preceded by a one-byte type letter)
//     version      unsigned short
//     signature    string (16-bit length, then the characters)
//     title        string
// Every value is stored little-endian, field by field: 'u' unsigned short (2)
// or unsigned long (4), 's' short (2), 'l' long (4), 'b' byte and BOOL (1),
// 'c' char and S/N flag (1), 'd' double (8), 'p' 2D point (two doubles).
// A "long" is 32 bits, as in the files the suite always wrote.
//
// Debug mode belongs to the stream: a header written or read through this
// module fixes it for that stream until bin_cierra_escritura or
// bin_cierra_lectura; a stream without a header carries no type letters.
// Once a header has been written while GRABARCONDEBUG is set, every later
// header of the run is written in debug mode too.
//
// A file is written under the extension TM$ and only takes its real name in
// bin_cierra_escritura, after its data is on disk; the previous version stays
// under the name whose extension ends in '$' (".Q8E" keeps ".Q8$").  At every
// moment a complete file stands under the real name or the backup name.
//
// Strings read here are new heap strings the caller frees with cad_libera;
// an optional double read is a new block freed with mem_free.  Every length
// read from a file is checked against what the file still holds; short reads,
// bad lengths and mismatched letters stop the program naming the file.
#pragma once

#include <cstdio>
#include <cstdint>
#include "plat_base.h"

// --- header and files ---
// Deletes fich_ultimo (when given), opens nomfich with extension TM$ and
// writes the header.
FILE *bin_abre_escritura(const char *nomfich, uint16_t version, const char *firma,
                         const char *titulo, const char *fich_ultimo);
// Flushes to disk, closes, keeps the previous file as backup, gives the TM$
// file its real name and writes the last-file record (when given).
void bin_cierra_escritura(FILE *fichero, const char *nomfich, const char *fich_ultimo);
// Deletes fich_ultimo (when given), opens nomfich and reads the header.  A
// newer version or another signature is a failed check that ends the program
// even when ignored.  *titulo is a new string.
FILE *bin_abre_lectura(const char *nomfich, uint16_t version_actual, const char *firma,
                       const char *fich_ultimo, uint16_t *version, char **titulo);
void bin_cierra_lectura(FILE *fichero, const char *nomfich, const char *fich_ultimo);
// Forgets the debug mode of a stream a stopped read leaves (the fuzz
// targets close it themselves; fuzz/fz_gancho.h).
void bin_olvida_fichero(FILE *fichero);
// Whether nomfich is a file of this signature, not newer than version_actual;
// copies at most longitud characters of its title into titulo (no terminator
// when the title fills them).  A missing file stops; a damaged or foreign
// one only answers FALSO.
BOOL bin_lee_titulo(const char *nomfich, uint16_t version_actual, const char *firma,
                    uint16_t longitud, char *titulo);

// --- last-file record (a small text data file) ---
char *bin_lee_fich_ultimo(const char *fich_ultimo);              // new string or NULL
void bin_graba_fich_ultimo(const char *nomfich, const char *fich_ultimo);   // NULL nomfich deletes

// --- debug byte and type letters ---
// Reads the debug byte and fixes the stream's mode; FALSO when no byte could
// be read or it is neither 0 nor 1 (the mode is then left as it was).
BOOL bin_lee_modo_debug(FILE *fichero);
void bin_graba_modo_debug(FILE *fichero);
void bin_graba_tipo(char letra, FILE *fichero);       // only in debug mode
void bin_comprueba_tipo(char letra, FILE *fichero);   // only in debug mode; stops on a mismatch
// Whether the stream's values carry their type letters (for callers that
// put a block of typed values together in memory and write or read it at once).
BOOL bin_modo_debug(FILE *fichero);
// A file without a header of its own (a job's walls file): its writer fixes
// the stream's mode with bin_graba_con_debug, its reader with what the file
// shows; either forgets it with bin_olvida_fichero before the close.
void bin_pon_modo_debug(FILE *fichero, BOOL debug);
BOOL bin_graba_con_debug(void);   // whether a header written now would be in debug mode

// --- typed values: write, read, both directions (grabar CIERTO writes) ---
void bin_graba_ushort(uint16_t valor, FILE *fichero);
uint16_t bin_lee_ushort(FILE *fichero);
void bin_ushort(uint16_t *valor, FILE *fichero, BOOL grabar);

void bin_graba_ulong(uint32_t valor, FILE *fichero);
uint32_t bin_lee_ulong(FILE *fichero);
void bin_ulong(uint32_t *valor, FILE *fichero, BOOL grabar);

void bin_graba_short(int16_t valor, FILE *fichero);
int16_t bin_lee_short(FILE *fichero);
void bin_short(int16_t *valor, FILE *fichero, BOOL grabar);

void bin_graba_long(int32_t valor, FILE *fichero);
int32_t bin_lee_long(FILE *fichero);
void bin_long(int32_t *valor, FILE *fichero, BOOL grabar);

void bin_graba_byte(BYTE valor, FILE *fichero);
BYTE bin_lee_byte(FILE *fichero);
void bin_byte(BYTE *valor, FILE *fichero, BOOL grabar);

void bin_graba_char(char valor, FILE *fichero);
char bin_lee_char(FILE *fichero);
void bin_char(char *valor, FILE *fichero, BOOL grabar);

void bin_graba_double(double valor, FILE *fichero);
double bin_lee_double(FILE *fichero);
void bin_double(double *valor, FILE *fichero, BOOL grabar);

void bin_graba_bool(BOOL valor, FILE *fichero);   // CIERTO or FALSO only
BOOL bin_lee_bool(FILE *fichero);                 // a byte other than 0 or 1 stops
void bin_bool(BOOL *valor, FILE *fichero, BOOL grabar);

// At most 65535 characters.  Reading gives a new string; bin_cadena reading
// replaces *cadena without freeing what it held.
void bin_graba_cadena(const char *cadena, FILE *fichero);
char *bin_lee_cadena(FILE *fichero);
void bin_cadena(char **cadena, FILE *fichero, BOOL grabar);

void bin_graba_s_n(char dato, FILE *fichero);   // 'S' or 'N'
char bin_lee_s_n(FILE *fichero);                // another character stops

// --- optional values (a presence byte, then the value) ---
void bin_graba_cadena_opcional(const char *cadena, FILE *fichero);   // NULL: absent
char *bin_lee_cadena_opcional(FILE *fichero);                        // NULL when absent
void bin_graba_double_opcional(const double *valor, FILE *fichero);  // NULL: absent
double *bin_lee_double_opcional(FILE *fichero);                      // new block or NULL

// --- points and raw bytes ---
void bin_graba_punto2d(double x, double y, FILE *fichero);
void bin_lee_punto2d(double *x, double *y, FILE *fichero);
void bin_graba_bytes(const void *buffer, uint16_t num, FILE *fichero);   // no letter
void bin_lee_bytes(void *buffer, uint16_t num, FILE *fichero);
