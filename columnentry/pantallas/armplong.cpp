// armplong.cpp - the longitudinal check and design of a shear-wall side's
// meshes (see armplong.h).
#define MODULO_FUENTE "armplong (VU2DAV)"
#include "armplong.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "armpchk.h"
#include "armpnucl.h"
#include "compar2d.h"
#include "compcrit.h"
#include "datcalc.h"
#include "datmater.h"
#include "lamhorm.h"
#include "obramat.h"
#include "opccalc.h"
#include "tabrec.h"
#include "tpantstr.h"
#include "veassert.h"
#include "velkmath.h"
#include "velkspy.h"

// Chooses and checks the vertical and horizontal meshes of a range of floors. The search tries
// table entries by writing them into the floor records, which the check then reads, so the records
// hold the last pair tried and not necessarily an accepted one. A check goes from the criteria
// codes to the forces at every point under every combination, and its six factors steer the next
// step through the tables. ARMP_criterios_continuidad turns the floor above into limits for the
// bars below, so that floor has to be designed first. s_comprobaciones counts the calls to the
// shell check and is not reset here.
static uint64_t s_comprobaciones = 0;

uint64_t ARMP_comprobaciones_lamina(void) { return s_comprobaciones; }

// ---------------------------------------------------------------- shared pieces

// The floors, records and indices a check reads, without a word: the
// checks of armpchk have said what is wrong; this keeps an Ignore from
// indexing past anything.
static BOOL rango_legible(const datosPant_t *p, const obra_t *obra, uint16_t pi, uint16_t pf)
{
    if (p == NULL || obra == NULL || p->datosPlanta == NULL || pi > pf || pf >= p->numPlantas) return FALSO;
    if ((uint32_t)p->primeraPlanta + pf >= obra->numPlantas || obra->planta == NULL) return FALSO;
    if (obra->acero_barras_pilares.indice >= DatMater.numAceros || obra->acero_estr_pilares.indice >= DatMater.numAceros)
        return FALSO;
    if (obra->datosRes.opcPil == NULL || obra_diametros_barras_pilares(obra) == NULL ||
        obra_diametros_estr_pilares(obra) == NULL)
        return FALSO;
    for (uint32_t i = pi; i <= pf; i++) {
        const datos_planta_pant_t *dp = &p->datosPlanta[i];
        if (dp->armado == NULL || dp->esf == NULL) return FALSO;
        if (obra->planta[p->primeraPlanta + i].horm_pilares_y_pantallas.indice >= DatMater.numHorms) return FALSO;
    }
    return CIERTO;
}

// Turns a side floor into a job floor. Past the job it returns 0, which is also a legal concrete
// index, so callers that must tell the two apart check the range first.
uint16_t ARMP_hormigon_planta(const datosPant_t *p, const obra_t *obra, uint16_t planta)
{
    const uint32_t i = (uint32_t)p->primeraPlanta + planta;
    ASERTO(i < obra->numPlantas);
    if (i >= obra->numPlantas) return 0;
    return obra->planta[i].horm_pilares_y_pantallas.indice;
}

// Any mismatch between the job's hypotheses and those of coefs gives 0, and the callers here stop
// on 0. A null coefs is allowed and gives 0 too, but obra is read without a test.
uint16_t ARMP_num_hipotesis(const obra_t *obra, const CoefsComb *coefs)
{
    ASERTO_TEXTO(obra->datosCalc != NULL, "obra->datosCalc != NULL");
    if (obra->datosCalc == NULL) return 0;
    const uint16_t numHipFrontTotal = obcmb_numHipFrontTotal(obra->datosCalc);
    ASERTO_TEXTO(numHipFrontTotal > 0 && numHipFrontTotal <= NUM_MAX_HIP_FRONT_TOTAL,
                 "numHipFrontTotal > 0 && numHipFrontTotal <= NUM_MAX_HIP_FRONT_TOTAL");
    ASERTO_TEXTO(coefs != NULL && numHipFrontTotal == coefs->numHipTotal, "numHipFrontTotal == CoefsComb->numHipTotal");
    if (numHipFrontTotal == 0 || numHipFrontTotal > NUM_MAX_HIP_FRONT_TOTAL || coefs == NULL ||
        numHipFrontTotal != coefs->numHipTotal)
        return 0;
    return numHipFrontTotal;
}

static double area_barra(const serie_diametros_t *s, uint16_t i)
{
    return s != NULL && i < s->numDiams ? s->diam[i].area_m2 : 0.0;
}

static double diam_mm(const serie_diametros_t *s, uint16_t i)
{
    return s != NULL && i < s->numDiams ? s->diam[i].diametro_mm : 0.0;
}

// ---------------------------------------------------------------- the side

double ARMP_ancho_lado_pantalla(const datosPant_t *p)
{
    const double d2 = mt_distancia_cuadrado(p->x1, p->y1, p->x2, p->y2);
    ASERTO_TEXTO(d2 > .00001, "ancho_m > .00001");
    const double ancho_m = sqrt(d2);
    ASERTO_TEXTO(.01 < ancho_m && ancho_m < 1000., ".01 < ancho_m && ancho_m < 1000.");
    return ancho_m;
}

double ARMP_espesor_lado_pantalla(const datosPant_t *p, uint16_t planta)
{
    ASERTO_TEXTO(planta < p->numPlantas, "planta < pantalla-> numPlantas");
    if (planta >= p->numPlantas) return 0.0;
    const double espesor = p->datosPlanta[planta].espesorIzq + p->datosPlanta[planta].espesorDer;
    ASERTO_TEXTO(.01 < espesor && espesor < 2., ".01 < espesor && espesor < 2.");
    return espesor;
}

