// compar2d.cpp - the check of a wall reinforcement at the nodes (see
// compar2d.h).
#define MODULO_FUENTE "compar2d (ARMADO2D)"
#include "compar2d.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "compcrit.h"
#include "critarm.h"
#include "datcalc.h"
#include "datmater.h"
#include "lamhorm.h"
#include "obcmbtab.h"
#include "veassert.h"
#include "velkspy.h"

namespace {

// The array holds pointers, and the node returned still belongs to it; callers here only read it.
const nudo_muro *nudo(const array_t *nudos, uint32_t i) { return (const nudo_muro *)arr_GetPuntero(nudos, i); }

uint32_t num(const array_t *a) { return a != NULL ? arr_GetNumElementos(a) : 0; }

// Creates the array with its n elements already in place, which is why results are stored with
// arr_SetDouble by index and not appended. Whoever receives it has to destroy it.
array_t *dobles(uint32_t n) { return arr_Crear(n, elem_DOUBLE, 0); }

// Strengths of the materials library in t/m2, here in kp/cm2.
double kp_cm2(double t_m2) { return t_m2 / 10.0; }

// Each code asks for one force set in which that force is the governing one. The lengths of these
// lists fix the size of the callers' buffers: 6 sets of 6 values need 36 doubles, 2 sets need 12.
// A longer list requires larger buffers in every caller.
const int s_codigos_longitudinales[6] = {1, 4, 5, 2, 3, 6};
const int s_codigos_transversales[2] = {2, 3};

BOOL estado_cumple(const array_t *cumple, uint32_t i) { return arr_GetBOOL(cumple, i); }

}   // namespace

// ---------------------------------------------------------------- forces

void compar2d_esfuerzos_nudo(const nudo_muro *n, uint16_t H, BOOL transversal, double *esf)
{
    // A node with fewer than three triangles gets factors of 0, so all its forces vanish and it
    // puts no demand on the reinforcement, although its area still counts in the area rule.
    double fv = n->num_triangulos >= 3 ? 1.0 : 0.0, fh = fv;
    // Nodes on a free edge have their forces reduced, or cancelled in the transverse check. The
    // two tests multiply: on a top or bottom edge fv = 0.9 and fh = 0.5, while a corner gets 0.9 *
    // 0.5 = 0.45 for both. Values 2 and 5 carry the product of the two factors, so 0.45 on an edge
    // and 0.2025 in a corner.
    if (!(n->compartido_arriba && n->compartido_abajo)) {
        if (transversal) fv = fh = 0.0;
        else fv *= 0.9, fh *= 0.5;
    }
    if (!(n->compartido_derecha && n->compartido_izquierda)) {
        if (transversal) fv = fh = 0.0;
        else fh *= 0.9, fv *= 0.5;
    }
    for (uint16_t h = 0; h < H; h++) {
        double e[8];
        for (int k = 0; k < 8; k++) e[k] = arr_GetDouble(n->esfuerzos, (uint32_t)8 * h + k);
        double *o = esf + (size_t)6 * h;
        // The factors agree with the centimetre units used by the checks: 1 t/m is 10 kp/cm, and 1
        // t·m/m is 1000 kp·cm/cm.
        o[0] = e[0] * fv * 10.0;
        o[1] = e[1] * fh * 10.0;
        o[2] = e[2] * fv * fh * 10.0;
        if (transversal) {
            o[3] = e[6] * fv * 10.0;
            o[4] = e[7] * fh * 10.0;
            o[5] = 0.0;
        } else {
            o[3] = e[3] * fv * 1000.0;
            o[4] = e[4] * fh * 1000.0;
            o[5] = e[5] * fv * fh * 1000.0;
        }
    }
}

