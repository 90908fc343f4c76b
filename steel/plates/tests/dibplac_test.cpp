// A base plate drawn in plan: the outline, the profile on it, the
// stiffeners with the cross line where they start to slope, the edge
// stiffener's inner outline and the bolts, every point placed by the plate
// frame's transformation; and a column's anchorage drawn round its
// section.  Positions are worked by hand from the plate's geometry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "array.h"
#include "cont2d.h"
#include "datancl.h"
#include "descpiez.h"
#include "dibplac.h"
#include "placas.h"
#include "placas_prueba.h"
#include "resancl.h"

namespace {

struct Segmento {
    double x1, y1, x2, y2;
};
struct Circulo {
    double x, y, r;
};
struct Trazos {
    std::vector<Segmento> lineas;
    std::vector<Circulo> circulos;
};

void linea(void *c, double x1, double y1, double x2, double y2)
{
    static_cast<Trazos *>(c)->lineas.push_back({x1, y1, x2, y2});
}
void circulo(void *c, double x, double y, double r) { static_cast<Trazos *>(c)->circulos.push_back({x, y, r}); }

// Whether the drawing holds the segment (either way round), to 1e-9.
bool tiene(const Trazos &t, double x1, double y1, double x2, double y2)
{
    auto igual = [](double a, double b) { return std::fabs(a - b) < 1e-9; };
    return std::any_of(t.lineas.begin(), t.lineas.end(), [&](const Segmento &s) {
        return (igual(s.x1, x1) && igual(s.y1, y1) && igual(s.x2, x2) && igual(s.y2, y2)) ||
               (igual(s.x1, x2) && igual(s.y1, y2) && igual(s.x2, x1) && igual(s.y2, y1));
    });
}

void limites(const Trazos &t, size_t desde, size_t hasta, double *xmin, double *xmax, double *ymin, double *ymax)
{
    *xmin = *ymin = 1e300;
    *xmax = *ymax = -1e300;
    for (size_t i = desde; i < hasta && i < t.lineas.size(); i++) {
        const Segmento &s = t.lineas[i];
        *xmin = std::min({*xmin, s.x1, s.x2});
        *xmax = std::max({*xmax, s.x1, s.x2});
        *ymin = std::min({*ymin, s.y1, s.y2});
        *ymax = std::max({*ymax, s.y1, s.y2});
    }
}

// A 0.20 x 0.20 box profile outline centred on the origin.
Cnt2D *cuadrado(double a)
{
    Cnt2D *c = Cnt2D_Crea();
    uint32_t i = 0;
    Cnt2D_AnyadePoligono(c, &i);
    for (auto [x, y] : {std::pair{-a, -a}, {a, -a}, {a, a}, {-a, a}}) Cnt2D_Plg2D_AnyadePunto(c, i, x / 2, y / 2);
    return c;
}

class DibujoPlaca : public MaterialesPlacas {
protected:
    void TearDown() override
    {
        Cnt2D_Libera(perfil);
        MaterialesPlacas::TearDown();
    }
    // 0.40 x 0.40 plate, profile centred, plate type 1 (the y pair runs
    // through), drawn at scale 100 about the origin, not turned.
    void dibuja(uint16_t kx, double tx, uint16_t ky, double ty, double h0, double h1, double e,
                const array_t *pernos = NULL)
    {
        t = Trazos{};
        dibplac_dibuja_placa(&t, perfil, 0, 0, 0.40, 0.40, kx, tx, ky, ty, h0, h1, e, 1, CORRUGADO, D20, pernos, 100.,
                             0., 0., 0., 0., 0., FALSO, linea);
    }
    Cnt2D *perfil = cuadrado(0.20);
    Trazos t;
};

TEST_F(DibujoPlaca, RectanguloYSusLimites)
{
    // sides in order bottom, right, top, left
    dibplac_dibuja_rectangulo(&t, -0.25, -0.20, 0.25, 0.20, 100., 0., FALSO, 1., 2., 0., 0., linea);
    ASSERT_EQ(t.lineas.size(), 4u);
    EXPECT_NEAR(t.lineas[0].x1, 75., 1e-9);
    EXPECT_NEAR(t.lineas[0].y1, 180., 1e-9);
    EXPECT_NEAR(t.lineas[0].x2, 125., 1e-9);
    EXPECT_NEAR(t.lineas[1].y2, 220., 1e-9);
    EXPECT_NEAR(t.lineas[3].x1, 75., 1e-9);
    EXPECT_NEAR(t.lineas[3].y1, 220., 1e-9);
    // a transposed piece: a quarter turn about the turning centre (1, 2)
    double xmin, ymin, xmax, ymax;
    dibplac_limites_rectangulo(-0.25, -0.20, 0.25, 0.20, 100., 0., CIERTO, 1., 2., 1., 2., &xmin, &ymin, &xmax, &ymax);
    EXPECT_NEAR(xmin, 80., 1e-9);
    EXPECT_NEAR(xmax, 120., 1e-9);
    EXPECT_NEAR(ymin, 175., 1e-9);
    EXPECT_NEAR(ymax, 225., 1e-9);
    // the plate's limits are the outline's, placed by the profile
    dibplac_limites_placa(perfil, 0, 0, 0.50, 0.40, 0, 0., 0, 0., 0., 1, CORRUGADO, D20, NULL, 10., 1., 1., 0., 0.,
                          M_PI / 2, FALSO, &xmin, &xmax, &ymin, &ymax);
    EXPECT_NEAR(xmin, -12., 1e-9);   // (1, 1) turned a quarter about the origin is (-1, 1)
    EXPECT_NEAR(xmax, -8., 1e-9);
    EXPECT_NEAR(ymin, 7.5, 1e-9);
    EXPECT_NEAR(ymax, 12.5, 1e-9);
}

// One central stiffener parallel to x, 0.01 thick, from the profile face to
// the plate edge: with heights 0.15 and 0.05 on a 0.10 flight the level
// length is 0 and the cross line stands at the face; with 0.15 and 0.10
// it is 0.05 further out.
TEST_F(DibujoPlaca, RigidizadorCentralYSuLineaDeInicioDePendiente)
{
    dibuja(1, 0.01, 0, 0., 0.15, 0.05, 0.);
    EXPECT_EQ(t.lineas.size(), 4u + 4u + 6u);   // plate, profile, two halves of three lines
    for (double sg : {1., -1.}) {
        EXPECT_TRUE(tiene(t, sg * 10., -0.5, sg * 20., -0.5)) << sg;
        EXPECT_TRUE(tiene(t, sg * 10., 0.5, sg * 20., 0.5)) << sg;
        EXPECT_TRUE(tiene(t, sg * 10., -0.5, sg * 10., 0.5)) << sg;
    }
    // the plate first, the profile next
    double xmin, xmax, ymin, ymax;
    limites(t, 0, 4, &xmin, &xmax, &ymin, &ymax);
    EXPECT_NEAR(xmax - xmin, 40., 1e-9);
    limites(t, 4, 8, &xmin, &xmax, &ymin, &ymax);
    EXPECT_NEAR(xmax - xmin, 20., 1e-9);
    dibuja(1, 0.01, 0, 0., 0.15, 0.10, 0.);
    EXPECT_TRUE(tiene(t, 15., -0.5, 15., 0.5));
    EXPECT_TRUE(tiene(t, -15., -0.5, -15., 0.5));
    EXPECT_FALSE(tiene(t, 10., -0.5, 10., 0.5));
}

// Flanking pairs both ways on plate type 1: the y pair runs through along
// the profile's x faces (axes x = +-0.105, whole length); the x pair stops
// at it (s = 0.10 + 0.01) in halves inside the profile's extent (axes
// y = +-0.095).  An edge stiffener 0.02 thick: its inner outline at 0.18
// from the centre, and the stiffeners end there (an edge stiffener goes
// with bolts: four in the corners).
TEST_F(DibujoPlaca, ParesQueSeCruzanYRigidizadorDeBorde)
{
    array_t *pernos = arr_Crear(0, elem_PUNTO2D, 0);
    for (auto p : {std::pair{0.15, 0.15}, {-0.15, 0.15}, {-0.15, -0.15}, {0.15, -0.15}})
        arr_AnyadirPunto2D(pernos, p.first, p.second);
    dibuja(2, 0.01, 2, 0.01, 0.15, 0.15, 0.02, pernos);
    arr_Destruir(pernos);
    // the y pair, continuous: faces at x = 0.10 and 0.11 from y = -0.18 to 0.18
    EXPECT_TRUE(tiene(t, 10., -18., 10., 18.));
    EXPECT_TRUE(tiene(t, 11., -18., 11., 18.));
    EXPECT_TRUE(tiene(t, -11., -18., -11., 18.));
    // the x pair, in halves: faces at y = 0.09 and 0.10 from x = 0.11 to 0.18
    EXPECT_TRUE(tiene(t, 11., 9., 18., 9.));
    EXPECT_TRUE(tiene(t, 11., 10., 18., 10.));
    EXPECT_TRUE(tiene(t, -11., -9., -18., -9.));
    // equal heights: the whole flight is level, the cross line at its end
    EXPECT_TRUE(tiene(t, 18., 9., 18., 10.));
    // the edge stiffener's inner outline
    EXPECT_TRUE(tiene(t, -20., -18., 20., -18.));
    EXPECT_TRUE(tiene(t, -20., 18., 20., 18.));
    EXPECT_TRUE(tiene(t, -18., -18., -18., 18.));
    EXPECT_TRUE(tiene(t, 18., -18., 18., 18.));
}

// The bolts: circles of scale times half the nominal diameter at their
// places; a transposed piece turns them a quarter about the turning centre.
TEST_F(DibujoPlaca, PernosComoCirculosDeSuDiametro)
{
    array_t *pernos = arr_Crear(0, elem_PUNTO2D, 0);
    for (auto p : {std::pair{0.20, 0.15}, {-0.20, 0.15}, {-0.20, -0.15}, {0.20, -0.15}})
        arr_AnyadirPunto2D(pernos, p.first, p.second);
    dibplac_dibuja_placa_pernos(&t, perfil, 0, 0, 0.50, 0.40, pernos, CORRUGADO, D20, 0, 0., 0, 0., 0., 0., 0., 1,
                                100., 10., 20., 10., 20., 0., FALSO, linea, circulo);
    ASSERT_EQ(t.circulos.size(), 4u);
    EXPECT_NEAR(t.circulos[0].x, 1020., 1e-9);
    EXPECT_NEAR(t.circulos[0].y, 2015., 1e-9);
    EXPECT_NEAR(t.circulos[2].x, 980., 1e-9);
    for (const Circulo &c : t.circulos) EXPECT_NEAR(c.r, 1., 1e-12);   // 100 x 0.010
    t = Trazos{};
    dibplac_dibuja_placa_pernos(&t, perfil, 0, 0, 0.50, 0.40, pernos, CORRUGADO, D24, 0, 0., 0, 0., 0., 0., 0., 1,
                                100., 0., 0., 0., 0., 0., CIERTO, linea, circulo);
    ASSERT_EQ(t.circulos.size(), 4u);
    EXPECT_NEAR(t.circulos[0].x, -15., 1e-9);   // (0.20, 0.15) turned a quarter
    EXPECT_NEAR(t.circulos[0].y, 20., 1e-9);
    EXPECT_NEAR(t.circulos[0].r, 1.2, 1e-12);
    double xmin, xmax, ymin, ymax;
    limites(t, 0, 4, &xmin, &xmax, &ymin, &ymax);
    EXPECT_NEAR(xmax - xmin, 40., 1e-9);
    EXPECT_NEAR(ymax - ymin, 50., 1e-9);
    arr_Destruir(pernos);
}

// A column's anchorage round a 0.30 x 0.20 section: the default zone is a
// 0.50 x 0.40 rectangle, a plate asked for and not dimensioned a rectangle
// 0.02 beyond the section, each with the section drawn inside it.
TEST_F(DibujoPlaca, AnclajeDeUnPilarAlrededorDeSuSeccion)
{
    descpiez_t *pieza = descpiez_crea_rectangulo_macizo(0.20, 0.30, NULL);
    datancl_t *zona = datancl_crea_por_defecto(pieza);
    ASSERT_FALSE(datancl_calcular_placa(zona));
    dibancl_dibuja_anclaje(&t, pieza, NULL, NULL, CIERTO, zona, NULL, 100., 0., 1., 2., linea, circulo);
    ASSERT_GE(t.lineas.size(), 8u);
    double xmin, xmax, ymin, ymax;
    limites(t, 0, 4, &xmin, &xmax, &ymin, &ymax);
    EXPECT_NEAR(xmin, 75., 1e-9);
    EXPECT_NEAR(xmax, 125., 1e-9);
    EXPECT_NEAR(ymin, 180., 1e-9);
    EXPECT_NEAR(ymax, 220., 1e-9);
    limites(t, 4, t.lineas.size(), &xmin, &xmax, &ymin, &ymax);
    EXPECT_NEAR(xmin, 85., 1e-9);
    EXPECT_NEAR(xmax, 115., 1e-9);
    EXPECT_NEAR(ymin, 190., 1e-9);
    EXPECT_NEAR(ymax, 210., 1e-9);
    EXPECT_TRUE(t.circulos.empty());

    datancl_t *placa = datancl_crea(datancl_crea_placa_por_defecto(), FALSO, 0., 0.);
    t = Trazos{};
    dibancl_dibuja_anclaje(&t, pieza, NULL, NULL, CIERTO, placa, NULL, 100., 0., 0., 0., linea, circulo);
    limites(t, 0, 4, &xmin, &xmax, &ymin, &ymax);
    EXPECT_NEAR(xmax - xmin, 34., 1e-9);
    EXPECT_NEAR(ymax - ymin, 24., 1e-9);
    for (datancl_t *d : {zona, placa}) datancl_libera(d);
    descpiez_libera(pieza, NULL);
}

}   // namespace
