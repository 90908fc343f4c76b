// obra.cpp - the job record: creation with its defaults, freeing, and the
// drop of calculation data and results.
//
// Mended: freeing a named job freed its walls but not its earth-pressure
// laws, so that a job read with laws ended the program at the check that
// an empty job holds none; the laws now go with the walls.  The result set
// a calculation drops held the solver's and the columns' files but not the
// beams' forces and envelopes, so a road stopped after the pre-processor
// left an earlier calculation's beam files beside the new ones; they go
// with the rest.
#define MODULO_FUENTE "obra (ENTPIL2)"

#include "obra.h"

#include <cstring>

#include "acerolam.h"
#include "cpant.h"
#include "datmater.h"
#include "empujter.h"
#include "entpil.h"
#include "murobra.h"
#include "obcmb.h"
#include "obramat.h"
#include "obrafich.h"
#include "obrapath.h"
#include "piezas.h"
#include "serperf.h"
#include "pilares.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkdir_lista.h"
#include "velkspy.h"
#include "velkstr.h"

obra_t vdefObra;

// There is one value for the whole program, not one per record. obra_crea and
// obra_recalcula_niveles therefore set it for their own record before they call
// obra_actualiza_niveles, which measures the change of the top level against it.
static double s_cota_superior = 0.0;   // top level at the last level update

// ---------------------------------------------------------------- defaults

static void viento_codigo(viento_codigo_t *c, double valor, int32_t e1)
{
    c->velocidad_basica = valor;
    c->categoria = e1;
    c->clase = 1;
    c->factor_estadistico = 1.0;
    // A topographic factor of 1.0 is neutral: viento_direccion squares it and multiplies, so the
    // coefficients stay as they are.
    c->factor_topografico_mas_x = c->factor_topografico_menos_x = 1.0;
    c->factor_topografico_mas_y = c->factor_topografico_menos_y = 1.0;
}

static void viento_defecto(viento_t *v, int32_t norma)
{
    memset(v, 0, sizeof *v);
    // With no wind code the directions and coefficients set below lie idle, as
    // obcmb_hipotesis_viento returns at once. They are ready as starting values once a code is
    // chosen.
    v->viento = VNT_NINGUNO;
    v->viento_x = CIERTO;
    v->viento_y = CIERTO;
    double c = norma == 3 ? 1.3 : 1.0;
    v->coef_mas_x = v->coef_menos_x = v->coef_mas_y = v->coef_menos_y = c;
    v->ancho_x = v->ancho_y = -1.0;
    v->con_factor_desplazamientos = FALSO;
    v->factor_desplazamientos = norma == 5 ? 1.59 : 1.0;
    v->viento_NTE.zona = 1;
    v->viento_NTE.situacion = 0;
    v->viento_RSA.zona = v->viento_RSA.rugosidad = 0;
    v->viento_CIRSOC.velocidad = 27.2;
    v->viento_CIRSOC.coef_velocidad = 1.65;
    v->viento_CIRSOC.rugosidad = 0.5;
    v->viento_ITALIA.zona = 0;
    viento_codigo(&v->viento_BRASIL, 45.0, 3);
    v->viento_URUGUAY.velocidad = 43.9;
    v->viento_URUGUAY.factor_velocidad_1 = 1.0;
    v->viento_URUGUAY.categoria = 2;
    v->viento_URUGUAY.factor_velocidad_2 = 1.15;
    v->viento_URUGUAY.cota_base = 0.0;
    viento_codigo(&v->viento_PARAGUAY, 50.0, 2);
    // Name and points start NULL together; obra_libera takes the name as the sign that there is a
    // curve and asserts that there are no points without it.
    v->viento_GENERAL.nombre_curva_presiones = NULL;
    v->viento_GENERAL.puntos_curva_presiones = NULL;
    v->viento_GENERAL.coef_x = v->viento_GENERAL.coef_y = 1.2;
    v->viento_GENERAL.factor_x = v->viento_GENERAL.factor_y = 1.0;
    v->viento_MEXICO.presion = 30.0;
    v->viento_MEXICO.tipo_terreno = 1;
    v->viento_MEXICO.coef_presion = 1.3;
}

