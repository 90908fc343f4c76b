// dxf_importacion_bench - a DXF drawing of 200 000 entities in 50 layers
// with 500 block insertions (blocks nested two deep) converted into a plot
// file in both passes: tables and blocks, the measuring pass, the drawing
// pass through the sink.  Aim: under 2 s optimised.  And the setting-out
// overlay of the anchor job's typical floor (500 columns, 40 setting-out
// lines, 60 contours and holes) drawn over its floor plan's plot file: the
// used lines with their bubbles and chains, the contour and hole vertices
// fixed to the nearest lines, the holes' sizes.  Aim: under 300 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "banco_unidad.h"
#include "dibrepl.h"
#include "dxffpl.h"
#include "lineasrep.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include <vector>

namespace {

void par(std::string &s, int codigo, const std::string &valor)
{
    s += std::to_string(codigo);
    s += "\r\n";
    s += valor;
    s += "\r\n";
}

std::string dibujo(void)
{
    std::string s;
    s.reserve(40u << 20);
    par(s, 0, "SECTION");
    par(s, 2, "TABLES");
    par(s, 0, "TABLE");
    par(s, 2, "LAYER");
    par(s, 70, "50");
    for (int i = 0; i < 50; i++) {
        par(s, 0, "LAYER");
        par(s, 2, "C" + std::to_string(i));
        par(s, 70, "0");
        par(s, 62, std::to_string(i % 7 + 1));
        par(s, 6, "CONTINUOUS");
    }
    par(s, 0, "ENDTAB");
    par(s, 0, "ENDSEC");
    // block INTERIOR: 10 lines; block EXTERIOR: 10 lines and INTERIOR twice
    par(s, 0, "SECTION");
    par(s, 2, "BLOCKS");
    for (const char *b : {"INTERIOR", "EXTERIOR"}) {
        par(s, 0, "BLOCK");
        par(s, 8, "0");
        par(s, 2, b);
        par(s, 70, "0");
        par(s, 10, "0");
        par(s, 20, "0");
        for (int i = 0; i < 10; i++) {
            par(s, 0, "LINE");
            par(s, 8, "C1");
            par(s, 10, std::to_string(i));
            par(s, 20, "0");
            par(s, 11, std::to_string(i));
            par(s, 21, "1");
        }
        if (std::string(b) == "EXTERIOR")
            for (int k = 0; k < 2; k++) {
                par(s, 0, "INSERT");
                par(s, 8, "0");
                par(s, 2, "INTERIOR");
                par(s, 10, std::to_string(k * 5));
                par(s, 20, "2");
            }
        par(s, 0, "ENDBLK");
        par(s, 8, "0");
    }
    par(s, 0, "ENDSEC");
    par(s, 0, "SECTION");
    par(s, 2, "ENTITIES");
    for (int i = 0; i < 200000; i++) {
        const std::string capa = "C" + std::to_string(i % 50);
        const double x = (i % 1000) * 0.5, y = (i / 1000) * 0.5;
        if (i % 400 == 0) {
            par(s, 0, "INSERT");
            par(s, 8, capa);
            par(s, 2, "EXTERIOR");
            par(s, 10, std::to_string(x));
            par(s, 20, std::to_string(y));
            par(s, 50, "30");
        } else if (i % 3 == 0) {
            par(s, 0, "CIRCLE");
            par(s, 8, capa);
            par(s, 10, std::to_string(x));
            par(s, 20, std::to_string(y));
            par(s, 40, "0.2");
        } else if (i % 3 == 1) {
            par(s, 0, "TEXT");
            par(s, 8, capa);
            par(s, 10, std::to_string(x));
            par(s, 20, std::to_string(y));
            par(s, 40, "0.1");
            par(s, 72, "1");
            par(s, 11, std::to_string(x + 0.2));
            par(s, 21, std::to_string(y));
            par(s, 1, "%%c12");
        } else {
            par(s, 0, "LINE");
            par(s, 8, capa);
            par(s, 10, std::to_string(x));
            par(s, 20, std::to_string(y));
            par(s, 11, std::to_string(x + 0.4));
            par(s, 21, std::to_string(y + 0.3));
        }
    }
    par(s, 0, "ENDSEC");
    par(s, 0, "EOF");
    return s;
}

void Importacion(benchmark::State &estado)
{
    BancoUnidad &u = banco_unidad();
    std::filesystem::create_directories(u.en("usr/VELK/DXF"));
    banco_fuente_trazado(u.en("usr/VELK/PLANOS"));
    {
        std::ofstream(u.en("usr/VELK/DXF/GRANDE.DXF"), std::ios::binary) << dibujo();
    }
    for (auto _ : estado) {
        const int16_t e = dxffpl_convierte("/usr/VELK/DXF/GRANDE.DXF", NULL, "DXF", "GRANDE", 0.01, NULL, NULL, NULL,
                                           NULL, NULL);
        if (e != 0) estado.SkipWithError("the drawing was not converted");
    }
    estado.SetItemsProcessed(estado.iterations() * 200000);
}
BENCHMARK(Importacion)->Unit(benchmark::kMillisecond)->Iterations(3);

// The typical floor: 100 x 80 m at 1:100, 20 horizontal lines every 4 m and
// 20 vertical every 5 m; 30 slab contours and 30 holes of 9 vertices each,
// 500 of whose vertices are column corners, the others on beams.
void Replanteo(benchmark::State &estado)
{
    const std::filesystem::path planos = banco_unidad_de_planos(VELK_UNIDAD_CONSTRUIDA);
    (void)planos;
    const char *ruta = "/usr/VELK/PLANOS/RE01GR01.FPL";
    const replant_limites_t limites = {0, 10000, 0, 8000};
    opcCota_t opc;
    replant_opciones_cota(&opc, NULL, NULL, NULL, 1.0);
    std::vector<lineaReplanteo_t> h, v;
    std::vector<std::string> nombres;
    for (int i = 0; i < 40; i++) nombres.push_back(std::string(1, (char)('A' + i % 26)) + std::to_string(i));
    for (int i = 0; i < 20; i++) h.push_back({4.0 * i, (char *)nombres[i].c_str(), NULL, 0});
    for (int i = 0; i < 20; i++) v.push_back({5.0 * i, (char *)nombres[20 + i].c_str(), NULL, 0});
    std::vector<std::vector<verticeReplanteo_t>> vertices(60);
    std::vector<poligonoReplanteo_t> poligonos(60);
    int pilar = 0;
    for (int k = 0; k < 60; k++) {
        const bool hueco = k >= 30;
        const double x0 = (k % 10) * 10.0 + (hueco ? 3.0 : 0.5), y0 = (k / 10 % 3) * 26.0 + (hueco ? 8.0 : 0.5);
        const double ancho = hueco ? 2.0 : 9.0, alto = hueco ? 1.5 : 25.0;
        const double px[9] = {0, 0.5, 1, 1, 1, 0.5, 0, 0, 0}, py[9] = {0, 0, 0, 0.5, 1, 1, 1, 0.75, 0.4};
        for (int j = 0; j < 9; j++) {
            const bool esPilar = pilar < 500 && !hueco;
            vertices[k].push_back({x0 + px[j] * ancho, y0 + py[j] * alto, esPilar ? 1 : 0, esPilar ? pilar : -1, 0, 0});
            if (esPilar) pilar++;
        }
        poligonos[k] = {9, vertices[k].data(), (int16_t)(hueco ? 0 : 1)};
    }
    for (int k = 0; k < 30 && pilar < 500; k++)   // the columns left, on the holes' corners
        for (int j = 0; j < 9 && pilar < 500; j += 2) {
            vertices[30 + k][j].tipoVertice = 1;
            vertices[30 + k][j].pilar = pilar++;
        }
    for (auto _ : estado) {
        estado.PauseTiming();
        vplan_salida_t *s = vplan_crea_salida_fpl(ruta);   // the floor plan, as its slot leaves it
        vplan_define_capa(s, 1, "Planta", 1, 7, 0, 0);
        vplan_pon_capa(s, 1);
        vplan_linea(s, 0, 0, 1, 0.8);
        vplan_cierra_salida(s);
        for (auto &l : h) l.usada = 0;
        for (auto &l : v) l.usada = 0;
        std::vector<poligonoReplanteo_t> copia = poligonos;   // the step marks what it knows
        std::vector<std::vector<verticeReplanteo_t>> vcopia = vertices;
        for (size_t k = 0; k < copia.size(); k++) copia[k].vertice = vcopia[k].data();
        lineasReplanteo_t grupo = {20, 20, h.data(), v.data()};
        listaContornos_t contornos = {60, copia.data()}, acotar = {0, NULL};
        estado.ResumeTiming();
        if (!replant_dibuja_replanteo(ruta, "", NULL, 1, &limites, 0, 0, NULL, 0, 1, 1, 1, 1, 0, 0, 100, &grupo, &opc,
                                      &contornos, &acotar, NULL, NULL, NULL))
            estado.SkipWithError("the overlay was refused");
    }
    // the floor plan's one line and the overlay's primitives, read back from the file
    std::error_code ec;
    estado.counters["bytes"] = (double)std::filesystem::file_size(banco_unidad().en("usr/VELK/PLANOS/RE01GR01.FPL"), ec);
    replant_libera_opciones_cota(&opc);
}
BENCHMARK(Replanteo)->Unit(benchmark::kMillisecond)->Iterations(5);

}   // namespace

BENCHMARK_MAIN();
