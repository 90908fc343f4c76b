// Tests of the rows of a bar quantity table: the weights of three entries
// worked by hand (bar length x 0.00617 fi^2 kg/m x bars, to the cent) per
// diameter and grade, with no waste, 10 % and 12.5 %; the carry of cents
// from diameter to diameter; entries outside the materials left out and
// said once; lengths without legs and with long legs; the splitting of
// references into lines, a word wider than the column included; drawing
// base names within 8 characters.
#include "medv.h"
#include "medfilas.h"
#include "tpllista.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../../output/tests/prueba_salidas.h"
#include "datmater.h"
#include "descapa.h"
#include "prueba_fpl.h"
#include "prueba_informes.h"
#include "velkspy.h"
#include "vplan.h"
#include "vplan_plano.h"
#include "vplan_primitivas.h"
#include "vplrect.h"
#include "velkconf.h"
#include "velkstr.h"
#include <algorithm>

namespace {

// kg/m of a bar of fi mm, as the hand figures take it.
double kgm(double fi) { return 0.00617 * fi * fi; }
double centimos(double v) { return std::floor(v * 100 + 0.5) / 100; }

// Grades 0 "B 400 S" and 1 "B 500 S"; one series of 8, 10, 12, 16, 20 and 25
// mm (absolute diameters 0 to 5) whose areas give 0.00617 fi^2 kg/m at 7.85
// t/m3; steel 0 is B 500 S, steel 1 B 400 S.
class Medicion : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        guardado_ = DatMater;
        const double fis[6] = {8, 10, 12, 16, 20, 25};
        for (int i = 0; i < 6; i++) {
            diam_[i] = {nombres_[i], fis[i], kgm(fis[i]) / 7850.0, (uint16_t)i, 0, 0, nullptr};
            snprintf(nombres_[i], sizeof nombres_[i], "%.0f", fis[i]);
            abs_[i] = {0, (uint16_t)i};
        }
        serie_ = {6, diam_};
        for (int i = 0; i < 6; i++) dif500_[i] = 1, dif400_[i] = 0;
        acero_[0] = {};
        acero_[0].serie = 0;
        acero_[0].indAceroDif = dif500_;
        acero_[1] = {};
        acero_[1].serie = 0;
        acero_[1].indAceroDif = dif400_;
        DatMater.numAceros = 2;
        DatMater.acero = acero_;
        DatMater.numSeries = 1;
        DatMater.serie = &serie_;
        DatMater.numAcerosDif = 2;
        DatMater.numDiamsAbs = 6;
        DatMater.diamAbs = abs_;
    }
    void TearDown() override
    {
        DatMater = guardado_;
        PruebaCajas::TearDown();
    }
    double m(const double *p, int d, int grado) const { return p[d * 2 + grado]; }
    datmater_t guardado_;
    diametro_t diam_[6];
    char nombres_[6][8];
    diam_abs_t abs_[6];
    serie_diametros_t serie_;
    uint16_t dif500_[6], dif400_[6];
    acero_t acero_[2];
};

// 4 bars of 12 mm of 350 cm straight; 6 of 16 mm with legs 30 + 420 + 30;
// 2 of 25 mm of variable length (500 cm stored); all B 500 S.
const entrada_barra_t TRES[] = {
    {4, 2, 350, MEDV_SIN_PATILLA, 0, 0, FALSO},
    {6, 3, 420, 30, 30, 0, FALSO},
    {2, 5, 500, MEDV_SIN_PATILLA, 0, 0, CIERTO},
};

