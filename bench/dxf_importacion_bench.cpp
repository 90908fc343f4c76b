// dxf_importacion_bench - a DXF drawing of 200 000 entities in 50 layers
// with 500 block insertions (blocks nested two deep) converted into a plot
// file in both passes: tables and blocks, the measuring pass, the drawing
// pass through the sink.  Aim: under 2 s optimised.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "banco_unidad.h"
#include "dxffpl.h"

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

}   // namespace

BENCHMARK_MAIN();
