// armvialn.h - the release of a beam alignment's reinforcement record with
// everything it owns.  The records are built from the beam reinforcement
// results; the alignment frees its record through arv_libera and then
// clears its pointer.
#pragma once

// A bar record: its data (kept by the beam reinforcement), then, as its last
// field, the link to the next record of its list.
typedef struct rvi_t {
    struct rvi_t *sig;
} rvi_t;

// A record of the fifth list: four arrays that it owns (any may be NULL),
// then the link to the next record.
typedef struct arv_elemento_t {
    void *arrays[4];
    struct arv_elemento_t *sig;
} arv_elemento_t;

// The reinforcement of one beam alignment: four lists of bar records and
// the list of records that own arrays.
typedef struct armado_t {
    rvi_t *barras[4];
    arv_elemento_t *elementos;
} armado_t;

// Frees the four bar lists in order, then the fifth list, then the record.
void arv_libera(armado_t *armado);
// Frees a bar record; returns the link it held.
rvi_t *rvi_libera(rvi_t *rvi);
// Frees the arrays of a record of the fifth list and the record; returns
// the link it held.
arv_elemento_t *arv_libera_elemento(arv_elemento_t *elemento);
