// armlosas.h - the slab reinforcement run: the mesh list ARMMALL.TMP read
// mesh by mesh against the job's slab files, the data and section of every
// slab, and the node quantities of the slabs marked to reinforce.
//
// One mesh block of the list, after its "1 ; Malla m se arma" line:
//   kind ('R' waffle, 'L' solid: the mesh's own in LS.ali)
//   slabs (= the mesh's in LS.ali), calculated slabs (1 .. slabs)
//   per slab, the calculated ones first:
//     es_de_la_malla (1 calculated, 0 not), depth, level offset (m), kind
//     calculated 'L': subgrade modulus; 'R' (and 'U'): topping (m)
//     calculated: four base lines "fi, cada" (bottom H, bottom V, top H,
//       top V), armar (0/1), and in a full run the rectangular mark
//   four bar-group lists (bottom H, bottom V, top H, top V): count, then
//     "x1, y1, x2, y2, width, width" each
//   flexure lines: count, then "x1, y1, x2, y2" each
//
// Every check of the list against LS.ali is a refusal (armrech.h) with
// code 4 naming the list's line, the mesh and the slab; a waffle section
// that cannot be built (topping <= 0 or >= depth, depth <= 0, rib width or
// grid step <= 0) is refused with code 1.  Records read here belong to
// the mesh record vs_malla_t and are freed by lc_libera_malla_lista.
//
// Departures:
//   - the checks of the list against LS.ali were assertions, after which
//     the run went on with a list out of step; each is a refusal;
//   - rectangular data of a full run are compared with LS.ali's within
//     1e-4 m, not as two doubles written by two programs;
//   - a waffle section of no web depth or no web gave a zero or negative
//     inertia, which the design divided by; refused naming the slab;
//   - a flexure line of no length is dropped as the lists' parallel group
//     lines are, never left to cut a law; a group line of no length, whose
//     group the layout could not place, is refused (4) naming its line;
//   - the run opened LS.ley "w+b" at its start, rewrote LS.cua in place and
//     left the old LS.ver until its end, so that a cancelled or refused run
//     left half-new files under a valid stamp; here every file is an
//     output of the step's set (nothing on the drive changes before it
//     commits), the old LS.ver is deleted only once everything is written,
//     and a full run's LS.ver is the set's last output;
//   - a predefined list that ends with text after its last group, and a
//     mesh list of another design code than the job's, are refused (4).
//
// The run writes each mesh's MA<nnn>.AG: the slabs' records, then the
// group block with the list's group lines (lbarras.h).
//
// Each mesh's bars are laid into its MA<nnn>.ALO by the bar layout
// (lbmalla.h, lbtramo.h).
#pragma once

#include <cstdint>
#include <cstdio>

#include "armprede.h"
#include "linflex.h"
#include "losals.h"

#define VS_SIN_RETICULAR 0xFFFFu   // no waffle slab read yet / not a drop panel

// A slab of the mesh being reinforced.
typedef struct vs_datos_losa_t {
    double canto;              // m
    double desnivel;           // m
    double capa_compresion;    // waffle and one-way topping, m; 0 otherwise
    uint8_t es_de_la_malla;    // 1 calculated with the mesh
    char tipo;                 // 'R' waffle, 'A' drop panel, 'L' solid, 'U' one-way
    uint16_t Reti_de_Abaco;    // a calculated drop panel's waffle slab
    double InerciaX, InerciaY; // m4 per m, bending along X and along Y
    double yGX, yGY;           // centroid above the bottom face, m
    double modulo_balasto;     // > 0: foundation slab
    uint16_t losa_rectangular;
    double luz_menor;          // m
} vs_datos_losa_t;

// Base reinforcement of a face and direction: spacing (mm; bars a rib on a
// waffle slab), diameter index of the face table's series.
typedef struct vs_par_base_t {
    uint16_t cada, indfi;
} vs_par_base_t;

// A bar of a group's package (filled by the bar layout).
typedef struct vs_barra_agrup_t {
    int16_t cada, indfi;
    double longIzq, patIzq, longDer, patDer;
} vs_barra_agrup_t;

// A bar-group line and the widths it reaches to either side.
typedef struct vs_agrupacion_t {
    double x1, y1, x2, y2;
    double alcanceIzq, alcanceDer;
    uint16_t numbarras_en_agrup;
    vs_barra_agrup_t *barras_en_agrup;   // NULL until the layout fills it
} vs_agrupacion_t;

