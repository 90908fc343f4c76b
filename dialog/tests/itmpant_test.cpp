// Tests of zoomable plan items with input receivers, through a receiver
// double registered in the item's table: the frame of an item without
// limits, zoom windows along a line and pushed inside the view, a picking
// receiver suspended by the zoom and resumed without a new start, the
// reduced view, and a modal run kept open by a receiver that refuses to end.
#include <cmath>
#include <vector>

#include "itmpant.h"
#include "lsx.h"
#include "punto.h"
#include "pantplan_prueba.h"
#include "prueba_informes.h"

// The double: a picking receiver, or a line receiver that calls the item's
// three callbacks as the environment's line receiver does.
struct rcpOpc {
    int16_t id = 0;
    bool linea = false;
    bool principio = true, finalizar = false;
    int comienzos = 0, fines = 0, puntos = 0, salidas = 0;
    int16_t acepta_fin = 1;
    bool hay_p1 = false;
    punto_t p1{};
    void *datos = nullptr;
    itm_fin_linea_t fin = nullptr;
    itm_punto_linea_t segundo = nullptr;
    itm_banda_linea_t banda = nullptr;
    itm_libera_linea_t libera = nullptr;
};
struct evtOpc {
    void *datos;
    vplan_salida_t *salida;
    double x, y;
    char tecla;
    int32_t tipo;
    BOOL sinPunto, finalizar;
};

