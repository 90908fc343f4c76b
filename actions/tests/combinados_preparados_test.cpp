// Tests of the prepared combination table: for every point it gives the
// per-call service's entries, bit for bit, on jobs with wind, its opposite,
// dynamic hypotheses in X and Y over nine correlated modes and the global
// stability amplification of wind and of a mode.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "datsismo.h"
#include "obcmbpre.h"
#include "obcmbtab.h"
#include "prueba_acciones.h"
#include "prueba_coefcomb.h"
#include "prueba_informes.h"
#include "sismocal.h"
#include "velkspy.h"

namespace {

// Builds the row-by-row matrix the service reads: coefficient j of combination k sits at k *
// numHipTotal + j, so in a four-column table row 2, column 1 is element 9. The width comes from
// the first row, so filas must not be empty and no row may be longer than the first. The caller
// releases the result with obcmb_libera_coefs_comb.
CoefsComb tabla(const std::vector<std::vector<double>> &filas)
{
    CoefsComb t = {};
    t.numero = (uint16_t)filas.size();
    t.numHipTotal = (uint16_t)filas[0].size();
    t.coef = (double *)mem_calloc((size_t)t.numero * t.numHipTotal, sizeof(double));
    for (size_t k = 0; k < filas.size(); k++)
        for (size_t j = 0; j < filas[k].size(); j++) t.coef[k * t.numHipTotal + j] = filas[k][j];
    return t;
}

// Gravitational 0 and 1, wind 2 with its opposite; ratios that amplify.
void estabilidad(estab_global_t *e, BOOL conModo)
{
    if (conModo) {
        e->numHipotesisDinamicas = 2;
        e->factorDesplazamientosDinamicas = (double *)mem_calloc(2, sizeof(double));
        e->numModosAmplificar = 1;
        e->modo = (uint16_t *)mem_calloc(1, sizeof(uint16_t));
        e->modo[0] = 1;
    }
    // The loop below writes into gravitatoria[0] and gravitatoria[1], which this function does not
    // allocate, so they must exist once this call returns.
    resultados_estab(e, {{0.071}, {0.043}});
    if (conModo) {
        e->momentos.modoAmpl = (double *)mem_calloc(1, sizeof(double));
        // One ratio per gravity hypothesis; each modoAmpl array has a single element because
        // numModosAmplificar is 1.
        const double modo[2] = {0.031, 0.057};
        for (int g = 0; g < 2; g++) {
            e->relacionMomentos.gravitatoria[g].modoAmpl = (double *)mem_calloc(1, sizeof(double));
            e->relacionMomentos.gravitatoria[g].modoAmpl[0] = modo[g];
        }
    }
}

// Every entry of the prepared table against the service's for n random
// points of num_esf values; the number of points compared.
int compara(const datosCalc_t *d, const datsismo_t *s, const CoefsComb *t, uint16_t num_esf, int n)
{
    obcmb_preparada_t p = {};
    // Prepared once and then applied to every point, so nothing in p may depend on the values of a
    // point.
    const uint16_t numero = obcmb_prepara_combinados(d, s, num_esf, t, &p);
    // The fixed seed makes a failing point come back on the next run.
    std::mt19937 azar(17);
    std::uniform_real_distribution<double> valor(-7.3, 11.9);
    const size_t H = obcmb_numHipFrontTotal(d);
    // The extra element keeps valores non-empty even when the table gives no entries.
    std::vector<double> datos(H * num_esf), valores((size_t)numero * num_esf + 1);
    int comparados = 0;
    for (int i = 0; i < n; i++) {
        for (double &x : datos) x = valor(azar);
        // Component 0 of hypothesis h is at h * num_esf, so with five values per point elements 0,
        // 5, 10 and so on are cleared. With num_esf 1 the whole point is zero.
        if (i == 1)
            for (size_t h = 0; h < H; h++) datos[h * num_esf] = 0.;   // a component 0 everywhere
        EsfComb e = {};
        obcmb_esfuerzos_combinados(d, s, num_esf, datos.data(), t, &e);
        EXPECT_EQ(obcmb_aplica_combinados(&p, datos.data(), valores.data()), e.numero);
        EXPECT_EQ(numero, e.numero);
        // With different counts the loop below could index past p.entrada and valores. Leaving
        // here also skips the count, so the caller's comparison with n fails, and e has to be
        // released before the break.
        if (numero != e.numero) {
            obcmb_libera_esf_comb(&e);
            break;
        }
        for (uint16_t k = 0; k < e.numero; k++) {
            // Comparing bytes admits no rounding difference and even tells 0.0 from -0.0, so the
            // prepared table must do its arithmetic to the same result as the service.
            EXPECT_EQ(memcmp(e.comb[k].esf, &valores[(size_t)k * num_esf], num_esf * sizeof(double)), 0)
                << "punto " << i << " entrada " << k << ": " << e.comb[k].esf[0] << " / " << valores[k * num_esf];
            EXPECT_EQ(p.entrada[k].hayViento, e.comb[k].hayViento) << k;
            EXPECT_EQ(p.entrada[k].haySismo, e.comb[k].haySismo) << k;
        }
        obcmb_libera_esf_comb(&e);
        // Counts points whose entries were all visited; a mismatch in a value is reported by the
        // expectations above and does not lower it.
        comparados++;
    }
    obcmb_libera_preparada(&p);
    EXPECT_EQ(p.numero, 0);
    EXPECT_EQ(p.entrada, nullptr);
    return comparados;
}

}  // namespace

