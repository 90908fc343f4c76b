// Tests of the reinforcement limits and the ties of a candidate, over the
// code 1 materials file: each of the four minimum rules and both maxima
// with the limit set just above and just below a 4-bar candidate's area,
// with the seismic factor 1 and 1.25 (the compressed steel's stress capped
// at 400 MPa in the Spanish code's mechanical minimum, code 1 alone); the
// mechanical maximum of the installed EHE file worked by hand on a square
// and a circle; the ties from a
// table entry, directly and crosswise renumbered, the corner tie and the
// straight ties added on wide faces without an entry, and the spacing
// within every diameter's largest spacing and the side and core limits.
#include <gtest/gtest.h>

#include <cmath>

#include "datcalc.h"
#include "datsismo.h"
#include "diseno_prueba.h"
#include "sismodis.h"
#include "tablas.h"

namespace {

class Cuantias : public ObraDiseno {
protected:
    void SetUp() override
    {
        ObraDiseno::SetUp();
        guardado_ = DatMater;
        rho_est_.assign(DatMater.numAceros, 0.0);
        rho_din_.assign(DatMater.numAceros, 0.0);
        DatMater.CuantiaGeoPilaresPorAcero_SinAccDin = rho_est_.data();
        DatMater.CuantiaGeoPilaresPorAcero_ConAccDin = rho_din_.data();
        DatMater.cuantiaMecMinCaraPilares = 0.0;
        DatMater.cuantiaMecMinPilares = 1e9;
        DatMater.cuantiaGeoMaxPilares = 1e9;
        DatMater.coefCuantiaMinAxilHorm = 0.0;
        DatMater.coefCuantiaMinAxilAcero = 0.0;
        o.datosCalc = &calc_;
    }
    void TearDown() override
    {
        DatMater.CuantiaGeoPilaresPorAcero_SinAccDin = guardado_.CuantiaGeoPilaresPorAcero_SinAccDin;
        DatMater.CuantiaGeoPilaresPorAcero_ConAccDin = guardado_.CuantiaGeoPilaresPorAcero_ConAccDin;
        DatMater.cuantiaMecMinCaraPilares = guardado_.cuantiaMecMinCaraPilares;
        DatMater.cuantiaMecMinPilares = guardado_.cuantiaMecMinPilares;
        DatMater.cuantiaGeoMaxPilares = guardado_.cuantiaGeoMaxPilares;
        DatMater.coefCuantiaMinAxilHorm = guardado_.coefCuantiaMinAxilHorm;
        DatMater.coefCuantiaMinAxilAcero = guardado_.coefCuantiaMinAxilAcero;
        DatMater.normaHorm = guardado_.normaHorm;
        o.datosCalc = NULL;
        o.sismo = NULL;
        ObraDiseno::TearDown();
    }
    datosCalc_t calc_{};
    datsismo_t sismo_{};
    std::vector<double> rho_est_, rho_din_;

