// diseno_losas_bench.cpp - the section design of the slab reinforcement on
// the slab steps' anchor building: 20 storeys of a 60 m x 60 m solid mesh
// on a 0.25 m grid (241 x 241 nodes a storey, 1,161,620 nodes) over 121
// columns at 6 m, four designs a node (bottom and top, x and y) on a 1 m
// strip 0.25 m deep with 3 cm covers, the moments of a flat slab's bays
// (up to 8 t.m/m in the spans, 12 t.m/m over the columns), under code 1
// and under an ACI code.  Then the read of the mesh list's eight tables
// (tables of 30 entries on a series of 8 bars, as the installed ones).
// Aims (optimised build, one core): each code's design under 1 s; the
// tables under 10 ms.
// Measured here (optimised, shared machine): code 1 121 ms, code 6 125 ms
// (4.6 million sections each); the eight tables 0.77 ms.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "banco_tiempos.h"
#include "datmater.h"
#include "detarmr.h"
#include "losatab.h"
#include "tabarmlo.h"

static const int kPlantas = 20, kNudosLado = 241;
static const double kPaso = 0.25, kVano = 6.0;

static hormigon_t s_horm[2];
static acero_t s_acero[1];
static char s_nombres[8][4] = {"6", "8", "10", "12", "16", "20", "25", "32"};
static diametro_t s_diam[8];
static serie_diametros_t s_serie;
static double s_cuanmin[7];
static long_anclaje_t s_anclaje[8];
static mat_acero_horm_t s_pares[2];
static mat_acero_t s_mat[1];

static void materiales(int norma)
{
    s_horm[0] = hormigon_t{nullptr, nullptr, 250., 1.5, 280000.};
    s_horm[1] = hormigon_t{nullptr, nullptr, 280., 1.5, 280000.};
    s_acero[0] = acero_t{nullptr, 5100., 1.15, 2.1e6, 0, 0, nullptr};
    const double mm[8] = {6, 8, 10, 12, 16, 20, 25, 32};
    for (int i = 0; i < 8; i++)
        s_diam[i] = diametro_t{s_nombres[i], mm[i], M_PI * mm[i] * mm[i] / 4e6, (uint16_t)i, 1, 1, nullptr};
    s_serie = serie_diametros_t{8, s_diam};
    for (int h = 0; h < 2; h++) s_pares[h] = mat_acero_horm_t{1, s_cuanmin, s_anclaje};
    s_mat[0].hormigon = s_pares;
    DatMater.normaHorm = norma;
    DatMater.numHorms = 2;
    DatMater.hormigon = s_horm;
    DatMater.numAceros = 1;
    DatMater.acero = s_acero;
    DatMater.numSeries = 1;
    DatMater.serie = &s_serie;
    DatMater.mat_acero = s_mat;
    DatMater.coefCompatibilizacion_TA = 15.;
}

// Moment (kp.cm a 1 m strip) of a node in a direction: positive in the
// spans, negative over the column lines.
static double momento(int i, int j, int planta, bool x)
{
    const double u = (x ? i : j) * kPaso / kVano, v = (x ? j : i) * kPaso / kVano;
    const double f = (1.0 + 0.02 * planta) * (std::cos(2 * M_PI * u) * (0.6 + 0.4 * std::cos(2 * M_PI * v)));
    return f > 0 ? -12e5 * f : -8e5 * f;   // over the columns negative, 12 t.m/m at most
}

