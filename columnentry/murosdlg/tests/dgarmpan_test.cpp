// Tests of the reinforcement dialog of a shear-wall side, by scripted
// edits of its rows over a side built in memory (pantalla_prueba.h): the
// rows shown, the thickness rules, the spacings and tie legs typed, the
// closing check, and what OK and Cancel leave in the side's records.
#include "dgarmpan.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "bmpmmn.h"
#include "utilbmp.h"
#include "cotpant.h"
#include "cpant.h"
#include "bucledlg.h"
#include "dialogos_prueba.h"
#include "geoobra.h"
#include "pantalla_prueba.h"
#include "dlginfo.h"
#include "dxcolor.h"
#include "plat_caja.h"
#include "plat_entrada.h"
#include "prueba_bytes.h"
#include "prueba_informes.h"
#include "prueba_pixel_dialogo.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

// The boxes' answers: a key each box; the boxes answered counted.
std::vector<uint16_t> s_teclas;
int s_cajas = 0;
qdlog s_caja = nullptr;
int16_t responde(qdlog d, qevt)
{
    if (d != s_caja && !s_teclas.empty()) {
        s_caja = d;
        s_cajas++;
        plat_entrada_tecla(s_teclas.front());
        s_teclas.erase(s_teclas.begin());
    }
    return 1;
}

class ArmadoPantalla : public PantallaPrueba {
protected:
    void SetUp() override
    {
        PantallaPrueba::SetUp();
        pantalla_dialogos_abre(unidad, &pantalla_);
        guion_reinicia();
        dgarmpan_pon_observador(guion_observador);
    }
    void TearDown() override
    {
        dgarmpan_pon_observador(nullptr);
        pantalla_dialogos_cierra(&pantalla_);
        PantallaPrueba::TearDown();
    }
    // A side of three floors 0.1 + 0.1 m thick, 10@200 / 8@200 meshes.
    void tres_plantas()
    {
        lado(3.0, 3, 3, 2, 0.2, sin_fuerzas());
        pon_mallas(0, 0);
    }
    static int16_t id(int16_t fila, int16_t k) { return (int16_t)(DGARMPAN_PRIMER_ITEM + DGARMPAN_ITEMS_FILA * fila + k); }
    static std::string celda(qdlog d, int16_t fila, int16_t k) { return texto(d, id(fila, k)); }
    static std::string teclea_celda(qdlog d, int16_t fila, int16_t k, const char *t) { return teclea(d, id(fila, k), t); }
    int16_t corre() { return dgarmpan_edita_lado(nullptr, &o, 0, 0, &p, &coefs, nullptr); }
    std::string bytes_armados() const
    {
        std::string b;
        for (uint16_t i = 0; i < p.numPlantas; i++)
            b += escribe([&](FILE *f) { armado2d_Graba(f, p.datosPlanta[i].armado); });
        return b;
    }
    pantalla_planta_t pantalla_;
};

