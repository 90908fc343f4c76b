// raf.h - floor reinforcement zones: predetermined parallel bars laid over
// a rectangular zone of a floor, top or bottom, at a fixed spacing.
//
// The floor owns its zones in its pointer array refuerzosArmForjado; a zone
// owns its kind data, which owns its bars and its mesh array.  Only the
// kind REF_ARM_BARRAS exists.  The module counts the live zones (below
// 65535).
//
//   refuerzo_arm_forjado_t  tipo (int32) --> refuerzo: ref_barras_t
//   ref_barras_t            datos, org, ext, limite, nBarras,
//                           barras[nBarras] (owned), mallas (owned
//                           typed array of uint16 mesh numbers, never NULL)
//
// Zone rectangle: p1 = org, p2 = ext, p3 and p4 the feet of the
// perpendiculars from org and from ext on the line through limite parallel
// to org-ext.
//
// Stored form inside the floor-group file (formato_raf 0 or 1; the writer
// writes 1; typed values carry their letter in debug mode):
//   tipo           typed uint16   0
//   sup_inf        typed uint16
//   tipoAcero, nRedondos, indDiam, pata, separacion   5 typed bytes
//   org, ext, limite               3 x 2 raw doubles
//   nBarras        typed uint16
//   per bar        org (2 raw doubles), typed byte hook, ext, typed byte hook
//   mallas         formato_raf >= 1: the typed uint16 array (uint32 count,
//                  then the values); format 0 reads an empty array
#pragma once

#include <cstdint>
#include <cstdio>

#include "array.h"
#include "listas.h"
#include "plat_base.h"
#include "punto.h"

struct planta_uni_t;

#define REF_ARM_BARRAS 0
#define ARM_SUPERIOR 0
#define ARM_INFERIOR 1

typedef struct datos_ref_barras_t {
    int32_t sup_inf;
    uint8_t tipoAcero;
    uint8_t nRedondos;
    uint8_t indDiam;
    uint8_t separacion;   // cm, > 0
    uint8_t pata;
} datos_ref_barras_t;

typedef struct barra_ref_t {
    punto_t org;
    punto_t ext;
    uint8_t patas[2];   // hooks at org and at ext, 0 none
} barra_ref_t;

typedef struct ref_barras_t {
    datos_ref_barras_t datos;
    punto_t org, ext, limite;
    uint16_t nBarras;
    barra_ref_t *barras;
    array_t *mallas;
} ref_barras_t;

typedef struct refuerzo_arm_forjado_t {
    int32_t tipo;
    void *refuerzo;
} refuerzo_arm_forjado_t;

/* ---------------------------------------------------------------- life */

// A new zone over the kind data given (taken over).
refuerzo_arm_forjado_t *raf_crea(int32_t tipo, void *refuerzo);
// New bar data: a copy of datos, the three points, no bars, an empty mesh
// array.
ref_barras_t *rb_crea(const datos_ref_barras_t *datos, const punto_t *org, const punto_t *ext, const punto_t *limite);
void raf_libera(void *raf);
refuerzo_arm_forjado_t *raf_copia(const refuerzo_arm_forjado_t *raf);
void raf_libera_refuerzos(array_t *array);   // every record, then the array
int32_t raf_tipo(const refuerzo_arm_forjado_t *raf, void **refuerzo);
uint16_t raf_numero(void);                   // live zones

/* ---------------------------------------------------------------- fields */

void rb_datos(const ref_barras_t *rb, datos_ref_barras_t *datos, uint16_t *nBarras, const barra_ref_t **barras);
void rb_barra(const barra_ref_t *barra, punto_t *org, punto_t *ext, uint8_t patas[2]);
void raf_contorno(const refuerzo_arm_forjado_t *raf, punto_t *p1, punto_t *p2, punto_t *p3, punto_t *p4);
// Selection distance, squared (DBL_MAX when p does not select the zone).
double raf_distancia2(const punto_t *p, const refuerzo_arm_forjado_t *raf);

// Bar nBarra (1-based) set from the slab reinforcement program's results:
// each end point and hook replaced when it differs; 1 when anything
// changed, 0 when nothing did, -1 (after the assertion) when the zone has
// no such bar or its diameter is another.
int16_t raf_actualiza_barra(refuerzo_arm_forjado_t *raf, uint16_t nBarra, const punto_t *org, const punto_t *ext,
                            uint8_t pataOrg, uint8_t pataExt, uint8_t indDiam);

/* ---------------------------------------------------------------- laying the bars */

// A new zone with a copy of datosRef whose bars run from org-ext towards
// limite at the zone's spacing, each cut to the slab of bordes (the
// floor's slab edges, bpl.h) and pulled back from the edges it stops at by
// the beams' side cover, with the zone's hook there; the panels crossed are
// marked to be calculated.  NULL (after its message, texto naming the zone)
// when a bar is outside the slab or interrupted, crosses panels whose face
// is at another level, or the zone crosses no panel.
refuerzo_arm_forjado_t *raf_crea_barras(const punto_t *org, const punto_t *ext, const punto_t *limite,
                                        const datos_ref_barras_t *datosRef, const array_t *bordes,
                                        struct planta_uni_t *pl, const char *texto);
// Every zone of the floor laid again over bordes: one that cannot be keeps
// its bars; one that can marks the panels of its old meshes to be
// calculated and takes its new bars and an empty mesh array.  FALSO when a
// zone could not be laid.
BOOL raf_rehacer_refuerzos(const array_t *bordes, struct planta_uni_t *pl);

/* ---------------------------------------------------------------- the floor */

// Every panel whose mesh number is a non-zero entry of the zone's meshes
// gets its calculate mark.
void raf_marca_mallas(const refuerzo_arm_forjado_t *raf, struct planta_uni_t *pl);
// New list of the panels segment p-q crosses: the smallest panel holding p
// (primerPuntoDentro), the one holding q (ultimoPuntoDentro), then every
// other panel whose box meets the segment's and whose outlines it cuts
// twice or more.
lista_t *raf_panyos_cortados(const punto_t *p, const punto_t *q, BOOL primerPuntoDentro, BOOL ultimoPuntoDentro,
                             BOOL permitirHuecos, struct planta_uni_t *pl);

/* ---------------------------------------------------------------- stored form */

void raf_graba(const refuerzo_arm_forjado_t *raf, FILE *fichero, int16_t formato_raf);
// NULL for a damaged record (another kind, a spacing of 0, a format above
// 1, more bars than the file holds).
refuerzo_arm_forjado_t *raf_lee(FILE *fichero, int16_t formato_raf);
