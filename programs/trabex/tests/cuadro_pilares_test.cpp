// TRABEX's column schedule dialog on the calculated example job: every
// column designed by the calculation row's re-reinforcement, then the
// floor mode's column row opens the reinforcement dialog of P2, its
// schedule button the schedule dialog; a click near P3 (the right end of
// the first row, in biaxial bending: larger bars) selects its type, copy
// mode, a click near P2 gives P2 that type; closed, the reinforcement
// dialog comes again and is cancelled.  The job saved on leaving holds P2
// with P3's bars, and the run said nothing is missing.  Headless and, where
// an X server can be started, on X11.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "cotas.h"
#include "datmater.h"
#include "fobra.h"
#include "obra.h"
#include "obramat.h"
#include "obtramo.h"
#include "prueba_ejemplo_calculado.h"
#include "prueba_sesion.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "velkconf.h"
#include "velkstr.h"
#include "ventanas_sesion.h"

namespace {

const char *const EJEMPLO = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";

class TrabexCuadroPilares : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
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
    // The column standing at (x, y) of the job read back.
    const pilar_t *en(double x, double y)
    {
        for (uint16_t i = 0; i < vdefObra.numPilares; i++) {
            double px = 0, py = 0;
            cota_xy_punto(vdefObra.pilar[i].punto, &vdefObra.puntos->PunBase, &px, &py);
            if (std::fabs(px - x) < 1e-6 && std::fabs(py - y) < 1e-6) return &vdefObra.pilar[i];
        }
        return nullptr;
    }
};

TEST_P(TrabexCuadroPilares, ElTipoDeUnPilarPasaAOtroDesdeElCuadro)
{
    VENTANAS_DE_SESION(GetParam());
    ASSERT_TRUE(prueba_quita_pantallas_ejemplo(EJEMPLO));   // the columns of a job with walls are not designed
    ASSERT_TRUE(prueba_calcula_ejemplo(EJEMPLO, [](uint16_t p, uint16_t, uint16_t) {
        if (p == 2) return prueba_conjunto_t{{10.0, 4.0, 4.0}};   // P3: larger bars
        return prueba_conjunto_t{{5.0, 0.1, 0.1}};
    }));
    GuionSesion g;
    g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 1);     // every column designed
    g.registro(en_menu(1)).menu(20, 51).clic_en_planta(5.5, 0.0);   // P2's reinforcement
    g.clic_item(4173, 276);                                    // the schedule
    clic_en_vista(g, 97, 97);                                  // near P3: its type
    g.clic_item(4199, 3);                                      // copy mode
    clic_en_vista(g, 50, 97);                                  // near P2: P3's type
    g.clic_aceptar(4199);
    g.clic_cancelar(4173);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica(EJEMPLO);
    ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    const pilar_t *p2 = en(5.5, 0.0), *p3 = en(11.0, 0.0), *p5 = en(5.5, 5.0);
    ASSERT_NE(p2, nullptr);
    ASSERT_NE(p3, nullptr);
    ASSERT_NE(p5, nullptr);
    ASSERT_EQ(obtramo_num_tramos(p2), obtramo_num_tramos(p3));
    for (uint16_t t = 0; t < obtramo_num_tramos(p2); t++) {
        const tramo_result_t *a = obtramo_resultado(p2, t), *b = obtramo_resultado(p3, t), *c = obtramo_resultado(p5, t);
        ASSERT_TRUE(a != nullptr && b != nullptr && c != nullptr) << t;
        EXPECT_EQ(a->rr.esq.numBarras, b->rr.esq.numBarras) << t;
        EXPECT_EQ(a->rr.esq.indDiam, b->rr.esq.indDiam) << t;   // P3's bars
        EXPECT_NE(c->rr.esq.indDiam, b->rr.esq.indDiam) << t;   // a column not clicked keeps its own
    }
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexCuadroPilares, ::testing::Values("headless", "x11"));

}  // namespace
