// prueba_medicion_vigas.h - writes a beam measurement file as the
// beam-drawing program leaves it beside a beam sheet: one bar entry a line
// (kind, diameter index, bars, first hook, length, second hook, steel),
// with or without the final "-1" line.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

struct prueba_barra_viga_t {
    long tipo, indDiam, numBarras, p1, longitud, p2, indAcero;
};

// ruta is a path of the file system (UnidadPrueba::en); CRLF line ends.
inline void prueba_medicion_vigas(const std::string &ruta, const std::vector<prueba_barra_viga_t> &barras,
                                  bool conFinal = true)
{
    std::ofstream f(ruta, std::ios::binary);
    for (const prueba_barra_viga_t &b : barras)
        f << b.tipo << ' ' << b.indDiam << ' ' << b.numBarras << ' ' << b.p1 << ' ' << b.longitud << ' ' << b.p2 << ' '
          << b.indAcero << "\r\n";
    if (conFinal) f << "-1\r\n";
}
