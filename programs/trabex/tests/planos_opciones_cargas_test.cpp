// The foundation loads' options as a user meets them, from the column-entry
// mode's plans row on the example job: a plan is added and switched off,
// made a foundation-loads plan in its kind cell, and its options button
// opens the foundation-load options (1116): the units and signs cleared,
// the references' and the titles' sizes chosen, accepted; the selection
// accepted.  Beside the table its dimension texts are set to millimetres,
// very large.  CARGCIM.PLT holds the three values and the job's plan list
// the plan with its dimension texts.  A second run whose options are cancelled leaves CARGCIM.PLT as it
// was.  Headless and on X11.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "defplano_opc.h"
#include "dgopcion.h"
#include "dlgselpl.h"
#include "planos.h"
#include "prueba_perifericos.h"
#include "prueba_sesion.h"
#include "sesion_ejemplo.h"
#include "tipopl.h"
#include "ventanas_sesion.h"

namespace {

const int16_t S = DLGSELPL_DIALOGO;
const int16_t C = DOPCARGA_DIALOGO;
const int16_t REFERENCIAS = 3, TITULOS = 21;   // the references' and the titles' size pop-ups of 1116

class TrabexPlanosOpcionesCargas : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override
    {
        SesionEjemplo::SetUp();
        prueba_instala_perifericos(unidad);
        std::filesystem::remove(dat / "LPL.LPL");
        std::filesystem::remove(cargcim());
    }
    std::filesystem::path cargcim() const { return unidad.en("usr/VELK/PLANOS/CARGCIM.PLT"); }
    // Column-entry row 26; a plan added, switched off and made the sixth
    // kind offered (column details, floor, beams, setting-out, schedule,
    // foundation loads); its options opened and accepted or cancelled.
    static GuionSesion sesion(bool acepta)
    {
        GuionSesion g;
        g.registro(en_menu(0)).menu(3, 312);
        g.registro(en_menu(0)).menu(26, 746);
        g.clic_item(S, DLGSELPL_MAS);
        g.clic_celdas(S, DLGSELPL_LISTA, 1, 3, 100, 100);        // switched off: nothing is produced
        for (int i = 0; i < 2; i++) g.clic_celdas(S, DLGSELPL_LISTA, 30, 3, 100, 100);   // the kind cell
        g.elige_popup(S, DLGSELPL_POPUP_CELDA, 5);
        if (acepta)   // the dimension texts in millimetres, very large
            g.elige_popup(S, DLGSELPL_COTAS_UNIDADES, 5).elige_popup(S, DLGSELPL_COTAS_TAMANYO, 4);
        g.clic_item(S, DLGSELPL_OPCIONES);
        g.clic_item(C, DOPCARGA_UNIDADES).elige_popup(C, REFERENCIAS, 4).elige_popup(C, TITULOS, 0);
        if (acepta) g.clic_aceptar(C);
        else g.clic_cancelar(C);
        g.clic_aceptar(S);
        g.registro(en_menu(0)).menu(30, 745);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }
    static defplano_cargcim_t lee(const std::string &d)
    {
        defplano_cargcim_t o = {};
        EXPECT_TRUE(defplano_lee_cargcim_texto(d.data(), d.size(), "CARGCIM.PLT", &o, nullptr)) << d;
        return o;
    }
};

TEST_P(TrabexPlanosOpcionesCargas, OpcionesEditadasYGrabadas)
{
    VENTANAS_DE_SESION(GetParam());
    ResultadoSesion r = corre(sesion(true), GetParam(), SESION_MENUS_DE_PRUEBA);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible en esta"), std::string::npos) << r.ficheros[MENSAJES];

    // the defaults carry the units and signs, references large and titles very large
    defplano_cargcim_t defecto = {};
    defplano_cargcim_defecto(&defecto);
    ASSERT_TRUE(defecto.con_unidades_y_signos);
    ASSERT_NE(defecto.tam_1, 4);
    ASSERT_NE(defecto.tam_5, 0);
    const defplano_cargcim_t o = lee(UnidadPrueba::lee(cargcim()));
    EXPECT_EQ(o.con_unidades_y_signos, 0);
    EXPECT_EQ(o.tam_1, 4);
    EXPECT_EQ(o.tam_5, 0);
    EXPECT_EQ(o.grosor_1, defecto.grosor_1);

    tipo_plano_t t = {};
    ASSERT_TRUE(tpl_lee_tipo_plano(NULL, "/usr/VELK/Q8W/DATOS/EJEMPLO.DAT", "LPL", &t, 3, 100, 3, 20, NULL, NULL, 0,
                                   NULL));
    ASSERT_EQ(t.numero, 1);
    EXPECT_EQ(t.lista[0].tipo, CARGAS_CIMENTACION);
    EXPECT_FALSE(t.lista[0].dibujar);
    EXPECT_EQ(t.lista[0].u.pl_cargas_cim.unidades, 2);
    EXPECT_EQ(t.lista[0].u.pl_cargas_cim.decimales, 0);
    EXPECT_EQ(t.lista[0].u.pl_cargas_cim.tamanyo, 4);
    tpl_libera_tipo_plano(&t);

    // a second run whose options are cancelled writes nothing
    const std::string antes = UnidadPrueba::lee(cargcim());
    r = corre(sesion(false), GetParam(), SESION_MENUS_DE_PRUEBA);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_EQ(UnidadPrueba::lee(cargcim()), antes);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexPlanosOpcionesCargas, ::testing::Values("headless", "x11"));

}   // namespace
