// losals.h - the job slab files LS.<ext> of the slab calculation.
//
// The slab step programs leave the slab model and the results of a job's
// flat, waffle and foundation slabs in files named "LS.<ext>" (an extension
// of at most three letters) in the job's temporary folder.  This module
// reads what the floor program needs of them: the job slab header, the mesh
// geometry, the alignments of a mesh and the version record (the mesh data
// and moment laws of LS.ley are in losaley).  Little-endian, no padding;
// a "pos" is a 32-bit byte offset.
//
//   LS.idx   0  u32 pos of the job slab header in LS.ali
//            4 + 4m  u32 pos of the record of absolute mesh m in LS.ali
//   LS.ali   mesh records, then the job slab header:
//     mesh record: i16 mesh | 200 geometry | u16 nH | u16 nV
//                  | nH + nV alignments | i16 mesh again
//     alignment:   u16 numElems | numElems x 8 (i32 node, u8 kind, u8 grid
//                  flag, u16 position) | u16 numCoords | numCoords doubles
//     header:      u16 F, modes, S, directions, per direction | u16 dato2
//                  | u16 design code | u16 seismic flag | S u16 indiceH
//                  | S doubles coefH | 5 u16 numTipos | u16 node record size
//                  | u16 G | (G+1) u16 floors | (G+1) u16 meshes
//                  | (M+1) u32 first record (node x floor) | (M+1) u32 first
//                  record (node) | (M+1) u16 slabs | (M+L+1) u32 node
//                  counts | L bytes 'S'/'N' | tail (not read here)
//   LS.ver   8 u16 versions (or one u16 0/1 of the old form)
//
// Geometry block (200 bytes, as stored): 0 kind ('R' waffle, 'L' solid),
// 2 BaseX, 10 BaseY, 18 deltaX, 26 deltaY, 144 OrgX, 152 OrgY, 160
// cos_alfa, 168 cos_beta, 176 sen_alfa, 184 sen_beta, 192 Det (doubles).
//
// Records read here belong to the caller, who frees them with the matching
// lc_libera_*.  The files are other programs' output: every count and
// position is checked against the file before anything is read or
// allocated, and a damaged or foreign file is reported once, naming it (and
// the position), and the read answers FALSO.  Where the slab library stops
// the program on a failed read, this reader reports and lets the caller go
// on, so that a damaged result file never closes the floor program.
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"

#define LC_TAM_GEOMETRIA 200
#define LC_TAM_ELEMENTO 8
#define LC_TAM_DATOS_MALLA 50
#define LC_TAM_DATOS_LOSA 46
#define LC_TAM_PUNTO_LEY 66
#define LC_SIN_POSICION 0x7FFFFFFFu   // no mesh data, no law
#define LC_SIN_LOSA 0xFFFFu           // a law point in no slab

// Element kinds and grid flag.
#define LC_ICF_INI 1
#define LC_ICF_FIN 3
#define LC_COP_COORD 1

// An open job slab file: its handle, its path (for reports) and length.
typedef struct lc_fichero_ls_t {
    FILE *f;
    char *ruta;
    uint32_t longitud;
} lc_fichero_ls_t;

/* ------------------------------------------------------------ files */
BOOL lc_existe_fichero_ls(const char *obra, const char *extension);
// New path of LS.<extension> in the job's temporary folder (cad_libera).
char *lc_nombre_fichero_ls(const char *obra, const char *extension);
// Opens LS.<extension> with the fopen mode; NULL when it does not exist or
// cannot be opened (reported only in the second case).
lc_fichero_ls_t *lc_abre_fichero_ls(const char *obra, const char *extension, const char *modo);
void lc_cierra_fichero_ls(lc_fichero_ls_t *fichero);   // NULL accepted
// Reports a damaged file once: "Fichero de losas <path> defectuoso: ...".
void lc_fichero_danyado(const lc_fichero_ls_t *fichero, const char *detalle, uint32_t pos);
// Reads n bytes at pos; FALSO (reported) when they are not all in the file.
BOOL lc_lee_en(const lc_fichero_ls_t *fichero, uint32_t pos, void *buffer, uint32_t n);
// Reads n four-byte floats at pos widened into doubles.
BOOL lc_lee_floats(const lc_fichero_ls_t *fichero, uint32_t pos, double *valores, uint32_t n);
BOOL lc_lee_doubles(const lc_fichero_ls_t *fichero, uint32_t pos, double *valores, uint32_t n);

