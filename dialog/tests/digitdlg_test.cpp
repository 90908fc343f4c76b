// Tests of the digitizer configuration dialog driven by packets of the fake
// tablet: an area whose corners are too close refused and one far enough
// accepted with its calibration, a delete outside every area, a cancel that
// restores the areas and their contexts, the second button cancelling an
// operation, and the device question cancelled.
#include "bkteclado.h"
#include "digitdlg.h"
#include "dlginfo.h"
#include "dxcolor.h"
#include "escalas.h"
#include "plat_tableta.h"
#include "velkmsg.h"
#include "prueba_dialogo.h"
#include "prueba_guion.h"

namespace {

// Plays a user at the area dialog: each test queues steps that press the pen, click items or send
// keys, then calls td_edita_areas or td_configura_tableta, and the steps run in order while that
// call is busy. A step checks what earlier input did before giving its own, so the order of the
// steps is part of the test. Results are read after the call from td_Areas() and from the contexts
// of the fake tablet. Both outlive a test, so the fixture resets them before and after it.
static plat_lresult_t proc_filtrada(plat_hwnd_t h, uint32_t m, plat_wparam_t w, plat_lparam_t l)
{
    return bk_FiltraMensaje(h, m, w, l, 0);
}

// Pen presses below rely on these rectangles: (2000, 2000) falls in the first area, (6000, 6000)
// in the second, and (25000, 1000) in neither area nor in the screen zone.
static const char *DOS_AREAS =
    "Tableta\r\n"
    "10000 9000 20100 15200; Zona Pantalla\r\n"
    "2; Numero de Areas Digitalizadoras\r\n"
    "Zona 1\r\n1000 1000 3000 4000\r\n0 0 100 0\r\n10.0000 20.0000 20.0000 20.0000\r\n"
    "Zona 2\r\n5000 5000 9000 8000\r\n10 20 300 400\r\n1.0000 2.0000 3.0000 4.0000\r\n";

class Digitalizador : public PruebaDialogo {
protected:
    GuionPrueba guion;
    void SetUp() override
    {
        // The base goes first because the window and the test folder used below come from it.
        PruebaDialogo::SetUp();
        plat_tableta_reinicia();
        td_Reinicia();
        plat_ventana_pon_procedimiento(principal, proc_filtrada);
        res_InicRecursos(ENTORNO_RECURSOS, 1);
        // Tablet size in its own units; pen positions in the tests stay inside it, and the drawing
        // test maps the same 30000 by 20000 on the dialog item.
        unidad.pon("VELK_TABLETA", "30000x20000");
        guion.instala(principal);
    }
    void TearDown() override
    {
        // The script is detached before the tablet state is torn down, and the base goes last
        // since the window is still needed until then.
        guion.quita();
        td_fin();
        td_libera();
        td_Reinicia();
        plat_tableta_reinicia();
        PruebaDialogo::TearDown();
    }
    void configura(const char *cfg)
    {
        // The file must be written before td_lee_configuracion reads it; mode -1 then tells that
        // the tablet is in use, against 0 for the mouse.
        UnidadPrueba::escribe(unidad.en("usr/VELK/BRALDEN/cfgdigit.cfg"), cfg);
        td_lee_configuracion();
        ASSERT_EQ(td_modo(), -1);
    }
    // Presses the first button unless told otherwise. The zero check makes a failed packet show at
    // the press itself, not later as a wrong point count.
    static void pluma(int32_t x, int32_t y, uint16_t ev = PLAT_TBN_DOWN, uint8_t b = 0)
    {
        EXPECT_NE(plat_tableta_pluma(x, y, ev, b), 0u);
    }
    static bool prompt_con(uint16_t n)
    {
        // Trailing blanks of the message are dropped so that it can be found inside a longer
        // prompt. An empty text would be found in any prompt, so n must be a message that has
        // text.
        std::string t = msg_texto(ENTORNO_RECURSOS, n);
        while (!t.empty() && t.back() == ' ') t.pop_back();
        return std::string(td_PromptAreas()).find(t) != std::string::npos;
    }
    // Answers the point dialog running now with (x, y).
    void responde_punto(const char *x, const char *y)
    {
        // The step runs long after this helper has returned, so the pointers are captured by value
        // and must stay valid until then, as string literals do.
        guion.paso([x, y] {
            qdlog p = dlg_GetDlogPtr();
            ASSERT_EQ(p->id, 10201);
            dlg_SetTextoItem(p, dlg_GetItem(p, 3), x);
            dlg_SetTextoItem(p, dlg_GetItem(p, 4), y);
            GuionPrueba::clic_id(0);
        });
    }
};

// Two presses give the corners and two more the calibration, each of the latter followed by a
// point dialog. Calibration points are kept relative to the area's corner: 1100 - 1000 = 100 and
// 1150 - 1000 = 150.
TEST_F(Digitalizador, AnyadirUnAreaConSuCalibracion)
{
    configura("Tableta\r\n10000 9000 30000 20000; Zona Pantalla\r\n0; Numero de Areas Digitalizadoras\r\n");
    std::string cuenta;
    guion.paso([] { GuionPrueba::clic_id(9); });
    guion.paso([] {
        EXPECT_EQ(td_ModoAreas(), TD_MODO_ANYADIR);
        EXPECT_TRUE(prompt_con(1265));
        pluma(1000, 1000);
    });
    guion.paso([] {
        EXPECT_EQ(td_PuntosAreas(), 1);
        EXPECT_TRUE(prompt_con(1268));
        pluma(1050, 3000);   // 50 units in x: refused
    });
    guion.paso([] {
        // The refused corner is not counted and the first one is kept, so the next press only has
        // to give the second corner again.
        EXPECT_EQ(td_PuntosAreas(), 1);
        EXPECT_TRUE(prompt_con(1262));
        pluma(1200, 3000);
    });
    guion.paso([] {
        EXPECT_EQ(td_PuntosAreas(), 2);
        EXPECT_TRUE(prompt_con(1270));
        pluma(1100, 1100);   // the first calibration point: the point dialog
    });
    responde_punto("10", "20");
    guion.paso([] {
        EXPECT_EQ(td_PuntosAreas(), 3);
        pluma(1150, 1100);
    });
    responde_punto("20", "20");
    guion.paso([&] {
        EXPECT_EQ(td_ModoAreas(), TD_MODO_NINGUNO);   // the area is made and the operation over
        EXPECT_EQ(td_Areas()->numAreas, 1);
        qdlog d = dlg_GetDlogPtr();
        // Read before accepting: numAreas is already 1 here while the item still shows the text it
        // had when the dialog opened.
        cuenta = dlg_GetTextoItem(dlg_GetItem(d, 7));
        GuionPrueba::clic_id(0);
    });
    EXPECT_EQ(td_edita_areas(td_Areas()), 1);
    EXPECT_EQ(cuenta, "0");   // the count at opening
    td_areas_t *a = td_Areas();
    ASSERT_EQ(a->numAreas, 1);
    const td_area_t &r = a->area[0];
    EXPECT_EQ(r.xo, 1000);
    EXPECT_EQ(r.yo, 1000);
    EXPECT_EQ(r.xe, 1200);
    EXPECT_EQ(r.ye, 3000);
    EXPECT_EQ(r.tx1, 100);
    EXPECT_EQ(r.ty1, 100);
    EXPECT_EQ(r.tx2, 150);
    EXPECT_DOUBLE_EQ(r.X1, 10);
    EXPECT_DOUBLE_EQ(r.Y2, 20);
    // Real units per tablet unit: (20 - 10) / (150 - 100) = 0.2.
    EXPECT_DOUBLE_EQ(r.A, 0.2);
    EXPECT_NE(r.areaTableta, 0u);
    // a click in the new area gives real coordinates through the filter
    pluma(1150, 1100);
    // The pen packet waits in the queue as messages, which must be dispatched through
    // proc_filtrada before the position is asked for. Then x = 1150 gives 10 + 0.2 * 50 = 20.
    plat_msg_t m;
    while (plat_mensaje_mira(&m, nullptr, 0, 0, PLAT_PM_REMOVE)) plat_mensaje_despacha(&m);
    double X, Y, x, y;
    td_posicion_tableta(&x, &y);
    ASSERT_TRUE(td_tableta_a_real(x, y, &X, &Y));
    EXPECT_NEAR(X, 20, 1e-9);
    EXPECT_NEAR(Y, 20, 1e-9);
}

TEST_F(Digitalizador, BorrarFueraNoHaceNadaYCancelarRestaura)
{
    configura(DOS_AREAS);
    guion.paso([] { GuionPrueba::clic_id(10); });
    guion.paso([] { pluma(25000, 1000); });   // outside every area
    guion.paso([] {
        EXPECT_EQ(td_ModoAreas(), TD_MODO_BORRAR);
        EXPECT_TRUE(prompt_con(1335));
        EXPECT_EQ(td_Areas()->numAreas, 2);
        pluma(2000, 2000);   // inside the first
    });
    guion.paso([] {
        EXPECT_EQ(td_Areas()->numAreas, 1);
        // Deleting the first area moves the second one down to index 0, and the delete mode stays
        // on for further presses.
        EXPECT_EQ(td_Areas()->area[0].xo, 5000);
        EXPECT_EQ(td_ModoAreas(), TD_MODO_BORRAR);
        plat_entrada_tecla(PLAT_VK_ESCAPE);
    });
    EXPECT_EQ(td_edita_areas(td_Areas()), 0);
    td_areas_t *a = td_Areas();
    ASSERT_EQ(a->numAreas, 2);
    EXPECT_EQ(a->area[0].xo, 1000);
    EXPECT_NE(a->area[0].areaTableta, 0u);
    EXPECT_NE(a->area[1].areaTableta, 0u);
    EXPECT_NE(a->areaTabletaPantalla, 0u);
    // Two restored areas and the screen zone make 3; one more would mean that the context opened
    // for the dialog was left behind.
    EXPECT_EQ(plat_tableta_num_contextos(), 3);   // the whole-tablet context is gone
    // Starts as FALSO so that the check passes only if the call writes CIERTO.
    BOOL habilitado = FALSO;
    plat_tableta_contexto(a->area[0].areaTableta, nullptr, &habilitado);
    EXPECT_TRUE(habilitado);
}

TEST_F(Digitalizador, ElSegundoBotonCancelaYLaZonaSeRedefine)
{
    configura(DOS_AREAS);
    guion.paso([] { GuionPrueba::clic_id(12); });
    guion.paso([] { pluma(100, 100); });
    guion.paso([] { pluma(400, 400, PLAT_TBN_DOWN, 1); });   // the second button
    guion.paso([] {
        EXPECT_EQ(td_ModoAreas(), TD_MODO_NINGUNO);
        GuionPrueba::clic_id(12);
    });
    // The corners come in reverse order, far one first, yet the zone must be stored with its
    // origin at the lower values.
    guion.paso([] { pluma(20000, 19000); });
    guion.paso([] { pluma(10000, 10000, PLAT_TBN_NONE); });   // a move rubber-bands the rectangle
    guion.paso([] { pluma(10000, 10000); });
    guion.paso([] { GuionPrueba::clic_id(0); });
    EXPECT_EQ(td_edita_areas(td_Areas()), 1);
    td_areas_t *a = td_Areas();
    EXPECT_EQ(a->xopant, 10000);
    EXPECT_EQ(a->yopant, 10000);
    EXPECT_EQ(a->xepant, 20000);
    EXPECT_EQ(a->yepant, 19000);
    plat_wt_contexto_t lc;
    ASSERT_TRUE(plat_tableta_contexto(a->areaTabletaPantalla, &lc, nullptr));
    // 20000 - 10000; the zone read from the file was 10100 wide, so this also proves that the
    // context was opened again.
    EXPECT_EQ(lc.lcInExtX, 10000);
    EXPECT_EQ(a->numAreas, 2);
}

// Without a configuration file the mouse is in use. Escape leaves that choice as it was, and the
// function still returns 1.
TEST_F(Digitalizador, CancelarLaPreguntaDevuelveUno)
{
    td_lee_configuracion();
    guion.paso([] { plat_entrada_tecla(PLAT_VK_ESCAPE); });
    EXPECT_EQ(td_configura_tableta(), 1);
    EXPECT_EQ(td_Areas()->Raton, 1);
    EXPECT_EQ(td_modo(), 0);
}

TEST_F(Digitalizador, ElDibujoMuestraAreasYZona)
{
    configura(DOS_AREAS);
    plat_color_t area = 0, fuera = 0, zona = 0;
    guion.paso([&] {
        qdlog d = dlg_GetDlogPtr();
        qitem it = dlg_GetItem(d, 1);
        // Sets the same mapping from tablet units to the item's pixels as the checks need; it has
        // to be done while the dialog is open, when the item rectangle exists.
        e0_VentanaPixels(it->ritem.left, it->ritem.bottom, it->ritem.right, it->ritem.top, 0);
        e0_VentanaMetros(0, 0, 30000, 20000, 1);
        plat_dc_t *dc = plat_ventana_dc(d->hdlg);
        auto en = [&](double x, double y) {
            e0_PuntoAPixels(&x, &y);
            // The converted y grows upwards while pixel rows grow downwards, hence the flip
            // against the screen height.
            return plat_dc_lee_pixel(dc, static_cast<int>(x), d_YSIZE() - 1 - static_cast<int>(y));
        };
        // The centre of the first area: (1000 + 3000) / 2 and (1000 + 4000) / 2. The zone's point
        // also lies well inside its rectangle, away from the edges.
        area = en(2000, 2500);
        fuera = en(25000, 3000);
        zona = en(15000, 12000);
        plat_ventana_libera_dc(d->hdlg, dc);
        plat_entrada_tecla(PLAT_VK_ESCAPE);
    });
    EXPECT_EQ(td_edita_areas(td_Areas()), 0);
    EXPECT_EQ(area, pal_Color(15));
    EXPECT_EQ(zona, pal_Color(15));
    EXPECT_EQ(fuera, pal_Color(0));
}

TEST_F(Digitalizador, ElegirLaTabletaAbreLasAreas)
{
    td_lee_configuracion();   // no file: the mouse, the zone the whole tablet
    guion.paso([] {
        qitem segunda = nullptr;
        int n = 0;
        // The button is found by its place among the radio buttons, so the test depends on their
        // order and not on their ids.
        for (qitem it = dlg_GetDlogPtr()->primerItem; it != nullptr; it = it->siguiente)
            if (it->tipo == _RadioBoton && ++n == 2) segunda = it;
        ASSERT_NE(segunda, nullptr);
        GuionPrueba::clic_item(segunda);
    });
    guion.paso([] { plat_entrada_tecla(PLAT_VK_RETURN); });   // the device chosen
    guion.paso([] { plat_entrada_tecla(PLAT_VK_RETURN); });   // the information box
    int16_t id = 0;
    guion.paso([&] {
        id = dlg_GetDlogPtr()->id;
        GuionPrueba::clic_id(0);
    });
    EXPECT_EQ(td_configura_tableta(), 1);
    EXPECT_EQ(id, TD_DIALOGO_AREAS);
    EXPECT_EQ(td_Areas()->Raton, 0);
    EXPECT_EQ(td_modo(), -1);
    EXPECT_TRUE(td_contextos_abiertos());
    EXPECT_EQ(plat_tableta_num_contextos(), 1);   // the screen zone
}

TEST_F(Digitalizador, ModificarUnArea)
{
    configura(DOS_AREAS);
    // Kept to prove later that the old context was closed and not just resized.
    plat_hctx_t antes = td_Areas()->area[1].areaTableta;
    guion.paso([] { GuionPrueba::clic_id(11); });
    guion.paso([] {
        EXPECT_TRUE(prompt_con(1341));
        // This press only picks the area; the point count is still 0 afterwards and the corners
        // start with the next press.
        pluma(6000, 6000);   // chooses the second area
    });
    guion.paso([] {
        EXPECT_TRUE(prompt_con(1265));
        EXPECT_EQ(td_PuntosAreas(), 0);
        pluma(6000, 5500);
    });
    guion.paso([] { pluma(7000, 7500); });
    guion.paso([] { pluma(6100, 5600); });
    responde_punto("0", "0");
    guion.paso([] { pluma(6100, 6600); });
    responde_punto("0", "5");
    guion.paso([] {
        EXPECT_EQ(td_ModoAreas(), TD_MODO_NINGUNO);
        GuionPrueba::clic_id(0);
    });
    EXPECT_EQ(td_edita_areas(td_Areas()), 1);
    td_areas_t *a = td_Areas();
    ASSERT_EQ(a->numAreas, 2);
    EXPECT_EQ(a->area[0].xo, 1000);   // the first one untouched
    const td_area_t &r = a->area[1];
    EXPECT_EQ(r.xo, 6000);
    EXPECT_EQ(r.yo, 5500);
    EXPECT_EQ(r.xe, 7000);
    EXPECT_EQ(r.ye, 7500);
    EXPECT_EQ(r.tx1, 100);
    // 6600 - 5500 = 1100, measured from the new corner and not from the old one at 5000.
    EXPECT_EQ(r.ty2, 1100);
    EXPECT_DOUBLE_EQ(r.Y2, 5);
    EXPECT_NE(r.areaTableta, 0u);
    EXPECT_NE(r.areaTableta, antes);   // its context opened again on the new rectangle
    EXPECT_FALSE(plat_tableta_contexto(antes, nullptr, nullptr));
}

}   // namespace
