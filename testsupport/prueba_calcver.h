// prueba_calcver.h - calculation-data and global-stability blocks of any
// stored version, for the tests of their readers: the bytes a writer of
// version v would have laid down, from this file's own transcription of
// what each version holds (never the program's writer):
//   calculation data            global stability (inside it, from 3)
//   56  own version word        55  own version word
//   12  numModos, D, flag       12  M, Y and the dynamic factors
//   17  coefModo stored         22  the mode numbers (before: 0..M-1)
//   19  periods, correlations
//   38  foundation group
//   46  directions and hypotheses per direction in place of D
//   52  the reductions of each mode (before: from the seismic record)
//   57  participation as the record holds it (before: one factor per
//       hypothesis and mode, recomputed on reading)
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "prueba_sismover.h"

namespace prueba_calcver {

using Flujo = prueba_sismover::Flujo;

struct Estab {
    std::vector<uint16_t> grav, modos, viento;
    std::vector<double> factor_viento, factor_din;
    bool resultados = false;
    std::vector<double> mom_viento, mom_modo;                   // H and M
    std::vector<std::vector<double>> rel_viento, rel_modo;     // [g][i]
};

// Participation of one hypothesis in one mode, and one mode's data.
struct HipModo {
    double red = 0, despl = 0, acel = 0, coef = 0, factor = 0;   // factor: the old blocks' only value
};
struct Modo {
    double periodo = 1, Lx = 0, Ly = 0, Lgz = 0, Mx = 0, My = 0, red = 0, despl = 0;
    std::vector<double> corr;
};

struct Calc {
    uint16_t F = 0, modos = 0, S = 0, dirs = 0, porDir = 0;
    uint16_t tipos[5] = {0, 0, 0, 0, 0};
    std::vector<uint16_t> indice;
    std::vector<double> coef;
    bool participacion = false;
    std::vector<std::vector<HipModo>> hip;   // [d][m]
    std::vector<Modo> modo;
    uint16_t grupos[5] = {0, 0, 0, 0, 0};    // desplazam, hormigon, acero_con, acero_lam, cimentacT
    uint16_t sismo = 0;
    Estab estab;
};

// The stability block of a calculation-data block of version v (any
// stream with Flujo's methods).
template <typename F> inline void estab_de(F &f, const Estab &e, unsigned v)
{
    if (v >= 55) f.u16(55);
    f.u16((unsigned)e.grav.size());
    for (uint16_t g : e.grav) f.u16(g);
    if (v >= 12) f.u16((unsigned)e.modos.size());
    if (v >= 22)
        for (uint16_t m : e.modos) f.u16(m);
    f.u16((unsigned)e.viento.size());
    for (size_t i = 0; i < e.viento.size(); i++) f.u16(e.viento[i]).d(e.factor_viento[i]);
    if (v >= 12) {
        f.u16((unsigned)e.factor_din.size());
        for (double x : e.factor_din) f.d(x);
    }
    f.b(e.resultados);
    if (!e.resultados) return;
    for (size_t i = 0; i < e.viento.size(); i++) {
        f.d(e.mom_viento[i]);
        for (size_t g = 0; g < e.grav.size(); g++) f.d(e.rel_viento[g][i]);
    }
    const size_t M = v >= 12 ? e.modos.size() : 0;
    for (size_t i = 0; i < M; i++) {
        f.d(e.mom_modo[i]);
        for (size_t g = 0; g < e.grav.size(); g++) f.d(e.rel_modo[g][i]);
    }
}

// The calculation-data block of version v (with its word when v >= 56),
// onto f.
template <typename F> inline void bloque_en(F &f, const Calc &c, unsigned v)
{
    if (v >= 56) f.u16(v);
    f.u16(c.F);
    if (v >= 12) f.u16(c.modos);
    f.u16(c.S);
    if (v >= 46) f.u16(c.dirs).u16(c.porDir);
    else if (v >= 12) f.u16((unsigned)(c.dirs * c.porDir));
    for (uint16_t t : c.tipos) f.u16(t);
    for (size_t i = 0; i < c.S; i++) f.u16(c.indice[i]).d(c.coef[i]);
    if (v >= 12) {
        f.b(c.participacion);
        if (c.participacion) {
            for (const auto &h : c.hip)
                for (const HipModo &x : h) {
                    if (v >= 57) f.d(x.red).d(x.despl).d(x.acel);
                    else f.d(x.factor);
                    if (v >= 17) f.d(x.coef);
                }
            for (const Modo &m : c.modo) {
                if (v >= 19) f.d(m.periodo);
                if (v >= 57) f.d(m.Lx).d(m.Ly).d(m.Lgz).d(m.Mx).d(m.My);
                else if (v >= 52) f.d(m.red).d(m.despl);
                if (v >= 19)
                    for (double x : m.corr) f.d(x);
            }
        }
    }
    for (int k = 0; k < 4; k++) f.u16(c.grupos[k]);
    if (v >= 38) f.u16(c.grupos[4]);
    f.u16(c.sismo);
    if (v >= 3) estab_de(f, c.estab, v);
}

inline std::string bloque(const Calc &c, unsigned v)
{
    Flujo f;
    bloque_en(f, c, v);
    return f.s;
}

}  // namespace prueba_calcver
