// Hidden-surface removal of polygon groups: the visible surfaces checked
// pixel by pixel against a z-buffer of the same faces in every view kind,
// the hiding's own cases, the drawing callbacks and the dumps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "array.h"
#include "ocultar.h"
#include "polig_c.h"
#include "prueba_informes.h"
#include "velkmath.h"
#include "vista_3d.h"
#include "vol_proy.h"
#include "volumen.h"
#include "sup_proy.h"
#include "calcpoli.h"
#include "prueba_unidad.h"
#include "prueba_zbuffer.h"

namespace {

class Ocultacion : public PruebaRegistro {};

using namespace prueba_zbuffer;

void cajas_aleatorias(std::vector<std::vector<Cara>> *caras, int n, unsigned semilla)
{
    std::mt19937 g(semilla);
    std::uniform_real_distribution<double> pos(0.0, 10.0), lado(0.5, 2.5);
    for (int k = 0; k < n; k++) {
        const double x = pos(g), y = pos(g), z = pos(g);
        caja(caras, x, y, z, x + lado(g), y + lado(g), z + lado(g));
    }
}

// An L-section extruded along y: its faces hide one another.
void ele(std::vector<std::vector<Cara>> *caras)
{
    const double pl[6][2] = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
    const double y0 = 0, y1 = 4;
    Cara a, b;
    for (int k = 0; k < 6; k++) {
        a.push_back({pl[k][0], y0, pl[k][1]});
        b.push_back({pl[k][0], y1, pl[k][1]});
    }
    caras->push_back({a});
    caras->push_back({b});
    for (int k = 0; k < 6; k++) {
        const int m = (k + 1) % 6;
        caras->push_back({{{pl[k][0], y0, pl[k][1]}, {pl[m][0], y0, pl[m][1]}, {pl[m][0], y1, pl[m][1]},
                           {pl[k][0], y1, pl[k][1]}}});
    }
}

TEST_F(Ocultacion, VisiblesComoElZBufferEnCadaTipoDeVista)
{
    struct Escena {
        const char *nombre;
        std::vector<std::vector<Cara>> caras;
    };
    std::vector<Escena> escenas(7);
    escenas[0].nombre = "cubo delante de cubo";
    caja(&escenas[0].caras, 0, 0, 0, 2, 2, 2);
    caja(&escenas[0].caras, 1, -3, 1, 3, -1, 3);
    escenas[1].nombre = "cubos que se penetran";
    caja(&escenas[1].caras, 0, 0, 0, 2, 2, 2);
    caja(&escenas[1].caras, 1, 1, 1, 3, 3, 3);
    escenas[2].nombre = "cubos que se tocan";
    caja(&escenas[2].caras, 0, 0, 0, 1, 1, 1);
    caja(&escenas[2].caras, 1, 0, 0, 2, 1, 1);
    escenas[3].nombre = "treinta cajas";
    cajas_aleatorias(&escenas[3].caras, 30, 7);
    escenas[4].nombre = "ele extruida";
    ele(&escenas[4].caras);
    escenas[5].nombre = "lejos del origen";
    caja(&escenas[5].caras, 450000, 4500000, 0, 450002, 4500002, 2);
    caja(&escenas[5].caras, 450001, 4499997, 1, 450003, 4499999, 3);
    escenas[6].nombre = "placa de anclaje";
    placa_base(&escenas[6].caras);
    for (const Escena &e : escenas) {
        for (int16_t tipo = 0; tipo <= 5; tipo++) {
            SCOPED_TRACE(std::string(e.nombre) + ", vista " + std::to_string(tipo));
            const Comparacion c = compara(e.caras, tipo, e.caras.size() > 60 ? 384 : 512);
            EXPECT_EQ(c.dobles, 0);
            EXPECT_GE(c.acuerdo, 0.999);
        }
    }
}

// ---------------------------------------------------------------- hiding

// A box as a projected volume (an extrusion of its plan square).
VolProy caja_proy(double x0, double y0, double z0, double x1, double y1, double z1, int16_t tipo)
{
    array_t *base = arr_Crear(0, elem_PUNTO3D, 0);
    const double zm = 0.5 * (z0 + z1);
    arr_AnyadirPunto3D(base, x0, y0, zm);
    arr_AnyadirPunto3D(base, x1, y0, zm);
    arr_AnyadirPunto3D(base, x1, y1, zm);
    arr_AnyadirPunto3D(base, x0, y1, zm);
    Volumen v;
    EXPECT_EQ(v.extrusion(base, z1 - z0), CIERTO);
    arr_Destruir(base);
    return VolProy(v, Vista3D(), tipo);
}

double area_sup(const SupProy &s)
{
    double a = 0.0;
    for (uint32_t k = 0; k < s.num_poligonos(); k++) a += polig_calcula_area((const array_t *)arr_GetPuntero(s.poligonos_de(), k));
    return a;
}

double area_vol(const VolProy &v)
{
    double a = 0.0;
    for (uint32_t i = 0; i < v.num_superficies(); i++) a += area_sup(v.superficie(i));
    return a;
}

array_t *poligonos(const std::vector<cpl_anillo_t> &r) { return cpl_crea_poligonos(r); }
cpl_anillo_t rect2(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }
cpl_anillo_t rect2h(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}}; }

