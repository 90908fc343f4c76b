// The details of a plan as a user meets them, on the example job's floor
// mode: the drawings row opens the plan selection dialog, a floor plan is
// added and its details button opens dialog 356.  Three details are taken
// from the library (dialog 353, each with every drawing of the plan), the
// second is switched to the first drawing only by a double click on its
// mark, the third is removed; accepted, the job's plan list holds the two
// details with their marks.  A detail drawn as one straight line is
// produced with its plan; a detail holding a text variable brings the
// fields' texts dialog, whose cell takes the text typed.  Headless and on
// X11.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "dgbibdet.h"
#include "dlgcomp.h"
#include "dlgcampo.h"
#include "dlgdet.h"
#include "dlgselpl.h"
#include "prueba_perifericos.h"
#include "prueba_sesion.h"
#include "sesion_ejemplo.h"
#include "plat_entrada.h"
#include "ventanas_sesion.h"
#include "velkstr.h"
#include "vplan.h"
#include "vplan_plano.h"
#include "vplan_primitivas.h"

namespace {

const int16_t S = DLGSELPL_DIALOGO, D = DLGDET_DIALOGO, B = DGBIB_DIALOGO;

class TrabexPlanosDetalles : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override
    {
        SesionEjemplo::SetUp();
        prueba_instala_perifericos(unidad);
        std::filesystem::remove(dat / "LPL.LPL");
        // three details of the library's root folder, each two lines at a right angle with its description
        std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS/DETAL001"));
        for (const char *n : {"D01", "D02", "D03"}) {
            vplan_salida_t *s = vplan_crea_salida_fpl((std::string("/usr/VELK/PLANOS/DETAL001/") + n + ".fpl").c_str());
            ASSERT_NE(s, nullptr);
            std::string d = std::string("Detalle ") + n;
            d.resize(50, ' ');
            vplan_graba_descripcion(s, d.c_str());
            vplan_linea(s, 0, 0, 0.2, 0);
            vplan_linea(s, 0.2, 0, 0.2, 0.1);
            vplan_cierra_salida(s);
        }
        ASSERT_TRUE(std::filesystem::exists(unidad.en("usr/VELK/PLANOS/DETAL001/D03.fpl")));
    }
    // A double click on a cell of a list item at (x, y) of a window recorded
    // ancho x alto pixels (the second click of the pair).
    static void doble_clic_celdas(GuionSesion &g, int16_t dialogo, int16_t item, int x, int y, int ancho, int alto)
    {
        g.clic_celdas(dialogo, item, x, y, ancho, alto);
        const uint32_t punto = (static_cast<uint32_t>(y) << 16) | static_cast<uint32_t>(x);
        g.registro("t\t" + std::to_string(dialogo) + "\t3\t" + std::to_string(item + 1000) + "\t100\t101\t515\t1\t" +
                   std::to_string(punto) + "\t" + std::to_string(ancho) + "\t" + std::to_string(alto) + "\t");
        g.registro("t\t" + std::to_string(dialogo) + "\t3\t" + std::to_string(item + 1000) + "\t100\t101\t514\t0\t" +
                   std::to_string(punto) + "\t" + std::to_string(ancho) + "\t" + std::to_string(alto) + "\t");
    }
};

TEST_P(TrabexPlanosDetalles, DosDetallesDeLaBibliotecaUnoEnTodosLosDibujos)
{
    VENTANAS_DE_SESION(GetParam());
    GuionSesion g;
    g.registro(en_menu(1)).menu(22, 53);
    g.clic_item(S, DLGSELPL_MAS).clic_item(S, DLGSELPL_DETALLES);
    g.clic_item(D, DLGDET_MAS).clic_aceptar(B);   // the library's first detail, D01
    g.clic_item(D, DLGDET_MAS).clic_celdas(B, DGBIB_DETALLES, 30, 15, 100, 100).clic_aceptar(B);   // D02
    g.clic_item(D, DLGDET_MAS).clic_celdas(B, DGBIB_DETALLES, 30, 25, 100, 100).clic_aceptar(B);   // D03
    doble_clic_celdas(g, D, DLGDET_LISTA, 96, 15, 100, 100);   // D02's mark: the first drawing only
    g.clic_celdas(D, DLGDET_LISTA, 30, 25, 100, 100).clic_item(D, DLGDET_MENOS);   // D03 out
    g.clic_aceptar(D).clic_aceptar(S).clic_cancelar(DLGCOMP_DIALOGO);   // the composition, closed
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];

    const std::string lista = UnidadPrueba::lee(dat / "LPL.LPL");
    EXPECT_NE(lista.find("2\t; Numero de detalles\r\n/D01.fpl\r\nen_todos_los_planos\r\n/D02.fpl\r\nen_el_primer_plano\r\n"),
              std::string::npos)
        << lista;
    EXPECT_EQ(lista.find("D03"), std::string::npos) << lista;
}

