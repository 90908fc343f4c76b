// matrsime_txt.cpp - fuzz target of the text form of a symmetric relation
// (matrsime.h): the order on the first line, then the pair lines.  A matrix
// read is written and read again: the two writes must be the same bytes,
// and a refused input leaves the matrix empty.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fz_flujo.h"
#include "fz_gancho.h"
#include "fz_vuelta.h"
#include "matrsime.h"

static std::string graba(const matrsime_t *m)
{
    return fz_escrito([&](FILE *f) {
        matrsime_graba_txt(m, f);
        return true;
    });
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    const std::string texto(reinterpret_cast<const char *>(datos), tam);
    const size_t fin = texto.find('\n');
    if (fin == std::string::npos) return 0;
    const long n = strtol(texto.substr(0, fin).c_str(), NULL, 10);
    if (n < 1 || n > 300) return 0;   // the order is the caller's line
    FILE *f = fz_flujo(texto.substr(fin + 1));
    if (f == NULL) return 0;
    matrsime_t *m = matrsime_crea();
    const BOOL ok = matrsime_lee_txt(m, (uint16_t)n, f);
    fclose(f);
    if (!ok) {
        fz_exige(matrsime_dimension(m) == 0, "matriz", "a refused matrix keeps a dimension");
    } else {
        const std::string primera = graba(m);
        const size_t salto = primera.find('\n');
        FILE *g = fz_flujo(primera.substr(salto + 1));
        matrsime_t *r = matrsime_crea();
        fz_exige(g != NULL && matrsime_lee_txt(r, (uint16_t)n, g), "matriz", "the matrix written is refused");
        if (g != NULL) fclose(g);
        fz_exige(matrsime_iguales(m, r) == 1, "matriz", "the matrix read back differs");
        fz_exige(graba(r) == primera, "matriz", "the matrix read back writes other bytes");
        matrsime_libera(r);
    }
    matrsime_libera(m);
    return 0;
}
