// chkobras.cpp - fuzz target of the check scripts' reader (chkobras.h): the
// input is a script, run on a job list of its own from the target's drive,
// with the working folder inside the drive.  The drive holds the build's
// drive folder usr/VELK (the example job among it) and an interchange text
// A.TXT beside the script, for the scripts to read, import and export.
//
// The drive is the sandbox: after every script the folder of the drives
// (VELK_RAIZ) may hold no new entry but a drive's letter, and the folder
// of the target's own that holds it nothing new, so that no file name of a
// script reaches outside the drives.  A script with a "SYSTEM" line is not
// run: that command runs its line in the system's command interpreter,
// which is its job, and no fuzzed line is run; the commands' search path is
// emptied as well.
#include <dirent.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "chkobras.h"
#include "fz_vuelta.h"
#include "obra_comun.h"

#define SCRIPT "usr/VELK/FUZZ/FZ.SCR"

namespace {

const char INTERCAMBIO[] = "~VERSION|BRALDEN Espacial|1|\r\n"
                           "~OBRA|Prueba|1|1|0|0|0|\r\n"
                           "~CIMENTACION|Losa|-1.5|\r\n"
                           "~GRUPO|1|Bajos|1|\r\n"
                           "~PLANTA|1|Baja|3|\r\n";

chk_lista_obras_t s_lista = {0, NULL};
std::string s_raiz, s_fuera;   // the folder of the drives, and the one that holds it

std::set<std::string> entradas(const std::string &carpeta)
{
    std::set<std::string> r;
    DIR *d = opendir(carpeta.c_str());
    if (d == NULL) return r;
    for (dirent *e; (e = readdir(d)) != NULL;)
        if (carpeta != s_raiz || strlen(e->d_name) != 1) r.insert(e->d_name);   // drive letters come and go
    closedir(d);
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    static bool listo = false;
    if (!listo) {
        // the drives' folder inside a folder of the target's own, so that
        // whatever appears beside it is the script's doing
        std::string carpeta = (std::filesystem::temp_directory_path() / "fzchkXXXXXX").string();
        if (mkdtemp(carpeta.data()) == NULL) std::abort();
        s_fuera = carpeta;
        setenv("TMPDIR", carpeta.c_str(), 1);
        atexit([] { rmdir(s_fuera.c_str()); });   // after the drive is gone
        fz_obra_inicia();
        setenv("PATH", "", 1);
        const std::string raiz = getenv("VELK_RAIZ") != NULL ? getenv("VELK_RAIZ") : "";
        if (raiz.empty() || !fz_escribe("usr/VELK/FUZZ/A.TXT", (const uint8_t *)INTERCAMBIO, strlen(INTERCAMBIO)) ||
            !fz_entra_carpeta_fuzz())
            std::abort();
        s_raiz = raiz;
        listo = true;
    }
    const std::string texto((const char *)datos, tam);
    if (texto.find("SYSTEM") != std::string::npos) return 0;
    if (!fz_escribe(SCRIPT, datos, tam)) return 0;
    const std::set<std::string> antes = entradas(s_fuera), antes_raiz = entradas(s_raiz);
    fz_lee(
        [] {
            (void)chk_lee_script("\\" SCRIPT, &s_lista);
            chk_libera_lista(&s_lista);
        },
        [] {
            fz_obra_limpia();   // first: freeing the jobs may be refused too
            chk_libera_lista(&s_lista);
        });
    fz_exige(entradas(s_fuera) == antes && entradas(s_raiz) == antes_raiz, "chkobras",
             "a script wrote outside its drive");
    return 0;
}
