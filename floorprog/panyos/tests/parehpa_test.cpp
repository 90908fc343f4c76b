// Tests of the panel rebuild and of the symbol lines (parehpa) and of the
// solid-zone lines of one-way panels (macizado).
#include "parehpa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fichplan.h"
#include "leeplant.h"
#include "macizado.h"
#include "momento.h"
#include "opciones.h"
#include "prueba_panyos.h"

namespace {

class Simbolos : public PruebaPanyos {
protected:
    static int cuenta(const std::vector<prueba_linea_t> &l, int id)
    {
        int n = 0;
        for (const prueba_linea_t &x : l) n += x.id == id;
        return n;
    }
    static double largo(const prueba_linea_t &x) { return std::hypot(x.x2 - x.x1, x.y2 - x.y1); }
};

TEST_F(Simbolos, HuecoRectangularDaSusDiagonales)
{
    panyo_t *pa = panyo_suelto(PANYO_HUECO, {0, 0}, 0.0);
    contornos(pa, {recinto({{0, 0}, {0, 2}, {3, 2}, {3, 0}})});
    ASSERT_TRUE(obtiene(pa));
    const std::vector<prueba_linea_t> l = lineas(pa_viguetas(pa));
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(cuenta(l, PAREHPA_HUECO), 2);
    EXPECT_NEAR(l[0].x1, 0, 1e-12);
    EXPECT_NEAR(l[0].y1, 0, 1e-12);
    EXPECT_NEAR(l[0].x2, 3, 1e-12);
    EXPECT_NEAR(l[0].y2, 2, 1e-12);
    EXPECT_NEAR(l[1].x1, 0, 1e-12);
    EXPECT_NEAR(l[1].y1, 2, 1e-12);
}

TEST_F(Simbolos, HuecoEnLDaLosTramosInteriores)
{
    // The L of a 2 x 2 square less its top-right 1 x 1 quarter: of the box's
    // diagonals, (0,0)-(1,1) of the first and all of (0,2)-(2,0) lie inside.
    panyo_t *pa = panyo_suelto(PANYO_HUECO, {0, 0}, 0.0);
    contornos(pa, {recinto({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}})});
    ASSERT_TRUE(obtiene(pa));
    const std::vector<prueba_linea_t> l = lineas(pa_viguetas(pa));
    double total = 0;
    for (const prueba_linea_t &x : l) {
        EXPECT_EQ(x.id, PAREHPA_HUECO);
        total += largo(x);
        // No piece of the first diagonal beyond the re-entrant corner.
        EXPECT_FALSE(x.x1 > 1 + 1e-9 && x.y1 > 1 + 1e-9);
        EXPECT_FALSE(x.x2 > 1 + 1e-9 && x.y2 > 1 + 1e-9);
    }
    EXPECT_NEAR(total, std::sqrt(2.0) + std::sqrt(8.0), 1e-9);
}

TEST_F(Simbolos, HuecoTriangularConUnSoloTramo)
{
    // Of the box's diagonals, one runs along the hypotenuse (not inside) and
    // one gives the piece (2,1)-(4,0); its end is the vertex (4,0), so the
    // line joining the midpoints of the sides there, (4,1)-(2,0), is added.
    panyo_t *pa = panyo_suelto(PANYO_HUECO, {0, 0}, 0.0);
    contornos(pa, {recinto({{0, 0}, {4, 2}, {4, 0}})});
    ASSERT_TRUE(obtiene(pa));
    const std::vector<prueba_linea_t> l = lineas(pa_viguetas(pa));
    ASSERT_EQ(l.size(), 2u);
    EXPECT_NEAR(l[0].x1, 2, 1e-9);
    EXPECT_NEAR(l[0].y1, 1, 1e-9);
    EXPECT_NEAR(l[0].x2, 4, 1e-9);
    EXPECT_NEAR(l[0].y2, 0, 1e-9);
    const prueba_linea_t &m = l[1];
    EXPECT_EQ(m.id, PAREHPA_HUECO);
    EXPECT_NEAR(m.x1, 4, 1e-9);
    EXPECT_NEAR(m.y1, 1, 1e-9);
    EXPECT_NEAR(m.x2, 2, 1e-9);
    EXPECT_NEAR(m.y2, 0, 1e-9);
}

