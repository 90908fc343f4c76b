// dibplant.h - the whole floor drawn in plan on the screen: beams, columns,
// shear-wall screens, panels and loads, then the marks of the floor
// operation that is running; the columns and screens themselves; the
// visible-window culling and the small screen line primitives the floor
// drawings share.
//
// Zones: every floor drawing takes `modo`, MAPA (1) the overview map (beams
// as axis lines, columns and screens as outlines, nothing else) or PANTALLA
// (2) the full drawing of the drawing zone.
//
// State (this module's, living for the run; the table of overlays is the
// caller's copy, the rest plain values):
//   s_dibuja_solo_estructuras   restriction 0 all, 1 structure only, 2 nothing;
//                               written only through dp_pon_dibuja_solo_estructuras
//   s_ventana_min/_max          visible window, turned by the view rotation;
//                               rewritten by each drawing of the floor and
//                               by dp_pon_ventana_visible (culling reads it
//                               on zoomed views only)
//   s_redibuja_pilares_extremos the beam-list drawing redraws the columns at
//                               the ends of the beams it drew (starts 1)
//   s_seleccion, s_tipo_seleccion, s_panyo_actual
//                               what the running operation selected (private:
//                               the operations draw their selections through
//                               their overlay slots)
//   s_trozo_seleccionado        the selected beam piece; written only through
//                               dp_resalta_trozo and dp_selecciona_trozo
//   s_linea_gruesa_xor          the thick-line primitives draw with their own
//                               exclusive-or attributes while set (starts 1)
//
// Overlays.  What other subsystems draw over the floor (references, slab
// reinforcement, beam alignments and envelopes, waffle domes, equalization
// lines, section lines, steel columns and base plates, ...) is reached
// through one table, dp_capas_t, with a slot each.  The owner of an overlay
// fills its slot when it starts (dp_registra_capas with the table changed);
// an empty slot draws nothing, as an operation that is not running.  A slot
// decides itself whether its view is on; the floor drawing calls it only in
// the menu row, the restriction and the state its step names.
//
// Departures, faults mended:
//   - the restriction set to a value outside 0..2 is reported and not
//     stored (the drawing would assert on it later): it keeps its value;
//   - an unknown drawing kind of a column and a joist highlight other than
//     0, 1 or 2 are reported once and drawn as the plain kind after Ignore;
//   - a circular column of radius 0 and a polygon of fewer than three
//     vertices are drawn as their centre mark; nothing divides by the radius.
#pragma once

#include <cstdint>

#include "listas.h"
#include "plat_base.h"
#include "punto.h"

struct vplan_salida_t;
struct planta_uni_t;
struct bigpilar_t;
struct pantalla_uni_t;
struct trozo_viga_t;
struct viga_incl_t;
struct panyo_t;
struct viga_t;
struct vigueta_t;

#define MAPA 1
#define PANTALLA 2

#define DIBPLANT_DIBUJAR_TODO 0
#define DIBPLANT_DIBUJAR_SOLO_ESTRUCTURAS 1
#define DIBPLANT_NO_DIBUJAR_NADA 2

/* ---------------------------------------------------------------- overlays */

typedef void (*dp_capa_t)(struct vplan_salida_t *salida, struct planta_uni_t *planta);

