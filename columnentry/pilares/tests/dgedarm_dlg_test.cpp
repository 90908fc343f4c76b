// Tests of the reinforcement dialog of one column on a designed job, driven
// by the dialog's events: the rows show the designed records, an edited
// reinforcement that passes and one that fails are checked at once (the
// mark, the error box), refused counts leave the record, Cancel puts the
// column back as it was, and accepting with changes asks and keeps them.
#include "dgedarm_dlg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "bucledlg.h"
#include "convers.h"
#include "cuadpil.h"
#include "datmater.h"
#include "dgancl.h"
#include "dlgextns.h"
#include "dxcolor.h"
#include "piezas.h"
#include "dgedpil.h"
#include "dialogos.h"
#include "dialogos_prueba.h"
#include "diseno_prueba.h"
#include "dlginfo.h"
#include "dlgpes.h"
#include "esfpil.h"
#include "esfuerzos_prueba.h"
#include "linmens.h"
#include "listaitm.h"
#include "menures.h"
#include "obtramo.h"
#include "plat_dibujo.h"
#include "plat_entrada.h"
#include "plat_ventana.h"
#include "descpiez.h"
#include "perdefec.h"
#include "popupitm.h"
#include "serperf.h"
#include "descperf.h"
#include "defperf.h"
#include "prueba_informes.h"
#include "prueba_pantalla_planta.h"
#include "recurgen.h"
#include "velkconf.h"
#include "velkio.h"
#include "bmpmmn.h"
#include "utilbmp.h"
#include "velkmsg.h"
#include "prueba_pixel_dialogo.h"

namespace {

std::vector<std::function<void(qdlog)>> &s_pasos = guion_prueba().pasos;
int &s_eventos = guion_prueba().eventos;
// The question boxes: answered at their first event (0 yes, 1 no).
std::vector<int16_t> s_respuestas;
int s_preguntas = 0;
qdlog s_caja = nullptr;
int16_t responde(qdlog d, qevt)
{
    if (d == s_caja) return 1;
    s_caja = d;
    s_preguntas++;
    const int16_t r = s_respuestas.empty() ? 1 : s_respuestas.front();
    if (!s_respuestas.empty()) s_respuestas.erase(s_respuestas.begin());
    plat_entrada_tecla(r == 0 ? PLAT_VK_RETURN : PLAT_VK_ESCAPE);
    return 1;
}
BOOL sin_bloqueo() { return FALSO; }
// The laps dialog: at its first event every group gets 0.80 m, accepted.
int s_solapes = 0;
int16_t pon_solapes(qdlog d, qevt)
{
    if (s_solapes++ > 0) return 1;
    for (int16_t id : {5, 10, 15}) {
        qitem it = dlg_GetItem(d, id);
        if (it == NULL || (it->flags & ITEM_OCULTO) != 0) continue;
        dlg_SetTextoItem(d, it, "0.800");
        it->func(d, it, NULL);
    }
    dlg_TerminaDlog(1);
    return 1;
}
int16_t fila0(int desp) { return (int16_t)(99 + desp); }   // the top floor's row
// A click with the select button on an item (the image buttons take no other).
void pulsa(qdlog d, int16_t id)
{
    qitem it = dlg_GetItem(d, id);
    evento_t e{};
    e.tipo = _EVT_MOUSE;
    e.boton = '1';
    it->func(d, it, &e);
}
// The image an image item shows (-1: none loaded).
int imagen(qdlog d, int16_t id)
{
    const mmn_t *m = bmc_ImagenDeItem(dlg_GetItem(d, id));
    return m != nullptr ? (int)m->nivel : -1;
}

class ArmadoPilar : public ObraDiseno, protected FicherosEsfuerzos {
protected:
    pantalla_planta_t pantalla_{};
    void SetUp() override
    {
        ObraDiseno::SetUp();
        pantalla_dialogos_abre(unidad, &pantalla_);
        sistema_ = Internacional.sistema_unidades;
        Internacional.sistema_unidades = 1;
        conv_carga_textos();
        cuadtipo_registra_servicios(NULL);
        lm_MensajeColor("", 15, 1);
        opc_->continuidad_area = opc_->continuidad_diametro_esquinas = 0;
        opc_->continuidad_numero_caras = opc_->continuidad_diametro_caras = 0;
        opc_->longitud_maxima_unir = 0.0;
        guion_reinicia();
        s_respuestas.clear();
        s_preguntas = 0;
        s_caja = nullptr;
        dgedarm_pon_observador(guion_observador);
        di_PonObservador(responde, nullptr);
        plat_ventana_pon_gancho_bloqueo(sin_bloqueo);
        dgedarm_vacia_guardados();
        // for sections 0.35 wide or more, a first entry of more face bars
        if (alto_) entrada_r({4, (uint8_t)diams[3]}, {4, (uint8_t)diams[3]}, {4, (uint8_t)diams[3]}, 0.35);
        // a weak entry the forces refuse, a strong one they take
        entrada_r({4, (uint8_t)diams[0]}, {0, 0}, {0, 0});
        entrada_r({4, (uint8_t)diams[3]}, {2, (uint8_t)diams[3]}, {2, (uint8_t)diams[3]});
        if (alto_) {   // a job of ten floors, one column on all of them
            mem_free(o.planta);
            mem_free(o.grupo);
            o.numPlantas = o.numGrupos = 10;
            o.planta = (planta_t *)mem_calloc(10, sizeof(planta_t));
            o.grupo = (grupo_t *)mem_calloc(10, sizeof(grupo_t));
            for (uint16_t i = 0; i < 10; i++) {
                o.planta[i].altura = 3.0;
                o.planta[i].horm_pilares_y_pantallas.indice = horm;
                o.planta[i].coefPilaresHorm[0] = o.planta[i].coefPilaresHorm[1] = 1.0;
                o.grupo[i].numPlantas = 1;
            }
            p = columna(std::vector<uint16_t>(10, 1));
            disena(p, pesado, std::vector<sets_t>(10, pesado));
        } else if (dos_) {   // two equal columns: one type, the first its model
            disena_obra({columna({1, 1}), columna({1, 1})}, {{pesado, pesado}, {pesado, pesado}});
            p = &o.pilar[0];
        } else if (circular_) {   // two floors of a circle 0.40 across
            entrada_c({6, (uint8_t)diams[0]});
            entrada_c({8, (uint8_t)diams[3]});
            p = columna({1, 1});
            for (uint16_t k = 0; k < 2; k++) {
                descpiez_libera(p->planta[k].pieza, NULL);
                p->planta[k].pieza = descpiez_crea_hormigon_circular(0.40);
            }
            disena(p, pesado, {pesado, pesado});
        } else if (dos_tramos_) {   // the top floor in two spans
            p = columna({1, 2});
            p->planta[1].tramos.tramo[0] = {-1.5, -1.2, 0};   // a support zone half way up
            disena(p, pesado, {pesado, pesado, pesado});
        } else {
            p = columna({1, 1});
            disena(p, pesado, {pesado, pesado});
        }
        abre_cuadro(&o, &c);
    }
    void TearDown() override
    {
        cierra_cuadro(&c);
        dgedarm_pon_observador(NULL);
        di_PonObservador(nullptr, nullptr);
        conv_libera_textos();
        Internacional.sistema_unidades = sistema_;
        pantalla_dialogos_cierra(&pantalla_);
        if (!dos_) {   // the job only borrowed the fixture's column
            o.pilar = NULL;
            o.numPilares = 0;
        }
        ObraDiseno::TearDown();
    }
    tramo_result_t *arriba() { return obtramo_resultado(p, 1); }
    int16_t ejecuta()
    {
        int16_t r = -1;
        uint16_t tipo = 0;
        dgedarm_ejecuta(&o, 0, &c, &r, &tipo, 1);
        return r;
    }
    bool cumple_en_cuadro() { return cuadpil_cumple_pilar(&c, 0) != 0; }
    std::string mensajes(const std::function<void()> &f) { return prueba_mensajes_test(unidad, f); }

