// dobr.h - the elevation of the job's floors: storey above storey with the
// heights of the job, and the seismic reference heights kept in step with
// the height of the building.
//
// Heights are taken from the foundation: floor n stands at the sum of the
// storey heights of floors 1..n (floor 0 at 0), the total height is that of
// the top floor.
//
// The diagram is drawn in a user item of a dialog: the item's rectangle
// less 3 pixels a side, cleared to colour 0, shows x from 0 to w + 1.5 and
// y from 0 to the total height with a margin of a tenth of each extent, at
// one scale for both axes.  The storeys stand between x = 0.75 and
// w + 0.75; with marks, a foundation mark (21 x 11 pixels in colour 7, down
// from the point) at each foot of storey 0 and the side lines of every
// storey; without, the base line.  With braces, a brace at x = 0 beside the
// floors of every group of more than one floor.  Lines are two pixels
// thick, the storeys in exclusive-or.  The item marks (dobr_marca_*_item)
// draw on the item of the last diagram drawn, at its scale.  The diagram
// keeps its own mapping of metres to the dialog's pixels and draws on the
// dialog's window: the output channel the callers pass is not used.
//
// The top level remembered (dobr_guarda_altura_total, on creating, reading
// or importing a job) is what dobr_actualiza_altura_total compares the
// recomputed level with: each positive seismic reference height gets the
// change, one that would no longer be positive becomes -1.
//
// The marks without "_item" draw where the caller stands (inside the
// painting of the item); those with "_item" reach the item of the last
// diagram from outside its painting.  A mark restores the current colour.
// Arrowed lines: heads of `tam` pixels along the line's direction, at the
// start, the end or both.
#pragma once

#include <cstdint>
#include "plat_base.h"

struct obra_t;

double dobr_cota_acumulada(const struct obra_t *obra, uint16_t planta);
double dobr_altura_total(const struct obra_t *obra);
// max(total height / 3, 3)
double dobr_ancho_vista(const struct obra_t *obra);
// The storey (0-based) holding height h: the smallest i with h <= the height
// of floor i + 1; numPlantas above the top.
uint16_t dobr_planta_en_altura(const struct obra_t *obra, double h);
// The floor nearest to h, the lower one on a tie.
uint16_t dobr_planta_mas_proxima(const struct obra_t *obra, double h);

// ---- the diagram
struct vplan_salida_t;
struct dialogo_t;
void dobr_dibuja_alzado(struct vplan_salida_t *salida, struct dialogo_t *dialogo, const struct obra_t *obra, double w,
                        int16_t item, BOOL con_llaves, BOOL con_marcos);
void dobr_dibuja_plantas(const struct obra_t *obra, BOOL con_llaves, double w, BOOL con_marcos);
// The bar of a column from the top floor of grupo_inicial (0 below group 1)
// to that of grupo_final at x = w/2 + 0.75, in exclusive-or in the colour;
// apeo_cimentacion 'C' (on the foundation) or 'A' (on a beam).  A column
// on the foundation, or from group 0, gets with con_marca the 21 x 11 mark
// at its foot (its outline in exclusive-or with contorno_xor, else filled);
// one on a beam above group 0 the supporting floor line instead.
void dobr_dibuja_pilar(const struct obra_t *obra, uint16_t grupo_inicial, uint16_t grupo_final, char apeo_cimentacion,
                       double w, int16_t color, BOOL contorno_xor, BOOL con_marca);
void dobr_llave(const struct obra_t *obra, uint16_t planta_inicial, uint16_t planta_final, double x,
                BOOL hacia_la_izquierda);
// The floor line of floor planta (0.75 to w + 0.75) in the colour.
void dobr_marca_planta(const struct obra_t *obra, double w, uint16_t planta, int16_t color);
// The two side lines of the storey below floor planta (planta > 0).
void dobr_marca_tramo(const struct obra_t *obra, double w, uint16_t planta, int16_t color);
void dobr_marca_tramo_item(struct vplan_salida_t *salida, const struct obra_t *obra, double w, uint16_t planta,
                           int16_t color);
// The top floor line of a group above 0 in colour 7; nothing for group 0.
void dobr_marca_grupo(const struct obra_t *obra, double w, uint16_t grupo);
void dobr_marca_planta_item(struct vplan_salida_t *salida, const struct obra_t *obra, double w, uint16_t planta,
                            int16_t color);
// The floor lines of every floor of the group (floor 0 for group 0).
void dobr_marca_grupo_item(struct vplan_salida_t *salida, const struct obra_t *obra, double w, uint16_t grupo,
                           int16_t color);
void dobr_linea(double x1, double y1, double x2, double y2, BOOL grueso);
void dobr_linea_pixels(int16_t x1, int16_t y1, int16_t x2, int16_t y2, BOOL grueso);   // window rows from the top

#define DOBR_PUNTA_INICIO 0
#define DOBR_PUNTA_FINAL 1
#define DOBR_AMBAS_PUNTAS 2
void dobr_linea_flechas(double x1, double y1, double x2, double y2, int16_t tam, int16_t tipoPunta);
// Both heads, size 3, in exclusive-or.
void dobr_flecha_doble_xor(double x1, double y1, double x2, double y2);
// Where a point of the last diagram lies in the dialog (window rows from
// the top), and the height at a row of it.
void dobr_punto_a_pixel(double x, double y, int16_t *px, int16_t *py);
double dobr_altura_de_fila(int16_t fila);

void dobr_guarda_altura_total(struct obra_t *obra);
void dobr_actualiza_altura_total(struct obra_t *obra);
