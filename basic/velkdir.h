// velkdir.h - paths, file names and directories.
//
// The suite writes its file names as fixed paths relative to the current
// drive ("/usr/VELK/BRALDEN/ENTORNO", either slash) in the OEM code page.
// This module validates and takes such paths apart under the 8.3 rules,
// builds derived names, gives the system form of a path before every system
// call (vdir_ruta_sistema), and tests, deletes, renames and creates files and
// directories with the suite's standard messages.
//
// Rules that hold:
//   - a name is 1 to 8 valid characters, optionally a point and 0 to 3 valid
//     characters; reserved device names (CON, PRN, AUX, NUL, COM1-9, LPT1-9,
//     CLOCK$, ..., with or without extension, any case) are never names;
//   - a path is shorter than VELK_MAX_PATH (260) characters;
//   - validation and directory creation accept "/" and "\"; vdir_nombre_base
//     and vdir_directorio look for "\" only;
//   - functions that build names return new strings, freed with cad_libera;
//   - output buffers of the analysis functions are at least VDIR_MAX_UNIDAD,
//     VELK_MAX_PATH, VDIR_MAX_NOMBRE and VDIR_MAX_EXT bytes.
#pragma once

#include "plat_base.h"

#define VDIR_MAX_UNIDAD 3                // "X:" and the terminator
#define VDIR_MAX_NOMBRE 9                // 8 characters and the terminator
#define VDIR_MAX_EXT 4                   // 3 characters and the terminator
#define VDIR_MAX_RUTA_SISTEMA 1024       // room for the system form of any path

// ---- validation and analysis
// Validates ruta and splits it into any of the outputs that are not NULL
// (cleared first): unidad "X:" or "", dir up to the last separator, nombre and
// ext of the last component (ext without its point).  With avisar the reason
// of a refusal is shown as a warning.  FALSO for NULL.
BOOL vdir_analiza_ruta(const char *ruta, char *unidad, char *dir, char *nombre, char *ext,
                       BOOL avisar);
BOOL vdir_ruta_valida(const char *ruta, BOOL avisar);
// A valid 8.3 name, split at its last point (outputs may be NULL).
BOOL vdir_nombre_con_extension_valido(const char *nombre_con_extension, char *nombre, char *ext);
// Removes trailing blanks from nombre in place, then checks the base name.
BOOL vdir_nombre_base_valido(char *nombre);
BOOL vdir_extension_valida(const char *ext);
BOOL vdir_caracteres_validos(const char *nombre);
BOOL vdir_caracter_valido(char caracter);
// Exactly longitud characters (upper-cased, invalid ones marked) and a
// terminator into buffer, which holds at least longitud + 1 bytes.
void vdir_normaliza_nombre(const char *texto, char *buffer, int longitud);

// ---- building names (new strings)
// ext with or without its point.
char *vdir_cambia_extension(const char *nombre, const char *ext);
// Drive, "..." for the directory, "\", name and extension.
char *vdir_ruta_abreviada(const char *nombre);
char *vdir_nombre_y_extension(const char *ruta);
// Text after the last "\" up to the first point after it.
char *vdir_nombre_base(const char *ruta_completa);
// Text up to and including the last "\" ("" when there is none).
char *vdir_directorio(const char *ruta_completa);
// Backup extension: "" gives ".$", ".DAT" gives ".DA$", ".C" gives ".C$".
char *vdir_extension_dolar(const char *ext);
// Bits of componentes: 1 drive, 2 directory, 4 base name, 8 extension.
char *vdir_componentes_ruta(const char *ruta, int componentes);
// "X:", "\\server\share" for a network path, or "".
char *vdir_unidad_de_ruta(const char *ruta);
char *vdir_sin_unidad(const char *ruta);
// The suite's drive (of the running program's module, else the current drive).
char *vdir_unidad_programa(void);
// The current directory in the OEM code page.
char *vdir_directorio_actual(void);
// System form of ruta into destino (tam bytes; "" when it does not fit).
void vdir_ruta_sistema(const char *ruta, char *destino, size_t tam = VELK_MAX_PATH);

// ---- files and directories
BOOL vdir_existe_fichero(const char *ruta);          // file or directory
// modo 0 exists, 2 write, 4 read, 6 both; 0 when granted.
int vdir_acceso(const char *ruta, int modo);
BOOL vdir_fichero_legible(const char *ruta);
int32_t vdir_longitud_fichero(const char *ruta);
// The system operations on the system forms; 0 on success.
int vdir_remove(const char *ruta);
int vdir_rename(const char *viejo, const char *nuevo);
int vdir_mkdir(const char *ruta);
int vdir_rmdir(const char *ruta);
// Delete when it exists; a failed delete ends the program with code 4.  The
// _avisa forms also warn when there is nothing to delete.
void vdir_borra_fichero(const char *ruta);
void vdir_borra_fichero_avisa(const char *ruta);
void vdir_borra_directorio(const char *ruta);
void vdir_borra_directorio_avisa(const char *ruta);
// Rename; failure is a failed check.
void vdir_renombra(const char *viejo, const char *nuevo);
// CIERTO when the directory exists or was made; vdir_crea_directorio also
// reports a failure as a failed check.
BOOL vdir_crea_directorio_si_no_existe(const char *ruta);
BOOL vdir_crea_directorio(const char *ruta);
// Makes every missing directory of ruta's directory part (the last component
// is a file name); FALSO at the first one that cannot be made.
BOOL vdir_crea_ruta(const char *ruta, BOOL avisar);
// vdir_crea_ruta with warnings; failure is an internal error.
void vdir_crea_directorios_de_fichero(const char *nombreCompletoFichero);
// The whole of nombreDirectorio is a directory.
void vdir_crea_directorios(const char *nombreDirectorio);
// Disk of drive unidad (1 = A, ..., 0 = current), in clusters; CIERTO on success.
BOOL vdir_espacio_disco(int unidad, uint32_t *clusters_totales, uint32_t *clusters_libres,
                        uint32_t *sectores_por_cluster, uint32_t *bytes_por_sector);
