// acciones.h - what the job record uses of the load combinations and of the
// seismic and wind actions.
//
// The load-combination and action subsystems own these records; the job
// holds them and reads the fields below.  Only the wind record is laid out
// whole here: it lives inside the job record and the job file stores it
// field by field.  The operations are declared here and defined in this
// folder (sismo/, combs/), which the job links.
//
// viento_t, in field order (32-bit values are stored as u16 in the job
// file): viento (code 0 none .. 9), viento_x, viento_y (BOOL), coef_mas_x,
// coef_menos_x, coef_mas_y, coef_menos_y, ancho_x, ancho_y,
// con_factor_desplazamientos (BOOL), factor_desplazamientos, then the
// sub-records viento_NTE, viento_RSA, viento_CIRSOC, viento_ITALIA,
// viento_BRASIL, viento_URUGUAY, viento_PARAGUAY, viento_GENERAL (pressure
// curve), viento_MEXICO.
#pragma once

#include <cstdint>
#include <cstdio>
#include "array.h"
#include "asigcce.h"
#include "datcalc.h"
#include "plat_base.h"

#define MAX_CCE 8          // additional load cases of a job at most
#define VNT_NINGUNO 0
#define VNT_BRASIL 5
#define VNT_PARAGUAY 7
#define VNT_MAX 9

// Combination types (the use index of the combination library); the five
// that the job chooses a group for are kept in the grupoCmb* fields of
// datosCalc_t.
#define CMB_HORMIGON 1
#define CMB_CIMENTACE 2
#define CMB_CIMENTACT 3
#define CMB_GENERICOS 4
#define CMB_DESPLAZAM 5
#define CMB_HORMVC 6
#define CMB_ACERO_LAM 7
#define CMB_ACERO_CON 8

// --- wind ---
// The wind codes (viento of the record; stored as u16) and the choices of
// the NTE site and the RSA zone.
#define VNT_NTE 1
#define VNT_RSA 2
#define VNT_CIRSOC 3
#define VNT_ITALIA 4
#define VNT_URUGUAY 6
#define VNT_MEXICO 8
#define VNT_GENERAL 9
#define SIT_NTE_EXPUESTA 1
#define ZONA_VIENTO_RSA_B 1

typedef struct {
    int32_t zona;        // 0..3
    int32_t situacion;   // 0 normal, SIT_NTE_EXPUESTA
} viento_NTE_t;

typedef struct {
    int32_t zona;        // 0 A, ZONA_VIENTO_RSA_B
    int32_t rugosidad;   // 0 or 1
} viento_RSA_t;

typedef struct {
    double velocidad;        // m/s
    double coef_velocidad;
    double rugosidad;        // roughness length of the terrain, m
} viento_CIRSOC_t;

typedef struct {
    int32_t zona;   // 0..3
} viento_ITALIA_t;

// Brazil and Paraguay.
typedef struct {
    double velocidad_basica;   // m/s
    int32_t categoria;         // terrain category 0..4
    int32_t clase;             // building class 0..2
    double factor_estadistico;
    double factor_topografico_mas_x;
    double factor_topografico_menos_x;
    double factor_topografico_mas_y;
    double factor_topografico_menos_y;
} viento_codigo_t;

typedef struct {
    double velocidad;            // m/s
    double factor_velocidad_1;
    int32_t categoria;           // terrain category 0..3
    double factor_velocidad_2;
    double cota_base;            // m added to every floor height
} viento_URUGUAY_t;

typedef struct {
    char *nombre_curva_presiones;     // owned, NULL for no curve
    array_t *puntos_curva_presiones;  // 2D points, NULL exactly when the name is
    double coef_x, coef_y;
    double factor_x, factor_y;
} viento_general_t;

typedef struct {
    double presion;        // kp/m2
    int32_t tipo_terreno;  // 0..2
    double coef_presion;
} viento_MEXICO_t;

// The job's wind record: the code in force, its directions and the
// coefficients of its hypotheses, and one sub-record a code side by side.
// ancho_x and ancho_y stand for the floors' widths while the job has none.
typedef struct {
    int32_t viento;
    BOOL viento_x;
    BOOL viento_y;
    double coef_mas_x, coef_menos_x, coef_mas_y, coef_menos_y;
    double ancho_x, ancho_y;
    BOOL con_factor_desplazamientos;
    double factor_desplazamientos;
    viento_NTE_t viento_NTE;
    viento_RSA_t viento_RSA;
    viento_CIRSOC_t viento_CIRSOC;
    viento_ITALIA_t viento_ITALIA;
    viento_codigo_t viento_BRASIL;
    viento_URUGUAY_t viento_URUGUAY;
    viento_codigo_t viento_PARAGUAY;
    viento_general_t viento_GENERAL;
    viento_MEXICO_t viento_MEXICO;
} viento_t;

