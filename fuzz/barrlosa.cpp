// barrlosa.cpp - fuzz target of the slab bars' node displacements
// (BARRLOSA.RES, kirlosa.h): the input's first eight bytes give the block
// size S, the bar nodes of a floor, the floor and the node (one u16 each),
// the rest is the file; its values are read for three hypotheses and the
// bar's section forces worked from them.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "fz_gancho.h"
#include "kirlosa.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    if (tam < 8) return 0;
    std::error_code ec;
    std::filesystem::create_directories(fz_unidad_c() + "/usr/VELK/FUZZ", ec);
    uint16_t c[4];
    for (int i = 0; i < 4; i++) c[i] = (uint16_t)(datos[2 * i] | (datos[2 * i + 1] << 8));
    if (!fz_escribe("usr/VELK/FUZZ/BARRLOSA.RES", datos + 8, tam - 8)) return 0;
    static std::string ruta;
    ruta = fz_unidad_c() + "/usr/VELK/FUZZ/BARRLOSA.RES";
    static int32_t S, NB, planta, nudo;
    S = c[0], NB = c[1], planta = c[2] % 64, nudo = c[3];
    fz_lee([] {
        double v[9];
        if (!kir_lee_barrlosa(ruta.c_str(), 3, S, NB, planta, nudo, v)) return;
        kir_barra_losa_t b;
        memset(&b, 0, sizeof b);
        b.longitud = 4.0, b.dx = 1.0, b.E = 3e6, b.G = 1.25e6, b.I = 0.0045, b.J = 0.002, b.As = 0.15, b.planta = planta, b.nudoOrg = nudo, b.nudoExt = nudo;
        double secc[3 * 15 * 3];
        (void)kir_esfuerzos_barra_losa(ruta.c_str(), 3, S, NB, &b, NULL, secc);
    }, [] {});
    return 0;
}
