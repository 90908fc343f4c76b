// errlosas.cpp - fuzz target of the slab error index (ERRLOSAS.IDX and
// .DAT in the example job's results folder, inrearfo.h): the input's
// first two bytes give the length of the index, the rest is the data; the
// index is opened and the error records of slabs 0 to 15 read.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "fz_gancho.h"
#include "inrearfo.h"
#include "obrapath.h"
#include "velkstr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    static std::string base;
    if (base.empty()) {
        // The results folder of a job named without a folder is relative:
        // the working folder is the drive's root.
        if (chdir(fz_unidad_c().c_str()) != 0) std::abort();
        char *n = opath_fichero_res("EJEMPLO", ERRLOSA_FICHERO);
        base = n != NULL ? n : "";
        if (n != NULL) cad_libera(n);
        for (char &c : base)
            if (c == '\\') c = '/';
        while (!base.empty() && base[0] == '/') base.erase(0, 1);
    }
    if (tam < 2) return 0;
    size_t n = (size_t)datos[0] | ((size_t)datos[1] << 8);
    if (n > tam - 2) n = tam - 2;
    if (!fz_escribe((base + ".IDX").c_str(), datos + 2, n)) return 0;
    if (!fz_escribe((base + ".DAT").c_str(), datos + 2 + n, tam - 2 - n)) return 0;
    fz_lee([] {
        if (!errlosa_abre("EJEMPLO")) return;
        for (uint16_t id = 0; id < 16; id++) {
            erl_t *e = errlosa_lee(id);
            if (e != NULL) errlosa_libera(e);
        }
        errlosa_cierra();
    }, [] {
        if (errlosa_abierto()) errlosa_cierra();
    });
    return 0;
}
