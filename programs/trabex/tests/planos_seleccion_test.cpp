// The drawings row of the floor mode on the example job, as a user meets
// it: the plan selection dialog opens on the job's plan list; a plan is
// added (the floor mode offers floor and load plans), given groups 1 to 2
// and the DXF device with the options beside the table and its cells, and
// accepted; the composition dialog opens on its sheets and is closed.  The
// job's plan list then holds it at version 42, and the run draws each
// group's floor sheet and enters it into the composition list.  A cancel
// leaves the list as it was.  Headless and on X11.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "dlgcomp.h"
#include "dlgselpl.h"
#include "plat_entrada.h"
#include "planos.h"
#include "prueba_perifericos.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "sesion_ejemplo.h"
#include "tipopl.h"
#include "unidad_trabex.h"
#include "ventanas_sesion.h"

namespace {

const int16_t D = DLGSELPL_DIALOGO;

class TrabexPlanosSeleccion : public SesionEjemplo {
protected:
    void SetUp() override
    {
        SesionEjemplo::SetUp();
        prueba_instala_perifericos(unidad);
        std::filesystem::remove(dat / "LPL.LPL");
    }
    // A cell of the plan table clicked (x, y in hundredths of the cells' window).
    static void celda(GuionSesion &g, int x, int veces = 1)
    {
        for (int i = 0; i < veces; i++) g.clic_celdas(D, DLGSELPL_LISTA, x, 3, 100, 100);
    }
    static void teclea(GuionSesion &g, int16_t item, const char *texto)
    {
        g.clic_item(D, item).tecla_item(D, item, PLAT_VK_END);
        for (int i = 0; i < 6; i++) g.tecla_item(D, item, PLAT_VK_BACK);
        g.teclas_item(D, item, texto);
    }
    // The drawings row; a plan added and made a floor plan of groups 1 to 2
    // on the DXF device (the third), then accepted or cancelled.
    static GuionSesion sesion(bool acepta)
    {
        GuionSesion g;
        g.registro(en_menu(1)).menu(22, 53);
        g.clic_item(D, DLGSELPL_MAS);                      // the first kind the floor mode offers: floor plans
        teclea(g, DLGSELPL_GRUPO_FINAL, "2");
        teclea(g, DLGSELPL_GRUPO_INICIAL, "1");
        celda(g, 78, 2);                                   // the device
        g.elige_popup(D, DLGSELPL_POPUP_CELDA, 2);
        if (acepta) g.clic_aceptar(D).clic_cancelar(DLGCOMP_DIALOGO);   // the composition, closed
        else g.clic_cancelar(D);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }
    static std::vector<std::string> lineas(const std::string &texto)
    {
        std::vector<std::string> v;
        std::istringstream in(texto);
        for (std::string l; std::getline(in, l);) {
            if (!l.empty() && l.back() == '\r') l.pop_back();
            v.push_back(l);
        }
        return v;
    }
    void acepta(const char *ventanas)
    {
        ResultadoSesion r = corre(sesion(true), ventanas);
        ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
        // accepted in the floor mode, the plans go to the composition, whose dialog the script closed
        EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
        // the list as the dialog saved it
        const std::string texto = UnidadPrueba::lee(dat / "LPL.LPL");
        ASSERT_FALSE(texto.empty());
        EXPECT_EQ(lineas(texto)[0].substr(0, 3), "42\t");
        tipo_plano_t t = {};
        ASSERT_TRUE(tpl_lee_tipo_plano(NULL, "/usr/VELK/Q8W/DATOS/EJEMPLO.DAT", "LPL", &t, 3, 100, 3, 20, NULL, NULL,
                                       0, NULL));
        ASSERT_EQ(t.numero, 1);
        EXPECT_EQ(t.lista[0].tipo, PLANO_PLANTA);
        EXPECT_EQ(t.lista[0].periferico, 2);
        EXPECT_TRUE(t.lista[0].dibujar);
        EXPECT_EQ(t.lista[0].u.pl_planta.inicial, 1);
        EXPECT_EQ(t.lista[0].u.pl_planta.final, 2);
        tpl_libera_tipo_plano(&t);
        // the composition list: the DXF device's section, a family a group, each naming its sheet
        const std::vector<std::string> l = lineas(UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST")));
        ASSERT_GT(l.size(), 5u);
        EXPECT_EQ(l[2], PRUEBA_PERIFERICOS[2]);
        int hojas = 0;
        for (const std::string &s : l)
            if (s.find("EJEMPLO.TMP") != std::string::npos &&
                (s.find("PL01GR01.FPL") != std::string::npos || s.find("PL01GR02.FPL") != std::string::npos))
                hojas++;
        EXPECT_EQ(hojas, 2);
    }
};

TEST_F(TrabexPlanosSeleccion, UnPlanoDePlantaAnyadidoYAceptado) { acepta("headless"); }

TEST_F(TrabexPlanosSeleccion, UnPlanoDePlantaAnyadidoYAceptadoEnX11)
{
    VENTANAS_DE_SESION("x11");
    acepta("x11");
}

// Cancelled: no list written, nothing drawn.
TEST_F(TrabexPlanosSeleccion, CanceladoNoCambiaLaLista)
{
    std::filesystem::remove(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST"));
    ResultadoSesion r = corre(sesion(false), "headless");
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_FALSE(std::filesystem::exists(dat / "LPL.LPL"));
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST")));
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
}

// Row 26 of the column-entry mode opens the same dialog over the main
// program's kinds: a plan added (column details, the first of them),
// switched off (the first click on its first cell edits it) and made a
// beam plan with the kind pop-up over its cell, accepted; the list holds
// it, and with nothing to produce no sheet is drawn.  The floor mode's
// dialog, which offers floor and load plans only, then keeps it in the
// list it saves.
TEST_F(TrabexPlanosSeleccion, LaFilaDePlanosDeLaEntradaDePilares)
{
    std::filesystem::remove(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST"));
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(26, 746);
    g.clic_item(D, DLGSELPL_MAS);
    celda(g, 1);
    celda(g, 30, 2);
    g.elige_popup(D, DLGSELPL_POPUP_CELDA, 2);   // the third offered kind: beam plans
    g.clic_aceptar(D);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(en_menu(1)).menu(22, 53);             // the floor mode's dialog
    g.clic_item(D, DLGSELPL_MAS).clic_item(D, DLGSELPL_MENOS);
    g.clic_aceptar(D);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, "headless", SESION_MENUS_DE_PRUEBA);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    tipo_plano_t t = {};
    ASSERT_TRUE(tpl_lee_tipo_plano(NULL, "/usr/VELK/Q8W/DATOS/EJEMPLO.DAT", "LPL", &t, 3, 100, 3, 20, NULL, NULL, 0,
                                   NULL));
    ASSERT_EQ(t.numero, 1);
    EXPECT_EQ(t.lista[0].tipo, PLANO_VIGAS);
    EXPECT_FALSE(t.lista[0].dibujar);
    EXPECT_TRUE(t.lista[0].con_cuadro);
    tpl_libera_tipo_plano(&t);
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST")));
}

}   // namespace
