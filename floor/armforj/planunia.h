// planunia.h - drawing of the negative bars of floor alignments: on the
// screen of the joist-floor reinforcement mode and into any output channel
// (plot file, limits).  Bars that overlap along an alignment are gathered in
// groups, stacked on rows (posdibar.h), drawn one line a bar of their count
// with their hooks and labelled in one of 18 label styles.
//
// Groups: the bars are walked in the alignment's order (ascending
// x_origen) against a reference bar R and its end E.  A bar whose overlap
// with R is of kind 2 or 3 joins the group (longest first) and, when it
// ends before E, becomes the reference; one of kind 0 or 1 closes the group,
// which is drawn, and starts the next.
//
// Row geometry of a group (its style's):
//
//       row 3  ------------------   <- (3 - 1) step + base
//       row 2  ------------------   <- step + base
//       row 1  ------------------   <- base
//   O =========================== alignment (origin O, direction (c, s))
//
//   the point of abscissa x on row r, off = (r - 1) step + base, negated
//   when the direction had to be reversed for reading:
//     (O.x + (x - O.x) c - off s, O.y + (x - O.x) s + off c)
//   base = step = 0.05 m; end lengths (extremes 1 or 2): step = t2, with 1
//   also base = max(t2 / 2, 0.05); arrangement texts (kinds 1, 2): step =
//   t1 + t2 / 2 with end lengths, else 1.1 t1; a text at placement 1 or 2:
//   base = max(t1 / 2, base).
//
// Label styles (tipo: 0 one text for the stack, 1 arrangement with length,
// 2 arrangement and a separate length; placements 1..5, 0 none):
//   style      1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18
//   tipo       0 0 1 1 1 1 1 1 2 2  2  2  2  2  2  2  2  2
//   diameter   5 5 3 5 4 3 5 4 3 4  1  2  3  5  4  3  1  2
//   length     0 0 0 0 0 0 0 0 4 3  5  5  0  0  0  4  0  0
//   extremes   1 0 0 0 0 1 1 1 0 0  0  0  1  1  1  1  2  2
//
// Placements: 1 justification 15 at the bar's start, 2 justification 13 at
// its end (on the middle of its rows); 3 justification 1 at the start, 4
// justification 3 at the end, 5 justification 2 at the middle (on its last
// row).  posdib and capa of every drawn bar are rewritten by each drawing;
// the editing commands rely on the last one.
//
// Departures, faults mended:
//   - a label style outside 1..18 is reported and drawn as style 1, where
//     it was an internal error only;
//   - the joined arrangement texts of a stack are cut at 80 characters,
//     never overrun.
//   - on screen the module defines the bars' layer itself (once a screen
//     channel), where the drawing took the floor mode's layers, which this
//     mode never defines: its first bar stopped the program with an
//     internal error.
//
// Hollow-core alignments (pua_vistas_alveoplacas on the screen,
// pua_plano_alveoplacas on a sheet) are drawn with the same routine, one
// row a bar, with the layers, text heights and label style of the
// hollow-core view options; a bar's count field is its spacing in mm, and
// its labels lead with the bars over the alignment's first group width
// (alialvpl_num_barras) unless that width is above 0.7 m and the view
// options do not keep the count.
// Not built yet: the distribution drawing of hollow-core bar groups (the
// dimension lines with arrowheads across the strips and their width text,
// on the distribution layer).
#pragma once

#include <cstdint>

#include "aliforj.h"
#include "array.h"
#include "bararmfo.h"
#include "plat_base.h"
#include "vplan.h"

#define PUA_NUM_ESTILOS 18
#define PUA_NUM_VISTAS 8
#define PUA_LARGO_ROTULO 80

// Drawing parameters of one alignment drawing.
typedef struct pua_parametros_t {
    double divisor;             // model lengths and text sizes divided by it (1 on screen)
    uint8_t capa_lineas;        // 0: nothing of the alignment; on screen 1
    uint8_t capa_textos;        // arrangement texts and separate length texts; 0 none
    uint8_t capa_extremos;      // end lengths and hook dimensions; 0 none
    int16_t estilo;             // 1..18 for every bar, -1 each bar's own
    int16_t acotar;             // 0 or 1 for every bar, -1 each bar's own
    BOOL ver_ocultas;           // on screen, bars marked cambiada too
    BOOL grueso;                // bar lines with pen 2
    double t1, t2;              // text heights (m)
} pua_parametros_t;

typedef struct pua_estilo_t {
    int tipo_rotulado;
    int pos_texto_diametro, pos_texto_longitud, pos_texto_longitud_extremos;
} pua_estilo_t;

/* ---------------------------------------------------------------- styles and rows */

