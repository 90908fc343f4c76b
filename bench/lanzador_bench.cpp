// lanzador_bench - the launcher's and the calculation driver's own time.
//
// On a drive of its own: OSTRUM started as GAVRIN starts it, TRABEX (the
// test tree's stand-in, which hands over to the driver and back to itself
// as TRABEX does) -> DRUMEL -> the nine steps (the same stand-in, the
// pre-processor ending with 11 so that every step runs) -> TRABEX again.
// The programs' own run is the same eleven starts of the stand-in made
// one after another without the launcher and the driver; what the chain
// takes beyond them is their overhead.  Best of 5 of each, beside the aims.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "plat_proceso.h"

namespace fs = std::filesystem;

static const char *const PASOS[] = {"takra", "dorvale", "noltra", "galend", "marnek", "vestrin", "quellin", "kirvo", "kondra"};

static double ms_desde(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

int main()
{
    char plantilla[] = "/tmp/velk_lanzadorXXXXXX";
    if (mkdtemp(plantilla) == nullptr) return 2;
    const fs::path raiz = plantilla, c = raiz / "C", w = c / "usr/VELK/win32";
    fs::create_directories(w);
    fs::create_directories(c / "usr/VELK/TEMPORAL");
    fs::create_directories(c / "usr/VELK/BRALDEN");
    fs::copy(fs::path(VELK_UNIDAD_CONSTRUIDA) / "C/usr/VELK/BRALDEN", c / "usr/VELK/BRALDEN",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::create_symlink(OSTRUM_PROGRAMA, w / "ostrum");
    fs::create_symlink(DRUMEL_PROGRAMA, w / "drumel");
    fs::create_symlink(PASO_SIMULADO, w / "trabex");
    for (const char *p : PASOS) fs::create_symlink(PASO_SIMULADO, w / p);
    setenv("VELK_RAIZ", raiz.c_str(), 1);
    setenv("VELK_VENTANAS", "headless", 1);
    setenv("VELKTEST", "1", 1);
    setenv("PASO_TAKRA", "11", 1);
    setenv("PASO_TRABEX_SPAWNER_1", "[spawner]|R=\\usr\\velk\\win32\\trabex.exe|P=\\usr\\velk\\win32\\drumel.exe|", 1);
    if (chdir(c.c_str()) != 0) return 2;
    const std::string registro = (c / "usr/VELK/TEMPORAL/PASOS.LOG").string();

    double cadena = 1e30, solos = 1e30;
    int arranques = 0;
    for (int vez = 0; vez < 5; vez++) {
        fs::remove(registro);
        const char *args[] = {"P\\usr\\velk\\win32\\trabex.exe", "Fvelklanza", nullptr};
        auto t0 = std::chrono::steady_clock::now();
        const int r = plat_proceso_ejecuta((w / "ostrum").c_str(), args);
        const double t = ms_desde(t0);
        if (r != 0) {
            fprintf(stderr, "lanzador_bench: OSTRUM ended with %d\n", r);
            return 1;
        }
        cadena = std::min(cadena, t);
        std::ifstream f(registro);
        std::string l;
        arranques = 0;
        while (std::getline(f, l)) arranques++;
    }
    if (arranques != 11) {
        fprintf(stderr, "lanzador_bench: %d starts of the stand-in, not 11\n", arranques);
        return 1;
    }
    // the same programs alone: TRABEX twice (the second without a hand-over
    // to write) and the nine steps, one after another
    for (int vez = 0; vez < 5; vez++) {
        fs::remove(registro);
        auto t0 = std::chrono::steady_clock::now();
        for (const char *p : {"trabex", "trabex"}) plat_proceso_ejecuta((w / p).c_str(), nullptr);
        for (const char *p : PASOS) plat_proceso_ejecuta((w / p).c_str(), nullptr);
        solos = std::min(solos, ms_desde(t0));
    }
    const double sobre = cadena - solos;
    printf("la cadena OSTRUM, TRABEX, DRUMEL, 9 pasos, TRABEX: %8.2f ms (mejor de 5)\n", cadena);
    printf("los 11 programas solos:                            %8.2f ms\n", solos);
    printf("sobrecoste de la cadena:                           %8.2f ms   objetivo < 1000 ms\n", sobre);
    printf("lanzador y conductor por paso (11 arranques):      %8.2f ms   objetivo < 20 ms\n", sobre / 11);
    std::error_code e;
    fs::remove_all(raiz, e);
    return sobre < 1000 && sobre / 11 < 20 ? 0 : 1;
}