void compar2d_combina_esfuerzos(double *resultado, int numEsf, const datosCalc_t *datosCalc, const CoefsComb *coefs,
                                uint16_t comb, const double *esfuerzos_nudo, double factor, int esfPesimo)
{
    // All six results are cleared whatever numEsf is, so a five-force call leaves the sixth at 0
    // and an early return leaves a set of zeros.
    for (int k = 0; k < 6; k++) resultado[k] = 0.0;
    const uint16_t H = coefs->numHipTotal;
    ASERTO(comb < coefs->numero);
    ASERTO(H <= NUM_MAX_HIP_FRONT_TOTAL);
    ASERTO(numEsf == 6 || esfPesimo != ESFP_TORSOR);
    if (comb >= coefs->numero || H > NUM_MAX_HIP_FRONT_TOTAL) return;
    // A local copy of the combination's coefficients, because the modal step below rewrites those
    // of the modes for the force being sought. The table in coefs is shared by all nodes and must
    // stay as it is.
    double f[NUM_MAX_HIP_FRONT_TOTAL];
    for (uint16_t j = 0; j < H; j++) f[j] = coefs->coef[(size_t)comb * H + j];
    const uint16_t F = datosCalc->numHipotesisFrontEstaticas;
    // The modes follow the F static hypotheses, so they occupy positions F to F + numModos - 1,
    // and the test keeps that range inside the H coefficients copied above. With ESFP_NINGUNO, or
    // without participation data, the coefficients are used as they come.
    if (datosCalc->numModos > 0 && esfPesimo != ESFP_NINGUNO && datosCalc->coefParticipacion != NULL &&
        F + datosCalc->numModos <= H)
        obcmb_linealiza_modos_esf6(F, datosCalc->numModos, datosCalc->coefParticipacion->datos_modo, esfuerzos_nudo,
                                   esfPesimo, f);
    for (uint16_t j = 0; j < H; j++) {
        const double c = f[j] * factor;
        if (c == 0.0) continue;
        // The stride is 6 even when numEsf is 5, because esfuerzos_nudo keeps the layout written
        // by compar2d_esfuerzos_nudo.
        for (int k = 0; k < numEsf; k++) resultado[k] += c * esfuerzos_nudo[(size_t)6 * j + k];
    }
}

// Writes the force sets of one combination and returns how many there are. A combination without
// modes has a single set; one with modes gets a set per code, each linearised for a different
// governing force. Callers must loop over the returned count, since the rest of the buffer keeps
// sets from earlier combinations.
static int conjuntos(const datosCalc_t *datosCalc, const CoefsComb *coefs, uint16_t comb, const double *esf,
                     double *salida, double espesor_m, int numEsf, const int *codigos, int num_codigos)
{
    const double factor = critarm_Factor_Esfuerzos(espesor_m);
    const BOOL dinamica = datosCalc->numModos > 0 && obcmb_comb_front_con_modos(datosCalc, coefs, comb);
    if (!dinamica) {
        compar2d_combina_esfuerzos(salida, numEsf, datosCalc, coefs, comb, esf, factor, ESFP_NINGUNO);
        return 1;
    }
    for (int i = 0; i < num_codigos; i++)
        compar2d_combina_esfuerzos(salida + 6 * i, numEsf, datosCalc, coefs, comb, esf, factor, codigos[i]);
    return num_codigos;
}

int compar2d_esfuerzos_longitudinales(const datosCalc_t *datosCalc, const CoefsComb *coefs, uint16_t comb,
                                      const double *esfuerzos_nudo, double *salida, double espesor_m)
{
    return conjuntos(datosCalc, coefs, comb, esfuerzos_nudo, salida, espesor_m, 6, s_codigos_longitudinales, 6);
}

// Five forces are combined here, not six: the transverse layout has no sixth value, and the
// assertion in compar2d_combina_esfuerzos ties ESFP_TORSOR to six-force calls.
int compar2d_esfuerzos_transversales(const datosCalc_t *datosCalc, const CoefsComb *coefs, uint16_t comb,
                                     const double *esfuerzos_nudo, double *salida, double espesor_m)
{
    return conjuntos(datosCalc, coefs, comb, esfuerzos_nudo, salida, espesor_m, 5, s_codigos_transversales, 2);
}

// ---------------------------------------------------------------- checks

