// armptran.cpp - the ties of a shear-wall side (see armptran.h).
#define MODULO_FUENTE "armptran (VU2DAV)"
#include "armptran.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "armado2d.h"
#include "armpchk.h"
#include "armplong.h"
#include "armpnucl.h"
#include "compar2d.h"
#include "compcrit.h"
#include "critarm.h"
#include "datmater.h"
#include "dimarm2d.h"
#include "lamhorm.h"
#include "obramat.h"
#include "opccalc.h"
#include "tabrec.h"
#include "veassert.h"

// Components of the cell forces: Nx, Ny, Nxy, Qx, Qy.
static const int s_componentes[5] = {0, 1, 2, 6, 7};

// Gate for the functions below: once it passes, the floor range exists in both the wall and the
// building, the material indices are inside their tables, and each floor of the range has
// reinforcement and forces to dereference.
static BOOL legible(const datosPant_t *p, const obra_t *obra, uint16_t pi, uint16_t pf)
{
    if (p == NULL || obra == NULL || p->datosPlanta == NULL || pi > pf || pf >= p->numPlantas) return FALSO;
    // Wall floors are numbered from primeraPlanta in the building: a wall starting at 2 with pf =
    // 3 needs building floor 5 to exist.
    if ((uint32_t)p->primeraPlanta + pf >= obra->numPlantas || obra->planta == NULL || obra->datosRes.opcPil == NULL)
        return FALSO;
    if (obra->acero_barras_pilares.indice >= DatMater.numAceros || obra->acero_estr_pilares.indice >= DatMater.numAceros)
        return FALSO;
    if (obra_diametros_barras_pilares(obra) == NULL || obra_diametros_estr_pilares(obra) == NULL) return FALSO;
    for (uint32_t i = pi; i <= pf; i++) {
        if (p->datosPlanta[i].armado == NULL || p->datosPlanta[i].esf == NULL) return FALSO;
        if (obra->planta[p->primeraPlanta + i].horm_pilares_y_pantallas.indice >= DatMater.numHorms) return FALSO;
    }
    return CIERTO;
}

// The thickness of the first floor, which the last one must share.
static double espesor_rango(const datosPant_t *p, uint16_t pi, uint16_t pf)
{
    const double espesor_m = ARMP_espesor_lado_pantalla(p, pi);
    const datos_planta_pant_t *f = &p->datosPlanta[pf];
    ASERTO_TEXTO(fabs(espesor_m - f->espesorIzq - f->espesorDer) < .0001,
                 "fabs(espesor_m - pantalla->datosPlanta[plantaFinal].espesorIzq - "
                 "pantalla->datosPlanta[plantaFinal].espesorDer) < .0001");
    const datos_planta_pant_t *i = &p->datosPlanta[pi];
    // Mixing the left part of one floor with the right part of the other must give the same total.
    // This catches a shifted axis that equal totals hide: 0.15 + 0.15 and 0.10 + 0.20 both make
    // 0.30, but 0.15 + 0.20 makes 0.35.
    ASERTO(fabs(espesor_m - i->espesorIzq - f->espesorDer) < .0001);
    ASERTO(fabs(espesor_m - f->espesorIzq - i->espesorDer) < .0001);
    return espesor_m;
}

