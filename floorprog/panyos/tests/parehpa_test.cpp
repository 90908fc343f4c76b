// Tests of the panel rebuild and of the symbol lines (parehpa) and of the
// solid-zone lines of one-way panels (macizado).
#include "parehpa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

#include "alialvpl.h"
#include "alvplapa.h"
#include "entraba.h"
#include "fichplan.h"
#include "obtalvpl.h"
#include "leeplant.h"
#include "macizado.h"
#include "momento.h"
#include "opciones.h"
#include "prueba_abacos_planta.h"
#include "prueba_panyos_planta.h"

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

// The cross of an opening: the diagonals of its box, where they lie inside.
TEST_F(Simbolos, HuecoDaSusDiagonales)
{
    struct caso_t {
        const char *nombre;
        std::vector<punto_t> contorno;
        std::vector<std::array<double, 4>> lineas;   // x1, y1, x2, y2
    } casos[] = {
        {"rectangular", {{0, 0}, {0, 2}, {3, 2}, {3, 0}}, {{0, 0, 3, 2}, {0, 2, 3, 0}}},
        // Of the box's diagonals, one runs along the hypotenuse (not inside)
        // and one gives the piece (2,1)-(4,0); its end is the vertex (4,0),
        // so the line joining the midpoints of the sides there, (4,1)-(2,0),
        // is added.
        {"triangular, con un solo tramo", {{0, 0}, {4, 2}, {4, 0}}, {{2, 1, 4, 0}, {4, 1, 2, 0}}},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.nombre);
        panyo_t *pa = panyo_suelto(PANYO_HUECO, {0, 0}, 0.0);
        contornos(pa, {recinto(c.contorno)});
        ASSERT_TRUE(obtiene(pa));
        const std::vector<prueba_linea_t> l = lineas(pa_viguetas(pa));
        ASSERT_EQ(l.size(), c.lineas.size());
        for (size_t i = 0; i < l.size(); i++) {
            EXPECT_EQ(l[i].id, PAREHPA_HUECO) << i;
            EXPECT_NEAR(l[i].x1, c.lineas[i][0], 1e-9) << i;
            EXPECT_NEAR(l[i].y1, c.lineas[i][1], 1e-9) << i;
            EXPECT_NEAR(l[i].x2, c.lineas[i][2], 1e-9) << i;
            EXPECT_NEAR(l[i].y2, c.lineas[i][3], 1e-9) << i;
        }
    }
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
    // Every line runs across at x; the lowest and highest y they reach.
    static void en_x(const std::vector<std::pair<punto_t, punto_t>> &l, double x, double &ymin, double &ymax)
    {
        ymin = 10, ymax = -10;
        for (const auto &[a, b] : l) {
            EXPECT_NEAR(a.x, x, 1e-9);
            EXPECT_NEAR(b.x, x, 1e-9);
            ymin = std::min({ymin, a.y, b.y});
            ymax = std::max({ymax, a.y, b.y});
        }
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
    double ymin, ymax;
    en_x(l, 0.5, ymin, ymax);
    EXPECT_NEAR(ymin, 0.0, 1e-9);
    EXPECT_NEAR(ymax, 2.0, 1e-9);
    // Layout 0: only the zone of that joist, on both of its sides.
    l_destruir_con_datos((l_destructor_t)p_libera, puntos_);
    puntos_ = l_crear();
    const auto l0 = lineas(0, 0.10);
    EXPECT_EQ(l0.size(), 2u);
}

