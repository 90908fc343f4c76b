// The reinforcement tables: installed files of every kind and code, their
// text and job-file forms, the search for the first table, the comparison
// with the installed tables, the wall check and the slab options.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "datmater.h"
#include "plat_caja.h"
#include "prueba_informes.h"
#include "tabarmlo.h"
#include "tabfich.h"
#include "tablas.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

namespace fs = std::filesystem;

namespace {

// A drive with the build's CONFIG folder (materials and installed tables)
// and slab options; the materials of code 1 read.
class Tablas : public PruebaRegistro {
protected:
    // Each test works on its own copy of the installed tables and option files, so it can rename,
    // damage or delete them freely. The base set-up runs first, before unidad is used to build
    // paths. The two folders are created before the copies, since copy_file does not create a
    // missing parent folder.
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        std::error_code ec;
        fs::path raiz = fs::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK";
        fs::create_directories(unidad.en("usr/VELK/CONFIG"), ec);
        fs::create_directories(unidad.en("usr/VELK/BRALDEN"), ec);
        fs::copy(raiz / "CONFIG", unidad.en("usr/VELK/CONFIG"),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
        // One option file per design code: n = 3 gives OPCLOSAS.N03. The codes go from 1 to 7, the
        // same range the table tests run through.
        for (int n = 1; n <= 7; n++) {
            char nombre[32];
            snprintf(nombre, sizeof nombre, "OPCLOSAS.N%02d", n);
            fs::copy_file(raiz / "BRALDEN" / nombre, unidad.en(std::string("usr/VELK/BRALDEN/") + nombre),
                          fs::copy_options::overwrite_existing, ec);
        }
        // The tests compare message texts word for word, so the language is fixed at 1 and the
        // earlier value kept for TearDown. This comes before the materials are read and before a
        // test can show a box.
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;
        dmater_libera();
        lee_materiales(1);
    }
    // Undoes SetUp in reverse order: the materials are freed and the language restored before the
    // base class takes down what it set up. After this s points at freed materials and must not be
    // used.
    void TearDown() override
    {
        dmater_libera();
        Internacional.idioma = idioma_;
        PruebaRegistro::TearDown();
    }
    // Reads the materials of one design code into the global DatMater and points s at its first
    // series. The old materials are freed first, so a series pointer taken before the call is
    // stale afterwards. A test that changes code calls this before it loads tables, because the
    // loaders take s.
    void lee_materiales(int norma)
    {
        dmater_libera();
        dmater_lee_datmater(norma, 1);
        s = &DatMater.serie[0];
    }
    // Gives the real path of a file in the test's CONFIG folder, for use with fs and the stream
    // classes. The program's own functions take the path from the drive root instead, as
    // "/usr/VELK/CONFIG/...".
    std::string config(const std::string &nombre) const { return unidad.en("usr/VELK/CONFIG/" + nombre); }
    // Binary mode keeps CR LF pairs and zero bytes as they are, which the byte comparisons rely
    // on. A file that cannot be opened gives an empty string and no error, so a comparison with
    // expected text fails rather than throwing.
    static std::string lee_bytes(const std::string &ruta)
    {
        std::ifstream f(ruta, std::ios::binary);
        std::stringstream b;
        b << f.rdbuf();
        return b.str();
    }
    // Texts of the boxes shown since the start of the test.
    static std::string cajas()
    {
        std::string t;
        // Box numbers start at 0 and run in the order shown. Each text ends in a newline, so a
        // search for a message cannot match across two boxes.
        for (int i = 0; i < plat_caja_num_mostradas(); i++) t += std::string(plat_caja_mostrada(i)->texto) + "\n";
        return t;
    }
    // Writes a table with the job-file writer and reads it back.
    template <class G, class L>
    tabla_armado_t *ida_y_vuelta(G graba, L lee, std::string *bytes = nullptr)
    {
        // The same file is named in two ways: by its real path for the plain fopen that writes it,
        // and as "/job.bin" from the drive root for lc_fopen, which reads it. Each call overwrites
        // the file of the one before.
        const std::string ruta = unidad.en("job.bin");
        FILE *f = fopen(ruta.c_str(), "wb");
        graba(f);
        fclose(f);
        // The bytes are taken after fclose, when the buffered output is in the file, and before
        // the read, so they show just what the writer produced. The table returned belongs to the
        // caller and is null when the file holds the absent mark.
        if (bytes != nullptr) *bytes = lee_bytes(ruta);
        f = lc_fopen("/job.bin", "rb", "tablas_test", __LINE__);
        tabla_armado_t *t = lee(f);
        lc_fclose(f);
        return t;
    }

    // First series of the materials in use. It points into the global DatMater and is not owned;
    // lee_materiales replaces it. Tests that alter an area through const_cast therefore change the
    // shared materials, and put the value back before they go on.
    const serie_diametros_t *s = nullptr;

private:
    // Language in force before the test, put back by TearDown. The type is taken from the global
    // itself, so the two cannot drift apart.
    decltype(Internacional.idioma) idioma_ = 1;
};

// A name is a prefix for the kind and options, the series plus one, the table number, and the code
// as extension. Mounting and column tables put the stirrup series plus one before the number:
// series 1, stirrup series 3, number 2 and code 2 give CO 02 04 02 .N02. Series count from 0 in
// memory and from 1 in names, while the table number is written unchanged.
TEST_F(Tablas, NombresDeFicheros)
{
    struct {
        int clase;
        char tipo;
        int op;
        uint16_t numero;
        int32_t norma;
        uint16_t serie, estr;
        const char *nombre;
    } casos[] = {
        {TABLA_ABACOS, 'S', 0, 0, 5, 0, 0, "/usr/VELK/CONFIG/ABAS0100.N05"},
        {TABLA_MONTAJE, 0, TAB_CIMENTACION, 2, 2, 1, 3, "/usr/VELK/CONFIG/CO020402.N02"},
        {TABLA_LOSAS, 'I', 0, 3, 1, 0, 0, "/usr/VELK/CONFIG/LOSI0103.N01"},
        {TABLA_LOSAS, 'S', TAB_CIMENTACION, 0, 1, 0, 0, "/usr/VELK/CONFIG/LOCS0100.N01"},
        {TABLA_VIGAS_SUP, 'S', TAB_CIMENTACION | TAB_RECTA, 7, 3, 1, 0, "/usr/VELK/CONFIG/CSSR0207.N03"},
        {TABLA_VIGAS_SUP, 'S', TAB_MONTAJE, 0, 1, 0, 0, "/usr/VELK/CONFIG/VSCP0100.N01"},
        {TABLA_MONTAJE, 0, TAB_PORTAESTRIBOS, 0, 1, 0, 0, "/usr/VELK/CONFIG/MP010100.N01"},
        {TABLA_PANTALLA, 'H', TAB_ESCALERAS, 1, 4, 0, 0, "/usr/VELK/CONFIG/ESCH0101.N04"},
        {TABLA_PILARES, 0, 0, 99, 7, 0, 1, "/usr/VELK/CONFIG/AP010299.N07"},
        {TABLA_VIGAS_PIEL, 0, TAB_CIMENTACION, 0, 1, 0, 0, "/usr/VELK/CONFIG/PIEC0100.N01"},
    };
    for (const auto &c : casos) {
        char *n = tabf_nombre_fichero(c.clase, c.tipo, c.op, c.numero, c.norma, c.serie, c.estr);
        EXPECT_STREQ(n, c.nombre);
        // The name is allocated for the caller, so each pass frees its own.
        cad_libera(n);
    }
}

// Every table the job builds exists for every design code of the suite and
// reads without a report.
TEST_F(Tablas, LasTablasInstaladasSeLeenEnTodasLasNormas)
{
    for (int norma = 1; norma <= 7; norma++) {
        // The materials of this code have to be in place before its tables are loaded, because
        // every loader below gets s and checks diameters against that series.
        lee_materiales(norma);
        std::vector<tabla_armado_t *> t = {
            tabpil_crea(norma, 0, s, 0, s),
            tabpant_carga_primera(norma, 0, s, 'V', TABPANT_PANTALLAS),
            tabpant_carga_primera(norma, 0, s, 'H', TABPANT_PANTALLAS),
            tablosas_carga_primera_losas(norma, 0, s, 'I', FALSO),
            tablosas_carga_primera_losas(norma, 0, s, 'S', CIERTO),
            tablosas_carga_primera_reti(norma, 0, s, 'I'),
            tablosas_carga_primera_abacos(norma, 0, s, 'S'),
            tablosas_carga_primera_uni(norma, 0, s, 'S'),
            tablosas_carga_primera_punz(norma, 0, s, CIERTO),
            tablamon_carga_primera(norma, 0, s, 0, s, FALSO, FALSO, FALSO),
            tablamon_carga_primera(norma, 0, s, 0, s, CIERTO, CIERTO, FALSO),
            tablosas_carga_primera_vigas_inf(norma, 0, s, CIERTO),
            tablosas_carga_primera_vigas_sup(norma, 0, s, CIERTO, FALSO, FALSO),
            tablosas_carga_primera_vigas_sup(norma, 0, s, FALSO, CIERTO, CIERTO),
            tablosas_carga_primera_estribos(norma, 0, s, FALSO),
            tablosas_carga_primera_piel(norma, 0, s, FALSO),
        };
        // The index in the failure text is the position in the list above. A missing table ends
        // the test at once, since the lines below use the pointers. Number 0 shows that the search
        // stopped at the first file name and did not have to go on to a later one.
        for (size_t i = 0; i < t.size(); i++) {
            ASSERT_NE(t[i], nullptr) << "norma " << norma << " tabla " << i;
            EXPECT_EQ(t[i]->numTabla, 0);
        }
        // Entry 1 of the list is the vertical wall table. The check answers true when it finds a
        // fault, so FALSE here means the installed table passes for this code.
        EXPECT_FALSE(tabpant_comprueba_tabla(t[1], 0, CIERTO, FALSO, TABPANT_PANTALLAS)) << norma;
        for (tabla_armado_t *x : t) tab_libera(x);
    }
    // Checked once after all seven codes: neither a box nor a line in the log may come from any
    // load. The box texts are added to the failure message so the faulty file can be identified.
    EXPECT_EQ(plat_caja_num_mostradas(), 0) << cajas();
    EXPECT_EQ(registro(), "");
}

// With the number 0 files gone the searches find no other number, so both loads answer null. Each
// shows one box naming its kind, and the exact count of two catches both a silent load and a
// repeated warning. The mounting load passes the foundation flag, which is why the CO file is the
// one removed and "(cimentacion)" appears in the text.
TEST_F(Tablas, SinFicheroAvisaYNoHayTabla)
{
    fs::remove(config("AP010100.N01"));
    fs::remove(config("CO010100.N01"));
    EXPECT_EQ(tabpil_crea(1, 0, s, 0, s), nullptr);
    EXPECT_EQ(tablamon_carga_primera(1, 0, s, 0, s, FALSO, CIERTO, FALSO), nullptr);
    const std::string t = cajas();
    EXPECT_NE(t.find("No hay tablas de armado definidas para pilares"), std::string::npos) << t;
    EXPECT_NE(t.find("No hay tablas de armado definidas para montaje (cimentacion)"), std::string::npos) << t;
    EXPECT_EQ(plat_caja_num_mostradas(), 2);
}

// The search tries the numbers upwards from 0. With LOSI0100 renamed to LOSI0102, numbers 0 and 1
// have no file and 2 is taken, and the table must remember that number, since it is later used to
// find the installed file again.
TEST_F(Tablas, LaPrimeraQueExisteDaSuNumero)
{
    fs::rename(config("LOSI0100.N01"), config("LOSI0102.N01"));
    tabla_armado_t *t = tablosas_carga_primera_losas(1, 0, s, 'I', FALSO);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->numTabla, 2);
    tab_libera(t);
}

