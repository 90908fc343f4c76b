// Tests of the units-and-signs table: its frame for each line count, the
// width following the longest line, what is measured beyond the frame,
// the combinations of components refused, and the arc centre.
#include "detalesf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "prueba_informes.h"
#include "vfont.h"
#include "vplan.h"
#include "vplrect.h"

namespace {

class Detalesf : public PruebaRegistro {
protected:
    Detalesf() : PruebaRegistro("detalesf (ENTPIL2)") {}
    // the plot fonts the text lengths come from
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        std::error_code ec;
        std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS"), ec);
        std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK" / "PLANOS",
                              unidad.en("usr/VELK/PLANOS"), std::filesystem::copy_options::recursive |
                                                                std::filesystem::copy_options::overwrite_existing,
                              ec);
    }
    static double largo(const std::string &t, double h)
    {
        double l = 0;
        vfont_longitud_texto(t.c_str(), h, h, 0, &l);
        return l;
    }
    // The frame drawn on a limits channel, and the limits of all it drew.
    struct Dibujo {
        double W = -1, H = -1, xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    };
    static Dibujo dibuja(const char *ax, const char *mx, const char *my, const char *qx, const char *qy,
                         const char *t, const char *u1, const char *u2, double h)
    {
        Dibujo d;
        vplan_salida_t *s = vplan_crea_salida_limites();
        detalesf_dibuja(s, ax, mx, my, qx, qy, t, u1, u2, h, h, 3, &d.W, &d.H);
        vplan_limites_salida(s, &d.xmin, &d.ymin, &d.xmax, &d.ymax);
        vplan_cierra_salida(s);
        return d;
    }
};

// n = 1, 3, 5, 6: H = 2h, 8h, 14h, 17h; W = the longest name and unit with
// the colon, plus 5h, whichever line holds it.
TEST_F(Detalesf, ElRecuadroSegunLasLineas)
{
    const double h = 2.0;
    struct {
        const char *Mx, *My, *Qx, *Qy, *T, *UdM;
        double alto;
        std::string mas_largo;
    } casos[] = {
        {NULL, NULL, NULL, NULL, NULL, NULL, 2 * h, "N" "t"},
        {"Mx", "My", NULL, NULL, NULL, "t.m", 8 * h, "Mx" "t.m"},
        {"Mx", "My", "Qx", "Qy", NULL, "t.m", 14 * h, "Mx" "t.m"},
        {"Mx", "My", "Qx", "Qy", "Torsor largo", "t.m", 17 * h, "Torsor largo" "t.m"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.alto);
        const Dibujo d = dibuja("N", c.Mx, c.My, c.Qx, c.Qy, c.T, "t", c.UdM, h);
        EXPECT_DOUBLE_EQ(d.H, c.alto);
        EXPECT_NEAR(d.W, largo(c.mas_largo, h) + largo(":", h) + 5 * h, 1e-9);
        EXPECT_GE(d.xmin, -1e-9);
        EXPECT_NEAR(d.xmax, d.W, 1e-9);
    }
}

// One line: its sketch's perspective axis reaches 0.6h below the frame;
// the measured size counts it, the frame does not.
TEST_F(Detalesf, LaMedidaCuentaLoQueSaleDelRecuadro)
{
    const double h = 3.0;
    const Dibujo d = dibuja("N", NULL, NULL, NULL, NULL, NULL, "t", NULL, h);
    EXPECT_NEAR(d.ymin, -0.6 * h, 1e-9);
    double w = 0, a = 0;
    detalesf_tamanyo("N", NULL, NULL, NULL, NULL, NULL, "t", NULL, h, h, &w, &a);
    EXPECT_NEAR(a, d.ymax - d.ymin, 1e-9);
    EXPECT_GT(a, d.H);
    EXPECT_NEAR(w, d.W, 1e-9);
}

// Components given without those they need: reported, nothing drawn.
TEST_F(Detalesf, CombinacionesQueNoValen)
{
    ignora_informes();
    struct {
        const char *Mx, *My, *Qx, *Qy, *T, *UdM;
    } casos[] = {
        {"Mx", NULL, NULL, NULL, NULL, "t.m"}, {"Mx", "My", NULL, "Qy", NULL, "t.m"},
        {"Mx", "My", NULL, NULL, "T", "t.m"}, {NULL, "My", NULL, NULL, NULL, NULL},
        {NULL, NULL, NULL, NULL, NULL, "t.m"}, {"Mx", "My", "Qx", NULL, NULL, "t.m"},
    };
    for (const auto &c : casos) {
        const Dibujo d = dibuja("N", c.Mx, c.My, c.Qx, c.Qy, c.T, "t", c.UdM, 1.0);
        EXPECT_EQ(d.W, 0.0);
        EXPECT_EQ(d.H, 0.0);
    }
}

TEST_F(Detalesf, CentroDeUnArco)
{
    double x = 0, y = 0;
    detalesf_centro_arco(0, 0, 2, 0, 1.0, &x, &y);   // to the left going right: above
    EXPECT_DOUBLE_EQ(x, 1.0);
    EXPECT_DOUBLE_EQ(y, 1.0);
    detalesf_centro_arco(2, 0, 0, 0, 1.0, &x, &y);
    EXPECT_DOUBLE_EQ(y, -1.0);
}

}  // namespace
