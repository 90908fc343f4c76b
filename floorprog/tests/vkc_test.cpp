// Tests of the loads on the floor mode's screen: pixels of point, line and
// surface loads at known places, drawing twice restoring the screen, the
// colours by mode and CCE, the show/hide switch, a highlight surviving a
// full redraw, and the earth-pressure arrows of wall faces.
#include "vkc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "cargas.h"
#include "empmu.h"
#include "empujter.h"
#include "murobra.h"
#include "vdefobra.h"
#include "velkspy.h"
#include "viga.h"
#include "vigageo.h"
#include "vigmuro.h"
#include "contorno.h"
#include "mc.h"
#include "prueba_floorprog.h"
#include "prueba_informes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planta.h"
#include "velkconf.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

namespace {

lista_t *poligono(std::initializer_list<std::pair<double, double>> puntos)
{
    lista_t *l = l_crear();
    for (const auto &p : puntos) l_insertar_cola(p_crea(p.first, p.second), l);
    return l;
}

class Vkc : public PruebaPlanta {
protected:
    pantalla_planta_t pantalla_;
    planta_uni_t *pl_ = nullptr;
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        Internacional.sistema_unidades = 1;
        pantalla_planta_abre(&pantalla_);
        punto_t o = {0., 0.}, e = {10., 7.5};
        esc_CambiaVentanaPantalla(&o, &e);
        vplpanta_cambia_ventana_pant(vplan_salida_actual(), 1);
        blanco();
        vkc_reinicia();
        prueba_fp_reinicia();
        pl_ = planta();
    }
    void TearDown() override
    {
        vkc_reinicia();
        prueba_fp_reinicia();
        pantalla_planta_cierra(&pantalla_);
        PruebaPlanta::TearDown();
    }
    void blanco()
    {
        plat_brocha_t b = plat_brocha_solida(0xFFFFFF);
        plat_rect_t r = {0, 0, d_XSIZE(), d_YSIZE()};
        plat_dc_clip_rect(bucle_GetHDC(), nullptr);
        plat_dc_rellena_rect(bucle_GetHDC(), &r, &b);
    }
    uint32_t pixel(int x, int y)
    {
        plat_dc_clip_rect(bucle_GetHDC(), nullptr);
        return plat_dc_lee_pixel(bucle_GetHDC(), x, y);
    }
    bool tinta(int x, int y) { return pixel(x, y) != 0xFFFFFFu; }
    static int col(double x)
    {
        double y = 0;
        esc_PuntoAPixels(&x, &y);
        return int(std::lround(x));
    }
    static int fila(double y)
    {
        double x = 0;
        esc_PuntoAPixels(&x, &y);
        return d_YSIZE() - 1 - int(std::lround(y));
    }
    int cuenta(double x0, double y0, double x1, double y1)
    {
        int n = 0;
        plat_dc_t *dc = bucle_GetHDC();
        plat_dc_clip_rect(dc, nullptr);
        for (int y = std::max(fila(y1), 0); y <= std::min(fila(y0), d_YSIZE() - 1); y++)
            for (int x = std::max(col(x0), 0); x <= std::min(col(x1), d_XSIZE() - 1); x++)
                n += plat_dc_lee_pixel(dc, x, y) != 0xFFFFFFu;
        return n;
    }
    int todas() { return cuenta(0., 0., 10., 7.5); }
    std::vector<uint32_t> imagen()
    {
        std::vector<uint32_t> v;
        plat_dc_t *dc = bucle_GetHDC();
        plat_dc_clip_rect(dc, nullptr);
        for (int y = fila(7.5); y <= fila(0.); y += 1)
            for (int x = col(0.); x <= col(10.); x += 1) v.push_back(plat_dc_lee_pixel(dc, x, y));
        return v;
    }
};

