// Which combinations of a job with modal seismic are seismic: those that
// hold a static seismic hypothesis or a dynamic one, never a gravity or a
// wind combination of the same job.  The per-call service, the six-record
// service (whose marks the steel checks read for their stress increase)
// and the prepared table must agree, entry for entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datsismo.h"
#include "obcmbpre.h"
#include "obcmbtab.h"
#include "prueba_acciones.h"
#include "prueba_coefcomb.h"
#include "sismocal.h"
#include "velkspy.h"

namespace {

struct caso_t {
    const char *que;
    std::vector<double> fila;   // a coefficient per real hypothesis
    bool sismo, viento;
};

// Real hypotheses: permanent 0, live 1, wind 2 and its opposite 3, then
// dynamic X 4 and Y 5 over two modes.
datosCalc_t *obra_modal(datsismo_t **s)
{
    datosCalc_t *d = datos_dinamicos(s, CIERTO, 2);
    coefParticipacion_t *cp = d->coefParticipacion;
    for (uint16_t m = 0; m < 2; m++) {
        cp->datos_modo[m].Lx = 0.8 - 0.3 * m;
        cp->datos_modo[m].Ly = 0.2 + 0.4 * m;
        for (uint16_t h = 0; h < 2; h++) cp->hip[h].modo[m].coefModo = 0.5 + 0.1 * h;
    }
    return d;
}

// The marks of every entry of each case's combination from the per-call
// service, the prepared table and the six-record service (wind or seismic).
void comprueba(const datosCalc_t *d, const datsismo_t *s, const std::vector<caso_t> &casos)
{
    CoefsComb t = {};
    t.numero = (uint16_t)casos.size();
    t.numHipTotal = obcmb_numHipRealTotal(d);
    t.coef = (double *)mem_calloc((size_t)t.numero * t.numHipTotal, sizeof(double));
    for (uint16_t k = 0; k < t.numero; k++) {
        ASSERT_EQ(casos[k].fila.size(), t.numHipTotal) << casos[k].que;
        for (size_t j = 0; j < t.numHipTotal; j++) t.coef[k * t.numHipTotal + j] = casos[k].fila[j];
    }
    // A point of six values per front hypothesis (static ones, then modes).
    const uint16_t H = obcmb_numHipFrontTotal(d);
    std::vector<double> datos((size_t)H * 6);
    for (size_t i = 0; i < datos.size(); i++) datos[i] = 1. + 0.37 * (double)(i % 11) - 0.21 * (double)(i % 4);

    EsfComb e = {};
    obcmb_esfuerzos_combinados(d, s, 6, datos.data(), &t, &e);
    obcmb_preparada_t p = {};
    EXPECT_EQ(obcmb_prepara_combinados(d, s, 6, &t, &p), e.numero);
    uint16_t entrada = 0;
    for (uint16_t k = 0; k < t.numero && p.numero == e.numero; k++) {
        const caso_t &c = casos[k];
        const uint16_t n = obcmb_comb_con_dinamicas(d, &t, k) ? 6 : 1;
        ASSERT_LE(entrada + n, e.numero) << c.que;
        for (uint16_t m = 0; m < n; m++, entrada++) {
            EXPECT_EQ(e.comb[entrada].haySismo != FALSO, c.sismo) << c.que << " " << m;
            EXPECT_EQ(e.comb[entrada].hayViento != FALSO, c.viento) << c.que << " " << m;
            EXPECT_EQ(p.entrada[entrada].haySismo != FALSO, c.sismo) << c.que << " " << m;
            EXPECT_EQ(p.entrada[entrada].hayViento != FALSO, c.viento) << c.que << " " << m;
        }
        double r[6][6];
        BOOL marcas[6] = {7, 7, 7, 7, 7, 7};
        ASSERT_EQ(obcmb_esf6_combinacion(r, marcas, d, s, &t, k, datos.data()), n) << c.que;
        for (uint16_t m = 0; m < n; m++) EXPECT_EQ(marcas[m] != FALSO, c.sismo || c.viento) << c.que << " " << m;
    }
    EXPECT_EQ(entrada, e.numero);
    obcmb_libera_preparada(&p);
    obcmb_libera_esf_comb(&e);
    obcmb_libera_coefs_comb(&t);
}

}  // namespace

class CombinacionesSismicas : public PruebaAcciones {};

TEST_F(CombinacionesSismicas, EnUnaObraModalSoloLasQueLlevanLasDinamicas)
{
    datsismo_t *s = NULL;
    datosCalc_t *d = obra_modal(&s);
    ASSERT_EQ(obcmb_numHipRealTotal(d), 6);
    ASSERT_EQ(obcmb_hip_real(d, CIERTO, 0), 4);
    ASSERT_EQ(obcmb_hip_real(d, CIERTO, 1), 5);
    // permanent, live, wind, -wind, X, Y
    comprueba(d, s,
              {{"gravitatoria", {1.35, 1.5, 0., 0., 0., 0.}, false, false},
               {"viento", {1.35, 1.05, 1.5, 0., 0., 0.}, false, true},
               {"viento contrario", {0.8, 0., 0., 1.5, 0., 0.}, false, true},
               {"modal en X", {1., 0.3, 0., 0., 1., 0.3}, true, false},
               {"modal en Y negativo", {1., 0.3, 0., 0., 0., -1.}, true, false},
               {"modal despreciable", {1., 0.3, 0., 0., 1e-6, 0.}, false, false},
               {"viento y modal", {1., 0.5, 0.9, 0., 0.3, 0.}, true, true}});
    datcalc_libera(d);
    datsismo_libera(&s);
}

TEST_F(CombinacionesSismicas, UnaHipotesisEstaticaDeSismoLasHaceSismicas)
{
    // permanent 0, live 1, wind 2 and -wind 3, static seismic 4
    datosCalc_t *d = datos_viento();
    datcalc_anyade_hipotesis(d, 3, 1., 0., FALSO, 0.);
    ASSERT_EQ(obcmb_numHipRealTotal(d), 5);
    ASSERT_EQ(obcmb_naturaleza_hipotesis(d, 4, NULL), 4);
    comprueba(d, NULL,
              {{"gravitatoria", {1.35, 1.5, 0., 0., 0.}, false, false},
               {"sismo estatico", {1., 0.3, 0., 0., 1.}, true, false},
               {"sismo estatico negativo", {1., 0.3, 0., 0., -1.}, true, false},
               {"sismo estatico despreciable", {1., 0.3, 0., 0., 1e-6}, false, false},
               {"viento", {1.35, 1.05, 0., 1.5, 0.}, false, true}});
    datcalc_libera(d);
}