// Lowers *pi floor by floor while the floor below can carry the same reinforcement. Thickness and
// concrete are taken from the floor where the range started, so later floors are compared with it
// and not with one another. With dividir_armado_plantas set the loop is not entered and the range
// stays as it came.
void ARMP_amplia_tramo_plantas(const datosPant_t *p, const obra_t *obra, uint16_t *pi, uint16_t pf)
{
    ASERTO_TEXTO(*pi <= pf && pf < p->numPlantas, "*plantaInicial <= plantaFinal && plantaFinal < pantalla->numPlantas");
    if (!(*pi <= pf && pf < p->numPlantas) || obra->datosRes.opcPil == NULL) return;
    const opcPil_t *opc = obra->datosRes.opcPil;
    const double espesor = ARMP_espesor_lado_pantalla(p, *pi);
    const uint16_t hormigon = ARMP_hormigon_planta(p, obra, *pi);
    while (*pi > 0 && !opc->dividir_armado_plantas) {
        const uint16_t abajo = (uint16_t)(*pi - 1);
        const datos_planta_pant_t *dp = &p->datosPlanta[abajo];
        if (dp->corteSuperior) break;
        if (fabs(dp->espesorIzq + dp->espesorDer - espesor) > 0.0001) break;
        if (ARMP_hormigon_planta(p, obra, abajo) != hormigon) break;
        // The length runs from the top of pf to the foot of the candidate. With pf ending at 12 m
        // and a limit of 8 m, a floor starting at 6 m joins (6 m) and one starting at 3 m does not
        // (9 m).
        if (p->datosPlanta[pf].z2 - dp->z1 > opc->longitud_maxima_unir) break;
        ASERTO_TEXTO(*pi > 0, "*plantaInicial > 0");
        *pi = abajo;
    }
}

// Height of the whole uncut run that passes through planta: up while the current floor is uncut at
// its top, then down while the floor below is. With floors of 3 m and cuts on top of floors 0 and
// 2, floor 1 gives 3 + 3 = 6 m.
double ARMP_altura_tramo(const datosPant_t *p, uint16_t planta)
{
    ASERTO(planta < p->numPlantas);
    if (planta >= p->numPlantas) return 0.0;
    double altura = p->datosPlanta[planta].z2 - p->datosPlanta[planta].z1;
    ASERTO_TEXTO(altura > 0., "altura > 0.");
    for (uint32_t j = planta; j + 1 < p->numPlantas && !p->datosPlanta[j].corteSuperior; j++)
        altura += p->datosPlanta[j + 1].z2 - p->datosPlanta[j + 1].z1;
    for (uint32_t i = planta; i > 0 && !p->datosPlanta[i - 1].corteSuperior; i--)
        altura += p->datosPlanta[i - 1].z2 - p->datosPlanta[i - 1].z1;
    return altura;
}

double ARMP_altura_maxima_tramos(const datosPant_t *p, uint16_t pi, uint16_t pf)
{
    double maxima = 0.0;
    for (uint32_t i = pi; i <= pf && i < p->numPlantas; i++) maxima = fmax(maxima, ARMP_altura_tramo(p, (uint16_t)i));
    return maxima;
}

// ---------------------------------------------------------------- continuity

static double area_vertical(const datosPant_t *p, const obra_t *obra, uint16_t planta, BOOL izquierda)
{
    ASERTO(planta < p->numPlantas && p->datosPlanta[planta < p->numPlantas ? planta : 0].armado != NULL);
    if (planta >= p->numPlantas || p->datosPlanta[planta].armado == NULL) return 0.0;
    const armado2d_t *a = p->datosPlanta[planta].armado;
    ASERTO_TEXTO(a->error == PANT_NO_ERROR, "pantalla->datosPlanta[planta].armado->error == PANT_NO_ERROR");
    const cara2d_t *lado = izquierda ? &a->caraIzq : &a->caraDer;
    ASERTO_TEXTO(.01 < lado->separacionV && lado->separacionV < 1., ".01 < lado->separacionV && lado->separacionV < 1.");
    if (!(lado->separacionV > 0.)) return 0.0;
    // Steel area per metre of wall: bars of 0.000113 m2 every 0.20 m give 0.000565 m2/m.
    return area_barra(obra_diametros_barras_pilares(obra), lado->indDiamV) / lado->separacionV;
}

double ARMP_area_vertical_izq(const datosPant_t *p, const obra_t *obra, uint16_t planta)
{
    return area_vertical(p, obra, planta, CIERTO);
}

double ARMP_area_vertical_der(const datosPant_t *p, const obra_t *obra, uint16_t planta)
{
    return area_vertical(p, obra, planta, FALSO);
}

// Whether a continuity setting applies to the range (cerca: just below the top).
static BOOL aplica(int32_t opcion, BOOL cerca)
{
    switch (opcion) {
    case 0: return FALSO;
    case 1: return CIERTO;
    case 2: return !cerca;
    default: ERROR_INTERNO(); return FALSO;
    }
}

