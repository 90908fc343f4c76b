// Tests of the stored joists, the special joists of a panel and the points
// with index.
#include "viguetas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "prueba_informes.h"
#include "prueba_planta.h"
#include "velkio.h"
#include "vigueta.h"

namespace {

// The tests build the bytes of one joist by hand, put them in the file the reader opens, and
// compare both the fields read and the bytes written back. The fixture's Lee and Graba go through
// that single file, so each call replaces what the previous one left. The layout depends on a
// format number that stays set between calls, and reading and writing must use the same one. The
// last test needs no file: it fills a panel's joist list in memory and searches it by kind code.
const char *const FICHERO = "\\usr\\VELK\\VIGUETAS.DAT";

class Viguetas : public PruebaPlanta {
protected:
    // The format outlives a test, so it is put back to 74; otherwise a test that leaves 44 set
    // would make the next one read 56-byte records with the old layout.
    void TearDown() override
    {
        vts_asigna_formato(74);
        PruebaPlanta::TearDown();
    }
    // Returns the whole file as bytes. The file must be closed before it is read back, or buffered
    // output could still be missing from the string.
    std::string Graba(const std::function<void(FILE *)> &graba) const
    {
        FILE *f = lc_fopen(FICHERO, "wb", "prueba", __LINE__);
        graba(f);
        lc_fclose(f);
        return UnidadPrueba::lee(unidad.en("usr/VELK/VIGUETAS.DAT"));
    }
    // The joist returned belongs to the caller, who frees it with vt_libera.
    vigueta_t *Lee(const std::string &bytes) const
    {
        UnidadPrueba::escribe(unidad.en("usr/VELK/VIGUETAS.DAT"), bytes);
        FILE *f = lc_fopen(FICHERO, "rb", "prueba", __LINE__);
        vigueta_t *vt = vts_lee_vigueta(f);
        lc_fclose(f);
        return vt;
    }
};

// D, F and U give the raw bytes of a value in the machine's own order, with no conversion.
std::string D(double d) { return std::string((const char *)&d, 8); }
std::string F(float f) { return std::string((const char *)&f, 4); }
std::string U(uint16_t u) { return std::string((const char *)&u, 2); }

// A stored joist built from the table for a format.
std::string Almacenada(uint16_t formato, double xo, double yo, double xe, double ye, float lo, float le,
                       uint16_t v0, uint16_t v1, uint16_t v2, int16_t tipo)
{
    // From format 64 on, the four coordinates take 8 bytes each instead of 4, so the record goes
    // from 40 to 56 bytes: 32 + 16 + 2 + 4 + 2.
    std::string b = formato >= 64 ? D(xo) + D(yo) + D(xe) + D(ye) : F((float)xo) + F((float)yo) + F((float)xe) + F((float)ye);
    b += F(0) + F(lo) + F(0) + F(le) + U(v0);
    // Before format 45 only the first of the three values is stored, which leaves 16 + 16 + 2 + 2
    // = 36 bytes.
    if (formato >= 45) b += U(v1) + U(v2);
    return b + U((uint16_t)tipo);
}

TEST_F(Viguetas, FormatosDeLaVigueta)
{
    struct Caso { uint16_t formato; size_t tam; uint16_t v1, v2; };
    // The formats sit on both sides of each change of layout, 63/64 and 44/45. With 44 the second
    // and third values are not in the record and must read as 0.
    const Caso casos[] = {{74, 56, 7, 8}, {64, 56, 7, 8}, {63, 40, 7, 8}, {45, 40, 7, 8}, {44, 36, 0, 0}};
    for (const Caso &c : casos) {
        vts_asigna_formato(c.formato);
        // The coordinates and lengths are exact in a float, so the 4-byte formats lose nothing and
        // the same expected values serve every case.
        std::string b = Almacenada(c.formato, 1.5, -2.25, 4.5, 6.0, 0.25f, -0.5f, 6, 7, 8, '3');
        ASSERT_EQ(b.size(), c.tam);
        vigueta_t *vt = Lee(b);
        EXPECT_DOUBLE_EQ(vt->org.x, 1.5) << c.formato;
        EXPECT_DOUBLE_EQ(vt->org.y, -2.25);
        EXPECT_DOUBLE_EQ(vt->ext.x, 4.5);
        EXPECT_DOUBLE_EQ(vt->ext.y, 6.0);
        EXPECT_EQ(vt->longOrg, 250);
        EXPECT_EQ(vt->longExt, -500);
        EXPECT_EQ(vt->valor[0], 6);
        EXPECT_EQ(vt->valor[1], c.v1) << c.formato;
        EXPECT_EQ(vt->valor[2], c.v2);
        EXPECT_EQ(vt_id(vt), '3');
        EXPECT_EQ(Graba([&](FILE *f) { vts_graba_vigueta(vt, f); }),
                  Almacenada(c.formato, 1.5, -2.25, 4.5, 6.0, 0.25f, -0.5f, 6, c.v1, c.v2, '3'))
            << c.formato;
        vt_libera(vt);
    }
}

TEST_F(Viguetas, LongitudesLimitadasYTipoNegativo)
{
    struct Caso { float almacenada; int16_t mm; };
    // Lengths are stored in metres and kept in millimetres, held to 32000 either way: 40 m gives
    // 32000, while 31.5 m passes as 31500. A NaN must become 0, and infinity the upper limit.
    const Caso casos[] = {{40.f, 32000}, {-50.f, -32000}, {31.5f, 31500}, {NAN, 0}, {INFINITY, 32000}};
    for (const Caso &c : casos) {
        vigueta_t *vt = Lee(Almacenada(74, 0, 0, 1, 0, c.almacenada, c.almacenada, 0, 0, 0, -3));
        EXPECT_EQ(vt->longOrg, c.mm) << c.almacenada;
        EXPECT_EQ(vt->longExt, c.mm);
        EXPECT_EQ(vt_id(vt), (char)-3);
        std::string b = Graba([&](FILE *f) { vts_graba_vigueta(vt, f); });
        // The kind takes the last two bytes of the 56, from offset 54.
        EXPECT_EQ(b.substr(54), U((uint16_t)-3));   // sign-extended
        vt_libera(vt);
    }
}

// The joist mark lives in memory: a copy keeps it, the stored joist is the
// same bytes with or without it and reads back unmarked.
TEST_F(Viguetas, LaMarcaNoSeGrabaYLaCopiaLaConserva)
{
    vigueta_t *vt = Lee(Almacenada(74, 0, 0, 2, 0, 0, 0, 1, 2, 3, '3'));
    EXPECT_FALSE(vt_marca(vt));
    // Written before the mark is set, as the reference for the marked joist's bytes.
    const std::string sin = Graba([&](FILE *f) { vts_graba_vigueta(vt, f); });
    vt_asigna_marca(CIERTO, vt);
    vigueta_t *copia = vt_copia(vt);
    EXPECT_TRUE(vt_marca(copia));
    EXPECT_EQ(Graba([&](FILE *f) { vts_graba_vigueta(vt, f); }), sin);
    vigueta_t *leida = Lee(sin);
    EXPECT_FALSE(vt_marca(leida));
    vt_asigna_marca(FALSO, copia);
    EXPECT_FALSE(vt_marca(copia));
    for (vigueta_t *v : {vt, copia, leida}) vt_libera(v);
}

TEST_F(Viguetas, IgualacionFueraDeRangoSeRechaza)
{
    // Coordinates of 99998 in size are still accepted for kind '5'.
    vigueta_t *vt = Lee(Almacenada(74, 99998., 0, -99998., 5, 0, 0, 0, 0, 0, '5'));
    EXPECT_EQ(vt_id(vt), '5');
    vt_libera(vt);
    vt = Lee(Almacenada(74, 123456., 0, 0, 0, 0, 0, 0, 0, 0, '3'));   // not an equalization joist
    vt_libera(vt);
    // For these four kinds a coordinate of -99999 ends the program with code 4 and a message
    // naming the file. EXPECT_EXIT runs the block in a child process, so the exit does not stop
    // the other tests.
    for (char tipo : {'0', '1', '5', '6'}) {
        EXPECT_EXIT(
            {
                prueba_omite(1);
                Lee(Almacenada(74, 0, 0, 0, -99999., 0, 0, 0, 0, 0, tipo));
            },
            ::testing::ExitedWithCode(4), "VIGUETAS.DAT");
    }
}

TEST_F(Viguetas, ViguetasEspecialesYPuntosConIndice)
{
    planta_uni_t *pl = planta();
    panyo_t *pa = panyo(PANYO_HUECO, {});
    (void)pl;
    // With no joists in the panel the search gives NULL.
    EXPECT_EQ(pa_primera_vigueta_7(pa), nullptr);
    vigueta_t d{};
    const char tipos[] = {'3', ':', '7', '7'};
    vigueta_t *v[4];
    for (int i = 0; i < 4; i++) {
        d.vt_id = tipos[i];
        v[i] = vt_crea(&d);
        // Adding at the tail keeps the list in the order of the array, so of the two '7' joists
        // v[2] comes first and is the one expected.
        l_insertar_cola(v[i], pa_viguetas(pa));
    }
    EXPECT_EQ(pa_primera_vigueta_7(pa), v[2]);
    EXPECT_EQ(pa_primera_vigueta_dos_puntos(pa), v[1]);
    punto_indice_t r = {12, {3., 4.}};
    EXPECT_EQ(pti_indice(&r), 12);
    // The point is returned by address inside the record, not as a copy.
    EXPECT_EQ(pti_punto(&r), &r.punto);
}

}  // namespace
