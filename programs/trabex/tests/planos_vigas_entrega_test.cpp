// The hand-over of a beam plan to the outside beam-drawing program, from
// the column-entry mode's plans row on the example job with SI_BASIC set: a
// beam plan added and the selection accepted, TRABEX writes the print list
// PLANVIGA.LST (one plan, the job's path, the end mark and its blanks) and
// the hand-over record NEXT.TMP, and ends with exit 0.  Headless and on X11.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dlgcomp.h"
#include "dlgselpl.h"
#include "plvigas.h"
#include "prueba_porticos_obra.h"
#include "prueba_archivo.h"
#include "prueba_perifericos.h"
#include "prueba_sesion.h"
#include "sesion_ejemplo.h"
#include "ventanas_sesion.h"

namespace {

const int16_t S = DLGSELPL_DIALOGO;

class TrabexEntregaPlanosVigas : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override
    {
        SesionEjemplo::SetUp();
        prueba_instala_perifericos(unidad);
        std::filesystem::remove(dat / "LPL.LPL");
        // the beam options' store the list reads (an installation's file)
        std::filesystem::create_directories(unidad.en("usr/VELK/ARCHIVO"));
        UnidadPrueba::escribe(unidad.en("usr/VELK/ARCHIVO/ARCHIVO.DAT"), prueba_archivo_opcion(prueba_pret_archivo_t{}));
    }
    // Column-entry row 26: a plan added and made the third kind offered
    // (column details, floor, beams, ...), the selection accepted.
    // (rehusada: the hand-over refused, the plans composed here and the composition closed)
    static GuionSesion sesion(bool rehusada = false)
    {
        GuionSesion g;
        g.registro(en_menu(0)).menu(3, 312);
        g.registro(en_menu(0)).menu(26, 746);
        g.clic_item(S, DLGSELPL_MAS);
        for (int i = 0; i < 2; i++) g.clic_celdas(S, DLGSELPL_LISTA, 30, 3, 100, 100);   // the kind cell
        g.elige_popup(S, DLGSELPL_POPUP_CELDA, 2);
        g.clic_aceptar(S);
        if (rehusada) g.clic_cancelar(DLGCOMP_DIALOGO);
        g.registro(en_menu(0)).menu(30, 745);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }
};

TEST_P(TrabexEntregaPlanosVigas, LaListaDeImpresionYElRelevo)
{
    VENTANAS_DE_SESION(GetParam());
    ASSERT_TRUE(prueba_porticos_calculados_obra(OBRA_EJEMPLO, {0, 2, 1}));   // stored frames in groups 1 and 2
    EntornoPrueba basico("SI_BASIC", "1");
    ResultadoSesion r = corre(sesion(), GetParam(), SESION_MENUS_DE_PRUEBA);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    const std::string lista = UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/PLANVIGA.LST"));
    ASSERT_GT(lista.size(), 259u + 256u) << r.ficheros[MENSAJES];
    EXPECT_EQ(lista.substr(lista.size() - 259), "FIN" + std::string(256, ' '));
    // one plan; the job's path without its extension, padded to 256
    const std::string obra = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO";
    const size_t ruta = lista.find(obra);
    ASSERT_NE(ruta, std::string::npos);
    EXPECT_EQ(lista[ruta - 1], 1);
    EXPECT_EQ(lista.substr(ruta, 256), obra + std::string(256 - obra.size(), ' '));
    // the plan's entry: groups 0 to the example's 3, both divisors 50, the
    // printer (3), no tables, and nine text sizes of pen 2 whose height is
    // the normal size's 3 mm of paper at 1:50, 0.003 x 50 = 150 mm real
    const std::string plano = lista.substr(ruta + 256, 43);
    EXPECT_EQ((unsigned char)plano[0], 0);
    EXPECT_EQ((unsigned char)plano[1], 3);
    EXPECT_EQ((unsigned char)plano[2], 50);
    EXPECT_EQ((unsigned char)plano[3], 50);
    EXPECT_EQ((unsigned char)plano[4], 3);
    EXPECT_EQ(plano.substr(5, 2), "NN");
    for (int t = 0; t < 9; t++) {
        EXPECT_EQ((unsigned char)plano[7 + 4 * t], 2) << t;
        EXPECT_EQ(((unsigned char)plano[8 + 4 * t] << 16) | ((unsigned char)plano[9 + 4 * t] << 8) |
                      (unsigned char)plano[10 + 4 * t],
                  150)
            << t;
    }
    // then the 15 layers of 24 bytes and the end mark
    EXPECT_EQ(lista[ruta + 256 + 43], 15);
    EXPECT_EQ(lista.size(), ruta + 256 + 43 + 1 + 15 * 24 + 259);
    const std::string relevo = UnidadPrueba::lee(unidad.en("usr/VELK/NEXT.TMP"));
    ASSERT_EQ(relevo.size(), 256u);
    EXPECT_EQ(relevo[0], '9');
    EXPECT_EQ(relevo.substr(9, 3), "D12");
    EXPECT_EQ(relevo.substr(12, 31), PLVIGAS_PROGRAMA);
}

// Without the options archive the hand-over is refused with a box naming
// the file; nothing is handed over and the program goes on: it draws the
// beam plan itself and composes it.
TEST_P(TrabexEntregaPlanosVigas, SinElArchivoDeOpcionesNoSeEntregaYSigue)
{
    VENTANAS_DE_SESION(GetParam());
    std::filesystem::remove(unidad.en("usr/VELK/ARCHIVO/ARCHIVO.DAT"));
    ASSERT_TRUE(prueba_porticos_calculados_dibujables(OBRA_EJEMPLO, {0, 2, 1}));
    EntornoPrueba basico("SI_BASIC", "1");
    ResultadoSesion r = corre(sesion(true), GetParam(), SESION_MENUS_DE_PRUEBA);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_NE(r.ficheros[MENSAJES].find("\\USR\\VELK\\ARCHIVO\\ARCHIVO.DAT"), std::string::npos)
        << r.ficheros[MENSAJES];
    // the run goes on and draws the beam plan itself
    EXPECT_EQ(r.ficheros[MENSAJES].find("no tiene la funci\xA2n que lo dibuja"), std::string::npos)
        << r.ficheros[MENSAJES];
    EXPECT_NE(UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST")).find("N0101001.FPL"), std::string::npos)
        << UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST"));
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/TEMPORAL/PLANVIGA.LST")));
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/NEXT.TMP")));
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexEntregaPlanosVigas, ::testing::Values("headless", "x11"));

}   // namespace
