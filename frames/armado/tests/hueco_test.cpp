// Tests of the layers and gaps of a span's section: pieces and their
// limits, the usable range of a bar, acceptance of a bar's extent, overlaps
// and the filling order.
#include "hueco.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "portdef.h"
#include "prueba_informes.h"
#include "rectng.h"
#include "velkspy.h"

namespace {

class Hueco : public PruebaCajas {};

// A gap of n pieces of width ancho from dt_izq, distance paso apart, with
// separations (si, sd) at every piece.
struct hueco *hueco_de(double xorg, double xext, double xorg_abs, double xext_abs, int32_t c_org, int32_t c_ext,
                       double dt_izq, double ancho, uint16_t n = 1, double paso = 0, double si = PORT_INFINITO,
                       double sd = PORT_INFINITO, int32_t pos = h_POS_EXTREMOS)
{
    array_t *sep = arr_Crear(0, elem_PUNTO2D, 0), *rep = arr_Crear(0, elem_DOUBLE, 0);
    for (uint16_t i = 0; i < n; i++) arr_AnyadirPunto2D(sep, si, sd);
    for (uint16_t i = 1; i < n; i++) arr_AnyadirDouble(rep, paso);
    struct hueco *h = h_crea_hueco(xorg, xext, xorg_abs, xext_abs, c_org, c_ext, dt_izq, dt_izq + ancho, sep, rep, pos);
    arr_Destruir(sep);
    arr_Destruir(rep);
    return h;
}

TEST_F(Hueco, PiezasRepetidasYSusLimites)
{
    struct hueco *h = hueco_de(0, 5, 0, 5, 0, 0, -0.10, 0.05, 3, 0.08);
    EXPECT_EQ(h_num_tramos_hueco(h), 3);
    EXPECT_NEAR(h_ancho_total_hueco(h), 0.15, 1e-12);
    double a = 0, b = 0;
    h_limites_hueco(h, &a, &b);
    EXPECT_NEAR(a, -0.10, 1e-12);
    EXPECT_NEAR(b, -0.05 + 0.16, 1e-12);
    h_limites_tramo_hueco(h, 2, &a, &b);
    EXPECT_NEAR(a, 0.06, 1e-12);
    EXPECT_NEAR(b, 0.11, 1e-12);
    // Overlaps: consecutive pieces from the first that overlaps.
    struct caso_t {
        double a, b;
        bool hay;
        uint16_t primero, ultimo;
    };
    for (const caso_t &c : {caso_t{-0.2, -0.11, false, 0, 0}, caso_t{-0.07, 0.0, true, 0, 1},
                            caso_t{-0.04, -0.03, false, 0, 0}, caso_t{0.10, 0.5, true, 2, 2},
                            caso_t{-1, 1, true, 0, 2}, caso_t{0.12, 0.5, false, 0, 0}}) {
        uint16_t p = 99, u = 99;
        EXPECT_EQ(h_tramos_solapados(h, c.a, c.b, &p, &u), c.hay) << c.a << " " << c.b;
        if (c.hay) {
            EXPECT_EQ(p, c.primero) << c.a;
            EXPECT_EQ(u, c.ultimo) << c.a;
        }
    }
    // A deep copy.
    struct hueco *k = h_copia_hueco(h);
    h_libera_hueco(h);
    EXPECT_EQ(h_num_tramos_hueco(k), 3);
    EXPECT_NEAR(arr_GetDouble(h_dt_repetidos(k), 1), 0.08, 1e-12);
    h_libera_hueco(k);
}

TEST_F(Hueco, RangoUtilSegunLasSeparacionesDeLaPieza)
{
    struct caso_t {
        double ancho, si, sd, fi, izq, der;
    };
    const caso_t casos[] = {
        {0.20, 0.025, 0.025, 0.012, 0.0, 0.20},      // the stored spacing is enough
        {0.20, 0.025, 0.025, 0.032, 0.007, 0.193},   // a thicker bar loses 0.007 at each side
        {0.20, PORT_INFINITO, 0.0, 0.016, 0.0, 0.184},
        {0.01, 0.025, 0.025, 0.032, 0.003, 0.003},   // narrower than the clearance: empty
    };
    for (const caso_t &c : casos) {
        struct hueco *h = hueco_de(0, 5, 0, 5, 0, 0, 0.0, c.ancho, 1, 0, c.si, c.sd);
        double a = 0, b = 0;
        h_limites_utiles(h, 0, c.fi, &a, &b);
        EXPECT_NEAR(a, c.izq, 1e-12) << c.ancho << " " << c.fi;
        EXPECT_NEAR(b, c.der, 1e-12) << c.ancho << " " << c.fi;
        h_libera_hueco(h);
    }
}

TEST_F(Hueco, AdmisionDeLaExtensionDeUnaBarra)
{
    struct caso_t {
        int32_t c_org, c_ext;
        double x1, x2;
        BOOL con_clases;
        int32_t codigo;
        bool admite;
    };
    // Free on 1.2..4.0, allowed 0..6.
    const caso_t casos[] = {
        {0, 0, 1.0, 4.0, FALSO, h_CODIGO_POSITIVO, true},    // 0.2 before: within 0.3
        {0, 0, 0.8, 4.0, FALSO, h_CODIGO_POSITIVO, false},   // 0.4 before
        {0, 0, 0.8, 4.0, CIERTO, h_CODIGO_POSITIVO, true},   // a free end kind
        {1, 0, 0.8, 4.0, CIERTO, h_CODIGO_POSITIVO, true},   // the bar's own lane
        {2, 0, 0.8, 4.0, CIERTO, h_CODIGO_POSITIVO, false},  // another kind's lane
        {3, 3, 0.8, 4.0, CIERTO, h_CODIGO_NEGATIVO, false},  // an assembly lane: never
        {3, 3, 1.5, 3.5, CIERTO, h_CODIGO_NEGATIVO, true},   // inside the free extent
        {0, 3, 1.5, 4.5, CIERTO, h_CODIGO_POSITIVO, false},
        {0, 0, -0.1, 4.0, CIERTO, h_CODIGO_POSITIVO, false}, // past the allowed extent
        {0, 0, 1.0, 6.00004, CIERTO, h_CODIGO_POSITIVO, true},
    };
    for (const caso_t &c : casos) {
        struct hueco *h = hueco_de(1.2, 4.0, 0, 6, c.c_org, c.c_ext, 0, 0.2);
        EXPECT_EQ(h_admite_barra(h, c.x1, c.x2, c.con_clases, c.codigo), c.admite)
            << c.c_org << c.c_ext << " " << c.x1 << " " << c.x2 << " " << c.con_clases;
        h_libera_hueco(h);
    }
}

TEST_F(Hueco, OrdenDeRelleno)
{
    std::vector<struct hueco *> v = {
        hueco_de(0, 5, 0, 5, 0, 0, 0, 0.10, 1, 0, 0.02, 0.02, h_POS_CENTRO),       // 0
        hueco_de(0, 5, 0, 5, 0, 0, 0, 0.10, 1, 0, 0.02, 0.02, h_POS_IZQDA),        // 1
        hueco_de(0, 5, 0, 5, 0, 0, 0, 0.10, 2, 0.2, 0.02, 0.02, h_POS_CENTRO),     // 2: more pieces
        hueco_de(0, 3, 0, 5, 0, 0, 0, 0.10, 1, 0, 0.02, 0.02, h_POS_IZQDA),        // 3: shorter
        hueco_de(0, 3, 0, 5, 0, 0, 0, 0.12, 1, 0, 0.02, 0.02, h_POS_DCHA),         // 4: wider
        hueco_de(0, 5, 0, 5, 0, 0, 0, 0.10, 1, 0, 0.02, 0.02, h_POS_EXTREMOS),     // 5
    };
    std::vector<size_t> orden = {0, 1, 2, 3, 4, 5};
    std::stable_sort(orden.begin(), orden.end(),
                     [&](size_t a, size_t b) { return h_compara_huecos(v[a], v[b]) < 0; });
    EXPECT_EQ(orden, (std::vector<size_t>{2, 5, 4, 3, 1, 0}));
    EXPECT_EQ(h_compara_huecos(v[1], v[1]), 0);
    for (struct hueco *h : v) h_libera_hueco(h);
}

TEST_F(Hueco, CapasConSusHuecos)
{
    struct capa *c = h_crea_capa(1, -0.57, -0.55);
    arr_AnyadirPuntero(h_huecos_capa(c), hueco_de(0, 5, 0, 5, 0, 0, -0.12, 0.05, 2, 0.14));
    arr_AnyadirPuntero(h_huecos_capa(c), hueco_de(2, 3, 1, 4, 1, 1, -0.02, 0.04));
    struct capa *d = h_crea_capa(2, -0.52, -0.50);
    array_t *capas = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(capas, c);
    arr_AnyadirPuntero(capas, d);
    struct limites_t *r = rec_Crea(0, 0, 1, 1);
    EXPECT_TRUE(h_limites_capas(capas, r));
    double ox = 0, oy = 0, ex = 0, ey = 0;
    rec_GetLimites(r, &ox, &oy, &ex, &ey);
    EXPECT_NEAR(ox, -0.12, 1e-12);
    EXPECT_NEAR(ex, 0.07, 1e-12);
    EXPECT_NEAR(oy, -0.57, 1e-12);
    EXPECT_NEAR(ey, -0.55, 1e-12);   // the second layer has no gap
    // The free width for a bar: only the gaps that admit its extent.
    EXPECT_NEAR(h_ancho_libre_capa(c, 0.5, 4.5, CIERTO, h_CODIGO_POSITIVO), 0.10, 1e-12);
    EXPECT_NEAR(h_ancho_libre_capa(c, 1.5, 3.5, CIERTO, h_CODIGO_POSITIVO), 0.14, 1e-12);
    EXPECT_NEAR(h_ancho_libre_capa(c, 1.5, 3.5, CIERTO, h_CODIGO_NEGATIVO), 0.10, 1e-12);
    // A deep copy of a layer.
    struct capa *k = h_copia_capa(c);
    EXPECT_EQ(h_num_huecos_capa(k), 2u);
    EXPECT_NE(arr_GetPuntero(h_huecos_capa(k), 0), arr_GetPuntero(h_huecos_capa(c), 0));
    h_libera_capa(k);
    arr_DestruirPunteros(capas, h_libera_capa);
    array_t *vacia = arr_Crear(0, elem_PUNTERO, 0);
    EXPECT_FALSE(h_limites_capas(vacia, r));
    EXPECT_FALSE(rec_Inicializado(r));
    arr_Destruir(vacia);
    rec_Libera(r);
}

}  // namespace
