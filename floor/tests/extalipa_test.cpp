// Tests of the extension of alignments across panels: level bands, which
// neighbours continue a panel, the union of line pieces and the edges of an
// extended segment on a row of panels.
#include "extalipa.h"

#include <gtest/gtest.h>

#include <vector>

#include "cadena.h"
#include "panyo.h"
#include "prueba_informes.h"
#include "prueba_planta.h"
#include "rpa.h"

namespace {

class Extension : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        planta();
    }
    // A row of n square panels of 5 m, the first side beam 0.45 m deep.
    std::vector<panyo_t *> fila(int n, int32_t tipo = PANYO_UNIDIR)
    {
        return fila_de_panyos(n, std::vector<int32_t>((size_t)n, tipo), 0.45);
    }
    panyo_t *suelto(int32_t tipo, int16_t desnivel, uint8_t capa, uint16_t alto = 30)
    {
        panyo_t *pa = panyo_cuadrado(tipo, 20, 20, 21, 21);
        pa->desnivel = desnivel;
        pa->alto = alto;
        if (tipo == PANYO_ALVEOPLACA)
            prueba_alveoplaca(pa)->datos_alv.espesor_capa_compresion_cm = capa;
        else
            pa->capaComp = capa;
        return pa;
    }
};

vl_t *corte(double x)
{
    const punto_t p{x, 0};
    return rpa_crea_vl(VL_PILAR, NULL, &p);
}

std::vector<double> abscisas(const lista_t *u)
{
    std::vector<double> v;
    for (nodo_lista_t *n = l_primero(u); n != NULL; n = l_siguiente(n, u)) v.push_back(((vl_t *)l_dato(n))->punto.x);
    return v;
}

TEST_F(Extension, BandasYContinuidad)
{
    struct {
        int32_t tipo;
        int16_t desnivel;
        uint8_t capa;
        uint16_t alto;
        double sup, inf;
    } bandas[] = {
        {PANYO_UNIDIR, 0, 0, 30, 0.0, 0.0},          {PANYO_UNIDIR, 0, 5, 30, -0.015, -0.035},
        {PANYO_RETICULAR, -10, 5, 30, -0.115, -0.135}, {PANYO_ALVEOPLACA, 0, 0, 30, 0.0, 0.0},
        {PANYO_LOSA, 0, 0, 25, -0.015, -0.235},      {PANYO_HUECO, 0, 0, 30, 1e100, 1e100},
    };
    for (auto &b : bandas) {
        panyo_t *pa = suelto(b.tipo, b.desnivel, b.capa, b.alto);
        double s = 0, i = 0;
        extalipa_banda(pa, EXTALIPA_RECUBRIMIENTO_CM, &s, &i);
        EXPECT_NEAR(s, b.sup, 1e-12) << b.tipo << " " << (int)b.capa;
        EXPECT_NEAR(i, b.inf, 1e-12) << b.tipo << " " << (int)b.capa;
    }
    panyo_t *llano = suelto(PANYO_UNIDIR, 0, 0), *otro = suelto(PANYO_UNIDIR, 0, 0), *alto1 = suelto(PANYO_UNIDIR, 1, 0);
    panyo_t *con_capa = suelto(PANYO_UNIDIR, 0, 5), *losa = suelto(PANYO_LOSA, 0, 0, 25);
    panyo_t *alveo = suelto(PANYO_ALVEOPLACA, 0, 0), *hueco = suelto(PANYO_HUECO, 0, 0);
    EXPECT_TRUE(extalipa_continua(llano, otro, 1.5));
    EXPECT_FALSE(extalipa_continua(llano, alto1, 1.5));   // 1 cm apart
    EXPECT_TRUE(extalipa_continua(con_capa, losa, 1.5));  // -0.015 within -0.235 .. -0.015
    EXPECT_FALSE(extalipa_continua(con_capa, alveo, 1.5));
    EXPECT_FALSE(extalipa_continua(llano, hueco, 1.5));
    EXPECT_FALSE(extalipa_continua(con_capa, llano, 1.5));
}

TEST_F(Extension, UnionDeTramos)
{
    struct Caso {
        std::vector<std::pair<double, double>> tramos;
        std::vector<double> union_;
    } casos[] = {
        {{{0, 2}, {1, 3}}, {0, 3}},
        {{{0, 1}, {2, 3}}, {0, 1, 2, 3}},
        {{{2, 3}, {0, 1}}, {0, 1, 2, 3}},               // before the first piece
        {{{0, 4}, {1, 2}}, {0, 4}},                     // contained
        {{{1, 2}, {0, 4}}, {0, 4}},                     // holds the piece
        {{{1, 3}, {0, 2}}, {0, 3}},                     // reaches into it from before
        {{{0, 1}, {2, 3}, {0.5, 2.5}}, {0, 3}},         // bridges two
        {{{0, 1}, {1, 2}}, {0, 2}},                     // touching
    };
    for (const Caso &c : casos) {
        lista_t *u = l_crear();
        for (auto [a, b] : c.tramos) extalipa_une_intervalo(u, corte(a), corte(b));
        EXPECT_EQ(abscisas(u), c.union_) << c.tramos.size() << " " << c.tramos[0].first << c.tramos[1].first;
        rpa_libera_vls(u);
    }
}

