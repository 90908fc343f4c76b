// The points where a contour's own sides cut each other, inserted as
// vertices: an X (one point on each side), two collinear sides that overlap
// (one point on each where the other's end lies inside it), a touch at a
// vertex (nothing), and an outline of 3,000 vertices crossing itself once
// (no vertex limit).  Every inserted point carries its side's tag and
// cleared caller fields.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "prueba_informes.h"
#include "velkcont.h"
#include "velkspy.h"

namespace {

typedef std::vector<std::pair<double, double>> Puntos;

struct Contorno {
    lc_contorno_t c = {};
    explicit Contorno(const Puntos &p)
    {
        c.numPuntos = (int32_t)p.size();
        c.punto = (lc_punto_t *)mem_malloc(p.size() * sizeof(lc_punto_t));
        for (size_t i = 0; i < p.size(); i++) {
            std::memset(&c.punto[i], 0, sizeof(lc_punto_t));
            c.punto[i].x = p[i].first;
            c.punto[i].y = p[i].second;
            c.punto[i].etiqueta = (char)('a' + i % 26);
            c.punto[i].aux1 = 7;
        }
        lc_calcula_limites(&c);
    }
    ~Contorno() { mem_free(c.punto); }
    Contorno(const Contorno &) = delete;
    Contorno &operator=(const Contorno &) = delete;
    std::string etiquetas() const
    {
        std::string s;
        for (int32_t i = 0; i < c.numPuntos; i++) s += c.punto[i].etiqueta;
        return s;
    }
    Puntos puntos() const
    {
        Puntos p;
        for (int32_t i = 0; i < c.numPuntos; i++) p.push_back({c.punto[i].x, c.punto[i].y});
        return p;
    }
};

class CortesPropios : public PruebaRegistro {};

TEST_F(CortesPropios, CasosPequenyos)
{
    struct Caso {
        const char *que;
        Puntos antes;
        Puntos despues;
        const char *etiquetas;
    } casos[] = {
        {"an X: both diagonals cut at (1, 1)",
         {{0, 0}, {2, 2}, {2, 0}, {0, 2}},
         {{0, 0}, {1, 1}, {2, 2}, {2, 0}, {1, 1}, {0, 2}},
         "aabccd"},
        {"overlapping collinear sides: each end of one inside the other",
         {{0, 0}, {3, 0}, {3, -1}, {4, -1}, {4, 0}, {1, 0}, {1, 2}, {0, 2}},
         {{0, 0}, {1, 0}, {3, 0}, {3, -1}, {4, -1}, {4, 0}, {3, 0}, {1, 0}, {1, 2}, {0, 2}},
         "aabcdeefgh"},
        {"a simple square: nothing",
         {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
         {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
         "abcd"},
        {"touching at a vertex it passes through twice: nothing",
         {{0, 0}, {2, 0}, {1, 1}, {2, 2}, {0, 2}, {1, 1}},
         {{0, 0}, {2, 0}, {1, 1}, {2, 2}, {0, 2}, {1, 1}},
         "abcdef"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.que);
        Contorno c(k.antes);
        EXPECT_EQ(lc_inserta_cortes_propios(&c.c), (int32_t)(k.despues.size() - k.antes.size()));
        EXPECT_EQ(c.puntos(), k.despues);
        EXPECT_EQ(c.etiquetas(), k.etiquetas);
        for (int32_t i = 0; i < c.c.numPuntos; i++)
            if (c.c.punto[i].aux1 != 7) {
                EXPECT_EQ(c.c.punto[i].aux1, 0) << "inserted point " << i << " keeps no caller field";
            }
    }
}

TEST_F(CortesPropios, SinLimiteDeVertices)
{
    // Two chains of 1,500 points, (t, t) and (1 - s, s), joined into one
    // outline: they cross once at (0.5, 0.5), which is a vertex of neither.
    Puntos p;
    for (int k = 0; k < 1500; k++) p.push_back({k / 1499., k / 1499.});
    for (int k = 0; k < 1500; k++) p.push_back({1. - k / 1499., k / 1499.});
    Contorno c(p);
    ASSERT_EQ(lc_inserta_cortes_propios(&c.c), 2);
    ASSERT_EQ(c.c.numPuntos, 3002);
    int en_el_cruce = 0;
    for (int32_t i = 0; i < c.c.numPuntos; i++)
        if (std::abs(c.c.punto[i].x - 0.5) < 1e-12 && std::abs(c.c.punto[i].y - 0.5) < 1e-12) {
            en_el_cruce++;
            EXPECT_EQ(c.c.punto[i].etiqueta, c.c.punto[i - 1].etiqueta);
        }
    EXPECT_EQ(en_el_cruce, 2);
}

}   // namespace
