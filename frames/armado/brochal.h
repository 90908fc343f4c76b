// brochal.h - the trimmers of a beam frame as boxes (br_).
//
// Each trimmer node of a frame becomes one `brochal`: a box in the frame's
// developed coordinates with the spans it touches.  The bars, stirrups and
// anchorages of the detailing are cut and anchored against these boxes.
//
//   x: [xc - xdim/2, xc + xdim/2]   along the frame
//   y: [yc - ydim/2, yc + ydim/2]   across it
//   z: [zc - zdim,   zc]            zc is the top
//
// A record is made by br_crea, which copies both arrays and rounds the six
// doubles to PORT_PREC, and freed by br_libera (the list destructor).  All
// tests of points and abscissae are tolerant (0.00005) and inclusive.  The
// list searches take pointer lists of trimmers; an index out is -1 when
// nothing is found.
#pragma once

#include "array.h"
#include "plat_base.h"

struct tramo;

struct brochal {
    int16_t orden;            // 0, 1, 2 ... in node order
    int16_t vertice;          // frame vertex of the node
    uint16_t ind_tramo_org;   // span starting at the node, USHRT_MAX: none
    uint16_t ind_tramo_ext;   // span ending at the node, USHRT_MAX: none
    array_t *tramos;          // elem_U_LONG, spans overlapping the width, ascending
    array_t *refs;            // elem_CADENA, the node's references
    double xc, yc, zc;        // centre along, centre across, top
    double xdim, ydim, zdim;  // width along, length across, depth
};

// --- record ------------------------------------------------------------------
// tramos (elem_U_LONG) and refs (elem_CADENA) may be NULL for empty.
struct brochal *br_crea(int16_t orden, int16_t vertice, uint16_t ind_tramo_org, uint16_t ind_tramo_ext,
                        const array_t *tramos, double xc, double yc, double zc, double xdim, double ydim,
                        double zdim, const array_t *refs);
void br_libera(void *brochal);

// --- access (NULL outputs are skipped) --------------------------------------
int16_t br_vertice(const struct brochal *b);
void br_tramos_org_ext(const struct brochal *b, uint16_t *ind_tramo_org, uint16_t *ind_tramo_ext);
const array_t *br_tramos(const struct brochal *b);
const array_t *br_refs(const struct brochal *b);
void br_centro(const struct brochal *b, double *xc, double *yc, double *zc);
void br_dimensiones(const struct brochal *b, double *xdim, double *ydim, double *zdim);
void br_limites(const struct brochal *b, double *xmin, double *ymin, double *zmin, double *xmax, double *ymax,
                double *zmax);

// --- queries -------------------------------------------------------------------
BOOL br_contiene_x(const struct brochal *b, double x);
BOOL br_existe_x(const array_t *lista, double x, int32_t *pos);
// Tests trimmers n - 1 down to 0: the highest-index one that holds x.
BOOL br_busca_x_hacia_atras(const array_t *lista, uint32_t n, double x, int32_t *ind);
// From index desde on; desde equal to the size finds nothing.
BOOL br_busca_x_desde(const array_t *lista, uint32_t desde, double x, int32_t *ind);
BOOL br_pto3D_en_brochal(const struct brochal *b, double x, double y, double z);
BOOL br_existe_pto3D(const array_t *lista, double x, double y, double z, int32_t *pos);
BOOL br_busca_pto3D_desde(const array_t *lista, uint32_t desde, double x, double y, double z, int32_t *ind);
// Where the segment from an inner point to an outer one (xint <= xext)
// leaves the box through its face at the larger x.
void br_salida_brochal(const struct brochal *b, double xint, double yint, double zint, double xext, double yext,
                       double zext, double *xc, double *yc, double *zc);

// --- from a node -------------------------------------------------------------
// The box of a trimmer node whose reference point is (x_ref, y_ref, z_ref):
// the trimmer must be a plain straight beam crossing the frame (no offsets
// along it, a level top, one section without flanges, no series).
void vig_geometria_brochal_nudo(double x_ref, double y_ref, double z_ref, double dl_nudo,
                                const struct tramo *datosBrochal, double *xc, double *yc, double *zc,
                                double *xdim, double *ydim, double *zdim);
