// viga.h - the beam of a floor group and its cross-section.
//
// A beam (viga_t) is a chain of beam pieces (trozovig.h) between supports
// (apoyo.h) with one cross-section along its whole length (secViga, a
// datosSeccionViga), the outline of its two ends and its per-beam options
// and results.  The floor record (planta.h) owns its list of beams; a beam
// owns its piece array and the pieces, its outline arrays, its label text
// and its section, which owns the wall data (datosMuro) of a wall beam.
//
//   viga_t
//     trozos_viga ---> [num_trozos_viga] trozo_viga_t *   (origin to end)
//     puntos_org, puntos_ext ---> outline points at each end
//     segs_org, segs_ext ------> pairs of 8-bit indices into those points
//     puntos_esp --------------> none or exactly four special points
//     aliviga -----------------> beam alignment (not owned)
//     secViga.datos -----------> datosMuro, exactly while VMURO_OBRA
//
// Rules that hold: every array is NULL exactly when its count is 0; a beam
// never holds the old codes VT, VT_INV, VT_SEMI_INV nor ERROR_TIPO_VIGA;
// serieArmado 255 (no series) only on a beam of width 0.
//
// The beam types and what each module of the floor model tests of them
// (depth, reinforced, downstand, bottom flange, special, main-beam
// priority) are one table, s_tipos_viga in viga.cpp; every predicate below
// reads it.
//
// States: VBIEN, VERROR (reported with design errors), VTOCADA (changed
// after that).  A change of section or width turns VERROR into VTOCADA.
//
// Every accessor checks its beam and, for the section, a valid type; after
// a failed check it goes on with the values it has.
//
// Departure: the job's prestressed-beam families hold no side extension, so
// the extension of a family counts as 0 mm in widths and flanges.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "punto.h"

struct trozo_viga_t;
struct apoyo_t;
struct array_t;
struct obra_t;
struct planta_uni_t;

/* ---------------------------------------------------------------- beam types */

typedef enum {
    VPLANA = 0,
    VPLANA_BOVEDILLA = 1,
    VT = 2,                  // old code, converted when old files are read
    VT_INV = 3,              // old code
    VCELOSIA = 4,
    VPRETENSADA = 5,
    VTIPO_6 = 6,
    VTIPO_7 = 7,
    VCIMENTACION = 8,
    VTIPO_26 = 26,
    VTIPO_27 = 27,
    BABACO = 28,
    VT_CANTOF = 29,
    VT_INV_CANTOF = 30,
    VPIL_PANTALLA = 31,
    VT_SEMI_INV = 32,        // old code
    VMURO_OBRA = 33,
    VCAB_COLABORANTE = 34,
    ERROR_TIPO_VIGA = 255
} tipoViga_t;

// Beam states.
#define VBIEN 0
#define VERROR 1
#define VTOCADA 2

// How a wall beam meets its wall on one side.
typedef enum {
    NO_ES_APOYO_MURO = 0,
    MURO_APOYO_1 = 1,
    MURO_APOYO_2 = 2,
    MURO_APOYADO = 3,
    MURO_APOYO_4 = 4,
    MURO_APOYO_5 = 5,
    MURO_APOYO_6 = 6,
    MURO_APOYO_7 = 7,
    MURO_APOYO_8 = 8
} tipoApoyoEnMuro_t;

/* ---------------------------------------------------------------- records */

typedef struct datosMuro {
    uint16_t idMuro;                       // job wall, > 0
    tipoApoyoEnMuro_t tipoApoyoEnMuroIzq;
    tipoApoyoEnMuro_t tipoApoyoEnMuroDer;  // NO_ES_APOYO_MURO exactly when the left one is
    double anchoIzq;                       // wall width left of its axis
    double anchoDer;
    double anchoVigaIzq;                   // width of the beam attached on the left, 0 none
    double anchoVigaDer;
    double difAnchoIzq;                    // wall minus beam on the left, >= 0
    double difAnchoDer;
} datosMuro;