// The combination data of a new structure job: one hypothesis of each of
// the two gravity natures, both with coefficient 1, both in global stability.
static datosCalc_t *datos_calc_defecto(void)
{
    datosCalc_t *d = datcalc_crea();
    d->numHipotesisFrontEstaticas = 2;
    d->numHipotesisRealEstaticas = 2;
    d->numTipos[0] = 1;
    d->numTipos[1] = 1;
    // Arrays that datcalc_crea may have allocated are released before they are replaced, or they
    // would leak.
    if (d->indiceH != NULL) mem_free(d->indiceH);
    if (d->coefH != NULL) mem_free(d->coefH);
    d->indiceH = (uint16_t *)mem_calloc(2, sizeof(uint16_t));
    // Entry 0 is already 0 from the calloc, so this completes the one-to-one map {0, 1}: real
    // hypothesis i is solved as front hypothesis i. The array length must match
    // numHipotesisRealEstaticas, which is 2 here.
    d->indiceH[1] = 1;
    d->coefH = (double *)mem_calloc(2, sizeof(double));
    d->coefH[0] = d->coefH[1] = 1.0;
    if (d->estab_global != NULL) estab_libera(d->estab_global);
    d->estab_global = estab_crea();
    // The stability record is filled the same way: its gravity list becomes {0, 1}, both
    // hypotheses, with the 0 again coming from the calloc.
    if (d->estab_global->hipGravitatoria != NULL) mem_free(d->estab_global->hipGravitatoria);
    d->estab_global->numHipotesisGravitatoria = 2;
    d->estab_global->hipGravitatoria = (uint16_t *)mem_calloc(2, sizeof(uint16_t));
    d->estab_global->hipGravitatoria[1] = 1;
    return d;
}

// ---------------------------------------------------------------- life

void obra_crea(obra_t *obra, BOOL con_estructura, BOOL con_conductos)
{
    ASERTO(con_estructura || con_conductos);
    // Whatever the record held is overwritten without being freed, so the caller must pass a fresh
    // record or one that obra_libera has emptied. The zeroes also give the counts, flags and
    // optional pointers their empty state, on which the assertions further down rely.
    memset(obra, 0, sizeof *obra);
    // Stores exactly 1 or 0, whatever nonzero value the caller passed for true.
    obra->con_estructura = con_estructura ? CIERTO : FALSO;
    obra->con_conductos = con_conductos ? CIERTO : FALSO;

    if (obra->con_estructura) {
        obra->datosCalc = datos_calc_defecto();
        obra->datosPlanosEstr = (datosPlanosEstr_t *)mem_calloc(1, sizeof(datosPlanosEstr_t));
        obra->desplRotulosCim = desrot_crea();
    }

    obra->puntos = (geo_t *)mem_calloc(1, sizeof(geo_t));
    // the contour-side snap of the point entry, with the job as its data
    // (re-linked when the record moves: cota_reenlaza_geo_app)
    void *captura = reinterpret_cast<void *>(entpil_servicios()->opcont2_captura);
    // The snap function is optional: without it the data pointer passed along is NULL too. The
    // job's address is stored through this call, so a record that moves in memory has to be linked
    // again.
    cota_inic_geo(obra->puntos, 0, NULL, 0, NULL, captura, captura != NULL ? obra : NULL, obra);
    if (entpil_servicios()->cotacond_prepara_puntos != NULL)
        entpil_servicios()->cotacond_prepara_puntos(obra->puntos, OBRA_VERSION_FICHERO);
    // An empty job needs numGrupos + 1 = 1 association and numPlantas + 1 = 1 level, both for the
    // foundation. obra_actualiza_niveles checks these counts at the end of the creation.
    cota_inserta_asoc(0, 1, obra->puntos, 1);

    obra->pantallas = (geoObra_t *)mem_calloc(1, sizeof(geoObra_t));
    geo_inicializa(obra->pantallas);

    // Materials of the codes in force, the beam series, the design data.
    obra->normaHorm = Internacional.norma;
    obra->normaAceroConf = Internacional.normaAceroConf;
    obra->normaAceroLam = Internacional.normaAceroLam;
    // The material lists are read before the slots are filled, because a slot holds an index into
    // the list of its kind.
    dmater_lee_datmater(obra->normaHorm, 1);
    dmater_lee_acerocnf(obra->normaAceroConf);
    acerolam_lee(obra->normaAceroLam);
    obra_crea_series_vigas(&obra->datosRes.VigasNormales);
    obra_crea_series_vigas(&obra->datosRes.VigasCimentacion);
    ASERTO(obra->numPlantas == 0);
    obra_materiales_defecto(obra);
    obra_crea_datos_res(obra);

    obra->configPlacas = configpl_lee_por_defecto();
    // Depends on normaHorm being set above, since some of the starting coefficients vary with the
    // concrete code.
    viento_defecto(&obra->viento, obra->normaHorm);
    obra->sismo = datsismo_crea();
    obra->asigCCE = asigcce_crea_defecto();
    // The wall and earth-pressure arrays are created empty rather than left NULL, because
    // obra_libera counts their elements and destroys them without a test for NULL.
    obra->muros = arr_Crear(0, elem_PUNTERO, 0);
    obra->empujes_terreno = arr_Crear(0, elem_PUNTERO, 0);

    if (obra->con_estructura) {
        // The groups are opened first because the rebuild ends by updating their selections. It
        // also reads the wind, seismic and load-case records, so those must exist by now. As
        // calculada is still 0, no calculation is dropped.
        obcmb_abre_grupos(obra, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO);
        obcmb_rehace_hipotesis(obra);
    }

    obra->coefPilaresHorm[0] = obra->coefPilaresHorm[1] = 1.0;
    obra->coefPilaresAcero[0] = obra->coefPilaresAcero[1] = 1.0;
    obra->opc_conductos.tipo = TIP_COND_CHAPA;
    const double cond[8] = {0.2, 0.75, 6.0, 2.0, 15.0, 0.1, 3.0, 10.0};
    memcpy(obra->opc_conductos.valor, cond, sizeof cond);

    // Without floors the top level is cotaCim itself, so setting it here makes the difference
    // found by the next call 0 and leaves the seismic heights where they are.
    s_cota_superior = obra->cotaCim;
    obra_actualiza_niveles(obra);
}

