// lpreticular.h - the shear check of a waffle slab's ribs along one
// alignment law: the slab's stretches of the law, their runs where the
// rib's shear exceeds its concrete, and one item of stirrups a run.
//
// A law point gives its abscissa (cm), the shear to cover cortanteAbs (t)
// and the rib's top and bottom quantities (cm2, the larger of each face's
// quantity and its minimum).  The rib's concrete at a point, by the code:
//   codes 1, 2 and 4, EHE-08 44.2.3.2.2: Vcu = 0.12 xi (100 rho_l
//     fck)^(1/3) b0 d, not below 0.075/gamma_c xi^(3/2) fck^(1/2) b0 d,
//     rho_l the tension face's (the larger quantity) over b0 d, at most
//     0.02; the strut Vu1 = 0.30 fcd b0 d (44.2.3.2.1);
//   code 3, CIRSOC 201-1982 (lpcirsoc.h): no concrete share, Vu1 = tau03
//     b0 0.8 d, stirrups by the shear zone of tau0;
//   code 5, NBR 6118:1978 (lpnbr.h): Vc = psi4 sqrt(fck) bw d by the law's
//     quantities, Vu1 = 0.25 fcd bw d <= 4.5 N/mm2 bw d;
//   codes 6 and 7, ACI 318-19 22.5.5.1: phi Vc = phi 0.17 sqrt(f'c) bw d;
//     the most a rib takes phi (Vc + 0.66 sqrt(f'c) bw d) (22.5.1.2).
// Stirrups of a run: the largest A/s of its points (lpnervios, lpcirsoc,
// lpnbr), at the code's spacing for the run's largest shear, the first
// diameter of the punching table that carries it; the bars centred on the
// run, within the stretch.
// Departure: under code 5 ribs close together (3 x the grid step less the
// rib width at most 0.5 m both ways, lp_flag_reticular) took their concrete
// from the law's reinforcement with the shipped options' EHE-08 terms,
// min(1.75, (100 rho + 1) max(0.12 + 200 d, 2)) x 0.5 sqrt(fcd): 1.16
// N/mm2 for fck 25 where NBR 6118's slab limit psi4 sqrt(fck) is at most
// 0.70; every code-5 rib takes the code's own psi4 rule.  A run that no stirrups can carry, or that no diameter of the
// table carries at 0.03 m, is an item of two bars of index 255 at its ends.
#pragma once

#include <vector>

#include "losaley.h"
#include "lpnervios.h"

typedef struct lp_nervio_t {
    int familia;        // LP_FAMILIA_EHE, _ACI, _TABLA (code 3) or _NBR (code 5)
    double b0, d;       // rib width and effective depth, m
    double fck, fcd;    // N/mm2 (ACI: fck is f'c)
    double fy;          // stirrups: fyd (EHE, NBR), fyt (ACI) or beta_s (code 3), N/mm2
    double phi;         // ACI's shear phi; 1 under the others
    double h;           // the slab's depth, m
    double tau012, tau02, tau03;   // code 3: the concrete's limits, N/mm2
    const lp_diametro_t *diametros;
    int numDiametros;
} lp_nervio_t;

typedef struct lp_barra_nervio_t {
    uint8_t indDiam;   // 255: a run no reinforcement saves
    double x, y;       // plan point
} lp_barra_nervio_t;

typedef struct lp_item_nervio_t {
    double inicio, fin;          // the run's ends along the alignment, m
    double areaPorMetro;         // stirrups needed, m2/m (0 when unsaved)
    double separacion;           // m (0 when unsaved)
    std::vector<lp_barra_nervio_t> barras;
} lp_item_nervio_t;

// The rib's concrete shear and strut at a law point, kN.
void lp_cortante_punto_nervio(const lp_nervio_t *n, const lc_punto_ley_t *p, double *Vcu, double *Vu1);

// Appends to *items one item a run of the slab's stretches of the law
// (direction HoV of the mesh datos).  FALSO, with *motivo, when a stretch's
// abscissas go back or a crossing is not bracketed.
BOOL lp_cortante_ley_nervio(const lp_nervio_t *n, const lc_ley_t *ley, uint16_t losa, char HoV,
                            const lc_datos_malla_t *datos, std::vector<lp_item_nervio_t> *items, const char **motivo);

#define LP_RETICULAR_NO_DISPONIBLE (-1)   // no LS.ley or MA.AG: the step before did not leave them
#define LP_RETICULAR_RECHAZA 0
#define LP_RETICULAR_BIEN 1

// Every alignment of the slab (index losa in its mesh) of absolute mesh
// mallaAbs (its law block in LS.ley) and its MA<numMalla>.AG,
// horizontal ones then vertical: the items of their laws.  The rib's width
// is the mesh record's along X for horizontal alignments and along Y for
// vertical ones (anchoX, anchoY, m), its depth the slab's in LS.ley less
// the cover recub (m).  LP_RETICULAR_NO_DISPONIBLE when a file is missing,
// the mesh has no block in LS.ley or none of the slab's alignments a law,
// LP_RETICULAR_RECHAZA with *motivo (naming the file and the alignment).
int lp_cortante_alineaciones(const char *obra, uint16_t mallaAbs, uint16_t numMalla, uint16_t losa,
                             const lp_nervio_t *base, double anchoX, double anchoY, double recub,
                             std::vector<lp_item_nervio_t> *items, const char **motivo);
