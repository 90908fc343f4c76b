// Lists of common points and the loops of a self-crossing outline: the
// pruning of a list between two contours, a figure-eight of two
// counter-clockwise lobes (one touch, a simple loop), a chain of three lobes
// touching at two points (comes apart), an outline crossing itself at two
// points whose stretches interleave (does not), and the broken lists.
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
