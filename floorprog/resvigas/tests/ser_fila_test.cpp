// Tests of the beam series row run as the floor program runs it, on the
// test job's group 2 with three normal-beam series (pens 9, 11 and 12) and
// a plan screen: dialog 246 answered by scripted steps (its lines, text 181
// for series 0, 51 lines at most), the chosen series given to every beam
// but the kinds that take none, and to the beam picked at its pixel; every
// beam shown in its series' pen, drawn again at the next event after a full
// redraw of the floor, taken off when the row is left or ended, and shown
// again without the dialog when the row comes back; the beams of a series
// and those of another top-bar steel highlighted.
#include "ser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../../../dialog/tests/prueba_guion.h"
#include "ctrlmenu.h"
#include "cursores.h"
#include "dibplant.h"
#include "entestad.h"
#include "listaitm.h"
#include "menutext.h"
#include "plat_caja.h"
#include "progvar.h"
#include "prueba_revision_vigas.h"
#include "raton.h"
#include "tableta.h"

namespace {

const int16_t FILA = 15;

// What the dialog showed at each opening: its lines, cell by cell.
std::vector<std::vector<std::vector<std::string>>> s_vistos;

class FilaSeries : public RevisionVigas {
protected:
    void SetUp() override
    {
        RevisionVigas::SetUp();
        progEje = PUNIDIR;
        tu_carga(TU_NOMBRE_UNI, 0);
        ser_reinicia();
        normales_ = vdefObra.datosRes.VigasNormales;
        series(3);
        td_modo_raton();
        ente_shell_t sh = {};   // the pointer read as the main loop reads it
        sh.zona_pulsacion = [] { return (int16_t)menu_zona_pulsacion(); };
        sh.punto_pulsacion = [](punto_t *p) { *p = *menu_punto_pulsacion(); };
        sh.punto_pulsacion_tableta = sh.punto_pulsacion;
        ente_registra(&sh);
        uni_registra_capas_planta();
        ctrlm_pon_opcion_actual(0, FILA);
        punto_t o{-1, -1}, e{7, 6};
        esc_CambiaVentanaPantalla(&o, &e);
        vplpanta_cambia_ventana_pant(vplan_salida_actual(), 1);
        pantalla_planta_blanco();
        guion.instala(bucle_GetVentanaPrincipal());
        s_vistos.clear();
    }
    void TearDown() override
    {
        guion.quita();
        ser_opcion_series(0, -1, ope_GrupoActual);
        ctrlm_reinicia();
        dp_registra_capas(NULL);
        ente_reinicia();
        vdefObra.datosRes.VigasNormales = normales_;
        ser_reinicia();
        tu_cierra();
        progEje = 0;
        RevisionVigas::TearDown();
    }
    // n normal series, copies of the job's first: series 0 without
    // description in pen 9, series i in pen 10 + i with a description.
    void series(uint16_t n)
    {
        lista_.assign(n, normales_.serie[0]);
        for (uint16_t i = 0; i < n; i++) {
            lista_[i].valor = (uint16_t)(i == 0 ? 9 : 10 + i);
            lista_[i].descripcion = i == 0 ? NULL : const_cast<char *>("Serie");
        }
        vdefObra.datosRes.VigasNormales = {n, lista_.data()};
    }
    // A step answering dialog 246: what it shows kept, the list's current
    // row set to `fila` and button `boton` clicked.
    void responde(int16_t fila, int16_t boton)
    {
        guion.paso([fila, boton] {
            qdlog d = dlg_GetDlogPtr();
            ASSERT_NE(d, nullptr);
            ASSERT_EQ(d->id, SER_DIALOGO);
            qitem lista = dlg_GetItem(d, 1);
            qlista l = li_Lista(lista);
            std::vector<std::vector<std::string>> lineas;
            for (int16_t i = 0; i < l->nlineas; i++) {
                std::vector<std::string> celdas;
                for (int16_t c = 0; c < 7; c++) celdas.push_back((const char *)l->funcDato(1, i, c));
                lineas.push_back(celdas);
            }
            s_vistos.push_back(lineas);
            li_SetCeldaActual(lista, fila, 0);
            qitem b = dlg_GetItem(d, boton);
            b->func(d, b, nullptr);
        });
    }
    // An event of the main loop for the row: the pointer moved to (or a
    // button pressed at) model point (x, y), the handler called with the
    // pointer's button.
    static int evento(uint32_t msg, double x, double y, int numop = FILA)
    {
        esc_PuntoAPixels(&x, &y);
        const int px = (int)std::lround(x), py = d_YSIZE() - 1 - (int)std::lround(y);
        const plat_lparam_t en = (plat_lparam_t)(((uint32_t)py << 16) | (uint32_t)px);
        rat_Mensaje(PLAT_WM_MOUSEMOVE, 0, en);   // a button message keeps the pointer where it was
        if (msg != PLAT_WM_MOUSEMOVE) rat_Mensaje(msg, 0, en);
        cur_LeePuntero();
        menu_lee_pulsacion(1);
        const int r = ser_opcion_series(cur_BotonPuntero(), numop, ope_GrupoActual);
        if (msg != PLAT_WM_MOUSEMOVE) {   // the button let go
            rat_Mensaje(msg + 1, 0, en);
            cur_LeePuntero();
        }
        return r;
    }
    static int mueve(double x, double y) { return evento(PLAT_WM_MOUSEMOVE, x, y); }
    static int pica(double x, double y) { return evento(PLAT_WM_LBUTTONDOWN, x, y); }
    static int termina(double x, double y) { return evento(PLAT_WM_RBUTTONDOWN, x, y); }
    static int sale() { return ser_opcion_series(0, -1, ope_GrupoActual); }
    // The pixels of the plan's window, row by row.
    static std::vector<plat_color_t> captura()
    {
        double x0 = -1, y0 = -1, x1 = 7, y1 = 6;
        esc_PuntoAPixels(&x0, &y0);
        esc_PuntoAPixels(&x1, &y1);
        std::vector<plat_color_t> v;
        plat_dc_clip_rect(bucle_GetHDC(), nullptr);
        for (int y = std::max(d_YSIZE() - 1 - (int)std::lround(y1), 0);
             y <= std::min(d_YSIZE() - 1 - (int)std::lround(y0), d_YSIZE() - 1); y++)
            for (int x = std::max((int)std::lround(x0), 0); x <= std::min((int)std::lround(x1), d_XSIZE() - 1); x++)
                v.push_back(plat_dc_lee_pixel(bucle_GetHDC(), x, y));
        return v;
    }
    // The colours other than white by model point (x, y).
    static std::set<plat_color_t> colores(double x, double y)
    {
        double px = x, py = y;
        esc_PuntoAPixels(&px, &py);
        const int cx = (int)std::lround(px), cy = d_YSIZE() - 1 - (int)std::lround(py);
        std::set<plat_color_t> r;
        plat_dc_clip_rect(bucle_GetHDC(), nullptr);
        for (int y = cy - 25; y <= cy + 25; y++)
            for (int x = cx - 25; x <= cx + 25; x++) {
                const plat_color_t c = plat_dc_lee_pixel(bucle_GetHDC(), x, y);
                if (c != 0xFFFFFFu) r.insert(c);
            }
        return r;
    }
    // Every beam of the floor with series s.
    static void todas_con(uint8_t s)
    {
        lista_t *l = pl_vigas(ope_GrupoActual);
        for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l))
            vi_asigna_serie_armado(s, (viga_t *)l_dato(n));
    }
    GuionPrueba guion;
    lista_series_vigas_t normales_{};
    std::vector<serie_vigas_t> lista_;
};

