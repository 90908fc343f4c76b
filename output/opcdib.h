// opcdib.h - drawing options and bar labels.
//
// Reinforcement drawings label every bar with its position number, the
// number of bars (and of bundles), a diameter text given by the caller, the
// spacing and the length.  How labels look is the user's choice, kept in the
// drawing options file; this module owns the options record, the file, the
// defaults and the label builder with its shorthands.
//
// OPCDIB.DAT (\usr\VELK\PLANOS\OPCDIB.DAT), a text data file, version 5, one
// value a line:
//     1  version "%d\t;version"          6  length suffix            (from 5)
//     2  position prefix                 7  spacing prefix           (from 4)
//     3  position suffix                 8  con_patillas | sin_patillas (from 2)
//     4  order: version 4 the word       9  label size 1, a size keyword (from 3)
//        primero_posicion | primero_numero, 10  label size 2            (from 3)
//        from 5 a number "%hu\t"
//     5  length prefix (from 4)
// Text fields hold at most 4 characters.  Fields of later versions keep
// their defaults when an older file is read; a file of a newer version is
// refused after a report and the defaults kept.  Writes replace the file
// crash-safely.
//
// Records: the program's options are module state, loaded on first use;
// callers may pass their own record instead of NULL.  In the label builders
// USHRT_MAX means "no number" and DBL_MAX "no length or spacing"; labels
// are bounded by the caller's buffer (a longer one is reported and cut).
//
// Other names for labels built here: opcdib_texto_barras (buffer, 80, -1,
// diameter, spacing) is opcdib_rotulo_barras_separacion with USHRT_MAX bars;
// opcdib_texto_ramas (buffer, 80, legs, diameter) is opcdib_rotulo_barras;
// vplan_rotulo_estribo, the label of a stirrup in a section's description,
// is opcdib_rotulo_completo with the position -1 for none.
#pragma once

#include <cfloat>
#include <climits>
#include <cstdint>
#include "plat_base.h"
#include "vplan.h"

#define OPCDIB_FICHERO "\\usr\\VELK\\PLANOS\\OPCDIB.DAT"
#define OPCDIB_VERSION_ACTUAL 5
#define OPCDIB_TAM_TEXTO 5   // 4 characters and the terminator

typedef struct {
    char prefijo_posicion[OPCDIB_TAM_TEXTO];
    char sufijo_posicion[OPCDIB_TAM_TEXTO];
    int32_t orden;                           // 1 position first, 0 number of bars first
    char prefijo_longitud[OPCDIB_TAM_TEXTO];
    char sufijo_longitud[OPCDIB_TAM_TEXTO];
    char prefijo_separacion[OPCDIB_TAM_TEXTO];
    BOOL patillas;                           // bars drawn with their hooks
    int32_t tam_rotulo1, tam_rotulo2;        // text size grades 0..4
} opcdib_t;

// --- the options ---
void opcdib_lee(opcdib_t *opcdib);            // loads on first use; copies out when given
void opcdib_graba(const opcdib_t *opcdib);    // the file at version 5, and the program's options
void opcdib_descarga(void);                   // the next use reads the file again
int32_t opcdib_orden(const opcdib_t *opcdib);
const char *opcdib_prefijo_separacion(const opcdib_t *opcdib);

// --- labels (lengths and spacings in metres; units 0 m, 1 cm, 2 mm) ---
void opcdib_rotulo(char *texto, uint16_t tamRotulo, const opcdib_t *opcdib, uint16_t numPaquetes,
                   uint16_t numBarras, const char *extra, uint16_t posicion, BOOL plano, double longitud1,
                   double longitud2, int16_t unidad_longitud, int16_t decimales_longitud, double separacion,
                   int16_t unidad_separacion, int16_t decimales_separacion);
void opcdib_rotulo_posicion(char *texto, uint16_t tam, uint16_t posicion, BOOL plano);
void opcdib_rotulo_longitud(char *texto, uint16_t tam, double longitud, int16_t unidad, int16_t decimales);
void opcdib_rotulo_separacion(char *texto, uint16_t tam, double separacion, int16_t unidad, int16_t decimales);
void opcdib_rotulo_posicion_separacion(char *texto, uint16_t tam, uint16_t posicion, BOOL plano, double separacion);
void opcdib_rotulo_barras(char *texto, uint16_t tam, uint16_t numBarras, const char *extra);
void opcdib_rotulo_barras_longitud(char *texto, uint16_t tam, uint16_t numBarras, const char *extra,
                                   double longitud, int16_t unidad, int16_t decimales);
void opcdib_rotulo_barras_separacion(char *texto, uint16_t tam, uint16_t numBarras, const char *extra,
                                     double separacion);
void opcdib_rotulo_barras_posicion(char *texto, uint16_t tam, uint16_t numBarras, const char *extra,
                                   uint16_t posicion, BOOL plano);
void opcdib_rotulo_completo(char *texto, uint16_t tam, uint16_t numBarras, const char *extra, uint16_t posicion,
                            BOOL plano, double longitud, int16_t unidad, int16_t decimales);
void opcdib_rotulo_barras_posicion_longitud_separacion(char *texto, uint16_t tam, uint16_t numBarras,
                                                       const char *extra, uint16_t posicion, BOOL plano,
                                                       double longitud, double separacion);
void opcdib_rotulo_barras_longitud_separacion(char *texto, uint16_t tam, uint16_t numBarras, const char *extra,
                                              double longitud, int16_t unidad, int16_t decimales,
                                              double separacion);

// A label beside a bar, reading left to right, distancia to its left;
// justification 11 with `flag`, else 2.
void opcdib_texto_paralelo(vplan_salida_t *salida, const char *texto, double x, double y, double distancia,
                           BOOL flag, double alto, double ancho, double c, double s, int16_t estilo);

// The label of a stirrup: count, diameter name, position number (posicion
// -1: none; plano: without brackets) and developed length (metres, in the
// unit), in at most tam - 1 characters (a longer one is reported and cut).
void vplan_rotulo_estribo(char *texto, uint16_t tam, uint16_t cantidad, const char *texto_diametro, int32_t posicion,
                          BOOL plano, double longitud, int16_t unidad, int16_t decimales);
