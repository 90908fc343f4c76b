// Tests of the job's deflection file: the beam records of versions 1 and 2,
// the abscissae of the runs, the curves over the scale, a too new version,
// a missing file and damaged counts and offsets.
#include "flj.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "obrapath.h"
#include "prueba_informes.h"
#include "prueba_obra.h"
#include "velkdir.h"
#include "velkstr.h"

namespace {

// Builds small deflection files in memory, writes them to the path derived from OBRA and checks
// what the reader returns. fichero_t makes the bytes, with one field for each value a case may
// damage, and the fixture puts them on disk. The reader takes no handle, so the open file and the
// curves last read are state shared by its calls: flj_abre comes before a read, and flj_valor
// after a read that was given a buffer.
#define OBRA "C:\\usr\\VELK\\Q8W\\DATOS\\CASA.q8e"

// Version 1, two beams of the frame of table base 0 (entries at 2 and 6):
// beam 1 from 1 to 5, beam 2 from 2 to 6; 5 points, runs (3, 0.5) and
// (2, 1.0) from 0; scale 100; curves 250 i and -100 i; bytes AB CD.
const BYTE k_version1[] = {
    0x01, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x42, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00,
    0xA0, 0x40, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x03, 0x00, 0x00, 0x00, 0x3F, 0x02,
    0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x59, 0x40, 0xFA, 0x00, 0x9C, 0xFF,
    0xF4, 0x01, 0x38, 0xFF, 0xEE, 0x02, 0xD4, 0xFE, 0xE8, 0x03, 0x70, 0xFE, 0xE2, 0x04, 0x0C, 0xFE,
    0xAB, 0xCD, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0xC0, 0x40, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x02, 0x00, 0x03, 0x00, 0x00, 0x00, 0x3F, 0x02, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x59, 0x40, 0xFA, 0x00, 0x9C, 0xFF, 0xF4, 0x01, 0x38, 0xFF, 0xEE, 0x02, 0xD4, 0xFE,
    0xE8, 0x03, 0x70, 0xFE, 0xE2, 0x04, 0x0C, 0xFE, 0xAB, 0xCD,
};

// The same file in any version, with the pieces a case damages.
struct fichero_t {
    // The defaults agree with each other: the runs cover 3 + 2 = 5 points, which is n, and the
    // scale is not 0. A case changes one field to break that agreement.
    int16_t version = 2;
    int16_t n = 5;
    std::vector<std::pair<int8_t, float>> runs = {{3, 0.5f}, {2, 1.0f}};
    double escala = 100;
    int16_t num_runs = INT16_MIN;   // INT16_MIN: the runs' count
    int32_t desplaza_registro = 0;   // added to the first table entry

