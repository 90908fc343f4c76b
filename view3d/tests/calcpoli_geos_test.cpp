// The hiding of one pair of projected surfaces against GEOS: the visible
// pieces of the surface behind must be GEOS's difference B - A, and the
// relation that prepara answers must agree with GEOS's predicates on the
// two contours.  GEOS (libgeos_c) is loaded when the test runs, so that no
// program of the suite links it; where it is not installed the tests skip.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <geos_c.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "array.h"
#include "calcpoli.h"
#include "defmath.h"
#include "poliar_c.h"
#include "plano3d.h"
#include "prueba_informes.h"

namespace {

// The GEOS functions the comparison uses, found in the installed library.
struct Geos {
    void *lib = nullptr;
    GEOSContextHandle_t h = nullptr;
    decltype(&GEOS_init_r) init = nullptr;
    decltype(&GEOS_finish_r) finish = nullptr;
    decltype(&GEOSCoordSeq_create_r) seq = nullptr;
    decltype(&GEOSCoordSeq_setXY_r) setxy = nullptr;
    decltype(&GEOSGeom_createLinearRing_r) anillo = nullptr;
    decltype(&GEOSGeom_createPolygon_r) poligono = nullptr;
    decltype(&GEOSGeom_createCollection_r) coleccion = nullptr;
    decltype(&GEOSGeom_destroy_r) destruye = nullptr;
    decltype(&GEOSDifference_r) resta = nullptr;
    decltype(&GEOSSymDifference_r) simetrica = nullptr;
    decltype(&GEOSUnaryUnion_r) une = nullptr;
    decltype(&GEOSArea_r) area = nullptr;
    decltype(&GEOSEquals_r) iguales = nullptr;
    decltype(&GEOSWithin_r) dentro = nullptr;
    decltype(&GEOSContains_r) contiene = nullptr;
    decltype(&GEOSRelatePattern_r) patron = nullptr;

    Geos()
    {
        lib = dlopen("libgeos_c.so.1", RTLD_NOW | RTLD_LOCAL);
        if (lib == nullptr) return;
        bool todas = true;
        auto busca = [&](auto &f, const char *nombre) {
            f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(dlsym(lib, nombre));
            todas = todas && f != nullptr;
        };
        busca(init, "GEOS_init_r");
        busca(finish, "GEOS_finish_r");
        busca(seq, "GEOSCoordSeq_create_r");
        busca(setxy, "GEOSCoordSeq_setXY_r");
        busca(anillo, "GEOSGeom_createLinearRing_r");
        busca(poligono, "GEOSGeom_createPolygon_r");
        busca(coleccion, "GEOSGeom_createCollection_r");
        busca(destruye, "GEOSGeom_destroy_r");
        busca(resta, "GEOSDifference_r");
        busca(simetrica, "GEOSSymDifference_r");
        busca(une, "GEOSUnaryUnion_r");
        busca(area, "GEOSArea_r");
        busca(iguales, "GEOSEquals_r");
        busca(dentro, "GEOSWithin_r");
        busca(contiene, "GEOSContains_r");
        busca(patron, "GEOSRelatePattern_r");
        if (todas) h = init();
    }
    ~Geos()
    {
        if (h != nullptr) finish(h);
        if (lib != nullptr) dlclose(lib);
    }
    bool hay() const { return h != nullptr; }

    GEOSGeometry *anillo_de(const cpl_anillo_t &a) const
    {
        GEOSCoordSequence *s = seq(h, (unsigned)a.size() + 1, 2);
        for (unsigned i = 0; i <= a.size(); i++) setxy(h, s, i, a[i % a.size()].x, a[i % a.size()].y);
        return anillo(h, s);
    }
    // A polygon with holes: [0] the contour, then its holes.
    GEOSGeometry *region(const cpl_region_t &r) const
    {
        std::vector<GEOSGeometry *> huecos;
        for (size_t k = 1; k < r.size(); k++) huecos.push_back(anillo_de(r[k]));
        return poligono(h, anillo_de(r[0]), huecos.empty() ? nullptr : huecos.data(), (unsigned)huecos.size());
    }
    // The union of polygons with holes (an empty collection when none).
    GEOSGeometry *union_de(const std::vector<cpl_region_t> &rs) const
    {
        std::vector<GEOSGeometry *> g;
        for (const cpl_region_t &r : rs) g.push_back(region(r));
        GEOSGeometry *c = coleccion(h, GEOS_GEOMETRYCOLLECTION, g.empty() ? nullptr : g.data(), (unsigned)g.size());
        GEOSGeometry *u = une(h, c);
        destruye(h, c);
        return u;
    }
    double area_de(const GEOSGeometry *g) const
    {
        double a = 0.0;
        area(h, g, &a);
        return a;
    }
};

Geos &geos()
{
    static Geos g;
    return g;
}

class CalcPoliGeos : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        if (!geos().hay()) GTEST_SKIP() << "libgeos_c.so.1 is not installed";
    }
};

