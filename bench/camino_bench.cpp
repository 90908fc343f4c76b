// camino_bench - the whole calculation road on a job of a building's size:
// the job written by obragrande (the suite's own job and floor-group
// writers) on a drive of its own, each step run alone (TAKRA, NOLTRA,
// GALEND with its modes, KIRVO, KONDRA: time, peak memory, exit code), then
// the driver DRUMEL running them all, then GALEND again on one thread;
// printed beside the aims with the model's size, GALEND's phases, factor,
// BLAS and threads from its listing, the single-thread GALEND beside, and
// the machine's load before and after.  Right after GALEND's own run,
// CHOLMOD alone on the same system (GALEND's assembly, stopped there):
// its default analysis, factorisation and solve of the static hypotheses
// on GALEND's threads, their sum beside GALEND's whole run (aim: within
// 1.3 times), the ordering its analysis kept and each ordering alone.
//
//     camino_bench [--rejilla=N] [--pisos=N] [--pantallas=N] [--nucleos=N]
//                  [--hilos=N] [--conserva]
//
// By default the anchor building: a 22 x 22 column grid on 6 m, 20
// storeys, 20 shear walls, beams on every grid line, one-way joist floors
// every 0.70 m (obragrande's defaults); --rejilla=44 is the second size of
// the aims.  --nucleos: the cores the steps may run on (8 by default, as the
// aims are set; the first N the benchmark may use; 0 all of them), through
// the CPU affinity the steps inherit; --hilos: GALEND's thread setting (its
// VELK_GALEND_HILOS; auto by default, the cores it may use).  --conserva
// keeps the drive and prints where it is.  CI runs it at a small size
// (.ci/run).  Exit code 0 when every step and the driver ended with 0.
//
// Aims (8 cores, optimised BLAS): at 22 x 22 and 20 storeys the whole road
// under 60 s, GALEND under 10 s, KONDRA under 20 s; at 44 x 44 the
// factorisation under 10 s, the 40 right-hand sides under 2 s, 12 modes
// under 20 s, GALEND under 30 s, peak memory under 4 GB; the driver's own
// cost under 1 s.  The driver's own share is its run less the steps' runs
// alone: on a loaded machine it carries the difference between two runs.
//
// Measured (optimised build, OpenBLAS 0.3.21, 8 of the 15 cores, the
// machine shared with other builds and tests; 235,335 DOFs, nnz(L) 44.4 M,
// 5.3e10 flops, CHOLMOD's peak 550 MB; 83,960 beam bars, 61,740 joists):
//                      load 14.6             load 12-14
//   takra               8.2 s    174 MB       8.4 s    174 MB
//   noltra              0.5 s     17 MB       0.6 s     17 MB
//   galend             18.9 s   1227 MB      22.5 s   1227 MB
//     (reading 3.7 / 3.7 s, analysis 2.2 / 2.3 s, factorisation 2.2 / 4.4 s,
//      right-hand sides 0.3 / 0.4 s, 12 modes 6.3 / 6.9 s; the forces'
//      recovery and the result files about 3 s)
//   kirvo              30.1 s    621 MB      30.7 s    625 MB
//   kondra              7.6 s     34 MB       8.5 s     34 MB
//   the road (DRUMEL)  64.9 s                58.7 s
//   GALEND on one thread: 22.0 / 21.4 s, 1223 MB (modes 4.2 / 3.8 s: under
//   load the modal solves lost on 8 threads)
// With the solves after the factorisation on one thread (load 42-54, three
// times the cores): GALEND 21.3 s on 8 threads (factorisation 4.6 s,
// right-hand sides 0.29 s, modes 4.6 s) against 22.8 s on one (2.4 / 0.24 /
// 4.3 s); GALEND alone on 8 threads, old against new at once: modes 6.6 s ->
// 4.1 s, right-hand sides 0.37 s -> 0.25 s.  KIRVO 65 s and KONDRA 15 s at
// that load, the road 93 s.
// against the aims at 22 x 22: the road 59-65 s of 60, GALEND 19-23 s of
// 10, KONDRA 8 s of 20; GALEND's peak is 2.2 times CHOLMOD's (aim 1.3).
// On a quiet machine (load 3.6 to 6.2): TAKRA 7.9 s, NOLTRA 0.5 s, GALEND
// 14.6 s and 1226 MB (factorisation 1.50 s on 8 threads against 2.61 s on
// one, so the threads stay), KIRVO 25.4 s, KONDRA 6.5 s, the steps 54.9 s,
// the road through DRUMEL 57.6 s; GALEND on one thread 21.1 s.  Since
// GALEND holds no element record through the factorisation and writes EHP
// a window at a time: its peak 711 MB on 8 threads and 689 MB on one
// (1.29 and 1.25 times CHOLMOD's), the reading phase 1.3 s longer (the
// elements read again after the factor); at load 20-28 GALEND 20.4-31.6 s,
// KIRVO 33-48 s, the road 73-84 s.
// Since the forces are written while ELEMENTO.DAT is read again a window
// at a time and the sub-structures' condensed arrays wait in a temporary
// file through the factorisation: GALEND's peak 682.6 and 684.2 MB on 8
// threads (1.24 times CHOLMOD's; the same job's files byte for byte), at
// load 11-33 GALEND 17.2-20.3 s, the road 68.3-70.8 s.
// Since the sub-structures are read and condensed while ELEMENTO.DAT is
// read, and AMD and METIS are tried at once in the analysis (the same
// files byte for byte): GALEND's reading 2.9 -> 2.0-2.2 s, its analysis
// 2.35 -> 1.85-1.95 s; at load 3-7, before: GALEND 11.8-12.2 s, the road
// 56.0 s; GALEND alone after: 10.7-11.9 s at load 5-9 (peak 690-699 MB,
// 1.25-1.27 times CHOLMOD's); the whole bench at load 13-15: GALEND 13.2 s,
// the road 59.9 s.
// Since a bar's curvatures are worked two hypotheses at a time, EHP's
// windows written beside the working of the next and each result block put
// on its way to the disk as written (the same files byte for byte): back to
// back at load 11-14, before GALEND 10.5 s, KONDRA 9.7 s, the road 56.5 s;
// after GALEND 9.1 s (the time outside its listed phases 2.2 -> 1.6 s),
// KONDRA 6.9 s, the road 53.1 s; GALEND on one thread 19.4 -> 18.2 s.
// CHOLMOD alone on GALEND's system, right after GALEND (four runs, load
// 17.6-36.6, 23.4-27.8, 21.6-19.1, 11.7-16.2): analysis 1.48-1.55 s (it
// keeps METIS: AMD's fl/lnz 2311, lnz/anz 53.6; AMD alone 0.26-0.29 s,
// METIS alone 1.25-1.31 s, the same ordering as the default's),
// factorisation 1.21-2.53 s, solve of the static hypotheses 0.09-0.29 s:
// 2.79-4.27 s, its peak 557.5 MB; GALEND 10.85 / 10.37 / 7.55 / 6.22 s, so
// 2.54 / 2.89 / 1.79 / 2.23 times CHOLMOD's three (aim 1.3), 1.75 / 1.92 /
// 1.39 / 1.81 without GALEND's modes (3.36 / 3.48 / 1.69 / 1.16 s).  The
// road 43.3 / 35.2 / 38.6 / 37.2 s, KONDRA 3.7-5.0 s.  At the quietest,
// GALEND's work that CHOLMOD's three do not hold: reading 0.69 s, assembly
// 0.30 s, modes 1.16 s, the result files and the rest 1.34 s.
// Since the element records are decoded 8,192 at a time, expanded into the
// system on the threads and let go beside the analysis (the same files
// byte for byte, on 1 and 8 threads): GALEND alone, back to back with the
// one before at load 14-19, reading 0.72-0.78 -> 0.62-0.70 s, assembly
// 0.31 -> 0.14-0.15 s, the whole run 6.60-6.69 -> 6.26-6.97 s, its peak
// 673-698 -> 707-726 MB; the whole bench at load 14.9 -> 10.1: GALEND
// 5.93 s, CHOLMOD alone 1.51 + 1.21 + 0.10 = 2.83 s, 2.10 times (1.69
// without its 1.17 s of modes), the road 29.7 s.
// Before the force points were worked once a hypothesis and on the threads,
// and before KIRVO let each bar's combinations go once written: GALEND
// 32.5 s, KIRVO 32.1 s and 4962 MB, the road 99.8 s (load 14-21).
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "banco_cholmod.h"
#include "elemento.h"
#include "galend.h"
#include "grabamod.h"
#include "obrafich.h"

