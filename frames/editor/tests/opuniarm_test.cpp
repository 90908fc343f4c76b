// Tests of the join-bars option driven through the editor's drawing zone:
// the refusals (the same bar twice, one bar inside the other, an inner
// hook, a level change between the bars, a join too long with its outer
// hooks), a gap bridged and an overlap united in either picking order, and
// part of a group joined.
#include "opuniarm.h"

#include "prueba_opbarras.h"
#include "tramo.h"

namespace {

class UneBarras : public PruebaBarrasEditor {};

// Bars of the fixture frame (two spans of 4 m): top and bottom bars.
barra_prueba_t sup(double o, double e, uint16_t n = 1, double po = 0, double pe = 0)
{
    return {BARRA_NEG, 0, n, 2, o, e, -0.05, po, pe};
}
barra_prueba_t inf(double o, double e) { return {BARRA_POS, 0, 1, 2, o, e, -0.55, 0, 0}; }

// Span 2 deeper: its bottom face below span 1's.
void mas_canto(struct portico *p) { p->tramo[1].datosTNormal.origen.alto = p->tramo[1].datosTNormal.extremo.alto = 0.8; }

TEST_F(UneBarras, ParejasDeBarras)
{
    struct caso_t {
        const char *que;
        std::vector<barra_prueba_t> barras;
        double long_max;
        bool canto;
        int primera, segunda;   // the bars picked, in order
        uint16_t aviso;         // text shown, 0 none
        // when joined: the bars left, the joined bar's extent, count and hooks
        uint32_t quedan = 0;
        double xorg = 0, xext = 0;
        uint16_t numero = 0;
        double pata_org = 0, pata_ext = 0;
        std::vector<uint16_t> restos = {};   // counts of the bars kept, in list order
    };
    const caso_t casos[] = {
        {"la misma barra dos veces", {sup(0.5, 2), sup(3, 7.5)}, 12, false, 0, 0, 75},
        {"una dentro de la otra", {sup(0.5, 7.5), sup(2, 3)}, 12, false, 0, 1, 76},
        {"patilla interior", {sup(0.5, 2, 1, 0, 0.3), sup(3, 7.5)}, 12, false, 0, 1, 81},
        {"cambio de nivel entre las barras", {inf(0.5, 3), inf(4.5, 7.5)}, 12, true, 0, 1, 147},
        {"larga solo con las patillas exteriores", {sup(0.5, 2, 1, 0.3), sup(3, 7.9, 1, 0, 0.3)}, 7.5, false, 0, 1,
         80},
        {"hueco salvado", {sup(0.5, 2, 1, 0.3), sup(3, 7.5, 1, 0, 0.25)}, 12, false, 0, 1, 0, 1, 0.5, 7.5, 1, 0.3, 0.25},
        {"hueco salvado, al reves", {sup(0.5, 2, 1, 0.3), sup(3, 7.5, 1, 0, 0.25)}, 12, false, 1, 0, 0, 1, 0.5, 7.5, 1,
         0.3, 0.25},
        {"solape unido", {sup(0.5, 4), sup(3, 7.5)}, 12, false, 1, 0, 0, 1, 0.5, 7.5, 1, 0, 0},
        {"dos de cuatro con dos", {sup(0.5, 3, 4), sup(3.5, 7.5, 2)}, 12, false, 0, 1, 0, 2, 0.5, 7.5, 2, 0, 0, {2}},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        barras(c.barras, c.long_max, c.canto ? mas_canto : nullptr);
        cajas_mostradas.clear();
        bool hecho = false;
        edita_alzado({[&] {
                          opcion(acc_UNIR);
                          EXPECT_EQ(indicacion(), catalogo(50));
                          clic_barra(barra_port((uint32_t)c.primera));
                          EXPECT_EQ(indicacion(), catalogo(77));
                          clic_barra(barra_port((uint32_t)c.segunda));
                      },
                      [] {},   // the box answered
                      [&] {
                          hecho = true;
                          if (c.aviso != 0) {
                              EXPECT_EQ(cajas_con(c.aviso), 1) << (cajas_mostradas.empty() ? "" : cajas_mostradas.back());
                              EXPECT_EQ(num_barras(), c.barras.size());
                              EXPECT_FALSE(registro()->guardar);
                              EXPECT_EQ(indicacion(), catalogo(77));   // the first bar stays picked
                              return;
                          }
                          EXPECT_EQ(cajas_con(82), 1);   // how many: the smaller count offered and taken
                          ASSERT_EQ(num_barras(), c.quedan);
                          const struct barra *b = barra_port(num_barras() - 1);
                          double xo, xe, po, pe;
                          extension(b, &xo, &xe, &po, &pe);
                          EXPECT_NEAR(xo, c.xorg, 1e-6);
                          EXPECT_NEAR(xe, c.xext, 1e-6);
                          EXPECT_NEAR(po, c.pata_org, 1e-6);
                          EXPECT_NEAR(pe, c.pata_ext, 1e-6);
                          EXPECT_EQ(b->numBarrasIguales, c.numero);
                          EXPECT_TRUE(b->modificada);
                          EXPECT_NE(objeto(b), nullptr);   // drawn in a schedule
                          for (size_t k = 0; k < c.restos.size(); k++)
                              EXPECT_EQ(barra_port((uint32_t)k)->numBarrasIguales, c.restos[k]);
                          EXPECT_TRUE(registro()->guardar && registro()->calcular);
                          EXPECT_EQ(indicacion(), catalogo(50));
                      }});
        EXPECT_TRUE(hecho);
    }
}

// Two bars of one kind and diameter in two steels break a rule of the join:
// answered with Ignore, the join ends there, nothing joined and the first
// bar dropped.
TEST_F(UneBarras, DosAcerosIgnoradoNoCambiaNada)
{
    barra_prueba_t otra = sup(3, 7.5);
    otra.acero = 1;
    barras({sup(0.5, 2), otra});
    cajas_mostradas.clear();
    bool hecho = false;
    edita_alzado({[&] {
                      opcion(acc_UNIR);
                      clic_barra(barra_port(0));
                      prueba_omite(1);
                      clic_barra(barra_port(1));
                  },
                  [&] {
                      hecho = true;
                      EXPECT_EQ(num_barras(), 2u);
                      EXPECT_FALSE(registro()->guardar);
                      EXPECT_EQ(cajas_con(82), 0);           // no count asked
                      EXPECT_EQ(indicacion(), catalogo(50));  // waiting for a first bar again
                  }});
    EXPECT_TRUE(hecho);
}

}  // namespace
