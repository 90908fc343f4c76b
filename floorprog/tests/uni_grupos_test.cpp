// Tests of the main function's passes over every group, on the test job:
// the pending beam depth of a group hangs its flat beams without slab when
// every group is written, the batch beam rebuild outlines every group's
// beams again and saves them but leaves the foundation alone, the groups
// new inclined beams join by default, and the results a job with columns
// drops at start.
#include "uni.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "prueba_obra_vigas.h"
#include "prueba_pantalla_planta.h"

namespace {

class GruposDeLaObra : public ObraVigas {
protected:
    pantalla_planta_t pantalla_;   // the rebuild redraws the plan
    void SetUp() override
    {
        ObraVigas::SetUp();
        pantalla_planta_abre(&pantalla_);
        unidad.pon("VELKTEST", "1");
    }
    void TearDown() override
    {
        unidad.quita("VELKTEST");
        pantalla_planta_cierra(&pantalla_);
        ObraVigas::TearDown();
    }
    std::string fichero(int g) const
    {
        char n[64];
        snprintf(n, sizeof n, "usr/VELK/Q8W/DATOS/PRUEBA.DAT/GR%03d.PLN", g);
        return UnidadPrueba::lee(unidad.en(n));
    }
    static int vigas_de_tipo(uint16_t g, tipoViga_t tipo, double canto = -1)
    {
        planta_uni_t *pl = ple_grupo_numero(g);
        int n = 0;
        for (nodo_lista_t *m = l_primero(pl_vigas(pl)); m != NULL; m = l_siguiente(m, pl_vigas(pl))) {
            const viga_t *vi = (const viga_t *)l_dato(m);
            if (vi_tipo(vi) == tipo && (canto < 0 || std::abs(vi_canto(vi) - canto) < 1e-9)) n++;
        }
        return n;
    }
};

// Group 1 carries a pending depth of 0.45 m, group 2 none: writing every
// group hangs group 1's flat beams (none has a slab) at that depth, spends
// the depth and saves the group; group 2 keeps its flat beams; the
// starting group is current again with its own default slab depth.
TEST_F(GruposDeLaObra, CantoPendienteCuelgaLasVigasPlanasSinForjado)
{
    EXPECT_FALSE(uni_hay_cantos_pendientes());
    vdefObra.grupo[0].cantoPendiente = 0.45;
    vdefObra.grupo[1].cantoPendiente = 0.0;   // exactly 0: nothing to apply
    EXPECT_TRUE(uni_hay_cantos_pendientes());
    const std::string antes1 = fichero(1), antes2 = fichero(2);
    const int16_t cantoGrupo = cantoPlb2;
    planta_uni_t *planta = ope_GrupoActual;
    prueba_informes([&] { uni_graba_grupos(planta, FALSO); });
    EXPECT_EQ(ope_GrupoActual, planta);
    EXPECT_EQ(pl_nGrupo_planta(ope_GrupoActual), 2);
    EXPECT_EQ(cantoPlb2, cantoGrupo);
    EXPECT_FALSE(uni_hay_cantos_pendientes());
    EXPECT_EQ(vdefObra.grupo[0].cantoPendiente, 0.0);
    EXPECT_EQ(vigas_de_tipo(1, VT_CANTOF, 0.45), PRUEBA_TRABEX_VIGAS);
    EXPECT_EQ(vigas_de_tipo(1, VPLANA), 0);
    EXPECT_EQ(vigas_de_tipo(2, VPLANA), PRUEBA_TRABEX_VIGAS);
    EXPECT_NE(fichero(1), antes1);   // saved with the hanging beams
    EXPECT_EQ(fichero(2), antes2);
    // spent: a second pass changes nothing more
    const std::string despues1 = fichero(1);
    prueba_informes([&] { uni_graba_grupos(planta, FALSO); });
    EXPECT_EQ(fichero(1), despues1);
}

// A beam end outlined wrongly on groups 1 and 2 is outlined again at the
// column's face by the batch rebuild and saved; the foundation's file is
// never written.
TEST_F(GruposDeLaObra, RehacerVigasDeCadaGrupoMenosLaCimentacion)
{
    const std::string cimentacion = fichero(0);
    std::vector<viga_t *> estropeadas;
    for (uint16_t g = 1; g <= PRUEBA_TRABEX_GRUPOS; g++) {
        viga_t *vi = (viga_t *)l_dato(l_primero(pl_vigas(ple_grupo_numero(g))));
        ASSERT_GE(vi->num_puntos_org, 2);
        vi->puntos_org[0] = punto_t{9, 9};
        vi->puntos_org[1] = punto_t{9, 8};
        estropeadas.push_back(vi);
    }
    planta_uni_t *planta = ope_GrupoActual;
    prueba_informes([&] { uni_rehace_vigas_grupos(planta); });
    EXPECT_EQ(ope_GrupoActual, planta);
    for (uint16_t g = 1; g <= PRUEBA_TRABEX_GRUPOS; g++) {
        const viga_t *vi = (const viga_t *)l_dato(l_primero(pl_vigas(ple_grupo_numero(g))));
        ASSERT_GE(vi->num_puntos_org, 2) << g;
        EXPECT_LT(vi->puntos_org[0].x, 1.0) << g;   // at P1's face again
        EXPECT_LT(vi->puntos_org[1].x, 1.0) << g;
    }
    EXPECT_EQ(fichero(0), cimentacion);
}

TEST(GruposVigasInclinadas, PrimerPardeGruposDeUnaPlanta)
{
    static const uint16_t *s_plantas;
    struct Caso {
        std::vector<uint16_t> plantas;   // floors of groups 1..n
        uint16_t ini, fin;
    } casos[] = {
        {{}, 0, 0},
        {{1}, 1, 1},
        {{1, 1, 1}, 1, 2},
        {{2, 1, 3}, 2, 2},
        {{2, 1, 1}, 2, 3},
        {{3, 2}, 3, 3},   // none has one floor: one past the last group
    };
    for (const Caso &c : casos) {
        s_plantas = c.plantas.data();
        uint16_t ini = 7, fin = 7;
        uni_grupos_vigas_inclinadas(static_cast<uint16_t>(c.plantas.size()),
                                    [](uint16_t g) { return s_plantas[g - 1]; }, &ini, &fin);
        EXPECT_EQ(ini, c.ini) << c.plantas.size();
        EXPECT_EQ(fin, c.fin) << c.plantas.size();
    }
}

// The test job has columns: results it holds are dropped; without results
// nothing happens.
TEST_F(GruposDeLaObra, ResultadosDeUnaObraConPilaresSeDescartan)
{
    ASSERT_GT(vdefObra.numPilares, 0);
    EXPECT_FALSE(uni_descarta_resultados(&vdefObra));
    vdefObra.con_resultados = CIERTO;
    EXPECT_TRUE(uni_descarta_resultados(&vdefObra));
    EXPECT_FALSE(vdefObra.con_resultados);
}

}  // namespace
