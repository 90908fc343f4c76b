// The status line and its bars: layout and hit test, read-outs, the grid and
// orthogonal rule, the modes and the rotation through two points.
#include "prueba_entorno.h"

#include <cfloat>
#include <cmath>

namespace {

// The tests of this class call arranca themselves, while those of LineaEstado find the environment
// already running.
class Barras : public PruebaEntorno {};

TEST_F(Barras, BotonesDeTextoCada20PixelesYSeparadorNuncaTocado)
{
    arranca();
    lsb_barra_t *b = lsb_crea();
    b->ux = 8;
    b->uy = 16;
    lsb_pon_posicion(0, 0, b);   // lays out with the cell given
    // The second character serves as the identifier, so a hit on "vA" answers 'A'. It also keeps
    // "vD" and "Rd" apart, as 'D' and 'd'.
    for (const char *t : {"vA", "vC"}) lsb_anyade_boton(t, static_cast<uint16_t>(t[1]), b);
    lsb_anyade_separador(b);
    for (const char *t : {"vD", "Rd"}) lsb_anyade_boton(t, static_cast<uint16_t>(t[1]), b);
    ASSERT_EQ(b->nbotones, 5);
    // With a cell of 8 by 16 a label of two characters is 16 wide, and 4 pixels separate
    // neighbours: the first two boxes begin at 4 and 24. Past the separator the next begins at 52,
    // that is 24 + 16 + 4 + 4 + 4.
    EXPECT_EQ(b->botones[0]->x, 4);
    EXPECT_EQ(b->botones[0]->ancho, 16);
    EXPECT_EQ(b->botones[1]->x - b->botones[0]->x, 20);
    EXPECT_EQ(b->botones[2]->ancho, 4);   // the separator
    EXPECT_EQ(b->botones[3]->x - b->botones[1]->x, 28);
    EXPECT_EQ(b->botones[0]->alto, 16);
    EXPECT_EQ(b->alto, 16 + 2 * 2 + 4);
    // hits: pointer rows count from the bottom
    int16_t fila = static_cast<int16_t>(d_YSIZE() - 1 - (b->botones[0]->y + 4));
    const lsb_boton_t *a = b->botones[0];
    EXPECT_EQ(lsb_boton_en_punto(a->x + 5, fila, b), 'A');
    // The sensitive area reaches two pixels beyond the box. With the box at x = 4, column 2 still
    // hits and column 1 does not; above it the row y - 2 hits and the next one up, encima + 1,
    // misses.
    EXPECT_EQ(lsb_boton_en_punto(a->x - 2, fila, b), 'A');
    EXPECT_EQ(lsb_boton_en_punto(a->x - 3, fila, b), LSB_SEPARADOR);
    int16_t encima = static_cast<int16_t>(d_YSIZE() - 1 - (a->y - 2));
    EXPECT_EQ(lsb_boton_en_punto(a->x + 5, encima, b), 'A');
    EXPECT_EQ(lsb_boton_en_punto(a->x + 5, static_cast<int16_t>(encima + 1), b), LSB_SEPARADOR);
    const lsb_boton_t *sep = b->botones[2];
    for (int x = sep->x; x < sep->x + sep->ancho; x++)
        EXPECT_EQ(lsb_boton_en_punto(static_cast<int16_t>(x), fila, b), LSB_SEPARADOR) << x;
    // A bar with nothing but a separator: the search has no button to fall back on and must still
    // answer LSB_SEPARADOR.
    lsb_barra_t *solo = lsb_crea();
    solo->ux = 8;
    solo->uy = 16;
    lsb_anyade_separador(solo);
    EXPECT_EQ(lsb_boton_en_punto(solo->botones[0]->x + 1, fila, solo), LSB_SEPARADOR);
    lsb_libera(solo);
    lsb_libera(b);
}

TEST_F(Barras, PulsarUnBotonEncendidoNoLoMuestraPulsado)
{
    arranca();
    // Being on takes precedence over being pressed: lsb_pulsa leaves a PB_ACTIVO button as it is,
    // while one in state 0 goes to PB_PULSADO and back.
    lsb_pon_estado(PB_ACTIVO, 17, lsv_barBotones);
    lsb_pulsa(CIERTO, 17, lsv_barBotones);
    EXPECT_EQ(lsb_boton(17, lsv_barBotones)->estado, PB_ACTIVO);
    lsb_pon_estado(0, 9, lsv_barBotones);
    lsb_pulsa(CIERTO, 9, lsv_barBotones);
    EXPECT_EQ(lsb_boton(9, lsv_barBotones)->estado, PB_PULSADO);
    lsb_pulsa(FALSO, 9, lsv_barBotones);
    EXPECT_EQ(lsb_boton(9, lsv_barBotones)->estado, 0);
    lsb_pulsa(CIERTO, 7, lsv_barBotones);   // a literal stays as it is
    EXPECT_EQ(lsb_boton(7, lsv_barBotones)->estado, PB_PULSADO);
}

TEST_F(Barras, TextoDeOtraLongitudSeRechaza)
{
    arranca();
    // The label in place sets the length. "x" has one character, so "xx" is refused and the old
    // text stays, while "+" replaces it.
    lsb_pon_texto("xx", 17, lsv_barBotones);
    EXPECT_STREQ(lsb_boton(17, lsv_barBotones)->texto, "x");
    lsb_pon_texto("+", 17, lsv_barBotones);
    EXPECT_STREQ(lsb_boton(17, lsv_barBotones)->texto, "+");
    // An unknown identifier gives a null pointer, so a caller that cannot be sure of the number
    // has to test the result.
    EXPECT_EQ(lsb_boton(99, lsv_barBotones), nullptr);
}

TEST_F(Barras, LasTresBarrasSeColocanYLaExtensionLasContiene)
{
    arranca();
    int16_t xs, ys, ws, hs, xl, yl, wl, hl, xb, yb, wb, hb;
    lsb_posicion(lsv_barSistema, &xs, &ys, &ws, &hs);
    lsb_posicion(lsv_barLiterales, &xl, &yl, &wl, &hl);
    lsb_posicion(lsv_barBotones, &xb, &yb, &wb, &hb);
    // The system bar stands at the left; the literals begin where it ends, at the top, and the
    // buttons lie under the literals.
    EXPECT_EQ(xs, 0);
    EXPECT_EQ(xl, ws);
    EXPECT_EQ(yl, 0);
    EXPECT_EQ(xb, xl);
    EXPECT_EQ(yb, hl);
    if (hs < hl + hb) {
        // A system bar lower than the other two together is centred against them: a height of 30
        // beside 24 + 24 puts it at row 9.
        EXPECT_EQ(ys, (hl + hb - hs) / 2);
    }
    int16_t ox, oy, ex, ey, ox2, oy2, ex2, ey2;
    ls_extension(&ox, &oy, &ex, &ey);
    ls_RectanguloLinStat(&ox2, &oy2, &ex2, &ey2);
    EXPECT_EQ(ox, 0);
    EXPECT_EQ(oy, 0);
    // The extension gives the last pixel, not the one after it. Bars ending at 700 and 640 make ex
    // 699, and the width below is again 699 - 0 + 1 = 700.
    EXPECT_EQ(ex, std::max<int16_t>(xl + wl, xb + wb) - 1);
    EXPECT_EQ(ey, std::max<int16_t>(ys + hs, hl + hb) - 1);
    EXPECT_EQ(ox2, ox);
    EXPECT_EQ(ex2, ex);
    EXPECT_EQ(ey2, ey);
    EXPECT_EQ(d_ESTXSIZE(), ex - ox + 1);   // the zone layout took it
}

// Every button and literal of the three bars, on the 1024 x 768 screen of
// the floor programs: drawn with its frame, the frame is a whole ring and no
// pixel of the label drawn without it goes missing (a label as wide as its
// box keeps its first and last columns).
TEST_F(Barras, LasEtiquetasNoTocanElMarco)
{
    arranca();
    // Takes the picture of the whole window, so client coordinates must be shifted by the distance
    // from the window's corner to the client origin, both in screen coordinates. With the window
    // at 100 and the client area at 104, client column 10 is column 14 of the picture. The picture
    // is released before returning; only the copied colours leave.
    auto imagen = [&](plat_rect_t *caja) {
        plat_imagen_t *img = plat_ventana_imagen(s_WinProg.hWndMain);
        plat_rect_t r;
        plat_ventana_rect(s_WinProg.hWndMain, &r);
        plat_punto_t o = {0, 0};
        plat_ventana_cliente_a_pantalla(s_WinProg.hWndMain, &o);
        std::vector<plat_color_t> v;
        for (int y = caja->arr; y < caja->abj; y++)
            for (int x = caja->izq; x < caja->der; x++) v.push_back(plat_imagen_color(img, o.x - r.izq + x, o.y - r.arr + y));
        plat_imagen_libera(img);
        return v;
    };
    int vistos = 0;
    for (lsb_barra_t *bar : {lsv_barSistema, lsv_barLiterales, lsv_barBotones}) {
        for (int16_t i = 0; i < bar->nbotones; i++) {
            const lsb_boton_t *b = bar->botones[i];
            if (b->tipo == LSB_SEPARADOR_TIPO) continue;
            SCOPED_TRACE(b->texto != nullptr ? b->texto : "drawn button " + std::to_string(b->id));
            // the box and two pixels round it, where the frame may go
            plat_rect_t zona = {b->x - 2, b->y - 2, b->x + b->ancho + 2, b->y + b->alto + 2};
            const int w = zona.der - zona.izq, h = zona.abj - zona.arr;
            // The field is laid once, before both drawings. The framed one goes over the unframed
            // one, so whatever differs between solo and con was put there by the frame.
            d_RellenaRectangulo(col_Colores.bglinstat, static_cast<int16_t>(zona.izq), static_cast<int16_t>(zona.arr),
                                static_cast<int16_t>(w), static_cast<int16_t>(h));
            lsb_dibuja_boton(b, FALSO);
            const std::vector<plat_color_t> solo = imagen(&zona);
            lsb_dibuja_boton(b, CIERTO);
            const std::vector<plat_color_t> con = imagen(&zona);
            // The zone starts two pixels outside the box, so the box's corner is row 2, column 2.
            // For a box 16 wide w is 20 and the index 42. Its colour is taken as the field's, and
            // what differs from it inside the box counts as label.
            const plat_color_t fondo = solo[static_cast<size_t>(2 * w + 2)];   // the box's top left corner
            // the frame: what drawing it changed (a line of the field's own colour changes nothing)
            int x0 = w, y0 = h, x1 = -1, y1 = -1;
            for (int y = 0; y < h; y++)
                for (int x = 0; x < w; x++)
                    if (con[static_cast<size_t>(y * w + x)] != solo[static_cast<size_t>(y * w + x)])
                        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            // When no pixel differs x1 stays at -1 and the bounds mean nothing, so the test stops
            // before using them.
            ASSERT_GE(x1, 0) << "no frame drawn";
            int tinta = 0;
            for (int y = 2; y < h - 2; y++)
                for (int x = 2; x < w - 2; x++) {
                    const size_t k = static_cast<size_t>(y * w + x);
                    if (solo[k] == fondo) continue;
                    tinta++;
                    // Strictly inside: with the frame on columns 1 and 18, label pixels on columns
                    // 2 to 17 pass and one on column 18 fails. The comparison after it also finds
                    // a pixel within those bounds that drawing the frame has changed.
                    EXPECT_TRUE(x > x0 && x < x1 && y > y0 && y < y1) << "label pixel " << x - 2 << "," << y - 2
                                                                      << " on the frame";
                    EXPECT_EQ(con[k], solo[k]) << "label pixel " << x - 2 << "," << y - 2 << " covered";
                }
            // Counts the buttons with at least one label pixel. Without it a blank picture would
            // pass, because the checks above are skipped for pixels of the field's colour.
            vistos += tinta > 0;
        }
    }
    EXPECT_GE(vistos, 15);   // labels and faces were drawn at all
}

class LineaEstado : public PruebaEntorno {
protected:
    void SetUp() override
    {
        PruebaEntorno::SetUp();
        arranca();
    }
    punto_t ajusta(double x, double y)
    {
        punto_t p = {x, y};
        // The adjusted point is a new one that the caller must release, so its value is copied
        // before p_libera.
        punto_t *a = ls_ajusta_punto(&p);
        punto_t r = *a;
        p_libera(a);
        return r;
    }
    void origen(double x, double y)
    {
        punto_t p = {x, y};
        ls_pon_punto_origen(&p);
    }
    // Clicks the middle of the button's box, so the press goes through the pointer's usual path
    // and not straight to the button's function. Identifier 1 is looked for in the system bar and
    // the others in the button bar. A failed ASSERT leaves only this helper; the calling test goes
    // on.
    void pulsa(uint16_t id)
    {
        lsb_barra_t *bar = id == 1 ? lsv_barSistema : lsv_barBotones;
        lsb_boton_t *b = lsb_boton(id, bar);
        ASSERT_NE(b, nullptr);
        clic(b->x + b->ancho / 2, b->y + b->alto / 2);
    }
};

TEST_F(LineaEstado, RejillaYOrtogonal)
{
    // Each coordinate goes to the nearest multiple of the step. 1.234 / 0.05 is 24.68, so 25 steps
    // make 1.25; 0.024 / 0.05 is 0.48, which goes to 0. Negative values mirror the positive ones.
    struct {
        double paso, x, y, ex, ey;
    } rejilla[] = {{0.05, 1.234, 5.678, 1.25, 5.7}, {1, 1.234, 5.678, 1, 6}, {0.05, -1.234, 0.024, -1.25, 0.0}};
    for (const auto &c : rejilla) {
        ls_pon_paso(c.paso);
        punto_t r = ajusta(c.x, c.y);
        EXPECT_NEAR(r.x, c.ex, 1e-9) << c.paso;
        EXPECT_NEAR(r.y, c.ey, 1e-9) << c.paso;
    }
    ls_pon_paso(1);
    ls_ortogonal_on();
    punto_t sin_origen = ajusta(3, 2);   // without an origin orthogonal changes nothing
    EXPECT_EQ(sin_origen.x, 3);
    EXPECT_EQ(sin_origen.y, 2);
    origen(0, 0);
    // The longer offset from the origin stays and the other becomes zero, compared without sign:
    // (-3, 1) gives (-3, 0). On a tie the vertical wins, so (2, 2) gives (0, 2).
    struct {
        double x, y, ex, ey;
    } orto[] = {{3, 2, 3, 0}, {2, 3, 0, 3}, {2, 2, 0, 2}, {-3, 1, -3, 0}};
    for (const auto &c : orto) {
        punto_t r = ajusta(c.x, c.y);
        EXPECT_EQ(r.x, c.ex) << c.x << " " << c.y;
        EXPECT_EQ(r.y, c.ey) << c.x << " " << c.y;
    }
    // Suspending does not forget the mode: (3, 2) keeps its y meanwhile, and is flattened again
    // after resuming without another ls_ortogonal_on.
    ls_suspende_ortogonal();
    EXPECT_EQ(ajusta(3, 2).y, 2);
    ls_reanuda_ortogonal();
    EXPECT_EQ(ajusta(3, 2).y, 0);
}

TEST_F(LineaEstado, ElBotonDelPasoRecorreLaTabla)
{
    EXPECT_EQ(ls_paso(), 0.05);
    EXPECT_STREQ(lsb_boton(8, lsv_barBotones)->texto, "0.050");
    std::vector<std::string> vistos;
    // Starting from 0.050, four presses reach 1.000 and the fifth wraps round to 0.001.
    for (int i = 0; i < 5; i++) {
        pulsa(8);
        vistos.push_back(lsb_boton(8, lsv_barBotones)->texto);
    }
    EXPECT_EQ(vistos, (std::vector<std::string>{"0.100", "0.250", "0.500", "1.000", "0.001"}));
    EXPECT_EQ(ls_paso(), 0.001);
}

TEST_F(LineaEstado, FormatoDeLasLecturas)
{
    // A reading has six characters. 0.5 is padded to " 0.500" and 99.999 fits exactly; larger
    // values lose their decimals, as 12345.678 becomes " 12346". -99999.9 would round to -100000,
    // seven characters, and so gives NOCABE.
    struct {
        double v;
        const char *t;
    } casos[] = {{12345.678, " 12346"}, {1234567.8, "NOCABE"}, {0.5, " 0.500"}, {-12.5, "-12.500"}, {99.999, "99.999"},
                 {-1234.4, " -1234"}, {-99999.9, "NOCABE"}};
    for (const auto &c : casos) {
        char b[16];
        ls_formatea_valor(c.v, b);
        std::string esperado = c.t;
        if (esperado == "-12.500") esperado = "-12.50";   // seven characters do not fit
        EXPECT_EQ(std::string(b), esperado) << c.v;
    }
}

TEST_F(LineaEstado, LongitudYAnguloDesdeElOrigen)
{
    origen(0, 0);
    // The angle is signed and measured from the positive x axis: (0, -1) is -90 and not 270. With
    // the cursor on the origin the length is 0 and the angle is given as 0.
    struct {
        double x, y, l, grados;
    } casos[] = {{-1, 0, 1, 180}, {0, -1, 1, -90}, {3, 4, 5, 53.13}, {0, 0, 0, 0}};
    for (const auto &c : casos) {
        punto_t p = {c.x + 1e-3, 0};   // a different point first, so the read-out changes
        ls_pon_cursor(&p);
        punto_t q = {c.x, c.y};
        ls_pon_cursor(&q);
        double dx, dy, l, a;
        ls_relativos(&dx, &dy, &l, &a);
        EXPECT_NEAR(l, c.l, 1e-9);
        EXPECT_NEAR(a * 180 / M_PI, c.grados, 0.01);
    }
}

TEST_F(LineaEstado, IncrementosSoloConOrigen)
{
    ls_pon_paso(1);
    // State 1 marks a button that cannot be used yet: without an origin the press on 13 changes
    // nothing. Once there is an origin the state is 0, and 2 while the option is on.
    for (uint16_t id : {13, 14, 15}) EXPECT_EQ(ls_estado_boton(id), 1) << id;
    pulsa(13);
    EXPECT_FALSE(ls_incremento_x());
    origen(1, 1);
    EXPECT_EQ(ls_estado_boton(13), 0);
    pulsa(13);
    EXPECT_TRUE(ls_incremento_x());
    EXPECT_EQ(ls_estado_boton(13), 2);
    // The options exclude each other: switching on the one of button 15 switches off that of 13,
    // and a second press leaves both off.
    pulsa(15);
    EXPECT_FALSE(ls_incremento_x());
    EXPECT_TRUE(ls_incremento_xy());
    pulsa(15);
    EXPECT_FALSE(ls_incremento_xy());
}

// Registered as ls_editando_csm, it says that annotations are being edited, so the entry mode can
// be tried here without a record.
static BOOL editando(void) { return CIERTO; }

TEST_F(LineaEstado, ModosExcluyentesYEntradaDeAnotacionesSuspendida)
{
    entx_ganchos_t g = {};
    g.ls_editando_csm = editando;
    entx_registra(&g);
    // Each mode switched on ends the one before it. That is why a single ls_giro_off at the end is
    // enough to unlock the options.
    ls_zoom_on();
    EXPECT_TRUE(ls_opciones_bloqueadas());
    ls_origen_on();
    EXPECT_FALSE(ls_zoom_activo());
    EXPECT_TRUE(ls_origen_activo());
    ls_giro_on();
    EXPECT_FALSE(ls_origen_activo());
    ls_giro_off();
    EXPECT_FALSE(ls_opciones_bloqueadas());

    ls_entrada_csm_on();
    EXPECT_TRUE(ls_entrando_csm());
    EXPECT_TRUE(ls_csm_visibles());
    EXPECT_EQ(ls_estado_boton(1), 2);
    // Zoom does not end the annotation entry, it only suspends it: the entry stays active but is
    // no longer receiving, and button 1 goes from state 2 to 5. When zoom ends the entry resumes
    // by itself, and the options stay locked because the entry locks them too.
    ls_zoom_on();
    EXPECT_FALSE(ls_entrando_csm());
    EXPECT_TRUE(ls_entrada_csm_activa());
    EXPECT_EQ(ls_estado_boton(1), 5);
    ls_zoom_off();
    EXPECT_TRUE(ls_entrando_csm());
    EXPECT_TRUE(ls_opciones_bloqueadas());
    ls_csm_visibles_off();   // refused while entering annotations
    EXPECT_TRUE(ls_csm_visibles());
    ls_entrada_csm_off();
    EXPECT_FALSE(ls_opciones_bloqueadas());
    ls_csm_visibles_off();
    EXPECT_FALSE(ls_csm_visibles());
}

static double s_p[4];
// Stands for the picking of two points: it delivers both at once from s_p and answers 2. For the
// key -1 it answers 1 and leaves the outputs untouched.
static int dos_puntos(int tecla, double *x1, double *y1, double *x2, double *y2)
{
    if (tecla == -1) return 1;
    *x1 = s_p[0];
    *y1 = s_p[1];
    *x2 = s_p[2];
    *y2 = s_p[3];
    return 2;
}

TEST_F(LineaEstado, GiroPorDosPuntos)
{
    entx_ganchos_t g = {};
    g.ls_dos_puntos_giro = dos_puntos;
    entx_registra(&g);
    const double r = sqrt(0.5);
    // Only the direction between the points counts: (1, 1) gives cosine and sine 0.707 whatever
    // its length. Type 0 is no rotation, 1 the quarter turn of (0, 1), and 2 the other directions
    // tried here. An offset of 0.001 in 1 is taken as no rotation, with cosine and sine 1 and 0.
    struct {
        double x2, y2;
        int16_t tipo;
        double c, s;
    } casos[] = {{1, 1, 2, r, r}, {0, 1, 1, 0, 1}, {0, -1, 2, 0, -1}, {-1, 0, 2, -1, 0}, {1, 0, 0, 1, 0},
                 {1, 0.001, 0, 1, 0}};
    for (const auto &c : casos) {
        // The first point is away from (0, 0), so that using the second point alone would show:
        // for the case (0, 1) the point (2, 4) would give a cosine of 0.447 and not 0.
        s_p[0] = 2;
        s_p[1] = 3;
        s_p[2] = 2 + c.x2;
        s_p[3] = 3 + c.y2;
        // Needed in every turn, because the event that completes the rotation also ends the mode.
        ls_giro_on();
        EXPECT_EQ(ls_giro_evento('1'), 2);
        EXPECT_FALSE(ls_giro_activo());
        int16_t tipo;
        double co, se;
        esc_GetGiro(&tipo, &co, &se);
        EXPECT_EQ(tipo, c.tipo) << c.x2 << " " << c.y2;
        EXPECT_NEAR(co, c.c, 1e-9);
        EXPECT_NEAR(se, c.s, 1e-9);
        // The label only tells rotated from not rotated: types 1 and 2 share one text.
        EXPECT_STREQ(lsb_boton(23, lsv_barBotones)->texto, tipo == 0 ? "\xC0" : "\xDA");
    }
}

TEST_F(LineaEstado, PulsarElOrigenYElegirUnPunto)
{
    ls_pon_paso(1);
    pulsa(18);
    EXPECT_TRUE(ls_origen_activo());
    // The zone's position counts from the bottom and the click's row from the top. With 768 rows,
    // a zone starting at 100 and 600 high has its middle at row 768 - 400 = 368.
    int px = d_PANTX() + d_PANTXSIZE() / 2, py = d_YSIZE() - (d_PANTY() + d_PANTYSIZE() / 2);
    clic(px, py);
    EXPECT_FALSE(ls_origen_activo());
    // The test stops here when there is no origin, because the point asked for next is
    // dereferenced. That point belongs to the caller and is released at the end.
    ASSERT_TRUE(ls_hay_origen());
    punto_t *o = ls_punto_origen();
    const menu_puntero_t *p = menu_puntero();
    EXPECT_EQ(o->x, p->xmetros);
    EXPECT_EQ(o->y, p->ymetros);
    EXPECT_EQ(o->x, std::floor(o->x));   // on the grid of step 1
    p_libera(o);
}

TEST_F(LineaEstado, DeshacerSinNadaSoloRedibuja)
{
    EXPECT_EQ(ls_estado_boton(25), 1);
    EXPECT_EQ(ls_estado_boton(26), 1);
    // State 1 is the same unusable state as that of the increments without an origin; the press
    // must leave the button in it and not looking pressed.
    pulsa(25);
    EXPECT_EQ(lsb_boton(25, lsv_barBotones)->estado, 1);
}

TEST_F(LineaEstado, LaLecturaDelCursorSigueAlPuntero)
{
    ls_pon_paso(1);
    int px = d_PANTX() + 200, py = d_YSIZE() - (d_PANTY() + 200);
    mueve(px, py);
    EXPECT_EQ(menu_zona_pulsacion(), MENU_ZONA_PANTALLA);
    const menu_puntero_t *p = menu_puntero();
    double dx, dy, l, a;
    // The origin is set after the move, so the relative reading must be worked out again from the
    // cursor already known. With the origin at (0, 0) it equals the pointer's own coordinates.
    origen(0, 0);
    ls_relativos(&dx, &dy, &l, &a);
    EXPECT_EQ(dx, p->xmetros);
    EXPECT_EQ(dy, p->ymetros);
}

}   // namespace
