// materiales_prueba.h - fixtures of the materials tests: a drive holding the
// installed materials files of the build, and a small concrete-code file
// whose lines a test can break one at a time.
#pragma once

#include <filesystem>
#include <string>

#include "acerolam.h"
#include "datmater.h"
#include "prueba_informes.h"

// Each test on its own drive with the build's CONFIG folder; the materials
// record is empty at the start and at the end.
class PruebaMateriales : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        std::error_code ec;
        std::filesystem::path org = std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK" / "CONFIG";
        std::filesystem::path dst = unidad.en("usr/VELK/CONFIG");
        std::filesystem::create_directories(dst, ec);
        std::filesystem::copy(org, dst, std::filesystem::copy_options::recursive |
                                            std::filesystem::copy_options::overwrite_existing, ec);
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;   // the build's catalogs are the Spanish ones
        dmater_libera();
    }
    void TearDown() override
    {
        dmater_libera();
        Internacional.idioma = idioma_;
        PruebaRegistro::TearDown();
    }
    // Writes a file of the drive's CONFIG folder and reads it as code norma.
    void lee_texto(int norma, const std::string &texto, const char *nombre = "PRUEBA.DAT")
    {
        UnidadPrueba::escribe(unidad.en(std::string("usr/VELK/CONFIG/") + nombre), texto);
        dmater_lee_datmater_fichero(norma, (std::string("/usr/VELK/CONFIG/") + nombre).c_str());
    }

private:
    decltype(Internacional.idioma) idioma_ = 1;
};

// Anchorage (kind k, 1 + k in the table) or lap (k = -1) written in the small
// file for series s, dynamic case acc, diameter d and concrete h.
inline int prueba_longitud(int s, int acc, int k, int d, int h)
{
    return 200 + 10 * k + d + 5 * acc + h + 3 * s;
}

// Two concretes, two grades, two steels with two series:
//   steel S1 (series 0: "12", "16", "20"), compatible with both concretes;
//   steel S2 (series 1: "16", "25"), compatible with the first only.
// "12" of series 0 is usable neither in columns nor in shear walls.
// Codes 1 to 4 get anchorage and lap lines; codes 5 to 7 end after the
// column data.
inline std::string prueba_datmater(int norma, int sistema = 2)
{
    std::string t;
    t += std::to_string(sistema) + "\t1\t; unidades y version\n";
    t += "2\t1\t; hormigones\n";
    t += "\"HA-25\"\t25\t1.5\t27000\t\"primero\"\n";
    t += "\"HA-30\"\t30\t1.5\t28500\t\"segundo\"\n";
    t += "2\t; calidades\n";
    t += "\"G1\"\t400\t1.15\t200000\t\"DN\"\t0.65\n";
    t += "\"G2\"\t500\t1.15\t200000\t\"EF\"\t0.65\n";
    t += "2\t2\t; aceros\n";
    t += "\"S1\"\t400\t1.15\t200000\t\"DN\"\t1\t3\t1\t1\t2\n";
    t += "\"S2\"\t500\t1.15\t200000\t\"EF\"\t2\t2\t2\t2\n";
    t += "1\t1\t; compatibilidad S1\n";
    t += "1\t0\t; compatibilidad S2\n";
    t += "0.85\t; parabola\n0.8\t; rectangulo\n0.01\t; alargamiento\n0.9\t; pilares\n";
    t += "1\t15\t; formato\n";
    t += "0.05\t; cara\n";
    t += "0.004\t0.006\t; geo S1\n0.007\t0.008\t; geo S2\n";
    t += "0.1\t; mec\n0.04\t; max\n0.11\t; axil horm\n0.12\t; axil acero\n";
    for (int k = 0; k < 7; k++)
        for (int a = 0; a < 2; a++)
            t += std::to_string(0.001 * (k + 1)) + "\t" + std::to_string(0.001 * (k + 1) + 0.0001) + "\n";
    t += "; texto libre antes de la marca\n;#14\n;#\n;#15\n";
    t += "2\t; series\n";
    t += "3\t; serie 1\n";
    t += "1\t\"12\"\t12\t0.000113\n2\t\"16\"\t16\t0.000201\n3\t\"20\"\t20\t0.000314\n";
    t += "2\t; serie 2\n";
    t += "1\t\"16\"\t16\t0.000201\n2\t\"25\"\t25\t0.000491\n";
    t += "2\t; pilares serie 1\n";
    t += "1\t1\t1\t24\t1\t0\t0\t0\n";
    t += "2\t1\t0\t30\t1\t0.5\t0\t1\n";
    t += "1\t; pilares serie 2\n";
    t += "1\t0\t1\t28\t0\t0\t1\t0\n";
    if (norma >= 5) return t;
    const int numDiams[2] = {3, 2};
    for (int s = 0; s < 2; s++)
        for (int acc = 0; acc < 2; acc++)
            for (int k = 0; k < 10; k++)
                for (int d = 0; d < numDiams[s]; d++)
                    t += std::to_string(prueba_longitud(s, acc, k, d, 0)) + "\t" +
                         std::to_string(prueba_longitud(s, acc, k, d, 1)) + "\n";
    for (int s = 0; s < 2; s++)
        for (int acc = 0; acc < 2; acc++)
            for (int d = 0; d < numDiams[s]; d++) {
                if (s == 0 && d == 0) continue;   // "12": usable in neither
                if (s == 1 && d == 0) continue;   // lap lines of usable bars only
                int h1 = s == 1 ? 0 : prueba_longitud(s, acc, -1, d, 1);
                t += std::to_string(prueba_longitud(s, acc, -1, d, 0)) + "\t" + std::to_string(h1) + "\n";
            }
    return t;
}
