// plcarcim_entorno.h - the foundation-load plan's options as the plans
// environment hands them to its slots.
//
// The plans environment's table calls the foundation-load plan and its
// label dialog with its own record of the plan entry (pl_cargas_cim_t of
// tplopc.h); the plan and the dialog work on plcarcim_plano_t.  The two
// records differ in layout, so the slots never take one for the other: the
// entry is turned into the plan's record field by field here.
//
//   divEscala          -> divEscala
//   con_ref_pilares    -> con_ref          (references)
//   con_desniveles     -> con_niveles      (levels in the reference)
//   con_dimensiones    -> con_cotas        (section dimension lines)
//   con_posicion       -> pos_pilares
//   con_punto_fijo     -> punto_fijo_pilares
//   acotar_centro      -> replanteo_3      (the third setting-out value)
//   con_arranques, con_momentos, cortantes -> the same
//   numero             -> id               (the entry among the job's plans)
//   unidades, decimales -> the same        (printed lengths)
//
// Departure, a fault mended: the plan's slot and the label dialog's slot
// took the entry as plcarcim_plano_t (a cast of another layout: switches,
// label entry and dialog read from the wrong bytes); they now convert it.
//
// The column drawing's two dimension-line lengths (opcDib) are not in the
// entry; they stay 0 until the column drawing's options are read here.
#pragma once

#include "plcarcim.h"

struct pl_cargas_cim_t;

// The plan's record of a plans-environment entry (en_lote FALSO: the
// builder sets it from its own argument).
void plcarcim_plano_de_entorno(const struct pl_cargas_cim_t *entrada, plcarcim_plano_t *pl);
