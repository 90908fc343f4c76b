// The drawing of dimension geometries: values, levels, guide lines and the
// group view on a recording channel over the headless screen, and the
// dimension lines, arrowheads, origin symbol and border dimensions by the
// pixels of the screen itself.
#include "cotadib.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "cotavist.h"
#include "prueba_dispositivo.h"
#include "prueba_fuentes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_unidad.h"
#include "punto.h"
#include "genusfon.h"

namespace {

const cota_ref_t NULO = cota_punto_nulo();
cota_ref_t B(uint16_t i) { return cota_ref(i, CIERTO); }

struct Texto {
    std::string valor;
    double x, y;
};

class DibujoCotas : public ::testing::Test {
protected:
    UnidadPrueba unidad;
    pantalla_planta_t pantalla{};
    vplan_salida_t *pant = nullptr;
    DispositivoPrueba d;
    geo_t g{};
    void SetUp() override
    {
        prueba_instala_fuentes(unidad.actual());
        pantalla_planta_abre(&pantalla);
        pant = vplpanta_pantalla_entorno();
        cdib_inicia_capas(pant);
        ventana(0, 0, 8, 6);
        cvis_pon_general();
        cota_inic_geo(&g, 0, NULL, NULL, NULL, NULL, NULL, NULL);
    }
    void TearDown() override
    {
        cota_libera_geo(&g, NULL, NULL);
        cvis_pon_general();
        pantalla_planta_cierra(&pantalla);
        gen_Termina();   // the glyph files are on this test's drive
    }
    void ventana(double x0, double y0, double x1, double y1)
    {
        punto_t a = {x0, y0}, b = {x1, y1};
        esc_CambiaVentanaPantalla(&a, &b);
        vplpanta_cambia_ventana_pant(pant, ZONA_PANTALLA);
    }
    uint16_t coord(cota_ref_t rx, double ix, cota_ref_t ry, double iy, BOOL *asoc = NULL)
    {
        return cota_anyade_coord(&rx, ix, &ry, iy, NULL, asoc, &g.PunBase, g.numAsoc);
    }
    // The calls a drawing makes on a recording channel placed over the screen.
    template <class F> std::vector<std::string> graba(F f)
    {
        vplan_salida_t *s = d.abre(SALIDA_PANTALLA);
        cdib_inicia_capas(s);   // the same numbers as on the screen
        d.llamadas.clear();
        f();
        std::vector<std::string> r = d.llamadas;
        vplan_destruye_salida(s);
        return r;
    }
    static std::vector<Texto> textos(const std::vector<std::string> &ll)
    {
        std::vector<Texto> r;
        for (const std::string &l : ll) {
            char v[64];
            double x, y;
            if (sscanf(l.c_str(), "texto '%63[^']' %lf %lf", v, &x, &y) == 3) r.push_back({v, x, y});
        }
        return r;
    }
    // Lines x = v (vertical) or y = v across most of the window.
    static int guias(const std::vector<std::string> &ll, bool vertical, double v)
    {
        int n = 0;
        for (const std::string &l : ll) {
            double a, b, c, e;
            if (sscanf(l.c_str(), "linea %lf %lf %lf %lf", &a, &b, &c, &e) != 4) continue;
            if (vertical && std::fabs(a - v) < 1e-9 && std::fabs(c - v) < 1e-9 && std::fabs(e - b) > 5) n++;
            if (!vertical && std::fabs(b - v) < 1e-9 && std::fabs(e - v) < 1e-9 && std::fabs(c - a) > 7) n++;
        }
        return n;
    }
    static const Texto *busca(const std::vector<Texto> &t, const std::string &v)
    {
        for (const Texto &k : t)
            if (k.valor == v) return &k;
        return nullptr;
    }
};

TEST_F(DibujoCotas, ElValorSeRedondeaAlMilesimoYUnoNuloNoSeDibuja)
{
    struct {
        double valor;
        const char *texto;   // nullptr: nothing drawn at all
    } casos[] = {{2.0004, "2"}, {-3.25, "3.25"}, {0.0004, nullptr}, {-0.0004, nullptr}, {1.2345, "1.235"}};
    for (const auto &c : casos) {
        auto ll = graba([&] { cdib_acota(vplan_salida_actual(), 1, 1, 5, 1, c.valor, 0); });
        auto t = textos(ll);
        if (c.texto == nullptr) {
            for (const std::string &l : ll) EXPECT_NE(l.rfind("linea", 0), 0u) << c.valor << ": " << l;
            EXPECT_TRUE(t.empty()) << c.valor;
        } else {
            ASSERT_EQ(t.size(), 1u) << c.valor;
            EXPECT_EQ(t[0].valor, c.texto);
            EXPECT_NEAR(t[0].x, 3, 1e-9);
            EXPECT_NEAR(t[0].y, 1.06, 1e-9);   // 0.3 h to the left of the reading direction
        }
    }
}

// p0 (1, 1) from the origin; p1 (5, 1) 4 to its right; p2, p3 on p0-p1 at
// 1.5 and 2.5; p4 (3, 1): 2 back from p1 on p0's line, where p1's own
// dimension runs the other way.
TEST_F(DibujoCotas, LosNivelesApilanLasCotasQueEmpiezanEnElMismoPunto)
{
    coord(NULO, 1, NULO, 1);
    coord(B(0), 4, B(0), 0);
    cota_anyade_alin(B(0), B(1), 1.5, NULL, NULL, &g.PunBase, 0);
    cota_anyade_alin(B(0), B(1), 2.5, NULL, NULL, &g.PunBase, 0);
    coord(B(1), -2, B(0), 0);
    auto t = textos(graba([&] { egeo_dibuja_puntos(&g.PunBase); }));
    struct {
        const char *valor;
        double x, y;
        int16_t nivel;
    } esperados[] = {
        {"4", 3, 1.06, 0},       // p1 from p0
        {"1.5", 1.75, 1.06, 0},  // p2 from p0
        {"2.5", 2.25, 1.38, 1},  // p3 from p0, the same way as p2: 0.32 further
        {"2", 4, 1.38, 1},       // p4 from p1, over p1's own dimension
    };
    for (const auto &e : esperados) {
        const Texto *k = busca(t, e.valor);
        ASSERT_NE(k, nullptr) << e.valor;
        EXPECT_NEAR(k->x, e.x, 1e-9) << e.valor;
        EXPECT_NEAR(k->y, e.y, 1e-9) << e.valor;
    }
    EXPECT_EQ(egeo_nivel_alin(2, &g.PunBase), 0);
    EXPECT_EQ(egeo_nivel_alin(3, &g.PunBase), 1);
    EXPECT_EQ(egeo_nivel_x(4, &g.PunBase), 1);
    // The vertical dimension of p0 stands to the left of its upward line.
    const Texto *k = busca(t, "1");
    ASSERT_NE(k, nullptr);
    // Opposite distances from the same point both stay at level 0.
    cota_anyade_alin(B(1), B(0), 1, NULL, NULL, &g.PunBase, 0);
    cota_anyade_alin(B(1), B(0), -1, NULL, NULL, &g.PunBase, 0);
    EXPECT_EQ(egeo_nivel_alin(5, &g.PunBase), 0);
    EXPECT_EQ(egeo_nivel_alin(6, &g.PunBase), 0);
}

TEST_F(DibujoCotas, UnaGuiaPorValorYElOrigenConLasDos)
{
    coord(NULO, 2, NULO, 1);    // (2, 1)
    coord(B(0), 0, NULO, 3);    // (2, 3): x already has its guide
    cota_anyade_horver(NULO, 6, 'V', NULL, NULL, &g.PunBase, 0);   // the line x = 6: no guide of its own
    coord(B(2), 0, NULO, 2);    // (6, 2): x = 6 is in use now and gets its guide
    auto ll = graba([&] { egeo_dibuja_puntos(&g.PunBase); });
    EXPECT_EQ(guias(ll, true, 0), 1);
    EXPECT_EQ(guias(ll, false, 0), 1);
    EXPECT_EQ(guias(ll, true, 2), 1);
    EXPECT_EQ(guias(ll, false, 1), 1);
    EXPECT_EQ(guias(ll, false, 3), 1);
    EXPECT_EQ(guias(ll, true, 6), 1);
    EXPECT_EQ(guias(ll, false, 2), 1);
}

// Base points b0 (1, 1) in set 0, b1 (3, 1) only in set 1, b2 (5, 2.5)
// in set 0 measured in x from b1 and in y from b0.
TEST_F(DibujoCotas, EnLaVistaDeGrupoLoQueNoEsDelGrupoNoSeDibuja)
{
    cota_inserta_asoc(0, 1, &g, 1);
    cota_inserta_asoc(1, 1, &g, 1);
    auto solo = [&](uint16_t k) {
        BOOL *a = cota_crea_asoc(FALSO, 2);
        a[k] = CIERTO;
        return a;
    };
    coord(NULO, 1, NULO, 1, solo(0));
    coord(B(0), 2, B(0), 0, solo(1));
    coord(B(1), 2, B(0), 1.5, solo(0));
    cvis_pon_grupo(0, 1);
    auto t = textos(graba([&] { egeo_dibuja_puntos(&g.PunBase); }));
    EXPECT_NE(busca(t, "1.5"), nullptr);   // b2's y dimension from b0
    EXPECT_EQ(busca(t, "2"), nullptr);     // b1's own and b2's x dimension from b1
    cvis_pon_general();
    t = textos(graba([&] { egeo_dibuja_puntos(&g.PunBase); }));
    int dos = 0;
    for (const Texto &k : t) dos += k.valor == "2";
    EXPECT_EQ(dos, 2);
}

/* ---------------------------------------------------------------- pixels of the screen */

TEST_F(DibujoCotas, LaLineaDeCotaSuNivelYSusFlechasEnPantalla)
{
    pantalla_planta_blanco();
    cdib_acota(pant, 2, 2, 6, 2, 4, 0);
    cdib_acota(pant, 2, 4, 6, 4, 4, 1);
    auto tinta = pantalla_planta_tinta;
    // Level 0: the line 0.06 above the points, nothing on the points' line.
    EXPECT_GT(tinta(2.7, 2.05, 2.9, 2.07), 0);
    EXPECT_EQ(tinta(2.7, 1.97, 2.9, 2.02), 0);
    // Level 1: 0.38 above.
    EXPECT_GT(tinta(2.7, 4.37, 2.9, 4.39), 0);
    EXPECT_EQ(tinta(2.7, 4.04, 2.9, 4.08), 0);
    // Arrowheads: strokes 0.1 along and 0.05 aside at each end, none halfway.
    EXPECT_GT(tinta(2.06, 2.09, 2.09, 2.105), 0);
    EXPECT_GT(tinta(5.91, 2.09, 5.94, 2.105), 0);
    EXPECT_EQ(tinta(2.5, 2.09, 2.6, 2.11), 0);
    // The value stands over the middle of the line.
    EXPECT_GT(tinta(3.9, 2.1, 4.1, 2.3), 0);
    // The origin symbol: the two arrows.
    cdib_dibuja_origen(pant);
    EXPECT_GT(tinta(0.18, -0.06, 0.23, 0.06), 0);
    EXPECT_GT(tinta(-0.06, 0.18, 0.06, 0.23), 0);
}

TEST_F(DibujoCotas, LaCotaDeBordeGuardaSuDistanciaAlBordeYGiraConLaVista)
{
    auto columna = [](double x) {
        double y = 0;
        esc_PuntoAPixels(&x, &y);
        return x;
    };
    auto fila = [](double y) {
        double x = 0;
        esc_PuntoAPixels(&x, &y);
        return d_YSIZE() - 1 - y;
    };
    const double mh = std::max<double>(esc_MetrosAPixels(1.2 * CDIB_ALTO_TEXTO), d_FONTX());
    EXPECT_NEAR(columna(cdib_posicion_borde('H', 1, 3)), d_PANTX() + mh + 2, 1.01);
    ventana(-10, -10, 30, 20);   // zoomed out: the same pixels from the border
    const double mh2 = std::max<double>(esc_MetrosAPixels(1.2 * CDIB_ALTO_TEXTO), d_FONTX());
    EXPECT_NEAR(columna(cdib_posicion_borde('H', 1, 3)), d_PANTX() + mh2 + 2, 1.01);
    const double mv = std::max<double>(esc_MetrosAPixels(1.2 * CDIB_ALTO_TEXTO), d_FONTY());
    EXPECT_NEAR(fila(cdib_posicion_borde('V', 1, 3)), d_PANTY() + d_PANTYSIZE() - 2 - mv, 1.01);
    // Drawn: ink next to the left border over the measured stretch.
    pantalla_planta_blanco();
    cdib_acota_horver(pant, 'H', 1, 6, 5);
    const double p = cdib_posicion_borde('H', 1, 6);
    EXPECT_GT(pantalla_planta_tinta(p - 0.5, 2, p + 0.5, 5), 0);
    EXPECT_EQ(pantalla_planta_tinta(p + 2, 2, p + 10, 5), 0);
    // A quarter turn: 'H' to the bottom border, 'V' to the left one.
    esc_SetGiro(1, 0, 1);
    ventana(-10, -10, 30, 20);
    double x = cdib_posicion_borde('H', 1, 3), y = 0;
    esc_PuntoAPixels(&x, &y);
    EXPECT_NEAR(d_YSIZE() - 1 - y, d_PANTY() + d_PANTYSIZE() - 2 - mh2, 1.01);
    x = 0;
    y = cdib_posicion_borde('V', 1, 3);
    esc_PuntoAPixels(&x, &y);
    EXPECT_NEAR(x, d_PANTX() + mv + 2, 1.01);
    esc_SetGiro(0, 1, 0);
}

}   // namespace
