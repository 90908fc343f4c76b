// velkdir_lista.h - file lists and directory scans.
//
// File dialogs, job browsers, library readers and the clean-up of work
// folders need the files of a directory that match a pattern and an
// extension, sorted, together with its subdirectories, and sometimes whole
// trees.  A scan reads a directory through the platform layer and keeps the
// names it finds in file lists.
//
// Records: a vdir_lista_ficheros_t belongs to the caller, who starts it
// zeroed and frees its names with vdir_libera_lista (an array of them from
// a tree scan with vdir_libera_listas).  A vdir_lista_rutas_t is a block of
// fixed 260-character slots; its block is freed with mem_free.
//
// Rules that hold:
//   - names are the 8.3 short names (base name and extension joined) in the
//     OEM code page; a name whose base name is longer than 8 characters or
//     whose extension with its point is 5 characters or more is listed by
//     the file's short name (see plat_nombre_corto.h); names are appended as
//     found, a "#" in a name being an ordinary character;
//   - after a scan both lists are sorted ignoring case;
//   - "." and "..", and any directory whose name starts with a point, are
//     never listed;
//   - a symbolic link to a file is listed as a file; a symbolic link to a
//     directory is listed as a directory but never entered by a tree scan,
//     so that no link can make a scan go round in a loop; a link that leads
//     nowhere is not listed;
//   - patterns are full patterns (drive, directory, name with "*" and "?",
//     case ignored; "*.*" takes every name, a final ".*" also names without
//     extension); a pattern that finds nothing, or a directory that does not
//     exist, gives empty lists.
#pragma once

#include <cstdint>
#include "plat_base.h"

typedef struct {
    char directorio[VELK_MAX_PATH];   // with "\" separators, no trailing "\"
    int32_t numero;                   // number of names
    char **lista;                     // line array of heap strings; NULL when numero is 0
} vdir_lista_ficheros_t;

typedef struct {
    int32_t numero;                   // slots in use
    char (*lista)[VELK_MAX_PATH];     // one slot per path, grown one at a time
} vdir_lista_rutas_t;

// ---- extension filter
// ext without its point: "*..." takes every name; otherwise the name's
// extension equals ext ignoring case, "?" in ext standing for any character;
// a name without extension matches only "".
BOOL vdir_extension_coincide(const char *nombre, const char *ext);

// ---- scans (both lists may be NULL: not wanted; they are emptied first)
// Every entry of the full pattern: directories (filtered by ext when
// filtrar_directorios) and files that pass the extension filter.
void vdir_busca_ficheros(const char *patron, const char *ext, vdir_lista_ficheros_t *ficheros,
                         vdir_lista_ficheros_t *directorios, BOOL filtrar_directorios);
// Whether at least one file (directories do not count) matches the pattern.
BOOL vdir_hay_ficheros(const char *patron);
// Names nombre.ext of unidad + dir, directories filtered by ext too; sets
// directorio of both lists.
void vdir_lista_ficheros_en(const char *unidad, const char *dir, const char *ext,
                            const char *nombre, vdir_lista_ficheros_t *ficheros,
                            vdir_lista_ficheros_t *directorios);
void vdir_lista_ficheros(const char *dir, const char *ext, const char *nombre,
                         vdir_lista_ficheros_t *ficheros, vdir_lista_ficheros_t *directorios);
// Every entry of the directory: files filtered by ext, directories not.
void vdir_lista_todo_en(const char *unidad, const char *dir, const char *ext,
                        vdir_lista_ficheros_t *ficheros, vdir_lista_ficheros_t *directorios);
void vdir_lista_todo(const char *dir, const char *ext, vdir_lista_ficheros_t *ficheros,
                     vdir_lista_ficheros_t *directorios);
// Only the subdirectories, filtered by ext.
void vdir_lista_directorios(const char *dir, const char *ext, vdir_lista_ficheros_t *directorios);
// The files of a full pattern, unfiltered; directorio is left empty.
void vdir_lista_patron(const char *patron, vdir_lista_ficheros_t *ficheros);

// ---- tree scans
// One file list for every directory of the tree under dir that holds a file
// passing the filter, depth first (the subdirectories of a directory in
// reverse sorted order).  *listas is a new block of *num lists.
void vdir_lista_recursiva(const char *dir, const char *ext, int32_t *num,
                          vdir_lista_ficheros_t **listas);
void vdir_libera_listas(int32_t num, vdir_lista_ficheros_t *listas);

// ---- building and freeing lists
void vdir_anyade_fichero_lista(vdir_lista_ficheros_t *listaFich, const char *nombre);
// Appends nombre as found in the suite directory `directorio`, replaced by
// the file's short name when it is not an 8.3 name.
void vdir_anyade_fichero_encontrado(vdir_lista_ficheros_t *lista, const char *directorio,
                                    const char *nombre);
// Appends a path (shorter than 260 characters) in a slot of its own.
void vdir_anyade_directorio_lista(vdir_lista_rutas_t *listaDir, const char *nombre);
// directorio = unidad + dir, "/" turned into "\", a trailing "\" removed.
void vdir_pon_directorio_lista(const char *unidad, const char *dir, vdir_lista_ficheros_t *lista);
void vdir_libera_lista(vdir_lista_ficheros_t *lista);

// ---- deleting and renaming by pattern
// Deletes every file (not directory) of the full pattern; failures ignored.
void vdir_borra_patron(const char *patron);
// Gives every file of dirBase with extension oldExt the extension newExt
// (leading points ignored).  Each rename replaces an existing file of the
// new name in one step, so a failed rename (a failed check) leaves it as it
// was.
void vdir_cambia_extension_ficheros(const char *dirBase, const char *oldExt, const char *newExt);