// Four circles of radius 1 to 4 around the point, the value to its right;
// three parallel lines for a line load; drawing again erases every pixel.
TEST_F(Vkc, CargasPuntualYLinealEnSuSitioYDosVecesSeBorran)
{
    carga_puntual_t *cp = car_crea(p_crea(2., 2.), 1.5, 1);
    carga_lineal_t *cl = carl_crea(p_crea(4., 5.), p_crea(8., 5.), 2.0, 3);
    l_insertar_cola(cp, pl_->cargasp);
    l_insertar_cola(cl, pl_->cargasl);
    vkc_dibuja_carga_puntual(cp);
    const int x = col(2.), y = fila(2.);
    int disco = 0;
    for (int dy = -4; dy <= 4; dy++)
        for (int dx = -4; dx <= 4; dx++) disco += tinta(x + dx, y + dy);
    EXPECT_GT(disco, 30);
    EXPECT_FALSE(tinta(x - 6, y));
    EXPECT_FALSE(tinta(x, y + 6));
    vkc_dibuja_carga_lineal(cl);
    for (int d : {-1, 0, 1}) EXPECT_TRUE(tinta(col(5.), fila(5.) + d)) << d;
    EXPECT_FALSE(tinta(col(5.), fila(5.) - 3));
    EXPECT_GT(todas(), 0);
    vkc_dibuja_carga_puntual(cp);
    vkc_dibuja_carga_lineal(cl);
    EXPECT_EQ(todas(), 0);
}

// A surface load: its outline, the lines from the vertices to the centroid;
// the batch drawing of all loads twice leaves the screen as before.
TEST_F(Vkc, CargaSuperficialYDibujoDeTodasDosVeces)
{
    carga_puntual_t *cs = mc_crea_carga_superficial(poligono({{1, 1}, {5, 1}, {5, 4}, {1, 4}}), 0.5, 2, pl_);
    l_insertar_cola(cs, pl_->cargass);
    l_insertar_cola(car_crea(p_crea(8., 6.), 1.0, 1), pl_->cargasp);
    vkc_dibuja_cargas(pl_->cargasp, pl_->cargasl, pl_->cargass, 2);
    EXPECT_TRUE(tinta(col(2.), fila(1.)));                  // bottom edge
    EXPECT_TRUE(tinta(col(5.), fila(3.)));                  // right edge
    EXPECT_GT(cuenta(1.8, 1.5, 2.2, 1.9), 0);               // on the diagonal to (3, 2.5)
    EXPECT_EQ(cuenta(3.5, 1.3, 4.0, 1.6), 0);               // between two spokes
    EXPECT_NE(co_puntos(static_cast<contorno_carga_t *>(cs->elemento)), nullptr);   // cache made
    vkc_dibuja_cargas(pl_->cargasp, pl_->cargasl, pl_->cargass, 1);   // any other mode: nothing
    vkc_dibuja_cargas(pl_->cargasp, pl_->cargasl, pl_->cargass, 2);
    EXPECT_EQ(todas(), 0);
}

TEST_F(Vkc, ColoresPorModoYCCE)
{
    const int16_t esperado[8] = {14, 15, 10, 13, 11, 12, 9, 8};
    for (int c = 1; c <= 8; c++) EXPECT_EQ(vkc_color_carga(c, FALSO), esperado[c - 1]) << c;
    EXPECT_EQ(vkc_color_carga(3, CIERTO), 9);
    vkc_pon_modo_dibujo(VKC_MARCADO);
    EXPECT_EQ(vkc_color_carga(3, CIERTO), 2);
    vkc_pon_modo_dibujo(VKC_RESALTADO);
    EXPECT_EQ(vkc_color_carga(1, FALSO), 12);   // as CCE 6 in normal mode
    vkc_pon_modo_dibujo(7);
    EXPECT_EQ(prueba_informes([] { vkc_color_carga(1, FALSO); }).size(), 1u);
    vkc_pon_modo_dibujo(VKC_NORMAL);
}

