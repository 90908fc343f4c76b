// The details of a plan entry edited as a user does: two details added from
// the library dialog (the first marked for every drawing), one already
// listed under another case of its name refused with "#884#", the marks
// toggled by a double click on their column, one removed; accepted, the
// entry's list is the dialog's; cancelled, it stays as it was.
#include "dlgdet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../dialog/tests/prueba_dialogo.h"
#include "../../dialog/tests/prueba_guion.h"
#include "../../output/tests/prueba_salidas.h"
#include "biblio.h"
#include "dgbibdet.h"
#include "dialogos.h"
#include "velkstr.h"
#include "vplan.h"
#include "dxcolor.h"
#include "listaitm.h"
#include "prueba_pixel_dialogo.h"
#include "vplan_plano.h"
#include "vplan_primitivas.h"
#include "zonas.h"

namespace {

class DetallesPlano : public PruebaDialogo {
protected:
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        msg_selecciona_catalogo(MSG_CATALOGO_ENTORNO, 1);
        res_InicRecursos("/usr/VELK/BRALDEN/ENTORNO", 1);
        escribe_fuentes_simples(unidad);
        dgbib_pon_biblioteca("");
        char raiz[VELK_MAX_PATH];
        ASSERT_TRUE(bib_directorio("", raiz, sizeof raiz, CIERTO));
        for (const char *n : {"D01", "D02"}) {   // two details of the library's root
            vplan_salida_t *s = vplan_crea_salida_fpl((std::string(raiz) + "/" + n + ".fpl").c_str());
            ASSERT_NE(s, nullptr);
            std::string d = std::string("Detalle ") + n;
            d.resize(50, ' ');
            vplan_graba_descripcion(s, d.c_str());
            vplan_linea(s, 0, 0, 0.01, 0.01);
            vplan_cierra_salida(s);
        }
    }
    static int16_t corre(const std::vector<std::function<void()>> &pasos, int32_t *n, detalle_plano_t **d)
    {
        GuionPrueba guion;
        guion.instala(bucle_GetVentanaPrincipal());
        for (const auto &p : pasos) guion.paso(p);
        const int16_t r = tpl_edita_detalles(n, d);
        guion.quita();
        return r;
    }
    static std::string fila(int16_t lin)
    {
        const std::string nombre = dlgdet_texto_celda(lin, 0);   // the cell's text lives until the next call
        return nombre + "|" + dlgdet_texto_celda(lin, 1);
    }
    static qitem lista(int16_t id) { return dlg_GetItem(dlg_GetDlogPtr(), id); }
};

TEST_F(DetallesPlano, AnyadirMarcarQuitarYAceptar)
{
    int32_t n = 0;
    detalle_plano_t *d = nullptr;
    const detalle_plano_t inicial[] = {{(char *)"/d02.FPL", 0}};
    tpl_copia_detalles(1, inicial, &n, &d);
    int pasos = 0;
    std::vector<std::string> antes;
    const int16_t r = corre(
        {[&] { pasos++; GuionPrueba::clic_id(DLGDET_MAS); },
         [&] { pasos++; dlg_TerminaDlog(1); },   // the library's current detail: D01
         [&] { pasos++; GuionPrueba::clic_id(DLGDET_MAS); },
         [&] {
             pasos++;
             dlg_PonCeldaActualLista(lista(DGBIB_DETALLES), 1, 0);   // D02, listed as d02.FPL
             dlg_TerminaDlog(1);
         },
         [&] { pasos++; dlg_TerminaDlog(1); },   // the "#884#" box
         [&] {
             pasos++;
             antes = {fila(0), fila(1)};
             dlgdet_doble_clic(1, 1);   // D01 no longer with every drawing
             dlgdet_doble_clic(0, 1);   // d02 with every drawing
             dlgdet_doble_clic(0, 0);   // the name column: nothing
             dlg_PonCeldaActualLista(lista(DLGDET_LISTA), 1, 0);
             GuionPrueba::clic_id(DLGDET_MENOS);
         },
         [&] { pasos++; dlg_TerminaDlog(1); }},
        &n, &d);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(pasos, 7);
    EXPECT_EQ(antes, (std::vector<std::string>{"d02| ", "D01|X"}));
    ASSERT_EQ(n, 1);
    EXPECT_STREQ(d[0].nombre, "/d02.FPL");
    EXPECT_EQ(d[0].en_todos_los_planos, 1);

    // cancelled after an addition: the entry's list as it was
    const int16_t c = corre({[&] { GuionPrueba::clic_id(DLGDET_MAS); }, [&] { dlg_TerminaDlog(1); },
                             [&] { dlg_TerminaDlog(0); }},
                            &n, &d);
    EXPECT_EQ(c, 0);
    ASSERT_EQ(n, 1);
    EXPECT_STREQ(d[0].nombre, "/d02.FPL");
    tpl_libera_detalles(n, d);
}

}   // namespace

namespace {

// Pixels of item 3 inside its frame that are not the preview's background,
// and the item's inner area.
int tinta_vista(int *area)
{
    qdlog d = dlg_GetDlogPtr();
    qitem it = dlg_GetItem(d, DLGDET_VISTA);
    dlg_RedibujaItem(d, it);
    const rect16_t r = it->ritem;
    *area = (r.bottom - r.top - 10) * (r.right - r.left - 10);
    int n = 0;
    for (int y = r.top + 5; y < r.bottom - 5; y++)
        for (int x = r.left + 5; x < r.right - 5; x++) n += prueba_pixel_dialogo(d, x, y) != pal_Color(0);
    return n;
}

}   // namespace

