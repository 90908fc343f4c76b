// The column-entry mode's plan of the example job from TRABEX, driven by
// recorded sessions: shear wall P13 drawn by its outline on the facade
// y = 15 in the mode's last picture (headless and on an X server), and the
// groups a contour is seen in chosen in the visible-groups dialog from the
// contour list and kept with the job.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cotas.h"
#include "fobra.h"
#include "obra.h"
#include "plat_png.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "velkconf.h"
#include "ventanas_sesion.h"

namespace {

const char *const NO_DISPONIBLE = "no disponible";
const int16_t LISTA = 4106;
const int16_t GRUPOS_VISIBLES = 4108;

class TrabexPlano : public SesionEjemplo {
protected:
    ResultadoSesion corre(const GuionSesion &g, const char *ventanas = "headless")
    {
        return SesionEjemplo::corre(g, ventanas, SESION_MENUS_DE_PRUEBA | SESION_CAPTURA);
    }
    // The mode entered, its dimension chains hidden (the wall alone on the
    // facade), the program closed while the mode shows.
    static GuionSesion plano()
    {
        GuionSesion g;
        g.registro(en_menu(0)).menu(3, 312);
        g.registro(en_menu(0)).menu(20, 740);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }
    // The wall's two faces, 0.25 m apart, and its end at x = 6 inked; the
    // facade's middle away from them and the bay below blank.
    static void comprueba_pantalla(ResultadoSesion &r)
    {
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES], "");
        CapturaPlano c(r);
        ASSERT_TRUE(c.leida());
        for (double x : {7.5, 8.25, 9.5}) {
            EXPECT_TRUE(c.tinta(x, 15.125, 0.02)) << x;
            EXPECT_TRUE(c.tinta(x, 14.875, 0.02)) << x;
        }
        EXPECT_TRUE(c.tinta(6.0, 14.95, 0.02)) << "el extremo";
        EXPECT_FALSE(c.tinta(8.25, 13.5));
        EXPECT_FALSE(c.tinta(8.25, 16.0));
    }
};

TEST_F(TrabexPlano, LaPantallaDeLaObraSeDibujaConSuContorno)
{
    ResultadoSesion r = corre(plano());
    comprueba_pantalla(r);
}

TEST_F(TrabexPlano, LaPantallaEnX11)
{
    VENTANAS_DE_SESION("x11");
    ResultadoSesion r = corre(plano(), "x11");
    comprueba_pantalla(r);
}

// A contour entered (row 13: new, named, three vertices, closed); in the
// list a double click on its groups cell opens dialog 4108, "none" and
// accept; the list closed and the mode left.  The job read back keeps the
// contour seen in no group, foundation included.
TEST_F(TrabexPlano, LosGruposDeUnContornoDesdeSuLista)
{
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(13, 26).clic_item(LISTA, 2);
    g.teclas_item(-1, 2, "BORDE").clic_aceptar(-1);
    g.clic_en_planta(1.0, 1.0).clic_en_planta(4.0, 1.0).clic_en_planta(4.0, 4.0);
    g.puntero_en_planta(6.0, 6.0).clic(1, 1, '2').clic_item(-1, 3);
    g.puntero_en_planta(6.0, 6.0);
    // the groups column, of a list window recorded 100 pixels wide
    const int x = 85;
    g.clic_celdas(LISTA, 1, x, 1, 100, 100);
    const std::string camino = "3\t" + std::to_string(1 + 1000) + "\t100\t101";
    const uint32_t punto = (1u << 16) | static_cast<uint32_t>(x);
    // the double click opens 4108 at once: its button-up goes to that dialog
    g.registro("t\t" + std::to_string(LISTA) + "\t" + camino + "\t" + std::to_string(0x203u) + "\t1\t" +
               std::to_string(punto) + "\t100\t100\t");
    g.clic_item(GRUPOS_VISIBLES, 6).clic_aceptar(GRUPOS_VISIBLES);
    g.clic_aceptar(LISTA);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find(NO_DISPONIBLE), std::string::npos) << r.ficheros[MENSAJES];
    std::vector<int> vistos;
    int grupos = -1;
    con_obra_ejemplo([&](const obra_t &o) {
        grupos = o.numGrupos;
        if (o.numContornos != 1 || o.contorno[0].visible_en_grupos == NULL) return;
        for (uint16_t k = 0; k <= o.numGrupos; k++)
            if (o.contorno[0].visible_en_grupos[k]) vistos.push_back(k);
    });
    ASSERT_EQ(grupos, 3);
    EXPECT_TRUE(vistos.empty()) << vistos.size() << " " << r.ficheros[MENSAJES];
}

}  // namespace
