// velkfrnt.h - the solver's parameter files and the readers of its result
// files (fr_).
//
// Parameter files.  PARAMETR.PRV (written by the pre-processor, rewritten
// by the slab model program) and PARAMETR.FRT (the solver's copy) describe
// the solved model in one record, front_t, read strictly in this order
// (binary, little-endian; "path" is a byte 1 and a line ending in LF, or a
// byte 0 for none):
//
//   #  bytes  field                   #  bytes  field
//   1  2      primer_campo            14 4      NumEsfGlobales
//   2  4      NumVar                  15 path   global forces path
//   3  1      version (<= 109)        16 1      BOOL: a seismic record follows
//   4  4      NumElem                 17 ...    the seismic record (caller's)
//   5  2x3    NumHip, NumGdlFijos,    18 2      NumVarLigadas
//             MaxNevab                19 2      NumMaxVarDinam (0: NumVarDinam)
//   6  1      campo_byte_1 (kept 8)   20 1      TipoFront
//   7  4      campo_long              21 2x2    campo_final[0], [1]
//   8  2      NumVarDinam             22 2      campo_final[2] (version 0: may lack)
//   9  1      campo_byte_2            23 path   walls path        (version >= 102)
//   10 2      NumSubEstructuras       24 path2  displacement paths (version >= 100)
//   11 4      NumEsfuerzos            25 1      BOOL: relations  (version >= 104)
//   12 2x2    MaxEsfuerzos, campo_short
//   13 path   pathEsfuerzos
//
// Older versions take the fixed MUROFRNT and DESPLAZ paths.  PARAMETR.SST
// holds one 28-byte record a substructure (26 with SINVARLIGADAS set):
//   u16 primer_campo, u32 NumVar, u32 NumElem, u16 NumHip, u16 NumGdlFijos,
//   u16 MaxNevab, u16 NumVarExternas, u16 numUsos, u32 NumEsfuerzos,
//   u16 MaxEsfuerzos, u16 NumVarLigadas (absent with SINVARLIGADAS).
// The writers write version 109; each is the mirror of its reader.
//
// Records: a front_t is the caller's; its five paths, its seismic record
// (through the caller's freer) and its relations are released by
// fr_libera_front.  The PARAMETR.SST handle is module state (one open at a
// time).
//
// Result files.  A forces file of the solver (the job's EHP and EPG files
// among them) is a flat run of 8-byte little-endian doubles without header,
// grouped in point blocks: for each point, the n values of hypothesis 0,
// then those of hypothesis 1, and so on.  `pos` counts values of one
// hypothesis, so the first point of an element starts at double
// pos x numhiptotal:
//
//   double  numhiptotal x (pos + n x punto) + n x hip + k   value k of (punto, hip)
//           |<- n values hip 0 ->|<- n values hip 1 ->| ...  one point block
//
// A displacements file is, per use and hypothesis, one block of numvar
// doubles indexed by degree of freedom, after `offset` bytes.
//
// The files are another program's.  Before it seeks, each reader checks that
// the whole block it reads lies inside the file (a negative position or a
// block past the file's end is refused), with positions formed in 64 bits:
// a refusal warns once per call with the file's name, hands back zeros and
// FALSO, and the caller leaves what it was reading unresolved and goes on.
// Read plainly, such a file would let the tracked-file layer end the program
// and lose the edit in hand, hence the answer.
//
// Departures, on purpose:
//   - The displacement readers are said to form their positions from 32-bit
//     counts and seek at once; here they are formed in 64 bits and checked
//     against the file's size, as the point readers do: a wrapped position
//     would read another degree of freedom's value without a word.
//   - fr_path_esfuerzos_prv is said to read the whole record with the
//     tracked reader.  FRONT/ holds whatever job was calculated last: a file
//     of an old version, foreign or damaged would end TRABEX or assert.  Here
//     the record is first checked quietly in memory (every field, length and
//     path; the seismic record through the caller's reader with its file
//     error turned into a refusal), and any fault answers "no path".
//   - TipoFront 1 without a seismic record is said to be caught only when
//     the record is freed or written, which ends a calculation step after
//     its results were written: here fr_lee_front refuses it (the check's
//     report; in strict mode the end) and the path check answers "no path".
//   - A path line is said to be read as a text line, which a NUL byte cuts
//     short: here fr_lee_front refuses such a line (reported, no path), as
//     the path check refuses the record.
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"

