// The plate editor of a calculated steel column in TRABEX.  In the
// calculated example job P2 is a member of the smallest HEB on every
// storey; a recorded session designs every column, opens P2's
// reinforcement dialog and its start's plate button, asks for a plate
// (the box turned on, off and on again; dimensioned at once) and presses
// the button again: the plate is
// calculated, so the editor opens.  There it makes the plate 600 x 600 mm,
// types 25 mm as the thickness,
// sets two stiffeners parallel to x on the stiffeners' tab, types 100 mm
// as the x width (refused with the range box), opens the sheet and closes
// it, and accepts; the column's change is kept and the job saved.  The job
// read back holds the plate 25 mm thick with its two stiffeners, and the
// plate's sheet drawn from it into a plot file holds every view.  Headless
// and, where an X server can be started, on X11.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "array.h"
#include "convers.h"
#include "datancl.h"
#include "fobra.h"
#include "obra.h"
#include "piezas.h"
#include "placa_sesion_prueba.h"
#include "placancl.h"
#include "planplac.h"
#include "placas.h"
#include "plat_entrada.h"
#include "prueba_fpl.h"
#include "prueba_sesion.h"
#include "resancl.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "velkdir.h"
#include "ventanas_sesion.h"
#include "vplan.h"
#include "vplan_atributos.h"

