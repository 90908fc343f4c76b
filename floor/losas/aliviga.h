// aliviga.h - beam alignments: chains of beams of one floor group that
// continue one another through common supports and are designed as one
// frame.
//
// The floor owns its row of alignments (pl_alivigas) and frees them with
// alvi_libera; every beam points back to its alignment (vi_aliviga).  An
// alignment owns its entry row, its name, its calculated data and its
// calculation spans; it never owns the floor's beams (punteros_vigas is a
// row of borrowed pointers, kept only in the floor-entry mode).
//
// Entries of the row vigas (1-based pointer row, each pointer holding a
// packed value, never an address):
//
//   31            16 15             0
//   +---------------+----------------+
//   |  bar count    | beam position  |   position: 1-based in the floor's
//   +---------------+----------------+   beam list, 0 none
//
// Per-beam slots (mmsViga, acBroch; native uintptr_t in memory):
//
//   mmsViga[i]   bars 0: 0 | bars 1: the one length (mm) | bars >= 2: a
//                uint16_t block of one length a bar
//   acBroch[i]   bars < 34: trimmer mark k (1 .. bars - 1) is bit k - 1
//                of the slot | bars >= 34: a block of bars - 1 bytes
//
// Calculated data (tipos_nudo, senos, cosenos, orgs, mmsViga, nBarras,
// acBroch) are all present or all NULL; tipos_nudo tells which
// (alvi_tiene_datos).  tramos is NULL exactly when num_tramos is 0; the
// four calculation-span arrays are all present or all NULL; armado is NULL
// in every copy.
//
// Stored form inside the floor-group file (little-endian; F the file's
// format; n beams, c the bar count of a beam, points 2 doubles from 62,
// 2 floats before):
//   int16 n; n x (uint16 beam position, uint16 c)
//   int16 H        nudo_inicial
//   int16 I        id (from 49)
//   int16 has-detail (1 with calculated data, else 0)
//   detail:  n + 2 bytes tipos_nudo; n floats senos; n floats cosenos;
//            points origen, extremo, origen_ext, extremo_ext (before 62
//            two points only: origen, which is also origen_ext, and
//            extremo, which is also extremo_ext); n points orgs;
//            per beam: c 1: uint32 slot, c >= 2: c x uint16, c 0: nothing;
//            n x uint16 nBarras; 4 x int16 0 (old bar lists, none kept);
//            from 13, per beam: c < 34: uint32 bits, else c - 1 bytes;
//            int16 k = 2 x num_tramos, k bytes tramos
//   int32 J, K     valor_a, valor_b
//   from 29: int16 L numero_portico; int16 name length and its characters
//            (no NUL); float M, N rotulo_dx, rotulo_dy; bytes O rotulo_viga,
//            rotulo_modo, rotulo_opcion
//   from 44: int16 s = ntramos_calc, then s + 1 doubles when s != 0
//   from 50: int16 has-span-data; then s x (two points: orgsTramos,
//            extsTramos), s x uint16 numeroEnGrupoTramos, s x uint16
//            numeroTotalTramos
// Before 29 the label is automatic (rotulo_modo 1).
//
// Departures, each a fault mended:
//   - the stored form is read against what the file still holds: a count,
//     a name length or a span count larger than the rest of the file, a
//     negative count, an odd span byte count or old bar lists refuse the
//     record (NULL) before anything is allocated;
//   - alvi_viga past the beam list gives NULL instead of asserting on;
//   - span names are formatted with bounds and a name of 20 characters or
//     more gives no name (FALSO), where the asserted copy would overrun;
//   - alvi_nombre cuts every name to its 31 characters;
//   - freeing the calculated data of an alignment that has none (or has
//     only part) frees only the blocks it holds: each NULL given to the
//     release was an internal warning of test runs, one for every field.
#pragma once

#include <cstdint>
#include <cstdio>

#include "alivigas.h"
#include "array.h"
#include "listas.h"
#include "plat_base.h"
#include "punto.h"

struct planta_uni_t;
struct apoyo_t;
struct viga_t;
struct progreso_t;

#define ALVI_MAX_NOMBRE 32         // room of an alignment name with its NUL
#define ALVI_MAX_NOMBRE_TRAMO 20   // room of a span name with its NUL
#define ALVI_BARRAS_BITS 34        // from this bar count the trimmer marks are a block

