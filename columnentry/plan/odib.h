// odib.h - the plan of the job in the column-entry mode: the view, the
// drawing of columns with their references and of contours, and the
// extents of what the view shows.
//
// Views: 0 the plan of the whole job (no view chosen), ODIB_VISTA_GRUPO the
// plan of one group, ODIB_VISTA_3D the oblique view up to a group.  In the
// whole-job plan a column is drawn at its first floor; in the plan of group
// g from its start group gpi up to its end group gpf (at gpi in colour 4,
// above in colour 2 at its top, 1 between), elsewhere not; in the 3D view
// as a line from the level of gpi to that of gpf, projected (x + y, z + y/2).
// Its reference sits beyond the section's corner on the side away from its
// centre.  A round piece is drawn as its circle, a rectangle by its
// corners, a steel member by its profile (with its base plate at the
// column's first floor, dibancl.h); the member of a floor is the designed
// profile of the last span of the floor's result, when it has one whose
// design did not fall short, else the piece's own.  A contour with at least two vertices, visible (and in the
// group view visible in the group) is drawn side by side, closing side only
// when closed, in its own colour (odib_color_dibujo).  Every element is drawn in exclusive-or: drawing it again
// removes it.
//
// Extents: the base points as the view shows them (in the group view those
// the group uses, with the group's own points; in the 3D view at the levels
// of the sets they belong to, with every group's points at its levels) and
// the origin while dimension points are shown, outside the 3D view; the
// columns' pieces, the visible contours, the shear walls (in the group
// view only the type points the group uses);
// with margin a tenth of each axis, at least 1 on each side; an axis that
// got nothing spans -1..1.  Nothing found: 0, the outputs untouched.
//
// The mode's own output (odib_abre_salida, a screen output of the drawing
// zone) has six layers: PILARES, CONTORNOS, LINEAS_REF (colour 2, line type
// 6), PANTALLAS, COND_VERT (pen 2), COND_HORZ (pen 4, colour 2), then the
// dimension lines' COTAS and COTASEG; drawn on
// it an element takes its layer with everything by layer, on another
// output (the environment's) the layer's pen, colour and line type.
//
// Setting-out lines (drawing zone only, not in the 3D view, in the group
// view only where visible in the group): on a horizontal-or-vertical point,
// the line across the visible window and its name near the window's lower
// left; a line off the window draws nothing.  A line whose point is of
// another kind is skipped, and said once on the prompt line (the program
// would otherwise draw from a point that has no direction).
//
// Vertical ducts (COND_VERT): in plan their section (a circle of the
// diameter, or the four corners) at the floor the view shows, as columns
// are; in the 3D view the line from the level of gpi to that of gpf with
// the symbols of the bottom element (first floor's origin) and the top
// element (last floor's end): a fan a stem of 0.3 m with its head pointing
// in (mode set) or out, colour 4; a diffuser a circle of 0.2 m, colour 5.
//
// Horizontal ducts (the segments of a group's set that carry a duct record,
// in a job with ducts): in the group view the segments of its group on
// COND_HORZ, in the drawing's own mode; in the 3D view every group's, once
// a level of the group's set, with the symbols of its end elements at the
// first level.
//
// Shear walls (PANTALLAS), in every view in plan coordinates: the type's
// outline (dibpant.h) placed at the wall's point plus its offsets turned
// by its angle, the first floor's outline in colour c ^ (c - 1), the last
// floor's in c - 1, c being the floor colour of the type's first floor (4
// in the drawing zone, 15 in the overview) after the wall's plan state;
// its name at that place, justification 1.  Drawn twice, it goes.
//
// Plan states (the used wall's `marca`, the `seleccionado` of columns,
// contours, setting-out lines and ducts): 1 selected (pen 3; the layer's
// colour becomes 15, an explicit one c turns to (c + 8) mod 16), 2 colour
// 14, 3 colour 7, others as they are.  The state colour goes to columns
// and walls (over their floor colour), setting-out lines and horizontal
// ducts (over the layer's); contours and vertical ducts take only the pen.
// The marks live in memory only: the job file does not carry them.
// Each toggle redraws its element in the drawing zone with the mark turned
// between 1 and 0; a horizontal duct is drawn in the drawing's own mode,
// so its second drawing paints the new colour over the old.
//
// The extents take every wall: its type's points and its first floor's
// outline, turned and moved to its place; a type without points gives
// -5..5 and 0.
//
// odib_dibuja_contornos opens its own output (odib_abre_salida), draws the
// job's contours on it and closes it.
//
// While the profile library's drawing is not there (an empty slot of
// ep_servicios_t), a steel section is drawn by its bounding rectangle as
// the piece stores it, and the prompt line says so once, naming the first
// such column, until the view is dropped.
//
// Faults mended:
//   - the group view's test of a point read the point's group flags at the
//     view's group without looking at how many flags it has: a group a
//     wall type does not have now uses none of its points (nothing read
//     past the flags);
//   - a storey result without spans was only an assertion report before
//     its last span was read: reported, and the piece's member drawn.
// A span whose design fell short keeps no profile (its flag insuficiente):
// the piece's member is drawn for it.
//
// While the search shows its marks (buscapil_marcas.h) every marked
// column and shear wall gets its circle after it.
//
// Not built yet: the text height taken from the screen font.
// Labels (column references, shear-wall and setting-out line names) are
// written on screen outputs only, a screen character high (its width 0.8
// of that) and along the view's rotation, so that they read horizontal in
// a turned view; a reference stands a fifth of a character's width off its
// section.
#pragma once

