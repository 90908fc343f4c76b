// dxflgrup.h - the DXF reader's character source, groups and numbers.
//
// A DXF file (ASCII form) is a stream of groups: a code line, then a value
// line.  The reader reads the file front to back in chunks of 100 bytes and
// keeps only the current group: its code (-1 when none is pending) and its
// value, which lands in the string, the real or the integer by the code's
// kind:
//
//     0..9, 100, 1000..1009          text (299 characters kept; 189 for 100)
//     10..59, 210..239, 1010..1059   real
//     60..79, 1060..1079             integer
//     999                            comment, skipped with its line
//     any other                      value line skipped
//
// A value line is always consumed up to its end, however long it is; only
// its first characters are kept.  CR LF and bare LF line ends read alike.
// The byte counter counts the bytes read plus one for every bare LF, so that
// both forms of one file count the same.
//
// dxf_aviso is the report of every DXF and template module: it expands the
// "#n#" tokens with the environment catalog and shows an internal warning;
// with ENPRUEBA set, the byte counter follows.  Tests may catch the raw text
// through dxf_pon_gancho_aviso.
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"

#define MAXCADENA 90        // names kept: at most 89 characters
#define DXF_MAXVALOR 300    // text values: at most 299 characters

typedef struct dxf_grupo_t {
    int32_t codigo;                 // -1: no group pending
    char cadena[DXF_MAXVALOR];      // text value
    double real;
    int32_t entero;
} dxf_grupo_t;

// --- the source ---
void dxf_copia(char *destino, const char *origen, size_t largo);   // cut to largo-1
void dxf_fuente_abre(FILE *f);     // starts reading f from its position
void dxf_fuente_cierra(void);      // forgets the file (does not close it)
long dxf_bytes_leidos(void);
dxf_grupo_t *dxf_grupo(void);      // the current group, never NULL

// --- lines and numbers ---
BOOL dxf_lee_codigo(int32_t *codigo);
void dxf_lee_cadena(char *destino, size_t largo);   // whole line consumed
BOOL dxf_lee_real(double *valor);                   // "#1342#" on error
BOOL dxf_lee_entero(int32_t *valor);                // "#1343#" on error

// --- groups ---
BOOL dxf_lee_grupo(int32_t *codigo);                // comments skipped
// Reads groups up to one with this code and gives its value: text (89
// characters at most) for 0..9 and 1000..1009, double for reals, int32_t for
// integers; other codes are refused with "#1344#".
BOOL dxf_busca_grupo(int32_t codigo, void *destino);
BOOL dxf_lee_seccion(char *nombre, size_t largo);   // SECTION and its name
BOOL dxf_salta_seccion(void);                       // CIERTO at ENDSEC
// The end of the drawing: the group 0 after the last section must be
// "EOF" (the group 0 just read, when the sections' loop stopped on it, else
// the next one); the file is closed in any case and forgotten.  CIERTO
// when "EOF" was found.
BOOL dxf_cierra(void);

// --- reports ---
void dxf_aviso(const char *texto);
typedef void (*dxf_gancho_aviso_t)(const char *texto);
void dxf_pon_gancho_aviso(dxf_gancho_aviso_t gancho);   // NULL: the warning
