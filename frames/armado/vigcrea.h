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
// Not built yet: the driver vig_crea_portico and its last pass
// vig_calcula_portico, which run the stirrup and lattice passes over the
// frame's stored stirrup sets and lattice pieces and the zone, bar,
// post-processing, section and deflection passes of the second share of
// the detailing, none of which is in this version.
#pragma once

#include "array.h"
#include "plat_base.h"

struct portico;
struct tramo;
struct datos_pilar;
struct pilar_portico;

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