SupProy sup(const std::vector<cpl_anillo_t> &r, const plano3d_t &pl)
{
    array_t *p = poligonos(r);
    SupProy s(p, pl);
    arr_DestruirPunteros(p, [](void *q) { arr_Destruir((array_t *)q); });
    return s;
}

TEST_F(Ocultacion, LoQueLaSuperficieGuardaCambiaConSusAnillosYSuPlano)
{
    plano3d_t pl{};
    pl.c = 1.0;
    SupProy s = sup({rect2(0, 0, 2, 2)}, pl);
    EXPECT_EQ(s.es_convexa(), 1);
    EXPECT_EQ(s.es_apta(), 1);
    // an L: sound, not convex
    s.pon_region(cpl_region_t{{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}});
    EXPECT_EQ(s.es_convexa(), 0);
    EXPECT_EQ(s.es_apta(), 1);
    // a contour of no area: neither
    s.pon_region(cpl_region_t{rect2(0, 0, 1, 0)});
    EXPECT_EQ(s.es_convexa(), 0);
    EXPECT_EQ(s.es_apta(), 0);
    array_t *p = poligonos({rect2(0, 0, 1, 1), rect2h(0.25, 0.25, 0.75, 0.75)});
    s.pon_poligonos(p);   // taken over
    EXPECT_EQ(s.es_convexa(), 0);   // a hole
    EXPECT_EQ(s.es_apta(), 1);
    // The normalised plane follows the plane: 3z - 6 = 0 is z - 2 = 0.
    EXPECT_DOUBLE_EQ(s.plano_normalizado().c, 1.0);
    EXPECT_DOUBLE_EQ(s.plano_normalizado().d, 0.0);
    plano3d_t otro{};
    otro.c = 3.0;
    otro.d = -6.0;
    s = sup({rect2(0, 0, 1, 1)}, otro);
    EXPECT_DOUBLE_EQ(s.plano_normalizado().c, 1.0);
    EXPECT_DOUBLE_EQ(s.plano_normalizado().d, -2.0);
    EXPECT_DOUBLE_EQ(s.plano_de().c, 3.0);   // the plane itself as it was
    // The hiding passes what the surfaces keep: a box under another in plan is hidden whole.
    VolProy delante = caja_proy(0, 0, 2, 1, 1, 3, 1), detras = caja_proy(0, 0, 0, 1, 1, 1, 1);
    detras.oculta(delante, 1);
    EXPECT_EQ(detras.num_superficies(), 0u);
}

TEST_F(Ocultacion, CuboDetrasDeOtroSeVaciaYSeQuita)
{
    // In plan the top at z = 3 of the big box covers the small box's top.
    VolProy pequeno = caja_proy(0, 0, 0, 1, 1, 1, 1), grande = caja_proy(-1, -1, 2, 2, 2, 3, 1);
    ASSERT_EQ(pequeno.num_superficies(), 1u);
    pequeno.oculta(grande, 1);
    EXPECT_EQ(pequeno.num_superficies(), 0u);
    ASSERT_EQ(grande.num_superficies(), 1u);
    EXPECT_NEAR(area_vol(grande), 9.0, 1e-9);
    // The other way round the same.
    VolProy p2 = caja_proy(0, 0, 0, 1, 1, 1, 1), g2 = caja_proy(-1, -1, 2, 2, 2, 3, 1);
    g2.oculta(p2, 1);
    EXPECT_EQ(p2.num_superficies(), 0u);
    EXPECT_NEAR(area_vol(g2), 9.0, 1e-9);
}

