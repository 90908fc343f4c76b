// Tests of the steel waste percentages: no file gives 10 for every family;
// a file of each version gives its values in order and 10 for those it
// lacks; the values are read once until forgotten; the joist floors'
// negative bars take the floor slabs' value; a damaged file is refused.
#include "mermas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "armserv.h"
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

TEST_F(Mermas, FicheroDanyadoSeRechaza)
{
    fichero("4;\tVersion\n12;\tMermas en pilares\n");   // ends where values are required
    EXPECT_EXIT(
        {
            todas();
            exit(0);
        },
        ::testing::ExitedWithCode(4), "");
}

}  // namespace
