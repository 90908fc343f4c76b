// The steel summary table worked by hand: two grades and four diameters
// with 10 % waste (whole kilograms, subtotals by grade, the grand total),
// one grade with a bar under half a kilogram (printed 0, summed as it is),
// the columns merged and emptied, bars outside the materials left out,
// the waste as text; read back from the table's plot file.
#include "medacero.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../../output/tests/prueba_salidas.h"
#include "datmater.h"
#include "medv.h"
#include "prueba_fpl.h"
#include "plat_caja.h"
#include "prueba_informes.h"
#include "velkconf.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

double kgm(double fi) { return 0.00617 * fi * fi; }

// Grades "B 400 S" (0) and "B 500 S" (1); one series of 8, 10, 12, 16, 20 and
// 25 mm (absolute diameters 0 to 5) whose areas give 0.00617 fi^2 kg/m at
// 7.85; steel 0 is B 500 S, steel 1 B 400 S.
class Resumen : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        guardado_ = DatMater;
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;   // the drive's own Spanish catalogs
        escribe_fuentes_simples(unidad);
        std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS/OBRA"));
        const double fis[6] = {8, 10, 12, 16, 20, 25};
        for (int i = 0; i < 6; i++) {
            snprintf(nombres_[i], sizeof nombres_[i], "%.0f", fis[i]);
            diam_[i] = {nombres_[i], fis[i], kgm(fis[i]) / 7850.0, (uint16_t)i, 0, 0, nullptr};
            abs_[i] = {0, (uint16_t)i};
            dif500_[i] = 1;
            dif400_[i] = 0;
        }
        serie_ = {6, diam_};
        acero_[0] = {};
        acero_[0].indAceroDif = dif500_;
        acero_[1] = {};
        acero_[1].indAceroDif = dif400_;
        dif_[0] = acero_dif_t{};
        dif_[0].nombre = (char *)"B 400 S";
        dif_[1] = acero_dif_t{};
        dif_[1].nombre = (char *)"B 500 S";
        DatMater.numAceros = 2;
        DatMater.acero = acero_;
        DatMater.numSeries = 1;
        DatMater.serie = &serie_;
        DatMater.numAcerosDif = 2;
        DatMater.aceroDif = dif_;
        DatMater.numDiamsAbs = 6;
        DatMater.diamAbs = abs_;
    }
    void TearDown() override
    {
        DatMater = guardado_;
        Internacional.idioma = idioma_;
        PruebaCajas::TearDown();
    }
    static void ruta_de(const char *, const char *, const char *base, obra_t *, char *ruta)
    {
        snprintf(ruta, VELK_MAX_PATH, "/usr/VELK/PLANOS/OBRA/%s.FPL", base);
    }
    // The table of the entries drawn; its texts by row (y from the top down), each row's texts by x.
    std::vector<std::vector<std::string>> dibuja(const std::vector<entrada_barra_t> &e, double merma, double *ancho,
                                                 double *alto, opcResumen_t **opciones = nullptr)
    {
        medicion_aceros_t m = {};
        EXPECT_EQ(contgrup_llena_medicion(&m, "Losa 1  ", nullptr, (int32_t)e.size(), e.data()), 0);
        opcResumen_t *o = medacero_crea_opciones(merma);
        EXPECT_TRUE(medacero_dibuja_tabla(nullptr, nullptr, nullptr, "RESMED01", o, &m, ancho, alto, ruta_de));
        medacero_libera(&m);
        const prueba_fpl_t f = prueba_lee_fpl("/usr/VELK/PLANOS/OBRA/RESMED01.FPL");
        EXPECT_TRUE(f.completo);
        std::map<long, std::vector<std::pair<double, std::string>>> filas;
        for (const auto &t : f.textos) filas[-std::lround(t.y * 1e5)].push_back({t.x, t.texto});
        std::vector<std::vector<std::string>> r;
        for (auto &[y, v] : filas) {
            std::sort(v.begin(), v.end());
            std::vector<std::string> fila;
            for (auto &p : v) fila.push_back(p.second);
            r.push_back(fila);
        }
        if (opciones != nullptr) *opciones = o;
        else medacero_libera_opciones(o);
        return r;
    }
    datmater_t guardado_;
    decltype(Internacional.idioma) idioma_ = 0;
    diametro_t diam_[6];
    char nombres_[6][8];
    diam_abs_t abs_[6];
    serie_diametros_t serie_;
    uint16_t dif500_[6], dif400_[6];
    acero_t acero_[2];
    acero_dif_t dif_[2];
};