void compar2d_comprueba_longitudinal(const armado2d_t *armado, const datosCalc_t *datosCalc, const array_t *nudos,
                                     double espesor_m, uint16_t indAceroV, uint16_t indAceroEstr, uint16_t indHorm,
                                     const serie_diametros_t *serie_V, const serie_diametros_t *serie_T,
                                     double recubrimiento, const CoefsComb *coefs, array_t **vd, array_t **hd,
                                     array_t **vi, array_t **hi, array_t **hormigon)
{
    const uint32_t n = num(nudos);
    *vd = dobles(n), *hd = dobles(n), *vi = dobles(n), *hi = dobles(n), *hormigon = dobles(n);
    ASERTO(espesor_m >= 0.01 && espesor_m <= 5.0);
    const double fyV = kp_cm2(dmater_fyd(indAceroV)), fyT = kp_cm2(dmater_fyd(indAceroEstr));
    const double t = espesor_m * 100.0;
    const double fcd = kp_cm2(dmater_fcd(indHorm)), fck = kp_cm2(dmater_fck(indHorm)), Ec = kp_cm2(dmater_Ec(indHorm));
    const double fc = kp_cm2(dmater_fc_compresion_oblicua(indHorm));
    ASERTO(fc < fcd);
    // serie_T serves for the horizontal bars as well as for the ties, and likewise fyT is their
    // strength; only the vertical bars use serie_V and fyV. The arms come in metres and are passed
    // on in centimetres, like the thickness t.
    const double bv = armado2d_BrazoVertical(espesor_m, recubrimiento, serie_V, serie_T, armado) * 100.0;
    const double bh = armado2d_BrazoHorizontal(espesor_m, recubrimiento, serie_T, armado) * 100.0;
    const double bm = (bv + bh) / 2.0;
    double xd, xi, yd, yi;
    armado2d_Cuantias_cm(serie_V, serie_T, armado, &xd, &xi, &yd, &yi);
    const uint16_t H = coefs->numHipTotal;
    std::vector<double> esf((size_t)6 * H), sets(36);
    for (uint32_t i = 0; i < n; i++) {
        const nudo_muro *nd = nudo(nudos, i);
        // Cleared once per node, not per combination. The same six cells go to every call of
        // lamhorm_comprueba_lamina and this loop takes no maximum of its own, so the worst case
        // over the combinations depends on that function building on the values it finds.
        double m[6] = {0, 0, 0, 0, 0, 0};   // vert right, horz right, concrete right, vert left, horz left, concrete left
        compar2d_esfuerzos_nudo(nd, H, FALSO, esf.data());
        for (uint16_t c = 0; c < coefs->numero; c++) {
            const int ns = compar2d_esfuerzos_longitudinales(datosCalc, coefs, c, esf.data(), sets.data(), espesor_m);
            for (int s = 0; s < ns; s++) {
                const double *e = &sets[(size_t)6 * s];
                lamhorm_comprueba_lamina(t, bv, bh, bm, 0.0, 0.0, xd, xi, yd, yi, fyV, fyT, fck, fcd, fc,
                                         COMPAR2D_ES_KP_CM2, Ec, e[0], e[1], e[2], e[3], e[4], e[5], &m[0], &m[1],
                                         &m[2], &m[3], &m[4], &m[5]);
            }
        }
        for (double v : m) ASERTO(v >= 0.0);
        arr_SetDouble(*vd, i, m[0]);
        arr_SetDouble(*vi, i, m[3]);
        arr_SetDouble(*hd, i, m[1]);
        arr_SetDouble(*hi, i, m[4]);
        // The concrete has one result per face but a single output, so the worse face is kept; the
        // steel ratios stay separate by face and direction.
        arr_SetDouble(*hormigon, i, fmax(m[2], m[5]));
    }
}

