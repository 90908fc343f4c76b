// velkio.h - tracked file I/O.
//
// Every file of every program is opened, read, written, positioned and
// closed through this layer, so that no file operation fails silently: a file
// that cannot be opened, a short read or write, a failed seek, tell or close
// warns with the file's name (and, for opens, reads and writes, the caller's
// module and line) and ends the program with exit code 4.  Nothing is ever
// handed back after such a failure, so callers do not test results, except
// the explicit NULL of lc_fopen_sin_control, lc_fopen_si_existe and
// lc_fopen_compartido and the BOOL of the lock calls.
//
// The layer keeps a process-wide table of the streams it opened, each with
// its own copy of the path as the caller gave it (the table owns the copies;
// lc_fclose frees them).  With ENPRUEBA set it warns about a path opened
// twice, about a stream closed that it did not open and, at exit, about the
// streams left open.  Streams of lc_fopen_sin_control are not tracked and are
// closed with the plain fclose.
//
// Paths are the suite's paths (drive-relative, either slash, OEM code page);
// they are turned into the system form by vdir_ruta_sistema before every
// system call.  `modulo` and `linea` are the caller's MODULO_FUENTE and
// __LINE__, used in messages only.  Byte-range locks are non-blocking
// open-file-description locks.  Free-space figures are 64-bit; a free-space
// query that fails is never taken for a full disk.
#pragma once

#include <cstdio>
#include "plat_base.h"

// ---- opening
// Opens with the standard mode string, others may share; never returns NULL.
FILE *lc_fopen(const char *ruta, const char *modo, const char *modulo, int linea);
// Plain open of the system form: no tracking, no message; NULL on failure.
FILE *lc_fopen_sin_control(const char *ruta, const char *modo);
// Tracked open; NULL only when the file does not exist (any other failure stops).
FILE *lc_fopen_si_existe(const char *ruta, const char *modo);
// Open that denies writes to others; *abierto 1 and tracked on success,
// 0 and NULL otherwise, with no message.
FILE *lc_fopen_compartido(const char *ruta, const char *modo, BOOL *abierto,
                          const char *modulo, int linea);

// ---- closing
void lc_fclose(FILE *fichero);
// Closes, then warns (only) when the file's length differs from the last position.
void lc_fclose_comprobando_tamanyo(FILE *fichero);

// ---- reading, writing, positioning
// Both return num whenever they return.
size_t lc_fread(void *buffer, size_t tamanyo, size_t num, FILE *fichero,
                const char *modulo, int linea);
size_t lc_fwrite(const void *buffer, size_t tamanyo, size_t num, FILE *fichero,
                 const char *modulo, int linea);
// origen: SEEK_SET, SEEK_CUR or SEEK_END.
void lc_fseek(FILE *fichero, int32_t offset, int origen);
int32_t lc_ftell(FILE *fichero);
// The same with 64-bit positions, for files that may pass 2 GiB.
void lc_fseek64(FILE *fichero, int64_t offset, int origen);
int64_t lc_ftell64(FILE *fichero);
// num 8-byte doubles.
void lc_fread_doubles(size_t num, double *buffer, FILE *fichero);
// num 4-byte floats read into auxiliar, widened into destino.
void lc_fread_floats(size_t num, double *destino, float *auxiliar, FILE *fichero);
// num doubles written as 4-byte little-endian floats, through a buffer of
// its own.  A value that is not finite or does not fit a float is warned
// naming the file, its position and the value's index, and FALSO comes back
// with nothing of the record written (the old writer let an infinity or a
// NaN through as a result).
BOOL lc_fwrite_floats(size_t num, const double *valores, FILE *fichero);

// ---- byte-range locks (one non-blocking attempt; 0 bytes means 1)
// Both position the stream at (offset, origen) first and leave it there.
BOOL lc_bloquea(FILE *fichero, int32_t offset, int origen, int32_t num_bytes);
BOOL lc_desbloquea(FILE *fichero, int32_t offset, int origen, int32_t num_bytes);

// ---- queries
// Registered name; "(fichero NULL)" or "(no abierto con velkio)" otherwise.
// *registrado (may be NULL) gets 1 or 0.  The text belongs to the table.
const char *vio_nombre_fichero(FILE *fichero, BOOL *registrado);
// unidad 1 = A, 2 = B, ..., 0 = current drive.  Byte counts; FALSO on failure.
BOOL vio_espacio_libre_disco(int unidad, double *libres_usuario, double *total, double *libres);
// Free bytes for the user; 0.0 when the query fails.
double vio_bytes_libres(int unidad);
// Warns (#1336#) when the drive of ruta is full.
void vio_comprueba_espacio_disco(const char *ruta);

// ---- stops (never return)
// Read and write failures found by the layers above (binary, text, profile).
[[noreturn]] void vio_error_lectura(FILE *fichero);
[[noreturn]] void vio_error_escritura(FILE *fichero);
// Logs the system error text under the file's name and ends with code 4.
[[noreturn]] void vio_error_fatal(const char *nombre);

// ---- the table
void vio_registra_fichero(const char *nombre, FILE *fichero);
void vio_desregistra_fichero(FILE *fichero);
// Reports the files left open (ENPRUEBA) and empties the table; exit handler.
void vio_comprueba_cerrados(void);
// The streams of the table now, by place 0..vio_num_registrados()-1 (a
// close moves the last one into the place it frees); NULL past the end.
int32_t vio_num_registrados(void);
FILE *vio_fichero_registrado(int32_t i);