// B 500 S (steel 0): 4 Ø12 of 350 cm = 14.0 m, 6 Ø16 of 30 + 420 + 30 = 28.8 m;
// B 400 S (steel 1): 10 Ø8 of 200 cm = 20.0 m, 3 Ø25 of 600 cm = 18.0 m; +10 %:
//   Ø8  20.0 x 0.39488 x 1.1 =  8.69 ->  9      Ø25 18.0 x 3.85625 x 1.1 = 76.35 -> 76
//   Ø12 14.0 x 0.88848 x 1.1 = 13.68 -> 14      Ø16 28.8 x 1.57952 x 1.1 = 50.04 -> 50
// subtotals 85 and 64, total 149.
TEST_F(Resumen, DosGradosCuatroDiametrosConMerma)
{
    const std::vector<entrada_barra_t> e = {{4, 2, 350, MEDV_SIN_PATILLA, 0, 0, FALSO},
                                            {10, 0, 200, MEDV_SIN_PATILLA, 0, 1, FALSO},
                                            {6, 3, 420, 30, 30, 0, FALSO},
                                            {3, 5, 600, MEDV_SIN_PATILLA, 0, 1, FALSO}};
    double ancho = 0, alto = 0;
    opcResumen_t *o = nullptr;
    const auto filas = dibuja(e, 10, &ancho, &alto, &o);
    ASSERT_EQ(filas.size(), 8u);   // three heading lines, four rows, the total
    EXPECT_EQ(filas[0], (std::vector<std::string>{"Acero", "Longitud", "Peso+10%"}));
    EXPECT_EQ(filas[1], (std::vector<std::string>{"y di\xA0metro", "(m)", "(kg)", "Total"}));
    EXPECT_EQ(filas[2], (std::vector<std::string>{"Losa 1"}));
    EXPECT_EQ(filas[3], (std::vector<std::string>{"B 400 S", "8", "20.0", "9"}));
    EXPECT_EQ(filas[4], (std::vector<std::string>{"25", "18.0", "76", "85"}));
    EXPECT_EQ(filas[5], (std::vector<std::string>{"B 500 S", "12", "14.0", "14"}));
    EXPECT_EQ(filas[6], (std::vector<std::string>{"16", "28.8", "50", "64"}));
    EXPECT_EQ(filas[7], (std::vector<std::string>{"Total", "149"}));
    // four rows and the total row under the three heading lines
    const double h = o->alto, s = o->sepY;
    EXPECT_NEAR(alto, 2 * s + 3 * h + 4 * (s + h) + (s + h), 1e-9);
    double A, B, C, D, an, al;
    medicion_aceros_t m = {};
    contgrup_llena_medicion(&m, "Losa 1", nullptr, (int32_t)e.size(), e.data());
    medacero_dimensiones(o, &m, &an, &al, &A, &B, &C, &D);
    EXPECT_GT(D, 0);
    EXPECT_NEAR(an, ancho, 1e-12);
    EXPECT_NEAR(an, A + B + C + D, 1e-12);
    medacero_libera(&m);
    medacero_libera_opciones(o);
}

