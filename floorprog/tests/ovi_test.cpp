// Tests of inclined beams in the floor program: the image's points along
// +x, the label's direction, drawing twice on screen, the dialog's rules
// (widths, groups, load rows), the data label's bounded lines and the
// operation state of the option.
#include "ovi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "acciones.h"
#include "dbvi.h"
#include "obra.h"
#include "obragrup.h"
#include "prueba_informes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planta.h"
#include "vdefobra.h"
#include "velkconf.h"

namespace {

std::vector<punto_t> segmentos(double ancho, punto_t p1, punto_t p2, int16_t modo, std::vector<dbvi_texto_t> *t = nullptr)
{
    array_t *s = arr_Crear(0, elem_PUNTERO, 0);
    array_t *x = arr_Crear(0, elem_PUNTERO, 0);
    dbvi_dibuja_viga_inclinada(&p1, &p2, ancho, modo, 7, s, x);
    std::vector<punto_t> r;
    for (uint32_t i = 0; i < arr_GetNumElementos(s); i++) {
        punto_t *p = (punto_t *)arr_GetPuntero(s, i);
        r.push_back(*p);
        p_libera(p);
        arr_SetPuntero(s, i, nullptr);
    }
    arr_Destruir(s);
    if (t != nullptr)
        for (uint32_t i = 0; i < arr_GetNumElementos(x); i++) t->push_back(*(dbvi_texto_t *)arr_GetPuntero(x, i));
    if (t != nullptr) {
        for (dbvi_texto_t &c : *t) {   // keep copies of the plain values only
            c.punto = p_copia(c.punto);
            c.texto = nullptr;
        }
    }
    dbvi_libera_textos(x);
    return r;
}

bool hay_segmento(const std::vector<punto_t> &s, punto_t a, punto_t b)
{
    for (size_t i = 0; i + 1 < s.size(); i += 2) {
        auto igual = [](punto_t p, punto_t q) { return std::fabs(p.x - q.x) < 1e-9 && std::fabs(p.y - q.y) < 1e-9; };
        if ((igual(s[i], a) && igual(s[i + 1], b)) || (igual(s[i], b) && igual(s[i + 1], a))) return true;
    }
    return false;
}

class Inclinadas : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();   // groups 1 (one floor) and 2 (three floors)
        Internacional.sistema_unidades = 1;
        ovi_reinicia();
    }
    void TearDown() override
    {
        ovi_reinicia();
        Internacional.sistema_unidades = 1;
        PruebaPlanta::TearDown();
    }
};

// Along +x with w = 0.3: the sides, the ticks, the end pieces and the break
// mark at the points the geometry gives; the arrow between 1/8 and 1/2.
TEST_F(Inclinadas, PuntosDeLaImagenALoLargoDeX)
{
    const punto_t p1 = {0, 0}, p2 = {4, 0};
    std::vector<dbvi_texto_t> textos;
    const std::vector<punto_t> s = segmentos(0.3, p1, p2, 0, &textos);
    EXPECT_TRUE(hay_segmento(s, {0, 0.15}, {4, 0.15}));
    EXPECT_TRUE(hay_segmento(s, {4, -0.15}, {0, -0.15}));
    EXPECT_TRUE(hay_segmento(s, {4, 0.225}, {4, 0.15}));
    EXPECT_TRUE(hay_segmento(s, {4, -0.225}, {4, -0.15}));
    EXPECT_TRUE(hay_segmento(s, {4, 0.05}, {4, 0.15}));
    EXPECT_TRUE(hay_segmento(s, {4, -0.05}, {4, -0.15}));
    EXPECT_TRUE(hay_segmento(s, {4, 0.05}, {4.3, 0.025}));
    EXPECT_TRUE(hay_segmento(s, {4.3, 0.025}, {3.7, -0.025}));
    EXPECT_TRUE(hay_segmento(s, {3.7, -0.025}, {4, -0.05}));
    EXPECT_TRUE(hay_segmento(s, {0, -0.15}, {0, 0.15}));   // the closed support end
    // arrow from Q (0.5) to M (2.0), head base at 2/3: x = 1.5
    EXPECT_TRUE(hay_segmento(s, {0.5, 0}, {1.5, 0}));
    EXPECT_TRUE(hay_segmento(s, {1.5, 0.1125}, {1.5, -0.1125}));
    EXPECT_TRUE(hay_segmento(s, {1.5, 0.1125}, {2, 0}));
    ASSERT_EQ(textos.size(), 1u);
    EXPECT_DOUBLE_EQ(textos[0].alto, DBVI_ALTURA_TEXTO);
    EXPECT_NEAR(textos[0].angulo, 0., 1e-12);
    EXPECT_NEAR(textos[0].punto->x, 2.0, 1e-12);
    EXPECT_NEAR(textos[0].punto->y, -0.06, 1e-12);
    for (dbvi_texto_t &t : textos) p_libera(t.punto);
}

