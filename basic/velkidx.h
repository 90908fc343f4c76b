// velkidx.h - indexed files: many variable-length records found by key.
//
// An indexed file named N (a path without extension) is a pair:
//   N.IDX  the index: header, the keys in ascending byte order with the
//          offset and size of each key's block, the free blocks, and the
//          access log (user and time of each save, at most 50, oldest first);
//   N.DAT  the data: blocks at the offsets the index gives; gaps are free.
// While a save is under way the backups N.ID$ and N.DA$ exist, and while
// they are being made the empty marker N.$$$ too: backups without a marker
// are complete, and the next open for writing (or the next save) copies
// them back, so a save cut short never leaves a mix of old and new.
//
// Index layout (version 2 as written, 1 and 0 still read), little-endian:
//   uint16 0xFFFF, uint16 version, uint16 key length, int32 data length
//   (0 without keys), uint32 keys N, uint32 free blocks F; N entries {key
//   bytes, int32 offset, int32 size, int32 relation size, int32 relation
//   offset only when that size is not 0}; F entries {int32 offset, int32
//   size}; uint32 log entries, each {uint16 length + user name, int32 time,
//   eight uint16 (seconds, minutes, hour, day, month 0-11, years since 1900,
//   weekday 0-6, day of year) and one int16 daylight flag}.  Version 1 has no
//   log; version 0 no marker, no version, no relation fields and no log.
//   Bytes after the last field are ignored.
//
// Records: idx_fichero_t belongs to the module from idx_abre to
// idx_cierra_abierto (files still open at exit are saved and closed then).
// The whole index lives in memory; written records stay in memory until the
// save, so nothing reaches N.DAT before idx_guarda or idx_cierra_abierto.
// A new key costs a search in the table and in a tree of the keys new since
// the last save (see claves_nuevas), never a move of the table; the table
// written is the same whatever the order the keys came in.
// Data buffers (idxdatos.h) handed to idx_graba_datos are consumed; those
// from idx_lee_datos belong to the caller.
//
// Sharing: the first program that opens the file for writing shuts other
// writers out until it closes it; they get read access, or wait with
// `exclusivo`.  A reader reads records inside a read level, which keeps the
// index locked against saves and reads it again when the level opens.
//
// Rules that hold: keys strictly ascending, each exactly tamClave long, no
// zero byte inside; occupied and free blocks never overlap; tam_fdatos is the
// end of the furthest occupied block.  An absent block has offset
// IDX_SIN_BLOQUE and size 0.  Keys are never removed.
#pragma once

#include <climits>
#include <cstdio>
#include "array.h"
#include "idxdatos.h"
#include "plat_base.h"
#include "semaforo.h"

#define IDX_FICH_LECTURA SEM_ACC_LECTURA           // 0: read
#define IDX_FICH_ESCRITURA SEM_ACC_ESCRITURA       // 1: write
#define IDX_FICH_NO_ACCESIBLE SEM_ACC_NO_ACCESIBLE // 2: not accessible

#define IDX_VERSION_ACTUAL 2
#define IDX_MAX_REGISTRO 50          // entries the access log keeps
#define IDX_SIN_BLOQUE INT32_MAX     // offset of an absent block
#define IDX_AVISO_LIBERA 3           // code of the hook call before the record is freed

typedef struct idx_clave_t {         // one key of ocupado[]
    char *clave;                     // own string of tamClave characters
    int32_t offset_datos;
    int32_t tamanyo_datos;
    int32_t offset_relaciones;
    int32_t tamanyo_relaciones;
    BOOL bloque_en_memoria;          // the data has a copy in the in-memory list
    BOOL relacion_en_memoria;
    int32_t posicion_bloque;         // index into the in-memory lists, -1 when none
    int32_t posicion_relacion;
} idx_clave_t;

typedef struct idx_libre_t {         // one free block of libre[]
    uint32_t offset;
    uint32_t tamanyo;
} idx_libre_t;

typedef struct idx_entrada_registro_t {   // one save in the access log
    char *nombre_usuario;
    int32_t tiempo;                  // seconds since 1 January 1970 UTC
    uint16_t segundos, minutos, hora, dia, mes, anyo, dia_semana, dia_anyo;   // local time
    int16_t horario_verano;
} idx_entrada_registro_t;

typedef struct idx_fichero_t idx_fichero_t;
typedef struct idx_claves_nuevas_t idx_claves_nuevas_t;   // kept by the module
// Notification hook: called with the record, its datum and IDX_AVISO_LIBERA.
typedef void (*idx_funcion_aviso_t)(idx_fichero_t *fichero, void *dato, int codigo);

struct idx_fichero_t {
    uint16_t version;
    uint16_t tamClave;
    char *nombre;                    // own copy of N
    FILE *fdatos;                    // NULL only for a read open of a file without N.DAT
    FILE *fidx;
    int16_t tipo_acceso;             // IDX_FICH_LECTURA or IDX_FICH_ESCRITURA
    long fecha_indice;               // modification time of N.IDX when last read or written
    int32_t tam_fdatos;

    uint32_t num_bloques_ocupados;
    idx_clave_t *ocupado;            // sorted by key (see claves_nuevas)
    uint32_t num_bloques_libres;
    idx_libre_t *libre;              // unordered

    uint32_t num_bloques_en_memoria;         // slots; a dropped copy leaves NULL
    void **bloques_en_memoria;               // copies written since the last save
    char **claves_bloques_en_memoria;
    uint32_t num_relaciones_en_memoria;
    void **relaciones_en_memoria;
    char **claves_relaciones_en_memoria;

    array_t *registro;               // elem_PUNTERO of idx_entrada_registro_t, oldest first

