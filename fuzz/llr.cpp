// llr.cpp - fuzz target of the rectangular-slab listing file LLR<nnn>.DAT
// (slabs/losarect.h): the input is the file; its header is read in either
// form and every record it counts is read.
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "fz_gancho.h"
#include "losarect.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    std::error_code ec;
    std::filesystem::create_directories(fz_unidad_c() + "/OBRAS", ec);
    if (!fz_escribe("OBRAS/CASA.TMP/LLR001.DAT", datos, tam)) return 0;
    static FILE *f = nullptr;
    fz_lee(
        [] {
            f = llr_abre_fichero("/OBRAS/CASA.Q8E", 1, "rb");
            if (f == nullptr) return;
            uint16_t version = 0, n = 0;
            if (llr_lee_cabecera(f, &version, &n))
                for (uint16_t i = 0; i < n; i++) {
                    llr_datos_t d{};
                    llr_datos(&d, f, FALSO);
                }
            llr_cierra_fichero(f);
            f = nullptr;
        },
        [] {
            if (f != nullptr) llr_cierra_fichero(f);
            f = nullptr;
        });
    return 0;
}
