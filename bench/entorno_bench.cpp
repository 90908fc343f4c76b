// The environment's main loop: passes with the pointer moving over the
// drawing zone (zone, model point, grid, read-outs and cursor updated each
// time), headless on the virtual clock.  Reports passes a second; the aim
// is over 20,000, so that the environment never slows a replay.
#include <benchmark/benchmark.h>

#include "banco_dialogo.h"
#include "ctrlmenu.h"
#include "dlginfo.h"
#include "entorno.h"
#include "linestat.h"
#include "menutext.h"
#include "plat_entrada.h"
#include "plat_reloj.h"
#include "plat_ventana.h"
#include "winprog.h"
#include "zonas.h"

static int s_contexto = 0;
static void salir(void *) {}

static int opcion(char, int o, void *) { return o == -1 ? -1 : 0; }

static void arranca()
{
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    banco_bralden();
    plat_reloj_pon_modo(PLAT_RELOJ_VIRTUAL);
    win_inicializa(1, "/programas/Velkbanco");
    static const opcion_menu_t m0[] = {{-1, MENU_TEXTO_FIJO, const_cast<char *>("Opcion"), MENU_HABILITADA, opcion},
                                       {-1, MENU_TEXTO_FIJO, nullptr, MENU_FIN, nullptr}};
    const opcion_menu_t *const m[2] = {m0, nullptr};
    ent_inicializa("/usr/VELK/BRALDEN/UNIDIR", 0, 1, 1, 1, salir, 1, m);
    win_pon_dialogo_bucle(&s_contexto);
    ctrlm_activa_opcion(0, 0, &s_contexto);   // an option runs, as in a replay
}

static void pasadas(benchmark::State &state)
{
    arranca();
    plat_punto_t o = {0, 0};
    plat_ventana_cliente_a_pantalla(s_WinProg.hWndMain, &o);
    int ancho = d_PANTXSIZE() - 20, alto = d_PANTYSIZE() - 20;
    int16_t arriba = static_cast<int16_t>(d_YSIZE() - (d_PANTY() + d_PANTYSIZE()));
    long n = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10000; i++, n++) {
            plat_entrada_mueve(o.x + 10 + (n * 7) % ancho, o.y + arriba + 10 + (n * 3) % alto);
            plat_msg_t m;
            while (plat_mensaje_mira(&m, nullptr, 0, 0, PLAT_PM_REMOVE)) {
                plat_mensaje_traduce(&m);
                plat_mensaje_despacha(&m);
                ent_evento(&s_contexto, nullptr);
            }
        }
    }
    state.counters["pasadas/s"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsRate);
}
BENCHMARK(pasadas)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