struct array_t;

// ---- file names and limits
#define FR_FICH_PARAMETR_FRT "/usr/VELK/FRONT/PARAMETR.FRT"
#define FR_FICH_PARAMETR_PRV "/usr/VELK/FRONT/PARAMETR.PRV"
#define FR_FICH_PARAMETR_SST "/usr/VELK/FRONT/PARAMETR.SST"
#define FR_FICH_MUROFRNT "\\usr\\VELK\\FRONT\\MUROFRNT.DAT"
#define FR_FICH_DESPLAZ_RES "/usr/VELK/FRONT/DESPLAZ.RES"
#define FR_FICH_DESPLAZ_SST "/usr/VELK/FRONT/DESPLAZ.SST"
#define VERSION_PARAMETR 109
#define FR_ESTRUCTURA_MODAL_ESPECTRAL 1
#define FR_TAM_REGISTRO_SST 28
#define FR_TAM_REGISTRO_SST_SIN_LIGADAS 26

// The job's seismic record: its reader (called with no version holder and
// the parameter file positioned at the record; returns a new record), its
// freer (takes the address of the pointer) and its writer.
typedef void *(*fr_lee_sismo_t)(const uint16_t *version, FILE *fichero);
typedef void (*fr_destruye_sismo_t)(void **sismo);
typedef void (*fr_graba_sismo_t)(const void *sismo, FILE *fichero);

typedef struct front_t {
    uint16_t version;               // parameter file version (one byte in the file)
    uint32_t TipoFront;             // 1: FR_ESTRUCTURA_MODAL_ESPECTRAL (one byte)
    uint16_t primer_campo;          // field 1, kept
    uint32_t NumVar;                // degrees of freedom of the structure
    uint32_t NumElem;               // elements of the structure
    uint16_t NumHip;                // load hypotheses
    uint16_t NumGdlFijos;           // fixed degrees of freedom
    uint16_t MaxNevab;              // largest nevab of one element
    uint16_t es_SST;                // 1 for a substructure record (not in the file)
    uint8_t campo_byte_1;           // read, then set to 8
    uint32_t campo_long;            // kept
    uint16_t NumVarDinam;           // > 0: the element files carry masses
    uint8_t campo_byte_2;           // kept
    uint16_t NumSubEstructuras;
    uint16_t NumVarExternas;        // substructure records: external degrees of freedom
    uint16_t numUsos;               // substructure records: uses of the substructure
    uint32_t NumEsfuerzos;          // force values of the structure
    uint16_t MaxEsfuerzos;          // largest force count of one element
    uint16_t campo_short;           // kept
    char *pathEsfuerzos;            // forces file, or NULL
    uint32_t NumEsfGlobales;        // global force values
    char *pathEsfGlobales;          // global forces file; NULL only when NumEsfGlobales is 0
    void *sismo;                    // the job's seismic record, or NULL
    uint16_t NumVarLigadas;         // substructure records: 0 with SINVARLIGADAS
    uint16_t NumMaxVarDinam;        // 0 in the file stands for NumVarDinam
    uint16_t campo_final[3];        // kept; [0] 1 and [1] 0 in substructure records
    char *pathMuros;                // the solver's wall data file
    char *pathDesplazamientos;      // displacements of the general structure
    char *pathDesplazamientosSST;   // displacements of the substructures
    struct array_t *relaciones;     // degree-of-freedom relations (desrelac.h), or NULL
} front_t;

// ---- the general record
// Fills front from PARAMETR.PRV (de_prv) or PARAMETR.FRT; a missing file
// stops the program in the tracked-file layer.
void fr_lee_front(front_t *front, BOOL de_prv, fr_lee_sismo_t funcptr_datsismo_lee_sismo);
void fr_libera_front(front_t *front, fr_destruye_sismo_t funcptr_datsismo_destruir_sismo);
// A new copy of pathEsfuerzos of PARAMETR.PRV, or NULL when there is no such
// file, it is older than version 100 (but not 0), it stores no path, or it
// is not a sound record; the caller frees it with cad_libera.
char *fr_path_esfuerzos_prv(fr_lee_sismo_t funcptr_datsismo_lee_sismo,
                            fr_destruye_sismo_t funcptr_datsismo_destruir_sismo);
