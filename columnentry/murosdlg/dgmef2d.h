// dgmef2d.h - the 2D finite-element results view of a wall: its triangles,
// the values it shows at their corners (displacements, averaged forces,
// face stresses, principal stresses, the difference between averaged and
// unaveraged forces), the plan drawn as a mesh or in colour bands, the
// scale's limits for an odd number of colours, the filling of one convex
// polygon with bands from the values at its corners, and the colour scale
// (legend) drawn beside the plan.
//
// Records: triangulo_mef2d is made by mef2d_crea_triangulo and freed by
// mef2d_libera_triangulo, which frees its unaveraged forces with it.
// datos_mef2d_t is the view's record; the caller owns it, its palette, its
// triangles and nodes (nudo_muro, esftrian.h) and the thicknesses.  The
// palette is an array of 16-bit colour numbers of the output channel, band
// 0 the lowest; the view's has the 11 colours of mef2d_crea_paleta.
//
// Values: component c of solver hypothesis h is element c + 8 h of a
// node's forces (Nx, Ny, Nxy, Mx, My, Mxy, Qx, Qy) and c + 6 h of its
// displacements; every value shown is the stored one times the record's
// factor.  Stresses at z (t / 2 upper face, 0 middle plane, -t / 2 lower
// face) of a sector of thickness t: s = N / t + z M / I with I = t^3 / 12,
// shear sxz = Qx / t, syz = Qy / t.
//
// The display settings, the hypothesis and the mode outlive the view in
// module state (zero at program start); mef2d_restaura_ajustes and
// mef2d_guarda_ajustes take them in and out of a record.
//
// Rules: n colours over lo..hi give bands of inc = (hi - lo) / n; band k
// holds lo + k inc .. lo + (k + 1) inc, and a value on a boundary belongs to
// the band below it (values are moved down by 0.0001 inc before they are
// placed).  The scale limits keep zero inside the middle band: a range of
// one sign fills the upper (or lower) (n + 1) / 2 bands, a range through
// zero is made symmetric.  Legend texts are in the display unit of the
// record's unit kind.
//
// Departures, on purpose:
//   - The cutting of a ring into single-band pieces turns the ring by one
//     point until its test holds, with no bound; a polygon whose bands rise
//     and fall twice around it may never satisfy it.  Here the turning is
//     bounded to one full turn of the ring: the rest is then filled in the
//     band of its point 0 and the fact is reported once.
//   - A corner value beyond the scale limits is reported and its band is
//     clamped into 0..n-1, so no colour past the palette is ever read.
//   - After an ignored check of the inputs (unequal corner and value
//     counts, a palette outside 3..29 colours, hi <= lo) nothing is filled.
//   - The view's inputs are checked (every triangle's nodes exist, are of
//     its sector and lie on its corners; unaveraged forces on every
//     triangle or on none) and, where the checks are said to be assertions
//     only, a failed one here is reported and the view is not opened: no
//     missing node or force block is ever read.
//   - A kind or setting outside its range reads as nothing to draw.
//   - A sector without triangles is left out of the error estimate, where
//     its empty estimate would be reported; a triangle whose forces the
//     records lack keeps the factor 0.
//
// The legends are drawn at the standard text height of the channel they go
// on (vplmetr.h); the scale's extents are measured at that of the current
// channel, where the legend will be drawn.
//
// The view's dialog (dialog 0 of the walls' resources) shows one real
// hypothesis, or one mode of a dynamic one: a static hypothesis reads its
// solver hypothesis and coefficient from the calculation record, a mode its
// solver hypothesis F + mode and the mode's modal factor for the
// hypothesis's direction times its participation coefficient.
//
// Error estimate (kind 6, offered only with unaveraged forces, that is in
// test mode): sector by sector, each triangle's averaged and own forces at
// its three mid-side points (the means of the edge's corner values; edges
// 1-2, 2-3, 3-1, the points of the 3-point rule) go to the element estimate
// of plane stress (Nx, Ny, Nxy) or of thick plates (Mx, My, Mxy, Qx, Qy),
// with E = 2500000, nu = 0.2, the sector's thickness, the areas, 0.05,
// degree 2 and dimension 2, and the error option as its method; the
// triangle's factor is its value at all three corners.  It is computed again
// when the hypothesis, the mode or one of the two error settings changes.
#pragma once

