// dalbarra.h - the bar lines of one alignment of a slab mesh, drawn on
// screen or into a drawing sheet, picked, or only counted in lanes.
//
// A chain of fal_t records (the alignment's bars in file order, bundles as
// consecutive records numbered 1, 2, 3) is laid in lanes beside the
// alignment axis: lane k (1..8) lies k lane steps from the base offset, on
// the normal of the reading direction, below the axis for bottom bars and
// above it for top bars.  A bar goes to the first lane whose last bar ends
// more than 0.05 m before its start.
//
// Departure, a fault mended: a bar that finds lanes 1 to 8 all occupied goes
// to lane 8 (drawn over what is there); the lane table is never indexed past 8.
//
// A solid slab's bar line drawn alone (one bundle) gets its distribution
// line: from the bar to where a line across it meets its label, with end
// marks, on the grouping-line layer in drawings (off with NOAGRUDE1).
//
// Position dimensions (dalcotas.h), when switched on, run bar by bar in
// the lanes: a dimension takes room that pushes the bundle's following
// bars and its label out.
#pragma once

#include <cstdint>

#include "fal.h"
#include "plat_base.h"
#include "punto.h"

struct vplan_salida_t;
struct planta_uni_t;

#define ARM_PREDETERMINADA 6
#define DAL_CARRILES 8

enum { DAL_DIBUJAR = 0, DAL_ELEGIR = 1, DAL_CONTAR = 2 };

typedef struct dal_parametros_t {
    struct vplan_salida_t *salida;
    int modo;                        // DAL_*
    double angulo, seno, coseno;     // the mesh direction
    double separacion, desplazamiento;
    char HoV, IoS;
    int nAgrupacion;                 // 0: the bars outside groupings
    const BYTE *capas;               // pens a layer of the sheet; NULL on screen
    int capa_barras, capa_textos;
    int tipoMalla;
    int acero;                       // steel of the bars (colours, marks)
    punto_t punto;                   // DAL_ELEGIR
    int distancia;                   // DAL_ELEGIR (every bar, grouped ones too): 0 to the
                                     // segment, 1 perpendicular within the span
    int marcas;                      // 0 none, 1 marks in a drawing, 2 marks only
    int nPaquetes;
    int nMalla, nAlin;
    int divEscala;
    struct planta_uni_t *planta;
    // a grouping drawn as one representative: per bundle place the shortest,
    // longest and mean length (cm; mean 0 when the place counts as equal);
    // NULL outside groupings
    const int *long_min, *long_max, *long_media;
} dal_parametros_t;

typedef struct dal_resultado_t {
    fal_t *elegida;       // DAL_ELEGIR: the nearest bar, NULL none
    double distancia;     // its distance; DAL_CONTAR: lanes used
    punto_t extremos[4];  // hook tip, start, end, hook tip of the bar picked
    int lineas, textos;   // drawn
    // drawing: the bar of each bundle place (start, end) of the last bundle
    // drawn, the last label written and its point (hay_rotulo)
    punto_t paquete[2 * 5];
    char rotulo[256];
    punto_t punto_rotulo;
    BOOL hay_rotulo;
    int longitud_marca[5];   // length of each place's mark or text (cm)
    int cotas;               // position dimensions drawn
} dal_resultado_t;

// Draws, picks or counts; r may be NULL when drawing.
void dal_dibuja_barras_alineacion(const fal_t *barras, const dal_parametros_t *p, dal_resultado_t *r);
// Hook lengths for drawing: PATALOS replaces every non-zero hook.
void dal_patillas(const fal_t *barra, double *pataI, double *pataD);
// Length in whole cm, hooks included (each hook rounded to cm), rounded up
// by the slab options' step (not with NOREDONDEO_ARML; a bar past the
// longest bar keeps its length, with a warning once a run).  With incI and
// incD the rounding's increase (cm) goes to the ends without hook.
int dal_longitud_barra(const fal_t *barra, double seno, double coseno, int *incI = NULL, int *incD = NULL);
// The slab options the lengths are rounded by, read again at the next use
// (a floor drawing starts with it).
void dal_olvida_opciones_longitud(void);
// The record of the chain before registro; NULL when either is NULL or
// they are the same.
const fal_t *dal_anterior(const fal_t *inicio, const fal_t *registro);
// True when the bar has no ordinary hook (each hook 0 or a level-change
// one) and, given the record before it in its bundle, its start and end
// do not both coincide with that record's (5e-05 m): a bar that shares
// one end is still placed by the other.
BOOL dal_barra_escalonada(const fal_t *barra, const fal_t *anterior);
// Lane spacing on screen of a mesh kind (m).
double dal_separacion_pantalla(int tipoMalla);
BOOL dal_hubo_desplazamiento(void);   // a one-face shift applied since the last reset
void dal_reinicia_desplazamiento(void);