// Follows a slab table from hand-written text to memory, out to a second file and back. An entry
// gives base diameter and spacing, reinforcement diameter and spacing, then the least and greatest
// depth in millimetres; memory holds the depths in metres, so 250 becomes 0.25.
TEST_F(Tablas, FormaDeTextoDeLosas)
{
    UnidadPrueba::escribe(config("LOSI0100.N01"),
                          "Prueba\r\n2; Numero de diametros\r\n2\t;(10)\r\n3\r\n2; Numero de entradas\r\n"
                          "3 200, 0 0, 0, 10000\r\n2 150, 3 300, 250, 400\r\n");
    tabla_armado_t *t = tablosas_carga_primera_losas(1, 0, s, 'I', FALSO);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->numEntradas, 2);
    // sorted by steel per spacing: 10 at 150 mm before 12 at 200 mm
    EXPECT_EQ(t->lista.losas[0].base.indDiam, 2);
    // The base alone decides here. Bars of 10 mm at 150 mm give about 524 mm2 per metre and 12 mm
    // at 200 mm about 565, so the 10 mm entry comes first. With its reinforcement of 12 mm at 300
    // mm it holds about 901, and an order by total steel would put it last.
    EXPECT_EQ(t->lista.losas[1].base.cada, 200);
    EXPECT_EQ(t->lista.losas[1].ref.cada, 0);
    EXPECT_DOUBLE_EQ(t->lista.losas[1].cantoMax, 9.999);   // no upper limit
    EXPECT_DOUBLE_EQ(t->lista.losas[0].cantoMin, 0.25);
    // Writes number 1 for code 1, hence LOSI0101.N01. The output shows what the writer settles:
    // entries in sorted order, the diameter name added after each index even where the source had
    // none, and the limit of 10000 written as 9999.
    tabf_guarda(t, 1, 1, s, NULL);
    EXPECT_EQ(lee_bytes(config("LOSI0101.N01")),
              "Prueba\r\n2; Numero de diametros\r\n2\t;(10)\r\n3\t;(12)\r\n2; Numero de entradas\r\n"
              "2 150, 3 300, 250, 400\r\n3 200, 0   0,   0, 9999\r\n");
    tabla_armado_t *u = tabf_carga(TABLA_LOSAS, 'I', 0, 1, 1, 0, s, 0, NULL);
    // The copy was loaded as number 1 and the original as number 0. The number is levelled so that
    // the comparison covers the contents alone.
    u->numTabla = t->numTabla;
    EXPECT_TRUE(tab_iguales(t, u));
    tab_libera(u);
    tab_libera(t);
}

// Covers the two forms whose sizes are written in centimetres: a stirrup table changed in memory
// and loaded again, and the installed column table, which must come out byte for byte the same.
TEST_F(Tablas, FormaDeTextoDeEstribosYPilares)
{
    tabla_armado_t *e = tablosas_carga_primera_estribos(1, 0, s, FALSO);
    ASSERT_NE(e, nullptr);
    // A separation of 0.15 m has to appear in the file as 15 and load again as 0.15. The value is
    // changed in memory first, so the check cannot pass on text copied from the installed file.
    e->lista.estr[0].separacion = 0.15;
    tabf_guarda(e, 5, 1, s, NULL);
    const std::string texto = lee_bytes(config("ESTR0105.N01"));
    EXPECT_NE(texto.find(" 15,    0, 999,   0, 999\r\n"), std::string::npos) << texto;
    tabla_armado_t *l = tabf_carga(TABLA_VIGAS_ESTR, 0, 0, 5, 1, 0, s, 0, NULL);
    EXPECT_DOUBLE_EQ(l->lista.estr[0].separacion, 0.15);
    tab_libera(l);
    tab_libera(e);

    // The installed column table reads and writes back as it stands.
    tabla_armado_t *p = tabpil_crea(1, 0, s, 0, s);
    ASSERT_NE(p, nullptr);
    // The second tie entry begins with a tie of five bar numbers. A closed hoop round four corners
    // takes five, because its first bar is repeated at the end.
    EXPECT_EQ(p->pil.listaEstrR[1].disp_cercos.cerco[0].numBarras, 5);
    // Number 0 overwrites the test's own AP010100.N01, which is then compared with the build's
    // copy it came from. Any change in spacing, rounding or order in the column writer shows here.
    tabf_guarda(p, 0, 1, s, s);
    EXPECT_EQ(lee_bytes(config("AP010100.N01")),
              lee_bytes((fs::path(VELK_UNIDAD_CONSTRUIDA) / "C/usr/VELK/CONFIG/AP010100.N01").string()));
    tab_libera(p);
}

// A tie line gives corner bars, X bars, Y bars, the size ranges in centimetres, the number of ties
// and then each tie as a bar count and its bars. Here the first entry loses its only tie. Loading
// must give it the hoop 1 2 3 4 1, warn once, and write the corrected line back to the installed
// file.
TEST_F(Tablas, PilaresSinEstribosTomanElPerimetroYSeReescriben)
{
    std::string texto = lee_bytes(config("AP010100.N01"));
    const std::string con = " 4,  0,  0,   25, 60, 25, 60,   1, 5 1 2 3 4 1";
    texto.replace(texto.find(con), con.size(), " 4,  0,  0,   25, 60, 25, 60,   0");
    UnidadPrueba::escribe(config("AP010100.N01"), texto);
    tabla_armado_t *p = tabpil_crea(1, 0, s, 0, s);
    ASSERT_NE(p, nullptr);
    const disp_cercos_t &d = p->pil.listaEstrR[0].disp_cercos;
    ASSERT_EQ(d.numCercos, 1);
    ASSERT_EQ(d.cerco[0].numBarras, 5);
    // The bar numbers are plain bytes with no terminator, so the string is built with an explicit
    // length of five.
    EXPECT_EQ(std::string((const char *)d.cerco[0].barra, 5), std::string("\1\2\3\4\1", 5));
    EXPECT_NE(lee_bytes(config("AP010100.N01")).find(con), std::string::npos) << "written back";
    EXPECT_EQ(plat_caja_num_mostradas(), 1);   // the default-tie warning
    tab_libera(p);
}

// A table held in memory with a tie entry without ties is written as it is
// (the reader gives it the default hoop); the hoop the writer's check made
// on its copy is freed (the sanitizer's leak check sees it) and the table's
// own entry stays empty.
TEST_F(Tablas, PilaresSinEstribosSeGrabanConElPerimetro)
{
    tabla_armado_t *p = tabpil_crea(1, 0, s, 0, s);
    ASSERT_NE(p, nullptr);
    // Empties the entry in memory only; the installed file keeps its tie. The table is then saved
    // under number 5, so a later read of that file shows what the writer did with the empty entry.
    dgtestr_LiberaCercos(&p->pil.listaEstrR[0].disp_cercos);
    ASSERT_TRUE(tabf_guarda(p, 5, 1, s, s));
    EXPECT_EQ(p->pil.listaEstrR[0].disp_cercos.numCercos, 0);
    EXPECT_NE(lee_bytes(config("AP010105.N01")).find(" 4,  0,  0,   25, 60, 25, 60,   0"), std::string::npos);
    tab_libera(p);
}

// Bars are numbered round the section from 1, starting at a corner, and the X and Y counts cover
// both opposite faces. With 2 and 2 there are 4 + 2 + 2 = 8 bars, with corners 1, 3, 5 and 7. A
// closed hoop through all corners passes. A tie through face bars alone fails, and so do two open
// ties, 1-3 and 5-7, although they touch every corner.
TEST_F(Tablas, EstribosQueSujetanTodasLasBarras)
{
    struct {
        uint8_t x, y;
        std::vector<std::vector<uint8_t>> cercos;
        bool bien;
    } casos[] = {
        {0, 2, {{1, 2, 4, 5, 1}}, true},   // corners 1, 2, 4, 5; 3 and 6 face bars
        {0, 2, {{3, 6}}, false},
        {2, 2, {{1, 3, 5, 7, 1}}, true},
        {2, 2, {{1, 3}, {5, 7}}, false},
        {2, 0, {{1, 3, 4, 6, 1}}, true},
    };
    for (const auto &c : casos) {
        tab_estr_pil_r_t e = {};
        e.numBarrasEsq = 4, e.numBarrasX = c.x, e.numBarrasY = c.y;
        e.disp_cercos.numCercos = (uint8_t)c.cercos.size();
        std::vector<tab_cerco_t> cs;
        // Each tie borrows the bar list held in the case table, and the entry borrows the tie
        // array. Nothing here was allocated for the entry, so it must not be passed to
        // dgtestr_LiberaCercos.
        for (auto &v : c.cercos) cs.push_back({(uint8_t)v.size(), const_cast<uint8_t *>(v.data())});
        e.disp_cercos.cerco = cs.data();
        // The second argument reports whether the check changed the entry, and may be null when
        // the caller does not need to know.
        EXPECT_EQ(tab_comprueba_estr_r(&e, NULL) != FALSO, c.bien) << int(c.x) << " " << int(c.y);
    }
    // Two corner bars and no tie: no default tie through bars the entry
    // has not got, and the check fails.
    tab_estr_pil_r_t dos = {};
    dos.numBarrasEsq = 2;
    BOOL cambiada = FALSO;
    EXPECT_FALSE(tab_comprueba_estr_r(&dos, &cambiada));
    EXPECT_FALSE(cambiada);
    EXPECT_EQ(dos.disp_cercos.numCercos, 0);
    EXPECT_EQ(dos.disp_cercos.cerco, nullptr);
}

// Golden bytes of the job sections: a flat-slab table, a missing table.
TEST_F(Tablas, CopiaDeLaObraEnBytes)
{
    UnidadPrueba::escribe(config("LOSS0100.N01"),
                          "Ab\r\n1; Numero de diametros\r\n2\r\n1; Numero de entradas\r\n2 200, 0 0, 450, 10000\r\n");
    tabla_armado_t *t = tablosas_carga_primera_losas(1, 0, s, 'S', FALSO);
    std::string bytes;
    // Writes the table and reads it back with the same kind letter and option, which the two calls
    // must share.
    tabla_armado_t *u = ida_y_vuelta([&](FILE *f) { tabla_graba_losas(f, t, s, 'S', 0); },
                                     [&](FILE *f) { return tabla_lee_losas(f, s, 'S', 0); }, &bytes);
    // The bytes are little endian: table number, title with its length and no terminator, a zero
    // u16, one diameter, index 2, one entry. The entry is spacing 200 (c8 00) and diameter 2, an
    // empty reinforcement, then depths 450 (c2 01) and 9999 (0f 27). The length of 24 has to be
    // given, since a plain literal would stop at the first zero.
    const std::string esperado("\0\0" "\2\0Ab" "\0\0" "\1\0" "\2\0" "\1\0"
                               "\xc8\0\2" "\0\0\0" "\xc2\1" "\x0f\x27", 24);
    EXPECT_EQ(bytes, esperado);
    ASSERT_NE(u, nullptr);
    // The series index is taken over from the original before the comparison, which then rests on
    // the title, the diameters and the entries.
    u->diametros.serie = t->diametros.serie;
    EXPECT_TRUE(tab_iguales(t, u));
    tab_libera(u);
    tab_libera(t);

    // A null table is a valid input for the writer. It stores the single u16 0xFFFE in place of a
    // table number, and the reader answers null on meeting it, so a job can record that a table is
    // absent.
    tabla_armado_t *n = ida_y_vuelta([&](FILE *f) { tabla_graba_pilares(f, NULL, s, s); },
                                     [&](FILE *f) { return tabla_lee_pilares(f, s, s); }, &bytes);
    EXPECT_EQ(n, nullptr);
    EXPECT_EQ(bytes, std::string("\xfe\xff", 2));
}

