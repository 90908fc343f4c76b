// Tests of the steel waste percentages: no file gives 10 for every family;
// a file of each version gives its values in order and 10 for those it
// lacks; the values are read once until forgotten; the joist floors'
// negative bars take the floor slabs' value; damaged and newer files said once,
// the program going on, and a value out of range taking 10.
// The file written back (version 4, deleted at the defaults) and the
// dialog's two modes and the values it takes.
#include "mermas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "armserv.h"
#include "dlginfo.h"
#include "pasos_dialogo.h"
#include "prueba_informes.h"
#include "recurgen.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planta.h"
#include "uni.h"

namespace {

class Mermas : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        mermas_olvida();
    }
    void TearDown() override
    {
        mermas_olvida();
        PruebaPlanta::TearDown();
    }
    static std::vector<double> todas()
    {
        std::vector<double> v(8, -1);
        mermas_lee(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7]);
        return v;
    }
    void fichero(const std::string &texto) { UnidadPrueba::escribe(unidad.en("usr/VELK/PLANOS/MERMAS.DAT"), texto); }
};

TEST_F(Mermas, SinFicheroTodasDiez) { EXPECT_EQ(todas(), std::vector<double>(8, 10.0)); }

TEST_F(Mermas, CadaVersionDaSusValores)
{
    const std::string valores = "1;\tMermas en pilares\r\n2;\tMermas en forjados\r\n3;\tMermas en vigas\r\n"
                                "4;\tMermas en zapatas\r\n5;\tMermas en muros\r\n6;\tMermas en mensulas cortas\r\n"
                                "7;\tMermas en escaleras\r\n8.5;\tMermas en punzonamiento\r\n";
    struct {
        int version;
        std::vector<double> esperadas;
    } casos[] = {
        {0, {1, 2, 10, 10, 10, 10, 10, 10}},  {1, {1, 2, 3, 10, 10, 10, 10, 10}},
        {2, {1, 2, 3, 4, 10, 10, 10, 10}},    {3, {1, 2, 3, 4, 5, 6, 7, 10}},
        {4, {1, 2, 3, 4, 5, 6, 7, 8.5}},
    };
    for (auto &c : casos) {
        fichero(std::to_string(c.version) + ";\tVersion\r\n" + valores);
        mermas_olvida();
        EXPECT_EQ(todas(), c.esperadas) << "version " << c.version;
    }
}

TEST_F(Mermas, SeLeenUnaVezYLosPunterosNulosSeSaltan)
{
    fichero("1;\tVersion\n12;\tMermas en pilares\n0;\tMermas en forjados\n7.5;\tMermas en vigas\n");
    double vigas = -1;
    mermas_lee(NULL, NULL, &vigas, NULL, NULL, NULL, NULL, NULL);
    EXPECT_EQ(vigas, 7.5);
    fichero("1;\tVersion\n12;\tMermas en pilares\n0;\tMermas en forjados\n3;\tMermas en vigas\n");
    mermas_lee(NULL, NULL, &vigas, NULL, NULL, NULL, NULL, NULL);
    EXPECT_EQ(vigas, 7.5);   // kept from the first reading
    mermas_olvida();
    mermas_lee(NULL, NULL, &vigas, NULL, NULL, NULL, NULL, NULL);
    EXPECT_EQ(vigas, 3);
}

// The floor program hands the floor slabs' waste to the negative bars of
// joist floors.
TEST_F(Mermas, LosNegativosDeForjadosTomanLaDeForjados)
{
    fichero("0;\tVersion\n12;\tMermas en pilares\n6;\tMermas en forjados\n");
    uni_registra_servicios_armados();
    EXPECT_EQ(armserv_merma_negativos(), 6.0);
    armserv_registra(NULL);
}

