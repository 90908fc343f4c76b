// bigpilar.h - column records of a floor group: one for every column line
// of the job that crosses the group, one for every part of a shear wall
// standing on it.
//
// A column record points back into the job (vdefObra) by column-line number
// and floor: its kind, section, angle and name are read from the job's
// column record whenever they are asked for.  It holds only its centre, its
// outline polygon and its name label.  A shear-wall part carries its own
// widths and angle.
//
// Floors: the job's column has primeraPlanta P and numPlantas n per-floor
// records; a record made for floor f (nplanta = f - 1) reads per-floor
// record f-1-P, and at the start floor (nplanta = P - 1) record 0.
//
// Outline: the polygon `poligono` (four vertices counter-clockwise from the
// corner bottom-left in the column's axes), or for a circular column (no
// polygon) the circle of radius bp_radio around `centro`.
//
// Label: `posRotulo` is a keypad digit 1..9 (1 bottom-left, 5 centre, 9 top
// right; 0 read as 5; negative: the same position, hidden), `desplRotulo`
// the offset of the label's reference point from the outline point at that
// position.  Names are h high (the shared text height of column names) and
// as wide as their length in the plot font.
//
// Ownership: the record owns its polygon (bp_libera frees both).  The floor
// record's column list holds the records; a floor copy shares them.
#pragma once

#include <cstdint>
#include "listas.h"
#include "obra.h"
#include "poligon.h"
#include "punto.h"

struct planta_uni_t;
struct miembro_metalico_t;

// Kinds (bp_tipo).
#define PIL_RECT 0
#define PIL_CIRC 1
#define PIL_METAL 2
#define PIL_METALT 3

// Drawing states (bp_dib); 1 is never produced.
#define NACE 0
#define MUERE 2
#define CONTINUA 3

typedef struct bigpilar_t {
    uint16_t glpilar;         // column line 1..numPilares, or used shear wall 1..numGeoUsadas
    punto_t desplRotulo;      // label offset from the outline point at posRotulo
    poligono_t *poligono;     // owned; NULL for a circular column
    int8_t posRotulo;         // keypad digit; 0 not placed; negative hidden
    int8_t pilarOpantalla;    // 0 column, 1 shear-wall part
    punto_t centro;           // centre in plan at its floor
    int16_t nplanta;          // floor number minus one
    double dimx;              // shear-wall part: width along its x axis; column 0
    double dimy;              // shear-wall part: width along its y axis; column 0
    double angulo;            // shear-wall part: angle in radians; column 0
} bigpilar_t;

// --- making and freeing ---
bigpilar_t *bp_crea(poligono_t *poligono, uint16_t glpilar, int16_t nplanta);
bigpilar_t *bp_crea_de_pantalla(poligono_t *poligono, uint16_t ind, int16_t nplanta, double x, double y,
                                double dx, double dy, double angulo);
void bp_libera(bigpilar_t *bp);        // its polygon and the record
void bp_libera_lista(void *bp);        // the same as a list-element destructor

// --- kind and dimensions ---
BOOL bp_es_de_pantalla(const bigpilar_t *bp);
uint16_t bp_glpilar(const bigpilar_t *bp);
uint16_t bp_ind_pantalla(const bigpilar_t *bp);
planta_pilar_t *bp_pilar_planta(const bigpilar_t *bp);
int bp_tipo(const bigpilar_t *bp);
BOOL bp_es_circ(const bigpilar_t *bp);
BOOL bp_es_rectangular(const bigpilar_t *bp);
BOOL bp_es_metalico(const bigpilar_t *bp);
BOOL bp_es_metalt(const bigpilar_t *bp);
double bp_radio(const bigpilar_t *bp);
double bp_angulo(const bigpilar_t *bp);
void bp_dimensiones(const bigpilar_t *bp, double *dx, double *dy);
void bp_dimensiones_planta(const planta_pilar_t *plPilar, const pilar_t *pilar, BOOL nace, double *dx,
                           double *dy);
struct miembro_metalico_t *bp_pieza(const bigpilar_t *bp);
struct miembro_metalico_t *bp_piezamet_de_planta(const planta_pilar_t *plPilar, const pilar_t *pilar,
                                                 BOOL nace, BOOL conResultados);
double bp_area(const bigpilar_t *bp);
BOOL bp_piezas_iguales(const planta_pilar_t *pi1, const planta_pilar_t *pi2);

