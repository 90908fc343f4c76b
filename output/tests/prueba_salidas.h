// prueba_salidas.h - fixtures of the output channel tests: plot fonts made
// to measure, the bytes of plot files and a fixture that leaves no channel
// behind.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "prueba_informes.h"
#include "prueba_unidad.h"
#include "vplan.h"

// Little-endian bytes.
inline std::string le16(int v)
{
    return std::string{char(v & 0xFF), char((v >> 8) & 0xFF)};
}
inline std::string le32(uint32_t v)
{
    std::string s(4, '\0');
    for (int i = 0; i < 4; i++) s[i] = char((v >> (8 * i)) & 0xFF);
    return s;
}

// Bytes written as hexadecimal pairs ("FF 00 00").
inline std::string hex(const std::string &hexa)
{
    std::string r;
    for (size_t i = 0; i < hexa.size();) {
        if (hexa[i] == ' ') {
            i++;
            continue;
        }
        r += char(std::stoi(hexa.substr(i, 2), nullptr, 16));
        i += 2;
    }
    return r;
}

// A font file with the fields the plot fonts read: range lo..hi, the
// widest width, a column table made from the widths and the form height.
inline std::string fuente_gft(int alto, int lo, int hi, int ancho_max, const std::vector<int> &anchos)
{
    std::string h(84, '\0');
    auto pon16 = [&](size_t o, int v) { h.replace(o, 2, le16(v)); };
    pon16(36, lo);
    pon16(38, hi);
    pon16(50, ancho_max);
    h.replace(72, 4, le32(88));
    pon16(82, alto);
    std::string r = h + std::string(4, '\0');
    int col = 0;
    for (int c = lo; c <= hi + 1; c++) {
        r += le16(col);
        if (c <= hi) col += anchos[size_t(c - lo)];
    }
    return r;
}

// TIPOFONT.TXT with one font of height 10 whose characters are all 5 wide:
// every proportion is 0.5.
inline void escribe_fuentes_simples(const UnidadPrueba &u)
{
    UnidadPrueba::escribe(u.en("usr/VELK/PLANOS/TIPOFONT.TXT"), "Fuentes de prueba\r\ntst,1,10\r\n");
    UnidadPrueba::escribe(u.en("usr/VELK/PLANOS/tst10.gft"), fuente_gft(10, 32, 126, 5, std::vector<int>(95, 5)));
}

// Each test on its own drive with simple fonts; no channel may be left over.
class PruebaSalidas : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        escribe_fuentes_simples(unidad);
        // The catalog is read once a process: the texts a plot file that cannot
        // be opened is said with, as they stand, for every test of the program.
        prueba_escribe_catalogo_entorno(unidad, 3000,
                                        {{2465, "No se puede escribir el fichero %s: %s"},
                                         {2990, "No se puede leer el fichero de dibujo %s: %s"}});
        vdir_crea_ruta_planos();
    }
    void TearDown() override
    {
        EXPECT_EQ(vplan_num_salidas(), 0);
        PruebaCajas::TearDown();
    }
    void vdir_crea_ruta_planos() { std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS/OBRA")); }
    std::string lee(const std::string &ruta) const { return UnidadPrueba::lee(unidad.en(ruta)); }
    void escribe(const std::string &ruta, const std::string &b) const { UnidadPrueba::escribe(unidad.en(ruta), b); }
    // Runs f as on a disk that fills: no file of the process may grow past
    // `bytes` (the kernel refuses the rest with EFBIG; SIGXFSZ ignored).
    template <class F> void con_disco_lleno(rlim_t bytes, F f)
    {
        struct rlimit antes {};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
        void (*senyal)(int) = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit lleno = antes;
        lleno.rlim_cur = bytes;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lleno), 0);
        f();
        setrlimit(RLIMIT_FSIZE, &antes);
        std::signal(SIGXFSZ, senyal);
    }
    // The names in a folder of the drive.
    std::vector<std::string> ficheros_en(const std::string &carpeta) const
    {
        std::vector<std::string> n;
        for (const auto &f : std::filesystem::directory_iterator(unidad.en(carpeta)))
            n.push_back(f.path().filename().string());
        std::sort(n.begin(), n.end());
        return n;
    }
};
