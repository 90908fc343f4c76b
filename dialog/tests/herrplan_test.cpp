// Tests of pointer tracking in plan items, plot-file previews written
// through the channel layer's own writer, and the draw functions of group
// frames and separators.
#include <filesystem>
#include <string>
#include <vector>

#include "herrplan.h"
#include "velkdir.h"
#include "vplan_primitivas.h"
#include "pantplan_prueba.h"

namespace {

// The callbacks dibuja and pulsado write down each call in global lists, and the tracking tests
// compare those lists with the expected order of drawing (1), erasing (0) and clicks. Seguimiento
// feeds invented mouse positions to herr_PuntoRaton and herr_SaleItem; both work on a last point
// remembered between calls, so its SetUp resets that state and empties the lists. Dibujos runs
// draw functions directly on items without a window and reads the pixels back. Previsualizacion
// writes a small plan file, closes it and then has it measured and drawn inside an item.
struct Llamada {
    double x, y;
    int dibujar;
};
// These are global because the callbacks are plain functions with no argument through which a test
// could pass its own list.
std::vector<Llamada> g_dib;
std::vector<std::pair<double, double>> g_pulsados;
void dibuja(qdlog, qitem, double x, double y, int16_t dibujar) { g_dib.push_back({x, y, dibujar}); }
void pulsado(qdlog, qitem, double x, double y) { g_pulsados.push_back({x, y}); }
// Refuses any move whose fourth argument, the proposed x, is negative, that is, left of the item
// in the fixture's scale.
int16_t rechaza_izquierda(qitem, double, double, double x, double) { return x >= 0; }

// The item is 200 by 200 pixels and the scale 200 by 200 metres, so a distance in pixels reads
// directly as metres.
class Seguimiento : public PruebaPantalla {
protected:
    qdlog d = nullptr;
    qitem it = nullptr;
    vplan_salida_t *s = nullptr;
    void SetUp() override
    {
        PruebaPantalla::SetUp();
        herr_Reinicia();
        g_dib.clear();
        g_pulsados.clear();
        s = vplpanta_abre(1);
        d = dlg_CreaDlogSinVentana(0, 0, 0, 0, "T", 7, 0);
        it = dlg_NuevoItemSinVentana(d, nullptr, 1, 100, 100, 300, 300, 1, "Grupo", 7, _UserItem, nullptr, nullptr);
        // the item's pixels: one metre a pixel from its bottom-left corner
        e0_VentanaPixels(100, 300, 300, 100, 0);
        e0_VentanaMetros(0, 0, 200, 200, 0);
    }
    // Releases in the reverse order of SetUp: the dialog, then the output, then the base.
    void TearDown() override
    {
        dlg_LiberaDlog(d);
        vplan_cierra_salida(s);
        PruebaPantalla::TearDown();
    }
    // Packs the position with x in the low 16 bits and y in the high ones: (150, 200) becomes 200
    // * 65536 + 150 = 13107350. The button is a character, '0' for a plain move and '1' for a
    // click.
    int16_t mueve(int x, int y, char boton = '0', herr_valida_t valida = nullptr)
    {
        evento_t e{};
        e.posicion = uint32_t(x) | (uint32_t(y) << 16);
        e.boton = BYTE(boton);
        e.tipo = _EVT_MOUSE;
        return herr_PuntoRaton(s, d, it, &e, dibuja, valida, pulsado, nullptr, nullptr, 0);
    }
    // Uses the same packing as mueve, but passes the position without an event.
    int16_t sale(int x, int y) { return herr_SaleItem(s, d, it, uint32_t(x) | (uint32_t(y) << 16), dibuja); }
};

TEST_F(Seguimiento, ElMismoPuntoNoSeRedibuja)
{
    herr_PuntoRaton(s, d, it, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 1);
    EXPECT_EQ(mueve(150, 200), 1);
    ASSERT_EQ(g_dib.size(), 1u);   // nothing to erase yet
    EXPECT_EQ(g_dib[0].dibujar, 1);
    double x0 = g_dib[0].x, y0 = g_dib[0].y;
    // The pointer has not moved, so the answer is 0 and neither an erase nor a draw is made.
    EXPECT_EQ(mueve(150, 200), 0);
    EXPECT_EQ(g_dib.size(), 1u);
    // A real move makes two calls, an erase at the old point and then a draw at the new one, which
    // takes the list from 1 to 3. The erase has to repeat the old coordinates exactly or part of
    // the mark would remain.
    mueve(160, 200);
    ASSERT_EQ(g_dib.size(), 3u);
    EXPECT_EQ(g_dib[1].dibujar, 0);   // erased where it was
    EXPECT_EQ(g_dib[1].x, x0);
    EXPECT_EQ(g_dib[1].y, y0);
    EXPECT_EQ(g_dib[2].dibujar, 1);
    EXPECT_NEAR(g_dib[2].x - x0, 10, 1e-9);
    // Tracking draws on s, so the current output has to be the screen again afterwards.
    EXPECT_EQ(e0_Salida(), e0_PANTALLA);
    // the caller's check refuses a move: nothing changes
    g_dib.clear();
    double ux, uy;
    // With a final 2 and no event, the call only reads back the remembered point.
    herr_PuntoRaton(s, d, it, nullptr, nullptr, nullptr, nullptr, &ux, &uy, 2);
    // Pixel 50 is 50 to the left of the item's edge at 100, so x is -50 and the check refuses it.
    mueve(50, 200, '0', rechaza_izquierda);
    EXPECT_TRUE(g_dib.empty());
    double vx, vy;
    herr_PuntoRaton(s, d, it, nullptr, nullptr, nullptr, nullptr, &vx, &vy, 2);
    EXPECT_EQ(vx, ux);
    EXPECT_EQ(vy, uy);
}

TEST_F(Seguimiento, UnClicBorraYSeInformaUnaVez)
{
    mueve(150, 200);
    g_dib.clear();
    // The click erases the mark at its old place, draws no new one and reports the clicked point
    // once.
    mueve(170, 180, '1');
    ASSERT_EQ(g_pulsados.size(), 1u);
    ASSERT_EQ(g_dib.size(), 1u);
    EXPECT_EQ(g_dib[0].dibujar, 0);
    // The expected point is worked out here from the same pixel, with y flipped because the scale
    // counts upwards.
    double x = 170, y = d_YSIZE() - 180;
    e0_PixelsAPunto(&x, &y);
    EXPECT_NEAR(g_pulsados[0].first, x, 1e-9);
    EXPECT_NEAR(g_pulsados[0].second, y, 1e-9);
    g_dib.clear();
    mueve(171, 180);   // drawn afresh, nothing to erase
    ASSERT_EQ(g_dib.size(), 1u);
    EXPECT_EQ(g_dib[0].dibujar, 1);
    // The later move had no button down, so the number of clicks stays at 1.
    EXPECT_EQ(g_pulsados.size(), 1u);
}

TEST_F(Seguimiento, SalirBorraYVolverNoDibuja)
{
    sale(150, 150);   // inside: entering draws nothing
    mueve(150, 150);
    g_dib.clear();
    // Set beforehand so that the check below can tell whether leaving the item changed the output.
    e0_SetSalida(s, e0_PANTALLA);
    // 400 is beyond the item's right edge at 300. Only this crossing from inside to outside erases
    // and answers 1.
    EXPECT_EQ(sale(400, 150), 1);
    ASSERT_EQ(g_dib.size(), 1u);
    EXPECT_EQ(g_dib[0].dibujar, 0);
    EXPECT_EQ(e0_Salida(), e0_PANTALLA);
    EXPECT_EQ(sale(401, 150), 0);   // still outside
    EXPECT_EQ(sale(150, 150), 0);   // back inside: nothing drawn
    EXPECT_EQ(g_dib.size(), 1u);
    // Starting from 0 shows that the DBL_MAX below was written by the call.
    double px_ = 0, py_ = 0;
    herr_PuntoRaton(s, d, it, nullptr, nullptr, nullptr, nullptr, &px_, &py_, 2);
    EXPECT_EQ(px_, DBL_MAX);   // the point was forgotten
}

class Dibujos : public PruebaPantalla {};

TEST_F(Dibujos, Separadores)
{
    qdlog d = dlg_CreaDlogSinVentana(0, 0, 0, 0, "T", 7, 0);
    // The two items differ only in shape, wide and low against narrow and tall, and that decides
    // which way the line runs.
    qitem h = dlg_NuevoItemSinVentana(d, nullptr, 1, 100, 100, 200, 103, 1, "", 7, _UserItem, nullptr, nullptr);
    qitem v = dlg_NuevoItemSinVentana(d, nullptr, 2, 300, 100, 303, 200, 1, "", 7, _UserItem, nullptr, nullptr);
    dlg_DibujaSeparador(d, h);
    // The division drops the remainder: for a height of 3 the dark line is 1 below the top and the
    // light one is right under it.
    const int ym = h->ritem.top + (h->ritem.bottom - h->ritem.top) / 2;
    EXPECT_EQ(px(150, ym), pal_Color(8));
    EXPECT_EQ(px(150, ym + 1), pal_Color(15));
    EXPECT_FALSE(tinta(150, ym - 1));
    EXPECT_FALSE(tinta(150, ym + 2));
    dlg_DibujaSeparador(d, v);
    const int xm = v->ritem.left + (v->ritem.right - v->ritem.left) / 2;
    EXPECT_EQ(px(xm, 150), pal_Color(8));
    EXPECT_EQ(px(xm + 1, 150), pal_Color(15));
    EXPECT_FALSE(tinta(xm - 1, 150));
    EXPECT_EQ(gcolor_actual(), 7);
    dlg_LiberaDlog(d);
}

TEST_F(Dibujos, MarcoDeGrupoMedioCeldaDentro)
{
    qdlog d = dlg_CreaDlogSinVentana(0, 0, 0, 0, "T", 7, 0);
    qitem g = dlg_NuevoItemSinVentana(d, nullptr, 1, 100, 100, 400, 300, 1, "Grupo", 7, _UserItem, nullptr, nullptr);
    // The draw function itself is stored as the item's data, which is why the data can be compared
    // with its address.
    dlg_SetDibujoUserItem(g, dlg_DibujaMarcoGrupo, CIERTO);
    EXPECT_EQ(dlg_GetDatosItem(g), reinterpret_cast<void *>(dlg_DibujaMarcoGrupo));
    dlg_DibujaMarcoGrupo(d, g);
    // The frame line runs half a character cell inside the item: with cells 8 wide, 4 pixels from
    // its edge.
    const int mx = g->ritem.left + d_FONTX() / 2;
    // sunken: the dark (field 3) edge on the top and left
    EXPECT_EQ(px(mx, 200), pal_Color(7));
    EXPECT_EQ(px(g->ritem.right - d_FONTX() / 2, 200), pal_Color(15));
    // The pixels on both sides are blank, so the line is a single pixel wide.
    EXPECT_FALSE(tinta(mx - 1, 200));
    EXPECT_FALSE(tinta(mx + 1, 200));
    // the title starts one cell right of the item's edge, on its top row
    bool antes = false, titulo = false;
    for (int y = g->ritem.top; y < g->ritem.top + d_FONTY(); y++) {
        // Looks along the title's row for ink left of the frame line, where none may be, and then
        // for the title itself in the five cells that follow the first.
        for (int x = g->ritem.left; x < mx - 2; x++) antes |= tinta(x, y);
        for (int x = g->ritem.left + d_FONTX(); x < g->ritem.left + 6 * d_FONTX(); x++) titulo |= tinta(x, y);
    }
    EXPECT_TRUE(titulo);
    EXPECT_FALSE(antes);
    // raised: the light edge on the top and left
    blanco();
    dlg_DibujaMarcoGrupo2(d, g);
    EXPECT_EQ(px(mx, 200), pal_Color(15));
    dlg_LiberaDlog(d);
}

// A caption is written in the dialog's text colour from its item's top
// left corner, disabled or not; a hidden one or one without text draws
// nothing.
TEST_F(Dibujos, TituloEnElColorDeTextoDelDialogo)
{
    // The text colour is 4 here, so the caption's ink can be told from the 7 used by the other
    // dialogs.
    qdlog d = dlg_CreaDlogSinVentana(0, 0, 0, 0, "T", 4, 7);
    qitem t = dlg_NuevoItemSinVentana(d, nullptr, 1, 100, 100, 300, 130, 1, "Cuantias", 7, _UserItem, nullptr, nullptr);
    dlg_SetDibujoUserItem(t, dibuja_titulo_item, FALSO);
    EXPECT_EQ(dlg_GetDatosItem(t), reinterpret_cast<void *>(dibuja_titulo_item));
    const int16_t antes = tcolor_actual();
    // Looks at the item's surroundings from 5 pixels above and left of its corner. It counts the
    // pixels of colour c and, apart from them, those neither c nor white that lie above or left of
    // (100, 100).
    auto cuenta = [&](plat_color_t c) {
        int n = 0, otras = 0;
        for (int y = 95; y < 140; y++)
            for (int x = 95; x < 320; x++) {
                const plat_color_t p = px(x, y);
                if (p == c) n++;
                else if (p != 0xFFFFFFu && (y < 100 || x < 100)) otras++;
            }
        return std::pair{n, otras};
    };
    blanco();
    dibuja_titulo_item(d, t);
    const auto [tinta_titulo, fuera] = cuenta(pal_Color(4));
    EXPECT_GT(tinta_titulo, 20);
    EXPECT_EQ(fuera, 0) << "ink above or left of the item";
    // The text colour in use before the call must be back, or later text would come out in the
    // caption's colour.
    EXPECT_EQ(tcolor_actual(), antes);
    for (int caso = 0; caso < 2; caso++) {
        blanco();
        if (caso == 0) dlg_SetTextoItem(d, t, "");
        else {
            // The caption is written back before the item is hidden, so that only the hiding can
            // explain why no ink appears.
            dlg_SetTextoItem(d, t, "Cuantias");
            dlg_OcultaItem(d, t);
        }
        dibuja_titulo_item(d, t);
        EXPECT_EQ(cuenta(pal_Color(4)).first, 0) << caso;
    }
    dlg_LiberaDlog(d);
}

class Previsualizacion : public PruebaPantalla {
protected:
    // Writes the two diagonals of a 10 by 5 rectangle, which cross at (5, 2.5), its centre. The
    // folder is created first, and the output is closed so that the file is complete before it is
    // read. The helper returns void because ASSERT_NE requires it.
    void plano(const char *ruta)
    {
        std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS"));
        vplan_salida_t *f = vplan_crea_salida_fpl(ruta);
        ASSERT_NE(f, nullptr);
        vplan_linea(f, 0, 0, 10, 5);
        vplan_linea(f, 0, 5, 10, 0);
        vplan_cierra_salida(f);
    }
};

TEST_F(Previsualizacion, LimitesYDibujoEnElItem)
{
    plano("/usr/VELK/PLANOS/PREV.FPL");
    double x0, y0, x1, y1;
    ASSERT_EQ(herr_LimitesPlano("/usr/VELK/PLANOS/PREV.FPL", &x0, &y0, &x1, &y1), 1);
    EXPECT_NEAR(x0, -0.01, 1e-9);   // one centimetre of margin
    EXPECT_NEAR(y0, -0.01, 1e-9);
    EXPECT_NEAR(x1, 10.01, 1e-9);
    EXPECT_NEAR(y1, 5.01, 1e-9);
    qdlog d = dlg_CreaDlogSinVentana(0, 0, 0, 0, "T", 7, 0);
    // Less 3 pixels on each side, the item's rectangle runs from 103 to 300 and from 103 to 200,
    // with its centre near (201, 151); the search for ink below surrounds that point.
    dlg_NuevoItemSinVentana(d, nullptr, 4, 100, 100, 303, 203, 1, "", 7, _UserItem, nullptr, nullptr);
    EXPECT_EQ(herr_PreviewPlano(d, 4, "/usr/VELK/PLANOS/PREV.FPL", nullptr), 1);
    // the crossing of the two lines lands in the middle of the shrunk rectangle
    EXPECT_GT(cuenta_tinta(198, 148, 206, 156), 0);
    EXPECT_FALSE(tinta(101, 101));   // outside the rectangle shrunk by 3
    EXPECT_EQ(e0_Salida(), e0_PANTALLA);
    EXPECT_EQ(vplan_salida_actual(), nullptr);   // the channel was closed
    dlg_LiberaDlog(d);
}

TEST_F(Previsualizacion, FicheroQueFaltaDejaElRectanguloVacio)
{
    qdlog d = dlg_CreaDlogSinVentana(0, 0, 0, 0, "T", 7, 0);
    dlg_NuevoItemSinVentana(d, nullptr, 4, 100, 100, 300, 200, 1, "", 7, _UserItem, nullptr, nullptr);
    // The answer is 0 for a file that isn't there, but the shrunk rectangle is still painted in
    // colour 0 and the rim around it left alone.
    EXPECT_EQ(herr_PreviewPlano(d, 4, "/usr/VELK/PLANOS/NOESTA.FPL", nullptr), 0);
    EXPECT_EQ(px(150, 150), pal_Color(0));
    EXPECT_FALSE(tinta(101, 101));
    // Wipes the earlier painting, so the colour checked next must come from the second call.
    blanco();
    // A null path is a valid request for an empty preview: the answer is 1, not 0.
    EXPECT_EQ(herr_PreviewPlano(d, 4, nullptr, nullptr), 1);
    EXPECT_EQ(px(150, 150), pal_Color(0));
    double x0 = 7;
    // On failure the outputs are left alone, so x0 keeps its 7.
    EXPECT_EQ(herr_LimitesPlano("/usr/VELK/PLANOS/NOESTA.FPL", &x0, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(x0, 7);
    dlg_LiberaDlog(d);
}

}   // namespace
