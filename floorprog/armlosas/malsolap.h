// malsolap.h - the laps of the bottom bars of every slab mesh of a floor
// centred on a lap polyline.
//
// Along an alignment a long run of bottom reinforcement is a chain of bar
// lines that overlap at laps.  The user draws a polyline across the bars
// (lneg.h); each lap a segment of it crosses, in every mesh of the floor,
// moves so that it is centred on the crossing while keeping its length:
// the earlier bar ends lap/2 past the crossing, the later one starts lap/2
// before it.  Only the first bar of a bundle takes part; the other bars of
// a moved bundle are kept within their first bar.  A crossing more than
// 1.0 m from both ends of a bar, or a neighbour bar end more than 1.0 m
// from the crossing, moves nothing; a segment moves at most one lap of an
// alignment.  The direction family is the one the polyline runs across:
// 'H' when its chord is no longer along the panel's direction than across.
//
// Every mesh's file is copied by the edit state before anything is read
// (mal_copia_antes_de_cambiar) and a rewritten alignment is a change of
// the group (mal_marca_cambio).
//
// Departure, a fault mended: a lap moves by up to 1 m, lengthening one bar
// and shortening the other, and a move could leave a bar longer than the
// slab options' maximum bar length or shorter than its own lap.  Such a
// move is refused (the lap stays where it was, the information beep once a
// polyline) and the other laps still move.
#pragma once

#include "fal.h"
#include "plat_base.h"
#include "punto.h"

struct planta_uni_t;
struct panyo_t;
struct lista_t;
struct linea_neg_t;

#define MAL_DISTANCIA_SOLAPE 1.0   // farthest crossing from a bar end, and neighbour end from the crossing (m)

// Every mesh of the floor's two-way panels.
void mal_centra_solapes(const struct linea_neg_t *polilinea, struct lista_t *panyos, struct planta_uni_t *planta);
// One mesh, with its panel's cosine and sine; CIERTO when a lap moved.
BOOL mal_centra_solapes_malla(int nMalla, double coseno, double seno, const struct linea_neg_t *polilinea,
                              struct panyo_t *panyo, struct planta_uni_t *planta);
// One alignment's bars (in bundle order) against each polyline segment in
// turn; CIERTO at the first segment that moved a lap.
BOOL mal_centra_solapes_alineacion(fal_t *lista, const struct linea_neg_t *polilinea, char HoV,
                                   struct panyo_t *panyo, BOOL *cambio, struct planta_uni_t *planta);
// One segment a-b against one alignment; CIERTO when it moved a lap.
BOOL mal_centra_solape(fal_t *lista, const punto_t *a, const punto_t *b, char HoV, struct panyo_t *panyo,
                       BOOL *cambio, struct planta_uni_t *planta);
// The other bars of al's bundle kept within al.
void mal_ajusta_paquete(fal_t *al);
// Laps refused since the last polyline (too long or too short a bar).
int mal_solapes_rechazados(void);
