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
// centre.  A contour with at least two vertices, visible (and in the group
// view visible in the group) is drawn side by side, closing side only when
// closed.  Every element is drawn in exclusive-or inside a save and restore
// of the attributes: drawing it again removes it.
//
// Extents: the base points (and the origin while dimension points are
// shown, outside the 3D view), the columns' pieces, the visible contours;
// with margin a tenth of each axis, at least 1 on each side; an axis that
// got nothing spans -1..1.  Nothing found: 0, the outputs untouched.
//
// Not built yet: the layers of the mode's own output (odib_abre_salida):
// the plan is drawn on the channel the environment hands over; shear walls,
// setting-out lines, ducts, selection marks, steel profiles (a piece is
// drawn by its corners) and the text height taken from the screen font.
#pragma once

#include <cstdint>
#include "plat_base.h"

struct obra_t;
struct vplan_salida_t;

#define ODIB_VISTA_GRUPO 1
#define ODIB_VISTA_3D 2
#define ODIB_ZONA_DIBUJO 1
#define ODIB_ZONA_MAPA 2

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
void odib_dibuja_contorno(struct vplan_salida_t *salida, const struct obra_t *obra, uint16_t contorno, int16_t zona);
// The floor program's overlay of the job's contours on the floor plan.
int16_t odib_dibuja_contornos(struct vplan_salida_t *salida, const struct obra_t *obra, int16_t zona);

int16_t odib_limites_obra(const struct obra_t *obra, double *xmin, double *ymin, double *xmax, double *ymax,
                          BOOL con_margen);
int16_t odib_limites_sin_margen(const struct obra_t *obra, double *xmin, double *ymin, double *xmax, double *ymax);
