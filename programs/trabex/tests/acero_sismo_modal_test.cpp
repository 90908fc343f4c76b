// A steel storey under ASD 89 in the example job, which keeps its modal
// seismic action (its shear wall taken away): the top storey of P2 a member
// of the job's IPE series, the job calculated as the solver leaves it with
// an axial compression N in the dead-load hypothesis at every force point
// of the storey's spans (every other force 0), the columns designed from
// TRABEX (the calculation row's re-design) and the job saved on closing.
//
// By hand, for each profile of the series (AISC ASD 89):
//   - lambda = max(Lx / iz, Ly / iy), a compressed member refused above 200;
//   - Cc = sqrt(2 pi^2 E / Fy); lambda < Cc: Fa = (1 - c^2 / 2) Fy /
//     (5/3 + 3c/8 - c^3/8), c = lambda / Cc; otherwise
//     Fa = 12 pi^2 E / (23 lambda^2) (E2-1, E2-2);
//   - each combination j of the job's rolled-steel table gives
//     gamma_j N / A / Fa, gamma_j its factor of the dead load, times 0.75
//     (the one-third increase of the allowable stresses) only when a wind,
//     a seismic or a dynamic hypothesis enters it.
// N is chosen so that the first profile not refused has a ratio of 1.15 on
// the gravity combinations: with every combination of the job taken as
// seismic it would pass (0.86); it fails, and the stored profile is the
// lightest one whose hand ratio passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "acerolam.h"
#include "camino_acero_prueba.h"
#include "descperf.h"
#include "obcmbtab.h"
#include "obrapath.h"
#include "obtramo.h"
#include "prueba_ejemplo_acero.h"
#include "velkdir.h"

