// The uses of a patch's sub-structure: a hand-made patch of two connected
// nodes (one a building node, one a node the slabs added) and its floor
// part on two storeys, its DOFs counted by hand, with and without a
// relation among them, and a floor part that may not be a slab node.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "array.h"
#include "desrelac.h"
#include "lcsst.h"
#include "losacond.h"
#include "prueba_bytes.h"
#include "prueba_informes.h"
#include "prueba_termina.h"
#include "velkfrnt.h"

namespace {

class Usos : public PruebaRegistro {
protected:
    const double cotas[2] = {3.0, 6.5};
    // 10 building nodes before the slabs; a storey moves a building node by
    // 20 and a node the slabs added by 4.
    lc_plantas_grupo_t grupo{2, cotas, 10, 20, 4};
    const int32_t conectados[2] = {5, 12};
    uint32_t numElementos = 7;
    uint16_t maxNevab = 6;

    std::string graba(const front_t *front, int32_t parte = 3)
    {
        s_SubEstructurasAdicionales = 0;
        return escribe([&](FILE *f) {
            lc_graba_usos_subestructura(2, conectados, parte, 5, &grupo, 2, 3, f, front, &numElementos, &maxNevab);
        });
    }
    static std::string gdl(std::vector<unsigned> l)
    {
        std::string s;
        for (unsigned x : l) s += u32(x);
        return s;
    }
    // The record after the DOF block: type, sub-structure 3 + 1, NumVar
    // 3 x 5, the storey, flag 1, two factors 1.0, offsets 0, 0 and the
    // storey's elevation.
    static std::string cola(unsigned p, double cota)
    {
        return u16(0xFFFD) + u16(4) + u32(15) + u16(p) + u16(1) + f64(1.0) + f64(1.0) + f64(0.0) + f64(0.0) +
               f64(cota);
    }
};

TEST_F(Usos, UnUsoPorPlantaConLosNudosDesplazadosYLasRelaciones)
{
    // Storey 0: nodes 5, 12 and the floor part 3 -> DOFs 13-15, 34-36, 7-9.
    // Storey 1: 5 + 20, 12 + 4 (a slab node) and 3 + 20 -> 73-75, 46-48, 67-69.
    const std::string planta0 = gdl({13, 14, 15, 34, 35, 36, 7, 8, 9});
    const std::string planta1 = gdl({73, 74, 75, 46, 47, 48, 67, 68, 69});
    front_t front{};
    front.NumElem = 100;
    front.NumVar = 50;
    EXPECT_EQ(graba(&front), u16(9) + planta0 + u16(0) + cola(0, 3.0) + u16(9) + planta1 + u16(0) + cola(1, 6.5));
    EXPECT_EQ(s_SubEstructurasAdicionales, 1u);
    EXPECT_EQ(numElementos, 9u);   // one element a storey
    EXPECT_EQ(maxNevab, 9u);
    EXPECT_EQ(front.NumElem, 100u);   // the model's counts are the driver's
    EXPECT_EQ(front.NumVar, 50u);

    // DOF 14 follows 40 and 41, DOF 36 follows 40: only storey 0 touches
    // them, and 40 is listed once.
    array_t *rels = NULL;
    desrelac_t *r = desrelac_crea(14, 2);
    r->relacion[0] = {0.5, 40};
    r->relacion[1] = {0.5, 41};
    ASSERT_TRUE(desrelac_anyade(&rels, r));
    r = desrelac_crea(36, 1);
    r->relacion[0] = {1.0, 40};
    ASSERT_TRUE(desrelac_anyade(&rels, r));
    front.relaciones = rels;
    EXPECT_EQ(graba(&front), u16(9) + planta0 + u16(9) + gdl({13, 40, 41, 15, 34, 35, 7, 8, 9}) + cola(0, 3.0) +
                                 u16(9) + planta1 + u16(0) + cola(1, 6.5));
    desrelac_libera_todas(rels);
    EXPECT_EQ(registro(), "");
}

TEST_F(Usos, LaPartePorPlantaNoPuedeSerUnNudoDeLasLosas)
{
    ignora_informes();
    const std::string bytes = graba(NULL, 11);
    EXPECT_EQ(informes("nudo <= 0 || (uint32_t)nudo <= grupo->nudosFront || i < nudosconex"), 2);   // a storey each
    // The connected nodes may be slab nodes, and a storey-0 node keeps its number.
    EXPECT_EQ(bytes.substr(0, 2 + 4 * 9), u16(9) + gdl({13, 14, 15, 34, 35, 36, 31, 32, 33}));
}

}   // namespace

// The model counts its sub-structures in 16 bits: the patch that would be
// the 65,536th is refused naming the count and the limit, saying to raise
// RETAL (exit 1), before any use is written; the 65,535th is written.
TEST_F(Usos, UnaSubestructuraMasAllaDe65535SeRechaza)
{
    FILE *f = tmpfile();
    s_SubEstructurasAdicionales = 0;
    EXPECT_EQ(termina([&] {
                  lc_graba_usos_subestructura(2, conectados, 3, 5, &grupo, 2, 65534, f, nullptr, &numElementos,
                                              &maxNevab);
              }),
              -1)
        << razon;
    const long escrito = ftell(f);
    EXPECT_GT(escrito, 0);
    EXPECT_EQ(termina([&] {
                  lc_graba_usos_subestructura(2, conectados, 3, 5, &grupo, 2, 65534, f, nullptr, &numElementos,
                                              &maxNevab);
              }),
              1);
    EXPECT_NE(razon.find("llega a 65536 subestructuras"), std::string::npos) << razon;
    EXPECT_NE(razon.find("65535: suba RETAL"), std::string::npos) << razon;
    EXPECT_EQ(ftell(f), escrito);
    EXPECT_EQ(s_SubEstructurasAdicionales, 1);
    fclose(f);
}
