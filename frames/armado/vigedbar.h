// vigedbar.h - the changes the frame editor makes to one frame bar
// (vigbarra.h): split with a lap, lengthen and shorten its long segment or a
// hook segment, set the long segment's length, add and remove hooks, move
// points or the whole bar, and change the diameter, the count of equal bars
// and the spacing of hairpins.
//
// Every change works on the polyline in place, keeps the points in one span
// and sets the bar's `modificada` flag.  The equal copies follow, since their
// offsets are relative to the bar.  Lengths are metres; a direction is a unit
// vector of a segment as vig_segmento_barra gives it.  The caller redraws and
// marks the bar's spans (vig_marca_tramos_barra).
//
// A broken precondition is reported through error_aserto and the service
// returns before changing the bar (the BOOL services answer FALSO).
//
// Departures, each for a fault:
// - vig_divide_barra refuses a first-part length outside [lap/2, L - lap/2]:
//   outside it one part reached past the divided bar's ends (into a support
//   face or past the frame's last abscissa), and with a length <= 0 a part
//   of non-positive length was built;
// - vig_cambia_num_barras refuses an odd count for an ordinary skin bar,
//   which the bar builder and the drawing hold even;
// - vig_cambia_longitud_segmento refuses a negative length for a hook
//   segment, which turned the hook inside out (0 removes it);
// - the hooks of a hairpin are its legs along the frame: a hook added to a
//   hairpin is a point at that end moved along the frame into the span,
//   never a point across the section.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "vigdatos.h"

struct portico;

// Adds (dl, dt, dz) to points primero..ultimo; a zero vector changes nothing.
void vig_desplaza_puntos_barra(struct barra *b, uint16_t primero, uint16_t ultimo, double dl, double dt, double dz);
// Moves the whole bar by d along the frame, re-expressed in the first or last
// span its new extent reaches when its span falls outside them.
void vig_desplaza_barra(struct portico *p, struct barra *b, double d);
// Fills primera and segunda (empty records the caller allocated with
// mem_calloc, which then hold their own points like any bar of the list)
// with the two parts of b split at a from the start of its long segment with
// the lap solape, each seated in its default span with the margin; b is
// untouched.
BOOL vig_divide_barra(struct portico *p, const struct barra *b, struct barra *primera, struct barra *segunda,
                      double a, double solape, double margen);
// Segment s to length nueva; gi and ge the largest growth at the origin and
// at the end (long segment only).  For a hook segment 0 removes it and what
// lies beyond.
BOOL vig_cambia_longitud_segmento(struct portico *p, struct barra *b, uint16_t s, double nueva, double gi,
                                  double ge);
// The long segment to length l, moving the points after it (al_final) or
// those up to its first point; FALSO when l is the present length.
BOOL vig_fija_longitud_recta(struct barra *b, BOOL al_final, double l);
// A hook of length h at that end, which must have none.
BOOL vig_anyade_pata_barra(const struct portico *p, struct barra *b, BOOL origen, double h);
// Removes the whole hook at that end, which must have one.
BOOL vig_quita_pata_barra(struct barra *b, BOOL origen);
// Removes hook segment s and everything beyond it (s not the long segment).
BOOL vig_quita_segmentos_barra(struct barra *b, uint16_t s);
// (direction of s) x (l - present length of s) into v; CIERTO when s grows.
BOOL vig_incremento_segmento(const struct datos_barra *b, uint16_t s, double l, struct despl_t *v);
// Lengthens the long segment by inc along u: shared equally while both ends
// have room (gi, ge), the rest to the end with room.
void vig_alarga_barra(struct barra *b, double inc, const struct despl_t *u, double gi, double ge);
// Shortens the long segment by dec along u: the free end moves when exactly
// one end has a known dimension, otherwise both ends by half.
void vig_acorta_barra(struct barra *b, double dec, const struct despl_t *u);
void vig_cambia_diametro_barra(struct barra *b, uint16_t indDiam);
// n equal bars (n > 0); a hairpin's copies sep apart vertically.  The present
// count changes nothing, not even the spacing.  FALSO when nothing changed.
BOOL vig_cambia_num_barras(struct barra *b, uint16_t n, double sep);
// Every copy of a hairpin (n > 1) sep above the one before.
void vig_cambia_separacion_grampos(struct barra *b, double sep);
