// Tests of the job's load hypotheses: the rebuilt list from gravity, seismic,
// wind and additional load cases, and what an unchanged rebuild keeps.
#include <gtest/gtest.h>

#include <vector>

#include "combinac.h"
#include "obcmb.h"
#include "obra_fixture.h"
#include "velkspy.h"

// Rebuilds the job's hypothesis list after changing its wind, seismic or load-case data and reads
// the result back from datosCalc. Each test starts from a job of one group with one floor, so the
// default gravity hypotheses are already there. The usual path is to change the inputs, call
// obcmb_rehace_hipotesis and compare the coefficients and front indices of each nature. TearDown
// checks the invariants while the job still exists and drops any calculation left before freeing
// it.
class ObraHipotesis : public PruebaObra {
protected:
    ObraHipotesis() : PruebaObra("obcmb (ENTPIL2)") {}
    void SetUp() override
    {
        PruebaObra::SetUp();
        prueba_obra_grupos(&o, {1});
    }
    void TearDown() override
    {
        INVARIANTES(o);
        if (o.calculada) obra_libera_calculo(&o);
        obra_libera(&o);
        PruebaObra::TearDown();
    }
    // Natures count from 1 and numTipos from 0, hence the minus one. The hypotheses of a nature
    // lie together in coefH, from its first index on; when there is none the loop ends before
    // coefH is read. In a new job nature 2 starts at index 1 with a count of 1 and gives {1.0}.
    std::vector<double> coefs(int naturaleza) const
    {
        const datosCalc_t *d = o.datosCalc;
        uint16_t p = obcmb_primera_hipotesis(d, naturaleza);
        std::vector<double> v;
        for (uint16_t i = 0; p != OBRA_NINGUNO && i < d->numTipos[naturaleza - 1]; i++) v.push_back(d->coefH[p + i]);
        return v;
    }
    obra_t o;
};

TEST_F(ObraHipotesis, UnaObraNuevaTieneUnaHipotesisDeCadaGravitatoria)
{
    EXPECT_EQ(o.datosCalc->numHipotesisRealEstaticas, 2);
    EXPECT_EQ(coefs(1), std::vector<double>{1.0});
    EXPECT_EQ(coefs(2), std::vector<double>{1.0});
    EXPECT_TRUE(coefs(3).empty());
    EXPECT_TRUE(cmb_Abierto());
}

TEST_F(ObraHipotesis, HipotesisDeViento)
{
    // Each active direction gives its plus coefficient and then its minus one negated, x before y,
    // and a coefficient of 0 gives no hypothesis: 1.2, 0, 0.5, 0.5 becomes 1.2, 0.5, -0.5. The
    // Brazilian and Paraguayan codes multiply by the topographic factor squared, so 2.0 with 1.1
    // becomes 2.0 * 1.21 = 2.42. The minus side stays at -1.0 there because only the plus x factor
    // is changed.
    struct Caso {
        int codigo;
        BOOL x, y;
        double mas_x, menos_x, mas_y, menos_y, topo_mas_x;
        std::vector<double> esperadas;
    } casos[] = {
        {1, CIERTO, FALSO, 1.0, 1.0, 0, 0, 1.0, {1.0, -1.0}},
        {1, CIERTO, FALSO, 0.0, 0.8, 0, 0, 1.0, {-0.8}},
        {1, CIERTO, CIERTO, 1.2, 0.0, 0.5, 0.5, 1.0, {1.2, 0.5, -0.5}},
        {VNT_BRASIL, CIERTO, FALSO, 1.0, 0.0, 0, 0, 1.1, {1.21}},
        {VNT_PARAGUAY, CIERTO, FALSO, 2.0, 1.0, 0, 0, 1.1, {2.42, -1.0}},
        {VNT_NINGUNO, CIERTO, CIERTO, 1.0, 1.0, 1.0, 1.0, 1.0, {}},
    };
    // The rows share one job, so each pass writes every wind field that the table varies; a value
    // left from the row before would alter the result.
    for (const Caso &c : casos) {
        viento_t &v = o.viento;
        v.viento = c.codigo;
        v.viento_x = c.x;
        v.viento_y = c.y;
        v.coef_mas_x = c.mas_x;
        v.coef_menos_x = c.menos_x;
        v.coef_mas_y = c.mas_y;
        v.coef_menos_y = c.menos_y;
        v.viento_BRASIL.factor_topografico_mas_x = v.viento_PARAGUAY.factor_topografico_mas_x = c.topo_mas_x;
        v.con_factor_desplazamientos = CIERTO;
        v.factor_desplazamientos = 1.5;
        obcmb_rehace_hipotesis(&o);
        std::vector<double> w = coefs(3);
        // A wrong count stops the test here, before the loop below indexes the expected list.
        ASSERT_EQ(w.size(), c.esperadas.size()) << c.codigo;
        for (size_t i = 0; i < w.size(); i++) EXPECT_NEAR(w[i], c.esperadas[i], 1e-12) << c.codigo << " " << i;
        // Every wind solver hypothesis enters the global stability once,
        // with its factor.
        const estab_global_t *e = o.datosCalc->estab_global;
        ASSERT_NE(e, nullptr);
        // Wind entries next to each other may share a front hypothesis, and such a run counts
        // once: indices 2, 2, 3 would give {2, 3}. Without wind w is empty, so the first index is
        // not used.
        std::vector<uint16_t> frentes;
        const uint16_t p = obcmb_primera_hipotesis(o.datosCalc, 3);
        for (size_t i = 0; i < w.size(); i++)
            if (frentes.empty() || frentes.back() != o.datosCalc->indiceH[p + i])
                frentes.push_back(o.datosCalc->indiceH[p + i]);
        EXPECT_EQ(std::vector<uint16_t>(e->hipViento, e->hipViento + e->numHipotesisViento), frentes) << c.codigo;
        for (uint16_t i = 0; i < e->numHipotesisViento; i++)
            EXPECT_EQ(e->factorDesplazamientosViento[i], 1.5) << c.codigo;
        // Repeated rebuilds replace the list and do not add to it, so one permanent hypothesis
        // remains after every row.
        EXPECT_EQ(coefs(1).size(), 1u);
    }
}

