// Tests of the services on a column's reinforcement records: copying and
// freeing span records (an insuficiente one shares and frees nothing, a
// designed one gets ties of its own); a snapshot taken and restored leaves
// the column byte for byte as the job file writer stores it, and one of
// other counts is refused without a change; the level lines of a floor;
// the warnings of a floor, a maximum exceeded with the maxima applied;
// the diameter lists.
#include "dgedarm.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

#include "diseno_prueba.h"
#include "fpilar.h"
#include "prueba_informes.h"
#include "prueba_unidad.h"
#include "obtramo.h"

namespace {

class Registros : public ObraDiseno {
protected:
    void TearDown() override
    {
        o.pilar = NULL;
        o.numPilares = 0;
        o.calculada = o.con_resultados = FALSO;
        ObraDiseno::TearDown();
    }
    // A designed rectangular record on a 0.30 x 0.30 piece.
    void disena(tramo_result_t *r, uint8_t nX)
    {
        planta_pilar_t pl{};
        pl.pieza = descpiez_crea_hormigon_rectangular(0.30, 0.30);
        const tab_barras_t e{4, (uint8_t)diams[1]}, x{nX, (uint8_t)diams[0]}, y{0, 0};
        dimenpil_asigna_armado(r, DESCPIEZ_HORMIGON_RECTANGULAR, &e, &x, &y, &pl, &o);
        descpiez_libera(pl.pieza, NULL);
    }
    // The column as the job file stores it.
    std::string bytes(pilar_t *p)
    {
        o.pilar = p;
        o.numPilares = 1;
        o.calculada = o.con_resultados = CIERTO;
        FILE *f = tmpfile();
        fpil_graba_pilar(f, &o, 0);
        std::string s((size_t)ftell(f), '\0');
        rewind(f);
        EXPECT_EQ(fread(&s[0], 1, s.size(), f), s.size());
        fclose(f);
        return s;
    }
};

TEST_F(Registros, CopiarYLiberarRegistrosDeTramo)
{
    // insuficiente: copied field by field, nothing shared, nothing freed twice
    tramo_result_t ins{};
    ins.insuficiente = CIERTO;
    ins.tipoPil = DESCPIEZ_HORMIGON_CIRCULAR;
    tramo_result_t copia{};
    dgedarm_copia_armado_tramo(&o, &copia, &ins);
    EXPECT_TRUE(copia.insuficiente);
    EXPECT_EQ(copia.rc.disp_cercos, nullptr);
    dgedarm_libera_armado_tramo(&o, &copia);
    dgedarm_libera_armado_tramo(&o, &ins);
    // designed: the copy owns ties of its own, equal to the source's
    tramo_result_t a{};
    disena(&a, 2);
    ASSERT_NE(a.rr.disp_cercos, nullptr);
    tramo_result_t b{};
    dgedarm_copia_armado_tramo(&o, &b, &a);
    ASSERT_NE(b.rr.disp_cercos, nullptr);
    EXPECT_NE(b.rr.disp_cercos, a.rr.disp_cercos);
    EXPECT_EQ(b.rr.disp_cercos->numCercos, a.rr.disp_cercos->numCercos);
    EXPECT_NE(b.rr.disp_cercos->cerco[0].barra, a.rr.disp_cercos->cerco[0].barra);
    EXPECT_EQ(b.rr.estrR.separacion, a.rr.estrR.separacion);
    dgedarm_libera_armado_tramo(&o, &a);
    EXPECT_EQ(a.rr.disp_cercos, nullptr);
    dgedarm_libera_armado_tramo(&o, &b);
}

TEST_F(Registros, LaFotoDeUnPilarLoDejaIgualYUnaDeOtrasCuentasSeRehusa)
{
    pilar_t *p = columna({2, 1});
    disena(&p->planta[0].result->tramo[0], 2);
    disena(&p->planta[0].result->tramo[1], 0);
    p->planta[1].result->tramo[0].insuficiente = CIERTO;
    disena(&p->result->arranque, 2);
    const std::string antes = bytes(p);
    dgedarm_guarda_t *g = dgedarm_guarda_pilar(&o, p);
    // the column changes, then takes the snapshot back
    dgedarm_inicia_resultados_pilar(&o, p);
    for (uint16_t t = 0; t < 2; t++) p->planta[0].result->tramo[t].insuficiente = CIERTO;
    p->result->arranque.insuficiente = CIERTO;
    disena(&p->planta[1].result->tramo[0], 4);
    descpiez_libera(p->planta[0].pieza, NULL);
    p->planta[0].pieza = descpiez_crea_hormigon_rectangular(0.40, 0.40);
    EXPECT_NE(bytes(p), antes);
    EXPECT_TRUE(dgedarm_restaura_pilar(&o, p, g));
    EXPECT_EQ(bytes(p), antes);
    // a snapshot of another column shape: refused, the column as it was
    pilar_t *q = columna({1, 1});
    dgedarm_guarda_t *h = dgedarm_guarda_pilar(&o, q);
    prueba_omite(1);   // the mismatch is reported
    EXPECT_FALSE(dgedarm_restaura_pilar(&o, p, h));
    EXPECT_EQ(bytes(p), antes);
    dgedarm_libera_guarda(&o, &h);
    dgedarm_libera_guarda(&o, &g);
    EXPECT_EQ(g, nullptr);
}

TEST_F(Registros, LineasDeCotasDeLosTramosDeUnaPlanta)
{
    pilar_t *p = columna({1, 2});
    p->planta[1].tramos.tramo[0] = {-1.5, -1.2, 0};   // a support zone half way up the second storey
    char **l = NULL;
    int32_t n = 0;
    uint16_t tramos = 0;
    dgedarm_lineas_tramos_planta(&o, p, 0, &l, &n, "%.2f-%.2f", &tramos);
    EXPECT_EQ(tramos, 1);
    ASSERT_EQ(n, 1);
    EXPECT_STREQ(l[0], "0.00-2.70");
    dgedarm_lineas_tramos_planta(&o, p, 1, &l, &n, "%.2f-%.2f", &tramos);
    EXPECT_EQ(tramos, 2);
    ASSERT_EQ(n, 3);
    EXPECT_STREQ(l[1], "4.80-5.70");   // the top span first
    EXPECT_STREQ(l[2], "3.00-4.50");
    cad_libera_lineas(n, l);
}

TEST_F(Registros, AvisosDeUnaPlanta)
{
    pilar_t *p = columna({1, 1});
    // nothing to say
    EXPECT_EQ(dgedarm_texto_avisos_planta(&o, p, 1, CIERTO), nullptr);
    // a 0.30 x 2.00 section under code 5, brief
    const int32_t norma = DatMater.normaHorm;
    DatMater.normaHorm = 5;
    descpiez_libera(p->planta[0].pieza, NULL);
    p->planta[0].pieza = descpiez_crea_hormigon_rectangular(0.30, 2.00);
    char *t = dgedarm_texto_avisos_planta(&o, p, 1, CIERTO);
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t, msg_texto("/usr/VELK/Q8W/ENTPIL2", 1034));
    cad_libera(t);
    DatMater.normaHorm = norma;
    // too slender: the full text holds the heading in its escape and the maximum
    p->planta[1].coef[2] = 20.0;
    t = dgedarm_texto_avisos_planta(&o, p, 2, FALSO);
    ASSERT_NE(t, nullptr);
    const std::string s = t;
    EXPECT_EQ(s.find(std::string("\x03\x0d") + msg_texto("/usr/VELK/Q8W/ENTPIL2", 1032) + "\x03\xff\n"), 0u) << s;
    EXPECT_NE(s.find("(100)"), std::string::npos) << s;
    cad_libera(t);
}

