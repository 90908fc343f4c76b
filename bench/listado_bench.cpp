// listado_bench - the listing writer and the page formatter on a listing of
// n table rows of 8 columns (a header column, two header rows with a titled
// and a splittable grouping, point-aligned numbers, rules between all rows
// and columns; tables of 10,000 rows) followed by n plain lines, for n = 10,000 and 100,000:
// writing the listing file, then laying it out for pages of 66 x 80 (the
// table is cut in two partitions) and 66 x 132 (one).  The formatting runs
// time flist_formatea alone, on the lines read once before.  After the runs
// a summary prints the growth from 10,000 to 100,000 rows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "banco_unidad.h"
#include "array.h"
#include "formlist.h"
#include "velkconf.h"
#include "velkftxt.h"
#include "velklist.h"

namespace {

// The benchmark's drive, with the build's catalogs that the listings read.
BancoUnidad &unidad()
{
    static bool hecho = false;
    BancoUnidad &u = banco_unidad();
    if (!hecho) {
        hecho = true;
        std::filesystem::create_directories(u.en("BENCH"));
        std::error_code ec;
        std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C", u.raiz / "C",
                              std::filesystem::copy_options::recursive, ec);
        conf_lee_internacional(NULL);   // the language of the catalogs, as at a program's start
    }
    return u;
}

std::string nombre(int n) { return "\\BENCH\\L" + std::to_string(n) + ".LST"; }

// Rows are numbered in 16 bits: the rows go in tables of 10,000.
const int FILAS_TABLA = 10000;

void escribe_tabla(listado_t *l, int desde, int n)
{
    vlist_inicia_tabla(l, VELKLIST_CENTRO, 2, 0, 1, 0);
    vlist_agrupacion_columnas(l, "Armado", VELKLIST_CENTRO, 0, 1, 3, NULL);
    vlist_agrupacion_partible(l, "Esfuerzos de calculo", VELKLIST_CENTRO, 0, 4, 7);
    vlist_celda_texto(l, VELKLIST_CENTRO, 1, 0, 0, "Elem.");
    for (uint16_t c = 1; c < 8; c++) vlist_celda_printf(l, VELKLIST_CENTRO, 1, c, 0, "Valor %u", c);
    for (int f = 0; f < n; f++) {
        const uint16_t fila = (uint16_t)(f + 2);
        vlist_celda_printf(l, VELKLIST_IZQUIERDA, fila, 0, 0, "E%d", desde + f + 1);
        for (uint16_t c = 1; c < 8; c++)
            vlist_celda_numero(l, VELKLIST_PUNTO, fila, c, 0, ((desde + f) * 7919 % 1000003) / 7.0 + c, 3);
    }
    vlist_marca_fila_y_columna(l, 0);
    vlist_termina_tabla(l);
}

void escribe_listado(int n)
{
    listado_t *l = vlist_abre_listado(nombre(n).c_str(), VELKLIST_COMPRIMIDO_SEGUN_ANCHO);
    vlist_cabecera(l, "Listado de prueba", NULL, "OBRA", NULL, FALSO);
    vlist_pie_vacio(l);
    for (int desde = 0; desde < n; desde += FILAS_TABLA)
        escribe_tabla(l, desde, std::min(FILAS_TABLA, n - desde));
    for (int i = 0; i < n; i++) vlist_printf(l, "Linea %d de texto corrido del listado, con algo de contenido", i);
    vlist_cierra_listado(l);
}

void BM_escribe(benchmark::State &st)
{
    unidad();
    const int n = (int)st.range(0);
    for (auto _ : st) escribe_listado(n);
    st.SetComplexityN(n);
}

std::map<int, array_t *> s_lineas;

array_t *lineas(int n)
{
    auto p = s_lineas.find(n);
    if (p != s_lineas.end()) return p->second;
    unidad();
    escribe_listado(n);
    array_t *a = ftxt_lee_lineas(nombre(n).c_str(), FALSO);
    s_lineas[n] = a;
    return a;
}

void formatea(benchmark::State &st, int columnas)
{
    const int n = (int)st.range(0);
    array_t *e = lineas(n);
    size_t total = 0;
    for (auto _ : st) {
        array_t *s = arr_Crear(0, elem_CADENA, 0);
        flist_formatea(e, s, 66, columnas, FORMLIST_IMPRESORA, NULL);
        total = arr_GetNumElementos(s);
        arr_Destruir(s);
    }
    st.counters["lineas"] = (double)total;
    st.SetComplexityN(n);
}

void BM_formatea_80(benchmark::State &st) { formatea(st, 80); }
void BM_formatea_132(benchmark::State &st) { formatea(st, 132); }

BENCHMARK(BM_escribe)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_formatea_80)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_formatea_132)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);

// Console report that also keeps the times for the growth summary.
class Informe : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                t_[r.run_name.function_name][r.complexity_n] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void resumen() const
    {
        std::printf("\nGrowth from 10,000 to 100,000 rows (aim: at most 12 times):\n");
        for (const auto &[nombre, m] : t_) {
            auto a = m.find(10000), b = m.find(100000);
            if (a != m.end() && b != m.end() && a->second > 0)
                std::printf("  %-20s %8.1f ms -> %8.1f ms: %.1f times\n", nombre.c_str(), a->second, b->second,
                            b->second / a->second);
        }
    }

private:
    std::map<std::string, std::map<int64_t, double>> t_;
};

}   // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Informe informe;
    benchmark::RunSpecifiedBenchmarks(&informe);
    informe.resumen();
    for (auto &[n, a] : s_lineas) arr_Destruir(a);
    benchmark::Shutdown();
    return 0;
}
