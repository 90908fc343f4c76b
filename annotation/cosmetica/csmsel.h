// csmsel.h - selection, erase, assign and edit of the annotations of a
// floor group.
//
// The three operations work on the annotations of the current kind (the
// kind of the record's default style) and are selection receivers of the
// environment on the record ("struct cosmetica_t *").  They share with the
// move one highlight and selection mechanism, csm_marca, which keeps the
// entities' estado and redraws them in exclusive-or, so that an
// annotation's colour on the screen always shows its state:
//     0 normal -> 4 under the cursor -> 0; 0/4 -> 1 selected -> 0;
//     1 -> 2 selected under the cursor -> 1; 3 already of the default style
//     (set by assign's start, cleared at its finish).
// Erase and edit draw a highlighted detail with part 2, assign with part 5
// (the marker only), other kinds with part 0.  Every finish leaves the
// record's annotations in estado 0 on the screen.  No undo steps.
//
// Faults mended: erase and assign failed on a detail whose extents were
// never computed ("dxf->limites"); such a detail is erased and restyled
// like any other (its extents are made again when asked).  Erase removes the selected annotations in one pass keeping
// the order of the rest, not one at a time.
#pragma once

#include <cstdint>

#include "cosmetic.h"
#include "rcpopc.h"

// The four uses: (NULL, 0, -, 0) reset; (NULL, 1, -, 0) highlight off;
// (entity, 0, parte, 0) hover; (entity, 1, parte, 1) toggle its selection.
// Returns the number of selected annotations.
uint32_t csm_marca(struct vplan_salida_t *salida, cosmetica_t *cosmetica, csm_entidad_t *entidad, int16_t marcar,
                   int16_t parte, int16_t seleccionar);
// The marker size of the highlight drawings.
void csm_marca_pon_tam(double tam);

rcpOpc *csm_opcion_borrar(int16_t id, double tam);
rcpOpc *csm_opcion_asignar(int16_t id, double tam);
rcpOpc *csm_opcion_editar(int16_t id, double tam, csm_dlg_pluma_t edita_arco, csm_dlg_cota_t edita_cota,
                          csm_dlg_detalle_t edita_detalle, csm_dlg_pluma_t edita_linea, csm_dlg_texto_t edita_texto);

void csm_borra_seleccionadas(struct vplan_salida_t *salida, cosmetica_t *cosmetica, double tam,
                             uint32_t PrimerSeleccionado, uint32_t numeroSelecciones);
void csm_asigna_seleccionadas(struct vplan_salida_t *salida, cosmetica_t *cosmetica, double tam,
                              uint32_t PrimerSeleccionado, uint32_t numeroSelecciones);
// CIERTO when the annotation already has the default style of its kind.
BOOL csm_tiene_estilo_defecto(const cosmetica_t *cosmetica, const csm_entidad_t *entidad);
