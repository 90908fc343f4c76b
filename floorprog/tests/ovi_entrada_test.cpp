// Tests of the entry of inclined beams through the environment's events on
// the test job: the option moves to the beam's first group, the first end
// on a column there moves the entry to its last group, an end 0.05 m from
// the first in plan and a beam already there are refused, and the beam made
// holds a support in each group.
#include "ovi.h"

#include <gtest/gtest.h>

#include "cajas_dialogo.h"
#include "prueba_obra_vigas.h"
#include "prueba_pantalla_planta.h"
#include "vigincl.h"

namespace {

// The entry draws its rubber band and the beam: a headless screen is laid out.
class EntradaInclinadas : public ObraVigasEventos {
protected:
    pantalla_planta_t pantalla_;
    void SetUp() override
    {
        ObraVigasEventos::SetUp();
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
        unidad.pon("VELKTEST", "1");   // the depth check of a group change lists instead of asking
        punto_t o = {-1.0, -1.0}, e = {7.0, 6.0};
        esc_CambiaVentanaPantalla(&o, &e);
        ovi_reinicia();
        ovi_pon_dialogo([]() -> int16_t { return 1; });   // the dialog's entry button
    }
    void TearDown() override
    {
        ovi_pon_dialogo(nullptr);
        ovi_reinicia();
        vinc_libera_todas();
        unidad.quita("VELKTEST");
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        ObraVigasEventos::TearDown();
    }
    // A click at (x, y) of the drawing zone; the option's answer.
    static int clic(double x, double y)
    {
        pulsa(x, y);
        return ovi_opcion_vigas_inclinadas('1', 20, ope_GrupoActual);
    }
    static uint32_t vigas()
    {
        array_t *l = vinc_lista();
        return l != nullptr ? arr_GetNumElementos(l) : 0;
    }
};

TEST_F(EntradaInclinadas, DeUnGrupoAOtroConSusRechazos)
{
    ASSERT_EQ(pl_nGrupo_planta(ope_GrupoActual), 2);
    ASSERT_EQ(ovi_datos_actuales()->grIni, 1);
    ASSERT_EQ(ovi_datos_actuales()->grFin, 2);
    // the option starts in the beam's first group
    EXPECT_EQ(ovi_opcion_vigas_inclinadas('1', 20, ope_GrupoActual), 0);
    EXPECT_EQ(pl_nGrupo_planta(ope_GrupoActual), 1);
    // first end on column P1: the entry goes on in the last group
    EXPECT_EQ(clic(0.0, 0.0), 0);
    EXPECT_EQ(pl_nGrupo_planta(ope_GrupoActual), 2);
    // 0.05 m away in plan, on the same support: refused (the beam would have
    // no length in plan), the entry waits
    EXPECT_EQ(clic(0.05, 0.0), 0);
    EXPECT_EQ(vigas(), 0u);
    // on column P2: made; the entry ends
    EXPECT_EQ(clic(6.0, 0.0), 2);
    ASSERT_EQ(vigas(), 1u);
    const viga_incl_t *v = static_cast<const viga_incl_t *>(arr_GetPuntero(vinc_lista(), 0));
    EXPECT_EQ(v->grIni, 1);
    EXPECT_EQ(v->grFin, 2);
    EXPECT_NEAR(v->puntoPlano1.x, 3.0, 1e-9);
    EXPECT_NEAR(v->puntoPlano1.y, 0.0, 1e-9);
    const punto_t *fin = api_punto(v->apoyoFin, ope_GrupoActual);
    ASSERT_NE(fin, nullptr);
    EXPECT_NEAR(fin->x, 6.0, 1e-9);
    const punto_t *ini = api_punto(v->apoyoIni, ple_grupo_numero(1));
    ASSERT_NE(ini, nullptr);
    EXPECT_NEAR(ini->x, 0.0, 1e-9);
    // the same beam again: refused at its last end
    EXPECT_EQ(ovi_opcion_vigas_inclinadas('1', 20, ope_GrupoActual), 0);
    EXPECT_EQ(clic(0.0, 0.0), 0);
    EXPECT_EQ(clic(6.0, 0.0), 0);
    EXPECT_EQ(vigas(), 1u);
    EXPECT_EQ(ovi_opcion_vigas_inclinadas('0', -1, ope_GrupoActual), -1);
    EXPECT_TRUE(cajas_mostradas.empty()) << cajas_mostradas.front();
}

}  // namespace
