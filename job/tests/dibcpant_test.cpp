// Tests of the bars and ties of a shear wall in plan: a straight wall whose
// bars, runs and ties are worked out here by hand, the grid of two face
// spacings, refused spacings, ties on every second partnered bar, hooks of
// thin and thick legs, and an L whose bars all lie inside the wall at their
// distance from its faces without touching each other.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "armado2d.h"
#include "cpant.h"
#include "datmater.h"
#include "dibcpant.h"
#include "dimpan.h"
#include "geoobra.h"
#include "obra_fixture.h"
#include "obracond.h"
#include "obramat.h"
#include "polig_c.h"
#include "velkspy.h"
#include "prueba_rejilla.h"

class BarrasPantalla : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        prueba_obra_grupos(&o, {1, 1});
        prueba_anyade_punto(o.puntos, 5.0, 5.0);
        r = o.datosRes.opcPil->recubrimiento_geometrico_estribos / 100.0;
    }
    void TearDown() override
    {
        libera();
        PruebaObra::TearDown();
    }
    // A used wall of the given legs (every one izq / der mm) on floor 1,
    // with empty results; the records of every leg are set by cara().
    void pantalla(const double (*xy)[2], uint16_t n, const uint16_t (*tramos)[2], uint16_t nt, uint16_t izq,
                  uint16_t der, double giro = 0.0)
    {
        void *d = NULL;
        cpant_crea_pantalla(&d, &o);
        pantalla_t *p = (pantalla_t *)d;
        p->gpi = 0;
        p->gpf = 1;
        obra_plantas_de_grupos(&o, 0, 1, &p->primeraPlanta, &p->numPlantas);
        geo_t g;
        prueba_geo_pantalla(&g, xy, n, tramos, nt, izq, der, p);
        geo_pon_tipo(o.pantallas, 0, &g, &o);
        geoUsada_t u;
        obra_pantusada_defecto(&o, &u);
        u.geoTipo = 0;
        u.pantUsada.giro = giro;
        obra_inserta_pantusada(&o, &u, 0);   // the point at (5, 5)
        obra_libera_geousada(&o, &u);
        dimpan_crea_resultados(&o.pantallas->geoUsada[0].pantUsada, &o.pantallas->geoTipo[0]);
    }
    void libera()
    {
        if (pb != nullptr) dibcpant_libera(pb);
        pb = nullptr;
        for (uint16_t i = 0; i < o.pantallas->numGeoUsadas; i++)
            if (o.pantallas->geoUsada[i].pantUsada.result != NULL)
                cpant_libera_result(&o.pantallas->geoUsada[i].pantUsada, geo_pantalla_usada(o.pantallas, i));
        obra_libera(&o);
    }
    armado2d_t *armado(uint16_t lado)
    {
        return (armado2d_t *)arr_GetPuntero(o.pantallas->geoUsada[0].pantUsada.result->planta[0], lado);
    }
    void pon(uint16_t lado, double sepIzq, double sepDer, uint16_t ramas = 2, double sepHTrans = 0.2)
    {
        armado2d_t *a = armado(lado);
        a->caraIzq = cara2d_t{0, 0.20, 1, sepIzq};
        a->caraDer = cara2d_t{0, 0.25, 1, sepDer};
        a->numRamas = ramas;
        a->indDiamTrans = 0;
        a->sepHTrans = sepHTrans;
        a->sepVTrans = 0.3;
    }
    double dV() { return diam_v(1) / 2; }
    double diam_v(uint16_t i) { return dmater_diametro_acero(obra_indice_acero_barras_pilares(&o), i)->diametro_mm / 1000; }
    double diam_h(uint16_t i) { return dmater_diametro_acero(obra_indice_acero_estr_pilares(&o), i)->diametro_mm / 1000; }
    double d_V() { return r + diam_h(0) + diam_v(1) / 2; }
    double d_H() { return r + diam_h(0) / 2; }
    // The bars of the one contour on the face at y (within 1e-9), by x.
    std::vector<double> barras_en(double y)
    {
        std::vector<double> xs;
        for (uint16_t i = 0; i < pb->contorno[0].numBarras; i++)
            if (fabs(pb->contorno[0].barra[i].y - y) < 1e-9) xs.push_back(pb->contorno[0].barra[i].x);
        std::sort(xs.begin(), xs.end());
        return xs;
    }
    obra_t o;
    posBarras_t *pb = nullptr;
    double r = 0;
};

