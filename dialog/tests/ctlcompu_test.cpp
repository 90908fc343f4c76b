// Tests of the composite controls: the job key read back upper-cased, a
// cut text, the picture grid with hidden pictures, scaled user items with
// and without a world window, the plus and minus buttons beside a list and
// the plan-view dialog: its layout, the plan it shows through its screen
// channel, its zoom buttons and zoom window, and the view freed with it.
#include <algorithm>

#include "ctlcompu.h"
#include "dlginfo.h"
#include "escalas.h"
#include "lsx.h"
#include "menures.h"
#include "popupitm.h"
#include "velkstr.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "prueba_dialogo.h"
#include "prueba_guion.h"

namespace {

class Controles : public PruebaDialogo {
protected:
    GuionPrueba guion;
    qdlog d = nullptr;
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        res_InicRecursos(ENTORNO_RECURSOS, 1);
        esc_Inicializa();
        lsx_Inicia();
        guion.instala(principal);
        d = dlg_CreaDlogSinVentana(0, 0, 0, 0, "T", 7, 0);
    }
    void TearDown() override
    {
        dlg_LiberaDlog(d);
        guion.quita();
        PruebaDialogo::TearDown();
    }
    qitem nuevo(int16_t id, BYTE tipo, const char *texto, rect16_t r)
    {
        qitem it = dlg_NuevoItemSinVentana(d, nullptr, id, r.left, r.top, r.right, r.bottom, 1, texto, 7, tipo, nullptr,
                                           nullptr);
        it->ritem = r;
        return it;
    }
};

TEST_F(Controles, ClaveDeObraEnMayusculasYTitulo)
{
    qitem clave = nuevo(1, _EditText, "[8]obra1   ", {0, 0, 80, 20});
    qitem titulo = nuevo(2, _TextoEstatico, "[20]", {0, 30, 200, 50});
    char *k = cad_duplica("VIEJA");
    char *t = cad_duplica("");
    ctl_LeeClaveObra(d, clave, titulo, &k, &t);
    EXPECT_STREQ(k, "OBRA1");
    EXPECT_STREQ(t, "OBRA1");
    EXPECT_STREQ(dlg_GetTextoItem(clave), "OBRA1");
    // an empty field keeps the key; a title already there stays
    dlg_SetTextoItem(d, clave, "   ");
    cad_libera(t);
    t = cad_duplica("Edificio");
    ctl_LeeClaveObra(d, clave, titulo, &k, &t);
    EXPECT_STREQ(k, "OBRA1");
    EXPECT_STREQ(t, "Edificio");
    EXPECT_STREQ(dlg_GetTextoItem(clave), "OBRA1");
    char *leido = cad_duplica("x");
    dlg_SetTextoItem(d, titulo, "Norte  ");
    EXPECT_STREQ(ctl_LeeTextoItem(titulo, &leido), "Norte");
    cad_libera(leido);
    cad_libera(k);
    cad_libera(t);
}

TEST_F(Controles, TextoCortadoConDosPuntos)
{
    qitem it = nuevo(1, _TextoEstatico, "", {0, 0, 200, 20});
    ctl_SetTextoCortado(d, it, "ABCDEFGHIJKL", 8);
    EXPECT_STREQ(dlg_GetTextoItem(it), "ABCDEF..");
    ctl_SetTextoCortado(d, it, "CORTO", 8);
    EXPECT_STREQ(dlg_GetTextoItem(it), "CORTO");
}

TEST_F(Controles, RejillaDeImagenesConOcultas)
{
    const int16_t visibles[8] = {1, 1, 0, 1, 1, 0, 1, 1};
    std::vector<int16_t> ids;
    rect16_t septima = {};
    guion.paso([&] {
        for (qitem it = dlg_GetDlogPtr()->primerItem; it != nullptr; it = it->siguiente) ids.push_back(it->id);
        septima = dlg_GetItem(dlg_GetDlogPtr(), 7)->ritem;
        GuionPrueba::clic_id(4);   // the third picture shown
    });
    EXPECT_EQ(ctl_DlogBitmaps(8, visibles, nullptr, SHRT_MAX, SHRT_MAX, -1, 0, 2, 4, 40, 32, 1), 3);
    EXPECT_EQ(ids, (std::vector<int16_t>{1, 2, 4, 5, 7, 8}));
    EXPECT_EQ(septima.left, 8);            // first of the second row
    EXPECT_EQ(septima.top, 8 + 32 + 4);
    guion.paso([] { plat_entrada_tecla(PLAT_VK_ESCAPE); });
    EXPECT_EQ(ctl_DlogBitmaps(8, visibles, nullptr, 100, 100, -1, 0, 2, 4, 40, 32, 6), 6);
    guion.paso([] { plat_entrada_tecla(PLAT_VK_RETURN); });
    EXPECT_EQ(ctl_DlogBitmaps(8, visibles, nullptr, SHRT_MAX, SHRT_MAX, -1, 0, 2, 4, 40, 32, 6), 0);
}

