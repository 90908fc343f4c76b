// acerolam.h - rolled and anchor-bolt steels of the rolled steel code
// (acerolam_).
//
// The rolled part of DatMater (datmater.h) holds, read from
// \usr\VELK\CONFIG\ACEROLAM.Nnn (n = code 1 to 6): the rolled steels with
// their plate-thickness series, the anchor-bolt steels with their
// bolt-diameter series, and per-code constants of steel member checks and
// base plates.  Internal units: t/m2, m, m2; functions ending in _kp_cm2,
// _mm or _cm2 convert.  While the file is read the unit system of
// Internacional is the file's own, so that conv_convierte turns its values
// into internal units; the user's system is restored afterwards.
//
// Records (all owned by DatMater, freed by acerolam_libera):
//   aceros_laminados                 pointers to acero_laminado_t
//   series_espesores                 pointers to arrays of doubles, strictly rising (m)
//   aceros_pernos_anclaje            pointers to acero_perno_t
//   series_diametros_pernos_anclaje  pointers to arrays of pointers to diametro_perno_t
// A failed content check that the user goes on from frees the rolled part
// and leaves it unloaded.
#pragma once

#include <cstdint>
#include "plat_base.h"

struct array_t;

#define ACEROLAM_VERSION_ACTUAL_DATMATER 2
#define ACEROLAM_BARRA_LISA 0
#define ACEROLAM_BARRA_CORRUGADA 1

struct acero_laminado_t {
    char *nombre;
    char *nombre_abreviado;
    double limite_elastico;    // t/m2
    uint16_t serie_espesores;
};

struct acero_perno_t {
    char *nombre;
    int32_t tipo;              // ACEROLAM_BARRA_LISA or _CORRUGADA
    double limite_elastico;    // t/m2
    double minoracion_resistencia;
    uint16_t serie_diametros;
};

struct diametro_perno_t {
    double diametro_nominal;   // m
    double area_resistente;    // m2
};

// --- loading and freeing ---
void acerolam_lee(int32_t norma);
void acerolam_lee_fichero(int32_t norma, const char *ruta);   // NULL: the installed file
void acerolam_libera(void);
uint32_t acerolam_num_aceros(void);
uint32_t acerolam_num_aceros_pernos(void);

// --- per-code constants ---
int acerolam_tipo_norma_laminados(void);
double acerolam_modulo_elasticidad(void);
double acerolam_modulo_elasticidad_kp_cm2(void);
double acerolam_coef_poisson(void);
double acerolam_modulo_cortante_kp_cm2(void);
double acerolam_valor_norma(void);
double acerolam_peso_especifico(void);
double acerolam_factor_cortante_admisible(void);
double acerolam_factor_area_resistente(void);
double acerolam_factor_separacion_pernos(void);
double acerolam_factor_distancia_rigidizador(void);
double acerolam_factor_distancia_borde(void);
double acerolam_modulo_elasticidad_perno_kp_cm2(void);
double acerolam_peso_especifico_perno(void);
double acerolam_long_perno_fija(void);

// --- rolled steels ---
double acerolam_limite_elastico(uint16_t i);
double acerolam_limite_elastico_kp_cm2(uint16_t i);
const char *acerolam_nombre(uint16_t i);
const char *acerolam_nombre_abreviado(uint16_t i);
const array_t *acerolam_serie_espesores(uint16_t i);

// --- anchor-bolt steels ---
const char *acerolam_nombre_perno_anclaje(uint16_t i);
char *acerolam_texto_perno_anclaje(uint16_t i);   // new string
int32_t acerolam_tipo_perno_anclaje(uint16_t i);
const array_t *acerolam_serie_diametros_perno_anclaje(uint16_t i);
double acerolam_limite_elastico_perno_anclaje_kp_cm2(uint16_t i);
double acerolam_minoracion_resistencia_perno_anclaje(uint16_t i);
uint32_t acerolam_num_diametros_perno_anclaje(uint16_t i);
double acerolam_diametro_nominal_perno_anclaje_mm(uint16_t i, uint32_t j);
double acerolam_area_resistente_perno_anclaje_cm2(uint16_t i, uint32_t j);
double acerolam_area_nominal_perno_anclaje(uint16_t i, uint32_t j);
double acerolam_long_perno_2_5d(uint16_t i, uint32_t j);
double acerolam_long_perno_corrugado_2d(uint16_t i, uint32_t j);
double acerolam_long_perno_liso_2d(uint16_t i, uint32_t j);
char *acerolam_texto_diametro_perno(uint16_t i, uint32_t j);        // new string
char *acerolam_texto_diametro_perno_largo(uint16_t i, uint32_t j);  // new string