TEST_F(Simbolos, HuecoSinContornoNoTieneCruz)
{
    panyo_t *pa = panyo_suelto(PANYO_HUECO, {0, 0}, 0.0);
    lista_t *l = parehpa_viguetas_hueco(pa);
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l_vacia(l));
    l_destruir(l);
}

TEST_F(Simbolos, LosaRectangular)
{
    // A 4 x 2 slab along x: the main line is the middle half of the 4 m
    // through the centroid, the cross line the middle half of the 2 m, each
    // with two ticks of a twelfth of the shorter length.
    panyo_t *pa = panyo_suelto(PANYO_LOSA, {0, 0}, 0.0);
    contornos(pa, {recinto({{0, 0}, {0, 2}, {4, 2}, {4, 0}})});
    ASSERT_TRUE(obtiene(pa));
    const std::vector<prueba_linea_t> l = lineas(pa_viguetas(pa));
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(cuenta(l, PAREHPA_LOSA_PRINCIPAL), 1);
    EXPECT_EQ(cuenta(l, PAREHPA_LOSA_CRUZ), 1);
    EXPECT_EQ(cuenta(l, PAREHPA_LOSA_FLECHA), 4);
    for (const prueba_linea_t &x : l) {
        if (x.id == PAREHPA_LOSA_PRINCIPAL) {
            EXPECT_NEAR(x.x1, 1, 1e-9);
            EXPECT_NEAR(x.x2, 3, 1e-9);
            EXPECT_NEAR(x.y1, 1, 1e-9);
        } else if (x.id == PAREHPA_LOSA_CRUZ) {
            EXPECT_NEAR(largo(x), 1, 1e-9);
            EXPECT_NEAR(x.x1, 2, 1e-9);
        } else {
            EXPECT_NEAR(largo(x), 1.0 / 12, 1e-4);
        }
    }
}

TEST_F(Simbolos, LosaQueElEjeCruzaDosVecesYLosaDeLongitudFija)
{
    // A U open upwards: the line through its centroid along x crosses both
    // arms, so two main lines, each with its ticks.
    panyo_t *u = panyo_suelto(PANYO_LOSA, {0, 0}, 0.0);
    contornos(u, {recinto({{0, 0}, {0, 3}, {1, 3}, {1, 1}, {3, 1}, {3, 3}, {4, 3}, {4, 0}})});
    punto_t c;
    r_area(pa_contorno_exterior(u), &c);
    ASSERT_GT(c.y, 1.0);
    ASSERT_TRUE(obtiene(u));
    const std::vector<prueba_linea_t> lu = lineas(pa_viguetas(u));
    EXPECT_EQ(cuenta(lu, PAREHPA_LOSA_PRINCIPAL), 2);
    EXPECT_GE(cuenta(lu, PAREHPA_LOSA_FLECHA), 4);

    // mins 0 and 1.50: half-length 1.50 m whatever the outline.
    panyo_t *f = panyo_suelto(PANYO_LOSA, {0, 0}, 0.0);
    contornos(f, {recinto({{0, 0}, {0, 2}, {4, 2}, {4, 0}})});
    f->mins[0] = 0;
    f->mins[1] = 150;
    ASSERT_TRUE(obtiene(f));
    const std::vector<prueba_linea_t> lf = lineas(pa_viguetas(f));
    ASSERT_EQ(cuenta(lf, PAREHPA_LOSA_PRINCIPAL), 1);
    ASSERT_EQ(cuenta(lf, PAREHPA_LOSA_CRUZ), 1);
    for (const prueba_linea_t &x : lf)
        if (x.id != PAREHPA_LOSA_FLECHA) {
            EXPECT_NEAR(largo(x), 3, 1e-6);
        }
}

/* ---------------------------------------------------------------- solid-zone lines */

