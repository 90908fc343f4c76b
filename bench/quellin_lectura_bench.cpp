// quellin_lectura_bench.cpp - the punching step's reading on the slab
// steps' anchor building: a 60 m x 60 m flat slab a storey on a 0.25 m
// grid with 121 columns of 0.40 m at 6 m, 20 storeys (2,420 supports),
// LS.pnz written by the test writer; every slab read (the counts checked,
// the contours built and checked against each other) and its surface loop
// run on the stages built, two surfaces a slab.  Then 5 and 10 storeys, so
// that the growth with the storeys shows.
// Aim (optimised build, one core): the 20 storeys under 1 s, linear in storeys.
// Measured here (optimised, shared machine): 134 ms for the 20 storeys,
// 7 ms a storey at 5, 10 and 20 storeys, with every stage built in the
// loop (the test writer's rectangles run counter-clockwise, so each is
// taken for slab material and goes at the first widening: one surface a
// slab; the surfaces themselves are measured by quellin_contornos_bench).  The anchor's two holes a
// storey are left out: a hole must lie inside a support contour, and the
// slab outline is no contour of the punching data.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "banco_tiempos.h"
#include "lpcalc.h"
#include "lplosa.h"
#include "prueba_pnz.h"

using namespace prueba_pnz;

static const int kColumnas = 11;   // a side
static const double kVano = 6.0, kLado = 0.40;

static std::string edificio(int plantas)
{
    std::vector<Malla> mallas;
    for (int p = 0; p < plantas; p++) {
        Losa l;
        l.numero = (uint16_t)p;
        l.contornos.push_back(rectangulo(-0.5, -0.5, 60.5, 60.5, 'E'));   // the slab's edge
        for (int i = 0; i < kColumnas; i++)
            for (int j = 0; j < kColumnas; j++) {
                const double x = i * kVano, y = j * kVano;
                l.contornos.push_back(hueco(x - kLado / 2, y - kLado / 2, x + kLado / 2, y + kLado / 2, 'P'));
            }
        l.colMin = 0, l.filaMin = 0, l.colMax = 240, l.filaMax = 240;
        mallas.push_back(Malla{(uint16_t)p, {l}});
    }
    return fichero(mallas);
}

// Surfaces checked over a pass; the check of a surface writes nothing.
static int superficies = 0;
static int comprueba(void *, lp_contornos_t *, int) { return 0; }

static bool lee(const std::filesystem::path &ruta, int plantas, long *soportes)
{
    lc_fichero_ls_t f{fopen(ruta.c_str(), "rb"), (char *)"LS.pnz", 0};
    if (f.f == NULL) return false;
    fseek(f.f, 0, SEEK_END), f.longitud = (uint32_t)ftell(f.f);
    lp_lectura_t lec;
    bool bien = lp_inicia_lectura(&f, &lec);
    lp_etapas_t etapas = lp_etapas;
    etapas.comprueba_y_arma = comprueba;
    lp_losa_calculo_t c{};
    c.obra = "\\OBRAS\\BANCO";
    c.canto = 0.25;
    c.pasoSuperficies = 0.75;
    c.xmin = -1, c.ymin = -1, c.xmax = 61, c.ymax = 61;   // the slab's box (the run takes it from the grid)
    *soportes = 0;
    for (int n = 0; bien; n++) {
        const char r = lc_lee_pnz_registro(&f, &lec.pos);
        if (r == 'F') break;
        if (r == 'M') {
            uint16_t g;
            bien = lc_lee_pnz_malla(&f, &lec.pos, &g);
            continue;
        }
        if (r != 'L') {
            bien = false;
            break;
        }
        lp_losa_t losa;
        lp_contornos_t *s = lp_lee_losa(&lec, 0., 'L', 'L', NULL, 0.5, 1, &losa);
        if (s == NULL) {
            bien = false;
            break;
        }
        *soportes += s->numContornos;
        const lp_resultado_t res = lp_calcula_contornos(s, &etapas, &c);
        superficies += res.superficies;
        if (res.codigo != LP_BIEN) bien = false;
    }
    fclose(f.f);
    return bien && lec.anterior + 1 == plantas;
}

int main()
{
    bool bien = true;
    double porPlanta[3] = {0, 0, 0};
    const int plantas[3] = {5, 10, 20};
    for (int k = 0; k < 3; k++) {
        const std::filesystem::path ruta = std::filesystem::temp_directory_path() / "quellin_lectura_bench.pnz";
        const std::string b = edificio(plantas[k]);
        FILE *w = fopen(ruta.c_str(), "wb");
        fwrite(b.data(), 1, b.size(), w);
        fclose(w);
        long soportes = 0;
        superficies = 0;
        const banco_tiempos_t t = banco_mide(3, [&] {
            if (!lee(ruta, plantas[k], &soportes)) bien = false;
        });
        std::filesystem::remove(ruta);
        porPlanta[k] = t.mejor / plantas[k];
        printf("quellin_lectura: %d plantas, %ld soportes, %d superficies por pasada: mejor %.1f ms, media %.1f ms%s\n",
               plantas[k], soportes, superficies / 3, t.mejor, t.suma / 3, k == 2 ? " (objetivo < 1000 ms)" : "");
    }
    printf("quellin_lectura: ms por planta %.2f, %.2f, %.2f (lineal si se mantienen)\n", porPlanta[0], porPlanta[1],
           porPlanta[2]);
    printf(bien ? "quellin_lectura: lectura correcta\n" : "quellin_lectura: LECTURA INCORRECTA\n");
    return bien ? 0 : 1;
}
