// A column of rolled equal angles on the real road, under MV-103: the
// one-way example job without its shear wall, the top storey of P2 made
// the simple member of the smallest profile of a series of rolled equal
// angles the job is given (L 60.6, L 120.12, L 150.15, plate model),
// calculated by the driver (TAKRA, NOLTRA, GALEND, KIRVO, KONDRA); the
// whole road is run once, in one test.
//
// By hand, from the plate model of each angle (legs b by t):
//   - A = t (2 b - t), the centroid c from the backs of the legs, Iy = Iz
//     and Iyz of the two rectangles, Imin = Iy - |Iyz| (principal axes at
//     45 degrees);
//   - the slenderness about the minor principal axis, L / sqrt(Imin / A),
//     L the span's free height (the buckling factors 1): the smallest
//     angle is above MV-103's limit of 200 and every combination of the
//     span compresses it, so the check refuses it with error 40;
//   - the next angle below it, and clear of its strength under every
//     combination by a bound: sigma <= omega |N| / A + sqrt(2) |M| rho /
//     Imin (|M| the moment vector's size, rho the farthest point from the
//     centroid, any axis through it having I >= Imin), tau <= (|Qx| + |Qy|)
//     / ((b - t) t) + |T| t / It, sqrt(sigma^2 + 3 tau^2) < fy.
// KONDRA designs the storey with the second angle (the next one after the
// too slender one), none of its spans insufficient; TRABEX's re-design of
// the columns (saved on closing) gives the same, with no "not available"
// box, exit 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "camino_acero_prueba.h"
#include "creaperf.h"
#include "defperf.h"
#include "pzmetten.h"

