// pilares2.cpp - the columns of the job in the column-entry mode (pilares2.h).
#define MODULO_FUENTE "pilares2 (ENTPIL2)"
#include "pilares2.h"

#include "buscapil_marcas.h"
#include "dlginfo.h"
#include "ep2menu.h"
#include "geoobra.h"
#include "obra.h"
#include "obracond.h"
#include "odib.h"
#include "lsdibujo.h"
#include "vplan.h"
#include "vplpanta.h"
#include "obragrup.h"
#include "obrapil.h"
#include "redib_ep.h"
#include "piezas.h"
#include "sechorm.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {
// NULL until a check is registered; pilar_comprueba_seccion_armada then reports that it is not
// available.
pilar_comprueba_seccion_t s_comprueba_seccion = NULL;
}

// A later registration replaces the earlier one, and NULL withdraws it.
void pilar_registra_comprueba_seccion(pilar_comprueba_seccion_t comprueba) { s_comprueba_seccion = comprueba; }

// Passes the whole check on to the registered function. A 0 can also mean no bars or no check
// registered, and in those cases the result pointers are not written.
int pilar_comprueba_seccion_armada(double N, double Mx, double My, uint16_t indHorm, uint16_t indAcero,
                                   const planta_pilar_t *planta, const pos_barras_t *posBarras, double *r, double *s,
                                   double *t, double *u, double *rel_alarg_max_barra, double *rel_acort_max_barra,
                                   double *cociente)
{
    ASERTO_PUNTERO(posBarras);
    // Comes before the service test, so a section without bars returns 0 with no message.
    if (posBarras == NULL || posBarras->numero == 0) return 0;
    if (s_comprueba_seccion == NULL) {
        ep_no_disponible();
        return 0;
    }
    return s_comprueba_seccion(N, Mx, My, indHorm, indAcero, planta, posBarras, r, s, t, u, rel_alarg_max_barra,
                               rel_acort_max_barra, cociente);
}

// The fallback of the job's free-reference search in a job with no column
// or shear wall yet.
const char *pilar_ref_defecto(void) { return "P1"; }

namespace {

// Frees each floor's piece and stretches before the array that holds them, then leaves the column
// with no floors. The count is cleared last because the loop needs it.
void libera_plantas(obra_t *obra, pilar_t *p)
{
    for (uint16_t k = 0; k < p->numPlantas; k++) {
        if (p->planta[k].pieza != NULL) descpiez_libera(p->planta[k].pieza, obra->datosRes.series_perfiles);
        mem_free(p->planta[k].tramos.tramo);
    }
    mem_free(p->planta);
    p->planta = NULL;
    p->numPlantas = 0;
}

// Starting state of one floor: a 0.30 by 0.30 concrete piece, coefficients of 1 and a single
// stretch with neither levels nor type assigned. It overwrites the pointers without freeing them,
// so it is meant for a newly allocated floor.
void planta_defecto(planta_pilar_t *s)
{
    s->pieza = descpiez_crea_hormigon_rectangular(0.30, 0.30);
    s->coef[0] = s->coef[1] = s->coef[2] = s->coef[3] = 1.0;
    s->tramos.numTramos = 1;
    s->tramos.tramo = (tramo_pilar_t *)mem_calloc(1, sizeof(tramo_pilar_t));
    s->tramos.tramo[0].cota_inferior = s->tramos.tramo[0].cota_superior = TRAMO_COTA_SIN_ASIGNAR;
    s->tramos.tramo[0].tipo_tramo = TRAMO_PILAR_SIN_ASIGNAR;
}

}  // namespace