// A job file written with type marks: the entries of a list carry a mark
// before every value, as value-by-value writing gave them, read back equal;
// a wrong mark among the entries is the read error.
TEST_F(Tablas, CopiaDeLaObraConMarcasDeTipo)
{
    UnidadPrueba::escribe(config("LOSS0100.N01"),
                          "Ab\r\n1; Numero de diametros\r\n2\r\n1; Numero de entradas\r\n2 200, 0 0, 450, 10000\r\n");
    tabla_armado_t *losas = tablosas_carga_primera_losas(1, 0, s, 'S', FALSO);
    tabla_armado_t *vigas = tablosas_carga_primera_vigas_sup(1, 0, s, CIERTO, CIERTO, CIERTO);
    ASSERT_NE(losas, nullptr);
    ASSERT_NE(vigas, nullptr);
    // Cut to one entry so that the expected bytes stay short. The diameter used in it comes from
    // the table's own list, because an entry with a diameter the table does not hold is refused.
    vigas->numEntradas = 1;
    const uint8_t d = (uint8_t)vigas->diametros.indDiam[0];   // a diameter of the table's own
    vigas->lista.vigas[0] = {{3, d}, {2, d}, {0, 0}, 0.25, 0.5, 0.3, 0.75};
    // Builds the marked form of a real number: the letter d followed by the eight bytes of the
    // double, lowest first. Beam sizes are stored this way in full, while the slab sizes in the
    // other case are u16 values marked with u.
    auto real = [](double v) {
        uint64_t b;
        std::memcpy(&b, &v, sizeof b);
        std::string r = "d";
        for (int i = 0; i < 8; i++) r += (char)(uint8_t)(b >> (8 * i));
        return r;
    };
    struct caso_t {
        tabla_armado_t *t;
        std::function<void(FILE *)> graba;
        std::function<tabla_armado_t *(FILE *)> lee;
        std::string entradas;   // the count and the entries, marked
        // Counted from the start of entradas. For slabs the marked count and the marked spacing
        // take three bytes each, so the diameter's mark stands at 6. For beams the count takes
        // three and the bar number two, so it stands at 5.
        size_t marca;           // where in them the mark of the first entry's second value stands
    };
    const std::vector<caso_t> casos = {
        {losas, [&](FILE *f) { tabla_graba_losas(f, losas, s, 'S', 0); }, [&](FILE *f) { return tabla_lee_losas(f, s, 'S', 0); },
         std::string("u\1\0" "u\xc8\0" "b\2" "u\0\0" "b\0" "u\xc2\1" "u\x0f\x27", 19), 6},
        {vigas, [&](FILE *f) { tabla_graba_vigas(f, vigas, s, 'S', 1, 1, CIERTO); },
         [&](FILE *f) { return tabla_lee_vigas(f, s, 'S', 1, 1, CIERTO); },
         std::string("u\1\0" "b\3b", 6) + (char)d + std::string("b\2b", 3) + (char)d + std::string("b\0b\0", 4) + real(0.25) + real(0.5) + real(0.3) + real(0.75), 5},
    };
    const std::string ruta = unidad.en("job.bin");
    for (const caso_t &c : casos) {
        // The file is opened for both writing and reading because the mode is switched on by
        // reading it: the byte 1 is written, the stream rewound, and bin_lee_modo_debug reads the
        // byte and turns on marks for this stream. The table is then written straight after that
        // byte.
        FILE *f = fopen(ruta.c_str(), "w+b");
        fputc(1, f);
        rewind(f);
        ASSERT_TRUE(bin_lee_modo_debug(f));   // the stream now carries marks
        c.graba(f);
        // The marked mode belongs to the stream pointer, so it is dropped before fclose. The
        // library may give the same address to the next file opened, which would then be taken for
        // a marked one.
        bin_olvida_fichero(f);
        fclose(f);
        const std::string bytes = lee_bytes(ruta);
        ASSERT_GT(bytes.size(), c.entradas.size());
        // Only the tail is compared: the title and diameters come before the entries, and their
        // length differs from table to table.
        EXPECT_EQ(bytes.substr(bytes.size() - c.entradas.size()), c.entradas);
        // Reads a job file from given bytes, taking the mode byte first as the writer left it. The
        // same function serves for the good bytes and for the damaged ones, so the mark is the
        // sole difference between the two reads.
        auto lee = [&](const std::string &b) {
            UnidadPrueba::escribe(ruta, b);
            FILE *g = lc_fopen("/job.bin", "rb", "tablas_test", __LINE__);
            EXPECT_TRUE(bin_lee_modo_debug(g));
            tabla_armado_t *t = c.lee(g);
            bin_olvida_fichero(g);
            lc_fclose(g);
            return t;
        };
        tabla_armado_t *u = lee(bytes);
        ASSERT_NE(u, nullptr);
        u->diametros.serie = c.t->diametros.serie;
        EXPECT_TRUE(tab_iguales(c.t, u));
        tab_libera(u);
        std::string mal = bytes;
        // Replaces the mark of the first entry's second value, a byte value marked b, with the
        // mark of a real number. For slabs that is position 6 of the last 19 bytes.
        mal[bytes.size() - c.entradas.size() + c.marca] = 'd';
        // The read error ends the program with code 4, so the call runs in a child process and the
        // test itself goes on.
        EXPECT_EXIT(lee(mal), testing::ExitedWithCode(4), "Error leyendo fichero .*job.bin");
    }
    tab_libera(vigas);
    tab_libera(losas);
}

// Every kind written into the job file reads back equal, and a size in
// hundredths or thousandths keeps its value.
TEST_F(Tablas, CopiaDeLaObraDeCadaClase)
{
    tabla_armado_t *p = tabpil_crea(1, 0, s, 0, s);
    // Column sizes are stored in hundredths of a metre. 0.45 becomes 45 and must come back as the
    // very same double, not a neighbour of it.
    p->pil.listaR[0].dimXMin = 0.45;
    tabla_armado_t *q = ida_y_vuelta([&](FILE *f) { tabla_graba_pilares(f, p, s, s); },
                                     [&](FILE *f) { return tabla_lee_pilares(f, s, s); });
    // The reader gives a column table that is not yet complete. The series indices are set and the
    // entries adjusted to the bar and stirrup series, in that order, before it can be compared
    // with the original.
    tabla_pon_series(q, 0, 0);
    tabla_ajusta_pilares(q, s, s);
    EXPECT_TRUE(tab_iguales(p, q));
    tab_libera(q);
    tab_libera(p);

    struct caso_t {
        tabla_armado_t *t;
        std::function<void(FILE *, const tabla_armado_t *)> graba;
        std::function<tabla_armado_t *(FILE *)> lee;
    };
    // Each case owns a loaded table, with a writer and a reader that must be given the same
    // options. The reader learns the kind from the function called and from its arguments, so a
    // mismatch between the two would read the bytes wrongly.
    std::vector<caso_t> casos = {
        {tabpant_carga_primera(1, 0, s, 'H', TABPANT_PANTALLAS), [&](FILE *f, const tabla_armado_t *t) { tabla_graba_pantalla(f, t, s, 'H', 1); },
         [&](FILE *f) { return tabla_lee_pantalla(f, s, 'H', 1); }},
        {tablosas_carga_primera_reti(1, 0, s, 'I'), [&](FILE *f, const tabla_armado_t *t) { tabla_graba_reti(f, t, s, 'I', 0); },
         [&](FILE *f) { return tabla_lee_reti(f, s, 'I', 0); }},
        {tablosas_carga_primera_uni(1, 0, s, 'S'),
         [&](FILE *f, const tabla_armado_t *t) { tabla_graba_reti(f, t, s, 'S', 1); },
         [&](FILE *f) { return tabla_lee_reti(f, s, 'S', 1); }},
        {tablosas_carga_primera_abacos(1, 0, s, 'S'), [&](FILE *f, const tabla_armado_t *t) { tabla_graba_abacos(f, t, s, 'S'); },
         [&](FILE *f) { return tabla_lee_abacos(f, s, 'S'); }},
        {tablosas_carga_primera_punz(1, 0, s, FALSO), [&](FILE *f, const tabla_armado_t *t) { tabla_graba_diametros(f, t, s); },
         [&](FILE *f) { return tabla_lee_diametros(f, s); }},
        {tablosas_carga_primera_vigas_sup(1, 0, s, CIERTO, CIERTO, CIERTO),
         [&](FILE *f, const tabla_armado_t *t) { tabla_graba_vigas(f, t, s, 'S', 1, 1, CIERTO); },
         [&](FILE *f) { return tabla_lee_vigas(f, s, 'S', 1, 1, CIERTO); }},
        {tablosas_carga_primera_estribos(1, 0, s, FALSO),
         [&](FILE *f, const tabla_armado_t *t) { tabla_graba_estribos_vigas(f, t, s, FALSO); },
         [&](FILE *f) { return tabla_lee_estribos_vigas(f, s, FALSO); }},
        {tablamon_carga_primera(1, 0, s, 0, s, CIERTO, FALSO, FALSO),
         [&](FILE *f, const tabla_armado_t *t) { tabla_graba_montaje(f, t, s, s, CIERTO, FALSO); },
         [&](FILE *f) { return tabla_lee_montaje(f, s, s, CIERTO, FALSO); }},
    };
    for (size_t i = 0; i < casos.size(); i++) {
        caso_t &c = casos[i];
        ASSERT_NE(c.t, nullptr) << i;
        // Beam sizes travel as full doubles, so a value with nine decimals must survive unrounded.
        // In a kind stored in hundredths or thousandths it would come back changed.
        if (c.t->clase == TABLA_VIGAS_SUP) c.t->lista.vigas[0].anchoMax = 0.123456789;
        tabla_armado_t *r = ida_y_vuelta([&](FILE *f) { c.graba(f, c.t); }, c.lee);
        ASSERT_NE(r, nullptr) << i;
        tabla_pon_series(r, 0, 0);
        // For a punching table only the kind is compared, both sides falling back to the same
        // constant; for the other kinds the options must come back as well. If just one side were
        // a punching table the two values would come from different sources.
        EXPECT_EQ(r->clase == TABLA_PUNZ ? TABLA_PUNZ : r->opciones, c.t->clase == TABLA_PUNZ ? TABLA_PUNZ : c.t->opciones) << i;
        EXPECT_TRUE(tab_iguales(c.t, r)) << i;
        tab_libera(r);
        tab_libera(c.t);
    }
}

// The reader must meet damaged job data with the read error and exit code 4, never with a table. A
// good copy of the column table is kept as bytes, and each case spoils one thing: the length, a
// diameter, the table number or a tie entry.
TEST_F(Tablas, CopiasDanyadasSeRechazan)
{
    tabla_armado_t *p = tabpil_crea(1, 0, s, 0, s);
    std::string bueno;
    tabla_armado_t *q = ida_y_vuelta([&](FILE *f) { tabla_graba_pilares(f, p, s, s); },
                                     [&](FILE *f) { return tabla_lee_pilares(f, s, s); }, &bueno);
    tab_libera(q);
    tab_libera(p);
    const std::string ruta = unidad.en("job.bin");
    // Runs only inside the child process of EXPECT_EXIT, where the read is expected to end the
    // program. That is why the table and the stream are not released here.
    auto lee = [&](const std::string &b) {
        UnidadPrueba::escribe(ruta, b);
        FILE *f = lc_fopen("/job.bin", "rb", "tablas_test", __LINE__);
        tabla_lee_pilares(f, s, s);
    };
    // Cuts the file at 1, 4, 7 and so on up to its length, so the end falls within numbers, titles
    // and lists alike. The length is added to the failure text.
    for (size_t n = 1; n < bueno.size(); n += 3) EXPECT_EXIT(lee(bueno.substr(0, n)), testing::ExitedWithCode(4), "") << n;
    // every circular entry of a diameter the table does not hold
    tabla_armado_t *sin = tabpil_crea(1, 0, s, 0, s);
    for (uint16_t i = 0; i < sin->pil.numEntradasC; i++) sin->pil.listaC[i].barras.indDiam = 60;
    std::string malo;
    UnidadPrueba::escribe(ruta, "");
    FILE *g = fopen(ruta.c_str(), "wb");
    tabla_graba_pilares(g, sin, s, s);
    fclose(g);
    malo = lee_bytes(ruta);
    tab_libera(sin);
    EXPECT_EXIT(lee(malo), testing::ExitedWithCode(4), "Error leyendo fichero .*job.bin");
    std::string enorme = bueno;
    enorme[0] = 200;   // a table number beyond 99
    EXPECT_EXIT(lee(enorme), testing::ExitedWithCode(4), "");
    // a tie entry of two corner bars (first tie entry: 4 0 0, 25 60 25 60 cm, one tie of 5 bars)
    const std::string estribo("\4\0\0\x19\0\x3c\0\x19\0\x3c\0\1\5", 13);
    // The entry is found by its bytes, since its position depends on the title and lists before
    // it. Its first byte is the number of corner bars, and setting it to 2 leaves a tie that names
    // bars the entry does not have.
    const size_t e = bueno.find(estribo);
    ASSERT_NE(e, std::string::npos);
    std::string dos = bueno;
    dos[e] = 2;
    EXPECT_EXIT(lee(dos), testing::ExitedWithCode(4), "Error leyendo fichero .*job.bin");
}