void compar2d_comprueba_transversal(const armado2d_t *armado, const array_t *nudos, double espesor_m, uint16_t indHorm,
                                    const datosCalc_t *datosCalc, double recubrimiento,
                                    const serie_diametros_t *serie_V, const serie_diametros_t *serie_T,
                                    uint16_t indAceroEstr, const CoefsComb *coefs, array_t **oblicua,
                                    array_t **transversal)
{
    const uint32_t n = num(nudos);
    *oblicua = dobles(n), *transversal = dobles(n);
    ASERTO(espesor_m >= 0.01 && espesor_m <= 10.0);
    const double rt = armado2d_CuantiaTransversal(serie_T, armado->sepVTrans, armado->sepHTrans, armado->indDiamTrans,
                                                  armado->numRamas);
    // Mean of the effective depths of both directions, changed to cm. With depths of 0.252 and
    // 0.265 m it is (0.126 + 0.1325) * 100 = 25.85 cm.
    const double d = (armado2d_CantoUtilVertical(recubrimiento, serie_V, serie_T, armado, espesor_m) / 2.0 +
                      armado2d_CantoUtilHorizontal(recubrimiento, serie_T, armado, espesor_m) / 2.0) *
                     100.0;
    const double rv = armado2d_CuantiaGeometricaVertical(serie_V, armado, espesor_m);
    const double rh = armado2d_CuantiaGeometricaHorizontal(serie_T, armado, espesor_m);
    const double fy = kp_cm2(dmater_fyd(indAceroEstr)), fcd = kp_cm2(dmater_fcd(indHorm)),
                 fct = kp_cm2(dmater_fct(indHorm));
    // Depends only on the concrete and the depth, so it is worked out once, outside the loops over
    // nodes and combinations.
    const double Vou = lamhorm_vou_kcm(indHorm, d);
    const uint16_t H = coefs->numHipTotal;
    std::vector<double> esf((size_t)6 * H), sets(12);
    for (uint32_t i = 0; i < n; i++) {
        double co = 0.0, ct = 0.0;
        compar2d_esfuerzos_nudo(nudo(nudos, i), H, CIERTO, esf.data());
        for (uint16_t c = 0; c < coefs->numero; c++) {
            const int ns = compar2d_esfuerzos_transversales(datosCalc, coefs, c, esf.data(), sets.data(), espesor_m);
            for (int s = 0; s < ns; s++) {
                const double *e = &sets[(size_t)6 * s];
                // Here each set starts from fresh cells and the maximum is taken explicitly in co
                // and ct, in contrast to the longitudinal loop.
                double a = 0.0, b = 0.0;
                lamhorm_comprueba_cortante(e[0], e[1], e[2], e[3], e[4], rv, rh, rt, fcd, fct, fy, Vou, d, &a, &b);
                co = fmax(co, a);
                ct = fmax(ct, b);
            }
        }
        arr_SetDouble(*oblicua, i, co);
        arr_SetDouble(*transversal, i, ct);
    }
}

// ---------------------------------------------------------------- the area rule

BOOL compar2d_fraccion_area(const array_t *nudos, const array_t *estados, double fraccion, array_t **cumple_estado,
                            array_t **cumple_punto, double *fraccion_area_cumple)
{
    const uint32_t n = num(nudos), ne = num(estados);
    *cumple_estado = arr_Crear(ne, elem_BOOL, 0);
    if (cumple_punto != NULL) *cumple_punto = arr_Crear(n, elem_BOOL, 0);
    std::vector<double> bien(ne, 0.0), mal(ne, 0.0);
    std::vector<bool> todos(ne, true);
    double total = 0.0;
    for (uint32_t i = 0; i < n; i++) {
        const nudo_muro *nd = nudo(nudos, i);
        ASERTO(nd->area > 0.0);
        BOOL cumple = CIERTO;
        for (uint32_t s = 0; s < ne; s++) {
            const array_t *e = (const array_t *)arr_GetPuntero(estados, s);
            // A node beyond the end of a state's array counts as complying. A node fails as a
            // point as soon as one state exceeds the tolerance, but the area is booked separately
            // for each state, so one bad state does not lower the share of the others.
            if (i < num(e) && arr_GetDouble(e, i) > COMPAR2D_TOLERANCIA_FACTOR) {
                todos[s] = false;
                mal[s] += nd->area;
                cumple = FALSO;
            } else {
                bien[s] += nd->area;
            }
        }
        if (cumple_punto != NULL) arr_SetBOOL(*cumple_punto, i, cumple);
        total += nd->area;
    }
    // Written as a negation so that a NaN total also ends here. An empty node list gives a total
    // of 0 and takes this path too: nothing has been checked, so no state may be reported as
    // complying.
    if (!(total > 0.00000001)) {
        ASERTO_TEXTO(FALSO, "area_total > 0.00000001");
        if (fraccion_area_cumple != NULL) *fraccion_area_cumple = 0.0;
        return FALSO;   // every state stays FALSO
    }
    double menor = 1.0;
    for (uint32_t s = 0; s < ne; s++) {
        const double f = bien[s] / total;
        ASERTO(fabs(bien[s] + mal[s] - total) <= 0.001 * total);
        // With areas 1, 1 and 2 and a failure at the first node, f = 3 / 4 = 0.75, which is short
        // of a required 0.8. The margin lets 0.7995 pass. When the whole area is required the
        // margin would forgive a tiny failing node, as f = 0.9995 shows, so every node must comply
        // instead.
        const BOOL cumple = fabs(fraccion - 1.0) >= 0.001 ? (f > fraccion - 0.001 ? CIERTO : FALSO)
                                                           : (todos[s] ? CIERTO : FALSO);
        arr_SetBOOL(*cumple_estado, s, cumple);
        menor = fmin(menor, f);
    }
    if (fraccion_area_cumple != NULL) *fraccion_area_cumple = menor;
    return CIERTO;
}