struct aliviga_t {
    array_t *vigas;                 // packed entries, above
    uint16_t nudo_inicial;
    float *senos, *cosenos;         // n each
    int8_t *tipos_nudo;             // n + 2
    punto_t origen, extremo, origen_ext, extremo_ext;
    punto_t *orgs;                  // n
    uintptr_t *mmsViga;             // n slots
    uint16_t *nBarras;              // n
    array_t *punteros_vigas;        // borrowed beams, floor-entry mode only
    int16_t valor_16;               // carried over by the copy
    void *armado;                   // beam reinforcement (armviga), never copied
    uintptr_t *acBroch;             // n slots
    uint16_t num_tramos;
    int8_t *tramos;                 // 2 x num_tramos: first and last beam (1-based)
    int32_t valor_a, valor_b;
    uint16_t numero_portico;
    char *nombre;
    float rotulo_dx, rotulo_dy;
    uint8_t rotulo_viga;            // 0 automatic
    int8_t rotulo_modo;
    uint8_t rotulo_opcion;
    uint16_t ntramos_calc;
    double *valores_tramos;         // ntramos_calc + 1, ascending
    uint16_t id;                    // equal frames share it
    punto_t *orgsTramos, *extsTramos;
    uint16_t *numeroEnGrupoTramos, *numeroTotalTramos;
};

// The beam reinforcement's release, set by the beam results that make it.
typedef void (*alvi_libera_armado_t)(void *armado);
void alvi_registra_libera_armado(alvi_libera_armado_t funcion);

/* ---------------------------------------------------------------- life cycle */

void alvi_limpia(aliviga_t *alvi);               // clears the calculated fields, frees nothing
void alvi_libera_datos(aliviga_t *alvi);         // calculated data, reinforcement, spans
void alvi_libera_tramos_calc(aliviga_t *alvi);
void alvi_libera_armado(aliviga_t *alvi);
// Gives the beam of the given bar count a slot block of its own (calculated
// data are made if absent); used by the readers of the calculation.
void alvi_asigna_datos_viga(uint16_t i, uint16_t barras, const uint16_t *mms, const uint8_t *brochales,
                            aliviga_t *alvi);

/* ---------------------------------------------------------------- entries and beams */

array_t *alvi_vigas(const aliviga_t *alvi);
uint16_t alvi_nudo_inicial(const aliviga_t *alvi);
uint16_t alvi_num_viga(uint16_t i, const aliviga_t *alvi);          // low half of entry i (0-based)
uint16_t alvi_num_barras_viga(uint16_t i, const aliviga_t *alvi);   // high half
void alvi_asigna_num_barras_viga(uint16_t barras, uint16_t i, aliviga_t *alvi);
// The beam of entry i, NULL when its position is outside the floor's list.
struct viga_t *alvi_viga(uint16_t i, const aliviga_t *alvi, struct planta_uni_t *planta);
array_t *alvi_punteros_vigas(const aliviga_t *alvi);
// New row of the beams of every entry (NULL for position 0 or outside);
// with guardar it also replaces punteros_vigas (the old row is freed).
array_t *alvi_resuelve_vigas(aliviga_t *alvi, const lista_t *vigas, BOOL guardar);
// Per alignment the row of its beams, NULL when the floor is marked for
// rebuilding, has none, or one fails the check (then it is marked).
array_t *alvi_fotografia(array_t *alineaciones, const lista_t *vigas, struct planta_uni_t *planta);
// Puts back each beam's new position after an edit; frees the snapshot.
void alvi_renumera(array_t *alineaciones, array_t *fotografia, const lista_t *vigas, struct planta_uni_t *planta);

/* ---------------------------------------------------------------- calculated data */

BOOL alvi_tiene_datos(const aliviga_t *alvi);
BOOL alvi_tiene_tramos_calc(const aliviga_t *alvi);
void alvi_seno_coseno_tramo(double *seno, double *coseno, uint16_t i, const aliviga_t *alvi);
BOOL alvi_sentido_directo(uint16_t i, const aliviga_t *alvi);     // beam i (1-based) along the alignment
BOOL alvi_nudo_con_datos(uint16_t i, const aliviga_t *alvi);      // node after beam i (1-based)
void alvi_extremos_con_datos(BOOL *ini, BOOL *fin, const aliviga_t *alvi);
uint16_t alvi_primera_barra(uint16_t i, const aliviga_t *alvi);   // 0-based beam
punto_t *alvi_org_viga(uint16_t i, const aliviga_t *alvi);
uint16_t alvi_mms(uint16_t col, uint16_t i, const aliviga_t *alvi);   // bar col (0-based) of beam i
// Distance (mm) from beam i's data origin of its calculation section j
// (1 .. its bar count): the lengths of bars 1 .. j added, at most
// UINT16_MAX; 0 for j 0, past the bars or without calculated data.
uint16_t alvi_mm_seccion(uint16_t j, uint16_t i, const aliviga_t *alvi);
int alvi_brochal(uint16_t k, uint16_t i, const aliviga_t *alvi);       // mark k (1 .. bars - 1)
void alvi_origen_extremo(punto_t **o, punto_t **e, aliviga_t *alvi);
void alvi_origen_extremo_ext(punto_t **o, punto_t **e, aliviga_t *alvi);
double *alvi_tramos_calc(const aliviga_t *alvi, uint16_t *ntramos_calc);
void alvi_tramo_calc(uint16_t ntramo_calc, const aliviga_t *alvi, punto_t *org, punto_t *ext);
int32_t alvi_valor_a(const aliviga_t *alvi);
uint16_t alvi_numero_portico(const aliviga_t *alvi);
// Whether the debug switch DIB_EXT_ALI asks for the second pair of ends
// on screen (read once).
BOOL alvi_dibuja_extremos_ext(void);

