// lplosa.h - a slab's punching data read from LS.pnz into the contour set
// the surface loop starts from, and the .CON listing of what was read.
//
// The slabs of LS.pnz come in order, 0, 1, 2 ... across the meshes; the
// reading state lp_lectura_t keeps the last one read and the file's slab
// count, so that a slab that skips one or runs past the count is refused
// (the file belongs to another job).  A slab record read here carries its
// depth, kind and mesh record, its base reinforcement (from the mesh's MA
// file) and the limit shear stresses of its surfaces; its contours become
// closed contours, their limits and kinds computed, and checked: a hole
// outside every support and a support swallowed by a hole are dropped
// (lphuecos.h) and counted.
//
// The band distance of the first surface read here is floor((h - 0.025)
// x f x 100) / 100, h the depth (the ARMMALL.TMP one when given, else
// LS.pnz's) and f the slab option of the first surface: whole
// centimetres, above 0.  The run sets it again from the effective depth
// once the slab's bars are known (lpejecuta.h).
//
// Departures, each a fault mended:
//   - the slab's outer edge (the one counter-clockwise contour, of edge
//     sides) shrank through the surfaces as a perimeter along every edge:
//     a free edge is no punching perimeter (EHE-08 46.2, ACI 318-19
//     22.6.4), so its edge sides are read as hole sides;
//   - a column standing on the edge is written into it as a run of support
//     sides: those stay support sides (the column punched with the edge's
//     or the corner's perimeter), the edge sides free;
//   - every broken expectation was asserted and read on; here each is a
//     refusal with its reason (lp_motivo): a slab number other than the
//     previous plus one or past the header's count, a slab kind or a mesh
//     kind other than the mesh list's, a band distance of 0 cm;
//   - the counts of LS.pnz were read as given (a negative count allocated a
//     negative array): the reader checks each against the file first
//     (lcpnz.h);
//   - code 3's limit stresses asserted 90 < fcd < 350 (kg/cm2) although a
//     stronger concrete is valid: from 350 up the top class of the table
//     applies; at 90 or below the slab is refused;
//   - the mesh kind was compared letter for letter with the mesh list's
//     kind of its first slab, which is 'A' for a drop panel on a solid
//     mesh ('L' in the record): waffle against solid is what is compared.
#pragma once

#include <cstdint>
#include <cstdio>

#include "lcpnz.h"
#include "lpcont.h"

typedef struct lp_lectura_t {
    const lc_fichero_ls_t *pnz;
    uint32_t pos;              // the next record
    lc_pnz_cabecera_t cabecera;
    int anterior;              // the last slab number read, -1 before the first
} lp_lectura_t;

// The base reinforcement of a slab: spacing and diameter index of the
// bottom (I) and top (S) layers of each direction.
typedef struct lp_base_t {
    uint16_t cada[2][2];       // [H, V][I, S]
    uint16_t fi[2][2];
} lp_base_t;

// What the checks need of a slab besides its contours.
typedef struct lp_losa_t {
    lc_pnz_losa_t pnz;         // as read (contours emptied into the set)
    double canto;              // depth used, m
    double banda;              // band distance of the first surface, m
    lp_base_t base;
    double tensionPrimera;     // limit shear stress of the first surface
    double tensionRestantes;   // and of the later ones
    double tensionMaxima;      // code 3: the table's upper value (0 otherwise)
    int contornosQuitados;     // dropped by the check of the contours read
} lp_losa_t;

// The reason of the last refusal ("" after none).
const char *lp_motivo(void);

// The header, position 0; the state ready for the first record.
BOOL lp_inicia_lectura(const lc_fichero_ls_t *pnz, lp_lectura_t *lectura);
// One slab after its 'L' record byte.  canto 0 keeps the stored depth;
// tipoMalla and tipoLosa 0 are not compared; base may be NULL.  norma is
// the design code (1..7).  NULL, with lp_motivo, on a refusal.
lp_contornos_t *lp_lee_losa(lp_lectura_t *lectura, double canto, char tipoMalla, char tipoLosa,
                            const lp_base_t *base, double factor, int norma, lp_losa_t *losa);
// One slab read and dropped; its number, or -1 on a refusal.
int lp_salta_losa(lp_lectura_t *lectura, int norma);
// Code 3's pair of limit stresses (kg/cm2) by the class of fcd; FALSO for
// fcd at 90 or below.
BOOL lp_tensiones_limite_fcd(double fcd, double *primera, double *segunda);

// The .CON listing: the slab count, each set read, each slab skipped.
void lp_graba_total_con(int numLosas, FILE *file);
void lp_graba_contornos_con(const lp_contornos_t *set, int numLosa, FILE *file);
void lp_graba_losa_saltada_con(int numLosa, FILE *file);
