// Tests of the steel and the diameters a bar kind takes in a beam series:
// each kind's slot in the normal and the foundation lists, the names copied
// from the slot's diameter list, and a series or kind that is not there
// (reported, nothing handed out).
#include "vigserie.h"

#include <gtest/gtest.h>

#include <string>

#include "barra.h"
#include "datmater.h"
#include "obra.h"
#include "portdef.h"
#include "prueba_informes.h"

namespace {

class VigSerie : public PruebaCajas {
protected:
    obra_t obra = {};
    serie_vigas_t normal = {}, cimentacion = {};
    char n8[2] = "8", n10[3] = "10", n12[3] = "12";
    diametro_t d0[2] = {}, d1[1] = {};
    serie_diametros_t listas[2] = {{2, d0}, {1, d1}};
    void SetUp() override
    {
        PruebaCajas::SetUp();
        d0[0].nombre = n8, d0[1].nombre = n10, d1[0].nombre = n12;
        obra.datosRes.numSeries = 2;
        obra.datosRes.serie = listas;
        // normal beams: kind k takes steel k, on list 0; foundation beams: steel 9 on list 1
        material_t *m[5] = {&normal.acero_pos_vigas, &normal.acero_neg_vigas, &normal.acero_montaje_vigas,
                            &normal.acero_estr_vigas, &normal.acero_alma_vigas};
        for (uint16_t k = 0; k < 5; k++) *m[k] = {MAT_ACERO, (uint16_t)(k + 1), nullptr, 0};
        for (material_t *c : {&cimentacion.acero_pos_vigas, &cimentacion.acero_neg_vigas,
                              &cimentacion.acero_montaje_vigas, &cimentacion.acero_estr_vigas,
                              &cimentacion.acero_alma_vigas})
            *c = {MAT_ACERO, 9, nullptr, 1};
        obra.datosRes.VigasNormales = {1, &normal};
        obra.datosRes.VigasCimentacion = {1, &cimentacion};
    }
};

TEST_F(VigSerie, AceroYDiametrosDeCadaTipo)
{
    const int32_t tipos[5] = {BARRA_POS, BARRA_NEG, BARRA_MONTAJE, BARRA_ESTR, BARRA_ALMA};
    for (uint16_t k = 0; k < 5; k++) {
        SCOPED_TRACE(tipos[k]);
        EXPECT_EQ(vig_acero_tipo_barra(&obra, 0, FALSO, tipos[k]), k + 1);
        EXPECT_EQ(vig_acero_tipo_barra(&obra, 0, CIERTO, tipos[k]), 9);
        char **nombres = nullptr;
        ASSERT_EQ(vig_diametros_tipo_barra(&obra, 0, FALSO, (uint16_t)(k + 1), tipos[k], &nombres), 2);
        EXPECT_STREQ(nombres[0], "8");
        EXPECT_STREQ(nombres[1], "10");
        EXPECT_NE(nombres[0], n8);   // copies
        vig_libera_nombres_diametros(nombres, 2);
        ASSERT_EQ(vig_diametros_tipo_barra(&obra, 0, CIERTO, 9, tipos[k], &nombres), 1);
        EXPECT_STREQ(nombres[0], "12");
        vig_libera_nombres_diametros(nombres, 1);
    }
}

TEST_F(VigSerie, SerieOTipoQueNoEstan)
{
    uint16_t acero = 77;
    EXPECT_EQ(prueba_informes([&] { acero = vig_acero_tipo_barra(&obra, 1, FALSO, BARRA_POS); }).size(), 1u);
    EXPECT_EQ(acero, 0);
    EXPECT_EQ(prueba_informes([&] { acero = vig_acero_tipo_barra(&obra, 0, FALSO, 7); }).size(), 1u);
    EXPECT_EQ(acero, 0);
    char **nombres = reinterpret_cast<char **>(&acero);
    uint16_t n = 5;
    EXPECT_EQ(prueba_informes([&] { n = vig_diametros_tipo_barra(&obra, 3, CIERTO, 9, BARRA_POS, &nombres); }).size(), 1u);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(nombres, nullptr);
    // a slot whose bar series the job does not hold
    normal.acero_pos_vigas.serie = 5;
    EXPECT_EQ(prueba_informes([&] { n = vig_diametros_tipo_barra(&obra, 0, FALSO, 1, BARRA_POS, &nombres); }).size(), 2u);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(nombres, nullptr);
}

}  // namespace
