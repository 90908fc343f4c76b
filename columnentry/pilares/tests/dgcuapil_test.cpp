// Tests of the column schedule dialog on designed columns, driven by the
// dialog's events: a type picked on the plan and given to another column
// for the whole column or one floor (the job's records and the list of
// changed columns after each copy), the buttons that need a type, a floor
// change dropping the type and copy mode, copy mode with nothing to copy,
// the selected type's model in the reinforcement dialog in view mode, a
// click whose floor copy would reach a storey the column or the model
// lacks (refused with the warning sound), and the reinforcement dialog's
// schedule button running the dialog on the job's result files.
#include "dgcuapil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "cotas.h"
#include "convers.h"
#include "cuadcopi.h"
#include "dgedarm_dlg.h"
#include "dgedpil.h"
#include "dialogos.h"
#include "dialogos_prueba.h"
#include "diseno_prueba.h"
#include "dlginfo.h"
#include "escalas.h"
#include "esfpil.h"
#include "esfuerzos_prueba.h"
#include "linmens.h"
#include "mui.h"
#include "obranom.h"
#include "plat_caja.h"
#include "plat_entrada.h"
#include "plat_ventana.h"
#include "popupitm.h"
#include "primitiv.h"
#include "prueba_fuentes.h"
#include "prueba_informes.h"
#include "prueba_pantalla_planta.h"
#include "recurgen.h"
#include "tipos_prueba.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "velkio.h"
#include "velkmsg.h"
#include "vplan.h"
#include "genusfon.h"