struct Escena {
    int16_t limites = 0;
    int dibujos = 0, pulsaciones = 0, liberada = 0, eventos = 0;
    int16_t salidaAlDibujar = -1, itemDelEvento = -1;
    int canalAlDibujar = -1, canalAlPulsar = -1;   // kind of the channel on top
    double x = 0, y = 0;
};
static int tipo_canal(vplan_salida_t *s) { return s != nullptr ? vplan_salida(s) : -1; }
static int16_t limites(qdlog, qitem, void *p, double *x0, double *y0, double *x1, double *y1)
{
    *x0 = 0, *y0 = 0, *x1 = 10, *y1 = 10;
    return static_cast<Escena *>(p)->limites;
}
static void dibujo(qdlog, qitem, void *p)
{
    static_cast<Escena *>(p)->dibujos++;
    static_cast<Escena *>(p)->salidaAlDibujar = e0_Salida();
    static_cast<Escena *>(p)->canalAlDibujar = tipo_canal(vplan_salida_actual());
}
static void pulsacion(qdlog, qitem, qevt, vplan_salida_t *s, void *p, double x, double y)
{
    Escena *e = static_cast<Escena *>(p);
    e->pulsaciones++;
    e->canalAlPulsar = s == vplan_salida_actual() ? tipo_canal(s) : -2;
    e->x = x;
    e->y = y;
}
static void libera(void *p) { static_cast<Escena *>(p)->liberada++; }

TEST_F(Controles, ElementoConEscala)
{
    Escena e;
    qitem it = nuevo(1, _UserItem, "", {100, 100, 300, 300});
    ctl_UserItemEscala(d, it, limites, dibujo, pulsacion, libera, &e);
    EXPECT_EQ(ctl_GetDatosUserItemEscala(it), &e);
    int16_t antes = e0_Salida();
    evento_t clic = {};
    clic.tipo = _EVT_MOUSE;
    clic.boton = '1';
    clic.posicion = 200u | (200u << 16);
    // without a world window: nothing drawn, clicks ignored, the output left alone
    ctl_DibujaUserItemEscala(d, it);
    ctl_PulsaUserItemEscala(d, it, &clic);
    EXPECT_EQ(e.dibujos, 0);
    EXPECT_EQ(e.pulsaciones, 0);
    EXPECT_EQ(ctl_EscalaUserItem(it)->hayEscala, 0);
    EXPECT_EQ(e0_Salida(), antes);
    // with one: drawn on the item, a click at its centre is the window's centre
    e.limites = 1;
    ctl_DibujaUserItemEscala(d, it);
    EXPECT_EQ(e.dibujos, 1);
    EXPECT_EQ(e.salidaAlDibujar, e0_USERITEM);
    EXPECT_EQ(e.canalAlDibujar, SALIDA_PANTALLA);   // a screen channel on top while it draws
    EXPECT_EQ(e0_Salida(), antes);
    EXPECT_EQ(vplan_salida_actual(), nullptr);      // and closed after
    ctl_PulsaUserItemEscala(d, it, &clic);
    EXPECT_EQ(e.pulsaciones, 1);
    EXPECT_EQ(e.canalAlPulsar, SALIDA_PANTALLA);
    EXPECT_EQ(vplan_salida_actual(), nullptr);
    EXPECT_NEAR(e.x, 5, 0.1);
    EXPECT_NEAR(e.y, 5, 0.1);
    EXPECT_EQ(e0_Salida(), antes);
    dlg_LiberaDlog(d);   // frees the record through its free function
    d = nullptr;
    EXPECT_EQ(e.liberada, 1);
}

static void nada(qdlog, qitem) {}

