// TRABEX's results row on the calculated example job whose group 2 carries
// the force envelopes of its beams (prueba_fuerzas_vigas.h: each bar sags
// 3 at mid-span, its shear from +2 to -2, one bar a beam).  Menu 1 row 6
// opens the results box, which offers the beam envelopes; the view's
// dialog accepted, a click on the beam (0, 0)-(5.5, 0) shows its
// alignment's envelopes: the picture taken while the view shows them (the
// build of TRABEX that pictures it) has the sagging moment in colour 13
// half a metre a unit off the axis at mid-span (1.5 m above it), and the
// plan without the view has nothing there.  The second button removes
// the view and reopens the dialog, cancelled: the option ends, the box
// comes up again and is cancelled; the run ends with exit code 0 and says
// nothing is missing.  Headless and on X11.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dxcolor.h"
#include "fpe.h"
#include "fobra.h"
#include "grupo_ejemplo.h"
#include "aliviga.h"
#include "prueba_ejemplo_calculado.h"
#include "prueba_fuerzas_vigas.h"
#include "prueba_sesion.h"
#include "prueba_sesion_captura.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "vdefobra.h"
#include "velkconf.h"
#include "ventanas_sesion.h"

namespace {

const int16_t DIALOGO_OPCIONES = 212;

class TrabexEnvolventes : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    void TearDown() override
    {
        if (vdefObra.nombre != NULL) obra_libera(&vdefObra);
        UnidadEjemplo::TearDown();
    }
    // The example job calculated, with the force files of group 2's beams.
    void calcula()
    {
        ASSERT_TRUE(prueba_quita_pantallas_ejemplo(OBRA_EJEMPLO));
        ASSERT_TRUE(prueba_calcula_ejemplo(OBRA_EJEMPLO, [](uint16_t, uint16_t, uint16_t) {
            return prueba_conjunto_t{{5.0, 0.1, 0.1}};
        }));
        ASSERT_TRUE(con_obra_ejemplo([](obra_t &o) {
            EXPECT_TRUE(prueba_fuerzas_vigas_grupo(2, 3.0, 2.0));
            EXPECT_TRUE(fpe_existen(&o, FALSO)) << "the force files written";
            EXPECT_TRUE(o.calculada);
        }));
        // the group as the program reads it: its alignments with their data
        planta_uni_t *pl = lee_grupo_ejemplo(2);
        ASSERT_NE(pl, nullptr);
        int con_datos = 0;
        for (uint32_t k = 0; pl_alivigas(pl) != NULL && k < arr_GetNumElementos(pl_alivigas(pl)); k++)
            con_datos += alvi_tiene_datos((aliviga_t *)arr_GetPuntero(pl_alivigas(pl), k)) ? 1 : 0;
        const int rehacer = pl_rehacer_alivigas(pl);
        suelta_grupo_ejemplo(pl);
        EXPECT_GT(con_datos, 0);
        EXPECT_EQ(rehacer, 0);
    }
    ResultadoSesion corre_captura(const GuionSesion &g, const char *ventanas)
    {
        std::filesystem::remove(unidad.en("SESIONES/DATOS/ENVOLV.PNG"));
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        entorno.pon(CONF_CAPTURA, "1");
        return prueba_ejecuta_programa(unidad, "/usr/bin/timeout", {"-k", "5", "120", TRABEX_CAPTURAS, "EJEMPLO", "/G:2"},
                                       {ERRORES, MENSAJES, CONF_CAPTURA_ZONAS, CONF_CAPTURA_PNG,
                                        PRUEBA_CAPTURA_ENVOLVENTES_ZONAS},
                                       ventanas);
    }
};

TEST_P(TrabexEnvolventes, LaCajaDaLasEnvolventesDeLaVigaPicada)
{
    VENTANAS_DE_SESION(GetParam());
    ASSERT_NO_FATAL_FAILURE(calcula());
    GuionSesion g;
    g.registro(en_menu(1)).menu(6, 37).clic_item(-1, 0);   // the box: beam envelopes
    g.clic_aceptar(DIALOGO_OPCIONES);
    g.clic_en_planta(2.75, 0.0);
    g.puntero_en_planta(2.75, 0.5);
    g.puntero_en_planta(2.75, 0.5).pulsa_aqui('2');          // the view removed, the dialog again
    g.clic_cancelar(DIALOGO_OPCIONES);
    g.puntero_en_planta(2.75, 2.5).clic_aceptar(-1);        // the box again: its one button, cancel
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre_captura(g, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    ASSERT_FALSE(r.ficheros[PRUEBA_CAPTURA_ENVOLVENTES_ZONAS].empty()) << "no picture while the view shows" << r.ficheros[MENSAJES] << r.ficheros[MENSAJES];
    const CapturaPlano vista(r.ficheros[PRUEBA_CAPTURA_ENVOLVENTES_ZONAS], PRUEBA_CAPTURA_ENVOLVENTES_PNG);
    ASSERT_TRUE(vista.leida());
    const uint32_t m_mas = pal_Color(13) & 0xFFFFFF;
    auto tiene = [&](const CapturaPlano &c, double x, double y, uint32_t color) {
        for (uint32_t v : c.zona(x, y, 0.08))
            if ((v & 0xFFFFFF) == color) return true;
        return false;
    };
    // the parabola 4 m t (1 - t) half a metre a unit above the axis
    for (double x : {1.0, 2.75, 4.5}) {
        const double t = x / 5.5, y = 0.5 * 4.0 * 3.0 * t * (1.0 - t);
        EXPECT_TRUE(tiene(vista, x, y, m_mas)) << "the sagging moment at x = " << x;
        EXPECT_FALSE(tiene(vista, x, y + 0.6, m_mas)) << "nothing above it at x = " << x;
    }
    // the same plan without the view
    GuionSesion g0;
    g0.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r0 = corre(g0, GetParam(), SESION_CAPTURA | SESION_CON_LIMITE);
    ASSERT_EQ(r0.codigo, 0) << r0.ficheros[ERRORES];
    const CapturaPlano sin(r0);
    ASSERT_TRUE(sin.leida());
    for (double x : {1.0, 2.75, 4.5}) {
        const double t = x / 5.5, y = 0.5 * 4.0 * 3.0 * t * (1.0 - t);
        EXPECT_FALSE(tiene(sin, x, y, m_mas)) << "the plan without the view at x = " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexEnvolventes, ::testing::Values("headless", "x11"));

}  // namespace