/* ------------------------------------------------------------ version record */
// BOOL lc_comprueba_version_ls(obra, tipo) is declared in losarcom.h and
// defined here: kinds 0..10 select the entries compared (1: entries 1-4,
// 3: entries 1 and 5, 10: all but 2 and 3).
// The current version record, as the reinforcement step writes it.
extern const uint16_t lc_version_ls_actual[8];
// Writes the current record as LS.ver (written under a temporary name and
// renamed into place); FALSO, reported, with no LS.ver left, when it cannot.
BOOL lc_graba_version_ls(const char *obra);
// Deletes LS.ver: a step does so before it changes any slab file and writes
// it again only when it ends well, so that no check passes on half-written
// files.  CIERTO when no LS.ver is left (none there counts).
BOOL lc_borra_version_ls(const char *obra);

/* ------------------------------------------------------------ job slab header */
// The header up to the calculated-slab flags.  Cumulative tables:
// group g has floors numPlantasGrupo[g] .. [g+1] - 1 and meshes
// numMallasGrupo[g] .. [g+1] - 1; mesh m has slabs numLosasMalla[m] ..
// [m+1] - 1; with b = numLosasMalla[m] + m, numNudosContMalla[b] is the
// first limit node of mesh m, [b + 1 + i] the first node of slab i and
// [b + slabs + 1] the end of the mesh.
typedef struct lc_datos_losas_t {
    uint16_t numHipotesisFrontEstaticas, numModos, numHipotesisRealEstaticas;
    uint16_t numDireccionesDinamicas, numHipotesisDinamDireccion;
    uint16_t dato2, norma, conSismo;
    uint16_t *indiceH;       // S entries, each below F
    double *coefH;           // S entries
    uint16_t numTipos[5];
    uint16_t tamRegistroNudo;
    uint16_t numDeGrupos;    // G
    uint16_t numMallas;      // M
    uint16_t numLosas;       // L
    uint16_t *numPlantasGrupo;              // G + 1
    uint16_t *numMallasGrupo;               // G + 1
    uint32_t *primerRegistroPlantasMalla;   // M + 1 (LS.des, LS.esf)
    uint32_t *primerRegistroMalla;          // M + 1 (LS.cua)
    uint16_t *numLosasMalla;                // M + 1
    uint32_t *numNudosContMalla;            // M + L + 1
    char *seCalculaLosa;                    // L, 'S' before 'N' in each mesh
    // The tail, read by lc_lee_cabecera_losas only (NULL otherwise); their
    // meaning is the model writer's.
    uint32_t *nudosPorPlantaGrupo;          // G
    uint32_t *nudosAnyadidosMalla;          // M
    uint32_t numNudosGenerales;
    uint16_t *numSueltasMalla;              // M + 1, cumulative loose bars
    uint32_t posLosasRect;                  // where the rectangular-slab table starts in LS.ali
} lc_datos_losas_t;

// A slab's rectangular mark in the header (10 bytes in the file: u16, double).
typedef struct lc_datos_losa_rect_t {
    uint16_t losa_rectangular;   // 1: designed as a rectangular slab
    double luz_menor;            // its smaller span, m
} lc_datos_losa_rect_t;