namespace {

using namespace camino_acero;

const int ASD = 3;
const double X_P2 = 5.5, Y_FILA_1 = 0.0;
const double PI2 = 9.869604401089358;

// Fa of ASD 89 E2-1 / E2-2, kp/cm2.
double fa_admisible(double lambda, double fy, double E)
{
    const double Cc = std::sqrt(2.0 * PI2 * E / fy);
    if (lambda >= Cc) return 12.0 * PI2 * E / (23.0 * lambda * lambda);
    const double c = lambda / Cc;
    return fy * (1.0 - c * c / 2.0) / (5.0 / 3.0 + 3.0 / 8.0 * c - c * c * c / 8.0);
}

// The storey's spans given the axial force axil (t, compression positive)
// in front hypothesis 0 at every force point of the job's EHP; false when
// the file cannot be written.
bool axil_en_planta(const prueba_acero_ejemplo_t &d, double axil)
{
    if (!prueba_lee_obra(OBRA)) return false;
    const uint16_t nh = obcmb_numHipFrontTotal(vdefObra.datosCalc);
    char *ruta = opath_fichero_obra_tmp(vdefObra.nombre, ".EHP");
    char sis[VELK_MAX_PATH];
    vdir_ruta_sistema(ruta, sis, sizeof sis);
    cad_libera(ruta);
    FILE *f = std::fopen(sis, "r+b");
    bool bien = f != NULL && d.pilar < vdefObra.numPilares;
    int puntos = 0;
    const pilar_t *p = bien ? &vdefObra.pilar[d.pilar] : NULL;
    for (uint16_t t = 0; bien && t < obtramo_num_tramos(p); t++) {
        int planta = 0;
        obtramo_planta_y_tramo(p, t, &planta, NULL);
        if (planta != (int)d.planta) continue;
        const calc_tramo_t *c = obtramo_calculo(p, t);
        bien = c != NULL;
        for (uint16_t e = 0; bien && e < c->numPuntosEsf; e++, puntos++) {
            const long doble = (long)nh * ((long)c->posEsfuerzos + 6L * e);
            bien = std::fseek(f, 8L * doble, SEEK_SET) == 0 && std::fwrite(&axil, sizeof axil, 1, f) == 1;
        }
    }
    if (f != NULL) bien = std::fclose(f) == 0 && bien;
    obra_libera(&vdefObra);
    return bien && puntos > 0;
}

class AceroSismoModal : public Camino {};

TEST_F(AceroSismoModal, LaCombinacionGravitatoriaNoTomaElAumentoDeUnTercio)
{
    ASSERT_TRUE(prueba_quita_pantallas_ejemplo(OBRA));
    prueba_acero_ejemplo_t d;
    ASSERT_TRUE(prueba_calcula_ejemplo_con_acero(
        OBRA, X_P2, Y_FILA_1, "IPE", 0, [](uint16_t, uint16_t, uint16_t) { return prueba_conjunto_t{{5.0, 0.1, 0.1}}; },
        &d, ASD))
        << "no IPE series, or no P2";

    // the rolled-steel table: each combination's dead-load factor and
    // whether it takes the increase
    ASSERT_TRUE(prueba_lee_obra(OBRA));
    ASSERT_EQ(vdefObra.normaAceroLam, ASD);
    const datosCalc_t *dc = vdefObra.datosCalc;
    ASSERT_GT(obcmb_numHipRealDinamicas(dc), 0) << "the example job has lost its modal seismic action";
    ASSERT_EQ(dc->numModos, 9);
    CoefsComb frente{}, real{};
    ASSERT_GT(obcmb_crea_coefs_comb_front(CMB_ACERO_LAM, dc, vdefObra.sismo, &frente), 0);
    ASSERT_EQ(obcmb_crea_coefs_comb(CMB_ACERO_LAM, &real), frente.numero);
    std::vector<double> gamma;
    std::vector<bool> aumento;
    for (uint16_t j = 0; j < frente.numero; j++) {
        gamma.push_back(frente.coef[(size_t)j * frente.numHipTotal + 0]);
        bool v = false;
        for (uint16_t k = 0; k < dc->numHipotesisRealEstaticas; k++) {
            const uint16_t h = obcmb_hip_real(dc, FALSO, k);
            const int nat = obcmb_naturaleza_hipotesis(dc, h, NULL);
            if (std::fabs(real.coef[(size_t)j * real.numHipTotal + h] * dc->coefH[k]) > 1e-5 && (nat == 3 || nat == 4))
                v = true;
        }
        for (uint16_t k = 0; k < obcmb_numHipRealDinamicas(dc); k++)
            if (std::fabs(real.coef[(size_t)j * real.numHipTotal + obcmb_hip_real(dc, CIERTO, k)]) > 1e-5) v = true;
        aumento.push_back(v);
    }
    obcmb_libera_coefs_comb(&frente);
    obcmb_libera_coefs_comb(&real);
    double gravitatoria = 0.0, con_aumento = 0.0;
    for (size_t j = 0; j < gamma.size(); j++)
        (aumento[j] ? con_aumento : gravitatoria) = std::max(aumento[j] ? con_aumento : gravitatoria, gamma[j]);
    ASSERT_GT(gravitatoria, 0.0) << "no gravity combination in the table";
    ASSERT_GT(con_aumento, 0.0) << "no seismic combination in the table";
    // the gravity combinations govern once the seismic ones take the increase
    const double factor = std::max(gravitatoria, 0.75 * con_aumento);
    ASSERT_EQ(factor, gravitatoria);

    // the storey's spans and each profile's slenderness and Fa
    const pilar_t *p = &vdefObra.pilar[d.pilar];
    array_t *series = vdefObra.datosRes.series_perfiles;
    const double fy = acerolam_limite_elastico_kp_cm2(vdefObra.acero_perfiles_lam_pilares.indice), E = 2100000.0;
    const serie_t *ser = (const serie_t *)arr_GetPuntero(series, d.serie);
    double Lx = 0, Ly = 0, L = 0;
    for (uint16_t t = 0; t < obtramo_num_tramos(p) && L == 0; t++) {
        int ipl = 0;
        obtramo_planta_y_tramo(p, t, &ipl, NULL);
        if (ipl == (int)d.planta) obtramo_longitudes_pandeo(&vdefObra, p, t, &Lx, &Ly, &L);
    }
    ASSERT_GT(L, 2.0);
    std::vector<double> area, fa;   // cm2, kp/cm2 (0: refused)
    for (uint16_t k = 0; k < serperf_num_perfiles(ser); k++) {
        miembro_metalico_t *m = prueba_miembro_de_serie(series, d.serie, k);
        const double A = pzmetopr_dato_real(m, series, 13) * 1e4, Iy = pzmetopr_dato_real(m, series, 14) * 1e8,
                     Iz = pzmetopr_dato_real(m, series, 15) * 1e8;
        pzmetstr_libera(m);
        const double lambda = std::max(Lx * 100.0 / std::sqrt(Iz / A), Ly * 100.0 / std::sqrt(Iy / A));
        area.push_back(A);
        fa.push_back(lambda > 200.0 ? 0.0 : fa_admisible(lambda, fy, E));
    }
    obra_libera(&vdefObra);
    size_t k0 = 0;
    while (k0 < fa.size() && fa[k0] == 0.0) k0++;
    ASSERT_LT(k0 + 1, fa.size());
    // N (t) giving the first profile not refused a ratio of 1.15
    const double N = 1.15 * area[k0] * fa[k0] / (factor * 1000.0);
    ASSERT_TRUE(axil_en_planta(d, N));
    std::vector<double> razon;
    for (size_t k = 0; k < fa.size(); k++) razon.push_back(fa[k] == 0.0 ? 1e9 : factor * N * 1000.0 / area[k] / fa[k]);
    size_t k = k0;
    while (k < razon.size() && razon[k] > 1.0) k++;
    ASSERT_LT(k, razon.size());
    EXPECT_GT(k, k0);
    EXPECT_LT(razon[k], 0.99) << razon[k];
    // every combination taking the increase would have passed the first
    EXPECT_LT(0.75 * razon[k0], 0.99);

    ASSERT_TRUE(prueba_lee_obra(OBRA));   // the re-design lets the job go first
    ASSERT_NO_FATAL_FAILURE(redisena_en_trabex());
    p = &vdefObra.pilar[d.pilar];
    int tramos = 0;
    for (uint16_t t = 0; t < obtramo_num_tramos(p); t++) {
        int ipl = 0;
        obtramo_planta_y_tramo(p, t, &ipl, NULL);
        if (ipl != (int)d.planta) continue;
        tramos++;
        const tramo_result_t *r = obtramo_resultado(p, t);
        ASSERT_NE(r, nullptr) << t;
        EXPECT_FALSE(r->insuficiente) << t;
        ASSERT_NE(r->rm.perfil, nullptr) << t;
        EXPECT_EQ(r->rm.perfil->indice_serie, d.serie) << t;
        EXPECT_EQ(r->rm.perfil->indice_perfil, k) << "tramo " << t << ": hand ratios " << razon[k0] << " (profile "
                                                  << k0 << "), " << razon[k] << " (profile " << k << ")";
    }
    EXPECT_GT(tramos, 0);
    std::printf("N %.3f t, factor %.3f, perfil %zu razon %.4f, perfil %zu razon %.4f\n", N, factor, k0, razon[k0], k,
                razon[k]);
}

}  // namespace
