// velkfcmp.cpp - comparing two files and deleting the files of one extension.
#include "velkfcmp.h"

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "velkdir.h"

static std::string sistema(const char *ruta)
{
    char s[VELK_MAX_PATH];
    vdir_ruta_sistema(ruta, s, sizeof s);
    return s;
}

BOOL fich_compara(const char *fichero1, const char *fichero2)
{
    if (fichero1 == NULL || fichero2 == NULL) return FALSO;
    const std::string a = sistema(fichero1), b = sistema(fichero2);
    if (a.empty() || b.empty()) return FALSO;
    FILE *f = fopen(a.c_str(), "rb");
    if (f == NULL) return FALSO;
    FILE *g = fopen(b.c_str(), "rb");
    if (g == NULL) {
        fclose(f);
        return FALSO;
    }
    BOOL iguales = CIERTO;
    char x[8192], y[8192];
    for (;;) {
        const size_t n = fread(x, 1, sizeof x, f), m = fread(y, 1, sizeof y, g);
        if (n != m || (n > 0 && memcmp(x, y, n) != 0)) {
            iguales = FALSO;
            break;
        }
        if (n < sizeof x) {
            if (ferror(f) || ferror(g)) iguales = FALSO;
            break;
        }
    }
    fclose(f);
    fclose(g);
    return iguales;
}

int vdir_borra_extension(const char *directorio, const char *ext)
{
    if (directorio == NULL || ext == NULL) return 0;
    const std::string d = sistema(directorio);
    std::error_code ec;
    if (d.empty() || !std::filesystem::is_directory(d, ec)) return 0;
    int n = 0;
    for (const auto &e : std::filesystem::directory_iterator(d, ec)) {
        if (!e.is_regular_file(ec)) continue;
        std::string x = e.path().extension().string();
        if (!x.empty()) x.erase(0, 1);
        if (strcasecmp(x.c_str(), ext) != 0) continue;
        if (std::filesystem::remove(e.path(), ec)) n++;
    }
    return n;
}