// Gathers existing arrays into one list for the area rule. The list only borrows them, and the
// position of each argument becomes the index of its answer in cumple_estado.
static array_t *estados_de(std::initializer_list<const array_t *> l)
{
    array_t *e = arr_Crear(0, elem_PUNTERO, 0);
    for (const array_t *a : l) arr_AnyadirPuntero(e, (void *)a);
    return e;
}

// Destroys the list but not the arrays in it, which belong to the callers and are destroyed, or
// still used, by them.
static void libera_estados(array_t *e) { arr_DestruirPunteros(e, NULL); }

void compar2d_cumplimiento_longitudinal(const array_t *nudos, const array_t *vd, const array_t *hd, const array_t *vi,
                                        const array_t *hi, const array_t *h, double fraccion, BOOL *cvd, BOOL *chd,
                                        BOOL *cvi, BOOL *chi, BOOL *ch, array_t **cf_longitudinal)
{
    // The order here fixes the indices 0 to 4 read back below; a change in one must be made in the
    // other.
    array_t *e = estados_de({vd, hd, vi, hi, h});
    array_t *cumple = NULL;
    compar2d_fraccion_area(nudos, e, fraccion, &cumple, NULL, NULL);
    *cvd = estado_cumple(cumple, 0), *chd = estado_cumple(cumple, 1), *cvi = estado_cumple(cumple, 2);
    *chi = estado_cumple(cumple, 3), *ch = estado_cumple(cumple, 4);
    if (cf_longitudinal != NULL) {
        *cf_longitudinal = dobles(num(nudos));
        // The envelope of the five ratios at each node: 0.4, 0.7, 0.2, 1.1 and 0.6 give 1.1. The
        // array passes to the caller, who can hand it to compar2d_cumplimiento_transversal.
        for (uint32_t i = 0; i < num(nudos); i++) {
            double m = 0.0;
            for (const array_t *a : {vd, hd, vi, hi, h}) m = fmax(m, arr_GetDouble(a, i));
            arr_SetDouble(*cf_longitudinal, i, m);
        }
    }
    arr_Destruir(cumple);
    libera_estados(e);
}

void compar2d_cumplimiento_transversal(const array_t *nudos, const array_t *cf_longitudinal, const array_t *ct,
                                       const array_t *co, double fraccion, BOOL *cumple_transversal,
                                       BOOL *cumple_compresion_oblicua)
{
    // cf_longitudinal takes index 0, so the ties answer at 1 and the oblique compression at 2.
    // Each state is judged by itself, so a longitudinal failure does not change these two answers.
    array_t *e = estados_de({cf_longitudinal, ct, co});
    array_t *cumple = NULL;
    compar2d_fraccion_area(nudos, e, fraccion, &cumple, NULL, NULL);
    *cumple_transversal = estado_cumple(cumple, 1);
    *cumple_compresion_oblicua = estado_cumple(cumple, 2);
    arr_Destruir(cumple);
    libera_estados(e);
}

// ---------------------------------------------------------------- the whole check

void compar2d_libera_datos_punto(void *datos) { mem_free(datos); }

