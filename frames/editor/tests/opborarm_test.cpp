// Tests of the delete-bar option driven through the editor's drawing zone:
// the only bar of a schedule, a click on nothing and a group of equal bars.
#include "opborarm.h"

#include "prueba_opbarras.h"

namespace {

class BorraBarras : public PruebaBarrasEditor {};

TEST_F(BorraBarras, UnClicBorraElGrupoEntero)
{
    const barra_prueba_t superior = {BARRA_NEG, 0, 3, 2, 0.5, 3.5, -0.05, 0, 0};
    const barra_prueba_t inferior = {BARRA_POS, 0, 2, 2, 0.5, 7.5, -0.55, 0, 0};
    struct caso_t {
        const char *que;
        int borrada;          // index of the bar clicked, -1 a click on nothing
        uint32_t quedan;      // frame bars afterwards
        uint32_t en_inferior; // bars of the bottom schedule afterwards
        bool marcado;
    };
    const caso_t casos[] = {
        {"la unica barra de un despiece", 1, 1, 0, true},
        {"un clic sin barra", -1, 2, 1, false},
        {"un grupo de tres barras iguales", 0, 1, 1, true},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        barras({superior, inferior});
        uint32_t quedan = 0, en_inferior = 0;
        bool guardar = false, calcular = false, sigue = false;
        cajas_mostradas.clear();
        edita_alzado({[&] {
                         ASSERT_NE(registro(), nullptr);
                         opcion(acc_BORRAR);
                         EXPECT_EQ(indicacion(), catalogo(23));
                         if (c.borrada >= 0) clic_barra(barra_port((uint32_t)c.borrada));
                         else {
                             raton(-5, 40, 0);
                             raton(-5, 40, '1');
                         }
                         quedan = num_barras();
                         en_inferior = desp_GetNumBarras(arm_GetDespiece(dibp_armado(registro()->portico), ARM_POS_INFERIOR));
                         guardar = registro()->guardar;
                         calcular = registro()->calcular;
                         sigue = opcion_activa() == opc_BORRAR_ARM;
                     }});
        EXPECT_EQ(quedan, c.quedan);
        EXPECT_EQ(en_inferior, c.en_inferior);
        EXPECT_EQ(guardar, c.marcado);
        EXPECT_EQ(calcular, c.marcado);
        EXPECT_TRUE(sigue);   // the option stays on
    }
}

}  // namespace
