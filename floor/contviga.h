// contviga.h - the plan outline of a beam and where a beam really meets
// the columns and beams at its ends.
//
// An outline is the strip around an axis o->e with a left and a right
// half-width (left as seen from o towards e).  Its corners are two pairs of
// points: ptsOrg = {left, right} at o, ptsExt = {left, right} at e; the left
// edge runs ptsOrg[0] -> ptsExt[0], the right edge ptsOrg[1] -> ptsExt[1].
// The band of an outline is the infinite strip between its edge lines.  A
// pair is an array of two punto_t (mem_malloc); every computed pair and
// every point returned belongs to the caller.  Half-widths summing to 0
// count as 0.0005 on each side, so that no outline is degenerate.
//
// Beam ends at columns (odc_): where the axis of a beam resting on a
// column meets the face of the column seen from its other end, which face
// that is, the width of the beam the column supports, and for a beam that
// crosses a column where it enters and leaves, also on the column of the
// floor above the group.
//
// Departures, faults mended:
//   - an axis of zero length gives an outline whose four corners are its
//     own point (with the internal report of the zero-length segment), never
//     corners of NaN that later tests compare;
//   - cv_extremo_muro_en_apoyo with parallel wall axes answers the foot of
//     the support point, as for collinear wall beams;
//   - odc_lista_numeros_vigas writes within the buffer and ends the list
//     with "..." when the next number does not fit (the plain form checks
//     the length only after writing); odc_aviso_viga_sin_pilar likewise.
#pragma once

#include <cstddef>
#include <cstdint>

#include "listas.h"
#include "plat_base.h"
#include "poligon.h"
#include "punto.h"

struct apoyo_t;
struct bigpilar_t;
struct obra_t;
struct planta_uni_t;
struct progreso_t;
struct viga_t;

/* ---------------------------------------------------------------- outlines */

// The four corners of the outline of axis o-e.
void cv_contorno_viga(const punto_t *o, const punto_t *e, double anchoIzq, double anchoDer, punto_t *oi,
                      punto_t *od, punto_t *ei, punto_t *ed);
// The beam's stored corner pairs (FALSO: not to be freed) when both exist,
// forzar is FALSO and neither edge is degenerate; else two new pairs
// computed from its axis and half-widths (CIERTO: the caller frees both).
BOOL cv_contorno_de_viga(const struct viga_t *vi, BOOL forzar, punto_t **ptsOrg, punto_t **ptsExt);
BOOL cv_punto_en_franja(const punto_t *p, const punto_t *ptsOrg, const punto_t *ptsExt);
BOOL cv_punto_en_franja_viga(const punto_t *p, const struct viga_t *vi, BOOL forzar);
BOOL cv_punto_en_viga(const punto_t *p, const struct viga_t *vi);
// The beam must have a stored outline.
BOOL cv_punto_en_contorno_viga(const punto_t *p, const struct viga_t *vi);
// Whether the origin (lado CIERTO) or end edge of vi touches the band of o-e.
BOOL cv_extremo_en_franja(const struct viga_t *vi, BOOL lado, const punto_t *o, const punto_t *e, double anchoIzq,
                          double anchoDer);
// Moves the corners of ptsExtremo (the end resting at p on support ap) where
// that end rests obliquely on beams; vigaApoyo stands for the support's
// beams when it has none listed.
void cv_recorta_contorno_en_apoyo(punto_t *ptsExtremo, const punto_t *ptsOtro, const punto_t *p,
                                  const struct apoyo_t *ap, const struct viga_t *viExcluida,
                                  struct viga_t *vigaApoyo);
// The axis org-ext with half-widths d1 (left) d2 (right) moved to carry d3
// and d4; (cos, sin) its direction.  New points.
void cv_eje_centrado(const punto_t *org, const punto_t *ext, double d1, double d2, double d3, double d4, double cos,
                     double sin, punto_t **org_nuevo, punto_t **ext_nuevo);
// New point where line ejeO-ejeE crosses the face of vi on ejeE's side
// (caraCercana) or the other one.
punto_t *cv_corte_con_cara_viga(const punto_t *ejeO, const punto_t *ejeE, struct viga_t *vi, BOOL caraCercana,
                                struct obra_t *obra);
BOOL cv_contorno_valido(const struct viga_t *vi);
// Whether p lies where the beams meeting at ap are not aligned (vigas may
// be NULL: the support's beams; modo is the forzar of the outlines).
BOOL cv_encuentro_no_alineado(const punto_t *p, struct apoyo_t *ap, BOOL modo, lista_t *vigas);

/* ---------------------------------------------------------------- encounters */

punto_t *cv_corte_pilar_cercano(const punto_t *p, const punto_t *q, const struct bigpilar_t *bp);
// ptsOrg and ptsExt are pairs, filled when calcular, else read.
punto_t *cv_encuentro_pilar_contorno(const punto_t *o, const punto_t *e, double anchoIzq, double anchoDer,
                                     struct bigpilar_t *bp, BOOL cerca, punto_t *ptsOrg, punto_t *ptsExt,
                                     BOOL calcular);
punto_t *cv_encuentro_pilar(const punto_t *o, const punto_t *e, double anchoIzq, double anchoDer,
                            struct bigpilar_t *bp, BOOL cerca);
punto_t *cv_encuentro_pilar_medio(const punto_t *o, const punto_t *e, double anchoIzq, double anchoDer,
                                  struct bigpilar_t *bp);
// anchoIzq and anchoDer are the half-widths of beam r-s.
punto_t *cv_apoyo_en_viga(const punto_t *p, const punto_t *q, struct viga_t *vi, const punto_t *r, const punto_t *s,
                          double anchoIzq, double anchoDer, uint16_t grupoIni, uint16_t grupoFin);
