// entpant.h - the shear-wall type editor (dialog 10001 of ENTPIL2): the
// job's shear-wall types drawn and edited one at a time, with previous,
// next, new and delete.
//
// A type is a dimension geometry (cotas.h) of kind TG_PANTALLA with base
// points and base segments only; its data are the type's record
// pantalla_t and, on each segment, the thicknesses anchos_t of every floor
// of the type (geoobra.h).  The editor works on a working copy of the
// type shown (its own block, owned by the editor until it is stored); a
// type reaches the job only through Previous, Next, New and OK, which
// validate it first (geo_pantalla_valida).  Module state, one editor at a
// time: the job, the copy and its index (numGeoTipo for a new type not
// stored yet, USHRT_MAX once the editor closed), the current tool (-1
// none), the segment tool's first point.
//
// The plan view (item 2) hands the pointer's moves and presses to the
// current tool as actions: 0 an event inside the view (kind 1 select, 2
// cancel, 0 other: a move), 1 the pointer left the view, 2 it came in (each
// once), 3 finish (the tool is switched off or the dialog closes).  With
// its first point entered, the segment tool draws a rubber band in
// exclusive-or from it to the pointer as the pointer moves, and erases it
// when the pointer leaves the view, at a cancel and before it ends.  An idle tool
// answers FINALIZAR to 3; a tool half-way through drops what it holds and
// answers 1, and the dialog then stays open once with a warning beep.
//
// Rules: a new segment copies the first segment's thicknesses (100/100 mm
// on every floor for the first one), opens the thickness dialog and is
// added whether that dialog was accepted or not; duplicates (either way)
// are reduced to one and crossings split both segments.  A name that is
// blank or another type's is put back.  Refusals beep, nothing else.
//
// Fault mended: a cancel gave every placed wall of the shown type the
// base kind of the stored first group ('A' above the foundation, else
// 'C'), so a transfer wall on a type from the foundation became founded
// by a cancel; each wall gets back the kind it had when the working copy
// was taken.
//
// The view draws the type as the plan does (outline at the lowest and top
// floors, free points allowed while the type is drawn) with its points.
#pragma once

#include <cstdint>

#include "obra.h"
#include "plat_base.h"

#define ENTPANT_RECURSOS "/usr/VELK/Q8W/ENTPIL2"
#define ENTPANT_DIALOGO 10001

// Tools (their items) and commands.
enum {
    ENTPANT_TRAMO = 3, ENTPANT_PUNTO = 4, ENTPANT_MUEVE_PUNTO = 5, ENTPANT_ESPESORES = 6, ENTPANT_BORRA_TRAMO = 7,
    ENTPANT_BORRA_PUNTO = 8, ENTPANT_COTA = 9, ENTPANT_ORIGEN = 10, ENTPANT_ANTERIOR = 11, ENTPANT_SIGUIENTE = 12,
    ENTPANT_NUEVO = 13, ENTPANT_BORRA_TIPO = 14
};
// Actions and kinds of the plan view's events.
enum { ENTPANT_EVENTO = 0, ENTPANT_SALE = 1, ENTPANT_ENTRA = 2, ENTPANT_FINALIZA = 3 };
enum { ENTPANT_OTRO = 0, ENTPANT_SELECCION = 1, ENTPANT_CANCELA = 2 };

// The editor on type geoTipo of the job (USHRT_MAX when the job has none):
// 1 closed with OK, 0 cancelled.  Afterwards every type's point
// references are normalised, whatever the result.
int16_t entpant_edita_tipos(obra_t *obra, uint16_t geoTipo);

// The plan view's entry: an event of the running editor at world (x, y)
// handed to the current tool; its answer.
int16_t entpant_evento_vista(int16_t accion, int16_t clase, double x, double y);
// The index of the type shown (USHRT_MAX when no editor runs) and the
// working copy (NULL likewise).
uint16_t entpant_tipo_en_edicion(void);
const struct geo_t *entpant_geo_en_edicion(void);

// Tests: an event function given to the dialog as it opens.
void entpant_pon_observador(int16_t (*func)(struct dialogo_t *, struct evento_t *));
