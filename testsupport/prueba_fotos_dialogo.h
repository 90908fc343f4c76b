// prueba_fotos_dialogo.h - the pictures of dialogs that the picturing build
// of TRABEX writes (prueba_sesion_captura.h), read back for the tests: each
// picture's item rectangles and texts, its labels as the user reads them,
// its drawings and lists, pixel by pixel with the colours of their letters,
// and the checks that every label is whole and apart.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fotos_dialogo {

struct Etiqueta {
    int id = 0, tipo = 0, izq = 0, arr = 0, der = 0, abj = 0, ancho_texto = 0;
    std::string texto;
};
struct Dibujo {
    int id = 0, ancho = 0, alto = 0;
    std::vector<std::string> filas;   // '.' the item's ground, a letter a colour
    std::map<char, unsigned> colores;
};
struct Lista {
    int id = 0, lineas = 0, primera = 0, mostradas = 0, actual = 0;
    std::vector<std::vector<std::string>> celdas;   // each line shown: its cells' texts
    int ancho = 0, alto = 0;
    std::vector<std::string> filas;
    std::map<char, unsigned> colores;
};
struct Foto {
    std::map<int, std::vector<int>> rects;   // visible, left, top, right, bottom
    std::map<int, std::pair<bool, std::string>> textos;
    std::vector<Etiqueta> etiquetas;
    std::map<int, Dibujo> dibujos;
    std::vector<Lista> listas;
};

inline std::vector<Foto> lee_fotos(const std::string &texto)
{
    std::vector<Foto> v;
    std::istringstream in(texto);
    std::string linea;
    std::map<char, unsigned> *colores = nullptr;   // of the last drawing or list cells read
    while (std::getline(in, linea)) {
        if (linea == "captura") {
            v.emplace_back();
            colores = nullptr;
            continue;
        }
        if (v.empty() || linea == "fin") continue;
        Foto &f = v.back();
        std::istringstream l(linea);
        std::string clase;
        l >> clase;
        if (clase == "rect") {
            int id = 0;
            std::vector<int> r(5);
            l >> id >> r[0] >> r[1] >> r[2] >> r[3] >> r[4];
            f.rects[id] = r;
        } else if (clase == "texto") {
            int id = 0, vis = 0;
            l >> id >> vis;
            std::string t;
            if (l.peek() == ' ') l.get();
            std::getline(l, t);
            f.textos[id] = {vis != 0, t};
        } else if (clase == "etiqueta") {
            Etiqueta e;
            l >> e.id >> e.tipo >> e.izq >> e.arr >> e.der >> e.abj >> e.ancho_texto;
            if (l.peek() == ' ') l.get();
            std::getline(l, e.texto);
            f.etiquetas.push_back(e);
        } else if (clase == "item") {
            Dibujo d;
            l >> d.id >> d.ancho >> d.alto;
            for (int j = 0; j < d.alto && std::getline(in, linea); j++) d.filas.push_back(linea);
            colores = &(f.dibujos[d.id] = d).colores;
        } else if (clase == "lista") {
            Lista li;
            l >> li.id >> li.lineas >> li.primera >> li.mostradas >> li.actual;
            f.listas.push_back(li);
        } else if (clase == "linea" && !f.listas.empty()) {
            std::vector<std::string> c;
            std::string resto;
            std::getline(l, resto);
            std::istringstream t(resto);
            std::string celda;
            std::getline(t, celda, '\t');   // the line's number
            while (std::getline(t, celda, '\t')) c.push_back(celda);
            f.listas.back().celdas.push_back(c);
        } else if (clase == "celdas" && !f.listas.empty()) {
            Lista &li = f.listas.back();
            l >> li.ancho >> li.alto;
            for (int j = 0; j < li.alto && std::getline(in, linea); j++) li.filas.push_back(linea);
            colores = &li.colores;
        } else if (clase == "color" && colores != nullptr) {
            char letra = 0;
            std::string rgb;
            l >> letra >> rgb;
            (*colores)[letra] = (unsigned)std::stoul(rgb, nullptr, 16);
        }
    }
    return v;
}

// The labels of a picture, for a trace.
inline std::string muestra(const Foto &f)
{
    std::string s;
    for (const Etiqueta &e : f.etiquetas)
        s += "etiqueta " + std::to_string(e.id) + " [" + std::to_string(e.izq) + "," + std::to_string(e.arr) + "," +
             std::to_string(e.der) + "," + std::to_string(e.abj) + "] " + std::to_string(e.ancho_texto) + " " + e.texto + "\n";
    return s;
}

// A drawing's pixels and colours, for a trace.
inline std::string muestra(const Dibujo &d)
{
    std::string s;
    for (const std::string &f : d.filas) s += f + "\n";
    for (auto [c, rgb] : d.colores) s += std::string("color ") + c + " " + std::to_string(rgb) + "\n";
    return s;
}

// The room a label's window leaves its text: a check box or radio button
// draws its box and a gap before it, a button its edges.
inline int sitio(const Etiqueta &e)
{
    const int ancho = e.der - e.izq;
    if (e.tipo == 3 || e.tipo == 4) return ancho - 13 - 4;
    if (e.tipo <= 2 || e.tipo == 12) return ancho - 4;
    return ancho;
}

// Every label whole in its window and none over another.
inline void etiquetas_legibles(const Foto &f)
{
    ASSERT_FALSE(f.etiquetas.empty());
    for (const Etiqueta &e : f.etiquetas) {
        EXPECT_GT(e.ancho_texto, 0) << e.id << " " << e.texto;
        EXPECT_LE(e.ancho_texto, sitio(e)) << "item " << e.id << " \"" << e.texto << "\" is cut";
    }
    for (size_t i = 0; i < f.etiquetas.size(); i++)
        for (size_t j = i + 1; j < f.etiquetas.size(); j++) {
            const Etiqueta &a = f.etiquetas[i], &b = f.etiquetas[j];
            const bool encima = a.izq < b.der && b.izq < a.der && a.arr < b.abj && b.arr < a.abj;
            EXPECT_FALSE(encima) << "items " << a.id << " \"" << a.texto << "\" and " << b.id << " \"" << b.texto
                                 << "\" overlap";
        }
}

// The box x0, y0, x1, y1 of a drawing's ink (x0 > x1 when none), or of its
// pixels of one colour (0xFFFFFFFF: any), leaving out a margin along the
// edges (where an item's frame runs).
inline std::vector<int> caja_tinta(const Dibujo &d, unsigned color = 0xFFFFFFFFu, int margen = 0)
{
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
    for (int y = margen; y < (int)d.filas.size() - margen; y++)
        for (int x = margen; x < (int)d.filas[(size_t)y].size() - margen; x++) {
            const char c = d.filas[(size_t)y][(size_t)x];
            if (c == '.') continue;
            if (color != 0xFFFFFFFFu && (!d.colores.count(c) || d.colores.at(c) != color)) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    return {x0, y0, x1, y1};
}

}  // namespace fotos_dialogo
