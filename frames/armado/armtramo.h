// armtramo.h - the reinforcement record of each span before the bars are
// placed (arm_): what the placement needs of a span, and the stacks of
// layers of its two zones.
//
// One arm_tramo a working span, in span order.  Zone 0 is the top of the
// section, zone 1 the bottom: the positive bars go to zone 1 and the
// negative and assembly bars to zone 0, the other way round in a
// foundation frame.  Layers are stacked from the band inside the covers
// and the largest stirrup: in zone 0 from its top down, in zone 1 from its
// bottom up, each as high as the zone's largest bar and sepVerMin from the
// next, while they stay on their side of mid-depth (the first one by 0,
// the others by half the mean cover).
//
// The record owns its lists and, of their elements, only the layers (with
// their gaps); arm_libera_tramo frees it.  The bar, stirrup, lattice and
// clip records stay the caller's.
//
// The free region of a bar over several spans is the common part of their
// free sections, in the frame's common section axes.
//
// Departure from the written rules, for a fault: a bar over spans whose
// axes are not parallel (a change of slope) was an assertion after which
// the sections were intersected all the same: the bar gets an empty free
// region, so the placement reports it and draws it outside the section.
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"

struct tr_tramo_t;
struct grampo;
struct barra_t;
struct limites_t;

#define arm_NUM_ZONAS_ARM 2
#define arm_ZONA_SUPERIOR 0
#define arm_ZONA_INFERIOR 1

struct arm_tramo {
    const struct tr_tramo_t *tramo;
    struct grampo *grampo_org, *grampo_ext;
    struct barra_t *piel, *montaje_ala;
    array_t *celosias, *estribos;
    array_t *positivos, *montaje, *negativos;   // bars whose range holds the span
    double fi_max_est;
    double diam_min_pos, diam_max_pos;
    double diam_min_mon, diam_max_mon;
    double diam_min_neg, diam_max_neg;
    double dz_sup, dz_inf;                      // the free vertical band
    array_t *capas[arm_NUM_ZONAS_ARM];          // owned, with their gaps
    array_t *barras_zona[arm_NUM_ZONAS_ARM];    // bars placed from this span
};

// The records of the spans (a pointer list, arm_libera_tramo its
// destructor).
array_t *arm_crea_armados_tramos(const array_t *tramos, const array_t *celosias, const array_t *grampos,
                                 const array_t *pieles, const array_t *estribos, const array_t *positivos,
                                 const array_t *montajes, const array_t *montajes_alas, const array_t *negativos,
                                 BOOL cimentacion, double recLat, double recSup, double recInf, double sepHorMin,
                                 double sepVerMin);
void arm_libera_tramo(void *arm);
// The diameter limits of the bars of kind tipo (BARRA_POS, _NEG, _MONTAJE).
void arm_diametros_tipo(const struct arm_tramo *arm, int32_t tipo, double *diam_min, double *diam_max);
// The rectangle (dt, dz) of every gap of the zone's layers; FALSO, rect
// emptied, without gaps.
BOOL arm_limites_huecos_zona(const struct arm_tramo *arm, BOOL superior, struct limites_t *rect);
// The free region (dt, dz in the section axes of span tramo_barra) of a bar
// placed from tramo_barra over tramo_org..tramo_ext; FALSO when empty.
BOOL arm_limites_barra(const array_t *armados, uint16_t tramo_barra, uint16_t tramo_org, uint16_t tramo_ext,
                       BOOL superior, double recLat, double recSup, double recInf, struct limites_t *rect);