BOOL cv_pilar_fuera_de_franja(const punto_t *ptsOrg, const punto_t *ptsExt, struct bigpilar_t *bp);
// caja: NULL or {minimum, maximum} of the beam's bounding box.
BOOL cv_viga_cruza_pilar(const punto_t *p, const punto_t *q, const punto_t *ptsOrg, const punto_t *ptsExt,
                         const punto_t *caja, struct bigpilar_t *bp);
struct bigpilar_t *cv_primer_pilar_cortado(const punto_t *p, const punto_t *q, const lista_t *pilares);
struct apoyo_t *cv_pilar_de_viga_cruzado(const punto_t *o, const punto_t *e, const punto_t *ptsOrg,
                                         const punto_t *ptsExt, struct apoyo_t *ap1, struct apoyo_t *ap2);
// o and e NULL: the beam's own end points.
BOOL cv_viga_cruza_otro_pilar(const struct viga_t *vi, const punto_t *o, const punto_t *e, const lista_t *pilares);
void cv_apoyos_en_pilares(struct apoyo_t **apOrg, struct apoyo_t **apExt, const punto_t *o, const punto_t *e,
                          int8_t *tipoOrg, int8_t *tipoExt, struct viga_t *vigaOrg, struct viga_t *vigaExt,
                          double anchoIzq, double anchoDer, BOOL liberarOrg, BOOL liberarExt, BOOL probarOrg,
                          struct planta_uni_t *pl);
// Each beam runs from its end at the column (p) outward; the outlines are
// compared from where their edges leave the column.
BOOL cv_vigas_chocan_en_pilar(const punto_t *p1, const punto_t *q1, double a1, double b1, const punto_t *p2,
                              const punto_t *q2, double a2, double b2, struct bigpilar_t *bp,
                              const punto_t *ptsOrg, const punto_t *ptsExt);
BOOL cv_vigas_chocan(const punto_t *p, const punto_t *q, double anchoIzq, double anchoDer, const struct viga_t *vi2,
                     struct bigpilar_t *bp, const punto_t *ptsOrg, const punto_t *ptsExt);
BOOL cv_vigas_chocan_prolongadas(const punto_t *p, const punto_t *q, double anchoIzq, double anchoDer,
                                 const struct viga_t *vi2, struct bigpilar_t *bp);
BOOL cv_vigas_con_otro_apoyo_comun(const struct viga_t *vi1, const struct viga_t *vi2, const struct bigpilar_t *bp);
BOOL cv_encuentro_en_pilar(const punto_t *o, const punto_t *e, const struct viga_t *vi, struct apoyo_t *ap,
                           BOOL desdeOrg, const lista_t *lista);
// New point; pasante may be NULL.
punto_t *cv_extremo_muro_en_apoyo(struct apoyo_t *ap, struct viga_t *viga, struct obra_t *obra, BOOL *pasante);

/* ---------------------------------------------------------------- beam ends at columns */

// New node point, NULL after a reported failure.  cara (may be NULL)
// receives copies of the corners of the face hit; anchoApoyo (may be NULL)
// the support width.
punto_t *odc_punto_encuentro(const punto_t *ext_opuesto, const punto_t *ext, struct viga_t *vi,
                             struct bigpilar_t *bp, double angulo, double cosDir, double senDir, punto_t *cara[2],
                             BOOL enOrigen, struct planta_uni_t *pl, double *anchoApoyo, BOOL reflejar,
                             const punto_t *centroReflejo, BOOL salir);
// New entry point; p_salida receives the exit point; the upper pair (both
// given or both NULL) the points on the column of the floor above, NULL
// when the column does not continue above the group.
punto_t *odc_puntos_entrada_salida(const punto_t *ext_opuesto, const punto_t *ext, struct viga_t *vi,
                                   struct bigpilar_t *bp, double angulo, double cosDir, double senDir,
                                   punto_t *cara[2], BOOL enOrigen, struct planta_uni_t *pl, double *anchoApoyo,
                                   punto_t **p_salida, punto_t **p_entrada_arriba, punto_t **p_salida_arriba,
                                   struct obra_t *obra, BOOL salir);
// The allowance beside the column is limited by the effective depth of the
// beam in the floor of the node being computed (none outside one).
double odc_ancho_de_apoyo(punto_t *puntosParaPunzonamiento[2], struct viga_t *vi, BOOL enOrigen,
                          BOOL pilarCircular);
// New points: the column corners farthest on each side of the line through
// its centre along (cosDir, senDir), smallest offset first.  poligono NULL:
// the column's own (the equal-area square of a circular one).
void odc_puntos_para_punzonamiento(struct bigpilar_t *bp, const poligono_t *poligono, double angulo,
                                   double cosDir, double senDir, punto_t *puntosParaPunzonamiento[2]);
poligono_t *odc_cuadrado_equivalente(struct bigpilar_t *bp, double angulo);
void odc_simetrico(const punto_t *p, const punto_t *q, double ux, double uy, punto_t *resultado);
int32_t odc_numero_viga(const struct viga_t *vi, const lista_t *vigas);
// Exactly one of buffer (tamBuffer bytes) and progreso is given.
void odc_lista_numeros_vigas(const lista_t *vigas, struct planta_uni_t *pl, char *buffer, size_t tamBuffer,
                             struct progreso_t *progreso);
void odc_aviso_viga_sin_pilar(const lista_t *vigas, const lista_t *marcar, struct planta_uni_t *pl,
                              const struct bigpilar_t *bp, BOOL salir);
