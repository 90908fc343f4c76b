// Tests of the floor program's test job: what the writers put on the drive
// reads back as the job and the floors the fixture describes.
#include "prueba_trabex.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "bigpilar.h"
#include "fichplan.h"
#include "fobra.h"
#include "leeplant.h"
#include "obrapath.h"
#include "prueba_planta.h"
#include "velkdir.h"
#include "velkio.h"

namespace {

const char *const OBRA = "/OBRAS/PRUEBA.Q8A";

class ObraPrueba : public PruebaPlanta {
protected:
    void TearDown() override
    {
        EXPECT_EQ(lpl_hay_cambios_en_lectura(), 0);
        PruebaPlanta::TearDown();
    }
    // The floor file of group g of the job in vdefObra, read.
    static planta_uni_t *lee_grupo(uint16_t g)
    {
        char *ruta = fpl_nombre_fichero_planta(vdefObra.nombre, g, FALSO);
        FILE *f = lc_fopen(ruta, "rb", "prueba", __LINE__);
        cad_libera(ruta);
        // The group's column list: the job's column lines at the group's floor.
        lista_t *pilares = l_crear();
        for (uint16_t i = 1; i <= vdefObra.numPilares; i++) l_insertar_cola(bp_crea(NULL, i, (int16_t)g), pilares);
        int16_t rehacer = 0;
        lista_t *porRehacer = NULL;
        planta_uni_t *pl = lpl_lee_planta(pilares, NULL, NULL, f, &porRehacer, g, g, NULL, NULL, FALSO, &rehacer, NULL,
                                          NULL, NULL);
        lc_fclose(f);
        if (porRehacer != NULL) l_destruir(porRehacer);
        return pl;
    }
    static int trozos(planta_uni_t *pl)
    {
        int n = 0;
        for (nodo_lista_t *m = l_primero(pl->vigas); m; m = l_siguiente(m, pl->vigas))
            n += ((const viga_t *)l_dato(m))->num_trozos_viga;
        return n;
    }
};

TEST_F(ObraPrueba, SeLeeComoSeDescribe)
{
    ASSERT_TRUE(prueba_trabex_escribe(OBRA, FALSO));
    obra_libera(&vdefObra);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica(OBRA);
    ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    EXPECT_EQ(prueba_invariantes_obra(&vdefObra), "");
    ASSERT_EQ(vdefObra.numGrupos, PRUEBA_TRABEX_GRUPOS);
    ASSERT_EQ(vdefObra.numPilares, PRUEBA_TRABEX_PILARES);
    EXPECT_STREQ(vdefObra.pilar[3].ref, "P4");
    EXPECT_EQ(vdefObra.pilar[0].gpf, PRUEBA_TRABEX_GRUPOS);
    const int vigas[] = {1, PRUEBA_TRABEX_VIGAS, PRUEBA_TRABEX_VIGAS}, piezas[] = {1, 10, 10};
    for (uint16_t g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) {
        planta_uni_t *pl = lee_grupo(g);
        ASSERT_NE(pl, nullptr) << g;
        EXPECT_EQ(prueba_invariantes_planta(pl), "") << g;
        EXPECT_EQ((int)l_longitud(pl->pilares), PRUEBA_TRABEX_PILARES) << g;
        EXPECT_EQ((int)l_longitud(pl->vigas), vigas[g]) << g;
        EXPECT_EQ(trozos(pl), piezas[g]) << g;
        EXPECT_EQ(l_longitud(pl->panyos), 0u) << g;
        pl_borra(pl);
    }
    // vdefObra is freed by the fixture.
}

TEST_F(ObraPrueba, LaVarianteConPanyo)
{
    obra_libera(&vdefObra);
    prueba_trabex_crea_obra(&vdefObra, OBRA);
    planta_uni_t *pl = prueba_trabex_planta(1, CIERTO);
    EXPECT_EQ(prueba_invariantes_planta(pl), "");
    ASSERT_EQ(l_longitud(pl->panyos), 1u);
    EXPECT_EQ(((const panyo_t *)l_dato(l_primero(pl->panyos)))->num_trozos_viga, 5);
    pl_borra(pl);
    pl = prueba_trabex_planta(2, CIERTO);   // the panel is group 1's only
    EXPECT_EQ(l_longitud(pl->panyos), 0u);
    pl_borra(pl);
    // The floor writer writes panels through the slab model's serialisers
    // (the test stand-ins here): the save succeeds and reports nothing.
    vdir_crea_directorio("/OBRAS");
    std::vector<std::string> cajas;
    BOOL bien = FALSO;
    cajas = prueba_informes([&] { bien = prueba_trabex_graba(CIERTO); });
    EXPECT_TRUE(bien);
    EXPECT_THAT(cajas, testing::Not(testing::Contains(testing::HasSubstr("panyos"))));
    // Read back, the panel is kept with its contour and the group is not
    // taken as changed (a panel without a contour is dropped on reading,
    // and the program then asks at its end to save a group nobody touched).
    pl = lee_grupo(1);
    ASSERT_NE(pl, nullptr);
    ASSERT_EQ(l_longitud(pl->panyos), 1u);
    const panyo_t *pa = (const panyo_t *)l_dato(l_primero(pl->panyos));
    EXPECT_EQ(pa->num_trozos_viga, 5);
    ASSERT_GE(pa->num_recs, 1);
    EXPECT_EQ(l_longitud(pa->rec_panyo[0]), 4u);
    EXPECT_EQ(pl_hayCambios(pl), 0);
    pl_borra(pl);
}

}  // namespace
