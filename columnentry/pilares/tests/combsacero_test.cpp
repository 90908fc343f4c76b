// Tests of the combined forces of a steel span: every force point of the
// span read from the "EHP" file and combined with each row of a steel
// table, worked by hand over a job of two gravity hypotheses and a wind
// hypothesis with its opposite; the walk's data of a steel span going to
// the output of its member's material, and none while the design set no
// tables.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "datmater.h"
#include "descpiez.h"
#include "dimpilmt.h"
#include "esfpil.h"
#include "obtramo.h"
#include "obtramo2.h"
#include "pilares_prueba.h"
#include "prueba_coefcomb.h"
#include "velkio.h"

namespace {

// Stored value k of solver hypothesis h at force point p.
double valor(int p, int h, int k) { return 100.0 * p + 10.0 * h + k + 1; }

struct miembro_prueba_t {
    int material;
};
int tipo_material(const miembro_metalico_t *m) { return reinterpret_cast<const miembro_prueba_t *>(m)->material; }

class CombinacionesAcero : public ObraPilares {
protected:
    void SetUp() override
    {
        ObraPilares::SetUp();
        d_ = datos_viento();
        o.datosCalc = d_;
        // two points of three solver hypotheses, from the file's start
        std::string b;
        for (int p = 0; p < 2; p++)
            for (int h = 0; h < 3; h++)
                for (int k = 0; k < 6; k++) {
                    const double v = valor(p, h, k);
                    b.append(reinterpret_cast<const char *>(&v), sizeof v);
                }
        escribe_resultado(".EHP", b);
        // over the real hypotheses: gravity, gravity + wind, gravity + opposite wind
        lam_ = tabla({{1.35, 1.5, 0, 0}, {1, 0, 1.5, 0}, {1, 0, 0, 1.5}});
        conf_ = tabla({{1, 1, 0, 0}});
    }
    void TearDown() override
    {
        obtramo2_pon_coefs_acero(NULL, NULL);
        dimpilmt_registra_servicios(NULL);
        obcmb_libera_coefs_comb(&lam_);
        obcmb_libera_coefs_comb(&conf_);
        o.datosCalc = NULL;
        datcalc_libera(d_);
        ObraPilares::TearDown();
    }
    static CoefsComb tabla(const std::vector<std::vector<double>> &filas)
    {
        CoefsComb t = {};
        t.numero = (uint16_t)filas.size();
        t.numHipTotal = (uint16_t)filas[0].size();
        t.coef = (double *)mem_calloc(t.numero * t.numHipTotal, sizeof(double));
        for (size_t k = 0; k < filas.size(); k++)
            for (size_t j = 0; j < filas[k].size(); j++) t.coef[k * t.numHipTotal + j] = filas[k][j];
        return t;
    }
    pilar_t *metalico(miembro_prueba_t *m)
    {
        pilar_t *p = pilar({1, 1}, true);
        descpiez_libera(p->planta[0].pieza, NULL, 0);
        p->planta[0].pieza = descpiez_crea_metalica(reinterpret_cast<miembro_metalico_t *>(m), FALSO);
        calc_tramo_t *c = obtramo_calculo(p, 0);
        c->numPuntosEsf = 2;
        c->posEsfuerzos = 0;
        return p;
    }
    datosCalc_t *d_ = nullptr;
    CoefsComb lam_{}, conf_{};
};

TEST_F(CombinacionesAcero, CadaPuntoSeCombinaConCadaFilaDeLaTabla)
{
    FILE *f = esfpil_abre_fichero_esfuerzos(o.nombre);
    ASSERT_NE(f, nullptr);
    calc_tramo_t tramo{};
    tramo.numPuntosEsf = 2;
    combs_pilar_t *c = obtramo2_combs_pilar(&lam_, f, d_, NULL, &tramo);
    lc_fclose(f);
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->numCombs, 6);   // three rows a point, none dynamic
    // the wind hypothesis is solver hypothesis 2; its opposite takes it with -1
    const double coef[3][3] = {{1.35, 1.5, 0}, {1, 0, 1.5}, {1, 0, -1.5}};
    const uint16_t viento[3] = {0, 1, 1};
    for (int p = 0; p < 2; p++)
        for (int j = 0; j < 3; j++) {
            const int e = 3 * p + j;
            EXPECT_EQ(c->hay_viento_o_sismo[e], viento[j]) << "entrada " << e;
            for (int k = 0; k < 6; k++) {
                double esperado = 0;
                for (int h = 0; h < 3; h++) esperado += coef[j][h] * valor(p, h, k);
                EXPECT_NEAR(c->comb[e][k], esperado, 1e-9) << "entrada " << e << " valor " << k;
            }
        }
    // e.g. point 1, gravity + opposite wind, N: 101 - 1.5 x 121
    EXPECT_NEAR(c->comb[5][0], -80.5, 1e-9);
    obtramo2_libera_combs_pilar(c);
}

TEST_F(CombinacionesAcero, ElTramoMetalicoRecibeLasDeSuMaterial)
{
    static miembro_prueba_t laminado{DATMATER_LAMINADO}, conformado{DATMATER_CONFORMADO};
    dimpilmt_servicios_t s{};
    s.tipo_material = tipo_material;
    dimpilmt_registra_servicios(&s);
    FILE *f = esfpil_abre_fichero_esfuerzos(o.nombre);
    ASSERT_NE(f, nullptr);
    struct {
        miembro_prueba_t *m;
        bool tablas;
        int conf, lam;   // entries expected, -1: none
    } casos[] = {{&laminado, true, -1, 6}, {&conformado, true, 2, -1}, {&laminado, false, -1, -1}};
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << "material " << c.m->material << " tablas " << c.tablas);
        pilar_t *p = metalico(c.m);
        obtramo2_pon_coefs_acero(c.tablas ? &conf_ : NULL, c.tablas ? &lam_ : NULL);
        combs_pilar_t *cc = reinterpret_cast<combs_pilar_t *>(1), *cl = reinterpret_cast<combs_pilar_t *>(1);
        EXPECT_TRUE(obtramo2_datos_tramo(&o, p, 0, 0, f, NULL, NULL, NULL, &cc, &cl));
        EXPECT_EQ(cc == nullptr ? -1 : cc->numCombs, c.conf);
        EXPECT_EQ(cl == nullptr ? -1 : cl->numCombs, c.lam);
        obtramo2_libera_datos_tramo(NULL, cc, cl);
    }
    lc_fclose(f);
}

}  // namespace
