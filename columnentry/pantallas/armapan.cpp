// armapan.cpp - the design driver of a shear-wall side and its compliance
// summary (see armapan.h).
#define MODULO_FUENTE "armapan (VU2DAV)"
#include "armapan.h"

#include <cmath>

#include "armado2d.h"
#include "armpchk.h"
#include "armplong.h"
#include "armpnucl.h"
#include "armptran.h"
#include "compcrit.h"
#include "veassert.h"

// Checks one floor of a wall side, or designs the whole side and stores each floor's verdict. A
// floor check runs the data checks, then the meshes, then the ties, and skips the ties when the
// meshes raise a blocking criterion. ARMP_dimensiona_pantalla fills the floor records range by
// range from the top, since each range reads the bars of the floor above it, and then runs the
// summary on every floor. The opens and closes of the force matrices nest, so each path out must
// close what it opened.
array_t *ARMP_comprueba_planta(const datosPant_t *p, const obra_t *obra, uint16_t planta, const CoefsComb *coefs,
                               double *cvd, double *chd, double *chord, double *cvi, double *chi, double *chori,
                               double *ct)
{
    ARMP_abre_matrices();
    double *f[7] = {cvd, chd, chord, cvi, chi, chori, ct};
    for (double *x : f) ASERTO_PUNTERO(x);
    double basura[7];
    // A null output is reported and then pointed at a scratch slot, so the loops and calls below
    // can write through all seven pointers without testing them.
    for (int k = 0; k < 7; k++)
        if (f[k] == NULL) f[k] = &basura[k];
    for (double *x : f) *x = ARMP_FACTOR_SIN_COMPROBAR;
    // On bad data the factors keep ARMP_FACTOR_SIN_COMPROBAR and the caller still gets a new empty
    // array to free, so an empty list alone does not mean that the floor complies.
    if (!ARMP_comprueba_datos_plantas(p, obra, planta, planta)) {
        ARMP_cierra_matrices();
        return arr_Crear(0, elem_U_SHORT, 0);
    }
    array_t *errores = ARMP_comprueba_armado_longitudinal(p, obra, planta, planta, coefs, NULL, FALSO, FALSO, NULL, f[0],
                                                          f[1], f[2], f[3], f[4], f[5]);
    if (compcrit_hay_errores_graves(errores)) {
        // -2 fails the summary's test, because fabs(-2) = 2 is above 1.
        for (double *x : f) *x = -2.0;
    } else {
        ARMP_comprueba_armado_transversal(p, obra, planta, planta, coefs, errores, f[6]);
    }
    ARMP_cierra_matrices();
    return errores;
}

// Same order of checks as ARMP_comprueba_planta, with the governing forces added. On failed data
// pesimos and pesimos_cortante are not written, so look at the factors before reading them.
array_t *ARMP_comprueba_planta_pesimos(const datosPant_t *p, const obra_t *obra, uint16_t planta,
                                       const CoefsComb *coefs, double factores[7], double pesimos[6][6],
                                       double pesimos_cortante[5])
{
    ARMP_abre_matrices();
    for (int k = 0; k < 7; k++) factores[k] = ARMP_FACTOR_SIN_COMPROBAR;
    if (!ARMP_comprueba_datos_plantas(p, obra, planta, planta)) {
        ARMP_cierra_matrices();
        return arr_Crear(0, elem_U_SHORT, 0);
    }
    array_t *errores = ARMP_comprueba_armado_longitudinal_pesimos(p, obra, planta, coefs, factores, pesimos);
    if (compcrit_hay_errores_graves(errores)) {
        for (int k = 0; k < 7; k++) factores[k] = -2.0;
        factores[5] = -1.0;
    } else {
        ARMP_comprueba_armado_transversal_pesimos(p, obra, planta, coefs, errores, &factores[6], pesimos_cortante);
    }
    ARMP_cierra_matrices();
    return errores;
}

