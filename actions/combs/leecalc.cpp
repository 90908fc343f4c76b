// leecalc.cpp - refusal of damaged calculation blocks and the reader of the
// solver's text files (see leecalc.h).
#include "leecalc.h"

#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdlib>

#include "velkio.h"
#include "velkrest.h"

// Refuses damaged blocks of the job file and reads the solver's text files value by value.
// lecalc_abre_texto splits the whole text into words kept per line, and the value readers take
// them through siguiente, which moves the cursor linea/valor. The first failure sets fallo; from
// then on the readers answer false without a second message, so a caller can chain reads and test
// the last result. A refused block ends the program instead.
void lecalc_rechaza(const lecalc_bloque_t *b, const char *formato, ...)
{
    char detalle[160];
    va_list args;
    va_start(args, formato);
    vsnprintf(detalle, sizeof detalle, formato, args);
    va_end(args);
    fprintf(stderr, "%s: bloque %s da\xA4" "ado (%s)\n", vio_nombre_fichero(b->fichero, NULL), b->bloque, detalle);
    vio_error_lectura(b->fichero);
}

void lecalc_exige(const lecalc_bloque_t *b, uint64_t n)
{
    const int64_t quedan = rest_bytes_restantes(b->fichero);
    // A negative remainder skips the check, and the test before the cast keeps it from turning
    // into a huge unsigned count. With 10 bytes left, n = 12 is refused and n = 10 passes.
    if (quedan >= 0 && (uint64_t)quedan < n) lecalc_rechaza(b, "faltan datos");
}

BOOL lecalc_abre_texto(lecalc_texto_t *t, const char *ruta)
{
    t->ruta = ruta;
    t->lineas.clear();
    t->linea = t->valor = 0;
    t->fallo = false;
    FILE *f = lc_fopen(ruta, "rb", "leecalc", __LINE__);
    std::string texto;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) texto.append(buf, n);
    lc_fclose(f);
    std::vector<std::string> linea;
    std::string palabra;
    bool comentario = false;
    auto cierra_palabra = [&] {
        // Empty words are dropped, so a run of separators counts as one: "1, ,2" gives two values.
        if (!palabra.empty()) linea.push_back(palabra);
        palabra.clear();
    };
    for (char c : texto) {
        if (c == '\n') {
            cierra_palabra();
            // Blank and comment lines are stored too, as empty vectors, so that an index into
            // lineas stays the line number less one.
            t->lineas.push_back(linea);
            linea.clear();
            comentario = false;
        } else if (comentario || c == '\r' || c == '\x1A') {
            continue;
        } else if (c == ';') {
            cierra_palabra();
            comentario = true;
        } else if (c == ' ' || c == '\t' || c == ',') {
            cierra_palabra();
        } else {
            palabra.push_back(c);
        }
    }
    cierra_palabra();
    if (!linea.empty()) t->lineas.push_back(linea);
    return CIERTO;
}

void lecalc_cierra_texto(lecalc_texto_t *t)
{
    t->lineas.clear();
}

static size_t linea_actual(const lecalc_texto_t *t)
{
    return t->linea + 1;
}

static bool falla(lecalc_texto_t *t, const char *que)
{
    if (!t->fallo) fprintf(stderr, "%s, linea %zu: %s\n", t->ruta.c_str(), linea_actual(t), que);
    t->fallo = true;
    return false;
}

// The next value, moving on to later lines when this one has no more.
static const std::string *siguiente(lecalc_texto_t *t)
{
    if (t->fallo) return NULL;
    // The cursor moves on here, not when the last value of a line is taken, so a value refused
    // after reading is still reported with its own line.
    while (t->linea < t->lineas.size() && t->valor >= t->lineas[t->linea].size()) {
        t->linea++;
        t->valor = 0;
    }
    if (t->linea >= t->lineas.size()) {
        t->linea = t->lineas.size() > 0 ? t->lineas.size() - 1 : 0;
        falla(t, "faltan datos");
        return NULL;
    }
    return &t->lineas[t->linea][t->valor++];
}

bool lecalc_ushort(lecalc_texto_t *t, uint16_t *v)
{
    const std::string *p = siguiente(t);
    if (p == NULL) return false;
    char *fin = NULL;
    errno = 0;
    const long x = strtol(p->c_str(), &fin, 10);
    // The whole word must be a number: "12x", "-1" and "65536" are refused. errno was cleared
    // above because strtol sets it on overflow but does not reset it.
    if (fin == p->c_str() || *fin != '\0' || errno != 0 || x < 0 || x > 65535)
        return falla(t, "numero entero no valido");
    *v = (uint16_t)x;
    return true;
}

bool lecalc_double(lecalc_texto_t *t, double *v)
{
    const std::string *p = siguiente(t);
    if (p == NULL) return false;
    char *fin = NULL;
    const double x = strtod(p->c_str(), &fin);
    // strtod also accepts "inf" and "nan" and overflows to infinity; isfinite refuses these.
    if (fin == p->c_str() || *fin != '\0' || !std::isfinite(x)) return falla(t, "numero no valido");
    *v = x;
    return true;
}

bool lecalc_palabra_bool(lecalc_texto_t *t, const char *si, const char *no, bool *v)
{
    const std::string *p = siguiente(t);
    if (p == NULL) return false;
    if (*p == si) *v = true;
    else if (*p == no) *v = false;
    else return falla(t, "palabra no valida");
    return true;
}

bool lecalc_fin_linea(lecalc_texto_t *t)
{
    if (t->fallo) return false;
    if (t->linea < t->lineas.size()) {
        t->linea++;
        t->valor = 0;
    }
    return true;
}

bool lecalc_exige_texto(lecalc_texto_t *t, bool ok, const char *que)
{
    if (t->fallo) return false;
    return ok ? true : falla(t, que);
}
