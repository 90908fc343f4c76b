// The pieces of a drawing on the screen, read back pixel by pixel on the
// headless main window: the outline in its colour, the erase of each view,
// the exclusive-or drag drawn twice, and the plot files of a piece drawn
// only when its outline's box meets the visible window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "array.h"
#include "dibujos.h"
#include "dxcolor.h"
#include "escalas.h"
#include "interior.h"
#include "polidibu.h"
#include "polig.h"
#include "prueba_composicion.h"
#include "prueba_pantalla_planta.h"
#include "prueba_unidad.h"
#include "punto.h"
#include "velkidx.h"
#include "velkspy.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

namespace {

const char *const CONTORNOS = "/usr/VELK/PLANOS/OBRA/CONTORNO";
const char *const FPL = "/usr/VELK/PLANOS/OBRA/A.FPL";

class DibujoEnPantalla : public ::testing::Test {
protected:
    UnidadPrueba unidad;
    pantalla_planta_t pantalla{};
    vplan_salida_t *pant = nullptr;
    idx_fichero_t *contornos = nullptr;
    dibujos_t *d = nullptr;

    void SetUp() override
    {
        std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS/OBRA"));
        // The piece's plot file, in metres on paper: one line across its
        // 10 x 8 cm outline, 1 cm above its lower edge.
        vplan_salida_t *s = vplan_crea_salida_fpl(FPL);
        vplan_define_capa(s, 0, "CERO", 1, 7, 0, 0);
        vplan_pon_capa(s, 0);
        vplan_linea(s, 0.01, 0.01, 0.09, 0.01);
        vplan_cierra_salida(s);
        idx_crea_fichero(CONTORNOS, 40);
        contornos = idx_abre_exigiendo(CONTORNOS, IDX_FICH_ESCRITURA, FALSO);
        array_t *rect = prueba_rectangulo(0, 0, 10, 8);
        char *clave = idx_clave_rellena(contornos, FPL);
        ASSERT_TRUE(polig_graba_idx(contornos, clave, rect, "A"));
        mem_free(clave);
        arr_Destruir(rect);
        // A drawing of one piece at (20, 20), and a second piece of the same
        // outline at (50, 20).
        d = dibujos_crea_en_familia(0, 0);
        d->poligonos = arr_Crear(0, elem_PUNTERO, 0);
        for (double x : {20.0, 50.0}) {
            polidibu_t *p = polidibu_crea();
            interior_pon_fichero(p->interior, FPL, 0, 0);
            p->x = x;
            p->y = 20;
            p->contorno->bandera = 1;
            arr_AnyadirPuntero(d->poligonos, p);
        }
        pantalla_planta_abre(&pantalla);
        pant = vplpanta_pantalla_entorno();
        ventana(0, 0, 100, 75);
        pantalla_planta_blanco();
    }
    void TearDown() override
    {
        dibujos_destruye(&d);
        pantalla_planta_cierra(&pantalla);
        if (contornos != nullptr) idx_cierra_abierto(contornos);
    }
    void ventana(double x0, double y0, double x1, double y1)
    {
        punto_t a = {x0, y0}, b = {x1, y1};
        esc_CambiaVentanaPantalla(&a, &b);
        vplpanta_cambia_ventana_pant(pant, ZONA_PANTALLA);
    }
    polidibu_t *pieza(uint32_t i) { return dibujos_poligono(d, i); }
    plat_color_t px(double x, double y)
    {
        esc_PuntoAPixels(&x, &y);
        plat_dc_clip_rect(bucle_GetHDC(), nullptr);
        return plat_dc_lee_pixel(bucle_GetHDC(), int(std::lround(x)), d_YSIZE() - 1 - int(std::lround(y)));
    }
    // The pixels of the box (x0, y0) - (x1, y1) in world units.
    std::vector<plat_color_t> pixeles(double x0, double y0, double x1, double y1)
    {
        esc_PuntoAPixels(&x0, &y0);
        esc_PuntoAPixels(&x1, &y1);
        std::vector<plat_color_t> v;
        plat_dc_clip_rect(bucle_GetHDC(), nullptr);
        for (int y = d_YSIZE() - 1 - int(std::lround(y1)); y <= d_YSIZE() - 1 - int(std::lround(y0)); y++)
            for (int x = int(std::lround(x0)); x <= int(std::lround(x1)); x++)
                v.push_back(plat_dc_lee_pixel(bucle_GetHDC(), x, y));
        return v;
    }
    int tinta(double x0, double y0, double x1, double y1) { return pantalla_planta_tinta(x0, y0, x1, y1); }
};

}   // namespace

