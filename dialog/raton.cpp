// raton.cpp - the mouse state: last position and button.
#include "raton.h"

#include "dxenlace.h"
#include "plat_caja.h"
#include "plat_pantalla.h"

// Keeps the last mouse position and button in file statics that rat_Mensaje updates from window
// messages and rat_Posicion reads back on demand, turning the stored row into one counted from the
// bottom.
static uint16_t s_x = 0, s_y = 0;
static int16_t s_estado = 0;

int16_t rat_Inicializa(void)
{
    int16_t n = static_cast<int16_t>(plat_metrica_sistema(PLAT_SM_CMOUSEBUTTONS));
    s_x = s_y = 0;
    s_estado = 0;
    // A count of zero with a mouse present is reported as two buttons.
    if (n == 0 && plat_metrica_sistema(PLAT_SM_MOUSEPRESENT)) n = 2;
    return n;
}

void rat_Mensaje(uint32_t msg, plat_wparam_t, plat_lparam_t lparam)
{
    switch (msg) {
    case PLAT_WM_MOUSEMOVE:
        s_x = PLAT_PALABRA_BAJA(lparam);
        s_y = PLAT_PALABRA_ALTA(lparam);
        s_estado = 0;
        break;
    case PLAT_WM_LBUTTONDOWN: case PLAT_WM_RBUTTONDOWN: case PLAT_WM_MBUTTONDOWN:
        // The three button-down messages lie three apart, so 0x201, 0x204 and 0x207 give 1, 2 and
        // 3.
        s_estado = static_cast<int16_t>((msg - 0x201) / 3 + 1);
        break;
    case PLAT_WM_LBUTTONUP: case PLAT_WM_RBUTTONUP: case PLAT_WM_MBUTTONUP:
        s_estado = 0;
        break;
    case PLAT_WM_LBUTTONDBLCLK: case PLAT_WM_RBUTTONDBLCLK: case PLAT_WM_MBUTTONDBLCLK:
        plat_pitido(PLAT_PITIDO_SIMPLE);
        break;
    default:
        break;
    }
}

char rat_Posicion(int16_t *x, int16_t *y)
{
    if (x != NULL) *x = static_cast<int16_t>(s_x);
    if (y != NULL) *y = static_cast<int16_t>(d_YSIZE() - 1 - s_y);
    return static_cast<char>('0' + s_estado);
}
