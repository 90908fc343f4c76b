// vigcota.h - beam levels and depths against the slabs beside a beam.
//
// A beam has no absolute levels of its own: its top and bottom follow from
// the slab panels beside its pieces and from its type.  Levels are relative
// to the floor, metres, positive upwards; 0 is the top of a slab at the
// floor's level.  Nothing here keeps state.
//
// Side levels: over one piece (trv) or every piece of the beam (trv NULL),
// each non-hole panel counts on its side (a piece inside one panel counts
// on both); a VCAB_COLABORANTE beam counts only the sides it has a flange
// on, unless sinFiltro.  Without any panel the group's default slab depth
// cantoPlb2 (vdefobra.h) stands in: top 0, bottom -cantoPlb2/100.
//
// vi_cotas then applies the beam type's rule and rounds every level and
// the depth to 4 decimals.  Comparisons are tolerant (0.00005, defmath.h).
// The test switch EJEC_TEST_42 is read on every call.
#pragma once

#include "plat_base.h"

struct planta_uni_t;
struct trozo_viga_t;
struct viga_t;
typedef struct panyo_t panyo_t;

/* ---------------------------------------------------------------- levels */

// Slab levels left and right; returns the slab depth the beam sees.
double vi_cotas_lados(struct planta_uni_t *pl, struct trozo_viga_t *trv, struct viga_t *vi, double *supIzq,
                      double *infIzq, double *supDer, double *infDer, BOOL *hayPaIzq, BOOL *hayPaDer,
                      BOOL sinFiltro);
// The same as one top (the higher side) and one bottom (the lower side).
double vi_cotas_forjado(struct planta_uni_t *pl, struct trozo_viga_t *trv, struct viga_t *vi, double *sup,
                        double *inf, BOOL *hayPa, BOOL sinFiltro);
// Top, bottom, level offset and slab depth by type; returns the depth.
double vi_cotas(struct planta_uni_t *pl, struct trozo_viga_t *trv, struct viga_t *vi, double *sup, double *inf,
                double *desnivel, double *cforj);
double vi_cotas_bas(struct planta_uni_t *pl, struct viga_t *vi, double *sup, double *inf, double *desnivel,
                    double *cforj);
// The beam's depth (the result of its levels over the whole beam).
double vi_canto_total(struct planta_uni_t *pl, struct viga_t *vi);
double vi_cota_media(struct planta_uni_t *pl, struct viga_t *vi);
// Whether the beam is shallower than the slab beside it, and the depth it needs.
BOOL vi_canto_necesario(struct planta_uni_t *pl, struct viga_t *vi, double *cantoNecesario);
// The web width and, in *desc, the part of the depth outside the slab.
double vi_descuelgue(struct planta_uni_t *pl, struct viga_t *vi, double *desc);
// The downstand the type itself defines.
double vi_descuelgue_tipo(const struct viga_t *vi);
// The depth less the larger of the top and bottom mechanical covers.
double vi_canto_util(struct planta_uni_t *pl, struct viga_t *vi);

/* ---------------------------------------------------------------- panel checks */

BOOL vi_panyo_cuenta_colaborante(const struct viga_t *vi, const struct trozo_viga_t *trv, const panyo_t *pa);
BOOL vi_colaborante_incorrecta(struct planta_uni_t *pl, struct viga_t *vi);
BOOL trv_forjados_a_distinto_nivel(struct planta_uni_t *pl, struct trozo_viga_t *trv);
BOOL vi_forjados_a_distinto_nivel(struct planta_uni_t *pl, struct viga_t *vi);
BOOL vi_panyo_en_lado(const struct viga_t *vi, const panyo_t *pa, int lado);   // 0 left, 1 right
BOOL vi_panyo_en_descuelgue(struct planta_uni_t *pl, panyo_t *pa, struct viga_t *vi, BOOL *entre);
BOOL vi_hay_panyo_en_descuelgue(struct planta_uni_t *pl, struct viga_t *vi, BOOL *entre);
