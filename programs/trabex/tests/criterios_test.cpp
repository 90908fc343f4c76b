// TRABEX driven through recorded sessions reaching the design criteria from
// its menus.  On the example job made a job of concrete code 5: the job
// options row of the second menu, its slab options group, the slab options
// page with the covers of normal slabs changed and the slab numbering made
// to include the group, the question on keeping them as the code's
// defaults answered yes; checked on the installed slab options and beam
// options of the code and on the job's own options.  On the example job:
// the lattice joist's configuration button of the beam type dialog, a
// lattice width added.  Headless and, where Xvfb is installed, on X11.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "dsv.h"
#include "fobra.h"
#include "obra.h"
#include "obramat.h"
#include "opccalc.h"
#include "plat_entrada.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "sesion_ejemplo.h"
#include "tabarmlo.h"
#include "unidad_trabex.h"
#include "vdefobra.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkstr.h"
#include "ventanas_sesion.h"

namespace {

class TrabexCriterios : public SesionEjemplo {
protected:
    void SetUp() override
    {
        SesionEjemplo::SetUp();
        // the example job of code 5 (the slab options group is that code's)
        ASSERT_TRUE(con_obra_ejemplo(
            [](obra_t &o) {
                obra_cambia_norma_hormigon(&o, 5);   // its materials and tables those of the code
                ASSERT_NE(o.datosRes.opcVigas, nullptr);
                o.datosRes.opcVigas->crit_numeracion_losas = CRITNUML_NO_INCLUIR_GRUPO;
                obra_graba(&o);
            },
            CIERTO));
        // the code's installed beam options absent: the program starts from the defaults
        char *f = opccalc_nombre_opcvigas(5);
        vdir_borra_fichero(f);
        cad_libera(f);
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
        EXPECT_TRUE(con_obra_ejemplo(
            [](const obra_t &o) {
                EXPECT_EQ(o.datosRes.opcVigas->crit_numeracion_losas, CRITNUML_INCLUIR_GRUPO);
                EXPECT_STREQ(o.datosRes.opcVigas->separador_numeracion_losas, "-");
            },
            CIERTO));
    }
};

TEST_F(TrabexCriterios, OpcionesDeLosasDesdeLasOpcionesDeLaObra)
{
    comprueba(corre(sesion(), "headless"));
}

TEST_F(TrabexCriterios, OpcionesDeLosasDesdeLasOpcionesDeLaObraEnX11)
{
    VENTANAS_DE_SESION("x11");
    comprueba(corre(sesion(), "x11"));
}

// Keys typed into the cell being edited of list item i of dialog d (the
// list's edit control inside its cells' window), ended with Enter.
std::string teclas_celda(int16_t d, int16_t i, const std::string &texto)
{
    std::string r;
    const std::string camino = "4\t" + std::to_string(i + 1000) + "\t100\t101\t100";
    auto tecla = [&](uint32_t vk) {
        r += "t\t" + std::to_string(d) + "\t" + camino + "\t256\t" + std::to_string(vk) + "\t1\t0\t0\t\n";
        r += "t\t" + std::to_string(d) + "\t" + camino + "\t257\t" + std::to_string(vk) + "\t3221225473\t0\t0\t\n";
    };
    for (unsigned char c : texto) tecla(c == '.' ? 0xBE : c);
    tecla(13);
    return r;
}

// On the example job (concrete code 1): the beam row of the first menu
// opens the beam type dialog; the lattice joist kind picked (its group and
// position buttons), its configuration button (item 23) opens the lattice
// girders (dialog 4168), a row added (item 21), its width typed as 55 cm
// and accepted; the beam type dialog cancelled, the program left.  The job
// read back holds one width more, 0.55 m among them.
class TrabexCelosias : public SesionEjemplo {
protected:
    uint16_t anchos_de_la_obra(bool *con55)
    {
        uint16_t n = 0;
        *con55 = false;
        EXPECT_TRUE(con_obra_ejemplo(
            [&](const obra_t &o) {
                const opcVigas_t *v = o.datosRes.opcVigas;
                n = v != nullptr ? v->num_anchos_vigas_celosia : 0;
                for (uint16_t i = 0; i < n; i++) *con55 = *con55 || std::abs(v->viga_celosia[i].ancho - 0.55) < 1e-9;
            },
            CIERTO));
        return n;
    }
    void corre_y_comprueba(const char *ventanas)
    {
        bool con55 = true;
        const uint16_t antes = anchos_de_la_obra(&con55);
        EXPECT_FALSE(con55);
        int16_t grupo = -1, posicion = -1;
        for (int16_t g = 0; g < NUM_SUB_MENUS && grupo < 0; g++)
            for (int16_t p = 0; p < m_numBmpDeSubMenu[g] && grupo < 0; p++)
                if (dsv_entrada(dsv_entrada_de_menu(g, p))->tipo == VCELOSIA) grupo = g, posicion = p;
        ASSERT_GE(grupo, 0);
        GuionSesion g;
        g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
        g.registro(en_menu(0)).menu(4, 2).clic_item(4201, (int16_t)(2 + grupo)).clic_item(4201, (int16_t)(9 + posicion));
        g.clic_item(4201, 23).clic_item(4168, 21).clic_celdas(4168, 19, 15, 1, 100, 100);
        g.registro(teclas_celda(4168, 19, "55")).clic_aceptar(4168);
        g.clic_cancelar(4201);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        ResultadoSesion r = corre(g, ventanas);
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
        EXPECT_EQ(anchos_de_la_obra(&con55), antes + 1);
        EXPECT_TRUE(con55);
    }
};

TEST_F(TrabexCelosias, LaConfiguracionDeLaViguetaAnyadeUnAncho) { corre_y_comprueba("headless"); }

TEST_F(TrabexCelosias, LaConfiguracionDeLaViguetaAnyadeUnAnchoEnX11)
{
    VENTANAS_DE_SESION("x11");
    corre_y_comprueba("x11");
}

}   // namespace
