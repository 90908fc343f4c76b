// omaj.h - opening the reinforcement of a beam line from the floor plan.
//
// The pointer highlights the alignment under it (or, for a job wall's
// beams, every beam of that wall); a click opens what the beam stands for:
//   - a wall beam (VMURO_OBRA, not a foundation base): the wall
//     reinforcement editor of a calculated job (cbv_editar_muro mode 1);
//     "#1479#" for a masonry wall, "#1428#" for a job not calculated or a
//     wall without reinforcement;
//   - a beam under a strip footing: the strip-footing dialog, or "#1551#"
//     when the footing has not been calculated;
//   - any other beam: its alignment's stored frame in the frame editor
//     (its slot in rvserv.h), at the span the beam lies in, with the job's
//     frame file open around it and the calculated spans of every group's
//     frames.  "#1438#": the job has no stored frames or the alignment has
//     no frame; "#1526#": no beam or a beam that is not armable.  While the
//     editor's slot is empty the pick says the editor is not available in
//     this version and the operation goes on.
// The editor hands back, per span, the deflections (a, b, c) and the
// prestressed types; prestressed beams whose family changed get the
// family's section after the editor closes.
//
// Module state: the highlighted alignment s_aliviga_marcada or wall
// s_id_muro_marcado (USHRT_MAX none; at most one of the two set), the frame
// being edited s_num_portico and span s_num_jacena, the frame and span
// marked in the map s_portico_marcado and s_jacena_marcada, and the
// prestressed beams to rebuild s_vigas_pretensadas.
//
// Stored deflection (viga_t.flecha, a float): round(a 1000) + c'/100, c the
// span length in metres (c' = -c when the integer part is negative), so the
// beam's unpacking (vi_flechas) gives a/1000 ... and the length in cm as the
// fraction times 10000; the second value b goes into flechaSCU.
//
// Departures, each a fault mended:
//   - a c the packing cannot hold (negative, or c/100 reaching 1, which
//     carried into the integer part) is refused: the beam keeps its stored
//     values and the refusal is reported (text 1312);
//   - the sign of a negative a whose thousandths round to 0 was kept in c;
//     here the fraction takes the sign of the stored integer, so the
//     unpacked length is always c;
//   - the editor's span count was trusted against the alignment's: the
//     spans walked are bounded by the smaller count, and a mismatch is
//     reported (text 1313);
//   - a family given for a span with a beam that is not VPRETENSADA was
//     set after the assertion; such a beam is skipped;
//   - the lists of calculated spans ran up to a group count read from the
//     frame file; they are bounded by the job's numGrupos;
//   - the highlight is taken off and its pointer cleared before the
//     alignments are rebuilt, so no freed alignment is drawn;
//   - a typed alignment number always ended in "#1526#"; it opens that
//     alignment's frame at span 1.
//
// Not built yet: the exchange of the floor's alignments for its joists when
// the operation ends for a row that does not work on alignments (the
// exchange of the floor model is not in this version).
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "punto.h"

struct aliviga_t;
struct obra_t;
struct planta_uni_t;
struct viga_t;
struct lista_t;

// Menu 1 row 7.
int omaj_modifica_armado(char tecla, int opcion, void *planta);
void omaj_redibuja_marca(struct planta_uni_t *planta);
void omaj_reinicia(void);

// The pick: an alignment (a typed number) or a point.
void omaj_edita(struct aliviga_t *alvi, const punto_t *punto, struct planta_uni_t **planta);
// The highlight under the pointer at punto (NULL: the pointer left the drawing).
void omaj_marca_cursor(const punto_t *punto, struct planta_uni_t *planta);
struct aliviga_t *omaj_alineacion_marcada(void);
uint16_t omaj_muro_marcado(void);

// The frame's beams marked in the map zone with span jacena (frame 0: none).
void omaj_marca_portico(struct planta_uni_t *planta, uint16_t portico, uint16_t jacena);

// ---- the editor's save callbacks
BOOL omaj_empaqueta_flecha(double a, double c, double *valor);   // FALSO: c cannot be stored
void omaj_graba_flecha_viga(struct obra_t *obra, uint16_t grupo, uint16_t portico, uint16_t numTramos,
                            const double *a, const double *b, const double *c);
void omaj_graba_tramo_pretensado(struct obra_t *obra, uint16_t grupo, uint16_t portico, uint16_t tramo,
                                 uint16_t familia, uint16_t tipo);
// Rebuilds the sections of the listed prestressed beams (a list of viga_t).
void omaj_actualiza_pretensadas(struct lista_t *vigas, struct planta_uni_t *planta);
struct lista_t *omaj_vigas_pretensadas(void);   // the beams waiting (tests)
