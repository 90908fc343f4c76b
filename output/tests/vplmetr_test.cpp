// Tests of a channel's standard text height: what each kind of channel
// answers from what it knows of its text sizes.
#include "vplmetr.h"

#include <gtest/gtest.h>

#include "escal.h"
#include "prueba_dispositivo.h"
#include "prueba_salidas.h"
#include "vistaesc.h"
#include "vplan.h"
#include "vplgen.h"
#include "vplrect.h"

namespace {

class MetricasTexto : public PruebaSalidas {};

double medida_fija(void *) { return 0.25; }
double medida_nula(void *) { return 0.; }

// A plot file and the limits channel write paper: the "normal" text size,
// 3 mm, with characters 0.8 of it.
TEST_F(MetricasTexto, PlotFileAndLimitsTakeTheNormalPaperText)
{
    vplan_salida_t *p = vplan_crea_salida_fpl("/usr/VELK/PLANOS/OBRA/METRICAS.FPL");
    ASSERT_NE(p, nullptr);
    vplan_salida_t *l = vplan_crea_salida_limites();
    for (vplan_salida_t *s : {p, l}) {
        double alto = 0., ancho = 0.;
        EXPECT_TRUE(vplan_metricas_texto(s, &alto, &ancho)) << vplan_salida(s);
        EXPECT_DOUBLE_EQ(alto, 0.003) << vplan_salida(s);
        EXPECT_DOUBLE_EQ(ancho, 0.0024) << vplan_salida(s);
    }
    vplan_cierra_salida(l);
    vplan_cierra_salida(p);
}

// A generic device: its own measure first, then its scale's pixels (12 of
// them), then paper; a measure of 0 says nothing.
TEST_F(MetricasTexto, GenericDevicesTakeTheirMeasureOrTheirScale)
{
    vista_t *vista = vista_crea();
    escal_t *escala = escal_crea(0, 0, 400, 300, 0., 0., 4., 3., vista);   // 100 pixels a metre
    struct {
        bool con_escala;
        vplgen_alto_texto_t medida;
        double alto;
    } casos[] = {
        {false, nullptr, 0.003},
        {true, nullptr, 0.12},
        {true, medida_fija, 0.25},
        {false, medida_fija, 0.25},
        {true, medida_nula, 0.12},
        {false, medida_nula, 0.003},
    };
    for (const auto &c : casos) {
        DispositivoPrueba d;
        vplan_salida_t *s = d.abre(SALIDA_PANTALLA, c.con_escala ? escala : NULL);
        if (c.medida != nullptr) vplgen_pon_alto_texto(s->generico, c.medida);
        double alto = 0., ancho = 0.;
        EXPECT_TRUE(vplan_metricas_texto(s, &alto, &ancho));
        EXPECT_NEAR(alto, c.alto, 1e-12) << c.con_escala;
        EXPECT_NEAR(ancho, 0.8 * c.alto, 1e-12) << c.con_escala;
        vplan_destruye_salida(s);
    }
    escal_libera(escala);
    vista_libera(vista);
}

// No channel: FALSO and zeros; either output may be left out.
TEST_F(MetricasTexto, NoChannelGivesZeros)
{
    double alto = 1., ancho = 1.;
    EXPECT_FALSE(vplan_metricas_texto(NULL, &alto, &ancho));
    EXPECT_EQ(alto, 0.);
    EXPECT_EQ(ancho, 0.);
    vplan_salida_t *l = vplan_crea_salida_limites();
    EXPECT_TRUE(vplan_metricas_texto(l, NULL, &ancho));
    EXPECT_DOUBLE_EQ(ancho, 0.0024);
    EXPECT_TRUE(vplan_metricas_texto(l, &alto, NULL));
    vplan_cierra_salida(l);
}

}  // namespace
