// composicion_salida_bench.cpp - the composition's output and its dialog's
// status line on large compositions, each composed by the composition
// entry from a list written here, with every drawing's plot file, on one
// DXF device of A0 sheets:
//   - the batch DXF output of every sheet of compositions of 50, 100 and
//     200 sheets (drawings of 60 x 40 cm, each on a sheet of its own: a
//     sheet takes the smallest size that holds its drawing and title block,
//     where the next drawing no longer fits), with the growth of its time
//     in the number of sheets;
//   - the status line of the composition dialog over 10 000 pointer moves
//     across the 200 sheets;
//   - the DXF output of one A0 sheet holding a grid drawing of 2 000 cells,
//     each its own plot file.
// Aims: a pointer move under 1 ms; the one sheet under 0.5 s; the 200
// sheets under 60 s, linear in the number of sheets.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "banco_dialogo.h"
#include "crecimiento.h"
#include "dlgcomp.h"
#include "entcable.h"
#include "genusfon.h"
#include "itmpant.h"
#include "lumbra.h"
#include "opperife.h"
#include "planarray.h"
#include "planos.h"
#include "superpla.h"
#include "cplano.h"
#include "prueba_dibujos_lst.h"
#include "recurgen.h"
#include "dlginfo.h"
#include "velkperi.h"
#include "velkspy.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

