// The notification area: the icons' record and the callback message their
// scripted pointer actions bring.
#include "plat_bandeja.h"

#include <gtest/gtest.h>

#include <cstring>

#include "plat_ventana_prueba.h"

namespace {

// Takes one notification icon through its whole life: added, read back, changed, clicked and
// deleted, then added again and lost with its window. Window handle and id together name the icon,
// so b serves for the repeated orders too. Pointer actions reach the window as a message of the
// number the icon chose, which is seen only after the queue is pumped.
class Bandeja : public VentanaPrueba {};

TEST_F(Bandeja, IconRecordAndCallbackMessage)
{
    const uint32_t aviso = PLAT_WM_USUARIO + 1;
    plat_hwnd_t w = superior(0, 0, 100, 100);
    bombea();
    plat_bandeja_t b{};
    b.hwnd = w;
    b.id = 0;
    b.campos = PLAT_NIF_MESSAGE | PLAT_NIF_ICON | PLAT_NIF_TIP;
    b.mensaje = aviso;
    b.icono = plat_icono_sistema(PLAT_IDI_APLICACION);
    memset(b.tip, 'x', sizeof b.tip);   // no terminator: cut to the last byte
    ASSERT_TRUE(plat_bandeja_orden(PLAT_NIM_ADD, &b));
    // The same window and id cannot be added twice.
    EXPECT_FALSE(plat_bandeja_orden(PLAT_NIM_ADD, &b));
    plat_bandeja_t leido;
    ASSERT_TRUE(plat_bandeja_busca(w, 0, &leido));
    EXPECT_EQ(strlen(leido.tip), (size_t)PLAT_BANDEJA_TIP - 1);
    EXPECT_EQ(leido.icono, b.icono);

    // The id stays 0 from the initialiser, which names the same icon. Message and icon are null
    // here too, but campos lists only the tip.
    plat_bandeja_t cambio{};
    cambio.hwnd = w;
    cambio.campos = PLAT_NIF_TIP;
    strcpy(cambio.tip, "Calculando");
    ASSERT_TRUE(plat_bandeja_orden(PLAT_NIM_MODIFY, &cambio));
    plat_bandeja_busca(w, 0, &leido);
    EXPECT_STREQ(leido.tip, "Calculando");
    EXPECT_EQ(leido.mensaje, aviso);   // fields not named stay

    g_vistos().clear();
    plat_entrada_bandeja((uintptr_t)w, 0, PLAT_WM_LBUTTONDBLCLK);
    plat_entrada_bandeja((uintptr_t)w, 5, PLAT_WM_LBUTTONDBLCLK);   // no such icon: nothing
    bombea();
    auto m = vistos({aviso});
    ASSERT_EQ(m.size(), 1u);
    // wParam carries the icon's id and lParam the pointer message.
    EXPECT_EQ(m[0].wparam, 0u);
    EXPECT_EQ(m[0].lparam, (plat_lparam_t)PLAT_WM_LBUTTONDBLCLK);

    ASSERT_TRUE(plat_bandeja_orden(PLAT_NIM_DELETE, &b));
    EXPECT_FALSE(plat_bandeja_orden(PLAT_NIM_DELETE, &b));
    EXPECT_EQ(plat_bandeja_num(), 0);
    // The refused second add and second delete are not counted.
    EXPECT_EQ(plat_bandeja_num_altas(), 1);
    EXPECT_EQ(plat_bandeja_num_bajas(), 1);

    // an icon goes with its window
    plat_bandeja_orden(PLAT_NIM_ADD, &b);
    plat_ventana_destruye(w);
    EXPECT_EQ(plat_bandeja_num(), 0);
    EXPECT_FALSE(plat_bandeja_orden(PLAT_NIM_ADD, &b));
}

}  // namespace
