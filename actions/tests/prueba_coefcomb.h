// prueba_coefcomb.h - what the tests of the coefficient tables and of the
// amplification dialog build a job's combinations from: stability results
// of given moment ratios, a group file whose combinations give the
// coefficients of each row, and the calculation data of a wind job and of
// a dynamic one over it.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "datcalc.h"
#include "datsismo.h"
#include "estab.h"
#include "sismocal.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkspy.h"

namespace {

inline void resultados_estab(estab_global_t *e, const std::vector<std::vector<double>> &ratio)
{
    e->hay_resultados = CIERTO;
    const uint16_t G = e->numHipotesisGravitatoria, H = e->numHipotesisViento;
    e->relacionMomentos.gravitatoria = (estab_relacion_t *)mem_calloc(G, sizeof(estab_relacion_t));
    for (uint16_t g = 0; g < G; g++) {
        e->relacionMomentos.gravitatoria[g].viento = (double *)mem_calloc(H, sizeof(double));
        for (uint16_t i = 0; i < H; i++) e->relacionMomentos.gravitatoria[g].viento[i] = ratio[g][i];
    }
    e->momentos.viento = (double *)mem_calloc(H, sizeof(double));
}

// A group file whose combinations give the coefficients of each row, its
// group serving the uses of the mask usos (bit 1 << uso a use).
inline void escribe_libreria_usos(const char *stem, int usos, const std::vector<std::vector<double>> &filas)
{
    std::string b;
    auto i16 = [&](int v) {
        b.push_back((char)(v & 0xFF));
        b.push_back((char)((v >> 8) & 0xFF));
    };
    i16(1);
    i16(1);
    i16(1);
    std::string n = "Grupo";
    n.resize(39, ' ');
    b += n;
    b.push_back('\0');
    i16((int)filas.size());
    i16(usos);
    for (const auto &f : filas) {
        std::string c = "Comb";
        c.resize(29, ' ');
        b += c;
        b.push_back('\0');
        for (double x : f) {
            i16((int)std::lround(x * 1000));
            i16((int)std::lround(x * 1000));
        }
    }
    std::string ruta = std::string("\\USR\\VELK\\BRALDEN\\COMBS\\") + stem + ".CMB";
    vdir_crea_ruta(ruta.c_str(), FALSO);
    FILE *f = lc_fopen(ruta.c_str(), "wb", "prueba", __LINE__);
    lc_fwrite(b.data(), 1, b.size(), f, "prueba", __LINE__);
    lc_fclose(f);
}

inline void escribe_libreria(const char *stem, int uso, const std::vector<std::vector<double>> &filas)
{
    escribe_libreria_usos(stem, 1 << uso, filas);
}

// Natures 1 and 2, then a wind hypothesis with its opposite (coefficients
// 1 and -1) on one solver hypothesis: real 0..3, front 0, 1, 2, 2.
inline datosCalc_t *datos_viento(void)
{
    datosCalc_t *d = datcalc_crea();
    datcalc_anyade_hipotesis(d, 0, 1., 0., FALSO, 0.);
    datcalc_anyade_hipotesis(d, 1, 1., 0., FALSO, 0.);
    datcalc_anyade_hipotesis(d, 2, 1., -1., CIERTO, 1.);
    return d;
}

// A dynamic code along X (and Y when both) with numModos modes over the
// wind job, and its participation record, every value 0.
inline datosCalc_t *datos_dinamicos(datsismo_t **s, BOOL y, uint16_t numModos)
{
    *s = datsismo_crea();
    (*s)->sismo = SIS_NCSE94;
    (*s)->sismo_x = CIERTO;
    (*s)->sismo_y = y;
    sismocal_asigna_num_modos(*s, numModos);
    datosCalc_t *d = datos_viento();
    datcalc_anyade_sismo(*s, d);
    d->coefParticipacion = coefpart_crea(d);
    d->coefParticipacion_calculados = CIERTO;
    return d;
}

}  // namespace