// --- seismic (owned by the action subsystem) ---
typedef struct datsismo_t datsismo_t;            // the job's seismic record
typedef struct datsismo_grupo_t datsismo_grupo_t;
typedef struct datsismo_planta_t datsismo_planta_t;

datsismo_t *datsismo_crea(void);
void datsismo_libera(datsismo_t **sismo);
// New group and floor records with the job's defaults (sismo the job's).
datsismo_grupo_t *datsismo_crea_grupo(const datsismo_t *sismo);
datsismo_planta_t *datsismo_crea_planta(const datsismo_t *sismo);
// New copies of a group or floor record.
datsismo_grupo_t *datsismo_duplica_grupo(const datsismo_grupo_t *registro);
datsismo_planta_t *datsismo_duplica_planta(const datsismo_planta_t *registro);
void datsismo_libera_grupo(datsismo_grupo_t **registro);
void datsismo_libera_planta(datsismo_planta_t **registro);
// Adds delta to each of the two heights that is positive; one that becomes
// 0 or less is set to -1.0 (unset).
void datsismo_desplaza_alturas(datsismo_t *sismo, double delta);
// CIERTO when a seismic action is defined along x or y.
BOOL sismocal_hay_sismo_automatico(const datsismo_t *sismo);
// Whether the seismic code is a dynamic (spectral) one.
BOOL sismocal_hay_sismo_dinamico(const datsismo_t *sismo);

// --- load combinations (combs/datcalc.h, estab.h, asigcce.h) ---
// Combination groups of kind tipo (CMB_HORMIGON, _DESPLAZAM, _ACERO_CON,
// _ACERO_LAM, _CIMENTACT only) in the open library.
int grupocmb_num_grupos(int tipo);
// Group name (new string, cad_libera): group 0 the text of no group.
char *grupocmb_nombre_grupo(int tipo, int grupo);
// Opens the library of combination groups of the three codes (1-based) and
// fills the selection of the flagged uses (order: CMB_DESPLAZAM,
// CMB_HORMIGON, CMB_ACERO_CON, CMB_ACERO_LAM, CMB_CIMENTACT, the record's
// group fields).
void grupocmb_inicia(datosCalc_t *datosCalc, int32_t normaHorm, int32_t normaAceroConf, int32_t normaAceroLam,
                     BOOL desplazam, BOOL hormigon, BOOL aceroCon, BOOL aceroLam, BOOL cimentacT);
// Loads the group file of the job's hypothesis counts with the chosen
// groups of the flagged uses.
int32_t grupocmb_abre_combinaciones(datosCalc_t *datosCalc, BOOL desplazam, BOOL hormigon, BOOL aceroCon,
                                    BOOL aceroLam, BOOL cimentacT);
void cmb_Cierra(void);
// With one group the choice becomes 1; a choice beyond the groups 0.
void grupocmb_ajusta_grupo(int tipo, uint16_t *grupo);
// Loads the file of the counts again, then adjusts the choice of each
// flagged use; CIERTO when a choice changed.
BOOL grupocmb_actualiza(datosCalc_t *datosCalc, BOOL desplazam, BOOL hormigon, BOOL aceroCon, BOOL aceroLam,
                        BOOL cimentacT);

// --- the job file and the other services the job reaches ---
// Combination coefficients over the solver hypotheses (CoefsComb of
// combs/obcmbtab.h, which builds and frees them).
typedef struct coefs_comb_t coefs_comb_t;
// The seismic record in the job file (its own u16 version from job version
// 46; at most 53).
datsismo_t *datsismo_lee(const uint16_t *version_obra, FILE *fichero);
void datsismo_graba(const datsismo_t *sismo, FILE *fichero);
datsismo_grupo_t *datsismo_lee_grupo(const uint16_t *version_obra, FILE *fichero);
void datsismo_graba_grupo(const datsismo_grupo_t *registro, FILE *fichero);
datsismo_planta_t *datsismo_lee_planta(const uint16_t *version_obra, FILE *fichero);
void datsismo_graba_planta(const datsismo_planta_t *registro, FILE *fichero);

// --- seismic checks before calculation ---
// Warns (naming the code) when the program cannot calculate the record's
// seismic code; *calculable, when given, gets the answer.
void dgsismo_comprueba_tipo(const datsismo_t *sismo, BOOL *calculable);
// CIERTO when the seismic data can be calculated; else FALSO after the
// seismic subsystem's own warnings.
BOOL datsismo_comprueba(const datsismo_t *sismo);
