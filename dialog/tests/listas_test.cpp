// Tests of list items: layout, the conversions of the column types, moves
// of the current cell, keys, in-place editing and its storing, and the
// colours of the current cell with and without the focus.
#include <set>

#include "ayuda.h"
#include "dlginfo.h"
#include "listaitm.h"
#include "prueba_dialogo.h"

namespace {

struct datos_t {
    int16_t i[100][4];
    double d[100];
    char s[100][9];
};
static datos_t *s_datos = nullptr;
static std::vector<std::string> s_cambios;
static int s_dobles = 0;
static std::set<int> s_lineasPedidas;

static void *dato(int16_t, int16_t lin, int16_t col)
{
    s_lineasPedidas.insert(lin);
    if (col == 1) return &s_datos->d[lin];
    if (col == 2) return s_datos->s[lin];
    return &s_datos->i[lin][col];
}
static void cambio(int16_t, int16_t lin, int16_t col, void *d)
{
    char t[64];
    if (col == 1) {
        s_datos->d[lin] = *static_cast<double *>(d);
        snprintf(t, sizeof t, "%d,%d=%.17g", lin, col, s_datos->d[lin]);
    } else if (col == 2) {
        snprintf(s_datos->s[lin], sizeof s_datos->s[lin], "%s", static_cast<char *>(d));
        snprintf(t, sizeof t, "%d,%d=%s", lin, col, s_datos->s[lin]);
    } else {
        s_datos->i[lin][col] = *static_cast<int16_t *>(d);
        snprintf(t, sizeof t, "%d,%d=%d", lin, col, s_datos->i[lin][col]);
    }
    s_cambios.push_back(t);
}
static void doble(qdlog, qitem, int16_t, int16_t) { s_dobles++; }
// The message boxes shown: their texts kept, each answered with Enter.
static std::vector<std::string> s_cajas;
static qdlog s_ultima = nullptr;
static int16_t responde(qdlog dl, qevt)
{
    if (dl != s_ultima) {
        s_ultima = dl;
        const char *t = di_TextoDeItem(dlg_GetItem(dl, 1));
        s_cajas.push_back(t != nullptr ? t : "");
        plat_entrada_tecla(PLAT_VK_RETURN);
    }
    return 1;
}
static BOOL sin_bloqueo() { return FALSO; }

class Listas : public PruebaDialogo {
protected:
    datos_t datos{};
    qdlog d = nullptr;
    qitem it = nullptr, ok = nullptr, otro = nullptr;
    qlista l = nullptr;

