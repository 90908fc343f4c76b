// Tests of the elbow and branch sketches: their geometry worked by hand,
// the mirror of a negative turn, the zero-turn elbow and the branch with
// valor2 0 (both once stopped the program), and the sketches drawn by the
// elbow and branch dialogs, read back by pixels.
#include "dibcond.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "dgbifur.h"
#include "dgcodo.h"
#include "dialogos_conductos.h"
#include "dxcolor.h"
#include "prueba_conductos.h"

namespace {

bool cerca(dibcond_punto_t p, double x, double y) { return std::fabs(p.x - x) < 1e-9 && std::fabs(p.y - y) < 1e-9; }

bool tiene_recta(const dibcond_dibujo_t &g, double ax, double ay, double bx, double by)
{
    for (int i = 0; i < g.numRectas; i++)
        if ((cerca(g.recta[i].a, ax, ay) && cerca(g.recta[i].b, bx, by)) ||
            (cerca(g.recta[i].a, bx, by) && cerca(g.recta[i].b, ax, ay)))
            return true;
    return false;
}

TEST(DibCond, CodoDeNoventaGrados)
{
    dibcond_dibujo_t g;
    dibcond_geometria_codo(0.2, 0.0, 1.0, 0.1, &g);
    EXPECT_TRUE(cerca(g.centro, 0.3, 0.3));
    EXPECT_TRUE(cerca(g.fin_interior, 0.4, 0.3));
    EXPECT_TRUE(cerca(g.fin_exterior, 0.6, 0.3));
    // incoming edges of 0.3 before the bend, outgoing ones vertical of 0.3
    EXPECT_TRUE(tiene_recta(g, 0.0, 0.2, 0.3, 0.2));
    EXPECT_TRUE(tiene_recta(g, 0.0, 0.0, 0.3, 0.0));
    EXPECT_TRUE(tiene_recta(g, 0.4, 0.3, 0.4, 0.6));
    EXPECT_TRUE(tiene_recta(g, 0.6, 0.3, 0.6, 0.6));
    ASSERT_EQ(g.numArcos, 2);
    EXPECT_DOUBLE_EQ(g.arco[0].radio, 0.1);
    EXPECT_DOUBLE_EQ(g.arco[1].radio, 0.3);
    double x0, y0, x1, y1;
    dibcond_limites_codo(&g, &x0, &y0, &x1, &y1);
    EXPECT_NEAR(x0, 0.0, 1e-12);
    EXPECT_NEAR(y0, 0.0, 1e-12);
    EXPECT_NEAR(x1, 0.6, 1e-12);
    EXPECT_NEAR(y1, 0.6, 1e-12);
}

// A negative turn is the mirror image of the positive one, for elbows and
// branches alike; a turn back (cos < 0) starts the bend on the other side.
TEST(DibCond, UnGiroNegativoEsLaImagenEspecular)
{
    struct Caso {
        const char *que;
        std::function<void(double, dibcond_dibujo_t *)> hace;
    } const CASOS[] = {
        {"codo", [](double s, dibcond_dibujo_t *g) { dibcond_geometria_codo(0.2, 0.5, s, 0.15, g); }},
        {"derivacion",
         [](double s, dibcond_dibujo_t *g) {
             dibcond_geometria_derivacion(0.2, 0.2, 0.1, 0.1, 0.15, 0.15, 0.6, s, 0.2, 0.5, g);
         }},
    };
    for (const Caso &c : CASOS) {
        SCOPED_TRACE(c.que);
        dibcond_dibujo_t p, n;
        c.hace(0.8, &p);
        c.hace(-0.8, &n);
        ASSERT_EQ(p.numRectas, n.numRectas);
        ASSERT_EQ(p.numArcos, n.numArcos);
        for (int i = 0; i < p.numRectas; i++) {
            EXPECT_TRUE(cerca(n.recta[i].a, p.recta[i].a.x, -p.recta[i].a.y)) << i;
            EXPECT_TRUE(cerca(n.recta[i].b, p.recta[i].b.x, -p.recta[i].b.y)) << i;
        }
        for (int i = 0; i < p.numArcos; i++) EXPECT_NE(p.arco[i].antihorario, n.arco[i].antihorario);
        EXPECT_TRUE(cerca(n.centro, p.centro.x, -p.centro.y));
    }
    dibcond_dibujo_t g;
    dibcond_geometria_codo(0.2, -0.5, 0.8, 0.1, &g);
    EXPECT_NEAR(g.centro.x, -0.3, 1e-12);
}

// Once an assertion: the elbow with a zero turn is the straight duct, its
// edges running on past the fitting, and no arc.
TEST(DibCond, CodoSinGiroEsElConductoRecto)
{
    dibcond_dibujo_t g;
    dibcond_geometria_codo(0.2, 1.0, 0.0, 0.1, &g);
    EXPECT_EQ(g.numArcos, 0);
    EXPECT_TRUE(tiene_recta(g, 0.0, 0.2, 0.3, 0.2));
    EXPECT_TRUE(tiene_recta(g, 0.3, 0.2, 0.6, 0.2));
    EXPECT_TRUE(tiene_recta(g, 0.0, 0.0, 0.3, 0.0));
    EXPECT_TRUE(tiene_recta(g, 0.3, 0.0, 0.6, 0.0));
}

// A branch with valor2 0 had no finite narrowing: it is a step at the
// branch point from the parent's lower edge to the principal's.  Every
// point is finite; with valor2 2 the narrowing spans (hw - ph) / 2.
TEST(DibCond, DerivacionConValor2CeroDibujaUnEscalon)
{
    struct Caso {
        double valor2, largo;
    } const CASOS[] = {{0.0, 0.0}, {2.0, 0.025}, {-2.0, 0.025}};
    for (const Caso &c : CASOS) {
        SCOPED_TRACE(c.valor2);
        dibcond_dibujo_t g;
        // parent 0.4 x 0.4, secondary 0.2 x 0.2 turning 90 degrees, principal 0.3 x 0.3
        dibcond_geometria_derivacion(0.2, 0.2, 0.1, 0.1, 0.15, 0.15, 0.0, 1.0, 0.2, c.valor2, &g);
        for (int i = 0; i < g.numRectas; i++) {
            ASSERT_TRUE(std::isfinite(g.recta[i].a.x) && std::isfinite(g.recta[i].a.y)) << i;
            ASSERT_TRUE(std::isfinite(g.recta[i].b.x) && std::isfinite(g.recta[i].b.y)) << i;
        }
        // the secondary's axis (radius 0.3 about (0, 0.4)) turned 90 degrees meets y = 0 at x = 0.3
        EXPECT_TRUE(tiene_recta(g, 0.0, -0.2, 0.3, -0.2));
        EXPECT_TRUE(tiene_recta(g, 0.3, -0.2, 0.3 + c.largo, -0.15));
        double x0, y0, x1, y1;
        dibcond_limites_derivacion(&g, &x0, &y0, &x1, &y1);
        EXPECT_NEAR(x0, -0.3, 1e-12);
        EXPECT_NEAR(y0, -0.2, 1e-12);
    }
    // a secondary that does not turn no longer stops the sketch either
    dibcond_dibujo_t g;
    dibcond_geometria_derivacion(0.2, 0.2, 0.1, 0.1, 0.15, 0.15, 1.0, 0.0, 0.2, 0.0, &g);
    EXPECT_EQ(g.numArcos, 0);
    EXPECT_GT(g.numRectas, 0);
}

/* ---------------------------------------------------------------- the dialogs */

class DialogosCodo : public ArbObra {
protected:
    void SetUp() override
    {
        ArbObra::SetUp();
        acciones().clear();
        dgcodo_pon_observador(responde);
    }
    void TearDown() override
    {
        dgcodo_pon_observador(nullptr);
        ArbObra::TearDown();
    }
};

// The elbow dialog: its sketch drawn with the bend about (0.3, 0.3) (the
// arcs' mid points and the outgoing edges in the line colour, the bend's
// centre clear); a radius typed redraws it; accepted, the radius comes
// back; a negative radius is refused and cancel gives nothing back.
TEST_F(DialogosCodo, CodoConSuCroquis)
{
    std::vector<std::string> fallos;
    acciones().push_back([&](qdlog d) {
        dlg_RedibujaItem(d, dlg_GetItem(d, 5));
        const double m = std::sqrt(0.5);
        auto es = [&](const char *que, double x, double y, bool visto) {
            if (trazo(d, x, y) != visto) fallos.push_back(que);
        };
        es("arco interior", 0.3 + 0.1 * m, 0.3 - 0.1 * m, true);
        es("arco exterior", 0.3 + 0.3 * m, 0.3 - 0.3 * m, true);
        es("salida interior", 0.4, 0.5, true);
        es("salida exterior", 0.6, 0.5, true);
        es("entrada", 0.1, 0.0, true);
        es("centro", 0.3, 0.3, false);
        teclea(d, 3, "-1");
        EXPECT_STREQ(dlg_GetTextoItem(dlg_GetItem(d, 3)), "0.1");
        teclea(d, 3, "0.25");
        EXPECT_STREQ(dlg_GetTextoItem(dlg_GetItem(d, 3)), "0.25");
        // redrawn at once: the inner bend now ends at x = 0.3 + 0.25
        es("arco nuevo", 0.55, 0.55, true);
        dlg_TerminaDlog(1);
    });
    double radio = 0.1;
    EXPECT_EQ(dgcodo_dialogo(0.2, 0.0, 1.0, &radio), 1);
    EXPECT_DOUBLE_EQ(radio, 0.25);
    EXPECT_EQ(fallos, std::vector<std::string>{});
    acciones().push_back([](qdlog d) {
        teclea(d, 3, "0.5");
        dlg_TerminaDlog(0);
    });
    EXPECT_EQ(dgcodo_dialogo(0.2, 0.0, 1.0, &radio), 0);
    EXPECT_DOUBLE_EQ(radio, 0.25);
}

// The zero-turn elbow in its dialog: the straight duct drawn, no stop.
TEST_F(DialogosCodo, CodoSinGiroEnElDialogo)
{
    bool recto = false;
    acciones().push_back([&](qdlog d) {
        dlg_RedibujaItem(d, dlg_GetItem(d, 5));
        recto = trazo(d, 0.45, 0.2) && trazo(d, 0.45, 0.0);
        dlg_TerminaDlog(1);
    });
    double radio = 0.1;
    EXPECT_EQ(dgcodo_dialogo(0.2, 1.0, 0.0, &radio), 1);
    EXPECT_TRUE(recto);
}

// The branch dialog: the sketch with the step of valor2 0 at the branch
// point, a negative valor2 accepted, the radius refused below 0.
TEST_F(DialogosCodo, DerivacionConSuCroquis)
{
    std::vector<std::string> fallos;
    acciones().push_back([&](qdlog d) {
        dlg_RedibujaItem(d, dlg_GetItem(d, 3));
        auto es = [&](const char *que, double x, double y, bool visto) {
            if (trazo(d, x, y) != visto) fallos.push_back(que);
        };
        es("borde inferior del padre", 0.15, -0.2, true);
        es("escalon", 0.3, -0.175, true);
        es("borde inferior de la principal", 0.45, -0.15, true);
        es("dentro del conducto", 0.15, 0.0, false);
        teclea(d, 7, "-1.5");
        EXPECT_STREQ(dlg_GetTextoItem(dlg_GetItem(d, 7)), "-1.5");
        teclea(d, 5, "-0.1");
        EXPECT_STREQ(dlg_GetTextoItem(dlg_GetItem(d, 5)), "0.2");
        dlg_TerminaDlog(1);
    });
    double radio = 0.2, valor2 = 0.0;
    EXPECT_EQ(dgbifur_dialogo(0.2, 0.2, 0.1, 0.1, 0.15, 0.15, 0.0, 1.0, &radio, &valor2), 1);
    EXPECT_EQ(fallos, std::vector<std::string>{});
    EXPECT_DOUBLE_EQ(radio, 0.2);
    EXPECT_DOUBLE_EQ(valor2, -1.5);
}

}  // namespace
