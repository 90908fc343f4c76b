// TRABEX on a job saved before the profile series: the example job's main
// file rewritten at version 39, with the old profile tables that files of
// that age hold (a rolled channel series of two paired profiles and an
// unnamed tube series), as the old program wrote it.  A recorded session
// opens it on the repeated group, enters a beam, saves the group, visits
// the column-entry mode and comes back, and leaves; the program ends with
// 0, the conversion's report has been shown once (a series got a name),
// the group holds the beam and the job file is at the current version
// with the old tables as its profile series.  A second run opens the job so
// saved, goes through both modes again and ends with 0, nothing said, the
// series as they were.  Headless and on X11.  Then the job written at
// every other version of the file, each opened, given a beam and saved at
// the current version (headless).
//
// The old file is written by the tests' writer of main job files of any
// version; the example job has no steel pieces, so the writer runs here on
// the program's own libraries, without the fakes of the column pieces.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "obra.h"
#include "prueba_obraver.h"
#include "prueba_sesion.h"
#include "serperf.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "ventanas_sesion.h"

namespace {

class TrabexObraPerfilesAntiguos : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    const std::filesystem::path q8e = unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.Q8E");

    // The version of the example job's main file (after its debug byte).
    uint16_t version_obra() const
    {
        const std::string b = UnidadPrueba::lee(q8e);
        return b.size() < 3 ? 0 : (uint16_t)((uint8_t)b[1] | (uint8_t)b[2] << 8);
    }
    // The main file rewritten at version 39 with the old tables; the walls
    // go inline there, so the walls file of the build is put aside.
    bool reescribe_en_version_39()
    {
        const bool leida = con_obra_ejemplo([](obra_t &o) {
            pov_pon_tablas_antiguas(pov_tablas_antiguas_de_prueba);
            pov_graba_obra(OBRA_EJEMPLO, &o, 39, FALSO);
            pov_pon_tablas_antiguas(NULL);
        });
        std::filesystem::remove(dat / "MUROS.DAT");
        return leida;
    }
    // The series the old tables become, as the job read back holds them.
    static void comprueba_series(const obra_t &o)
    {
        const array_t *series = o.datosRes.series_perfiles;
        ASSERT_NE(series, nullptr);
        ASSERT_EQ(arr_GetNumElementos(series), 2u);
        const serie_t *upn = (const serie_t *)arr_GetPuntero(series, 0);
        const serie_t *tubo = (const serie_t *)arr_GetPuntero(series, 1);
        EXPECT_STREQ(upn->nombre, "UPN");
        EXPECT_EQ(upn->tipo_perfil, 7);
        ASSERT_EQ(serperf_num_perfiles(upn), 2);
        EXPECT_STREQ(serperf_nombre_perfil(upn, 0), "UPN100");
        EXPECT_STREQ(serperf_nombre_perfil(upn, 1), "UPN120");
        EXPECT_NEAR(serperf_dato_real(upn, 1, 0), 0.12, 1e-12);
        EXPECT_STREQ(tubo->nombre, "P2");
        EXPECT_EQ(tubo->tipo_perfil, 15);
        ASSERT_EQ(serperf_num_perfiles(tubo), 1);
        EXPECT_STREQ(serperf_nombre_perfil(tubo, 0), "P260.3x3");
        EXPECT_NEAR(serperf_dato_real(tubo, 0, 0), 0.0603, 1e-12);
    }
    // Into the column-entry mode and back to the floor mode.
    static void visita_entrada_de_pilares(GuionSesion &g)
    {
        g.registro(en_menu(0)).menu(3, 312);
        g.registro(en_menu(0)).menu(30, 745);
    }
};

