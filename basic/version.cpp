// version.cpp - the program version of the installation.
//
// Both readings take the first line of the version file, without its line
// end (CR LF or LF) and without a final Ctrl-Z, reading no more than a line
// buffer's worth: a longer line is no version whatever follows.
#define MODULO_FUENTE "version (BASICOS)"
#include "version.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "veassert.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkstr.h"

#define LONGITUD_VERSION 6
#define MAX_LINEA 2048     // characters of the first line looked at

static bool es_digito(char c) { return c >= '0' && c <= '9'; }
static bool es_minuscula(char c) { return c >= 'a' && c <= 'z'; }

// The first line of the version file into *linea; false when the file is
// missing or cannot be opened.
static bool lee_primera_linea(std::string *linea)
{
    linea->clear();
    if (!vdir_existe_fichero(VER_FICHERO)) return false;
    FILE *f = lc_fopen_sin_control(VER_FICHERO, "rb");
    if (f == NULL) return false;
    int c;
    while (linea->size() < MAX_LINEA && (c = fgetc(f)) != EOF && c != '\n')
        *linea += static_cast<char>(c);
    fclose(f);
    if (!linea->empty() && linea->back() == '\r') linea->pop_back();
    if (!linea->empty() && linea->back() == '\x1A') linea->pop_back();
    return true;
}

// Lower-cases a version of six characters and checks its form.
static void normaliza(char *v)
{
    for (char *p = v; *p; p++)
        if (*p >= 'A' && *p <= 'Z') *p = static_cast<char>(*p - 'A' + 'a');
    ASERTO(es_digito(v[0]) && es_digito(v[1]) && v[2] == '.' && es_digito(v[3]) && v[4] == '.' &&
           es_minuscula(v[5]));
}

// --- version ---

char *ver_version_programa(void)
{
    std::string version;
    if (!lee_primera_linea(&version)) {
        aviso_interno("#235#", FALSO, VER_FICHERO);
        return cad_duplica(VER_MAYOR);
    }
    if (version.size() != LONGITUD_VERSION) return cad_duplica(VER_MAYOR);
    char *v = cad_duplica(version.c_str());
    if (v == NULL) return NULL;   // memory refused and the report ignored
    normaliza(v);
    return v;
}

char *ver_version_corta(void)
{
    std::string linea;
    if (!lee_primera_linea(&linea)) {
        aviso_interno("#235#", FALSO, VER_FICHERO);
        return cad_duplica(VER_MAYOR);
    }
    const char *version = linea.c_str();
    ASERTO(strlen(version) == 6);
    if (linea.size() > LONGITUD_VERSION) linea.resize(LONGITUD_VERSION);
    char *v = cad_duplica(linea.c_str());
    if (v == NULL) return NULL;
    if (linea.size() == LONGITUD_VERSION) normaliza(v);
    char *version_mayor = cad_primeros_caracteres(v, 4);
    ASERTO(cad_cadenas_iguales(version_mayor, VER_MAYOR));
    if (version_mayor != NULL) cad_libera(version_mayor);
    return v;
}
