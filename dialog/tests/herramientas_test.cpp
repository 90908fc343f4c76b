// Tests of the item tools: 3D frames drawn and kept in a user item's flags,
// columns with "Idem", pair pop-ups, short numbers, square buttons with the
// plus/minus/copy images, pop-ups from a text, and heap arrays.
#include <algorithm>

#include "bucledlg.h"
#include "escalas.h"
#include "herram.h"
#include "herram2.h"
#include "menures.h"
#include "popupitm.h"
#include "prueba_dialogo.h"
#include "utilbmp.h"
#include "zonas.h"

namespace {

// Most tests share one dialog, d, made anew for each of them: they add items through texto, popup
// or dlg_NuevoItem, call a tool on them and check the items' fields, texts or rectangles. Tests
// that read pixels must call activa before drawing and desactiva afterwards. Wrong arguments are
// expected to produce exactly one report box, which prueba_informes collects. The heap array test
// at the end needs no dialog and stands apart from the fixture.
class Herramientas : public PruebaDialogo {
protected:
    qdlog d = nullptr;
    plat_hwnd_t h_ = nullptr;
    plat_dc_t *dc_ = nullptr;
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        d = dlg_CreaDlog(0, 0, 400, 300, "T", 7, 0);
    }
    // The dialog is released while the base class's environment still exists.
    void TearDown() override
    {
        dlg_LiberaDlog(d);
        PruebaDialogo::TearDown();
    }
    qitem texto(int16_t id, int16_t y)
    {
        return dlg_NuevoItem(d, nullptr, id, 100, y, 0, 0, 1, "x", 7, _TextoEstatico, nullptr, nullptr);
    }
    // Makes a pop-up with the entries E0 to E(n-1), so an entry's number can be read from its
    // text.
    qitem popup(int16_t id, int16_t n)
    {
        qitem p = dlg_NuevoItem(d, nullptr, id, 8, 8, 0, 0, 5, nullptr, 7, _PopUpItem, nullptr, nullptr);
        // The item is created without data, so it gets its menu before h_LlenaPopUp fills it.
        dlg_SetDatosItem(p, mnu_CreaMenu(1));
        std::vector<std::string> t;
        for (int16_t k = 0; k < n; k++) t.push_back("E" + std::to_string(k));
        std::vector<const char *> c;
        // The pointers are taken only once t is complete: a later push_back could move the strings
        // and leave earlier pointers dangling.
        for (auto &s : t) c.push_back(s.c_str());
        h_LlenaPopUp(d, p, c.data(), n, 0, 4, 8);
        return p;
    }
    // Saves the previously active window and context in h_ and dc_ for desactiva, then paints the
    // whole area 0x808080 so that a pixel no tool has drawn has a known colour.
    void activa()
    {
        bucle_ActivaVentana(principal, nullptr, &h_, &dc_);
        plat_brocha_t blanco = plat_brocha_solida(0x808080);
        plat_rect_t r = {0, 0, d_XSIZE(), d_YSIZE()};
        plat_dc_rellena_rect(bucle_GetHDC(), &r, &blanco);
    }
    void desactiva() { bucle_RestauraVentana(principal, nullptr, h_, dc_); }
    plat_color_t px(int x, int y) { return plat_dc_lee_pixel(bucle_GetHDC(), x, y); }
};

