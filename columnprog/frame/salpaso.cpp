// salpaso.cpp - the output set of a step, committed by journal (salpaso.h).
#define MODULO_FUENTE "salpaso (PASO)"

#include "salpaso.h"

#include <cctype>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "veassert.h"
#include "velkdir.h"
#include "velkstr.h"

struct salida_t {
    std::string final;
    std::string temporal;
    int orden;
};

struct salpaso_t {
    std::string diario;
    std::vector<salida_t> salidas;
    BOOL confirmado;
};

// ---------------------------------------------------------------- system forms

static std::string sistema(const std::string &ruta)
{
    char s[VDIR_MAX_RUTA_SISTEMA];
    vdir_ruta_sistema(ruta.c_str(), s, sizeof s);
    return s;
}

// Flushes a written file to the disk; FALSO when it cannot be opened.
static BOOL sincroniza(const std::string &ruta)
{
    int fd = open(sistema(ruta).c_str(), O_RDONLY);
    if (fd < 0) return FALSO;
    int r = fsync(fd);
    close(fd);
    return r == 0 ? CIERTO : FALSO;
}

// Folder part (up to and including the last separator) and 8.3 base name.
static BOOL parte_ruta(const std::string &ruta, std::string *carpeta, std::string *base)
{
    size_t sep = ruta.find_last_of("/\\:");
    *carpeta = sep == std::string::npos ? "" : ruta.substr(0, sep + 1);
    std::string nombre = sep == std::string::npos ? ruta : ruta.substr(sep + 1);
    *base = nombre.substr(0, nombre.find('.'));
    return !base->empty() && base->size() <= 8 ? CIERTO : FALSO;
}

