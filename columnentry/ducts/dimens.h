// dimens.h - the sizing command of the duct menu: every section of the
// job's duct network sized by the velocity limits of the job's duct
// options, from the current sections or from fresh ones (every
// rectangular section lado_inicial x lado_inicial; circles keep their
// diameter).
//
// Fault mended: sizing from fresh sections reset every rectangular section
// of the job before the installation was checked, so an incomplete network
// (#216#) lost its sections; here the installation is built and checked
// first and the sections are reset only when the sizing runs.
#pragma once

#include "plat_base.h"

struct obra_t;

// The radio box "#375#" ("#373#" current, "#374#" fresh, marked first);
// cancelled, nothing happens.
void dimens_opcion(struct obra_t *obra);
// CIERTO when the sizing ran (the installation was complete).
BOOL dimens_dimensiona(struct obra_t *obra, BOOL desde_cero);
void dimens_reinicia_secciones(struct obra_t *obra);
