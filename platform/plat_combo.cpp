// plat_combo.cpp - the drop-down-list combo box.
#include "plat_combo.h"

#include <cstring>

static plat_lresult_t proc_combo(plat_hwnd_t h, uint32_t m, plat_wparam_t wp, plat_lparam_t lp)
{
    return plat_proc_defecto(h, m, wp, lp);
}

BOOL plat_combo_estado(plat_hwnd_t, plat_combo_estado_t *e)
{
    if (e) memset(e, 0, sizeof *e);
    return FALSO;
}

void plat_combo_registra(void)
{
    plat_clase_t c{};
    c.cursor = plat_cursor_sistema(PLAT_IDC_FLECHA);
    c.estilo = PLAT_CS_DBLCLKS;
    c.nombre = PLAT_CLASE_COMBO;
    c.proc = proc_combo;
    plat_clase_registra(&c);
    c.nombre = PLAT_CLASE_COMBO_LISTA;
    plat_clase_registra(&c);
}
