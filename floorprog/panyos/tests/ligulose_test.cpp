// Tests of the editing states of the equalization lines, driven through the
// environment's pointer events (mouse messages read as the main loop reads
// them) on a floor of a solid slab, a waffle with a drop panel and a
// one-way floor: entry with and without direction, through a rectangle and
// with band widths still to give; deletion, band widths, moving and
// lengthening an end, the shift inside the band and the translation; the
// screen back as it was once a state ends, the panels crossed marked and
// every change one undo step.
#include "ligulose.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "prueba_lineas_igualacion.h"
#include "confgce.h"
#include "dibplant.h"
#include "prueba_informes.h"
#include "cursores.h"
#include "dialogos.h"
#include "entestad.h"
#include "liglodlg.h"
#include "ligu.h"
#include "ligulos.h"
#include "linestat.h"
#include "menutext.h"
#include "ope.h"
#include "panyo.h"
#include "plat_caja.h"
#include "prueba_floorprog.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planta.h"
#include "raton.h"
#include "sonido.h"
#include "tableta.h"
#include "textuni.h"
#include "undoredo.h"
#include "unrece.h"
#include "velkmsg.h"
#include "zonas.h"

namespace {

class Ligulose : public PruebaLineasIgualacion {
protected:
    planta_uni_t *pl = nullptr;
    panyo_t *losa = nullptr, *reticular = nullptr, *abaco = nullptr, *unidir = nullptr;
    opc_lineas_igualacion_t *o = nullptr;
    uint64_t limpia_ = 0;

    void SetUp() override
    {
        PruebaLineasIgualacion::SetUp();
        pl = planta();
        ope_GrupoActual = pl;
        td_modo_raton();
        ente_shell_t sh = {};
        sh.zona_pulsacion = [] { return (int16_t)menu_zona_pulsacion(); };
        sh.punto_pulsacion = [](punto_t *p) { *p = *menu_punto_pulsacion(); };
        ente_registra(&sh);
        ligulose_reinicia();
        punto_t vo = {-1, -1}, ve = {31, 21};   // the whole floor in the drawing zone
        esc_CambiaVentanaPantalla(&vo, &ve);
        losa = panyo_cuadrado(PANYO_LOSA, 0, 0, 10, 10);
        reticular = panyo_cuadrado(PANYO_RETICULAR, 10, 0, 20, 10);
        abaco = panyo_cuadrado(PANYO_ABACO, 14, 4, 16, 6);
        unidir = panyo_cuadrado(PANYO_UNIDIR, 0, 10, 10, 20);
        o = confgce_opciones_lineas_igualacion();
        limpia_ = pantalla();
    }
    void TearDown() override
    {
        ligulose_reinicia();
        ente_reinicia();
        PruebaLineasIgualacion::TearDown();
    }

    // A mouse message at the model point, read as the main loop reads it.
    static void raton(uint32_t msg, double x, double y)
    {
        esc_PuntoAPixels(&x, &y);
        const int px = (int)std::lround(x), py = d_YSIZE() - 1 - (int)std::lround(y);
        rat_Mensaje(msg, 0, (plat_lparam_t)(((uint32_t)py << 16) | (uint32_t)px));
        cur_LeePuntero();
        menu_lee_pulsacion(1);
    }
    int evento() { return ligulos_operacion(cur_BotonPuntero(), 27, pl); }
    int mueve(double x, double y)
    {
        raton(PLAT_WM_MOUSEMOVE, x, y);
        return evento();
    }
    int clic(double x, double y, bool derecho = false)
    {
        raton(PLAT_WM_MOUSEMOVE, x, y);
        evento();
        raton(derecho ? PLAT_WM_RBUTTONDOWN : PLAT_WM_LBUTTONDOWN, x, y);
        const int r = evento();
        raton(derecho ? PLAT_WM_RBUTTONUP : PLAT_WM_LBUTTONUP, x, y);
        return r;
    }
    int abandona() { return ligulos_operacion('0', -1, pl); }
    // The pointer moved onto the menu, out of the drawing zone.
    int al_menu()
    {
        const int px = d_MENUX() + d_MENUXSIZE() / 2, py = d_MENUY() + d_MENUYSIZE() / 2;
        rat_Mensaje(PLAT_WM_MOUSEMOVE, 0, (plat_lparam_t)(((uint32_t)py << 16) | (uint32_t)px));
        cur_LeePuntero();
        menu_lee_pulsacion(1);
        return evento();
    }

