// Tests of tree items: a tree filled from a callback by paths, nodes reused
// and deleted as the callback's tree changes, the selected path, and the
// space key event the item hears on every change of selection.
#include <string>
#include <vector>

#include "arbitem.h"
#include "prueba_dialogo.h"

namespace {

// The caller's tree: a node is a text and its children.
struct Nodo {
    std::string texto;
    std::vector<Nodo> hijos;
};
static std::vector<Nodo> s_raices;
static int s_espacios = 0;

static const Nodo *busca(const array_t *camino)
{
    const std::vector<Nodo> *v = &s_raices;
    const Nodo *n = nullptr;
    for (uint32_t k = 0; k < arr_GetNumElementos(camino); k++) {
        n = &(*v)[arr_GetULong(camino, k)];
        v = &n->hijos;
    }
    return n;
}
static void describe(const array_t *camino, const char **texto, uint32_t *numHijos, void *)
{
    const Nodo *n = busca(camino);
    *texto = n->texto.c_str();
    *numHijos = static_cast<uint32_t>(n->hijos.size());
}
static int16_t oye(qdlog, qitem, qevt e)
{
    if (e->tipo == _EVT_KEYB && e->tecla == 32) s_espacios++;
    return 1;
}

class Arboles : public PruebaDialogo {
protected:
    qdlog d = nullptr;
    qitem a = nullptr;
    plat_hwnd_t t = nullptr;
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        s_espacios = 0;
        s_raices = {{"A", {}}, {"B", {{"b1", {}}}}, {"C", {{"c1", {{"c11", {}}}}, {"c2", {}}}}};
        d = dlg_CreaDlog(0, 0, 400, 300, "Arbol", 7, 0);
        a = dlg_NuevoItem(d, nullptr, 1, 10, 10, 200, 150, 1, "", 7, _ArbolItem, nullptr, oye);
        t = arb_Control(a);
    }
    void TearDown() override
    {
        dlg_LiberaDlog(d);
        PruebaDialogo::TearDown();
    }
    int32_t cuenta() { return static_cast<int32_t>(plat_mensaje_envia(t, PLAT_TVM_GETCOUNT, 0, 0)); }
    plat_arbol_nodo_t nodo(uint32_t como, plat_arbol_nodo_t n)
    {
        return reinterpret_cast<plat_arbol_nodo_t>(plat_mensaje_envia(t, PLAT_TVM_GETNEXTITEM, como, reinterpret_cast<plat_lparam_t>(n)));
    }
    std::string texto(plat_arbol_nodo_t n)
    {
        char b[400];
        plat_tv_item_t it = {};
        it.mascara = PLAT_TVIF_TEXT;
        it.nodo = n;
        it.texto = b;
        it.tam = sizeof b;
        plat_mensaje_envia(t, PLAT_TVM_GETITEM, 0, reinterpret_cast<plat_lparam_t>(&it));
        return b;
    }
    std::vector<uint32_t> camino()
    {
        array_t *c = arb_GetCamino(a);
        std::vector<uint32_t> v;
        for (uint32_t k = 0; c != nullptr && k < arr_GetNumElementos(c); k++) v.push_back(arr_GetULong(c, k));
        if (c != nullptr) arr_Destruir(c);
        return v;
    }
};

TEST_F(Arboles, LlenadoYCaminoSeleccionado)
{
    ASSERT_NE(t, nullptr);
    arb_ActualizaArbol(a, 3, describe, nullptr);
    EXPECT_EQ(cuenta(), 7);
    plat_arbol_nodo_t c = nodo(PLAT_TVGN_NEXT, nodo(PLAT_TVGN_NEXT, nodo(PLAT_TVGN_ROOT, nullptr)));
    EXPECT_EQ(texto(c), "C");
    plat_arbol_nodo_t c2 = nodo(PLAT_TVGN_NEXT, nodo(PLAT_TVGN_CHILD, c));
    EXPECT_EQ(texto(c2), "c2");
    EXPECT_EQ(nodo(PLAT_TVGN_PARENT, c2), c);
    // the filling selects the first root, and the item hears of it
    EXPECT_EQ(camino(), std::vector<uint32_t>{0});
    EXPECT_EQ(s_espacios, 1);
    plat_mensaje_envia(t, PLAT_TVM_SELECTITEM, PLAT_TVGN_CARET, reinterpret_cast<plat_lparam_t>(c2));
    EXPECT_EQ(camino(), (std::vector<uint32_t>{2, 1}));
    EXPECT_EQ(s_espacios, 2);
    plat_arbol_nodo_t c11 = nodo(PLAT_TVGN_CHILD, nodo(PLAT_TVGN_CHILD, c));
    plat_mensaje_envia(t, PLAT_TVM_SELECTITEM, PLAT_TVGN_CARET, reinterpret_cast<plat_lparam_t>(c11));
    EXPECT_EQ(camino(), (std::vector<uint32_t>{2, 0, 0}));
}

