// marnek_bench - the slab results step, MARNEK, timed on a large slab
// job after the real steps before it.  The pre-processor runs on the
// suite's example job (for its solver files, hypotheses and modes); the
// slab hand-over is then replaced by a square solid plate of n x n cells,
// simply supported on its edges, one floor group of one storey each,
// written by the tests' plate writer (testsupport/prueba_placa.h), 0.25 m
// deep under 0.01 t/m2: a plate of that span held at its edges alone sinks
// more than a bar's length under a floor's load, and the step would stop
// on the excessive-displacement question; the work is the same whatever
// the load.  The
// slab model, the renumbering and the solver run on it as the driver runs
// them, and MARNEK last.  Each run is on a drive of its own made from the
// build's.
//
//     marnek_bench [--celdas N] [--retal R] [--grupos G1,G2,...] [--plantas P]
//                  [--cache BYTES] [--repite K]
//
// N = 240 and R = 12 give the anchor building's slab floors: 241 x 241 =
// 58,081 nodes and 400 patches a floor; with 20 groups about 1.16 million
// slab nodes.  The groups default to 1, 2 and 4, for the growth in
// floors: the solver before MARNEK holds about 0.18 GB a group of this size
// (3.7 GB and 120 s for 20 groups), so the 20 groups of the aim need
// --grupos and a machine with the memory to spare.  MARNEK is timed best
// of K runs (1 by default), each on a copy of the drive as the solver left
// it.  P storeys a group (1 by default) make each group's mesh P storeys
// tall; BYTES is MARNEK's node cache (CACHELOSAS; 256 MB when not given).
//
// Printed for every size: each step's time and peak memory (the child's
// largest resident set), the result files' sizes beside the 2^31 - 1
// bytes of the readers' 32-bit positions, and MARNEK's node cache for the
// largest mesh (its slots of the mesh's nodes, their bytes, and the share
// of the nodes asked for that were served without reading their sets back
// from the files, from the step's closing line).
// Then MARNEK's growth in the groups (log-log exponent), and the whole
// road beside the calculation's five-minute aim with each step's share.
//
// Aims: MARNEK under 30 s on one core for 20 groups, linear in floors;
// the whole road within five minutes.
//
// Measured (optimised build, a machine of 15 cores shared with other
// builds, the example job's 4 static hypotheses and 9 modes): MARNEK
// 1.27 s for 1 group (58,081 nodes; best of 3), 2.41 s for 2, 4.58 s for
// 4 (best of 2): time ~ n^0.93, linear; some 1.15 s a group, so about 23 s
// for the 20 groups, under the aim.  Run back to back, the step before the
// envelopes combined through a table prepared once a mesh took 3.00 s and
// 6.09 s for 1 and 2 groups (11.28 s for 4): the combination service set
// up the combinations' factors anew for every node and floor.  Forming
// each bar's stiffness once rather than once a floor and hypothesis had
// taken 1 group from 4.24 s to 2.90 s before that.  MARNEK's peak memory
// 62 MB; LS.des 72 MB for 4 groups (3.4 % of 2^31 - 1).  The solver before
// it: 34 to 50 s and 1.1 GB for 1 group, 169 to 195 s and 3.9 GB for 4,
// 205 s and 5.0 GB for 5, 92 to 96 % of the road TAKRA to MARNEK.  With
// the sub-structures condensed one a thread and their condensed matrices
// on the temporary file until their uses are recovered (load 11-20): the
// solver 10.6-13.4 s and 0.65 GB for 1 group, 44 s and 1.8 GB for 4, 243 s
// and 8.7 GB for 20; for 20 groups (1,161,620 slab node blocks) MARNEK
// 21.9 s, LS.des 362 MB (16.9 % of 2^31 - 1), the road 281 s.  With each
// sub-structure's elements held only while it is read and condensed, and
// each use's made as its forces are written (8 threads, load 10-14, back
// to back with the earlier solver, the same result files): 20 groups, the
// solver 147 s and 8.74 GB before, 120 s and 3.65 GB now (its peak is
// CHOLMOD's assembly of the building's stiffness, 3.1 GB of it); MARNEK
// 11.8 s; the road 139 s.  2 groups 0.94 GB -> 0.63 GB, 4 groups 1.81 GB
// -> 0.80 GB.
//
// With the node cache, a group's mesh P storeys tall (optimised build,
// load 4-8; the result files byte for byte those of the mesh held whole,
// at every cache size): 240 x 240 cells, 1 group of 12 storeys (696,972
// blocks, 553 MB of sets): MARNEK 587 MB and 4.3 s holding the mesh whole,
// 283 MB and 4.8-4.9 s with the default 256 MB (26,886 of the 58,081
// nodes in slots, 80.1 % of the nodes asked for served without reading
// back), 25 MB and 5.3 s with the fewest slots (16, 58.3 %); 6 storeys
// (277 MB of sets): 301 MB -> 282 MB with 256 MB, 87 MB with --cache
// 67108864, 21 MB with 16 slots, 2.4 s -> 2.7-3.0 s.  The bars sweep the
// mesh row by row and then column by column, so a cache short of the whole
// mesh reads most nodes back once a sweep whatever its size.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "losals.h"
#include "obrafich.h"
#include "prueba_placa.h"

