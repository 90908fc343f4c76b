// obcmbtab.cpp - the combinations of one combination type as a table of
// coefficients, one row a combination and one column a hypothesis: over
// the real hypotheses as the combination module gives them, or over the
// solver (front) hypotheses, static ones folded onto their front
// hypothesis with their coefficient, dynamic ones spread over the modes by
// participation and modal coefficient, each row amplified for global
// stability (declared in obcmbtab.h); and the job's side of the
// combination module: opening it for the job's codes and the combination
// types in use, loading the group file of the job's hypothesis counts, and
// keeping the group chosen for each of the five front types in the
// calculation data (declared in acciones.h).  The five use flags of every
// call and the group fields go in the order CMB_DESPLAZAM, CMB_HORMIGON,
// CMB_ACERO_CON, CMB_ACERO_LAM, CMB_CIMENTACT.
//
// Mended faults (what was done, what is done, why):
// - A module whose hypothesis counts differ from the calculation data (the
//   library edited, or loaded for another set) was asserted and then
//   indexed out of step: the front table is refused with a warning and
//   left empty (0 combinations); obcmb_tabla_de_datos does the same for a
//   real table used with the calculation data.
// - More than NUM_MAX_HIP_FRONT_TOTAL front hypotheses was only asserted:
//   the front table is refused with a warning naming the limit.
// - grupocmb_actualiza also answers CIERTO when a chosen group changed (the
//   job's rebuild of its hypotheses tells its caller so), and loads the
//   library again only while the module is open and the job has static
//   hypotheses (the key needs them).
#define MODULO_FUENTE "obcmbtab (COMBS)"
#include <cmath>
#include <cstring>

#include "acciones.h"
#include "combinac.h"
#include "obcmbtab.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "veassert.h"

static BOOL tipo_real(int tipo) { return tipo >= CMB_HORMIGON && tipo <= CMB_ACERO_CON ? CIERTO : FALSO; }

static BOOL tipo_front(int tipo)
{
    return tipo == CMB_HORMIGON || tipo == CMB_DESPLAZAM || tipo == CMB_ACERO_CON || tipo == CMB_ACERO_LAM ||
                   tipo == CMB_CIMENTACT
               ? CIERTO
               : FALSO;
}

static void vacia(CoefsComb *t)
{
    t->numero = 0;
    t->coef = NULL;
}

static double *reserva(uint16_t filas, uint16_t columnas)
{
    return (double *)mem_calloc((size_t)filas * columnas > 0 ? (size_t)filas * columnas : 1, sizeof(double));
}

uint16_t obcmb_crea_coefs_comb(int tipo, CoefsComb *coefs)
{
    ASERTO_PUNTERO(coefs);
    if (coefs == NULL) return 0;
    vacia(coefs);
    coefs->numHipTotal = 0;
    memset(coefs->numHipTipo, 0, sizeof coefs->numHipTipo);
    ASERTO(tipo_real(tipo));
    const int32_t nh = cmb_GetNHps(), nc = cmb_GetNCombs(tipo);
    ASERTO(nh > 0);
    ASERTO(nc > 0);
    if (!tipo_real(tipo) || nh <= 0 || nc <= 0 || nh > 0xFFFF || nc > 0xFFFF) return 0;
    coefs->numHipTotal = (uint16_t)nh;
    for (int i = 0; i < 5; i++) coefs->numHipTipo[i] = (uint16_t)cmb_GetNHpsDeTipo(i);
    coefs->numero = (uint16_t)nc;
    coefs->coef = reserva(coefs->numero, coefs->numHipTotal);
    for (int32_t k = 0; k < nc; k++)
        for (int32_t j = 0; j < nh; j++) cmb_GetCoef(tipo, j + 1, k + 1, &coefs->coef[(size_t)k * nh + j]);
    return coefs->numero;
}

