// datsismo.h - the job's seismic record, its per-group and per-floor
// records, and their stored form in the job file.
//
// One sismo record a job (owned by the job record), one sismo_grupo a floor
// group and one sismo_planta a floor.  The record names the code in force
// and keeps one sub-record for every code side by side, so that switching
// codes never loses what was entered for another.  The only memory the
// record owns is the spectrum name and points of sismo_dinamico: the points
// are set exactly when the name is.  Records are made and freed only here;
// a freeing call takes the address of the caller's pointer and clears it.
//
// Stored form of sismo (current version 53; u16 for every int, enum, index
// and short, BOOL one byte, double 8 bytes, string a u16 length and its
// characters, point array as arr_GrabarPunto2D writes it):
//   u16 version; u16 sismo; d coef_permanencia_sobrecarga;
//   d coef_permanencia_nieve (v>=48); b sismo_x; b sismo_y;
//   b con_factor_desplazamientos, d factor_desplazamientos (v>=4);
//   NTE    u16 grado, opcion_a, opcion_b; d dim_x, dim_y, altura; u16 grupo_defecto
//   RSA    u16 zona, terreno, amortiguamiento; d coef_comportamiento;
//          u16 numModos (v>=25); u16 nivel_ductilidad (v>=51)
//   coef   b dos_hipotesis_x, dos_hipotesis_y; d coef_x, excent1_x, excent2_x,
//          coef_y, excent1_y, excent2_y (v<6: d coef_x, coef_y only)
//   italia u16 categoria; d coef_a, coef_b, coef_c; u16 opcion;
//          d dim_x, dim_y, altura, coef_dir_x, coef_dir_y
//   dinam. (v>=13) d aceleracion, reduccion; u16 nivel_ductilidad (v>=52);
//          u16 numModos; v>=48: b spectrum, then string and point array;
//          v<48: u16 count and count pairs of doubles (name "---")
//   NCSE   (v>=15) b datos_por_localidad (v>=50); u16 provincia_ncse, termino;
//          d ab, K (v>=50; older: from the locality table); u16 vida_util,
//          amortiguamiento; d C; u16 numModos; d ductilidad,
//          u16 nivel_ductilidad (v>=16)
//   CIRSOC (v>=47) u16 provincia, termino, grupo, terreno, amortiguamiento;
//          d ductilidad; u16 numModos; u16 nivel_ductilidad (v>=51)
//   NCH    (v>=47) u16 region, comuna, terreno, categoria_nch; d R0;
//          u16 numModos; u16 nivel_ductilidad (v>=51)
//   CFE    (v>=49) u16 grupo, zona, terreno; d factor_comportamiento_sismico;
//          u16 numModos; u16 nivel_ductilidad (v>=51)
//   NSR    (v>=53) u16 grupo, zona_sismica, terreno; b tramo_inicial;
//          d coef_disipacion_energia; u16 numModos, nivel_ductilidad
// A sub-record the version lacks keeps its defaults.  The group record is
// u16 46, u16 flag_nte, d coef_comportamiento; the floor record u16 46 and
// its six doubles (below version 6 two doubles, coef_x and coef_y).  Records
// of job files older than 46 carry no version of their own: the job file's
// stands for it.
#pragma once

#include <cstdint>
#include <cstdio>

#include "acciones.h"
#include "array.h"
#include "plat_base.h"

#define SIS_NINGUNO 0
#define SIS_NTE 1
#define SIS_ESTAT_RSA 2
#define SIS_COEF_PL 3
#define SIS_ITALIA 4
#define SIS_DINAMICO 5
#define SIS_NCSE94 6
#define SIS_DINAM_RSA 7
#define SIS_CIRSOC 8
#define SIS_NCH433 9
#define SIS_CFE 10
#define SIS_NSR 11
#define SIS_MAXIMO SIS_NSR

#define NUM_MAX_MODOS 30

#define Version_actual_sismo 53
#define Version_actual_sismo_grupo 46
#define Version_actual_sismo_planta 46
#define VERSION_SISMO_PROPIA 46   // first job file version whose records carry their own

#define SISMO_CATALOGO "/usr/VELK/BRALDEN/SISMO"

typedef struct {
    int32_t grado, opcion_a, opcion_b;
    double dim_x, dim_y, altura;
    int32_t grupo_defecto;
} sismo_NTE_t;