static void libera_tramos(tramos_pilar_t *t)
{
    // Pointer and count must be both set or both empty. Clearing the two together keeps that rule
    // and makes a second call harmless.
    ASERTO((t->tramo != NULL) == (t->numTramos != 0));
    if (t->tramo != NULL) mem_free(t->tramo);
    t->tramo = NULL;
    t->numTramos = 0;
}

// Calculation and result data are asserted to be gone, not freed here; the caller drops them first
// with obra_libera_calculo and obra_libera_resultados. On return the slot has no storeys, loads or
// spans, but it is not taken out of the job's array.
void obra_libera_pilar(pilar_t *p, array_t *series_perfiles)
{
    ASERTO(p->ref != NULL && p->planta != NULL);
    ASERTO(p->calc == NULL && p->result == NULL);
    if (p->ref != NULL) cad_libera(p->ref);
    p->ref = NULL;
    libera_tramos(&p->tramos_gpi);
    // The kind of column is read from the piece of its first storey, and this must happen before
    // the loop below releases the pieces. A column that is not of steel may hold no base-plate
    // data.
    BOOL metalica = p->numPlantas > 0 && p->planta != NULL && p->planta[0].pieza != NULL &&
                    descpiez_tipo(p->planta[0].pieza) == DESCPIEZ_METALICA;
    if (metalica) {
        if (p->dat_placa_anclaje != NULL) datancl_libera(p->dat_placa_anclaje);
    } else {
        ASERTO(p->dat_placa_anclaje == NULL);
    }
    p->dat_placa_anclaje = NULL;
    for (uint16_t k = 0; p->planta != NULL && k < p->numPlantas; k++) {
        planta_pilar_t *pp = &p->planta[k];
        ASERTO(pp->tramos.numTramos >= 1);
        ASERTO(pp->calc == NULL && pp->result == NULL);
        // The piece is released against the profile series, so the series must outlive the
        // columns; obra_libera frees them after its column loop for this reason.
        if (pp->pieza != NULL) descpiez_libera(pp->pieza, series_perfiles);
        libera_tramos(&pp->tramos);
    }
    if (p->planta != NULL) mem_free(p->planta);
    p->planta = NULL;
    if (p->desplRotulos != NULL) mem_free(p->desplRotulos);
    p->desplRotulos = NULL;
    if (p->cargaHorz != NULL) mem_free(p->cargaHorz);
    if (p->cargaVert != NULL) mem_free(p->cargaVert);
    p->cargaHorz = p->cargaVert = NULL;
    p->numCargasHorz = p->numCargasVert = 0;
    p->numPlantas = 0;
}

