// Tests of the function graphs: the graph's limits, the dialog accepting
// and cancelling on the caller's arrays, a point moved past the next one,
// the check that keeps the dialog open, the preselected function, and the
// point dialog.
#include "dlginfo.h"
#include "escalas.h"
#include "grafunc.h"
#include "listaitm.h"
#include "velkmsg.h"
#include "prueba_dialogo.h"
#include "prueba_guion.h"

namespace {

// Each test fills two parallel arrays, names in one and pointers to point arrays in the other,
// where index f means the same function in both. It then queues steps in guion and calls edita or
// dlg_IntroducePunto; the steps run while that call has its dialog open, so they must be queued
// first, and the last one has to close the dialog. The results are read back from the arrays,
// except in the drawing test, which calls the graph functions directly and looks at pixels.
class Graficos : public PruebaDialogo {
protected:
    GuionPrueba guion;
    array_t *nombres = nullptr, *valores = nullptr;
    // The base class comes first because guion is installed on principal, which it provides.
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        res_InicRecursos(ENTORNO_RECURSOS, 1);
        guion.instala(principal);
        nombres = arr_Crear(0, elem_CADENA, 0);
        valores = arr_Crear(0, elem_PUNTERO, 0);
    }
    // The members may by now hold other arrays than SetUp made, so whatever they point to at the
    // end is freed. valores goes through gr_LiberaValores because its elements are themselves
    // arrays.
    void TearDown() override
    {
        arr_Destruir(nombres);
        gr_LiberaValores(valores);
        guion.quita();
        PruebaDialogo::TearDown();
    }
    // Appends to both arrays together, which keeps their indexes in step. The point array is
    // handed over to valores and is released with it.
    void funcion(const char *nombre, std::initializer_list<std::pair<double, double>> pts)
    {
        arr_AnyadirCADENA(nombres, nombre);
        array_t *p = arr_Crear(0, elem_PUNTO2D, 0);
        for (auto [x, y] : pts) arr_AnyadirPunto2D(p, x, y);
        arr_AnyadirPuntero(valores, p);
    }
    // Copies the points out so that a test can compare the whole function with ==. f must be a
    // valid index of valores.
    std::vector<std::pair<double, double>> puntos(uint32_t f)
    {
        std::vector<std::pair<double, double>> r;
        array_t *p = static_cast<array_t *>(arr_GetPuntero(valores, f));
        for (uint32_t i = 0; i < arr_GetNumElementos(p); i++) {
            double x, y;
            arr_GetPunto2D(p, i, &x, &y);
            r.push_back({x, y});
        }
        return r;
    }
    // Passes the addresses of the members, so the dialog can put other arrays in their place;
    // actual may be null.
    int16_t edita(gr_func_chequeo_t chequeo, uint16_t *actual)
    {
        return dlg_GraficoFunciones(&nombres, &valores, chequeo, actual, "espectro", "Espectros", "T", "Sa");
    }
    // Looks the id up in the dialog open at that moment, so it only makes sense inside a step.
    static qitem item(int16_t id) { return dlg_GetItem(dlg_GetDlogPtr(), id); }
};

static int16_t acepta(array_t *, array_t *) { return 1; }
static int s_chequeos = 0;
// Refuses the first call and accepts from the second on. The counter is static, so a test must set
// it to 0 before use.
static int16_t segunda_vez(array_t *, array_t *) { return ++s_chequeos >= 2 ? 1 : 0; }

TEST_F(Graficos, LimitesDelGrafico)
{
    array_t *p = arr_Crear(0, elem_PUNTO2D, 0);
    arr_AnyadirPunto2D(p, 0, 0);
    double xfin, yfin, margen;
    gr_Limites(p, 200, &xfin, &yfin, &margen);   // a new function: the item's width
    EXPECT_DOUBLE_EQ(xfin, 200);
    EXPECT_DOUBLE_EQ(yfin, 50);
    EXPECT_DOUBLE_EQ(margen, 50);
    arr_AnyadirPunto2D(p, 1, 2);
    arr_AnyadirPunto2D(p, 3, 1);
    gr_Limites(p, 200, &xfin, &yfin, &margen);
    // The last x, 3, is doubled to 6, the highest y is 2, and the margin is a quarter of the
    // width, 6 / 4 = 1.5.
    EXPECT_DOUBLE_EQ(xfin, 6);
    EXPECT_DOUBLE_EQ(yfin, 2);
    EXPECT_DOUBLE_EQ(margen, 1.5);
    EXPECT_DOUBLE_EQ(gr_ValorEn(p, 6), 1);   // the last segment goes from (3, 1) to (6, 1)
    // Halfway from (1, 2) to (3, 1), so 2 - 0.5 = 1.5.
    EXPECT_DOUBLE_EQ(gr_ValorEn(p, 2), 1.5);
    EXPECT_DOUBLE_EQ(gr_ValorEn(p, 0.5), 1);
    arr_Destruir(p);
}