TEST_P(TrabexObraPerfilesAntiguos, UnaObraDeLaVersion39SeAbreEditaYGrabaEnLaVersionActual)
{
    VENTANAS_DE_SESION(GetParam());
    ASSERT_TRUE(reescribe_en_version_39());
    ASSERT_EQ(version_obra(), 39);
    const std::string grupo = UnidadPrueba::lee(dat / "GR002.PLN");

    // a beam across the one-way panel between y = 0 and y = 5, the group
    // saved from the second menu
    GuionSesion g;
    g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
    g.registro(en_menu(0)).menu(4, 2).clic_aceptar(4201);
    g.registro(en_menu(0)).menu(4, 2).clic_en_planta(2.75, 0.0).clic_en_planta(2.75, 5.0);
    g.registro(en_menu(1)).menu(3, 34);
    visita_entrada_de_pilares(g);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam(), SESION_CON_LIMITE);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    // the conversion's report, shown once: the unnamed series got a name
    const std::string &m = r.ficheros[MENSAJES];
    const std::string titulo = "CONVERSION DE LAS TABLAS DE PERFILES ANTIGUAS";
    ASSERT_NE(m.find(titulo), std::string::npos) << m;
    EXPECT_EQ(m.find(titulo), m.rfind(titulo)) << m;
    EXPECT_NE(m.find("Nombre nuevo: \"P2\"."), std::string::npos) << m;
    EXPECT_NE(UnidadPrueba::lee(dat / "GR002.PLN"), grupo);
    EXPECT_EQ(version_obra(), 60);
    ASSERT_TRUE(con_obra_ejemplo([](obra_t &o) { comprueba_series(o); }));

    // opened again as it was saved
    GuionSesion otra;
    visita_entrada_de_pilares(otra);
    otra.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    r = corre(otra, GetParam(), SESION_CON_LIMITE);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES] + r.ficheros[MENSAJES], "");   // nothing left to convert
    EXPECT_EQ(version_obra(), 60);
    ASSERT_TRUE(con_obra_ejemplo([](obra_t &o) { comprueba_series(o); }));
}

// Every version the job file had, 0 to 60: the example job written at it
// (the old tables before 40, the walls inline from 39 to 42 and in the walls
// file from 43), a beam entered and the group saved, the program left with
// 0 and the job file at the current version.
TEST_F(TrabexObraPerfilesAntiguos, CadaVersionSeAbreYSeGraba)
{
    const std::filesystem::path copia = unidad.en("EJEMPLO.COPIA");
    std::filesystem::create_directories(copia);
    std::filesystem::copy(dat, copia / "EJEMPLO.DAT", std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(q8e, copia / "EJEMPLO.Q8E");
    GuionSesion g;
    g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
    g.registro(en_menu(0)).menu(4, 2).clic_aceptar(4201);
    g.registro(en_menu(0)).menu(4, 2).clic_en_planta(2.75, 0.0).clic_en_planta(2.75, 5.0);
    g.registro(en_menu(1)).menu(3, 34);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    for (uint16_t v = 0; v <= POV_VERSION_ACTUAL; v++) {
        SCOPED_TRACE("version " + std::to_string(v));
        std::filesystem::remove_all(dat);
        std::filesystem::copy(copia / "EJEMPLO.DAT", dat, std::filesystem::copy_options::recursive);
        std::filesystem::copy_file(copia / "EJEMPLO.Q8E", q8e, std::filesystem::copy_options::overwrite_existing);
        ASSERT_TRUE(con_obra_ejemplo([v](obra_t &o) {
            pov_pon_tablas_antiguas(pov_tablas_antiguas_de_prueba);
            pov_graba_obra(OBRA_EJEMPLO, &o, v, FALSO);
            pov_pon_tablas_antiguas(NULL);
        }));
        if (v < 43) std::filesystem::remove(dat / "MUROS.DAT");
        ASSERT_EQ(version_obra(), v);
        const std::string grupo = UnidadPrueba::lee(dat / "GR002.PLN");
        ResultadoSesion r = corre(g, "headless", SESION_CON_LIMITE);
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES], "");
        EXPECT_NE(UnidadPrueba::lee(dat / "GR002.PLN"), grupo);
        EXPECT_EQ(version_obra(), POV_VERSION_ACTUAL);
        if (v < 40) {
            EXPECT_TRUE(con_obra_ejemplo([](obra_t &o) { comprueba_series(o); }));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexObraPerfilesAntiguos, ::testing::Values("headless", "x11"));

}  // namespace