typedef struct datosSeccionViga {
    tipoViga_t tipoViga;
    BOOL hayAlaIzq;              // lowered block along the left (1, VCELOSIA, VPRETENSADA)
    BOOL hayAlaDer;
    double ancho;                // web width
    double canto;
    double alaDer;
    double alaIzq;
    double cantoAla;
    double desnivel;             // against the slab top, positive upwards
    double cantoTacon;           // prestressed heel depth
    double descuelgue;           // prestressed downstand
    uint16_t indiceVigaPretensada;   // USHRT_MAX unset
    uint16_t tipoVigaPretensada;     // USHRT_MAX unset
    double tensionAdmisible;     // VCIMENTACION, VPIL_PANTALLA only
    double moduloBalasto;
    datosMuro *datos;            // owned; exactly for VMURO_OBRA
} datosSeccionViga;

typedef struct segViga_t {
    uint8_t org;                 // 0 or 1: left or right side corner
    uint8_t ext;
} segViga_t;

typedef struct viga_t {
    float flecha;                // 1000 x deflection + length / 10000
    int8_t ladoOrg;
    int8_t ladoExt;
    uint16_t num_trozos_viga;
    struct trozo_viga_t **trozos_viga;
    uint16_t num_puntos_org;
    punto_t *puntos_org;
    uint16_t num_puntos_ext;
    punto_t *puntos_ext;
    uint16_t num_seg_org;
    segViga_t *segs_org;
    uint16_t num_seg_ext;
    segViga_t *segs_ext;
    punto_t *puntos_esp;
    int16_t num_puntos_esp;      // 0 or 4
    void *aliviga;               // not owned
    uint8_t estado;
    uint8_t serieArmado;         // 255: none (width 0 only)
    uint8_t conexionOrg;
    uint8_t conexionExt;
    int8_t momMinNeg;
    int8_t momMinPos;
    uint8_t rotuloAuto;          // 255 after creation
    uint8_t rotuloLado;
    float rotuloDx;
    float rotuloDy;
    char *rotuloTexto;
    int16_t flechaSCU;
    uint16_t coefEmpotramiento[2];   // x 10000
    datosSeccionViga secViga;
} viga_t;

/* ---------------------------------------------------------------- the type table */

// One row per code; a code outside the table has no row.
typedef struct tipo_viga_info_t {
    tipoViga_t tipo;
    const char *nombre;
    BOOL valido;        // may be held by a beam
    BOOL con_canto;     // has a depth of its own
    BOOL armable;       // reinforced (VMURO_OBRA: decided by its wall)
    BOOL descolgada;    // downstand
    BOOL ala_inferior;  // downstand with its flange at the bottom
    BOOL especial;
    BOOL bovedillas;    // may carry lowered infill blocks
    int16_t prioridad;  // main-beam priority, -1 none
} tipo_viga_info_t;

// The row of a code, NULL when the code names no type.
const tipo_viga_info_t *vi_info_tipo(int tipo);
// Every row, for walks; *n gets the count.
const tipo_viga_info_t *vi_tabla_tipos(int *n);

/* ---------------------------------------------------------------- creation, copy, release */

viga_t *vi_crea(double ancho, struct trozo_viga_t **trozos, uint16_t num_trozos, const datosSeccionViga *seccion);
// apoyos_copia holds, at the positions of the source's supports in apoyos, their copies.
viga_t *vi_copia(const viga_t *vi, struct array_t *apoyos_copia, struct array_t *apoyos);
// The same copy, each piece end's copy given by copia_de (NULL: none).
viga_t *vi_copia_con(const viga_t *vi, struct apoyo_t *(*copia_de)(const struct apoyo_t *ap, void *datos),
                     void *datos);
void vi_libera(viga_t *vi);
void vi_libera_contorno(viga_t *vi);

void vsec_inicia(datosSeccionViga *sec);
void vsec_reinicia(datosSeccionViga *sec, BOOL conservaAncho);
void vsec_inicia_muro(datosSeccionViga *sec, uint16_t id);
void vsec_inicia_vtipo6(datosSeccionViga *sec);
void vsec_copia(const datosSeccionViga *org, datosSeccionViga *copia);
datosMuro *vsec_copia_datos_muro(const datosMuro *org);
void vsec_libera_datos(datosSeccionViga *sec);
void vsec_copia_con_sentido(BOOL invertir, BOOL recalcular, const datosSeccionViga *origen, datosSeccionViga *destino);

