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

// A cell of a large drawing: without a plot file it has no pieces and only
// its flag; with one, piece 0 (count, no table rows, flag, label, plot file,
// key) and the extra pieces.
struct celda_lst {
    bool ocupada = false;
    std::string nombre = "CELDA";
    unsigned veces = 1;
    std::string rotulo = "R";
    std::string fichero;
    unsigned clave = 0;
    std::vector<pieza_lst> extra;
};

// A large drawing: filas x columnas inner cells with their borders, heights
// and widths border first, the cells row by row.
struct grande_lst {
    std::string nombre = "CUADRO";
    unsigned filas = 0, columnas = 0;
    std::vector<double> alturas, anchuras;
    std::vector<celda_lst> celdas;
};

inline std::string prueba_pieza_lst(const pieza_lst &p)
{
    std::string s = std::to_string(p.veces) + "\n" + p.datos_tabla + "\n" + std::to_string(p.contorno.size()) + "\n";
    for (const auto &[x, y] : p.contorno) {
        char linea[80];
        snprintf(linea, sizeof linea, "%g, %g\n", x, y);
        s += linea;
    }
    return s + p.nombre_contorno + "\n" + p.fichero + "\n" + std::to_string(p.clave) + "\n";
}

// The text of a large entry, kind line first.
inline std::string prueba_entrada_grande_lst(const grande_lst &g)
{
    auto linea = [](const std::vector<double> &v) {
        std::string s;
        for (double x : v) {
            char n[40];
            snprintf(n, sizeof n, "%s%g", s.empty() ? "" : " ", x);
            s += n;
        }
        return s + "\n";
    };
    std::string s = "2\n" + g.nombre + "\n" + std::to_string(g.filas) + " " + std::to_string(g.columnas) + "\n" +
                    linea(g.alturas) + linea(g.anchuras);
    for (const celda_lst &c : g.celdas) {
        const std::string bandera = c.ocupada ? "1\n" : "0\n";
        if (c.fichero.empty()) {
            s += "0\n" + c.nombre + "\n" + bandera;
            continue;
        }
        s += std::to_string(1 + c.extra.size()) + "\n" + c.nombre + "\n";
        s += std::to_string(c.veces) + "\n0\n" + bandera + c.rotulo + "\n" + c.fichero + "\n" +
             std::to_string(c.clave) + "\n";
        for (const pieza_lst &p : c.extra) s += prueba_pieza_lst(p);
    }
    return s;
}

// The cells of an empty frame: the corners occupied, every other cell empty.
inline std::vector<celda_lst> prueba_marco_lst(unsigned filas, unsigned columnas)
{
    std::vector<celda_lst> c((size_t)(filas + 2) * (columnas + 2));
    for (unsigned f : {0u, filas + 1})
        for (unsigned k : {0u, columnas + 1}) c[k + (size_t)f * (columnas + 2)].ocupada = true;
    return c;
}
