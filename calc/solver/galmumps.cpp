// galmumps.cpp - the distributed path: the work files, the child run of
// mpirun and the worker every rank runs.
#include "galmumps.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "plat_proceso.h"
#include "velkstr.h"

#ifdef VELK_CON_MUMPS
#define OMPI_SKIP_MPICXX 1   // the C interface only
#include <mpi.h>
#include <dmumps_c.h>
#include <metis.h>
#endif

#ifndef VELK_MPIRUN
// Without a slash this default is never taken as a path: gmu_lanzador then looks for mpirun in
// PATH. A build that wants one fixed launcher defines it with its full path.
#define VELK_MPIRUN "mpirun"
#endif

namespace {

// Values go out as raw memory, so writer and reader must agree on types, sizes and byte order. The
// n == 0 case returns before v is used, because an empty vector's data() may be null.
template <typename T> bool escribe(FILE *f, const T *v, size_t n) { return n == 0 || fwrite(v, sizeof(T), n, f) == n; }
template <typename T> bool lee(FILE *f, T *v, size_t n) { return n == 0 || fread(v, sizeof(T), n, f) == n; }

// What rank 0 hands back to the calling process through the .sol file. A failed run leaves x empty
// and explains itself in infog1, infog2 and texto.
struct solucion_t {
    int32_t infog1 = 0, infog2 = 0, ordenacion = 0, rangos = 0;
    std::string texto;
    std::vector<double> x;
};

// Writes beside the final name and renames at the end, so a worker killed halfway leaves only the
// .parcial file. The number of values is not stored: the reader has to know it from the system it
// sent.
[[maybe_unused]] BOOL graba_solucion(const char *ruta, const solucion_t &s)   // the worker's
{
    const std::string t = std::string(ruta) + ".parcial";
    FILE *f = fopen(t.c_str(), "wb");
    if (f == NULL) return FALSO;
    const uint32_t lt = (uint32_t)s.texto.size();
    bool bien = escribe(f, "GMS1", 4) && escribe(f, &s.infog1, 1) && escribe(f, &s.infog2, 1) &&
                escribe(f, &s.ordenacion, 1) && escribe(f, &s.rangos, 1) && escribe(f, &lt, 1) &&
                escribe(f, s.texto.data(), lt) && escribe(f, s.x.data(), s.x.size());
    // fclose stands first in the condition so that it runs even after a failed write. Its result
    // counts too, since buffered data may only reach the disk there.
    bien = fclose(f) == 0 && bien;
    // the caller finds the solution whole or not at all
    return bien && rename(t.c_str(), ruta) == 0;
}

// valores is the count the caller expects, n * F. On FALSO the fields of s may already be partly
// filled; a file with no values is still a valid answer and gives CIERTO with x empty.
BOOL lee_solucion(const char *ruta, size_t valores, solucion_t *s)
{
    FILE *f = fopen(ruta, "rb");
    if (f == NULL) return FALSO;
    char m[4];
    uint32_t lt = 0;
    // The text length is bounded before the resize, so a damaged length cannot ask for gigabytes.
    bool bien = lee(f, m, 4) && memcmp(m, "GMS1", 4) == 0 && lee(f, &s->infog1, 1) && lee(f, &s->infog2, 1) &&
                lee(f, &s->ordenacion, 1) && lee(f, &s->rangos, 1) && lee(f, &lt, 1) && lt < 65536;
    if (bien) {
        s->texto.resize(lt);
        bien = lee(f, s->texto.data(), lt);
    }
    // the values follow only when the run solved
    const int siguiente = bien ? fgetc(f) : EOF;
    // One byte is read ahead to learn whether values follow, then put back. If they do, the run
    // must not have reported an error, and exactly valores doubles must fill the rest of the file:
    // one more or one fewer rejects it.
    if (siguiente != EOF) {
        ungetc(siguiente, f);
        s->x.resize(valores);
        bien = s->infog1 >= 0 && lee(f, s->x.data(), valores) && fgetc(f) == EOF;
    }
    fclose(f);
    return bien;
}

bool es_ejecutable(const std::string &r) { return !r.empty() && access(r.c_str(), X_OK) == 0; }

// Runs argv (no shell: every argument passes as given) in a process group
// of its own; the exit code, 128 + signal, -1 not started, -2 past the limit
// (the group then killed).
int ejecuta(const std::vector<std::string> &args, int limite)
{
    // The pointers lead into the strings of args, which stays unchanged until execv. The list is
    // built before fork so that the child allocates nothing.
    std::vector<char *> av;
    for (const std::string &a : args) av.push_back(const_cast<char *>(a.c_str()));
    av.push_back(NULL);
    int tubo[2];
    // The pipe tells a failed start from a program that ran and failed. A successful execv closes
    // the child's end through O_CLOEXEC and the parent reads zero bytes; a failed one sends errno,
    // and the parent reads a whole int.
    if (pipe2(tubo, O_CLOEXEC) != 0) return -1;
    const pid_t pid = fork();
    if (pid < 0) {
        close(tubo[0]), close(tubo[1]);
        return -1;
    }
    if (pid == 0) {
        // Set here and again in the parent, because either may run first. Whichever wins, the
        // group exists before kill(-pid) needs it.
        setpgid(0, 0);
        // mpirun's own output is the calculation's messages: on stderr, so
        // that a step's stdout keeps to its own
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execv(av[0], av.data());
        const int e = errno;
        if (write(tubo[1], &e, sizeof e) < 0) _exit(127);
        // _exit and not exit: the child holds a copy of the parent's stdio buffers, which exit
        // would write out a second time.
        _exit(127);
    }
    // Must come before the read. While the parent keeps its own copy of the write end open, the
    // read would never see the end of the pipe.
    close(tubo[1]);
    setpgid(pid, pid);
    int e = 0;
    const bool noArranca = read(tubo[0], &e, sizeof e) == (ssize_t)sizeof e;
    close(tubo[0]);
    int estado = 0;
    if (noArranca) {
        // Collects the child that could not start, so that no zombie stays behind.
        waitpid(pid, &estado, 0);
        return -1;
    }
    const auto inicio = std::chrono::steady_clock::now();
    for (;;) {
        // With a limit the wait polls, sleeping 20 ms between looks; with limite at 0 or below it
        // blocks until the child ends.
        const pid_t r = waitpid(pid, &estado, limite > 0 ? WNOHANG : 0);
        if (r == pid) break;
        if (r < 0 && errno != EINTR) return -1;
        if (limite > 0 && std::chrono::steady_clock::now() - inicio > std::chrono::seconds(limite)) {
            // The negative pid addresses the whole group, so the processes mpirun has started in
            // it get the signal too. They have 40 looks of 50 ms, about 2 s, to end by themselves
            // before SIGKILL.
            kill(-pid, SIGTERM);
            for (int i = 0; i < 40 && waitpid(pid, &estado, WNOHANG) == 0; i++)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            kill(-pid, SIGKILL);
            // If the loop above has already collected the child, this call just fails and changes
            // nothing.
            waitpid(pid, &estado, 0);
            return -2;
        }
        if (limite > 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (WIFEXITED(estado)) return WEXITSTATUS(estado);
    // A child ended by SIGKILL, signal 9, gives 137, as a shell would report it.
    if (WIFSIGNALED(estado)) return 128 + WTERMSIG(estado);
    return -1;
}

// A private folder for the run's files, removed with them.
struct carpeta_t {
    // Empty when the folder could not be created; the destructor then does nothing and
    // gmu_resuelve gives up.
    std::string ruta;
    carpeta_t()
    {
        const char *t = getenv("TMPDIR");
        std::string p = std::string(t != NULL && *t ? t : "/tmp") + "/galend-mpi-XXXXXX";
        // mkdtemp writes the final name over the X's in p itself, which is why it gets the
        // string's own buffer.
        if (mkdtemp(p.data()) != NULL) ruta = p;
    }
    ~carpeta_t()
    {
        if (ruta.empty()) return;
        // rmdir only removes an empty folder, so a new work file must be added to this list or the
        // folder stays behind. The .parcial name is there for a worker stopped while writing its
        // solution.
        for (const char *n : {"/sistema", "/sistema.sol", "/sistema.sol.parcial"}) unlink((ruta + n).c_str());
        rmdir(ruta.c_str());
    }
};

#ifdef VELK_CON_MUMPS
// METIS nested dissection of the system's graph, as MUMPS takes a given
// order (position of each variable, 1-based); FALSO when METIS refuses.
BOOL ordena_metis(const gmu_sistema_t &s, std::vector<MUMPS_INT> *pos)
{
    // The system stores one triangle, while METIS wants each edge listed from both ends and no
    // diagonal. The first pass counts neighbours, the second places them. With off-diagonal
    // entries (0,1) and (1,2), grado is 1,2,1, xadj is 0,1,3,4 and adj is 1,0,2,1.
    const uint32_t n = s.n;
    std::vector<idx_t> grado(n, 0);
    for (uint32_t j = 0; j < n; j++)
        for (int64_t k = s.colptr[j]; k < s.colptr[j + 1]; k++)
            if (s.fila[(size_t)k] != (int64_t)j) grado[(size_t)s.fila[(size_t)k]]++, grado[j]++;
    int64_t total = 0;
    for (idx_t g : grado) total += g;
    if (total > INT32_MAX) return FALSO;   // past METIS's 32-bit indices
    std::vector<idx_t> xadj(n + 1, 0);
    for (uint32_t i = 0; i < n; i++) xadj[i + 1] = xadj[i] + grado[i];
    // llenos starts as a copy of the row starts and moves on as each row fills, leaving xadj
    // intact for METIS.
    std::vector<idx_t> adj((size_t)xadj[n]), llenos(xadj.begin(), xadj.end() - 1);
    for (uint32_t j = 0; j < n; j++)
        for (int64_t k = s.colptr[j]; k < s.colptr[j + 1]; k++) {
            const idx_t i = (idx_t)s.fila[(size_t)k];
            if (i == (idx_t)j) continue;
            adj[(size_t)llenos[(size_t)i]++] = (idx_t)j;
            adj[(size_t)llenos[j]++] = i;
        }
    idx_t nv = (idx_t)n, opciones[METIS_NOPTIONS];
    METIS_SetDefaultOptions(opciones);
    std::vector<idx_t> perm(n), iperm(n);
    if (METIS_NodeND(&nv, xadj.data(), adj.data(), NULL, opciones, perm.data(), iperm.data()) != METIS_OK)
        return FALSO;
    pos->resize(n);
    // iperm[i] is the new position of variable i, which is what MUMPS expects; perm is the inverse
    // mapping and would give a wrong order. METIS counts from 0 and MUMPS from 1, hence the + 1.
    for (uint32_t i = 0; i < n; i++) (*pos)[i] = (MUMPS_INT)(iperm[i] + 1);
    return CIERTO;
}
#endif

}   // namespace

/* ---------------------------------------------------------------- the files */

BOOL gmu_graba_sistema(const char *ruta, const gmu_sistema_t *s, BOOL ooc, std::string *error)
{
    // The sizes are checked first because the file carries only n, F and nnz, and the reader
    // derives every array length from them. The size test on colptr also ensures that back() has
    // an element to return.
    const uint64_t nnz = s->fila.size();
    if (s->colptr.size() != (size_t)s->n + 1 || s->valor.size() != nnz || s->b.size() != (size_t)s->n * s->F ||
        s->colptr.back() != (int64_t)nnz) {
        *error = "Sistema incoherente para el camino distribuido";
        return FALSO;
    }
    FILE *f = fopen(ruta, "wb");
    if (f == NULL) {
        *error = cad_formato_texto("No se puede escribir %s", ruta);
        return FALSO;
    }
    // The first byte carries the out-of-core choice to the worker, and the second is written as
    // zero.
    const uint8_t o[2] = {(uint8_t)(ooc ? 1 : 0), 0};
    bool bien = escribe(f, "GMU1", 4) && escribe(f, &s->n, 1) && escribe(f, &s->F, 1) && escribe(f, o, 2) &&
                escribe(f, &nnz, 1) && escribe(f, s->colptr.data(), s->colptr.size()) &&
                escribe(f, s->fila.data(), nnz) && escribe(f, s->valor.data(), nnz) &&
                escribe(f, s->b.data(), s->b.size());
    bien = fclose(f) == 0 && bien;
    if (!bien) *error = cad_formato_texto("No se puede escribir %s", ruta);
    return bien;
}

// The counterpart of gmu_graba_sistema, run by rank 0 of the worker. *ooc is set only on success,
// while s may be partly filled when it returns FALSO.
BOOL gmu_lee_sistema(const char *ruta, gmu_sistema_t *s, BOOL *ooc, std::string *error)
{
    FILE *f = fopen(ruta, "rb");
    if (f == NULL) {
        *error = cad_formato_texto("No se puede abrir %s", ruta);
        return FALSO;
    }
    struct stat st;
    // A failed fstat gives size 0, which cannot match the expected size, so the file is refused.
    const int64_t tam = fstat(fileno(f), &st) == 0 ? (int64_t)st.st_size : 0;
    char m[4];
    uint8_t o[2] = {0, 0};
    uint64_t nnz = 0;
    bool bien = lee(f, m, 4) && memcmp(m, "GMU1", 4) == 0 && lee(f, &s->n, 1) && lee(f, &s->F, 1) && lee(f, o, 2) &&
                lee(f, &nnz, 1);
    // the sizes against the file's own before anything is allocated
    const double esperado = 20.0 + 8.0 * ((double)s->n + 1 + 2.0 * (double)nnz + (double)s->n * s->F);
    // The header takes 20 bytes and each array element 8. For n = 3, nnz = 5 and F = 1 the file
    // must have 20 + 8 * (4 + 10 + 3) = 156 bytes. The sum is done in double so that absurd counts
    // cannot wrap around to a plausible size. n stays below INT32_MAX because METIS and MUMPS get
    // it as an int.
    bien = bien && s->n > 0 && s->n < INT32_MAX && esperado == (double)tam;
    if (bien) {
        s->colptr.resize((size_t)s->n + 1), s->fila.resize(nnz), s->valor.resize(nnz);
        s->b.resize((size_t)s->n * s->F);
        bien = lee(f, s->colptr.data(), s->colptr.size()) && lee(f, s->fila.data(), nnz) &&
               lee(f, s->valor.data(), nnz) && lee(f, s->b.data(), s->b.size());
    }
    fclose(f);
    // the structure: columns ascending, every row in 0..column
    bien = bien && s->colptr[0] == 0 && s->colptr[s->n] == (int64_t)nnz;
    for (uint32_t j = 0; bien && j < s->n; j++) {
        bien = s->colptr[j] <= s->colptr[j + 1];
        for (int64_t k = s->colptr[j]; bien && k < s->colptr[j + 1]; k++)
            bien = s->fila[(size_t)k] >= 0 && s->fila[(size_t)k] <= (int64_t)j && std::isfinite(s->valor[(size_t)k]);
    }
    if (!bien) {
        *error = cad_formato_texto("%s no es un sistema del camino distribuido", ruta);
        return FALSO;
    }
    *ooc = o[0] != 0;
    return CIERTO;
}

/* ---------------------------------------------------------------- the caller's side */

BOOL gmu_construido(void)
{
#ifdef VELK_CON_MUMPS
    return CIERTO;
#else
    return FALSO;
#endif
}

// Returns the full path of the launcher, or an empty string when there is none. execv does not
// search PATH, so the search is done here.
std::string gmu_lanzador(void)
{
    // A bare name is left to the PATH search: access would look for it in the current folder.
    if (es_ejecutable(VELK_MPIRUN) && strchr(VELK_MPIRUN, '/') != NULL) return VELK_MPIRUN;
    const char *path = getenv("PATH");
    std::string p = path != NULL ? path : "/usr/bin:/bin";
    size_t i = 0;
    // The <= lets the last entry be handled like the others. In "/usr/bin:/bin" i goes 0, 9, 14:
    // the second find has no colon, j is capped at 13, and 14 ends the loop. Empty entries are
    // skipped.
    while (i <= p.size()) {
        const size_t j = std::min(p.find(':', i), p.size());
        const std::string d = p.substr(i, j - i);
        if (!d.empty() && es_ejecutable(d + "/mpirun")) return d + "/mpirun";
        i = j + 1;
    }
    return "";
}

// Checks the build, the launcher and the hostfile without starting anything. op may be NULL, which
// means the default launcher and no hostfile; motivo is written only when the answer is FALSO.
BOOL gmu_disponible(const gmu_opciones_t *op, std::string *motivo)
{
    if (!gmu_construido()) {
        *motivo = "el camino distribuido no esta construido (MUMPS y MPI no estaban al compilar)";
        return FALSO;
    }
    const std::string l = op != NULL && !op->lanzador.empty() ? op->lanzador : gmu_lanzador();
    if (!es_ejecutable(l)) {
        *motivo = cad_formato_texto("el camino distribuido no esta configurado: no se encuentra mpirun%s%s",
                      l.empty() ? "" : " en ", l.c_str());
        return FALSO;
    }
    if (op != NULL && !op->hostfile.empty() && access(op->hostfile.c_str(), R_OK) != 0) {
        *motivo = cad_formato_texto("el camino distribuido no esta configurado: no se puede leer el hostfile %s",
                      op->hostfile.c_str());
        return FALSO;
    }
    return CIERTO;
}

// The numbers are those MUMPS uses for ICNTL(7) and reports in INFOG(7), so the cases must follow
// its numbering.
const char *gmu_nombre_ordenacion(int c)
{
    switch (c) {
    case 0: return "AMD";
    case 1: return "dada";
    case 2: return "AMF";
    case 3: return "SCOTCH";
    case 4: return "PORD";
    case 5: return "METIS";
    case 6: return "QAMD";
    case 7: return "automatica";
    default: return "?";
    }
}

// Writes the system to a private folder, runs this program again under mpirun and reads back the
// solution file. x is filled only on success, but info keeps the exit code, the time and any MUMPS
// codes after a failed run as well. op must not be NULL here, although gmu_disponible accepts
// that.
BOOL gmu_resuelve(const gmu_opciones_t *op, const gmu_sistema_t *s, std::vector<double> *x, gmu_info_t *info,
                  std::string *error)
{
    x->clear();
    *info = gmu_info_t{};
    std::string motivo;
    if (!gmu_disponible(op, &motivo)) {
        *error = "Camino distribuido: " + motivo;
        return FALSO;
    }
    if (op->procesos < 1) {
        *error = cad_formato_texto("Camino distribuido: %d procesos (al menos 1)", op->procesos);
        return FALSO;
    }
    // The program launched must hand its arguments to gmu_es_trabajo and gmu_trabajo, since it is
    // started with GMU_ARGUMENTO. By default it is the running program itself.
    std::string exe = op->ejecutable;
    if (exe.empty()) {
        char r[4096];
        if (plat_ruta_modulo(r, sizeof r) != 0) {
            *error = "Camino distribuido: no se conoce la ruta de este programa";
            return FALSO;
        }
        exe = r;
    }
    // Lives until the function returns, so each return below removes the files, and not before the
    // solution has been read.
    carpeta_t dir;
    if (dir.ruta.empty()) {
        *error = "Camino distribuido: no se puede crear la carpeta de trabajo";
        return FALSO;
    }
    const std::string sistema = dir.ruta + "/sistema", sol = sistema + ".sol";
    if (!gmu_graba_sistema(sistema.c_str(), s, op->fuera_de_nucleo, error)) return FALSO;
    std::vector<std::string> args = {op->lanzador.empty() ? gmu_lanzador() : op->lanzador, "-np",
                                     std::to_string(op->procesos)};
    // The option goes before the program's name: mpirun passes whatever follows that name on to
    // the program.
    if (!op->hostfile.empty()) args.insert(args.end(), {"--hostfile", op->hostfile});
    args.insert(args.end(), {exe, GMU_ARGUMENTO, sistema});
    const auto t0 = std::chrono::steady_clock::now();
    const int codigo = ejecuta(args, op->limite_segundos);
    info->segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    info->codigo_salida = codigo;
    solucion_t r;
    // Read whatever the exit code says, because the worker also writes this file when it fails,
    // with the codes and the text that explain why.
    const BOOL hay = lee_solucion(sol.c_str(), (size_t)s->n * s->F, &r);
    if (hay) info->infog1 = r.infog1, info->infog2 = r.infog2, info->ordenacion = r.ordenacion, info->rangos = r.rangos;
    if (codigo == -2) {
        *error = cad_formato_texto("Camino distribuido: mpirun no ha terminado en %d s; se detiene", op->limite_segundos);
        return FALSO;
    }
    if (codigo == -1) {
        *error = cad_formato_texto("Camino distribuido: no se puede ejecutar %s", args[0].c_str());
        return FALSO;
    }
    // Tested before the exit code: a worker that fails in MUMPS also returns 4, and the INFOG
    // values say much more than that number.
    if (hay && r.infog1 < 0) {
        *error = cad_formato_texto("Camino distribuido: MUMPS falla con el codigo INFOG(1) = %d, INFOG(2) = %d%s%s", r.infog1,
                     r.infog2, r.texto.empty() ? "" : ": ", r.texto.c_str());
        return FALSO;
    }
    // Catches the rest: a worker that could not read its system leaves infog1 at 0, a text and no
    // values, so its own message is shown here. The size test also covers an exit code of 0
    // without a solution.
    if (codigo != 0 || !hay || r.x.size() != (size_t)s->n * s->F) {
        *error = cad_formato_texto("Camino distribuido: mpirun termina con el codigo %d%s%s", codigo,
                     hay && !r.texto.empty() ? ": " : " sin solucion", hay ? r.texto.c_str() : "");
        return FALSO;
    }
    for (double v : r.x)
        if (!std::isfinite(v)) {
            *error = "Camino distribuido: la solucion de MUMPS no es finita";
            return FALSO;
        }
    *x = std::move(r.x);
    return CIERTO;
}

/* ---------------------------------------------------------------- the worker */

BOOL gmu_es_trabajo(int argc, char **argv) { return argc >= 2 && strcmp(argv[1], GMU_ARGUMENTO) == 0; }

// Every rank runs this same code, but only rank 0 reads the system and writes the solution. The
// result is meant as the process's exit code: 0 when solved, 4 otherwise.
int gmu_trabajo(int argc, char **argv)
{
#ifndef VELK_CON_MUMPS
    (void)argc;
    (void)argv;
    fprintf(stderr, "El camino distribuido no esta construido en este programa\n");
    return 4;
#else
    MPI_Init(&argc, &argv);
    int rango = 0, rangos = 1;
    MPI_Comm_rank(MPI_COMM_WORLD, &rango);
    MPI_Comm_size(MPI_COMM_WORLD, &rangos);
    const char *ruta = argc >= 3 ? argv[2] : "";
    const std::string sol = std::string(ruta) + ".sol";
    gmu_sistema_t s{};
    solucion_t r;
    r.rangos = rangos;
    BOOL ooc = FALSO;
    int estado[2] = {1, 0};   // read, out-of-core
    if (rango == 0) {
        std::string error;
        if (argc != 3 || !gmu_lee_sistema(ruta, &s, &ooc, &error)) {
            estado[0] = 0;
            // This is no MUMPS error, so the code stays at 0; the caller recognises the failure by
            // the missing values and the exit code.
            r.infog1 = 0;
            r.texto = argc != 3 ? "argumentos: " GMU_ARGUMENTO " FICHERO" : error;
            fprintf(stderr, "galend: %s\n", r.texto.c_str());
        }
        estado[1] = ooc ? 1 : 0;
    }
    // every rank learns whether rank 0 can go on before MUMPS is entered
    MPI_Bcast(estado, 2, MPI_INT, 0, MPI_COMM_WORLD);
    if (!estado[0]) {
        // Without exactly one file argument there is no proper name to write to, and the message
        // has gone to stderr only.
        if (rango == 0 && argc == 3) graba_solucion(sol.c_str(), r);
        MPI_Finalize();
        return 4;
    }
    DMUMPS_STRUC_C id;
    memset(&id, 0, sizeof id);
    id.comm_fortran = (MUMPS_INT)MPI_Comm_c2f(MPI_COMM_WORLD);
    // Rank 0 takes part in the factorisation as well, so a run with a single process works.
    id.par = 1;
    id.sym = 1;   // symmetric positive definite
    // Job -1 creates the instance and fills ICNTL with defaults. sym, par and the communicator
    // must be set before it, and the ICNTL values after it or they would be overwritten.
    id.job = -1;
    dmumps_c(&id);
    // Declared outside the rank 0 block because MUMPS keeps only pointers to them and reads them
    // during job 6.
    std::vector<MUMPS_INT> irn, jcn, orden;
    std::string motivo;
    if (id.infog[0] >= 0) {
#define ICNTL(i) id.icntl[(i) - 1]
        ICNTL(1) = 6;    // errors to stderr
        ICNTL(2) = 0;
        ICNTL(3) = 0;
        ICNTL(4) = 1;    // errors only
        ICNTL(5) = 0;    // assembled
        ICNTL(18) = 0;   // centralised on rank 0
        ICNTL(28) = 1;   // sequential analysis
        ICNTL(7) = 7;    // MUMPS's own choice, unless METIS orders below
        ICNTL(22) = estado[1];
        ICNTL(20) = 0;   // dense right-hand sides
        ICNTL(21) = 0;   // centralised solution
#undef ICNTL
        if (estado[1]) {
            const char *t = getenv("TMPDIR");
            // Set on all ranks, since each one writes its own factors to disk; the rank number in
            // the prefix keeps their files apart.
            snprintf(id.ooc_tmpdir, sizeof id.ooc_tmpdir, "%s", t != NULL && *t ? t : "/tmp");
            snprintf(id.ooc_prefix, sizeof id.ooc_prefix, "galend%d_", rango);
        }
        if (rango == 0) {
            const size_t nnz = s.fila.size();
            // Turns the compressed columns into MUMPS's 1-based row and column pairs: row 0 of
            // column 2 becomes (1, 3). Only one triangle is given, as the symmetric mode expects;
            // an entry also given mirrored would be added to the first.
            irn.resize(nnz), jcn.resize(nnz);
            for (uint32_t j = 0; j < s.n; j++)
                for (int64_t k = s.colptr[j]; k < s.colptr[j + 1]; k++)
                    irn[(size_t)k] = (MUMPS_INT)(s.fila[(size_t)k] + 1), jcn[(size_t)k] = (MUMPS_INT)(j + 1);
            id.n = (MUMPS_INT)s.n;
            id.nnz = (MUMPS_INT8)nnz;
            id.irn = irn.data();
            id.jcn = jcn.data();
            id.a = s.valor.data();
            id.rhs = s.b.data();   // overwritten by the solution
            // METIS's order given to MUMPS (the distribution's MUMPS may be
            // built without it)
            if (ordena_metis(s, &orden)) id.icntl[6] = 1, id.perm_in = orden.data();
            id.nrhs = (MUMPS_INT)s.F;
            // The right-hand sides lie one after another in s.b, n values each, so the leading
            // dimension is n.
            id.lrhs = (MUMPS_INT)s.n;
        }
        id.job = 6;   // analysis, factorisation, solve
        dmumps_c(&id);
        // a negative pivot passes MUMPS's positive definite mode as a
        // value: the matrix is then not the stiffness of a structure that
        // stands, and its solution is not handed on
        if (id.infog[0] >= 0 && id.infog[11] > 0) {
            // Takes MUMPS's own code for a singular matrix, with the number of negative pivots as
            // its detail. Being negative, it makes the worker withhold the values and the caller
            // report a failure.
            id.infog[0] = -10;
            id.infog[1] = id.infog[11];
            motivo = cad_formato_texto("%d pivotes negativos: la matriz no es definida positiva", (int)id.infog[11]);
        }
        r.infog1 = id.infog[0], r.infog2 = id.infog[1];
        // orden is filled on rank 0 alone, the only rank whose result is written. It stays empty
        // when METIS refuses, and then INFOG(7) tells what MUMPS chose.
        r.ordenacion = !orden.empty() ? 5 : id.infog[6];   // a given order is METIS's
        const int codigoFin = r.infog1;
        // Job -2 releases the instance and still communicates between ranks, so it must come
        // before MPI_Finalize.
        id.job = -2;
        dmumps_c(&id);
        r.infog1 = codigoFin;
    } else {
        r.infog1 = id.infog[0], r.infog2 = id.infog[1];
    }
    // Positive INFOG(1) values are MUMPS warnings and count as solved.
    int salida = r.infog1 >= 0 ? 0 : 4;
    if (rango == 0) {
        // MUMPS has left the solution in place of the right-hand sides, so s.b is now the result.
        // On failure x stays empty, which is how the reader tells the two apart.
        if (r.infog1 >= 0) r.x = std::move(s.b);
        else if (motivo.empty()) motivo = r.infog1 == -10 ? "matriz singular o no definida positiva" : "";
        r.texto = motivo;
        if (!graba_solucion(sol.c_str(), r)) {
            fprintf(stderr, "galend: no se puede escribir %s\n", sol.c_str());
            // The solution exists only in this process at this point; if it cannot be written, the
            // run has to count as failed.
            salida = 4;
        }
    }
    MPI_Finalize();
    return salida;
#endif
}