TEST_F(BarrasPantalla, MuroRectoConSeparaciones10Y20)
{
    const double xy[2][2] = {{0, 0}, {4, 0}};
    const uint16_t tramos[1][2] = {{0, 1}};
    pantalla(xy, 2, tramos, 1, 150, 150);
    pon(0, 0.20, 0.10);
    pb = dibcpant_posiciones(&o, 0, 0);
    ASSERT_NE(pb, nullptr);
    ASSERT_EQ(pb->numero, 1);
    const double dv = d_V(), rv = diam_v(1) / 2;
    std::vector<double> der = barras_en(-0.15 + dv), izq = barras_en(0.15 - dv);
    ASSERT_EQ(der.size() + izq.size(), pb->contorno[0].numBarras) << "every bar on one of the two faces";
    // Corner bars once each, at d_V from both edges.
    EXPECT_NEAR(der.front(), dv, 1e-9);
    EXPECT_NEAR(der.back(), 4 - dv, 1e-9);
    EXPECT_NEAR(izq.front(), dv, 1e-9);
    EXPECT_NEAR(izq.back(), 4 - dv, 1e-9);
    // The grid: 0.10 on the right face, every second point on the left,
    // centred on the corners' range, clear of the corner bars.
    int K = (int)ceil((4 - 2 * dv) / 0.1 - 0.00005);
    double g = 2.0 - 0.1 * K / 2;
    std::vector<double> esperada_der{dv}, esperada_izq{dv};
    for (int i = 1; i < K; i++) {
        double t = g + 0.1 * i;
        if (t <= dv + 2 * rv || t >= 4 - dv - 2 * rv) continue;
        esperada_der.push_back(t);
    }
    // The left face counts its grid from its own start (x = 4).
    for (int i = 1; i < K; i++) {
        double t = g + 0.1 * i;   // symmetric about x = 2
        if (i % 2 != 0 || t <= dv + 2 * rv || t >= 4 - dv - 2 * rv) continue;
        esperada_izq.push_back(4 - t);
    }
    esperada_der.push_back(4 - dv);
    esperada_izq.push_back(4 - dv);
    std::sort(esperada_izq.begin(), esperada_izq.end());
    ASSERT_EQ(der.size(), esperada_der.size());
    for (size_t i = 0; i < der.size(); i++) EXPECT_NEAR(der[i], esperada_der[i], 1e-9) << i;
    ASSERT_EQ(izq.size(), esperada_izq.size());
    for (size_t i = 0; i < izq.size(); i++) EXPECT_NEAR(izq[i], esperada_izq[i], 1e-9) << i;
    // Every left bar has its partner on the right face.
    for (double x : izq) {
        bool par = false;
        for (double y : der) par = par || fabs(x - y) < 1e-6;
        EXPECT_TRUE(par) << x;
    }

    // Runs: two face runs round both ends, then the ties of the right face.
    ASSERT_GE(pb->numEstribos, 2);
    int caras = 0, ties = 0;
    for (uint16_t i = 0; i < pb->numEstribos; i++) {
        const estribo_pant_t &e = pb->estribo[i];
        if (e.tipo == ESTRIBO_TRANSVERSAL) {
            ties++;
            continue;
        }
        caras++;
        ASSERT_EQ(e.numLados, 3);
        EXPECT_EQ(e.numRamas, 1);
        double dh = d_H();
        EXPECT_NEAR(e.segmentos[0].longitud, 0.3 - 2 * dh, 1e-9);
        EXPECT_NEAR(e.segmentos[1].longitud, 4 - 2 * dh, 1e-9);
        EXPECT_NEAR(e.segmentos[2].longitud, 0.3 - 2 * dh, 1e-9);
        // Each turn is a left turn of 90 degrees.
        for (int s = 1; s < 3; s++) {
            EXPECT_NEAR(e.segmentos[s].cos, 0.0, 1e-9);
            EXPECT_NEAR(e.segmentos[s].sen, 1.0, 1e-9);
        }
        if (e.tipo == ESTRIBO_CARA_DER) {   // from the top left corner down, along y = -0.15 + dh
            EXPECT_NEAR(e.x, dh, 1e-9);
            EXPECT_NEAR(e.y, 0.15 - dh, 1e-9);
            EXPECT_NEAR(e.segmentos[0].sen, -1.0, 1e-9);
            EXPECT_DOUBLE_EQ(e.separacion, 0.25);
        } else {
            EXPECT_NEAR(e.x, 4 - dh, 1e-9);
            EXPECT_NEAR(e.y, -0.15 + dh, 1e-9);
            EXPECT_DOUBLE_EQ(e.separacion, 0.20);
        }
    }
    EXPECT_EQ(caras, 2);
    // relSep 2 counts right bars: a bar without partner advances the count,
    // so with a partner every second bar each partnered bar gets a tie.
    std::vector<double> pareja;
    for (double x : der) {
        bool p = false;
        for (double y : izq) p = p || fabs(x - y) < 0.001;
        if (p) pareja.push_back(x);
    }
    std::vector<double> interiores;
    for (double x : pareja)
        if (x > dv + 1e-9 && x < 4 - dv - 1e-9) interiores.push_back(x);
    EXPECT_EQ(ties, (int)interiores.size());
    const double j = diam_h(0) / 2 + rv, clara = 0.3 - 2 * dv - 2 * j;
    const double h = std::min(0.9 * clara, 0.07);
    EXPECT_DOUBLE_EQ(h, 0.07) << "a thick leg";
    int n = 0;
    for (uint16_t i = 0; i < pb->numEstribos; i++) {
        const estribo_pant_t &e = pb->estribo[i];
        if (e.tipo != ESTRIBO_TRANSVERSAL) continue;
        ASSERT_LT((size_t)n, interiores.size());
        double t = interiores[n++];
        EXPECT_EQ(e.numRamas, 2);
        EXPECT_DOUBLE_EQ(e.separacion, 0.3);
        ASSERT_EQ(e.numLados, 7);
        EXPECT_NEAR(e.x, t - j, 1e-9);
        EXPECT_NEAR(e.y, -0.15 + dv + j + h, 1e-9);
        EXPECT_NEAR(e.segmentos[0].longitud, h + 2 * j, 1e-9) << "hook and the first side";
        EXPECT_NEAR(e.segmentos[3].longitud, hypot(2 * j, 0.3 - 2 * dv - 2 * j), 1e-9) << "the crossing";
        EXPECT_NEAR(e.segmentos[6].longitud, h + 2 * j, 1e-9);
    }
}

