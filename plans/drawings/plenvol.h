// plenvol.h - the sheets of the beam-frame force envelopes (program kind 12)
// and of the beam labels (kind 13): one family in the composition list, one
// drawing per chosen frame (envelopes) or per labelled beam (labels), each
// drawn into its own plot file by the drawing callbacks of the run.
//
// No job record is involved: the plot files lie in the plans folder of the
// run's base directory and job key (pil_nombre_fichero_fpl without a job).
// The selection records are the plan list's (pl_envol_vigas_t,
// pl_etiq_vigas_t, tplopc.h) and stay the caller's; the callbacks get them
// as they are.
//
// Names and titles:
//   envelopes  "N%02d%02d%03d"  plan, group index (from 0), frame index (from 0)
//              title: text 2264 with plan, group index, frame index
//   labels     "T%02d%02d%03d"  floor, frame index, beam number (from 1)
//              title: text 2265 with plan, group index, label of the floor n
//                     (n from 1, counting over the frames and beams of a floor)
//
// Every drawing is drawn before the family is written: the family announces
// the drawings that were drawn (a drawing whose plot file holds nothing is
// left out, said naming it), so the count and the entries always agree.
// The first flag is set in the first drawing line and the first callback
// call only; the last flag in the last callback call only.
//
// Departures on purpose:
// - A missing callback or callback table slot, con_cuadro set, a label plan
//   numbered other than 1 and names past their widths were assertions: a
//   missing slot answers "not available" (nothing written, 0); con_cuadro
//   set is drawn as clear and a label plan as plan 1, each with one warning
//   (both come from the plan-type file); a drawing whose name is past its
//   widths (plan, group, floor and frame below 100, beam below 1000) is
//   left out, and one warning names the frames left out.
// - No drawing at all was an assertion: the family is written empty.
// - The titles' catalog texts are formats: only their "%d" fields are
//   filled (in order, three at most); no other conversion is ever run.
#pragma once

#include <cstdint>
#include <cstdio>

#include "fncplano.h"
#include "plat_base.h"

struct pl_envol_vigas_t;
struct pl_etiq_vigas_t;
struct seleccion_grupo_t;
struct defplano_etiquetas_t;

#define PLENVOL_TEXTO_ENVOLVENTE 2264
#define PLENVOL_TEXTO_ETIQUETA 2265

/* ---------------------------------------------------------------- the callbacks, as the run's table holds them */

// Envelopes (fncEnvolventes_t.llamada): one frame of a group drawn into the
// current channel.
typedef void (*plenvol_dibuja_envolventes_t)(struct pl_envol_vigas_t *seleccion, int16_t grupo, int16_t indPortico,
                                            BOOL primero, BOOL ultimo);
// Labels (fncDibujaEtiquetas_t, slots 0 to 3 in this order).
typedef int16_t (*plenvol_numero_vigas_portico_grupo_t)(const struct seleccion_grupo_t *entrada, int16_t indPortico,
                                                        int16_t grupo);
typedef int32_t (*plenvol_numero_vigas_grupo_t)(const struct pl_etiq_vigas_t *seleccion, int16_t grupo,
                                                int16_t porPlantas);
typedef void (*plenvol_desde_hasta_pl_t)(int16_t *desde, int16_t *hasta, int16_t grupo, int16_t porPlantas);
typedef void (*plenvol_dibuja_etiquetas_viga_portico_t)(struct pl_etiq_vigas_t *seleccion,
                                                       const struct defplano_etiquetas_t *tamanyos, int16_t grupo,
                                                       int16_t planta, int16_t desde, int16_t hasta,
                                                       int16_t indPortico, int16_t viga, BOOL primero, BOOL ultimo);

/* ---------------------------------------------------------------- the sheets */

// Slot 0 of fncEnvolventes: datosPlano is the plan's pl_envol_vigas_t,
// llamada a plenvol_dibuja_envolventes_t.  1 when the family was written.
int16_t pln_plano_envol_vigas(const char *dirBase, const char *nombreObra, int16_t numPlano, FILE *ficheroLista,
                              int32_t periferico, void *datosPlano, int16_t con_cuadro, const void *cajetin,
                              const void *datosDetalles, fncplano_slot_t llamada);
// Slot 1 of fncEtiquetas: datosPlano is the plan's pl_etiq_vigas_t.
int16_t pln_plano_etiq_vigas(const char *dirBase, const char *nombreObra, int16_t numPlano, FILE *ficheroLista,
                             int32_t periferico, void *datosPlano, int16_t con_cuadro, const void *cajetin,
                             const void *datosDetalles, fncDibujaEtiquetas_t *fncDibujaEtiquetas);

// A title from a catalog format whose "%d" fields take n[0..numNumeros-1]
// in order ("%%" a percent sign); any other conversion is copied as text.
void plenvol_titulo(char *titulo, size_t tam, const char *formato, const int32_t *n, int32_t numNumeros);
