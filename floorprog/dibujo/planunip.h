// planunip.h - the content of a floor group written into a drawing.
//
// Columns, beams, slab panels with their joists, hatches, symbols and texts
// go to the current output channel (a plot file or a DXF file), each family
// on its own layer (a row of plvElementos) with its own pen (the same row of
// the sheet's pen array; 0 leaves the family out).  The routines that draw
// each family on the screen already know its geometry; for drawings they run
// collecting: they append segments, circles and texts to the drawing lists
// below, and this module writes each list on the family's layer with the
// family's pen and empties it.
//
// Drawing lists (this module's, each NULL until first used; emptied by the
// step that filled it):
//   puLineas    point pairs, a line each: column start hatches, reference
//               lines of joist moments (lives from step 3 to step 7);
//   puLineas2   point pairs, a segment each (outline pieces);
//   puCirculos  point pairs, a centre and a point whose x is the radius;
//   puTextos    point texts (ptx_t).
// The points and texts in the lists belong to the lists.
//
// The joist-end toggle decides in which order the two ends of a joist line
// are stored (origin first while set); it flips after every line and is
// never reset, so the alternation runs on across panels and sheets.
//
// The label families of the floor (beam labels, span names, column and
// trimmer references, joist lengths, levels, panel labels, alignment
// labels, section marks) and the drawers of other subsystems (waffle domes,
// steel column outlines, inclined beams, hinges, beam interiors, the joist
// symbol, slab hatches and waffle axes, solid strips) are reached through
// one table, pu_etiquetas_t; an empty slot draws nothing.
//
// Departures, faults mended:
//   - the shear texts of a sheet with p[25] set and p[26] 0 were written
//     with pen 0 on row 26's layer; they go out with p[25] on row 25's layer;
//   - a scale divisor of 0 or below is refused before anything is drawn
//     (nothing divides by it);
//   - the column outlines give a shear wall's contours once, at its first
//     part, not once for each of its parts.
#pragma once

#include <cstdint>

#include "listas.h"
#include "plat_base.h"
#include "punto.h"

struct vplan_salida_t;
struct planta_uni_t;
struct panyo_t;
struct bigpilar_t;
struct vigueta_t;
struct ptx_t;
struct defplano_planta_t;
struct replanteo_t;
struct viga_t;

extern lista_t *puLineas, *puLineas2, *puCirculos, *puTextos;

/* ---------------------------------------------------------------- the label families */

// A support reference of the trimmer references: its text at a point, of an element.
typedef struct pu_ref_apoyo_t {
    punto_t punto;
    const char *texto;
    const void *elemento;
} pu_ref_apoyo_t;

typedef void (*pu_segmento_cb_t)(double x1, double y1, double x2, double y2);
typedef void (*pu_circulo_cb_t)(double x, double y, double r);

typedef struct pu_etiquetas_t {
    // texts into puTextos
    void (*rotulos_vigas)(struct planta_uni_t *planta, BOOL con_tramos);
    void (*nombres_tramos)(struct planta_uni_t *planta, int16_t tipo_replanteo, BOOL con_rotulos,
                           BOOL es_replanteo, int32_t divEscala);
    void (*referencias_pilares)(struct planta_uni_t *planta);   // places them (label points)
    void (*textos_viguetas)(struct planta_uni_t *planta);
    void (*rotulos_alineaciones)(struct planta_uni_t *planta);
    // texts into puTextos, segments and circles into puLineas2 and puCirculos
    void (*cotas)(struct planta_uni_t *planta, int16_t modo);
    void (*etiquetas_plano)(struct planta_uni_t *planta, BOOL solo_unidir);
    void (*secciones)(struct planta_uni_t *planta, int32_t divEscala);
    BOOL (*simbolo_losas)(void);   // the slab symbol is shown on this plan
    BOOL (*con_numero)(void);      // panels show their number on this plan
    // the trimmer references placed, then each support's (refs gets pu_ref_apoyo_t *, the module's)
    void (*referencias_brochales)(struct planta_uni_t *planta, lista_t *refs);
    // drawers of other subsystems
    void (*casetones)(struct vplan_salida_t *salida, struct panyo_t *panyo, const BYTE *plumas, int32_t divEscala,
                      struct planta_uni_t *planta);
    void (*pilar_metalico)(struct bigpilar_t *bp, pu_segmento_cb_t segmento, pu_circulo_cb_t circulo);
    // point pairs of one family of one element into lineas (and circles into circulos)
    void (*vigas_inclinadas)(struct planta_uni_t *planta, lista_t *lineas, lista_t *textos);
    void (*articulaciones)(struct viga_t *viga, lista_t *lineas, lista_t *circulos);
    void (*simbolo_viguetas)(struct panyo_t *panyo, lista_t *lineas);
    void (*rayado_losa)(struct panyo_t *panyo, lista_t *lineas);
    void (*ejes_reticular)(struct panyo_t *panyo, lista_t *lineas);
    void (*lineas_macizado)(struct panyo_t *panyo, lista_t *lineas);
} pu_etiquetas_t;