// Equal spacings: every bar has its partner, and relSep 2 puts ties on
// every second one, starting with the first.
TEST_F(BarrasPantalla, EstribosCadaDosBarrasConPareja)
{
    const double xy[2][2] = {{0, 0}, {3, 0}};
    const uint16_t tramos[1][2] = {{0, 1}};
    pantalla(xy, 2, tramos, 1, 150, 150);
    pon(0, 0.10, 0.10, 3, 0.20);
    pb = dibcpant_posiciones(&o, 0, 0);
    ASSERT_NE(pb, nullptr);
    const double dv = d_V();
    std::vector<double> der = barras_en(-0.15 + dv);
    std::vector<double> interiores(der.begin() + 1, der.end() - 1);
    std::vector<double> ties;
    for (uint16_t i = 0; i < pb->numEstribos; i++)
        if (pb->estribo[i].tipo == ESTRIBO_TRANSVERSAL) {
            ties.push_back(pb->estribo[i].x + diam_h(0) / 2 + diam_v(1) / 2);
            EXPECT_EQ(pb->estribo[i].numRamas, 3);
        }
    ASSERT_EQ(ties.size(), (interiores.size() + 1) / 2);
    for (size_t i = 0; i < ties.size(); i++) EXPECT_NEAR(ties[i], interiores[2 * i], 1e-9);
}

