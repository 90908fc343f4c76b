// plat_instancia_ayudante.cpp - a program start for the one-instance tests.
//
//   plat_instancia_ayudante CLASE [ESPERADAS [FD_SALIDA]]
//
// Waits until the descriptor FD_SALIDA (a pipe's read end, when given)
// comes to its end, so that several starts can be let go at the same
// moment; then starts as a program of class CLASE does.  A second start
// ends with 0.  The first one makes its main window, minimised, and runs
// its message loop in real time until ESPERADAS other starts asked it to
// come forward and its window is restored and active: then it ends with 1
// (2 when that took more than 10 seconds, 3 when the window is not in
// front).  ESPERADAS -1: it holds the claim until it is killed.  4: no claim
// could be made.  The first start writes "primera" on its output once it
// holds the program.
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "plat_instancia.h"
#include "plat_reloj.h"
#include "plat_ventana.h"

static plat_lresult_t proc(plat_hwnd_t h, uint32_t m, plat_wparam_t wp, plat_lparam_t lp)
{
    return plat_proc_defecto(h, m, wp, lp);
}

int main(int argc, char **argv)
{
    if (argc < 2) return 5;
    if (argc >= 4) {
        int fd = atoi(argv[3]);
        char c;
        while (read(fd, &c, 1) > 0) {
        }
        close(fd);
    }
    int esperadas = argc >= 3 ? atoi(argv[2]) : 0;
    int r = plat_instancia_toma(argv[1]);
    if (r == PLAT_INSTANCIA_OTRA) return 0;
    if (r != PLAT_INSTANCIA_PRIMERA) return 4;
    printf("primera\n");
    fflush(stdout);

    plat_reloj_pon_modo(PLAT_RELOJ_REAL);
    plat_clase_t c{};
    c.nombre = argv[1];
    c.proc = proc;
    if (!plat_clase_registra(&c)) return 5;
    plat_hwnd_t h = plat_ventana_crea(0, argv[1], argv[1], PLAT_WS_CAPTION | PLAT_WS_SYSMENU | PLAT_WS_VISIBLE,
                                      10, 10, 200, 100, nullptr, 0, nullptr);
    if (h == nullptr) return 5;
    plat_ventana_muestra(h, PLAT_SW_MINIMIZE);
    plat_temporizador_pon(h, 1, 20);
    uint64_t fin = plat_reloj_ms() + 10000;
    plat_msg_t m;
    while (plat_mensaje_lee(&m, nullptr, 0, 0) > 0) {
        plat_mensaje_despacha(&m);
        if (esperadas < 0) continue;
        if (plat_instancia_num_peticiones() >= esperadas && !plat_ventana_minimizada(h))
            return plat_ventana_activa_actual() == h ? 1 : 3;
        if (plat_reloj_ms() > fin) return 2;
    }
    return 5;
}