// Takes the job's default column and replaces its data with the arguments, then rebuilds the
// floors for groups gpi to gpf, each with the default section. Callers change a section afterwards
// with the pilar_pon_pieza functions.
void pilar_inicializa(obra_t *obra, pilar_t *p, const char *ref, uint16_t punto, double desplazamiento_x,
                      double desplazamiento_y, int32_t fijacion, double angulo, uint16_t gpi, uint16_t gpf,
                      char cimentacion_o_apeo)
{
    ASERTO_PUNTERO(obra);
    ASERTO_PUNTERO(p);
    ASERTO(gpi < gpf && gpf <= obra->numGrupos);
    ASERTO_PUNTERO(obra->datosPlanosEstr);
    obra_pilar_defecto(obra, p);
    // With ref NULL the column keeps the reference that obra_pilar_defecto left in it.
    if (ref != NULL) {
        cad_libera(p->ref);
        p->ref = cad_duplica(ref);
    }
    p->punto = punto;
    p->desplazamiento_x = desplazamiento_x;
    p->desplazamiento_y = desplazamiento_y;
    p->fijacion = fijacion;
    p->giro = angulo;
    p->cimentacion_o_apeo = cimentacion_o_apeo;
    // Has to run before obra_plantas_de_grupos overwrites numPlantas: the old count is needed to
    // free the default column's floors.
    libera_plantas(obra, p);
    p->gpi = gpi;
    p->gpf = gpf;
    obra_plantas_de_grupos(obra, gpi, gpf, &p->primeraPlanta, &p->numPlantas);
    // With no floors, planta stays NULL, as libera_plantas left it.
    if (p->numPlantas > 0) p->planta = (planta_pilar_t *)mem_calloc(p->numPlantas, sizeof(planta_pilar_t));
    for (uint16_t k = 0; k < p->numPlantas; k++) planta_defecto(&p->planta[k]);
}

// Replaces the piece of one floor. indPlanta counts from 0 within the column's own floors, not the
// job's; an index out of range changes nothing.
void pilar_pon_pieza_rectangular(obra_t *obra, pilar_t *p, uint16_t indPlanta, double ancho_x, double ancho_y)
{
    ASERTO(indPlanta < p->numPlantas);
    if (indPlanta >= p->numPlantas) return;
    // A reference to the floor's pointer, so the new piece is stored in the column itself once the
    // old one has been released.
    descpiez_t *&pz = p->planta[indPlanta].pieza;
    if (pz != NULL) descpiez_libera(pz, obra->datosRes.series_perfiles);
    pz = descpiez_crea_hormigon_rectangular(ancho_x, ancho_y);
}

// Same replacement as pilar_pon_pieza_rectangular, with a round concrete piece given by its
// diameter.
void pilar_pon_pieza_circular(obra_t *obra, pilar_t *p, uint16_t indPlanta, double diametro)
{
    ASERTO(indPlanta < p->numPlantas);
    if (indPlanta >= p->numPlantas) return;
    descpiez_t *&pz = p->planta[indPlanta].pieza;
    if (pz != NULL) descpiez_libera(pz, obra->datosRes.series_perfiles);
    pz = descpiez_crea_hormigon_circular(diametro);
}

/* ---------------------------------------------------------------- the shear-wall edit */

namespace {

// Starts with its slots empty; pantalla_edita tests each one before calling it.
pantalla_servicios_t s_pantalla = {};

// A job without a shear-wall block counts as having no geometry.
uint16_t num_tipos(const obra_t *obra) { return obra->pantallas != NULL ? obra->pantallas->numGeoTipo : 0; }

// Toggles the wall's highlight, so calls must come in pairs: pantalla_edita makes one on entry and
// one on each later way out. Index -1, a wall not in the job's list, and a missing output do
// nothing.
void conmuta(obra_t *obra, int32_t indice)
{
    if (indice < 0 || vplan_salida_actual() == NULL) return;
    odib_conmuta_pantalla(vplan_salida_actual(), obra, (uint16_t)indice);
}

}  // namespace

// The table is copied, so the caller's own may go away; NULL empties the slots again.
void pantalla_registra_servicios(const pantalla_servicios_t *servicios)
{
    s_pantalla = servicios != NULL ? *servicios : pantalla_servicios_t{};
}

