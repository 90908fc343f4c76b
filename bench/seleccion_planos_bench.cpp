// The plan selection dialog on the plan list of a large job (20 storeys,
// 500 columns a floor): 500 plans, floor plans of each group and column
// details of each floor range.  Timed: the call until the dialog turns
// with its table filled, 100 option changes (a plan made current, its
// divisor typed and stored), and the list saved.  Aims: opening under
// 300 ms, a change under 5 ms, saving under 50 ms.  The clock is virtual,
// so the timer that drives the steps costs no wait.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "banco_dialogo.h"
#include "bucledlg.h"
#include "defplano.h"
#include "dlginfo.h"
#include "dlgselpl.h"
#include "listaitm.h"
#include "planos.h"
#include "plat_reloj.h"
#include "plat_ventana.h"
#include "recurgen.h"
#include "tipopl.h"
#include "tplopc.h"
#include "velkperi.h"
#include "velkspy.h"

namespace {

using reloj = std::chrono::steady_clock;
const uintptr_t TEMPORIZADOR = 78;
const int PLANOS = 500, CAMBIOS = 100, PLANTAS = 20;
int s_paso = 0;
reloj::time_point s_t0, s_abierto, s_antes, s_despues;

plat_lresult_t proc_principal(plat_hwnd_t h, uint32_t m, plat_wparam_t w, plat_lparam_t l)
{
    // Only the benchmark's own timer drives the steps; every other message takes the default path.
    if (m != PLAT_WM_TIMER || w != TEMPORIZADOR) return plat_proc_defecto(h, m, w, l);
    qdlog d = dlg_GetDlogPtr();
    // With no dialog up yet, the tick does nothing. A different dialog is ended without using up
    // s_paso, so a later tick still finds the plan dialog at its first step.
    if (d == nullptr || d->id != DLGSELPL_DIALOGO) {
        if (d != nullptr) dlg_TerminaDlog(0);   // a box: closed
        return 0;
    }
    // The measurements run on the first tick that finds the dialog. main puts s_paso back to 0
    // before each round, or later rounds would measure nothing.
    if (s_paso++ == 0) {
        s_abierto = reloj::now();
        s_antes = reloj::now();
        qitem lista = dlg_GetItem(d, DLGSELPL_LISTA);
        for (int k = 0; k < CAMBIOS; k++) {
            const int16_t lin = (int16_t)((k * 7) % PLANOS);
            li_SetCeldaActual(lista, lin, 2);
            // The handlers are called directly, first for the list and then for the edited field,
            // since no user input arrives to trigger them.
            dlgselpl_func_item(d, lista, nullptr);
            const plano_t &p = dlgselpl_lista_trabajo()->lista[lin];
            // The kind of plan on the line decides which field holds its divisor, so the type is
            // read from the working list after the line is made current.
            const int16_t id = p.tipo == PLANO_PLANTA ? DLGSELPL_ESCALA : DLGSELPL_ESCALA_H;
            dlg_SetTextoItem(d, dlg_GetItem(d, id), std::to_string(50 + k % 50).c_str());
            dlgselpl_func_item(d, dlg_GetItem(d, id), nullptr);
        }
        s_despues = reloj::now();
    }
    // Ending the dialog lets the blocking call in main return. It stands outside the first-step
    // test, so a further tick on the dialog ends it as well.
    dlg_TerminaDlog(0);
    return 0;
}

void lista_grande(tipo_plano_t *t)
{
    t->numero = PLANOS;
    t->lista = static_cast<plano_t *>(mem_calloc(PLANOS, sizeof(plano_t)));
    for (int i = 0; i < PLANOS; i++) {
        plano_t &p = t->lista[i];
        p.tipo = i % 2 == 0 ? PLANO_PLANTA : DESPIECE_PILARES;
        // The type is set before this call, and the device, the drawing flag and the floors after
        // it, so that the defaults can't overwrite them.
        tpl_plano_por_defecto(&p, 1);
        p.periferico = i % 3;
        p.dibujar = CIERTO;
        // Plans come in pairs, a floor plan and a column detail for the same floor: i = 0 and 1
        // give floor 1, i = 38 and 39 floor 20, and i = 40 starts again at floor 1.
        const uint16_t a = (uint16_t)(1 + (i / 2) % PLANTAS);
        // The floors live in a union, so the member written has to match the type.
        if (p.tipo == PLANO_PLANTA) p.u.pl_planta.inicial = p.u.pl_planta.final = a;
        else p.u.desp_pil.inicial = p.u.desp_pil.final = a;
    }
}

}   // namespace