// Series 1 to every beam from the dialog: its lines as the list shows them
// (text 181 for series 0 without description), kinds 6, 7, 26, 27 and 28
// left with their series, the floor changed, and the dialog again at the
// next event (cancelled: the row released).
TEST_F(FilaSeries, ElDialogoDaLaSerieATodasLasVigas)
{
    lista_t *l = pl_vigas(ope_GrupoActual);
    std::vector<viga_t *> vs;
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) vs.push_back((viga_t *)l_dato(n));
    ASSERT_GE(vs.size(), 6u);
    const int tipos[] = {6, 7, 26, 27, 28};
    std::vector<tipoViga_t> antes;
    for (size_t i = 0; i < vs.size(); i++) {
        antes.push_back(vs[i]->secViga.tipoViga);
        if (i < 5) vs[i]->secViga.tipoViga = (tipoViga_t)tipos[i];
    }
    todas_con(0);
    pl_asigna_hayCambios(ope_GrupoActual, 0);
    responde(1, 2);
    EXPECT_EQ(mueve(3, 2.5), 1) << "an action ended: the dialog comes back at the next event";
    EXPECT_EQ(ser_estado(), -1);
    EXPECT_EQ(ser_serie_elegida(), 1);
    for (size_t i = 0; i < vs.size(); i++) {
        EXPECT_EQ(vi_serie_armado(vs[i]), i < 5 ? 0 : 1) << "a beam of kind " << (int)vs[i]->secViga.tipoViga;
        vs[i]->secViga.tipoViga = antes[i];
    }
    EXPECT_TRUE(pl_hayCambios(ope_GrupoActual));
    ASSERT_EQ(s_vistos.size(), 1u);
    const std::vector<std::vector<std::string>> &v = s_vistos[0];
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0][0], "0");
    EXPECT_EQ(v[0][4], "9");
    EXPECT_EQ(v[0][5], tu_texto(181)) << "series 0 without description";
    EXPECT_STRNE(tu_texto(181), "");
    EXPECT_EQ(v[2][0], "2");
    EXPECT_EQ(v[2][4], "12");
    EXPECT_EQ(v[2][5], "Serie");
    EXPECT_EQ(v[1][6], "");
    // the dialog again, cancelled: the row is released, the series kept
    guion.paso([] { dlg_TerminaDlog(0); });   // cancelled
    EXPECT_EQ(mueve(3, 2.5), -1);
    EXPECT_EQ(ser_estado(), 0);
    EXPECT_EQ(vi_serie_armado(vs[5]), 1);
    EXPECT_EQ(s_vistos.size(), 1u);
}

