// prueba_envolventes.h - force envelope files written for tests, in the
// layout of fpe.h: bar records ("barra.pes") and support-piece records
// ("entrebar.pes") of the job vdefObra, \OBRAS\CASA.Q8E.
#pragma once

#include <filesystem>
#include <functional>

#include "fpe.h"
#include "obra.h"
#include "prueba_planta.h"
#include "velkdir.h"
#include "velkstr.h"

// One record: the maxima and minima of shear (values 0..14), moment
// (15..29) and torsion (30).
struct prueba_envolvente_t {
    std::function<double(int)> cortante_max, cortante_min, momento_max, momento_min;
    double torsion_max = 0.0, torsion_min = 0.0;
};

// A record whose maxima and minima are the same curves.
inline prueba_envolvente_t prueba_envolvente(std::function<double(int)> cortante, std::function<double(int)> momento,
                                             double torsion = 0.0)
{
    return {cortante, cortante, momento, momento, torsion, torsion};
}

// Puts a record into the module arrays (fpeMaximos, fpeMinimos).
inline void prueba_pon_envolvente(const prueba_envolvente_t &e)
{
    auto o = [](const std::function<double(int)> &f, int i) { return f ? f(i) : 0.0; };
    for (int i = 0; i < FPE_MAX_VALORES; i++) fpeMaximos[i] = fpeMinimos[i] = 0.0;
    for (int i = 0; i < 15; i++) {
        fpeMaximos[i] = o(e.cortante_max, i), fpeMinimos[i] = o(e.cortante_min, i);
        fpeMaximos[15 + i] = o(e.momento_max, i), fpeMinimos[15 + i] = o(e.momento_min, i);
    }
    fpeMaximos[30] = e.torsion_max, fpeMinimos[30] = e.torsion_min;
}

// Writes record n of a kind (FPE_BARRAS or FPE_ENTRE_BARRAS) to the open files.
inline void prueba_graba_envolvente(int tipo, int n, const prueba_envolvente_t &e)
{
    prueba_pon_envolvente(e);
    if (tipo == FPE_BARRAS) fpe_graba_barra(n, CIERTO);
    else fpe_graba_entrebarra(n, CIERTO);
}

// The job \OBRAS\CASA.Q8E with its force files created and open for reading
// and writing; closed at the end.
class PruebaEnvolventes : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        vdefObra.nombre = cad_duplica("\\OBRAS\\CASA.Q8E");
        vdefObra.titulo_1 = cad_duplica("Casa");
        char b[VELK_MAX_PATH];
        vdir_ruta_sistema("\\OBRAS", b, sizeof b);
        std::filesystem::create_directories(b);
        fpe_abre(&vdefObra, "w+b", FALSO, CIERTO);
    }
    void TearDown() override
    {
        fpe_cierra(FALSO);
        PruebaPlanta::TearDown();
    }
};