// Reads the bars of the floor just above the range, which must be designed already, and keeps what
// the three settings ask for. The settings are independent, so a range may have to continue the
// spacing but not the area.
void ARMP_criterios_continuidad(const datosPant_t *p, const obra_t *obra, continuidad_vertical_t *cv,
                                uint16_t ultima_planta, uint16_t penultima_planta, uint16_t planta_actual)
{
    // Zero means no demand, and ARMP_cumple_criterios_continuidad skips each field near zero, so
    // the early returns below leave the range free of continuity limits.
    memset(cv, 0, sizeof *cv);
    ASERTO_TEXTO(p->numPlantas > 0, "pantalla->numPlantas > 0");
    ASERTO_TEXTO(ultima_planta == p->numPlantas - 1, "ultima_planta == pantalla->numPlantas - 1");
    ASERTO_TEXTO(planta_actual <= ultima_planta, "planta_actual <= ultima_planta");
    if (planta_actual >= ultima_planta || planta_actual + 1u >= p->numPlantas) return;
    const uint16_t s = (uint16_t)(planta_actual + 1);
    const armado2d_t *a = p->datosPlanta[s].armado;
    // A floor above whose design failed gives no bars to continue, and area_vertical would report
    // its error state.
    if (a == NULL || a->error != PANT_NO_ERROR || obra->datosRes.opcPil == NULL) return;
    const opcPil_t *opc = obra->datosRes.opcPil;
    // With 5 floors ultima_planta is 4 and penultima_planta is 3: a range ending at floor 3 is
    // cerca, so setting 2 demands nothing there, while a range ending at floor 2 must continue the
    // bars.
    const BOOL cerca = planta_actual >= penultima_planta;
    if (aplica(opc->continuidad_area, cerca)) {
        cv->areaIzq = ARMP_area_vertical_izq(p, obra, s);
        cv->areaDer = ARMP_area_vertical_der(p, obra, s);
    }
    if (aplica(opc->continuidad_numero_caras, cerca)) {
        cv->separacionIzq = a->caraIzq.separacionV;
        cv->separacionDer = a->caraDer.separacionV;
    }
    if (aplica(opc->continuidad_diametro_caras, cerca)) {
        const serie_diametros_t *V = obra_diametros_barras_pilares(obra);
        cv->diametroIzq = diam_mm(V, a->caraIzq.indDiamV);
        cv->diametroDer = diam_mm(V, a->caraDer.indDiamV);
    }
}

// Each face has its own demands. Area and diameter may not fall below those above and spacing may
// not exceed it; the first demand broken ends the test.
BOOL ARMP_cumple_criterios_continuidad(const datosPant_t *p, const obra_t *obra, uint16_t planta,
                                       const continuidad_vertical_t *cv)
{
    ASERTO_PUNTERO(cv);
    if (cv == NULL || planta >= p->numPlantas || p->datosPlanta[planta].armado == NULL) return FALSO;
    const armado2d_t *a = p->datosPlanta[planta].armado;
    const double separacionDer = a->caraDer.separacionV, separacionIzq = a->caraIzq.separacionV;
    ASERTO_TEXTO(.01 < separacionDer && separacionDer < 1., ".01 < separacionDer && separacionDer < 1.");
    ASERTO_TEXTO(.01 < separacionIzq && separacionIzq < 1., ".01 < separacionIzq && separacionIzq < 1.");
    if (!(separacionDer > 0.) || !(separacionIzq > 0.)) return FALSO;
    const serie_diametros_t *V = obra_diametros_barras_pilares(obra);
    const double areaDer = area_barra(V, a->caraDer.indDiamV) / separacionDer;
    const double areaIzq = area_barra(V, a->caraIzq.indDiamV) / separacionIzq;
    // a hair of tolerance: the same bars above and below must pass
    if (cv->areaDer > 0.00001 && areaDer < cv->areaDer * (1 - 1e-9)) return FALSO;
    if (cv->areaIzq > 0.00001 && areaIzq < cv->areaIzq * (1 - 1e-9)) return FALSO;
    if (cv->diametroDer > 0.00001 && diam_mm(V, a->caraDer.indDiamV) < cv->diametroDer - 1e-9) return FALSO;
    if (cv->diametroIzq > 0.00001 && diam_mm(V, a->caraIzq.indDiamV) < cv->diametroIzq - 1e-9) return FALSO;
    // The comparison turns round for spacing: 0.20 m above rejects 0.25 m here and accepts 0.15 m.
    if (cv->separacionDer > 0.0001 && separacionDer > cv->separacionDer + 1e-9) return FALSO;
    if (cv->separacionIzq > 0.0001 && separacionIzq > cv->separacionIzq + 1e-9) return FALSO;
    return CIERTO;
}

// ---------------------------------------------------------------- forces at the points

void ARMP_esfuerzos_punto_medio(const datosPant_t *p, uint16_t fila, uint16_t columna, double *esf, uint16_t H,
                                double ancho, array_t *const m[6])
{
    ASERTO_TEXTO(0 < H && H <= NUM_MAX_HIP_FRONT_TOTAL, "0 < numHipotesis && numHipotesis <= NUM_MAX_HIP_FRONT_TOTAL");
    const double coord_inicial_punto = columna * ancho / p->numTriang_x;
    // The last strip ends at ancho itself, because (columna + 1) * ancho / numTriang_x may round
    // to just above it and trip the check below.
    const double coord_final_punto = columna + 1 == p->numTriang_x ? ancho : (columna + 1) * ancho / p->numTriang_x;
    ASERTO_TEXTO(0. <= coord_inicial_punto, "0. <= coord_inicial_punto");
    ASERTO_TEXTO(coord_final_punto <= ancho, "coord_final_punto <= ancho_lado");
    ASERTO_TEXTO(coord_inicial_punto < coord_final_punto, "coord_inicial_punto < coord_final_punto");
    for (uint16_t h = 0; h < H && h < NUM_MAX_HIP_FRONT_TOTAL; h++)
        for (int k = 0; k < 6; k++) {
            const vmatr_matriz_t *a = (const vmatr_matriz_t *)arr_GetPuntero(m[k], h);
            // The point lies midway between two nodes of a row, so columna + 1 must still be a
            // node: the last valid columna is numTriang_x - 1.
            const double suma = vmatr_get_coef_matriz(a, fila, columna) + vmatr_get_coef_matriz(a, fila, columna + 1);
            // Mean and change of unit in one factor. For forces it is 0.5 * 10, so 2 and 4 t/m
            // give 6 * 5 = 30 kp/cm. For moments it is 0.5 * 1000, so 2 and 4 t m/m give 6 * 500 =
            // 3000 kp cm/cm.
            esf[6 * h + k] = suma * (k < 3 ? 5.0 : 500.0);
        }
}