TEST_F(Ocultacion, PiezaPartidaDaDosSuperficiesDelMismoPlano)
{
    VolProy losa = caja_proy(0, 0, -1, 3, 1, 0, 1), banda = caja_proy(1, -1, 0.5, 2, 2, 1, 1);
    losa.oculta(banda, 1);
    ASSERT_EQ(losa.num_superficies(), 2u);
    EXPECT_NEAR(area_sup(losa.superficie(0)), 1.0, 1e-9);
    EXPECT_NEAR(area_sup(losa.superficie(1)), 1.0, 1e-9);
    EXPECT_TRUE(plano3d_coincidentes(&losa.plano_de(0), &losa.plano_de(1)));
    EXPECT_NEAR(area_vol(banda), 3.0, 1e-9);
}

TEST_F(Ocultacion, CoplanariasVecinasSeUnenYLasQueSoloSeTocanNo)
{
    const plano3d_t pl = {0, 0, 1, 0};
    VolProy v;
    v.anyade(sup({rect2(0, 0, 1, 1)}, pl));
    v.anyade(sup({rect2(1, 0, 2, 1)}, pl));     // shares an edge with the first
    v.anyade(sup({rect2(3, 3, 4, 4)}, pl));     // apart
    v.anyade(sup({rect2(2, 1, 3, 2)}, pl));     // touches the joined one at a corner only
    v.anyade(sup({rect2(5, 0, 6, 1)}, {0, 0, 1, -1}));   // another plane
    v.anyade(SupProy());   // empty
    v.une_coplanarias();
    ASSERT_EQ(v.num_superficies(), 4u);
    EXPECT_NEAR(area_sup(v.superficie(0)), 2.0, 1e-9);
    EXPECT_EQ(arr_GetNumElementos((const array_t *)arr_GetPuntero(v.poligonos_de(0), 0)), 4u);
    // One surface left visible is kept, where removing the empty one emptied
    // a volume below two surfaces.
    VolProy w;
    w.anyade(sup({rect2(0, 0, 1, 1)}, pl));
    w.anyade(SupProy());
    w.une_coplanarias();
    EXPECT_EQ(w.num_superficies(), 1u);
}

TEST_F(Ocultacion, HuecoEnHuecoSeQuitaYHuecosQueSeCruzanSeUnen)
{
    const plano3d_t pl = {0, 0, 1, 0};
    VolProy v;
    v.anyade(sup({rect2(0, 0, 10, 10), rect2h(1, 1, 5, 5), rect2h(2, 2, 3, 3)}, pl));
    v.anyade(sup({rect2(20, 0, 30, 10), rect2h(21, 1, 24, 4), rect2h(23, 3, 26, 6)}, pl));
    v.elimina_huecos_contenidos();
    ASSERT_EQ(v.num_superficies(), 2u);
    EXPECT_EQ(v.superficie(0).num_poligonos(), 2u);
    EXPECT_NEAR(area_sup(v.superficie(0)), 100.0 - 16.0, 1e-9);
    EXPECT_EQ(v.superficie(1).num_poligonos(), 2u);
    EXPECT_NEAR(area_sup(v.superficie(1)), 100.0 - (9.0 + 9.0 - 1.0), 1e-9);
}

TEST_F(Ocultacion, ExtensionesQueSoloSeTocanNoSeComparan)
{
    VolProy a = caja_proy(0, 0, 0, 1, 1, 1, 1), b = caja_proy(1, 0, 5, 2, 1, 6, 1);
    EXPECT_FALSE(a.se_solapan(b));
    EXPECT_TRUE(a.se_solapan(caja_proy(0.5, 0, 5, 2, 1, 6, 1)));
    a.oculta(b, 1);
    EXPECT_NEAR(area_vol(a), 1.0, 1e-12);
    EXPECT_NEAR(area_vol(b), 1.0, 1e-12);
}

