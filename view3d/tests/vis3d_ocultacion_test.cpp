// The hidden-surface preparation of the 3D view: elements grouped and
// merged into volumes, the sixteen zones and the loop over the pairs.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "array.h"
#include "elemento.h"
#include "frbahinc.h"
#include "frparte.h"
#include "frpilar.h"
#include "frtipos.h"
#include "frtrian6.h"
#include "getelem.h"
#include "plano3d.h"
#include "polig_c.h"
#include "prueba_informes.h"
#include "velkspy.h"
#include "vis3d_ocultacion.h"
#include "vista_3d.h"
#include "vol_proy.h"
#include "volumen.h"

namespace {

class PreparacionOcultacion : public PruebaRegistro {};

template <class T> elemento_t elemento(uint32_t tipo, const T &registro)
{
    T *p = (T *)mem_calloc(1, sizeof(T));
    std::memcpy((void *)p, (const void *)&registro, sizeof(T));
    return elemento_t{0, tipo, p};
}

bahorzinc_t viga(double x1, double y1, double x2, double y2, double z, double b = 0.3, double h = 0.5)
{
    bahorzinc_t v;
    std::memset(&v, 0, sizeof v);
    v.tipo = 'R';
    v.xorg = x1, v.yorg = y1, v.zorg = z, v.xext = x2, v.yext = y2, v.zext = z;
    v.b = b, v.h = h;
    return v;
}

frpilar_t pilar(double x, double y, double z1, double z2, double b = 0.4)
{
    frpilar_t p;
    std::memset(&p, 0, sizeof p);
    p.tipo = 'R';
    p.xorg = p.xext = x, p.yorg = p.yext = y, p.zorg = z1, p.zext = z2;
    p.b = b, p.h = 0.3, p.cos = 1.0;
    return p;
}

triang6_t triangulo(double x1, double y1, double x2, double y2, double x3, double y3, double e = 0.2)
{
    triang6_t t;
    std::memset(&t, 0, sizeof t);
    const double x[3] = {x1, x2, x3}, y[3] = {y1, y2, y3};
    for (int k = 0; k < 3; k++) t.nudo[k].x = x[k], t.nudo[k].y = y[k];
    t.t1 = t.t2 = t.t3 = e;
    return t;
}

struct Caja {
    double min[3] = {DBL_MAX, DBL_MAX, DBL_MAX}, max[3] = {-DBL_MAX, -DBL_MAX, -DBL_MAX};
};

Caja caja_de(const Volumen &v)
{
    Caja c;
    for (uint32_t f = 0; f < v.num_caras(); f++)
        for (uint32_t k = 0; k < v.cara(f)->poligono(0)->num_puntos(); k++) {
            const Punto3D &p = v.cara(f)->poligono(0)->punto(k);
            const double q[3] = {p.X(), p.Y(), p.Z()};
            for (int a = 0; a < 3; a++) c.min[a] = std::min(c.min[a], q[a]), c.max[a] = std::max(c.max[a], q[a]);
        }
    return c;
}

// Places the elements, runs the side-by-side pass and builds the volumes.
struct Agrupados {
    std::vector<Volumen *> volumenes;
    uint32_t entradas = 0, unidos = 0;
    vis3d_cuentas_t cuentas;
    explicit Agrupados(std::vector<elemento_t> elementos)
    {
        vis3d_agrupacion_t *a = vis3d_agrupacion_crea();
        for (elemento_t &e : elementos)
            if (vis3d_agrupa_elemento(a, &e)) unidos++;
        vis3d_avisos_t av;
        EXPECT_EQ(vis3d_une_vigas_paralelas(a, av), CIERTO);
        entradas = vis3d_num_entradas(a);
        EXPECT_EQ(vis3d_crea_volumenes(a, &volumenes, av, &cuentas), CIERTO);
        vis3d_agrupacion_destruye(&a);
    }
    ~Agrupados()
    {
        for (Volumen *v : volumenes) delete v;
    }
};

TEST_F(PreparacionOcultacion, BarrasQueSeContinuanSeUnenYLasQueSeSolapanNo)
{
    struct Caso {
        const char *que;
        std::vector<bahorzinc_t> vigas;
        uint32_t entradas;
        double x_max;   // of the first volume
    };
    const Caso casos[] = {
        {"end to end", {viga(0, 0, 3, 0, 3), viga(3, 0, 6, 0, 3)}, 1, 6.0},
        {"the second before the first", {viga(3, 0, 6, 0, 3), viga(0, 0, 3, 0, 3)}, 1, 6.0},
        {"overlapping", {viga(0, 0, 3, 0, 3), viga(2, 0, 5, 0, 3)}, 2, 3.0},
        {"folding back", {viga(0, 0, 3, 0, 3), viga(3, 0, 1, 0, 3)}, 2, 3.0},
        {"at an angle", {viga(0, 0, 3, 0, 3), viga(3, 0, 3, 3, 3)}, 2, 3.0},
        {"another width", {viga(0, 0, 3, 0, 3), viga(3, 0, 6, 0, 3, 0.25)}, 2, 3.0},
        {"another level", {viga(0, 0, 3, 0, 3), viga(3, 0, 6, 0, 6)}, 2, 3.0},
        // the third joins the first, and the grown bar then takes the second
        {"the gap filled last", {viga(0, 0, 3, 0, 3), viga(6, 0, 9, 0, 3), viga(3, 0, 6, 0, 3)}, 1, 9.0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        std::vector<elemento_t> es;
        for (const bahorzinc_t &v : c.vigas) es.push_back(elemento(FR_BAHORZINC, v));
        Agrupados g(es);
        EXPECT_EQ(g.entradas, c.entradas);
        ASSERT_EQ(g.volumenes.size(), c.entradas);
        const Caja k = caja_de(*g.volumenes[0]);
        EXPECT_NEAR(k.min[0], 0.0, 1e-9);
        EXPECT_NEAR(k.max[0], c.x_max, 1e-9);
    }
    // Stacked columns of one section are one volume; another side, two.
    {
        Agrupados g({elemento(FR_PILAR, pilar(1, 1, 0, 3)), elemento(FR_PILAR, pilar(1, 1, 3, 6))});
        ASSERT_EQ(g.volumenes.size(), 1u);
        const Caja k = caja_de(*g.volumenes[0]);
        EXPECT_NEAR(k.min[2], 0.0, 1e-9);
        EXPECT_NEAR(k.max[2], 6.0, 1e-9);
    }
    {
        Agrupados g({elemento(FR_PILAR, pilar(1, 1, 0, 3)), elemento(FR_PILAR, pilar(1, 1, 3, 6, 0.5))});
        EXPECT_EQ(g.volumenes.size(), 2u);
    }
}

TEST_F(PreparacionOcultacion, VigasLadoALadoSonUnaDeLaSumaDeAnchosEnElEjeMedioPonderado)
{
    // Three 0.2 m bars 0.2 m apart: the first two become 0.4 m wide on
    // y = 0.1 (weight 2), the third then joins at 0.3 = (0.4 + 0.2) / 2 from
    // it: 0.6 m wide on (2 * 0.1 + 0.4) / 3 = 0.2, so y from -0.1 to 0.5.
    {
        Agrupados g({elemento(FR_BAHORZINC, viga(0, 0, 5, 0, 3, 0.2)), elemento(FR_BAHORZINC, viga(0, 0.2, 5, 0.2, 3, 0.2)),
                     elemento(FR_BAHORZINC, viga(0, 0.4, 5, 0.4, 3, 0.2))});
        EXPECT_EQ(g.entradas, 1u);
        ASSERT_EQ(g.volumenes.size(), 1u);
        const Caja k = caja_de(*g.volumenes[0]);
        EXPECT_NEAR(k.min[1], -0.1, 1e-9);
        EXPECT_NEAR(k.max[1], 0.5, 1e-9);
        EXPECT_NEAR(k.min[0], 0.0, 1e-9);
        EXPECT_NEAR(k.max[0], 5.0, 1e-9);
    }
    // Apart by more than half the sum of widths, or of another depth: kept.
    {
        Agrupados g({elemento(FR_BAHORZINC, viga(0, 0, 5, 0, 3, 0.2)), elemento(FR_BAHORZINC, viga(0, 0.3, 5, 0.3, 3, 0.2))});
        EXPECT_EQ(g.volumenes.size(), 2u);
    }
    {
        Agrupados g({elemento(FR_BAHORZINC, viga(0, 0, 5, 0, 3, 0.2, 0.5)),
                     elemento(FR_BAHORZINC, viga(0, 0.2, 5, 0.2, 3, 0.2, 0.6))});
        EXPECT_EQ(g.volumenes.size(), 2u);
    }
}

TEST_F(PreparacionOcultacion, TriangulosCoplanariosSonUnPrismaDelContornoSinPuntosEnLosLados)
{
    // The 2 x 1 rectangle as four triangles (all counter-clockwise): one
    // outline, the points at x = 1 in the middle of its long sides removed,
    // a prism of four sides: six faces, z at +-0.1.
    {
        Agrupados g({elemento(FR_TRIANG6, triangulo(0, 0, 1, 0, 1, 1)), elemento(FR_TRIANG6, triangulo(0, 0, 1, 1, 0, 1)),
                     elemento(FR_TRIANG6, triangulo(1, 0, 2, 0, 2, 1)), elemento(FR_TRIANG6, triangulo(1, 0, 2, 1, 1, 1))});
        EXPECT_EQ(g.entradas, 1u);
        ASSERT_EQ(g.volumenes.size(), 1u);
        EXPECT_EQ(g.volumenes[0]->num_caras(), 6u);
        const Caja k = caja_de(*g.volumenes[0]);
        EXPECT_NEAR(k.min[0], 0.0, 1e-9);
        EXPECT_NEAR(k.max[0], 2.0, 1e-9);
        EXPECT_NEAR(k.max[1], 1.0, 1e-9);
        EXPECT_NEAR(k.min[2], -0.1, 1e-9);
        EXPECT_NEAR(k.max[2], 0.1, 1e-9);
    }
    // Another thickness, or another plane: volumes of their own.
    {
        Agrupados g({elemento(FR_TRIANG6, triangulo(0, 0, 1, 0, 1, 1)), elemento(FR_TRIANG6, triangulo(0, 0, 1, 1, 0, 1, 0.3))});
        EXPECT_EQ(g.volumenes.size(), 2u);
    }
    {
        triang6_t t = triangulo(0, 0, 1, 1, 0, 1);
        t.nudo[2].z = 0.5;
        Agrupados g({elemento(FR_TRIANG6, triangulo(0, 0, 1, 0, 1, 1)), elemento(FR_TRIANG6, t)});
        EXPECT_EQ(g.volumenes.size(), 2u);
    }
    // Floor parts give no volume.
    {
        frparte_t p;
        std::memset(&p, 0, sizeof p);
        Agrupados g({elemento(FR_PARTE, p)});
        EXPECT_EQ(g.entradas, 0u);
        EXPECT_TRUE(g.volumenes.empty());
    }
}

TEST_F(PreparacionOcultacion, ContornoUnidoPorElLadoComun)
{
    const std::vector<Punto3D> a = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    const std::vector<Punto3D> b = {{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}};
    std::vector<Punto3D> u;
    ASSERT_EQ(vis3d_une_contornos(a, b, &u), CIERTO);
    const std::vector<Punto3D> esperado = {{1, 1, 0}, {0, 1, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}};
    ASSERT_EQ(u.size(), esperado.size());
    for (size_t i = 0; i < u.size(); i++) {
        EXPECT_DOUBLE_EQ(u[i].x, esperado[i].x) << i;
        EXPECT_DOUBLE_EQ(u[i].y, esperado[i].y) << i;
    }
    vis3d_depura_contorno(&u);
    EXPECT_EQ(u.size(), 4u);
    // A single shared point is no side; the same square shares all its
    // points (none left off the run).
    const std::vector<Punto3D> c = {{1, 1, 0}, {2, 1, 0}, {2, 2, 0}, {1, 2, 0}};
    EXPECT_EQ(vis3d_lado_comun(a, c), FALSO);
    // Collinear continuation: touching and not folding back.
    EXPECT_EQ(vis3d_union_extremos({0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}), 1);
    EXPECT_EQ(vis3d_union_extremos({1, 0, 0}, {2, 0, 0}, {0, 0, 0}, {1, 0, 0}), 2);
    EXPECT_EQ(vis3d_union_extremos({0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {1, 0, 0}), 0);
    EXPECT_EQ(vis3d_union_extremos({0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 0, 0}), 0);
}

// A plate in the x-z plane at y, 0.1 thick.
Volumen placa(double x0, double x1, double y, double z0, double z1)
{
    array_t *p = arr_Crear(0, elem_PUNTO3D, 0);
    arr_AnyadirPunto3D(p, x0, y, z0);
    arr_AnyadirPunto3D(p, x1, y, z0);
    arr_AnyadirPunto3D(p, x1, y, z1);
    arr_AnyadirPunto3D(p, x0, y, z1);
    Volumen v;
    EXPECT_EQ(v.extrusion(p, 0.1), CIERTO);
    arr_Destruir(p);
    return v;
}

double area_visible(const VolProy &v)
{
    double a = 0.0;
    for (uint32_t s = 0; s < v.num_superficies(); s++) {
        const array_t *pols = v.poligonos_de(s);
        for (uint32_t k = 0; k < arr_GetNumElementos(pols); k++) {
            const double ak = std::fabs(polig_calcula_area((const array_t *)arr_GetPuntero(pols, k)));
            a += k == 0 ? ak : -ak;
        }
    }
    return a;
}

BOOL para_siempre(void *) { return CIERTO; }

TEST_F(PreparacionOcultacion, UnParEnVariasZonasSeOcultaUnaVez)
{
    // Kind 0 draws (x + y, z + y / 2): the plate behind (y = 1), moved by
    // (1, 0.5) on the screen, lies inside the front one's picture, and the
    // far plate widens the extents to 16 so that zones are about 1 wide.
    Vista3D vista;
    VolProyArray p;
    p.crea_objetos(3);
    p.proyecta_volumen(0, placa(0, 3, 0, 0, 3), vista);
    p.proyecta_volumen(1, placa(-0.5, 1.5, 1, -0.5, 2.5), vista);
    p.proyecta_volumen(2, placa(15, 16, 0, 0, 1), vista);
    p.prepara_zonas();
    EXPECT_EQ(p.zonas_en_x(), 1);
    ASSERT_EQ(p.num_de_zonas(), 16u);
    const int comunes = std::min(p.zona_maxima(0), p.zona_maxima(1)) - std::max(p.zona_minima(0), p.zona_minima(1)) + 1;
    EXPECT_GE(comunes, 3);
    const double antes = area_visible(p.objeto(1));
    // A stop in the pair loop reports it, before any pair is hidden.
    vis3d_avisos_t av;
    av.parar = para_siempre;
    EXPECT_EQ(p.oculta_pares(av), FALSO);
    EXPECT_EQ(p.pares_ocultados(), 0u);
    EXPECT_DOUBLE_EQ(area_visible(p.objeto(1)), antes);
    av.parar = NULL;
    ASSERT_EQ(p.oculta_pares(av), CIERTO);
    EXPECT_EQ(p.pares_ocultados(), 1u);
    // Its front face (2 x 3 on the screen) is under the front plate: what
    // is left of it is its rims beyond the front plate's picture.
    EXPECT_LT(area_visible(p.objeto(1)), antes - 5.9);

    // Emptied, the extents start again; with no extent one zone holds all.
    p.vacia();
    EXPECT_EQ(p.num_de_objetos(), 0u);
    EXPECT_EQ(p.m_xmin, DBL_MAX);
    EXPECT_EQ(p.m_xmax, -DBL_MAX);
    p.crea_objetos(2);
    p.proyecta_volumen(0, placa(0, 1, 0, 0, 1), vista);
    p.proyecta_volumen(1, placa(0, 1, 1, 0, 1), vista);
    p.m_xmax = p.m_xmin;
    p.m_ymax = p.m_ymin;
    p.prepara_zonas();
    EXPECT_EQ(p.num_de_zonas(), 1u);
    EXPECT_EQ(p.zona(0).size(), 2u);
    EXPECT_EQ(p.oculta_pares(av), CIERTO);
    EXPECT_EQ(p.pares_ocultados(), 1u);
}

TEST_F(PreparacionOcultacion, SinVolumenesLaPreparacionDaUnDibujoVacio)
{
    Vista3D vista;
    VolProyArray p;
    p.crea_objetos(4);
    vis3d_cuentas_t cuentas;
    vis3d_avisos_t av;
    EXPECT_EQ(vis3d_prepara_ocultacion({}, 0, vista, &p, av, &cuentas), CIERTO);
    EXPECT_EQ(p.num_de_objetos(), 0u);
    EXPECT_EQ(cuentas.volumenes, 0u);
    EXPECT_EQ(p.pares_ocultados(), 0u);
}


// ---------------------------------------------------------------- z-buffer
// A grid over the screen: per pixel the depth (kind 0: the smaller y of the
// plane at that point is nearer) of the nearest surface, and how many
// visible surfaces cover it; pixels within one of an edge are left out.
struct Rejilla {
    int n;
    double u0, v0, paso;
    std::vector<double> y_ref, y_vis;
    std::vector<int> cuenta;
    std::vector<char> borde;
    Rejilla(int lado, double a0, double b0, double a1, double b1) : n(lado)
    {
        paso = std::max(a1 - a0, b1 - b0) / (n - 4);
        u0 = a0 - 2 * paso;
        v0 = b0 - 2 * paso;
        y_ref.assign(n * n, DBL_MAX);
        y_vis.assign(n * n, DBL_MAX);
        cuenta.assign(n * n, 0);
        borde.assign(n * n, 0);
    }
    double u(int i) const { return u0 + (i + 0.5) * paso; }
    double v(int j) const { return v0 + (j + 0.5) * paso; }
    // f(i, j) for every pixel centre inside the polygons (even-odd), and
    // their edges marked.
    void rellena(const array_t *pols, const std::function<void(int, int)> &f)
    {
        std::vector<std::vector<std::pair<double, double>>> anillos;
        for (uint32_t k = 0; k < arr_GetNumElementos(pols); k++) {
            const array_t *p = (const array_t *)arr_GetPuntero(pols, k);
            std::vector<std::pair<double, double>> r;
            for (uint32_t m = 0; m < arr_GetNumElementos(p); m++) {
                double x, y;
                arr_GetPunto2D(p, m, &x, &y);
                r.push_back({x, y});
            }
            anillos.push_back(r);
        }
        for (const auto &r : anillos)
            for (size_t k = 0; k < r.size(); k++) {
                const auto &a = r[k], &b = r[(k + 1) % r.size()];
                const int pasos = (int)std::ceil(2 * std::hypot(b.first - a.first, b.second - a.second) / paso) + 1;
                for (int s = 0; s <= pasos; s++) {
                    const double t = (double)s / pasos;
                    const int i = (int)std::floor((a.first + t * (b.first - a.first) - u0) / paso);
                    const int j = (int)std::floor((a.second + t * (b.second - a.second) - v0) / paso);
                    for (int di = -1; di <= 1; di++)
                        for (int dj = -1; dj <= 1; dj++)
                            if (i + di >= 0 && i + di < n && j + dj >= 0 && j + dj < n) borde[(j + dj) * n + i + di] = 1;
                }
            }
        for (int j = 0; j < n; j++) {
            const double y = v(j);
            std::vector<double> xs;
            for (const auto &r : anillos)
                for (size_t k = 0; k < r.size(); k++) {
                    const auto &a = r[k], &b = r[(k + 1) % r.size()];
                    if ((a.second > y) != (b.second > y))
                        xs.push_back(a.first + (y - a.second) * (b.first - a.first) / (b.second - a.second));
                }
            std::sort(xs.begin(), xs.end());
            for (size_t k = 0; k + 1 < xs.size(); k += 2) {
                const int i0 = std::max(0, (int)std::ceil((xs[k] - u0) / paso - 0.5));
                const int i1 = std::min(n - 1, (int)std::floor((xs[k + 1] - u0) / paso - 0.5));
                for (int i = i0; i <= i1; i++) f(i, j);
            }
        }
    }
};

double y_en(const plano3d_t &pl, double u, double v)
{
    double x, y, z;
    plano3d_punto_de_proyeccion(&pl, u, v, &x, &y, &z, 0);
    return y;
}

// Two storeys of 3 x 3 columns on a 4 m grid, each storey's column in two
// pieces, beams on every grid line at each floor in two pieces, beside the
// x = 0 line a second beam that touches it (merged side by side), and a
// wall of triangles with an opening.
std::vector<elemento_t> modelo()
{
    std::vector<elemento_t> es;
    for (int p = 0; p < 2; p++) {
        const double z0 = 3.0 * p, z1 = z0 + 3.0;
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++) {
                es.push_back(elemento(FR_PILAR, pilar(4.0 * i, 4.0 * j, z0, z0 + 1.5)));
                es.push_back(elemento(FR_PILAR, pilar(4.0 * i, 4.0 * j, z0 + 1.5, z1)));
            }
        for (int k = 0; k < 3; k++)
            for (int a = 0; a < 2; a++) {
                es.push_back(elemento(FR_BAHORZINC, viga(4.0 * a, 4.0 * k, 4.0 * a + 2, 4.0 * k, z1)));
                es.push_back(elemento(FR_BAHORZINC, viga(4.0 * a + 2, 4.0 * k, 4.0 * a + 4, 4.0 * k, z1)));
                es.push_back(elemento(FR_BAHORZINC, viga(4.0 * k, 4.0 * a, 4.0 * k, 4.0 * a + 4, z1)));
            }
        es.push_back(elemento(FR_BAHORZINC, viga(0.3, 0, 0.3, 8, z1)));
    }
    // a wall in front (y = -1) of 1 m squares, x 0..8, z 0..3, two
    // triangles each, with an opening of x 3..5, z 1..2: 44 triangles
    for (int a = 0; a < 8; a++)
        for (int b = 0; b < 3; b++) {
            if (b == 1 && (a == 3 || a == 4)) continue;
            auto tri = [&](double x1, double z1, double x2, double z2, double x3, double z3) {
                triang6_t t = triangulo(x1, -1, x2, -1, x3, -1);
                t.nudo[0].z = z1, t.nudo[1].z = z2, t.nudo[2].z = z3;
                es.push_back(elemento(FR_TRIANG6, t));
            };
            tri(a, b, a + 1, b, a + 1, b + 1);
            tri(a, b, a + 1, b + 1, a, b + 1);
        }
    return es;
}

// With the screen cut into strips (the long beams hidden piece by piece,
// then joined again) the picture must be the same.
TEST_F(PreparacionOcultacion, LoVisibleComoElZBufferDeLosElementosSinUnir)
{
    for (int giro : {0, 7, 23})
    for (uint32_t franjas : {1u, 7u, 32u}) {
        SCOPED_TRACE(giro);
        SCOPED_TRACE(franjas);
        Vista3D vista;
        vista.centro_x = vista.centro_y = 4.0;
        vista.centro_z = 3.0;
        const double a = giro * 2.0 * M_PI / 100.0;
        vista.pon_giro_x(std::sin(a), std::cos(a));
        vista.pon_giro_z(std::sin(a), std::cos(a));
        // the reference: every element's own volume, projected
        std::vector<VolProy> propios;
        for (elemento_t &e : modelo()) {
            Volumen vol;
            int16_t mirar = 0;
            uint8_t col = 0;
            double c[3];
            EXPECT_EQ(getelem_geometria_de(e, NULL, 0, &mirar, &c[0], &c[1], &c[2], &col, SOLIDO, &vol, 0, NULL, 0.1),
                      CIERTO);
            propios.emplace_back(vol, vista, 0);
            elemento_libera(&e);
        }
        // the preparation: merged, projected, hidden
        Agrupados g(modelo());
        EXPECT_LT(g.volumenes.size(), propios.size());
        VolProyArray p;
        p.crea_objetos((uint32_t)g.volumenes.size());
        for (uint32_t i = 0; i < g.volumenes.size(); i++) p.proyecta_volumen(i, *g.volumenes[i], vista);
        ASSERT_EQ(p.parte_en_franjas(franjas, vis3d_avisos_t()), CIERTO);
        if (franjas > 1) {
            EXPECT_GT(p.num_de_objetos(), g.volumenes.size());
        }
        p.prepara_zonas();
        vis3d_avisos_t av;
        ASSERT_EQ(p.oculta_pares(av), CIERTO);
        p.une_franjas();
        EXPECT_EQ(p.num_de_objetos(), g.volumenes.size());
        double a0 = DBL_MAX, b0 = DBL_MAX, a1 = -DBL_MAX, b1 = -DBL_MAX;
        for (const VolProy &v : propios) {
            if (v.num_superficies() == 0) continue;
            a0 = std::min(a0, v.xmin), b0 = std::min(b0, v.ymin), a1 = std::max(a1, v.xmax), b1 = std::max(b1, v.ymax);
        }
        Rejilla r(512, a0, b0, a1, b1);
        for (const VolProy &v : propios)
            for (uint32_t s = 0; s < v.num_superficies(); s++)
                r.rellena(v.poligonos_de(s), [&](int i, int j) {
                    const double y = y_en(v.plano_de(s), r.u(i), r.v(j));
                    double &m = r.y_ref[j * r.n + i];
                    if (y < m) m = y;
                });
        for (uint32_t k = 0; k < p.num_de_objetos(); k++) {
            const VolProy &v = p.objeto(k);
            for (uint32_t s = 0; s < v.num_superficies(); s++)
                r.rellena(v.poligonos_de(s), [&](int i, int j) {
                    r.cuenta[j * r.n + i]++;
                    r.y_vis[j * r.n + i] = y_en(v.plano_de(s), r.u(i), r.v(j));
                });
        }
        long total = 0, bien = 0, dobles = 0;
        for (int k = 0; k < r.n * r.n; k++) {
            if (r.borde[k]) continue;
            total++;
            if (r.cuenta[k] > 1) dobles++;
            const bool vacio = r.y_ref[k] == DBL_MAX;
            if (vacio ? r.cuenta[k] == 0 : r.cuenta[k] == 1 && std::fabs(r.y_vis[k] - r.y_ref[k]) < 1e-6) bien++;
        }
        EXPECT_EQ(dobles, 0);
        EXPECT_GE((double)bien / (double)total, 0.999) << bien << " of " << total;
        // the opening stays open: through its middle the reference sees
        // what stands behind the wall (a plane with y above -0.9) or
        // nothing, and so does the prepared picture
        double u, v;
        vista.transforma(4.0, -1.0, 1.5, &u, &v, NULL, NULL, NULL, 0);
        const int i = (int)std::floor((u - r.u0) / r.paso), j = (int)std::floor((v - r.v0) / r.paso);
        ASSERT_TRUE(i >= 0 && i < r.n && j >= 0 && j < r.n);
        const int k = j * r.n + i;
        EXPECT_GT(r.y_ref[k], -0.9);
        if (r.y_ref[k] == DBL_MAX) {
            EXPECT_EQ(r.cuenta[k], 0);
        } else {
            EXPECT_EQ(r.cuenta[k], 1);
            EXPECT_NEAR(r.y_vis[k], r.y_ref[k], 1e-6);
        }
    }
}

// Three storeys of 4 x 3 columns on a 5 m grid with beams from axis to
// axis, so that each beam runs into the columns at its ends and the planes
// of the two cut through each other, and a beam on every floor that stops
// half-way into the next bay (its end face stands free).
std::vector<elemento_t> modelo_de_pisos()
{
    std::vector<elemento_t> es;
    for (int p = 0; p < 3; p++) {
        const double z0 = 3.0 * p, z1 = z0 + 3.0;
        for (int i = 0; i < 4; i++)
            for (int j = 0; j < 3; j++) es.push_back(elemento(FR_PILAR, pilar(5.0 * i, 5.0 * j, z0, z1, 0.5)));
        for (int j = 0; j < 3; j++)
            for (int i = 0; i < 3; i++)
                es.push_back(elemento(FR_BAHORZINC, viga(5.0 * i, 5.0 * j, 5.0 * i + 5, 5.0 * j, z1, 0.3, 0.6)));
        for (int i = 0; i < 4; i++)
            for (int j = 0; j < 2; j++)
                es.push_back(elemento(FR_BAHORZINC, viga(5.0 * i, 5.0 * j, 5.0 * i, 5.0 * j + 5, z1, 0.25, 0.5)));
        es.push_back(elemento(FR_BAHORZINC, viga(2.5, 0.0, 2.5, 7.5, z1 - 0.1, 0.2, 0.4)));
    }
    return es;
}

// The visible area of each volume after the preparation, for the model of
// storeys above at turns of 0, 7 and 23 steps on both bars, as the
// preparation gave it when every pair of surfaces whose planes meet across
// both contours was split along that line and joined again afterwards.  A
// pair is now split only where their common part lies on both sides of
// the line; the visible picture must not change.
TEST_F(PreparacionOcultacion, LoVisibleDeCadaVolumenComoAntesEnVariosPisos)
{
    const std::vector<std::vector<double>> esperado = {
        {
         6.698125000, 1.002187500, 1.162187500, 6.682500000, 1.402187500, 1.402187500, 6.682500000, 1.402187500,
         1.402187500, 7.228125000, 6.652343750, 6.657812500, 10.057500000, 6.397031250, 5.637343750, 3.749843750,
         3.749843750, 4.249687500, 5.687500000, 1.695625000, 10.057500000, 6.397031250, 5.637343750, 3.749843750,
         3.749843750, 4.249687500, 5.687500000, 1.695625000, 10.852500000, 9.592500000, 9.842656250, 5.265156250,
         5.250000000, 5.250000000, 6.031562500, 2.805000000,
        },
        {
         5.517456784, 3.373391801, 3.083439809, 5.471222165, 3.434035920, 3.434035920, 5.471222165, 3.434035920,
         3.434035920, 5.810600718, 4.915193836, 4.920734724, 12.088029515, 8.223499521, 7.407973226, 2.578457963,
         3.064723365, 3.064723365, 4.258682048, 1.591043691, 12.088029515, 10.255501558, 10.396601761, 3.347623454,
         3.347623454, 3.347623454, 4.258682048, 2.181579369, 13.084186892, 12.663909467, 12.786011936, 4.570328372,
         4.481516925, 4.481516925, 4.784981444, 2.559258312,
        },
        {
         3.743618083, 3.725414563, 4.008213709, 2.579238661, 2.579238661, 3.167278816, 2.730062078, 2.730062078,
         3.167278816, 2.732489143, 2.730062078, 3.185547668, 4.872397852, 4.872397852, 7.242412590, 6.721800162,
         3.989276075, 4.838745862, 4.838745862, 1.073736181, 5.865614630, 5.865614630, 7.242412590, 6.721800162,
         4.666513752, 5.982940809, 5.982940809, 1.102128224, 8.157041470, 8.131903876, 8.360204256, 7.036900509,
         6.738500731, 6.738500731, 6.805999151, 4.067949621,
        },
    };
    const int giros[] = {0, 7, 23};
    for (size_t g = 0; g < 3; g++) {
        SCOPED_TRACE(giros[g]);
        Vista3D vista;
        vista.centro_x = 7.5, vista.centro_y = 5.0, vista.centro_z = 4.5;
        const double a = giros[g] * 2.0 * M_PI / 100.0;
        vista.pon_giro_x(std::sin(a), std::cos(a));
        vista.pon_giro_z(std::sin(a), std::cos(a));
        Agrupados grupos(modelo_de_pisos());
        VolProyArray p;
        p.crea_objetos((uint32_t)grupos.volumenes.size());
        for (uint32_t i = 0; i < grupos.volumenes.size(); i++) p.proyecta_volumen(i, *grupos.volumenes[i], vista);
        p.prepara_zonas();
        vis3d_avisos_t av;
        ASSERT_EQ(p.oculta_pares(av), CIERTO);
        std::vector<double> areas;
        for (uint32_t k = 0; k < p.num_de_objetos(); k++) areas.push_back(area_visible(p.objeto(k)));
        ASSERT_EQ(areas.size(), esperado[g].size());
        for (size_t k = 0; k < areas.size(); k++) EXPECT_NEAR(areas[k], esperado[g][k], 1e-6) << "volume " << k;
    }
}

}   // namespace
