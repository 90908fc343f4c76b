// lbelige.h - the choice of bars from the mesh's reinforcement table for a
// need, and the base reinforcement of a slab.
//
// The mesh the layout works on (lb_malla_t) is a view the caller fills: its
// slabs, the working copy of their base pairs (the one the laws may have
// raised), its materials and the options with their tables; nothing in it
// is owned here.
//
// A solid-slab entry adds one set to its base; the choice takes the first
// entry, in table order, whose base is the slab's, whose depth range holds
// the depth (within 0.0001 m) and whose area with the counted base covers
// the need.  Montage (detallar_montaje_losas, _reti) counts the base
// towards the need and lays it as the package's first bar.  A waffle entry
// has two sets; the first alone is taken when it is enough, with a margin
// of 0.0001 cm2.  A package holds at most two bars on a solid slab and
// three on a waffle slab.
//
// Departures:
//   - under the ACI codes (6, 7) an entry whose bars on the face lie
//     farther apart than ACI 318-19 8.7.2.2 allows at a critical section
//     (the lesser of 2h and 450 mm) does not fit, and the choice goes on
//     to the next; the spacing is that of the base and the added set
//     together.  The table alone let a 0.15 m slab take bars at 350 mm;
//   - a need no entry covers ended the program from inside; here it is a
//     refusal with code 1 (armrech.h) whose reason is text 4 with the
//     face, the quantity and the depth, the last entry met and the base
//     (text 39 or 40); the messages are grown to fit, never cut;
//   - a base of spacing 0 with a diameter, or a diameter past the series,
//     was an assertion; it is a refusal with code 4.
//
// Not built: the spacing limit of the other codes, which no data of the
// project holds yet.
#pragma once

#include <cstdint>

#include "armlosas.h"
#include "tabarmlo.h"

struct serie_diametros_t;

typedef struct lb_malla_t {
    uint16_t malla;                    // named from 1, for the messages
    char Reti_o_Losa;                  // 'L' solid mesh, 'R' waffle mesh
    uint16_t numdelosas, numdelosas_de_calculo;
    const vs_datos_losa_t *losas;      // numdelosas
    const vs_par_base_t (*base)[4];    // numdelosas_de_calculo: HI, VI, HS, VS
    uint16_t indHorm, indAceroP, indAceroN, con_sismo;   // P bottom steel, N top steel
    const tablaArm_t *tablaArm;
    BOOL cimentacion;                  // a foundation mesh: the foundation tables
    int32_t norma;                     // design code 1..7
} lb_malla_t;

// Up to three sets of a package, in the order they are laid; cada 0 ends.
typedef struct lb_armado_t {
    uint16_t indfi[3], cada[3];
} lb_armado_t;

// The slab's base pair for the direction and face; (0, 0) for no slab
// (0xFFFF) or one not calculated.
vs_par_base_t lb_armadura_base(uint16_t losa, char HoV, char IoS, const lb_malla_t *m);

// The series of a table ("NULL" when the table names none the materials hold).
const serie_diametros_t *lb_serie_tabla(const tabla_armado_t *tabla);

// Solid slab: the package for necesidad (cm2/m) at depth canto (m).  Code
// of armrech.h: VS_USUARIO (1) when no entry covers it.
int lb_elige_armado_losa(char IoS, const tabla_armado_t *tabla, uint16_t indfiBase, uint16_t cadaBase, double canto,
                         double necesidad, BOOL montaje, int32_t norma, lb_armado_t *armado);
// Waffle slab: the package for necesidad (cm2 a rib).
int lb_elige_armado_reticular(char IoS, const tabla_armado_t *tabla, uint16_t indfiBase, uint16_t cadaBase,
                              double canto, double necesidad, BOOL montaje, lb_armado_t *armado);
