// leyorg.h - the source law of an alignment: the reinforcement quantities
// at its nodes, ordered along it, cut into pieces from one mesh limit to
// the next, with inserted points where the law jumps, and less what the
// predefined reinforcement of the direction already supplies.
//
// Abscissae are int32 cm: the projection of a building point on the
// direction's axis (the mesh's X axis for 'H', Y for 'V'), rounded to
// 1e-6 m, times 100, to the nearer whole centimetre; an exact half goes
// down below the mid reference (the mean of the first and last elements'
// projections) and up above it.  Top quantities are positive here.
//
// A piece starts at a mesh limit node and ends at the next limit reached
// through an element of kind 3; a piece of fewer than 3 points, or with no
// inner point in a calculated slab, is dropped.  The law (ley_org_t) is
// the caller's; ley_org_libera empties it.
//
// Departures:
//   - abscissae were 16-bit, and a building whose plan passed 327.67 m
//     along an alignment stopped the step; they are 32-bit, as in the law
//     file, and the check is gone;
//   - a piece starting at a slab node or at a hinge, a hinge at a point
//     that is not 'I' or 'F', and a piece left open were assertions; each
//     is a refusal (code 4) naming the mesh, the alignment and the element;
//   - the weight of a predefined bar less than one grid step across from
//     an alignment is (1 - d) cos^2(theta), d the distance across in grid
//     steps and theta the bar's angle to the direction: the alignments on
//     either side of the bar take d and 1 - d of its area, the skew bar's
//     equivalent area in the direction.
#pragma once

#include <cstdint>
#include <vector>

#include "armlosas.h"
#include "armprede.h"
#include "losals.h"

typedef struct lo_punto_t {
    int32_t abscisa;   // cm
    float cuanPos, cuanNeg, cuanPos_predet, cuanNeg_predet, cortanteAbs;
    uint16_t losa;     // LC_SIN_LOSA for a limit point
    char IniContFin;   // 'L', 'I', 'F' or ' '
    char auxiliar;     // 'N' node point, 'S' inserted or without results
    int16_t articulado;
} lo_punto_t;

typedef struct lo_trozo_t {
    std::vector<lo_punto_t> punto;
    uint16_t cantoOrg = 0, cantoExt = 0;   // cm, truncated
} lo_trozo_t;

typedef struct ley_org_t {
    int32_t alin = -1;   // -1: empty
    double x0 = 0, y0 = 0;
    std::vector<lo_trozo_t> trozo;
} ley_org_t;

// The mesh, its alignments of one direction and where the node results are.
typedef struct lo_malla_t {
    char HoV;
    const lc_geometria_t *geometria;
    uint16_t mallaabs;
    uint16_t numAlins;
    const lc_alineacion_t *alins;            // numAlins of direction HoV
    const uint32_t *numNudosCont;            // the mesh's node table (current, lc_pon_malla_nudos)
    uint16_t numDeLosas;
    const vs_datos_losa_t *DatosLosa;        // numDeLosas
    const lc_fichero_ls_t *env, *cua;        // node results
    const lc_datos_losas_t *datos;
    uint16_t grupo, mallaEnGrupo;
    const lc_predet_t *predet;               // the direction's selection, NULL for none
    double fydInf, fydSup;                   // the mesh's bottom and top steels, kp/cm2
    // the mesh's records of env and cua read whole (NULL: read record by record)
    const lc_bloque_ls_t *envBloque, *cuaBloque;
} lo_malla_t;

// A walk over a neighbour's source law, a pair of its significant points
// (not 'L') at a time: the first and the second member, their abscissae,
// slabs and values; trozoLey2 and puntoLey2 locate the second member (-1
// when the walk is over).
typedef struct datos_lado_t {
    int32_t abscisa1, abscisa2;
    int16_t losa1, losa2;
    int32_t trozoLey2, puntoLey2;
    float pos1, neg1, cort1, pos2, neg2, cort2;
} datos_lado_t;

// Builds alignment alin's law (empty on entry).  Code of armrech.h.
int ley_org_construye(uint16_t alin, const lo_malla_t *malla, ley_org_t *ley);
void ley_org_libera(ley_org_t *ley);

/* ------------------------------------------------------------ the walk over a neighbour */
// Why the last walk call answered FALSO.
const char *lo_motivo(void);
// The first pair: the first 'I' and the next point of its piece.
BOOL lado_inicia(const ley_org_t *ley, datos_lado_t *lado);
// The next pair (from an 'F', the next 'I' of the law starts it).
BOOL lado_avanza(const ley_org_t *ley, datos_lado_t *lado);
// The neighbour's values at the final point p (abscissa cm): p's own when
// it lies before the pair, interpolated within it; an 'I' or 'F' of no
// quantity takes 0 and slab -1.  FALSO when p lies past the pair.
BOOL lado_interpola(const datos_lado_t *lado, const lc_punto_ley_t *p, double *pos, double *neg, double *cort,
                    int16_t *losa);
// The bottom and top quantities (cm2) the predefined bars supply at grid
// point (along a, across b).
void cuantia_predet(double a, double b, const lc_predet_t *predet, double fydInf, double fydSup, double *pos,
                    double *neg);
