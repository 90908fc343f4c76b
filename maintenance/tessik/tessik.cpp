// tessik.cpp - TESSIK, the uninstall helper an outside uninstaller loads.
//
// The trees are emptied through directory descriptors: each folder is
// opened with O_NOFOLLOW | O_DIRECTORY relative to its parent's descriptor,
// each entry examined with fstatat without following links, and removed
// with unlinkat relative to the folder that holds it.  A link (to a file
// or to a folder) is thus an entry like any other, removed as a link.
#define MODULO_FUENTE "tessik (MANTENIMIENTO)"
#include "tessik.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "plat_unidad.h"
#include "veassert.h"

namespace {

void anota(const std::string &texto) { error_graba_log(texto.c_str(), NULL, 0); }

// The settings file's path in the file system, "" when it cannot be named.
std::string fichero_ini(void)
{
    const char *w = getenv("VELK_WINDOWS");
    const std::string windows = w != NULL && w[0] != '\0' ? w : TESSIK_WINDOWS_DEFECTO;
    char sistema[4096];
    if (plat_ruta_sistema((windows + "\\" + TESSIK_FICHERO_INI).c_str(), sistema, sizeof sistema) != 0) return "";
    return sistema;
}

// The entry of folder `dir` whose name is `nombre` without regard to case
// (the exact spelling first), "" when there is none.
std::string busca(int dir, const char *nombre)
{
    struct stat st;
    if (fstatat(dir, nombre, &st, AT_SYMLINK_NOFOLLOW) == 0) return nombre;
    int copia = dup(dir);
    if (copia < 0) return "";
    DIR *d = fdopendir(copia);
    if (d == NULL) {
        close(copia);
        return "";
    }
    rewinddir(d);   // the copy shares its position with dir: an earlier listing left it at the end
    std::string r;
    for (struct dirent *e = readdir(d); e != NULL; e = readdir(d))
        if (strcasecmp(e->d_name, nombre) == 0) {
            r = e->d_name;
            break;
        }
    closedir(d);
    return r;
}

// Opens sub-folder `nombre` of `dir` without following a link: -1 when it
// is missing, a link or no folder.
int abre_carpeta(int dir, const std::string &nombre)
{
    return openat(dir, nombre.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Empties the folder open as `dir` (named `ruta` in the reports); the
// folder stays.  Every failure is reported and passed over.
void vacia(int dir, const std::string &ruta)
{
    int copia = dup(dir);
    if (copia < 0) return;
    DIR *d = fdopendir(copia);
    if (d == NULL) {
        close(copia);
        anota("TESSIK: no se puede leer la carpeta " + ruta);
        return;
    }
    rewinddir(d);
    std::vector<std::string> nombres;
    for (struct dirent *e = readdir(d); e != NULL; e = readdir(d))
        if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0) nombres.push_back(e->d_name);
    closedir(d);
    for (const std::string &n : nombres) {
        const std::string camino = ruta + "/" + n;
        struct stat st;
        if (fstatat(dir, n.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISDIR(st.st_mode)) {
            const int sub = abre_carpeta(dir, n);
            if (sub >= 0) {
                vacia(sub, camino);
                close(sub);
            }
            if (unlinkat(dir, n.c_str(), AT_REMOVEDIR) != 0)
                anota("TESSIK: no se puede borrar la carpeta " + camino + ": " + strerror(errno));
        } else if (unlinkat(dir, n.c_str(), 0) != 0) {
            anota("TESSIK: no se puede borrar " + camino + ": " + strerror(errno));
        }
    }
}

// Deletes file `nombre` of `dir` (found without regard to case) when it is
// there and is no folder.
void borra_fichero(int dir, const std::string &carpeta, const char *nombre)
{
    const std::string n = busca(dir, nombre);
    if (n.empty()) return;
    struct stat st;
    if (fstatat(dir, n.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(st.st_mode)) return;
    if (unlinkat(dir, n.c_str(), 0) != 0) anota("TESSIK: no se puede borrar " + carpeta + "/" + n + ": " + strerror(errno));
}

// This library's own file name, "" when the loader does not say.
std::string nombre_propio(void)
{
    Dl_info info;
    if (dladdr(reinterpret_cast<void *>(&UninstInitialize), &info) == 0 || info.dli_fname == NULL) return "";
    const char *barra = strrchr(info.dli_fname, '/');
    return barra != NULL ? barra + 1 : info.dli_fname;
}

}   // namespace

int UninstInitialize(void)
{
    // 1, 2. the settings file and its first line
    const std::string ini = fichero_ini();
    if (ini.empty()) return 0;
    FILE *f = fopen(ini.c_str(), "rb");
    if (f == NULL) return 0;
    char linea[1024] = "";
    if (fgets(linea, sizeof linea, f) == NULL) linea[0] = '\0';
    fclose(f);
    linea[strcspn(linea, "\r\n\x1a")] = '\0';
    // 3, 4. the drive of the first character, and its root
    const char letra = linea[0];
    if (letra < 'A' || letra > 'Z') {
        anota(std::string("TESSIK: ") + ini + " no nombra una unidad (\"" + std::string(linea).substr(0, 40) +
              "\"): no se borra nada");
        return 0;
    }
    char raiz[4096];
    struct stat st;
    if (plat_carpeta_unidad(letra, raiz, sizeof raiz) != 0 || stat(raiz, &st) != 0 || !S_ISDIR(st.st_mode)) {
        anota(std::string("TESSIK: la unidad ") + letra + ": no existe: no se borra nada");
        return 0;
    }
    const int dir_raiz = open(raiz, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir_raiz < 0) {
        anota(std::string("TESSIK: no se puede abrir la raiz de la unidad ") + letra + ": no se borra nada");
        return 0;
    }
    // 5. the installation folder, never through a link
    const std::string nombre = busca(dir_raiz, TESSIK_CARPETA);
    const int gavrin = nombre.empty() ? -1 : abre_carpeta(dir_raiz, nombre);
    close(dir_raiz);
    if (gavrin < 0) {
        anota(std::string("TESSIK: no hay carpeta ") + letra + ":\\" + TESSIK_CARPETA + ": no se borra nada");
        return 0;
    }
    const std::string carpeta = std::string(raiz) + "/" + nombre;
    for (const char *arbol : {"USR", "CAD"}) {
        const std::string n = busca(gavrin, arbol);
        if (n.empty()) continue;
        const int d = abre_carpeta(gavrin, n);
        if (d < 0) {
            anota("TESSIK: " + carpeta + "/" + n + " no es una carpeta: no se vacia");
            continue;
        }
        vacia(d, carpeta + "/" + n);
        close(d);
    }
    borra_fichero(gavrin, carpeta, "GAVRIN.EXE");
    borra_fichero(gavrin, carpeta, "GAVRIN");
    borra_fichero(gavrin, carpeta, "TESSIK.DLL");
    const std::string propio = nombre_propio();
    if (!propio.empty()) borra_fichero(gavrin, carpeta, propio.c_str());
    close(gavrin);
    return 0;
}

int UninstUnInitialize(void)
{
    const std::string ini = fichero_ini();
    if (ini.empty()) return 0;
    struct stat st;
    if (lstat(ini.c_str(), &st) != 0) return 0;
    if (unlink(ini.c_str()) != 0) anota("TESSIK: no se puede borrar " + ini + ": " + strerror(errno));
    return 0;
}
