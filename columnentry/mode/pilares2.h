// pilares2.h - the columns and shear walls of the job as the column-entry
// mode starts and edits them.
//
// Built: the default column reference (pilar_ref_defecto, declared for the
// job in entpil.h).  Not built yet: the start of a new column
// (pilar_inicializa), the pieces given to its floors (pilar_pon_pieza_*),
// the shear-wall edit (pantalla_edita) and the section-check guard.
#pragma once

#include "entpil.h"
