// Tests of the column records: kinds, placement, drawing states, lists,
// outline geometry and name labels.
#include "bigpilar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "glpilar.h"
#include "obrapil.h"
#include "progvar.h"
#include "defperf.h"
#include "prueba_miembro.h"
#include "prueba_pilar.h"
#include "prueba_planta.h"
#include "vikpilar.h"

namespace {

// The job of the floor fixture (group 1: floor 1; group 2: floors 2 to 4)
// and a group 3 (floor 5), with column lines added by hand, each on a
// point of its own.
class Pilares : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        anyade_grupo(1);
        // The plot fonts, for the widths of name labels.
        std::error_code ec;
        std::filesystem::path org = std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK" / "PLANOS";
        std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS"), ec);
        std::filesystem::copy(org, unidad.en("usr/VELK/PLANOS"), std::filesystem::copy_options::recursive, ec);
    }
    void TearDown() override
    {
        for (bigpilar_t *bp : bps_) bp_libera(bp);
        progEje = 0;
        PruebaPlanta::TearDown();
    }
    // Column line "P<n>" at (x, y) from group gpi to gpf, every storey with
    // piece(k); the 1-based number of the line.
    template <typename F>
    uint16_t linea(double x, double y, uint16_t gpi, uint16_t gpf, F pieza, double giro = 0.)
    {
        obra_t *o = &vdefObra;
        o->pilar = (pilar_t *)mem_realloc(o->pilar, (o->numPilares + 1u) * sizeof(pilar_t));
        pilar_t *p = &o->pilar[o->numPilares];
        memset(p, 0, sizeof *p);
        p->ref = cad_formato("P%u", o->numPilares + 1u);
        p->cimentacion_o_apeo = 'C';
        p->gpi = gpi;
        p->gpf = gpf;
        p->giro = giro;
        obra_plantas_de_grupos(o, gpi, gpf, &p->primeraPlanta, &p->numPlantas);
        p->planta = (planta_pilar_t *)mem_calloc(p->numPlantas, sizeof(planta_pilar_t));
        for (uint16_t k = 0; k < p->numPlantas; k++) {
            p->planta[k].pieza = pieza(k);
            p->planta[k].tramos.numTramos = 1;
            p->planta[k].tramos.tramo = (tramo_pilar_t *)mem_calloc(1, sizeof(tramo_pilar_t));
        }
        p->punto = prueba_anyade_punto(o->puntos, x, y);
        return ++o->numPilares;
    }
    uint16_t rectangular(double x, double y, double b = 0.3, double h = 0.5, uint16_t gpi = 0, uint16_t gpf = 3)
    {
        return linea(x, y, gpi, gpf, [=](uint16_t) { return descpiez_crea_hormigon_rectangular(b, h); });
    }
    // A record of floor f, freed at the end.
    bigpilar_t *registro(uint16_t gl, int16_t f)
    {
        bigpilar_t *bp = bp_crea(NULL, gl, f);
        bps_.push_back(bp);
        return bp;
    }
    // The same with the outline the floor loading gives it.
    bigpilar_t *con_contorno(uint16_t gl, int16_t f)
    {
        bigpilar_t *bp = registro(gl, f);
        if (!bp_es_circ(bp)) {
            double dx, dy;
            bp_dimensiones(bp, &dx, &dy);
            bp_asigna_poligono(vik_rectangulo_pantalla(bp, dx / 2, dx / 2, dy / 2, dy / 2, bp_angulo(bp)), bp);
        }
        return bp;
    }
    std::vector<bigpilar_t *> bps_;
};

