// The configuration dialog's details button as a user meets it, on the
// example job: the detail library opens on the library of the language; a
// folder named "../x" is refused with the new-folder dialog kept open, then
// "muros" is made with its description (names kept as typed); a DXF drawing
// written by ezdxf is imported as a detail of the root at 1:20 in
// centimetres (the pens dialog accepted as it comes), and a second import
// of the same drawing, cancelled in the detail dialog, leaves it as it was.  The folder's
// description file and the detail's plot file (its description, layers and
// lines at the chosen scale) are checked after the run.  Headless and on X11.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "dgbibdet.h"
#include "dlgplum.h"
#include "eligefic.h"
#include "plat_entrada.h"
#include "prueba_fpl.h"
#include "prueba_sesion.h"
#include "sesion_ejemplo.h"
#include "ventanas_sesion.h"

namespace {

const int16_t B = DGBIB_DIALOGO, N = DGCRBI_DIALOGO, D = DGCRDET_DIALOGO;

class TrabexDetallesBiblio : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    static void borra_y_teclea(GuionSesion &g, int16_t d, int16_t item, const char *texto)
    {
        g.clic_item(d, item).tecla_item(d, item, PLAT_VK_END);
        for (int i = 0; i < 20; i++) g.tecla_item(d, item, PLAT_VK_BACK);
        g.teclas_item(d, item, texto);
    }
    // The library of the language: the only DETAL folder of the plans folder.
    std::filesystem::path biblioteca()
    {
        for (const auto &e : std::filesystem::directory_iterator(unidad.en("usr/VELK/PLANOS")))
            if (e.is_directory() && e.path().filename().string().rfind("DETAL", 0) == 0) return e.path();
        return {};
    }
};

TEST_P(TrabexDetallesBiblio, CarpetaNuevaYDibujoDxfComoDetalle)
{
    VENTANAS_DE_SESION(GetParam());
    // the file dialog of a test run opens on the sessions' data folder
    std::filesystem::create_directories(unidad.en("SESIONES/DATOS"));
    std::filesystem::copy_file(std::string(VELK_FUENTE) + "/testsupport/dxf/ezdxf_r12.dxf",
                               unidad.en("SESIONES/DATOS/PUERTA.DXF"),
                               std::filesystem::copy_options::overwrite_existing);
    GuionSesion g;
    g.boton_estado(22).clic_item(9100, 7);
    // a new folder: "../x" refused, "muros" made (the keys type small letters)
    g.clic_item(B, DGBIB_NUEVA_CARPETA);
    borra_y_teclea(g, N, 3, "../x");
    g.clic_aceptar(N);
    borra_y_teclea(g, N, 3, "muros");
    borra_y_teclea(g, N, 5, "detalles de muros");
    g.clic_aceptar(N);
    // the drawing as detail PUERTA of the root, in centimetres at 1:20
    g.clic_item(B, DGBIB_IMPORTA).clic_aceptar(ELIGE_DIALOGO);
    borra_y_teclea(g, D, DGCRDET_DESCRIPCION, "puerta de paso");
    g.clic_item(D, DGCRDET_CM);
    borra_y_teclea(g, D, DGCRDET_ESCALA, "20");
    g.clic_aceptar(D).clic_aceptar(DLGPLUM_DIALOGO);
    // again, cancelled in the detail dialog
    g.clic_item(B, DGBIB_IMPORTA).clic_aceptar(ELIGE_DIALOGO).clic_cancelar(D);
    g.clic_aceptar(B).clic_cancelar(9100);
    g.cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_NE(r.ficheros[MENSAJES].find("../x"), std::string::npos) << r.ficheros[MENSAJES];

    const std::filesystem::path raiz = biblioteca();
    ASSERT_FALSE(raiz.empty());
    EXPECT_FALSE(std::filesystem::exists(raiz.parent_path() / "x"));
    EXPECT_FALSE(std::filesystem::exists(raiz / "x"));
    ASSERT_TRUE(std::filesystem::is_directory(raiz / "muros"));
    EXPECT_NE(UnidadPrueba::lee(raiz / "muros" / "descrip.det").find("detalles de muros"), std::string::npos);

    const std::filesystem::path fpl = raiz / "PUERTA.fpl";
    ASSERT_TRUE(std::filesystem::exists(fpl)) << r.ficheros[MENSAJES];
    EXPECT_FALSE(std::filesystem::exists(raiz / "PUERTA.tmp"));
    const std::string bytes = UnidadPrueba::lee(fpl);
    const size_t p = bytes.find("puerta de paso");
    ASSERT_NE(p, std::string::npos);
    EXPECT_EQ(bytes.substr(p, 50), std::string("puerta de paso") + std::string(36, ' '));   // 50 characters
    const std::string suite = "/usr/VELK/PLANOS/" + raiz.filename().string() + "/PUERTA.fpl";
    const prueba_fpl_t f = prueba_lee_fpl(suite.c_str());
    ASSERT_TRUE(f.completo);
    bool muros = false;
    for (const auto &c : f.capas) muros = muros || c.second == "MUROS";
    EXPECT_TRUE(muros);
    // the drawing's LINE (0, 0)-(100, 50) in centimetres at 1:20: 0.01 / 20 m a unit
    ASSERT_EQ(f.lineas.size(), 6u);
    bool hallada = false;
    for (const auto &l : f.lineas)
        hallada = hallada || (std::fabs(l[0]) < 1e-6 && std::fabs(l[1]) < 1e-6 && std::fabs(l[2] - 0.05) < 1e-6 &&
                              std::fabs(l[3] - 0.025) < 1e-6);
    EXPECT_TRUE(hallada);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexDetallesBiblio, ::testing::Values("headless", "x11"));

}   // namespace
