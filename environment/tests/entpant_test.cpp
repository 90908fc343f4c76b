// Drawing on the environment's screen: exclusive-or drawings that erase
// themselves, reference boxes and their quadrants near the edges of the
// drawing zone, the zoom window dragged on the map, extents merged, and
// labels.
#include <cfloat>

#include "atrib.h"
#include "dxc.h"
#include "dxcop.h"
#include "prueba_plantillas.h"
#include "entestad.h"
#include "escalas.h"
#include "mmzoom.h"
#include "primitiv.h"
#include "prueba_dialogo.h"
#include "redibuja.h"
#include "refmens.h"
#include "rotulos.h"
#include "vikpixel.h"
#include "zonas.h"

namespace {

// The program's side of the environment for these tests. SetUp registers the functions below in an
// ente_shell_t, and the library then asks them for the pointer and the limits and reports its
// redraws through them. A test steers an event by setting s_zona and s_punto before it sends it,
// and reads the counters afterwards. SetUp resets the zone, the mode and the counters; s_punto,
// s_min and s_max keep their last values, so a test that depends on them sets them itself.
static int16_t s_zona = ENTE_ZONA_MAPA;
static punto_t s_punto = {0, 0};
static BOOL s_modo_zoom = FALSO;
static int s_redibujos = 0, s_cambios = 0;
static int16_t zona() { return s_zona; }
static void punto(punto_t *p) { *p = s_punto; }
static BOOL modo_zoom() { return s_modo_zoom; }
static void dibuja_zona() { s_redibujos++; }
static void cambio() { s_cambios++; }
static punto_t s_min = {0, 0}, s_max = {1, 1};
static int s_totales = 0;
// The flag is ignored and the answer is CIERTO whatever the box, so a test chooses the model's
// extents just by writing s_min and s_max.
static BOOL limites(punto_t *a, punto_t *b, BOOL) { *a = s_min; *b = s_max; return CIERTO; }
static void total() { s_totales++; }

class Pantalla : public PruebaDialogo {
protected:
    plat_dc_t *dc = nullptr;
    plat_hwnd_t hv = nullptr;
    plat_dc_t *hdcv = nullptr;
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        d_DefineZonas(0, nullptr);   // drawing zone, map and menu
        esc_Inicializa();
        dc = plat_ventana_dc(principal);
        // Fills hv and hdcv, which TearDown hands back to bucle_RestauraVentana before it releases
        // the dc.
        bucle_ActivaVentana(principal, dc, &hv, &hdcv);
        plat_rect_t r = {0, 0, 1024, 768};
        // A plain field over the whole window, so that the images compared by the tests start from
        // a known background.
        plat_dc_rellena_rect(dc, &r, pal_Brocha(dc, 0));
        ente_shell_t sh = {};
        sh.zona_pulsacion = zona;
        sh.punto_pulsacion = punto;
        sh.modo_zoom = modo_zoom;
        sh.dibuja_zona = dibuja_zona;
        sh.cambio_ventana = cambio;
        sh.limites_totales = limites;
        sh.ventana_total = total;
        s_totales = 0;
        ente_registra(&sh);
        s_zona = ENTE_ZONA_MAPA;
        s_modo_zoom = FALSO;
        s_redibujos = s_cambios = 0;
    }
    void TearDown() override
    {
        // Boxes and zoom go first, while the test window is still active and its dc has not been
        // released; the base class goes last, since SetUp started with it.
        rf_borra_todos();
        mm_libera();
        ente_reinicia();
        d_LiberaFondos();
        bucle_RestauraVentana(principal, dc, hv, hdcv);
        plat_ventana_libera_dc(principal, dc);
        esc_Reinicia();
        PruebaDialogo::TearDown();
    }
    // Reads the rectangle row by row from the top, with x1 and y1 left out, so two images of the
    // same rectangle can be compared with == pixel by pixel. The clipping is not put back
    // afterwards: it stays off for whatever the test draws next.
    std::vector<plat_color_t> imagen(int x0, int y0, int x1, int y1)
    {
        d_Clip(CLIP_NO, 0, 0, 0, 0);   // reads see the whole client area
        std::vector<plat_color_t> v;
        for (int y = y0; y < y1; y++)
            for (int x = x0; x < x1; x++) v.push_back(plat_dc_lee_pixel(dc, x, y));
        return v;
    }
    std::vector<plat_color_t> todo() { return imagen(0, 0, d_XSIZE(), d_YSIZE()); }
    // A model point that lands on screen pixel (x, y), y from the bottom.
    static punto_t modelo(double x, double y)
    {
        // Converts in place; x and y are the function's own copies, so the caller's values stay in
        // pixels.
        esc_PixelsAPunto(&x, &y);
        return punto_t{x, y};
    }
};

