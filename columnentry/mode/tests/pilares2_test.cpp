// A new column record over a job of three one-floor groups: its range,
// floors and defaults, and the pieces given to its floors.
#include "pilares2.h"

#include <gtest/gtest.h>

#include "obragrup.h"
#include "obrapil.h"
#include "piezas.h"
#include "prueba_grupos_obra.h"
#include "prueba_obra.h"
#include "velkspy.h"

namespace {

class Pilares2 : public PruebaObra {
protected:
    obra_t o{};
    void SetUp() override
    {
        PruebaObra::SetUp();
        obra_crea(&o, CIERTO, FALSO);
        for (int k = 0; k < 3; k++) prueba_grupo_de_plantas(&o, 1);
    }
    void TearDown() override
    {
        obra_libera(&o);
        PruebaObra::TearDown();
    }
};

TEST_F(Pilares2, UnPilarNuevoTomaSuRangoYSusPiezas)
{
    ASSERT_EQ(o.numGrupos, 3);
    struct Caso {
        const char *ref;
        uint16_t gpi, gpf;
        char arranque;
        const char *esperada;
        uint16_t primera, plantas;
    } casos[] = {{"X7", 0, 3, 'C', "X7", 0, 3}, {NULL, 1, 2, 'A', "P1", 1, 1}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.gpi);
        pilar_t p;
        pilar_inicializa(&o, &p, c.ref, 7, 0.1, -0.2, 3, 0.5, c.gpi, c.gpf, c.arranque);
        EXPECT_STREQ(p.ref, c.esperada);
        EXPECT_EQ(p.punto, 7);
        EXPECT_EQ(p.gpi, c.gpi);
        EXPECT_EQ(p.gpf, c.gpf);
        EXPECT_EQ(p.primeraPlanta, c.primera);
        EXPECT_EQ(p.numPlantas, c.plantas);
        EXPECT_EQ(p.cimentacion_o_apeo, c.arranque);
        EXPECT_EQ(p.fijacion, 3);
        EXPECT_DOUBLE_EQ(p.giro, 0.5);
        EXPECT_DOUBLE_EQ(p.desplazamiento_y, -0.2);
        for (uint16_t k = 0; k < p.numPlantas; k++) {
            EXPECT_EQ(descpiez_tipo(p.planta[k].pieza), DESCPIEZ_RECTANGULO);
            EXPECT_EQ(p.planta[k].coef[3], 1.0);
            EXPECT_EQ(p.planta[k].tramos.numTramos, 1);
        }
        pilar_pon_pieza_circular(&o, &p, 0, 0.4);
        EXPECT_EQ(descpiez_tipo(p.planta[0].pieza), DESCPIEZ_CIRCULO);
        pilar_pon_pieza_rectangular(&o, &p, (uint16_t)(p.numPlantas - 1), 0.25, 0.5);
        EXPECT_EQ(descpiez_tipo(p.planta[p.numPlantas - 1].pieza), DESCPIEZ_RECTANGULO);
        obra_libera_pilar(&p, o.datosRes.series_perfiles);
    }
}

}  // namespace
