// vistaper.h - a profile drawn in a plan item of a dialog: the preview of
// the series dialogs.
//
// vistaper_crea turns a user item into a plan item (itmpant.h) with its own
// screen channel; vistaper_pon gives it the profile to draw (a type and its
// real data, copied): its outline on the layer "perfil" (dibperf.h) and,
// when asked, its dimension lines on the layer "cotas", fitted to what is
// drawn.  No profile draws nothing.  The item owns its copy; the dialog's
// release frees it.
#pragma once

#include <cstdint>
#include "array.h"
#include "dialogos.h"
#include "plat_base.h"

#define VISTAPER_NINGUNO 0xFFFF

void vistaper_crea(qdlog dlg, qitem it);
// The profile to draw (VISTAPER_NINGUNO: none), redrawn and fitted.
void vistaper_pon(qdlog dlg, qitem it, uint16_t tipo_perfil, const array_t *datos, BOOL con_cotas);
// The type of the profile the item shows (VISTAPER_NINGUNO when none).
uint16_t vistaper_tipo(qitem it);
BOOL vistaper_con_cotas(qitem it);