TEST_F(ObraHipotesis, CasosAdicionales)
{
    asigCCE_t *a = o.asigCCE;
    a->numCCE = 5;
    // Negative types join the default hypothesis of nature 1 or 2, type 2 opens a new one of its
    // own, and type 0 gets none.
    const signed char naturalezas[5] = {-1, 2, 2, 0, -2};
    for (int i = 0; i < 5; i++) a->tipoCCE[i] = naturalezas[i];
    o.sismo->sismo = SIS_NTE;   // static, one hypothesis a direction
    o.sismo->sismo_x = o.sismo->sismo_y = CIERTO;
    obcmb_rehace_hipotesis(&o);
    EXPECT_EQ(coefs(2).size(), 3u);   // the gravity one and one a case
    EXPECT_EQ(coefs(4).size(), 2u);   // seismic
    // Each case gets the front hypothesis it is solved in: the default
    // ones' for -1 and -2, a new one for each case of type 2.
    const uint16_t *ind = o.datosCalc->indiceH;
    EXPECT_EQ(a->hipFront[0], ind[obcmb_primera_hipotesis(o.datosCalc, 1)]);
    EXPECT_EQ(a->hipFront[1], ind[obcmb_primera_hipotesis(o.datosCalc, 2) + 1]);
    EXPECT_EQ(a->hipFront[2], ind[obcmb_primera_hipotesis(o.datosCalc, 2) + 2]);
    EXPECT_EQ(a->hipFront[3], CCE_SIN_HIPOTESIS);
    EXPECT_EQ(a->hipFront[4], ind[obcmb_primera_hipotesis(o.datosCalc, 2)]);
    // The second case of type 2 is the last to open a hypothesis, so it holds the last static
    // front index.
    EXPECT_EQ(a->hipFront[2], o.datosCalc->numHipotesisFrontEstaticas - 1);
    // Case 3 is left out because it has no hypothesis to check. Case 0 belongs to nature 1 and the
    // others to nature 2.
    for (int i : {0, 1, 2, 4}) EXPECT_TRUE(obcmb_comprueba_naturaleza(o.datosCalc, a->hipFront[i], i == 0 ? 1 : 2));
    EXPECT_FALSE(obcmb_comprueba_naturaleza(o.datosCalc, o.datosCalc->indiceH[0], 2));
}

TEST_F(ObraHipotesis, SinCambiosSeConservanLosGruposYElCalculo)
{
    // The groups must be there before they are opened, and three of them make the selection of 2
    // below a valid one.
    prueba_grupos_cmb(CMB_HORMIGON, 3);
    obcmb_abre_grupos(&o, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO);
    o.datosCalc->grupoCmbHormigon = 2;
    // The flag and the zeroed blocks stand for a finished calculation, which gives the second
    // rebuild something to free.
    o.calculada = CIERTO;
    o.calcCim = (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t));
    o.grupo[0].calc = (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t));
    // Nothing has changed since the job was created, so the rebuilt list is the same and both the
    // selection and the calculation survive.
    obcmb_rehace_hipotesis(&o);
    EXPECT_EQ(o.calculada, CIERTO);
    EXPECT_EQ(o.datosCalc->grupoCmbHormigon, 2);
    // A wind code changes the structure: selections and calculation go.
    o.viento.viento = 1;
    // Wind along x stays on, so the rebuild adds wind hypotheses and the list really differs.
    o.viento.viento_y = FALSO;
    obcmb_rehace_hipotesis(&o);
    EXPECT_EQ(o.calculada, FALSO);
    EXPECT_EQ(o.calcCim, nullptr);
    EXPECT_EQ(o.datosCalc->grupoCmbHormigon, 0);
}

TEST_F(ObraHipotesis, LasCombinacionesAbiertasSeLiberanUnaVez)
{
    prueba_grupos_cmb(CMB_HORMIGON, 3);
    obcmb_abre_grupos(&o, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO);
    ASSERT_TRUE(cmb_Abierto());
    // The job owns the open combinations only until this call. TearDown later frees the job with
    // them already closed, so that path is run here too.
    obra_libera_combinaciones(&o);
    EXPECT_FALSE(cmb_Abierto());
    obra_libera_combinaciones(&o);   // nothing open: nothing to do
    EXPECT_FALSE(cmb_Abierto());
}