    datmater_t guardado_{};
};

TEST_F(Cuantias, CadaMinimoYCadaMaximoAUnoYOtroLadoDeSuLimite)
{
    pilar_t *p = columna({1});
    planta_pilar_t *pl = &p->planta[0];
    const uint8_t d = (uint8_t)diams[1];
    const tab_barras_t esq{4, d}, nada{0, 0};
    const double As = 4 * area(d), Ac = 0.09, N = 80.0;
    const pesimos_t *set = conjunto({{N / 2, 0, 0}, {N, 1, 1}});
    const double fcd = dmater_fcd_pilares(horm) / 10, fyd = dmater_fyd(acero) / 10;
    const double fyc = std::min(fyd, 400 * DATMATER_FACTOR_MPA);
    sismo_.sismo = SIS_NCSE94;
    sismo_.sismo_NCSE.ab = 0.24;
    sismo_.sismo_NCSE.vida_util = 50;
    ASSERT_EQ(sismodis_factor_cuantia_minima(&sismo_), 1.25);

    struct Caso {
        const char *que;
        int regla;     // 1..4 the minima, 5 and 6 the maxima
        bool sismo;    // dynamic hypotheses with the factor 1.25
    };
    for (const Caso &c : std::vector<Caso>{{"mecanica por cara", 1, false}, {"mecanica por cara, sismo", 1, true},
                                           {"geometrica", 2, false}, {"geometrica, sismo", 2, true},
                                           {"axil en el hormigon", 3, false}, {"axil en el hormigon, sismo", 3, true},
                                           {"axil en el acero", 4, false}, {"axil en el acero, sismo", 4, true},
                                           {"maxima mecanica", 5, false}, {"maxima geometrica", 6, false}}) {
        const double f = c.sismo ? 1.25 : 1.0;
        calc_.conHipotesisSismo = c.sismo ? CIERTO : FALSO;
        o.sismo = c.sismo ? &sismo_ : NULL;
        for (double lado : {0.99, 1.01}) {   // the limit just below and just above As
            SCOPED_TRACE(std::string(c.que) + (lado < 1 ? ", limite por debajo" : ", limite por encima"));
            const double limite = As * lado;
            switch (c.regla) {
            case 1: DatMater.cuantiaMecMinCaraPilares = limite * fyc / (2 * f * Ac * fcd); break;
            case 2: (c.sismo ? rho_din_ : rho_est_)[acero] = limite / (f * Ac); break;
            case 3: DatMater.coefCuantiaMinAxilHorm = limite * DatMater.coefMultFcd_parabola_rect * fcd * 10 / (f * N); break;
            case 4: DatMater.coefCuantiaMinAxilAcero = limite * fyc * 10 / (f * N); break;
            case 5: DatMater.cuantiaMecMinPilares = limite * fyd / (Ac * fcd); break;
            case 6: DatMater.cuantiaGeoMaxPilares = limite / Ac; break;
            }
            if (c.regla <= 4) {
                EXPECT_EQ(dimenpil_cuantia_minima_insuficiente(pl, set, NULL, NULL, horm, acero, &esq, &nada, &nada,
                                                               NULL, &o) != FALSO,
                          lado > 1);
            } else {
                tramo_result_t r{};
                dimenpil_asigna_armado(&r, DESCPIEZ_HORMIGON_RECTANGULAR, &esq, &nada, &nada, pl, &o);
                EXPECT_EQ(dimenpil_cuantia_maxima_excedida(pl, NULL, horm, acero, &r, &o) != FALSO,
                          lado < 1);
                tabla_libera_disp_cercos(r.rr.disp_cercos);
            }
            // back to no limit
            DatMater.cuantiaMecMinCaraPilares = 0.0;
            rho_est_[acero] = rho_din_[acero] = 0.0;
            DatMater.coefCuantiaMinAxilHorm = DatMater.coefCuantiaMinAxilAcero = 0.0;
            DatMater.cuantiaMecMinPilares = DatMater.cuantiaGeoMaxPilares = 1e9;
        }
    }
}

TEST_F(Cuantias, ElMinimoMecanicoDeLaNormaEspanolaLimitaElAceroComprimidoA400MPa)
{
    pilar_t *p = columna({1});
    const double f400 = 400 * DATMATER_FACTOR_MPA;
    // a steel above 400 MPa that goes with the fixture's concrete (B 500 S)
    uint16_t a = 0;
    while (a < DatMater.numAceros &&
           (dmater_fyd(a) / 10 < f400 * 1.02 || !DatMater.mat_acero[a].hormigon[horm].compatibilidad))
        a++;
    ASSERT_LT(a, DatMater.numAceros) << "no steel above 400 MPa";
    acero = a;
    o.acero_barras_pilares.indice = o.acero_estr_pilares.indice = a;
    const uint8_t d = 0;
    const tab_barras_t esq{4, d}, nada{0, 0};
    const double As = 4 * area(d), N = 80.0, fyd = dmater_fyd(acero) / 10;
    const pesimos_t *set = conjunto({{N, 0, 0}});
    // the limit between As fyd and As 400 MPa: short only with the cap
    DatMater.coefCuantiaMinAxilAcero = As * 10 * (fyd + f400) / 2 / N;
    for (int norma : {1, 5, 2, 6}) {
        DatMater.normaHorm = norma;
        EXPECT_EQ(dimenpil_cuantia_minima_insuficiente(&p->planta[0], set, NULL, NULL, horm, acero, &esq, &nada, &nada,
                                                       NULL, &o) != FALSO,
                  norma == 1)
            << norma;
    }
}

// The mechanical maximum of the installed EHE file (As fyd <= 1 x Ac fcd,
// fcd of columns), with its geometric maximum 0.04 Ac, worked by hand for
// HA-25 (fcd = 0.9 x 25 / 1.5 = 15 MPa) and B 500 S (fyd = 500 / 1.15 =
// 434.78 MPa): fcd / fyd = 0.0345, so
//   0.30 x 0.30: mechanical 0.09 x 0.0345 = 31.05 cm2, geometric 36.00 cm2;
//     8 phi 25 = 39.27 cm2 and 4 phi 25 + 4 phi 20 = 32.20 cm2 exceed the
//     mechanical limit alone (the second also below the geometric one),
//     4 phi 25 + 4 phi 16 = 27.68 cm2 does not;
//   D 0.40: Ac = 0.12566 m2, mechanical 43.36 cm2, geometric 50.27 cm2;
//     10 phi 25 = 49.09 cm2 exceeds the mechanical limit alone, 8 phi 25
//     = 39.27 cm2 neither.
TEST_F(Cuantias, LaMaximaMecanicaDeLaEHEEnUnCuadradoYUnCirculo)
{
    DatMater.cuantiaMecMinPilares = guardado_.cuantiaMecMinPilares;
    DatMater.cuantiaGeoMaxPilares = guardado_.cuantiaGeoMaxPilares;
    ASSERT_EQ(DatMater.cuantiaMecMinPilares, 1.0);
    ASSERT_EQ(DatMater.cuantiaGeoMaxPilares, 0.04);
    uint16_t h25 = 0, b500 = 0;
    while (h25 < DatMater.numHorms && std::fabs(dmater_fck(h25) / (10 * DATMATER_FACTOR_MPA) - 25) > 1e-9) h25++;
    while (b500 < DatMater.numAceros && std::fabs(dmater_fyk(b500) / (10 * DATMATER_FACTOR_MPA) - 500) > 1e-9) b500++;
    ASSERT_LT(h25, DatMater.numHorms);
    ASSERT_LT(b500, DatMater.numAceros);
    ASSERT_NEAR(dmater_fcd_pilares(h25) / dmater_fyd(b500), 0.0345, 1e-6);
    const serie_diametros_t *s = dmater_serie_diametros_acero(b500);
    auto indice = [&](double mm) {
        uint8_t d = 0;
        while (d < s->numDiams && s->diam[d].diametro_mm != mm) d++;
        return d;
    };
    const uint8_t d16 = indice(16), d20 = indice(20), d25 = indice(25);
    ASSERT_LT(d25, s->numDiams);
    ASSERT_LT(d16, s->numDiams);
    ASSERT_LT(d20, s->numDiams);

    double mec = 0, geo = 0;
    dimenpil_cuantias_maximas(h25, b500, &mec, &geo);
    EXPECT_NEAR(mec, 0.0345, 1e-6);   // what the warning of a maximum exceeded shows
    EXPECT_EQ(geo, 0.04);

    struct Caso {
        const char *que;
        bool circulo;
        uint8_t nEsq, dEsq, nCara, dCara;
        bool excede;
    };
    for (const Caso &c : {Caso{"0.30 x 0.30, 8 phi 25", false, 4, d25, 2, d25, true},
                          Caso{"0.30 x 0.30, 4 phi 25 + 4 phi 20", false, 4, d25, 2, d20, true},
                          Caso{"0.30 x 0.30, 4 phi 25 + 4 phi 16", false, 4, d25, 2, d16, false},
                          Caso{"D 0.40, 10 phi 25", true, 10, d25, 0, 0, true},
                          Caso{"D 0.40, 8 phi 25", true, 8, d25, 0, 0, false}}) {
        SCOPED_TRACE(c.que);
        planta_pilar_t pl{};
        pl.pieza = c.circulo ? descpiez_crea_hormigon_circular(0.40) : descpiez_crea_hormigon_rectangular(0.30, 0.30);
        o.acero_barras_pilares.indice = o.acero_estr_pilares.indice = b500;
        const tab_barras_t esq{c.nEsq, c.dEsq}, cara{c.nCara, c.dCara};
        tramo_result_t r{};
        if (c.circulo) dimenpil_asigna_armado(&r, DESCPIEZ_HORMIGON_CIRCULAR, &esq, NULL, NULL, &pl, &o);
        else dimenpil_asigna_armado(&r, DESCPIEZ_HORMIGON_RECTANGULAR, &esq, &cara, &cara, &pl, &o);
        EXPECT_EQ(dimenpil_cuantia_maxima_excedida(&pl, NULL, h25, b500, &r, &o) != FALSO, c.excede);
        pires_libera_armado(&r, NULL);
        descpiez_libera(pl.pieza, NULL);
    }
}

// The minima of the installed EHE file on the ground-storey column of the
// one-way example job: 0.30 x 0.30, HA-25 and B 400 S, N = 50 t.  By hand:
// geometric 0.004 Ac = 3.60 cm2; mechanical per face 2 0.05 Ac fcd / fyc
// = 0.39 cm2 (fcd 15.0 MPa in columns, fyc 347.8 MPa); tied to the axial
// force 0.1 Nd / fyc = 1.41 cm2.  The code has no minimum tied to the
// concrete: the file once held 0.1 there, 0.1 Nd / (0.85 fcd) = 38.5 cm2,
// above the code's 4 % maximum, and every column so loaded came out
// insufficient with no bars.  4 phi 12 (4.52 cm2) passes, 4 phi 10 (3.14)
// is below the geometric minimum.
TEST_F(Cuantias, LosMinimosDeLaEHEEnElPilarDePlantaBajaDelEjemplo)
{
    DatMater.cuantiaMecMinCaraPilares = guardado_.cuantiaMecMinCaraPilares;
    DatMater.coefCuantiaMinAxilHorm = guardado_.coefCuantiaMinAxilHorm;
    DatMater.coefCuantiaMinAxilAcero = guardado_.coefCuantiaMinAxilAcero;
    DatMater.CuantiaGeoPilaresPorAcero_SinAccDin = guardado_.CuantiaGeoPilaresPorAcero_SinAccDin;
    uint16_t h25 = 0, b400 = 0;
    while (h25 < DatMater.numHorms && std::fabs(dmater_fck(h25) / (10 * DATMATER_FACTOR_MPA) - 25) > 1e-9) h25++;
    while (b400 < DatMater.numAceros && std::fabs(dmater_fyk(b400) / (10 * DATMATER_FACTOR_MPA) - 400) > 1e-9) b400++;
    ASSERT_LT(h25, DatMater.numHorms);
    ASSERT_LT(b400, DatMater.numAceros);
    const serie_diametros_t *s = dmater_serie_diametros_acero(b400);
    auto indice = [&](double mm) {
        uint8_t d = 0;
        while (d < s->numDiams && s->diam[d].diametro_mm != mm) d++;
        return d;
    };
    const uint8_t d10 = indice(10), d12 = indice(12);
    ASSERT_LT(d10, s->numDiams);
    ASSERT_LT(d12, s->numDiams);
    planta_pilar_t pl{};
    pl.pieza = descpiez_crea_hormigon_rectangular(0.30, 0.30);
    o.acero_barras_pilares.indice = o.acero_estr_pilares.indice = b400;
    calc_.conHipotesisSismo = FALSO;
    const pesimos_t *set = conjunto({{50.0, 2.85, 0.01}, {47.9, 0.22, 4.36}, {32.8, 1.89, 0.01}});
    const tab_barras_t nada{0, 0};
    struct Caso {
        uint8_t d;
        bool corto;
    };
    for (const Caso &c : {Caso{d12, false}, Caso{d10, true}}) {
        const tab_barras_t esq{4, c.d};
        SCOPED_TRACE(testing::Message() << "4 phi " << s->diam[c.d].diametro_mm);
        EXPECT_EQ(dimenpil_cuantia_minima_insuficiente(&pl, set, NULL, NULL, h25, b400, &esq, &nada, &nada, NULL, &o) !=
                      FALSO,
                  c.corto);
    }
    descpiez_libera(pl.pieza, NULL);
}

// ---------------------------------------------------------------- ties

class Estribos : public ObraDiseno {
protected:
    // Ties of a rectangular candidate on a bx x by piece.
    tramo_result_t ata(double bx, double by, uint8_t nX, uint8_t nY, uint8_t d)
    {
        planta_pilar_t pl{};
        pl.pieza = descpiez_crea_hormigon_rectangular(bx, by);
        tramo_result_t r{};
        const tab_barras_t e{4, d}, x{nX, d}, y{nY, d};
        dimenpil_asigna_armado(&r, DESCPIEZ_HORMIGON_RECTANGULAR, &e, &x, &y, &pl, &o);
        descpiez_libera(pl.pieza, NULL);
        resultados_.push_back(r);
        return r;
    }
    static std::vector<std::vector<int>> cercos(const tramo_result_t &r)
    {
        std::vector<std::vector<int>> v;
        const disp_cercos_t *d = r.tipoPil == DESCPIEZ_HORMIGON_CIRCULAR ? r.rc.disp_cercos : r.rr.disp_cercos;
        for (uint8_t c = 0; d != NULL && c < d->numCercos; c++)
            v.push_back(std::vector<int>(d->cerco[c].barra, d->cerco[c].barra + d->cerco[c].numBarras));
        return v;
    }
    void TearDown() override
    {
        for (tramo_result_t &r : resultados_) pires_libera_armado(&r, NULL);
        for (tab_estr_pil_r_t &e : estrR_) dgtestr_LiberaCercos(&e.disp_cercos);
        ObraDiseno::TearDown();
    }
    void entrada_estr(uint8_t nX, uint8_t nY, double xmin, double xmax, double ymin, double ymax,
                      std::vector<std::vector<uint8_t>> cs)
    {
        tab_estr_pil_r_t e{4, nX, nY, xmin, xmax, ymin, ymax, {}};
        e.disp_cercos.numCercos = (uint8_t)cs.size();
        e.disp_cercos.cerco = (tab_cerco_t *)mem_calloc(cs.size(), sizeof(tab_cerco_t));
        for (size_t i = 0; i < cs.size(); i++) {
            e.disp_cercos.cerco[i].numBarras = (uint8_t)cs[i].size();
            e.disp_cercos.cerco[i].barra = (uint8_t *)mem_calloc(cs[i].size(), 1);
            for (size_t k = 0; k < cs[i].size(); k++) e.disp_cercos.cerco[i].barra[k] = cs[i][k];
        }
        estrR_.push_back(e);
        tabla_.pil.numEntradasEstrR = (uint16_t)estrR_.size();
        tabla_.pil.listaEstrR = estrR_.data();
    }
    std::vector<tramo_result_t> resultados_;
    std::vector<tab_estr_pil_r_t> estrR_;
};

TEST_F(Estribos, EntradaDeLaTablaDirectaYCruzada)
{
    const uint8_t d = (uint8_t)diams[1];
    estrR_.reserve(4);
    entrada_estr(4, 2, 0.35, 0.45, 0.25, 0.35, {{2, 9}, {1, 4, 6, 9, 1}});
    // 4 X and 2 Y face bars on 0.40 x 0.30: the entry as it stands
    EXPECT_EQ(cercos(ata(0.40, 0.30, 4, 2, d)), (std::vector<std::vector<int>>{{2, 9}, {1, 4, 6, 9, 1}}));
    // 2 X and 4 Y face bars on 0.30 x 0.40: crosswise, b -> ((b + 1) mod 10) + 1
    EXPECT_EQ(cercos(ata(0.30, 0.40, 2, 4, d)), (std::vector<std::vector<int>>{{4, 1}, {3, 6, 8, 1, 3}}));
    // widths outside the entry's ranges: no entry, the corner tie
    EXPECT_EQ(cercos(ata(0.30, 0.30, 4, 2, d)), (std::vector<std::vector<int>>{{1, 4, 6, 9, 1}}));
}

TEST_F(Estribos, SinEntradaLasCarasAnchasLlevanAtadosRectos)
{
    const uint8_t d = (uint8_t)diams[1];
    // 2 + 2 on 0.60 x 0.60: the corner tie and one tie across each face pair
    EXPECT_EQ(cercos(ata(0.60, 0.60, 2, 2, d)), (std::vector<std::vector<int>>{{1, 3, 5, 7, 1}, {2, 6}, {4, 8}}));
    // 4 + 4 on 0.60 x 0.60: every face bar is tied to its opposite one
    EXPECT_EQ(cercos(ata(0.60, 0.60, 4, 4, d)),
              (std::vector<std::vector<int>>{{1, 4, 7, 10, 1}, {2, 9}, {3, 8}, {5, 12}, {6, 11}}));
    // 4 X face bars on 0.60 x 0.30 and 0 Y: only the wide faces
    EXPECT_EQ(cercos(ata(0.60, 0.30, 4, 0, d)), (std::vector<std::vector<int>>{{1, 4, 5, 8, 1}, {2, 7}, {3, 6}}));
    // 2 + 2 on 0.30 x 0.30: face bars close to the corners, the corner tie alone
    EXPECT_EQ(cercos(ata(0.30, 0.30, 2, 2, d)), (std::vector<std::vector<int>>{{1, 3, 5, 7, 1}}));
}

TEST_F(Estribos, SeparacionDentroDeLaDeCadaDiametroYDeLosLimitesDeLadoYNucleo)
{
    diam_[1].sepMaxEstr = 0.10;   // the faces' diameter asks for closer ties
    diam_[2].indDiamMinEstr = diams[1];
    const uint8_t d0 = (uint8_t)diams[0], d1 = (uint8_t)diams[1], d2 = (uint8_t)diams[2];
    planta_pilar_t pl{};
    pl.pieza = descpiez_crea_hormigon_rectangular(0.30, 0.25);
    tramo_result_t r{};
    const tab_barras_t e{4, d0}, x{2, d1}, y{2, d2};
    dimenpil_asigna_armado(&r, DESCPIEZ_HORMIGON_RECTANGULAR, &e, &x, &y, &pl, &o);
    const double lado = dmater_estr_pilares_factor_lado(acero, d0), nucleo = dmater_estr_pilares_factor_nucleo(acero, d0);
    double esperada = 0.10;
    if (lado != 0) esperada = std::min(esperada, 0.25 * lado);
    if (nucleo != 0) esperada = std::min(esperada, (0.25 - 0.05) * nucleo);
    EXPECT_NEAR(r.rr.estrR.separacion, esperada, 1e-12);
    EXPECT_EQ(r.rr.estrR.indDiam, diams[1]);   // the largest tie any group asks for
    for (uint8_t g : {d0, d1, d2}) EXPECT_LE(r.rr.estrR.separacion, dmater_estr_pilares_sep_max_cm(acero, g) / 100 + 1e-12);
    pires_libera_armado(&r, NULL);

    // a circle whose bar diameter is not in the table's list: the materials' tie
    tabla_.diamPil.numDiams = 1;
    descpiez_libera(pl.pieza, NULL);
    pl.pieza = descpiez_crea_hormigon_circular(0.40);
    tramo_result_t c{};
    c.tipoPil = DESCPIEZ_HORMIGON_CIRCULAR;
    const tab_barras_t b{6, d2};
    dimenpil_asigna_armado(&c, DESCPIEZ_HORMIGON_CIRCULAR, &b, NULL, NULL, &pl, &o);
    EXPECT_EQ(c.rc.estrC.indDiam, dmater_ind_diam_estr_min(acero, acero, d2));
    EXPECT_LE(c.rc.estrC.separacion, dmater_estr_pilares_sep_max_cm(acero, d2) / 100 + 1e-12);
    EXPECT_GT(c.rc.estrC.separacion, 0.0);
    EXPECT_EQ(c.rc.numCercosTodaSeccion, 1);
    EXPECT_TRUE(cercos(c).empty());
    pires_libera_armado(&c, NULL);
    descpiez_libera(pl.pieza, NULL);
}

}  // namespace
