// lineasrep.h - what the setting-out drawings share: the setting-out lines
// of one floor group, the dimension options with every size the drawing
// uses, the polygons, contour lists and beam lists the dimensioning walks,
// the rounding step of dimension texts and the nearest-line search.
//
// Lines: a horizontal line's posicion is its y, a vertical line's its x
// (model metres).  The job's set (from the column program) has enGrupo, one
// flag a group number 0..numGrupos; a group's copy has enGrupo NULL, each
// direction sorted by ascending posicion with no two equal positions, and
// usada marks the lines a plan draws (set by the plans, kept for the
// group's next plans).
//
// Options (replant_opciones_cota, factor f, 1 for plan sheets): drawing
// lengths (model / escala); the text height from the setting-out or the
// foundation-load plan's scale and size (plumytam_altura_texto), 0.003
// without either, times f; widths 0.8 of the heights.  The descriptors are
// components 490 (the lines, line type 5), 492 (dimension lines and marks),
// 1308 (dimension texts) and 1058 (line names) of the setting-out plans'
// layer table.
//
// Resolution (replant_resolucion_cota): metres 1, 2, 3 decimals 0.1, 0.01,
// 0.001; centimetres 1 and 0 decimals 0.001 and 0.01; millimetres 0.001.
//
// Records: everything belongs to the caller, freed with the releases here
// (a zero count always goes with a NULL array).
//
// Departures on purpose:
// - A group number above the job's groups was an assertion after which
//   enGrupo was read past its end: no copy is made (NULL, reported).  A job
//   set whose count is not 0 and whose array is NULL is taken as empty.
// - Decimals the resolution table does not list were an assertion after
//   which the row's last value was used: the nearest listed row is used
//   (metres: 1 below, 3 above; centimetres: 0 and 1 only, above 1 as 1;
//   millimetres 0), said once; an unknown unit is centimetres with 0
//   decimals.  The same rule gives the options' unit and decimals, so the
//   texts and the rounding step agree.
// - Both plan option records given (two assertions) takes the setting-out
//   plan's.
// - The point dimensions take only the arguments they use (the further
//   ones the callers passed were never read).
#pragma once

#include <cstdint>

#include "dcpcapa.h"
#include "plat_base.h"

struct capas_t;
struct replanteo_t;
struct pl_cargas_cim_t;

typedef struct lineaReplanteo_t {
    double posicion;
    char *nombre;       // owned, may be empty
    int16_t *enGrupo;   // owned; the job's set only (numGrupos + 1 flags)
    int16_t usada;
} lineaReplanteo_t;

typedef struct lineasReplanteo_t {
    uint32_t numHorizontales, numVerticales;
    lineaReplanteo_t *horizontales;   // NULL when none
    lineaReplanteo_t *verticales;
} lineasReplanteo_t;

typedef struct verticeReplanteo_t {
    double x, y;
    int32_t tipoVertice;   // 0 on a beam, 1 a column corner, 2 a column face
    int32_t pilar;
    int16_t conocido_x, conocido_y;
} verticeReplanteo_t;

typedef struct poligonoReplanteo_t {
    int numVertices;
    verticeReplanteo_t *vertice;   // NULL exactly when numVertices is 0
    int16_t esContorno;
} poligonoReplanteo_t;

typedef struct listaContornos_t {
    int numContornos;
    poligonoReplanteo_t *contorno;
} listaContornos_t;

typedef struct caraViga_t {
    double x1, y1, x2, y2;
} caraViga_t;

typedef struct vigaReplanteo_t {
    caraViga_t cara[2];   // the second parallel to the first
} vigaReplanteo_t;

typedef struct listaVigas_t {
    int numVigas;
    vigaReplanteo_t *viga;
} listaVigas_t;

typedef struct opcCota_t {
    double altoNombre, anchoNombre;
    double prolongacion, prolongacionNombre;
    double sepTextoEjes, radioEjes;
    double altoTexto, anchoTexto;
    int32_t unidadCota;      // 0 m, 1 cm, 2 mm
    int32_t decimalesCota;
    double largoReferencia, distanciaCota;
    double largoGuia, sepTextoGuia;
    double largoFlecha, anchoFlecha;
    double altoTextoPunto, anchoTextoPunto;
    double radioPunto;
    double sepCotaSegmento, altoTextoSegmento, anchoTextoSegmento, p1Segmento, p2Segmento;
    double radioPilar;
    double sepTextoLinea, radioLinea, altoTextoLinea, anchoTextoLinea;
    opcCapa_t capaEjes, capaCotas, capaTextos, capaNombres;
} opcCota_t;