TEST_F(Medicion, PesosPorDiametroYGradoAMano)
{
    const double w12 = centimos(3.50 * kgm(12) * 4), w16 = centimos(4.80 * kgm(16) * 6), w25 = centimos(5.00 * kgm(25) * 2);
    EXPECT_DOUBLE_EQ(w12, 12.44);   // 3.5 m x 0.88848 kg/m x 4
    EXPECT_DOUBLE_EQ(w16, 45.49);   // 4.8 m x 1.57952 kg/m x 6
    EXPECT_DOUBLE_EQ(w25, 38.56);   // 5.0 m x 3.85625 kg/m x 2
    EXPECT_EQ(medv_longitud_barra(&TRES[1]), 480u);
    EXPECT_NEAR(medv_peso_entrada(&TRES[0], 7.85, nullptr, nullptr), w12, 1e-9);
    for (double merma : {0.0, 10.0, 12.5}) {
        SCOPED_TRACE(merma);
        double *p = medv_pesos_por_diametro(3, TRES, nullptr, 7.85, merma, nullptr);
        const double f = 1 + merma / 100;
        // the diameters of the grade with the cents carried on, and the total
        double arrastre = 0, suma = 0;
        const double pesos[6] = {0, 0, w12, w16, 0, w25};
        for (int d = 0; d < 6; d++) {
            if (pesos[d] == 0) {   // no bars of that diameter: nothing carried into it
                EXPECT_EQ(m(p, d, 1), 0.0) << d;
                continue;
            }
            const double v = f * pesos[d] + arrastre;
            const double esperado = centimos(v);
            arrastre = v - esperado;
            EXPECT_NEAR(m(p, d, 1), esperado, 1e-9) << d;
            EXPECT_EQ(m(p, d, 0), 0.0);
            suma += m(p, d, 1);
        }
        EXPECT_NEAR(m(p, 6, 1), centimos(f * (w12 + w16 + w25)), 1e-9);
        EXPECT_NEAR(suma, m(p, 6, 1), 0.0100001);
        EXPECT_EQ(m(p, 6, 0), 0.0);
        mem_free(p);
    }
    double *p = medv_pesos_por_diametro(3, TRES, nullptr, 7.85, 10, nullptr);
    EXPECT_NEAR(m(p, 2, 1), 13.68, 1e-9);   // 13.684
    EXPECT_NEAR(m(p, 3, 1), 50.04, 1e-9);   // 50.039 + 0.004
    EXPECT_NEAR(m(p, 5, 1), 42.42, 1e-9);   // 42.416 + 0.003
    EXPECT_NEAR(m(p, 6, 1), 106.14, 1e-9);  // 1.1 x 96.49
    mem_free(p);
}

// The fuzz target's find: with 10 % the 16 mm bars (legs of 35466 cm each)
// leave a carry of half a cent, which rounded into the empty 20 mm gave it
// -0.01 kg; an empty diameter stays 0 and the carry goes on to 25 mm.
TEST_F(Medicion, UnDiametroSinBarrasNoTomaCentimosNegativos)
{
    const entrada_barra_t e[] = {{4, 2, 350, MEDV_SIN_PATILLA, 0, 0, FALSO},
                                 {6, 3, 420, 0x8a8a, 0x8a8a, 0, FALSO},
                                 {2, 5, 500, MEDV_SIN_PATILLA, 0, 0, CIERTO}};
    double *p = medv_pesos_por_diametro(3, e, nullptr, 7.85, 10.0, nullptr);
    for (int d = 0; d <= 6; d++) EXPECT_GE(m(p, d, 1), 0.0) << d;
    EXPECT_EQ(m(p, 4, 1), 0.0);
    EXPECT_NEAR(m(p, 2, 1) + m(p, 3, 1) + m(p, 5, 1), m(p, 6, 1), 0.0100001);
    mem_free(p);
}

// Three diameters of 1.00 kg each with 0.4 %: 1.00, 1.01, 1.00 and 3.01.
TEST_F(Medicion, LosCentimosPasanDeDiametroADiametro)
{
    const entrada_barra_t e[] = {{1, 0, 253, MEDV_SIN_PATILLA, 0, 0, FALSO},   // 2.53 x 0.39488 = 0.999
                                 {1, 1, 162, MEDV_SIN_PATILLA, 0, 0, FALSO},   // 1.62 x 0.617 = 0.9995
                                 {1, 2, 113, MEDV_SIN_PATILLA, 0, 0, FALSO}};  // 1.13 x 0.88848 = 1.004
    double *p = medv_pesos_por_diametro(3, e, nullptr, 7.85, 0.4, nullptr);
    EXPECT_NEAR(m(p, 0, 1), 1.00, 1e-9);
    EXPECT_NEAR(m(p, 1, 1), 1.01, 1e-9);
    EXPECT_NEAR(m(p, 2, 1), 1.00, 1e-9);
    EXPECT_NEAR(m(p, 6, 1), 3.01, 1e-9);
    mem_free(p);
    // two grades keep their own columns: 10 mm of B 400 S beside them
    const entrada_barra_t dos[] = {e[0], {2, 1, 162, MEDV_SIN_PATILLA, 0, 1, FALSO}};
    p = medv_pesos_por_diametro(2, dos, nullptr, 7.85, 0, nullptr);
    EXPECT_NEAR(m(p, 1, 0), centimos(1.62 * kgm(10) * 2), 1e-9);
    EXPECT_NEAR(m(p, 6, 0), centimos(1.62 * kgm(10) * 2), 1e-9);
    EXPECT_NEAR(m(p, 6, 1), 1.00, 1e-9);
    mem_free(p);
}

