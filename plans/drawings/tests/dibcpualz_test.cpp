// Lap dimensions and stirrup zones of the bar elevation, read back from the
// plot file at hand-worked places: a lap of 0 or less draws nothing, labels
// centred on the part of a zone the slab leaves clear, label lines of any
// length, and an entry without a zone of positive length.
#include "dibcpualz.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "descapa.h"
#include "opcdib.h"
#include "prueba_fpl.h"
#include "prueba_fuentes.h"
#include "prueba_obra.h"
#include "vfont.h"
#include "vplan_primitivas.h"

namespace {

const char *const FPL = "/usr/VELK/ALZADO.FPL";
const double TOL = 1e-9;
const double EV = 1.0 / 50.0;   // vertical scale 1:50

class AlzadoPilar : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        prueba_instala_fuentes(unidad.actual());
        capa_registra_servicios();
        dibsecc_opciones(&opc, 1.0 / 20.0, 1.0);
    }
    void TearDown() override
    {
        dibsecc_libera_opciones(&opc);
        PruebaObra::TearDown();
    }
    template <typename F> prueba_fpl_t dibuja(F f)
    {
        dibsecc_reinicia_capas(&opc);   // a new channel each time
        vplan_salida_t *s = vplan_crea_salida_fpl(FPL);
        EXPECT_NE(s, nullptr);
        if (s != nullptr) {
            f(s);
            vplan_cierra_salida(s);
        }
        return prueba_lee_fpl(FPL);
    }
    opcDib_t opc{};
};

TEST_F(AlzadoPilar, CotaDeSolapeSoloParaUnSolapePositivo)
{
    // 0.45 m at 1:50 from (0.010, 0.020): up to 0.020 + 0.009 = 0.029, "45"
    // written upwards at its middle 0.0005 to the left.
    const prueba_fpl_t r = dibuja([&](vplan_salida_t *s) { dibcpu_cota_solape(s, &opc, EV, 0.010, 0.020, 0.45); });
    ASSERT_EQ(r.lineas.size(), 3u);
    EXPECT_NEAR(r.lineas[0][0], 0.010, TOL);
    EXPECT_NEAR(r.lineas[0][1], 0.020, TOL);
    EXPECT_NEAR(r.lineas[0][3], 0.029, TOL);
    ASSERT_EQ(r.textos.size(), 1u);
    EXPECT_EQ(r.textos[0].texto, "45");
    EXPECT_NEAR(r.textos[0].x, 0.0095, TOL);
    EXPECT_NEAR(r.textos[0].y, 0.0245, TOL);
    EXPECT_NEAR(r.textos[0].seno, 1.0, TOL);
    // Bars that run on (no lap), and a stored lap below 0: nothing drawn.
    for (double solape : {0.0, -0.10, std::nan("")}) {
        const prueba_fpl_t n =
            dibuja([&](vplan_salida_t *s) { dibcpu_cota_solape(s, &opc, EV, 0.010, 0.020, solape); });
        EXPECT_TRUE(n.lineas.empty()) << solape;
        EXPECT_TRUE(n.textos.empty()) << solape;
    }
}

TEST_F(AlzadoPilar, ZonaDeEstribosConSusRotulos)
{
    // A head zone 0.50 m (0.010 at 1:50) from y0 = 0.010 at x = 0.050, the
    // 0.30 slab (0.006) covering its top: labels at 0.010 + (0.010 - 0.006)/2
    // = 0.012.  Two label lines: the first 1.2 h further left, the last
    // with the spacing after it; "5 ø8" to the right.
    const double h = opc.alto_estribos;
    const dibcpu_lineas_estribos_t lineas = {"4", "+2"};
    const prueba_fpl_t r = dibuja([&](vplan_salida_t *s) {
        dibcpu_cota_estribos(s, &opc, 0.050, 0.010, 0.010, 0.006, 0.10, 5, lineas, "\xed" "8");
    });
    // The zone line and two ticks at each end.
    ASSERT_EQ(r.lineas.size(), 5u);
    EXPECT_NEAR(r.lineas[0][1], 0.010, TOL);
    EXPECT_NEAR(r.lineas[0][3], 0.020, TOL);
    for (size_t i = 1; i < 5; i++) {
        EXPECT_NEAR(std::fabs(r.lineas[i][2] - 0.050), 0.0007, TOL) << i;
        EXPECT_NEAR(std::fabs(r.lineas[i][3] - r.lineas[i][1]), 0.002, TOL) << i;
    }
    char sep[64];
    opcdib_rotulo_separacion(sep, sizeof sep, 0.10, 1, 0);
    ASSERT_NE(std::string(sep).find("10"), std::string::npos) << sep;
    ASSERT_EQ(r.textos.size(), 3u);
    EXPECT_EQ(r.textos[0].texto, "4");
    EXPECT_NEAR(r.textos[0].x, 0.050 - 0.0005 - 1.2 * h, TOL);
    EXPECT_EQ(r.textos[1].texto, std::string("+2") + sep);
    EXPECT_NEAR(r.textos[1].x, 0.050 - 0.0005, TOL);
    EXPECT_EQ(r.textos[2].texto, "5 \xed" "8");
    EXPECT_NEAR(r.textos[2].x, 0.0505, TOL);
    for (const auto &t : r.textos) {
        EXPECT_NEAR(t.y, 0.012, TOL) << t.texto;
        EXPECT_NEAR(t.seno, 1.0, TOL) << t.texto;
    }
}