// Kinds from the storey's piece; a shear-wall part is rectangular.
TEST_F(Pilares, TiposDePilar)
{
    const uint16_t r = rectangular(0, 0);
    const uint16_t c = linea(5, 0, 0, 3, [](uint16_t) { return descpiez_crea_hormigon_circular(0.4); });
    const uint16_t m = linea(10, 0, 0, 3, [](uint16_t) { return descpiez_crea_metalica(prueba_miembro_crea(10), FALSO); });
    const uint16_t t = linea(15, 0, 0, 3, [](uint16_t) { return descpiez_crea_metalica(prueba_miembro_crea(5), CIERTO); });
    struct Caso { bigpilar_t *bp; int tipo; bool circ, rect, metal, metalt; } casos[] = {
        {registro(r, 2), PIL_RECT, false, true, false, false},
        {registro(c, 2), PIL_CIRC, true, false, false, false},
        {registro(m, 2), PIL_METAL, false, false, true, false},
        {registro(t, 2), PIL_METALT, false, false, true, true},
        {nullptr, PIL_RECT, false, true, false, false},
    };
    bigpilar_t *pant = bp_crea_de_pantalla(NULL, 7, 2, 1, 1, 0.2, 3, 0.5);
    bps_.push_back(pant);
    casos[4].bp = pant;
    for (const Caso &k : casos) {
        EXPECT_EQ(bp_tipo(k.bp), k.tipo) << k.bp->glpilar;
        EXPECT_EQ(bp_es_circ(k.bp) != 0, k.circ);
        EXPECT_EQ(bp_es_rectangular(k.bp) != 0, k.rect);
        EXPECT_EQ(bp_es_metalico(k.bp) != 0, k.metal);
        EXPECT_EQ(bp_es_metalt(k.bp) != 0, k.metalt);
    }
    EXPECT_DOUBLE_EQ(bp_radio(registro(c, 3)), 0.2);
    EXPECT_EQ(bp_ind_pantalla(pant), 6);
    double dx, dy;
    bp_dimensiones(pant, &dx, &dy);
    EXPECT_DOUBLE_EQ(dx, 0.2);
    EXPECT_DOUBLE_EQ(dy, 3.);
    EXPECT_DOUBLE_EQ(bp_angulo(pant), 0.5);
}

// The storey read and the drawing state at each floor of a line.
TEST_F(Pilares, PlantasYEstadoDeDibujo)
{
    // Storey k of line a is b = 0.3 + k/10 wide.
    const uint16_t a = linea(0, 0, 0, 3, [](uint16_t k) { return descpiez_crea_hormigon_rectangular(0.3 + k / 10., 0.5); });
    const uint16_t b = linea(4, 0, 1, 3, [](uint16_t k) { return descpiez_crea_hormigon_rectangular(0.3 + k / 10., 0.5); });
    struct Caso { uint16_t gl; int16_t f; int dib; double ancho; } casos[] = {
        {a, 0, NACE, 0.3},  {a, 1, CONTINUA, 0.3}, {a, 2, CONTINUA, 0.4}, {a, 5, MUERE, 0.7},
        {b, 1, NACE, 0.3},  {b, 2, CONTINUA, 0.3}, {b, 3, CONTINUA, 0.4}, {b, 5, MUERE, 0.6},
    };
    for (const Caso &k : casos) {
        bigpilar_t *bp = registro(k.gl, k.f);
        EXPECT_EQ(bp->nplanta, k.f - 1);
        EXPECT_EQ(bp_dib(bp), k.dib) << k.gl << " floor " << k.f;
        double dx, dy;
        bp_dimensiones(bp, &dx, &dy);
        EXPECT_NEAR(dx, k.ancho, 1e-12) << k.gl << " floor " << k.f;
    }
    // A floor the line does not reach is reported.
    auto inf = prueba_informes([&] { bp_pilar_planta(registro(b, 7)); });
    ASSERT_EQ(inf.size(), 2u);   // by the making and by the query; the job is not asked
    for (const std::string &t : inf)
        EXPECT_NE(t.find("(np >= obPilar->primeraPlanta) && (np < obPilar->primeraPlanta + obPilar->numPlantas)"),
                  std::string::npos);
}

