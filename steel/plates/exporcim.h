// exporcim.h - the column bases of a calculated job written for the
// foundation program: the export file "<job>.exp", rewritten on every
// export, and the identification file "<job>.cim", written only when it
// is not there yet.  Both are named after the job's file without its
// extension (its folder kept).
//
// Export file (little-endian; u16 two bytes, u32 four, BOOL one, double
// eight, string a u16 length and its characters):
//     u16 version 1 | BOOL series present | [the profile series] |
//     string comment | u16 concrete code | u16 cold-formed steel code |
//     u16 rolled-steel code | u16 foundation concrete | u16 column bar
//     steel | u16 hypotheses n | n x u16 their kinds | the plate
//     configuration record (version 0) | u32 columns | the columns
// Column: the piece record (with the series) | double x, y | double angle
//     | string reference | u16 code | by the piece's kind: rectangle the
//     three bar pairs of armPilar (6 bytes), circle the fourth pair (2
//     bytes), steel or generic the plate data record (version 3) | the
//     six force arrays N, Mx, My, Qx, Qy, T (u32 count, doubles)
// Identification file: the 7 characters "CIMEXPO" | string comment.
//
// Departure: the files were opened "wb" and written in place, and a
// failed open or write ended the program (half an export left for the
// foundation program).  Here each file is written whole in memory, then to
// a temporary file beside it, flushed and renamed over: a failure reports
// the file once, leaves the old export as it was and answers FALSO; the
// program goes on.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct array_t;
struct descpiez_t;
typedef struct datancl_t datancl_t;
typedef struct configpl_t configpl_t;

typedef struct exporcim_obra_t {
    char *comentario;             // the job's titles joined by a blank (owned)
    int32_t norma_hormigon;       // as the column side maps it for the foundation program
    int32_t norma_acero_conformado;
    int32_t norma_acero_laminado;
    uint16_t numHipotesis;        // > 0
    uint16_t *tipoHipotesis;      // numHipotesis kinds (owned)
    uint16_t hormigon_cimentacion;
    uint16_t acero_barras_pilares;
    configpl_t *conf_placas;      // a copy of the job's (owned)
} exporcim_obra_t;

typedef struct exporcim_pilar_t {
    struct descpiez_t *pieza;     // the bottom piece as designed (owned)
    double x, y, angulo;
    char *referencia;             // owned
    uint32_t codigo;              // written as u16
    BYTE armPilar[8];             // rectangle: pairs 0..2, circle: pair 3
    datancl_t *datos;             // steel or generic pieces (owned), else NULL
    struct array_t *axiles, *momentosX, *momentosY, *cortantesX, *cortantesY, *torsores;   // elem_DOUBLE, owned
} exporcim_pilar_t;

// Writes the two files; pilares is an elem_PUNTERO array of
// exporcim_pilar_t.  FALSO (reported) when a file could not be written.
BOOL exporcim_exporta(const char *nombre_sin_extension, const exporcim_obra_t *obra,
                      struct array_t *series_perfiles, const struct array_t *pilares);
void exporcim_libera_pilar(exporcim_pilar_t *pilar);
void exporcim_libera_obra(exporcim_obra_t *obra);   // its contents; the record stays the caller's
