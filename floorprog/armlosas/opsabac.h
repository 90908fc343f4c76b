// opsabac.h - the floor mode's drop panel operations (menu 0 row 25): drop
// panels made around every column, one made at a column or as a rectangle
// drawn inside a waffle slab, a drop panel's rectangle reshaped, and drop
// panels deleted one at a time, by waffle slab or all at once.
//
// The drop panel records and their panels belong to the floor (abacos.h);
// the geometry of making and rebuilding them to entraba.h and borraba.h.
// Every change is one undo step of kind 0 named by its sub-operation's text
// ("#19#", "#20#", "#21#", "#87#", "#88#", "#89#").
//
// Module state: the running sub-operation (-1 none) and the drag of the
// rectangle sub-operations: the fixed corner (NULL while no drag runs), the
// moving corner, the last pointer position, the picked panel, the axes of
// its waffle slab (cosine, sine) and the record picked for a reshape.  The
// rectangle is drawn in exclusive-or in colour 12: drawing it again erases it.
//
// Departures, each a fault mended:
//   - a drag started while one is running ends the running one first (its
//     rectangle erased, its state reset) instead of asserting and then
//     leaving the old rectangle on the screen;
//   - a drag callback that finds no fixed corner does nothing (it asserted
//     and then read through the null corner).
#pragma once

#include <cstdint>

#include "listas.h"
#include "plat_base.h"
#include "punto.h"

struct planta_uni_t;
struct bigpilar_t;
typedef struct panyo_t panyo_t;

enum {
    OPAB_EN_PILARES = 0,
    OPAB_RECTANGULO = 1,
    OPAB_LADO = 2,
    OPAB_BORRA_UNO = 3,
    OPAB_BORRA_RETICULAR = 4,
    OPAB_BORRA_PLANTA = 5
};

// ---- the menu row and its sub-operations
int opab_operacion(char tecla, int opcion, void *planta);
int opab_subop(void);
void opab_reinicia(void);   // no sub-operation, no drag
// Which of the six sub-operations the floor offers (2 to 5 need a drop panel).
void opab_visibles(const struct planta_uni_t *planta, int16_t visibles[6]);
int opab_genera_en_pilares(char tecla, int opcion, void *planta);
int opab_op_rectangulo(char tecla, int opcion, void *planta);
int opab_op_lado(char tecla, int opcion, void *planta);
int opab_op_borra_uno(char tecla, int opcion, void *planta);
int opab_op_borra_reticular(char tecla, int opcion, void *planta);
void opab_borra_planta(struct planta_uni_t *planta);

// ---- the steps of the sub-operations (their receivers call them)
// Sub-operation 1, first click: 1 a drag started, 0 none (a column's drop
// panel made, or the click refused with the information beep).
int16_t opab_inicio_rectangulo(const punto_t *p, struct planta_uni_t *planta);
void opab_mueve(const punto_t *p);   // the rectangle follows the pointer
// Sub-operation 1, second click: CIERTO when a drop panel was made.
BOOL opab_crea_rectangulo(const punto_t *p, struct planta_uni_t *planta);
// Sub-operation 2, first click: 1 a drag started, 0 nothing found.
int16_t opab_elige_lado(const punto_t *p, struct planta_uni_t *planta);
BOOL opab_aplica_lado(const punto_t *p, struct planta_uni_t *planta);
// Sub-operations 3 and 4 on a click: CIERTO when something was deleted.
BOOL opab_borra_uno(const punto_t *p, struct planta_uni_t *planta);
BOOL opab_borra_reticular(const punto_t *p, struct planta_uni_t *planta);
void opab_fin_arrastre(void);        // the rectangle erased, the drag reset
BOOL opab_arrastrando(void);         // a fixed corner is set

// ---- geometry
// Corners p, foot of q on p's u line, q, foot of p on q's u line.
void opab_rectangulo_girado(punto_t rect[4], const punto_t *p, const punto_t *q, double seno, double coseno);
// The box of the points in the rotated axes, turned back: p1 (u, v min), p2 (u, v max).
void opab_caja_girada(const lista_t *puntos, double seno, double coseno, punto_t *p1, punto_t *p2);
void opab_dibuja_rectangulo(const punto_t *p, const punto_t *q, double seno, double coseno);
// The first column whose outline holds p or whose reference point is
// strictly nearer than the pick distance; NULL none.
struct bigpilar_t *opab_pilar_en_punto(const punto_t *p, const lista_t *pilares);
// The waffle ('R') or drop ('A') panel whose outer contour is nearest to p.
panyo_t *opab_panyo_cercano(const punto_t *p, const lista_t *panyos, char clase);
// The record holding abaco and the side of its rectangle nearest to p
// (record number, 0 none); esquinas (may be NULL) gets its four corners.
int opab_lado_cercano(const punto_t *p, const panyo_t *abaco, BOOL conEsquinas, int *lado, punto_t esquinas[4],
                      struct planta_uni_t *planta);
// The side nearest to p of a rectangle, with or without the corner rule.
int opab_lado_de_rectangulo(const punto_t *p, const punto_t esquinas[4], BOOL conEsquinas, double *distancia);
