// Text menus, pointer zones, menu control and the pick state of options.
#include "prueba_entorno.h"
#include "plat_tableta.h"
#include "listas.h"
#include "recintos.h"
#include "prueba_informes.h"

#include <algorithm>
#include <cfloat>

namespace {

static std::vector<std::string> s_llamadas;
static int s_fin_primera = 0;

static int registra(const char *nombre, char tecla, int opcion)
{
    char t[64];
    snprintf(t, sizeof t, "%s %c %d", nombre, tecla, opcion);
    s_llamadas.push_back(t);
    return opcion == -1 ? -1 : 0;
}
static int op_a(char t, int o, void *) { return registra("a", t, o); }
static int op_b(char t, int o, void *) { return registra("b", t, o); }
static int op_c(char t, int o, void *) { return registra("c", t, o); }
// A one-shot option that hands back to the option running before it (as
// saving does).
static int op_vuelve(char t, int o, void *)
{
    registra("v", t, o);
    if (o == -1) return -1;
    return ctrlm_reactiva_anterior(NULL) ? 1 : -1;
}
static int op_una_vez(char t, int o, void *)
{
    registra("u", t, o);
    s_fin_primera++;
    return -1;
}

#define OP(t, f) {-1, MENU_TEXTO_FIJO, const_cast<char *>(t), MENU_HABILITADA, f}
#define FIN {-1, MENU_TEXTO_FIJO, nullptr, MENU_FIN, nullptr}

class Menus : public PruebaEntorno {
protected:
    opcion_menu_t m0[8] = {OP("A", op_a), OP("B", op_b), {-1, MENU_TEXTO_FIJO, const_cast<char *>("Apagada"), MENU_DESHABILITADA, op_c},
                           OP("Una vez", op_una_vez), FIN};
    opcion_menu_t m1[4] = {OP("C", op_c), OP("A2", op_a), OP("Vuelve", op_vuelve), FIN};
    void SetUp() override
    {
        PruebaEntorno::SetUp();
        s_llamadas.clear();
        s_fin_primera = 0;
        const opcion_menu_t *const m[2] = {m0, m1};
        arranca(m);
        ctrlm_usa_contexto_programa(0);
    }
    void derecho_en_menu()
    {
        int x, y;
        centro_opcion(menu_actual(), 0, &x, &y);
        clic(x, y, 1);
    }
    bool hubo(const std::string &l) { return std::find(s_llamadas.begin(), s_llamadas.end(), l) != s_llamadas.end(); }
};

TEST_F(Menus, SieteOpcionesEnDoscientosPixeles)
{
    // a client size whose menu zone is 200 pixels high, on a screen of size class 0 or 1
    bool hallado = false;
    for (int16_t w = 700; w < 1000 && !hallado; w++)
        for (int16_t h = 200; h < 700 && !hallado; h++) {
            d_DefineTamanyo(w, h);
            d_DefineZonas(0, ls_extension);
            hallado = d_MENUYSIZE() == 200 && d_TAMPANT() != 2;
        }
    ASSERT_TRUE(hallado);
    ASSERT_NE(d_TAMPANT(), 2);
    opcion_menu_t siete[8];
    for (int i = 0; i < 7; i++) siete[i] = OP("x", op_a);
    siete[7] = FIN;
    std::vector<int> tops, altos;
    for (int i = 0; i < 7; i++) {
        int16_t x, y, w, a;
        ASSERT_TRUE(menu_caja_opcion(siete, i, &x, &y, &w, &a));
        tops.push_back(y);
        altos.push_back(a);
        EXPECT_EQ(x, 1);
        EXPECT_EQ(w, d_MENUXSIZE() - 2);
    }
    EXPECT_EQ(altos, (std::vector<int>{29, 29, 28, 28, 28, 28, 28}));
    EXPECT_EQ(tops, (std::vector<int>{1, 30, 59, 87, 115, 143, 171}));
    // hiding one lays the others out again: 198 / 6 = 33 each
    siete[3].selec = MENU_OCULTA;
    EXPECT_FALSE(menu_caja_opcion(siete, 3, nullptr, nullptr, nullptr, nullptr));
    int16_t y, a;
    menu_caja_opcion(siete, 4, nullptr, &y, nullptr, &a);
    EXPECT_EQ(a, 33);
    EXPECT_EQ(y, 1 + 3 * 33);
    // the hit test finds each box, and nothing outside the zone
    punto_t p = {static_cast<double>(d_MENUX() + 5), static_cast<double>(d_MENUY() + d_MENUYSIZE() - 1 - 40)};
    EXPECT_EQ(menu_opcion_en_punto(siete, &p), 1);
    punto_t fuera = {static_cast<double>(d_MENUX() - 1), p.y};
    EXPECT_EQ(menu_opcion_en_punto(siete, &fuera), -1);
}

TEST_F(Menus, OcultarUnaOpcionDelMenuMostradoLoRecoloca)
{
    int16_t a0, a1;
    menu_caja_opcion(menus[0], 0, nullptr, nullptr, nullptr, &a0);
    EXPECT_EQ(menu_oculta_opcion(1, menus[0]), 1);
    EXPECT_EQ(menu_oculta_opcion(1, menus[0]), 0);   // hidden already
    menu_caja_opcion(menus[0], 0, nullptr, nullptr, nullptr, &a1);
    EXPECT_GT(a1, a0);
    EXPECT_EQ(menu_activa_opcion(0, menus[0]), 0);     // enabled already
    EXPECT_EQ(menu_desactiva_opcion(2, menus[0]), 0);  // not enabled
    EXPECT_EQ(menu_oculta_opcion(MENU_NUMOPS, menus[0]), 0);   // no index past the menu
}

TEST_F(Menus, ElSegundoBotonMuestraElOtroMenuSalvoVacio)
{
    EXPECT_EQ(menu_actual(), 0);
    derecho_en_menu();
    EXPECT_EQ(menu_actual(), 1);
    EXPECT_EQ(menu_mostrado(), menus[1]);
    derecho_en_menu();
    EXPECT_EQ(menu_actual(), 0);
    // with the other menu empty the menu shown stays
    ctrlm_vacia_menus();
    const opcion_menu_t *const solo[2] = {m0, nullptr};
    ctrlm_pon_menus(solo);
    derecho_en_menu();
    EXPECT_EQ(menu_actual(), 0);
    EXPECT_EQ(menu_mostrado(), menus[0]);
}

TEST_F(Menus, ElegirUnaOpcionApagadaNoSeleccionaNiSuena)
{
    int pitidos = plat_num_pitidos();
    elige(0, 2);
    EXPECT_EQ(menu_seleccionada(), -1);
    EXPECT_EQ(plat_num_pitidos(), pitidos);
    EXPECT_TRUE(s_llamadas.empty());
    int m, i;
    ctrlm_opcion_actual(&m, &i);
    EXPECT_EQ(i, -1);
}

TEST_F(Menus, VolverAElegirLaOpcionEnCursoNoLaReinicia)
{
    elige(0, 0);
    EXPECT_TRUE(hubo("a 0 0"));
    EXPECT_EQ(menu_seleccionada(), 0);
    elige(0, 0);
    EXPECT_FALSE(hubo("a 0 -1"));   // never ended, so never started again
    EXPECT_EQ(menu_seleccionada(), 0);
}

TEST_F(Menus, ElMismoIndiceEnElOtroMenuTerminaYEmpieza)
{
    elige(0, 0);
    s_llamadas.clear();
    derecho_en_menu();
    elige(1, 0);
    auto fin = std::find(s_llamadas.begin(), s_llamadas.end(), "a 0 -1");
    ASSERT_NE(fin, s_llamadas.end());
    ASSERT_NE(fin + 1, s_llamadas.end());
    EXPECT_EQ(*(fin + 1), "c 0 0");   // in the same pass, with the no-button key
    int m, i;
    ctrlm_opcion_actual(&m, &i);
    EXPECT_EQ(m, 1);
    EXPECT_EQ(i, 0);
}

TEST_F(Menus, UnaOpcionQueTerminaEnSuPrimeraLlamada)
{
    elige(0, 3);
    pasa();
    EXPECT_EQ(s_fin_primera, 1);
    EXPECT_EQ(menu_seleccionada(), -1);
    int m, i;
    ctrlm_opcion_actual(&m, &i);
    EXPECT_EQ(i, -1);
    EXPECT_EQ(ctrlm_reactiva_anterior(&contexto), 1);
    pasa();
    mueve(10, 300);
    EXPECT_EQ(s_fin_primera, 2);
}

// A one-shot row of the second menu that hands back to the option running
// before it: that option runs again, and the second menu, which the user
// brought up, stays shown.
TEST_F(Menus, VolverALaOpcionAnteriorDejaElMenuElegido)
{
    elige(0, 0);
    derecho_en_menu();
    ASSERT_EQ(menu_actual(), 1);
    s_llamadas.clear();
    elige(1, 2);
    EXPECT_TRUE(hubo("v 0 2"));
    int m, i;
    ctrlm_opcion_actual(&m, &i);
    EXPECT_EQ(m, 0);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(menu_actual(), 1);
    EXPECT_EQ(ctrlm_muestra_menu(-1), 1);
    mueve(100, 300);
    EXPECT_TRUE(hubo("a 0 0"));   // the option runs on from the next pass
}

TEST_F(Menus, ConElZoomActivoLasOpcionesNoSeLlamanYElegirOtraLoApaga)
{
    elige(0, 0);
    ls_zoom_on();
    s_llamadas.clear();
    mueve(100, 300);
    mueve(110, 300);
    EXPECT_TRUE(s_llamadas.empty());
    elige(0, 1);
    EXPECT_FALSE(ls_zoom_activo());
    EXPECT_TRUE(hubo("a 0 -1"));
    EXPECT_TRUE(hubo("b 0 1"));
}

TEST_F(Menus, OpcionPorProgramaYTerminarDesdeFuera)
{
    ctrlm_activa_opcion(1, 1, &contexto);
    EXPECT_EQ(menu_actual(), 1);
    mueve(100, 300);
    EXPECT_TRUE(hubo("a 0 1"));
    ctrlm_termina_opcion('0', &contexto);
    EXPECT_TRUE(hubo("a 0 -1"));
    EXPECT_EQ(menu_seleccionada(), -1);
    int m, i;
    EXPECT_TRUE(ctrlm_busca_opcion(MENU_TEXTO_FIJO, &m, &i));
    EXPECT_EQ(m, 0);
    EXPECT_EQ(i, 0);
}

TEST_F(Menus, ZonasDelPuntero)
{
    struct {
        const char *nombre;
        int16_t x, y;   // pointer pixels, y from the bottom
        int zona;
    } casos[] = {
        {"dibujo", static_cast<int16_t>(d_PANTXSIZE() / 2), static_cast<int16_t>(d_PANTY() + d_PANTYSIZE() / 2), MENU_ZONA_PANTALLA},
        {"mapa", static_cast<int16_t>(d_MAPAX() + d_MAPAXSIZE() / 2), static_cast<int16_t>(d_MAPAY() + d_MAPAYSIZE() / 2), MENU_ZONA_MAPA},
        {"menu", static_cast<int16_t>(d_MENUX() + 3), static_cast<int16_t>(d_MENUY() + 3), MENU_ZONA_MENU},
        {"teclado", static_cast<int16_t>(d_TECLX() + 3), static_cast<int16_t>(d_TECLY() + 1), MENU_ZONA_TECLADO},
        {"linea de estado", static_cast<int16_t>(d_ESTX() + 3), static_cast<int16_t>(d_ESTY() + 3), MENU_ZONA_ESTADO},
        {"linea de mensajes", 5, 2, MENU_ZONA_OTRA},
    };
    for (const auto &c : casos) EXPECT_EQ(menu_zona_de_pixel(c.x, c.y), c.zona) << c.nombre;
    // the band left of the bars, at their height, counts as status line
    d_DefineTamanyo(d_XSIZE(), d_YSIZE());
    int16_t ox = 40, oy = 0, ex = 400, ey = 30;
    static int16_t e[4];
    e[0] = ox, e[1] = oy, e[2] = ex, e[3] = ey;
    d_DefineZonas(0, [](int16_t *a, int16_t *b, int16_t *c, int16_t *d) { *a = e[0], *b = e[1], *c = e[2], *d = e[3]; });
    EXPECT_EQ(menu_zona_de_pixel(10, static_cast<int16_t>(d_ESTY() + 2)), MENU_ZONA_ESTADO);
    EXPECT_EQ(menu_zona_de_pixel(0, static_cast<int16_t>(d_ESTY() + 2)), MENU_ZONA_ESTADO);
    // a status-line event reports the line's reference row
    d_DefineZonas(0, ls_extension);
    lsb_boton_t *b = lsb_boton(9, lsv_barBotones);
    mueve(b->x + 1, b->y + 1);
    EXPECT_EQ(menu_zona_pulsacion(), MENU_ZONA_ESTADO);
    EXPECT_EQ(menu_puntero()->ypant, d_ESTYPULSACION());
}

static punto_t *s_tecleado = nullptr;
static int s_reinicios = 0;
static punto_t *tecleado(BOOL con_salida)
{
    if (!con_salida || s_tecleado == nullptr) return nullptr;
    punto_t *p = s_tecleado;
    s_tecleado = nullptr;
    return p;
}
static void reinicia_teclado() { s_reinicios++; }

TEST_F(Menus, EstadoDeLaEleccion)
{
    entx_ganchos_t g = {};
    g.c2_punto_tecleado = tecleado;
    g.c2_reinicia = reinicia_teclado;
    entx_registra(&g);
    int px = d_PANTXSIZE() / 2, py = d_YSIZE() - (d_PANTY() + d_PANTYSIZE() / 2);
    mueve(px, py);
    punto_t *actual = nullptr, *anterior = nullptr;
    opm_evento('0', &actual, &anterior, nullptr, nullptr);
    ASSERT_NE(actual, nullptr);
    EXPECT_TRUE(opm_punto_nuevo());
    EXPECT_TRUE(opm_hay_que_dibujar());
    opm_dibujado();
    opm_evento('0', &actual, &anterior, nullptr, nullptr);
    EXPECT_TRUE(opm_hay_ambos());
    EXPECT_FALSE(opm_punto_cambiado());
    EXPECT_FALSE(opm_hay_que_borrar());
    // a typed point becomes the current point over the drawing zone
    s_tecleado = p_crea(7, 8);
    opm_evento('0', &actual, &anterior, nullptr, nullptr);
    EXPECT_EQ(actual->x, 7);
    EXPECT_EQ(actual->y, 8);
    EXPECT_TRUE(opm_punto_cambiado());
    EXPECT_TRUE(opm_hay_que_borrar());
    // the second button resets the keyboard entry
    int antes = s_reinicios;
    opm_evento('2', &actual, &anterior, nullptr, nullptr);
    EXPECT_TRUE(opm_tecla_boton2());
    EXPECT_EQ(s_reinicios, antes + 1);
    // a typed value when asked for, DBL_MAX without one
    double valor = 0;
    opm_evento('0', nullptr, nullptr, nullptr, &valor);
    EXPECT_EQ(valor, DBL_MAX);
    // a pick: the effective point is the current one, with the picking radius
    opm_evento('1', &actual, nullptr, nullptr, nullptr);
    EXPECT_TRUE(opm_pulsado());
    double radio = 0;
    punto_t *e = opm_punto_efectivo(&radio);
    EXPECT_EQ(e, actual);
    EXPECT_DOUBLE_EQ(radio, menu_radio_captura());
    mueve(10, 5);   // off the drawing zone: no point
    opm_evento('0', &actual, nullptr, nullptr, nullptr);
    EXPECT_EQ(actual, nullptr);
    EXPECT_TRUE(opm_punto_perdido());
}

}   // namespace