// A steel column at its start floor is centred on and measured by its base
// plate; above, by its own member; the centre is the job's in both cases.
TEST_F(Pilares, PilarMetalicoSobreSuPlaca)
{
    // An angle of unequal legs: its centroid, on the column's point, is off
    // the middle of the section both ways.
    array_t **series = &vdefObra.datosRes.series_perfiles;
    const uint16_t s = prueba_anyade_serie_por_defecto(series, DEFPERF_ANGULAR_LAMINADO, "L");
    const uint16_t m = linea(2, 3, 0, 3, [&](uint16_t) { return prueba_pieza_acero(*series, s, 0); });
    pilar_t *pm = &vdefObra.pilar[m - 1];
    if (pm->dat_placa_anclaje == NULL) pm->dat_placa_anclaje = datancl_crea_por_defecto(pm->planta[0].pieza);
    double L, R, B, T;
    descpiez_distancias_bordes(vdefObra.pilar[m - 1].planta[0].pieza, *series, &R, &L, &T, &B);
    ASSERT_GT(std::fabs(R - L), 0.005);
    ASSERT_GT(std::fabs(T - B), 0.005);
    const double g = 0.1;   // the default anchorage zone: 0.1 beyond the section
    bigpilar_t *nace = registro(m, 0);
    EXPECT_EQ(bp_dib(nace), NACE);
    double dx, dy;
    bp_dimensiones(nace, &dx, &dy);
    EXPECT_NEAR(dx, L + R + 2 * g, 0.0006);   // to three decimals
    EXPECT_NEAR(dy, B + T + 2 * g, 0.0006);
    EXPECT_NEAR(nace->centro.x, 2 + (R - L) / 2, 1e-12);
    EXPECT_NEAR(nace->centro.y, 3 + (T - B) / 2, 1e-12);
    bigpilar_t *arriba = registro(m, 2);
    bp_dimensiones(arriba, &dx, &dy);
    EXPECT_NEAR(dx, L + R, 0.0006);
    EXPECT_NEAR(dy, B + T, 0.0006);
    EXPECT_NEAR(arriba->centro.x, 2 + (R - L) / 2, 1e-12);
    EXPECT_NEAR(arriba->centro.y, 3 + (T - B) / 2, 1e-12);
    // The outline of the line at its start floor is the plate's rectangle.
    poligono_t *pg = vik_poligono_pilar(gl_pilar(m), 0, &vdefObra);
    ASSERT_NE(pg, nullptr);
    EXPECT_NEAR(pg_vertice(1, pg)->x, 2 - (L + g), 1e-3);
    EXPECT_NEAR(pg_vertice(3, pg)->x, 2 + (R + g), 1e-3);
    pg_libera(pg);
}

// Circular columns take the line's angle except in mode PPREFRONT.
TEST_F(Pilares, AnguloDeCircular)
{
    const uint16_t c = linea(0, 0, 0, 3, [](uint16_t) { return descpiez_crea_hormigon_circular(0.4); }, 0.7);
    const uint16_t r = linea(3, 0, 0, 3, [](uint16_t) { return descpiez_crea_hormigon_rectangular(0.3, 0.3); }, 0.7);
    bigpilar_t *bc = registro(c, 2), *br = registro(r, 2);
    EXPECT_DOUBLE_EQ(bp_angulo(bc), 0.7);
    progEje = PPREFRONT;
    EXPECT_DOUBLE_EQ(bp_angulo(bc), 0.);
    EXPECT_DOUBLE_EQ(bp_angulo(br), 0.7);
    EXPECT_EQ(vik_poligono_pilar(gl_pilar(c), 2, &vdefObra), nullptr);
}

