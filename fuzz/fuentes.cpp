// fuentes.cpp - fuzz target of the plot fonts (vfont.h): the font list
// \usr\VELK\PLANOS\TIPOFONT.TXT and the bitmap font it names.  The input's
// first byte gives the length of the list; the rest is the font file
// FZZ<t>.gft for the heights t the list gives (the same bytes for each).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fz_gancho.h"
#include "vfont.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    if (tam < 1) return 0;
    size_t n = datos[0];
    if (n > tam - 1) n = tam - 1;
    const std::string lista(reinterpret_cast<const char *>(datos + 1), n);
    if (!fz_escribe("usr/VELK/PLANOS/TIPOFONT.TXT", datos + 1, n)) return 0;
    // Every height the list's second line gives gets the font file.
    size_t l = lista.find('\n');
    if (l != std::string::npos) {
        std::string linea = lista.substr(l + 1);
        linea = linea.substr(0, linea.find_first_of("\r\n"));
        const size_t coma = linea.find(',');
        const std::string prefijo = linea.substr(0, coma == std::string::npos ? linea.size() : coma);
        for (size_t p = linea.find(',', coma == std::string::npos ? linea.size() : coma + 1);
             p != std::string::npos && p < linea.size(); p = linea.find(',', p + 1)) {
            const long t = std::strtol(linea.c_str() + p + 1, NULL, 10);
            if (t < 0 || t > 999 || prefijo.size() > 8) break;
            char ruta[64];
            std::snprintf(ruta, sizeof ruta, "usr/VELK/PLANOS/%s%ld.gft", prefijo.c_str(), t);
            if (!fz_escribe(ruta, datos + 1 + n, tam - 1 - n)) return 0;
        }
    }
    fz_lee([] {
        double tabla[256];
        vfont_lee_fuentes(0, tabla);
    });
    return 0;
}
