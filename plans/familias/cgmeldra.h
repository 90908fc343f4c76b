// cgmeldra.h - the installations plan of the sibling program MELDRA: the
// plan "MELDRA<nn>" drawn by the application and the tables "CIA<id><nn>"
// it writes, as the third flag array of the plan's options asks (CUA, kind
// 0, with con_cuadro too; MED, kind 1; EXA, kind 2), as one family of one
// drawing entry followed by the plan's details.  A plan whose plot file
// holds nothing says "#2076#" and writes an empty family.
//
// Departures on purpose: a missing sub-table or plan slot (asserted, then
// called) gives an empty family, said; a missing table slot draws no table;
// a flag array shorter than the kinds asks nothing of the kinds past it; a
// plan number past two digits is refused.
//
// The longitudinal profiles (cgmeldra_longitudinales): the application
// registers the profiles the plan's option selects; one family of one entry
// a profile, the profile "IN_L<nn><ii>" drawn by the application and, with
// con_cuadro exactly 1, its table "LEY<nn><ii>", each entry followed by the
// plan's details; the registration is dropped at the end.
//
// Departures on purpose (profiles): the profile word of the titles is
// ENTORNO 2587 "Perfil" (1447 is "Barras de espera"); a profile number or
// plan number past two digits leaves that profile out, said; no profiles, a
// missing sub-table or profile slot gives an empty family, said.
#pragma once

#include <cstdint>
#include <cstdio>

#include "fncplano.h"
#include "plat_base.h"

struct cajetin_plano_t;
struct det_detalles_t;
struct pl_meldra_t;

// The number of entries written (0 for an empty family); -1 when the list
// could not be written.
int32_t cgmeldra_plano(const char *dirBase, const char *nombreObra, int32_t numPlano, FILE *fichero,
                       struct pl_meldra_t *datosPlano, int16_t con_cuadro, int16_t con_cosmetica,
                       const struct cajetin_plano_t *cajetin, const struct det_detalles_t *detalles,
                       const fncInstalaciones_t *fncInstalaciones);

// The family of the longitudinal profiles: the number of entries written (0
// for an empty family); -1 when the list could not be written.
struct pl_meldra_longit_t;
int32_t cgmeldra_longitudinales(const char *dirBase, const char *nombreObra, int32_t numPlano, FILE *fichero,
                                struct pl_meldra_longit_t *datosPlano, int16_t con_cuadro, int16_t con_cosmetica,
                                const struct cajetin_plano_t *cajetin, const struct det_detalles_t *detalles,
                                const fncInstalaciones_t *fncInstalaciones);
