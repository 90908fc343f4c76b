// TRABEX driven through a recorded session on the example job made a job of
// concrete code 5: the job options row of the second menu, its slab options
// group, the slab options page with the covers of normal slabs changed and
// the slab numbering made to include the group, the question on keeping
// them as the code's defaults answered yes.  Checked on the installed slab
// options and beam options of the code the program writes, headless and,
// where Xvfb is installed, on an X11 screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fobra.h"
#include "obra.h"
#include "obramat.h"
#include "opccalc.h"
#include "plat_entrada.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "servidor_x_prueba.h"
#include "tabarmlo.h"
#include "unidad_trabex.h"
#include "vdefobra.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkstr.h"

namespace {

const char *const EJEMPLO = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";

class TrabexCriterios : public UnidadEjemplo {
protected:
    void SetUp() override
    {
        UnidadEjemplo::SetUp();
        // the example job of code 5 (the slab options group is that code's)
        conf_lee_internacional(NULL);
        obra_crea(&vdefObra, CIERTO, CIERTO);
        vdefObra.nombre = cad_duplica(EJEMPLO);
        ASSERT_TRUE(obra_lee(&vdefObra, NULL));
        obra_cambia_norma_hormigon(&vdefObra, 5);   // its materials and tables those of the code
        ASSERT_NE(vdefObra.datosRes.opcVigas, nullptr);
        vdefObra.datosRes.opcVigas->crit_numeracion_losas = CRITNUML_NO_INCLUIR_GRUPO;
        obra_graba(&vdefObra);
        obra_libera(&vdefObra);
        // the code's installed beam options absent: the program starts from the defaults
        char *f = opccalc_nombre_opcvigas(5);
        vdir_borra_fichero(f);
        cad_libera(f);
    }
    ResultadoSesion corre(const GuionSesion &g, const char *ventanas)
    {
        std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
        std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/ERR_TEST.LST"));
        UnidadPrueba::escribe(unidad.en("SESIONES/DATOS/PRUEBA.log"), g.texto());
        UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), "RS\\SESIONES\\DATOS\\PRUEBA.log");
        EntornoPrueba entorno("VELKTEST", "1");
        return prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"EJEMPLO", "/G:2"}, {ERRORES, MENSAJES}, ventanas);
    }
    // A field's text replaced by texto, then the focus moved to otro.
    static void teclea(GuionSesion &g, int16_t d, int16_t item, const char *texto, int16_t otro)
    {
        g.clic_item(d, item).tecla_item(d, item, PLAT_VK_END);
        for (int i = 0; i < 8; i++) g.tecla_item(d, item, PLAT_VK_BACK);
        g.teclas_item(d, item, texto).clic_item(d, otro);
    }
    // The job options row, group 14 (the slab options page): row 5 the
    // covers of normal slabs (dialog 603: 4.5 top, 3.5 bottom), row 12 the
    // slab numbering (dialog 3006: with the group, separator "-"), the page
    // left (its only button), "#381#" answered yes; then the program left.
    static GuionSesion sesion()
    {
        GuionSesion g;
        g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
        g.registro(en_menu(1)).menu(23, 54).clic_item(-1, 14);
        g.clic_item(-1, 4);
        teclea(g, 603, 8, "4.5", 9);
        teclea(g, 603, 9, "3.5", 8);
        g.clic_aceptar(603);
        g.clic_item(-1, 11);
        g.clic_item(3006, 3);
        teclea(g, 3006, 8, "-", 3);
        g.clic_aceptar(3006);
        g.clic_aceptar(-1);   // the page's only button, its cancel
        g.clic_aceptar(-1);   // "#381#": yes
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }
    void comprueba(ResultadoSesion r)
    {
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
        // the code's slab options, installed
        tablaArm_t t{};
        tabarmlo_inicializa(&t, 5);
        EXPECT_DOUBLE_EQ(t.recub_losas[0], 4.5);
        EXPECT_DOUBLE_EQ(t.recub_losas[1], 3.5);
        tabarmlo_libera_tablas(&t);
        // the code's beam options: the numbering taken as the default
        char *f = opccalc_nombre_opcvigas(5);
        EXPECT_TRUE(vdir_existe_fichero(f));
        cad_libera(f);
        opcVigas_t *def = opccalc_lee_opcvigas(5, NULL);
        ASSERT_NE(def, nullptr);
        EXPECT_EQ(def->crit_numeracion_losas, CRITNUML_INCLUIR_GRUPO);
        EXPECT_STREQ(def->separador_numeracion_losas, "-");
        opccalc_libera_opcvigas(def);
        // the job's own beam options, as the program stored them
        obra_crea(&vdefObra, CIERTO, CIERTO);
        vdefObra.nombre = cad_duplica(EJEMPLO);
        ASSERT_TRUE(obra_lee(&vdefObra, NULL));
        EXPECT_EQ(vdefObra.datosRes.opcVigas->crit_numeracion_losas, CRITNUML_INCLUIR_GRUPO);
        EXPECT_STREQ(vdefObra.datosRes.opcVigas->separador_numeracion_losas, "-");
        obra_libera(&vdefObra);
    }
};

TEST_F(TrabexCriterios, OpcionesDeLosasDesdeLasOpcionesDeLaObra)
{
    comprueba(corre(sesion(), "headless"));
}

TEST_F(TrabexCriterios, OpcionesDeLosasDesdeLasOpcionesDeLaObraEnX11)
{
    ServidorX x;
    if (!x.arranca()) GTEST_SKIP() << x.error();
    EntornoPrueba pantalla("DISPLAY", x.pantalla().c_str());
    comprueba(corre(sesion(), "x11"));
}

}   // namespace
