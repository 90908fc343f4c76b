// Tests of the divide-bar option: the range of the division distance (a
// bar just over the minimum, a lap longer than twice the minimum length,
// a segment too short) and a division typed on the dimension line in the
// editor's drawing zone: the two new bars lie within the old long segment,
// lapped about the point, and end the bar list.
#include "opdivarm.h"

#include "datmater.h"
#include "plat_entrada.h"
#include "prueba_opbarras.h"
#include "vigconv.h"

namespace {

TEST(LimitesDivision, DentroDelTramoConElSolape)
{
    struct caso_t {
        const char *que;
        int32_t len, long_min, solape;
        bool divisible;
        int32_t lo, hi;
    };
    const caso_t casos[] = {
        {"holgada", 400, 100, 40, true, 80, 320},
        {"justo por encima del minimo: solo cerca del centro", 170, 100, 40, true, 80, 90},
        {"lo justo: un unico punto", 160, 100, 40, true, 80, 80},
        {"demasiado corta", 159, 100, 40, false, 80, 79},
        // a lap over twice the minimum: the bars may not reach past the old one
        {"solape largo", 300, 20, 60, true, 30, 270},
        {"solape largo e impar", 300, 20, 61, true, 31, 269},
        {"solape mayor que el tramo", 50, 20, 60, false, 30, 20},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        int32_t lo = -1, hi = -1;
        EXPECT_EQ(opdiva_Limites(c.len, c.long_min, c.solape, &lo, &hi) != FALSO, c.divisible);
        EXPECT_EQ(lo, c.lo);
        EXPECT_EQ(hi, c.hi);
        if (c.divisible) {
            // both bars keep the minimum with the lap and stay within the old one
            EXPECT_GE(lo + c.solape / 2, c.long_min);
            EXPECT_GE(c.len - hi + c.solape / 2, c.long_min);
            EXPECT_GE(2 * lo, c.solape);
            EXPECT_GE(2 * (c.len - hi), c.solape);
        }
    }
}

class DivideBarra : public PruebaBarrasEditor {
protected:
    void divide(uint16_t diam, int32_t s);
};

// EHE-08, B 400 S in HA-25, a top bar: position II, lbII = max(1.4 m fi2,
// fyk/14 fi) with m 1.2 (69.5.1.2), lap 2.0 lbII (69.5.2.2, every copy lapped)
TEST_F(DivideBarra, DistanciaTecleadaEnLaCota)
{
    // fi10: lbII = max(168, 285.7) mm = 29 cm, lap 58 cm
    divide(2, 58);
}

TEST_F(DivideBarra, DiametroSoloDeVigasConSuSolape)
{
    // fi6, no column or wall bar: lbII = max(60.5, 171.4) mm = 17 cm, lap 34 cm
    ASSERT_FALSE(dmater_utilizable_en_pilares(0, 0) || dmater_utilizable_en_pantallas(0, 0));
    divide(0, 34);
}

void DivideBarra::divide(uint16_t diam, int32_t s)
{
    // a top bar from 0.5 to 7.5 with an origin hook, and a short one
    barras({{BARRA_NEG, 0, 2, diam, 0.5, 7.5, -0.05, 0.3, 0}, {BARRA_NEG, 0, 1, diam, 1.0, 1.3, -0.15, 0, 0}});
    const struct opciones o = {};
    uint16_t dado = 0;
    ASSERT_TRUE(dmater_solape(0, o.indHormigon, diam, FALSO, POS_II, CIERTO, 1., CIERTO, &dado));
    ASSERT_EQ(dado, s);
    std::string ofrecido;
    bool hecho = false, corta = false;
    edita_alzado({[&] {
                      opcion(acc_DIVIDIR);
                      EXPECT_EQ(indicacion(), catalogo(87));
                      clic_segmento(barra_port(1));   // too short to divide
                  },
                  [] {},   // text 89 answered
                  [&] {
                      corta = cajas_con(89) == 1 && num_barras() == 2 && !registro()->guardar;
                      clic_segmento(barra_port(0));
                  },
                  [&] {
                      // the dimension line's edit: the distance to the bar's middle offered
                      qdlog e = dialogo();
                      ASSERT_NE(e, nullptr);
                      ASSERT_NE(e->id, DLGP_DIALOGO);
                      ofrecido = dlg_GetTextoItem(e->primerItem);
                      dlg_SetTextoItem(e, e->primerItem, "250");
                      plat_entrada_tecla(PLAT_VK_RETURN);
                  },
                  [&] {
                      hecho = true;
                      ASSERT_EQ(num_barras(), 3u);
                      // the old bar gone, the two new ones at the end of the list
                      const struct barra *corta_b = barra_port(0), *b1 = barra_port(1), *b2 = barra_port(2);
                      double xo = 0, xe = 0, po = 0, pe = 0;
                      extension(corta_b, &xo, &xe, &po, &pe);
                      EXPECT_NEAR(xo, 1.0, 1e-6);
                      extension(b1, &xo, &xe, &po, &pe);
                      EXPECT_NEAR(xo, 0.5, 1e-6);
                      EXPECT_NEAR(xe, 0.5 + 2.5 + s / 200.0, 1e-6);
                      EXPECT_NEAR(po, 0.3, 1e-6);   // the origin hook stays on the first
                      extension(b2, &xo, &xe, &po, &pe);
                      EXPECT_NEAR(xo, 0.5 + 2.5 - s / 200.0, 1e-6);
                      EXPECT_NEAR(xe, 7.5, 1e-6);
                      for (const struct barra *b : {b1, b2}) {
                          EXPECT_TRUE(b->modificada);
                          EXPECT_EQ(b->numBarrasIguales, 2);
                          EXPECT_NE(objeto(b), nullptr);
                      }
                      EXPECT_TRUE(registro()->guardar && registro()->calcular);
                  }});
    EXPECT_TRUE(corta);
    EXPECT_TRUE(hecho);
    // offered: from the left of the pick rectangle to the bar's middle, within the range
    const int v = std::atoi(ofrecido.c_str());
    EXPECT_NEAR(v, 350, 5) << ofrecido;
}

}  // namespace
