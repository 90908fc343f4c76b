// prueba_dibujos_lst.h - writes simple-drawing entries of the drawings'
// list (DIBUJOS.LST) for tests, by the list's own layout: the kind line 1,
// the piece count, the entry's name, the flag, then per piece its count,
// its table data, the outline (count, "x, y" lines, name), the plot file
// and the numeric key.
#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

struct pieza_lst {
    unsigned veces = 1;
    std::string datos_tabla = "0";   // the table-data record as written; "0" adds no rows
    std::vector<std::pair<double, double>> contorno;
    std::string nombre_contorno;
    std::string fichero;
    unsigned clave = 0;
};

struct entrada_lst {
    std::string nombre = "DIBUJO";
    std::string bandera = "0";
    std::vector<pieza_lst> piezas;
};

// The text of one entry, kind line first.
inline std::string prueba_entrada_lst(const entrada_lst &e)
{
    std::string s = "1\n" + std::to_string(e.piezas.size()) + "\n" + e.nombre + "\n" + e.bandera + "\n";
    for (const pieza_lst &p : e.piezas) {
        s += std::to_string(p.veces) + "\n" + p.datos_tabla + "\n" + std::to_string(p.contorno.size()) + "\n";
        for (const auto &[x, y] : p.contorno) {
            char linea[80];
            snprintf(linea, sizeof linea, "%g, %g\n", x, y);
            s += linea;
        }
        s += p.nombre_contorno + "\n" + p.fichero + "\n" + std::to_string(p.clave) + "\n";
    }
    return s;
}

// An axis-parallel rectangle from (x, y), counter-clockwise.
inline std::vector<std::pair<double, double>> prueba_rectangulo_lst(double x, double y, double ancho, double alto)
{
    return {{x, y}, {x + ancho, y}, {x + ancho, y + alto}, {x, y + alto}};
}