TEST_F(Extension, ExtremosDeUnSegmentoEnUnaFila)
{
    std::vector<panyo_t *> p = fila(3);
    lista_t *todos = extalipa_panyos_continuos(p[0], pl_, 1.5);
    EXPECT_EQ(l_longitud(todos), 3);
    l_destruir(todos);
    const punto_t s1{1, 2.5}, s2{4, 2.5};
    punto_t oe{}, ee{}, bo{}, be{};
    double co = 0, ce = 0;
    BOOL dentro = FALSO;
    EXPECT_TRUE(extalipa_extiende(&s1, &s2, p[0], pl_, NULL, 1.5, &oe, &ee, &bo, &co, &be, &ce, &dentro));
    EXPECT_TRUE(dentro);
    // A panel's element outline runs along the far faces of its beams.
    EXPECT_NEAR(oe.x, -0.15, 1e-9);   // the panel's own
    EXPECT_NEAR(ee.x, 5.15, 1e-9);
    EXPECT_NEAR(bo.x, -0.15, 1e-9);   // the row's end beams
    EXPECT_NEAR(be.x, 15.15, 1e-9);
    EXPECT_NEAR(be.y, 2.5, 1e-9);
    EXPECT_NEAR(co, 0.45, 1e-9);   // the first beam's own depth
    // A segment whose end lies beyond the panel's own piece.
    const punto_t lejos{6.5, 2.5};
    EXPECT_TRUE(extalipa_extiende(&s1, &lejos, p[0], pl_, NULL, 1.5, &oe, &ee, &bo, NULL, &be, NULL, &dentro));
    EXPECT_FALSE(dentro);
    EXPECT_NEAR(be.x, 15.15, 1e-9);
    // The middle panel 1 cm higher stops the extension at the first one.
    p[1]->desnivel = 1;
    todos = extalipa_panyos_continuos(p[0], pl_, 1.5);
    EXPECT_EQ(l_longitud(todos), 1);
    l_destruir(todos);
    EXPECT_TRUE(extalipa_extiende(&s1, &s2, p[0], pl_, NULL, 1.5, NULL, NULL, &bo, NULL, &be, NULL, NULL));
    EXPECT_NEAR(be.x, 5.15, 1e-9);
    // From the last panel, a segment off every panel: no piece holds s1.
    const punto_t f1{1, 9}, f2{4, 9};
    dentro = CIERTO;
    EXPECT_FALSE(extalipa_extiende(&f1, &f2, p[2], pl_, NULL, 1.5, &oe, &ee, &bo, NULL, &be, NULL, &dentro));
    EXPECT_FALSE(dentro);
}

// With the outlines kept, the same answers: along the row, across it, on a
// slant, off every panel, and with the row's own list given.
TEST_F(Extension, ConContornosGuardadosLasMismasRespuestas)
{
    std::vector<panyo_t *> p = fila(3);
    lista_t *continuos = extalipa_panyos_continuos(p[1], pl_, 1.5);
    struct Segmento {
        punto_t s1, s2;
        panyo_t *pa;
        const lista_t *panyos;
    } casos[] = {
        {{1, 2.5}, {4, 2.5}, p[0], NULL},  {{6, 1}, {6, 4}, p[1], NULL},        {{6, 1}, {9, 4}, p[1], continuos},
        {{1, 9}, {4, 9}, p[2], NULL},      {{11, 0.5}, {14, 0.5}, p[2], continuos},
    };
    for (int memoria = 0; memoria < 2; memoria++) {
        static std::vector<std::vector<double>> vistos[2];
        vistos[memoria].clear();
        extalipa_memoriza_contornos(memoria == 1 ? CIERTO : FALSO);
        for (int vez = 0; vez < 2; vez++) {   // the second time from what is kept
            for (const Segmento &c : casos) {
                punto_t oe{}, ee{}, bo{}, be{};
                double co = 0, ce = 0;
                BOOL dentro = FALSO;
                const BOOL r = extalipa_extiende(&c.s1, &c.s2, c.pa, pl_, c.panyos, 1.5, &oe, &ee, &bo, &co, &be, &ce,
                                                 &dentro);
                vistos[memoria].push_back({(double)r, (double)dentro, oe.x, oe.y, ee.x, ee.y, bo.x, bo.y, be.x, be.y, co, ce});
            }
        }
        extalipa_memoriza_contornos(FALSO);
        if (memoria == 1) {
            EXPECT_EQ(vistos[1], vistos[0]);
        }
    }
    l_destruir(continuos);
}

TEST_F(Extension, OrdenDePrueba)
{
    std::vector<panyo_t *> p = fila(2);
    const vigueta_t datos{{1, 2.5}, {4, 2.5}, 0, 0, {0, 0, 0}, 1, FALSO};
    l_insertar_cola(vt_crea(&datos), pa_viguetas(p[0]));
    static std::vector<double> dibujados;
    dibujados.clear();
    extalipa_test(pl_, 7, [](int n, double xo, double, double xe, double) {
        EXPECT_EQ(n, 7);
        dibujados.push_back(xo), dibujados.push_back(xe);
    });
    ASSERT_EQ(dibujados.size(), 2u);
    EXPECT_NEAR(dibujados[0], -0.15, 1e-9);
    EXPECT_NEAR(dibujados[1], 10.15, 1e-9);
}

}  // namespace
