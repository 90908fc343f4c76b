// mv2.h - what every edit of a beam of the current floor shares: the beams
// the change touches, their drawing before and after, the end outlines at
// the supports concerned, the joining of beams left in line at a support
// the beam left, and the panels whose wall beams must follow their slabs.
// Also the wall section of a job wall for one floor group.
//
// An edit runs, in this order: mv2_vigas_tocadas, the beams at each end
// support (ap_vigas_del_apoyo), mv2_dibuja_antes, the change itself,
// mv2_vigas_nuevas_en_extremos, mv2_rehace_encuentros, mv2_dibuja_despues,
// mv2_rehace_panyos_pendientes.
//
// Module state: the beams drawn around the edited ones (s_vigasRedibujo,
// from mv2_dibuja_antes to mv2_dibuja_despues) and the panels whose leaning
// beams changed (s_panyosRehacerPorVigasAdosadas, filled by the beam moves
// of an edit through mv2_marca_panyo_pendiente and emptied by
// mv2_rehace_panyos_pendientes).
#pragma once

#include <cstdint>

#include "listas.h"
#include "plat_base.h"
#include "viga.h"

struct apoyo_t;
struct muro_t;
struct obra_t;
struct planta_uni_t;
struct viga_t;
typedef struct panyo_t panyo_t;

// New list: vi, then every other beam meeting vi at one of its supports
// (piece origins and the end of its last piece), each once.
lista_t *mv2_vigas_tocadas(struct viga_t *vi, struct planta_uni_t *planta);
// The beams of vigasOrg and then of vigasExt that are not in tocadas join
// the redraw list (a beam in both twice); tocadas is drawn as axes and in
// full, the redraw list in full.
void mv2_dibuja_antes(struct viga_t *vi, lista_t *tocadas, lista_t *vigasOrg, lista_t *vigasExt,
                      struct planta_uni_t *planta);
// Draws the same again, empties the redraw list and destroys the three lists.
void mv2_dibuja_despues(lista_t *tocadas, lista_t *vigasOrg, lista_t *vigasExt, struct planta_uni_t *planta);
// The beams now meeting vi at its origin (end) that are not in vigasOrg
// (vigasExt) are appended to it and to nuevas (NULL allowed).
void mv2_vigas_nuevas_en_extremos(struct viga_t *vi, lista_t *vigasOrg, lista_t *vigasExt, lista_t *nuevas,
                                  struct planta_uni_t *planta);
// The end outlines at vi's origin, end and interior supports; then, for an
// old origin (end) support that vi left (NULL: none), the beams left in line
// there are joined or their outlines recomputed.  A beam that disappears in
// a join leaves nuevas, vigasOrg and vigasExt.
void mv2_rehace_encuentros(struct viga_t *vi, lista_t *vigasOrg, lista_t *vigasExt, struct apoyo_t *apOrgAnt,
                           struct apoyo_t *apExtAnt, lista_t *nuevas, struct planta_uni_t *planta);
// mv2_rehace_encuentros without old supports, then the join at vi's own
// origin and end (without recomputing where nothing was joined).
void mv2_rehace_encuentros_y_une(struct viga_t *vi, lista_t *vigasOrg, lista_t *vigasExt, lista_t *nuevas,
                                 struct planta_uni_t *planta);

// A panel whose leaning beams changed (each panel once).
void mv2_marca_panyo_pendiente(panyo_t *pa);
// Whether no panel is pending (series of moves start so).
BOOL mv2_sin_panyos_pendientes(void);
// Each pending panel in order: its wall beams follow its slabs and it is
// rebuilt when they changed; then nothing is pending.
void mv2_rehace_panyos_pendientes(struct planta_uni_t *planta);

// The wall beams of vigas (others are skipped) take the widths the slabs
// beside them give; 1 when a wall beam changed.  Unless sinReconstruir,
// the panels of the changed beams are rebuilt at the end (without redraw
// when reconstruirSinRedibujo).  entrandoMuro: the wall being entered, not
// yet in the job (NULL when none).
short mv_ajusta_vigas_muro(BOOL reconstruirSinRedibujo, lista_t *vigas, struct planta_uni_t *planta,
                           BOOL sinReconstruir, const struct muro_t *entrandoMuro, struct obra_t *obra);
// The same for the wall beams along panel pa, which must be one of the
// floor's; with reconstruir, pa is rebuilt when a beam changed.
short mv_ajusta_vigas_muro_de_panyo(panyo_t *pa, BOOL reconstruir, struct planta_uni_t *planta,
                                    const struct muro_t *entrandoMuro);

// The current beam of the configuration becomes the section of wall muro
// (identifier idMuro) at the active floor of group nGrupo: its thickness on
// each side and its narrowing there.  Callers that keep the current beam
// save a copy first and put it back afterwards.
void mv2_seccion_muro_en_grupo(uint16_t idMuro, const struct muro_t *muro, uint16_t nGrupo);
// The same wall section made in sec (its old data freed), the current beam
// left alone.
void mv2_seccion_muro(datosSeccionViga *sec, uint16_t idMuro, const struct muro_t *muro, uint16_t nGrupo);
// The panels on both sides of every piece of vi wait for their rebuild.
void mv2_marca_panyos_viga(struct viga_t *vi, struct planta_uni_t *planta);
