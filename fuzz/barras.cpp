// barras.cpp - fuzz target of the reader of a mesh's BARRAS file of slab
// bars (testsupport/prueba_barras.h, until the patch reader and the results
// step read it): the first byte gives the static hypotheses (1 to 8), the
// rest is the file.  Seeds: bars laid as the slab model writes them.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "prueba_barras.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    if (tam < 1) return 0;
    const uint16_t numHip = (uint16_t)(datos[0] % 8 + 1);
    const std::string fichero((const char *)datos + 1, tam - 1);
    std::vector<std::vector<pb_barra_t>> retales;
    if (prueba_lee_barras(fichero, numHip, &retales) == "")
        for (const std::vector<pb_barra_t> &r : retales)
            for (const pb_barra_t &b : r)
                if (b.origen.size() != numHip || b.anteriores > 2) abort();   // what the reader accepted holds
    return 0;
}