// A short or damaged installed file is refused with the read error naming
// it, and the load answers no table: the program goes on.
TEST_F(Tablas, FicheroDeTextoCortoSeRechaza)
{
    const std::string bueno = lee_bytes(config("VINF0100.N01"));
    // The lengths give an empty file, cuts in the first and second half, and a cut within the last
    // few characters. Each refusal must show exactly one more box, whose text names the file.
    for (size_t n : {size_t(0), bueno.size() / 3, bueno.size() / 2, bueno.size() - 8}) {
        UnidadPrueba::escribe(config("VINF0100.N01"), bueno.substr(0, n));
        const int antes = plat_caja_num_mostradas();
        EXPECT_EQ(tablosas_carga_primera_vigas_inf(1, 0, s, FALSO), nullptr) << n;
        ASSERT_EQ(plat_caja_num_mostradas(), antes + 1) << n;
        EXPECT_THAT(plat_caja_mostrada(antes)->texto, testing::MatchesRegex("Error leyendo fichero .*VINF0100.N01.*")) << n;
    }
    // The file claims 60000 entries and holds none. The count alone must not lead to a table.
    UnidadPrueba::escribe(config("VINF0100.N01"), "T\r\n1; Numero de diametros\r\n3\r\n60000; Numero de entradas\r\n");
    EXPECT_EQ(tablosas_carga_primera_vigas_inf(1, 0, s, FALSO), nullptr);
    // the title of a pop-up row: none, never the end of the program
    char *nombre = tablosas_nombre_fichero_vigas_inf(0, 1, 0, FALSO);
    UnidadPrueba::escribe(config("VINF0100.N01"), "");
    EXPECT_EQ(tabf_titulo(nombre), nullptr);
    // gone between the listing and the load
    fs::remove(config("VINF0100.N01"));
    const int antes = plat_caja_num_mostradas();
    // Loads by number instead of searching for the first table. A search would not find the
    // removed file at all; this call goes straight to the name and must report the file it could
    // not open.
    EXPECT_EQ(tablosas_carga_vigas_inf(0, 1, 0, s, FALSO), nullptr);
    ASSERT_EQ(plat_caja_num_mostradas(), antes + 1);
    EXPECT_THAT(plat_caja_mostrada(antes)->texto, testing::HasSubstr("VINF0100.N01"));
    EXPECT_EQ(tabf_titulo(nombre), nullptr);
    cad_libera(nombre);
    // the loads after a refusal read as before
    UnidadPrueba::escribe(config("VINF0100.N01"), bueno);
    tabla_armado_t *t = tablosas_carga_vigas_inf(0, 1, 0, s, FALSO);
    ASSERT_NE(t, nullptr);
    EXPECT_GT(t->numEntradas, 0);
    tab_libera(t);
    // After all the refused and accepted loads no file may remain registered as open, so every
    // early way out of the reader has to close its file.
    EXPECT_EQ(vio_num_registrados(), 0);
}

// Compares a job's beam table with the installed one of the same number. If they match the number
// stays; if not, the change flag is set and the table becomes one without number. A table that has
// no number is left alone and reported as unchanged.
TEST_F(Tablas, ComparacionConLasInstaladas)
{
    setenv("VELKTEST", "1", 1);
    enum { IGUAL, SIN_NUMERO, TITULO, CASI, DISTINTA, SIN_FICHERO };
    struct {
        int cambio;
        bool cambia;
        uint16_t numero;   // afterwards
    } casos[] = {
        {IGUAL, false, 0},       {SIN_NUMERO, false, TAB_SIN_NUMERO}, {TITULO, true, TAB_SIN_NUMERO},
        {CASI, false, 0},        {DISTINTA, true, TAB_SIN_NUMERO},    {SIN_FICHERO, true, TAB_SIN_NUMERO},
    };
    for (const auto &c : casos) {
        tabla_armado_t *t = tablosas_carga_primera_vigas_inf(1, 0, s, FALSO);
        if (c.cambio == SIN_NUMERO) t->numTabla = TAB_SIN_NUMERO;
        if (c.cambio == TITULO) t->nombre[0] = 'X';
        // These two cases lie on either side of the tolerance: a depth that differs by 1e-9 m
        // still counts as the installed one, and 1e-7 m makes it a different table.
        if (c.cambio == CASI) t->lista.vigas[0].cantoMax += 1e-9;
        if (c.cambio == DISTINTA) t->lista.vigas[0].cantoMax += 1e-7;
        // The same contents still exist as number 1, yet the comparison looks only for the table's
        // own number. The table therefore loses its number and does not take the 1.
        if (c.cambio == SIN_FICHERO) fs::rename(config("VINF0100.N01"), config("VINF0101.N01"));
        BOOL cambios = FALSO;
        tabla_armado_t *antes = t;
        tabcomp_vigas_pos(1, &t, s, "#599#", FALSO, &cambios);
        EXPECT_EQ(cambios != FALSO, c.cambia) << c.cambio;
        // For beams the table object is kept and only its number may change, so pointers to it
        // stay valid. The wall comparison below can replace the object, which is why these calls
        // take the address of the pointer.
        EXPECT_EQ(t, antes) << c.cambio;
        EXPECT_EQ(t->numTabla, c.numero) << c.cambio;
        tab_libera(t);
        if (c.cambio == SIN_FICHERO) fs::rename(config("VINF0101.N01"), config("VINF0100.N01"));
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0) << cajas();

    // A wall table of the job that fails the wall check takes the faultless
    // installed one without a question.
    tabla_armado_t *v = tabpant_carga_primera(1, 0, s, 'V', TABPANT_PANTALLAS);
    v->lista.losas[0].ref.cada = 150;   // with 200: neither divides the other
    ASSERT_TRUE(tabpant_comprueba_tabla(v, 0, CIERTO, FALSO, TABPANT_PANTALLAS));
    // Kept only to compare addresses. After the call v may point to another table, and the old
    // pointer must not be followed or freed.
    tabla_armado_t *antes = v;
    BOOL cambios = FALSO;
    tabcomp_pantalla(1, &v, s, 'V', 0, "#871#", &cambios);
    EXPECT_NE(v, antes);
    EXPECT_TRUE(cambios);
    EXPECT_EQ(v->numTabla, 0);
    EXPECT_FALSE(tabpant_comprueba_tabla(v, 0, CIERTO, FALSO, TABPANT_PANTALLAS));
    tab_libera(v);
    unsetenv("VELKTEST");
}

// One spacing must be a multiple of the other so that base and reinforcement bars fall into a
// common pattern. 200 over 150 leaves 50 and fails; 100 with 200 passes in either order, and so do
// equal spacings. An entry with reinforcement and a base spacing of 0 fails too.
TEST_F(Tablas, ComprobacionDePantallas)
{
    tabla_armado_t *v = tabpant_carga_primera(1, 0, s, 'V', TABPANT_PANTALLAS);
    struct {
        uint16_t a, b;
        bool falla;
    } casos[] = {{150, 200, true}, {100, 200, false}, {200, 100, false}, {200, 200, false}, {0, 200, true}};
    for (const auto &c : casos) {
        v->lista.losas[0].base.cada = c.a;
        v->lista.losas[0].ref.cada = c.b;
        EXPECT_EQ(tabpant_comprueba_tabla(v, 0, FALSO, FALSO, TABPANT_PANTALLAS) != FALSO, c.falla) << c.a << " " << c.b;
    }
    // The loop ended with a base spacing of 0, which is a fault by itself. It goes back to 100,
    // which divides the 200 left in the reinforcement, so that the diameter is the only thing left
    // to complain about.
    v->lista.losas[0].base.cada = 100;
    v->lista.losas[0].base.indDiam = 0;   // 6 mm: not for walls in code 1
    EXPECT_TRUE(tabpant_comprueba_tabla(v, 0, CIERTO, FALSO, TABPANT_PANTALLAS));
    // The third argument switches the check of diameters against the code. Without it the same 6
    // mm entry passes, because its spacings are in order.
    EXPECT_FALSE(tabpant_comprueba_tabla(v, 0, FALSO, FALSO, TABPANT_PANTALLAS));
    tab_libera(v);
}

// Areas that differ by less than 1e-11 count as equal, and the diameter index then decides. This
// keeps the order independent of rounding in the areas.
TEST_F(Tablas, OrdenDeLasEntradas)
{
    tabla_armado_t *m = tablamon_carga_primera(1, 0, s, 0, s, FALSO, FALSO, FALSO);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->numEntradas, 2);
    // equal areas within 1e-11: ordered by diameter index, then bar count
    m->lista.mon[0] = {{2, 3}, 0.0, 0.4};
    m->lista.mon[1] = {{2, 2}, 0.5, 0.9};
    const double a2 = s->diam[2].area_m2;
    // Diameter 2 gets an area 1e-12 above that of diameter 3. Two bars make the difference 2e-12,
    // below the tolerance, so index 2 comes first. A plain comparison of areas would put diameter
    // 3 first. s points into the shared materials, so the real area is put back after the sort.
    const_cast<serie_diametros_t *>(s)->diam[2].area_m2 = s->diam[3].area_m2 + 1e-12;
    tab_ordena(m, s);
    EXPECT_EQ(m->lista.mon[0].barras.indDiam, 2);
    const_cast<serie_diametros_t *>(s)->diam[2].area_m2 = a2;
    tab_libera(m);
}

