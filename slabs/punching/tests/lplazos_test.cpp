// Lists of common points and the loops of a self-crossing outline: the
// pruning of a list between two contours, a figure-eight of two
// counter-clockwise lobes (one touch, a simple loop), a chain of three lobes
// touching at two points (comes apart), an outline crossing itself at two
// points whose stretches interleave (does not), and the broken lists;
// autofunde on the same outlines and on a small clockwise bow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lplazos.h"

namespace {

lp_contorno_t *contorno(lp_contornos_t *s, const std::vector<std::pair<double, double>> &pts)
{
    const int k = lp_nuevo_contorno(s);
    for (auto &p : pts) {
        lp_punto_t q = {};
        q.x = p.first, q.y = p.second, q.tipolado = 'P';
        lp_anyade_punto(&q, &s->contorno[k]);
    }
    lp_calcula_limites(&s->contorno[k]);
    return &s->contorno[k];
}

std::string banderas(const lp_interseccion_t &e)
{
    return std::string{e.existe_antes, e.existe_despues, e.existe_antes_2, e.existe_despues_2};
}

TEST(ListasDeCruces, DepuracionEntreDosContornos)
{
    struct Caso {
        const char *que;
        std::vector<std::string> antes;   // existe_antes, existe_despues of each entry
        std::vector<int> quedan;          // nudo1 of the entries left
        int resultado;
    } casos[] = {
        {"S-N, S-N, N-S, N-S: la primera y la tercera", {"SN", "SN", "NS", "NS"}, {0, 2}, 1},
        {"los toques (dos banderas iguales) se quitan", {"SS", "SN", "NN", "NS"}, {1, 3}, 1},
        {"la ultima igual a la primera se quita", {"SN", "NS", "SN"}, {0, 1}, 1},
        {"S-N, N-S, N-N, S-N, S-S, N-S, S-N: alternan y la ultima se quita", {"SN", "NS", "NN", "SN", "SS", "NS", "SN"},
         {0, 1, 3, 5}, 1},
        {"un solo cruce (entra y no sale) es una lista rota", {"NN", "SN", "SS"}, {1}, LP_LAZOS_ROTO},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.que);
        lp_intersecciones_t l;
        for (size_t i = 0; i < k.antes.size(); i++)
            l.push_back({(int32_t)i, (int32_t)(10 + i), k.antes[i][0], k.antes[i][1], 'S', 'N'});
        EXPECT_EQ(lp_depura_intersecciones(&l, 1), k.resultado);
        std::vector<int> quedan;
        for (auto &e : l) quedan.push_back(e.nudo1);
        EXPECT_EQ(quedan, k.quedan);
    }
    lp_intersecciones_t vacia;
    EXPECT_EQ(lp_depura_intersecciones(&vacia, 1), LP_LAZOS_ROTO);
    EXPECT_EQ(lp_depura_intersecciones(&vacia, 0), LP_LAZOS_ROTO);
}

TEST(ListasDeCruces, LazosDeUnContornoQueSeCruza)
{
    lp_contornos_t *s = lp_crea_contornos(0.2);

    // No repeated point: valid, no entry.
    const lp_contorno_t *cuadro = contorno(s, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_TRUE(lp_autointersecciones(cuadro).empty());
    EXPECT_EQ(lp_comprueba_lazos(cuadro), 1);

    // A figure-eight: the unit square and the one below left of it, both
    // counter-clockwise, touching at (0, 0) (points 0 and 4).
    const lp_contorno_t *ocho = contorno(s, {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {-1, 0}, {-1, -1}, {0, -1}});
    lp_intersecciones_t l = lp_autointersecciones(ocho);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].nudo1, 0);
    EXPECT_EQ(l[0].nudo2, 4);
    EXPECT_EQ(banderas(l[0]), "SSSS");
    char bucle = 0;
    int32_t n1 = -1, n2 = -1;
    EXPECT_EQ(lp_busca_lazo_sencillo(l, ocho, &bucle, &n1, &n2), 0u);
    EXPECT_EQ(bucle, 'D');
    EXPECT_EQ(n1, 0);
    EXPECT_EQ(n2, 4);
    EXPECT_EQ(lp_comprueba_lazos(ocho), 1);

    // The same figure with its lower lobe clockwise: no simple loop.
    const lp_contorno_t *vuelto = contorno(s, {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {0, -1}, {-1, -1}, {-1, 0}});
    l = lp_autointersecciones(vuelto);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(lp_busca_lazo_sencillo(l, vuelto, &bucle, &n1, &n2), 1u);

    // Three lobes in a chain, touching at (1, 1) and at (0, 0): they come apart.
    const lp_contorno_t *cadena = contorno(s, {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}, {0, 1},
                                              {0, 0}, {-1, 0}, {-1, -1}, {0, -1}});
    l = lp_autointersecciones(cadena);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(banderas(l[0]), "SSSS");
    EXPECT_EQ(banderas(l[1]), "SSSS");
    EXPECT_EQ(lp_comprueba_lazos(cadena), 1);

    // Crossing itself at X (0, 0) and at Y (4, 0) in the order X, Y, X, Y:
    // the loop between the two passes through X holds one pass through Y.
    const lp_contorno_t *enlazado = contorno(s, {{0, 0}, {2, 2}, {4, 0}, {5, -1}, {5, 1.5}, {-1, 1}, {0, 0},
                                                {3, 0.5}, {4, 0}, {5, 0.5}});
    l = lp_autointersecciones(enlazado);
    ASSERT_EQ(l.size(), 2u);
    for (const lp_interseccion_t &e : l) {
        SCOPED_TRACE(banderas(e));
        EXPECT_NE(e.existe_antes, e.existe_despues);   // real crossings
    }
    EXPECT_EQ(lp_comprueba_lazos(enlazado), 0);

    lp_libera_contornos(s);
}

}   // namespace