cpl_anillo_t rect(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// n points around (cx, cy), radius r with a ripple of 10 %.
cpl_anillo_t ondulado(int n, double cx, double cy, double r, double fase)
{
    cpl_anillo_t a;
    for (int k = 0; k < n; k++) {
        const double t = 2.0 * M_PI * k / n;
        const double q = r * (1.0 + 0.1 * std::sin(9.0 * t + fase));
        a.push_back({cx + q * std::cos(t), cy + q * std::sin(t)});
    }
    return a;
}

array_t *como_array(const cpl_region_t &r) { return cpl_crea_poligonos(r); }

void libera(array_t *p)
{
    arr_DestruirPunteros(p, [](void *q) { arr_Destruir((array_t *)q); });
}

// The pieces of a result of calcula back as regions.
std::vector<cpl_region_t> piezas_de(const array_t *resultado)
{
    std::vector<cpl_region_t> r;
    for (uint32_t i = 0; i < arr_GetNumElementos(resultado); i++) {
        std::vector<cpl_anillo_t> anillos;
        EXPECT_EQ(cpl_lee_poligonos((const array_t *)arr_GetPuntero(resultado, i), &anillos), CIERTO);
        r.push_back(anillos);
    }
    return r;
}

struct Par {
    std::string nombre;
    cpl_region_t b, a;   // b behind (z = 0), a in front (z = 1)
};

// The visible part of b seen in plan with a in front, compared with GEOS's
// b - a; the relation against GEOS's predicates on the two contours.
void compara(const Par &p)
{
    SCOPED_TRACE(p.nombre);
    const Geos &g = geos();
    plano3d_t detras{0, 0, 1, 0}, delante{0, 0, 1, -1};
    array_t *ab = como_array(p.b), *aa = como_array(p.a);
    CalcPoli cp;
    const int relacion = cp.prepara(ab, aa, &detras, &delante);

    // the relation of the contours
    GEOSGeometry *cb = g.poligono(g.h, g.anillo_de(p.b[0]), nullptr, 0);
    GEOSGeometry *ca = g.poligono(g.h, g.anillo_de(p.a[0]), nullptr, 0);
    int esperada = 0;
    if (g.iguales(g.h, cb, ca) == 1) esperada = 3;
    else if (g.dentro(g.h, cb, ca) == 1) esperada = 1;
    else if (g.contiene(g.h, cb, ca) == 1) esperada = 2;
    else if (g.patron(g.h, cb, ca, "T********") == 1) esperada = 4;
    EXPECT_EQ(relacion, esperada);
    g.destruye(g.h, cb);
    g.destruye(g.h, ca);

    std::vector<cpl_region_t> visibles = {p.b};
    if (relacion != 0) {
        array_t *ri = arr_Crear(0, elem_PUNTERO, 0), *rj = arr_Crear(0, elem_PUNTERO, 0);
        int af1 = 0, af2 = 0;
        cp.calcula(ri, rj, &af1, &af2, 1);
        // which is in front is read only where they share an area (not
        // when the front one lies in a hole of the other)
        if (af1 || af2) {
            EXPECT_EQ(cp.primero_delante(), 0);
        }
        EXPECT_EQ(af2, 0);   // the one in front keeps all of itself
        if (af1) visibles = piezas_de(ri);
        cpl_vacia_resultado(ri);
        cpl_vacia_resultado(rj);
        arr_Destruir(ri);
        arr_Destruir(rj);
    }
    GEOSGeometry *gb = g.region(p.b), *ga = g.region(p.a);
    GEOSGeometry *resta = g.resta(g.h, gb, ga);
    GEOSGeometry *nuestra = g.union_de(visibles);
    GEOSGeometry *dif = g.simetrica(g.h, resta, nuestra);
    ASSERT_NE(dif, nullptr);
    const double tolerancia = 1e-9 * g.area_de(gb) + AREA_MINIMA * (double)(visibles.size() + 1);
    EXPECT_LT(g.area_de(dif), tolerancia) << "B - A " << g.area_de(resta) << ", visible " << g.area_de(nuestra);
    // with bare outlines, the visible pieces and the geometry library's
    // intersection of B with A make B again
    if (p.b.size() == 1 && p.a.size() == 1) {
        array_t *corte = arr_Crear(0, elem_PUNTERO, 0);
        poliar_interseca(corte, (const array_t *)arr_GetPuntero(ab, 0), (const array_t *)arr_GetPuntero(aa, 0));
        std::vector<cpl_region_t> todo = visibles;
        std::vector<cpl_anillo_t> anillos;   // bare pieces, one ring each
        EXPECT_EQ(cpl_lee_poligonos(corte, &anillos), CIERTO);
        for (const cpl_anillo_t &r : anillos) todo.push_back({r});
        libera(corte);
        GEOSGeometry *juntos = g.union_de(todo);
        GEOSGeometry *resto = g.simetrica(g.h, juntos, gb);
        ASSERT_NE(resto, nullptr);
        EXPECT_LT(g.area_de(resto), tolerancia + AREA_MINIMA * (double)todo.size()) << "B " << g.area_de(gb);
        g.destruye(g.h, juntos);
        g.destruye(g.h, resto);
    }
    for (GEOSGeometry *x : {gb, ga, resta, nuestra, dif}) g.destruye(g.h, x);
    libera(ab);
    libera(aa);
}

TEST_F(CalcPoliGeos, LoVisibleDelDeDetrasEsLaRestaDeGeos)
{
    cpl_region_t con_huecos = {rect(0, 0, 20, 20), rect(2, 2, 5, 5), rect(8, 8, 12, 12)};
    std::reverse(con_huecos[1].begin(), con_huecos[1].end());
    std::reverse(con_huecos[2].begin(), con_huecos[2].end());
    // forty holes in a band of 42 x 8
    cpl_region_t cuarenta = {rect(0, 0, 42, 8)};
    for (int i = 0; i < 20; i++)
        for (int j = 0; j < 2; j++) cuarenta.push_back(rect(1 + 2 * i, 1 + 4 * j, 2 + 2 * i, 3 + 4 * j));
    const std::vector<Par> pares = {
        {"overlapping squares", {rect(0, 0, 10, 10)}, {rect(5, 5, 15, 15)}},
        {"apart", {rect(0, 0, 10, 10)}, {rect(20, 0, 30, 10)}},
        {"a shared edge only", {rect(0, 0, 10, 10)}, {rect(10, 0, 20, 10)}},
        {"collinear overlap of edges", {rect(0, 0, 10, 10)}, {rect(4, 0, 14, 6)}},
        {"a vertex on an edge", {rect(0, 0, 10, 10)}, {{{10, 5}, {16, 0}, {16, 10}}}},
        {"the front one inside", {rect(0, 0, 10, 10)}, {rect(3, 3, 6, 6)}},
        {"the one behind inside", {rect(3, 3, 6, 6)}, {rect(0, 0, 10, 10)}},
        {"the same outline", {rect(0, 0, 10, 10)}, {rect(0, 0, 10, 10)}},
        {"a band across a square with holes", con_huecos, {rect(-1, 7, 21, 10)}},
        {"the front one in a hole", con_huecos, {rect(9, 9, 11, 11)}},
        {"300-point outlines", {ondulado(300, 0, 0, 10, 0)}, {ondulado(300, 6, 3, 10, 1)}},
        {"forty holes under a crossing band", cuarenta, {rect(10.5, -2, 31.5, 5)}},
        {"a 300-point front over forty holes", cuarenta, {ondulado(300, 21, 4, 6, 0.3)}},
    };
    for (const Par &p : pares) compara(p);
}

// Random pairs: rippled outlines of 20 to 300 points, some with a hole.
TEST_F(CalcPoliGeos, ParesAleatoriosComoGeos)
{
    std::mt19937 gen(190);
    std::uniform_real_distribution<double> centro(-8.0, 8.0), radio(4.0, 12.0), fase(0.0, 6.0);
    std::uniform_int_distribution<int> puntos(20, 300);
    for (int k = 0; k < 40; k++) {
        Par p;
        p.nombre = "random pair " + std::to_string(k);
        const double rb = radio(gen);
        p.b = {ondulado(puntos(gen), 0, 0, rb, fase(gen))};
        if (k % 2 == 0) {
            cpl_anillo_t hueco = ondulado(puntos(gen), 0.1 * rb, 0, 0.3 * rb, fase(gen));
            std::reverse(hueco.begin(), hueco.end());
            p.b.push_back(hueco);
        }
        p.a = {ondulado(puntos(gen), centro(gen), centro(gen), radio(gen), fase(gen))};
        compara(p);
    }
}

}   // namespace