void obra_libera(obra_t *obra)
{
    // 1. design data, base plates, points
    obra_libera_datos_res(obra);
    if (obra->configPlacas != NULL) configpl_libera(obra->configPlacas);
    obra->configPlacas = NULL;
    // Empties the point set but keeps its record, which is freed in the last step.
    cota_libera_geo(obra->puntos, obra->puntos->captura, obra->puntos->datos_app);

    // 2. combination data
    if (obra->con_estructura) {
        ASERTO_PUNTERO(obra->datosCalc);
        if (obra->datosCalc != NULL) {
            datcalc_libera(obra->datosCalc);
        }
    } else {
        ASERTO(obra->datosCalc == NULL);
    }
    obra->datosCalc = NULL;
    asigcce_libera(obra->asigCCE);
    obra->asigCCE = NULL;

    // 3. material names
    obra_libera_materiales(obra);

    // 4. seismic record and wind curve
    datsismo_libera(&obra->sismo);
    viento_general_t *g = &obra->viento.viento_GENERAL;
    // The name decides whether there is a curve; a name without points is accepted, points without
    // a name are not.
    if (g->nombre_curva_presiones != NULL) {
        cad_libera(g->nombre_curva_presiones);
        if (g->puntos_curva_presiones != NULL) arr_Destruir(g->puntos_curva_presiones);
    } else {
        ASERTO(g->puntos_curva_presiones == NULL);
    }
    g->nombre_curva_presiones = NULL;
    g->puntos_curva_presiones = NULL;

    // 5. beam series with their descriptions
    obra_libera_series_vigas(&obra->datosRes.VigasNormales, FALSO);
    obra_libera_series_vigas(&obra->datosRes.VigasCimentacion, FALSO);

    // 6. a named job: everything it holds
    if (obra->nombre != NULL) {
        // Calculation and results go while the columns, groups and used walls still stand, because
        // their release walks those arrays. The loops further down assert that no calc pointer is
        // left in the groups and columns.
        if (obra->calculada) obra_libera_calculo(obra);
        // The release of a column's results is handed its base-plate data and the profile series,
        // so it has to come before both are freed.
        if (obra->con_resultados) obra_libera_resultados(obra);
        mur_libera_muros_obra(obra);   // walls (murobra.h), while the groups still stand
        empter_libera_lista(obra->empujes_terreno);   // and the earth-pressure laws they use
        // A new empty list takes the place of the released one, so that the count check and
        // arr_Destruir near the end have an array to work on.
        obra->empujes_terreno = arr_Crear(0, elem_PUNTERO, 0);
        cad_libera(obra->nombre);
        obra->nombre = NULL;
        ASERTO_PUNTERO(obra->titulo_1);
    }
    // the titles, a named job's or those given to a job not named yet (an
    // import into the empty job of a check script)
    if (obra->titulo_1 != NULL) cad_libera(obra->titulo_1);
    if (obra->titulo_2 != NULL) cad_libera(obra->titulo_2);
    obra->titulo_1 = obra->titulo_2 = NULL;
    ASERTO(obra->calcCim == NULL);
    for (uint16_t i = 0; i < obra->numGrupos; i++) {
        grupo_t *gr = &obra->grupo[i];
        ASERTO(gr->calc == NULL);
        if (gr->nombreGrupo != NULL) cad_libera(gr->nombreGrupo);
        datsismo_libera_grupo(&gr->sismo);
        desrot_libera(gr->desplRotulos);
    }
    if (obra->grupo != NULL) mem_free(obra->grupo);
    for (uint16_t i = 0; i < obra->numPlantas; i++) {
        if (obra->planta[i].nombrePlanta != NULL) cad_libera(obra->planta[i].nombrePlanta);
        datsismo_libera_planta(&obra->planta[i].sismo);
    }
    if (obra->planta != NULL) mem_free(obra->planta);
    obra->grupo = NULL;
    obra->planta = NULL;
    if (obra->nombreCim != NULL) cad_libera(obra->nombreCim);
    obra->nombreCim = NULL;
    // The columns go before serperf_libera_series, as their pieces are released against these
    // series.
    for (uint16_t i = 0; i < obra->numPilares; i++) obra_libera_pilar(&obra->pilar[i], obra->datosRes.series_perfiles);
    if (obra->pilar != NULL) mem_free(obra->pilar);
    obra->pilar = NULL;
    serperf_libera_series(&obra->datosRes.series_perfiles);
    obra->datosRes.series_perfiles = NULL;
    geo_libera(obra->pantallas);
    for (uint16_t i = 0; i < obra->numConductosVert; i++) {
        conductoVert_t *c = &obra->conductoVert[i];
        for (uint16_t k = 0; c->planta != NULL && k < c->numPlantas; k++)
            for (auto &v : c->planta[k].valor)
                if (v.valor != NULL) mem_free(v.valor);
        if (c->planta != NULL) mem_free(c->planta);
    }
    if (obra->conductoVert != NULL) mem_free(obra->conductoVert);
    obra->conductoVert = NULL;
    for (uint16_t i = 0; i < obra->numContornos; i++) {
        contorno_t *c = &obra->contorno[i];
        if (c->nombre != NULL) cad_libera(c->nombre);
        if (c->visible_en_grupos != NULL) mem_free(c->visible_en_grupos);
        if (c->punto != NULL) mem_free(c->punto);
    }
    if (obra->contorno != NULL) mem_free(obra->contorno);
    obra->contorno = NULL;
    for (uint16_t i = 0; i < obra->numLineasRepl; i++) {
        lineaRepl_t *l = &obra->lineaRepl[i];
        if (l->nombre != NULL) cad_libera(l->nombre);
        if (l->visible_en_grupos != NULL) mem_free(l->visible_en_grupos);
    }
    if (obra->lineaRepl != NULL) mem_free(obra->lineaRepl);
    obra->lineaRepl = NULL;
    // The counts are cleared along with the arrays, which keeps the rule that a NULL array has
    // count 0; a later loop over the emptied record then does nothing.
    obra->numGrupos = obra->numPlantas = obra->numPilares = 0;
    obra->numConductosVert = obra->numContornos = obra->numLineasRepl = 0;

    // Walls and earth pressures: the walls went with a named job above; an
    // empty job holds none.
    ASERTO(arr_GetNumElementos(obra->muros) == 0);
    ASERTO(arr_GetNumElementos(obra->empujes_terreno) == 0);
    arr_Destruir(obra->muros);
    arr_Destruir(obra->empujes_terreno);
    obra->muros = obra->empujes_terreno = NULL;

    // 8. structure records
    if (obra->con_estructura) {
        // Mirrors obra_crea: these two records are made for a structure job and are asserted to be
        // absent in a ducts-only one.
        desrot_libera(obra->desplRotulosCim);
        if (obra->datosPlanosEstr != NULL) mem_free(obra->datosPlanosEstr);
    } else {
        ASERTO(obra->desplRotulosCim == NULL && obra->datosPlanosEstr == NULL);
    }
    obra->desplRotulosCim = NULL;
    obra->datosPlanosEstr = NULL;

    // 9. point set and shear walls
    mem_free(obra->puntos);
    // The contents were released earlier, by cota_libera_geo and geo_libera; what remains to be
    // freed is the two records themselves.
    mem_free(obra->pantallas);
    obra->puntos = NULL;
    obra->pantallas = NULL;
}