TEST_F(Pilares, ListasDelForjado)
{
    planta_uni_t *pl = planta();
    const uint16_t a = rectangular(0, 0), b = rectangular(5, 0);
    bigpilar_t *pa = bp_crea(NULL, a, 2), *pb = bp_crea(NULL, b, 2);
    bigpilar_t *pp = bp_crea_de_pantalla(NULL, a, 2, 0, 0, 1, 1, 0);
    for (bigpilar_t *bp : {pp, pa, pb}) l_insertar_cola(bp, pl_pilares(pl));
    EXPECT_EQ(pl_pilar_n(0, pl), nullptr);
    EXPECT_EQ(pl_pilar_n(2, pl), pa);
    EXPECT_EQ(pl_posicion_pilar(pb, pl), 3);
    EXPECT_EQ(pl_posicion_pilar(NULL, pl), 0);
    EXPECT_EQ(bp_de_glpilar(a, pl_pilares(pl)), pa);   // the shear-wall part of the same number is skipped
    EXPECT_EQ(bp_de_glpilar(9, pl_pilares(pl)), nullptr);
    // A beam from a column back to it is listed once; one between the two
    // columns is listed for both.
    apoyo_t *ap = apoyo(APO_VIGA, 2, 2);
    viga_t *v1 = viga(VPLANA, 0.3, {pa, ap, pa});
    viga_t *v2 = viga(VPLANA, 0.3, {pa, pb});
    viga(VPLANA, 0.3, {ap, apoyo(APO_NADA, 2, 5)});
    lista_t *l = bp_vigas_apoyadas(pa, pl_vigas(pl));
    ASSERT_EQ(l_longitud(l), 2);
    EXPECT_EQ(l_cabeza(l), v1);
    EXPECT_EQ(l_cola(l), v2);
    l_destruir(l);
    l = bp_vigas_apoyadas(pb, pl_vigas(pl));
    EXPECT_EQ(l_longitud(l), 1);
    l_destruir(l);
    EXPECT_EQ(prueba_invariantes_planta(pl), "");
    auto inf = prueba_informes([&] { EXPECT_EQ(pl_pilar_n(4, pl), nullptr); });
    EXPECT_EQ(inf.size(), 1u);
}

// Points on, inside and outside a square column, with and without the
// tolerance; segments and lines across square and circular columns.
TEST_F(Pilares, ContenidoYCortes)
{
    const uint16_t r = rectangular(0, 0, 2, 2);
    const uint16_t c = linea(10, 0, 0, 3, [](uint16_t) { return descpiez_crea_hormigon_circular(2.); });
    bigpilar_t *cuad = con_contorno(r, 2), *circ = con_contorno(c, 2);
    // The sign of a side's cross product fixes what counts: on the
    // counter-clockwise outlines columns get, a point on a side signs as
    // the interior does; on a clockwise one it breaks the sign unless the
    // tolerance skips the side.
    bigpilar_t *horario = bp_crea_de_pantalla(NULL, 1, 2, 0, 0, 2, 2, 0);
    bps_.push_back(horario);
    horario->poligono = pg_crea();
    for (auto [x, y] : {std::pair{-1., -1.}, {-1., 1.}, {1., 1.}, {1., -1.}})
        pg_anade_vertice(p_crea(x, y), horario->poligono);
    struct Caso { double x, y; bool dentro, dentro_horario, tol, contorno; } puntos[] = {
        {0, 0, true, true, true, false},     {1, 0.3, true, false, true, true},
        {1.2, 0, false, false, false, false}, {1, 1, true, false, true, true},
        {1.00001, 0, false, false, true, true},   // on it within the point tolerance
    };
    for (const Caso &k : puntos) {
        punto_t p = {k.x, k.y};
        EXPECT_EQ(bp_contiene_punto(&p, cuad) != 0, k.dentro) << k.x << "," << k.y;
        EXPECT_EQ(bp_contiene_punto(&p, horario) != 0, k.dentro_horario) << k.x << "," << k.y;
        EXPECT_EQ(bp_contiene_punto_tol(&p, horario) != 0, k.tol) << k.x << "," << k.y;
        EXPECT_EQ(bp_punto_en_contorno(&p, cuad) != 0, k.contorno) << k.x << "," << k.y;
    }
    struct Recta { bigpilar_t *bp; double x1, y1, x2, y2; int16_t recta; bool cruza; } rectas[] = {
        {cuad, -2, 0, 2, 0, 0, true},       // right through
        {cuad, 0, -2, 2, 0, 0, false},      // touches the corner (1, -1) only
        {cuad, 0, 0, 3, 0, 0, true},        // one end inside: one cut
        {cuad, 0, 2, 2, 0, 1, false},       // line through a corner only
        {cuad, -3, 3, 3, 3, 0, false},      // misses
        {circ, 7, 0, 13, 0, 1, true},       // through the centre
        {circ, 7, 1, 13, 1, 1, false},      // tangent
        {circ, 10, 0, 13, 0, 0, true},      // from the centre out
    };
    for (const Recta &k : rectas) {
        punto_t p = {k.x1, k.y1}, q = {k.x2, k.y2};
        EXPECT_EQ(bp_cortado_por_recta(&p, &q, k.recta, k.bp) != 0, k.cruza)
            << k.x1 << "," << k.y1 << " - " << k.x2 << "," << k.y2;
    }
    punto_t p = {3, 3};
    punto_t *n = bp_punto_mas_cercano(&p, cuad), *f = bp_punto_mas_lejano(&p, cuad);
    EXPECT_DOUBLE_EQ(n->x, 1);
    EXPECT_DOUBLE_EQ(f->x, -1);
    p_libera(n);
    p_libera(f);
    p = {10, 5};
    n = bp_punto_mas_cercano(&p, circ);
    EXPECT_NEAR(n->y, 1, 1e-12);
    p_libera(n);
    double x0, x1, y0, y1;
    bp_limites(&x0, &x1, &y0, &y1, circ);
    EXPECT_DOUBLE_EQ(x0, 9);
    EXPECT_DOUBLE_EQ(y1, 1);
}