#include <cstdint>
#include "condarb.h"
#include "obra.h"
#include "plat_base.h"

struct vplan_salida_t;
struct miembro_metalico_t;
struct descr_perfil_t;

#define ODIB_VISTA_GRUPO 1
#define ODIB_VISTA_3D 2
#define ODIB_ZONA_DIBUJO 1
#define ODIB_ZONA_MAPA 2

#define ODIB_CAPA_PILARES 0
#define ODIB_CAPA_CONTORNOS 1
#define ODIB_CAPA_LINEAS_REF 2
#define ODIB_CAPA_PANTALLAS 3
#define ODIB_CAPA_COND_VERT 4
#define ODIB_CAPA_COND_HORZ 5
#define ODIB_NUM_CAPAS 6

// ENTPIL2 text of the prompt line for a setting-out line without direction.
#define ODIB_MSG_LINEA_SIN_DIRECCION 2571
// The same for a steel column drawn by its bounding rectangle, said where
// the profile drawing's slot is empty.
#define ODIB_MSG_PERFIL_NO_DISPONIBLE 9950

// The plan output with its six layers (closed with odib_cierra_salida or
// vplan_cierra_salida), and the layer numbers it got.
struct vplan_salida_t *odib_abre_salida(void);
void odib_cierra_salida(struct vplan_salida_t *salida);
BYTE odib_capa(int16_t capa);

int16_t odib_vista(void);          // 0, ODIB_VISTA_GRUPO or ODIB_VISTA_3D
uint16_t odib_grupo_vista(void);   // the view's group (USHRT_MAX: none)
void odib_quita_vista(void);
void odib_vista_grupo(const struct obra_t *obra, uint16_t grupo);
void odib_vista_3d(const struct obra_t *obra, uint16_t grupo);
// The group dialog (group 0 allowed); 1 when a view was set, 0 cancelled.
int16_t odib_elige_vista(struct obra_t *obra, BOOL de_grupo);
BOOL odib_puntos_visibles(void);
void odib_pon_puntos_visibles(BOOL visibles);

void odib_dibuja_obra(struct vplan_salida_t *salida, struct obra_t *obra, int16_t zona);
void odib_dibuja_pilar(struct vplan_salida_t *salida, const struct obra_t *obra, uint16_t pilar, int16_t zona);
// Column pilar at floor planta (0 the foundation level; nothing where the
// column is not, or in the group view outside its groups): the storey that
// arrives there (its first one at its first floor).  pluma and color 255:
// as the layer and the floor give them; solo_referencia: the reference
// alone, in the drawing zone only.
void odib_dibuja_pilar_planta(struct vplan_salida_t *salida, const struct obra_t *obra, uint16_t pilar, uint16_t planta,
                              int16_t zona, BYTE pluma, BYTE color, BOOL solo_referencia);
