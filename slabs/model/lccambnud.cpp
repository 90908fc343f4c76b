// lccambnud.cpp - the node-change table of a floor group from CAMBNUD.TMP.
#define MODULO_FUENTE "losacont (DORVALE)"
#include "lccambnud.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "lcrechazo.h"

lc_nudo_cambiar_t *s_NudosCambiar = NULL;
uint32_t s_numNudosCambiar = 0;

namespace {

std::vector<lc_nudo_cambiar_t> tabla;

struct lector_t {
    FILE *f;
    const char *nombre;
    uint16_t grupo;
    uint64_t linea;   // of the block, from 1
    std::string texto;
    [[noreturn]] void rechaza(const char *que)
    {
        lc_rechaza(LC_RECHAZO_FICHERO, "%s, grupo %u, l\xA1nea %llu del bloque: %s", nombre, (unsigned)grupo,
                   (unsigned long long)linea, que);
    }
    // The next line (without its end); false at the end of the file.
    bool lee_linea()
    {
        texto.clear();
        int c;
        while ((c = fgetc(f)) != EOF && c != '\n') texto.push_back((char)c);
        if (c == EOF && texto.empty()) return false;
        if (!texto.empty() && texto.back() == '\r') texto.pop_back();
        linea++;
        return true;
    }
};

bool separador(char c) { return c == ' ' || c == '\t' || c == ','; }

// A whole number at *p (after separators), within [lo, hi].
bool numero(const char **p, long long lo, long long hi, long long *v)
{
    while (separador(**p)) (*p)++;
    const char *s = *p;
    if (*s == '+' || *s == '-') s++;
    if (*s < '0' || *s > '9') return false;
    char *fin;
    errno = 0;
    const long long x = strtoll(*p, &fin, 10);
    if (errno == ERANGE || x < lo || x > hi) return false;
    *p = fin;
    *v = x;
    return true;
}

}   // namespace

void lc_libera_nudos_cambiar(void)
{
    for (lc_nudo_cambiar_t &e : tabla) free(e.restoLlegan);
    std::vector<lc_nudo_cambiar_t>().swap(tabla);
    s_NudosCambiar = NULL;
    s_numNudosCambiar = 0;
}

void lc_lee_cambios_nudos(FILE *cambnud, const char *nombre, uint16_t grupo, int64_t *nudoMasNegativo,
                          uint16_t *numNuevos)
{
    lc_libera_nudos_cambiar();
    lector_t l{cambnud, nombre, grupo, 0, {}};
    if (!l.lee_linea()) l.rechaza("falta el n\xA3mero de nudos");
    const char *p = l.texto.c_str();
    long long n;
    if (!numero(&p, 0, UINT32_MAX, &n)) l.rechaza("el n\xA3mero de nudos no es un entero de 0 a 4294967295");
    const int64_t nudoMenosNegativo = *nudoMasNegativo;
    int64_t menor = *nudoMasNegativo;
    for (long long i = 0; i < n; i++) {
        if (!l.lee_linea()) l.rechaza("el bloque acaba antes de sus nudos");
        p = l.texto.c_str();
        long long viejo, nuevo;
        if (!numero(&p, 0, UINT32_MAX, &viejo))
            l.rechaza("el n\xA3mero antiguo no es un entero de 0 a 4294967295");
        if (!numero(&p, -(long long)INT32_MAX, INT32_MAX, &nuevo))
            l.rechaza("el n\xA3mero nuevo no es un entero de 32 bits");
        if (nuevo < 0 && nuevo >= nudoMenosNegativo)
            l.rechaza("un n\xA3mero nuevo negativo no baja de los de los grupos anteriores");
        if (nuevo < menor) menor = nuevo;
        tabla.push_back(lc_nudo_cambiar_t{(uint32_t)viejo, (int32_t)nuevo, 0, 0, LC_SIN_RETAL, LC_SIN_RETAL, 0, 0, 0, NULL});
    }
    if (nudoMenosNegativo - menor > UINT16_MAX)
        lc_rechaza(LC_RECHAZO_FICHERO, "%s, grupo %u: %lld nudos nuevos, m\xA0s de %u", nombre, (unsigned)grupo,
                   (long long)(nudoMenosNegativo - menor), (unsigned)UINT16_MAX);
    *numNuevos = (uint16_t)(nudoMenosNegativo - menor);
    *nudoMasNegativo = menor;
    s_NudosCambiar = tabla.empty() ? NULL : tabla.data();
    s_numNudosCambiar = (uint32_t)tabla.size();
}