TEST_F(Graficos, CancelarNoTocaLosDatos)
{
    funcion("uno", {{0, 0}, {1, 2}});
    // The pointers are kept to check that cancelling leaves the very same arrays, not equal
    // copies.
    array_t *n0 = nombres, *v0 = valores;
    guion.paso([] {
        GuionPrueba::clic_id(2);   // a new function
    });
    // A separate step, so the click has been handled and the list already shows the added function
    // when Escape discards it.
    guion.paso([&] {
        EXPECT_EQ(li_GetNumLineas(item(5)), 2);
        plat_entrada_tecla(PLAT_VK_ESCAPE);
    });
    EXPECT_EQ(edita(acepta, nullptr), 0);
    EXPECT_EQ(nombres, n0);
    EXPECT_EQ(valores, v0);
    EXPECT_EQ(arr_GetNumElementos(nombres), 1u);
    EXPECT_EQ(puntos(0), (std::vector<std::pair<double, double>>{{0, 0}, {1, 2}}));
}

TEST_F(Graficos, AceptarDevuelveLasFuncionesEditadas)
{
    funcion("uno", {{0, 0}, {1, 2}, {3, 1}});
    std::string titulo;
    bool visibles = false;
    guion.paso([&] {
        titulo = dlg_GetDlogPtr()->titulo;
        visibles = dlg_ItemVisible(item(10)) && dlg_ItemVisible(item(9));
        // x of the second point past the third: the points are sorted again
        qitem lv = item(9);
        // Row 1, column 0 is the x of (1, 2). With 4 typed there the points are (0, 0), (4, 2),
        // (3, 1), which sorting turns into (0, 0), (3, 1), (4, 2).
        li_SetCeldaActual(lv, 1, 0);
        li_EditaCelda(dlg_GetDlogPtr(), lv, "4");
        li_AceptaEdicion(dlg_GetDlogPtr(), lv);
        GuionPrueba::clic_id(2);   // a second function with the point (0, 0)
    });
    guion.paso([] { GuionPrueba::clic_id(0); });
    uint16_t actual = 0;
    EXPECT_EQ(edita(acepta, &actual), 1);
    // The name was passed in lower case; the title shows it in capitals.
    EXPECT_EQ(titulo, "ESPECTRO");
    EXPECT_TRUE(visibles);
    ASSERT_EQ(arr_GetNumElementos(nombres), 2u);
    EXPECT_EQ(puntos(0), (std::vector<std::pair<double, double>>{{0, 0}, {3, 1}, {4, 2}}));
    EXPECT_EQ(puntos(1), (std::vector<std::pair<double, double>>{{0, 0}}));
    // A new function is named with message 149 and its position counted from 1, here 2.
    std::string esperado = std::string(msg_texto(ENTORNO_RECURSOS, 149)) + " - 2";
    EXPECT_EQ(arr_GetCADENA(nombres, 1), esperado);
    EXPECT_EQ(actual, 0);
}

TEST_F(Graficos, ElChequeoMantieneAbierto)
{
    funcion("uno", {{0, 0}});
    funcion("dos", {{0, 1}, {2, 2}});
    s_chequeos = 0;
    int16_t mostradas = -1;
    guion.paso([] { plat_entrada_tecla(PLAT_VK_RETURN); });   // refused by the check
    // This step is reached only if the refusal left the dialog open.
    guion.paso([&] {
        mostradas = li_GetNumLineas(item(9));   // function 1 was preselected: two points
        plat_entrada_tecla(PLAT_VK_RETURN);
    });
    uint16_t actual = 1;
    EXPECT_EQ(edita(segunda_vez, &actual), 1);
    EXPECT_EQ(s_chequeos, 2);
    EXPECT_EQ(mostradas, 2);
    EXPECT_EQ(actual, 1);
    // without functions the point list and the graph stay hidden
    arr_Destruir(nombres);
    // The members are given new empty arrays at once, because edita and TearDown both use them.
    gr_LiberaValores(valores);
    nombres = arr_Crear(0, elem_CADENA, 0);
    valores = arr_Crear(0, elem_PUNTERO, 0);
    bool oculto = false;
    int pitidos = 0;
    guion.paso([&] {
        oculto = !dlg_ItemVisible(item(10)) && !dlg_ItemVisible(item(6));
        int antes = plat_num_pitidos();
        GuionPrueba::clic_id(3);   // nothing to remove: a beep
        // The beep comes after this step ends, so the count starts at minus the old total and the
        // next step adds the new one: 4 before and 5 after give -4 + 5 = 1.
        pitidos = -antes;
    });
    guion.paso([&] {
        pitidos += plat_num_pitidos();
        plat_entrada_tecla(PLAT_VK_ESCAPE);
    });
    EXPECT_EQ(edita(acepta, nullptr), 0);
    EXPECT_TRUE(oculto);
    EXPECT_EQ(pitidos, 1);
}

