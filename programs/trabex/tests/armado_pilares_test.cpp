// TRABEX's column reinforcement dialog on the calculated example job: every
// column designed by the calculation row's re-reinforcement, then the
// floor mode's column row opens the reinforcement dialog of P2; four face-X
// bars typed in its top floor's row (checked at once), accepted and kept
// ("yes" to the question), or kept on moving to the next column: the job
// read back after the run holds the four bars in P2's top span and the
// other spans as designed.  Headless and, where an X server can be
// started, on X11.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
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

const char *const EJEMPLO = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";
const int16_t ARMADO = 4173;
const int16_t CARA_X_ARRIBA = 99 + 3;   // the top floor's row: the face-X bars

class TrabexArmadoPilares : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    ResultadoSesion corre(const GuionSesion &g, const char *ventanas)
    {
        return SesionEjemplo::corre(g, ventanas, SESION_MENUS_DE_PRUEBA | SESION_CON_LIMITE);
    }
    void TearDown() override
    {
        if (vdefObra.nombre != NULL) obra_libera(&vdefObra);
        UnidadEjemplo::TearDown();
    }
    void lee_obra()
    {
        conf_lee_internacional(NULL);
        obra_crea(&vdefObra, CIERTO, CIERTO);
        vdefObra.nombre = cad_duplica(EJEMPLO);
        ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    }
    // The column standing at (x, y) of the job read.
    const pilar_t *en(double x, double y)
    {
        for (uint16_t i = 0; i < vdefObra.numPilares; i++) {
            double px = 0, py = 0;
            cota_xy_punto(vdefObra.pilar[i].punto, &vdefObra.puntos->PunBase, &px, &py);
            if (std::fabs(px - x) < 1e-6 && std::fabs(py - y) < 1e-6) return &vdefObra.pilar[i];
        }
        return nullptr;
    }
    // The face-X bars of every span of a column, bottom up.
    static std::vector<int> caras_x(const pilar_t *p)
    {
        std::vector<int> v;
        for (uint16_t t = 0; t < obtramo_num_tramos(p); t++) {
            const tramo_result_t *r = obtramo_resultado(p, t);
            v.push_back(r != nullptr ? r->rr.caraX.numBarras : -1);
        }
        return v;
    }
    // The same session up to P2's dialog, with its own end.
    static GuionSesion hasta_el_dialogo()
    {
        GuionSesion g;
        g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 1);           // every column designed
        g.registro(en_menu(1)).menu(20, 51).clic_en_planta(5.5, 0.0);   // P2's reinforcement
        return g;
    }
    void calcula()
    {
        ASSERT_TRUE(prueba_quita_pantallas_ejemplo(EJEMPLO));   // the columns of a job with walls are not designed
        ASSERT_TRUE(prueba_calcula_ejemplo(EJEMPLO, [](uint16_t, uint16_t, uint16_t) {
            return prueba_conjunto_t{{5.0, 0.1, 0.1}};
        }));
    }

    // The face-X bars of P2 as designed: a run with the dialog cancelled.
    void disenadas(std::vector<int> *antes)
    {
        GuionSesion base = hasta_el_dialogo();
        base.clic_cancelar(ARMADO);
        base.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        ResultadoSesion r0 = corre(base, GetParam());
        ASSERT_EQ(r0.codigo, 0) << r0.ficheros[ERRORES] << r0.ficheros[MENSAJES];
        lee_obra();
        const pilar_t *p2 = en(5.5, 0.0);
        ASSERT_NE(p2, nullptr);
        *antes = caras_x(p2);
        ASSERT_FALSE(antes->empty());
        ASSERT_NE(antes->back(), 4);
        obra_libera(&vdefObra);
    }
    // Four face-X bars typed in the top floor's row.
    static void cuatro_barras(GuionSesion &g)
    {
        g.clic_item(ARMADO, CARA_X_ARRIBA).tecla_item(ARMADO, CARA_X_ARRIBA, PLAT_VK_END);
        for (int i = 0; i < 3; i++) g.tecla_item(ARMADO, CARA_X_ARRIBA, PLAT_VK_BACK);
        g.teclas_item(ARMADO, CARA_X_ARRIBA, "4");
    }
    void comprueba(ResultadoSesion r, const std::vector<int> &antes)
    {
        ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES], "");
        EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
        lee_obra();
        const pilar_t *p2 = en(5.5, 0.0);
        ASSERT_NE(p2, nullptr);
        std::vector<int> esperado = antes;
        esperado.back() = 4;
        EXPECT_EQ(caras_x(p2), esperado);
    }
};

// Accepted and kept ("yes" to the question).
TEST_P(TrabexArmadoPilares, UnaBarraCambiadaYGuardadaQuedaEnLaObra)
{
    VENTANAS_DE_SESION(GetParam());
    calcula();
    std::vector<int> antes;
    disenadas(&antes);
    if (HasFatalFailure()) return;
    GuionSesion g = hasta_el_dialogo();
    cuatro_barras(g);
    g.clic_aceptar(ARMADO).clic_aceptar(-1);   // kept: "yes"
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    comprueba(corre(g, GetParam()), antes);
}

// Kept when moving to the next column (the arrow, "yes"); the next one then
// cancelled without changes.
TEST_P(TrabexArmadoPilares, AlPasarAlSiguientePilarSeGuardaElCambio)
{
    VENTANAS_DE_SESION(GetParam());
    calcula();
    std::vector<int> antes;
    disenadas(&antes);
    if (HasFatalFailure()) return;
    GuionSesion g = hasta_el_dialogo();
    cuatro_barras(g);
    g.clic_item(ARMADO, 8).clic_aceptar(-1);   // the next column; kept: "yes"
    g.clic_cancelar(ARMADO);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    comprueba(corre(g, GetParam()), antes);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexArmadoPilares, ::testing::Values("headless", "x11"));

}  // namespace
