// The zoomable item driven by the environment's own receivers, registered
// in its table as the environment shell registers them: the zoom window
// entered with the line receiver suspends a picking receiver and resumes it.
#include <cfloat>

#include "entcable.h"
#include "itmpant.h"
#include "lsx.h"
#include "rcplinea.h"
#include "rcpopc.h"
#include "pantplan_prueba.h"

namespace {

int g_comienzos = 0, g_puntos = 0;
void comienza(rcpOpc *, vplan_salida_t *, void *, void *) { g_comienzos++; }
void boton1(rcpOpc *, vplan_salida_t *, void *, void *, const punto_t *) { g_puntos++; }
int16_t limites(qdlog, qitem, void *, double *x0, double *y0, double *x1, double *y1)
{
    *x0 = 0;
    *y0 = 0;
    *x1 = 10;
    *y1 = 4;
    return 1;
}
void dibuja(qdlog, qitem, vplan_salida_t *, void *) {}

class ItemConReceptores : public PruebaPantalla {};

TEST_F(ItemConReceptores, ZoomConElReceptorDeLineas)
{
    itm_RegistraReceptores(entc_receptores());
    g_comienzos = g_puntos = 0;
    qdlog d = dlg_CreaDlogSinVentana(0, 0, 0, 0, "T", 7, 0);
    qitem it = dlg_NuevoItemSinVentana(d, nullptr, 1, 50, 50, 450, int16_t(210 + d_FONTY() + 9), 1, "plano", 7,
                                       _UserItem, nullptr, nullptr);
    rcpOpc *picar = rcpopc_Crear(5, NULL, comienza, NULL, NULL, NULL, NULL, NULL, NULL, boton1, NULL, NULL, NULL);
    rcpOpc *lista[] = {picar, nullptr};
    itm_CreaPantalla(d, it, limites, dibuja, nullptr, nullptr, nullptr, lista, 1, nullptr, 0);
    datosUserItem_t *u = itm_Datos(it);
    ASSERT_NE(u->receptorZoom, nullptr);
    ASSERT_EQ(itm_ActivaOpcion(it, 5), 1);
    EXPECT_EQ(g_comienzos, 1);
    auto evento = [&](int x, int y, char boton) {
        evento_t e{};
        e.posicion = uint32_t(x) | (uint32_t(y) << 16);
        e.boton = BYTE(boton);
        e.tipo = _EVT_MOUSE;
        itm_FuncItem(d, it, &e);
    };
    int16_t bx, by, bw, bh;
    lsx_CajaBoton(it->ritem.left, it->ritem.top, itm_Etiquetas(), 4, &bx, &by, &bw, &bh, nullptr);
    evento(bx + bw / 2, by + bh / 2, '1');
    ASSERT_EQ(u->receptorActivo, u->receptorZoom);
    // 40 pixels a metre: world (2, 1) and (4, 2)
    const int yb = it->ritem.bottom;
    evento(130, yb - 40, '1');
    evento(200, yb - 70, '0');
    evento(210, yb - 80, '1');
    EXPECT_EQ(u->zoomActivado, 0);
    EXPECT_EQ(u->receptorActivo, picar);
    EXPECT_EQ(g_comienzos, 1);   // resumed without a new start
    // The window of the two points, 2 x 1 metres about x = 3, widened to
    // the item's proportions: 1 metre high, w / h metres wide.
    const double w = it->ritem.right - it->ritem.left, h = it->ritem.bottom - it->ritem.top;
    EXPECT_NEAR(u->ymax - u->ymin, 1.0, 1e-9);
    EXPECT_NEAR(u->xmax - u->xmin, w / h, 1e-9);
    EXPECT_NEAR((u->xmin + u->xmax) / 2, 3.0, 1e-9);
    EXPECT_NEAR(u->antXmax, 10, 1e-9);
    evento(300, yb - 60, '1');
    EXPECT_EQ(g_puntos, 1);
    EXPECT_EQ(e0_Salida(), e0_PANTALLA);
    dlg_LiberaDlog(d);
    itm_RegistraReceptores(nullptr);
}

}   // namespace
