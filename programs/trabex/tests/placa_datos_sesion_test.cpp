// The plate data of a steel column edited from TRABEX's column
// reinforcement dialog: in the calculated example job every storey of P2 is
// the simple member of the HEB series' smallest profile and its start asks
// for no plate, the anchorage zone taking the default widths.  A recorded
// session designs every column, opens P2's reinforcement dialog and its
// start's plate button: the dimension-data dialog.  Its default widths are
// cleared and the x width typed as 600 mm; accepted, the change kept and the
// job saved, the job read back holds the zone 0.60 m wide in x and the
// section's default width in y.  Cancelled, the job keeps its default
// widths.  The plate box checked instead dimensions the plate at once: the
// job read back holds its data and a dimensioned plate.  Headless and, where an X server can be started, on X11.
//
// Closing asks twice: whether to end the session, then "Hay 2 grupos
// cambiados sin guardar. ¿Guardar el que se muestra?".  The second box is
// the floor program's: the fixture makes P2 steel in the job alone, so the
// floor groups it stands on still hold it as the 0.30 x 0.30 concrete
// column, and reading them moves their supports onto the HEB's size.  Once
// saved the groups agree with the job and the next session closes with the
// first box alone.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "array.h"
#include "bibperf.h"
#include "cotas.h"
#include "datancl.h"
#include "fobra.h"
#include "obra.h"
#include "piezas.h"
#include "plat_entrada.h"
#include "prueba_ejemplo_calculado.h"
#include "prueba_miembro.h"
#include "prueba_sesion.h"
#include "resancl.h"
#include "serperf.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "velkconf.h"
#include "velkstr.h"
#include "ventanas_sesion.h"
#include "placa_sesion_prueba.h"

namespace {

const char *const EJEMPLO = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";
const int16_t ARMADO = 4173, DATOS_PLACA = 1;
const int16_t CALCULAR_PLACA = 23, ANCHOS_DEFECTO = 24, ANCHO_X = 26;

class TrabexDatosPlaca : public SesionPlacaP2 {
protected:
    double ancho_x_perfil = 0.0, ancho_y_perfil = 0.0;

    ResultadoSesion corre(const GuionSesion &g, const char *ventanas)
    {
        return SesionEjemplo::corre(g, ventanas, SESION_MENUS_DE_PRUEBA | SESION_CON_LIMITE);
    }
    // P2 made steel on every storey, its start without a plate, and the job
    // calculated.
    void prepara()
    {
        array_t *series = NULL;
        p2_de_acero(&series);
        if (HasFatalFailure()) return;
        double ax = 0, ay = 0, dx = 0, dy = 0;
        datancl_dimensiones_perfil(vdefObra.pilar[pilar].planta[0].pieza, NULL, series, CIERTO, &ax, &ay, &dx, &dy);
        ancho_x_perfil = ax;
        ancho_y_perfil = ay;
        sin_placa_y_calcula();
    }
    const datancl_t *datos_leidos()
    {
        lee_obra();
        if (HasFatalFailure()) return nullptr;
        return vdefObra.pilar[pilar].dat_placa_anclaje;
    }
};

TEST_P(TrabexDatosPlaca, UnAnchoDeLaZonaDeAnclajeCambiadoQuedaEnLaObra)
{
    VENTANAS_DE_SESION(GetParam());
    prepara();
    if (HasFatalFailure()) return;
    GuionSesion g = hasta_la_placa();
    g.clic_item(DATOS_PLACA, ANCHOS_DEFECTO);
    g.clic_item(DATOS_PLACA, ANCHO_X).tecla_item(DATOS_PLACA, ANCHO_X, PLAT_VK_END);
    for (int i = 0; i < 10; i++) g.tecla_item(DATOS_PLACA, ANCHO_X, PLAT_VK_BACK);
    g.teclas_item(DATOS_PLACA, ANCHO_X, "600");
    g.clic_aceptar(DATOS_PLACA);
    g.clic_aceptar(ARMADO).clic_aceptar(-1);   // kept: "yes"
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1).clic_aceptar(-1);   // ended; the groups saved
    ResultadoSesion r = corre(g, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    const datancl_t *d = datos_leidos();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->calcular_placa);
    ASSERT_NE(d->anclaje, nullptr);
    EXPECT_FALSE(d->anclaje->anchos_por_defecto);
    EXPECT_NEAR(d->anclaje->ancho_x_anclaje, 0.60, 1e-6);
    // the default y width of the designed section (never below the smallest HEB's)
    EXPECT_GE(d->anclaje->ancho_y_anclaje, ancho_y_perfil + 0.2 - 1e-6);
}