// ---------------------------------------------------------------- calculation and results

void obra_libera_calculo(obra_t *obra)
{
    // Drops the calculation data of the columns and their storeys, the used shear walls, the
    // groups and the foundation. Results and con_resultados are left alone, so a job can come out
    // of this with results still held. Callers test calculada first, because a call without it
    // trips the assertion.
    ASERTO(obra->calculada);
    if (!obra->calculada) return;
    for (uint16_t i = 0; i < obra->numPilares; i++) {
        pilar_t *p = &obra->pilar[i];
        pilcalc_libera(p->calc);
        p->calc = NULL;
        for (uint16_t k = 0; k < p->numPlantas; k++) {
            pilcalc_libera(p->planta[k].calc);
            p->planta[k].calc = NULL;
        }
    }
    geoObra_t *go = obra->pantallas;
    for (uint16_t i = 0; i < go->numGeoUsadas; i++) {
        ASERTO_PUNTERO(go->geoUsada[i].pantUsada.calc);
        // The used wall is released together with its type, so the types in pantallas must still
        // be there when this runs.
        const pantalla_t *pt = geo_pantalla_usada(go, i);
        if (go->geoUsada[i].pantUsada.calc != NULL && pt != NULL) cpant_libera_calc(&go->geoUsada[i].pantUsada, pt);
    }
    for (uint16_t i = 0; i < obra->numGrupos; i++) {
        ASERTO_PUNTERO(obra->grupo[i].calc);
        if (obra->grupo[i].calc != NULL) mem_free(obra->grupo[i].calc);
        // The NULL matters beyond this function: obra_libera asserts it for the groups before it
        // frees their array.
        obra->grupo[i].calc = NULL;
    }
    ASERTO_PUNTERO(obra->calcCim);
    if (obra->calcCim != NULL) mem_free(obra->calcCim);
    obra->calcCim = NULL;
    // Cleared last, once the pointers are gone, so that the flag and the data agree again and
    // obcmb_rehace_hipotesis does not try to drop the calculation a second time.
    obra->calculada = FALSO;
}

