// Tests of the stirrup intervals: the count and first stirrup of an
// interval, the places across the section, the shapes of one position
// worked by hand, and the checks that raise the frame errors.
#include "estribo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "barra.h"
#include "prueba_informes.h"
#include "velknomb.h"

namespace {

class Estribo : public PruebaCajas {};

struct estribo_t *intervalo(double sep, double xizq, double xder, BOOL izq = FALSO, BOOL der = FALSO,
                            int16_t cercos = 1)
{
    return est_crea(0, sep, xizq, xder, xizq, xder, cercos, 1, 0, 0, 0.008, 1, 0, izq, der);
}

TEST_F(Estribo, NumeroYPrimerEstribo)
{
    struct caso_t {
        const char *nombre;
        double sep, xizq, xder;
        BOOL izq, der;
        uint16_t numero;
        double separacion, xest;
    } casos[] = {
        {"0 a 1 m cada 0.20", 0.20, 0.0, 1.0, FALSO, FALSO, 5, 0.20, 0.10},
        {"vecino a la izquierda", 0.20, 0.0, 1.0, CIERTO, FALSO, 5, 0.20, 0.15},
        {"vecinos a los dos lados", 0.20, 0.0, 1.0, CIERTO, CIERTO, 4, 0.20, 0.20},
        {"separacion mayor que el intervalo", 0.20, 0.0, 0.15, FALSO, FALSO, 1, 0.15, 0.075},
        {"menos de 1 cm cuenta 1 cm", 0.20, 0.0, 0.004, FALSO, FALSO, 1, 0.01, 0.005},
    };
    for (const caso_t &c : casos) {
        struct estribo_t *e = intervalo(c.sep, c.xizq, c.xder, c.izq, c.der);
        EXPECT_EQ(e->numero, c.numero) << c.nombre;
        EXPECT_NEAR(e->separacion, c.separacion, 1e-9) << c.nombre;
        EXPECT_NEAR(e->xest, c.xest, 1e-9) << c.nombre;
        EXPECT_LE(e->xizq, e->xest + e->separacion) << c.nombre;
        EXPECT_LE(e->xest - e->separacion, e->xder) << c.nombre;
        est_libera(e);
    }
}

TEST_F(Estribo, SeparacionNulaSeRechaza)
{
    for (double sep : {0.0, 0.0005}) {
        struct estribo_t *e = NULL;
        const auto cajas = prueba_informes([&] { e = intervalo(sep, 0.0, 1.0); });
        ASSERT_EQ(cajas.size(), 1u) << sep;
        EXPECT_NE(cajas[0].find("separacion > PORT_PREC"), std::string::npos);
        EXPECT_EQ(e->numero, 0);
        est_libera(e);
    }
}

std::vector<struct est_posicion_t> posiciones(int16_t nc, int16_t cc, int16_t nr, int16_t cr, double B, double H,
                                              array_t *errores, int *cabe)
{
    array_t *l = arr_CrearPunteros();
    *cabe = est_posiciones_seccion(nc, cc, nr, cr, 0.008, B, H, 0.02, 0.02, CIERTO, 3, l, errores);
    std::vector<struct est_posicion_t> v;
    for (uint32_t i = 0; i < arr_GetNumElementos(l); i++) v.push_back(*(struct est_posicion_t *)arr_GetPuntero(l, i));
    arr_DestruirPunteros(l, est_libera_posicion);
    return v;
}

TEST_F(Estribo, PosicionesEnLaSeccion)
{
    array_t *errores = arr_CrearPunteros();
    int cabe;
    // Two hoops across B = 0.24: legs at -B/2, -B/6, B/6, B/2, the second
    // hoop shifted along the beam against the first.
    auto v = posiciones(1, 2, 0, 0, 0.24, 0.44, errores, &cabe);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(cabe, 1);
    EXPECT_NEAR(v[0].dt - v[0].ancho / 2, -0.12, 1e-12);
    EXPECT_NEAR(v[0].dt + v[0].ancho / 2, 0.04, 1e-12);
    EXPECT_NEAR(v[1].dt - v[1].ancho / 2, -0.04, 1e-12);
    EXPECT_NEAR(v[1].dt + v[1].ancho / 2, 0.12, 1e-12);
    EXPECT_NEAR(v[0].dl, -0.008, 1e-12);   // d - r, r = 2d for one hoop
    EXPECT_NEAR(v[1].dl, 0.008, 1e-12);

    // Three hoops: six legs equally spaced at B / 5.
    v = posiciones(1, 3, 0, 0, 0.25, 0.44, errores, &cabe);
    ASSERT_EQ(v.size(), 3u);
    std::vector<double> ramas;
    for (const auto &p : v) {
        ramas.push_back(p.dt - p.ancho / 2);
        ramas.push_back(p.dt + p.ancho / 2);
    }
    std::sort(ramas.begin(), ramas.end());
    for (size_t i = 0; i < ramas.size(); i++) EXPECT_NEAR(ramas[i], -0.125 + 0.05 * i, 1e-12) << i;

    // One hoop and two legs in its single gap, at thirds of B.
    v = posiciones(1, 1, 1, 2, 0.24, 0.44, errores, &cabe);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[1].cerrado, 0);
    EXPECT_NEAR(v[1].dt, -0.04, 1e-12);
    EXPECT_NEAR(v[2].dt, 0.04, 1e-12);
    EXPECT_NEAR(v[1].dl, -0.004 - 0.008, 1e-12);
    EXPECT_TRUE(arr_GetNumElementos(errores) == 0);

