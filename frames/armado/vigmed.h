// vigmed.h - the measurement of a frame: its bar marks (equal shape,
// diameter and steel), numbered into the frame, and the measurement record
// that the steel quantities read.
//
// Marks: the stored bars in list order, then the stirrup shapes of the
// stirrup sets in list order; a shape equal to one already listed adds its
// count to that mark (viggeo.h's comparison of absolute bars).  Bar marks
// are numbered from 1 in order; a stirrup shape takes the number of bar
// marks plus its set's index in the stirrup list plus 1.  The number is
// written into the polyline's posicion.  A stirrup set without shapes
// cannot be measured: it gives a line of text 1411 (UNIDIR) in listado.
//
// Lengths of a shape, whole centimetres: with a straight segment the start
// hook, the straight length and the end hook, rounded in that order with
// the remainder carried, so that they add up to the rounded total; without
// one (indSegLong USHRT_MAX) the whole length and p1 = -1, p2 = 0.
//
// Departure from the written rules, for a fault: the checks that the marks
// and their numbers stay below 65534 were assertions that went on and
// wrapped the u16 numbers; past them the marks are not numbered further
// (one report) and the record holds the marks counted so far.
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"

struct portico;
struct punto3d_t;

struct entrada_medicion {
    uint16_t numero;    // pieces
    uint16_t indDiam;
    uint16_t largo;     // cm
    int16_t p1;         // cm; -1 without a straight segment
    int16_t p2;         // cm
    uint16_t indAcero;
    uint16_t cero;      // always 0
};

struct medicion_portico {
    uint16_t numEntradas;
    struct entrada_medicion *entrada;   // NULL when 0
    uint16_t numRef;
    char **ref;                         // owned copies of the frame's names
    int32_t opcion1, opcion2;           // the caller's, unchanged
};

// A new measurement record of the frame, numbering its marks; warning lines
// go to the string list listado (elem_CADENA).
struct medicion_portico *vig_medicion_portico(struct portico *portico, int32_t opcion1, int32_t opcion2,
                                              uint16_t grupo, uint16_t numPortico, array_t *listado);
void vig_libera_medicion_portico(struct medicion_portico *medicion);
// Appends copies of the names to the record's (the equal frames of a group).
void vig_anyade_nombres_medicion(struct medicion_portico *medicion, uint16_t num, char *const *nombres);
// The absolute shapes of the frame's marks (barra_absoluta, viggeo.h; freed
// with vig_libera_barra_absoluta), numbering the frame's marks.
array_t *vig_posiciones_portico(struct portico *portico, uint16_t grupo, uint16_t numPortico, array_t *listado);
// Numbers the frame's marks only.
void vig_numera_posiciones(struct portico *portico, uint16_t grupo, uint16_t numPortico, array_t *listado);
// A new array of the origin point of every span.
struct punto3d_t *vig_origenes_tramos(const struct portico *portico);
// The lengths (cm) of one shape of numPuntos >= 2 points.
void vig_medidas_forma(uint16_t numPuntos, const struct punto3d_t *puntos, uint16_t indSegLong, int16_t *p1,
                       uint16_t *largo, int16_t *p2);