// The section of the range's reinforcement, in the units of the shell check.
typedef struct {
    // espesor_m and ancho stay in metres, while t, bv, bh and their mean bm are in centimetres.
    double espesor_m, ancho, t, bv, bh, bm;
    double xd, xi, yd, yi;       // cm2/cm: vertical right, left; horizontal right, left
    double fyV, fyH, fck, fcd, fc, Ec;
} seccion_t;

// Collects what the shell check needs from one floor. It reads armado, the cover and the material
// indices without testing them, so rango_legible must have passed. In a range the first floor's
// section stands for all floors, which holds because the range check demands equal thickness,
// concrete and bars.
static void seccion(const datosPant_t *p, const obra_t *obra, uint16_t planta, seccion_t *s)
{
    const armado2d_t *a = p->datosPlanta[planta].armado;
    const serie_diametros_t *V = obra_diametros_barras_pilares(obra), *H = obra_diametros_estr_pilares(obra);
    const double recub = obra->datosRes.opcPil->recubrimiento_geometrico_estribos;
    const uint16_t h = ARMP_hormigon_planta(p, obra, planta);
    s->espesor_m = ARMP_espesor_lado_pantalla(p, planta);
    s->ancho = ARMP_ancho_lado_pantalla(p);
    s->t = s->espesor_m * 100.0;
    s->fyV = dmater_fyd(obra->acero_barras_pilares.indice) * 0.1;
    s->fyH = dmater_fyd(obra->acero_estr_pilares.indice) * 0.1;
    s->fck = dmater_fck(h) * 0.1;
    s->fcd = dmater_fcd_pilares(h) * 0.1;
    s->Ec = dmater_Ec(h) * 0.1;
    s->fc = dmater_fc_compresion_oblicua(h) * 0.1;
    ASERTO_TEXTO(s->fc < s->fcd, "fc_CompresionOblicua_mks < fcd_mks");
    s->bv = armado2d_BrazoVertical(s->espesor_m, recub, V, H, a) * 100.0;
    s->bh = armado2d_BrazoHorizontal(s->espesor_m, recub, H, a) * 100.0;
    s->bm = (s->bv + s->bh) / 2.0;
    armado2d_Cuantias_cm(V, H, a, &s->xd, &s->xi, &s->yd, &s->yi);
}

// Every check point of floor planta under every combination: the factors
// raised, and with pesimos the forces (side order, kp and cm) that raised them.
static void comprueba_puntos(const datosPant_t *p, const obra_t *obra, uint16_t planta, const CoefsComb *coefs,
                             uint16_t H, const seccion_t *s, double f[6], double (*pesimos)[6])
{
    const armp_matrices_planta_t *mp = ARMP_matrices_planta(p, planta, H);
    if (mp == NULL) return;
    const uint16_t nty = p->datosPlanta[planta].numTriang_y;
    std::vector<double> esf((size_t)6 * H), sec((size_t)6 * H);
    double conj[36];
    // Rows are nodes and columns are strips between nodes, hence <= for one and < for the other.
    // With 2 divisions in height and 4 in width there are 3 * 4 = 12 points.
    for (uint16_t fila = 0; fila <= nty; fila++)
        for (uint16_t col = 0; col < p->numTriang_x; col++) {
            ARMP_esfuerzos_punto_medio(p, fila, col, esf.data(), H, s->ancho, mp->componente);
            for (uint16_t h = 0; h < H; h++) {   // the vertical direction first (see the head)
                const double *e = &esf[6 * h];
                double *o = &sec[6 * h];
                // Swaps the two directions of the forces and of the moments; the third value of
                // each group stays in place.
                o[0] = e[1], o[1] = e[0], o[2] = e[2], o[3] = e[4], o[4] = e[3], o[5] = e[5];
            }
            for (uint16_t c = 0; c < coefs->numero; c++) {
                const int numCombs =
                    compar2d_esfuerzos_longitudinales(obra->datosCalc, coefs, c, sec.data(), conj, s->espesor_m);
                ASERTO_TEXTO(numCombs == 1 || numCombs == 6, "numCombs == 1 || numCombs == 6");
                for (int k = 0; k < numCombs && k < 6; k++) {
                    const double *e = &conj[6 * k];
                    double antes[6];
                    // The shell check raises f in place, so the old values are copied first; a
                    // change afterwards shows which factors this set of forces governs.
                    memcpy(antes, f, sizeof antes);
                    lamhorm_comprueba_lamina(s->t, s->bv, s->bh, s->bm, 0.0, 0.0, s->xd, s->xi, s->yd, s->yi, s->fyV,
                                             s->fyH, s->fck, s->fcd, s->fc, COMPAR2D_ES_KP_CM2, s->Ec, e[0], e[1],
                                             e[2], e[3], e[4], e[5], &f[0], &f[1], &f[2], &f[3], &f[4], &f[5]);
                    s_comprobaciones++;
                    if (pesimos == NULL) continue;
                    static const char *const textos[6] = {"cavd < *cf_arm_vert_der", "cahd < *cf_arm_horz_der",
                                                          "chd < *cf_hormigon_der",  "cavi < *cf_arm_vert_izq",
                                                          "cahi < *cf_arm_horz_izq", "chi < *cf_hormigon_izq"};
                    for (int j = 0; j < 6; j++) {
                        if (fabs(f[j] - antes[j]) <= 0.000001) continue;
                        ASERTO_TEXTO(antes[j] < f[j], textos[j]);
                        // The same swap undoes itself, so the stored forces are back in side
                        // order. The whole set is kept for each factor, as one set can govern
                        // several.
                        const double lado[6] = {e[1], e[0], e[2], e[4], e[3], e[5]};
                        memcpy(pesimos[j], lado, sizeof lado);
                    }
                }
            }
        }
}