typedef struct vs_agrupaciones_t {
    uint16_t num;
    vs_agrupacion_t *lista;   // NULL when num is 0
} vs_agrupaciones_t;

// What LS.ali says of the mesh the list block must match.
typedef struct vs_malla_ali_t {
    uint16_t mallaabs;                  // absolute mesh (named from 1)
    char Reti_o_Losa;
    double ax, ay;                      // the grid's X axis
    double anchoNervX, anchoNervY;      // rib widths along X and along Y, m
    double deltaX, deltaY;              // grid steps, m
    uint16_t numDeLosas;
    int rearmar;
    const lc_datos_losa_rect_t *datos_losa_rect;   // numDeLosas: the mesh's marks in LS.ali
} vs_malla_ali_t;

// The mesh block as read.
typedef struct vs_malla_t {
    uint16_t numdelosas, numdelosas_de_calculo;
    vs_datos_losa_t *DatosLosa;         // numdelosas
    vs_par_base_t (*base)[4];           // numdelosas_de_calculo
    vs_par_base_t (*baseCopia)[4];      // the working copy
    uint8_t *armar;                     // numdelosas_de_calculo
    uint16_t ultimo_Reticular_leido;
    vs_agrupaciones_t agrupaciones[4];  // bottom H, bottom V, top H, top V
    lc_lineas_flexion_t lineasFlexion;
} vs_malla_t;

/* ------------------------------------------------------------ the mesh block */
// Kind and slab counts; allocates the slab records.  Codes of armrech.h.
int lc_lee_cabecera_malla_lista(FILE *f, const vs_malla_ali_t *ali, vs_malla_t *malla);
// Slab i (in order from 0), its section when calculated.
int lc_lee_losa_lista(FILE *f, const vs_malla_ali_t *ali, vs_malla_t *malla, uint16_t i);
// The four group lists and the flexure lines.
int lc_lee_agrupaciones_lista(FILE *f, const vs_malla_ali_t *ali, vs_malla_t *malla);
void lc_libera_malla_lista(vs_malla_t *malla);

/* ------------------------------------------------------------ sections */
// InerciaX, InerciaY, yGX, yGY of a calculated slab: 'A' and 'L' a solid
// section, 'R' a T section with one rib every third alignment.
int lc_seccion_losa(vs_datos_losa_t *losa, const vs_malla_ali_t *ali, uint16_t i);

/* ------------------------------------------------------------ predefined reinforcement of a direction */
// The group's reinforcements whose first bar runs along HoV (|dx| > 0.1|dy|
// for 'H', |dy| > 0.1|dx| for 'V', both at 45 degrees), bars in grid
// coordinates, 'V' ones with x and y exchanged, each ordered by its first
// coordinate.  NULL, with a refusal (code 4), for a bar across HoV.
lc_predet_t *lc_predeterminado_direccion(const lc_predet_t *grupo, char HoV, const lc_geometria_t *malla);

/* ------------------------------------------------------------ the run */
// The run reads the lists and the job's slab files and writes, as outputs
// of the caller's set (nothing on the drive changes before it commits):
// LS.ley (anew, or a copy updated in a re-reinforcement), LS.cua and LS.nod
// (copies updated), MA<nnn>.ALO (results folder), MA<nnn>.AG and
// LLR<nnn>.DAT (temporary folder) of every reinforced mesh, and in a full
// run LS.ver last.  A full run that ends well deletes the old LS.ver just
// before it answers, so that no stamp stands while the set is renamed in.
struct salpaso_t;
typedef struct vs_ejecucion_t {
    const char *obra;                                  // the job's path
    const char *armmall, *armprede;                    // the lists; NULL: the installed ones
    struct salpaso_t *salidas;                         // the run's output set
    void *datos;                                       // the caller's, for the two below
    void (*mensaje)(void *datos, BOOL temporal, const char *texto);   // a progress line
    BOOL (*cancelado)(void *datos);                    // the user closed the progress window
} vs_ejecucion_t;

#define VS_ARMMALL "\\usr\\VELK\\BRALDEN\\ARMMALL.TMP"

// The whole run; the code of armrech.h, the reason in vs_motivo() (empty
// after a cancel).
int lc_arma_losas(const vs_ejecucion_t *e);