BOOL obcmb_tabla_de_datos(const datosCalc_t *d, const CoefsComb *coefs)
{
    if (coefs == NULL || coefs->numero == 0) return FALSO;
    if (coefs->numHipTotal == obcmb_numHipRealTotal(d)) return CIERTO;
    aviso_interno("La libreria de combinaciones tiene %u hipotesis y la obra %u: no se combinan", FALSO,
                  (unsigned)coefs->numHipTotal, (unsigned)obcmb_numHipRealTotal(d));
    return FALSO;
}

uint16_t obcmb_crea_coefs_comb_front(int tipo, const datosCalc_t *d, const datsismo_t *sismo, CoefsComb *coefs)
{
    ASERTO_PUNTERO(coefs);
    ASERTO_PUNTERO(d);
    if (coefs == NULL) return 0;
    vacia(coefs);
    coefs->numHipTotal = 0;
    memset(coefs->numHipTipo, 0, sizeof coefs->numHipTipo);
    ASERTO(tipo_front(tipo));
    if (d == NULL || !tipo_front(tipo)) return 0;
    const int32_t nc = cmb_GetNCombs(tipo);
    ASERTO(nc > 0);
    if (nc <= 0 || nc > 0xFFFF) return 0;
    const uint16_t F = d->numHipotesisFrontEstaticas, M = d->numModos, S = d->numHipotesisRealEstaticas;
    const uint16_t D = obcmb_numHipRealDinamicas(d);
    if ((unsigned)F + M > NUM_MAX_HIP_FRONT_TOTAL) {
        aviso_interno("Demasiadas hipotesis de calculo (%u): el maximo es %u", FALSO, (unsigned)(F + M),
                      (unsigned)NUM_MAX_HIP_FRONT_TOTAL);
        return 0;
    }
    for (int i = 0; i < 5; i++) {
        const unsigned esperado = i == 3 && D > 0 ? D : d->numTipos[i];
        if (esperado != (unsigned)cmb_GetNHpsDeTipo(i) || (i == 3 && D > 0 && d->numTipos[3] != 0)) {
            aviso_interno("La libreria de combinaciones no corresponde a las hipotesis de la obra", FALSO);
            return 0;
        }
    }
    if (D > 0 && d->coefParticipacion == NULL) {
        ASERTO_PUNTERO(d->coefParticipacion);
        return 0;
    }
    // Distinct front hypotheses per nature; one front hypothesis, one nature.
    int naturaleza[NUM_MAX_HIP_FRONT_TOTAL];
    for (int h = 0; h < NUM_MAX_HIP_FRONT_TOTAL; h++) naturaleza[h] = -1;
    for (uint16_t s = 0, i = 0, n = 0; s < S; s++) {
        while (i < 5 && n >= d->numTipos[i]) i++, n = 0;
        n++;
        const uint16_t h = d->indiceH[s];
        ASERTO(h < F);
        if (h >= F) return 0;
        ASERTO(naturaleza[h] < 0 || naturaleza[h] == i);
        if (naturaleza[h] < 0) {
            naturaleza[h] = i;
            coefs->numHipTipo[i]++;
        }
    }
    if (D > 0) coefs->numHipTipo[3] = M;
    coefs->numHipTotal = (uint16_t)(F + M);
    coefs->numero = (uint16_t)nc;
    coefs->coef = reserva(coefs->numero, coefs->numHipTotal);
    const BOOL ampliar = estab_hay_ampliacion(d->estab_global);
    for (int32_t k = 0; k < nc; k++) {
        double *fila = &coefs->coef[(size_t)k * coefs->numHipTotal];
        for (uint16_t j = 0; j < S + D; j++) {
            double c = 0.;
            cmb_GetCoef(tipo, j + 1, k + 1, &c);
            if (c == 0.) continue;
            BOOL dinamica = FALSO;
            uint16_t x = 0;
            obcmb_hip_est_o_din(d, j, &dinamica, &x);
            if (!dinamica) {
                fila[d->indiceH[x]] += c * d->coefH[x];
            } else {
                for (uint16_t m = 0; m < M; m++)
                    fila[F + m] += c * coefpart_participacion(d->coefParticipacion, sismo, m, x) *
                                   d->coefParticipacion->hip[x].modo[m].coefModo;
            }
        }
        if (ampliar) estab_amplifica(d->estab_global, F, sismo, d->coefParticipacion, fila);
    }
    return coefs->numero;
}

