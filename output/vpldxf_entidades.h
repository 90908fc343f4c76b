// vpldxf_entidades.h - the entities of the DXF writer.
//
// The primitives of a DXF channel become entities appended to the writer's
// entity lines (vpldxf.h): LINE, CIRCLE, a filled circle as a closed
// POLYLINE of width r, ARC, TEXT, SOLID, 2D POLYLINEs with their VERTEX
// records, and on 3D channels LINEs with elevations and planar faces as
// polyface meshes.  Every coordinate and length is divided by the writer's
// divisor, every entity carries the current layer (and its own colour while
// it differs from the layer's), and every point written widens the extents.
//
// Rules:
//   - no entity may start while a polyline or face is open; a polyline or
//     face ended without points writes nothing;
//   - a text whose length is unknown (negative) takes it from the plot
//     fonts; a text of height 0 or less is reported and not written; the
//     control characters of a text become blanks (they would break lines);
//   - a face of n points becomes n - 2 triangles cut from the polygon seen
//     in its own plane (group 72 is the number of faces); an index is
//     negated only where the edge it starts is a diagonal, so every edge of
//     the polygon shows and none of the cuts; a polygon the cutting cannot
//     finish (self-crossing or degenerate) is cut as a fan from its first
//     point, with a report.
#pragma once

#include "plat_base.h"
#include "vpldxf.h"

void vpldxf_cabecera_entidad(vpldxf_t *salida, const char *nombre);
void vpldxf_linea(vpldxf_t *salida, double x1, double y1, double x2, double y2);
void vpldxf_linea_3D(vpldxf_t *salida, double x1, double y1, double z1, double x2, double y2, double z2);
void vpldxf_circulo(vpldxf_t *salida, double xc, double yc, double r);
void vpldxf_circulo_relleno(vpldxf_t *salida, double xc, double yc, double r);
void vpldxf_arco(vpldxf_t *salida, double xc, double yc, double x1, double y1, double x2, double y2);
void vpldxf_texto(vpldxf_t *salida, const char *texto, double x, double y, BYTE justificacion,
                  double alto, double ancho, double coseno, double seno, double longitud);
void vpldxf_solido(vpldxf_t *salida, double x1, double y1, double x2, double y2, double x3, double y3,
                   double x4, double y4);

// --- 2D polylines ---
void vpldxf_comienza_polilinea(vpldxf_t *salida);
void vpldxf_vertice(vpldxf_t *salida, double x, double y);
void vpldxf_termina_polilinea(vpldxf_t *salida);

// --- 3D faces (3D channels only) ---
void vpldxf_comienza_cara_3D(vpldxf_t *salida);
void vpldxf_vertice_3D(vpldxf_t *salida, double x, double y, double z);
void vpldxf_termina_cara_3D(vpldxf_t *salida);

// The triangles of a face of n points (polygon order, from 0): 3 (n - 2)
// indices into tri.  FALSO when the polygon could not be cut and the fan
// from point 0 was given instead.
BOOL vpldxf_triangula_cara(const array_t *puntos, int32_t *tri);
