// armpchk.cpp - the data checks of a shear-wall side (see armpchk.h).
#define MODULO_FUENTE "armpchk (VU2DAV)"
#include "armpchk.h"

#include <cmath>

#include "armado2d.h"
#include "datmater.h"
#include "obramat.h"
#include "opccalc.h"
#include "tabrec.h"
#include "veassert.h"
#include "velkmath.h"

// One condition: reported with its text when it fails; ok becomes FALSO.
#define COMPRUEBA(c, texto) \
    ((c) ? CIERTO : (error_aserto((texto), MODULO_FUENTE, __LINE__), ok = FALSO, FALSO))

// Tests the data of a wall side, of its job and of a range of floors before the design indexes or
// divides by them. Conditions go through COMPRUEBA, which reports a failure and clears the local
// variable ok, so one call can report several failures; early returns stand where going on would
// read through a bad pointer or index. The side check and the range check share the header, width
// and concrete helpers. ARMP_dimensiona_pantalla needs both the side and the job check to pass,
// while the range check guards single-floor checks and ranges of several floors.
static double ancho_de(const datosPant_t *p) { return mt_distancia(p->x1, p->y1, p->x2, p->y2); }

static double espesor_de(const datos_planta_pant_t *dp) { return dp->espesorIzq + dp->espesorDer; }

// Rows 1 to 12 of the side's check, shared by the range check.
static BOOL comprueba_cabecera(const datosPant_t *pantalla, const obra_t *obra)
{
    BOOL ok = CIERTO;
    if (!COMPRUEBA(pantalla != NULL && obra != NULL, "pantalla != NULL && obra != NULL")) return FALSO;
    COMPRUEBA(pantalla->numTriang_x > 0, "pantalla->numTriang_x > 0");
    COMPRUEBA(pantalla->numPlantas <= obra->numPlantas, "pantalla->numPlantas <= obra->numPlantas");
    COMPRUEBA(pantalla->primeraPlanta < obra->numPlantas, "pantalla->primeraPlanta < obra->numPlantas");
    // Floor i of the side is floor primeraPlanta + i of the job. In a job of 6 floors a side that
    // starts at 2 may have 4 floors (2 + 4 = 6) but not 5.
    COMPRUEBA((uint32_t)pantalla->numPlantas + pantalla->primeraPlanta <= obra->numPlantas,
              "pantalla->numPlantas + pantalla->primeraPlanta <= obra->numPlantas");
    const opcPil_t *opc = obra->datosRes.opcPil;
    // COMPRUEBA also yields the result, which here keeps the cover tests from reading through a
    // null opc.
    if (COMPRUEBA(opc != NULL, "obra->datosRes.opcPil != NULL")) {
        COMPRUEBA(opc->recubrimiento_geometrico_estribos > .1,
                  "obra->datosRes.opcPil->recubrimiento_geometrico_estribos > .1");
        COMPRUEBA(opc->recubrimiento_geometrico_estribos < 100.,
                  "obra->datosRes.opcPil->recubrimiento_geometrico_estribos < 100.");
    }
    COMPRUEBA(obra->calculada, "obra->calculada");
    COMPRUEBA(obra->acero_barras_pilares.tipo == MAT_ACERO, "obra->acero_barras_pilares.tipo == MAT_ACERO");
    COMPRUEBA(obra->acero_estr_pilares.tipo == MAT_ACERO, "obra->acero_estr_pilares.tipo == MAT_ACERO");
    COMPRUEBA(obra->acero_barras_pilares.indice < DatMater.numAceros, "indice < DatMater.numAceros");
    COMPRUEBA(obra->acero_estr_pilares.indice < DatMater.numAceros, "indice < DatMater.numAceros");
    return ok;
}

// Rows 13 and 14: the width of the side.
static BOOL comprueba_ancho(const datosPant_t *pantalla)
{
    BOOL ok = CIERTO;
    const double ancho = ancho_de(pantalla);
    COMPRUEBA(ancho > 0., "ancho > 0.");
    // A zero width fails both tests and is reported twice; the limits themselves are excluded.
    COMPRUEBA(.01 < ancho && ancho < 1000., ".01 < ancho && ancho < 1000.");
    return ok;
}