TEST_F(Medicion, EntradasFueraDeLosMaterialesSeDejanFuera)
{
    dif500_[4] = 7;   // the 20 mm of steel 0 in a grade that does not exist
    const entrada_barra_t e[] = {TRES[0],
                                 {1, 2, 100, MEDV_SIN_PATILLA, 0, 9, FALSO},    // steel 9
                                 {1, 40, 100, MEDV_SIN_PATILLA, 0, 0, FALSO},   // diameter 40
                                 {1, 4, 100, MEDV_SIN_PATILLA, 0, 0, FALSO}};   // grade 7
    char motivo[120];
    EXPECT_TRUE(medv_entrada_valida(&e[0], motivo, sizeof motivo));
    for (int i = 1; i < 4; i++) {
        EXPECT_FALSE(medv_entrada_valida(&e[i], motivo, sizeof motivo)) << i;
        EXPECT_NE(motivo[0], '\0');
        EXPECT_EQ(medv_peso_entrada(&e[i], 7.85, nullptr, nullptr), 0.0);
    }
    double *p = medv_pesos_por_diametro(4, e, nullptr, 7.85, 0, nullptr);
    EXPECT_NEAR(m(p, 6, 1), 12.44, 1e-9);   // only the good entry
    EXPECT_EQ(m(p, 6, 0), 0.0);
    mem_free(p);
    std::vector<std::string> cajas = prueba_informes([&] { EXPECT_EQ(medv_comprueba_entradas(4, e, "N0101001"), 3); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("N0101001"), std::string::npos);
    EXPECT_NE(cajas[0].find("barra 2"), std::string::npos);
}

TEST_F(Medicion, LongitudesSinPatillasYConPatillasLargas)
{
    const entrada_barra_t sin = {1, 0, 350, MEDV_SIN_PATILLA, 25, 0, FALSO};   // a stray second leg
    EXPECT_EQ(medv_longitud_barra(&sin), 350u);
    const entrada_barra_t larga = {3, 0, 60000, 6000, 500, 0, FALSO};
    EXPECT_EQ(medv_longitud_barra(&larga), 66500u);   // no 16-bit wrap
    EXPECT_NEAR(medv_peso_entrada(&larga, 7.85, nullptr, nullptr), centimos(665.0 * kgm(8) * 3), 1e-9);
}

// Character width 0.005 (the simple fonts: every character half its height).
class Lineas : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        escribe_fuentes_simples(unidad);
        std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS"));
        o_.alto2 = 0.01;
        o_.ancho2 = 0.008;
        o_.letra = 0;
    }
    std::vector<std::string> lineas(const char *texto, double ancho)
    {
        vplan_salida_t *s = vplan_crea_salida_fpl("/usr/VELK/PLANOS/L.FPL");
        n_ = medv_texto_en_lineas(s, texto, ancho, 0.1, 0.5, &o_, CIERTO);
        vplan_cierra_salida(s);
        std::vector<std::string> r;
        for (const auto &t : prueba_lee_fpl("/usr/VELK/PLANOS/L.FPL").textos) r.push_back(t.texto);
        return r;
    }
    opcTabla_t o_ = {};
    int32_t n_ = 0;
};

