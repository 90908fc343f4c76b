// muroplan.h - the drawings of a basement wall: the drawing record of one
// wall, its floor ranges, the vertical cut line, the sections of its pieces
// along that line, the foundation adjustment of its outline, the two sheets
// (outline elevation and section elevation) and the bar schedule with its
// marks.
//
// Records: datos_muros is created empty by muroplan_crea_datos and owned by
// the wall sheet driver of the construction drawings, which fills it, calls
// the steps below in this order and frees it with muroplan_libera_datos:
//     crea -> floors, options, layers, pens, heights, widths, concretes,
//     covers -> muroplan_x_corte -> slab levels, foundation, per-floor bars
//     -> muroplan_ajusta_base_contenedor -> muroplan_secciones (into
//     secciones) -> muroplan_posiciones -> one or both sheets -> libera.
// The record owns its arrays, its seccion records (not the pieces they
// point at) and its posicion_muro marks; referencia and the layer
// descriptors are the caller's.
//
// Indices: per-floor arrays hold one element a floor of the cut range,
// counted from its first floor; sections share that index (one section a
// floor).  tipos_forjado and the slab levels hold one element more: element
// 0 is the junction below the cut range, element i + 1 the top of floor i.
//
// Lengths in metres, plane coordinates of the container's plane; drawing
// coordinates are model ones divided by divEscala.  Tolerant comparisons use
// 0.00005.
//
// Departures, on purpose:
//   - The cuts of the vertical line with a contour are paired in order and
//     an odd count is said to be an internal error after which the pairing
//     goes on, reading past the list (a cut line through a contour vertex
//     gives one).  muroplan_secciones reports it naming the wall and gives
//     NULL; muroplan_dibuja_alzado_secciones then draws nothing for that
//     wall (instead of the internal error of a record without sections).
//   - The footing's bars along the wall are spaced by dividing by their
//     count less one; with fewer than two bars the spacing is 0.
//   - After an ignored check (a section index past the list, a bar kind
//     outside 0 to 11) nothing is indexed: the function returns FALSO with
//     an empty description.
//
// The wall sheet driver of the construction drawings, which fills the
// record from the job (with the floor model's slab levels) and calls these
// steps, is pln_plano_alzado_muros (plans/drawings/almuros.h; its slots in
// plans/fncalzmu.h).
#pragma once

#include <cstdint>

#include "array.h"
#include "dcpcapa.h"
#include "murofrnt.h"
#include "plat_base.h"
#include "velklim.h"
#include "vplan.h"

// One interval of a wall piece on the cut line (y1 <= y2).  Named after its
// module: `seccion` is the beam frames' span section, linked in the same
// programs.
typedef struct muroplan_seccion {
    double y1, y2;
    muro_frnt *muroFrnt;   // not owned
} muroplan_seccion;

// One bar mark of the wall.
typedef struct posicion_muro {
    int16_t diametro;      // index in the steel's series, -1 when new
    int16_t acero;         // -1 when new
    double longitud;       // straight length (m)
    uint16_t cantidad;     // bars with this mark in the wall
    double patilla1, patilla2;   // hooks or bends at the two ends, 0 when none
    uint16_t horizontal;   // 1 for bars laid along the wall
    uint16_t numero;       // the mark number
} posicion_muro;

// The description of one kind of bar of one floor.
typedef struct barra_muro {
    int16_t diametro, acero, hormigon;
    double longitud;
    uint32_t cantidad;
    double separacion, solape, patilla1, patilla2;
    uint16_t horizontal;
} barra_muro;

// Bar kinds.
#define BARRA_MURO_VERT_DER 0
#define BARRA_MURO_VERT_IZQ 1
#define BARRA_MURO_SOLAPE_DER 2
#define BARRA_MURO_SOLAPE_IZQ 3
#define BARRA_MURO_HORIZ_DER 4
#define BARRA_MURO_HORIZ_IZQ 5
#define BARRA_MURO_TRANSVERSAL 6
#define BARRA_MURO_ZAPATA_LONG 7
#define BARRA_MURO_ZAPATA_TRANS 8
#define BARRA_MURO_ESPERA_DER 9
#define BARRA_MURO_ESPERA_IZQ 10
#define BARRA_MURO_CORONACION 11
#define NUM_TIPOS_BARRA_MURO 12

// Slab kinds at a junction.
#define FORJADO_NINGUNO 0
#define FORJADO_DERECHA 1
#define FORJADO_IZQUIERDA 2
#define FORJADO_AMBOS 3

#define MUROPLAN_TIPO_LONGITUD 11   // lengths shown in centimetres