// Rows 21 and 22 for the job floor of side floor i; the concrete index, or
// USHRT_MAX when the floor has none the design may use.
static uint16_t hormigon_planta(const datosPant_t *pantalla, const obra_t *obra, uint16_t i, BOOL *ok_salida)
{
    // A local ok tells whether this floor's concrete is usable, whatever failed earlier in the
    // caller. It is passed out only when FALSO, so an earlier failure is not overwritten.
    BOOL ok = CIERTO;
    const uint32_t planta = (uint32_t)pantalla->primeraPlanta + i;
    if (planta >= obra->numPlantas || obra->planta == NULL) {
        *ok_salida = FALSO;   // already reported by the side's rows 3 to 5
        return USHRT_MAX;
    }
    const material_t *h = &obra->planta[planta].horm_pilares_y_pantallas;
    COMPRUEBA(h->tipo == MAT_HORMIGON, "obra->planta[planta].horm_pilares_y_pantallas.tipo == MAT_HORMIGON");
    COMPRUEBA(h->indice < DatMater.numHorms, "indice < DatMater.numHorms");
    if (!ok) *ok_salida = FALSO;
    return ok ? h->indice : USHRT_MAX;
}

BOOL ARMP_comprueba_datos_pantalla(const datosPant_t *pantalla, const obra_t *obra)
{
    // With a bad header the floors are not visited, since numPlantas and the material indices
    // cannot be relied on; the width is still reported when both records exist.
    if (!comprueba_cabecera(pantalla, obra)) {
        if (pantalla == NULL || obra == NULL) return FALSO;
        comprueba_ancho(pantalla);
        return FALSO;
    }
    BOOL ok = comprueba_ancho(pantalla);
    if (!COMPRUEBA(pantalla->numPlantas > 0 && pantalla->datosPlanta != NULL, "pantalla->numPlantas > 0"))
        return FALSO;   // a side without floors would start its design at floor 65535
    // There is no break on failure: each floor is examined, so one run reports the failures of all
    // floors.
    for (uint16_t i = 0; i < pantalla->numPlantas; i++) {
        const datos_planta_pant_t *dp = &pantalla->datosPlanta[i];
        COMPRUEBA(dp->z1 < dp->z2, "pantalla->datosPlanta[i].z1 < pantalla->datosPlanta[i].z2");
        COMPRUEBA(dp->numTriang_y > 0, "pantalla->datosPlanta[i].numTriang_y > 0");
        COMPRUEBA(.01 < espesor_de(dp), ".01 < pantalla->datosPlanta[i].espesorIzq + pantalla->datosPlanta[i].espesorDer");
        COMPRUEBA(espesor_de(dp) < 2., "pantalla->datosPlanta[i].espesorIzq + pantalla->datosPlanta[i].espesorDer < 2.");
        COMPRUEBA(dp->desp == NULL, "pantalla->datosPlanta[i].desp == NULL");
        COMPRUEBA(dp->esf != NULL, "pantalla->datosPlanta[i].esf != NULL");
        hormigon_planta(pantalla, obra, i, &ok);
        // ARMP_dimensiona_pantalla writes numRamas through armado without testing it, so a floor
        // without the record must stop the design here.
        COMPRUEBA(dp->armado != NULL, "pantalla->datosPlanta[i].armado != NULL");
    }
    return ok;
}