void pu_registra_etiquetas(const pu_etiquetas_t *etiquetas);   // copied; NULL empties every slot
// The pens of the sheet pu_dibuja_planta is drawing (NULL outside it) and
// its scale divisor (1 outside it).
const BYTE *pu_plumas_en_curso(int32_t *divEscala);
// The channel of the sheet being drawn, NULL outside a sheet.
struct vplan_salida_t *pu_salida_en_curso(void);
const pu_etiquetas_t *pu_etiquetas(void);

/* ---------------------------------------------------------------- lists */

// Draws the list (absent: nothing) with fpx_dibuja_lista when the pen is not
// 0, then empties it, passing each item to libera when given.  Returns 1.
int pu_dibuja_lista(struct vplan_salida_t *salida, lista_t *lista, char tipo, BYTE pluma, const char *capa,
                    int no_usado, int32_t divEscala, l_destructor_t libera);
// The items of a 1-based pointer array moved into a list, drawn and freed;
// the array is destroyed.
int pu_lista_de_array(struct vplan_salida_t *salida, struct array_t *array, char tipo, BYTE pluma,
                      const char *capa, int no_usado, int32_t divEscala);
void pu_libera_listas(void);   // the four lists emptied and destroyed

/* ---------------------------------------------------------------- collectors */

void pu_anyade_par(punto_t *p1, punto_t *p2);        // to puLineas; takes both
void pu_anyade_segmento(punto_t *p1, punto_t *p2);   // to puLineas2; takes both
void pu_anyade_circulo(punto_t *centro, double radio);   // takes the centre
// A point text of the given height and angle (radians) from its corner into puTextos.
void pu_texto_pendiente(const punto_t *esquina, const char *texto, double alto, double angulo);
// Copies to puLineas2 with a_lista, else on the screen; equal points nothing.
void pu_segmento_o_pantalla(const punto_t *p1, const punto_t *p2, BOOL a_lista);
void pu_circulo_o_pantalla(const punto_t *centro, double radio, BOOL a_lista);
void pu_segmento_cb(double x1, double y1, double x2, double y2);
void pu_circulo_cb(double x, double y, double r);
// The end points of a dashed line of n dashes (2u long, gaps u) into lista.
void pu_discontinua(const punto_t *p1, const punto_t *p2, int16_t n, lista_t *lista);
// The two ends of a joist line into lista, in the toggle's order; flips it.
void pu_extremos_vigueta(struct vigueta_t *vt, lista_t *lista);
BOOL pu_origen_primero(void);                        // the toggle
// The start hatch of a column into puLineas: n lines, side -1 or 1.
void pu_rayado_arranque(struct bigpilar_t *bp, int16_t n, int16_t lado);

/* ---------------------------------------------------------------- the floor */

// Column axes run through the column (1, the job's default) or stop at its faces (0).
void pu_pon_ejes_completos(BYTE si);
// The content of the floor, family by family.  Returns 1; 0 (nothing drawn)
// when divEscala is 0 or below.
int pu_dibuja_planta(struct vplan_salida_t *salida, struct planta_uni_t *planta, const BYTE *plumas,
                     const struct defplano_planta_t *plano, int16_t e, const struct replanteo_t *replanteo, BOOL desnivel,
                     BOOL con_casetones, int32_t divEscala);
