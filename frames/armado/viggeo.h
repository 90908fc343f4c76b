// viggeo.h - offset lists of equal elements and absolute bars of a frame.
//
// An offset list (desplaz, vigdatos.h) holds the displacements between
// consecutive equal bars or lattice pieces.  An absolute bar is a bar's
// polyline in absolute coordinates (each point its span's origin plus its
// offsets), made for the bar schedule to compare shapes; it owns its points
// and is freed with vig_libera_barra_absoluta.  Two absolute bars are equal
// when their diameter, steel and point count agree and their shapes match,
// run forwards or backwards: for each point i up to n - 3, the parameter
// and the distance of point i + 2 from the line through points i and i + 1,
// and the length of segment i, within 0.00005; two-point bars are equal
// when their vectors are equal or opposite.
//
// Geometry of the detailing model: the lists are the working spans
// (struct tr_tramo_t), the columns (pilar_portico) and the trimmers
// (brochal) of a frame, pointer lists in increasing abscissa.  An element
// is a kind (VIG_ELEM_*) and an index in its list.  Supports are the
// columns and the trimmers; a run of supports is a chain of supports whose
// faces touch (within 0.00005); any gap ends it.
//
// The main span of a bar: for a top bar the span with the lowest top face
// wins, for a bottom bar the span with the highest bottom face (the bar
// must fit under every top and over every bottom it crosses); ties go to
// the longer covered length when the tie flag is set, otherwise to the
// earlier span.
//
// After a failed check every service answers its empty value (NULL, FALSO,
// nothing copied) instead of reading out of range.
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"
#include "portico.h"
#include "vigdatos.h"

struct barra_absoluta {
    uint16_t numero;        // equal bars
    uint16_t indDiam, indAcero;
    uint16_t numPuntos;
    struct punto3d_t *punto;
    uint16_t indSegLong;
};

// --- offset lists ------------------------------------------------------------------
// A new list from the section positions (t, z) of a group (2 to 65534):
// offset i = (0, t(i+1) - t(i), z(i+1) - z(i)).
struct desplaz *vig_despl_de_posiciones(const array_t *posiciones);
// Frees the displacements, not the list record.
void vig_libera_despl(struct desplaz *despl);
BOOL vig_son_iguales_despl(const struct desplaz *d1, const struct desplaz *d2);
void vig_copia_despl(struct desplaz *dest, const struct desplaz *org);

// --- absolute bars -----------------------------------------------------------------
// The polyline with point i at origenes[punto[i].viga] plus its offsets;
// NULL when a point's span has no origin in the num_origenes given.
struct barra_absoluta *vig_barra_absoluta(const struct datos_barra *b, const struct punto3d_t *origenes,
                                          uint16_t num_origenes, uint16_t numero);
void vig_libera_barra_absoluta(struct barra_absoluta *b);
BOOL vig_barras_absolutas_iguales(const struct barra_absoluta *b1, const struct barra_absoluta *b2);
// The same as a list-search comparator: 0 when equal, 1 otherwise.
int vig_compara_barras_absolutas(void *b1, void *b2);

// --- geometry of the detailing model -----------------------------------------------
#define VIG_ELEM_TRAMO 0
#define VIG_ELEM_PILAR 1
#define VIG_ELEM_BROCHAL 2

// -1, 0, 1 by x, then y, tolerant.
int vig_compara_puntos(double x1, double y1, double x2, double y2);
// The first element holding the point: spans, then columns, then trimmers.
BOOL vig_elemento_pto3D(const array_t *tramos, const array_t *pilares, const array_t *brochales, double x, double y,
                        double z, int *tipo, uint32_t *indice);
// Whether the straight run from point 1 to point 2 (x1 <= x2) passes from
// element to element without leaving the frame.
BOOL vig_segmento_en_apoyos(const array_t *tramos, const array_t *pilares, const array_t *brochales, double x1,
                            double y1, double z1, double x2, double y2, double z2);
// The lowest bottom face and the highest top face of the spans of indices
// (elem_U_LONG); +PORT_INFINITO / -PORT_INFINITO for none.
double vig_z_inferior_tramos(const array_t *tramos, const array_t *indices);
double vig_z_superior_tramos(const array_t *tramos, const array_t *indices);
// The transverse extent of the spans of indices, flanges included.
void vig_y_limites_tramos(const array_t *tramos, const array_t *indices, double *yizq, double *yder);
// The levels of a column node of kind tipo (pil_NACE, pil_MUERE,
// pil_CONTINUA) whose pieces below and above are ladoInf and ladoSup long
// along the frame: zinf <= z_cambio_seccion <= zsup.
void vig_z_cambio_seccion(const array_t *tramos, const array_t *indices, int32_t tipo, double ladoInf,
                          double ladoSup, double *z_cambio_seccion, double *zinf, double *zsup);
// The outer faces of the run of supports around x; x, x outside supports.
void vig_caras_apoyos_x(const array_t *pilares, const array_t *brochales, double x, double *xizq, double *xder);
// The smallest and largest support face abscissae of the frame (span ends
// included).
void vig_limites_apoyos(const array_t *tramos, const array_t *pilares, const array_t *brochales, double *xmin,
                        double *xmax);
// Where a bar starting (ending) at x anchors with m of anchorage, and the
// room it has left to grow outwards.
double vig_anclaje_origen(double x, double y, double z, const array_t *tramos, const array_t *pilares,
                          const array_t *brochales, double m, double *holgura);
double vig_anclaje_extremo(double x, double y, double z, const array_t *tramos, const array_t *pilares,
                           const array_t *brochales, double m, double *holgura);
// The vertical limits for bars of width ancho at a point of span tramo:
// the span's band within the covers, widened by the support holding the
// point unless sin_apoyos (unlimited upwards or downwards where the column
// goes on, by arriba).
void vig_limites_verticales(double x, double y, double z, double ancho, const struct tr_tramo_t *tramo,
                            const array_t *pilares, const array_t *brochales, double fi, double recLat,
                            double recSup, double recInf, BOOL arriba, BOOL sin_apoyos, double *z_abajo,
                            double *z_arriba);
// The length available above (arriba) or below the point, PORT_INFINITO
// when unlimited.
double vig_long_vertical_disponible(double x, double y, double z, double ancho, const struct tr_tramo_t *tramo,
                                    const array_t *pilares, const array_t *brochales, double fi, double recLat,
                                    double recSup, double recInf, BOOL arriba, BOOL sin_apoyos);
// A hook that is not vertical has no length.
double vig_long_pata_horizontal(double long_requerida);
// The origin, end and main spans of a bar on face superior (or the bottom
// face) from xorg to xext; USHRT_MAX for a span not given.
void vig_tramos_extremos_barra(const array_t *tramos, const array_t *pilares, const array_t *brochales,
                               BOOL superior, double xorg, double xext, uint16_t tramo_org_dado,
                               uint16_t tramo_ext_dado, uint16_t tramo_prin_dado, double paso, BOOL desempate,
                               uint16_t *tramo_org, uint16_t *tramo_ext, uint16_t *tramo_barra);
uint16_t vig_tramo_principal_barra(const array_t *tramos, const array_t *pilares, const array_t *brochales,
                                   BOOL superior, double xorg, double xext, uint16_t tramo_org, uint16_t tramo_ext,
                                   uint16_t tramo_prin, double paso, BOOL desempate);
