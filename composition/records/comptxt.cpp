// comptxt.cpp - reading and writing the composition's text forms.
#include "comptxt.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <unistd.h>

// Loads the rest of a stream into memory, hands it out one line at a time, turns lines into values
// or names, and writes the matching text. A reader starts at ctxt_abre and ends at ctxt_cierra; in
// between, the reading calls go through ctxt_lee_linea, which alone advances the position and the
// two line counters. The first fault stays in the shared record and makes later line reads fail,
// so a caller can chain reads and test the answer. The writing functions keep no state but the
// stream, and ctxt_cierra_sustituyendo finishes a file written under a temporary name.
BOOL ctxt_abre(ctxt_t *t, FILE *fichero, const char *nombre)
{
    t->fichero = fichero;
    t->nombre = nombre != NULL ? nombre : "";
    t->datos.clear();
    t->pos = 0;
    t->linea = 0;
    t->lineas_restantes = 0;
    t->error.clear();
    t->comas = false;
    t->inicio = fichero != NULL ? ftell(fichero) : -1;
    if (fichero == NULL) return ctxt_falla(t, "no se puede leer");
    char bloque[8192];
    size_t n;
    while ((n = fread(bloque, 1, sizeof bloque, fichero)) > 0) t->datos.append(bloque, n);
    if (ferror(fichero)) return ctxt_falla(t, "error de lectura");
    // Cutting before the count keeps the lines behind the mark out of lineas_restantes, so they
    // can neither be read nor satisfy a count.
    size_t fin = t->datos.find('\x1A');   // a Ctrl-Z ends the data
    if (fin != std::string::npos) t->datos.resize(fin);
    uint32_t lineas = 0;
    for (char c : t->datos) lineas += c == '\n';
    // A last line without its newline still counts: "a\nb" gives 2 lines, as "a\nb\n" does.
    if (!t->datos.empty() && t->datos.back() != '\n') lineas++;
    t->lineas_restantes = lineas;
    return CIERTO;
}

void ctxt_cierra(ctxt_t *t)
{
    // Works from the start offset plus the bytes consumed: opened at 200 with lines of 10 and 15
    // bytes read, the stream goes to 225. A stream that could not tell its position is left where
    // reading took it, at its end.
    if (t->fichero != NULL && t->inicio >= 0) {
        clearerr(t->fichero);
        fseek(t->fichero, t->inicio + (long)t->pos, SEEK_SET);
    }
    t->datos.clear();
    t->datos.shrink_to_fit();
}

BOOL ctxt_falla(ctxt_t *t, const char *motivo)
{
    if (t->error.empty()) {
        char linea[32];
        snprintf(linea, sizeof linea, "%u", (unsigned)(t->linea > 0 ? t->linea : 1));
        t->error = t->nombre + ", línea " + linea + ": " + motivo;
    }
    return FALSO;
}

BOOL ctxt_hay_error(const ctxt_t *t) { return !t->error.empty(); }

BOOL ctxt_lee_linea(ctxt_t *t, std::string *linea)
{
    if (!t->error.empty()) return FALSO;
    if (t->lineas_restantes == 0) {
        t->linea++;
        return ctxt_falla(t, "el fichero acaba antes de tiempo");
    }
    size_t fin = t->datos.find('\n', t->pos);
    size_t siguiente = fin == std::string::npos ? t->datos.size() : fin + 1;
    if (fin == std::string::npos) fin = t->datos.size();
    size_t largo = fin - t->pos;
    // The length test keeps an empty line from looking at the byte before it. For "ab\r\n" at
    // position 0, fin is 3, largo drops from 3 to 2 and the next line starts at 4.
    if (largo > 0 && t->datos[fin - 1] == '\r') largo--;
    t->linea++;
    t->lineas_restantes--;
    if (largo > CTXT_MAX_LINEA) {
        t->pos = siguiente;
        return ctxt_falla(t, "línea de más de 4096 caracteres");
    }
    linea->assign(t->datos, t->pos, largo);
    t->pos = siguiente;
    // A text line never holds a NUL: a name with one would be cut there
    // and name another file.
    if (linea->find('\0') != std::string::npos) return ctxt_falla(t, "carácter nulo en la línea");
    return CIERTO;
}

BOOL ctxt_lee_valores(ctxt_t *t, std::vector<std::string> *valores, size_t minimo)
{
    std::string linea;
    valores->clear();
    if (!ctxt_lee_linea(t, &linea)) return FALSO;
    auto separa = [t](char c) { return c == '\t' || c == ' ' || (t->comas && c == ','); };
    size_t i = 0;
    while (i < linea.size()) {
        while (i < linea.size() && separa(linea[i])) i++;
        // Runs of separators count as one, so the tab after the last value adds no empty value:
        // "1\t\t2\t" gives two.
        size_t j = i;
        while (j < linea.size() && !separa(linea[j])) j++;
        if (j > i) valores->push_back(linea.substr(i, j - i));
        i = j;
    }
    if (valores->size() < minimo) return ctxt_falla(t, "faltan valores en la línea");
    return CIERTO;
}

