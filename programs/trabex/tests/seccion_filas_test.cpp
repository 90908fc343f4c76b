// TRABEX's column reinforcement dialog on the calculated example job, as the
// screen shows it: from the floor program's column dimensioning, P2's
// dialog draws in every floor row shown the floor's section, centred in its
// item, with its bars and ties inside the outline (the build of TRABEX that
// writes the rows' pixels at each event of the dialog).  Headless and, where
// an X server can be started, on X11.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "prueba_ejemplo_calculado.h"
#include "prueba_sesion.h"
#include "prueba_sesion_captura.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "ventanas_sesion.h"

namespace {

const int16_t ARMADO = 4173;

// One row's section drawing as the capture file gives it.
using Dibujo = prueba_dibujo_captura_t;

class TrabexSeccionFilas : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    void TearDown() override
    {
        if (vdefObra.nombre != NULL) obra_libera(&vdefObra);
        UnidadEjemplo::TearDown();
    }
};

TEST_P(TrabexSeccionFilas, CadaFilaDibujaSuSeccionConSusBarras)
{
    VENTANAS_DE_SESION(GetParam());
    ASSERT_TRUE(prueba_quita_pantallas_ejemplo(OBRA_EJEMPLO));   // the columns of a job with walls are not designed
    ASSERT_TRUE(prueba_calcula_ejemplo(OBRA_EJEMPLO, [](uint16_t, uint16_t, uint16_t) {
        return prueba_conjunto_t{{5.0, 0.1, 0.1}};
    }));
    GuionSesion g;
    g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 1);           // every column designed
    g.registro(en_menu(1)).menu(20, 51).clic_en_planta(5.5, 0.0);   // P2's reinforcement
    g.clic_cancelar(ARMADO);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    prepara_sesion(unidad, g);
    EntornoPrueba entorno("VELKTEST", "1");
    entorno.pon("MENUPRUEBA", "1");
    ResultadoSesion r = prueba_ejecuta_programa(unidad, "/usr/bin/timeout",
                                                {"-k", "5", "120", TRABEX_CAPTURAS, "EJEMPLO", "/G:2"},
                                                {ERRORES, MENSAJES, PRUEBA_CAPTURA_SECCIONES_ARMADO}, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    const std::vector<Dibujo> dibujos = prueba_lee_dibujos_captura(r.ficheros[PRUEBA_CAPTURA_SECCIONES_ARMADO]);
    ASSERT_FALSE(dibujos.empty()) << r.ficheros[PRUEBA_CAPTURA_SECCIONES_ARMADO];
    for (const Dibujo &d : dibujos) {
        SCOPED_TRACE("item " + std::to_string(d.id) + "\n" + [&] {
            std::string s;
            for (const std::string &f : d.filas) s += f + "\n";
            return s;
        }());
        ASSERT_EQ((int)d.filas.size(), d.alto);
        int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
        for (int j = 0; j < d.alto; j++)
            for (int i = 0; i < (int)d.filas[j].size(); i++)
                if (d.filas[j][i] == '#') x0 = std::min(x0, i), x1 = std::max(x1, i), y0 = std::min(y0, j), y1 = std::max(y1, j);
        ASSERT_LE(x0, x1);   // the row is drawn
        EXPECT_LE(std::abs(x0 - (d.ancho - 1 - x1)), 1);   // centred across
        EXPECT_LE(std::abs(y0 - (d.alto - 1 - y1)), 1);    // and up and down
        int dentro = 0;   // ink inside the outline: the bars and ties
        for (int j = y0 + 1; j < y1; j++)
            for (int i = x0 + 1; i < x1; i++) dentro += d.filas[j][i] == '#';
        EXPECT_GT(dentro, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexSeccionFilas, ::testing::Values("headless", "x11"));

}  // namespace
