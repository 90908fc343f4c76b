// Tests of the ductility of the seismic participation: the largest R over
// every dynamic hypothesis and mode, and the table that is missing or holds
// a value below 1, not finite or too large, refused naming its hypothesis
// and mode.
#include "velkfreg.h"

#include <gtest/gtest.h>

#include <cmath>

#include "prueba_acciones.h"
#include "prueba_coefcomb.h"
#include "prueba_informes.h"

namespace {

class Ductilidad : public PruebaAcciones {};

TEST_F(Ductilidad, LaMayorDeTodasLasHipotesisYModos)
{
    datsismo_t *s = NULL;
    datosCalc_t *d = datos_dinamicos(&s, CIERTO, 3);
    ASSERT_EQ(obcmb_numHipRealDinamicas(d), 2);
    struct {
        double r[2][3];
        BOOL bien;
        double ductilidad;
        const char *nombra;   // the hypothesis and mode a refusal names
    } casos[] = {
        {{{1, 1, 1}, {1, 1, 1}}, CIERTO, 1., NULL},
        {{{1, 2, 1.5}, {3.5, 1, 1}}, CIERTO, 3.5, NULL},
        {{{1, 2, 1.5}, {1, 1, 4}}, CIERTO, 4., NULL},   // the last hypothesis' last mode
        {{{1, 2, 1}, {0.5, 1, 1}}, FALSO, 1., "2, modo 1"},
        {{{1, 0, 1}, {1, 1, 1}}, FALSO, 1., "1, modo 2"},
        {{{1, 1, NAN}, {1, 1, 1}}, FALSO, 1., "1, modo 3"},
        {{{1, 1, 1}, {1, 1000, 1}}, FALSO, 1., "2, modo 2"},
    };
    for (const auto &c : casos) {
        for (int h = 0; h < 2; h++)
            for (int m = 0; m < 3; m++) d->coefParticipacion->hip[h].modo[m].redDuct = c.r[h][m];
        double duct = -1.;
        BOOL r = !c.bien;
        const std::vector<std::string> avisos = prueba_informes([&] { r = freg_ductilidad(d->coefParticipacion, 3, 2, &duct); });
        EXPECT_EQ(r, c.bien) << c.ductilidad;
        EXPECT_EQ(duct, c.ductilidad);
        if (c.nombra == NULL) {
            EXPECT_TRUE(avisos.empty());
        } else {
            ASSERT_EQ(avisos.size(), 1u);
            EXPECT_NE(avisos[0].find(c.nombra), std::string::npos) << avisos[0];
        }
    }
    // no participation table at all
    double duct = -1.;
    BOOL r = CIERTO;
    const std::vector<std::string> avisos = prueba_informes([&] { r = freg_ductilidad(NULL, 3, 2, &duct); });
    EXPECT_EQ(r, FALSO);
    EXPECT_EQ(duct, 1.);
    EXPECT_EQ(avisos.size(), 1u);
    datcalc_libera(d);
    datsismo_libera(&s);
}

}  // namespace