// Label positions: a point up right of a column gives 9, the name's box
// centred on the point and drawn from its bottom-left corner; inside
// gives 5.
TEST_F(Pilares, RotulosEnPosicionesDeTeclado)
{
    const uint16_t r = rectangular(0, 0, 2, 2);
    bigpilar_t *bp = con_contorno(r, 2);
    struct Caso { double x, y; int16_t pos, tipo; } zonas[] = {
        {3, 3, 9, 2}, {0, 0, 5, 0}, {0, -3, 2, 1}, {3, 0, 6, 1}, {-3, 3, 7, 2}, {-3, -3, 1, 2}, {0, 3, 8, 1},
        {-3, 0, 4, 1}, {3, -3, 3, 2},
    };
    for (const Caso &k : zonas) {
        punto_t p = {k.x, k.y};
        int16_t tipo = -1;
        EXPECT_EQ(bp_zona_punto(&p, bp, &tipo), k.pos) << k.x << "," << k.y;
        EXPECT_EQ(tipo, k.tipo);
    }
    bp_coloca_rotulo(p_crea(3, 3), bp, 1, 0.8, 0.2);
    EXPECT_EQ(bp->posRotulo, 9);
    punto_t t;
    EXPECT_EQ(bp_punto_rotulo(bp, 0, &t), 1);   // drawn from its bottom-left corner
    EXPECT_NEAR(t.x, 3 - 0.4, 1e-12);
    EXPECT_NEAR(t.y, 3 - 0.1, 1e-12);
    bp_coloca_rotulo(p_crea(0.2, 0.1), bp, 0, 0.8, 0.2);
    EXPECT_EQ(bp->posRotulo, -5);
    EXPECT_FALSE(bp_rotulo_visible(bp));
    // Without a point: one full depth plus half a text height above the centre.
    bp_asigna_altura_rotulo(0.2f);
    bp_inicia_rotulo(NULL, NULL, bp);
    EXPECT_EQ(bp->posRotulo, 8);
    bp_punto_rotulo(bp, 1, &t);
    EXPECT_NEAR(t.x, 0., 1e-9);
    EXPECT_NEAR(t.y, 2. + (double)0.2f / 2, 1e-7);
    bp_asigna_altura_rotulo(-1.f);
}