// Saves the slab options of code 1 and reads them into a second structure, then cuts the saved
// file down to see which defaults fill the gap. Initialising reads only the options: the table
// pointers start as null.
TEST_F(Tablas, OpcionesDeLosas)
{
    tablaArm_t t;
    tabarmlo_inicializa(&t, 1);
    EXPECT_EQ(t.losasSup, nullptr);
    EXPECT_DOUBLE_EQ(t.longitud_maxima, 12.0);
    t.longitud_maxima = 9.5;
    t.disponer_patillas_constructivas = 1;
    t.recub_losas_cim[1] = 4.25;
    // The file written here also feeds the shortened ones below. It holds 9.5, 1 and 4.25 in the
    // changed fields, so a default that turns up further down cannot have come from the file.
    tabarmlo_graba_opciones(&t, 1);
    tablaArm_t u;
    tabarmlo_inicializa(&u, 1);
    EXPECT_DOUBLE_EQ(u.longitud_maxima, 9.5);
    EXPECT_EQ(u.disponer_patillas_constructivas, 1);
    EXPECT_DOUBLE_EQ(u.recub_losas_cim[1], 4.25);
    EXPECT_DOUBLE_EQ(u.punz_restantes.dim_canto, t.punz_restantes.dim_canto);

    // Shorter files take the defaults of what they lack.
    const std::string completo = lee_bytes(unidad.en("usr/VELK/BRALDEN/OPCLOSAS.N01"));
    // Builds a file with only the first fields. The first line holds the count and a text after
    // the semicolon, and each field takes a line. For 17 fields the loop passes 18 line ends, the
    // header and 17 values, and the count is rewritten to 17. It goes under the name of the given
    // code, so that code's defaults apply.
    auto corta = [&](int campos, int norma) {
        size_t p = 0;
        for (int i = 0; i <= campos; i++) p = completo.find('\n', p) + 1;
        char nombre[64];
        snprintf(nombre, sizeof nombre, "usr/VELK/BRALDEN/OPCLOSAS.N%02d", norma);
        UnidadPrueba::escribe(unidad.en(nombre), std::to_string(campos) + completo.substr(completo.find(';')).substr(0, p - completo.find(';')));
        tablaArm_t r;
        tabarmlo_inicializa(&r, norma);
        return r;
    };
    tablaArm_t r17 = corta(17, 2);
    EXPECT_EQ(r17.considerar_torsion, 1);
    EXPECT_DOUBLE_EQ(r17.pos_min[1], 0.6);
    EXPECT_EQ(r17.reducir_cuantia_mecanica_minima_nervios, 1);
    EXPECT_DOUBLE_EQ(r17.redondeo_longitud, 0.05);
    // A field missing from the file may take the value of another field instead of a constant: the
    // minimum for the top of foundations follows the general bottom one.
    EXPECT_DOUBLE_EQ(r17.cuantia_geom_min_sup_cim, r17.cuantia_geom_min_inf);
    tablaArm_t r25 = corta(25, 6);
    EXPECT_DOUBLE_EQ(r25.recub_losas[0], 1.5);
    EXPECT_DOUBLE_EQ(r25.recub_reti[0], 2.5);
    EXPECT_DOUBLE_EQ(r25.recub_losas_cim[0], 5.0);
    // The saved file has 1 here, but the field lies beyond the first 25, so the default counts. It
    // depends on the code: 0 for code 6 and, further down, 1 for code 5. In the same way the
    // second foundation cover comes out as 3.0 and not as the saved 4.25.
    EXPECT_EQ(r25.disponer_patillas_constructivas, 0);
    tablaArm_t r25b = corta(25, 5);
    EXPECT_DOUBLE_EQ(r25b.recub_losas_cim[1], 3.0);
    EXPECT_EQ(r25b.disponer_patillas_constructivas, 1);
    tablaArm_t r31 = corta(31, 2);
    EXPECT_DOUBLE_EQ(r31.cuantia_geom_min_traccion, 0.0);
    EXPECT_DOUBLE_EQ(r31.redondeo_longitud, 0.05);
    EXPECT_EQ(registro(), "");
}

// ---------------------------------------------------------------- kinds' services

// The names of every kind's family, and the shared name builders.
TEST_F(Tablas, NombresDeCadaClase)
{
    // The name functions of the kinds take number, code and series in that order, with the stirrup
    // series after them for mounting tables. htablas_nombre_fichero("VINF", 12, 7, 2) gives series
    // 03, number 12, code 07. For footings the stirrup series is left out of the name: the 7
    // passed for ZAP0104 has no effect.
    struct {
        std::function<char *()> nombre;
        const char *esperado;
    } casos[] = {
        {[] { return tablosas_nombre_fichero_abacos(0, 5, 0, 'S'); }, "/usr/VELK/CONFIG/ABAS0100.N05"},
        {[] { return tablamon_nombre_fichero(2, 2, 1, 3, FALSO, CIERTO, FALSO); }, "/usr/VELK/CONFIG/CO020402.N02"},
        {[] { return tablamon_nombre_fichero(4, 3, 0, 7, FALSO, FALSO, CIERTO); }, "/usr/VELK/CONFIG/ZAP0104.N03"},
        {[] { return tablamon_nombre_fichero(0, 1, 0, 0, CIERTO, CIERTO, FALSO); }, "/usr/VELK/CONFIG/CP010100.N01"},
        {[] { return tablosas_nombre_fichero_losas(3, 1, 0, 'I', FALSO); }, "/usr/VELK/CONFIG/LOSI0103.N01"},
        {[] { return tablosas_nombre_fichero_losas(0, 1, 0, 'S', CIERTO); }, "/usr/VELK/CONFIG/LOCS0100.N01"},
        {[] { return tablosas_nombre_fichero_uni(9, 2, 1, 'S'); }, "/usr/VELK/CONFIG/UNIS0209.N02"},
        {[] { return tablosas_nombre_fichero_reti(0, 1, 0, 'I'); }, "/usr/VELK/CONFIG/RETI0100.N01"},
        {[] { return tablosas_nombre_fichero_vigas_inf(0, 1, 0, CIERTO); }, "/usr/VELK/CONFIG/CINF0100.N01"},
        {[] { return tablosas_nombre_fichero_vigas_sup(1, 1, 0, CIERTO, FALSO, FALSO); }, "/usr/VELK/CONFIG/VSCP0101.N01"},
        {[] { return tablosas_nombre_fichero_vigas_sup(1, 1, 0, FALSO, CIERTO, CIERTO); }, "/usr/VELK/CONFIG/CSSR0101.N01"},
        {[] { return tablosas_nombre_fichero_estribos(0, 1, 0, CIERTO); }, "/usr/VELK/CONFIG/ESTC0100.N01"},
        {[] { return tablosas_nombre_fichero_piel(0, 1, 0, FALSO); }, "/usr/VELK/CONFIG/PIEL0100.N01"},
        {[] { return tablosas_nombre_fichero_punz(0, 1, 0, CIERTO); }, "/usr/VELK/CONFIG/PUNC0100.N01"},
        {[] { return tabpant_nombre_fichero(1, 4, 0, 'H', TABPANT_ESCALERAS); }, "/usr/VELK/CONFIG/ESCH0101.N04"},
        {[] { return tabpant_nombre_fichero(0, 1, 0, 'V', TABPANT_PANTALLAS); }, "/usr/VELK/CONFIG/PANV0100.N01"},
        {[] { return htablas_nombre_fichero("VINF", 12, 7, 2); }, "/usr/VELK/CONFIG/VINF0312.N07"},
        {[] { return htablas_nombre_fichero_IoS("LOS", 'I', 3, 1, 0); }, "/usr/VELK/CONFIG/LOSI0103.N01"},
        {[] { return htablas_nombre_fichero_HoV("PAN", 'V', 0, 1, 0); }, "/usr/VELK/CONFIG/PANV0100.N01"},
    };
    for (const auto &c : casos) {
        char *n = c.nombre();
        EXPECT_STREQ(n, c.esperado);
        cad_libera(n);
    }
    // titles: the first line, none for a missing file
    UnidadPrueba::escribe(config("LOSI0107.N01"), "Mi tabla\r\n1; Numero de diametros\r\n2\r\n");
    char *t = tablosas_titulo_losas(7, 1, 0, 'I', FALSO);
    EXPECT_STREQ(t, "Mi tabla");
    cad_libera(t);
    EXPECT_EQ(tablosas_titulo_losas(8, 1, 0, 'I', FALSO), nullptr);
    EXPECT_EQ(tabpant_titulo(50, 1, 0, 'H', TABPANT_PANTALLAS), nullptr);
    // the first wall table: 0 missing gives 1, none gives 100
    uint16_t n = 0;
    // Answers whether a table exists and puts its number in n. Numbers run from 0 to 99, so 100
    // means the search passed the end, and the answer is then false. A caller has to test the
    // answer before using n in a file name.
    EXPECT_TRUE(htablas_primera_tabla_HoV("PAN", 1, 0, 'H', &n));
    EXPECT_EQ(n, 0);
    fs::rename(config("PANH0100.N01"), config("PANH0101.N01"));
    EXPECT_TRUE(htablas_primera_tabla_HoV("PAN", 1, 0, 'H', &n));
    EXPECT_EQ(n, 1);
    tabla_armado_t *w = tabpant_carga_primera(1, 0, s, 'H', TABPANT_PANTALLAS);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->numTabla, 1);
    // The loaded table carries the letter it was asked for, horizontal here.
    EXPECT_EQ(w->HoV, 'H');
    tabpant_libera(w);
    fs::remove(config("PANH0101.N01"));
    EXPECT_FALSE(htablas_primera_tabla_HoV("PAN", 1, 0, 'H', &n));
    EXPECT_EQ(n, 100);
    EXPECT_EQ(tabpant_carga_primera(1, 0, s, 'H', TABPANT_PANTALLAS), nullptr);
    EXPECT_NE(cajas().find("No hay tablas de armado definidas para armado horizontal de pantallas."), std::string::npos)
        << cajas();
}

