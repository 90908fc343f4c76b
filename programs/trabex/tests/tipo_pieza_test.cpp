// TRABEX's piece-kind picker reached from the column reinforcement dialog
// of the calculated example job: a click on the section drawing of P2's
// top floor row opens the picker (dialog 4110), whose circular button
// makes that floor's piece circular; the dialog accepted and the change
// kept ("yes"), the job read back holds the circular piece at the top
// floor and the rectangular ones below.  Escape in the picker changes
// nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cotas.h"
#include "descpiez.h"
#include "fobra.h"
#include "obra.h"
#include "piezas.h"
#include "plat_entrada.h"
#include "prueba_ejemplo_calculado.h"
#include "prueba_sesion.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "velkconf.h"
#include "velkstr.h"

namespace {

const int16_t ARMADO = 4173;
const int16_t DIBUJO_ARRIBA = 10;   // the top floor's row: its section drawing
const int16_t TIPO_PILAR = 4110;

class TrabexTipoPieza : public SesionEjemplo {
protected:
    ResultadoSesion corre(const GuionSesion &g)
    {
        return SesionEjemplo::corre(g, "headless", SESION_MENUS_DE_PRUEBA | SESION_CON_LIMITE);
    }
    // The kinds of P2's floors (at (5.5, 0)), bottom up.
    std::vector<int> tipos_p2()
    {
        std::vector<int> v;
        con_obra_ejemplo([&](obra_t &o) {
            for (uint16_t i = 0; i < o.numPilares; i++) {
                double x = 0, y = 0;
                cota_xy_punto(o.pilar[i].punto, &o.puntos->PunBase, &x, &y);
                if (std::fabs(x - 5.5) > 1e-6 || std::fabs(y) > 1e-6) continue;
                for (uint16_t f = 0; f < o.pilar[i].numPlantas; f++) v.push_back(descpiez_tipo(o.pilar[i].planta[f].pieza));
            }
        });
        return v;
    }
};

TEST_F(TrabexTipoPieza, ElSelectorCambiaElTipoDeLaPiezaDeUnaPlanta)
{
    ASSERT_TRUE(prueba_quita_pantallas_ejemplo(OBRA_EJEMPLO));   // the columns of a job with walls are not designed
    ASSERT_TRUE(prueba_calcula_ejemplo(OBRA_EJEMPLO, [](uint16_t, uint16_t, uint16_t) {
        return prueba_conjunto_t{{5.0, 0.1, 0.1}};
    }));
    const std::vector<int> antes = tipos_p2();
    ASSERT_GE(antes.size(), 2u);
    for (int t : antes) ASSERT_EQ(t, DESCPIEZ_HORMIGON_RECTANGULAR);
    for (bool elige : {false, true}) {
        SCOPED_TRACE(elige);
        GuionSesion g;
        g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 1);           // every column designed
        g.registro(en_menu(1)).menu(20, 51).clic_en_planta(5.5, 0.0);   // P2's reinforcement
        g.clic_item(ARMADO, DIBUJO_ARRIBA);
        if (elige) {
            g.clic_item(TIPO_PILAR, 0);
            g.clic_aceptar(ARMADO).clic_aceptar(-1);   // kept: "yes"
        } else {
            g.tecla_item(TIPO_PILAR, 0, PLAT_VK_ESCAPE);
            g.clic_cancelar(ARMADO);
        }
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        if (elige) g.clic_aceptar(-1);   // the group shown saved: a column outline in it changed
        ResultadoSesion r = corre(g);
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        const std::vector<int> despues = tipos_p2();
        ASSERT_EQ(despues.size(), antes.size());
        EXPECT_EQ(despues.back(), elige ? DESCPIEZ_HORMIGON_CIRCULAR : DESCPIEZ_HORMIGON_RECTANGULAR);
        for (size_t f = 0; f + 1 < despues.size(); f++) EXPECT_EQ(despues[f], DESCPIEZ_HORMIGON_RECTANGULAR) << f;
    }
}

}  // namespace
