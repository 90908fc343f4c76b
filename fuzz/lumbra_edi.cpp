// lumbra_edi.cpp - fuzz target of the table row entries of the composition
// file (dibufil2_lee): a damaged entry is a read error with the entry left
// as it was, and what is read writes and reads back the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "comptxt.h"
#include "dibufil2.h"

static std::string graba(const dibufil2_t *d)
{
    std::string s;
    FILE *f = tmpfile();
    if (f == NULL) return s;
    dibufil2_graba(d, f);
    rewind(f);
    int c;
    while ((c = fgetc(f)) != EOF) s += (char)c;
    fclose(f);
    return s;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    FILE *f = tmpfile();
    if (f == NULL) return 0;
    fwrite(datos, 1, tam, f);
    rewind(f);
    ctxt_t t;
    if (ctxt_abre(&t, f, "LUMBRA.EDI")) {
        dibufil2_t *d = dibufil2_crea();
        const std::string antes = graba(d);
        if (dibufil2_lee(d, &t)) {
            const std::string escrito = graba(d);
            FILE *g = tmpfile();
            if (g != NULL) {
                fwrite(escrito.data(), 1, escrito.size(), g);
                rewind(g);
                ctxt_t t2;
                dibufil2_t *e = dibufil2_crea();
                if (!ctxt_abre(&t2, g, "LUMBRA.EDI") || !dibufil2_lee(e, &t2) || graba(e) != escrito) abort();
                ctxt_cierra(&t2);
                dibufil2_destruye(&e);
                fclose(g);
            }
        } else if (graba(d) != antes) {
            abort();
        }
        dibufil2_destruye(&d);
    }
    ctxt_cierra(&t);
    fclose(f);
    return 0;
}
