// dgcarcim_dlg.h - the window of the foundation-load label dialog (dialog
// 4164 of ENTPIL2): the job's foundation in a zoomable plan view (item 2)
// with the foundation columns, the shear-wall outlines with their centre
// marks and every label's box and leader line; a first-button click picks the label under the
// pointer (or the one with the nearest box corner), the pointer drags it,
// a click drops it where it overlaps nothing and lies within 10 m of its
// element (refused drops beep and the drag goes on), a second-button click
// puts it back.  "#921#" once a run when the first painting finds labels
// overlapping.  The pick, drag and drop rules are dgcarcim.h's.
//
// The labels' contents are drawn in their boxes by the construction
// drawings' label drawing (plcarcim.h), when it is there; the setting-out
// lines on the view are the plans environment's and are not drawn.
// The columns are drawn as the column-entry plan view draws them but
// without that view's own screen reference beside each section: it fell on
// the reference label's box at its usual place and made it unreadable (a
// departure that mends a display fault; the reference label names the
// column).
// Without the label sizes (the construction drawings' services of
// plcarcim.h) the dialog says "Opción no disponible en esta versión" and
// answers 0, the pairs as they were.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "plcarcim.h"

#define DGCARCIM_DIALOGO 4164

// 1 accepted, 0 cancelled; the pairs (three a column or used shear wall)
// are edited in place whatever the answer.
int16_t dgcarcim_edita_despl_rotulos(obra_t *obra, const plcarcim_plano_t *pl, const defplano_cargcim_t *config,
                                     double (*despl_pil)[6], double (*despl_pant)[6], BOOL con_ref,
                                     BOOL con_arranques, BOOL con_cuadro);
// The dialog over copies of a plans-environment entry (pl_cargas_cim_t,
// turned into the plan's record) with the configuration the plan builder
// reads; CIERTO when accepted.  The plans environment's slot over the plan
// list and the job's records is the construction drawings'.
BOOL dgcarcim_slot_edita_despl_rotulos(obra_t *obra, const void *pl, double (*despl_pil)[6],
                                       double (*despl_pant)[6]);
// Tests watch the dialog's events through this (NULL: none; 0 ends it).
void dgcarcim_pon_observador(dlg_func_t func);
