// prueba_envolventes.h - force envelope files written for tests, in the
// layout of fpe.h: bar records ("barra.pes") and support-piece records
// ("entrebar.pes") of the job vdefObra, \OBRAS\CASA.Q8E.
#pragma once

#include <filesystem>
#include <functional>

#include "aliforj.h"
#include "aliviga.h"
#include "alivigas.h"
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

// A calculated beam alignment from (0, 0) to (5, 0): one bar (record 1)
// between support pieces of 0.25 m (records 1 and 2 of entrebar.pes), the
// bar's moment hogging 10 over the supports and sagging 10 at mid-span, its
// shear 5 down to -5, no torsion; the records written to the open files.
// With dos_barras the beam has two bars of 2.5 m (records 1 and 2, each
// with the same curves) and a trimmer mark between them (an intermediate
// support at 2.5 m).  The caller frees it (alvi_libera).
inline aliviga_t *prueba_viga_con_envolventes(BOOL dos_barras = FALSO)
{
    const uint16_t barras = dos_barras ? 2 : 1;
    for (int b = 1; b <= barras; b++)
        prueba_graba_envolvente(FPE_BARRAS, b,
                                prueba_envolvente([](int i) { return 5.0 - i * 10.0 / 14.0; },
                                                  [](int i) {
                                                      const double t = i / 14.0;
                                                      return -(80.0 * t * (1.0 - t) - 10.0);
                                                  }));
    for (int k = 1; k <= 2; k++)
        prueba_graba_envolvente(FPE_ENTRE_BARRAS, k, prueba_envolvente(nullptr, [](int) { return 10.0; }));
    aliviga_t *a = alvi_crea(CIERTO);
    alvi_anyade_posicion(1, a, CIERTO);
    const uint16_t mm[2] = {(uint16_t)(dos_barras ? 2500 : 5000), 2500};
    const uint8_t brochal[1] = {1};
    alvi_asigna_datos_viga(0, barras, mm, dos_barras ? brochal : NULL, a);
    a->tipos_nudo[0] = 1, a->tipos_nudo[1] = 1, a->tipos_nudo[2] = 1;
    a->nudo_inicial = 1;
    a->nBarras[0] = 1;
    a->senos[0] = 0.0f, a->cosenos[0] = 1.0f;
    a->origen = {-0.25, 0.0};
    a->orgs[0] = {0.0, 0.0};
    a->extremo = {5.25, 0.0};
    return a;
}

// A joist alignment of n spans along x: supports of 0.2 m (their axes at
// 0.1 + 4.2 k), spans of 4 m, bar records 1..n (shear 7 down to -7),
// support records 1..n + 1 (shear 1); the records written to the open
// files unless con_registros is FALSO.  ali is an empty record.
inline void prueba_viguetas_con_envolventes(uint16_t n, ali_forj_t *ali, BOOL con_registros = CIERTO)
{
    punto_t o = {0.0, 0.0}, e = {n * 4.2 + 0.2, 0.0};
    aliforj_asigna(0, &o, &e, &o, &e, 0.0, 0.0, ali);
    ali->cose = 1.0, ali->seno = 0.0;
    aliforj_crea_elementos(n, ali);
    ali->indice_primer_nudo = 1;
    for (uint16_t k = 0; k < n; k++) {
        ali->indices_elementos_calculo_globales[k] = k + 1u;
        ali->sentido_correcto[k] = CIERTO;
        ali->longitud_elementos_m[k] = 4.0;
    }
    for (uint16_t k = 0; k <= n; k++) {
        ali->longitud_entrebarras_m[k] = 0.2;
        ali->eje_entrebarras_m[k] = 0.1 + 4.2 * k;
    }
    if (!con_registros) return;
    for (int k = 1; k <= n; k++)
        prueba_graba_envolvente(FPE_BARRAS, k, prueba_envolvente([](int i) { return 7.0 - i; }, nullptr));
    for (int k = 1; k <= n + 1; k++)
        prueba_graba_envolvente(FPE_ENTRE_BARRAS, k, prueba_envolvente([](int) { return 1.0; }, nullptr));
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
