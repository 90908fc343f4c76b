// dibpunz.h - one punching reinforcement item of a slab, on the screen or
// into a drawing: a mark at every bar, a line joining the bars and a label
// with the number of bars and their diameter (or a bar mark).
//
// An item is a chain of bar points as the punching file hands it out
// (fpunz_elemento_t: x, y, the diameter index `indDiam` in the slab's
// punching bar series, the next point).  Two index values are not bars:
// DPZ_VACIO, an empty position, and DPZ_LINEA, a point of a line that is
// not reinforcement.  A run is a stretch of consecutive points of one
// index, empty positions skipped and not counted.
//
// Screen: exclusive-or in colour 10 clipped to the drawing zone
// (dpz_prepara_pantalla, the caller restores the attributes), each run in
// its diameter's colour (12 for a line), circles of 0.02 m when they are at
// least 2 pixels wide (else a dot at a run's first point), dashed joining
// lines for bars and solid ones for lines; labels only with the view
// option of the punching diameters.  A drawing: circles, lines and labels
// on the punching layer 17 (nothing when it has no pen), the labels with
// the text pen of row 18.  Bar-mark mode: 0 none, 1 bar marks in a drawing, 2 bar
// marks only (counted, nothing drawn).
//
// A label reads left to right: from 92.5 to 267.5 degrees the direction is
// turned by half a turn and the side is taken against the reversed line;
// below 15 degrees the label point moves 0.03 m along it.
#pragma once

#include <cstdint>

#include "fpunz.h"
#include "plat_base.h"

struct vplan_salida_t;
struct punto_t;

#define DPZ_VACIO 254
#define DPZ_LINEA 255
#define DPZ_RADIO 0.02   // bar marks (m)

// A run: its index, its bar count and first point; the next run.
typedef struct dpz_tramo_t {
    uint8_t indDiam;
    int16_t numero;
    fpunz_elemento_t *primero;
    struct dpz_tramo_t *sig;
} dpz_tramo_t;

// Draws one item.  plumas NULL: the screen; else a drawing's pen per layer
// on salida.  canto_cm and recubrimiento_cm (slab depth and sum of covers)
// are needed for bar marks; sobre_terreno chooses the foundation series
// and steel.
void dpz_dibuja_elemento(struct vplan_salida_t *salida, fpunz_elemento_t *barras, const BYTE *plumas, int marcas,
                         double canto_cm, double recubrimiento_cm, BOOL sobre_terreno, int32_t divEscala);
// The runs of a chain; *visible tells whether the item is to be drawn (on
// screen, when one of its bars lies in the view).
dpz_tramo_t *dpz_agrupa_barras(fpunz_elemento_t *barras, BOOL enPantalla, BOOL *visible);
// Draws the runs as dpz_dibuja_elemento does.
void dpz_dibuja_tramos(struct vplan_salida_t *salida, dpz_tramo_t *tramos, const BYTE *plumas, int marcas,
                       double canto_cm, double recubrimiento_cm, BOOL sobre_terreno, BOOL circulos, int32_t divEscala);
// The run holding the bar point (the same record), or NULL.
dpz_tramo_t *dpz_busca_tramo(dpz_tramo_t *tramos, const fpunz_elemento_t *punto);
void dpz_libera_barras(fpunz_elemento_t *barras);
void dpz_libera_tramos(dpz_tramo_t *tramos);

// Screen attributes of the items: exclusive-or in colour 10, clipped to the
// drawing zone, thin lines.
void dpz_prepara_pantalla(void);
void dpz_linea_pantalla(const struct punto_t *p, const struct punto_t *q);
void dpz_circulo_pantalla(const struct punto_t *p, double radio);
