// Tests of the rectangular-slab mark read from the mesh list.
#include "losarect.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "prueba_informes.h"
#include "velkconf.h"
#include "velkio.h"
#include "velktxt.h"

namespace {

// The design code is a program-wide setting that each read changes, so the fixture keeps the value
// found at construction and puts it back after the test.
class Losarect : public PruebaCajas {
protected:
    void TearDown() override
    {
        Internacional.norma = norma_;
        PruebaCajas::TearDown();
    }
    // Reads one mark of a list holding texto, then the line "FIN" that follows.
    BOOL lee(const std::string &texto, int norma, char tipo, BOOL malla, uint16_t *rect, double *luz,
             std::string *siguiente)
    {
        // The code must be set before the read, since the reader takes it from the global setting
        // and not from an argument.
        Internacional.norma = norma;
        UnidadPrueba::escribe(unidad.en("ARMMALL.TMP"), texto + "FIN\r\n");
        FILE *f = lc_fopen("\\ARMMALL.TMP", "rb", "prueba (LOSAS)", __LINE__);
        // The 4 is the slab number, which the refusal reasons must name as "slab 4".
        BOOL r = lc_lee_losa_rectangular(f, tipo, malla, 4, rect, luz);
        char linea[64] = "";
        // Reading the next line shows how many lines the mark used up: anything but "FIN" means
        // too few or too many. After a refusal the position does not matter and siguiente stays
        // empty.
        if (r) txt_lee_linea(f, linea, sizeof linea);
        *siguiente = linea;
        lc_fclose(f);
        return r;
    }
    int32_t norma_ = Internacional.norma;
};

TEST_F(Losarect, MarcaYLuzSegunLaLosaYLaNorma)
{
    // Codes 3 and 6 keep the mark and the span, codes 1 and 2 give zeros. The span must still be
    // read under those two, or the next slab's mark would be taken from the span's line. The 24.99
    // case sits just under the limit, as 25 is refused.
    struct caso {
        const char *texto;
        int norma;
        char tipo;
        BOOL malla;
        uint16_t rect;
        double luz;
    } casos[] = {
        {"R\r\n4.5\r\n", 3, 'L', CIERTO, 1, 4.5},
        {"R\r\n24.99\r\n", 6, 'L', CIERTO, 1, 24.99},
        {"R\r\n4.5\r\n", 2, 'L', CIERTO, 0, 0.},   // code 2: span read, mark dropped
        {"R\r\n4.5\r\n", 1, 'L', CIERTO, 0, 0.},
        {"G\r\n", 5, 'L', CIERTO, 0, 0.},
        {"", 3, 'R', CIERTO, 0, 0.},                // a waffle reads no line
        {"", 3, 'L', FALSO, 0, 0.},                 // nor a slab of another mesh
    };
    for (const caso &c : casos) {
        // Neither 9 nor -1 is an expected result, so the zeros checked below prove that the reader
        // sets both outputs even when it reads no line.
        uint16_t rect = 9;
        double luz = -1.;
        std::string siguiente;
        ASSERT_TRUE(lee(c.texto, c.norma, c.tipo, c.malla, &rect, &luz, &siguiente)) << lc_motivo_losa_rectangular();
        EXPECT_EQ(rect, c.rect) << c.texto << c.norma;
        EXPECT_EQ(luz, c.luz) << c.texto << c.norma;
        EXPECT_EQ(siguiente, "FIN") << c.texto << c.norma;   // the list stays in step
    }
}

TEST_F(Losarect, MarcasYLucesMalasSeRechazanNombrandoLaLosa)
{
    // Each reason must name what was wrong as well as the slab. Code 8 is refused even with the
    // mark "G", which has no span to check.
    struct caso {
        const char *texto;
        int norma;
        const char *motivo;
    } casos[] = {
        {"X\r\n", 3, "mark 'X'"},
        {"R\r\n25\r\n", 3, "span 25"},
        {"R\r\n-1\r\n", 6, "span -1"},
        {"R\r\n25\r\n", 2, "span 25"},   // refused under every code
        {"G\r\n", 8, "code 8"},
    };
    for (const caso &c : casos) {
        uint16_t rect = 9;
        double luz = -1.;
        std::string siguiente;
        EXPECT_FALSE(lee(c.texto, c.norma, 'L', CIERTO, &rect, &luz, &siguiente)) << c.texto;
        // A refusal also clears both outputs, so a caller that goes on sees a slab with no mark
        // and not the values left from the slab before.
        EXPECT_EQ(rect, 0);
        EXPECT_EQ(luz, 0.);
        std::string m = lc_motivo_losa_rectangular();
        EXPECT_NE(m.find("slab 4"), std::string::npos) << m;
        EXPECT_NE(m.find(c.motivo), std::string::npos) << m;
    }
}

}  // namespace

