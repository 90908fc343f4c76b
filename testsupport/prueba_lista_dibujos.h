// prueba_lista_dibujos.h - reads a composition list (DIBUJOS.LST, or the
// device sections of a scale-change file) back for the tests, the way the
// sheet composition reads it, into plain records a test compares value by
// value.
//
// The reader is the tests' own, written from the list's grammar and not
// from the plans' writers, so that a test of the writers does not lean on
// them.  It follows the composition's rules: numbers are separated by
// blanks, tabs, commas or ";" comments and a number read in line form skips
// the rest of its line; whole-line items are read up to the line end (LF or
// CR-LF).  Every limit of the composition is checked, and the first fault
// stops the reading with "línea N: <what>" in error:
//   run name 1 to 125 characters (line 149), device name 98, title-block
//   path 511, table paths 149, drawing and cell names 78, part names 254,
//   plot files 255 (149 inside a grid), grid names 149; a kind-1 drawing has
//   at least one part; a grid cell's keys are below 256; a device index
//   below numPerifericos when that is given.
// Lengths are kept as written (centimetres).  Header only.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

struct pld_parte_t {
    unsigned veces = 0;
    int filas = 0;                 // rows brought to a table; < 1: no table data
    int tabla = 0;                 // the table's index
    double altura = 0;             // the block of rows, cm
    std::vector<unsigned> cabeza;  // heading pieces used (always {0})
    std::vector<unsigned> pies;    // foot pieces used
    std::string bloque;            // plot file of the block of rows
    bool con_contorno = true;      // FALSO: the first part of a grid cell (flag instead of outline)
    bool ocupada = false;          // that flag
    std::vector<std::pair<double, double>> contorno;
    std::string nombre, fichero;
    unsigned clave = 0;
};

struct pld_celda_t {
    std::string nombre;
    bool ocupada = false;          // cells without parts only
    std::vector<pld_parte_t> partes;
};

struct pld_dibujo_t {
    int tipo = 0;                  // 1 drawing, 2 grid
    std::string nombre;
    bool orden_fijo = false;       // kind 1
    std::vector<pld_parte_t> partes;
    int r = 0, c = 0;              // kind 2: r + 2 rows, c + 2 columns
    std::vector<double> filas, columnas;
    std::vector<pld_celda_t> celdas;   // row by row
};

struct pld_tabla_t {
    double ancho = 0, altoCabecera = 0, altoFila = 0, altoSeparador = 0, altoCierre = 0;
    unsigned piezasCabecera = 0;
    std::vector<double> altoPie;
    std::string cabecera, separador, cierre;
    std::vector<std::string> pie;
};

struct pld_familia_t {
    double ancho = 0, alto = 0;
    std::string cajetin;           // the title block's plot file, "<VACIO>" for none
    std::vector<pld_tabla_t> tablas;
    std::vector<pld_dibujo_t> dibujos;
};

struct pld_periferico_t {
    std::string nombre;
    int indice = 0;
    std::vector<std::vector<int>> matriz;   // row i: flags for families i+1 .. m-1
    std::vector<pld_familia_t> familias;
};

struct prueba_lista_dibujos_t {
    bool ok = false;
    std::string error;             // "línea N: ..." when not ok
    int linea = 0;
    std::string nombre;            // the run name (empty without header)
    std::vector<pld_periferico_t> perifericos;
};

namespace prueba_pld {

struct Lector {
    std::vector<std::string> lineas;
    size_t l = 0, p = 0;           // line and position in it
    std::string error;
    int linea_error = 0;

