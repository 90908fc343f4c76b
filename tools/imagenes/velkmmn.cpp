// velkmmn - packs BMP files into one multi-level image file (.MMN).
//
//     velkmmn <output.MMN> <level 0 .bmp> [<level 1 .bmp> ...]
//
// Every source must be a whole Windows BMP file that the suite can decode
// (1, 4, 8 or 24 bits, uncompressed); it is stored as it stands.  The
// output's layout (little-endian):
//
//     offset 0           uint16   number of levels n (1 .. 65535)
//     offset 2           uint32   byte size of level 0, 1, ... n - 1
//     offset 2 + 4 n     the levels one after another, each a BMP file
//
// The file is written under a temporary name in the output's folder and
// renamed into place.  Exit code 0 on success, 1 (with a message naming the
// file) on failure.  LEEME.txt beside this source says how the suite's
// images are listed.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "plat_bmp.h"

namespace {

bool lee(const std::string &ruta, std::string *contenido)
{
    std::ifstream f(ruta, std::ios::binary);
    if (!f) return false;
    contenido->assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return !f.bad();
}

void pon(std::string &b, uint32_t v, int bytes)
{
    for (int k = 0; k < bytes; k++) b += static_cast<char>((v >> (8 * k)) & 0xFF);
}

}   // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        fprintf(stderr, "uso: velkmmn <salida.MMN> <nivel0.bmp> [<nivel1.bmp> ...]\n");
        return 1;
    }
    size_t n = static_cast<size_t>(argc - 2);
    if (n > 65535) {
        fprintf(stderr, "velkmmn: demasiados niveles (%zu)\n", n);
        return 1;
    }
    std::vector<std::string> niveles(n);
    for (size_t k = 0; k < n; k++) {
        const char *ruta = argv[k + 2];
        if (!lee(ruta, &niveles[k])) {
            fprintf(stderr, "velkmmn: no se puede leer %s\n", ruta);
            return 1;
        }
        const std::string &b = niveles[k];
        plat_imagen_t *img = plat_bmp_decodifica(reinterpret_cast<const uint8_t *>(b.data()), b.size());
        if (img == NULL || b.size() > UINT32_MAX) {
            fprintf(stderr, "velkmmn: %s no es un BMP que se pueda leer (nivel %zu)\n", ruta, k);
            if (img != NULL) plat_imagen_libera(img);
            return 1;
        }
        plat_imagen_libera(img);
    }
    std::string salida;
    pon(salida, static_cast<uint32_t>(n), 2);
    for (const auto &b : niveles) pon(salida, static_cast<uint32_t>(b.size()), 4);
    for (const auto &b : niveles) salida += b;

    std::filesystem::path destino(argv[1]);
    std::filesystem::path temporal = destino;
    temporal += ".tmp";
    {
        std::ofstream f(temporal, std::ios::binary | std::ios::trunc);
        f.write(salida.data(), static_cast<std::streamsize>(salida.size()));
        f.flush();
        if (!f) {
            fprintf(stderr, "velkmmn: no se puede escribir %s\n", temporal.string().c_str());
            return 1;
        }
    }
    std::error_code e;
    std::filesystem::rename(temporal, destino, e);
    if (e) {
        fprintf(stderr, "velkmmn: no se puede renombrar %s: %s\n", destino.string().c_str(), e.message().c_str());
        std::filesystem::remove(temporal, e);
        return 1;
    }
    return 0;
}
