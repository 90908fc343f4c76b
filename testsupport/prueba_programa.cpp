// prueba_programa.cpp - runs one of the suite's programs as a test, sealed
// off from the settings of the shell that runs the tests, as every test
// program is.
//
//     velk_prueba_programa DRIVE SCRIPT [NAME=VALUE...]
//
// It clears every setting of the suite (every VELK_* variable) and every run
// switch the suite reads (the list of prueba_unidad.h), copies the build's
// drive folder DRIVE into a new folder "velkXXXXXX" under the temporary
// folder, points VELK_RAIZ at the copy, sets the NAME=VALUE pairs, and runs
// the shell script SCRIPT with the copy as its working folder ($VELK_RAIZ
// names it too).  The copy goes when the script ends, however it ends, and
// when this program is asked to stop (a test's time-out).  The exit code is
// the script's, 128 plus the signal that ended it, or 2 when the run could
// not be set up.
//
// The program tests (velk_prueba_programa() of cmake/velk.cmake) run through
// it, with the settings of a user's shell exported by CTest (the sealing
// fixture, testsupport/sellado_test.sh): what it clears is what proves them.
#include "prueba_unidad.h"

#include <csignal>
#include <cstdio>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <sys/wait.h>

static pid_t s_hijo = -1;

// A stop asked of the launcher reaches the script; the drive still goes.
static void reenvia(int senyal)
{
    if (s_hijo > 0) ::kill(s_hijo, senyal);
}

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "uso: velk_prueba_programa UNIDAD GUION [NOMBRE=VALOR...]\n");
        return 2;
    }
    const std::filesystem::path origen = argv[1];
    const std::string guion = argv[2];

    for (const std::string &v : prueba_variables_selladas()) ::unsetenv(v.c_str());
    for (const char *v : PRUEBA_INTERRUPTORES) ::unsetenv(v);

    std::string plantilla = (std::filesystem::temp_directory_path() / "velkXXXXXX").string();
    std::vector<char> buf(plantilla.begin(), plantilla.end());
    buf.push_back('\0');
    if (::mkdtemp(buf.data()) == nullptr) {
        std::perror("velk_prueba_programa: mkdtemp");
        return 2;
    }
    const std::filesystem::path raiz = buf.data();
    std::error_code ec;
    std::filesystem::copy(origen, raiz, std::filesystem::copy_options::recursive, ec);
    if (ec) {
        std::fprintf(stderr, "velk_prueba_programa: no se copia %s: %s\n", origen.c_str(), ec.message().c_str());
        std::filesystem::remove_all(raiz, ec);
        return 2;
    }
    ::setenv("VELK_RAIZ", raiz.c_str(), 1);
    for (int i = 3; i < argc; i++) {
        const char *igual = std::strchr(argv[i], '=');
        if (igual == nullptr || igual == argv[i]) {
            std::fprintf(stderr, "velk_prueba_programa: se espera NOMBRE=VALOR: %s\n", argv[i]);
            std::filesystem::remove_all(raiz, ec);
            return 2;
        }
        ::setenv(std::string(argv[i], static_cast<size_t>(igual - argv[i])).c_str(), igual + 1, 1);
    }

    std::signal(SIGTERM, reenvia);
    std::signal(SIGINT, reenvia);
    std::signal(SIGHUP, reenvia);
    std::fflush(nullptr);
    s_hijo = ::fork();
    if (s_hijo < 0) {
        std::perror("velk_prueba_programa: fork");
        std::filesystem::remove_all(raiz, ec);
        return 2;
    }
    if (s_hijo == 0) {
        if (::chdir(raiz.c_str()) != 0) _exit(2);
        ::execl("/bin/sh", "sh", guion.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    int estado = 0;
    while (::waitpid(s_hijo, &estado, 0) < 0 && errno == EINTR) {
    }
    std::filesystem::remove_all(raiz, ec);
    if (WIFEXITED(estado)) return WEXITSTATUS(estado);
    if (WIFSIGNALED(estado)) return 128 + WTERMSIG(estado);
    return 2;
}