namespace fs = std::filesystem;

namespace {

const char *const OBRA = "\\USR\\VELK\\Q8W\\DATOS\\ANCLA.Q8E";
const char *const PASOS[] = {"takra", "noltra", "galend", "kirvo", "kondra"};

struct corrida_t {
    int codigo = -1;
    double segundos = 0;
    double pico_MB = 0;
};

double segundos_desde(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Runs programa with args, its output to salida, on the cores of nucleos
// (empty: as the benchmark); its exit code, time and peak memory.
corrida_t corre(const std::string &programa, const std::vector<std::string> &args, const fs::path &salida,
                const cpu_set_t *nucleos)
{
    corrida_t r;
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (freopen(salida.c_str(), "wb", stdout) == nullptr || freopen(salida.c_str(), "ab", stderr) == nullptr)
            _exit(127);
        if (nucleos != nullptr && sched_setaffinity(0, sizeof *nucleos, nucleos) != 0) _exit(127);
        std::vector<char *> argv{const_cast<char *>(programa.c_str())};
        for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        execv(programa.c_str(), argv.data());
        _exit(127);
    }
    int estado = 0;
    struct rusage uso{};
    if (pid < 0 || wait4(pid, &estado, 0, &uso) < 0) return r;
    r.segundos = segundos_desde(t0);
    r.codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
    r.pico_MB = uso.ru_maxrss / 1024.0;
    return r;
}

std::string lee(const fs::path &p)
{
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The rest of the first line of texto that starts with clave, "" when none.
std::string linea(const std::string &texto, const std::string &clave)
{
    size_t p = 0;
    if (texto.compare(0, clave.size(), clave) != 0) {
        p = texto.find("\n" + clave);
        if (p == std::string::npos) return "";
        p++;
    }
    p += clave.size();
    const size_t f = texto.find_first_of("\r\n", p);
    return texto.substr(p, f == std::string::npos ? std::string::npos : f - p);
}

// The first line of texto holding parte, whole; "" when none.
std::string linea_con(const std::string &texto, const std::string &parte)
{
    const size_t p = texto.find(parte);
    if (p == std::string::npos) return "";
    const size_t i = texto.find_last_of('\n', p), f = texto.find_first_of("\r\n", p);
    const size_t desde = i == std::string::npos ? 0 : i + 1;
    return texto.substr(desde, f == std::string::npos ? std::string::npos : f - desde);
}

double numero(const std::string &texto, const std::string &clave)
{
    const std::string l = linea(texto, clave);
    return l.empty() ? -1 : atof(l.c_str());
}

double carga()
{
    double l[1] = {0};
    return getloadavg(l, 1) == 1 ? l[0] : -1;
}

// Copies the drive's tree o into d, its programs (usr/VELK/win32) linked
// to the build's rather than copied.
void copia_unidad(const fs::path &o, const fs::path &d)
{
    for (auto i = fs::recursive_directory_iterator(o); i != fs::recursive_directory_iterator(); ++i) {
        const fs::path rel = fs::relative(i->path(), o), destino = d / rel;
        if (i->is_directory()) {
            fs::create_directories(destino);
            if (rel == fs::path("usr/VELK/win32")) {
                for (const auto &p : fs::directory_iterator(i->path()))
                    fs::create_symlink(fs::absolute(p.path()), destino / p.path().filename());
                i.disable_recursion_pending();
            }
        } else {
            fs::copy_file(i->path(), destino, fs::copy_options::overwrite_existing);
        }
    }
}

// CHOLMOD alone on the system GALEND solves (banco_cholmod.h) in a child of
// its own on the steps' cores, its figures through a pipe.
cholmod_solo_t cholmod_solo(const cpu_set_t *nucleos, int hilos)
{
    cholmod_solo_t r;
    int tubo[2];
    if (pipe(tubo) != 0) return r;
    const pid_t pid = fork();
    if (pid == 0) {
        close(tubo[0]);
        if (nucleos != nullptr && sched_setaffinity(0, sizeof *nucleos, nucleos) != 0) _exit(127);
        elemento_registra_sismo(mod_lee_sismo, mod_destruye_sismo);
        r = cholmod_solo_mide(hilos, mod_lee_sismo, mod_destruye_sismo);
        const ssize_t escrito = write(tubo[1], &r, sizeof r);
        _exit(r.codigo == 0 && escrito == (ssize_t)sizeof r ? 0 : 1);
    }
    close(tubo[1]);
    cholmod_solo_t leido;
    if (pid > 0 && read(tubo[0], &leido, sizeof leido) == (ssize_t)sizeof leido) r = leido;
    close(tubo[0]);
    int estado = 0;
    if (pid > 0) waitpid(pid, &estado, 0);
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) r.codigo = 1;
    return r;
}

void aim(const char *que, double medido, double objetivo, const char *unidad = "s")
{
    printf("  %-36s %10.2f %s   (aim: under %.0f %s)\n", que, medido, unidad, objetivo, unidad);
}

}  // namespace

