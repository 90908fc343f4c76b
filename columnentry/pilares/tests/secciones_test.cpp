// Tests of the section checks of the ACI codes over the code 6 materials
// file (concrete 2: fck 2854.23 t/m2, Ec 2.53517e6 t/m2; steel 1: fyk
// 42813.5 t/m2; bar #6: 19.1 mm, 2.86521e-4 m2), worked by hand:
//   - the axial cap 0.80 x 0.70 x P0, P0 = 0.85 fck (Ag - Ast) + fyk Ast:
//     0.30 x 0.30 with 4 #6: P0 = 264.636 t, cap 148.196 t;
//     D 0.40 with 6 #6: P0 = 374.303 t, cap 209.610 t;
//     a bisection on N of the section check finds the cap within 1 %
//     (the equilibrium alone, 0.70 of the squash load, carries some 185 t);
//   - the moment magnifier of a 0.30 x 0.30 column 7 m long:
//     Ig = 6.75e-4 m4, EI = 0.4 Ec Ig / 1.6 = 427.810 t.m2,
//     Pc = pi^2 EI / 49 = 86.1697 t; N = 0.375 Pc = 32.3136 t gives
//     delta = 1 / (1 - 0.5) = 2 and the minimum moment
//     N (0.0152 + 0.03 x 0.30) = 0.78199 t.m; at 0.9 x 0.75 Pc
//     (58.1645 t) delta = 10 over 1.40758 t.m: 14.0758 t.m (138 kN.m,
//     where the added eccentricity of slenderness 22 gave some 63 kN.m);
//   - a circle's minimum moment over its diameter (below).
// And the Italian computation's saved result, which a change of concrete
// or of length rule computes again; the section check as the equilibrium
// gives it, and code 1's squash load found by bisection.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <list>

#include "armpilar.h"
#include "datmater.h"
#include "descpiez.h"
#include "dimenpil.h"
#include "oppilar.h"
#include "pilares2.h"
#include "pilares_prueba.h"
#include "sechorm.h"

