// The column and shear-wall marks of a setting-out drawing over a job of
// four groups of one floor each, read back from the plot file at 1:50:
// which elements stand on a floor, the column's mark and its dimensions to
// the nearest lines, a rectangular wall's vertices (the lower-left keeps
// both dimensions, the upper-left loses its x one, the lower-right its y
// one), the width line across a leg, and a vertex without legs left out
// with one warning.  Lines: verticals at x = 0 "1" and 6, horizontals at
// y = 0 "A" and 4; dimensions in cm without decimals.
#include "lincota.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "../../../output/tests/prueba_salidas.h"
#include "cpant.h"
#include "obracond.h"
#include "descapa.h"
#include "geoobra.h"
#include "obra.h"
#include "obragrup.h"
#include "plat_caja.h"
#include "prueba_fpl.h"
#include "prueba_grupos_obra.h"
#include "prueba_obra.h"
#include "prueba_pilares_obra.h"
#include "velkcapa.h"
#include "vplan.h"
#include "vplan_atributos.h"

namespace {

const char *const kRuta = "/usr/VELK/PLANOS/MARCAS.FPL";

class MarcasPilares : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS"));
        escribe_fuentes_simples(unidad);
        capa_registra_servicios();
        capa_capas_por_defecto(4, &capas_);
        replant_opciones_cota(&o_, &capas_, NULL, NULL, 1.0);
        o_.altoTexto = 0.002;
        o_.anchoTexto = 0.0016;
        o_.unidadCota = 1;
        o_.decimalesCota = 0;
        o_.largoReferencia = 0.004;
        o_.distanciaCota = 0.006;
        o_.largoGuia = 0.010;
        o_.largoFlecha = 0.002;
        o_.anchoFlecha = 0.0005;
        o_.altoTextoPunto = 0.002;
        o_.anchoTextoPunto = 0.0016;
        o_.altoTextoLinea = 0.002;
        o_.anchoTextoLinea = 0.0016;
        o_.radioPilar = 0.002;
        h_ = {{0.0, (char *)"A", NULL, 1}, {4.0, (char *)"", NULL, 1}};
        v_ = {{0.0, (char *)"1", NULL, 1}, {6.0, (char *)"", NULL, 1}};
        grupo_ = {(uint32_t)h_.size(), (uint32_t)v_.size(), h_.data(), v_.data()};
        obra_crea(&obra_, CIERTO, FALSO);
        for (int g = 0; g < 4; g++) prueba_grupo_de_plantas(&obra_, 1);
        plat_caja_reinicia();
    }
    void TearDown() override
    {
        obra_libera(&obra_);
        replant_libera_opciones_cota(&o_);
        capa_libera_capas(&capas_);
        PruebaObra::TearDown();
    }
    // The marks of floor planta with the flags into a new plot file, read back.
    prueba_fpl_t dibuja(int16_t planta, int16_t punto_fijo, int16_t pos, int16_t esquinas = 0, int16_t anchos = 0,
                        int16_t referencia = -1)
    {
        vplan_salida_t *s = vplan_crea_salida_fpl(kRuta);
        vplan_define_capa(s, 1, "Marcas", 1, 7, 0, 0);
        vplan_pon_capa(s, 1);
        replant_reinicia_capas(&o_);   // as the overlay does before its steps
        pil_anade_cotas_de_pilares(s, "", &obra_, planta, punto_fijo, pos, esquinas ? &esquinas : NULL, anchos, 0, 0,
                                   50, &grupo_, &o_, NULL, referencia >= 0 ? &referencia : NULL);
        vplan_cierra_salida(s);
        return prueba_lee_fpl(kRuta);
    }
    static std::vector<std::string> textos(const prueba_fpl_t &f)
    {
        std::vector<std::string> t;
        for (const auto &x : f.textos) t.push_back(x.texto);
        std::sort(t.begin(), t.end());
        return t;
    }
    static int circulos_en(const prueba_fpl_t &f, double x, double y)   // model metres at 1:50
    {
        int n = 0;
        for (const auto &c : f.circulos)
            if (std::fabs(c[0] - x / 50) < 1e-6 && std::fabs(c[1] - y / 50) < 1e-6 && std::fabs(c[2] - 0.002) < 1e-6)
                n++;
        return n;
    }
    // A wall type of the points and legs placed at a new point at the
    // origin, on groups gpi..gpf, widths izq / der on every floor.
    void pantalla(const char *ref, const std::vector<std::array<double, 2>> &xy,
                  const std::vector<std::array<uint16_t, 2>> &tramos, uint16_t gpi, uint16_t gpf, uint16_t izq = 150,
                  uint16_t der = 150, double px = 0, double py = 0)
    {
        void *d = NULL;
        cpant_crea_pantalla(&d, &obra_);
        pantalla_t *pt = (pantalla_t *)d;
        pt->gpi = gpi;
        pt->gpf = gpf;
        obra_plantas_de_grupos(&obra_, gpi, gpf, &pt->primeraPlanta, &pt->numPlantas);
        geo_t g;
        prueba_geo_pantalla(&g, reinterpret_cast<const double(*)[2]>(xy.data()), (uint16_t)xy.size(),
                            reinterpret_cast<const uint16_t(*)[2]>(tramos.data()), (uint16_t)tramos.size(), izq, der,
                            pt);
        const uint16_t tipo = obra_.pantallas->numGeoTipo;
        geo_pon_tipo(obra_.pantallas, tipo, &g, &obra_);
        geoUsada_t u;
        obra_pantusada_defecto(&obra_, &u);
        u.geoTipo = tipo;
        cad_libera(u.pantUsada.ref);
        u.pantUsada.ref = cad_duplica(ref);
        obra_inserta_pantusada(&obra_, &u, prueba_anyade_punto(obra_.puntos, px, py));
        obra_libera_geousada(&obra_, &u);
    }
    capas_t capas_ = {};
    opcCota_t o_;
    std::vector<lineaReplanteo_t> h_, v_;
    lineasReplanteo_t grupo_;
    obra_t obra_{};
};

