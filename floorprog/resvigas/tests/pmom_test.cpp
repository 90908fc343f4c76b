// Tests of the moment units of the joist labels: rounding in both unit
// systems, the tenth of the second one, and values beyond the stored range.
#include "pmom.h"

#include <gtest/gtest.h>

#include "convers.h"
#include "listas.h"
#include "momento.h"
#include "panyo.h"
#include "punto.h"
#include "velkmsg.h"
#include "velkconf.h"

namespace {

class Momentos : public ::testing::Test {
protected:
    void SetUp() override { sistema_ = Internacional.sistema_unidades; }
    void TearDown() override { Internacional.sistema_unidades = sistema_; }
    // The internal value that converts to `usuario` in the user's units.
    static double interno(double usuario) { return usuario / conv_convierte(1, 3, 1.0); }
    int32_t sistema_ = 1;
};

TEST_F(Momentos, AlUsuarioRedondeaCadaPaso)
{
    struct caso {
        int sistema;
        double convertido;   // in the user's units, before any rounding
        int mostrado;
    };
    for (caso c : {caso{1, 30.4, 30}, caso{1, 30.5, 31}, caso{1, -30.5, -31}, caso{2, 125.0, 13},
                   // 124.6 goes to 125 first, and 12.5 to 13: one rounding of 12.46 would give 12
                   caso{2, 124.6, 13}, caso{2, 124.4, 12}, caso{2, -125.0, -13}}) {
        Internacional.sistema_unidades = c.sistema;
        EXPECT_EQ(pmom_convierte_momento(interno(c.convertido), CIERTO), c.mostrado)
            << c.sistema << " " << c.convertido;
    }
}

TEST_F(Momentos, DelUsuarioVuelveAlValorGuardado)
{
    for (int sistema : {1, 2}) {
        Internacional.sistema_unidades = sistema;
        for (int v : {0, 15, 123, -40}) {
            const int guardado = pmom_convierte_momento(v, FALSO);
            EXPECT_EQ(pmom_convierte_momento(guardado, CIERTO), v) << sistema << " " << v;
        }
    }
}

TEST_F(Momentos, FueraDeRangoSeQuedaEn32767)
{
    for (int sistema : {1, 2}) {
        Internacional.sistema_unidades = sistema;
        for (BOOL a : {CIERTO, FALSO}) {
            EXPECT_EQ(pmom_convierte_momento(1e300, a), PMOM_FUERA_DE_RANGO);
            EXPECT_EQ(pmom_convierte_momento(-1e300, a), -PMOM_FUERA_DE_RANGO);
            EXPECT_EQ(pmom_convierte_momento(interno(40000.0 * (sistema == 2 ? 10 : 1)), CIERTO),
                      PMOM_FUERA_DE_RANGO);
        }
    }
}

}  // namespace

namespace {

class Textos : public Momentos {
protected:
    void SetUp() override
    {
        Momentos::SetUp();
        msg_selecciona_catalogo("/usr/VELK/BRALDEN/UNIDIR", 1);
    }
    void TearDown() override
    {
        msg_selecciona_catalogo(NULL, 1);
        Momentos::TearDown();
    }
    // The stored value whose label shows `usuario`.
    static int guardado(int usuario) { return pmom_convierte_momento(usuario, FALSO); }
};

TEST_F(Textos, MomentoYCortanteDeViguetasSimplesYMultiples)
{
    Internacional.sistema_unidades = 1;
    struct caso {
        int valor, extra;
        const char *momento, *cortante;
    };
    for (caso c : {caso{0, 0, "", ""}, caso{0, 1, "", ""}, caso{PMOM_FUERA_DE_RANGO, 0, "MF = >>>>", "V=>>>>"},
                   caso{PMOM_FUERA_DE_RANGO, 1, "MF = >>>>", "V=>>>>"}, caso{guardado(12), 0, "MF = 12", "V=12"},
                   // a group's value times its joists beyond the range: held at it, shown out of range
                   caso{10000000, 2, "MF = >>>>", "V=>>>>"}, caso{-10000000, 0, "MF = >>>>", "V=>>>>"},
                   // a double joist: the joists and the share of each, integer division
                   caso{guardado(30), 1, "MF = 2X15", "V=2X15"}, caso{guardado(31), 1, "MF = 2X15", "V=2X15"},
                   caso{guardado(31), 2, "MF = 3X10", "V=3X10"}}) {
        char m[32], v[32];
        pmom_texto_momento(c.valor, c.extra, m, sizeof m);
        pmom_texto_cortante(c.valor, c.extra, v, sizeof v);
        EXPECT_STREQ(m, c.momento) << c.valor << " " << c.extra;
        EXPECT_STREQ(v, c.cortante) << c.valor << " " << c.extra;
    }
    // The out-of-range value whatever the unit system; a short buffer is cut.
    Internacional.sistema_unidades = 2;
    char m[6];
    pmom_texto_momento(PMOM_FUERA_DE_RANGO, 0, m, sizeof m);
    EXPECT_STREQ(m, "MF = ");
}

TEST(Grupos, UnGrupoMasAllaDeLasViguetasLosQuitaTodos)
{
    struct caso {
        int16_t ultima;
        uint16_t quedan;
    };
    for (caso c : {caso{3, 2}, caso{4, 0}}) {
        // Static: the panel model remembers the last panel whose joists were read.
        static panyo_t pa;
        pa = panyo_t{};
        pa.tipo_panyo = PANYO_UNIDIR;
        pa.viguetas = l_crear();
        for (int k = 0; k < 3; k++) l_insertar_cola(p_crea(k, 0), pa.viguetas);
        pa_crea_momentos(&pa, 2);
        pa_asigna_momento(mom_crea(5, 1, 0), 0, &pa);
        pa_asigna_momento(mom_crea(7, c.ultima, 0), 1, &pa);
        pmom_valida_grupos(&pa);
        EXPECT_EQ(pa_num_momentos(&pa), c.quedan) << c.ultima;
        pa_libera_momentos(&pa);
        l_destruir_con_datos([](void *p) { p_libera((punto_t *)p); }, pa.viguetas);
    }
}

}  // namespace
