// Tests of the side ranges and the point adjustment of the
// equivalent-diameter dialog, and of the dialog itself: sides typed within
// and beyond their ranges, a click on its graph, the curve by pixels, and
// the dialog reached from the duct section dialog.
#include "dgeqdiam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "dgconhor.h"
#include "dialogos_conductos.h"
#include "diamequi.h"
#include "prueba_conductos.h"

namespace {

opc_conductos_t opciones()
{
    opc_conductos_t o{};
    const double v[8] = {0.2, 0.75, 6, 2, 15, 0.1, 3, 10};
    for (int i = 0; i < 8; i++) o.valor[i] = v[i];
    return o;
}

TEST(DgEqDiam, RangosDeUnaSeccion)
{
    const opc_conductos_t o = opciones();
    dgeqdiam_rangos_t r;
    ASSERT_TRUE(dgeqdiam_rangos(&o, 0.3, 0.2, &r));
    const double De = diamequi_diametro(0.3, 0.2);
    // inside every range the matching side keeps the ratio within relacion_max
    EXPECT_LE(diamequi_lado(0.2, 0.3, r.x_min), 3 * r.x_min + 1e-9);
    EXPECT_GT(diamequi_lado(0.2, 0.3, r.x_min - 0.01), 3 * (r.x_min - 0.01));
    EXPECT_LE(diamequi_lado(0.3, 0.2, r.y_min), 3 * r.y_min + 1e-9);
    EXPECT_LE(r.x_max, 0.2 * 3 + 1e-9);
    EXPECT_LE(r.y_max, 0.3 * 3 + 1e-9);
    EXPECT_GE(r.x_max, 0.3 - 1e-9);
    EXPECT_GE(r.y_max, 0.2 - 1e-9);
    EXPECT_GE(diamequi_lado(0.2, 0.3, r.x_max), r.y_min - 1e-9);
    EXPECT_NEAR(diamequi_diametro(r.x_max, diamequi_lado(0.2, 0.3, r.x_max)), De, 0.001);
}

TEST(DgEqDiam, LosLadosInicialesNoAbrenElDialogo)
{
    const opc_conductos_t o = opciones();
    dgeqdiam_rangos_t r;
    EXPECT_FALSE(dgeqdiam_rangos(&o, 0.1, 0.1, &r));
    EXPECT_TRUE(dgeqdiam_rangos(&o, 0.1, 0.11, &r));
}

// The equivalent diameter of a 0.3 x 0.2 duct, by the textbook formula
// 1.3 (a b)^0.625 / (a + b)^0.25: 266.4 mm.
TEST(DgEqDiam, DiametroEquivalenteDeLosManuales)
{
    EXPECT_NEAR(diamequi_diametro(0.3, 0.2), 0.2664, 0.00005);
}

// With a ratio of 1 no side may exceed the other: both ranges close, in
// steps of 0.01, on the square of the same De.
TEST(DgEqDiam, ConRelacionUnoLosRangosSeCierranEnElCuadrado)
{
    opc_conductos_t o = opciones();
    o.valor[6] = 1.0;
    dgeqdiam_rangos_t r;
    ASSERT_TRUE(dgeqdiam_rangos(&o, 0.3, 0.2, &r));
    // the square of the same De: De(c, c) = 1.3 c^1.25 / (2c)^0.25
    const double De = diamequi_diametro(0.3, 0.2);
    const double c = De * std::pow(2.0, 0.25) / 1.3;
    EXPECT_NEAR(r.x_min, c, 0.01 + 1e-9);
    EXPECT_NEAR(r.y_min, c, 0.01 + 1e-9);
    EXPECT_GE(r.x_min, c - 1e-9);   // the first step that passes
    EXPECT_GE(r.y_min, c - 1e-9);
}

// Whatever the searches give, the starting sides stay inside their ranges;
// options with a ratio below 1 or no minimum side open nothing.
TEST(DgEqDiam, LosLadosDeEntradaQuedanEnSusRangosYLasOpcionesSinSentidoSeRehusan)
{
    struct Caso {
        double a, b, rel, lado;
        bool abre;
    };
    const Caso casos[] = {
        {0.3, 0.2, 3, 0.1, true},  {0.5, 0.1, 2, 0.1, true},  {0.1, 0.5, 2, 0.1, true},
        {0.3, 0.2, 1, 0.1, true},  {0.3, 0.2, 0.5, 0.1, false}, {0.3, 0.2, 3, 0.0, false},
        {0.3, 0.2, 3, -0.1, false}, {0.1, 0.1, 3, 0.1, false},
    };
    for (const Caso &k : casos) {
        opc_conductos_t o = opciones();
        o.valor[5] = k.lado;
        o.valor[6] = k.rel;
        dgeqdiam_rangos_t r;
        ASSERT_EQ(dgeqdiam_rangos(&o, k.a, k.b, &r) == CIERTO, k.abre) << k.a << " " << k.b << " " << k.rel;
        if (!k.abre) {
            double a = k.a, b = k.b;
            EXPECT_EQ(dgeqdiam_edita_lados(&o, &a, &b), 0);
            EXPECT_EQ(a, k.a);
            EXPECT_EQ(b, k.b);
            continue;
        }
        EXPECT_GE(r.x_max, k.a) << k.a << " " << k.b << " " << k.rel;
        EXPECT_GE(r.y_max, k.b) << k.a << " " << k.b << " " << k.rel;
    }
}

TEST(DgEqDiam, ElPuntoArrastradoQuedaEnLaCurvaYEnSusRangos)
{
    const opc_conductos_t o = opciones();
    dgeqdiam_rangos_t r;
    ASSERT_TRUE(dgeqdiam_rangos(&o, 0.3, 0.2, &r));
    // beyond x_max: at x_max with its matching height
    double x = 5.0, y = 0.0;
    dgeqdiam_ajusta_punto(&r, 0.3, 0.2, &x, &y);
    EXPECT_NEAR(x, r.x_max, 1e-9);
    EXPECT_NEAR(y, diamequi_lado(0.2, 0.3, r.x_max), 1e-9);
    // taller than wide: the width follows the height
    x = 0.0;
    y = 0.333;
    dgeqdiam_ajusta_punto(&r, 0.3, 0.2, &x, &y);
    EXPECT_NEAR(y, 0.33, 1e-9);
    EXPECT_NEAR(diamequi_diametro(x, y), diamequi_diametro(0.3, 0.2), 0.001);
}

}  // namespace

