// galajust.cpp - the solver's settings: its profile file on the suite's
// drive, each key overridden by the environment.
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>

#include "galend.h"
#include "velkprof.h"

namespace {

// The text of one setting: the environment first, then the profile, then defecto. A variable that
// is set but empty still wins over the profile.
std::string valor(const char *clave, const char *defecto)
{
    std::string env = "VELK_GALEND_";
    // Capitals are made by hand for a..z only, whatever the locale: listar_elementos is looked up
    // as VELK_GALEND_LISTAR_ELEMENTOS.
    for (const char *c = clave; *c != '\0'; c++) env += (char)(*c >= 'a' && *c <= 'z' ? *c - 'a' + 'A' : *c);
    const char *e = getenv(env.c_str());
    if (e != NULL) return e;
    char b[512];
    prof_lee_cadena(GAL_SECCION_AJUSTES, clave, defecto, b, (int)sizeof b, GAL_FICH_AJUSTES);
    return b;
}

std::string recorta(std::string s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.pop_back();
    // A text of blanks alone is already empty here, so substr(0) returns an empty string.
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) i++;
    return s.substr(i);
}

// A number in the "C" notation, whatever the locale: only digits, one
// point, a sign and an exponent are taken.
BOOL numero(const std::string &s, double *x)
{
    // The empty text is refused here because strtod would stop at its end and pass the last check
    // as 0. The character set also keeps out "inf", "nan" and hexadecimal, which strtod accepts.
    if (s.empty() || s.find_first_not_of("0123456789.eE+-") != std::string::npos) return FALSO;
    char *fin = NULL;
    errno = 0;
    locale_t c = newlocale(LC_NUMERIC_MASK, "C", (locale_t)0);
    *x = strtod_l(s.c_str(), &fin, c);
    freelocale(c);
    // The whole text must be used and be in range: "1-2" stops at the minus sign, and "1e999" sets
    // errno.
    return errno == 0 && fin != NULL && *fin == '\0';
}

}   // namespace

// Reads every key even after a bad one, but error keeps the message of the first. On success error
// is left untouched.
BOOL gal_lee_ajustes(gal_ajustes_t *a, std::string *error)
{
    *a = gal_ajustes_t{GAL_CAMINO_AUTO, 4, "", 0.5, 0};
    BOOL bien = CIERTO;
    const std::string camino = recorta(valor("camino", "auto"));
    if (strcasecmp(camino.c_str(), "auto") == 0) a->camino = GAL_CAMINO_AUTO;
    else if (strcasecmp(camino.c_str(), "cholmod") == 0) a->camino = GAL_CAMINO_CHOLMOD;
    else if (strcasecmp(camino.c_str(), "mumps") == 0) a->camino = GAL_CAMINO_MUMPS;
    else {
        *error = "galend.ini: camino = " + camino + " (auto, cholmod o mumps)";
        bien = FALSO;
    }
    double x = 0;
    const std::string procesos = recorta(valor("procesos", "4"));
    // The range is tested before the cast, so (int)x is defined; 4.5 is refused and 4e0 taken as
    // 4.
    if (numero(procesos, &x) && x >= 1 && x <= 4096 && x == (int)x) a->procesos = (int)x;
    else if (bien) {
        *error = "galend.ini: procesos = " + procesos + " (un entero de 1 a 4096)";
        bien = FALSO;
    }
    // Taken as it comes, with no check; empty is the default.
    a->hostfile = recorta(valor("hostfile", ""));
    const std::string memoria = recorta(valor("memoria", "0.5"));
    if (numero(memoria, &x) && x > 0 && x <= 1) a->memoria = x;
    else if (bien) {
        *error = "galend.ini: memoria = " + memoria + " (una fraccion mayor que 0 y hasta 1)";
        bien = FALSO;
    }
    const std::string hilos = recorta(valor("hilos", "auto"));
    // auto is kept as 0, a value that cannot be given as a number.
    if (strcasecmp(hilos.c_str(), "auto") == 0) a->hilos = 0;
    else if (numero(hilos, &x) && x >= 1 && x <= 4096 && x == (int)x) a->hilos = (int)x;
    else if (bien) {
        *error = "galend.ini: hilos = " + hilos + " (auto o un entero de 1 a 4096)";
        bien = FALSO;
    }
    const std::string listar = recorta(valor("listar_elementos", "0"));
    if (listar == "0" || listar == "1") a->listar_elementos = listar == "1" ? CIERTO : FALSO;
    else if (bien) {
        *error = "galend.ini: listar_elementos = " + listar + " (0 o 1)";
        bien = FALSO;
    }
    // One bad value discards the good ones too: the caller gets all the defaults along with FALSO.
    if (!bien) *a = gal_ajustes_t{GAL_CAMINO_AUTO, 4, "", 0.5, 0, FALSO};
    return bien;
}
