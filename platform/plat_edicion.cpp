// plat_edicion.cpp - edit controls and rich edits.
#include "plat_edicion.h"

#include <cstring>
#include <string>

static std::string s_portapapeles;

static plat_lresult_t proc_edicion(plat_hwnd_t h, uint32_t m, plat_wparam_t wp, plat_lparam_t lp)
{
    return plat_proc_defecto(h, m, wp, lp);
}

BOOL plat_edicion_estado(plat_hwnd_t, plat_edicion_estado_t *estado)
{
    if (estado) memset(estado, 0, sizeof *estado);
    return FALSO;
}

void plat_edicion_pon_portapapeles(const char *texto)
{
    s_portapapeles = texto ? texto : "";
}

int plat_edicion_portapapeles(char *dest, size_t tam)
{
    if (dest == nullptr || tam == 0) return 0;
    size_t n = std::min(s_portapapeles.size(), tam - 1);
    memcpy(dest, s_portapapeles.data(), n);
    dest[n] = '\0';
    return (int)n;
}

void plat_edicion_registra(void)
{
    plat_clase_t c{};
    c.cursor = plat_cursor_sistema(PLAT_IDC_FLECHA);
    c.estilo = PLAT_CS_DBLCLKS;
    c.proc = proc_edicion;
    c.nombre = PLAT_CLASE_EDICION;
    plat_clase_registra(&c);
    c.nombre = PLAT_CLASE_RICA;
    plat_clase_registra(&c);
}