    void SetUp() override
    {
        PruebaDialogo::SetUp();
        s_datos = &datos;
        s_cambios.clear();
        s_dobles = 0;
        s_cajas.clear();
        s_ultima = nullptr;
        plat_ventana_pon_gancho_bloqueo(sin_bloqueo);
        res_InicRecursos(ENTORNO_RECURSOS, 1);
        di_PonObservador(responde, nullptr);
        for (int k = 0; k < 100; k++) {
            for (int c = 0; c < 4; c++) datos.i[k][c] = static_cast<int16_t>(k * 10 + c);
            datos.d[k] = k + 0.5;
            snprintf(datos.s[k], sizeof datos.s[k], "t%d", k);
        }
    }
    void TearDown() override
    {
        di_PonObservador(nullptr, nullptr);
        if (d != nullptr) dlg_LiberaDlog(d);
        PruebaDialogo::TearDown();
    }
    // A shown dialog with OK, a list of columns i(5) d(10) s(8) i(4, read-only) and 100 lines, and an edit.
    void crea(const char *titulo = "Tabla", int16_t lineas = 100, BOOL cancelar = CIERTO)
    {
        d = dlg_CreaDlog(100, 100, 700, 500, "Prueba", 7, 0);
        ok = dlg_NuevoItem(d, nullptr, 0, 8, 8, 0, 0, 1, "Aceptar", 7, _BotonOK, nullptr, nullptr);
        if (cancelar) dlg_NuevoItem(d, nullptr, 1, 100, 8, 0, 0, 1, "Cancelar", 7, _BotonCancel, nullptr, nullptr);
        it = dlg_NuevoItem(d, nullptr, 5, 8, 40, 400, 40 + 200, 1, titulo, 7, _ListaItem, nullptr, nullptr);
        const dx_columna_t cols[4] = {{"Num#Numero de orden", 5, 'i', 1, "%d"}, {"Valor", 10, 'd', 1, "%.3f"},
                                      {"Nombre", 8, 's', 1, "%s"}, {"Fijo", 4, 'i', 0, "%d"}};
        li_CreaLista(d, it, 4, cols, FALSO);
        otro = dlg_NuevoItem(d, nullptr, 6, 8, 260, 0, 0, 1, "[10]", 7, _EditText, nullptr, nullptr);
        l = li_Lista(it);
        li_DefineLineas(it, lineas, dato, cambio);
        plat_ventana_mueve(d->hdlg, 0, 0, 800, 600, FALSO);
        plat_ventana_muestra(d->hdlg, PLAT_SW_SHOW);
        plat_ventana_habilita(d->hdlg, CIERTO);   // as a run leaves it
        plat_ventana_activa(d->hdlg);
        dlg_ProcesaMensajes(d);
        plat_ventana_pon_foco(l->edtext);
        dlg_ProcesaMensajes(d);
    }
    void tecla(uint16_t vk)
    {
        plat_mensaje_envia(l->edtext, PLAT_WM_KEYDOWN, vk, 0);
        dlg_ProcesaMensajes(d);
    }
    void escribe(const char *t)
    {
        for (; *t; t++) plat_mensaje_envia(l->edtext, PLAT_WM_CHAR, static_cast<unsigned char>(*t), 0);
    }
    static plat_color_t pixel(plat_hwnd_t h, int32_t x, int32_t y)
    {
        plat_imagen_t *img = plat_ventana_imagen(h);
        plat_color_t c = plat_imagen_color(img, x, y);
        plat_imagen_libera(img);
        return c;
    }
    std::pair<int, int> celda() const { return {l->edlin, l->edcol}; }
};

TEST_F(Listas, Disposicion)
{
    crea();
    ASSERT_TRUE(d_FONTY() == 16 && d_FONTX() == 8) << "font cell " << d_FONTX() << "x" << d_FONTY();
    int16_t x, y, w, a;
    li_CalculaMarco(it, 600, 200, &x, &y, &w, &a);
    EXPECT_EQ(y, 28);
    EXPECT_EQ(a, 28 + 6 * 24);   // six whole lines
    EXPECT_EQ(li_AnchoColumnas(l, 0, 1), 48);
    EXPECT_EQ(li_AnchoColumnas(l, 1, 2), 88);
    dlg_SetTextoItem(d, it, "");
    li_CalculaMarco(it, 600, 200, &x, &y, &w, &a);
    EXPECT_EQ(y, 0);   // no title bar: the header starts at the top
    EXPECT_GT(l->nvisibles, 0);
    EXPECT_NE(l->edtext, nullptr);
    EXPECT_EQ(plat_ventana_foco(), l->edtext);
}

TEST_F(Listas, ConversionesDeColumnas)
{
    crea();
    struct caso_t {
        int col;
        const char *texto;
        BOOL aceptado;
        double valor;
    } casos[] = {
        {0, "123", CIERTO, 123},        {0, "-32768", CIERTO, -32768}, {0, "40000", FALSO, 0},
        {0, "abc", FALSO, 0},           {0, "12x", FALSO, 0},          {0, " 12 ", CIERTO, 12},
        {0, "", CIERTO, 0},             {1, "0.100000000001", CIERTO, 0.1 + 1e-12},
        {1, "1e300", CIERTO, 1e300},    {1, "", CIERTO, 0},            {1, "1,5", FALSO, 0},
    };
    for (const auto &c : casos) {
        qcol q = &l->col[c.col];
        double dd = -1;
        int16_t ii = -1;
        void *p = c.col == 1 ? static_cast<void *>(&dd) : static_cast<void *>(&ii);
        EXPECT_EQ(q->deTexto(p, c.texto, q->ancho), c.aceptado) << c.texto;
        if (!c.aceptado) {
            EXPECT_EQ(ii, -1) << "refused text keeps the datum";
            EXPECT_EQ(dd, -1) << "refused text keeps the datum";
            continue;
        }
        if (c.col == 1) EXPECT_DOUBLE_EQ(dd, c.valor) << c.texto;   // a double keeps its digits
        else EXPECT_EQ(ii, c.valor) << c.texto;
    }
    // 'l' values outside 32 bits are refused; 'f' and 's'
    dx_columna_t mas[3] = {{"L", 12, 'l', 1, "%ld"}, {"F", 8, 'f', 1, "%.2f"}, {"S", 3, 's', 1, "%s"}};
    qitem it2 = dlg_NuevoItemSinVentana(d, nullptr, 9, 0, 0, 100, 100, 1, "", 7, _ListaItem, nullptr, nullptr);
    li_CreaLista(d, it2, 3, mas, CIERTO);
    qlista l2 = li_Lista(it2);
    int32_t v = 7;
    EXPECT_FALSE(l2->col[0].deTexto(&v, "3000000000", 12));
    EXPECT_EQ(v, 7);
    EXPECT_TRUE(l2->col[0].deTexto(&v, "-2147483648", 12));
    EXPECT_EQ(v, INT32_MIN);
    char t[LI_MAX_TEXTO + 1];
    l2->col[0].aTexto(&v, t, "%ld", 12);
    EXPECT_STREQ(t, "-2147483648");
    float f = 0;
    EXPECT_TRUE(l2->col[1].deTexto(&f, "2.5", 8));
    l2->col[1].aTexto(&f, t, "%.2f", 8);
    EXPECT_STREQ(t, "2.50");
    char s[4];
    EXPECT_TRUE(l2->col[2].deTexto(s, "abcdef", 3));
    EXPECT_STREQ(s, "abc");
    l2->col[2].aTexto("abcdef", t, "%s", 3);
    EXPECT_STREQ(t, "abc");   // strings are cut to the width
    // a huge number is formatted with bounds into the shared buffer
    double grande = 1e300;
    l->col[1].aTexto(&grande, t, "%f", 10);
    EXPECT_EQ(strlen(t), static_cast<size_t>(LI_MAX_TEXTO));
    EXPECT_EQ(l2->col[0].tamanyo, 4);
    EXPECT_EQ(l->col[2].tamanyo, 9);
}

TEST_F(Listas, MovimientosQueCruzanLineas)
{
    crea();
    struct caso_t {
        int lin, col, dlin, dcol, elin, ecol;
    } casos[] = {
        {0, 3, 0, 1, 1, 0},    // right on the last column: column 0 of the next line
        {99, 3, 0, 1, 99, 3},  // last cell: nothing
        {0, 0, 0, -1, 0, 0},   // first cell: nothing
        {3, 0, 0, -1, 2, 3},   // column 0: the last column of the line above
        {98, 1, 5, 0, 99, 1},  // lines kept within the list
    };
    for (const auto &c : casos) {
        li_SetCeldaActual(it, static_cast<int16_t>(c.lin), static_cast<int16_t>(c.col));
        li_MueveCelda(d, it, static_cast<int16_t>(c.dlin), static_cast<int16_t>(c.dcol));
        EXPECT_EQ(celda(), std::make_pair(c.elin, c.ecol)) << c.lin << "," << c.col;
    }
    li_TeclaNavegacion(it, 5);
    EXPECT_EQ(celda(), std::make_pair(99, 3));
    li_TeclaNavegacion(it, 71);
    EXPECT_EQ(celda(), std::make_pair(0, 3));
    li_TeclaNavegacion(it, 4);
    EXPECT_EQ(celda(), std::make_pair(0, 0));
}

TEST_F(Listas, AvancePaginaYVista)
{
    crea();
    ASSERT_GE(l->nvisibles, 2);
    int16_t v = l->nvisibles;
    li_SetCeldaActual(it, 2, 0);
    EXPECT_EQ(l->lsup, 0);
    tecla(PLAT_VK_NEXT);
    EXPECT_EQ(celda(), std::make_pair(2 + v, 0));
    EXPECT_EQ(l->lsup, v);   // the view follows the page
    tecla(PLAT_VK_END);
    EXPECT_EQ(l->edlin, 99);
    EXPECT_EQ(l->lsup, 100 - v);
    tecla(PLAT_VK_HOME);
    EXPECT_EQ(celda(), std::make_pair(0, 0));
    EXPECT_EQ(l->lsup, 0);
    li_Desplaza(it, 500, -3);   // clamped
    EXPECT_EQ(l->lsup, 100 - v);
    EXPECT_EQ(l->cizq, 0);
}

TEST_F(Listas, DesplazarUnaLineaMueveLasCeldas)
{
    crea();
    li_SetCeldaActual(it, 0, 3);   // the current cell out of the way of the rows compared
    ASSERT_GE(l->nvisibles, 3);
    int16_t L = li_AltoLinea(), v = l->nvisibles;
    plat_ventana_actualiza(l->hceldas);
    plat_imagen_t *antes = plat_ventana_imagen(l->hceldas);
    s_lineasPedidas.clear();
    li_Desplaza(it, 1, 0);
    EXPECT_EQ(l->lsup, 1);
    EXPECT_EQ(s_lineasPedidas, std::set<int>{v});   // only the line that came into view is asked for
    plat_imagen_t *despues = plat_ventana_imagen(l->hceldas);
    int diferentes = 0;
    for (int y = 0; y < (v - 1) * L; y += 3)
        for (int x = 0; x < 200; x += 5)
            if (plat_imagen_color(despues, x, y) != plat_imagen_color(antes, x, y + L)) diferentes++;
    EXPECT_EQ(diferentes, 0);
    plat_imagen_libera(antes);
    plat_imagen_libera(despues);
    // and back: the first line is drawn again
    s_lineasPedidas.clear();
    li_Desplaza(it, 0, 0);
    EXPECT_EQ(s_lineasPedidas.count(0), 1u);
    EXPECT_EQ(s_lineasPedidas.count(v - 1), 0u);
}

static int s_pulsaciones = 0;
static int16_t pulsa(qdlog, qitem, int16_t col)
{
    s_pulsaciones += 10 + col;
    return 0;
}

TEST_F(Listas, PulsarTituloSeSigueHastaSoltar)
{
    crea();
    s_pulsaciones = 0;
    li_SetFuncPulsaColumna(it, pulsa);
    rect16_t r;
    li_RectCelda(l, 0, 1, &r);
    plat_lparam_t dentro = PLAT_HAZ_PARAM(r.left + 5, 5), fuera = PLAT_HAZ_PARAM(r.left + 5, 200);
    plat_mensaje_envia(l->hcabecera, PLAT_WM_LBUTTONDOWN, PLAT_MK_LBUTTON, dentro);
    EXPECT_EQ(plat_ventana_captura(), l->hcabecera);
    EXPECT_EQ(s_pulsaciones, 0);   // nothing until the button comes up
    EXPECT_EQ(pixel(l->hcabecera, r.left, 3), plat_color_sistema(PLAT_COLOR_BTNSHADOW));   // sunken
    plat_mensaje_envia(l->hcabecera, PLAT_WM_MOUSEMOVE, PLAT_MK_LBUTTON, fuera);
    EXPECT_EQ(pixel(l->hcabecera, r.left, 3), plat_color_sistema(PLAT_COLOR_BTNHIGHLIGHT));   // raised again
    plat_mensaje_envia(l->hcabecera, PLAT_WM_LBUTTONUP, 0, fuera);
    EXPECT_EQ(s_pulsaciones, 0);   // released outside: no click
    EXPECT_EQ(plat_ventana_captura(), nullptr);
    plat_mensaje_envia(l->hcabecera, PLAT_WM_LBUTTONDOWN, PLAT_MK_LBUTTON, dentro);
    plat_mensaje_envia(l->hcabecera, PLAT_WM_MOUSEMOVE, PLAT_MK_LBUTTON, fuera);
    plat_mensaje_envia(l->hcabecera, PLAT_WM_MOUSEMOVE, PLAT_MK_LBUTTON, dentro);
    plat_mensaje_envia(l->hcabecera, PLAT_WM_LBUTTONUP, 0, dentro);
    EXPECT_EQ(s_pulsaciones, 11);   // column 1, once
}

TEST_F(Listas, EscribirYEscape)
{
    crea();
    li_SetCeldaActual(it, 4, 0);
    escribe("7");
    EXPECT_TRUE(li_Editando(l));
    EXPECT_STREQ(li_TextoActual(it), "7");
    tecla(PLAT_VK_ESCAPE);
    EXPECT_FALSE(li_Editando(l));
    EXPECT_TRUE(s_cambios.empty());
    EXPECT_EQ(datos.i[4][0], 40);
    EXPECT_STREQ(li_TextoCelda(it, 4, 0), "40");
    // a read-only cell takes no typing
    li_SetCeldaActual(it, 4, 3);
    escribe("9");
    EXPECT_FALSE(li_Editando(l));
}

TEST_F(Listas, IntroGuardaYAvanza)
{
    crea();
    li_SetCeldaActual(it, 1, 0);
    escribe("12");
    tecla(PLAT_VK_RETURN);
    EXPECT_EQ(s_cambios, (std::vector<std::string>{"1,0=12"}));
    EXPECT_EQ(celda(), std::make_pair(1, 1));   // the next editable column
    escribe("0.100000000001");   // longer than the column: the editor stops at its width
    EXPECT_LE(strlen(li_TextoActual(it)), 10u);
    tecla(PLAT_VK_RETURN);
    ASSERT_EQ(s_cambios.size(), 2u);
    EXPECT_EQ(celda(), std::make_pair(1, 2));
    li_SetCeldaActual(it, 1, 2);
    escribe("nombre");
    tecla(PLAT_VK_RETURN);   // the last editable column: the first editable one of the next line
    EXPECT_EQ(s_cambios.back(), "1,2=nombre");
    EXPECT_EQ(celda(), std::make_pair(2, 0));
    // out of range: refused with the range, the cell keeps its value
    escribe("40000");
    tecla(PLAT_VK_RETURN);
    EXPECT_EQ(s_cambios.size(), 3u);
    EXPECT_EQ(datos.i[2][0], 20);
    EXPECT_EQ(s_cajas.size(), 1u);
}

// Tab stores the typed text and goes to the next editable cell (the
// read-only column skipped, across lines); Shift+Tab goes back; past the
// last editable cell it leaves the list.
TEST_F(Listas, TabVaDeCeldaEnCeldaEditable)
{
    crea("Tabla", 2);
    li_SetCeldaActual(it, 0, 2);
    escribe("ab");
    tecla(PLAT_VK_TAB);
    EXPECT_EQ(s_cambios, (std::vector<std::string>{"0,2=ab"}));
    EXPECT_EQ(celda(), std::make_pair(1, 0));   // column 3 is read-only
    escribe("7");
    tecla(PLAT_VK_TAB);
    EXPECT_EQ(s_cambios.back(), "1,0=7");
    EXPECT_EQ(celda(), std::make_pair(1, 1));
    plat_entrada_registra_tecla(PLAT_VK_SHIFT, CIERTO);
    tecla(PLAT_VK_TAB);
    tecla(PLAT_VK_TAB);
    plat_entrada_registra_tecla(PLAT_VK_SHIFT, FALSO);
    EXPECT_EQ(celda(), std::make_pair(0, 2));
    EXPECT_EQ(s_cambios.size(), 2u);   // nothing typed, nothing stored
    li_SetCeldaActual(it, 1, 2);
    escribe("zz");
    tecla(PLAT_VK_TAB);   // the last editable cell: stored, and the focus leaves
    EXPECT_EQ(s_cambios.back(), "1,2=zz");
    EXPECT_EQ(celda(), std::make_pair(1, 2));
    dlg_ProcesaMensajes(d);
    EXPECT_NE(plat_ventana_foco(), l->edtext);
}

// A text a cell refuses is answered by the message naming the range or
// the form; the cell keeps its value and the list keeps the focus.

TEST_F(Listas, TextoRechazadoConSuRazon)
{
    crea();
    struct caso_t {
        int16_t col;
        const char *texto, *mensaje;
    } casos[] = {
        {0, "40000", "El valor debe estar entre -32768 y 32767 "},
        {1, "abc", "El valor debe ser un n"},   // "número", in the OEM code page
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.texto);
        s_cajas.clear();
        s_ultima = nullptr;
        li_SetCeldaActual(it, 2, c.col);
        escribe(c.texto);
        tecla(PLAT_VK_RETURN);
        ASSERT_EQ(s_cajas.size(), 1u);
        EXPECT_EQ(s_cajas[0].rfind(c.mensaje, 0), 0u) << s_cajas[0];
        EXPECT_TRUE(s_cambios.empty());
        EXPECT_EQ(celda(), std::make_pair(2, static_cast<int>(c.col)));   // no move after a refusal
        EXPECT_FALSE(li_Editando(l));
        dlg_ProcesaMensajes(d);
        EXPECT_EQ(plat_ventana_foco(), l->edtext);
    }
    EXPECT_EQ(datos.i[2][0], 20);
    EXPECT_EQ(datos.d[2], 2.5);
}

