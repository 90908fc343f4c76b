// Tests of menu records and pop-up items: paging, entry texts, raw and
// expanded records, the pop-up's geometry, and choices made in its list,
// by the user and under program control.
#include "menures.h"
#include "popupitm.h"
#include "prueba_dialogo.h"

namespace {

static int s_llamadas = 0;
static BOOL sin_bloqueo() { return FALSO; }
static int16_t cuenta(qdlog, qitem, qevt)
{
    s_llamadas++;
    return 1;
}

class Menus : public PruebaDialogo {
protected:
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        s_llamadas = 0;
        plat_ventana_pon_gancho_bloqueo(sin_bloqueo);
    }
    // A dialog with an OK button and a pop-up of the entries of MENU 20.
    qitem popup(qdlog *d, int entradas, int16_t nmax = 5)
    {
        std::string f = "MENU 20\n COLORES 1 2 3 4\n";
        for (int k = 0; k < entradas; k++)
            f += " ENTRADA \"Opcion" + std::to_string(k) + "\" 1 0 0\n";
        f += "FIN\n";
        recursos("POP.r00", f);
        catalogo("POP", 1, {});
        *d = dlg_CreaDlog(0, 0, 0, 0, "Prueba", 7, 0);
        dlg_NuevoItem(*d, nullptr, 0, 8, 8, 0, 0, 1, "Aceptar", 7, _BotonOK, nullptr, nullptr);
        int16_t ref = 20;
        return dlg_NuevoItem(*d, "/usr/VELK/POP", 3, 8, 60, 0, 0, static_cast<BYTE>(nmax), nullptr, 7, _PopUpItem,
                             &ref, cuenta);
    }
    void muestra(qdlog d)
    {
        plat_ventana_muestra(d->hdlg, PLAT_SW_SHOW);
        plat_ventana_activa(d->hdlg);
        dlg_ProcesaMensajes(d);
    }
};

TEST_F(Menus, PaginasYSeleccion)
{
    qmenu m = mnu_CreaMenu(25);
    for (int16_t k = 0; k < 25; k++) mnu_SetOpcion(m, k, ("E" + std::to_string(k)).c_str(), k % 2);
    mnu_IniciaMenu(m, 8, 10, 0);
    EXPECT_EQ(m->ancho, 3);
    EXPECT_EQ(m->reservado2, -1);
    struct { int16_t op, primero; } casos[] = {{23, 20}, {-1, 0}, {9, 0}, {10, 10}, {24, 20}, {0, 0}};
    for (auto c : casos) {
        mnu_SeleccionaOpcion(m, c.op, FALSO);
        EXPECT_EQ(m->seleccionada, c.op);
        EXPECT_EQ(m->primero, c.primero) << c.op;
    }
    mnu_SetOpcion(m, 3, "otro texto", 0);   // the first text is freed (the sanitizer tells)
    EXPECT_STREQ(mnu_GetTextoOpcion(m, 3), "otro texto");
    mnu_CortaTextos(m, 4);
    EXPECT_STREQ(mnu_GetTextoOpcion(m, 3), "otro");
    EXPECT_STREQ(mnu_GetTextoOpcion(m, 12), "E12");
    EXPECT_EQ(mnu_NumOpciones(m), 25);
    mnu_LiberaMenu(m);

    qmenu vacio = mnu_CreaMenu(0);
    EXPECT_EQ(vacio->mdef, nullptr);
    EXPECT_STREQ(vacio->tipo_control, "MENU");
    mnu_IniciaMenu(vacio, 8, 10, -1);
    mnu_LiberaMenu(vacio);
    mnu_IniciaMenu(nullptr, 8, 10, 0);   // nothing
}

TEST_F(Menus, FueraDeRangoSeRechaza)
{
    prueba_omite(10);
    qmenu m = mnu_CreaMenu(3);
    mnu_SetOpcion(m, 3, "x", 0);
    mnu_SeleccionaOpcion(m, 3, FALSO);
    EXPECT_EQ(m->seleccionada, -1);
    EXPECT_EQ(mnu_GetTextoOpcion(m, -1), nullptr);
    mnu_LiberaMenu(m);
}

TEST_F(Menus, MenuCrudoGuardaSusMarcas)
{
    recursos("MEN.r00", "MENU 7\n COLORES 0 0 0 0\n ENTRADA \"#1#\" 1 0 0\n ENTRADA \"Fijo\" 0 0 0\nFIN\n");
    catalogo("MEN", 1, {"Cero", "Uno", "Dos"});
    qmenu crudo = mnu_LeeMenu("/usr/VELK/MEN", 7, 8, 4, 1, rs_MENU_RAW);
    ASSERT_NE(crudo, nullptr);
    EXPECT_STREQ(mnu_GetTextoOpcion(crudo, 0), "#1#");
    EXPECT_EQ(crudo->seleccionada, 1);
    EXPECT_EQ(crudo->nmaxitbar, 4);
    qmenu exp = mnu_LeeMenu("/usr/VELK/MEN", 7, 8, 4, 0, rs_MENU);
    ASSERT_NE(exp, nullptr);
    EXPECT_STRNE(mnu_GetTextoOpcion(exp, 0), "#1#");
    EXPECT_EQ(exp->ancho, static_cast<int16_t>(std::max(strlen(mnu_GetTextoOpcion(exp, 0)), size_t{4})));
    mnu_LiberaMenu(crudo);
    mnu_LiberaMenu(exp);
}

