// vkc.h - the loads of the current floor on the floor mode's screen: point,
// line and surface loads with their values, the polygon of a surface load
// being entered, the earth-pressure diagrams of the group's walls, the
// show/hide switch and the highlights the load operations use.
//
// Every load image is drawn in exclusive-or mode: drawing it twice leaves
// the screen as it was, and show, hide, highlight and move rest on that.
// Images are drawn in one of three modes (vkc_pon_modo_dibujo):
//
//     mode 0 normal       colour by CCE (surface outlines colour 9)
//     mode 1 marked       colour 2
//     mode 2 highlighted  colour 12
//
//     CCE     1  2  3  4  5  6  7  8
//     colour 14 15 10 13 11 12  9  8
//
// Toggling a normal image and then the same image in another mode turns
// it into that mode's image; doing it again turns it back.
//
// Module state: the loads-shown flag (on at start), the drawing mode, the
// batch flag (off only while a whole batch is drawn; when on, every single
// drawing sets up and restores the attributes itself), the highlighted load
// (a node of the current kind's list; not owned), the same-value marking
// flag, the polygon being entered (not owned) and the current load kind.
//
// Departures:
//   - on the screen the value texts are drawn inverted with the screen's
//     own text call rather than through the output channel, whose texts are
//     not inverted there: a second drawing would not erase them;
//   - (a fault mended) an earth-pressure CCE index of 128 or more and a diagram of size 0 are
//     reported as the rules say, and that diagram is skipped instead of
//     drawn with a colour or an arrow count taken from it.
#pragma once

#include <cstdint>

#include "listas.h"
#include "plat_base.h"
#include "punto.h"

typedef struct planta_uni_t planta_uni_t;
typedef struct carga_puntual_t carga_puntual_t;
typedef struct carga_lineal_t carga_lineal_t;

#define VKC_NORMAL 0
#define VKC_MARCADO 1
#define VKC_RESALTADO 2

typedef void (*vkc_dibujo_t)(void *carga);   // one load image

// ---- modes and colours
void vkc_pon_modo_dibujo(int modo);
int vkc_modo_dibujo(void);
int16_t vkc_color_carga(int cce, BOOL contorno);   // colour of the current mode

// ---- single images (drawn again, they erase)
void vkc_dibuja_carga_puntual(void *carga);
void vkc_dibuja_carga_lineal(void *carga);
void vkc_dibuja_carga_superficial(void *carga);   // outline, then fill and value
void vkc_dibuja_contorno_superficial(void *carga);
void vkc_dibuja_relleno_superficial(void *carga);
vkc_dibujo_t vkc_funcion_dibujo(int tipo);         // by EDCARG_* (NULL outside)
// The value at pixel (x, y), y upwards, through the current output channel.
void vkc_escribe_valor(double valor, double x, double y);
// An exclusive-or line of two model points with a 3 x 3 marker at the first.
void vkc_lado_con_marca(const punto_t *p, const punto_t *q);
// A closed polygon of points, edge by edge, each with its marker.
void vkc_poligono_con_marcas(const lista_t *poligono);

// ---- every load
// Mode 2 only: every load of the lists, then the polygon being entered.
void vkc_dibuja_cargas(lista_t *cpun, lista_t *clin, lista_t *csup, int modo);
void vkc_pon_poligono_entrada(lista_t *poligono);   // NULL: none
lista_t *vkc_poligono_entrada(void);

// ---- shown or hidden
BOOL mc_cargas_visibles(void);
void mc_muestra_cargas(planta_uni_t *pl);
void mc_oculta_cargas(planta_uni_t *pl);
// The hook of the floor-plan drawing, called after the floor is drawn.
void mc_redibuja_cargas(planta_uni_t *pl, int16_t modo);

// ---- highlights
void mc_pon_tipo_carga(int tipo);   // the kind the operations work on
int mc_tipo_carga(void);
nodo_lista_t *mc_carga_resaltada(void);
void mc_pon_carga_resaltada(nodo_lista_t *nodo);
BOOL mc_marcando_iguales(void);
void mc_pon_marcando_iguales(BOOL marcando);
void mc_conmuta_resaltado(vkc_dibujo_t dibujo, void *carga, BOOL fuerte);
void mc_apaga_resaltado(int olvidar, lista_t *cpun, lista_t *clin, lista_t *csup);
// Toggles the marked image of every load of the current kind that has the
// current CCE and exactly the current value.
void mc_resalta_iguales(lista_t *cpun, lista_t *clin, lista_t *csup);
void vkc_reinicia(void);   // module state back to its start (tests)

// ---- earth pressures
// The arrows of a diagram of size v on a line of length L.
int vkc_numero_flechas(double longitud);
void vkc_cabeza_flecha(double v, double *largo, double *ancho);
// One diagram on (x1, y1)-(x2, y2); the outer line in exterior (4 doubles)
// when given.  FALSO when refused (size 0).
BOOL vkc_dibuja_ley_empuje(double x1, double y1, double x2, double y2, double v, double *exterior);
// One face: the minimum, then the increment stacked on it.
void vkc_dibuja_empujes_cara(double x1, double y1, double x2, double y2, double minimo, double incremento,
                             int indCCEMinimo, int indCCEIncremento, double escala);
void vkc_dibuja_empujes(planta_uni_t *pl);
