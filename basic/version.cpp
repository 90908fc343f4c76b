// version.cpp - the program version of the installation.
#define MODULO_FUENTE "version (BASICOS)"
#include "version.h"

#include <cstdio>
#include <string>
#include <sys/stat.h>

#include "plat_unidad.h"
#include "veassert.h"
#include "velkstr.h"

#define FICHERO_VERSION "\\usr\\velk\\version.ins"
#define LONGITUD_VERSION 6

static bool es_digito(char c) { return c >= '0' && c <= '9'; }
static bool es_minuscula(char c) { return c >= 'a' && c <= 'z'; }

// First line of a text file, without its line end (CRLF or LF) and without a
// final Ctrl-Z.
static std::string primera_linea(FILE *f)
{
    std::string linea;
    int c;
    while ((c = fgetc(f)) != EOF && c != '\n') linea += static_cast<char>(c);
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    if (!linea.empty() && linea.back() == '\x1A') linea.pop_back();
    return linea;
}

// --- version ---

char *ver_version_programa(void)
{
    char ruta[VELK_MAX_PATH * 4];
    struct stat st;
    FILE *f = NULL;
    if (plat_ruta_sistema(FICHERO_VERSION, ruta, sizeof ruta) == 0 && stat(ruta, &st) == 0 &&
        S_ISREG(st.st_mode))
        f = fopen(ruta, "rb");
    if (f == NULL) {
        aviso_interno("#235#", FALSO, FICHERO_VERSION);
        return cad_duplica(VER_MAYOR);
    }
    std::string version = primera_linea(f);
    fclose(f);
    if (version.size() != LONGITUD_VERSION) return cad_duplica(VER_MAYOR);

    char *v = cad_duplica(version.c_str());
    if (v == NULL) return NULL;   // memory refused and the report ignored
    for (char *p = v; *p; p++)
        if (*p >= 'A' && *p <= 'Z') *p = static_cast<char>(*p - 'A' + 'a');
    ASERTO(es_digito(v[0]) && es_digito(v[1]) && v[2] == '.' && es_digito(v[3]) && v[4] == '.' &&
           es_minuscula(v[5]));
    return v;
}