// The text of every kind, line by line as its form gives it: read (LF
// lines), written under another number (CR LF lines) and read again.
TEST_F(Tablas, FormaDeTextoDeCadaClase)
{
    // Builds one diameter line as the writer gives it: index, tab, and the name in brackets. The
    // name is taken from the materials, so the expected text follows the series in use.
    auto d = [&](unsigned i) { return std::to_string(i) + "\t;(" + s->diam[i].nombre + ")\n"; };
    const std::string mon_diams = "1; Numero de diametros estribos\n" + d(0) + "1; Numero de diametros\n" +
                                  "3, 0, 20\t;(" + s->diam[3].nombre + " con estr. " + s->diam[0].nombre + " a 0.2)\n";
    struct caso_t {
        const char *que;
        std::string texto;
        std::function<tabla_armado_t *(uint16_t)> carga;
        std::function<BOOL(uint16_t, const tabla_armado_t *)> guarda;
        std::function<char *(uint16_t)> nombre;
    };
    std::vector<caso_t> casos = {
        {"losas", "L\n1; Numero de diametros\n" + d(3) + "1; Numero de entradas\n3 200, 0   0,   0, 9999\n",
         [&](uint16_t n) { return tablosas_carga_losas(n, 1, 0, s, 'S', CIERTO); },
         [&](uint16_t n, const tabla_armado_t *t) { return tablosas_guarda_losas(n, 1, t, s, 'S', CIERTO); },
         [&](uint16_t n) { return tablosas_nombre_fichero_losas(n, 1, 0, 'S', CIERTO); }},
        {"reticular", "R\n2; Numero de diametros\n" + d(2) + d(3) + "1; Numero de entradas\n 0 0,  2 3,  0 0, 250, 350\n",
         [&](uint16_t n) { return tablosas_carga_reti(n, 1, 0, s, 'I'); },
         [&](uint16_t n, const tabla_armado_t *t) { return tablosas_guarda_reti(n, 1, t, s, 'I'); },
         [&](uint16_t n) { return tablosas_nombre_fichero_reti(n, 1, 0, 'I'); }},
        {"unidireccional", "U\n1; Numero de diametros\n" + d(3) + "1; Numero de entradas\n 2 3,  1 3,  0 0, 200, 300\n",
         [&](uint16_t n) { return tablosas_carga_uni(n, 1, 0, s, 'S'); },
         [&](uint16_t n, const tabla_armado_t *t) { return tablosas_guarda_uni(n, 1, t, s, 'S'); },
         [&](uint16_t n) { return tablosas_nombre_fichero_uni(n, 1, 0, 'S'); }},
        {"abacos", "A\n1; Numero de diametros\n" + d(4) + "1; Numero de entradas\n 4 4,  200, 800\n",
         [&](uint16_t n) { return tablosas_carga_abacos(n, 1, 0, s, 'I'); },
         [&](uint16_t n, const tabla_armado_t *t) { return tablosas_guarda_abacos(n, 1, t, s, 'I'); },
         [&](uint16_t n) { return tablosas_nombre_fichero_abacos(n, 1, 0, 'I'); }},
        {"vigas", "V\n2; Numero de diametros\n" + d(3) + d(5) + "1; Numero de entradas\n 2 5,  1 3,  0 0,  20, 40, 30, 60\n",
         [&](uint16_t n) { return tablosas_carga_vigas_sup(n, 1, 0, s, CIERTO, FALSO, CIERTO); },
         [&](uint16_t n, const tabla_armado_t *t) { return tablosas_guarda_vigas_sup(n, 1, t, s, CIERTO, FALSO, CIERTO); },
         [&](uint16_t n) { return tablosas_nombre_fichero_vigas_sup(n, 1, 0, CIERTO, FALSO, CIERTO); }},
        {"estribos", "E\n1; Numero de diametros\n" + d(1) + "1; Numero de entradas\n 1  1,  1  2,  1  15,   20,  40,  30,  60\n",
         [&](uint16_t n) { return tablosas_carga_estribos(n, 1, 0, s, FALSO); },
         [&](uint16_t n, const tabla_armado_t *t) { return tablosas_guarda_estribos(n, 1, t, s, FALSO); },
         [&](uint16_t n) { return tablosas_nombre_fichero_estribos(n, 1, 0, FALSO); }},
        {"piel", "P\n2; Numero de diametros\n" + d(1) + d(2),
         [&](uint16_t n) { return tablosas_carga_piel(n, 1, 0, s, CIERTO); },
         [&](uint16_t n, const tabla_armado_t *t) { return tablosas_guarda_piel(n, 1, t, s, CIERTO); },
         [&](uint16_t n) { return tablosas_nombre_fichero_piel(n, 1, 0, CIERTO); }},
        {"montaje", "M\n" + mon_diams + "1; Numero de entradas\n 2 3,   20,  40\n",
         [&](uint16_t n) { return tablamon_carga(n, 1, 0, s, 0, s, CIERTO, FALSO, FALSO); },
         [&](uint16_t n, const tabla_armado_t *t) { return tablamon_guarda(n, 1, t, s, s, CIERTO, FALSO, FALSO); },
         [&](uint16_t n) { return tablamon_nombre_fichero(n, 1, 0, 0, CIERTO, FALSO, FALSO); }},
        {"zapatas", "Z\n1; Numero de diametros\n" + d(3) + "1; Numero de entradas\n 4 3,  100, 200\n",
         [&](uint16_t n) { return tablamon_carga(n, 1, 0, s, 0, NULL, FALSO, FALSO, CIERTO); },
         [&](uint16_t n, const tabla_armado_t *t) { return tablamon_guarda(n, 1, t, s, NULL, FALSO, FALSO, CIERTO); },
         [&](uint16_t n) { return tablamon_nombre_fichero(n, 1, 0, 0, FALSO, FALSO, CIERTO); }},
        {"escaleras", "S\n1; Numero de diametros\n" + d(3) + "1; Numero de entradas\n3 200, 3 100, 150, 300\n",
         [&](uint16_t n) { return tabpant_carga(n, 1, 0, s, 'V', TABPANT_ESCALERAS); },
         [&](uint16_t n, const tabla_armado_t *t) { return tabpant_guarda(n, 1, t, s, 'V', TABPANT_ESCALERAS); },
         [&](uint16_t n) { return tabpant_nombre_fichero(n, 1, 0, 'V', TABPANT_ESCALERAS); }},
    };
    // Each case writes its text as number 5, loads it, saves it as number 6 and loads that. The
    // text in the table has to be in the writer's exact form, spaces included, since the saved
    // file is compared with it character by character.
    for (const caso_t &c : casos) {
        char *n5 = c.nombre(5), *n6 = c.nombre(6);
        // The built names start at the drive root with a slash. It is skipped, since unidad.en
        // takes a path relative to that root.
        const std::string f5 = unidad.en(n5 + 1), f6 = unidad.en(n6 + 1);
        cad_libera(n5), cad_libera(n6);
        UnidadPrueba::escribe(f5, c.texto);
        tabla_armado_t *t = c.carga(5);
        ASSERT_NE(t, nullptr) << c.que;
        EXPECT_EQ(t->numTabla, 5) << c.que;
        EXPECT_TRUE(c.guarda(6, t)) << c.que;
        std::string crlf;
        // The text was given with plain LF and the writer ends its lines with CR LF, so the
        // expected bytes are the same text with each line end widened. The first load shows that
        // the reader takes either form.
        for (char ch : c.texto) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
        EXPECT_EQ(lee_bytes(f6), crlf) << c.que;
        tabla_armado_t *u = c.carga(6);
        // Number 6 was needed to keep the two files apart. It is set back to 5 so that the
        // comparison does not stumble over it.
        u->numTabla = 5;
        EXPECT_TRUE(tab_iguales(t, u)) << c.que;
        tab_libera(u);
        tab_libera(t);
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0) << cajas();
    EXPECT_EQ(registro(), "");
}

// A damaged file is refused with the read error naming it, whatever the
// fault; never read past its end nor used out of range.
TEST_F(Tablas, FicherosDanyadosSeRechazan)
{
    const std::string col = lee_bytes(config("AP010100.N01"));
    // Replaces the first occurrence of a piece of the installed text. If the piece is not there
    // the test fails, instead of going on with an undamaged file. The text is taken by value, so
    // each case starts from the good one.
    auto cambia = [](std::string t, const std::string &de, const std::string &a) {
        const size_t p = t.find(de);
        EXPECT_NE(p, std::string::npos) << de;
        if (p != std::string::npos) t.replace(p, de.size(), a);
        return t;
    };
    // Several values are chosen so that a careless reader would accept them. 259 bars cut to a
    // byte would be 3, a valid count. 4 + 200 + 200 = 404 bars each fit a byte but their total
    // does not. A diameter equal to numDiams is the first index outside the series. Bar 9 is named
    // in an entry of four.
    struct {
        const char *que, *fichero;
        std::string texto;
        std::function<tabla_armado_t *()> carga;
    } casos[] = {
        {"0 entradas", "LOSI0100.N01", "T\n1; Numero de diametros\n2\n0; Numero de entradas\n",
         [&] { return tablosas_carga_losas(0, 1, 0, s, 'I', FALSO); }},
        {"mas entradas que lineas", "LOSI0100.N01", "T\n1; Numero de diametros\n2\n3; Numero de entradas\n2 200, 0 0, 0, 300\n",
         [&] { return tablosas_carga_losas(0, 1, 0, s, 'I', FALSO); }},
        {"0 diametros", "RETI0100.N01", "T\n0; Numero de diametros\n1; Numero de entradas\n 0 0,  2 3,  0 0, 250, 350\n",
         [&] { return tablosas_carga_reti(0, 1, 0, s, 'I'); }},
        {"diametro fuera de la serie", "ABAS0100.N01", "T\n1; Numero de diametros\n" + std::to_string(s->numDiams) +
                                                           "\n1; Numero de entradas\n 4 4,  200, 800\n",
         [&] { return tablosas_carga_abacos(0, 1, 0, s, 'S'); }},
        {"byte por encima de 255", "VINF0100.N01", "T\n1; Numero de diametros\n3\n1; Numero de entradas\n259 3,  0 0,  0 0,  20, 40, 30, 60\n",
         [&] { return tablosas_carga_vigas_inf(0, 1, 0, s, FALSO); }},
        {"estribo fuera de la serie", "MP010100.N01", "T\n1; Numero de diametros estribos\n300\n1; Numero de diametros\n3, 0, 20\n1; Numero de entradas\n 2 3,  20, 40\n",
         [&] { return tablamon_carga(0, 1, 0, s, 0, s, CIERTO, FALSO, FALSO); }},
        {"pilares sin circulares", "AP010100.N01", cambia(col, "1; Numero de entradas para pilares circulares", "0; Numero de entradas para pilares circulares"),
         [&] { return tabpil_crea(1, 0, s, 0, s); }},
        {"cerco de una barra", "AP010100.N01", cambia(col, "1, 5 1 2 3 4 1", "1, 1 1"), [&] { return tabpil_crea(1, 0, s, 0, s); }},
        {"barra fuera del total", "AP010100.N01", cambia(col, "1, 5 1 2 3 4 1", "1, 5 1 2 3 9 1"),
         [&] { return tabpil_crea(1, 0, s, 0, s); }},
        {"mas de 255 barras", "AP010100.N01", cambia(col, " 4,  2,  2,   40,999", " 4,200,200,   40,999"),
         [&] { return tabpil_crea(1, 0, s, 0, s); }},
        // a tie entry of two corner bars would take the four-corner tie
        {"estribos de dos esquinas", "AP010100.N01",
         cambia(col, " 4,  0,  0,   25, 60, 25, 60,   1, 5 1 2 3 4 1", " 2,  0,  0,   25, 60, 25, 60,   0"),
         [&] { return tabpil_crea(1, 0, s, 0, s); }},
        // a negative size was written back as 0
        {"lado negativo", "AP010100.N01", cambia(col, " 4 3,  0 0,  0 0,   25, 40", " 4 3,  0 0,  0 0,  -25, 40"),
         [&] { return tabpil_crea(1, 0, s, 0, s); }},
        {"canto negativo", "LOSI0100.N01", "T\n1; Numero de diametros\n2\n1; Numero de entradas\n2 200, 0 0, -5, 300\n",
         [&] { return tablosas_carga_losas(0, 1, 0, s, 'I', FALSO); }},
        {"pilares que pierden todas sus entradas", "AP010100.N01",
         cambia(cambia(cambia(col, " 4 3,  0 0,  0 0,   25, 40", " 4 9,  0 0,  0 0,   25, 40"), " 4 5,  0 0", " 4 9,  0 0"),
                " 4 5,  2 3,  2 3", " 4 9,  2 3,  2 3"),
         [&] { return tabpil_crea(1, 0, s, 0, s); }},
    };
    for (const auto &c : casos) {
        UnidadPrueba::escribe(config(c.fichero), c.texto);
        const int antes = plat_caja_num_mostradas();
        EXPECT_EQ(c.carga(), nullptr) << c.que;
        // One box for each refusal: the loader must stop at the first fault and report it once,
        // not go on to the next line or number.
        ASSERT_EQ(plat_caja_num_mostradas(), antes + 1) << c.que;
        EXPECT_THAT(plat_caja_mostrada(antes)->texto,
                    testing::MatchesRegex(std::string("Error leyendo fichero .*") + c.fichero + ".*"))
            << c.que;
    }
    EXPECT_EQ(vio_num_registrados(), 0);
}

// A writer checks every entry before its first byte: a wrong table leaves
// the installed file as it was and the call answers FALSO.
TEST_F(Tablas, LaTablaMalaNoSeGraba)
{
    const std::string antes = lee_bytes(config("LOSI0100.N01"));
    tabla_armado_t *t = tablosas_carga_primera_losas(1, 0, s, 'I', FALSO);
    ASSERT_NE(t, nullptr);
    // A copy by value, put back before each case, so that the entry has just one fault at a time.
    const tab_ent_losas_t bueno = t->lista.losas[0];
    struct {
        const char *que;
        std::function<void(tab_ent_losas_t &)> estropea;
    } casos[] = {
        {"diametro que la tabla no tiene", [](tab_ent_losas_t &e) { e.base.indDiam = 60; }},
        {"sin base ni refuerzo", [](tab_ent_losas_t &e) { e.base = {0, 0}, e.ref = {0, 0}; }},
        {"cantos cruzados", [](tab_ent_losas_t &e) { e.cantoMin = 0.5, e.cantoMax = 0.2; }},
    };
    for (const auto &c : casos) {
        t->lista.losas[0] = bueno;
        c.estropea(t->lista.losas[0]);
        EXPECT_FALSE(tablosas_guarda_losas(0, 1, t, s, 'I', FALSO)) << c.que;
        EXPECT_EQ(lee_bytes(config("LOSI0100.N01")), antes) << c.que;
        // The lower writer is called straight on an empty stream. A position of 0 afterwards shows
        // that the check comes before any output. The saving function above could also have
        // protected the file by other means.
        FILE *f = tmpfile();
        EXPECT_FALSE(tablosas_graba_losas(f, t, s)) << c.que;
        EXPECT_EQ(ftell(f), 0) << c.que;
        fclose(f);
    }
    t->lista.losas[0] = bueno;
    // The same call with the entry restored succeeds, so the refusals came from the spoilt values
    // and from nothing else in the table.
    EXPECT_TRUE(tablosas_guarda_losas(0, 1, t, s, 'I', FALSO));
    EXPECT_EQ(plat_caja_num_mostradas(), 0) << cajas();
    tab_libera(t);
}

