// prueba_catalogos.h - catalogs of the elevation tests written on the
// test's drive with the texts a test names (the binary form of the
// placeholder environment catalog), in the language of the international
// settings.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

#include "prueba_informes.h"
#include "velkconf.h"

// carpeta: "BRALDEN" or "Q8W"; nombre: the catalog's base name.
inline void escribe_catalogo(const UnidadPrueba &u, const char *carpeta, const char *nombre,
                             const std::map<uint32_t, std::string> &textos)
{
    const uint32_t n = textos.rbegin()->first + 1;
    std::string c;
    for (int i = 0; i < 4; i++) c += char((n >> (8 * i)) & 0xFF);
    for (uint32_t i = 0; i < n; i++) {
        auto t = textos.find(i);
        const std::string s = t != textos.end() ? t->second : "";
        c += '\0';
        c += char(s.size() & 0xFF);
        c += char(s.size() >> 8);
        c += s;
    }
    char ruta[128];
    snprintf(ruta, sizeof ruta, "usr/VELK/%s/%s.t%02d", carpeta, nombre,
             Internacional.idioma < 0 ? 0 : int(Internacional.idioma));
    UnidadPrueba::escribe(u.en(ruta), c);
}
