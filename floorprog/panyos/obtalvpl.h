// obtalvpl.h - laying the precast pieces of a hollow-core panel.
//
// A hollow-core panel is covered with pieces of one hollow-core type, all of
// the type's plate width but the cut (special) pieces at the panel's two
// sides.  The laying works on lines parallel to the piece direction, taken
// every half plate width from the panel's reference point: those a whole
// number of widths away are borders between pieces, the others the axes of
// full pieces.  At each side the remainder up to the nearest side beam
// gives a cut piece when it is at least the type's smallest special width;
// a single narrow panel gets one piece across it.
//
// Results, in the panel's hollow-core data (alvplapa.h), rebuilt from
// scratch at every laying:
//   elementos_alveoplaca  one piece a full or cut width, ordered from the
//                         panel's first (left) side to its last side; piece
//                         i lies between outline groups indice_borde and
//                         indice_borde + 1; its end points are the outer
//                         points of its end lines (DBL_MAX when an end line
//                         would leave the panel, forma_alv 2); a bevelled
//                         end is forma_alv 1;
//   bordes_alveoplaca     the border lines of each group, prolonged by the
//                         smallest bearing at both ends (not across a
//                         boundary beam of no width);
//   comprobar_panyo       the laying succeeded everywhere (cleared on a shape
//                         it does not resolve: the panel then fails its
//                         check before saving);
//   lateral_libre_inicio, the first / last piece is a full piece (cleared
//   lateral_libre_fin     when a cut piece was placed at that side).
// Pieces run left to right or bottom to top: a panel whose direction lies
// outside -85..95 degrees is turned by half a turn first.
//
// Working frame: direction (c, s); left is the normal (-s, c).  Tolerant
// comparisons within 0.00005.
//
// Departures, one line each:
//   - a panel whose outer contour crosses itself is laid on the contour as
//     it is (no repair pass here); the laying's own checks keep it safe;
//   - a line half-way between a border and an axis is reported and left
//     out, instead of an internal error that stops the program;
//   - a key of more than 8 characters in a manufacturer's list is reported
//     and left out of the choice of the default type, so that the default
//     key always fits its 8 characters (obtalvpl_clave.cpp);
//   - a default type that the job's data folder does not hold yet is copied
//     there from its manufacturer's folder before a panel takes it (the
//     panel's data are read from the job's copy); when it cannot be copied
//     the panel is left as it was, after a report (obtalvpl_ops.cpp).
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "punto.h"

typedef struct panyo_t panyo_t;
struct planta_uni_t;

// Lays the pieces of the hollow-core panel pa; may turn its angle by half a
// turn.  Nothing for a panel of another kind or without hollow-core data.
void obtAlv_obtiene_placas_panyo(panyo_t *pa);

// The default hollow-core type of the run (obtalvpl_clave.cpp): chosen in
// the manufacturers' dialog among the types of the concrete code's library;
// none when the user cancels.  The key is kept for the whole run.
void obtAlv_selecciona_clave_defecto(uint16_t normaHorm);
const char *obtAlv_clave_defecto(void);   // NULL when none
// Sets the default type without the dialog (NULL or "" none); a key longer
// than 8 characters is refused (FALSO) and leaves the default as it was.
BOOL obtAlv_pon_clave_defecto(const char *clave);

// Menu rows of the floor mode (selection options: 0 go on, -1 finished).
// Each pick gives the default type to the smallest panel at the point (a
// drop panel keeps its data); without a default type the choice comes
// first, and none ends the row at once.
int obtAlv_asignar_alveoplacas(char tecla, int opcion, struct planta_uni_t *planta);
// Each pick on a one-way panel enters a boundary beam of no width (beam
// kind 6) from the origin to the end of the joist nearest to the point; the
// current beam data are put back afterwards.
int obtAlv_meter_zuncho_limite(char tecla, int opcion, struct planta_uni_t *planta);
// One pick of each; CIERTO when it changed the floor.
BOOL obtAlv_asigna_en_punto(const punto_t *punto, struct planta_uni_t *planta);
// The default type given to the panel pa (not a drop panel) at its own
// point and angle, from the library of concrete code norma; CIERTO when it
// became a hollow-core panel.
BOOL obtAlv_asigna_panyo(panyo_t *pa, uint16_t norma, struct planta_uni_t *planta);
BOOL obtAlv_zuncho_en_punto(const punto_t *punto, struct planta_uni_t *planta);