TEST_F(BarrasPantalla, GanchoDeUnLadoDelgado)
{
    const double xy[2][2] = {{0, 0}, {2, 0}};
    const uint16_t tramos[1][2] = {{0, 1}};
    pantalla(xy, 2, tramos, 1, 60, 60);
    pon(0, 0.20, 0.20, 2, 0.20);
    // A cover that leaves 0.05 m between the tie's wraps.
    const double j = diam_h(0) / 2 + diam_v(1) / 2, fijo = diam_h(0) + diam_v(1) / 2;
    r = (0.12 - 0.05 - 2 * j - 2 * fijo) / 2;
    o.datosRes.opcPil->recubrimiento_geometrico_estribos = r * 100;
    pb = dibcpant_posiciones(&o, 0, 0);
    ASSERT_NE(pb, nullptr);
    int ties = 0;
    for (uint16_t i = 0; i < pb->numEstribos; i++)
        if (pb->estribo[i].tipo == ESTRIBO_TRANSVERSAL) {
            ties++;
            EXPECT_NEAR(pb->estribo[i].segmentos[0].longitud, 0.045 + 2 * j, 1e-9);
        }
    EXPECT_GT(ties, 0);
}

// Stored face spacings that share no grid (0.15 and 0.20, or a face
// without a spacing): no check stops, each face lays its inner bars on a
// grid of its own spacing centred on its own corners, K = ceil((3 - 2 d_V)
// / S) steps from 1.50 - S K / 2, those clear of the corner bars kept.
TEST_F(BarrasPantalla, CarasSinRejillaComunCadaUnaConLaSuya)
{
    const double xy[2][2] = {{0, 0}, {3, 0}};
    const uint16_t tramos[1][2] = {{0, 1}};
    const struct {
        const char *nombre;
        double izq, der;
    } casos[] = {{"0.15 y 0.20", 0.15, 0.20}, {"una cara sin separacion", 0.0, 0.20}, {"0.20 y 0.15", 0.20, 0.15}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        if (pb != nullptr || o.pantallas->numGeoUsadas > 0) {
            libera();
            prueba_obra_grupos(&o, {1, 1});
            prueba_anyade_punto(o.puntos, 5.0, 5.0);
        }
        pantalla(xy, 2, tramos, 1, 150, 150);
        pon(0, c.izq, c.der, 0);
        pb = dibcpant_posiciones(&o, 0, 0);   // a failed check would end the test run
        ASSERT_NE(pb, nullptr);
        const double dv = d_V(), rv = diam_v(1) / 2;
        auto cara = [&](double S) {
            std::vector<double> x{dv};
            if (S > 0) {
                const int K = (int)ceil((3 - 2 * dv) / S - 0.00005);
                for (int i = 1; i < K; i++) {
                    const double t = 1.5 - S * K / 2 + S * i;
                    if (t > dv + 2 * rv && t < 3 - dv - 2 * rv) x.push_back(t);
                }
            }
            x.push_back(3 - dv);
            std::sort(x.begin(), x.end());
            return x;
        };
        const std::vector<double> der = barras_en(-0.15 + dv), izq = barras_en(0.15 - dv);
        const std::vector<double> e_der = cara(c.der), e_izq = cara(c.izq);
        ASSERT_EQ(der.size(), e_der.size());
        for (size_t i = 0; i < der.size(); i++) EXPECT_NEAR(der[i], e_der[i], 1e-9) << i;
        ASSERT_EQ(izq.size(), e_izq.size());
        for (size_t i = 0; i < izq.size(); i++) EXPECT_NEAR(izq[i], e_izq[i], 1e-9) << i;
        EXPECT_EQ(der.size() + izq.size(), pb->contorno[0].numBarras);
    }
}