// Damaged and newer files: each said once, naming the file (and the line
// where one is to blame), the program going on, the file left as it was.
TEST_F(Mermas, FicherosDanyadosSeDicenUnaVezYSeSigue)
{
    const std::string ocho = "12\n11\n9\n8\n7\n6\n5\n4\n";
    struct {
        const char *que;
        std::string texto;
        std::string dicho;   // in the one box
        std::vector<double> esperadas;
    } casos[] = {
        {"version 5", "5;\tVersion\n" + ocho + "3\n", "versi", {12, 11, 9, 8, 7, 6, 5, 4}},
        {"value 20", "4\n" + std::string("12\n20\n9\n8\n7\n6\n5\n4\n"), "nea 3: merma 20", {12, 10, 9, 8, 7, 6, 5, 4}},
        {"value nan", "2\n12\n11\n; comment line\nnan;\tMermas en vigas\n8\n", "nea 5: merma nan",
         {12, 11, 10, 8, 10, 10, 10, 10}},
        {"truncated", "4;\tVersion\n12;\tMermas en pilares\n", "nea 3:", std::vector<double>(8, 10.0)},
        {"no number", "1\n12\nabc\n7\n", "nea 3:", std::vector<double>(8, 10.0)},
        {"empty", "", "MERMAS.DAT", std::vector<double>(8, 10.0)},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.que);
        fichero(c.texto);
        mermas_olvida();
        std::vector<double> v;
        const auto cajas = prueba_informes([&] { v = todas(); }, 1);
        ASSERT_EQ(cajas.size(), 1u);
        EXPECT_NE(cajas[0].find("/usr/VELK/PLANOS/MERMAS.DAT"), std::string::npos) << cajas[0];
        EXPECT_NE(cajas[0].find(c.dicho), std::string::npos) << cajas[0];
        EXPECT_EQ(v, c.esperadas);
        EXPECT_TRUE(prueba_informes([&] { v = todas(); }, 0).empty());   // said once a reading
        EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/PLANOS/MERMAS.DAT")), c.texto);
    }
}

// A percentage the dialog could not have stored is said with the file and
// its line, and that family takes the default: the listings would weigh
// the steel as NaN, infinite or negative.  The range's ends are taken.
TEST_F(Mermas, UnaMermaFueraDeSuRangoSeDiceYTomaLaDeDefecto)
{
    struct {
        const char *valor;
        int linea;   // of the value in the file, 0 when taken
    } casos[] = {{"nan", 2}, {"inf", 2}, {"-inf", 2}, {"-40", 2}, {"1e300", 2}, {"15.0001", 2},
                 {"-0.5", 3}, {"0", 0},     {"15", 0}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.valor);
        const bool en_forjados = c.linea == 3;
        fichero(std::string("1;\tVersion\r\n") + (en_forjados ? "5" : c.valor) + ";\tMermas en pilares\r\n" +
                (en_forjados ? c.valor : "6") + ";\tMermas en forjados\r\n7;\tMermas en vigas\r\n");
        mermas_olvida();
        std::vector<double> v;
        const auto cajas = prueba_informes([&] { v = todas(); }, 1);
        if (c.linea == 0) {
            EXPECT_TRUE(cajas.empty());
            EXPECT_EQ(v, std::vector<double>({atof(c.valor), 6, 7, 10, 10, 10, 10, 10}));
            continue;
        }
        ASSERT_EQ(cajas.size(), 1u);
        EXPECT_NE(cajas[0].find("/usr/VELK/PLANOS/MERMAS.DAT, l"), std::string::npos) << cajas[0];
        EXPECT_NE(cajas[0].find("nea " + std::to_string(c.linea) + ": merma "), std::string::npos) << cajas[0];
        EXPECT_EQ(v, en_forjados ? std::vector<double>({5, 10, 7, 10, 10, 10, 10, 10})
                                 : std::vector<double>({10, 6, 7, 10, 10, 10, 10, 10}));
        EXPECT_TRUE(prueba_informes([&] { v = todas(); }, 0).empty());   // said once a reading
    }
}

}  // namespace

