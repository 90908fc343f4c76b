// prueba_dep.h - shear-wall results files ("DEP") built from values, for the
// tests of their reader: the header, the wall index, the record tables and
// the leg-floor records, laid out little-endian byte by byte.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

struct PruebaRegistroDep {
    double x1 = 0, y1 = 0, x2 = 2, y2 = 0, z1 = 0, z2 = 3;
    uint16_t ntx = 2, nty = 2;
    std::vector<double> desp, esf;   // the sizes the mesh and hypotheses give
};

struct PruebaPantallaDep {
    uint16_t numLados = 1, numPlantas = 1;
    std::vector<std::vector<PruebaRegistroDep>> registro;   // [floor][leg]
};

// The value k of a block of floor p and leg l: a number that tells them apart.
inline double prueba_valor_dep(int bloque, uint16_t p, uint16_t l, uint64_t k)
{
    return bloque * 1e6 + p * 1e4 + l * 1e3 + (double)k + 0.25;
}

// A record with both blocks filled by prueba_valor_dep.
inline PruebaRegistroDep prueba_registro_dep(uint16_t p, uint16_t l, uint16_t numHip, uint16_t ntx, uint16_t nty,
                                             double z1, double z2)
{
    PruebaRegistroDep r;
    r.ntx = ntx;
    r.nty = nty;
    r.z1 = z1;
    r.z2 = z2;
    r.x2 = 2.0 + l;
    uint64_t nudos = (uint64_t)(ntx + 1) * (nty + 1);
    for (uint64_t k = 0; k < nudos * 6 * numHip; k++) r.desp.push_back(prueba_valor_dep(1, p, l, k));
    for (uint64_t k = 0; k < nudos * 8 * numHip; k++) r.esf.push_back(prueba_valor_dep(2, p, l, k));
    return r;
}

inline std::string prueba_fichero_dep(uint16_t numHip, const std::vector<PruebaPantallaDep> &pantallas)
{
    std::string s;
    auto u16 = [&](uint16_t v) { s.push_back((char)v); s.push_back((char)(v >> 8)); };
    auto u32_en = [&](size_t pos, uint32_t v) { for (int i = 0; i < 4; i++) s[pos + i] = (char)(v >> (8 * i)); };
    auto f64 = [&](double d) {
        uint64_t v;
        std::memcpy(&v, &d, 8);
        for (int i = 0; i < 8; i++) s.push_back((char)(v >> (8 * i)));
    };
    u16((uint16_t)pantallas.size());
    u16(numHip);
    for (const PruebaPantallaDep &p : pantallas) {
        u16(p.numLados);
        u16(p.numPlantas);
        s.append(4, '\0');
    }
    for (size_t w = 0; w < pantallas.size(); w++) {
        const PruebaPantallaDep &p = pantallas[w];
        size_t tabla = s.size();
        u32_en(4 + 8 * w + 4, (uint32_t)tabla);
        s.append((size_t)p.numLados * p.numPlantas * 4, '\0');
        for (uint16_t pl = 0; pl < p.numPlantas; pl++)
            for (uint16_t l = 0; l < p.numLados; l++) {
                const PruebaRegistroDep &r = p.registro[pl][l];
                u32_en(tabla + ((size_t)l + (size_t)pl * p.numLados) * 4, (uint32_t)s.size());
                for (double d : {r.x1, r.y1, r.x2, r.y2, r.z1, r.z2}) f64(d);
                u16(r.ntx);
                u16(r.nty);
                f64(-1.0);
                for (double d : r.desp) f64(d);
                for (double d : r.esf) f64(d);
            }
    }
    return s;
}
