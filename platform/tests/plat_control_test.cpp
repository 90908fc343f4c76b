// The standard controls: what they draw (pixel checks of snapshots, PNG
// included), what they tell their parent, and their state.
#include "plat_control.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "plat_fuente.h"
#include "plat_png.h"
#include "plat_ventana_prueba.h"

namespace {

// Drives standard controls the way a program and a user would, then checks what comes out. A test
// builds a top-level window and its children, sends input or messages, and pumps the queue. It
// then reads pixels from a snapshot of the window or the notifications the parent received. Those
// notifications come out of one shared record of seen messages, so a test clears the record just
// before the step it wants to count. Input coordinates are absolute, so a child's place in its
// window decides which control a click reaches.
class Control : public VentanaPrueba {
protected:
    // A 16 x 16 icon of one colour, registered under `nombre`.
    static plat_icono_t icono_liso(const char *nombre, plat_color_t c)
    {
        // All 256 pixels hold the same value, so a pixel check on the icon does not depend on the
        // order of rows or columns.
        std::vector<plat_color_t> px(16 * 16, c);
        plat_icono_t i = plat_icono_crea(16, 16, px.data(), nullptr);
        plat_icono_registra(nombre, i);
        return i;
    }

    // Filters the shared record down to the WM_COMMAND messages whose high word is `codigo`, in
    // the order they arrived. It leaves the record as it is, so notifications from earlier steps
    // count too unless the test cleared them.
    std::vector<MensajeVisto> ordenes(uint16_t codigo)
    {
        std::vector<MensajeVisto> r;
        for (const MensajeVisto &v : vistos({PLAT_WM_COMMAND}))
            if (PLAT_PALABRA_ALTA(v.wparam) == codigo) r.push_back(v);
        return r;
    }
};

// Puts three controls in one window, takes one snapshot and checks pixels whose places follow from
// the geometry given here. The same snapshot is then the reference for the PNG file, and one of
// its points is looked up again in the picture of the whole screen.
TEST_F(Control, SnapshotShowsProgressBarsAndListView)
{
    // Expected colours are asked of the system table, so the checks follow the palette and not
    // fixed values.
    const plat_color_t cara = plat_color_sistema(PLAT_COLOR_BTNFACE), resalte = plat_color_sistema(PLAT_COLOR_HIGHLIGHT),
                       fondo = plat_color_sistema(PLAT_COLOR_WINDOW), tinta = plat_color_sistema(PLAT_COLOR_WINDOWTEXT);
    plat_hwnd_t w = superior(30, 40, 300, 200);
    // Covers x 10 to 209 and keeps the default range of 0 to 100, so position 50 fills 100 pixels,
    // x 10 to 109.
    plat_hwnd_t lisa = hija(w, 1, 10, 10, 200, 20, PLAT_CLASE_BARRA, PLAT_PBS_SMOOTH);
    plat_hwnd_t bloques = hija(w, 2, 10, 40, 200, 21, PLAT_CLASE_BARRA);
    plat_barra_pon_posicion(lisa, 50);
    plat_barra_pon_rango(bloques, 0, 4);
    plat_barra_pon_posicion(bloques, 1);   // a quarter: 50 pixels

    plat_hwnd_t lista = hija(w, 3, 10, 70, 280, 120, PLAT_CLASE_LISTA, PLAT_LVS_REPORT);
    plat_imagenes_t *il = plat_imagenes_crea(16, 16);
    // Pictures are numbered in the order they are added: green is 0 and red is 1. Row 0 is
    // inserted with picture 1 and row 1 with picture 0, so mixing up row and picture numbers would
    // show as swapped colours.
    plat_imagenes_anyade_icono(il, icono_liso("VERDE", PLAT_RGB(0, 255, 0)));
    plat_imagenes_anyade_icono(il, icono_liso("ROJO", PLAT_RGB(255, 0, 0)));
    plat_lista_pon_imagenes(lista, il);
    ASSERT_EQ(plat_lista_inserta_columna(lista, 0, "Fecha", 100), 0);
    ASSERT_EQ(plat_lista_inserta_columna(lista, 1, "Incidencia", 180), 1);
    ASSERT_EQ(plat_lista_inserta_elemento(lista, 0, "01/02/03", 1), 0);
    // An index past the end appends: 99 is asked for with one row present, and the new row gets
    // index 1.
    ASSERT_EQ(plat_lista_inserta_elemento(lista, 99, "", 0), 1);
    plat_lista_pon_texto(lista, 1, 1, "MMMMMMMM");
    bombea();

    plat_imagen_t *img = plat_ventana_imagen(w);
    ASSERT_NE(img, nullptr);
    ASSERT_EQ(img->ancho, 300);
    // smooth bar: the left half in the highlight colour, the rest plain
    EXPECT_EQ(plat_imagen_color(img, 10, 20), resalte);
    // The last filled column is 10 + 100 - 1 = 109. This check and the next one pin the edge to
    // the exact pixel.
    EXPECT_EQ(plat_imagen_color(img, 109, 20), resalte);
    EXPECT_EQ(plat_imagen_color(img, 110, 20), cara);
    EXPECT_EQ(plat_imagen_color(img, 200, 20), cara);
    // block bar: blocks of 14 with gaps of 2 up to 50 pixels
    EXPECT_EQ(plat_imagen_color(img, 15, 50), resalte);
    // Blocks repeat every 16 pixels from x 10: the first covers 10 to 23, the gap 24 and 25, and
    // the second starts at 26.
    EXPECT_EQ(plat_imagen_color(img, 24 + 1, 50), cara);   // the first gap
    EXPECT_EQ(plat_imagen_color(img, 26 + 2, 50), resalte);
    // The bar may fill up to x 10 + 50 = 60, so 70 is plain whatever the last block does.
    EXPECT_EQ(plat_imagen_color(img, 70, 50), cara);

    // Row and header heights depend on the control font, so they are measured here and the row
    // checks below are built on them.
    int32_t fila = plat_lista_alto_fila(lista);
    plat_metricas_t m;
    plat_fuente_metricas(plat_control_fuente(), &m);
    int32_t y0 = 70 + m.alto + 6;   // rows start under the headers
    EXPECT_EQ(plat_imagen_color(img, 60, 72), cara);                      // a header
    // Pictures start two pixels inside the list, at x 12, and are 16 wide, so 12 + 8 is the
    // middle. Half a row down keeps the point away from the row's edges.
    EXPECT_EQ(plat_imagen_color(img, 12 + 8, y0 + fila / 2), PLAT_RGB(255, 0, 0));          // row 0: picture 1
    EXPECT_EQ(plat_imagen_color(img, 12 + 8, y0 + fila + fila / 2), PLAT_RGB(0, 255, 0));   // row 1: picture 0
    // Row 0 was never given a text for the second column, so this point shows plain window
    // background.
    EXPECT_EQ(plat_imagen_color(img, 250, y0 + fila / 2), fondo);         // past the texts
    int tinta_fila1 = 0;
    // The second column starts at 10 + 100 = 110. Counting ink over the whole row, not testing
    // single pixels, keeps the check independent of the shapes of the letters.
    for (int32_t x = 110; x < 200; x++)
        for (int32_t y = y0 + fila; y < y0 + 2 * fila; y++)
            if (plat_imagen_color(img, x, y) == tinta) tinta_fila1++;
    EXPECT_GT(tinta_fila1, 20);   // the second column's text of row 1

    // the same picture through a PNG file
    ASSERT_EQ(plat_ventana_guarda_png(w, "\\usr\\VELK\\CAPTURA.PNG"), 0) << plat_png_error();
    plat_imagen_t *leida = plat_png_lee("\\usr\\VELK\\CAPTURA.PNG");
    ASSERT_NE(leida, nullptr) << plat_png_error();
    // PNG is lossless, so the sampled points must match exactly.
    for (auto [x, y] : {std::pair<int, int>{10, 20}, {110, 20}, {20, 90}, {250, 100}})
        EXPECT_EQ(plat_imagen_color(leida, x, y), plat_imagen_color(img, x, y)) << x << "," << y;
    plat_imagen_libera(leida);

    // the screen holds the window at its place over the desktop
    plat_imagen_t *pantalla = plat_pantalla_imagen();
    ASSERT_NE(pantalla, nullptr);
    // The window stands at (30, 40), so its point (10, 20), inside the filled half of the smooth
    // bar, is (40, 60) on the screen.
    EXPECT_EQ(plat_imagen_color(pantalla, 30 + 10, 40 + 20), resalte);
    EXPECT_EQ(plat_imagen_color(pantalla, 5, 5), plat_color_sistema(PLAT_COLOR_BACKGROUND));
    plat_imagen_libera(pantalla);
    plat_imagen_libera(img);
    // the list view destroys its image list with itself (the leak check sees it)
}

// Runs pointer and key gestures against one button and counts the clicks its parent hears of. The
// button covers x 10 to 89 and y 10 to 33, so (20, 20) and (30, 15) are on it and (150, 80) is off
// it.
TEST_F(Control, PushButtonTellsItsParent)
{
    plat_hwnd_t w = superior(0, 0, 200, 100);
    plat_hwnd_t b = hija(w, 7, 10, 10, 80, 24, PLAT_CLASE_BOTON, PLAT_WS_TABSTOP, "&Cancelar");
    bombea();
    // The rows share one button and run in order. The space key goes to whichever window has the
    // focus, and the pointer rows before it have given that to the button, so its row has to come
    // after them.
    struct { const char *nombre; std::function<void()> guion; size_t clics; } casos[] = {
        {"clic", [] { plat_entrada_clic(20, 20, PLAT_BOTON_IZQUIERDO); }, 1},
        {"soltado fuera", [] {
             plat_entrada_mueve(20, 20);
             plat_entrada_boton(PLAT_BOTON_IZQUIERDO, CIERTO);
             // Leaves the button while it is held down. Where the release happens decides: outside
             // gives no click, while coming back in first, as in the next row, gives one.
             plat_entrada_mueve(150, 80);
             plat_entrada_boton(PLAT_BOTON_IZQUIERDO, FALSO);
         }, 0},
        {"vuelta dentro", [] {
             plat_entrada_mueve(20, 20);
             plat_entrada_boton(PLAT_BOTON_IZQUIERDO, CIERTO);
             plat_entrada_mueve(150, 80);
             plat_entrada_mueve(30, 15);
             plat_entrada_boton(PLAT_BOTON_IZQUIERDO, FALSO);
         }, 1},
        {"espacio", [] { plat_entrada_tecla(PLAT_VK_SPACE); }, 1},
        {"clic derecho", [] { plat_entrada_clic(20, 20, PLAT_BOTON_DERECHO); }, 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Empties the record so that each row counts only its own clicks.
        g_vistos().clear();
        c.guion();
        bombea();
        auto o = ordenes(PLAT_BN_CLICKED);
        ASSERT_EQ(o.size(), c.clics);
        for (const MensajeVisto &v : o) {
            // The message goes to the parent, with the button's id in the low word of wparam and
            // its handle in lparam.
            EXPECT_EQ(v.hwnd, w);
            EXPECT_EQ(PLAT_PALABRA_BAJA(v.wparam), 7);
            EXPECT_EQ((plat_hwnd_t)v.lparam, b);
        }
        // Checked after every gesture, the release outside included: a capture left behind would
        // steer the next row's pointer input to the wrong window.
        EXPECT_EQ(plat_ventana_captura(), nullptr);
    }
    EXPECT_EQ(plat_ventana_foco(), b);   // the click gave it the focus
    g_vistos().clear();
    // One click is sent while the button is enabled, then one by message and one by pointer after
    // it is disabled. The record is not cleared in between, so the single notification expected
    // below shows that the last two gave nothing.
    plat_mensaje_envia(b, PLAT_BM_CLICK, 0, 0);
    plat_ventana_habilita(b, FALSO);
    plat_mensaje_envia(b, PLAT_BM_CLICK, 0, 0);
    plat_entrada_clic(20, 20, PLAT_BOTON_IZQUIERDO);
    bombea();
    EXPECT_EQ(ordenes(PLAT_BN_CLICKED).size(), 1u);
}

// A push button hardly wider than its label (the width a dialog's cell grid
// gives it: the label and eight pixels): the focus mark goes round the
// label, a pixel off its first and last columns, and stays inside the
// button's face; on a wide button it stays three pixels in.
TEST_F(Control, FocusMarkNeverRunsOverTheLabel)
{
    // A one-pixel image is enough here, since its context serves only to measure text in the
    // controls' font.
    plat_imagen_t *medida = plat_imagen_crea(1, 1, 32);
    plat_dc_t *dm = plat_dc_crea(medida);
    plat_dc_pon_fuente(dm, plat_control_fuente());
    int32_t ancho_texto = 0, alto_texto = 0;
    // Measures the seven letters without the ampersand of the button's label, which marks the
    // shortcut key and takes no width of its own.
    plat_dc_tamanyo_texto(dm, "Aceptar", 7, &ancho_texto, &alto_texto);
    plat_dc_libera(dm);
    plat_imagen_libera(medida);
    // The first width leaves four pixels on each side of the label, the second twenty. Only the
    // second gives the mark room to stand at its usual distance from the edge.
    for (int32_t ancho : {ancho_texto + 8, ancho_texto + 40}) {
        SCOPED_TRACE(ancho);
        plat_hwnd_t w = superior(0, 0, 200, 60);
        plat_hwnd_t b = hija(w, 1, 10, 10, ancho, 24, PLAT_CLASE_BOTON, PLAT_BS_DEFPUSHBUTTON, "&Aceptar");
        // Exists to hold the focus while the first picture is taken. The two pictures then differ
        // inside the tested button by its focus mark.
        plat_hwnd_t otro = hija(w, 2, 10, 40, 20, 10, PLAT_CLASE_BOTON, PLAT_BS_PUSHBUTTON, "x");
        plat_ventana_pon_foco(otro);
        bombea();
        plat_imagen_t *sin = plat_ventana_imagen(w);
        plat_ventana_pon_foco(b);
        bombea();
        plat_imagen_t *con = plat_ventana_imagen(w);
        ASSERT_NE(sin, nullptr);
        ASSERT_NE(con, nullptr);
        // the label's ink, and the columns and rows the focus mark changed
        const plat_color_t tinta = plat_color_sistema(PLAT_COLOR_BTNTEXT);
        // The starting values are an empty interval: 1000 lies right of every scanned column and
        // -1 left of it. If nothing is found the low end stays above the high end, and the
        // ASSERT_LE checks after the scan stop the test.
        int32_t t0 = 1000, t1 = -1, f0 = 1000, f1 = -1;
        // The button covers y 10 to 33 and x 10 to ancho + 9, so the scan leaves out a two-pixel
        // border on all four sides.
        for (int32_t y = 12; y < 32; y++)
            for (int32_t x = 12; x < 8 + ancho; x++) {
                // Ink is looked for only in rows 15 to 29, a narrower band than the one searched
                // for changed pixels.
                if (plat_imagen_color(sin, x, y) == tinta && y > 14 && y < 30) t0 = std::min(t0, x), t1 = std::max(t1, x);
                if (plat_imagen_color(sin, x, y) != plat_imagen_color(con, x, y)) f0 = std::min(f0, x), f1 = std::max(f1, x);
            }
        ASSERT_LE(t0, t1);
        ASSERT_LE(f0, f1);
        EXPECT_LT(f0, t0);   // the mark's left line before the label's first column
        EXPECT_GT(f1, t1);   // and its right line after the last
        EXPECT_GE(f0, 10 + 3);   // inside the default frame and the raised edges
        // Mirrors the left limit: for a width of 60 the button ends at column 69, and the mark may
        // reach 66 at most, three columns in from the edge.
        EXPECT_LE(f1, 10 + ancho - 4);
        // True only for the wide button, which has 40 spare pixels; the narrow one has 8 and is
        // held to the limits above alone.
        if (ancho > ancho_texto + 20) {
            EXPECT_EQ(f0, 10 + 4);   // three pixels inside the default frame
            EXPECT_EQ(f1, 10 + ancho - 5);
        }
        plat_imagen_libera(sin);
        plat_imagen_libera(con);
        // Both widths build their window at the same place, so the first is removed before the
        // second is drawn.
        plat_ventana_destruye(w);
    }
}

TEST_F(Control, ProgressBarKeepsItsPositionInRange)
{
    plat_hwnd_t w = superior(0, 0, 200, 100);
    plat_hwnd_t b = hija(w, 1, 0, 0, 100, 10, PLAT_CLASE_BARRA);
    // Started at -1 so that the 0 expected for the minimum proves the call wrote it.
    int32_t min = -1, max = -1;
    ASSERT_TRUE(plat_barra_rango(b, &min, &max));
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 100);
    // A range whose ends are equal is refused, and the bar keeps 0 to 100 for the steps that
    // follow.
    EXPECT_FALSE(plat_barra_pon_rango(b, 5, 5));
    // Each step starts from the position the one before it left, so the order is part of the test.
    // Setting, advancing and stepping return the old position; setting a range returns success,
    // hence the 1. From 100, an advance of -250 stops at 0, and the new range 10 to 40 then lifts
    // that 0 to 10. The default step is 10, so 40 would become 50; the 10 past the maximum is
    // counted from the minimum, giving 20.
    struct { const char *que; std::function<int32_t()> hacer; int32_t devuelto, posicion; } pasos[] = {
        {"poner", [&] { return plat_barra_pon_posicion(b, 30); }, 0, 30},
        {"sobre el maximo", [&] { return plat_barra_pon_posicion(b, 500); }, 30, 100},
        {"avance negativo", [&] { return plat_barra_avanza(b, -250); }, 100, 0},
        {"rango nuevo", [&] { return (int32_t)plat_barra_pon_rango(b, 10, 40); }, 1, 10},
        {"paso", [&] { return plat_barra_da_paso(b); }, 10, 20},
        {"hasta el maximo", [&] { plat_barra_da_paso(b); return plat_barra_da_paso(b); }, 30, 40},
        {"pasado el maximo", [&] { return plat_barra_da_paso(b); }, 40, 20},   // round from the minimum
    };
    for (const auto &p : pasos) {
        EXPECT_EQ(p.hacer(), p.devuelto) << p.que;
        EXPECT_EQ(plat_barra_posicion(b), p.posicion) << p.que;
    }
    // another kind of window is no bar
    EXPECT_FALSE(plat_barra_pon_rango(w, 0, 10));
    EXPECT_EQ(plat_barra_posicion(w), 0);
}

TEST_F(Control, ListViewRowsAndScrolling)
{
    plat_hwnd_t w = superior(0, 0, 300, 300);
    // Created with a token height, because the row height can only be asked of a list that exists;
    // the real size is set two lines below. Without headers the whole height belongs to the rows.
    plat_hwnd_t l = hija(w, 1, 0, 0, 200, 10, PLAT_CLASE_LISTA, PLAT_LVS_REPORT | PLAT_LVS_NOCOLUMNHEADER);
    int32_t fila = plat_lista_alto_fila(l);
    plat_ventana_mueve(l, 0, 0, 200, fila * 5 + fila / 2, CIERTO);
    // The list is five and a half rows high, and the half row at the bottom does not count as
    // visible.
    EXPECT_EQ(plat_lista_num_visibles(l), 5);
    plat_lista_inserta_columna(l, 0, "Incidencia", 200);
    for (int i = 0; i < 20; i++) plat_lista_inserta_elemento(l, i, std::to_string(i).c_str(), -1);
    EXPECT_EQ(plat_lista_num_elementos(l), 20);
    // The view moves only as far as it must, and each case starts from the one before. With five
    // rows visible, row 12 becomes the last one, so the first is 12 - 5 + 1 = 8. Row 10 is then
    // already in view, row 3 becomes the first, and row 19 gives 15.
    struct { int fila, primero; } casos[] = {{2, 0}, {12, 8}, {10, 8}, {3, 3}, {19, 15}};
    for (const auto &c : casos) {
        ASSERT_TRUE(plat_lista_asegura_visible(l, c.fila));
        EXPECT_EQ(plat_lista_primero_visible(l), c.primero) << c.fila;
    }
    EXPECT_FALSE(plat_lista_asegura_visible(l, 20));
    // deleting the oldest rows keeps the view inside the list
    for (int i = 0; i < 17; i++) ASSERT_TRUE(plat_lista_borra_elemento(l, 0));
    EXPECT_EQ(plat_lista_num_elementos(l), 3);
    // The view started at row 15 before the deletions. The three rows left all fit in the list, so
    // it has to be back at 0.
    EXPECT_EQ(plat_lista_primero_visible(l), 0);
    char t[8];
    // Seventeen deletions at index 0 bring the row first inserted as 17 to the top. The return
    // value is the length of its text.
    EXPECT_EQ(plat_lista_texto(l, 0, 0, t, sizeof t), 2);
    EXPECT_STREQ(t, "17");
    EXPECT_EQ(plat_lista_texto(l, 5, 0, t, sizeof t), -1);
    // a long text is copied out bounded
    std::string largo(300, 'x');
    plat_lista_pon_texto(l, 0, 0, largo.c_str());
    // The buffer holds eight bytes, so seven of the 300 characters fit before the terminator, and
    // the return value is the length copied, not the full length.
    EXPECT_EQ(plat_lista_texto(l, 0, 0, t, sizeof t), 7);
    EXPECT_EQ(std::string(t), "xxxxxxx");
    EXPECT_TRUE(plat_lista_borra_todo(l));
    EXPECT_EQ(plat_lista_num_elementos(l), 0);
}

// Takes one animation control from no clip, through a still frame and a running clip, to stopped,
// reading its state on the way. The notifications for start, stop and click are counted together
// at the end.
TEST_F(Control, AnimationClipStateAndNotifications)
{
    plat_hwnd_t w = superior(0, 0, 200, 100);
    plat_hwnd_t a = hija(w, 4, 10, 10, 32, 32, PLAT_CLASE_ANIMACION, PLAT_ACS_CENTER);
    bombea();
    EXPECT_FALSE(plat_animacion_abre(a, "\\UTIL\\VELK.AVI"));
    plat_animacion_estado_t e;
    ASSERT_TRUE(plat_animacion_estado(a, &e));
    EXPECT_FALSE(e.abierta);
    // Playing is refused as long as no clip is open.
    EXPECT_FALSE(plat_animacion_reproduce(a, 0, -1, -1));

    // The file now exists, with four bytes in it, and that is enough for opening it and for the
    // state calls below.
    UnidadPrueba::escribe(unidad_.en("usr/VELK/VELK.AVI"), "RIFF");
    ASSERT_TRUE(plat_animacion_abre(a, "\\USR\\VELK\\VELK.AVI"));
    // The same first and last frame means a still: the control reports frame 48 and does not count
    // as playing.
    ASSERT_TRUE(plat_animacion_reproduce(a, 48, 48, 1));   // one frame shown still
    plat_animacion_estado(a, &e);
    EXPECT_TRUE(e.abierta);
    EXPECT_STREQ(e.clip, "\\USR\\VELK\\VELK.AVI");
    EXPECT_FALSE(e.reproduciendo);
    EXPECT_EQ(e.fotograma, 48);
    // Cleared after the still frame, so the one start counted below belongs to the real playback.
    g_vistos().clear();
    ASSERT_TRUE(plat_animacion_reproduce(a, 0, -1, -1));
    plat_animacion_estado(a, &e);
    EXPECT_TRUE(e.reproduciendo);
    EXPECT_EQ(e.repeticiones, -1);
    ASSERT_TRUE(plat_animacion_para(a));
    plat_entrada_clic(20, 20, PLAT_BOTON_IZQUIERDO);
    bombea();
    EXPECT_EQ(ordenes(PLAT_ACN_START).size(), 1u);
    EXPECT_EQ(ordenes(PLAT_ACN_STOP).size(), 1u);
    auto clic = ordenes(PLAT_STN_CLICKED);
    ASSERT_EQ(clic.size(), 1u);
    EXPECT_EQ(PLAT_PALABRA_BAJA(clic[0].wparam), 4);
}

TEST_F(Control, StaticIconAndText)
{
    // Registered before the control is created, because the control's text, ICON_PROG, is the name
    // under which it finds its icon.
    plat_icono_t rojo = icono_liso("ICON_PROG", PLAT_RGB(255, 0, 0));
    plat_hwnd_t w = superior(0, 0, 200, 100);
    plat_hwnd_t i = hija(w, 1, 10, 10, 32, 32, PLAT_CLASE_ESTATICO, PLAT_SS_ICON, "ICON_PROG");
    plat_hwnd_t t = hija(w, 2, 50, 10, 120, 20, PLAT_CLASE_ESTATICO, PLAT_SS_LEFTNOWORDWRAP, "Texto");
    EXPECT_EQ(plat_estatico_icono(i), rojo);
    bombea();
    plat_imagen_t *img = plat_ventana_imagen(w);
    EXPECT_EQ(plat_imagen_color(img, 10, 10), PLAT_RGB(255, 0, 0));
    EXPECT_EQ(plat_imagen_color(img, 25, 25), PLAT_RGB(255, 0, 0));
    // The icon is 16 pixels wide and drawn unscaled from the control's corner, so it covers 10 to
    // 25 in both directions. The rest of the 32-pixel control shows the face colour.
    EXPECT_EQ(plat_imagen_color(img, 27, 27), plat_color_sistema(PLAT_COLOR_BTNFACE));   // past the icon
    int tinta = 0;
    // Scans exactly the rectangle of the text control, 120 by 20 pixels from (50, 10).
    for (int32_t x = 50; x < 170; x++)
        for (int32_t y = 10; y < 30; y++)
            if (plat_imagen_color(img, x, y) == plat_color_sistema(PLAT_COLOR_WINDOWTEXT)) tinta++;
    EXPECT_GT(tinta, 10);
    plat_imagen_libera(img);
    // the text follows WM_SETTEXT
    char buf[16];
    plat_ventana_pon_texto(t, "Otro");
    EXPECT_EQ(plat_ventana_texto(t, buf, sizeof buf), 4);
    EXPECT_STREQ(buf, "Otro");
    plat_icono_destruye(rojo);
}

TEST_F(Control, CheckBoxesAndRadioButtonsOnlyNotify)
{
    plat_hwnd_t w = superior(0, 0, 300, 120);
    plat_hwnd_t caja = hija(w, 3, 10, 10, 120, 20, PLAT_CLASE_BOTON, (uint32_t)PLAT_BS_CHECKBOX | PLAT_WS_TABSTOP, "Caja");
    plat_hwnd_t r1 = hija(w, 4, 10, 40, 120, 20, PLAT_CLASE_BOTON, (uint32_t)PLAT_BS_RADIOBUTTON | PLAT_WS_GROUP, "Uno");
    plat_hwnd_t r2 = hija(w, 5, 10, 70, 120, 20, PLAT_CLASE_BOTON, PLAT_BS_RADIOBUTTON, "Dos");
    bombea();
    EXPECT_EQ(plat_mensaje_envia(caja, PLAT_WM_GETDLGCODE, 0, 0), PLAT_DLGC_BUTTON);
    // The dialog code is how a dialog tells a radio button from a check box: both answer as
    // buttons, and only the radio button adds its own flag.
    EXPECT_EQ(plat_mensaje_envia(r1, PLAT_WM_GETDLGCODE, 0, 0), (plat_lresult_t)(PLAT_DLGC_BUTTON | PLAT_DLGC_RADIOBUTTON));
    g_vistos().clear();
    plat_entrada_clic(20, 20, PLAT_BOTON_IZQUIERDO);
    plat_entrada_clic(20, 50, PLAT_BOTON_IZQUIERDO);
    bombea();
    auto o = ordenes(PLAT_BN_CLICKED);
    ASSERT_EQ(o.size(), 2u);
    EXPECT_EQ(PLAT_PALABRA_BAJA(o[0].wparam), 3);
    EXPECT_EQ(PLAT_PALABRA_BAJA(o[1].wparam), 4);
    // not automatic: the parent sets the marks
    EXPECT_EQ(plat_mensaje_envia(caja, PLAT_BM_GETCHECK, 0, 0), PLAT_BST_UNCHECKED);
    EXPECT_EQ(plat_mensaje_envia(r1, PLAT_BM_GETCHECK, 0, 0), PLAT_BST_UNCHECKED);
    plat_mensaje_envia(caja, PLAT_BM_SETCHECK, PLAT_BST_CHECKED, 0);
    plat_mensaje_envia(r2, PLAT_BM_SETCHECK, PLAT_BST_CHECKED, 0);
    EXPECT_EQ(plat_mensaje_envia(caja, PLAT_BM_GETCHECK, 0, 0), PLAT_BST_CHECKED);
    EXPECT_EQ(plat_mensaje_envia(r1, PLAT_BM_GETCHECK, 0, 0), PLAT_BST_UNCHECKED);   // no group logic
    // The second click left the focus on this button and its mark was never set, so the focus flag
    // is the only one in its state.
    EXPECT_EQ(plat_mensaje_envia(r1, PLAT_BM_GETSTATE, 0, 0), PLAT_BST_FOCUS);
    // the box shows the mark: ink inside the checked square, none in an empty circle
    plat_imagen_t *img = plat_ventana_imagen(w);
    ASSERT_NE(img, nullptr);
    // Counts text-coloured pixels inside a mark box whose corner is (x0, y0). It stays three
    // pixels off each side, so the box's own outline is not taken for a mark.
    auto tinta_en = [&](int32_t x0, int32_t y0) {
        int n = 0;
        for (int32_t y = y0 + 3; y < y0 + PLAT_BOTON_CAJA - 3; y++)
            for (int32_t x = x0 + 3; x < x0 + PLAT_BOTON_CAJA - 3; x++)
                n += plat_imagen_color(img, x, y) == plat_color_sistema(PLAT_COLOR_WINDOWTEXT);
        return n;
    };
    // The mark box is centred in the control's height of 20, so each control's top plus this
    // offset is the top of its box.
    int32_t dy = (20 - PLAT_BOTON_CAJA) / 2;
    EXPECT_GT(tinta_en(10, 10 + dy), 5);
    EXPECT_EQ(tinta_en(10, 40 + dy), 0);
    EXPECT_GT(tinta_en(10, 70 + dy), 5);
    EXPECT_EQ(plat_imagen_color(img, 10 + 6, 40 + dy + 6), plat_color_sistema(PLAT_COLOR_WINDOW));
    plat_imagen_libera(img);
    // an automatic box toggles itself
    plat_hwnd_t aut = hija(w, 6, 150, 10, 120, 20, PLAT_CLASE_BOTON, PLAT_BS_AUTOCHECKBOX, "Auto");
    // Unlike the boxes above, this one has changed its own mark by the time the message returns,
    // with no help from the parent.
    plat_mensaje_envia(aut, PLAT_BM_CLICK, 0, 0);
    EXPECT_EQ(plat_mensaje_envia(aut, PLAT_BM_GETCHECK, 0, 0), PLAT_BST_CHECKED);
}

TEST_F(Control, OwnerDrawnButtonAsksItsParentToDraw)
{
    std::vector<plat_dibujo_item_t> pedidos;
    // Installed before the window is created, so that the very first drawing request reaches it.
    // It records every request but paints only when the whole button is asked for; focus and
    // selection requests are only noted.
    g_reaccion() = [&](plat_hwnd_t, uint32_t m, plat_wparam_t, plat_lparam_t lp, bool *hecho) -> plat_lresult_t {
        if (m != PLAT_WM_DRAWITEM) return 0;
        const plat_dibujo_item_t *di = (const plat_dibujo_item_t *)lp;
        // Stores a copy, since the checks read the fields after the request has ended.
        pedidos.push_back(*di);
        if (di->accion & PLAT_ODA_DRAWENTIRE) {
            plat_brocha_t b = plat_brocha_solida(PLAT_RGB(0, 0, 255));
            // Deliberately far larger than the button, to show that the context cuts it: the
            // button covers 20 to 51, so 51 is blue and 52 is not.
            plat_rect_t todo = plat_rect(-50, -50, 500, 500);
            plat_dc_rellena_rect(di->dc, &todo, &b);   // the context keeps it to the button
        }
        *hecho = true;
        return 1;
    };
    plat_hwnd_t w = superior(0, 0, 200, 100);
    plat_hwnd_t b = hija(w, 9, 20, 20, 32, 32, PLAT_CLASE_BOTON, (uint32_t)PLAT_BS_OWNERDRAW | PLAT_WS_TABSTOP);
    bombea();
    ASSERT_FALSE(pedidos.empty());
    EXPECT_EQ(pedidos[0].tipo_control, (uint32_t)PLAT_ODT_BUTTON);
    EXPECT_EQ(pedidos[0].id_control, 9);
    EXPECT_EQ(pedidos[0].accion, (uint32_t)PLAT_ODA_DRAWENTIRE);
    EXPECT_EQ(pedidos[0].hwnd, b);
    // The rectangle is in the button's own coordinates: its right side is 32, not 52.
    EXPECT_EQ(pedidos[0].rect.der, 32);
    plat_imagen_t *img = plat_ventana_imagen(w);
    EXPECT_EQ(plat_imagen_color(img, 20, 20), PLAT_RGB(0, 0, 255));
    EXPECT_EQ(plat_imagen_color(img, 51, 51), PLAT_RGB(0, 0, 255));
    EXPECT_NE(plat_imagen_color(img, 52, 30), PLAT_RGB(0, 0, 255));
    plat_imagen_libera(img);
    // press, release: focus change, then two selection changes, and the click
    pedidos.clear();
    g_vistos().clear();
    plat_entrada_clic(30, 30, PLAT_BOTON_IZQUIERDO);
    bombea();
    std::vector<uint32_t> acciones;
    for (const auto &p : pedidos) acciones.push_back(p.accion);
    // At least three are required, since the checks below index the first three; further requests
    // are allowed.
    ASSERT_GE(acciones.size(), 3u);
    EXPECT_EQ(acciones[0], (uint32_t)PLAT_ODA_FOCUS);
    EXPECT_TRUE(pedidos[0].estado & PLAT_ODS_FOCUS);
    EXPECT_EQ(acciones[1], (uint32_t)PLAT_ODA_SELECT);
    EXPECT_TRUE(pedidos[1].estado & PLAT_ODS_SELECTED);
    EXPECT_EQ(acciones[2], (uint32_t)PLAT_ODA_SELECT);
    EXPECT_FALSE(pedidos[2].estado & PLAT_ODS_SELECTED);
    EXPECT_EQ(ordenes(PLAT_BN_CLICKED).size(), 1u);
    EXPECT_EQ(plat_mensaje_envia(b, PLAT_WM_GETDLGCODE, 0, 0),
              (plat_lresult_t)(PLAT_DLGC_BUTTON | PLAT_DLGC_UNDEFPUSHBUTTON));
}

TEST_F(Control, SuperclassChainsItsProcedureAndKeepsTheControlState)
{
    // Statics, because the procedure is passed as a plain function pointer: a lambda can be turned
    // into one only if it captures nothing.
    static plat_proc_t s_base = nullptr;
    static int s_vistos = 0;
    // Set again on entry, since a static keeps its count if the test runs more than once in the
    // same process.
    s_vistos = 0;
    auto proc = [](plat_hwnd_t h, uint32_t m, plat_wparam_t wp, plat_lparam_t lp) -> plat_lresult_t {
        if (m == PLAT_WM_GETDLGCODE) s_vistos++;
        // Every message goes on to the base procedure, the counted one too. This is what makes the
        // new class behave as a button.
        return plat_ventana_llama(s_base, h, m, wp, lp);
    };
    ASSERT_TRUE(plat_clase_superclase(PLAT_CLASE_BOTON, "_RadioBoton", proc, &s_base));
    EXPECT_FALSE(plat_clase_superclase(PLAT_CLASE_BOTON, "_RadioBoton", proc, &s_base));   // the name is taken
    EXPECT_FALSE(plat_clase_superclase("NoExiste", "_Otra", proc, &s_base));
    plat_clase_t base, nueva;
    ASSERT_TRUE(plat_clase_lee(PLAT_CLASE_BOTON, &base));
    ASSERT_TRUE(plat_clase_lee("_RadioBoton", &nueva));
    // Also shows that the two refused calls above left the saved procedure as the first call set
    // it.
    EXPECT_EQ(s_base, base.proc);
    EXPECT_EQ(nueva.estilo, base.estilo);
    plat_hwnd_t w = superior(0, 0, 200, 100);
    plat_hwnd_t r = hija(w, 1, 10, 10, 100, 20, "_RadioBoton", PLAT_BS_RADIOBUTTON, "Radio");
    EXPECT_EQ(plat_mensaje_envia(r, PLAT_WM_GETDLGCODE, 0, 0), (plat_lresult_t)(PLAT_DLGC_BUTTON | PLAT_DLGC_RADIOBUTTON));
    // The one message sent above is the only one counted, so the new procedure sits in front of
    // the base one and runs once per message.
    EXPECT_EQ(s_vistos, 1);
    plat_mensaje_envia(r, PLAT_BM_SETCHECK, PLAT_BST_CHECKED, 0);
    EXPECT_EQ(plat_mensaje_envia(r, PLAT_BM_GETCHECK, 0, 0), PLAT_BST_CHECKED);
    char clase[32];
    plat_ventana_clase(r, clase, sizeof clase);
    EXPECT_STREQ(clase, "_RadioBoton");
}

TEST_F(Control, UpdateRegionServesAsAClip)
{
    // a dialog that paints through the clip of its update region, the way
    // the dialog engine paints: region first, then validation, then drawing
    plat_hwnd_t w = superior(0, 0, 100, 100, "PruebaSimple");
    bombea();
    plat_rect_t parte = plat_rect(10, 10, 30, 30);
    // Clears whatever is pending before a single rectangle is invalidated, so that the update
    // region is exactly that rectangle.
    plat_ventana_valida_rect(w, nullptr);
    plat_ventana_invalida(w, &parte, FALSO);
    plat_region_t *reg = plat_region_crea();
    // The region has to be copied out before the validation below, which empties the window's own.
    ASSERT_TRUE(plat_ventana_region_actualizacion(w, reg));
    plat_dc_t *dc = plat_ventana_dc(w);
    plat_dc_pon_clip(dc, reg);
    plat_ventana_valida_rect(w, nullptr);
    EXPECT_FALSE(plat_ventana_rect_actualizacion(w, nullptr));
    plat_brocha_t rojo = plat_brocha_solida(PLAT_RGB(255, 0, 0));
    plat_rect_t todo = plat_rect(0, 0, 100, 100);
    plat_dc_rellena_rect(dc, &todo, &rojo);
    // The clip is taken off while the region still exists; the region is freed only after the
    // context is given back.
    plat_dc_pon_clip(dc, nullptr);
    plat_ventana_libera_dc(w, dc);
    plat_region_libera(reg);
    plat_imagen_t *img = plat_ventana_imagen(w);
    EXPECT_EQ(plat_imagen_color(img, 10, 10), PLAT_RGB(255, 0, 0));
    // Right and bottom edges are exclusive: the rectangle 10 to 30 paints column 29 and leaves 30
    // alone.
    EXPECT_EQ(plat_imagen_color(img, 29, 29), PLAT_RGB(255, 0, 0));
    EXPECT_NE(plat_imagen_color(img, 30, 30), PLAT_RGB(255, 0, 0));
    EXPECT_NE(plat_imagen_color(img, 5, 5), PLAT_RGB(255, 0, 0));
    plat_imagen_libera(img);
    // the window rectangle for a client area and a style, as the frame is drawn
    plat_rect_t r = plat_rect(100, 100, 200, 150);
    // Grows the wanted client area, 100 by 50 at (100, 100), by the frame those styles need.
    // Creating the window with the same styles has to give that area back, in size and in place on
    // the screen.
    plat_ventana_ajusta_rect(&r, PLAT_WS_POPUP | PLAT_WS_CAPTION | PLAT_WS_VSCROLL, PLAT_WS_EX_CLIENTEDGE);
    plat_hwnd_t v = plat_ventana_crea(PLAT_WS_EX_CLIENTEDGE, "Prueba", "t", PLAT_WS_POPUP | PLAT_WS_CAPTION | PLAT_WS_VSCROLL,
                                      r.izq, r.arr, r.der - r.izq, r.abj - r.arr, nullptr, 0, nullptr);
    plat_rect_t cli;
    plat_ventana_rect_cliente(v, &cli);
    EXPECT_EQ(cli.der, 100);
    EXPECT_EQ(cli.abj, 50);
    plat_punto_t o = {0, 0};
    plat_ventana_cliente_a_pantalla(v, &o);
    EXPECT_EQ(o.x, 100);
    EXPECT_EQ(o.y, 100);
}

TEST_F(Control, ArrowKeysWalkARadioGroupAndClickWhatTheyReach)
{
    g_como_dialogo() = true;
    plat_hwnd_t d = superior(0, 0, 300, 200);
    const uint32_t radio = PLAT_BS_RADIOBUTTON;
    // The group runs from this button, which carries the group style, up to the next control that
    // carries it, the push button at the end.
    plat_hwnd_t r1 = hija(d, 1, 10, 10, 100, 20, PLAT_CLASE_BOTON, radio | PLAT_WS_GROUP | PLAT_WS_TABSTOP, "Uno");
    plat_hwnd_t r2 = hija(d, 2, 10, 40, 100, 20, PLAT_CLASE_BOTON, radio, "Dos");
    plat_hwnd_t r3 = hija(d, 3, 10, 70, 100, 20, PLAT_CLASE_BOTON, radio | PLAT_WS_DISABLED, "Tres");
    plat_hwnd_t r4 = hija(d, 4, 10, 100, 100, 20, PLAT_CLASE_BOTON, radio, "Cuatro");
    plat_hwnd_t otro = hija(d, 5, 150, 10, 100, 20, PLAT_CLASE_BOTON, PLAT_WS_GROUP | PLAT_WS_TABSTOP, "Otro");
    // The mark stays on this button throughout, since nothing moves it when another one is
    // clicked. That is why only arriving here gives no click.
    plat_mensaje_envia(r1, PLAT_BM_SETCHECK, PLAT_BST_CHECKED, 0);
    plat_ventana_pon_foco(r1);
    bombea();
    // Presses a key and empties the queue through the dialog's message handling, which is where
    // arrow keys move the focus. Only messages it does not take are translated and dispatched.
    auto pulsa = [&](uint16_t vk) {
        plat_entrada_tecla(vk);
        plat_msg_t m;
        while (plat_mensaje_mira(&m, nullptr, 0, 0, PLAT_PM_REMOVE))
            if (!plat_dialogo_mensaje(d, &m)) {
                plat_mensaje_traduce(&m);
                plat_mensaje_despacha(&m);
            }
    };
    // Each key starts from the focus the one before it left. Up from the first button goes round
    // to the fourth, and left from there passes over the disabled third to reach the second.
    struct { uint16_t vk; plat_hwnd_t foco; int clic; } casos[] = {
        {PLAT_VK_DOWN, r2, 2},    // unchecked: reaching it is a click
        {PLAT_VK_DOWN, r4, 4},    // the disabled one is passed over
        {PLAT_VK_DOWN, r1, 0},    // round inside the group; checked: no click
        {PLAT_VK_UP, r4, 4},
        {PLAT_VK_LEFT, r2, 2},
    };
    for (const auto &c : casos) {
        g_vistos().clear();
        pulsa(c.vk);
        EXPECT_EQ(plat_ventana_foco(), c.foco);
        auto o = ordenes(PLAT_BN_CLICKED);
        if (c.clic == 0) {
            EXPECT_TRUE(o.empty());
        } else {
            ASSERT_EQ(o.size(), 1u);
            EXPECT_EQ(PLAT_PALABRA_BAJA(o[0].wparam), c.clic);
        }
    }
    EXPECT_NE(plat_ventana_foco(), otro);   // never out of the group
    // a press of the pointer clicks once, on release
    g_vistos().clear();
    // The point lies on the fourth button, which does not have the focus at that moment. Gaining
    // the focus and being released must still add up to one click.
    plat_entrada_clic(20, 110, PLAT_BOTON_IZQUIERDO);
    bombea();
    EXPECT_EQ(ordenes(PLAT_BN_CLICKED).size(), 1u);
    EXPECT_EQ(plat_ventana_foco(), r4);
    (void)r3;
}

}  // namespace