class Macizado : public PruebaPanyos {
protected:
    // Three joists along x at y = 1.5, 1.0, 0.5 (the list runs towards -y,
    // one spacing (0, -0.5) apart), from x = 0 to 4, in a 4 x 2 outline.
    void SetUp() override
    {
        PruebaPanyos::SetUp();
        viguetas_ = l_crear();
        for (double y : {1.5, 1.0, 0.5}) l_insertar_cola(vt_crea(p_crea(0, y), p_crea(4, y), 1), viguetas_);
        contorno_ = recinto({{0, 0}, {0, 2}, {4, 2}, {4, 0}});
        puntos_ = l_crear();
    }
    void TearDown() override
    {
        l_destruir_con_datos(vt_libera, viguetas_);
        r_libera(contorno_);
        l_destruir_con_datos((l_destructor_t)p_libera, puntos_);
        PruebaPanyos::TearDown();
    }
    vigueta_t *vt(int i) { return (vigueta_t *)l_dato(l_nodo_posicion(i + 1, viguetas_)); }
    // The lines made, as pairs of points.
    std::vector<std::pair<punto_t, punto_t>> lineas(int disposicion, double entrega = 0.0)
    {
        macizado_lineas(viguetas_, 1, 0, 0, -0.5, contorno_, entrega, disposicion, FALSO, puntos_);
        std::vector<std::pair<punto_t, punto_t>> r;
        for (nodo_lista_t *n = l_primero(puntos_); n != NULL; n = l_siguiente(l_siguiente(n, puntos_), puntos_))
            r.push_back({*(punto_t *)l_dato(n), *(punto_t *)l_dato(l_siguiente(n, puntos_))});
        return r;
    }
    lista_t *viguetas_ = NULL, *contorno_ = NULL, *puntos_ = NULL;
};

TEST_F(Macizado, SinLongitudesNoHayLineas)
{
    vt_asigna_longitudes(0.04, 0.0, vt(1));
    EXPECT_TRUE(lineas(0).empty());
}

TEST_F(Macizado, DisposicionDosLlevaLaMayorATodas)
{
    // One joist with 0.40 at its origin: with layout 2 every joist gets a
    // line at x = 0.40 + 0.10 of bearing on the origin side, and the outer
    // ones reach the outline (y = 0 and y = 2).
    vt_asigna_longitudes(0.40, 0.0, vt(1));
    const auto l = lineas(2, 0.10);
    ASSERT_FALSE(l.empty());
    double ymin = 10, ymax = -10;
    for (const auto &[a, b] : l) {
        EXPECT_NEAR(a.x, 0.5, 1e-9);
        EXPECT_NEAR(b.x, 0.5, 1e-9);
        ymin = std::min({ymin, a.y, b.y});
        ymax = std::max({ymax, a.y, b.y});
    }
    EXPECT_NEAR(ymin, 0.0, 1e-9);
    EXPECT_NEAR(ymax, 2.0, 1e-9);
    // Layout 0: only the zone of that joist, on both of its sides.
    l_destruir_con_datos((l_destructor_t)p_libera, puntos_);
    puntos_ = l_crear();
    const auto l0 = lineas(0, 0.10);
    EXPECT_EQ(l0.size(), 2u);
}

TEST_F(Macizado, LongitudMayorQueMediaVigueta)
{
    vt_asigna_longitudes(3.0, 0.0, vt(0));
    const auto l = lineas(0);
    ASSERT_FALSE(l.empty());
    for (const auto &[a, b] : l) EXPECT_NEAR(a.x, 1.99, 1e-9);
}

TEST_F(Macizado, ViguetaDeMenosDeDosCentimetrosNoDaLinea)
{
    punto_t p = {0, 0}, a, b;
    vigueta_t *corta = vt_crea(p_crea(0, 0), p_crea(0.015, 0), 1);
    EXPECT_FALSE(macizado_linea(&p, 0.5, 0, 1, 0, -0.5, &a, &b, NULL, vt_semilongitud2(corta), NULL, NULL));
    vt_libera(corta);
}

/* ---------------------------------------------------------------- rebuild */

class Rehacer : public PruebaPanyos {};

