// pilpesim.h - the worst-case sets of a column span: the (N, Mx, My)
// triples that the column design program found governing over every
// combination and force point of the span, as it keeps them in the job's
// EPP file.
//
// Record pesimos_t, owned by whoever created it (the list arrays belong to
// the record and go with pilpesim_libera; the record itself stays):
//
//   vertices   {numero, lista}  lista[numero] of {peso, N, Mx, My}
//   aristas    {numero, lista}  edges of the worst-case polyhedron
//   triangulos {numero, lista}  its triangular faces
//
// Rules: an empty list has no array and a non-empty one has one; a vertex
// read from a file has weight 1, Mx and My are magnitudes, N is positive in
// compression (internal force and moment units of the calculation); a read
// fills the vertices only and leaves the edge and triangle lists empty.
//
// Stored set (little-endian, no padding):
//   offset 0   u16      n
//   offset 2   n x 24   N, Mx, My as 8-byte doubles
//
// The file is another program's: before it allocates or reads, pilpesim_lee
// checks that the count and the n triples lie inside the file; a set that
// runs past the end is refused with a warning naming the file (the record
// is left empty and the file where it was), so that its column is left
// unresolved while the rest goes on.  (Read plainly, a short set would let
// the file layer end the program in the middle of an edit.)
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"

typedef struct {
    double peso, N, Mx, My;
} vertice_pesimo_t;

typedef struct {
    uint32_t v1, v2;         // vertex numbers
} arista_pesimo_t;

typedef struct {
    uint32_t v[3];
} triangulo_pesimo_t;

typedef struct pesimos_t {
    struct {
        uint32_t numero;
        vertice_pesimo_t *lista;
    } vertices;
    struct {
        uint32_t numero;
        arista_pesimo_t *lista;
    } aristas;
    struct {
        uint32_t numero;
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