// Designs every node; the sum of the steel forces, so nothing is dropped.
static double disena(int norma, long *rechazos)
{
    materiales(norma);
    if (!dar_inicia(norma - 1, norma >= 6 ? 1 : 0) || !dar_aceros(0, 0, -1)) {
        fprintf(stderr, "diseno_losas: %s\n", dar_motivo());
        exit(1);
    }
    double suma = 0.0;
    for (int p = 0; p < kPlantas; p++)
        for (int i = 0; i < kNudosLado; i++)
            for (int j = 0; j < kNudosLado; j++)
                for (bool x : {true, false}) {
                    const double m = momento(i, j, p, x);
                    const double pos = m > 0 ? m : 0.2 * -m, neg = m < 0 ? -m : 0.2 * m;
                    float Us = 0, U_s = 0;
                    if (!dar_armado_seccion(100., 25., pos, 3., 3., DAR_POSITIVO, &Us, &U_s)) (*rechazos)++;
                    suma += Us + U_s;
                    if (!dar_armado_seccion(100., 25., neg, 3., 3., DAR_NEGATIVO, &Us, &U_s)) (*rechazos)++;
                    suma += Us + U_s;
                }
    return suma;
}

// The mesh list's eight tables: four slab tables of 30 entries, two waffle
// tables of 30, two punching tables.
static std::string lista(void)
{
    std::string diams = "8; Numero de diametros\r\n";
    for (int i = 0; i < 8; i++) diams += std::to_string(i) + "\t;(" + s_nombres[i] + ")\r\n";
    std::string losas = "Losas\r\n" + diams + "30; Numero de entradas\r\n";
    std::string reti = "Reticulares\r\n" + diams + "30; Numero de entradas\r\n";
    for (int e = 0; e < 30; e++) {
        char l[96];
        // every third entry without reinforcing bars (spacing 0, diameter 0)
        snprintf(l, sizeof l, "%d %3d, %d %3d, %3d, %3d\r\n", e % 8, 100 + 10 * (e % 10), e % 3 ? (e + 1) % 8 : 0,
                 e % 3 ? 200 : 0, 150 + e, 600);
        losas += l;
        snprintf(l, sizeof l, "%2d %d, %2d %d, %2d %d, %3d, %3d\r\n", 1 + e % 3, e % 8, 1, (e + 2) % 8, 0, 0,
                 250 + e, 450);
        reti += l;
    }
    const std::string punz = "Punzonamiento\r\n" + diams;
    std::string s;
    for (int k = 0; k < 4; k++) s += "0\r\n" + losas;
    for (int k = 0; k < 2; k++) s += "0\r\n" + reti;
    for (int k = 0; k < 2; k++) s += "0\r\n" + punz;
    return s + "FIN\r\n";
}

int main()
{
    const long nudos = (long)kPlantas * kNudosLado * kNudosLado;
    bool bien = true;
    for (int norma : {1, 6}) {
        long rechazos = 0;
        double suma = 0.0;
        const banco_tiempos_t t = banco_mide(3, [&] { suma = disena(norma, &rechazos); });
        printf("diseno_losas: norma %d, %ld nudos, %ld secciones: mejor %.0f ms, media %.0f ms (objetivo < 1000 ms)\n",
               norma, nudos, nudos * 4, t.mejor, t.suma / 3);
        if (rechazos != 0 || !(suma > 0)) bien = false;
    }
    materiales(1);
    const std::string texto = lista();
    const std::filesystem::path ruta = std::filesystem::temp_directory_path() / "diseno_losas_bench.tmp";
    FILE *w = fopen(ruta.c_str(), "wb");
    fwrite(texto.data(), 1, texto.size(), w);
    fclose(w);
    tablaArm_t tablas{};
    const banco_tiempos_t t = banco_mide(20, [&] {
        FILE *f = fopen(ruta.c_str(), "rb");
        if (!lc_lee_tablas_armado(f, &tablas)) bien = false;
        fclose(f);
        tabarmlo_libera_tablas(&tablas);
    });
    std::filesystem::remove(ruta);
    printf("diseno_losas: las ocho tablas de ARMMALL.TMP: mejor %.3f ms, media %.3f ms (objetivo < 10 ms)\n", t.mejor,
           t.suma / 20);
    printf(bien ? "diseno_losas: resultados correctos\n" : "diseno_losas: RESULTADOS INCORRECTOS\n");
    return bien ? 0 : 1;
}
