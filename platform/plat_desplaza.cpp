// plat_desplaza.cpp - scroll bars.
#include "plat_desplaza.h"

#include <cstring>

static plat_lresult_t proc_desplaza(plat_hwnd_t h, uint32_t m, plat_wparam_t wp, plat_lparam_t lp)
{
    return plat_proc_defecto(h, m, wp, lp);
}

int32_t plat_desplaza_pon_info(plat_hwnd_t, int, const plat_desplaza_info_t *, BOOL) { return 0; }
BOOL plat_desplaza_info(plat_hwnd_t, int, plat_desplaza_info_t *) { return FALSO; }
int32_t plat_desplaza_pon_posicion(plat_hwnd_t, int, int32_t, BOOL) { return 0; }
int32_t plat_desplaza_posicion(plat_hwnd_t, int) { return 0; }
BOOL plat_desplaza_pon_rango(plat_hwnd_t, int, int32_t, int32_t, BOOL) { return FALSO; }
BOOL plat_desplaza_muestra(plat_hwnd_t, int, BOOL) { return FALSO; }
BOOL plat_desplaza_habilita(plat_hwnd_t, int, int) { return FALSO; }
BOOL plat_desplaza_estado(plat_hwnd_t, int, plat_desplaza_estado_t *e)
{
    if (e) memset(e, 0, sizeof *e);
    return FALSO;
}
void plat_desplaza_pinta_ventana(plat_hwnd_t, plat_dc_t *, const plat_rect_t *, const plat_rect_t *) {}
BOOL plat_desplaza_raton_ventana(plat_hwnd_t, int, const plat_rect_t *, uint32_t, plat_punto_t) { return FALSO; }
void plat_desplaza_olvida(plat_hwnd_t) {}

void plat_desplaza_registra(void)
{
    plat_clase_t c{};
    c.cursor = plat_cursor_sistema(PLAT_IDC_FLECHA);
    c.nombre = PLAT_CLASE_DESPLAZA;
    c.proc = proc_desplaza;
    plat_clase_registra(&c);
}
