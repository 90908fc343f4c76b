// leyprom.h - the averaged law of a rectangular slab: the laws of every
// alignment of one direction that crosses the slab merged into one, which
// is then written back into each of them, and the slab's design values
// (support and span maxima) for its LLR<nnn>.DAT record.
//
// The averaged law `Ley_promedio` is a list of points in increasing
// abscissa (int32 cm, as the law file's): their mean bottom and top
// quantities, whether only inserted law points fell there, and how many
// laws contributed.  A point new to it starts from its neighbours'
// values interpolated by abscissa (and their smaller count) when both lie
// within 25 cm, else from 0.  Quantities here are the laws' own, top ones
// positive.  The caller owns the record (lprom_libera).
//
// Departure: the checks on the averaged law (a slab point missing from it,
// a stretch without 'I' or 'F', two law points falling in the wrong
// order, fewer than two points of the law's own) were assertions; each
// answers FALSO with the reason (lprom_motivo), which the caller refuses
// naming the slab and the alignment.
//
// The walk (lc_promedia_leyes_losas) runs over a direction's laws while
// they are still in memory, before the run writes them to LS.ley: every
// law keeps its number of points, so what it writes is what a rewrite in
// place would leave.  A slab whose averaged law has fewer than two points
// of the laws' own writes no LLR record, keeps its laws as built, and is
// named in the progress report.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "armlosas.h"
#include "leyfich.h"
#include "losaley.h"
#include "losarect.h"
#include "reparto.h"

typedef struct lprom_punto_t {
    int32_t abscisa;        // cm
    double cuanPos, cuanNeg;
    int16_t auxiliar;       // 1 while only inserted law points fell here
    int16_t numLeyes;       // laws that contributed
} lprom_punto_t;

typedef struct lc_ley_promedio_t {
    std::vector<lprom_punto_t> punto;
    double coordMin = 1e300, coordMax = -1e300;   // m: x ('H') or y ('V') of its points
} lc_ley_promedio_t;

const char *lprom_motivo(void);

// The plan point of the piece's alignment at abscissa l (m).
void lc_coordenadas_punto_alin(double l, char HoV, const lc_datos_malla_t *datos_malla, const lc_trozo_t *trozo,
                               double *x, double *y);
// The top quantity near a hinged end of each of the slab's stretches moved
// to the bottom face, on a law just read.
BOOL lprom_redistribuye_articulados(lc_ley_t *ley, uint16_t losa);
// Merges the slab's points of one law into the averaged law.
BOOL lprom_mezcla(lc_ley_promedio_t *promedio, const lc_ley_t *ley, uint16_t losa, char HoV,
               const lc_datos_malla_t *datos_malla);
// The averaged values written into the slab's points of one law.
BOOL lprom_aplica(const lc_ley_promedio_t *promedio, lc_ley_t *ley, uint16_t losa);
// The slab's design values over the averaged law; FALSO when it has fewer
// than two points of the laws' own.
BOOL lc_datos_losa_rectangular(const lc_ley_promedio_t *promedio, llr_datos_t *datos);

/* ------------------------------------------------------------ the walk over a direction's laws */
typedef struct lprom_malla_t {
    char HoV;
    uint16_t malla, grupo;                      // malla named from 1
    uint16_t numAlins, anteriores;              // of the direction; the laws' index of its first
    const lc_datos_malla_t *datos_malla;
    const vs_datos_losa_t *losas;
    uint16_t numdelosas, numdelosas_de_calculo;
    const rp_minimos_t *minimos;
    double s;                                   // the grid step across, m
    const double (*base)[2];                    // each slab's bottom and top base, cm2/m
    void *datos;                                // the caller's, for mensaje
    void (*mensaje)(void *datos, const char *texto);
} lprom_malla_t;

// Averages the laws of every rectangular slab of the direction (leyes by
// the laws' index), updates the slabs' maxima in al, and writes a record
// for each to the LLR file, counting them.  Code of armrech.h.
int lc_promedia_leyes_losas(const lprom_malla_t *m, std::vector<lc_ley_t> &leyes, alins_de_losa_t *al, FILE *llr,
                            uint16_t *contador);
int lc_promedia_leyes_losa(uint16_t losa, const lprom_malla_t *m, std::vector<lc_ley_t> &leyes, alins_de_losa_t *al,
                           FILE *llr, uint16_t *contador);
