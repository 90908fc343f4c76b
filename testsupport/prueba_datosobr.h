// prueba_datosobr.h - DATOS.OBR of any version 1 to 9, written byte by byte
// in the tests from the file's own table (kept apart from the module's
// writer, so that a fault in one is not copied into the other).
//
// PruebaObraFichero holds what a file says; prueba_datosobr(f, version)
// gives its bytes.  Fields a version lacks are not written; the group
// names and the name are written with the lengths given.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

struct PruebaCargaFichero {
    uint8_t tipo = 1, hipotesis = 1;
    int16_t valor = 0, distancia1 = 0, distancia2 = 0, angulo = 0;
};

struct PruebaVigaFichero {
    uint16_t grIni = 0, grFin = 0, apoyoIni = 1, apoyoFin = 1;
    int16_t ancho = 30, canto = 50, id = 1;
    uint8_t barras[7] = {2, 3, 4, 5, 6, 7, 8};
    std::vector<PruebaCargaFichero> cargas;
    double plano[4] = {1.5, 2.5, 3.5, 4.5};
    double coordenadas[6] = {1, 2, 3, 4, 5, 6};
};

struct PruebaObraFichero {
    std::string nombre = std::string(1, '\0');
    uint16_t numPlantas = 4, numGrupos = 2;
    std::vector<std::string> grupos;   // numGrupos names (empty: all "")
    uint16_t idSiguiente = 2;
    std::vector<PruebaVigaFichero> vigas;
    uint8_t pl2A = 10, pl2B = 12;
    uint16_t reservado = 0;
    uint8_t mallas = 0;
    uint8_t minNeg = 14, minPos = 16;
};

namespace prueba_datosobr_detalle {
inline void u8(std::string &b, uint8_t v) { b.push_back((char)v); }
inline void u16(std::string &b, uint16_t v)
{
    b.push_back((char)(v & 0xFF));
    b.push_back((char)(v >> 8));
}
inline void f64(std::string &b, double d)
{
    uint64_t v;
    std::memcpy(&v, &d, 8);
    for (int i = 0; i < 8; i++) b.push_back((char)(v >> (8 * i)));
}
inline void f32(std::string &b, double d)
{
    float x = (float)d;
    uint32_t v;
    std::memcpy(&v, &x, 4);
    for (int i = 0; i < 4; i++) b.push_back((char)(v >> (8 * i)));
}
}  // namespace prueba_datosobr_detalle

inline std::string prueba_datosobr(const PruebaObraFichero &o, uint16_t version)
{
    using namespace prueba_datosobr_detalle;
    std::string b;
    u16(b, (uint16_t)o.nombre.size());
    b += o.nombre;
    u16(b, o.numPlantas);
    u16(b, o.numGrupos);
    for (uint16_t g = 0; g < o.numGrupos; g++) {
        std::string n = g < o.grupos.size() ? o.grupos[g] : "";
        u16(b, (uint16_t)n.size());
        b += n;
    }
    u16(b, version);
    u16(b, o.idSiguiente);
    u16(b, (uint16_t)o.vigas.size());
    for (const PruebaVigaFichero &v : o.vigas) {
        if (version <= 4) {
            u8(b, (uint8_t)v.grIni);
            u8(b, (uint8_t)v.grFin);
        } else {
            u16(b, v.grIni);
            u16(b, v.grFin);
        }
        for (uint16_t x : {v.apoyoIni, v.apoyoFin, (uint16_t)v.ancho, (uint16_t)v.canto, (uint16_t)v.id}) u16(b, x);
        for (uint8_t x : v.barras) u8(b, x);
        u16(b, (uint16_t)v.cargas.size());
        for (const PruebaCargaFichero &c : v.cargas) {
            u8(b, c.tipo);
            u8(b, c.hipotesis);
            for (int16_t x : {c.valor, c.distancia1, c.distancia2, c.angulo}) u16(b, (uint16_t)x);
        }
        for (double d : v.plano) version <= 7 ? f32(b, d) : f64(b, d);
        if (version >= 9)
            for (double d : v.coordenadas) f64(b, d);
    }
    if (version >= 2) {
        u8(b, o.pl2A);
        u8(b, o.pl2B);
    }
    if (version >= 5)
        u16(b, o.reservado);
    else if (version >= 3)
        u8(b, (uint8_t)o.reservado);
    if (version >= 4) u8(b, o.mallas);
    if (version >= 6) {
        u8(b, o.minNeg);
        u8(b, o.minPos);
    }
    return b;
}
