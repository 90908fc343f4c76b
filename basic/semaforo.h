// semaforo.h - file coordination between the suite's programs.
//
// Programs that share a file coordinate in two ways:
//   - byte-range locks that wait: one attempt, and while another program
//     holds the region a small window counts the attempts, retrying every
//     second, until the lock is had or the user cancels;
//   - shared opens: a write open shuts other writers out until it closes
//     (readers are never shut out); a program that asks for write access
//     while another one has it gets read access instead, or, with the
//     exclusive open, waits for write access retrying every half second.
//
// Records: a sem_bloqueo_t lives from its creation to sem_desbloquea, which
// frees it; the region stays locked in between when `bloqueado` says so.
// The wait records exist only during a wait and go to the progress window as
// typed generic pointers.  Every stream handed out is a tracked stream,
// closed by the caller with lc_fclose.
//
// Rules that hold: locks are advisory and never block; a region is recorded
// by its absolute start, so moving the stream never changes what is
// unlocked.  An exclusive lock needs a descriptor that may write; on the
// rare stream whose descriptor may only read (a file the program may not
// write) the lock taken is a shared one, which still keeps every exclusive
// lock out.
#pragma once

#include <cstdio>
#include "plat_base.h"

struct progreso_t;

// Access kinds of shared opens.
#define SEM_ACC_LECTURA 0        // read
#define SEM_ACC_ESCRITURA 1      // write, other writers shut out
#define SEM_ACC_NO_ACCESIBLE 2   // no stream

#define SEM_ESPERA_BLOQUEO_MS 1000   // between two attempts at a locked region
#define SEM_ESPERA_ACCESO_MS 500     // between two attempts at exclusive write access

typedef struct sem_bloqueo_t {
    BOOL bloqueado;       // the region is locked now
    FILE *fichero;
    int32_t num_bytes;    // 0 stands for 1
    int32_t offset;       // absolute start of the region
    int16_t origen;       // SEEK_SET once the record exists
} sem_bloqueo_t;

typedef struct sem_espera_bloqueo_t {
    sem_bloqueo_t *bloqueo;
    int32_t intentos;     // failed retries so far
    BOOL ocupado;         // a retry is running
} sem_espera_bloqueo_t;

typedef struct sem_espera_acceso_t {
    const char *nombre_fichero;
    int16_t tipo_acceso_concedido;
    BOOL se_ha_creado_nuevo;
    FILE *fichero;        // the stream obtained, once write access is granted
    const char *modo;
    int32_t intentos;
    BOOL ocupado;
} sem_espera_acceso_t;

// ---- locks
// One attempt at the region (offset, origen as fseek takes them); the stream
// is left at the region's start.
sem_bloqueo_t *sem_crea_bloqueo(FILE *fichero, int32_t offset, int32_t num_bytes, int origen);
// Locks the region, waiting while another program holds it; `bloqueado`
// tells whether the lock was finally had (FALSO: the user gave up).
sem_bloqueo_t *sem_bloquea_esperando(FILE *fichero, int32_t offset, int32_t num_bytes, int origen);
// From offset 0 over the file's current length (1 byte for an empty file).
sem_bloqueo_t *sem_bloquea_fichero(FILE *fichero);
// From offset 0 over the file's current length plus `bytes`.
sem_bloqueo_t *sem_bloquea_fichero_ampliado(FILE *fichero, int32_t bytes);
BOOL sem_bloqueado(const sem_bloqueo_t *bloqueo);
// Unlocks the region when it is locked and frees the record.
void sem_desbloquea(sem_bloqueo_t *bloqueo);

// ---- shared opens
// Write asked of an existing file: write access, or read access (the mode
// reduced to "r", "rt" or "rb") while another program writes it.  Read asked:
// the mode must be a read mode.  A missing file can only be asked for write,
// with a creating mode ("w+b"); it is then reported as new.  NULL with
// SEM_ACC_NO_ACCESIBLE when nothing could be opened.
FILE *sem_abre(const char *nombre_fichero, const char *modo, int16_t tipo_acceso_solicitado,
               int16_t *tipo_acceso_concedido, BOOL *se_ha_creado_nuevo);
// Write access, waiting while another program writes the file; NULL when the
// user gave up or the file cannot be opened at all.
FILE *sem_abre_escritura_exclusiva(const char *nombre_fichero, const char *modo,
                                   BOOL *se_ha_creado_nuevo);

// ---- timer steps of the waits (the datum is the wait record as a typed pointer)
BOOL sem_reintenta_bloqueo(struct progreso_t *progreso, void *dato);
BOOL sem_reintenta_acceso(struct progreso_t *progreso, void *dato);
