// fncpil.h - the column side's answers about the job for the plans
// environment (slots 1 to 5, 15 and 16 of the column sub-table): results
// present, columns and shear walls in a floor range, the results files,
// elements on the foundation, stored beam frames and their names.
//
// Departures on purpose:
// - The floor-range slot cannot give the narrowed range back (its slot type
//   passes the two results by value): it answers whether the range holds
//   any element of the kind and says so when not.
// - A job record missing (an assertion, then read) answers as a job with
//   nothing: no results, no element, no frames.
//
// Slot 8 (the column detail sheets) is dibdpil's, slot 9 (the column
// schedule) dibcuadp's.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct obra_t;

// Slot 1: CIERTO when the job has results.
int16_t pil_existe_CPU(const char *nombreObra, struct obra_t *obra);
// Slot 2: CIERTO when no element of the kind (DESPPIL_*) stands in floors
// plinic..plfin (USHRT_MAX, or -1: the first / the last floor) once narrowed
// to the floors the elements occupy; said ("#906#", "#1077#", "#1078#")
// unless silencioso.
int16_t pil_no_hay_pilares_en_las_plantas(struct obra_t *obra, int16_t plinic, int16_t plfin, int32_t dibujar,
                                          int16_t silencioso, int16_t, int16_t);
// Slot 3: FALSO for a job not calculated, else whether its columns' and
// walls' results files are there (nothing said).
int16_t pil_existe_fichero_esfuerzos(struct obra_t *obra);
// Slot 4: CIERTO when a column or a shear wall starts on the foundation
// (group 0, or its base is a foundation 'C').
int16_t pil_hay_pilares_a_cimentacion(struct obra_t *obra);
// Slot 5: CIERTO when the job has walls, results and its walls' results
// file (".MUR" in the job's temporary folder); otherwise FALSO, said as an
// error box ("#2213#" no walls, "#2214#" no results, "#2215#" no walls'
// results file) unless silencioso.
int16_t pil_hay_datos_para_alzado_de_muros(struct obra_t *obra, int16_t silencioso);
// Slot 14: every setting-out line of the job (a new record, freed with
// replant_libera_lineas_replanteo): a line through a point of kind 'H' is
// horizontal at the point's y, any other vertical at its x; each with a copy
// of its name and its groups 0..numGrupos.  A line whose point is not a
// setting-out point of the job, and a group count other than the job's
// (assertions, then read), are left out (said once) / refused (NULL).
struct lineasReplanteo_t *pil_lee_lineas_de_cota(const char *nombreObra, struct obra_t *obra, int16_t numGrupos);
// Slot 15: the number of frames stored for group grupo (0 without the
// job's frame file, which is not made here; a group outside the job is
// said and answers 0); with anchoNombre, the greatest plot length of their
// names at that height, width and style.  The frame file is opened for the
// call when none is open, and closed again.
int16_t pil_lee_porticos_reales(struct obra_t *obra, int16_t grupo, double alto, double ancho, int16_t letra,
                                double *anchoNombre);
// Slot 16: 2 without stored beam frames, else 4 when a group 0..numGrupos
// holds frames and 3 when none does.
int16_t pil_existe_Ds(struct obra_t *obra);
