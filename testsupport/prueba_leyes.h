// prueba_leyes.h - moment laws of the slab reinforcement for tests, built
// byte by byte from a table of points as LS.ley stores them (independent
// of the step's own writer), their maxima, and a listing of the group
// block of a mesh's work file MA<nnn>.AG.
//
//   a law    u16 pieces | per piece: f64 x0, f64 y0, u16 cantoOrg,
//            u16 cantoExt, i16 alin, u16 points | points x 66:
//    0 i32 abscisa  4 i8 cut bottom  5 i8 cut top  6 u8 auxiliar
//    7 u8 articulado  8 f32 cuanNeg 12 cuanPos 16 cuanNegMin 20 cuanPosMin
//   24 cortanteAbs 28 cuanNeg_predet 32 cuanPos_predet  36 u16 losa
//   38 3 x i16 losaIzq  44 3 x i16 losaDer  50 7 x u8 factorNeg
//   57 7 x u8 factorPos  64 char IniContFin  65 u8 0
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "losaley.h"
#include "velkspy.h"

struct prueba_punto_ley_t {
    int32_t abscisa;
    float pos = 0.0f, neg = 0.0f;   // bottom and top quantities
    uint16_t losa = 0;              // 0xFFFF none
    char icf = ' ';                 // 'I', 'F', 'L' or ' '
    int8_t cortePos = 0, corteNeg = 0;
    uint8_t auxiliar = 0, articulado = 0;
    float posMin = 0.0f, negMin = 0.0f;
};

struct prueba_trozo_ley_t {
    double x0 = 0.0, y0 = 0.0;
    uint16_t cantoOrg = 20, cantoExt = 20;
    int16_t alin = 0;
    std::vector<prueba_punto_ley_t> puntos;
};

namespace prueba_leyes {
inline void u8(std::string &s, unsigned v) { s += (char)(v & 0xFF); }
inline void u16(std::string &s, unsigned v) { u8(s, v), u8(s, v >> 8); }
inline void u32(std::string &s, uint32_t v) { u16(s, v & 0xFFFF), u16(s, v >> 16); }
inline void f32(std::string &s, float f)
{
    uint32_t v;
    memcpy(&v, &f, 4);
    u32(s, v);
}
inline void f64(std::string &s, double d)
{
    uint64_t v;
    memcpy(&v, &d, 8);
    u32(s, (uint32_t)v), u32(s, (uint32_t)(v >> 32));
}
}  // namespace prueba_leyes

// The bytes of one law.
inline std::string prueba_bytes_ley(const std::vector<prueba_trozo_ley_t> &trozos)
{
    using namespace prueba_leyes;
    std::string s;
    u16(s, (unsigned)trozos.size());
    for (const prueba_trozo_ley_t &t : trozos) {
        f64(s, t.x0), f64(s, t.y0), u16(s, t.cantoOrg), u16(s, t.cantoExt), u16(s, (uint16_t)t.alin);
        u16(s, (unsigned)t.puntos.size());
        for (const prueba_punto_ley_t &p : t.puntos) {
            u32(s, (uint32_t)p.abscisa), u8(s, (uint8_t)p.cortePos), u8(s, (uint8_t)p.corteNeg);
            u8(s, p.auxiliar), u8(s, p.articulado);
            f32(s, p.neg), f32(s, p.pos), f32(s, p.negMin), f32(s, p.posMin), f32(s, 0.0f), f32(s, 0.0f), f32(s, 0.0f);
            u16(s, p.losa);
            for (int k = 0; k < 6; k++) u16(s, 0xFFFF);
            for (int k = 0; k < 14; k++) u8(s, k == 0 || k == 7 ? 255 : 0);
            u8(s, (uint8_t)p.icf), u8(s, 0);
        }
    }
    return s;
}

