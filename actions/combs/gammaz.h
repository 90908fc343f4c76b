// gammaz.h - the global-stability listing (gamma Z): the displacement
// factors, the counts of gravitational, horizontal and dynamic hypotheses,
// the overturning moments and moment ratios once the solver has delivered
// them, and the largest amplification of each horizontal hypothesis over
// the concrete combinations.  Headings are texts of the catalog ENTORNO.
// gammaz_listado needs the dialog engine running (the listing box); the
// tests write the body with gammaz_escribe.
#pragma once

#include "datcalc.h"
#include "datsismo.h"
#include "velklist.h"

#define GAMMAZ_PREFIJO "GZ"   // the listing's work file (lsttrab.h)
#define GAMMAZ_TITULO "GAMMA Z"

// Writes the page header, footer and body into an open listing (the
// combination module open on the job's set for the largest factors).
void gammaz_escribe(listado_t *listado, const datosCalc_t *datosCalc, const datsismo_t *sismo);
// Writes the listing into a work file of its own uncompressed, shows it (extra
// handed on to the listing box) and deletes the file.
void gammaz_listado(const datosCalc_t *datosCalc, const datsismo_t *sismo, const char *extra);
