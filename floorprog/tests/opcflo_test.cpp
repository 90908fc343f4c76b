// Tests of the walk that rebuilds every group's flanged beams after the
// general data: the starting group current again, and a group that cannot
// be saved on the way stops the walk there with its edits kept.  The
// switch to column entry hands the job over ("/E"), the floor mode's group
// let go.
#include "opcflo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "confgce.h"
#include "iniu.h"
#include "progvar.h"
#include "fobra.h"
#include "obra.h"
#include "ope.h"
#include "velkstr.h"
#include "planta.h"
#include "prueba_fp_grupos.h"
#include "velkdir.h"

namespace {

class Opcflo : public PruebaFpGrupos {};

// The column-entry mode's entry in the tests: the arguments it is given.
std::vector<std::string> s_entradas;
int (*s_vuelta)(int) = NULL;   // the floor mode's return, as the mode calls it at its end
int entrada_pilares(obra_t *, int argc, const char *const *argv, int (*finaliza)(int))
{
    s_vuelta = finaliza;
    std::string a;
    for (int i = 0; i < argc; i++) a += (i > 0 ? " " : "") + std::string(argv[i] != NULL ? argv[i] : "");
    s_entradas.push_back(a);
    return 0;
}

TEST_F(Opcflo, PasoAPilaresEntregaLaObra)
{
    ASSERT_NE(ope_activa_grupo(1, 0, FALSO), nullptr);
    s_entradas.clear();
    iniu_pon_entrada_pilares(entrada_pilares);
    EXPECT_EQ(opl_pasa_a_entrada_pilares(0, 3, ope_GrupoActual), -1);
    EXPECT_EQ(s_entradas, (std::vector<std::string>{"/E"}));
    EXPECT_NE(s_vuelta, nullptr);   // the floor mode's return, for the mode's end
    EXPECT_EQ(progEje, PPILARES);
    EXPECT_EQ(ope_GrupoActual, nullptr);   // the floor mode let its group go
    iniu_pon_entrada_pilares(NULL);
    // what the fixture's end frees, made again as the floor mode's return makes it
    progEje = PUNIDIR;
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica(OBRA_FP);
    EXPECT_TRUE(obra_lee(&vdefObra, NULL));
    uni_registra_funciones_planta();
    confgce_crea(1);
}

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
