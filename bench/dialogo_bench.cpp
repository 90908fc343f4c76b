// A dialog of 150 items read from a set of 1,000 records, run, typed into
// and ended: the time to read, build and paint it the first time, and the
// time of each of 2,000 keys typed into an edit field through the message
// filter, the keyboard buffer and the run loop (letters and backspaces, so
// that every key changes the field).  Three runs, each printed.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "banco_dialogo.h"
#include "bucledlg.h"
#include "dialogos.h"
#include "dxcolor.h"
#include "dxenlace.h"
#include "fuentes.h"
#include "plat_entrada.h"
#include "plat_ventana.h"
#include "recurgen.h"
#include "rescomp.h"
#include "velkconf.h"

namespace {

using reloj = std::chrono::steady_clock;

struct medida_t {
    reloj::time_point inicio, pintado, tecleado;
    int llamadas = 0;
    int teclas = 0;
    qitem edicion = nullptr;
};
medida_t s_m;

const int NUM_TECLAS = 2000;

// Runs after each repaint of the dialog: the first one ends the first paint.
void al_pintar(qdlog)
{
    if (s_m.pintado != reloj::time_point{}) return;
    s_m.pintado = reloj::now();
    // 30 letters, then letters and backspaces in turn: every key changes the field
    for (int i = 0; i < NUM_TECLAS; i++)
        plat_entrada_tecla(i < 30 || i % 2 == 0 ? static_cast<uint16_t>('A' + i % 26) : static_cast<uint16_t>(PLAT_VK_BACK));
}

int16_t func_dialogo(qdlog, qevt e)
{
    ++s_m.llamadas;
    if (e->tipo == _EVT_KEYB) s_m.teclas++;
    if (s_m.llamadas > 1 && plat_entrada_pendientes() == 0 && s_m.teclas >= NUM_TECLAS) {
        s_m.tecleado = reloj::now();
        dlg_TerminaDlog(1);
    }
    return 1;
}

plat_lresult_t proc_principal(plat_hwnd_t h, uint32_t m, plat_wparam_t w, plat_lparam_t l)
{
    return plat_proc_defecto(h, m, w, l);
}

std::string fuente_del_conjunto()
{
    std::string f;
    for (int i = 0; i < 999; i++) f += "STRING " + std::to_string(i) + "\n  \"texto de relleno " + std::to_string(i) + "\"\nFIN\n";
    f += "DIALOGO 2000\n  TITULO \"Prueba de rendimiento\"\n  COLORES 7 0\n  ITEM 0 \"_Aceptar\" 0 0 1 0\n"
         "  ITEM 1 \"_Cancelar\" 0 12 1 0\n  ITEM 6 \"[40]\" 1 0 1 0\n";
    for (int i = 3; i < 150; i++) {
        int fila = 2 + (i - 3) / 6, col = ((i - 3) % 6) * 14;
        int tipo = (i % 3 == 0) ? 5 : (i % 3 == 1) ? 3 : 2;
        f += "  ITEM " + std::to_string(tipo) + " \"Elem " + std::to_string(i) + "\" " + std::to_string(fila) + " " +
             std::to_string(col) + " 1 0\n";
    }
    f += "FIN\n";
    return f;
}

}   // namespace

int main()
{
    std::filesystem::path bralden = banco_bralden();
    std::vector<uint8_t> bytes;
    std::string error;
    if (!resc_compila(fuente_del_conjunto(), "BENCH.00.txt", &bytes, &error)) {
        fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::ofstream((bralden / "BENCH.r00").string(), std::ios::binary).write(reinterpret_cast<const char *>(bytes.data()),
                                                                            static_cast<std::streamsize>(bytes.size()));
    std::ofstream((bralden / "BENCH.t01").string(), std::ios::binary).write("\0\0\0\0", 4);
    printf("conjunto de 1000 registros: %zu bytes\n", bytes.size());

    banco_inicia_motor(proc_principal);

    double peor_pintado = 0, peor_tecla = 0;
    for (int vuelta = 1; vuelta <= 3; vuelta++) {
        s_m = medida_t{};
        s_m.inicio = reloj::now();
        qdlog d = res_LeeDialogo("/usr/VELK/BRALDEN/BENCH", 2000, 1);
        if (d == nullptr) return 1;
        dlg_SetFuncDlog(d, func_dialogo);
        dlg_SetFuncDib(d, al_pintar);
        d->itemFoco = dlg_GetItem(d, 2);
        int16_t r = dlg_EjecutaDlog(d);
        size_t escrito = strlen(dlg_GetTextoItem(dlg_GetItem(d, 2)));
        dlg_LiberaDlog(d);
        double ms_pintado = std::chrono::duration<double, std::milli>(s_m.pintado - s_m.inicio).count();
        double us_tecla = std::chrono::duration<double, std::micro>(s_m.tecleado - s_m.pintado).count() / NUM_TECLAS;
        printf("vuelta %d: leer, construir y primer pintado %.2f ms; %d teclas, %.2f us cada una; "
               "resultado %d, %zu caracteres en el campo\n",
               vuelta, ms_pintado, NUM_TECLAS, us_tecla, r, escrito);
        if (ms_pintado > peor_pintado) peor_pintado = ms_pintado;
        if (us_tecla > peor_tecla) peor_tecla = us_tecla;
    }
    printf("peor: %.2f ms hasta el primer pintado (objetivo < 20 ms), %.2f us por tecla (objetivo < 50 us)\n",
           peor_pintado, peor_tecla);
    res_CierraRecursos();
    return 0;
}
