// Tests of the node table.
#include "nudos.h"

#include <gtest/gtest.h>

#include "prueba_informes.h"
#include "velkspy.h"

namespace {

// The node table is reached without a handle, so each test shares it; emptying it before and after
// makes numbering start at 1, which the literal node numbers below count on.
class Nudos : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        nu_inicia();
        nu_libera_nudos();
    }
    void TearDown() override
    {
        nu_libera_nudos();
        PruebaRegistro::TearDown();
    }
    // Packs an element with the number in the high 16 bits and the kind in the low 8: elem(17, 4)
    // is 4 * 65536 + 17 = 262161. The unsigned casts keep a negative kind from spreading its sign
    // bits over the number.
    static int32_t elem(int tipo, int numero) { return (int32_t)(((uint32_t)(uint16_t)numero << 16) | (uint8_t)tipo); }
    // Without elements the table gets NULL and a count of 0. The point is (x, 2x), so a swapped or
    // stale coordinate shows up.
    static uint16_t crea(int8_t tipo, std::initializer_list<int32_t> e = {}, int16_t destino = 0, double x = 0.)
    {
        int32_t *elems = NULL;
        if (e.size() > 0) {
            elems = (int32_t *)mem_calloc(e.size(), sizeof(int32_t));
            int i = 0;
            for (int32_t v : e) elems[i++] = v;
        }
        punto_t p = {x, 2. * x};
        return nu_crea(tipo, 7, &p, NULL, elems, (int16_t)e.size(), destino);
    }
};

TEST_F(Nudos, NumeracionCrecimientoYVaciado)
{
    EXPECT_EQ(nu_capacidad(), 8000);
    // Every third node is of kind 18, 7998 / 3 = 2666 of them, and x equals the node number, so
    // points can be checked after the table has grown.
    for (int i = 1; i <= 7999; i++) ASSERT_EQ(crea(i % 3 == 0 ? 18 : 1, {}, 0, i), i);
    EXPECT_EQ(nu_capacidad(), 8000);
    EXPECT_EQ(crea(1, {}, 0, 8000.), 8000);
    EXPECT_EQ(crea(1, {}, 0, 8001.), 8001);
    EXPECT_EQ(nu_capacidad(), 9000);
    EXPECT_EQ(nu_num_nudos_18(), 2666);
    EXPECT_DOUBLE_EQ(nu_punto(8001)->y, 16002.);
    EXPECT_DOUBLE_EQ(nu_punto(4000)->x, 4000.);
    nu_libera_nudos();
    EXPECT_EQ(nu_num_nudos(), 0);
    EXPECT_EQ(nu_num_nudos_18(), 0);
    // Emptying drops the nodes but keeps the enlarged capacity.
    EXPECT_EQ(nu_capacidad(), 9000);
    auto inf = prueba_informes([] { EXPECT_EQ(nu_punto(1), nullptr); EXPECT_EQ(nu_tipo(0), 0); });
    ASSERT_EQ(inf.size(), 2u);
    EXPECT_NE(inf[0].find("nNudo > 0 && nNudo <= numNudo"), std::string::npos);
    EXPECT_EQ(crea(5), 1);
    EXPECT_EQ(nu_tipo(1), 1);
}

TEST_F(Nudos, TopeDe65000Nudos)
{
    for (int i = 1; i <= NU_MAX_NUDOS; i++) ASSERT_EQ(crea(1), i);
    // One slot more than the nodes allowed, since numbers start at 1 and 0 means no node.
    EXPECT_EQ(nu_capacidad(), NU_MAX_NUDOS + 1);
    // A node over the limit gives 0 and one report, and leaves the count and the last node as they
    // were.
    auto inf = prueba_informes([] { EXPECT_EQ(crea(1, {elem(17, 3)}), 0); });
    ASSERT_EQ(inf.size(), 1u);
    EXPECT_EQ(nu_num_nudos(), NU_MAX_NUDOS);
    EXPECT_EQ(nu_tipo(NU_MAX_NUDOS), 1);
}