TEST_F(AlzadoPilar, ZonaDentroDelForjadoYRotulosLargos)
{
    // Covered part longer than the zone (a zone inside the slab), or below
    // 0: the labels at the zone's own middle 0.010 + 0.005.  A legend line
    // of 300 characters is written whole.
    const std::string largo(300, '7');
    for (double oculto : {0.02, -0.001}) {
        const prueba_fpl_t r = dibuja([&](vplan_salida_t *s) {
            dibcpu_cota_estribos(s, &opc, 0.050, 0.010, 0.010, oculto, 0.20, 3, {largo}, "8");
        });
        ASSERT_EQ(r.textos.size(), 2u) << oculto;
        EXPECT_NEAR(r.textos[0].y, 0.015, TOL) << oculto;
        EXPECT_EQ(r.textos[0].texto.substr(0, 300), largo);
    }
    // A zone of length 0 draws nothing.
    const prueba_fpl_t n = dibuja([&](vplan_salida_t *s) {
        dibcpu_cota_estribos(s, &opc, 0.050, 0.010, 0.0, 0.0, 0.20, 0, {"1"}, "8");
    });
    EXPECT_TRUE(n.lineas.empty());
    EXPECT_TRUE(n.textos.empty());
}

TEST_F(AlzadoPilar, CotaDeNivelConSuTextoALaIzquierda)
{
    // The level 3.00 at (-0.004, 0.060): "+3.00" centred over the line at
    // 0.065 that runs its length to the left; the mark's left end returned.
    double izq = 0.0;
    const prueba_fpl_t r = dibuja([&](vplan_salida_t *s) { izq = dibcpu_cota_nivel(s, &opc, 3.0, -0.004, 0.060); });
    double largo = 0.0;
    vfont_longitud_texto("+3.00", opc.alto_cota, opc.ancho_cota, opc.letra, &largo);
    ASSERT_GT(largo, 0.0);
    EXPECT_NEAR(izq, -0.004 - largo, TOL);
    ASSERT_EQ(r.textos.size(), 1u);
    EXPECT_EQ(r.textos[0].texto, "+3.00");
    const double TF = 1e-5;   // the plot file keeps coordinates to 0.00001
    EXPECT_NEAR(r.textos[0].x, -0.004 - largo / 2.0, TF);
    EXPECT_NEAR(r.textos[0].y, 0.0655, TOL);
    bool stem = false, base = false;
    for (const auto &l : r.lineas) {
        if (std::fabs(l[0] + 0.004) < TOL && std::fabs(l[2] + 0.004) < TOL && std::fabs(l[3] - 0.065) < TOL) stem = true;
        if (std::fabs(l[1] - 0.065) < TOL && std::fabs(l[3] - 0.065) < TOL && std::fabs(l[2] - izq) < TF) base = true;
    }
    EXPECT_TRUE(stem);
    EXPECT_TRUE(base);
    // below 0 the sign is written
    dibuja([&](vplan_salida_t *s) { dibcpu_cota_nivel(s, &opc, -0.30, 0.0, 0.0); });
    EXPECT_EQ(prueba_lee_fpl(FPL).textos.at(0).texto, "-0.30");
}

TEST_F(AlzadoPilar, ZonaMasCortaYRotuloDeSeparacionMasAncho)
{
    // Foot 0.50 at 0.10, no head, rest 2.00 at 0.20: the shortest 0.50; the
    // widest spacing label of the two zones that exist.
    ind_diam_sep_t z{};
    z.l1 = 0.50;
    z.s1 = 0.10;
    z.l2 = 0.0;
    z.s2 = 0.125;
    z.l3 = 2.00;
    z.sepEstribo = 0.20;
    double len_min = -1.0, len_sep = -1.0;
    ASSERT_TRUE(dibcpu_max_texto_separacion(&z, &opc, &len_min, &len_sep));
    EXPECT_NEAR(len_min, 0.50, TOL);
    double a = 0.0, b = 0.0;
    char t[64];
    opcdib_rotulo_separacion(t, sizeof t, 0.10, 1, 0);
    vfont_longitud_texto(t, opc.alto_estribos, opc.ancho_estribos, opc.letra, &a);
    opcdib_rotulo_separacion(t, sizeof t, 0.20, 1, 0);
    vfont_longitud_texto(t, opc.alto_estribos, opc.ancho_estribos, opc.letra, &b);
    EXPECT_GT(len_sep, 0.0);
    EXPECT_NEAR(len_sep, std::max(a, b), TOL);
    // No zone longer than 0: no zones to draw.
    z.l1 = z.l3 = 0.0;
    EXPECT_FALSE(dibcpu_max_texto_separacion(&z, &opc, &len_min, &len_sep));
    EXPECT_EQ(len_min, 0.0);
    EXPECT_EQ(len_sep, 0.0);
}

}   // namespace