/* ---------------------------------------------------------------- names and labels */

BOOL alvi_hay_numeracion(const struct planta_uni_t *planta);
// Name of calculation span k (1-based) into buffer (ALVI_MAX_NOMBRE_TRAMO);
// FALSO without numbering or when the name does not fit.
BOOL alvi_nombre_tramo_calc(const aliviga_t *alvi, uint16_t ntramo_calc, uint16_t grupo, uint16_t total,
                            char *buffer, const struct planta_uni_t *planta);
// The alignment's name into buffer (ALVI_MAX_NOMBRE).
void alvi_nombre(const aliviga_t *alvi, int numero, const char *base, char *buffer);
void alvi_asigna_nombre(const char *nombre, aliviga_t *alvi);
// Increases the first run of digits of nombre by one, within ncars
// characters; FALSO (unchanged) when there is none or it would not fit.
BOOL alvi_incrementa_nombre(char *nombre, size_t ncars);
struct viga_t *alvi_datos_rotulo(const aliviga_t *alvi, int numero, const char *base, float *dx, float *dy,
                                 int *lado, int *sentido, int *extremo, int *opcion, char *buffer,
                                 struct planta_uni_t *planta);
void alvi_asigna_rotulo(float dx, float dy, int8_t modo, uint8_t viga, uint8_t opcion, aliviga_t *alvi);
void alvi_asigna_rotulo_automatico(int8_t valor, aliviga_t *alvi);

/* ---------------------------------------------------------------- equal frames' ids */

uint16_t alvi_id(const aliviga_t *alvi);
void alvi_asigna_id(uint16_t id, aliviga_t *alvi);
uint16_t alvi_id_libre(const struct planta_uni_t *planta);
uint16_t alvi_id_maximo(const struct planta_uni_t *planta);
// New row of the alignments carrying id when two or more do, else NULL.
array_t *alvi_con_id(uint16_t id, const struct planta_uni_t *planta);

/* ---------------------------------------------------------------- geometry */

void alvi_apoyos_extremos(struct apoyo_t **apOrg, struct apoyo_t **apExt, const aliviga_t *alvi,
                          struct planta_uni_t *planta);
// The same with the floor's beams given by 0-based position (vigas[0..nvigas)).
void alvi_apoyos_extremos_en(struct apoyo_t **apOrg, struct apoyo_t **apExt, const aliviga_t *alvi,
                             struct viga_t *const *vigas, size_t nvigas, struct planta_uni_t *planta);
BOOL alvi_igual_apoyo(struct apoyo_t *apAnt, struct viga_t *viAnt, struct apoyo_t *ap, struct viga_t *vi,
                      struct planta_uni_t *planta);
BOOL alvi_toca(struct apoyo_t *apA, struct viga_t *viA, struct apoyo_t *apB, struct viga_t *viB);
// Whether p lies inside the beam's band (axis, half-widths, within p_EPS).
BOOL alvi_punto_en_viga(const punto_t *p, const struct viga_t *vi);
struct viga_t *alvi_viga_cercana(const punto_t *punto, int *lado, int *sentido, const aliviga_t *alvi,
                                 struct planta_uni_t *planta);
BOOL alvi_de_zapata_corrida(const aliviga_t *alvi, struct planta_uni_t *planta);
BOOL alvi_alguna_no_zapata(const array_t *alineaciones, struct planta_uni_t *planta);

/* ---------------------------------------------------------------- checks */

BOOL alvi_comprueba(const aliviga_t *alvi, int numero, struct progreso_t *progreso, struct planta_uni_t *planta);
// The same without messages, the floor's beams given by 0-based position.
BOOL alvi_comprueba_en(const aliviga_t *alvi, struct viga_t *const *vigas, size_t nvigas, struct planta_uni_t *planta);
void alvi_libera_lista(lista_t *listas);   // every inner list with its elements, then the outer one