namespace {

static std::vector<std::pair<punto_t, punto_t>> s_lados;
static void lado(punto_t *a, punto_t *b) { s_lados.push_back({*a, *b}); }

TEST_F(PruebaEntorno, UnRecintoSeDibujaLadoALadoCerrado)
{
    arranca();
    lista_t *r = l_crear();
    for (auto [x, y] : {std::pair{0.0, 0.0}, {4.0, 0.0}, {4.0, 3.0}, {0.0, 3.0}}) l_insertar_cola(p_crea(x, y), r);
    s_lados.clear();
    menu_dibuja_recinto_pantalla(lado, r);
    ASSERT_EQ(s_lados.size(), 4u);
    // pixels of the drawing zone: the last edge comes back to the first vertex
    punto_t *p0 = esc_PuntoAPantalla(static_cast<punto_t *>(l_dato(l_primero(r))));
    EXPECT_NEAR(s_lados[3].second.x, p0->x, 1);
    EXPECT_NEAR(s_lados[3].second.y, p0->y, 1);
    EXPECT_NEAR(s_lados[0].first.x, p0->x, 1);
    p_libera(p0);
    r_libera(r);
}

}   // namespace

namespace {

class Pintado : public Menus {
protected:
    // A pixel just inside the painted box of option i of the menu shown.
    plat_color_t dentro_de_opcion(int i)
    {
        int16_t bx, by, w, h;
        menu_caja_opcion(menu_mostrado(), i, &bx, &by, &w, &h);
        return pixel(d_MENUX() + bx + 4, d_YSIZE() - (d_MENUY() + d_MENUYSIZE()) + by + 4);
    }
};

TEST_F(Pintado, EstadosDeLasOpcionesEnPantalla)
{
    EXPECT_EQ(dentro_de_opcion(0), pal_Color(col_Colores.bgmenu[0]));
    elige(0, 0);
    EXPECT_EQ(dentro_de_opcion(0), pal_Color(col_Colores.bgmenu[1]));   // chosen, pointer on it
    mueve(10, d_YSIZE() / 2);
    EXPECT_EQ(dentro_de_opcion(0), pal_Color(col_Colores.bgmenu[2]));   // chosen
    EXPECT_EQ(dentro_de_opcion(1), pal_Color(col_Colores.bgmenu[0]));
    int x, y;
    centro_opcion(0, 1, &x, &y);
    mueve(x, y);
    EXPECT_EQ(dentro_de_opcion(1), pal_Color(col_Colores.bgmenu[1]));   // hover
    centro_opcion(0, 2, &x, &y);
    mueve(x, y);
    EXPECT_EQ(dentro_de_opcion(1), pal_Color(col_Colores.bgmenu[0]));
    EXPECT_EQ(dentro_de_opcion(2), pal_Color(col_Colores.bgmenu[0]));   // disabled: no hover colours
}

// An option switched on or off while the window's context is clipped to
// another zone (a floor plan drawn last leaves the drawing zone's clip) is
// drawn as a whole menu drawing shows it, and the clip is left as it was.
TEST_F(Pintado, UnaOpcionEncendidaConOtroRecorteSeVeEncendida)
{
    auto caja = [&](int i) {
        int16_t bx, by, w, h;
        menu_caja_opcion(menu_mostrado(), i, &bx, &by, &w, &h);
        plat_imagen_t *img = plat_ventana_imagen(s_WinProg.hWndMain);
        plat_rect_t r;
        plat_ventana_rect(s_WinProg.hWndMain, &r);
        plat_punto_t o = {0, 0};
        plat_ventana_cliente_a_pantalla(s_WinProg.hWndMain, &o);
        const int x0 = o.x - r.izq + d_MENUX() + bx, y0 = o.y - r.arr + d_YSIZE() - (d_MENUY() + d_MENUYSIZE()) + by;
        std::vector<plat_color_t> v;
        for (int y = y0; y < y0 + h; y++)
            for (int x = x0; x < x0 + w; x++) v.push_back(plat_imagen_color(img, x, y));
        plat_imagen_libera(img);
        return v;
    };
    for (bool encender : {true, false}) {
        SCOPED_TRACE(encender ? "on" : "off");
        // as a whole drawing shows the option in its new state
        d_Clip(CLIP_NO, 0, 0, 0, 0);
        menu_mostrado()[2].selec = encender ? MENU_HABILITADA : MENU_DESHABILITADA;
        menu_dibuja(menu_mostrado());
        const std::vector<plat_color_t> esperado = caja(2);
        // back to the old state, drawn so
        menu_mostrado()[2].selec = encender ? MENU_DESHABILITADA : MENU_HABILITADA;
        menu_dibuja(menu_mostrado());
        ASSERT_NE(caja(2), esperado);
        // switched under the drawing zone's clip
        d_ClipPantalla();
        int16_t antes[5], despues[5];
        d_GetClip(&antes[0], &antes[1], &antes[2], &antes[3], &antes[4]);
        if (encender)
            menu_activa_opcion(2, menu_mostrado());
        else
            menu_desactiva_opcion(2, menu_mostrado());
        d_GetClip(&despues[0], &despues[1], &despues[2], &despues[3], &despues[4]);
        EXPECT_TRUE(caja(2) == esperado);
        EXPECT_TRUE(std::equal(antes, antes + 5, despues));
        d_Clip(CLIP_NO, 0, 0, 0, 0);
    }
}

TEST_F(Pintado, BotonEncendidoDeLaLineaDeEstado)
{
    lsb_boton_t *b = lsb_boton(17, lsv_barBotones);
    EXPECT_EQ(pixel(b->x + 2, b->y + 2), pal_Color(col_Colores.bgmenu[0]));
    ls_ortogonal_on();
    EXPECT_EQ(pixel(b->x + 2, b->y + 2), pal_Color(col_Colores.bgmenu[2]));
    // switched back while the context is clipped to the drawing zone
    d_ClipPantalla();
    ls_ortogonal_off();
    EXPECT_EQ(pixel(b->x + 2, b->y + 2), pal_Color(col_Colores.bgmenu[0]));
    d_Clip(CLIP_NO, 0, 0, 0, 0);
}

}   // namespace