// Takes over errores: it is freed and a new array with one code is returned, so the caller must go
// on with the result.
static array_t *solo_principal(array_t *errores)
{
    array_t *nuevo = arr_Crear(0, elem_U_SHORT, 0);
    arr_AnyadirUShort(nuevo, compcrit_error_principal(errores));
    arr_Destruir(errores);
    return nuevo;
}

// Runs in stages: vertical criteria, horizontal criteria, then the forces at the points, with the
// continuity test placed before or after the horizontal criteria by continuidad_antes. The factors
// get their values at the end; each earlier return leaves them at ARMP_FACTOR_SIN_COMPROBAR. With
// con_continuidad cv must be given, and without it cv must be null.
array_t *ARMP_comprueba_armado_longitudinal(const datosPant_t *p, const obra_t *obra, uint16_t pi, uint16_t pf,
                                            const CoefsComb *coefs, const continuidad_vertical_t *cv,
                                            BOOL con_continuidad, BOOL continuidad_antes, BOOL *cumple,
                                            double *cvd, double *chd, double *chord, double *cvi, double *chi,
                                            double *chori)
{
    array_t *errores = arr_Crear(0, elem_U_SHORT, 0);
    ASERTO_PUNTERO(cvd), ASERTO_PUNTERO(chd), ASERTO_PUNTERO(chord);
    ASERTO_PUNTERO(cvi), ASERTO_PUNTERO(chi), ASERTO_PUNTERO(chori);
    double basura[6];
    double *f[6] = {cvd ? cvd : &basura[0], chd ? chd : &basura[1], chord ? chord : &basura[2],
                    cvi ? cvi : &basura[3], chi ? chi : &basura[4], chori ? chori : &basura[5]};
    for (double *x : f) *x = ARMP_FACTOR_SIN_COMPROBAR;
    ASERTO_TEXTO(pi <= pf && pf < 40000, "plantaInicial <= plantaFinal && plantaFinal < 40000");
    const uint16_t H = ARMP_num_hipotesis(obra, coefs);
    if (con_continuidad) ASERTO_TEXTO(cv != NULL, "contVert != NULL");
    else ASERTO_TEXTO(cv == NULL, "contVert == NULL");
    // FALSO until the continuity test has run. The search reads an empty error list together with
    // FALSO as a floor above that is not continued.
    if (cumple != NULL) *cumple = FALSO;
    if (H == 0 || !rango_legible(p, obra, pi, pf) || H != p->numHipotesis || (con_continuidad && cv == NULL))
        return errores;
    if (pi < pf && !ARMP_comprueba_datos_plantas(p, obra, pi, pf)) return errores;

    seccion_t s;
    seccion(p, obra, pi, &s);
    if (!(s.espesor_m > 0.) || !(s.ancho > 0.)) return errores;
    const armado2d_t *a = p->datosPlanta[pi].armado;
    const serie_diametros_t *V = obra_diametros_barras_pilares(obra), *Hs = obra_diametros_estr_pilares(obra);
    const double recub = obra->datosRes.opcPil->recubrimiento_geometrico_estribos;
    const uint16_t horm = ARMP_hormigon_planta(p, obra, pi);
    const double altura = ARMP_altura_maxima_tramos(p, pi, pf);

    compcrit_comprueba_vertical(s.espesor_m, s.ancho, altura, recub, obra->acero_barras_pilares.indice, horm, V, Hs, a,
                                errores);
    // With continuity, as in the search, any criterion rejects the mesh. A plain check stops on
    // blocking codes and lets the others gather while it goes on to the factors. Either stop
    // reduces the list to its principal code.
    if (compcrit_hay_errores_graves(errores) || (con_continuidad && compcrit_hay_errores_en_criterios(errores)))
        return solo_principal(errores);
    if (con_continuidad && continuidad_antes) {
        const BOOL c = ARMP_cumple_criterios_continuidad(p, obra, pi, cv);
        if (cumple != NULL) *cumple = c;
        if (!c) return errores;
    }
    compcrit_comprueba_horizontal(s.espesor_m, s.ancho, recub, V, Hs, obra->acero_barras_pilares.indice,
                                  obra->acero_estr_pilares.indice, horm, FALSO, a, errores);
    if (compcrit_hay_errores_graves(errores) || (con_continuidad && compcrit_hay_errores_en_criterios(errores)))
        return solo_principal(errores);
    if (con_continuidad && !continuidad_antes) {
        const BOOL c = ARMP_cumple_criterios_continuidad(p, obra, pi, cv);
        if (cumple != NULL) *cumple = c;
        if (!c) return errores;
    }

    // The point check raises these maxima, so they start at 0 and not at the unchecked mark, and
    // the same m carries over all floors of the range.
    double m[6] = {0, 0, 0, 0, 0, 0};
    ARMP_abre_matrices();
    for (uint32_t planta = pi; planta <= pf; planta++) {
        ASERTO_TEXTO(fabs(s.espesor_m - ARMP_espesor_lado_pantalla(p, (uint16_t)planta)) < .000001,
                     "fabs(espesor_m - ARMP_espesor_lado_pantalla(pantalla, planta)) < .000001");
        comprueba_puntos(p, obra, (uint16_t)planta, coefs, H, &s, m, NULL);
    }
    ARMP_cierra_matrices();
    for (int k = 0; k < 6; k++) *f[k] = m[k];
    return errores;
}