// The dialog lists 51 series at most; its current row starts at the series
// chosen before.
TEST_F(FilaSeries, ElDialogoListaHasta51Series)
{
    for (uint16_t n : {51, 52}) {
        SCOPED_TRACE(n);
        series(n);
        s_vistos.clear();
        ser_pon_serie_elegida(50);
        uint8_t elegida = 0;
        guion.paso([&elegida] {
            elegida = (uint8_t)li_Lista(dlg_GetItem(dlg_GetDlogPtr(), 1))->edlin;
            dlg_TerminaDlog(0);   // cancelled
        });
        EXPECT_EQ(mueve(3, 2.5), -1);
        EXPECT_EQ(elegida, 50);
        responde(50, 2);
        EXPECT_EQ(mueve(3, 2.5), 1);
        ASSERT_EQ(s_vistos.size(), 1u);
        EXPECT_EQ(s_vistos[0].size(), 51u);
        EXPECT_EQ(s_vistos[0][50][0], "50");
        EXPECT_EQ(vi_serie_armado(viga_en(1.5, 0)), 50);
    }
}

// The list has the focus when the dialog opens: the arrow keys move its row
// at once, and the button gives the series of that row.
TEST_F(FilaSeries, LasFlechasMuevenLaSerieDelDialogo)
{
    ser_pon_serie_elegida(1);
    guion.paso([] { plat_entrada_tecla(PLAT_VK_DOWN); });
    guion.paso([] {
        qdlog d = dlg_GetDlogPtr();
        qitem b = dlg_GetItem(d, 2);
        b->func(d, b, nullptr);
    });
    EXPECT_EQ(mueve(3, 2.5), 1);
    EXPECT_EQ(ser_serie_elegida(), 2);
    EXPECT_EQ(vi_serie_armado(viga_en(1.5, 0)), 2);
}

// Series 2 by picking: a click at the pixel of beam P1-A-P2 gives it the
// series and the end button ends the picking; a second click on it only
// beeps; the highlights of the series' beams are off at the end.
TEST_F(FilaSeries, LaVigaPicadaTomaLaSerie)
{
    todas_con(1);
    viga_t *ab = viga_en(1.5, 0), *pd = viga_en(6, 1.5);
    const std::vector<plat_color_t> blanco = captura();
    responde(2, 3);
    EXPECT_EQ(mueve(3, 2.5), 0);
    EXPECT_EQ(ser_estado(), 2);
    EXPECT_EQ(pica(1.5, 0.02), 2);
    EXPECT_EQ(vi_serie_armado(ab), 2);
    EXPECT_EQ(vi_serie_armado(pd), 1);
    EXPECT_FALSE(colores(1.5, 0).empty()) << "the picked beam highlighted";
    EXPECT_EQ(plat_ultimo_pitido(), PLAT_PITIDO_SIMPLE);
    pica(1.5, 0.02);
    EXPECT_EQ(plat_ultimo_pitido(), PLAT_PITIDO_INFORMACION) << "the beam has the series already";
    EXPECT_EQ(termina(3, 2.5), 1);
    EXPECT_EQ(ser_estado(), -1);
    EXPECT_TRUE(captura() == blanco) << "the highlights taken off";
    EXPECT_EQ(vi_serie_armado(ab), 2);
    EXPECT_TRUE(pl_hayCambios(ope_GrupoActual));
    // picking again from the dialog: the prompt and highlight at its first event
    responde(2, 3);
    EXPECT_EQ(mueve(3, 2.5), 0);
    EXPECT_FALSE(colores(1.5, 0).empty()) << "the series' beam highlighted at the start";
    EXPECT_EQ(sale(), -1);
    EXPECT_TRUE(captura() == blanco);
}

