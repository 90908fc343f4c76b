// cont2d.h - plane contours with holes (Cnt2D_).
//
// A Cnt2D is the outline of a cross-section (a steel profile, a built-up
// piece, a base plate): solid polygons, each followed by the holes that
// belong to it.  Contours are built point by point or from circles and arcs,
// placed on a drawing (scaled, moved, turned, mirrored), drawn with every
// shared edge drawn once, and swept along a member in space to give the
// faces of the 3D view.
//
// Records: Cnt2D_Crea, Cnt2D_Copia, Cnt2D_CreaSimetrico and Cnt2D_CreaOpuesto
// give a contour that belongs to the caller, who frees it with Cnt2D_Libera.
// The contour owns its polygons (Plg2D of polig2d.h), also those handed to it
// with Cnt2D_AnyadePlg2D, and its limits rectangle.  Cnt2D_CreaSistemaBarra
// gives a member frame freed with Cnt2D_LiberaSistema.  The faces appended by
// a sweep belong to the owner of the face list.
//
// Rules:
//   - solids run counter-clockwise (Plg2D_PILAR), holes clockwise
//     (Plg2D_HUECO); a contour swept along a member starts with a solid;
//     every operation keeps each polygon's kind, the mirror included;
//   - area (material minus holes) and limits are cached under calculado:
//     changing a polygon through the contour clears it, moving the whole
//     contour moves the limits and keeps it;
//   - a face list is an elem_PUNTERO array of faces; a face is an
//     elem_PUNTERO array of elem_PUNTO3D point arrays, the outline first and
//     its holes after it.
#pragma once

#include <cstdio>

#include <cstdint>
#include "array.h"
#include "plat_base.h"
#include "polig2d.h"
#include "velklim.h"

typedef struct Cnt2D_t {
    array_t *poligonos;         // elem_PUNTERO: owned Plg2D, solids each before their holes
    BOOL calculado;             // area and limites match the polygons
    double area;                // sum of the signed areas
    struct limites_t *limites;  // union of the limits of the polygons
} Cnt2D;

// The frame of a member in space: three unit axes (1 along the member, 2
// and 3 across it) and the origin.  A section point (x, y) at distance s
// along the member is origen + s*eje1 + x*eje2 + y*eje3.
typedef struct Cnt2D_sistema_t {
    double eje1[3];
    double eje2[3];
    double eje3[3];
    double origen[3];
} Cnt2D_sistema_t;

// --- life cycle ---
Cnt2D *Cnt2D_Crea(void);
Cnt2D *Cnt2D_Copia(const Cnt2D *cnt);   // deep copy
void Cnt2D_Libera(Cnt2D *cnt);

// --- polygons (indice, when given, receives the new polygon's position) ---
uint32_t Cnt2D_GetNumPoligonos(const Cnt2D *cnt);
Plg2D *Cnt2D_GetPlg2D(const Cnt2D *cnt, uint32_t i);   // still the contour's
void Cnt2D_AnyadePlg2D(Cnt2D *cnt, Plg2D *nuevo);      // the contour owns nuevo from now on
void Cnt2D_AnyadePoligono(Cnt2D *cnt, uint32_t *indice);   // a new empty polygon
void Cnt2D_AnyadeCirculo(Cnt2D *cnt, double xc, double yc, double radio, BOOL horario,
                         int num_puntos, uint32_t *indice);
void Cnt2D_DuplicaPoligono(Cnt2D *cnt, uint32_t i, uint32_t *indice);   // a copy of its own i
void Cnt2D_CopiaPoligonoDe(Cnt2D *cnt, const Cnt2D *otro, uint32_t i, uint32_t *indice);

// --- binary form: u32 polygons (> 0), then each polygon (Plg2D_Graba):
// the layout of the element files' section contours (buf2d.h) ---
void Cnt2D_Graba(const Cnt2D *cnt, FILE *fichero);   // no polygon: refused, nothing written
// A new contour; a count the file cannot hold (4 bytes a polygon at least),
// 0 polygons or a polygon refused by Plg2D_Lee stop the read naming the file.
Cnt2D *Cnt2D_Lee(FILE *fichero);
void Cnt2D_AnyadeCopias(Cnt2D *cnt, const Cnt2D *otro);   // copies of all of otro's, in order

