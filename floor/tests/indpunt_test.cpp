// Tests of the flat address table: entries kept through growth past the
// room prepared (or with none prepared), the first value of a repeated
// address kept, a null address never an entry; and the lending of a kept
// table.
#include "indpunt.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(IndicePunteros, GuardaElPrimerValorDeCadaDireccionAunqueCrezca)
{
    struct caso_t {
        size_t preparado;   // 0 and no call: the table left unprepared
        bool prepara;
        int entradas;
    } casos[] = {{0, false, 1}, {0, false, 1000}, {4, true, 1000}, {5000, true, 3000}, {10, true, 0}};
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.entradas);
        std::vector<int> bloque((size_t)c.entradas + 1);
        indice_punteros t;
        if (c.prepara) t.prepara(c.preparado);
        EXPECT_EQ(t.valor(&bloque[0], -7), -7);
        for (int i = 0; i < c.entradas; i++) {
            auto [v, nuevo] = t.anyade(&bloque[(size_t)i], i + 1);
            EXPECT_TRUE(nuevo);
            EXPECT_EQ(v, i + 1);
        }
        for (int i = 0; i < c.entradas; i += 3) {
            auto [v, nuevo] = t.anyade(&bloque[(size_t)i], -1);
            EXPECT_FALSE(nuevo);
            EXPECT_EQ(v, i + 1);
        }
        for (int i = 0; i < c.entradas; i++) ASSERT_EQ(t.valor(&bloque[(size_t)i], 0), i + 1) << i;
        EXPECT_FALSE(t.contiene(&bloque[(size_t)c.entradas]));
        EXPECT_EQ(t.valor(&bloque[(size_t)c.entradas], 0), 0);
        EXPECT_FALSE(t.anyade(nullptr, 5).second);
        EXPECT_FALSE(t.contiene(nullptr));
        // Prepared again, the table is empty.
        t.prepara(2);
        EXPECT_FALSE(c.entradas > 0 && t.contiene(&bloque[0]));
    }
}

}  // namespace

namespace {

// The kept table is lent to one user at a time: a nested user gets a table
// of its own, and the kept one is lent again once its user is done.
TEST(IndicePunterosGuardado, UnUsoAnidadoTomaUnaTablaPropia)
{
    static indice_punteros guardado;
    bool ocupado = false;
    int a = 0, b = 0;
    {
        indice_punteros_guardado fuera(guardado, ocupado);
        EXPECT_EQ(&*fuera, &guardado);
        fuera->prepara(1);
        fuera->anyade(&a, 1);
        {
            indice_punteros_guardado dentro(guardado, ocupado);
            EXPECT_NE(&*dentro, &guardado);
            dentro->prepara(1);
            dentro->anyade(&b, 2);
            EXPECT_TRUE(ocupado);
        }
        EXPECT_TRUE(ocupado);
        EXPECT_EQ(fuera->valor(&a, 0), 1);
        EXPECT_FALSE(fuera->contiene(&b));
    }
    EXPECT_FALSE(ocupado);
    indice_punteros_guardado otra(guardado, ocupado);
    EXPECT_EQ(&*otra, &guardado);
}

}  // namespace
