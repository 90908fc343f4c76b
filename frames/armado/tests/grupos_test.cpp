// Tests of the distribution of objects over positions and of the groups of
// positions.
#include "grupos.h"

#include <gtest/gtest.h>

#include <vector>

#include "prueba_informes.h"

namespace {

// Checks gr_distribuye first against tables worked by hand and then by rules that hold over a
// sweep of small inputs, and gr_agrupa_posiciones against the groups expected for given counts.
// The first fills an array of counts, one per position, and returns the objects that found no
// place; the second takes such counts with the point of each position and returns an array of
// groups that the test must free.
class Grupos : public PruebaCajas {};

TEST_F(Grupos, RepartoPorTipoDeOrden)
{
    struct caso_t {
        uint16_t objs, pos, limite;
        int tipo;
        std::vector<uint16_t> cuentas;
        uint16_t quedan;
    };
    // 7 objects over 3 places give 2 each and one over: order 0 puts it in the first place, orders
    // 1 and 2 in the last. With a limit of 2 it is returned instead.
    const caso_t casos[] = {
        {7, 3, 10, 0, {3, 2, 2}, 0}, {7, 3, 10, 1, {2, 2, 3}, 0}, {7, 3, 10, 2, {2, 2, 3}, 0},
        {7, 3, 2, 0, {2, 2, 2}, 1},  {7, 3, 2, 2, {2, 2, 2}, 1},
        {2, 4, 1, 2, {0, 1, 0, 1}, 0},
        {2, 5, 1, 1, {0, 0, 1, 0, 1}, 0}, {2, 5, 1, 2, {0, 1, 0, 0, 1}, 0},
        // candidates leave at the limit: 5 objects over 3 places of 2
        {5, 3, 2, 0, {2, 2, 1}, 0},
    };
    for (const caso_t &c : casos) {
        std::vector<uint16_t> p(c.pos, 0);
        EXPECT_EQ(gr_distribuye(c.objs, c.pos, p.data(), c.limite, c.tipo), c.quedan)
            << c.objs << " " << c.pos << " " << c.limite << " " << c.tipo;
        EXPECT_EQ(p, c.cuentas) << c.objs << " " << c.pos << " " << c.limite << " " << c.tipo;
    }
}

TEST_F(Grupos, NuncaDevuelveMasNiPasaDelLimite)
{
    for (int tipo = 0; tipo <= 2; tipo++)
        for (uint16_t m = 1; m <= 12; m++)
            for (uint16_t limite = 1; limite <= 5; limite++)
                for (uint16_t n = 1; n <= 40; n++) {
                    std::vector<uint16_t> p(m, 0);
                    const uint16_t quedan = gr_distribuye(n, m, p.data(), limite, tipo);
                    unsigned suma = 0;
                    for (uint16_t v : p) {
                        EXPECT_LE(v, limite);
                        suma += v;
                    }
                    // The result is unsigned, so a count taken below zero would wrap to a huge
                    // value and stop the test here.
                    ASSERT_LE(quedan, n);
                    // No object is lost or made up: 40 over 3 places of 5 must give 15 placed and
                    // 25 left.
                    EXPECT_EQ(suma + quedan, n) << n << " " << m << " " << limite << " " << tipo;
                    // what is left only when every place is full
                    if (quedan > 0) {
                        EXPECT_EQ(suma, (unsigned)m * limite);
                    }
                }
}

TEST_F(Grupos, GruposDePosicionesIguales)
{
    struct caso_t {
        std::vector<uint16_t> cuentas;
        std::vector<std::vector<uint16_t>> grupos;
    };
    // Each group reads pos, id, dist, num: first position, shared count, spacing and number of
    // positions. Empty positions form a group too, as {1, 0, 2, 2} shows, and a lone position has
    // spacing 0.
    const caso_t casos[] = {
        {{1, 1, 1, 1}, {{0, 1, 1, 4}}},
        {{1, 0, 1, 0, 1}, {{0, 1, 2, 3}, {1, 0, 2, 2}}},
        {{2, 1, 2}, {{0, 2, 2, 2}, {1, 1, 0, 1}}},
    };
    for (const caso_t &c : casos) {
        array_t *puntos = arr_Crear(0, elem_PUNTO2D, 0);
        // All points are equal, so only the counts can separate the positions.
        for (size_t i = 0; i < c.cuentas.size(); i++) arr_AnyadirPunto2D(puntos, 0.05, 0.02);
        array_t *g = gr_agrupa_posiciones((uint16_t)c.cuentas.size(), c.cuentas.data(), puntos);
        ASSERT_EQ(arr_GetNumElementos(g), c.grupos.size());
        for (size_t i = 0; i < c.grupos.size(); i++) {
            const struct grupo *x = (const struct grupo *)arr_GetPuntero(g, (uint32_t)i);
            EXPECT_EQ((std::vector<uint16_t>{x->pos, x->id, x->dist, x->num}), c.grupos[i]);
        }
        // The array holds pointers, so each group is released along with it; puntos holds plain
        // values.
        arr_DestruirPunteros(g, gr_libera_grupo);
        arr_Destruir(puntos);
    }
    // a position that looks different is a group of its own
    const uint16_t cuentas[3] = {1, 1, 1};
    array_t *puntos = arr_Crear(0, elem_PUNTO2D, 0);
    // The counts are equal and only the middle point differs, so positions 0 and 2 form a group
    // with spacing 2 and position 1 stays alone.
    for (double x : {0.05, 0.08, 0.05}) arr_AnyadirPunto2D(puntos, x, 0.02);
    array_t *g = gr_agrupa_posiciones(3, cuentas, puntos);
    ASSERT_EQ(arr_GetNumElementos(g), 2u);
    const struct grupo *a = (const struct grupo *)arr_GetPuntero(g, 0);
    EXPECT_EQ(a->dist, 2);
    EXPECT_EQ(a->num, 2);
    arr_DestruirPunteros(g, gr_libera_grupo);
    arr_Destruir(puntos);
}

}  // namespace