TEST_F(Rehacer, CambiaElNumeroDeViguetasConTablaDeMomentos)
{
    // Old joists with data: more of them than the rebuilt panel has.
    panyo_t *pa = panyo_suelto(PANYO_UNIDIR, {2, 4}, 0.0);
    contornos(pa, {recinto({{0, 0}, {0, 4}, {5, 4}, {5, 0}})});
    for (int i = 0; i < 7; i++) {
        vigueta_t *vt = vt_crea(p_crea(0, i), p_crea(5, i), 1);
        vt_asigna_momento((int16_t)(100 + i), vt);
        vt_asigna_longitudes(0.1234 + i, 0.2, vt);
        vt_asigna_cortantes((int16_t)(-i), (int16_t)i, vt);
        l_insertar_cola(vt, pa_viguetas(pa));
    }
    pa_crea_momentos(pa, 1);
    pa_asigna_momento(mom_crea(5, 3, 0), 0, pa);
    EXPECT_EQ(parehpa_rehacer_panyo(pa, 1, pl_), pa);
    EXPECT_EQ(prueba_fp_contornos_rehechos, std::vector<void *>{pa});
    EXPECT_EQ(pa_num_momentos(pa), 0);
    const lista_t *l = pa_viguetas(pa);
    ASSERT_EQ(l_longitud(l), 5);
    int i = 0;
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l), i++) {
        const vigueta_t *vt = (const vigueta_t *)l_dato(n);
        EXPECT_EQ(vt_momento(vt), 100 + i);
        double lo, le;
        vt_longitudes(&lo, &le, vt);
        EXPECT_NEAR(lo, 0.123 + i, 1e-9);
        EXPECT_NEAR(le, 0.2, 1e-9);
        int16_t co, ce;
        vt_cortantes(&co, &ce, vt);
        EXPECT_EQ(co, -i);
        EXPECT_EQ(ce, i);
    }
}

TEST_F(Rehacer, MismoNumeroConservaLaTablaYMasViguetasNoRecibenNada)
{
    struct caso_t {
        int viejas;
        int momentos;
    } casos[] = {{5, 1}, {3, 0}};
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.viejas);
        panyo_t *pa = panyo_suelto(PANYO_UNIDIR, {2, 4}, 0.0);
        contornos(pa, {recinto({{0, 0}, {0, 4}, {5, 4}, {5, 0}})});
        for (int i = 0; i < c.viejas; i++) {
            vigueta_t *vt = vt_crea(p_crea(0, i), p_crea(5, i), 1);
            vt_asigna_momento(7, vt);
            l_insertar_cola(vt, pa_viguetas(pa));
        }
        pa_crea_momentos(pa, 1);
        pa_asigna_momento(mom_crea(5, 3, 0), 0, pa);
        parehpa_rehacer_panyo(pa, 0, pl_);
        EXPECT_EQ(pa_num_momentos(pa), c.momentos);
        int i = 0;
        for (nodo_lista_t *n = l_primero(pa_viguetas(pa)); n != NULL; n = l_siguiente(n, pa_viguetas(pa)), i++)
            EXPECT_EQ(vt_momento((vigueta_t *)l_dato(n)), i < c.viejas ? 7 : 0);
    }
}

TEST_F(Rehacer, HuecoYAbacoSolos)
{
    panyo_t *h = panyo_suelto(PANYO_HUECO, {0, 0}, 0.0);
    contornos(h, {recinto({{0, 0}, {0, 2}, {3, 2}, {3, 0}})});
    vigueta_t *vieja = vt_crea(p_crea(0, 0), p_crea(1, 0), 1);
    vt_asigna_momento(9, vieja);
    l_insertar_cola(vieja, pa_viguetas(h));
    parehpa_rehacer_panyo(h, 1, pl_);
    const std::vector<prueba_linea_t> l = lineas(pa_viguetas(h));
    ASSERT_EQ(l.size(), 2u);
    for (nodo_lista_t *n = l_primero(pa_viguetas(h)); n != NULL; n = l_siguiente(n, pa_viguetas(h)))
        EXPECT_EQ(vt_momento((vigueta_t *)l_dato(n)), 0);

    panyo_t *ab = panyo_suelto(PANYO_ABACO, {0, 0}, 0.0);
    lista_t *antes = pa_viguetas(ab);
    prueba_fp_contornos_rehechos.clear();
    EXPECT_EQ(parehpa_rehacer_panyo(ab, 1, pl_), ab);
    EXPECT_EQ(pa_viguetas(ab), antes);
    EXPECT_TRUE(prueba_fp_contornos_rehechos.empty());
}