TEST_F(Controles, BotonesMasMenosJuntoALaLista)
{
    nuevo(5, _ListaItem, "", {10, 10, 200, 150});
    qitem mas = nuevo(2, _UserItem, "", {0, 0, 1, 1});
    qitem menos = nuevo(3, _UserItem, "", {0, 0, 1, 1});
    qitem copia = nuevo(4, _UserItem, "", {0, 0, 1, 1});
    ctl_BotonesMasMenos(d, 5, 2, 3, 4, nada, nada, nullptr, FALSO);
    EXPECT_EQ(mas->ritem.left, 204);
    EXPECT_EQ(mas->ritem.top, 10);
    EXPECT_EQ(mas->ritem.right - mas->ritem.left, 24);
    EXPECT_EQ(menos->ritem.top, 10 + 24 + 4);
    EXPECT_EQ(copia->ritem.right, 1);   // no copy button: left where it was
    EXPECT_EQ(mas->func, menos->func);
    EXPECT_NE(mas->func, nullptr);
    EXPECT_EQ(copia->func, nullptr);
    // a copy button without its function is a failed check
    std::vector<std::string> r = prueba_informes([&] { ctl_BotonesMasMenos(d, -1, 2, 3, 4, nada, nada, nullptr, CIERTO); });
    ASSERT_FALSE(r.empty());
    EXPECT_NE(r[0].find("funcCopia != NULL"), std::string::npos);
}

TEST_F(Controles, DialogoDePlanta)
{
    Escena e;
    e.limites = 1;
    rect16_t vista = {}, boton = {};
    bool textoVisible = true;
    guion.paso([&] {
        qdlog p = dlg_GetDlogPtr();
        vista = dlg_GetItem(p, 2)->ritem;
        boton = dlg_GetItem(p, 1)->ritem;
        textoVisible = dlg_ItemVisible(dlg_GetItem(p, 0));
        plat_entrada_tecla(PLAT_VK_RETURN);
    });
    int16_t r = -1;
    ctl_DlogPlano(FALSO, "Planta", dibujo, limites, nullptr, &e, &r);
    EXPECT_EQ(r, 1);
    EXPECT_FALSE(textoVisible);
    EXPECT_EQ(vista.left, 8);
    EXPECT_EQ(vista.top, 8);
    EXPECT_EQ((boton.left + boton.right) / 2, (vista.left + vista.right) / 2);   // centred under the view
    EXPECT_GT(boton.top, vista.bottom);
    EXPECT_GE(e.dibujos, 1);
    EXPECT_EQ(e.canalAlDibujar, SALIDA_PANTALLA);
}

// A cross through the current output channel: (0, 5)-(10, 5) and (5, 0)-(5, 10).
static void cruz(qdlog, qitem, void *p)
{
    static_cast<Escena *>(p)->dibujos++;
    vplan_salida_t *s = vplan_salida_actual();
    if (s == nullptr) return;
    vplan_pon_color(s, 4);
    vplan_linea(s, 0, 5, 10, 5);
    vplan_linea(s, 5, 0, 5, 10);
}
static int16_t evento_plano(qdlog q, qitem it, qevt ev)
{
    Escena *e = static_cast<Escena *>(dlg_GetDatosExtraDlog(q));
    if (ev->boton != '1') return 1;   // pointer moves come too
    e->eventos++;
    e->itemDelEvento = it->id;
    return 1;
}

// The drawing area of the running dialog's plan view, as the dialog shows it.
struct Plano {
    int izq = 0, der = 0, sup = 0, inf = 0, cx = 0, cy = 0;
    int largo = 0;          // inked pixels of the longest row within 12 of the centre
    bool centro = false;    // the centre is inked
    int menor() const { return std::min(der - izq, inf - sup); }
};
static Plano mira_plano()
{
    qdlog p = dlg_GetDlogPtr();
    qitem it = dlg_GetItem(p, 2);
    Plano v;
    v.izq = it->ritem.left;
    v.der = it->ritem.right;
    v.sup = it->ritem.top + d_FONTY() + 9;   // under the button row
    v.inf = it->ritem.bottom;
    v.cx = (v.izq + v.der) / 2;
    v.cy = (v.sup + v.inf) / 2;
    plat_dc_t *dc = plat_ventana_dc(p->hdlg);
    // the middle of a quarter of the area, away from the cross in every view
    const plat_color_t fondo = plat_dc_lee_pixel(dc, v.cx + (v.der - v.izq) / 4, v.cy + (v.inf - v.sup) / 4);
    for (int y = v.cy - 12; y <= v.cy + 12; y++) {
        int n = 0;
        for (int x = v.izq + 3; x <= v.der - 3; x++) n += plat_dc_lee_pixel(dc, x, y) != fondo;
        v.largo = std::max(v.largo, n);
        if (y >= v.cy - 1 && y <= v.cy + 1)
            for (int x = v.cx - 1; x <= v.cx + 1; x++) v.centro = v.centro || plat_dc_lee_pixel(dc, x, y) != fondo;
    }
    plat_ventana_libera_dc(p->hdlg, dc);
    return v;
}
// A click at a dialog pixel of the running dialog.
static void clic_en(int x, int y)
{
    plat_punto_t pt = {x, y};
    plat_ventana_cliente_a_pantalla(dlg_GetDlogPtr()->hdlg, &pt);
    plat_entrada_clic(pt.x, pt.y, 0);
}
static void clic_boton(int i)
{
    qitem it = dlg_GetItem(dlg_GetDlogPtr(), 2);
    int16_t bx, by, bw, bh;
    lsx_CajaBoton(it->ritem.left, it->ritem.top, mui_Etiquetas(), int16_t(i), &bx, &by, &bw, &bh, nullptr);
    clic_en(bx + bw / 2, by + bh / 2);
}

