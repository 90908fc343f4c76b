// fopcion.h - the calculation option records and the typed values of the
// main job file.
//
// Column options (fixed order, each row from the job file version given):
//   f64 fixity, axial, torsional coefficients; bool shear deformation, ties
//   in the slab, head reinforcement; 2 f64 head length and spacing; bool
//   foot reinforcement; 2 f64 foot length and spacing; bool split at
//   floors; f64 maximum joining length; f64 joining with a connection (7);
//   f64 tie cover; 4 u16 continuity criteria (1); f64 non-symmetric
//   percentage (1); f64 2D area percentage (58); bool first profile, bool
//   found profile kept; bool starters cut (8); 2 bool reduced anchorage
//   (21); 3 u16 hatching (27); 2 f64 transition ratio and bar rounding (28).
// Beam options: lattice values, infill values, stirrup symmetry (9), top
// bar symmetry and covers (10), foundation covers (34), montage (20),
// hooks (24), lattice widths (always), error severities (26), frame
// numbering (27), beam numbering (30), slab numbering (32), prestressed
// families (35), infill before lattices (36), the panel blocks of files
// 54 to 59, then the rows of version 54 (lengths, multipliers, montage
// spacing, ratios, Italian anchorages, redistribution, torsion, three
// reserved doubles written 0.0, torsion bars).
// Panel options (from 60): their own binary form (opcpanyo.h).
//
// Typed value: u16 kind; 1: u16, f64; 2: f64, then five u16 (from 23);
// 3: f64; 4: 2 f64; any other kind: nothing.
#pragma once

#include <cstdint>
#include <cstdio>

#include "opccalc.h"
#include "opcpanyo.h"

// The payload of a typed value (planta_conducto_t.valor[k].valor).
typedef struct {
    double real[2];       // kind 1: real[0]; 2, 3: real[0]; 4: both
    uint16_t entero[5];   // kind 1: entero[0]; 2: all five
} valor_tipado_t;

void fopc_graba_opcpil(FILE *fichero, const opcPil_t *opciones);
opcPil_t *fopc_lee_opcpil(FILE *fichero, uint16_t version, int32_t norma);   // a new record

void fopc_graba_opcvigas(FILE *fichero, const opcVigas_t *opciones);
// opcPanyos takes the panel blocks of files 54 to 59 (may be NULL then
// they are skipped).
opcVigas_t *fopc_lee_opcvigas(FILE *fichero, uint16_t version, int32_t norma, opcPanyos_t *opcPanyos);

void fopc_graba_opcpanyos(FILE *fichero, opcPanyos_t *opciones);
// The code's panel options, overwritten by the file's from version 60.
opcPanyos_t *fopc_lee_opcpanyos(FILE *fichero, uint16_t version, int32_t norma);

// The typed value of kind tipo (1 to 4; another writes only the kind).
void fopc_graba_valor(FILE *fichero, int32_t tipo, const valor_tipado_t *valor);
// Reads a record into *tipo and a new payload (NULL for a kind without one).
void fopc_lee_valor(FILE *fichero, uint16_t version, int32_t *tipo, valor_tipado_t **valor);
