// p_armado.h - the reinforcement object of a frame elevation
// (armado_portico_t), first share: the per-span geometry table, the
// placement mode, the schedule position of each longitudinal bar, and the
// matching of a span's bottom bars against the typified reinforcement
// entries that replace them by a label.
//
// Units: drawing units (model metres divided by the scale divisor).  The
// table (tablavigas_t, one entry a span in span order) belongs to whoever
// made it with arm_CreaTablaVigas and is freed with arm_LiberaTablaVigas.
// Bars handled here are the frame record's (struct barra); lists are
// pointer arrays that never own the bars.
//
// Schedule positions: 0 the bottom face, 1 the web, 2 the top face; in a
// foundation frame the top and bottom faces exchange their roles, and a
// foundation-beam bar goes by the side of its long segment against a line
// 15 cm (at most a third of the depth at the origin, at least a third at the
// end) below the top face.
//
// Departures:
//   - a span of zero length between two nodes at one point was to stop the
//     table with a zero-length face; here it takes the horizontal direction,
//     so that such a frame still draws.
//
// The object (armado_portico_t, made by arm_Crear and freed by
// arm_Destruir) owns its table, its three bar schedules (p_despba.h, which
// own the bar drawing objects), its limits and the typified labels of the
// spans; the frame record, its node points, the options and the job are
// the caller's and must outlive it.
//
// The typified spans' labels are one row of framed labels (p_refere.h),
// placed with the schedules.  The elevation (dibport) owns the object; the
// object takes the frame, its node points, the options and
// the job directly, and hands them to its label row as its bands' record.
#pragma once

#include <cstdint>
#include <vector>

#include "array.h"
#include "p_bandas.h"
#include "plat_base.h"

struct barra;
struct barra_dib_t;
struct despiece_t;
struct limites_t;
struct obra_t;
struct opc_portico_t;
struct portico;
struct referencias_t;
struct vplan_salida_t;
struct tramo;
struct posicion_tipificada;

// One span of the elevation: top face at origin and end, depths, directions.
typedef struct tablavigas_t {
    double x0, y0;            // top face at the span's origin
    double x1, y1;            // top face at the span's end
    double alto0, alto1;      // depths at origin and end
    double cos_sup, sin_sup;  // direction of the top face
    double cos_inf, sin_inf;  // direction of the bottom face
} tablavigas_t;

// Schedule positions.
#define ARM_POS_INFERIOR 0
#define ARM_POS_ALMA 1
#define ARM_POS_SUPERIOR 2

/* --- per-span table --- */
// The entry of one span from its two node points (drawing units).
void arm_EntradaTablaVigas(const struct tramo *tramo, double xa, double ya, double xb, double yb,
                           int32_t div_escala, tablavigas_t *entrada);
// One entry a span of the frame; vertices: the elevation's node points
// (elem_PUNTO2D, numVigas + 1).  NULL when the points are too few.
tablavigas_t *arm_CreaTablaVigas(const struct portico *portico, const array_t *vertices, int32_t div_escala);
void arm_LiberaTablaVigas(tablavigas_t *tabla);

/* --- placement mode --- */
// From the options' modo_despiece: 0 gives 1 (all above), 1 gives 0 (all
// below), 2 gives 2 (top-face schedule above, the rest below).
int16_t arm_ModoColocacion(int16_t modo_despiece);

/* --- schedule positions --- */
// Position of a bar of kind tipo that is not a foundation-beam bar.
int16_t arm_PosicionBarra(int32_t tipo, BOOL cimentacion);
// Position of a foundation-beam bar whose long segment runs from P to Q, in
// the span of table entry e.
int16_t arm_PosicionBarraCim(const tablavigas_t *e, int32_t div_escala, double px, double py, double qx,
                             double qy);

/* --- typified bottom bars --- */
// Same kind, unmodified, ends within 0.05, same diameter and steel, same anchorages.
BOOL arm_BarrasIguales(const struct barra *barra1, const struct barra *barra2);
// The first entry of entradas (struct posicion_tipificada *) of the span's
// kind whose three groups the span's bottom bars satisfy, or NULL.  Every
// bar that no matching group took is appended to a_dibujar, once.
const struct posicion_tipificada *arm_BuscaArmadoTipo(const array_t *entradas, int32_t tipoVigaEx,
                                                      const array_t *barras_tramo, array_t *a_dibujar);

/* --- the object --- */
typedef struct armado_portico_t {
    struct portico *portico;            // the frame (not owned)
    const array_t *vertices;            // its node points (not owned)
    const struct opc_portico_t *opc;    // not owned
    const struct obra_t *obra;          // not owned, may be NULL
    tablavigas_t *tablavigas;           // owned, one a span
    uint16_t num_tramos;
    int16_t modo;                       // placement mode 0, 1 or 2
    struct limites_t *limites;
    struct despiece_t *despiece[3];     // positions 0, 1 and 2
    struct referencias_t *referencias;  // the typified spans' labels, owned; NULL for none
    dib_bandas_t bandas;                // what the label row reads
    double yabajo, yarriba;
} armado_portico_t;

// Builds, sorts and lays out the frame's bars between yabajo and yarriba
// (drawing units).
armado_portico_t *arm_Crear(struct portico *portico, const array_t *vertices, const struct opc_portico_t *opc,
                            const struct obra_t *obra, double yabajo, double yarriba);
void arm_Destruir(armado_portico_t *armado);
const struct limites_t *arm_GetLimites(const armado_portico_t *armado);
void arm_CalculaLimites(armado_portico_t *armado);
void arm_Dibujar(armado_portico_t *armado, const struct limites_t *clip, struct vplan_salida_t *salida);
// Appends the bar objects of the three schedules whose span range holds the span.
void arm_BarrasTramo(const armado_portico_t *armado, uint16_t viga, std::vector<struct barra_dib_t *> &lista);
struct despiece_t *arm_GetDespiece(const armado_portico_t *armado, int32_t posicion);
struct referencias_t *arm_GetReferencias(const armado_portico_t *armado);   // NULL for none
int16_t arm_GetModo(const armado_portico_t *armado);
BOOL arm_DibujarBarras(const armado_portico_t *armado);
struct portico *arm_GetPortico(const armado_portico_t *armado);
const tablavigas_t *arm_GetTablaVigas(const armado_portico_t *armado);
const struct opc_portico_t *arm_GetOpciones(const armado_portico_t *armado);
const array_t *arm_GetVertices(const armado_portico_t *armado);
const struct obra_t *arm_GetObra(const armado_portico_t *armado);
BOOL arm_EsCimentacion(const armado_portico_t *armado);
void arm_PonLimitesVerticales(armado_portico_t *armado, double yabajo, double yarriba);
// Stacks the schedules above and below the elevation's band by the mode.
void arm_Coloca(armado_portico_t *armado);
