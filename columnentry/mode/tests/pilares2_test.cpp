// A new column record over a job of three one-floor groups: its range,
// floors and defaults, and the pieces given to its floors.
#include "pilares2.h"

#include <gtest/gtest.h>

#include "obragrup.h"
#include "obrapil.h"
#include "piezas.h"
#include "prueba_grupos_obra.h"
#include "prueba_obra.h"
#include "prueba_fuentes.h"
#include "prueba_pantalla_planta.h"
#include "obracond.h"
#include "ep2menu.h"
#include "genusfon.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "velkspy.h"

namespace {

class Pilares2 : public PruebaObra {
protected:
    obra_t o{};
    void SetUp() override
    {
        PruebaObra::SetUp();
        obra_crea(&o, CIERTO, FALSO);
        for (int k = 0; k < 3; k++) prueba_grupo_de_plantas(&o, 1);
    }
    void TearDown() override
    {
        obra_libera(&o);
        PruebaObra::TearDown();
    }
};

TEST_F(Pilares2, UnPilarNuevoTomaSuRangoYSusPiezas)
{
    ASSERT_EQ(o.numGrupos, 3);
    struct Caso {
        const char *ref;
        uint16_t gpi, gpf;
        char arranque;
        const char *esperada;
        uint16_t primera, plantas;
    } casos[] = {{"X7", 0, 3, 'C', "X7", 0, 3}, {NULL, 1, 2, 'A', "P1", 1, 1}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.gpi);
        pilar_t p;
        pilar_inicializa(&o, &p, c.ref, 7, 0.1, -0.2, 3, 0.5, c.gpi, c.gpf, c.arranque);
        EXPECT_STREQ(p.ref, c.esperada);
        EXPECT_EQ(p.punto, 7);
        EXPECT_EQ(p.gpi, c.gpi);
        EXPECT_EQ(p.gpf, c.gpf);
        EXPECT_EQ(p.primeraPlanta, c.primera);
        EXPECT_EQ(p.numPlantas, c.plantas);
        EXPECT_EQ(p.cimentacion_o_apeo, c.arranque);
        EXPECT_EQ(p.fijacion, 3);
        EXPECT_DOUBLE_EQ(p.giro, 0.5);
        EXPECT_DOUBLE_EQ(p.desplazamiento_y, -0.2);
        for (uint16_t k = 0; k < p.numPlantas; k++) {
            EXPECT_EQ(descpiez_tipo(p.planta[k].pieza), DESCPIEZ_HORMIGON_RECTANGULAR);
            EXPECT_EQ(p.planta[k].coef[3], 1.0);
            EXPECT_EQ(p.planta[k].tramos.numTramos, 1);
        }
        pilar_pon_pieza_circular(&o, &p, 0, 0.4);
        EXPECT_EQ(descpiez_tipo(p.planta[0].pieza), DESCPIEZ_HORMIGON_CIRCULAR);
        pilar_pon_pieza_rectangular(&o, &p, (uint16_t)(p.numPlantas - 1), 0.25, 0.5);
        EXPECT_EQ(descpiez_tipo(p.planta[p.numPlantas - 1].pieza), DESCPIEZ_HORMIGON_RECTANGULAR);
        obra_libera_pilar(&p, o.datosRes.series_perfiles);
    }
}

// The shear-wall edit over a job of three one-floor groups, on the plan's
// screen, its two slots given by each case.
class PantallaEdita : public Pilares2 {
protected:
    void SetUp() override
    {
        Pilares2::SetUp();
        unidad.pon("VELKTEST", "1");   // information boxes go to the run's messages
        prueba_instala_fuentes(unidad.actual());   // the plan's texts are measured
        pantalla_planta_abre(&pantalla_);
        msg_selecciona_catalogo(EP_RECURSOS, 1);   // the mode's, as while it runs
        pantalla_registra_servicios(NULL);
    }
    void TearDown() override
    {
        pantalla_registra_servicios(NULL);
        msg_selecciona_catalogo(nullptr, -1);
        pantalla_planta_cierra(&pantalla_);
        gen_Termina();
        Pilares2::TearDown();
    }
    std::string mensajes() { return UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST")); }
    static void una_geometria(obra_t *obra) { prueba_pantalla_recta(obra, "M1", 0.0, 3.0, 0.0, 0, 3); }
    static int16_t gira(obra_t *, int32_t, geoUsada_t *copia)
    {
        copia->pantUsada.giro = 0.5;
        return 1;
    }
    static int16_t cancela(obra_t *, int32_t, geoUsada_t *copia)
    {
        copia->pantUsada.giro = 0.9;
        return 0;
    }
    pantalla_planta_t pantalla_;
};

// A job with no wall geometry: without the geometry entry "not available"
// and #282#, the wall untouched; with it, the wall takes geometry 0 and the
// dialog's answer.
TEST_F(PantallaEdita, SinGeometriaSeCreaUnaONoSeEdita)
{
    geoUsada_t u{};   // a new wall as the new-wall operation holds it
    u.pantUsada.punto = USHRT_MAX;
    u.pantUsada.cimentacion_o_apeo = 'C';
    u.pantUsada.ref = cad_duplica("M9");
    u.geoTipo = 7;
    EXPECT_EQ(pantalla_edita(&o, -1, &u), 0);
    EXPECT_NE(mensajes().find("no disponible"), std::string::npos) << mensajes();
    EXPECT_NE(mensajes().find("ninguna geometr"), std::string::npos) << mensajes();
    EXPECT_EQ(u.geoTipo, 7);
    pantalla_servicios_t s = {una_geometria, gira};
    pantalla_registra_servicios(&s);
    EXPECT_NE(pantalla_edita(&o, -1, &u), 0);
    EXPECT_EQ(u.geoTipo, 0);
    EXPECT_DOUBLE_EQ(u.pantUsada.giro, 0.5);
    obra_libera_geousada(&o, &u);
}

// A wall of the job: a cancelled dialog leaves it (the copy's change
// dropped), an accepted one gives it the copy's data; without the dialog
// "not available" and nothing changes.
TEST_F(PantallaEdita, UnaPantallaDeLaObraTomaLaCopiaAceptada)
{
    una_geometria(&o);
    geoUsada_t *w = &o.pantallas->geoUsada[0];
    const double giro = w->pantUsada.giro;
    EXPECT_EQ(pantalla_edita(&o, 0, w), 0);
    EXPECT_NE(mensajes().find("no disponible"), std::string::npos) << mensajes();
    pantalla_servicios_t s = {una_geometria, cancela};
    pantalla_registra_servicios(&s);
    EXPECT_EQ(pantalla_edita(&o, 0, w), 0);
    EXPECT_EQ(o.pantallas->geoUsada[0].pantUsada.giro, giro);
    s.dialogo = gira;
    pantalla_registra_servicios(&s);
    EXPECT_NE(pantalla_edita(&o, 0, w), 0);
    EXPECT_DOUBLE_EQ(o.pantallas->geoUsada[0].pantUsada.giro, 0.5);
    EXPECT_EQ(o.pantallas->numGeoTipo, 1);   // no new geometry
    EXPECT_EQ(o.pantallas->geoUsada[0].marca, 0);   // the highlight put back
}

}  // namespace