// The column corrections: a tie diameter below the minimum names the three
// diameters; a folder that cannot take the corrected file keeps the
// corrected table in memory after a warning.
TEST_F(Tablas, CorreccionesDePilares)
{
    // Looks through diameters 3 to 8 for the first bar whose first minimum tie index is above 0. A
    // bar with minimum 0 would not serve, because no smaller tie could be put in its place. Bars
    // without column data are passed over.
    unsigned barra = 0;
    uint16_t minimo = 0;
    for (unsigned i = 3; i <= 8 && minimo == 0; i++)
        if (s->diam[i].datosPil != NULL && s->diam[i].datosPil->indDiamEstrMin != NULL &&
            s->diam[i].datosPil->indDiamEstrMin[0] > 0)
            barra = i, minimo = s->diam[i].datosPil->indDiamEstrMin[0];
    ASSERT_GT(minimo, 0) << "a bar of the materials with a minimum tie above the first";
    std::string texto = lee_bytes(config("AP010100.N01"));
    // A column diameter line starts with the bar and its tie diameter. The tie is lowered to 0,
    // below the minimum, and the loader has to raise it again.
    const std::string linea = std::to_string(barra) + ", " + std::to_string(minimo) + ", ";
    const size_t p = texto.find(linea);
    ASSERT_NE(p, std::string::npos);
    texto.replace(p, linea.size(), std::to_string(barra) + ", 0, ");
    UnidadPrueba::escribe(config("AP010100.N01"), texto);

    // A folder takes the name with the dollar sign that the writer needs, so saving fails on any
    // system without changing access rights. The load must still answer the corrected table and
    // leave the installed file as it was.
    fs::create_directories(config("AP010100.N01$"));   // the corrected file cannot be written
    tabla_armado_t *t = tabpil_crea(1, 0, s, 0, s);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(lee_bytes(config("AP010100.N01")), texto);
    bool corregido = false;
    for (uint16_t i = 0; i < t->diamPil.numDiams; i++)
        if (t->diamPil.diam[i].indDiam == barra) corregido = t->diamPil.diam[i].indDiamMinEstr == minimo;
    EXPECT_TRUE(corregido);
    tab_libera(t);
    char *formato = tab_texto("#1594#");
    char esperado[512];
    // The message gives the tie diameter found, then the bar, then the least tie allowed for it.
    // The expected text is built from the program's own format, so it holds whatever the wording.
    snprintf(esperado, sizeof esperado, formato, s->diam[0].nombre, s->diam[barra].nombre, s->diam[minimo].nombre);
    msg_libera(formato);
    const std::string c = cajas();
    EXPECT_NE(c.find(esperado), std::string::npos) << c;
    EXPECT_NE(c.find("AP010100.N01"), std::string::npos) << c;
    // Two boxes: one for the corrected tie diameter and one for the file that could not be
    // written.
    EXPECT_EQ(plat_caja_num_mostradas(), 2) << c;

    // With the folder writable the file is written once, and reads clean.
    fs::remove_all(config("AP010100.N01$"));
    // This load corrects the table again and can now save it. The next load finds nothing to
    // correct, and the number of boxes stays the same.
    t = tabpil_crea(1, 0, s, 0, s);
    tab_libera(t);
    EXPECT_NE(lee_bytes(config("AP010100.N01")), texto);
    const int cajas_antes = plat_caja_num_mostradas();
    t = tabpil_crea(1, 0, s, 0, s);
    tab_libera(t);
    EXPECT_EQ(plat_caja_num_mostradas(), cajas_antes);
}

// The job's column table is read with validation: a bar beyond the job's
// series is reported with text 818; without validation with 819.
TEST_F(Tablas, PilaresDeLaObraConValidacion)
{
    for (BOOL validando : {CIERTO, FALSO}) {
        tabla_armado_t *p = tabpil_crea(1, 0, s, 0, s);
        ASSERT_NE(p, nullptr);
        // A shallow copy of the series with a smaller count. It shares the diameter array with s,
        // so nothing in it is to be freed. With eight diameters the valid indices are 0 to 7.
        serie_diametros_t corta = *s;
        corta.numDiams = 8;   // the last bar diameter of the table (32) is beyond it
        // The log grows through both passes, so the text already there is cut off. Otherwise the
        // second pass could find the message of the first.
        const std::string antes = registro();
        // The answer is queued before the call that asks. With Ignore the check goes on, and the
        // loop below shows that the diameters outside the series have been taken out of the table.
        plat_caja_encola_respuesta(PLAT_ID_OMITIR);   // Ignore: reading goes on
        tabf_valida_pilares(p, &corta, s, validando, FALSO, NULL);
        const std::string nuevo = registro().substr(antes.size());
        char *texto = tab_texto(validando ? "#818#" : "#819#");
        EXPECT_NE(nuevo.find(texto), std::string::npos) << nuevo;
        msg_libera(texto);
        for (uint16_t i = 0; i < p->diamPil.numDiams; i++) EXPECT_LT(p->diamPil.diam[i].indDiam, 8);
        tab_libera(p);
    }
}

// Every kind's order as a table of entry pairs, the second of which must
// come first; equal entries keep their order; and a sort whose
// comparison is no strict order stays inside the list.
TEST_F(Tablas, OrdenDeCadaClase)
{
    // Reads the area at the time of the call. Cases that change diameter 3 to twice the area of
    // diameter 2 do so inside their filling function, just before the sort.
    auto a = [&](unsigned i) { return s->diam[i].area_m2; };
    ASSERT_LT(a(2), a(3));
    struct caso_t {
        const char *que;
        int clase;
        std::function<void(tabla_armado_t *)> llena;   // two entries
        std::function<bool(const tabla_armado_t *)> segunda_primero;
    };
    // A bare table with room for two entries and neither title nor diameters, which is enough for
    // sorting. The size given must be that of the kind's entry, hence tab_tam_entrada in the loop.
    auto nueva = [](int clase, size_t tam) {
        tabla_armado_t *t = tab_nueva(clase, 0, 0);
        t->numEntradas = 2;
        t->lista.v = mem_calloc(2, tam);
        return t;
    };
    std::vector<caso_t> casos = {
        {"losas: misma cuantia, menor separacion primero", TABLA_LOSAS,
         [&](tabla_armado_t *t) {
             // Sets up two entries with exactly the same steel per metre: twice the area at 200 mm
             // equals one area at 100 mm. Only the spacing can then decide, and the smaller one
             // must come first.
             const_cast<serie_diametros_t *>(s)->diam[3].area_m2 = 2 * a(2);   // 3 at 200 = 2 at 100
             t->lista.losas[0] = {{200, 3}, {0, 0}, 0, 1};
             t->lista.losas[1] = {{100, 2}, {0, 0}, 0, 1};
         },
         [](const tabla_armado_t *t) { return t->lista.losas[0].base.cada == 100; }},
        {"losas: igual cuantia por separacion, menor separacion primero", TABLA_LOSAS,
         [&](tabla_armado_t *t) {
             t->lista.losas[0] = {{300, 2}, {0, 0}, 0, 1};
             t->lista.losas[1] = {{(uint16_t)1, 2}, {0, 0}, 0, 1};
         },
         [](const tabla_armado_t *t) { return t->lista.losas[0].base.cada == 300; }},   // less steel first
        {"reticular: menos base primero", TABLA_RETI,
         [](tabla_armado_t *t) { t->lista.reti[0] = {{2, 3}, {1, 2}, {0, 0}, 0, 1}, t->lista.reti[1] = {{0, 0}, {2, 3}, {0, 0}, 0, 1}; },
         [](const tabla_armado_t *t) { return t->lista.reti[0].base.numBarras == 0; }},
        {"unidireccional: menos area total primero", TABLA_UNIDIR,
         [](tabla_armado_t *t) { t->lista.reti[0] = {{2, 3}, {1, 3}, {0, 0}, 0, 1}, t->lista.reti[1] = {{2, 3}, {0, 0}, {0, 0}, 0, 1}; },
         [](const tabla_armado_t *t) { return t->lista.reti[0].ref1.numBarras == 0; }},
        {"abacos: menos area primero", TABLA_ABACOS,
         [](tabla_armado_t *t) { t->lista.abacos[0] = {{3, 3}, 0, 1}, t->lista.abacos[1] = {{2, 3}, 0, 1}; },
         [](const tabla_armado_t *t) { return t->lista.abacos[0].base.numBarras == 2; }},
        {"vigas: igual area, menor diametro de base primero aun con mas barras", TABLA_VIGAS_INF,
         [&](tabla_armado_t *t) {
             // 4 bars of 2 and 2 bars of an area twice as large: equal totals
             const_cast<serie_diametros_t *>(s)->diam[3].area_m2 = 2 * a(2);
             // Two bars of double area and four of single area total the same, so the base
             // diameter decides. The entry with four thinner bars comes first although it has more
             // of them.
             t->lista.vigas[0] = {{2, 3}, {0, 0}, {0, 0}, 0, 1, 0, 1};
             t->lista.vigas[1] = {{4, 2}, {0, 0}, {0, 0}, 0, 1, 0, 1};
         },
         [](const tabla_armado_t *t) { return t->lista.vigas[0].base.indDiam == 2; }},
        {"estribos: solo cercos, area (veces x numero x 2) x area / separacion", TABLA_VIGAS_ESTR,
         [](tabla_armado_t *t) {
             t->lista.estr[0] = {{1, 2}, {0, 0}, 2, 0.10, 0, 1, 0, 1};   // 4 x a / 0.10
             t->lista.estr[1] = {{1, 1}, {1, 1}, 2, 0.10, 0, 1, 0, 1};   // 3 x a / 0.10
         },
         [](const tabla_armado_t *t) { return t->lista.estr[0].ramas.veces == 1; }},
        {"montaje: areas iguales a 1e-11, por diametro y luego barras", TABLA_MONTAJE,
         [](tabla_armado_t *t) { t->lista.mon[0] = {{3, 2}, 0, 1}, t->lista.mon[1] = {{2, 2}, 0, 1}; },
         [](const tabla_armado_t *t) { return t->lista.mon[0].barras.numBarras == 2; }},
    };
    const double a3 = a(3);
    for (caso_t &c : casos) {
        tabla_armado_t *t = nueva(c.clase, tab_tam_entrada(c.clase));
        c.llena(t);
        tab_ordena(t, s);
        EXPECT_TRUE(c.segunda_primero(t)) << c.que;
        tab_libera(t);
        // Puts the real area of diameter 3 back after every case, whether or not the case changed
        // it, so that the next one starts from the true materials.
        const_cast<serie_diametros_t *>(s)->diam[3].area_m2 = a3;
    }

    // Equal entries keep file order; areas within the tolerance of each
    // other in a chain that is no order: the sort stays in the list and
    // keeps every entry.
    const size_t n = 3000;
    tabla_armado_t *m = tab_nueva(TABLA_MONTAJE, 0, 0);
    m->numEntradas = (uint16_t)n;
    m->lista.mon = (tab_ent_mon_t *)mem_calloc(n, sizeof(tab_ent_mon_t));
    // The series is copied and its diameter array replaced by a vector of this test, so the shared
    // materials stay untouched. The vector has to live until the sort is over.
    serie_diametros_t cadena = *s;
    std::vector<diametro_t> d(s->diam, s->diam + s->numDiams);
    // Steps of 0.6e-11 against a tolerance of 1e-11: diameters 0 and 1 count as equal, and so do 1
    // and 2, but 0 and 2 differ by 1.2e-11. Such a relation is not transitive, which std::sort
    // does not allow and may answer by leaving the array.
    for (size_t i = 0; i < d.size(); i++) d[i].area_m2 = 1e-4 + i * 0.6e-11;   // neighbours equal, far ones not
    cadena.diam = d.data();
    // The least width carries the original position as a label, so each entry can be recognised
    // after the sort. The factor 7 spreads the diameters instead of filling the list in rising
    // order.
    for (size_t i = 0; i < n; i++) m->lista.mon[i] = {{1, (uint8_t)((i * 7) % d.size())}, (double)i, 0};
    tab_ordena(m, &cadena);
    std::vector<int> vistas(n, 0);
    for (size_t i = 0; i < n; i++) {
        const double k = m->lista.mon[i].anchoMin;
        ASSERT_TRUE(k >= 0 && k < n);
        vistas[(size_t)k]++;
    }
    // Every label must turn up exactly once: none lost, none doubled.
    EXPECT_EQ(std::count(vistas.begin(), vistas.end(), 1), (long)n);
    // Checks only neighbours with the same diameter, which are equal in full. Among those the
    // labels must still rise, as in the file.
    for (size_t i = 1; i < n; i++)
        if (m->lista.mon[i].barras.indDiam == m->lista.mon[i - 1].barras.indDiam) {
            EXPECT_LT(m->lista.mon[i - 1].anchoMin, m->lista.mon[i].anchoMin) << "file order of equal entries";
        }
    tab_libera(m);
}

