// TRABEX's beam errors on the calculated example job: the beam design left
// errors on the two dropped beams of group 2 along y = 0 (P1-P2 and P2-P3,
// 0.30 x 0.50).  Menu 1 row 10, a click on the first opens dialog 211 on
// it; "next" walks to the second, whose width at the same depth is
// proposed (38 cm needed: 40) and taken with its button; accepted.  The
// group saved on leaving holds the new width, the first beam is as it was,
// and the run said nothing is missing.  Headless and, where an X server
// can be started, on X11.  Then the alignments row on the example job:
// its option box cancelled changes nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "fobra.h"
#include "grupo_ejemplo.h"
#include "prueba_ejemplo_calculado.h"
#include "prueba_feav.h"
#include "prueba_sesion.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "vdefobra.h"
#include "vigageo.h"
#include "ventanas_sesion.h"

namespace {

const int DIALOGO_ERRORES = 211;

// An error of a kind and value on the beam nearest to (x, y).
std::pair<punto_t, errAV_t> error(double x, double y, uint8_t codigo, double valor)
{
    errAV_t e{};
    e.codigo = codigo;
    e.valor = valor;
    return {punto_t{x, y}, e};
}

class TrabexErroresVigas : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    void TearDown() override
    {
        if (vdefObra.nombre != NULL) obra_libera(&vdefObra);
        UnidadEjemplo::TearDown();
    }
    // The width of the beam of group 2 nearest to (x, y) as the drive holds it.
    static double ancho(double x, double y)
    {
        planta_uni_t *pl = lee_grupo_ejemplo(2);
        EXPECT_NE(pl, nullptr);
        if (pl == nullptr) return -1;
        const punto_t p{x, y};
        viga_t *vi = vi_viga_mas_cercana(&p, pl_vigas(pl), 0);
        const double a = vi != NULL ? vi_ancho(vi) : -1;
        suelta_grupo_ejemplo(pl);
        return a;
    }
};

TEST_P(TrabexErroresVigas, SeRecorrenLasVigasConErroresYSeTomaElAnchoPropuesto)
{
    VENTANAS_DE_SESION(GetParam());
    ASSERT_TRUE(prueba_quita_pantallas_ejemplo(OBRA_EJEMPLO));   // the wall's design is not in this version
    ASSERT_TRUE(prueba_calcula_ejemplo(OBRA_EJEMPLO, [](uint16_t, uint16_t, uint16_t) {
        return prueba_conjunto_t{{5.0, 0.1, 0.1}};
    }));
    // the beams (0, 0)-(5.5, 0) and (5.5, 0)-(11, 0); the second needs 36 cm
    // times a depth to the top cover of 45 to 46 cm
    ASSERT_TRUE(prueba_errores_vigas_obra(OBRA_EJEMPLO, 2, {error(2.75, 0, 3, 900), error(8.25, 0, 3, 36.0 * 45.5)}));
    GuionSesion g;
    g.registro(en_menu(1)).menu(10, 40).clic_en_planta(2.75, 0.0);   // the first beam's dialog
    g.clic_item(DIALOGO_ERRORES, 11);                                // next: the second
    g.clic_item(DIALOGO_ERRORES, 6);                                 // its proposed width
    g.clic_aceptar(DIALOGO_ERRORES);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam(), SESION_CON_LIMITE);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_NEAR(ancho(8.25, 0.0), 0.40, 1e-9) << r.ficheros[MENSAJES];
    EXPECT_NEAR(ancho(2.75, 0.0), 0.30, 1e-9);
}

// Cancelled, the dialog changes nothing, and the walk ends.
TEST_P(TrabexErroresVigas, CancelarElDialogoNoCambiaNada)
{
    VENTANAS_DE_SESION(GetParam());
    ASSERT_TRUE(prueba_quita_pantallas_ejemplo(OBRA_EJEMPLO));   // the wall's design is not in this version
    ASSERT_TRUE(prueba_calcula_ejemplo(OBRA_EJEMPLO, [](uint16_t, uint16_t, uint16_t) {
        return prueba_conjunto_t{{5.0, 0.1, 0.1}};
    }));
    ASSERT_TRUE(prueba_errores_vigas_obra(OBRA_EJEMPLO, 2, {error(8.25, 0, 3, 36.0 * 45.5)}));
    GuionSesion g;
    g.registro(en_menu(1)).menu(10, 40).clic_en_planta(8.25, 0.0);
    g.clic_item(DIALOGO_ERRORES, 6).clic_cancelar(DIALOGO_ERRORES);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam(), SESION_CON_LIMITE);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_NEAR(ancho(8.25, 0.0), 0.30, 1e-9);
}

