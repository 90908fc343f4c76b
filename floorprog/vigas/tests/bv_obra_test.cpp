// Tests of deleting a whole job wall on the test job: every group of its
// range loses its wall beams, the job its wall, and one undo step brings
// both back; the floor model's wall deletion is this one.
#include "bv.h"

#include "cap.h"

#include <algorithm>
#include <utility>

#include "apoyo.h"
#include "trozovig.h"
#include "velkdgen.h"
#include "entestad.h"
#include "entrviga.h"
#include "intm.h"
#include "murobra.h"
#include "prueba_obra_vigas.h"
#include "viga.h"


namespace {

class BorradoMuro : public ObraVigas {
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

// The lowest and highest y of the wall beams' pieces of group g's floor.
std::pair<double, double> extension_muro(uint16_t g)
{
    planta_uni_t *pl = ple_grupo_numero(g);
    double lo = 1e9, hi = -1e9;
    for (nodo_lista_t *m = l_primero(pl_vigas(pl)); m != NULL; m = l_siguiente(m, pl_vigas(pl))) {
        viga_t *vi = (viga_t *)l_dato(m);
        if (vi_tipo(vi) != VMURO_OBRA) continue;
        for (uint16_t i = 0; i < vi_num_trozos_viga(vi); i++)
            for (const punto_t *p : {trv_punto_origen(vi_trozo_viga(i, vi)), trv_punto_extremo(vi_trozo_viga(i, vi))}) {
                lo = std::min(lo, p->y);
                hi = std::max(hi, p->y);
            }
    }
    return {lo, hi};
}

// The wall (1, 1)-(1, 4) of every group, split in group 2 at (1, 2.5) by a
// beam crossing it; the wall piece below the split there.
class TramoMuro : public BorradoMuro {
protected:
    trozo_viga_t *prepara()
    {
        muro();
        ope_activa_grupo(2, 0, FALSO);
        entra_viga(0.5, 2.5, 1.5, 2.5);
        const punto_t abajo{1.0, 1.7};
        viga_t *vi = vi_viga_mas_cercana(&abajo, pl_vigas(ope_GrupoActual), 3);
        EXPECT_EQ(vi_tipo(vi), VMURO_OBRA);
        uint8_t i = 0;
        trozo_viga_t *t = trv_mas_cercano_array(&abajo, vi_trozos_viga(vi), vi_num_trozos_viga(vi), &i);
        EXPECT_NEAR(std::min(trv_punto_origen(t)->y, trv_punto_extremo(t)->y), 1.0, 1e-9);
        EXPECT_NEAR(std::max(trv_punto_origen(t)->y, trv_punto_extremo(t)->y), 2.5, 1e-9);
        return t;
    }
};

TEST_F(TramoMuro, SeBorraEnTodosLosGruposYSeDeshaceDeUnaVez)
{
    trozo_viga_t *t = prepara();
    planta_uni_t *pl = ope_GrupoActual;
    ASSERT_TRUE(bv_borra_tramo_muro(t, &pl));
    EXPECT_EQ(pl, ope_GrupoActual);
    EXPECT_EQ(ope_nGrupoActual, 2);
    for (uint16_t g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) {
        SCOPED_TRACE(g);
        EXPECT_NEAR(extension_muro(g).first, 2.5, 1e-9);
        EXPECT_NEAR(extension_muro(g).second, 4.0, 1e-9);
        EXPECT_EQ(prueba_invariantes_planta(ple_grupo_numero(g)), "");
    }
    EXPECT_EQ(arr_GetNumElementos(obra_muros(&vdefObra)), 1u);
    ASSERT_TRUE(unre_posible_UNDO());
    unre_deshacer();
    for (uint16_t g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) EXPECT_NEAR(extension_muro(g).first, 1.0, 1e-9) << g;
    unre_rehacer();
    for (uint16_t g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) EXPECT_NEAR(extension_muro(g).first, 2.5, 1e-9) << g;
}

// Group 1's wall starts at (1, 3): the span lies beyond it there.  Group 0
// was already changed when group 1 refuses; every group comes back.
TEST_F(TramoMuro, UnGrupoQueRechazaDejaTodosLosGruposComoEstaban)
{
    trozo_viga_t *t = prepara();
    planta_uni_t *g1 = ple_grupo_numero(1);
    for (nodo_lista_t *m = l_primero(pl_vigas(g1)); m != NULL; m = l_siguiente(m, pl_vigas(g1))) {
        viga_t *vi = (viga_t *)l_dato(m);
        if (vi_tipo(vi) != VMURO_OBRA) continue;
        apoyo_t *bajo = vi_punto_origen(vi)->y < vi_punto_extremo(vi)->y ? vi_apoyo_origen(vi) : vi_apoyo_extremo(vi);
        const punto_t q{1.0, 3.0};
        ap_asigna_punto(&q, bajo);
    }
    ASSERT_NEAR(extension_muro(1).first, 3.0, 1e-9);
    const int16_t paso = unre_pila()->indice;
    planta_uni_t *pl = ope_GrupoActual;
    const std::string m = mensajes([&] { EXPECT_FALSE(bv_borra_tramo_muro(t, &pl)); });
    EXPECT_NE(m.find("Solo se borra un tramo"), std::string::npos) << m;
    EXPECT_EQ(ope_nGrupoActual, 2);
    EXPECT_NEAR(extension_muro(0).first, 1.0, 1e-9);
    EXPECT_NEAR(extension_muro(1).first, 3.0, 1e-9);
    EXPECT_NEAR(extension_muro(2).first, 1.0, 1e-9);
    for (uint16_t g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++)
        EXPECT_EQ(prueba_invariantes_planta(ple_grupo_numero(g)), "") << g;
    EXPECT_EQ(unre_pila()->indice, paso);
}

// A piece at neither end of the wall: refused on the spot.
TEST_F(TramoMuro, UnTramoInteriorNoSeBorra)
{
    prepara();
    // A second crossing at (1, 3.2): the piece 2.5-3.2 is interior.
    entra_viga(0.5, 3.2, 1.5, 3.2);
    const punto_t medio{1.0, 2.8};
    viga_t *vi = vi_viga_mas_cercana(&medio, pl_vigas(ope_GrupoActual), 3);
    uint8_t i = 0;
    trozo_viga_t *t = trv_mas_cercano_array(&medio, vi_trozos_viga(vi), vi_num_trozos_viga(vi), &i);
    planta_uni_t *pl = ope_GrupoActual;
    const std::string m = mensajes([&] { EXPECT_FALSE(bv_borra_tramo_muro(t, &pl)); });
    EXPECT_EQ(m.find("Solo se borra un tramo"), m.rfind("Solo se borra un tramo")) << m;
    EXPECT_NE(m.find("Solo se borra un tramo"), std::string::npos) << m;
    for (uint16_t g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) EXPECT_NEAR(extension_muro(g).first, 1.0, 1e-9) << g;
}


// The menu row driven by events: clicks and pointer moves at a point.
class FilaBorrar : public ObraVigasEventos {
protected:
    void SetUp() override
    {
        ObraVigasEventos::SetUp();
        cap_reinicia();
        bv_reinicia();
    }
    void TearDown() override
    {
        bv_borrar_vigas('0', -1, ope_GrupoActual);
        bv_reinicia();
        cap_reinicia();
        ObraVigasEventos::TearDown();
    }
    static void evento(char tecla, double x, double y, int16_t zona = ENTE_ZONA_DIBUJO)
    {
        pulsa(x, y, zona);
        EXPECT_EQ(bv_borrar_vigas(tecla, 8, ope_GrupoActual), 1);
    }
};

// A typed beam number deletes that beam's first piece; a number beyond the
// floor's beams changes nothing.
TEST_F(FilaBorrar, NumeroDeVigaTecleado)
{
    const punto_t cd{4.5, 2.55};
    viga_t *vi = vi_viga_mas_cercana(&cd, pl_vigas(ope_GrupoActual), 3);   // C-D, one piece without panels
    ASSERT_NE(vi, nullptr);
    int32_t n = 1;
    for (nodo_lista_t *m = l_primero(pl_vigas(ope_GrupoActual)); m != NULL && l_dato(m) != vi;
         m = l_siguiente(m, pl_vigas(ope_GrupoActual)))
        n++;
    planta_uni_t *pl = ope_GrupoActual;
    EXPECT_EQ(bv_borra_trozo_pulsado(CAP_TECLA_SELECCION, &pl, PRUEBA_TRABEX_VIGAS + 1), 0);
    EXPECT_EQ(l_longitud(pl_vigas(ope_GrupoActual)), PRUEBA_TRABEX_VIGAS);
    EXPECT_EQ(bv_borra_trozo_pulsado(CAP_TECLA_SELECCION, &pl, n), 2);
    EXPECT_EQ(l_longitud(pl_vigas(ope_GrupoActual)), PRUEBA_TRABEX_VIGAS - 1);
    EXPECT_EQ(l_buscar(l_condicion_igual, vi, pl_vigas(ope_GrupoActual)), nullptr);
    EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");
}

TEST_F(FilaBorrar, UnClicBorraLaVigaDeUnaPiezaYSeDeshace)
{
    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    evento(0, 4.5, 2.55);
    evento(CAP_TECLA_SELECCION, 4.5, 2.55);   // C-D, one piece without panels
    EXPECT_EQ(l_longitud(pl_vigas(ope_GrupoActual)), PRUEBA_TRABEX_VIGAS - 1);
    EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");
    deshaz_y_rehaz(antes, pl_copia(ope_GrupoActual));

    // A click on nothing deletes nothing and starts a window.
    planta_uni_t *ahora = pl_copia(ope_GrupoActual);
    evento(CAP_TECLA_SELECCION, 1.5, 1.5);
    EXPECT_TRUE(pl_compara(ahora, ope_GrupoActual));
    pl_libera(ahora);
}

// The hover follows the pointer over the piece a click would select; a
// click switches it off (and deletes), the second button switches it on
// again; the end of the row drops it.
TEST_F(FilaBorrar, ElCursorResaltaLaPiezaQueSeBorraria)
{
    const punto_t cd{4.5, 2.55};
    viga_t *vi = vi_viga_mas_cercana(&cd, pl_vigas(ope_GrupoActual), 3);   // C-D
    ASSERT_NE(vi, nullptr);
    trozo_viga_t *t = vi_trozo_viga(0, vi);
    EXPECT_TRUE(bv_resaltado_activo());
    evento(0, 4.5, 2.55);
    EXPECT_EQ(bv_trozo_resaltado(), t);
    evento(0, 1.5, 1.5);   // nothing selected there
    EXPECT_EQ(bv_trozo_resaltado(), nullptr);
    evento(0, 4.5, 2.55);
    EXPECT_EQ(bv_trozo_resaltado(), t);
    evento(0, 4.5, 2.55, ENTE_ZONA_MENU);   // outside the drawing: kept
    EXPECT_EQ(bv_trozo_resaltado(), t);
    evento(CAP_TECLA_SELECCION, 4.5, 2.55);   // deleted: the highlight went first
    EXPECT_EQ(l_longitud(pl_vigas(ope_GrupoActual)), PRUEBA_TRABEX_VIGAS - 1);
    EXPECT_EQ(bv_trozo_resaltado(), nullptr);
    EXPECT_FALSE(bv_resaltado_activo());
    const punto_t p2{1.0, 0.0};
    evento(0, p2.x, p2.y);
    EXPECT_EQ(bv_trozo_resaltado(), nullptr);   // off after a click
    evento(CAP_TECLA_ANULAR, p2.x, p2.y);
    EXPECT_TRUE(bv_resaltado_activo());
    bv_borrar_vigas('0', -1, ope_GrupoActual);
    EXPECT_EQ(bv_trozo_resaltado(), nullptr);
    EXPECT_TRUE(bv_resaltado_activo());
}

TEST_F(FilaBorrar, UnaVentanaDeCruceBorraLasPiezasQueCorta)
{
    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    // Dragged to the left across x = 4.5: A-P2, C-D and P3-B.
    evento(CAP_TECLA_SELECCION, 4.6, 6);   // nothing there: the first corner
    evento(0, 4.4, -1);
    evento(CAP_TECLA_SELECCION, 4.4, -1);
    const lista_t *v = pl_vigas(ope_GrupoActual);
    EXPECT_EQ(l_longitud(v), PRUEBA_TRABEX_VIGAS - 1);   // C-D gone, the other two shortened
    int piezas = 0;
    for (nodo_lista_t *n = l_primero(v); n != NULL; n = l_siguiente(n, v)) piezas += vi_num_trozos_viga((viga_t *)l_dato(n));
    // Ten pieces less the three, and C and D, left with two pieces of one
    // beam each, join them.
    EXPECT_EQ(piezas, 10 - 3 - 2);
    EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");
    deshaz_y_rehaz(antes, pl_copia(ope_GrupoActual));
}

}   // namespace
