// vigconv.h - a stored frame turned back into the working records of the
// detailing, its consistency, the anchorage minima of a bar and the type
// files of typified positions.
//
// The frame editor's recalculation converts the stored frame (portico.h)
// into vertices, working spans (tramo.h), columns (pilport.h) and trimmers
// (brochal.h), and rebuilds it (vigcrea.h).  Each conversion answers FALSO
// at the first inconsistency, after one report; the caller then keeps the
// stored frame and writes nothing.
//
// Typified position record, one line of a type file
// "field1,field2,...,field7": fields 1, 3, 5 whole numbers, 2, 4, 6 lengths
// in mm (stored in m), 7 the name as it stands.
//
//   \USR\VELK\CUELGUE.001   kind 2     \USR\VELK\PLANAS.001    kind 0
//   \USR\VELK\CELOSIA.001   kind 4     (read in this order, when present)
//
// Departures from the written rules, each for a fault:
// - the conversion trusted the stored frame and read on after each
//   assertion, so a node vertex past the spans, a span's node past the
//   nodes, a bar whose span is past the spans or stirrup and lattice
//   records of a span that does not exist indexed outside the frame:
//   vig_portico_consistente checks every index first and answers FALSO
//   with a report naming the group, the frame and the record;
// - kind 2 was read from PLANAS.001 a second time while CUELGUE.001 was only
//   tested for existence: kind 2 is read from CUELGUE.001 (to confirm);
// - a line of fewer than seven fields gave a NULL name: it is a bad line
//   (the warning, and reading that file stops).
// - skin bars took the smaller anchorage of positions I and II, that of
//   the good bond for bars above mid-depth too: a skin set with a bar in
//   the upper half of its span's web is anchored in position II (EHE-08
//   69.5.1.1), a set wholly in the lower half in position I; where the
//   depth is not at hand (vig_anclaje_minimo) a skin bar takes position II;
// - a node at the frame's last vertex was referred to the origin of a span
//   past the last (an assertion, then a point of nothing): it is referred to
//   the last span's end point, as the elevation refers it.
//
// Stirrup sets become intervals span by span, each span's sets in the
// order of their layout: with two sets the one of more leg area per metre
// first, alone; otherwise alternately from the left and from the right
// end, the middle one last with both neighbours.  A set touching a laid
// neighbour starts (ends) half a spacing from its last (first) stirrup.
// Lattice pieces become groups re-placed span by span from the span's
// main piece and its region pieces, told apart by where they start.
// A stored set whose spacing has dt or dz, lattice region pieces without a
// main piece, two region pieces at one end or a count of groups other than
// the stored pieces' are inconsistencies: FALSO after one report, nothing
// appended.
//
// Bars become working bars (barra.h) by kind, each list numbering its own
// from 0, equal bars merged; a skin bar of an odd count, a clip of unequal
// hooks or equal bars offset along the beam are inconsistencies as above
// (a bar of an unknown kind is an internal error and is skipped).  The
// stored bar has no field named "fixed": an edited bar (modificada) is
// kept fixed, never merged (to confirm).
// The span of a bar is its own span range: the search that refines it
// against the spans, columns, trimmers and stirrups is the second share's
// frame geometry (geo_tramos_barra), not available yet, which the
// conversion says once and goes on without.
#pragma once

#include "array.h"
#include "plat_base.h"

struct portico;
struct obra_t;

struct posicion_tipificada {
    int32_t tipo;               // 0 flat beams, 2, 4 lattice beams
    char *nombre;               // owned
    uint16_t campo_entero[3];   // fields 1, 3, 5
    double campo_real[3];       // fields 2, 4, 6, metres
};

// --- consistency -----------------------------------------------------------------
// Every index of the stored frame against its arrays; FALSO after one report.
BOOL vig_portico_consistente(const struct portico *portico, uint16_t grupo, uint16_t num_portico);

// --- working records --------------------------------------------------------------
// Appends the frame's numVigas + 1 vertices (elem_PUNTO3D) to an empty array.
void vig_vertices_de_portico(const struct portico *portico, array_t *vertices);
// Appends one working span per span to an empty list (tr_libera_tramo);
// FALSO, with nothing appended, for a span that is not plain.  A
// prestressed span takes its section from the job's prestressed types
// (vig_datos_pretensada) with the flange unit intereje.
BOOL vig_tramos_de_portico(const struct portico *portico, array_t *tramos, double recLat, double recSup,
                           double recInf, double intereje, const struct obra_t *obra);
// The section of a prestressed span of family and type of the job's
// prestressed types (read through the job's record): web, heel width,
// depth and downstand, and the flange widths (type 99 keeps the given ones,
// another type splits its flange units over the flanges given).  FALSO
// when the job has no such family or type.
BOOL vig_datos_pretensada(uint16_t familia, uint16_t tipo, double ancho_ala_izq, double ancho_ala_der,
                          double intereje, const struct obra_t *obra, double *ancho_alma, double *ancho_tacon,
                          double *canto_tacon, double *descuelgue_tacon, double *ancho_ala_izq_pret,
                          double *ancho_ala_der_pret);
// Fills two empty lists with the columns and trimmers of the nodes;
// FALSO when a node does not match the spans it touches.
BOOL vig_pilares_brochales_de_portico(const struct portico *portico, const array_t *tramos, array_t *pilares,
                                      array_t *brochales);

// Fills six empty lists with the working bars and clips of the stored bars
// (estribos: the working stirrup intervals, converted first).
BOOL vig_barras_de_portico(const struct portico *portico, array_t *positivos, array_t *montaje,
                           array_t *montaje_alas, array_t *negativos, array_t *piel, array_t *grampos,
                           const array_t *tramos, const array_t *pilares, const array_t *brochales,
                           const array_t *estribos, double recLat, double recLat_cim, uint16_t horm_vigas,
                           uint16_t horm_cim, BOOL acc_din);
// Appends the stirrup intervals (estribo_t, estribo.h) to an empty list.
BOOL vig_estribos_de_portico(const struct portico *portico, array_t *estribos);
// Re-places the lattice girders of every span (celosia_t, celosia.h) into
// an empty list; error 55 of a group that does not fit goes to errores.
BOOL vig_celosias_de_portico(const struct portico *portico, const array_t *tramos, double recLat, double recSup,
                             double recInf, double sepHorMin, double sepVerMin, array_t *celosias, array_t *errores);

// Fits the columns and trimmers of the nodes to the spans across and in
// level, after a span's width or depth changed.
void vig_ajusta_nudos_a_tramos(struct portico *portico, const array_t *tramos);

// --- anchorage ------------------------------------------------------------------------
// Bond position (POS_I, POS_II) of a bar of kind tipo: bottom bars I (II in a
// foundation frame), top and assembly bars II (I in a foundation frame),
// skin bars II.
int vig_posicion_adherencia(int32_t tipo, BOOL es_cimentacion);
// Minimum anchorage and minimum length (cm, byte values) of a bar of kind
// tipo (BARRA_POS, _NEG, _MONTAJE, _ALMA) in its bond position.
void vig_anclaje_minimo(int32_t tipo, uint16_t acero, uint16_t ind_diam, uint16_t horm_vigas, uint16_t horm_cim,
                        BOOL acc_din, BOOL es_cimentacion, uint8_t *ancl_min_cm, uint8_t *long_min_cm);

// --- typified positions ------------------------------------------------------------------
// Appends the records of the type files to lista (vig_libera_posicion_tipificada).
void vig_lee_posiciones_tipificadas(array_t *lista);
void vig_libera_posicion_tipificada(void *posicion);
