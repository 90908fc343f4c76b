// The foundation-load plan writes its composition-list lines through the
// plans environment's writers once TRABEX has registered its services: the
// slots are set, and a plan's lines (title block, tables, drawing header,
// drawing data, its four corners in paper metres and a rectangle) come out
// as the composition reads them, in centimetres.
#include <gtest/gtest.h>

#include <string>

#include "plcarcim.h"
#include "prueba_informes.h"
#include "servicios.h"
#include "tpllista.h"

namespace {

class ListaDibujosTrabex : public PruebaCajas {};

TEST_F(ListaDibujosTrabex, ElPlanoDeCargasEscribeConLosEscritoresDelEntorno)
{
    trabex_registra_servicios();
    const plcarcim_servicios_t *s = plcarcim_servicios();
    ASSERT_NE(s->graba_cajetin, nullptr);
    ASSERT_NE(s->graba_tablas, nullptr);
    ASSERT_NE(s->graba_dibujo, nullptr);
    ASSERT_NE(s->graba_datos_dibujo, nullptr);
    ASSERT_NE(s->graba_contorno, nullptr);
    ASSERT_NE(s->graba_rectangulo, nullptr);
    FILE *f = tpl_abre_lista_en("/usr/VELK/TEMPORAL/DIBUJOS.LST", NULL, NULL, 0, FALSO);
    ASSERT_NE(f, nullptr);
    const cajetin_plano_t vacio = {0, CAJ_VACIO, 0.18, 0.06, ""};
    fputs("1, ", f);
    s->graba_cajetin(f, &vacio);
    s->graba_tablas(f);
    s->graba_dibujo(f, 2, "Cargas en cimentacion n.1", 0);
    fputs("1\r\n", f);
    s->graba_datos_dibujo(f);
    const double x[4] = {0.0, 0.5, 0.5, 0.0}, y[4] = {0.0, 0.0, 0.25, 0.25};
    s->graba_contorno(f, x, y, 4);
    s->graba_rectangulo(f, 0.1, 0.05);
    ASSERT_TRUE(tpl_cierra_lista_dibujos(f));
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST")),
              "1, 18.000000, 6.000000, <VACIO>\r\n0\r\n1\r\n2\r\nCargas en cimentacion n.1\r\n0\r\n1\r\n0\r\n"
              "4\r\n0.000000, 0.000000\r\n50.000000, 0.000000\r\n50.000000, 25.000000\r\n0.000000, 25.000000\r\n"
              "4\r\n0., 0.\r\n10.000000, 0.\r\n10.000000, 5.000000\r\n0., 5.000000\r\n");
}

}  // namespace
