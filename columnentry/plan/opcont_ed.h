// opcont_ed.h - the six editing sub-operations of the contour option
// (opcont.h): a new contour, marking and deleting contours, a vertex
// inserted by picking a side and then a point, a vertex inserted on a side
// where it is clicked, a vertex moved, a vertex deleted.
//
// Each is called once per event of the option with the event's key ('1'
// a click, '2' the end button, '4' the fourth button, 255 cancel; the
// pointer of the event from the environment's table, entestad.h) and
// answers -1 (the option ends), 0 (go on), 1 (back to the list) or 2 (done,
// stay; after a new contour, back to the list).  Vertices are base points
// of the job's point set: a click within 5 pixels of a base point lands on
// it, elsewhere a new point is made at the click; a point no element uses
// any more is released by the job (obrapunt.h).  Sides and vertices are
// picked among the visible contours at any distance.
//
// A new contour asks its name first (title 403, prompt 404, the default
// name padded to 30 characters); the accepted name with its trailing number
// incremented becomes the next default.  The end button after one vertex
// drops the contour, after two leaves it open; with more, a last vertex on
// the first closes it without a question, otherwise question 407 offers
// leaving it open (405) or closing it (406); Escape goes on entering.  The
// fourth button takes the last vertex back (a contour of one vertex stays,
// empty, with its name).  The delete sub-operation marks contours by their
// sides (the contour's selection mark, turned on the plan with its redraw,
// odib_conmuta_contorno); the end button asks 411 (title 410) to delete
// them (408), unmark them (409) or go on; cancel unmarks them.
//
// Rubber lines: while a new contour is entered (from its last vertex), and
// while a picked side waits for its new vertex or a picked vertex for its
// new place (from the neighbouring vertices), each event erases the line
// drawn at the last one and draws it to the pointer, in exclusive-or on
// the current output channel; none is left once the sub-operation ends or
// its anchors go.
//
// Snaps: the clicks that place a vertex (a new contour's vertices, the
// vertex inserted on a side, the second click of the insertion by side and
// of the move) take the pointer point after the snaps of the job's point
// set (the contour sides among them, ocom_captura) while the status line's
// snap button is on; picking a side or a vertex takes the raw pointer.
//
// Not built yet: distances typed in the status line (the distance step of
// a point entered with a typed distance) and the origin of relative input.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct obra_t;

int opcont_nuevo(char tecla, struct obra_t *obra);
int opcont_borra_contornos(char tecla, struct obra_t *obra);
int opcont_inserta_vertice(char tecla, struct obra_t *obra);
int opcont_inserta_vertice_en_lado(char tecla, struct obra_t *obra);
int opcont_mueve_vertice(char tecla, struct obra_t *obra);
int opcont_borra_vertice(char tecla, struct obra_t *obra);
// Whether contour i is marked for deletion (its selection mark).
BOOL opcont_marcado(const struct obra_t *obra, uint16_t contorno);
// The default name of the next contour.
const char *opcont_nombre_defecto(void);
void opcont_ed_reinicia(void);
