// Tests of the job folders: the paths of every form, which calls make the
// folder and which never do, and the end of the program when a folder
// cannot be made.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "obrapath.h"
#include "plat_caja.h"
#include "prueba_informes.h"
#include "velkstr.h"

namespace {

// The placeholder catalog, text 1932 being the warning about a folder that
// cannot be made.
class CarpetasDeObra : public PruebaCatalogo {
protected:
    CarpetasDeObra() : PruebaCatalogo(2300, {{1932, "No se puede crear la carpeta %s"}}) {}
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        std::filesystem::create_directories(unidad.en("OBRAS"));
    }
    bool existe(const char *relativa) const { return std::filesystem::is_directory(unidad.en(relativa)); }
};

const char s_obra[] = "C:\\OBRAS\\CASA.Q8E";

TEST_F(CarpetasDeObra, RutasQueCreanLaCarpeta)
{
    struct Caso {
        std::string ruta;
        const char *carpeta;
    } casos[] = {
        {prueba_toma(opath_fichero_dat(s_obra, "PLANTAS.DAT")), "OBRAS/CASA.DAT"},
        {prueba_toma(opath_fichero_res(s_obra, "ARMADO.RES")), "OBRAS/CASA.RES"},
        {prueba_toma(opath_fichero_tmp(s_obra, "X.TMP")), "OBRAS/CASA.TMP"},
        {prueba_toma(opath_fichero_q8p(s_obra, "VISTA.3D")), "OBRAS/CASA.Q8P"},
    };
    EXPECT_EQ(casos[0].ruta, "C:\\OBRAS\\CASA.DAT\\PLANTAS.DAT");
    EXPECT_EQ(casos[1].ruta, "C:\\OBRAS\\CASA.RES\\ARMADO.RES");
    EXPECT_EQ(casos[2].ruta, "C:\\OBRAS\\CASA.TMP\\X.TMP");
    EXPECT_EQ(casos[3].ruta, "C:\\OBRAS\\CASA.Q8P\\VISTA.3D");
    for (const Caso &c : casos) EXPECT_TRUE(existe(c.carpeta)) << c.carpeta;

    std::filesystem::remove_all(unidad.en("OBRAS"));
    std::filesystem::create_directories(unidad.en("OBRAS"));
    EXPECT_EQ(prueba_toma(opath_fichero_obra_dat(s_obra, ".ARM")), "C:\\OBRAS\\CASA.DAT\\CASA.ARM");
    EXPECT_EQ(prueba_toma(opath_fichero_obra_res(s_obra, ".LST")), "C:\\OBRAS\\CASA.RES\\CASA.LST");
    EXPECT_EQ(prueba_toma(opath_fichero_obra_tmp(s_obra, ".$$$")), "C:\\OBRAS\\CASA.TMP\\CASA.$$$");
    EXPECT_TRUE(existe("OBRAS/CASA.DAT"));
    EXPECT_TRUE(existe("OBRAS/CASA.RES"));
    EXPECT_TRUE(existe("OBRAS/CASA.TMP"));

    // A job without extension gets the folder's appended.
    EXPECT_EQ(prueba_toma(opath_fichero_tipo("C:\\OBRAS\\NAVE", "A.RES", OPATH_RES)),
              "C:\\OBRAS\\NAVE.RES\\A.RES");
    EXPECT_TRUE(existe("OBRAS/NAVE.RES"));
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(CarpetasDeObra, RutasYExistenciaSinCrear)
{
    EXPECT_EQ(prueba_toma(opath_ruta_fichero(s_obra, "TMP", NULL, FALSO)), "C:\\OBRAS\\CASA.TMP");
    EXPECT_EQ(prueba_toma(opath_ruta_fichero_obra(s_obra, "RES", ".LST", FALSO)),
              "C:\\OBRAS\\CASA.RES\\CASA.LST");
    EXPECT_FALSE(opath_existe_fichero_dat(s_obra, "PLANTAS.DAT"));
    EXPECT_FALSE(opath_existe_fichero_tmp(s_obra, "X.TMP"));
    EXPECT_FALSE(opath_existe_fichero_obra_tmp(s_obra, ".$$$"));
    EXPECT_FALSE(opath_existe_fichero_tipo(s_obra, "A", OPATH_Q8P));
    for (const char *c : {"OBRAS/CASA.DAT", "OBRAS/CASA.TMP", "OBRAS/CASA.RES", "OBRAS/CASA.Q8P"})
        EXPECT_FALSE(existe(c)) << c;

    UnidadPrueba::escribe(unidad.en("OBRAS/CASA.DAT/PLANTAS.DAT"), "x");
    UnidadPrueba::escribe(unidad.en("OBRAS/CASA.TMP/CASA.$$$"), "x");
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