int main()
{
    banco_bralden();
    // Only the platform clock becomes virtual; the figures come from steady_clock and remain real
    // time.
    plat_reloj_pon_modo(PLAT_RELOJ_VIRTUAL);
    plat_hwnd_t principal = banco_inicia_motor(proc_principal);
    res_InicRecursos(ENTORNO_RECURSOS, 1);
    std::filesystem::create_directories(banco_unidad().en("usr/VELK/PLANOS"));
    std::filesystem::create_directories(banco_unidad().en("DATOS/OBRA.DAT"));
    std::ofstream(banco_unidad().en("impresoras.ini")) << "[devices]\nLaser=VIRTUAL,LPT1:\n";
    setenv("VELK_IMPRESORAS", banco_unidad().en("impresoras.ini").c_str(), 1);
    perif_formatos_defecto();
    // Three devices are defined, matching the indices 0 to 2 that lista_grande hands out.
    std::ofstream(banco_unidad().en("usr/VELK/PLANOS/perifwin.cfg"), std::ios::binary)
        << "4\r\n3\r\n1\r\n"
           "DXF 1\r\nDXF\r\n0\r\ncon_marco\r\nsin_limites\r\n\\CAD\r\n%%c\r\n1\r\nmonotxt\r\ncompatible_autocad\r\n1\r\n"
           "DXF 2\r\nDXF\r\n1\r\ncon_marco\r\nsin_limites\r\n\\CAD\r\n%%c\r\n1\r\nmonotxt\r\ncompatible_autocad\r\n1\r\n"
           "DXF 3\r\nDXF\r\n2\r\ncon_marco\r\nsin_limites\r\n\\CAD\r\n%%c\r\n1\r\nmonotxt\r\ncompatible_autocad\r\n1\r\n";
    lista_planos_planta_t tipos = {};
    defplano_lee_planta(&tipos);
    int16_t visibles[NUM_TIPOS_PLANO] = {};
    for (int k : {DESPIECE_PILARES, PLANO_PLANTA, PLANO_VIGAS, CUADRO_PILARES, PLANO_CARGAS}) visibles[k] = 1;
    double abrir = 1e9, cambio = 1e9, grabar = 1e9;
    for (int vuelta = 0; vuelta < 3; vuelta++) {
        tipo_plano_t t = {};
        lista_grande(&t);
        s_paso = 0;
        // The timer has to be running before the dialog call, which blocks until a tick ends the
        // dialog.
        plat_temporizador_pon(principal, TEMPORIZADOR, 10);
        s_t0 = reloj::now();
        dlgselpl_selecciona_planos(&t, PLANTAS, PLANTAS, &tipos, 0, nullptr, NUM_TIPOS_PLANO, visibles, 0, nullptr,
                                   nullptr, nullptr, "LPL", "/DATOS/OBRA.DAT", BATCH_NO, nullptr);
        plat_temporizador_quita(principal, TEMPORIZADOR);
        const reloj::time_point g0 = reloj::now();
        dlgselpl_graba_planos(nullptr, nullptr, "/DATOS/OBRA.DAT", "LPL", &t, nullptr);
        const reloj::time_point g1 = reloj::now();
        tpl_libera_tipo_plano(&t);
        // Each figure keeps its own minimum over the three rounds, so the three printed values may
        // come from different rounds.
        abrir = std::min(abrir, std::chrono::duration<double, std::milli>(s_abierto - s_t0).count());
        cambio = std::min(cambio, std::chrono::duration<double, std::milli>(s_despues - s_antes).count() / CAMBIOS);
        grabar = std::min(grabar, std::chrono::duration<double, std::milli>(g1 - g0).count());
    }
    defplano_libera_planta(&tipos);
    printf("%d planos: abrir el dialogo %.2f ms (objetivo < 300 ms); un cambio de opcion %.3f ms (objetivo < 5 ms); "
           "grabar la lista %.2f ms (objetivo < 50 ms)\n",
           PLANOS, abrir, cambio, grabar);
    return 0;
}