namespace {

class Secciones : public ObraPilares {
protected:
    void SetUp() override
    {
        ObraPilares::SetUp();
        lee(NORMA_ACI);
        ASSERT_EQ(DatMater.normaHorm, NORMA_ACI);
        ASSERT_NEAR(dmater_fck(horm), 2854.23, 0.01);
        ASSERT_NEAR(dmater_fyk(acero), 42813.5, 0.1);
        ASSERT_NEAR(dmater_serie_diametros_acero(acero)->diam[barra].area_m2, 2.86521e-4, 1e-9);
    }
    void TearDown() override
    {
        for (planta_pilar_t &p : piezas_) descpiez_libera(p.pieza, NULL);
        DatMater.normaHorm = NORMA_ACI;
        for (pos_barras_t &p : barras_) sechorm_libera_pos_barras(&p);
        dmater_libera();
        ObraPilares::TearDown();
    }
    // The build's materials file of a code.
    void lee(int norma)
    {
        const std::string f = "DATMATER.N0" + std::to_string(norma);
        std::filesystem::create_directories(unidad.en("usr/VELK/CONFIG"));
        std::filesystem::copy_file(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C/usr/VELK/CONFIG" / f,
                                   unidad.en("usr/VELK/CONFIG/" + f), std::filesystem::copy_options::overwrite_existing);
        dmater_libera();
        dmater_lee_datmater(norma, 1);
    }
    // A section with n bars #6 laid out as the design lays them (ties #3, cover 2.5 cm).
    const planta_pilar_t *seccion(descpiez_t *pieza, int n, const pos_barras_t **pos)
    {
        piezas_.push_back({});
        planta_pilar_t *pl = &piezas_.back();
        pl->pieza = pieza;
        tramo_result_t r{};
        const BOOL circ = descpiez_tipo(pieza) == DESCPIEZ_HORMIGON_CIRCULAR;
        r.tipoPil = circ ? DESCPIEZ_HORMIGON_CIRCULAR : DESCPIEZ_HORMIGON_RECTANGULAR;
        if (circ) r.rc.barras = {(BYTE)n, barra, 0.0}, r.rc.estrC = {1, 0, 0.15};   // ties #3
        else r.rr.esq = {(BYTE)n, barra, 0.0}, r.rr.estrR = {1, 0, 0.15};
        barras_.push_back({0, NULL});
        const serie_diametros_t *s = dmater_serie_diametros_acero(acero);
        armpilar_posicion_barras(pl, &r, s, s, NULL, 2.5, FALSO, &barras_.back());
        *pos = &barras_.back();
        return pl;
    }
    bool resiste(const planta_pilar_t *pl, const pos_barras_t *pos, double N, double *cociente = NULL)
    {
        double a = 0, c = 0;
        return armpilar_seccion_resiste(N, 0.0, 0.0, horm, acero, pl, pos, NULL, NULL, NULL, NULL, &a, &c, cociente) != 0;
    }
    uint16_t horm = 2, acero = 1;
    BYTE barra = 3;   // #6
    std::list<planta_pilar_t> piezas_;
    std::list<pos_barras_t> barras_;
};

TEST_F(Secciones, LaCompresionSeLimitaAlMaximoDeLaNorma)
{
    struct Caso {
        const char *que;
        descpiez_t *pieza;
        int barras;
        double tope;   // worked by hand, t
    };
    for (const Caso &k : {Caso{"0.30 x 0.30, 4 #6", descpiez_crea_hormigon_rectangular(0.30, 0.30), 4, 148.196},
                          Caso{"D 0.40, 6 #6", descpiez_crea_hormigon_circular(0.40), 6, 209.610}}) {
        SCOPED_TRACE(k.que);
        const pos_barras_t *pos;
        const planta_pilar_t *pl = seccion(k.pieza, k.barras, &pos);
        EXPECT_NEAR(armpilar_axil_maximo_aci(pl, pos, horm, acero), k.tope, 0.001);
        // bisection on N: the largest force the section check accepts
        double bajo = 0.0, alto = 1000.0;
        ASSERT_TRUE(resiste(pl, pos, bajo));
        ASSERT_FALSE(resiste(pl, pos, alto));
        for (int i = 0; i < 60; i++) {
            const double m = (bajo + alto) / 2;
            (resiste(pl, pos, m) ? bajo : alto) = m;
        }
        EXPECT_NEAR(bajo, k.tope, 0.01 * k.tope);
        // just past the cap: refused, the ratio saying by how much
        double cociente = 0;
        EXPECT_FALSE(resiste(pl, pos, 1.05 * k.tope, &cociente));
        EXPECT_NEAR(cociente, 1.05, 1e-5);
        // the other codes keep the equilibrium's own squash load
        DatMater.normaHorm = 1;
        EXPECT_TRUE(resiste(pl, pos, 1.05 * k.tope));
        DatMater.normaHorm = NORMA_ACI;
    }
}

TEST_F(Secciones, ElMomentoSeAmplificaComoLoHaceLaNorma)
{
    const pos_barras_t *pos;
    const planta_pilar_t *pl = seccion(descpiez_crea_hormigon_rectangular(0.30, 0.30), 4, &pos);
    const double Ec = dmater_Ec(horm) / 10, Pc = 86.1697, i = 0.30 / std::sqrt(12.0);
    struct Caso {
        const char *que;
        int32_t norma;
        double N, l, Mx, My;
        int resultado;
        double Mxd, Myd;   // worked by hand
    };
    for (const Caso &k : {
             Caso{"delta 2; My below the minimum moment", NORMA_ACI, 0.375 * Pc, 7.0, 3.0, 0.5, 1, 6.0, 2 * 0.78199},
             Caso{"the Chilean code alike", NORMA_ACI_CHILE, 0.375 * Pc, 7.0, 3.0, 0.5, 1, 6.0, 2 * 0.78199},
             Caso{"near buckling: delta 10 over the minimum", NORMA_ACI, 0.9 * 0.75 * Pc, 7.0, 0.1, 0.1, 1, 14.0758,
                  14.0758},
             Caso{"slenderness 22: nothing", NORMA_ACI, 0.375 * Pc, 22 * i, 3.0, 0.5, 1, 3.0, 0.5},
             Caso{"at 0.75 Pc: a slenderness failure", NORMA_ACI, 0.75 * Pc * 1.001, 7.0, 3.0, 0.5, 0, 3000.0,
                  1000 * 0.75 * Pc * 1.001 * 0.0242},
         }) {
        SCOPED_TRACE(k.que);
        DatMater.normaHorm = k.norma;
        double N2 = 0, Mx = k.Mx, My = k.My;
        EXPECT_EQ(armpilar_efectos_segundo_orden(k.N, &N2, &Mx, &My, pl, k.l, k.l, k.l, Ec, horm, acero, FALSO),
                  k.resultado);
        EXPECT_NEAR(Mx, k.Mxd, 2e-4 * k.Mxd);
        EXPECT_NEAR(My, k.Myd, 2e-4 * k.Myd);
        EXPECT_EQ(N2, k.N);
        EXPECT_TRUE(std::isfinite(Mx) && std::isfinite(My));
    }
    DatMater.normaHorm = NORMA_ACI;
    // the whole check: the magnified moments reach the section
    for (double N : {0.375 * Pc, 0.9 * 0.75 * Pc}) {
        SCOPED_TRACE(N);
        double N1, N2, Mxd, Myd, a, b;
        const int r = armpilar_comprueba_esfuerzos(N, 3.0, 0.5, &N1, &N2, &Mxd, &Myd, pl, 7.0, 7.0, 7.0, horm, acero, 0,
                                                   0, pos, &a, &b, NULL, NULL);
        const double delta = 1 / (1 - N / (0.75 * Pc));
        EXPECT_NEAR(Mxd, delta * 3.0, 2e-4 * delta * 3.0);
        EXPECT_NEAR(Myd, delta * N * 0.0242, 2e-4 * delta * N * 0.0242);
        EXPECT_EQ(r == 0, armpilar_seccion_resiste(N1, Mxd, Myd, horm, acero, pl, pos, NULL, NULL, NULL, NULL, &a, &b,
                                                   NULL) != 0);
        if (N > 0.5 * Pc) {
            EXPECT_EQ(r, 1);   // 30 t.m on 4 #6
        }
    }
}

// A circle's minimum moment takes its diameter D, as the minimum
// eccentricity does.  D 0.40, 7 m, N = 80 t, worked by hand:
//   Ig = pi 0.40^4 / 64 = 1.256637e-3 m4, EI = 0.4 Ec Ig / 1.6 = 796.447 t.m2,
//   Pc = pi^2 EI / 49 = 160.421 t, delta = 1 / (1 - 80 / 120.316) = 2.98434;
//   M2,min = 80 (0.0152 + 0.03 x 0.40) = 2.176 t.m, magnified 6.4939 t.m
//   (the equivalent depth 0.886 D gave 2.0668 and 6.1680, 5 % low).
TEST_F(Secciones, ElMomentoMinimoDeUnCirculoTomaSuDiametro)
{
    const pos_barras_t *pos;
    const planta_pilar_t *pl = seccion(descpiez_crea_hormigon_circular(0.40), 6, &pos);
    const double Ec = dmater_Ec(horm) / 10, Mmin = 6.4939;
    for (int32_t norma : {NORMA_ACI, NORMA_ACI_CHILE}) {
        SCOPED_TRACE(norma);
        DatMater.normaHorm = norma;
        double N2 = 0, Mx = 0.0, My = 0.0;
        EXPECT_EQ(armpilar_efectos_segundo_orden(80.0, &N2, &Mx, &My, pl, 7.0, 7.0, 7.0, Ec, horm, acero, FALSO), 1);
        EXPECT_NEAR(Mx, Mmin, 2e-4 * Mmin);
        EXPECT_NEAR(My, Mmin, 2e-4 * Mmin);
        // the whole check: the minimum eccentricity, then the same magnified minimum
        double N1, Mxd, Myd, a, b;
        armpilar_comprueba_esfuerzos(80.0, 0.0, 0.0, &N1, &N2, &Mxd, &Myd, pl, 7.0, 7.0, 7.0, horm, acero, 0, 0, pos,
                                     &a, &b, NULL, NULL);
        EXPECT_NEAR(Mxd, Mmin, 2e-4 * Mmin);
        EXPECT_NEAR(Myd, Mmin, 2e-4 * Mmin);
    }
    DatMater.normaHorm = NORMA_ACI;
}

TEST_F(Secciones, ElCalculoItalianoGuardadoSeRehaceConOtroHormigonOLongitud)
{
    const pos_barras_t *pos;
    const planta_pilar_t *pl = seccion(descpiez_crea_hormigon_rectangular(0.30, 0.30), 4, &pos);
    DatMater.normaHorm = 4;
    const double Ec1 = dmater_Ec(1) / 10, Ec2 = dmater_Ec(2) / 10;
    struct Caso {
        const char *que;
        double Ec;
        BOOL doble;
        int calculos;   // computations added by this call
    };
    // a height no other test of the run uses, so the first call computes
    for (const Caso &k : {Caso{"first", Ec1, FALSO, 1}, Caso{"the same again", Ec1, FALSO, 0},
                          Caso{"another concrete", Ec2, FALSO, 1}, Caso{"doubled length", Ec2, CIERTO, 1},
                          Caso{"the same again", Ec2, CIERTO, 0}}) {
        SCOPED_TRACE(k.que);
        const int antes = armpilar_calculos_norma_italiana();
        double N2, Mx = 1.0, My = 1.0, omega, ncx, ncy;
        armpilar_efectos_segundo_orden(10.0, &N2, &Mx, &My, pl, 3.3, 3.3, 3.3, k.Ec, horm, acero, k.doble);
        EXPECT_EQ(armpilar_calculos_norma_italiana() - antes, k.calculos);
        armpilar_pandeo_norma_italiana(0.30, 0.30, 3.3, k.Ec, k.doble, &omega, &ncx, &ncy);
        EXPECT_NEAR(Mx, 1 / (1 - 10.0 / ncx), 1e-12);   // the moment of this concrete and length
    }
    DatMater.normaHorm = NORMA_ACI;
}

// The section check is the equilibrium's verdict with the fixed arguments
// (a column, factor 1, bars); under code 1 a bisection on N finds the squash
// load worked by hand from the materials: the concrete's plateau stress over
// the whole section plus the bars at the shortening 0.002.
TEST_F(Secciones, LaSeccionEsLaDelEquilibrioYSuCompresionPura)
{
    lee(1);
    ASSERT_EQ(DatMater.normaHorm, 1);
    horm = 0;
    for (acero = 0; acero < DatMater.numAceros && !DatMater.mat_acero[acero].hormigon[horm].compatibilidad; acero++) {
    }
    ASSERT_LT(acero, DatMater.numAceros);
    const serie_diametros_t *serie = dmater_serie_diametros_acero(acero);
    for (barra = 0; barra < serie->numDiams && serie->diam[barra].diametro_mm < 16; barra++) {
    }
    ASSERT_LT(barra, serie->numDiams);
    const pos_barras_t *posR, *posC;
    const planta_pilar_t *rect = seccion(descpiez_crea_hormigon_rectangular(0.30, 0.30), 4, &posR);
    const planta_pilar_t *circ = seccion(descpiez_crea_hormigon_circular(0.40), 6, &posC);
    for (double N : {-20.0, 10.0, 60.0, 150.0})
        for (double M : {0.0, 2.0, 8.0}) {
            SCOPED_TRACE(testing::Message() << "N " << N << " M " << M);
            double a1, c1, a2, c2, q1 = -1, q2 = -2, r, sv, t, u, t2, u2;
            EXPECT_EQ(armpilar_seccion_resiste(N, M, 0.6 * M, horm, acero, rect, posR, &r, &sv, &t, &u, &a1, &c1, &q1),
                      sechorm_equilibrio_rectangular(N, M, 0.6 * M, horm, 1, 1.0, 1, acero, DatMater.tipo_norma, 0.30,
                                                     0.30, posR, &t2, &u2, NULL, NULL, &c2, &a2, &q2));
            EXPECT_EQ(q1, q2);
            EXPECT_EQ(a1, a2);   // the elongation ratio is the equilibrium's, not its shortening ratio
            EXPECT_EQ(c1, c2);
            q1 = -1, q2 = -2;
            EXPECT_EQ(armpilar_seccion_resiste(N, M, 0.6 * M, horm, acero, circ, posC, &r, &sv, &t, &u, &a1, &c1, &q1),
                      sechorm_equilibrio_circular(N, M, 0.6 * M, horm, 1, 1.0, 1, acero, DatMater.tipo_norma, 0.40, posC,
                                                  &t2, &u2, &c2, &a2, &q2));
            EXPECT_EQ(r, 0.0);
            EXPECT_EQ(sv, 1.0);
            EXPECT_EQ(q1, q2);
            EXPECT_EQ(a1, a2);
        }
    // squash load of the 0.30 x 0.30 section with 4 bars
    const hormigon_t &h = DatMater.hormigon[horm];
    const acero_t &a = DatMater.acero[acero];
    const double meseta = 10 * DatMater.coefMultFcd_parabola_rect * h.fck / h.gamma_c *
                          DatMater.coefReductor_resistencia_horm_pilares;   // t/m2
    const double fyd = 10 * a.fyk / a.gamma_s, Es = 10 * a.Es;
    const double As = 4 * serie->diam[barra].area_m2;
    const double Nu = meseta * 0.09 + As * std::min(fyd, 0.002 * Es);
    double bajo = 0.0, alto = 1000.0;
    ASSERT_TRUE(resiste(rect, posR, bajo));
    ASSERT_FALSE(resiste(rect, posR, alto));
    for (int i = 0; i < 60; i++) {
        const double m = (bajo + alto) / 2;
        (resiste(rect, posR, m) ? bajo : alto) = m;
    }
    EXPECT_NEAR(bajo, Nu, 0.01 * Nu);
}

// The mode's guarded check, as the column operations register it: a floor
// without bars does not resist and the section check (which refuses a
// layout without bars as an internal error) is not run; with bars it
// answers as the section check does, both sides of the code's cap.
TEST_F(Secciones, LaComprobacionGuardadaSinBarrasNoComprueba)
{
    oppilar_registra_servicios();
    const pos_barras_t *pos = NULL;
    const planta_pilar_t *pl = seccion(descpiez_crea_hormigon_rectangular(0.30, 0.30), 4, &pos);
    auto guardada = [&](const pos_barras_t *p, double N) {
        double a = 0, c = 0;
        return pilar_comprueba_seccion_armada(N, 0.0, 0.0, horm, acero, pl, p, NULL, NULL, NULL, NULL, &a, &c, NULL) != 0;
    };
    const pos_barras_t sin{0, NULL};
    EXPECT_FALSE(guardada(&sin, 10.0));
    for (double N : {10.0, 100.0, 140.0, 160.0}) {
        SCOPED_TRACE(N);
        EXPECT_EQ(guardada(pos, N), resiste(pl, pos, N));
    }
    EXPECT_TRUE(guardada(pos, 100.0));
    EXPECT_FALSE(guardada(pos, 160.0));
    pilar_registra_comprueba_seccion(NULL);
}

}  // namespace
