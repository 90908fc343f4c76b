// Tests of the job options groups that edit the job's beam options, each
// opened through the options menu on the test job with its dialog driven
// by the steps a user takes: the two redistribution values (group 5), the
// torsion stiffness coefficients (group 11) with the code's defaults, and
// the torsion factor (group 12).  The question whether the values become
// the code's defaults is asked only when they differ from them, and yes
// writes the code's beam options file.
#include "dopj.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../tests/cajas_dialogo.h"
#include "../../dialog/tests/prueba_guion.h"
#include "pasos_dialogo.h"
#include "convers.h"
#include "obra.h"
#include "opa.h"
#include "opccalc.h"
#include "opcflo.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planta.h"
#include "textuni.h"
#include "vdefobra.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkstr.h"

namespace {

using accion_t = std::function<void(qdlog)>;
std::vector<accion_t> s_acciones;   // one for each box shown after the dialog, in order
std::vector<int16_t> s_vistos;      // the dialog and the boxes shown, by record number

// Each box gets the next action once (none: it is cancelled).
int16_t observa(qdlog d, qevt)
{
    if (!pasos_primera_vez(d)) return 1;
    s_vistos.push_back(d->id);
    if (s_acciones.empty()) {
        dlg_TerminaDlog(0);
        return 1;
    }
    accion_t a = s_acciones.front();
    s_acciones.erase(s_acciones.begin());
    a(d);
    return 1;
}

void acepta(qdlog) { dlg_TerminaDlog(1); }

void borra_defectos(int norma)
{
    char *f = opccalc_nombre_opcvigas(norma);
    vdir_borra_fichero(f);
    cad_libera(f);
}

bool hay_defectos(int norma)
{
    char *f = opccalc_nombre_opcvigas(norma);
    const bool hay = vdir_existe_fichero(f);
    cad_libera(f);
    return hay;
}

class OpcionesVigas : public PruebaPlanta {
protected:
    pantalla_planta_t pantalla_;
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
        di_PonObservador(observa, nullptr);
        s_acciones.clear();
        s_vistos.clear();
        vdefObra.normaHorm = 1;
        for (int n = 1; n <= 7; n++) borra_defectos(n);
    }
    void TearDown() override
    {
        for (int n = 1; n <= 7; n++) borra_defectos(n);
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        msg_selecciona_catalogo(NULL, -1);
        guion_.quita();
        PruebaPlanta::TearDown();
    }
    GuionPrueba guion_;
    static opcVigas_t *vigas() { return vdefObra.datosRes.opcVigas; }
    // The group opened: the first action on its dialog as the user's
    // steps, the others answer the boxes after it.
    void abre(int16_t g, std::vector<accion_t> a)
    {
        s_vistos.clear();
        guion_.instala(bucle_GetVentanaPrincipal());
        accion_t dialogo = a.front();
        guion_.paso([dialogo] {
            s_vistos.push_back(dlg_GetDlogPtr()->id);
            dialogo(dlg_GetDlogPtr());
        });
        // steps that do nothing, so that a box after the dialog is answered
        // by its action and not cancelled by the script
        for (int k = 0; k < 4; k++) guion_.paso([] {});
        s_acciones.assign(a.begin() + 1, a.end());
        opa_abre_grupo(g, &vdefObra, planta());
        guion_.quita();
        plat_entrada_vacia();
    }
};

// Dialog 243: a value outside 0..0.3 becomes the item's default, not the
// nearer limit; 0.30 stays.  Accepted values differing from the code's
// defaults raise the question, and yes writes them as the defaults.
TEST_F(OpcionesVigas, LongitudesFueraDeRangoTomanSuValorPorDefecto)
{
    const std::vector<tecleo_t> casos = {{0, "0.31", "0.15"}, {1, "0.31", "0.25"}, {0, "-0.01", "0.15"},
                              {1, "7", "0.25"},    {0, "0.30", "0.30"}, {1, "0.1", "0.10"}};
    std::vector<std::string> vistos;
    abre(5, {[&](qdlog d) {
                 EXPECT_EQ(texto(d, 0), "0.15");
                 EXPECT_EQ(texto(d, 1), "0.25");
                 EXPECT_FALSE(dlg_ItemHabilitado(dlg_GetItem(d, 4)));
                 vistos = teclea_casos(d, casos);
                 acepta(d);
             },
             acepta});
    comprueba_tecleos(vistos, casos);
    ASSERT_EQ(s_vistos.size(), 2u);   // the dialog and the question
    EXPECT_EQ(s_vistos[0], OPA_DIALOGO_LONGITUDES);
    EXPECT_DOUBLE_EQ(vigas()->coefs_redistribucion_de_negativos.coef_RedistribucionNegativosVigas, 0.30);
    EXPECT_DOUBLE_EQ(vigas()->coefs_redistribucion_de_negativos.coef_RedistribucionNegativosForjado, 0.10);
    ASSERT_TRUE(hay_defectos(1));
    opcVigas_t *def = opccalc_lee_opcvigas(1, NULL);
    EXPECT_DOUBLE_EQ(def->coefs_redistribucion_de_negativos.coef_RedistribucionNegativosVigas, 0.30);
    EXPECT_DOUBLE_EQ(def->coefs_redistribucion_de_negativos.coef_RedistribucionNegativosForjado, 0.10);
    opccalc_libera_opcvigas(def);
}

