// Tests of the equal-reinforcement option driven through the editor's
// drawing zone and the equal reinforcement dialog: which bars can be
// picked once a model is held, a bar that already matches, a clip's
// spacing, hooks too long or created only when allowed, the model kept
// until a cancel, a count a skin bar cannot take, a larger diameter with
// its hooks and the largest bar length, nothing ticked, and a cancelled
// dialog.
#include "opiguarm.h"

#include "datmater.h"
#include "prueba_opbarras.h"
#include "vigconv.h"

namespace {

// Items of the equal reinforcement dialog.
enum {
    IGUALAR_NUMERO = 0, IGUALAR_DIAMETRO = 2, CON_PATA_ORG = 8, IGUALAR_PATA_ORG = 9, CON_PATA_EXT = 13,
    IGUALAR_PATA_EXT = 14, IGUALAR_SEPARACION = 17, ACEPTAR = 22, CANCELAR = 23
};

void marca(qdlog d, int16_t id, bool v)
{
    qitem i = dlg_GetItem(d, id);
    dlg_MarcaItem(i, v ? CIERTO : FALSO);
    i->func(d, i, nullptr);
}

barra_prueba_t sup(double o, double e, uint16_t n, uint16_t diam, double po = 0, double pe = 0)
{
    return {BARRA_NEG, 0, n, diam, o, e, -0.05, po, pe};
}
barra_prueba_t piel(double o, double e, uint16_t n, uint16_t diam)
{
    return {BARRA_ALMA, vig_PIEL_NORMAL, n, diam, o, e, -0.3, 0, 0};
}
barra_prueba_t grampo(double o, double e, uint16_t n) { return {BARRA_ALMA, vig_PIEL_GRAMPO, n, 1, o, e, -0.5, 0, 0}; }

uint16_t anclaje(uint16_t diam)
{
    uint8_t a = 0, l = 0;
    vig_anclaje_minimo(BARRA_NEG, 0, diam, 0, 0, FALSO, FALSO, &a, &l);
    return a;
}

class IgualaArmado : public PruebaBarrasEditor {
protected:
    // What the frame bars hold: count, diameter and hooks (cm) of bar i.
    struct estado_t {
        uint16_t numero, diam;
        long pata_org, pata_ext;
        bool operator==(const estado_t &o) const = default;
    };
    static estado_t estado(uint32_t i)
    {
        const struct barra *b = barra_port(i);
        double l = 0, po = 0, pe = 0;
        vig_longitudes_barra(b, &l, &po, &pe);
        return {b->numBarrasIguales, b->barra.indDiam, std::lround(po * 100), std::lround(pe * 100)};
    }
};

TEST_F(IgualaArmado, CasosDeLaBarraModelo)
{
    ASSERT_GE(DatMater.numAceros, 2);
    const uint16_t a5 = anclaje(5);
    // a 15 cm hook is short for diameter 5 (16 mm) on top: EHE-08 69.5.1.2, B 400 S
    // in HA-25, position II, max(10 fi, 15 cm, lbII/3) = 16 cm
    ASSERT_EQ(a5, 16);
    struct caso_t {
        const char *que;
        std::vector<barra_prueba_t> barras;
        double long_max;
        std::function<void(qdlog)> dialogo;   // what the user ticks in the dialog
        std::vector<uint32_t> destinos;       // bars picked after the model (bar 0)
        std::vector<uint16_t> avisos;         // texts shown
        bool marcado;
        std::vector<estado_t> despues;        // bars 1.. afterwards
    };
    const auto nada = [](qdlog) {};
    const auto solo_numero_diametro = [](qdlog d) {
        marca(d, IGUALAR_PATA_ORG, false);
        marca(d, IGUALAR_PATA_EXT, false);
    };
    const caso_t casos[] = {
        // a clip's legs across the web count as its hooks (10 cm)
        {"otro acero y la otra clase no se señalan",
         {sup(0.5, 3, 3, 3), [] { barra_prueba_t b = sup(4.5, 7.5, 2, 2); b.acero = 1; return b; }(), grampo(4.5, 7.5, 2)},
         12, solo_numero_diametro, {1, 2}, {}, false, {{2, 2, 0, 0}, {2, 1, 10, 10}}},
        {"una barra que ya es igual no se marca", {sup(0.5, 3, 2, 2), sup(4.5, 7.5, 2, 2)}, 12, solo_numero_diametro,
         {1}, {}, false, {{2, 2, 0, 0}}},
        {"la separacion a un grampo de una barra no hace nada", {grampo(0.5, 3, 2), grampo(4.5, 7.5, 1)}, 12,
         [](qdlog d) { marca(d, IGUALAR_NUMERO, false); }, {1}, {}, false, {{1, 1, 10, 10}}},
        {"patilla demasiado larga para una barra", {sup(1, 3, 1, 2, 1.0), sup(0.3, 7.6, 1, 2, 0.3), sup(4, 6, 1, 2, 0.3)},
         8, nada, {1, 2}, {136}, true, {{1, 2, 30, 0}, {1, 2, 100, 0}}},
        {"sin permiso no se crea la patilla", {sup(1, 3, 1, 2, 0, 0.4), sup(4, 6, 1, 2)}, 12, nada, {1}, {}, false,
         {{1, 2, 0, 0}}},
        {"con permiso se crea la patilla", {sup(1, 3, 1, 2, 0, 0.4), sup(4, 6, 1, 2)}, 12,
         [](qdlog d) { marca(d, CON_PATA_EXT, true); }, {1}, {}, true, {{1, 2, 0, 40}}},
        {"el modelo sigue para otra barra", {sup(0.5, 2, 3, 3), sup(2.5, 4.5, 2, 2), sup(5, 7.5, 1, 2)}, 12,
         solo_numero_diametro, {1, 2}, {}, true, {{3, 3, 0, 0}, {3, 3, 0, 0}}},
        {"tres barras a una piel: su cuenta no, su diametro si", {sup(0.5, 3, 3, 3), piel(0.5, 7.5, 2, 2)}, 12,
         solo_numero_diametro, {1}, {128}, true, {{2, 3, 0, 0}}},
        {"un diametro mayor alarga la patilla corta", {sup(0.5, 2, 1, 5), sup(3, 7, 1, 2, 0.15)}, 12,
         solo_numero_diametro, {1}, {}, true, {{1, 5, (long)a5, 0}}},
        {"un diametro mayor que pasaria de la longitud maxima", {sup(0.5, 2, 1, 5), sup(0.3, 7.6, 1, 2, 0.15)},
         7.45, solo_numero_diametro, {1}, {126}, false, {{1, 2, 15, 0}}},   // 745 cm, 746 with the hook grown to 16
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        barras(c.barras, c.long_max);
        cajas_mostradas.clear();
        bool modelo = false, dialogo = false, hecho = false;
        std::vector<std::function<void()>> pasos = {
            [&] {
                opcion(acc_IGUALAR);
                EXPECT_EQ(indicacion(), catalogo(171));
                clic_barra(barra_port(0));
            },
            [&] {
                qdlog d = dlg_GetDlogPtr();
                ASSERT_NE(d, nullptr);
                dialogo = d->id == ARMIGU_DIALOGO;
                c.dialogo(d);
                GuionPrueba::clic_item(dlg_GetItem(d, ACEPTAR));
            },
            [&] { modelo = indicacion() == catalogo(152); }};
        for (uint32_t t : c.destinos) {
            pasos.push_back([&, t] { clic_barra(barra_port(t)); });
            pasos.push_back([] {});   // a box answered
        }
        pasos.push_back([&] {
            hecho = true;
            for (size_t k = 0; k < c.despues.size(); k++) {
                const estado_t e = estado((uint32_t)k + 1), x = c.despues[k];
                EXPECT_EQ(e.numero, x.numero) << "barra " << k + 1;
                EXPECT_EQ(e.diam, x.diam) << "barra " << k + 1;
                EXPECT_EQ(e.pata_org, x.pata_org) << "barra " << k + 1;
                EXPECT_EQ(e.pata_ext, x.pata_ext) << "barra " << k + 1;
            }
            EXPECT_EQ(registro()->guardar != FALSO, c.marcado);
            EXPECT_EQ(indicacion(), catalogo(152));   // the model stays
            // the second button drops it
            raton(-5, 40, '2');
            EXPECT_EQ(indicacion(), catalogo(171));
        });
        edita_alzado(pasos);
        EXPECT_TRUE(dialogo);
        EXPECT_TRUE(modelo);
        EXPECT_TRUE(hecho);
        size_t avisos = 0;
        for (uint16_t n : c.avisos) {
            EXPECT_EQ(cajas_con(n), 1) << n;
            avisos++;
        }
        // the load's message and the question on leaving aside, no other box
        EXPECT_EQ(cajas_mostradas.size() - (size_t)cajas_con(73) - (size_t)cajas_con(25), avisos);
    }
}

// Nothing ticked: text 172 and no model.  A cancelled dialog: no model
// either, whatever it had ticked (text 129), and the next click takes a
// model again.
TEST_F(IgualaArmado, SinPropiedadesOCanceladoNoSeCopiaNada)
{
    barras({sup(0.5, 3, 3, 3), sup(4.5, 7.5, 2, 2)});
    cajas_mostradas.clear();
    bool otra_vez = false, hecho = false;
    std::string tras_nada, tras_cancelar;
    edita_alzado({[&] {
                      opcion(acc_IGUALAR);
                      clic_barra(barra_port(0));
                  },
                  [&] {
                      qdlog d = dlg_GetDlogPtr();
                      for (int16_t id : {IGUALAR_NUMERO, IGUALAR_DIAMETRO, IGUALAR_PATA_ORG, IGUALAR_PATA_EXT})
                          marca(d, id, false);
                      GuionPrueba::clic_item(dlg_GetItem(d, ACEPTAR));
                  },
                  [] {},   // text 172 answered
                  [&] {
                      tras_nada = indicacion();
                      clic_barra(barra_port(0));
                  },
                  [&] {
                      qdlog d = dlg_GetDlogPtr();
                      marca(d, IGUALAR_NUMERO, true);   // ticked, then cancelled
                      GuionPrueba::clic_item(dlg_GetItem(d, CANCELAR));
                  },
                  [&] {
                      tras_cancelar = indicacion();
                      clic_barra(barra_port(1));   // a model pick again, not a copy
                  },
                  [&] {
                      otra_vez = dlg_GetDlogPtr() != nullptr && dlg_GetDlogPtr()->id == ARMIGU_DIALOGO;
                      GuionPrueba::clic_item(dlg_GetItem(dlg_GetDlogPtr(), CANCELAR));
                  },
                  [&] {
                      hecho = true;
                      EXPECT_EQ(barra_port(1)->numBarrasIguales, 2);
                      EXPECT_EQ(barra_port(1)->barra.indDiam, 2);
                      EXPECT_FALSE(registro()->guardar);
                  }});
    EXPECT_EQ(cajas_con(172), 1);
    EXPECT_EQ(tras_nada, catalogo(171));
    EXPECT_EQ(tras_cancelar, catalogo(129));
    EXPECT_TRUE(otra_vez);
    EXPECT_TRUE(hecho);
}

}  // namespace
