// The file selection dialog on a folder of 5,000 files: the time from the
// call until the dialog turns with both lists filled and painted, and the
// time of a type-to-select key taken through the dialog's loop (the key
// buffer, the dialog's key callback, the search and the list's redraw).
// The clock is virtual, so the timer that drives the steps costs no wait.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "banco_dialogo.h"
#include "bucledlg.h"
#include "dlginfo.h"
#include "eligefic.h"
#include "listaitm.h"
#include "plat_entrada.h"
#include "plat_reloj.h"
#include "plat_ventana.h"
#include "recurgen.h"

namespace {

using reloj = std::chrono::steady_clock;
const uintptr_t TEMPORIZADOR = 77;
const int TECLAS = 200;

int s_paso = 0;
reloj::time_point s_t0, s_abierto, s_antesTeclas, s_despuesTeclas;
int16_t s_ficheros = 0;

plat_lresult_t proc_principal(plat_hwnd_t h, uint32_t m, plat_wparam_t w, plat_lparam_t l)
{
    if (m != PLAT_WM_TIMER || w != TEMPORIZADOR) return plat_proc_defecto(h, m, w, l);
    qdlog d = dlg_GetDlogPtr();
    if (d == nullptr) return 0;
    switch (s_paso++) {
    case 0:
        s_abierto = reloj::now();
        s_ficheros = li_GetNumLineas(dlg_GetItem(d, 6));
        s_antesTeclas = reloj::now();
        for (int k = 0; k < TECLAS; k++) plat_entrada_tecla(static_cast<uint16_t>('A' + k % 26));
        break;
    case 1:
        s_despuesTeclas = reloj::now();
        plat_entrada_tecla(PLAT_VK_ESCAPE);
        break;
    default: dlg_TerminaDlog(0); break;
    }
    return 0;
}

}   // namespace

int main()
{
    banco_bralden();
    plat_reloj_pon_modo(PLAT_RELOJ_VIRTUAL);
    plat_hwnd_t principal = banco_inicia_motor(proc_principal);
    res_InicRecursos(ENTORNO_RECURSOS, 1);
    std::filesystem::path datos = banco_unidad().en("DATOS");
    std::filesystem::create_directories(datos);
    for (int i = 0; i < 5000; i++) {
        char nombre[16];
        snprintf(nombre, sizeof nombre, "%c%04d.DXF", 'A' + i % 26, i);
        std::ofstream(datos / nombre) << "x";
    }
    for (int i = 0; i < 20; i++) std::filesystem::create_directories(datos / ("DIR" + std::to_string(i)));
    if (chdir(datos.c_str()) != 0) return 1;

    double abrir = 1e9, tecla = 1e9;
    for (int vuelta = 0; vuelta < 3; vuelta++) {
        elige_Reinicia();
        s_paso = 0;
        plat_temporizador_pon(principal, TEMPORIZADOR, 10);
        char ruta[VELK_MAX_PATH];
        s_t0 = reloj::now();
        dlg_EligeFichero("*.DXF", ruta, 1, 0, 98, nullptr, 1);
        plat_temporizador_quita(principal, TEMPORIZADOR);
        double a = std::chrono::duration<double, std::milli>(s_abierto - s_t0).count();
        double t = std::chrono::duration<double, std::milli>(s_despuesTeclas - s_antesTeclas).count() / TECLAS;
        if (a < abrir) abrir = a;
        if (t < tecla) tecla = t;
    }
    printf("%d ficheros: abrir el dialogo %.2f ms (objetivo < 300 ms); una tecla de busqueda %.3f ms "
           "(objetivo < 1 ms)\n",
           s_ficheros, abrir, tecla);
    return 0;
}