TEST_F(Menus, DibujoDeUnaPagina)
{
    qdlog d = nullptr;
    qitem p = popup(&d, 12, 5);
    qmenu m = static_cast<qmenu>(p->datos);
    plat_dc_t *dc = plat_ventana_dc(principal);
    plat_hwnd_t hv;
    plat_dc_t *hdcv;
    bucle_ActivaVentana(principal, dc, &hv, &hdcv);
    m->rect[0] = 100; m->rect[1] = 100; m->rect[2] = 300; m->rect[3] = 100 + 5 * d_FONTY() + 2;
    mnu_SeleccionaOpcion(m, 6, CIERTO);   // second page: marks above and below
    EXPECT_EQ(m->primero, 5);
    EXPECT_EQ(plat_dc_lee_pixel(dc, 150, 101 + 5 * d_FONTY() - 1), pal_Color(4));   // the background
    EXPECT_EQ(plat_dc_lee_pixel(dc, 104, 102), pal_Color(2));                       // page-up mark
    bucle_RestauraVentana(principal, dc, hv, hdcv);
    dlg_LiberaDlog(d);
}

TEST_F(Menus, GeometriaDelDesplegable)
{
    qdlog d = nullptr;
    qitem p = popup(&d, 3, 5);
    qmenu m = static_cast<qmenu>(p->datos);
    // longest entry "Opcion0": 7 characters
    ASSERT_EQ(m->ancho, 7);
    int fx = d_FONTX(), fy = d_FONTY();
    EXPECT_EQ(p->ritem.right - p->ritem.left, (7 + 3) * fx + 8);
    EXPECT_EQ(p->ritem.bottom - p->ritem.top, fy + 8);
    EXPECT_EQ(m->rect[3] - m->rect[1], (fy + 1) * 7 + 1);
    plat_rect_t r;
    plat_ventana_rect(p->hWControl, &r);
    EXPECT_EQ(r.der - r.izq, (7 + 3) * fx + 8 + 1);
    plat_combo_estado_t ce;
    ASSERT_TRUE(plat_combo_estado(p->hWControl, &ce));
    EXPECT_EQ(ce.num_elementos, 3);
    EXPECT_EQ(ce.alto_elemento, fy + 1);
    EXPECT_EQ(p->color, 3);   // the selected ink
    dlg_LiberaDlog(d);
}

TEST_F(Menus, GeometriaDelEjemplo)
{
    // 10 characters, a font of 8 x 16, margin 8 and 5 entries shown
    qdlog d = dlg_CreaDlogSinVentana(0, 0, 0, 0, "P", 7, 0);
    qitem p = dlg_NuevoItemSinVentana(d, nullptr, 3, 8, 60, 0, 0, 5, nullptr, 7, _PopUpItem, nullptr, nullptr);
    qmenu m = mnu_CreaMenu(2);
    mnu_SetOpcion(m, 0, "diez letra", 1);
    mnu_SetOpcion(m, 1, "corta", 1);
    mnu_IniciaMenu(m, 8, 5, 0);
    if (d_FONTX() == 8 && d_FONTY() == 16) {
        pop_LlenaPopUp(d, p, m);
        EXPECT_EQ(p->ritem.right - p->ritem.left, 112);
        EXPECT_EQ(p->ritem.bottom - p->ritem.top, 24);
        EXPECT_EQ(m->rect[3] - m->rect[1], 120);
    }
    mnu_LiberaMenu(m);
    dlg_LiberaDlog(d);
}

TEST_F(Menus, SeleccionPorProgramaNoEsCambio)
{
    qdlog d = nullptr;
    qitem p = popup(&d, 4);
    pop_SetSeleccion(d, 3, 2);
    EXPECT_EQ(pop_CambioSeleccion(d, 3), 0);
    EXPECT_EQ(pop_GetSeleccion(d, 3), 2);
    plat_mensaje_envia(p->hWControl, PLAT_CB_SETCURSEL, 1, 0);
    EXPECT_EQ(pop_CambioSeleccion(d, 3), 1);
    EXPECT_EQ(pop_CambioSeleccion(d, 3), 0);   // stored by the first question
    dlg_LiberaDlog(d);
}