// The preview: the selected detail drawn in item 3 (some ink, not the
// whole frame); a listed detail no longer in the library is said and taken
// out of the list as soon as it is chosen; the entry's list loses it.
TEST_F(DetallesPlano, LaVistaPreviaQuitaElDetalleQueYaNoEsta)
{
    int32_t n = 0;
    detalle_plano_t *d = nullptr;
    const detalle_plano_t inicial[] = {{(char *)"/D01.fpl", 1}, {(char *)"/FALTA.fpl", 0}};
    tpl_copia_detalles(2, inicial, &n, &d);
    int tinta = -1, area = 0, quedan = -1, vacia = -1, areaVacia = 0;
    auto elige = [](int16_t lin) {
        qitem l = lista(DLGDET_LISTA);
        dlg_PonCeldaActualLista(l, (uint16_t)lin, 0);
        l->func(dlg_GetDlogPtr(), l, nullptr);
    };
    const int16_t r = corre({[&] {
                                 elige(0);
                                 tinta = tinta_vista(&area);
                                 elige(1);   // missing: said (answered by the box) and removed
                                 quedan = dlgdet_num();
                                 dlg_PonCeldaActualLista(lista(DLGDET_LISTA), 0, 0);
                                 GuionPrueba::clic_id(DLGDET_MENOS);   // the last one: nothing to show
                             },
                             [&] {
                                 vacia = tinta_vista(&areaVacia);
                                 dlg_TerminaDlog(1);
                             }},
                            &n, &d);
    EXPECT_EQ(r, 1);
    EXPECT_GT(tinta, 10);
    EXPECT_LT(tinta, area / 4);
    EXPECT_EQ(quedan, 1);
    EXPECT_EQ(vacia, 0);
    EXPECT_EQ(n, 0);
    tpl_libera_detalles(n, d);
}

namespace {

// A window's rectangle in the dialog's client pixels.
plat_rect_t en_dialogo(qdlog d, plat_hwnd_t h)
{
    plat_rect_t r{};
    plat_ventana_rect(h, &r);
    plat_punto_t a{r.izq, r.arr}, b{r.der, r.abj};
    plat_ventana_pantalla_a_cliente(d->hdlg, &a);
    plat_ventana_pantalla_a_cliente(d->hdlg, &b);
    return {a.x, a.y, b.x, b.y};
}

}   // namespace

// Item 6 says what the mark means; the arrow drawn from it, in the label's
// ink, rises under the mark's column of the list: its vertical two
// character widths left of the item over the item's rows, its foot along
// the bottom row to one width left of the item, its head two strokes from
// the top 2 pixels aside and 4 down.  Pixels off the strokes keep the
// dialog's face.
TEST_F(DetallesPlano, LaFlechaDeLaMarcaSubeHastaSuColumna)
{
    int32_t n = 0;
    detalle_plano_t *d = nullptr;
    const detalle_plano_t inicial[] = {{(char *)"/D01.fpl", 1}};
    tpl_copia_detalles(1, inicial, &n, &d);
    std::string texto;
    rect16_t r{};
    plat_rect_t col1{}, lista{};
    int w = 0;
    std::vector<std::pair<int, int>> tinta, fondo;
    plat_color_t color = 0, cara = 0, leida = 0;
    const int16_t res = corre({[&] {
                                   qdlog q = dlg_GetDlogPtr();
                                   dlg_Redibuja(q, 0);
                                   qitem it = dlg_GetItem(q, DLGDET_LEYENDA);
                                   ASSERT_NE(it, nullptr);
                                   texto = it->text != nullptr ? it->text : "";
                                   r = it->ritem;
                                   w = d_FONTX();
                                   color = pal_Color(dlg_TintaEtiqueta(q, it));
                                   const int x = r.left - 2 * w;
                                   for (int y = r.top; y <= r.bottom; y++) tinta.push_back({x, y});
                                   // a line holds its first end, not its last (the platform's lines)
                                   for (int xx = x; xx < r.left - w; xx++) tinta.push_back({xx, r.bottom});
                                   tinta.push_back({x - 1, r.top + 2});
                                   tinta.push_back({x + 1, r.top + 2});
                                   fondo = {{x - 4, (r.top + r.bottom) / 2}, {x + 4, r.top + 2}, {x - 2, r.bottom - 3}};
                                   cara = prueba_pixel_dialogo(q, x - 6, r.bottom);
                                   for (auto &p : tinta)
                                       if ((leida = prueba_pixel_dialogo(q, p.first, p.second)) != color) {
                                           ADD_FAILURE() << "no ink at " << p.first << "," << p.second;
                                           break;
                                       }
                                   for (auto &p : fondo)
                                       EXPECT_EQ(prueba_pixel_dialogo(q, p.first, p.second), cara)
                                           << p.first << "," << p.second;
                                   qitem li = dlg_GetItem(q, DLGDET_LISTA);
                                   qlista l = li_Lista(li);
                                   lista = en_dialogo(q, li->hWControl);
                                   const plat_rect_t celdas = en_dialogo(q, l->hceldas);
                                   col1 = {celdas.izq + li_AnchoColumnas(l, 0, 1), celdas.arr,
                                           celdas.izq + li_AnchoColumnas(l, 0, 2), celdas.abj};
                                   dlg_TerminaDlog(0);
                               }},
                              &n, &d);
    EXPECT_EQ(res, 0);
    EXPECT_EQ(texto.rfind("X: ", 0), 0u) << texto;
    EXPECT_NE(cara, color);
    const int x = r.left - 2 * w;
    EXPECT_GT(x, col1.izq) << col1.izq << ".." << col1.der;
    EXPECT_LT(x, col1.der) << col1.izq << ".." << col1.der;
    EXPECT_GE(r.top, lista.abj);        // the arrow starts under the list, not hidden by it
    EXPECT_LT(r.top - lista.abj, 2 * w);   // and right under it
    tpl_libera_detalles(n, d);
}
