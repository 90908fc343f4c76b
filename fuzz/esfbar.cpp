// esfbar.cpp - fuzz target of the beams' per-combination section forces
// (esfbar.ind and esfbar.dat, kirfich.h): the input is cut into the two
// files by its first two bytes (the little-endian length of the index, the
// rest the data file) and bars 1 to 4 of kinds 0 to 3 read back, as the
// support pieces read the bars they bound.  The bars found are written
// again as the beams' step writes them, read back and written again: both
// pairs of files must be the same bytes (fz_vuelta.h).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "fz_gancho.h"
#include "fz_vuelta.h"
#include "kirfich.h"
#include "velkspy.h"

namespace {

struct leidas_t {
    std::vector<kir_barra_t> barras;
    std::vector<kir_envolvente_t> envs;
};

leidas_t s_leidas;
bool s_leido;   // the bars read: a stop after it is a fault

void libera(void)
{
    for (kir_envolvente_t &e : s_leidas.envs) mem_free(e.comb);
    s_leidas = leidas_t{};
}

// Bars 1 to 4 of each kind from the pair `dat`, `ind` (suite paths) into
// s_leidas, then written as the pair `a_dat`, `a_ind`: both files' bytes.
std::string vuelta(const char *dat, const char *ind, const char *a_dat, const char *a_ind)
{
    for (int tipo = 0; tipo < 4; tipo++)
        for (int32_t b = 1; b <= 4; b++) {
            uint16_t num = 0;
            double *v = NULL;
            if (!kir_lee_esfbar(dat, ind, b, tipo, &num, &v)) continue;
            kir_barra_t barra{};
            barra.numero = b, barra.tipo = tipo;
            kir_envolvente_t env{};
            env.numEntradas = num, env.comb = v;
            s_leidas.barras.push_back(barra);
            s_leidas.envs.push_back(env);
        }
    s_leido = true;
    kir_graba_esfbar(a_dat, a_ind, s_leidas.barras.data(), s_leidas.envs.data(), (int)s_leidas.barras.size());
    libera();
    return fz_bytes(a_dat + 1) + "|" + fz_bytes(a_ind + 1);
}

}  // namespace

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
    if (!fz_escribe("esfbar.ind", datos + 2, n) || !fz_escribe("esfbar.dat", datos + 2 + n, tam - 2 - n)) return 0;
    s_leido = false;
    static std::string primera, segunda;
    const bool leidas =
        fz_lee([] { primera = vuelta("\\esfbar.dat", "\\esfbar.ind", "/esfbar1.dat", "/esfbar1.ind"); }, [] { libera(); });
    fz_exige(leidas || !s_leido, "esfbar", "the bars read stop their writing");
    if (!leidas) return 0;
    const bool releidas =
        fz_lee([] { segunda = vuelta("/esfbar1.dat", "/esfbar1.ind", "/esfbar2.dat", "/esfbar2.ind"); }, [] { libera(); });
    fz_exige(releidas, "esfbar", "the bars written are refused");
    fz_exige(segunda == primera, "esfbar", "the bars read back write other bytes");
    return 0;
}