namespace {

// The rectangular-slab listing file of a mesh, in the job's temporary folder.
class ListadoRectangulares : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        Internacional.idioma = 1;   // reports in the settings' language
        std::filesystem::create_directories(unidad.en("OBRAS"));
    }
    void TearDown() override
    {
        Internacional.idioma = idioma_;
        PruebaCajas::TearDown();
    }
    int32_t idioma_ = Internacional.idioma;
    static constexpr const char *kObra = "\\OBRAS\\CASA.Q8E";
    // The listing's path comes from the job's: the extension gives way to a .TMP folder, and the
    // mesh number 7 is written with three digits.
    std::filesystem::path ruta() { return unidad.en("OBRAS/CASA.TMP/LLR007.DAT"); }
    std::string bytes() { return UnidadPrueba::lee(ruta()); }
    // Writes a header of count 0, the records, then the header again.
    void graba(const std::vector<llr_datos_t> &registros)
    {
        FILE *f = llr_abre_fichero(kObra, 7, "wb");
        ASSERT_NE(f, nullptr);
        llr_graba_cabecera(f, 0);
        for (const llr_datos_t &d : registros) llr_graba_datos(&d, f);
        // Without going back to the start, the second header would be added after the last record
        // and the file would keep its count of 0.
        fseek(f, 0, SEEK_SET);
        llr_graba_cabecera(f, (uint16_t)registros.size());
        llr_cierra_fichero(f);
    }
    // Reads the file back: FALSO when its header is refused.
    BOOL lee(uint16_t *version, std::vector<llr_datos_t> *registros)
    {
        FILE *f = llr_abre_fichero(kObra, 7, "rb");
        if (f == nullptr) return FALSO;
        uint16_t n = 0;
        const BOOL bien = llr_lee_cabecera(f, version, &n);
        for (uint16_t i = 0; bien && i < n; i++) {
            llr_datos_t d{};
            llr_datos(&d, f, FALSO);
            registros->push_back(d);
        }
        llr_cierra_fichero(f);
        return bien;
    }
    // The values are given in the structure's order, with the depth 0.25 before the abscissas,
    // which is not the file's order. They all differ, so two swapped fields would show up in the
    // checks.
    static llr_datos_t registro()
    {
        return llr_datos_t{3, 12, 'V', 0.25, 1.5, 6.0, -7.25, 4.5, -6.0, -1.0};
    }
    // Low byte first: 12 gives the bytes 0C 00.
    static std::string u16(unsigned v) { return std::string{(char)(v & 0xFF), (char)(v >> 8)}; }
    static std::string dbl(double v)
    {
        std::string s(8, '\0');
        std::memcpy(s.data(), &v, 8);   // the build's machines are little-endian
        return s;
    }
};

