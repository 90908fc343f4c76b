// rv.h - separating beams at beam supports, and rebuilding the beams of a
// floor after it is read or its columns change.
//
// Separation: a beam that passes through a beam support without being the
// beam that carries it is split there into two beams that both end at the
// support.
//
// Rebuilding: the columns belong to the job and may move, change size,
// disappear or appear while a floor group is not loaded.  The floor reader
// repairs the supports and calls rv_rehacer_vigas (its rebuild slot): the
// beams at moved columns and at deleted ones are collected, beams are cut
// at new columns (a beam crossing one is split at the middle of its chord
// through the column, an end or an interior support inside one moves to
// the foot of the column centre on the beam), the end outlines of every
// beam concerned are computed again, interior supports keep their relative
// places along a beam whose end column moved, and prestressed beams take
// their family's dimensions.  The panels beside every changed piece come
// back to be rebuilt (a waffle panel with the waffles contiguous to it, a
// drop panel with its waffle).  The cut of every beam at every new column
// takes the beams near the column from a spatial index of boxes
// (cajasvig.h), in list order, so the result is the plain double loop's.
//
// Departures:
//   - the rebuild slot is handed arrays, previous points and reference
//     texts that belong to the floor reader, which frees them (and the
//     beam list) after the call: they are only read here;
//   - the panel list returned is always a new list (the given panels
//     first): the reader frees the list it hands over;
//   - a beam whose axis cuts a new column while none of its pieces does is
//     left as it is (the design stops on an assertion and then indexes
//     past the pieces);
//   - an interior support of a beam that is a column support keeps its
//     point when the beam's ends move (the design stops on an assertion);
//   - a prestressed beam whose family changed width changes it about its
//     axis (the faces kept by the beam's alignment codes come with the
//     width change of a moved beam); its flanges are the lowered block
//     width alone, the job's families holding no flange part (the floor
//     model's widths of prestressed beams are made so);
//   - the floor reader applies no reading offset, so interior supports are
//     always placed by their relative positions.
//
// The environment switch SEPARAVIGAS (read once per run; rv_lee_entorno
// reads it again) turns the separation off.
//
// With the draw flag the beams meeting at a separated support are erased
// before the split and drawn again once their outlines there are computed
// (exclusive-or drawing on the screen, when there is one).
#pragma once

#include <cstdint>

#include "listas.h"
#include "plat_base.h"

struct apoyo_t;
struct array_t;
struct planta_uni_t;
struct trozo_viga_t;
struct viga_t;
typedef struct panyo_t panyo_t;

/* ---------------------------------------------------------------- separation */

void rv_lee_entorno(void);

int16_t rv_separa_vigas_en_apoyo(struct apoyo_t *ap, lista_t *vigas, int16_t dibujar, BOOL forzar,
                                 struct planta_uni_t *planta);
int16_t rv_separa_en_apoyos(lista_t *apoyos, lista_t *vigas, int16_t dibujar, struct planta_uni_t *planta);
int16_t rv_separa_viga(struct viga_t *vi, lista_t *vigas, int16_t dibujar, struct planta_uni_t *planta);
int16_t rv_separa_vigas(lista_t *lista, lista_t *vigas, int16_t dibujar, struct planta_uni_t *planta);
int16_t rv_separa_vigas_de_trozos(lista_t *trozos, lista_t *vigas, int16_t dibujar, struct planta_uni_t *planta);
// Splits t's beam after its piece j; with cruza a new piece from apIni to
// apFin takes t's place at apFin and starts the new beam.
struct viga_t *rv_divide_viga(struct trozo_viga_t *t, int j, BOOL cruza, struct apoyo_t *apIni,
                              struct apoyo_t *apFin, lista_t *panyos, struct planta_uni_t *planta);

/* ---------------------------------------------------------------- rebuilding after a read */

// The floor reader's rebuild slot (leeplant.h): apoyosMovidos column
// supports of moved or resized columns with their previous points (an
// entry NULL: the size alone changed), apoyosEliminados supports of
// deleted columns with their reference texts, pilaresNuevos columns the
// file did not know, vigas beams to rebuild (emptied), panyos panels to
// rebuild (or NULL).  A new list of the panels to rebuild.
lista_t *rv_rehacer_vigas(struct array_t *apoyosMovidos, struct array_t *puntosAnteriores,
                          struct array_t *apoyosEliminados, struct array_t *ref_eliminadas,
                          struct array_t *pilaresNuevos, lista_t *vigas, lista_t *panyos, struct planta_uni_t *planta);
// The reader's slot for files of old formats: each piece of trozos lying
// inside a panel of panyos joins it on the sides it has none.
void rv_ver_vigas_dentro_panyos(lista_t *trozos, lista_t *panyos, struct planta_uni_t *planta);
// "/REHVIGAS": every beam but the drop-panel outlines outlined again, the
// panels beside them rebuilt, the plan redrawn.
void rv_rehacer_todas_las_vigas(struct planta_uni_t *planta);
// The beams whose lowered-block flanges follow the job's block width.
void rv_rehacer_vigas_con_alas(struct planta_uni_t *planta);
// The beams at columns on base plates that start on this floor, re-placed
// and outlined again; 1 when there was such a column.
int16_t rv_rehacer_vigas_en_pilares_con_placa(struct planta_uni_t *planta);

// The steps, for the tests and the batch options.
void rv_cortar_vigas_en_pilares(struct array_t *pilares, lista_t *todas, lista_t *vigas, lista_t *panyos,
                                struct planta_uni_t *planta);
void rv_rehacer_contornos(lista_t *vigas, struct planta_uni_t *planta, struct array_t *apoyosMovidos,
                          struct array_t *puntosAnteriores);
void rv_actualiza_pretensadas(lista_t *panyos, struct planta_uni_t *planta);
// The beams of todas at ap that are not in vigas join it, with the panels
// of all their pieces (completos) or of those at ap.
void rv_anyade_vigas_de_apoyo(struct apoyo_t *ap, lista_t *todas, lista_t *vigas, lista_t *panyos, BOOL completos);
// Both panels of every piece of vi (at ap only, when given).
void rv_anyade_panyos_de_viga(struct viga_t *vi, lista_t *panyos, struct apoyo_t *ap);
// pa once, a waffle panel with the waffles contiguous to it, a drop panel
// with its waffle.
void rv_anyade_panyo(panyo_t *pa, lista_t *panyos);
// The pieces (t2 may be NULL) leave ap; a support left without pieces is freed.
void rv_quita_trozos_de_apoyo(struct apoyo_t *ap, struct trozo_viga_t *t1, struct trozo_viga_t *t2);