typedef struct dp_capas_t {
    void (*contornos_obra)(void);                          // the job plan's contours
    void (*cargas)(struct planta_uni_t *planta, int16_t modo);   // loads, while their view is on
    // A waffle or drop panel with its domes (waffle-dome view).
    // (screen: no pens, divisor 1)
    void (*casetones)(struct vplan_salida_t *salida, struct panyo_t *panyo, const BYTE *plumas,
                      int32_t divEscala, struct planta_uni_t *planta);
    // Panel operation running (0 none; 2 edit, 4 and 5 selection, 6 domes).
    int16_t (*operacion_panyos)(void);
    // State of the equalization-line operation and the line kind it draws.
    int16_t (*estado_igualacion)(int16_t *tipo);
    void (*lineas_igualacion)(int16_t tipo, int16_t estado, struct planta_uni_t *planta);
    // A panel erased and drawn again (operation 2, and the panels selected in 4 and 5).
    void (*redibuja_panyo)(struct panyo_t *panyo, int16_t resaltar, struct planta_uni_t *planta);
    // The solid-strip lines at the joist ends (the floor types).
    void (*lineas_macizado)(lista_t *viguetas, double cos, double sin, const punto_t *paso, lista_t *contorno,
                            double entrega, int16_t opcion, int16_t uno);
    // The joist labels of a one-way panel (beam results).
    void (*rotulos_viguetas)(struct vplan_salida_t *salida, struct panyo_t *panyo);
    // The current beam's section for the section highlight (NULL none).
    void *(*seccion_viga_actual)(struct viga_t **viga);
    dp_capa_t referencias;             // column, support and beam references
    dp_capa_t armado_losas;            // slab reinforcement views (meshes present)
    dp_capa_t alineaciones_vigas;      // row 21: beam alignments
    dp_capa_t vigas_inclinadas;        // the inclined beams of the floor program
    dp_capa_t seleccion;               // what the running operation picked (alignments, inclined beams)
    dp_capa_t envolventes;             // row 6: force envelopes of the alignment
    dp_capa_t porticos;                // frames selected for envelopes and labels
    dp_capa_t indices_panyos;          // panel operation 4: panel positions
    dp_capa_t etiquetas_panyos;        // row 24: panel labels
    dp_capa_t armadura_base;           // row 26: base reinforcement
    dp_capa_t secciones;               // menu 1 row 25: section lines
    dp_capa_t entrada_armado;          // slab-reinforcement entry and comparison
    dp_capa_t operaciones;             // floor reinforcements, deletion, prolongation,
                                       // panel data, change, error and minimum-moment marks
    dp_capa_t alveoplacas;             // hollow-core alignments
    // The drawer of one inclined beam from its two points.
    void (*viga_inclinada)(double ancho, const punto_t *p, const punto_t *q, int16_t codigo, uint16_t grupo);
    // A steel column: profile or base plate (steel and base-plate subsystems).
    void (*pilar_metalico)(struct bigpilar_t *bp, BOOL dibujar_placa);
    // The column-dimensioning operation is running (columns not culled).
    BOOL (*dimensionando_pilares)(void);
    // The box of the floor's section lines (sections operation): CIERTO with
    // new corners in *min and *max when the floor has some.
    BOOL (*limites_secciones)(struct planta_uni_t *planta, punto_t **min, punto_t **max);
    // Menu 0 row 15, after a full redraw: the beam series' pens are gone.
    void (*series_redibujado)(void);
} dp_capas_t;

void dp_registra_capas(const dp_capas_t *capas);   // copied; NULL empties every slot
const dp_capas_t *dp_capas(void);

/* ---------------------------------------------------------------- state */

extern int16_t s_redibuja_pilares_extremos;
extern punto_t s_ventana_min, s_ventana_max;
extern uint8_t s_linea_gruesa_xor;

void dp_pon_dibuja_solo_estructuras(int dibuja_solo_estructuras);
int dp_dibuja_solo_estructuras(void);
struct trozo_viga_t *dp_trozo_seleccionado(void);
BOOL dp_vista_ampliada(void);   // the view is zoomed: drawings cull by the window
void dp_pon_ventana_visible(void);   // s_ventana_min/_max from the screen's present view
void dp_reinicia(void);         // every value back at its start, switches read again (tests)

// CIERTO when a screen is laid out to draw on.  Before the program has laid
// out its main window (and in a run without one) the drawing routines that
// operations call to show what they changed draw nothing.
BOOL dp_hay_pantalla(void);

// The environment switches of the floor drawing, each read once.
// VER_EXTERIOR: a panel's contours are drawn with its computed exterior
// contour on top, in colour 10.
enum { DP_VIGASPANT, DP_PILARPANT, DP_NO_RELL_VCIM, DP_DIB_ALV, DP_VER_EXTERIOR, DP_NUM_INTERRUPTORES };
BOOL dp_interruptor(int cual);

/* ---------------------------------------------------------------- the whole floor */

void dp_dibuja_planta(struct vplan_salida_t *salida, struct planta_uni_t *planta, int16_t modo);
void dp_resalta_trozo(struct trozo_viga_t *trozo, int16_t pluma, struct planta_uni_t *planta, int16_t fijar);
void dp_selecciona_trozo(struct trozo_viga_t *trozo, struct planta_uni_t *planta);
void dp_dibuja_vigas_inclinadas(struct viga_incl_t **vigas_inclinadas, int32_t n, struct planta_uni_t *planta);
void dp_dibuja_viga_inclinada(struct viga_incl_t *vii, int16_t resaltar, struct planta_uni_t *planta);
// The mark of end `extremo` (1 the first, 2 the second) of an inclined
// beam, when that end's support is on the floor: a cross of 0.75 times the
// beam's width over the support point, colour 12, in exclusive-or (a
// second drawing erases it).  Nothing without a screen.
void dp_marca_extremo_inclinada(struct viga_incl_t *vii, int16_t extremo, struct planta_uni_t *planta);
void dp_dibuja_contornos_obra(void);

/* ---------------------------------------------------------------- panels and joists */

#define DIBPLANT_VIGUETAS_NORMAL 0

