// prueba_portico.h - small beam frames for the tests of the frame layer
// (frames/armado/) and of its callers.
//
// The frames are real records (portico.h, vigdatos.h) built small: a bar
// is a straight polyline of two points in its span, a stirrup set has no
// shapes, a lattice piece two points in span 0.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct portico;
struct array_t;

// A frame of n spans of length l each along x at level z, one name,
// rectangular spans 0.30 x 0.60 named "T1", "T2", ...; no nodes, no lists.
struct portico *prueba_portico_crea(uint16_t n, double l, double z, const char *nombre);
// Appends a new bar / stirrup set / lattice piece to the frame's lists: the
// bar lies along span 0 from xorg to xext (offsets from its origin point),
// of diameter indDiam, steel 0, one bar.
void prueba_portico_barra(struct portico *p, uint16_t tipo, double xorg, double xext, uint16_t indDiam);
void prueba_portico_estribo(struct portico *p, uint16_t viga, double dl_org, double dl_ext);
void prueba_portico_celosia(struct portico *p, double ancho, double alto);
// Gives the frame a column node at span vertice, dl (one rectangular piece).
void prueba_portico_pilar(struct portico *p, uint16_t vertice, double dl, double anchox, const char *ref);
// Gives the frame a trimmer node at span vertice, dl: a rectangle ancho x
// alto crossing the frame square, its two sides at the faces of a beam 0.30
// wide (ancho 0: a trimmer without width).
void prueba_portico_brochal(struct portico *p, uint16_t vertice, double dl, double ancho, double alto,
                            const char *ref);

