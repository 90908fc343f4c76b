// vistaper.h - a profile's outline drawn in a plan item of a dialog: the
// preview of the series dialogs.
//
// vistaper_crea turns a user item into a plan item (itmpant.h) with its own
// screen channel; vistaper_pon gives it the profile to draw (a type and its
// real data, copied), fitted to the outline's extent, on the layer
// "perfil".  No profile, or a type without an outline (the variable-depth
// I, the generic profile), draws nothing.  The item owns its copy; the
// dialog's release frees it.
#pragma once

#include <cstdint>
#include "array.h"
#include "dialogos.h"

#define VISTAPER_NINGUNO 0xFFFF

void vistaper_crea(qdlog dlg, qitem it);
// The profile to draw (VISTAPER_NINGUNO: none), redrawn and fitted.
void vistaper_pon(qdlog dlg, qitem it, uint16_t tipo_perfil, const array_t *datos);
// The type of the profile the item shows (VISTAPER_NINGUNO when none).
uint16_t vistaper_tipo(qitem it);