TEST_F(Pantalla, DibujosXorDosVecesDejanLaImagenComoEstaba)
{
    // A known colour to look for at the end: a drawing that set its own and did not restore it
    // would show up in gcolor_actual.
    gcolor(12);
    // From p to q the line runs 200 across and 60 up, from p to r 40 across and 300 up, so the
    // double line is tried both on a flat and on a steep slope.
    punto_t p = {100, 200}, q = {300, 260}, r = {140, 500};
    const auto antes = imagen(50, 150, 420, 600);
    struct { const char *nombre; std::function<void()> dibuja; } casos[] = {
        {"linea", [&] { vikp_linea_xor(&p, &q); }},
        {"linea con marca", [&] { vikp_linea_marca_xor(&p, &q); }},
        {"linea doble", [&] { vikp_linea_doble_xor(&p, &q); }},
        {"linea doble empinada", [&] { vikp_linea_doble_xor(&p, &r); }},
        {"rectangulo", [&] { vikp_rectangulo_xor(&p, &q); }},
        {"circulo", [&] { vikp_circulo_xor(&r, 40); }},
    };
    // The cases share one reference image, so each drawing has to erase itself before the next
    // begins. The EXPECT_NE after the first call matters as much as the EXPECT_EQ after the
    // second: a function that drew nothing would pass the latter.
    for (const auto &c : casos) {
        c.dibuja();
        EXPECT_NE(imagen(50, 150, 420, 600), antes) << c.nombre;
        c.dibuja();
        EXPECT_EQ(imagen(50, 150, 420, 600), antes) << c.nombre;
    }
    EXPECT_EQ(atr_Pendientes(), 0);
    EXPECT_EQ(gcolor_actual(), 12);   // the attributes came back
}

TEST_F(Pantalla, CajaDeReferenciaBuscaElCuadranteQueCabe)
{
    // The cases put points 20, 50 and 70 pixels from the edges; in a narrow zone they would no
    // longer tell the middle from the borders, so the test stops here.
    ASSERT_GT(d_PANTXSIZE(), 200);
    const int W = d_PANTXSIZE(), H = d_PANTYSIZE();
    static const char *lineas[] = {"Extremo", "inicial", nullptr};
    // The message belongs to (x, y), and (qx, qy) is the other point. In the middle the other
    // point decides: below left gives quadrant 2, above right gives 0. Near an edge the room
    // decides: with the other point still below left, 20 pixels from the right edge the result is
    // 3, and in the upper right corner it is 0. A point outside the zone gives -1.
    struct { const char *caso; double x, y, qx, qy; int16_t dibujado, cuadrante; } casos[] = {
        {"centro, el otro abajo a la izquierda", W / 2.0, H / 2.0, W / 2.0 - 50, H / 2.0 - 50, 1, 2},
        {"centro, el otro arriba a la derecha", W / 2.0, H / 2.0, W / 2.0 + 50, H / 2.0 + 50, 1, 0},
        {"borde derecho", W - 20.0, H / 2.0, W - 70.0, H / 2.0 - 50, 1, 3},
        {"esquina superior derecha", W - 20.0, H - 20.0, W - 70.0, H - 70.0, 1, 0},
        {"esquina inferior izquierda", 20.0, 20.0, 70.0, 70.0, 1, 2},
        {"fuera de la zona", W + 50.0, H / 2.0, W / 2.0, H / 2.0, 0, -1},
    };
    const auto antes = todo();
    for (const auto &c : casos) {
        const punto_t p = modelo(c.x, c.y), q = modelo(c.qx, c.qy);
        EXPECT_EQ(rf_muestra_mensaje(lineas, &p, &q), c.dibujado) << c.caso;
        EXPECT_EQ(rf_cuadrante(), c.cuadrante) << c.caso;
        EXPECT_EQ(rf_num_mensajes(), 1) << c.caso;   // stored even when not drawn
        if (c.dibujado) {
            EXPECT_NE(todo(), antes) << c.caso;
        }
        // Needed between cases for the count as well as for the screen: the next case expects
        // exactly one stored message again.
        rf_borra_todos();
        EXPECT_EQ(todo(), antes) << c.caso;          // the screen under the box came back
    }
    EXPECT_EQ(atr_Pendientes(), 0);
}