namespace fs = std::filesystem;

namespace {

const char *const OBRA = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";
const char *const PASOS[] = {TAKRA_PROGRAMA, DORVALE_PROGRAMA, NOLTRA_PROGRAMA, GALEND_PROGRAMA, MARNEK_PROGRAMA};
const char *const NOMBRES[] = {"takra", "dorvale", "noltra", "galend", "marnek"};
const int NPASOS = 5;

struct Paso {
    double segundos = 0;
    double megas = 0;   // peak resident set
    int codigo = -1;
};

// Runs a program with the drive's root as its working folder, its output
// appended to salida.txt there.
Paso corre(const fs::path &c, const char *programa, const std::vector<std::string> &args)
{
    Paso r;
    fflush(stdout);
    fflush(stderr);
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(c.c_str()) != 0) _exit(127);
        if (freopen("salida.txt", "ab", stdout) == nullptr || freopen("salida.txt", "ab", stderr) == nullptr) _exit(127);
        std::vector<char *> argv{const_cast<char *>(programa)};
        for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        execv(programa, argv.data());
        _exit(127);
    }
    int estado = 0;
    struct rusage uso {};
    if (pid < 0 || wait4(pid, &estado, 0, &uso) < 0) return r;
    r.segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    r.megas = uso.ru_maxrss / 1024.0;
    r.codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
    return r;
}

std::string lee(const fs::path &p)
{
    FILE *f = fopen(p.c_str(), "rb");
    if (f == nullptr) return "";
    std::string s;
    char b[65536];
    size_t n;
    while ((n = fread(b, 1, sizeof b, f)) > 0) s.append(b, n);
    fclose(f);
    return s;
}

bool escribe(const fs::path &p, const std::string &s)
{
    FILE *f = fopen(p.c_str(), "wb");
    if (f == nullptr) return false;
    const bool bien = fwrite(s.data(), 1, s.size(), f) == s.size();
    return fclose(f) == 0 && bien;
}

uint64_t tam(const fs::path &p)
{
    std::error_code ec;
    const uintmax_t t = fs::file_size(p, ec);
    return ec ? 0 : (uint64_t)t;
}

struct Medida {
    unsigned grupos = 0;
    Paso paso[NPASOS];
    uint64_t nudos = 0, mayorMalla = 0;
    unsigned NH = 0, NHS = 0, modos = 0;
    std::string cache;   // MARNEK's closing line on its node cache
};

