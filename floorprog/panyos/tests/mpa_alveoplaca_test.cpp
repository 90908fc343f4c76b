// Tests of the hollow-core alignments let go with a panel's bar groups: the
// alignments and panels reached from each other are gathered, their groups
// freed and the alignments taken out of the floor's array, which keeps the
// others in their order.
#include "mpa.h"

#include "alialvpl.h"
#include "alvplapa.h"
#include "prueba_informes.h"
#include "prueba_panyos_obra.h"
#include "velkspy.h"

namespace {

class AlineacionesAlveoplaca : public PanyosObra {
protected:
    void SetUp() override
    {
        PanyosObra::SetUp();
        for (panyo_t *pa : {abajo, arriba}) {
            pa_libera_datos_tipo(pa);
            pa->tipo_panyo = PANYO_ALVEOPLACA;
            pa_crea_datos_tipo(pa);
        }
    }
    // A new alignment in the floor's array.
    alineacion_alveoplaca_t *alineacion()
    {
        alineacion_alveoplaca_t *a = alialvpl_crea();
        arr_AnyadirPuntero(pl_alineaciones_alveoplacas(ope_GrupoActual), a);
        return a;
    }
    // A bar group of the panel laid along the alignment.
    static void grupo(panyo_t *pa, alineacion_alveoplaca_t *a)
    {
        alv_panyo_t *alv = pa_datos_alveoplaca(pa);
        grupo_barras_alveoplaca_t *g = (grupo_barras_alveoplaca_t *)mem_calloc(1, sizeof *g);
        g->alveoplaca_panyo = alv;
        g->alineacion = a;
        g->num_barras_alveoplaca = 1;
        if (alv->grupos_barras_alveoplaca == NULL) alv->grupos_barras_alveoplaca = arr_Crear(0, elem_PUNTERO, 0);
        arr_AnyadirPuntero(alv->grupos_barras_alveoplaca, g);
        if (a->grupos_barras == NULL) a->grupos_barras = arr_Crear(0, elem_PUNTERO, 0);
        arr_AnyadirPuntero(a->grupos_barras, g);
    }
    static uint32_t grupos(panyo_t *pa)
    {
        array_t *g = pa_datos_alveoplaca(pa)->grupos_barras_alveoplaca;
        return g != NULL ? arr_GetNumElementos(g) : 0;
    }
};

TEST_F(AlineacionesAlveoplaca, SeReunenYSeBorranLasQueSeAlcanzan)
{
    // a joins both panels, b only the upper one: both are reached from the
    // lower panel through the upper one.  c belongs to no panel.
    alineacion_alveoplaca_t *c = alineacion();
    alineacion_alveoplaca_t *a = alineacion();
    alineacion_alveoplaca_t *b = alineacion();
    grupo(abajo, a);
    grupo(arriba, a);
    grupo(arriba, b);
    mpa_borra_alineaciones_alveoplaca(pa_datos_alveoplaca(abajo), ope_GrupoActual);
    EXPECT_EQ(grupos(abajo), 0u);
    EXPECT_EQ(grupos(arriba), 0u);
    array_t *todas = pl_alineaciones_alveoplacas(ope_GrupoActual);
    ASSERT_EQ(arr_GetNumElementos(todas), 1u);
    EXPECT_EQ(arr_GetPuntero(todas, 0), c);

    // A panel without groups changes nothing.
    mpa_borra_alineaciones_alveoplaca(pa_datos_alveoplaca(abajo), ope_GrupoActual);
    EXPECT_EQ(arr_GetNumElementos(todas), 1u);
}

TEST_F(AlineacionesAlveoplaca, UnaAlineacionQueElArrayNoTieneSeAvisa)
{
    alineacion_alveoplaca_t *suelta = alialvpl_crea();   // not in the floor's array
    grupo(abajo, suelta);
    std::vector<std::string> cajas =
        prueba_informes([&] { mpa_borra_alineaciones_alveoplaca(pa_datos_alveoplaca(abajo), ope_GrupoActual); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("pos_alineacion"), std::string::npos);
    EXPECT_EQ(grupos(abajo), 0u);
}

}  // namespace
