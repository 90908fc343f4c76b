// vigcrea.h - building a frame record from the working records of the
// detailing: its vertices, its spans and its nodes.
//
// The frame editor's recalculation turns a frame into working records
// (vigconv.h) and builds a new frame from them:
//
//   vertices (elem_PUNTO3D)  -> vertices[0 .. numVigas]
//   working spans            -> tramo[i], i = vertex i to vertex i + 1
//   trimmers, then columns   -> nudo[0 .. numNudos-1], each linked to the
//                               spans that start (indNudoOrg) and end
//                               (indNudoExt) at it
//
// A node's reference point is the origin point of span `vertice`.  A
// prestressed span's heel runs between the faces of its supports.  The
// inputs stay the caller's; the frame is the caller's too (vig_libera_portico).
// Inconsistent inputs are assertions.
//
// The driver vig_crea_portico builds the frame and runs the detailing in
// order: stirrups (estribo.h), lattice girders (celosia.h), reinforcement
// zones, bars, bar post-processing, sections over the beam and at the
// right, and last vig_calcula_portico over every span (vigtramo.h).  Its
// inputs are one record (vig_entradas_portico_t) whose fields follow the
// order of the driver's arguments.  The joining of bars (viguni.h) and the
// sections (vigsecc.h) are called directly.  The zone and bar passes are
// reached through the table vig_pasos_portico_t, which holds the frame's
// own (armtramo.h, armcoloc.h) until a caller registers another; a pass
// missing from a registered table is reported once and the driver goes on
// with the frame as the passes before it left it.
//
// The kept bars come from a stored frame (vigconv.h) or, for a frame
// detailed from its design, from the spans' required areas (vigreq.h).
//
// What the bar placement receives: the options' double is the lateral
// distance of the hairpins; the job's six values are two triples, the
// positive bars' and the other bars', each (hook mode, largest hook length,
// hooks not limited by the supports); the editor's bar value is the bar
// builder's error tag (infbarra.h).
#pragma once

#include "array.h"
#include "plat_base.h"
#include "vigtramo.h"

struct portico;
struct obra_t;
struct tramo;
struct datos_pilar;
struct pilar_portico;
struct ib_parametros_t;

// --- the steps -------------------------------------------------------------------
// A new empty frame with its deflection-file position, foundation flag and
// names (count 0 goes with a NULL array).
struct portico *vig_crea_portico_vacio(int32_t posFicheroFlechas, BOOL esCimentacion, uint16_t numNombres,
                                       const char *const *nombres);
void vig_crea_vertices(struct portico *portico, const array_t *vertices);
void vig_crea_tramos(struct portico *portico, const array_t *tramos);
void vig_crea_nudos(struct portico *portico, const array_t *brochales, const array_t *pilares);

// --- node data ----------------------------------------------------------------------
// The trimmer of a node as a plain span crossing the frame at dt, dz.
void vig_datos_brochal_nudo(struct tramo *datos, double dt, double dz, double ancho_x, double ancho_y, double alto);
void vig_datos_pilar_nudo(struct datos_pilar *datos, double y_origen, double z_origen,
                          const struct pilar_portico *pilar);

// --- the driver -------------------------------------------------------------------------
struct vig_entradas_portico_t {
    struct obra_t *obra;                  // required
    uint16_t numNombres;
    const char *const *nombres;           // NULL when numNombres is 0
    const array_t *vertices;              // elem_PUNTO3D, 2 to 65534
    const array_t *tramos;                // tr_tramo_t, one per pair of vertices
    const array_t *brochales;             // brochal.h
    const array_t *pilares;               // pilport.h
    const array_t *celosias_previas;      // celosia_t
    const array_t *estribos_previos;      // estribo_t
    const array_t *positivos, *montaje, *montaje_alas, *negativos;   // kept bars (barra_t)
    const array_t *piel, *grampos;        // kept skin bars and clips, for the zones
    double DiamMaxVib;
    double valor_colocacion;              // the options' double for the bar placement
    double recLat, recSup, recInf;
    double sepHorMin, sepVerMin;
    BOOL esCimentacion;
    int16_t valor_barras;                 // the editor's value for the bar placement
    int16_t diams_anclaje;                // the editor's value for the stirrups: hook in diameters
    double valores_obra[6];               // the job's beam options for the bar placement
    double opciones_flecha[VIG_NUM_OPCIONES_FLECHA];   // from index 1 (vigtramo.h); 6 and 7 in metres
    double LongMaxBarras;
    int32_t posFicheroFlechas;
    BOOL calcular_flechas;
    int32_t valor_union;                  // the options' bar-joining mode (viguni.h)
    array_t *errores;                     // receives err_portico_t records
};

// The passes of the second share; a NULL slot is a pass not available yet.
struct vig_pasos_portico_t {
    // The reinforcement zones of the spans: a new pointer list.
    array_t *(*zonas)(const struct vig_entradas_portico_t *entradas);
    void (*libera_zona)(void *zona);
    // Places the bars: fills the frame's bars and vibrator gaps.
    void (*coloca_barras)(struct portico *portico, array_t *zonas, const struct vig_entradas_portico_t *entradas);
};

// The table of the passes (copied); NULL: the frame's own.
void vig_registra_pasos_portico(const struct vig_pasos_portico_t *pasos);
// The bar builder's values of the positive bars' pass and of the others'.
void vig_parametros_colocacion(const struct vig_entradas_portico_t *entradas, struct ib_parametros_t *par_pos,
                               struct ib_parametros_t *par_neg);
// A new detailed frame, every span calculated; error records of the passes
// appended to entradas->errores.
struct portico *vig_crea_portico(const struct vig_entradas_portico_t *entradas);
// The last pass: every bar marked calculated, every span recalculated
// (vigtramo.h); the deflection data released when they were computed.
void vig_calcula_portico(struct portico *portico, const double *opciones_flecha, BOOL calcular_flechas,
                         BOOL comparar_flechas, const struct obra_t *obra);
