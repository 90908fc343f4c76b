// prueba_fal.h - a slab reinforcement file MA<nnn>.ALO laid out byte by
// byte from plain records, with no call into the library that reads it, so
// that the reader's tests check it against the layout and not against its
// own writer.
//
// The layout (little-endian): u16 version, nLosas, nAlinH, nAlinV; the base
// cells of slab k (1 on) at 8k, HI HS VI VS, 2 bytes each; at B = 8 + 8 nLosas
// the alignment heads, 10 bytes each (u16 count, u32 first, u32 last), HI of
// every H alignment, then HS, VI of every V alignment, VS; at
// A = B + 20 (nAlinH + nAlinV) the free records head, the grouping heads HI,
// HS, VI, VS and the free member nodes head (all left empty here); from
// A + 60 the bar lines in the order given, each chained to the next bar of
// its alignment and face through its u32 at byte 46.  A bar line is 60 bytes
// in version 3 and 50, 54, 58 in versions 0, 1, 2 (the later fields cut).
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <tuple>
#include <vector>

#include "velkio.h"

struct prueba_fal_base_t {
    int nLosa;        // 1 on
    char HoV, IoS;    // 'H'/'V', 'I'/'S'
    uint8_t indDiam, codigo;   // the stored bytes: spacing / 5 or bars a rib
};

struct prueba_fal_barra_t {
    int alin;
    char HoV, IoS;
    uint8_t indDiam = 0, cada = 0;   // cada as stored
    int8_t numero_en_paquete = 1;
    uint8_t con_texto = 0;
    float pataI = 0, pataD = 0, xgi = 0, ygi = 0, xgd = 0, ygd = 0;
    int16_t nAgrupacion = 0;
    float lin_agrup[4] = {0, 0, 0, 0};
    int16_t grupoI = -1, grupoD = -1, dat_aux1 = -1, dat_aux2 = -1;
    uint8_t patI_desnivel = 0, patD_desnivel = 0;
};

struct prueba_fal_fichero_t {
    int version = 3;
    int nLosas = 1, nAlinH = 0, nAlinV = 0;
    std::vector<prueba_fal_base_t> base;
    std::vector<prueba_fal_barra_t> barras;
};

namespace prueba_fal_detalle {
inline void pon16(std::vector<uint8_t> &b, size_t p, uint32_t v)
{
    b[p] = (uint8_t)v, b[p + 1] = (uint8_t)(v >> 8);
}
inline void pon32(std::vector<uint8_t> &b, size_t p, uint32_t v)
{
    for (int i = 0; i < 4; i++) b[p + i] = (uint8_t)(v >> (8 * i));
}
inline void ponf(std::vector<uint8_t> &b, size_t p, float f)
{
    uint32_t v;
    std::memcpy(&v, &f, 4);
    pon32(b, p, v);
}
inline size_t tam_registro(int version)
{
    return version <= 0 ? 50 : version == 1 ? 54 : version == 2 ? 58 : 60;
}
// Offset of the head of alignment alin, face HoV/IoS, from B.
inline size_t cabecera(const prueba_fal_fichero_t &f, int alin, char HoV, char IoS)
{
    const size_t nh = (size_t)f.nAlinH, nv = (size_t)f.nAlinV;
    if (HoV == 'H') return 10 * ((IoS == 'S' ? nh : 0) + (size_t)alin);
    return 10 * (2 * nh + (IoS == 'S' ? nv : 0) + (size_t)alin);
}
}  // namespace prueba_fal_detalle

// The bytes of file f.  Bars on an alignment or face outside the file are
// the caller's mistake and are left out.
inline std::vector<uint8_t> prueba_fal_bytes(const prueba_fal_fichero_t &f)
{
    using namespace prueba_fal_detalle;
    const size_t B = 8 + 8 * (size_t)f.nLosas, A = B + 20 * (size_t)(f.nAlinH + f.nAlinV);
    const size_t tam = tam_registro(f.version);
    std::vector<uint8_t> b(A + 60, 0);
    pon16(b, 0, (uint32_t)f.version);
    pon16(b, 2, (uint32_t)f.nLosas);
    pon16(b, 4, (uint32_t)f.nAlinH);
    pon16(b, 6, (uint32_t)f.nAlinV);
    for (const prueba_fal_base_t &c : f.base) {
        if (c.nLosa < 1 || c.nLosa > f.nLosas) continue;
        const size_t p = 8 * (size_t)c.nLosa + (c.IoS == 'S' ? 2 : 0) + (c.HoV == 'V' ? 4 : 0);
        b[p] = c.indDiam, b[p + 1] = c.codigo;
    }
    // last record written on each head, to chain the next one to it
    std::map<size_t, size_t> ultimo;
    for (const prueba_fal_barra_t &r : f.barras) {
        const int n = r.HoV == 'H' ? f.nAlinH : f.nAlinV;
        if (r.alin < 0 || r.alin >= n || (r.HoV != 'H' && r.HoV != 'V') || (r.IoS != 'I' && r.IoS != 'S')) continue;
        const size_t p = b.size(), h = B + cabecera(f, r.alin, r.HoV, r.IoS);
        std::vector<uint8_t> x(60, 0);
        x[0] = r.indDiam, x[1] = r.cada, x[2] = (uint8_t)r.numero_en_paquete, x[3] = r.con_texto;
        const float v[6] = {r.pataI, r.pataD, r.xgi, r.ygi, r.xgd, r.ygd};
        for (int i = 0; i < 6; i++) ponf(x, 4 + 4 * (size_t)i, v[i]);
        pon16(x, 28, (uint16_t)r.nAgrupacion);
        for (int i = 0; i < 4; i++) ponf(x, 30 + 4 * (size_t)i, r.lin_agrup[i]);
        pon16(x, 50, (uint16_t)r.grupoI);
        pon16(x, 52, (uint16_t)r.grupoD);
        pon16(x, 54, (uint16_t)r.dat_aux1);
        pon16(x, 56, (uint16_t)r.dat_aux2);
        x[58] = r.patI_desnivel, x[59] = r.patD_desnivel;
        b.insert(b.end(), x.begin(), x.begin() + (long)tam);
        const uint32_t cuenta = (uint32_t)(b[h] | b[h + 1] << 8) + 1;
        pon16(b, h, cuenta);
        if (cuenta == 1) pon32(b, h + 2, (uint32_t)p);
        else pon32(b, ultimo[h] + 46, (uint32_t)p);
        pon32(b, h + 6, (uint32_t)p);
        ultimo[h] = p;
    }
    return b;
}

// Writes file f at ruta on the suite's drive; false when it cannot be written.
inline bool prueba_fal_graba(const char *ruta, const prueba_fal_fichero_t &f)
{
    const std::vector<uint8_t> b = prueba_fal_bytes(f);
    FILE *fp = lc_fopen_sin_control(ruta, "wb");
    if (fp == nullptr) return false;
    const bool bien = std::fwrite(b.data(), 1, b.size(), fp) == b.size();
    return std::fclose(fp) == 0 && bien;
}