    std::vector<BYTE> bytes() const
    {
        // Both records are built before the header, because the second table entry depends on the
        // size of the first record.
        std::vector<BYTE> regs[2];
        for (int k = 0; k < 2; k++) {
            std::vector<BYTE> &r = regs[k];
            // Appends a value as it lies in memory, so the result matches the byte order of
            // k_version1 only on a little-endian host.
            auto pon = [&r](const void *p, size_t t) {
                r.insert(r.end(), (const BYTE *)p, (const BYTE *)p + t);
            };
            const float ini = 1.0f + k, fin = 5.0f + k, x0 = 0;
            pon(&ini, 4);
            pon(&fin, 4);
            if (version >= 2) {
                // From version 2 on, 16 doubles and a marker byte stand between the ends and the
                // point count: 129 bytes more, which takes a record with the default runs from 56
                // to 185 bytes.
                const double v[4] = {11, 12, 13, 14};
                pon(v, sizeof v);
                for (int p = 0; p < 3; p++) {
                    const double par[4] = {1.0 + p, 0.1 + p, -1.0 - p, 0.2 + p};
                    pon(par, sizeof par);
                }
                r.push_back(1);
            }
            pon(&n, 2);
            pon(&x0, 4);
            // An override changes the stored count alone; the runs are still written in full.
            // INT16_MIN means no override, so a case cannot store that value.
            const int16_t nr = num_runs != INT16_MIN ? num_runs : (int16_t)runs.size();
            pon(&nr, 2);
            for (const auto &run : runs) {
                // Count and step are written separately to give 5 packed bytes; copying the whole
                // pair would bring in its padding.
                pon(&run.first, 1);
                pon(&run.second, 4);
            }
            pon(&escala, 8);
            // With n = -1 no point is written; with n = 30000 all of them are, while the runs
            // still cover only 5.
            for (int i = 0; i < n; i++) {
                const int16_t a = (int16_t)(250 * (i + 1)), b = (int16_t)(-100 * (i + 1));
                pon(&a, 2);
                pon(&b, 2);
            }
            r.push_back(0xAB);
            r.push_back(0xCD);
        }
        std::vector<BYTE> f;
        f.push_back((BYTE)(version & 0xFF));
        f.push_back((BYTE)(version >> 8));
        // Offsets count from the start of the file: 10 is the 2-byte version plus two 4-byte
        // entries. In version 1 the second is 10 + 56 = 66, the 0x42 of k_version1. The shift is
        // applied afterwards and moves the entry of beam 1 only.
        uint32_t off[2] = {10, (uint32_t)(10 + regs[0].size())};
        off[0] += (uint32_t)desplaza_registro;
        for (uint32_t o : off)
            for (int i = 0; i < 4; i++) f.push_back((BYTE)(o >> (8 * i)));
        for (const auto &r : regs) f.insert(f.end(), r.begin(), r.end());
        return f;
    }
};

class Flj : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        std::filesystem::create_directories(unidad.en("usr/VELK/Q8W/DATOS"));
    }
    void TearDown() override
    {
        // The tests that read versions 1 and 2 leave the file open, so it is closed here, before
        // the base class tears down.
        flj_libera();
        flj_cierra();
        PruebaObra::TearDown();
    }
    void escribe(const std::vector<BYTE> &b)
    {
        opath_crea_carpeta(OBRA, "RES");
        char *n = opath_fichero_obra_res(OBRA, ".FLJ");
        char sis[VELK_MAX_PATH];
        vdir_ruta_sistema(n, sis);
        // The name is the caller's to free, and is no longer needed once sis holds the system
        // path.
        cad_libera(n);
        FILE *f = fopen(sis, "wb");
        // A failed assertion returns from this function only; the calling test goes on.
        ASSERT_NE(f, nullptr);
        fwrite(b.data(), 1, b.size(), f);
        fclose(f);
    }
};

TEST_F(Flj, Version1SinValoresNiPares)
{
    escribe(std::vector<BYTE>(k_version1, k_version1 + sizeof k_version1));
    fichero_t v1;
    v1.version = 1;
    // Ties the builder to the bytes written by hand, so that the other tests can rely on its
    // layout.
    EXPECT_EQ(v1.bytes(), std::vector<BYTE>(k_version1, k_version1 + sizeof k_version1));
    ASSERT_TRUE(flj_abre(OBRA));
    int16_t n = 0;
    float ini = 0, fin = 0;
    BYTE buf[2] = {0, 0};
    // The starting values differ from any expected result: v1o and v2o must become 0, while sup
    // must keep its -7.
    double v1o = -1, v2o = -1, sup[3] = {-7, -7, -7}, xs[3] = {-7, -7, -7};
    const flj_extra_t extra = {NULL, NULL, sup, xs, NULL, NULL, NULL};
    ASSERT_TRUE(flj_lee_viga_completa(2, 0, &n, &ini, &fin, buf, &v1o, &v2o, &extra));
    EXPECT_EQ(ini, 2.0f);
    EXPECT_EQ(fin, 6.0f);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(v1o, 0);
    EXPECT_EQ(v2o, 0);
    EXPECT_EQ(sup[0], -7);   // left untouched before version 2
    EXPECT_EQ(buf[0], 0xAB);
    EXPECT_EQ(buf[1], 0xCD);
}