TEST_F(DibujoEnPantalla, ElContornoEnSuColorYElArrastreDobleNoDejaRastro)
{
    const plat_color_t blanco = 0xFFFFFFu;
    ASSERT_NE(pal_Color(1), blanco);
    // Both pieces in contour view: each outline in colour 1, nothing inside.
    EXPECT_EQ(dibujos_dibuja(d, pant, 0, 0, contornos), 1);
    EXPECT_EQ(px(25, 20), pal_Color(1));   // lower edge of the first
    EXPECT_EQ(px(20, 24), pal_Color(1));   // its left edge
    EXPECT_EQ(px(55, 28), pal_Color(1));   // upper edge of the second
    EXPECT_EQ(tinta(21, 21, 29, 27), 0);
    // Moved by (0, 10): the sheet's offset is added to every point.
    pantalla_planta_blanco();
    EXPECT_EQ(polidibu_dibuja_linea(pieza(0), pant, 1, 0, 10, contornos), CIERTO);
    EXPECT_EQ(px(25, 30), pal_Color(1));
    EXPECT_EQ(px(25, 20), blanco);

    // The drag in exclusive or, drawn twice over a picture, leaves it as it was.
    pantalla_planta_blanco();
    dibujos_dibuja(d, pant, 0, 0, contornos);
    const std::vector<plat_color_t> antes = pixeles(15, 15, 65, 35);
    dibujos_dibuja_xor(d, pant, 3, 2, contornos);
    EXPECT_NE(pixeles(15, 15, 65, 35), antes);
    dibujos_dibuja_xor(d, pant, 3, 2, contornos);
    EXPECT_EQ(pixeles(15, 15, 65, 35), antes);
    // A hidden piece is not dragged.
    dibujos_oculta(d, 1);
    pantalla_planta_blanco();
    dibujos_dibuja_xor(d, pant, 0, 0, contornos);
    EXPECT_GT(tinta(19, 19, 31, 29), 0);
    EXPECT_EQ(tinta(49, 19, 61, 29), 0);
    // Nor drawn.
    pantalla_planta_blanco();
    EXPECT_EQ(dibujos_dibuja(d, pant, 0, 0, contornos), 1);
    EXPECT_EQ(tinta(49, 19, 61, 29), 0);
}

TEST_F(DibujoEnPantalla, BorradoSegunLaVista)
{
    const plat_color_t blanco = 0xFFFFFFu, fondo = pal_Color(0);
    ASSERT_NE(fondo, blanco);
    polidibu_t *p = pieza(0);
    struct caso {
        const char *que;
        uint16_t oculto, ver_contorno;
        BOOL rellenar;
        bool dentro_relleno, linea_de_fondo, algo;
    };
    const caso casos[] = {
        {"oculta: nada", 1, 1, CIERTO, false, false, false},
        {"oculta en detalle: nada", 1, 0, FALSO, false, false, false},
        {"detalle sin rellenar: se rellena", 0, 0, FALSO, true, false, true},
        {"contorno sin rellenar: solo la línea", 0, 1, FALSO, false, true, true},
        {"contorno rellenando", 0, 1, CIERTO, true, true, true},
    };
    for (const caso &c : casos) {
        pantalla_planta_blanco();
        p->oculto = c.oculto;
        p->ver_contorno = c.ver_contorno;
        EXPECT_EQ(polidibu_borra(p, pant, c.rellenar, 0, 0, contornos), CIERTO) << c.que;
        EXPECT_EQ(px(25, 24) == fondo, c.dentro_relleno) << c.que;
        if (c.linea_de_fondo) {
            EXPECT_EQ(px(25, 20), fondo) << c.que;   // the outline drawn over in colour 0
        }
        EXPECT_EQ(tinta(15, 15, 35, 33) > 0, c.algo) << c.que;
    }
    // A piece whose outline is not in the contour file draws and erases
    // nothing, and says so.
    polidibu_t *sin = polidibu_crea();
    interior_pon_fichero(sin->interior, "/usr/VELK/PLANOS/OBRA/NO.FPL", 0, 0);
    pantalla_planta_blanco();
    EXPECT_EQ(polidibu_dibuja(sin, pant, 0, 0, contornos), 0);
    EXPECT_EQ(polidibu_borra(sin, pant, CIERTO, 0, 0, contornos), FALSO);
    EXPECT_EQ(tinta(0, 0, 100, 75), 0);
    polidibu_destruye(&sin);
}

