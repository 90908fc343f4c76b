// plat_cajalista.cpp - the list box.
#include "plat_cajalista.h"

#include <cstring>

static plat_lresult_t proc_cajalista(plat_hwnd_t h, uint32_t m, plat_wparam_t wp, plat_lparam_t lp)
{
    return plat_proc_defecto(h, m, wp, lp);
}

BOOL plat_cajalista_estado(plat_hwnd_t, plat_cajalista_estado_t *e)
{
    if (e) memset(e, 0, sizeof *e);
    return FALSO;
}

void plat_cajalista_registra(void)
{
    plat_clase_t c{};
    c.cursor = plat_cursor_sistema(PLAT_IDC_FLECHA);
    c.estilo = PLAT_CS_DBLCLKS;
    c.nombre = PLAT_CLASE_CAJALISTA;
    c.proc = proc_cajalista;
    plat_clase_registra(&c);
}