TEST_F(Herramientas, MarcosPorTipoYGrosor)
{
    activa();
    plat_color_t gris = px(0, 0), claro = pal_Color(15), oscuro = pal_Color(8);
    rect16_t r = {10, 10, 50, 40};
    // An engraved frame is a dark line with a light one just inside it at the top, rows 10 and 11,
    // and again dark 39 and light 40 at the bottom. Row 12 stays grey although the thickness is 5.
    h_DibujaMarco3D(&r, H_MARCO_GRABADO, 5);   // two lines whatever the thickness
    EXPECT_EQ(px(30, 10), oscuro);
    EXPECT_EQ(px(30, 11), claro);
    EXPECT_EQ(px(30, 12), gris);
    EXPECT_EQ(px(30, 40), claro);
    EXPECT_EQ(px(30, 39), oscuro);
    EXPECT_EQ(r.left, 11);                    // left one pixel smaller
    rect16_t s = {100, 10, 140, 40};
    // Here the thickness counts: rows 10 to 12 are light at the top and columns 138 to 140 dark at
    // the right, while row 13 is untouched.
    h_DibujaMarco3D(&s, H_MARCO_RESALTADO, 3);
    EXPECT_EQ(px(120, 12), claro);
    EXPECT_EQ(px(120, 13), gris);
    EXPECT_EQ(px(140, 20), oscuro);
    EXPECT_EQ(px(138, 20), oscuro);
    EXPECT_EQ(s.left, 100);                   // other kinds leave the rectangle
    rect16_t t = {200, 10, 240, 40};
    h_DibujaMarco3D(&t, 9, 1);                // an unknown kind draws sunken
    // Sunken is the raised frame with its colours swapped, dark on top and light below.
    EXPECT_EQ(px(220, 10), oscuro);
    EXPECT_EQ(px(220, 40), claro);
    rect16_t n = {300, 10, 340, 40};
    // With this kind nothing is drawn, even with a thickness of 4.
    h_DibujaMarco3D(&n, H_MARCO_NINGUNO, 4);
    EXPECT_EQ(px(320, 10), gris);
    desactiva();
}

TEST_F(Herramientas, MarcoDeItemDeUsuario)
{
    qitem u = dlg_NuevoItem(d, nullptr, 1, 10, 10, 60, 40, 1, nullptr, 7, _UserItem, nullptr, nullptr);
    EXPECT_EQ(h_MarcoUserItem(u, H_MARCO_RESALTADO, 8), u);
    EXPECT_FALSE(dlg_ItemHabilitado(u));
    EXPECT_EQ(reinterpret_cast<dlg_func_usr_t>(u->datos), h_DibujaMarcoUserItem);
    // The kind sits in bits 2 and 3 of the flags and the thickness less one in bits 4 to 6, so a
    // thickness of 8 is stored as 7.
    EXPECT_EQ((u->flags >> 2) & 3, 3);
    EXPECT_EQ(((u->flags >> 4) & 7) + 1, 8);
    // Storing the frame must not disturb the neighbouring flags, or the item could vanish.
    EXPECT_EQ(u->flags & ITEM_OCULTO, 0);
    qitem t = texto(2, 60);
    auto cajas = prueba_informes([&] { h_MarcoUserItem(t, 1, 1); });   // not a user item
    EXPECT_EQ(cajas.size(), 1u);
    // Less one, 9 would be 8, which does not fit in three bits, so it is reported.
    cajas = prueba_informes([&] { h_MarcoUserItem(u, 1, 9); });
    EXPECT_EQ(cajas.size(), 1u);
}

TEST_F(Herramientas, ColumnaIdem)
{
    // Items 10 to 13 are the four rows of the column, 30 pixels apart.
    for (int16_t k = 0; k < 4; k++) texto(static_cast<int16_t>(10 + k), static_cast<int16_t>(20 + 30 * k));
    const char *textos[8] = {"cero", "uno", "dos", "tres", "cuatro", "cinco", "seis", "siete"};
    int16_t valores[4] = {2, 2, 5, 5};
    // Each value is an index into textos, and a row equal to the one above it shows "Idem": 2, 2,
    // 5, 5 gives "dos", "Idem", "cinco", "Idem".
    h_MuestraColumnaIdem(d, textos, 10, 13, 10, valores, 0);
    const char *esperado[4] = {"dos", "Idem", "cinco", "Idem"};
    for (int16_t k = 0; k < 4; k++) EXPECT_STREQ(dlg_TextoItemId(d, static_cast<int16_t>(10 + k)), esperado[k]) << k;
    // scrolled by one row: the row shown first never says "Idem"
    h_MuestraColumnaIdem(d, textos, 10, 12, 10, valores, 1);
    // The rows now start at valores[1]. It equals valores[0], but that row is no longer on view to
    // refer to, so the text is written out.
    EXPECT_STREQ(dlg_TextoItemId(d, 10), "dos");
    EXPECT_STREQ(dlg_TextoItemId(d, 11), "cinco");
    // row 1 of (2, 2, 2, 5) becomes 7: the run below follows and stops at the 5
    int16_t v2[4] = {2, 2, 2, 5};
    qitem p = popup(30, 8);
    // Entry 7 is the new value, and also the index of "siete".
    pop_SetSeleccion(d, 30, 7);
    // Item 11 is row 1. The change only runs downwards: row 0 held the same 2 and keeps it, row 2
    // follows to 7, and the 5 in row 3 ends the run.
    h_CambiaValorColumnaIdem(d, dlg_GetItem(d, 11), p, 10, 13, 4, 0, v2, textos, 1);
    int16_t despues[4] = {2, 7, 7, 5};
    for (int k = 0; k < 4; k++) EXPECT_EQ(v2[k], despues[k]) << k;
    EXPECT_STREQ(dlg_TextoItemId(d, 11), "siete");
    EXPECT_STREQ(dlg_TextoItemId(d, 12), "Idem");
    EXPECT_STREQ(dlg_TextoItemId(d, 13), "cinco");
    // no selection changes nothing
    pop_SetSeleccion(d, 30, -1);
    // With selection -1 there is no value to copy, so row 0 keeps its 2.
    h_CambiaValorColumnaIdem(d, dlg_GetItem(d, 10), p, 10, 13, 4, 0, v2, textos, 1);
    EXPECT_EQ(v2[0], 2);
}

