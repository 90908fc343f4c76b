// prueba_composicion.h - the composition's records built in memory for the
// tests, and the texts of its files written with given content, damaged on
// request: zone lists, false formats (FORMATFA.LSO), contour texts and the
// interior grids of drawings, and composition lists (DIBUJOS.LST) of
// given distributions and families.
//
// Texts are built by hand here, never by the composition's own writers, so
// that a test of a reader does not lean on the writer it checks.  Every
// value is followed by a tab and every line ends with a bare newline, as
// the composition writes them.  Header only.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "array.h"
#include "prueba_dibujos_lst.h"
#include "prueba_unidad.h"

// A temporary stream holding texto, read from its start.
inline FILE *prueba_flujo(const std::string &texto)
{
    FILE *f = tmpfile();
    fwrite(texto.data(), 1, texto.size(), f);
    rewind(f);
    return f;
}

// Everything a stream holds, read from its start.
inline std::string prueba_lee_flujo(FILE *f)
{
    std::string s;
    rewind(f);
    int c;
    while ((c = fgetc(f)) != EOF) s += (char)c;
    return s;
}

typedef std::vector<std::pair<double, double>> prueba_puntos_t;

// How a text is damaged.
enum prueba_danyo_t {
    PRUEBA_SANO = 0,
    PRUEBA_CUENTA_GRANDE,   // the first count beyond the lines of the file
    PRUEBA_CUENTA_CERO,     // the first count 0
    PRUEBA_CORTADO,         // the last line missing
};

// A polygon (elem_PUNTO2D) of the points; the caller frees it.
inline array_t *prueba_poligono(const prueba_puntos_t &puntos)
{
    array_t *p = arr_Crear(0, elem_PUNTO2D, 0);
    for (auto &q : puntos) arr_AnyadirPunto2D(p, q.first, q.second);
    return p;
}