// A stored tie spacing that is not a multiple of the bars' (0.25 over
// 0.10) ties every second bar, as 0.20 does; one below it (0.05) ties every
// bar: never sparser than stored.
TEST_F(BarrasPantalla, EstribosDeSeparacionQueNoEsMultiplo)
{
    const double xy[2][2] = {{0, 0}, {3, 0}};
    const uint16_t tramos[1][2] = {{0, 1}};
    for (const auto &[sep, cada] : {std::pair{0.25, 2}, std::pair{0.05, 1}}) {
        SCOPED_TRACE(sep);
        if (pb != nullptr) {
            libera();
            prueba_obra_grupos(&o, {1, 1});
            prueba_anyade_punto(o.puntos, 5.0, 5.0);
        }
        pantalla(xy, 2, tramos, 1, 150, 150);
        pon(0, 0.10, 0.10, 2, sep);
        pb = dibcpant_posiciones(&o, 0, 0);
        ASSERT_NE(pb, nullptr);
        const std::vector<double> der = barras_en(-0.15 + d_V());
        const std::vector<double> interiores(der.begin() + 1, der.end() - 1);
        std::vector<double> ties;
        for (uint16_t i = 0; i < pb->numEstribos; i++)
            if (pb->estribo[i].tipo == ESTRIBO_TRANSVERSAL) ties.push_back(pb->estribo[i].x + diam_h(0) / 2 + diam_v(1) / 2);
        ASSERT_EQ(ties.size(), (interiores.size() + cada - 1) / cada);
        for (size_t i = 0; i < ties.size(); i++) EXPECT_NEAR(ties[i], interiores[cada * i], 1e-9);
    }
}

// A layout with no runs and a floor result of another number of legs: no
// check stops.  The first is freed; the second gives no layout.
TEST_F(BarrasPantalla, DisposicionVaciaYResultadoDeOtrosTramos)
{
    posBarras_t *vacia = (posBarras_t *)mem_calloc(1, sizeof(posBarras_t));
    dibcpant_libera(vacia);
    const double xy[2][2] = {{0, 0}, {3, 0}};
    const uint16_t tramos[1][2] = {{0, 1}};
    pantalla(xy, 2, tramos, 1, 150, 150);
    pon(0, 0.20, 0.20);
    arr_AnyadirPuntero(o.pantallas->geoUsada[0].pantUsada.result->planta[0], armado2d_Crea());
    EXPECT_EQ(dibcpant_posiciones(&o, 0, 0), nullptr);
}