TEST_F(Macizado, DisposicionUnoDecidePorLaPropiaYDibujaLaMayor)
{
    // Joists 0 and 1 have zones at their origins (0.20 and 0.40), joist 2
    // none: with layout 1 both zones are drawn at the largest length, from
    // the outline above joist 0 down to joist 2, and nothing below joist 2.
    vt_asigna_longitudes(0.20, 0.0, vt(0));
    vt_asigna_longitudes(0.40, 0.0, vt(1));
    const auto l = lineas(1, 0.10);
    ASSERT_FALSE(l.empty());
    double ymin, ymax;
    en_x(l, 0.5, ymin, ymax);
    EXPECT_NEAR(ymin, 0.5, 1e-9);
    EXPECT_NEAR(ymax, 2.0, 1e-9);
    // Layout 0: each zone at its own length.
    l_destruir_con_datos((l_destructor_t)p_libera, puntos_);
    puntos_ = l_crear();
    std::vector<double> xs;
    for (const auto &[a, b] : lineas(0, 0.10)) xs.push_back(a.x);
    EXPECT_NE(std::find_if(xs.begin(), xs.end(), [](double x) { return std::fabs(x - 0.3) < 1e-9; }), xs.end());
    EXPECT_NE(std::find_if(xs.begin(), xs.end(), [](double x) { return std::fabs(x - 0.5) < 1e-9; }), xs.end());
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

class Rehacer : public PruebaPanyos {
protected:
    // A panel bounded by four 0.30 beams on the lines x = x0, x = x1, y = 0
    // and y = 4, its contours made from the pieces ((x0 + 0.15, 0.15) to
    // (x1 - 0.15, 3.85)) and then given the stale one of the tests; a one-way
    // panel has joists 0.7 apart along x from its point (x0 + 2, 2).
    panyo_t *entre_vigas(int32_t tipo, double x0, double x1)
    {
        apoyo_t *a = apoyo(APO_VIGA, x0, 0), *b = apoyo(APO_VIGA, x1, 0), *c = apoyo(APO_VIGA, x1, 4),
                *d = apoyo(APO_VIGA, x0, 4);
        viga_t *inf = viga(VPLANA, 0.3, {a, b}), *der = viga(VPLANA, 0.3, {b, c}), *sup = viga(VPLANA, 0.3, {c, d}),
               *izq = viga(VPLANA, 0.3, {a, d});
        const std::pair<trozo_viga_t *, int32_t> lados[] = {{inf->trozos_viga[0], LADO_TRV_DER},
                                                             {der->trozos_viga[0], LADO_TRV_DER},
                                                             {sup->trozos_viga[0], LADO_TRV_DER},
                                                             {izq->trozos_viga[0], LADO_TRV_IZQ}};
        lista_t *l = l_crear();
        for (auto &[t, lado] : lados) l_insertar_unico(t, l);
        const BOOL uni = tipo == PANYO_UNIDIR;
        panyo_t *pa = pa_crea(tipo, uni ? 0.7 : 0.0, uni ? 0.12 : 0.0, 0.30,
                              tipo == PANYO_HUECO ? NULL : p_crea(x0 + 2, 2), 0.0, l, NULL, 5, 10, pl_);
        l_destruir(l);
        for (auto &[t, lado] : lados) {
            prueba_pon_panyo_en_trozo(t, pa, lado);
            nodo_lista_t *m = l_buscar(l_condicion_igual, t, pl_->sinPanyo);
            if (m != NULL) l_extraer(m, pl_->sinPanyo);
        }
        l_insertar_cola(pa, pl_->panyos);
        EXPECT_TRUE(pa_rehace_recs(pa, pl_));
        {
            punto_t mn, mx;
            pa_caja(pa, &mn, &mx);
            EXPECT_TRUE(contorno_de_vigas(pa, x0, x1)) << tipo << ": " << mn.x << " " << mn.y << " " << mx.x << " " << mx.y;
        }
        prueba_fp_contorno_viejo(pa);
        return pa;
    }
    // The contour the pieces of entre_vigas(x0, x1) make (the panel's box
    // is kept in whole centimetres).
    static bool contorno_de_vigas(const panyo_t *pa, double x0, double x1)
    {
        punto_t min, max;
        pa_caja(pa, &min, &max);
        return std::fabs(min.x - (x0 + 0.15)) < 0.011 && std::fabs(min.y - 0.15) < 0.011 &&
               std::fabs(max.x - (x1 - 0.15)) < 0.011 && std::fabs(max.y - 3.85) < 0.011;
    }
};

TEST_F(Rehacer, CambiaElNumeroDeViguetasConTablaDeMomentos)
{
    // Old joists with data: more of them than the rebuilt panel has.
    panyo_t *pa = entre_vigas(PANYO_UNIDIR, 0, 5);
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
    // The contours made again from the pieces, the joists laid in them.
    EXPECT_TRUE(contorno_de_vigas(pa, 0, 5));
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
    panyo_t *h = entre_vigas(PANYO_HUECO, 20, 23);
    vigueta_t *vieja = vt_crea(p_crea(0, 0), p_crea(1, 0), 1);
    vt_asigna_momento(9, vieja);
    l_insertar_cola(vieja, pa_viguetas(h));
    parehpa_rehacer_panyo(h, 1, pl_);
    const std::vector<prueba_linea_t> l = lineas(pa_viguetas(h));
    ASSERT_EQ(l.size(), 2u);
    for (nodo_lista_t *n = l_primero(pa_viguetas(h)); n != NULL; n = l_siguiente(n, pa_viguetas(h)))
        EXPECT_EQ(vt_momento((vigueta_t *)l_dato(n)), 0);

    // A drop panel keeps its contours, though its pieces would make others.
    panyo_t *ab = entre_vigas(PANYO_ABACO, 10, 15);
    lista_t *antes = pa_viguetas(ab);
    EXPECT_EQ(parehpa_rehacer_panyo(ab, 1, pl_), ab);
    EXPECT_EQ(pa_viguetas(ab), antes);
    EXPECT_TRUE(prueba_fp_tiene_contorno_viejo(ab));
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
    panyo_t *a = entre_vigas(PANYO_UNIDIR, 0, 5);
    panyo_t *b = entre_vigas(PANYO_LOSA, 10, 14);
    lista_t *l = l_crear();
    l_insertar_cola(a, l);
    l_insertar_cola(b, l);
    parehpa_rehacer_panyos(l, pl_, 1, 1);
    EXPECT_FALSE(parehpa_rehaciendo());
    EXPECT_TRUE(contorno_de_vigas(a, 0, 5));
    EXPECT_TRUE(contorno_de_vigas(b, 10, 14));
    EXPECT_EQ(l_longitud(pa_viguetas(a)), 5);
    EXPECT_EQ(lineas(pa_viguetas(b)).size(), 6u);
    l_destruir(l);

    // The floor reader's callback: the joists again, the contours kept.
    prueba_fp_contorno_viejo(a);
    pa_borra_viguetas(a);
    parehpa_rehacer_panyo((void *)a);
    EXPECT_TRUE(prueba_fp_tiene_contorno_viejo(a));
    EXPECT_FALSE(l_vacia(pa_viguetas(a)));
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

// Drop panels rebuilt through their waffle.
class RehaceAbacos : public PruebaAbacos {
protected:
    void TearDown() override
    {
        eab_libera_punto_guardado();
        PruebaAbacos::TearDown();
    }
    // The drop panel of the column at (x, y), with a slab identifier, the
    // reinforce state, a depth and base reinforcement of its own.
    panyo_t *abaco(double x, double y, uint16_t losa, uint16_t alto)
    {
        bigpilar_t *bp = pilar_cuadrado(x, y);
        eab_abaco_pilar(bp, NULL, NULL, pl_);
        panyo_t *ab = NULL;
        for (nodo_lista_t *m = l_primero(pl_->panyos); m != NULL; m = l_siguiente(m, pl_->panyos)) {
            panyo_t *pa = (panyo_t *)l_dato(m);
            if (pa_abaco(pa) && pa_lo_id_losa(pa) == 0 && pa_alto_abaco(pa) == 0) ab = pa;
        }
        EXPECT_NE(ab, nullptr);
        if (ab == NULL) return NULL;
        pa_asigna_lo_id_losa(losa, ab);
        pa_lo_marca_calcular_armar(ab);
        ab->alto = alto;
        pabi_arm_base(ab)->fi[0] = 3;
        return ab;
    }
    // The drop panel of record id (its only panel).
    panyo_t *de_registro(int id)
    {
        uint16_t n = 0;
        panyo_t **p = ab_panyos(id, &n, pl_);
        EXPECT_EQ(n, 1) << id;
        return n == 1 ? p[0] : NULL;
    }
};

// A list holding a waffle and its drop panel: the waffle leaves the list
// and is rebuilt only through the drop-panel path; the drop panel is made
// again on the moved ribs with its record, slab identifier, state, depth
// and base reinforcement.
TEST_F(RehaceAbacos, ReticularConSuAbaco)
{
    panyo_t *re = reticular(0, 0, 12, 12);
    panyo_t *ab = abaco(6, 6, 7, 15);
    pa_punto(re)->x = pa_punto(re)->y = 0.3;
    lista_t *l = l_crear();
    l_insertar_cola(re, l);
    l_insertar_cola(ab, l);
    parehpa_rehacer_panyos(l, pl_, 1, 0);
    EXPECT_TRUE(l_vacia(l));
    l_destruir(l);
    EXPECT_FALSE(parehpa_rehaciendo());
    ASSERT_EQ(num_panyos(PANYO_ABACO), 1);
    ASSERT_EQ(num_registros(), 1);
    ab = de_registro(1);
    ASSERT_NE(ab, nullptr);
    punto_t min, max;
    pa_caja(ab, &min, &max);
    EXPECT_NEAR(min.x, 5.04, 0.001);
    EXPECT_NEAR(max.x, 7.56, 0.001);
    EXPECT_EQ(pa_lo_id_losa(ab), 7);
    int calcular = 0, armar = 0;
    pa_lo_estado(&calcular, &armar, ab);
    EXPECT_EQ(armar, 1);
    EXPECT_EQ(pa_alto_abaco(ab), 15);
    EXPECT_EQ(pabi_arm_base(ab)->fi[0], 3);
    re = pa_reticular_del_abaco(ab);
    ASSERT_NE(re, nullptr);
    EXPECT_EQ(pa_num_recs(re), 2);
    EXPECT_FALSE(l_vacia(pa_viguetas(re)));   // its ribs again
    EXPECT_EQ(num_vigas(BABACO), 4);
    CONSISTENTE(pl_);
}

// Two drop panels of one waffle in a list are made again through one
// rebuild of that waffle; each keeps its own record and data.  Without
// rehacer_abacos a drop panel only gets its contours.
TEST_F(RehaceAbacos, DosAbacosDeUnReticular)
{
    reticular(0, 0, 12, 12);
    panyo_t *a = abaco(3, 3, 4, 10);
    panyo_t *b = abaco(9, 9, 5, 20);
    ASSERT_EQ(num_registros(), 2);
    lista_t *l = l_crear();
    l_insertar_cola(b, l);
    l_insertar_cola(a, l);
    parehpa_rehacer_panyos(l, pl_, 0, 0);
    EXPECT_EQ(l_longitud(l), 2);
    EXPECT_EQ(de_registro(1), a);
    EXPECT_EQ(de_registro(2), b);
    parehpa_rehacer_panyos(l, pl_, 1, 0);
    EXPECT_TRUE(l_vacia(l));
    l_destruir(l);
    ASSERT_EQ(num_panyos(PANYO_ABACO), 2);
    ASSERT_EQ(num_panyos(PANYO_RETICULAR), 1);
    EXPECT_EQ(pa_num_recs(primero(PANYO_RETICULAR)), 3);
    struct caso_t {
        int id;
        uint16_t losa, alto;
        double x;
    };
    for (const caso_t &c : {caso_t{1, 4, 10, 3.0}, caso_t{2, 5, 20, 9.0}}) {
        panyo_t *ab = de_registro(c.id);
        ASSERT_NE(ab, nullptr);
        EXPECT_EQ(pa_lo_id_losa(ab), c.losa) << c.id;
        EXPECT_EQ(pa_alto_abaco(ab), c.alto) << c.id;
        punto_t min, max;
        pa_caja(ab, &min, &max);
        EXPECT_LT(min.x, c.x) << c.id;
        EXPECT_GT(max.x, c.x) << c.id;
    }
    EXPECT_EQ(num_vigas(BABACO), 8);
    CONSISTENTE(pl_);
}

// The plate indices of a hollow-core panel's pieces across a rebuild.
class RehacerAlveoplaca : public PruebaPanyos {
protected:
    // A hollow-core panel inside four beams 0.30 wide on the box (0, 0)-(6,
    // 3.6), its contour their inner faces; plates of ancho mm.
    panyo_t *panel()
    {
        apoyo_t *a = apoyo(APO_VIGA, 0, 0), *b = apoyo(APO_VIGA, 6, 0), *c = apoyo(APO_VIGA, 6, 3.6),
                *d = apoyo(APO_VIGA, 0, 3.6);
        std::vector<viga_t *> v = {viga(VPLANA, 0.30, {a, b}), viga(VPLANA, 0.30, {b, c}), viga(VPLANA, 0.30, {c, d}),
                                   viga(VPLANA, 0.30, {d, a})};
        panyo_t *pa = PruebaPlanta::panyo(PANYO_ALVEOPLACA, {});
        lista_t *l = l_crear();
        for (viga_t *vi : v) l_insertar_cola(vi->trozos_viga[0], l);
        pa_asigna_trozos_viga(l, pa);
        l_destruir(l);
        for (viga_t *vi : v) vi->trozos_viga[0]->panyo1 = pa, vi->trozos_viga[0]->lados[0] = LADO_TRV_IZQ;
        contornos(pa, {recinto({{0.15, 0.15}, {0.15, 3.45}, {5.85, 3.45}, {5.85, 0.15}})});
        pa->punto = {0.15, 0.15};
        alv_ = prueba_alveoplaca(pa);
        alv_->datos_alv.anchos_placa_mm = 1200;
        alv_->datos_alv.anchos_minimo_placa_especial_mm = 300;
        alv_->datos_alv.entrega_minima_cm = 4;
        alv_->datos_alv.entrega_maxima_cm = 6;
        alv_->datos_alv.entrega_lateral_cm = 5;
        obtAlv_obtiene_placas_panyo(pa);
        EXPECT_EQ(alvplapa_num_elementos(alv_), 3u);
        return pa;
    }
    std::vector<int> indices() const
    {
        std::vector<int> r;
        for (uint32_t i = 0; i < alvplapa_num_elementos(alv_); i++) r.push_back(alvplapa_elemento(alv_, i)->indice_alveoplaca);
        return r;
    }
    alv_panyo_t *alv_ = NULL;
};

// More pieces: the first ones keep their indices in order, the extra ones
// take the last saved index.
TEST_F(RehacerAlveoplaca, MasPiezasTomanElUltimoIndice)
{
    panyo_t *pa = panel();
    for (uint32_t i = 0; i < 3; i++) alvplapa_elemento(alv_, i)->indice_alveoplaca = (uint16_t)(4 + i);
    alv_->datos_alv.anchos_placa_mm = 600;
    parehpa_rehacer_panyo(pa, 0, pl_);
    const std::vector<int> v = indices();
    ASSERT_GT(v.size(), 3u);
    EXPECT_THAT(std::vector<int>(v.begin(), v.begin() + 3), testing::ElementsAre(4, 5, 6));
    for (size_t i = 3; i < v.size(); i++) EXPECT_EQ(v[i], 6) << i;
}

// Fewer pieces: the hollow-core alignments reached from the panel leave the
// floor, and the panel's bars and groups go.
TEST_F(RehacerAlveoplaca, MenosPiezasBorranSusAlineaciones)
{
    panyo_t *pa = panel();
    const punto_t o = {3, 0}, e = {3, 3.6};
    alvplapa_anyade_barra(alv_, &o, &e, 1.2, 1);
    grupo_barras_alveoplaca_t *g = alvplapa_anyade_grupo_barras(alv_, 0, 1, 0);
    alineacion_alveoplaca_t *ali = alialvpl_crea();
    array_t *fila = arr_CrearPunteros();
    arr_AnyadirPuntero(fila, g);
    alialvpl_asigna_grupos_barras(fila, ali);
    grb_asigna_alineacion(ali, g);
    arr_AnyadirPuntero(pl_alineaciones_alveoplacas(pl_), ali);
    alv_->datos_alv.anchos_placa_mm = 2400;
    parehpa_rehacer_panyo(pa, 0, pl_);
    EXPECT_LT(alvplapa_num_elementos(alv_), 3u);
    EXPECT_EQ(arr_GetNumElementos(pl_alineaciones_alveoplacas(pl_)), 0u);
    EXPECT_EQ(alvplapa_num_grupos_barras(alv_), 0u);
    EXPECT_EQ(alvplapa_num_barras(alv_), 0u);
}
