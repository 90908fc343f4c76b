// Tests of the steels of a job's uses: a steel written with its name and
// series only when the index differs, and a beam series' five steels in
// their slots.
#include "hseries.h"

#include <gtest/gtest.h>

#include "datmater.h"
#include "obra.h"
#include "obramat.h"
#include "prueba_obra.h"

namespace {

class Hseries : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        obra_crea(&o, CIERTO, FALSO);
    }
    void TearDown() override
    {
        obra_libera(&o);
        PruebaObra::TearDown();
    }
    obra_t o;
};

TEST_F(Hseries, CambiaSoloUnIndiceDistinto)
{
    ASSERT_GE(DatMater.numAceros, 2);
    material_t &m = o.acero_barras_pilares;
    const uint16_t antes = m.indice, otro = (uint16_t)(antes == 0 ? 1 : 0);
    char *const nombre = m.nombre;
    EXPECT_EQ(hseries_cambia_material(&m, antes), 0);
    EXPECT_EQ(m.nombre, nombre);   // untouched, not even renamed
    EXPECT_EQ(hseries_cambia_material(&m, otro), 1);
    EXPECT_EQ(m.indice, otro);
    EXPECT_STREQ(m.nombre, DatMater.acero[otro].nombre);
    EXPECT_EQ(m.serie, DatMater.acero[otro].serie);
}

TEST_F(Hseries, LosCincoAcerosDeUnaSerie)
{
    ASSERT_GE(DatMater.numAceros, 3);
    serie_vigas_t *s = obra_serie_vigas(0, FALSO, &o);
    ASSERT_NE(s, nullptr);
    obra_cambia_material(&s->acero_neg_vigas, 1);
    obra_cambia_material(&s->acero_pos_vigas, 2);
    obra_cambia_material(&s->acero_montaje_vigas, 0);
    obra_cambia_material(&s->acero_alma_vigas, 1);
    obra_cambia_material(&s->acero_estr_vigas, 2);
    int32_t slots[HSERIES_NUM_SLOTS];
    for (int32_t &v : slots) v = -7;
    hseries_carga_slots(slots, s);
    const int32_t esperado[HSERIES_NUM_SLOTS] = {-7, -7, 1, 2, 0, 1, 2, -7, -7, -7, -7, -7};
    for (int k = 0; k < HSERIES_NUM_SLOTS; k++) EXPECT_EQ(slots[k], esperado[k]) << k;
}

}  // namespace