TEST_F(Lineas, ReferenciasPartidasPorBlancosYPalabrasMasAnchas)
{
    const struct {
        const char *texto;
        double ancho;
        std::vector<std::string> esperadas;
    } casos[] = {
        {"P1=P2", 0.05, {"P1=P2"}},
        {"  VIGA 1 VIGA 2  ", 0.035, {"VIGA 1", "VIGA 2"}},
        {"A B C", 0.0150001, {"A B", "C"}},
        {"ABCDEFGHIJ", 0.035, {"ABCDEFG", "HIJ"}},   // one word wider than the column: cut
        {"ABC", 0.001, {"A", "B", "C"}},               // narrower than a character: one a line
        {"   ", 0.05, {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(lineas(c.texto, c.ancho), c.esperadas);
        EXPECT_EQ(n_, (int32_t)c.esperadas.size());
    }
    // lines centred at x, 1.2 h apart
    vplan_salida_t *s = vplan_crea_salida_fpl("/usr/VELK/PLANOS/L.FPL");
    EXPECT_EQ(medv_texto_en_lineas(s, "VIGA 1 VIGA 2", 0.035, 0.1, 0.5, &o_, CIERTO), 2);
    vplan_cierra_salida(s);
    const prueba_fpl_t f = prueba_lee_fpl("/usr/VELK/PLANOS/L.FPL");
    ASSERT_EQ(f.textos.size(), 2u);
    EXPECT_NEAR(f.textos[1].y, 0.5 - 0.012, 1e-4);
    EXPECT_NEAR(f.textos[0].x, 0.1, 1e-4);
    // counted without drawing
    EXPECT_EQ(medv_texto_en_lineas(nullptr, "VIGA 1 VIGA 2", 0.035, 0, 0, &o_, FALSO), 2);
}

TEST(NombresDeDibujo, OchoCaracteresComoMucho)
{
    char b[16];
    ASSERT_TRUE(contgrup_nombre_dibujo(1, 2, 3, b, sizeof b));
    EXPECT_STREQ(b, "N0103002");
    ASSERT_TRUE(contgrup_nombre_dibujo(99, 999, 99, b, sizeof b));
    EXPECT_STREQ(b, "N9999999");
    const struct {
        int a, bb, c;
    } largos[] = {{100, 1, 1}, {1, 1000, 1}, {1, 1, 100}, {-1, 1, 1}};
    for (const auto &l : largos) {
        std::vector<std::string> cajas = prueba_informes([&] { EXPECT_FALSE(contgrup_nombre_dibujo(l.a, l.bb, l.c, b, sizeof b)); });
        EXPECT_EQ(cajas.size(), 1u);
        EXPECT_STREQ(b, "");
    }
    char corto[8];   // the name and no room for its end
    std::vector<std::string> cajas = prueba_informes([&] { EXPECT_FALSE(contgrup_nombre_dibujo(1, 2, 3, corto, sizeof corto)); });
    EXPECT_STREQ(corto, "");
}

// A drawing's block of rows on the table of grades B 400 S and B 500 S with
// the three entries above, one reference and 10 % waste: its own plot file
// "O..." beside the drawing "N...", each row's numbers and its weight by
// hand (length x kg/m x bars, to the cent), the total with the waste and its
// label, and the hidden values the composition sums: read back by a replay
// they are the printed diameter and total weights.  Its drawing data in the
// composition list: the rows, the table, the block's height, the foot
// pieces of the diameters used.
class BloqueDeFilas : public Medicion {
protected:
    void SetUp() override
    {
        Medicion::SetUp();
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;   // the drive's own Spanish catalogs
        escribe_fuentes_simples(unidad);
        std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS/OBRA"));
        dif_[0] = acero_dif_t{};
        dif_[0].nombre = (char *)"B 400 S";
        dif_[1] = acero_dif_t{};
        dif_[1].nombre = (char *)"B 500 S";
        DatMater.aceroDif = dif_;
        o_ = tabla_crea_opciones();
        medv_columnas_iniciales(&tabla_, FALSO);
        medv_marca_aceros(&tabla_, 0);   // B 500 S in every diameter
        medv_coloca_columnas(&tabla_, 0.02, o_);
        lista_ = fopen(unidad.en("LISTA.TXT").c_str(), "wb");
    }
    void TearDown() override
    {
        if (lista_ != NULL) fclose(lista_);
        medv_libera_columnas(&tabla_);
        tabla_libera_opciones(o_);
        Internacional.idioma = idioma_;
        Medicion::TearDown();
    }
    // Draws the block of e with the references given; its path.
    std::string bloque(std::vector<entrada_barra_t> e, std::vector<std::string> refs, double merma, BOOL esperado = CIERTO)
    {
        filas_tabla_t f = {};
        f.numEntradas = (uint16_t)e.size();
        f.entrada = static_cast<entrada_barra_t *>(mem_calloc(e.size(), sizeof(entrada_barra_t)));
        std::copy(e.begin(), e.end(), f.entrada);
        f.numrefs = (int32_t)refs.size();
        f.ref = static_cast<char **>(mem_calloc(refs.size() + 1, sizeof(char *)));
        for (size_t i = 0; i < refs.size(); i++) f.ref[i] = cad_duplica(refs[i].c_str());
        f.merma = merma;
        char ruta[VELK_MAX_PATH];
        EXPECT_EQ(medv_dibuja_filas(lista_, NULL, "OBRA", NULL, "N0101001", &f, o_, FALSO, &tabla_, 2, NULL, NULL, ruta),
                  esperado);
        medv_libera_filas(&f);
        return ruta;
    }
    std::vector<std::string> textos(const std::string &ruta) const
    {
        const prueba_fpl_t f = prueba_lee_fpl(ruta.c_str());
        EXPECT_TRUE(f.completo);
        std::vector<std::string> r;
        for (const auto &t : f.textos) r.push_back(t.texto);
        return r;
    }
    static std::vector<double> totales(const std::string &ruta)
    {
        vplan_salida_t *l = vplan_crea_salida_limites();
        totales_t t = {};
        vplan_dibuja_plano(l, ruta.c_str(), 0, 0, NULL, &t, 0, 0, 0, 1, 0, 1, FALSO, NULL, NULL);
        vplan_cierra_salida(l);
        std::vector<double> r(t.totales, t.totales + t.numTotales);
        mem_free(t.totales);
        return r;
    }
    std::string lista()
    {
        fclose(lista_);
        lista_ = NULL;
        return UnidadPrueba::lee(unidad.en("LISTA.TXT"));
    }

    int idioma_ = 0;
    acero_dif_t dif_[2];
    opcTabla_t *o_ = NULL;
    columnas_tabla_t tabla_ = {};
    FILE *lista_ = NULL;
};

TEST_F(BloqueDeFilas, FilasPesosYValoresAMano)
{
    const std::string ruta = bloque({TRES[0], TRES[1], TRES[2]}, {"Forjado 1"}, 10.0);
    EXPECT_EQ(ruta, "/usr/VELK/PLANOS/OBRA/O0101001.FPL");
    const std::vector<std::string> t = textos(ruta);
    const auto hay = [&](const std::string &s) { return std::find(t.begin(), t.end(), s) != t.end(); };
    for (const char *s : {"Forjado 1", "[1]", "[2]", "[3]", "12", "16", "25", "4", "6", "2", "350", "30", "420",
                          "480", "Variable", "1400", "2880", "1000", "12.44", "45.49", "38.56", "Total+10%:"})
        EXPECT_TRUE(hay(s)) << s;
    // 1.1 x (12.44 + 45.49 + 38.56) = 106.139
    EXPECT_TRUE(hay("106.14"));
    // values: grade 1 (B 500 S) at 2 d + 1; 12 mm 13.68, 16 mm 50.04, 25 mm 42.42 (cents carried), total 106.14
    const std::vector<double> v = totales(ruta);
    ASSERT_EQ(v.size(), 14u);
    EXPECT_NEAR(v[2 * 2 + 1], 13.68, 1e-9);
    EXPECT_NEAR(v[2 * 3 + 1], 50.04, 1e-9);
    EXPECT_NEAR(v[2 * 5 + 1], 42.42, 1e-9);
    EXPECT_NEAR(v[2 * 6 + 1], 106.14, 1e-9);
    EXPECT_EQ(v[2 * 6 + 0], 0.0);
    // the drawing data: 3 rows, table 2, height max(1, 3 + 1) rows + sepY, foot 0, 12, 16, 25 mm and the total
    const double hb = 4 * 1.2 * o_->alto2 + o_->sepY;
    char cabeza[64];
    snprintf(cabeza, sizeof cabeza, "3, 2, %lf\r\n1\r\n0\r\n5\r\n", hb * 100.);
    const std::string l = lista();
    EXPECT_EQ(l.rfind(cabeza, 0), 0u) << l;
    for (const char *pie : {"\r\n0\r\n", "\r\n3\r\n", "\r\n4\r\n", "\r\n6\r\n", "\r\n7\r\n"})
        EXPECT_NE(l.find(pie, std::strlen(cabeza) - 2), std::string::npos) << pie;
    EXPECT_NE(l.find("/usr/VELK/PLANOS/OBRA/O0101001.FPL"), std::string::npos) << l;
}

// With 12.5 % the label shows one decimal; three references give the second
// total line (x3) and the values are the block's weights times 3.
TEST_F(BloqueDeFilas, VariasReferenciasYMermaConDecimal)
{
    const std::string ruta = bloque({TRES[0]}, {"V1", "V2", "V3"}, 12.5);
    const std::vector<std::string> t = textos(ruta);
    const auto hay = [&](const std::string &s) { return std::find(t.begin(), t.end(), s) != t.end(); };
    EXPECT_TRUE(hay("V1=V2=V3"));
    EXPECT_TRUE(hay("Total+12.5%:"));
    EXPECT_TRUE(hay("(x3):"));
    const double w = centimos(1.125 * 12.44);   // 14.00
    EXPECT_TRUE(hay("14.00"));
    EXPECT_TRUE(hay("42.00"));   // x 3
    const std::vector<double> v = totales(ruta);
    ASSERT_EQ(v.size(), 14u);
    EXPECT_NEAR(v[2 * 2 + 1], 3 * w, 1e-9);
    EXPECT_NEAR(v[2 * 6 + 1], 3 * w, 1e-9);
}

// An entry outside the materials is left out of the rows and the values
// (said once); a name the block cannot follow, or no reference, draws nothing.
TEST_F(BloqueDeFilas, EntradasMalasYNombresRechazados)
{
    std::string ruta;
    std::vector<std::string> cajas = prueba_informes([&] {
        ruta = bloque({{1, 2, 100, MEDV_SIN_PATILLA, 0, 9, FALSO}, TRES[0]}, {"F"}, 0);
    });
    EXPECT_EQ(cajas.size(), 1u);
    const std::vector<std::string> t = textos(ruta);
    EXPECT_NE(std::find(t.begin(), t.end(), "[1]"), t.end());
    EXPECT_EQ(std::find(t.begin(), t.end(), "[2]"), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), "Total:"), t.end());
    EXPECT_NEAR(totales(ruta)[2 * 6 + 1], 12.44, 1e-9);
    for (const std::vector<std::string> &refs : {std::vector<std::string>{}, std::vector<std::string>{"F"}}) {
        filas_tabla_t f = {};
        f.numrefs = (int32_t)refs.size();
        char *r[1] = {(char *)"F"};
        f.ref = refs.empty() ? NULL : r;
        cajas = prueba_informes([&] {
            EXPECT_FALSE(medv_dibuja_filas(lista_, NULL, "OBRA", NULL, refs.empty() ? "N0101" : "X0101", &f, o_,
                                           FALSO, &tabla_, 0, NULL, NULL, NULL));
        });
        EXPECT_EQ(cajas.size(), 1u);
    }
}

