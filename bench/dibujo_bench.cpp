// Drawing on a 1024 x 768 true-colour screen image: lines, filled polygons,
// texts, and the PNG file of the result.  Each benchmark reports the time of
// its whole batch (10,000 lines, 1,000 polygons, 1,000 texts, one file).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "plat_fuente.h"
#include "plat_png.h"

namespace {

// A small linear congruential sequence, so that every run draws the same.
struct azar_t {
    uint32_t s = 12345;
    int32_t entre(int32_t a, int32_t b)
    {
        // The unsigned product wraps modulo 2^32, which the sequence relies on. From the seed
        // 12345 the first state is 3554416254.
        s = s * 1103515245u + 12345u;
        // The low 8 bits are dropped because in such a sequence they repeat after few steps. Both
        // ends are included and b must not be below a: the first entre(0, 255) gives 13884438 %
        // 256 = 22.
        return a + static_cast<int32_t>((s >> 8) % static_cast<uint32_t>(b - a + 1));
    }
};

struct pantalla_t {
    plat_imagen_t *img = plat_imagen_crea(1024, 768, 32);
    plat_dc_t *dc = plat_dc_crea(img);
    ~pantalla_t()
    {
        // The context was created on the image, so it goes first, while its image still exists.
        plat_dc_libera(dc);
        plat_imagen_libera(img);
    }
};

void BM_DiezMilLineas(benchmark::State &estado)
{
    pantalla_t p;
    for (auto _ : estado) {
        // Restarting the sequence here gives each iteration the same batch; the image is not
        // cleared in between.
        azar_t a;
        for (int i = 0; i < 10000; i++) {
            plat_pluma_t pl = plat_pluma(PLAT_PS_SOLID, 1, PLAT_RGB(a.entre(0, 255), a.entre(0, 255), 0));
            plat_dc_pon_pluma(p.dc, &pl);
            // Ends fall up to 100 pixels outside the image on every side, so the time includes
            // lines that are partly or wholly out of view.
            plat_dc_mueve_a(p.dc, a.entre(-100, 1123), a.entre(-100, 867), nullptr);
            plat_dc_linea_a(p.dc, a.entre(-100, 1123), a.entre(-100, 867));
        }
        benchmark::DoNotOptimize(p.img->pixeles[0]);
    }
}
BENCHMARK(BM_DiezMilLineas)->Unit(benchmark::kMillisecond);

void BM_MilPoligonosRellenos(benchmark::State &estado)
{
    pantalla_t p;
    for (auto _ : estado) {
        azar_t a;
        for (int i = 0; i < 1000; i++) {
            plat_brocha_t b = plat_brocha_solida(PLAT_RGB(0, a.entre(0, 255), a.entre(0, 255)));
            plat_dc_pon_brocha(p.dc, &b);
            int32_t cx = a.entre(0, 1023), cy = a.entre(0, 767);
            plat_punto_t v[6];
            // The six corners are drawn independently around the centre, so outlines may cross
            // themselves or leave the image. Braces fix the order: x takes its number before y.
            for (auto &q : v) q = {cx + a.entre(-60, 60), cy + a.entre(-60, 60)};
            plat_dc_poligono(p.dc, v, 6);
        }
        benchmark::DoNotOptimize(p.img->pixeles[0]);
    }
}
BENCHMARK(BM_MilPoligonosRellenos)->Unit(benchmark::kMillisecond);

void BM_MilTextos(benchmark::State &estado)
{
    pantalla_t p;
    plat_fuente_logica_t lf;
    memset(&lf, 0, sizeof lf);
    strcpy(lf.cara, "Arial");
    lf.alto = -13;
    plat_fuente_t *f = plat_fuente_crea(&lf);
    if (f == nullptr) {
        estado.SkipWithError("no font face can be read");
        return;
    }
    plat_dc_pon_fuente(p.dc, f);
    plat_dc_pon_modo_fondo(p.dc, PLAT_TRANSPARENT);
    for (auto _ : estado) {
        azar_t a;
        for (int i = 0; i < 1000; i++)
            plat_dc_texto(p.dc, a.entre(-50, 1000), a.entre(-10, 760), "Pilar P-12 (30x30) Armado 4\xD8" "16", -1);
        benchmark::DoNotOptimize(p.img->pixeles[0]);
    }
    // The font is deselected before it is freed, since the context outlives it until p is
    // destroyed.
    plat_dc_pon_fuente(p.dc, nullptr);
    plat_fuente_libera(f);
}
BENCHMARK(BM_MilTextos)->Unit(benchmark::kMillisecond);

void BM_UnPng(benchmark::State &estado)
{
    char carpeta[] = "/tmp/velkbenchXXXXXX";
    if (mkdtemp(carpeta) == nullptr) {
        estado.SkipWithError("no temporary folder");
        return;
    }
    // Set before the first write, so that the drive path used below ends up in the C folder made
    // here.
    setenv("VELK_RAIZ", carpeta, 1);
    std::string unidad = std::string(carpeta) + "/C";
    mkdir(unidad.c_str(), 0777);
    pantalla_t p;
    azar_t a;
    // Drawn once, outside the timed loop: only the writing of the file is measured.
    for (int i = 0; i < 2000; i++) {
        plat_dc_mueve_a(p.dc, a.entre(0, 1023), a.entre(0, 767), nullptr);
        plat_dc_linea_a(p.dc, a.entre(0, 1023), a.entre(0, 767));
    }
    for (auto _ : estado)
        if (plat_png_escribe(p.img, "\\PANTALLA.PNG") != 0) estado.SkipWithError(plat_png_error());
    // rmdir removes only empty folders, hence the file first, then C, then its parent.
    unlink((unidad + "/PANTALLA.PNG").c_str());
    rmdir(unidad.c_str());
    rmdir(carpeta);
}
BENCHMARK(BM_UnPng)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
