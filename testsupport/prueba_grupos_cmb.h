// prueba_grupos_cmb.h - combination group files written byte by byte for
// the tests of the combination module and of the file editing: the bytes of
// a file of groups and combinations, and a file of the library folder
// written and read whole.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "mcabase.h"
#include "plat_base.h"
#include "velkdir.h"
#include "velkio.h"

namespace {

struct Comb {
    const char *nombre;
    std::vector<std::pair<int16_t, int16_t>> pares;
};
struct Grupo {
    const char *nombre;
    std::vector<uint16_t> usos;   // one mask a code index
    std::vector<Comb> combs;
    int declaradas = -1;          // numCombs stored, when not the real count
};

inline void i16(std::string &b, int v)
{
    b.push_back((char)(v & 0xFF));
    b.push_back((char)((v >> 8) & 0xFF));
}

inline std::string fichero_grupos(int16_t numNormas, const std::vector<Grupo> &grupos, int version = 1)
{
    std::string b;
    i16(b, version);
    i16(b, numNormas);
    i16(b, (int)grupos.size());
    for (const Grupo &g : grupos) {
        std::string n = g.nombre;
        n.resize(39, ' ');
        b += n;
        b.push_back('\0');
        i16(b, g.declaradas >= 0 ? g.declaradas : (int)g.combs.size());
        for (int k = 0; k < numNormas; k++) i16(b, k < (int)g.usos.size() ? g.usos[k] : 0);
    }
    for (const Grupo &g : grupos)
        for (const Comb &c : g.combs) {
            std::string n = c.nombre;
            n.resize(29, ' ');
            b += n;
            b.push_back('\0');
            for (auto p : c.pares) {
                i16(b, p.first);
                i16(b, p.second);
            }
        }
    return b;
}

inline std::string ruta_de(const char *stem) { return std::string(MCA_CARPETA) + "\\" + stem + ".CMB"; }

inline void escribe_cmb(const char *stem, const std::string &b)
{
    const std::string r = ruta_de(stem);
    vdir_crea_ruta(r.c_str(), FALSO);
    FILE *f = lc_fopen(r.c_str(), "wb", "prueba", __LINE__);
    if (!b.empty()) lc_fwrite(b.data(), 1, b.size(), f, "prueba", __LINE__);
    lc_fclose(f);
}

inline std::string lee_cmb(const char *stem)
{
    FILE *f = lc_fopen(ruta_de(stem).c_str(), "rb", "prueba", __LINE__);
    std::string r;
    int c;
    while ((c = fgetc(f)) != EOF) r.push_back((char)c);
    lc_fclose(f);
    return r;
}

}  // namespace