    // The state entered as the options dialog leaves it: its lines shown.
    void estado(uint32_t e)
    {
        o->estado = e;
        ligulos_muestra_lineas_estado(o, pl);
    }
    linea_igualacion_t *linea(int32_t pos, punto_t a, punto_t b, double izq = 0, double der = 0)
    {
        linea_igualacion_t *l = ligu_crea(pos, &a, &b);
        ligu_asigna_long_org_m(izq, l);
        ligu_asigna_long_ext_m(der, l);
        arr_AnyadirPuntero(pl_lineas_igualacion(pl), l);
        return l;
    }
    void vacia()
    {
        arr_ReducirPunteros(pl_lineas_igualacion(pl), 0, ligu_libera);
    }
    uint32_t num_lineas() { return arr_GetNumElementos(pl_lineas_igualacion(pl)); }
    linea_igualacion_t *linea_n(uint32_t i) { return (linea_igualacion_t *)arr_GetPuntero(pl_lineas_igualacion(pl), i); }
    // Actions of the undo stack (one run of floor snapshots: n actions, n + 1 snapshots).
    static int pasos_undo() { return unre_pila()->indice < 0 ? 0 : unre_pila()->indice; }
    // The platform's record of a sound kind.
    static int pitido(int tipo)
    {
        sonido_pitido(tipo);
        return plat_ultimo_pitido();
    }
    static bool marcado(const panyo_t *pa)
    {
        int calcular = 0, armar = 0;
        pa_lo_estado(&calcular, &armar, pa);
        return calcular != 0;
    }
    static void desmarca(std::initializer_list<panyo_t *> pas)
    {
        for (panyo_t *pa : pas) pa_lo_desmarca(pa);
    }
};

#define EXPECT_PUNTO(p, X, Y)              \
    do {                                   \
        EXPECT_NEAR((p).x, (X), 0.05);     \
        EXPECT_NEAR((p).y, (Y), 0.05);     \
    } while (0)

// Two clicks with the slab direction and both widths from the options: a
// finished line across the slab, its panels marked, one undo step, and
// the screen as before once the state ends.
TEST_F(Ligulose, EntradaConDireccionDeLaLosa)
{
    o->longitud_izquierda = 50;
    o->longitud_derecha = 30;
    linea(0, {1, 1}, {1, 9});   // shown while the state runs
    estado(1);
    const uint64_t conLineas = pantalla();
    EXPECT_NE(conLineas, limpia_);
    const int undo = pasos_undo();
    EXPECT_EQ(clic(3, 2), 0);
    EXPECT_EQ(mueve(6, 7), 0);
    EXPECT_NE(pantalla(), conLineas);   // the rubber band
    EXPECT_EQ(clic(5, 8), 0);
    ASSERT_EQ(num_lineas(), 2u);
    const linea_igualacion_t *l = linea_n(1);
    EXPECT_EQ(l->posicion, PAB_SUPERIOR_LONGITUDINAL);
    EXPECT_PUNTO(l->origen, 3, 2);
    EXPECT_PUNTO(l->extremo, 3, 8);   // across the slab's direction
    EXPECT_NEAR(ligu_long_org_m(l), 0.50, 1e-9);
    EXPECT_NEAR(ligu_long_ext_m(l), 0.30, 1e-9);
    EXPECT_TRUE(marcado(losa));
    EXPECT_FALSE(marcado(reticular));
    EXPECT_EQ(pasos_undo(), undo + 1);
    EXPECT_STREQ(unre_texto_UNDO(), msg_texto(TU_CATALOGO_UNIDIR, 23));
    EXPECT_TRUE(pl->hayCambios != 0);
    EXPECT_EQ(abandona(), -1);
    EXPECT_EQ(o->estado, 0u);
    EXPECT_EQ(pantalla(), limpia_);
}

// The second button after a first point cancels only that line (the rubber
// band erased exactly); pressed again it returns to the dialog.
TEST_F(Ligulose, SegundoBotonCancelaLaLineaYLuegoVuelveAlDialogo)
{
    estado(1);
    const uint64_t antes = pantalla();
    clic(2, 2);
    mueve(2, 6);
    EXPECT_NE(pantalla(), antes);
    EXPECT_EQ(clic(2, 6, true), 1);
    EXPECT_EQ(pantalla(), antes);
    EXPECT_EQ(o->estado, 1u);
    EXPECT_EQ(clic(2, 6, true), 1);
    EXPECT_EQ(o->estado, 12u);
    EXPECT_EQ(num_lineas(), 0u);
    EXPECT_EQ(pantalla(), limpia_);
}

// A first click on a two-way panel marks the floor as changed, one on a
// one-way panel does not.  The pointer leaving the drawing zone takes the
// rubber band off (entry, and the drag of an end), and back in the zone it
// is drawn again.
TEST_F(Ligulose, PrimerClicYPunteroFueraDeLaZona)
{
    estado(1);
    const uint64_t conEstado = pantalla();
    pl_asigna_hayCambios(pl, 0);
    clic(5, 15);   // the one-way floor
    EXPECT_EQ(pl->hayCambios, 0);
    clic(3, 2);
    EXPECT_NE(pl->hayCambios, 0);
    mueve(3, 7);
    const uint64_t conGoma = pantalla();
    EXPECT_NE(conGoma, conEstado);
    EXPECT_EQ(menu_zona_pulsacion(), MENU_ZONA_PANTALLA);
    EXPECT_EQ(al_menu(), 0);
    EXPECT_NE(menu_zona_pulsacion(), MENU_ZONA_PANTALLA);
    EXPECT_EQ(pantalla(), conEstado);
    mueve(3, 7);
    EXPECT_EQ(pantalla(), conGoma);
    clic(3, 7);
    ASSERT_EQ(num_lineas(), 1u);
    abandona();
    EXPECT_EQ(pantalla(), limpia_);

    o->tipo_linea_seleccionada = LIGLODLG_SUPERIOR_LONGITUDINAL;
    estado(3);
    clic(3, 6.9);   // the end (3, 7) moves
    mueve(3, 9);
    const uint64_t arrastre = pantalla();
    al_menu();
    EXPECT_NE(pantalla(), arrastre);
    mueve(3, 9);
    EXPECT_EQ(pantalla(), arrastre);
    clic(3, 9);
    EXPECT_PUNTO(linea_n(0)->extremo, 3, 9);
    abandona();
    EXPECT_EQ(pantalla(), limpia_);
}

// Free entry: a second point within 15 degrees of the direction the line
// must cross gives no rubber band and the click is ignored; at 20 degrees
// it is taken.  The same near 180 degrees, and for transversal lines
// against the slab's normal.
TEST_F(Ligulose, ReglaDeLos15Grados)
{
    struct caso {
        int32_t posicion;
        double grados;
        bool entra;
    } casos[] = {{0, 10, false}, {0, 20, true}, {0, 172, false}, {0, 160, true},
                 {1, 100, false}, {1, 80, false}, {1, 60, true}, {1, 0, true}};
    o->entrar_linea_con_direccion = LIGLODLG_SIN_DIRECCION;
    for (const caso &c : casos) {
        o->tipo_linea_seleccionada = c.posicion;
        estado(1);
        const uint64_t antes = pantalla();
        const double a = c.grados * M_PI / 180;
        const uint32_t n = num_lineas();
        clic(5, 5);
        mueve(5 + 3 * std::cos(a), 5 + 3 * std::sin(a));
        EXPECT_EQ(pantalla() != antes, c.entra) << c.posicion << " " << c.grados;
        clic(5 + 3 * std::cos(a), 5 + 3 * std::sin(a));
        EXPECT_EQ(num_lineas(), n + (c.entra ? 1u : 0u)) << c.posicion << " " << c.grados;
        abandona();
        EXPECT_EQ(pantalla(), limpia_) << c.posicion << " " << c.grados;
        vacia();
    }
    // The rule itself, slab at 30 degrees.
    const double t = M_PI / 6;
    const punto_t a = {0, 0}, casi = {std::cos(t + 0.2), std::sin(t + 0.2)}, lejos = {std::cos(t + 0.3), std::sin(t + 0.3)};
    EXPECT_TRUE(ligulose_regla_15_grados(&a, &casi, 0, t));
    EXPECT_FALSE(ligulose_regla_15_grados(&a, &lejos, 0, t));
}

// Rectangle mode: corners (1, 1) and (5, 3), slab angle 0, a transversal
// position: the line through the middle, both widths half the rectangle.
TEST_F(Ligulose, EntradaPorRectangulo)
{
    o->entrar_linea_con_direccion = LIGLODLG_ENTRAR_REGTANGULO;
    o->tipo_linea_seleccionada = LIGLODLG_SUPERIOR_TRANSVERSAL;
    o->con_longitud_izquierda = o->con_longitud_derecha = 0;
    estado(1);
    clic(1, 1);
    mueve(5, 3);
    clic(5, 3);
    ASSERT_EQ(num_lineas(), 1u);
    const linea_igualacion_t *l = linea_n(0);
    EXPECT_EQ(l->posicion, 1);
    EXPECT_PUNTO(l->origen, 1, 2);
    EXPECT_PUNTO(l->extremo, 5, 2);
    EXPECT_NEAR(ligu_long_org_m(l), 1.0, 0.05);
    EXPECT_NEAR(ligu_long_ext_m(l), 1.0, 0.05);
    abandona();
    EXPECT_EQ(pantalla(), limpia_);
}

// Band widths given with the pointer: with the left flag clear and the
// right set one click on the left finishes the line; with both clear the
// right width first finishes it with the left 0, the left first asks for
// the right next.  The whole entry is one undo step.
TEST_F(Ligulose, AnchosDeBandaConElPuntero)
{
    struct caso {
        int16_t con_izq, con_der;
        std::vector<double> clics;   // x of the width clicks (the line runs up x = 3)
        double izq, der;
    } casos[] = {{0, 1, {2.0}, 1.0, 0.40}, {0, 0, {4.5}, 0.0, 1.5}, {0, 0, {2.5, 4.0}, 0.5, 1.0}};
    o->longitud_derecha = 40;
    for (const caso &c : casos) {
        o->con_longitud_izquierda = c.con_izq;
        o->con_longitud_derecha = c.con_der;
        estado(1);
        const int undo = pasos_undo();
        clic(3, 2);
        clic(3, 8);
        EXPECT_EQ(num_lineas(), 0u);   // not complete yet
        for (double x : c.clics) {
            mueve(x, 5);
            clic(x, 5);
        }
        ASSERT_EQ(num_lineas(), 1u);
        EXPECT_NEAR(ligu_long_org_m(linea_n(0)), c.izq, 0.05);
        EXPECT_NEAR(ligu_long_ext_m(linea_n(0)), c.der, 0.05);
        EXPECT_EQ(pasos_undo(), undo + 1);
        abandona();
        EXPECT_EQ(pantalla(), limpia_);
        vacia();
    }
}

// Starts and ends: a click inside a one-way panel beeps and starts nothing;
// one outside every panel starts from the nearest two-way one; a line from
// the solid slab into the waffle asks "#1636#", "no" leaving nothing.
TEST_F(Ligulose, PanyoDeInicioYLineaQueCruzaDosLosas)
{
    const int nada = pitido(SONIDO_INFORMACION);
    estado(1);
    clic(5, 15);
    EXPECT_EQ(plat_ultimo_pitido(), nada);
    clic(5, 17);
    EXPECT_EQ(num_lineas(), 0u);
    // From outside (nearest: the solid slab) to inside it.
    clic(-0.5, 5);
    clic(5, 5);
    EXPECT_EQ(num_lineas(), 0u);   // longitudinal with direction: the end stays at x = -0.5, outside
    abandona();
    o->entrar_linea_con_direccion = LIGLODLG_SIN_DIRECCION;
    o->tipo_linea_seleccionada = LIGLODLG_SUPERIOR_TRANSVERSAL;
    estado(1);
    clic(-0.5, 5);
    clic(5, 5);
    EXPECT_EQ(num_lineas(), 1u);
    for (bool si : {false, true}) {
        cajas_mostradas.clear();
        cajas_teclas = {si ? (uint16_t)PLAT_VK_RETURN : (uint16_t)PLAT_VK_ESCAPE};
        const uint32_t n = num_lineas();
        clic(5, 2);
        clic(12, 2);
        ASSERT_EQ(cajas_mostradas.size(), 1u);
        EXPECT_NE(cajas_mostradas[0].find(msg_texto(TU_CATALOGO_UNIDIR, 1636)), std::string::npos);
        EXPECT_EQ(num_lineas(), n + (si ? 1u : 0u));
        if (!si) clic(12, 2, true);
    }
    // A first click on the drop panel starts from its waffle: a line inside
    // the waffle is in one slab and asks nothing.
    cajas_mostradas.clear();
    clic(15, 5);
    clic(18, 5);
    EXPECT_TRUE(cajas_mostradas.empty());
    abandona();
}

// A first click on a drop panel starts from the waffle it belongs to: the
// entry direction is the waffle's, not the drop panel's.
TEST_F(Ligulose, PrimerClicEnAbacoEmpiezaEnSuReticular)
{
    abaco->momentos = reticular;   // the waffle the drop panel belongs to, as contiguity finds it
    abaco->angulo = M_PI / 2;
    ASSERT_EQ(pa_reticular_del_abaco(abaco), reticular);
    estado(1);
    clic(15, 5);
    clic(18, 7);   // longitudinal: across the waffle's direction 0, so up from (15, 5)
    ASSERT_EQ(num_lineas(), 1u);
    EXPECT_PUNTO(linea_n(0)->origen, 15, 5);
    EXPECT_PUNTO(linea_n(0)->extremo, 15, 7);
    abandona();
    EXPECT_EQ(pantalla(), limpia_);
}

// State 2: the nearest line is highlighted while the cursor moves and a
// click deletes it (one undo step, the panels marked); a click with no
// line to delete beeps and returns to the dialog.
TEST_F(Ligulose, BorradoPorClic)
{
    linea(0, {2, 1}, {2, 9});
    linea_igualacion_t *b = linea(0, {6, 1}, {6, 9});
    linea(2, {4, 1}, {4, 9});   // another position: not offered
    estado(2);
    mueve(5, 5);
    EXPECT_EQ(ligulos_linea_iluminada(), b);
    const int undo = pasos_undo();
    clic(5, 5);
    EXPECT_EQ(num_lineas(), 2u);
    EXPECT_EQ(pasos_undo(), undo + 1);
    EXPECT_TRUE(marcado(losa));
    clic(3, 5);
    EXPECT_EQ(num_lineas(), 1u);
    EXPECT_EQ(linea_n(0)->posicion, 2);
    const int nada = pitido(SONIDO_INFORMACION);
    sonido_pitido(SONIDO_DEFECTO);
    EXPECT_EQ(clic(3, 5), 0);
    EXPECT_EQ(plat_ultimo_pitido(), nada);
    EXPECT_EQ(o->estado, 12u);
    EXPECT_EQ(ligulos_linea_iluminada(), nullptr);
    EXPECT_EQ(pantalla(), limpia_);
}

// States 3 and 7: the end nearer to the click moves.  Onto the other end,
// or shortened past its fixed end, it is refused with the information beep;
// onto another slab it shows "#1301#"; else one undo step.
TEST_F(Ligulose, MoverYAlargarUnExtremo)
{
    linea_igualacion_t *l = linea(1, {2, 5}, {8, 5}, 0.5, 0.5);
    o->tipo_linea_seleccionada = 1;
    o->entrar_linea_con_direccion = LIGLODLG_SIN_DIRECCION;
    const int nada = pitido(SONIDO_INFORMACION);
    estado(3);
    const uint64_t antes = pantalla();
    clic(7.5, 5);   // the end (8, 5) moves
    mueve(8, 7);
    EXPECT_NE(pantalla(), antes);
    sonido_pitido(SONIDO_DEFECTO);
    clic(2, 5);     // onto the fixed end
    EXPECT_EQ(plat_ultimo_pitido(), nada);
    EXPECT_PUNTO(l->extremo, 8, 5);
    cajas_mostradas.clear();
    clic(15, 6);    // into the waffle
    ASSERT_EQ(cajas_mostradas.size(), 1u);
    EXPECT_NE(cajas_mostradas[0].find(msg_texto(TU_CATALOGO_UNIDIR, 1301)), std::string::npos);
    EXPECT_PUNTO(l->extremo, 8, 5);
    const int undo = pasos_undo();
    clic(9, 7);
    EXPECT_PUNTO(l->origen, 2, 5);
    EXPECT_PUNTO(l->extremo, 9, 7);
    EXPECT_EQ(pasos_undo(), undo + 1);
    // the second button without a selection: back to the dialog
    EXPECT_EQ(clic(9, 7, true), 1);
    EXPECT_EQ(o->estado, 12u);
    EXPECT_EQ(pantalla(), limpia_);

    // Lengthening keeps the direction; shortening past the origin is refused.
    l->extremo = {8, 5};
    estado(7);
    clic(7.9, 5);
    clic(9, 6);
    EXPECT_PUNTO(l->extremo, 9, 5);
    sonido_pitido(SONIDO_DEFECTO);
    clic(8.9, 5);
    clic(1, 3);     // past the origin (2, 5)
    EXPECT_EQ(plat_ultimo_pitido(), nada);
    EXPECT_PUNTO(l->extremo, 9, 5);
    EXPECT_EQ(clic(1, 3, true), 1);   // the selection let go
    EXPECT_EQ(o->estado, 7u);
    EXPECT_EQ(abandona(), -1);
    EXPECT_EQ(pantalla(), limpia_);
}

// State 4: the widths whose flags are set come from the options at once;
// a free one is then set with the pointer on the side clicked.
TEST_F(Ligulose, CambioDeAnchos)
{
    linea_igualacion_t *l = linea(0, {3, 1}, {3, 9});
    o->longitud_izquierda = 120;
    o->longitud_derecha = 20;
    estado(4);
    const int undo = pasos_undo();
    clic(3.2, 5);
    EXPECT_NEAR(ligu_long_org_m(l), 1.20, 1e-9);
    EXPECT_NEAR(ligu_long_ext_m(l), 0.20, 1e-9);
    EXPECT_EQ(pasos_undo(), undo + 1);
    EXPECT_TRUE(marcado(losa));
    o->con_longitud_izquierda = 0;
    clic(2.8, 5);   // left of the line (it runs upwards): the left width is free
    EXPECT_NEAR(ligu_long_org_m(l), 1.20, 1e-9);
    mueve(2.0, 5);
    clic(2.0, 5);
    EXPECT_NEAR(ligu_long_org_m(l), 1.0, 0.05);
    EXPECT_EQ(pasos_undo(), undo + 2);
    abandona();
    EXPECT_EQ(pantalla(), limpia_);
}

// State 5: widths 1.00 and 0.50 shifted 0.30 to the left give 0.70 and
// 0.80 with the band where it was; a line without band is refused.
TEST_F(Ligulose, DesplazamientoEnLaBanda)
{
    linea(0, {6, 1}, {6, 9});
    linea_igualacion_t *l = linea(0, {3, 1}, {3, 9}, 1.0, 0.5);
    estado(5);
    clic(3.1, 5);
    mueve(2.7, 5);   // 0.30 left of the axis (the line runs upwards: left is -x)
    const int undo = pasos_undo();
    clic(2.7, 5);
    EXPECT_NEAR(l->origen.x, 2.7, 0.05);
    EXPECT_NEAR(l->extremo.x, 2.7, 0.05);
    EXPECT_NEAR(l->origen.x - ligu_long_org_m(l), 3 - 1.0, 0.002);   // the band's edges stay
    EXPECT_NEAR(l->origen.x + ligu_long_ext_m(l), 3 + 0.5, 0.002);
    EXPECT_NEAR(ligu_long_org_m(l), 0.70, 0.05);
    EXPECT_NEAR(ligu_long_ext_m(l), 0.80, 0.05);
    EXPECT_EQ(pasos_undo(), undo + 1);
    const int nada = pitido(SONIDO_INFORMACION);
    sonido_pitido(SONIDO_DEFECTO);
    clic(6.1, 5);
    EXPECT_EQ(plat_ultimo_pitido(), nada);
    abandona();
    EXPECT_EQ(pantalla(), limpia_);
}

// State 6: the line follows the cursor by its midpoint; outside every
// two-way slab it beeps, inside it moves in one undo step.
TEST_F(Ligulose, Traslacion)
{
    linea_igualacion_t *l = linea(0, {3, 2}, {3, 6}, 0.2, 0.2);
    estado(6);
    const uint64_t antes = pantalla();
    clic(3, 4);
    mueve(5, 6);
    EXPECT_NE(pantalla(), antes);
    const int nada = pitido(SONIDO_INFORMACION);
    sonido_pitido(SONIDO_DEFECTO);
    clic(5, 19);   // over the one-way floor
    EXPECT_EQ(plat_ultimo_pitido(), nada);
    EXPECT_PUNTO(l->origen, 3, 2);
    const int undo = pasos_undo();
    clic(5, 6);
    EXPECT_PUNTO(l->origen, 5, 4);
    EXPECT_PUNTO(l->extremo, 5, 8);
    EXPECT_EQ(pasos_undo(), undo + 1);
    EXPECT_EQ(clic(5, 6, true), 1);
    EXPECT_EQ(o->estado, 12u);
    EXPECT_EQ(pantalla(), limpia_);
}

// A band width given with the pointer beyond what the line's record holds
// (65.535 m) is clamped where it is read, without a report.
TEST_F(Ligulose, AnchoFueraDeRangoAcotado)
{
    punto_t vo = {-90, -40}, ve = {31, 50};
    esc_CambiaVentanaPantalla(&vo, &ve);
    limpia_ = pantalla();
    linea_igualacion_t *l = linea(0, {3, 1}, {3, 9});
    o->con_longitud_izquierda = 0;
    estado(4);
    clic(2.5, 5);
    std::vector<std::string> informes = prueba_informes([&] {
        mueve(-70, 5);
        clic(-70, 5);
    });
    EXPECT_TRUE(informes.empty()) << informes.front();
    EXPECT_EQ(l->long_org, 65535);
    abandona();
    EXPECT_EQ(pantalla(), limpia_);
}

// The floor drawing reaches the lines of the state through its slots: drawn
// twice, they leave the screen as it was.
TEST_F(Ligulose, LaPlantaDibujaLasLineasDelEstado)
{
    linea(0, {2, 1}, {2, 9}, 0.5, 0.5);
    linea(3, {4, 1}, {4, 9});
    ligulos_registra_capa();
    const dp_capas_t *c = dp_capas();
    ASSERT_NE(c->estado_igualacion, nullptr);
    ASSERT_NE(c->lineas_igualacion, nullptr);
    o->estado = 2;
    int16_t tipo = -1;
    EXPECT_EQ(c->estado_igualacion(&tipo), 2);
    EXPECT_EQ(tipo, o->tipo_linea_seleccionada);
    c->lineas_igualacion(tipo, 2, pl);
    EXPECT_NE(pantalla(), limpia_);
    c->lineas_igualacion(tipo, 2, pl);
    EXPECT_EQ(pantalla(), limpia_);
    dp_registra_capas(NULL);
}

}  // namespace