// Writes the record to PARAMETR.PRV (es_PRV) or PARAMETR.FRT, version 109,
// after writing or removing DESRELAC.DAT for its relations; the file is
// replaced whole (a temporary file renamed over it).
void fr_graba_param(front_t *front, BOOL es_PRV, fr_graba_sismo_t funcptr_datsismo_graba_sismo);
// The same record written under a name the caller gives (the temporary of
// a step's output set), leaving DESRELAC.DAT as it is: its relations flag
// says whether front holds relations.
void fr_graba_param_en(const front_t *front, const char *ruta, fr_graba_sismo_t funcptr_datsismo_graba_sismo);
void fr_graba_path(const char *path, FILE *fichero);   // one optional path

// ---- the force counters the element header writer advances
// es_SST 0: the general pair, else the substructure pair.
void fr_pon_contadores_esf(uint16_t es_SST, uint32_t total, uint16_t maximo);
void fr_toma_contadores_esf(uint16_t es_SST, uint32_t *total, uint16_t *maximo);

// ---- substructure records (PARAMETR.SST)
// existente: "r+b" on the existing file, else created "w+b".
void fr_abre_param_sst(BOOL existente);
// The same on a file named in full (the temporary of a step's output set).
void fr_abre_param_sst_en(const char *ruta, BOOL existente);
void fr_lee_front_sst(uint16_t sst, front_t *front_sst);   // record sst (0-based)
void fr_cierra_param_sst(void);
// Whether PARAMETR.SST is open (a read refused half way leaves it so).
BOOL fr_param_sst_abierto(void);
// A substructure record with its defaults (the byte fields 8 and 1, numUsos
// 1, campo_final[0] 1, the rest 0, no paths).
void fr_inic_param_sst(front_t *registro, uint16_t version, uint16_t es_SST);
// Writes record indice at byte 28 x indice (SINVARLIGADAS must be unset).
void fr_graba_param_sst(uint16_t indice, const front_t *registro);

// ---- values of one point
// The n values of point `punto` and hypothesis `hip` into valores[0..n-1];
// byte 8 x (numhiptotal x (b + c x a + pos + n x punto) + hip x n).  Every
// caller passes a, b and c as 0.  hip < numhiptotal and punto < num_puntos
// are checked (failed: zeros, FALSO).
BOOL fr_lee_valores_hip_punto(uint16_t hip, uint16_t numhiptotal, uint16_t punto, uint16_t n,
                              uint16_t num_puntos, int32_t pos, double *valores, FILE *fichero,
                              int32_t a, int32_t b, uint16_t c);
// The n values of point `punto` for every hypothesis, hypothesis-major
// (numhip x n doubles) into valores; byte 8 x numhip x (pos + punto x n).
BOOL fr_lee_valores_punto(uint16_t numhip, uint16_t punto, uint16_t n, uint16_t num_puntos, int32_t pos,
                          double *valores, FILE *fichero);

// ---- displacements
// The value of the degree of freedom |locel| for hypothesis hip of use uso:
// byte offset + 8 x (numvar x (hip + numhip x uso) + |locel| - 1).  uso <
// numUsos and |locel| - 1 < numvar are checked (failed: 0).  *leido, when
// given, is FALSO after a refusal.
double fr_lee_desplazamiento(uint16_t hip, uint16_t numhip, uint32_t numvar, int32_t locel, FILE *fichero,
                             int32_t offset, uint16_t uso, uint16_t numUsos, BOOL *leido = NULL);
// valores[i] = fr_lee_desplazamiento of locels[i], i < cuantos; FALSO when
// any was refused.
BOOL fr_lee_desplazamientos(double *valores, uint16_t hip, uint16_t numhip, uint32_t numvar, uint16_t cuantos,
                            const int32_t *locels, FILE *fichero, int32_t offset, uint16_t uso, uint16_t numUsos);