// In plan (kind 1, the greater z nearer) the flat square z = 0 over
// 0..10 x 0..10 and faces on the plane z = y - 2: their planes meet along
// y = 2, where the nearer one changes.  The triangle (9, 9), (20, -5),
// (20, 12) crosses y = 2 only beyond x = 14.5, so the part it shares with
// the square, the triangle (9, 9), (10, 9 - 14/11), (10, 9 + 3/11) of area
// 17/22, lies above the line: the triangle is in front all over it, and
// nothing is split.  The square 5..15 x 0..10 shares 5..10 x 0..10 with
// it, across the line: both are split, the flat one is in front below
// y = 2 (area 10 of the tilted one hidden) and behind above (area 40).
TEST_F(Ocultacion, SeParteSoloDondeLaParteComunCruzaLaLineaDeLosPlanos)
{
    const plano3d_t llano = {0, 0, 1, 0}, inclinado = {0, 1, -1, -2};
    const cpl_anillo_t triangulo = {{9, 9}, {20, -5}, {20, 12}};
    array_t *i1 = arr_Crear(0, elem_PUNTERO, 0), *d1 = arr_Crear(0, elem_PUNTERO, 0);
    array_t *i2 = arr_Crear(0, elem_PUNTERO, 0), *d2 = arr_Crear(0, elem_PUNTERO, 0);
    {
        VolProy a, b;
        a.anyade(sup({rect2(0, 0, 10, 10)}, llano));
        b.anyade(sup({triangulo}, inclinado));
        a.calcula_limites();
        b.calcula_limites();
        EXPECT_EQ(a.corta_por_interseccion(0, b, 0, i1, d1, i2, d2, 1), 0);
        EXPECT_EQ(arr_GetNumElementos(i1) + arr_GetNumElementos(d1), 0u);
        a.oculta(b, 1);
        ASSERT_EQ(a.num_superficies(), 1u);
        EXPECT_NEAR(area_vol(a), 100.0 - 17.0 / 22.0, 1e-9);
        ASSERT_EQ(b.num_superficies(), 1u);
        EXPECT_NEAR(area_vol(b), 0.5 * 17.0 * 11.0, 1e-9);
    }
    {
        VolProy a, b;
        a.anyade(sup({rect2(0, 0, 10, 10)}, llano));
        b.anyade(sup({rect2(5, 0, 15, 10)}, inclinado));
        a.calcula_limites();
        b.calcula_limites();
        ASSERT_EQ(a.corta_por_interseccion(0, b, 0, i1, d1, i2, d2, 1), 1);
        std::vector<double> partes;
        for (array_t *r : {i1, d1, i2, d2}) {
            ASSERT_EQ(arr_GetNumElementos(r), 1u);
            const array_t *pols = (const array_t *)arr_GetPuntero(r, 0);
            partes.push_back(polig_calcula_area((const array_t *)arr_GetPuntero(pols, 0)));
        }
        EXPECT_NEAR(std::min(partes[0], partes[1]), 20.0, 1e-9);   // the square below and above y = 2
        EXPECT_NEAR(std::max(partes[0], partes[1]), 80.0, 1e-9);
        EXPECT_NEAR(std::min(partes[2], partes[3]), 20.0, 1e-9);
        EXPECT_NEAR(std::max(partes[2], partes[3]), 80.0, 1e-9);
        a.oculta(b, 1);
        EXPECT_NEAR(area_vol(a), 100.0 - 40.0, 1e-9);
        EXPECT_NEAR(area_vol(b), 100.0 - 10.0, 1e-9);
    }
    for (array_t *r : {i1, d1, i2, d2}) {
        cpl_vacia_resultado(r);
        arr_Destruir(r);
    }
}

