// Tests of the STS copies of the automatic wall generation: the save, the
// restore byte for byte, and the refusals that leave the job as it was.
#include "gma.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "obra.h"
#include "obrapath.h"
#include "opciones.h"
#include "prueba_floorprog_obra.h"
#include "prueba_obra.h"
#include "velkdir.h"
#include "velkstr.h"

namespace {

const char *const OBRA = "\\USR\\VELK\\Q8W\\DATOS\\PRUEBA.Q8E";

class Sts : public PruebaObra {
protected:
    obra_t obra{};
    void SetUp() override
    {
        PruebaObra::SetUp();
        ASSERT_TRUE(prueba_fp_unidad_con_obra(unidad.en(""), OBRA));
        obra.nombre = const_cast<char *>(OBRA);
        obra.numGrupos = PRUEBA_TRABEX_GRUPOS;
        for (const std::string &f : ficheros()) ASSERT_TRUE(vdir_existe_fichero(f.c_str())) << f;
    }
    void TearDown() override
    {
        obra_libera(&vdefObra);
        tu_cierra();
        PruebaObra::TearDown();
    }
    static std::string toma(char *s)
    {
        std::string r = s != NULL ? s : "";
        cad_libera(s);
        return r;
    }
    static std::string grupo(unsigned g, const char *ext)
    {
        char n[16];
        snprintf(n, sizeof n, "GR%03u%s", g, ext);
        return toma(opath_ruta_fichero(OBRA, "DAT", n, FALSO));
    }
    // The job file and its group files.
    static std::vector<std::string> ficheros()
    {
        std::vector<std::string> f = {OBRA};
        for (unsigned g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) f.push_back(grupo(g, ".PLN"));
        return f;
    }
    std::string sistema(const std::string &ruta) const
    {
        char r[VELK_MAX_PATH];
        vdir_ruta_sistema(ruta.c_str(), r, sizeof r);
        return r;
    }
    std::map<std::string, std::string> contenidos() const
    {
        std::map<std::string, std::string> c;
        for (const std::string &f : ficheros()) c[f] = UnidadPrueba::lee(sistema(f));
        return c;
    }
    void cambia_todos()
    {
        for (const std::string &f : ficheros()) UnidadPrueba::escribe(sistema(f), "cambiado por la generacion");
    }
    std::string muros() const { return toma(opath_fichero_dat(OBRA, "MUROS.DAT")); }
};

TEST_F(Sts, GuardarYRecuperarDejaLaObraComoEstaba)
{
    const auto antes = contenidos();
    UnidadPrueba::escribe(sistema(muros()), "muros");
    ASSERT_TRUE(gma_guarda_sts(&obra));
    EXPECT_TRUE(vdir_existe_fichero(toma(opath_fichero_obra_tmp(OBRA, ".STS")).c_str()));
    EXPECT_EQ(UnidadPrueba::lee(sistema(toma(opath_fichero_dat(OBRA, "MUROS.STS")))), "muros");
    cambia_todos();
    gma_recupera_sts(OBRA);
    EXPECT_EQ(contenidos(), antes);
    EXPECT_FALSE(vdir_existe_fichero(muros().c_str()));   // the job had no walls before
    for (unsigned g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++)
        EXPECT_FALSE(vdir_existe_fichero(grupo(g, ".STS").c_str())) << g;
    EXPECT_FALSE(vdir_existe_fichero(toma(opath_fichero_obra_tmp(OBRA, ".STS")).c_str()));
}

// Without the job's copy only a warning; a group file missing where a copy
// is needed stops the restore before anything is overwritten.
TEST_F(Sts, SinLasCopiasNadaSeSobrescribe)
{
    cambia_todos();
    const auto cambiados = contenidos();
    ignora_informes();
    gma_recupera_sts(OBRA);
    EXPECT_NE(registro().find("No hay fichero con extension STS para recuperar"), std::string::npos);
    EXPECT_EQ(contenidos(), cambiados);

    ASSERT_TRUE(gma_guarda_sts(&obra));
    UnidadPrueba::escribe(sistema(OBRA), "cambiado otra vez");
    vdir_borra_fichero(grupo(1, ".PLN").c_str());
    gma_recupera_sts(OBRA);
    EXPECT_EQ(UnidadPrueba::lee(sistema(OBRA)), "cambiado otra vez");
    EXPECT_TRUE(vdir_existe_fichero(toma(opath_fichero_obra_tmp(OBRA, ".STS")).c_str()));
    EXPECT_TRUE(vdir_existe_fichero(grupo(0, ".STS").c_str()));
}

// The save checks every group file first: one missing, nothing is copied.
TEST_F(Sts, ElGuardadoSinUnFicheroDeGrupoSeNiega)
{
    vdir_borra_fichero(grupo(2, ".PLN").c_str());
    ignora_informes();
    EXPECT_FALSE(gma_guarda_sts(&obra));
    EXPECT_NE(registro().find("GR002.PLN"), std::string::npos);
    EXPECT_FALSE(vdir_existe_fichero(toma(opath_fichero_obra_tmp(OBRA, ".STS")).c_str()));
    EXPECT_FALSE(vdir_existe_fichero(grupo(0, ".STS").c_str()));
}

}  // namespace