// --- one polygon of the contour ---
uint32_t Cnt2D_Plg2D_GetNumPuntos(const Cnt2D *cnt, uint32_t i);
void Cnt2D_Plg2D_GetPunto(const Cnt2D *cnt, uint32_t i, uint32_t j, double *x, double *y);
void Cnt2D_Plg2D_AnyadePunto(Cnt2D *cnt, uint32_t i, double x, double y);
void Cnt2D_Plg2D_AnyadeArco(Cnt2D *cnt, uint32_t i, double xc, double yc, double x1, double y1,
                            double x2, double y2, BOOL horario, int numPtosCirculo);
int32_t Cnt2D_Plg2D_EsHuecoOPilar(const Cnt2D *cnt, uint32_t i);
void Cnt2D_Plg2D_Traslada(Cnt2D *cnt, uint32_t i, double dx, double dy);
void Cnt2D_Plg2D_Gira(Cnt2D *cnt, uint32_t i, double xc, double yc, double angulo);

// --- the whole contour ---
// Each output may be NULL; the contour must have a vertex.
void Cnt2D_GetLimites(Cnt2D *cnt, double *xmin, double *ymin, double *xmax, double *ymax);
void Cnt2D_Traslada(Cnt2D *cnt, double dx, double dy);
void Cnt2D_Centra(Cnt2D *cnt);   // limits made symmetric about the origin
void Cnt2D_Escala(Cnt2D *cnt, double factor);
void Cnt2D_Gira(Cnt2D *cnt, double xc, double yc, double angulo);
// Places a centred contour: scaled by factor_escala (dx, dy and the centre
// too), moved by (dx, dy), turned by angulo about (xc, yc).  Any colocacion
// other than 1 places it as seen in a mirror about the y axis (the caller
// mirrors the contour itself with Cnt2D_CreaSimetrico).
void Cnt2D_Coloca(Cnt2D *contornoCentrado, double factor_escala, double angulo, double dx,
                  double dy, double xc, double yc, int16_t colocacion);
Cnt2D *Cnt2D_CreaSimetrico(const Cnt2D *cnt);   // mirrored about the y axis, kinds kept
Cnt2D *Cnt2D_CreaOpuesto(const Cnt2D *cnt);     // half a turn about the origin

// --- drawing through the caller's segment callback ---
void Cnt2D_Dibuja(void *contexto, const Cnt2D *cnt, Plg2D_dibuja_linea_t fdiblin);
// Every edge once: the parts of an edge that lie (within tolerancia) on
// edges already taken are left out.
void Cnt2D_DibujaSinRepetir(void *contexto, const Cnt2D *cnt, double tolerancia,
                            Plg2D_dibuja_linea_t fdiblin);

// --- sweep along a member ---
// Frame of the member from P1 to P2 (sentido set) or from P2 to P1,
// turned by angulo about its axis; *longitud (may be NULL) gets |P1 P2|.
Cnt2D_sistema_t *Cnt2D_CreaSistemaBarra(double x1, double y1, double z1, double x2, double y2,
                                        double z2, double angulo, BOOL sentido,
                                        double *longitud);
void Cnt2D_LiberaSistema(Cnt2D_sistema_t **sc);   // *sc freed and set to NULL
void Cnt2D_TransformaPunto(const Cnt2D_sistema_t *sc, double s, double x, double y, double *px,
                           double *py, double *pz);
// Appends to caras the faces of the member from P1 to P2 whose section is
// cntOr at its start and cntEx at its end.
void Cnt2D_ExtruyeBarra(array_t *caras, Cnt2D *cntOr, Cnt2D *cntEx, double x1, double y1,
                        double z1, double x2, double y2, double z2, double angulo,
                        BOOL sentido);
// The same, with axis 3 normal to the plane of P1, P2 and the reference P3.
void Cnt2D_ExtruyeTresPuntos(array_t *caras, Cnt2D *cntOr, Cnt2D *cntEx, double x1, double y1,
                             double z1, double x2, double y2, double z2, double x3, double y3,
                             double z3, BOOL sentido);
// For each solid: start cap, end cap, its side faces, then those of its holes.
void Cnt2D_CarasExtrusion(array_t *caras, Cnt2D *cntOr, Cnt2D *cntEx, const Cnt2D_sistema_t *sc,
                          double longitud);
