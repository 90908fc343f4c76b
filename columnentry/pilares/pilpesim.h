// pilpesim.h - the worst-case sets of a column span: the (N, Mx, My)
// triples that the column design program found governing over every
// combination and force point of the span, as it keeps them in the job's
// EPP file; and the envelope that the column step builds them with.
//
// Record pesimos_t, owned by whoever created it (the list arrays belong to
// the record and go with pilpesim_libera; the record itself stays):
//
//   vertices   {numero, capacidad, lista}  lista[numero] of {peso, N, Mx, My}
//   aristas    {numero, capacidad, lista}  edges {vert[2]}
//   triangulos {numero, capacidad, lista}  faces {arista[3], sentido[3]}
//
// Read from a file, a vertex is {1, N, Mx, My}: weight 1, Mx and My
// magnitudes, N positive in compression (internal force and moment units of
// the calculation); a read fills the vertices only and leaves the edge and
// triangle lists empty.
//
// Built by the column step (pesimos_crea, pesimos_anyade_punto*), the same
// vertex is {r, s1, s2, s3}: the radius r > 0 of a point (c1, c2, c3) and its
// unit direction stored as (c3, c1, c2) / r.  The envelope is a closed
// star-shaped surface around the origin over the quarter of directions with
// c1 >= 0 and c2 >= 0, grown point by point like a convex hull seen from the
// origin:
//   - a triangle runs along its three edges, each in its sense (0 from
//     vert[0] to vert[1], SENTIDO_INV the other way), the end of each the
//     start of the next; det(direction 1, 2, 3) > 0 for every triangle;
//   - an edge is used at most once in each sense and at least once; an edge
//     used in one sense only lies on the border of the quarter;
//   - determinants are summed largest term first (vmatr_suma_ordenada).
// The lists grow geometrically (capacidad), not one element at a time: the
// same results without the quadratic copying.  The builder finds a vertex's
// edges and an edge's faces through an index of its own (per thread,
// rebuilt after any change of the lists), in the order of the lists, so
// that every choice falls as a scan of the lists would make it.
//
// Stored set (little-endian, no padding):
//   offset 0   u16      n
//   offset 2   n x 24   N, Mx, My as 8-byte doubles
// pesimos_graba writes the vertices that no other vertex dominates: with
// escala 1 (axial-bending) as (r s1, r s2 / 10, r s3 / 10), with escala 0
// (shear-torsion) as (r s1, r s2, r s3).  pesimos_fin_pilar writes the u16 0
// that closes a column's block.
//
// The file is another program's: before it allocates or reads, pilpesim_lee
// checks that the count and the n triples lie inside the file; a set that
// runs past the end is refused with a warning naming the file (the record
// is left empty and the file where it was), so that its column is left
// unresolved while the rest goes on.  (Read plainly, a short set would let
// the file layer end the program in the middle of an edit.)
//
// Departures of the builder, each to keep a failure from passing as a
// result:
//   - a closed ring of fewer than 3 edges ends the program with exit code 1
//     in the middle of the writes, as the suite had it; here it is reported
//     naming the vertex and the call answers FALSO, so that the step fails
//     through its normal end and leaves no half-written file;
//   - a point that is not finite (a damaged forces file) has no direction and
//     made the triangle search fail with an internal error: it is refused by
//     name before anything is added;
//   - a count above 65,535 would wrap its u16: pesimos_graba refuses it and
//     writes nothing;
//   - a point that lies on the great circle of an edge outside the edge
//     (a moment of exactly zero) was an assertion ("d != 0."); it is an
//     ordinary case and tries the next edge;
//   - a vertex whose ring cannot be re-triangulated stays, where the suite
//     asserted halfway through the removal: the envelope keeps one more
//     vertex and every point stays inside;
//   - a vertex is removed only when the faces that replace it still hold
//     it: the suite removed it whenever some triple of its neighbours did,
//     and the re-triangulation could then leave it (and the forces it stood
//     for) up to a tenth of its radius outside.
//   - nor when the faces that replace its fan lie anywhere under the fan
//     (checked where their edges cross), nor, for a border vertex, unless
//     it lies on the arc of the edge that closes its ring: the suite's test
//     let a removal cut under points held before, and cut a corner off the
//     quarter, leaving the directions round the axial axis on a face of
//     the starting vertices;
//   - a point counts as near an edge within 0.005 of the edge's plane,
//     |det(u, ua, ub)| <= 0.005 |ua x ub|; the suite's 0.005 |ua - ub|
//     grows without bound on a nearly antipodal edge and took points far
//     off it for points on it;
//   - a point that the aligned or near-edge tolerance leaves outside the
//     envelope (up to a third of its radius on a steep face) is added again
//     as it is; where that cannot be done safely (a sliver face), radii of
//     the face that covers it are raised until it holds it, none far beyond
//     the point's own.  Every point added lies inside or on the envelope,
//     within rounding;
//   - a point the near-edge rule laid on a border edge lies, as added
//     again, on the great circle of the new edge within rounding (it left
//     the edge along the direction of the face's starting vertex): that
//     edge is split at it, where the fallback raised the starting vertex to
//     about the point's radius and wrote a vertex of no axial force and a
//     moment no combination gives (a column that passes was designed
//     insufficient against it).
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"

