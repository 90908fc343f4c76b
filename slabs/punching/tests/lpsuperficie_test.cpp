// A surface's design by its code against the codes' hand figures (EHE-08
// 46.3, code 3's table, ACI 318-19 Table 22.6.5.2 and 22.6.6.2), and the
// bars of the first surface round a square interior column: under a
// uniform shear of k times the concrete's resistance the line's steel is
// EHE-08 46.4.1's Asw by hand, nothing below k = 1, and beyond ACI's
// maximum the stretch is one no reinforcement can carry.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "lpaci.h"
#include "lpehe.h"
#include "lptabla.h"
#include "lptramos.h"

namespace {

const double TkN = 9.80665;
const std::vector<lp_diametro_t> TABLA = {{3, 6}, {4, 8}, {5, 10}, {6, 12}, {7, 16}, {8, 20}, {9, 25}};

lp_datos_superficie_t datos(int norma)
{
    lp_datos_superficie_t a = {};
    a.norma = norma;
    a.d = 0.20;
    a.rho_l = 0.01;
    a.fck = 25;
    a.fcd = 25 / 1.5;
    a.fy = 500;
    a.beta = 1;
    a.posicion = LP_INTERIOR;
    a.bo = 2.4;
    a.tipoArmadura = LP_ESTRIBOS;
    a.separacionFactor = 0.75;
    a.sr = 0.15;
    a.kNPorUnidad = TkN;
    a.diametros = TABLA.data();
    a.numDiametros = (int)TABLA.size();
    return a;
}

TEST(Superficie, DisenoPorNorma)
{
    // EHE-08 (codes 1, 2, 4, 5), d 0.20, rho 1 %, fck 25: xi = 2,
    // 0.12 x 2 x 25^(1/3) = 0.7018 N/mm2 falls under the minimum 0.05 x
    // 2^1.5 x 25^0.5 = 0.7071, which is tau_rd: 141.4 kN/m, 14.42 t/m.
    for (int norma : {1, 2, 4, 5}) {
        lp_diseno_punz_t e;
        double umbral = 0, res = 0;
        lp_datos_superficie_t a = datos(norma);
        ASSERT_TRUE(lp_diseno_superficie(&a, &e, &umbral, &res)) << norma;
        EXPECT_EQ(e.familia, LP_FAMILIA_EHE);
        EXPECT_EQ(umbral, 1.0);
        EXPECT_NEAR(e.tauRd, 0.70711, 1e-4);
        EXPECT_NEAR(res, 0.70711 * 0.20 * 1000 / TkN, 1e-3);
        EXPECT_EQ(e.factorMaximo, 0.0);
    }
    // Code 3: fcd 200 kg/cm2 (19.61 N/mm2) is the row 200 - 255: tau 6, tau max
    // 24, the stretch's limit a factor of 4.
    {
        lp_datos_superficie_t a = datos(3);
        a.fcd = 200 * 0.0980665;
        lp_diseno_punz_t e;
        double umbral = 0, res = 0;
        ASSERT_TRUE(lp_diseno_superficie(&a, &e, &umbral, &res));
        EXPECT_EQ(e.familia, LP_FAMILIA_TABLA);
        EXPECT_NEAR(e.tauRd, 6 * 0.0980665, 1e-12);
        EXPECT_NEAR(e.factorMaximo, 4.0, 1e-12);
        a.fcd = 80 * 0.0980665;
        EXPECT_FALSE(lp_diseno_superficie(&a, &e, &umbral, &res));   // outside the table
    }
    // ACI 318-19, f'c 25, d 0.20 (lambda_s = sqrt(2 / 1.8) > 1: 1): square
    // column, bo 2.4 = 12 d: 0.33 sqrt(25) = 1.65 MPa is the least (the
    // third, 0.083 (2 + 40 / 12) x 5 = 2.21), phi 1.65 x 0.20 x 1000 = 247.5
    // kN/m; with stirrups vc 0.17 x 5 = 0.85 and vn <= 0.5 x 5 = 2.5 MPa:
    // phi 2.5 x 0.2 x 1000 = 375 kN/m.
    for (int norma : {6, 7}) {
        lp_datos_superficie_t a = datos(norma);
        lp_diseno_punz_t e;
        double umbral = 0, res = 0;
        ASSERT_TRUE(lp_diseno_superficie(&a, &e, &umbral, &res));
        EXPECT_EQ(e.familia, LP_FAMILIA_ACI);
        EXPECT_NEAR(res * TkN, 247.5, 1e-9);
        EXPECT_NEAR(e.vc, 0.85, 1e-12);
        EXPECT_NEAR(e.cortanteMaximo * TkN, 375.0, 1e-9);
    }
    lp_datos_superficie_t a = datos(8);
    lp_diseno_punz_t e;
    double umbral = 0, res = 0;
    EXPECT_FALSE(lp_diseno_superficie(&a, &e, &umbral, &res));   // design code 8
    a = datos(1);
    a.numDiametros = 0;
    EXPECT_FALSE(lp_diseno_superficie(&a, &e, &umbral, &res));   // a table without diameters
}

TEST(Superficie, TablaDelCodigo3)
{
    struct {
        double fcd, tau, maxima;
    } filas[] = {{91, 3.5, 12}, {124.9, 3.5, 12}, {125, 4.5, 15}, {160, 5, 18}, {199.9, 5, 18},
                 {200, 6, 24}, {255, 7, 27}, {285, 8, 30}, {349, 8, 30}};
    for (auto &f : filas) {
        double tau = 0, maxima = 0;
        ASSERT_TRUE(tabla_tensiones_punzonamiento(f.fcd, &tau, &maxima)) << f.fcd;
        EXPECT_EQ(tau, f.tau) << f.fcd;
        EXPECT_EQ(maxima, f.maxima) << f.fcd;
    }
    double tau = 0, maxima = 0;
    for (double fuera : {90.0, 350.0, 0.0})
        EXPECT_FALSE(tabla_tensiones_punzonamiento(fuera, &tau, &maxima)) << fuera;
}

// The first surface of a 0.40 m column at 0.5 d: a 0.60 m square, cut
// every 0.05 m, carrying k times the concrete's resistance everywhere.
lp_contornos_t *superficie(double cortante, double factor)
{
    lp_contornos_t *set = lp_crea_contornos(0.10);
    const int i = lp_nuevo_contorno(set);
    const double esquinas[4][2] = {{-0.3, -0.3}, {0.3, -0.3}, {0.3, 0.3}, {-0.3, 0.3}};
    for (auto &p : esquinas) {
        lp_punto_t q = {};
        q.x = p[0], q.y = p[1], q.tipolado = 'P';
        lp_anyade_punto(&q, &set->contorno[i]);
    }
    set->contorno[i].abierto_o_cerrado = 'C';
    for (int j = 0; j < 4; j++)
        for (int k = 0; k < 12; k++)
            lp_inserta_corte(&set->contorno[i].punto[j], (uint16_t)(k * 65535 / 12), (float)cortante, (float)factor);
    return set;
}

TEST(Superficie, ColumnaInteriorAsw)
{
    // EHE-08 46.4.1 over the whole line (u = 2.4, d 0.20, sr 0.15, fyd 400):
    // Asw = (k - 0.75) tau_rd u d sr / (1.5 d fyd).
    const lp_datos_superficie_t a = datos(1);
    lp_diseno_punz_t e;
    double umbral = 0, res = 0;
    ASSERT_TRUE(lp_diseno_superficie(&a, &e, &umbral, &res));
    for (double k : {1.2, 2.0, 4.0}) {
        lp_contornos_t *set = superficie(k * res, k);
        lp_refuerzos_t r;
        int sinArmar = 0;
        ASSERT_EQ(lp_arma_contornos(set, &e, umbral, 0.0, &r, &sinArmar), 1) << k;
        EXPECT_EQ(sinArmar, 0);
        const lp_refuerzo_t &t = r.refuerzo[0];
        const double asw = (k - 0.75) * e.tauRd * 2.4 * 0.20 * 0.15 / (1.5 * 0.20 * 400);   // m2
        EXPECT_NEAR(t.areaNecesaria, asw, 1e-6 * asw) << k;   // the shear is kept in float32
        EXPECT_GE(t.area, t.areaNecesaria) << k;
        EXPECT_LT(t.area, 2.5 * t.areaNecesaria) << k;
        lp_libera_contornos(set);
    }
    // At 0.9 of the resistance nothing is needed.
    lp_contornos_t *set = superficie(0.9 * res, 0.9);
    lp_refuerzos_t r;
    int sinArmar = 0;
    EXPECT_EQ(lp_arma_contornos(set, &e, umbral, 0.0, &r, &sinArmar), 0);
    lp_libera_contornos(set);
}

TEST(Superficie, AciMasAllaDelMaximoNoSeArma)
{
    // phi vn,max / phi vc = 2.5 / 1.65 = 1.52: at 1.2 bars, at 4.0 the
    // square's outline with index 255, counted.
    const lp_datos_superficie_t a = datos(6);
    lp_diseno_punz_t e;
    double umbral = 0, res = 0;
    ASSERT_TRUE(lp_diseno_superficie(&a, &e, &umbral, &res));
    for (double k : {1.2, 4.0}) {
        lp_contornos_t *set = superficie(k * res, k);
        lp_refuerzos_t r;
        int sinArmar = 0;
        ASSERT_EQ(lp_arma_contornos(set, &e, umbral, 0.0, &r, &sinArmar), 1);
        EXPECT_EQ(sinArmar, k > 1.52 ? 1 : 0) << k;
        EXPECT_EQ(r.refuerzo[0].barra[0].indDiam == LP_INDICE_SIN_ARMADO, k > 1.52) << k;
        if (k > 1.52) {
            EXPECT_EQ(r.refuerzo[0].barra.size(), 5u);   // four corners and the first again
        } else {
            // ACI 318-19 22.6.6.1: Av = (vn - vc) bo sr / fyt over the line,
            // vn = 1.2 x 247.5 / (0.75 x 0.20 x 1000) = 1.98 MPa.
            EXPECT_NEAR(r.refuerzo[0].areaNecesaria, (1.98 - 0.85) * 2.4 * 0.15 / 420, 1e-9);
        }
        lp_libera_contornos(set);
    }
}

}   // namespace
