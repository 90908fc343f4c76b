// dibsecc.h - the cross-section of a column piece in the column details and
// the column schedule: the concrete outline, the longitudinal bars, the
// closed ties and legs that wrap them, and the section's dimensions.
//
// The section is drawn around the origin of the channel (the caller moves
// the origin to the section's place first).  Section axes: x along bx, y
// along by, origin at the centre.  Corners 0..3 counter-clockwise from the
// bottom left; face k runs from corner k to corner k+1, faces 0 and 2 hold
// the caraX bars, 1 and 3 the caraY bars (half of each count a face).  Bar
// numbers of a rectangular section (the tie arrangement's): 1 the corner-0
// bar, then the face-0 bars from corner 0 towards corner 1, the corner-1
// bar, the face-1 bars, and so on round; of a circular one, 1..n counter-
// clockwise from +x.
//
// Corner-relative point P(c, o, d1, d2): corner c + d1 t + d2 n, t the unit
// vector from corner o to c, n = t turned +90 degrees; turned by the column
// angle and scaled by E, the offsets scaled only when they are real lengths.
//
// Layers (slots of opcDib_t.capa): 0 outline, 1 ties, 2 bars, 3 dimension
// lines, 4 dimension texts, 5 notes.
//
// Departures, each for a plain fault:
//   - a piece without a stored tie arrangement had its arrangement made up
//     into the job's result while drawing: here the drawing never writes
//     the job; the ties are those of the column design's own rule
//     (dimenpil_asigna_estribos) on a private copy, and the state returned
//     says so, for the sheet's note "#1564#"; without the floor's column
//     record the piece is drawn without ties and flagged;
//   - every precondition on the design result (four corner bars, even face
//     counts, at least six circular bars, bar numbers within the section,
//     legs on face bars, a positive face spacing, known kind) was an
//     assertion: here such a piece is drawn as its outline with the note
//     "#1565#" and the reason, and the state says it is not drawable;
//   - a tie held at most 6 numbers and 10 vertices in fixed arrays: here
//     they are bounded by the arrangement's own counts;
//   - ties handed to the bar list were measured over the drawn
//     (exaggerated) bars: here the list gets the real bar positions and
//     diameters (dibcpu_lista_cerco / _rama), whatever the exaggeration.
//
// A steel piece draws its member outline only: its base plate is the
// details' anchorage drawing (dibdpil).  With solo_cercos the bars are left
// out and only the ties drawn (the stirrup block).
//
// The column drawing options' constructor over the plan kinds' layer
// tables and sizes is opcpil's; dibsecc_opciones gives the defaults the
// section reads when it is drawn on its own.
//
// Not built yet: the closed ties of a circular section's stored
// arrangement are drawn but not handed to the bar list (as the measurement
// leaves them out).
#pragma once

#include <cstdint>

#include "dcpcapa.h"
#include "descapa.h"
#include "dibcpu.h"
#include "obra.h"
#include "pilares.h"
#include "vplan.h"

struct descpiez_t;

#define OPCDIB_NUM_CAPAS 18

// What the column drawings' sections read of their options.
typedef struct opcDib_t {
    int16_t letra;                 // text style
    double escala;                 // E, 1 / the scale divisor
    // dimension constants, drawing units
    double cota_fin, cota_desplazamiento, cota_hueco, flecha_ancho, flecha_largo, cota_texto;
    double alto_cota, ancho_cota;  // dimension texts
    double recubrimiento;          // drawing cover c_d (m)
    double gancho_cerco, gancho_rama;    // hook lengths (m)
    double paso_cerco, paso_rama;        // displacement steps of listed ties and legs (drawing units)
    double alto_nota, ancho_nota;  // notes under the section
    double desplaz_rotulo;         // leader offset of face and corner labels (drawing units)
    double alto_rotulo, ancho_rotulo;    // section labels
    double desplaz_leyenda;        // gap between the section and its legend (drawing units)
    double alto_leyenda, ancho_leyenda;  // section legend
    BOOL dibujarLongitudBarras;    // the legend shows the length of straight bars
    BOOL dibujarLongitudEstribos, dibujarSeparacionEstribos;   // the tie legend shows lengths / spacings
    double alto_estribos, ancho_estribos;    // tie legend
    BOOL con_despiece_en_detalle, con_despiece_en_tabla;   // the bar table in the detail / in the composition
    BOOL sin_corchetes;            // position numbers as plain numbers, not bracketed fields
    double sep_columnas_tabla, margen_cabecera_tabla;      // bar table (drawing units)
    double alto_tabla, ancho_tabla;      // bar table texts
    double exageracion;            // f_b: bar diameters are drawn this many times thicker
    double escala_vertical;        // the bar elevation's heights (1 / the vertical scale divisor)
    BOOL con_alzado;               // the detail drawing adds each piece's bar elevation
    BOOL solo_cercos;              // the ties alone, without the bars (the stirrup block)
    opcCapa_t capa[OPCDIB_NUM_CAPAS];
} opcDib_t;

