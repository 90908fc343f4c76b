// Tests of the exposure class of hollow-core panels on the panel editing's
// test job, its two right-hand panels made hollow-core: the class given to
// every panel from the dialog, or to the panels picked on the plan (a panel
// that already has it changes nothing, no undo step), and a cancel.
#include "dgamb.h"

#include "../panyos/tests/prueba_panyos_obra.h"
#include "alvplapa.h"

namespace {

class Exposicion : public PanyosObra {
protected:
    void SetUp() override
    {
        PanyosObra::SetUp();
        dgamb_reinicia();
        for (panyo_t *pa : {abajo, arriba}) {
            pa_libera_datos_tipo(pa);
            pa->tipo_panyo = PANYO_ALVEOPLACA;
            pa_crea_datos_tipo(pa);
        }
        unre_vacia_pila();
    }
    void TearDown() override
    {
        dgamb_opcion_ambiente('0', -1, ope_GrupoActual);
        dgamb_reinicia();
        PanyosObra::TearDown();
    }
    static int32_t clase(double x, double y) { return pa_datos_alveoplaca(panyo_en(x, y))->ambiente; }
    static int opcion(char tecla, double x, double y, int16_t zona = ENTE_ZONA_DIBUJO)
    {
        s_prueba_pa_zona = zona;
        s_prueba_pa_punto = {x, y};
        return dgamb_opcion_ambiente(tecla, 1, ope_GrupoActual);
    }
    // The dialog opens on the first call; the user marks a class and ends
    // it with the button given (0 on the plan, 1 every panel, 2 cancel).
    static int desde_dialogo(int16_t clase, int16_t boton)
    {
        return con_dialogo({[clase, boton] {
                               qdlog q = dlg_GetDlogPtr();
                               if (q == nullptr) return;
                               dlg_MarcaRadio(q, dlg_GetItem(q, (int16_t)(3 + clase)));
                               if (boton == 0) {
                                   qitem it = dlg_GetItem(q, 0);
                                   it->func(q, it, nullptr);
                               } else {
                                   dlg_TerminaDlog(boton == 1 ? 1 : 0);
                               }
                           }},
                           [] { return opcion('0', 0, 0, ENTE_ZONA_MENU); });
    }
};

TEST_F(Exposicion, ATodasLasAlveoplacas)
{
    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    EXPECT_EQ(desde_dialogo(2, 1), 2);
    EXPECT_EQ(clase(4.5, 1.2), 2);
    EXPECT_EQ(clase(4.5, 4.0), 2);
    EXPECT_EQ(dgamb_clase_actual(), 2);
    EXPECT_TRUE(pl_hayCambios(ope_GrupoActual));
    EXPECT_EQ(unre_texto_UNDO(), texto("#1758#"));
    deshaz_y_rehaz(antes, pl_copia(ope_GrupoActual));

    // Cancelled: nothing changes and the option ends.
    unre_vacia_pila();
    EXPECT_EQ(desde_dialogo(0, 2), -1);
    EXPECT_EQ(clase(4.5, 1.2), 2);
    EXPECT_FALSE(unre_posible_UNDO());
}

TEST_F(Exposicion, EnElPlano)
{
    EXPECT_EQ(desde_dialogo(1, 0), 1);
    EXPECT_EQ(dgamb_modo(), 1);
    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    EXPECT_EQ(opcion('1', 4.5, 1.2), 2);
    EXPECT_EQ(clase(4.5, 1.2), 1);
    EXPECT_EQ(clase(4.5, 4.0), 0);   // the other panel keeps its class
    deshaz_y_rehaz(antes, pl_copia(ope_GrupoActual));

    // Again on the same panel, or on a one-way panel: nothing, no undo step.
    unre_vacia_pila();
    EXPECT_EQ(opcion('1', 4.5, 1.2), 0);
    EXPECT_EQ(opcion('1', 1.0, 2.0), 0);
    EXPECT_FALSE(unre_posible_UNDO());
    // The end button ends the picking; the next call opens the dialog again.
    EXPECT_EQ(opcion('2', 1.0, 2.0), -1);
    EXPECT_EQ(dgamb_modo(), 0);
}

}  // namespace