typedef struct datos_muros {
    uint16_t planta_inicio, planta_fin;           // drawn floors, clamped to the wall
    uint16_t planta_ini_muro, planta_fin_muro;    // the wall's floors
    const char *referencia;                       // not owned
    opcCapa_t *capa_contenedor, *capa_contorno, *capa_textos, *capa_armado, *capa_cotas, *capa_sexta;   // not owned
    array_t *arr_diametro_horiz_izq, *arr_diametro_horiz_der;     // elem_U_SHORT, per floor
    array_t *arr_diametro_vert_izq, *arr_diametro_vert_der;
    array_t *arr_diametro_trans;
    array_t *arr_separacion_horiz_der, *arr_separacion_horiz_izq;  // elem_DOUBLE, per floor
    array_t *arr_separacion_vert_der, *arr_separacion_vert_izq;
    array_t *arr_separacion_horiz_trans, *arr_separacion_vert_trans;
    array_t *arr_num_ramas_trans;                 // elem_U_SHORT; 0: no ties on that floor
    double recubrimiento[3];                      // side, top, (not read)
    array_t *marcas_planta;                       // elem_BOOL, per floor: lapped junction above
    array_t *anchos_izq, *anchos_der;             // elem_DOUBLE, per floor
    array_t *longitudes;                          // elem_DOUBLE: window width of each floor
    array_t *secciones;                           // seccion pointers, upwards; NULL until built
    double x_corte;
    uint16_t con_sismo;
    uint16_t acero_vertical, acero_horizontal;
    uint16_t hormigon;
    array_t *hormigones;                          // elem_U_SHORT, per floor
    uint16_t con_posiciones;                      // labels carry their mark number
    // the sheet's options
    uint16_t con_alzado_contorno, con_alzado_secciones, opcion_reservada1, opcion_reservada2;
    uint16_t mostrar_alzado_armados, marcar_recubrimientos, mostrar_armados, mostrar_contorno;
    BYTE pluma_contorno, pluma_armado;
    double altura_texto, altura_texto_armado;     // paper metres
    array_t *tipos_forjado;                       // elem_U_SHORT, per junction
    array_t *cotas_forjado_der, *cotas_forjado_izq;   // elem_PUNTO2D: bottom, top level
    double tolerancia_cambio;                     // width change per height for continuous bars
    uint16_t con_cimentacion, con_zapata, con_armado_zapata;
    double cimentacion[3];                        // right toe, left toe, depth
    uint16_t hormigon_cimentacion;
    int16_t acero_trans_zapata, diametro_trans_zapata;
    double separacion_trans_zapata, patilla1_zapata, patilla2_zapata;
    int16_t acero_long_zapata, diametro_long_zapata;
    uint16_t num_barras_long_zapata;
    double recubrimiento_cimentacion[3];          // ends and sides, (not read), bottom
    array_t *posiciones;                          // posicion_muro pointers
} datos_muros;

// --- the record ---
datos_muros *muroplan_crea_datos(void);
void muroplan_libera_datos(datos_muros **datos);   // *datos NULL afterwards

// --- floors, cut line, sections ---
// Clamps the drawn range to the wall; the cut range reaches one floor
// beyond each end where the wall goes on.
void muroplan_plantas_corte(uint16_t primera_muro, uint16_t ultima_muro, uint16_t *planta_inicio,
                            uint16_t *planta_fin, uint16_t *planta_inicio_corte, uint16_t *planta_fin_corte);
// The abscissa of the cut: the middle of the widest part free of openings.
double muroplan_x_corte(const lista_murofrnt *lista, uint16_t id, const datos_muros *datos, uint16_t planta_inicio,
                        uint16_t planta_fin, uint16_t planta_inicio_corte, uint16_t planta_fin_corte);
// Moves the bottom of the container outline down to the foundation.
void muroplan_ajusta_base_contenedor(lista_murofrnt *lista, uint16_t id, const datos_muros *datos);
// New list of seccion pointers, ordered upwards; NULL after a report when
// the cut line cannot be paired or the wall is unknown.
array_t *muroplan_secciones(const lista_murofrnt *lista, uint16_t id, datos_muros *datos);
// Clips a segment to the window: FALSO when nothing of it is drawn (both
// ends beyond one side, or no cut where an end lies outside).
BOOL muroplan_recorta_segmento(double *x1, double *y1, double *x2, double *y2, const limites_t *ventana);
// The drawing window of floors planta_a..planta_b.
limites_t muroplan_limites_dibujo(const contenedor *contenedor, uint16_t planta_a, uint16_t planta_b);

// --- the sheets (salida an open plot channel, divEscala > 0) ---
void muroplan_dibuja_alzado_contorno(vplan_salida_t *salida, const lista_murofrnt *lista, uint16_t id,
                                     datos_muros *datos, double divEscala);
void muroplan_dibuja_alzado_secciones(vplan_salida_t *salida, const lista_murofrnt *lista, uint16_t id,
                                      datos_muros *datos, double divEscala);

// --- the bar schedule ---
// Bars of spacing separacion over longitud: at least 2.
uint16_t muroplan_numero_barras(uint16_t diametro, uint16_t acero, double longitud, double separacion);
// The description of one kind for section ind_seccion and wall length
// longitud_muro; FALSO (an empty description) after a failed check.
BOOL muroplan_datos_barra(const datos_muros *datos, uint16_t tipo_barra, uint32_t ind_seccion,
                          double longitud_muro, barra_muro *barra);
// Fills posiciones for the drawn floors; numbers from primer_numero + 1.
void muroplan_posiciones(datos_muros *datos, const lista_murofrnt *lista, uint16_t id, uint16_t planta_inicio_corte,
                         uint16_t planta_fin_corte, uint16_t planta_inicio, uint16_t planta_fin,
                         uint16_t primer_numero);
void muroplan_anyade_posicion(const datos_muros *datos, array_t *posiciones, uint16_t tipo_barra,
                              uint32_t ind_seccion, double longitud_muro, uint16_t primer_numero);
BOOL muroplan_busca_posicion(const array_t *posiciones, int16_t diametro, int16_t acero, double longitud,
                             uint16_t *numero, double patilla1, double patilla2, uint16_t horizontal);
// The vertical bars of one face continue through the junction above
// section i (kind 0 right, 1 left).
BOOL muroplan_barras_continuas(const datos_muros *datos, uint32_t ind_seccion, BOOL izquierda);