// Fills six values per hypothesis, starting at esf[6 * h]: the five components in the order of m,
// then a zero. Each is the mean of the cell's four corner nodes, so fila and columna must be below
// the number of cells, as the next row and column are read too.
void ARMP_esfuerzos_centro_celda(const datosPant_t *p, uint16_t fila, uint16_t columna, double *esf, uint16_t H,
                                 double ancho, array_t *const m[5])
{
    ASERTO_TEXTO(0 < H && H <= NUM_MAX_HIP_FRONT_TOTAL, "0 < numHipotesis && numHipotesis <= NUM_MAX_HIP_FRONT_TOTAL");
    const double coord_inicial_punto = columna * ancho / p->numTriang_x;
    // The last cell ends at ancho itself and not at a computed product, so rounding cannot push it
    // past the side and trip the assertion below. These coordinates serve only the assertions.
    const double coord_final_punto = columna + 1 == p->numTriang_x ? ancho : (columna + 1) * ancho / p->numTriang_x;
    ASERTO_TEXTO(0. <= coord_inicial_punto, "0. <= coord_inicial_punto");
    ASERTO_TEXTO(coord_final_punto <= ancho, "coord_final_punto <= ancho_lado");
    ASERTO_TEXTO(coord_inicial_punto < coord_final_punto, "coord_inicial_punto < coord_final_punto");
    for (uint16_t h = 0; h < H && h < NUM_MAX_HIP_FRONT_TOTAL; h++) {
        for (int k = 0; k < 5; k++) {
            const vmatr_matriz_t *a = (const vmatr_matriz_t *)arr_GetPuntero(m[k], h);
            const double suma = vmatr_get_coef_matriz(a, fila, columna) + vmatr_get_coef_matriz(a, fila + 1, columna) +
                                vmatr_get_coef_matriz(a, fila, columna + 1) +
                                vmatr_get_coef_matriz(a, fila + 1, columna + 1);
            // Corner values 1, 2, 3 and 6 have the mean 3 and are stored as 30. From forces in t
            // per metre, the factor 10 gives kg per centimetre (1000 kg over 100 cm).
            esf[6 * h + k] = suma / 4.0 * 10.0;
        }
        esf[6 * h + 5] = 0.0;
    }
}

