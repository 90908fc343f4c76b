// Holes and supports kept consistent: a hole inside no support removed
// (and said in check mode), a hole inside a support kept, a support inside
// a hole removed unless the hole lies inside another support, and a hole
// that crosses a support's outline.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "lphuecos.h"
#include "prueba_informes.h"

namespace {

// A square, counter-clockwise (support) or clockwise (hole).
void cuadrado(lp_contornos_t *s, double x0, double y0, double x1, double y1, bool hueco)
{
    const int k = lp_nuevo_contorno(s);
    std::vector<std::pair<double, double>> p = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    if (hueco) p = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
    for (auto &q : p) {
        lp_punto_t t = {};
        t.x = q.first, t.y = q.second, t.tipolado = hueco ? 'H' : 'P';
        lp_anyade_punto(&t, &s->contorno[k]);
    }
    lp_calcula_limites(&s->contorno[k]);
}

std::string kinds(const lp_contornos_t *s)
{
    std::string r;
    for (int i = 0; i < s->numContornos; i++) r += s->contorno[i].hueco_o_pilar + std::to_string((int)s->contorno[i].xmin);
    return r;
}

class HuecosYApoyos : public PruebaCatalogo {};

TEST_F(HuecosYApoyos, CasosDeLaLimpieza)
{
    struct Caso {
        const char *que;
        std::vector<std::vector<double>> c;   // x0 y0 x1 y1 hole
        const char *quedan;
        short quitados;
    } casos[] = {
        {"hueco dentro de un apoyo", {{0, 0, 10, 10, 0}, {2, 2, 3, 3, 1}}, "P0H2", 0},
        {"hueco fuera de todo apoyo", {{0, 0, 10, 10, 0}, {20, 20, 21, 21, 1}}, "P0", 1},
        {"apoyo dentro de un hueco suelto", {{0, 0, 10, 10, 1}, {2, 2, 3, 3, 0}}, "", 2},
        {"apoyo dentro de un hueco dentro de otro apoyo",
         {{-5, -5, 15, 15, 0}, {0, 0, 10, 10, 1}, {2, 2, 3, 3, 0}}, "P-5H0P2", 0},
        {"hueco que cruza el borde de un apoyo", {{0, 0, 10, 10, 0}, {8, 4, 12, 6, 1}}, "P0", 1},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.que);
        lp_contornos_t *s = lp_crea_contornos(0.2);
        for (auto &c : k.c) cuadrado(s, c[0], c[1], c[2], c[3], c[4] != 0);
        EXPECT_EQ(elimina_o_comprueba('E', s), k.quitados);
        EXPECT_EQ(kinds(s), k.quedan);
        lp_libera_contornos(s);
    }
}

TEST_F(HuecosYApoyos, ComprobacionLoDiceYQuitaIgual)
{
    lp_contornos_t *s = lp_crea_contornos(0.2);
    cuadrado(s, 0, 0, 10, 10, false);
    cuadrado(s, 20, 20, 21, 21, true);
    FILE *f = tmpfile();
    s_InfoPunz = f;
    EXPECT_EQ(elimina_o_comprueba('C', s), 1);
    s_InfoPunz = NULL;
    EXPECT_EQ(s->numContornos, 1);
    rewind(f);
    char linea[160] = "";
    ASSERT_NE(fgets(linea, sizeof linea, f), nullptr);
    EXPECT_STREQ(linea, "Hueco fuera de todo apoyo: el contorno que empieza en (20, 20) se quita\n");
    fclose(f);
    lp_libera_contornos(s);
}

}   // namespace
