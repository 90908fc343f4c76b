// The X11 window system on a private Xvfb: copying the whole 1024 x 768
// screen out (with and without shared memory), copying a small damaged
// rectangle, and the time from a key injected with XTest to the window
// procedure that gets it.
#include <benchmark/benchmark.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstdio>

#include "plat_pantalla.h"
#include "plat_reloj.h"
#include "plat_sistema.h"
#include "plat_ventana.h"
#include "plat_x11.h"
#include "servidor_x_prueba.h"

namespace {

// These globals are shared because the window procedure is a plain function that can only reach
// them by name; main fills them before any benchmark runs.
ServidorX *g_servidor = nullptr;
// A second connection to the same private server, so injected keys come from a client other than
// the back end being measured.
Display *g_otro = nullptr;
plat_hwnd_t g_ventana = nullptr;
int g_teclas = 0;

plat_lresult_t proc(plat_hwnd_t h, uint32_t m, plat_wparam_t wp, plat_lparam_t lp)
{
    // Only presses are counted, so the release injected with each key can never end a timed wait.
    if (m == PLAT_WM_KEYDOWN) g_teclas++;
    return plat_proc_defecto(h, m, wp, lp);
}

// Empties the queue without blocking, so work pending from setup or from a finished benchmark
// isn't charged to the next one.
void pinta_todo()
{
    plat_msg_t m;
    while (plat_mensaje_mira(&m, nullptr, 0, 0, PLAT_PM_REMOVE)) {
        plat_mensaje_traduce(&m);
        plat_mensaje_despacha(&m);
    }
}

void BM_PantallaEntera(benchmark::State &estado)
{
    plat_x11_pon_memoria_compartida(estado.range(0) ? CIERTO : FALSO);
    plat_rect_t todo = plat_rect(0, 0, plat_pantalla_ancho(), plat_pantalla_alto());
    for (auto _ : estado) {
        plat_sistema()->presenta(&todo);
        plat_x11_presenta_ahora();
    }
    // The label comes from the query, not from the argument, so it names the path in use; it has
    // to be read before the next line changes the setting.
    estado.SetLabel(plat_x11_usa_memoria_compartida() ? "shared memory" : "plain images");
    plat_x11_pon_memoria_compartida(CIERTO);
}
BENCHMARK(BM_PantallaEntera)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_Rectangulo100x30(benchmark::State &estado)
{
    plat_rect_t r = plat_rect(300, 300, 400, 330);
    for (auto _ : estado) {
        plat_sistema()->presenta(&r);
        plat_x11_presenta_ahora();
    }
}
BENCHMARK(BM_Rectangulo100x30)->Unit(benchmark::kMicrosecond);

void BM_TeclaHastaElProcedimiento(benchmark::State &estado)
{
    KeyCode kc = XKeysymToKeycode(g_otro, XK_a);
    // Messages are pumped until proc raises the counter. The release may still be queued when an
    // iteration ends, so the next one can handle it first; the last is drained after the loop.
    for (auto _ : estado) {
        int antes = g_teclas;
        XTestFakeKeyEvent(g_otro, kc, True, 0);
        XTestFakeKeyEvent(g_otro, kc, False, 0);
        XFlush(g_otro);
        plat_msg_t m;
        while (g_teclas == antes && plat_mensaje_lee(&m, nullptr, 0, 0) > 0) {
            plat_mensaje_traduce(&m);
            plat_mensaje_despacha(&m);
        }
    }
    pinta_todo();
}
BENCHMARK(BM_TeclaHastaElProcedimiento)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    ServidorX servidor;
    // A server that won't start counts as a skip with exit code 0, unlike a failed connection
    // below, which returns 1.
    if (!servidor.arranca()) {
        printf("x11_bench skipped: %s\n", servidor.error().c_str());
        return 0;
    }
    g_servidor = &servidor;
    char error[256];
    if (!plat_x11_abre(servidor.pantalla().c_str(), error, sizeof error)) {
        printf("x11_bench: %s\n", error);
        return 1;
    }
    plat_sistema_instala(plat_x11_sistema());
    g_otro = XOpenDisplay(servidor.pantalla().c_str());
    plat_reloj_pon_modo(PLAT_RELOJ_REAL);
    plat_clase_t c{};
    c.nombre = "BancoX";
    c.proc = proc;
    plat_clase_registra(&c);
    g_ventana = plat_ventana_crea(0, "BancoX", "banco", PLAT_WS_POPUP | PLAT_WS_CAPTION | PLAT_WS_VISIBLE, 100, 100,
                                  600, 400, nullptr, 0, nullptr);
    plat_ventana_pon_foco(g_ventana);
    pinta_todo();
    plat_x11_presenta_ahora();
    XWindowAttributes a;
    // Mapping is asynchronous, and XSetInputFocus on a window that isn't viewable is a BadMatch
    // error, so this polls up to 200 times first.
    for (int i = 0; i < 200; i++) {
        if (XGetWindowAttributes(g_otro, (Window)plat_x11_ventana(), &a) && a.map_state == IsViewable) break;
        plat_sistema()->espera(10);
    }
    XSetInputFocus(g_otro, (Window)plat_x11_ventana(), RevertToParent, CurrentTime);
    // Waits until the server has processed the focus change, so the first injected key already
    // goes to this window.
    XSync(g_otro, False);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    plat_ventana_destruye(g_ventana);
    // The back end is uninstalled before it is closed, and the window goes first while both are
    // still there.
    plat_sistema_instala(nullptr);
    plat_x11_cierra();
    XCloseDisplay(g_otro);
    return 0;
}
