// Tests of the duct section dialog: the equal-area conversions through its
// kind buttons, the side ranges, the equivalent-diameter button's
// visibility, the acceptance refused on a zero side, and the sketch read
// back by pixels.
#include "dgconhor.h"

#include <gtest/gtest.h>

#include <string>

#include "dialogos_conductos.h"
#include "prueba_conductos.h"

namespace {

class SeccionConducto : public ArbObra {
protected:
    void SetUp() override
    {
        ArbObra::SetUp();
        std::error_code ec;
        std::filesystem::create_directories(unidad.en("usr/VELK/BRALDEN"), ec);
        std::filesystem::copy_file(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C/usr/VELK/BRALDEN/TPILAR.MMN",
                                   unidad.en("usr/VELK/BRALDEN/TPILAR.MMN"),
                                   std::filesystem::copy_options::overwrite_existing, ec);
        acciones().clear();
        dgconhor_pon_observador(responde);
    }
    void TearDown() override
    {
        dgconhor_pon_observador(nullptr);
        ArbObra::TearDown();
    }
    static void pulsa(qdlog d, int16_t id)
    {
        qitem it = dlg_GetItem(d, id);
        evento_t e{};
        e.tipo = _EVT_MOUSE;
        e.boton = '1';
        it->func(d, it, &e);
    }
    static std::string texto(qdlog d, int16_t id) { return dlg_GetTextoItem(dlg_GetItem(d, id)); }
    static cond_seccion_horz_t seccion(int32_t tipo, double a, double b)
    {
        cond_seccion_horz_t s;
        obra_seccion_horz_defecto(&s);
        s.tipo = tipo;
        s.dim[0] = a;
        s.dim[1] = b;
        return s;
    }
};

// 0.3 x 0.2 to a circle: 2 sqrt(0.06 / pi) = 0.276, kept as 0.30; a circle
// of 0.3 to a square: sqrt(pi) 0.15 = 0.266, kept as 0.25 x 0.25.  The
// button of the kind already chosen changes nothing.
TEST_F(SeccionConducto, ConversionesDeIgualArea)
{
    struct Caso {
        int32_t tipo;
        double a, b;
        int16_t boton;
        int32_t tipo_final;
        double a_final, b_final;
        bool ancho_visible;
    } const CASOS[] = {
        {COND_RECTANGULAR, 0.3, 0.2, 2, COND_CIRCULAR, 0.3, 0.2, false},
        {COND_CIRCULAR, 0.3, 0.0, 3, COND_RECTANGULAR, 0.25, 0.25, true},
        {COND_CIRCULAR, 0.3, 0.0, 2, COND_CIRCULAR, 0.3, 0.0, false},
    };
    for (const Caso &c : CASOS) {
        SCOPED_TRACE(c.boton);
        bool visible = !c.ancho_visible;
        acciones().push_back([&](qdlog d) {
            pulsa(d, c.boton);
            visible = dlg_ItemVisible(dlg_GetItem(d, 5));
            dlg_TerminaDlog(1);
        });
        cond_seccion_horz_t s = seccion(c.tipo, c.a, c.b);
        ASSERT_EQ(dgconhor_dialogo(&o, -1, &s), 1);
        EXPECT_EQ(s.tipo, c.tipo_final);
        EXPECT_NEAR(s.dim[0], c.a_final, 1e-9);
        if (c.tipo_final == COND_RECTANGULAR) {
            EXPECT_NEAR(s.dim[1], c.b_final, 1e-9);
        }
        EXPECT_EQ(visible, c.ancho_visible);
    }
}

// Sides outside 0.05 to 9.99 are refused, the item shows the side it had;
// a zero side (blank) blocks acceptance until one is typed; cancel keeps
// the record.
TEST_F(SeccionConducto, LadosFueraDeRangoYAceptacion)
{
    std::string tras_10, tras_0, vacio;
    int16_t primera = -1;
    acciones().push_back([&](qdlog d) {
        teclea(d, 5, "10");
        tras_10 = texto(d, 5);
        teclea(d, 6, "0.01");
        tras_0 = texto(d, 6);
        teclea(d, 6, "0.45");
        dlg_TerminaDlog(1);
    });
    cond_seccion_horz_t s = seccion(COND_RECTANGULAR, 0.3, 0.2);
    ASSERT_EQ(dgconhor_dialogo(&o, -1, &s), 1);
    EXPECT_EQ(tras_10, "0.3");
    EXPECT_EQ(tras_0, "0.2");
    EXPECT_DOUBLE_EQ(s.dim[0], 0.3);
    EXPECT_DOUBLE_EQ(s.dim[1], 0.45);

    // a circle of diameter 0 (a record made elsewhere): shown blank, OK refused
    acciones().push_back([&](qdlog d) {
        vacio = texto(d, 6);
        primera = dlg_TerminaDlog(1);
        teclea(d, 6, "0.5");
        dlg_TerminaDlog(1);
    });
    s = seccion(COND_CIRCULAR, 0.0, 0.0);
    ASSERT_EQ(dgconhor_dialogo(&o, -1, &s), 1);
    EXPECT_EQ(vacio, "");
    EXPECT_EQ(primera, 0);
    EXPECT_DOUBLE_EQ(s.dim[0], 0.5);

    acciones().push_back([&](qdlog d) {
        teclea(d, 6, "0.9");
        dlg_TerminaDlog(0);
    });
    ASSERT_EQ(dgconhor_dialogo(&o, -1, &s), 0);
    EXPECT_DOUBLE_EQ(s.dim[0], 0.5);
}

// Item 9 is offered for a section above lado_inicial within relacion_max:
// hidden for the square of lado_inicial, for a circle, and past the ratio.
TEST_F(SeccionConducto, BotonDelDiametroEquivalente)
{
    o.opc_conductos.valor[5] = 0.1;
    o.opc_conductos.valor[6] = 3.0;
    struct Caso {
        int32_t tipo;
        double a, b;
        bool visible;
    } const CASOS[] = {
        {COND_RECTANGULAR, 0.1, 0.1, false},
        {COND_RECTANGULAR, 0.3, 0.2, true},
        {COND_RECTANGULAR, 0.7, 0.2, false},
        {COND_CIRCULAR, 0.3, 0.0, false},
    };
    for (const Caso &c : CASOS) {
        SCOPED_TRACE(c.a);
        bool visible = !c.visible;
        acciones().push_back([&](qdlog d) {
            visible = dlg_ItemVisible(dlg_GetItem(d, 9));
            dlg_TerminaDlog(0);
        });
        cond_seccion_horz_t s = seccion(c.tipo, c.a, c.b);
        dgconhor_dialogo(&o, -1, &s);
        EXPECT_EQ(visible, c.visible);
    }
    // the width typed narrower brings it back
    bool antes = true, despues = false;
    acciones().push_back([&](qdlog d) {
        antes = dlg_ItemVisible(dlg_GetItem(d, 9));
        teclea(d, 5, "0.4");
        despues = dlg_ItemVisible(dlg_GetItem(d, 9));
        dlg_TerminaDlog(0);
    });
    cond_seccion_horz_t s = seccion(COND_RECTANGULAR, 0.7, 0.2);
    dgconhor_dialogo(&o, -1, &s);
    EXPECT_FALSE(antes);
    EXPECT_TRUE(despues);
}

// The sketch of 0.3 x 0.2: the outline, the dimension lines below and on
// the right, and, for ducts not of sheet metal, a second outline 3 pixels
// outside; a circle of 0.3 with its vertical dimension line.
TEST_F(SeccionConducto, CroquisDeLaSeccion)
{
    struct Caso {
        int32_t tipo;
        int32_t material;
        bool segundo;
    } const CASOS[] = {{COND_RECTANGULAR, TIP_COND_CHAPA, false}, {COND_RECTANGULAR, 1, true}, {COND_CIRCULAR, TIP_COND_CHAPA, false}};
    for (const Caso &c : CASOS) {
        SCOPED_TRACE(c.material);
        o.opc_conductos.tipo = c.material;
        std::vector<std::string> fallos;
        acciones().push_back([&](qdlog d) {
            dlg_RedibujaItem(d, dlg_GetItem(d, 4));
            const dibcond_ventana_t *v = dibcond_ultima_ventana();
            auto es = [&](const char *que, double x, double y, bool visto) {
                if (trazo(d, x, y) != visto) fallos.push_back(que);
            };
            const double m = 0.03, f = dibcond_metros(v, 3.0);
            if (c.tipo == COND_RECTANGULAR) {
                es("lado inferior", 0.15, 0.0, true);
                es("lado derecho", 0.3, 0.1, true);
                es("dentro", 0.15, 0.1, false);
                es("cota inferior", 0.15, -m, true);
                es("cota derecha", 0.3 + m, 0.1, true);
                es("segundo contorno", 0.15, 0.2 + f, c.segundo);
            } else {
                es("circulo", 0.15, 0.0, true);
                es("centro", 0.15, 0.15, false);
                es("cota derecha", 0.3 + m, 0.15, true);
            }
            dlg_TerminaDlog(0);
        });
        cond_seccion_horz_t s = seccion(c.tipo, 0.3, 0.2);
        dgconhor_dialogo(&o, -1, &s);
        EXPECT_EQ(fallos, std::vector<std::string>{});
    }
}

}  // namespace
