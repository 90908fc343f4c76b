// semillas_resultados.cpp - writes the seeds of the fuzz targets of the
// column walk's worst-case sets (fuzz_obtramo2) and of the column force
// reads (fuzz_esfpil) from the test writers of the result files, in the
// input layouts the two targets head with.  Run it with the fuzz folder's
// corpus folder as its argument: fz_semillas_resultados fuzz/corpus
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "prueba_resultados.h"

namespace {

void escribe(const std::filesystem::path &carpeta, const char *nombre, const std::string &bytes)
{
    std::filesystem::create_directories(carpeta);
    std::ofstream f(carpeta / nombre, std::ios::binary);
    f << bytes;
}

// fuzz_obtramo2: the column's shape, the start's and each span's stored
// positions, then the EPP file.
std::string obtramo2(uint8_t forma, const prueba_conjunto_t &arranque, const std::vector<prueba_tramo_epp_t> &tramos,
                     const std::string &previo = "")
{
    std::string fichero = previo;
    const prueba_posiciones_epp_t pos = prueba_epp_columna(fichero, arranque, tramos);
    std::string s(1, static_cast<char>(forma));
    s += prueba_le32(pos.arranque);
    for (int32_t p : pos.tramos) s += prueba_le32(p);
    return s + fichero;
}

// fuzz_esfpil: hypotheses, spans, per span its points and record base, the
// level asked for, then the EHP file.
std::string esfpil(uint8_t numHip, const std::vector<std::vector<prueba_punto_t>> &tramos, uint8_t cota)
{
    std::string s(1, static_cast<char>(numHip - 1));
    s += static_cast<char>(tramos.size() - 1);
    std::vector<prueba_punto_t> puntos;
    for (const auto &t : tramos) {
        s += static_cast<char>(t.size() - 2);
        s += prueba_le32(static_cast<int32_t>(puntos.size() * 6));   // the base counts point blocks of six
        puntos.insert(puntos.end(), t.begin(), t.end());
    }
    s += static_cast<char>(cota);
    return s + prueba_ehp(puntos);
}

prueba_punto_t punto(double base, uint8_t numHip)
{
    prueba_punto_t p;
    for (uint8_t h = 0; h < numHip; h++) p.push_back({base + h, base * 2, -base, 0.5 * h, -0.25, base / 4});
    return p;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s CARPETA_CORPUS\n", argv[0]);
        return 2;
    }
    const std::filesystem::path corpus = argv[1];
    const std::filesystem::path o = corpus / "obtramo2", e = corpus / "esfpil";
    // shapes: storeys 1 + forma % 3, spans a storey 1 + (forma / 3) % 2
    escribe(o, "un_tramo", obtramo2(0, {{5, 0, 0}}, {{{{6, 0, 0}}, {{7, 0, 0}}}}));
    escribe(o, "dos_plantas", obtramo2(1, {{50, 0, 0}}, {{{{40, 1, 2}, {41, 0, 0}}, {{999, 9, 9}}}, {{{30, 3, 4}}, {}}},
                                       prueba_bytes({0x55, 0x55, 0x55})));
    escribe(o, "tres_plantas_dos_tramos",
            obtramo2(5, {{80, 1, 1}, {70, 2, 0}},
                     {{{{60, 1, 2}}, {}}, {{{55, 2, 1}, {54, 0, 3}}, {{1, 1, 1}}}, {{{40, 1, 0}}, {}},
                      {{{30, 0, 1}}, {}}, {{{20, 3, 3}}, {{2, 2, 2}}}, {{{10, 1, 1}}, {}}}));
    escribe(o, "arranque_vacio", obtramo2(1, {}, {{{{40, 1, 2}}, {}}, {{}, {}}}));
    escribe(e, "un_tramo", esfpil(1, {{punto(10, 1), punto(12, 1)}}, 128));
    escribe(e, "tres_tramos",
            esfpil(3, {{punto(1, 3), punto(2, 3), punto(3, 3)}, {punto(4, 3), punto(5, 3)}, {punto(6, 3), punto(7, 3)}},
                   90));
    escribe(e, "cinco_puntos", esfpil(2, {{punto(1, 2), punto(2, 2), punto(3, 2), punto(4, 2), punto(5, 2)}}, 40));
    return 0;
}