// Reads the header through LS.idx; every table is checked (cumulative
// tables non-decreasing, indiceH below F, modes with dynamic hypotheses,
// each mesh's calculated slabs first).  FALSO leaves the record empty.
BOOL lc_lee_datos_losas(const lc_fichero_ls_t *ali, const lc_fichero_ls_t *idx, lc_datos_losas_t *datos);
void lc_libera_datos_losas(lc_datos_losas_t *datos);
// The whole header: lc_lee_datos_losas, the tail, and when datos_losa_rect
// is given a new table of the L slabs' marks stored through it (freed with
// mem_free; with NULL the table is not read, and a header cut before it
// still reads).  With norma (1..7, the settings' code) a header calculated
// under another code is refused, reported naming both codes, before any
// table after the code is read.  The tail gets the length checks of the
// tables before it and the loose-bar counts must not decrease.
// Departure: a header of another code was an internal error after which,
// on Ignore, the step went on designing the model under the wrong code;
// here it is a refusal.
BOOL lc_lee_cabecera_losas(const lc_fichero_ls_t *ali, const lc_fichero_ls_t *idx, lc_datos_losa_rect_t **datos_losa_rect,
                           lc_datos_losas_t *datos, int32_t norma);
void lc_libera_cabecera_losas(lc_datos_losas_t *datos);
// Real dynamic hypotheses: directions x hypotheses a direction.
uint32_t lc_numHipRealDinamicas(const lc_datos_losas_t *datos);
// Leading calculated slabs of num slabs from primera; -1 when the flags are
// out of order ('N' before 'S', none calculated, another letter).
int lc_num_losas_de_calculo(uint32_t primera, uint32_t num, const char *seCalculaLosa);

/* ------------------------------------------------------------ per-node result records */
// LS.env (6 floats a node) and LS.cua (4 floats a node) hold the nodes of
// the calculated slabs of every mesh, mesh after mesh: node nnudo of slab
// nlosa of mesh k = malla of group grupo is record primerRegistroMalla[k]
// + (first node of slab nlosa - first node of slab 0) + nnudo, at record x
// 24 or record x 16.  With nlosa 0, nnudo counts over the calculated slabs
// together.  Values are doubles in memory, floats in the files.
// Departure: a group, mesh, slab or node outside the header, or a record
// past the file's end, was an assertion (a record read as zeros or
// written beyond the end); here each answers FALSO with a report naming
// the file, the mesh, the slab and the node.  A record written may lie
// past the end (the post-processing step leaves LS.cua empty for the
// reinforcement step to fill: refusing it stopped every full run); the
// handle's length follows it, and a read past what is written is refused.
// LS.des and LS.esf (3 doubles or 5 floats a record, NH records a block):
// node r (counted from the mesh's first slab node) on floor planta of
// absolute mesh malla, of group grupo, is block primerRegistroPlantasMalla
// [malla] + (the group's floors) x r + planta, formed in 64 bits.  The
// writer and the readers of both files address them through it.
uint64_t lc_bloque_nudo_ls(const lc_datos_losas_t *datos, uint16_t grupo, uint16_t malla, uint16_t planta, uint32_t r);
BOOL lc_lee_envolventes_nudo(const lc_fichero_ls_t *env, const lc_datos_losas_t *datos, uint16_t grupo,
                             uint16_t malla, uint16_t nlosa, uint32_t nnudo, double valores[6]);
BOOL lc_lee_cuantias_nudo(const lc_fichero_ls_t *cua, const lc_datos_losas_t *datos, uint16_t grupo,
                          uint16_t malla, uint16_t nlosa, uint32_t nnudo, double valores[4]);
// cua open for update ("r+b"); the values are refused, nothing written,
// when one is not finite or does not fit a float.
BOOL lc_graba_cuantias_nudo(const lc_fichero_ls_t *cua, const lc_datos_losas_t *datos, uint16_t grupo,
                            uint16_t malla, uint16_t nlosa, uint32_t nnudo, const double valores[4]);

// A mesh's records of LS.env or LS.cua read in one read, for the steps that
// visit each node of a mesh many times (the moment laws): what the node
// readers above give, record for record, with their checks and reports,
// and no read or seek a record.  The block holds the bytes of records
// primerRegistroMalla[k] .. [k + 1] - 1 that the file holds when it is read;
// a record outside them (the file grown since) is read from the file.
// Nothing may write the mesh's records while its block is in use.
//
//   datos:  bytes [primero, primero + bytes) of the file, as stored
typedef struct lc_bloque_ls_t {
    const lc_fichero_ls_t *fichero;   // the file it was read from (not owned)
    uint16_t grupo, malla;            // the mesh: group, and mesh in the group
    uint32_t ancho;                   // bytes a record: 24 (LS.env) or 16 (LS.cua)
    uint32_t primero, bytes;          // byte of the mesh's first record, bytes held
    uint8_t *datos;                   // owned (lc_libera_bloque_ls)
} lc_bloque_ls_t;

