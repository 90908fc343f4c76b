// obra_rica.h - a job of every list the main job file holds, for the tests
// of its reader and writer: the round trips and the damaged copies.
#pragma once

#include <cstring>

#include "armado2d.h"
#include "cpant.h"
#include "datmater.h"
#include "desrot.h"
#include "errvig.h"
#include "fopcion.h"
#include "geoobra.h"
#include "obcarpil.h"
#include "obcmb.h"
#include "obra_fixture.h"
#include "obramat.h"
#include "obrapunt.h"
#include "velkspy.h"
#include "velkstr.h"

// A job of every list: three groups (1, 3 and 1 floors), named floors
// and groups, wind curve, label displacements, a contour, a line, a duct
// with typed values of every kind, a shear-wall type and a used wall
// with mesh numbering and results, changed options and load cases.
inline void prueba_obra_rica(obra_t *o, const char *nombre, bool calculada = true)
{
    // The job must be created before any field is set. Its five floors are numbered through the
    // groups: floor 0 in the first, 1 to 3 in the second and 4 in the third.
    prueba_obra_grupos(o, {1, 3, 1});
    // Texts are heap copies because the job frees its own strings; a literal stored here would end
    // up in the release.
    o->nombre = cad_duplica(nombre);
    o->titulo_1 = cad_duplica("Rica");
    o->titulo_2 = cad_duplica("Segundo titulo");
    o->nombreCim = cad_duplica("Zapatas");
    o->cotaCim = -1.5;
    // The levels start from the foundation level, so they are recomputed after it is set.
    obra_actualiza_niveles(o);
    o->grupo[1].nombreGrupo = cad_duplica("Tipo");
    o->grupo[2].cargasMuertas = 0.2;
    o->planta[0].nombrePlanta = cad_duplica("Baja");
    o->planta[2].anchoVientoX = 12.5;
    o->planta[3].coefPilaresAcero[1] = 0.75;
    // Material 1 exists only when the table holds at least two concretes; otherwise the default
    // stays.
    if (DatMater.numHorms > 1) obra_cambia_material(&o->horm_adicional, 1);
    viento_t *v = &o->viento;
    // One code is selected, yet the records of several others are changed below, so that a round
    // trip shows whether data of unselected codes is kept too.
    v->viento = 5;
    v->coef_mas_y = 1.25;
    v->viento_RSA.rugosidad = 4;
    v->viento_PARAGUAY.factor_topografico_menos_y = 1.1;
    v->viento_GENERAL.nombre_curva_presiones = cad_duplica("Curva");
    v->viento_GENERAL.puntos_curva_presiones = arr_Crear(0, elem_PUNTO2D, 0);
    arr_AnyadirPunto2D(v->viento_GENERAL.puntos_curva_presiones, 0.0, 1.0);
    arr_AnyadirPunto2D(v->viento_GENERAL.puntos_curva_presiones, 10.0, 1.5);
    v->viento_GENERAL.factor_x = 0.9;
    v->viento_MEXICO.tipo_terreno = 2;
    o->sismo->sismo_NTE.altura = 3.0;
    o->coefPilaresHorm[1] = 0.8;
    o->opc_conductos.tipo = 1;
    o->opc_conductos.valor[3] = 7.0;
    o->asigCCE->numCCE = 2;
    o->asigCCE->tipoCCE[0] = 1;
    o->asigCCE->tipoCCE[1] = -1;
    o->asigCCE->hipFront[1] = 4;
    o->configPlacas->limitado_ancho_sin_rigidizar = CIERTO;
    o->configPlacas->maximo_ancho_espesor_sin_rigidizar = 7.0;
    o->datosPlanosEstr->numPlanosCargasCim = 2;
    desrot_cambia_num_planos(o, 1);
    // The second argument is the group plane, 0 for the foundation and g for grupo[g - 1]; the
    // last is the number of spans. The foundation frame gets two spans, which makes tramo[1] valid
    // below, and plane 2 is reached as grupo[1]. The one plane set just before is the one
    // planoRepl[0] uses.
    desrot_inserta_portico(o, 0, 0, 2);
    desrot_inserta_portico(o, 2, 0, 1);
    o->desplRotulosCim->portico[0].tramo[1].planoRepl[0][0] = 0.25;
    o->grupo[1].desplRotulos->portico[0].tramo[0].planoRepl[0][1] = -0.5;
    obra_pon_descripcion_serie(&o->datosRes.VigasNormales, 0, "Serie A");
    o->datosRes.VigasCimentacion.serie[0].valor = 9;

    // Options of every list field.
    opcPil_t *op = o->datosRes.opcPil;
    op->coef_rigidez_axil = 0.55;
    op->rayado_muere = 3;
    op->porcentaje_area_armado2d = 0.7;
    opcVigas_t *ov = o->datosRes.opcVigas;
    ov->armadura_montaje = FALSO;
    ov->solape_portaestribos = 0.4;
    ov->crit_numeracion_vigas = 3;
    // The old text is released before it is replaced. When there is none, a fresh copy is made and
    // released instead, so the call does not receive NULL.
    cad_libera(ov->texto_numeracion_3 != NULL ? ov->texto_numeracion_3 : cad_duplica(""));
    ov->texto_numeracion_3 = cad_duplica("V-%d");
    ov->crit_numeracion_losas = 1;
    cad_libera(ov->separador_numeracion_losas);
    ov->separador_numeracion_losas = cad_duplica("/");
    errvig_asigna(5, ERRVIGA_LEVE, ov->errores);
    ov->torsion_retis = 0.33;
    pretensadas_t *pr = &ov->pretensadas;
    // Families already there are kept and one is added at the end. The pointer to it is taken only
    // after the reallocation, which may move the block.
    pr->familia = (familia_pretensada_t *)mem_realloc(pr->familia, (pr->num_familias + 1) * sizeof(familia_pretensada_t));
    familia_pretensada_t *fa = &pr->familia[pr->num_familias++];
    // Memory gained by a reallocation is not cleared, so fields not set below would hold garbage.
    memset(fa, 0, sizeof *fa);
    fa->nombre = cad_duplica("F1");
    fa->alma = 0.12;
    fa->num_tipos = 1;
    fa->tipo = (tipo_pretensada_t *)mem_calloc(1, sizeof(tipo_pretensada_t));
    fa->tipo[0].nombre = cad_duplica("T1");
    fa->tipo[0].area_activa_mm2 = 98.0;
    o->datosRes.opcPanyos->cuantias_minimas_negativos_forjado[2] = 0.123;

    // Points, contour, line, duct.
    geo_t *p = o->puntos;
    // The points come first because the contour, line, duct, wall and column refer to them by
    // index.
    uint16_t p0 = prueba_anyade_punto(p, 0, 0), p1 = prueba_anyade_punto(p, 5, 0);
    uint16_t p2 = prueba_anyade_punto(p, 5, 4), p3 = prueba_anyade_punto(p, 2, 2, COTA_HORVER, 'V');
    uint16_t p4 = prueba_anyade_punto(p, 8, 1);
    o->numContornos = 1;
    o->contorno = (contorno_t *)mem_calloc(1, sizeof(contorno_t));
    contorno_t *c = &o->contorno[0];
    c->nombre = cad_duplica("C1");
    c->cerrado = CIERTO;
    c->pluma = -3;
    // Four flags for three groups, one for each group plane from 0 to 3.
    c->visible_en_grupos = (BOOL *)mem_calloc(4, sizeof(BOOL));
    c->visible_en_grupos[0] = c->visible_en_grupos[3] = CIERTO;
    c->numVertices = 3;
    c->punto = (uint16_t *)mem_calloc(3, sizeof(uint16_t));
    c->punto[0] = p0;
    c->punto[1] = p1;
    c->punto[2] = p2;
    o->numLineasRepl = 1;
    o->lineaRepl = (lineaRepl_t *)mem_calloc(1, sizeof(lineaRepl_t));
    o->lineaRepl[0].nombre = cad_duplica("L1");
    o->lineaRepl[0].visible = FALSO;
    o->lineaRepl[0].visible_en_grupos = (BOOL *)mem_calloc(4, sizeof(BOOL));
    o->lineaRepl[0].visible_en_grupos[2] = CIERTO;
    o->lineaRepl[0].punto = p3;
    o->numConductosVert = 1;
    o->conductoVert = (conductoVert_t *)mem_calloc(1, sizeof(conductoVert_t));
    conductoVert_t *d = &o->conductoVert[0];
    d->punto = p2;
    d->giro = 0.5;
    d->desplazamiento_y = -0.1;
    d->fijacion = 2;
    // Planes 1 to 3 span the second and third groups, so the duct has 3 + 1 = 4 floors. It starts
    // at floor 1 because the first group holds only floor 0.
    d->gpi = 1;
    d->gpf = 3;
    d->primeraPlanta = 1;
    d->numPlantas = 4;
    // The point is tied to the same planes as the duct that stands on it; the two ranges must
    // agree.
    cota_asocia_rango(p2, 1, 3, p);
    d->planta = (planta_conducto_t *)mem_calloc(4, sizeof(planta_conducto_t));
    for (uint16_t k = 0; k < 4; k++) {
        planta_conducto_t *pc = &d->planta[k];
        // Even floors are circular with one dimension, odd ones rectangular with two: floor 1
        // measures 1.3 by 0.2.
        pc->tipo = k % 2 == 0 ? COND_CIRCULAR : COND_RECTANGULAR;
        pc->dim[0] = 0.3 + k;
        if (pc->tipo == COND_RECTANGULAR) pc->dim[1] = 0.2;
        pc->valor[0].tipo = k + 1;   // kinds 1 to 4, then none
        // Each kind fills different fields. Kind 1 has the real 1.5 and the integer 11, kind 2 the
        // real 3.0 and the integers 20 to 24, kind 3 the real 4.5 alone, and kind 4 the reals 6.0
        // and 2.5.
        valor_tipado_t *val = (valor_tipado_t *)mem_calloc(1, sizeof(valor_tipado_t));
        val->real[0] = 1.5 * (k + 1);
        if (k == 3) val->real[1] = 2.5;
        if (k == 0) val->entero[0] = 11;
        if (k == 1)
            for (int e = 0; e < 5; e++) val->entero[e] = (uint16_t)(20 + e);
        pc->valor[0].valor = val;
    }

    // A shear-wall type of two legs on groups 0 to 1, and a used wall.
    pantalla_t *pt = (pantalla_t *)mem_calloc(1, sizeof(pantalla_t));
    pt->gpi = 0;
    pt->gpf = 1;
    pt->numPlantas = 1;
    pt->nombre = cad_duplica("Tipo A");
    // The two legs share vertex 1 and form an L, the first 2 long in x and the second 3 long in y.
    const double xy[3][2] = {{0, 0}, {2, 0}, {2, 3}};
    const uint16_t tr[2][2] = {{0, 1}, {1, 2}};
    geo_t g;
    prueba_geo_pantalla(&g, xy, 3, tr, 2, 200, 250, pt);
    geo_pon_tipo(o->pantallas, 0, &g, o);
    geoObra_t *go = o->pantallas;
    go->numGeoUsadas = 1;
    go->geoUsada = (geoUsada_t *)mem_calloc(1, sizeof(geoUsada_t));
    pantUsada_t *u = &go->geoUsada[0].pantUsada;
    u->ref = cad_duplica("M1");
    u->punto = p4;
    // The wall's point covers planes 0 to 1, the same range as its type.
    cota_asocia_rango(p4, 0, 1, p);
    u->cimentacion_o_apeo = 'C';
    u->caracter_2 = 'X';
    u->giro = 1.0;
    u->numDesplRotulos = 2;
    // Two rows of six numbers, all zero but the very last, so a block that is cut short or shifted
    // shows.
    u->desplRotulos = (double (*)[6])mem_calloc(2, sizeof(double[6]));
    u->desplRotulos[1][5] = 0.01;

    // Uncalculated: a concrete column from the foundation to group 3
    // (storeys 1 to 5), with its label displacements and loads.
    if (!calculada) {
    uint16_t pc = prueba_anyade_punto(p, 1, 1);
    cota_asocia_rango(pc, 0, 3, p);
    o->numPilares = 1;
    o->pilar = (pilar_t *)mem_calloc(1, sizeof(pilar_t));
    pilar_t *c1 = &o->pilar[0];
    c1->ref = cad_duplica("P3");
    c1->punto = pc;
    c1->cimentacion_o_apeo = 'C';
    c1->giro = 0.25;
    c1->fijacion = 4;
    c1->gpf = 3;
    // From plane 0 to plane 3 the column crosses all the groups, 1 + 3 + 1 = 5 floors; gpi stays 0
    // from the zeroed record.
    c1->numPlantas = 5;
    c1->cota_inf_apoyo_gpi = -1.0;
    c1->cota_sup_apoyo_gpi = -0.8;
    c1->planta = (planta_pilar_t *)mem_calloc(5, sizeof(planta_pilar_t));
    for (uint16_t k = 0; k < 5; k++) {
        planta_pilar_t &pp = c1->planta[k];
        pp.coef[0] = pp.coef[1] = pp.coef[3] = 1.0;
        // This coefficient runs from 0.5 to 4.5 by floor, so floors read in the wrong order are
        // noticed.
        pp.coef[2] = 0.5 + k;
        // Each floor owns its piece. The lowest two are rectangular and the other three circular,
        // which covers both shapes in one column.
        pp.pieza = k < 2 ? descpiez_crea_hormigon_rectangular(0.3, 0.4) : descpiez_crea_hormigon_circular(0.35);
        pp.tramos.numTramos = 1;
        pp.tramos.tramo = (tramo_pilar_t *)mem_calloc(1, sizeof(tramo_pilar_t));
        pp.tramos.tramo[0] = {-0.3, 0.0, TRAMO_PILAR_ULTIMO};
    }
    c1->desplRotulos = (double (*)[6])mem_calloc(2, sizeof(double[6]));
    c1->desplRotulos[1][2] = 0.125;
    carga_horz_pilar_t *ch = (carga_horz_pilar_t *)mem_calloc(1, sizeof(carga_horz_pilar_t));
    // Both loads of this column act in case 1, the last valid index with two cases.
    ch[0] = {3, CARGA_UNIFORME, 1, 0.5, 0.25, 2.5};
    c1->cargaHorz = ch;
    c1->numCargasHorz = 1;
    carga_vert_pilar_t *cv = (carga_vert_pilar_t *)mem_calloc(1, sizeof(carga_vert_pilar_t));
    cv[0] = {CARGA_MX, 1, -3.0};
    c1->cargaVert = cv;
    c1->numCargasVert = 1;
    }

    // The rebuild needs the wind, seismic and load-case data set above. It also has to run before
    // the job is marked as calculated, because a changed hypothesis list drops the calculation.
    obcmb_rehace_hipotesis(o);
    // An uncalculated job stops here, with the used wall's calc and result still NULL from its
    // zeroed record.
    if (!calculada) return;
    o->calculada = o->con_resultados = CIERTO;
    o->calcCim = (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t));
    o->calcCim->valor[2] = 77;
    for (uint16_t i = 0; i < o->numGrupos; i++) {
        o->grupo[i].calc = (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t));
        o->grupo[i].calc->valor16 = (uint16_t)(i + 1);
    }
    calc_pantalla_t *cp = (calc_pantalla_t *)mem_calloc(1, sizeof(calc_pantalla_t));
    cp->valor = 3;
    cp->numVertices = 2;
    cp->verticePant = (vertice_pant_t *)mem_calloc(2, sizeof(vertice_pant_t));
    // The first letter of each vertex goes with its entry in the edge list below: vertex 0 is 'S'
    // and gets arrays of num elements, vertex 1 is 'N' and leaves both pointers NULL.
    cp->verticePant[0] = {1.0, 2.0, 5, 'S', 'N'};
    cp->verticePant[1] = {3.0, 4.0, 6, 'N', 'S'};
    cp->numSegmentos = 2;
    cp->segmentoPant = (segmento_pant_t *)mem_calloc(2, sizeof(segmento_pant_t));
    for (int s = 0; s < 2; s++) {
        cp->segmentoPant[s].valor_1 = (uint16_t)(10 + s);
        cp->segmentoPant[s].numNudoInter = (uint16_t)s;
        cp->segmentoPant[s].nudoInter = (uint32_t *)mem_calloc(1, sizeof(uint32_t));
        cp->segmentoPant[s].nudoInter[0] = 40;
    }
    cp->parteDePlanta = (uint32_t *)mem_calloc(2, sizeof(uint32_t));
    cp->primerNudoDePlanta = (uint32_t *)mem_calloc(2, sizeof(uint32_t));
    cp->parteDePlanta[1] = 8;
    cp->primerNudoDePlanta[0] = 9;
    cp->aristasDePlanta = (aristas_planta_t *)mem_calloc(1, sizeof(aristas_planta_t));
    cp->aristasDePlanta[0].valor = 4;
    // One edge record per vertex, so the size follows numVertices.
    arista_pant_t *ar = (arista_pant_t *)mem_calloc(2, sizeof(arista_pant_t));
    ar[0].num = 2;
    ar[0].nudoInter = (uint32_t *)mem_calloc(2, sizeof(uint32_t));
    ar[0].parteInter = (uint32_t *)mem_calloc(2, sizeof(uint32_t));
    ar[0].nudoInter[1] = 12;
    ar[0].parteInter[0] = 13;
    ar[1].num = 3;   // an 'N' vertex stores only its count
    cp->aristasDePlanta[0].arista = ar;
    u->calc = cp;
    result_pantalla_t *rp = (result_pantalla_t *)mem_calloc(1, sizeof(result_pantalla_t));
    // One list per floor, and this wall has one floor. Each list holds the reinforcement pointers
    // in leg order.
    rp->planta = (array_t **)mem_calloc(1, sizeof(array_t *));
    rp->planta[0] = arr_Crear(0, elem_PUNTERO, 0);
    // Bars of a diameter the walls may use.
    const serie_diametros_t *sd = &o->datosRes.serie[o->acero_barras_pilares.serie];
    // The search stops at the first diameter usable in walls, or at the last one when none is:
    // with five diameters and none usable it ends at 4. The bound also keeps it from reading an
    // empty series.
    uint16_t util = 0;
    while (util + 1 < sd->numDiams && !sd->diam[util].utilizable_en_pantallas) util++;
    for (int s = 0; s < 2; s++) {
        armado2d_t *a = armado2d_Crea();
        a->caraIzq.indDiamH = a->caraIzq.indDiamV = a->caraDer.indDiamH = a->caraDer.indDiamV = util;
        // The legs get 2 and 3 so that they can be told apart after reading.
        a->numRamas = (uint16_t)(2 + s);
        a->caraIzq.separacionH = 0.2;
        arr_AnyadirPuntero(rp->planta[0], a);
    }
    u->result = rp;
}

// The armado of leg s of the used wall.
inline armado2d_t *prueba_armado_rica(obra_t *o, uint32_t s)
{
    // This needs a job built as calculated, since the result is NULL otherwise, and s must be 0 or
    // 1.
    return (armado2d_t *)arr_GetPuntero(o->pantallas->geoUsada[0].pantUsada.result->planta[0], s);
}