namespace {

const int16_t ARMADO = 4173, DATOS_PLACA = 1, EDITOR = 3, HOJA = 4;
const int16_t CALCULAR_PLACA = 23;
const int16_t LENGUETAS = 3, ESPESOR = 11, ANCHO_X = 7, ANCHO_Y = 9, RIG_X = 24, VER_HOJA = 1;

class TrabexEditorPlaca : public SesionPlacaP2 {
protected:
    ResultadoSesion corre(const GuionSesion &g, const char *ventanas)
    {
        return SesionEjemplo::corre(g, ventanas, SESION_MENUS_DE_PRUEBA | SESION_CON_LIMITE);
    }
    void prepara()
    {
        array_t *series = NULL;
        p2_de_acero(&series);
        if (HasFatalFailure()) return;
        sin_placa_y_calcula();
    }
    // P2's start plate button, with its plate asked for and dimensioned.
    GuionSesion con_placa() const
    {
        GuionSesion g = hasta_la_placa();
        g.clic_item(DATOS_PLACA, CALCULAR_PLACA);
        g.clic_aceptar(DATOS_PLACA);
        return g;
    }
    static void borra_y_teclea(GuionSesion &g, int16_t item, const char *t)
    {
        g.clic_item(EDITOR, item).tecla_item(EDITOR, item, PLAT_VK_END);
        for (int i = 0; i < 10; i++) g.tecla_item(EDITOR, item, PLAT_VK_BACK);
        g.teclas_item(EDITOR, item, t);
    }
    // The tab strip of 60 columns recorded 600 pixels wide: tabs of 15 columns.
    static void lengueta(GuionSesion &g, int k) { g.clic_en_item(EDITOR, LENGUETAS, 75 + 150 * k, 5, 600, 180); }
    const resancl_t *resultado()
    {
        lee_obra();
        if (HasFatalFailure()) return nullptr;
        const pilar_t &p = vdefObra.pilar[pilar];
        return p.result != nullptr ? p.result->res_placa_anclaje : nullptr;
    }
};

TEST_P(TrabexEditorPlaca, LaPlacaEditadaQuedaEnLaObraYSuHojaTieneTodasLasVistas)
{
    VENTANAS_DE_SESION(GetParam());
    prepara();
    if (HasFatalFailure()) return;
    GuionSesion g = con_placa();
    g.clic_item(ARMADO, (int16_t)(99 + 18 * plantas + 12));   // now the editor
    borra_y_teclea(g, ANCHO_X, "600");   // room for stiffeners
    borra_y_teclea(g, ANCHO_Y, "600");
    borra_y_teclea(g, ESPESOR, "25");
    lengueta(g, 2);                      // the stiffeners
    g.elige_popup(EDITOR, RIG_X, 2);     // two parallel to x
    lengueta(g, 0);                      // the plate again
    borra_y_teclea(g, ANCHO_X, "100");
    lengueta(g, 1);                      // leaving the width reads it: refused (the box logged)
    g.clic_item(EDITOR, VER_HOJA).clic_aceptar(HOJA);
    g.clic_aceptar(EDITOR);
    g.clic_aceptar(ARMADO).clic_aceptar(-1);   // kept: "yes"
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1).clic_aceptar(-1);   // ended; the groups saved
    ResultadoSesion r = corre(g, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_NE(r.ficheros[MENSAJES].find("entre 101 y 1999 mm"), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    const resancl_t *res = resultado();
    ASSERT_NE(res, nullptr);
    ASSERT_NE(res->placa, nullptr);
    EXPECT_NEAR(res->placa->espesor, 0.025, 1e-9);
    EXPECT_EQ(res->placa->num_rig_paralelos_x, 2);
    EXPECT_GT(res->placa->espesor_rig_paralelos_x, 0.0);
    EXPECT_NEAR(res->placa->ancho_x, 0.6, 1e-9);   // the refused width left it
    EXPECT_NEAR(res->placa->ancho_y, 0.6, 1e-9);
    // its sheet, as the construction drawings will draw it, into a plot file
    planplac_registra_vistas();
    static const bool unidades = (conv_inicia(), true);   // the unit texts, once a process
    (void)unidades;
    const pilar_t &p = vdefObra.pilar[pilar];
    array_t *refs = arr_Crear(0, elem_CADENA, 0);
    arr_AnyadirCADENA(refs, "P2");
    vdir_crea_directorios_de_fichero("/PLANOS/PLACA.FPL");
    vplan_salida_t *s = vplan_crea_salida_fpl("/PLANOS/PLACA.FPL");
    ASSERT_NE(s, nullptr);
    for (BYTE c : {1, 2, 3}) vplan_define_capa(s, c, c == 1 ? "PLACA" : c == 2 ? "COTAS" : "TEXTOS", c, 7, 0, 0);
    EXPECT_TRUE(planancl_dibuja_hoja_placa(refs, p.dat_placa_anclaje, res, p.planta[0].pieza, NULL, CIERTO,
                                           vdefObra.datosRes.series_perfiles, 0, NULL, CIERTO, CIERTO, 1, 2, 3));
    vplan_cierra_salida(s);
    arr_Destruir(refs);
    const prueba_fpl_t f = prueba_lee_fpl("/PLANOS/PLACA.FPL");
    ASSERT_TRUE(f.completo);
    auto hay = [&](const std::string &t) {
        for (const prueba_texto_fpl_t &x : f.textos)
            if (x.texto.find(t) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(hay(": 25 mm"));               // the plan's thickness note
    EXPECT_TRUE(hay("x25 mm ("));              // the legend's plate
    EXPECT_TRUE(hay("P2"));                    // the legend's columns
    EXPECT_TRUE(hay("1 : "));                  // and its scale
    EXPECT_FALSE(hay("no disponible"));
    EXPECT_GT(f.cuentas.at(1)[0], 100);        // plan, elevations, 3D view, detail
    EXPECT_GT(f.cuentas.at(2)[2], 6);          // dimensions
}

// The plate box turned on, off and on again before the data dialog is
// accepted: the plate is dimensioned at once and kept.  The next session
// opens the editor on it and cancels: the job is byte-equal.
TEST_P(TrabexEditorPlaca, UnaPlacaApagadaYEncendidaSeDimensionaYElEditorCanceladoNoLaToca)
{
    VENTANAS_DE_SESION(GetParam());
    prepara();
    if (HasFatalFailure()) return;
    GuionSesion g = con_placa();   // on, then
    g.clic_item(ARMADO, (int16_t)(99 + 18 * plantas + 12));   // the editor: cancelled
    g.clic_cancelar(EDITOR);
    g.clic_aceptar(ARMADO).clic_aceptar(-1);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1).clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    const resancl_t *res = resultado();
    ASSERT_NE(res, nullptr);
    EXPECT_EQ(res->error_dim, 0);
    ASSERT_NE(res->placa, nullptr);
    obra_libera(&vdefObra);
    const std::string antes = UnidadPrueba::lee(unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.Q8E"));
    ASSERT_FALSE(antes.empty());
    GuionSesion otra;
    otra.registro(en_menu(1)).menu(20, 51).clic_en_planta(5.5, 0.0);
    otra.clic_item(ARMADO, (int16_t)(99 + 18 * plantas + 12));   // the editor of the plate
    borra_y_teclea(otra, ESPESOR, "40");
    otra.clic_cancelar(EDITOR);
    otra.clic_aceptar(ARMADO);
    otra.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    r = corre(otra, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.Q8E")), antes);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexEditorPlaca, ::testing::Values("headless", "x11"));

}  // namespace