// A file holding the laws one after another from byte 0; *pos each law's
// offset (LC_SIN_POSICION for an empty table entry).  The caller closes it.
inline FILE *prueba_fichero_leyes(const std::vector<std::vector<prueba_trozo_ley_t>> &leyes, std::vector<uint32_t> *pos)
{
    FILE *f = tmpfile();
    pos->clear();
    for (const auto &l : leyes) {
        if (l.empty()) {
            pos->push_back(LC_SIN_POSICION);
            continue;
        }
        pos->push_back((uint32_t)ftell(f));
        const std::string b = prueba_bytes_ley(l);
        fwrite(b.data(), 1, b.size(), f);
    }
    fflush(f);
    return f;
}

// Maxima of each piece (cm), in mem_calloc'd tables as the law's own.
inline void prueba_maximos(lc_maximos_t *m, const std::vector<std::vector<double>> &porTrozo)
{
    m->numTrozos = (uint16_t)porTrozo.size();
    m->maximosTrozo = porTrozo.empty() ? NULL : (lc_maximos_trozo_t *)mem_calloc(porTrozo.size(), sizeof(lc_maximos_trozo_t));
    for (size_t t = 0; t < porTrozo.size(); t++) {
        m->maximosTrozo[t].numMaximos = (uint16_t)porTrozo[t].size();
        if (porTrozo[t].empty()) continue;
        m->maximosTrozo[t].listaMaximos = (double *)mem_calloc(porTrozo[t].size(), sizeof(double));
        for (size_t k = 0; k < porTrozo[t].size(); k++) m->maximosTrozo[t].listaMaximos[k] = porTrozo[t][k];
    }
}

// The group block of MA<nnn>.AG bytes as lines: "w n" for each table, a
// group "  x1 y1 x2 y2 alcanceIzq alcanceDer nbarras", its bars
// "    cada indfi longIzq patIzq longDer patDer", then "H n: g g ..." and
// "V ...".  "?" at the place where the bytes stop making sense.
inline std::string prueba_lista_agrupaciones(const std::string &b)
{
    size_t p = 0;
    auto hay = [&](size_t n) { return p + n <= b.size(); };
    auto u16 = [&]() {
        const unsigned v = (uint8_t)b[p] | ((uint8_t)b[p + 1] << 8);
        p += 2;
        return v;
    };
    auto f64 = [&]() {
        double d;
        memcpy(&d, b.data() + p, 8);
        p += 8;
        return d;
    };
    if (!hay(2)) return "?";
    const unsigned n = u16();
    p = 2 + 8 * (size_t)n;
    if (!hay(4)) return "?";
    p = (uint8_t)b[p] | ((uint8_t)b[p + 1] << 8) | ((uint8_t)b[p + 2] << 16) | ((size_t)(uint8_t)b[p + 3] << 24);
    std::string s;
    char l[160];
    if (!hay(1) || b[p++] != 'A') return s + "?";
    for (int w = 0; w < 4; w++) {
        if (!hay(2)) return s + "?";
        const unsigned g = u16();
        snprintf(l, sizeof l, "%d %u\n", w, g), s += l;
        for (unsigned k = 0; k < g; k++) {
            if (!hay(50)) return s + "?";
            double v[6];
            for (double &x : v) x = f64();
            const unsigned nb = u16();
            snprintf(l, sizeof l, "  %g %g %g %g %g %g %u\n", v[0], v[1], v[2], v[3], v[4], v[5], nb), s += l;
            for (unsigned j = 0; j < nb; j++) {
                if (!hay(36)) return s + "?";
                const int cada = (int16_t)u16(), fi = (int16_t)u16();
                double r[4];
                for (double &x : r) x = f64();
                snprintf(l, sizeof l, "    %d %d %g %g %g %g\n", cada, fi, r[0], r[1], r[2], r[3]), s += l;
            }
        }
    }
    if (!hay(1) || b[p++] != 'A') return s + "?";
    for (char d : {'H', 'V'}) {
        if (!hay(3) || b[p++] != d) return s + "?";
        const unsigned u = u16();
        s += d, s += " " + std::to_string(u) + ":";
        for (unsigned k = 0; k < u; k++) {
            if (!hay(2)) return s + "?";
            s += " " + std::to_string((int16_t)u16());
        }
        if (!hay(1) || b[p++] != d) return s + "?";
        s += "\n";
    }
    return s;
}
