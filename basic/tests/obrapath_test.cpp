// Tests of the job folders: the paths of every form, which calls make the
// folder and which never do, and the end of the program when a folder
// cannot be made.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "obrapath.h"
#include "plat_caja.h"
#include "prueba_unidad.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "velkstr.h"

namespace {

// Environment catalog of the current language in which text n is "msg" + n.
void escribe_catalogo_entorno(const UnidadPrueba &u)
{
    const uint32_t n = 2300;
    std::string c;
    for (int i = 0; i < 4; i++) c += char((n >> (8 * i)) & 0xFF);
    for (uint32_t i = 0; i < n; i++) {
        std::string t = "msg" + std::to_string(i);
        if (i == 1932) t = "No se puede crear la carpeta %s";
        c += '\0';
        c += char(t.size() & 0xFF);
        c += char(t.size() >> 8);
        c += t;
    }
    char nombre[64];
    snprintf(nombre, sizeof nombre, "usr/VELK/BRALDEN/ENTORNO.t%02d",
             Internacional.idioma < 0 ? 0 : Internacional.idioma);
    UnidadPrueba::escribe(u.en(nombre), c);
}

std::string toma(char *s)
{
    std::string r = s != nullptr ? s : "<NULL>";
    if (s != nullptr) cad_libera(s);
    return r;
}

class CarpetasDeObra : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat_caja_reinicia();
        escribe_catalogo_entorno(u_);
        std::filesystem::create_directories(u_.en("OBRAS"));
    }
    void TearDown() override { plat_caja_reinicia(); }
    bool existe(const char *relativa) const { return std::filesystem::is_directory(u_.en(relativa)); }
    UnidadPrueba u_;
};

const char s_obra[] = "C:\\OBRAS\\CASA.Q8E";

TEST_F(CarpetasDeObra, RutasQueCreanLaCarpeta)
{
    struct Caso {
        std::string ruta;
        const char *carpeta;
    } casos[] = {
        {toma(opath_fichero_dat(s_obra, "PLANTAS.DAT")), "OBRAS/CASA.DAT"},
        {toma(opath_fichero_res(s_obra, "ARMADO.RES")), "OBRAS/CASA.RES"},
        {toma(opath_fichero_tmp(s_obra, "X.TMP")), "OBRAS/CASA.TMP"},
        {toma(opath_fichero_q8p(s_obra, "VISTA.3D")), "OBRAS/CASA.Q8P"},
    };
    EXPECT_EQ(casos[0].ruta, "C:\\OBRAS\\CASA.DAT\\PLANTAS.DAT");
    EXPECT_EQ(casos[1].ruta, "C:\\OBRAS\\CASA.RES\\ARMADO.RES");
    EXPECT_EQ(casos[2].ruta, "C:\\OBRAS\\CASA.TMP\\X.TMP");
    EXPECT_EQ(casos[3].ruta, "C:\\OBRAS\\CASA.Q8P\\VISTA.3D");
    for (const Caso &c : casos) EXPECT_TRUE(existe(c.carpeta)) << c.carpeta;

    std::filesystem::remove_all(u_.en("OBRAS"));
    std::filesystem::create_directories(u_.en("OBRAS"));
    EXPECT_EQ(toma(opath_fichero_obra_dat(s_obra, ".ARM")), "C:\\OBRAS\\CASA.DAT\\CASA.ARM");
    EXPECT_EQ(toma(opath_fichero_obra_res(s_obra, ".LST")), "C:\\OBRAS\\CASA.RES\\CASA.LST");
    EXPECT_EQ(toma(opath_fichero_obra_tmp(s_obra, ".$$$")), "C:\\OBRAS\\CASA.TMP\\CASA.$$$");
    EXPECT_TRUE(existe("OBRAS/CASA.DAT"));
    EXPECT_TRUE(existe("OBRAS/CASA.RES"));
    EXPECT_TRUE(existe("OBRAS/CASA.TMP"));

    // A job without extension gets the folder's appended.
    EXPECT_EQ(toma(opath_fichero_tipo("C:\\OBRAS\\NAVE", "A.RES", OPATH_RES)),
              "C:\\OBRAS\\NAVE.RES\\A.RES");
    EXPECT_TRUE(existe("OBRAS/NAVE.RES"));
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(CarpetasDeObra, RutasYExistenciaSinCrear)
{
    EXPECT_EQ(toma(opath_ruta_fichero(s_obra, "TMP", NULL, FALSO)), "C:\\OBRAS\\CASA.TMP");
    EXPECT_EQ(toma(opath_ruta_fichero_obra(s_obra, "RES", ".LST", FALSO)),
              "C:\\OBRAS\\CASA.RES\\CASA.LST");
    EXPECT_FALSE(opath_existe_fichero_dat(s_obra, "PLANTAS.DAT"));
    EXPECT_FALSE(opath_existe_fichero_tmp(s_obra, "X.TMP"));
    EXPECT_FALSE(opath_existe_fichero_obra_tmp(s_obra, ".$$$"));
    EXPECT_FALSE(opath_existe_fichero_tipo(s_obra, "A", OPATH_Q8P));
    for (const char *c : {"OBRAS/CASA.DAT", "OBRAS/CASA.TMP", "OBRAS/CASA.RES", "OBRAS/CASA.Q8P"})
        EXPECT_FALSE(existe(c)) << c;

    UnidadPrueba::escribe(u_.en("OBRAS/CASA.DAT/PLANTAS.DAT"), "x");
    UnidadPrueba::escribe(u_.en("OBRAS/CASA.TMP/CASA.$$$"), "x");
    EXPECT_TRUE(opath_existe_fichero_dat(s_obra, "PLANTAS.DAT"));
    EXPECT_TRUE(opath_existe_fichero_obra_tmp(s_obra, ".$$$"));
    EXPECT_TRUE(opath_existe_fichero_obra_tipo(s_obra, ".$$$", OPATH_TMP));
    // The suite's names are found whatever their case on disk.
    EXPECT_TRUE(opath_existe_fichero("c:\\obras\\casa.q8e", "dat", "plantas.dat"));
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(CarpetasDeObra, TipoDesconocido)
{
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    EXPECT_EQ(opath_fichero_tipo(s_obra, "A.DAT", 4), nullptr);
    EXPECT_FALSE(opath_existe_fichero_tipo(s_obra, "A.DAT", -1));
    EXPECT_EQ(plat_caja_num_mostradas(), 2);
}

TEST_F(CarpetasDeObra, CarpetaQueNoSePuedeCrear)
{
    // The job's own folder is missing, so its data folder cannot be made:
    // a warning naming the folder, then exit code 2.
    EXPECT_EXIT(opath_fichero_dat("C:\\NOHAY\\CASA.Q8E", "A.DAT"), testing::ExitedWithCode(2),
                "No se puede crear la carpeta C:.NOHAY.CASA.DAT");
    EXPECT_FALSE(existe("NOHAY"));
}

}  // namespace
