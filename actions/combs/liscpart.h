// liscpart.h - the modal participation listing: per vibration mode its
// period, participation factors and participating mass ratios, and per
// dynamic hypothesis its reduction, acceleration and displacement values,
// a legend and the total mass ratios.  Texts of the catalog COMBS.
// liscpart_listado needs the dialog engine running (the listing box); the
// tests write the body with liscpart_escribe.
#pragma once

#include <cstdint>

#include "datcalc.h"
#include "datsismo.h"
#include "velklist.h"

#define LISCPART_PREFIJO "CP"   // the listing's work file (lsttrab.h)
// Writes the body into an open listing.
void liscpart_escribe(listado_t *listado, const coefParticipacion_t *coefParticipacion, const datsismo_t *sismo,
                      BOOL conGiro);
// Writes the listing into a work file of its own, shows it (extra handed on to
// the listing box) and deletes the file.
void liscpart_listado(const coefParticipacion_t *coefParticipacion, const datsismo_t *sismo, BOOL conGiro,
                      const char *cabecera1, const char *cabecera2, const char *extra);
