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
// pilar_comprueba_seccion_armada is the section check of a column floor
// with its bars (the columns' library's, registered at start-up with
// pilar_registra_comprueba_seccion: non-zero when the section resists N,
// Mx, My) guarded so that a floor without bars gives 0 without running
// it.  With no check registered it says "not available" and gives 0.
// pilar_marca and pantalla_marca set an element's plan state (0 none, 1
// marked, 2 another value, 3 the default value: odib.h draws them): a
// state equal to the stored one changes nothing; otherwise, on a screen
// output while the mode's hooks draw the job, the element is taken off
// the overview map and the drawing zone (drawn again in exclusive-or),
// its search circle turned while the search shows its marks
// (buscapil_marcas.h), the state stored, and the element drawn again in
// both zones.  Otherwise only the state is stored.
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
// The default column reference, "P1" (a constant string), the job's
// fallback of its free-reference search (registered by
// ep_registra_servicios_obra).
const char *pilar_ref_defecto(void);

// The dialog's result: non-zero accepted.
int16_t pantalla_edita(obra_t *obra, int32_t indice, geoUsada_t *pantalla);
typedef struct {
    void (*nueva_geometria)(obra_t *obra);                                    // may leave the job without one
    int16_t (*dialogo)(obra_t *obra, int32_t indice, geoUsada_t *copia);   // non-zero accepted
} pantalla_servicios_t;
void pantalla_registra_servicios(const pantalla_servicios_t *servicios);   // NULL empties both

struct pos_barras_t;
typedef int (*pilar_comprueba_seccion_t)(double N, double Mx, double My, uint16_t indHorm, uint16_t indAcero,
                                         const planta_pilar_t *planta, const struct pos_barras_t *posBarras,
                                         double *r, double *s, double *t, double *u, double *rel_alarg_max_barra,
                                         double *rel_acort_max_barra, double *cociente);
void pilar_registra_comprueba_seccion(pilar_comprueba_seccion_t comprueba);   // NULL empties it
int pilar_comprueba_seccion_armada(double N, double Mx, double My, uint16_t indHorm, uint16_t indAcero,
                                   const planta_pilar_t *planta, const struct pos_barras_t *posBarras,
                                   double *r, double *s, double *t, double *u, double *rel_alarg_max_barra,
                                   double *rel_acort_max_barra, double *cociente);
void pilar_marca(obra_t *obra, uint16_t pilar, int32_t estado);
void pantalla_marca(obra_t *obra, uint16_t pantalla, int32_t estado);
