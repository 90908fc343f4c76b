// reparto.h - the engineering rules on the points of a final moment law:
// how an alignment's need is shared with its neighbours, the minimum
// quantities of a point, and where bars are cut because the slabs on
// either side of a point lie at other levels.
//
// Quantities are cm2/m (solid slabs) or cm2 a rib (waffle slabs); depths
// m; ratios fractions of the section (the options' geometric minimums);
// top quantities are given and returned as positive values.  A share is a
// fraction 0..1 of the quantity of the group's member 0.
//
// Cut states of a law point, per face: CB_ERROR 0 (not decided yet),
// CB_NINGUNA -2 (no cut), CB_IZQUIERDA 1 (cut on its left, 'I'), CB_DERECHA
// -1 (cut on its right, 'D').
//
// Departures:
//   - the checks of the sharing's own arithmetic and of the cut states
//     (a member's base below 0, a residue left after the pouring, a point
//     left undecided, a slab of no depth) were assertions after which the
//     step went on; each answers FALSO with the reason (rp_motivo), which
//     the caller turns into a refusal naming the mesh and the alignment;
//   - the code's minimum: the options' total ratio in one direction
//     applied only when it was not 0, so options of 0 left a slab with no
//     minimum at all; the total of a solid slab is now never below the
//     code's slab ratio of its steel and concrete (materials, cuanmin
//     block 3), also at a point that needs nothing by calculation, and a
//     drop panel takes that code total over its full depth too (its own
//     rule has no total); the split to the faces is the options' rule;
//   - a base missing from the table and a maximum no entry covers ended
//     the program with 1 from where they were found; they answer FALSO
//     with the reason, and the run refuses with 1 naming the slab and the
//     face, every file of the run left as it was;
//   - the level tolerance of 1 mm is compared with a margin of 1e-9 m, so
//     that two depths written 1 mm apart are 1 mm apart, whatever the
//     rounding of their doubles.
#pragma once

#include <cstdint>

#include "armlosas.h"
#include "losaley.h"
#include "tabarmlo.h"

#define MAX_LEYES_REPARTO 5
#define CB_ERROR 0
#define CB_NINGUNA (-2)
#define CB_IZQUIERDA 1
#define CB_DERECHA (-1)

// Why the last call answered FALSO.
const char *rp_motivo(void);

/* ------------------------------------------------------------ sharing */
// The share of member k of a group of n (n <= MAX_LEYES_REPARTO) with
// quantities c and bases b (b >= 0): what member 0 keeps (k 0) or what
// member k receives of member 0's quantity.
BOOL reparto_calcula(int n, int k, const double *c, const double *b, double *reparto);

// The neighbours of a final point at its abscissa: side 0 left, 1 right,
// position k the alignment k + 1 away on that side (up to 2p - 1 are
// read: a neighbour's own group reaches p beyond it), with their
// quantities, base quantities and slab; and the point's own.
#define RP_POSICIONES 4
typedef struct rp_vecinos_t {
    int p;                            // positions per side in a group: 2 solid, 1 waffle
    BOOL presente[2][RP_POSICIONES];
    double pos[2][RP_POSICIONES], neg[2][RP_POSICIONES], cort[2][RP_POSICIONES];
    double basePos[2][RP_POSICIONES], baseNeg[2][RP_POSICIONES];
    int16_t losa[2][RP_POSICIONES];
    double basePos0, baseNeg0;        // the point's own bases
} rp_vecinos_t;

// The shares of one final point: what it keeps of its own quantities and
// what it takes of each present neighbour's.  A solid mesh ('L') stores
// the shares as bytes (share x 255 + 0.499) with the neighbours' slabs,
// and shares no shear; a waffle mesh ('R') shares the shear too and
// stores nothing.
BOOL reparto_ladera(lc_punto_ley_t *punto, const rp_vecinos_t *v, char Reti_o_Losa);

/* ------------------------------------------------------------ minimum quantities */
// What the face minimums take of the mesh and the options.
typedef struct rp_minimos_t {
    const tablaArm_t *tablaArm;
    double fc;               // the concrete value of the minimums (the mesh's)
    double fydInf, fydSup;   // design strengths of the bottom and top steels
    double cuantiaNorma;     // the code's slab ratio (cuantia_norma_losa), 0 when unknown
} rp_minimos_t;

