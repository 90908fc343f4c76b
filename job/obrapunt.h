// obrapunt.h - plan points, contours and setting-out lines of the job.
//
// Everything on the plan of a job stands on a base point of the job's point
// set (obra_t.puntos): columns, vertical ducts and used shear walls on one
// point each, a contour on a chain of points, a setting-out line on one
// COTA_HORVER point, a horizontal duct is a segment between two points.
// The elements hold 16-bit base-point indices; segments hold references
// (cotas.h).
//
// Rules:
//   - a point that loses its last user is released: the point set removes
//     it when no segment uses it, and every higher index held by the job
//     drops by one (obra_libera_punto with OBRA_NINGUNO);
//   - two consecutive vertices of a contour never name one point; a vertex
//     that repeats the first (or the last) closes the contour instead; a
//     contour of two vertices or fewer is open;
//   - two setting-out lines on one point differ in its direction character;
//   - refusals answer FALSO and change nothing; bad indexes are failed
//     checks.
#pragma once

#include <cstdint>
#include "obra.h"

// --- points ---
int obra_pilar_en_punto(const obra_t *obra, uint16_t punto);      // index or -1
int obra_conducto_en_punto(const obra_t *obra, uint16_t punto);   // index or -1
// No column, duct or used shear wall stands on the point.
BOOL obra_se_puede_introducir_pilar_en_punto(const obra_t *obra, uint16_t punto);
BOOL obra_punto_usado(const obra_t *obra, uint16_t punto);
// Releases a point that lost a user (asoc OBRA_NINGUNO: the base point,
// with renumbering; else only that association's point); CIERTO when the
// point was removed.
BOOL obra_libera_punto(obra_t *obra, uint16_t punto, uint16_t asoc);
// Deletes horizontal duct chorz (a segment of association asoc, or of the
// base set for OBRA_NINGUNO) and releases both its ends, the larger first.
void obra_borra_conducto_horz(obra_t *obra, uint16_t chorz, uint16_t asoc);

// --- contours ---
void obra_inserta_contorno(obra_t *obra, const char *nombre);
BOOL obra_anyade_vertice_contorno(obra_t *obra, uint16_t contorno, uint16_t punto);
BOOL obra_inserta_vertice_contorno(obra_t *obra, uint16_t contorno, uint16_t vertice_despues, uint16_t punto);
// Deletes a vertex (and those its removal makes repeat); how many went.
uint16_t obra_borra_vertice_contorno(obra_t *obra, uint16_t contorno, uint16_t vertice);
void obra_borra_contorno(obra_t *obra, uint16_t contorno);
void obra_xy_vertice_contorno(const obra_t *obra, uint16_t contorno, uint16_t vertice, double *x, double *y);

// --- setting-out lines ---
BOOL obra_inserta_linea_replanteo(obra_t *obra, const char *nombre, uint16_t punto);
void obra_borra_linea_replanteo(obra_t *obra, uint16_t linea);
void obra_cambia_punto_linea_replanteo(obra_t *obra, uint16_t linea, uint16_t punto);