// The piece of column pilar at its storey planta in the current view's
// attributes (PILARES, exclusive-or): with the base plate at a steel
// column's first storey, or without it; a storey record's piece at the
// origin, unturned (dialog previews: in the current colour, not in
// exclusive-or, on the item's cleared ground).
void odib_dibuja_pieza_pilar(struct vplan_salida_t *salida, const struct obra_t *obra, uint16_t pilar, uint16_t planta,
                             int16_t zona);
void odib_dibuja_pieza_sin_placa(struct vplan_salida_t *salida, const struct obra_t *obra, uint16_t pilar,
                                 uint16_t planta, int16_t zona);
void odib_dibuja_pieza_origen(struct vplan_salida_t *salida, const struct obra_t *obra, const planta_pilar_t *registro,
                              int16_t zona);
// The member drawn at storey planta of a steel column: CIERTO and
// *perfil the designed profile of the last span of the storey's result
// (one whose design did not fall short), else FALSO and *miembro the
// piece's member (NULL for a concrete piece); either pointer may be NULL.
BOOL odib_piezamet_planta(const struct obra_t *obra, uint16_t pilar, uint16_t planta,
                          const struct miembro_metalico_t **miembro, const struct descr_perfil_t **perfil);
void odib_dibuja_contorno(struct vplan_salida_t *salida, const struct obra_t *obra, uint16_t contorno, int16_t zona);
// Side vertice of a contour (to the next vertex, the first after the
// last), in the contour's attributes and without its visibility tests.
void odib_dibuja_lado_contorno(struct vplan_salida_t *salida, const struct obra_t *obra, uint16_t contorno,
                               uint16_t vertice, int16_t zona);
void odib_dibuja_linea_replanteo(struct vplan_salida_t *salida, const struct obra_t *obra, uint16_t linea);
void odib_dibuja_conducto_vertical(struct vplan_salida_t *salida, const struct obra_t *obra, uint16_t conducto,
                                   int16_t zona);
void odib_dibuja_conducto_horizontal(struct vplan_salida_t *salida, const struct obra_t *obra, uint16_t segmento,
                                     uint16_t grupo, int16_t zona);
void odib_dibuja_conducto_horizontal_3d(struct vplan_salida_t *salida, const struct obra_t *obra, uint16_t segmento,
                                        uint16_t grupo, int16_t zona);
// The symbols at end (x1, y1) of a duct whose other end is (x2, y2).
void odib_simbolo_ventilador(struct vplan_salida_t *salida, double x1, double y1, double x2, double y2,
                             BOOL hacia_dentro);
void odib_simbolo_difusor(struct vplan_salida_t *salida, double x, double y);
// Selection toggles (the drawing zone; the mark turned between 1 and 0).
void odib_conmuta_pilar(struct vplan_salida_t *salida, struct obra_t *obra, uint16_t pilar);
void odib_conmuta_contorno(struct vplan_salida_t *salida, struct obra_t *obra, uint16_t contorno);
void odib_conmuta_linea_replanteo(struct vplan_salida_t *salida, struct obra_t *obra, uint16_t linea);
void odib_conmuta_conducto_vertical(struct vplan_salida_t *salida, struct obra_t *obra, uint16_t conducto);
void odib_conmuta_conducto_horizontal(struct vplan_salida_t *salida, struct obra_t *obra, uint16_t segmento,
                                      uint16_t grupo);
// The floor program's overlay of the job's contours on the floor plan, on
// an output of its own; 0.
int16_t odib_dibuja_contornos(const struct obra_t *obra, int16_t zona);