namespace {

static int16_t s_indice_grabado = -1;
static uint16_t s_num_grabado = 0;
static void replay_menu(int16_t *indice, uint16_t *num)
{
    if (*indice == -1) return;
    *indice = s_indice_grabado;   // the recorded choice: the same index, another catalog number
    *num = s_num_grabado;
}

TEST_F(PruebaEntorno, UnaReproduccionEncuentraLaOpcionPorSuNumero)
{
    static const opcion_menu_t m0[] = {{-1, 200, nullptr, MENU_HABILITADA, op_a}, {-1, 201, nullptr, MENU_HABILITADA, op_b},
                                       FIN};
    static const opcion_menu_t m1[] = {{-1, 202, nullptr, MENU_HABILITADA, op_c}, FIN};
    const opcion_menu_t *const m[2] = {m0, m1};
    entx_ganchos_t g = {};
    g.ses_SesionMenu = replay_menu;
    entx_registra(&g);
    arranca(m);
    ASSERT_NE(menus[0][0].texto, nullptr);   // catalog texts loaded
    EXPECT_STREQ(menus[0][0].texto, msg_texto_actual(200));
    s_llamadas.clear();
    s_indice_grabado = 0;
    s_num_grabado = 202;   // recorded on menus where it stood elsewhere
    elige(0, 1);
    int mn, i;
    ctrlm_opcion_actual(&mn, &i);
    EXPECT_EQ(mn, 1);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(menu_actual(), 1);
    EXPECT_NE(std::find(s_llamadas.begin(), s_llamadas.end(), "c 0 0"), s_llamadas.end());
}

// A recorded row that neither menu holds (the session was recorded on other
// menus, say another mode's): nothing is chosen, nothing called, no report.
TEST_F(PruebaEntorno, UnaReproduccionDeUnaOpcionQueNoEstaNoEligeNada)
{
    static const opcion_menu_t m0[] = {{-1, 200, nullptr, MENU_HABILITADA, op_a}, {-1, 201, nullptr, MENU_HABILITADA, op_b},
                                       FIN};
    static const opcion_menu_t m1[] = {{-1, 202, nullptr, MENU_HABILITADA, op_c}, FIN};
    const opcion_menu_t *const m[2] = {m0, m1};
    entx_ganchos_t g = {};
    g.ses_SesionMenu = replay_menu;
    entx_registra(&g);
    arranca(m);
    s_llamadas.clear();
    s_indice_grabado = 1;
    s_num_grabado = 55;   // in neither menu
    const std::string antes = prueba_registro(unidad);
    const std::vector<std::string> informes = prueba_informes([&] { elige(0, 1); });
    EXPECT_TRUE(informes.empty()) << informes.front();
    EXPECT_EQ(prueba_registro(unidad), antes);
    int mn, i;
    ctrlm_opcion_actual(&mn, &i);
    EXPECT_EQ(i, -1);
    EXPECT_TRUE(s_llamadas.empty());
    EXPECT_EQ(menu_actual(), 0);
}

static int s_tableta = -1;
static int configuracion(int16_t, int16_t, void (*tras)(void), void (*undo)(void), int (*tableta)(int))
{
    EXPECT_NE(tras, nullptr);
    EXPECT_NE(undo, nullptr);   // the status line has undo and redo
    s_tableta = tableta(1);
    return 1;
}

TEST_F(PruebaEntorno, ConfiguracionSinTabletaAvisa)
{
    entx_ganchos_t g = {};
    g.cfe_DlogConfiguracion = configuracion;
    entx_registra(&g);
    arranca();
    prueba_entorno::teclas() = {PLAT_VK_RETURN};
    lsb_boton_t *b = lsb_boton(22, lsv_barBotones);
    clic(b->x + 2, b->y + 2);
    EXPECT_EQ(s_tableta, 0);
    EXPECT_TRUE(prueba_entorno::teclas().empty());   // the warning box came and was answered
}

// The environment with the fake tablet: one area of 2000 x 3000 units at
// (1000, 1000), 100 units a metre, so that tablet (1000 + 100 X, 1000 + 100 Y)
// is model point (X, Y); the screen zone is the tablet's right half.
static const char *CONFIGURACION =
    "Tableta\n"
    "15000 0 30000 20000; Zona Pantalla\n"
    "1; Numero de Areas Digitalizadoras\n"
    "Zona 1\n"
    "1000 1000 3000 4000\n"
    "0 0 100 0\n"
    "0.0000 0.0000 1.0000 0.0000\n";

class ConTableta : public PruebaEntorno {
protected:
    void SetUp() override
    {
        PruebaEntorno::SetUp();
        plat_tableta_reinicia();
        unidad.pon("VELK_TABLETA", "30000x20000");
        UnidadPrueba::escribe(unidad.en("usr/VELK/BRALDEN/cfgdigit.cfg"), CONFIGURACION);
    }
    void TearDown() override
    {
        PruebaEntorno::TearDown();
        plat_tableta_reinicia();
    }
    // A pen event at model point (X, Y) of the area, then the passes it starts.
    void pluma(double X, double Y, uint16_t evento = PLAT_TBN_NONE)
    {
        ASSERT_NE(plat_tableta_pluma(static_cast<int32_t>(1000 + 100 * X), static_cast<int32_t>(1000 + 100 * Y), evento, 0),
                  0u);
        pasa();
    }
};

TEST_F(ConTableta, ZonasDelPunteroConLaTableta)
{
    arranca();
    ASSERT_EQ(td_modo(), -1);
    ASSERT_TRUE(td_contextos_abiertos());
    double vx0, vy0, vx1, vy1;
    esc_GetVentanaMetros(&vx0, &vy0, &vx1, &vy1);
    struct {
        const char *nombre;
        double X, Y;       // model point digitised
        bool en_vista;     // the view shows it
    } casos[] = {
        {"en la vista", (vx0 + vx1) / 2, (vy0 + vy1) / 2, true},
        {"cerca del borde de la vista", vx1 - 0.5, vy1 - 0.5, true},
        {"fuera de la vista a la derecha", vx1 + 3, (vy0 + vy1) / 2, false},
        {"fuera de la vista arriba", (vx0 + vx1) / 2, vy1 + 2, false},
    };
    ASSERT_GE(vx0 + vx1, 0.0);
    ASSERT_LE(vx1 + 3, 20.0);   // every case lies inside the area
    ASSERT_LE(vy1 + 2, 30.0);
    for (const auto &c : casos) {
        pluma(c.X, c.Y);
        const menu_puntero_t *p = menu_puntero();
        EXPECT_EQ(p->en_pantalla, 0) << c.nombre;
        EXPECT_EQ(p->zona, MENU_ZONA_PANTALLA) << c.nombre;
        EXPECT_NEAR(p->xmetros_sin_filtro, c.X, 0.011) << c.nombre;
        EXPECT_NEAR(p->ymetros_sin_filtro, c.Y, 0.011) << c.nombre;
        if (c.en_vista) {
            double px = p->xmetros_sin_filtro, py = p->ymetros_sin_filtro;
            esc_PuntoAPixels(&px, &py);
            EXPECT_EQ(p->xpant, static_cast<int16_t>(px)) << c.nombre;
            EXPECT_EQ(p->ypant, static_cast<int16_t>(py)) << c.nombre;
            EXPECT_EQ(menu_zona_de_pixel(p->xpant, p->ypant), MENU_ZONA_PANTALLA) << c.nombre;
        } else {
            EXPECT_EQ(p->xpant, 2 * d_XSIZE()) << c.nombre;
            EXPECT_EQ(p->ypant, 2 * d_YSIZE()) << c.nombre;
        }
        // the tablet's read-out is the point as digitised; the other the adjusted one
        punto_t *t = menu_punto_pulsacion_tableta();
        EXPECT_DOUBLE_EQ(t->x, p->xmetros_sin_filtro) << c.nombre;
        EXPECT_DOUBLE_EQ(t->y, p->ymetros_sin_filtro) << c.nombre;
        punto_t *a = menu_punto_pulsacion();
        EXPECT_DOUBLE_EQ(a->x, p->xmetros) << c.nombre;
        EXPECT_DOUBLE_EQ(a->y, p->ymetros) << c.nombre;
    }
    // only reading: the tablet's point is taken to the screen, its zone by pixel
    pluma(casos[0].X, casos[0].Y);
    menu_lee_pulsacion(1);
    EXPECT_EQ(menu_puntero()->en_pantalla, 1);
    EXPECT_EQ(menu_zona_pulsacion(), menu_zona_de_pixel(menu_puntero()->xpant, menu_puntero()->ypant));
    // the mouse takes over (its first move only takes the pointer back): zones by pixel again
    int x, y;
    centro_opcion(menu_actual(), 0, &x, &y);
    mueve(x, y);
    mueve(x + 1, y);
    EXPECT_TRUE(td_puntero_raton());
    EXPECT_EQ(menu_puntero()->en_pantalla, 1);
    EXPECT_EQ(menu_zona_pulsacion(), MENU_ZONA_MENU);
}

TEST_F(ConTableta, ElProgramaInactivoNoTomaLaTableta)
{
    arranca();
    plat_mensaje_envia(s_WinProg.hWndMain, PLAT_WM_ACTIVATEAPP, 0, 0);
    EXPECT_EQ(plat_tableta_pluma(1500, 1500, PLAT_TBN_NONE, 0), 0u);
    plat_mensaje_envia(s_WinProg.hWndMain, PLAT_WM_ACTIVATEAPP, 1, 0);
    EXPECT_NE(plat_tableta_pluma(1500, 1500, PLAT_TBN_NONE, 0), 0u);
}

static int s_digitalizador = -1;
static int configuracion_tableta(int16_t, int16_t, void (*)(void), void (*)(void), int (*tableta)(int))
{
    s_digitalizador = tableta(1);
    return 1;
}

TEST_F(ConTableta, ElBotonDelDigitalizadorAbreElDialogoDeLaTableta)
{
    entx_ganchos_t g = {};
    g.cfe_DlogConfiguracion = configuracion_tableta;
    entx_registra(&g);
    arranca();
    // the hand-written file has bare line ends; the program writes CRLF
    struct {
        const char *nombre;
        std::vector<uint16_t> teclas;
        int resultado;
        bool escrito;
    } casos[] = {
        {"pregunta cancelada", {PLAT_VK_ESCAPE}, 1, true},
    };
    for (const auto &c : casos) {
        UnidadPrueba::escribe(unidad.en("usr/VELK/BRALDEN/cfgdigit.cfg"), CONFIGURACION);
        s_digitalizador = -1;
        prueba_entorno::teclas() = c.teclas;
        lsb_boton_t *b = lsb_boton(22, lsv_barBotones);
        clic(b->x + 2, b->y + 2);
        EXPECT_TRUE(prueba_entorno::teclas().empty()) << c.nombre;
        EXPECT_EQ(s_digitalizador, c.resultado) << c.nombre;
        std::string f = UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/cfgdigit.cfg"));
        EXPECT_EQ(f.find("\r\n") != std::string::npos, c.escrito) << c.nombre << ": " << f;
        // either way the configuration in use is the file's
        EXPECT_EQ(td_Areas()->Raton, 0) << c.nombre;
        EXPECT_EQ(td_Areas()->numAreas, 1) << c.nombre;
        EXPECT_TRUE(td_contextos_abiertos()) << c.nombre;
    }
}

}   // namespace