    const sets_t pesado = {{8, 3, 1.5}, {6, 0.5, 2.5}};
    bool dos_ = false;          // set by a fixture of two columns before SetUp
    bool dos_tramos_ = false;   // set by a fixture whose top floor has two spans
    bool alto_ = false;         // set by the fixture of a column of ten floors
    bool circular_ = false;     // set by the fixture of a circular column
    pilar_t *p = nullptr;
    cuadro_pilares_t c{};
    int32_t sistema_ = 1;
};

// The top floor's row shows its record; two more face-X bars pass the
// check at once (no mark, the laps computed again); an odd count and 100
// are refused.  Cancel puts the designed record back.  Accepting untouched
// closes without a question and keeps the column compliant.
TEST_F(ArmadoPilar, UnArmadoQueCumpleSeCompruebaAlMomento)
{
    ASSERT_FALSE(arriba()->insuficiente);
    ASSERT_EQ(arriba()->rr.caraX.numBarras, 2);
    ASSERT_TRUE(cumple_en_cuadro());
    const double solape = arriba()->rr.caraX.solape;
    bool lista = false, diagramas = false;
    double solape_editado = 0.0;
    s_pasos = {[&](qdlog d) {
                   EXPECT_EQ(texto(d, 3), "P7");
                   EXPECT_EQ(texto(d, fila0(0)), "4");
                   EXPECT_EQ(texto(d, fila0(3)), "2");
                   EXPECT_EQ(pop_GetSeleccion(d, fila0(1)), 3);   // diams[3] in the table
                   EXPECT_TRUE(oculto(d, fila0(14)));
                   EXPECT_FALSE(oculto(d, 99 + 18 * 2));   // the start row under the lowest floor
                   lista = dlgpes_preparado() && li_GetNumLineas(dlg_GetItem(d, 5)) == 2;
                   diagramas = !oculto(d, 6);
                   EXPECT_EQ(teclea(d, fila0(3), "3"), "2");
                   EXPECT_EQ(teclea(d, fila0(3), "100"), "2");
                   EXPECT_EQ(arriba()->rr.caraX.numBarras, 2);
                   EXPECT_EQ(teclea(d, fila0(3), "4"), "4");
                   EXPECT_EQ(arriba()->rr.caraX.numBarras, 4);
                   EXPECT_TRUE(oculto(d, fila0(14)));
                   solape_editado = arriba()->rr.caraX.solape;
               },
               [](qdlog) { dlg_TerminaDlog(0); }};
    std::string cajas = mensajes([&] { EXPECT_EQ(ejecuta(), 0); });
    EXPECT_EQ(cajas, "") << cajas;
    EXPECT_TRUE(lista);
    EXPECT_TRUE(diagramas);   // the span's diagrams beside its worst cases
    EXPECT_GT(solape_editado, 0.0);   // not left "still to compute"
    EXPECT_EQ(s_preguntas, 0);
    EXPECT_EQ(arriba()->rr.caraX.numBarras, 2);
    EXPECT_EQ(arriba()->rr.caraX.solape, solape);
    EXPECT_TRUE(cumple_en_cuadro());

    s_pasos = {[](qdlog) { dlg_TerminaDlog(1); }};
    EXPECT_EQ(ejecuta(), 1);
    EXPECT_EQ(s_preguntas, 0);
    uint16_t n = 7;
    dgedarm_pilares_guardados(&n);
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(cumple_en_cuadro());
}

// Cutting the top span down to the weak entry (4 bars of the smallest
// diameter) fails the check at once: the error box and the mark.  Accepting
// reports the span and, the question answered no, stays open; Cancel puts
// the column back exactly as it was.
TEST_F(ArmadoPilar, UnArmadoQueNoCumpleSeMarcaYCancelarLoDevuelve)
{
    const tramo_result_t antes = *arriba();
    bool marca = false;
    int cierres = 0;
    s_pasos = {[&](qdlog d) {
                   teclea(d, fila0(3), "0");
                   teclea(d, fila0(6), "0");
                   EXPECT_TRUE(oculto(d, fila0(4)));
                   EXPECT_EQ(arriba()->rr.caraX.numBarras, 0);
                   EXPECT_EQ(arriba()->rr.caraX.solape, 0.0);
                   elige(d, fila0(1), 0);   // diams[0]
                   EXPECT_EQ(arriba()->rr.esq.indDiam, diams[0]);
                   marca = !oculto(d, fila0(14)) && imagen(d, fila0(14)) == 0;   // MARCA's "does not comply"
               },
               [](qdlog) { dlg_TerminaDlog(1); },
               [&](qdlog) {
                   cierres++;
                   dlg_TerminaDlog(0);
               }};
    s_respuestas = {1};   // do not keep: the dialog stays open
    std::string cajas;
    int16_t r = -1;
    cajas = mensajes([&] { r = ejecuta(); });
    EXPECT_EQ(r, 0);
    EXPECT_TRUE(marca);
    EXPECT_EQ(cierres, 1);
    EXPECT_EQ(s_preguntas, 1);
    EXPECT_NE(cajas.find(msg_texto(DGEDPIL_RECURSOS, 846)), std::string::npos) << cajas;
    EXPECT_NE(cajas.find(msg_texto(DGEDPIL_RECURSOS, 848)), std::string::npos) << cajas;
    EXPECT_NE(cajas.find("Tramo 1 de la planta 2"), std::string::npos) << cajas;
    uint16_t n = 7;
    dgedarm_pilares_guardados(&n);
    EXPECT_EQ(n, 0);
    // the snapshot back: the bars and laps as designed
    const tramo_result_t *r1 = arriba();
    EXPECT_EQ(r1->rr.esq.numBarras, antes.rr.esq.numBarras);
    EXPECT_EQ(r1->rr.esq.indDiam, antes.rr.esq.indDiam);
    EXPECT_EQ(r1->rr.esq.solape, antes.rr.esq.solape);
    EXPECT_EQ(r1->rr.caraX.numBarras, antes.rr.caraX.numBarras);
    EXPECT_EQ(r1->rr.caraX.indDiam, antes.rr.caraX.indDiam);
    EXPECT_EQ(r1->rr.caraX.solape, antes.rr.caraX.solape);
    EXPECT_EQ(r1->rr.caraY.numBarras, antes.rr.caraY.numBarras);
    EXPECT_EQ(r1->rr.estrR.separacion, antes.rr.estrR.separacion);
    EXPECT_FALSE(r1->insuficiente);
    EXPECT_TRUE(cumple_en_cuadro());
}

// The ties of the top floor's row: the pop-up offers the table's tie
// diameters not below the minimum of the bars in use (a larger minimum for
// the corner diameter drops the smallest tie), a choice is taken without a
// check; the spacing is read in cm from 2 to the bars' largest (15 cm in
// the table): 1 and 16 are refused, 12 is taken.  Cancel puts both back.
TEST_F(ArmadoPilar, EstribosYSuSeparacion)
{
    tab_diametros_pil_t &td = o.datosRes.tablaPil->diamPil;
    uint16_t estribos[3] = {diams[0], diams[1], diams[2]};
    td.serieEstr = serie()->numDiams > 0 ? td.serie : td.serieEstr;
    td.numDiamsEstr = 3;
    td.indDiamEstr = estribos;
    for (uint16_t i = 0; i < td.numDiams; i++)
        if (td.diam[i].indDiam == arriba()->rr.esq.indDiam) td.diam[i].indDiamMinEstr = diams[1];
    arriba()->rr.estrR.indDiam = (BYTE)diams[1];
    const grupo_estribos_t antes = arriba()->rr.estrR;
    int entradas = 0;
    std::string uno, dieciseis, doce;
    BYTE elegido = 0;
    double separacion = 0;
    s_pasos = {[&](qdlog d) {
                   qitem it = dlg_GetItem(d, fila0(8));
                   entradas = it->datos != NULL ? mnu_NumOpciones(static_cast<qmenu>(it->datos)) : -1;
                   EXPECT_EQ(pop_GetSeleccion(d, fila0(8)), 0);   // diams[1], the first admitted
                   elige(d, fila0(8), 1);
                   elegido = arriba()->rr.estrR.indDiam;
                   uno = teclea(d, fila0(9), "1");
                   dieciseis = teclea(d, fila0(9), "16");
                   doce = teclea(d, fila0(9), "12");
                   separacion = arriba()->rr.estrR.separacion;
               },
               [](qdlog) { dlg_TerminaDlog(0); }};
    std::string cajas = mensajes([&] { EXPECT_EQ(ejecuta(), 0); });
    td.numDiamsEstr = 0;
    td.indDiamEstr = NULL;
    EXPECT_EQ(cajas, "") << cajas;   // nothing checked at once
    EXPECT_EQ(entradas, 2);
    EXPECT_EQ(elegido, diams[2]);
    const std::string antes_cm = std::to_string((int)std::floor(antes.separacion * 100 + 0.5));
    EXPECT_EQ(uno, antes_cm);
    EXPECT_EQ(dieciseis, antes_cm);
    EXPECT_EQ(doce, "12");
    EXPECT_DOUBLE_EQ(separacion, 0.12);
    EXPECT_EQ(arriba()->rr.estrR.indDiam, antes.indDiam);
    EXPECT_EQ(arriba()->rr.estrR.separacion, antes.separacion);
}

// A stored corner diameter the table no longer holds stays in its pop-up,
// selected; choosing another asks (#1557#, one question each time): yes
// keeps it (the pop-up back on it), no takes the new one.
TEST_F(ArmadoPilar, UnDiametroQueNoEstaEnLaTablaSePregunta)
{
    tab_diametros_pil_t &td = o.datosRes.tablaPil->diamPil;
    const uint16_t guardado = arriba()->rr.esq.indDiam;
    ASSERT_EQ(guardado, diams[3]);
    const uint16_t todos = td.numDiams;
    td.numDiams = 3;   // diams[3] out of the table
    int16_t sel_antes = -1, sel_si = -1;
    uint16_t tras_si = 0, tras_no = 0;
    int preguntas_si = 0;
    s_pasos = {[&](qdlog d) {
                   sel_antes = pop_GetSeleccion(d, fila0(1));
                   elige(d, fila0(1), 0);   // answered yes
                   preguntas_si = s_preguntas;
                   tras_si = arriba()->rr.esq.indDiam;
                   sel_si = pop_GetSeleccion(d, fila0(1));
                   elige(d, fila0(1), 0);   // answered no
                   tras_no = arriba()->rr.esq.indDiam;
               },
               [](qdlog) { dlg_TerminaDlog(0); }};
    s_respuestas = {0, 1};
    std::string cajas = mensajes([&] { EXPECT_EQ(ejecuta(), 0); });
    td.numDiams = todos;
    EXPECT_EQ(sel_antes, 3);
    EXPECT_EQ(preguntas_si, 1);
    EXPECT_EQ(tras_si, guardado);
    EXPECT_EQ(sel_si, 3);
    EXPECT_EQ(tras_no, diams[0]);
    EXPECT_EQ(arriba()->rr.esq.indDiam, guardado);   // Cancel
}

// The laps button of the top floor's row runs the laps dialog on its
// record: its lengths are taken (a change, not checked at once) and Cancel
// puts them back.
TEST_F(ArmadoPilar, LosSolapesDeUnaFila)
{
    const double antes = arriba()->rr.esq.solape;
    ASSERT_NE(antes, 0.8);
    s_solapes = 0;
    dgancl_pon_observador(pon_solapes);
    bool boton = false;
    double tras = 0;
    s_pasos = {[&](qdlog d) {
                   boton = !oculto(d, fila0(17)) && imagen(d, fila0(17)) == 0;   // LONGANC's laps
                   pulsa(d, fila0(17));
                   tras = arriba()->rr.esq.solape;
               },
               [](qdlog) { dlg_TerminaDlog(0); }};
    std::string cajas = mensajes([&] { EXPECT_EQ(ejecuta(), 0); });
    dgancl_pon_observador(NULL);
    EXPECT_EQ(cajas, "") << cajas;
    EXPECT_TRUE(boton);
    EXPECT_GT(s_solapes, 0);   // the laps dialog ran
    EXPECT_DOUBLE_EQ(tras, 0.8);
    EXPECT_EQ(arriba()->rr.esq.solape, antes);
}

// A span without valid bars shows only its "Armar" button; a click gives
// it the table's first entry (4 bars of the smallest diameter), which the
// forces refuse: the box of group text 4 and the mark.  Cancel puts the
// record back as it was.
TEST_F(ArmadoPilar, UnTramoSinArmadoSeArmaConLaPrimeraEntrada)
{
    arriba()->insuficiente = CIERTO;
    bool solo_armar = false, marca = false;
    BOOL insuf = CIERTO;
    int esq = 0;
    uint16_t diam = 0;
    s_pasos = {[&](qdlog d) {
                   solo_armar = !oculto(d, fila0(16)) && oculto(d, fila0(0)) && oculto(d, fila0(9));
                   qitem it = dlg_GetItem(d, fila0(16));
                   it->func(d, it, NULL);
                   insuf = arriba()->insuficiente;
                   esq = arriba()->rr.esq.numBarras;
                   diam = arriba()->rr.esq.indDiam;
                   marca = !oculto(d, fila0(14)) && oculto(d, fila0(16));
               },
               [](qdlog) { dlg_TerminaDlog(0); }};
    std::string cajas = mensajes([&] { EXPECT_EQ(ejecuta(), 0); });
    EXPECT_TRUE(solo_armar);
    EXPECT_FALSE(insuf);
    EXPECT_EQ(esq, 4);
    EXPECT_EQ(diam, diams[0]);
    EXPECT_TRUE(marca);
    EXPECT_NE(cajas.find(msg_texto(DGEDPIL_RECURSOS, 846)), std::string::npos) << cajas;
    EXPECT_TRUE(arriba()->insuficiente);   // Cancel
}

// The start row of a steel start: only its base-plate button (offset 12,
// beside offset 11), no bars; the plate layer is not there yet, so a click
// says the option is not available and changes nothing.
TEST_F(ArmadoPilar, LaPlacaDeUnArranqueMetalicoNoEstaDisponible)
{
    tramo_result_t *a = &p->result->arranque;
    a->tipoPil = DESCPIEZ_METALICA;   // the start record of a steel start: no profile of its own
    const int16_t arranque = (int16_t)(99 + 18 * 2);
    bool placa = false, sin_barras = false;
    s_pasos = {[&](qdlog d) {
                   placa = !oculto(d, arranque + 11) && !oculto(d, arranque + 12) &&
                           dlg_ItemHabilitado(dlg_GetItem(d, arranque + 12));
                   sin_barras = oculto(d, arranque + 1) && oculto(d, arranque + 3) && oculto(d, arranque + 17);
                   qitem b = dlg_GetItem(d, arranque + 12);
                   b->func(d, b, NULL);
               },
               [](qdlog) { dlg_TerminaDlog(0); }};
    std::string cajas = mensajes([&] { EXPECT_EQ(ejecuta(), 0); });
    a->tipoPil = DESCPIEZ_HORMIGON_RECTANGULAR;
    EXPECT_TRUE(placa);
    EXPECT_TRUE(sin_barras);
    EXPECT_NE(cajas.find("no disponible"), std::string::npos) << cajas;
    EXPECT_EQ(s_preguntas, 0);
}

// A steel floor whose record takes a profile of a series: offset 13 lists
// that series' profiles with the record's selected, and another choice
// becomes the record's profile, checked at once; Cancel gives the first
// profile back.
TEST_F(ArmadoPilar, ElPerfilDeUnTramoMetalicoSeEligeDeSuSerie)
{
    serie_t *heb = serperf_crea("HEB", "", DEFPERF_DOBLETE_LAMINADA);
    array_t *datos = NULL, *def = NULL;
    perdefec_perfil_por_defecto(DEFPERF_DOBLETE_LAMINADA, &datos, &def);
    serperf_anyade_perfil(heb, "HEB 100", datos, def);
    arr_Destruir(datos);
    arr_Destruir(def);
    ASSERT_TRUE(serperf_duplica_perfil(heb, 0, 1, "HEB 120"));
    o.datosRes.series_perfiles = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(o.datosRes.series_perfiles, heb);
    descpiez_t *hormigon = p->planta[1].pieza;
    p->planta[1].pieza = descpiez_crea_metalica_por_defecto(&o.datosRes.series_perfiles, [] {});
    tramo_result_t *r = arriba();
    const int32_t tipo_antes = r->tipoPil;
    pires_libera_armado(r, NULL);   // the record's bars and ties go: a steel record has none
    r->tipoPil = DESCPIEZ_METALICA;
    r->insuficiente = FALSO;
    r->rm.perfil = descperf_crea_de_serie(0, 0, o.datosRes.series_perfiles);
    std::vector<std::string> entradas;
    int seleccion = -1, elegido = -1;
    s_pasos = {[&](qdlog d) {
                   qitem it = dlg_GetItem(d, fila0(13));
                   qmenu m = static_cast<qmenu>(dlg_GetDatosItem(it));
                   for (int16_t i = 0; m != NULL && i < m->nitems; i++) {
                       std::string t = mnu_GetTextoOpcion(m, i);
                       while (!t.empty() && t.back() == ' ') t.pop_back();
                       entradas.push_back(t);
                   }
                   seleccion = pop_GetSeleccion(d, fila0(13));
                   EXPECT_FALSE(oculto(d, fila0(13)));
                   pop_SetSeleccion(d, fila0(13), 1);
                   it->func(d, it, NULL);
                   elegido = arriba()->rm.perfil != NULL ? arriba()->rm.perfil->indice_perfil : -1;
               },
               [](qdlog) { dlg_TerminaDlog(0); }};
    mensajes([&] { EXPECT_EQ(ejecuta(), 0); });
    EXPECT_EQ(entradas, (std::vector<std::string>{"HEB 100", "HEB 120"}));
    EXPECT_EQ(seleccion, 0);
    EXPECT_EQ(elegido, 1);
    r = arriba();
    ASSERT_NE(r->rm.perfil, nullptr);
    EXPECT_EQ(r->rm.perfil->indice_perfil, 0);   // Cancel
    pires_libera_armado(r, NULL);
    r->tipoPil = tipo_antes;
    r->insuficiente = CIERTO;   // nothing kept
    descpiez_libera(p->planta[1].pieza, o.datosRes.series_perfiles);
    p->planta[1].pieza = hormigon;
    serperf_libera_series(&o.datosRes.series_perfiles);
}

inline plat_color_t pixel(qdlog d, int x, int y) { return prueba_pixel_dialogo(d, x, y); }
// Pixels of an item's rectangle inset by 3 (inside its frame) other than
// the colour at its top left corner.
int tinta(qdlog d, int16_t id)
{
    const rect16_t r = dlg_GetItem(d, id)->ritem;
    const plat_color_t fondo = pixel(d, r.left + 3, r.top + 3);
    int n = 0;
    for (int y = r.top + 3; y < r.bottom - 3; y++)
        for (int x = r.left + 3; x < r.right - 3; x++) n += pixel(d, x, y) != fondo;
    return n;
}

// Offset 10 of the top floor's row draws the floor's section with its
// bars; a click opens dialog 4174, whose item 1 draws it enlarged: there
// the bottom left corner bar lies where the table's drawing puts it (1.5
// m/20 inside both faces) and its circle has half the bar's diameter as
// radius (the worst-case section once drew the whole diameter).  After a
// row edit the focus goes back to the item that had it.
TEST_F(ArmadoPilar, LaSeccionDeLaFilaYSuAmpliacion)
{
    guion_reinicia(true);   // the enlarged section's events take the steps too
    dgedarm_pon_observador(guion_observador);
    const tramo_result_t *r = arriba();
    ASSERT_EQ(r->tipoPil, DESCPIEZ_HORMIGON_RECTANGULAR);
    const double diam = dmater_diam_mm_diametro(serie(), r->rr.esq.indDiam) / 1000.0;
    double L = 0, R = 0, B = 0, T = 0;
    descpiez_distancias_bordes(p->planta[1].pieza, NULL, &R, &L, &T, &B);
    const double X = L + R, Y = B + T, m = std::min(X, Y);
    bool visible = false, ampliada_abierta = false, foco = false;
    int tinta_fila = 0;
    double escala = 0, hueco = -1;   // pixels a metre; from the bar's centre to its circle
    s_pasos = {[&](qdlog d) {
                   visible = !oculto(d, fila0(10));
                   tinta_fila = tinta(d, fila0(10));
                   dlg_SetFoco(d, dlg_GetItem(d, fila0(3)), 0);
                   teclea(d, fila0(3), "4");
                   foco = dlg_GetItemFoco(d) == dlg_GetItem(d, fila0(3));
                   pulsa(d, fila0(10));   // dialog 4174 runs inside this step
               },
               [&](qdlog d) {
                   ampliada_abierta = d->id == DGEDARM_DIALOGO_SECCION;
                   if (!ampliada_abierta) return;
                   const rect16_t it = dlg_GetItem(d, 1)->ritem;
                   const plat_color_t fondo = pixel(d, it.left + 3, it.top + 3);
                   const int cy = (it.top + it.bottom) / 2, cx = (it.left + it.right) / 2;
                   int izq = it.left + 3, der = it.right - 4, abajo = it.bottom - 4;
                   while (izq < cx && pixel(d, izq, cy) == fondo) izq++;
                   while (der > cx && pixel(d, der, cy) == fondo) der--;
                   while (abajo > cy && pixel(d, cx, abajo) == fondo) abajo--;
                   escala = (der - izq) / X;
                   const int bx = (int)std::lround(izq + 1.5 * m / 20.0 * escala);
                   const int by = (int)std::lround(abajo - 1.5 * m / 20.0 * escala);
                   int k = 1;
                   while (k < 60 && pixel(d, bx + k, by) == fondo) k++;
                   hueco = k;
                   dlg_TerminaDlog(0);
               },
               [](qdlog) { dlg_TerminaDlog(0); }};
    std::string cajas = mensajes([&] { EXPECT_EQ(ejecuta(), 0); });
    EXPECT_EQ(cajas, "") << cajas;
    EXPECT_TRUE(visible);
    EXPECT_GT(tinta_fila, 0);
    EXPECT_TRUE(foco);
    ASSERT_TRUE(ampliada_abierta);
    ASSERT_GT(escala, 100.0);
    EXPECT_NEAR(hueco, diam / 2.0 * escala, 2.0) << "escala " << escala << " diam " << diam;
}

// The plate library's dialog on a steel start, through its slot (the
// library is not in the tree: a stand-in here).  It gets the column's
// reference and the start's data; a plate it reports changed counts as a
// change (accepting asks to keep it), one left alone does not.  View mode
// still says "not available".
struct PlacaPrueba {
    static inline int llamadas = 0;
    static inline BOOL cambia = FALSO;
    static inline std::string ref;
    static inline int seccion = -1;
    static void edita(const char *r, datancl_t *, resancl_t **res, const descpiez_t *pieza, const descr_perfil_t *,
                      array_t *, int seccion_inicial, double, configpl_t *, const double *, uint16_t, const EsfComb *, const EsfComb *,
                      BOOL *modificada)
    {
        llamadas++;
        ref = r != NULL ? r : "";
        seccion = seccion_inicial;
        EXPECT_NE(res, nullptr);
        EXPECT_NE(pieza, nullptr);
        *modificada = cambia;
    }
};

TEST_F(ArmadoPilar, LaPlacaDeUnArranqueMetalicoPorSuBiblioteca)
{
    tramo_result_t *a = &p->result->arranque;
    // a steel start record keeps no ties (the snapshot's copy of a steel
    // record takes none)
    if (a->rr.disp_cercos != NULL) tabla_libera_disp_cercos(a->rr.disp_cercos);
    a->rr.disp_cercos = NULL;
    a->tipoPil = DESCPIEZ_METALICA;
    const int16_t arranque = (int16_t)(99 + 18 * 2);
    dgedarm_placas_t placas{};
    placas.edita_placa = PlacaPrueba::edita;
    dgedarm_registra_placas(&placas);
    for (BOOL cambia : {CIERTO, FALSO}) {
        SCOPED_TRACE(cambia ? "cambia" : "no cambia");
        PlacaPrueba::llamadas = 0;
        PlacaPrueba::cambia = cambia;
        s_preguntas = 0;
        s_respuestas = {1};   // keep the changes? no: the dialog stays open
        s_pasos = {[&](qdlog d) {
                       qitem b = dlg_GetItem(d, arranque + 12);
                       b->func(d, b, NULL);
                       dlg_TerminaDlog(1);
                   },
                   [](qdlog) { dlg_TerminaDlog(0); }};
        std::string cajas = mensajes([&] { EXPECT_EQ(ejecuta(), cambia ? 0 : 1); });
        EXPECT_EQ(cajas.find("no disponible"), std::string::npos) << cajas;
        EXPECT_EQ(PlacaPrueba::llamadas, 1);
        EXPECT_EQ(PlacaPrueba::ref, "P7");
        EXPECT_EQ(PlacaPrueba::seccion, 1);
        EXPECT_EQ(s_preguntas, cambia ? 1 : 0);
    }
    // view mode: the plate's drawing is not there
    PlacaPrueba::llamadas = 0;
    s_pasos = {[&](qdlog d) {
                   qitem b = dlg_GetItem(d, arranque + 12);
                   b->func(d, b, NULL);
               },
               [](qdlog) { dlg_TerminaDlog(0); }};
    int16_t r = -1;
    uint16_t tipo = 0;
    std::string cajas = mensajes([&] { dgedarm_ejecuta(&o, 0, &c, &r, &tipo, 0); });
    dgedarm_registra_placas(NULL);
    a->tipoPil = DESCPIEZ_HORMIGON_RECTANGULAR;
    EXPECT_NE(cajas.find("no disponible"), std::string::npos) << cajas;
    EXPECT_EQ(PlacaPrueba::llamadas, 0);
}

// Both floors cut down to the weak entry: accepting lists both spans
// under the heading of several (group text 5), each as "Tramo 1 de la
// planta n".
TEST_F(ArmadoPilar, VariosTramosQueNoCumplenSeListanJuntos)
{
    s_pasos = {[&](qdlog d) {
                   for (int fila : {0, 1}) {
                       const int16_t base = (int16_t)(99 + 18 * fila);
                       teclea(d, (int16_t)(base + 3), "0");
                       teclea(d, (int16_t)(base + 6), "0");
                       elige(d, (int16_t)(base + 1), 0);   // diams[0]
                   }
               },
               [](qdlog) { dlg_TerminaDlog(1); },
               [](qdlog) { dlg_TerminaDlog(0); }};
    s_respuestas = {1};   // do not keep: the dialog stays open
    std::string cajas = mensajes([&] { EXPECT_EQ(ejecuta(), 0); });
    EXPECT_NE(cajas.find(msg_texto(DGEDPIL_RECURSOS, 847)), std::string::npos) << cajas;
    EXPECT_EQ(cajas.find(msg_texto(DGEDPIL_RECURSOS, 848)), std::string::npos) << cajas;
    EXPECT_NE(cajas.find("Tramo 1 de la planta 2"), std::string::npos) << cajas;
    EXPECT_NE(cajas.find("Tramo 1 de la planta 1"), std::string::npos) << cajas;
}

// The information buttons: 274 (the stresses of the diagrams, in the
// user's stress unit), 277 and 278 (how to read the rows and the list).
TEST_F(ArmadoPilar, LosBotonesDeInformacion)
{
    bool info = false;
    s_pasos = {[&](qdlog d) {
                   info = !oculto(d, 274);
                   for (int16_t id : {274, 277, 278}) {
                       qitem it = dlg_GetItem(d, id);
                       it->func(d, it, NULL);
                   }
               },
               [](qdlog) { dlg_TerminaDlog(0); }};
    std::string cajas = mensajes([&] { EXPECT_EQ(ejecuta(), 0); });
    EXPECT_TRUE(info);
    EXPECT_NE(cajas.find(conv_texto_unidad(5)), std::string::npos) << cajas;
    EXPECT_NE(cajas.find(msg_texto(DGEDPIL_RECURSOS, 1580)), std::string::npos) << cajas;
    EXPECT_NE(cajas.find(msg_texto(DGEDPIL_RECURSOS, 1722)), std::string::npos) << cajas;
}

// A span next to one whose bars carry on (continua) changes the column as
// a whole: after a checked edit of the top span every row is shown again,
// so a change the lower span's record took meanwhile appears in its row.
TEST_F(ArmadoPilar, JuntoAUnTramoQueContinuaSeRellenanTodasLasFilas)
{
    tramo_result_t *abajo = obtramo_resultado(p, 0);
    cuadpil_cumple_pilar(&c, 0);   // the schedule's check first, then the record changed behind its back
    abajo->continua = CIERTO;
    const int16_t fila1 = (int16_t)(99 + 18);   // the lower floor's row
    std::string antes, despues;
    s_pasos = {[&](qdlog d) {
                   antes = texto(d, fila1 + 3);
                   abajo->rr.caraX.numBarras = (BYTE)(abajo->rr.caraX.numBarras + 2);   // behind the dialog's back
                   teclea(d, fila0(3), "4");
                   despues = texto(d, fila1 + 3);
                   abajo->rr.caraX.numBarras = (BYTE)(abajo->rr.caraX.numBarras - 2);
               },
               [](qdlog) { dlg_TerminaDlog(0); }};
    mensajes([&] { EXPECT_EQ(ejecuta(), 0); });
    EXPECT_EQ(atoi(despues.c_str()), atoi(antes.c_str()) + 2) << antes << " " << despues;
}

class ArmadoTipo : public ArmadoPilar {
protected:
    void SetUp() override
    {
        dos_ = true;
        ArmadoPilar::SetUp();
    }
};

// The model column of a type of two: a new tie spacing (a change not
// checked at once) and two more face-X bars (checked) reach the other
// column of the type at once; the Cancel puts the model back and spreads it
// again.
TEST_F(ArmadoTipo, ElCambioDelModeloPasaASuTipo)
{
    const uint16_t tp = cuadpil_tipo_de_pilar(&c, 0);
    ASSERT_NE(tp, USHRT_MAX);
    ASSERT_EQ(c.tipoPilar[tp].numPilaresTipo, 2);
    ASSERT_EQ(c.tipoPilar[tp].indPilarTipo, 0);
    tramo_result_t *otro = obtramo_resultado(&o.pilar[1], 1);
    const double sep = otro->rr.estrR.separacion;
    const BYTE caraX = otro->rr.caraX.numBarras;
    double sep_otro = 0;
    int caraX_otro = 0;
    s_pasos = {[&](qdlog d) {
                   teclea(d, fila0(9), "12");
                   sep_otro = otro->rr.estrR.separacion;
                   teclea(d, fila0(3), "4");
                   caraX_otro = otro->rr.caraX.numBarras;
               },
               [](qdlog) { dlg_TerminaDlog(0); }};
    mensajes([&] { EXPECT_EQ(ejecuta(), 0); });
    EXPECT_DOUBLE_EQ(sep_otro, 0.12);
    EXPECT_EQ(caraX_otro, 4);
    EXPECT_EQ(arriba()->rr.estrR.separacion, sep);
    EXPECT_EQ(otro->rr.estrR.separacion, sep);   // the type follows its model back
    EXPECT_EQ(otro->rr.caraX.numBarras, caraX);
    EXPECT_EQ(cuadpil_tipo_de_pilar(&c, 1), cuadpil_tipo_de_pilar(&c, 0));
}

// Moving between the columns: the arrows show where there is a column to
// go to; leaving a changed column asks whether to keep its changes (no:
// the column and its type put back, nothing listed as saved); a reference
// that names no column is refused with a box and the field shows the
// current one again; a typed reference with trailing blanks moves to its
// column, and so does a line of the type's list (275).  (Keeping them writes the job, which this fixture's job cannot
// be: it has no bar series.)
TEST_F(ArmadoTipo, DeUnPilarAOtro)
{
    cad_libera(o.pilar[1].ref);
    o.pilar[1].ref = cad_duplica("P8");
    const double sep = arriba()->rr.estrR.separacion;
    bool flechas0 = false, flechas1 = false;
    std::string ref1, tras_p9, tras_p7, por_lista;
    int preguntas = 0, lineas_tipo = 0;
    double sep_tras_no = 0, sep_otro = 0;
    s_pasos = {[&](qdlog d) {
                   flechas0 = oculto(d, 7) && !oculto(d, 8);
                   teclea(d, fila0(9), "12");
                   pulsa(d, 8);
                   preguntas = s_preguntas;
                   sep_tras_no = arriba()->rr.estrR.separacion;
                   sep_otro = obtramo_resultado(&o.pilar[1], 1)->rr.estrR.separacion;
                   ref1 = texto(d, 3);
                   flechas1 = !oculto(d, 7) && oculto(d, 8);
                   tras_p9 = teclea(d, 3, "P9");
                   tras_p7 = teclea(d, 3, "P7  ");
                   // the type's list: both columns, the model first; its second line moves there
                   qitem l = dlg_GetItem(d, 275);
                   lineas_tipo = li_GetNumLineas(l);
                   li_SetCeldaActual(l, 1, 0);
                   l->func(d, l, NULL);
                   por_lista = texto(d, 3);
               },
               [](qdlog) { dlg_TerminaDlog(0); }};
    s_respuestas = {1};
    std::string cajas = mensajes([&] { EXPECT_EQ(ejecuta(), 0); });
    EXPECT_TRUE(flechas0);
    EXPECT_EQ(preguntas, 1);
    EXPECT_EQ(sep_tras_no, sep);
    EXPECT_EQ(sep_otro, sep);
    EXPECT_EQ(ref1, "P8");
    EXPECT_TRUE(flechas1);
    EXPECT_EQ(tras_p9, "P8");
    EXPECT_EQ(tras_p7, "P7");
    EXPECT_EQ(lineas_tipo, 2);
    EXPECT_EQ(por_lista, "P8");
    EXPECT_EQ(s_preguntas, 1);
    // P7, the type's model, said so on entry and when the reference brought it back
    char *modelo = cad_formato(msg_texto(DGEDPIL_RECURSOS, 1579), "P7");
    EXPECT_NE(cajas.find(modelo), std::string::npos) << cajas;
    EXPECT_NE(cajas.find(modelo, cajas.find(modelo) + 1), std::string::npos) << cajas;
    cad_libera(modelo);
    EXPECT_NE(cajas.find(msg_texto(DGEDPIL_RECURSOS, 843)), std::string::npos) << cajas;   // the unknown reference
    uint16_t n = 7;
    dgedarm_pilares_guardados(&n);
    EXPECT_EQ(n, 0);
}

class ArmadoCircular : public ArmadoPilar {
protected:
    void SetUp() override
    {
        circular_ = true;
        ArmadoPilar::SetUp();
    }
};

// A circular column's top row: the bar count and diameter only (no corner
// or face-Y items); 4 bars, fewer than a circle takes, and an odd count are
// refused, 10 taken and checked at once; the row's section draws a circle
// of the section with the bars on it, enlarged in 4174 too.
TEST_F(ArmadoCircular, LaFilaDeUnPilarCircular)
{
    ASSERT_EQ(arriba()->tipoPil, DESCPIEZ_HORMIGON_CIRCULAR);
    ASSERT_FALSE(arriba()->insuficiente);
    const int antes = arriba()->rc.barras.numBarras;
    ASSERT_GE(antes, 6);
    guion_reinicia(true);
    dgedarm_pon_observador(guion_observador);
    bool solo_barras = false, seccion = false, ampliada = false;
    std::string cuatro, siete, diez;
    int tras_diez = 0;
    s_pasos = {[&](qdlog d) {
                   solo_barras = oculto(d, fila0(0)) && oculto(d, fila0(1)) && oculto(d, fila0(6)) &&
                                 oculto(d, fila0(7)) && !oculto(d, fila0(3)) && !oculto(d, fila0(4)) &&
                                 texto(d, fila0(3)) == std::to_string(antes);
                   seccion = !oculto(d, fila0(10)) && tinta(d, fila0(10)) > 0;
                   cuatro = teclea(d, fila0(3), "4");
                   siete = teclea(d, fila0(3), "7");
                   diez = teclea(d, fila0(3), antes == 10 ? "12" : "10");
                   tras_diez = arriba()->rc.barras.numBarras;
                   pulsa(d, fila0(10));
               },
               [&](qdlog d) {
                   ampliada = d->id == DGEDARM_DIALOGO_SECCION && tinta(d, 1) > 0;
                   dlg_TerminaDlog(0);
               },
               [](qdlog) { dlg_TerminaDlog(0); }};
    std::string cajas = mensajes([&] { EXPECT_EQ(ejecuta(), 0); });
    EXPECT_TRUE(solo_barras);
    EXPECT_TRUE(seccion);
    EXPECT_EQ(cuatro, std::to_string(antes));
    EXPECT_EQ(siete, std::to_string(antes));
    EXPECT_EQ(diez, antes == 10 ? "12" : "10");
    EXPECT_EQ(tras_diez, antes == 10 ? 12 : 10);
    EXPECT_TRUE(ampliada);
    EXPECT_EQ(arriba()->rc.barras.numBarras, antes);   // Cancel put it back
}

class ArmadoDosTramos : public ArmadoPilar {
protected:
    void SetUp() override
    {
        dos_tramos_ = true;
        ArmadoPilar::SetUp();
    }
};

// A floor of two spans offers them in pop-up 268, the top one first; the
// lower one chosen, the floor's row shows and edits that span's record.
TEST_F(ArmadoDosTramos, LaPlantaDeDosTramos)
{
    tramo_result_t *abajo = obtramo_resultado(p, 1), *encima = obtramo_resultado(p, 2);
    ASSERT_NE(abajo, nullptr);
    ASSERT_NE(encima, nullptr);
    const double sep = encima->rr.estrR.separacion;
    int lineas = 0;
    bool visible = false, examinado = false;
    double sep_abajo = 0, sep_encima = 0;
    s_pasos = {[&](qdlog d) {
                   qitem pop = dlg_GetItem(d, 268);
                   visible = !oculto(d, 267) && !oculto(d, 268);
                   lineas = pop->datos != NULL ? mnu_NumOpciones(static_cast<qmenu>(pop->datos)) : -1;
                   elige(d, 268, 1);
                   examinado = dlgpes_preparado();
                   teclea(d, fila0(9), "12");
                   sep_abajo = abajo->rr.estrR.separacion;
                   sep_encima = encima->rr.estrR.separacion;
               },
               [](qdlog) { dlg_TerminaDlog(0); }};
    mensajes([&] { EXPECT_EQ(ejecuta(), 0); });
    EXPECT_TRUE(visible);
    EXPECT_EQ(lineas, 2);
    EXPECT_TRUE(examinado);
    EXPECT_DOUBLE_EQ(sep_abajo, 0.12);
    EXPECT_EQ(sep_encima, sep);
}

// List 275 paints each line's background: colour 3 the type's model, 2 a
// column that complies, 12 one that does not.
TEST_F(ArmadoTipo, LaListaDelTipoColoreaSusLineas)
{
    const uint16_t tp = cuadpil_tipo_de_pilar(&c, 0);
    ASSERT_EQ(c.tipoPilar[tp].numPilaresTipo, 2);
    for (BOOL cumple : {CIERTO, FALSO}) {
        SCOPED_TRACE(cumple ? "cumple" : "no cumple");
        c.tipoPilar[tp].cumpleArmado[1] = cumple;
        int modelo = 0, otro = 0;
        s_pasos = {[&](qdlog d) {
                       qitem it = dlg_GetItem(d, 275);
                       dlg_RedibujaItem(d, it);
                       // the list's cells live in a window of their own: the
                       // picture of the dialog's window holds them
                       dlg_ProcesaMensajes(d);
                       plat_punto_t o = {0, 0};
                       plat_ventana_cliente_a_pantalla(d->hdlg, &o);
                       plat_rect_t rv;
                       plat_ventana_rect(d->hdlg, &rv);
                       plat_imagen_t *img = plat_ventana_imagen(d->hdlg);
                       auto cuenta = [&](int16_t lin, int16_t color) {
                           rect16_t r;
                           li_RectCeldaDlg(li_Lista(it), lin, 0, &r);
                           int n = 0;
                           for (int y = r.top + 1; y < r.bottom - 1; y++)
                               for (int x = r.left + 1; x < r.right - 1; x++)
                                   n += plat_imagen_color(img, x + o.x - rv.izq, y + o.y - rv.arr) == pal_Color(color);
                           return n;
                       };
                       modelo = cuenta(0, 3);
                       otro = cuenta(1, cumple ? 2 : 12);
                       plat_imagen_libera(img);
                   },
                   [](qdlog) { dlg_TerminaDlog(0); }};
        mensajes([&] { ejecuta(); });
        EXPECT_GT(modelo, 20);
        EXPECT_GT(otro, 20);
    }
    c.tipoPilar[tp].cumpleArmado[1] = CIERTO;
}

// A double click on the type's list makes that line's column the type's
// model (first of the type); without changes nothing is asked.
TEST_F(ArmadoTipo, ElDobleClicCambiaElModeloDelTipo)
{
    const uint16_t tp = cuadpil_tipo_de_pilar(&c, 0);
    ASSERT_EQ(c.tipoPilar[tp].indPilar[0], 0);
    s_pasos = {[&](qdlog d) {
                   qitem l = dlg_GetItem(d, 275);
                   qlista q = li_Lista(l);
                   ASSERT_NE(q->DobleClic, nullptr);
                   q->DobleClic(d, l, 1, 0);
               },
               [](qdlog) { dlg_TerminaDlog(0); }};
    mensajes([&] { EXPECT_EQ(ejecuta(), 0); });
    EXPECT_EQ(s_preguntas, 0);
    const tipo_pilar_t &t = c.tipoPilar[cuadpil_tipo_de_pilar(&c, 0)];
    EXPECT_EQ(t.indPilar[0], 1);
    EXPECT_EQ(t.indPilarTipo, 1);
}

class ArmadoAlto : public ArmadoPilar {
protected:
    void SetUp() override
    {
        alto_ = true;
        ArmadoPilar::SetUp();
        // the job's bar series, which the piece rows' smallest side reads
        o.datosRes.numSeries = DatMater.numSeries;
        o.datosRes.serie = DatMater.serie;
        o.acero_barras_pilares.serie = o.acero_estr_pilares.serie = DatMater.acero[acero].serie;
    }
    void TearDown() override
    {
        o.datosRes.numSeries = 0;
        o.datosRes.serie = NULL;
        ArmadoPilar::TearDown();
    }
    static int16_t id_de(int fila, int desp) { return (int16_t)(99 + 18 * fila + desp); }
    static std::string titulo(unsigned tramo)
    {
        return std::string(msg_texto(DGEDPIL_RECURSOS, 1720)) + " " + std::to_string(tramo);
    }
    double ancho_x(uint16_t k) const { return descpiez_hdim_x(p->planta[k].pieza); }
};

// Ten floors in eight rows, the top one first: the piece rows name their
// floors and show their widths, the reinforcement rows their top spans, the
// start row out of sight, the scroll bar shown, list 5 titled with the top
// span.  Scrolled to the bottom: floors 8 to 1, the start row under floor 1,
// and the active floor, now above the rows, becomes the highest one shown.
// Moving the focus to another floor's row makes that floor active; the Down
// key in the reference goes to the top visible floor's piece.
TEST_F(ArmadoAlto, LasFilasSiguenALaBarraYAlFoco)
{
    std::vector<std::string> etiquetas, tras_barra;
    std::string ancho, esquinas, esquinas_tras, titulo0, titulo_tras, titulo_foco;
    bool barra = false, arranque = true, arranque_tras = false, seccion = false;
    int16_t foco_abajo = -1;
    s_pasos = {[&](qdlog d) {
                   for (int r = 0; r < 8; r++) etiquetas.push_back(texto(d, (int16_t)(9 + 2 * r)));
                   ancho = texto(d, 25);
                   seccion = !oculto(d, 10) && dlg_GetItem(d, 10)->tipo == _UserItem;
                   esquinas = texto(d, id_de(0, 0));
                   arranque = !oculto(d, id_de(8, 1));
                   barra = !oculto(d, 4);
                   titulo0 = dlg_GetItem(d, 5)->text;
                   scr_SetPosicion(d, dlg_GetItem(d, 4), 2);
                   qitem b = dlg_GetItem(d, 4);
                   b->func(d, b, NULL);
                   for (int r = 0; r < 8; r++) tras_barra.push_back(texto(d, (int16_t)(9 + 2 * r)));
                   esquinas_tras = texto(d, id_de(0, 0));
                   arranque_tras = !oculto(d, id_de(8, 1)) && !oculto(d, id_de(8, 11));
                   titulo_tras = dlg_GetItem(d, 5)->text;
                   dlg_SetFoco(d, dlg_GetItem(d, id_de(5, 9)), 0);   // floor 3's tie spacing
               },
               [&](qdlog d) {
                   titulo_foco = dlg_GetItem(d, 5)->text;
                   dlg_SetFoco(d, dlg_GetItem(d, 3), 0);   // the reference; Down goes to the rows
                   plat_entrada_tecla(PLAT_VK_DOWN);
               },
               [](qdlog) {}, [](qdlog) {},
               [&](qdlog d) {
                   qitem f = dlg_GetItemFoco(d);
                   foco_abajo = f != nullptr ? f->id : -1;
                   dlg_TerminaDlog(0);
               }};
    mensajes([&] { EXPECT_EQ(ejecuta(), 0); });
    EXPECT_EQ(etiquetas, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3"}));
    EXPECT_EQ(ancho, "0.3");
    EXPECT_TRUE(seccion);
    EXPECT_EQ(esquinas, std::to_string(obtramo_resultado(p, 9)->rr.esq.numBarras));
    EXPECT_FALSE(arranque);
    EXPECT_TRUE(barra);
    EXPECT_EQ(titulo0, titulo(10));
    EXPECT_EQ(tras_barra, (std::vector<std::string>{"8", "7", "6", "5", "4", "3", "2", "1"}));
    EXPECT_EQ(esquinas_tras, std::to_string(obtramo_resultado(p, 7)->rr.esq.numBarras));
    EXPECT_TRUE(arranque_tras);
    EXPECT_EQ(titulo_tras, titulo(8));
    EXPECT_EQ(titulo_foco, titulo(3));
    EXPECT_EQ(foco_abajo, 25);   // the top visible floor's (8) width x
}

// A new width typed in the top floor's piece row: the floors below grow to
// it, the column is designed again (the table's entry for wide sections
// now comes first) and marked changed; a width off the 5 cm
// steps asks (no: rounded).  Cancel puts every floor's piece back.
TEST_F(ArmadoAlto, UnaSeccionNuevaVuelveADisenarElPilar)
{
    double arriba_40 = 0, abajo_40 = 0, redondeado = 0;
    int preguntas_40 = -1, caras_antes = -1, caras_40 = -1;
    bool armado = false;
    s_pasos = {[&](qdlog d) {
                   caras_antes = obtramo_resultado(p, 9)->rr.caraX.numBarras;
                   teclea(d, 25, "0.40");
                   caras_40 = obtramo_resultado(p, 9)->rr.caraX.numBarras;
                   preguntas_40 = s_preguntas;
                   arriba_40 = ancho_x(9);
                   abajo_40 = ancho_x(0);
                   armado = obtramo_resultado(p, 9) != nullptr && !obtramo_resultado(p, 9)->insuficiente;
                   teclea(d, 25, "0.43");   // asks; no: 0.45
                   redondeado = ancho_x(9);
               },
               [](qdlog) { dlg_TerminaDlog(0); }};
    s_respuestas = {1};
    mensajes([&] { EXPECT_EQ(ejecuta(), 0); });
    EXPECT_EQ(preguntas_40, 0);
    EXPECT_DOUBLE_EQ(arriba_40, 0.40);
    EXPECT_DOUBLE_EQ(abajo_40, 0.40);
    EXPECT_TRUE(armado);
    EXPECT_EQ(caras_antes, 2);
    EXPECT_EQ(caras_40, 4);   // designed again: the wide sections' entry
    EXPECT_EQ(obtramo_resultado(p, 9)->rr.caraX.numBarras, 2);
    EXPECT_EQ(s_preguntas, 1);
    EXPECT_DOUBLE_EQ(redondeado, 0.45);
    for (uint16_t k = 0; k < 10; k++) EXPECT_DOUBLE_EQ(ancho_x(k), 0.30) << k;
}

}  // namespace