BOOL ctxt_a_double(ctxt_t *t, const std::string &texto, double *valor)
{
    double v = 0.0;
    const char *p = texto.c_str(), *fin = p + texto.size();
    if (p < fin && *p == '+') p++;
    auto r = std::from_chars(p, fin, v);
    // The whole text must be consumed, so "1.5x" fails, and isfinite turns away "inf" and "nan",
    // which from_chars accepts.
    if (r.ec != std::errc() || r.ptr != fin || !std::isfinite(v))
        return ctxt_falla(t, "número real no válido");
    *valor = v;
    return CIERTO;
}

BOOL ctxt_a_long(ctxt_t *t, const std::string &texto, long long minimo, long long maximo,
                 long long *valor)
{
    long long v = 0;
    const char *p = texto.c_str(), *fin = p + texto.size();
    if (p < fin && *p == '+') p++;
    auto r = std::from_chars(p, fin, v);
    if (r.ec != std::errc() || r.ptr != fin) return ctxt_falla(t, "número entero no válido");
    // The range is tested in long long, before the callers narrow: 70000 would otherwise become
    // 4464 in a uint16_t.
    if (v < minimo || v > maximo) return ctxt_falla(t, "número fuera de rango");
    *valor = v;
    return CIERTO;
}

static BOOL lee_entero(ctxt_t *t, long long minimo, long long maximo, long long *valor)
{
    std::vector<std::string> v;
    if (!ctxt_lee_valores(t, &v, 1)) return FALSO;
    return ctxt_a_long(t, v[0], minimo, maximo, valor);
}

BOOL ctxt_lee_ushort(ctxt_t *t, uint16_t *valor)
{
    long long v;
    if (!lee_entero(t, 0, UINT16_MAX, &v)) return FALSO;
    *valor = (uint16_t)v;
    return CIERTO;
}

BOOL ctxt_lee_short(ctxt_t *t, int16_t *valor)
{
    long long v;
    if (!lee_entero(t, INT16_MIN, INT16_MAX, &v)) return FALSO;
    *valor = (int16_t)v;
    return CIERTO;
}

BOOL ctxt_lee_ulong(ctxt_t *t, uint32_t *valor)
{
    long long v;
    if (!lee_entero(t, 0, UINT32_MAX, &v)) return FALSO;
    *valor = (uint32_t)v;
    return CIERTO;
}

BOOL ctxt_lee_double(ctxt_t *t, double *valor)
{
    std::vector<std::string> v;
    if (!ctxt_lee_valores(t, &v, 1)) return FALSO;
    return ctxt_a_double(t, v[0], valor);
}

BOOL ctxt_quedan_lineas(ctxt_t *t, uint64_t n)
{
    if (!t->error.empty()) return FALSO;
    // To be called before storage is sized from a count: 5 announced with 3 lines left fails here.
    if (n > t->lineas_restantes) return ctxt_falla(t, "la cuenta pasa del final del fichero");
    return CIERTO;
}

BOOL ctxt_lee_nombre(ctxt_t *t, std::string *nombre)
{
    if (!ctxt_lee_linea(t, nombre)) return FALSO;
    // Just the one tab the writer adds is taken off, so blanks inside a name survive and an empty
    // name comes back empty.
    if (!nombre->empty() && nombre->back() == '\t') nombre->pop_back();
    return CIERTO;
}

void ctxt_graba_double(FILE *f, double valor)
{
    // 12.5 is written "12.500000" and 0.00001234 as "1.234e-05", which "%lf" would have reduced to
    // 0.000012.
    if (std::fabs(valor) >= 0.999999) fprintf(f, "%lf\t", valor);
    else fprintf(f, "%lg\t", valor);
}

void ctxt_graba_ushort(FILE *f, uint16_t valor) { fprintf(f, "%hu\t", valor); }
void ctxt_graba_short(FILE *f, int16_t valor) { fprintf(f, "%hd\t", valor); }
void ctxt_graba_ulong(FILE *f, uint32_t valor) { fprintf(f, "%lu\t", (unsigned long)valor); }
void ctxt_graba_cadena(FILE *f, const char *valor) { fprintf(f, "%s\t", valor != NULL ? valor : ""); }
void ctxt_fin_linea(FILE *f) { fputc('\n', f); }

void ctxt_graba_nombre(FILE *f, const char *valor)
{
    ctxt_graba_cadena(f, valor);
    ctxt_fin_linea(f);
}

BOOL ctxt_cierra_sustituyendo(FILE *f, const char *temporal, const char *final_,
                              BOOL (*gancho)(const char *temporal))
{
    BOOL ok = fflush(f) == 0 && !ferror(f) && fsync(fileno(f)) == 0;
    // fclose stands first so that the stream is closed even when flushing failed; its own failure
    // counts too, as buffered data may be lost there.
    ok = fclose(f) == 0 && ok;
    if (!ok) {
        remove(temporal);
        return FALSO;
    }
    if (gancho != NULL && !gancho(temporal)) return FALSO;   // stopped before the rename
    if (rename(temporal, final_) != 0) {
        remove(temporal);
        return FALSO;
    }
    return CIERTO;
}
