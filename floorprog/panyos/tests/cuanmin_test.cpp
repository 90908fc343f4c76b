// Tests of the minimum-quantity and usual-floor coefficient dialogs by their
// items: clamping and formats, the copies of dialog 230, what acceptance
// stores and when it reports a change.
#include "cuanmin.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "../../tests/cajas_dialogo.h"
#include "dialogos.h"
#include "prueba_informes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planta.h"
#include "textuni.h"
#include "velkmsg.h"

namespace {

// SetUp opens the base fixture, the catalogue, the screen and the dialog boxes in that order.
// TearDown closes them in reverse, so each is released while those it was opened after still
// stand.
class Cuanmin : public PruebaPlanta {
protected:
    pantalla_planta_t pantalla_;
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
    }
    void TearDown() override
    {
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        msg_selecciona_catalogo(NULL, -1);
        PruebaPlanta::TearDown();
    }
    static std::string texto(qdlog d, int16_t id) { return dlg_GetTextoItem(dlg_GetItem(d, id)); }
    // Stands in for the user's typing: it puts the text in the item and then calls the item
    // function directly with a null event, so clamping, formatting and copying are done by the
    // time it returns.
    static void teclea(qdlog d, int16_t id, const char *t, dlg_func_item_t f)
    {
        qitem it = dlg_GetItem(d, id);
        dlg_SetTextoItem(d, it, t);
        f(d, it, nullptr);
    }
};

TEST_F(Cuanmin, CuantiasAcotadasEnSuFormato)
{
    double c[5] = {0.1, 0.2, 0.3, 0.4, 0.5};
    // The values before the dialog, kept apart because cuanmin_toma overwrites c.
    const double g[5] = {0.1, 0.2, 0.3, 0.4, 0.5};
    qdlog d = cuanmin_crea_dialogo(c);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(texto(d, 3), "0.200");
    EXPECT_EQ(texto(d, 6), "0.50");
    // Accepting without changes leaves the flag as it was.
    int16_t cambios = 0;
    cuanmin_toma(d, c, g, &cambios);
    EXPECT_EQ(cambios, 0);
    // -0.5, 7 and 1e30 lie outside 0 to 1 and end on its limits, while 0.12345 only loses digits.
    // Items 3 and 5 show three decimals, items 2 and 4 two.
    struct caso {
        int16_t item;
        const char *tecleado, *mostrado;
    } casos[] = {{2, "-0.5", "0.00"}, {4, "7", "1.00"}, {3, "0.12345", "0.123"}, {5, "1e30", "1.000"}};
    for (const caso &k : casos) {
        teclea(d, k.item, k.tecleado, cuanmin_item);
        EXPECT_EQ(texto(d, k.item), k.mostrado) << k.tecleado;
    }
    cuanmin_toma(d, c, g, &cambios);
    EXPECT_EQ(cambios, 1);
    EXPECT_EQ(c[0], 0.0);
    // What is stored is the value as shown, 0.123, and not the 0.12345 that was typed.
    EXPECT_DOUBLE_EQ(c[1], 0.123);
    EXPECT_EQ(c[2], 1.0);
    dlg_LiberaDlog(d);
}

TEST_F(Cuanmin, CuantiaDeAlveoplacas)
{
    const double guardado = 0.25;
    double v = 0.25;
    qdlog d = cuanmin_crea_dialogo_alveoplaca(v);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(texto(d, 2), "0.25");
    int16_t cambios = 0;
    // Goes through the function the dialog itself attached to the item, so this also checks that
    // one is attached and clamps 3 to 1.00.
    teclea(d, 2, "3", [](qdlog q, qitem it, qevt e) -> int16_t { return it->func(q, it, e); });
    EXPECT_EQ(texto(d, 2), "1.00");
    cuanmin_toma_alveoplaca(d, &v, &guardado, &cambios);
    EXPECT_EQ(v, 1.0);
    EXPECT_EQ(cambios, 1);
    dlg_LiberaDlog(d);
}