// One size on a drive of its own; false (reported) when a step fails.
bool mide(unsigned celdas, unsigned retal, unsigned grupos, unsigned plantas, const std::string &cache, unsigned repite,
          Medida *m)
{
    // the drive under $TMPDIR when it is set (a folder no other cleanup sweeps)
    const char *dirTmp = getenv("TMPDIR");
    std::string plantillaDir = std::string(dirTmp != nullptr && *dirTmp != 0 ? dirTmp : "/tmp") + "/velk_marnekXXXXXX";
    char *plantilla = plantillaDir.data();
    if (mkdtemp(plantilla) == nullptr) return false;
    const fs::path raiz = plantilla, c = raiz / "C";
    fs::copy(fs::path(VELK_UNIDAD_CONSTRUIDA) / "C", c, fs::copy_options::recursive);
    setenv("VELK_RAIZ", raiz.c_str(), 1);
    setenv("VELK_VENTANAS", "headless", 1);
    setenv("VELKTEST", "1", 1);
    setenv("MINDLIN_NO", "", 1);
    setenv("RETAL", std::to_string(retal).c_str(), 1);
    if (!cache.empty()) setenv("CACHELOSAS", cache.c_str(), 1);
    std::error_code ec;
    auto fin = [&](bool bien) {
        if (!bien) fprintf(stderr, "marnek_bench: see %s\n", (c / "salida.txt").c_str());
        else fs::remove_all(raiz, ec);
        return bien;
    };
    m->grupos = grupos;
    m->paso[0] = corre(c, PASOS[0], {OBRA});
    if (m->paso[0].codigo != 11) {
        fprintf(stderr, "marnek_bench: takra ended with %d\n", m->paso[0].codigo);
        return fin(false);
    }
    const fs::path obraAnterior = fs::current_path();
    if (chdir(c.c_str()) != 0) return fin(false);
    obra_graba_ultima_obra(OBRA, CIERTO, FALSO);
    if (chdir(obraAnterior.c_str()) != 0) return fin(false);

    PlacaPrueba p;
    p.a = p.b = celdas * 0.25;   // the anchor's 0.25 m grid
    p.n = p.m = celdas;
    p.grupos = grupos, p.plantas = plantas;
    p.canto = 0.25, p.q = 0.01;   // the centre sinks some 0.15 m, less than a bar's length
    const fs::path velk = c / "usr/VELK", parametr = velk / "FRONT/PARAMETR.PRV";
    std::string parametros = lee(parametr);
    uint32_t S = 0;
    if (parametros.size() < 22) return fin(false);
    memcpy(&S, parametros.data() + 18, 4);   // the bar-node block the pre-processor sized
    if (S < prueba_placa_valores_barra(p)) {
        S = (uint32_t)prueba_placa_valores_barra(p);
        memcpy(&parametros[18], &S, 4);
        if (!escribe(parametr, parametros)) return fin(false);
    }
    const std::string entrega = prueba_placa_prulos(p, lee(velk / "BRALDEN/PRULOS.TMP"));
    if (entrega.empty() || !escribe(velk / "BRALDEN/PRULOS.TMP", entrega) ||
        !escribe(velk / "TEMPORAL/CAMBNUD.TMP", prueba_placa_cambnud(p)) || !escribe(velk / "TEMPORAL/BARRLOSA.DAT", ""))
        return fin(false);
    for (int i = 1; i < NPASOS; i++) {
        // MARNEK best of `repite` runs, each on the drive as GALEND left it
        const fs::path antes = raiz / "antes";
        if (i == NPASOS - 1 && repite > 1) fs::copy(c, antes, fs::copy_options::recursive);
        for (unsigned vez = 0; vez < (i == NPASOS - 1 ? repite : 1u); vez++) {
            if (vez > 0) {
                fs::remove_all(c);
                fs::copy(antes, c, fs::copy_options::recursive);
            }
            const Paso r = corre(c, PASOS[i], i == 1 ? std::vector<std::string>{"prulos.tmp"} : std::vector<std::string>{});
            if (r.codigo != 0) {
                fprintf(stderr, "marnek_bench: %s ended with %d\n", NOMBRES[i], r.codigo);
                return fin(false);
            }
            if (vez == 0 || r.segundos < m->paso[i].segundos) m->paso[i] = r;
        }
    }
    const std::string salida = lee(c / "salida.txt");
    const size_t linea = salida.rfind("de nudos: ");
    if (linea != std::string::npos) m->cache = salida.substr(linea + 10, salida.find_first_of("\r\n", linea) - linea - 10);

    // the job's slab header, for the sizes
    if (chdir(c.c_str()) != 0) return fin(false);
    lc_fichero_ls_t *ali = lc_abre_fichero_ls(OBRA, "ali", "rb"), *idx = lc_abre_fichero_ls(OBRA, "idx", "rb");
    lc_datos_losas_t d{};
    const bool leida = ali != nullptr && idx != nullptr && lc_lee_datos_losas(ali, idx, &d);
    lc_cierra_fichero_ls(ali);
    lc_cierra_fichero_ls(idx);
    if (chdir(obraAnterior.c_str()) != 0 || !leida) return fin(false);
    m->NHS = d.numHipotesisFrontEstaticas, m->modos = d.numModos, m->NH = m->NHS + m->modos;
    m->nudos = d.primerRegistroPlantasMalla[d.numMallas];
    for (uint16_t k = 0; k < d.numMallas; k++) {
        const uint64_t bloques = (uint64_t)d.primerRegistroPlantasMalla[k + 1] - d.primerRegistroPlantasMalla[k];
        m->mayorMalla = std::max(m->mayorMalla, bloques);
    }
    lc_libera_datos_losas(&d);

    const fs::path tmp = velk / "Q8W/DATOS/EJEMPLO.TMP";
    const double limite = 2147483647.0;
    printf("\n%u groups: %llu slab node blocks (nodes x storeys), %u hypotheses (%u static, %u modes)\n", grupos,
           (unsigned long long)m->nudos, m->NH, m->NHS, m->modos);
    for (int i = 0; i < NPASOS; i++)
        printf("  %-8s %8.3f s, peak %7.0f MB\n", NOMBRES[i], m->paso[i].segundos, m->paso[i].megas);
    for (const char *f : {"LS.des", "LS.esf", "LS.env", "LS.cua"}) {
        const uint64_t t = tam(tmp / f);
        printf("  %-12s %14llu bytes, %5.1f %% of 2^31 - 1\n", f, (unsigned long long)t, 100.0 * (double)t / limite);
    }
    const uint64_t t = tam(velk / "FRONT/BARRLOSA.RES");
    printf("  %-12s %14llu bytes, %5.1f %% of 2^31 - 1\n", "BARRLOSA.RES", (unsigned long long)t, 100.0 * (double)t / limite);
    printf("  MARNEK's sets of its largest mesh: %.1f MB whole (%llu blocks x %u hypotheses x 64 bytes); node cache: "
           "%s\n",
           (double)m->mayorMalla * m->NH * 64 / 1048576.0, (unsigned long long)m->mayorMalla, m->NH,
           m->cache.empty() ? "(no line)" : m->cache.c_str());
    return fin(true);
}

}   // namespace