    sem_bloqueo_t *bloqueo_idx;      // lock of the open read level, NULL outside one
    uint16_t numNiveles;             // nested read levels
    BOOL modificado;                 // the index must be written
    idx_funcion_aviso_t funcion_aviso;   // NULL unless a caller sets it
    void *dato_aviso;

    // Kept by the module.
    FILE *fcopia_idx;                // the backups while a save holds them
    FILE *fcopia_datos;
    BOOL tam_exacto;                 // tam_fdatos is the computed end, not the file's length
    uint32_t cap_ocupado, cap_libre, cap_bloques, cap_relaciones;
    // Keys written since ocupado[] was last brought up to date, in a search
    // tree of their own (NULL when there are none): a key that does not go
    // after the last one of ocupado[] waits there, so that writing keys in
    // any order never moves the whole table.  They join ocupado[], in
    // order, at the save, at idx_posicion_clave and at idx_ordena_claves.
    idx_claves_nuevas_t *claves_nuevas;
};

// ---- files
BOOL idx_existe_fichero(const char *nombre);       // N.IDX exists
// Comparison by identity, the condition of arr_ExisteEstructura for
// pointer arrays whose elements are compared as addresses.
BOOL idx_compara_punteros(void *a, void *b);
// Makes N an indexed file with no keys, keys of tamClave characters; N.IDX
// must not exist.  N.DAT is made by the first open for writing.
void idx_crea_fichero(const char *nombre, uint16_t tamClave);
// Deletes N.DAT (when present) and N.IDX (a warning when it is missing).
void idx_borra(const char *nombre);
// Copies N.IDX and N.DAT of nombreBase to nombreCopia when the index
// exists; answers whether it existed.
BOOL idx_copia(const char *nombreBase, const char *nombreCopia);

// ---- opening and closing
// Opens with the access asked (IDX_FICH_LECTURA or IDX_FICH_ESCRITURA); the
// access granted may be weaker (idx_tipo_acceso).  `exclusivo` (write only)
// waits for write access.  NULL when the user gave up a wait, so that no
// record of an unread index is ever handed out.
idx_fichero_t *idx_abre(const char *nombre, int16_t tipo_acceso, BOOL exclusivo);
// The same; a granted access that differs is a failed check.
idx_fichero_t *idx_abre_exigiendo(const char *nombre, int16_t tipo_acceso, BOOL exclusivo);
int16_t idx_tipo_acceso(const idx_fichero_t *fichero);   // 0, 1 or 2
// Writes what changed and keeps the file open.  FALSO when the files could
// not be locked: the changes stay in memory for the next save.
BOOL idx_guarda(idx_fichero_t *fichero);
// Writes what changed, closes both files and frees the record.  FALSO when
// the save failed: the record then stays open (and is tried again at exit).
BOOL idx_cierra_abierto(idx_fichero_t *fichero);
// The files open now, in the order opened (NULL past the end), and the
// close of one as it stands on disk, unsaved: for the fuzz targets, which
// give back what a read the end hook stopped left open, as the exit
// handler does when a program ends on a report.
uint32_t idx_num_abiertos(void);
idx_fichero_t *idx_abierto(uint32_t i);
void idx_abandona(idx_fichero_t *fichero);

// ---- read levels (nested): reading records through a read open
// The outermost level locks the index, waiting while a save holds it, and
// reads it again; FALSO (nothing opened) when the user gave up the wait.
BOOL idx_abre_nivel_lectura(idx_fichero_t *fichero);
void idx_cierra_nivel_lectura(idx_fichero_t *fichero);

// ---- keys and records
BOOL idx_existe_clave(const idx_fichero_t *fichero, const char *clave);
// Position of a key of exactly tamClave characters in ocupado[], or ULONG_MAX.
unsigned long idx_posicion_clave(const idx_fichero_t *fichero, const char *clave);
// Brings the keys written since the last save into ocupado[], in order:
// for a caller that reads ocupado[] and num_bloques_ocupados directly.
void idx_ordena_claves(idx_fichero_t *fichero);
// New buffer holding the record of an existing key, full, cursor at 0.  From
// N.DAT it needs write access or an open read level.
idx_datos_t *idx_lee_datos(idx_fichero_t *fichero, const char *clave);
// Stores the buffer's bytes (at least one) as the record of clave, new or
// replaced; write access only.  The buffer is freed.
void idx_graba_datos(idx_fichero_t *fichero, const char *clave, idx_datos_t *datos);
// New key: texto (at most tamClave characters) padded with blanks.
char *idx_clave_rellena(const idx_fichero_t *fichero, const char *texto);
void idx_libera_clave(char *clave);   // a key made by idx_clave_rellena

// ---- for tests
// Steps of a save, in order, reported to the hook as they are reached.
enum {
    IDX_PASO_BLOQUEADO = 1,      // both files locked
    IDX_PASO_MARCA = 2,          // the marker exists, the backups are being made
    IDX_PASO_COPIA_INDICE = 3,   // N.ID$ is complete
    IDX_PASO_COPIAS = 4,         // both backups complete, marker gone
    IDX_PASO_BLOQUE = 5,         // one run of blocks written to N.DAT (may repeat)
    IDX_PASO_DATOS = 6,          // N.DAT complete with its new length
    IDX_PASO_INDICE_A_MEDIAS = 7,// part of the index written
    IDX_PASO_INDICE = 8,         // N.IDX complete
    IDX_PASO_COPIA_BORRADA = 9,  // N.ID$ deleted, N.DA$ not yet
    IDX_PASO_FIN = 10            // backups gone, files unlocked
};
typedef void (*idx_gancho_guardado_t)(idx_fichero_t *fichero, int paso);
void idx_pon_gancho_guardado(idx_gancho_guardado_t gancho);   // NULL: none