// Finds the tie ratio that satisfies every cell, floor and combination by raising one running
// value whenever a check asks for more. Returns 1 as soon as oblique compression fails, otherwise
// 0. Refused input also returns 0 with a ratio of 0, so callers test legible first to tell it from
// a wall that needs no ties.
int ARMP_cuantia_transversal_necesaria(const datosPant_t *p, const obra_t *obra, uint16_t pi, uint16_t pf,
                                       const CoefsComb *coefs, double cuantiaMinima, double *cuantia,
                                       double pesimos[5])
{
    ASERTO_TEXTO(cuantiaMinima >= 0., "cuantiaMinima >= 0.");
    ASERTO_TEXTO(pi <= pf, "plantaInicial <= plantaFinal");
    *cuantia = 0.0;
    if (pesimos != NULL)
        for (int k = 0; k < 5; k++) pesimos[k] = 0.0;
    const uint16_t H = ARMP_num_hipotesis(obra, coefs);
    if (H == 0 || !legible(p, obra, pi, pf) || H != p->numHipotesis) return 0;
    const double ancho = ARMP_ancho_lado_pantalla(p);
    const double espesor_m = espesor_rango(p, pi, pf);
    if (!(espesor_m > 0.) || !(ancho > 0.)) return 0;
    // Reinforcement, effective depth and concrete are taken from the first floor alone and applied
    // to the forces of the whole range, so the floors are expected to share them.
    const armado2d_t *a = p->datosPlanta[pi].armado;
    const serie_diametros_t *V = obra_diametros_barras_pilares(obra), *T = obra_diametros_estr_pilares(obra);
    const double recub = obra->datosRes.opcPil->recubrimiento_geometrico_estribos;
    // Half the sum of the effective depths of the two directions, turned from metres to
    // centimetres: 0.25 and 0.27 give 26.
    const double d = (armado2d_CantoUtilVertical(recub, V, T, a, espesor_m) * 0.5 +
                      armado2d_CantoUtilHorizontal(recub, T, a, espesor_m) * 0.5) *
                     100.0;
    const double rv = armado2d_CuantiaGeometricaVertical(V, a, espesor_m);
    const double rh = armado2d_CuantiaGeometricaHorizontal(T, a, espesor_m);
    const uint16_t h = ARMP_hormigon_planta(p, obra, pi);
    const double fy = dmater_fyd(obra->acero_estr_pilares.indice) * 0.1;
    const double fcd = dmater_fcd_pilares(h) * 0.1, fct = dmater_fct(h) * 0.1;
    const double Vou = lamhorm_vou_kcm(h, d);

    std::vector<double> esf((size_t)6 * H), sec((size_t)6 * H);
    // Room for two sets of six forces, the most that one combination is expected to give.
    double conj[12];
    int resultado = 0;
    // Inside a session already opened by a caller this only nests, and matrices built earlier are
    // reused. From here on the function must not return before the matching close, which is why
    // the loops stop through resultado.
    ARMP_abre_matrices();
    for (uint32_t planta = pi; planta <= pf && resultado == 0; planta++) {
        const armp_matrices_planta_t *mp = ARMP_matrices_planta(p, (uint16_t)planta, H);
        if (mp == NULL) continue;
        array_t *const m[5] = {mp->componente[0], mp->componente[1], mp->componente[2], mp->componente[6],
                               mp->componente[7]};
        const uint16_t nty = p->datosPlanta[planta].numTriang_y;
        for (uint16_t fila = 0; fila < nty && resultado == 0; fila++)
            for (uint16_t col = 0; col < p->numTriang_x && resultado == 0; col++) {
                ARMP_esfuerzos_centro_celda(p, fila, col, esf.data(), H, ancho, m);
                for (uint16_t j = 0; j < H; j++) {   // the vertical direction first
                    const double *e = &esf[6 * j];
                    double *o = &sec[6 * j];
                    // The first two forces and the two shears change places, giving Ny, Nx, Nxy,
                    // Qy, Qx, because the check below takes the vertical direction first, like its
                    // arguments rv and rh.
                    o[0] = e[1], o[1] = e[0], o[2] = e[2], o[3] = e[4], o[4] = e[3], o[5] = 0.0;
                }
                for (uint16_t c = 0; c < coefs->numero && resultado == 0; c++) {
                    const int numCombs =
                        compar2d_esfuerzos_transversales(obra->datosCalc, coefs, c, sec.data(), conj, espesor_m);
                    ASERTO_TEXTO(numCombs == 1 || numCombs == 2, "numCombs == 1 || numCombs == 2");
                    // The second bound keeps the reads inside conj whatever count comes back.
                    for (int k = 0; k < numCombs && k < 2; k++) {
                        const double *e = &conj[6 * k];
                        double cfCompOblicua = 0.0, cfArmCortante = 0.0;
                        // The check is made with the ratio reached so far, so a cell already
                        // covered by the demand of an earlier one asks for nothing more.
                        lamhorm_comprueba_cortante(e[0], e[1], e[2], e[3], e[4], rv, rh, *cuantia, fcd, fct, fy, Vou, d,
                                                   &cfCompOblicua, &cfArmCortante);
                        // Oblique compression is not answered with more ties: the search ends, and
                        // the design function turns the result into PANT_ESPESOR_INSUFICIENTE.
                        if (cfCompOblicua > 1.0) {
                            resultado = 1;
                            break;
                        }
                        if (!(cfArmCortante > 1.0)) continue;
                        // The first demand needs a starting ratio, since multiplying zero would
                        // leave zero. The check is then repeated with that start. With a minimum
                        // of 0.002 and a repeated factor of 0.6, the factor is lifted to 1 and the
                        // ratio stays 0.002; a later cell with a factor of 1.5 raises it to 0.003.
                        if (*cuantia < 1e-10) {
                            *cuantia = cuantiaMinima > 0.0 ? cuantiaMinima : 1e-8;
                            lamhorm_comprueba_cortante(e[0], e[1], e[2], e[3], e[4], rv, rh, *cuantia, fcd, fct, fy,
                                                       Vou, d, &cfCompOblicua, &cfArmCortante);
                            // Keeps the ratio from falling below the starting value when that
                            // value is already more than enough.
                            if (cfArmCortante < 1.0) cfArmCortante = 1.0;
                        }
                        *cuantia *= cfArmCortante;
                        ASERTO_TEXTO(*cuantia > .00000001, "*cuantiaGeomNecesaria > .00000001");
                        if (pesimos != NULL) {
                            // The ratio never decreases, so the last set stored is the one that
                            // governs. The swap is undone here to hand it back as Nx, Ny, Nxy, Qx,
                            // Qy.
                            const double lado[5] = {e[1], e[0], e[2], e[4], e[3]};
                            memcpy(pesimos, lado, sizeof lado);
                        }
                    }
                }
            }
    }
    ARMP_cierra_matrices();
    return resultado;
}

