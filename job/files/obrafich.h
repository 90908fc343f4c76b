// obrafich.h - names of job files, the default job folder, the last-job
// files and the test that tells a job file of this system from any other.
//
// A job is known by the path of its main job file.  Its kind, fixed by the
// record's two flags, gives the file's extension and its last-job file:
//
//   con_estructura con_conductos  extension  last-job file
//   CIERTO         FALSO          "q8e"      /usr/VELK/Q8W/ENTPIL2.ULT
//   CIERTO         CIERTO         "q8a"      /usr/VELK/Q8W/PILCOND.ULT
//   FALSO          CIERTO         "q8c"      /usr/VELK/Q8W/CONDUCTO.ULT
//   FALSO          FALSO          a failed check (treated as "q8c")
//
// A last-job file is the text file of the binary data files' last-job
// support (velkbin.h): "0\t; version\n" and the path, kept without its drive
// when that is the drive of the current folder.  The job file's reader and
// writer hand it to the binary data file, which deletes it while the job
// file is open and writes it again on closing: a stop in between leaves none.
//
// The head of a main job file, as obra_es_fichero_obra checks it:
//   offset 0  u8   debug flag, 0 or 1
//          1  u16  version, at most OBRA_VERSION_FICHERO
//          3  u16  length of the signature, then OBRA_FIRMA_FICHERO's bytes
//          .  u16  length of the title, then its bytes
//
// Fault mended: a write of the main file stopped between its two renames
// left no file under the job's name, and the next start said the job
// could not be read although its previous version was whole beside it; the
// checks and the reader take that version back first.
//
// Rules: every builder writes into a caller's buffer of the size it is given
// and writes "" (after a failed check) when the result does not fit; strings
// returned are new, freed with cad_libera.
#pragma once

#include <cstddef>
#include <cstdint>

#include "plat_base.h"

struct obra_t;

#define OBRA_VERSION_FICHERO 60
#define OBRA_FIRMA_FICHERO "BRALDEN Espacial"
#define OBRA_DIRECTORIO_DEFECTO "\\usr\\VELK\\Q8W\\DATOS"

// Shows a text file to the user (the job file reader's report callback).
typedef void (*obra_mostrar_fichero_t)(const char *fichero);

// ---- names
const char *obra_extension_fichero(BOOL con_estructura, BOOL con_conductos);   // without the point
// The suite's drive and the default job folder; FALSO ("" written) when the
// path does not fit in size bytes with its terminator.
BOOL obra_directorio_defecto(char *path, size_t size);
// dir (the default folder when NULL or ""), "\" when dir ends in none, the
// name, "." and the kind's extension; FALSO ("" written) when it does not fit.
BOOL obra_nombre_fichero(const char *dir, const char *nombre, BOOL con_estructura, BOOL con_conductos, char *out,
                         size_t size);
// CIERTO at once with sin_preguntar; else CIERTO when the job nombre of the
// record's kind does not exist in the default folder, or the answer to
// ENTORNO #664# when it does.
BOOL obra_se_puede_crear(const struct obra_t *obra, const char *nombre, BOOL sin_preguntar);
// CIERTO when path is a main job file of this system.  With size not 0 the
// title goes into titulo, a buffer of size bytes: cut to size - 1
// characters and always terminated.
BOOL obra_es_fichero_obra(const char *path, size_t size, char *titulo);
// A job file replaced by its writer is renamed to its backup (the extension
// ending in '$') before the new one takes its name: a program stopped
// between the two renames leaves the whole previous file under the backup
// name and none under path.  With path missing and a job file under its
// backup name, the backup takes path back.  obra_es_fichero_obra and the
// job reader do it first.
void obra_recupera_grabacion_cortada(const char *path);

// ---- last-job files
const char *obra_nombre_fich_ultima_obra(BOOL con_estructura, BOOL con_conductos);
char *obra_lee_ultima_obra(BOOL con_estructura, BOOL con_conductos);   // new string or NULL
void obra_graba_ultima_obra(const char *path, BOOL con_estructura, BOOL con_conductos);   // NULL deletes
// Reads the last job of the record's kind into the (unnamed) record: the
// result of the job file reader, FALSO when there is no such job file.
BOOL obra_abre_ultima_obra(struct obra_t *obra, obra_mostrar_fichero_t mostrar_fichero);
void obra_graba_como_ultima_obra(const struct obra_t *obra);
