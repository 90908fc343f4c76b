// presilla.h - batten plates between the two separated profiles of a
// double steel member: the steel grade, the kind of plate, the plate series
// and the spacing (given, or derived from the single profile).
//
// The code (norma) is the rolled-steel code in force; it is not stored and
// not compared.  Kind PRESILLA_GENERICA has indice_serie USHRT_MAX.  An
// automatic spacing is 0, a given one above 0.001 m; spacings compare within
// 0.0001.  The record is owned by its member.
//
// Block (binary data file): bool present | byte PRESILLA_VERSION (2) |
//     u16 indice_acero | u16 tipo_presilla | [kind 1: u16 indice_serie] |
//     bool separacion_automatica | [not automatic: double separacion]
// Versions 0 and 1 have no steel grade (the default one is taken) and a
// bool calculado, FALSO, after the spacing.
//
// Where this module departs on purpose from the suite's description:
//   - the automatic spacing fell back to whole decimetres down, which is 0
//     for 50 r_simple under 0.111 m, and a zero spacing reached the count of
//     battens and the chord checks: here it falls back on to whole
//     centimetres and refuses (a warning, FALSO) a chord too slender for
//     1 cm; the decimetre counts round with a tolerance of 1e-9;
//   - a damaged block (unknown version or kind, `calculado` set, fields
//     out of their rules) was an assertion and read on: the read error here.
#pragma once

#include <cstdint>
#include <cstdio>
#include "array.h"
#include "plat_base.h"

#define PRESILLA_VERSION 2

#define PRESILLA_GENERICA 0
#define PRESILLA_DE_SERIE_PLATABANDAS 1
#define PRESILLA_NUM_TIPOS 2

typedef struct miembro_metalico_t miembro_metalico_t;

typedef struct presilla_t {
    int32_t norma;                 // the rolled-steel code in force
    uint16_t indice_acero;         // grade in DatMater.aceros_laminados
    uint16_t tipo_presilla;
    uint16_t indice_serie;         // plate series in the job's series (kind 1)
    BOOL separacion_automatica;
    double separacion;
} presilla_t;

// In the order the member editor's batten panel passes them.
presilla_t *presilla_crea(uint16_t tipo_presilla, uint16_t indice_serie, BOOL separacion_automatica,
                          uint16_t indice_acero, double separacion);
BOOL presilla_integridad(const presilla_t *presilla);
void presilla_libera(presilla_t *presilla);   // NULL allowed
BOOL presilla_iguales(const presilla_t *presilla1, const presilla_t *presilla2);
presilla_t *presilla_copia(const presilla_t *presilla);
void presilla_graba(const presilla_t *presilla, FILE *fichero);
presilla_t *presilla_lee(FILE *fichero);

const char *presilla_nombre_tipo(uint16_t tipo_presilla);   // PIEZAMET text 8 or 9
// A record of another code takes the one in force and its default grade;
// the warning (PIEZAMET text 58) once while *aviso_mostrado is FALSO.
void presilla_actualiza_norma(presilla_t *presilla, BOOL *aviso_mostrado);
// Members of types 5 and 8: the single profile's radius of gyration about
// z, area, Iz and width, and the distance between the two centroids.
// Every output may be NULL.
void presilla_geometria(const miembro_metalico_t *pieza, const array_t *series_perfiles, double *r_simple,
                        double *area, double *inercia, double *ancho, double *distancia);
// The spacing of the battens in *separacion.  FALSO (after the warning,
// PIEZAMET text 200, *separacion untouched) for an automatic spacing on a
// chord too slender to give one of at least 1 cm.
BOOL presilla_separacion_de_radio(const presilla_t *presillas, double r_simple, double *separacion);
BOOL presilla_separacion(const miembro_metalico_t *pieza, const array_t *series_perfiles, double *separacion);
