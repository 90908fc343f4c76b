// portico.h - the beam frame record: one beam line of a floor group
// unfolded into a plane, with its spans, nodes, vibrator gaps,
// reinforcement lists, section drawings and names.
//
// One allocated record, owned by whoever holds the pointer and freed only
// by vig_libera_portico, which frees everything it points to.  Counts are
// u16; a count of 0 goes with a NULL array and a positive count with an
// array (names, nodes, vibrators, both section arrays, node references,
// span names), checked wherever the record is freed.
//
//   vertices  [0] [1] ... [numVigas]        points (x, y, z)
//   tramo        [0] [1] ... [numVigas-1]   span i: vertex i to vertex i+1
//   nudo      columns and trimmers; nudo.vertice is the span whose origin
//             point nudo.dl is measured from
//   barras, estribos, celosias              pointer lists of the records of
//             the frame stream (vigdatos.h): freed and compared there
//
// Equality (vig_son_iguales_porticos) ignores names, span names, node
// references, areas, deflections and the deflection-file position.
//
// Departures from the written rules, each for a fault:
// - a merge of names past 65534 wraps the u16 count: vig_anyade_nombres_portico
//   refuses it with one report and leaves both frames as they were;
// - vig_nudo, vig_vertice and vig_seccion (and vig_tramo_portico,
//   vigtramo.h) answer NULL for an index past their arrays after the failed
//   check is ignored, instead of reading out of range;
// - the grouping of a group whose frame cannot be read (reported by the
//   file layer) goes on: that frame is its own number, unmeasured.
//
// Grouping (vig_porticos_iguales_grupo) compares each frame with the
// distinct frames kept before it; the counts and the developed axis are
// compared first, so that most pairs end there.  The error texts list the
// bars whose hook did not fit (sin_ajuste) and the stirrup sets without a
// solution (sin_solucion), under a heading (PORTICO 101, 109 to 111); which
// bar flag is the error flag is to be confirmed.
#pragma once

#include "array.h"
#include "plat_base.h"
#include "portdef.h"
#include "tramo.h"

struct punto3d_t {
    double x, y, z;
};

struct tramo_pilar {
    int32_t tipoPil;   // pil_RECT: sr; pil_CIRC: sc
    struct {
        double anchox, anchoy;
    } sr;
    struct {
        double diam;
    } sc;
};

struct datos_pilar {
    int32_t posicion;            // POS_*
    double dt;                   // centre off the span's axis
    BOOL apeado;                 // the column stands on the beam
    BOOL existe_arriba, existe_abajo;
    double angulo;
    double dz_cambio_seccion;    // from the span origin's dz
    uint16_t numTramos;          // 1 or 2: below first
    struct tramo_pilar *tramo;
};

struct nudo {
    int32_t tipoNudo;            // NUD_PILAR, NUD_BROCHAL
    uint16_t vertice;
    double dl;
    uint16_t numRefs;
    char **ref;
    union {
        struct datos_pilar datosPilar;
        struct tramo datosBrochal;   // the trimmer's section as a normal span
    };
};

struct vibrador {
    uint16_t viga;
    double posicion;
    double diametro;
};

// A cross-section drawing: where its upper and lower marks point.
struct seccion_portico {
    uint16_t viga_sup, viga_inf;
    double dl_sup, dl_inf;
    array_t *intervalos;         // 2D points (start, end), owned
    char *texto;                 // owned, or NULL
};

struct portico {
    int32_t posFicheroFlechas;   // table base in the deflection file, -1: none
    BOOL esCimentacion;
    uint16_t numNombres;
    char **nombre;
    uint16_t numVigas;           // > 0
    struct punto3d_t *vertices;  // numVigas + 1
    struct tramo *tramo;         // numVigas
    uint16_t numNudos;
    struct nudo *nudo;
    uint16_t numVibradores;
    struct vibrador *vibrador;
    array_t *barras;
    array_t *estribos;
    array_t *celosias;
    uint16_t numSeccionesSobreViga;
    struct seccion_portico *seccionSobreViga;
    uint16_t numSeccionesDerecha;
    struct seccion_portico *seccionDerecha;
};

// --- the record ---------------------------------------------------------------
void vig_libera_portico(struct portico *portico);
// nombre (copied) becomes the frame's only name.
void vig_pon_nombre_portico(struct portico *portico, const char *nombre);
// Appends the names of org, of its spans and of its nodes' references to
// dest's; FALSO (one report, nothing changed) when a count would pass 65534.
BOOL vig_anyade_nombres_portico(struct portico *dest, const struct portico *org);
// Fills the empty 2D point list vert with the developed axis: abscissa from
// vertex 0's x plus the plan distances, and each vertex's z.
void vig_eje_desarrollado(const struct portico *portico, array_t *vert);
BOOL vig_son_iguales_porticos(const struct portico *port1, const struct portico *port2);

// --- groups and errors --------------------------------------------------------------
// Groups the stored frames 1 to numPorticos of group gr of the open frame
// file.  nombres_porticos (optional, elem_CADENA, numPorticos entries)
// renames every frame, written back at once; ind_porticos_iguales (empty,
// elem_U_SHORT) gets per frame the number of the first frame equal to it;
// medicion_porticos_iguales (optional, empty, elem_PUNTERO) one measurement
// record (vigmed.h) per distinct frame, carrying the names of its equals.
void vig_porticos_iguales_grupo(uint16_t gr, uint16_t numPorticos, int32_t opcion1, int32_t opcion2,
                                const array_t *nombres_porticos, array_t *ind_porticos_iguales,
                                array_t *medicion_porticos_iguales, array_t *listado);
// Appends the frame's error lines to textos (elem_CADENA); CIERTO when any.
BOOL vig_errores_portico(const struct portico *portico, uint16_t num1, uint16_t num2, array_t *textos);

// --- bounded access ---------------------------------------------------------
struct nudo *vig_nudo(const struct portico *portico, uint16_t ind);
struct punto3d_t *vig_vertice(const struct portico *portico, uint16_t ind);
// Section drawing ind over the beam (sobre_viga) or at the right.
struct seccion_portico *vig_seccion(const struct portico *portico, BOOL sobre_viga, uint16_t ind);