// Check of one floor that also gives the governing forces. Unlike the range check it returns the
// error list whole, and when it stops early factores and pesimos keep what the caller put in them.
array_t *ARMP_comprueba_armado_longitudinal_pesimos(const datosPant_t *p, const obra_t *obra, uint16_t planta,
                                                    const CoefsComb *coefs, double factores[6], double pesimos[6][6])
{
    const uint16_t H = ARMP_num_hipotesis(obra, coefs);
    array_t *errores = arr_Crear(0, elem_U_SHORT, 0);
    if (H == 0 || !rango_legible(p, obra, planta, planta) || H != p->numHipotesis) return errores;
    seccion_t s;
    seccion(p, obra, planta, &s);
    if (!(s.espesor_m > 0.) || !(s.ancho > 0.)) return errores;
    const armado2d_t *a = p->datosPlanta[planta].armado;
    const serie_diametros_t *V = obra_diametros_barras_pilares(obra), *Hs = obra_diametros_estr_pilares(obra);
    const double recub = obra->datosRes.opcPil->recubrimiento_geometrico_estribos;
    const uint16_t horm = ARMP_hormigon_planta(p, obra, planta);
    const double altura = ARMP_altura_tramo(p, planta);
    auto grave = [&]() {
        for (uint32_t i = 0; i < arr_GetNumElementos(errores); i++)
            if (compcrit_es_error_grave(arr_GetUShort(errores, i))) return true;
        return false;
    };
    compcrit_comprueba_vertical(s.espesor_m, s.ancho, altura, recub, obra->acero_barras_pilares.indice, horm, V, Hs, a,
                                errores);
    if (grave()) return errores;
    compcrit_comprueba_horizontal(s.espesor_m, s.ancho, recub, V, Hs, obra->acero_barras_pilares.indice,
                                  obra->acero_estr_pilares.indice, horm, FALSO, a, errores);
    if (grave()) return errores;
    // Cleared after the criteria have passed, so that a blocked floor does not show zero factors
    // as if it complied.
    for (int k = 0; k < 6; k++) {
        factores[k] = 0.0;
        for (int j = 0; j < 6; j++) pesimos[k][j] = 0.0;
    }
    ARMP_abre_matrices();
    comprueba_puntos(p, obra, planta, coefs, H, &s, factores, pesimos);
    ARMP_cierra_matrices();
    // Back from kp and cm to t and m: 30 * 0.1 = 3 for a force and 3000 * 0.001 = 3 for a moment.
    for (int k = 0; k < 6; k++)
        for (int j = 0; j < 6; j++) pesimos[k][j] *= j < 3 ? 0.1 : 0.001;
    return errores;
}

// ---------------------------------------------------------------- choosing the meshes

void ARMP_asigna_armado_tablas(const obra_t *obra, uint16_t iV, BOOL invV, uint16_t iH, BOOL invH, datosPant_t *p,
                               uint16_t pi, uint16_t pf)
{
    // Gives the floors of the range the same pair of entries and overwrites their faces, so
    // anything to be kept has to be copied beforehand.
    for (uint32_t i = pi; i <= pf && i < p->numPlantas; i++)
        if (p->datosPlanta[i].armado != NULL)
            armado2d_DeTablas(iV, invV, iH, invH, obra->datosRes.tablaPantV, obra->datosRes.tablaPantH,
                              p->datosPlanta[i].armado);
}

static int32_t error_de_criterio(uint16_t codigo)
{
    // These three codes end the search with an error of their own; 0 lets it go on to another
    // table entry.
    switch (codigo) {
    case 4: return PANT_ARMADO_NO_CABE;
    case 28: return PANT_CUANTIA_MAXIMA_VERTICAL;
    case 29: return PANT_CUANTIA_MAXIMA_HORIZONTAL;
    default: return 0;
    }
}

// The concrete's failure of a face laid on its bars (vertical v, horizontal h).
static void carga_hormigon(double hormigon, double *v, double *h)
{
    // With concrete 1.2, v 0.96 and h 0.95, v becomes 1.05, and as 0.9 * 1.05 = 0.945 is below
    // 0.95, h becomes 1.05 too. With h at 0.90 it would stay, and just the vertical bars would be
    // increased.
    if (!(hormigon > 1.0)) return;
    if (*v > *h) {
        *v = fmax(*v, 1.05);
        if (0.9 * *v < *h) *h = fmax(*h, 1.05);
    } else {
        *h = fmax(*h, 1.05);
        if (0.9 * *h < *v) *v = fmax(*v, 1.05);
    }
}

static BOOL recomprobacion_pedida(void) { return getenv("ENPRUEBA") != NULL; }