// The view scrolled while a cell is edited: the editor goes with its cell.
TEST_F(Listas, ElEditorSigueASuCeldaAlDesplazar)
{
    crea();
    li_SetCeldaActual(it, 3, 1);
    escribe("9");
    ASSERT_TRUE(li_Editando(l));
    plat_rect_t antes;
    plat_ventana_rect(l->edtext, &antes);
    li_Desplaza(it, 1, 1);
    plat_rect_t despues;
    plat_ventana_rect(l->edtext, &despues);
    EXPECT_EQ(despues.arr - antes.arr, -li_AltoLinea());
    EXPECT_EQ(despues.izq - antes.izq, -li_AnchoColumnas(l, 0, 1));
    EXPECT_TRUE(li_Editando(l));
    tecla(PLAT_VK_RETURN);
    EXPECT_EQ(s_cambios, (std::vector<std::string>{"3,1=9"}));
}

TEST_F(Listas, IntroEnLaUltimaLineaPasaElFoco)
{
    crea();
    li_SetCeldaActual(it, 99, 2);
    escribe("x");
    tecla(PLAT_VK_RETURN);
    EXPECT_EQ(s_cambios, (std::vector<std::string>{"99,2=x"}));
    EXPECT_EQ(celda(), std::make_pair(99, 2));
    dlg_ProcesaMensajes(d);
    EXPECT_NE(plat_ventana_foco(), l->edtext);
}

