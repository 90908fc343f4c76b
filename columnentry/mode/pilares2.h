// pilares2.h - the columns and shear walls of the job as the column-entry
// mode starts and edits them.
//
// pilar_inicializa fills a new column record: the job's default column
// (obra_pilar_defecto: its reference the first free one after the first
// column's or shear wall's, else "P1"; one label record per plan; each
// floor a 0.30 x 0.30 concrete piece, coefficients 1, the default span)
// with the given reference, point, offsets, fixing kind, angle, start and
// range, its floors those of the range.  The record is the caller's, freed
// with obra_libera_pilar.  pilar_pon_pieza_rectangular and _circular
// replace the piece of one floor (below numPlantas), freeing the old one.
//
// pantalla_edita edits a shear wall through its dialog on a copy: a wall
// of the job (indice its number) is highlighted while the dialog is open
// and, accepted, takes the copy's data; a wall not yet in the job (indice
// -1) gets the copy back in *pantalla.  A job with no wall geometry first
// makes one with the geometry entry (the wall takes geometry 0); still none:
// #282# and FALSO.  The geometry entry and the wall dialog are the shear
// walls' own (pantalla_registra_servicios); while a slot is empty it says
// "not available" and the wall is left as it was.
//
// pilar_marca and pantalla_marca set an element's plan state (0 none, 1
// marked, 2 another value, 3 the default value: odib.h draws them): a
// state equal to the stored one changes nothing; otherwise, on a screen
// output while the mode's hooks draw the job, the element is taken off
// the overview map and the drawing zone (drawn again in exclusive-or),
// its search circle turned while the search shows its marks
// (buscapil_marcas.h), the state stored, and the element drawn again in
// both zones.  Otherwise only the state is stored.
//
// Not built yet: the section-check guard.
#pragma once

#include <cstdint>

#include "entpil.h"
#include "geoobra.h"
#include "obra.h"
#include "plat_base.h"

void pilar_inicializa(obra_t *obra, pilar_t *pilar, const char *ref, uint16_t punto, double desplazamiento_x,
                      double desplazamiento_y, int32_t fijacion, double angulo, uint16_t gpi, uint16_t gpf,
                      char cimentacion_o_apeo);
void pilar_pon_pieza_rectangular(obra_t *obra, pilar_t *pilar, uint16_t indPlanta, double ancho_x,
                                 double ancho_y);
void pilar_pon_pieza_circular(obra_t *obra, pilar_t *pilar, uint16_t indPlanta, double diametro);

// The dialog's result: non-zero accepted.
int16_t pantalla_edita(obra_t *obra, int32_t indice, geoUsada_t *pantalla);
typedef struct {
    void (*nueva_geometria)(obra_t *obra);                                    // may leave the job without one
    int16_t (*dialogo)(obra_t *obra, int32_t indice, geoUsada_t *copia);   // non-zero accepted
} pantalla_servicios_t;
void pantalla_registra_servicios(const pantalla_servicios_t *servicios);   // NULL empties both

void pilar_marca(obra_t *obra, uint16_t pilar, int32_t estado);
void pantalla_marca(obra_t *obra, uint16_t pantalla, int32_t estado);
