// lcfijos.cpp - the fixed degrees of freedom that the slab meshes add.
#define MODULO_FUENTE "losacont (DORVALE)"
#include "lcfijos.h"

#include <vector>

#include "lcrechazo.h"
#include "losanud.h"
#include "velkio.h"

namespace {

// Gathers the fixed degrees of freedom of a mesh in one list and appends them to the two solver
// files. The numbers go out one floor a call, and their zeros for all the floors together. Writing
// the zeros empties the list, so the numbers of every floor must be written before it.
std::vector<uint32_t> listaGradosFijos;

}   // namespace

void lc_anyade_grado_fijo(uint32_t grado)
{
    // Refusing here keeps the size within the 16 bits that lc_num_grados_fijos returns. Repeated
    // numbers are kept and counted.
    if (listaGradosFijos.size() >= LC_MAX_GRADOS_FIJOS)
        lc_rechaza(LC_RECHAZO_FICHERO, "La malla fija m\xA0s de %u grados de libertad", LC_MAX_GRADOS_FIJOS);
    listaGradosFijos.push_back(grado);
}

void lc_anyade_grados_coaccion(int32_t nudoGeneral, char coaccion)
{
    // The node's third freedom, 3N, must fit an i32, so the highest node accepted is 715827882.
    if (nudoGeneral <= 0 || (uint64_t)nudoGeneral * 3u > (uint64_t)INT32_MAX)
        lc_rechaza(LC_RECHAZO_FICHERO, "Nudo general %ld fuera de rango", (long)nudoGeneral);
    // Node 5 gives base 12 and freedoms 13, 14 and 15.
    const uint32_t base = 3u * (uint32_t)(nudoGeneral - 1);
    switch (coaccion) {
    case 'A': lc_anyade_grado_fijo(base + 1), lc_anyade_grado_fijo(base + 2), lc_anyade_grado_fijo(base + 3); break;
    case 'G': lc_anyade_grado_fijo(base + 2), lc_anyade_grado_fijo(base + 3); break;
    case 'Z': lc_anyade_grado_fijo(base + 1); break;
    case 'N': break;
    default:
        lc_rechaza(LC_RECHAZO_FICHERO, "Coacci\xA2n '%c' del nudo general %ld: se esperaba A, G, Z o N", coaccion,
                   (long)nudoGeneral);
    }
}

uint16_t lc_num_grados_fijos(void) { return (uint16_t)listaGradosFijos.size(); }

// Past the end it answers 0, a number that no restraint letter produces.
uint32_t lc_grado_fijo(uint16_t i) { return i < listaGradosFijos.size() ? listaGradosFijos[i] : 0u; }

void lc_graba_nodfijos(const char *ruta, uint32_t desplazamiento)
{
    // All the bytes are prepared before the file is opened, so a refused number leaves the file as
    // it was.
    std::vector<unsigned char> b;
    b.reserve(4 * listaGradosFijos.size());
    for (uint32_t g : listaGradosFijos) {
        // Freedom 13 of node 5 with an offset of 100 nodes becomes 313, the first freedom of node
        // 105.
        const uint64_t v = (uint64_t)g + 3u * (uint64_t)desplazamiento;
        if (v > (uint64_t)INT32_MAX)
            lc_rechaza(LC_RECHAZO_FICHERO, "Grado de libertad fijo %llu fuera de NODFIJOS.PRV (m\xA0ximo %ld)",
                       (unsigned long long)v, (long)INT32_MAX);
        for (int k = 0; k < 4; k++) b.push_back((unsigned char)((v >> (8 * k)) & 0xFF));
    }
    FILE *f = lc_fopen(ruta, "a+b", MODULO_FUENTE, __LINE__);
    if (!b.empty()) lc_fwrite(b.data(), 1, b.size(), f, MODULO_FUENTE, __LINE__);
    lc_fclose(f);
}

void lc_graba_coacc(const char *ruta, uint16_t numPlantas, uint16_t *numGdlFijos)
{
    const uint64_t nuevos = (uint64_t)listaGradosFijos.size() * numPlantas;
    // Checked before writing, so the sum stored below fits its 16 bits. With 4 freedoms, 3 floors
    // and 2 hypotheses the count grows by 12 and the file by 24 zeros.
    if ((uint64_t)*numGdlFijos + nuevos > LC_MAX_GRADOS_FIJOS)
        lc_rechaza(LC_RECHAZO_FICHERO, "El modelo tendr\xA1" "a %llu grados de libertad fijos: el m\xA0ximo es %u",
                   (unsigned long long)(*numGdlFijos + nuevos), LC_MAX_GRADOS_FIJOS);
    const std::vector<double> ceros((size_t)nuevos * s_numHipotesisFrontEstaticas, 0.0);
    FILE *f = lc_fopen(ruta, "a+b", MODULO_FUENTE, __LINE__);
    if (!ceros.empty()) lc_fwrite(ceros.data(), sizeof(double), ceros.size(), f, MODULO_FUENTE, __LINE__);
    lc_fclose(f);
    *numGdlFijos = (uint16_t)(*numGdlFijos + nuevos);
    lc_vacia_grados_fijos();
}

// Swapping with an empty vector also gives back the memory, which clear need not do.
void lc_vacia_grados_fijos(void) { std::vector<uint32_t>().swap(listaGradosFijos); }
