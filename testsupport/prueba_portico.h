// prueba_portico.h - the frame stream and the reinforcement records of a
// frame in the tests of the frame layer (frames/armado/).
//
// They stand for the second share of the frame detailing, which the
// programs answer "not available": the frame stream here writes and reads
// every field of the frame record in the record's order (counts u16,
// doubles, BOOL as a byte, names as u16 length and characters), the bar,
// stirrup and lattice records hold the few fields the tests compare, and
// the options record one cover.  The tests link them in place of the
// programs' answers.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct portico;
struct array_t;

struct barra {
    uint16_t tipo;
    double xorg, xext;
    uint16_t indDiam;
    uint16_t viga;   // the span of its points (not streamed)
};
struct estribo {
    uint16_t viga;
    double dl_org, dl_ext;
};
struct celosia {
    double ancho, alto;
    uint16_t viga;   // the span of its polyline (not streamed)
};
struct opciones {
    double recLat;
};

// A frame of n spans of length l each along x at level z, one name,
// rectangular spans 0.30 x 0.60 named "T1", "T2", ...; no nodes, no lists.
struct portico *prueba_portico_crea(uint16_t n, double l, double z, const char *nombre);
// Appends a new bar / stirrup set / lattice piece to the frame's lists.
void prueba_portico_barra(struct portico *p, uint16_t tipo, double xorg, double xext, uint16_t indDiam);
void prueba_portico_estribo(struct portico *p, uint16_t viga, double dl_org, double dl_ext);
void prueba_portico_celosia(struct portico *p, double ancho, double alto);
// Gives the frame a column node at span vertice, dl (one rectangular piece).
void prueba_portico_pilar(struct portico *p, uint16_t vertice, double dl, double anchox, const char *ref);
