// rellviga.h - the hatch of filled beams on the screen: beams of types 7,
// 26 and 27 and foundation beams are filled inside their outline, cut square
// at column faces, with parallel lines (the plain hatch), cross lines (type
// 26) or the plain hatch with 45 degree diagonals over it (type 27, and the
// two face bands of a foundation beam with the cross flag set).
//
// State (this module's, for the run): the hatch direction (cosine and sine),
// the spacing (0.2 m unless set, never denser than 2 pixels on the screen),
// the line routine (rlm_linea_pixels unless set), the cross flag.
//
// A strip is four points A, B, C, D around it: A-B one face from the origin
// to the end, D-C the opposite face.
//
// Departure, a fault mended: the counts of cross lines and diagonals are
// taken from the coordinate where the step is larger; a step component
// below 0.00005 never divides, and a count is bounded by what the strip's
// length holds at the spacing, so that no count wraps when it is made an
// integer (the plain rule divides by the face's larger coordinate).
// Departure, a fault mended: the spacing is never zero, negative or not a
// number (a zero spacing would loop for ever): a spacing of 0 or one that
// is not finite is 0.2, a negative one its size, and with the 2-pixel
// minimum it is never below 2 pixels (a screen without a scale keeps the
// spacing asked); a stretch never gets more than 100,000 lines, a denser
// spacing being widened to that count.
#pragma once

#include "plat_base.h"
#include "punto.h"

struct viga_t;

typedef void (*rlm_linea_t)(const punto_t *p, const punto_t *q);   // floor points

void rlm_rellena_viga(struct viga_t *viga);
void rlm_asigna_angulo(double angulo);
void rlm_asigna_separacion(double separacion, BOOL minimoPixels);
double rlm_separacion(void);
void rlm_asigna_linea(rlm_linea_t linea);     // NULL: rlm_linea_pixels
void rlm_asigna_cruzado(BOOL si);             // foundation beams get the diagonals
void rlm_linea_pixels(const punto_t *p, const punto_t *q);

// The plain hatch of a quadrilateral (a-b and d-c along the beam).
void rlm_rayado_cuadrilatero(const punto_t *a, const punto_t *b, const punto_t *c, const punto_t *d,
                             rlm_linea_t linea);
void rlm_rayado_transversal(const punto_t *a, const punto_t *b, const punto_t *c, const punto_t *d);
void rlm_rayado_cruzado(const punto_t *a, const punto_t *b, const punto_t *c, const punto_t *d);
void rlm_reinicia(void);   // state back at its start (tests)