    explicit Lector(const std::string &texto)
    {
        std::string actual;
        for (size_t i = 0; i < texto.size(); i++) {
            if (texto[i] == '\n') {
                if (!actual.empty() && actual.back() == '\r') actual.pop_back();
                lineas.push_back(actual);
                actual.clear();
            } else {
                actual += texto[i];
            }
        }
        if (!actual.empty()) lineas.push_back(actual);
    }
    bool falla(const std::string &que)
    {
        if (error.empty()) {
            linea_error = (int)(l < lineas.size() ? l + 1 : lineas.size() + 1);
            error = "l\xA1nea " + std::to_string(linea_error) + ": " + que;
        }
        return false;
    }
    // A count found too large for the lines left, named by its own line (1-based).
    bool falla_en(size_t linea, const std::string &que)
    {
        if (error.empty()) {
            linea_error = (int)linea;
            error = "l\xA1nea " + std::to_string(linea_error) + ": " + que;
        }
        return false;
    }
    size_t quedan() const { return l < lineas.size() ? lineas.size() - l : 0; }
    bool fin() const { return l >= lineas.size(); }
    void salta_separadores()
    {
        while (l < lineas.size()) {
            const std::string &s = lineas[l];
            while (p < s.size() && (s[p] == ' ' || s[p] == '\t' || s[p] == ',')) p++;
            if (p < s.size() && s[p] != ';') return;
            l++, p = 0;   // the end of the line, or a comment to it
        }
    }
    bool real(double *v, const std::string &que)
    {
        salta_separadores();
        if (fin()) return falla("falta " + que);
        const char *ini = lineas[l].c_str() + p;
        char *fin_num = nullptr;
        *v = strtod(ini, &fin_num);
        if (fin_num == ini) return falla(que + " no es un n\xA3mero");
        p += (size_t)(fin_num - ini);
        return true;
    }
    bool entero(long *v, long min, long max, const std::string &que)
    {
        salta_separadores();
        if (fin()) return falla("falta " + que);
        const char *ini = lineas[l].c_str() + p;
        char *fin_num = nullptr;
        *v = strtol(ini, &fin_num, 10);
        if (fin_num == ini) return falla(que + " no es un n\xA3mero");
        if (*v < min || *v > max) return falla(que + " " + std::to_string(*v) + " fuera de l\xA1mites");
        p += (size_t)(fin_num - ini);
        return true;
    }
    void resto_de_linea()
    {
        if (l < lineas.size()) l++;
        p = 0;
    }
    bool entero_ln(long *v, long min, long max, const std::string &que)
    {
        if (!entero(v, min, max, que)) return false;
        resto_de_linea();
        return true;
    }
    // The rest of the current line, or the next whole line, of 0..limite characters.
    bool linea(std::string *s, size_t limite, const std::string &que, size_t minimo = 0)
    {
        if (fin()) return falla("falta " + que);
        *s = lineas[l].substr(p);
        if (s->size() > limite) return falla(que + " de m\xA0s de " + std::to_string(limite) + " caracteres");
        if (s->size() < minimo) return falla(que + " vac\xA1o");
        resto_de_linea();
        return true;
    }
    bool bandera(bool *b, const std::string &que)
    {
        long v;
        if (!entero_ln(&v, 0, 1, que)) return false;
        *b = v == 1;
        return true;
    }
    // An array in the text form: count, then one element a line.
    bool lista(std::vector<unsigned> *a, const std::string &que)
    {
        long n;
        if (!entero_ln(&n, 0, 65535, que)) return false;
        if ((size_t)n > quedan()) return falla_en(l, que + ": m\xA0s elementos que l\xA1neas");
        for (long i = 0; i < n; i++) {
            long v;
            if (!entero_ln(&v, 0, 65535, que)) return false;
            a->push_back((unsigned)v);
        }
        return true;
    }
};

inline bool datos_tabla(Lector &L, pld_parte_t *p, size_t limite)
{
    long filas;
    if (!L.entero(&filas, -2147483647L, 2147483647L, "las filas de la tabla")) return false;
    p->filas = (int)filas;
    if (filas < 1) {
        L.resto_de_linea();
        return true;
    }
    long t;
    if (!L.entero(&t, 0, 2147483647L, "el \xA1ndice de la tabla") || !L.real(&p->altura, "la altura del bloque"))
        return false;
    L.resto_de_linea();
    p->tabla = (int)t;
    if (!L.lista(&p->cabeza, "las piezas de cabecera") || !L.lista(&p->pies, "las piezas de pie")) return false;
    return L.linea(&p->bloque, limite, "el fichero del bloque de filas", 1);
}

// A part; primera_de_celda: the first part of a grid cell (a flag in place of the outline).
inline bool parte(Lector &L, pld_parte_t *p, bool en_rejilla, bool primera_de_celda)
{
    const size_t limite = en_rejilla ? 149 : 255;
    long v;
    if (!L.entero_ln(&v, 0, 65535, "las veces de la parte")) return false;
    p->veces = (unsigned)v;
    if (!datos_tabla(L, p, 149)) return false;
    if (primera_de_celda) {
        p->con_contorno = false;
        if (!L.bandera(&p->ocupada, "la marca de celda ocupada")) return false;
        if (!p->ocupada && p->filas >= 1) return L.falla("celda libre con filas de tabla");
    } else {
        long n;
        if (!L.entero_ln(&n, 0, 1000000, "los puntos del contorno")) return false;
        if ((size_t)n + 3 > L.quedan()) return L.falla_en(L.l, "m\xA0s puntos que l\xA1neas");
        for (long i = 0; i < n; i++) {
            double x, y;
            if (!L.real(&x, "la x de un punto") || !L.real(&y, "la y de un punto")) return false;
            L.resto_de_linea();
            p->contorno.emplace_back(x, y);
        }
    }
    if (!L.linea(&p->nombre, en_rejilla ? 149 : 254, "el nombre de la parte") ||
        !L.linea(&p->fichero, limite, "el fichero de la parte", 1))
        return false;
    if (!L.entero_ln(&v, 0, en_rejilla ? 255 : 65535, "la clave de la parte")) return false;
    p->clave = (unsigned)v;
    return true;
}

inline bool dibujo(Lector &L, pld_dibujo_t *d)
{
    long tipo;
    if (!L.entero_ln(&tipo, 1, 2, "la clase de dibujo")) return false;
    d->tipo = (int)tipo;
    if (tipo == 1) {
        long n;
        if (!L.entero_ln(&n, 1, 65535, "el n\xA3mero de partes")) return false;
        if ((size_t)n * 6 + 2 > L.quedan()) return L.falla_en(L.l, "m\xA0s partes que l\xA1neas");
        if (!L.linea(&d->nombre, 78, "el nombre del dibujo") || !L.bandera(&d->orden_fijo, "la marca de orden"))
            return false;
        d->partes.resize((size_t)n);
        for (auto &p : d->partes)
            if (!parte(L, &p, false, false)) return false;
        return true;
    }
    long r, c;
    if (!L.linea(&d->nombre, 149, "el nombre de la rejilla") || !L.entero(&r, 0, 10000, "las filas") ||
        !L.entero_ln(&c, 0, 10000, "las columnas"))
        return false;
    d->r = (int)r, d->c = (int)c;
    for (long i = 0; i < r + 2; i++) {
        double v;
        if (!L.real(&v, "una fila")) return false;
        d->filas.push_back(v);
    }
    L.resto_de_linea();
    for (long j = 0; j < c + 2; j++) {
        double v;
        if (!L.real(&v, "una columna")) return false;
        d->columnas.push_back(v);
    }
    L.resto_de_linea();
    const size_t celdas = (size_t)(r + 2) * (size_t)(c + 2);
    if (celdas * 3 > L.quedan()) return L.falla_en(L.l - 2, "m\xA0s celdas que l\xA1neas");
    d->celdas.resize(celdas);
    for (auto &celda : d->celdas) {
        long n;
        if (!L.entero_ln(&n, 0, 65535, "las partes de la celda") ||
            !L.linea(&celda.nombre, 78, "el nombre de la celda"))
            return false;
        if (n == 0) {
            if (!L.bandera(&celda.ocupada, "la marca de celda ocupada")) return false;
            continue;
        }
        celda.partes.resize((size_t)n);
        for (size_t k = 0; k < celda.partes.size(); k++)
            if (!parte(L, &celda.partes[k], true, k == 0)) return false;
    }
    return true;
}

inline bool tabla(Lector &L, pld_tabla_t *t)
{
    long piezas, pies;
    if (!L.real(&t->ancho, "el ancho de la tabla") || !L.entero(&piezas, 0, 65535, "las piezas de cabecera") ||
        !L.real(&t->altoCabecera, "el alto de la cabecera") || !L.real(&t->altoFila, "el alto de fila") ||
        !L.real(&t->altoSeparador, "el alto del separador") || !L.entero(&pies, 0, 65535, "las piezas de pie"))
        return false;
    t->piezasCabecera = (unsigned)piezas;
    for (long i = 0; i < pies; i++) {
        double v;
        if (!L.real(&v, "el alto de un pie")) return false;
        t->altoPie.push_back(v);
    }
    if (!L.real(&t->altoCierre, "el alto del cierre")) return false;
    L.resto_de_linea();
    if (!L.linea(&t->cabecera, 149, "la cabecera", 1) || !L.linea(&t->separador, 149, "el separador", 1) ||
        !L.linea(&t->cierre, 149, "el cierre", 1))
        return false;
    t->pie.resize((size_t)pies);
    for (auto &p : t->pie)
        if (!L.linea(&p, 149, "un pie", 1)) return false;
    return true;
}

inline bool periferico(Lector &L, pld_periferico_t *s, int numPerifericos)
{
    long indice, m;
    if (!L.linea(&s->nombre, 98, "el nombre del perif\xA2rico") ||
        !L.entero_ln(&indice, 0, numPerifericos > 0 ? numPerifericos - 1 : 65535, "el \xA1ndice del perif\xA2rico") ||
        !L.entero_ln(&m, 0, 65535, "el n\xA3mero de familias"))
        return false;
    s->indice = (int)indice;
    if ((size_t)m * 2 > L.quedan() + 1) return L.falla_en(L.l, "m\xA0s familias que l\xA1neas");
    for (long i = 0; i + 1 < m; i++) {   // one flag character at a time, '1' set
        if (L.fin()) return L.falla("falta una l\xA1nea de la matriz");
        const std::string &s_l = L.lineas[L.l];
        std::vector<int> fila;
        size_t q = 0;
        for (long j = i + 1; j < m; j++) {
            while (q < s_l.size() && s_l[q] == ',') q++;
            if (q >= s_l.size()) return L.falla("faltan marcas en la matriz");
            fila.push_back(s_l[q] == '1' ? 1 : 0);
            q++;
        }
        s->matriz.push_back(fila);
        L.resto_de_linea();
    }
    s->familias.resize((size_t)m);
    for (auto &f : s->familias) {
        long k, t;
        if (!L.entero(&k, 0, 65535, "el n\xA3mero de dibujos") || !L.real(&f.ancho, "el ancho del cajet\xA1n") ||
            !L.real(&f.alto, "el alto del cajet\xA1n"))
            return false;
        L.salta_separadores();
        if (!L.linea(&f.cajetin, 511, "el cajet\xA1n", 1) || !L.entero_ln(&t, 0, 65535, "el n\xA3mero de tablas"))
            return false;
        if ((size_t)t * 4 > L.quedan()) return L.falla_en(L.l, "m\xA0s tablas que l\xA1neas");
        f.tablas.resize((size_t)t);
        for (auto &tb : f.tablas)
            if (!tabla(L, &tb)) return false;
        if ((size_t)k * 3 > L.quedan()) return L.falla_en(L.l - 1, "m\xA0s dibujos que l\xA1neas");
        f.dibujos.resize((size_t)k);
        for (auto &d : f.dibujos)
            if (!dibujo(L, &d)) return false;
    }
    return true;
}

}  // namespace prueba_pld