TEST_F(Rehacer, DatosDeOtraClaseDePanyoNoCambianNada)
{
    panyo_t *uni = panyo_suelto(PANYO_UNIDIR, {2, 4}, 0.0);
    contornos(uni, {recinto({{0, 0}, {0, 4}, {5, 4}, {5, 0}})});
    ASSERT_TRUE(obtiene(uni));
    vt_asigna_momento(3, (vigueta_t *)l_cabeza(pa_viguetas(uni)));
    parehpa_datos_t *d = parehpa_guarda_datos_viguetas(uni);
    panyo_t *alv = panyo_suelto(PANYO_ALVEOPLACA, {0, 0}, 0.0);
    std::vector<std::string> cajas = prueba_informes([&] { parehpa_restaura_datos_viguetas(d, alv, CIERTO); });
    EXPECT_EQ(cajas.size(), 1u);
}

TEST_F(Rehacer, ListaDePanyosYLlamadaDeLaLectura)
{
    panyo_t *a = panyo_suelto(PANYO_UNIDIR, {2, 4}, 0.0);
    contornos(a, {recinto({{0, 0}, {0, 4}, {5, 4}, {5, 0}})});
    panyo_t *b = panyo_suelto(PANYO_LOSA, {0, 0}, 0.0);
    contornos(b, {recinto({{5, 0}, {5, 4}, {9, 4}, {9, 0}})});
    lista_t *l = l_crear();
    l_insertar_cola(a, l);
    l_insertar_cola(b, l);
    parehpa_rehacer_panyos(l, pl_, 1, 1);
    EXPECT_FALSE(parehpa_rehaciendo());
    EXPECT_EQ(prueba_fp_contornos_rehechos, (std::vector<void *>{a, b}));
    EXPECT_EQ(l_longitud(pa_viguetas(a)), 5);
    EXPECT_EQ(lineas(pa_viguetas(b)).size(), 6u);
    l_destruir(l);

    // The floor reader's callback: the joists again, the contours kept.
    prueba_fp_contornos_rehechos.clear();
    pa_borra_viguetas(a);
    parehpa_rehacer_panyo((void *)a);
    EXPECT_TRUE(prueba_fp_contornos_rehechos.empty());
    EXPECT_EQ(l_longitud(pa_viguetas(a)), 5);
}

TEST_F(Rehacer, AlineacionesFueraDelPanyo)
{
    panyo_t *pa = panyo_suelto(PANYO_UNIDIR, {2, 4}, 0.0);
    contornos(pa, {recinto({{0, 0}, {0, 4}, {5, 4}, {5, 0}})});
    EXPECT_EQ(parehpa_quita_alineaciones_fuera(pa), nullptr);
    for (double v : {4.5, 2.0, -0.1, 3.9}) suma_alineacion(pa, v);
    lista_t *fuera = parehpa_quita_alineaciones_fuera(pa);
    ASSERT_NE(fuera, nullptr);
    std::vector<double> f, d;
    for (nodo_lista_t *n = l_primero(fuera); n != NULL; n = l_siguiente(n, fuera)) f.push_back(*(double *)l_dato(n));
    const lista_t *al = pa_alineaciones_viguetas(pa);
    for (nodo_lista_t *n = l_primero(al); n != NULL; n = l_siguiente(n, al)) d.push_back(*(double *)l_dato(n));
    EXPECT_EQ(f, (std::vector<double>{4.5, -0.1}));
    EXPECT_EQ(d, (std::vector<double>{2.0, 3.9}));
    l_liberar(fuera);
}

}   // namespace