TEST_F(Herramientas, ParesYNumerosCortos)
{
    popup(30, 6);
    // Each case is a type, a number and the entry they share. Type 0 counts from 1, so (0, 3) is
    // entry 2; type 1 counts from 0 starting at entry 3, so (1, 1) is entry 4; type 2 is entry 5.
    struct { int16_t tipo, n, entrada; } casos[] = {{0, 1, 0}, {0, 3, 2}, {1, 0, 3}, {1, 1, 4}, {2, 0, 5}};
    for (auto c : casos) {
        h2_SetPopUpPar(d, 30, c.tipo, c.n);
        // -9 is no valid answer, so a value the function failed to write would show up.
        int16_t tipo = -9, n = -9;
        EXPECT_EQ(h2_GetPopUpPar(d, 30, &tipo, &n), c.entrada);
        EXPECT_EQ(tipo, c.tipo);
        EXPECT_EQ(n, c.n);
    }
    // Type 7 has no entry: it is reported and the selection falls back to 0, from the 5 left by
    // the last case.
    auto cajas = prueba_informes([&] { h2_SetPopUpPar(d, 30, 7, 1); });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(pop_GetSeleccion(d, 30), 0);
    pop_SetSeleccion(d, 30, -1);
    int16_t tipo = -9, n = -9;
    // Without a selection the answer is -1 and the outputs are not written.
    EXPECT_EQ(h2_GetPopUpPar(d, 30, &tipo, &n), -1);
    EXPECT_EQ(tipo, -9);

    qitem t = dlg_NuevoItem(d, nullptr, 40, 10, 200, 0, 0, 1, "[8]", 7, _EditText, nullptr, nullptr);
    // The largest value of each type, 65535 unsigned and 32767 signed, is shown as blanks instead
    // of a number.
    h2_SetUshortItem(d, t, 65535);
    EXPECT_STREQ(t->text, "    ");
    h2_SetShortItem(d, t, 32767);
    EXPECT_STREQ(t->text, "    ");
    h2_SetShortItem(d, t, -12);
    EXPECT_STREQ(t->text, "-12");
    char *copia = cad_duplica("viejo");
    // Takes the address of the pointer because the string is replaced by another; the caller still
    // owns the result and frees it.
    h2_CopiaTextoItem(t, &copia);
    EXPECT_STREQ(copia, "-12");
    cad_libera(copia);
}

