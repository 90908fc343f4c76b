// vistaesc.h - the view under which the world is drawn.
//
// A view is the orientation of a drawing: an optional rotation of the plan
// (none, a quarter turn, or the angle of a given cosine and sine) and, after
// it, an optional oblique projection that draws the plan's y axis slanted,
// (u, v) -> (u + v, v / 2).  Several scales may share one view (the screen
// and the overview of the display engine use the same one).
//
// Records: vista_t is plain data with no state beyond its fields, made by
// vista_crea and freed by vista_libera; a scale only borrows it.  The
// rotation's cosine and sine are taken as given, nothing normalises them.
// Every mapping is linear, so the same functions serve for points, vectors
// and directions.  An unknown rotation kind is an internal error.
#pragma once

#include <cstdint>
#include "plat_base.h"

typedef struct vista_t {
    int16_t oblicua;   // non-zero: the rotated plan goes through the oblique projection
    int32_t giro;      // 0 none, 1 quarter turn, 2 by the angle of coseno and seno
    double coseno;     // used by giro 2
    double seno;       // used by giro 2
} vista_t;

#define VISTA_SIN_GIRO 0
#define VISTA_GIRO_CUARTO 1
#define VISTA_GIRO_ANGULO 2

// --- creation and release ---
vista_t *vista_crea(void);   // {0, 0, 1.0, 0.0}: every point maps to itself
void vista_libera(vista_t *vista);

// --- fields ---
int16_t vista_oblicua(const vista_t *vista);
void vista_pon_oblicua(vista_t *vista, int16_t valor);
// Each output may be NULL and is then skipped.
void vista_giro(const vista_t *vista, int32_t *giro, double *coseno, double *seno);
void vista_pon_giro(vista_t *vista, int32_t giro, double coseno, double seno);

// --- mappings (outputs may be the inputs' own variables) ---
// World vector or direction into the view's axes, and back; rotation only.
void vista_gira_vector(const vista_t *vista, double x, double y, double *cc, double *sc);
void vista_desgira_vector(const vista_t *vista, double x, double y, double *cr, double *sr);
// World point to view point (rotation, then the oblique projection), and back.
void vista_real_a_vista(const vista_t *vista, double x, double y, double *xc, double *yc);
void vista_vista_a_real(const vista_t *vista, double x, double y, double *xr, double *yr);
