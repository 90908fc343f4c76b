// Tests of plan views driven by pointer events: the view without limits,
// previous and reduced views, the MUIDXF buttons, the zoom window widened to
// the view's proportions, its second click and right clicks, drawing
// through the screen channel and freeing the view.
#include <cstdlib>
#include <map>

#include "fuentes.h"
#include "lsx.h"
#include "mui.h"
#include "vplan_primitivas.h"
#include "pantplan_prueba.h"

namespace {

double g_lim[4];
int16_t g_hay = 1;
int g_dibujos = 0;

int16_t limites(mui_t *, double *x0, double *y0, double *x1, double *y1)
{
    if (!g_hay) return 0;
    *x0 = g_lim[0];
    *y0 = g_lim[1];
    *x1 = g_lim[2];
    *y1 = g_lim[3];
    return 1;
}
void dibuja(mui_t *)
{
    g_dibujos++;
    vplan_linea(vplan_salida_pantalla_actual(), 0, 0, 10, 10);
}

class VistaPlano : public PruebaPantalla {
protected:
    qdlog d = nullptr;
    qitem it = nullptr;
    vplan_salida_t *s = nullptr;
    mui_t *ui = nullptr;
    void SetUp() override
    {
        PruebaPantalla::SetUp();
        mui_Reinicia();
        g_hay = 1;
        g_lim[0] = 0;
        g_lim[1] = 0;
        g_lim[2] = 10;
        g_lim[3] = 10;
        g_dibujos = 0;
        s = vplpanta_abre(1);
        d = dlg_CreaDlogSinVentana(0, 0, 0, 0, "T", 7, 0);
        // a drawing area of 200 x 200 under the button row
        it = dlg_NuevoItemSinVentana(d, nullptr, 1, 50, 50, 250, int16_t(250 + d_FONTY() + 9), 1, "", 7, _UserItem,
                                     nullptr, nullptr);
    }
    void TearDown() override
    {
        if (ui != nullptr) mui_LiberaUserItem(it);
        dlg_LiberaDlog(d);
        vplan_cierra_salida(s);
        mui_Reinicia();
        PruebaPantalla::TearDown();
    }
    void crea()
    {
        ui = mui_CreaUserItem(d, it, dibuja, limites, nullptr, 1, nullptr, nullptr);
        mui_UserItemPlano(d, it);
    }
    void evento(int x, int y, char boton)
    {
        evento_t e{};
        e.posicion = uint32_t(uint16_t(x)) | (uint32_t(uint16_t(y)) << 16);
        e.boton = BYTE(boton);
        e.tipo = _EVT_MOUSE;
        mui_EventoDialogo(d, &e);
        mui_FuncItem(d, it, &e);
    }
    // A click in the middle of button i of the row.
    void boton(int i)
    {
        int16_t bx, by, bw, bh;
        lsx_CajaBoton(it->ritem.left, it->ritem.top, mui_Etiquetas(), int16_t(i), &bx, &by, &bw, &bh, nullptr);
        evento(bx + bw / 2, by + bh / 2, '1');
    }
    rect_metros_t vista() const { return ui->t->actual; }
};

TEST_F(VistaPlano, SinLimitesMuestraMenosCincoACincoConMargen)
{
    g_hay = 0;
    crea();
    EXPECT_NEAR(vista().left, -6, 1e-9);
    EXPECT_NEAR(vista().right, 6, 1e-9);
    EXPECT_NEAR(vista().bottom, -6, 1e-9);
    EXPECT_NEAR(vista().top, 6, 1e-9);
    // fit and reduced view change nothing
    boton(1);
    boton(2);
    EXPECT_NEAR(vista().left, -6, 1e-9);
    EXPECT_NEAR(vista().top, 6, 1e-9);
    EXPECT_EQ(e0_Salida(), e0_PANTALLA);
}

TEST_F(VistaPlano, VistaAnteriorDosVecesVuelveALaPrimera)
{
    crea();
    EXPECT_NEAR(vista().left, -1, 1e-9);   // 0..10 with 10 %
    EXPECT_NEAR(vista().right, 11, 1e-9);
    boton(2);                               // reduced view: -6..16
    EXPECT_NEAR(vista().left, -6, 1e-9);
    EXPECT_NEAR(vista().top, 16, 1e-9);
    boton(0);
    EXPECT_NEAR(vista().left, -1, 1e-9);
    boton(0);
    EXPECT_NEAR(vista().left, -6, 1e-9);
    EXPECT_EQ(e0_Salida(), e0_PANTALLA);   // the bracket put everything back
    EXPECT_EQ(mui_UserItemActivo(), nullptr);
}

TEST_F(VistaPlano, DibujaPorElCanalDentroDelItem)
{
    crea();
    mui_FuncDibujo(d, it);
    EXPECT_EQ(g_dibujos, 1);
    // the world point (5, 5) lies in the middle of the drawing area
    const int top = it->ritem.top + d_FONTY() + 9;
    int n = cuenta_tinta(140, top + 90, 160, top + 110);
    EXPECT_GT(n, 0);
    EXPECT_EQ(atr_Pendientes(), 0);
    EXPECT_EQ(e0_Salida(), e0_PANTALLA);
}

TEST_F(VistaPlano, ConMUIDXFHayOchoBotones)
{
    fnt_CreaFuentesVentana(principal);   // the captions in the suite's own screen font
    setenv("MUIDXF", "1", 1);
    crea();
    unsetenv("MUIDXF");
    EXPECT_EQ(ui->t->zoom->botones, 255);
    mui_DibujaBotones(ui);
    int16_t bx, by, bw, bh;
    lsx_CajaBoton(it->ritem.left, it->ritem.top, mui_Etiquetas(), 6, &bx, &by, &bw, &bh, nullptr);
    EXPECT_EQ(px(bx - 2, by - 2), pal_Color(15));   // "DXF" is drawn
    // the one-character captions, the arrows 0x12 and 0x1D, have ink: pixels
    // of the box other than its face, its commonest colour
    for (int i : {4, 7}) {
        int16_t cx, cy, cw, ch;
        lsx_CajaBoton(it->ritem.left, it->ritem.top, mui_Etiquetas(), int16_t(i), &cx, &cy, &cw, &ch, nullptr);
        std::map<plat_color_t, int> caja;
        for (int y = cy; y < cy + ch; y++)
            for (int x = cx; x < cx + cw; x++) caja[px(x, y)]++;
        int cara = 0;
        for (const auto &c : caja) cara = std::max(cara, c.second);
        EXPECT_GE(cw * ch - cara, 10) << "button " << i + 1 << "'s caption at (" << cx << ", " << cy << ")";
        EXPECT_LT(cw * ch - cara, cw * ch / 2) << "button " << i + 1;
    }
    rect_metros_t antes = vista();
    boton(6);
    boton(7);
    EXPECT_EQ(vista().left, antes.left);
    EXPECT_EQ(mui_GetModoZoom(ui), 0);
    // without MUIDXF button 6 is not drawn
    mui_LiberaUserItem(it);
    blanco();
    crea();
    EXPECT_EQ(ui->t->zoom->botones, 31);
    mui_DibujaBotones(ui);
    EXPECT_NE(px(bx - 2, by - 2), pal_Color(15));
}

TEST_F(VistaPlano, RectanguloDeTresPorUnoSeEnsanchaACuadrado)
{
    crea();
    boton(4);
    ASSERT_EQ(mui_GetModoZoom(ui), 1);
    evento(100, 150, '1');
    EXPECT_EQ(mui_GetPrimerPunto(ui), 1);
    evento(103, 151, '0');
    EXPECT_EQ(ui->t->zoom->rect.left, 100);
    EXPECT_EQ(ui->t->zoom->rect.right, 103);
    EXPECT_EQ(ui->t->zoom->rect.top, 149);
    EXPECT_EQ(ui->t->zoom->rect.bottom, 152);
    double escala = ui->escala;
    evento(103, 151, '1');
    EXPECT_EQ(mui_GetModoZoom(ui), 0);
    EXPECT_EQ(mui_GetPrimerPunto(ui), 0);
    EXPECT_NEAR(vista().right - vista().left, 3 / escala, 1e-9);
    EXPECT_NEAR(vista().top - vista().bottom, 3 / escala, 1e-9);
    EXPECT_EQ(mui_GetModoRect(ui), 2);
}

TEST_F(VistaPlano, SegundoClicEnLaPrimeraEsquinaSeIgnora)
{
    crea();
    boton(4);
    evento(120, 160, '1');
    rect_metros_t antes = vista();
    evento(120, 160, '1');
    EXPECT_EQ(mui_GetModoZoom(ui), 1);
    EXPECT_EQ(mui_GetPrimerPunto(ui), 1);
    EXPECT_EQ(vista().left, antes.left);
}

TEST_F(VistaPlano, EstadosDelBotonDerecho)
{
    crea();
    boton(4);
    evento(120, 160, '1');
    evento(140, 180, '2');   // drops the first corner, the mode stays
    EXPECT_EQ(mui_GetModoZoom(ui), 1);
    EXPECT_EQ(mui_GetPrimerPunto(ui), 0);
    evento(140, 180, '2');   // ends the mode
    EXPECT_EQ(mui_GetModoZoom(ui), 0);
    // button 4 toggles and forgets the first corner
    boton(4);
    evento(120, 160, '1');
    boton(4);
    EXPECT_EQ(mui_GetModoZoom(ui), 0);
    EXPECT_EQ(mui_GetPrimerPunto(ui), 0);
}

TEST_F(VistaPlano, ElRectanguloSeBorraAlSalirDelItem)
{
    crea();
    boton(4);
    evento(120, 160, '1');
    evento(150, 190, '0');
    EXPECT_EQ(mui_GetDentro(ui), 1);
    evento_t e{};
    e.posicion = uint32_t(400) | (uint32_t(400) << 16);
    e.tipo = _EVT_MOUSE;
    e.boton = '0';
    mui_EventoDialogo(d, &e);
    EXPECT_EQ(mui_GetDentro(ui), 0);
}

TEST_F(VistaPlano, LiberarDejaLaSalidaEnLaVentanaDelPlano)
{
    crea();
    e0_SetSalida(s, e0_USERITEM);
    mui_LiberaUserItem(it);
    ui = nullptr;
    EXPECT_EQ(e0_Salida(), e0_PANTALLA);
    EXPECT_EQ(mui_Busca(it), nullptr);
    EXPECT_EQ(dlg_GetDatosItem(it), nullptr);
}

}   // namespace
