// edi_piez.h - the dimensioned drawing of a profile description.
//
// A description (descperf.h) either holds its own data or names a profile
// of the job's series; these operations take the data from wherever they
// are and hand them to the profile drawing (dibperf.h): the limits of the
// drawing with its dimensions, the drawing itself, and the screen channel
// the previews draw on, with its two layers "perfil" (pen 1, colour 1) and
// "cotas" (pen 1, colour 7).  Nothing here keeps state; the channel is the
// caller's (vplan_cierra_salida).  Failures are assertions of
// "edi_piez (PERFIL2)".
#pragma once

#include <cstdint>

#include "array.h"
#include "descperf.h"
#include "plat_base.h"
#include "vplan.h"

// With solo_independiente (and always for an independent description) the
// type must admit independent data.
void edi_piez_limites(const descr_perfil_t *perfil, const array_t *series_perfiles, BOOL solo_independiente,
                      double *ox, double *oy, double *ex, double *ey);
void edi_piez_dibuja(vplan_salida_t *salida, const descr_perfil_t *perfil, const array_t *series_perfiles,
                     BYTE capa_cotas, BYTE capa_perfil);
// A plan channel on the main window's drawing zone, scale divisor 1, with
// the two layers; their numbers come back through the out-pointers.
vplan_salida_t *edi_piez_abre_dibujo(BYTE *capa_perfil, BYTE *capa_cotas);