// Only the tie data are copied; bars and error state of the other floors are left alone. Floors
// without reinforcement are skipped.
void ARMP_copia_armado_transversal(datos_planta_pant_t *dp, uint16_t pi, uint16_t pf)
{
    const armado2d_t *a = dp[pi].armado;
    if (a == NULL) return;
    for (uint32_t i = pi + 1u; i <= pf; i++) {
        armado2d_t *b = dp[i].armado;
        if (b == NULL) continue;
        b->indDiamTrans = a->indDiamTrans;
        b->sepHTrans = a->sepHTrans;
        b->sepVTrans = a->sepVTrans;
        b->numRamas = a->numRamas;
    }
}

void ARMP_marca_error_plantas(datos_planta_pant_t *dp, uint16_t pi, uint16_t pf, int32_t error)
{
    // The counter is wider than pf, so the loop also ends when pf is the largest 16-bit value.
    for (uint32_t i = pi; i <= pf; i++)
        if (dp[i].armado != NULL) {
            dp[i].armado->error = error;
            // Zero legs stands for no ties. Called with PANT_NO_ERROR, this function therefore
            // records a valid floor that needs none.
            dp[i].armado->numRamas = 0;
        }
}

static BOOL obligatorio(const armado2d_t *a, double espesor_m, double ancho, const serie_diametros_t *V)
{
    return critarm_Obligatorio_Armado_Transversal(a->caraDer.indDiamV, a->caraIzq.indDiamV, a->caraDer.separacionV,
                                                  a->caraIzq.separacionV, espesor_m, ancho, V);
}

// Only the presence of the variable counts, not its value.
static BOOL recomprobacion_pedida(void) { return getenv("ENPRUEBA") != NULL; }

