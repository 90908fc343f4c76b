// lcdxfdep.h - the slab model's debug drawings: one DXF file at a time, of
// lines and texts, under \cad\debug\<job>\ of the suite's drive.  Only the
// output levels from 1 up write them; the callers ask before opening.
#pragma once

#include "plat_base.h"

// Opens \cad\debug\<name>\<prefijo><numero, 4 digits>.DXF, name being the
// file-name part of ruta (the job folder) without folders or extension, and
// starts its entities.  A file already open is an internal error.  The file
// is closed at the program's end if nobody closes it.
void lc_abre_dxf_depuracion(const char *ruta, const char *prefijo, int numero);
// Ends and closes the open file; nothing when none is open.
void lc_cierra_dxf_depuracion(void);
// A line shortened by 0.5 % of its length at each end, so that touching
// segments stay apart.
void lc_dxf_linea(const char *capa, double x1, double y1, double x2, double y2);
// A text; angulo in radians.
void lc_dxf_texto(const char *capa, double x, double y, double altura, double angulo, const char *texto);
