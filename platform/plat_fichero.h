// plat_fichero.h - files, sharing modes, byte-range locks, directories.
//
// Paths here are Linux paths (already through plat_ruta_sistema).
//
// Sharing modes are kept between processes with open-file-description locks
// (F_OFD_SETLK) on marker bytes far beyond any data offset, so that closing
// another descriptor of the same file never drops a lock and two streams of
// one process conflict as two processes do.  A deny-write open that conflicts
// fails before anything is truncated.  Byte-range locks are non-blocking
// open-file-description locks too.  Sharing is kept for regular files only;
// on a file system that keeps no locks at all, opens go on unshared.
#pragma once

#include <cstdio>
#include "plat_base.h"

// Sharing modes of plat_fopen.
enum {
    PLAT_SH_DENYNO = 0,   // others may read and write
    PLAT_SH_DENYWR = 1,   // others may read only
    PLAT_SH_DENYRD = 2,   // others may write only
    PLAT_SH_DENYRW = 3    // nobody else may open it
};

// fopen with a sharing mode.  "w" modes truncate only once the sharing check
// has passed.  NULL with errno EACCES on a sharing conflict, else as fopen.
FILE *plat_fopen(const char *ruta, const char *modo, int compartir);
// fclose that also gives up the stream's sharing marks and locks.
int plat_fclose(FILE *f);

// Byte-range locks of the region [desde, desde + longitud).
enum {
    PLAT_LK_UNLCK = 0,    // unlock
    PLAT_LK_NBLCK = 1,    // exclusive, non-blocking
    PLAT_LK_NBRLCK = 2    // shared (read), non-blocking
};
// 0 on success, -1 with errno EACCES when another holder has the region, or
// EINVAL for an empty or negative region or one that reaches the sharing marks
// (regions must end below 2^63 - 64).
int plat_bloquea(FILE *f, int64_t desde, int64_t longitud, int modo);

// Flush the stream and the file's data to disk.  0 or -1.
int plat_sincroniza(FILE *f);
// Flush a directory entry change (after a rename) to disk.  0 or -1.
int plat_sincroniza_directorio(const char *ruta_directorio);

// Free bytes for the caller on the disk of the path, in 64 bits; -1 when it
// cannot be known (a failed query is never a full disk).
int64_t plat_espacio_libre(const char *ruta);

// Plain file-system services; 0 on success, -1 with errno on failure.
int plat_existe(const char *ruta);                 // 1 exists, 0 not
int plat_es_directorio(const char *ruta);          // 1 directory, 0 not
int plat_borra(const char *ruta);
int plat_renombra(const char *de, const char *a);  // replaces `a` atomically
int plat_crea_directorio(const char *ruta);
int plat_borra_directorio(const char *ruta);
int plat_directorio_actual(char *dest, size_t tam);
int plat_cambia_directorio(const char *ruta);
// Modification time (seconds since 1970) and size; -1 when unreadable.
int plat_datos_fichero(const char *ruta, int64_t *mtime, int64_t *tamanyo);

// Directory listing.  Names come back in the OEM code page; "." and ".." are
// left out; entries are in the order the system gives.
typedef struct plat_dir_t plat_dir_t;
typedef struct {
    char nombre[VELK_MAX_PATH];  // OEM
    BOOL directorio;
    BOOL enlace;                 // a symbolic link (never followed by scans)
    int64_t tamanyo;
    int64_t mtime;
} plat_entrada_dir_t;

plat_dir_t *plat_dir_abre(const char *ruta);             // NULL when unreadable
int plat_dir_lee(plat_dir_t *d, plat_entrada_dir_t *e);  // 1 entry, 0 end
void plat_dir_cierra(plat_dir_t *d);