// Looks at the lists the design chooses from: the two diameter series and the two wall tables.
// Each must exist and hold entries, and the null tests before V and H let a missing table be
// reported without being read.
BOOL ARMP_comprueba_datos_obra(const obra_t *obra)
{
    BOOL ok = CIERTO;
    if (!COMPRUEBA(obra != NULL, "obra != NULL")) return FALSO;
    const serie_diametros_t *estr = obra_diametros_estr_pilares(obra);
    const serie_diametros_t *barras = obra_diametros_barras_pilares(obra);
    COMPRUEBA(estr != NULL && estr->numDiams > 0, "obra_diametros_estr_pilares(obra)->numDiams > 0");
    COMPRUEBA(barras != NULL && barras->numDiams > 0, "obra_diametros_barras_pilares(obra)->numDiams > 0");
    const tabla_armado_t *V = obra->datosRes.tablaPantV, *H = obra->datosRes.tablaPantH;
    COMPRUEBA(V != NULL, "obra->datosRes.tablaPantV != NULL");
    COMPRUEBA(H != NULL, "obra->datosRes.tablaPantH != NULL");
    if (V != NULL) COMPRUEBA(V->numEntradas > 0, "obra->datosRes.tablaPantV->numEntradas > 0");
    if (H != NULL) COMPRUEBA(H->numEntradas > 0, "obra->datosRes.tablaPantH->numEntradas > 0");
    if (V != NULL) COMPRUEBA(V->lista.v != NULL, "obra->datosRes.tablaPantV->lista != NULL");
    if (H != NULL) COMPRUEBA(H->lista.v != NULL, "obra->datosRes.tablaPantH->lista != NULL");
    if (COMPRUEBA(estr != NULL && estr->numDiams > 0, "obra_diametros_estr_pilares(obra)->numDiams > 0")) {
        // Diameters must grow strictly, so 6, 8, 8 fails at i = 2. The first step out of order
        // ends the loop, and a series of one diameter passes.
        for (uint16_t i = 1; i < estr->numDiams; i++) {
            const double diam_anterior = obra_diam_mm_diametro(estr, (uint16_t)(i - 1));
            const double diam_actual = obra_diam_mm_diametro(estr, i);
            if (!COMPRUEBA(diam_anterior < diam_actual, "diam_anterior < diam_actual")) break;
        }
    }
    return ok;
}

