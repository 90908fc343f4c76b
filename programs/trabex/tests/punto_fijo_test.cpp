// TRABEX's column row on the example job, its fixed point and displacement
// (the row's seventh option): the offset dialog 806, then clicks beside
// the columns, each checked on the job read back from the drive.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cotas.h"
#include "fobra.h"
#include "obra.h"
#include "obrapunt.h"
#include "plat_entrada.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "velkconf.h"
#include "velkstr.h"
#include "ventanas_sesion.h"

namespace {

struct Pilar {
    std::string ref;
    double x = 0, y = 0, giro = 0, dx = 0, dy = 0;
    int fijacion = -1;
};

class TrabexPuntoFijo : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    ResultadoSesion corre(const GuionSesion &g, const char *ventanas = "headless")
    {
        return SesionEjemplo::corre(g, ventanas, SESION_MENUS_DE_PRUEBA | SESION_CON_LIMITE);
    }
    std::vector<Pilar> pilares()
    {
        std::vector<Pilar> v;
        con_obra_ejemplo([&](obra_t &o) {
            for (uint16_t i = 0; i < o.numPilares; i++) {
                const pilar_t &p = o.pilar[i];
                Pilar q;
                q.ref = p.ref != NULL ? p.ref : "";
                cota_xy_punto(p.punto, &o.puntos->PunBase, &q.x, &q.y);
                q.giro = p.giro;
                q.dx = p.desplazamiento_x;
                q.dy = p.desplazamiento_y;
                q.fijacion = p.fijacion;
                v.push_back(q);
            }
        });
        return v;
    }
    // The mode on group 2, the plan at 30 pixels a metre around (x, y)
    // (5 pixels are 0.17 m), the column row's option 7 and dialog 806:
    // with a displacement of despl, or none when despl is NULL.
    static void entra(GuionSesion &g, double x, double y, const char *despl)
    {
        g.registro(en_menu(0)).menu(3, 312);
        g.ventana(x - 4.0, y - 3.0, 8.0, 6.0, 30.0).zona(0, 16);
        g.registro(en_menu(0)).menu(5, 728).clic_item(-1, 6);
        if (despl != NULL) {
            g.clic_item(806, 2);
            g.tecla_item(806, 4, PLAT_VK_END);
            for (int i = 0; i < 8; i++) g.tecla_item(806, 4, PLAT_VK_BACK);
            g.teclas_item(806, 4, despl);
        }
        g.clic_aceptar(806);
    }
    // The second button ends the option, the option list closed, the mode
    // left and the program closed, saving the group.
    static void sale(GuionSesion &g)
    {
        g.puntero_en_planta(5.0, 6.0).clic(1, 1, '2');
        g.clic_aceptar(-1);
        g.registro(en_menu(0)).menu(30, 745);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1).clic_aceptar(-1);
    }
};

// With a displacement of 0.1: a click up and right of the first column
// fixes it by that corner (4) with its section 0.1 down and left of it; a
// click left of the second fixes it by its left side (8), 0.1 to the
// right.  Then, without a displacement, a click down and right of the
// second makes it corner 2 and keeps its 0.1.  The others stay.
TEST_P(TrabexPuntoFijo, ElPuntoFijoSaleDelClic)
{
    VENTANAS_DE_SESION(GetParam());
    const auto antes = pilares();
    ASSERT_GE(antes.size(), 3u);
    for (size_t i = 0; i < 2; i++) {
        ASSERT_EQ(antes[i].giro, 0.0) << antes[i].ref;
        ASSERT_EQ(antes[i].fijacion, 0) << antes[i].ref;
    }
    const double d = 0.25;   // past 5 pixels, within a pick's 12
    {
        GuionSesion g;
        entra(g, antes[0].x, antes[0].y, "0.1");
        g.clic_en_planta(antes[0].x + d, antes[0].y + d);
        g.clic_en_planta(antes[1].x - d, antes[1].y);
        sale(g);
        ResultadoSesion r = corre(g, GetParam());
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    }
    auto despues = pilares();
    ASSERT_EQ(despues.size(), antes.size());
    EXPECT_EQ(despues[0].fijacion, 4);
    EXPECT_DOUBLE_EQ(despues[0].dx, -0.1);
    EXPECT_DOUBLE_EQ(despues[0].dy, -0.1);
    EXPECT_EQ(despues[1].fijacion, 8);
    EXPECT_DOUBLE_EQ(despues[1].dx, 0.1);
    EXPECT_DOUBLE_EQ(despues[1].dy, 0.0);
    {
        GuionSesion g;
        entra(g, antes[1].x, antes[1].y, NULL);
        g.clic_en_planta(antes[1].x + d, antes[1].y - d);
        sale(g);
        ResultadoSesion r = corre(g, GetParam());
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    }
    despues = pilares();
    ASSERT_EQ(despues.size(), antes.size());
    EXPECT_EQ(despues[0].fijacion, 4);
    EXPECT_EQ(despues[1].fijacion, 2);
    EXPECT_DOUBLE_EQ(despues[1].dx, 0.1);
    EXPECT_DOUBLE_EQ(despues[1].dy, 0.0);
    for (size_t i = 2; i < antes.size(); i++) {
        EXPECT_EQ(despues[i].fijacion, antes[i].fijacion) << antes[i].ref;
        EXPECT_EQ(despues[i].dx, antes[i].dx) << antes[i].ref;
        EXPECT_EQ(despues[i].dy, antes[i].dy) << antes[i].ref;
    }
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexPuntoFijo, ::testing::Values("headless", "x11"));

}  // namespace
