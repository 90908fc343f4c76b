// modos_bench - the building's vibration modes on the static solver's
// factorisation: the frame building of the static benchmark (the anchor's
// plan, 22 x 22 columns on a 6 m grid, one floor part a floor, 3 m
// storeys, a force along X or Y on every floor in each static hypothesis,
// as many of them as leave 40 front hypotheses with the modes), every
// column head carrying the weight of its 6 m x 6 m of floor (10 force
// units a square metre) as permanent mass, 20 storeys.  Each
// run is GALEND's whole calculation with 12 or 30 modes after the static
// hypotheses; the phase times (the modal pass under "modos"), the operator
// applications (each one forward-backward solve with the static factor),
// the first period and the peak memory are printed beside the aims: 12
// modes under 20 s and 30 modes under 60 s on 8 cores.  The joist bars and
// the shear walls of the anchor are not in this model.
//
// Measured (RelWithDebInfo, a 15-core machine with a load of 11 from other
// builds, 29,100 freedoms, 60 dynamic):
//   12 modes: modal pass 1.6 s, 57 applications; the whole run 5.2 s
//             (factorisation 2.5 s) - aim 20 s
//   30 modes: modal pass 2.7 s, 91 applications; the whole run 6.1 s - aim 60 s
// peak memory 316 MB; first period 12.2 s (a soft frame: the static
// benchmark's sections and modulus, no walls).
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "banco_unidad.h"
#include "elemento.h"
#include "frbahinc.h"
#include "frelems.h"
#include "frlocel.h"
#include "frparte.h"
#include "frpilar.h"
#include "galend.h"
#include "velkbin.h"
#include "velkfrnt.h"
#include "velkio.h"