TEST_F(Listas, IntroConDobleClic)
{
    crea();
    li_SetFuncDobleClic(it, doble);
    li_SetCeldaActual(it, 3, 1);
    tecla(PLAT_VK_RETURN);
    EXPECT_EQ(s_dobles, 1);
    EXPECT_EQ(celda(), std::make_pair(3, 1));
}

TEST_F(Listas, ClicEnOtraCeldaGuardaLaEdicion)
{
    crea();
    li_SetCeldaActual(it, 0, 0);
    escribe("5");
    rect16_t r;
    li_RectCelda(l, 2, 1, &r);
    plat_mensaje_envia(l->hceldas, PLAT_WM_LBUTTONDOWN, PLAT_MK_LBUTTON,
                       static_cast<plat_lparam_t>((r.left + 3) | ((r.top + 3) << 16)));
    EXPECT_EQ(s_cambios, (std::vector<std::string>{"0,0=5"}));
    EXPECT_EQ(celda(), std::make_pair(2, 1));
    EXPECT_FALSE(li_Editando(l));
    // Insert edits the cell with its text; the focus leaving the list stores it
    tecla(PLAT_VK_INSERT);
    EXPECT_TRUE(li_Editando(l));
    EXPECT_STREQ(li_TextoActual(it), "2.500");
    plat_ventana_pon_foco(otro->hWControl);
    EXPECT_EQ(s_cambios.size(), 2u);
    EXPECT_FALSE(li_Editando(l));
}