TEST_F(Pantalla, UnaPulsacionQuitaLaCajaYLaSiguientePasadaLaRepone)
{
    static const char *lineas[] = {"Viga 3", nullptr};
    const punto_t p = modelo(300, 300), q = modelo(250, 250);
    const auto antes = todo();
    ASSERT_EQ(rf_muestra_mensaje(lineas, &p, &q), 1);
    const auto con_caja = todo();
    // The event '1' takes the box off the screen but keeps the message stored, so that the '0' of
    // the next pass can draw it again.
    rf_evento('1');
    EXPECT_TRUE(rf_ocultos());
    EXPECT_EQ(todo(), antes);
    rf_evento('0');
    EXPECT_FALSE(rf_ocultos());
    EXPECT_EQ(todo(), con_caja);     // the same box in the same place
    // prueba_informes runs the function and returns the reports raised in it, so the expected
    // complaint can be examined. The second showing must leave the screen alone, and a single
    // removal below must still bring the background back.
    auto cajas = prueba_informes([&] { rf_muestra_mensaje(lineas, &p, &q); });
    ASSERT_EQ(cajas.size(), 1u);     // shown twice without removing it first
    EXPECT_THAT(cajas[0], Informe("RF_MENS[indice].hand == 0"));
    EXPECT_EQ(todo(), con_caja);
    rf_borra_todos();
    EXPECT_EQ(todo(), antes);
}

TEST_F(Pantalla, MensajeEnSegmentoPruebaLosCuartos)
{
    static const char *lineas[] = {"A", nullptr};
    const int W = d_PANTXSIZE(), H = d_PANTYSIZE();
    // the middle lies outside the zone, the quarter point inside
    const punto_t p = modelo(W / 2.0, H / 2.0), q = modelo(W + 600.0, H / 2.0);
    EXPECT_EQ(rf_mensaje_en_segmento(lineas, &p, &q), 1);
    // Both ends lie beyond the right edge, so every point between them does too and no place is
    // left for the message.
    const punto_t a = modelo(W + 100.0, H / 2.0), b = modelo(W + 900.0, H / 2.0);
    rf_borra_todos();
    EXPECT_EQ(rf_mensaje_en_segmento(lineas, &a, &b), 0);
}