namespace {

// Steps run one an event of the dialog they watch.
guion_prueba_t s_cuadro, s_armado;
int16_t observa_cuadro(qdlog d, qevt) { return s_cuadro.corre(d); }
int16_t observa_armado(qdlog d, qevt) { return s_armado.corre(d); }
// Question boxes answered no at their first event.
qdlog s_caja = nullptr;
int s_preguntas = 0;
int16_t responde(qdlog d, qevt)
{
    if (d == s_caja) return 1;
    s_caja = d;
    s_preguntas++;
    plat_entrada_tecla(PLAT_VK_ESCAPE);
    return 1;
}
BOOL sin_bloqueo() { return FALSO; }

void pulsa(qdlog d, int16_t id)
{
    qitem it = dlg_GetItem(d, id);
    it->func(d, it, NULL);
}
void marca(qdlog d, int16_t id, BOOL si)
{
    qitem it = dlg_GetItem(d, id);
    dlg_MarcaItem(it, si);
    it->func(d, it, NULL);
}
std::string estado(qdlog d)
{
    const char *t = di_TextoDeItem(dlg_GetItem(d, 8));
    return t != nullptr ? t : "";
}
// A left click on the plan view at the world point (x, y).
void clic(qdlog d, double x, double y) { raton_en_plano(d, 1, x, y, '1'); }

class CuadroPilares : public ObraDisenoSobre<ObraTipos>, protected FicherosEsfuerzos {
protected:
    void SetUp() override
    {
        ObraDisenoSobre<ObraTipos>::SetUp();
        unidad.pon("VELKTEST", "1");
        prueba_instala_fuentes(unidad.actual());   // the references on the plan
        pantalla_planta_abre(&pantalla_);
        res_InicRecursos(DGEDPIL_RECURSOS, 1);
        msg_selecciona_catalogo("/usr/VELK/Q8W/ENTPIL2", 1);   // the copies' boxes
        sistema_ = Internacional.sistema_unidades;
        Internacional.sistema_unidades = 1;
        conv_carga_textos();
        cuadtipo_registra_servicios(NULL);
        lm_MensajeColor("", 15, 1);
        opc_->continuidad_area = opc_->continuidad_diametro_esquinas = 0;
        opc_->continuidad_numero_caras = opc_->continuidad_diametro_caras = 0;
        opc_->longitud_maxima_unir = 0.0;
        entrada_r({4, (uint8_t)diams[1]}, {2, (uint8_t)diams[0]}, {2, (uint8_t)diams[0]});
        s_cuadro = guion_prueba_t{};
        s_armado = guion_prueba_t{};
        s_caja = nullptr;
        s_preguntas = 0;
        dgcuapil_pon_observador(observa_cuadro);
        dgedarm_pon_observador(observa_armado);
        di_PonObservador(responde, nullptr);
        plat_ventana_pon_gancho_bloqueo(sin_bloqueo);
        o.puntos = (geo_t *)mem_calloc(1, sizeof(geo_t));
        cota_inic_geo(o.puntos, 0, NULL, NULL, NULL, NULL, NULL, NULL);
    }
    void TearDown() override
    {
        cierra_cuadro(&c);
        dgcuapil_pon_observador(NULL);
        dgedarm_pon_observador(NULL);
        di_PonObservador(nullptr, nullptr);
        if (modif != NULL) mem_free(modif);
        modif = NULL;
        cota_libera_geo(o.puntos, NULL, NULL);
        mem_free(o.puntos);
        o.puntos = NULL;
        conv_libera_textos();
        Internacional.sistema_unidades = sistema_;
        msg_selecciona_catalogo(NULL, 1);
        pantalla_planta_cierra(&pantalla_);
        gen_Termina();   // the glyph files are on this test's drive
        ObraDisenoSobre<ObraTipos>::TearDown();
    }
    // A column standing at (x, 0).
    uint16_t en(double x, std::vector<uint16_t> tramos, uint16_t primera = 0, double ancho = 0.30)
    {
        const uint16_t p = columna(tramos, primera, ancho);
        const cota_ref_t nulo = cota_punto_nulo();
        o.pilar[p].punto = cota_anyade_coord(&nulo, x, &nulo, 0.0, NULL, NULL, &o.puntos->PunBase, 0);
        return p;
    }
    // The columns designed from light forces, the schedule built on the
    // result files.
    void prepara()
    {
        std::vector<std::vector<sets_t>> sets;
        for (uint16_t p = 0; p < o.numPilares; p++)
            sets.push_back(std::vector<sets_t>(obtramo_num_tramos(&o.pilar[p]), sets_t{{4, 0.2, 0.1}}));
        disena_columnas(sets);
        abre_esfuerzos(o.nombre);
        dgedarm_pon_calculo(&calculo);
    }
    void crea()
    {
        cuadpil_crea(&o, &calculo, &c);
        comprueba_reglas(c);
    }
    std::string ejecuta()
    {
        s_cuadro.pasos.push_back([](qdlog) { dlg_TerminaDlog(0); });
        return prueba_mensajes_test(unidad, [&] {
            dgcuapil_ejecuta(&o, &c, fEsf, fEnv, NULL, NULL, NULL, &modif, &numModif);
        });
    }
    std::vector<uint16_t> lista() const { return std::vector<uint16_t>(modif, modif + numModif); }
    // Another diameter in the corner bars of span t: another type.
    void otro_armado(uint16_t p, uint16_t t) { tramo(p, t)->rr.esq.indDiam = (BYTE)diams[2]; }
    std::string huellas()
    {
        std::string h;
        for (uint16_t p = 0; p < o.numPilares; p++) h += huella_pilar(p) + "\n";
        return h;
    }
    std::string armado(uint16_t p, uint16_t t)
    {
        const tramo_result_t *r = tramo(p, t);
        return std::to_string(r->rr.esq.numBarras) + "/" + std::to_string(r->rr.esq.indDiam) + " " +
               std::to_string(r->rr.caraX.numBarras) + "/" + std::to_string(r->rr.caraY.numBarras);
    }