// The two characters after ".~" of output i: "00" to "99", then "A0" to
// "AZ", "B0" and on to "ZZ" (SP_MAX_SALIDAS in all), so that every name
// stays 8.3 and the first hundred keep their old names.
static void sufijo_salida(int i, char s[3])
{
    static const char cifras[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    if (i < 100) {
        s[0] = (char)('0' + i / 10), s[1] = (char)('0' + i % 10);
    } else {
        s[0] = (char)('A' + (i - 100) / 36), s[1] = cifras[(i - 100) % 36];
    }
    s[2] = '\0';
}

static BOOL es_sufijo_salida(char a, char b)
{
    a = (char)toupper((unsigned char)a), b = (char)toupper((unsigned char)b);
    if (isdigit((unsigned char)a)) return isdigit((unsigned char)b) ? CIERTO : FALSO;
    return a >= 'A' && a <= 'Z' && (isdigit((unsigned char)b) || (b >= 'A' && b <= 'Z')) ? CIERTO : FALSO;
}

// Is temporal the name sp_anyade gives final's temporary (its folder and
// base with ".~NN")?  A journal names nothing else, so a damaged or
// foreign one can never rename another file of the drive.
static BOOL es_temporal_de(const std::string &temporal, const std::string &final)
{
    std::string carpeta, base;
    if (!parte_ruta(final, &carpeta, &base)) return FALSO;
    const std::string prefijo = carpeta + base + ".~";
    if (temporal.size() != prefijo.size() + 2) return FALSO;
    if (!cad_cadenas_iguales_may_o_min(temporal.substr(0, prefijo.size()).c_str(), prefijo.c_str())) return FALSO;
    return es_sufijo_salida(temporal[prefijo.size()], temporal[prefijo.size() + 1]);
}

// ---------------------------------------------------------------- the set

salpaso_t *sp_crea(const char *diario)
{
    ASERTO_PUNTERO(diario);
    salpaso_t *set = new salpaso_t;
    set->diario = diario != NULL ? diario : "SALPASO.JRN";
    set->confirmado = FALSO;
    return set;
}

void sp_libera(salpaso_t *set)
{
    if (set == NULL) return;
    if (!set->confirmado) sp_abandona(set);
    delete set;
}

int sp_num_salidas(const salpaso_t *set) { return set != NULL ? static_cast<int>(set->salidas.size()) : 0; }

const char *sp_anyade(salpaso_t *set, const char *final, int orden)
{
    ASERTO_PUNTERO(set);
    ASERTO_PUNTERO(final);
    if (set == NULL || final == NULL) return NULL;
    ASERTO(!set->confirmado);
    ASERTO(set->salidas.size() < SP_MAX_SALIDAS);
    if (set->confirmado || set->salidas.size() >= SP_MAX_SALIDAS) return NULL;
    std::string carpeta, base;
    BOOL valida = parte_ruta(final, &carpeta, &base);
    ASERTO_TEXTO(valida, "nombre 8.3 de la salida");
    if (!valida) return NULL;
    for (const salida_t &s : set->salidas) {
        BOOL repetida = cad_cadenas_iguales_may_o_min(s.final.c_str(), final);
        ASERTO_TEXTO(!repetida, "salida registrada dos veces");
        if (repetida) return NULL;
    }
    char n[3], ext[8];
    sufijo_salida(static_cast<int>(set->salidas.size()), n);
    snprintf(ext, sizeof ext, ".~%s", n);
    set->salidas.push_back({final, carpeta + base + ext, orden == SP_ULTIMO ? SP_ULTIMO : SP_ANTES});
    return set->salidas.back().temporal.c_str();
}

void sp_abandona(salpaso_t *set)
{
    if (set == NULL) return;
    for (const salida_t &s : set->salidas)
        if (vdir_existe_fichero(s.temporal.c_str())) vdir_remove(s.temporal.c_str());
}

// ---------------------------------------------------------------- journal

// Writes the journal whole under a temporary name, flushed, then renames it.
static BOOL graba_diario(const std::string &diario, const std::vector<const salida_t *> &orden)
{
    std::string tmp = sistema(diario + "$");
    FILE *f = fopen(tmp.c_str(), "wb");
    if (f == NULL) return FALSO;
    BOOL ok = CIERTO;
    for (const salida_t *s : orden)
        if (fprintf(f, "%s\t%s\r\n", s->temporal.c_str(), s->final.c_str()) < 0) ok = FALSO;
    if (fflush(f) != 0 || fsync(fileno(f)) != 0) ok = FALSO;
    if (fclose(f) != 0) ok = FALSO;
    if (ok && rename(tmp.c_str(), sistema(diario).c_str()) != 0) ok = FALSO;
    if (!ok) remove(tmp.c_str());
    return ok;
}

// The renames of a journal's lines; FALSO at the first that fails.
static BOOL aplica(const std::vector<std::pair<std::string, std::string>> &lineas)
{
    for (const auto &l : lineas) {
        if (!vdir_existe_fichero(l.first.c_str())) continue;   // done before the stop
        if (vdir_rename(l.first.c_str(), l.second.c_str()) != 0) return FALSO;
    }
    return CIERTO;
}

BOOL sp_confirma(salpaso_t *set)
{
    ASERTO_PUNTERO(set);
    if (set == NULL) return FALSO;
    ASERTO(!set->confirmado);
    if (set->confirmado) return FALSO;
    std::vector<const salida_t *> orden;
    for (int o : {SP_ANTES, SP_ULTIMO})
        for (const salida_t &s : set->salidas)
            if (s.orden == o) orden.push_back(&s);
    for (const salida_t *s : orden)
        if (!sincroniza(s->temporal)) {   // not written: nothing is renamed
            sp_abandona(set);
            return FALSO;
        }
    if (!graba_diario(set->diario, orden)) {
        sp_abandona(set);
        return FALSO;
    }
    set->confirmado = CIERTO;
    std::vector<std::pair<std::string, std::string>> lineas;
    for (const salida_t *s : orden) lineas.emplace_back(s->temporal, s->final);
    if (!aplica(lineas)) return FALSO;
    vdir_remove(set->diario.c_str());
    return CIERTO;
}

BOOL sp_recupera(const char *diario)
{
    ASERTO_PUNTERO(diario);
    if (diario == NULL) return FALSO;
    remove(sistema(std::string(diario) + "$").c_str());   // a journal never completed
    FILE *f = fopen(sistema(diario).c_str(), "rb");
    if (f == NULL) return CIERTO;
    std::vector<std::pair<std::string, std::string>> lineas;
    char linea[2 * VELK_MAX_PATH + 8];
    BOOL ok = CIERTO;
    while (ok && fgets(linea, sizeof linea, f) != NULL) {
        size_t n = strlen(linea);
        if (n == 0 || linea[n - 1] != '\n') ok = FALSO;   // cut or too long
        while (n > 0 && (linea[n - 1] == '\n' || linea[n - 1] == '\r')) linea[--n] = '\0';
        char *tab = strchr(linea, '\t');
        if (!ok || tab == NULL || tab == linea || tab[1] == '\0') {
            ok = FALSO;
            break;
        }
        *tab = '\0';
        if (!es_temporal_de(linea, tab + 1)) {   // a journal this set did not write
            ok = FALSO;
            break;
        }
        lineas.emplace_back(linea, tab + 1);
    }
    fclose(f);
    if (!ok) return FALSO;
    if (!aplica(lineas)) return FALSO;
    vdir_remove(diario);
    return CIERTO;
}