typedef struct {
    int32_t zona, terreno, amortiguamiento;
    double coef_comportamiento;
    int32_t nivel_ductilidad;
    uint16_t numModos;
} sismo_RSA_t;

typedef struct {
    BOOL dos_hipotesis_x, dos_hipotesis_y;
    double coef_x, excent1_x, excent2_x;
    double coef_y, excent1_y, excent2_y;
} sismo_coef_t;

typedef struct {
    int32_t categoria;
    double coef_a, coef_b, coef_c;
    int32_t opcion;
    double dim_x, dim_y, altura;
    double coef_dir_x, coef_dir_y;
} sismo_italia_t;

typedef struct {
    double aceleracion, reduccion;
    int32_t nivel_ductilidad;
    uint16_t numModos;
    char *nombre_espectro;        // owned; NULL for none
    array_t *puntos_espectro;     // owned elem_PUNTO2D (period, ordinate); NULL exactly when the name is
} sismo_dinamico_t;

typedef struct {
    BOOL datos_por_localidad;
    uint16_t provincia_ncse, termino;
    double ab, K;
    uint16_t vida_util, amortiguamiento;
    double C, ductilidad;
    int32_t nivel_ductilidad;
    uint16_t numModos;
} sismo_NCSE_t;

typedef struct {
    uint16_t provincia, termino;
    int32_t grupo, terreno;
    uint16_t amortiguamiento;
    double ductilidad;
    int32_t nivel_ductilidad;
    uint16_t numModos;
} sismo_CIRSOC_t;

typedef struct {
    uint16_t region, comuna;
    int32_t terreno, categoria_nch;
    double R0;
    int32_t nivel_ductilidad;
    uint16_t numModos;
} sismo_NCH_t;

typedef struct {
    int32_t grupo, zona, terreno;
    double factor_comportamiento_sismico;
    int32_t nivel_ductilidad;
    uint16_t numModos;
} sismo_CFE_t;

typedef struct {
    int32_t grupo;
    uint16_t zona_sismica;
    int32_t terreno;
    BOOL tramo_inicial;
    double coef_disipacion_energia;
    int32_t nivel_ductilidad;
    uint16_t numModos;
} sismo_NSR_t;

struct datsismo_t {
    int32_t sismo;                        // SIS_*
    double coef_permanencia_sobrecarga;
    double coef_permanencia_nieve;
    BOOL sismo_x, sismo_y;
    BOOL con_factor_desplazamientos;
    double factor_desplazamientos;
    sismo_NTE_t sismo_NTE;
    sismo_RSA_t sismo_RSA;
    sismo_coef_t sismo_coef;
    sismo_italia_t sismo_italia;
    sismo_dinamico_t sismo_dinamico;
    sismo_NCSE_t sismo_NCSE;
    sismo_CIRSOC_t sismo_CIRSOC;
    sismo_NCH_t sismo_NCH;
    sismo_CFE_t sismo_CFE;
    sismo_NSR_t sismo_NSR;
};

struct datsismo_grupo_t {
    int32_t flag_nte;                 // 0 or 1
    double coef_comportamiento;
};

struct datsismo_planta_t {
    double coef_x, excent1_x, excent2_x;
    double coef_y, excent1_y, excent2_y;
};

// --- the record (datsismo_crea, _libera, _lee, _graba in acciones.h) ---
// Frees dest's spectrum, copies every field, gives dest its own spectrum.
void datsismo_copia(datsismo_t *dest, const datsismo_t *org);
datsismo_t *datsismo_duplica(const datsismo_t *org);
// SIS_NTE, SIS_ESTAT_RSA and SIS_ITALIA become SIS_NINGUNO.
void datsismo_anula_nte_rsa_italia(datsismo_t *sismo);

// --- group and floor records ---
// Copies the source's fields into dest (the duplicates are in acciones.h).
void datsismo_copia_grupo(datsismo_grupo_t *dest, const datsismo_grupo_t *org);
void datsismo_copia_planta(datsismo_planta_t *dest, const datsismo_planta_t *org);
void datsismo_destructor_grupo(void *registro);
datsismo_grupo_t *datsismo_envolvente_grupo(const datsismo_grupo_t *a, const datsismo_grupo_t *b);
void datsismo_destructor_planta(void *registro);
datsismo_planta_t *datsismo_envolvente_planta(const datsismo_planta_t *a, const datsismo_planta_t *b);

