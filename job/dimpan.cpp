// dimpan.cpp - the shear-wall design run: results created, legs read from
// the results file and designed through the column-entry mode's slot
// (entpil.h), progress reported.
#define MODULO_FUENTE "dimpan (ENTPIL2)"

#include "dimpan.h"

#include "armado2d.h"
#include "entpil.h"
#include "lpant.h"
#include "obcmbtab.h"
#include "obramsg.h"
#include "dlginfo.h"
#include "selobra.h"
#include "veassert.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkspy.h"

// Builds the whole result tree before hanging it on the wall, as the design fills existing
// records. The arrays are filled in leg order, so a leg's number is also its index in the floor's
// array: 3 floors and 4 legs give 3 arrays of 4 records, 12 in all.
void dimpan_crea_resultados(pantUsada_t *pu, const geo_t *tipo)
{
    ASERTO(pu->result == NULL);
    // The assertion's condition is tested again as ordinary code, so an existing result is kept
    // and not overwritten even if execution goes on past ASERTO.
    if (pu->result != NULL) return;
    const pantalla_t *pt = geo_pantalla(tipo);
    uint16_t numLados = tipo->SegBase.numero;
    ASERTO(numLados >= 1 && pt->numPlantas > 0);
    result_pantalla_t *r = (result_pantalla_t *)mem_calloc(1, sizeof(result_pantalla_t));
    // At least one pointer is requested, so a type with zero floors still does not ask for an
    // empty block.
    r->planta = (array_t **)mem_calloc(pt->numPlantas > 0 ? pt->numPlantas : 1, sizeof(array_t *));
    for (uint16_t p = 0; p < pt->numPlantas; p++) {
        r->planta[p] = arr_Crear(0, elem_PUNTERO, 0);
        for (uint16_t l = 0; l < numLados; l++) arr_AnyadirPuntero(r->planta[p], armado2d_Crea());
    }
    pu->result = r;
}

// The design of a side, or NULL (then said once per run: s_dicho_no_disponible).
static BOOL s_dicho_no_disponible = FALSO;

// Called once for each wall while the design's slot is empty; the flag lets just the first call
// through.
static void no_disponible(void)
{
    if (s_dicho_no_disponible) return;
    s_dicho_no_disponible = CIERTO;
    di_DlogInfo("%s", SELOBRA_NO_DISPONIBLE);
}

// Each leg is read, designed and freed before the next, so the data of one leg at a time is held.
// The wall must already have its result records when this is called.
uint16_t dimpan_dimensiona_pantalla(obra_t *obra, uint16_t pantalla, FILE *fichero, coefs_comb_t *coefs)
{
    const geoObra_t *go = obra->pantallas;
    ASERTO(pantalla < go->numGeoUsadas);
    if (pantalla >= go->numGeoUsadas) return 0;
    BOOL (*disena)(datosPant_t *, obra_t *, const coefs_comb_t *) = entpil_servicios()->ARMP_dimensiona_pantalla;
    if (disena == NULL) {
        no_disponible();
        return 0;
    }
    uint16_t rechazados = 0;
    uint16_t numLados = go->geoTipo[go->geoUsada[pantalla].geoTipo].SegBase.numero;
    for (uint16_t l = 0; l < numLados; l++) {
        datosPant_t d;
        lpant_lee_lado(fichero, obra, pantalla, l, &d, FALSO, CIERTO, CIERTO);
        if (!disena(&d, obra, coefs)) {   // left as it was; the next side goes on
            rechazados++;
            char *formato = obramsg_texto("#1197#");
            // Indices count from 0 but the message counts from 1: wall 0, leg 2 is reported as 1
            // and 3.
            di_DlogInfo(formato, (unsigned)(pantalla + 1), (unsigned)(l + 1));
            msg_libera(formato);
        }
        // Reached by refused and accepted legs alike, so a refusal must not leave the loop body
        // early.
        lpant_libera(&d);
    }
    return rechazados;
}

void dimpan_dimensiona(obra_t *obra, progreso_t *progreso, dimpan_printf_t func_printf)
{
    ASERTO(progreso == NULL || func_printf == NULL);
    ASERTO(func_printf != (dimpan_printf_t)printf);
    if (func_printf == (dimpan_printf_t)printf) func_printf = NULL;   // never the standard output itself
    // If both outputs arrive in spite of the assertion, the progress window wins.
    if (progreso != NULL) func_printf = NULL;

    // The flag is static and outlives a run; without this reset a second run would stay silent
    // about the unavailable design.
    s_dicho_no_disponible = FALSO;
    FILE *f = lpant_abre(obra);
    CoefsComb coefs = {};
    obcmb_crea_coefs_comb_front(CMB_HORMIGON, obra->datosCalc, obra->sismo, &coefs);

    char *cabecera = obramsg_texto("#1195#");
    if (progreso != NULL) prg_incidencia(progreso, FALSO, FALSO, 0, "%s", cabecera);
    else if (func_printf != NULL) func_printf("%s", cabecera);
    msg_libera(cabecera);

    char *etiqueta = obramsg_texto("#1196#");
    geoObra_t *go = obra->pantallas;
    for (uint16_t i = 0; i < go->numGeoUsadas; i++) {
        geoUsada_t *u = &go->geoUsada[i];
        // Must come before the design of the same wall. The records are created even when the
        // design's slot is empty, so the wall then keeps new, unfilled ones.
        dimpan_crea_resultados(&u->pantUsada, &go->geoTipo[u->geoTipo]);
        // The reference goes to a %s below, which must not be given a null pointer.
        const char *ref = u->pantUsada.ref != NULL ? u->pantUsada.ref : "";
        if (progreso != NULL) prg_mensaje_temporal(progreso, "%s %u (%s)", etiqueta, (unsigned)(i + 1), ref);
        else if (func_printf != NULL) func_printf("%s %u (%s)", etiqueta, (unsigned)(i + 1), ref);
        dimpan_dimensiona_pantalla(obra, i, f, &coefs);
    }
    msg_libera(etiqueta);

    obcmb_libera_coefs_comb(&coefs);
    lc_fclose(f);
}
