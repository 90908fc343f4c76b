// Tests of the dialog and item records and their windows: the text rules,
// window styles by kind, sizes and places, accelerators, list cells and the
// assertions of the accessors.
#include "dxcolor.h"
#include "listaitm.h"
#include "plat_control.h"
#include "plat_dibujo.h"
#include "zonas.h"
#include "prueba_dialogo.h"

namespace {

class Dialogos : public PruebaDialogo {};

TEST_F(Dialogos, ReglasDeLosTextos)
{
    qdlog d = dlg_CreaDlog(0, 0, 0, 0, "T", 7, 0);
    struct {
        BYTE tipo;
        const char *texto;
        const char *guardado;
        int celdas;   // width in cells of the rectangle, -1: not checked
    } casos[] = {
        {_TextoEstatico, "[12]-", "------------", 12},
        {_TextoEstatico, "[12]", "            ", 12},
        {_TextoEstatico, "[5]ab", "ababa", 5},
        {_TextoEstatico, "abc", "abc", 3},
        {_EditText, "[8]ab", "ab", 8},
        {_Boton, "[6]Ir", "Ir", 6},
        {_Boton, "[x]Ir", "[x]Ir", -1},     // no number: no prefix
        {_CajaChequeo, "[3]c", "[3]c", -1}, // check boxes take no prefix
        {_UserItem, nullptr, "", -1},
        {_BarraScroll, "no", nullptr, -1},
    };
    int16_t id = 0;
    for (const auto &c : casos) {
        qitem it = dlg_NuevoItem(d, nullptr, id++, 8, 8, c.tipo == _UserItem || c.tipo == _BarraScroll ? 40 : 0, 30, 1,
                                 c.texto, 7, c.tipo, nullptr, nullptr);
        if (c.guardado == nullptr) EXPECT_EQ(it->text, nullptr) << c.texto;
        else EXPECT_STREQ(it->text, c.guardado) << (c.texto ? c.texto : "(null)");
        if (c.celdas >= 0) {
            int16_t anchoPx;
            res_TamanyoCeldas(c.tipo, 1, static_cast<int16_t>(c.celdas), nullptr, &anchoPx);
            EXPECT_EQ(it->ritem.right - it->ritem.left, anchoPx) << c.texto;
        }
    }
    // widths and texts of 1023 characters are refused and not stored; 1022 is kept
    std::string t1022(1022, 'x'), t1023(1023, 'x');
    auto cajas = prueba_informes([&] {
        EXPECT_STREQ(dlg_NuevoItem(d, nullptr, 50, 8, 8, 0, 0, 1, "[1023]", 7, _EditText, nullptr, nullptr)->text, "");
        EXPECT_STREQ(dlg_NuevoItem(d, nullptr, 51, 8, 8, 0, 0, 1, t1023.c_str(), 7, _Boton, nullptr, nullptr)->text, "");
    });
    EXPECT_EQ(cajas.size(), 2u);
    auto ok = prueba_informes([&] {
        EXPECT_EQ(strlen(dlg_NuevoItem(d, nullptr, 52, 8, 8, 0, 0, 1, t1022.c_str(), 7, _Boton, nullptr, nullptr)->text), 1022u);
        qitem e = dlg_NuevoItem(d, nullptr, 53, 8, 8, 0, 0, 1, "[1022]", 7, _EditText, nullptr, nullptr);
        EXPECT_EQ(e->ritem.right - e->ritem.left, 1022 * 8 + 8);
    });
    EXPECT_TRUE(ok.empty());
    dlg_LiberaDlog(d);
}

// The underscore of a program-made item's text becomes its accelerator,
// the width one cell less when asked; a text without one is left alone.
// The pixel place of a character cell; freeing no dialog does nothing.
TEST_F(Dialogos, SubrayadoCeldasYLiberacion)
{
    qdlog d = dlg_CreaDlog(0, 0, 0, 0, "T", 7, 0);
    qitem a = dlg_NuevoItem(d, nullptr, 1, 8, 8, 0, 0, 1, "_Caja", 7, _CajaChequeo, nullptr, nullptr);
    qitem b = dlg_NuevoItem(d, nullptr, 2, 8, 40, 0, 0, 1, "Ve_r", 7, _CajaChequeo, nullptr, nullptr);
    qitem c = dlg_NuevoItem(d, nullptr, 3, 8, 80, 0, 0, 1, "Caja", 7, _CajaChequeo, nullptr, nullptr);
    const int16_t anchoA = a->ritem.right, anchoB = b->ritem.right;
    void *antes = c->datos;
    dlg_QuitaSubrayado(a, CIERTO);
    dlg_QuitaSubrayado(b, FALSO);
    dlg_QuitaSubrayado(c, CIERTO);
    EXPECT_STREQ(a->text, "Caja");
    EXPECT_EQ(reinterpret_cast<uintptr_t>(a->datos) >> 8, 0u);
    EXPECT_EQ(a->ritem.right, anchoA - d_FONTX());
    EXPECT_STREQ(b->text, "Ver");
    EXPECT_EQ(reinterpret_cast<uintptr_t>(b->datos) >> 8, 2u);
    EXPECT_EQ(b->ritem.right, anchoB);
    EXPECT_STREQ(c->text, "Caja");
    EXPECT_EQ(c->datos, antes);
    libera_dialogo_si_hay(d);
    libera_dialogo_si_hay(nullptr);
    int16_t x = 0, y = 0;
    d_PixelsDeCelda(2, 6, &x, &y);   // a screen of 768 pixels high
    EXPECT_EQ(x, 6 * d_FONTX() + 8);
    EXPECT_EQ(y, 2 * (d_FONTY() + 12) + 8);
    d_PixelsDeCelda(1, 1, nullptr, &y);
    EXPECT_EQ(y, d_FONTY() + 12 + 8);
}

TEST_F(Dialogos, MnemonicoEnLaVentana)
{
    qdlog d = dlg_CreaDlog(0, 0, 0, 0, "T", 7, 0);
    qitem a = dlg_NuevoItem(d, nullptr, 1, 8, 8, 0, 0, 1, "Abrir", 7, _Boton, nullptr, nullptr);   // NULL: first letter
    qitem b = dlg_NuevoItem(d, nullptr, 2, 8, 40, 0, 0, 1, "Ver", 7, _Boton,
                            reinterpret_cast<void *>(static_cast<uintptr_t>(47 | (2 << 8))), nullptr);
    qitem c = dlg_NuevoItem(d, nullptr, 3, 8, 80, 0, 0, 1, "Ok", 7, _Boton,
                            reinterpret_cast<void *>(static_cast<uintptr_t>(47 | (9 << 8))), nullptr);
    qitem n = dlg_NuevoItem(d, nullptr, 4, 8, 120, 0, 0, 1, "Sin", 7, _Boton,
                            reinterpret_cast<void *>(static_cast<uintptr_t>(DLG_MNEMONICO_NINGUNO)), nullptr);
    dlg_PreparaItems(d);
    char t[32];
    plat_ventana_texto(a->hWControl, t, sizeof t);
    EXPECT_STREQ(t, "&Abrir");
    plat_ventana_texto(b->hWControl, t, sizeof t);
    EXPECT_STREQ(t, "Ve&r");
    plat_ventana_texto(c->hWControl, t, sizeof t);
    EXPECT_STREQ(t, "Ok");   // a place beyond the text: no ampersand
    plat_ventana_texto(n->hWControl, t, sizeof t);
    EXPECT_STREQ(t, "Sin");
    dlg_LiberaDlog(d);
}

TEST_F(Dialogos, VentanasPorClase)
{
    qdlog sin_titulo = dlg_CreaDlog(0, 0, 0, 0, "~", 7, 0);
    qdlog con_titulo = dlg_CreaDlog(0, 0, 0, 0, "Datos", 7, 0);
    qdlog ninguno = dlg_CreaDlog(0, 0, 0, 0, nullptr, 7, 0);
    EXPECT_EQ(plat_ventana_estilo(sin_titulo->hdlg) & PLAT_WS_CAPTION, PLAT_WS_DLGFRAME);
    EXPECT_EQ(plat_ventana_estilo(con_titulo->hdlg) & PLAT_WS_CAPTION, PLAT_WS_CAPTION);
    EXPECT_TRUE(plat_ventana_estilo(ninguno->hdlg) & PLAT_WS_SYSMENU);
    EXPECT_EQ(ninguno->titulo, nullptr);
    EXPECT_FALSE(plat_ventana_visible(con_titulo->hdlg));
    EXPECT_FALSE(plat_ventana_habilitada(con_titulo->hdlg));

    qdlog d = con_titulo;
    qitem ok = dlg_NuevoItem(d, nullptr, 0, 8, 8, 0, 0, 1, "Si", 7, _BotonOK, nullptr, nullptr);
    qitem no = dlg_NuevoItem(d, nullptr, 1, 8, 40, 0, 0, 1, "No", 7, _BotonCancel, nullptr, nullptr);
    qitem b = dlg_NuevoItem(d, nullptr, 2, 8, 70, 0, 0, 0, "B", 7, _Boton, nullptr, nullptr);
    qitem e = dlg_NuevoItem(d, nullptr, 3, 8, 100, 200, 160, 0x40 | 0, "", 7, _EditText, nullptr, nullptr);
    qitem s = dlg_NuevoItem(d, nullptr, 4, 8, 170, 0, 0, 0, "S", 7, _TextoEstatico, nullptr, nullptr);
    qitem h = dlg_NuevoItem(d, nullptr, 5, 8, 200, 0, 0, 1 | ITEM_OCULTO, "H", 7, _Boton, nullptr, nullptr);
    EXPECT_EQ(plat_ventana_id(ok->hWControl), PLAT_IDOK);
    EXPECT_EQ(plat_ventana_id(no->hWControl), PLAT_IDCANCEL);
    EXPECT_EQ(plat_ventana_id(b->hWControl), 1002);
    EXPECT_FALSE(plat_ventana_habilitada(b->hWControl));
    EXPECT_TRUE(plat_ventana_habilitada(e->hWControl));   // read-only instead
    plat_edicion_estado_t ee;
    ASSERT_TRUE(plat_edicion_estado(e->hWControl, &ee));
    EXPECT_TRUE(ee.solo_lectura);
    EXPECT_EQ(ee.limite, 1000);                            // a multi-line edit
    EXPECT_TRUE(plat_ventana_estilo(e->hWControl) & PLAT_WS_VSCROLL);
    EXPECT_TRUE(plat_ventana_habilitada(s->hWControl));   // statics stay plain
    EXPECT_FALSE(plat_ventana_estilo(h->hWControl) & PLAT_WS_VISIBLE);
    dlg_HabilitaItem(e, CIERTO);
    plat_edicion_estado(e->hWControl, &ee);
    EXPECT_FALSE(ee.solo_lectura);
    // hiding a hidden item or showing a visible one does nothing
    dlg_VisibilidadItem(h, FALSO);
    EXPECT_TRUE(h->flags & ITEM_OCULTO);
    dlg_MuestraItem(d, h);
    EXPECT_TRUE(plat_ventana_estilo(h->hWControl) & PLAT_WS_VISIBLE);
    EXPECT_EQ(dlg_PulsaBoton(d, 5, nullptr), 1);
    dlg_OcultaItem(d, h);
    EXPECT_EQ(dlg_PulsaBoton(d, 5, nullptr), 0);
    dlg_LiberaDlog(sin_titulo);
    dlg_LiberaDlog(con_titulo);
    dlg_LiberaDlog(ninguno);
    dlg_LiberaDlog(nullptr);
}

TEST_F(Dialogos, TextoMasCortoConservaElAncho)
{
    qdlog d = dlg_CreaDlog(0, 0, 0, 0, "T", 7, 0);
    qitem b = dlg_NuevoItem(d, nullptr, 1, 8, 8, 0, 0, 1, "Mediano", 7, _Boton, nullptr, nullptr);
    int ancho = b->ritem.right - b->ritem.left;
    dlg_SetTextoItem(d, b, "Ok");
    EXPECT_EQ(b->ritem.right - b->ritem.left, ancho);
    dlg_SetTextoItem(d, b, "Mucho mas largo");
    EXPECT_EQ(b->ritem.right - b->ritem.left, 15 * 8 + 8);
    char t[32];
    dlg_SetTextoItem(d, b, "con blancos   ");
    plat_ventana_texto(b->hWControl, t, sizeof t);
    EXPECT_STREQ(t, "con blancos");
    EXPECT_STREQ(dlg_TextoItemId(d, 1), "con blancos");
    dlg_LiberaDlog(d);
}

TEST_F(Dialogos, TamanyoYPosicion)
{
    rect16_t area;
    dlg_AreaTrabajo(&area);
    qdlog d = dlg_CreaDlog(0, 0, 0, 0, "T", 7, 0);
    dlg_NuevoItem(d, nullptr, 1, 8, 8, 200, 100, 1, "", 7, _UserItem, nullptr, nullptr);
    int16_t w, h, at;
    dlg_TamanyoDlog(d, &w, &h, &at, CIERTO);
    EXPECT_EQ(w, 200 + 8 + 1);
    EXPECT_EQ(h, 100 + 8 + 1);
    EXPECT_EQ(at, plat_metrica_sistema(PLAT_SM_CYCAPTION));
    dlg_CentraDlog(d, nullptr);
    EXPECT_EQ(d->rect.right - d->rect.left + 1, w);
    EXPECT_EQ(d->rectAplicado.left, d->rect.left);
    // moving inside the work area needs no clamping; outside it is clamped
    EXPECT_EQ(dlg_MueveDlog(d, 100, 100), 1);
    EXPECT_EQ(d->rect.left, 100);
    EXPECT_EQ(dlg_MueveDlog(d, -50, 5000), 0);
    EXPECT_EQ(d->rect.left, area.left);
    EXPECT_EQ(d->rect.bottom, area.bottom);
    EXPECT_EQ(d->rect.right - d->rect.left + 1, w);
    dlg_LiberaDlog(d);
    // a dialog wider than the work area overflowing it equally on both sides stays centred
    plat_punto_t o = {0, 0};
    plat_ventana_cliente_a_pantalla(principal, &o);
    plat_rect_t zona = {o.x + 10, o.y, o.x + 1014, o.y + d_YSIZE() - 1};
    plat_ventana_pon_area_trabajo(&zona);
    dlg_LeeAreaTrabajo();
    qdlog ancho = dlg_CreaDlog(0, 0, 0, 0, nullptr, 7, 0);
    dlg_NuevoItem(ancho, nullptr, 1, 0, 8, 1100, 100, 1, "", 7, _UserItem, nullptr, nullptr);
    dlg_CentraDlog(ancho, nullptr);
    EXPECT_EQ(ancho->rect.left, -42);   // both corrections of 52 pixels cancel
    EXPECT_EQ(ancho->rect.right, 1066);
    dlg_LiberaDlog(ancho);
}

// A dialog taller than the work area keeps its title bar on it, whatever
// the area's place; one that fits is centred as before.
TEST_F(Dialogos, UnDialogoMasAltoQueElAreaDejaSuTituloEnElla)
{
    struct Caso {
        int32_t arriba, abajo;   // the work area's rows, client pixels of the main window
        int16_t alto;            // the dialog's items
        bool cabe;
    };
    for (const Caso &c : {Caso{0, 767, 900, false}, Caso{40, 700, 700, false}, Caso{0, 767, 300, true}}) {
        SCOPED_TRACE(c.alto);
        plat_punto_t o = {0, 0};
        plat_ventana_cliente_a_pantalla(principal, &o);
        plat_rect_t zona = {o.x, o.y + c.arriba, o.x + 1023, o.y + c.abajo};
        plat_ventana_pon_area_trabajo(&zona);
        dlg_LeeAreaTrabajo();
        rect16_t area;
        dlg_AreaTrabajo(&area);
        qdlog d = dlg_CreaDlog(0, 0, 0, 0, "Alto", 7, 0);
        dlg_NuevoItem(d, nullptr, 1, 8, 8, 300, c.alto, 1, "", 7, _UserItem, nullptr, nullptr);
        dlg_CentraDlog(d, nullptr);
        const int16_t titulo = static_cast<int16_t>(plat_metrica_sistema(PLAT_SM_CYCAPTION));
        EXPECT_GE(d->rect.top - titulo, area.top);
        if (c.cabe) {
            EXPECT_LE(d->rect.bottom, area.bottom);
        } else {
            EXPECT_EQ(d->rect.top, area.top + titulo);   // the title bar on the area's first row
        }
        dlg_LiberaDlog(d);
    }
}

TEST_F(Dialogos, Aceleradores)
{
    qdlog d = dlg_CreaDlog(0, 0, 0, 0, "T", 7, 0);
    qitem b = dlg_NuevoItem(d, nullptr, 1, 8, 8, 0, 0, 1, "F", 7, _BotonTecla, nullptr, nullptr);
    auto cajas = prueba_informes([&] {
        dlg_AnyadeAcelerador(d, b, 0, 0);
        dlg_AnyadeAcelerador(d, b, 11, 0);
    });
    ASSERT_EQ(cajas.size(), 2u);
    EXPECT_THAT(cajas[0], Informe("numFunc >= 1 && numFunc <= 10"));
    EXPECT_EQ(d->hAccTable, nullptr);
    dlg_AnyadeAcelerador(d, b, 10, 4);
    dlg_AnyadeAcelerador(d, b, 1, 8 | 1);
    plat_acelerador_t a[3];
    ASSERT_EQ(plat_aceleradores_lee(d->hAccTable, a, 3), 2);
    EXPECT_EQ(a[0].vk, PLAT_VK_F1 + 9);
    EXPECT_EQ(a[0].modificadores, PLAT_FACC_CONTROL);
    EXPECT_EQ(a[1].vk, PLAT_VK_F1);
    EXPECT_EQ(a[1].modificadores, PLAT_FACC_ALT | PLAT_FACC_MAYUS);
    EXPECT_EQ(a[1].orden, 1001);
    dlg_LiberaDlog(d);
}

TEST_F(Dialogos, CeldasDeListas)
{
    qdlog d = dlg_CreaDlogSinVentana(0, 0, 0, 0, "T", 7, 0);
    qitem it = dlg_NuevoItemSinVentana(d, nullptr, 1, 8, 8, 100, 100, 1, "", 7, _ListaItem, nullptr, nullptr);
    const dx_columna_t cols[3] = {{"A", 4, 'i', 1, "%d"}, {"B", 4, 'i', 1, "%d"}, {"C", 4, 'i', 1, "%d"}};
    li_CreaLista(d, it, 3, cols, FALSO);
    qlista l = li_Lista(it);
    li_DefineLineas(it, 100, nullptr, nullptr);
    l->nvisibles = 10;
    dlg_CeldaActualLista(it, 95, 1, 2);
    EXPECT_EQ(l->lsup, 90);
    EXPECT_EQ(dlg_LeeCeldaActualLista(it), 95u | (1u << 16));
    dlg_CeldaActualLista(it, 40, 0xFFFF, 3);
    EXPECT_EQ(l->lsup, 35);
    EXPECT_EQ(l->edcol, 1);
    dlg_CeldaActualLista(it, 500, 7, 1);   // out of range: line and column 0
    EXPECT_EQ(dlg_LeeCeldaActualLista(it), 0u);
    l->nlineas = 5;
    dlg_CeldaActualLista(it, 3, 0, 2);
    EXPECT_EQ(l->lsup, 0);
    auto cajas = prueba_informes([&] { dlg_CeldaActualLista(it, 0xFFFF, 0xFFFF, 1); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], Informe("col != 0xFFFF"));
    dlg_LiberaDlog(d);
}

TEST_F(Dialogos, AsercionesDeLosAccesores)
{
    qdlog d = dlg_CreaDlogSinVentana(0, 0, 0, 0, "T", 7, 0);
    qitem r = dlg_NuevoItemSinVentana(d, nullptr, 1, 8, 8, 0, 0, 1 | ITEM_MARCADO, "R", 7, _RadioBoton, nullptr, nullptr);
    auto cajas = prueba_informes([&] {
        EXPECT_EQ(dlg_GetItem(d, 9), nullptr);
        EXPECT_EQ(dlg_TextoItemId(d, 9), nullptr);
        dlg_LiberaDlog(dlg_CreaDlogSinVentana(0, 0, 0, 0, nullptr, 16, 0));
    });
    ASSERT_GE(cajas.size(), 3u);
    EXPECT_THAT(cajas[0], Informe("qitem!=NULL"));
    EXPECT_THAT(cajas[2], Informe("colortit < 16"));
    EXPECT_EQ(dlg_RadioMarcado(d, 0), 1);
    dlg_MarcaRadio(d, r);   // marked already: nothing changes
    EXPECT_TRUE(dlg_ItemMarcado(r));
    dlg_DesmarcaGrupoRadio(d, 0);
    EXPECT_FALSE(dlg_ItemMarcado(r));
    EXPECT_EQ(d->radio[0], nullptr);
    // an item with no text and a text-freeing function is refused at destruction
    qitem u = dlg_NuevoItemSinVentana(d, nullptr, 2, 8, 8, 0, 0, 1, nullptr, 7, _BarraScroll, nullptr, nullptr);
    u->funcLiberaDatos_text = [](qitem) {};
    auto fin = prueba_informes([&] { dlg_LiberaDlog(d); });
    ASSERT_EQ(fin.size(), 1u);
    EXPECT_THAT(fin[0], Informe("it->funcLiberaDatos_text == NULL"));
}



// Labels on a dialog's face: a static text and a radio button's label show
// the item's colour where it reads on the face, and the title colour (or
// black or white) where the item's colour is the face's own.
static std::vector<plat_color_t> s_tintas;
static int s_pasos = 0;
static int16_t mira_tintas(qdlog d, qevt)
{
    if (++s_pasos != 3) return 1;
    s_tintas.clear();
    for (qitem it = d->primerItem; it != nullptr; it = it->siguiente) {
        if (it->tipo != _TextoEstatico && it->tipo != _RadioBoton) continue;
        plat_imagen_t *img = plat_ventana_imagen(it->hWControl);
        plat_color_t tinta = PLAT_COLOR_INVALIDO;
        const plat_color_t fondo = pal_Color(d->colfondo);
        const int32_t x0 = it->tipo == _RadioBoton ? PLAT_BOTON_CAJA + 4 : 0;
        for (int32_t y = 0; img != nullptr && y < img->alto && tinta == PLAT_COLOR_INVALIDO; y++)
            for (int32_t x = x0; x < img->ancho; x++)
                if (plat_imagen_color(img, x, y) != fondo) {
                    tinta = plat_imagen_color(img, x, y);
                    break;
                }
        plat_imagen_libera(img);
        s_tintas.push_back(tinta);
    }
    plat_mensaje_publica(d->hdlg, PLAT_WM_COMMAND, PLAT_IDCANCEL, 0);
    return 1;
}

TEST_F(Dialogos, LasEtiquetasSeVenSobreLaCaraDelDialogo)
{
    struct Caso {
        BYTE colortit, colfondo, color;
        BYTE vista;   // the ink both labels show
    } casos[] = {
        {0, 7, 7, 0},     // black on a black face: the light-grey title colour
        {7, 0, 7, 7},     // black on light grey: as it is
        {0, 7, 12, 12},   // red on black reads: as it is
        {7, 7, 7, 15},    // black on black with a black title: white
        {15, 15, 15, 7},  // white on white with a white title: black
        {0, 7, 1, 0},     // dark blue on black is too dark: the title colour
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << "fondo " << int(c.colfondo) << " tinta " << int(c.color));
        qdlog d = dlg_CreaDlog(0, 0, 0, 0, "Tintas", c.colortit, c.colfondo);
        dlg_NuevoItem(d, nullptr, 0, 8, 8, 0, 0, 1, "Aceptar", 7, _BotonOK, nullptr, nullptr);
        dlg_NuevoItem(d, nullptr, 1, 8, 40, 0, 0, 1, "Nombre:", c.color, _TextoEstatico, nullptr, nullptr);
        dlg_NuevoItem(d, nullptr, 2, 8, 70, 0, 0, 1, "Apeado", c.color, _RadioBoton, nullptr, nullptr);
        s_pasos = 0;
        dlg_SetFuncDlog(d, mira_tintas);
        dlg_EjecutaDlog(d);
        dlg_LiberaDlog(d);
        ASSERT_EQ(s_tintas.size(), 2u);
        for (plat_color_t t : s_tintas) EXPECT_EQ(t, pal_Color(c.vista));
    }
}

}   // namespace
