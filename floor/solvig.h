// solvig.h - whether a beam, given by its two supports and its width, would
// lie on a beam of a list: 0 (no), the 1-based position of the first beam
// it overlaps, or -1 when that beam is of type 28 (BABACO).  Beams that
// share a support or a supporting beam with it overlap only when they run
// nearly parallel.
#pragma once

#include <cstdint>

#include "listas.h"
#include "plat_base.h"
#include "punto.h"

struct apoyo_t;
struct planta_uni_t;
struct viga_t;

// pO and pE NULL: the supports' points.  msgSolape, msgSolapeTipo28: the
// catalog messages to show (0 none).  modo 3 and 4 take the outline of the
// candidate's own beam; 4 also tests shear-wall beams.  gpi, gpf: the group
// range for the beam-end test (65535 both unless forwarded).
int sv_solape_viga(struct apoyo_t *apO, struct apoyo_t *apE, double ancho, const lista_t *vigas,
                   const struct viga_t *vigaExcluida, struct viga_t *viga, const punto_t *pO, const punto_t *pE,
                   int msgSolape, int msgSolapeTipo28, const lista_t *vigasPlanta, int modo, struct planta_uni_t *pl,
                   uint16_t gpi, uint16_t gpf);
// The pairwise test against beam v with supports apA, apB (as ordered by
// the caller); esquinasO and esquinasE the candidate's corner pairs; lados
// two bytes (1 origin, 2 end).
BOOL sv_solapan(const punto_t *pO, const punto_t *pE, double anchoIzq, double anchoDer, struct apoyo_t *apA,
                struct apoyo_t *apB, int compartido, const lista_t *contorno, struct viga_t *v,
                const punto_t *esquinasO, const punto_t *esquinasE, const uint8_t lados[2], BOOL esNueva,
                BOOL mismoApO, BOOL mismoApE, uint16_t gpi, uint16_t gpf);
// New list of the four stored corners (origin 0, end 0, end 1, origin 1);
// the points stay the beam's.
lista_t *sv_contorno_viga(const struct viga_t *vi);
double sv_dist2_a_recta(const punto_t *p, const punto_t *a, const punto_t *b, BOOL *fuera);
double sv_dist2_perpendicular(const punto_t *p, const punto_t *q, const punto_t *a, const punto_t *b);
void sv_eje_centrado(const punto_t *o, const punto_t *e, double izq, double der, punto_t **ejeO, punto_t **ejeE);
struct viga_t *sv_viga_comun(const struct apoyo_t *ap, const lista_t *vigasDelApoyo, const lista_t *vigasPlanta);
BOOL sv_lados_opuestos(const struct apoyo_t *ap, const lista_t *vigasO, const lista_t *vigasE,
                       const lista_t *vigasPlanta, struct apoyo_t *apO, struct apoyo_t *apE, const punto_t *pO,
                       const punto_t *pE, struct apoyo_t *apOtro, const struct viga_t *v, const struct viga_t *viga,
                       uint8_t *lado);
BOOL sv_cajas_solapan(const punto_t *min, const punto_t *max, const struct viga_t *v);
punto_t *sv_corte_con_lados(const punto_t *p, const punto_t *a, const punto_t *b, const struct viga_t *v);
