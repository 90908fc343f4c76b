// Lists of 8 columns and 1,000 and 30,000 lines: the time to build the
// dialog and paint it the first time, and the time of 1,000 Page Down keys
// sent to the list's editor (each one moves the current cell, scrolls and
// draws the view).  The cost of a page must not grow with the lines: the
// drawing follows the visible cells only.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "banco_dialogo.h"
#include "bucledlg.h"
#include "dialogos.h"
#include "dxcolor.h"
#include "dxenlace.h"
#include "fuentes.h"
#include "listaitm.h"
#include "plat_entrada.h"
#include "plat_ventana.h"
#include "recurgen.h"
#include "velkconf.h"

namespace {

using reloj = std::chrono::steady_clock;
double s_valor = 0;
int16_t s_entero = 0;

void *dato(int16_t, int16_t lin, int16_t col)
{
    if (col % 2 == 0) {
        s_entero = static_cast<int16_t>(lin + col);
        return &s_entero;
    }
    s_valor = lin * 0.25 + col;
    return &s_valor;
}

plat_lresult_t proc_principal(plat_hwnd_t h, uint32_t m, plat_wparam_t w, plat_lparam_t l)
{
    return plat_proc_defecto(h, m, w, l);
}

void mide(int16_t lineas, double *ms_abrir, double *ms_paginas)
{
    auto t0 = reloj::now();
    qdlog d = dlg_CreaDlog(0, 0, 0, 0, "Lista", 7, 0);
    dlg_NuevoItem(d, nullptr, 0, 8, 8, 0, 0, 1, "Aceptar", 7, _BotonOK, nullptr, nullptr);
    qitem it = dlg_NuevoItem(d, nullptr, 5, 8, 40, 8 + 700, 40 + 400, 1, "Tabla", 7, _ListaItem, nullptr, nullptr);
    dx_columna_t cols[8];
    for (int c = 0; c < 8; c++) cols[c] = {"Col", 8, c % 2 == 0 ? 'i' : 'd', 1, c % 2 == 0 ? "%d" : "%.2f"};
    li_CreaLista(d, it, 8, cols, FALSO);
    li_DefineLineas(it, lineas, dato, nullptr);
    plat_ventana_mueve(d->hdlg, 0, 0, 800, 500, FALSO);
    plat_ventana_muestra(d->hdlg, PLAT_SW_SHOW);
    plat_ventana_habilita(d->hdlg, CIERTO);
    plat_ventana_actualiza(d->hdlg);
    qlista l = li_Lista(it);
    plat_ventana_actualiza(l->hceldas);
    li_RedibujaCeldas(it, 0, 0, 0, 0);
    auto t1 = reloj::now();
    plat_ventana_pon_foco(l->edtext);
    for (int k = 0; k < 1000; k++) {
        if (l->edlin + l->nvisibles >= l->nlineas) li_SetCeldaActual(it, 0, 0);
        plat_mensaje_envia(l->edtext, PLAT_WM_KEYDOWN, PLAT_VK_NEXT, 0);
    }
    auto t2 = reloj::now();
    dlg_LiberaDlog(d);
    *ms_abrir = std::chrono::duration<double, std::milli>(t1 - t0).count();
    *ms_paginas = std::chrono::duration<double, std::milli>(t2 - t1).count();
}

}   // namespace

int main()
{
    std::filesystem::path bralden = banco_bralden();
    banco_inicia_motor(proc_principal);

    double pagina[2] = {0, 0};
    const int16_t tamanyos[2] = {1000, 30000};
    for (int k = 0; k < 2; k++) {
        double abrir = 1e9, paginas = 1e9;
        for (int vuelta = 0; vuelta < 3; vuelta++) {
            double a, p;
            mide(tamanyos[k], &a, &p);
            if (a < abrir) abrir = a;
            if (p < paginas) paginas = p;
        }
        pagina[k] = paginas;
        printf("%d lineas: abrir y primer pintado %.2f ms (objetivo < 20 ms); 1000 avances de pagina %.2f ms "
               "(objetivo < 300 ms)\n",
               tamanyos[k], abrir, paginas);
    }
    printf("coste de una pagina con 30000 lineas frente a 1000: %.1f %% (objetivo: dentro del 20 %%)\n",
           100.0 * (pagina[1] - pagina[0]) / pagina[0]);
    return 0;
}