// Two faces that cut through each other at site coordinates, 636,000 from
// the origin along their common line: the split loses nothing.  In plan the
// tilted face z = x - 450005 is above the flat one z = 0 for x > 450005.
TEST_F(Ocultacion, CorteLejosDelOrigenNoPierdeArea)
{
    const double X = 450000, Y = 450000;
    std::vector<std::vector<Cara>> caras = {
        {{{X, Y, 0}, {X + 10, Y, 0}, {X + 10, Y + 10, 0}, {X, Y + 10, 0}}},
        {{{X + 2, Y + 2, -3}, {X + 8, Y + 2, 3}, {X + 8, Y + 8, 3}, {X + 2, Y + 8, -3}}},
    };
    array_t *e = grupos(caras);
    array_t *res = arr_Crear(0, elem_PUNTERO, 0);
    ASSERT_EQ(ocu_oculta_poligonos(e, res, 1, 0), CIERTO);
    double llana = 0.0, inclinada = 0.0;
    for (uint32_t s = 0; s < arr_GetNumElementos(res); s++) {
        const array_t *pols = (const array_t *)arr_GetPuntero(res, s);
        double a = 0.0, zmax = 0.0;
        for (uint32_t k = 0; k < arr_GetNumElementos(pols); k++) {
            const array_t *p = (const array_t *)arr_GetPuntero(pols, k);
            array_t *plano = arr_Crear(0, elem_PUNTO2D, 0);
            for (uint32_t m = 0; m < arr_GetNumElementos(p); m++) {
                double x, y, z;
                arr_GetPunto3D(p, m, &x, &y, &z);
                arr_AnyadirPunto2D(plano, x - X, y - Y);
                zmax = std::max(zmax, std::fabs(z));
            }
            a += polig_calcula_area(plano);
            arr_Destruir(plano);
        }
        (zmax < 1e-9 ? llana : inclinada) += a;
    }
    EXPECT_NEAR(llana, 100.0 - 18.0, 1e-6);
    EXPECT_NEAR(inclinada, 18.0, 1e-6);
    ocu_libera_resultado(res);
    arr_Destruir(res);
    libera_grupos(e);
}

// ---------------------------------------------------------------- ocultar

struct Linea {
    double x1, y1, x2, y2;
};
void apunta(void *u, double x1, double y1, double x2, double y2) { ((std::vector<Linea> *)u)->push_back({x1, y1, x2, y2}); }

double area_resultado(const array_t *res, uint32_t s)
{
    const array_t *pols = (const array_t *)arr_GetPuntero(res, s);
    double a = 0.0;
    for (uint32_t k = 0; k < arr_GetNumElementos(pols); k++) a += polig_calcula_area((const array_t *)arr_GetPuntero(pols, k));
    return a;
}

TEST_F(Ocultacion, DosCuadradosParalelosEnCualquierSentido)
{
    for (bool horario : {false, true}) {
        SCOPED_TRACE(horario);
        Cara delante = {{0, 0, 1}, {2, 0, 1}, {2, 2, 1}, {0, 2, 1}}, detras = {{1, 1, 0}, {3, 1, 0}, {3, 3, 0}, {1, 3, 0}};
        if (horario) {
            std::reverse(delante.begin(), delante.end());
            std::reverse(detras.begin(), detras.end());
        }
        array_t *e = grupos({{delante}, {detras}});
        array_t *res = arr_Crear(0, elem_PUNTERO, 0);
        ASSERT_EQ(ocu_oculta_poligonos(e, res, 1, 1), CIERTO);
        ASSERT_EQ(arr_GetNumElementos(res), 2u);
        EXPECT_NEAR(area_resultado(res, 0), 4.0, 1e-9);   // counter-clockwise, whole
        EXPECT_NEAR(area_resultado(res, 1), 3.0, 1e-9);   // the uncovered L
        ocu_libera_resultado(res);
        // Wholly covered: nothing comes back for the one behind.
        array_t *e2 = grupos({{{{0, 0, 1}, {4, 0, 1}, {4, 4, 1}, {0, 4, 1}}}, {detras}});
        ASSERT_EQ(ocu_oculta_poligonos(e2, res, 1, 1), CIERTO);
        EXPECT_EQ(arr_GetNumElementos(res), 1u);
        ocu_libera_resultado(res);
        arr_Destruir(res);
        libera_grupos(e);
        libera_grupos(e2);
    }
}