// The code's minimum geometric ratio of slabs for a steel and a concrete
// of the materials (the larger of the bottom and top steels' when they
// differ): block 3 of the minimum ratios; 0 for a pair without them.
double cuantia_norma_losa(int indAceroP, int indAceroN, int indHorm);
// The base quantity (cm2/m) of a slab face's base pair: 1000 / cada bars a
// metre of the pair's diameter, an index into the diameter series of the
// face's table, as the table's entries hold it (cada in mm; 0 for no
// base).  FALSO for a diameter outside the series.
BOOL cuantia_base_losa(const vs_par_base_t *base, const tabla_armado_t *tabla, double *cuantia);
// The base quantity of a solid slab's face (cm2/m): the largest total
// (base set plus added set) of the face table's entries whose base set is
// the slab's and whose depth range holds its depth (within 0.0001 m).
// FALSO (reason) when no entry matches.
BOOL armado_base_cuantia(const vs_par_base_t *base, double canto, const tabla_armado_t *tabla, double *cuantia);
// Raises a face's base to the first entry of the table, in its order,
// whose spacing is not larger than the base's (any when it has none),
// whose diameter index is not smaller, whose depth range holds the depth
// and whose total exceeds maximo; the entry's base set goes into *base.
// FALSO (reason) when none covers it.
BOOL armado_base_aumenta(vs_par_base_t *base, double canto, double maximo, const tabla_armado_t *tabla);
// The options' total ratios that lie below the code's ratio, by the names
// the options file gives them (at most two: solid slabs, foundation
// slabs); their number.
int rp_opciones_bajo_norma(const tablaArm_t *t, double cuantiaNorma, const char *nombres[2]);

// The minimum of the bottom face (or top, positive) for a need f in a slab
// of kind tipo ('L' solid, 'A' drop panel, 'R' rib), depth h, inertia and
// centroid height of its section; cimentacion takes the foundation ratios.
double cuantia_minima_inferior(char tipo, double f, double h, double inercia, double yG, BOOL cimentacion,
                               const rp_minimos_t *m);
double cuantia_minima_superior(char tipo, double f, double h, double inercia, double yG, BOOL cimentacion,
                               const rp_minimos_t *m);
// The bottom and top minimums of a point of a slab: the face minimums and
// the total in one direction over what the base reinforcement (basePos,
// baseNeg) and the predefined one already give: for 'L' the larger of the
// options' total and the code's, for 'A' the code's.  A point that needs
// nothing gets the total only when the code sets one.
void cuantia_minima_losa(char tipo, double qPos, double qNeg, double predPos, double predNeg, double h,
                         double inercia, double yG, BOOL cimentacion, double basePos, double baseNeg,
                         const rp_minimos_t *m, double *minPos, double *minNeg);

// The minimums of a final point of direction HoV (not the first or last
// of its piece): 0 for an inserted point; in a solid mesh the slab's
// minimum over its base reinforcement (basePos, baseNeg: the slab's base
// areas in this direction); in a waffle mesh the own rib's minimum x s x 3
// and a neighbouring drop panel's x s x 1.5, s the grid step across, with
// the needs entering them x 0.0001.  Less the predefined quantities.
// FALSO when a solid slab's two sections differ.
BOOL punto_cuantias_minimas(lc_punto_ley_t *p, char HoV, char Reti_o_Losa, double pasoTransversal,
                            const vs_datos_losa_t *losas, uint16_t numdelosas, double basePos, double baseNeg,
                            const rp_minimos_t *m);

/* ------------------------------------------------------------ cut states */
// Top-bar and bottom-bar depths of a slab (m below the floor's level):
// t = 0.01 - desnivel, b = depth - desnivel - 0.01, the depth of a waffle
// or one-way slab not calculated being its topping.  FALSO for a depth <= 0.
BOOL niveles_losa(const vs_datos_losa_t *losa, double *t, double *b);
// A point is significant unless it is an inserted point of a calculated slab.
BOOL punto_significativo(const lc_punto_ley_t *p, const vs_datos_losa_t *losas, uint16_t numdelosas);
// The cut states of every point of a piece (first and last points are the
// mesh's limits); FALSO when a point is left undecided or a slab has no
// depth.
BOOL ley_cortes(lc_trozo_t *trozo, const vs_datos_losa_t *losas, uint16_t numdelosas);