// Defaults of the column drawings at scale E with bar exaggeration f_b;
// every layer slot the layer "0".  dibsecc_libera_opciones frees the names.
void dibsecc_opciones(opcDib_t *opc, double E, double f_b);
void dibsecc_libera_opciones(opcDib_t *opc);
// Marks every layer slot undefined, for a new output channel.
void dibsecc_reinicia_capas(opcDib_t *opc);

// Why a piece's reinforcement cannot be drawn (0: it can).
enum {
    DIBSECC_BIEN = 0,
    DIBSECC_TIPO,                  // a kind other than the three, or not the piece's
    DIBSECC_INSUFICIENTE,
    DIBSECC_ESQUINAS,              // corner bars other than 4
    DIBSECC_CARAS,                 // an odd face count
    DIBSECC_CIRCULAR,              // fewer than 6 or an odd count of circular bars
    DIBSECC_DIAMETRO,              // a diameter index past the job's series
    DIBSECC_GEOMETRIA,             // sizes, cover or face spacing not positive
    DIBSECC_CERCOS,                // a tie number past the section, a leg on a corner bar, a short tie
};
// The note's reason text (a catalog reference).
const char *dibsecc_texto_motivo(int motivo);

typedef struct {
    int motivo;                    // DIBSECC_*
    BOOL disposicion_completada;   // the ties are the design rule's, not stored ("#1564#")
    BOOL sin_cercos;               // no arrangement and no rule to make one: drawn without ties
} dibsecc_estado_t;

// The reason a result cannot be drawn over the piece, DIBSECC_BIEN when it
// can; disp the tie arrangement checked (NULL: none).
int dibsecc_comprueba(const struct descpiez_t *pieza, const tramo_result_t *pm, const disp_cercos_t *disp,
                      const obra_t *obra);

// The corner-relative point (see the head).
void dibcpu_punto_esquina(const opcDib_t *opc, double bx, double by, double d1, double d2, BOOL reales, int esquina,
                          int origen, double coseno, double seno, double *x, double *y);

// The outline (slot 0): rectangle, circle, or the steel member's outline.
void dibcpu_dibuja_contorno(vplan_salida_t *salida, const struct descpiez_t *pieza, const opcDib_t *opc,
                            const obra_t *obra, double coseno, double seno);
// The dimensions (slots 3 and 4) of a rectangular or circular piece; a steel
// piece draws none.
void dibcpu_dibuja_cotas(vplan_salida_t *salida, const struct descpiez_t *pieza, const opcDib_t *opc, double coseno,
                         double seno);

// Bars and ties of a rectangular or circular piece (nothing when dibujar is
// FALSO).  pil: the floor's column record, for the design's tie rule when
// the result stores no arrangement (NULL: no rule).  lista: when given,
// every closed tie and leg is entered (n_eq equal columns, k positions
// along the piece) and drawn moved by its step.  A piece that cannot be
// drawn gets the note instead; the state says what happened.
dibsecc_estado_t dibcpu_dibuja_armado_seccion(vplan_salida_t *salida, const struct descpiez_t *pieza,
                                              const tramo_result_t *pm, const planta_pilar_t *pil,
                                              const opcDib_t *opc, const obra_t *obra, double coseno, double seno,
                                              BOOL dibujar, lista_barras_t *lista, int n_eq, int k);

// The whole section: outline, dimensions when con_cotas, bars and ties.
dibsecc_estado_t dibsecc_dibuja(vplan_salida_t *salida, const struct descpiez_t *pieza, const tramo_result_t *pm,
                                const planta_pilar_t *pil, const opcDib_t *opc, const obra_t *obra, double coseno,
                                double seno, BOOL con_cotas, lista_barras_t *lista, int n_eq, int k);

// The sheet's note of a completed arrangement for column ref at floor
// planta: a new string (cad_libera).
char *dibsecc_nota_disposicion(const obra_t *obra, const char *ref, uint16_t planta);
