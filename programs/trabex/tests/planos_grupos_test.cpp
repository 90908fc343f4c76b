// Each group of the example job on TRABEX's floor-program screen: opened on
// group 1 and taken to the group through the group row, the window closed,
// the last picture checked by pixels at known places of the plan: a column's
// outline inked, a spot outside the building the background alone, and the
// roof's waffle slab over c(1,1) in a colour neither other group shows
// there.  Headless and on an X server.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <vector>
#include <string>

#include "plat_ventana.h"
#include "prueba_sesion.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "velkconf.h"
#include "ventanas_sesion.h"

namespace {

class TrabexPlanosGrupos : public SesionEjemplo {
protected:
    // The group dialog from the second menu, its list opened at the
    // current group, row fila from the top (group 3 first) taken; the
    // window closed.
    static GuionSesion guion(int grupo)
    {
        GuionSesion g;
        if (grupo != 1) {
            const int16_t D = 4118;
            g.registro(en_menu(1)).menu(0, 31).clic_item(D, 4).tecla_item(D, 5, PLAT_VK_HOME);
            for (int i = 0; i < 3 - grupo; i++) g.tecla_item(D, 5, PLAT_VK_DOWN);
            g.tecla_item(D, 5, PLAT_VK_RETURN).clic_aceptar(D);
        }
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }
    ResultadoSesion corre_grupo(int grupo, const char *ventanas)
    {
        prepara_sesion(unidad, guion(grupo));
        EntornoPrueba entorno("VELKTEST", "1");
        entorno.pon(CONF_CAPTURA, "1");
        return prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"EJEMPLO", "/G:1"},
                                       {ERRORES, MENSAJES, CONF_CAPTURA_ZONAS, CONF_CAPTURA_PNG}, ventanas);
    }
    // The colours of the square reaching radio metres around (x, y).
    static std::set<uint32_t> colores(const CapturaPlano &k, double x, double y, double radio)
    {
        const std::vector<uint32_t> v = k.zona(x, y, radio);
        return std::set<uint32_t>(v.begin(), v.end());
    }
    void comprueba(const char *ventanas)
    {
        std::set<uint32_t> reticular[4];   // the colours over c(1,1)'s panel, by group
        for (int grupo = 1; grupo <= 3; grupo++) {
            SCOPED_TRACE(grupo);
            ResultadoSesion r = corre_grupo(grupo, ventanas);
            EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
            EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
            const char *copia = std::getenv("PRUEBA_COPIA_CAPTURA");
            if (copia != nullptr)
                std::filesystem::copy_file(unidad.en("SESIONES/DATOS/CAPTURA1.PNG"),
                                           std::string(copia) + "/grupo" + std::to_string(grupo) + ".png",
                                           std::filesystem::copy_options::overwrite_existing);
            CapturaPlano k(r);
            ASSERT_TRUE(k.leida());
            ASSERT_TRUE(k.dentro(-3.0, 7.5));
            const uint32_t fondo = k.zona(-3.0, 7.5, 0.0)[12];   // the centre of its 5 x 5 pixels
            // 1.5 m left of the building: the background alone
            EXPECT_EQ(colores(k, -1.5, 7.5, 0.3), std::set<uint32_t>{fondo});
            // the columns P5 (5.5, 5) and P12 (11, 15): their outlines
            for (auto [x, y] : {std::pair{5.5, 5.0}, {11.0, 15.0}}) EXPECT_GT(colores(k, x, y, 0.25).size(), 1u) << x << " " << y;
            reticular[grupo] = colores(k, 8.25, 7.5, 1.0);
        }
        // the roof's waffle slab over c(1,1) in a colour neither other group
        // shows there
        bool propio = false;
        for (uint32_t c : reticular[3]) propio = propio || (!reticular[1].count(c) && !reticular[2].count(c));
        EXPECT_TRUE(propio) << ::testing::PrintToString(reticular[3]);
    }
};

TEST_F(TrabexPlanosGrupos, CadaGrupoEnPantalla) { comprueba("headless"); }

TEST_F(TrabexPlanosGrupos, CadaGrupoEnPantallaEnX11)
{
    VENTANAS_DE_SESION("x11");
    comprueba("x11");
}

}   // namespace