TEST_F(Listas, EscapeSinEdicionPulsaCancelar)
{
    crea("Tabla", 100, FALSO);
    tecla(PLAT_VK_ESCAPE);   // no Cancel button: nothing
    EXPECT_FALSE(li_Editando(l));
}

TEST_F(Listas, ColoresDeLaCeldaActual)
{
    crea();
    li_SetCeldaActual(it, 1, 0);
    rect16_t r;
    li_RectCelda(l, 1, 0, &r);
    li_RedibujaCeldas(it, 0, 0, 0, 0);
    EXPECT_EQ(pixel(l->hceldas, r.left + 4, r.bottom - 4), plat_color_sistema(PLAT_COLOR_HIGHLIGHT));
    EXPECT_EQ(pixel(l->hceldas, r.left + 4, r.bottom + 4), plat_color_sistema(PLAT_COLOR_WINDOW));
    plat_ventana_pon_foco(otro->hWControl);
    li_RedibujaCeldas(it, 0, 0, 0, 0);
    EXPECT_EQ(pixel(l->hceldas, r.left + 4, r.bottom - 4), plat_color_sistema(PLAT_COLOR_ACTIVECAPTION));
}

TEST_F(Listas, RejillaCompletaAlDibujarUnBloque)
{
    crea();
    li_SetCeldaActual(it, 0, 3);
    plat_ventana_actualiza(l->hceldas);
    plat_dc_t *dc = plat_ventana_dc(l->hceldas);
    plat_brocha_t blanco = plat_brocha_solida(PLAT_RGB(255, 255, 255));
    plat_rect_t todo = {0, 0, 2000, 2000};
    plat_dc_rellena_rect(dc, &todo, &blanco);
    plat_ventana_libera_dc(l->hceldas, dc);
    li_RedibujaCeldas(it, 0, 2, 0, 3);   // columns 0 and 1, lines 0 to 2
    rect16_t r, u;
    li_RectCelda(l, 1, 0, &r);
    li_RectCelda(l, 2, 1, &u);
    plat_color_t negro = PLAT_RGB(0, 0, 0);
    EXPECT_EQ(pixel(l->hceldas, r.left, r.top + 5), negro);
    EXPECT_EQ(pixel(l->hceldas, r.right, r.top + 5), negro);    // the next cell's left line
    EXPECT_EQ(pixel(l->hceldas, r.left + 5, r.bottom), negro);  // the cell below's top line
    EXPECT_EQ(pixel(l->hceldas, u.left + 5, u.bottom), negro);  // the block's last line closes it
    EXPECT_EQ(pixel(l->hceldas, u.right, u.top + 5), negro);    // and its last column
    EXPECT_EQ(pixel(l->hceldas, u.right + 5, u.top + 5), PLAT_RGB(255, 255, 255));   // outside: untouched
}