TEST_F(ListadoRectangulares, CabeceraYRegistrosByteAByte)
{
    graba({});
    // A first word of 65535 marks the form with a version; the version and the count follow it.
    EXPECT_EQ(bytes(), u16(65535) + u16(1) + u16(0));   // 6 bytes with no records

    const llr_datos_t d = registro();
    graba({d, d});
    // grupo, losa, HoV, then the doubles in the file's order: the two
    // abscissas before the depth.
    const std::string uno = u16(3) + u16(12) + "V" + dbl(1.5) + dbl(6.0) + dbl(0.25) + dbl(-7.25) + dbl(4.5) +
                            dbl(-6.0) + dbl(-1.0);
    // Two 16-bit numbers, one letter and seven doubles: 4 + 1 + 56 = 61 bytes, with no padding
    // between them.
    ASSERT_EQ(uno.size(), 61u);
    EXPECT_EQ(bytes(), u16(65535) + u16(1) + u16(2) + uno + uno);

    uint16_t version = 9;
    std::vector<llr_datos_t> leidos;
    ASSERT_TRUE(lee(&version, &leidos)) << llr_motivo();
    EXPECT_EQ(version, 1);
    ASSERT_EQ(leidos.size(), 2u);
    EXPECT_EQ(leidos[1].grupo, 3);
    EXPECT_EQ(leidos[1].losa, 12);
    EXPECT_EQ(leidos[1].HoV, 'V');
    EXPECT_EQ(leidos[1].canto, 0.25);
    EXPECT_EQ(leidos[1].abscIni, 1.5);
    EXPECT_EQ(leidos[1].abscFin, 6.0);
    EXPECT_EQ(leidos[1].momNegIni, -7.25);
    EXPECT_EQ(leidos[1].momPos, 4.5);
    EXPECT_EQ(leidos[1].momNegFin, -6.0);
    EXPECT_EQ(leidos[1].momNegCentro, -1.0);

    // The old form: the count alone, version 0.
    UnidadPrueba::escribe(ruta(), u16(1) + uno);
    leidos.clear();
    ASSERT_TRUE(lee(&version, &leidos)) << llr_motivo();
    EXPECT_EQ(version, 0);
    ASSERT_EQ(leidos.size(), 1u);
    EXPECT_EQ(leidos[0].momPos, 4.5);
}

TEST_F(ListadoRectangulares, FicherosDanyadosSeRechazanPorNombre)
{
    const std::string uno = std::string(61, '\0');
    // The sizes follow from 61-byte records. With the 6-byte header two records need 128 bytes and
    // the file has 67; in the old form, with its 2-byte count, three need 185 and the file has
    // 124. A file of 65535 and one more byte ends inside its header.
    struct caso {
        std::string contenido;
        const char *motivo;
    } casos[] = {
        {u16(65535) + "\x01", "3 bytes are too few"},
        {"", "0 bytes are too few"},
        {"\x05", "1 bytes are too few"},
        {u16(65535) + u16(1) + u16(2) + uno, "2 records do not fit in 67 bytes"},
        {u16(3) + uno + uno, "3 records do not fit in 124 bytes"},
        {u16(65535) + u16(2) + u16(0), "version 2 is newer than 1"},
    };
    for (const caso &c : casos) {
        UnidadPrueba::escribe(ruta(), c.contenido);
        uint16_t version = 9;
        std::vector<llr_datos_t> leidos;
        // The helper also returns FALSO when the file cannot be opened, so the reason is checked
        // as well, to be sure that it was the header that was refused.
        EXPECT_FALSE(lee(&version, &leidos)) << c.motivo;
        EXPECT_TRUE(leidos.empty());
        const std::string m = llr_motivo();
        EXPECT_NE(m.find("LLR007.DAT"), std::string::npos) << m;
        EXPECT_NE(m.find(c.motivo), std::string::npos) << m;
    }
    // A missing file is not opened for reading.
    std::filesystem::remove(ruta());
    EXPECT_EQ(llr_abre_fichero(kObra, 7, "rb"), nullptr);
}

// Written in debug mode every value carries its letter, and the reader
// follows the file.
TEST_F(ListadoRectangulares, ModoDepuracionConLetras)
{
    // The variable must be set before the file is written, as it changes the bytes that go out.
    unidad.pon("GRABARCONDEBUG", "1");
    graba({});
    EXPECT_EQ(bytes(), "u" + u16(65535) + "u" + u16(1) + "u" + u16(0));
    graba({registro()});
    const std::string b = bytes();
    // One letter per value: the header grows from 6 to 9 bytes with its three numbers, and the
    // record from 61 to 71 with its ten fields.
    ASSERT_EQ(b.size(), 9u + 71u);
    EXPECT_EQ(b.substr(9, 6), "u" + u16(3) + "u" + u16(12));
    // The two numbers take 3 bytes each with their letters, so the slab's direction starts at 9 +
    // 6 = 15, and the 'd' after it belongs to the first double.
    EXPECT_EQ(b.substr(15, 3), "bVd");
    uint16_t version = 0;
    std::vector<llr_datos_t> leidos;
    ASSERT_TRUE(lee(&version, &leidos)) << llr_motivo();
    ASSERT_EQ(leidos.size(), 1u);
    // The last double of the record comes out right only if the letter before every earlier value
    // was skipped.
    EXPECT_EQ(leidos[0].momNegCentro, -1.0);
    EXPECT_EQ(leidos[0].canto, 0.25);
}

}  // namespace
