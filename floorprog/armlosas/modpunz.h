// modpunz.h - changes of the punching and shear reinforcement of a floor's
// slabs, one sub-command of the slab reinforcement modification.
//
// The punching step leaves, slab by slab, items round the columns (groups
// of the job's punching file, fpunz.h): chains of bar points, each with a
// diameter index of the punching bar series, MP_VACIO for an empty position
// and MP_LINEA for a point of a line that is not reinforcement.  The user
// picks an option from a box, then clicks:
//
//   1 one bar takes the chosen diameter     2 a run of bars takes it
//   3 one bar is deleted (left empty)       4 a run is deleted
//   5 the nearest empty position takes it   6 a new line of bars along a
//   7 single bars, one a click                polyline at a spacing
//
// A run is a stretch of consecutive bars of one index, empty positions
// skipped: they stay empty whatever the run takes.  A new line of length L
// at spacing s holds ceil(L/s - 0.00005) + 1 bars (at least 2) at the
// equal spacing L/(n - 1), the distance carried from segment to segment; a
// closed line ends on its first point again.  On a waffle panel a new line
// (and a single bar) lies on the rib nearest to its points.
//
// Every change is written at once into the job's punching file, after the
// reinforcement edit state has kept its copy (mal_copia_antes_de_cambiar),
// and marked as a change of the group (mal_marca_cambio).
//
// Module state: the option (0 none, else 1 to 7), the diameter index (255
// until one is chosen) and the spacing of new lines (cm, 10 at first), both
// kept for the whole run; the panel and the points of a line being entered,
// and the last rubber-band point.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "punto.h"

struct planta_uni_t;
struct panyo_t;

enum {
    MP_NINGUNA = 0,
    MP_CAMBIA_BARRA = 1,
    MP_CAMBIA_TRAMO = 2,
    MP_BORRA_BARRA = 3,
    MP_BORRA_TRAMO = 4,
    MP_RELLENA_VACIA = 5,
    MP_NUEVA_LINEA = 6,
    MP_BARRAS_SUELTAS = 7
};

#define MP_VACIO 254            // an empty position
#define MP_LINEA 255            // a point of a line, not a bar
#define MP_MSG_NO_CAMBIABLE 497 // the nearest point is not a bar
#define MP_MSG_TITULO 498       // the option box
#define MP_MSG_CERRADA 496      // close the line?

// ---- the sub-command
// One event of the sub-command (evento -1: the user ends it): 1 go on, 0
// no option chosen (the modification asks for its sub-command again), -1
// ended.
int mp_evento(int tecla, int evento, struct planta_uni_t *planta);
// Slot 11 of the slab reinforcement modification.
void mp_registra_subcomandos(void);
// The option box and, for options 1, 2, 5, 6 and 7, the diameter dialog;
// the option chosen or 0.
uint8_t mp_elige_opcion(struct planta_uni_t *planta);
uint8_t mp_opcion(void);
uint8_t mp_diametro(void);
uint8_t mp_separacion(void);
// The state the option box leaves (tests start an option with it).
void mp_pon_opcion(uint8_t opcion, uint8_t indFi, uint8_t separacion);
void mp_reinicia(void);   // no option, no entry, diameter 255, spacing 10

// ---- changes
// Options 1 to 5 at a point of the floor; FALSO (information beep) when
// nothing changed.
BOOL mp_cambia_en_punto(const punto_t *punto, struct planta_uni_t *planta);
// One change in the open punching file: code c to the nearest bar (or the
// nearest empty position with buscarVacia) of slab nLosa, or to its run.
BOOL mp_cambia_elemento(int c, BOOL unaBarra, BOOL buscarVacia, int nLosa, const punto_t *punto, BOOL sobre_terreno);

// ---- new bars
// The bar count of a line of length L (m) at spacing s (m).
int mp_num_barras_linea(double L, double s);
// A new item of pa's slab along the points (a single bar: one point), with
// the current diameter and spacing; FALSO when nothing was written.
BOOL mp_crea_linea(struct panyo_t *pa, const punto_t *puntos, int n, BOOL cerrado, BOOL unaSola,
                   struct planta_uni_t *planta);
// Both points moved onto the rib of waffle panel pa through p1 (of the two
// directions, the rib nearer to p2).
void mp_ajusta_a_nervio(const struct panyo_t *pa, punto_t *p1, punto_t *p2);
// The points of a line make a simple polygon (three or more, no crossing
// edges, the closing one included).
BOOL mp_es_poligono_simple(const punto_t *puntos, int n);