int main(int argc, char **argv)
{
    gal_prepara_entorno(argv);   // CHOLMOD alone waits passively, as in GALEND
    int rejilla = 22, pisos = 20, pantallas = 20, nucleos = 8;
    std::string hilos;
    bool conserva = false;
    for (int i = 1; i < argc; i++) {
        int *v = nullptr;
        const char *a = argv[i];
        const char *igual = strchr(a, '=');
        const std::string nombre = igual != nullptr ? std::string(a, (size_t)(igual - a)) : std::string(a);
        if (nombre == "--rejilla") v = &rejilla;
        else if (nombre == "--pisos") v = &pisos;
        else if (nombre == "--pantallas") v = &pantallas;
        else if (nombre == "--nucleos") v = &nucleos;
        else if (nombre == "--hilos" && igual != nullptr) hilos = igual + 1;
        else if (nombre == "--conserva" && igual == nullptr) conserva = true;
        else {
            fprintf(stderr, "uso: camino_bench [--rejilla=N] [--pisos=N] [--pantallas=N] [--nucleos=N] [--hilos=N] [--conserva]\n");
            return 2;
        }
        if (v != nullptr) {
            if (igual == nullptr || atoi(igual + 1) < 0) {
                fprintf(stderr, "camino_bench: %s sin valor\n", a);
                return 2;
            }
            *v = atoi(igual + 1);
        }
    }
    // the cores the steps run on: the first nucleos of those the benchmark may use
    cpu_set_t propios, pasos;
    CPU_ZERO(&pasos);
    int disponibles = 0;
    if (sched_getaffinity(0, sizeof propios, &propios) == 0)
        for (int c = 0; c < CPU_SETSIZE; c++)
            if (CPU_ISSET(c, &propios) && (nucleos <= 0 || disponibles < nucleos)) {
                CPU_SET(c, &pasos);
                disponibles++;
            }
    const cpu_set_t *en = disponibles > 0 ? &pasos : nullptr;

    // the drive under $TMPDIR when it is set (a folder no other cleanup sweeps)
    const char *dirTmp = getenv("TMPDIR");
    std::string plantillaDir = std::string(dirTmp != nullptr && *dirTmp != 0 ? dirTmp : "/tmp") + "/velk_caminoXXXXXX";
    char *plantilla = plantillaDir.data();
    if (mkdtemp(plantilla) == nullptr) return 2;
    const fs::path raiz = plantilla, c = raiz / "C", w = c / "usr/VELK/win32";
    copia_unidad(fs::path(VELK_UNIDAD_CONSTRUIDA) / "C", c);
    setenv("VELK_RAIZ", raiz.c_str(), 1);
    setenv("VELK_VENTANAS", "headless", 1);
    setenv("VELKTEST", "1", 1);
    if (!hilos.empty()) setenv("VELK_GALEND_HILOS", hilos.c_str(), 1);
    if (chdir(c.c_str()) != 0) return 2;
    const double cargaAntes = carga();

    bool bien = true;
    const corrida_t escrita = corre(OBRAGRANDE,
                                    {OBRA, "--rejilla=" + std::to_string(rejilla), "--pisos=" + std::to_string(pisos),
                                     "--pantallas=" + std::to_string(pantallas)},
                                    raiz / "obragrande.txt", nullptr);
    if (escrita.codigo != 0) {
        fprintf(stderr, "camino_bench: obragrande ended with %d: %s\n", escrita.codigo,
                lee(raiz / "obragrande.txt").c_str());
        return 1;
    }
    obra_graba_ultima_obra(OBRA, CIERTO, FALSO);

    corrida_t paso[5];
    std::string salidas[5];
    // every step run even after one fails (the column step needs only the
    // solver's files): its figures and its failure both shown
    for (int i = 0; i < 5 && (bien || i > 2); i++) {
        const fs::path salida = raiz / (std::string(PASOS[i]) + ".txt");
        paso[i] = corre((w / PASOS[i]).string(), {}, salida, en);
        salidas[i] = lee(salida);
        if (paso[i].codigo != 0) {
            fprintf(stderr, "camino_bench: %s ended with %d:\n%s\n%s\n", PASOS[i], paso[i].codigo,
                    salidas[i].substr(salidas[i].size() > 2000 ? salidas[i].size() - 2000 : 0).c_str(),
                    lee(c / "usr/VELK/BRALDEN/ERR_TEST.LST").c_str());
            bien = false;
        }
    }
    const std::string listado = lee(c / "usr/VELK/FRONT/GALEND.LST");
    // CHOLMOD alone on GALEND's system, right after GALEND's own run
    cholmod_solo_t solo;
    if (paso[2].codigo == 0) {
        const double h = numero(listado, "Hilos: ");
        solo = cholmod_solo(en, h >= 1 ? (int)h : 1);
        if (solo.codigo != 0) {
            fprintf(stderr, "camino_bench: CHOLMOD alone on GALEND's system did not end\n");
            bien = false;
        }
    }
    corrida_t drumel;
    std::string registro;
    if (bien) {
        drumel = corre((w / "drumel").string(), {}, raiz / "drumel.txt", en);
        registro = lee(c / "usr/VELK/TEMPORAL/CALCULO.LOG");
        if (drumel.codigo != 0 || registro.find("fin\t0") == std::string::npos) {
            fprintf(stderr, "camino_bench: DRUMEL ended with %d: %s\n", drumel.codigo, registro.c_str());
            bien = false;
        }
    }
    // GALEND again on one thread, on the same cores, for the single-thread
    // figure beside (its files then hold the one-thread run's last bits)
    corrida_t galend1;
    std::string listado1;
    if (paso[2].codigo == 0) {
        setenv("VELK_GALEND_HILOS", "1", 1);
        galend1 = corre((w / "galend").string(), {}, raiz / "galend1.txt", en);
        listado1 = lee(c / "usr/VELK/FRONT/GALEND.LST");
        if (hilos.empty()) unsetenv("VELK_GALEND_HILOS");
        else setenv("VELK_GALEND_HILOS", hilos.c_str(), 1);
        if (galend1.codigo != 0) {
            fprintf(stderr, "camino_bench: GALEND on one thread ended with %d\n", galend1.codigo);
            bien = false;
        }
    }
    const double cargaDespues = carga();

    printf("camino_bench: %d x %d columns on 6 m, %d storeys, %d shear walls, one-way joist floors; %d cores%s%s\n",
           rejilla, rejilla, pisos, pantallas, disponibles, hilos.empty() ? "" : ", GALEND threads ", hilos.c_str());
    printf("  load (1 min) before %.1f, after %.1f, on %ld online cores\n", cargaAntes, cargaDespues,
           sysconf(_SC_NPROCESSORS_ONLN));
    printf("  job written by obragrande in %.2f s\n", escrita.segundos);
    printf("  model: %s\n", linea(salidas[0], "Modelo: ").c_str());
    printf("  GALEND: DOFs %s\n", linea(listado, "Grados de libertad: ").c_str());
    printf("          %s\n", linea_con(listado, "Elementos: ").c_str());
    printf("          BLAS %s\n", linea(listado, "BLAS: ").c_str());
    printf("          threads %s (asked: %s)\n", linea(listado, "Hilos: ").c_str(),
           linea(listado, "Hilos pedidos: ").c_str());
    printf("          CHOLMOD's peak %s\n", linea(listado, "Memoria de CHOLMOD: ").c_str());
    printf("  KIRVO: %s\n", linea_con(salidas[3], "barras de vigas").c_str());
    printf("  step                 time          peak memory\n");
    double suma = 0, pico = 0;
    for (int i = 0; i < 5; i++) {
        suma += paso[i].segundos;
        pico = std::max(pico, paso[i].pico_MB);
        printf("  %-8s %8.2f s  %10.1f MB   exit %d\n", PASOS[i], paso[i].segundos, paso[i].pico_MB, paso[i].codigo);
    }
    printf("  GALEND's phases: reading %.2f s, assembly %.2f s, analysis %.2f s, factorisation %.2f s, "
           "right-hand sides %.2f s, modes %.2f s\n",
           numero(listado, "Tiempo de lectura: "), numero(listado, "Tiempo de ensamblaje: "),
           numero(listado, "Tiempo de analisis: "), numero(listado, "Tiempo de factorizacion: "),
           numero(listado, "Tiempo de resolucion: "), numero(listado, "Tiempo de modos: "));
    if (rejilla >= 44) {
        aim("factorisation", numero(listado, "Tiempo de factorizacion: "), 10);
        aim("40 right-hand sides", numero(listado, "Tiempo de resolucion: "), 2);
        aim("12 modes", numero(listado, "Tiempo de modos: "), 20);
        aim("GALEND", paso[2].segundos, 30);
        aim("peak memory of a step", pico / 1024, 4, "GB");
    } else {
        aim("GALEND", paso[2].segundos, 10);
        aim("KONDRA", paso[4].segundos, 20);
        aim("the steps one after the other", suma, 60);
    }
    if (solo.codigo == 0) {
        const double cholmod = solo.analisis + solo.factorizacion + solo.resolucion;
        const double modos = std::max(0.0, numero(listado, "Tiempo de modos: "));
        printf("  CHOLMOD alone on GALEND's system (%.0f threads): analysis %.2f s, factorisation %.2f s, "
               "solve %.2f s: %.2f s; its peak %.1f MB\n",
               numero(listado, "Hilos: "), solo.analisis, solo.factorizacion, solo.resolucion, cholmod, solo.memoria_MB);
        char metis[80] = "METIS not tried";
        if (solo.lnzMetis > 0) snprintf(metis, sizeof metis, "METIS nnz(L) %.4g, %.4g flops", solo.lnzMetis, solo.flMetis);
        printf("    its analysis kept %s: AMD nnz(L) %.4g, %.4g flops (fl/lnz %.0f, lnz/anz %.2f: METIS tried "
               "from 500 and 5); %s\n",
               cholmod_nombre_orden(solo.elegida), solo.lnzAmd, solo.flAmd, solo.lnzAmd > 0 ? solo.flAmd / solo.lnzAmd : 0.0,
               solo.anz > 0 ? solo.lnzAmd / solo.anz : 0.0, metis);
        printf("    AMD alone %.2f s, METIS alone %.2f s; the kept one alone gives %s ordering\n", solo.soloAmd,
               solo.soloMetis, solo.mismaPermutacion == 1 ? "the same" : solo.mismaPermutacion == 0 ? "another" : "no");
        printf("  GALEND's whole run against CHOLMOD's analyse, factorise and solve %10.2f       (aim: under 1.3)\n",
               cholmod > 0 ? paso[2].segundos / cholmod : 0.0);
        printf("    without its %.2f s of modes, which CHOLMOD's three do not hold: %.2f\n", modos,
               cholmod > 0 ? (paso[2].segundos - modos) / cholmod : 0.0);
    }
    if (paso[2].codigo == 0)
        printf("  GALEND on one thread: %.2f s, %.1f MB (factorisation %.2f s, right-hand sides %.2f s, modes %.2f s)\n",
               galend1.segundos, galend1.pico_MB, numero(listado1, "Tiempo de factorizacion: "),
               numero(listado1, "Tiempo de resolucion: "), numero(listado1, "Tiempo de modos: "));
    if (bien) {
        aim("the whole road through DRUMEL", drumel.segundos, 60);
        aim("DRUMEL's own share", std::max(0.0, drumel.segundos - suma), 1);
    } else {
        printf("  the road did not end: no DRUMEL figure\n");
    }
    std::error_code ec;
    if (conserva) printf("  drive kept: %s\n", raiz.c_str());
    else if (chdir("/") == 0) fs::remove_all(raiz, ec);
    return bien ? 0 : 1;
}