// The first group of conditions is run to its end and then a failure returns before the range is
// walked. After that the thickness, concrete and reinforcement of each floor are compared with
// those of planta_inicial, not with the neighbour's, so small differences cannot add up along the
// range.
BOOL ARMP_comprueba_datos_plantas(const datosPant_t *pantalla, const obra_t *obra, uint16_t planta_inicial,
                                  uint16_t planta_final)
{
    BOOL ok = CIERTO;
    if (!COMPRUEBA(pantalla != NULL && obra != NULL, "pantalla != NULL && obra != NULL")) return FALSO;
    const BOOL rango_ok = planta_inicial <= planta_final && planta_final < pantalla->numPlantas &&
                          pantalla->datosPlanta != NULL;
    double esp = 0.0;
    // Tested apart from rango_ok so that the thickness is reported even when planta_final is out
    // of range. If this block is skipped esp stays 0, but rango_ok is then false and the function
    // returns before esp is used.
    if (planta_inicial < pantalla->numPlantas && pantalla->datosPlanta != NULL) {
        const double espesor = espesor_de(&pantalla->datosPlanta[planta_inicial]);
        COMPRUEBA(.01 < espesor && espesor < 2., ".01 < espesor && espesor < 2.");
        esp = espesor;
    }
    if (!comprueba_ancho(pantalla)) ok = FALSO;
    COMPRUEBA(rango_ok, "planta_inicial <= planta_final && planta_final < pantalla->numPlantas");
    if (!comprueba_cabecera(pantalla, obra)) ok = FALSO;
    if (!ok) return FALSO;   // nothing below may index the floors or the materials

    const uint16_t hormigon = hormigon_planta(pantalla, obra, planta_inicial, &ok);
    const armado2d_t *a0 = pantalla->datosPlanta[planta_inicial].armado;
    for (uint32_t i = planta_inicial; i <= planta_final; i++) {
        const datos_planta_pant_t *dp = &pantalla->datosPlanta[i];
        // A gap between floors passes and an overlap fails: a floor ending at 3.0 allows the next
        // to start at 3.2 but not at 2.9.
        if (i > planta_inicial)
            COMPRUEBA(pantalla->datosPlanta[i - 1].z2 <= dp->z1,
                      "pantalla->datosPlanta[i - 1].z2 <= pantalla->datosPlanta[i].z1");
        COMPRUEBA(dp->z1 < dp->z2, "pantalla->datosPlanta[i].z1 < pantalla->datosPlanta[i].z2");
        COMPRUEBA(dp->numTriang_y > 0, "pantalla->datosPlanta[i].numTriang_y > 0");
        const double espesor = espesor_de(dp);
        COMPRUEBA(fabs(espesor - esp) < .000001, "fabs(espesor - esp) < .000001");
        COMPRUEBA(dp->esf != NULL, "pantalla->datosPlanta[i].esf != NULL");
        // The first floor's concrete was checked above, so its index is reused and a failure in it
        // is not reported twice.
        const uint16_t indice = i == planta_inicial ? hormigon : hormigon_planta(pantalla, obra, (uint16_t)i, &ok);
        // USHRT_MAX marks a concrete already reported, and comparing it would add a second message
        // for the same cause.
        if (indice != USHRT_MAX && hormigon != USHRT_MAX)
            COMPRUEBA(indice == hormigon,
                      "indice == obra->planta[pantalla->primeraPlanta + planta_inicial].horm_pilares_y_pantallas.indice");
        // The first floor is the reference, so a range of one floor ends here without a test of
        // armado; rango_legible in armplong.cpp tests that pointer before the longitudinal check
        // uses it.
        if (i == planta_inicial) continue;
        const armado2d_t *a = dp->armado;
        if (!COMPRUEBA(a != NULL && a0 != NULL, "pantalla->datosPlanta[i].armado != NULL")) continue;
        uint16_t diam = a0->caraDer.indDiamV;
        COMPRUEBA(a->caraDer.indDiamV == diam, "pantalla->datosPlanta[i].armado->caraDer.indDiamV == diam");
        diam = a0->caraIzq.indDiamV;
        COMPRUEBA(a->caraIzq.indDiamV == diam, "pantalla->datosPlanta[i].armado->caraIzq.indDiamV == diam");
        diam = a0->caraDer.indDiamH;
        COMPRUEBA(a->caraDer.indDiamH == diam, "pantalla->datosPlanta[i].armado->caraDer.indDiamH == diam");
        diam = a0->caraIzq.indDiamH;
        COMPRUEBA(a->caraIzq.indDiamH == diam, "pantalla->datosPlanta[i].armado->caraIzq.indDiamH == diam");
        double sep = a0->caraDer.separacionV;
        COMPRUEBA(fabs(a->caraDer.separacionV - sep) < .00001,
                  "fabs(pantalla->datosPlanta[i].armado->caraDer.separacionV - sep) < .00001");
        sep = a0->caraIzq.separacionV;
        COMPRUEBA(fabs(a->caraIzq.separacionV - sep) < .00001,
                  "fabs(pantalla->datosPlanta[i].armado->caraIzq.separacionV - sep) < .00001");
        sep = a0->caraDer.separacionH;
        COMPRUEBA(fabs(a->caraDer.separacionH - sep) < .00001,
                  "fabs(pantalla->datosPlanta[i].armado->caraDer.separacionH - sep) < .00001");
        sep = a0->caraIzq.separacionH;
        COMPRUEBA(fabs(a->caraIzq.separacionH - sep) < .00001,
                  "fabs(pantalla->datosPlanta[i].armado->caraIzq.separacionH - sep) < .00001");
        // When the first floor has ties the others must match them in number, diameter and both
        // spacings; otherwise the others must have none. A numRamas of 4 on the first floor and 0
        // on the second fails.
        if (a0->numRamas != 0) {
            const uint16_t ramas = a0->numRamas;
            COMPRUEBA(a->numRamas == ramas, "pantalla->datosPlanta[i].armado->numRamas == ramas");
            diam = a0->indDiamTrans;
            COMPRUEBA(a->indDiamTrans == diam, "pantalla->datosPlanta[i].armado->indDiamTrans == diam");
            sep = a0->sepHTrans;
            COMPRUEBA(fabs(a->sepHTrans - sep) < .00001, "fabs(pantalla->datosPlanta[i].armado->sepHTrans - sep) < .00001");
            sep = a0->sepVTrans;
            COMPRUEBA(fabs(a->sepVTrans - sep) < .00001, "fabs(pantalla->datosPlanta[i].armado->sepVTrans - sep) < .00001");
        } else {
            COMPRUEBA(a->numRamas == 0, "pantalla->datosPlanta[i].armado->numRamas == 0");
        }
    }
    return ok;
}