#include <cstdint>

#include "array.h"
#include "datcalc.h"
#include "dialogos.h"
#include "esftrian.h"
#include "plat_base.h"
#include "vplan.h"

// One triangle of the mesh.
typedef struct triangulo_mef2d {
    uint32_t indiceSector;            // the wall piece it belongs to
    double x1, y1, x2, y2, x3, y3;    // corners in the wall's plane
    double medios[3][2];              // points on the edges 1-2, 2-3 and 1-3
    int32_t nudo1, nudo2, nudo3;      // its corner nodes in the node array
    array_t *esfSinPromediar;         // 3 elem_DOUBLE arrays (8 a hypothesis), owned, or NULL
} triangulo_mef2d;

// What is shown (kind) and the settings of each kind.
enum {
    MEF2D_MALLA, MEF2D_DESPLAZAMIENTOS, MEF2D_ESFUERZOS, MEF2D_TENSIONES, MEF2D_PRINCIPALES,
    MEF2D_DIFERENCIAS, MEF2D_ERROR, MEF2D_NUM_TIPOS
};
enum {
    MEF2D_AJ_TIPO, MEF2D_AJ_MALLA, MEF2D_AJ_DESPLAZAMIENTO, MEF2D_AJ_ESFUERZO, MEF2D_AJ_TENSION,
    MEF2D_AJ_CARA_TENSION, MEF2D_AJ_FILTRO_PRINCIPAL, MEF2D_AJ_CARA_PRINCIPAL, MEF2D_AJ_MODELO_ERROR,
    MEF2D_AJ_OPCION_ERROR, MEF2D_NUM_AJUSTES
};

typedef struct datos_mef2d_t {
    array_t *colores;        // elem_U_SHORT palette, not owned
    double minimo, maximo;   // of the values shown
    uint16_t tipoUnidad;     // unit kind of the scale (conv_), 67 for none
    // the view's inputs, not owned
    const array_t *triangulos;    // triangulo_mef2d pointers
    const array_t *nudos;         // nudo_muro pointers
    const array_t *espesores;     // elem_DOUBLE, metres, one a sector
    const void *datosCalc;        // the calculation shown (compared only)
    BOOL hayEsfSinPromediar;
    // what is shown
    int32_t ajustes[MEF2D_NUM_AJUSTES];
    uint16_t hipotesis, modoSel;  // the real hypothesis chosen, the mode of a dynamic one
    uint16_t hipFront;            // its solver hypothesis
    double factor;                // times every stored value
    BOOL hayDibujo, borrarEscala;
    double metrosPorPixel;        // of the plan view, for its marks and crosses
    array_t *errores;             // elem_DOUBLE, kind 6's estimate by triangle index, or NULL (owned)
} datos_mef2d_t;

// --- triangles ---
triangulo_mef2d *mef2d_crea_triangulo(uint32_t indiceSector, double x1, double y1, double x2, double y2, double x3,
                                      double y3, const double medios[3][2], int32_t nudo1, int32_t nudo2,
                                      int32_t nudo3, array_t *esfSinPromediar);
void mef2d_libera_triangulo(triangulo_mef2d *triangulo);
// CIERTO when the inputs can be shown: every node exists, is of its
// triangle's sector and lies on its corner (0.000001); unaveraged forces on
// every triangle exactly when hayEsfSinPromediar.  A failure is reported.
BOOL mef2d_comprueba_entrada(const array_t *triangulos, const array_t *nudos, BOOL hayEsfSinPromediar);

// --- kept settings ---
// The kept settings into the record: hypothesis and mode 0 on another
// calculation or beyond numHipReal / numModos, a kind above 4 to 0 without
// unaveraged forces.
void mef2d_restaura_ajustes(datos_mef2d_t *datos, uint16_t numHipReal, uint16_t numModos);
void mef2d_guarda_ajustes(const datos_mef2d_t *datos);
void mef2d_reinicia_ajustes(void);   // as at program start