// Walks the two tables until a pair passes or one table runs out. Each turn filters by thickness,
// writes the pair into the records, checks it and moves the table to blame, so a turn that moves
// nothing would repeat itself. Returns 0 or a PANT_ error; after an error the records keep the
// last pair tried.
static int32_t busca(datosPant_t *p, const obra_t *obra, uint16_t pi, uint16_t pf, const continuidad_vertical_t *cv,
                     const CoefsComb *coefs, BOOL simetrico)
{
    const tabla_armado_t *V = obra->datosRes.tablaPantV, *Ht = obra->datosRes.tablaPantH;
    ASERTO_TEXTO(V != NULL && V->numEntradas > 0, "obra->datosRes.tablaPantV->numEntradas > 0");
    ASERTO_TEXTO(Ht != NULL && Ht->numEntradas > 0, "obra->datosRes.tablaPantH->numEntradas > 0");
    if (V == NULL || Ht == NULL || V->lista.v == NULL || Ht->lista.v == NULL || !rango_legible(p, obra, pi, pf))
        return PANT_SIN_ARMADO_VERTICAL_VALIDO;
    const uint16_t nV = V->numEntradas, nH = Ht->numEntradas;
    const serie_diametros_t *sV = obra_diametros_barras_pilares(obra), *sH = obra_diametros_estr_pilares(obra);
    const double espesor = ARMP_espesor_lado_pantalla(p, pi);
    uint16_t iV = 0, iH = 0, invV = 0, invH = 0;
    // scV and scH stay CIERTO until an entry of that table has met its criteria. They are passed
    // to tpantstr_avanza and, at the end, decide whether the error says that no entry was valid or
    // that the valid ones were insufficient.
    BOOL scV = CIERTO, scH = CIERTO;
    if (simetrico) {
        if (!tpantstr_entrada_simetrica(&V->lista.losas[0])) tpantstr_siguiente_simetrica(V, &iV);
        if (!tpantstr_entrada_simetrica(&Ht->lista.losas[0])) tpantstr_siguiente_simetrica(Ht, &iH);
    }
    auto mueve = [&](const tabla_armado_t *t, uint16_t *i, uint16_t *inv, BOOL sc) {
        if (simetrico) tpantstr_siguiente_simetrica(t, i);
        else tpantstr_avanza(t, i, inv, sc, 0);
    };
    double cf[6];
    for (double &x : cf) x = ARMP_FACTOR_SIN_COMPROBAR;
    int32_t resultado = 0;
    while (iV < nV && iH < nH) {
        if (!tpantstr_entrada_vale_canto(V, iV, espesor)) {
            mueve(V, &iV, &invV, scV);
            continue;
        }
        if (!tpantstr_entrada_vale_canto(Ht, iH, espesor)) {
            mueve(Ht, &iH, &invH, scH);
            continue;
        }
        ARMP_asigna_armado_tablas(obra, iV, invV, iH, invH, p, pi, pf);
        BOOL cumple_cont = FALSO;
        // While scH is CIERTO continuity is tested after the horizontal criteria. Once a
        // horizontal entry has passed them it is tested first, and a vertical entry that breaks it
        // is rejected sooner.
        array_t *err = ARMP_comprueba_armado_longitudinal(p, obra, pi, pf, coefs, cv, CIERTO, !scH, &cumple_cont,
                                                          &cf[0], &cf[1], &cf[2], &cf[3], &cf[4], &cf[5]);
        const BOOL hay_errores = compcrit_hay_errores_en_criterios(err);
        const uint16_t codigo = hay_errores ? compcrit_error_principal(err) : 0;
        arr_Destruir(err);
        if (!hay_errores && !cumple_cont) {   // the floor above is not continued
            scV = scH = FALSO;
            if (simetrico) tpantstr_siguiente_simetrica(V, &iV);
            else tpantstr_siguiente_con_inversion(V, &iV, &invV);
            continue;
        }
        if (hay_errores) {
            const int32_t e = error_de_criterio(codigo);
            if (e != 0) {
                resultado = e;
                break;
            }
            // The vertical criteria run first and stop the check, so any other code means that
            // this vertical entry met them; hence scV goes to FALSO below.
            if (compcrit_es_error_vertical(codigo)) mueve(V, &iV, &invV, scV);
            else {
                mueve(Ht, &iH, &invH, scH);
                scV = FALSO;
            }
            continue;
        }
        scV = scH = FALSO;
        // The general search lets rounding pass: 1.000000005 is accepted there and rejected in the
        // symmetric one.
        const double umbral = simetrico ? 1.0 : 1.00000001;
        BOOL falla = FALSO;
        for (double x : cf) falla = falla || (simetrico ? x > umbral : x >= umbral);
        if (falla) {
            const BOOL barras_cumplen = cf[0] <= 1 && cf[1] <= 1 && cf[3] <= 1 && cf[4] <= 1;
            // When the bars comply, concrete beyond 1.5 ends the search at once: 1.6 gives
            // PANT_ESPESOR_INSUFICIENTE, while 1.3 goes on and is charged to the bars. The test
            // must precede carga_hormigon, which raises the bar factors it reads.
            if ((cf[2] > 1.5 || cf[5] > 1.5) && barras_cumplen) return PANT_ESPESOR_INSUFICIENTE;
            carga_hormigon(cf[2], &cf[0], &cf[1]);
            carga_hormigon(cf[5], &cf[3], &cf[4]);
            const uint16_t antesV = iV, antesIV = invV, antesH = iH, antesIH = invH;
            const BOOL falla_vertical = cf[0] > 1 || cf[3] > 1, falla_horizontal = cf[1] > 1 || cf[4] > 1;
            if (simetrico) {
                if (falla_vertical) tpantstr_siguiente_simetrica(V, &iV);
                if (falla_horizontal) tpantstr_siguiente_simetrica(Ht, &iH);
            } else {
                tpantstr_aumenta_armado(V, Ht, sV, sH, &iV, &invV, &iH, &invH, cf[0], cf[1], cf[3], cf[4]);
            }
            // Without this, a step that leaves both entries where they are would repeat the same
            // check for ever. An index equal to the table length ends the loop and selects the
            // error below.
            if (iV == antesV && invV == antesIV && iH == antesH && invH == antesIH) {
                // nothing moved: the failing table counts as run out
                if (falla_vertical || !falla_horizontal) iV = nV;
                else iH = nH;
                invV = invH = 0;
            }
            continue;
        }
        if (simetrico) {
            resultado = 0;
            break;
        }
        // A passing pair is not accepted while it uses an unsymmetric first entry: that table goes
        // to its next symmetric entry and the new pair is checked. The vertical table is dealt
        // with first, the horizontal one on a later turn.
        if (iV == 0 && !tpantstr_entrada_simetrica(&V->lista.losas[0])) {
            tpantstr_siguiente_simetrica(V, &iV);
            invV = 0;
            scV = FALSO;
            continue;
        }
        if (iH == 0 && !tpantstr_entrada_simetrica(&Ht->lista.losas[0])) {
            tpantstr_siguiente_simetrica(Ht, &iH);
            invH = 0;
            scH = FALSO;
            continue;
        }
        // With the variable ENPRUEBA set, the accepted pair is checked again without continuity,
        // hence the null cv. Differences are reported and the result does not change.
        if (recomprobacion_pedida()) {
            double c2[6];
            array_t *err2 = ARMP_comprueba_armado_longitudinal(p, obra, pi, pf, coefs, NULL, FALSO, FALSO, NULL, &c2[0],
                                                               &c2[1], &c2[2], &c2[3], &c2[4], &c2[5]);
            ASERTO_TEXTO(compcrit_hay_errores_en_criterios(err2) == FALSO,
                         "compcrit_hay_errores_en_criterios(err2) == FALSO");
            arr_Destruir(err2);
            ASERTO_TEXTO(c2[0] < 1.000001, "cf_vert_der2 < 1.000001");
            ASERTO_TEXTO(c2[1] < 1.000001, "cf_horz_der2 < 1.000001");
            ASERTO_TEXTO(c2[2] < 1.000001, "cf_hormigon_der2 < 1.000001");
            ASERTO_TEXTO(c2[3] < 1.000001, "cf_vert_izq2 < 1.000001");
            ASERTO_TEXTO(c2[4] < 1.000001, "cf_horz_izq2 < 1.000001");
            ASERTO_TEXTO(c2[5] < 1.000001, "cf_hormigon_izq2 < 1.000001");
        }
        resultado = 0;
        break;
    }
    // Both indices inside their tables mean that the loop was left by a break, so resultado holds
    // the answer.
    if (iV < nV && iH < nH) return resultado;
    // cf is that of the last check. With the horizontal table run out after valid entries,
    // horizontal factors of 0.5 and concrete at 1.2 give PANT_ESPESOR_INSUFICIENTE; a horizontal
    // factor above 1 gives PANT_ARMADO_HORIZONTAL_INSUFICIENTE.
    const BOOL hormigon_falla = cf[2] > 1 || cf[5] > 1;
    if (iH >= nH) {
        if (scH) return PANT_SIN_ARMADO_HORIZONTAL_VALIDO;
        if (!hormigon_falla || cf[1] > 1 || cf[4] > 1) return PANT_ARMADO_HORIZONTAL_INSUFICIENTE;
        return PANT_ESPESOR_INSUFICIENTE;
    }
    if (scV) return PANT_SIN_ARMADO_VERTICAL_VALIDO;
    if (!hormigon_falla || cf[0] > 1 || cf[3] > 1) return PANT_ARMADO_VERTICAL_INSUFICIENTE;
    return PANT_ESPESOR_INSUFICIENTE;
}

