// contorno.h - contours of surface loads: an outline with holes, a
// rectangle record and a list its editors keep with it.
//
//   contorno_carga_t ---> recinto_huecos_t ---> exterior: region (points owned)
//        |                                  \-> huecos: list of regions
//        +--> rt: rectangle record (rectan2.h), owned, never NULL
//        +--> puntos: list of elements freed with mem_free, owned
//
// A contour owns all it points at; co_libera frees it whole and answers the
// number of outline points freed.  The kept list holds points (the
// floor-group file stores it as a point list).
//
// Departure: the contour record is named contorno_carga_t, since the job
// record and the hatching module already name their own contorno_t.
// Departure: a copy was to take only hole-free outlines and leave the kept
// list behind; it copies the holes and the kept list too, since a surface
// load read with holes or kept points lost them (and an undo step or a floor
// copy gave a different floor) whenever its floor's loads were copied.
#pragma once

#include <cstdint>
#include "listas.h"

struct rectan_t;

typedef struct recinto_huecos_t {
    lista_t *exterior;   // outer boundary, a region of owned points
    lista_t *huecos;     // holes, each a region
} recinto_huecos_t;

typedef struct contorno_carga_t {
    recinto_huecos_t *recinto;   // the outline
    struct rectan_t *rt;         // rectangle record, set by the creator
    lista_t *puntos;             // kept by the editors; may be NULL
} contorno_carga_t;

// --- outlines ---
recinto_huecos_t *co_crea_recinto(lista_t *exterior);            // takes the region; no holes
recinto_huecos_t *co_copia_recinto(const recinto_huecos_t *recinto);   // holes too
lista_t *co_exterior(const recinto_huecos_t *recinto);
lista_t *co_huecos(const recinto_huecos_t *recinto);
lista_t *co_extrae_exterior(recinto_huecos_t *recinto);          // frees the record, hands out the region
int32_t co_libera_recinto(recinto_huecos_t *recinto);            // number of points freed

// --- contours ---
// NULL rt: a new record with no points and width 0; NULL list: a new empty one.
contorno_carga_t *co_crea(recinto_huecos_t *recinto, struct rectan_t *rt, lista_t *puntos);
contorno_carga_t *co_copia(const contorno_carga_t *co);           // outline, holes, rectangle, kept points
recinto_huecos_t *co_recinto(const contorno_carga_t *co);
struct rectan_t *co_rt(const contorno_carga_t *co);
lista_t *co_puntos(const contorno_carga_t *co);
lista_t *co_asigna_puntos(lista_t *lista, contorno_carga_t *co);  // the old list, not freed
recinto_huecos_t *co_libera_contorno(contorno_carga_t *co);       // the outline, now the caller's
int32_t co_libera(contorno_carga_t *co);                          // number of points freed