namespace {

std::vector<std::pair<double, double>> coords(const lp_contorno_t &c)
{
    std::vector<std::pair<double, double>> r;
    for (int j = 0; j < c.numPuntos; j++) r.push_back({c.punto[j].x, c.punto[j].y});
    return r;
}

TEST(ListasDeCruces, AutofundeSeparaLosLazos)
{
    using V = std::vector<std::pair<double, double>>;
    // No repeated point: unchanged.
    lp_contornos_t *s = lp_crea_contornos(0.2);
    contorno(s, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_EQ(autofunde(0, 'P', s), 0);
    ASSERT_EQ(s->numContornos, 1);
    EXPECT_EQ(coords(s->contorno[0]), (V{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    lp_libera_contornos(s);

    // The figure-eight: the upper lobe goes on its own, the contour keeps the lower one.
    s = lp_crea_contornos(0.2);
    contorno(s, {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {-1, 0}, {-1, -1}, {0, -1}});
    s->contorno[0].factor_ampliado = 0.5;
    EXPECT_EQ(autofunde(0, 'P', s), 0);
    ASSERT_EQ(s->numContornos, 2);
    EXPECT_EQ(coords(s->contorno[0]), (V{{0, 0}, {-1, 0}, {-1, -1}, {0, -1}}));
    EXPECT_EQ(coords(s->contorno[1]), (V{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    EXPECT_EQ(s->contorno[1].hueco_o_pilar, 'P');
    EXPECT_DOUBLE_EQ(s->contorno[1].factor_ampliado, 0.5);
    lp_libera_contornos(s);

    // A chain of three lobes: three contours.
    s = lp_crea_contornos(0.2);
    contorno(s, {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}, {0, 1}, {0, 0}, {-1, 0}, {-1, -1}, {0, -1}});
    EXPECT_EQ(autofunde(0, 'P', s), 0);
    EXPECT_EQ(s->numContornos, 3);
    double area = 0;
    for (int c = 0; c < s->numContornos; c++) {
        EXPECT_EQ(s->contorno[c].numPuntos, 4);
        EXPECT_EQ(s->contorno[c].hueco_o_pilar, 'P');
        const lp_contorno_t &k = s->contorno[c];
        for (int j = 0; j < k.numPuntos; j++) {
            const lp_punto_t &p = k.punto[j], &q = k.punto[(j + 1) % k.numPuntos];
            area += (p.x * q.y - q.x * p.y) / 2;
        }
    }
    EXPECT_DOUBLE_EQ(area, 3.0);   // three unit squares, nothing lost
    lp_libera_contornos(s);

    // A small clockwise bow crossing the outline at (0, 0), as a widened
    // reflex corner leaves one: it goes, whichever passage comes first, and
    // the unit square is what is left (result 1 when the contour itself was
    // the bow and the square a new contour).
    struct Caso {
        V pts;
        int resultado;
    } lazos[] = {
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {0, -0.5}, {-0.5, -0.5}, {-0.5, 0}}, 0},
        {{{0, 0}, {0, -0.5}, {-0.5, -0.5}, {-0.5, 0}, {0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
    };
    for (const Caso &k : lazos) {
        s = lp_crea_contornos(0.2);
        contorno(s, k.pts);
        EXPECT_EQ(autofunde(0, 'P', s), k.resultado);
        ASSERT_EQ(s->numContornos, 1);
        EXPECT_EQ(coords(s->contorno[0]), (V{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
        EXPECT_EQ(s->contorno[0].hueco_o_pilar, 'P');
        lp_libera_contornos(s);
    }

    // The interleaved outline cannot be taken apart.
    s = lp_crea_contornos(0.2);
    contorno(s, {{0, 0}, {2, 2}, {4, 0}, {5, -1}, {5, 1.5}, {-1, 1}, {0, 0}, {3, 0.5}, {4, 0}, {5, 0.5}});
    EXPECT_EQ(autofunde(0, 'P', s), LP_LAZOS_ROTO);
    EXPECT_EQ(autofunde(0, 'X', s), LP_LAZOS_ROTO);
    lp_libera_contornos(s);
}

}   // namespace