// Group grupo's copy of the job's set (see the head); NULL (reported) when
// grupo is above numGrupos or lineas is NULL.
lineasReplanteo_t *replant_lineas_grupo(const lineasReplanteo_t *lineas, uint16_t grupo, uint16_t numGrupos);
// Frees both arrays, their names and group flags, and the record.
void replant_libera_lineas_replanteo(lineasReplanteo_t *lineasGrupo);

// Fills opc (see the head); capas may be NULL (layer "0", colour 1); at most
// one of the two plan records is given.  The descriptors own their names:
// replant_libera_opciones_cota frees them.
void replant_opciones_cota(opcCota_t *opc, const struct capas_t *capas, const struct replanteo_t *pl_replanteo,
                           const struct pl_cargas_cim_t *pl_cargas_cim, double f);
void replant_libera_opciones_cota(opcCota_t *opc);
// The four descriptors defined again on the next channel.
void replant_reinicia_capas(opcCota_t *opc);
// One step of the last digit shown, in metres.
double replant_resolucion_cota(const opcCota_t *opc);

// The used line of lineas[0 .. num - 1] nearest to v and that distance
// (ties: the first); -1 (dist untouched) when none is used.
int32_t replant_linea_mas_cercana(double v, uint32_t num, const lineaReplanteo_t *lineas, double *dist);
// Widens the extents (drawing units) to every line of the group, used or
// not; whether the group has any line.
BOOL replant_limites_lineas(const lineasReplanteo_t *lineasGrupo, double *xmin, double *xmax, double *ymin,
                            double *ymax, int32_t escala);

// The point (x, y) plus the offset (d, e) of a column's fixed-point kind
// tipo (1 centre; 2 to 5 the corners +/-1, +/-1; 6 to 9 the sides), turned by
// angulo (radians); an unknown kind (internal error) gives the point itself.
void replant_direccion_punto_fijo(double x, double y, int32_t tipo, double angulo, double *ox, double *oy);
// A circle of radius radioPilar at the point (model metres) at 1:escala, on
// the current layer.
void replant_marca_punto(struct vplan_salida_t *salida, double x, double y, const opcCota_t *opc, int32_t escala);

// Point dimensions of (x, y), model metres, at 1:escala: along x to the
// used vertical line of lineasGrupo nearest to x, on the side of y that oy
// is not on (above when oy < y); along y to the nearest used horizontal
// line, right of the point when ox < x.  A reference line from the point
// (current layer), then the distance at distanciaCota from it: a short
// chain (up to 1.1 leader lengths, on capaCotas / capaTextos) or a leader
// with its arrowhead and text (current layer).  Nothing when no line is
// used in that direction or the point lies on it (0.99 of the resolution).
void replant_cota_x(struct vplan_salida_t *salida, double x, double y, double oy, int32_t escala,
                    const lineasReplanteo_t *lineasGrupo, opcCota_t *opc);
void replant_cota_y(struct vplan_salida_t *salida, double x, double y, double ox, int32_t escala,
                    const lineasReplanteo_t *lineasGrupo, opcCota_t *opc);
// Both: along x with oy, then along y with ox.
void replant_cotas_punto(struct vplan_salida_t *salida, double x, double y, double ox, double oy, int32_t escala,
                         const lineasReplanteo_t *lineasGrupo, opcCota_t *opc);
// The dimension chain of pol (replant.h) with the options' line sizes, unit
// and decimals, marks and line on capaCotas and texts on capaTextos; split at
// the setting-out chains (NULL: not), or only measured into polPosiciones.
void replant_acota_linea(struct vplan_salida_t *salida, struct Plg2D_t *pol, const struct Plg2D_t *polCotasH,
                         const struct Plg2D_t *polCotasV, opcCota_t *opc, int32_t escala,
                         struct replant_posiciones_t *polPosiciones);
// Every dimension line of the list (polygons of model points), drawn so.
void replant_acota_lineas(struct vplan_salida_t *salida, const listaContornos_t *listaAcotar,
                          const struct Plg2D_t *polCotasH, const struct Plg2D_t *polCotasV, opcCota_t *opc,
                          int32_t escala);

void replant_libera_pol_cotas(poligonoReplanteo_t *pol);
void replant_libera_lista_contornos(listaContornos_t *lista);
void replant_libera_lista_vigas(listaVigas_t *lista);