// A span above the mechanical maximum but below the geometric one is
// warned of with the two maxima the design applies: HA-25 and B 500 S of
// the EHE file, mechanical 1 x fcd / fyd = 15 / 434.78 = 3.45 %, geometric
// 4.00 %; 4 phi 25 + 4 phi 20 = 32.20 cm2 on 0.30 x 0.30 (3.58 %).
TEST_F(Registros, LaCuantiaMaximaQueSeAvisaEsLaQueSeAplica)
{
    pilar_t *p = columna({1, 1});
    descpiez_libera(p->planta[0].pieza, NULL);
    p->planta[0].pieza = descpiez_crea_hormigon_rectangular(0.30, 0.30);
    uint16_t b500 = 0;
    while (b500 < DatMater.numAceros && std::fabs(dmater_fyk(b500) / (10 * DATMATER_FACTOR_MPA) - 500) > 1e-9) b500++;
    ASSERT_LT(b500, DatMater.numAceros);
    ASSERT_NEAR(DatMater.hormigon[horm].fck / DATMATER_FACTOR_MPA, 25, 1e-9);
    o.acero_barras_pilares.indice = o.acero_estr_pilares.indice = b500;
    const serie_diametros_t *sd = dmater_serie_diametros_acero(b500);
    auto indice = [&](double mm) {
        uint8_t d = 0;
        while (d < sd->numDiams && sd->diam[d].diametro_mm != mm) d++;
        return d;
    };
    const tab_barras_t e{4, indice(25)}, c{2, indice(20)};
    ASSERT_LT(e.indDiam, sd->numDiams);
    ASSERT_LT(c.indDiam, sd->numDiams);
    tramo_result_t *r = obtramo_resultado(p, 0);
    dgedarm_libera_armado_tramo(&o, r);
    dimenpil_asigna_armado(r, DESCPIEZ_HORMIGON_RECTANGULAR, &e, &c, &c, &p->planta[0], &o);
    char *t = dgedarm_texto_avisos_planta(&o, p, 1, CIERTO);
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t, msg_texto("/usr/VELK/Q8W/ENTPIL2", 931));
    cad_libera(t);
    t = dgedarm_texto_avisos_planta(&o, p, 1, FALSO);
    ASSERT_NE(t, nullptr);
    const std::string s = t;
    EXPECT_NE(s.find(msg_texto("/usr/VELK/Q8W/ENTPIL2", 932)), std::string::npos) << s;
    EXPECT_NE(s.find(" 3.45 %, "), std::string::npos) << s;
    EXPECT_NE(s.find(" 4.00 %)"), std::string::npos) << s;
    cad_libera(t);
}