// An L, a T and a closed square ring with the used wall turned: every bar
// inside the wall, at least its own d_V from every face and on the line of
// its face edge, no two bars touching, every run inside.
TEST_F(BarrasPantalla, BarrasDentroYSinSolaparEnUnaLUnaTYUnAnillo)
{
    for (int forma = 0; forma < 3; forma++) {
        SCOPED_TRACE(forma);
        if (forma > 0) {
            libera();
            prueba_obra_grupos(&o, {1, 1});
            prueba_anyade_punto(o.puntos, 5.0, 5.0);
        }
        const double xyL[3][2] = {{3, 0}, {0, 0}, {0, 2.5}};
        const uint16_t tL[2][2] = {{0, 1}, {1, 2}};
        const double xyT[4][2] = {{-2, 0}, {0, 0}, {2, 0}, {0, 2}};
        const uint16_t tT[3][2] = {{0, 1}, {1, 2}, {3, 1}};
        const double xyA[4][2] = {{0, 0}, {3, 0}, {3, 2}, {0, 2}};
        const uint16_t tA[4][2] = {{0, 1}, {1, 2}, {3, 2}, {3, 0}};
        uint16_t lados = 0;
        if (forma == 0) pantalla(xyL, 3, tL, lados = 2, 125, 125, 0.3);
        else if (forma == 1) pantalla(xyT, 4, tT, lados = 3, 100, 100, -1.1);
        else pantalla(xyA, 4, tA, lados = 4, 150, 150, 2.0);
        for (uint16_t l = 0; l < lados; l++) pon(l, 0.20, 0.10);
        pb = dibcpant_posiciones(&o, 0, 0);
        ASSERT_NE(pb, nullptr);
        contPant_t cp;
        const pantUsada_t &pu = o.pantallas->geoUsada[0].pantUsada;
        ip_contornos(&o.pantallas->geoTipo[0].SegBase, 0, 0, 0, cos(pu.giro), sin(pu.giro), &cp, FALSO);
        ASSERT_EQ(cp.numero, forma == 2 ? 2 : 1);
        ASSERT_EQ(pb->numero, cp.numero) << "every contour gets bars";
        std::vector<array_t *> anillos;
        for (uint16_t k = 0; k < cp.numero; k++) {
            anillos.push_back(arr_Crear(0, elem_PUNTO2D, 0));
            for (uint16_t i = 0; i < cp.contorno[k].numero; i++)
                arr_AnyadirPunto2D(anillos.back(), cp.contorno[k].vertice[i].x, cp.contorno[k].vertice[i].y);
        }
        auto dentro = [&](double x, double y, bool frontera) {
            int capas = 0;
            for (array_t *a : anillos) {
                int sit = polig_situacion_punto(a, x, y);
                if (sit == LC_PUNTO_FRONTERA) return frontera;
                if (sit == LC_PUNTO_DENTRO) capas += polig_calcula_area(a) > 0 ? 1 : -1;
            }
            return capas > 0;
        };
        const double rv = diam_v(1) / 2, dv = d_V();
        std::vector<barra_pant_t> todas;
        for (uint16_t k = 0; k < pb->numero; k++)
            for (uint16_t i = 0; i < pb->contorno[k].numBarras; i++) {
                const barra_pant_t &b = pb->contorno[k].barra[i];
                todas.push_back(b);
                EXPECT_TRUE(dentro(b.x, b.y, false)) << b.x << ", " << b.y;
                for (array_t *a : anillos) EXPECT_GE(polig_distancia_punto(a, b.x, b.y), dv - 1e-9) << b.x << ", " << b.y;
                const vertice_pant_cont_t &v = cp.contorno[k].vertice[b.vertice];
                const vertice_pant_cont_t &w = cp.contorno[k].vertice[(b.vertice + 1) % cp.contorno[k].numero];
                double L = hypot(w.x - v.x, w.y - v.y);
                EXPECT_NEAR(((w.x - v.x) * (b.y - v.y) - (w.y - v.y) * (b.x - v.x)) / L, dv, 1e-9);
            }
        EXPECT_GT(todas.size(), 20u);
        for (size_t i = 0; i < todas.size(); i++)
            for (size_t k = i + 1; k < todas.size(); k++)
                EXPECT_GT(hypot(todas[i].x - todas[k].x, todas[i].y - todas[k].y), 2 * rv - 1e-9) << i << " " << k;
        for (uint16_t i = 0; i < pb->numEstribos; i++) {
            const estribo_pant_t &e = pb->estribo[i];
            double x = e.x, y = e.y, c = 1, s = 0;
            EXPECT_TRUE(dentro(x, y, true)) << "run " << i;
            for (uint16_t q = 0; q < e.numLados; q++) {
                double nc = c * e.segmentos[q].cos - s * e.segmentos[q].sen, ns = s * e.segmentos[q].cos + c * e.segmentos[q].sen;
                c = nc;
                s = ns;
                x += e.segmentos[q].longitud * c;
                y += e.segmentos[q].longitud * s;
                EXPECT_TRUE(dentro(x, y, true)) << "run " << i << " point " << q;
            }
        }
        for (array_t *a : anillos) arr_Destruir(a);
        ip_libera_contPant(&cp);
    }
}

