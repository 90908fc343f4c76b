// cgresp.h - the legend of the floor, beam-group and setting-out sheets: a
// framed block of text lines (the group's name; with con_cuadro the plan's
// title, the concrete, the steels; the floor drawing's own legend lines;
// with con_cuadro the scale) drawn into its own plot file
// "<prefix><nn><gg>" and entered as one part of the current drawing of the
// composition list (multiplicity 1, no data, its rectangle, "Tit. <title>",
// its path, "0").
//
// Departures on purpose:
// - The scale divisors were printed as the floor of the real divisor, so a
//   divisor of 49.9999 from 1/E arithmetic printed "1:49": the nearest
//   integer is printed (x + 0.5 truncated), as the column options take the
//   same divisor; 50.7 prints 51.
// - A foundation concrete without a floors' concrete was an assertion: its
//   line alone is written.  A legend with neither con_cuadro nor extra
//   lines (an assertion) holds the group's name alone.  Label and steel
//   arguments a combination does not use are ignored (they were asserted
//   null).
// - A plan or group number wider than its two digits is refused (said, no
//   part entered) rather than run into the next field.
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"

struct obra_t;
struct array_t;

// The legend's plot file alone: its path (VELK_MAX_PATH) and size; FALSO
// (said, nothing entered) when it cannot be named or drawn.
BOOL cgresp_dibuja_leyenda(const char *prefijo, int32_t numero1, const char *titulo, int32_t numero2,
                           const char *nombreGrupo, double escala, double escalaSecciones, const char *hormForj,
                           const char *hormCim, const char *etiqueta1, const char *acero1, const char *etiqueta2,
                           const char *acero2, const char *etiqueta3, const char *acero3, const char *dirBase,
                           const char *nombreObra, struct obra_t *obra, int16_t con_cuadro, int32_t numLineasArmBase,
                           char *const *lineasArmBase, struct array_t *nombresFpl, char *ruta, double *ancho,
                           double *alto);
// The legend's part in the composition list.
BOOL cgresp_graba_parte(FILE *lista, const char *ruta, double ancho, double alto, const char *tituloDibujo);
// The legend; CIERTO when its part was entered.  nombresFpl (elem_CADENA,
// may be NULL) gets the legend's plot-file path.
BOOL cgresp_graba_leyenda(const char *prefijo, int32_t numero1, const char *titulo, int32_t numero2,
                          const char *nombreGrupo, double escala, double escalaSecciones, const char *hormForj,
                          const char *hormCim, const char *etiqueta1, const char *acero1, const char *etiqueta2,
                          const char *acero2, const char *etiqueta3, const char *acero3, const char *etiqueta12,
                          const char *dirBase, const char *nombreObra, struct obra_t *obra, FILE *lista,
                          const char *tituloDibujo, int16_t con_cuadro, int32_t numLineasArmBase,
                          char *const *lineasArmBase, struct array_t *nombresFpl);
