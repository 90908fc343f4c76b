// alarmlo.h - the bar lines of one alignment and face in memory: their order
// along the alignment and their places in bundles.
//
// The modification commands of the floor mode read an alignment's bar lines
// (fal.h) as a list through `sig`, change it and write it back; these
// functions keep the list in the order the bars lie along the alignment and
// every bar's place in its bundle (`numero_en_paquete`) right.  Bars that
// nest form a bundle: its first bar has place 1, a bar within an earlier bar
// of its bundle (and of its grouping) the next place.
//
// The alignment's direction is the unit vector (coseno, seno); a bar's start
// and end abscissae are those of its two points along it (start at most the
// end).  Abscissae compare with a tolerance of 0.05 mm.  With porAgrupacion
// the bars of a smaller grouping number come first and the bundles are not
// numbered again by the changes (the caller numbers once at the end).
#pragma once

#include "fal.h"
#include "plat_base.h"

#define ALARMLO_EPS 0.00005

// Whether a goes before b: by grouping (porAgrupacion), by start, the longer
// first, the larger diameter index first, the longer start hook first; an
// identical bar goes after the ones there.
BOOL alarmlo_barra_antes(const fal_t *a, const fal_t *b, double seno, double coseno, BOOL porAgrupacion);
// Whether b lies within the extent of a.
BOOL alarmlo_contiene(const fal_t *a, const fal_t *b, double seno, double coseno);
// Whether the two bars are one position: one contains the other, or (unless
// soloContencion) the later starts by the middle of the earlier, or the
// earlier ends past the middle of the later.
BOOL alarmlo_solapan(const fal_t *a, const fal_t *b, double seno, double coseno, BOOL soloContencion);
// Inserts barra at its place (soloCabezas: barra heads a chain, inserted
// whole, passing the bars that are not heads of their bundles); the new
// head.  The list is not numbered.
fal_t *alarmlo_inserta(fal_t *barra, fal_t *lista, double seno, double coseno, BOOL porAgrupacion, BOOL soloCabezas);
// Rewrites every bar's place in its bundle.
void alarmlo_numera_paquetes(fal_t *lista, double seno, double coseno);
// The bar before barra (NULL for the head).
fal_t *alarmlo_anterior(fal_t *lista, const fal_t *barra);
// Takes barra out (not freed, its own link kept); numbers again unless
// sinNumerar or porAgrupacion.  The new head.
fal_t *alarmlo_desengancha(fal_t *barra, fal_t *lista, BOOL sinNumerar, double seno, double coseno,
                           BOOL porAgrupacion);
// Takes barra out as alarmlo_desengancha does and frees it.  The new head.
fal_t *alarmlo_elimina(fal_t *barra, fal_t *lista, double seno, double coseno, BOOL porAgrupacion);
// Gives barra (not in the list) these points and hooks and inserts it,
// numbering unless porAgrupacion.  The new head.
fal_t *alarmlo_coloca(fal_t *barra, fal_t *lista, double xgi, double ygi, double xgd, double ygd, double pataI,
                      double pataD, double seno, double coseno, BOOL porAgrupacion);
// Takes barra out and places it again so; its label flag kept.  The new head.
fal_t *alarmlo_mueve(fal_t *barra, fal_t *lista, double xgi, double ygi, double xgd, double ygd, double pataI,
                     double pataD, double seno, double coseno, BOOL porAgrupacion);