// The alignments row: its option box gives the rebuild, comes up again and
// gives the renumbering; the number dialog's 1 is given to the alignment of
// the beam clicked, and the run ends as usual.  The saved group keeps the
// alignments with that number (a save once left them out).
TEST_P(TrabexErroresVigas, LasAlineacionesSeRehacenYSeNumeran)
{
    VENTANAS_DE_SESION(GetParam());
    GuionSesion g;
    g.registro(en_menu(0)).menu(21, 15).clic_item(-1, 0);   // rebuild
    g.puntero_en_planta(2.75, 2.5).clic_item(-1, 4);        // the box again: renumber
    g.clic_aceptar(245);                                    // from number 1
    g.clic_en_planta(11.0, 7.5);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam(), SESION_CON_LIMITE);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    planta_uni_t *pl = lee_grupo_ejemplo(2);
    ASSERT_NE(pl, nullptr);
    EXPECT_GT(arr_GetNumElementos(pl_alivigas(pl)), 1u);
    const punto_t p{11.0, 7.5};
    viga_t *vi = vi_viga_mas_cercana(&p, pl_vigas(pl), 0);
    const void *al = vi != nullptr ? vi_aliviga(vi) : nullptr;
    ASSERT_NE(al, nullptr);
    EXPECT_EQ(arr_GetPuntero(pl_alivigas(pl), 0), al);   // an alignment's number is its place
    suelta_grupo_ejemplo(pl);
}

// Leaving the alignments row for one that does not work on alignments sends
// them to their work file; the group saved at the end still holds every
// one of them, linked to its beams, and no work file is left on the drive.
TEST_P(TrabexErroresVigas, LasAlineacionesApartadasSeGrabanConLaPlanta)
{
    VENTANAS_DE_SESION(GetParam());
    GuionSesion g;
    g.registro(en_menu(0)).menu(21, 15).clic_item(-1, 0);   // rebuild
    g.registro(en_menu(0)).menu(18, 244);                    // another row: the alignments go out
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam(), SESION_CON_LIMITE);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    planta_uni_t *pl = lee_grupo_ejemplo(2);
    ASSERT_NE(pl, nullptr);
    ASSERT_GT(arr_GetNumElementos(pl_alivigas(pl)), 1u);
    const punto_t p{2.75, 0.0};
    viga_t *vi = vi_viga_mas_cercana(&p, pl_vigas(pl), 0);
    EXPECT_NE(vi != nullptr ? vi_aliviga(vi) : nullptr, nullptr);
    suelta_grupo_ejemplo(pl);
    for (const auto &e : std::filesystem::recursive_directory_iterator(unidad.raiz())) {
        const std::string n = e.path().filename().string();
        EXPECT_FALSE(n.size() == 12 && (n.rfind("ALV", 0) == 0 || n.rfind("VTA", 0) == 0) &&
                     n.substr(8) == ".TMP")
            << e.path();
    }
}

// The equal-reinforcement option of the alignments row: after the rebuild
// the line y = 0 (two beams) is picked, then the line x = 0 (three beams),
// which is refused with its box (logged in a test run); the line y = 5 (two beams) joins it and
// the end button closes the group.  The run ends as usual.
TEST_P(TrabexErroresVigas, LasAlineacionesDistintasNoSeIgualan)
{
    VENTANAS_DE_SESION(GetParam());
    GuionSesion g;
    g.registro(en_menu(0)).menu(21, 15).clic_item(-1, 0);   // rebuild
    g.puntero_en_planta(2.75, 2.5).clic_item(-1, 5);        // the box again: equal reinforcement
    g.clic_en_planta(2.75, 0.0);
    g.clic_en_planta(0.0, 7.5);                             // refused: the box is logged
    g.clic_en_planta(2.75, 5.0);
    g.puntero_en_planta(2.75, 2.5).pulsa_aqui('2');         // the group closed
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam(), SESION_CON_LIMITE);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_NE(r.ficheros[MENSAJES].find("no es igual a la primera"), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexErroresVigas, ::testing::Values("headless", "x11"));

}  // namespace