// The table's pieces beside the block: heading, separator, closing piece and
// a foot row per diameter and the total, named for device 1 and table 1;
// their heights; the shown grade's heading and fields.  The composition's
// sums: the block's values replayed and the foot's fields filled with them
// print the block's weights (12 mm 13.68, total 106.14).
TEST_F(BloqueDeFilas, PiezasDeLaTablaYSumasDelPie)
{
    lista_tablas_t lista = {};
    ASSERT_TRUE(medv_crea_piezas(&tabla_, 0, 0, o_, NULL, "OBRA", NULL, NULL, &lista));
    ASSERT_EQ(lista.numero, 1);
    const tabla_medicion_t &t = lista.tabla[0];
    EXPECT_STREQ(t.cabecera, "/usr/VELK/PLANOS/OBRA/CABD0101.FPL");
    EXPECT_STREQ(t.separador, "/usr/VELK/PLANOS/OBRA/SEPD0101.FPL");
    EXPECT_STREQ(t.cierre, "/usr/VELK/PLANOS/OBRA/PIED0101.FPL");
    ASSERT_EQ(t.numPies, 8);   // the first line, six diameters, the total
    EXPECT_STREQ(t.pie[0], "/usr/VELK/PLANOS/OBRA/F00D0101.FPL");
    EXPECT_STREQ(t.pie[3], "/usr/VELK/PLANOS/OBRA/F03D0101.FPL");
    EXPECT_STREQ(t.pie[7], "/usr/VELK/PLANOS/OBRA/FIND0101.FPL");
    EXPECT_DOUBLE_EQ(t.altoCabecera, 1.5 * o_->sepY + 2.4 * o_->alto1);
    EXPECT_DOUBLE_EQ(t.altoFila, 1.2 * o_->alto2);
    EXPECT_DOUBLE_EQ(t.altoPie[0], o_->sepY);
    EXPECT_DOUBLE_EQ(t.altoPie[3], 1.2 * o_->alto2);
    EXPECT_DOUBLE_EQ(t.altoPie[7], 1.2 * o_->alto2 + o_->sepY / 2);
    EXPECT_DOUBLE_EQ(t.ancho, tabla_.ancho);
    const std::vector<std::string> cabecera = textos(t.cabecera);
    EXPECT_NE(std::find(cabecera.begin(), cabecera.end(), "B 500 S"), cabecera.end());
    EXPECT_EQ(std::find(cabecera.begin(), cabecera.end(), "B 400 S"), cabecera.end());   // no bars of it
    // the headings from the catalog, in column order: references, position,
    // diameter, bars, legs and straight length over "(cm)", one bar's and
    // the total length over "(cm)", the grade's weight over "(kg)"
    std::vector<std::string> titulos = cabecera;
    for (std::string &s : titulos) {
        std::vector<char> b(s.begin(), s.end());
        b.push_back('\0');
        cad_oem_a_ansi(b.data(), 2);
        s = b.data();
    }
    EXPECT_EQ(titulos, (std::vector<std::string>{"Elemento", "Pos.", "Diam.", "Num.", "Pat.", "(cm)", "Recta", "(cm)",
                                                 "Pat.", "(cm)", "Long.", "(cm)", "Total", "(cm)", "B 500 S", "(kg)"}));
    const std::vector<std::string> d12 = textos(t.pie[3]), total = textos(t.pie[7]);
    EXPECT_EQ(d12, (std::vector<std::string>{"12:", "[E5M%.2lf]"}));
    EXPECT_EQ(total, (std::vector<std::string>{"Total:", "[E13M%.2lf]"}));
    // the block, its values summed as the composition does, the foot filled
    const std::string ruta = bloque({TRES[0], TRES[1], TRES[2]}, {"Forjado 1"}, 10.0);
    vplan_salida_t *l = vplan_crea_salida_limites();
    totales_t sumas = {};
    vplan_dibuja_plano(l, ruta.c_str(), 0, 0, NULL, &sumas, 0, 0, 0, 1, 0, 1, FALSO, NULL, NULL);
    vplan_cierra_salida(l);
    const auto lleno = [&](const std::string &campo) {
        double longitud = -1.0;
        const char *r = vplan_expande_texto(campo.c_str(), -1, 0, NULL, &sumas, 0, o_->alto2, o_->ancho2, 0, &longitud);
        return std::string(r != NULL ? r : "");
    };
    EXPECT_EQ(lleno(d12[1]), "13.68");
    EXPECT_EQ(lleno(total[1]), "106.14");
    mem_free(sumas.totales);
    tpl_libera_tablas(&lista);
}

}   // namespace
