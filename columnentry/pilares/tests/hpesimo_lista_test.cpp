// Tests of the worst-case list of a span in a dialog's list item: its lines
// are the piece's entries (none for an empty set), its headings the catalog
// texts with their units and its cells the entries in the user's units.
#include "hpesimo.h"

#include <functional>
#include <string>

#include "../../../dialog/tests/prueba_dialogo.h"
#include "convers.h"
#include "descpiez.h"
#include "dxcolor.h"
#include "listaitm.h"
#include "pilpesim.h"
#include "prueba_pixel_dialogo.h"

namespace {

std::function<void(qdlog)> s_paso;

int16_t en_el_dialogo(qdlog d, qevt)
{
    if (s_paso) {
        auto paso = s_paso;
        s_paso = nullptr;
        paso(d);
    }
    return 1;
}

class ListaPesimos : public PruebaDialogo {
protected:
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        sistema_ = Internacional.sistema_unidades;
        Internacional.sistema_unidades = 1;
        conv_carga_textos();
        d = dlg_CreaDlog(100, 100, 600, 400, "Pesimos", 7, 0);
        it = dlg_NuevoItem(d, nullptr, 5, 8, 40, 400, 240, 1, "", 7, _ListaItem, nullptr, nullptr);
        const dx_columna_t cols[3] = {{"", 10, 'd', 0, "%.2f"}, {"", 10, 'd', 0, "%.2f"}, {"", 10, 'd', 0, "%.2f"}};
        li_CreaLista(d, it, 3, cols, FALSO);
        planta.pieza = descpiez_crea_hormigon_rectangular(0.3, 0.3);
        v[0] = {1.0, 250.0, 12.5, 3.25};
        v[1] = {0.5, 100.0, 2.0, 4.0};
        set.vertices.numero = 2;
        set.vertices.lista = v;
    }
    void TearDown() override
    {
        hpesimo_quita_lista();
        descpiez_libera(planta.pieza, NULL);
        dlg_LiberaDlog(d);
        conv_libera_textos();
        Internacional.sistema_unidades = sistema_;
        PruebaDialogo::TearDown();
    }
    qdlog d = nullptr;
    qitem it = nullptr;
    planta_pilar_t planta{};
    vertice_pesimo_t v[2];
    pesimos_t set{};
    int32_t sistema_ = 1;
};

TEST_F(ListaPesimos, LasLineasCabecerasYCeldasSonLasDelTramo)
{
    msg_selecciona_catalogo("/usr/VELK/Q8W/ENTPIL2", 1);
    hpesimo_llena_lista(d, it, NULL, &planta, &set, NULL, NULL);
    EXPECT_EQ(li_GetNumLineas(it), 2);
    qlista l = li_Lista(it);
    const char *textos[3] = {"N", "Mx", "My"};
    const unsigned short kinds[3] = {6, 7, 7};
    for (int c = 0; c < 3; c++) {
        EXPECT_EQ(std::string(l->col[c].titulo), std::string(textos[c]) + "(" + conv_texto_unidad(kinds[c]) + ")");
        EXPECT_EQ(l->col[c].funcDibujo, &hpesimo_dibuja_celda);
    }
    char esperado[32];
    snprintf(esperado, sizeof esperado, "%.2f", conv_convierte(1, 6, 50.0));   // 100 times its weight
    EXPECT_STREQ(li_TextoCelda(it, 1, 0), esperado);
    snprintf(esperado, sizeof esperado, "%.2f", conv_convierte(1, 7, 2.0));
    EXPECT_STREQ(li_TextoCelda(it, 1, 2), esperado);
    // an empty set: no lines
    set.vertices.numero = 0;
    hpesimo_llena_lista(d, it, NULL, &planta, &set, NULL, NULL);
    EXPECT_EQ(li_GetNumLineas(it), 0);
}

// The marked combination is drawn in colour 12 on every row that holds it
// (two rows with equal N, Mx, My are both marked), the others on the
// dialog's background; a piece with no rows disables the list.
TEST_F(ListaPesimos, SeMarcanTodasLasFilasDeLaCombinacionYSinFilasSeDeshabilita)
{
    vertice_pesimo_t tres[3] = {{0.5, 100.0, 2.0, 4.0}, {1.0, 250.0, 12.5, 3.25}, {0.5, 500.0, 25.0, 6.5}};
    set.vertices.numero = 3;
    set.vertices.lista = tres;
    msg_selecciona_catalogo("/usr/VELK/Q8W/ENTPIL2", 1);
    hpesimo_llena_lista(d, it, NULL, &planta, &set, NULL, NULL);
    hpesimo_marca_combinacion(250.0, 12.5, 3.25);   // rows 1 and 2 (500 x 0.5); row 0 is current
    // the cells are drawn by the running dialog: the check runs at its
    // first event
    s_paso = [&](qdlog dl) {
        dlg_RedibujaItem(dl, it);
        for (int16_t fila = 0; fila < 3; fila++) {
            for (int16_t col = 0; col < 3; col++) {
                rect16_t r;
                li_RectCeldaDlg(li_Lista(it), fila, col, &r);
                int n = 0, total = 0;
                for (int y = r.top + 2; y < r.bottom - 2; y++)
                    for (int x = r.left + 2; x < r.right - 2; x++, total++)
                        n += prueba_pixel_dialogo(dl, x, y) == pal_Color(12);
                if (fila == 0) EXPECT_EQ(n, 0) << fila << " " << col;
                else EXPECT_GT(n, total / 2) << fila << " " << col;
            }
        }
        dlg_TerminaDlog(0);
    };
    dlg_SetFuncDlog(d, en_el_dialogo);
    dlg_EjecutaDlog(d);
    dlg_SetFuncDlog(d, nullptr);
    s_paso = nullptr;
    EXPECT_TRUE(dlg_ItemHabilitado(it));
    set.vertices.numero = 0;
    hpesimo_llena_lista(d, it, NULL, &planta, &set, NULL, NULL);
    EXPECT_EQ(li_GetNumLineas(it), 0);
    EXPECT_FALSE(dlg_ItemHabilitado(it));
}

}   // namespace