// Copy then free of every kind: the copy is deep and equal.
TEST_F(Tablas, CopiaYLiberaDeCadaClase)
{
    struct caso_t {
        tabla_armado_t *t;
        void (*copia)(tabla_armado_t *, const tabla_armado_t *);
        void (*libera)(tabla_armado_t *);
    };
    std::vector<caso_t> casos = {
        {tablosas_carga_primera_losas(1, 0, s, 'I', FALSO), tablosas_copia_losas, tablosas_libera_losas},
        {tablosas_carga_primera_reti(1, 0, s, 'S'), tablosas_copia_reti, tablosas_libera_reti},
        {tablosas_carga_primera_uni(1, 0, s, 'S'), tablosas_copia_uni, tablosas_libera_uni},
        {tablosas_carga_primera_abacos(1, 0, s, 'I'), tablosas_copia_abacos, tablosas_libera_abacos},
        {tablosas_carga_primera_vigas_inf(1, 0, s, FALSO), tablosas_copia_vigas, tablosas_libera_vigas},
        {tablosas_carga_primera_estribos(1, 0, s, CIERTO), tablosas_copia_estribos, tablosas_libera_estribos},
        {tablosas_carga_primera_punz(1, 0, s, FALSO), tablosas_copia_diam, tablosas_libera_diam},
        {tablamon_carga_primera(1, 0, s, 0, s, CIERTO, FALSO, FALSO), tablamon_copia, tablamon_libera},
        {tabpant_carga_primera(1, 0, s, 'V', TABPANT_PANTALLAS), tabpant_copia, tabpant_libera},
    };
    for (size_t i = 0; i < casos.size(); i++) {
        ASSERT_NE(casos[i].t, nullptr) << i;
        // The copy functions fill a structure that already exists, so it is allocated by the
        // caller, and zeroed. The release function of the same kind later frees it along with its
        // contents.
        tabla_armado_t *c = (tabla_armado_t *)mem_calloc(1, sizeof(tabla_armado_t));
        casos[i].copia(c, casos[i].t);
        EXPECT_TRUE(tab_iguales(c, casos[i].t)) << i;
        EXPECT_NE(c->nombre, casos[i].t->nombre) << i;
        // A punching table has diameters and no list of entries, so its list may be null on both
        // sides. For the other kinds the addresses must differ.
        if (c->lista.v != NULL) {
            EXPECT_NE(c->lista.v, casos[i].t->lista.v) << i;
        }
        // The original goes first and the copy after it. If the two shared a title or a list, the
        // second release would free it twice and the sanitizer would stop the test.
        casos[i].libera(casos[i].t);
        casos[i].libera(c);
    }
    tab_diametros_t d = {0, 2, (uint16_t *)mem_calloc(2, sizeof(uint16_t))};
    d.indDiam[1] = 5;
    // Left without a value on purpose of the call: the copy sets every field and does not free
    // what was there. Copying over a filled structure would therefore lose its list.
    tab_diametros_t e;
    htablas_copia_diametros(&e, &d);
    EXPECT_NE(e.indDiam, d.indDiam);
    EXPECT_EQ(e.indDiam[1], 5);
    htablas_libera_diametros(&d);
    htablas_libera_diametros(&e);
    EXPECT_EQ(e.indDiam, nullptr);
    // An empty list copies to a null pointer, not to a block of no elements, so a null test is
    // enough to recognise it.
    tab_diametros_t vacio = {0, 0, NULL}, v2;
    htablas_copia_diametros(&v2, &vacio);
    EXPECT_EQ(v2.indDiam, nullptr);
    EXPECT_EQ(registro(), "");
}

// The job copy's edge cases: a cut depth, the stirrup thousandths, the wall
// letter of the slot, a column tie entry stored without ties, a size the
// u16 cannot hold.
TEST_F(Tablas, CopiaDeLaObraCasosLimite)
{
    tabla_armado_t *l = tablosas_carga_primera_losas(1, 0, s, 'I', FALSO);
    // 12.5 m is more than the depth field may hold. Unlike the sizes further down it is cut to
    // 9.999 and the table is still stored, with message 942 to say so.
    l->lista.losas[0].cantoMax = 12.5;
    std::string bytes;
    tabla_armado_t *r = ida_y_vuelta([&](FILE *f) { tabla_graba_losas(f, l, s, 'I', 0); },
                                     [&](FILE *f) { return tabla_lee_losas(f, s, 'I', 0); }, &bytes);
    char *t942 = tab_texto("#942#");
    EXPECT_NE(cajas().find(t942), std::string::npos) << cajas();
    msg_libera(t942);
    bool visto = false;
    for (uint16_t i = 0; i < r->numEntradas; i++) visto = visto || r->lista.losas[i].cantoMax == 9.999;
    EXPECT_TRUE(visto);
    tablosas_libera_losas(r);
    tablosas_libera_losas(l);

    // The table is built by hand so that every byte is known. Nothing gives it a number, so it is
    // stored with ff ff in that place, which is not the fe ff of an absent table.
    tabla_armado_t *e = tab_nueva(TABLA_VIGAS_ESTR, 0, 0);
    e->nombre = cad_duplica("E");
    e->diametros = {0, 1, (uint16_t *)mem_calloc(1, sizeof(uint16_t))};
    e->diametros.indDiam[0] = 1;
    e->numEntradas = 1;
    e->lista.estr = (tab_ent_estr_t *)mem_calloc(1, sizeof(tab_ent_estr_t));
    e->lista.estr[0] = {{1, 1}, {0, 0}, 1, 0.2, 0.2, 0.4, 0.3, 0.6};
    r = ida_y_vuelta([&](FILE *f) { tabla_graba_estribos_vigas(f, e, s, FALSO); },
                     [&](FILE *f) { return tabla_lee_estribos_vigas(f, s, FALSO); }, &bytes);
    // Stirrup sizes are stored as u16 in thousandths of a metre: 0.2 gives 200 (c8 00), 0.4 gives
    // 400 (90 01), 0.3 gives 300 (2c 01) and 0.6 gives 600 (58 02).
    EXPECT_EQ(bytes, std::string("\xff\xff" "\1\0E" "\0\0" "\1\0" "\1\0" "\1\0" "\1\1\0\0" "\1\0"
                                 "\xc8\0" "\xc8\0" "\x90\x01" "\x2c\x01" "\x58\x02", 29));
    EXPECT_TRUE(tab_iguales(e, r));
    tablosas_libera_estribos(r);

    // a size its u16 cannot hold is reported and the table left unstored
    // (the absent mark), never cut to 65535 and read back as another table;
    // the table in memory keeps its value
    e->lista.estr[0].separacion = 70.0;
    // 70 m in thousandths is 70000, above the 65535 a u16 holds. The report asks for an answer, so
    // Ignore is queued first and the program goes on.
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    r = ida_y_vuelta([&](FILE *f) { tabla_graba_estribos_vigas(f, e, s, FALSO); },
                     [&](FILE *f) { return tabla_lee_estribos_vigas(f, s, FALSO); }, &bytes);
    EXPECT_NE(cajas().find("Medida de la tabla de armado fuera de rango: 70.000 m"), std::string::npos) << cajas();
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(bytes, std::string("\xfe\xff", 2));
    EXPECT_EQ(e->lista.estr[0].separacion, 70.0);
    // r is null at this point, so this call also shows that releasing no table is allowed.
    tablosas_libera_estribos(r);
    tablosas_libera_estribos(e);
    // a column side of 700 m likewise
    tabla_armado_t *grande = tabpil_crea(1, 0, s, 0, s);
    ASSERT_NE(grande, nullptr);
    // Column sides are stored in hundredths, so the limit lies ten times higher than for stirrups:
    // 655.35 m. 700 m would be 70000.
    grande->pil.listaR[0].dimXMax = 700.0;
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    r = ida_y_vuelta([&](FILE *f) { tabla_graba_pilares(f, grande, s, s); },
                     [&](FILE *f) { return tabla_lee_pilares(f, s, s); }, &bytes);
    EXPECT_NE(cajas().find("Medida de la tabla de armado fuera de rango: 700.000 m"), std::string::npos) << cajas();
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(bytes, std::string("\xfe\xff", 2));
    tab_libera(grande);

    tabla_armado_t *w = tabpant_carga_primera(1, 0, s, 'V', TABPANT_PANTALLAS);
    // The table is written as vertical both times and read once with each letter. The result takes
    // the letter given to the reader, so whoever reads the slot decides it and not the stored
    // bytes.
    for (char hov : {'H', 'V'}) {
        r = ida_y_vuelta([&](FILE *f) { tabla_graba_pantalla(f, w, s, 'V', 1); },
                         [&](FILE *f) { return tabla_lee_pantalla(f, s, hov, 1); });
        EXPECT_EQ(r->HoV, hov);
        tabpant_libera(r);
    }
    tabpant_libera(w);

    tabla_armado_t *p = tabpil_crea(1, 0, s, 0, s);
    ASSERT_NE(p, nullptr);
    // A deep copy, so that its ties can be removed while p keeps the installed ones to compare
    // with at the end.
    tabla_armado_t *sin = tab_copia(p);
    dgtestr_LiberaCercos(&sin->pil.listaEstrR[0].disp_cercos);
    EXPECT_EQ(sin->pil.listaEstrR[0].disp_cercos.numCercos, 0);
    const int antes = plat_caja_num_mostradas();
    r = ida_y_vuelta([&](FILE *f) { tabla_graba_pilares(f, sin, s, s); },
                     [&](FILE *f) { return tabla_lee_pilares(f, s, s); });
    // After the series are set and the entries adjusted, the entry stored without ties must have
    // the default hoop, equal to the installed one, and a warning must have been shown.
    tabla_pon_series(r, 0, 0);
    tabla_ajusta_pilares(r, s, s);
    EXPECT_GT(plat_caja_num_mostradas(), antes);   // the default-tie warning
    EXPECT_TRUE(tab_cercos_iguales(&r->pil.listaEstrR[0].disp_cercos, &p->pil.listaEstrR[0].disp_cercos));
    disp_cercos_t copia{};
    dgtestr_CopiaCercos(&copia, &p->pil.listaEstrR[1].disp_cercos);
    EXPECT_TRUE(tab_cercos_iguales(&copia, &p->pil.listaEstrR[1].disp_cercos));
    // The tie array has been duplicated, so releasing the copy leaves the table's ties in place.
    // The release also sets the pointer to null.
    EXPECT_NE(copia.cerco, p->pil.listaEstrR[1].disp_cercos.cerco);
    dgtestr_LiberaCercos(&copia);
    EXPECT_EQ(copia.cerco, nullptr);
    tab_libera(r);
    tab_libera(sin);
    tab_libera(p);
}

}  // namespace
