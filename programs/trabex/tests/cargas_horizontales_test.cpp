// TRABEX's column-entry mode, the column operations' option 16: a column of
// the example job picked, a new horizontal load added in the loads dialog,
// its value typed with the sense reversed, accepted and the job saved on
// leaving the mode; the job read back holds that load and nothing else
// changed in the other columns' loads.  Headless and, where an X server
// can be started, on X11.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "convers.h"
#include "cotas.h"
#include "dgcarpil.h"
#include "fobra.h"
#include "obcarpil.h"
#include "obra.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "velkconf.h"
#include "velkstr.h"
#include "ventanas_sesion.h"

namespace {

class TrabexCargasHorizontales : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    ResultadoSesion corre(const GuionSesion &g, const char *ventanas)
    {
        return SesionEjemplo::corre(g, ventanas, SESION_MENUS_DE_PRUEBA);
    }
    struct Pilar {
        double x = 0, y = 0, base = 0;
        std::vector<std::string> cargas;   // "direction/kind/case=value@level"
    };
    std::vector<Pilar> pilares()
    {
        std::vector<Pilar> v;
        con_obra_ejemplo([&](const obra_t &o) {
            for (uint16_t i = 0; i < o.numPilares; i++) {
                const pilar_t &p = o.pilar[i];
                Pilar q;
                cota_xy_punto(p.punto, &o.puntos->PunBase, &q.x, &q.y);
                const auto *c = static_cast<const carga_horz_pilar_t *>(p.cargaHorz);
                for (uint16_t k = 0; k < p.numCargasHorz; k++) {
                    char b[96];
                    snprintf(b, sizeof b, "%d/%d/%u=%g@%g", (int)c[k].direccion, (int)c[k].forma, (unsigned)c[k].cce,
                             c[k].valor, c[k].cota1);
                    q.cargas.push_back(b);
                }
                v.push_back(q);
            }
        });
        return v;
    }
};

TEST_P(TrabexCargasHorizontales, UnaCargaPuntualNuevaSeGuardaConLaObra)
{
    VENTANAS_DE_SESION(GetParam());
    const auto antes = pilares();
    ASSERT_FALSE(antes.empty());
    const int16_t valor = DGCARPIL_PRIMER_CONTROL + 5, sentido = DGCARPIL_PRIMER_CONTROL + 13;
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(5, 728).clic_item(-1, 15);
    g.clic_en_planta(antes[0].x, antes[0].y);
    g.clic_item(DGCARPIL_DIALOGO, 3);
    g.clic_item(DGCARPIL_DIALOGO, sentido);
    g.tecla_item(DGCARPIL_DIALOGO, valor, 0x23);   // the end of "0.00", rubbed out
    for (int i = 0; i < 4; i++) g.tecla_item(DGCARPIL_DIALOGO, valor, 0x08);
    g.teclas_item(DGCARPIL_DIALOGO, valor, "12");
    g.clic_aceptar(DGCARPIL_DIALOGO);
    g.puntero_en_planta(5.0, 6.0).clic(1, 1, '2').clic_aceptar(-1);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    const auto despues = pilares();
    ASSERT_EQ(despues.size(), antes.size());
    ASSERT_EQ(despues[0].cargas.size(), antes[0].cargas.size() + 1) << r.ficheros[MENSAJES];
    const std::string &n = despues[0].cargas.back();
    char esperado[64];
    snprintf(esperado, sizeof esperado, "1/%d/0=%g@", CARGA_PUNTUAL, conv_convierte(0, 1, -12.0));
    EXPECT_EQ(n.rfind(esperado, 0), 0u) << n;
    for (size_t i = 1; i < antes.size(); i++) EXPECT_EQ(despues[i].cargas, antes[i].cargas);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexCargasHorizontales, ::testing::Values("headless", "x11"));

}  // namespace