void obra_libera_resultados_pilares_y_pantallas(obra_t *obra)
{
    ASERTO(obra->con_resultados);
    if (!obra->con_resultados) return;
    for (uint16_t i = 0; i < obra->numPilares; i++) {
        pilar_t *p = &obra->pilar[i];
        // The base-plate data is passed along with the result, so the column must still own it
        // here.
        pires_libera(p->result, p->dat_placa_anclaje, obra->datosRes.series_perfiles);
        p->result = NULL;
        for (uint16_t k = 0; k < p->numPlantas; k++) {
            pires_libera_planta(p->planta[k].result, obra->datosRes.series_perfiles);
            p->planta[k].result = NULL;
        }
    }
    geoObra_t *go = obra->pantallas;
    for (uint16_t i = 0; i < go->numGeoUsadas; i++) {
        const pantalla_t *pt = geo_pantalla_usada(go, i);
        if (go->geoUsada[i].pantUsada.result != NULL && pt != NULL) cpant_libera_result(&go->geoUsada[i].pantUsada, pt);
    }
    // The flag covers the column and shear-wall results; the wall reinforcement is released
    // separately by obra_libera_resultados.
    obra->con_resultados = FALSO;
}

void obra_libera_resultados(obra_t *obra)
{
    // Clears con_resultados before the walls are handled, so the second call cannot use that flag
    // to tell whether there were results.
    obra_libera_resultados_pilares_y_pantallas(obra);
    obra_libera_armados_muros(obra);   // walls (murobra.h)
}

void obra_borra_ficheros_calculo(const char *nombre)
{
    static const char *const extensiones[] = OBRA_EXT_CALCULO;
    ASERTO_PUNTERO(nombre);
    // The paths are built from the job's name, so an unnamed job has no files to delete.
    if (nombre == NULL) return;
    for (const char *ext : extensiones) {
        if (!opath_existe_fichero_obra_tmp(nombre, ext)) continue;
        // The path is an owned string and is freed on each pass of the loop.
        char *ruta = opath_fichero_obra_tmp(nombre, ext);
        vdir_borra_fichero_avisa(ruta);
        cad_libera(ruta);
    }
    // the beams' forces and envelopes, not named as the job
    static const char *const vigas[] = OBRA_FICHEROS_CALCULO_VIGAS;
    for (const char *f : vigas) {
        char *ruta = opath_ruta_fichero(nombre, "TMP", f, FALSO);
        // A path that could not be built is skipped, and so is a file that does not exist; the
        // remaining names are still tried.
        if (ruta != NULL && vdir_existe_fichero(ruta)) vdir_borra_fichero_avisa(ruta);
        if (ruta != NULL) cad_libera(ruta);
    }
    // the slab model's files, not named as the job ("LS.ali", "LS.des", ...)
    char *patron = opath_ruta_fichero(nombre, "TMP", "LS.*", FALSO);
    // Returning here leaves nothing behind, as the file list has not been filled yet.
    if (patron == NULL) return;
    vdir_lista_ficheros_t ls = {};
    vdir_lista_patron(patron, &ls);
    cad_libera(patron);
    for (int32_t i = 0; i < ls.numero; i++) {
        // The list is complete before the first deletion, so deleting does not disturb the search.
        // Its entries are turned into full paths in the TMP folder again before use.
        char *ruta = opath_ruta_fichero(nombre, "TMP", ls.lista[i], FALSO);
        if (ruta != NULL) vdir_borra_fichero(ruta);
        if (ruta != NULL) cad_libera(ruta);
    }
    vdir_libera_lista(&ls);
}