TEST_F(Controles, DialogoDePlantaMuestraElPlanoYAmplia)
{
    Escena e;
    e.limites = 1;
    std::vector<Plano> vistas;
    qitem vista = nullptr;
    mui_t *ui = nullptr;
    guion.paso([] {});   // the first painting
    guion.paso([&] {
        vista = dlg_GetItem(dlg_GetDlogPtr(), 2);
        ui = mui_Busca(vista);
        vistas.push_back(mira_plano());
        clic_en(vistas[0].cx + 30, vistas[0].cy + 30);   // in the plan: the caller's event function
    });
    guion.paso([&] { clic_boton(2); });   // reduced view
    guion.paso([&] {
        vistas.push_back(mira_plano());
        clic_boton(1);                     // fit
    });
    guion.paso([&] {
        vistas.push_back(mira_plano());
        clic_boton(4);                     // zoom window
    });
    guion.paso([&] { clic_en(vistas[0].cx - 20, vistas[0].cy - 20); });
    guion.paso([&] { clic_en(vistas[0].cx + 20, vistas[0].cy + 20); });
    guion.paso([&] {
        vistas.push_back(mira_plano());
        GuionPrueba::clic_id(1);   // the plan holds the focus, and Enter with it
    });
    int16_t r = -1;
    ctl_DlogPlano(CIERTO, "Planta", cruz, limites, evento_plano, &e, &r);
    EXPECT_EQ(r, 1);
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(vistas.size(), 4u);
    EXPECT_EQ(e.eventos, 1);
    EXPECT_EQ(e.itemDelEvento, 2);
    // 0..10 with 10 % each side on the shorter side of the area: the world
    // point (5, 5) at its centre and the 10 m line 10/12 of that side
    const Plano &a = vistas[0];
    EXPECT_TRUE(a.centro);
    EXPECT_NEAR(a.largo, 10.0 * a.menor() / 12, 6);
    // the reduced view shows -6..16
    EXPECT_TRUE(vistas[1].centro);
    EXPECT_NEAR(vistas[1].largo, 10.0 * a.menor() / 22, 6);
    // fit brings the first view back
    EXPECT_NEAR(vistas[2].largo, 10.0 * a.menor() / 12, 6);
    // a 40-pixel zoom window round the centre: the line crosses the whole area
    EXPECT_TRUE(vistas[3].centro);
    EXPECT_GE(vistas[3].largo, a.der - a.izq - 8);
    // the plan view went with the dialog, and so did its channel
    EXPECT_EQ(mui_Busca(vista), nullptr);
    EXPECT_EQ(vplan_salida_actual(), nullptr);
    EXPECT_EQ(e0_Salida(), e0_PANTALLA);
}

TEST_F(Controles, DesplegableDeUnidades)
{
    qdlog v = dlg_CreaDlog(0, 0, 0, 0, "T", 7, 0);
    qitem pop = dlg_NuevoItem(v, nullptr, 1, 8, 8, 0, 0, 1, "", 7, _PopUpItem, nullptr, nullptr);
    dsc_tabla_unidades_t tabla = {};
    dsc_anyade_unidad(&tabla, 2, DSC_FIJO, nullptr);
    dsc_anyade_unidad(&tabla, 3, DSC_EXTRAIBLE, nullptr);
    EXPECT_EQ(ctl_PopUpDiscos(v, pop, &tabla, 3), 1);
    qmenu m = static_cast<qmenu>(dlg_GetDatosItem(pop));
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(mnu_NumOpciones(m), 2);
    EXPECT_EQ(std::string(mnu_GetTextoOpcion(m, 0)).rfind("C: ", 0), 0u);
    EXPECT_EQ(pop_GetSeleccion(v, 1), 1);
    dsc_libera_unidades(&tabla);
    dlg_LiberaDlog(v);
}

}   // namespace