// Which columns a floor marks: P1 on groups 0..2 (floors 1, 2) stands on
// floors 0..2 and on the foundation, P2 on groups 2..4 (floors 3, 4) on
// floors 2..4 and, founded on a transfer, not on the foundation.
TEST_F(MarcasPilares, LosPilaresDeCadaPlanta)
{
    const uint16_t p1 = prueba_pilar_en_grupos(&obra_, "P1", 0, 2, 2.0, 1.0);
    const uint16_t p2 = prueba_pilar_en_grupos(&obra_, "P2", 2, 4, 5.0, 3.0);
    obra_.pilar[p1].fijacion = 0;
    obra_.pilar[p2].fijacion = 0;
    obra_.pilar[p2].cimentacion_o_apeo = 'A';
    struct Caso {
        int16_t planta;
        int p1, p2;
    } casos[] = {{-1, 1, 0}, {1, 1, 0}, {2, 1, 1}, {3, 0, 1}, {4, 0, 1}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.planta);
        const prueba_fpl_t f = dibuja(c.planta, 1, 0);
        ASSERT_TRUE(f.completo);
        EXPECT_EQ(circulos_en(f, 2.0, 1.0), c.p1);
        EXPECT_EQ(circulos_en(f, 5.0, 3.0), c.p2);
        EXPECT_TRUE(f.textos.empty());   // no position flag: no dimension
    }
    // founded on the foundation, P2 is on the foundation's drawing too
    obra_.pilar[p2].cimentacion_o_apeo = 'C';
    EXPECT_EQ(circulos_en(dibuja(-1, 1, 0), 5.0, 3.0), 1);
    // neither flag: nothing drawn, nothing said
    const prueba_fpl_t nada = dibuja(1, 0, 0);
    EXPECT_TRUE(nada.circulos.empty());
    EXPECT_TRUE(nada.textos.empty());
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

// P1 centred at (2, 1): 2 m to the vertical "1", 1 m to the horizontal "A";
// with the corner flag its 0.30 section's corners (1.85, 0.85) and (2.15,
// 1.15): 185 / 85 and 215 / 115.
TEST_F(MarcasPilares, PosicionDelPilarALasLineasMasCercanas)
{
    const uint16_t p1 = prueba_pilar_en_grupos(&obra_, "P1", 0, 2, 2.0, 1.0);
    obra_.pilar[p1].fijacion = 0;
    prueba_fpl_t f = dibuja(1, 0, 1);
    EXPECT_TRUE(f.circulos.empty());
    EXPECT_EQ(textos(f), (std::vector<std::string>{"100", "200"}));
    f = dibuja(1, 1, 1, 1);
    EXPECT_EQ(textos(f), (std::vector<std::string>{"115", "185", "215", "85"}));
    EXPECT_EQ(circulos_en(f, 1.85, 0.85), 1);
    EXPECT_EQ(circulos_en(f, 2.15, 1.15), 1);
    EXPECT_EQ(circulos_en(f, 2.0, 1.0), 0);
    // on the dimension layer
    for (const auto &c : f.circulos) EXPECT_EQ(f.capas.at((int)c[3]), o_.capaCotas.nombre);
}