TEST_F(Nudos, Tipo16LeeElNudoQueRepresenta)
{
    uint16_t viga = crea(17, {elem(17, 4)}, 0, 3.);
    uint16_t alias = crea(16, {}, (int16_t)viga);
    EXPECT_EQ(nu_nudo_real(alias), viga);
    EXPECT_EQ(nu_tipo(alias), 17);
    EXPECT_EQ(nu_super_tipo(alias), N_VIGA);
    EXPECT_DOUBLE_EQ(nu_punto(alias)->x, 3.);
    EXPECT_EQ(nu_num_elems(alias), 1);
    EXPECT_EQ(nu_elem_numero(nu_elem(0, alias)), 4);
    uint16_t otra = crea(23);
    uint16_t tercera = crea(23);
    nu_asigna_relacionado(alias, otra);
    uint16_t destinoDelAlias = crea(16, {}, (int16_t)alias);
    // The argument is worked out before the node exists, so count + 1 is the number it is about to
    // receive.
    uint16_t aSiMismo = crea(16, {}, (int16_t)(nu_num_nudos() + 1));
    EXPECT_EQ(aSiMismo, destinoDelAlias + 1);
    // Kind-16 nodes standing for themselves, for another kind-16 node or
    // for a number beyond the table read as no node.
    uint16_t fuera = crea(16, {}, 900);
    // Only one step is followed: node 5 points to 2, itself of kind 16; node 6 to itself; node 7
    // to 900 in a table of 7.
    struct { uint16_t n; const char *texto; } casos[] = {
        {destinoDelAlias, "tipo != 16"},
        {aSiMismo, "nudo_destino != nNudo"},
        {fuera, "nNudo > 0"},
    };
    for (auto &c : casos) {
        auto inf = prueba_informes([&] {
            EXPECT_EQ(nu_nudo_real(c.n), 0);
            EXPECT_EQ(nu_punto(c.n), nullptr);
            EXPECT_EQ(nu_num_elems(c.n), 0);
        });
        ASSERT_EQ(inf.size(), 3u) << c.n;
        EXPECT_NE(inf[0].find(c.texto), std::string::npos) << inf[0];
    }
    auto inf = prueba_informes([&] { nu_asigna_relacionado(aSiMismo + 100, 1); });
    EXPECT_EQ(inf.size(), 1u);
    // The relation was written on the alias' own record, not on the beam node.
    inf = prueba_informes([&] { nu_asigna_relacionado(viga, tercera); });
    EXPECT_TRUE(inf.empty());
    inf = prueba_informes([&] { nu_asigna_relacionado(alias, tercera); });
    ASSERT_EQ(inf.size(), 1u);
    EXPECT_NE(inf[0].find("nudo_relacionado == 0"), std::string::npos);
}

TEST_F(Nudos, Condensados)
{
    uint16_t a = crea(18, {elem(17, 12), elem(5, 3), elem(18, 40), elem(18, 41)});
    uint16_t b = crea(18, {elem(5, 12), elem(18, 40)});
    uint16_t c = crea(18, {elem(17, 9), elem(5, 3)});
    uint16_t vacio = crea(18);
    uint16_t rel = 99;
    EXPECT_EQ(nu_condensado(a, &rel), 40);
    EXPECT_EQ(rel, 12);
    // b has a kind-18 element but none of kind 17, so both results are 0; rel still held 12 from
    // a, which shows that it is cleared.
    EXPECT_EQ(nu_condensado(b, &rel), 0);
    EXPECT_EQ(rel, 0);
    EXPECT_EQ(nu_condensado(c, &rel), 0);
    // With a kind-17 element and no kind-18 one, rel is still filled in although the result is 0.
    EXPECT_EQ(rel, 9);
    EXPECT_EQ(nu_condensado(a, NULL), 40);
    EXPECT_EQ(nu_elem_tipo(elem(-3, -2)), -3);
    EXPECT_EQ(nu_elem_numero(elem(-3, -2)), -2);
    auto inf = prueba_informes([&] {
        rel = 5;
        EXPECT_EQ(nu_condensado(vacio, &rel), 0);
        EXPECT_EQ(rel, 0);
        // a has four elements, so 3 is the last valid index; 4 and -1 each give 0 and a report.
        EXPECT_EQ(nu_elem(4, a), 0);
        EXPECT_EQ(nu_elem(-1, a), 0);
    });
    ASSERT_EQ(inf.size(), 3u);
    EXPECT_NE(inf[0].find("i < nudos[nNudo]->num_elems"), std::string::npos);
    // A condensed node cannot take a related node.
    inf = prueba_informes([&] { nu_asigna_relacionado(a, c); });
    EXPECT_EQ(inf.size(), 1u);
    // Repeating the same relation is accepted silently; only a different node is refused.
    inf = prueba_informes([&] { nu_asigna_relacionado(c, b); nu_asigna_relacionado(c, b); });
    EXPECT_TRUE(inf.empty());
    inf = prueba_informes([&] { nu_asigna_relacionado(c, vacio); });
    ASSERT_EQ(inf.size(), 2u);   // the empty kind-18 node, then the second relation
    EXPECT_NE(inf[1].find("nudo_relacionado == 0"), std::string::npos);
}

}  // namespace
