// TRABEX's column edit dialog (4109) on the example job: the start of a
// founded column dragged on the dialog's elevation (item 6) from the
// foundation to the top floor of the lowest group of one floor, dropped
// there and accepted; the job read back has the column starting on that
// group, supported, its end as it was.  A drag given up with the second
// button changes nothing.  Headless and on X11.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cotas.h"
#include "dobr.h"
#include "fobra.h"
#include "obra.h"
#include "obragrup.h"
#include "obrapil.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "sesion_ejemplo.h"
#include "velkstr.h"
#include "ventanas_sesion.h"

namespace {

const int16_t EDICION = 4109, ALZADO = 6;

struct Pilar {
    std::string ref;
    double x = 0, y = 0;
    char arranque = 0;
    int gpi = -1, gpf = -1;
};

class TrabexAlzadoPilar : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    ResultadoSesion corre(const GuionSesion &g, const char *ventanas)
    {
        return SesionEjemplo::corre(g, ventanas, SESION_MENUS_DE_PRUEBA | SESION_CON_LIMITE);
    }
    std::vector<Pilar> pilares()
    {
        std::vector<Pilar> v;
        con_obra_ejemplo([&](const obra_t &o) {
            for (uint16_t i = 0; i < o.numPilares; i++) {
                const pilar_t &p = o.pilar[i];
                Pilar q;
                q.ref = p.ref != NULL ? p.ref : "";
                cota_xy_punto(p.punto, &o.puntos->PunBase, &q.x, &q.y);
                q.arranque = p.cimentacion_o_apeo;
                q.gpi = p.gpi;
                q.gpf = p.gpf;
                v.push_back(q);
            }
        });
        return v;
    }
};

// The column edit option (3) on the first column, its start dragged on the
// elevation in a window recorded 100 x 1000 pixels: the rows of the
// foundation and of the top floor of the lowest one-floor group (the
// heights fill the item's height with a twentieth of the total as margin
// above and below).  With `suelta` the drag is dropped by a second press,
// else given up with the second button; the dialog accepted either way.
GuionSesion arrastre(const Pilar &p, int fila_cimentacion, int fila_grupo, bool suelta)
{
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(5, 728).clic_item(-1, 2);
    g.clic_en_planta(p.x, p.y);
    g.puntero_en_item(EDICION, ALZADO, 50, fila_cimentacion, 100, 1000).pulsa_aqui();
    g.puntero_en_item(EDICION, ALZADO, 50, (fila_cimentacion + fila_grupo) / 2, 100, 1000);
    g.puntero_en_item(EDICION, ALZADO, 50, fila_grupo, 100, 1000).pulsa_aqui(suelta ? '1' : '2');
    g.puntero_en_item(EDICION, ALZADO, 50, fila_grupo, 100, 1000);
    g.clic_aceptar(EDICION);
    g.puntero_en_planta(5.0, 6.0).clic(1, 1, '2').clic_aceptar(-1);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    return g;
}

TEST_P(TrabexAlzadoPilar, ElArranqueSeArrastraEnElAlzadoDelDialogo)
{
    VENTANAS_DE_SESION(GetParam());
    const std::vector<Pilar> antes = pilares();
    ASSERT_FALSE(antes.empty());
    ASSERT_EQ(antes[0].gpi, 0);
    uint16_t primero = 0;
    int fila_cimentacion = 0, fila_grupo = 0;
    con_obra_ejemplo([&](const obra_t &o) {
        uint16_t plantas = 0;
        for (uint16_t k = 1; k < o.numGrupos && primero == 0; k++) {
            plantas = (uint16_t)(plantas + obra_numplantas_grupo(&o, k));
            if (obra_numplantas_grupo(&o, k) == 1) primero = k;
        }
        const double total = dobr_altura_total(&o);
        auto fila = [&](double h) { return (int)std::lround(1000.0 * (1.0 - (h + 0.05 * total) / (1.1 * total))); };
        fila_cimentacion = fila(0.0);
        fila_grupo = fila(dobr_cota_acumulada(&o, plantas));
    });
    ASSERT_GT(primero, 0);
    ASSERT_LT(primero, antes[0].gpf);
    for (bool suelta : {false, true}) {
        SCOPED_TRACE(suelta);
        ResultadoSesion r = corre(arrastre(antes[0], fila_cimentacion, fila_grupo, suelta), GetParam());
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
        const std::vector<Pilar> despues = pilares();
        ASSERT_EQ(despues.size(), antes.size());
        EXPECT_EQ(despues[0].gpi, suelta ? primero : 0);
        EXPECT_EQ(despues[0].gpf, antes[0].gpf);
        EXPECT_EQ(despues[0].arranque, suelta ? 'A' : antes[0].arranque);
        for (size_t i = 1; i < antes.size(); i++) EXPECT_EQ(despues[i].gpi, antes[i].gpi);
    }
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexAlzadoPilar, ::testing::Values("headless", "x11"));

}  // namespace
