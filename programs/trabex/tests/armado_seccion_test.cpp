// TRABEX's column reinforcement dialog on the calculated example job.
// From the floor program's column dimensioning: the top floor's row of P2
// draws its section with its bars, and a click on it opens the enlarged
// section (dialog 4174; the replay would stall on a click meant for a
// dialog that never opened); closing it goes back to the row dialog, whose
// Cancel leaves P2's reinforcement as designed.  From the column-entry
// mode's column row, option 18 on P2: four face-X bars typed in its top
// floor's row, accepted and kept, are in the job read back.  Headless and,
// where an X server can be started, on X11.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "cotas.h"
#include "fobra.h"
#include "obra.h"
#include "obtramo.h"
#include "plat_entrada.h"
#include "prueba_ejemplo_calculado.h"
#include "prueba_sesion.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "velkconf.h"
#include "velkstr.h"
#include "ventanas_sesion.h"

namespace {

const int16_t ARMADO = 4173, SECCION = 4174;
const int16_t SECCION_ARRIBA = 99 + 10;   // the top floor's row: its section
const int16_t CARA_X_ARRIBA = 99 + 3;     // and its face-X bars

class TrabexSeccionArmado : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    void TearDown() override
    {
        if (vdefObra.nombre != NULL) obra_libera(&vdefObra);
        UnidadEjemplo::TearDown();
    }
    // Every span's bars of the column at (5.5, 0), P2, as the job on the
    // drive holds them: corner, face X and face Y counts.
    std::vector<int> barras_p2()
    {
        std::vector<int> v;
        con_obra_ejemplo([&](obra_t &o) {
            for (uint16_t i = 0; i < o.numPilares; i++) {
                double px = 0, py = 0;
                cota_xy_punto(o.pilar[i].punto, &o.puntos->PunBase, &px, &py);
                if (std::fabs(px - 5.5) > 1e-6 || std::fabs(py) > 1e-6) continue;
                for (uint16_t t = 0; t < obtramo_num_tramos(&o.pilar[i]); t++) {
                    const tramo_result_t *r = obtramo_resultado(&o.pilar[i], t);
                    if (r == nullptr) continue;
                    v.insert(v.end(), {(int)r->rr.esq.numBarras, (int)r->rr.caraX.numBarras,
                                       (int)r->rr.caraY.numBarras});
                }
            }
        });
        return v;
    }
    void calcula()
    {
        ASSERT_TRUE(prueba_quita_pantallas_ejemplo(OBRA_EJEMPLO));   // the columns of a job with walls are not designed
        ASSERT_TRUE(prueba_calcula_ejemplo(OBRA_EJEMPLO, [](uint16_t, uint16_t, uint16_t) {
            return prueba_conjunto_t{{5.0, 0.1, 0.1}};
        }));
    }
};

TEST_P(TrabexSeccionArmado, LaSeccionDeUnaFilaSeAmplia)
{
    VENTANAS_DE_SESION(GetParam());
    calcula();
    GuionSesion g;
    g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 1);           // every column designed
    g.registro(en_menu(1)).menu(20, 51).clic_en_planta(5.5, 0.0);   // P2's reinforcement
    g.clic_item(ARMADO, SECCION_ARRIBA);                             // its top floor's section
    g.clic_aceptar(SECCION);                                          // the enlarged section closed
    g.clic_cancelar(ARMADO);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam(), SESION_MENUS_DE_PRUEBA | SESION_CON_LIMITE);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    const std::vector<int> b = barras_p2();
    ASSERT_FALSE(b.empty());
    for (size_t i = 0; i < b.size(); i += 3) EXPECT_EQ(b[i], 4) << i / 3;   // designed: four corners a span
}

TEST_P(TrabexSeccionArmado, DesdeLaEntradaDePilares)
{
    VENTANAS_DE_SESION(GetParam());
    calcula();
    GuionSesion g;
    g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 1);   // every column designed
    g.registro(en_menu(0)).menu(3, 312);                     // the column-entry mode
    g.registro(en_menu(0)).menu(5, 728).clic_item(-1, 17);   // its column row, option 18
    g.clic_en_planta(5.5, 0.0);                              // P2
    g.clic_item(ARMADO, CARA_X_ARRIBA).tecla_item(ARMADO, CARA_X_ARRIBA, PLAT_VK_END);
    for (int i = 0; i < 3; i++) g.tecla_item(ARMADO, CARA_X_ARRIBA, PLAT_VK_BACK);
    g.teclas_item(ARMADO, CARA_X_ARRIBA, "4");
    g.clic_aceptar(ARMADO).clic_aceptar(-1);   // kept: "yes"
    g.puntero_en_planta(5.0, 6.0).clic(1, 1, '2').clic_aceptar(-1);   // the operation ended, the list left
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam(), SESION_MENUS_DE_PRUEBA | SESION_CON_LIMITE);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    const std::vector<int> b = barras_p2();
    ASSERT_GE(b.size(), 3u);
    EXPECT_EQ(b[b.size() - 2], 4);   // the top span's face-X bars
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexSeccionArmado, ::testing::Values("headless", "x11"));

}  // namespace