#include "dgconhor.h"

namespace {

TEST(DgConHor, ConversionesDeIgualArea)
{
    EXPECT_NEAR(dgconhor_a_circular(0.3, 0.2), 0.30, 1e-12);   // 0.276
    EXPECT_NEAR(dgconhor_a_rectangular(0.3), 0.25, 1e-12);     // 0.266
}

TEST(DgConHor, BotonDelDiametroEquivalente)
{
    const opc_conductos_t o = opciones();
    EXPECT_TRUE(dgconhor_muestra_equivalente(&o, 0.3, 0.2));
    EXPECT_FALSE(dgconhor_muestra_equivalente(&o, 0.1, 0.1));   // both at lado_inicial
    EXPECT_FALSE(dgconhor_muestra_equivalente(&o, 0.0, 0.0));   // a circle
    EXPECT_FALSE(dgconhor_muestra_equivalente(&o, 0.9, 0.3));   // three times the height
    EXPECT_TRUE(dgconhor_muestra_equivalente(&o, 0.89, 0.3));
}

class DialogoEquivalente : public ArbObra {
protected:
    void SetUp() override
    {
        ArbObra::SetUp();
        acciones().clear();
        dgeqdiam_pon_observador(responde);
        dgconhor_pon_observador(responde);
        o.opc_conductos = opciones();
    }
    void TearDown() override
    {
        dgeqdiam_pon_observador(nullptr);
        dgconhor_pon_observador(nullptr);
        ArbObra::TearDown();
    }
    static std::string texto(qdlog d, int16_t id) { return dlg_GetTextoItem(dlg_GetItem(d, id)); }
};

// 0.3 x 0.2 (De 0.2664): a width of 0.4 typed gives the height 0.1565 at
// the same De; a width beyond x_max is refused and the items keep the
// current sides; the curve of equal De is drawn in colour 1 and the
// starting values stay in items 2, 4 and 6.  Accepted, the new sides.
TEST_F(DialogoEquivalente, LadosTecleadosYCurva)
{
    std::string de_inicial, alto_nuevo, tras_fuera, a0;
    bool curva = false, fuera_de_curva = true;
    acciones().push_back([&](qdlog d) {
        de_inicial = texto(d, 6);
        teclea(d, 8, "0.4");
        alto_nuevo = texto(d, 9);
        teclea(d, 8, "5");
        tras_fuera = texto(d, 8);
        a0 = texto(d, 2);
        dlg_RedibujaItem(d, dlg_GetItem(d, USR_GRAFICA));
        auto color = [&](double x, double y, int16_t c) {
            int16_t px, py;
            dgeqdiam_pixel(x, y, &px, &py);
            for (int dy = -1; dy <= 1; dy++)
                for (int dx = -1; dx <= 1; dx++)
                    if (pixel(d, px + dx, py + dy) == pal_Color(c)) return true;
            return false;
        };
        curva = color(0.35, diamequi_lado(0.2, 0.3, 0.35), 1);
        fuera_de_curva = color(0.35, diamequi_lado(0.2, 0.3, 0.35) + 0.1, 1);
        dlg_TerminaDlog(1);
    });
    double a = 0.3, b = 0.2;
    ASSERT_EQ(dgeqdiam_edita_lados(&o.opc_conductos, &a, &b), 1);
    EXPECT_EQ(de_inicial, "0.27");
    EXPECT_EQ(alto_nuevo, "0.16");
    EXPECT_EQ(tras_fuera, "0.4");
    EXPECT_EQ(a0, "0.3");
    EXPECT_TRUE(curva);
    EXPECT_FALSE(fuera_de_curva);
    EXPECT_DOUBLE_EQ(a, 0.4);
    EXPECT_NEAR(b, 0.1565, 0.0005);
    EXPECT_NEAR(diamequi_diametro(a, b), diamequi_diametro(0.3, 0.2), 0.001);
}

// A click on the graph past its right end puts the sides at x_max with
// the matching height; cancel gives nothing back.
TEST_F(DialogoEquivalente, ClicEnLaGraficaYCancelar)
{
    dgeqdiam_rangos_t r;
    ASSERT_TRUE(dgeqdiam_rangos(&o.opc_conductos, 0.3, 0.2, &r));
    std::string ancho;
    acciones().push_back([&](qdlog d) {
        qitem g = dlg_GetItem(d, USR_GRAFICA);
        evento_t e{};
        e.tipo = _EVT_MOUSE;
        e.boton = '1';
        e.posicion = ((uint32_t)(uint16_t)((g->ritem.top + g->ritem.bottom) / 2) << 16) | (uint16_t)(g->ritem.right - 3);
        g->func(d, g, &e);
        ancho = texto(d, 8);
        dlg_TerminaDlog(1);
    });
    double a = 0.3, b = 0.2;
    ASSERT_EQ(dgeqdiam_edita_lados(&o.opc_conductos, &a, &b), 1);
    EXPECT_NEAR(a, r.x_max, 1e-9) << ancho;
    EXPECT_NEAR(diamequi_diametro(a, b), diamequi_diametro(0.3, 0.2), 0.002);
    acciones().push_back([](qdlog d) {
        teclea(d, 8, "0.4");
        dlg_TerminaDlog(0);
    });
    a = 0.3, b = 0.2;
    EXPECT_EQ(dgeqdiam_edita_lados(&o.opc_conductos, &a, &b), 0);
    EXPECT_DOUBLE_EQ(a, 0.3);
    // both sides at lado_inicial: the dialog does not open
    a = b = 0.1;
    EXPECT_EQ(dgeqdiam_edita_lados(&o.opc_conductos, &a, &b), 0);
}

// The pointer moving over the graph: a temporary marker follows its
// adjusted point (the pixels under its vertical line change) and goes
// when the pointer moves on (they come back); the current sides stay until
// a click, which takes the point under it.
TEST_F(DialogoEquivalente, UnMarcadorTemporalSigueAlPunteroSobreLaGrafica)
{
    dgeqdiam_rangos_t r;
    ASSERT_TRUE(dgeqdiam_rangos(&o.opc_conductos, 0.3, 0.2, &r));
    std::string ancho_tras_mover;
    bool marcado = false, quitado = false;
    acciones().push_back([&](qdlog d) {
        qitem g = dlg_GetItem(d, USR_GRAFICA);
        dlg_RedibujaItem(d, g);
        auto evento = [&](double x, double y, char boton) {
            int16_t px, py;
            dgeqdiam_pixel(x, y, &px, &py);
            evento_t e{};
            e.tipo = _EVT_MOUSE;
            e.boton = (BYTE)boton;
            e.posicion = ((uint32_t)(uint16_t)py << 16) | (uint16_t)px;
            g->func(d, g, &e);
        };
        // a width to the right of the start, its matching height
        const double x1 = 0.38, y1 = diamequi_lado(0.2, 0.3, 0.38);
        int16_t px, py;
        dgeqdiam_pixel(x1, (r.y_min + y1) / 2, &px, &py);   // on the marker's vertical line
        const plat_color_t antes = pixel(d, px, py);
        evento(x1, y1, '0');
        marcado = pixel(d, px, py) != antes;
        evento(0.34, diamequi_lado(0.2, 0.3, 0.34), '0');
        quitado = pixel(d, px, py) == antes;
        ancho_tras_mover = texto(d, 8);
        evento(x1, y1, '1');
        dlg_TerminaDlog(1);
    });
    double a = 0.3, b = 0.2;
    ASSERT_EQ(dgeqdiam_edita_lados(&o.opc_conductos, &a, &b), 1);
    EXPECT_TRUE(marcado);
    EXPECT_TRUE(quitado);
    EXPECT_EQ(ancho_tras_mover, "0.3");
    EXPECT_NEAR(a, 0.38, 1e-9);
    EXPECT_NEAR(diamequi_diametro(a, b), diamequi_diametro(0.3, 0.2), 0.002);
}

// From the section dialog's item 9: 0.3 x 0.2 traded for a width of 0.4,
// the section keeps rectangular with the new height.
TEST_F(DialogoEquivalente, DesdeElDialogoDeSeccion)
{
    acciones().push_back([](qdlog d) {
        qitem it = dlg_GetItem(d, 9);
        it->func(d, it, nullptr);
        dlg_TerminaDlog(1);
    });
    acciones().push_back([](qdlog d) {
        teclea(d, 8, "0.4");
        dlg_TerminaDlog(1);
    });
    cond_seccion_horz_t s;
    obra_seccion_horz_defecto(&s);
    s.dim[0] = 0.3;
    s.dim[1] = 0.2;
    ASSERT_EQ(dgconhor_dialogo(&o, -1, &s), 1);
    EXPECT_EQ(s.tipo, COND_RECTANGULAR);
    EXPECT_DOUBLE_EQ(s.dim[0], 0.4);
    EXPECT_NEAR(s.dim[1], 0.1565, 0.0005);
}

}  // namespace
