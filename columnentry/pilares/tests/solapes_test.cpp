// Tests of the laps and the transition of a column span: the lap of one
// diameter with and without the reduction by the stress ratios, its floors
// of 10 diameters and 0.15 m, the top span's rise over the floor (0.025,
// -0.025, and -0.025 always when the bars stop below the face), the laps
// of a record; the additional bars of a face pair within the room of a
// narrow upper piece (no room, less room than bars, enough room); and the
// transition of a record whose corners pass or do not.
#include "dimenpil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "acciones.h"
#include "opccalc.h"
#include "pilares_prueba.h"

namespace {

class Solapes : public ObraPilares {
protected:
    void SetUp() override
    {
        ObraPilares::SetUp();
        const std::filesystem::path cfg = std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C/usr/VELK/CONFIG/DATMATER.N01";
        std::filesystem::create_directories(unidad.en("usr/VELK/CONFIG"));
        std::filesystem::copy_file(cfg, unidad.en("usr/VELK/CONFIG/DATMATER.N01"));
        dmater_lee_datmater(1, 1);
        o.datosCalc = &calc_;
        o.datosRes.opcPil = &opc_;
        // the first steel and concrete that go together with a lap for a
        // diameter below 15 mm and one above
        for (acero = 0; acero < DatMater.numAceros; acero++)
            for (horm = 0; horm < DatMater.numHorms; horm++)
                if (DatMater.mat_acero[acero].hormigon[horm].compatibilidad && busca(false) >= 0 && busca(true) >= 0)
                    return;
        FAIL() << "no compatible pair";
    }
    void TearDown() override
    {
        o.datosCalc = NULL;
        o.datosRes.opcPil = NULL;
        dmater_libera();
        ObraPilares::TearDown();
    }
    // The first diameter of the steel's series below 15 mm (or above) that
    // has a lap with the concrete; -1 when none.
    int busca(bool mayor)
    {
        const serie_diametros_t &s = DatMater.serie[DatMater.acero[acero].serie];
        const mat_acero_horm_t &par = DatMater.mat_acero[acero].hormigon[horm];
        for (uint16_t i = 0; i < s.numDiams; i++)
            if ((s.diam[i].diametro_mm > 15) == mayor && par.diametro != NULL && par.diametro[i][0] > 0) return i;
        return -1;
    }
    uint16_t diametro(bool mayor) { return (uint16_t)busca(mayor); }
    double tabla(uint16_t d) { return dmater_long_solape(acero, horm, d, FALSO) / 100.0; }
    double solape(uint16_t d, BOOL ultima, double canto, double alarg, double acort)
    {
        double s = -99;
        dimenpil_longitud_solape(d, horm, acero, ultima, canto, alarg, acort, &o, &s);
        return s;
    }

