// lcdxfdep.h - the slab model's debug drawings: one DXF file at a time, of
// lines, texts and circles, under \cad\debug\<job>\ of the suite's drive.
// Only the output levels from 1 up write them; the callers ask before
// opening.
//
// A file opened with a layer table passes three states: 0 the table may
// start, 1 the table is being written (layers only), 2 the ENTITIES section
// has started (entities only).  A file opened without one starts in 2.  A
// call out of its state is an internal error and writes nothing.
#pragma once

#include <cstdio>

#include "plat_base.h"

// Opens \cad\debug\<name>\<prefijo><numero, 4 digits>.DXF, name being the
// file-name part of ruta (the job folder) without folders or extension, and
// starts its entities.  A file already open is an internal error.  The file
// is closed at the program's end if nobody closes it.
// With tabla_capas the file starts in state 0 and waits for its layer table
// (lc_dxf_inicia_capas ... lc_dxf_fin_capas) before its entities.
void lc_abre_dxf_depuracion(const char *ruta, const char *prefijo, int numero, BOOL tabla_capas = FALSO);
// Whether a debug drawing is open.
BOOL lc_dxf_depuracion_abierta(void);
// Sets the open drawing aside (none is open afterwards) and gives it back,
// so that a second drawing can be written while the first stays open;
// lc_dxf_repone closes whatever is open at the time and takes it back.
typedef struct lc_dxf_apartado_t {
    FILE *f;
    int tablacapas;
} lc_dxf_apartado_t;
lc_dxf_apartado_t lc_dxf_aparta(void);
void lc_dxf_repone(lc_dxf_apartado_t apartado);
// Ends and closes the open file; nothing when none is open.
void lc_cierra_dxf_depuracion(void);
// A line shortened by 0.5 % of its length at each end, so that touching
// segments stay apart.
void lc_dxf_linea(const char *capa, double x1, double y1, double x2, double y2);
// A text; angulo in radians.
void lc_dxf_texto(const char *capa, double x, double y, double altura, double angulo, const char *texto);
// A circle of radius radio centred on (x, y).
void lc_dxf_circulo(const char *capa, double x, double y, double radio);
// The layer table: n layers, each named with its colour, then the entities.
void lc_dxf_inicia_capas(int n);
void lc_dxf_capa(const char *nombre, int color);
void lc_dxf_fin_capas(void);