// ---------------------------------------------------------------- accessors

BOOL obra_es_de_estructura(const obra_t *obra)
{
    // Ducts alone give false. Structure alone, both together and neither give true, so a record
    // that is still zeroed counts as a structure job.
    return (obra->con_estructura || !obra->con_conductos) ? CIERTO : FALSO;
}

// Stores the value and nothing else: the levels of the point set and the seismic heights follow at
// the next call of obra_actualiza_niveles.
void obra_pon_cota_cimentacion(obra_t *obra, double cota) { obra->cotaCim = cota; }

void obra_copia_coeficientes(double destino[2], const double origen[2])
{
    destino[0] = origen[0];
    destino[1] = origen[1];
}

array_t *obra_muros(obra_t *obra) { return obra->muros; }

BOOL obra_hay_muros(const obra_t *obra)
{
    // The NULL test covers a record emptied by obra_libera, which leaves muros NULL.
    return obra->muros != NULL && arr_GetNumElementos(obra->muros) > 0 ? CIERTO : FALSO;
}

datsismo_t *obra_sismo(obra_t *obra) { return obra->sismo; }

// ---------------------------------------------------------------- levels

void obra_recalcula_niveles(obra_t *obra)
{
    // Takes the job's present top level as the base before the update. The sum adds the same
    // heights in the same order as the update does, so no change is found and the seismic heights
    // just read stay as stored.
    s_cota_superior = obra_cota_planta(obra, obra->numPlantas);
    obra_actualiza_niveles(obra);
}

double obra_cota_planta(const obra_t *obra, uint16_t planta)
{
    ASERTO(planta <= obra->numPlantas);
    double c = obra->cotaCim;
    // Adds the heights of the floors below and including planta. With cotaCim -1.0 and heights 4.0
    // and 3.0, floor 0 gives -1.0, floor 1 gives 3.0 and floor 2 gives 6.0. A floor number above
    // numPlantas stops at the top level.
    for (uint16_t i = 0; i < planta && i < obra->numPlantas; i++) c += obra->planta[i].altura;
    return c;
}

void obra_actualiza_niveles(obra_t *obra)
{
    geo_t *p = obra->puntos;
    ASERTO(p->numAsoc == obra->numGrupos + 1);
    ASERTO(p->numNiveles == obra->numPlantas + 1);
    // The loop below writes numPlantas + 1 levels, so the array must have that size. On a mismatch
    // the function returns with the levels, the seismic heights and the stored top level
    // untouched.
    if (p->numNiveles != obra->numPlantas + 1 || p->z == NULL) return;
    p->z[0] = obra->cotaCim;
    for (uint16_t i = 0; i < obra->numPlantas; i++) p->z[i + 1] = p->z[i] + obra->planta[i].altura;
    p->nivelesCalculados = CIERTO;

    double cota = p->z[obra->numPlantas];
    // The seismic heights move by the change of the top level: if it rises from 6.0 to 6.5, they
    // are shifted by 0.5. Raising the foundation by 0.5 has the same effect, as the whole building
    // goes up with it.
    if (obra->sismo != NULL && cota != s_cota_superior) datsismo_desplaza_alturas(obra->sismo, cota - s_cota_superior);
    // Updated even when there is no seismic record, so that the next difference is measured from
    // this level.
    s_cota_superior = cota;
}