TEST_F(Registros, ListasDeDiametros)
{
    uint16_t n = 0;
    uint16_t *l = dgedarm_diametros_lista(&tabla_.diamPil, diams[1], &n, CIERTO);
    EXPECT_EQ(n, tabla_.diamPil.numDiams);   // already there: not twice
    mem_free(l);
    tabla_.diamPil.numDiams = 2;
    const uint16_t fuera = diams[3];
    l = dgedarm_diametros_lista(&tabla_.diamPil, fuera, &n, CIERTO);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(l[2], fuera);   // added in ascending order
    EXPECT_LT(l[1], l[2]);
    mem_free(l);
    EXPECT_EQ(dgedarm_posicion_diametro(&tabla_.diamPil, diams[1]), 1);
    EXPECT_EQ(dgedarm_posicion_diametro(&tabla_.diamPil, fuera), USHRT_MAX);
}

// Laps of one record made equal: each case the corner, X-face and Y-face
// groups (bars, diameter, lap) before and the laps after, and whether the
// record came out settled.  A lap still to compute (-1.0) is never taken
// for the larger one.
TEST(UnificaSolapes, GruposDelMismoDiametroTomanElMayor)
{
    struct G {
        BYTE n, d;
        double s;
    };
    struct {
        G esq, x, y;
        double esq2, x2, y2;
        bool resuelto;
    } casos[] = {
        {{4, 2, 0.50}, {2, 2, 0.60}, {2, 3, 0.40}, 0.60, 0.60, 0.40, true},
        {{4, 2, 0.50}, {2, 3, 0.60}, {2, 2, 0.70}, 0.70, 0.60, 0.70, true},
        {{4, 2, 0.50}, {2, 2, 0.60}, {2, 2, 0.80}, 0.80, 0.80, 0.80, true},
        {{4, 2, 3.10}, {0, 0, 0.0}, {2, 2, 0.40}, 3.10, 0.0, 3.10, true},   // no X-face bars: not compared
        {{4, 2, 0.50}, {2, 2, -1.0}, {2, 3, 0.40}, 0.50, -1.0, 0.40, false},
        {{4, 2, -1.0}, {2, 2, -1.0}, {0, 0, 0.0}, -1.0, -1.0, 0.0, false},
        {{4, 2, 0.50}, {0, 0, -1.0}, {2, 3, 0.40}, 0.50, -1.0, 0.40, true},   // no bars: its lap means nothing
        {{4, 2, -0.025}, {2, 2, 0.30}, {0, 0, 0.0}, 0.30, 0.30, 0.0, true},
    };
    for (const auto &c : casos) {
        tramo_result_t r{};
        r.tipoPil = DESCPIEZ_HORMIGON_RECTANGULAR;
        r.rr.esq = {c.esq.n, c.esq.d, c.esq.s};
        r.rr.caraX = {c.x.n, c.x.d, c.x.s};
        r.rr.caraY = {c.y.n, c.y.d, c.y.s};
        EXPECT_EQ(dgedarm_unifica_solapes_tramo("P1", &r, 3) != FALSO, c.resuelto) << c.esq.s << " " << c.x.s;
        EXPECT_EQ(r.rr.esq.solape, c.esq2) << c.esq.s << " " << c.x.s;
        EXPECT_EQ(r.rr.caraX.solape, c.x2) << c.esq.s << " " << c.x.s;
        EXPECT_EQ(r.rr.caraY.solape, c.y2) << c.esq.s << " " << c.x.s;
    }
    // an insuficiente or circular record is left alone
    tramo_result_t c{};
    c.tipoPil = DESCPIEZ_HORMIGON_CIRCULAR;
    c.rc.barras = {8, 2, -1.0};
    EXPECT_TRUE(dgedarm_unifica_solapes_tramo("P1", &c, -1));
    EXPECT_EQ(c.rc.barras.solape, -1.0);
}