    cuadro_pilares_t c{};
    uint16_t *modif = NULL;
    uint16_t numModif = 0;
    int32_t sistema_ = 1;
    pantalla_planta_t pantalla_{};
};

// Each column at its first floor: a click on P1 selects its type, copy
// mode (button 3 in colour 4) and a click on P3 gives it P1's pieces and
// bars: it joins P1's type.  A second click on P3 lists it once; the list
// handed in keeps its column first.
TEST_F(CuadroPilares, UnTipoDadoAUnPilarEnteroLoUneAlTipoYLoAnotaUnaVez)
{
    en(0.0, {1, 1});
    en(5.0, {1, 1});
    const uint16_t p3 = en(10.0, {1, 1});
    prepara();
    otro_armado(p3, 1);
    crea();
    ASSERT_EQ(tipos(c), (std::vector<std::vector<uint16_t>>{{0, 1}, {2}}));
    modif = (uint16_t *)mem_calloc(1, sizeof(uint16_t));
    modif[0] = 1;
    numModif = 1;
    std::string entrada, seleccion, copiando;
    int color_copia = -1, color_fuera = -1;
    bool plantas_visibles = false;
    s_cuadro.pasos = {[&](qdlog d) {
                          entrada = estado(d);
                          plantas_visibles = !oculto(d, 6) && !oculto(d, 7);
                          clic(d, 0.0, 0.0);
                          seleccion = estado(d);
                          pulsa(d, 3);
                          color_copia = dlg_GetItem(d, 3)->color;
                          copiando = estado(d);
                          clic(d, 10.0, 0.0);
                          clic(d, 10.1, 0.0);
                          pulsa(d, 3);
                          color_fuera = dlg_GetItem(d, 3)->color;
                      }};
    const std::string cajas = ejecuta();
    EXPECT_EQ(cajas, "") << cajas;
    EXPECT_TRUE(plantas_visibles);
    EXPECT_EQ(entrada, msg_texto(DGEDPIL_RECURSOS, 1564));
    EXPECT_EQ(seleccion, msg_texto(DGEDPIL_RECURSOS, 1565));
    EXPECT_EQ(copiando, msg_texto(DGEDPIL_RECURSOS, 1566));
    EXPECT_EQ(color_copia, 4);
    EXPECT_EQ(color_fuera, 1);
    EXPECT_EQ(huella_pilar(p3), huella_pilar(0));
    EXPECT_EQ(tipos(c), (std::vector<std::vector<uint16_t>>{{0, 1, 2}}));
    EXPECT_EQ(lista(), (std::vector<uint16_t>{1, 2}));
    comprueba_reglas(c);
}

// Floor 2 of the pop-up (entry 2 of three floors): the type picked there,
// its bars given to storey 1 of a column on the foundation, and only to
// it; with the reinforcement box cleared only the piece goes to a wider
// column, whose bars are designed again instead of copied.
TEST_F(CuadroPilares, UnaPlantaRecibeElTipoSoloEnEsaPlanta)
{
    en(0.0, {1, 1, 1});
    const uint16_t p = en(5.0, {1, 1, 1});
    const uint16_t q = en(10.0, {1, 1, 1}, 0, 0.40);
    prepara();
    otro_armado(0, 1);
    otro_armado(p, 0);
    otro_armado(p, 1);
    otro_armado(p, 2);
    crea();
    const std::string abajo = armado(p, 0), arriba = armado(p, 2);
    std::vector<std::string> nombres;
    s_cuadro.pasos = {[&](qdlog d) {
                          qmenu m = static_cast<qmenu>(dlg_GetItem(d, 7)->datos);
                          for (int16_t k = 0; k < mnu_NumOpciones(m); k++) nombres.push_back(mnu_GetTextoOpcion(m, k));
                          elige(d, 7, 2);
                          clic(d, 0.0, 0.0);
                          pulsa(d, 3);
                          clic(d, 5.0, 0.0);
                          marca(d, 5, FALSO);
                          clic(d, 10.0, 0.0);
                      }};
    const std::string cajas = ejecuta();
    EXPECT_EQ(cajas, "") << cajas;
    ASSERT_EQ(nombres.size(), 4u);
    EXPECT_EQ(nombres[0], msg_texto(DGEDPIL_RECURSOS, 1558));
    for (uint16_t d = 1; d <= 3; d++) {   // the floors from the top down
        char *n = obra_nombre_planta(&o, (uint16_t)(4 - d));
        EXPECT_EQ(nombres[d], n) << d;
        cad_libera(n);
    }
    EXPECT_EQ(armado(p, 1), armado(0, 1));
    EXPECT_EQ(armado(p, 0), abajo);
    EXPECT_EQ(armado(p, 2), arriba);
    EXPECT_NEAR(descpiez_hdim_x(o.pilar[q].planta[1].pieza), 0.30, 1e-9);
    EXPECT_NE(armado(q, 1), armado(0, 1));
    EXPECT_EQ(lista(), (std::vector<uint16_t>{p, q}));
    comprueba_reglas(c);
}

// Without a type buttons 2 and 3 warn with text 1559 and copy mode stays
// off; a floor change drops the type and leaves copy mode; in copy mode
// with both boxes cleared a click changes nothing and lists nothing.
TEST_F(CuadroPilares, SinTipoOSinNadaQueCopiarNoCambiaNada)
{
    en(0.0, {1, 1, 1});
    const uint16_t p = en(5.0, {1, 1, 1});
    prepara();
    otro_armado(p, 1);
    crea();
    const std::string antes = huellas();
    const auto tipos_antes = tipos(c);
    int color_sin_tipo = -1, color_tras_planta = -1;
    std::string tras_planta;
    s_cuadro.pasos = {[&](qdlog d) {
                          pulsa(d, 3);
                          pulsa(d, 2);
                          color_sin_tipo = dlg_GetItem(d, 3)->color;
                          clic(d, 0.0, 0.0);
                          pulsa(d, 3);
                          elige(d, 7, 1);   // the top floor
                          color_tras_planta = dlg_GetItem(d, 3)->color;
                          tras_planta = estado(d);
                          pulsa(d, 3);   // no type any more: the warning again
                          clic(d, 0.0, 0.0);
                          pulsa(d, 3);
                          marca(d, 4, FALSO);
                          marca(d, 5, FALSO);
                          clic(d, 5.0, 0.0);
                      }};
    const std::string cajas = ejecuta();
    const std::string aviso = msg_texto(DGEDPIL_RECURSOS, 1559);
    size_t veces = 0;
    for (size_t k = cajas.find(aviso); k != std::string::npos; k = cajas.find(aviso, k + 1)) veces++;
    EXPECT_EQ(veces, 3u) << cajas;
    EXPECT_EQ(color_sin_tipo, 1);
    EXPECT_EQ(color_tras_planta, 1);
    EXPECT_EQ(tras_planta, msg_texto(DGEDPIL_RECURSOS, 1564));
    EXPECT_EQ(huellas(), antes);
    EXPECT_EQ(tipos(c), tipos_antes);
    EXPECT_EQ(numModif, 0);
    EXPECT_EQ(modif, nullptr);
}

// A job of one floor hides the floor label and pop-up; button 2 shows the
// selected type's model in the reinforcement dialog in view mode (no OK).
TEST_F(CuadroPilares, UnaPlantaYElArmadoDelModeloEnModoVista)
{
    o.numPlantas = 1;
    o.numGrupos = 1;
    en(0.0, {1});
    en(5.0, {1});
    prepara();
    crea();
    bool ocultos = false;
    std::string ref;
    bool sin_aceptar = false;
    s_armado.pasos = {[&](qdlog d) {
        ref = dlg_GetTextoItem(dlg_GetItem(d, 3));
        sin_aceptar = oculto(d, 0);
        dlg_TerminaDlog(0);
    }};
    s_cuadro.pasos = {[&](qdlog d) {
                          ocultos = oculto(d, 6) && oculto(d, 7);
                          clic(d, 5.0, 0.0);
                          pulsa(d, 2);
                      }};
    const std::string cajas = ejecuta();
    EXPECT_EQ(cajas, "") << cajas;
    EXPECT_TRUE(ocultos);
    EXPECT_EQ(ref, "P1");   // the model of the type of P2
    EXPECT_TRUE(sin_aceptar);
    EXPECT_EQ(numModif, 0);
}

// The floor copy hands the copies a storey of the column shown (f - 1 on
// the foundation, f off it); a click that finds a column or a model
// without that storey is refused with the warning sound: nothing changes
// and nothing is listed.
struct CasoSinPlanta {
    const char *nombre;
    std::vector<uint16_t> otro;   // the other column, at x 5
    uint16_t primera;
    double tipo_x, destino_x;     // the column whose type is picked, the one clicked
};

TEST_F(CuadroPilares, UnaPlantaQueElPilarOElModeloNoTienenSeRehusaConUnPitido)
{
    const CasoSinPlanta casos[] = {
        {"el pilar acaba en la planta buscada", {1, 1}, 0, 0.0, 5.0},
        {"el pilar empieza por encima y acaba antes", {1}, 1, 0.0, 5.0},
        {"el modelo acaba en la planta buscada", {1, 1}, 0, 5.0, 0.0},
    };
    for (const CasoSinPlanta &k : casos) {
        SCOPED_TRACE(k.nombre);
        en(0.0, {1, 1, 1});
        en(5.0, k.otro, k.primera);
        prepara();
        crea();
        const std::string antes = huellas();
        const auto tipos_antes = tipos(c);
        int pitidos = -1, ultimo = -1;
        s_cuadro.pasos = {[&](qdlog d) {
                              elige(d, 7, 1);   // the top floor: the pick looks at floor 2
                              clic(d, k.tipo_x, 0.0);
                              pulsa(d, 3);
                              plat_caja_reinicia();
                              clic(d, k.destino_x, 0.0);
                              pitidos = plat_num_pitidos();
                              ultimo = plat_ultimo_pitido();
                          }};
        const std::string cajas = ejecuta();
        EXPECT_EQ(cajas, "") << cajas;
        EXPECT_EQ(pitidos, 1);
        EXPECT_NE(ultimo, -1);
        EXPECT_EQ(huellas(), antes);
        EXPECT_EQ(tipos(c), tipos_antes);
        EXPECT_EQ(numModif, 0);
        cuadpil_libera(&c);
        TearDown();
        SetUp();
    }
}

// The reinforcement dialog's schedule button on the job's result files:
// the schedule dialog runs, its copy is kept in the job and the column
// comes back in the list of changed columns; then the reinforcement dialog
// opens again (on the column that does not comply, when one does not).
TEST_F(CuadroPilares, ElBotonDelCuadroDelDialogoDeArmado)
{
    en(0.0, {1, 1});
    const uint16_t p = en(5.0, {1, 1});
    prepara();
    otro_armado(p, 1);
    int dialogos = 0;
    std::string segundo;
    s_armado.pasos = {[&](qdlog d) {
                          dialogos++;
                          pulsa(d, 276);
                      },
                      [&](qdlog d) {
                          dialogos++;
                          segundo = dlg_GetTextoItem(dlg_GetItem(d, 3));
                          dlg_TerminaDlog(0);
                      }};
    s_cuadro.pasos = {[&](qdlog d) {
                          clic(d, 0.0, 0.0);
                          pulsa(d, 3);
                          clic(d, 5.0, 0.0);
                          dlg_TerminaDlog(0);
                      }};
    uint16_t *modificados = NULL;
    int16_t n = -1;
    const std::string cajas = prueba_mensajes_test(unidad, [&] { n = dgedarm_edita_armado_pilar(&o, 0, &modificados); });
    EXPECT_EQ(cajas.find("no disponible"), std::string::npos) << cajas;
    EXPECT_EQ(dialogos, 2);
    EXPECT_EQ(segundo, "P1");
    ASSERT_EQ(n, 1);
    ASSERT_NE(modificados, nullptr);
    EXPECT_EQ(modificados[0], p);
    mem_free(modificados);
    EXPECT_EQ(armado(p, 1), armado(0, 1));
}

// Back from the schedule dialog, the columns that do not comply (none
// insuficiente) are named in one box (#1563#) and the reinforcement dialog
// opens again on the last of them: P3, made to carry far more than its
// bars after the design, whose flag nothing read before the scan.
TEST_F(CuadroPilares, TrasElCuadroSeNombranLosPilaresQueNoCumplen)
{
    en(0.0, {1, 1});
    en(5.0, {1, 1});
    en(10.0, {1, 1});
    prepara();
    const sets_t ligero = {{4, 0.2, 0.1}}, pesado = {{400, 20, 20}};
    escribe_esfuerzos({{ligero, ligero}, {ligero, ligero}, {pesado, pesado}});
    std::string segundo;
    s_armado.pasos = {[&](qdlog d) { pulsa(d, 276); },
                      [&](qdlog d) {
                          segundo = dlg_GetTextoItem(dlg_GetItem(d, 3));
                          dlg_TerminaDlog(0);
                      }};
    s_cuadro.pasos = {[](qdlog) { dlg_TerminaDlog(0); }};
    uint16_t *modificados = NULL;
    const std::string cajas = prueba_mensajes_test(unidad, [&] { dgedarm_edita_armado_pilar(&o, 0, &modificados); });
    char *cabecera = msg_expande_catalogo("/usr/VELK/Q8W/ENTPIL2", "#1563#");
    ASSERT_NE(cabecera, nullptr);
    const size_t en_caja = cajas.find(cabecera);
    msg_libera(cabecera);
    ASSERT_NE(en_caja, std::string::npos) << cajas;
    const std::string resto = cajas.substr(en_caja);
    EXPECT_NE(resto.find("P3"), std::string::npos) << cajas;
    EXPECT_EQ(resto.find("P1"), std::string::npos) << cajas;
    EXPECT_EQ(resto.find("P2"), std::string::npos) << cajas;
    EXPECT_EQ(segundo, "P3");
    EXPECT_EQ(modificados, nullptr);
}

}  // namespace
