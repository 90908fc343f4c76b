// impresion_bench - print jobs: a listing of 100 pages printed on the
// virtual printer (300 dots per inch, A4: a page image and the transcript
// written for every page), and 10,000 lines printed into a text file, each
// line reserved and printed through the job as the listings do.  Aims:
// under 3 s for the 100 pages, under 50 ms for the file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "banco_dialogo.h"
#include "impresio.h"
#include "vimpr.h"

namespace {

plat_lresult_t proc(plat_hwnd_t h, uint32_t m, plat_wparam_t w, plat_lparam_t l) { return plat_proc_defecto(h, m, w, l); }

void prepara()
{
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    banco_bralden();
    const std::filesystem::path perfil = banco_unidad().raiz / "impresoras.ini";
    FILE *f = fopen(perfil.c_str(), "wb");
    fputs("[windows]\r\ndevice=Laser,VIRTUAL,LPT1:\r\n[devices]\r\nLaser=VIRTUAL,LPT1:,300,210,297\r\n", f);
    fclose(f);
    setenv("VELK_IMPRESORAS", perfil.c_str(), 1);
    banco_inicia_motor(proc);
}

const std::string &linea()
{
    static const std::string l = "  E123   12.50   -3.75  \xB3  145.20   0.0032  \xB3 Cumple  \xC3\xC4\xC4\xC4\xC4\xB4";
    return l;
}

void BM_CienPaginasEnLaImpresora(benchmark::State &st)
{
    prepara();
    for (auto _ : st) {
        vimpr_datos_t d;
        vimpr_salida_t *s = vimpr_abre_salida(NULL, &d);
        if (s == NULL || s->hdc == NULL || !im_ComienzaImpresion(s, &d, NULL)) {
            st.SkipWithError("no printer");
            break;
        }
        const int32_t lineas = im_LineasPagina() * 100;
        for (int32_t i = 0; i < lineas; i++) {
            ima_aimprimir(NULL, 1, 1, NULL, NULL, NULL, CIERTO);
            im_Imprime("bench", NULL, "%s\r\n", linea().c_str());
        }
        if (!im_FinImpresion(NULL)) st.SkipWithError("job failed");
        st.counters["paginas"] = im_NumeroPagina();
    }
    st.SetItemsProcessed(st.iterations() * 100);
}
BENCHMARK(BM_CienPaginasEnLaImpresora)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DiezMilLineasEnFichero(benchmark::State &st)
{
    prepara();
    for (auto _ : st) {
        vimpr_datos_t d;
        vimpr_salida_t *s = vimpr_abre_salida("\\LISTADO.TXT", &d);
        if (s == NULL || !im_ComienzaImpresion(s, &d, NULL)) {
            st.SkipWithError("no file");
            break;
        }
        for (int i = 0; i < 10000; i++) {
            ima_aimprimir(NULL, 1, 1, NULL, NULL, NULL, CIERTO);
            im_Imprime("bench", s, "%s\n", linea().c_str());
        }
        if (!im_FinImpresion(NULL)) st.SkipWithError("job failed");
    }
    st.SetItemsProcessed(st.iterations() * 10000);
}
BENCHMARK(BM_DiezMilLineasEnFichero)->Unit(benchmark::kMillisecond);

}   // namespace

BENCHMARK_MAIN();
