// bordes.h - the slab of a floor as a whole: its outlines (the edges where
// slab meets no slab), the vertex lists of outlines, the splitting of
// self-crossing outlines, the checks of panel contours and the floor's
// areas and concrete volumes by slab kind.
//
// A slab outline is walked along the beam pieces that have a panel on one
// side only and traced by the outline recognition in exterior mode (rpa.h),
// so that it runs along the outer faces of the edge beams.  Vertex lists
// are lists of vl_t (rpa.h), one record a contour point, owned by the list.
//
// Orientation: the geometry library's r_area is positive for clockwise
// order; every orientation test is taken with r_sentido_horario by its
// geometric meaning.  Areas of vertex lists are sum (x' - x)(y + y') / 2,
// positive for clockwise order too.
//
// Departures, faults mended:
//   - the texts of the messages are formatted with bounds and cut;
//   - columns are taken off the floor's area by their own section area
//     (bp_area), shear-wall parts included;
//   - the texts of a contour that degenerates and of two loops that both
//     matter (1465, 1555) are asked from the one-way text file, whose floor
//     entry kind holds 200 texts (asking stopped on an internal error):
//     they are in the floor mode's catalog and expanded by key;
//   - a loop split of a vertex list that fails is asserted; there is no
//     region debug file to write it to.
#pragma once

#include <cstdint>

#include "listas.h"
#include "plat_base.h"
#include "punto.h"

typedef struct panyo_t panyo_t;
struct planta_uni_t;

/* ---------------------------------------------------------------- slab outlines */

// The slab outlines (new regions) walked from the pieces trozos (normally
// the floor's pieces without a panel on a side), or with modo_vertices a
// list of vertex lists; NULL after a walk that got stuck.  *repetidos (may
// be NULL) is set when two outlines touched.
lista_t *pa_bordes_forjado(const lista_t *trozos, BOOL modo_vertices, void *ctx, struct planta_uni_t *planta,
                           BOOL *repetidos);
// Frees what pa_bordes_forjado gave.
void pa_libera_bordes(lista_t *bordes, BOOL modo_vertices);
// The vertex list of the region rec (pa NULL) or of panel pa's contours in
// modo (pa_obtiene_recs); a new list of vertex lists.
lista_t *pa_vertices_de_recinto(panyo_t *pa, int modo, const lista_t *rec, void *ctx, struct planta_uni_t *planta);
// The vertex lists (a new list of vertex lists) of panel pa's contours in
// modo, or with pa NULL of the regions of the list recs, whose vertex
// lists the caller collected (rpa_asigna_vert_losa), one a region in order.
lista_t *pa_vertices_de_contornos(panyo_t *pa, int modo, const lista_t *recs, void *ctx, struct planta_uni_t *planta);
// The floor's outlines as vertex lists (new lists of vl_t appended to zonas,
// counter-clockwise): the outlines walked along the pieces without a panel on
// a side.  The two 0s and ctx are kept for the callers' form.
void pa_contornos_sin_panyo(lista_t *zonas, int, int, struct planta_uni_t *pl, void *ctx);
// New list of polylines (vertex lists): panel pa's contours (outer first,
// then its inner ones) in modo, or with pa NULL copies of the vertex lists
// of zonas.
lista_t *pa_poligonales_contorno(panyo_t *pa, int modo, const lista_t *zonas, void *ctx, struct planta_uni_t *pl);
// Cleans a polyline (a vertex list) in place: pa_marca_vertices_pilar.
void pa_limpia_poligonal(lista_t *poligonal);
// Rounds a vertex list to 0.1 mm, cleans it and marks the records that lie
// on a column: the one after a column's records names that column ('P'),
// and a column record on a corner of the column's polygon becomes 'Q'.
void pa_marca_vertices_pilar(lista_t *vertices);
// 1 when every contour of pa has an edge along the face of one of its
// bounding beams on the panel's side (0.5 mm tolerance), else 0.
int pa_comprueba_caras_vigas(const panyo_t *pa);
// 1 when two slab outlines of the floor touch.
int pa_comprueba_bordes(struct planta_uni_t *planta, void *ctx);
// 1 when a contour of the panel is invalid or crosses itself or another;
// segmentos (4 points, may be NULL) the two crossing segments.
int pa_comprueba_contornos(panyo_t *pa, struct planta_uni_t *planta, void *segmentos);

/* ---------------------------------------------------------------- regions */

// Splits rec at its first self-crossing and keeps one loop (a new region);
// NULL when it does not cross itself.
lista_t *pa_separa_lazo(const lista_t *rec);
// The same on a vertex list (new records); two loops that both matter
// (each 10 % to 90 % of the area) end the program with "#1439#".
lista_t *pa_separa_lazo_vertices(const lista_t *vertices, const char *texto);
// New list of the openings of panyos whose outer contour lies inside
// exterior (touching not allowed).
lista_t *pa_huecos_dentro(const lista_t *exterior, const lista_t *panyos);

/* ---------------------------------------------------------------- quantities */

double pa_area_neta(const panyo_t *pa);
// Total area of the floor (m2); the eight detailed outputs (m2, m3) are
// all given or all NULL.
double pa_superficies(struct planta_uni_t *planta, const lista_t *trozos, double *superForj, double *superPilares,
                      double *superLosas, double *superUni, double *superAbacos, double *superAlig, double *volLosas,
                      double *volUni, double *volAbacos, double *volAlig, void *ctx);

/* ---------------------------------------------------------------- what the quantities read */

// Concrete volume per square metre of a hollow-core panel's type (the
// hollow-core library); 0 when it cannot be read.  The floor types' and the
// domes' are tfo_volumen and cas_volumen_caseton.
double alvplapa_volumen_hormigon(const struct alv_panyo_t *alv);