// An axis at 200 degrees: the label reads at 20 degrees and starts its
// length before M.
TEST_F(Inclinadas, RotuloLegibleAntesDelPuntoMedio)
{
    const double a = 200. * M_PI / 180.;
    const punto_t p1 = {0, 0}, p2 = {4 * cos(a), 4 * sin(a)};
    std::vector<dbvi_texto_t> textos;
    segmentos(0.3, p1, p2, 0, &textos);
    ASSERT_EQ(textos.size(), 1u);
    EXPECT_NEAR(textos[0].angulo, 20. * M_PI / 180., 1e-9);
    const double al = 20. * M_PI / 180.;
    const punto_t M = {2 * cos(a), 2 * sin(a)};
    const double lon = 1 * DBVI_ALTURA_TEXTO;   // "7"
    EXPECT_NEAR(textos[0].punto->x, M.x - lon * cos(al) + 0.5 * DBVI_ALTURA_TEXTO * sin(al), 1e-9);
    EXPECT_NEAR(textos[0].punto->y, M.y - lon * sin(al) - 0.5 * DBVI_ALTURA_TEXTO * cos(al), 1e-9);
    for (dbvi_texto_t &t : textos) p_libera(t.punto);
}

// On screen: drawing a mode twice leaves the screen as it was.
TEST_F(Inclinadas, DibujarDosVecesEnPantallaRestaura)
{
    pantalla_planta_t pantalla;
    pantalla_planta_abre(&pantalla);
    punto_t o = {0., 0.}, e = {10., 7.5};
    esc_CambiaVentanaPantalla(&o, &e);
    plat_brocha_t b = plat_brocha_solida(0xFFFFFF);
    plat_rect_t r = {0, 0, d_XSIZE(), d_YSIZE()};
    plat_dc_clip_rect(bucle_GetHDC(), nullptr);
    plat_dc_rellena_rect(bucle_GetHDC(), &r, &b);
    auto tinta = [] {
        int n = 0;
        plat_dc_t *dc = bucle_GetHDC();
        plat_dc_clip_rect(dc, nullptr);
        for (int y = 0; y < d_YSIZE(); y += 1)
            for (int x = 0; x < d_XSIZE(); x += 1) n += plat_dc_lee_pixel(dc, x, y) != 0xFFFFFFu;
        return n;
    };
    const punto_t p1 = {2, 2}, p2 = {6, 4};
    for (int16_t modo : {1, 5}) {
        dbvi_dibuja_viga_inclinada(&p1, &p2, 0.5, modo, 3, NULL, NULL);
        EXPECT_GT(tinta(), 0) << modo;
        dbvi_dibuja_viga_inclinada(&p1, &p2, 0.5, modo, 3, NULL, NULL);
        EXPECT_EQ(tinta(), 0) << modo;
    }
    pantalla_planta_cierra(&pantalla);
}

// Width and depth raised to the job's minimum and lowered to 500; groups
// must exist with one floor each and keep first <= last.
TEST_F(Inclinadas, DatosDelDialogo)
{
    dvi_prepara();
    vdef_calcula_recubrimientos();
    double canto = 0, ancho = 0, losa = 0;
    vdef_dimensiones_minimas(FALSO, &canto, &ancho, &losa);
    const int minimo = (int)std::ceil(ancho - 0.00005);
    ASSERT_GT(minimo, 3);
    EXPECT_EQ(dvi_item_dato(1, minimo - 3), minimo);
    EXPECT_EQ(dvi_item_dato(1, minimo + 1), minimo + 1);
    EXPECT_EQ(dvi_item_dato(1, 600), 500);
    EXPECT_EQ(dvi_item_dato(2, 600), 500);
    // group 2 has three floors: refused, the old value stays
    EXPECT_EQ(obra_numplantas_grupo(&vdefObra, 2), 3);
    EXPECT_EQ(dvi_item_dato(4, 2), 2);
    EXPECT_EQ(dvi_item_dato(3, 1), 1);
    EXPECT_EQ(dvi_item_dato(3, 9), 1);
    // first group above the last: the last follows
    dvi_trabajo()->grFin = 0;
    EXPECT_EQ(dvi_item_dato(3, 1), 1);
    EXPECT_EQ(dvi_trabajo()->grFin, 1);
    // nothing reaches the current data until accepted
    EXPECT_EQ(ovi_datos_actuales()->ancho, 25);
    dvi_acepta();
    EXPECT_EQ(ovi_datos_actuales()->ancho, 500);
}

