// Tests of the writer of a new element's degree-of-freedom list: the bytes
// without relations and with the masters of a related entry, the counts of
// the model record, and the numbers refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "array.h"
#include "desrelac.h"
#include "frlocel.h"
#include "prueba_bytes.h"
#include "prueba_informes.h"
#include "velkfrnt.h"

#define MODULO_FUENTE "esclocel_test"

namespace {

class Vars : public PruebaRegistro {
protected:
    std::string graba(std::vector<int32_t> l, front_t *f, BOOL negativos = FALSO)
    {
        return escribe([&](FILE *fichero) {
            vars_locel_t *v = locel_crea();
            for (int32_t x : l) fr_vars_anyade_gdl(v, x);
            fr_graba_vars(v, f, fichero, negativos);
        });
    }
    static void relacion(array_t **rels, uint32_t gdl, std::vector<uint32_t> maestros)
    {
        desrelac_t *r = desrelac_crea(gdl, (uint32_t)maestros.size());
        for (size_t i = 0; i < maestros.size(); i++) r->relacion[i] = {0.5, maestros[i]};
        ASSERT_TRUE(desrelac_anyade(rels, r));
    }
};

TEST_F(Vars, SinRelacionesYConLosMaestrosDeLasRelacionadas)
{
    front_t f{};
    f.NumVar = 20;
    EXPECT_EQ(graba({4, 5, 6}, &f), u16(3) + u32(4) + u32(5) + u32(6) + u16(0));
    EXPECT_EQ(f.NumElem, 1u);
    EXPECT_EQ(f.NumVar, 20u);   // never lowered

    array_t *rels = NULL;
    relacion(&rels, 5, {10, 11});
    relacion(&rels, 7, {10});
    f.relaciones = rels;
    const struct {
        std::vector<int32_t> locel, modificado;
    } casos[] = {
        {{4, 5, 6}, {4, 10, 11, 6}},   // 5 replaced by its masters
        {{5, 7, 30}, {10, 11, 30}},     // a master once, at its first place
        {{7, 2, 3}, {10, 2, 3}},        // the first entry related: the rest copied
        {{1, 2, 3}, {}},                // nothing related: no list
    };
    for (const auto &c : casos) {
        std::string esperado = u16(3);
        for (int32_t x : c.locel) esperado += u32((uint32_t)x);
        esperado += u16((unsigned)c.modificado.size());
        for (int32_t x : c.modificado) esperado += u32((uint32_t)x);
        EXPECT_EQ(graba(c.locel, &f), esperado);
    }
    EXPECT_EQ(f.NumElem, 5u);
    EXPECT_EQ(f.NumVar, 30u);
    desrelac_libera_todas(rels);
    EXPECT_EQ(registro(), "");
}

TEST_F(Vars, NumerosRehusados)
{
    front_t f{};
    ignora_informes();
    EXPECT_EQ(graba({4, -5}, &f), u16(2) + u32(4) + u32((uint32_t)-5) + u16(0));
    EXPECT_EQ(informes("vars->locel[i] > 0"), 1);
    EXPECT_EQ(graba({4, -5}, &f, CIERTO).size(), 12u);
    EXPECT_EQ(informes("vars->locel[i] > 0"), 1);   // negatives admitted
    EXPECT_EQ(f.NumVar, 4u);
}

}  // namespace