// Edits a wall through the registered dialogue and returns its answer, 0 when nothing was
// accepted. indice is the wall's place in the job, or -1 when it has none yet. A geometry created
// on the way stays in the job even if the dialogue is then cancelled.
int16_t pantalla_edita(obra_t *obra, int32_t indice, geoUsada_t *pantalla)
{
    ASERTO_PUNTERO(obra);
    ASERTO_PUNTERO(pantalla);
    if (obra == NULL || pantalla == NULL || obra->pantallas == NULL) return 0;
    ASERTO(indice == -1 || (indice >= 0 && indice < obra->pantallas->numGeoUsadas));
    if (indice >= obra->pantallas->numGeoUsadas) return 0;
    conmuta(obra, indice);
    bool creada = false;
    if (num_tipos(obra) == 0) {
        if (s_pantalla.nueva_geometria != NULL) s_pantalla.nueva_geometria(obra);
        else ep_no_disponible();
        // Counted again because the service may be empty or may return without having added a
        // geometry; a wall cannot be edited without one.
        if (num_tipos(obra) == 0) {
            di_DlogInfo("#282#");
            conmuta(obra, indice);
            return 0;
        }
        // The list was empty a moment ago, so the new geometry is at index 0.
        pantalla->geoTipo = 0;
        creada = true;
    }
    geoUsada_t copia;
    // The dialogue works on a copy, so cancelling only has to free that copy.
    obra_copia_geousada(&copia, pantalla, obra);
    int16_t r = 0;
    if (s_pantalla.dialogo != NULL) r = s_pantalla.dialogo(obra, indice, &copia);
    else ep_no_disponible();
    conmuta(obra, indice);
    if (r == 0) {
        obra_libera_geousada(obra, &copia);
        return 0;
    }
    ASERTO_TEXTO(obra_pantUsada_valida(obra, &copia), "obra_pantUsada_valida(obra, &obra->pantallas->geoUsada[pil])");
    copia.marca = pantalla->marca;   // the copy was taken while highlighted
    // The old contents are freed first, then the copy's pointers pass to the wall by plain
    // assignment. The copy must not be freed after this point.
    obra_libera_geousada(obra, pantalla);
    *pantalla = copia;
    if (creada) ls_dibuja_mapa();   // the overview shows the new geometry too
    ls_dibuja_zona();
    return r;
}

/* ---------------------------------------------------------------- plan states */

namespace {

// The element off both zones (or back on them), the overview map first;
// the output left on the drawing zone.
template <typename F> void en_zonas(vplan_salida_t *s, F &&dibuja)
{
    vplpanta_activa_zona(s, ZONA_MAPA);
    dibuja(ODIB_ZONA_MAPA);
    vplpanta_activa_zona(s, ZONA_PANTALLA);
    dibuja(ODIB_ZONA_DIBUJO);
}

vplan_salida_t *pantalla_actual(void)
{
    // only while the screen shows the job
    vplan_salida_t *s = vplan_salida_actual();
    // NULL also when the current output is not the screen; the marking functions then change the
    // state without drawing.
    return s != NULL && s->m_salida == SALIDA_PANTALLA && redib_ep_activo() ? s : NULL;
}

}  // namespace

// Changes a column's selection state and brings the screen into line: drawn once in its old state
// to take it off, then again in the new one. A repeated state returns early.
void pilar_marca(obra_t *obra, uint16_t pilar, int32_t estado)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL || pilar >= obra->numPilares || obra->pilar[pilar].seleccionado == estado) return;
    vplan_salida_t *s = pantalla_actual();
    if (s != NULL) {
        en_zonas(s, [&](int16_t z) { odib_dibuja_pilar(s, obra, pilar, z); });
        // The search marks are touched only if some are shown, and they receive the new state as
        // an argument, since the column still holds the old one here.
        if (buscapil_hay_marcas()) en_zonas(s, [&](int16_t z) { buscapil_marca_pilar(s, obra, pilar, z, estado, CIERTO); });
    }
    // Must stay between the two drawings: the first has to match what is already on the screen,
    // the second has to show the new state.
    obra->pilar[pilar].seleccionado = estado;
    if (s != NULL) en_zonas(s, [&](int16_t z) { odib_dibuja_pilar(s, obra, pilar, z); });
}

// The same sequence as pilar_marca for a shear wall, whose state is kept in marca of its geoUsada
// entry.
void pantalla_marca(obra_t *obra, uint16_t pantalla, int32_t estado)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL || pantalla >= obra_num_pantallas(obra) || obra->pantallas->geoUsada[pantalla].marca == estado)
        return;
    vplan_salida_t *s = pantalla_actual();
    if (s != NULL) {
        en_zonas(s, [&](int16_t z) { odib_dibuja_pantalla(s, obra, pantalla, z); });
        if (buscapil_hay_marcas())
            en_zonas(s, [&](int16_t z) { buscapil_marca_pantalla(s, obra, pantalla, z, estado, CIERTO); });
    }
    // As with columns, the state changes only after the old image has been drawn over.
    obra->pantallas->geoUsada[pantalla].marca = estado;
    if (s != NULL) en_zonas(s, [&](int16_t z) { odib_dibuja_pantalla(s, obra, pantalla, z); });
}