TEST_F(Arboles, ActualizarReusaYBorraNodos)
{
    arb_ActualizaArbol(a, 3, describe, nullptr);
    plat_arbol_nodo_t b = nodo(PLAT_TVGN_NEXT, nodo(PLAT_TVGN_ROOT, nullptr));
    // C loses its first child (with its subtree); B's text grows past 99 characters
    std::string largo(150, 'x');
    s_raices[1].texto = largo;
    s_raices[2].hijos.erase(s_raices[2].hijos.begin());
    arb_ActualizaArbol(a, 3, describe, nullptr);
    EXPECT_EQ(cuenta(), 5);
    EXPECT_EQ(nodo(PLAT_TVGN_NEXT, nodo(PLAT_TVGN_ROOT, nullptr)), b);   // the same node, kept by position
    EXPECT_EQ(texto(b), largo);                                        // whole, not cut
    plat_arbol_nodo_t c = nodo(PLAT_TVGN_NEXT, b);
    EXPECT_EQ(texto(nodo(PLAT_TVGN_CHILD, c)), "c2");
    EXPECT_EQ(nodo(PLAT_TVGN_CHILD, nodo(PLAT_TVGN_CHILD, c)), nullptr);
    // fewer roots: the last goes; none: nothing is left, nothing selected
    arb_ActualizaArbol(a, 2, describe, nullptr);
    EXPECT_EQ(cuenta(), 3);
    arb_ActualizaArbol(a, 0, describe, nullptr);
    EXPECT_EQ(cuenta(), 0);
    EXPECT_EQ(nodo(PLAT_TVGN_CARET, nullptr), nullptr);
    auto cajas = prueba_informes([&] { EXPECT_EQ(arb_GetCamino(a), nullptr); });
    EXPECT_EQ(cajas.size(), 1u);
}

// The callback's OEM texts reach the control in the window code page, and an
// unchanged text is not set again.
TEST_F(Arboles, LosTextosLleganAlControlEnLaPaginaDeLaVentana)
{
    s_raices = {{"Dise\xA4o 1\xA7", {{"Cimentaci\xA2n", {}}}}};
    arb_ActualizaArbol(a, 1, describe, nullptr);
    plat_arbol_nodo_t r = nodo(PLAT_TVGN_ROOT, nullptr);
    EXPECT_EQ(texto(r), "Dise\xF1o 1\xBA");
    EXPECT_EQ(texto(nodo(PLAT_TVGN_CHILD, r)), "Cimentaci\xF3n");
    arb_ActualizaArbol(a, 1, describe, nullptr);
    EXPECT_EQ(nodo(PLAT_TVGN_ROOT, nullptr), r);
    EXPECT_EQ(texto(r), "Dise\xF1o 1\xBA");
}

TEST_F(Arboles, ClicYTeclasEnElControl)
{
    arb_ActualizaArbol(a, 3, describe, nullptr);
    plat_arbol_nodo_t lineas[10];
    EXPECT_EQ(plat_arbol_lineas(t, lineas, 10), 3);   // collapsed: the roots only
    plat_mensaje_envia(t, PLAT_WM_KEYDOWN, PLAT_VK_DOWN, 0);
    plat_mensaje_envia(t, PLAT_WM_KEYDOWN, PLAT_VK_DOWN, 0);
    EXPECT_EQ(camino(), std::vector<uint32_t>{2});
    plat_mensaje_envia(t, PLAT_WM_KEYDOWN, PLAT_VK_RIGHT, 0);   // opens C
    EXPECT_EQ(plat_arbol_lineas(t, lineas, 10), 5);
    plat_mensaje_envia(t, PLAT_WM_KEYDOWN, PLAT_VK_DOWN, 0);
    EXPECT_EQ(camino(), (std::vector<uint32_t>{2, 0}));
    EXPECT_EQ(s_espacios, 4);
    plat_mensaje_envia(t, PLAT_WM_KEYDOWN, PLAT_VK_LEFT, 0);   // a closed child: back to its parent
    EXPECT_EQ(camino(), std::vector<uint32_t>{2});
}

}   // namespace
