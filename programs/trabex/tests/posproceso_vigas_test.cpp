// The post-processing of the beams from TRABEX, on the real steps: the
// one-way variant of the example job calculated by DRUMEL (which leaves the
// beam frames through KIRVO), then TRABEX started by OSTRUM as GAVRIN starts
// it, in one recorded session a run: the calculation row with its second
// option (redesign, "/R") or its third (check, "/P"), the question answered
// yes; TRABEX hands over, the launcher runs KIRVO on the job and starts
// TRABEX again, which closes its window.
//   - "/R" writes the beam files again, and gives the ARMVIGAS.DAT the
//     calculation gave; "/P" on the same forces reports no span beyond
//     those the design itself leaves short (the same ones "/R" lists) and
//     keeps it byte for byte;
//   - a job without beam frames does not offer them: its second option is
//     the columns' re-reinforcement, which runs in TRABEX itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "obra.h"
#include "obrafich.h"
#include "param.h"
#include "plat_proceso.h"
#include "prueba_ejemplo_unidir.h"
#include "prueba_sesion.h"
#include "unidad_trabex.h"
#include "vdefobra.h"
#include "velkio.h"

namespace {

const char *const OBRA = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";
const char *const ERRORES = "\\usr\\VELK\\BRALDEN\\ERR_TEST.LST";
const char *const MENSAJES = "\\usr\\VELK\\BRALDEN\\MENSAJES.LST";

class PosprocesoVigas : public UnidadTrabex {
protected:
    const std::filesystem::path datos = unidad.en("usr/VELK/Q8W/DATOS");
    const std::filesystem::path res = datos / "EJEMPLO.RES";
    const std::filesystem::path tmp = datos / "EJEMPLO.TMP";

    void SetUp() override
    {
        UnidadTrabex::SetUp();
        obra_graba_ultima_obra(OBRA, CIERTO, FALSO);
        for (const char *p : {"trabex", "ostrum", "drumel", "takra", "noltra", "galend", "kirvo", "kondra"})
            ASSERT_TRUE(std::filesystem::exists(unidad.en(std::string("usr/VELK/win32/") + p))) << p;
        ASSERT_TRUE(prueba_unidir_sin_pantalla(OBRA, PRUEBA_UNIDIR_SIN_SISMO));
        EntornoPrueba e("VELKTEST", "1");
        ASSERT_EQ(plat_proceso_ejecuta(unidad.en("usr/VELK/win32/drumel").c_str(), nullptr), 0);
    }

    // The calculation row's option `opcion` among those shown, the
    // question answered yes; back on the job, the window closed.
    static GuionSesion opcion_y_sale(int opcion)
    {
        GuionSesion g;
        g.registro(en_menu(1)).menu(24, 55).clic_item(-1, opcion).clic_aceptar(-1);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }
    ResultadoSesion corre(const GuionSesion &g)
    {
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        return prueba_ejecuta_programa(unidad, "/usr/bin/timeout",
                                       {"-k", "10", "280", unidad.en("usr/VELK/win32/ostrum").string(),
                                        "\"P\\usr\\velk\\win32\\trabex.exe\"", std::string("F") + PAR_FIRMA_LANZADOR},
                                       {ERRORES, MENSAJES}, "headless");
    }
    std::string lee(const std::filesystem::path &p) const
    {
        return std::filesystem::exists(p) ? UnidadPrueba::lee(p) : std::string("(no existe)");
    }
    // The step's own files, removed so that a run is seen to write them.
    void borra_resultados_de_vigas()
    {
        for (const std::filesystem::path &p : {res / "ARMVIGAS.DAT", res / "EJEMPLO.FLJ", tmp / "barra.pes"})
            std::filesystem::remove(p);
    }
};

TEST_F(PosprocesoVigas, RedimensionarYComprobarDesdeTrabex)
{
    ASSERT_TRUE(std::filesystem::exists(res / "EJEMPLO.FLJ"));
    const std::string armvigas = lee(res / "ARMVIGAS.DAT"), eav = lee(res / "EJEMPLO.EAV");
    const std::string moserr = lee(res / "MOSERR.TXT");
    ASSERT_NE(armvigas, "(no existe)");

    // "/R": KIRVO runs and gives the calculation's reinforcement again
    borra_resultados_de_vigas();
    ResultadoSesion r = corre(opcion_y_sale(1));
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("SESIONES/DATOS/PRUEBA.log")).substr(0, 12), "[0000000000]");
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/BRALDEN/programa.cfg")));
    EXPECT_TRUE(std::filesystem::exists(tmp / "barra.pes"));
    EXPECT_TRUE(std::filesystem::exists(res / "EJEMPLO.FLJ"));
    EXPECT_TRUE(lee(res / "ARMVIGAS.DAT") == armvigas);
    EXPECT_TRUE(lee(res / "EJEMPLO.EAV") == eav);
    // MOSERR.TXT keeps its text and gets the spans the design leaves short
    const std::string moserrR = lee(res / "MOSERR.TXT");
    ASSERT_GE(moserrR.size(), moserr.size());
    EXPECT_EQ(moserrR.substr(0, moserr.size()), moserr);

    // "/P" on the same forces: written again, nothing reported beyond the
    // spans the design itself leaves short, kept
    borra_resultados_de_vigas();
    r = corre(opcion_y_sale(2));
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("SESIONES/DATOS/PRUEBA.log")).substr(0, 12), "[0000000000]");
    EXPECT_TRUE(std::filesystem::exists(tmp / "barra.pes"));
    EXPECT_TRUE(lee(res / "ARMVIGAS.DAT") == armvigas);
    EXPECT_TRUE(lee(res / "EJEMPLO.EAV") == eav);
    EXPECT_TRUE(lee(res / "MOSERR.TXT") == moserrR + moserrR.substr(moserr.size()));

    // the job reads back calculated
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica(OBRA);
    ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    EXPECT_TRUE(vdefObra.calculada);
    obra_libera(&vdefObra);
}

TEST_F(PosprocesoVigas, SinPorticosNoSeOfrecen)
{
    // the calculated job without its frame file
    for (auto &e : std::filesystem::directory_iterator(res))
        if (e.path().filename().string().rfind("DIBVIGAS", 0) == 0) std::filesystem::remove(e.path());
    borra_resultados_de_vigas();
    ResultadoSesion r = corre(opcion_y_sale(1));
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    // no hand-over: KIRVO never ran, the columns were designed in TRABEX
    EXPECT_FALSE(std::filesystem::exists(res / "ARMVIGAS.DAT"));
    EXPECT_FALSE(std::filesystem::exists(tmp / "barra.pes"));
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("SESIONES/DATOS/PRUEBA.log")).substr(0, 12), "[0000000000]");
}

}  // namespace
