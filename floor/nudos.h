// nudos.h - the node table of the current floor group.
//
// One table a program.  It holds the nodes of the group's node file
// ("GR%03d.CAR") in the order of the file: node n is the n-th record read,
// numbered from 1.  The joist-floor reinforcement mode fills it while it
// opens a group (nu_crea, nu_asigna_relacionado), the joist-alignment
// reinforcement reads kinds and points by number, and the mode empties it
// when it leaves or reloads the group (nu_libera_nudos).  The shell makes
// the table at start (nu_inicia); the table itself lives until the end.
//
//   s_nudos --> [0]  NULL (no node 0)
//               [1]  nudo_t *  --elems--> [num_elems] int32 element values
//               ...
//               [numNudo]
//               ...  NULL up to the capacity (8000, then 1000 more a step)
//
// Element value: bits 0..7 the element's kind (signed, the node kind
// numbers), bits 16..31 its number (signed).  A node of kind 16 stands for
// the node nudo_destino: every reader answers with that node's data (one
// step only).  Kinds 17, 18 and 23 are beam nodes (super kind N_VIGA);
// kind 5 reads as 1; only kind 18 can be condensed.
//
// Every number is checked: a bad number, a missing record, an element
// index out of range is a failed check (module "nudos") after which the
// reader answers 0 or NULL, never reading outside the table.
//
// Departures from the original behaviour:
//   - a kind-16 node that stands for itself, for a bad number or for
//     another kind-16 node is reported and read as no node (0), where the
//     original read its target's record unchecked;
//   - the table stops at 65000 nodes: creating one more is reported and
//     refused (0), where the 16-bit count and capacity used to wrap;
//   - nu_condensado of a kind-18 node without elements reports element 0
//     and answers 0 without reading the empty element array.
#pragma once

#include <cstdint>
#include "plat_base.h"
#include "punto.h"

#define N_VIGA 2
#define NU_MAX_NUDOS 65000

typedef struct nudo_t {
    int8_t tipo;
    uint8_t libre;             // 0 at creation; nothing reads it
    int16_t codigo;            // carried from the node file
    punto_t punto;
    uint32_t datos[2];         // carried from the node file (0 when none)
    int16_t num_elems;
    int32_t *elems;            // owned
    int16_t nudo_destino;      // kind 16: the node it stands for
    int16_t nudo_relacionado;  // 0: none
} nudo_t;

// --- the table ---
void nu_inicia(void);
// Makes the table (8000 empty entries) when there is none; grows it by
// 1000 empty entries when n is at least the capacity.
void nu_reserva(uint16_t n);
// Frees the records desde..hasta and empties their entries.
void nu_libera(uint16_t desde, uint16_t hasta);
// Frees every node; numbering starts again at 1.  The table stays.
void nu_libera_nudos(void);
uint16_t nu_num_nudos(void);
uint16_t nu_num_nudos_18(void);
uint16_t nu_capacidad(void);
// The node count the node file announces, read by the file's reader.
uint16_t nu_num_nudos_fichero(void);
void nu_asigna_num_nudos_fichero(uint16_t n);

// --- nodes ---
// New node numbered numNudo + 1; `elems` is taken over, `datos` may be
// NULL.  0 (elems freed) when the table is full.
uint16_t nu_crea(int8_t tipo, int16_t codigo, const punto_t *punto, const uint32_t datos[2], int32_t *elems,
                 int16_t num_elems, int16_t nudo_destino);
// CIERTO when nNudo names a live node; reports otherwise.
BOOL nu_comprueba(uint16_t nNudo);
// nNudo, or the node a kind-16 node stands for; 0 after a report.
uint16_t nu_nudo_real(uint16_t nNudo);
int8_t nu_tipo(uint16_t nNudo);
int8_t nu_super_tipo(uint16_t nNudo);
const punto_t *nu_punto(uint16_t nNudo);
int16_t nu_num_elems(uint16_t nNudo);
int32_t nu_elem(int16_t i, uint16_t nNudo);
int8_t nu_elem_tipo(int32_t elem);
int16_t nu_elem_numero(int32_t elem);
// The node into which nNudo is condensed, or 0; *relacionado (may be NULL)
// gets the number of its first element of kind 17, or 0.
uint16_t nu_condensado(uint16_t nNudo, uint16_t *relacionado);
// Sets nudo_relacionado of the record nNudo itself.
void nu_asigna_relacionado(uint16_t nNudo, uint16_t relacionado);
