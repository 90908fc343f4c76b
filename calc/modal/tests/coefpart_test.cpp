// The participation file written from the modes of a one-storey building
// under NCSE-94, read back by the combinations' own reader into the
// calculation data: every value as written, the spectral values worked by
// hand, the warning on the participating mass, and a code without spectrum
// refused with nothing written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "acciones.h"
#include "datcalc.h"
#include "datsismo.h"
#include "modal.h"
#include "modcoef.h"
#include "obcmbtab.h"
#include "prueba_modal.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkio.h"

namespace {

// One locality: ab 0.14, K 1.
const char s_tabla_ncse[] = "0\r\n1\r\n1 Almeria\r\n0.14\t1.0\tAdra\r\n";

class Coefpart : public testing::Test {
protected:
    void SetUp() override
    {
        internacional_ = Internacional;
        Internacional.idioma = 1;
        vdir_crea_ruta("/usr/VELK/CONFIG/NCSE94.LCS", FALSO);
        FILE *f = lc_fopen("/usr/VELK/CONFIG/NCSE94.LCS", "wb", "prueba", __LINE__);
        lc_fwrite(s_tabla_ncse, 1, strlen(s_tabla_ncse), f, "prueba", __LINE__);
        lc_fclose(f);
        sismo = datsismo_crea();
        sismo->sismo = SIS_NCSE94;   // C 1.4, K 1, 5 %, 50 years, ductility 2: plateau 2.2 from 0.2 to 0.5864 s
    }
    void TearDown() override
    {
        datsismo_libera(&sismo);
        Internacional = internacional_;
    }
    // The modes of the 6 x 4 floor, x period 1 s, y 1 / sqrt(1.5) s.
    void modos(int n)
    {
        const double m = 20., kx = m * 4 * M_PI * M_PI / 4;
        modelo = prueba_planta_cuatro_pilares(6., 4., m, kx, 1.5 * kx);
        ASSERT_TRUE(modal_calcula(modelo.problema(), n, &r)) << r.mensaje;
        sismo->sismo_NCSE.numModos = (uint16_t)n;
        modal_participacion(modelo.problema(), r, &part);
    }
    datsismo_t *sismo = nullptr;
    PruebaModelo modelo{1};
    modal_resultado_t r;
    modal_participacion_t part;

private:
    internacional_t internacional_{};
};

std::string contenido(const char *ruta)
{
    FILE *f = lc_fopen_si_existe(ruta, "rb");
    if (f == NULL) return "";
    std::string s;
    char b[4096];
    size_t n;
    while ((n = fread(b, 1, sizeof b, f)) > 0) s.append(b, n);
    lc_fclose(f);
    return s;
}

}  // namespace

TEST_F(Coefpart, LoEscritoLoLeeLaParticipacionDeLaObra)
{
    modos(3);
    std::vector<std::string> avisos;
    std::string error;
    ASSERT_TRUE(modal_graba_coefpart(COEFPART_FICHERO, r, part, sismo, &avisos, &error)) << error;
    EXPECT_TRUE(avisos.empty());
    const std::string texto = contenido(COEFPART_FICHERO);
    EXPECT_EQ(texto.rfind("3\t; modos\r\n2\t; hipotesis dinamicas\r\n", 0), 0u);

    datosCalc_t *dc = datcalc_crea();
    dc->numModos = 3;
    dc->numDireccionesDinamicas = 2;
    dc->numHipotesisDinamDireccion = 1;
    ASSERT_TRUE(coefpart_lee_fichero(3, 2, &dc->coefParticipacion_calculados, &dc->coefParticipacion));
    ASSERT_TRUE(dc->coefParticipacion_calculados);
    const coefParticipacion_t *c = dc->coefParticipacion;

    // x, y and the turn, each alone: the translations take all their mass
    const double T[3] = {1., 1. / std::sqrt(1.5), 0.};
    for (int m = 0; m < 3; m++) {
        SCOPED_TRACE(testing::Message() << "modo " << m);
        const coefpart_datos_modo_t &d = c->datos_modo[m];
        EXPECT_EQ(d.periodo, part.periodo[(size_t)m]);
        if (m < 2) {
            EXPECT_NEAR(d.periodo, T[m], 1e-12);
        }
        EXPECT_EQ(d.Lx, part.Lx[(size_t)m]);
        EXPECT_EQ(d.Ly, part.Ly[(size_t)m]);
        EXPECT_EQ(d.Lgz, part.Lgz[(size_t)m]);
        EXPECT_NEAR(d.Mx, m == 0 ? 1. : 0., 1e-12);
        EXPECT_NEAR(d.My, m == 1 ? 1. : 0., 1e-12);
        EXPECT_NEAR(std::fabs(m == 0 ? d.Lx : m == 1 ? d.Ly : d.Lgz), std::sqrt(m < 2 ? 20. : 20. * 52. / 12.), 1e-12);
        for (int k = 0; k <= m; k++)
            EXPECT_EQ(d.coef_simultaneidad_modo[k],
                      k == m ? 1. : modal_correlacion_cqc(std::sqrt(r.omega2[(size_t)k]), std::sqrt(r.omega2[(size_t)m]), 0.05));
        for (int h = 0; h < 2; h++) {
            const coefpart_modo_t &x = c->hip[h].modo[m];
            // the branch 2.2 T1 / T above T1 = 0.215 x 6 / 2.2, the plateau below it
            const double alfa = d.periodo > 0.215 * 6 / 2.2 ? 0.215 * 6 / d.periodo : 2.2;
            const double A = 0.14 * alfa * 9.81 / 2.;
            EXPECT_EQ(x.redDuct, 2.);
            EXPECT_EQ(x.redDesplaz, 2.);
            EXPECT_NEAR(x.aceleracionModo, A, 1e-12);
            EXPECT_NEAR(x.coefModo, A / r.omega2[(size_t)m], 1e-14);
        }
    }
    // the turn sits on the plateau
    EXPECT_LT(c->datos_modo[2].periodo, 0.215 * 6 / 2.2);
    datcalc_libera(dc);
}