namespace {

const int NX = 22, NY = 22;
const double PASO = 6.0, ALTURA = 3.0;
uint16_t F = 28;   // static hypotheses: 40 in all with the modes
const double PESO_PLANTA = 10.0;   // kN/m2 of floor, all of it permanent

// Numbers of level l: its floor part, then its nodes.
uint32_t parte(int l) { return 1u + (uint32_t)l * (1u + NX * NY); }
uint32_t nudo(int l, int i, int j) { return parte(l) + 1u + (uint32_t)(j * NX + i); }

void edificio(int pisos)
{
    std::filesystem::create_directories(std::filesystem::path(getenv("VELK_RAIZ")) / "C/usr/VELK/FRONT");
    FILE *f = lc_fopen(ELEM_FICH_DAT, "wb", "modos_bench", __LINE__);
    uint32_t numElem = 0, numEsf = 0;
    auto graba = [&](vars_locel_t *v, datos_elem_t *d) {
        elemento_pos_t p{};
        elemento_graba_registro(f, v, d, F, CIERTO, &p);
        locel_libera(v);
        numElem++;
    };
    for (int l = 1; l <= pisos; l++) {
        for (int j = 0; j < NY; j++)
            for (int i = 0; i < NX; i++) {
                frpilar_t r{};
                r.tipo = 'R', r.xorg = r.xext = i * PASO, r.yorg = r.yext = j * PASO;
                r.zorg = (l - 1) * ALTURA, r.zext = l * ALTURA, r.L_global = ALTURA;
                r.E = 3e6, r.nu = 0.2, r.factFlex = r.factTor = r.factAxil = 1, r.def_a_cort = 'N';
                r.factEmpOrg = r.factEmpExt = 1, r.b = r.h = 0.4;
                vars_locel_t *v = locel_crea();
                for (auto [p, n] : {std::pair{parte(l - 1), nudo(l - 1, i, j)}, std::pair{parte(l), nudo(l, i, j)}})
                    for (int32_t g : {(int32_t)(3 * p - 2), (int32_t)(3 * p - 1), (int32_t)(3 * n - 2),
                                      (int32_t)(3 * n - 1), (int32_t)(3 * n), (int32_t)(3 * p)})
                        fr_vars_anyade_gdl(v, g);
                datos_elem_t d{};
                fr_inicia_datos_elem(&d);
                fr_carga_t peso{};   // the permanent weight of the column's share of floor at its head
                peso.hip = 0, peso.coefPerm = 1, peso.codigo = 0x203, peso.num_valores = 3;
                peso.valores[0] = -PESO_PLANTA * PASO * PASO;
                d.num_cargas = 1, d.datosCargas = &peso;
                d.tipo = FR_CODIGO_TIPO(FR_PILAR), d.registro = &r, d.num_puntos_esf = 2;
                d.pos_primer_esf = (int32_t)numEsf;
                numEsf += 12;
                graba(v, &d);
            }
        for (int dir = 0; dir < 2; dir++)
            for (int j = 0; j < (dir ? NY - 1 : NY); j++)
                for (int i = 0; i < (dir ? NX : NX - 1); i++) {
                    const int i2 = dir ? i : i + 1, j2 = dir ? j + 1 : j;
                    bahorzinc_t r{};
                    r.tipo = 'R', r.xorg = i * PASO, r.yorg = j * PASO, r.xext = i2 * PASO, r.yext = j2 * PASO;
                    r.zorg = r.zext = l * ALTURA;
                    r.E = 3e6, r.nu = 0.2, r.factRigidez = r.factTor = 1, r.def_a_cort = 'S';
                    r.aplicar_empotramientos_a_matriz_rigidez = 'S', r.EmpOrg = r.EmpExt = 1;
                    r.b = 0.3, r.h = 0.6, r.ancho_izq_viga_flotante = r.ancho_der_viga_flotante = 0.15;
                    vars_locel_t *v = locel_crea();
                    fr_vars_anyade_nudo(v, (int32_t)nudo(l, i, j));
                    fr_vars_anyade_nudo(v, (int32_t)nudo(l, i2, j2));
                    fr_vars_anyade_nudo(v, (int32_t)parte(l));
                    fr_carga_t c{};
                    c.coefPerm = 1, c.codigo = 0x101, c.num_valores = 8, c.valores[0] = 3.0, c.num_enteros = 4;
                    for (int k = 0; k < 4; k++) c.enteros[k] = FRBAH_SIN_HIP;
                    datos_elem_t d{};
                    fr_inicia_datos_elem(&d);
                    d.tipo = FR_CODIGO_TIPO(FR_BAHORZINC), d.registro = &r, d.num_cargas = 1, d.datosCargas = &c;
                    graba(v, &d);
                }
        frparte_t pa{0, 0, l * ALTURA};
        vars_locel_t *v = locel_crea();
        fr_vars_anyade_nudo(v, (int32_t)parte(l));
        std::vector<fr_carga_t> c(F);
        for (uint16_t h = 0; h < F; h++) {
            c[h] = fr_carga_t{};
            c[h].hip = h, c[h].coefPerm = 1, c[h].codigo = h % 2 ? FRPARTE_FUERZA_Y : FRPARTE_FUERZA_X;
            c[h].num_valores = 2, c[h].valores[0] = 1.0 + h;
        }
        datos_elem_t d{};
        fr_inicia_datos_elem(&d);
        d.tipo = FR_CODIGO_TIPO(FR_PARTE), d.registro = &pa, d.num_cargas = F, d.datosCargas = c.data();
        graba(v, &d);
    }
    lc_fclose(f);
    // the foundation part and the foot nodes fixed
    const uint32_t fijos = 3u * (1u + NX * NY);
    f = lc_fopen(GAL_FICH_NODFIJOS, "wb", "modos_bench", __LINE__);
    for (uint32_t g = 1; g <= fijos; g++) bin_graba_long((int32_t)g, f);
    lc_fclose(f);
    f = lc_fopen(GAL_FICH_COACC, "wb", "modos_bench", __LINE__);
    for (uint32_t i = 0; i < fijos * F; i++) bin_graba_double(0.0, f);
    lc_fclose(f);
    front_t p{};
    p.NumVar = 3u * (parte(pisos + 1) - 1u), p.NumElem = numElem, p.NumHip = F, p.NumGdlFijos = (uint16_t)fijos;
    p.MaxNevab = 12, p.campo_byte_1 = 8, p.NumEsfuerzos = numEsf, p.MaxEsfuerzos = 12;
    p.NumVarDinam = (uint16_t)(3 * pisos);   // the three freedoms of every floor part
    fr_graba_param(&p, FALSO, NULL);
    fr_libera_front(&p, NULL);
}

void BM_Modos(benchmark::State &st)
{
    static BancoUnidad unidad;
    const int pisos = 20;
    const uint16_t modos = (uint16_t)st.range(0);
    F = (uint16_t)(40 - modos);
    edificio(pisos);
    std::filesystem::create_directories(std::filesystem::path(getenv("VELK_RAIZ")) / "C/R");
    gal_solucion_t s{};
    for (auto _ : st) {
        gal_libera(&s);
        gal_opciones_t op{};
        op.memoria = 0.5;
        op.numModos = modos;
        std::string error;
        if (!gal_calcula(&op, &s, &error)) {
            st.SkipWithError(error.c_str());
            break;
        }
    }
    for (int k = 0; k < GAL_NUM_FASES; k++) st.counters[gal_nombre_fase(k)] = s.tiempos[k];
    st.counters["gdl"] = s.n;
    st.counters["num_modos"] = s.modos.numModos;
    st.counters["aplicaciones"] = (double)s.modos.aplicaciones;
    if (!s.modos.omega2.empty() && s.modos.omega2[0] > 0.) st.counters["T1_s"] = 2. * M_PI / std::sqrt(s.modos.omega2[0]);
    struct rusage r{};
    getrusage(RUSAGE_SELF, &r);
    st.counters["pico_MB"] = r.ru_maxrss / 1024.0;
    gal_libera(&s);
}
BENCHMARK(BM_Modos)->Arg(12)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(1);

}   // namespace

BENCHMARK_MAIN();
