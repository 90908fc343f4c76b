// celosia.h - the lattice girders of a frame's lattice spans (cel_).
//
// A lattice span carries n main girders along the whole span and,
// optionally, girders over a region at its origin (n_org) and at its end
// (n_ext).  Across the web's useful rectangle there are N = n +
// max(n_org, n_ext) places of equal width a at the pitch p:
//
//   dt of place k = dt + k * p        (dt: centre of place 0)
//   |<-a->|<-g->|<-a->|<-g->|<-a->|
//    place0      place1      place2
//
// Every girder takes a place of its own: the main girders choose first,
// each region chooses among the places the main girders left (the origin
// region's choice does not take places from the end region, as they lie at
// opposite ends).  A group of girders is one `celosia_t`, whose despl holds
// the centres (dt, dz) of its chosen places in order; cel_crea copies it,
// cel_libera frees (the list destructor).  x values are abscissae along
// the frame; values are rounded to PORT_PREC.
//
// The working record is `celosia_t`, not `celosia`: that name is the
// frame's stored lattice piece (vigdatos.h), which the frame stream writes.
// cel_datos_vigcel gives what the lattice pass stores in that record.
//
// Departure from the written rules, for a fault: the polyline of a group
// carries the centre of the group's first chosen place, not place 0's, so
// that region girders, and main girders that leave place 0 free, are
// stored where they were placed.  The steps between the girders of the
// group are unchanged.
//
// The lattice pass (cel_genera_celosias) makes the frame's stored lattice
// pieces (vigdatos.h), one per group in order.  The stored piece has no
// fields named for the group's fit error and beam series: they go, in the
// order of the record, into marca and tipo_celosia (to confirm).
#pragma once

#include "array.h"
#include "plat_base.h"

struct portico;

struct celosia_t {
    int16_t con_error;       // placed although they do not fit (error 55)
    int16_t tramo;
    uint16_t numero;         // girders, = entries of despl
    double xorg, xext;
    double dt;               // centre of place 0
    double dz;               // top of the girders
    double ancho, alto;
    int16_t refuerzo;        // 1: a region's girders
    array_t *despl;          // elem_PUNTO2D (dt, dz) of each girder
};

// What the lattice pass stores for one group in the frame's lattice piece.
struct cel_vigcel_t {
    int16_t con_error;
    uint16_t numCelosiasIguales;
    array_t *desplCelosiasIguales;   // elem_PUNTO3D (dl 0, dt, dz) steps; NULL with one girder
    double ancho, alto;
    int16_t serie;
    int16_t refuerzo;
    uint16_t viga;                   // the span of both points
    double dl_org, dl_ext, dt, dz;   // the two points of the polyline
};

// --- records ----------------------------------------------------------------------
struct celosia_t *cel_crea(int16_t tramo, uint16_t numero, double xorg, double xext, double ancho, double alto,
                           double dt, double dz, int16_t refuerzo, const array_t *despl, int16_t con_error);
void cel_libera(void *celosia);
void cel_celosias_de_tramo(const array_t *lista, int16_t tramo, array_t *salida);

// --- placing ------------------------------------------------------------------------
// Places the girders of span tramo of the working spans tramos (a lattice
// span): appends the groups to celosias and error 55 to errores when they
// do not fit (they are placed all the same).  Nothing when n is 0.
void cel_coloca_celosias_tramo(const array_t *tramos, int16_t tramo, uint16_t n, uint16_t n_org, uint16_t n_ext,
                               double l_org, double l_ext, double recLat, double recSup, double recInf,
                               double sepHorMin, double sepVerMin, array_t *celosias, array_t *errores);
// The lattice pass: creates the frame's lattice list (which must not exist)
// from the working groups over the working spans.
void cel_genera_celosias(struct portico *portico, const array_t *celosias, const array_t *tramos);
// The frame's lattice data of a group (its offsets are the caller's: arr_Destruir).
void cel_datos_vigcel(const struct celosia_t *celosia, const array_t *tramos, struct cel_vigcel_t *datos);