TEST_F(Herramientas, BotonesMasMenosCopia)
{
    qitem base = dlg_NuevoItem(d, nullptr, 1, 100, 50, 300, 200, 1, nullptr, 7, _UserItem, nullptr, nullptr);
    // All three start at the same place and size, so the positions checked below can only come
    // from h2_BotonesMasMenos.
    for (int16_t id = 2; id <= 4; id++)
        dlg_NuevoItem(d, nullptr, id, 10, 10, 20, 20, 1, nullptr, 7, _UserItem, nullptr, nullptr);
    h2_BotonesMasMenos(d, nullptr, 1, 2, 3, 4, 1);
    for (int16_t k = 0; k < 3; k++) {
        qitem b = dlg_GetItem(d, static_cast<int16_t>(2 + k));
        ASSERT_NE(bmc_ImagenDeItem(b), nullptr);
        EXPECT_EQ(bmc_ImagenDeItem(b)->nivel, k);
        EXPECT_EQ(b->ritem.left, base->ritem.left - 24 - 8);
        EXPECT_EQ(b->ritem.right - b->ritem.left, 25);
        // The buttons form a column to the left of the base item, 26 pixels apart and 24 high:
        // tops at 8, 34 and 60 below its top, with 2 pixels between them.
        EXPECT_EQ(b->ritem.top, base->ritem.top + 8 + k * 26);
        EXPECT_EQ(b->ritem.bottom - b->ritem.top, 24);
    }
    auto cajas = prueba_informes([&] { h2_BotonesMasMenos(d, nullptr, 1, 2, 3, 4, 0); });   // copy without conCopia
    EXPECT_EQ(cajas.size(), 1u);
}

TEST_F(Herramientas, PopUpDeUnTexto)
{
    qitem p = popup(30, 1);
    // The text is cut at the line breaks and replaces the single entry the pop-up had; the
    // argument after the count is the entry selected.
    h_LlenaPopUpTexto(d, p, "uno\ndos\ntres", 3, 1, 4, 8);
    qmenu m = static_cast<qmenu>(p->datos);
    ASSERT_EQ(m->nitems, 3);
    EXPECT_EQ(std::string(mnu_GetTextoOpcion(m, 2)), "tres");
    EXPECT_EQ(m->seleccionada, 1);
    auto cajas = prueba_informes([&] { h_LlenaPopUpTexto(d, p, "uno\ndos", 3, 1, 4, 8); });   // count differs
    EXPECT_EQ(cajas.size(), 1u);
}

static BOOL sin_bloqueo() { return FALSO; }

TEST_F(Herramientas, PopUpEnUnPuntoDelDibujo)
{
    plat_ventana_pon_gancho_bloqueo(sin_bloqueo);
    // The scale must exist before esc_PuntoAPixels is used, and is released at the end of the
    // test.
    esc_Inicializa();
    qitem user = dlg_NuevoItem(d, nullptr, 1, 100, 100, 300, 250, 1, nullptr, 7, _UserItem, nullptr, nullptr);
    qitem p = popup(30, 1);
    plat_ventana_muestra(d->hdlg, PLAT_SW_SHOW);
    plat_ventana_activa(d->hdlg);
    // Messages from showing the dialog are handled first, so that they don't mix with the keys
    // posted below.
    dlg_ProcesaMensajes(d);
    const char *textos[4] = {"uno", "dos", "tres", "cuatro"};
    // a point right of the user item: the pop-up is kept inside it
    double wx = 5000, wy = 0;
    double px = wx, py = wy;
    esc_PuntoAPixels(&px, &py);
    // The keys are posted before the call because h_PopUpEnPunto returns only when the choice is
    // over.
    plat_mensaje_publica(p->hWControl, PLAT_WM_KEYDOWN, PLAT_VK_DOWN, 0);
    plat_mensaje_publica(p->hWControl, PLAT_WM_KEYDOWN, PLAT_VK_RETURN, 0);
    EXPECT_EQ(h_PopUpEnPunto(d, p, user, wx, wy, textos, 4, 6, 1, 4), 2);   // from "dos", one down
    int16_t w = static_cast<int16_t>(p->ritem.right - p->ritem.left);
    EXPECT_EQ(p->ritem.left, user->ritem.right - w);
    int16_t h = static_cast<int16_t>(p->ritem.bottom - p->ritem.top);
    int32_t top = static_cast<int32_t>(d_YSIZE() - py);
    // The top follows the point but is held inside the user item. With an item from 100 to 250 and
    // a pop-up 20 high, a top of 400 becomes 230 and one of 50 becomes 100.
    EXPECT_EQ(p->ritem.top, std::max<int32_t>(user->ritem.top, std::min<int32_t>(top, user->ritem.bottom - h)));
    EXPECT_FALSE(dlg_ItemVisible(p));   // hidden again
    // left without a choice: h_DespliegaPopUp answers -1
    plat_mensaje_publica(p->hWControl, PLAT_WM_KEYDOWN, PLAT_VK_ESCAPE, 0);
    // Only the return value tells of the Escape; the earlier selection, 2, stays in the pop-up.
    EXPECT_EQ(h_DespliegaPopUp(d, p), -1);
    EXPECT_EQ(pop_GetSeleccion(d, 30), 2);
    esc_Libera();
}