// Types into dialog 230, follows the copies between its items, and then checks the stored record.
// The order matters: the table of edge cases overwrites several items, so they are typed again
// before forusual_toma reads them.
TEST_F(Cuanmin, CoeficientesDeForjadosUsualesConSusCopias)
{
    coefs_armados_forjados_t c{};
    c.coef_Canto_de_TramoExterior = 2.5;
    c.coef_LongitudExtremo_de_TramoExterior = 0.25;
    c.coef_LongitudInterior_de_TramoExterior[0] = 0.2;
    // Entries [1] and [2] start equal, here and in coef_Longitud_de_TramoInterior. The 0.45 typed
    // in item 5 must later reach both of them.
    c.coef_LongitudInterior_de_TramoExterior[1] = c.coef_LongitudInterior_de_TramoExterior[2] = 0.3;
    c.coef_Longitud_de_TramoInterior[0] = 0.15;
    c.coef_Longitud_de_TramoInterior[1] = c.coef_Longitud_de_TramoInterior[2] = 0.2;
    c.coef_LongitudTramoVuelo[0] = 1.0;
    c.coef_LongitudTramoVuelo[1] = 0.5;
    c.coef_LongitudTramoVuelo[2] = 0.0;
    c.longitud_TramoInterior_SeparacionExtremos = 0.1;
    const coefs_armados_forjados_t g = c;
    qdlog d = forusual_crea_dialogo(&c, FALSO);
    ASSERT_NE(d, nullptr);
    // The title is compared with the catalogue's own text, so rewording the message does not break
    // the test.
    EXPECT_STREQ(d->titulo, msg_texto(TU_CATALOGO_UNIDIR, 1738));
    EXPECT_EQ(texto(d, 2), "2.50");
    EXPECT_EQ(texto(d, 12), "0.30");
    int16_t cambios = 0;
    forusual_toma(d, &c, &g, &cambios);
    EXPECT_EQ(cambios, 0);
    teclea(d, 2, "12.5", forusual_regla_item);   // any value
    teclea(d, 5, "0.45", forusual_regla_item);
    teclea(d, 7, "4", forusual_regla_item);      // clamped
    // Item 2 has no upper limit of 1, so 12.5 stays. Items 12 and 11 were not typed: they repeat
    // items 5 and 7, the latter after its 4 was cut to 1.00.
    EXPECT_EQ(texto(d, 2), "12.5");
    EXPECT_EQ(texto(d, 12), "0.45");
    EXPECT_EQ(texto(d, 11), "1.00");
    // The rule's edges: items above 2 only, and the copies of 5, 6 and 7.
    const struct {
        int16_t id;
        const char *tecleado, *visto;
        int16_t copia;
    } reglas[] = {{3, "1.5", "1.00", 0}, {4, "-0.2", "0.00", 0}, {6, "0.375", "0.38", 10},
                  {8, "0.999", "1.00", 0}, {2, "1.5", "1.50", 0}};
    for (const auto &r : reglas) {
        teclea(d, r.id, r.tecleado, forusual_regla_item);
        EXPECT_EQ(texto(d, r.id), r.visto) << r.id << " " << r.tecleado;
        if (r.copia != 0) {
            EXPECT_EQ(texto(d, r.copia), r.visto) << r.id;
        }
    }
    // Back to what was typed before the table.
    for (const auto &[id, t] : {std::pair<int16_t, const char *>{2, "12.5"}, {3, "0.25"}, {4, "0.2"}, {6, "0.15"}, {8, "0.5"}})
        teclea(d, id, t, forusual_regla_item);
    // The table left items 5 and 7 alone, so their 0.45 and 1.00 are still there to be stored.
    forusual_toma(d, &c, &g, &cambios);
    EXPECT_EQ(cambios, 1);
    // The spans are drawn from the resources without a report.
    ASSERT_NE(d->fdib, nullptr);
    // The screen is blanked first so that the pixels counted below come from this drawing alone.
    pantalla_planta_blanco();
    EXPECT_TRUE(prueba_informes([&] { d->fdib(d); }).empty());
    int tinta = 0;
    // Lifts the clip rectangle before the whole screen is read back pixel by pixel.
    plat_dc_clip_rect(bucle_GetHDC(), nullptr);
    for (int y = 0; y < d_YSIZE(); y++)
        for (int x = 0; x < d_XSIZE(); x++) tinta += plat_dc_lee_pixel(bucle_GetHDC(), x, y) != 0xFFFFFFu;
    EXPECT_GT(tinta, 100);
    EXPECT_EQ(c.coef_Canto_de_TramoExterior, 12.5);
    EXPECT_EQ(c.coef_LongitudInterior_de_TramoExterior[1], 0.45);
    EXPECT_EQ(c.coef_LongitudInterior_de_TramoExterior[2], 0.45);
    EXPECT_EQ(c.coef_Longitud_de_TramoInterior[1], 1.0);
    EXPECT_EQ(c.coef_LongitudTramoVuelo[0], 1.0);
    dlg_LiberaDlog(d);
}

}  // namespace