array_t *compar2d_comprueba_armado(const armado2d_t *armado, const array_t *nudos, double espesor_m, double ancho_m,
                                   double altura_m, BOOL hayEmpujes, uint16_t indHorm, const datosCalc_t *datosCalc,
                                   double recubrimiento, const serie_diametros_t *serie_V,
                                   const serie_diametros_t *serie_T, uint16_t indAceroV, uint16_t indAceroEstr,
                                   const CoefsComb *coefs, double fraccion, BOOL *cvd, BOOL *chd, BOOL *cvi,
                                   BOOL *chi, BOOL *ch, BOOL *ct, array_t **datosPtoNoCumple,
                                   double *fraccion_area_cumple)
{
    // The criteria codes gathered here are the return value and belong to the caller, also on the
    // early return. They are independent of the node results: a wall can comply at its nodes and
    // still come back with codes, so both have to be looked at.
    array_t *errores = arr_Crear(0, elem_U_SHORT, 0);
    compcrit_comprueba_vertical(espesor_m, ancho_m, altura_m, recubrimiento, indAceroV, indHorm, serie_V, serie_T,
                                armado, errores);
    compcrit_comprueba_horizontal(espesor_m, ancho_m, recubrimiento, serie_V, serie_T, indAceroV, indAceroEstr, indHorm,
                                  hayEmpujes, armado, errores);
    compcrit_comprueba_transversal(espesor_m, ancho_m, indHorm, armado, indAceroV, indAceroEstr, serie_V, serie_T,
                                   errores);
    *cvd = *chd = *cvi = *chi = *ch = *ct = FALSO;
    *fraccion_area_cumple = 0.0;
    if (datosPtoNoCumple != NULL) *datosPtoNoCumple = NULL;
    // Code 4 ends the check before any force is combined. The outputs were set just above, so the
    // caller sees every answer FALSO, a fraction of 0 and no point list, and not leftovers from an
    // earlier call.
    for (uint32_t i = 0; i < num(errores); i++)
        if (arr_GetUShort(errores, i) == 4) return errores;   // "Er": the reinforcement does not fit

    array_t *vd, *hd, *vi, *hi, *h, *co, *tr;
    compar2d_comprueba_longitudinal(armado, datosCalc, nudos, espesor_m, indAceroV, indAceroEstr, indHorm, serie_V,
                                    serie_T, recubrimiento, coefs, &vd, &hd, &vi, &hi, &h);
    compar2d_comprueba_transversal(armado, nudos, espesor_m, indHorm, datosCalc, recubrimiento, serie_V, serie_T,
                                   indAceroEstr, coefs, &co, &tr);
    // Seven states in this order. The single concrete answer ch joins two of them, h at 4 and co
    // at 5, and ct comes from tr at 6.
    array_t *e = estados_de({vd, hd, vi, hi, h, co, tr});
    array_t *cumple = NULL, *punto = NULL;
    if (compar2d_fraccion_area(nudos, e, fraccion, &cumple, &punto, fraccion_area_cumple)) {
        *cvd = estado_cumple(cumple, 0), *chd = estado_cumple(cumple, 1), *cvi = estado_cumple(cumple, 2);
        *chi = estado_cumple(cumple, 3), *ct = estado_cumple(cumple, 6);
        *ch = estado_cumple(cumple, 4) && estado_cumple(cumple, 5) ? CIERTO : FALSO;
    }
    if (datosPtoNoCumple != NULL) {
        *datosPtoNoCumple = arr_Crear(0, elem_PUNTO2DX, 0);
        // Lists the nodes where at least one of the seven ratios exceeds the tolerance, even when
        // the wall as a whole complies by area. The per-node flags are filled before the total
        // area is tested, so the list is also built when the area rule gives no answer.
        for (uint32_t i = 0; i < num(nudos); i++) {
            if (arr_GetBOOL(punto, i)) continue;
            const nudo_muro *nd = nudo(nudos, i);
            datos_punto *d = (datos_punto *)mem_calloc(1, sizeof(datos_punto));
            d->area = nd->area;
            d->cf_arm_vert_der = arr_GetDouble(vd, i);
            d->cf_arm_vert_izq = arr_GetDouble(vi, i);
            d->cf_arm_horz_der = arr_GetDouble(hd, i);
            d->cf_arm_horz_izq = arr_GetDouble(hi, i);
            d->cf_arm_transv = arr_GetDouble(tr, i);
            d->cf_espesor = arr_GetDouble(h, i);
            d->cf_compresion_oblicua = arr_GetDouble(co, i);
            // The new record goes into the list as the data of its point, so it outlives this
            // function and must be freed together with the list.
            arr_AnyadirPunto2DX(*datosPtoNoCumple, nd->x, nd->y, d);
        }
    }
    arr_Destruir(cumple);
    arr_Destruir(punto);
    libera_estados(e);
    // The ratios can go only now, since the loop above copies them into the point records; the
    // list of states released before them did not own them.
    for (array_t *a : {vd, hd, vi, hi, h, co, tr}) arr_Destruir(a);
    return errores;
}

