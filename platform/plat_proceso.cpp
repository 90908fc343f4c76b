// plat_proceso.cpp - the running process: module file and environment;
// other programs started and waited for (posix_spawn, waitpid).
#include "plat_proceso.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <string>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "plat_unidad.h"

extern char **environ;

int plat_ruta_modulo(char *dest, size_t tam)
{
    if (dest == nullptr || tam == 0) return -1;
    dest[0] = '\0';
    ssize_t n = ::readlink("/proc/self/exe", dest, tam - 1);
    if (n < 0 || static_cast<size_t>(n) >= tam - 1) {  // failed or possibly cut
        dest[0] = '\0';
        return -1;
    }
    dest[n] = '\0';
    return 0;
}

const char *plat_entorno(const char *nombre)
{
    return nombre ? ::getenv(nombre) : nullptr;
}

int plat_entorno_definido(const char *nombre)
{
    return plat_entorno(nombre) != nullptr;
}

// --- starting other programs ---

static bool es_ejecutable(const std::string &ruta)
{
    struct stat st;
    return !ruta.empty() && ::stat(ruta.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(ruta.c_str(), X_OK) == 0;
}

// The executable named by a path, else the same path without its ".exe"
// (or with it, when it had none); empty when neither is one.
static std::string con_o_sin_exe(const std::string &r, const std::string &otra)
{
    if (es_ejecutable(r)) return r;
    if (es_ejecutable(otra)) return otra;
    return std::string();
}

static bool termina_en_exe(const std::string &r)
{
    size_t barra = r.find_last_of("/\\");
    size_t punto = r.find_last_of('.');
    return punto != std::string::npos && (barra == std::string::npos || punto > barra) &&
           strcasecmp(r.c_str() + punto, ".exe") == 0;
}

int plat_proceso_busca(const char *programa, char *dest, size_t tam)
{
    if (dest == nullptr || tam == 0) return -1;
    dest[0] = '\0';
    if (programa == nullptr || programa[0] == '\0') return -1;
    std::string dado = programa;
    bool con_exe = termina_en_exe(dado);
    std::string otro = con_exe ? dado.substr(0, dado.size() - 4) : dado + ".exe";
    // A Linux path that names a program as it stands.
    std::string elegida = dado[0] == '/' ? con_o_sin_exe(dado, otro) : std::string();
    if (elegida.empty()) {
        char a[4096], b[4096];
        if (plat_ruta_sistema(dado.c_str(), a, sizeof a) != 0) return -1;
        if (plat_ruta_sistema(otro.c_str(), b, sizeof b) != 0) b[0] = '\0';
        elegida = con_o_sin_exe(a, b);
    }
    if (elegida.empty() || elegida.size() >= tam) return -1;
    memcpy(dest, elegida.c_str(), elegida.size() + 1);
    return 0;
}

int plat_proceso_ejecuta(const char *programa, const char *const argumentos[])
{
    char ruta[4096];
    if (plat_proceso_busca(programa, ruta, sizeof ruta) != 0) return -1;
    std::vector<char *> argv;
    argv.push_back(ruta);
    for (size_t i = 0; argumentos != nullptr && argumentos[i] != nullptr; i++)
        argv.push_back(const_cast<char *>(argumentos[i]));
    argv.push_back(nullptr);
    fflush(nullptr);   // nothing buffered is written twice or lost
    pid_t pid;
    if (posix_spawn(&pid, ruta, nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int estado = 0;
    while (::waitpid(pid, &estado, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    if (WIFEXITED(estado)) return WEXITSTATUS(estado);
    if (WIFSIGNALED(estado)) return 128 + WTERMSIG(estado);
    return -1;
}

int plat_proceso_lanza(const char *programa, const char *const argumentos[])
{
    char ruta[4096];
    if (plat_proceso_busca(programa, ruta, sizeof ruta) != 0) return -1;
    std::vector<char *> argv;
    argv.push_back(ruta);
    for (size_t i = 0; argumentos != nullptr && argumentos[i] != nullptr; i++)
        argv.push_back(const_cast<char *>(argumentos[i]));
    argv.push_back(nullptr);
    fflush(nullptr);   // nothing buffered is written twice or lost
    pid_t pid;
    return posix_spawn(&pid, ruta, nullptr, nullptr, argv.data(), environ) == 0 ? 0 : -1;
}