// Hiding twice does nothing the second time; showing after hiding draws
// everything again; the redraw hook puts a highlight back after a full
// redraw.
TEST_F(Vkc, MostrarOcultarYResaltadoTrasRedibujar)
{
    carga_puntual_t *cp = car_crea(p_crea(3., 3.), 1.0, 1);
    l_insertar_cola(cp, pl_->cargasp);
    l_insertar_cola(car_crea(p_crea(6., 3.), 2.0, 2), pl_->cargasp);
    vkc_dibuja_cargas(pl_->cargasp, pl_->cargasl, pl_->cargass, 2);   // shown at start
    const int dibujadas = todas();
    ASSERT_GT(dibujadas, 0);
    mc_oculta_cargas(pl_);
    EXPECT_FALSE(mc_cargas_visibles());
    EXPECT_EQ(todas(), 0);
    mc_oculta_cargas(pl_);
    EXPECT_EQ(todas(), 0);
    mc_muestra_cargas(pl_);
    EXPECT_EQ(todas(), dibujadas);

    mc_pon_tipo_carga(EDCARG_PUNTUAL);
    mc_conmuta_resaltado(vkc_dibuja_carga_puntual, cp, CIERTO);
    mc_pon_carga_resaltada(l_primero(pl_->cargasp));
    const std::vector<uint32_t> antes = imagen();
    blanco();   // the floor drawn again from scratch
    mc_redibuja_cargas(pl_, 2);
    EXPECT_EQ(imagen(), antes);
    EXPECT_EQ(mc_carga_resaltada(), l_primero(pl_->cargasp));
    mc_apaga_resaltado(1, pl_->cargasp, pl_->cargasl, pl_->cargass);
    EXPECT_EQ(mc_carga_resaltada(), nullptr);
    // Hidden loads are not drawn by the hook.
    mc_oculta_cargas(pl_);
    blanco();
    mc_redibuja_cargas(pl_, 2);
    EXPECT_EQ(todas(), 0);
}

TEST_F(Vkc, FlechasYCabezasDeLasLeyesDeEmpuje)
{
    for (auto [l, n] : {std::pair<double, int>{0.3, 2}, {1.0, 3}, {1.2, 3}, {2.0, 5}})
        EXPECT_EQ(vkc_numero_flechas(l), n) << l;
    for (auto [v, h, w] : {std::tuple<double, double, double>{0.3, 0.15, 0.15}, {2.0, 0.4, 0.2}, {0.1, 0.05, 0.05}}) {
        double largo = 0, ancho = 0;
        vkc_cabeza_flecha(v, &largo, &ancho);
        EXPECT_DOUBLE_EQ(largo, h) << v;
        EXPECT_DOUBLE_EQ(ancho, w) << v;
    }
}

// A face 1.2 m long with a pressure of 1.2 at scale 0.25: three arrows 0.6
// apart, 0.3 long, and the outer line; the increment stacks beyond it.
TEST_F(Vkc, EmpujesDeUnaCaraEnPantalla)
{
    vkc_dibuja_empujes_cara(2., 2., 3.2, 2., 1.2, 0., 0, 0, 0.25);
    for (double x : {2.0, 2.6, 3.2}) EXPECT_GT(cuenta(x - 0.02, 2.1, x + 0.02, 2.12), 0) << x;
    EXPECT_EQ(cuenta(2.25, 2.1, 2.35, 2.12), 0);            // between two arrows
    EXPECT_GT(cuenta(2.25, 2.28, 2.35, 2.32), 0);           // the outer line at y = 2.3
    blanco();
    vkc_dibuja_empujes_cara(2., 2., 3.2, 2., 1.2, 0.8, 0, 2, 0.25);
    EXPECT_GT(cuenta(2.25, 2.48, 2.35, 2.52), 0);           // increment's outer line at 2.3 + 0.2
    // A floor whose group has no walls draws no earth pressures.
    blanco();
    vkc_dibuja_empujes(pl_);
    EXPECT_EQ(todas(), 0);
}

