// sincro.cpp - programs started and waited for (see sincro.h): the
// platform's program lookup, the C library's spawn, and a wait on the
// process's descriptor, so that a wait can have a limit.
#include "sincro.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "cwincmd.h"
#include "plat_proceso.h"
#include "plat_unidad.h"
#include "veassert.h"

#define MODULO_FUENTE "sincro (OSTRUM)"

extern char **environ;

int sincro_cambia_directorio(const char *ruta)
{
    char sistema[4096];
    if (ruta == NULL || plat_ruta_sistema(ruta, sistema, sizeof sistema) != 0) return -1;
    return ::chdir(sistema) == 0 ? 0 : -1;
}

namespace {

// The command line split into its words (the splitter's own copy).
struct linea_dividida_t {
    std::vector<char> texto;
    std::vector<char *> argv;
};

bool divide(const char *lineas_comandos, linea_dividida_t *d)
{
    d->texto.assign(lineas_comandos, lineas_comandos + strlen(lineas_comandos) + 1);
    const int n = cmd_divide_linea(d->texto.data(), NULL);
    if (n < 1) return false;
    d->argv.assign(n + 1, nullptr);
    cmd_divide_linea(d->texto.data(), d->argv.data());
    d->argv[n] = nullptr;
    return true;
}

// Starts the program found for programa with the arguments argv[1] ...
// (argv[0] becomes the program's Linux path, as the platform's process
// start gives it), in the folder carpeta (a Linux path, or NULL: the
// caller's).  false when it cannot be started.
bool inicia(const char *programa, char *argv[], const char *carpeta, sincro_proceso_t *p)
{
    char ruta[4096];
    if (plat_proceso_busca(programa, ruta, sizeof ruta) != 0) return false;
    argv[0] = ruta;
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    if (carpeta != NULL) posix_spawn_file_actions_addchdir_np(&acciones, carpeta);
    fflush(nullptr);   // nothing buffered is written twice or lost
    pid_t pid = -1;
    const int r = posix_spawn(&pid, ruta, &acciones, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&acciones);
    if (r != 0) return false;
    p->pid = pid;
    p->descriptor = (int)::syscall(SYS_pidfd_open, pid, 0);
    p->terminado = 0;
    p->codigo = -1;
    return true;
}

// The process reaped when it has ended: 1, 0 while it runs, -1 on failure.
int recoge(sincro_proceso_t *p, bool bloquea)
{
    int estado = 0;
    pid_t r;
    do r = ::waitpid(p->pid, &estado, bloquea ? 0 : WNOHANG);
    while (r < 0 && errno == EINTR);
    if (r == 0) return 0;
    if (r < 0) return -1;
    p->codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : WIFSIGNALED(estado) ? 128 + WTERMSIG(estado) : -1;
    p->terminado = 1;
    if (p->descriptor >= 0) ::close(p->descriptor);
    p->descriptor = -1;
    return 1;
}

}  // namespace

int sincro_inicia(const char *ejecutable, const char *lineas_comandos, const char *path_inicio,
                  sincro_proceso_t *proceso)
{
    ASERTO_PUNTERO(lineas_comandos);
    ASERTO_PUNTERO(proceso);
    if (lineas_comandos == NULL || proceso == NULL) return 0;
    char carpeta[4096];
    if (path_inicio != NULL && plat_ruta_sistema(path_inicio, carpeta, sizeof carpeta) != 0) return 0;
    linea_dividida_t d;
    if (!divide(lineas_comandos, &d)) return 0;
    return inicia(ejecutable != NULL ? ejecutable : d.argv[0], d.argv.data(), path_inicio != NULL ? carpeta : NULL,
                  proceso)
               ? 1
               : 0;
}

int sincro_espera_proceso(sincro_proceso_t *proceso, int tiempo)
{
    ASERTO_PUNTERO(proceso);
    if (proceso == NULL || proceso->pid <= 0) return 0;
    if (proceso->terminado) return 1;
    if (tiempo < 0) return recoge(proceso, true) == 1 ? 1 : 0;
    if (proceso->descriptor < 0) {
        // no descriptor for the process (an old kernel): its end looked
        // for every few milliseconds up to the limit
        for (int t = 0;; t += 5) {
            const int r = recoge(proceso, false);
            if (r != 0) return r == 1 ? 1 : 0;
            if (t >= tiempo) return 0;
            ::usleep(5000);
        }
    }
    struct pollfd pf = {proceso->descriptor, POLLIN, 0};
    int r;
    do r = ::poll(&pf, 1, tiempo);
    while (r < 0 && errno == EINTR);
    if (r <= 0) return 0;   // the time ran out, or the wait failed
    return recoge(proceso, true) == 1 ? 1 : 0;
}

int sincro_ejecuta_espera(const char *path_inicio, const char *lineas_comandos)
{
    ASERTO_PUNTERO(lineas_comandos);
    if (lineas_comandos == NULL) return 0;
    if (path_inicio != NULL && sincro_cambia_directorio(path_inicio) != 0) ERROR_INTERNO();
    sincro_proceso_t p;
    if (!sincro_inicia(NULL, lineas_comandos, NULL, &p)) return 0;
    return sincro_espera_proceso(&p, SINCRO_SIN_LIMITE);
}

int sincro_ejecuta_codigo(const char *ejecutable, const char *lineas_comandos, const char *path_inicio, int *codigo)
{
    ASERTO_PUNTERO(ejecutable);
    ASERTO_PUNTERO(lineas_comandos);
    ASERTO_PUNTERO(path_inicio);
    if (codigo != NULL) *codigo = -1;
    if (ejecutable == NULL || lineas_comandos == NULL || path_inicio == NULL) return 0;
    sincro_proceso_t p;
    if (!sincro_inicia(ejecutable, lineas_comandos, path_inicio, &p)) return 0;
    if (!sincro_espera_proceso(&p, SINCRO_LIMITE_CODIGO_MS)) {
        if (p.descriptor >= 0) ::close(p.descriptor);
        return 0;
    }
    if (codigo != NULL) *codigo = p.codigo;
    return p.codigo == 0 ? 1 : 0;
}
