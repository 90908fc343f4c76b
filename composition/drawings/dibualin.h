// dibualin.h - a group of drawings of one family laid side by side: the
// previous drawing heads it, the next ones are laid to its right, touching,
// their vertical centres on the head's, and their first pieces make one
// convex outline, the group's.  A piece whose key is already among the
// pieces of the drawings before it is hidden and shown once.
//
// Record (dibualin_t), referred to by its head's dibujo_alineado:
//     dibujos_alineados   elem_PUNTERO of dibujos_t, not owned, in group order
//                         (0 the head); NULL while the group is empty
//     propietarios        elem_U_LONG: for each associated piece, the place
//                         of its drawing in dibujos_alineados
//     piezas              elem_U_LONG: its own index in that drawing
//     num_poligonos_asociados
//     datos_tabla         elem_PUNTERO of datotabl_t, owned: copies of the
//                         table data of every drawing's first piece
//     desplazamientos     elem_PUNTO2D: for each drawing, the offset that
//                         lays it beside the ones before
//     num_poligonos_cabeza  the head's pieces when the group started
//
// Group index (what a head's operations take): 0 the group outline, kept
// on the head's first piece; 1 .. num_poligonos_asociados the associated
// piece i - 1.  The head's own pieces 1 .. num_poligonos_cabeza - 1 come
// first, so below num_poligonos_cabeza a group index is the head's own.
//
// Departures, each a fault mended:
//   - the lists were made with 80 elements and filled by place: the 81st
//     drawing or piece overran them; they grow as drawings join;
//   - a vertex of the group outline was asserted to be within 0.001 of a
//     vertex of the first pieces; one that is not (it cannot be, short of
//     rounding) keeps the rounded hull's vertex;
//   - a point list shorter than the group's pieces (set or read), an
//     index past the group, the first outline of the head without height,
//     or an outline missing from the contour file were assertions: the
//     call answers FALSO and changes nothing it has not already set.
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"
#include "polidibu.h"
#include "velkidx.h"

struct dibujos_t;

struct dibualin_t {
    array_t *dibujos_alineados;
    array_t *propietarios;
    array_t *piezas;
    uint32_t num_poligonos_asociados;
    array_t *datos_tabla;
    array_t *desplazamientos;
    uint32_t num_poligonos_cabeza;
};

dibualin_t *dibualin_crea(void);
// Frees the record and its lists; the drawings are not freed.
void dibualin_destruye(dibualin_t **r);
// Starts an empty group with dibujo as its head of num_poligs pieces;
// FALSO when the group is not empty.
BOOL dibualin_inicia(dibualin_t *r, dibujos_t *dibujo, uint32_t num_poligs);
// The pieces of dibujo, about to join at place indice: its first piece's
// table data joins the merged data; each later piece whose key is among
// the pieces before is hidden, the others are associated.
void dibualin_anyade_poligonos(dibualin_t *r, dibujos_t *dibujo, uint32_t indice);
// anyadir 0: dibualin_inicia; 1: dibujo joins at the end.
BOOL dibualin_anyade(dibualin_t *r, dibujos_t *dibujo, uint16_t anyadir, uint32_t num_poligs);
// The last drawing's table data and associated pieces leave.
BOOL dibualin_quita_poligonos_ultimo(dibualin_t *r);
// The last drawing leaves (keeping its hidden pieces); with one drawing the
// group empties and keeps its merged table data.  FALSO when empty.
BOOL dibualin_quita_ultimo(dibualin_t *r);
uint32_t dibualin_num_dibujos(const dibualin_t *r);
dibujos_t *dibualin_dibujo(const dibualin_t *r, uint32_t k);
// 1 + the associated pieces; 0 for an empty group.
uint32_t dibualin_num_poligonos(const dibualin_t *r);
uint16_t dibualin_aporta_filas(const dibualin_t *r);
// 0 the merged data, else the associated piece's; NULL past the group.
array_t *dibualin_datos_tabla(const dibualin_t *r, uint32_t indice);
// 0 the head's first piece's key, else the associated piece's; NULL past it.
const char *dibualin_obtener_clave(const dibualin_t *r, uint32_t indice);
// 1 when it hid one of the head's own pieces (the head counts it).
uint16_t dibualin_oculta(dibualin_t *r, uint32_t indice);
void dibualin_muestra(dibualin_t *r, uint32_t indice);
void dibualin_muestra_todos(dibualin_t *r);
void dibualin_pon_vista_poligono(dibualin_t *r, uint32_t indice, const polidibu_t *origen);

// Insertion points (elem_PUNTO2D of num_elems, from *cont on).
// Reads the head's first piece's point and each visible associated piece's,
// each plus (dx, dy), into inserc.
BOOL dibualin_obtener_puntos_insercion(const dibualin_t *r, array_t *inserc, uint32_t *cont, uint32_t num_elems,
                                       double dx, double dy);
// Sets every drawing's first piece at point *cont plus its offset less
// (dx, dy), then each associated piece (hidden ones skipped with
// saltar_ocultos) at the next points.
BOOL dibualin_fija_puntos_insercion(dibualin_t *r, const array_t *inserc, uint32_t *cont, uint32_t num_elems,
                                    double dx, double dy, uint16_t saltar_ocultos);
// Associated piece i at point *cont less (dx, dy), and with it, in every
// later drawing, the first piece of its key (the duplicate hidden under it).
BOOL dibualin_fija_poligono_asociado(dibualin_t *r, uint32_t i, const array_t *inserc, uint32_t *cont,
                                     uint32_t num_elems, double dx, double dy);
// Every drawing on plano; the points: the group outline's, then one per
// associated piece, hidden ones included.
BOOL dibualin_asigna_plano(dibualin_t *r, uint32_t plano, const array_t *puntos);

// The group outline appended to poliarray (and, with nombres, its name):
// the convex outline of every drawing's first piece, each laid beside the
// ones before with alinear (the offsets are kept), at its piece's place
// with trasladar; each vertex an exact vertex of one of those outlines.
BOOL dibualin_poligono_envolvente(dibualin_t *r, array_t *poliarray, array_t *nombres, uint16_t trasladar,
                                  uint16_t alinear, idx_fichero_t *contornos);
// The group outline at its place, then every visible associated piece's.
BOOL dibualin_obtener_poligonos_visibles(dibualin_t *r, array_t *poliarray, array_t *nombres,
                                         idx_fichero_t *contornos);
// The group outline, then every associated piece's (hidden ones too).
BOOL dibualin_obtener_poligonos(dibualin_t *r, array_t *poliarray, array_t *nombres, uint16_t trasladar,
                                uint16_t alinear, idx_fichero_t *contornos);
