// prueba_resultados.h - result files of a calculation written from a
// record, for the tests of the readers of column forces and worst cases.
//
// EHP and EPG (forces per hypothesis): a flat run of little-endian doubles
// without header, one point block after another; a block holds for each
// hypothesis the six forces in the solver's order N, Qy, -Qx, T, Mx, My.
// The writer takes them as the readers hand them back (N, Mx, My, Qx, Qy,
// T) and stores them so, Qx with its sign turned.
//
// EPP (worst-case sets): a set is a u16 count n and n triples of doubles
// (N, Mx, My).  A column's sets follow one another as the column design
// program lays them out: the start's set, then per span its worst-case set,
// a second set the readers skip and, after the column's last span, an empty
// set; prueba_epp_columna builds that run and gives back the byte offsets of
// the start and of each span.  Header only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "prueba_datos.h"

// Forces of one point and hypothesis as the readers return them.
struct prueba_esf_t {
    double N, Mx, My, Qx, Qy, T;
};

// One point block: the forces of every hypothesis, in hypothesis order.
typedef std::vector<prueba_esf_t> prueba_punto_t;

// The bytes of an EHP or EPG file of these point blocks, in file order.
inline std::string prueba_ehp(const std::vector<prueba_punto_t> &puntos)
{
    std::string s;
    for (const prueba_punto_t &p : puntos)
        for (const prueba_esf_t &e : p)
            for (double v : {e.N, e.Qy, -e.Qx, e.T, e.Mx, e.My}) s += prueba_le64(v);
    return s;
}

// A worst-case vertex as stored: N, Mx, My.
typedef std::array<double, 3> prueba_vertice_t;
typedef std::vector<prueba_vertice_t> prueba_conjunto_t;

// The bytes of one stored set.
inline std::string prueba_epp_conjunto(const prueba_conjunto_t &c)
{
    std::string s;
    s += static_cast<char>(c.size() & 0xFF);
    s += static_cast<char>((c.size() >> 8) & 0xFF);
    for (const prueba_vertice_t &v : c)
        for (double d : v) s += prueba_le64(d);
    return s;
}

// One span of a column in the EPP file: its worst-case set and the set that
// follows it (skipped by the readers).
struct prueba_tramo_epp_t {
    prueba_conjunto_t pesimos;
    prueba_conjunto_t segundo;
};

// Where a column's sets start in the file.
struct prueba_posiciones_epp_t {
    int32_t arranque;
    std::vector<int32_t> tramos;
};

// Appends a column's sets to `fichero` (the start, the spans bottom-up and
// the closing empty set) and returns their offsets.
inline prueba_posiciones_epp_t prueba_epp_columna(std::string &fichero, const prueba_conjunto_t &arranque,
                                                  const std::vector<prueba_tramo_epp_t> &tramos)
{
    prueba_posiciones_epp_t p;
    p.arranque = static_cast<int32_t>(fichero.size());
    fichero += prueba_epp_conjunto(arranque);
    for (const prueba_tramo_epp_t &t : tramos) {
        p.tramos.push_back(static_cast<int32_t>(fichero.size()));
        fichero += prueba_epp_conjunto(t.pesimos);
        fichero += prueba_epp_conjunto(t.segundo);
    }
    fichero += prueba_epp_conjunto({});
    return p;
}