TEST_F(Ocultacion, EnLaFormaEn3DCadaPuntoEstaEnElPlanoDeSuCara)
{
    // Two tilted faces and a flat one with a hole, in the oblique view.
    std::vector<std::vector<Cara>> caras = {
        {{{0, 0, 0}, {4, 0, 1}, {4, 4, 2}, {0, 4, 1}}},
        {{{1, -1, 2}, {3, -1, 0}, {3, 5, 0}, {1, 5, 2}}},
        {{{-2, -2, -1}, {6, -2, -1}, {6, 6, -1}, {-2, 6, -1}}, {{0, 0, -1}, {1, 0, -1}, {1, 1, -1}, {0, 1, -1}}},
    };
    array_t *e = grupos(caras);
    array_t *res = arr_Crear(0, elem_PUNTERO, 0);
    ASSERT_EQ(ocu_oculta_poligonos(e, res, 0, 0), CIERTO);
    ASSERT_GT(arr_GetNumElementos(res), 2u);
    std::vector<Plano> planos;
    for (const auto &g : caras) planos.push_back(plano_de(g[0]));
    for (uint32_t s = 0; s < arr_GetNumElementos(res); s++) {
        const array_t *pols = (const array_t *)arr_GetPuntero(res, s);
        // Every point of a surface on one input plane, the same for all.
        std::vector<P3> puntos;
        for (uint32_t k = 0; k < arr_GetNumElementos(pols); k++) {
            const array_t *p = (const array_t *)arr_GetPuntero(pols, k);
            EXPECT_EQ(arr_GetTipoElemento(p), (uint32_t)elem_PUNTO3D);
            for (uint32_t m = 0; m < arr_GetNumElementos(p); m++) {
                P3 q;
                arr_GetPunto3D(p, m, &q.x, &q.y, &q.z);
                puntos.push_back(q);
            }
        }
        bool en_una = false;
        for (const Plano &pl : planos) {
            double peor = 0.0;
            for (const P3 &q : puntos) peor = std::max(peor, std::fabs(pl.n[0] * q.x + pl.n[1] * q.y + pl.n[2] * q.z + pl.d));
            if (peor < 1e-9) en_una = true;
        }
        EXPECT_TRUE(en_una) << "surface " << s;
    }
    ocu_libera_resultado(res);
    arr_Destruir(res);
    libera_grupos(e);
}

TEST_F(Ocultacion, DibujoCerradoDesdeElUltimoPuntoYTransformado)
{
    std::vector<Linea> l;
    array_t *e = grupos({{{{90, 0, 50}, {100, 0, 50}, {100, 0, 60}}}});
    ocu_dibuja_poligonos(&l, e, 2, 10, 0, 100, apunta);   // elevation (x, z)
    ASSERT_EQ(l.size(), 3u);
    // last to first, first to second, second to third; (90, 50) -> (1, 0.5)
    EXPECT_DOUBLE_EQ(l[0].x1, 1.1);
    EXPECT_DOUBLE_EQ(l[0].y1, 0.6);
    EXPECT_DOUBLE_EQ(l[0].x2, 1.0);
    EXPECT_DOUBLE_EQ(l[0].y2, 0.5);
    EXPECT_DOUBLE_EQ(l[1].x2, 1.1);
    EXPECT_DOUBLE_EQ(l[1].y2, 0.5);
    EXPECT_DOUBLE_EQ(l[2].x2, 1.1);
    EXPECT_DOUBLE_EQ(l[2].y2, 0.6);
    // Hidden edges go: a square behind a larger one draws nothing of its own.
    l.clear();
    array_t *e2 = grupos({{{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}}, {{{-1, -1, 1}, {2, -1, 1}, {2, 2, 1}, {-1, 2, 1}}}});
    ocu_dibuja_ocultando(&l, e2, 1, 0, 0, 1, apunta);
    EXPECT_EQ(l.size(), 4u);
    for (const Linea &s : l) EXPECT_TRUE(std::fabs(s.x1) == 1 || std::fabs(s.x1) == 2);
    // A divisor below 1 draws nothing, with one report.
    l.clear();
    ignora_informes(2);
    ocu_dibuja_poligonos(&l, e, 2, 0, 0, 0, apunta);
    ocu_dibuja_ocultando(&l, e, 2, 0, 0, -3, apunta);
    EXPECT_TRUE(l.empty());
    libera_grupos(e);
    libera_grupos(e2);
}