// Designs one set of ties for the whole range: the demand is found over all its floors, the set is
// chosen from the first floor's bars, and the result is copied upwards. Each floor ends with the
// same ties, or with none and a common error state.
void ARMP_dimensiona_armado_transversal(datosPant_t *p, const obra_t *obra, uint16_t pi, uint16_t pf,
                                        const CoefsComb *coefs)
{
    ASERTO_TEXTO(pi <= pf, "plantaInicial <= plantaFinal");
    if (!legible(p, obra, pi, pf)) return;
    const double ancho = ARMP_ancho_lado_pantalla(p);
    const double espesor_m = espesor_rango(p, pi, pf);
    datos_planta_pant_t *dp = p->datosPlanta;
    armado2d_t *a = dp[pi].armado;
    // An error already on the first floor is spread over the range, and no ties are sought for
    // bars that were not solved.
    if (a->error != PANT_NO_ERROR) {
        ARMP_marca_error_plantas(dp, pi, pf, a->error);
        return;
    }
    ASERTO_TEXTO(dp[pf].armado->error == PANT_NO_ERROR, "pantalla->datosPlanta[plantaFinal].armado->error == PANT_NO_ERROR");
    // The legs are cleared before the checks that can end the design, so an early return leaves no
    // ties from a previous run.
    for (uint32_t i = pi; i <= pf; i++) dp[i].armado->numRamas = 0;
    if (pi < pf && !ARMP_comprueba_datos_plantas(p, obra, pi, pf)) return;
    const uint16_t h = ARMP_hormigon_planta(p, obra, pi);
    const double cuantiaMinima = critarm_Cuantia_Minima_Transversal(obra->acero_estr_pilares.indice, h);
    double cuantia = 0.0;
    // The minimum is passed as the starting ratio, so any shear demand gives at least that much;
    // without demand the ratio stays 0.
    if (ARMP_cuantia_transversal_necesaria(p, obra, pi, pf, coefs, cuantiaMinima, &cuantia, NULL) == 1) {
        ARMP_marca_error_plantas(dp, pi, pf, PANT_ESPESOR_INSUFICIENTE);
        return;
    }
    const serie_diametros_t *V = obra_diametros_barras_pilares(obra), *T = obra_diametros_estr_pilares(obra);
    // No cell asked for ties. They are still placed, at the minimum ratio, when the vertical bars
    // or the thickness make them compulsory; otherwise the range is recorded as valid without
    // ties.
    if (cuantia < 1e-9) {
        if (!obligatorio(a, espesor_m, ancho, V)) {
            ARMP_marca_error_plantas(dp, pi, pf, PANT_NO_ERROR);
            return;
        }
        cuantia = cuantiaMinima;
    }
    const tabla_armado_t *pil = obra->datosRes.tablaPil;
    const BOOL hay_diametros = pil != NULL && pil->diamPil.numDiamsEstr > 0 && pil->diamPil.indDiamEstr != NULL;
    uint16_t indDiam = 0, ramas = 0;
    double sepH = 0.0, sepV = 0.0;
    // A missing or empty diameter table short-circuits the search and is reported like a search
    // without a solution. The results go to local variables, so the reinforcement is not touched
    // unless the search succeeds.
    if (!hay_diametros ||
        !dimarm2d_ArmaduraTransversal(pil->diamPil.indDiamEstr, pil->diamPil.numDiamsEstr, V, T,
                                      obra->acero_barras_pilares.indice, obra->acero_estr_pilares.indice, &a->caraIzq,
                                      &a->caraDer, cuantia, espesor_m, ancho, &indDiam, &ramas, &sepH, &sepV)) {
        ARMP_marca_error_plantas(dp, pi, pf, PANT_IMPOSIBLE_ARMADO_TRANSVERSAL);
        return;
    }
    a->indDiamTrans = indDiam;
    a->numRamas = ramas;
    a->sepHTrans = sepH;
    a->sepVTrans = sepV;
    ARMP_copia_armado_transversal(dp, pi, pf);
    ASERTO_TEXTO(dp[pf].armado->error == PANT_NO_ERROR, "pantalla->datosPlanta[plantaFinal].armado->error == PANT_NO_ERROR");
    // Optional self-check: the ties just written go through the normal check, whose outcome feeds
    // the assertions only and does not alter the design.
    if (recomprobacion_pedida()) {
        array_t *errores = arr_Crear(0, elem_U_SHORT, 0);
        double cf_armado_cortante = 0.0;
        ARMP_comprueba_armado_transversal(p, obra, pi, pf, coefs, errores, &cf_armado_cortante);
        ASERTO_TEXTO(compcrit_hay_errores_en_criterios(errores) == FALSO,
                     "compcrit_hay_errores_en_criterios(errores) == FALSO");
        ASERTO_TEXTO(fabs(cf_armado_cortante) <= 1, "fabs(cf_armado_cortante) <= 1");
        arr_Destruir(errores);
    }
}

// Gives in cf the required ratio over the existing one, so 0.003 needed with 0.004 in place is
// 0.75 and anything above 1 fails. The criteria that are not met go to errores.
void ARMP_comprueba_armado_transversal(const datosPant_t *p, const obra_t *obra, uint16_t pi, uint16_t pf,
                                       const CoefsComb *coefs, array_t *errores, double *cf)
{
    ASERTO_TEXTO(cf != NULL, "(cf_armado_cortante) != NULL");
    ASERTO_TEXTO(pi <= pf, "plantaInicial <= plantaFinal");
    if (cf == NULL) return;
    *cf = 0.0;
    if (!legible(p, obra, pi, pf)) return;
    const double ancho = ARMP_ancho_lado_pantalla(p);
    const double espesor_m = espesor_rango(p, pi, pf);
    double requerida = 0.0;
    // A minimum of 0 is passed so that the result is the demand of the shear alone.
    const int bielas = ARMP_cuantia_transversal_necesaria(p, obra, pi, pf, coefs, 0.0, &requerida, NULL);
    const armado2d_t *a = p->datosPlanta[pi].armado;
    const serie_diametros_t *V = obra_diametros_barras_pilares(obra), *T = obra_diametros_estr_pilares(obra);
    // Runs before the return for oblique compression, so the criteria are listed in that case too.
    compcrit_comprueba_transversal(espesor_m, ancho, ARMP_hormigon_planta(p, obra, pi), a,
                                   obra->acero_barras_pilares.indice, obra->acero_estr_pilares.indice, V, T, errores);
    if (bielas == 1) {
        *cf = 2.0;
        return;
    }
    const double existente =
        a->numRamas > 0 ? armado2d_CuantiaTransversal(T, a->sepHTrans, a->sepVTrans, a->indDiamTrans, a->numRamas) : 0.0;
    // When ties are needed but practically none exist, the fixed value 2.0 marks the failure and
    // avoids dividing by zero.
    if (requerida > 1e-10) *cf = existente < 1e-9 ? 2.0 : requerida / existente;
    else *cf = 0.0;
}