// A rectangular wall (1, 1)-(3, 1)-(3, 2)-(1, 2): lower-left 100 / 100,
// lower-right 300 (x only; to 0, the first of two lines 3 m away),
// upper-left 200 (y only), upper-right none; four marks.
TEST_F(MarcasPilares, VerticesDeUnaPantallaRectangular)
{
    pantalla("M1", {{1, 1}, {3, 1}, {3, 2}, {1, 2}}, {{0, 1}, {1, 2}, {2, 3}, {3, 0}}, 1, 2);
    const prueba_fpl_t f = dibuja(1, 1, 1);
    ASSERT_TRUE(f.completo);
    EXPECT_EQ(textos(f), (std::vector<std::string>{"100", "100", "200", "300"}));
    for (const auto &v : std::vector<std::array<double, 2>>{{1, 1}, {3, 1}, {3, 2}, {1, 2}})
        EXPECT_EQ(circulos_en(f, v[0], v[1]), 1);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
    // floor 4 lies beyond the wall (groups 1, 2: floors 2, 3; drawn on 1..3)
    EXPECT_TRUE(dibuja(4, 1, 1).circulos.empty());
}

// Widths 150 / 150 across the leg (1, 1)-(3, 1) at its midpoint: "15" and
// "15"; a right width of 0 gives one span "15".
TEST_F(MarcasPilares, AnchosDeLosTramos)
{
    pantalla("M1", {{1, 1}, {3, 1}}, {{0, 1}}, 1, 2);
    std::vector<std::string> t = textos(dibuja(1, 0, 1, 0, 1));
    EXPECT_EQ(std::count(t.begin(), t.end(), std::string("15")), 2);
    pantalla("M2", {{1, 3}, {3, 3}}, {{0, 1}}, 1, 2, 150, 0);
    t = textos(dibuja(1, 0, 1, 0, 1));
    EXPECT_EQ(std::count(t.begin(), t.end(), std::string("15")), 3);
}

// A wall vertex without a leg is left out with one warning naming the wall;
// its two other vertices keep their marks.
TEST_F(MarcasPilares, VerticeSinLadosSeDejaConUnAviso)
{
    pantalla("M7", {{1, 1}, {3, 1}, {5, 3}}, {{0, 1}}, 1, 2);
    const prueba_fpl_t f = dibuja(1, 1, 0);
    EXPECT_EQ(circulos_en(f, 1, 1), 1);
    EXPECT_EQ(circulos_en(f, 3, 1), 1);
    EXPECT_EQ(circulos_en(f, 5, 3), 0);
    EXPECT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_TRUE(prueba_caja_nombra(0, "M7"));
}

// The reference-mark flag dimensions the wall's own point as a point: the
// leg (0, 0)-(1, 0) of a wall placed at (2, 1.5) has its vertices at
// (2, 1.5) and (3, 1.5), marked only; the point is 200 from the line
// x = 0 and 150 from y = 0.  Flag 0, or none, adds nothing; without either
// of the two flags the wall is not drawn, its point neither.
TEST_F(MarcasPilares, PuntoDeReferenciaDeUnaPantalla)
{
    pantalla("M3", {{0, 0}, {1, 0}}, {{0, 1}}, 1, 2, 150, 150, 2, 1.5);
    prueba_fpl_t f = dibuja(1, 1, 0, 0, 0, 1);
    EXPECT_EQ(textos(f), (std::vector<std::string>{"150", "200"}));
    EXPECT_EQ(circulos_en(f, 2, 1.5), 1);
    EXPECT_EQ(circulos_en(f, 3, 1.5), 1);
    EXPECT_TRUE(textos(dibuja(1, 1, 0, 0, 0, 0)).empty());
    EXPECT_TRUE(textos(dibuja(1, 1, 0)).empty());
    EXPECT_TRUE(dibuja(1, 0, 0, 0, 0, 1).textos.empty());
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

}   // namespace
