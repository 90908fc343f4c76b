// A DXF file of 100,000 entities of every 2D kind (the drawing the DXF
// tests audit) written through a DXF channel, with the process's peak
// memory after it; then the same file read by ezdxf (the system's Python
// with python3-ezdxf), timed inside Python so that its start-up does not
// count, and by our reader into a template set, to be put beside ezdxf's
// time.  The passes run in order in a drive of their own.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "banco_unidad.h"
#include "dxcfich.h"
#include "dxf_dibujo_prueba.h"
#include "velkconf.h"
#include "velkdir.h"
#include "vplan.h"
#include "vplan_atributos.h"

namespace {

const char *const DXF = "/usr/VELK/PLANOS/BANCO/B.DXF";
const int ENTIDADES = 100000;

struct unidad_t {
    std::filesystem::path raiz;
    ~unidad_t()
    {
        std::error_code ec;
        if (!raiz.empty()) std::filesystem::remove_all(raiz, ec);
    }
} s_unidad;

// A drive with the build's catalogs and DXF template and one plot font of
// proportion 0.5.
void prepara_unidad()
{
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    char plantilla[] = "/tmp/velkdxfbancoXXXXXX";
    if (mkdtemp(plantilla) == NULL) std::abort();
    std::filesystem::path raiz = plantilla;
    s_unidad.raiz = raiz;
    setenv("VELK_RAIZ", raiz.c_str(), 1);
    unsetenv("VELK_UNIDAD");
    Internacional.idioma = 1;   // the Spanish catalogs the build compiled
    std::filesystem::path velk = raiz / "C" / "usr" / "VELK";
    std::filesystem::create_directories(velk / "PLANOS" / "BANCO");
    std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK" / "BRALDEN",
                          velk / "BRALDEN", std::filesystem::copy_options::recursive);
    banco_fuente_trazado(velk / "PLANOS");
}

std::string ruta_linux()
{
    char r[4096];
    vdir_ruta_sistema(DXF, r, sizeof r);
    return r;
}

void BM_EscribeCienMil(benchmark::State &estado)
{
    prepara_unidad();
    for (auto _ : estado) {
        vplan_salida_t *s = vplan_crea_salida_dxf(DXF, 1, "%%c", "txt", CIERTO, CIERTO);
        if (s == NULL) {
            estado.SkipWithError("no se abre el canal DXF");
            return;
        }
        vplan_define_capa(s, 0, "DEFECTO", 1, 7, 0, 0);
        vplan_pon_capa(s, 0);
        dibuja_entidades_dxf(s, ENTIDADES);
        vplan_cierra_salida(s);
    }
    struct rusage uso = {};
    getrusage(RUSAGE_SELF, &uso);
    estado.counters["entidades/s"] = benchmark::Counter(ENTIDADES, benchmark::Counter::kIsRate);
    estado.counters["pico_MB"] = double(uso.ru_maxrss) / 1024.;
    estado.counters["fichero_MB"] = double(std::filesystem::file_size(ruta_linux())) / 1048576.;
}

void BM_EzdxfLeeElFichero(benchmark::State &estado)
{
    prepara_unidad();
    std::string orden = "/usr/bin/python3 -c 'import sys, time, ezdxf\n"
                        "t = time.perf_counter(); d = ezdxf.readfile(sys.argv[1])\n"
                        "print(time.perf_counter() - t, len(d.modelspace()))' '" + ruta_linux() + "'";
    for (auto _ : estado) {
        FILE *p = popen(orden.c_str(), "r");
        double segundos = -1.;
        long n = 0;
        if (p == NULL || fscanf(p, "%lf %ld", &segundos, &n) != 2) {
            if (p != NULL) pclose(p);
            estado.SkipWithError("ezdxf no lee el fichero (falta python3-ezdxf?)");
            return;
        }
        pclose(p);
        estado.SetIterationTime(segundos);
        estado.counters["entidades"] = double(n);
    }
}

// The same file read by our reader into a new template set.
void BM_LeePlantilla(benchmark::State &estado)
{
    prepara_unidad();
    dxc_inicia(CIERTO);
    for (auto _ : estado) {
        if (!dxc_crea_juego("/usr/VELK/PLANOS/BANCO/B.DXC") || !dxc_anyade_dxf(DXF)) {
            estado.SkipWithError("no se lee el fichero DXF");
            break;
        }
    }
    char r[4096];
    vdir_ruta_sistema("/usr/VELK/PLANOS/BANCO/B.DXC", r, sizeof r);
    estado.counters["juego_MB"] = double(std::filesystem::file_size(r)) / 1048576.;
    estado.counters["entidades/s"] = benchmark::Counter(ENTIDADES, benchmark::Counter::kIsRate);
    dxc_termina();
}

}  // namespace

BENCHMARK(BM_EscribeCienMil)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EzdxfLeeElFichero)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeePlantilla)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