void dp_dibuja_panyo(struct panyo_t *pa);
void dp_color_viguetas(int16_t reticular, int16_t error);   // saves; the caller restores
// Returns whether some joist has a solid strip at an end.
BOOL dp_dibuja_viguetas(lista_t *viguetas, int16_t resalte, struct panyo_t *pa, struct planta_uni_t *planta);
void dp_dibuja_vigueta_sola(struct vigueta_t *vt, struct panyo_t *pa, struct planta_uni_t *planta);
// resalte 0 normal, 1 colour 14, 2 colour 12.
void dp_dibuja_vigueta(struct vigueta_t *vt, int16_t resalte, struct planta_uni_t *planta);
// A marked joist (vt_marca) gets a circle two pixels across at its
// midpoint, in colour 1, the colour then back to 9; an unmarked one nothing.
void dp_dibuja_marca_vigueta(struct vigueta_t *vt);
void dp_dibuja_canto_abaco(struct panyo_t *pa, int16_t propio);
// New list of new points: the closed contour moved by d, inwards with hacia_dentro.
lista_t *dp_contorno_desplazado(lista_t *contorno, double d, BOOL hacia_dentro);
void dp_dibuja_contorno_panyo(struct panyo_t *pa, int16_t modo);
void dp_resalta_contorno_panyo(struct panyo_t *pa);
// An equalization line drawn (or, drawn again, erased) in exclusive-or while
// the operation's state is neither 0 nor 10 and the line shows in it.
struct opc_lineas_igualacion_t;
struct linea_igualacion_t;
void dp_dibuja_linea_igualacion(const struct opc_lineas_igualacion_t *opciones, const struct linea_igualacion_t *linea,
                                struct planta_uni_t *planta);

/* ---------------------------------------------------------------- hollow-core panels */

// The pieces of a hollow-core panel with their borders, end lines, data
// texts and bevelled lengths, on any channel (the screen in exclusive-or).
// tipo_dibujo 0 normal, 1 highlighted (colour 14), 2 selected (12); off the
// screen only 0.  Every coordinate and height is divided by escala; the
// layers are the view options' (95..103 on a sheet).  con_textos: the data
// texts are written.
void dp_dibuja_alveoplaca(struct alv_panyo_t *alv, int16_t tipo_dibujo, struct vplan_salida_t *salida, double escala,
                          const struct vistas_alveoplacas_t *vistas, int16_t con_textos);
// Whether a piece shows the same data as the one before it (NULL: the first).
BOOL dp_placa_igual_anterior(const struct elemento_alveoplaca_t *placa, const struct elemento_alveoplaca_t *anterior,
                             const struct alv_panyo_t *alv, const struct vistas_alveoplacas_t *vistas);
// The data text of a piece ("''" for a repeat); a new string.
char *dp_texto_placa(const struct elemento_alveoplaca_t *placa, const struct elemento_alveoplaca_t *anterior,
                     struct alv_panyo_t *alv, const struct vistas_alveoplacas_t *vistas);

/* ---------------------------------------------------------------- culling */

BOOL dp_punto_visible(const punto_t *p);
BOOL dp_punto_fuera_caja(const punto_t *p, const punto_t *min, const punto_t *max);
// The box of p1-p2, turned by the view rotation, overlaps vmin-vmax.
BOOL dp_caja_en_ventana(const punto_t *vmin, const punto_t *vmax, const punto_t *p1, const punto_t *p2);

/* ---------------------------------------------------------------- columns and screens */

void dp_dibuja_pilares(lista_t *pilares, int16_t modo);
void dp_atributos_pilar(int16_t color, int16_t xor_, int16_t trama);
// resalte 1 colour by drawing kind, -1 highlight in 12 with the thick line, 0 current colour.
void dp_dibuja_pilar(struct bigpilar_t *bp, int16_t modo, int16_t resalte);
void dp_dibuja_pantallas(lista_t *pantallas, int16_t modo);
void dp_dibuja_pantalla(struct pantalla_uni_t *paun, int16_t modo, int16_t resalte);
void dp_dibuja_arranque_pilar(int16_t espaciado, struct bigpilar_t *bp);
int16_t dp_color_dibujo(int dib);   // 0 -> 4, 2 -> 2, 3 -> 1

/* ---------------------------------------------------------------- screen line primitives */

void dp_linea_pantalla(struct vplan_salida_t *salida, double x1, double y1, double x2, double y2);
void dp_linea_doble(double x1, double y1, double x2, double y2);
void dp_linea_doble_pixels(punto_t *p, punto_t *q);    // pixels, y upwards
void dp_linea_triple_pixels(punto_t *p, punto_t *q);
void dp_circulo_pixels(double x, double y, double r);
void dp_circulo(double x, double y, double r);          // floor units
void dp_circulo_punto(punto_t *centro, double r);       // centre in pixels
