// calculo_bench - the whole calculation of a job, headless, on the suite's
// own steps: each step timed alone, then the driver DRUMEL running them
// all, then the chain a user starts (OSTRUM -> TRABEX replaying the kept
// calculation session -> DRUMEL -> the steps -> TRABEX again), best of
// --veces runs (3 by default).  Printed beside the aims: each step, the
// driver's own share (DRUMEL's run less its steps'), the launcher's and
// TRABEX's share (the chain less DRUMEL's run) and the total.
//
// The job is the example job made a job of one-way joist floors without
// its shear wall, with its modal seismic action (nine modes): four storeys,
// twelve columns: the figures below are the road's fixed costs and the
// steps' small-job times.  The anchor building of the aims (20 storeys, a
// 22 x 22 grid, one-way joist floors, 20 shear walls) is camino_bench's.
//
//     calculo_bench [--veces N]
//
// Aims (the anchor building on 8 cores): GALEND under 60 s, KIRVO under
// 30 s, KONDRA under 60 s, the driver's own cost under 1 s, the launcher's
// chain beyond its programs under 1 s, the whole calculation under 5
// minutes.
//
// Measured (optimised build, 15 cores shared with other builds, best of 3):
//   takra 0.031 s, noltra 0.018 s, galend 0.057 s, kirvo 0.160 s, kondra
//   0.279 s (the steps 0.545 s); DRUMEL 0.622 s, its own share 0.078 s
//   (five program starts); the chain from OSTRUM 0.767 s, the launcher's
//   and TRABEX's two runs 0.145 s.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "obrafich.h"
#include "param.h"
#include "plat_proceso.h"
#include "prueba_ejemplo_unidir.h"

namespace fs = std::filesystem;