// --- values ---
// The three corner values of the kind shown (kinds 1, 2, 3, 5, 6); FALSO for
// the other kinds, a setting out of range or a value the records lack.
BOOL mef2d_valores_triangulo(const datos_mef2d_t *datos, const triangulo_mef2d *triangulo, double valores[3]);
// Stress component (0 sx .. 4 syz) of eight forces at z in a sector t thick.
double mef2d_tension(const double esfuerzos[8], int componente, double z, double espesor);
// Unit kind of the scale for the record's kind and settings.
uint16_t mef2d_tipo_unidad(const datos_mef2d_t *datos);
// The error estimate of every triangle (kind 6) for the record's hypothesis,
// factor and error settings into datos->errores (replaced); nothing without
// unaveraged forces.  mef2d_libera_error frees it.
void mef2d_calcula_error(datos_mef2d_t *datos);
void mef2d_libera_error(datos_mef2d_t *datos);

// --- the plan ---
// Draws the triangles that meet the world rectangle on the channel as the
// record's kind says, with the record's minimum and maximum set for the
// legend and hayDibujo telling whether anything was drawn.
void mef2d_dibuja_planta(vplan_salida_t *salida, datos_mef2d_t *datos, double xmin, double ymin, double xmax,
                         double ymax);
// The scale's extents: the legend's as the current channel would draw it,
// or (0, 0)-(0.1, 0.1) when there is none.
void mef2d_limites_escala_dibujo(const datos_mef2d_t *datos, double *xmin, double *ymin, double *xmax, double *ymax);

// --- the palette and the scale limits ---
// New elem_U_SHORT array of the view's 11 colours, lowest band first.
array_t *mef2d_crea_paleta(void);
// Scale limits lo..hi and band width of minimo..maximo for an odd count of
// colours; each output may be NULL.
void mef2d_limites_escala(double minimo, double maximo, int numColores, double *lo, double *hi, double *paso);

// --- band filling ---
// Fills the polygon (circular elem_PUNTO2D corners, circular elem_DOUBLE
// values, one a corner) with bands of lo..hi on the channel; the caller
// draws its outline.  Band b takes colour colores[b].
void mef2d_rellena_bandas(vplan_salida_t *salida, const array_t *colores, const array_t *puntos,
                          const array_t *valores, double lo, double hi);
// Band (0..n-1) of a value over lo..hi with n colours, as the filling places a corner.
int mef2d_banda_valor(double valor, double lo, double hi, int numColores);

// --- the legend ---
// A square centred at (x, y): filled in colorRelleno, then outlined in colorBorde.
void mef2d_cuadro_color(vplan_salida_t *salida, double x, double y, double lado, BYTE colorBorde,
                        BYTE colorRelleno);
// The scale of the record's range: minimum and maximum marks, unit, one box a band.
void mef2d_dibuja_escala(vplan_salida_t *salida, const datos_mef2d_t *datos);
// The legend of a range whose minimum and maximum are equal (within 1e-12).
void mef2d_dibuja_valor_unico(vplan_salida_t *salida, const datos_mef2d_t *datos);

// --- the view ---
// The view's dialog on the triangles and nodes (the caller's, kept by it)
// with the thickness of every sector, the calculation and combination data,
// one name a real hypothesis and the wall's local x: 1 closed by its button.
// Inconsistent inputs are reported and the view does not open (0).
int16_t mef2d_ver_resultados(const char *titulo, const array_t *triangulos, const array_t *nudos,
                             const array_t *espesores, const datosCalc_t *datosCalc, const datsismo_t *combinaciones,
                             const array_t *nombresHipotesis, double dirX, double dirY, BOOL hayEsfSinPromediar);
// The solver hypothesis and the factor of real hypothesis `hipotesis` (a
// static one's coefficient; a dynamic one's mode modoSel: the mode's modal
// factor for that hypothesis times its participation coefficient).  FALSO
// (solver hypothesis 0, factor 1) when the record cannot give them.
BOOL mef2d_hipotesis_y_factor(const datosCalc_t *datosCalc, const datsismo_t *sismo, uint16_t hipotesis,
                              uint16_t modoSel, uint16_t *hipFront, double *factor);
// The open view's record (NULL when none is open) and an observer of its
// events (tests).
datos_mef2d_t *mef2d_datos_vista(void);
void mef2d_pon_observador(int16_t (*func)(qdlog, qevt));
