// Tests of the stations and sign zones of the force envelopes: the zone
// machines on single records, and the stations of beam and joist alignments
// read from force files.
#include "denvest.h"

#include <gtest/gtest.h>

#include <cmath>

#include "aliforj.h"
#include "aliviga.h"
#include "alivigas.h"
#include "prueba_envolventes.h"
#include "velkconf.h"

namespace {

const denv_estaciones_t &E() { return *denv_estaciones(); }

size_t zonas(int f) { return E().zonas[f].size(); }
const denv_zona_t &zona(int f, size_t k) { return *E().zonas[f][k]; }

// A parabola of hogging at both ends and sagging in the middle: 10 at the
// ends, -10 at mid-span, zero at 0.1464 and 0.8536 of the span.
double momento_continuo(int i)
{
    const double t = i / 14.0;
    return -(10.0 - 80.0 * t * (1.0 - t));   // stored as the minimum (and maximum)
}

class Zonas : public ::testing::Test {
protected:
    void SetUp() override
    {
        sistema_ = Internacional.sistema_unidades;
        Internacional.sistema_unidades = 1;
        denv_inicia_zonas();
    }
    void TearDown() override
    {
        denv_libera_estaciones();
        Internacional.sistema_unidades = sistema_;
    }
    // Appends one piece of length 14 (one metre a station) after the last.
    void pieza(const prueba_envolvente_t &e, BOOL apoyo = FALSO, BOOL hoja = FALSO)
    {
        prueba_pon_envolvente(e);
        denv_agrega_estaciones(x_, x_ + 14.0, apoyo, hoja);
        x_ += 14.0;
    }
    void cierra() { denv_cierra_zonas(x_); }
    int32_t sistema_ = 1;
    double x_ = 0.0;
};

TEST_F(Zonas, TodoCeroNoDaZonasNiExtremos)
{
    pieza(prueba_envolvente(nullptr, nullptr));
    cierra();
    EXPECT_EQ(E().num_estaciones, 15);
    for (int f = 0; f < DENV_FAMILIAS; f++) {
        EXPECT_EQ(zonas(f), 0u) << f;
        EXPECT_EQ(E().extremos[f], 0.0f) << f;
    }
}

TEST_F(Zonas, MomentoPositivoEnUnaSolaEstacionSeDescarta)
{
    // Hogging (M-) at station 7 alone: the zone opens there and would hold
    // one station.
    pieza(prueba_envolvente(nullptr, [](int i) { return i == 6 ? -5.0 : 0.0; }));
    cierra();
    EXPECT_EQ(zonas(DENV_M_MENOS), 0u);
    EXPECT_FLOAT_EQ(denv_valor(7, DENV_M_MENOS), 5.0f);
    EXPECT_FLOAT_EQ(denv_valor(7, DENV_M_MAS), 5.0f);   // M+ is the negated maximum
}

TEST_F(Zonas, NegativosEnLosExtremosConSusCerosInterpolados)
{
    pieza(prueba_envolvente(nullptr, momento_continuo));
    cierra();
    const double cero1 = 14.0 * (1.0 - std::sqrt(0.5)) / 2.0, cero2 = 14.0 - cero1;
    ASSERT_EQ(zonas(DENV_M_MENOS), 2u);
    const denv_zona_t &a = zona(DENV_M_MENOS, 0), &b = zona(DENV_M_MENOS, 1);
    EXPECT_EQ(a.primera, 1);
    EXPECT_EQ(a.ultima, 3);
    EXPECT_DOUBLE_EQ(a.x_inicio, 0.0);
    EXPECT_NEAR(a.x_fin, cero1, 0.01);
    EXPECT_FLOAT_EQ((float)a.extremo, 10.0f);
    EXPECT_EQ(a.estacion_extremo, 1);
    EXPECT_EQ(b.primera, 13);
    EXPECT_EQ(b.ultima, 15);
    EXPECT_NEAR(b.x_inicio, cero2, 0.01);
    EXPECT_DOUBLE_EQ(b.x_fin, 14.0);
    EXPECT_EQ(b.estacion_extremo, 15);
    ASSERT_EQ(zonas(DENV_M_MAS), 1u);
    const denv_zona_t &c = zona(DENV_M_MAS, 0);
    EXPECT_EQ(c.primera, 4);
    EXPECT_EQ(c.ultima, 12);
    EXPECT_NEAR(c.x_inicio, cero1, 0.01);
    EXPECT_NEAR(c.x_fin, cero2, 0.01);
    EXPECT_FLOAT_EQ((float)c.extremo, -10.0f);
    EXPECT_EQ(c.estacion_extremo, 8);
    EXPECT_FLOAT_EQ(E().extremos[DENV_M_MENOS], 10.0f);
    EXPECT_FLOAT_EQ(E().extremos[DENV_M_MAS], -10.0f);
}

TEST_F(Zonas, CortanteCambiaDeSignoDentroDeLaPieza)
{
    pieza(prueba_envolvente([](int i) { return 5.0 - i; }, nullptr));
    cierra();
    ASSERT_EQ(zonas(DENV_Q_MAS), 1u);
    ASSERT_EQ(zonas(DENV_Q_MENOS), 1u);
    const denv_zona_t &p = zona(DENV_Q_MAS, 0), &n = zona(DENV_Q_MENOS, 0);
    EXPECT_EQ(p.primera, 1);
    EXPECT_EQ(p.ultima, 6);   // the zero at station 6 keeps the zone open
    EXPECT_DOUBLE_EQ(p.x_fin, 5.0);
    EXPECT_DOUBLE_EQ(p.extremo, 5.0);
    EXPECT_EQ(n.primera, 7);
    EXPECT_DOUBLE_EQ(n.x_inicio, 5.0);
    EXPECT_EQ(n.ultima, 15);
    EXPECT_DOUBLE_EQ(n.extremo, -9.0);
    EXPECT_EQ(n.estacion_extremo, 15);
}

TEST_F(Zonas, CortanteSeCierraEnLaPiezaDeApoyoSiguiente)
{
    struct caso {
        BOOL hoja;
        double x_fin;
    };
    for (caso c : {caso{FALSO, 0.0}, caso{CIERTO, 14.0}}) {
        denv_inicia_zonas();
        x_ = 0.0;
        pieza(prueba_envolvente([](int) { return 5.0; }, nullptr), FALSO, c.hoja);
        pieza(prueba_envolvente([](int) { return 7.0; }, nullptr), CIERTO, c.hoja);
        cierra();
        ASSERT_EQ(zonas(DENV_Q_MAS), 1u) << c.hoja;
        EXPECT_EQ(zona(DENV_Q_MAS, 0).ultima, 15);
        EXPECT_DOUBLE_EQ(zona(DENV_Q_MAS, 0).x_fin, c.x_fin);
        EXPECT_FLOAT_EQ(E().extremos[DENV_Q_MAS], 5.0f);   // nothing from the support piece
    }
}

TEST_F(Zonas, TorsionSobrePiezasSeguidas)
{
    pieza(prueba_envolvente(nullptr, nullptr, 2.0));
    pieza(prueba_envolvente(nullptr, nullptr, 3.0));
    pieza(prueba_envolvente(nullptr, nullptr, 4.0), CIERTO);
    cierra();
    ASSERT_EQ(zonas(DENV_T_MAS), 1u);
    const denv_zona_t &z = zona(DENV_T_MAS, 0);
    EXPECT_EQ(z.primera, 1);
    EXPECT_EQ(z.ultima, 30);
    EXPECT_DOUBLE_EQ(z.x_inicio, 0.0);
    EXPECT_DOUBLE_EQ(z.extremo, 3.0);
    EXPECT_EQ(z.estacion_extremo, 23);   // the middle of the second piece
    EXPECT_FLOAT_EQ(E().extremos[DENV_T_MAS], 3.0f);
    EXPECT_EQ(zonas(DENV_T_MENOS), 0u);
}

TEST_F(Zonas, ValoresEnKilonewtonsEnElSistemaInternacional)
{
    Internacional.sistema_unidades = 2;
    pieza(prueba_envolvente([](int) { return 1.0; }, nullptr, -1.0));
    EXPECT_FLOAT_EQ(denv_valor(3, DENV_Q_MAS), 9.81f);
    EXPECT_FLOAT_EQ(denv_valor(3, DENV_T_MENOS), -9.81f);
    EXPECT_EQ(denv_valor(16, DENV_Q_MAS), 0.0f);   // beyond the stations
}

TEST(Desdoble, UnPuntoGiradoSobreElUltimo)
{
    punto_t ultimo = {1.0, 1.0}, desp = {0.0, 0.0}, p = {1.0, 3.0};
    const punto_t n = denv_desdobla_punto(&p, M_PI / 2, &ultimo, &desp);
    EXPECT_NEAR(n.x, 3.0, 1e-12);
    EXPECT_NEAR(n.y, 1.0, 1e-12);
    EXPECT_NEAR(desp.x, 2.0, 1e-12);
    EXPECT_NEAR(desp.y, -2.0, 1e-12);
}

/* ---------------------------------------------------------------- alignments read from the files */

class Alineaciones : public PruebaEnvolventes {
protected:
    void SetUp() override
    {
        PruebaEnvolventes::SetUp();
        sistema_ = Internacional.sistema_unidades;
        Internacional.sistema_unidades = 1;
        aliforj_inicia(&ali_);
    }
    void TearDown() override
    {
        denv_libera_estaciones();
        aliforj_libera(&ali_);
        if (alvi_ != NULL) alvi_libera(alvi_);
        Internacional.sistema_unidades = sistema_;
        PruebaEnvolventes::TearDown();
    }
    void viguetas(uint16_t n, BOOL con_registros = CIERTO) { prueba_viguetas_con_envolventes(n, &ali_, con_registros); }
    int32_t sistema_ = 1;
    ali_forj_t ali_;
    aliviga_t *alvi_ = NULL;
};

TEST_F(Alineaciones, ViguetasDeNVanosTienen2NMasUnaPiezas)
{
    viguetas(3);
    ASSERT_TRUE(denv_calcula_estaciones(NULL, &ali_));
    EXPECT_FALSE(denv_no_coincide());
    EXPECT_EQ(E().numInt, 7);
    EXPECT_EQ(E().num_estaciones, 105);
    EXPECT_EQ(E().apoyo[0], 1);
    EXPECT_EQ(E().apoyo[1], 0);
    EXPECT_FLOAT_EQ(E().abscisa[14], 0.2f);                  // end of the first support piece
    EXPECT_FLOAT_EQ(E().abscisa[104], 3 * 4.2f + 0.2f);      // the alignment's end
    EXPECT_NEAR(E().ejes[15 + 14].x, 4.2, 1e-9);             // axis point at the end of span 1
    // A shear zone of each span, closed at the following support piece.
    ASSERT_EQ(zonas(DENV_Q_MAS), 3u);
    EXPECT_EQ(zona(DENV_Q_MAS, 0).primera, 16);
    EXPECT_EQ(zona(DENV_Q_MAS, 0).ultima, 23);   // 0 at station 8 of the span keeps it open
}

TEST_F(Alineaciones, ViguetaInvertidaLeeSusEstacionesAlReves)
{
    viguetas(1);
    ali_.sentido_correcto[0] = FALSO;
    ASSERT_TRUE(denv_calcula_estaciones(NULL, &ali_));
    EXPECT_FLOAT_EQ(denv_valor(16, DENV_Q_MAS), -7.0f);   // value 14 first
    EXPECT_FLOAT_EQ(denv_valor(30, DENV_Q_MAS), 7.0f);
}

TEST_F(Alineaciones, RegistroMasAllaDelFicheroNoDaEstaciones)
{
    // Two spans on the floor, one in the files: the floor changed after the
    // calculation.
    viguetas(1);
    aliforj_libera(&ali_);
    aliforj_inicia(&ali_);
    viguetas(2, FALSO);
    EXPECT_FALSE(denv_calcula_estaciones(NULL, &ali_));
    EXPECT_TRUE(denv_no_coincide());
    EXPECT_EQ(E().num_estaciones, 0);
    EXPECT_EQ(E().numInt, 0);
    for (int f = 0; f < DENV_FAMILIAS; f++) EXPECT_EQ(zonas(f), 0u);
    // The next alignment that matches goes on.
    aliforj_libera(&ali_);
    aliforj_inicia(&ali_);
    viguetas(1, FALSO);
    EXPECT_TRUE(denv_calcula_estaciones(NULL, &ali_));
    EXPECT_FALSE(denv_no_coincide());
}

TEST_F(Alineaciones, IndicesDeEstacionMasAllaDe16Bits)
{
    viguetas(1100);
    ASSERT_TRUE(denv_calcula_estaciones(NULL, &ali_));
    EXPECT_EQ(E().num_estaciones, 2201 * 15);
    ASSERT_EQ(zonas(DENV_Q_MAS), 1100u);
    const denv_zona_t &u = zona(DENV_Q_MAS, 1099);
    EXPECT_EQ(u.primera, 2199 * 15 + 1);
    EXPECT_GT(u.primera, 32767);
    EXPECT_EQ(u.estacion_extremo, u.primera);
}

// One calculated beam of the given bars from (0, 0) to (L, 0), support
// pieces of 0.25 m at both ends; bars from primera, forward or reversed.
aliviga_t *viga_de_barras(std::initializer_list<uint16_t> mms, uint16_t primera, BOOL directa)
{
    aliviga_t *a = alvi_crea(CIERTO);
    alvi_anyade_posicion(1, a, CIERTO);
    std::vector<uint16_t> v(mms);
    alvi_asigna_datos_viga(0, (uint16_t)v.size(), v.data(), NULL, a);
    double L = 0;
    for (uint16_t m : v) L += m / 1000.0;
    a->tipos_nudo[0] = 1, a->tipos_nudo[1] = directa ? 1 : -1, a->tipos_nudo[2] = 1;
    a->nudo_inicial = 1;
    a->nBarras[0] = primera;
    a->senos[0] = 0.0f, a->cosenos[0] = 1.0f;
    a->origen = {-0.25, 0.0};
    a->orgs[0] = {0.0, 0.0};
    a->extremo = {L + 0.25, 0.0};
    return a;
}

TEST_F(Alineaciones, VigaDeUnaBarraEntreDosApoyos)
{
    prueba_graba_envolvente(FPE_BARRAS, 1, prueba_envolvente(nullptr, momento_continuo));
    for (int k = 1; k <= 2; k++)
        prueba_graba_envolvente(FPE_ENTRE_BARRAS, k, prueba_envolvente(nullptr, [](int) { return -10.0; }));
    alvi_ = viga_de_barras({5000}, 1, CIERTO);
    ASSERT_TRUE(denv_calcula_estaciones(alvi_, NULL));
    EXPECT_EQ(E().numInt, 3);
    EXPECT_FLOAT_EQ(E().abscisa[0], -0.25f);
    EXPECT_FLOAT_EQ(E().abscisa[44], 5.25f);
    // Hogging over the first support and into the span, over the second
    // support from the span's end.
    ASSERT_EQ(zonas(DENV_M_MENOS), 2u);
    EXPECT_EQ(zona(DENV_M_MENOS, 0).primera, 1);
    EXPECT_NEAR(zona(DENV_M_MENOS, 0).x_fin, 5.0 * (1.0 - std::sqrt(0.5)) / 2.0, 0.01);
    EXPECT_EQ(zona(DENV_M_MENOS, 1).ultima, 45);
    EXPECT_DOUBLE_EQ(zona(DENV_M_MENOS, 1).x_fin, 5.25);
    ASSERT_EQ(zonas(DENV_M_MAS), 1u);
    EXPECT_FLOAT_EQ((float)zona(DENV_M_MAS, 0).extremo, -10.0f);
}

TEST_F(Alineaciones, VigaInvertidaLeeSusBarrasDeLaUltimaALaPrimera)
{
    prueba_graba_envolvente(FPE_BARRAS, 1, prueba_envolvente([](int) { return 1.0; }, nullptr));
    prueba_graba_envolvente(FPE_BARRAS, 2, prueba_envolvente([](int i) { return 20.0 + i; }, nullptr));
    for (int k = 1; k <= 2; k++) prueba_graba_envolvente(FPE_ENTRE_BARRAS, k, prueba_envolvente(nullptr, nullptr));
    alvi_ = viga_de_barras({2000, 3000}, 2, FALSO);
    ASSERT_TRUE(denv_calcula_estaciones(alvi_, NULL));
    EXPECT_EQ(E().numInt, 4);
    EXPECT_FLOAT_EQ(denv_valor(16, DENV_Q_MAS), 34.0f);   // bar 2 reversed first
    EXPECT_FLOAT_EQ(denv_valor(30, DENV_Q_MAS), 20.0f);
    EXPECT_FLOAT_EQ(denv_valor(31, DENV_Q_MAS), 1.0f);    // then bar 1
    EXPECT_FLOAT_EQ(E().abscisa[29], 2.0f);
    // A first bar beyond the file: nothing, and the mismatch is told.
    alvi_libera(alvi_);
    alvi_ = viga_de_barras({2000, 3000}, 3, FALSO);
    EXPECT_FALSE(denv_calcula_estaciones(alvi_, NULL));
    EXPECT_TRUE(denv_no_coincide());
}

TEST_F(Alineaciones, VigaSinDatosCalculadosNoDaEstaciones)
{
    alvi_ = alvi_crea(CIERTO);
    alvi_anyade_posicion(1, alvi_, CIERTO);
    EXPECT_FALSE(denv_calcula_estaciones(alvi_, NULL));
    EXPECT_FALSE(denv_no_coincide());
    EXPECT_EQ(E().num_estaciones, 0);
}

}  // namespace
