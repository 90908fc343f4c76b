// dxf_tablas.cpp - fuzz target of the DXF import's first readers
// (plans/dxf): the input is a drawing file; its TABLES section's line types
// and layers and its blocks are read as the import reads them, each from
// its table's pair and from the start of the file.
#include <cstdint>
#include <cstdio>

#include "dxfbloques.h"
#include "dxflee.h"
#include "dxftablas.h"
#include "fz_gancho.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    static FILE *f = nullptr;
    f = tmpfile();
    if (f == nullptr) return 0;
    if (tam > 0 && fwrite(datos, 1, tam, f) != tam) {
        fclose(f);
        f = nullptr;
        return 0;
    }
    rewind(f);
    fz_lee(
        [] {
            dxffpl_reinicia_avisos();
            dxffpl_pon_primera_vuelta(CIERTO);
            // each table reader from the section's pair on, then from the start
            char salida[300];
            dxffpl_inicia_lectura(f, "FUZZ.DXF");
            if (dxffpl_busca_seccion(f, 2, "LTYPE", salida) >= 0) dxffpl_lee_tipos_linea(f);
            rewind(f);
            dxffpl_inicia_lectura(f, "FUZZ.DXF");
            if (dxffpl_busca_seccion(f, 2, "LAYER", salida) >= 0) dxffpl_lee_capas(f);
            rewind(f);
            dxffpl_inicia_lectura(f, "FUZZ.DXF");
            dxffpl_lee_tipos_linea(f);
            rewind(f);
            dxffpl_inicia_lectura(f, "FUZZ.DXF");
            dxffpl_lee_capas(f);
            rewind(f);
            dxffpl_inicia_lectura(f, "FUZZ.DXF");
            dxffpl_lee_bloques(f);
            dxffpl_libera_bloques();
            dxffpl_libera_tablas();
            dxffpl_libera_colores();
        },
        [] {
            dxffpl_libera_bloques();
            dxffpl_libera_tablas();
            dxffpl_libera_colores();
        });
    fclose(f);
    f = nullptr;
    return 0;
}