void obcmb_libera_coefs_comb(CoefsComb *coefs)
{
    if (coefs == NULL) return;
    ASERTO((coefs->numero == 0) == (coefs->coef == NULL));
    mem_free(coefs->coef);
    vacia(coefs);
}

BOOL obcmb_comb_con_dinamicas(const datosCalc_t *d, const CoefsComb *coefs, uint16_t comb)
{
    ASERTO(coefs->numHipTotal == obcmb_numHipRealTotal(d));
    if (comb >= coefs->numero || coefs->numHipTotal != obcmb_numHipRealTotal(d)) return FALSO;
    for (uint16_t k = 0; k < obcmb_numHipRealDinamicas(d); k++)
        if (coefs->coef[(size_t)comb * coefs->numHipTotal + obcmb_hip_real(d, CIERTO, k)] != 0.) return CIERTO;
    return FALSO;
}

BOOL obcmb_comb_con_dinamica_significativa(const datosCalc_t *d, const CoefsComb *coefs, uint16_t comb)
{
    if (comb >= coefs->numero || coefs->numHipTotal != obcmb_numHipRealTotal(d)) return FALSO;
    for (uint16_t k = 0; k < obcmb_numHipRealDinamicas(d); k++)
        if (std::fabs(coefs->coef[(size_t)comb * coefs->numHipTotal + obcmb_hip_real(d, CIERTO, k)]) > 1e-5)
            return CIERTO;
    return FALSO;
}

BOOL obcmb_comb_front_con_modos(const datosCalc_t *d, const CoefsComb *coefs, uint16_t comb)
{
    const uint16_t F = d->numHipotesisFrontEstaticas;
    ASERTO(coefs->numHipTotal == obcmb_numHipFrontTotal(d));
    if (comb >= coefs->numero || coefs->numHipTotal != obcmb_numHipFrontTotal(d)) return FALSO;
    for (uint16_t m = 0; m < d->numModos; m++)
        if (coefs->coef[(size_t)comb * coefs->numHipTotal + F + m] != 0.) return CIERTO;
    return FALSO;
}

/* ---------------------------------------------------------------- group choice */

static const int s_tipo_uso[5] = {CMB_DESPLAZAM, CMB_HORMIGON, CMB_ACERO_CON, CMB_ACERO_LAM, CMB_CIMENTACT};

// The chosen group of the k-th type of the order above.
static uint16_t *grupo_de(datosCalc_t *d, int k)
{
    uint16_t *const campos[5] = {&d->grupoCmbDesplazam, &d->grupoCmbHormigon, &d->grupoCmbAceroCon,
                                 &d->grupoCmbAceroLam, &d->grupoCmbCimentacT};
    return campos[k];
}

int grupocmb_num_grupos(int tipo)
{
    ASERTO(tipo_front(tipo));
    if (!tipo_front(tipo)) return 0;
    int n = cmb_GetNGrupos(tipo);
    ASERTO(n >= 0);
    return n < 0 ? 0 : n;
}

char *grupocmb_nombre_grupo(int tipo, int grupo)
{
    const int n = grupocmb_num_grupos(tipo);
    ASERTO(grupo >= 0 && grupo <= n);
    if (grupo <= 0 || grupo > n) return msg_expande_catalogo("/usr/VELK/Q8W/ENTPIL2", "#562#");
    char nombre[81] = {};
    cmb_GetNombreGrupo(tipo, grupo, 80, nombre);
    nombre[80] = '\0';
    return cad_duplica(nombre);
}

