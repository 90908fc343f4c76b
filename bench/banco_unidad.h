// A drive of the benchmark's own: a fresh folder under the temporary
// directory that VELK_RAIZ names, with drive C current and the test-run
// switches off, removed when the program ends.  Every benchmark that writes
// files makes its drive here, so none of them touches the user's drive.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

struct BancoUnidad {
    std::filesystem::path raiz;

    BancoUnidad()
    {
        std::string plantilla = (std::filesystem::temp_directory_path() / "velkbancoXXXXXX").string();
        std::vector<char> buf(plantilla.begin(), plantilla.end());
        buf.push_back('\0');
        if (mkdtemp(buf.data()) == nullptr) std::abort();
        raiz = buf.data();
        setenv("VELK_RAIZ", raiz.c_str(), 1);
        unsetenv("VELK_UNIDAD");
        unsetenv("VELKTEST");
        std::filesystem::create_directories(raiz / "C");
    }
    ~BancoUnidad()
    {
        std::error_code ec;
        std::filesystem::remove_all(raiz, ec);
    }
    BancoUnidad(const BancoUnidad &) = delete;
    BancoUnidad &operator=(const BancoUnidad &) = delete;

    // The folder of drive C that stands for the suite's path `ruta` (forward slashes).
    std::filesystem::path en(const std::string &ruta) const { return raiz / "C" / ruta; }

    // Copies the folders \usr\VELK\<carpeta> of the drive the build made
    // (`construida`, the build's unidad folder): materials files, catalogs
    // and resources, for benchmarks that run the job module.
    void copia_de_la_construida(const std::filesystem::path &construida, std::initializer_list<const char *> carpetas) const
    {
        std::error_code ec;
        for (const char *carpeta : carpetas) {
            std::filesystem::create_directories(en(std::string("usr/VELK/") + carpeta), ec);
            std::filesystem::copy(construida / "C" / "usr" / "VELK" / carpeta, en(std::string("usr/VELK/") + carpeta),
                                  std::filesystem::copy_options::recursive, ec);
        }
    }
};

// The benchmark's drive, made on first use.
inline BancoUnidad &banco_unidad()
{
    static BancoUnidad u;
    return u;
}

// A plot folder (`planos`, a drive's \usr\VELK\PLANOS) given one font,
// "bnc" at size 10, whose 95 characters are all half as wide as high: the
// benchmarks that lay out texts measure them with it.
inline void banco_fuente_trazado(const std::filesystem::path &planos)
{
    std::filesystem::create_directories(planos);
    std::ofstream(planos / "TIPOFONT.TXT", std::ios::binary) << "Banco\r\nbnc,1,10\r\n";
    std::string f(88, '\0');
    auto pon16 = [&](size_t o, int v) { f[o] = char(v & 0xFF); f[o + 1] = char(v >> 8); };
    pon16(36, 32);
    pon16(38, 126);
    pon16(50, 5);
    f[72] = 88;
    pon16(82, 10);
    for (int c = 0; c <= 95; c++) f += std::string{char((c * 5) & 0xFF), char((c * 5) >> 8)};
    std::ofstream(planos / "bnc10.gft", std::ios::binary) << f;
}

// The drive of the benchmarks that draw: the build's catalogs (BRALDEN) and
// a plot folder with the font above; the plot folder's path.
inline std::filesystem::path banco_unidad_de_planos(const std::filesystem::path &construida)
{
    banco_unidad().copia_de_la_construida(construida, {"BRALDEN"});
    const std::filesystem::path planos = banco_unidad().en("usr/VELK/PLANOS");
    banco_fuente_trazado(planos);
    return planos;
}