// Every beam in its series' pen while the row is active: the beams of two
// series in two colours; a full redraw of the floor wipes them and the
// next event draws them again; leaving the row takes them off (and only
// then: after a redraw nothing is drawn by leaving), coming back shows them
// without the dialog, and the end button takes them off and ends.
TEST_F(FilaSeries, LasPlumasSeMuestranYSeQuitan)
{
    todas_con(1);
    vi_asigna_serie_armado(2, viga_en(1.5, 0));
    const std::vector<plat_color_t> blanco = captura();
    responde(0, 4);
    EXPECT_EQ(mueve(3, 2.5), 2);
    EXPECT_EQ(ser_estado(), 4);
    const std::set<plat_color_t> ab = colores(1.5, 0), pd = colores(6, 1.5);
    EXPECT_FALSE(ab.empty());
    EXPECT_FALSE(pd.empty());
    EXPECT_NE(ab, pd) << "series 2 and series 1 in their own pens";
    EXPECT_EQ(mueve(3, 2.5), 2) << "drawn once";
    EXPECT_EQ(colores(1.5, 0), ab);

    EXPECT_EQ(sale(), -1);
    EXPECT_EQ(ser_estado(), 3);
    EXPECT_TRUE(captura() == blanco) << "leaving the row takes them off";
    EXPECT_EQ(mueve(3, 2.5), 2) << "the row again: no dialog";
    EXPECT_EQ(ser_estado(), 4);
    EXPECT_EQ(colores(1.5, 0), ab);

    // a full redraw of the floor
    pantalla_planta_blanco();
    dp_dibuja_planta(vplan_salida_actual(), ope_GrupoActual, PANTALLA);
    EXPECT_EQ(ser_estado(), 3);
    const std::vector<plat_color_t> plano = captura();
    EXPECT_FALSE(plano == blanco);
    EXPECT_EQ(mueve(3, 2.5), 2);
    EXPECT_EQ(ser_estado(), 4);
    EXPECT_FALSE(captura() == plano) << "the pens drawn again";
    EXPECT_EQ(termina(3, 2.5), 1);
    EXPECT_EQ(ser_estado(), -1);
    EXPECT_TRUE(captura() == plano) << "the end button takes them off";

    // redrawn while shown and then left, or ended, before the next event:
    // nothing of the pens is left on the plan
    for (bool dejar : {true, false}) {
        SCOPED_TRACE(dejar ? "left" : "ended");
        responde(0, 4);
        EXPECT_EQ(mueve(3, 2.5), 2);
        pantalla_planta_blanco();
        dp_dibuja_planta(vplan_salida_actual(), ope_GrupoActual, PANTALLA);
        EXPECT_EQ(dejar ? sale() : termina(3, 2.5), dejar ? -1 : 1);
        EXPECT_TRUE(captura() == plano);
        if (dejar) {
            EXPECT_EQ(mueve(3, 2.5), 2) << "the row again shows them";
            EXPECT_FALSE(captura() == plano);
            EXPECT_EQ(termina(3, 2.5), 1);
            EXPECT_TRUE(captura() == plano);
        }
    }
}

// The beams of the chosen series, and those whose series has another
// top-bar steel than series 0, highlighted until the end button: beam
// P1-A-P2 of series 2 (another top steel) is, P2-D-P3 of series 1 is not.
TEST_F(FilaSeries, LasVigasDeLaSerieYLasDeOtroAceroSeResaltan)
{
    lista_[2].acero_neg_vigas.indice = (uint16_t)(lista_[0].acero_neg_vigas.indice + 1);
    todas_con(1);
    vi_asigna_serie_armado(2, viga_en(1.5, 0));
    const std::vector<plat_color_t> blanco = captura();
    struct caso {
        int16_t boton, estado;
    };
    for (caso c : {caso{5, 6}, caso{6, 8}}) {
        SCOPED_TRACE(c.boton);
        responde(2, c.boton);
        EXPECT_EQ(mueve(3, 2.5), 2);
        EXPECT_EQ(ser_estado(), c.estado);
        EXPECT_FALSE(colores(1.5, 0).empty());
        EXPECT_TRUE(colores(6, 1.5).empty());
        EXPECT_EQ(termina(3, 2.5), 1);
        EXPECT_TRUE(captura() == blanco);
    }
    // redrawn while shown and ended before the next event: nothing of the
    // highlight is left on the plan
    for (caso c : {caso{5, 6}, caso{6, 8}}) {
        SCOPED_TRACE(c.boton);
        responde(2, c.boton);
        EXPECT_EQ(mueve(3, 2.5), 2);
        pantalla_planta_blanco();
        dp_dibuja_planta(vplan_salida_actual(), ope_GrupoActual, PANTALLA);
        EXPECT_EQ(ser_estado(), c.estado - 1);
        const std::vector<plat_color_t> plano = captura();
        EXPECT_EQ(termina(3, 2.5), 1);
        EXPECT_TRUE(captura() == plano);
    }
}

}  // namespace
