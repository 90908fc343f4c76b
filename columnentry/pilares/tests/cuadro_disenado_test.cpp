// Tests of the schedule and the listing on a column designed from its
// result files, with the library's own services (nothing registered): the
// compliance flag comes from the design's check against the column's
// forces, a column without forces files is never compliant and is left
// alone, and the listing's governing forces of a span are those of the
// design's check of its stored bars, the stored record untouched.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "cuadtipo.h"
#include "diseno_prueba.h"
#include "esfpil.h"
#include "esfuerzos_prueba.h"
#include "linmens.h"
#include "lstarm.h"
#include "obtramo2.h"
#include "velkstr.h"

namespace {

class Disenado : public ObraDiseno, protected FicherosEsfuerzos {
protected:
    void SetUp() override
    {
        ObraDiseno::SetUp();
        cuadtipo_registra_servicios(NULL);
        lstarm_registra_servicios(NULL);
        lm_MensajeColor("", 15, 1);   // the check gives the message line back
        opc_->continuidad_area = opc_->continuidad_diametro_esquinas = 0;
        opc_->continuidad_numero_caras = opc_->continuidad_diametro_caras = 0;
        opc_->longitud_maxima_unir = 0.0;
        entrada_r({4, (uint8_t)diams[1]}, {2, (uint8_t)diams[0]}, {2, (uint8_t)diams[0]});
    }
    void TearDown() override
    {
        cuadpil_libera(&c);
        cierra_esfuerzos();
        ObraDiseno::TearDown();
    }
    pilar_t *disenado(const std::vector<sets_t> &sets)
    {
        pilar_t *p = columna(std::vector<uint16_t>(sets.size(), 1));
        disena(p, sets[0], sets);
        abre_esfuerzos(o.nombre);
        return p;
    }
    cuadro_pilares_t c{};
};

TEST_F(Disenado, ElCuadroMarcaElCumplimientoConLasFuerzasDelPilar)
{
    pilar_t *p = disenado({{{4, 0.2, 0.1}}, {{4, 0.2, 0.1}}});
    tramo_result_t *r = obtramo_resultado(p, 0);   // the lower span: its bars lap
    ASSERT_FALSE(r->insuficiente);
    const double solape = r->rr.esq.solape;
    struct Caso {
        const char *que;
        double solape;                       // stored corner lap of the lower span
        const cuadtipo_calculo_t *calculo;   // NULL: no forces files
        int16_t cumple;
    };
    for (const Caso &k : {Caso{"como se diseno", solape, &calculo, CIERTO},
                          Caso{"solape mas corto que el calculado", 0.16, &calculo, FALSO},
                          Caso{"sin ficheros de esfuerzos", solape, NULL, FALSO}}) {
        SCOPED_TRACE(k.que);
        r->rr.esq.solape = k.solape;
        const disp_cercos_t *cercos = r->rr.disp_cercos;
        cuadpil_crea(&o, k.calculo, &c);
        ASSERT_EQ(c.numTiposPilares, 1);
        EXPECT_EQ(cuadtipo_cumple(&c, 0, 0), k.cumple);
        if (k.calculo == NULL) {   // nothing was checked: the record is as it was
            EXPECT_EQ(r->rr.disp_cercos, cercos);
            EXPECT_EQ(r->rr.esq.solape, k.solape);
        }
        cuadpil_libera(&c);
    }
    // the redesign through the schedule's services puts the column right
    r->rr.esq.solape = 0.16;
    EXPECT_TRUE(cuadtipo_servicios()->redimensiona_pilar(&o, &calculo, p));
    EXPECT_TRUE(cuadtipo_servicios()->comprueba_pilar(&o, &calculo, p));
    EXPECT_FALSE(cuadtipo_servicios()->redimensiona_pilar(&o, NULL, p));
}

TEST_F(Disenado, ElListadoDaLasFuerzasDeLaComprobacionDelTramo)
{
    pilar_t *p = disenado({{{5, 0.3, 0.2}}, {{3, 0.1, -0.05}, {2, 0.05, 0.05}}});
    // each span governed by a vertex of its own set
    const double vertice[2][3] = {{5, 0.3, 0.2}, {3, 0.1, -0.05}};
    for (uint16_t t = 0; t < 2; t++) {
        SCOPED_TRACE(t);
        tramo_result_t *r = obtramo_resultado(p, t);
        tramo_result_t antes = *r;
        const disp_cercos_t *cercos = r->rr.disp_cercos;
        ASSERT_TRUE(obtramo2_procesa_tramo(&o, p, t, fEsf, fEnv, lstarm_esfuerzos_tramo));
        double esf[6] = {};
        ASSERT_TRUE(lstarm_memo_esfuerzos(esf));
        // the governing vertex's own forces, and the checked point at least as axial
        EXPECT_NEAR(esf[3], vertice[t][0], 1e-6);
        EXPECT_NEAR(esf[4], vertice[t][1], 1e-6);
        EXPECT_NEAR(esf[5], vertice[t][2], 1e-6);
        EXPECT_GE(std::fabs(esf[0]), vertice[t][0] - 1e-6);
        EXPECT_GE(std::fabs(esf[1]) + std::fabs(esf[2]), 1e-6);
        // listing never changes the stored record
        EXPECT_EQ(r->rr.disp_cercos, cercos);
        EXPECT_EQ(memcmp(&r->rr.esq, &antes.rr.esq, sizeof antes.rr.esq), 0);
        EXPECT_EQ(r->rr.estrR.separacion, antes.rr.estrR.separacion);
    }
}

}   // namespace
