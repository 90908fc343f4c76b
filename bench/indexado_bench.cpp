// indexado_bench - the indexed file against SQLite on 100,000 keyed records
// of 200 bytes: writing them all (keys in ascending order, one save at the
// end; SQLite in one transaction) and reading them back by key in a shuffled
// order (inside one read level; SQLite through one prepared statement); and
// on 1,000,000 records of 200 bytes written with their keys in a shuffled
// order, where each new key lands anywhere in the key table.
// Both write to files of the same folder on disk and keep their default
// durability: the indexed file puts its backups, data and index on disk at
// the save, SQLite syncs its journal at the commit.  After the runs a summary
// prints the records per second of each side by side.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "banco_unidad.h"
#include "velkidx.h"

namespace {

const uint32_t NUM_REGISTROS = 100000;
const uint32_t NUM_AZAR = 1000000;           // records of the shuffled writes
const uint32_t TAM_REGISTRO = 200;
const uint16_t TAM_CLAVE = 8;
const char INDEXADO[] = "\\BENCH\\REGS";
const char *const EXTENSIONES[] = {".IDX", ".DAT", ".ID$", ".DA$", ".$$$"};

// The benchmark's drive and its folder \\BENCH.
struct Unidad {
    std::filesystem::path carpeta() const { return banco_unidad().en("BENCH"); }
};

Unidad &unidad()
{
    static Unidad u;
    static bool hecho = false;
    if (!hecho) {
        hecho = true;
        std::filesystem::create_directories(u.carpeta());
    }
    return u;
}

const std::vector<std::string> &claves()
{
    static std::vector<std::string> c = [] {
        std::vector<std::string> r(NUM_AZAR);
        char k[16];
        for (uint32_t i = 0; i < NUM_AZAR; i++) {
            snprintf(k, sizeof k, "R%07u", i);
            r[i] = k;
        }
        return r;
    }();
    return c;
}

const std::vector<uint32_t> &orden_barajado()
{
    static std::vector<uint32_t> v = [] {
        std::vector<uint32_t> r(NUM_REGISTROS);
        for (uint32_t i = 0; i < NUM_REGISTROS; i++) r[i] = i;
        std::shuffle(r.begin(), r.end(), std::mt19937(7));
        return r;
    }();
    return v;
}

// The keys 0 to NUM_AZAR - 1 in a shuffled order.
const std::vector<uint32_t> &orden_azar()
{
    static std::vector<uint32_t> v = [] {
        std::vector<uint32_t> r(NUM_AZAR);
        for (uint32_t i = 0; i < NUM_AZAR; i++) r[i] = i;
        std::shuffle(r.begin(), r.end(), std::mt19937(11));
        return r;
    }();
    return v;
}

// The record of key i: 200 bytes that differ from record to record.
void registro(uint32_t i, unsigned char *dest)
{
    for (uint32_t j = 0; j < TAM_REGISTRO; j++) dest[j] = static_cast<unsigned char>((i * 31 + j * 7) & 0xFF);
}

// ---------------------------------------------------------------- indexed file

void borra_indexado()
{
    for (const char *ext : EXTENSIONES)
        std::filesystem::remove(unidad().carpeta() / (std::string("REGS") + ext));
}

// The records of `orden` (every key of 0 to NUM_REGISTROS - 1 when empty).
void escribe_indexado(const std::vector<uint32_t> &orden = {})
{
    borra_indexado();
    idx_crea_fichero(INDEXADO, TAM_CLAVE);
    idx_fichero_t *f = idx_abre(INDEXADO, IDX_FICH_ESCRITURA, FALSO);
    unsigned char r[TAM_REGISTRO];
    const std::vector<std::string> &c = claves();
    uint32_t n = orden.empty() ? NUM_REGISTROS : static_cast<uint32_t>(orden.size());
    for (uint32_t k = 0; k < n; k++) {
        uint32_t i = orden.empty() ? k : orden[k];
        registro(i, r);
        idx_datos_t *d = idx_crea_datos(TAM_REGISTRO);
        idx_graba_bytes(r, 1, TAM_REGISTRO, d);
        idx_graba_datos(f, c[i].c_str(), d);
    }
    if (!idx_cierra_abierto(f)) std::abort();
}

void BM_Escritura_Indexado(benchmark::State &state)
{
    unidad();
    for (auto _ : state) escribe_indexado();
    state.SetItemsProcessed(state.iterations() * NUM_REGISTROS);
}
BENCHMARK(BM_Escritura_Indexado)->Unit(benchmark::kMillisecond);

void BM_EscrituraAzar_Indexado(benchmark::State &state)
{
    unidad();
    orden_azar();
    for (auto _ : state) escribe_indexado(orden_azar());
    // One record checked whole after the runs.
    idx_fichero_t *f = idx_abre(INDEXADO, IDX_FICH_LECTURA, FALSO);
    idx_abre_nivel_lectura(f);
    idx_datos_t *d = idx_lee_datos(f, claves()[654321].c_str());
    unsigned char esperado[TAM_REGISTRO];
    registro(654321, esperado);
    if (d == nullptr || d->ocupado != TAM_REGISTRO || memcmp(d->datos, esperado, TAM_REGISTRO) != 0)
        state.SkipWithError("datos");
    if (d != nullptr) idx_libera_datos(d);
    idx_cierra_nivel_lectura(f);
    idx_cierra_abierto(f);
    borra_indexado();
    state.SetItemsProcessed(state.iterations() * NUM_AZAR);
}
BENCHMARK(BM_EscrituraAzar_Indexado)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LecturaBarajada_Indexado(benchmark::State &state)
{
    unidad();
    escribe_indexado();
    const std::vector<std::string> &c = claves();
    unsigned char esperado[TAM_REGISTRO];
    for (auto _ : state) {
        idx_fichero_t *f = idx_abre(INDEXADO, IDX_FICH_LECTURA, FALSO);
        idx_abre_nivel_lectura(f);
        uint64_t suma = 0;
        for (uint32_t i : orden_barajado()) {
            idx_datos_t *d = idx_lee_datos(f, c[i].c_str());
            suma += d->datos[TAM_REGISTRO - 1];
            idx_libera_datos(d);
        }
        idx_cierra_nivel_lectura(f);
        idx_cierra_abierto(f);
        benchmark::DoNotOptimize(suma);
    }
    // One record checked whole, so that a fast wrong answer cannot pass.
    idx_fichero_t *f = idx_abre(INDEXADO, IDX_FICH_LECTURA, FALSO);
    idx_abre_nivel_lectura(f);
    idx_datos_t *d = idx_lee_datos(f, c[12345].c_str());
    registro(12345, esperado);
    if (d->ocupado != TAM_REGISTRO || memcmp(d->datos, esperado, TAM_REGISTRO) != 0) state.SkipWithError("datos");
    idx_libera_datos(d);
    idx_cierra_nivel_lectura(f);
    idx_cierra_abierto(f);
    state.SetItemsProcessed(state.iterations() * NUM_REGISTROS);
}
BENCHMARK(BM_LecturaBarajada_Indexado)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- SQLite

std::string ruta_sqlite()
{
    return (unidad().carpeta() / "regs.db").string();
}

void ejecuta(sqlite3 *db, const char *sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) std::abort();
}