// ---------------------------------------------------------------- masonry walls

double armfab_brazo_cm(double espesor_m, double c_cm)
{
    // Distance in cm between the two half-forces of the wall. For h = 30 and c = 3 it is 30 - 6 =
    // 24; for c = 10 the cover is too large (40 > 30) and half the thickness, 15, is taken. Both
    // formulas give h / 2 where they meet, at c = h / 4, so there is no jump. A thickness that is
    // zero, negative or NaN gives 0, which armfab_cocientes rejects.
    const double h = 100.0 * espesor_m;
    if (!(h > 0.0)) return 0.0;
    return 4.0 * c_cm <= h ? h - 2.0 * c_cm : h / 2.0;
}

// Gives each node its worst tension and compression ratio. Both outputs are NULL until all the
// input tests have passed, so after FALSO the caller has nothing to destroy; after CIERTO it owns
// both arrays.
BOOL armfab_cocientes(const array_t *nudos, double espesor_m, double c_cm, const datosCalc_t *datosCalc,
                      const CoefsComb *coefs, double f, array_t **tracciones, array_t **compresiones)
{
    ASERTO_PUNTERO(tracciones);
    ASERTO_PUNTERO(compresiones);
    if (tracciones == NULL || compresiones == NULL) return FALSO;
    *tracciones = *compresiones = NULL;
    ASERTO_PUNTERO(datosCalc);
    ASERTO_PUNTERO(coefs);
    if (datosCalc == NULL || coefs == NULL) return FALSO;
    const uint32_t n = num(nudos);
    const double h = 100.0 * espesor_m, z = armfab_brazo_cm(espesor_m, c_cm);
    const uint16_t H = coefs->numHipTotal;
    if (n == 0) {
        // The literal is split because a hexadecimal escape takes in every hex digit that follows
        // it, and the b of the next piece is one. Joined, the escape would no longer be a single
        // character.
        aviso_interno("Muro de f\xa0" "brica sin puntos de esfuerzos", FALSO);
        return FALSO;
    }
    if (!(h > 0.0) || !(z > 0.0001)) {
        aviso_interno("Muro de f\xa0" "brica de espesor %g m: sin brazo para sus tensiones", FALSO, espesor_m);
        return FALSO;
    }
    if (!(f > 0.0) || !std::isfinite(f)) {
        aviso_interno("Tensi\xa2n de c\xa0lculo de la f\xa0" "brica %g en las opciones de los muros: debe ser mayor que 0",
                      FALSO, f);
        return FALSO;
    }
    // The upper limit is the one in compar2d_combina_esfuerzos, which answers with zero forces
    // beyond it. Without this test such a wall would show ratios of 0 and appear to comply.
    if (H == 0 || H > NUM_MAX_HIP_FRONT_TOTAL) {
        aviso_interno("Muro de f\xa0" "brica con %u hip\xa2tesis (de 1 a %u)", FALSO, (unsigned)H,
                      (unsigned)NUM_MAX_HIP_FRONT_TOTAL);
        return FALSO;
    }
    // Both limits come from the single strength f, with tension allowed a tenth of the
    // compression: f = 200 gives fc = 20 and ft = 2.
    const double ft = 0.01 * f, fc = 0.1 * f;
    *tracciones = dobles(n);
    *compresiones = dobles(n);
    std::vector<double> esf((size_t)6 * H), sets(36);
    for (uint32_t i = 0; i < n; i++) {
        double rt = 0.0, rc = 0.0;
        compar2d_esfuerzos_nudo(nudo(nudos, i), H, FALSO, esf.data());
        for (uint16_t c = 0; c < coefs->numero; c++) {
            const int ns = compar2d_esfuerzos_longitudinales(datosCalc, coefs, c, esf.data(), sets.data(), espesor_m);
            ASERTO_TEXTO(ns == 1 || ns == 6, "numCombs == 1 || numCombs == 6");
            for (int s = 0; s < ns && s < 6; s++) {
                const double *e = &sets[(size_t)6 * s];
                // The wall is treated as two layers: each takes half of the in-plane force, plus
                // or minus the moment divided by the arm. With e[0] = 100, e[3] = 240 and z = 24
                // the layers carry 50 + 10 = 60 and 50 - 10 = 40.
                for (double lado : {1.0, -1.0}) {
                    double s1 = 0.0, s2 = 0.0;
                    lamhorm_tensiones_principales(e[0] / 2.0 + lado * e[3] / z, e[1] / 2.0 + lado * e[4] / z,
                                                  e[2] / 2.0 + lado * e[5] / z, &s1, &s2, NULL);
                    // Each layer is h / 2 thick, hence the 2 / h: a principal force of 60 with h =
                    // 30 is a stress of 4, and with ft = 2 the ratio is 2. Tension counts only
                    // where it is larger in size than the other principal value; compression is
                    // always counted.
                    if (s1 > 0.0 && fabs(s2) < fabs(s1)) rt = fmax(rt, (2.0 * s1 / h) / ft);
                    if (s2 < 0.0) rc = fmax(rc, (2.0 * fabs(s2) / h) / fc);
                    // The comparisons above are false for NaN, and fmax passes over it, so a force
                    // that is not finite would otherwise leave no trace. INFINITY then survives
                    // every later fmax and makes the node fail.
                    if (!std::isfinite(s1) || !std::isfinite(s2)) rt = rc = INFINITY;
                }
            }
        }
        // Last guard for the area rule, which tests for a ratio above the tolerance: NaN would not
        // be above it and would count as complying.
        arr_SetDouble(*tracciones, i, std::isnan(rt) ? INFINITY : rt);
        arr_SetDouble(*compresiones, i, std::isnan(rc) ? INFINITY : rc);
    }
    return CIERTO;
}