void vi_convierte_en_plana(viga_t *vi);
void vi_convierte_plana_en_cantof(viga_t *vi, double canto, struct planta_uni_t *pl);
void vi_cambia_seccion(const datosSeccionViga *nueva, viga_t *vi, datosSeccionViga *ant);
void vi_asigna_ancho_total(double ancho, viga_t *vi);

/* ---------------------------------------------------------------- section values */

datosSeccionViga *vi_seccion(viga_t *vi);
tipoViga_t vi_tipo(const viga_t *vi);
double vsec_ancho(const datosSeccionViga *sec);       // total width
double vi_ancho(const viga_t *vi);
// Total width and its parts left and right of the axis (either may be NULL).
double vi_anchos(const viga_t *vi, double *izq, double *der);
// A bound, from the stored fields alone, of each side's width, of the total
// width and of the axis' shift plus half the width: for a wall beam it
// spares the wall's geometry where a search only asks whether the beam is
// far off.  HUGE_VAL when the record cannot tell.
double vi_cota_anchos(const viga_t *vi);
double vi_canto(const viga_t *vi);
double vi_ala_izquierda(const viga_t *vi);
double vi_ala_derecha(const viga_t *vi);
double vi_canto_ala(const viga_t *vi);
double vi_desnivel(const viga_t *vi);
double vi_descuelgue_pretensada(const viga_t *vi);
double vi_canto_tacon_pretensada(const viga_t *vi);
uint16_t vi_indice_pretensada(const viga_t *vi);
void vi_asigna_ala_izquierda(double ala, viga_t *vi);
void vi_asigna_ala_derecha(double ala, viga_t *vi);
void vi_asigna_canto(double canto, viga_t *vi);
void vi_asigna_descuelgue_pretensada(double valor, viga_t *vi);
void vi_asigna_canto_tacon_pretensada(double valor, viga_t *vi);
void vi_asigna_indice_pretensada(uint16_t valor, viga_t *vi);
void vi_asigna_tipo_pretensada(uint16_t valor, viga_t *vi);
BOOL vsec_tiene_bovedillas(const datosSeccionViga *sec);
BOOL vi_tiene_bovedillas(const viga_t *vi);

/* ---------------------------------------------------------------- beam fields */

uint16_t vi_num_trozos_viga(const viga_t *vi);
struct trozo_viga_t **vi_trozos_viga(const viga_t *vi);
// Frees the old array (not its pieces) and takes the new one.
void vi_asigna_trozos_viga(struct trozo_viga_t **trozos, uint16_t num, viga_t *vi);
struct trozo_viga_t *vi_trozo_viga(uint16_t i, const viga_t *vi);   // 0-based
void *vi_aliviga(const viga_t *vi);
void vi_asigna_aliviga(void *aliviga, viga_t *vi);
uint8_t vi_estado(const viga_t *vi);
void vi_asigna_estado(uint8_t estado, viga_t *vi);
int8_t vi_lado_origen(const viga_t *vi);
int8_t vi_lado_extremo(const viga_t *vi);
void vi_asigna_lado_origen(int8_t lado, viga_t *vi);
void vi_asigna_lado_extremo(int8_t lado, viga_t *vi);
uint8_t vi_serie_armado(const viga_t *vi);
void vi_asigna_serie_armado(uint8_t serie, viga_t *vi);
BOOL vi_tiene_serie_armado(const viga_t *vi);
void vi_quita_sin_serie(viga_t *vi);

/* ---------------------------------------------------------------- type predicates */

BOOL vi_tipo_con_canto(int tipo);
BOOL vi_tipo_descolgada(int tipo);
BOOL vi_tipo_ala_inferior(int tipo);
BOOL vi_tipo_especial(int tipo);
BOOL vi_es_armable(const viga_t *vi);

// Pointer identity, as a list condition.
BOOL vi_misma_viga(void *a, void *b);
