// dgobrasd.h - the jobs of the jobs archive of a drive, and the dialog that
// lists them for a restore.
//
// The archive area ARCHIVO.DAT (256-byte sectors, velkb2c.h) lies in the
// drive's root on a diskette and as \USR\VELK\ARCHIVO\ARCHIVO.DAT on any
// other drive.  Its directory, as read here:
//
//   sector 0, offset 1: a 16-byte header, byte 1 = d directory sectors
//   then d * 16 - 1 entries of 16 bytes, one after the other:
//     byte  0     16 for a stored file     byte 1   0
//     bytes 2-3   base sector, big-endian
//     bytes 8-15  the file's name; a job's ends in "SD"
//   a job's comment: sector 1 of its file, offset 6, 128 bytes, of which
//   the first 49 characters are kept.
//
// A directory that runs past the area's end ends the list there.  Names
// from the archive are outside input: an entry whose name holds a path
// separator, a drive colon, a point or a control character is not listed,
// so that no name read here can lead a restore outside its folders.
//
// Records: the list is an array of obra_sd_t of nobras entries, NULL exactly
// when nobras is 0; names and comments are owned strings; freed with
// dgobrasd_libera_lista.  The dialog keeps its list until the next run.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "plat_base.h"

#define DGOBRASD_DIALOGO 710
#define DGOBRASD_LONG_NOMBRE 8
#define DGOBRASD_LONG_COMENTARIO 49
#define DGOBRASD_IMAGEN "\\usr\\velk\\bralden\\disquete.mmn"

// Items of dialog 710 of the column-entry resource set.
enum { DGOBRASD_LISTA = 2, DGOBRASD_POR_NOMBRE = 4, DGOBRASD_POR_COMENTARIO = 5, DGOBRASD_UNIDADES = 6,
       DGOBRASD_DISQUETE = 8 };

typedef struct {
    char *nombre;        // the 8 characters of the directory entry
    char *comentario;    // at most 49 characters
    uint16_t sector;     // base sector of the job's file
} obra_sd_t;

// ---- the archive
// The archive file of drive unidad ("X:").
char *dgobrasd_ruta_archivo(const char *unidad, BOOL disquete);
// The jobs of that archive in directory order (none when it does not exist).
void dgobrasd_lee_archivo_de(const char *unidad, BOOL disquete, uint16_t *nobras, obra_sd_t **obrasSD);
// The same for the drive selected in the dialog (the current drive at first).
void dgobrasd_lee_archivo(uint16_t *nobras, obra_sd_t **obrasSD);
void dgobrasd_libera_lista(uint16_t nobras, obra_sd_t *obrasSD);
// By comment, then name (por_nombre FALSO), or by name, then comment;
// both without regard to case.
void dgobrasd_ordena(uint16_t nobras, obra_sd_t *obrasSD, BOOL por_nombre);
// Whether a name read from an archive is a plain file name.
BOOL dgobrasd_nombre_seguro(const char *nombre);

// ---- the dialog
// The chosen job's name (owned by the list; the caller copies it), NULL when
// cancelled or when the list is empty.
const char *dgobrasd_dialogo(void);
const char *dgobrasd_unidad(void);   // "X:" of the drive chosen last
BOOL dgobrasd_es_disquete(void);     // that drive is a diskette drive

// ---- the open dialog (its item functions call these; tests drive it)
uint16_t dgobrasd_num_obras(void);
const obra_sd_t *dgobrasd_obra(uint16_t i);
void dgobrasd_pulsa_orden(int16_t item);        // items 4 and 5
void dgobrasd_cambia_unidad(int16_t pos);       // position in the drive pop-up
void dgobrasd_pon_linea(int16_t linea);         // the list's current line
void dgobrasd_pon_funcion_dialogo(dlg_func_t func);   // the dialog's event function (tests)