inline array_t *prueba_rectangulo(double x0, double y0, double x1, double y1)
{
    return prueba_poligono({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// A zone list with its keys, freed with the record.
struct prueba_zonas_t {
    array_t *zonas = arr_Crear(0, elem_PUNTERO, 0);
    array_t *claves = arr_Crear(0, elem_CADENA, 0);
    prueba_zonas_t() = default;
    prueba_zonas_t(const prueba_zonas_t &) = delete;
    prueba_zonas_t &operator=(const prueba_zonas_t &) = delete;
    void anyade(array_t *p, const char *clave)
    {
        arr_AnyadirPuntero(zonas, p);
        arr_AnyadirCADENA(claves, clave);
    }
    ~prueba_zonas_t()
    {
        for (uint32_t i = 0; i < arr_GetNumElementos(zonas); i++) {
            arr_Destruir((array_t *)arr_GetPuntero(zonas, i));
            arr_SetPuntero(zonas, i, NULL);
        }
        arr_Destruir(zonas);
        arr_Destruir(claves);
    }
};

// A value as the composition writes it: "%lf" from 0.999999 up, "%lg" below.
inline std::string prueba_valor(double v)
{
    char b[64];
    snprintf(b, sizeof b, (v >= 0.999999 || v <= -0.999999) ? "%lf\t" : "%lg\t", v);
    return b;
}

inline std::string prueba_texto_poligono(const prueba_puntos_t &p, const std::string &nombre)
{
    std::string s = std::to_string(p.size()) + "\t\n";
    for (auto &q : p) s += prueba_valor(q.first) + prueba_valor(q.second) + "\n";
    return s + nombre + "\t\n";
}

// The text of a zone list; the damage applies to its zone count.
inline std::string prueba_texto_zonas(const std::vector<std::pair<prueba_puntos_t, std::string>> &zonas,
                                      prueba_danyo_t danyo = PRUEBA_SANO)
{
    size_t n = danyo == PRUEBA_CUENTA_GRANDE ? 65535 : danyo == PRUEBA_CUENTA_CERO ? 0 : zonas.size();
    std::string s = std::to_string(n) + "\t\nSIN NOMBRE\t\n";
    for (auto &z : zonas) s += prueba_texto_poligono(z.first, z.second);
    if (danyo == PRUEBA_CORTADO && !s.empty()) {
        s.pop_back();
        s.erase(s.rfind('\n') + 1);
    }
    return s;
}

// One false-format array of FORMATFA.LSO: its sizes in millimetres.
struct prueba_falsos_t {
    std::string nombre = "FORMATOS FALSOS";
    double margenes[4] = {2.5, 0.5, 0.5, 0.5};
    std::vector<std::pair<int, int>> tamanyos;
};

inline std::string prueba_texto_formatfa(const std::vector<prueba_falsos_t> &arrays,
                                         prueba_danyo_t danyo = PRUEBA_SANO)
{
    size_t n = danyo == PRUEBA_CUENTA_GRANDE ? 1000 : danyo == PRUEBA_CUENTA_CERO ? 0 : arrays.size();
    std::string s = std::to_string(n) + "\t\n";
    for (auto &a : arrays) {
        s += a.nombre + "\t\n" + std::to_string(a.tamanyos.size()) + "\t\n";
        if (a.tamanyos.empty()) continue;
        for (double m : a.margenes) s += prueba_valor(m) + "\n";
        double w = 0, h = 0;
        for (auto &t : a.tamanyos) {
            w = std::max(w, t.first / 10.0);
            h = std::max(h, t.second / 10.0);
        }
        s += prueba_valor(1.1 * w) + prueba_valor(1.1 * h) + "\n";
        for (auto &t : a.tamanyos) s += "FALSO\t\n" + std::to_string(t.first) + "\t" + std::to_string(t.second) + "\t\n";
    }
    if (danyo == PRUEBA_CORTADO && !s.empty()) {
        s.pop_back();
        s.erase(s.rfind('\n') + 1);
    }
    return s;
}

// The text of an interior grid: rows top first, cells row by row, an empty
// name (nullptr) as "<char VACIA>", one key a cell or none.  The damage
// applies to the count of the names.
struct prueba_interior_t {
    std::vector<double> alturas, anchuras;
    std::vector<const char *> nombres;
    std::vector<int> claves;
};

inline std::string prueba_texto_interior(const prueba_interior_t &in, prueba_danyo_t danyo = PRUEBA_SANO)
{
    std::string s = std::to_string(in.alturas.size()) + "\t" + std::to_string(in.anchuras.size()) + "\t\n";
    for (const std::vector<double> *v : {&in.alturas, &in.anchuras}) {
        s += std::to_string(v->size()) + "\t\n";
        for (double d : *v) s += prueba_valor(d) + "\n";
    }
    s += std::to_string(in.nombres.size()) + "\t\n";
    for (size_t i = 0; i < in.nombres.size(); i++) s += "1\t\n";
    size_t n = danyo == PRUEBA_CUENTA_GRANDE ? 65535 : danyo == PRUEBA_CUENTA_CERO ? 0 : in.nombres.size();
    s += std::to_string(n) + "\t\n";
    for (const char *c : in.nombres) s += std::string(c != nullptr ? c : "<char VACIA>") + "\t\n";
    s += std::to_string(in.claves.size()) + "\t\n";
    for (int k : in.claves) s += std::to_string(k) + "\t\n";
    if (danyo == PRUEBA_CORTADO && !s.empty()) {
        s.pop_back();
        s.erase(s.rfind('\n') + 1);
    }
    return s;
}

// Writes the text to the file; false when it cannot.
inline bool prueba_escribe_texto(const std::string &ruta, const std::string &texto)
{
    FILE *f = fopen(ruta.c_str(), "wb");
    if (f == NULL) return false;
    bool ok = fwrite(texto.data(), 1, texto.size(), f) == texto.size();
    return fclose(f) == 0 && ok;
}

// A plot font of height 10 whose characters are all 5 wide, made the plans'
// font list's only style in the test unit u: every proportion is 0.5, so a
// text of n characters is n / 2 long at height 1.
inline void prueba_escribe_fuente_composicion(const UnidadPrueba &u)
{
    auto le16 = [](int v) { return std::string{char(v & 0xFF), char((v >> 8) & 0xFF)}; };
    std::string h(84, '\0');
    auto pon16 = [&](size_t o, int v) { h.replace(o, 2, le16(v)); };
    pon16(36, 32);
    pon16(38, 126);
    pon16(50, 5);
    h.replace(72, 4, std::string{char(88), 0, 0, 0});
    pon16(82, 10);
    std::string r = h + std::string(4, '\0');
    int col = 0;
    for (int c = 32; c <= 127; c++) {
        r += le16(col);
        if (c <= 126) col += 5;
    }
    UnidadPrueba::escribe(u.en("usr/VELK/PLANOS/TIPOFONT.TXT"), "Fuentes de prueba\r\ntst,1,10\r\n");
    UnidadPrueba::escribe(u.en("usr/VELK/PLANOS/tst10.gft"), r);
}

// ---------------------------------------------------------------- composition lists

// One family of a composition list: its title block and its drawings.
// cuenta, when not empty, is written instead of the real count.
struct prueba_familia_lst {
    double caj_ancho = 0.0, caj_alto = 0.0;
    std::string caj = "<VACIO>";
    std::vector<entrada_lst> dibujos;
    std::string cuenta;
    std::string tipo = "1";   // the kind line written before each drawing
    std::vector<grande_lst> grandes;   // large drawings, after the others
};

// One distribution: its text, its peripheral, which later families go with
// which (juntas[i] lists the families j > i that go with family i) and
// its families.
struct prueba_distribucion_lst {
    std::string descripcion = "Trazador";
    std::string periferico = "0";
    std::vector<std::vector<unsigned>> juntas;
    std::vector<prueba_familia_lst> familias;
};

// The text after the job name line: the count of distributions, then each
// one as TRABEX writes it ("k, width, height, block" family heads, "1,0"
// relation lines, the table count 0, the drawings).
inline std::string prueba_texto_lista(const std::vector<prueba_distribucion_lst> &ds)
{
    std::string s = std::to_string(ds.size()) + "\n";
    for (const prueba_distribucion_lst &d : ds) {
        const size_t n = d.familias.size();
        s += d.descripcion + "\n" + d.periferico + "\n" + std::to_string(n) + "\n";
        for (size_t i = 0; i + 1 < n; i++) {
            for (size_t j = i + 1; j < n; j++) {
                bool junta = i < d.juntas.size() &&
                             std::find(d.juntas[i].begin(), d.juntas[i].end(), (unsigned)j) != d.juntas[i].end();
                s += std::string(j > i + 1 ? "," : "") + (junta ? "1" : "0");
            }
            s += "\n";
        }
        for (const prueba_familia_lst &f : d.familias) {
            char cabeza[600];
            const std::string k = f.cuenta.empty() ? std::to_string(f.dibujos.size() + f.grandes.size()) : f.cuenta;
            snprintf(cabeza, sizeof cabeza, "%s, %lf, %lf, %s\n", k.c_str(), f.caj_ancho, f.caj_alto,
                     f.caj.c_str());
            s += cabeza;
            s += "0\n";
            for (const entrada_lst &e : f.dibujos) {
                std::string t = prueba_entrada_lst(e);
                s += f.tipo + t.substr(1);   // the kind line replaced
            }
            for (const grande_lst &g : f.grandes) s += prueba_entrada_grande_lst(g);
        }
    }
    return s;
}

// A one-piece drawing of a w x h rectangle at the origin, with its key.
inline entrada_lst prueba_dibujo_lst(const std::string &nombre, double w, double h, unsigned clave,
                                     const std::string &fichero = "/usr/VELK/PLANOS/P.FPL")
{
    entrada_lst e;
    e.nombre = nombre;
    pieza_lst p;
    p.contorno = prueba_rectangulo_lst(0, 0, w, h);
    p.nombre_contorno = nombre;
    p.fichero = fichero;
    p.clave = clave;
    e.piezas.push_back(p);
    return e;
}