namespace {

using namespace camino_acero;

const int MV103 = 1;
const double PI2 = 9.869604401089358;

// An equal angle of legs b and thickness t (cm) by its plates: the
// vertical leg b by t at the back, the horizontal leg (b - t) by t.
struct angular_t {
    double b, t, A, c, I, Iyz, Imin, rho, It;
};

angular_t angular(double b, double t)
{
    angular_t a{b, t, 0, 0, 0, 0, 0, 0, 0};
    const double A1 = b * t, A2 = (b - t) * t;
    a.A = A1 + A2;
    // centroid from the back of the vertical leg (and, alike, of the
    // horizontal one)
    a.c = (A1 * t / 2 + A2 * (t + b) / 2) / a.A;
    // the vertical leg's centre (t/2, b/2), the horizontal one's ((b+t)/2, t/2)
    const double y1 = t / 2 - a.c, z1 = b / 2 - a.c, y2 = (b + t) / 2 - a.c, z2 = t / 2 - a.c;
    a.I = t * b * b * b / 12 + A1 * z1 * z1 + (b - t) * t * t * t / 12 + A2 * z2 * z2;
    a.Iyz = A1 * y1 * z1 + A2 * y2 * z2;
    a.Imin = a.I - std::fabs(a.Iyz);
    a.rho = std::sqrt((b - a.c) * (b - a.c) + a.c * a.c);
    a.It = (b * t * t * t + (b - t) * t * t * t) / 3;
    return a;
}

double omega_mv103(double lambda, double fy, double E)
{
    const double k = PI2 * E / (fy * lambda * lambda), kp = (k + 1.3) / 2.0;
    return std::max(1.0, 1.0 / (kp - std::sqrt(kp * kp - k)));
}

// The check's forces of one stored set: compression negative (the
// others are not needed by the slenderness refusal).
struct sets_t {
    const std::vector<fuerzas_t> *c;
};
void axil_de(const void *d, int i, double *N, double *Vy, double *Vz, double *T, double *My, double *Mz, int16_t *inc)
{
    const fuerzas_t &f = (*((const sets_t *)d)->c)[(size_t)i];
    *N = -f[0];
    *Vy = *Vz = *T = *My = *Mz = 0.0;
    *inc = 0;
}

class CaminoAceroAngular : public camino_acero::Camino {};

TEST_F(CaminoAceroAngular, ElAngularDemasiadoEsbeltoSeRechazaYSeEligeElSiguiente)
{
    ASSERT_TRUE(prueba_unidir_sin_pantalla(OBRA, PRUEBA_UNIDIR_SIN_SISMO));
    lee();
    if (vdefObra.datosRes.series_perfiles == NULL || arr_GetNumElementos(vdefObra.datosRes.series_perfiles) == 0)
        bibperf_series_obra(&vdefObra.datosRes.series_perfiles, NULL, NULL, NULL);
    if (vdefObra.normaAceroLam != MV103) obra_cambia_norma_acero_lam(&vdefObra, MV103);
    array_t *series = vdefObra.datosRes.series_perfiles;
    // the series of rolled equal angles, from their plates
    const double lados[3] = {6.0, 12.0, 15.0}, espesores[3] = {0.6, 1.2, 1.5};
    serie_t *nueva = serperf_crea("L", "Angular de lados iguales", DEFPERF_ANGULAR_SIMETRICO_LAMINADO);
    for (int k = 0; k < 3; k++) {
        array_t *d = NULL, *f = NULL;
        creaperf_crea_angular_simetrico_laminado(lados[k] / 100, espesores[k] / 100, NULL, NULL, NULL, NULL, NULL, NULL,
                                                 NULL, NULL, &d, &f);
        serperf_anyade_perfil(nueva, ("L" + std::to_string((int)(lados[k] * 10))).c_str(), d, f);
        arr_Destruir(d);
        arr_Destruir(f);
    }
    arr_AnyadirPuntero(series, nueva);
    const uint16_t serie = (uint16_t)(arr_GetNumElementos(series) - 1);
    const uint16_t ip = pilar("P2");
    ASSERT_NE(ip, UINT16_MAX);
    ASSERT_NO_FATAL_FAILURE(calcula_con_pieza(ip, series, serie, MV103));
    series = vdefObra.datosRes.series_perfiles;
    const pilar_t *p = &vdefObra.pilar[ip];
    const uint16_t planta = (uint16_t)(p->numPlantas - 1);

    // the profiles by hand, and as the job's profiles hold them
    std::vector<angular_t> perfiles;
    for (uint16_t k = 0; k < 3; k++) {
        perfiles.push_back(angular(lados[k], espesores[k]));
        miembro_metalico_t *m = prueba_miembro_de_serie(series, serie, k);
        EXPECT_NEAR(pzmetopr_dato_real(m, series, 13) * 1e4, perfiles[k].A, 1e-6 * perfiles[k].A) << k;
        EXPECT_NEAR(pzmetopr_dato_real(m, series, 25) * 1e8, perfiles[k].Imin, 1e-3 * perfiles[k].Imin) << k;
        pzmetstr_libera(m);
    }

    CoefsComb coefs{};
    ASSERT_GT(obcmb_crea_coefs_comb_front(CMB_ACERO_LAM, vdefObra.datosCalc, vdefObra.sismo, &coefs), 0);
    const uint16_t nh = obcmb_numHipFrontTotal(vdefObra.datosCalc);
    const double fy = acerolam_limite_elastico_kp_cm2(vdefObra.acero_perfiles_lam_pilares.indice);
    const double E = 2100000.0;
    int tramos = 0;
    for (uint16_t t = 0; t < obtramo_num_tramos(p); t++) {
        int ipl = 0;
        obtramo_planta_y_tramo(p, t, &ipl, NULL);
        if (ipl != planta) continue;
        tramos++;
        SCOPED_TRACE("tramo " + std::to_string(t));
        const calc_tramo_t *c = obtramo_calculo(p, t);
        ASSERT_NE(c, nullptr);
        std::vector<fuerzas_t> combs;
        ASSERT_NO_FATAL_FAILURE(combinaciones_del_tramo(c, nh, coefs, &combs));
        double Lx = 0, Ly = 0, L = 0;
        obtramo_longitudes_pandeo(&vdefObra, p, t, &Lx, &Ly, &L);
        ASSERT_GT(L, 2.0);
        // every combination compresses the storey
        for (const fuerzas_t &s : combs) ASSERT_GT(s[0], 0.01);

        // the smallest angle: above the limit, refused for it
        for (uint16_t k = 0; k < 1; k++) {
            const double lambda = std::max(Lx, Ly) * 100 / std::sqrt(perfiles[k].Imin / perfiles[k].A);
            EXPECT_GT(lambda, 200.0) << k;
            miembro_metalico_t *m = prueba_miembro_de_serie(series, serie, k);
            const sets_t d{&combs};
            double razon = -1;
            int error = -1, pesima = -1;
            EXPECT_EQ(pzmetten_comprueba_pieza(m, series, L, 0.0, 0, vdefObra.acero_perfiles_lam_pilares.indice, Lx,
                                               Ly, 1.0, 1.0, L, L, 1.0, 1.0, (uint16_t)combs.size(), &d, axil_de, NULL,
                                               &razon, &error, &pesima),
                      0)
                << k;
            EXPECT_EQ(error, 40) << k;
            pzmetstr_libera(m);
        }
        // the next one: below the limit and clear of its strength
        const angular_t &a = perfiles[1];
        const double lambda = std::max(Lx, Ly) * 100 / std::sqrt(a.Imin / a.A);
        EXPECT_LT(lambda, 200.0);
        const double w = omega_mv103(lambda, fy, E);
        double cota = 0;
        for (const fuerzas_t &s : combs) {
            const double N = std::fabs(s[0]) * 1000, M = std::hypot(s[4], s[5]) * 1e5, T = std::fabs(s[3]) * 1e5;
            const double sigma = w * N / a.A + std::sqrt(2.0) * M * a.rho / a.Imin;
            const double tau = (std::fabs(s[1]) + std::fabs(s[2])) * 1000 / ((a.b - a.t) * a.t) + T * a.t / a.It;
            cota = std::max(cota, std::sqrt(sigma * sigma + 3 * tau * tau) / fy);
        }
        EXPECT_LT(cota, 0.99) << "the bound of the second angle";
        const tramo_result_t *r = obtramo_resultado(p, t);
        ASSERT_NE(r, nullptr);
        EXPECT_FALSE(r->insuficiente);
        ASSERT_NE(r->rm.perfil, nullptr);
        EXPECT_EQ(r->rm.perfil->indice_serie, serie);
        EXPECT_EQ(r->rm.perfil->indice_perfil, 1u);
        std::printf("tramo %u: %zu combinaciones, L %.3f m, esbelteces %.1f %.1f, cota del L120 %.4f\n", t,
                    combs.size(), L, std::max(Lx, Ly) * 100 / std::sqrt(perfiles[0].Imin / perfiles[0].A), lambda,
                    cota);
    }
    EXPECT_GT(tramos, 0);
    obcmb_libera_coefs_comb(&coefs);

    // TRABEX's re-design of the columns, saved on closing: the same angle
    ASSERT_NO_FATAL_FAILURE(redisena_en_trabex());
    p = &vdefObra.pilar[ip];
    int rediseno = 0;
    for (uint16_t t = 0; t < obtramo_num_tramos(p); t++) {
        int ipl = 0;
        obtramo_planta_y_tramo(p, t, &ipl, NULL);
        if (ipl != planta) continue;
        const tramo_result_t *r = obtramo_resultado(p, t);
        ASSERT_NE(r, nullptr);
        EXPECT_FALSE(r->insuficiente) << t;
        ASSERT_NE(r->rm.perfil, nullptr);
        EXPECT_EQ(r->rm.perfil->indice_serie, serie) << t;
        EXPECT_EQ(r->rm.perfil->indice_perfil, 1u) << t;
        rediseno++;
    }
    EXPECT_EQ(rediseno, tramos);
}

}  // namespace