// Accepted unchanged, or cancelled after typing, no question and no file.
TEST_F(OpcionesVigas, IgualesALosDefectosOCanceladoNoPregunta)
{
    struct caso {
        int16_t grupo;
        accion_t accion;
    } casos[] = {{5, acepta},
                 {5, [](qdlog d) { teclea(d, 0, "0.2"); dlg_TerminaDlog(0); }},
                 {11, acepta},
                 {11, [](qdlog d) { teclea(d, 10, "0.5"); dlg_TerminaDlog(0); }},
                 {12, acepta},
                 {12, [](qdlog d) { teclea(d, 2, "0.5"); dlg_TerminaDlog(0); }}};
    opcVigas_t *def = opccalc_opcvigas_defecto(1);
    vigas()->coefs_redistribucion_de_negativos = def->coefs_redistribucion_de_negativos;
    opccalc_torsion_defecto(1, vigas());
    vigas()->consideracion_torsion = def->consideracion_torsion;
    opccalc_libera_opcvigas(def);
    const opcVigas_t antes = *vigas();
    for (const caso &c : casos) {
        SCOPED_TRACE(::testing::Message() << "grupo " << c.grupo);
        abre(c.grupo, {c.accion});
        EXPECT_EQ(s_vistos.size(), 1u);
        EXPECT_FALSE(hay_defectos(1));
        EXPECT_EQ(vigas()->torsion_largas, antes.torsion_largas);
        EXPECT_EQ(vigas()->consideracion_torsion, antes.consideracion_torsion);
        EXPECT_EQ(vigas()->coefs_redistribucion_de_negativos.coef_RedistribucionNegativosVigas,
                  antes.coefs_redistribucion_de_negativos.coef_RedistribucionNegativosVigas);
    }
}

// Dialog 283: values outside their ranges are refused and the kept value
// shown again; the bar length takes 2.5 m.  Accepted, the job's record has
// them and the question writes them as the code's defaults.
TEST_F(OpcionesVigas, CoeficientesDeTorsionEnSusRangos)
{
    opccalc_torsion_defecto(1, vigas());
    const std::vector<tecleo_t> casos = {{10, "1.5", "0.001"},  {10, "0", "0.001"},     {10, "0.25", "0.25"},
                              {13, "2.5", "2.5"},    {13, "10", "2.5"},      {14, "1", "1"},
                              {12, "0.000001", "0.000001"}, {8, "abc", "0.001"}};
    std::vector<std::string> vistos;
    abre(11, {[&](qdlog d) {
                  EXPECT_EQ(texto(d, 14), "0.2");   // short bars, code 1
                  EXPECT_FALSE(dlg_ItemHabilitado(dlg_GetItem(d, 1)));
                  vistos = teclea_casos(d, casos);
                  acepta(d);
              },
              acepta});
    comprueba_tecleos(vistos, casos);
    EXPECT_EQ(s_vistos.size(), 2u);
    EXPECT_DOUBLE_EQ(vigas()->torsion_largas, 0.25);
    EXPECT_DOUBLE_EQ(vigas()->longitudBarraTorsion, 2.5);
    EXPECT_DOUBLE_EQ(vigas()->torsion_cortas, 1.0);
    EXPECT_DOUBLE_EQ(vigas()->torsion_retis, 0.000001);
    opcVigas_t *def = opccalc_lee_opcvigas(1, NULL);
    EXPECT_DOUBLE_EQ(def->torsion_largas, 0.25);
    EXPECT_DOUBLE_EQ(def->longitudBarraTorsion, 2.5);
    opccalc_libera_opcvigas(def);
}