// The list's text read back; cabecera FALSO for a scale-change file (no run
// name or section count: sections until the end).  numPerifericos > 0
// bounds the device indices.
inline prueba_lista_dibujos_t prueba_lista_dibujos(const std::string &texto, int numPerifericos = 0,
                                                   bool cabecera = true)
{
    prueba_lista_dibujos_t r;
    prueba_pld::Lector L(texto);
    long secciones = -1;
    bool bien = true;
    if (cabecera) {
        bien = L.linea(&r.nombre, 125, "el nombre de la lista", 1) &&
               L.entero_ln(&secciones, 0, 65535, "el n\xA3mero de perif\xA2ricos");
        if (bien && (size_t)secciones * 3 > L.quedan()) bien = L.falla_en(L.l, "m\xA0s perif\xA2ricos que l\xA1neas");
    }
    for (long i = 0; bien && (secciones < 0 ? !L.fin() : i < secciones); i++) {
        r.perifericos.emplace_back();
        bien = prueba_pld::periferico(L, &r.perifericos.back(), numPerifericos);
    }
    if (bien) {
        L.salta_separadores();
        if (!L.fin()) bien = L.falla("texto tras la \xA3ltima secci\xA2n");
    }
    r.ok = bien;
    r.error = L.error;
    r.linea = L.linea_error;
    return r;
}