namespace {

int g_liberados = 0;

rcpOpc *linea_crear(int16_t id, void *datos, itm_fin_linea_t fin, itm_punto_linea_t seg, itm_banda_linea_t banda,
                    itm_libera_linea_t libera)
{
    rcpOpc *r = new rcpOpc;
    r->id = id;
    r->linea = true;
    r->datos = datos;
    r->fin = fin;
    r->segundo = seg;
    r->banda = banda;
    r->libera = libera;
    return r;
}
const punto_t *primer_punto(const rcpOpc *r) { return &r->p1; }
int16_t identificador(const rcpOpc *r) { return r->id; }
evtOpc *evento_crea(void *datos, vplan_salida_t *s, double x, double y, char tecla, int32_t tipo, BOOL sinPunto,
                    BOOL finalizar)
{
    return new evtOpc{datos, s, x, y, tecla, tipo, sinPunto, finalizar};
}
void evento_libera(evtOpc *e) { delete e; }
int tratar(rcpOpc *r, evtOpc *e)
{
    r->finalizar = e->finalizar;
    int res = 0;
    punto_t p{e->x, e->y};
    if (r->principio) {
        r->principio = false;
        r->comienzos++;
    } else if (e->sinPunto) {
        if (!e->finalizar) r->salidas++;
    } else if (e->tipo == 1) {
        res = 1;
        r->puntos++;
        if (r->linea) {
            if (!r->hay_p1) {
                r->p1 = p;
                r->hay_p1 = true;
            } else if (r->segundo(r, e->salida, e->datos, r->datos, &p) == 1) {
                r->hay_p1 = false;
            }
        }
    } else if (r->linea && r->hay_p1) {
        r->banda(e->datos, r->datos, e->salida, &r->p1, &p, 0);
    }
    if (!r->finalizar) return res;
    r->fines++;
    const int16_t acepta = r->linea ? r->fin(r, e->salida, e->datos, r->datos) : r->acepta_fin;
    if (acepta) {
        r->principio = true;
        r->finalizar = false;
        r->hay_p1 = false;
        return 3;
    }
    r->finalizar = false;
    return res;
}
void finalizar(rcpOpc *r) { r->finalizar = true; }
void libera(rcpOpc **r)
{
    if (*r == nullptr) return;
    if ((*r)->libera != nullptr) (*r)->libera(&(*r)->datos);
    delete *r;
    *r = nullptr;
    g_liberados++;
}

const itm_receptores_t TABLA = {linea_crear, primer_punto, identificador, evento_crea, evento_libera,
                                tratar, finalizar, libera};

double g_lim[4] = {0, 0, 10, 4};
int16_t g_hay = 1;
int g_dibujos = 0, g_raton = 0;
int16_t limites(qdlog, qitem, void *, double *x0, double *y0, double *x1, double *y1)
{
    if (!g_hay) return 0;
    *x0 = g_lim[0];
    *y0 = g_lim[1];
    *x1 = g_lim[2];
    *y1 = g_lim[3];
    return 1;
}
void dibuja(qdlog, qitem, vplan_salida_t *, void *) { g_dibujos++; }
std::vector<BOOL> g_ampliada;   // the e0 zoom flag at each pointer move
void raton(qdlog, qitem, void *, double, double)
{
    g_raton++;
    g_ampliada.push_back(e0_VentanaAmpliada());
}

class ItemZoom : public PruebaPantalla {
protected:
    qdlog d = nullptr;
    qitem it = nullptr;
    rcpOpc *picar = nullptr;
    void SetUp() override
    {
        PruebaPantalla::SetUp();
        itm_RegistraReceptores(&TABLA);
        g_hay = 1;
        g_dibujos = g_raton = g_liberados = 0;
        g_ampliada.clear();
        d = dlg_CreaDlogSinVentana(0, 0, 0, 0, "T", 7, 0);
        // 400 x 160 pixels under the button row
        it = dlg_NuevoItemSinVentana(d, nullptr, 1, 50, 50, 450, int16_t(210 + d_FONTY() + 9), 1, "plano", 7,
                                     _UserItem, nullptr, nullptr);
    }
    void TearDown() override
    {
        dlg_LiberaDlog(d);
        itm_RegistraReceptores(nullptr);
        PruebaPantalla::TearDown();
    }
    void crea(int16_t conBotones = 1)
    {
        picar = new rcpOpc;
        picar->id = 7;
        rcpOpc *lista[] = {picar, nullptr};
        itm_CreaPantalla(d, it, limites, dibuja, nullptr, nullptr, raton, lista, conBotones, nullptr, 0);
    }
    datosUserItem_t *datos() { return itm_Datos(it); }
    int top() const { return it->ritem.top + d_FONTY() + 9; }
    void evento(int x, int y, char boton)
    {
        evento_t e{};
        e.posicion = uint32_t(x) | (uint32_t(y) << 16);
        e.boton = BYTE(boton);
        e.tipo = _EVT_MOUSE;
        itm_FuncItem(d, it, &e);
    }
    void boton(int i)
    {
        int16_t bx, by, bw, bh;
        lsx_CajaBoton(it->ritem.left, it->ritem.top, itm_Etiquetas(), int16_t(i), &bx, &by, &bw, &bh, nullptr);
        evento(bx + bw / 2, by + bh / 2, '1');
    }
    // The pixel where a world point of the current view lands.
    std::pair<int, int> pixel(double x, double y)
    {
        datosUserItem_t *u = datos();
        double sx = (it->ritem.right - it->ritem.left) / (u->xmax - u->xmin);
        return {int(std::lround(it->ritem.left + (x - u->xmin) * sx)),
                int(std::lround(it->ritem.bottom - (y - u->ymin) * sx))};
    }
};

TEST_F(ItemZoom, SinLimitesSoloElMarcoYSinEventos)
{
    g_hay = 0;
    crea();
    itm_FuncDibujo(d, it);
    EXPECT_EQ(g_dibujos, 0);
    EXPECT_EQ(px(200, it->ritem.bottom), pal_Color(7));   // the frame of the drawing area
    EXPECT_EQ(px(200, top()), pal_Color(7));
    itm_ActivaOpcion(it, 7);
    int antes = picar->puntos;
    evento(200, 150, '1');
    EXPECT_EQ(g_raton, 0);
    EXPECT_EQ(picar->puntos, antes);
}

TEST_F(ItemZoom, VentanaDeZoomSobreUnaHorizontal)
{
    crea();
    itm_AjustaVista(d, it);   // leaves the item's scale on
    double ox, oy, ex, ey;
    punto_t a{2, 2}, b{6, 2};
    ASSERT_TRUE(itm_VentanaZoom(it, &a, &b, &ox, &oy, &ex, &ey));
    const double w = it->ritem.right - it->ritem.left, h = it->ritem.bottom - it->ritem.top;
    EXPECT_DOUBLE_EQ(ox, 2);
    EXPECT_DOUBLE_EQ(ex, 6);
    EXPECT_DOUBLE_EQ(ey - oy, 4 * h / w);
    EXPECT_DOUBLE_EQ((oy + ey) / 2, 2);
    // wider than the view: pushed to its left edge, then back by the excess
    double vx0, vy0, vx1, vy1;
    ASSERT_TRUE(itm_GetVentana(it, &vx0, &vy0, &vx1, &vy1));
    punto_t c{-100, 2}, e{100, 2};
    ASSERT_TRUE(itm_VentanaZoom(it, &c, &e, &ox, &oy, &ex, &ey));
    EXPECT_DOUBLE_EQ(ex, vx1);
    EXPECT_DOUBLE_EQ(ox, vx1 - 200);
    e0_SetSalida(datos()->salida, e0_PANTALLA);
}

TEST_F(ItemZoom, ItemSinAnchoRechazaElZoom)
{
    qitem plano = dlg_NuevoItemSinVentana(d, nullptr, 2, 50, 50, 50, 200, 1, "p", 7, _UserItem, nullptr, nullptr);
    itm_CreaPantalla(d, plano, limites, dibuja, nullptr, nullptr, nullptr, nullptr, 0, nullptr, 0);
    punto_t a{2, 2}, b{6, 3};
    double ox = 9, oy, ex, ey;
    EXPECT_FALSE(itm_VentanaZoom(plano, &a, &b, &ox, &oy, &ex, &ey));
    EXPECT_EQ(ox, 9);
}

TEST_F(ItemZoom, ElZoomSuspendeAlQuePicaYLoReanudaSinComenzar)
{
    crea();
    ASSERT_EQ(itm_ActivaOpcion(it, 7), 1);
    EXPECT_EQ(picar->comienzos, 1);
    EXPECT_EQ(datos()->receptorActivo, picar);
    boton(4);
    EXPECT_EQ(datos()->zoomActivado, 1);
    EXPECT_EQ(datos()->receptorActivo, datos()->receptorZoom);
    EXPECT_EQ(datos()->receptorGuardado, picar);
    EXPECT_EQ(picar->fines, 0);   // suspended, not ended
    auto [x1, y1] = pixel(2, 1);
    auto [x2, y2] = pixel(4, 2);
    evento(x1, y1, '1');
    evento(x2, y2, '0');   // the rubber band
    evento(x2, y2, '1');
    EXPECT_EQ(datos()->zoomActivado, 0);
    EXPECT_EQ(datos()->receptorActivo, picar);
    EXPECT_EQ(datos()->receptorGuardado, nullptr);
    EXPECT_EQ(picar->comienzos, 1);
    EXPECT_EQ(picar->fines, 0);
    // the zoom window, of the item's proportions, is the new view
    const double w = it->ritem.right - it->ritem.left, h = it->ritem.bottom - it->ritem.top;
    EXPECT_NEAR(datos()->xmin, (6 - w / h) / 2, 0.05);
    EXPECT_NEAR(datos()->ymin, 1, 0.05);
    EXPECT_NEAR(datos()->ymax, 2, 0.05);
    EXPECT_NEAR(datos()->antXmax, 10, 1e-9);
    // the picking receiver gets the next click
    int antes = picar->puntos;
    evento(x1, y1, '1');
    EXPECT_EQ(picar->puntos, antes + 1);
    EXPECT_EQ(e0_Salida(), e0_PANTALLA);
}

TEST_F(ItemZoom, VistaReducidaYAnterior)
{
    crea();
    boton(2);
    EXPECT_DOUBLE_EQ(datos()->xmin, -5);
    EXPECT_DOUBLE_EQ(datos()->xmax, 15);
    EXPECT_DOUBLE_EQ(datos()->ymin, -2);
    EXPECT_DOUBLE_EQ(datos()->ymax, 6);
    boton(0);
    EXPECT_DOUBLE_EQ(datos()->xmin, 0);
    EXPECT_DOUBLE_EQ(datos()->ymax, 4);
    EXPECT_GE(g_dibujos, 2);
}

TEST_F(ItemZoom, OpcionQueNoTerminaSeQuedaActiva)
{
    crea();
    itm_ActivaOpcion(it, 7);
    picar->acepta_fin = 0;
    EXPECT_EQ(itm_TerminaOpcion(it), 0);
    EXPECT_EQ(datos()->receptorActivo, picar);
    EXPECT_EQ(itm_ActivaOpcion(it, -1), 0);
    picar->acepta_fin = 1;
    EXPECT_EQ(itm_ActivaOpcion(it, -1), 1);
    EXPECT_EQ(datos()->receptorActivo, nullptr);
    EXPECT_EQ(picar->fines, 3);
}

TEST_F(ItemZoom, LiberarElItemLiberaSusReceptores)
{
    crea();
    dlg_LiberaDlog(d);
    d = nullptr;
    EXPECT_EQ(g_liberados, 2);   // the picking receiver and the zoom receiver
    EXPECT_EQ(vplan_salida_actual(), nullptr);
}

BOOL sin_bloqueo() { return FALSO; }

struct Corrida {
    rcpOpc *picar;
    int llamadas = 0;
    int16_t primer_cierre = -1;
};
Corrida *g_corrida = nullptr;

int16_t func_dialogo(qdlog, qevt)
{
    Corrida &c = *g_corrida;
    c.llamadas++;
    if (c.llamadas == 5) {
        c.primer_cierre = dlg_TerminaDlog(1);   // refused: the receiver does not end
        c.picar->acepta_fin = 1;
    } else if (c.llamadas == 10) {
        dlg_TerminaDlog(1);
    } else if (c.llamadas > 20000) {
        dlg_TerminaDlog(99);
    }
    return 1;
}

TEST_F(ItemZoom, CerrarConUnReceptorQueNoTerminaDejaElDialogoAbierto)
{
    plat_ventana_pon_gancho_bloqueo(sin_bloqueo);
    qdlog dv = dlg_CreaDlog(0, 0, 500, 400, "Plano", 7, 0);
    dlg_SetFuncDlog(dv, func_dialogo);
    qitem iv = dlg_NuevoItem(dv, nullptr, 1, 10, 10, 300, 200, 1, "plano", 7, _UserItem, nullptr, nullptr);
    rcpOpc *p = new rcpOpc;
    p->id = 3;
    p->acepta_fin = 0;
    rcpOpc *lista[] = {p, nullptr};
    itm_CreaPantalla(dv, iv, limites, dibuja, nullptr, nullptr, nullptr, lista, 1, nullptr, 0);
    itm_ActivaOpcion(iv, 3);
    Corrida c{p};
    g_corrida = &c;
    EXPECT_EQ(itm_EjecutaDlog(dv, iv, 0, nullptr), 1);
    EXPECT_EQ(c.primer_cierre, 0);
    EXPECT_GE(c.llamadas, 10);
    EXPECT_EQ(p->fines, 2);
    EXPECT_EQ(dlg_GetDatosExtraDlog(dv), nullptr);
    dlg_LiberaDlog(dv);
}

// The option active in the item, by its identifier: none, the picking
// option, the zoom receiver (identifier 0) while the zoom window is being
// entered, the picking option again, none once ended.  While the zoom runs
// the item's pointer moves see the e0 zoom flag set, before and after it
// clear; outside the item's events it is clear.
TEST_F(ItemZoom, LaOpcionActivaYLaMarcaDeZoom)
{
    crea();
    EXPECT_EQ(itm_OpcionActiva(it), -1);
    ASSERT_EQ(itm_ActivaOpcion(it, 7), 1);
    EXPECT_EQ(itm_OpcionActiva(it), 7);
    auto [x1, y1] = pixel(2, 1);
    auto [x2, y2] = pixel(4, 2);
    evento(x2, y2, '0');   // a move with the picking option
    boton(4);
    EXPECT_EQ(itm_OpcionActiva(it), 0);
    evento(x1, y1, '1');
    evento(x2, y2, '0');
    evento(x2, y2, '1');   // the zoom window entered: the zoom ends
    EXPECT_EQ(itm_OpcionActiva(it), 7);
    evento(x1, y1, '0');
    EXPECT_EQ(g_ampliada, (std::vector<BOOL>{FALSO, CIERTO, CIERTO, CIERTO, FALSO}));
    EXPECT_FALSE(e0_VentanaAmpliada());
    ASSERT_EQ(itm_ActivaOpcion(it, -1), 1);
    EXPECT_EQ(itm_OpcionActiva(it), -1);
}

int g_dato = 0;   // the record a dialog works on, as its plan item's data
void *g_datos_en_corrida = nullptr;
int16_t lee_datos(qdlog dlg, qevt)
{
    g_datos_en_corrida = itm_DatosExtra(dlg);
    dlg_TerminaDlog(1);
    return 1;
}

// While itm_EjecutaDlog runs the dialog its extra data is the plan item's
// record; outside a run there is none (reported).
TEST_F(ItemZoom, LosDatosDelDialogoDuranteLaCorrida)
{
    plat_ventana_pon_gancho_bloqueo(sin_bloqueo);
    qdlog dv = dlg_CreaDlog(0, 0, 500, 400, "Plano", 7, 0);
    dlg_SetFuncDlog(dv, lee_datos);
    qitem iv = dlg_NuevoItem(dv, nullptr, 1, 10, 10, 300, 200, 1, "plano", 7, _UserItem, nullptr, nullptr);
    itm_CreaPantalla(dv, iv, limites, dibuja, nullptr, nullptr, nullptr, nullptr, 1, &g_dato, 0);
    g_datos_en_corrida = nullptr;
    EXPECT_EQ(itm_EjecutaDlog(dv, iv, 0, nullptr), 1);
    EXPECT_EQ(g_datos_en_corrida, &g_dato);
    void *fuera = &g_dato;
    const std::vector<std::string> informes = prueba_informes([&] { fuera = itm_DatosExtra(dv); });
    EXPECT_EQ(fuera, nullptr);
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_NE(informes[0].find("(datosPant) != NULL"), std::string::npos) << informes[0];
    dlg_LiberaDlog(dv);
}

}   // namespace
