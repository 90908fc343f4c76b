// Tests of the job access table of the seismic module: the floors and
// groups of a job by index from 0, the names freed by the caller, and
// indices beyond the job answered with none after a report.
#include "sismotab.h"

#include <gtest/gtest.h>

#include <string>

#include "obra.h"
#include "obranom.h"
#include "prueba_grupos_obra.h"
#include "prueba_obra.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

class TablaSismo : public PruebaObra {
protected:
    TablaSismo() : PruebaObra("sismotab.cpp (ENTPIL2)") {}
    void SetUp() override
    {
        PruebaObra::SetUp();
        obra_crea(&o, CIERTO, FALSO);
        prueba_grupo_de_plantas(&o, 1, 3.0);
        prueba_grupo_de_plantas(&o, 2, 3.5);
        o.normaHorm = 1;
        obra_pon_nombre_planta(&o, 3, "Cubierta");
        t = sismo_tabla_obra(&o);
        ASSERT_NE(t, nullptr);
    }
    void TearDown() override
    {
        mem_free(t);
        obra_libera(&o);
        PruebaObra::TearDown();
    }
    obra_t o;
    obraGen *t = nullptr;
};

// Three floors in two groups: floors 0..2 are the job's 1..3, the top
// one's level and name those of floor 3.
TEST_F(TablaSismo, PlantasYGruposDesdeCero)
{
    EXPECT_EQ(t->obra, &o);
    EXPECT_EQ(t->num_plantas(t), 3u);
    EXPECT_EQ(t->num_grupos(t), 2u);
    EXPECT_EQ(t->sismo(t), o.sismo);
    for (uint32_t i = 0; i < 3; i++) {
        EXPECT_EQ(t->sismo_planta(t, i), o.planta[i].sismo) << i;
        EXPECT_DOUBLE_EQ(t->cota_planta(t, i), obra_cota_planta(&o, (uint16_t)(i + 1))) << i;
    }
    EXPECT_EQ(t->sismo_grupo(t, 1), o.grupo[1].sismo);
    EXPECT_DOUBLE_EQ(t->cota_cimentacion(t), o.cotaCim);
    EXPECT_GT(t->cota_planta(t, 2), t->cota_planta(t, 1));
    char *cubierta = t->nombre_planta(t, 2);
    EXPECT_STREQ(cubierta, "Cubierta");
    cad_libera(cubierta);
    char *grupo = t->nombre_grupo(t, 1), *esperado = obra_nombre_grupo(&o, 2);
    EXPECT_STREQ(grupo, esperado);
    cad_libera(grupo);
    cad_libera(esperado);
    EXPECT_EQ(t->norma_hormigon(t), 1);
}

// Beyond the job: none, one report each, nothing read out of range.
TEST_F(TablaSismo, IndicesFueraDeLaObra)
{
    ignora_informes(5);
    EXPECT_EQ(t->sismo_planta(t, 3), nullptr);
    EXPECT_EQ(t->sismo_grupo(t, 2), nullptr);
    EXPECT_EQ(t->cota_planta(t, 7), 0.0);
    EXPECT_EQ(t->nombre_planta(t, 3), nullptr);
    EXPECT_EQ(t->nombre_grupo(t, 60000), nullptr);
    EXPECT_EQ(registro().find("fuera de la obra") != std::string::npos, true) << registro();
}

}  // namespace
