// mermas.cpp - fuzz target of the installation's steel waste percentages
// (MERMAS.DAT, mermas.h): the version and the values it says it holds.
// The values read weigh bars as the listings weigh them (lstarfce_peso:
// 10 m of a 12 mm bar), which must give a finite weight no less than the
// bars' own; then they are written back, read again and written again:
// both writes must be the same bytes (fz_vuelta.h).
#include <cmath>
#include <cstdint>

#include "datmater.h"
#include "fz_gancho.h"
#include "fz_vuelta.h"
#include "lstarfce.h"
#include "mermas.h"

static double s_v[8];
static bool s_leido;   // the file read: a stop after it is a fault

static void lee(void)
{
    mermas_olvida();
    mermas_lee(&s_v[0], &s_v[1], &s_v[2], &s_v[3], &s_v[4], &s_v[5], &s_v[6], &s_v[7]);
}

// The values read, used and written; the bytes of the file ("" when every
// value is the default: no file).
static std::string vuelta(void)
{
    lee();
    s_leido = true;
    diametro_t d12{};
    d12.diametro_mm = 12;
    d12.area_m2 = M_PI * 0.006 * 0.006;
    const serie_diametros_t serie{1, &d12};
    const double propio = lstarfce_peso(10, 0, 7.85, 0, &serie);
    for (double m : s_v) {
        const double kg = lstarfce_peso(10, 0, 7.85, m / 100, &serie);
        fz_exige(std::isfinite(kg) && kg >= propio, "MERMAS.DAT", "a waste percentage read weighs the steel wrong");
    }
    mermas_graba(s_v[0], s_v[1], s_v[2], s_v[3], s_v[4], s_v[5], s_v[6], s_v[7]);
    return fz_bytes(MERMAS_FICHERO + 1);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    if (!fz_escribe(MERMAS_FICHERO + 1, datos, tam)) return 0;
    s_leido = false;
    static std::string primera, segunda;
    const bool leida = fz_lee([] { primera = vuelta(); });
    fz_exige(leida || !s_leido, "MERMAS.DAT", "the values read stop their use or their writing");
    if (!leida) return 0;
    const bool releida = fz_lee([] { segunda = vuelta(); });
    fz_exige(releida, "MERMAS.DAT", "the values written are refused");
    fz_exige(segunda == primera, "MERMAS.DAT", "the values read back write other bytes");
    return 0;
}