// Reads mesh `malla` of group `grupo` (ancho 24 or 16); FALSO, reported and
// the block left empty, when the mesh is not in the header or the read fails.
BOOL lc_lee_bloque_ls(const lc_fichero_ls_t *fichero, const lc_datos_losas_t *datos, uint16_t grupo, uint16_t malla,
                      uint32_t ancho, lc_bloque_ls_t *bloque);
void lc_libera_bloque_ls(lc_bloque_ls_t *bloque);
// lc_lee_envolventes_nudo and lc_lee_cuantias_nudo on the block's mesh.
BOOL lc_lee_envolventes_bloque(const lc_bloque_ls_t *env, const lc_datos_losas_t *datos, uint16_t nlosa,
                               uint32_t nnudo, double valores[6]);
BOOL lc_lee_cuantias_bloque(const lc_bloque_ls_t *cua, const lc_datos_losas_t *datos, uint16_t nlosa, uint32_t nnudo,
                            double valores[4]);

/* ------------------------------------------------------------ mesh geometry */
typedef struct lc_geometria_t {
    uint8_t bloque[LC_TAM_GEOMETRIA];   // as stored
    char Reti_o_Losa;
    double BaseX, BaseY, deltaX, deltaY, OrgX, OrgY;
    double cos_alfa, cos_beta, sen_alfa, sen_beta, Det;
} lc_geometria_t;

// Decodes a stored block; FALSO when its spacings or Det are not usable.
BOOL lc_decodifica_geometria(const uint8_t bloque[LC_TAM_GEOMETRIA], lc_geometria_t *geometria);
// Plan point to grid point (6 decimals) and back (8 decimals before the base).
void lc_global_a_malla(double *x, double *y, const lc_geometria_t *geometria);
void lc_malla_a_global(double *x, double *y, const lc_geometria_t *geometria);

/* ------------------------------------------------------------ alignments */
typedef struct lc_elemento_t {
    int32_t indNudo;       // mesh-local node
    uint8_t IniContFin;    // 1 piece start, 3 piece end; 0 on 'V': not listed alone
    uint8_t Coord_o_Ptr;   // 1: CoordLoc is a grid index
    uint16_t CoordLoc;     // else low 9 bits index coord
} lc_elemento_t;

typedef struct lc_alineacion_t {
    uint16_t numElems;
    lc_elemento_t *pElemAlin;   // NULL when numElems is 0
    uint16_t numCoords;
    double *coord;              // NULL when numCoords is 0
} lc_alineacion_t;

// Reads an alignment at pos; *fin (when given) gets the position after it.
// Every pointer element's coordinate index is checked against numCoords.
BOOL lc_lee_alineacion(const lc_fichero_ls_t *ali, uint32_t pos, lc_alineacion_t *alineacion, uint32_t *fin);
// Bytes an alignment at pos takes, from its two counts alone; FALSO when
// they run past the file.
BOOL lc_salta_alineacion(const lc_fichero_ls_t *ali, uint32_t pos, uint16_t *numElems, uint16_t *numCoords,
                         uint32_t *fin);
void lc_libera_alineacion(lc_alineacion_t *alineacion);   // NULL accepted
// Position of element i along the alignment, in grid units.
double lc_coordenada_elemento(const lc_alineacion_t *alineacion, uint16_t i);
// Grid point of element i of alignment nAlin of direction HoV.
void lc_punto_elem_alin_de(char HoV, const lc_alineacion_t *alineacion, uint16_t nAlin, uint16_t i,
                                  double *x, double *y);

// The cuts of each segment by the other, its own ends left out.
struct segmento_t;
void lc_corta_segmentos(struct segmento_t *a, struct segmento_t *b);