    // 2d + max(gap, d) = 0.036 wide, less a millimetre: error 56 with the
    // width and the height needed.
    v = posiciones(1, 1, 0, 0, 0.035, 0.44, errores, &cabe);
    EXPECT_EQ(cabe, 0);
    EXPECT_TRUE(v.empty());
    ASSERT_EQ(arr_GetNumElementos(errores), 1u);
    const struct err_portico_t *e = (const struct err_portico_t *)arr_GetPuntero(errores, 0);
    EXPECT_EQ(e->codigo, 56);
    EXPECT_EQ(e->indice, 3);
    EXPECT_NEAR(e->valor, 0.036, 1e-12);
    EXPECT_EQ(e->valor_cm, 3);
    arr_DestruirPunteros(errores, err_libera);
}

TEST_F(Estribo, NueveVerticesDeUnPaqueteDeDosCercos)
{
    // d = 0.008, B = 0.24, H = 0.44, hooks of 10 d: L = 0.08, k = 3d = 0.024,
    // straight part 0.056, s = 0.039598, e = 0.004 * 0.024 / 0.44.  The
    // pack's place is at d - r / 2 = -0.004 (r = 3d), hoop 1 at +0.008; the
    // mean dl of the 18 vertices is 0.002, so everything moves by -0.002.
    array_t *errores = arr_CrearPunteros();
    array_t *pos = arr_CrearPunteros();
    ASSERT_EQ(est_posiciones_seccion(2, 1, 0, 0, 0.008, 0.24, 0.44, 0.02, 0.02, CIERTO, 0, pos, errores), 1);
    array_t *pl = arr_CrearPunteros();
    double ext = est_polilineas_posicion(pos, 2, 0, 0.008, 10, 0.0, 0.0, 0.0, pl);
    ASSERT_EQ(arr_GetNumElementos(pl), 2u);
    const double s = 0.056 * std::sqrt(2.0) / 2, e = 0.004 * 0.024 / 0.44;
    const double A[9][3] = {
        {-0.002, -0.12 + 0.024 + s, -s}, {-0.002, -0.096, 0}, {-0.002, -0.12, 0}, {-0.006, -0.12, -0.44},
        {-0.006, 0.12, -0.44}, {-0.010, 0.12, 0}, {-0.010, -0.12, 0}, {-0.010 - e, -0.12, -0.024},
        {-0.010 - e, -0.12 + s, -0.024 - s},
    };
    const double B[9][3] = {
        {0.002, 0.12 - 0.024 - s, -0.44 + s}, {0.002, 0.096, -0.44}, {0.002, 0.12, -0.44}, {0.006, 0.12, 0},
        {0.006, -0.12, 0}, {0.010, -0.12, -0.44}, {0.010, 0.12, -0.44}, {0.010 + e, 0.12, -0.44 + 0.024},
        {0.010 + e, 0.12 - s, -0.44 + 0.024 + s},
    };
    for (int h = 0; h < 2; h++) {
        array_t *v = (array_t *)arr_GetPuntero(pl, h);
        ASSERT_EQ(arr_GetNumElementos(v), 9u);
        for (uint32_t j = 0; j < 9; j++) {
            double x, y, z;
            arr_GetPunto3D(v, j, &x, &y, &z);
            const double *o = h == 0 ? A[j] : B[j];
            EXPECT_NEAR(x, o[0], 1e-9) << h << " " << j;
            EXPECT_NEAR(y, o[1], 1e-9) << h << " " << j;
            EXPECT_NEAR(z, o[2], 1e-9) << h << " " << j;
        }
    }
    EXPECT_NEAR(ext, 0.020 + 2 * e, 1e-9);
    arr_DestruirPunteros(pl, (arr_operacion_t)arr_Destruir);
    arr_DestruirPunteros(pos, est_libera_posicion);
    arr_DestruirPunteros(errores, err_libera);
}

TEST_F(Estribo, ComprobacionesDeSeparacion)
{
    array_t *errores = arr_CrearPunteros();
    BOOL generar = CIERTO;
    struct estribo_t *uno = intervalo(0.20, 0.0, 0.15);   // one position
    EXPECT_FALSE(est_comprueba_separacion(uno, 0.5, 0.05, errores, &generar));
    EXPECT_TRUE(generar);
    EXPECT_EQ(arr_GetNumElementos(errores), 0u);

    struct estribo_t *e = intervalo(0.02, 0.0, 1.0);
    EXPECT_TRUE(est_comprueba_separacion(e, 0.03, 0.0, errores, &generar));   // pack longer than the spacing
    EXPECT_FALSE(generar);
    generar = CIERTO;
    EXPECT_TRUE(est_comprueba_separacion(e, 0.01, 0.02, errores, &generar));   // 0.008 + 0.02 over 0.02
    EXPECT_TRUE(generar);
    EXPECT_FALSE(est_comprueba_separacion(e, 0.01, 0.01, errores, &generar));
    ASSERT_EQ(arr_GetNumElementos(errores), 2u);
    EXPECT_EQ(((struct err_portico_t *)arr_GetPuntero(errores, 0))->codigo, 19);
    const struct err_portico_t *e68 = (struct err_portico_t *)arr_GetPuntero(errores, 1);
    EXPECT_EQ(e68->codigo, 68);
    EXPECT_NEAR(e68->valor, 0.02, 1e-12);
    est_libera(uno);
    est_libera(e);
    arr_DestruirPunteros(errores, err_libera);
}

}   // namespace