namespace {

const char *const OBRA = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";
const char *const PASOS[] = {"takra", "noltra", "galend", "kirvo", "kondra"};
const double OBJETIVO[] = {-1, -1, 60, 30, 60};

double segundos_desde(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Runs a program of the drive's \usr\VELK\win32 with its output to
// salida.txt of the drive's root; its exit code.
int corre(const fs::path &w, const char *programa, const char *const args[] = nullptr)
{
    const std::string ruta = (w / programa).string();
    const pid_t pid = fork();
    if (pid == 0) {
        if (freopen("salida.txt", "ab", stdout) == nullptr || freopen("salida.txt", "ab", stderr) == nullptr) _exit(127);
        std::vector<char *> argv{const_cast<char *>(ruta.c_str())};
        for (size_t i = 0; args != nullptr && args[i] != nullptr; i++) argv.push_back(const_cast<char *>(args[i]));
        argv.push_back(nullptr);
        execv(ruta.c_str(), argv.data());
        _exit(127);
    }
    int estado = 0;
    if (pid < 0 || waitpid(pid, &estado, 0) < 0) return -1;
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
}

std::string lee(const fs::path &p)
{
    FILE *f = fopen(p.c_str(), "rb");
    if (f == nullptr) return "";
    std::string s;
    char b[4096];
    size_t n;
    while ((n = fread(b, 1, sizeof b, f)) > 0) s.append(b, n);
    fclose(f);
    return s;
}

}  // namespace

int main(int argc, char **argv)
{
    int veces = 3;
    for (int i = 1; i + 1 < argc; i++)
        if (strcmp(argv[i], "--veces") == 0) veces = std::max(1, atoi(argv[i + 1]));
    char plantilla[] = "/tmp/velk_calculoXXXXXX";
    if (mkdtemp(plantilla) == nullptr) return 2;
    const fs::path raiz = plantilla, c = raiz / "C", w = c / "usr/VELK/win32";
    fs::copy(fs::path(VELK_UNIDAD_CONSTRUIDA) / "C", c, fs::copy_options::recursive);
    setenv("VELK_RAIZ", raiz.c_str(), 1);
    setenv("VELK_VENTANAS", "headless", 1);
    setenv("VELKTEST", "1", 1);
    if (chdir(c.c_str()) != 0) return 2;
    if (!prueba_unidir_sin_pantalla(OBRA, PRUEBA_UNIDIR_DINAMICO)) {
        fprintf(stderr, "calculo_bench: the one-way variant of the example job cannot be made\n");
        return 1;
    }
    obra_graba_ultima_obra(OBRA, CIERTO, FALSO);
    const std::string sesion = lee(fs::path(VELK_FUENTE) / "programs/trabex/tests/sesiones/calculo.log");
    if (sesion.empty()) {
        fprintf(stderr, "calculo_bench: no kept calculation session\n");
        return 1;
    }

    double paso[5], drumel = 1e30, cadena = 1e30;
    std::fill(paso, paso + 5, 1e30);
    for (int vez = 0; vez < veces; vez++) {
        for (int i = 0; i < 5; i++) {
            auto t0 = std::chrono::steady_clock::now();
            const int r = corre(w, PASOS[i]);
            paso[i] = std::min(paso[i], segundos_desde(t0));
            if (r != 0) {
                fprintf(stderr, "calculo_bench: %s ended with %d (%s)\n", PASOS[i], r, (c / "salida.txt").c_str());
                return 1;
            }
        }
        auto t0 = std::chrono::steady_clock::now();
        int r = corre(w, "drumel");
        drumel = std::min(drumel, segundos_desde(t0));
        const std::string registro = lee(c / "usr/VELK/TEMPORAL/CALCULO.LOG");
        if (r != 0 || registro.find("fin\t0") == std::string::npos) {
            fprintf(stderr, "calculo_bench: DRUMEL ended with %d: %s\n", r, registro.c_str());
            return 1;
        }
        // the chain a user starts, the kept session replayed by TRABEX
        FILE *f = fopen((c / "SESIONES/DATOS/CALCULO.log").c_str(), "wb");
        if (f == nullptr) return 2;
        fwrite(sesion.data(), 1, sesion.size(), f);
        fclose(f);
        f = fopen((c / "usr/VELK/TEMPORAL/SESION.TXT").c_str(), "wb");
        if (f == nullptr) return 2;
        fputs("RS\\SESIONES\\DATOS\\CALCULO.log", f);
        fclose(f);
        const std::string firma = std::string("F") + PAR_FIRMA_LANZADOR;
        const char *args[] = {"P\\usr\\velk\\win32\\trabex.exe", firma.c_str(), nullptr};
        t0 = std::chrono::steady_clock::now();
        r = corre(w, "ostrum", args);
        cadena = std::min(cadena, segundos_desde(t0));
        const std::string otro = lee(c / "usr/VELK/TEMPORAL/CALCULO.LOG");
        if (r != 0 || otro.find("fin\t0") == std::string::npos) {
            fprintf(stderr, "calculo_bench: the chain from OSTRUM ended with %d: %s\n", r, otro.c_str());
            return 1;
        }
    }
    double pasos = 0;
    printf("calculo_bench: the example job's one-way variant (4 storeys, 12 columns, 9 modes), best of %d\n", veces);
    for (int i = 0; i < 5; i++) {
        pasos += paso[i];
        if (OBJETIVO[i] > 0) printf("  %-8s %8.3f s   (aim for the anchor: under %.0f s)\n", PASOS[i], paso[i], OBJETIVO[i]);
        else printf("  %-8s %8.3f s\n", PASOS[i], paso[i]);
    }
    printf("  the steps  %8.3f s\n", pasos);
    printf("  DRUMEL   %8.3f s, its own share %.3f s   (aim: under 1 s)\n", drumel, std::max(0.0, drumel - pasos));
    printf("  the chain from OSTRUM %8.3f s, the launcher's and TRABEX's share %.3f s   (aim: the launcher under 1 s)\n",
           cadena, std::max(0.0, cadena - drumel));
    printf("  total    %8.3f s   (aim for the anchor: under 300 s)\n", cadena);
    std::error_code ec;
    if (chdir("/") == 0) fs::remove_all(raiz, ec);
    return 0;
}
