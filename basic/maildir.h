// maildir.h - the mail directory of the job sender.
//
// The mail dialog of the interactive environment sends a job to one of a
// list of receivers, or only compresses it.  The list, the receiver selected
// last, the compress-or-send choice and the path of the job to send are kept
// in the text data file \usr\VELK\MODEM\MAILDIR.CFG:
//     0                       ; version
//     job path (a whole line)
//     ; path completo de la obra a enviar
//     pack only (1) or send (0) ; comprimir solo o enviar por correo
//     number of receivers n   ; numero de entradas de correo
//     selected receiver       ; entrada seleccionada
//     n times: the receiver's name and its address, a whole line each
// A missing file is the default directory: one default receiver, selected,
// the choice 0 and the job path \usr\velk\temporal\nomobra.
//
// Records: mldir_crea gives an mldir_t that the caller frees with
// mldir_libera; the record owns its path, its receiver array and every
// receiver with both strings.  Getters return the record's own strings; the
// setters copy what they are given.  Invariant: seleccion < number of
// receivers, and there is at least one receiver after reading (deleting
// receivers may leave none; writing then deletes the file).
#pragma once

#include <cstdint>
#include "array.h"
#include "plat_base.h"

#define MLDIR_FICHERO "\\usr\\VELK\\MODEM\\MAILDIR.CFG"
#define MLDIR_OBRA_DEFECTO "\\usr\\velk\\temporal\\nomobra"

typedef struct {
    char *receptor;              // the receiver's name, heap string
    char *direccion;             // its mail address, heap string
} mldir_entrada_t;

typedef struct {
    int16_t comprimir_o_enviar;  // 1 only compress the job, 0 send it by mail
    char *nombre;                // full path of the job to send, heap string
    uint32_t seleccion;          // index of the selected receiver
    array_t *array;              // pointer array of mldir_entrada_t
} mldir_t;

// ---- the record and its file
mldir_t *mldir_crea(void);       // a record read from the file (mldir_lee)
// Reads MAILDIR.CFG into an empty record (the default directory when the
// file is missing).
void mldir_lee(mldir_t *mldir);
void mldir_relee(mldir_t *mldir);   // drops path and receivers, reads again
// Rewrites MAILDIR.CFG (replacing it in one step); with no receivers the
// file is deleted.
void mldir_graba(mldir_t *mldir);
void mldir_libera(mldir_t *mldir);

// ---- fields
uint32_t mldir_GetNumElementos(const mldir_t *mldir);
const char *mldir_nombre(const mldir_t *mldir);
void mldir_pon_nombre(mldir_t *mldir, const char *nombre);
int16_t mldir_comprimir_o_enviar(const mldir_t *mldir);
void mldir_pon_comprimir_o_enviar(mldir_t *mldir, int16_t comprimir_o_enviar);
uint32_t mldir_seleccion(const mldir_t *mldir);
void mldir_pon_seleccion(mldir_t *mldir, uint32_t seleccion);   // below the number of receivers
const char *mldir_receptor(const mldir_t *mldir, uint32_t i);
void mldir_pon_receptor(mldir_t *mldir, uint32_t i, const char *receptor);
const char *mldir_direccion(const mldir_t *mldir, uint32_t i);
void mldir_pon_direccion(mldir_t *mldir, uint32_t i, const char *direccion);

// ---- receivers
// Appends the default receiver (texts 1871 and 1872 of the environment
// catalog) and selects it.
void mldir_anyade_defecto(mldir_t *mldir);
void mldir_duplica_seleccion(mldir_t *mldir);   // appends a copy of the selected one, selects it
// Removes the selected receiver; a selection past the end moves back by one.
void mldir_borra_seleccion(mldir_t *mldir);