TEST_F(Flj, Version2ConRunsYEscala)
{
    escribe(fichero_t().bytes());
    ASSERT_TRUE(flj_abre(OBRA));
    int16_t n = 0;
    float ini = 0, fin = 0;
    BYTE buf[2];
    double v1 = 0, v2 = 0, v3 = 0, sup[3], xs[3], inf[3], xi[3];
    BYTE marca = 0;
    const flj_extra_t extra = {&v3, NULL, sup, xs, inf, xi, &marca};
    ASSERT_TRUE(flj_lee_viga_completa(1, 0, &n, &ini, &fin, buf, &v1, &v2, &extra));
    EXPECT_EQ(ini, 1.0f);
    EXPECT_EQ(v1, 11);
    EXPECT_EQ(v2, 12);
    EXPECT_EQ(v3, 13);
    // sup takes the first double of each group of four and xi the last: 1.0 + 2 = 3.0 and 0.2 + 1
    // = 1.2.
    EXPECT_EQ(sup[2], 3.0);
    EXPECT_EQ(xi[1], 1.2);
    EXPECT_EQ(marca, 1);
    ASSERT_EQ(n, 5);
    // A run of 3 points has 2 steps, and the next run starts again at the abscissa where it ended:
    // 0, 0.5, 1.0, then 1.0, 2.0.
    const float x[5] = {0, 0.5f, 1.0f, 1.0f, 2.0f};
    for (int i = 1; i <= 5; i++) EXPECT_FLOAT_EQ(flj_valor(1, i), x[i - 1]) << i;
    EXPECT_FLOAT_EQ(flj_valor(12, 1), 2.5f);   // 250 / 100
    EXPECT_FLOAT_EQ(flj_valor(13, 5), -5.0f);
    // without the buffer the curves are not read
    EXPECT_TRUE(flj_lee_viga(2, 0, &n, &ini, &fin, NULL, NULL, NULL));
    EXPECT_EQ(ini, 2.0f);
}

TEST_F(Flj, VersionNuevaFicheroQueFaltaYDatosDanyados)
{
    fichero_t v3;
    // The body is laid out as in version 2 and only the number in the header differs, so the
    // refusal has to come from that number.
    v3.version = 3;
    escribe(v3.bytes());
    auto cajas = prueba_informes([] { EXPECT_FALSE(flj_abre(OBRA)); });
    EXPECT_EQ(cajas.size(), 1u);
    float ini, fin;
    EXPECT_FALSE(flj_lee_viga(1, 0, NULL, &ini, &fin, NULL, NULL, NULL));

    cajas = prueba_informes([] { EXPECT_FALSE(flj_abre("C:\\usr\\VELK\\Q8W\\DATOS\\OTRA.q8e")); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("OTRA"), std::string::npos);

    struct caso_t {
        const char *nombre;
        std::function<void(fichero_t &)> dana;
    };
    // Against n = 5, "runs de mas" adds up to 6 points and "runs de menos" to 3.
    const std::vector<caso_t> casos = {
        {"N negativo", [](fichero_t &f) { f.n = -1; }},
        {"R negativo", [](fichero_t &f) { f.num_runs = -2; }},
        {"run negativo", [](fichero_t &f) { f.runs = {{-3, 0.5f}, {2, 1.0f}}; }},
        {"runs de mas", [](fichero_t &f) { f.runs = {{3, 0.5f}, {3, 1.0f}}; }},
        {"runs de menos", [](fichero_t &f) { f.runs = {{3, 0.5f}}; }},
        {"escala 0", [](fichero_t &f) { f.escala = 0; }},
        {"registro fuera del fichero", [](fichero_t &f) { f.desplaza_registro = 100000; }},
        {"N enorme", [](fichero_t &f) { f.n = 30000; }},
    };
    for (const caso_t &c : casos) {
        fichero_t f;
        c.dana(f);
        escribe(f.bytes());
        // Opening must succeed even with a damaged record or offset; the damage shows when the
        // beam is read.
        ASSERT_TRUE(flj_abre(OBRA)) << c.nombre;
        BYTE buf[2];
        int16_t n;
        // The buffer is passed so that the read takes in the curves as well.
        cajas = prueba_informes([&] { EXPECT_FALSE(flj_lee_viga(1, 0, &n, &ini, &fin, buf, NULL, NULL)) << c.nombre; });
        EXPECT_EQ(cajas.size(), 1u) << c.nombre;
        flj_cierra();
    }
    // a table entry past the end, a base of -1
    escribe(fichero_t().bytes());
    // This file has 10 + 2 x 185 = 380 bytes. The entry of beam 500 would lie at 2 + 4 x 499 =
    // 1998, and base -1 puts that of beam 1 before the table.
    ASSERT_TRUE(flj_abre(OBRA));
    cajas = prueba_informes([&] {
        EXPECT_FALSE(flj_lee_viga(500, 0, NULL, &ini, &fin, NULL, NULL, NULL));
        EXPECT_FALSE(flj_lee_viga(1, -1, NULL, &ini, &fin, NULL, NULL, NULL));
    });
    EXPECT_EQ(cajas.size(), 2u);
}

}  // namespace
