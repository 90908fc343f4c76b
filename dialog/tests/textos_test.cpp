// Tests of formatted text items: the fit test and its four answers, the
// size search of a box's text, the lines indented by the icon, pages laid
// out and reached through the scroll bar, and escapes that take no room.
#include "dlginfo.h"
#include "primitiv.h"
#include "prueba_dialogo.h"

namespace {

static BOOL sin_bloqueo() { return FALSO; }

class Textos : public PruebaDialogo {
protected:
    qdlog d = nullptr;
    qitem u = nullptr;
    int16_t w = 8;   // width of a character of the screen font
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        plat_ventana_pon_gancho_bloqueo(sin_bloqueo);
        res_InicRecursos(ENTORNO_RECURSOS, 1);
        d = dlg_CreaDlog(0, 0, 600, 400, "T", 7, 0);
        u = dlg_NuevoItem(d, nullptr, 1, 8, 8, 400, 200, 1, nullptr, 7, _UserItem, nullptr, nullptr);
        w = d_AnchoTexto("a");
    }
    void TearDown() override
    {
        di_PonObservador(nullptr, nullptr);
        di_LiberaTextoDlog(u);
        dlg_LiberaDlog(d);
        PruebaDialogo::TearDown();
    }
};

TEST_F(Textos, RespuestasDelEncaje)
{
    ASSERT_GT(w, 0);
    struct { const char *texto; int cx, lins; BOOL maximo; int16_t r; } casos[] = {
        {"uno dos tres", 40, 1, FALSO, 1},                 // all on one line
        {"palabralarguisima y mas", 10, 4, FALSO, 2},      // the first word is wider than a line
        {"aaaaaaaaaaaaaaaaa", 5, 4, CIERTO, 0},           // at the largest width it is cut: 17 > 4 lines of 4
        {"aaaaaaa", 5, 4, CIERTO, 1},                     // cut into lines of 4 that fit
        {"a\nb\nc", 40, 2, FALSO, 3},                      // line ends alone: more width cannot help
        {"uno dos tres cuatro", 5, 2, FALSO, 0},           // ran out after breaking
        {"\x03\x02uno\x03\xFF dos", 8, 1, FALSO, 1},       // escapes take no room
    };
    for (const auto &c : casos) {
        di_TextoEnDlog(d, u, "%s", c.texto);
        EXPECT_EQ(di_Cabe(di_InfoTexto(u), static_cast<int16_t>(c.cx * w), static_cast<int16_t>(c.lins), c.maximo), c.r)
            << c.texto;
    }
}

TEST_F(Textos, TamanyoBuscadoYBarraDePaginas)
{
    // short lines only: grows in height, not in width
    di_TextoEnDlog(d, u, "a\nb\nc\nd");
    infoDlog_t *r = di_InfoTexto(u);
    EXPECT_TRUE(di_DimensionaTexto(d, r, static_cast<int16_t>(5 * w), static_cast<int16_t>(60 * w), 1, 10));
    EXPECT_EQ(r->lins, 4);
    EXPECT_EQ(r->cx, 5 * w);
    // far too much text: the largest size and a scroll bar that pages it
    std::string largo;
    for (int k = 0; k < 60; k++) largo += "linea " + std::to_string(k) + "\n";
    di_TextoEnDlog(d, u, "%s", largo.c_str());
    r = di_InfoTexto(u);
    int16_t ultimo = d->ultimoItem->id;
    EXPECT_FALSE(di_DimensionaTexto(d, r, static_cast<int16_t>(5 * w), static_cast<int16_t>(20 * w), 1, 10));
    EXPECT_EQ(r->lins, 10);
    ASSERT_EQ(d->ultimoItem->id, ultimo + 1);
    EXPECT_EQ(d->ultimoItem->tipo, _BarraScroll);
    r->cx = static_cast<int16_t>(30 * w);   // lines that hold every "linea n"
    EXPECT_EQ(di_NumPaginas(d, r), 6);
    EXPECT_EQ(r->desplazamiento, 0);
    // pages 0 -> 3: three steps of ten lines; back to 1
    di_IrAPagina(d, r, 0, 3);
    EXPECT_EQ(largo.compare(static_cast<size_t>(r->desplazamiento), 9, "linea 30\n"), 0);
    di_IrAPagina(d, r, 3, 1);
    EXPECT_EQ(largo.compare(static_cast<size_t>(r->desplazamiento), 9, "linea 10\n"), 0);
}

TEST_F(Textos, PalabraSinBlancosSeCortaAlMaximo)
{
    std::string palabra(300, 'x');
    di_TextoEnDlog(d, u, "%s", palabra.c_str());
    infoDlog_t *r = di_InfoTexto(u);
    EXPECT_FALSE(di_DimensionaTexto(d, r, static_cast<int16_t>(5 * w), static_cast<int16_t>(20 * w), 1, 3));
    EXPECT_EQ(d->ultimoItem->tipo, _BarraScroll);   // the cut lines still do not fit
    di_DibujaPagina(d, r, FALSO);
    EXPECT_GT(r->numCaracteres, 0);
    EXPECT_LT(r->numCaracteres, 300);
}

// The box's text: indented by the icon for the lines beside it.
static infoDlog_t s_visto;
static int s_tinta = 0;   // pixels of the text lines that are not the background
static int16_t mira(qdlog q, qevt)
{
    infoDlog_t *r = static_cast<infoDlog_t *>(dlg_GetDatosExtraDlog(q));
    if (r != nullptr && s_visto.item == nullptr) {
        s_visto = *r;
        dlg_ProcesaMensajes(q);
        plat_rect_t rc;
        plat_ventana_rect_cliente(q->hdlg, &rc);
        plat_punto_t o = {0, 0};
        plat_ventana_cliente_a_pantalla(q->hdlg, &o);
        plat_rect_t rv;
        plat_ventana_rect(q->hdlg, &rv);
        plat_imagen_t *img = plat_ventana_imagen(q->hdlg);
        int dx = o.x - rv.izq, dy = o.y - rv.arr;   // client origin inside the window's picture
        const rect16_t &ri = r->item->ritem;
        for (int y = ri.top; y < ri.bottom; y++)
            for (int x = ri.left + r->cx_icon; x < ri.right; x++)
                s_tinta += plat_imagen_color(img, x + dx, y + dy) != pal_Color(q->colfondo);
        plat_imagen_libera(img);
        plat_entrada_tecla(PLAT_VK_RETURN);
    }
    return 1;
}

TEST_F(Textos, SangriaDelIconoEnLasCajas)
{
    s_visto = {};
    s_tinta = 0;
    di_PonObservador(mira, nullptr);
    di_DlogSiNo("Una pregunta con un texto suficientemente largo para ocupar varias lineas de la caja, "
                "junto al icono y debajo de el, hasta el final del texto.");
    ASSERT_NE(s_visto.item, nullptr);
    int16_t m = plat_metrica_sistema(PLAT_SM_CYSCREEN) < 500 ? 6 : 8;
    int16_t h = static_cast<int16_t>(d_FONTY() + (m == 6 ? 9 : 12));
    EXPECT_GT(s_visto.cx_icon, 0);
    int16_t npix = static_cast<int16_t>(s_visto.cx_icon - m / 2);
    EXPECT_EQ(s_visto.lins_icon, (npix + m + h - 1) / h);
    EXPECT_GE(s_visto.lins, s_visto.lins_icon);
    EXPECT_GT(s_tinta, 100);   // the text is drawn in the box
}

}   // namespace