TEST_P(TrabexDatosPlaca, CancelarDejaLosDatosComoEstaban)
{
    VENTANAS_DE_SESION(GetParam());
    prepara();
    if (HasFatalFailure()) return;
    GuionSesion g = hasta_la_placa();
    g.clic_item(DATOS_PLACA, ANCHOS_DEFECTO);
    g.clic_item(DATOS_PLACA, ANCHO_X).tecla_item(DATOS_PLACA, ANCHO_X, PLAT_VK_END);
    for (int i = 0; i < 10; i++) g.tecla_item(DATOS_PLACA, ANCHO_X, PLAT_VK_BACK);
    g.teclas_item(DATOS_PLACA, ANCHO_X, "600");
    g.clic_cancelar(DATOS_PLACA);
    g.clic_cancelar(ARMADO);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1).clic_aceptar(-1);   // ended; the groups saved
    ResultadoSesion r = corre(g, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    const datancl_t *d = datos_leidos();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->calcular_placa);
    ASSERT_NE(d->anclaje, nullptr);
    EXPECT_TRUE(d->anclaje->anchos_por_defecto);
    EXPECT_NEAR(d->anclaje->ancho_x_anclaje, 0.0, 1e-9);
    EXPECT_NEAR(d->anclaje->ancho_y_anclaje, 0.0, 1e-9);
}

TEST_P(TrabexDatosPlaca, LaPlacaPedidaSeDimensionaAlMomento)
{
    VENTANAS_DE_SESION(GetParam());
    prepara();
    if (HasFatalFailure()) return;
    GuionSesion g = hasta_la_placa();
    g.clic_item(DATOS_PLACA, CALCULAR_PLACA);
    g.clic_aceptar(DATOS_PLACA);
    g.clic_aceptar(ARMADO).clic_aceptar(-1);   // kept: "yes"
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1).clic_aceptar(-1);   // ended; the groups saved
    ResultadoSesion r = corre(g, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    const datancl_t *d = datos_leidos();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->calcular_placa);
    ASSERT_NE(d->placa, nullptr);
    EXPECT_EQ(d->anclaje, nullptr);
    const pilar_t &p = vdefObra.pilar[pilar];
    ASSERT_NE(p.result, nullptr);
    const resancl_t *res = p.result->res_placa_anclaje;
    ASSERT_NE(res, nullptr);
    EXPECT_EQ(res->error_dim, 0);
    ASSERT_NE(res->placa, nullptr);
    // a plate wider than the section, with its bolts
    EXPECT_GT(res->placa->ancho_x, ancho_x_perfil);
    EXPECT_GT(res->placa->ancho_y, ancho_y_perfil);
    ASSERT_NE(res->placa->coord_pernos, nullptr);
    EXPECT_GE(arr_GetNumElementos(res->placa->coord_pernos), 2u);
}

// The groups saved with the steel P2 are not changed again: the next
// session opens and closes with the one box that ends it.
TEST_P(TrabexDatosPlaca, LosGruposGuardadosConElPilarDeAceroNoVuelvenACambiar)
{
    VENTANAS_DE_SESION(GetParam());
    prepara();
    if (HasFatalFailure()) return;
    GuionSesion g = hasta_la_placa();
    g.clic_cancelar(DATOS_PLACA);
    g.clic_cancelar(ARMADO);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1).clic_aceptar(-1);   // ended; the groups saved
    ResultadoSesion r = corre(g, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    GuionSesion otra;
    otra.registro(fuera_de_menus()).cierra().clic_aceptar(-1);   // ended, nothing to save
    r = corre(otra, GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
}

// The job-data listing of the floor mode's listings box (its first row)
// lists, in its materials chapter, the steels of the plate dimensioned for
// P2: the plate steel and the bolt steel, printed on the job's ".tst" the
// listing box offers.  Without the plate listing the chapter said "Opción
// no disponible en esta versión".
TEST_P(TrabexDatosPlaca, ElListadoDeDatosDeObraDaLosMaterialesDeLaPlaca)
{
    VENTANAS_DE_SESION(GetParam());
    prepara();
    if (HasFatalFailure()) return;
    GuionSesion g = hasta_la_placa();
    g.clic_item(DATOS_PLACA, CALCULAR_PLACA);
    g.clic_aceptar(DATOS_PLACA);
    g.clic_aceptar(ARMADO).clic_aceptar(-1);   // kept: "yes"
    g.registro(en_menu(1)).menu(11, 41).clic_item(-1, 0).clic_aceptar(1115).clic_aceptar(-1).clic_aceptar(-1);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1).clic_aceptar(-1);   // ended; the groups saved
    ResultadoSesion r = corre(g, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    const std::string t = UnidadPrueba::lee(unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.tst"));
    ASSERT_NE(t.find("Materiales utilizados"), std::string::npos) << t;
    EXPECT_EQ(t.find("no disponible"), std::string::npos) << t;
    const size_t aceros = t.find("- Aceros:");
    ASSERT_NE(aceros, std::string::npos) << t;
    const size_t placas = t.find("- Placas:", aceros), pernos = t.find("- Pernos:", aceros);
    ASSERT_NE(placas, std::string::npos) << t;
    ASSERT_NE(pernos, std::string::npos) << t;
    EXPECT_NE(t.find("Acero: ", placas), std::string::npos) << t;   // the plate steel's line
    EXPECT_NE(t.find("Acero: ", pernos), std::string::npos) << t;   // the bolt steel's line
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexDatosPlaca, ::testing::Values("headless", "x11"));

}  // namespace
