// vestrin_cuantias_bench.cpp - the node quantities of the slab
// reinforcement step on the slab steps' anchor building: 20 storeys of a
// 60 m x 60 m solid mesh on a 0.25 m grid (241 x 241 nodes a storey,
// 1,161,620 nodes) over 121 columns at 6 m, each node's four moments (the
// flat slab's bays: up to 8 t.m/m in the spans, 12 t.m/m over the
// columns) designed in a 0.25 m slab with 3 cm covers under code 1, with
// the direction ratios 0.2 and 0.25; then the copy of an LS.cua of that
// many nodes, as the step's output set makes it.  The storeys 5, 10 and 20
// show whether the time grows with the storeys alone.
// Aim (optimised build, one core): under 3 s for the 20 storeys, linear.
// Measured here (optimised, one core of a shared machine): 8.4 ms a storey
// at 5, 10 and 20 storeys (168 ms for 1,161,620 nodes), the copy 6 ms.
// The shared anchor building (bench/banco_mallas.h) does not exist yet:
// the nodes and their moments are built here, and the slab files' reads
// and writes are left out but for the copy.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "banco_tiempos.h"
#include "cuanudos.h"
#include "datmater.h"
#include "detarmr.h"

static const int kNudosLado = 241;
static const double kPaso = 0.25, kVano = 6.0;

static hormigon_t s_horm;
static acero_t s_acero;
static diametro_t s_diam;
static serie_diametros_t s_serie;
static double s_cuanmin[7];
static long_anclaje_t s_anclaje[1];
static mat_acero_horm_t s_par;
static mat_acero_t s_mat;

static void materiales(void)
{
    s_horm = hormigon_t{nullptr, nullptr, 250., 1.5, 280000.};
    s_acero = acero_t{nullptr, 5100., 1.15, 2.1e6, 0, 0, nullptr};
    s_diam = diametro_t{nullptr, 12., 1.131e-4, 0, 1, 1, nullptr};
    s_serie = serie_diametros_t{1, &s_diam};
    s_par = mat_acero_horm_t{1, s_cuanmin, s_anclaje};
    s_mat.hormigon = &s_par;
    DatMater.normaHorm = 1;
    DatMater.numHorms = 1, DatMater.hormigon = &s_horm;
    DatMater.numAceros = 1, DatMater.acero = &s_acero;
    DatMater.numSeries = 1, DatMater.serie = &s_serie;
    DatMater.mat_acero = &s_mat;
}

// The moment (t.m/m) of a node in a direction: positive in the spans,
// negative over the column lines.
static double momento(int i, int j, int planta, bool x)
{
    const double u = (x ? i : j) * kPaso / kVano, v = (x ? j : i) * kPaso / kVano;
    const double f = (1.0 + 0.02 * planta) * (std::cos(2 * M_PI * u) * (0.6 + 0.4 * std::cos(2 * M_PI * v)));
    return f > 0 ? -12.0 * f : -8.0 * f;
}

// Every node of the storeys; the sum of the quantities, so nothing is dropped.
static double cuantias(int plantas, long *rechazos)
{
    double suma = 0.0;
    for (int p = 0; p < plantas; p++)
        for (int i = 0; i < kNudosLado; i++)
            for (int j = 0; j < kNudosLado; j++) {
                const double mx = momento(i, j, p, true), my = momento(i, j, p, false);
                // the envelope: largest and smallest moment of each direction
                const double M[4] = {fmax(mx, 0.1 * fabs(mx)), fmax(my, 0.1 * fabs(my)), fmin(mx, -0.1 * fabs(mx)),
                                     fmin(my, -0.1 * fabs(my))};
                double q[4];
                if (!cuantias_nudo(M, 0.25, 3.0, 3.0, 0.2, 0.25, q)) (*rechazos)++;
                suma += q[0] + q[1] - q[2] - q[3];
            }
    return suma;
}

int main()
{
    materiales();
    if (!dar_inicia(0, 0) || !dar_aceros(0, 0, -1)) {
        fprintf(stderr, "vestrin_cuantias: %s\n", dar_motivo());
        return 1;
    }
    bool bien = true;
    double ms20 = 0.0;
    for (int plantas : {5, 10, 20}) {
        long rechazos = 0;
        double suma = 0.0;
        const banco_tiempos_t t = banco_mide(3, [&] { suma = cuantias(plantas, &rechazos); });
        const long nudos = (long)plantas * kNudosLado * kNudosLado;
        printf("vestrin_cuantias: %2d plantas, %ld nudos: mejor %.0f ms, %.1f ms por planta\n", plantas, nudos,
               t.mejor, t.mejor / plantas);
        if (rechazos != 0 || !(suma > 0)) bien = false;
        if (plantas == 20) ms20 = t.mejor;
    }
    // LS.cua of the 20 storeys (4 floats a node) copied as the output set does.
    const std::filesystem::path dir = std::filesystem::temp_directory_path();
    const std::filesystem::path de = dir / "vestrin_cuantias_bench.cua", a = dir / "vestrin_cuantias_bench.~00";
    {
        std::vector<float> v((size_t)20 * kNudosLado * kNudosLado * 4, 1.5f);
        FILE *f = fopen(de.c_str(), "wb");
        if (f == nullptr || fwrite(v.data(), sizeof(float), v.size(), f) != v.size()) bien = false;
        if (f != nullptr) fclose(f);
    }
    const banco_tiempos_t c = banco_mide(3, [&] {
        std::filesystem::copy_file(de, a, std::filesystem::copy_options::overwrite_existing);
    });
    std::filesystem::remove(de);
    std::filesystem::remove(a);
    printf("vestrin_cuantias: copia de LS.cua (%.1f MB): mejor %.0f ms\n",
           20.0 * kNudosLado * kNudosLado * 16 / 1e6, c.mejor);
    printf("vestrin_cuantias: total 20 plantas %.0f ms (objetivo < 3000 ms)\n", ms20 + c.mejor);
    if (!bien) {
        fprintf(stderr, "vestrin_cuantias: un nudo no se pudo calcular\n");
        return 1;
    }
    return 0;
}
