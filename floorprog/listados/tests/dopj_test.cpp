// Tests of the job options groups that edit the job's beam options, each
// opened through the options menu on the test job with its dialog driven
// by the steps a user takes: the two redistribution values (group 5), the
// torsion stiffness coefficients (group 11) with the code's defaults, and
// the torsion factor (group 12).  The question whether the values become
// the code's defaults is asked only when they differ from them, and yes
// writes the code's beam options file.
#include "dopj.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "../../tests/cajas_dialogo.h"
#include "../../dialog/tests/prueba_guion.h"
#include "pasos_dialogo.h"
#include "convers.h"
#include "datmater.h"
#include "defectos.h"
#include "obramat.h"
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

namespace {

// The default parameters start from their built-in values for code 1.
class OpcionesArmado : public OpcionesVigas {
protected:
    void SetUp() override
    {
        OpcionesVigas::SetUp();
        def_inicializa();
        def_borra_cambiado();
        opcVigas_t *o = vigas();
        o->coefs_armado_de_jacenas = {1.0, 1.0};
        o->porc_long_min_negativos[0] = 30;
        o->porc_long_min_negativos[1] = 20;
        o->porc_long_min_negativos[2] = 10;
        o->porc_long_min_positivos[0] = 80;
        o->porc_long_min_positivos[1] = 60;
        o->porc_long_max_negativos = 30;
        o->multiplica_duplicando = 0;
        o->crit_montaje_separacion = 1;
        o->anclar_en_apoyo = 0;
    }
    void TearDown() override
    {
        def_borra_cambiado();
        OpcionesVigas::TearDown();
    }
    // The group opened with one step for each dialog in turn (the montage
    // sub-dialog opened by a click on its button), then the boxes' actions.
    void abre_pasos(int16_t g, std::vector<accion_t> pasos, std::vector<accion_t> cajas = {})
    {
        s_vistos.clear();
        guion_.instala(bucle_GetVentanaPrincipal());
        for (accion_t &p : pasos)
            guion_.paso([p] {
                s_vistos.push_back(dlg_GetDlogPtr()->id);
                p(dlg_GetDlogPtr());
            });
        for (int k = 0; k < 4; k++) guion_.paso([] {});
        s_acciones = std::move(cajas);
        opa_abre_grupo(g, &vdefObra, planta());
        guion_.quita();
        plat_entrada_vacia();
    }
    static void pulsa(qdlog d, int16_t id, BYTE boton = '1')
    {
        qitem it = dlg_GetItem(d, id);
        evento_t e{};
        e.tipo = _EVT_MOUSE;
        e.boton = boton;
        it->func(d, it, &e);
    }
};

// Dialog 257 while typing: the negative lengths never rise from item 4 to
// 6 and item 4 stays under the smaller of item 9 and 49; item 9 at least
// 20; the positive lengths never rise; the force coefficients in 1..9.99.
TEST_F(OpcionesArmado, ReglasDeLasLongitudesYCoeficientes)
{
    const std::vector<tecleo_t> casos = {
        {4, "55", "30"}, {9, "80", "80"}, {4, "55", "49"}, {5, "60", "49"}, {6, "7", " 7"},
        {4, "15", "15"}, {9, "15", "20"}, {8, "90", "80"}, {7, "40", "40"}, {7, "-3", " 0"},
        {0, "0.5", "1.00"}, {1, "12", "9.99"}, {0, "2.345", "2.35"}, {1, "10", "9.99"}, {0, "abc", "1.00"}};
    std::vector<std::string> vistos;
    std::vector<std::string> tras_9;   // items 4 to 6 after item 9 took 20
    abre(7, {[&](qdlog d) {
                 EXPECT_EQ(texto(d, 4), "30");
                 EXPECT_EQ(texto(d, 9), "30");
                 EXPECT_FALSE(dlg_ItemHabilitado(dlg_GetItem(d, 33)));
                 vistos = teclea_casos(d, casos);
                 for (int16_t id = 4; id <= 8; id++) tras_9.push_back(texto(d, id));
                 dlg_TerminaDlog(0);
             }});
    comprueba_tecleos(vistos, casos);
    // item 6 typed 7 and item 5 49 while item 4 was 49; item 4 then 15
    // drops 5 to 15 and keeps 6 at 7; item 9 at 20 leaves them; 8 then 7
    EXPECT_EQ(tras_9, (std::vector<std::string>{"15", "15", " 7", " 0", " 0"}));
    EXPECT_EQ(vigas()->porc_long_min_negativos[0], 30);   // cancelled
}

// Accepted, the job's record takes every item, the force-doubling picture
// and the check box; against the code's defaults the question is asked.
TEST_F(OpcionesArmado, AceptadoGuardaEnLaObraYPregunta)
{
    abre(7, {[&](qdlog d) {
                 teclea(d, 0, "1.5");
                 teclea(d, 9, "40");
                 teclea(d, 4, "35");
                 pulsa(d, 3);       // doubling
                 pulsa(d, 2, '2');  // another button: no change
                 dlg_MarcaItem(dlg_GetItem(d, DOPJ_ANCLAR), CIERTO);
                 acepta(d);
             },
             acepta});
    ASSERT_EQ(s_vistos.size(), 2u);
    EXPECT_EQ(s_vistos[0], DOPJ_DIALOGO_ARMADO);
    const opcVigas_t *o = vigas();
    EXPECT_DOUBLE_EQ(o->coefs_armado_de_jacenas.coef_ParaMultiplicarEsfuerzos_de_Positivos, 1.5);
    EXPECT_EQ(o->porc_long_max_negativos, 40);
    EXPECT_EQ(o->porc_long_min_negativos[0], 35);
    EXPECT_EQ(o->multiplica_duplicando, 1);
    EXPECT_EQ(o->anclar_en_apoyo, 1);
    ASSERT_TRUE(hay_defectos(1));
    opcVigas_t *def = opccalc_lee_opcvigas(1, NULL);
    EXPECT_DOUBLE_EQ(def->coefs_armado_de_jacenas.coef_ParaMultiplicarEsfuerzos_de_Positivos, 1.5);
    EXPECT_EQ(def->multiplica_duplicando, 1);
    opccalc_libera_opcvigas(def);
}

// The record at the code's own values, accepted: no question, no file.
TEST_F(OpcionesArmado, IgualAlDefectoNoPregunta)
{
    opcVigas_t *def = opccalc_opcvigas_defecto(1);
    opcVigas_t *o = vigas();
    for (int k = 0; k < 3; k++) o->porc_long_min_negativos[k] = def->porc_long_min_negativos[k];
    for (int k = 0; k < 2; k++) o->porc_long_min_positivos[k] = def->porc_long_min_positivos[k];
    o->porc_long_max_negativos = def->porc_long_max_negativos;
    o->coefs_armado_de_jacenas = def->coefs_armado_de_jacenas;
    o->multiplica_duplicando = def->multiplica_duplicando;
    o->crit_montaje_separacion = def->crit_montaje_separacion;
    o->anclar_en_apoyo = def->anclar_en_apoyo;
    opccalc_libera_opcvigas(def);
    abre(7, {acepta});
    EXPECT_EQ(s_vistos.size(), 1u);
    EXPECT_FALSE(hay_defectos(1));
}

// The montage sub-dialog from button 24: the values are brought into their
// ranges, a value at its default is stored as 255 and shown as the default
// again; the criterion goes to the job with dialog 257.
TEST_F(OpcionesArmado, MontajeGuardaElDefectoComo255)
{
    struct caso {
        int norma;
        const char *v1, *v2;                 // typed
        const char *vistos1, *vistos2;       // shown after their rules
        int16_t guardado1, guardado2;        // stored
    } casos[] = {{1, "15", "30", "15", "30", 255, 30},
                 {1, "5", "80", "10", "75", 10, 75},
                 {5, "41", "50", "40", "50", 40, 255},
                 {1, "12", "20", "12", "20", 12, 255}};
    for (const caso &c : casos) {
        SCOPED_TRACE(::testing::Message() << c.v1 << " " << c.v2 << " norma " << c.norma);
        vdefObra.normaHorm = (int16_t)c.norma;
        def_asigna_entero_linea(DOPJ_LINEA_MONTAJE_1, -1);
        def_asigna_entero_linea(DOPJ_LINEA_MONTAJE_2, -1);
        def_borra_cambiado();
        std::string inicial1, inicial2, visto1, visto2;
        abre_pasos(7,
                   {[&](qdlog) { GuionPrueba::clic_id(DOPJ_BOTON_MONTAJE); },
                    [&](qdlog m) {
                        EXPECT_EQ(m->id, DOPJ_DIALOGO_MONTAJE);
                        inicial1 = texto(m, DOPJ_MONTAJE_1);
                        inicial2 = texto(m, DOPJ_MONTAJE_2);
                        EXPECT_TRUE(dlg_ItemMarcado(dlg_GetItem(m, RB_CMONTSBA + 1)));
                        teclea(m, DOPJ_MONTAJE_1, c.v1);
                        teclea(m, DOPJ_MONTAJE_2, c.v2);
                        visto1 = texto(m, DOPJ_MONTAJE_1);
                        visto2 = texto(m, DOPJ_MONTAJE_2);
                        dlg_MarcaRadioId(m, RB_CMONTSBA);
                        acepta(m);
                    },
                    acepta},
                   {acepta});
        EXPECT_EQ(s_vistos, (std::vector<int16_t>{DOPJ_DIALOGO_ARMADO, DOPJ_DIALOGO_MONTAJE, DOPJ_DIALOGO_ARMADO, -1}));
        EXPECT_EQ(inicial1, "15");
        EXPECT_EQ(inicial2, c.norma == 5 ? "50" : "20");
        EXPECT_EQ(visto1, c.vistos1);
        EXPECT_EQ(visto2, c.vistos2);
        EXPECT_EQ(dopj_parametro(DOPJ_LINEA_MONTAJE_1), c.guardado1);
        EXPECT_EQ(dopj_parametro(DOPJ_LINEA_MONTAJE_2), c.guardado2);
        EXPECT_EQ(dopj_montaje_mostrado(0, c.norma), c.guardado1 == 255 ? 15 : c.guardado1);
        EXPECT_TRUE(def_cambiado());
        EXPECT_EQ(vigas()->crit_montaje_separacion, 0);
        vigas()->crit_montaje_separacion = 1;
        borra_defectos(c.norma);
    }
}

// Dialog 257 cancelled after the montage was changed: the two montage
// values come back.
TEST_F(OpcionesArmado, CanceladoDevuelveElMontaje)
{
    def_asigna_entero_linea(DOPJ_LINEA_MONTAJE_1, 30);
    abre_pasos(7, {[&](qdlog) { GuionPrueba::clic_id(DOPJ_BOTON_MONTAJE); },
                   [&](qdlog m) {
                       teclea(m, DOPJ_MONTAJE_1, "20");
                       acepta(m);
                   },
                   [&](qdlog) { dlg_TerminaDlog(0); }});
    EXPECT_EQ(dopj_parametro(DOPJ_LINEA_MONTAJE_1), 30);
    EXPECT_EQ(vigas()->crit_montaje_separacion, 1);
}

// Dialog 263: a click on the other picture moves the choice; accepted it
// is kept and the defaults are marked changed, cancelled the entry value
// comes back.
TEST_F(OpcionesArmado, EleccionDeLaImagenBidireccional)
{
    struct caso {
        int16_t pulsada;
        bool acepta;
        int16_t queda;
        bool cambiado;
    } casos[] = {{1, true, 1, true}, {1, false, 0, false}, {0, true, 0, true}};
    for (const caso &c : casos) {
        SCOPED_TRACE(::testing::Message() << c.pulsada << (c.acepta ? " aceptado" : " cancelado"));
        def_asigna_entero_linea(DOPJ_LINEA_UCORT, 0);
        def_borra_cambiado();
        abre(8, {[&](qdlog d) {
            EXPECT_EQ(d->id, DOPJ_DIALOGO_UCORT);
            pulsa(d, c.pulsada);
            dlg_TerminaDlog(c.acepta ? 1 : 0);
        }});
        EXPECT_EQ(dopj_parametro(DOPJ_LINEA_UCORT), c.queda);
        EXPECT_EQ((bool)def_cambiado(), c.cambiado);
    }
}

// Dialog 260: the two digits mark their radio items; the parameter is the
// first choice plus ten times the second, and the defaults are marked
// changed even when cancelled.
TEST_F(OpcionesArmado, SeleccionDeEstribos)
{
    def_asigna_entero_linea(DOPJ_LINEA_ESTRIBOS, 12);
    def_borra_cambiado();
    bool marcados[2] = {false, false};
    abre(10, {[&](qdlog d) {
        marcados[0] = dlg_ItemMarcado(dlg_GetItem(d, 4));   // units 2
        marcados[1] = dlg_ItemMarcado(dlg_GetItem(d, 6));   // tens 1
        EXPECT_FALSE(dlg_ItemHabilitado(dlg_GetItem(d, 0)));
        dlg_MarcaRadioId(d, 3);
        dlg_MarcaRadioId(d, 7);
        acepta(d);
    }});
    EXPECT_TRUE(marcados[0]);
    EXPECT_TRUE(marcados[1]);
    EXPECT_EQ(dopj_parametro(DOPJ_LINEA_ESTRIBOS), 21);
    def_borra_cambiado();
    abre(10, {[&](qdlog d) {
        dlg_MarcaRadioId(d, 2);
        dlg_TerminaDlog(0);
    }});
    EXPECT_EQ(dopj_parametro(DOPJ_LINEA_ESTRIBOS), 21);
    EXPECT_TRUE(def_cambiado());
}

// Dialog 264: every item's range, the diameters snapped to the series of
// normal beams, the disabled percentages away from code 4.
TEST_F(OpcionesArmado, ArmaduraDePielSusRangos)
{
    vdefObra.normaHorm = 4;
    const serie_diametros_t *s = obra_diametros_serie_vigas(&vdefObra, 0, FALSO).inferior;
    ASSERT_NE(s, nullptr);
    ASSERT_GT(s->numDiams, 0);
    double mayor = 0;
    for (uint16_t j = 0; j < s->numDiams; j++) mayor = std::max(mayor, s->diam[j].diametro_mm);
    char mayor_t[8];
    snprintf(mayor_t, sizeof mayor_t, "%2ld", lround(mayor));
    const std::vector<tecleo_t> casos = {
        {0, "30", " 40"}, {0, "120", "100"}, {1, "75", " 75"}, {4, "1200", "999"},
        {6, "11", "12"},  {6, "99", mayor_t}, {5, "11", "12"}, {6, "11", "12"},
        {8, "0", " 1"},   {7, "50", " 1"},  {8, "30", "30"},  {7, "40", "30"},
        {10, "100", "99"}, {11, "-5", "  0"}, {13, "0", " 1"}, {14, "1.5", "1.00"}, {14, "0.456", "0.46"}};
    std::vector<std::string> vistos;
    std::string resto_b;
    bool habilitados = false;
    abre(9, {[&](qdlog d) {
        EXPECT_EQ(d->id, DOPJ_DIALOGO_ARMPIEL);
        habilitados = dlg_ItemHabilitado(dlg_GetItem(d, 0)) && dlg_ItemHabilitado(dlg_GetItem(d, 5));
        EXPECT_EQ(texto(d, 14), "1.00");   // 255: the code's default
        vistos = teclea_casos(d, casos);
        resto_b = texto(d, 3);
        acepta(d);
    }});
    EXPECT_TRUE(habilitados);
    comprueba_tecleos(vistos, casos);
    EXPECT_EQ(resto_b, " 25");
    EXPECT_EQ(dopj_parametro(dopj_linea_armpiel(0)), 100);
    EXPECT_EQ(dopj_parametro(dopj_linea_armpiel(1)), 75);
    EXPECT_EQ((int8_t)def_entero_linea(dopj_linea_armpiel(4)), -128);   // 100 - 999 kept at the byte's limit
    EXPECT_EQ(dopj_parametro(dopj_linea_armpiel(5)), 12);
    EXPECT_EQ(dopj_parametro(dopj_linea_armpiel(14)), 46);
    EXPECT_TRUE(def_cambiado());
}

// Under codes other than 4 the percentages are 100, 100 and 0 whatever
// the file held, and a length equal to the code's default is stored as 255.
TEST_F(OpcionesArmado, ArmaduraDePielFueraDeLaNorma4)
{
    struct caso {
        int norma;
        const char *longitud;   // typed
        int16_t guardada;
    } casos[] = {{1, "1", 255}, {3, "0.5", 255}, {3, "1", 100}, {5, "0", 255}, {2, "0.2", 20}};
    for (const caso &c : casos) {
        SCOPED_TRACE(::testing::Message() << "norma " << c.norma << " " << c.longitud);
        vdefObra.normaHorm = (int16_t)c.norma;
        def_asigna_entero_linea(dopj_linea_armpiel(0), 60);
        def_asigna_entero_linea(dopj_linea_armpiel(1), 50);
        def_asigna_entero_linea(dopj_linea_armpiel(4), 30);
        def_asigna_entero_linea(dopj_linea_armpiel(11), 63);
        // under code 5 item 11 shows the value less the smaller mechanical cover
        vigas()->recubrimiento[0] = 3.0;
        vigas()->recubrimiento[1] = 2.5;
        vdef_calcula_recubrimientos();
        const long cubierta = lround(std::min(vdef_recubrimiento_mecanico(2, FALSO), vdef_recubrimiento_mecanico(1, FALSO)));
        char once[24];
        snprintf(once, sizeof once, "%3ld", 63 - (c.norma == 5 ? cubierta : 0));
        bool habilitado = true;
        abre(9, {[&](qdlog d) {
            habilitado = dlg_ItemHabilitado(dlg_GetItem(d, 0)) || dlg_ItemHabilitado(dlg_GetItem(d, 4));
            EXPECT_EQ(texto(d, 0), "100");
            EXPECT_EQ(texto(d, 11), once);
            teclea(d, 14, c.longitud);
            acepta(d);
        }});
        EXPECT_FALSE(habilitado);
        EXPECT_EQ(dopj_parametro(dopj_linea_armpiel(0)), 100);
        EXPECT_EQ(dopj_parametro(dopj_linea_armpiel(1)), 100);
        EXPECT_EQ(dopj_parametro(dopj_linea_armpiel(4)), 0);
        EXPECT_EQ(dopj_parametro(dopj_linea_armpiel(14)), c.guardada);
        EXPECT_EQ(dopj_parametro(dopj_linea_armpiel(11)), 63);
    }
}

}  // namespace
