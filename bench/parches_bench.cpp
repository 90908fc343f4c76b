// The patch client's own work on one patch of 50 MiB: its signature checked
// against the trusted key and its program bytes written into the private
// folder, as the file that runs.  The patch is signed by the maker's tool
// with a key pair made at the start.  Target: under 0.5 s a patch.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "brenc_cliente.h"

namespace fs = std::filesystem;

namespace {

int ejecuta(std::vector<std::string> a)
{
    pid_t p = fork();
    if (p == 0) {
        std::vector<char *> v;
        for (auto &s : a) v.push_back(s.data());
        v.push_back(nullptr);
        execv(v[0], v.data());
        _exit(127);
    }
    int st = 0;
    waitpid(p, &st, 0);
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

struct Parche {
    fs::path carpeta;
    std::vector<uint8_t> datos;
    Parche()
    {
        char plantilla[] = "/tmp/parches_bench_XXXXXX";
        carpeta = mkdtemp(plantilla);
        const std::string pri = (carpeta / "maker.key").string(), pub = (carpeta / "maker.pem").string();
        const std::string prog = (carpeta / "programa").string(), firmado = (carpeta / "firmado").string();
        if (ejecuta({FIRMAPARCHE, "claves", pri, pub}) != 0) std::abort();
        std::string p(50u << 20, '\0');
        for (size_t i = 0; i < p.size(); i++) p[i] = static_cast<char>((i * 2654435761u) >> 13);
        std::ofstream(prog, std::ios::binary) << p;
        if (ejecuta({FIRMAPARCHE, "firma", pri, prog, "99act1ab.exe", firmado}) != 0) std::abort();
        std::ifstream f(firmado, std::ios::binary);
        datos.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
        fs::create_directories(carpeta / "temp");
    }
    ~Parche()
    {
        std::error_code ec;
        fs::remove_all(carpeta, ec);
    }
};

void BM_VerificaYGrabaParche(benchmark::State &estado)
{
    static Parche p;
    const std::string clave = (p.carpeta / "maker.pem").string();
    for (auto _ : estado) {
        size_t largo = 0;
        if (brenc_verifica(p.datos.data(), p.datos.size(), "99act1ab.exe", clave.c_str(), &largo) != BRENC_FIRMA_BIEN)
            estado.SkipWithError("signature refused");
        const std::string privada = brenc_carpeta_privada((p.carpeta / "temp").c_str());
        if (privada.empty() || !brenc_graba_programa(privada, "99act1ab.exe", p.datos.data(), largo))
            estado.SkipWithError("program not written");
        estado.PauseTiming();
        fs::remove_all(privada);
        estado.ResumeTiming();
    }
    estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations()) * static_cast<int64_t>(p.datos.size()));
}
BENCHMARK(BM_VerificaYGrabaParche)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