TEST_F(Listas, MuestraDeColorCodigoCero)
{
    crea();
    dx_columna_t c[1] = {{"Color", 4, 'c', 1, "%d"}};
    qitem it2 = dlg_NuevoItem(d, nullptr, 9, 8, 300, 200, 300 + 120, 1, "", 7, _ListaItem, nullptr, nullptr);
    li_CreaLista(d, it2, 1, c, FALSO);
    datos.i[0][0] = 0;
    li_DefineLineas(it2, 2, dato, cambio);
    qlista l2 = li_Lista(it2);
    plat_ventana_muestra(it2->hWControl, PLAT_SW_SHOW);
    li_SetCeldaActual(it2, 1, 0);
    li_RedibujaCeldas(it2, 0, 0, 0, 0);
    rect16_t r;
    li_RectCelda(l2, 0, 0, &r);
    EXPECT_EQ(pixel(l2->hceldas, r.left + 6, r.top + 6), pal_Color(7));
}

TEST_F(Listas, SinLineas)
{
    crea("Tabla", 0);
    EXPECT_EQ(celda(), std::make_pair(-1, -1));
    EXPECT_FALSE(dlg_ItemHabilitado(it));
    li_DefineLineas(it, 5, dato, cambio);
    EXPECT_EQ(celda(), std::make_pair(0, 0));
    EXPECT_TRUE(dlg_ItemHabilitado(it));
}

