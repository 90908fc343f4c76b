// TRABEX's general data of the example job (the column-entry mode's row 3,
// dialog 4113) driven by recorded sessions: the combination group button
// opens the group choice and accepting it keeps the job's group, the
// combinations editor cancelled leaves the library files as they were, and
// the per-floor buckling of steel columns changes the one floor typed.  A
// session that names a dialog which does not open ends the run with an
// error, so a run ending with 0 shows each dialog opened.  Also the floor
// program's test option "/L:INTERCAMBIO" on the example job.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "datcalc.h"
#include "dgcfemp.h"
#include "dgdatgen.h"
#include "fobra.h"
#include "obra.h"
#include "plat_entrada.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"

namespace {

class TrabexDatosGenerales : public SesionEjemplo {
protected:
    // The mode entered and its general data row opened; then what the test
    // does in the dialog.
    static void entra(GuionSesion &g)
    {
        g.registro(en_menu(0)).menu(3, 312);
        g.registro(en_menu(0)).menu(3, 726);
    }
    // The general data accepted, the mode left (the job saved) and the program closed.
    static void sale(GuionSesion &g)
    {
        g.clic_aceptar(DGDATGEN_DIALOGO);
        g.registro(en_menu(0)).menu(30, 745);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    }
    struct Grupos {
        bool leida = false;
        uint16_t hormigon = 0, aceroCon = 0, aceroLam = 0, desplazam = 0, cimentacion = 0;
        std::vector<std::pair<double, double>> pandeoAcero;   // of each floor, the lowest first
        bool operator==(const Grupos &) const = default;
    };
    Grupos lee()
    {
        Grupos r;
        con_obra_ejemplo([&](const obra_t &o) {
            r.leida = true;
            if (o.datosCalc != NULL) {
                r.hormigon = o.datosCalc->grupoCmbHormigon;
                r.aceroCon = o.datosCalc->grupoCmbAceroCon;
                r.aceroLam = o.datosCalc->grupoCmbAceroLam;
                r.desplazam = o.datosCalc->grupoCmbDesplazam;
                r.cimentacion = o.datosCalc->grupoCmbCimentacT;
            }
            for (uint16_t p = 0; p < o.numPlantas; p++)
                r.pandeoAcero.push_back({o.planta[p].coefPilaresAcero[0], o.planta[p].coefPilaresAcero[1]});
        });
        return r;
    }
    std::map<std::string, std::string> biblioteca() const
    {
        std::map<std::string, std::string> f;
        for (auto &e : std::filesystem::directory_iterator(unidad.en("usr/VELK/BRALDEN/COMBS")))
            if (e.is_regular_file()) f[e.path().filename().string()] = UnidadPrueba::lee(e.path());
        return f;
    }
};

// Button 55 (the concrete combinations' group) opens the group choice
// (dialog 1003); accepted as it opens, the job keeps every group it had.
TEST_F(TrabexDatosGenerales, ElegirGrupoAceptadoConservaElDeLaObra)
{
    const Grupos antes = lee();
    ASSERT_TRUE(antes.leida);
    ASSERT_NE(antes.hormigon, 0);
    GuionSesion g;
    entra(g);
    g.clic_item(DGDATGEN_DIALOGO, 55).clic_aceptar(1003);
    sale(g);
    ResultadoSesion r = corre(g);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_TRUE(lee() == antes);
}

// Button 65 opens the combinations editor (dialog 1000); cancelled, every
// file of the library stays byte for byte and none is added or left behind.
TEST_F(TrabexDatosGenerales, EditorDeCombinacionesCanceladoDejaLaBiblioteca)
{
    const auto antes = biblioteca();
    ASSERT_FALSE(antes.empty());
    const Grupos obra = lee();
    GuionSesion g;
    entra(g);
    g.clic_item(DGDATGEN_DIALOGO, 65).clic_cancelar(1000);
    sale(g);
    ResultadoSesion r = corre(g);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    const auto despues = biblioteca();
    EXPECT_EQ(despues.size(), antes.size());
    for (const auto &[n, b] : antes) {
        auto i = despues.find(n);
        ASSERT_NE(i, despues.end()) << n;
        EXPECT_TRUE(i->second == b) << n;
    }
    EXPECT_TRUE(lee() == obra);
}

// Button 42 (the example job has four floors) opens the per-floor
// coefficients of steel columns (dialog 4112): the X value of the top
// row, the top floor, typed as 2.5 is saved in the job for that floor
// alone.
TEST_F(TrabexDatosGenerales, PandeoDeAceroPorPlantaCambiaSoloLaPlantaTecleada)
{
    const Grupos antes = lee();
    ASSERT_TRUE(antes.leida);
    ASSERT_EQ(antes.pandeoAcero.size(), 4u);
    ASSERT_NE(antes.pandeoAcero[3].first, 2.5);
    GuionSesion g;
    entra(g);
    g.clic_item(DGDATGEN_DIALOGO, 42);
    const int16_t D = DGCFEMP_DIALOGO;
    g.clic_item(D, 8).tecla_item(D, 8, PLAT_VK_END);
    for (int k = 0; k < 8; k++) g.tecla_item(D, 8, PLAT_VK_BACK);
    g.teclas_item(D, 8, "2.5").clic_item(D, 10);
    g.clic_aceptar(D);
    sale(g);
    ResultadoSesion r = corre(g);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    const Grupos despues = lee();
    ASSERT_EQ(despues.pandeoAcero.size(), 4u);
    for (size_t p = 0; p < 3; p++) EXPECT_EQ(despues.pandeoAcero[p], antes.pandeoAcero[p]) << p;
    EXPECT_DOUBLE_EQ(despues.pandeoAcero[3].first, 2.5);
    EXPECT_DOUBLE_EQ(despues.pandeoAcero[3].second, antes.pandeoAcero[3].second);
}

// The floor program's test option "/L:INTERCAMBIO" on the example job:
// the frame services and the bar diameters of the beam label codes are
// registered, so the listings pass runs without a "not available" note; the
// example job holds no stored frames, so no interchange file is written and
// the program goes on to its ordinary end.
TEST_F(TrabexDatosGenerales, OpcionIntercambioSinDatosDePorticos)
{
    GuionSesion g;
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    prepara_sesion(unidad, g);
    EntornoPrueba entorno("VELKTEST", "1");
    ResultadoSesion r =
        prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"EJEMPLO", "/L:INTERCAMBIO"}, {ERRORES, MENSAJES}, "headless");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    const std::string todo = r.ficheros[ERRORES] + r.ficheros[MENSAJES];
    const std::string aviso = "Pruebas de listados no disponibles en esta versi\xA2n";
    size_t n = 0;
    for (size_t p = todo.find(aviso); p != std::string::npos; p = todo.find(aviso, p + 1)) n++;
    EXPECT_EQ(n, 0u) << todo;
    for (auto &e : std::filesystem::recursive_directory_iterator(unidad.en("usr/VELK/Q8W/DATOS"))) {
        std::string ext = e.path().extension().string();
        for (char &c : ext) c = (char)toupper((unsigned char)c);
        EXPECT_NE(ext, ".LIN") << e.path();
    }
}

}  // namespace
