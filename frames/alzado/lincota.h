// lincota.h - dimension lines and their groups (lcota_).
//
// A dimension line is a chain of dimensions along a horizontal or a
// vertical line: marks at given abscissae, the line through them and the
// distance between each two marks as a text.  A group gathers the lines
// that share one occlusion zone and one set of drawing parameters.  Every
// text box of a line and a box around the line itself live as polygons in
// the group's zone, so that lines drawn later through the zone stop where
// they would cross a text, and so that pieces of the drawing can be tested
// for overlap before they are placed.
//
// Units: drawing lengths (real metres divided by div_escala); text heights,
// offsets and the mark radius are paper lengths already scaled.
//
// Records:
//   grupo_lineas_cota_t  made by lcota_CreaGrupo, freed by lcota_LiberaGrupo
//                        (which frees its lines); the zone and the two layer
//                        descriptors are the caller's and must outlive it.
//   linea_cota_t         made by lcota_AnyadeLinea, owned by its group.
//
//     grupo->lineas:  [ L0 | NULL | L2 | L3 ]    a removed line leaves a NULL
//                             ^                  slot that the next added line
//                             next added line    takes: indices held by callers
//                                                stay valid.
//
// Rules:
//   - num_lineas is the number of non-NULL slots;
//   - the group limits are the union of the limits of its lines; a line's
//     limits hold its box, its text boxes and its extension lines;
//   - poligonos holds one entry an interval of the line (between marks k and
//     k + 1), the zone slot of its text box, or LCOTA_SIN_CAJA for an
//     interval whose marks lie closer than half the smallest unit shown
//     (that interval has no text);
//   - text side: lado 1 above a horizontal line or left of a vertical one,
//     lado 0 below or right; extension lines run the other way (a negative
//     long_ext reverses them);
//   - lengths are compared with the tolerance 0.00005.
//
// Departures:
//   - a null group, line or zone, or a bad divisor, was reported and the
//     call went on with it (a null dereference); here after the report a
//     creator returns NULL, a query its empty value (empty limits, FALSO,
//     LCOTA_SIN_LINEA) and a mover or a drawer does nothing.
//   - when the chain routine dropped marks closer than half the smallest
//     unit, a text box was stored for every interval from fewer positions
//     (a read past them); here only the kept intervals have a box and each
//     box stays tied to its interval (see poligonos above).
#pragma once

#include <cstdint>
#include <vector>

#include "array.h"
#include "dcpcapa.h"
#include "plat_base.h"
#include "polig2d.h"
#include "velklim.h"
#include "vplan.h"
#include "zona2d.h"

#define LCOTA_HORIZONTAL 0
#define LCOTA_VERTICAL 1
#define LCOTA_SIN_LINEA UINT32_MAX   // no line (a failed addition)
#define LCOTA_SIN_CAJA UINT32_MAX    // an interval without a text box

struct grupo_lineas_cota_t;

typedef struct linea_cota_t {
    struct grupo_lineas_cota_t *grupo;   // owner
    double pos;                          // y of a horizontal line, x of a vertical one
    int32_t orienta;                     // LCOTA_HORIZONTAL or LCOTA_VERTICAL
    int16_t lado;                        // side of the texts (see the head)
    struct limites_t *limites;           // box, text boxes and extension lines
    std::vector<double> cotas;           // the marks, in the caller's order
    std::vector<uint32_t> poligonos;     // zone slot of each interval's text box, or LCOTA_SIN_CAJA
    uint32_t ind_caja;                   // zone slot of the line's box
    double long_ext;                     // length of the extension lines, 0 for none
} linea_cota_t;

typedef struct grupo_lineas_cota_t {
    std::vector<linea_cota_t *> lineas;  // slots, NULL when empty
    struct limites_t *limites;           // union of the lines' limits
    Zona2D *zona;                        // not owned
    int16_t num_lineas;                  // occupied slots
    int32_t div_escala;                  // > 0
    double sep_texto;                    // line to text baseline
    double radio_marca;                  // mark circles, margin around the line
    int16_t unidad;                      // 0 metres, 1 centimetres, 2 millimetres
    int16_t decimales;
    double alto_texto;
    double ancho_texto;
    opcCapa_t *capa_lineas;              // not owned (may be NULL: current layer)
    opcCapa_t *capa_textos;              // not owned; its style sizes the text boxes
} grupo_lineas_cota_t;

/* --- groups --- */
grupo_lineas_cota_t *lcota_CreaGrupo(Zona2D *zona, double sep_texto, double radio_marca, int16_t unidad,
                                     int16_t decimales, double alto_texto, double ancho_texto, int32_t div_escala,
                                     opcCapa_t *capa_lineas, opcCapa_t *capa_textos);
// Frees every line (their polygons leave the zone) and the group.
void lcota_LiberaGrupo(grupo_lineas_cota_t *grupo);

/* --- lines --- */
// A line through the marks (elem_DOUBLE, two at least) at pos; its slot in
// the group (the first empty one, else a new one), LCOTA_SIN_LINEA on error.
uint32_t lcota_AnyadeLinea(grupo_lineas_cota_t *grupo, BOOL lado, int32_t orienta, double pos,
                           const array_t *cotas, double long_ext);
// Frees the line of that slot, empties the slot, recomputes the group limits.
void lcota_BorraLinea(grupo_lineas_cota_t *grupo, uint32_t indice);
// The line of a slot, NULL for an empty or missing one.
const linea_cota_t *lcota_GetLinea(const grupo_lineas_cota_t *grupo, uint32_t indice);

/* --- queries --- */
// Each output may be NULL.
void lcota_GetParametros(const grupo_lineas_cota_t *grupo, int32_t *div_escala, double *sep_texto,
                         double *radio_marca, int16_t *unidad, int16_t *decimales, double *alto_texto,
                         double *ancho_texto, opcCapa_t **capa_lineas, opcCapa_t **capa_textos);
const struct limites_t *lcota_GetLimitesGrupo(const grupo_lineas_cota_t *grupo);
const struct limites_t *lcota_GetLimitesLinea(const grupo_lineas_cota_t *grupo, uint32_t indice);
Zona2D *lcota_GetZona(const grupo_lineas_cota_t *grupo);

/* --- moves --- */
void lcota_DesplazaGrupo(grupo_lineas_cota_t *grupo, double dx, double dy);
void lcota_DesplazaLineaGrupo(grupo_lineas_cota_t *grupo, uint32_t indice, double dx, double dy);

/* --- overlap (limits first, then the text boxes) --- */
BOOL lcota_LineaSolapaPoligono(const linea_cota_t *linea, Plg2D *poligono);
BOOL lcota_GrupoSolapaPoligono(const grupo_lineas_cota_t *grupo, Plg2D *poligono);
BOOL lcota_LineasSeSolapan(const linea_cota_t *linea1, const linea_cota_t *linea2);
BOOL lcota_GruposSeSolapan(const grupo_lineas_cota_t *grupo1, const grupo_lineas_cota_t *grupo2);

/* --- drawing (ventana may be NULL: no culling) --- */
void lcota_DibujaLinea(const linea_cota_t *linea, const struct limites_t *ventana, vplan_salida_t *salida);
void lcota_DibujaGrupo(const grupo_lineas_cota_t *grupo, const struct limites_t *ventana, vplan_salida_t *salida);
