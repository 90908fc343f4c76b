// The example job as the build installs it, read back with the suite's own
// readers: it passes every check the calculation entries run first (the
// job's checks as the floor program's and the column-entry mode's
// calculation rows run them, the seismic code and data, the combination
// groups of its hypotheses, the floor check of every group read as the
// group choice reads it) with no box at all in the test run's message
// list; and its files hold what its builder entered: the NCSE-94 action by
// locality, the NTE wind with its band widths, the changed column
// criterion, and on the roof the annotation with its leader, the section
// line across the waffle slab and the dimension line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "acciones.h"
#include "chkobra.h"
#include "compplan.h"
#include "confgce.h"
#include "cosmetic.h"
#include "cpimu.h"
#include "datosobr.h"
#include "datsismo.h"
#include "dgsismo.h"
#include "fichplan.h"
#include "lineas.h"
#include "obcmb.h"
#include "obra.h"
#include "opccalc.h"
#include "planta.h"
#include "plantesp.h"
#include "progvar.h"
#include "prueba_informes.h"
#include "sesion_ejemplo.h"
#include "sislocal.h"
#include "textuni.h"
#include "uni.h"
#include "unidad_trabex.h"
#include "vdefobra.h"
#include "velkmsg.h"

namespace {

// The floor program's floor-loading services (which make the floors' shear
// walls), registered once a process.
void registra_servicios_planta()
{
    static const bool registrados = (uni_registra_funciones_planta(), true);
    (void)registrados;
}

class TrabexEjemploCompleto : public UnidadEjemplo {
protected:
    // The example job opened as the floor program opens it, f run on it,
    // and everything freed; the boxes shown meanwhile.
    template <typename F> std::string con_obra_abierta(F &&f)
    {
        return prueba_mensajes_test(unidad, [&] {
            conf_lee_internacional(NULL);
            obra_crea(&vdefObra, CIERTO, CIERTO);
            char nombre[] = "EJEMPLO";
            obra_uni_t *ob = vdef_abre_obra(nombre, NULL, NULL, NULL);
            registra_servicios_planta();
            progEje = PUNIDIR;
            confgce_crea(Internacional.norma);
            msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, (int16_t)(Internacional.idioma > 0 ? Internacional.idioma : 1));
            if (ob != NULL) f();
            else ADD_FAILURE() << "the example job cannot be opened";
            progEje = 0;
            if (ob != NULL) obu_libera(ob);
            obra_libera(&vdefObra);
            confgce_libera();
        });
    }
    // Group g read as the program's group choice reads it (its shear
    // walls made from the job's); pl_borra after.
    static planta_uni_t *grupo(uint16_t g)
    {
        vdefLectPlanta = CARGA_PLANTA_PROPIA;
        planta_uni_t *pl = fpl_lee_grupo(g, 0);
        vdefLectPlanta = 0;
        return pl;
    }
};

TEST_F(TrabexEjemploCompleto, PasaCadaComprobacionAntesDeCalcularSinAvisos)
{
    const std::string mensajes = con_obra_abierta([] {
        // the floor program's calculation row (with its walls' check, on
        // the groups the program holds, every one read as its group choice
        // reads it) and the column-entry mode's: FALSO is "nothing stops
        // the calculation"
        ple_inicia_modo(PLANTESP_PERMITIR_VARIOS_GRUPOS);
        for (uint16_t g = 0; g <= vdefObra.numGrupos; g++) ASSERT_NE(ple_grupo_numero(g), nullptr) << "grupo " << g;
        EXPECT_FALSE(obra_comprueba_antes_de_calcular(&vdefObra, 2, cpimu_pilares_y_pantallas_con_muros_correctos));
        ple_termina();
        EXPECT_FALSE(obra_comprueba_antes_de_calcular(&vdefObra, 4, NULL));
        ASSERT_NE(vdefObra.sismo, nullptr);
        BOOL calculable = FALSO;
        dgsismo_comprueba_tipo(vdefObra.sismo, &calculable);
        EXPECT_TRUE(calculable);
        EXPECT_TRUE(datsismo_comprueba(vdefObra.sismo));
        // the hypotheses follow from the actions: dead and live load, the
        // wind's four (two a direction), the seismic action's two directions
        const datosCalc_t *dc = vdefObra.datosCalc;
        ASSERT_NE(dc, nullptr);
        EXPECT_EQ(dc->numTipos[0], 1);
        EXPECT_EQ(dc->numTipos[1], 1);
        EXPECT_EQ(dc->numTipos[2], 4);
        EXPECT_EQ(dc->numDireccionesDinamicas, 2);
        // (the run of a test skips the groups' step of the job check) every
        // use's group chosen, within the installed library for these hypotheses
        obcmb_abre_grupos(&vdefObra, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO);
        for (auto [tipo, g] : {std::pair{CMB_DESPLAZAM, dc->grupoCmbDesplazam}, {CMB_HORMIGON, dc->grupoCmbHormigon},
                               {CMB_ACERO_CON, dc->grupoCmbAceroCon}, {CMB_ACERO_LAM, dc->grupoCmbAceroLam},
                               {CMB_CIMENTACT, dc->grupoCmbCimentacT}}) {
            EXPECT_GE(g, 1) << "uso " << tipo;
            EXPECT_LE(g, grupocmb_num_grupos(tipo)) << "uso " << tipo;
        }
        obcmb_cierra_grupos();
        for (uint16_t g = 0; g <= vdefObra.numGrupos; g++) {
            planta_uni_t *pl = grupo(g);
            ASSERT_NE(pl, nullptr) << "grupo " << g;
            EXPECT_TRUE(fpl_comprueba_planta(pl, FALSO, FALSO, NULL, NULL, FALSO)) << "grupo " << g;
            pl_borra(pl);
        }
    });
    EXPECT_EQ(mensajes, "");
}