namespace {

namespace fs = std::filesystem;

// A plot file of a w x h m rectangle with a text, on layer 1.
void escribe_fpl(const std::string &ruta, double w, double h)
{
    vplan_salida_t *s = vplan_crea_salida_fpl(ruta.c_str());
    if (s == nullptr) return;
    vplan_define_capa(s, 1, "Dibujo", 1, 7, 0, 0);
    vplan_pon_capa(s, 1);
    vplan_rectangulo(s, 0.0, 0.0, w, h);
    vplan_linea(s, 0.0, 0.0, w, h);
    vplan_texto(s, "P-1", w / 2, h / 2, 5, h / 10, h / 20, 1, 0, 0);
    vplan_cierra_salida(s);
}

// The list of one distribution on device 0 and one family with its title
// block of 18 x 6 cm and the entries given.
std::string lista(const std::vector<std::string> &entradas)
{
    std::string s = "VELK3D/BANCO\n1\nDistribucion\n0\n1\n";
    s += std::to_string(entradas.size()) + ", 18.000000, 6.000000, <VACIO>\n0\n";
    for (const std::string &e : entradas) s += e;
    return s;
}

std::function<void(const lumbra_composicion_t *)> s_ranura;

BOOL ranura(const lumbra_composicion_t *c)
{
    if (s_ranura) s_ranura(c);
    return FALSO;   // nothing to save
}

struct Banco {
    BancoUnidad &u = banco_unidad();
    vplan_salida_t *pantalla = nullptr;
    Banco()
    {
        pantalla = banco_abre_pantalla();
        res_InicRecursos(ENTORNO_RECURSOS, 1);
        itm_RegistraReceptores(entc_receptores());
        perif_formatos_defecto();
        lista_perifericos_t l = {};
        l.numero = 1;
        l.lista = static_cast<periferico_t *>(mem_calloc(1, sizeof(periferico_t)));
        periferico_t &d = l.lista[0];
        snprintf(d.nombre, sizeof d.nombre, "%s", "DXF A0");
        d.tipo = PT_DXF;
        d.formato = 0;   // A0
        d.limites = CIERTO;
        snprintf(d.dxf.directorio, sizeof d.dxf.directorio, "%s", "\\CAD");
        d.dxf.divEscala = 100;
        snprintf(d.dxf.phi, sizeof d.dxf.phi, "%s", "%%c");
        snprintf(d.dxf.tipoLetra, sizeof d.dxf.tipoLetra, "%s", "monotxt");
        d.dxf.paraAutocad = CIERTO;
        d.dxf.juegoCaracteres = 1;
        perif_graba_perifericos(&l);
        perif_libera_perifericos(&l);
        fs::create_directories(u.en("usr/VELK/TEMPORAL"));
        fs::create_directories(u.en("usr/VELK/PLANOS/BANCO"));
        fs::create_directories(u.en("CAD"));
        lumbra_registra_dialogo(ranura);
    }
    ~Banco()
    {
        lumbra_registra_dialogo(nullptr);
        itm_RegistraReceptores(nullptr);
        gen_Termina();
    }
    // Composes the list in directory dir and hands the composition to mide.
    void con_composicion(const std::string &dir, const std::string &texto,
                         std::function<void(const lumbra_composicion_t *)> mide)
    {
        fs::create_directories(u.en(dir.substr(1)));
        FILE *f = fopen(u.en("usr/VELK/TEMPORAL/DIBUJOS.LST").c_str(), "wb");
        fwrite(texto.data(), 1, texto.size(), f);
        fclose(f);
        // composed afresh each time: a composition to keep would be asked about
        std::error_code ec;
        fs::remove(u.en(dir.substr(1) + "/FORMATOS.CFG"), ec);
        s_ranura = mide;
        lumbra_resultado_t r;
        lumbra_ejecuta("BANCO", nullptr, BATCH_NO, dir.c_str(), nullptr, 1, nullptr, nullptr, nullptr, &r);
        s_ranura = nullptr;
    }
};

Banco &banco()
{
    static Banco b;
    return b;
}

// n drawings of 60 x 40 cm, each its plot file.
std::vector<std::string> dibujos(unsigned n)
{
    std::vector<std::string> v;
    for (unsigned k = 0; k < n; k++) {
        const std::string fpl = "/usr/VELK/PLANOS/BANCO/D" + std::to_string(k) + ".FPL";
        if (!fs::exists(banco().u.en(fpl.substr(1)))) escribe_fpl(fpl, 0.60, 0.40);
        entrada_lst e;
        e.nombre = "D" + std::to_string(k);
        pieza_lst p;
        p.contorno = prueba_rectangulo_lst(0, 0, 60, 40);
        p.nombre_contorno = e.nombre;
        p.fichero = fpl;
        p.clave = 0;
        e.piezas.push_back(p);
        v.push_back(prueba_entrada_lst(e));
    }
    return v;
}

double ms_desde(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Every sheet of the composition to its DXF file, timed alone.
void SalidaDxfDeTodas(benchmark::State &state)
{
    Banco &b = banco();
    const unsigned hojas_pedidas = (unsigned)state.range(0);
    const std::string dir = "/usr/VELK/OBRAS/H" + std::to_string(hojas_pedidas);
    const std::string texto = lista(dibujos(hojas_pedidas));
    uint32_t hojas = 0;
    size_t ficheros = 0;
    for (auto _ : state) {
        double ms = 0;
        b.con_composicion(dir, texto, [&](const lumbra_composicion_t *c) {
            std::vector<std::string> escritos;
            const auto t0 = std::chrono::steady_clock::now();
            if (!opperife_saca_todos(c, 0, &escritos)) state.SkipWithError("la salida se para");
            ms = ms_desde(t0);
            ficheros = escritos.size();
            hojas = c->composicion != nullptr && !c->composicion->planoarrays.empty() && c->composicion->planoarrays[0] != nullptr
                        ? planarray_num_planos(c->composicion->planoarrays[0])
                        : 0;
        });
        if (ficheros == 0) state.SkipWithError("no hay composición");
        state.SetIterationTime(ms / 1000.0);
    }
    state.SetComplexityN((int64_t)hojas);
    state.counters["hojas"] = hojas;
    state.counters["ficheros"] = (double)ficheros;
}
BENCHMARK(SalidaDxfDeTodas)->Arg(50)->Arg(100)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

// 10 000 pointer moves over the 200 sheets of the group, on a grid of
// points across their extent: the time of a move.
void LineaDeEstado(benchmark::State &state)
{
    Banco &b = banco();
    const std::string texto = lista(dibujos(200));
    double us = 0;
    uint32_t escrituras = 0;
    for (auto _ : state) {
        b.con_composicion("/usr/VELK/OBRAS/H200", texto, [&](const lumbra_composicion_t *c) {
            DlgLumbra_t *d = dlgcomp_crea(c);
            if (d == nullptr || d->dialogo == nullptr) {
                state.SkipWithError("el diálogo no se abre");
                if (d != nullptr) dlgcomp_destruye(&d);
                return;
            }
            double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
            for (uint32_t i = 0; i < planarray_num_planos(d->array_de_planos); i++) {
                const cplano_t *p = d->array_de_planos->planos[i];
                const double w = cplano_ancho_formato(p, d->array_de_formatos, d->array_de_formatos_falsos);
                const double h = cplano_alto_formato(p, d->array_de_formatos, d->array_de_formatos_falsos);
                x0 = std::min(x0, p->origen_x);
                y0 = std::min(y0, p->origen_y);
                x1 = std::max(x1, p->origen_x + w);
                y1 = std::max(y1, p->origen_y + h);
            }
            qitem item = dlg_GetItem(d->dialogo, DLGCOMP_PLANO);
            void *datos = itm_DatosDibujo(item);
            const auto t0 = std::chrono::steady_clock::now();
            for (int k = 0; k < 10000; k++) {
                const double u = (k % 100 + 0.5) / 100.0, v = (k / 100 + 0.5) / 100.0;
                dlgcomp_raton(d->dialogo, item, datos, x0 + u * (x1 - x0), y0 + v * (y1 - y0));
            }
            us = ms_desde(t0) * 1000.0 / 10000.0;
            escrituras = d->escrituras_estado;
            dlgcomp_destruye(&d);
        });
    }
    state.counters["us_por_movimiento"] = us;   // aim 1000
    state.counters["escrituras"] = escrituras;
}
BENCHMARK(LineaDeEstado)->Unit(benchmark::kMillisecond)->Iterations(2);

// A grid of 40 rows by 50 columns of 2 x 1.5 cm cells, each its plot file:
// one drawing of 102 x 61 cm with its borders, alone on an A0 sheet.
void UnaHojaA0DeDosMilDibujos(benchmark::State &state)
{
    Banco &b = banco();
    grande_lst g;
    g.nombre = "CUADRO";
    g.filas = 40;
    g.columnas = 50;
    g.alturas.assign(42, 1.5);
    g.anchuras.assign(52, 2.0);
    g.celdas = prueba_marco_lst(40, 50);
    for (unsigned r = 1; r <= 40; r++)
        for (unsigned c = 1; c <= 50; c++) {
            const std::string fpl = "/usr/VELK/PLANOS/BANCO/C" + std::to_string(r) + "_" + std::to_string(c) + ".FPL";
            if (!fs::exists(b.u.en(fpl.substr(1)))) escribe_fpl(fpl, 0.02, 0.015);
            g.celdas[c + (size_t)r * 52] = {true, "C", 1, "C", fpl, 0, {}};
        }
    const std::string texto = lista({prueba_entrada_grande_lst(g)});
    size_t ficheros = 0;
    double kb = 0;
    for (auto _ : state) {
        double ms = 0;
        b.con_composicion("/usr/VELK/OBRAS/A0", texto, [&](const lumbra_composicion_t *c) {
            std::vector<std::string> escritos;
            const auto t0 = std::chrono::steady_clock::now();
            if (!opperife_saca_todos(c, 0, &escritos)) state.SkipWithError("la salida se para");
            ms = ms_desde(t0);
            ficheros = escritos.size();
            std::error_code ec;
            if (!escritos.empty()) kb = (double)fs::file_size(escritos[0], ec) / 1024.0;
        });
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["ficheros"] = (double)ficheros;   // one sheet
    state.counters["kb"] = kb;                       // its DXF file
}
BENCHMARK(UnaHojaA0DeDosMilDibujos)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}   // namespace

int main(int argc, char **argv) { return crec_main(argc, argv, "time of the batch DXF output"); }