int main(int argc, char **argv)
{
    unsigned celdas = 240, retal = 12, repite = 1, plantas = 1;
    std::string cache;
    std::vector<unsigned> grupos{1, 2, 4};
    for (int i = 1; i + 1 < argc; i += 2) {
        if (strcmp(argv[i], "--celdas") == 0) celdas = (unsigned)atoi(argv[i + 1]);
        else if (strcmp(argv[i], "--retal") == 0) retal = (unsigned)atoi(argv[i + 1]);
        else if (strcmp(argv[i], "--repite") == 0) repite = std::max(1, atoi(argv[i + 1]));
        else if (strcmp(argv[i], "--plantas") == 0) plantas = (unsigned)std::max(1, atoi(argv[i + 1]));
        else if (strcmp(argv[i], "--cache") == 0) cache = argv[i + 1];
        else if (strcmp(argv[i], "--grupos") == 0) {
            grupos.clear();
            for (const char *s = argv[i + 1]; *s != '\0';) {
                char *f = nullptr;
                const unsigned long g = strtoul(s, &f, 10);
                if (f == s || g == 0) break;
                grupos.push_back((unsigned)g);
                s = *f == ',' ? f + 1 : f;
            }
        }
    }
    if (celdas < 4 || retal < 1 || grupos.empty()) {
        fprintf(stderr, "marnek_bench [--celdas N] [--retal R] [--grupos G1,G2,...] [--plantas P] [--cache BYTES] "
                        "[--repite K]\n");
        return 2;
    }
    printf("marnek_bench: a %u x %u cell plate (0.25 m grid, %.0f m x %.0f m) a storey, %u storeys a floor group, "
           "RETAL %u, MARNEK's cache %s\n",
           celdas, celdas, celdas * 0.25, celdas * 0.25, plantas, retal, cache.empty() ? "256 MB" : cache.c_str());
    std::vector<Medida> medidas;
    for (unsigned g : grupos) {
        Medida m;
        if (!mide(celdas, retal, g, plantas, cache, repite, &m)) return 1;
        medidas.push_back(m);
    }
    if (medidas.size() >= 2) {
        double sx = 0, sy = 0, sxx = 0, sxy = 0, k = (double)medidas.size();
        for (const Medida &m : medidas) {
            const double x = std::log((double)m.grupos), y = std::log(m.paso[4].segundos);
            sx += x, sy += y, sxx += x * x, sxy += x * y;
        }
        printf("\nMARNEK's growth in floor groups: time ~ n^%.2f (log-log least squares; aim: linear)\n",
               (k * sxy - sx * sy) / (k * sxx - sx * sx));
        for (size_t i = 1; i < medidas.size(); i++)
            printf("  from %u to %u: exponent %.2f\n", medidas[i - 1].grupos, medidas[i].grupos,
                   std::log(medidas[i].paso[4].segundos / medidas[i - 1].paso[4].segundos) /
                       std::log((double)medidas[i].grupos / medidas[i - 1].grupos));
    }
    const Medida &u = medidas.back();
    double total = 0;
    for (int i = 0; i < NPASOS; i++) total += u.paso[i].segundos;
    printf("\n%u groups: MARNEK %.3f s (aim: under 30 s on one core for 20 groups), peak %.0f MB; node cache %s\n",
           u.grupos, u.paso[4].segundos, u.paso[4].megas, u.cache.c_str());
    printf("the road TAKRA to MARNEK %.3f s (aim: within the whole calculation's 300 s):", total);
    for (int i = 0; i < NPASOS; i++) printf(" %s %.0f %%", NOMBRES[i], 100 * u.paso[i].segundos / total);
    printf("\n");
    return 0;
}