void grupocmb_ajusta_grupo(int tipo, uint16_t *grupo)
{
    ASERTO_PUNTERO(grupo);
    if (grupo == NULL) return;
    const int n = grupocmb_num_grupos(tipo);
    if (n == 1) *grupo = 1;
    else if (*grupo > n) *grupo = 0;
}

int32_t grupocmb_abre_combinaciones(datosCalc_t *d, BOOL desplazam, BOOL hormigon, BOOL aceroCon, BOOL aceroLam,
                                    BOOL cimentacT)
{
    ASERTO_PUNTERO(d);
    if (d == NULL) return 0;
    const BOOL usos[5] = {desplazam, hormigon, aceroCon, aceroLam, cimentacT};
    int16_t clave[MCA_NTIPOSHP];
    unsigned suma = 0;
    for (int i = 0; i < MCA_NTIPOSHP; i++) {
        clave[i] = (int16_t)d->numTipos[i];
        suma += d->numTipos[i];
    }
    ASERTO(d->numHipotesisRealEstaticas > 0);
    ASERTO(suma == d->numHipotesisRealEstaticas);
    ASERTO(d->numTipos[4] == 0);
    clave[3] = (int16_t)(clave[3] + obcmb_numHipRealDinamicas(d));
    uint16_t grupos[MCA_TAMTIPOSUSO];
    memset(grupos, 0, sizeof grupos);
    for (int k = 0; k < 5; k++)
        if (usos[k]) grupos[s_tipo_uso[k]] = *grupo_de(d, k);
    return cmb_Lee(clave, grupos);
}

void grupocmb_inicia(datosCalc_t *datosCalc, int32_t normaHorm, int32_t normaAceroConf, int32_t normaAceroLam,
                     BOOL desplazam, BOOL hormigon, BOOL aceroCon, BOOL aceroLam, BOOL cimentacT)
{
    ASERTO_PUNTERO(datosCalc);
    const BOOL usos[5] = {desplazam, hormigon, aceroCon, aceroLam, cimentacT};
    signed char activos[MCA_TAMTIPOSUSO];
    memset(activos, 0, sizeof activos);
    for (int k = 0; k < 5; k++)
        if (usos[k]) activos[s_tipo_uso[k]] = 1;
    cmb_Abre(NULL, NULL, activos, normaHorm - 1, normaAceroLam - 1, normaAceroConf - 1);
    if (datosCalc == NULL) return;
    grupocmb_abre_combinaciones(datosCalc, desplazam, hormigon, aceroCon, aceroLam, cimentacT);
    for (int k = 0; k < 5; k++)
        if (usos[k]) grupocmb_ajusta_grupo(s_tipo_uso[k], grupo_de(datosCalc, k));
}

BOOL grupocmb_actualiza(datosCalc_t *datosCalc, BOOL desplazam, BOOL hormigon, BOOL aceroCon, BOOL aceroLam,
                        BOOL cimentacT)
{
    ASERTO_PUNTERO(datosCalc);
    if (datosCalc == NULL) return FALSO;
    const BOOL usos[5] = {desplazam, hormigon, aceroCon, aceroLam, cimentacT};
    // The hypothesis counts may have changed: the file of the new set.
    if (cmb_Abierto() && datosCalc->numHipotesisRealEstaticas > 0)
        grupocmb_abre_combinaciones(datosCalc, desplazam, hormigon, aceroCon, aceroLam, cimentacT);
    BOOL cambio = FALSO;
    for (int k = 0; k < 5; k++) {
        if (!usos[k]) continue;
        const uint16_t antes = *grupo_de(datosCalc, k);
        grupocmb_ajusta_grupo(s_tipo_uso[k], grupo_de(datosCalc, k));
        if (*grupo_de(datosCalc, k) != antes) cambio = CIERTO;
    }
    return cambio;
}
