// vigageo.h - where a beam stands on the plan: its outline arrays, its end
// supports and points, angle, axis and web line, the half-width on a side,
// the ends of its side lines, its bounding box, and the searches over a
// list of beams (nearest beam, beams at a support or a column, panels
// beside a beam, the soil under a row of beams).
//
// A beam runs from the origin support of its first piece to the end
// support of its last piece; left and right are as seen from origin to
// end.  Its outline (viga_t of viga.h):
//   puntos_org / puntos_ext   points of the outline at each end; point 0 is
//                             the corner of the left side line, 1 the right
//   segs_org / segs_ext       pairs of 8-bit indices: org (0 or 1, the side
//                             line the segment starts at), ext (its end)
//   puntos_esp                none or exactly four: 0-1 the left side line,
//                             2-3 the right one; (-DBL_MAX, -DBL_MAX) unused
// Every array belongs to the beam and is NULL exactly when its count is 0;
// a setter takes the new array and hands back the old one for the caller
// to free.  The outline is computed by the beam editors; this module only
// stores and reads it.
//
// Departure, a fault mended: vi_texto_coordenadas writes within nchars
// and cuts the text, where the design checks the length only afterwards.
#pragma once

#include <cstdint>

#include "listas.h"
#include "plat_base.h"
#include "punto.h"
#include "viga.h"

struct apoyo_t;
struct bigpilar_t;

/* ---------------------------------------------------------------- outline */

punto_t *vi_puntos_org(const viga_t *vi);
punto_t *vi_puntos_ext(const viga_t *vi);
punto_t *vi_punto_org(const viga_t *vi, uint16_t i);
punto_t *vi_punto_ext(const viga_t *vi, uint16_t i);
segViga_t *vi_segs_org(const viga_t *vi);
segViga_t *vi_segs_ext(const viga_t *vi);
uint8_t vi_seg_org_ini(const viga_t *vi, uint16_t i);
uint8_t vi_seg_org_fin(const viga_t *vi, uint16_t i);
uint8_t vi_seg_ext_ini(const viga_t *vi, uint16_t i);
uint8_t vi_seg_ext_fin(const viga_t *vi, uint16_t i);
punto_t *vi_puntos_esp(const viga_t *vi);
int16_t vi_num_puntos_esp(const viga_t *vi);
punto_t *vi_punto_esp(const viga_t *vi, uint16_t i);
void vi_num_puntos(const viga_t *vi, uint16_t *no, uint16_t *ne, uint16_t *nso, uint16_t *nse);
punto_t *vi_asigna_puntos_org(punto_t *puntos, uint16_t num, viga_t *vi);
punto_t *vi_asigna_puntos_ext(punto_t *puntos, uint16_t num, viga_t *vi);
segViga_t *vi_asigna_segs_org(segViga_t *segs, uint16_t num, viga_t *vi);
segViga_t *vi_asigna_segs_ext(segViga_t *segs, uint16_t num, viga_t *vi);
punto_t *vi_asigna_puntos_esp(punto_t *puntos, uint16_t num, viga_t *vi);   // num 0 or 4
punto_t *vi_copia_puntos(const punto_t *puntos, uint16_t num);
segViga_t *vi_copia_segmentos(const segViga_t *segs, uint16_t num);

/* ---------------------------------------------------------------- ends and direction */

struct apoyo_t *vi_apoyo_origen(const viga_t *vi);
struct apoyo_t *vi_apoyo_extremo(const viga_t *vi);
punto_t *vi_punto_origen(const viga_t *vi);
punto_t *vi_punto_extremo(const viga_t *vi);
double vi_angulo(const viga_t *vi);                   // [0, 2pi)
int vi_lado_punto(const punto_t *p, const viga_t *vi);   // 1 right (or on the line), 2 left
double vi_semiancho_lado(const punto_t *p, const viga_t *vi);
// Centre line of the section; org and ext both given or both NULL (the supports).
void vi_eje(const viga_t *vi, const punto_t *org, const punto_t *ext, punto_t *ejeOrg, punto_t *ejeExt);
// Moves org and ext onto the centre line of the web of a beam with depth.
void vi_eje_alma(const viga_t *vi, punto_t *org, punto_t *ext);
void vi_limites(double *alto, double *bajo, double *izq, double *der, const viga_t *vi);
punto_t *vi_puntos_lado(const viga_t *vi, BOOL enOrigen, int lado);
// Side-line ends: four pointers into the beam's points at each end (or NULL).
void vi_extremos_lados(const viga_t *vi, punto_t *org[4], punto_t *ext[4]);
void vi_extremos_lados_op(const viga_t *vi, punto_t *org[4], punto_t *ext[4], BOOL incluirDescolgadas,
                          BOOL alasMuro, BOOL segundaLinea);

/* ---------------------------------------------------------------- searches */

// filtro: 0 all but BABACO and VPIL_PANTALLA, 1 all but VPIL_PANTALLA,
// 2 only BABACO, 3 all but BABACO, 4 only VMURO_OBRA.
viga_t *vi_viga_mas_cercana(const punto_t *punto, const lista_t *vigas, int8_t filtro);
lista_t *ap_vigas_del_apoyo(const struct apoyo_t *ap, const lista_t *vigas);   // new list
// The end pieces of the beams of vigas at a column support; NULL when none.
lista_t *vi_vigas_en_pilar(const struct apoyo_t *ap, const lista_t *vigas);
lista_t *vi_vigas_de_pilar(struct bigpilar_t *bp, const lista_t *vigas);
lista_t *vi_panyos(const viga_t *vi);                 // NULL when none
// Largest subgrade modulus of the foundation slabs beside the beams.
double vi_balasto_losas(const lista_t *vigas, BOOL *distintos, BOOL *sostenidas);

// For many columns at once: per column (in the order of pilares) the end
// pieces of the beams at it, from one pass over the beams; each entry a new
// list or NULL; the caller frees the array (mem_free) and the lists.
lista_t **vi_vigas_de_pilares(const lista_t *pilares, const lista_t *vigas);

// The crossing of the line p-q with a column's outline: the only crossing,
// or the midpoint of the first and last; a new point, NULL when none.
punto_t *vi_punto_en_pilar(const punto_t *p, const punto_t *q, const struct bigpilar_t *bp);

/* ---------------------------------------------------------------- small tests */

BOOL vi_punto_fuera_de_rango(const punto_t *p);       // beyond +-300 m
BOOL vi_sentido_positivo(const punto_t *a, const punto_t *b, const punto_t *c, const punto_t *d);
void vi_texto_coordenadas(const viga_t *vi, const punto_t *org, const punto_t *ext, size_t nchars, char *buf);
