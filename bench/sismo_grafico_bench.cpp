// The spectrum graph of the seismic code dialogs redrawn, as every change
// of a value redraws it: the dialog of each code with a graph opened
// through the dispatch on a small job, and inside its loop the graph item
// redrawn again and again (the provider computes the record's spectrum,
// the graph lays out its axes and draws the points).  Best of 5 runs of
// 200 redraws a code; aim under 5 ms a redraw.  The clock is virtual, so
// the timer that drives the step costs no wait.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "banco_dialogo.h"
#include "bucledlg.h"
#include "datcalc.h"
#include "dgsismo.h"
#include "dlginfo.h"
#include "plat_reloj.h"
#include "plat_ventana.h"
#include "prueba_obragen.h"
#include "recurgen.h"
#include "rssismo.h"
#include "velkdir.h"
#include "velkio.h"

namespace {

using reloj = std::chrono::steady_clock;
const uintptr_t TEMPORIZADOR = 78;
const int REDIBUJOS = 200;

int s_paso = 0;
double s_ms = -1.0;
int32_t s_puntos = 0;

plat_lresult_t proc_principal(plat_hwnd_t h, uint32_t m, plat_wparam_t w, plat_lparam_t l)
{
    if (m != PLAT_WM_TIMER || w != TEMPORIZADOR) return plat_proc_defecto(h, m, w, l);
    qdlog d = dlg_GetDlogPtr();
    if (d == nullptr) return 0;
    if (s_paso++ == 0 && dlg_GetDatosExtraDlog(d) != nullptr) {
        dgsismo_datos_t *datos = (dgsismo_datos_t *)dlg_GetDatosExtraDlog(d);
        const int32_t antes = datos->redibujos;
        const reloj::time_point t0 = reloj::now();
        for (int k = 0; k < REDIBUJOS; k++) dgsismo_redibuja_grafico(d);
        s_ms = std::chrono::duration<double, std::milli>(reloj::now() - t0).count() / REDIBUJOS;
        s_puntos = datos->redibujos - antes;
    }
    dlg_TerminaDlog(0);
    return 0;
}

// Any box the engine shows on the way is ended at once.
int16_t caja_terminada(qdlog, qevt)
{
    dlg_TerminaDlog(0);
    return 1;
}

}   // namespace

int main()
{
    banco_bralden();
#ifdef VELK_UNIDAD_BUILD_DIR
    // The installation's catalogs and locality tables, which the dialogs
    // and a new seismic record read.
    std::error_code ec;
    std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_BUILD_DIR) / "C" / "usr" / "VELK",
                          banco_unidad().en("usr/VELK"),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, ec);
#endif
    plat_reloj_pon_modo(PLAT_RELOJ_VIRTUAL);
    plat_hwnd_t principal = banco_inicia_motor(proc_principal);
    res_InicRecursos(ENTORNO_RECURSOS, 1);
    di_PonObservador(caja_terminada, nullptr);
    rssismo_pon_dialogo_efectos(nullptr);
    if (chdir(banco_unidad().en("").c_str()) != 0) return 1;

    struct Codigo {
        int32_t sismo;
        const char *nombre;
    };
    // The codes whose dialog has the spectrum graph of the common frame.
    const Codigo codigos[] = {{SIS_NCSE94, "NCSE-94"}, {SIS_NSR, "NSR"},
                              {SIS_CFE, "CFE"},         {SIS_NCH433, "NCh433"},
                              {SIS_CIRSOC, "CIRSOC"},   {SIS_DINAMICO, "Espectro de usuario"}};
    int fallos = 0;
    for (const Codigo &c : codigos) {
        double mejor = 1e9;
        int32_t puntos = 0;
        for (int vuelta = 0; vuelta < 5; vuelta++) {
            Obra o(3, 10);
            o.sismo->sismo = c.sismo;
            obraGen *t = tabla(&o);
            datosCalc_t calc{};
            s_paso = 0;
            s_ms = -1.0;
            plat_temporizador_pon(principal, TEMPORIZADOR, 10);
            dgsismo_dialogo(t, &calc, "/LISTADO.TXT", "Obra", "Banco", FALSO, CIERTO, FALSO, CIERTO);
            plat_temporizador_quita(principal, TEMPORIZADOR);
            mem_free(t);
            if (s_ms >= 0.0 && s_ms < mejor) mejor = s_ms;
            puntos = s_puntos;
        }
        if (mejor >= 1e9) {
            printf("%-24s el dialogo no se abrio\n", c.nombre);
            fallos++;
            continue;
        }
        printf("%-24s un redibujo del grafico %.3f ms (%d pedidos de puntos en %d redibujos; objetivo < 5 ms)\n",
               c.nombre, mejor, (int)puntos, REDIBUJOS);
    }
    return fallos == 0 ? 0 : 1;
}