// Check of a single floor that also returns the governing forces. Unlike in the ratio search,
// pesimos must be given here. It is not written when the floor cannot be read.
void ARMP_comprueba_armado_transversal_pesimos(const datosPant_t *p, const obra_t *obra, uint16_t planta,
                                               const CoefsComb *coefs, array_t *errores, double *cf,
                                               double pesimos[5])
{
    ASERTO_TEXTO(cf != NULL, "(cf_armado_cortante) != NULL");
    if (cf == NULL) return;
    *cf = 0.0;
    if (!legible(p, obra, planta, planta)) return;
    const double ancho = ARMP_ancho_lado_pantalla(p);
    const double espesor_m = ARMP_espesor_lado_pantalla(p, planta);
    const uint16_t h = ARMP_hormigon_planta(p, obra, planta);
    const double cuantiaGMinima = critarm_Cuantia_Minima_Transversal(obra->acero_estr_pilares.indice, h);
    ASERTO_TEXTO(cuantiaGMinima > 0., "cuantiaGMinima > 0.");
    const armado2d_t *a = p->datosPlanta[planta].armado;
    const serie_diametros_t *V = obra_diametros_barras_pilares(obra), *T = obra_diametros_estr_pilares(obra);
    const double existente =
        a->numRamas > 0 ? armado2d_CuantiaTransversal(T, a->sepHTrans, a->sepVTrans, a->indDiamTrans, a->numRamas) : 0.0;
    compcrit_comprueba_transversal(espesor_m, ancho, h, a, obra->acero_barras_pilares.indice,
                                   obra->acero_estr_pilares.indice, V, T, errores);
    double requerida = 0.0;
    if (ARMP_cuantia_transversal_necesaria(p, obra, planta, planta, coefs, 0.0, &requerida, pesimos) == 1) {
        *cf = 2.0;
        return;
    }
    // Undoes the factor 10 applied to the cell forces, back to the units of the nodal matrices.
    for (int k = 0; k < 5; k++) pesimos[k] *= 0.1;
    // Compulsory ties raise the requirement to the minimum: a demand of 0.001 with a minimum of
    // 0.002 becomes 0.002, and an existing 0.0025 then gives 0.8.
    if (requerida < cuantiaGMinima && obligatorio(a, espesor_m, ancho, V)) requerida = cuantiaGMinima;
    if (requerida > 1e-6) {
        if (existente < cuantiaGMinima) arr_AnyadirUShort(errores, 25);
        // Without ties cf stays 0 and the failure is told by the error codes, so callers must read
        // errores together with cf.
        if (existente < 1e-7) arr_AnyadirUShort(errores, 26);
        else *cf = requerida / existente;
        return;
    }
    *cf = 0.0;
    // A demand above zero but no more than 1e-6 is treated as none, so the forces stored for it
    // are cleared. With a demand of exactly zero none were stored, which the assertions confirm.
    if (requerida != 0.0) {
        for (int k = 0; k < 5; k++) pesimos[k] = 0.0;
    } else {
        ASERTO_TEXTO(fabs(pesimos[0]) < .0001, "fabs(pesimos_cortante[0]) < .0001");
        ASERTO_TEXTO(fabs(pesimos[1]) < .0001, "fabs(pesimos_cortante[1]) < .0001");
        ASERTO_TEXTO(fabs(pesimos[2]) < .0001, "fabs(pesimos_cortante[2]) < .0001");
        ASERTO_TEXTO(fabs(pesimos[3]) < .0001, "fabs(pesimos_cortante[3]) < .0001");
        ASERTO_TEXTO(fabs(pesimos[4]) < .0001, "fabs(pesimos_cortante[4]) < .0001");
    }
}