// The records of `orden` (every key of 0 to NUM_REGISTROS - 1 when empty).
void escribe_sqlite(const std::vector<uint32_t> &orden = {})
{
    std::string ruta = ruta_sqlite();
    for (const char *ext : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(ruta + ext);
    sqlite3 *db = nullptr;
    if (sqlite3_open(ruta.c_str(), &db) != SQLITE_OK) std::abort();
    ejecuta(db, "CREATE TABLE registros(clave TEXT PRIMARY KEY, datos BLOB NOT NULL)");
    ejecuta(db, "BEGIN");
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO registros VALUES(?1, ?2)", -1, &st, nullptr);
    unsigned char r[TAM_REGISTRO];
    const std::vector<std::string> &c = claves();
    uint32_t n = orden.empty() ? NUM_REGISTROS : static_cast<uint32_t>(orden.size());
    for (uint32_t k = 0; k < n; k++) {
        uint32_t i = orden.empty() ? k : orden[k];
        registro(i, r);
        sqlite3_bind_text(st, 1, c[i].c_str(), TAM_CLAVE, SQLITE_STATIC);
        sqlite3_bind_blob(st, 2, r, TAM_REGISTRO, SQLITE_STATIC);
        if (sqlite3_step(st) != SQLITE_DONE) std::abort();
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    ejecuta(db, "COMMIT");
    sqlite3_close(db);
}

void BM_Escritura_SQLite(benchmark::State &state)
{
    unidad();
    for (auto _ : state) escribe_sqlite();
    state.SetItemsProcessed(state.iterations() * NUM_REGISTROS);
}
BENCHMARK(BM_Escritura_SQLite)->Unit(benchmark::kMillisecond);

void BM_EscrituraAzar_SQLite(benchmark::State &state)
{
    unidad();
    orden_azar();
    for (auto _ : state) escribe_sqlite(orden_azar());
    std::string ruta = ruta_sqlite();
    for (const char *ext : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(ruta + ext);
    state.SetItemsProcessed(state.iterations() * NUM_AZAR);
}
BENCHMARK(BM_EscrituraAzar_SQLite)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LecturaBarajada_SQLite(benchmark::State &state)
{
    unidad();
    escribe_sqlite();
    const std::vector<std::string> &c = claves();
    for (auto _ : state) {
        sqlite3 *db = nullptr;
        if (sqlite3_open_v2(ruta_sqlite().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) std::abort();
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, "SELECT datos FROM registros WHERE clave = ?1", -1, &st, nullptr);
        ejecuta(db, "BEGIN");
        uint64_t suma = 0;
        for (uint32_t i : orden_barajado()) {
            sqlite3_bind_text(st, 1, c[i].c_str(), TAM_CLAVE, SQLITE_STATIC);
            if (sqlite3_step(st) != SQLITE_ROW) std::abort();
            const unsigned char *b = static_cast<const unsigned char *>(sqlite3_column_blob(st, 0));
            suma += b[sqlite3_column_bytes(st, 0) - 1];
            sqlite3_reset(st);
        }
        ejecuta(db, "COMMIT");
        sqlite3_finalize(st);
        sqlite3_close(db);
        benchmark::DoNotOptimize(suma);
    }
    state.SetItemsProcessed(state.iterations() * NUM_REGISTROS);
}
BENCHMARK(BM_LecturaBarajada_SQLite)->Unit(benchmark::kMillisecond);

// Keeps the time of every run besides showing it, for the summary: the
// median when repetitions were asked for, else the single run.
class Resumen : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs) {
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                medianas[r.run_name.str()] = r.GetAdjustedRealTime();
            else if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                tiempos[r.run_name.str()] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // Milliseconds of one pass over every record (the unit of the runs).
    double tiempo(const std::string &nombre) const
    {
        auto m = medianas.find(nombre);
        if (m != medianas.end()) return m->second;
        auto t = tiempos.find(nombre);
        return t != tiempos.end() ? t->second : 0;
    }

private:
    std::map<std::string, double> tiempos, medianas;
};

}  // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Resumen resumen;
    benchmark::RunSpecifiedBenchmarks(&resumen);
    benchmark::Shutdown();

    struct Par {
        const char *prueba, *indexado, *sqlite;
        double objetivo;   // largest indexed time over SQLite time aimed at
        uint32_t registros;
    };
    const Par pares[] = {
        {"write", "BM_Escritura_Indexado", "BM_Escritura_SQLite", 2.0, NUM_REGISTROS},
        {"read by key", "BM_LecturaBarajada_Indexado", "BM_LecturaBarajada_SQLite", 1.0, NUM_REGISTROS},
        {"random write", "BM_EscrituraAzar_Indexado/iterations:1", "BM_EscrituraAzar_SQLite/iterations:1", 2.0,
         NUM_AZAR},
    };
    std::printf("\nRecords of 200 bytes, records per second:\n");
    std::printf("  %-12s %10s %14s %14s %8s\n", "", "records", "indexed file", "SQLite", "ratio");
    for (const Par &p : pares) {
        double i = resumen.tiempo(p.indexado), s = resumen.tiempo(p.sqlite);
        if (i <= 0 || s <= 0) continue;
        std::printf("  %-12s %10u %14.0f %14.0f %7.2fx  (time ratio, aim at most %.1fx)\n", p.prueba, p.registros,
                    p.registros * 1000.0 / i, p.registros * 1000.0 / s, i / s, p.objetivo);
    }
    return 0;
}