class CombinadosPreparados : public PruebaAcciones {};

TEST_F(CombinadosPreparados, DanLasEntradasDelServicioBitABit)
{
    // Columns of the wind job: permanent, live, wind, opposite wind.
    const std::vector<std::vector<double>> estaticas = {
        {1.35, 1.5, 0., 0.},     {1.35, 1.05, 1.5, 0.},  {1.35, 1.05, 0., 1.5},
        {0.8, 0., 1.5, 0.},      {1., 0.3, 0., 0.9},     {0., 0., 0., 0.},
        {1.0000001, 0.7, 0.6, 0.}};
    {
        datosCalc_t *d = datos_viento();
        estabilidad(d->estab_global, FALSO);
        // Without this check the comparison could pass with no amplification in play.
        ASSERT_TRUE(estab_hay_ampliacion(d->estab_global));
        CoefsComb t = tabla(estaticas);
        for (uint16_t num_esf : {1, 5, 6}) EXPECT_EQ(compara(d, NULL, &t, num_esf, 50), 50) << num_esf;
        obcmb_libera_coefs_comb(&t);
        datcalc_libera(d);
    }
    // The same with dynamic hypotheses X and Y over nine correlated modes,
    // the second mode amplified.
    for (BOOL conModo : {FALSO, CIERTO}) {
        datsismo_t *s = NULL;
        datosCalc_t *d = datos_dinamicos(&s, CIERTO, 9);
        ASSERT_EQ(obcmb_numHipRealDinamicas(d), 2);
        coefParticipacion_t *cp = d->coefParticipacion;
        for (uint16_t m = 0; m < 9; m++) {
            // Over the nine modes Lx falls from 0.83 to 0.262 while Ly rises from 0.12 to 0.864,
            // so the two directions weigh the modes differently.
            cp->datos_modo[m].Lx = 0.83 - 0.071 * m;
            cp->datos_modo[m].Ly = 0.12 + 0.093 * m;
            // Only the terms below the diagonal are set: mode 3 with mode 1 gives 0.04 + 0.11 * 4
            // = 0.48, and with mode 2 it wraps round to 0.04.
            for (uint16_t k = 0; k < m; k++) cp->datos_modo[m].coef_simultaneidad_modo[k] = 0.04 + 0.11 * ((m + k) % 5);
            for (uint16_t h = 0; h < 2; h++) cp->hip[h].modo[m].coefModo = 0.37 + 0.13 * h + 0.021 * m;
        }
        estabilidad(d->estab_global, conModo);
        const uint16_t X = obcmb_hip_real(d, CIERTO, 0), Y = obcmb_hip_real(d, CIERTO, 1);
        std::vector<std::vector<double>> filas;
        for (std::vector<double> f : estaticas) {
            // The static rows have four columns; the dynamic ones are added as zeros, since the
            // table must be as wide as the job's real hypotheses.
            f.resize(obcmb_numHipRealTotal(d), 0.);
            filas.push_back(f);
        }
        const std::vector<std::pair<double, double>> sismo = {{1., 0.3}, {-0.3, 1.}, {1., 0.}, {0., -1.}};
        for (const auto &xy : sismo) {
            std::vector<double> f(obcmb_numHipRealTotal(d), 0.);
            f[0] = 1., f[1] = 0.3, f[X] = xy.first, f[Y] = xy.second;
            filas.push_back(f);
        }
        CoefsComb t = tabla(filas);
        for (uint16_t num_esf : {1, 5, 6}) EXPECT_EQ(compara(d, s, &t, num_esf, 50), 50) << conModo << " " << num_esf;
        obcmb_libera_coefs_comb(&t);
        datcalc_libera(d);
        datsismo_libera(&s);
    }
}

TEST_F(CombinadosPreparados, UnaTablaQueElServicioRechazaNoDaEntradas)
{
    datosCalc_t *d = datos_viento();
    CoefsComb otra = tabla({{1., 1., 0.}});   // three columns for four hypotheses
    CoefsComb buena = tabla({{1., 1., 0., 0.}});
    const double datos[4 * 7] = {};
    double valores[7];
    // Each case breaks one condition only: the first has a valid value count with a narrow table,
    // the others a good table with a count just above or below the range 1 to 6.
    struct {
        const CoefsComb *t;
        uint16_t num_esf;
        const char *aviso;
    } casos[] = {{&otra, 5, "3 hipotesis y la obra 4"}, {&buena, 7, "valores por resultado (7, maximo 6)"},
                 {&buena, 0, "valores por resultado (0, maximo 6)"}};
    for (const auto &c : casos) {
        obcmb_preparada_t p = {};
        std::vector<std::string> avisos =
            prueba_informes([&] { EXPECT_EQ(obcmb_prepara_combinados(d, NULL, c.num_esf, c.t, &p), 0); });
        ASSERT_EQ(avisos.size(), 1u) << c.aviso;
        EXPECT_NE(avisos[0].find(c.aviso), std::string::npos) << avisos[0];
        // A refused preparation must leave a record that can still be applied, giving no entries,
        // and then released.
        EXPECT_EQ(obcmb_aplica_combinados(&p, datos, valores), 0);
        obcmb_libera_preparada(&p);
    }
    obcmb_libera_coefs_comb(&otra);
    obcmb_libera_coefs_comb(&buena);
    datcalc_libera(d);
}