TEST_F(Pantalla, VentanaDeZoomArrastradaEnElMapa)
{
    const punto_t o = {0, 0}, e = {100, 80};
    esc_VentanaMapa(&o, &e);
    mm_ventana_inicial();
    punto_t io, ie;
    // io and ie keep the starting window to the end of the test; the frame, the previous window
    // and the way back are all compared with them.
    ASSERT_TRUE(mm_ventana_actual(&io, &ie));
    EXPECT_EQ(mm_vista_ampliada(), 0);
    EXPECT_TRUE(mm_rectangulo_dibujado(nullptr, nullptr));
    s_zona = ENTE_ZONA_MAPA;
    s_punto = {10, 10};
    // The answers of mm_evento_zoom checked in this test are 0 while the drag goes on or the event
    // is not its own, 2 when the window was zoomed, 1 when the second button drops the drag and -1
    // when it is cancelled.
    EXPECT_EQ(mm_evento_zoom('1'), 0);            // the first corner
    EXPECT_TRUE(mm_primera_esquina(nullptr));
    EXPECT_EQ(mm_evento_zoom('1'), 0);            // a second click on the first corner does not zoom
    EXPECT_TRUE(mm_primera_esquina(nullptr));
    s_punto = {30, 20};
    EXPECT_EQ(mm_evento_zoom('0'), 0);            // the rubber rectangle follows
    punto_t ro, re;
    ASSERT_TRUE(mm_rectangulo_dibujado(&ro, &re));
    s_zona = ENTE_ZONA_FUERA;                      // leaving the map
    EXPECT_EQ(mm_evento_zoom('0'), 0);
    ASSERT_TRUE(mm_rectangulo_dibujado(&ro, &re));
    EXPECT_NEAR(ro.x, io.x, 1e-9);                 // the current window's frame again
    EXPECT_NEAR(re.y, ie.y, 1e-9);
    EXPECT_TRUE(mm_primera_esquina(nullptr));      // the drag is kept
    s_zona = ENTE_ZONA_DIBUJO;                     // the drawing zone without the mode is not the drag's
    // s_modo_zoom is still FALSO from SetUp, so this click must neither close the rectangle nor
    // lose the first corner.
    EXPECT_EQ(mm_evento_zoom('1'), 0);
    EXPECT_TRUE(mm_primera_esquina(nullptr));
    s_zona = ENTE_ZONA_MAPA;
    s_punto = {40, 30};
    // The corners are (10, 10) and (40, 30). The checks below ask that the new window contain the
    // box, not that it equal it, so a window larger than the box is accepted.
    EXPECT_EQ(mm_evento_zoom('1'), 2);            // zoomed
    EXPECT_EQ(mm_vista_ampliada(), 1);
    EXPECT_FALSE(mm_primera_esquina(nullptr));
    punto_t no, ne, po, pe;
    ASSERT_TRUE(mm_ventana_actual(&no, &ne));
    ASSERT_TRUE(mm_ventana_previa(&po, &pe));
    EXPECT_NEAR(po.x, io.x, 1e-9);
    EXPECT_LE(no.x, 10 + 1e-9);                    // the dragged box lies inside the new window
    EXPECT_GE(ne.x, 40 - 1e-9);
    EXPECT_GE(ne.y, 30 - 1e-9);
    EXPECT_GT(s_redibujos, 0);
    EXPECT_EQ(mm_ventana_anterior(), 1);           // back to the previous window
    EXPECT_EQ(mm_vista_ampliada(), 0);
    ASSERT_TRUE(mm_ventana_actual(&no, &ne));
    EXPECT_NEAR(no.x, io.x, 1e-9);
    EXPECT_NEAR(ne.y, ie.y, 1e-9);
    // a drag abandoned with the second button, and one cancelled
    EXPECT_EQ(mm_evento_zoom('1'), 0);
    // The zone is still the map and the point still (40, 30), so the '1' above began a new drag.
    // Dropping it and cancelling it differ in the answer, but both forget the first corner.
    EXPECT_EQ(mm_evento_zoom('2'), 1);
    EXPECT_FALSE(mm_primera_esquina(nullptr));
    EXPECT_EQ(mm_evento_zoom('1'), 0);
    EXPECT_EQ(mm_evento_zoom(-1), -1);
    EXPECT_FALSE(mm_primera_esquina(nullptr));
    EXPECT_EQ(atr_Pendientes(), 0);
    EXPECT_GE(s_cambios, 3);
}

TEST_F(Pantalla, CancelarElArrastreDejaElMarcoDeLaVentana)
{
    const punto_t o = {0, 0}, e = {100, 80};
    esc_VentanaMapa(&o, &e);
    const auto antes = todo();
    mm_ventana_inicial();
    // The state a cancel must return to is the map with its frame, not the bare map held in antes.
    const auto con_marco = todo();
    EXPECT_NE(con_marco, antes);
    s_punto = {10, 10};
    mm_evento_zoom('1');
    s_punto = {50, 40};
    mm_evento_zoom('0');
    EXPECT_NE(todo(), con_marco);     // the rubber rectangle in place of the frame
    EXPECT_EQ(mm_evento_zoom(-1), -1);
    EXPECT_EQ(todo(), con_marco);     // byte for byte the frame again
}

TEST_F(Pantalla, SumaDeLimites)
{
    punto_t mn = {0, 0}, mx = {0, 0};
    BOOL hay = FALSO;
    // The numbers are least x, least y, greatest x and greatest y, and DBL_MAX with -DBL_MAX marks
    // an axis without extent. That axis keeps its 0 and 0. As hay is still FALSO, y takes 2 and 5
    // as they come; merged with the initial 0 its least value would have stayed 0.
    ls_suma_limites(&mn, &mx, &hay, DBL_MAX, 2, -DBL_MAX, 5);   // empty in x
    EXPECT_TRUE(hay);
    EXPECT_EQ(mn.x, 0);
    EXPECT_EQ(mx.x, 0);
    EXPECT_EQ(mn.y, 2);
    EXPECT_EQ(mx.y, 5);
    // Now hay is CIERTO and the box is merged: x goes from 0..0 to -3..7, and y from 2..5 to 2..9,
    // its least value kept because 2 is below 4.
    ls_suma_limites(&mn, &mx, &hay, -3, 4, 7, 9);
    EXPECT_EQ(mn.x, -3);
    EXPECT_EQ(mn.y, 2);
    EXPECT_EQ(mx.x, 7);
    EXPECT_EQ(mx.y, 9);
    auto cajas = prueba_informes([&] {
        BOOL no = FALSO;
        // An empty axis needs both marks. Here the least x is DBL_MAX but the greatest is 5, which
        // must be reported.
        ls_suma_limites(&mn, &mx, &no, DBL_MAX, 0, 5, 1);
    });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], Informe("ex == -DBL_MAX"));
}