namespace {

// The file written: version 4 with all eight values, six decimals each;
// all values 10 delete it; an older file written back becomes version 4.
class MermasGraba : public Mermas {
protected:
    std::string leido() { return UnidadPrueba::lee(unidad.en("usr/VELK/PLANOS/MERMAS.DAT")); }
    bool existe() { return std::filesystem::exists(unidad.en("usr/VELK/PLANOS/MERMAS.DAT")); }
};

TEST_F(MermasGraba, EscribeLaVersionCuatroYSeLeeDeNuevo)
{
    std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS"));
    mermas_lee(NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
    mermas_graba(7.25, 10, 12, 10, 10, 10, 10, 0);
    EXPECT_EQ(leido(), "4;\tVersion\n7.250000;\tMermas en pilares\n10.000000;\tMermas en forjados\n"
                       "12.000000;\tMermas en vigas\n10.000000;\tMermas en zapatas\n10.000000;\tMermas en muros\n"
                       "10.000000;\tMermas en mensulas cortas\n10.000000;\tMermas en escaleras\n"
                       "0.000000;\tMermas en punzonamiento\n");
    EXPECT_EQ(todas(), std::vector<double>({7.25, 10, 12, 10, 10, 10, 10, 0}));   // read again after writing
    mermas_graba(10, 10, 10, 10, 10, 10, 10, 10);
    EXPECT_FALSE(existe());
    EXPECT_EQ(todas(), std::vector<double>(8, 10.0));
    mermas_graba(10, 10, 10, 10, 10, 10, 10, 10);   // no file and nothing to write
    EXPECT_FALSE(existe());
    // values that write as 10.000000 are the defaults: no file of tens left
    // for the next write to delete
    mermas_graba(10.0000001, 10, 10, 9.9999996, 10, 10, 10, 10);
    EXPECT_FALSE(existe());
}

TEST_F(MermasGraba, UnFicheroAntiguoSeReescribeCompleto)
{
    fichero("1;\tVersion\r\n5;\tMermas en pilares\r\n6;\tMermas en forjados\r\n7;\tMermas en vigas\r\n");
    std::vector<double> v = todas();
    EXPECT_EQ(v, std::vector<double>({5, 6, 7, 10, 10, 10, 10, 10}));
    mermas_graba(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
    const std::string t = leido();
    EXPECT_EQ(t.rfind("4;\tVersion\n", 0), 0u) << t;
    EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 9) << t;
    EXPECT_EQ(todas(), v);
}

// The dialog: the main program's three values or one family's, shown with
// one decimal; an entry in 0..15 is taken, any other gives the last value
// back.
class MermasDialogo : public Mermas {
protected:
    pantalla_planta_t pantalla_;
    void SetUp() override
    {
        Mermas::SetUp();
        pantalla_planta_abre(&pantalla_);
        res_InicRecursos(ENTORNO_RECURSOS, 1);   // the program's environment set, open from its start
    }
    void TearDown() override
    {
        pantalla_planta_cierra(&pantalla_);
        Mermas::TearDown();
    }
};

TEST_F(MermasDialogo, ModosYValoresAdmitidos)
{
    double *v = mermas_valores_dialogo();
    v[0] = 7.26, v[1] = 10, v[2] = 0, v[3] = 3;
    qdlog d = mermas_crea_dialogo(FALSO, NULL);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(texto(d, 6), "7.3");
    EXPECT_EQ(texto(d, 7), "10");
    EXPECT_EQ(texto(d, 12), "0");
    EXPECT_FALSE(dlg_ItemVisible(dlg_GetItem(d, 15)));
    EXPECT_FALSE(dlg_ItemVisible(dlg_GetItem(d, 14)));
    const std::vector<tecleo_t> casos = {{6, "15", "15"}, {6, "15.1", "15"}, {6, "-1", "15"}, {6, "mucho", "15"},
                                         {7, "0", "0"},   {12, "7.26", "7.3"}};
    comprueba_tecleos(teclea_casos(d, casos), casos);
    EXPECT_EQ(v[0], 15);
    EXPECT_EQ(v[1], 0);
    EXPECT_EQ(v[2], 7.26);   // kept whole, shown with one decimal
    dlg_LiberaDlog(d);
    d = mermas_crea_dialogo(CIERTO, "Zapatas (%):");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(texto(d, 14), "Zapatas (%):");
    EXPECT_EQ(texto(d, 15), "3");
    for (int16_t id : {6, 4, 7, 9, 5, 12, 13, 11}) EXPECT_FALSE(dlg_ItemVisible(dlg_GetItem(d, id))) << id;
    teclea(d, 15, "12.5");
    EXPECT_EQ(v[3], 12.5);
    dlg_LiberaDlog(d);
}

}  // namespace
