// Tests of the walk that rebuilds every group's flanged beams after the
// general data: the starting group current again, and a group that cannot
// be saved on the way stops the walk there with its edits kept.
#include "opcflo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ope.h"
#include "planta.h"
#include "prueba_fp_grupos.h"
#include "velkdir.h"

namespace {

class Opcflo : public PruebaFpGrupos {};

TEST_F(Opcflo, RehacerGruposVuelveAlGrupoDePartida)
{
    planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
    ASSERT_NE(pl, nullptr);
    planta_uni_t *actual = NULL;
    EXPECT_TRUE(opl_rehace_grupos(pl, &actual));
    EXPECT_EQ(ope_nGrupoActual, 1);
    EXPECT_EQ(actual, ope_GrupoActual);
    EXPECT_EQ(pl_nGrupo_planta(actual), 1);
}

// The starting floor, changed, cannot be written (its temporary name taken
// by a folder): the walk stops at once, the floor current with its changes.
TEST_F(Opcflo, GrupoQueNoSeGrabaDetieneElRecorridoSinPerderSusCambios)
{
    planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
    ASSERT_NE(pl, nullptr);
    pl_asigna_hayCambios(pl, 1);
    char ruta[VELK_MAX_PATH];
    vdir_ruta_sistema("\\USR\\VELK\\Q8W\\DATOS\\PRUEBA.DAT\\GR001.TMP", ruta, sizeof ruta);
    ASSERT_NE(ruta[0], 0);
    std::filesystem::create_directories(std::filesystem::path(ruta) / "dentro");
    planta_uni_t *actual = NULL;
    BOOL r = CIERTO;
    const std::string m = mensajes([&] { r = opl_rehace_grupos(pl, &actual); });
    EXPECT_FALSE(r);
    EXPECT_NE(m.find("GR001.TMP"), std::string::npos) << m;   // the save's own message
    EXPECT_EQ(actual, pl);
    EXPECT_EQ(ope_GrupoActual, pl);
    EXPECT_EQ(ope_nGrupoActual, 1);
    EXPECT_NE(pl_hayCambios(pl), 0);
    std::filesystem::remove_all(ruta);
}

}  // namespace