TEST_F(Graficos, IntroducirUnPunto)
{
    double x = 1, y = 2;
    guion.paso([] {
        dlg_SetTextoItem(dlg_GetDlogPtr(), item(3), "12.5");
        dlg_SetTextoItem(dlg_GetDlogPtr(), item(4), "7");
        GuionPrueba::clic_id(0);
    });
    EXPECT_EQ(dlg_IntroducePunto(&x, &y), 1);
    EXPECT_DOUBLE_EQ(x, 12.5);
    EXPECT_DOUBLE_EQ(y, 7);
    std::string visto;
    // Opened again, the dialog starts from the caller's values, and Escape leaves them as they
    // were.
    guion.paso([&] {
        visto = dlg_GetTextoItem(item(3));
        plat_entrada_tecla(PLAT_VK_ESCAPE);
    });
    EXPECT_EQ(dlg_IntroducePunto(&x, &y), 0);
    EXPECT_EQ(visto, "12.5");
    EXPECT_DOUBLE_EQ(x, 12.5);
}

// Makes a new array at each call and hands it over through pts without keeping it.
static int16_t tres_puntos(qdlog, qitem, array_t **pts, int16_t *selec)
{
    *pts = arr_Crear(0, elem_PUNTO2D, 0);
    arr_AnyadirPunto2D(*pts, 0, 0);
    arr_AnyadirPunto2D(*pts, 1, 2);
    arr_AnyadirPunto2D(*pts, 3, 1);
    *selec = -1;
    return 1;
}

TEST_F(Graficos, ElGraficoSigueLosPuntosYSigueHorizontal)
{
    plat_dc_t *dc = plat_ventana_dc(principal);
    plat_hwnd_t hv;
    plat_dc_t *dcv;
    // hv and dcv receive what was active before; they go back to bucle_RestauraVentana before dc
    // is released.
    bucle_ActivaVentana(principal, dc, &hv, &dcv);
    qdlog d = dlg_CreaDlogSinVentana(0, 0, 0, 0, "T", 7, 0);
    qitem it = dlg_NuevoItemSinVentana(d, nullptr, 10, 0, 0, 0, 0, 1, "", 7, _UserItem, nullptr, nullptr);
    it->ritem = {100, 100, 500, 400};
    gr_DefineGrafico(d, it, "T", "Sa", tres_puntos);
    EXPECT_FALSE(dlg_ItemHabilitado(it));
    gr_DibujaGrafico(d, it);
    // the same scale: world (0, 0)-(7.5, 2) on the item less 25 pixels above and 15 below
    e0_VentanaPixels(100, 400 - 15, 500, 100 + 25, 0);
    // The width 7.5 is the limit 6 plus the margin 1.5 that gr_Limites gives for these points.
    e0_VentanaMetros(0, 0, 7.5, 2, 0);
    // Looks for the colour in the 3 by 3 pixels around a world point, so that rounding to pixels
    // doesn't decide the result.
    auto tinta = [&](double x, double y, int16_t color) {
        e0_PuntoAPixels(&x, &y);
        // The scale counts y upwards and the screen downwards, hence the flip.
        int px = static_cast<int>(x), py = d_YSIZE() - 1 - static_cast<int>(y);
        for (int dx = -1; dx <= 1; dx++)
            for (int dy = -1; dy <= 1; dy++)
                if (plat_dc_lee_pixel(dc, px + dx, py + dy) == pal_Color(color)) return true;
        return false;
    };
    EXPECT_TRUE(tinta(0.5, 1, 4));    // the first segment, (0, 0) to (1, 2)
    EXPECT_TRUE(tinta(2, 1.5, 4));    // the second, to (3, 1)
    EXPECT_TRUE(tinta(5, 1, 4));      // the last value carried on to x = 6
    // x = 7 still lies inside the 7.5 wide window, so the blank shows that the line ends at 6 and
    // is not just cut off by the edge.
    EXPECT_FALSE(tinta(7, 1, 4));     // and no further
    EXPECT_TRUE(tinta(0, 1, 1));      // the y axis
    dlg_LiberaDlog(d);
    bucle_RestauraVentana(principal, dc, hv, dcv);
    plat_ventana_libera_dc(principal, dc);
}

}   // namespace