// The return value tells whether the wall could be checked, not whether it complies. When it is
// FALSO both answers are FALSO as well, so a caller that must tell a failing wall from an
// unchecked one has to look at it.
BOOL armfab_comprueba(const array_t *nudos, double espesor_m, double c_cm, const datosCalc_t *datosCalc,
                      const CoefsComb *coefs, double f, BOOL *cumple_compresiones, BOOL *cumple_tracciones)
{
    ASERTO_PUNTERO(cumple_compresiones);
    ASERTO_PUNTERO(cumple_tracciones);
    if (cumple_compresiones == NULL || cumple_tracciones == NULL) return FALSO;
    *cumple_compresiones = *cumple_tracciones = FALSO;
    array_t *rt = NULL, *rc = NULL;
    if (!armfab_cocientes(nudos, espesor_m, c_cm, datosCalc, coefs, f, &rt, &rc)) return FALSO;
    array_t *e = estados_de({rt, rc});
    array_t *cumple = NULL;
    // Masonry uses a fixed share of 0.8 of the area, not a fraction from the caller. The states go
    // in as tension, then compression, the reverse of the order of the output parameters, so index
    // 0 belongs to cumple_tracciones.
    const BOOL bien = compar2d_fraccion_area(nudos, e, 0.8, &cumple, NULL, NULL);
    if (bien) {
        *cumple_tracciones = arr_GetBOOL(cumple, 0);
        *cumple_compresiones = arr_GetBOOL(cumple, 1);
    }
    arr_Destruir(cumple);
    libera_estados(e);
    arr_Destruir(rt);
    arr_Destruir(rc);
    return bien;
}