TEST_F(Listas, TextosDeAyuda)
{
    crea();
    li_SetAyudaCeldas(it, 1);
    rect16_t r;
    li_RectCelda(l, 0, 0, &r);
    int16_t col;
    char *t = li_TextoAyuda(it, 0, {r.left + 2, 2}, &col);
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t, "Numero de orden");
    cad_libera(t);
    EXPECT_EQ(li_TextoAyuda(it, 1, {r.left + 2, r.top + 2}, &col), nullptr);   // "0" fits
    EXPECT_STREQ(li_TextoCelda(it, 0, 2), "t0");
}

// The pointer resting on a cell whose text is cut shows the whole text as a
// tip after the delay; a cell that fits takes the tip away.
TEST_F(Listas, AyudaBajoElPuntero)
{
    datos.d[0] = 123456789.25;   // "123456789.250" does not fit 10 characters
    crea();
    li_SetAyudaCeldas(it, 1);
    auto apunta = [&](int16_t lin, int16_t col) {
        rect16_t r;
        li_RectCelda(l, lin, col, &r);
        plat_punto_t p = {static_cast<int16_t>(r.left + 3), static_cast<int16_t>(r.top + 3)};
        plat_ventana_mapea_puntos(l->hceldas, nullptr, &p, 1);
        plat_cursor_pon_posicion(p.x, p.y);
    };
    apunta(0, 1);
    li_ActualizaAyuda(d, it);
    EXPECT_FALSE(hlp_HayVentanaAyuda());   // the delay starts
    plat_reloj_avanza(static_cast<uint64_t>(hlp_Retardo()) * 1000 + 1000);
    li_ActualizaAyuda(d, it);
    ASSERT_TRUE(hlp_HayVentanaAyuda());
    char t[64] = "";
    plat_ventana_texto(plat_ventana_primera_hija(hlp_VentanaAyuda()), t, sizeof t);
    EXPECT_STREQ(t, "123456789.250");
    li_ActualizaAyuda(d, it);   // the same cell: the same window
    EXPECT_TRUE(hlp_HayVentanaAyuda());
    apunta(0, 0);               // "0" fits: no tip
    li_ActualizaAyuda(d, it);
    EXPECT_FALSE(hlp_HayVentanaAyuda());
}

}   // namespace