    uint16_t acero = 0, horm = 0;
    opcPil_t opc_{};

private:
    datosCalc_t calc_{};
};

TEST_F(Solapes, LongitudDeUnDiametro)
{
    const uint16_t d = diametro(false), D = diametro(true);
    const double fiD = DatMater.serie[DatMater.acero[acero].serie].diam[D].diametro_mm / 1000;
    const double L = tabla(d);
    ASSERT_GT(L, 0.15);
    // no reduction: the table's lap whatever the ratios
    EXPECT_DOUBLE_EQ(solape(d, FALSO, 0, 0.1, 0.2), L);
    opc_.reducir_anclaje_resto_plantas = CIERTO;
    struct {
        double alarg, acort, ratio;
    } casos[] = {
        {0.1, 0.2, 0.6},    // shortening raised to 0.6
        {0.35, 0.0, 0.35},  // elongation alone
        {0.1, 0.0, 0.3},    // raised to 0.3
        {0.5, 0.8, 0.8},
        {1.0, 0.2, 1.0},
    };
    for (const auto &c : casos)
        EXPECT_DOUBLE_EQ(solape(d, FALSO, 0, c.alarg, c.acort), std::max(L * c.ratio, 0.15)) << c.alarg << " " << c.acort;
    // no stress at all: the floors, 0.15 m and 10 diameters
    EXPECT_DOUBLE_EQ(solape(d, FALSO, 0, 0, 0), 0.15);
    EXPECT_DOUBLE_EQ(solape(D, FALSO, 0, 0, 0), 10 * fiD);
    // the top span's option is its own
    EXPECT_DOUBLE_EQ(solape(d, CIERTO, 0, 0, 0), L);
}

TEST_F(Solapes, TramoSuperiorSobreElForjado)
{
    const uint16_t d = diametro(false);
    const double L = tabla(d);
    EXPECT_DOUBLE_EQ(solape(d, CIERTO, L - 0.30, 0, 0), 0.30);
    EXPECT_DOUBLE_EQ(solape(d, CIERTO, L - 0.01, 0, 0), 0.025);   // 1 cm over the depth
    EXPECT_DOUBLE_EQ(solape(d, CIERTO, L + 0.02, 0, 0), 0.025);
    EXPECT_DOUBLE_EQ(solape(d, CIERTO, L + 0.10, 0, 0), -0.025);  // 10 cm short of the depth
    opc_.cortar_esperas_ultimo_tramo = CIERTO;
    for (double canto : {L - 0.30, L - 0.01, L + 0.10}) EXPECT_DOUBLE_EQ(solape(d, CIERTO, canto, 0, 0), -0.025) << canto;
    // outside the top span the depth does not count
    EXPECT_DOUBLE_EQ(solape(d, FALSO, L + 0.10, 0, 0), L);
}

TEST_F(Solapes, LosSolapesDeUnRegistro)
{
    const uint16_t d = diametro(false), D = diametro(true);
    tramo_result_t r{};
    r.tipoPil = DESCPIEZ_HORMIGON_RECTANGULAR;
    r.rr.esq = {4, (BYTE)D, -1};
    r.rr.caraX = {0, 0, -1};
    r.rr.caraY = {2, (BYTE)d, -1};
    dimenpil_calcula_solapes(&r, 1, 1, horm, acero, FALSO, 0, &o);
    EXPECT_DOUBLE_EQ(r.rr.esq.solape, std::max(tabla(D), 0.15));
    EXPECT_EQ(r.rr.caraX.solape, 0.0);
    EXPECT_DOUBLE_EQ(r.rr.caraY.solape, tabla(d));
    double m;
    dimenpil_solape_maximo(&r, FALSO, &m);
    EXPECT_DOUBLE_EQ(m, std::max(r.rr.esq.solape, r.rr.caraY.solape));
    tramo_result_t c{};
    c.tipoPil = DESCPIEZ_HORMIGON_CIRCULAR;
    c.rc.barras = {6, (BYTE)d, -1};
    dimenpil_calcula_solapes(&c, 1, 1, horm, acero, FALSO, 0, &o);
    EXPECT_DOUBLE_EQ(c.rc.barras.solape, tabla(d));
    EXPECT_TRUE(dimenpil_mismo_armado(&r, &r));
    tramo_result_t s = r;
    s.rr.caraX.indDiam = 3;   // an empty group's diameter does not count
    EXPECT_TRUE(dimenpil_mismo_armado(&r, &s));
    s.rr.caraY.indDiam = (BYTE)D;
    EXPECT_FALSE(dimenpil_mismo_armado(&r, &s));
    c.continua = CIERTO;
    dimenpil_anula_solapes(&c);
    EXPECT_EQ(c.rc.barras.solape, 0.0);
}

class Transicion : public ObraPilares {
protected:
    void SetUp() override
    {
        ObraPilares::SetUp();
        for (int i = 0; i < 3; i++) diamB_[i] = {NULL, 12.0 + 4 * i, 0, 0, 1, 1, NULL};   // 12, 16, 20
        diamE_[0] = {NULL, 6, 0, 0, 1, 1, NULL};
        barras = {3, diamB_};
        estribos = {1, diamE_};
    }
    void TearDown() override
    {
        for (planta_pilar_t &p : plantas_) descpiez_libera(p.pieza, NULL);
        ObraPilares::TearDown();
    }
    planta_pilar_t *rect(double bx, double by)
    {
        plantas_.push_back(planta_pilar_t{});
        plantas_.back().pieza = descpiez_crea_hormigon_rectangular(bx, by);
        return &plantas_.back();
    }
    serie_diametros_t barras{}, estribos{};

private:
    diametro_t diamB_[3], diamE_[1];
    std::vector<planta_pilar_t> plantas_ = [] {
        std::vector<planta_pilar_t> v;
        v.reserve(4);
        return v;
    }();
};

TEST_F(Transicion, LasBarrasAdicionalesCabenEnLaPiezaDeArriba)
{
    // 16 mm bars, 6 mm ties, 2.5 cm cover: room for trunc((ancho - 0.078) / 0.05) - 1 bars
    struct {
        double ancho;
        int adic;   // additional bars left on each face (3 bars a face, 2 of them additional)
    } casos[] = {
        {0.10, 0},   // no room at all: the room is 0, not a byte's 255
        {0.25, 1},   // room for 2 of 3: one additional bar goes
        {0.30, 2},   // room for 3
    };
    for (const auto &c : casos) {
        transicion_cara_t a{1, 2}, b{1, 2};
        dimenpil_ajusta_transicion_caras(&a, &b, c.ancho, 1, 0, &barras, &estribos, 2.5);
        EXPECT_EQ(a.numBarrasAdic, c.adic) << c.ancho;
        EXPECT_EQ(b.numBarrasAdic, c.adic) << c.ancho;
        EXPECT_EQ(a.numBarrasPasan, 1) << c.ancho;
    }
    transicion_cara_t a{3, 0}, b{2, 1};   // one face adds none: nothing changes
    dimenpil_ajusta_transicion_caras(&a, &b, 0.10, 1, 0, &barras, &estribos, 2.5);
    EXPECT_EQ(b.numBarrasAdic, 1);
}

TEST_F(Transicion, SoloHayTransicionCuandoUnaEsquinaNoPasa)
{
    tramo_result_t r{};
    r.tipoPil = DESCPIEZ_HORMIGON_RECTANGULAR;
    r.rr.esq = {4, 1, 0};
    r.rr.caraX = {6, 1, 0};
    r.rr.caraY = {6, 1, 0};
    r.rr.estrR = {1, 0, 0.15};
    pires_transicion_defecto(&r);
    const planta_pilar_t *pl = rect(0.40, 0.40);
    dimenpil_armadura_transicion(&r, pl, rect(0.40, 0.40), 0, 0.30, 0.1, &barras, &estribos, 2.5);
    EXPECT_EQ(r.rr.armadura_transicion, FALSO);
    // 10 cm narrower above, centred: the corners move 5 cm, past the 3 cm
    // tolerance; the X-face bars still stand in the upper piece, the Y-face
    // bars do not and are added above, all of them fitting
    dimenpil_armadura_transicion(&r, pl, rect(0.30, 0.40), 0, 0.30, 0.1, &barras, &estribos, 2.5);
    EXPECT_EQ(r.rr.armadura_transicion, CIERTO);
    EXPECT_EQ(r.rr.transCaraXInf.numBarrasPasan, 3);
    EXPECT_EQ(r.rr.transCaraXSup.numBarrasAdic, 0);
    EXPECT_EQ(r.rr.transCaraYIzq.numBarrasPasan, 0);
    EXPECT_EQ(r.rr.transCaraYIzq.numBarrasAdic, 3);
    EXPECT_EQ(r.rr.transCaraYDer.numBarrasAdic, 3);
}

}  // namespace
