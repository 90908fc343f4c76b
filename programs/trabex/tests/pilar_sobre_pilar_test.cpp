// TRABEX's column-entry mode on the example job: a column clicked where
// another stands.  The new-column operation clicked on a column's point
// adds nothing and goes on (a click on a free point then adds the one new
// column); the move operation with that new column picked and a click on
// another column's point refuses the move (a warning beep), moves neither
// and keeps the pick (a click on a free point then moves it there).
// Leaving the mode writes the job: every column that was there keeps its
// reference and its point, the new one stands where it was moved to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cotas.h"
#include "obra.h"
#include "prueba_sesion.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "ventanas_sesion.h"

namespace {

class TrabexPilarSobrePilar : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    struct Pilar {
        std::string ref;
        double x = 0, y = 0;
        bool operator==(const Pilar &o) const { return ref == o.ref && x == o.x && y == o.y; }
    };
    static std::vector<Pilar> pilares()
    {
        std::vector<Pilar> v;
        con_obra_ejemplo([&](obra_t &o) {
            for (uint16_t i = 0; i < o.numPilares; i++) {
                Pilar p;
                p.ref = o.pilar[i].ref != NULL ? o.pilar[i].ref : "";
                cota_xy_punto(o.pilar[i].punto, &o.puntos->PunBase, &p.x, &p.y);
                v.push_back(p);
            }
        });
        return v;
    }
};

TEST_P(TrabexPilarSobrePilar, NiSeAnyadeNiSeMueveSobreOtroPilar)
{
    VENTANAS_DE_SESION(GetParam());
    const std::vector<Pilar> antes = pilares();
    ASSERT_GE(antes.size(), 2u);
    const Pilar &a = antes[0], &b = antes[1];
    ASSERT_FALSE(a.x == b.x && a.y == b.y);
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    // a new column on b's point
    g.registro(en_menu(0)).menu(5, 728).clic_item(-1, 0).clic_aceptar(4109);
    g.clic_en_planta(b.x, b.y).clic_en_planta(2.75, 2.5);
    g.puntero_en_planta(5.0, 6.0).clic(1, 1, '2').clic_cancelar(4109);
    // the new one moved onto a, then to a free point
    g.clic_item(-1, 3);
    g.clic_en_planta(2.75, 2.5).clic_en_planta(a.x, a.y).clic_en_planta(8.25, 2.5);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam(), SESION_CON_LIMITE);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(r.ficheros[MENSAJES].find("no avanza"), std::string::npos) << r.ficheros[MENSAJES];
    const std::vector<Pilar> despues = pilares();
    ASSERT_EQ(despues.size(), antes.size() + 1);
    for (size_t i = 0; i < antes.size(); i++) EXPECT_EQ(despues[i], antes[i]) << antes[i].ref;
    EXPECT_NEAR(despues.back().x, 8.25, 1e-4);
    EXPECT_NEAR(despues.back().y, 2.5, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexPilarSobrePilar, ::testing::Values("headless", "x11"));

}  // namespace
