// Holes and supports kept consistent: a hole inside no support removed
// (and said in check mode), a hole inside a support kept, a support inside
// a hole removed unless the hole lies inside another support, and a hole
// that crosses a support's outline.  Short hole sides between support
// sides: exactly 2d, longer, beside a hole side, and one along a hole.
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

// A 4 x 4 support whose side 1 (x = 4) is a hole side.
int soporte_con_lado_H(lp_contornos_t *s)
{
    cuadrado(s, 0, 0, 4, 4, false);
    lp_contorno_t &c = s->contorno[s->numContornos - 1];
    c.punto[1].tipolado = 'H';
    return s->numContornos - 1;
}

TEST_F(HuecosYApoyos, LadosHCortosEntreLadosP)
{
    struct Caso {
        const char *que;
        double d;
        bool hueco_detras;     // a hole whose outline holds side 1
        bool lado_H_siguiente; // side 2 a hole side too
        char queda;
    } casos[] = {
        {"exactamente 2d sobre losa", 2.0, false, false, 'P'},
        {"mas de 2d", 1.9, false, false, 'H'},
        {"junto a otro lado H", 2.0, false, true, 'H'},
        {"a lo largo de un hueco", 2.0, true, false, 'H'},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.que);
        lp_contornos_t *s = lp_crea_contornos(k.d);
        const int i = soporte_con_lado_H(s);
        if (k.lado_H_siguiente) s->contorno[i].punto[2].tipolado = 'H';
        if (k.hueco_detras) cuadrado(s, 4, 1, 6, 3, true);
        const short r = lp_elimina_lados_H_entre_P(s, k.d);
        EXPECT_EQ(s->contorno[i].punto[1].tipolado, k.queda);
        EXPECT_EQ(r, k.queda == 'P' ? 1 : 0);
        lp_libera_contornos(s);
    }
}

}   // namespace
