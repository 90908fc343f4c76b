// The slab reinforcement view options (first menu, row 28) on the example
// job, driven by recorded sessions: the dialog opens, a family switched on
// is in the configuration file the program leaves; cancel changes nothing.
// The example's solid slab panel (group 2) given a mesh and that mesh's
// reinforcement file a bottom bar line, as the slab step leaves them: the
// floor plan shows the bar where it lies, and hides it once its direction
// is switched off.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "malla_ejemplo.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "ventanas_sesion.h"

namespace {

const char *const NO_DISPONIBLE = "Opci\xA2n no disponible en esta versi\xA2n";
const int16_t VISTAS = 267;

class TrabexVistasArmado : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    std::string configuracion() { return UnidadPrueba::lee(unidad.en("usr/VELK/Q8W/confgce.cfg")); }
    // The bar 0.6 m above the panel's point (clear of its label): its
    // middle and one end, false when the job has no such panel.
    bool pon_malla(std::pair<double, double> *medio, std::pair<double, double> *fin)
    {
        std::pair<double, double> c;
        if (!malla_ejemplo(0.6, 1, 0, &c)) return false;
        *medio = {c.first, c.second + 0.6};
        *fin = {c.first + 2.0, c.second + 0.6};
        return true;
    }
};

TEST_P(TrabexVistasArmado, FamiliaQuedaEnLaConfiguracion)
{
    VENTANAS_DE_SESION(GetParam());
    GuionSesion g;
    g.registro(en_menu(0)).menu(28, 24);
    g.clic_item(VISTAS, 5);              // transverse bars on
    g.clic_aceptar(VISTAS);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    const std::string c = configuracion();
    EXPECT_NE(c.find("CIERTO\r\n; Activa opcion ver transversales"), std::string::npos) << c;
    // the colour table sized to the job's diameters before the dialog, with their default colours
    const size_t n = c.find("; Numero de diametros");
    ASSERT_NE(n, std::string::npos) << c;
    EXPECT_EQ(c.rfind("\n0\t; Numero de diametros"), std::string::npos) << c;
}

TEST_P(TrabexVistasArmado, CancelarNoCambiaNada)
{
    VENTANAS_DE_SESION(GetParam());
    GuionSesion g;
    g.registro(en_menu(0)).menu(28, 24);
    g.clic_item(VISTAS, 5);
    g.clic_item(VISTAS, 1);
    g.clic_cancelar(VISTAS);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    const std::string c = configuracion();
    EXPECT_NE(c.find("FALSO\r\n; Activa opcion ver transversales"), std::string::npos) << c;
    EXPECT_NE(c.find("CIERTO\r\n; Ver Armaduras Base"), std::string::npos) << c;
}

// The bar is drawn on the plan along its line; with the longitudinal
// direction switched off in the dialog the next picture leaves it out,
// and the configuration keeps the switch.
TEST_P(TrabexVistasArmado, LaBarraDeLaMallaSeVeEnLaPlanta)
{
    VENTANAS_DE_SESION(GetParam());
    std::pair<double, double> medio, fin;
    ASSERT_TRUE(pon_malla(&medio, &fin));
    GuionSesion g;
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam(), SESION_CAPTURA);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    CapturaPlano vista(r);
    ASSERT_TRUE(vista.leida());
    ASSERT_TRUE(vista.dentro(medio.first, medio.second));
    // halfway between the bar's middle and its end, where nothing else of
    // the plan lies (the plan's ground is black)
    const double x1 = (medio.first + fin.first) / 2;
    const auto tinta = [&](const CapturaPlano &c) {
        for (uint32_t v : c.zona(x1, medio.second, 0.05))
            if (v != 0) return true;
        return false;
    };
    EXPECT_TRUE(tinta(vista));

    GuionSesion h;
    h.registro(en_menu(0)).menu(28, 24);
    h.clic_item(VISTAS, 4);   // longitudinal bars off
    h.clic_aceptar(VISTAS);
    h.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion s = corre(h, GetParam(), SESION_CAPTURA);
    ASSERT_EQ(s.codigo, 0) << s.ficheros[ERRORES] << s.ficheros[MENSAJES];
    EXPECT_NE(configuracion().find("FALSO\r\n; Activa opcion ver longitudinales"), std::string::npos);
    CapturaPlano oculta(s);
    ASSERT_TRUE(oculta.leida());
    EXPECT_FALSE(tinta(oculta));
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexVistasArmado, ::testing::Values("headless", "x11"));

}  // namespace
