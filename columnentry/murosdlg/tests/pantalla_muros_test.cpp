// What the wall symbols and the 2D results' bands put on a screen, read
// back pixel by pixel on a headless window: the face labels on their own
// sides of the arrow, and a triangle filled band by band in the palette's
// colours.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "dgmef2d.h"
#include "genusfon.h"
#include "prueba_fuentes.h"
#include "prueba_informes.h"
#include "prueba_pantalla_planta.h"
#include "punto.h"
#include "utldgmur.h"

namespace {

class PantallaMuros : public PruebaArranque {
protected:
    void SetUp() override
    {
        PruebaArranque::SetUp();
        prueba_instala_fuentes(unidad.actual());
        pantalla_planta_abre(&pantalla);
    }
    void TearDown() override
    {
        pantalla_planta_cierra(&pantalla);
        gen_Termina();   // the glyph files are on this test's drive
        PruebaArranque::TearDown();
    }
    // The model window o..e on the screen, painted white.
    void ventana(double x0, double y0, double x1, double y1)
    {
        punto_t o = {x0, y0}, e = {x1, y1};
        esc_CambiaVentanaPantalla(&o, &e);
        vplpanta_cambia_ventana_pant(vplpanta_pantalla_entorno(), ZONA_PANTALLA);
        pantalla_planta_blanco();
    }
    static plat_color_t pixel(double x, double y)
    {
        esc_PuntoAPixels(&x, &y);
        plat_dc_clip_rect(bucle_GetHDC(), nullptr);
        return plat_dc_lee_pixel(bucle_GetHDC(), int(std::lround(x)), d_YSIZE() - 1 - int(std::lround(y)));
    }
    pantalla_planta_t pantalla;
};

// Along +x the left face's label stands above the arrow and the right
// face's below it; along +y the left face's is on the left and the right
// face's on the right.  Nothing of either lies on the other side.
TEST_F(PantallaMuros, EtiquetasDeLasCarasASuLado)
{
    struct {
        double dx, dy;
        std::pair<double, double> izq[2], der[2];   // boxes that hold ink
    } casos[] = {
        {1, 0, {{-0.8, 0.45}, {0.8, 1.0}}, {{-0.8, -1.0}, {0.8, -0.45}}},
        {0, 1, {{-3.0, -0.3}, {-0.45, 0.3}}, {{0.45, -0.3}, {3.0, 0.3}}},
    };
    for (const auto &c : casos) {
        ventana(-8, -6, 8, 6);
        utldgmur_dibuja_simbolo_ejes(vplpanta_pantalla_entorno(), c.dx, c.dy);
        EXPECT_GT(pantalla_planta_tinta(c.izq[0].first, c.izq[0].second, c.izq[1].first, c.izq[1].second), 0)
            << c.dx << "," << c.dy;
        EXPECT_GT(pantalla_planta_tinta(c.der[0].first, c.der[0].second, c.der[1].first, c.der[1].second), 0)
            << c.dx << "," << c.dy;
    }
    // the arrow beyond the bar in colour 1, the bar's edge in colour 7
    ventana(-8, -6, 8, 6);
    utldgmur_dibuja_simbolo_ejes(vplpanta_pantalla_entorno(), 1, 0);
    EXPECT_EQ(pixel(1.25, 0.), pal_Color(1));
    EXPECT_EQ(pixel(0.5, 0.2), pal_Color(7));
    EXPECT_EQ(pixel(0.5, 0.1), 0xFFFFFFu);   // the bar is not filled
}

// A triangle whose value grows from 0.5 at y = 1 to 3.5 at y = 7 over
// bands of 1: bands 0 to 3 in horizontal strips two units high.
TEST_F(PantallaMuros, TrianguloEnBandas)
{
    ventana(0, 0, 10, 7.5);
    array_t *paleta = mef2d_crea_paleta();
    array_t *p = arr_Crear(0, elem_PUNTO2D, array_CIRCULAR);
    array_t *v = arr_Crear(0, elem_DOUBLE, array_CIRCULAR);
    arr_AnyadirPunto2D(p, 1, 1), arr_AnyadirDouble(v, 0.5);
    arr_AnyadirPunto2D(p, 9, 1), arr_AnyadirDouble(v, 0.5);
    arr_AnyadirPunto2D(p, 1, 7), arr_AnyadirDouble(v, 3.5);
    mef2d_rellena_bandas(vplpanta_pantalla_entorno(), paleta, p, v, 0., 11.);
    const double y[4] = {1.5, 3., 5., 6.5};
    for (int b = 0; b < 4; b++) EXPECT_EQ(pixel(1.3, y[b]), pal_Color((int16_t)arr_GetUShort(paleta, b))) << b;
    EXPECT_EQ(pixel(8., 6.), 0xFFFFFFu);   // outside the triangle
    arr_Destruir(p);
    arr_Destruir(v);
    arr_Destruir(paleta);
}

}  // namespace