// Style 1..18; 0 is the mode's default style.  Outside, reported, style 1.
pua_estilo_t pua_estilo_rotulo(int estilo);
// Fixes the row geometry for a style with heights t1, t2.
void pua_geometria_filas(const pua_estilo_t *e, double t1, double t2);
void pua_paso_filas(double *base, double *paso);
// The point of abscissa x on row fila (1-based, may be fractional) of the
// alignment, with the side of the last drawing's reading direction.
punto_t pua_punto_fila(const ali_forj_t *ali, double x, double fila);
// Inserts a bar before the first of the list that is shorter (cm).
void pua_inserta_por_longitud(barra_arm_t *barra, array_t *lista);

/* ---------------------------------------------------------------- drawing */

void pua_dibuja_alineacion(vplan_salida_t *salida, const ali_forj_t *ali, const pua_parametros_t *par);
// Every joist alignment of a 1-based row, then the separation marks when
// capa_marcas is not 0.
void pua_dibuja_alivtas(vplan_salida_t *salida, const array_t *alivtas, const pua_parametros_t *par,
                        uint8_t capa_marcas);
// The separation marks in the current channel.
void pua_dibuja_marcas(vplan_salida_t *salida, double divisor, uint8_t capa);
// The negative bars of a floor sheet: when the sheet has a bar layer
// (capas: the rows of bar lines, diameter texts, total lengths, end lengths
// and separation marks, 0 for none), the floor a one-way panel and its group
// a reinforcement file, the floor is saved, the group's alignments read and
// drawn with each bar's own label style at text heights t1 and t2, and
// freed with the separation marks they brought.
void pua_plano_grupo(vplan_salida_t *salida, double divisor, const uint8_t capas[5], double t1, double t2,
                     struct planta_uni_t *planta);

/* ---------------------------------------------------------------- hollow-core alignments */

// The hollow-core view options the drawing takes (the floor program's view
// record for the screen, or the one derived from a sheet's plan type).
typedef struct pua_vistas_alveoplacas_t {
    uint8_t capa_barras;        // bar lines; 0 nothing
    uint8_t capa_textos;        // diameter and spacing texts; 0 none
    uint8_t capa_extremos;      // end lengths and hook dimensions; 0 none
    uint8_t capa_distribucion;  // distribution of the bar groups; 0 none
    double tam_textos, tam_extremos, tam_distribucion;   // text heights (m)
    int16_t rotulo;             // label style 1..18 of every bar
    BOOL acotar_patillas;
    BOOL numero_total_barras;   // wide groups keep their bar count
} pua_vistas_alveoplacas_t;

// Every hollow-core alignment of the array (alineacion_alveoplaca_t *):
// on the screen with the view options as they are, or on a sheet with its
// model lengths and heights divided by divisor.
void pua_vistas_alveoplacas(vplan_salida_t *salida, const array_t *alineaciones, const pua_vistas_alveoplacas_t *vistas);
void pua_plano_alveoplacas(vplan_salida_t *salida, double divisor, const array_t *alineaciones,
                           const pua_vistas_alveoplacas_t *opciones);

/* ---------------------------------------------------------------- the screen of the mode */

// The parameters the screen drawings use (view options, default style,
// heights of the floor drawing options).
pua_parametros_t pua_parametros_pantalla(void);
// Every alignment in exclusive-or, then the separation marks (view item 0).
void pua_dibuja_todas(const array_t *alivtas);
// One alignment with exactly the parameters of pua_dibuja_todas: once to
// erase, once to draw.
void pua_dibuja_alineacion_xor(const ali_forj_t *ali);
// For commands that change the bars of several alignments in turn: when
// ali differs from *anterior, *anterior is drawn back and ali erased, and
// ali becomes *anterior (NULL at the end draws the last one back).
void pua_cambia_alineacion_xor(ali_forj_t **anterior, ali_forj_t *ali);
// One bar's rows highlighted (colour 15), exclusive-or, without texts.
void pua_resalta_barra(const barra_arm_t *barra, const ali_forj_t *ali, BOOL resaltar);

/* ---------------------------------------------------------------- settings of the mode */

#define PUA_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define PUA_DIALOGO_VISTA 301

// Menu row 8: dialog 301 of the eight view options; on accept the options
// are read back and the drawing area redrawn.
int pua_opciones_vista(char tecla, int opcion, void *planta);

BOOL pua_vista(int i);                 // view option items 0..7
void pua_asigna_vista(int i, BOOL v);  // items 4..7 also switch the outline's texts
int16_t pua_estilo_defecto(void);      // 1..18
BOOL pua_acotar_defecto(void);
void pua_asigna_defecto(int16_t estilo, BOOL acotar);
void pua_reinicia(void);               // tests: every setting back to its start