#define ODIB_NUM_COLORES 16
BYTE odib_pluma_seleccion(int32_t estado, BYTE pluma);
// A stored colour on the screen: 0 and 7 swapped, above 15 its low four bits.
BYTE odib_color_dibujo(int16_t color);
// de_capa: the colour is the layer's (state 1 then gives 15).
BYTE odib_color_estado(int32_t estado, BYTE color, BOOL de_capa);

struct geo_t;
void odib_dibuja_pantalla(struct vplan_salida_t *salida, const struct obra_t *obra, uint16_t pantalla, int16_t zona);
// Redrawn in the drawing zone with its selection toggled (marca 1 and 0).
void odib_conmuta_pantalla(struct vplan_salida_t *salida, struct obra_t *obra, uint16_t pantalla);
// The name alone, drawing zone only.
void odib_dibuja_referencia_pantalla(struct vplan_salida_t *salida, const struct obra_t *obra, uint16_t pantalla,
                                     int16_t zona);
// A type at the origin, unrotated (its points first with con_puntos),
// first floor in colour 1, last in 2.
void odib_dibuja_tipo_pantalla(struct vplan_salida_t *salida, const struct geo_t *tipo, BOOL con_puntos);

int16_t odib_limites_obra(const struct obra_t *obra, double *xmin, double *ymin, double *xmax, double *ymax,
                          BOOL con_margen);
// A placed wall; 0 (window -5..5) when its type has no points.
int16_t odib_limites_pantalla(const struct obra_t *obra, uint16_t pantalla, double *xmin, double *ymin, double *xmax,
                              double *ymax, BOOL con_margen);
// A type's points and first floor's outline, turned by (c, s) and moved to
// (*x, *y) when x and y are given; con_origen (not in the 3D view) takes
// the type's origin too.
int16_t odib_limites_geometria_pantalla(const struct geo_t *tipo, const double *x, const double *y, double c,
                                        double s, double *xmin, double *ymin, double *xmax, double *ymax,
                                        BOOL con_margen, BOOL con_origen);
int16_t odib_limites_sin_margen(const struct obra_t *obra, double *xmin, double *ymin, double *xmax, double *ymax);
// A column at its storey planta: the extents of the four corners of its
// section's bounding rectangle (no base plate), and of the four corners
// the job gives (a steel column's first storey with its plate; 1, 0 for a
// column or storey that is not there, the outputs untouched).
void odib_limites_pieza_pilar(const struct obra_t *obra, uint16_t pilar, uint16_t planta, double *xmin, double *ymin,
                              double *xmax, double *ymax);
int16_t odib_limites_esquinas_pilar(const struct obra_t *obra, uint16_t pilar, uint16_t planta, double *xmin,
                                    double *ymin, double *xmax, double *ymax);

// The reference of a column alone, as the current view shows it (drawing
// zone only, not in the 3D view).
void odib_dibuja_referencia_pilar(struct vplan_salida_t *salida, const struct obra_t *obra, uint16_t pilar,
                                  int16_t zona);
// A label at (x, y) with the justification, as every label is written.
void odib_texto_etiqueta(struct vplan_salida_t *salida, const char *texto, double x, double y, BYTE justificacion);

// The 3D duct surfaces in the oblique projection (x + y, z + y / 2), not
// in exclusive-or: on a screen output the zone cleared first, then every
// tree depth first on COND_VERT, each branch's pipe surfaces in the
// layer's colour and its end element's in colour 4; the hidden-line pass's
// visible polygons in colour 14, every coordinate divided by divisor (1 on
// screen).  With ENPRUEBA set each writes its debug file in the current
// folder: SUP3D.TXT and OCULTA3D.TXT ("%hu vertices", then per vertex
// "(x, y, z) - (u, v)").  Drawn beside the duct trees (ducts/dibsup3d.cpp).
void odib_dibuja_superficies_3d(struct vplan_salida_t *salida, const cond_instalacion_t *arboles, int16_t zona);
void odib_dibuja_ocultas_3d(struct vplan_salida_t *salida, const cond_superficies_t *superficies, int16_t zona,
                            uint16_t divisor);