// Labels copied by position; from a longer list only its columns count.
TEST_F(Pilares, CopiaDeRotulos)
{
    lista_t *origen = l_crear(), *destino = l_crear();
    for (int i = 0; i < 5; i++) {
        bigpilar_t *bp = bp_crea_de_pantalla(NULL, 1, 2, 0, 0, 1, 1, 0);
        bp->pilarOpantalla = (i == 1 || i == 3) ? 1 : 0;
        bp->posRotulo = (int8_t)(i + 1);
        bp->desplRotulo = {double(i), 0};
        l_insertar_cola(bp, origen);
    }
    for (int i = 0; i < 3; i++) l_insertar_cola(bp_crea_de_pantalla(NULL, 1, 2, 0, 0, 1, 1, 0), destino);
    bp_copia_rotulos(origen, destino);
    std::vector<int> pos;
    for (nodo_lista_t *n = l_primero(destino); n; n = l_siguiente(n, destino)) pos.push_back(((bigpilar_t *)l_dato(n))->posRotulo);
    EXPECT_EQ(pos, (std::vector<int>{1, 3, 5}));
    EXPECT_DOUBLE_EQ(((bigpilar_t *)l_cola(destino))->desplRotulo.x, 4.);
    l_destruir_con_datos(bp_libera_lista, origen);
    l_destruir_con_datos(bp_libera_lista, destino);
}

// The outline point nearest to a line, with and without a reference
// point to choose between near ties; the extremes along a direction.
TEST_F(Pilares, PuntoCercanoARectaYProyeccion)
{
    bigpilar_t *cuad = con_contorno(rectangular(0, 0, 2, 2), 2);
    bigpilar_t *circ = con_contorno(linea(10, 0, 0, 3, [](uint16_t) { return descpiez_crea_hormigon_circular(2.); }), 2);
    punto_t o = {-5, 3}, e = {5, 3}, ref = {-5, 3}, c = {0, 0};
    bp_punto_cercano_recta(cuad, &o, &e, NULL, 0., &c);
    EXPECT_DOUBLE_EQ(c.x, 1);
    EXPECT_DOUBLE_EQ(c.y, 1);
    bp_punto_cercano_recta(cuad, &o, &e, &ref, 0.001, &c);
    EXPECT_DOUBLE_EQ(c.x, -1);
    EXPECT_DOUBLE_EQ(c.y, 1);
    o = {5, 3};
    e = {15, 3};
    bp_punto_cercano_recta(circ, &o, &e, NULL, 0., &c);
    EXPECT_NEAR(c.x, 10, 1e-12);
    EXPECT_NEAR(c.y, 1, 1e-12);
    auto inf = prueba_informes([&] { bp_punto_cercano_recta(cuad, &o, &e, &ref, 0., &c); });
    ASSERT_EQ(inf.size(), 1u);
    EXPECT_NE(inf[0].find("distancia_proxima > 0."), std::string::npos);
    punto_t a = {0, -5}, b = {10, -5};
    punto_t *pr[2] = {NULL, NULL};
    bp_proyeccion(cuad, &a, &b, 1., 0., pr);
    EXPECT_DOUBLE_EQ(pr[0]->x, -1);
    EXPECT_DOUBLE_EQ(pr[1]->x, 1);
    EXPECT_DOUBLE_EQ(pr[1]->y, -5);
    p_libera(pr[0]);
    p_libera(pr[1]);
    bp_proyeccion(circ, &a, &b, 0., 1., pr);   // along y: both extremes project onto x = 10
    EXPECT_NEAR(pr[0]->x, 10, 1e-12);
    EXPECT_NEAR(pr[1]->x, 10, 1e-12);
    p_libera(pr[0]);
    p_libera(pr[1]);
}

}  // namespace
