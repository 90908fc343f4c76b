// Tests of the wall orientation symbol and of the short and long forms of a
// piece's criteria errors, drawn on a recording output device.
#include "utldgmur.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "compcrit.h"
#include "prueba_dispositivo.h"
#include "prueba_fuentes.h"
#include "prueba_informes.h"
#include "velkmsg.h"

namespace {

class SimboloMuro : public PruebaArranque {
protected:
    void SetUp() override
    {
        PruebaArranque::SetUp();
        prueba_instala_fuentes(unidad.actual());   // text lengths
    }
    // The calls that drawing f on a screen channel of the recorder made.
    template <typename F>
    std::vector<std::string> dibuja(F f)
    {
        DispositivoPrueba d;
        vplan_salida_t *s = d.abre();
        d.olvida();
        f(s);
        vplan_destruye_salida(s);
        // The drawing calls, each with the colour it was drawn in.
        std::vector<std::string> r;
        std::string color = "?";
        for (const std::string &l : d.llamadas) {
            if (l.rfind("color ", 0) == 0) color = l.substr(6);
            else if (l.rfind("linea", 0) == 0 || l.rfind("poligono", 0) == 0 || l.rfind("texto", 0) == 0)
                r.push_back(color + " " + l);
        }
        return r;
    }
    // Justification of the text whose value is t, -1 when it is not drawn.
    static int justificacion(const std::vector<std::string> &ll, const std::string &t)
    {
        const std::string clave = "texto '" + t + "' ";
        for (const std::string &l : ll) {
            const size_t k = l.find(clave);
            if (k == std::string::npos) continue;
            double x, y;
            int j;
            if (sscanf(l.c_str() + k + clave.size(), "%lf %lf %d", &x, &y, &j) == 3) return j;
        }
        return -1;
    }
    std::string izquierda() const { return msg_texto("/usr/VELK/BRALDEN/ARMADO2D", 47); }
    std::string derecha() const { return msg_texto("/usr/VELK/BRALDEN/ARMADO2D", 48); }
};

// The orientation is the nearest octant by the pseudo-angle, its boundaries
// where the tangent within a side is 0.5; the labels' justifications follow
// the orientation's table, the right face's shifted by four.
TEST_F(SimboloMuro, OrientacionYJustificacionDeLasCaras)
{
    struct {
        double dx, dy;
        unsigned int o;
        int izq, der;
    } casos[] = {
        {1, 0, 0, 2, 8},       {1, 0.49, 0, 2, 8},  {1, 0.5, 1, 12, 7},  {1, 1, 1, 12, 7},
        {0, 1, 2, 6, 4},       {-1, 1, 3, 9, 10},   {-1, 0, 4, 8, 2},    {-1, -1, 5, 7, 12},
        {0, -1, 6, 4, 6},      {1, -1, 7, 10, 9},   {1, -0.4, 0, 2, 8},  // pseudo-angle 7.6 reads 8, so 0
        {1, -0.6, 7, 10, 9},   {3, 1.5, 1, 12, 7},  // a longer direction, tangent 0.5
    };
    for (const auto &c : casos) {
        EXPECT_EQ(utldgmur_orientacion(c.dx, c.dy), c.o) << c.dx << "," << c.dy;
        const auto ll = dibuja([&](vplan_salida_t *s) { utldgmur_dibuja_flecha_caras(s, c.dx, c.dy); });
        EXPECT_EQ(justificacion(ll, izquierda()), c.izq) << c.dx << "," << c.dy;
        EXPECT_EQ(justificacion(ll, derecha()), c.der) << c.dx << "," << c.dy;
    }
}

// The face arrow of (2, 0): the bar from -d to d a fifth of |d| wide on each
// side, the arrow to 1.5 d with its head back to 1.1 d, the labels at 1.7 n
// on either side, never turned.
TEST_F(SimboloMuro, FlechaDeCarasProporcionalALaDireccion)
{
    const auto ll = dibuja([](vplan_salida_t *s) { utldgmur_dibuja_flecha_caras(s, 2, 0); });
    const std::vector<std::string> esperado = {
        "7 poligono 0: -2,0.4 2,0.4 2,-0.4 -2,-0.4",
        "1 linea -2 0 3 0",
        "1 linea 3 0 2.2 0.4",
        "1 linea 3 0 2.2 -0.4",
    };
    ASSERT_EQ(ll.size(), esperado.size() + 2);
    for (size_t i = 0; i < esperado.size(); i++) EXPECT_EQ(ll[i], esperado[i]) << i;
    EXPECT_EQ(ll[4].rfind("7 texto '" + izquierda() + "' 0 0.68 2 0.7 0.7 1 0 ", 0), 0u) << ll[4];
    EXPECT_EQ(ll[5].rfind("7 texto '" + derecha() + "' 0 -0.68 8 0.7 0.7 1 0 ", 0), 0u) << ll[5];
}

// The whole symbol is normalised: every length of one direction draws the
// same calls.  Its axes sign sits 0.4 below and left of the arrow's extents,
// with arrows at least 1 long.
TEST_F(SimboloMuro, SimboloIgualParaCualquierLongitud)
{
    const auto base = dibuja([](vplan_salida_t *s) { utldgmur_dibuja_simbolo_ejes(s, 3, 4); });
    for (double k : {0.001, 1., 250.}) {
        const auto otro = dibuja([&](vplan_salida_t *s) { utldgmur_dibuja_simbolo_ejes(s, 3 * k / 5, 4 * k / 5); });
        EXPECT_EQ(otro, base) << k;
    }
    // The last six lines are the two axes with their heads.
    ASSERT_GE(base.size(), 6u);
    double x0, y0, x1, y1, xa, ya, xb, yb;
    ASSERT_EQ(sscanf(base[base.size() - 6].c_str(), "1 linea %lf %lf %lf %lf", &x0, &y0, &x1, &y1), 4);
    ASSERT_EQ(sscanf(base[base.size() - 3].c_str(), "1 linea %lf %lf %lf %lf", &xa, &ya, &xb, &yb), 4);
    EXPECT_DOUBLE_EQ(y0, y1);
    EXPECT_GE(x1 - x0, 1. - 1e-12);
    EXPECT_DOUBLE_EQ(xa, xb);
    EXPECT_GE(yb - ya, 1. - 1e-12);
    EXPECT_DOUBLE_EQ(xa, x0);
    EXPECT_DOUBLE_EQ(ya, y0);
    EXPECT_EQ(justificacion(base, "X"), 13);
    EXPECT_EQ(justificacion(base, "Y"), 11);
}

// A null or tiny direction is reported and, after an Ignore, draws nothing.
TEST_F(SimboloMuro, DireccionNulaNoDibujaNada)
{
    for (double r : {0., 0.000005}) {
        std::vector<std::string> ll;
        const auto cajas = prueba_informes([&] {
            ll = dibuja([&](vplan_salida_t *s) { utldgmur_dibuja_simbolo_ejes(s, r, 0.); });
        });
        ASSERT_EQ(cajas.size(), 1u) << r;
        EXPECT_NE(cajas[0].find("radio > .00001"), std::string::npos) << cajas[0];
        EXPECT_TRUE(ll.empty()) << r;
    }
    EXPECT_TRUE(dibuja([](vplan_salida_t *s) { utldgmur_dibuja_flecha_caras(s, 0., 0.); }).empty());
}

// ---------------------------------------------------------------- errors

uint16_t codigo(const char *abreviatura)
{
    for (uint16_t c = 0; c < 200; c++) {
        const char *a = compcrit_abreviatura_error(c);
        if (a != NULL && std::string(a) == abreviatura) return c;
    }
    ADD_FAILURE() << abreviatura;
    return 0;
}

array_t *lista(std::initializer_list<const char *> abreviaturas)
{
    array_t *a = arr_Crear(0, elem_U_SHORT, 0);
    for (const char *x : abreviaturas) arr_InsertarUShort(a, arr_GetNumElementos(a), codigo(x));
    return a;
}

class ErroresMuro : public PruebaArranque {};

// Beyond 7 characters the short form keeps 5 and a ">"; 5 characters are
// shown whole; an empty list has none.
TEST_F(ErroresMuro, FormaCorta)
{
    struct {
        std::initializer_list<const char *> codigos;
        const char *corto;
    } casos[] = {
        {{"CMinVd", "Ee"}, "CMinV>"},
        {{"Ee", "Dp"}, "Ee,Dp"},
        {{"CMinVd"}, "CMinVd"},
        {{}, nullptr},
    };
    for (const auto &c : casos) {
        array_t *e = lista(c.codigos);
        char *t = utldgmur_texto_corto_errores(e);
        if (c.corto == nullptr) EXPECT_EQ(t, nullptr);
        else {
            ASSERT_NE(t, nullptr);
            EXPECT_STREQ(t, c.corto);
        }
        if (t != nullptr) cad_libera(t);
        arr_Destruir(e);
    }
}

// The long form of an empty list is reported and shows no box.
TEST_F(ErroresMuro, FormaLargaDeUnaListaVacia)
{
    array_t *vacia = lista({});
    const auto cajas = prueba_informes([&] { utldgmur_info_errores(vacia); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("(txt) != NULL"), std::string::npos) << cajas[0];
    arr_Destruir(vacia);
}

}  // namespace
