// The stored beam frames of a calculated job driven from TRABEX: the
// example job made calculated, given a frame file with frames in two
// groups (written through the frame stream), and in a recorded session the
// floor menu's plans row renames every stored frame after its beam line
// and writes it back.  The frame file read back holds each frame's stream
// as the fixture wrote it but for its name line.  Headless and on an X
// server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "portico.h"
#include "prueba_ejemplo_calculado.h"
#include "prueba_porticos_obra.h"
#include "prueba_sesion.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "velkidx.h"
#include "velkstr.h"
#include "ventanas_sesion.h"
#include "vigfich.h"

namespace {

const char *const EJEMPLO = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";
// Frames by group: none in group 0, two in group 1, one in group 2.
const std::vector<uint16_t> PORTICOS = {0, 2, 1};

class TrabexPorticosAlmacenados : public SesionEjemplo {
protected:
    void prepara()
    {
        ASSERT_TRUE(prueba_calcula_ejemplo(EJEMPLO, [](uint16_t, uint16_t, uint16_t) {
            return prueba_conjunto_t{{5.0, 0.1, 0.1}};
        }));
        ASSERT_TRUE(prueba_porticos_obra(EJEMPLO, PORTICOS, 3));
    }
    // The floor menu's plans row, then out of the program.
    static GuionSesion guion()
    {
        GuionSesion g;
        g.registro(en_menu(1)).menu(22, 53);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }
    void comprueba(ResultadoSesion r)
    {
        ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES], "");
        ASSERT_TRUE(vig_abre_fichero_porticos(EJEMPLO));
        for (uint16_t g = 0; g < PORTICOS.size(); g++) {
            EXPECT_EQ(vig_existe_grupo(NULL, g), PORTICOS[g] > 0) << g;
            for (uint16_t j = 1; j <= PORTICOS[g]; j++) {
                SCOPED_TRACE(std::to_string(g) + "." + std::to_string(j));
                struct portico *leido = vig_lee_portico(g, j);
                ASSERT_NE(leido, nullptr);
                struct portico *antes = prueba_portico_de_obra(g, j);
                ASSERT_EQ(leido->numNombres, 1);
                // renamed after the plan's beam line (the example job's give
                // none: emptied), no longer the fixture's name
                EXPECT_STRNE(leido->nombre[0], antes->nombre[0]);
                vig_pon_nombre_portico(antes, leido->nombre[0]);
                EXPECT_EQ(prueba_flujo_portico(leido), prueba_flujo_portico(antes));
                EXPECT_TRUE(vig_son_iguales_porticos(leido, antes));
                vig_libera_portico(antes);
                vig_libera_portico(leido);
            }
        }
        vig_cierra_fichero_porticos();
    }
};

TEST_F(TrabexPorticosAlmacenados, LaFilaDePlanosRenombraYReescribeCadaPortico)
{
    prepara();
    comprueba(corre(guion(), "headless"));
}

// A calculated job without stored frames keeps without a frame file.
TEST_F(TrabexPorticosAlmacenados, SinFicheroDePorticosNoSeCreaNinguno)
{
    ASSERT_TRUE(prueba_calcula_ejemplo(EJEMPLO, [](uint16_t, uint16_t, uint16_t) {
        return prueba_conjunto_t{{5.0, 0.1, 0.1}};
    }));
    vig_borra_fichero_porticos(EJEMPLO);
    ResultadoSesion r = corre(guion(), "headless");
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    char *n = vig_nombre_fichero_porticos(EJEMPLO);
    EXPECT_FALSE(idx_existe_fichero(n));
    cad_libera(n);
}

TEST_F(TrabexPorticosAlmacenados, LaFilaDePlanosRenombraLosPorticosEnX11)
{
    VENTANAS_DE_SESION("x11");
    prepara();
    comprueba(corre(guion(), "x11"));
}

}  // namespace