// Random walls on a grid (branches, crossings, cells), turned: no check
// fails, every bar lies inside the wall at its d_V at least from every
// face, and no two bars touch.
TEST_F(BarrasPantalla, ParedesAlAzarSinSolapes)
{
    std::mt19937 azar(404);
    for (int caso = 0; caso < 25; caso++) {
        SCOPED_TRACE(caso);
        if (caso > 0) {
            libera();
            prueba_obra_grupos(&o, {1, 1});
            prueba_anyade_punto(o.puntos, 5.0, 5.0);
        }
        PruebaRejilla r = prueba_rejilla_al_azar(azar, 4, 1.5, 1.2, 30, 0, 8, true);
        std::vector<std::array<double, 2>> &xy = r.xy;
        std::vector<std::array<uint16_t, 2>> &tramos = r.tramos;
        pantalla((const double(*)[2])xy.data(), (uint16_t)xy.size(), (const uint16_t(*)[2])tramos.data(),
                 (uint16_t)tramos.size(), 125, 125, (azar() % 360) * M_PI / 180);
        for (uint16_t l = 0; l < tramos.size(); l++) pon(l, 0.20, 0.10);
        pb = dibcpant_posiciones(&o, 0, 0);
        ASSERT_NE(pb, nullptr);
        contPant_t cp;
        const pantUsada_t &pu = o.pantallas->geoUsada[0].pantUsada;
        ip_contornos(&o.pantallas->geoTipo[0].SegBase, 0, 0, 0, cos(pu.giro), sin(pu.giro), &cp, FALSO);
        std::vector<array_t *> anillos;
        for (uint16_t k = 0; k < cp.numero; k++) {
            anillos.push_back(arr_Crear(0, elem_PUNTO2D, 0));
            for (uint16_t i = 0; i < cp.contorno[k].numero; i++)
                arr_AnyadirPunto2D(anillos.back(), cp.contorno[k].vertice[i].x, cp.contorno[k].vertice[i].y);
        }
        const double rv = diam_v(1) / 2, dv = d_V();
        std::vector<barra_pant_t> todas;
        for (uint16_t k = 0; k < pb->numero; k++)
            for (uint16_t i = 0; i < pb->contorno[k].numBarras; i++) todas.push_back(pb->contorno[k].barra[i]);
        for (const barra_pant_t &b : todas) {
            int capas = 0;
            for (array_t *a : anillos) {
                EXPECT_GE(polig_distancia_punto(a, b.x, b.y), dv - 1e-9);
                if (polig_situacion_punto(a, b.x, b.y) == LC_PUNTO_DENTRO) capas += polig_calcula_area(a) > 0 ? 1 : -1;
            }
            EXPECT_EQ(capas, 1) << b.x << ", " << b.y;
        }
        for (size_t i = 0; i < todas.size(); i++)
            for (size_t k = i + 1; k < todas.size(); k++)
                EXPECT_GT(hypot(todas[i].x - todas[k].x, todas[i].y - todas[k].y), 2 * rv - 1e-9) << i << " " << k;
        for (array_t *a : anillos) arr_Destruir(a);
        ip_libera_contPant(&cp);
    }
    EXPECT_EQ(registro(), "") << "no check failed";
}

TEST_F(BarrasPantalla, ExtensionDeUnCuadrado)
{
    vertice_pant_cont_t v[4] = {{0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {0, 1, 0, 0, 0}};
    contorno_pant_t k{4, v};
    contPant_t cp{1, &k};
    double a, b, c, d;
    dibcpant_extension(&cp, &a, &b, &c, &d);
    EXPECT_EQ(a, 0.0);
    EXPECT_EQ(b, 0.0);
    EXPECT_EQ(c, 1.0);
    EXPECT_EQ(d, 1.0);
}
