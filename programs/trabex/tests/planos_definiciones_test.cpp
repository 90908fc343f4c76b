// The floor plan definitions as a user meets them, on the example job's
// floor mode: the drawings row opens the plan selection dialog, a floor
// plan is added and its options button opens the definitions dialog on
// the installation's PLANTA.PLT.  There a blank definition is added and
// given a slab reinforcement layer on its page, copied, the copy renamed
// and its layer switched off again; accepted, PLANTA.PLT holds both after
// the installation's, each with its switch.  A cancel writes nothing.
// Headless and on X11.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "defplano.h"
#include "dlgpluma.h"
#include "dlgselpl.h"
#include "plat_entrada.h"
#include "planos.h"
#include "prueba_perifericos.h"
#include "prueba_sesion.h"
#include "sesion_ejemplo.h"
#include "ventanas_sesion.h"

namespace {

const int16_t S = DLGSELPL_DIALOGO, P = DLGPLUMA_DIALOGO;

class TrabexPlanosDefiniciones : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    std::filesystem::path plt;
    void SetUp() override
    {
        SesionEjemplo::SetUp();
        prueba_instala_perifericos(unidad);
        std::filesystem::remove(dat / "LPL.LPL");
        plt = unidad.en("usr/VELK/PLANOS/PLANTA.PLT");
    }
    // The drawings row, a floor plan added and its options opened.
    static GuionSesion abre()
    {
        GuionSesion g;
        g.registro(en_menu(1)).menu(22, 53);
        g.clic_item(S, DLGSELPL_MAS).clic_item(S, DLGSELPL_OPCIONES);
        return g;
    }
    // The slab reinforcement's tab, the fifth of the strip (tabs of equal
    // width, five on the strip: its middle at 81 % of the tabs' window, in
    // the strip along its top).
    static void pagina_de_armado(GuionSesion &g) { g.clic_en_item(P, DLGPLUMA_PESTANYAS, 81, 1, 100, 100); }
    static void cierra(GuionSesion &g) { g.clic_cancelar(S).registro(fuera_de_menus()).cierra().clic_aceptar(-1); }
    // PLANTA.PLT as the plans read it.
    lista_planos_planta_t lee()
    {
        lista_planos_planta_t l = {};
        const std::string t = UnidadPrueba::lee(plt);
        EXPECT_TRUE(defplano_lee_planta_texto(t.data(), t.size(), "PLANTA.PLT", &l, nullptr));
        return l;
    }
};

TEST_P(TrabexPlanosDefiniciones, NuevaCopiaRenombradaYSinArmadoAceptadas)
{
    VENTANAS_DE_SESION(GetParam());
    // the installation's set, written by a first run that cancels
    {
        GuionSesion g = abre();
        g.clic_cancelar(P);
        cierra(g);
        ResultadoSesion r = corre(g, GetParam());
        ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    }
    ASSERT_TRUE(std::filesystem::exists(plt));
    const std::string antes = UnidadPrueba::lee(plt);
    lista_planos_planta_t instalacion = lee();
    const int32_t n = instalacion.numero;
    ASSERT_GE(n, 1);
    defplano_libera_planta(&instalacion);

    GuionSesion g = abre();
    g.clic_item(P, DLGPLUMA_NUEVO);
    pagina_de_armado(g);
    g.clic_item(P, 113);                  // the bottom longitudinal reinforcement layer
    g.clic_item(P, DLGPLUMA_COPIA);       // the copy opens on its first tab
    g.clic_item(P, DLGPLUMA_NOMBRE).tecla_item(P, DLGPLUMA_NOMBRE, PLAT_VK_END);
    for (int i = 0; i < 24; i++) g.tecla_item(P, DLGPLUMA_NOMBRE, PLAT_VK_BACK);
    g.teclas_item(P, DLGPLUMA_NOMBRE, "sin refuerzo");
    pagina_de_armado(g);
    g.clic_item(P, 113);
    g.clic_aceptar(P);
    cierra(g);
    ResultadoSesion r = corre(g, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_NE(UnidadPrueba::lee(plt), antes);
    lista_planos_planta_t l = lee();
    ASSERT_EQ(l.numero, n + 2);
    const defplano_planta_t &nueva = l.plano[n], &copia = l.plano[n + 1];
    EXPECT_STREQ(nueva.nombre, ("Plano de planta " + std::to_string(n + 1)).c_str());
    EXPECT_EQ(nueva.aref_long_inf.con, 1);
    EXPECT_EQ(nueva.armadura.con, 1);
    EXPECT_STREQ(copia.nombre, "sin refuerzo");
    EXPECT_EQ(copia.aref_long_inf.con, 0);
    EXPECT_EQ(copia.armadura.con, 0);
    defplano_libera_planta(&l);
}

// The slab graphic of a new definition: its check on the slabs' page shows
// the button, which opens the graphic's chooser (dialog 221); the circle
// chosen there is in PLANTA.PLT once the definitions are accepted.
TEST_P(TrabexPlanosDefiniciones, ElGraficoDeLosasElegidoEsElCirculo)
{
    VENTANAS_DE_SESION(GetParam());
    GuionSesion g = abre();
    g.clic_item(P, DLGPLUMA_NUEVO);
    g.clic_en_item(P, DLGPLUMA_PESTANYAS, 45, 1, 100, 100);   // the slabs' tab, the third
    g.clic_item(P, 51).clic_item(P, DLGPLUMA_GRAF_LOSAS);
    g.clic_item(DLGPLUMA_GRAFICO, 1);   // the circle
    g.clic_aceptar(P);
    cierra(g);
    ResultadoSesion r = corre(g, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    lista_planos_planta_t l = lee();
    ASSERT_GE(l.numero, 2);
    const defplano_planta_t &nueva = l.plano[l.numero - 1];
    EXPECT_EQ(nueva.graf_losas.con, 1);
    EXPECT_EQ(nueva.pa_tipo_graf_losas, 1);
    defplano_libera_planta(&l);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexPlanosDefiniciones, ::testing::Values("headless", "x11"));

}   // namespace
