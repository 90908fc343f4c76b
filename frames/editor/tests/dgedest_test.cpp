// Tests of the stirrup and lattice girder edit dialogs driven as a user
// does: the pair rules of the counts, the refusal of a set with neither
// hoops nor legs (33), a thick diameter raising the spacing or refused when
// it passes the greatest spacing, the counts a stirrup record holds, limits
// that leave nothing to choose, and cancel writing nothing back.
#include "dgedest.h"
#include "dgedcel.h"

#include <gtest/gtest.h>

#include "prueba_editor.h"

namespace {

class Edest : public PruebaEditor {
protected:
    double sep = 0.15;
    uint16_t nc = 1, cc = 1, nr = 0, cr = 0, diam = 0;
    BOOL dialogo(double sep_min = 0.05, double sep_max = 0.30)
    {
        return edest_dialogo(&sep, sep_min, sep_max, &nc, &cc, &nr, &cr, &diam, 0, 0, FALSO, obra);
    }
    // The index of the diameter of mm millimetres of steel 0, or the number of diameters.
    static uint16_t indice_mm(double mm)
    {
        for (uint16_t i = 0; i < num_diametros(); i++)
            if (std::fabs(diametro_mm(i) - mm) < 1e-9) return i;
        return num_diametros();
    }
};

TEST_F(Edest, ParejasDeCuentas)
{
    std::string cant_cercos, cant_ramas, num_ramas;
    nr = 2, cr = 1;
    pasos().push_back([&](qdlog d) {
        teclea(d, 5, "2");
        teclea(d, 6, "0");   // the hoops' pair goes to 0
        teclea(d, 5, "2");   // and back: the quantity becomes 1
        cant_cercos = texto(d, 6);
        teclea(d, 7, "0");
        cant_ramas = texto(d, 8);
        teclea(d, 8, "3");
        num_ramas = texto(d, 7);
        dlg_TerminaDlog(1);
    });
    EXPECT_TRUE(dialogo());
    EXPECT_EQ(cant_cercos, "1");
    EXPECT_EQ(cant_ramas, "0");
    EXPECT_EQ(num_ramas, "1");
    EXPECT_EQ(nc, 2);
    EXPECT_EQ(cc, 1);
    EXPECT_EQ(nr, 1);
    EXPECT_EQ(cr, 3);
}

// Neither hoops nor legs: 33 and the dialog stays open; cancelled
// afterwards, nothing is written back.
TEST_F(Edest, SinCercosNiRamasYCancelar)
{
    bool abierto = false;
    pasos().push_back([&](qdlog d) {
        teclea(d, 5, "0");
        teclea(d, 4, "0.2");
        abierto = dlg_TerminaDlog(1) == 0;
        dlg_TerminaDlog(0);
    });
    BOOL r = CIERTO;
    const std::string m = mensajes([&] { r = dialogo(); });
    EXPECT_FALSE(r);
    EXPECT_TRUE(abierto);
    EXPECT_NE(m.find(catalogo(33)), std::string::npos) << m;
    EXPECT_DOUBLE_EQ(sep, 0.15);
    EXPECT_EQ(nc, 1);
    EXPECT_EQ(cc, 1);
}

// A count the stirrup record cannot hold is refused; the greatest it holds
// is taken.
TEST_F(Edest, CuentasQueCabenEnElRegistro)
{
    std::string refusado;
    pasos().push_back([&](qdlog d) {
        teclea(d, 5, "200");
        refusado = texto(d, 5);
        teclea(d, 6, std::to_string(EDEST_MAX_CUENTA).c_str());
        dlg_TerminaDlog(1);
    });
    EXPECT_TRUE(dialogo());
    EXPECT_EQ(refusado, "1");
    EXPECT_EQ(nc, 1);
    EXPECT_EQ(cc, EDEST_MAX_CUENTA);
}

// A 32 mm diameter with the spacing at 0.02: the spacing becomes 0.032; with
// a greatest spacing of 0.025 the diameter is refused and the old shown.
TEST_F(Edest, DiametroGruesoYSeparacion)
{
    const uint16_t d32 = indice_mm(32);
    ASSERT_LT(d32, num_diametros()) << "steel 0 has no 32 mm diameter";
    ASSERT_LT(diametro_mm(0), 20.0);
    sep = 0.02;
    std::string mostrada;
    pasos().push_back([&](qdlog d) {
        elige(d, 9, (int16_t)d32);
        mostrada = texto(d, 4);
        dlg_TerminaDlog(1);
    });
    EXPECT_TRUE(dialogo(0.02, 0.30));
    EXPECT_EQ(mostrada, "0.032");
    EXPECT_DOUBLE_EQ(sep, 0.032);
    EXPECT_EQ(diam, d32);
    // beyond the greatest spacing
    sep = 0.02, diam = 0;
    int16_t seleccion = -1;
    pasos().push_back([&](qdlog d) {
        elige(d, 9, (int16_t)d32);
        seleccion = pop_GetSeleccion(d, 9);
        mostrada = texto(d, 4);
        dlg_TerminaDlog(1);
    });
    const std::string m = mensajes([&] { EXPECT_TRUE(dialogo(0.02, 0.025)); });
    EXPECT_NE(m.find(catalogo(EDEST_TXT_DIAMETRO)), std::string::npos) << m;
    EXPECT_EQ(seleccion, 0);
    EXPECT_EQ(diam, 0);
    EXPECT_DOUBLE_EQ(sep, 0.02);
    EXPECT_EQ(mostrada, "0.02");
}

// Spacing limits that coincide leave nothing to choose: the item is
// disabled and the spacing stays.
TEST_F(Edest, SeparacionSinRango)
{
    sep = 0.10;
    bool habilitada = true;
    pasos().push_back([&](qdlog d) {
        habilitada = habilitado(d, 4);
        teclea(d, 4, "0.2");
        dlg_TerminaDlog(1);
    });
    EXPECT_TRUE(dialogo(0.10, 0.10));
    EXPECT_FALSE(habilitada);
    EXPECT_DOUBLE_EQ(sep, 0.10);
}

class Edcel : public PruebaEditor {};

TEST_F(Edcel, LimitesLongitudYCancelar)
{
    struct Caso {
        const char *que;
        uint16_t num_min, num_max;
        BOOL con_longitud;
        uint16_t long_min, long_max;
        bool numero_hab, longitud_hab;
    } const casos[] = {
        {"ambos editables", 1, 1000, CIERTO, 5, 5000, true, true},
        {"numero fijo", 3, 3, CIERTO, 5, 5000, false, true},
        {"sin longitud", 1, 1000, FALSO, 5, 5000, true, false},
        {"longitud fija", 1, 1000, CIERTO, 300, 300, true, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        uint16_t numero = c.num_min, longitud = 300;
        bool nh = false, lh = false;
        pasos().push_back([&](qdlog d) {
            nh = habilitado(d, 2);
            lh = habilitado(d, 3);
            if (nh) teclea(d, 2, "4");
            if (lh) teclea(d, 3, "450");
            dlg_TerminaDlog(1);
        });
        EXPECT_TRUE(edcel_dialogo(&numero, c.num_min, c.num_max, c.con_longitud, &longitud, c.long_min, c.long_max));
        EXPECT_EQ(nh, c.numero_hab);
        EXPECT_EQ(lh, c.longitud_hab);
        EXPECT_EQ(numero, nh ? 4 : c.num_min);
        EXPECT_EQ(longitud, !c.con_longitud ? 0 : lh ? 450 : 300);
    }
    // cancel leaves both
    uint16_t numero = 2, longitud = 100;
    pasos().push_back([&](qdlog d) {
        teclea(d, 2, "7");
        teclea(d, 3, "700");
        dlg_TerminaDlog(0);
    });
    EXPECT_FALSE(edcel_dialogo(&numero, 1, 1000, CIERTO, &longitud, 5, 5000));
    EXPECT_EQ(numero, 2);
    EXPECT_EQ(longitud, 100);
}

}  // namespace
