// Tests of scroll-bar items and of the lookup of open dialogs.
#include "dlgextns.h"
#include "prueba_dialogo.h"

namespace {

// The fixture adds nothing to its base; it gives these tests a group name of their own.
class Barras : public PruebaDialogo {};

TEST_F(Barras, BarraDeUnElementoDeUsuario)
{
    qdlog d = dlg_CreaDlog(0, 0, 0, 0, "T", 7, 0);
    qitem u = dlg_NuevoItem(d, nullptr, 3, 8, 8, 8 + 16, 8 + 100, 1, "", 7, _UserItem, nullptr, nullptr);
    scr_CreaBarraScroll(d, u, 10, 3);
    EXPECT_EQ(u->tipo, _BarraScroll);
    ASSERT_NE(u->hWControl, nullptr);
    EXPECT_FALSE(u->flags & ITEM_OCULTO);
    plat_desplaza_info_t info = {};
    info.mascara = PLAT_SIF_ALL;
    ASSERT_TRUE(plat_desplaza_info(u->hWControl, PLAT_SB_CTL, &info));
    // Ten positions run from 0 to 9, hence max 10 - 1, and a page of 3 leaves room for the
    // position 5 set below.
    EXPECT_EQ(info.max, 9);
    EXPECT_EQ(info.pagina, 3u);
    scr_SetPosicion(d, u, 5);
    EXPECT_EQ(scr_GetPosicion(u), 5);
    // Range 4 with page 4 leaves nowhere to scroll, so the earlier position 5 must drop to 0 as
    // the bar hides.
    scr_SetRango(d, u, 4, 4);   // the page holds it all: hidden
    EXPECT_TRUE(u->flags & ITEM_OCULTO);
    EXPECT_EQ(scr_GetPosicion(u), 0);
    EXPECT_EQ(scr_AnchoBarraScroll(), plat_metrica_sistema(PLAT_SM_CXVSCROLL));
    auto cajas = prueba_informes([&] { scr_CreaBarraScroll(d, dlg_GetItem(d, 3), 1, 1); });
    EXPECT_TRUE(cajas.empty());   // already a bar: made again
    dlg_LiberaDlog(d);
}

TEST_F(Barras, DialogoAbiertoYNivelDeTextos)
{
    auto cajas = prueba_informes([&] { EXPECT_EQ(dlg_BuscaDlogAbierto(77), nullptr); });
    EXPECT_EQ(cajas.size(), 1u);
    qdlog d = dlg_CreaDlogSinVentana(0, 0, 0, 0, "T", 7, 0);
    // A count of groups can't be negative, so -5 proves that the call below wrote the field.
    d->extension = -5;
    dlg_GuardaNivelTextos(d);
    EXPECT_EQ(d->extension, static_cast<int16_t>(msg_num_grupos_textos()));
    dlg_LiberaDlog(d);
}

}   // namespace
