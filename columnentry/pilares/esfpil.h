// esfpil.h - the forces of columns and shear walls from the calculation's
// result files: one force point of a span, any level of a column, and the
// record numbers of the shear-wall forces.
//
// The files lie in the job's temporary folder, named like the job:
//   EHP  forces per hypothesis at the force points of every column span
//   EPG  forces per hypothesis at the bottom and top of every wall floor
//   EPP  worst-case sets of every column start and span (pilpesim.h)
// EHP and EPG are runs of point blocks of doubles (velkfrnt.h): a block
// holds six values for each solver hypothesis, in the solver's order
//
//   0 N   1 Qy   2 -Qx   3 T   4 Mx   5 My
//
// and the value k of point p and hypothesis h of a span whose record base
// is posEsfuerzos lies at double numHipFront x (posEsfuerzos + 6p) + 6h + k.
// The values are the action of the part above the point on the part
// below, in the section's axes (x = (cos giro, sin giro), y = (-sin giro,
// cos giro) for a column turned by giro; a wall's in the building's X, Y):
// N compression positive; Qx, Qy the shears along x and y; T about the
// vertical; Mx the moment that bends the section across its x dimension
// (its depth is the x width), positive when it compresses the +x side (Mx
// = N ex, the moment about y); My across the y dimension, positive
// compressing the +y side (minus the moment about x).  The solver writes
// them so (galresul.cpp's head).
// Reads hand the forces back as N, Mx, My, Qx, Qy, T, each times the
// caller's coefficient (Qx with its stored sign turned), in the internal
// units of the calculation.  Walls: for each used wall in job order, two
// records (bottom, top) per wall floor; record r starts at base 6r.
//
// No state: callers open a file, pass it to every read and close it with
// lc_fclose.  A read that the file cannot satisfy (a position past its end,
// another program's damaged file) warns naming the file and answers FALSO
// with zero forces; the caller leaves that column unresolved and goes on.
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"

struct obra_t;

// ---- the files (a missing file stops the program through the file layer)
FILE *esfpil_abre_fichero_esfuerzos(const char *nombre);            // EHP
// The same, NULL when the job has no such file (never calculated, or its
// results gone) instead of the file layer's stop.
FILE *esfpil_abre_fichero_esfuerzos_si_existe(const char *nombre);
FILE *esfpil_abre_fichero_esfuerzos_pantallas(const char *nombre);  // EPG
FILE *esfpil_abre_fichero_pesimos(const char *nombre);              // EPP

// ---- shear walls
// EPG record of the bottom (top) of floor indPlanta of used wall pantusada.
uint16_t esfpil_registro_pantalla_inf(const struct obra_t *obra, uint16_t pantusada, uint16_t indPlanta);
uint16_t esfpil_registro_pantalla_sup(const struct obra_t *obra, uint16_t pantusada, uint16_t indPlanta);

// ---- column forces
// The forces of point `punto` of a span and solver hypothesis `hip`.
BOOL esfpil_lee_esfuerzos_punto(int32_t posEsfuerzos, uint16_t punto, uint16_t hip, double coef,
                                uint16_t numPuntosEsf, uint16_t numHipFront, double *N, double *Mx, double *My,
                                double *Qx, double *Qy, double *T, FILE *fEsf);
// The forces at level z of a column whose numTramos spans the caller lists
// bottom-up (levels z1[i] < z2[i], numEsf[i] >= 2 points, record base
// posEsf[i]): interpolated between the two force points around z; below
// the first span the first point, above the last the last point, in a gap
// the nearer end (the upper span's bottom on a tie); no extrapolation.
BOOL esfpil_esfuerzos_en_cota(double z, uint16_t hip, double coef, uint16_t numTramos, const double *z1,
                              const double *z2, const uint16_t *numEsf, const int32_t *posEsf,
                              uint16_t numHipFront, double *N, double *Mx, double *My, double *Qx, double *Qy,
                              double *T, FILE *fEsf);