array_t *ARMP_resumen_cumplimiento(const datosPant_t *p, const obra_t *obra, uint16_t planta, const CoefsComb *coefs,
                                   BOOL *vd, BOOL *hd, BOOL *vi, BOOL *hi, BOOL *tr, BOOL *esp, double *factor)
{
    ASERTO_TEXTO(vd != NULL, "(cumple_arm_vertical_der) != NULL");
    ASERTO_TEXTO(hd != NULL, "(cumple_arm_horizontal_der) != NULL");
    ASERTO_TEXTO(vi != NULL, "(cumple_arm_vertical_izq) != NULL");
    ASERTO_TEXTO(hi != NULL, "(cumple_arm_horizontal_izq) != NULL");
    ASERTO_TEXTO(tr != NULL, "(cumple_armado_transversal) != NULL");
    ASERTO_TEXTO(esp != NULL, "(cumple_espesor_hormigon) != NULL");
    ASERTO_TEXTO(factor != NULL, "(factor_cumplimiento) != NULL");
    double c[7];
    array_t *errores = ARMP_comprueba_planta(p, obra, planta, coefs, &c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[6]);
    BOOL b[6];
    b[0] = fabs(c[0]) <= 1;
    b[1] = fabs(c[1]) <= 1;
    b[2] = fabs(c[3]) <= 1;
    b[3] = fabs(c[4]) <= 1;
    b[4] = fabs(c[6]) <= 1;
    // The two concrete factors share one answer: 0.8 on the right and 1.2 on the left give FALSO
    // here, and so a factor_cumplimiento of 0.
    b[5] = fabs(c[2]) <= 1 && fabs(c[5]) <= 1;
    BOOL *salida[6] = {vd, hd, vi, hi, tr, esp};
    BOOL todos = CIERTO;
    for (int k = 0; k < 6; k++) {
        if (salida[k] != NULL) *salida[k] = b[k];
        todos = todos && b[k];
    }
    if (factor != NULL) *factor = todos ? 1.0 : 0.0;
    return errores;
}

BOOL ARMP_dimensiona_pantalla(datosPant_t *p, obra_t *obra, const CoefsComb *coefs)
{
    const BOOL lado_ok = ARMP_comprueba_datos_pantalla(p, obra);
    const BOOL obra_ok = obra != NULL && ARMP_comprueba_datos_obra(obra);
    if (!lado_ok || !obra_ok || ARMP_num_hipotesis(obra, coefs) == 0 ||
        ARMP_num_hipotesis(obra, coefs) != p->numHipotesis)
        return FALSO;
    ARMP_abre_matrices();
    // Ties left by an earlier design could make the floors of one range differ in
    // ARMP_comprueba_datos_plantas, which the mesh check runs on ranges of several floors. With
    // all of them cleared the meshes can be sought first.
    for (uint16_t i = 0; i < p->numPlantas; i++) p->datosPlanta[i].armado->numRamas = 0;
    const uint16_t ultima_planta = (uint16_t)(p->numPlantas - 1);
    const uint16_t penultima_planta = ultima_planta > 0 ? (uint16_t)(ultima_planta - 1) : 0;
    // Starts one past the top because the loop decrements first. With 5 floors the first range
    // ends at floor 4; if it is widened down to floor 2, the next one ends at floor 1.
    uint16_t planta_inicial = p->numPlantas;
    do {
        planta_inicial--;
        const uint16_t planta_final = planta_inicial;
        ARMP_amplia_tramo_plantas(p, obra, &planta_inicial, planta_final);
        ASERTO_TEXTO(planta_inicial < 50000 && planta_final < 50000, "plantaInicial < 50000 && plantaFinal < 50000");
        continuidad_vertical_t cv;
        ARMP_criterios_continuidad(p, obra, &cv, ultima_planta, penultima_planta, planta_final);
        ARMP_dimensiona_armado_longitudinal(p, obra, planta_inicial, planta_final, &cv, coefs);
        ARMP_dimensiona_armado_transversal(p, obra, planta_inicial, planta_final, coefs);
    } while (planta_inicial > 0);

    for (uint16_t i = 0; i < p->numPlantas; i++) {
        armado2d_t *a = p->datosPlanta[i].armado;
        BOOL vd, hd, vi, hi, tr, esp;
        array_t *errores = ARMP_resumen_cumplimiento(p, obra, i, coefs, &vd, &hd, &vi, &hi, &tr, &esp,
                                                     &a->factor_cumplimiento);
        // The record owns its list, so the old one is freed before the new pointer replaces it.
        if (a->errores_criterios != NULL) arr_Destruir(a->errores_criterios);
        a->errores_criterios = errores;
        // Floors with a design error still get their summary, but not these assertions, which
        // describe a finished design.
        if (a->error == PANT_NO_ERROR) {
            ASERTO_TEXTO(compcrit_hay_errores_en_criterios(errores) == FALSO,
                         "compcrit_hay_errores_en_criterios(errores) == FALSO");
            ASERTO_TEXTO(vd, "cumple_arm_vertical_der");
            ASERTO_TEXTO(hd, "cumple_arm_horizontal_der");
            ASERTO_TEXTO(vi, "cumple_arm_vertical_izq");
            ASERTO_TEXTO(hi, "cumple_arm_horizontal_izq");
            ASERTO_TEXTO(tr, "cumple_armado_transversal");
            ASERTO_TEXTO(esp, "cumple_espesor_hormigon");
        }
    }
    ARMP_cierra_matrices();
    return CIERTO;
}