TEST_F(Inclinadas, FilasDeCargas)
{
    dvi_prepara();
    ovi_datos_t *t = dvi_trabajo();
    ASSERT_EQ(t->cargas.size(), 1u);   // the first row: kind 2, 10.00, a 0.50
    char c[32];
    dvi_celda(0, 2, c, sizeof c);
    EXPECT_STREQ(c, "10.00");
    dvi_celda(0, 4, c, sizeof c);
    EXPECT_STREQ(c, "     ");
    Internacional.sistema_unidades = 2;
    dvi_celda(0, 2, c, sizeof c);
    EXPECT_STREQ(c, " 98.1");
    Internacional.sistema_unidades = 1;
    // kind 2 -> 3 with a = 50 and b = 40: b becomes 51
    t->cargas[0].distancia2 = 40;
    EXPECT_TRUE(dvi_cambia_celda(0, 0, "3"));
    EXPECT_EQ(t->cargas[0].distancia2, 51);
    // kind 3 -> 4 keeps a and b
    EXPECT_TRUE(dvi_cambia_celda(0, 0, "4"));
    EXPECT_EQ(t->cargas[0].distancia1, 50);
    EXPECT_EQ(t->cargas[0].distancia2, 51);
    struct caso {
        int16_t col;
        const char *texto;
        bool aceptada;
    };
    vdefObra.asigCCE->numCCE = 2;
    for (const caso &k : {caso{2, "99.995", false}, caso{2, "99.99", true}, caso{2, "-1", false}, caso{1, "3", false},
                          caso{1, "2", true}, caso{5, "361", false}, caso{5, "360", true}, caso{0, "6", false},
                          caso{0, "x", false}, caso{4, "0.2", true}})
        EXPECT_EQ(dvi_cambia_celda(0, k.col, k.texto), k.aceptada) << k.col << " " << k.texto;
    EXPECT_EQ(t->cargas[0].valor, 9999);
    EXPECT_EQ(t->cargas[0].distancia2, 51);   // not above a: a + 1
    dvi_borra_fila(0);
    EXPECT_TRUE(t->cargas.empty());
    dvi_anyade_fila();
    dvi_celda(0, 0, c, sizeof c);
    EXPECT_STREQ(c, "   1");
}

// The label lines stay within 23 characters; a diameter index outside the
// job's list shows "?".
TEST_F(Inclinadas, LineasDelRotuloAcotadas)
{
    viga_incl_t v = {};
    v.grIni = 1;
    v.grFin = 1;
    v.ancho = 30;
    v.canto = 50;
    v.numBarras1 = 4;
    v.diamBarras1 = 250;
    v.numEstribo = 2;
    v.diamEstribo = 251;
    planta_uni_t *pl = planta();
    std::vector<std::string> l;
    prueba_informes([&] { l = ovi_lineas_informacion(&v, 123456, pl); });
    ASSERT_GE(l.size(), 3u);
    for (const std::string &s : l) EXPECT_LE(s.size(), 23u) << s;
    bool interrogacion = false;
    for (const std::string &s : l) interrogacion |= s.find('?') != std::string::npos;
    EXPECT_TRUE(interrogacion);
}

// Operation 0 opens the dialog; cancelled, the option ends; a chosen
// operation stays for the next event.
TEST_F(Inclinadas, DialogoYOperacion)
{
    planta_uni_t *pl = planta();
    static int16_t s_respuesta;
    ovi_pon_dialogo([]() -> int16_t { return s_respuesta; });
    s_respuesta = 0;
    EXPECT_EQ(ovi_opcion_vigas_inclinadas('1', 20, pl), -1);
    s_respuesta = 5;
    EXPECT_EQ(ovi_opcion_vigas_inclinadas('1', 20, pl), 0);
    EXPECT_EQ(ovi_operacion(), 5);
    EXPECT_EQ(ovi_opcion_vigas_inclinadas('0', -1, pl), -1);
    EXPECT_EQ(ovi_operacion(), 0);
    ovi_pon_dialogo(nullptr);
}

}  // namespace
