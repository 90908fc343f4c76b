// malsel.h - picking the slab bar lines the modification's sub-commands act
// on: a bar at a point, or every bar of the chosen family in a rectangle
// across alignments.
//
// Bar lines are fal_t chains of one alignment, direction and face (fal.h),
// owned by whoever read them (fal_libera_barras).  The receiver keeps, by
// value, the first corner of a rectangle, the last cursor point drawn, the
// panel under the corner and the bar direction; mal_reinicia_seleccion
// (modarml.h) sends it back to idle.  The rubber band is drawn in XOR and
// erased before anything changes or a dialog appears.
//
// A rectangle covers the alignments desde..hasta: the nearest alignment to
// each corner and its neighbour beyond the point give the range, limited to
// the mesh's last alignment.  Drawn forwards (ventana 1) it takes the bars
// lying wholly along the band p1-p2; backwards (0) every bar touching it.
//
// Departure, a fault mended: a rectangle over a mesh whose reinforcement
// file cannot be opened selects nothing (the old range 0..0 read alignment
// 0 of whatever file was open); the sub-command stays ready for the next
// click.
#pragma once

#include <cstdint>

#include "fal.h"
#include "plat_base.h"
#include "punto.h"

struct planta_uni_t;
struct panyo_t;
struct lista_t;

// The selection handed to the commands.
typedef struct mal_seleccion_t {
    int16_t desde, hasta;   // alignments of a rectangle; -1 -1 for a picked bar
    punto_t p1, p2;         // click point; or corner and the foot along the bars
    uint8_t ventana;        // 1 drawn forwards
} mal_seleccion_t;

// What mal_busca_barra found out about the mesh at the point.
typedef struct mal_busqueda_t {
    int nMalla, nAlin;
    char IoS, HoV;
    struct panyo_t *panyo;
    int tipo;                     // 0 solid, 1 foundation, 2 waffle
    double angulo, seno, coseno;
    double sepPantalla;           // screen lane spacing of the kind
    punto_t extremos[4];          // hook tip, start, end, hook tip of the bar picked
    int carriles;                 // modo 2: lanes the bars take at the point
    struct planta_uni_t *planta;
} mal_busqueda_t;

// ---- picking
// The bar at punto (modo 1: the record, *lista its alignment's list) or the
// lane count there (modo 2: NULL, *lista the list).  distancia 0 measures to
// the bar's segment, 1 perpendicularly within the bar's span.  The mesh file
// stays open when a bar was picked or in modo 2; the caller closes it.
fal_t *mal_busca_barra(const punto_t *punto, struct planta_uni_t *planta, mal_busqueda_t *b, fal_t **lista,
                       int distancia, int modo);
// The two-way panel whose outer contour passes nearest to the point.
struct panyo_t *mal_panyo_mas_cercano(const punto_t *punto, const struct lista_t *panyos);
// The panel (never a drop panel: its waffle) under the point or nearest.
struct panyo_t *mal_panyo_en_punto(const punto_t *punto, struct planta_uni_t *planta);

// ---- the receiver
// -1 after a cancel, 0 second button with nothing started, 1 go on, 2 ready:
// *registro the picked record (*lista its list, desde -1) or NULL with a
// rectangle in *seleccion (the mesh file open when it could be opened).
int mal_selecciona_barras(int tecla, int evento, mal_seleccion_t *seleccion, fal_t **registro, fal_t **lista,
                          int *nAlin, struct planta_uni_t *planta);
// The panel of the last selection (NULL once forgotten).
struct panyo_t *mal_panyo_seleccion(void);
void mal_olvida_panyo(void);
void mal_sel_reinicia(void);   // back to idle, marks erased
// The rubber band (or the pick box without origin) in XOR: 1 forwards, 2
// backwards, 0 the pick box.
int mal_dibuja_seleccion(const punto_t *origen, const punto_t *cursor, double coseno, double seno);
// Whether a rectangle selects the bar (its alignment range aside).
BOOL mal_barra_en_seleccion(const fal_t *al, const mal_seleccion_t *seleccion);
// The record whose sig is al; NULL when none or al is not in the list.
fal_t *mal_anterior(fal_t *lista, const fal_t *al);
// Whether the segment a-b meets the box of corners c1 (lower left), c2.
BOOL mal_segmento_en_caja(punto_t a, punto_t b, punto_t c1, punto_t c2);

// ---- the slab results the picking reads (slab results reader)
// Nearest alignment of family HoV to (x, y) and its neighbour beyond the
// point; FALSO outside the grid.
BOOL mal_alineacion_en_punto(int mallaIndice, double x, double y, char HoV, int *nAlin, int *nAlinVecina);
