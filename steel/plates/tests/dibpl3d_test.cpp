// The 3D model of a base plate: the box and the tapered stiffener face by
// face against their corners worked here, the model without stiffeners
// (slab and stub up to the plate's smaller width), a plate with stiffeners
// of one height (boxes) and tapered ones, the edge stiffener, refused data
// (an empty model, one report), the drawing's extents the same on the
// extents channel and with hidden lines removed, and the hiding of models
// in metres against a z-buffer in every view kind.
#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "array.h"
#include "cont2d.h"
#include "dibpl3d.h"
#include "ocultar.h"
#include "placas_prueba.h"
#include "prueba_informes.h"
#include "prueba_zbuffer.h"
#include "vplan.h"
#include "vplgen.h"
#include "vplrect.h"

namespace {

using P3 = std::array<double, 3>;

// The contour of face i of the model.
std::vector<P3> cara(const array_t *m, uint32_t i)
{
    std::vector<P3> v;
    const array_t *g = (const array_t *)arr_GetPuntero(m, i);
    const array_t *c = (const array_t *)arr_GetPuntero(g, 0);
    for (uint32_t k = 0; k < arr_GetNumElementos(c); k++) {
        P3 p;
        arr_GetPunto3D(c, k, &p[0], &p[1], &p[2]);
        v.push_back(p);
    }
    return v;
}

void igual(const std::vector<P3> &v, std::initializer_list<P3> e, const char *que)
{
    ASSERT_EQ(v.size(), e.size()) << que;
    size_t i = 0;
    for (const P3 &q : e) {
        for (int k = 0; k < 3; k++) EXPECT_NEAR(v[i][k], q[k], 1e-12) << que << " point " << i << " axis " << k;
        i++;
    }
}

struct Extension {
    double min[3] = {DBL_MAX, DBL_MAX, DBL_MAX}, max[3] = {-DBL_MAX, -DBL_MAX, -DBL_MAX};
};
Extension extension(const array_t *m, uint32_t desde = 0, uint32_t hasta = UINT32_MAX)
{
    Extension e;
    for (uint32_t i = desde; i < std::min(hasta, arr_GetNumElementos(m)); i++)
        for (const P3 &p : cara(m, i))
            for (int k = 0; k < 3; k++) e.min[k] = std::min(e.min[k], p[k]), e.max[k] = std::max(e.max[k], p[k]);
    return e;
}

// Faces neither vertical nor horizontal: x, y and z all vary over them.
int inclinadas(const array_t *m, uint32_t desde)
{
    int n = 0;
    for (uint32_t i = desde; i < arr_GetNumElementos(m); i++) {
        const Extension e = extension(m, i, i + 1);
        n += e.max[0] - e.min[0] > 1e-9 && e.max[1] - e.min[1] > 1e-9 && e.max[2] - e.min[2] > 1e-9;
    }
    return n;
}

TEST(Dibpl3d, CajaDeCincoCarasSinFondo)
{
    array_t *m = arr_Crear(0, elem_PUNTERO, 0);
    dibpl3d_caja(m, 1, 2, 3, 5, 0.5, 0.75);
    ASSERT_EQ(arr_GetNumElementos(m), 5u);
    igual(cara(m, 0), {{1, 3, 0.5}, {2, 3, 0.5}, {2, 3, 0.75}, {1, 3, 0.75}}, "y = y1");
    igual(cara(m, 1), {{1, 3, 0.5}, {1, 5, 0.5}, {1, 5, 0.75}, {1, 3, 0.75}}, "x = x1");
    igual(cara(m, 2), {{1, 5, 0.5}, {2, 5, 0.5}, {2, 5, 0.75}, {1, 5, 0.75}}, "y = y2");
    igual(cara(m, 3), {{2, 3, 0.5}, {2, 5, 0.5}, {2, 5, 0.75}, {2, 3, 0.75}}, "x = x2");
    igual(cara(m, 4), {{1, 3, 0.75}, {2, 3, 0.75}, {2, 5, 0.75}, {1, 5, 0.75}}, "top");
    dibpl3d_libera(&m);
    EXPECT_EQ(m, nullptr);
}

TEST(Dibpl3d, RigidizadorCortadoEnUnExtremoOEnLosDos)
{
    // along x from 0 to 0.3 on z0 0.02, 10 mm thick about y = 0, 150 mm high,
    // 50 mm at its end: cut 0.1 at its end only
    const double z0 = 0.02, zh = 0.17, ze = 0.07;
    array_t *m = arr_Crear(0, elem_PUNTERO, 0);
    ASSERT_TRUE(dibpl3d_rigidizador(m, CIERTO, 0, 0.3, 0, 0.01, 0.15, 0.05, 0, 0.1, z0));
    ASSERT_EQ(arr_GetNumElementos(m), 6u);   // two sides, top, two ends, the slope
    igual(cara(m, 0), {{0, -0.005, z0}, {0.3, -0.005, z0}, {0.3, -0.005, ze}, {0.2, -0.005, zh}, {0, -0.005, zh}},
          "side");
    igual(cara(m, 2), {{0, -0.005, zh}, {0.2, -0.005, zh}, {0.2, 0.005, zh}, {0, 0.005, zh}}, "top");
    // the uncut start closed at the full height, the cut end at the end height
    igual(cara(m, 3), {{0, -0.005, z0}, {0, 0.005, z0}, {0, 0.005, zh}, {0, -0.005, zh}}, "start");
    igual(cara(m, 4), {{0.3, -0.005, z0}, {0.3, 0.005, z0}, {0.3, 0.005, ze}, {0.3, -0.005, ze}}, "end");
    igual(cara(m, 5), {{0.2, -0.005, zh}, {0.3, -0.005, ze}, {0.3, 0.005, ze}, {0.2, 0.005, zh}}, "slope");
    dibpl3d_libera(&m);

    // along y, cut 0.05 at both ends and nothing left at them: the sides are
    // trapezia, no end faces
    m = arr_Crear(0, elem_PUNTERO, 0);
    ASSERT_TRUE(dibpl3d_rigidizador(m, FALSO, -0.2, 0.2, 0.1, 0.02, 0.1, 0.0, 0.05, 0.05, z0));
    ASSERT_EQ(arr_GetNumElementos(m), 5u);   // two sides, top, two slopes
    igual(cara(m, 0), {{0.09, -0.2, z0}, {0.09, 0.2, z0}, {0.09, 0.15, 0.12}, {0.09, -0.15, 0.12}}, "side");
    dibpl3d_libera(&m);

    // not a stiffener: nothing appended
    m = arr_Crear(0, elem_PUNTERO, 0);
    struct Caso {
        double a, b, t, h, e, ci, cf, z0;
    } malos[] = {
        {0.3, 0, 0.01, 0.15, 0.05, 0, 0.1, z0},     // ends reversed
        {0, 0.3, 0, 0.15, 0.05, 0, 0.1, z0},        // no thickness
        {0, 0.3, 0.01, 0.05, 0.15, 0, 0.1, z0},     // end above the top
        {0, 0.3, 0.01, 0.15, 0.05, 0.2, 0.2, z0},   // cuts longer than it
        {0, 0.3, 0.01, 0.15, 0.05, 0, 0.1, 0.6},    // a base above 0.5
        {0, NAN, 0.01, 0.15, 0.05, 0, 0.1, z0},
    };
    for (const Caso &c : malos) EXPECT_FALSE(dibpl3d_rigidizador(m, CIERTO, c.a, c.b, 0, c.t, c.h, c.e, c.ci, c.cf, c.z0));
    EXPECT_EQ(arr_GetNumElementos(m), 0u);
    dibpl3d_libera(&m);
}

// An HEB 200 stand-in: a 0.2 x 0.2 square profile, four bolts.
class Dibpl3dPlaca : public MaterialesPlacas {
protected:
    void SetUp() override
    {
        MaterialesPlacas::SetUp();
        norma(1);
        perfil = Cnt2D_Crea();
        uint32_t i = 0;
        Cnt2D_AnyadePoligono(perfil, &i);
        for (auto [x, y] : {std::pair{-0.1, -0.1}, {0.1, -0.1}, {0.1, 0.1}, {-0.1, 0.1}})
            Cnt2D_Plg2D_AnyadePunto(perfil, i, x, y);
        pernos = arr_Crear(0, elem_PUNTO2D, 0);
        for (auto [x, y] : {std::pair{-0.15, -0.15}, {0.15, -0.15}, {0.15, 0.15}, {-0.15, 0.15}})
            arr_AnyadirPunto2D(pernos, x, y);
    }
    void TearDown() override
    {
        Cnt2D_Libera(perfil);
        arr_Destruir(pernos);
        MaterialesPlacas::TearDown();
    }
    array_t *modelo(uint16_t nx, uint16_t ny, double h, double e, double tb, double hb, double espesor = 0.025)
    {
        return dibpl3d_poligonos_placa(perfil, 0, 0, 0.4, 0.4, espesor, nx, nx ? 0.01 : 0., ny, ny ? 0.01 : 0., h, e,
                                       tb, hb, 1, CORRUGADO, D20, pernos);
    }
    Cnt2D *perfil = nullptr;
    array_t *pernos = nullptr;
};

TEST_F(Dibpl3dPlaca, SinRigidizadoresLaLosaYElArranqueHastaElAnchoMenor)
{
    EXPECT_DOUBLE_EQ(dibpl3d_altura_perfil(0.4, 0.6, 0.025, 0, 0, 0.15), 0.4);
    EXPECT_DOUBLE_EQ(dibpl3d_altura_perfil(0.2, 0.6, 0.025, 1, 0, 0.25), 0.025 + 1.1 * 0.25);
    array_t *m = modelo(0, 0, 0, 0, 0, 0);
    // the slab and the stub: two caps and four sides each
    ASSERT_EQ(arr_GetNumElementos(m), 12u);
    const Extension losa = extension(m, 0, 6), arranque = extension(m, 6, 12);
    const double losa_e[6] = {-0.2, -0.2, 0, 0.2, 0.2, 0.025}, arr_e[6] = {-0.1, -0.1, 0.025, 0.1, 0.1, 0.4};
    for (int k = 0; k < 3; k++) {
        EXPECT_NEAR(losa.min[k], losa_e[k], 1e-12) << k;
        EXPECT_NEAR(losa.max[k], losa_e[k + 3], 1e-12) << k;
        EXPECT_NEAR(arranque.min[k], arr_e[k], 1e-12) << k;
        EXPECT_NEAR(arranque.max[k], arr_e[k + 3], 1e-12) << k;
    }
    dibpl3d_libera(&m);
}

TEST_F(Dibpl3dPlaca, RigidizadoresDeUnaAlturaCajasYAhusadosCortados)
{
    // one central stiffener each way, 150 mm both ends: boxes of five faces
    array_t *m = modelo(1, 1, 0.15, 0.15, 0, 0);
    const uint32_t base = 12;
    ASSERT_GT(arr_GetNumElementos(m), base);
    EXPECT_EQ((arr_GetNumElementos(m) - base) % 5, 0u);
    EXPECT_EQ(inclinadas(m, base), 0);
    const Extension r = extension(m, base);
    EXPECT_NEAR(r.min[2], 0.025, 1e-12);
    EXPECT_NEAR(r.max[2], 0.175, 1e-12);
    dibpl3d_libera(&m);
    // tapered 150 to 50 mm: the top at 0.175 and the ends down at 0.075
    m = modelo(1, 1, 0.15, 0.05, 0, 0);
    ASSERT_GT(arr_GetNumElementos(m), base);
    // a stiffener each way, each in two halves beside the profile whose
    // flights of 0.1 drop 0.1 with no level length: each half sloped over
    // its whole length at its outer end, four sloped faces
    EXPECT_EQ(inclinadas(m, base), 4);
    bool extremo_bajo = false;
    for (uint32_t i = base; i < arr_GetNumElementos(m); i++)
        for (const P3 &p : cara(m, i)) extremo_bajo = extremo_bajo || std::fabs(p[2] - 0.075) < 1e-12;
    EXPECT_TRUE(extremo_bajo);
    EXPECT_NEAR(extension(m, base).max[2], 0.175, 1e-12);
    dibpl3d_libera(&m);
    // heights that differ by 0.1 mm keep the initial height over the whole
    // flight: no cut at either end, so boxes of the initial height (this
    // failed an assertion)
    m = modelo(1, 1, 0.15, 0.1499, 0, 0);
    ASSERT_GT(arr_GetNumElementos(m), base);
    EXPECT_EQ((arr_GetNumElementos(m) - base) % 5, 0u);
    EXPECT_EQ(inclinadas(m, base), 0);
    EXPECT_NEAR(extension(m, base).max[2], 0.175, 1e-12);
    dibpl3d_libera(&m);
}

TEST_F(Dibpl3dPlaca, ElRigidizadorDeBordeCuatroCajas)
{
    array_t *m = modelo(0, 0, 0, 0, 0.01, 0.04);
    ASSERT_EQ(arr_GetNumElementos(m), 12u + 4u * 5u);
    const Extension b = extension(m, 12);
    const double e[6] = {-0.2, -0.2, 0.025, 0.2, 0.2, 0.065};
    for (int k = 0; k < 3; k++) {
        EXPECT_NEAR(b.min[k], e[k], 1e-12) << k;
        EXPECT_NEAR(b.max[k], e[k + 3], 1e-12) << k;
    }
    dibpl3d_libera(&m);
}

struct Lineas {
    double x0 = DBL_MAX, y0 = DBL_MAX, x1 = -DBL_MAX, y1 = -DBL_MAX;
    int n = 0;
};
void lineas_linea(void *d, double x1, double y1, double x2, double y2)
{
    Lineas &l = *static_cast<Lineas *>(d);
    l.n++;
    l.x0 = std::min({l.x0, x1, x2}), l.x1 = std::max({l.x1, x1, x2});
    l.y0 = std::min({l.y0, y1, y2}), l.y1 = std::max({l.y1, y1, y2});
}
void lineas_destruye(void **) {}

// The isometric drawing: on the extents channel every face's outline, on a
// screen channel the lines left once hidden ones are removed (fewer), with
// the same extents (the outline of the whole is always seen), moved by the
// offset and divided by the divisor.
TEST_F(Dibpl3dPlaca, ElDibujoDaLaMismaExtensionEnLimitesYOcultando)
{
    array_t *m = modelo(2, 2, 0.15, 0.05, 0.01, 0.04);
    ASSERT_GT(arr_GetNumElementos(m), 12u);
    vplan_salida_t *limites = vplan_crea_salida_limites();
    dibpl3d_dibuja_modelo(limites, 0, 0, 1, m);
    double x0, y0, x1, y1;
    vplan_limites_salida(limites, &x0, &y0, &x1, &y1);
    vplan_destruye_salida(limites);
    ASSERT_LT(x0, x1);
    ASSERT_LT(y0, y1);
    Lineas l;
    vplgen_funciones_t f = {};
    f.linea = lineas_linea;
    vplan_salida_t *pantalla = vplan_crea_salida_generica(SALIDA_PANTALLA, &l, nullptr, &f, lineas_destruye);
    dibpl3d_dibuja_modelo(pantalla, 2.0, 3.0, 10, m);
    vplan_destruye_salida(pantalla);
    ASSERT_GT(l.n, 0);
    EXPECT_NEAR(l.x0, (x0 + 2.0) / 10, 1e-9);
    EXPECT_NEAR(l.x1, (x1 + 2.0) / 10, 1e-9);
    EXPECT_NEAR(l.y0, (y0 + 3.0) / 10, 1e-9);
    EXPECT_NEAR(l.y1, (y1 + 3.0) / 10, 1e-9);
    dibpl3d_libera(&m);
}

// A model's faces as the z-buffer takes its scenes.
std::vector<std::vector<prueba_zbuffer::Cara>> caras_de(const array_t *m)
{
    std::vector<std::vector<prueba_zbuffer::Cara>> caras;
    for (uint32_t i = 0; i < arr_GetNumElementos(m); i++) {
        const array_t *g = (const array_t *)arr_GetPuntero(m, i);
        caras.emplace_back();
        for (uint32_t k = 0; k < arr_GetNumElementos(g); k++) {
            const array_t *p = (const array_t *)arr_GetPuntero(g, k);
            prueba_zbuffer::Cara c;
            for (uint32_t n = 0; n < arr_GetNumElementos(p); n++) {
                prueba_zbuffer::P3 q;
                arr_GetPunto3D(p, n, &q.x, &q.y, &q.z);
                c.push_back(q);
            }
            caras.back().push_back(c);
        }
    }
    return caras;
}

// Plates in metres, hidden as the drawing hides them: in every view kind no
// pixel off the edges is covered by two visible pieces (in metres the
// slivers along the joints fell under the pieces the hiding drops, and the
// faces behind them showed through), and the nearest face is the one seen.
TEST_F(Dibpl3dPlaca, OcultandoEnMetrosNingunPixelCubiertoDosVeces)
{
    struct Escena {
        const char *nombre;
        std::vector<std::vector<prueba_zbuffer::Cara>> caras;
    };
    std::vector<Escena> escenas(2);
    escenas[0].nombre = "placa de anclaje en metros";
    prueba_zbuffer::placa_base(&escenas[0].caras, 0.001);
    array_t *m = modelo(2, 2, 0.15, 0.05, 0.01, 0.04);
    ASSERT_GT(arr_GetNumElementos(m), 12u);
    escenas[1].nombre = "modelo con rigidizadores ahusados y de borde";
    escenas[1].caras = caras_de(m);
    dibpl3d_libera(&m);
    for (const Escena &e : escenas)
        for (int16_t tipo = 0; tipo <= 5; tipo++) {
            SCOPED_TRACE(std::string(e.nombre) + ", vista " + std::to_string(tipo));
            const prueba_zbuffer::Comparacion c = prueba_zbuffer::compara(e.caras, tipo, 512, dibpl3d_oculta_modelo);
            EXPECT_EQ(c.dobles, 0);
            EXPECT_GE(c.acuerdo, 0.999);
        }
}

// The pixels a 2D hiding result covers (by its rings, even-odd) on a grid.
std::vector<char> cubiertos(const array_t *res, prueba_zbuffer::Rejilla *rj)
{
    std::vector<char> c(rj->n * rj->n, 0);
    for (uint32_t s = 0; s < arr_GetNumElementos(res); s++) {
        const array_t *sup = (const array_t *)arr_GetPuntero(res, s);
        std::vector<prueba_zbuffer::Anillo2> anillos;
        for (uint32_t k = 0; k < arr_GetNumElementos(sup); k++) {
            const array_t *p = (const array_t *)arr_GetPuntero(sup, k);
            prueba_zbuffer::Anillo2 r;
            for (uint32_t n = 0; n < arr_GetNumElementos(p); n++) {
                double u, v;
                arr_GetPunto2D(p, n, &u, &v);
                r.push_back({u, v});
            }
            anillos.push_back(r);
        }
        rj->marca_bordes(anillos);
        rj->rellena(anillos, [&](int i, int j) { c[j * rj->n + i] = 1; });
    }
    return c;
}

// What must not change in the plate sheet's drawing: the visible outline.
// Off the edges, every pixel the visible surfaces covered when the model
// was hidden as it stands in metres is still covered, the whole covered is
// the model's silhouette (the gaps the dropped slivers left are filled, no
// more), and the lines drawn reach the same extents.
TEST_F(Dibpl3dPlaca, ElContornoVisibleDelDibujoNoCambia)
{
    array_t *m = modelo(2, 2, 0.15, 0.05, 0.01, 0.04);
    ASSERT_GT(arr_GetNumElementos(m), 12u);
    array_t *antes = arr_Crear(0, elem_PUNTERO, 0), *ahora = arr_Crear(0, elem_PUNTERO, 0);
    ASSERT_EQ(ocu_oculta_poligonos(m, antes, 5, 1), CIERTO);
    ASSERT_EQ(dibpl3d_oculta_modelo(m, ahora, 5, 1), CIERTO);
    double a0 = DBL_MAX, b0 = DBL_MAX, a1 = -DBL_MAX, b1 = -DBL_MAX;
    for (const array_t *res : {antes, ahora})
        for (uint32_t s = 0; s < arr_GetNumElementos(res); s++) {
            const array_t *sup = (const array_t *)arr_GetPuntero(res, s);
            const array_t *p = (const array_t *)arr_GetPuntero(sup, 0);
            for (uint32_t n = 0; n < arr_GetNumElementos(p); n++) {
                double u, v;
                arr_GetPunto2D(p, n, &u, &v);
                a0 = std::min(a0, u), b0 = std::min(b0, v), a1 = std::max(a1, u), b1 = std::max(b1, v);
            }
        }
    prueba_zbuffer::Rejilla rj(1024, a0, b0, a1, b1);
    const std::vector<char> ca = cubiertos(antes, &rj), cn = cubiertos(ahora, &rj);
    // the silhouette: every face of the model projected
    const prueba_zbuffer::Vista vi(5);
    std::vector<char> silueta(ca.size(), 0);
    for (const auto &g : caras_de(m))
        for (const prueba_zbuffer::Cara &c : g) {
            prueba_zbuffer::Anillo2 r;
            for (const prueba_zbuffer::P3 &q : c) {
                double u, v;
                vi.proyecta(q, &u, &v);
                r.push_back({u, v});
            }
            rj.marca_bordes({r});
            rj.rellena({r}, [&](int i, int j) { silueta[j * rj.n + i] = 1; });
        }
    long dentro = 0, perdidos = 0, fuera = 0;
    for (size_t k = 0; k < ca.size(); k++) {
        if (rj.borde[k]) continue;
        dentro += cn[k];
        perdidos += ca[k] && !cn[k];
        fuera += silueta[k] != cn[k];
    }
    EXPECT_GT(dentro, 100000);
    EXPECT_EQ(perdidos, 0);
    EXPECT_EQ(fuera, 0);
    ocu_libera_resultado(antes);
    ocu_libera_resultado(ahora);
    arr_Destruir(antes);
    arr_Destruir(ahora);
    Lineas la, ln;
    ocu_dibuja_ocultando(&la, m, 5, 2.0, 3.0, 10, lineas_linea);
    vplgen_funciones_t f = {};
    f.linea = lineas_linea;
    vplan_salida_t *pantalla = vplan_crea_salida_generica(SALIDA_PANTALLA, &ln, nullptr, &f, lineas_destruye);
    dibpl3d_dibuja_modelo(pantalla, 2.0, 3.0, 10, m);
    vplan_destruye_salida(pantalla);
    ASSERT_GT(ln.n, 0);
    EXPECT_NEAR(ln.x0, la.x0, 1e-9);
    EXPECT_NEAR(ln.x1, la.x1, 1e-9);
    EXPECT_NEAR(ln.y0, la.y0, 1e-9);
    EXPECT_NEAR(ln.y1, la.y1, 1e-9);
    dibpl3d_libera(&m);
}

TEST_F(Dibpl3dPlaca, DatosQueNoSonDeUnaPlacaDanUnModeloVacio)
{
    dibpl3d_referencia("P7");
    struct Caso {
        const char *que;
        double h, e, tb, hb, espesor;
        bool descentrado, pernos_impares;
    } casos[] = {
        {"edge stiffener not taller than thick", 0, 0, 0.02, 0.01, 0.025, false, false},
        {"final height above the initial", 0.1, 0.2, 0, 0, 0.025, false, false},
        {"no thickness", 0, 0, 0, 0, 0.0, false, false},
        {"profile off centre", 0, 0, 0, 0, 0.025, true, false},
        {"odd bolt count", 0, 0, 0, 0, 0.025, false, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        if (c.descentrado) Cnt2D_Traslada(perfil, 0.05, 0);
        if (c.pernos_impares) arr_AnyadirPunto2D(pernos, 0.0, 0.0);
        array_t *m = nullptr;
        const std::string cajas = prueba_mensajes_test(unidad, [&] {
            m = modelo(c.h > 0 ? 1 : 0, 0, c.h, c.e, c.tb, c.hb, c.espesor);
        });
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(arr_GetNumElementos(m), 0u);
        EXPECT_NE(cajas.find("P7"), std::string::npos) << cajas;
        dibpl3d_libera(&m);
        if (c.descentrado) Cnt2D_Traslada(perfil, -0.05, 0);
        if (c.pernos_impares) arr_BorrarPunto2D(pernos, arr_GetNumElementos(pernos) - 1);
    }
    dibpl3d_referencia(NULL);
}

}  // namespace