// --- position, name, groups ---
punto_t *bp_centro(bigpilar_t *bp);
void bp_posicion(const bigpilar_t *bp, obra_t *obra, double *x, double *y);
const char *bp_nombre(const bigpilar_t *bp);
void bp_grupos(const bigpilar_t *bp, uint16_t *ngi, uint16_t *ngf);
char bp_cimentacion_o_apeo(const bigpilar_t *bp);
uint16_t bp_primera_planta_pantalla(const bigpilar_t *bp);
double bp_angulo_pantalla(const bigpilar_t *bp);
pantalla_t *bp_pantalla(const bigpilar_t *bp, const pantUsada_t **pantUsada);   // pantUsada may be NULL
int16_t bp_placa_anclaje(const bigpilar_t *bp);
poligono_t *bp_poligono(const bigpilar_t *bp);
void bp_asigna_poligono(poligono_t *pg, bigpilar_t *bp);   // the old one is not freed
int bp_dib(const bigpilar_t *bp);

// --- lists ---
bigpilar_t *pl_pilar_n(int32_t n, struct planta_uni_t *pl);            // 1-based; NULL for 0
int32_t pl_posicion_pilar(const bigpilar_t *bp, struct planta_uni_t *pl);   // 0 for NULL
bigpilar_t *bp_de_glpilar(uint16_t glpilar, const lista_t *lbps);
lista_t *bp_vigas_apoyadas(const bigpilar_t *bp, const lista_t *vigas);   // new list, the beams shared

// --- job-wide questions ---
BOOL bp_hay_cargas_en_pilares(void);
BOOL bp_hay_pilares_metalicos(void);

// --- outline: corners and extents ---
void bp_esquinas(const bigpilar_t *bp, punto_t esquinas[4]);
void bp_limites(double *xmin, double *xmax, double *ymin, double *ymax, const bigpilar_t *bp);
void bp_punto_posicion(const bigpilar_t *bp, int16_t pos, punto_t *p);

// --- outline: containment and contact ---
BOOL bp_contiene_punto_eps(const punto_t *p, const bigpilar_t *bp, double tol);
BOOL bp_contiene_punto(const punto_t *p, const bigpilar_t *bp);
BOOL bp_contiene_punto_tol(const punto_t *p, const bigpilar_t *bp);
BOOL bp_punto_en_contorno(const punto_t *p, const bigpilar_t *bp);
BOOL bp_es_vertice(const punto_t *p, const bigpilar_t *bp);

// --- outline: cuts with a line ---
lista_t *bp_contorno(const punto_t *p, const punto_t *q, int16_t recta, const bigpilar_t *bp);
BOOL bp_cortado_por_recta(const punto_t *p, const punto_t *q, int16_t recta, const bigpilar_t *bp);

// --- outline: nearest and farthest points ---
punto_t *bp_punto_mas_cercano(const punto_t *p, const bigpilar_t *bp);
punto_t *bp_punto_mas_lejano(const punto_t *p, const bigpilar_t *bp);
void bp_punto_cercano_recta(const bigpilar_t *bp, const punto_t *o, const punto_t *e, const punto_t *ref,
                            double distancia_proxima, punto_t *cercano);
void bp_proyeccion(const bigpilar_t *bp, const punto_t *ejeO, const punto_t *ejeE, double cos, double sin,
                   punto_t *proyeccion[2]);

// --- name labels ---
int8_t bp_rotulo(const bigpilar_t *bp, punto_t *despl);
void bp_asigna_rotulo(const punto_t *despl, int8_t pos, bigpilar_t *bp);
BOOL bp_rotulo_visible(const bigpilar_t *bp);
void bp_copia_rotulos(const lista_t *origen, const lista_t *destino);
int16_t bp_zona_punto(const punto_t *p, const bigpilar_t *bp, int16_t *tipo);   // the keypad position
punto_t *bp_coloca_rotulo(punto_t *p, bigpilar_t *bp, BOOL visible, double ancho, double alto);
int16_t bp_punto_rotulo(const bigpilar_t *bp, BOOL centrado, punto_t *p);
void bp_inicia_rotulo(void *sin_uso, punto_t *p, bigpilar_t *bp);
// The shared text height of column names (0.2 at start; defaults line 39).
float bp_altura_rotulo(void);
void bp_asigna_altura_rotulo(float h);
