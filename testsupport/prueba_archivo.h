// prueba_archivo.h - an old options archive ARCHIVO.DAT built byte by byte,
// for the tests of the prestressed options it holds.
//
// The archive (velkb2c.h) is laid out in 256-byte sectors: sector 0 holds
// the directory (byte 1: one directory sector; the entry of "OPCION  " at
// bytes 16 to 31 with its first sector b = 1, big-endian), and the file
// "OPCION  " holds the fields of pret_ant.h from sector b + 1 on, 16-bit
// values big-endian.  A count left at -1 is the size of its list; another
// value is stored as it is (a damaged archive).  Header only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct prueba_pret_tipo_t {
    std::string nombre;   // up to 4 characters
    int area_mm2, fck_destesar, min_bovedillas;
};

struct prueba_pret_familia_t {
    std::string nombre;   // up to 6 characters
    int alma, canto_tacon, descuelgue;   // units of 5 mm
    int fck, gamma_c_x100;
    int sep_bovedillas_mm;
    std::vector<prueba_pret_tipo_t> tipos;
    int num_tipos = -1;
};

struct prueba_pret_archivo_t {
    int tension_rotura, limite_elastico, coef_seguridad_x100;
    int fy_estribos, gamma_s_estribos_x100;
    int diam_min_mm, sep_max_cm;
    std::vector<prueba_pret_familia_t> familias;
    int num_familias = -1;
};

// The bytes of an archive whose "OPCION  " file holds a.
inline std::string prueba_archivo_opcion(const prueba_pret_archivo_t &a)
{
    const int b = 1;
    const int nf = a.num_familias >= 0 ? a.num_familias : (int)a.familias.size();
    const int sectores = b + 33 + (int)a.familias.size();
    std::string s((size_t)sectores * 256, '\0');
    auto pon1 = [&](int sector, int offset, int v) { s[(size_t)sector * 256 + offset - 1] = (char)(v & 0xFF); };
    auto pon2 = [&](int sector, int offset, int v) {
        pon1(sector, offset, v >> 8);
        pon1(sector, offset + 1, v);
    };
    auto pon_texto = [&](int sector, int offset, const std::string &t, size_t ancho) {
        for (size_t i = 0; i < ancho; i++) pon1(sector, offset + (int)i, i < t.size() ? t[i] : ' ');
    };
    // the directory
    pon1(0, 2, 1);
    pon1(0, 17, 16);
    pon2(0, 19, b);
    pon_texto(0, 25, "OPCION  ", 8);
    // the file
    pon2(b + 1, 199, a.tension_rotura);
    pon2(b + 1, 201, a.limite_elastico);
    pon2(b + 1, 203, a.coef_seguridad_x100);
    pon2(b + 1, 205, a.fy_estribos);
    pon2(b + 1, 207, a.gamma_s_estribos_x100);
    pon1(b + 1, 209, a.diam_min_mm);
    pon1(b + 1, 210, a.sep_max_cm);
    pon1(b + 32, 256, nf);
    for (size_t n = 1; n <= a.familias.size(); n++) {
        const prueba_pret_familia_t &f = a.familias[n - 1];
        const int sector = b + 31 + (int)n;
        pon_texto(sector, 1, f.nombre, 6);
        pon1(sector, 7, f.alma);
        pon1(sector, 8, f.canto_tacon);
        pon1(sector, 9, f.descuelgue);
        pon2(sector, 10, f.fck);
        pon1(sector, 12, f.gamma_c_x100);
        pon1(sector, 20, f.num_tipos >= 0 ? f.num_tipos : (int)f.tipos.size());
        pon2(sector, 181, f.sep_bovedillas_mm);
        for (size_t t = 1; t <= f.tipos.size() && t <= 19; t++) {
            const prueba_pret_tipo_t &ti = f.tipos[t - 1];
            pon_texto(sector, 8 * (int)t + 14, ti.nombre, 4);
            pon2(sector, 8 * (int)t + 18, ti.area_mm2);
            pon2(sector, 8 * (int)t + 20, ti.fck_destesar);
            pon1(sector, (int)t + 182, ti.min_bovedillas);
        }
    }
    return s;
}
