// catcomp.cpp - the catalog compiler's core.
//
// The source is split into lines; each numbered line is decoded character by
// character: escapes give their byte, every UTF-8 character is converted on
// its own through the platform's code-page tables, so that a character the
// OEM page lacks (the tables turn it into the substitute '?') is caught and
// named with its line.  Texts are kept by number until the end, then written
// in number order with empty records in the gaps.
//
// The paths given to the tool are paths of the build machine, not the suite's
// drive paths, so the files are opened directly.
#include "catcomp.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

#include "fuente.h"

#define NUMERO_MAXIMO 65534   // 65535 is the number of no text
#define LARGO_MAXIMO 65535    // a record's length is 16 bits

typedef struct {
    std::string bytes;   // OEM text
    size_t linea;        // source line, for the repeated-number error
} texto_fuente_t;

static bool es_blanca(const std::string &linea)
{
    return linea.find_first_not_of(" \t") == std::string::npos;
}

// Catalog texts run to the end of their line; a zero byte and control
// characters are bytes like any other.
static const fte_reglas_t s_reglas = {false, true, true};

// ---------------------------------------------------------------- compiling

bool catc_compila(const std::string &fuente, const std::string &nombre,
                  std::vector<uint8_t> *catalogo, std::string *error)
{
    std::map<uint32_t, texto_fuente_t> textos;
    std::string todo = fuente;
    if (todo.compare(0, 3, "\xEF\xBB\xBF") == 0) todo.erase(0, 3);
    if (!todo.empty() && todo.back() == '\x1A') todo.pop_back();

    size_t numero_linea = 0;
    size_t inicio = 0;
    while (inicio < todo.size()) {
        size_t fin = todo.find('\n', inicio);
        if (fin == std::string::npos) fin = todo.size();
        std::string linea = todo.substr(inicio, fin - inicio);
        inicio = fin + 1;
        numero_linea++;
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        if (es_blanca(linea) || linea.compare(0, 2, "//") == 0) continue;

        auto falla = [&](const std::string &motivo) {
            if (error != NULL) *error = fte_formatea("%s:%zu: ", nombre.c_str(), numero_linea) + motivo;
            return false;
        };
        size_t cifras = 0;
        uint32_t numero = 0;
        while (cifras < linea.size() && linea[cifras] >= '0' && linea[cifras] <= '9') {
            if (numero <= NUMERO_MAXIMO) numero = numero * 10 + static_cast<uint32_t>(linea[cifras] - '0');
            cifras++;
        }
        if (cifras == 0) return falla("se esperaba un numero al principio de la linea");
        if (cifras >= linea.size() || linea[cifras] != '\t')
            return falla("se esperaba un tabulador tras el numero");
        if (numero > NUMERO_MAXIMO)
            return falla(fte_formatea("el numero pasa de %d", NUMERO_MAXIMO));
        auto previo = textos.find(numero);
        if (previo != textos.end())
            return falla(fte_formatea("el numero %u ya tiene texto en la linea %zu", numero,
                                  previo->second.linea));
        texto_fuente_t t;
        t.linea = numero_linea;
        std::string motivo;
        size_t desde = 0;
        if (!fte_decodifica(linea.substr(cifras + 1), &desde, s_reglas, &t.bytes, &motivo)) return falla(motivo);
        if (t.bytes.size() > LARGO_MAXIMO)
            return falla(fte_formatea("el texto pasa de %d caracteres", LARGO_MAXIMO));
        textos[numero] = t;
    }

    uint32_t cuenta = textos.empty() ? 0 : textos.rbegin()->first + 1;
    std::vector<uint8_t> r;
    for (int k = 0; k < 4; k++) r.push_back(static_cast<uint8_t>(cuenta >> (8 * k)));
    auto siguiente = textos.begin();
    for (uint32_t n = 0; n < cuenta; n++) {
        const std::string *bytes = NULL;
        if (siguiente != textos.end() && siguiente->first == n) {
            bytes = &siguiente->second.bytes;
            ++siguiente;
        }
        size_t largo = bytes != NULL ? bytes->size() : 0;
        r.push_back(0);
        r.push_back(static_cast<uint8_t>(largo));
        r.push_back(static_cast<uint8_t>(largo >> 8));
        if (bytes != NULL) r.insert(r.end(), bytes->begin(), bytes->end());
    }
    if (catalogo != NULL) *catalogo = std::move(r);
    return true;
}

// ---------------------------------------------------------------- files

bool catc_compila_fichero(const char *fuente, const char *salida, std::string *error)
{
    std::string e, texto;
    std::vector<uint8_t> catalogo;
    bool bien = fte_lee_fichero(fuente, &texto, &e) && catc_compila(texto, fuente, &catalogo, &e) &&
                fte_escribe_fichero(salida, catalogo, &e);
    // A failed compilation leaves no catalog behind, not even an older one.
    if (!bien) ::unlink(salida);
    if (!bien && error != NULL) *error = e;
    return bien;
}
