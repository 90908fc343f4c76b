// discos.h - the machine's drives and printer ports.
//
// The file and drive choosers need the logical drives with their kind and,
// for network drives, the share they stand for; the printer set-up needs the
// local and network printer ports.  Both tables are read from the system
// (plat_discos.h says how this system answers) into records the caller owns:
// a table starts zeroed, is filled by dsc_lee_unidades / dsc_lee_puertos and
// emptied by dsc_libera_unidades / dsc_libera_puertos, which free every
// string and the array and leave the count at 0.
//
// Rules: drives are in letter order, numbered 0 = A ... 25 = Z; only network
// drives (kind DSC_RED) and network ports (IMP_PUERTO_RED) carry a path;
// ports are sorted by name, byte by byte.  Searches return USHRT_MAX when
// nothing is found.
#pragma once

#include <cstdint>
#include "plat_base.h"

// Drive kinds (tipo of a drive record).
#define DSC_360K 0
#define DSC_1200K 1
#define DSC_720K 2
#define DSC_1440K 3
#define DSC_2880K 4
#define DSC_FIJO 5
#define DSC_EXTRAIBLE 6
#define DSC_CDROM 7
#define DSC_RED 8
#define DSC_NINGUNO 9

// Port kinds (tipo of a port record).
#define IMP_PUERTO_PARALELO 0   // LPT1, LPT2 ...
#define IMP_PUERTO_SERIE 1      // COM1, COM2 ...
#define IMP_PUERTO_RED 2        // a network printer

#define DSC_LONG_RED 64          // buffer of a network connection name

typedef struct {
    uint16_t unidad;             // 0 = A ... 25 = Z
    int32_t tipo;                // DSC_...
    char *pathNetwork;           // heap string for DSC_RED, else NULL
} dsc_unidad_t;

typedef struct {
    uint16_t numDiscos;
    dsc_unidad_t *discos;        // numDiscos records, in letter order; NULL when empty
} dsc_tabla_unidades_t;

typedef struct {
    int32_t tipo;                // IMP_PUERTO_...
    char *nombre;                // heap string
    char *pathNetwork;           // heap string for IMP_PUERTO_RED, else NULL
} dsc_puerto_t;

typedef struct {
    uint16_t numPuertos;
    dsc_puerto_t *pInfPto;       // numPuertos records, sorted by name; NULL when empty
} dsc_tabla_puertos_t;

// ---- drives
// Appends a record for every existing drive of the machine, in letter order.
void dsc_lee_unidades(dsc_tabla_unidades_t *tabla);
// Grows the table by one record; pathNetwork (may be NULL) is copied.
void dsc_anyade_unidad(dsc_tabla_unidades_t *tabla, uint16_t unidad, int32_t tipo,
                       const char *pathNetwork);
void dsc_libera_unidades(dsc_tabla_unidades_t *tabla);
// Text of the drive's kind, cut to longitud - 1 characters, into buffer.
void dsc_texto_tipo_unidad(const dsc_unidad_t *disco, char *buffer, size_t longitud);
// "X:" into buffer (at least 3 bytes).
void dsc_nombre_unidad(const dsc_unidad_t *disco, char *buffer);
// Index of the record of drive numero (0 = A).
uint16_t dsc_busca_unidad(const dsc_tabla_unidades_t *tabla, uint16_t numero);
// Index of the record of drive *letra, which is upper-cased in place.
uint16_t dsc_busca_letra(const dsc_tabla_unidades_t *tabla, char *letra);

// ---- current directory of a drive (1 = A, ..., 0 = the current drive)
char *dsc_directorio_unidad(int unidad, char *buffer, size_t longitud);
// With buffer (longitud bytes, more than the directory's length) the
// directory is copied into it and buffer returned; without buffer longitud
// is 0 and a new string is returned.  quita_barra 1 removes a final "\".
// NULL when the drive's directory cannot be known.
char *dsc_directorio_unidad_copia(int unidad, char *buffer, size_t longitud, BOOL quita_barra);

// ---- printer ports
// Fills an empty table: local LPT1-3 and COM1-4 that exist, then the network
// connections of LPT1-9 and COM1-9; sorted by name.
void dsc_lee_puertos(dsc_tabla_puertos_t *tabla);
void dsc_libera_puertos(dsc_tabla_puertos_t *tabla);
// Index of the port of that name, case ignored.
uint16_t dsc_busca_puerto(const dsc_tabla_puertos_t *tabla, const char *nombre);