TEST_F(Coefpart, PocaMasaMovilizadaSeAvisaConLaSumaAlcanzada)
{
    modos(1);   // the x translation only
    std::vector<std::string> avisos;
    std::string error;
    ASSERT_TRUE(modal_graba_coefpart(COEFPART_FICHERO, r, part, sismo, &avisos, &error)) << error;
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("en Y es el 0.0 %"), std::string::npos) << avisos[0];
    // a direction the record does not act in is not warned
    avisos.clear();
    sismo->sismo_y = FALSO;
    ASSERT_TRUE(modal_graba_coefpart(COEFPART_FICHERO, r, part, sismo, &avisos, &error)) << error;
    EXPECT_TRUE(avisos.empty());
}

TEST_F(Coefpart, LoQueLaObraNoLeeriaNoSeEscribe)
{
    struct Caso {
        const char *que;
        void (*cambia)(datsismo_t *);
        const char *texto;
    } casos[] = {
        {"un codigo sin espectro",
         [](datsismo_t *s) {
             s->sismo = SIS_DINAM_RSA;
             s->sismo_RSA.numModos = 2;
         },
         "aceleracion espectral del modo 1"},
        {"otro numero de modos", [](datsismo_t *s) { s->sismo_NCSE.numModos = 6; }, "Se han calculado 2 modos y el sismo pide 6"},
        {"un codigo estatico", [](datsismo_t *s) { s->sismo = SIS_NTE; }, "No hay sismo dinamico"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        modos(2);
        c.cambia(sismo);
        std::vector<std::string> avisos;
        std::string error;
        EXPECT_FALSE(modal_graba_coefpart(COEFPART_FICHERO, r, part, sismo, &avisos, &error));
        EXPECT_NE(error.find(c.texto), std::string::npos) << error;
        EXPECT_EQ(contenido(COEFPART_FICHERO), "");
        datsismo_libera(&sismo);
        sismo = datsismo_crea();
        sismo->sismo = SIS_NCSE94;
    }
}

// The combinations' own services on the file: the base shear of each
// dynamic hypothesis, combined over the modes, is the storey's mass times
// the code's acceleration at the period of its direction over the
// ductility, worked by hand.
TEST_F(Coefpart, ElCortanteBasalCombinadoEsLaMasaPorLaAceleracion)
{
    modos(3);
    std::string error;
    ASSERT_TRUE(modal_graba_coefpart(COEFPART_FICHERO, r, part, sismo, NULL, &error)) << error;
    datosCalc_t *dc = datcalc_crea();
    datcalc_anyade_hipotesis(dc, 0, 1., 0., FALSO, 0.);
    datcalc_anyade_hipotesis(dc, 1, 1., 0., FALSO, 0.);
    datcalc_anyade_sismo(sismo, dc);
    ASSERT_EQ(obcmb_numHipFrontTotal(dc), 5);
    ASSERT_EQ(obcmb_numHipRealTotal(dc), 4);
    ASSERT_TRUE(coefpart_lee_fichero(dc->numModos, obcmb_numHipRealDinamicas(dc), &dc->coefParticipacion_calculados,
                                     &dc->coefParticipacion));
    // per front hypothesis the base shears Vx, Vy: the storey springs' forces
    const double kx = 20. * M_PI * M_PI;
    std::vector<double> datos(5 * 2, 0.);
    for (int q = 0; q < 3; q++) {
        datos[(size_t)(2 + q) * 2] = 4 * kx * r.u[(size_t)q][1];
        datos[(size_t)(2 + q) * 2 + 1] = 4 * 1.5 * kx * r.u[(size_t)q][3];
    }
    // one combination the X hypothesis alone, one the Y hypothesis alone
    std::vector<double> coef = {0., 0., 1., 0., 0., 0., 0., 1.};
    CoefsComb t{};
    t.numero = 2;
    t.coef = coef.data();
    t.numHipTotal = 4;
    EsfComb e{};
    obcmb_esfuerzos_combinados(dc, sismo, 2, datos.data(), &t, &e);
    ASSERT_EQ(e.numero, 4);   // two entries a combination: Vx, then Vy maximised
    const double T1 = 0.215 * 6 / 2.2;
    const double Vx = 20. * 0.14 * 2.2 * T1 / 1. * 9.81 / 2.;
    const double Vy = 20. * 0.14 * 2.2 * T1 * std::sqrt(1.5) * 9.81 / 2.;
    EXPECT_NEAR(std::fabs(e.comb[0].esf[0]), Vx, 1e-9);
    EXPECT_NEAR(e.comb[0].esf[1], 0., 1e-9);
    EXPECT_NEAR(std::fabs(e.comb[3].esf[1]), Vy, 1e-9);
    EXPECT_NEAR(e.comb[3].esf[0], 0., 1e-9);
    EXPECT_TRUE(e.comb[0].haySismo);
    obcmb_libera_esf_comb(&e);
    datcalc_libera(dc);
}
