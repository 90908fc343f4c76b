// fpunz.h - the job's punching reinforcement file <job>.PUL.
//
// The slab punching step leaves, slab by slab, the punching and shear
// reinforcement it lays round the columns: groups of elements (a bar mark
// at a plan position with its diameter index).  The floor program draws
// them and lets the user change them; both sides use this reader and
// writer.  Binary, little-endian, no padding; a "pos" is a 32-bit byte
// offset of the file, 0 meaning none.
//
//   0   u16 reserved (written 0, ignored)
//   2   free-node head (a group node, 14 bytes): its first and last chain
//       the released element nodes
//   16  u16 number of slabs
//   18  i32 x slabs: position of each slab's data (slab n, from 1, at
//       14 + 4n; 0 while not written)
//   ..  slab data, group nodes and element nodes, appended in any order
//
//   slab data (6): u16 groups, i32 first group node
//   group node (14): i16 elements, i32 first element, i32 last element,
//                    i32 next group node
//   element node (14): f32 x, f32 y, u8 diameter index, u8 flag (0),
//                      i32 next element of its group
//
// One file is open at a time, with a current slab and a current group.
// Slab data written by 'E' is appended, so a slab written twice leaves its
// earlier data unreachable; 'R' rewrites a slab in place and recycles its
// element nodes through the free chain before the file grows.
//
// The file is another program's output: every count and position is
// checked against the file's length before it is followed or allocated,
// and a chain is followed at most as far as its count says.  A damaged
// file is reported once a call, naming it, and the call answers FALSO:
// the caller leaves that slab's punching reinforcement out and goes on.
// A failed read, write or seek is reported the same way instead of ending
// the program, so that a damaged or full disk never closes the floor
// program with unsaved work.
//
// Departure: the file was changed in place, so a stop half way (or a
// failed write) left it half rewritten; every change goes to a working copy
// beside it ("<job>.PU$", made at the first change, or at once for a new
// file), which replaces the file whole on closing; the file keeps its
// content until then, and a copy whose write failed is removed.
#pragma once

#include <cstdint>

#include "plat_base.h"

#define FPUNZ_TAM_NODO 14   // group and element nodes on the file
#define FPUNZ_DIAMETRO_MAXIMO 255

// A group node as stored: its element count, first and last element and
// the next group of the slab (positions of the file).
typedef struct fpunz_grupo_t {
    int16_t numElementos;
    int32_t primero, ultimo, sig;
} fpunz_grupo_t;

// One element in memory: plan position, diameter index and flag; sig the
// next element of the list (in storage order).
typedef struct fpunz_elemento_t {
    float x, y;
    uint8_t indDiam;
    uint8_t marca;
    struct fpunz_elemento_t *sig;
} fpunz_elemento_t;

// The file's path in the job's results folder, or in its temporary folder
// when temporal; naming it makes the folder when missing.  Free with
// cad_libera.
char *fpunz_nombre_fichero(const char *obra, BOOL temporal);

// Opens the job's punching file.  'E' creates it for *nLosas slabs (which
// must be given): the header with an empty free-node head and no slab
// written.  'L' (read) and 'R' (rewrite) open an existing file and give its
// slab count when nLosas is given; another mode is an internal error and
// acts as 'L'.  FALSO when a file to read does not exist (no message), or
// when it cannot be made or is damaged (reported).
BOOL fpunz_abre_fichero(const char *obra, int *nLosas, char modo);
// The same over a path of the suite's drive.
BOOL fpunz_abre_ruta(const char *ruta, int *nLosas, char modo);
void fpunz_cierra_fichero(void);
BOOL fpunz_fichero_abierto(void);

// Makes slab losa (from 1; 0: the slab after the current one) the current
// slab.  'E' appends empty slab data and stores its position in the slab's
// entry; 'R' releases the elements of every group of the slab to the free
// nodes and empties the slab data in place; 'L' gives the slab's group
// count in *numGrupos (0 when the file has fewer slabs or the slab was not
// written).  FALSO when no file is open or the slab data is damaged.
BOOL fpunz_selecciona_losa(int losa, char modo, int *numGrupos);

// Appends an empty group node, linked as the current slab's group number
// grupo (1: its first; otherwise after group grupo - 1), counted in the
// slab's data, and makes it the current group.
BOOL fpunz_nuevo_grupo(int grupo);
// Appends an element to the current group (grupo is not used): a released
// node is reused first, else the node is appended to the file.
BOOL fpunz_anyade_elemento(int grupo, int indDiam, double x, double y);

// The first num group nodes of the current slab, in order, into grupos.
BOOL fpunz_lee_grupos(fpunz_grupo_t *grupos, int num);
// The elements of group grupo (from 1) of the current slab, its node taken
// from grupos[grupo - 1] or, when grupos is NULL, from the file: a list in
// group order and its count.  With tabla the elements lie in one array
// (*tabla, freed by the caller with mem_free), read in one piece from the
// group's first position, each one not where that read put it read again
// from its own position; without it each element is allocated alone (the
// list freed with fpunz_libera_elementos).  FALSO, with an empty list,
// when the stored count is negative or the chain is damaged (reported).
BOOL fpunz_lee_elementos(const fpunz_grupo_t *grupos, int grupo, fpunz_elemento_t **lista, int *num,
                         fpunz_elemento_t **tabla);
void fpunz_libera_elementos(fpunz_elemento_t *lista);
// Writes the list's elements over the stored elements of group grupo in
// chain order, keeping the stored links; the list must hold at least as
// many elements as the group (an internal error otherwise, nothing written).
BOOL fpunz_graba_elementos(const fpunz_grupo_t *grupos, int grupo, const fpunz_elemento_t *lista);

// ---- items of the floor program's punching edits (an item is a group)
// Rewrites only the diameter index of every element of group grupo from the
// list: the list must hold the group's elements, no more and no fewer, at
// the stored positions in chain order (else reported, nothing written).
BOOL fpunz_graba_elemento(const fpunz_grupo_t *grupos, int grupo, const fpunz_elemento_t *lista);
// Appends group n to the current slab, which must hold n - 1 groups; a slab
// never written gets its slab data first.  n becomes the item started last.
BOOL fpunz_nuevo_elemento(int n);
// Appends an element to group n, the item started last (fpunz_nuevo_elemento).
BOOL fpunz_anyade_barra(int n, int indDiam, double x, double y);