// The same on a file of the system (a test's drive path).
inline prueba_lista_dibujos_t prueba_lista_dibujos_fichero(const std::string &ruta, int numPerifericos = 0,
                                                           bool cabecera = true)
{
    std::string texto;
    if (FILE *f = fopen(ruta.c_str(), "rb")) {
        char b[4096];
        size_t n;
        while ((n = fread(b, 1, sizeof b, f)) > 0) texto.append(b, n);
        fclose(f);
    } else {
        prueba_lista_dibujos_t r;
        r.error = ruta + ": no se puede leer";
        return r;
    }
    return prueba_lista_dibujos(texto, numPerifericos, cabecera);
}

// Every plot file a list read back names: its parts' files and row blocks,
// its tables' pieces and its title blocks (not "<VACIO>"), in order.
inline std::vector<std::string> prueba_lista_dibujos_ficheros(const prueba_lista_dibujos_t &l)
{
    std::vector<std::string> r;
    auto partes = [&](const std::vector<pld_parte_t> &ps) {
        for (const pld_parte_t &p : ps) {
            r.push_back(p.fichero);
            if (p.filas >= 1) r.push_back(p.bloque);
        }
    };
    for (const pld_periferico_t &d : l.perifericos)
        for (const pld_familia_t &f : d.familias) {
            if (f.cajetin != "<VACIO>") r.push_back(f.cajetin);
            for (const pld_tabla_t &t : f.tablas) {
                r.insert(r.end(), {t.cabecera, t.separador, t.cierre});
                r.insert(r.end(), t.pie.begin(), t.pie.end());
            }
            for (const pld_dibujo_t &dib : f.dibujos) {
                partes(dib.partes);
                for (const pld_celda_t &c : dib.celdas) partes(c.partes);
            }
        }
    return r;
}
