// Tests of the wall and situation sketches on the screen: the outline, the
// ground under a restrained wall, the level lines with their hatching and
// the water-table strokes, and the marked level in colour 4, by pixels at
// known places of a window of model coordinates.
#include "dbesqmur.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "dgleypre.h"
#include "dxcolor.h"
#include "genusfon.h"
#include "primitiv.h"
#include "prueba_fuentes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_unidad.h"
#include "punto.h"
#include "vplan_atributos.h"
#include "velkconf.h"
#include "vplpanta.h"

namespace {

class Esquemas : public ::testing::Test {
protected:
    UnidadPrueba unidad;
    pantalla_planta_t pantalla{};
    vplan_salida_t *pant = nullptr;
    BYTE capa = 0;
    void SetUp() override
    {
        prueba_instala_fuentes(unidad.actual());
        pantalla_planta_abre(&pantalla);
        Internacional.idioma = 1;
        pant = vplpanta_pantalla_entorno();
        // a window 8 x 6 m around the wall, bottom 0 and top 4
        punto_t a = {-2.5, -1.0}, b = {5.5, 5.0};
        esc_CambiaVentanaPantalla(&a, &b);
        vplpanta_cambia_ventana_pant(pant, ZONA_PANTALLA);
        capa = vplan_define_capa(pant, 255, "MURO", 1, 0, 0, 0);
        pantalla_planta_blanco();
    }
    void TearDown() override
    {
        pantalla_planta_cierra(&pantalla);
        gen_Termina();
    }
    // Pixels of colour c inside the model box.
    static int de_color(int c, double x0, double y0, double x1, double y1)
    {
        auto px = [](double x, double y) {
            esc_PuntoAPixels(&x, &y);
            return std::pair<int, int>{int(std::lround(x)), d_YSIZE() - 1 - int(std::lround(y))};
        };
        auto [c0, f0] = px(x0, y0);
        auto [c1, f1] = px(x1, y1);
        plat_dc_clip_rect(bucle_GetHDC(), nullptr);
        const plat_color_t buscado = pal_Color((int16_t)c);
        int n = 0;
        for (int y = std::max(f1, 0); y <= std::min(f0, d_YSIZE() - 1); y++)
            for (int x = std::max(c0, 0); x <= std::min(c1, d_XSIZE() - 1); x++)
                n += plat_dc_lee_pixel(bucle_GetHDC(), x, y) == buscado;
        return n;
    }
    dbesqmur_muro_t muro{0.0, 4.0, 0.0, FALSO, 0};
};

// Without a footing the stem runs from x = 0 to 0.5; restrained, ground
// ticks hang under it; with a footing the toe and the heel stand out 0.5.
TEST_F(Esquemas, ElMuroSuZapataYSuVinculacion)
{
    auto tinta = pantalla_planta_tinta;
    muro.conVinculacionExterior = CIERTO;
    dbesqmur_dibuja_muro(pant, capa, &muro);
    EXPECT_GT(tinta(-0.02, 2.0, 0.02, 2.1), 0);    // the left face
    EXPECT_GT(tinta(0.48, 2.0, 0.52, 2.1), 0);     // the right face
    EXPECT_EQ(tinta(0.1, 1.0, 0.4, 3.0), 0);       // inside the stem
    EXPECT_GT(de_color(7, 0.05, -0.2, 0.45, -0.02), 0);   // the ground ticks, colour 7
    pantalla_planta_blanco();
    muro.conVinculacionExterior = FALSO;
    muro.cantoZapata = 0.6;
    dbesqmur_dibuja_muro(pant, capa, &muro);
    EXPECT_GT(tinta(0.48, 2.0, 0.52, 2.1), 0);     // the stem's left face at the toe's end
    EXPECT_GT(tinta(-0.02, -0.4, 0.02, -0.2), 0);  // the footing's left side
    EXPECT_GT(tinta(1.48, -0.4, 1.52, -0.2), 0);   // its right side
    EXPECT_EQ(tinta(0.1, -0.2, 0.4, -0.1), 0);     // no ticks without restraint
}

// On a dialog's black ground (colour 7) the sketches' layer and the ground
// ticks take the light grey (colour 0), where black would not show; on any
// other ground they are black.
TEST_F(Esquemas, SobreFondoNegroLaTintaEsLaClara)
{
    struct Caso {
        BYTE fondo, tinta;
    };
    for (const Caso &c : {Caso{7, 0}, Caso{0, 7}, Caso{15, 7}}) {
        SCOPED_TRACE(c.fondo);
        EXPECT_EQ(dbesqmur_tinta(c.fondo), c.tinta);
        pantalla_planta_blanco();
        muro.conVinculacionExterior = CIERTO;
        muro.fondo = c.fondo;
        const BYTE suya = dbesqmur_capa(pant, c.fondo);
        vplan_pon_capa(pant, suya);
        dbesqmur_dibuja_muro(pant, suya, &muro);
        EXPECT_GT(de_color(c.tinta, 0.05, -0.2, 0.45, -0.02), 0);   // the ticks
        EXPECT_GT(de_color(c.tinta, -0.02, 2.0, 0.02, 2.1), 0);     // the outline, in the layer's colour
    }
}

// Fill at 3 and water at 1.5 on the right face: the level lines run from
// the face to r = 0.8 beyond it, fill in colour 6 with ticks under it,
// water in colour 1 with its strokes 0.05 and 0.1 under the line near its
// end; the marked level's mark is drawn in colour 4, the other in the
// layer's.
TEST_F(Esquemas, LasCotasDeLaSituacionYLaMarcada)
{
    situacion_t s{};
    s.conRelleno = CIERTO;
    s.cotaRelleno = 3.0;
    s.conFreatico = CIERTO;
    s.cotaFreatico = 1.5;
    ASSERT_DOUBLE_EQ(dbesqmur_alcance(&muro), 0.8);
    ASSERT_DOUBLE_EQ(dbesqmur_extremo(&muro, FALSO), 1.3);
    dbesqmur_dibuja_situacion(pant, capa, &muro, &s, FALSO, 3.0);
    EXPECT_GT(de_color(6, 0.7, 2.98, 1.1, 3.02), 0);   // the fill line
    EXPECT_GT(de_color(6, 0.7, 2.7, 1.1, 2.97), 0);    // its ticks
    EXPECT_EQ(de_color(6, -1.0, 2.98, -0.1, 3.02), 0); // nothing on the left face
    EXPECT_GT(de_color(1, 0.7, 1.48, 1.0, 1.52), 0);   // the water line
    EXPECT_GT(de_color(1, 1.14, 1.38, 1.26, 1.42), 0); // its stroke 0.1 below, 0.1 long round 1.2
    EXPECT_EQ(de_color(1, 0.7, 1.38, 1.0, 1.42), 0);   // not under the line's start
    // the marks at the far end: the fill's in colour 4, the water's not
    EXPECT_GT(de_color(4, 1.3, 3.0, 2.6, 3.5), 0);
    EXPECT_EQ(de_color(4, 1.3, 1.5, 2.6, 2.0), 0);
    pantalla_planta_blanco();
    dbesqmur_dibuja_situacion(pant, capa, &muro, &s, FALSO, DBESQMUR_NO_COTA);
    EXPECT_EQ(de_color(4, 1.3, 3.0, 2.6, 3.5), 0);
    EXPECT_GT(pantalla_planta_tinta(1.3, 3.0, 2.6, 3.5), 0);
}

// Rock: colour 8, on the left face from -r to the face.
TEST_F(Esquemas, LaRocaEnLaCaraIzquierda)
{
    situacion_t s{};
    s.conRelleno = CIERTO;
    s.cotaRelleno = 3.0;
    s.conRoca = CIERTO;
    s.cotaRoca = 1.0;
    dbesqmur_dibuja_situacion(pant, capa, &muro, &s, CIERTO, DBESQMUR_NO_COTA);
    EXPECT_GT(de_color(8, -0.7, 0.98, -0.1, 1.02), 0);
    EXPECT_EQ(de_color(8, 0.6, 0.98, 1.2, 1.02), 0);
}

// The law preview of a wall with a fill to 3 on its right face, the second
// situation with a surcharge: the axis at 0.25, situation 1 in colour 4 at
// one drawing unit per unit of pressure from it (at rest, 0.5 x 1.8 x 2 =
// 1.8 at a depth of 2, towards the left since the ground pushes from the
// right), situation 2 in colour 1 0.5 x 1.5 = 0.75 beyond it.
TEST_F(Esquemas, LaLeyDelMuro)
{
    empuje_terreno_t *e = empter_crea(1);
    situacion_t *s = e->situacion1;
    s->conRelleno = CIERTO;
    s->cotaRelleno = 3.0;
    s->densidadAparente = 1.8;
    s->densidadSumergida = 1.1;
    s->anguloRozamientoInternoGrados = 30;
    s->porcentajeEvacuacionDrenaje = 100;
    empter_pon_num_situaciones(e, CIERTO, 1);
    *e->situacion2 = *s;
    e->situacion2->conSobrecarga = CIERTO;
    e->situacion2->sobrecarga = 1.5;
    array_t *lista = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(lista, e);
    empujes_muro m{EMPMU_NINGUNO, 0};
    dgleypre_dibuja(pant, &m, lista, &muro);
    const double eje = 0.25;
    EXPECT_GT(de_color(8, eje - 0.02, 0.5, eje + 0.02, 2.5), 0);   // the axis, colour 8
    EXPECT_GT(de_color(4, eje - 1.8 - 0.04, 0.98, eje - 1.8 + 0.04, 1.02), 0);
    EXPECT_EQ(de_color(4, eje - 2.55 - 0.04, 0.98, eje - 2.55 + 0.04, 1.02), 0);
    EXPECT_GT(de_color(1, eje - 2.55 - 0.04, 0.98, eje - 2.55 + 0.04, 1.02), 0);
    EXPECT_EQ(de_color(1, eje - 1.8 - 0.04, 0.98, eje - 1.8 + 0.04, 1.02), 0);
    empter_libera_lista(lista);
}

}   // namespace