int32_t ARMP_busca_armado_tablas(datosPant_t *p, const obra_t *obra, uint16_t pi, uint16_t pf,
                                 const continuidad_vertical_t *cv, const CoefsComb *coefs)
{
    return busca(p, obra, pi, pf, cv, coefs, FALSO);
}

int32_t ARMP_busca_armado_simetrico(datosPant_t *p, const obra_t *obra, uint16_t pi, uint16_t pf,
                                    const continuidad_vertical_t *cv, const CoefsComb *coefs)
{
    return busca(p, obra, pi, pf, cv, coefs, CIERTO);
}

static void pon_caras(datosPant_t *p, uint16_t pi, uint16_t pf, const cara2d_t &izq, const cara2d_t &der)
{
    for (uint32_t i = pi; i <= pf && i < p->numPlantas; i++)
        if (p->datosPlanta[i].armado != NULL) {
            p->datosPlanta[i].armado->caraIzq = izq;
            p->datosPlanta[i].armado->caraDer = der;
        }
}

// Searches twice: first for any pair, then for one with equal faces, which is kept unless it needs
// too much more steel than the first. An unreadable range is left as it was, without an error
// code.
void ARMP_dimensiona_armado_longitudinal(datosPant_t *p, const obra_t *obra, uint16_t pi, uint16_t pf,
                                         const continuidad_vertical_t *cv, const CoefsComb *coefs)
{
    if (!rango_legible(p, obra, pi, pf)) return;
    const int32_t e = ARMP_busca_armado_tablas(p, obra, pi, pf, cv, coefs);
    // Set on every floor of the range, because the next range down reads error before it continues
    // these bars.
    for (uint32_t i = pi; i <= pf; i++) p->datosPlanta[i].armado->error = e;
    if (e != PANT_NO_ERROR) return;
    // Copies and not pointers, since the second search overwrites the faces in the records.
    const cara2d_t izqA = p->datosPlanta[pi].armado->caraIzq, derA = p->datosPlanta[pi].armado->caraDer;
    if (armado2d_LadosIguales(&izqA, &derA)) return;
    const serie_diametros_t *sV = obra_diametros_barras_pilares(obra), *sH = obra_diametros_estr_pilares(obra);
    const double areaA = armado2d_AreaTotal(sV, sH, &izqA, &derA);
    const int32_t es = ARMP_busca_armado_simetrico(p, obra, pi, pf, cv, coefs);
    if (es != PANT_NO_ERROR) {
        // The first result was valid, so its faces return and error stays at PANT_NO_ERROR.
        pon_caras(p, pi, pf, izqA, derA);
        return;
    }
    const armado2d_t *b = p->datosPlanta[pi].armado;
    const double areaB = armado2d_AreaTotal(sV, sH, &b->caraIzq, &b->caraDer);
    ASERTO_TEXTO(armado2d_LadosIguales(&p->datosPlanta[pf].armado->caraIzq, &p->datosPlanta[pf].armado->caraDer),
                 "armado2d_LadosIguales(&pantalla->datosPlanta[plantaFinal].armado->caraIzq, "
                 "&pantalla->datosPlanta[plantaFinal].armado->caraDer)");
    if (!(areaA > 0.)) return;   // nothing to compare with: the symmetric result stays
    const double diferencia = (areaB - areaA) * 100.0 / areaA;
    // With areas 20 and 22 the difference is (22 - 20) * 100 / 20 = 10 percent: a limit of 10
    // restores the first meshes and a limit of 15 keeps the symmetric ones. A symmetric result
    // with less steel than the first stays whatever the limit.
    if (areaB >= areaA && diferencia >= obra->datosRes.opcPil->porcentaje_armado_no_simetrico)
        pon_caras(p, pi, pf, izqA, derA);
}
