// configpl.h - the configuration of base-plate dimensioning: the candidate
// values the dimensioning may choose from and the optional limits of the
// plate's width-to-thickness ratio.
//
// Every job carries its own record (obra->configPlacas); a new job starts
// from the installation's file \usr\VELK\config\dimplac.bin, or from the
// built-in defaults when there is none.  The record owns its three
// elem_DOUBLE arrays; configpl_libera frees them with it.  Lengths in
// metres.  Rules (configpl_comprueba): each list is not empty, its first
// value exceeds 0.001, every value is below 10 and the values rise
// strictly; a limited ratio is above 4.9999 (without stiffeners) or
// 4.99999 (with them, and then above the first when both are limited); an
// unlimited one is 0.
//
// Stored form (dimplac.bin is this record alone; the job file carries the
// same), little-endian:
//   u16 version (0)
//   longitudes_anclaje     double array (arr_GrabarDouble: u32 count, doubles)
//   dimensiones_placa      double array
//   altura_rigidizadores   double array
//   u16 limitado_ancho_sin_rigidizar, double maximo (only when the flag is 1)
//   u16 limitado_ancho_rigidizado,    double maximo (only when the flag is 1)
#pragma once

#include <cstddef>
#include <cstdio>

#include "array.h"
#include "plat_base.h"

#define CONFIGPL_VERSION_ACTUAL_CONFIGURACION 0
#define CONFIGPL_FICHERO "\\usr\\VELK\\config\\dimplac.bin"

typedef struct configpl_t {
    array_t *longitudes_anclaje;
    array_t *dimensiones_placa;
    array_t *altura_rigidizadores;
    BOOL limitado_ancho_sin_rigidizar;
    double maximo_ancho_espesor_sin_rigidizar;
    BOOL limitado_ancho_rigidizado;
    double maximo_ancho_espesor_rigidizado;
} configpl_t;

// New record holding copies of the three lists (checked).
configpl_t *configpl_crea(const array_t *longitudes_anclaje, const array_t *dimensiones_placa,
                          const array_t *altura_rigidizadores, BOOL limitado_ancho_sin_rigidizar,
                          double maximo_ancho_espesor_sin_rigidizar, BOOL limitado_ancho_rigidizado,
                          double maximo_ancho_espesor_rigidizado);
// New record with the built-in defaults.
configpl_t *configpl_crea_por_defecto(void);
// The fields of origen that differ from destino's (lists within 0.0001)
// copied into destino; CIERTO when anything was copied.
BOOL configpl_asigna(const configpl_t *origen, configpl_t *destino);
// The record as the installation's file (beside it first, then renamed over).
void configpl_graba_instalacion(const configpl_t *configuracion);
// The record of the installation file's bytes; NULL when they are not a
// whole valid record.
configpl_t *configpl_de_bytes(const unsigned char *bytes, size_t num_bytes);
// The installation's configuration (dimplac.bin when it exists and holds a
// valid record, else the built-in defaults, a damaged file reported once):
// a new job's.
configpl_t *configpl_lee_por_defecto(void);
// Checks every rule above (failed checks reported, nothing changed).
void configpl_comprueba(const configpl_t *configuracion);
configpl_t *configpl_copia(const configpl_t *configuracion);
void configpl_libera(configpl_t *configuracion);
// The stored form above, inside a file the caller opened.
void configpl_graba(const configpl_t *configuracion, FILE *fichero);
configpl_t *configpl_lee(FILE *fichero);
