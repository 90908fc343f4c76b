// TRABEX's wind dialogs show the wind forces per floor: the general data of
// the column-entry mode, the generic code picked with the library's default
// curve and band widths typed into their fields for x and y, its preview
// button lists the forces per floor in the scrolling box, then the code's
// dialog is cancelled: the job keeps no wind and nothing said the listing
// was not there (with the listing not registered the preview says "not
// available").  Headless and on X11.
//
// The run starts on a drive whose job has no temporary folder yet, as a
// fresh copy of the installed drive has: the preview makes it.  In a test
// run the listing box presses its print button by itself and the output
// box takes the file it offers (in the job's temporary folder), so the
// session has no clicks for either; the printed file holds the rows, which
// are checked against figures worked by hand.  (A print file left by an
// earlier run adds the overwrite question: a session that answered it
// passed only where that file stayed behind under the working folder.)
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "datsismo.h"
#include "fobra.h"
#include "obra.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "velkmsg.h"
#include "ventanas_sesion.h"

namespace {

const char *const NO_DISPONIBLE = "no disponible";

class TrabexViento : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {};

TEST_P(TrabexViento, LaVistaPreviaDelVientoListaLasFuerzasPorPlanta)
{
    auto lee = [&]() {
        std::vector<int> v;
        con_obra_ejemplo([&](const obra_t &o) { v = {o.viento.viento, o.viento.viento_x, o.viento.viento_y}; });
        return v;
    };
    VENTANAS_DE_SESION(GetParam());
    const std::filesystem::path temporal = unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.TMP");
    const std::filesystem::path trabajo = std::filesystem::current_path();
    ASSERT_FALSE(std::filesystem::exists(temporal)) << "the drive is not fresh";
    ASSERT_FALSE(std::filesystem::exists(trabajo / "EJEMPLO.TMP"));
    // the code picked from none, as on a new job
    ASSERT_TRUE(quita_viento_obra_ejemplo());
    ASSERT_EQ(lee(), (std::vector<int>{0, 1, 1}));
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(3, 726).clic_item(4113, 25).elige_popup(4113, 48, 9);
    // the default curve from the library, the band widths in x and y
    g.clic_item(5, 43).clic_aceptar(-1).clic_aceptar(700);
    g.clic_item(5, 20).teclas_item(5, 20, "10").clic_item(5, 23).teclas_item(5, 23, "8");
    // the preview: its listing box, printed to the file it offers
    g.clic_item(5, 1);
    g.clic_cancelar(5).clic_aceptar(4113);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(lee(), (std::vector<int>{0, 1, 1}));   // cancelled: no wind, as before
    // the listing went to the job's temporary folder on the drive, printed
    // under the name the box offers, and its work file is gone
    const char *nombre = msg_texto("/usr/VELK/BRALDEN/ENTORNO", 766);
    ASSERT_NE(nombre, nullptr);
    const std::filesystem::path impreso = temporal / nombre;
    ASSERT_TRUE(std::filesystem::exists(impreso)) << impreso;
    const std::string listado = UnidadPrueba::lee(impreso);
    EXPECT_NE(listado.find("Fuerzas de viento por planta"), std::string::npos) << listado;
    // Each floor's row, by hand: band width (10 m in x, 8 m in y) times its
    // tributary height (half its own and half the one above: 1.5, 3, 3 and
    // 3.5 m from the top) times the curve's pressure at its level (13, 10, 7
    // and 4 m: 72.33, 68.33, 64.33 and 60.33 kp/m2) times 0.001 times 1.2.
    const struct {
        const char *planta, *x, *y;
    } filas[] = {{"Planta 4", "1.302", "1.042"}, {"Planta 3", "2.460", "1.968"},
                 {"Planta 2", "2.316", "1.853"}, {"Planta 1", "2.534", "2.027"}};
    for (const auto &f : filas) {
        const size_t i = listado.find(f.planta);
        ASSERT_NE(i, std::string::npos) << f.planta << "\n" << listado;
        const std::string fila = listado.substr(i, listado.find('\n', i) - i);
        const size_t x = fila.find(f.x);
        EXPECT_NE(x, std::string::npos) << fila;
        EXPECT_NE(fila.find(f.y, x == std::string::npos ? 0 : x + 1), std::string::npos) << fila;
    }
    EXPECT_FALSE(std::filesystem::exists(temporal / "LISTADO.TMP"));
    EXPECT_FALSE(std::filesystem::exists(trabajo / "EJEMPLO.TMP"));   // nothing under the working folder
}

// The band widths floor by floor (the wind dialog's button 25): the
// per-floor table (dialog 4112) opens on the working floors and is
// accepted, the code's dialog and the general data accepted: nothing says
// "not available" (the session would not get past the table's button
// otherwise) and the job keeps the widths typed in the wind dialog.
TEST_P(TrabexViento, LosAnchosPorPlantaSeEditanEnSuTabla)
{
    VENTANAS_DE_SESION(GetParam());
    ASSERT_TRUE(quita_viento_obra_ejemplo());
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(3, 726).clic_item(4113, 25).elige_popup(4113, 48, 9);
    g.clic_item(5, 43).clic_aceptar(-1).clic_aceptar(700);
    g.clic_item(5, 20).teclas_item(5, 20, "10").clic_item(5, 23).teclas_item(5, 23, "8");
    g.clic_item(5, 25);   // the per-floor table, accepted as it comes
    g.clic_aceptar(4112);
    g.clic_aceptar(5).clic_aceptar(4113);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    std::vector<double> x, y;
    ASSERT_TRUE(con_obra_ejemplo([&](const obra_t &o) {
        for (uint16_t p = 0; p < o.numPlantas; p++) {
            x.push_back(o.planta[p].anchoVientoX);
            y.push_back(o.planta[p].anchoVientoY);
        }
    }));
    ASSERT_EQ(x.size(), 4u);
    EXPECT_EQ(x, (std::vector<double>{10.0, 10.0, 10.0, 10.0}));
    EXPECT_EQ(y, (std::vector<double>{8.0, 8.0, 8.0, 8.0}));
}

// The second-order effects dialog, which the wind and the seismic dialogs
// hand the same print file of the job's temporary folder, opened from each
// on a fresh drive: its amplification says what it amplifies and refuses,
// the example job's calculation data having no horizontal hypotheses
// ("#864#", the test run's message list), the dialogs cancelled go back one
// by one and the job keeps what it had.
TEST_P(TrabexViento, LosEfectosDeSegundoOrdenSeAbrenDesdeVientoYSismo)
{
    auto sismo = [&]() {
        int v = -1;
        con_obra_ejemplo([&](const obra_t &o) { v = o.sismo != NULL ? (int)o.sismo->sismo : -1; });
        return v;
    };
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica(OBRA_EJEMPLO);
    ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    ASSERT_NE(vdefObra.sismo, nullptr);
    vdefObra.sismo->sismo = SIS_NCSE94;
    vdefObra.sismo->sismo_x = vdefObra.sismo->sismo_y = CIERTO;
    obra_graba(&vdefObra);
    obra_libera(&vdefObra);
    VENTANAS_DE_SESION(GetParam());
    const std::filesystem::path trabajo = std::filesystem::current_path();
    const char *sin_horizontales = msg_texto("/usr/VELK/Q8W/ENTPIL2", 864);
    ASSERT_NE(sin_horizontales, nullptr);
    const struct {
        const char *desde;
        std::function<void(GuionSesion &)> abre;   // the code's dialog (5) with its effects button
    } casos[] = {
        {"viento", [](GuionSesion &g) { g.clic_item(4113, 25).elige_popup(4113, 48, 9).clic_item(5, 2); }},
        {"sismo", [](GuionSesion &g) { g.clic_item(4113, 30).clic_item(5, 1); }},
    };
    const std::filesystem::path temporal = unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.TMP");
    for (const auto &c : casos) {
        SCOPED_TRACE(c.desde);
        std::filesystem::remove_all(temporal);
        GuionSesion g;
        g.registro(en_menu(0)).menu(3, 312);
        g.registro(en_menu(0)).menu(3, 726);
        c.abre(g);
        g.clic_item(4175, 7).clic_cancelar(4175);
        g.clic_cancelar(5).clic_aceptar(4113);
        g.registro(en_menu(0)).menu(30, 745);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        ResultadoSesion r = corre(g, GetParam());
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_NE(r.ficheros[MENSAJES].find(sin_horizontales), std::string::npos) << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES], "");
        EXPECT_EQ(sismo(), SIS_NCSE94);
        // the folder of the print file is on the drive, under the job
        EXPECT_TRUE(std::filesystem::is_directory(temporal));
        EXPECT_FALSE(std::filesystem::exists(trabajo / "EJEMPLO.TMP"));
    }
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexViento, ::testing::Values("headless", "x11"));

}  // namespace