// With ENPRUEBA set, different laps of equal diameters are reported (the
// column, the span counted from 0 or the start, both groups and lengths)
// and left as they are.
TEST(UnificaSolapes, ConEnpruebaSeInformaSinIgualar)
{
    EntornoPrueba entorno("ENPRUEBA", "1");
    for (int32_t tramo : {3, -1}) {
        tramo_result_t r{};
        r.tipoPil = DESCPIEZ_HORMIGON_RECTANGULAR;
        r.rr.esq = {4, 2, 0.50};
        r.rr.caraX = {2, 2, 0.60};
        r.rr.caraY = {2, 3, 0.40};
        const std::vector<std::string> t =
            prueba_informes([&] { EXPECT_TRUE(dgedarm_unifica_solapes_tramo("P1", &r, tramo)); });
        EXPECT_EQ(r.rr.esq.solape, 0.50);
        EXPECT_EQ(r.rr.caraX.solape, 0.60);
        EXPECT_EQ(r.rr.caraY.solape, 0.40);
        ASSERT_EQ(t.size(), 1u);
        const std::string donde = tramo < 0 ? "arranque" : "tramo 3";
        EXPECT_NE(t[0].find("pilar P1, " + donde + ", Esquina=0.5, Cara X=0.6"), std::string::npos) << t[0];
    }
}

// Bar counts typed into a row: even, 0 to 99, not the stored one; a
// circular record needs at least 6 bars.
TEST(NumeroDeBarras, CuentasQueSeToman)
{
    struct {
        const char *texto;
        bool circular;
        uint16_t actual;
        bool tomado;
        uint16_t n;
    } casos[] = {
        {"4", false, 2, true, 4},   {"3", false, 2, false, 0},  {"0", false, 2, true, 0},
        {"98", false, 2, true, 98}, {"99", false, 2, false, 0}, {"100", false, 2, false, 0},
        {"2", false, 2, false, 0},  {"-2", false, 2, false, 0}, {"4x", false, 2, false, 0},
        {"", false, 2, false, 0},   {"0", true, 8, false, 0},   {"2", true, 8, false, 0},
        {"4", true, 8, false, 0},   {"6", true, 8, true, 6},    {"10", true, 8, true, 10},
    };
    for (const auto &c : casos) {
        uint16_t n = 77;
        EXPECT_EQ(dgedarm_lee_num_barras(c.texto, c.circular, c.actual, &n) != FALSO, c.tomado) << c.texto;
        EXPECT_EQ(n, c.tomado ? c.n : 77) << c.texto;
    }
}

// Face bars set to 0 lose their diameter and lap; set back to 2 they take
// the first diameter, and every lap of the record is still to compute.
TEST(NumeroDeBarras, GrupoAVaciarYAVolver)
{
    tramo_result_t r{};
    r.tipoPil = DESCPIEZ_HORMIGON_RECTANGULAR;
    r.rr.esq = {4, 3, 0.60};
    r.rr.caraX = {2, 3, 0.60};
    r.rr.caraY = {2, 4, 0.70};
    dgedarm_pon_num_barras(&r, 0, 0, 1);
    EXPECT_EQ(r.rr.caraX.numBarras, 0);
    EXPECT_EQ(r.rr.caraX.indDiam, 0);
    EXPECT_EQ(r.rr.caraX.solape, 0.0);
    EXPECT_EQ(r.rr.esq.solape, -1.0);
    EXPECT_EQ(r.rr.caraY.solape, -1.0);
    dgedarm_pon_num_barras(&r, 0, 2, 1);
    EXPECT_EQ(r.rr.caraX.numBarras, 2);
    EXPECT_EQ(r.rr.caraX.indDiam, 1);
    EXPECT_EQ(r.rr.caraX.solape, -1.0);
    EXPECT_EQ(r.rr.caraY.indDiam, 4);   // the other face keeps its diameter

    tramo_result_t c{};
    c.tipoPil = DESCPIEZ_HORMIGON_CIRCULAR;
    c.rc.barras = {8, 2, 0.50};
    dgedarm_pon_num_barras(&c, 0, 6, 1);
    EXPECT_EQ(c.rc.barras.numBarras, 6);
    EXPECT_EQ(c.rc.barras.indDiam, 2);
    EXPECT_EQ(c.rc.barras.solape, -1.0);
}

}  // namespace