TEST_F(Menus, DespliegaEsperaLaEleccion)
{
    qdlog d = nullptr;
    qitem p = popup(&d, 4);
    muestra(d);
    dlg_func_item_t propia = p->func;
    // the user opens nothing: the program opens the list, Down and Enter choose
    plat_mensaje_publica(p->hWControl, PLAT_WM_KEYDOWN, PLAT_VK_DOWN, 0);
    plat_mensaje_publica(p->hWControl, PLAT_WM_KEYDOWN, PLAT_VK_RETURN, 0);
    EXPECT_TRUE(pop_Despliega(d, p));
    EXPECT_EQ(pop_GetSeleccion(d, 3), 1);
    EXPECT_EQ(p->func, propia);   // put back
    EXPECT_EQ(s_llamadas, 0);     // the set-aside callback is not called for this choice
    dlg_LiberaDlog(d);
}

// A session being recorded sees the keys the user gives the open list, as
// it sees those of the dialog's own loop, so that a replay makes the same pick.
static std::vector<std::pair<plat_hwnd_t, uint32_t>> s_grabados;
static void graba(qdlog, const plat_msg_t *m, BOOL, BOOL grabar)
{
    if (grabar && m != nullptr) s_grabados.push_back({m->hwnd, m->mensaje});
}

TEST_F(Menus, DespliegaLaEleccionSeGraba)
{
    qdlog d = nullptr;
    qitem p = popup(&d, 4);
    muestra(d);
    s_grabados.clear();
    ses_ganchos_t h = {};
    h.SesionDialogo = graba;
    ses_PonGanchos(&h);
    plat_mensaje_publica(p->hWControl, PLAT_WM_KEYDOWN, PLAT_VK_DOWN, 0);
    plat_mensaje_publica(p->hWControl, PLAT_WM_KEYDOWN, PLAT_VK_RETURN, 0);
    EXPECT_TRUE(pop_Despliega(d, p));
    ses_PonGanchos(nullptr);
    const std::vector<std::pair<plat_hwnd_t, uint32_t>> esperados = {{p->hWControl, PLAT_WM_KEYDOWN},
                                                                      {p->hWControl, PLAT_WM_KEYDOWN}};
    std::vector<std::pair<plat_hwnd_t, uint32_t>> teclas;
    for (auto &g : s_grabados)
        if (g.second == PLAT_WM_KEYDOWN) teclas.push_back(g);
    EXPECT_EQ(teclas, esperados);
    dlg_LiberaDlog(d);
}

TEST_F(Menus, DespliegaCerradoSinEleccionVuelve)
{
    qdlog d = nullptr;
    qitem p = popup(&d, 4);
    muestra(d);
    pop_SetSeleccion(d, 3, 2);
    dlg_func_item_t propia = p->func;
    plat_mensaje_publica(p->hWControl, PLAT_WM_KEYDOWN, PLAT_VK_ESCAPE, 0);   // closes the list without a choice
    EXPECT_FALSE(pop_Despliega(d, p));
    EXPECT_EQ(p->func, propia);
    EXPECT_EQ(pop_GetSeleccion(d, 3), 2);
    EXPECT_EQ(s_llamadas, 0);
    dlg_LiberaDlog(d);
}

TEST_F(Menus, DibujoConLosAtributosDePantalla)
{
    qmenu m = mnu_CreaMenu(3);
    mnu_SetOpcion(m, 0, "Uno", 1);
    mnu_SetOpcion(m, 1, "-", 0);
    mnu_SetOpcion(m, 2, "Tres", 1);
    mnu_IniciaMenu(m, 8, 5, 0);
    m->colores[0] = 4;
    m->colores[1] = 1;
    m->colores[3] = 15;
    int16_t r[4] = {20, 20, 120, static_cast<int16_t>(20 + 3 * d_FONTY() + 2)};
    memcpy(m->rect, r, sizeof r);
    plat_hwnd_t h;
    plat_dc_t *dc;
    bucle_ActivaVentana(principal, nullptr, &h, &dc);
    gcolor(2);   // the caller's attributes are left as they were
    mnu_DibujaMenu(m);
    plat_dc_t *v = bucle_GetHDC();
    EXPECT_EQ(plat_dc_lee_pixel(v, 20, 40), pal_Color(4));    // frame
    EXPECT_EQ(plat_dc_lee_pixel(v, 120, 40), pal_Color(4));
    EXPECT_EQ(plat_dc_lee_pixel(v, 60, 21), pal_Color(15));   // background
    int32_t medio = 20 + 1 + d_FONTY() + d_FONTY() / 2;
    EXPECT_EQ(plat_dc_lee_pixel(v, 60, medio), pal_Color(4));   // the separator line
    int tinta = 0;
    for (int y = 21; y < 21 + d_FONTY(); y++)
        for (int x = 21; x < 60; x++) tinta += plat_dc_lee_pixel(v, x, y) != pal_Color(15);
    EXPECT_GT(tinta, 0);   // "Uno" written
    EXPECT_EQ(gcolor_actual(), 2);
    bucle_RestauraVentana(principal, nullptr, h, dc);
    mnu_LiberaMenu(m);
}

}   // namespace