// One grade, no waste: a bar of 1.0 m Ø8 weighs 0.39 kg, printed 0 and
// summed as it is (the subtotal 12.44 + 0.39 of 12.44 -> 12 and 0.39: 12.39 -> 12);
// with two rows column D holds the subtotal; no total row.
TEST_F(Resumen, UnGradoYUnPesoDeMenosDeMedioKilo)
{
    const std::vector<entrada_barra_t> e = {{1, 0, 100, MEDV_SIN_PATILLA, 0, 0, FALSO},
                                            {4, 2, 350, MEDV_SIN_PATILLA, 0, 0, FALSO}};
    double ancho = 0, alto = 0;
    opcResumen_t *o = nullptr;
    const auto filas = dibuja(e, 0, &ancho, &alto, &o);
    ASSERT_EQ(filas.size(), 5u);
    EXPECT_EQ(filas[0], (std::vector<std::string>{"Acero", "Longitud", "Peso"}));
    EXPECT_EQ(filas[3], (std::vector<std::string>{"B 500 S", "8", "1.0", "0"}));
    EXPECT_EQ(filas[4], (std::vector<std::string>{"12", "14.0", "12", "12"}));
    EXPECT_NEAR(alto, 2 * o->sepY + 3 * o->alto + 2 * (o->sepY + o->alto), 1e-9);
    medicion_aceros_t m = {};
    contgrup_llena_medicion(&m, "Losa 1", nullptr, (int32_t)e.size(), e.data());
    int32_t n = 0;
    medacero_fila_t *f = medacero_ordena(&m, o, &n);
    ASSERT_EQ(n, 2);
    EXPECT_NEAR(f[0].peso, 1.0 * kgm(8), 1e-9);   // unrounded under half a kilo
    EXPECT_DOUBLE_EQ(f[1].peso, 12);               // 12.44 to the whole kilogram
    mem_free(f);
    medacero_libera(&m);
    medacero_libera_opciones(o);

    // one row alone: no subtotal column
    const auto una = dibuja({{4, 2, 350, MEDV_SIN_PATILLA, 0, 0, FALSO}}, 0, &ancho, &alto);
    ASSERT_EQ(una.size(), 4u);
    EXPECT_EQ(una[1], (std::vector<std::string>{"y di\xA0metro", "(m)", "(kg)"}));
    EXPECT_EQ(una[3], (std::vector<std::string>{"B 500 S", "12", "14.0", "12"}));
}

// Columns of one steel merged, empty columns dropped; entries outside the
// materials left out with one report; the waste's text.
TEST_F(Resumen, ColumnasAgrupadasYEntradasFuera)
{
    medicion_aceros_t m = {};
    medacero_inicia(&m);
    m.nombreTabla1 = cad_duplica("X");
    ASSERT_EQ(m.numAceros, 2);
    ASSERT_EQ(m.numDiams, 6);
    m.indAcero[1] = 0;   // both columns steel 0
    m.aceros[2].usado = 1;
    m.aceros[2].longitud[0] = 3;
    m.aceros[2].longitud[1] = 4;
    medacero_agrupa(&m);
    ASSERT_EQ(m.numAceros, 1);
    EXPECT_EQ(m.indAcero[0], 0);
    EXPECT_DOUBLE_EQ(m.aceros[2].longitud[0], 7);
    medacero_libera(&m);

    const std::vector<entrada_barra_t> e = {{4, 2, 350, MEDV_SIN_PATILLA, 0, 0, FALSO},
                                            {4, 9, 350, MEDV_SIN_PATILLA, 0, 0, FALSO},   // no such diameter
                                            {4, 2, 350, MEDV_SIN_PATILLA, 0, 7, FALSO}};  // no such steel
    const int antes = plat_caja_num_mostradas();
    EXPECT_EQ(contgrup_llena_medicion(&m, "Y", nullptr, 3, e.data()), 2);
    EXPECT_EQ(plat_caja_num_mostradas() - antes, 1);
    ASSERT_EQ(m.numAceros, 1);   // steel 1 had no bars
    EXPECT_DOUBLE_EQ(m.aceros[2].longitud[0], 14.0);
    medacero_libera(&m);
    EXPECT_EQ(contgrup_llena_medicion(&m, "Z", nullptr, 5, nullptr), 0);   // a count without its bars
    EXPECT_EQ(m.numAceros, 0);
    medacero_libera(&m);

    EXPECT_STREQ(medacero_texto_merma(10), "10");
    EXPECT_STREQ(medacero_texto_merma(7.5), "7.5");
    EXPECT_STREQ(medacero_texto_merma(0), "0");
    EXPECT_STREQ(medacero_nombre_acero(1, 3), "B 400 S");
    EXPECT_STREQ(medacero_nombre_acero(0, 3), "B 500 S");
}

}   // namespace