TEST_F(Herramientas, GeometriaDeItems)
{
    qitem u = dlg_NuevoItem(d, nullptr, 1, 10, 20, 30, 40, 1, nullptr, 7, _UserItem, nullptr, nullptr);
    d->rect = {100, 200, 500, 500};
    rect16_t r;
    // The dialog's corner is added to the item's rectangle: 100 + 10 = 110 on the left and 200 +
    // 40 = 240 at the bottom.
    h_RectItemAbsoluto(d, u, &r);
    EXPECT_EQ(r.left, 110);
    EXPECT_EQ(r.bottom, 240);
    EXPECT_EQ(h_PuntoEnItem(d, u, punto16_t{11, 21}), 1);
    EXPECT_EQ(h_PuntoEnItem(d, u, punto16_t{10, 21}), 0);   // edges excluded
    // The last two arguments are the new corner, not a distance: the 20 by 20 rectangle ends up at
    // (0, 5) to (20, 25).
    h_MueveRect(&r, 0, 5);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.right, 20);
    EXPECT_EQ(r.bottom, 25);
}

TEST(ArraysDelMonton, AnyadirInsertarYBorrar)
{
    // A null array with a count of 0 starts a new one, and the added element is zeroed.
    int32_t *a = static_cast<int32_t *>(h_ArrayAnyadeElemento(nullptr, 0, sizeof(int32_t)));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a[0], 0);
    a[0] = 5;
    void *p = a;   // freed by the first change in place
    // The h2_ functions take the pointer's address and update it, with the count as it was before
    // the change. From here on a may dangle and only p is used.
    h2_AnyadeElemento(&p, 1, sizeof(int32_t));
    static_cast<int32_t *>(p)[1] = 9;
    // Opens a zeroed place at index 1, turning 5, 9 into 5, 0, 9.
    h2_InsertaElemento(&p, 2, 1, sizeof(int32_t));
    int32_t *b = static_cast<int32_t *>(p);
    EXPECT_EQ(b[0], 5);
    EXPECT_EQ(b[1], 0);
    EXPECT_EQ(b[2], 9);
    // The h_ functions return a new block and leave their input alone, so b, which is still p,
    // stays valid and c has to be freed separately. Two zeros added at index 3 give 5, 0, 9, 0, 0.
    int32_t *c = static_cast<int32_t *>(h_ArrayInsertaElementos(b, 3, 3, 2, sizeof(int32_t)));
    EXPECT_EQ(c[2], 9);
    EXPECT_EQ(c[4], 0);
    // Removes three elements from index 1, leaving 5, 0.
    int32_t *e = static_cast<int32_t *>(h_ArrayBorraElementos(c, 5, 1, 3, sizeof(int32_t)));
    EXPECT_EQ(e[0], 5);
    EXPECT_EQ(e[1], 0);
    mem_free(c);
    mem_free(e);
    h2_BorraElemento(&p, 3, 0, sizeof(int32_t));
    EXPECT_EQ(static_cast<int32_t *>(p)[0], 0);
    EXPECT_EQ(static_cast<int32_t *>(p)[1], 9);
    h2_BorraElementos(&p, 2, 0, 2, sizeof(int32_t));
    EXPECT_EQ(p, nullptr);   // all removed
    int32_t uno = 3;
    // The input is a local variable, which works because this function doesn't free what it is
    // given.
    EXPECT_EQ(h_ArrayBorraElemento(&uno, 1, 0, sizeof(int32_t)), nullptr);
}

}   // namespace