// A basement wall of groups 1 to 3 with fill on its left face, its beam
// from (2, 3) to (6, 3) on a floor of group 2: the pressure is taken at the
// middle of the group's floors (the mean of the levels of the last floors
// of groups 2 and 1), 2 m under the fill top: 2 x 1.8 x (1 - sin 30) = 1.8,
// drawn 1.8 x 0.25 = 0.45 beyond the left face (y = 3.15); the right face
// has no definition and gets nothing.
TEST_F(Vkc, ElEmpujeDeUnMuroSeDibujaEnLaCotaMediaDeLaPlanta)
{
    anyade_grupo(1);   // group 3, where the wall ends
    obra_actualiza_niveles(&vdefObra);
    const double z = 0.5 * (obra_cota_planta(&vdefObra, vdef_ultima_planta_grupo(2)) +
                            obra_cota_planta(&vdefObra, vdef_ultima_planta_grupo(1)));
    empuje_terreno_t *e = empter_crea(1);
    situacion_t *sit = e->situacion1;
    sit->conRelleno = CIERTO;
    sit->cotaRelleno = z + 2.;
    sit->porcentajeEvacuacionDrenaje = 100.;
    sit->densidadAparente = 1.8;
    sit->densidadSumergida = 1.1;
    sit->anguloRozamientoInternoGrados = 30.;
    arr_AnyadirPuntero(vdefObra.empujes_terreno, e);
    muro_t *m = mur_crea_defecto(1, 3, &vdefObra);
    m->id = 7;
    mur_asigna_tipo_cimentacion(MURO_CON_VINCULACION_EXTERIOR, m);
    m->org = punto_t{2., 3.};
    m->ext = punto_t{6., 3.};
    empmu_pon_indices(m->empujes, 0, EMPMU_NINGUNO);
    arr_AnyadirPuntero(vdefObra.muros, m);
    pl_->nGrupo = 2;
    datosSeccionViga s;
    vsec_inicia(&s);
    s.tipoViga = VMURO_OBRA;
    vsec_inicia_muro(&s, 7);
    s.ancho = 0.30;
    viga_t *vi = viga(s, {apoyo(APO_NADA, 2., 3.), apoyo(APO_NADA, 6., 3.)});
    for (int i = 0; i < 5; i++)
        if (vi_anchos_en_viga_son_iguales_a_anchos_en_muro(vi, vdef_planta_activa_grupo(2), &vdefObra, CIERTO)) break;
    // the end outlines the beam editing gives it: left edge first
    auto extremo = [](double x) {
        punto_t *p = (punto_t *)mem_malloc(2 * sizeof(punto_t));
        p[0] = punto_t{x, 3.15};
        p[1] = punto_t{x, 2.85};
        return p;
    };
    EXPECT_EQ(vi_asigna_puntos_org(extremo(2.), 2, vi), nullptr);
    EXPECT_EQ(vi_asigna_puntos_ext(extremo(6.), 2, vi), nullptr);
    punto_t *izq[2], *der[2];
    vi_bordes_muro(vi, izq, der);
    ASSERT_NE(izq[0], nullptr);
    const double cara = izq[0]->y, fuera = cara + 1.8 * 0.25;
    ASSERT_EQ(cara, 3.15);
    ASSERT_NEAR(izq[1]->y, cara, 1e-9);
    blanco();
    vkc_dibuja_empujes(pl_);
    EXPECT_GT(cuenta(3.0, fuera - 0.02, 5.0, fuera + 0.02), 0) << cara;   // the outer line
    EXPECT_EQ(cuenta(3.0, fuera + 0.08, 5.0, fuera + 0.3), 0) << cara;    // nothing beyond it
    EXPECT_GT(cuenta(3.98, cara + 0.1, 4.02, cara + 0.35), 0);            // an arrow between
    EXPECT_EQ(cuenta(3.0, der[0]->y - 0.5, 5.0, der[0]->y - 0.05), 0);   // the right face bare
    vkc_dibuja_empujes(pl_);                                             // drawn again: erased
    EXPECT_EQ(todas(), 0);
    mur_libera_muros_obra(&vdefObra);
    empter_libera(e);
    arr_BorrarPuntero(vdefObra.empujes_terreno, 0);
}

// Refused diagrams are reported and skipped: nothing is drawn for them.
TEST_F(Vkc, EmpujesFueraDeRangoSeSaltan)
{
    std::vector<std::string> cajas = prueba_informes([] { vkc_dibuja_empujes_cara(2., 2., 3., 2., 1., 0., 128, 0, 0.25); });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(todas(), 0);
    cajas = prueba_informes([] { EXPECT_FALSE(vkc_dibuja_ley_empuje(2., 2., 3., 2., 0., nullptr)); });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(todas(), 0);
}

}  // namespace