TEST_F(Ocultacion, GruposMalosNoDanSuperficieYElRestoSigue)
{
    array_t *e = grupos({{{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}},
                         {{{0, 0, 0}, {1, 0, 0}}},                             // two points
                         {{{0, 0, 0}, {NAN, 0, 0}, {1, 1, 0}}},                // not finite
                         {{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}}});                // no plane
    arr_AnyadirPuntero(e, NULL);
    array_t *mal = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(mal, arr_Crear(0, elem_PUNTO2D, 0));
    arr_AnyadirPuntero(e, mal);
    array_t *res = arr_Crear(0, elem_PUNTERO, 0);
    ignora_informes(10);
    ASSERT_EQ(ocu_oculta_poligonos(e, res, 1, 1), CIERTO);
    ASSERT_EQ(arr_GetNumElementos(res), 1u);
    EXPECT_NEAR(area_resultado(res, 0), 1.0, 1e-12);
    ocu_libera_resultado(res);
    array_t *vacio = arr_Crear(0, elem_PUNTERO, 0);
    EXPECT_EQ(ocu_oculta_poligonos(vacio, res, 1, 1), CIERTO);
    EXPECT_EQ(arr_GetNumElementos(res), 0u);
    EXPECT_EQ(ocu_oculta_poligonos(NULL, res, 1, 1), FALSO);
    EXPECT_EQ(ocu_oculta_poligonos(vacio, res, 7, 1), FALSO);
    arr_Destruir(vacio);
    arr_Destruir(res);
    arr_BorrarPuntero(e, arr_GetNumElementos(e) - 2);   // the NULL
    libera_grupos(e);
}

TEST_F(Ocultacion, VolcadosDeEntradaYSalida)
{
    std::filesystem::create_directories(unidad.en("usr/VELK/TEMPORAL"));
    unidad.pon("OCULTAR_CON_FICHERO", "1");
    array_t *e = grupos({{{{0, 0, 1}, {2, 0, 1}, {2, 2, 1}, {0, 2, 1}}}, {{{1, 1, 0}, {3, 1, 0}, {3, 3, 0}, {1, 3, 0}}}});
    array_t *res = arr_Crear(0, elem_PUNTERO, 0);
    ASSERT_EQ(ocu_oculta_poligonos(e, res, 1, 1), CIERTO);
    auto primera = [](const std::filesystem::path &p) {
        std::ifstream f(p);
        std::string l;
        std::getline(f, l);
        return l;
    };
    EXPECT_EQ(primera(unidad.en("usr/VELK/TEMPORAL/ESCDIGIT.IN")), "escdigit:escdigit");
    EXPECT_EQ(primera(unidad.en("usr/VELK/TEMPORAL/ESCDIGIT.OUT")), "Poligonos ocultados");
    ocu_libera_resultado(res);
    // A dump that cannot be written (the folder is a file) is skipped: the
    // removal goes on and answers as before.
    std::filesystem::remove_all(unidad.en("usr/VELK/TEMPORAL"));
    UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL"), "no es una carpeta");
    ignora_informes(4);
    ASSERT_EQ(ocu_oculta_poligonos(e, res, 1, 1), CIERTO);
    ASSERT_EQ(arr_GetNumElementos(res), 2u);
    EXPECT_NEAR(area_resultado(res, 1), 3.0, 1e-9);
    ocu_libera_resultado(res);
    arr_Destruir(res);
    libera_grupos(e);
}

// 200 random boxes in a 40 m cube, each view kind.
TEST_F(Ocultacion, DoscientasCajasComoElZBuffer)
{
    std::vector<std::vector<Cara>> caras;
    std::mt19937 g(11);
    std::uniform_real_distribution<double> pos(0.0, 40.0), lado(0.5, 4.0);
    for (int k = 0; k < 200; k++) {
        const double x = pos(g), y = pos(g), z = pos(g);
        caja(&caras, x, y, z, x + lado(g), y + lado(g), z + lado(g));
    }
    for (int16_t tipo = 0; tipo <= 5; tipo++) {
        SCOPED_TRACE(tipo);
        const Comparacion c = compara(caras, tipo, 512);
        EXPECT_EQ(c.dobles, 0);
        EXPECT_GE(c.acuerdo, 0.999);
    }
}

}   // namespace
