// Writers of the slab model's work files from records, following their
// layout alone: patch-node records of RETAL.TMP and loose bars of
// SUELTAS.LOS.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// The writers append packed fields to one string, lowest byte first, so struct padding and host
// byte order never reach the output. Records nest in meshes through prueba_retal_tmp, while loose
// bars form a separate flat run.
struct NudoRetalPrueba {
    uint32_t nudo;
    uint16_t nudoconex;
    double dx, dy;
};
struct NudoVigaPrueba {
    uint32_t nudo;
    char coaccion;
    int32_t nudoviga;
    double dx, dy;
};
struct RetalPrueba {
    uint16_t x, y, numNuevos;
    std::vector<NudoRetalPrueba> interiores;
    std::vector<int32_t> desconectados;
    std::vector<NudoRetalPrueba> contorno;
    std::vector<int32_t> conectados;
    std::vector<NudoVigaPrueba> vigas;
};

// Appends the n lowest bytes of v, so 0x1234 with n = 2 gives 34 12. Higher bytes are dropped, and
// n must not exceed 8.
inline void prueba_pon(std::string &s, uint64_t v, int n)
{
    for (int i = 0; i < n; i++) s.push_back((char)(v >> (8 * i)));
}
inline void prueba_pon_f64(std::string &s, double d)
{
    // Copying the bits keeps the double exact; a cast would convert its value to an integer.
    uint64_t u;
    memcpy(&u, &d, 8);
    prueba_pon(s, u, 8);
}

inline void prueba_graba_retal(std::string &s, const RetalPrueba &r)
{
    prueba_pon(s, r.x, 2), prueba_pon(s, r.y, 2), prueba_pon(s, r.numNuevos, 2);
    // The five counts precede all the lists and follow the same order as the lists below; each
    // must fit 16 bits.
    for (size_t n : {r.interiores.size(), r.desconectados.size(), r.contorno.size(), r.conectados.size(),
                     r.vigas.size()})
        prueba_pon(s, n, 2);
    auto nudos = [&](const std::vector<NudoRetalPrueba> &v) {
        for (const auto &e : v) prueba_pon(s, e.nudo, 4), prueba_pon(s, e.nudoconex, 2), prueba_pon_f64(s, e.dx),
            prueba_pon_f64(s, e.dy);
    };
    nudos(r.interiores);
    for (int32_t n : r.desconectados) prueba_pon(s, (uint32_t)n, 4);
    nudos(r.contorno);
    for (int32_t n : r.conectados) prueba_pon(s, (uint32_t)n, 4);
    for (const auto &e : r.vigas) {
        // The zero byte after coaccion puts nudoviga at offset 6 of a 26-byte entry.
        prueba_pon(s, e.nudo, 4), s.push_back(e.coaccion), s.push_back(0), prueba_pon(s, (uint32_t)e.nudoviga, 4);
        prueba_pon_f64(s, e.dx), prueba_pon_f64(s, e.dy);
    }
}

// RETAL.TMP: the sub-structure count, then each mesh's records and its end.
inline std::string prueba_retal_tmp(uint16_t subestructuras, const std::vector<std::vector<RetalPrueba>> &mallas)
{
    std::string s;
    prueba_pon(s, subestructuras, 2);
    for (const auto &m : mallas) {
        for (const auto &r : m) prueba_graba_retal(s, r);
        // This mark falls where another record's x would stand, so no record may have x = 0xFFFF.
        // An empty mesh is the mark alone.
        prueba_pon(s, 0xFFFF, 2);
    }
    return s;
}

struct BarraSueltaPrueba {
    uint32_t nudo1, receptor1, nudo2, receptor2;
    double canto;
};
// Each bar takes 24 bytes, with no header or count; an empty list gives an empty string.
inline std::string prueba_sueltas_los(const std::vector<BarraSueltaPrueba> &barras)
{
    std::string s;
    for (const auto &b : barras) {
        prueba_pon(s, b.nudo1, 4), prueba_pon(s, b.receptor1, 4), prueba_pon(s, b.nudo2, 4);
        prueba_pon(s, b.receptor2, 4), prueba_pon_f64(s, b.canto);
    }
    return s;
}