// --- jobs of the archive format ---
// Fills the seismic record and the group and floor records of the job that
// the column-entry mode imports (the job's table; the caller has made
// sector 2 of the job's archive sub-file the base).  Only the four codes
// of the old format: NTE, static RSA, coefficients per floor, Italy.
typedef struct obraGen obraGen;
void datsismo_importa_archivo(const obraGen *obraGen);

// --- sub-records ---
// Defaults, read (version NULL: the current one), write and copy (source,
// destination; the copy of the user spectrum owns its own) of one sub-record.
void sismot_inic_nte(sismo_NTE_t *s);
void sismot_lee_nte(FILE *f, const uint16_t *version, sismo_NTE_t *s);
void sismot_graba_nte(FILE *f, const sismo_NTE_t *s);
void sismot_copia_nte(const sismo_NTE_t *org, sismo_NTE_t *dest);
void sismot_inic_rsa(sismo_RSA_t *s);
void sismot_lee_rsa(FILE *f, const uint16_t *version, sismo_RSA_t *s);
void sismot_graba_rsa(FILE *f, const sismo_RSA_t *s);
void sismot_copia_rsa(const sismo_RSA_t *org, sismo_RSA_t *dest);
void sismot_inic_coef(sismo_coef_t *s);
void sismot_lee_coef(FILE *f, const uint16_t *version, sismo_coef_t *s);
void sismot_graba_coef(FILE *f, const sismo_coef_t *s);
void sismot_copia_coef(const sismo_coef_t *org, sismo_coef_t *dest);
void sismot_inic_italia(sismo_italia_t *s);
void sismot_lee_italia(FILE *f, const uint16_t *version, sismo_italia_t *s);
void sismot_graba_italia(FILE *f, const sismo_italia_t *s);
void sismot_copia_italia(const sismo_italia_t *org, sismo_italia_t *dest);
void sismot_inic_dinamico(sismo_dinamico_t *s);
void sismot_lee_dinamico(FILE *f, const uint16_t *version, sismo_dinamico_t *s);
void sismot_graba_dinamico(FILE *f, const sismo_dinamico_t *s);
void sismot_copia_dinamico(const sismo_dinamico_t *org, sismo_dinamico_t *dest);
void sismot_inic_ncse(sismo_NCSE_t *s);
void sismot_lee_ncse(FILE *f, const uint16_t *version, sismo_NCSE_t *s);
void sismot_graba_ncse(FILE *f, const sismo_NCSE_t *s);
void sismot_copia_ncse(const sismo_NCSE_t *org, sismo_NCSE_t *dest);
void sismot_inic_cirsoc(sismo_CIRSOC_t *s);
void sismot_lee_cirsoc(FILE *f, const uint16_t *version, sismo_CIRSOC_t *s);
void sismot_graba_cirsoc(FILE *f, const sismo_CIRSOC_t *s);
void sismot_copia_cirsoc(const sismo_CIRSOC_t *org, sismo_CIRSOC_t *dest);
void sismot_inic_nch(sismo_NCH_t *s);
void sismot_lee_nch(FILE *f, const uint16_t *version, sismo_NCH_t *s);
void sismot_graba_nch(FILE *f, const sismo_NCH_t *s);
void sismot_copia_nch(const sismo_NCH_t *org, sismo_NCH_t *dest);
void sismot_inic_cfe(sismo_CFE_t *s);
void sismot_lee_cfe(FILE *f, const uint16_t *version, sismo_CFE_t *s);
void sismot_graba_cfe(FILE *f, const sismo_CFE_t *s);
void sismot_copia_cfe(const sismo_CFE_t *org, sismo_CFE_t *dest);
void sismot_inic_nsr(sismo_NSR_t *s);
void sismot_lee_nsr(FILE *f, const uint16_t *version, sismo_NSR_t *s);
void sismot_graba_nsr(FILE *f, const sismo_NSR_t *s);
void sismot_copia_nsr(const sismo_NSR_t *org, sismo_NSR_t *dest);
double sismot_aceleracion_basica(const sismo_NCSE_t *ncse);