typedef struct {
    double peso, N, Mx, My;
} vertice_pesimo_t;

typedef struct {
    uint32_t vert[2];        // vertex numbers, different
} arista_pesimo_t;

#define SENTIDO_INV 1        // a triangle runs along the edge from vert[1] to vert[0]
#define MAX_ARISTAS 100      // edges of a vertex's ring that the clean-up handles

typedef struct {
    uint32_t arista[3];      // three different edges
    uint8_t sentido[3];      // 0 or SENTIDO_INV
} triangulo_pesimo_t;

typedef struct pesimos_t {
    struct {
        uint32_t numero, capacidad;
        vertice_pesimo_t *lista;
    } vertices;
    struct {
        uint32_t numero, capacidad;
        arista_pesimo_t *lista;
    } aristas;
    struct {
        uint32_t numero, capacidad;
        triangulo_pesimo_t *lista;
    } triangulos;
} pesimos_t;

// ---- reading and freeing
// Reads one set at the current position of the file into pesimos (none
// given: reads past it).  FALSO, nothing allocated, when the set runs past
// the end of the file.
BOOL pilpesim_lee(pesimos_t *pesimos, FILE *fichero);
// Frees the three lists and leaves them empty; the record stays.
void pilpesim_libera(pesimos_t *pesimos);

// ---- building and writing an envelope (the column step)
// The initial envelope: four vertices of radius 1e-6 in the directions
// (1, 0, 0), (0, 1, 0), (0, 0, -1), (0, 0, 1), two triangles.
void pesimos_crea(pesimos_t *pesimos);
// Adds the point (c1, c2, c3); the origin adds nothing.  Afterwards the
// point lies inside or on the envelope.  FALSO, the envelope unchanged, for
// a point that is not finite; FALSO after a structure fault or a direction
// that no face covers (reported), the envelope then good only for freeing.
BOOL pesimos_anyade_punto(const double *c1, const double *c2, const double *c3, pesimos_t *pesimos);
// The same with c1 and c2 multiplied by 10 (the moments of an axial-bending
// envelope).
BOOL pesimos_anyade_punto_axil(const double *c1, const double *c2, const double *c3, pesimos_t *pesimos);
// Cleans up and writes the kept vertices (escala 1 axial-bending, 0
// shear-torsion).  FALSO, nothing written, on a structure fault or a count
// that does not fit its u16.
BOOL pesimos_graba(pesimos_t *pesimos, FILE *fichero, int escala);
// Writes the u16 0 that closes a column's block.
void pesimos_fin_pilar(FILE *fichero);
