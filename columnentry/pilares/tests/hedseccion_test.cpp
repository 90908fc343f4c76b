// Tests of the per-floor rows' section drawing in the reinforcement dialog
// of a designed column, read back from the dialog's window: the product's
// drawer puts a 0.30 x 0.60 section centred in its row's item with its bars
// inside the outline; an empty slot leaves the item blank.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "bucledlg.h"
#include "convers.h"
#include "cuadpil.h"
#include "descpiez.h"
#include "dgedarm_dlg.h"
#include "dialogos.h"
#include "dialogos_prueba.h"
#include "diseno_prueba.h"
#include "dlginfo.h"
#include "esfpil.h"
#include "esfuerzos_prueba.h"
#include "hedpilar.h"
#include "linmens.h"
#include "plat_dibujo.h"
#include "plat_entrada.h"
#include "plat_ventana.h"
#include "prueba_informes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_pixel_dialogo.h"

namespace {

std::vector<std::function<void(qdlog)>> &s_pasos = guion_prueba().pasos;
int16_t cierra_cajas(qdlog, qevt)
{
    plat_entrada_tecla(PLAT_VK_ESCAPE);
    return 1;
}
BOOL sin_bloqueo() { return FALSO; }

inline plat_color_t pixel(qdlog d, int x, int y) { return prueba_pixel_dialogo(d, x, y); }

// The ink of a rectangle (its right and bottom pixels included, as an
// item's): pixels other than its top left one, their bounding box, and how
// many lie strictly inside that box (the bars and ties; an outline alone
// leaves none there).
struct tinta_t {
    int n = 0, dentro = 0;
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
};
tinta_t tinta(qdlog d, const rect16_t &r)
{
    tinta_t t;
    const plat_color_t fondo = pixel(d, r.left + 2, r.top + 2);
    std::vector<std::pair<int, int>> p;
    for (int y = r.top; y <= r.bottom; y++)
        for (int x = r.left; x <= r.right; x++)
            if (pixel(d, x, y) != fondo) p.push_back({x, y});
    for (auto [x, y] : p) {
        t.x0 = std::min(t.x0, x), t.x1 = std::max(t.x1, x);
        t.y0 = std::min(t.y0, y), t.y1 = std::max(t.y1, y);
    }
    t.n = (int)p.size();
    for (auto [x, y] : p) t.dentro += x > t.x0 && x < t.x1 && y > t.y0 && y < t.y1;
    return t;
}

class SeccionFila : public ObraDiseno, protected FicherosEsfuerzos {
protected:
    pantalla_planta_t pantalla_{};
    void SetUp() override
    {
        ObraDiseno::SetUp();
        pantalla_dialogos_abre(unidad, &pantalla_);
        sistema_ = Internacional.sistema_unidades;
        Internacional.sistema_unidades = 1;
        conv_carga_textos();
        cuadtipo_registra_servicios(NULL);
        lm_MensajeColor("", 15, 1);
        guion_reinicia();
        dgedarm_pon_observador(guion_observador);
        di_PonObservador(cierra_cajas, nullptr);
        plat_ventana_pon_gancho_bloqueo(sin_bloqueo);
        dgedarm_vacia_guardados();
        entrada_r({4, (uint8_t)diams[3]}, {2, (uint8_t)diams[3]}, {2, (uint8_t)diams[3]});
        p = columna({1, 1});
        for (uint16_t k = 0; k < 2; k++) {
            descpiez_libera(p->planta[k].pieza, NULL);
            p->planta[k].pieza = descpiez_crea_hormigon_rectangular(0.30, 0.60);
        }
        disena(p, pesado, {pesado, pesado});
        abre_cuadro(&o, &c);
    }
    void TearDown() override
    {
        hedpilar_registra_dibujo(NULL);
        cierra_cuadro(&c);
        dgedarm_pon_observador(NULL);
        di_PonObservador(nullptr, nullptr);
        conv_libera_textos();
        Internacional.sistema_unidades = sistema_;
        pantalla_dialogos_cierra(&pantalla_);
        o.pilar = NULL;   // the job only borrowed the fixture's column
        o.numPilares = 0;
        ObraDiseno::TearDown();
    }
    // The ink of the top floor's piece row drawing, read in the running dialog.
    tinta_t seccion_arriba(rect16_t *item)
    {
        tinta_t t;
        bool leida = false;
        s_pasos = {[&](qdlog d) {
            const hedpilar_filas_t f = hedpilar_filas_armado(p);
            uint16_t primera = 0, tras = 0;
            hedpilar_filas_visibles_dlg(d, &f, &primera, &tras);
            const int16_t id = hedpilar_id_fila(&f, primera, tras, (uint16_t)(p->primeraPlanta + 2), -1);
            ASSERT_GE(id, 0);
            qitem it = dlg_GetItem(d, (int16_t)(id + 1));
            ASSERT_EQ(it->tipo, _UserItem);
            ASSERT_FALSE(oculto(d, it->id));
            *item = rect16_t{(int16_t)(it->ritem.left + 2), (int16_t)(it->ritem.top + 2), (int16_t)(it->ritem.right - 2),
                             (int16_t)(it->ritem.bottom - 2)};
            t = tinta(d, *item);
            leida = true;
            dlg_TerminaDlog(0);
        }};
        int16_t r = -1;
        uint16_t tipo = 0;
        const std::string cajas = prueba_mensajes_test(unidad, [&] { dgedarm_ejecuta(&o, 0, &c, &r, &tipo, 1); });
        EXPECT_EQ(cajas, "") << cajas;
        EXPECT_TRUE(leida);
        return t;
    }

    const sets_t pesado = {{8, 3, 1.5}, {6, 0.5, 2.5}};
    pilar_t *p = nullptr;
    cuadro_pilares_t c{};
    int32_t sistema_ = 1;
};

// The drawer TRABEX registers: the outline twice as tall as wide, centred
// in the item (the margins left and right, above and below, within a
// pixel), the designed bars inside it.
TEST_F(SeccionFila, LaSeccionDeUnaFilaSeDibujaCentradaConSusBarras)
{
    const tramo_result_t *r = &p->planta[1].result->tramo[0];
    ASSERT_FALSE(r->insuficiente);
    ASSERT_GT(r->rr.esq.numBarras, 0);
    hedpilar_registra_dibujo(hedpilar_dibuja_seccion_pilar);
    rect16_t it{};
    const tinta_t t = seccion_arriba(&it);
    ASSERT_GT(t.n, 0);
    const int ancho = t.x1 - t.x0, alto = t.y1 - t.y0;
    EXPECT_NEAR((double)alto / ancho, 2.0, 0.15) << ancho << " x " << alto;
    EXPECT_LE(std::abs((t.x0 - it.left) - (it.right - t.x1)), 1) << t.x0 << " " << t.x1;
    EXPECT_LE(std::abs((t.y0 - it.top) - (it.bottom - t.y1)), 1) << t.y0 << " " << t.y1;
    EXPECT_GT(t.dentro, 0);   // the bars
}

// With the slot empty the row's item stays blank.
TEST_F(SeccionFila, SinDibujanteLaFilaQuedaEnBlanco)
{
    rect16_t it{};
    EXPECT_EQ(seccion_arriba(&it).n, 0);
}

}   // namespace