TEST_F(Pantalla, TamanyoDeLosRotulos)
{
    ro_inicia(1, 0, 7);
    EXPECT_GT(ro_tam_letra(), 0);
    if (d_TAMPANT() != 2) {
        EXPECT_GE(ro_tam_letra(), 12);
    }
    treponer();
    // The label is drawn after treponer, with a null argument. At least one report is asked of the
    // whole sequence; neither its text nor the call that raises it is checked.
    auto cajas = prueba_informes([] { ro_inicia(0.6, 0.6, 7); treponer(); ro_dibuja_rotulo(vplan_salida_actual(), nullptr, "x"); });
    EXPECT_FALSE(cajas.empty());
}

TEST_F(Pantalla, LasPlantillasSeDibujanSoloCuandoSeMuestran)
{
    const punto_t o = {0, 0}, e = {100, 80};
    esc_CambiaVentanaPantalla(&o, &e);
    dxc_inicia(CIERTO);
    ASSERT_TRUE(dxc_crea_juego(PRUEBA_JUEGO));
    // The horizontal line at y = 40 passes through (50, 40), the middle of the window set above,
    // and it is that point's pixel that is read below.
    anyade_dibujo({L(10, 40, 90, 40), arco('C', 50, 40, 200, 0, 0, 0)}, 10, 40, 90, 40);
    ASSERT_TRUE(dxc_pon_capa(0, 0, 96, 1));
    double x = 50, y = 40;
    esc_PuntoAPixels(&x, &y);
    // esc_PuntoAPixels counts rows from the bottom and plat_dc_lee_pixel from the top: with 768
    // rows, row 0 becomes 767.
    const int px = static_cast<int>(x), py = d_YSIZE() - 1 - static_cast<int>(y);
    const auto antes = todo();
    dxc_dibuja_plantillas(vplan_salida_actual());
    EXPECT_EQ(todo(), antes);                          // templates not shown
    // A global switch, set back to 0 at the end so that templates do not appear in later tests of
    // the same run.
    plantillasDXF = 1;
    dxc_dibuja_plantillas(vplan_salida_actual());
    // This pixel is read directly and not through imagen, so the clipping has to be lifted here.
    d_Clip(CLIP_NO, 0, 0, 0, 0);
    EXPECT_EQ(plat_dc_lee_pixel(dc, px, py), pal_Color(1));
    EXPECT_EQ(atr_Pendientes(), 0);
    dxc_termina();
    plantillasDXF = 0;
}

TEST_F(Pantalla, AjustarLaVistaTrasUnZoomSoloRedibuja)
{
    const punto_t o = {0, 0}, e = {100, 80};
    esc_VentanaMapa(&o, &e);
    mm_ventana_inicial();
    s_min = {10, 10};
    s_max = {20, 20};
    // The calls above may already have redrawn, so only the difference counts.
    const int r0 = s_redibujos;
    ls_ajusta_vista();                  // inside the window: a redraw
    EXPECT_EQ(s_redibujos, r0 + 1);
    EXPECT_EQ(s_totales, 0);
    s_max = {5000, 5000};
    ls_ajusta_vista();                  // out of view: the whole model
    EXPECT_EQ(s_totales, 1);
    s_zona = ENTE_ZONA_MAPA;
    s_punto = {10, 10};
    mm_evento_zoom('1');
    s_punto = {40, 30};
    ASSERT_EQ(mm_evento_zoom('1'), 2);
    // The limits still reach (5000, 5000), which took the whole model a moment ago. That s_totales
    // stays at 1 is therefore due to the zoom, and once mm_ventana_anterior undoes it the same
    // limits raise the count to 2.
    ls_ajusta_vista();                  // after a window zoom: only a redraw
    EXPECT_EQ(s_totales, 1);
    ls_ajusta_vista_margen();
    EXPECT_EQ(s_totales, 1);
    mm_ventana_anterior();              // the flag takes its former value
    ls_ajusta_vista();
    EXPECT_EQ(s_totales, 2);
}

}   // namespace
