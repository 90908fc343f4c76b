// cotaport.h - frame dimension objects (cota_, record cota_portico_t): the
// dimension of one segment of the elevation (a bar's length, a solid end of
// a span, the shift between bars).  The object keeps the segment's two
// points and works out, before anything is drawn, where its text goes, so
// that the elevation can test it for overlap, move it, draw it later and
// read its points back when a bar is edited by its dimension.
//
// The prefix cota_ is shared with the dimension geometry of the drawings
// (annotation/); this module's names are the frame dimensions' and none is
// defined twice.
//
// Units: drawing lengths (real metres divided by div_escala).
//
// Records: cota_portico_t, made by cota_Crea and freed by cota_Libera (its
// zone polygons must have left the zone first, through cota_Borra).  The
// line box (centred on the segment, its length plus a margin, a given
// width) and the text box may live in a zone (Zona2D), which owns them; the
// link polygon and the limits are the object's.  Whether the boxes live in
// a zone is fixed by the first cota_Inicializa: the owner passes that same
// zone (or NULL) to every later call.
//
// Corners of both boxes: 0 start-left, 1 start-right, 2 end-right, 3
// end-left, left meaning the left of the direction from point 1 to point 2.
//
// Departures:
//   - a null object was reported and the call went on with it; here after
//     the report a query gives its empty value and the rest does nothing.
//   - a zero-length segment was reported and set anyway, with boxes of
//     undefined corners put into the zone, which then answered every later
//     occlusion test wrongly; here the object stays not set after the
//     report and nothing goes into the zone.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "polig2d.h"
#include "velklim.h"
#include "vplan.h"
#include "zona2d.h"

#define COTA_SIN_INDICE (-1)   // a box not stored in a zone

typedef struct cota_portico_t {
    int16_t poligonos_guardados_en_zona;   // the boxes live in the zone of the first set
    double x1, y1, x2, y2;                 // the dimensioned segment
    int16_t lado;                          // 1 text on the left of 1 -> 2, 0 on the right
    int32_t ind_caja;                      // zone slot of the line box, or COTA_SIN_INDICE
    int32_t ind_texto;                     // zone slot of the text box, or COTA_SIN_INDICE
    Plg2D *poligono_enlace;                // covers the gap between text box and line box
    struct limites_t *limites;             // line box and text box
    int16_t dato;                          // the owner's value; 1 after creation
    int16_t existe;                        // set
} cota_portico_t;

/* --- life cycle --- */
cota_portico_t *cota_Crea(void);
void cota_Libera(cota_portico_t *cota);
// Sets (or resets) the object over (x1, y1)-(x2, y2).  centrado: text
// justification 14 (else 5).  opcion: where a text that does not fit goes.
void cota_Inicializa(cota_portico_t *cota, Zona2D *zona, double x1, double y1, double x2, double y2, double margen,
                     double ancho_caja, double alto_texto, double ancho_texto, int16_t unidad, int16_t decimales,
                     int16_t opcion, int16_t centrado, int16_t lado, int32_t div_escala, int16_t dato);
// Back to not set; its boxes leave the zone.
void cota_Borra(cota_portico_t *cota, Zona2D *zona);

/* --- accessors (all but the first need a set object) --- */
BOOL cota_EstaInicializada(const cota_portico_t *cota);
void cota_GetPuntos(const cota_portico_t *cota, double *x1, double *y1, double *x2, double *y2);
int16_t cota_GetDato(const cota_portico_t *cota);
int32_t cota_GetIndCaja(const cota_portico_t *cota);    // COTA_SIN_INDICE when not in a zone
int32_t cota_GetIndTexto(const cota_portico_t *cota);   // likewise
const Plg2D *cota_GetEnlace(const cota_portico_t *cota);
const struct limites_t *cota_GetLimites(const cota_portico_t *cota);

/* --- overlap, moves, drawing --- */
// Both must keep their boxes in zona.
BOOL cota_SeSolapan(const cota_portico_t *cota1, const cota_portico_t *cota2, Zona2D *zona);
void cota_Desplaza(cota_portico_t *cota, Zona2D *zona, double dx, double dy);
void cota_Dibuja(const cota_portico_t *cota, vplan_salida_t *salida, int16_t estilo, double alto_texto,
                 double ancho_texto, int16_t unidad, int16_t decimales, double tam1, double tam2, int16_t opcion,
                 int32_t div_escala);