// The restore button gives the defaults of the job's code: "A" codes 3, 5,
// 6, 7 and the others 1, 2, 4.  Accepted, they equal the code's defaults, so
// no question is asked.
TEST_F(OpcionesVigas, RecuperarDefectosSegunLaNorma)
{
    struct caso {
        int norma;
        const char *inclinadas, *viguetas, *largas, *losas, *retis, *longitud, *cortas;
    } casos[] = {{3, "0.001", "0.001", "0.001", "0.001", "0.16", "0.2", "0.001"},
                 {5, "0.001", "0.001", "0.001", "0.001", "0.16", "0.2", "0.001"},
                 {6, "0.001", "0.001", "0.001", "0.001", "0.16", "0.2", "0.001"},
                 {7, "0.001", "0.001", "0.001", "0.001", "0.16", "0.2", "0.001"},
                 {1, "0.001", "0.001", "0.001", "0.2", "0.2", "0.2", "0.2"},
                 {2, "0.001", "0.001", "0.001", "0.2", "0.2", "0.2", "0.2"},
                 {4, "0.001", "0.001", "0.001", "0.2", "0.2", "0.2", "0.2"}};
    for (const caso &c : casos) {
        SCOPED_TRACE(::testing::Message() << "norma " << c.norma);
        vdefObra.normaHorm = (int16_t)c.norma;
        opcVigas_t *o = vigas();
        o->torsion_inclinadas = o->torsion_viguetas = o->torsion_largas = o->torsion_losas = o->torsion_retis =
            o->torsion_cortas = 0.5;
        o->longitudBarraTorsion = 3.0;
        std::vector<std::string> t;
        abre(11, {[&](qdlog d) {
                      EXPECT_EQ(texto(d, 10), "0.5");
                      qitem b = dlg_GetItem(d, B_RECUPERAR_DEFECTO);
                      b->func(d, b, nullptr);
                      for (int16_t id = 8; id <= 14; id++) t.push_back(texto(d, id));
                      acepta(d);
                  }});
        EXPECT_EQ(t, (std::vector<std::string>{c.inclinadas, c.viguetas, c.largas, c.losas, c.retis, c.longitud,
                                               c.cortas}));
        EXPECT_EQ(s_vistos.size(), 1u);   // no question: the code's own values
        EXPECT_FALSE(hay_defectos(c.norma));
        EXPECT_DOUBLE_EQ(o->longitudBarraTorsion, 0.2);
    }
}

// The dialog sets its own comparison precision and gives back the one it
// found.
TEST_F(OpcionesVigas, TorsionDevuelveLaPrecisionGlobal)
{
    const double antes = prec_precision();
    prec_pon_precision(0.001);
    double durante = 0;
    abre(11, {[&](qdlog) {
        durante = prec_precision();
        dlg_TerminaDlog(0);
    }});
    EXPECT_DOUBLE_EQ(durante, 0.0000001);
    EXPECT_DOUBLE_EQ(prec_precision(), 0.001);
    prec_pon_precision(antes);
}

// Dialog 284: the factor inside 0..1, two decimals; 1.5 refused.
TEST_F(OpcionesVigas, ArmadoATorsion)
{
    vigas()->consideracion_torsion = 0.0;
    const std::vector<tecleo_t> casos = {{2, "1.5", "0"}, {2, "0.456", "0.46"}, {2, "-1", "0.46"}, {2, "0.75", "0.75"}};
    std::vector<std::string> vistos;
    abre(12, {[&](qdlog d) {
                  EXPECT_FALSE(dlg_ItemHabilitado(dlg_GetItem(d, 1)));
                  vistos = teclea_casos(d, casos);
                  acepta(d);
              },
              acepta});
    comprueba_tecleos(vistos, casos);
    EXPECT_DOUBLE_EQ(vigas()->consideracion_torsion, 0.75);
    EXPECT_EQ(s_vistos.size(), 2u);
    opcVigas_t *def = opccalc_lee_opcvigas(1, NULL);
    EXPECT_DOUBLE_EQ(def->consideracion_torsion, 0.75);
    opccalc_libera_opcvigas(def);
}

}  // namespace