TEST_F(DibujoEnPantalla, ElInteriorSoloSiSuCajaTocaLaVentana)
{
    // The composition's view (scale 0) shows the same window as the screen.
    e0_VentanaPixels(0, int16_t(d_YSIZE() - 1), int16_t(d_XSIZE() - 1), 0, 0);
    e0_VentanaMetros(0, 0, 100, 75, 0);
    polidibu_t *p = pieza(0);
    p->ver_contorno = 0;
    array_t *claves = arr_Crear(0, elem_U_SHORT, 0);
    uint32_t faltan = 9;
    // At (20, 20): the plot file's line at y 21 from x 21 to 29.
    EXPECT_EQ(polidibu_dibuja_interior(p, pant, claves, FALSO, 0, 0, 0, 0, 0, contornos, NULL, &faltan), CIERTO);
    EXPECT_EQ(faltan, 0u);
    EXPECT_GT(tinta(22, 20.5, 28, 21.5), 0);
    EXPECT_EQ(tinta(21, 22, 29, 27), 0);
    // The outline's box left of the window while its plot file, moved back
    // by the displacement, would land inside it: nothing is drawn.
    pantalla_planta_blanco();
    p->x = -30;
    p->despx = 50;
    EXPECT_EQ(polidibu_dibuja_interior(p, pant, claves, FALSO, 0, 0, 0, 0, 0, contornos, NULL, &faltan), CIERTO);
    EXPECT_EQ(tinta(0, 0, 100, 75), 0);
    // The same box one unit into the window: the plot file is drawn at
    // x + despx.
    p->x = -9;
    p->despx = 30;
    EXPECT_EQ(polidibu_dibuja_interior(p, pant, claves, FALSO, 0, 0, 0, 0, 0, contornos, NULL, &faltan), CIERTO);
    EXPECT_GT(tinta(23, 20.5, 29, 21.5), 0);
    // A plot file that is not there is counted.
    p->x = 20;
    p->despx = 0;
    interior_libera(&p->interior);
    p->interior = interior_crea(NULL);
    interior_pon_fichero(p->interior, "/usr/VELK/PLANOS/OBRA/NO.FPL", 0, 0);
    char *clave = idx_clave_rellena(contornos, "/usr/VELK/PLANOS/OBRA/NO.FPL");
    array_t *rect = prueba_rectangulo(0, 0, 10, 8);
    ASSERT_TRUE(polig_graba_idx(contornos, clave, rect, "NO"));
    arr_Destruir(rect);
    mem_free(clave);
    EXPECT_EQ(polidibu_dibuja_interior(p, pant, claves, FALSO, 0, 0, 0, 0, 0, contornos, NULL, &faltan), CIERTO);
    EXPECT_EQ(faltan, 1u);
    // With borrar it is the erase, filled.
    pantalla_planta_blanco();
    EXPECT_EQ(polidibu_dibuja_interior(p, pant, claves, CIERTO, 0, 0, 0, 0, 0, contornos, NULL, NULL), CIERTO);
    EXPECT_EQ(px(25, 24), pal_Color(0));
    arr_Destruir(claves);
}