// A detail drawn as one straight line, added to a floor plan and produced:
// the run goes on to the composition (it used to end the program on the
// line's outline) and the detail is in the drawings list of the plan.
TEST_P(TrabexPlanosDetalles, UnDetalleDeUnaSolaLineaLlegaALaComposicion)
{
    VENTANAS_DE_SESION(GetParam());
    vplan_salida_t *s = vplan_crea_salida_fpl("/usr/VELK/PLANOS/DETAL001/A00.fpl");
    ASSERT_NE(s, nullptr);
    std::string d = "Junta recta";
    d.resize(50, ' ');
    vplan_graba_descripcion(s, d.c_str());
    vplan_linea(s, 0, 0, 0.3, 0);
    vplan_cierra_salida(s);
    GuionSesion g;
    g.registro(en_menu(1)).menu(22, 53);
    g.clic_item(S, DLGSELPL_MAS).clic_item(S, DLGSELPL_DETALLES);
    g.clic_item(D, DLGDET_MAS).clic_aceptar(B);   // the library's first detail, A00
    g.clic_aceptar(D).clic_aceptar(S).clic_cancelar(DLGCOMP_DIALOGO);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_NE(UnidadPrueba::lee(dat / "LPL.LPL").find("/A00.fpl\r\nen_todos_los_planos\r\n"), std::string::npos);
    // the drawings list of the produced plan names the detail's file
    bool listado = false;
    for (const auto &e : std::filesystem::recursive_directory_iterator(unidad.en("usr/VELK")))
        if (e.is_regular_file() && e.path().extension() != ".fpl" && e.path().extension() != ".LPL" &&
            UnidadPrueba::lee(e.path()).find("/usr/VELK/PLANOS/DETAL001/A00.fpl\r\n") != std::string::npos)
            listado = true;
    EXPECT_TRUE(listado) << r.ficheros[MENSAJES];
}

// Keys typed into the cell editor of a list item (the edit window 100
// inside the cells' window 101 of the columns' window 100): down and up of
// each character's key, then Enter.
static void teclea_en_celda(GuionSesion &g, int16_t dialogo, int16_t item, const std::string &texto)
{
    const std::string camino = "4\t" + std::to_string(item + 1000) + "\t100\t101\t100";
    auto tecla = [&](uint32_t vk) {
        g.registro("t\t" + std::to_string(dialogo) + "\t" + camino + "\t256\t" + std::to_string(vk) + "\t1\t0\t0\t");
        g.registro("t\t" + std::to_string(dialogo) + "\t" + camino + "\t257\t" + std::to_string(vk) +
                   "\t3221225473\t0\t0\t");
    };
    for (unsigned char c : texto) tecla((c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c);
    tecla(PLAT_VK_RETURN);
}

// A detail whose drawing holds the text variable @REVISOR, added to a floor
// plan: accepting the selection opens the fields' texts (dialog 352) on that
// field; a text typed into its cell is in the job's plan list once accepted.
TEST_P(TrabexPlanosDetalles, ElTextoDeUnCampoTecleadoEnSuCelda)
{
    VENTANAS_DE_SESION(GetParam());
    vplan_salida_t *s = vplan_crea_salida_fpl("/usr/VELK/PLANOS/DETAL001/A00.fpl");
    ASSERT_NE(s, nullptr);
    std::string d = "Revisado";
    d.resize(50, ' ');
    vplan_graba_descripcion(s, d.c_str());
    vplan_linea(s, 0, 0, 0.2, 0);
    vplan_linea(s, 0.2, 0, 0.2, 0.1);
    vplan_texto(s, "@REVISOR", 0.01, 0.05, 1, 0.003, 0.003, 1, 0, 0);
    vplan_cierra_salida(s);
    GuionSesion g;
    g.registro(en_menu(1)).menu(22, 53);
    g.clic_item(S, DLGSELPL_MAS).clic_item(S, DLGSELPL_DETALLES);
    g.clic_item(D, DLGDET_MAS).clic_aceptar(B);   // the library's first detail, A00
    g.clic_aceptar(D).clic_aceptar(S);
    g.clic_celdas(DLGCAMPO_DIALOGO, DLGCAMPO_LISTA, 60, 5, 100, 100);   // the first field's text
    teclea_en_celda(g, DLGCAMPO_DIALOGO, DLGCAMPO_LISTA, "ana 2");   // keys without shift: lower case
    g.clic_aceptar(DLGCAMPO_DIALOGO).clic_cancelar(DLGCOMP_DIALOGO);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    const std::string lista = UnidadPrueba::lee(dat / "LPL.LPL");
    EXPECT_NE(lista.find("1\t; Numero de Campos en Cajetines\r\nREVISOR\r\nana 2\r\n"), std::string::npos) << lista;
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexPlanosDetalles, ::testing::Values("headless", "x11"));

}   // namespace
