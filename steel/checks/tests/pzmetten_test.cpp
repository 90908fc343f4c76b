// The member check driver: the transposed forces, the material values by
// family and code, a simple rolled I (HEB 300) checked end to end with the
// hand figures of its MV-103 check, its verdict at the yield limit, two
// rolled channels welded into a box or an I or closed by plates, the
// "not available" answer of every member, profile and code whose check is
// still to come (never a pass), the generic profile's internal error, and
// the column design's slots filled through the registration.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "acerolam.h"
#include "cantovar.h"
#include "cartela.h"
#include "calconf.h"
#include "compconf.h"
#include "calmetal.h"
#include "convelk.h"
#include "datmater.h"
#include "defperf.h"
#include "dimpilmt.h"
#include "errnmet.h"
#include "obtramo2.h"
#include "losahorm.h"
#include "methorm.h"
#include "perdefec.h"
#include "plataban.h"
#include "presilla.h"
#include "prueba_informes.h"
#include "prueba_acero.h"
#include "pzmetreg.h"
#include "pzmetdef.h"
#include "pzmetten.h"
#include "rigalma.h"
#include "separvar.h"
#include "serperf.h"
#include "soldlong.h"
#include "uniongen.h"
#include "veassert.h"

namespace {

using namespace prueba_acero;

// One rolled grade of 2600 kp/cm2 and the rolled code asked, put back at the end.
class Pzmetten : public PruebaArranque {
protected:
    datmater_t antes = DatMater;
    acero_laminado_t acero{nullptr, nullptr, 26000.0, 0};
    acero_perfil_conf_t conformado{nullptr, nullptr, 2700.0, 0, 2000000.0, 0.25, 0, 0, 150.0};
    std::vector<miembro_metalico_t *> miembros;
    array_t *series = arr_Crear(0, elem_PUNTERO, 0);
    void SetUp() override
    {
        PruebaArranque::SetUp();
        DatMater.normaAceroLam = 1;
        DatMater.aceros_laminados = arr_Crear(1, elem_PUNTERO, 0);
        arr_SetPuntero(DatMater.aceros_laminados, 0, &acero);
        DatMater.acero_laminado_defecto = 0;
        DatMater.numAcerosPerfilConf = 1;
        DatMater.aceroPerfilConf = &conformado;
    }
    void TearDown() override
    {
        for (miembro_metalico_t *m : miembros) pzmetstr_libera(m);
        serperf_libera_series(&series);
        arr_SetPuntero(DatMater.aceros_laminados, 0, NULL);
        arr_Destruir(DatMater.aceros_laminados);
        DatMater = antes;
        dimpilmt_registra_servicios(NULL);
        PruebaArranque::TearDown();
    }
    // A simple member of a series of its own: the type's default profile
    // with the given kinds replaced (stored units).
    miembro_metalico_t *miembro(uint16_t tipo, std::vector<std::pair<int, double>> datos = {})
    {
        array_t *d = NULL, *def = NULL;
        perdefec_perfil_por_defecto(tipo, &d, &def);
        for (auto [k, v] : datos) {   // given, not derived from the plates
            arr_SetDouble(d, defperf_indice_tipo_dato_real(tipo, k), v);
            arr_SetBOOL(def, defperf_indice_tipo_dato_real(tipo, k), FALSO);
        }
        serie_t *serie = serperf_crea("S", "", tipo);
        serperf_anyade_perfil(serie, "P", d, def);
        arr_Destruir(d);
        arr_Destruir(def);
        arr_AnyadirPuntero(series, serie);
        BOOL rigid = FALSO;
        pzmetdef_atributos(tipo, PIEZAMET_SIMPLE, NULL, NULL, NULL, NULL, &rigid, NULL, NULL, NULL, NULL, NULL, NULL);
        miembro_metalico_t *m = pzmetstr_crea_de_series(PIEZAMET_SIMPLE, series,
                                                        (uint16_t)(arr_GetNumElementos(series) - 1), 0, NULL, NULL,
                                                        NULL, rigid ? rigalma_crea(FALSO, 0) : NULL, NULL, NULL, NULL,
                                                        NULL, NULL, NULL);
        miembros.push_back(m);
        return m;
    }
    // Two UPN 200 back to back 10 cm apart (h 0.20, b 0.075, tw 0.0085, tf
    // 0.0115 m; A 32.2, Iy 1910, Iz 148, It 11.9 cm4, Iw 9070 cm6, cy 2.01
    // cm) with the battens given.
    miembro_metalico_t *upn200_con_presillas(presilla_t *presillas)
    {
        array_t *d = NULL, *def = NULL;
        perdefec_perfil_por_defecto(DEFPERF_CANAL_LAMINADA, &d, &def);
        for (auto [k, v] : {std::pair{0, 0.20}, {1, 0.075}, {2, 0.0085}, {3, 0.0115}, {13, 32.2e-4}, {14, 1910e-8},
                            {15, 148e-8}, {16, 11.9e-8}, {17, 9070e-12}, {20, 0.0201}}) {
            arr_SetDouble(d, defperf_indice_tipo_dato_real(DEFPERF_CANAL_LAMINADA, k), v);
            arr_SetBOOL(def, defperf_indice_tipo_dato_real(DEFPERF_CANAL_LAMINADA, k), FALSO);
        }
        serie_t *serie = serperf_crea("UPN", "", DEFPERF_CANAL_LAMINADA);
        serperf_anyade_perfil(serie, "UPN 200", d, def);
        arr_Destruir(d);
        arr_Destruir(def);
        arr_AnyadirPuntero(series, serie);
        miembro_metalico_t *m = pzmetstr_crea_de_series(
            PIEZAMET_DOBLE_EN_I_CON_PRESILLAS, series, (uint16_t)(arr_GetNumElementos(series) - 1), 0, NULL, NULL,
            separvar_crea(0.10, 0.10), NULL, NULL, NULL, NULL, presillas, NULL, NULL);
        if (m != NULL) miembros.push_back(m);
        return m;
    }
    // HEB 300: h = b = 0.30, tw 0.011, tf 0.019 m; A 149.1 cm2, Iy 25170,
    // Iz 8563, It 185 cm4, Iw 1688000 cm6
    miembro_metalico_t *heb300()
    {
        return miembro(DEFPERF_DOBLETE_LAMINADA, {{0, 0.30}, {1, 0.30}, {2, 0.011}, {3, 0.019}, {13, 149.1e-4},
                                                  {14, 25170e-8}, {15, 8563e-8}, {16, 185e-8}, {17, 1688000e-12}});
    }
    int16_t comprueba(const miembro_metalico_t *m, const Fuerzas &f, double *razon, int *error, int *pesima,
                      int16_t traspuesta = 0, double L = 4.0)
    {
        int16_t r = -1;
        const int16_t v = pzmetten_comprueba_pieza(m, series, 4.0, 0.0, traspuesta, 0, L, L, 1.0, 1.0, 4.0, 4.0, 1.0, 1.0,
                                                   (uint16_t)f.c.size(), &f, fuerzas, &r, razon, error, pesima);
        EXPECT_EQ(v, r);
        return v;
    }
};

TEST(PzmettenTraspuesta, GiraCortantesYMomentos)
{
    Fuerzas f{{{7, 1, 2, 5, 3, 4, 1}}};
    pzmetten_traspuesta_t par{&f, fuerzas};
    double N, Vy, Vz, T, My, Mz;
    int16_t inc = 0;
    pzmetten_esfuerzos_traspuestos(&par, 0, &N, &Vy, &Vz, &T, &My, &Mz, &inc);
    const double esperado[] = {7, 2, -1, 5, 4, -3};
    const double visto[] = {N, Vy, Vz, T, My, Mz};
    for (int k = 0; k < 6; k++) EXPECT_EQ(visto[k], esperado[k]) << k;
    EXPECT_EQ(inc, 1);
}

TEST_F(Pzmetten, ValoresDelMaterialPorFamiliaYNorma)
{
    miembro_metalico_t *m = heb300();
    struct {
        int32_t norma;
        double limite;
    } casos[] = {{1, 200}, {2, 200}, {3, 200}, {4, 200}, {5, 180}, {6, 200}};
    for (const auto &c : casos) {
        DatMater.normaAceroLam = c.norma;
        double fy, E, G, lim;
        ASSERT_TRUE(pzmetten_material(m, 0, &fy, &E, &G, &lim));
        EXPECT_DOUBLE_EQ(fy, 2600.0);
        EXPECT_DOUBLE_EQ(E, 2100000.0);
        EXPECT_NEAR(G, 807692.3, 0.05);
        EXPECT_EQ(lim, c.limite) << c.norma;
    }
    miembro_metalico_t *c = miembro(DEFPERF_CANAL_SIMPLE_CONFORMADO);
    double fy, E, G, lim;
    ASSERT_TRUE(pzmetten_material(c, 0, &fy, &E, &G, &lim));
    EXPECT_EQ(fy, 2700.0);
    EXPECT_EQ(E, 2000000.0);
    EXPECT_DOUBLE_EQ(G, 2000000.0 / 2.5);
    EXPECT_EQ(lim, 150.0);
    // a cold-formed grade out of range is reported and gives no values
    BOOL ok = CIERTO;
    EXPECT_EQ(prueba_informes([&] { ok = pzmetten_material(c, 1, &fy, &E, &G, &lim); }).size(), 1u);
    EXPECT_FALSE(ok);
}

TEST_F(Pzmetten, Heb300BajoMv103)
{
    miembro_metalico_t *m = heb300();
    const double omega = calmetal_coeficiente_omega(400.0 / std::sqrt(8563 / 149.1), 2600, 2100000.0);
    const double sw = omega * 80000 / 149.1 + 1e6 * 15 / 25170 + 2e5 * 15 / 8563;   // 1563.6
    Fuerzas f{{{-80, 0, 0, 0, 10, 2, 0}}};
    double razon = -1;
    int error = -1, pesima = -1;
    EXPECT_EQ(comprueba(m, f, &razon, &error, &pesima), 1);
    EXPECT_NEAR(razon, sw / 2600, 1e-9);
    EXPECT_NEAR(razon, 0.6014, 0.00005);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(pesima, 0);
    // transposed: the caller's (Mz, -My) reach the check as (My, Mz)
    Fuerzas g{{{-80, 0, 0, 0, -2, 10, 0}}};
    EXPECT_EQ(comprueba(m, g, &razon, &error, &pesima, 1), 1);
    EXPECT_NEAR(razon, sw / 2600, 1e-9);
    // the verdict at the yield strength: N A = fy A in tension
    const double N = 2600.0 * 149.1 / 1000.0;
    Fuerzas justo{{{N * (1 + 0.000005 / 2600), 0, 0, 0, 0, 0, 0}}}, pasado{{{N * (1 + 0.00002 / 2600), 0, 0, 0, 0, 0, 0}}};
    EXPECT_EQ(comprueba(m, justo, &razon, &error, &pesima), 1);
    EXPECT_EQ(comprueba(m, pasado, &razon, &error, &pesima), 0);
    EXPECT_EQ(error, 0);
    EXPECT_GT(razon, 1.0);
    // too slender under compression: error 40 and its text
    Fuerzas c{{{-1, 0, 0, 0, 0, 0, 0}}};
    EXPECT_EQ(comprueba(m, c, &razon, &error, &pesima, 0, 20.0), 0);
    EXPECT_EQ(error, 40);
    EXPECT_STREQ(errnmet_num_mensaje(error), "Compresi\xA2n en una pieza que no la admite por esbeltez");
    // REAE: a moment coefficient of 0.39 stops before the callback, ratio 100
    DatMater.normaAceroLam = 5;
    f.llamadas = 0;
    int16_t r = -1;
    pzmetten_comprueba_pieza(m, series, 4.0, 0.0, 0, 0, 4.0, 4.0, 0.39, 1.0, 4.0, 4.0, 1.0, 1.0, 1, &f, fuerzas, &r, &razon,
                             &error, &pesima);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(error, 30);
    EXPECT_EQ(razon, 100.0);
    EXPECT_EQ(pesima, 0);
    EXPECT_EQ(f.llamadas, 0);
}

TEST_F(Pzmetten, LoQueAunNoSeComprueba)
{
    // the simple rolled I has its check under every rolled code; the rest
    // answer "not available" and no verdict
    // (the box is the column design's, met in the floor program's sessions)
    miembro_metalico_t *heb = heb300();
    for (int32_t norma : {1, 2, 3, 4, 5, 6}) {
        DatMater.normaAceroLam = norma;
        EXPECT_TRUE(pzmetten_comprobacion_construida(heb)) << norma;
    }
    DatMater.normaAceroLam = 1;
    for (uint16_t tipo : {DEFPERF_CANAL_SIMPLE_CONFORMADO, DEFPERF_ANGULAR_SIMETRICO_CONFORMADO})
        EXPECT_FALSE(pzmetten_comprobacion_construida(miembro(tipo))) << tipo;
    // the open sections under every rolled code
    for (uint16_t tipo : {DEFPERF_DOBLETE_ASIMETRICA_ARMADA, DEFPERF_TE_LAMINADA, DEFPERF_ANGULAR_LAMINADO}) {
        miembro_metalico_t *m = miembro(tipo);
        for (int32_t norma : {1, 2, 3, 4, 5, 6}) {
            DatMater.normaAceroLam = norma;
            EXPECT_TRUE(pzmetten_comprobacion_construida(m)) << tipo << " " << norma;
        }
    }
    DatMater.normaAceroLam = 1;
    EXPECT_FALSE(pzmetten_comprobacion_construida(NULL));
    // a member the check is not given: no verdict, the outputs filled
    Fuerzas f{{{0, 0, 0, 0, 0, 0, 0}}};
    double razon = -1;
    int error = -1, pesima = -1;
    int16_t r = 1;
    EXPECT_EQ(prueba_informes([&] {
                  EXPECT_EQ(pzmetten_comprueba_pieza(NULL, series, 4, 0, 0, 0, 4, 4, 1, 1, 4, 4, 1, 1, 1, &f, fuerzas,
                                                     &r, &razon, &error, &pesima),
                            0);
              }).size(),
              1u);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(razon, 0.0);
    EXPECT_EQ(pesima, 0);
    EXPECT_EQ(f.llamadas, 0);
}

TEST_F(Pzmetten, LaRanuraDelDisenoDePilares)
{
    dimpilmt_registra_servicios(NULL);
    pzmetreg_registra_diseno_pilares();
    EXPECT_TRUE(dimpilmt_servicios_disponibles());
    const dimpilmt_servicios_t *s = dimpilmt_servicios();
    EXPECT_STREQ(s->texto_error(41), "El alma no cumple la comprobaci\xA2n de abolladura");
    // the design's stored entry (N, Qy, -Qx, T, Mx, My): -N and the stored
    // My as the member's strong-axis moment, the stored Mx as its weak one
    double comb[2][6] = {{10, 0, 0, 0, 0, 0}, {80, 0, 0, 0, 2, 10}};
    uint16_t marcas[2] = {0, 1};
    combs_pilar_t combs{2, comb, marcas, 0};
    BOOL cumple = FALSO;
    double rel = 0;
    int error = -1;
    uint16_t pesima = 9;
    s->comprueba_pieza(heb300(), series, 4.0, 0.0, FALSO, 0, 4.0, 4.0, 1.0, 1.0, 4.0, 4.0, 1.0, 1.0, 2, &combs,
                       dimpilmt_esfuerzos_comb, &cumple, &rel, &error, &pesima);
    const double omega = calmetal_coeficiente_omega(400.0 / std::sqrt(8563 / 149.1), 2600, 2100000.0);
    EXPECT_TRUE(cumple);
    EXPECT_NEAR(rel, (omega * 80000 / 149.1 + 1e6 * 15 / 25170 + 2e5 * 15 / 8563) / 2600, 1e-9);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(pesima, 1);
}

TEST_F(Pzmetten, DosCanalesSoldadosSeCompruebanComoUnaSeccion)
{
    // two UPN 200 (h 20, b 7.5, web 0.85, flanges 1.15 cm) under N = -40 t,
    // 4 m in both planes: welded toe to toe a box H 20, B 15; back to back
    // an I of flanges 15 x 1.15 and web 1.7; toe to toe 10 cm apart closed
    // by plates of 1 cm a box B 25 whose horizontal plates are (1 * 10 + 2 *
    // 1.15 * 7.5) / 25 = 1.09 cm.  A pure axial force: ratio omega N / A / fy
    const double h = 20, b = 7.5, e = 0.85, e1 = 1.15, N = 40000;
    auto canales = [&](uint16_t pieza) {
        array_t *d = NULL, *def = NULL;
        perdefec_perfil_por_defecto(DEFPERF_CANAL_LAMINADA, &d, &def);
        for (auto [k, v] : {std::pair{0, h / 100}, {1, b / 100}, {2, e / 100}, {3, e1 / 100}}) {
            arr_SetDouble(d, defperf_indice_tipo_dato_real(DEFPERF_CANAL_LAMINADA, k), v);
            arr_SetBOOL(def, defperf_indice_tipo_dato_real(DEFPERF_CANAL_LAMINADA, k), FALSO);
        }
        serie_t *serie = serperf_crea("UPN", "", DEFPERF_CANAL_LAMINADA);
        serperf_anyade_perfil(serie, "UPN 200", d, def);
        arr_Destruir(d);
        arr_Destruir(def);
        arr_AnyadirPuntero(series, serie);
        const bool placas = pieza == PIEZAMET_DOBLE_EN_CAJON_CON_PLATABANDA;
        miembro_metalico_t *m = pzmetstr_crea_de_series(
            pieza, series, (uint16_t)(arr_GetNumElementos(series) - 1), 0, NULL, NULL,
            placas ? separvar_crea(0.10, 0.10) : NULL, NULL, soldlong_crea(CIERTO), placas ? plataban_crea(0.01) : NULL,
            NULL, NULL, NULL, NULL);
        if (m != NULL) miembros.push_back(m);
        return m;
    };
    auto cajon = [&](double H, double tv, double B, double th) {
        const double A = 2 * th * (B - 2 * tv) + 2 * H * tv;
        const double Iy = 2 * th * (B - 2 * tv) * (H - th) * (H - th) / 4 + 2 * (B - 2 * tv) * th * th * th / 12 +
                          2 * tv * H * H * H / 12;
        const double Iz = 2 * tv * H * (B - tv) * (B - tv) / 4 + 2 * H * tv * tv * tv / 12 +
                          2 * th * std::pow(B - 2 * tv, 3) / 12;
        const double lambda = std::max(400 / std::sqrt(Iz / A), 400 / std::sqrt(Iy / A));
        return calmetal_coeficiente_omega(lambda, 2600, 2100000.0) * N / A / 2600;
    };
    const double bI = 2 * b, tw = 2 * e, hw = h - 2 * e1;
    const double AI = tw * hw + 2 * bI * e1;
    const double IyI = 2 * bI * e1 * (h - e1) * (h - e1) / 4 + 2 * bI * e1 * e1 * e1 / 12 + tw * hw * hw * hw / 12;
    const double IzI = 2 * e1 * bI * bI * bI / 12 + hw * tw * tw * tw / 12;
    const double lambdaI = std::max(400 / std::sqrt(IzI / AI), 400 / std::sqrt(IyI / AI));
    const double th4 = (1.0 * 10 + 2 * e1 * b) / 25;
    EXPECT_NEAR(th4, 1.09, 1e-12);
    struct {
        uint16_t pieza;
        double razon;
    } casos[] = {{PIEZAMET_DOBLE_EN_CAJON_SOLDADO, cajon(h, e, 2 * b, e1)},
                 {PIEZAMET_DOBLE_EN_I_SOLDADO, calmetal_coeficiente_omega(lambdaI, 2600, 2100000.0) * N / AI / 2600},
                 {PIEZAMET_DOBLE_EN_CAJON_CON_PLATABANDA, cajon(h, e, 2 * b + 10, th4)}};
    for (const auto &c : casos) {
        miembro_metalico_t *m = canales(c.pieza);
        ASSERT_NE(m, nullptr) << c.pieza;
        EXPECT_TRUE(pzmetten_comprobacion_construida(m)) << c.pieza;
        Fuerzas f{{{-40, 0, 0, 0, 0, 0, 0}}};
        double razon = -1;
        int error = -1, pesima = -1;
        EXPECT_EQ(comprueba(m, f, &razon, &error, &pesima), 1) << c.pieza;
        EXPECT_EQ(error, 0) << c.pieza;
        EXPECT_NEAR(razon, c.razon, 1e-9) << c.pieza;
    }
    // an open weld is a double member with separation 0: not built
    miembro_metalico_t *m = canales(PIEZAMET_DOBLE_EN_CAJON_SOLDADO);
    m->sold_longit->continua = FALSO;
    EXPECT_FALSE(pzmetten_comprobacion_construida(m));
    m->sold_longit->continua = CIERTO;
}

TEST_F(Pzmetten, DosUpnDeEspaldasConPresillasPorCordones)
{
    // Two UPN 200 back to back 10 cm apart with battens every 0.80 m (A
    // 32.2, Iy 1910, Iz 148, It 11.9 cm4, Iw 9070 cm6, cy 2.01 cm), 6 m in
    // xy, 3 m in xz, N = -20 t: each chord -10 t with the ideal slenderness
    // sqrt(l0^2 + l1^2), l0 of the pair 2 (Iz + A (5 + cy)^2), l1 = 80 / iz.
    miembro_metalico_t *m = upn200_con_presillas(presilla_crea(PRESILLA_GENERICA, USHRT_MAX, FALSO, 0, 0.80));
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(pzmetten_comprobacion_construida(m));
    const double A = 32.2, Iz = 148.0, mm = 5.0 + 2.01;
    const double l0 = 600.0 / std::sqrt(2 * (Iz + A * mm * mm) / (2 * A)), l1 = 80.0 / std::sqrt(Iz / A);
    const double li = std::sqrt(l0 * l0 + l1 * l1);
    EXPECT_NEAR(li, 89.95, 0.01);
    Fuerzas f{{{-20, 0, 0, 0, 0, 0, 0}}};
    double razon = -1;
    int error = -1, pesima = -1;
    int16_t r = -1;
    pzmetten_comprueba_pieza(m, series, 6.0, 0.0, 0, 0, 6.0, 3.0, 1.0, 1.0, 0.0, 0.0, 1.0, 1.0, 1, &f, fuerzas, &r,
                             &razon, &error, &pesima);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(error, 0);
    // The more compressed chord also takes the bow's and the battens' share
    // (EN 1993-1-1 6.4): e0 = L/500, Ieff the pair's, Sv = 2 pi^2 E Iz / a^2,
    // and is bent over its 0.80 m panel by V a / 4, worst at the flange tips.
    const double E = 2100000.0, pi = 3.14159265358979, Ieff = 2 * (Iz + A * mm * mm);
    const double Ncr = pi * pi * E * Ieff / (600.0 * 600.0) / 1000, Sv = 2 * pi * pi * E * Iz / (80.0 * 80.0) / 1000;
    const double M = 20 * 0.012 / (1 - 20 / Ncr - 20 / Sv), V = pi * M / 6.0;
    EXPECT_NEAR(Ncr, 199.24, 0.01);
    EXPECT_NEAR(Sv, 958.6, 0.1);
    const double Nch = 10 + M * 0.1402 * 32.2e-4 / (2 * Ieff * 1e-8), Mpanel = V * 0.80 / 4;
    EXPECT_NEAR(razon,
                (calmetal_coeficiente_omega(li, 2600, E) * Nch * 1000 / A + Mpanel * 1e5 * (7.5 - 2.01) / Iz) / 2600,
                1e-4);
    EXPECT_EQ(f.llamadas, 4);
}

TEST_F(Pzmetten, PresillasDeUnaSerieDeChapasConSuChapaMasFuerte)
{
    // The battens are taken from a series of flat plates, 40 x 4 and
    // 100 x 8 mm: the stronger (t c^2) stiffens the pair and is checked.
    // The UPN pair above (h0 14.02 cm), N = -20 t, steel 2600 kp/cm2.
    serie_t *chapas = serperf_crea("PL", "", DEFPERF_PLETINA_LAMINADA);
    for (auto [nombre, c, t] : {std::tuple{"PL 40.4", 0.04, 0.004}, {"PL 100.8", 0.10, 0.008}}) {
        array_t *d = NULL, *def = NULL;
        perdefec_perfil_por_defecto(DEFPERF_PLETINA_LAMINADA, &d, &def);
        arr_SetDouble(d, defperf_indice_tipo_dato_real(DEFPERF_PLETINA_LAMINADA, 26), c);
        arr_SetDouble(d, defperf_indice_tipo_dato_real(DEFPERF_PLETINA_LAMINADA, 6), t);
        serperf_anyade_perfil(chapas, nombre, d, def);
        arr_Destruir(d);
        arr_Destruir(def);
    }
    arr_AnyadirPuntero(series, chapas);
    const uint16_t indice = (uint16_t)(arr_GetNumElementos(series) - 1);
    miembro_metalico_t *m = upn200_con_presillas(presilla_crea(PRESILLA_DE_SERIE_PLATABANDAS, indice, FALSO, 0, 0.80));
    ASSERT_NE(m, nullptr);
    Fuerzas f{{{-20, 0, 0, 0, 0, 0, 0}}};
    double razon = -1;
    int error = -1, pesima = -1;
    int16_t r = -1;
    pzmetten_comprueba_pieza(m, series, 6.0, 0.0, 0, 0, 6.0, 3.0, 1.0, 1.0, 0.0, 0.0, 1.0, 1.0, 1, &f, fuerzas, &r,
                             &razon, &error, &pesima);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(error, 0);
    // EN 1993-1-1 (6.73), two planes of 100 x 8 battens: Ib = 0.8 10^3 / 12
    // cm4, Sv = 24 E Iz / (a^2 (1 + 2 Iz h0 / (2 Ib a))) = 839.1 t
    const double A = 32.2, Iz = 148.0, mm = 5.0 + 2.01, a = 80.0, E = 2100000.0, pi = 3.14159265358979;
    const double Ieff = 2 * (Iz + A * mm * mm), Ib = 0.8 * 1000 / 12;
    const double Sv = 24 * E * Iz / (a * a * (1 + 2 * Iz * 2 * mm / (2 * Ib * a))) / 1000;
    EXPECT_NEAR(Sv, 839.1, 0.1);
    const double Ncr = pi * pi * E * Ieff / (600.0 * 600.0) / 1000;
    const double M = 20 * 0.012 / (1 - 20 / Ncr - 20 / Sv), V = pi * M / 6.0;
    const double l0 = 600.0 / std::sqrt(Ieff / (2 * A)), l1 = a / std::sqrt(Iz / A), li = std::sqrt(l0 * l0 + l1 * l1);
    const double Nch = 10 + M * 2 * mm / 100 * 32.2e-4 / (2 * Ieff * 1e-8), Mpanel = V * 0.80 / 4;
    EXPECT_NEAR(razon,
                (calmetal_coeficiente_omega(li, 2600, E) * Nch * 1000 / A + Mpanel * 1e5 * (7.5 - 2.01) / Iz) / 2600,
                1e-4);
    // the same pair with generic battens keeps the stiff bound: a smaller
    // bow, a smaller ratio
    miembro_metalico_t *g = upn200_con_presillas(presilla_crea(PRESILLA_GENERICA, USHRT_MAX, FALSO, 0, 0.80));
    ASSERT_NE(g, nullptr);
    double razon_generica = -1;
    pzmetten_comprueba_pieza(g, series, 6.0, 0.0, 0, 0, 6.0, 3.0, 1.0, 1.0, 0.0, 0.0, 1.0, 1.0, 1, &f, fuerzas, &r,
                             &razon_generica, &error, &pesima);
    EXPECT_GT(razon - razon_generica, 2e-4);
}

TEST_F(Pzmetten, AngularDesigualYMedioPerfilDesdeSusDatos)
{
    // L 120.80.10 stored with its long leg along z (A 19.1 cm2, Iy 276, Iz
    // 98.1, Imin 52.5, It 6.6 cm4; cy 1.95, cz 3.92 cm), 2 m, N = -10 t: it
    // buckles about its minor axis, ratio omega(200 / sqrt(Imin / A)) N / A / fy.
    const double E = 2100000.0, fy = 2600.0, pi = 3.14159265358979;
    auto omega = [&](double l) {
        const double k = pi * pi * E / (fy * l * l), kp = (k + 1.3) / 2.0;
        return std::max(1.0, 1.0 / (kp - std::sqrt(kp * kp - k)));
    };
    miembro_metalico_t *l = miembro(DEFPERF_ANGULAR_LAMINADO,
                                    {{8, 0.12}, {7, 0.08}, {6, 0.01}, {13, 19.1e-4}, {14, 276e-8}, {15, 98.1e-8},
                                     {24, 321.6e-8}, {25, 52.5e-8}, {16, 6.6e-8}, {20, 0.0195}, {21, 0.0392}});
    ASSERT_NE(l, nullptr);
    Fuerzas f{{{-10, 0, 0, 0, 0, 0, 0}}};
    double razon = -1;
    int error = -1, pesima = -1;
    int16_t r = -1;
    pzmetten_comprueba_pieza(l, series, 2.0, 0.0, 0, 0, 2.0, 2.0, 1.0, 1.0, 0.0, 0.0, 1.0, 1.0, 1, &f, fuerzas, &r,
                             &razon, &error, &pesima);
    EXPECT_EQ(error, 0);
    EXPECT_NEAR(razon, omega(200.0 / std::sqrt(52.5 / 19.1)) * 10000.0 / 19.1 / fy, 1e-9);
    // Half a HEB 300 (a T 15 deep, flange 30 x 1.9, stem 13.1 x 1.1): N =
    // -50 t over 4 m buckles about y, its weak axis: A = 71.41, zg = 2.463
    // from the flange's face, Iy = 870.2 cm4, lambda = 400 / sqrt(Iy / A).
    heb300();   // its series is the last one
    miembro_metalico_t *medio = pzmetstr_crea_de_series(PIEZAMET_MEDIO_PERFIL_EN_T, series,
                                                        (uint16_t)(arr_GetNumElementos(series) - 1), 0, NULL, NULL,
                                                        NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
    ASSERT_NE(medio, nullptr);
    miembros.push_back(medio);
    const double A = 30 * 1.9 + 13.1 * 1.1, zg = (57 * 0.95 + 14.41 * 8.45) / A;
    const double Iy = 30 * 1.9 * 1.9 * 1.9 / 12 + 57 * (zg - 0.95) * (zg - 0.95) + 1.1 * 13.1 * 13.1 * 13.1 / 12 +
                      14.41 * (8.45 - zg) * (8.45 - zg);
    EXPECT_NEAR(Iy, 870.2, 0.1);
    Fuerzas g{{{-50, 0, 0, 0, 0, 0, 0}}};
    pzmetten_comprueba_pieza(medio, series, 4.0, 0.0, 0, 0, 4.0, 4.0, 1.0, 1.0, 0.0, 0.0, 1.0, 1.0, 1, &g, fuerzas,
                             &r, &razon, &error, &pesima);
    EXPECT_EQ(error, 0);
    EXPECT_NEAR(razon, omega(400.0 / std::sqrt(Iy / A)) * 50000.0 / A / fy, 1e-9);
}

// A cold-formed Z 200 x 70 x 2, r 3 mm, from its stored data, 2.5 m
// between braces in both planes (the grade's limit is 150), under 0.5 t of compression: it buckles about its
// minor principal axis under both cold-formed codes (fy 2700, E 2 000 000).
TEST_F(Pzmetten, ZetaConformadaPorAisiYMv110)
{
    miembro_metalico_t *m = miembro(DEFPERF_ZETA_SIMPLE_CONFORMADO,
                                    {{0, 0.20}, {4, 0.07}, {5, 0.07}, {6, 0.002}, {9, 0.003}});
    const double fy = 2700, E = 2000000, L = 250, PI = 3.14159265358979323846;
    // the wrapper's section values (thin-walled routine) and the check's
    // (the discretised section)
    double A, Iy, Iz, Iyz, J, yg, zg, Ys, Zs, Iw, Avy, Avz;
    calconf_ZSC(20, 7, 7, 0.2, 0.3, &A, &Iy, &Iz, &Iyz, &J, &yg, &zg, &Ys, &Zs, &Iw, &Avy, &Avz);
    const double R[3] = {20, 7, 7};
    discret_elemento_t e[MAXRECTAN];
    discret_punto_t p[MAXPUNTOS];
    int nr, np;
    double Ad = A, Iyd = Iy, Izd = Iz, Iyzd, ygd, zgd, y0, y1, z0, z1, cy = 1, cz = 1;
    ASSERT_EQ(convelk_discretiza_seccion(CONVELK_ZSIMPLE, R, 0.2, 0.3, 0, 0, &Ad, &Iyd, &Izd, J, &cy, &cz, &ygd, &zgd,
                                         &Iyzd, e, p, &nr, &np, &y0, &y1, &z0, &z1, 0.002, fy, E),
              0);
    const double I2 = (Iy + Iz) / 2 - std::sqrt((Iy - Iz) * (Iy - Iz) / 4 + Iyz * Iyz);
    const double l = L / std::sqrt(I2 / A);
    EXPECT_GT(l, 1.4 * L / std::sqrt(Iz / A));
    ASSERT_LT(l, 150);
    Fuerzas f{{{-0.5, 0, 0, 0, 0, 0}}};
    double razon = -1;
    int error = -1, pesima = -1;
    // AISI: the free flanges' Q, the column formula in its inelastic form
    DatMater.normaAceroConf = 2;
    pzmetten_comprueba_pieza(m, series, 2.5, 0.0, 0, 0, 2.5, 2.5, 1.0, 1.0, 2.5, 2.5, 1.0, 1.0, 1, &f, fuerzas, NULL,
                             &razon, &error, &pesima);
    EXPECT_EQ(error, 0);
    const double F = 0.6 * fy, Q = (1390 - 19.7 * 32.5) / F, q = Q * fy;
    ASSERT_LT(l * l, 2 * PI * PI * E / q);
    const double Fa = std::min(q * (0.522 - q * l * l / 156250000), q * (12.0 / 23 - 3 * q * l * l / (23 * PI * PI * E)));
    EXPECT_NEAR(razon, 500 / Ad / Fa, 1e-6);   // (the formula's constants to six figures)
    // MV-110: psi of the flanges' free edges on both the slenderness and
    // the flanges' stress; the Z's torsional buckling (shear centre on the
    // centroid) by its mid-line warping constant
    DatMater.normaAceroConf = 1;
    pzmetten_comprueba_pieza(m, series, 2.5, 0.0, 0, 0, 2.5, 2.5, 1.0, 1.0, 2.5, 2.5, 1.0, 1.0, 1, &f, fuerzas, NULL,
                             &razon, &error, &pesima);
    EXPECT_EQ(error, 0);
    const double r0 = 25920 / fy, psi = 1 + (32.5 - r0) * (32.5 - r0) * (0.01 * fy + 9) / 18000;
    const double h = 19.8, b = 6.9, Cw = 0.2 * b * b * b * h * h * (2 * h + b) / (12 * (h + 2 * b));
    const double st = (E / 2.6 * J + PI * PI * E * Cw / (L * L)) / (Iyd + Izd);
    const double lt = PI * std::sqrt(E / st);
    EXPECT_NEAR(razon, psi * prueba_acero::prueba_omega_mv103(std::max(l, lt) / std::sqrt(psi), E, fy) * 500 / Ad / fy,
                1e-9);
}

// A cold-formed circular tube "TCC" 100 x 5 mm from its stored data under
// 0.2 t m: its thin ring (I = pi (D - t)^3 t / 8) at the circle's points,
// against 0.6 fy under AISI and fy under MV-110.
TEST_F(Pzmetten, TuboConformadoPorAisiYMv110)
{
    miembro_metalico_t *m = miembro(DEFPERF_TUBO_CIRCULAR_CONFORMADO, {{27, 0.10}, {6, 0.005}});
    const double I = 3.14159265358979 * 9.5 * 9.5 * 9.5 * 0.5 / 8, sigma = 20000 * 5 / I;
    Fuerzas f{{{0, 0, 0, 0, 0.2, 0}}};
    double razon = -1;
    int error = -1, pesima = -1;
    DatMater.normaAceroConf = 3;
    pzmetten_comprueba_pieza(m, series, 3.0, 0.0, 0, 0, 3.0, 3.0, 1.0, 1.0, 3.0, 3.0, 1.0, 1.0, 1, &f, fuerzas, NULL,
                             &razon, &error, &pesima);
    EXPECT_EQ(error, 0);
    EXPECT_NEAR(razon, sigma / (0.6 * 2700), 1e-9);
    DatMater.normaAceroConf = 4;
    pzmetten_comprueba_pieza(m, series, 3.0, 0.0, 0, 0, 3.0, 3.0, 1.0, 1.0, 3.0, 3.0, 1.0, 1.0, 1, &f, fuerzas, NULL,
                             &razon, &error, &pesima);
    EXPECT_EQ(error, 0);
    EXPECT_NEAR(razon, sigma / 2700, 1e-9);
}

TEST_F(Pzmetten, DobleTeDeCantoVariableEnLaPosicionComprobada)
{
    // a variable-depth I (flanges 20 x 1.2, web 0.8 cm, inner depth 0.30 m
    // at the start to 0.40 m at the end of 4 m) is the welded I of depth 2
    // tf + the inner depth at the position checked: N = -40 t, its ratio
    // omega N / A / fy with A = tw hw + 2 b tf
    array_t *d = NULL, *def = NULL;
    perdefec_perfil_por_defecto(DEFPERF_DOBLETE_CANTO_INTERIOR_VARIABLE, &d, &def);
    for (auto [k, v] : {std::pair{1, 0.20}, {2, 0.008}, {3, 0.012}}) {
        arr_SetDouble(d, defperf_indice_tipo_dato_real(DEFPERF_DOBLETE_CANTO_INTERIOR_VARIABLE, k), v);
        arr_SetBOOL(def, defperf_indice_tipo_dato_real(DEFPERF_DOBLETE_CANTO_INTERIOR_VARIABLE, k), FALSO);
    }
    serie_t *serie = serperf_crea("TIVS", "", DEFPERF_DOBLETE_CANTO_INTERIOR_VARIABLE);
    serperf_anyade_perfil(serie, "T", d, def);
    arr_Destruir(d);
    arr_Destruir(def);
    arr_AnyadirPuntero(series, serie);
    BOOL rig = FALSO;
    pzmetdef_atributos(DEFPERF_DOBLETE_CANTO_INTERIOR_VARIABLE, PIEZAMET_SIMPLE, NULL, NULL, NULL, NULL, &rig, NULL,
                       NULL, NULL, NULL, NULL, NULL);
    miembro_metalico_t *m = pzmetstr_crea_de_series(PIEZAMET_SIMPLE, series, (uint16_t)(arr_GetNumElementos(series) - 1),
                                                    0, NULL, cantovar_crea(0.30, 0.40), NULL,
                                                    rig ? rigalma_crea(FALSO, 0) : NULL, NULL, NULL, NULL, NULL, NULL,
                                                    NULL);
    ASSERT_NE(m, nullptr);
    miembros.push_back(m);
    for (auto [x, interior] : {std::pair{0.0, 30.0}, {4.0, 40.0}, {2.0, 35.0}}) {
        const double b = 20, tw = 0.8, tf = 1.2, hw = interior, h = hw + 2 * tf;
        const double A = tw * hw + 2 * b * tf;
        const double Iy = 2 * b * tf * (h - tf) * (h - tf) / 4 + 2 * b * tf * tf * tf / 12 + tw * hw * hw * hw / 12;
        const double Iz = 2 * tf * b * b * b / 12 + hw * tw * tw * tw / 12;
        const double lambda = std::max(400 / std::sqrt(Iz / A), 400 / std::sqrt(Iy / A));
        Fuerzas f{{{-40, 0, 0, 0, 0, 0, 0}}};
        double razon = -1;
        int error = -1, pesima = -1;
        int16_t r = -1;
        pzmetten_comprueba_pieza(m, series, 4.0, x, 0, 0, 4, 4, 1, 1, 4, 4, 1, 1, 1, &f, fuerzas, &r, &razon, &error,
                                 &pesima);
        EXPECT_EQ(error, 0) << x;
        EXPECT_NEAR(razon, calmetal_coeficiente_omega(lambda, 2600, 2100000.0) * 40000 / A / 2600, 1e-9) << x;
    }
}

// A member of every pair of profile type and member type the members
// allow, each of the type's default profile in a series of its own, with
// every attribute the pair carries.
struct Par {
    uint16_t tipo, pieza;
};

class PzmettenTabla : public Pzmetten {
protected:
    void SetUp() override
    {
        Pzmetten::SetUp();
        // a concrete for the composite members' record (its index only)
        DatMater.normaHorm = 1;
        DatMater.numHorms = 1;
        DatMater.hormDefecto = 0;
    }
    miembro_metalico_t *miembro_de(uint16_t tipo, uint16_t pieza)
    {
        array_t *d = NULL, *def = NULL;
        perdefec_perfil_por_defecto(tipo, &d, &def);
        serie_t *serie = serperf_crea("S", "", tipo);
        serperf_anyade_perfil(serie, "P", d, def);
        arr_Destruir(d);
        arr_Destruir(def);
        arr_AnyadirPuntero(series, serie);
        BOOL car = FALSO, canto = FALSO, sep = FALSO, rig = FALSO, sold = FALSO, plat = FALSO, uni = FALSO,
             pres = FALSO, losa = FALSO, horm = FALSO;
        pzmetdef_atributos(tipo, pieza, NULL, &car, &canto, &sep, &rig, &sold, &plat, &uni, &pres, &losa, &horm);
        const double L = 4.0;
        miembro_metalico_t *m = pzmetstr_crea_de_series(
            pieza, series, (uint16_t)(arr_GetNumElementos(series) - 1), 0,
            car ? cartela_crea(cartela_LONGITUD, 0.5, cartela_SIN_CARTELA, 0, cartela_SIN_CARTELA, 0,
                               cartela_SIN_CARTELA, 0, &L)
                : NULL,
            canto ? cantovar_crea(0.30, 0.40) : NULL, sep ? separvar_crea(0.10, 0.10) : NULL,
            rig ? rigalma_crea(FALSO, 0) : NULL, sold ? soldlong_crea(CIERTO) : NULL,
            plat ? plataban_crea(0.01) : NULL, uni ? uniongen_crea(UNIONGEN_AUTOMATICA, 0) : NULL,
            pres ? presilla_crea(PRESILLA_GENERICA, USHRT_MAX, CIERTO, 0, 0) : NULL,
            losa ? losahorm_crea(1.0, 0.8, 0.10, 0.0, 1.0) : NULL, horm ? methorm_crea_por_defecto() : NULL);
        return m;
    }
};

TEST_F(PzmettenTabla, CadaPerfilPiezaYNormaDaVeredictoONoDisponibleNuncaUnAprobado)
{
    // every pair the members allow, under every rolled code and every
    // cold-formed code, with forces of 0: a check that is built passes
    // them; one that is not answers "not available" (no verdict, error 0,
    // ratio 0, the forces never asked for) and raises no internal error nor
    // any other report;
    // the generic round bar has no check at all (one internal error)
    std::vector<Par> pares;
    // (the generic profile and the generic rectangle make no member)
    for (uint16_t t = 0; t < DEFPERF_NUM_TIPOS_PERFIL; t++)
        for (uint16_t p = 0; t != DEFPERF_PERFIL_GENERICO && t != DEFPERF_RECTANGULO_MACIZO_GENERICO &&
                             p < PIEZAMET_NUM_TIPOS;
             p++)
            if (pzmetdef_tipo_perfil_y_pieza_compatibles(t, p)) pares.push_back({t, p});
    ASSERT_GT(pares.size(), 34u);
    // the "not available" notice is shown once a run, by the dialogs (not
    // here): the first member without its check is asked once on a list
    // of held reports, which is dropped; from then on the calls show nothing
    {
        DatMater.normaAceroLam = 2;
        Fuerzas f{{{0, 0, 0, 0, 0, 0, 0}}};
        double razon = -1;
        int error = -1, pesima = -1;
        error_retenidos_t *retenidos = error_retenidos_crea();
        error_retiene_en_hilo(retenidos);
        DatMater.normaAceroConf = 2;
        miembros.push_back(miembro_de(DEFPERF_DOBLETE_LAMINADA, PIEZAMET_SIMPLE_CON_LOSA_HORMIGON));
        pzmetten_comprueba_pieza(miembros.back(), series, 4, 0, 0, 0, 4, 4, 1, 1, 4, 4, 1, 1, 1, &f, fuerzas, NULL,
                                 &razon, &error, &pesima);
        error_retiene_en_hilo(NULL);
        error_retenidos_libera(retenidos);
    }
    int veredictos = 0, no_disponibles = 0;
    for (int32_t lam = 1; lam <= 6; lam++) {
        // the members under the rolled code they are made in (a batten
        // plate's steel belongs to it)
        DatMater.normaAceroLam = lam;
        std::vector<miembro_metalico_t *> m;
        for (const Par &par : pares) {
            m.push_back(miembro_de(par.tipo, par.pieza));
            EXPECT_NE(m.back(), nullptr) << par.tipo << " " << par.pieza;
        }
        for (int32_t conf = 1; conf <= 3; conf++) {
            DatMater.normaAceroConf = conf;
            for (size_t i = 0; i < pares.size(); i++) {
                if (m[i] == nullptr) continue;
                const uint16_t t = pares[i].tipo, p = pares[i].pieza;
                const bool generico = t == DEFPERF_REDONDO_MACIZO_GENERICO;
                // (the fixture's welds are continuous)
                const bool simple = p == PIEZAMET_SIMPLE &&
                                    (t == DEFPERF_DOBLETE_LAMINADA || t == DEFPERF_DOBLETE_ARMADA ||
                                     t == DEFPERF_DOBLETE_CANTO_INTERIOR_VARIABLE || t == DEFPERF_CAJON_ARMADO ||
                                     t == DEFPERF_TUBO_CIRCULAR_ARMADO || t == DEFPERF_PLETINA_LAMINADA ||
                                     t == DEFPERF_CUADRADO_MACIZO_LAMINADO || t == DEFPERF_REDONDO_MACIZO_LAMINADO);
                const bool canales = t == DEFPERF_CANAL_LAMINADA &&
                                     (p == PIEZAMET_DOBLE_EN_CAJON_SOLDADO || p == PIEZAMET_DOBLE_EN_I_SOLDADO ||
                                      p == PIEZAMET_DOBLE_EN_CAJON_CON_PLATABANDA);
                const bool asd = lam == 3 || lam == 6;
                // two I or channels apart with battens or a generic link
                const bool separados =
                    (t == DEFPERF_DOBLETE_LAMINADA &&
                     (p == PIEZAMET_DOBLE_EN_CAJON_CON_PRESILLAS || p == PIEZAMET_DOBLE_EN_CAJON_CON_UNION_GENERICA)) ||
                    (t == DEFPERF_CANAL_LAMINADA &&
                     (p == PIEZAMET_DOBLE_EN_CAJON_CON_PRESILLAS || p == PIEZAMET_DOBLE_EN_CAJON_CON_UNION_GENERICA ||
                      p == PIEZAMET_DOBLE_EN_I_CON_PRESILLAS || p == PIEZAMET_DOBLE_EN_I_CON_UNION_GENERICA));
                // the angles, T, unequal I and half I under MV-103 and REAE
                const bool espanyoles =
                    lam >= 1 && lam <= 6 &&
                    ((p == PIEZAMET_SIMPLE &&
                      (t == DEFPERF_ANGULAR_SIMETRICO_LAMINADO || t == DEFPERF_ANGULAR_LAMINADO ||
                       t == DEFPERF_TE_LAMINADA || t == DEFPERF_TE_ARMADA || t == DEFPERF_DOBLETE_ASIMETRICA_ARMADA)) ||
                     (t == DEFPERF_DOBLETE_LAMINADA &&
                      (p == PIEZAMET_MEDIO_PERFIL_EN_T || p == PIEZAMET_SIMPLE_CON_CARTELAS)) ||
                     ((t == DEFPERF_ANGULAR_SIMETRICO_LAMINADO || t == DEFPERF_ANGULAR_LAMINADO) &&
                      (p == PIEZAMET_DOBLE_EN_T_SOLDADO || p == PIEZAMET_DOBLE_EN_T_CON_UNION_GENERICA)));
                // two angles apart with a generic link, chord by chord
                const bool angulares_separados = espanyoles && p == PIEZAMET_DOBLE_EN_T_CON_UNION_GENERICA;
                // under LRFD and NBR the I and the channel
                const bool lrfd =
                    (lam == 2 || lam == 4) &&
                    (separados ||
                     (p == PIEZAMET_SIMPLE && (t == DEFPERF_DOBLETE_LAMINADA || t == DEFPERF_DOBLETE_ARMADA ||
                                               t == DEFPERF_DOBLETE_CANTO_INTERIOR_VARIABLE ||
                                               t == DEFPERF_CANAL_LAMINADA || t == DEFPERF_TUBO_CIRCULAR_ARMADO ||
                                               t == DEFPERF_PLETINA_LAMINADA || t == DEFPERF_CUADRADO_MACIZO_LAMINADO ||
                                               t == DEFPERF_REDONDO_MACIZO_LAMINADO || t == DEFPERF_CAJON_ARMADO)) ||
                     canales);
                // single cold-formed channels, Z, angles and hats under AISI
                // and MV-110; the default lipped ones and hats (6 mm sheet,
                // 20 and 30 mm lips and flanges) have lips too short for
                // their thickness: error 2; the lipped hat's 50 mm lips pass
                // two channels or angles welded into a box (the fixture's
                // welds are continuous)
                const bool caja = p == PIEZAMET_DOBLE_EN_CAJON_SOLDADO &&
                                  (t == DEFPERF_CANAL_SIMPLE_CONFORMADO || t == DEFPERF_CANAL_RIGIDIZADO_CONFORMADO ||
                                   t == DEFPERF_ANGULAR_SIMETRICO_CONFORMADO || t == DEFPERF_ANGULAR_CONFORMADO);
                // pairs chord by chord: channels toe to toe or back to back,
                // the channels with a web stiffener toe to toe or closed
                // into a box, angles in a T or a U
                const bool canal_conformada = t == DEFPERF_CANAL_SIMPLE_CONFORMADO || t == DEFPERF_CANAL_RIGIDIZADO_CONFORMADO;
                const bool angular_conformado =
                    t == DEFPERF_ANGULAR_SIMETRICO_CONFORMADO || t == DEFPERF_ANGULAR_CONFORMADO ||
                    t == DEFPERF_ANGULAR_SIMETRICO_RIGIDIZADO_CONFORMADO || t == DEFPERF_ANGULAR_RIGIDIZADO_CONFORMADO;
                const bool pareja =
                    (canal_conformada && p >= PIEZAMET_DOBLE_EN_CAJON_CON_PRESILLAS &&
                     p <= PIEZAMET_DOBLE_EN_I_CON_UNION_GENERICA && p != PIEZAMET_DOBLE_EN_CAJON_CON_PLATABANDA) ||
                    (t == DEFPERF_CANAL_TECNOSTEEL_CONFORMADO && p >= PIEZAMET_DOBLE_EN_CAJON_SOLDADO &&
                     p <= PIEZAMET_DOBLE_EN_CAJON_CON_UNION_GENERICA) ||
                    (angular_conformado && p >= PIEZAMET_DOBLE_EN_T_SOLDADO && p <= PIEZAMET_DOBLE_EN_CRUZ_CON_UNION_GENERICA) ||
                    ((t == DEFPERF_ANGULAR_SIMETRICO_CONFORMADO || t == DEFPERF_ANGULAR_CONFORMADO) &&
                     p == PIEZAMET_DOBLE_EN_CAJON_CON_UNION_GENERICA);
                const bool conformado = caja || pareja ||
                    (p == PIEZAMET_SIMPLE && t == DEFPERF_OMEGA_ANCHO_TOTAL_CONFORMADO) ||
                    (p == PIEZAMET_SIMPLE &&
                    (t == DEFPERF_CANAL_SIMPLE_CONFORMADO || t == DEFPERF_CANAL_RIGIDIZADO_CONFORMADO ||
                     t == DEFPERF_ZETA_SIMPLE_CONFORMADO || t == DEFPERF_ZETA_RIGIDIZADA_CONFORMADO ||
                     t == DEFPERF_ANGULAR_SIMETRICO_CONFORMADO || t == DEFPERF_ANGULAR_CONFORMADO ||
                     t == DEFPERF_ANGULAR_SIMETRICO_RIGIDIZADO_CONFORMADO || t == DEFPERF_ANGULAR_RIGIDIZADO_CONFORMADO ||
                     t == DEFPERF_OMEGA_SIMPLE_CONFORMADO || t == DEFPERF_OMEGA_INCLINADA_SIMPLE_CONFORMADO ||
                     t == DEFPERF_OMEGA_INCLINADA_RIGIDIZADA_CONFORMADO || t == DEFPERF_CANAL_TECNOSTEEL_CONFORMADO ||
                     t == DEFPERF_TUBO_RECTANGULAR_CONFORMADO || t == DEFPERF_TUBO_CUADRADO_CONFORMADO ||
                     t == DEFPERF_TUBO_CIRCULAR_CONFORMADO));
                // MV-110 (code 1) does not cover a channel with a web stiffener
                const bool fuera_de_norma = t == DEFPERF_CANAL_TECNOSTEEL_CONFORMADO && conf == 1;
                const bool labio_corto = conformado && !caja && (t == DEFPERF_CANAL_RIGIDIZADO_CONFORMADO ||
                                                        t == DEFPERF_OMEGA_ANCHO_TOTAL_CONFORMADO ||
                                                        t == DEFPERF_ZETA_RIGIDIZADA_CONFORMADO ||
                                                        t == DEFPERF_ANGULAR_SIMETRICO_RIGIDIZADO_CONFORMADO ||
                                                        t == DEFPERF_ANGULAR_RIGIDIZADO_CONFORMADO ||
                                                        t == DEFPERF_OMEGA_SIMPLE_CONFORMADO ||
                                                        t == DEFPERF_OMEGA_INCLINADA_SIMPLE_CONFORMADO);
                const bool construido = conformado || espanyoles || lrfd || ((lam == 1 || lam == 5 || asd) &&
                                        (simple || canales || separados || (t == DEFPERF_CANAL_LAMINADA && p == PIEZAMET_SIMPLE)));

                Fuerzas f{{{0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}}};
                double razon = -1;
                int error = -1, pesima = -1;
                int16_t r = -1;
                const std::vector<std::string> cajas = prueba_informes([&] {
                    r = pzmetten_comprueba_pieza(m[i], series, 4.0, 0.0, 0, 0, 4.0, 4.0, 1.0, 1.0, 4.0, 4.0, 1.0,
                                                 1.0, 2, &f, fuerzas, NULL, &razon, &error, &pesima);
                });
                const std::string caso = "tipo " + std::to_string(t) + " pieza " + std::to_string(p) + " normas " +
                                         std::to_string(lam) + "/" + std::to_string(conf);
                EXPECT_EQ(pzmetten_comprobacion_construida(m[i]), construido ? CIERTO : FALSO) << caso;
                if (conformado) {
                    veredictos++;
                    const bool antes = labio_corto || fuera_de_norma;
                    EXPECT_EQ(r, antes ? 0 : 1) << caso;
                    EXPECT_EQ(error, labio_corto ? 2 : fuera_de_norma ? 13 : 0) << caso;
                    EXPECT_EQ(razon, antes ? 100.0 : 0.0) << caso;
                    // (each chord of a pair asks for the forces; under MV-110
                    // a tied one twice, for the panel moment of either sign)
                    const bool atada = pareja && (p == PIEZAMET_DOBLE_EN_CAJON_CON_PRESILLAS ||
                                                  p == PIEZAMET_DOBLE_EN_CAJON_CON_UNION_GENERICA ||
                                                  p == PIEZAMET_DOBLE_EN_I_CON_PRESILLAS ||
                                                  p == PIEZAMET_DOBLE_EN_I_CON_UNION_GENERICA ||
                                                  p == PIEZAMET_DOBLE_EN_T_CON_UNION_GENERICA ||
                                                  p == PIEZAMET_DOBLE_EN_U_CON_UNION_GENERICA ||
                                                  p == PIEZAMET_DOBLE_EN_CRUZ_CON_UNION_GENERICA);
                    const bool cordones = pareja && !(t == DEFPERF_CANAL_TECNOSTEEL_CONFORMADO &&
                                                      (p == PIEZAMET_DOBLE_EN_CAJON_SOLDADO ||
                                                       p == PIEZAMET_DOBLE_EN_CAJON_CON_PLATABANDA));
                    // (as for the rolled angles, the link's automatic spacing
                    // leaves the angles' chords acting alone, without the bow)
                    EXPECT_EQ(f.llamadas, antes ? 0 : !cordones ? 2 : atada && conf == 1 && !angular_conformado ? 8 : 4)
                        << caso;
                    EXPECT_TRUE(cajas.empty()) << caso;
                    continue;
                }
                if (construido) {
                    veredictos++;
                    EXPECT_EQ(r, 1) << caso;
                    EXPECT_EQ(error, 0) << caso;
                    // (each chord of a built-up member asks for the forces;
                    // under MV-103 and REAE a tied one twice, for the panel
                    // moment of either sign)
                    // (the link's automatic spacing, 50 i_z, leaves an angle
                    // above 50 about its minor axis: the chords act alone,
                    // without the bow)
                    EXPECT_EQ(f.llamadas, angulares_separados ? 4 : separados ? (lam == 1 || lam == 5 ? 8 : 4) : 2)
                        << caso;
                    EXPECT_TRUE(cajas.empty()) << caso;
                    continue;
                }
                EXPECT_EQ(r, 0) << caso;
                EXPECT_EQ(error, 0) << caso;
                EXPECT_EQ(razon, 0.0) << caso;
                EXPECT_EQ(pesima, 0) << caso;
                EXPECT_EQ(f.llamadas, 0) << caso;
                if (generico) {
                    EXPECT_EQ(cajas.size(), 1u) << caso;
                    continue;
                }
                no_disponibles++;
                EXPECT_TRUE(cajas.empty()) << caso << ": " << (cajas.empty() ? "" : cajas[0]);
            }
        }
        for (miembro_metalico_t *x : m) pzmetstr_libera(x);
    }
    // eighteen members (the simple channel, two I and four channel pairs
    // apart too), the two angles, two T, the unequal I, the half I, the
    // haunched I and the two pairs of each angle, under the six rolled codes and the three
    // cold-formed codes
    // and the cold-formed pairs (5 + 5 of channels, 4 with a web
    // stiffener, 5 of each plain angle, 4 of each lipped one) and the hat
    // of a given width
    EXPECT_EQ(veredictos, (18 + 7 + 4 + 15 + 4 + 33) * 6 * 3);
    EXPECT_GT(no_disponibles, 0);
}

// Two cold-formed lipped channels (100 x 50 x 20 x 6, r 6 mm) welded toe
// to toe are the box 10 deep and 2 b = 10 wide; two angles at opposite
// corners the box of their legs plus the thickness, with half the radius.
TEST_F(PzmettenTabla, DosConformadosSoldadosEnCajonSonUnTuboRectangular)
{
    DatMater.normaAceroConf = 2;
    Fuerzas f{{{-10, 0, 0, 0, 1.0, 0}}};
    double razon = -1, directa = -2;
    int error = -1, pesima = -1;
    miembros.push_back(miembro_de(DEFPERF_CANAL_RIGIDIZADO_CONFORMADO, PIEZAMET_DOBLE_EN_CAJON_SOLDADO));
    miembros.push_back(miembro_de(DEFPERF_ANGULAR_CONFORMADO, PIEZAMET_DOBLE_EN_CAJON_SOLDADO));
    pzmetten_comprueba_pieza(miembros[0], series,
                             4.0, 0.0, 0, 0, 4.0, 4.0, 1.0, 1.0, 4.0, 4.0, 1.0, 1.0, 1, &f, fuerzas, NULL, &razon, &error,
                             &pesima);
    EXPECT_EQ(error, 0);
    const compmet_contexto_t c{2700, 2000000, 800000, 150, 400, 400, 1, 1, 400, 400, 1, 1, 1, &f, fuerzas};
    compmet_comprueba_cajon_conformado(10, 10, 0.6, 0.6, &c, &directa, &error, &pesima);
    EXPECT_GT(razon, 0.0);
    EXPECT_DOUBLE_EQ(razon, directa);
    array_t *d = NULL, *def = NULL;
    perdefec_perfil_por_defecto(DEFPERF_ANGULAR_CONFORMADO, &d, &def);
    const double bv = defperf_valor_dato_real(DEFPERF_ANGULAR_CONFORMADO, d, 8) * 100,
                 bh = defperf_valor_dato_real(DEFPERF_ANGULAR_CONFORMADO, d, 7) * 100,
                 e = defperf_valor_dato_real(DEFPERF_ANGULAR_CONFORMADO, d, 6) * 100,
                 r = defperf_valor_dato_real(DEFPERF_ANGULAR_CONFORMADO, d, 9) * 100;
    arr_Destruir(d);
    arr_Destruir(def);
    pzmetten_comprueba_pieza(miembros[1], series, 4.0, 0.0,
                             0, 0, 4.0, 4.0, 1.0, 1.0, 4.0, 4.0, 1.0, 1.0, 1, &f, fuerzas, NULL, &razon, &error, &pesima);
    EXPECT_EQ(error, 0);
    compmet_comprueba_cajon_conformado(bv + e, bh + e, e, r / 2, &c, &directa, &error, &pesima);
    EXPECT_GT(razon, 0.0);
    EXPECT_DOUBLE_EQ(razon, directa);
}

}  // namespace