// Three floors: three rows, the highest first; the rows beyond hidden.
TEST_F(ArmadoPantalla, TresPlantasTresFilasLaMasAltaPrimero)
{
    tres_plantas();
    std::vector<std::string> plantas;
    bool ocultas = true;
    guion_prueba().pasos.push_back([&](qdlog d) {
        for (int16_t r = 0; r < 3; r++) plantas.push_back(celda(d, r, 16));
        for (int16_t r = 3; r < DGARMPAN_FILAS; r++)
            for (int16_t k = 0; k < DGARMPAN_ITEMS_FILA; k++) ocultas = ocultas && oculto(d, id(r, k));
        dlg_TerminaDlog(0);
    });
    EXPECT_EQ(corre(), 0);
    EXPECT_EQ(plantas, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_TRUE(ocultas);
}

// The sketch (item 7) shows the leaf of the top row's floor; the rows'
// thickness items of a floor that complies are in colour 1.
TEST_F(ArmadoPantalla, ElCroquisDeLaPlanta)
{
    tres_plantas();
    int tinta = -1;
    guion_prueba().pasos.push_back([&](qdlog d) {
        qitem it = dlg_GetItem(d, 7);
        dlg_RedibujaItem(d, it);
        const rect16_t r = it->ritem;
        const plat_color_t fondo = prueba_pixel_dialogo(d, r.left + 4, r.top + 4);
        tinta = 0;
        for (int y = r.top + 4; y < r.bottom - 4; y++)
            for (int x = r.left + 4; x < r.right - 4; x++)
                if (prueba_pixel_dialogo(d, x, y) != fondo) tinta++;
        dlg_TerminaDlog(0);
    });
    EXPECT_EQ(corre(), 0);
    EXPECT_GT(tinta, 0);
}

// The sketch with the focus on an item of the top row: what that item
// edits is drawn in colour 4.  The left face's vertical bars, 16 at 0.20
// over the 3 m side, are 16 circles apart along the face; its horizontal
// bars are the bar line along the whole side; the left thickness is the
// arrow across it at mid-length, standing alone.
TEST_F(ArmadoPantalla, ElCroquisMarcaLoQueSeEdita)
{
    tres_plantas();
    // per item in focus: the columns and rows of the sketch holding colour 4
    std::map<int16_t, std::pair<std::vector<int>, std::vector<int>>> marcado;
    int ancho = 0;
    for (int16_t k : {2, 6, 0}) {
        guion_prueba().pasos.push_back([k](qdlog d) { dlg_SetFoco(d, dlg_GetItem(d, id(0, k)), 0); });
        guion_prueba().pasos.push_back([k, &marcado, &ancho](qdlog d) {
            qitem it = dlg_GetItem(d, 7);
            const rect16_t r = it->ritem;
            ancho = r.right - r.left - 8;
            std::vector<int> columnas(r.right - r.left, 0), filas(r.bottom - r.top, 0);
            for (int y = r.top + 4; y < r.bottom - 4; y++)
                for (int x = r.left + 4; x < r.right - 4; x++)
                    if (prueba_pixel_dialogo(d, x, y) == pal_Color(4)) columnas[x - r.left]++, filas[y - r.top]++;
            marcado[k] = {columnas, filas};
        });
    }
    guion_prueba().pasos.push_back([](qdlog) { dlg_TerminaDlog(0); });
    EXPECT_EQ(corre(), 0);
    ASSERT_EQ(marcado.size(), 3u);
    // runs of marked columns
    auto grupos = [](const std::vector<int> &v) {
        std::vector<std::pair<int, int>> g;
        for (int i = 0; i < (int)v.size(); i++)
            if (v[i] > 0) {
                if (g.empty() || g.back().second != i - 1) g.push_back({i, i});
                else g.back().second = i;
            }
        return g;
    };
    const auto circulos = grupos(marcado[2].first);
    EXPECT_EQ(circulos.size(), 16u) << "the left face's vertical bars";
    const auto banda = grupos(marcado[2].second);   // circles: as high as wide
    ASSERT_EQ(banda.size(), 1u);
    EXPECT_GE(banda[0].second - banda[0].first + 1, 4);
    if (!circulos.empty()) {
        EXPECT_NEAR(banda[0].second - banda[0].first, circulos[0].second - circulos[0].first, 2);
    }
    const auto linea = grupos(marcado[6].first);
    ASSERT_EQ(linea.size(), 1u) << "the left face's horizontal bars";
    EXPECT_GT(linea[0].second - linea[0].first, ancho / 2);
    EXPECT_LE(grupos(marcado[6].second).size(), 1u) << "one bar line";
    const auto flecha = grupos(marcado[0].first);
    ASSERT_EQ(flecha.size(), 1u) << "the left thickness's arrow";
    EXPECT_LT(flecha[0].second - flecha[0].first, ancho / 10);
    EXPECT_NEAR((flecha[0].first + flecha[0].second) / 2.0, (double)marcado[0].first.size() / 2, 4.0);
}

// The thickness rules: a left 0.45 on a right 0.1 is refused (0.55); 0.4
// on the top floor raises every thinner floor below it; lowering a middle
// floor lowers the thicker floors above and leaves those below.
TEST_F(ArmadoPantalla, LasReglasDeLosEspesores)
{
    tres_plantas();
    std::vector<std::string> vistos;
    std::vector<double> izq;
    guion_prueba().pasos.push_back([&](qdlog d) {
        vistos.push_back(teclea_celda(d, 0, 0, "0.45"));
        vistos.push_back(teclea_celda(d, 0, 0, "0.4"));
        vistos.push_back(celda(d, 2, 0));
        vistos.push_back(teclea_celda(d, 1, 0, "0.2"));   // the middle floor down
        vistos.push_back(celda(d, 0, 0));
        vistos.push_back(celda(d, 2, 0));
        dlg_TerminaDlog(0);
    });
    EXPECT_EQ(corre(), 0);
    EXPECT_EQ(vistos, (std::vector<std::string>{"0.100", "0.400", "0.400", "0.200", "0.200", "0.400"}));
    for (uint16_t i = 0; i < 3; i++) EXPECT_DOUBLE_EQ(p.datosPlanta[i].espesorIzq, 0.1);   // cancelled
}

// Spacings of 1 and 60 cm are refused and 15 is stored as 0.15 m; tie
// legs from 0 to 2 propose the first tie diameter and 20 cm, and back to
// 0 clear them.  Accepted with the thicknesses as they were: result 1.
TEST_F(ArmadoPantalla, SeparacionesYRamas)
{
    tres_plantas();
    std::vector<std::string> vistos;
    bool estribos_visibles = false, estribos_ocultos = false;
    guion_prueba().pasos.push_back([&](qdlog d) {
        for (const char *t : {"1", "60", "15"}) vistos.push_back(teclea_celda(d, 2, 3, t));
        teclea_celda(d, 2, 10, "2");
        estribos_visibles = !oculto(d, id(2, 11)) && !oculto(d, id(2, 12));
        vistos.push_back(celda(d, 2, 12));
        teclea_celda(d, 1, 10, "2");
        teclea_celda(d, 1, 10, "0");
        estribos_ocultos = oculto(d, id(1, 11)) && oculto(d, id(1, 13));
        dlg_TerminaDlog(0);
    });
    EXPECT_EQ(corre(), 0);
    EXPECT_EQ(vistos, (std::vector<std::string>{"20", "20", "15", "20"}));
    EXPECT_TRUE(estribos_visibles);
    EXPECT_TRUE(estribos_ocultos);

    guion_reinicia();
    std::string mensajes;
    guion_prueba().pasos.push_back([&](qdlog d) {
        teclea_celda(d, 2, 3, "15");   // the lowest floor's left vertical bars
        teclea_celda(d, 0, 10, "2");   // the top floor's ties, 20 / 20 on 20 / 20 bars
        teclea_celda(d, 1, 10, "2");
        teclea_celda(d, 1, 10, "0");
        plat_caja_encola_respuesta(1);   // yes, should a floor not comply
        dlg_TerminaDlog(1);
    });
    int16_t r = -1;
    mensajes = prueba_mensajes_test(unidad, [&] { r = corre(); });
    ASSERT_EQ(r, 1) << mensajes;
    EXPECT_DOUBLE_EQ(p.datosPlanta[0].armado->caraIzq.separacionV, 0.15);
    const armado2d_t *a = p.datosPlanta[2].armado;
    EXPECT_EQ(a->numRamas, 2);
    EXPECT_EQ(a->indDiamTrans, 0);
    EXPECT_DOUBLE_EQ(a->sepHTrans, 0.2);
    EXPECT_DOUBLE_EQ(a->sepVTrans, 0.2);
    const armado2d_t *b = p.datosPlanta[1].armado;
    EXPECT_EQ(b->numRamas, 0);
    EXPECT_DOUBLE_EQ(b->sepHTrans, 0.0);
}

// OK with ties stops at a floor whose spacings they cannot link: 15 / 20
// cm vertical bars (text 1396); 15 / 30 with a horizontal tie spacing of
// 45 passes that check, 40 stops at the horizontal ties (text 1454).
TEST_F(ArmadoPantalla, ElCierreCompruebaLasSeparacionesDeLosEstribos)
{
    struct Caso {
        const char *que, *izq, *der, *sepH;
        bool cierra;
        const char *texto;
    } casos[] = {
        {"15 y 20", "15", "20", "30", false, "barras verticales"},
        {"15 y 30 con 45", "15", "30", "45", true, ""},
        {"15 y 30 con 40", "15", "30", "40", false, "separacion horizontal de los estribos"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        tres_plantas();
        plat_caja_reinicia();
        guion_reinicia();
        int16_t cierre = -1;
        guion_prueba().pasos.push_back([&](qdlog d) {
            for (int16_t r = 0; r < 3; r++) {
                teclea_celda(d, r, 3, c.izq);
                teclea_celda(d, r, 5, c.der);
                teclea_celda(d, r, 7, "20");
                teclea_celda(d, r, 9, "20");
                teclea_celda(d, r, 10, "1");
                teclea_celda(d, r, 12, c.sepH);
                teclea_celda(d, r, 13, "20");
            }
            for (int i = 0; i < 4; i++) plat_caja_encola_respuesta(1);
            cierre = dlg_TerminaDlog(1);
            if (cierre == 0) dlg_TerminaDlog(0);
        });
        std::string mensajes = prueba_mensajes_test(unidad, [&] { corre(); });
        EXPECT_EQ(cierre == 1, c.cierra) << mensajes;
        if (!c.cierra) {
            EXPECT_NE(mensajes.find(c.texto), std::string::npos) << mensajes;
        }
    }
}

// The top floor under a bending moment its 10 mm bars cannot take does
// not comply: its mark shows image 1 of the marks, and OK asks once; "no" keeps
// the dialog open, "yes" closes it.
TEST_F(ArmadoPantalla, UnaPlantaQueNoCumplePregunta)
{
    lado(3.0, 3, 3, 2, 0.2, [](uint16_t planta, uint16_t, uint16_t, uint16_t, int k) {
        return k == 4 && planta == 2 ? 20.0 : 0.0;
    });
    pon_mallas(0, 0);
    int16_t imagen = -1, con_no = -1, con_si = -1;
    bool marca = false;
    guion_prueba().pasos.push_back([&](qdlog d) {
        marca = !oculto(d, id(0, 15));
        const mmn_t *m = bmc_ImagenDeItem(dlg_GetItem(d, id(0, 15)));
        imagen = m != nullptr ? (int16_t)m->nivel : -1;
        con_no = dlg_TerminaDlog(1);
        if (con_no != 0) return;   // closed: the check asked nothing
        con_si = dlg_TerminaDlog(1);
    });
    unidad.pon("PARARTEST", "1");   // the question in its box, answered by keys
    s_teclas = {PLAT_VK_ESCAPE, PLAT_VK_RETURN};
    s_cajas = 0;
    s_caja = nullptr;
    di_PonObservador(responde, nullptr);
    const int16_t r = corre();
    di_PonObservador(nullptr, nullptr);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(imagen, 1);
    EXPECT_EQ(con_no, 0);
    EXPECT_EQ(con_si, 1);
    EXPECT_EQ(s_cajas, 2);   // one question each OK
    EXPECT_TRUE(marca);
}

// Cancel leaves the side's records byte for byte, even after the whole
// side was designed again (item 219) and a thickness changed.
TEST_F(ArmadoPantalla, CancelarNoTocaElLado)
{
    tres_plantas();
    const std::string antes = bytes_armados();
    guion_prueba().pasos.push_back([&](qdlog d) {
        qitem it = dlg_GetItem(d, 219);
        it->func(d, it, NULL);
        teclea_celda(d, 0, 1, "0.2");
        dlg_TerminaDlog(0);
    });
    EXPECT_EQ(corre(), 0);
    EXPECT_EQ(bytes_armados(), antes);
    EXPECT_DOUBLE_EQ(p.datosPlanta[0].espesorDer, 0.1);
}

// A thickness changed and accepted: result 2, the side's thicknesses and
// the type's widths of that side in whole millimetres, rounded (0.105 m is
// 105 mm, not 104); the other two walls of the type are named in #1352#.
TEST_F(ArmadoPantalla, ElCambioDeEspesorPasaAlTipo)
{
    tres_plantas();
    geoObra_t g;
    geo_inicializa(&g);
    void *d = NULL;
    cpant_crea_pantalla(&d, NULL);
    pantalla_t *pt = (pantalla_t *)d;
    pt->gpf = 3;
    pt->numPlantas = 3;
    geo_t *tipo = cotpant_crea_cotas(TG_PANTALLA, &cpant_ganchos_pantalla, &cpant_ganchos_anchos, NULL);
    cpant_libera_pantalla(tipo->pdatos);
    tipo->pdatos = pt;
    const cota_ref_t nulo = cota_punto_nulo();
    cota_anyade_coord(&nulo, 0, &nulo, 0, NULL, NULL, &tipo->PunBase, 0);
    cota_anyade_coord(&nulo, 3, &nulo, 0, NULL, NULL, &tipo->PunBase, 0);
    cota_anyade_seg(cota_ref(0, CIERTO), cota_ref(1, CIERTO), cpant_crea_anchos(3, 100, 100), CIERTO, NULL,
                    &tipo->SegBase);
    geo_pon_tipo(&g, 0, tipo, &o);
    cotpant_libera_cotas(tipo);
    mem_free(tipo);
    g.numGeoUsadas = 3;
    g.geoUsada = (geoUsada_t *)mem_calloc(3, sizeof(geoUsada_t));
    for (uint16_t i = 0; i < 3; i++) {
        g.geoUsada[i].pantUsada.ref = cad_duplica(i == 0 ? "W1" : i == 1 ? "W2" : "W3");
        g.geoUsada[i].pantUsada.punto = USHRT_MAX;
        g.geoUsada[i].pantUsada.cimentacion_o_apeo = 'C';
    }
    o.pantallas = &g;
    guion_prueba().pasos.push_back([&](qdlog d) {
        teclea_celda(d, 2, 1, "0.105");   // the lowest floor's right side
        for (int i = 0; i < 3; i++) plat_caja_encola_respuesta(1);
        dlg_TerminaDlog(1);
    });
    int16_t r = -1;
    const std::string mensajes = prueba_mensajes_test(unidad, [&] { r = corre(); });
    EXPECT_EQ(r, 2) << mensajes;
    EXPECT_DOUBLE_EQ(p.datosPlanta[0].espesorDer, 0.105);
    const anchos_t *a = (const anchos_t *)g.geoTipo[0].SegBase.lista[0].datos;
    EXPECT_EQ(a->anchoDer[0], 105);
    EXPECT_EQ(a->anchoDer[1], 100);
    EXPECT_EQ(a->anchoIzq[0], 100);
    EXPECT_NE(mensajes.find("W2"), std::string::npos) << mensajes;
    EXPECT_NE(mensajes.find("W3"), std::string::npos) << mensajes;
    EXPECT_EQ(mensajes.find("W1"), std::string::npos) << mensajes;
    o.pantallas = NULL;
    geo_libera(&g);
}

}  // namespace
