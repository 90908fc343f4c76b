// barras_modelo.cpp - fuzz target of the beam bars read from the solved
// model's element files (kirmod.h): the input is cut into the index
// POS.V3D and the records ELEMENTO.DAT by its first two bytes (the
// little-endian length of the index, the rest the records), and the bars
// and joist bars of up to 8 general elements after 0 and 1 substructure
// records read; the index's bytes are read as the counts file NELEM.V3D too.
#include <cstdint>
#include <cstdlib>
#include <unistd.h>
#include <vector>

#include "elemento.h"
#include "fz_gancho.h"
#include "kirmod.h"
#include "velkspy.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    static bool iniciado = false;
    if (!iniciado) {
        fz_inicia();
        if (chdir(fz_unidad_c().c_str()) != 0) std::abort();
        iniciado = true;
    }
    if (tam < 2) return 0;
    size_t n = (size_t)datos[0] | ((size_t)datos[1] << 8);
    if (n > tam - 2) n = tam - 2;
    if (!fz_escribe("usr/VELK/FRONT/POS.V3D", datos + 2, n) ||
        !fz_escribe("usr/VELK/FRONT/ELEMENTO.DAT", datos + 2 + n, tam - 2 - n) ||
        !fz_escribe("usr/VELK/FRONT/NELEM.V3D", datos + 2, n))
        return 0;
    fz_lee([] {
        fr_opciones_lectura_t op{};
        op.version = 109;
        op.numVarFront = 1000;
        op.numhip = 2;
        op.rotacion_coplanar = CIERTO;
        uint32_t s = 0, g = 0;
        for (uint16_t numSST = 0; numSST < 3; numSST++) (void)kir_lee_nelem(ELEM_FICH_NELEM, numSST, &s, &g);
        for (uint32_t saltar = 0; saltar < 2; saltar++) {
            kir_barra_modelo_t *b = NULL;
            std::vector<kir_vigueta_t> viguetas;   // and the joist bars with their nodes
            if (kir_lee_modelo(ELEM_FICH_POS, ELEM_FICH_DAT, saltar, 8, &op, &b, &viguetas) >= 0) mem_free(b);
        }
    });
    return 0;
}
