// Tests of deleting a whole job wall on the test job: every group of its
// range loses its wall beams, the job its wall, and one undo step brings
// both back; the floor model's wall deletion is this one.
#include "bv.h"

#include "entrviga.h"
#include "intm.h"
#include "murobra.h"
#include "prueba_obra_vigas.h"
#include "viga.h"


namespace {

class BorradoMuro : public ObraVigas {
protected:
    // The wall beams of the floor of group g.
    static int vigas_muro(uint16_t g)
    {
        planta_uni_t *pl = ple_grupo_numero(g);
        int n = 0;
        for (nodo_lista_t *m = l_primero(pl_vigas(pl)); m != NULL; m = l_siguiente(m, pl_vigas(pl)))
            if (vi_tipo((viga_t *)l_dato(m)) == VMURO_OBRA) n++;
        return n;
    }
    // A wall over every group from (1, 1) to (1, 4); its identifier.
    uint16_t muro()
    {
        muro_t *m = mur_crea_defecto(0, PRUEBA_TRABEX_GRUPOS, &vdefObra);
        const punto_t p1{1, 1}, p2{1, 4};
        BOOL pedir = FALSO;
        planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
        EXPECT_TRUE(ev_entra_muro_en_grupos(&p1, &p2, m, &pl, FALSO, 1, &pedir));
        mur_libera(m, &vdefObra);
        EXPECT_EQ(arr_GetNumElementos(obra_muros(&vdefObra)), 1u);
        return mur_id(mur_muro(obra_muros(&vdefObra), 0));
    }
};

TEST_F(BorradoMuro, EnTodosLosGruposYSeDeshaceDeUnaVez)
{
    const uint16_t id = muro();
    for (uint16_t g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) ASSERT_EQ(vigas_muro(g), 1) << "grupo " << g;
    EXPECT_EQ(intm_borrado_muro_registrado(), &bv_borra_muro);   // the shell's slot
    bv_borra_muro(id, &vdefObra, &ope_GrupoActual, 1);
    EXPECT_EQ(ope_nGrupoActual, 1);
    for (uint16_t g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) EXPECT_EQ(vigas_muro(g), 0) << "grupo " << g;
    EXPECT_EQ(arr_GetNumElementos(obra_muros(&vdefObra)), 0u);
    for (uint16_t g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++)
        EXPECT_EQ(prueba_invariantes_planta(ple_grupo_numero(g)), "") << "grupo " << g;

    ASSERT_TRUE(unre_posible_UNDO());
    unre_deshacer();
    for (uint16_t g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) EXPECT_EQ(vigas_muro(g), 1) << "grupo " << g;
    EXPECT_EQ(arr_GetNumElementos(obra_muros(&vdefObra)), 1u);
    ASSERT_TRUE(unre_posible_REDO());
    unre_rehacer();
    for (uint16_t g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) EXPECT_EQ(vigas_muro(g), 0) << "grupo " << g;
    EXPECT_EQ(arr_GetNumElementos(obra_muros(&vdefObra)), 0u);
}

TEST_F(BorradoMuro, SinDeshacerVaciaLaPila)
{
    const uint16_t id = muro();
    ASSERT_TRUE(unre_posible_UNDO());
    bv_borra_muro(id, &vdefObra, &ope_GrupoActual, 0);
    for (uint16_t g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) EXPECT_EQ(vigas_muro(g), 0) << "grupo " << g;
    EXPECT_EQ(arr_GetNumElementos(obra_muros(&vdefObra)), 0u);
    EXPECT_FALSE(unre_posible_UNDO());
}

}   // namespace
