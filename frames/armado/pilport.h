// pilport.h - the columns of a beam frame (pil_).
//
// Each column node of a frame becomes one `pilar_portico`: the column in the
// frame's developed coordinates with its piece below the node and its piece
// above, which may differ along the frame (a change of section at
// z_cambio_seccion).  The y faces are the same for both pieces.
//
//   kind           pieces            levels
//   pil_NACE       above only        z_inf = z_cambio_seccion
//   pil_MUERE      below only        z_sup = z_cambio_seccion
//   pil_CONTINUA   both, not apeado  z_inf <= z_cambio_seccion <= z_sup
//
// xorg[], xext[], yizq[], yder[] are indexed by pil_ABAJO and pil_ARRIBA; a
// missing piece collapses to the point of the node.  A point at
// z_cambio_seccion belongs to the piece below; z_inf and z_sup are not
// tested by the point queries.  pil_crea copies the arrays, rounds the
// doubles to PORT_PREC and checks the invariants; pil_libera frees (the
// list destructor).  Tests are tolerant (0.00005) and inclusive.
//
// Departure from the written rules, for a fault: a piece index outside
// pil_ABAJO/pil_ARRIBA is reported and the piece below is taken instead of
// reading outside the two-entry arrays.
#pragma once

#include "array.h"
#include "plat_base.h"

struct datos_pilar;

struct pilar_portico {
    int16_t orden;             // 0, 1, 2 ... in node order
    int16_t reservado;         // always -1
    int16_t vertice;
    array_t *tramos;           // elem_U_LONG, spans overlapping the column, ascending
    uint16_t ind_tramo_org, ind_tramo_ext;   // USHRT_MAX: none
    int32_t tipo;              // pil_NACE, pil_MUERE, pil_CONTINUA
    int16_t apeado;            // the column stands on a beam here
    array_t *refs;             // elem_CADENA
    double z_sup, z_inf, z_cambio_seccion;
    double xorg[2], xext[2], yizq[2], yder[2];
};

// --- record --------------------------------------------------------------------
struct pilar_portico *pil_crea(int16_t orden, int16_t vertice, uint16_t ind_tramo_org, uint16_t ind_tramo_ext,
                               const array_t *tramos, int32_t tipo, BOOL apeado, const array_t *refs,
                               double z_cambio_seccion, double z_inf, double z_sup, double xorg_abajo,
                               double xext_abajo, double yizq_abajo, double yder_abajo, double xorg_arriba,
                               double xext_arriba, double yizq_arriba, double yder_arriba);
void pil_libera(void *pilar);

// --- access ----------------------------------------------------------------------
int32_t pil_tipo(const struct pilar_portico *p);
BOOL pil_apeado(const struct pilar_portico *p);
int16_t pil_vertice(const struct pilar_portico *p);
void pil_tramos_org_ext(const struct pilar_portico *p, uint16_t *ind_tramo_org, uint16_t *ind_tramo_ext);
const array_t *pil_tramos(const struct pilar_portico *p);
const array_t *pil_refs(const struct pilar_portico *p);
void pil_niveles(const struct pilar_portico *p, double *z_sup, double *z_inf, double *z_cambio_seccion);
// The faces of the piece above (arriba) or below; NULL outputs are skipped.
void pil_caras(const struct pilar_portico *p, BOOL arriba, double *xorg, double *xext, double *yizq, double *yder);
void pil_caras_en_z(const struct pilar_portico *p, double z, double *xorg, double *xext);
void pil_envolvente(const struct pilar_portico *p, double *xorg, double *xext, double *yizq, double *yder);
// The reference for dimensioning: POS_CENTRO, POS_CENIZQ or POS_CENDER and x, y.
void pil_referencia(const struct pilar_portico *p, int32_t *posicion, double *x, double *y);

// --- queries ---------------------------------------------------------------------
BOOL pil_contiene_x(const struct pilar_portico *p, double x);
BOOL pil_existe_x(const array_t *lista, double x, int32_t *pos);
BOOL pil_busca_x_hacia_atras(const array_t *lista, uint32_t n, double x, int32_t *ind);
BOOL pil_busca_x_desde(const array_t *lista, uint32_t desde, double x, int32_t *ind);
BOOL pil_pto3D_en_pilar(const struct pilar_portico *p, double x, double y, double z);
BOOL pil_existe_pto3D(const array_t *lista, double x, double y, double z, int32_t *pos);
BOOL pil_busca_pto3D_desde(const array_t *lista, uint32_t desde, double x, double y, double z, int32_t *ind);
// Where the segment from an inner point to an outer one leaves the column
// through a face at the larger x; always CIERTO.
BOOL pil_salida_pilar(const struct pilar_portico *p, double xint, double yint, double zint, double xext,
                      double yext, double zext, double *xc, double *yc, double *zc);

// --- from a node -------------------------------------------------------------------
int32_t pil_tipo_de_nudo(BOOL existe_abajo, BOOL existe_arriba);
// The pieces of a column node at abscissa x_ref + dl_nudo: an unrotated
// rectangular column, one centred piece when it is born or dies there.
void vig_geometria_pilar_nudo(double x_ref, double y_ref, double dl_nudo, const struct datos_pilar *datosPilar,
                              int32_t *tipo, double *xorg_abajo, double *xext_abajo, double *xorg_arriba,
                              double *xext_arriba, double *yizq, double *yder);