TEST_F(TrabexEjemploCompleto, SusFicherosGuardanLasAccionesCriteriosYAnotacionesEntradas)
{
    const std::string mensajes = con_obra_abierta([] {
        const datsismo_t *s = vdefObra.sismo;
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->sismo, SIS_NCSE94);
        EXPECT_TRUE(s->sismo_x && s->sismo_y);
        EXPECT_DOUBLE_EQ(s->coef_permanencia_sobrecarga, 0.6);
        const sismo_NCSE_t &n = s->sismo_NCSE;
        EXPECT_TRUE(n.datos_por_localidad);
        EXPECT_EQ(n.provincia_ncse, 0);
        EXPECT_EQ(n.termino, 0);
        double ab = -1, K = -1;   // the locality's, as the installed table gives them
        sislocal_ab_K(0, 0, &ab, &K);
        EXPECT_GT(ab, 0.0);
        EXPECT_DOUBLE_EQ(n.ab, ab);
        EXPECT_DOUBLE_EQ(n.K, K);
        EXPECT_DOUBLE_EQ(n.C, 1.8);
        EXPECT_EQ(n.amortiguamiento, 5);
        EXPECT_EQ(n.vida_util, 50);
        EXPECT_DOUBLE_EQ(n.ductilidad, 2.0);
        EXPECT_EQ(n.numModos, 9);

        const viento_t &v = vdefObra.viento;
        EXPECT_EQ(v.viento, VNT_NTE);
        EXPECT_TRUE(v.viento_x && v.viento_y);
        EXPECT_EQ(v.viento_NTE.zona, 2);
        EXPECT_EQ(v.viento_NTE.situacion, SIT_NTE_EXPUESTA);
        ASSERT_EQ(vdefObra.numPlantas, 4);
        for (uint16_t p = 0; p < vdefObra.numPlantas; p++) {
            EXPECT_DOUBLE_EQ(vdefObra.planta[p].anchoVientoX, 15.30) << "planta " << p;
            EXPECT_DOUBLE_EQ(vdefObra.planta[p].anchoVientoY, 11.30) << "planta " << p;
        }

        ASSERT_NE(vdefObra.datosRes.opcPil, nullptr);
        opcPil_t *defecto = opccalc_opcpil_defecto(vdefObra.normaHorm);
        EXPECT_DOUBLE_EQ(vdefObra.datosRes.opcPil->coef_empotramiento_ultima_planta, 0.5);
        EXPECT_NE(defecto->coef_empotramiento_ultima_planta, 0.5);
        opccalc_libera_opcpil(defecto);

        // only the roof holds annotations and section lines
        for (uint16_t g = 0; g <= vdefObra.numGrupos; g++) {
            planta_uni_t *pl = grupo(g);
            ASSERT_NE(pl, nullptr) << "grupo " << g;
            const cosmetica_t *c = pl_cosmetica(pl);
            const uint32_t anotaciones = c != NULL ? csm_num_entidades(c) : 0;
            const array_t *sec = pl_lineasSec(pl);
            const uint32_t lineas = sec != NULL ? arr_GetNumElementos(sec) : 0;
            if (g != 3) {
                EXPECT_EQ(anotaciones, 0u) << "grupo " << g;
                EXPECT_EQ(lineas, 0u) << "grupo " << g;
                pl_borra(pl);
                continue;
            }
            ASSERT_EQ(anotaciones, 1u);
            const csm_entidad_t *e = csm_entidad(c, 0);
            ASSERT_EQ(e->tipo, CSM_TEXTO_PUNTO);
            const csm_texto_punto_t *t = (const csm_texto_punto_t *)e->datos;
            EXPECT_STREQ(t->texto, "RETICULAR 30 cm");
            // the leader points into the waffle slab of the bay (5.5, 5)-(11, 10)
            EXPECT_DOUBLE_EQ(t->p1.x, 9.0);
            EXPECT_DOUBLE_EQ(t->p1.y, 9.0);
            EXPECT_DOUBLE_EQ(t->p2.x, 7.0);
            EXPECT_DOUBLE_EQ(t->p2.y, 11.5);
            ASSERT_EQ(lineas, 2u);
            const linea_sec_t *corte = (const linea_sec_t *)arr_GetPuntero(sec, 0);
            const linea_sec_t *cota = (const linea_sec_t *)arr_GetPuntero(sec, 1);
            EXPECT_EQ(corte->tipo, LS_SECCION_ABATIDA);
            EXPECT_EQ(corte->estilo, 1);
            EXPECT_DOUBLE_EQ(corte->org.x, 9.5);
            EXPECT_DOUBLE_EQ(corte->ext.x, 9.5);
            EXPECT_LT(corte->org.y, 5.0);   // across the slab, beam to beam
            EXPECT_GT(corte->ext.y, 10.0);
            EXPECT_EQ(cota->tipo, LS_COTA);
            EXPECT_DOUBLE_EQ(cota->org.y, 12.5);
            EXPECT_DOUBLE_EQ(cota->ext.y, 12.5);
            EXPECT_LT(cota->org.x, 5.5);   // across two bays
            EXPECT_GT(cota->ext.x, 5.5);
            pl_borra(pl);
        }
    });
    EXPECT_EQ(mensajes, "");
}

}  // namespace
