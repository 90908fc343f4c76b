// DXF reader and template sets: the group parser, tables, blocks and
// insertions, entities, later releases, memory limits, and the set file.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dxcfich.h"
#include "dxfentf.h"
#include "dxfl.h"
#include "dxflgrup.h"
#include "memintento.h"
#include "plat_control.h"
#include "plat_ventana.h"
#include "progreso.h"
#include "velkconf.h"
#include "velkdir.h"
#include "wedittxt.h"

namespace {

// Messages received through the reader's hook, as codes between # signs. Tests check their order:
// the specific cause comes first and the refusal of the whole file last.
std::vector<std::string> s_avisos;
void captura(const char *t) { s_avisos.push_back(t); }

// Turns a path of the program into the path on the host, so that the tests can look at the same
// files without going through the code under test.
std::string linux(const std::string &ruta)
{
    char r[4096];
    vdir_ruta_sistema(ruta.c_str(), r, sizeof r);
    return r;
}

// Binary mode keeps the CR LF or LF ends exactly as given. The stream is a temporary, so the file
// is flushed and closed when the statement ends.
void escribe(const std::string &ruta, const std::string &texto)
{
    std::string l = linux(ruta);
    std::filesystem::create_directories(std::filesystem::path(l).parent_path());
    std::ofstream(l, std::ios::binary) << texto;
}

std::string lee_todo(const std::string &ruta)
{
    std::ifstream f(linux(ruta), std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
}

// Groups written as a DXF file: code, value, ... with CR LF or LF ends.
std::string grupos(const std::vector<std::string> &g, const char *fin = "\r\n")
{
    std::string s;
    for (const auto &x : g) s += x + fin;
    return s;
}

// Wraps groups in a section. The ends are CR LF, the default of grupos; a test that needs LF
// builds its text from the groups directly.
std::string seccion(const std::string &nombre, const std::vector<std::string> &cuerpo)
{
    std::vector<std::string> g = {"0", "SECTION", "2", nombre};
    g.insert(g.end(), cuerpo.begin(), cuerpo.end());
    g.push_back("0");
    g.push_back("ENDSEC");
    return grupos(g);
}

// Kept apart from seccion so that a test can leave the EOF out and get a truncated file.
std::string con_eof(const std::string &s) { return s + grupos({"0", "EOF"}); }

// One layer as read back from the set file. The points of its 'P' records live in static storage
// filled by lee_dibujo, not in the records themselves.
struct capa_leida {
    std::string nombre;
    int patron, color;
    std::vector<dxfe_registro_t> registros;
};

struct dibujo_leido {
    double xmin, ymin, xmax, ymax;
    std::vector<capa_leida> capas;
};

// Reads drawing nf back from the open set: its extents, then for each layer a seek to its first
// record and a read up to the end mark. Failures are reported without stopping, so a null drawing
// gives an empty result.
dibujo_leido lee_dibujo(int16_t nf)
{
    dibujo_leido d{};
    dxc_fichero_t *f = dxc_fichero(nf, FALSO);
    EXPECT_NE(f, nullptr);
    if (f == nullptr) return d;
    d.xmin = f->xmin; d.ymin = f->ymin; d.xmax = f->xmax; d.ymax = f->ymax;
    for (int16_t i = 0; i < f->ncapas; i++) {
        dxc_capa_t *c = dxc_capa(f, i, i > 0);
        // The cast to unsigned keeps a pattern such as 0xFF08 positive in the int field; sign
        // extension would make the comparisons in the tests fail.
        capa_leida k{c->nombre, (uint16_t)c->patron, c->color, {}};
        FILE *j = dxc_juego();
        fseek(j, c->posicion, SEEK_SET);
        for (;;) {
            dxfe_registro_t r;
            dxfe_inicia(&r);
            if (!dxfe_lee(j, &r, FALSO) || r.tag == 'f' || r.tag == 'F') {
                // 'f' is the proper end of a layer. Stopping on 'F' or on a failed read gets out
                // of the loop too, but fails here.
                EXPECT_EQ(r.tag, 'f');
                dxfe_libera(&r);
                break;
            }
            if (r.tag == 'P') {   // keep the points past the record's life
                static std::vector<std::vector<double>> guardados;
                // n points are 2 * n doubles, x and y in turn. When the outer vector grows, the
                // inner ones are moved and keep their buffers, so the pointers given to earlier
                // records stay valid.
                guardados.emplace_back(r.ptos, r.ptos + 2 * r.n);
                dxfe_libera(&r);
                r.ptos = guardados.back().data();
                r.capacidad = -1;
            }
            k.registros.push_back(r);
        }
        dxc_suelta(c);
        d.capas.push_back(k);
    }
    dxc_suelta(f);
    return d;
}

// Each test starts with an empty PLANTILL.DXC and with the reader's messages captured. TearDown
// also removes the removal hook and the memory limit, which single tests set and which would
// otherwise reach the next one.
class Dxf : public ::testing::Test {
protected:
    void SetUp() override
    {
        s_avisos.clear();
        dxf_pon_gancho_aviso(captura);
        dxc_inicia(CIERTO);
        ASSERT_TRUE(dxc_crea_juego("/usr/VELK/PLANTILL.DXC"));
    }
    void TearDown() override
    {
        dxc_termina();
        dxf_pon_gancho_aviso(nullptr);
        dxc_pon_gancho_quita(nullptr);
        mint_pon_limite(-1);
    }
    // Adds a DXF text to the set; the drawing read back.
    dibujo_leido anyade(const std::string &texto, const char *nombre = "/usr/VELK/DIBUJO.DXF")
    {
        escribe(nombre, texto);
        EXPECT_TRUE(dxc_anyade_dxf(nombre)) << (s_avisos.empty() ? "" : s_avisos.back());
        // A new drawing goes at the end of the set, so its index is the count minus one.
        return lee_dibujo((int16_t)(dxc_num_ficheros() - 1));
    }
    // Returns what dxc_anyade_dxf returned, so the value is true when the file was accepted. Tests
    // of bad files therefore write EXPECT_FALSE(falla(...)).
    BOOL falla(const std::string &texto)
    {
        escribe("/usr/VELK/MAL.DXF", texto);
        return dxc_anyade_dxf("/usr/VELK/MAL.DXF");
    }
};

const char *const LINEA = "LINE";

// Groups of one LINE. std::to_string writes six decimals, so coordinates that need more lose
// precision here, before the reader sees them.
std::vector<std::string> linea(const char *capa, double x1, double y1, double x2, double y2)
{
    return {"0", LINEA, "8", capa, "10", std::to_string(x1), "20", std::to_string(y1),
            "11", std::to_string(x2), "21", std::to_string(y2)};
}

std::vector<std::string> une(std::initializer_list<std::vector<std::string>> l)
{
    std::vector<std::string> r;
    for (const auto &v : l) r.insert(r.end(), v.begin(), v.end());
    return r;
}

}  // namespace

// ---- groups and numbers ----

TEST(DxfGrupos, RealsIntegersAndCodeLines)
{
    // These tests do without the fixture because no set is needed. They install the message hook
    // themselves and take it away at the end.
    s_avisos.clear();
    dxf_pon_gancho_aviso(captura);
    // A comma is passed over, so "1,5" reads as 15, not 1.5. An exponent with a sign but no digits
    // counts as none, while "1.5E" alone, a blank inside the exponent or a double minus is
    // refused.
    struct { const char *linea; bool bien; double valor; } reales[] = {
        {"-1.5E-3", true, -0.0015}, {"1,5", true, 15}, {"+2", true, 2}, {"1.5E", false, 0},
        {"1.5E-", true, 1.5}, {"1.0E 5", false, 0}, {"  12.25", true, 12.25}, {"--1", false, 0},
    };
    for (const auto &c : reales) {
        std::string t = std::string("10\r\n") + c.linea + "\r\n";
        // The stream reads straight from the string's memory, so t must live until the file is
        // closed.
        FILE *f = fmemopen((void *)t.data(), t.size(), "rb");
        dxf_fuente_abre(f);
        int32_t codigo;
        BOOL bien = dxf_lee_grupo(&codigo);
        EXPECT_EQ((bool)bien, c.bien) << c.linea;
        if (c.bien) {
            EXPECT_NEAR(dxf_grupo()->real, c.valor, 1e-12) << c.linea;
        }
        fclose(f);
    }
    // The first refused entry of the table is "1.5E", and it gives the message for reals; integers
    // have another one, checked below.
    EXPECT_EQ(s_avisos[0], "#1342#");
    // Covers what old writers leave in a file: a minus after the digits ("3-" is -3), codes with
    // or without leading blanks, and a 999 comment. The closing "--2" must fail as an integer.
    std::string t = "70\n3-\n  0\nLINE\n 10\n1\n1001\nAPP\n999\ncomment\n70\n--2\n";
    FILE *f = fmemopen((void *)t.data(), t.size(), "rb");
    dxf_fuente_abre(f);
    int32_t c;
    ASSERT_TRUE(dxf_lee_grupo(&c));
    EXPECT_EQ(dxf_grupo()->entero, -3);
    ASSERT_TRUE(dxf_lee_grupo(&c));
    EXPECT_EQ(c, 0);
    EXPECT_STREQ(dxf_grupo()->cadena, "LINE");
    ASSERT_TRUE(dxf_lee_grupo(&c));
    EXPECT_EQ(c, 10);
    ASSERT_TRUE(dxf_lee_grupo(&c));
    EXPECT_EQ(c, 1001);
    EXPECT_STREQ(dxf_grupo()->cadena, "APP");
    s_avisos.clear();
    EXPECT_FALSE(dxf_lee_grupo(&c));   // the comment is skipped; two minus signs
    EXPECT_EQ(s_avisos.at(0), "#1343#");
    fclose(f);
    dxf_pon_gancho_aviso(nullptr);
}

TEST(DxfGrupos, LongValueLineIsConsumedWhole)
{
    std::string t = "1\r\n" + std::string(450, 'x') + "\r\n0\r\nEOF\r\n";
    FILE *f = fmemopen((void *)t.data(), t.size(), "rb");
    dxf_fuente_abre(f);
    int32_t c;
    ASSERT_TRUE(dxf_lee_grupo(&c));
    // 299 characters are kept out of 450. The other 151 must be read and dropped, or the next call
    // would take them for a group code.
    EXPECT_EQ(strlen(dxf_grupo()->cadena), 299u);
    ASSERT_TRUE(dxf_lee_grupo(&c));
    EXPECT_EQ(c, 0);
    EXPECT_STREQ(dxf_grupo()->cadena, "EOF");
    fclose(f);
}

// The end of the drawing: a group 0 "EOF" just read, or the next group 0,
// must be "EOF"; the file is closed either way (dxf_cierra owns it).
TEST(DxfGrupos, CloseWantsEofAndClosesTheFile)
{
    struct caso_t {
        const char *texto;
        int grupos_leidos;   // groups read before the close
        bool fin;
    } casos[] = {
        {"  0\nEOF\n", 1, true},               // the loop stopped on it
        {"  0\nENDSEC\n999\nx\n  0\nEOF\n", 1, true},   // after the last section
        {"  0\nENDSEC\n  0\nSECTION\n", 1, false},
        {"  0\nENDSEC\n", 1, false},           // the file ends first
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.texto);
        // Each case needs its own string, as the stream reads from its buffer.
        std::string t = c.texto;
        FILE *f = fmemopen((void *)t.data(), t.size(), "rb");
        ASSERT_NE(f, nullptr);
        dxf_fuente_abre(f);
        int32_t codigo;
        for (int i = 0; i < c.grupos_leidos; i++) ASSERT_TRUE(dxf_lee_grupo(&codigo));
        EXPECT_EQ((bool)dxf_cierra(), c.fin);
        // closed and forgotten: the source gives nothing more
        EXPECT_FALSE(dxf_lee_grupo(&codigo));
    }
}

// The groups common to every entity: passed over from the current group or
// the next one, the line type giving the pattern, the first other group left
// current; an unreadable one is reported.
TEST(DxfGrupos, CommonGroupsArePassedOverUpToTheFirstOther)
{
    struct caso_t {
        const char *texto;
        int grupos_leidos;   // groups read before the call
        bool desde_actual, bien;
        int32_t codigo;      // the group left current
        int16_t patron;      // 7 stands for "left as it was"
    } casos[] = {
        {"  5\n2A\n  6\nDISCONTINUA\n 62\n3\n1001\nAPP\n1040\n2.5\n 10\n1\n", 0, false, true, 10, -1},
        {"  5\n2A\n 39\n0.5\n210\n0\n220\n0\n230\n1\n  0\nLINE\n", 1, true, true, 0, 7},
        {" 10\n1\n 20\n2\n", 1, true, true, 10, 7},    // the current one is no common group
        {" 10\n1\n 62\n3\n 20\n2\n", 1, false, true, 20, 7},   // from the next one
        {" 67\n1\n 62\n3\n", 0, false, false, -1, 7},   // the file ends among them
        {" 38\n1\n 62\nx\n", 0, false, false, -1, 7},  // unreadable value
    };
    dxf_pon_gancho_aviso(captura);
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.texto);
        s_avisos.clear();
        std::string t = c.texto;
        FILE *f = fmemopen((void *)t.data(), t.size(), "rb");
        ASSERT_NE(f, nullptr);
        dxf_fuente_abre(f);
        int32_t codigo;
        for (int i = 0; i < c.grupos_leidos; i++) ASSERT_TRUE(dxf_lee_grupo(&codigo));
        // 7 is a mark: finding it after the call proves that no line type group was applied.
        int16_t patron = 7;
        EXPECT_EQ((bool)dxf_salta_comunes(&patron, c.desde_actual), c.bien);
        EXPECT_EQ(patron, c.patron);
        if (c.bien) {
            EXPECT_EQ(dxf_grupo()->codigo, c.codigo);
            EXPECT_TRUE(s_avisos.empty());
        } else {
            ASSERT_FALSE(s_avisos.empty());
            // The last message is the one checked, since an unreadable number can be reported by
            // the number reader first.
            EXPECT_EQ(s_avisos.back(), "#1359#");
        }
        fclose(f);
    }
    dxf_pon_gancho_aviso(nullptr);
}

TEST(DxfPiezas, PatternsTextsAndBulges)
{
    // The length of 1.0 is spread over 16 bits: the dash of 0.5 gives 8 ones, the gap of 0.25
    // gives 4 zeros, the dot takes a single one, and 3 zeros fill the rest. That is 1111 1111 0000
    // 1000, or 0xFF08.
    double e1[] = {0.5, -0.25, 0.0, -0.25};
    uint16_t p = 0;
    EXPECT_TRUE(dxf_patron_linea(4, e1, 1.0, &p));
    EXPECT_EQ(p, 0xFF08);
    EXPECT_TRUE(dxf_patron_linea(0, nullptr, 1.0, &p));
    EXPECT_EQ(p, 0xFFFF);
    EXPECT_TRUE(dxf_patron_linea(4, e1, 0.0, &p));
    EXPECT_EQ(p, 0xFFFF);   // elements without length: continuous
    // Elements no count of bits can hold are refused, dashes and gaps alike.
    struct { double elemento, largo; bool bien; } rango[] = {
        {88888888888888888888.0, 1.0, false}, {-88888888888888888888.0, 1.0, false},
        {NAN, 1.0, false}, {INFINITY, 1.0, false}, {-INFINITY, 1.0, false}, {1.0, 1e-300, false},
        {0.5, NAN, false}, {134217727.0, 1.0, true}, {-134217727.0, 1.0, true},
    };
    for (const auto &c : rango) {
        double el[] = {c.elemento, -0.5};
        EXPECT_EQ((bool)dxf_patron_linea(2, el, c.largo, &p), c.bien) << c.elemento << " / " << c.largo;
    }
    struct { const char *de, *a; } textos[] = {
        {"%%c50", "\xED" "50"}, {"100%%%", "100%"}, {"%%u", ""}, {"5%", "5%"}, {"a%b", "a%b"},
        {"%%d%%p", "\xF8\xF1"},
    };
    for (const auto &t : textos) {
        char d[300];
        dxf_convierte_texto(d, sizeof d, t.de);
        EXPECT_STREQ(d, t.a) << t.de;
    }
    double cx, cy, r, a1, a2;
    // A bulge is the tangent of a quarter of the arc's angle, so 1 is a half circle: over a chord
    // of 2 the radius is 1 and the centre (1, 0). Arcs run counterclockwise, so the negative bulge
    // exchanges start and end and gives 0 to 180.
    dxf_arco_de_combadura(0, 0, 2, 0, 1, &cx, &cy, &r, &a1, &a2);
    EXPECT_NEAR(cx, 1, 1e-9); EXPECT_NEAR(cy, 0, 1e-9); EXPECT_NEAR(r, 1, 1e-9);
    EXPECT_NEAR(a1, 180, 1e-9);
    EXPECT_TRUE(fabs(a2) < 1e-9 || fabs(a2 - 360) < 1e-9) << a2;   // raised to 360 when written
    dxf_arco_de_combadura(0, 0, 2, 0, -1, &cx, &cy, &r, &a1, &a2);
    EXPECT_NEAR(a1, 0, 1e-9); EXPECT_NEAR(a2, 180, 1e-9);
}

// ---- tables and entities ----

namespace {

// Two line types and three layers for the tests that need tables. PUNTOS has the elements that
// give 0xFF08. The layers differ in colour: 7, 23, and none given.
std::string tablas_basicas()
{
    return seccion("TABLES", {
        "0", "TABLE", "2", "LTYPE", "70", "2",
        "0", "LTYPE", "2", "PUNTOS", "70", "0", "3", "- . -", "72", "65", "73", "4", "40", "1.0",
        "49", "0.5", "49", "-0.25", "49", "0.0", "49", "-0.25",
        "0", "LTYPE", "2", "CONTINUOUS", "70", "0", "3", "", "72", "65", "73", "0", "40", "0.0",
        "0", "ENDTAB",
        "0", "TABLE", "2", "LAYER", "70", "3",
        "0", "LAYER", "2", "BLANCA", "70", "0", "62", "7", "6", "PUNTOS",
        "0", "LAYER", "2", "VEINTITRES", "70", "0", "62", "23", "6", "CONTINUOUS",
        "0", "LAYER", "2", "SINCOLOR", "70", "0",
        "0", "ENDTAB"});
}

}  // namespace

TEST_F(Dxf, NewSetIs702BytesAndLayersKeepColoursAndPatterns)
{
    // A new set is a count of 2 bytes and 50 entries of 14 bytes: 2 + 700 = 702. Other tests use
    // this size to show that a refused file left nothing behind.
    EXPECT_EQ(lee_todo("/usr/VELK/PLANTILL.DXC").size(), 702u);
    std::string dxf = con_eof(tablas_basicas() + seccion("ENTITIES", une({linea("BLANCA", 0, 0, 1, 1),
                                                                          linea("NUEVA", 2, 2, 3, 5)})));
    dibujo_leido d = anyade(dxf);
    ASSERT_EQ(d.capas.size(), 4u);
    EXPECT_EQ(d.capas[0].nombre, "BLANCA");
    // Colour 7 is stored as 0, 23 as 7, and a layer without a colour gets 1. So does NUEVA, which
    // no table defines.
    EXPECT_EQ(d.capas[0].color, 0);
    EXPECT_EQ(d.capas[0].patron, 0xFF08);
    EXPECT_EQ(d.capas[1].color, 7);
    EXPECT_EQ(d.capas[1].patron, 0xFFFF);
    EXPECT_EQ(d.capas[2].color, 1);
    EXPECT_EQ(d.capas[3].nombre, "NUEVA");   // made from its entity
    EXPECT_EQ(d.capas[3].color, 1);
    ASSERT_EQ(d.capas[3].registros.size(), 1u);
    EXPECT_EQ(d.capas[3].registros[0].tag, 'L');
    EXPECT_DOUBLE_EQ(d.xmin, 0);
    EXPECT_DOUBLE_EQ(d.ymax, 5);
    // The first entry follows the 2-byte count and starts with a 4-byte offset, so the name begins
    // at byte 6. It takes 8 bytes and is padded with blanks.
    std::string nombre = lee_todo("/usr/VELK/PLANTILL.DXC").substr(6, 8);
    EXPECT_EQ(nombre, "DIBUJO  ");
}

TEST_F(Dxf, CrlfAndLfGiveTheSameSet)
{
    std::vector<std::string> g = une({{"0", "SECTION", "2", "ENTITIES"}, linea("A", 0, 0, 1, 1),
                                      {"0", "CIRCLE", "8", "B", "10", "1", "20", "2", "40", "3"},
                                      {"0", "ENDSEC", "0", "EOF"}});
    escribe("/usr/VELK/CRLF.DXF", grupos(g, "\r\n"));
    escribe("/usr/VELK/LF.DXF", grupos(g, "\n"));
    ASSERT_TRUE(dxc_anyade_dxf("/usr/VELK/CRLF.DXF"));
    ASSERT_TRUE(dxc_anyade_dxf("/usr/VELK/LF.DXF"));
    dibujo_leido x = lee_dibujo(0), y = lee_dibujo(1);
    ASSERT_EQ(x.capas.size(), 2u);
    ASSERT_EQ(x.capas.size(), y.capas.size());
    EXPECT_EQ(x.xmax, y.xmax);
    for (size_t i = 0; i < x.capas.size(); i++) {
        EXPECT_EQ(x.capas[i].nombre, y.capas[i].nombre);
        ASSERT_EQ(x.capas[i].registros.size(), 1u);
        ASSERT_EQ(y.capas[i].registros.size(), 1u);
        EXPECT_EQ(x.capas[i].registros[0].tag, y.capas[i].registros[0].tag);
        // Compared bit for bit: both files hold the same digits, so the line ends must make no
        // difference at all.
        EXPECT_EQ(0, memcmp(x.capas[i].registros[0].v, y.capas[i].registros[0].v, sizeof(double) * 6));
    }
}

TEST_F(Dxf, EntitiesOfEveryKind)
{
    // The fields worth following are the arc that passes through 0 degrees, the corners of the
    // solid, the bulges on the first and last vertex, and the ELLIPSE, which the reader passes
    // over without failing.
    std::string dxf = con_eof(seccion("ENTITIES", une({
        {"0", "ARC", "8", "A", "10", "0", "20", "0", "40", "2", "50", "350", "51", "10"},
        {"0", "SOLID", "8", "S", "10", "0", "20", "0", "11", "1", "21", "0", "12", "0", "22", "1", "13", "1", "23", "1"},
        {"0", "TEXT", "8", "T", "10", "1", "20", "2", "40", "0.5", "1", "%%c12"},
        {"0", "POLYLINE", "8", "P", "70", "129"},
        {"0", "VERTEX", "8", "P", "10", "0", "20", "0", "42", "1"},
        {"0", "VERTEX", "8", "P", "10", "2", "20", "0"},
        {"0", "VERTEX", "8", "P", "10", "2", "20", "2", "42", "-1"},
        {"0", "SEQEND"},
        {"0", "ELLIPSE", "8", "A", "10", "0", "20", "0"},
        {"0", "POINT", "8", "A", "10", "7", "20", "8"}})));
    dibujo_leido d = anyade(dxf);
    ASSERT_EQ(d.capas.size(), 4u);
    const auto &a = d.capas[0].registros;
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].tag, 'A');
    EXPECT_DOUBLE_EQ(a[0].v[4], 350);
    // An arc's end is kept above its start, so from 350 to 10 becomes 350 to 370.
    EXPECT_DOUBLE_EQ(a[0].v[5], 370);
    EXPECT_EQ(a[1].tag, 'L');   // the point
    const dxfe_registro_t &s = d.capas[1].registros.at(0);
    ASSERT_EQ(s.n, 5);
    // DXF gives the corners of a solid in zigzag. The third and fourth change places to make an
    // outline, and the first is repeated to close it: five points for four corners.
    double esperado[] = {0, 0, 1, 0, 1, 1, 0, 1, 0, 0};
    for (int i = 0; i < 10; i++) EXPECT_DOUBLE_EQ(s.ptos[i], esperado[i]) << i;
    const dxfe_registro_t &t = d.capas[2].registros.at(0);
    EXPECT_STREQ(t.texto, "\xED" "12");
    // The fifth value of a text is 0.87 times its height, here 0.435.
    EXPECT_NEAR(t.v[4], 0.87 * 0.5, 1e-12);
    const auto &p = d.capas[3].registros;   // flags 129: bit 1 closes it
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].tag, 'A');
    // The first vertex has a bulge of 1 towards (2, 0): a half circle of centre (1, 0) from 180 to
    // 360 degrees. The zero end angle is stored as 360 to stay above the start.
    EXPECT_NEAR(p[0].v[0], 1, 1e-9);
    EXPECT_NEAR(p[0].v[4], 180, 1e-9);
    EXPECT_NEAR(p[0].v[5], 360, 1e-9);
    EXPECT_EQ(p[1].tag, 'L');
    EXPECT_EQ(p[2].tag, 'A');   // the closing segment keeps the last bulge
}

// An entity's line type stands among its common groups, wherever they come;
// a file cut inside them reports them, not the entity.
TEST_F(Dxf, EntityLineTypeComesFromItsCommonGroups)
{
    // The second line has its type after application data and between its own coordinates. Both
    // the type and the coordinates that follow it have to be taken.
    std::string dxf = con_eof(tablas_basicas() + seccion("ENTITIES", une({
        {"0", "LINE", "5", "2A", "8", "A", "6", "PUNTOS", "62", "3", "10", "0", "20", "0", "11", "1", "21", "0"},
        {"0", "LINE", "8", "A", "10", "0", "20", "1", "1001", "APP", "1040", "2.5", "6", "PUNTOS", "11", "1", "21", "1"},
        {"0", "CIRCLE", "8", "A", "10", "0", "20", "0", "40", "1", "6", "NINGUNO"},
        {"0", "LINE", "8", "A", "10", "0", "20", "2", "11", "1", "21", "2"}})));
    dibujo_leido d = anyade(dxf);
    const capa_leida *a = nullptr;
    for (const auto &c : d.capas)
        if (c.nombre == "A") a = &c;
    ASSERT_NE(a, nullptr);
    // The circle names a type that is not defined and becomes continuous, while the last line
    // names none and keeps 0. The two cases must stay apart, because 0 leaves the choice to the
    // layer.
    ASSERT_EQ(a->registros.size(), 4u);
    EXPECT_EQ((uint16_t)a->registros[0].patron, 0xFF08);
    EXPECT_EQ((uint16_t)a->registros[1].patron, 0xFF08);
    EXPECT_DOUBLE_EQ(a->registros[1].v[3], 1);   // the groups after them are the line's
    EXPECT_EQ((uint16_t)a->registros[2].patron, 0xFFFF);   // a type the tables do not define
    EXPECT_EQ(a->registros[3].patron, 0);        // none: the layer's
    s_avisos.clear();
    // The file ends right after a colour, so there is no section end and no EOF. The first message
    // names the common groups and the second refuses the file.
    EXPECT_FALSE(falla(tablas_basicas() + grupos({"0", "SECTION", "2", "ENTITIES", "0", "LINE", "8", "A", "62", "3"})));
    ASSERT_EQ(s_avisos.size(), 2u);
    EXPECT_EQ(s_avisos[0], "#1359#");
    EXPECT_EQ(s_avisos[1], "#1357#");
}

TEST_F(Dxf, BitOneOfTheFlagsClosesPolylines)
{
    // 1 closed, 9 closed (3D polyline), 128 open with line-type generation,
    // 129 closed with it.
    struct { const char *flags; bool cerrada; } casos[] = {{"1", true}, {"9", true}, {"128", false}, {"129", true}};
    for (const auto &c : casos) {
        // The same flags go to both kinds of polyline, on layers P and L, because the reader
        // handles them as different entities. Three vertices give two segments when open and three
        // when closed.
        std::string dxf = con_eof(seccion("ENTITIES", une({
            {"0", "POLYLINE", "8", "P", "70", c.flags},
            {"0", "VERTEX", "8", "P", "10", "0", "20", "0"},
            {"0", "VERTEX", "8", "P", "10", "2", "20", "0"},
            {"0", "VERTEX", "8", "P", "10", "2", "20", "2"},
            {"0", "SEQEND"},
            {"0", "LWPOLYLINE", "8", "L", "90", "3", "70", c.flags, "10", "0", "20", "0", "10", "3", "20", "0",
             "10", "3", "20", "3"}})));
        dibujo_leido d = anyade(dxf);
        ASSERT_EQ(d.capas.size(), 2u) << c.flags;
        for (const auto &capa : d.capas) {
            const auto &r = capa.registros;
            ASSERT_EQ(r.size(), c.cerrada ? 3u : 2u) << capa.nombre << " " << c.flags;
            if (c.cerrada) {   // the last segment goes back to the first vertex
                EXPECT_DOUBLE_EQ(r[2].v[2], 0) << capa.nombre << " " << c.flags;
                EXPECT_DOUBLE_EQ(r[2].v[3], 0) << capa.nombre << " " << c.flags;
            }
        }
    }
}

namespace {

// State of the bar at one progress notice: what was reported, and what the window really shows at
// that moment.
struct muestra_barra {
    double valor, maximo;
    int posicion;
    bool visible;
};
std::vector<muestra_barra> s_barra;
// Must be set before the observer is installed, as each notice asks this window for its position
// and visibility.
plat_hwnd_t s_hwnd_barra = nullptr;
void observa_barra(double valor, double maximo)
{
    s_barra.push_back({valor, maximo, plat_barra_posicion(s_hwnd_barra), (bool)plat_ventana_visible(s_hwnd_barra)});
}

}  // namespace

// Converts a large drawing straight into a temporary file, with a real progress window, and
// samples the bar at each notice.
TEST_F(Dxf, ProgressBarAdvancesWithTheReadingAndTheSortThenHides)
{
    std::vector<std::string> g;
    for (int i = 0; i < 20000; i++) {
        // Neighbouring lines change layer in a cycle of 40, so the records arrive mixed and the
        // sorting phase has real work to do.
        std::string capa = "C" + std::to_string(i % 40);
        auto l = linea(capa.c_str(), i, 0, i + 1, 1);
        g.insert(g.end(), l.begin(), l.end());
    }
    const std::string dxf = con_eof(seccion("ENTITIES", g));
    escribe("/usr/VELK/GRANDE.DXF", dxf);
    conf_lee_internacional(NULL);   // the window's texts in the settings' language
    plat_ventana_reinicia();
    progreso_t *p = prg_crea_pequenyo(NULL, NULL, "DXF");
    ASSERT_NE(p, nullptr);
    s_hwnd_barra = p->ventana->hwndBarra;
    s_barra.clear();
    dxf_pon_observador_avance(observa_barra);
    FILE *juego = tmpfile();
    ASSERT_NE(juego, nullptr);
    EXPECT_TRUE(dxf_a_plantilla(p, "/usr/VELK/GRANDE.DXF", juego));
    dxf_pon_observador_avance(nullptr);
    EXPECT_FALSE(plat_ventana_visible(s_hwnd_barra));   // hidden once done
    // Two phases: the file read, then the sort of the layer runs; each
    // starts at 0 and climbs by hundredths to its end.
    std::vector<std::vector<muestra_barra>> fases;
    for (const auto &m : s_barra) {
        // A value of 0 opens a phase. A notice before the first zero would have no phase to go to,
        // so the assert stops the test there.
        if (m.valor == 0) fases.emplace_back();
        ASSERT_FALSE(fases.empty());
        fases.back().push_back(m);
    }
    ASSERT_EQ(fases.size(), 2u);
    // The first phase counts bytes of the DXF file.
    EXPECT_DOUBLE_EQ(fases[0][0].maximo, (double)dxf.size());
    for (const auto &f : fases) {
        EXPECT_GE(f.size(), 50u);   // it moves while the work goes on, not only at its end
        for (size_t i = 1; i < f.size(); i++) {
            EXPECT_TRUE(f[i].visible);
            EXPECT_GT(f[i].valor, f[i - 1].valor);
            // The position must rise at each notice, not just the value: a notice that does not
            // move the bar by a step fails.
            EXPECT_GT(f[i].posicion, f[i - 1].posicion);
            EXPECT_LE(f[i].valor, f[i].maximo);
        }
    }
    // The reading may stop a little short of the full bar, but the sort has to end exactly at 100.
    EXPECT_GE(fases[0].back().posicion, 95);
    EXPECT_EQ(fases[1].back().posicion, 100);
    EXPECT_DOUBLE_EQ(fases[1].back().valor, fases[1].back().maximo);
    fclose(juego);
    prg_fin(p);
    plat_ventana_reinicia();
}

TEST_F(Dxf, HugePatternElementIsRefusedWithTheReport)
{
    // A fuzzing find: an element of 88888888888888888888 once overflowed the
    // count of bits.  It refuses the line type and the file; the set stays.
    std::ifstream f(std::filesystem::path(prueba_rutas::fuentes()) / "environment/tests/datos" / "patron_enorme.dxf", std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    // A missing data file would read as empty and be refused for another reason; this tells the
    // two apart.
    ASSERT_FALSE(o.str().empty());
    EXPECT_FALSE(falla(o.str()));
    ASSERT_EQ(s_avisos.size(), 2u);
    // The first message belongs to the line type and the second to the file as a whole.
    EXPECT_EQ(s_avisos[0], "#1349#");
    EXPECT_EQ(s_avisos[1], "#1357#");
    EXPECT_EQ(lee_todo("/usr/VELK/PLANTILL.DXC").size(), 702u);
    EXPECT_EQ(dxc_num_ficheros(), 0);
}

TEST_F(Dxf, LightPolylineOf200PointsClosed)
{
    std::vector<std::string> g = {"0", "LWPOLYLINE", "8", "L", "90", "200", "70", "129"};
    for (int i = 0; i < 200; i++) {
        double a = i * 2 * M_PI / 200;
        g.insert(g.end(), {"10", std::to_string(cos(a)), "20", std::to_string(sin(a)), "42", "0.5"});
    }
    dibujo_leido d = anyade(con_eof(seccion("ENTITIES", g)));
    ASSERT_EQ(d.capas.size(), 1u);
    ASSERT_EQ(d.capas[0].registros.size(), 200u);
    // The tolerance is 1e-6 because the coordinates were written with six decimals.
    EXPECT_NEAR(d.capas[0].registros[199].v[2], 1.0, 1e-6);   // back to the first point
}

namespace {

// A whole block as text, with base point (bx, by). On insertion that point, not the block's
// origin, lands on the insertion point.
std::string bloque(const char *nombre, double bx, double by, const std::vector<std::string> &ents)
{
    std::vector<std::string> g = {"0", "BLOCK", "8", "0", "2", nombre, "70", "0",
                                  "10", std::to_string(bx), "20", std::to_string(by)};
    g.insert(g.end(), ents.begin(), ents.end());
    g.insert(g.end(), {"0", "ENDBLK", "8", "0"});
    return grupos(g);
}

// Groups of one INSERT with scales 41 and 42 and rotation 50. Each test puts its insertions on
// layers of their own, so that the resulting records can be told apart.
std::vector<std::string> insert(const char *nombre, double x, double y, double sx = 1, double sy = 1,
                                double rot = 0, const char *capa = "I")
{
    return {"0", "INSERT", "8", capa, "2", nombre, "10", std::to_string(x), "20", std::to_string(y),
            "41", std::to_string(sx), "42", std::to_string(sy), "50", std::to_string(rot)};
}

std::string con_bloques(const std::string &bloques, const std::vector<std::string> &ents)
{
    // The blocks come already joined as text, so their section is opened and closed by hand
    // instead of through seccion.
    return con_eof(grupos({"0", "SECTION", "2", "BLOCKS"}) + bloques + grupos({"0", "ENDSEC"}) +
                   seccion("ENTITIES", ents));
}

}  // namespace

TEST_F(Dxf, InsertionsRotatedNestedMirroredAndForwardBlocks)
{
    // EXTERIOR inserts INTERIOR, defined after it; INTERIOR holds a line.
    std::string b = bloque("GIRO", 1, 0, linea("0", 1, 0, 2, 0)) +
                    bloque("EXTERIOR", 0, 0, insert("INTERIOR", 1, 0)) +
                    bloque("INTERIOR", 0, 0, linea("0", 0, 0, 1, 0)) +
                    bloque("CIRCULOS", 0, 0, une({{"0", "CIRCLE", "8", "0", "10", "1", "20", "0", "40", "1"},
                                                   {"0", "ARC", "8", "0", "10", "0", "20", "0", "40", "1",
                                                    "50", "0", "51", "90"}}));
    dibujo_leido d = anyade(con_bloques(b, une({insert("GIRO", 10, 10, 1, 1, 90),
                                                insert("EXTERIOR", 0, 0, 1, 1, 90, "N"),
                                                insert("CIRCULOS", 0, 0, -1, 1, 0, "M"),
                                                insert("CIRCULOS", 0, 0, 2, 3, 30, "E")})));
    // Finds a layer by name. For a missing one it reports the name and returns an empty layer,
    // static so that the reference stays valid; a later at(0) then throws instead of reading
    // beyond the end.
    auto capa = [&](const char *n) -> const capa_leida & {
        for (const auto &c : d.capas) if (c.nombre == n) return c;
        static capa_leida vacia;
        ADD_FAILURE() << n;
        return vacia;
    };
    // With base point (1, 0) the line becomes (0, 0) to (1, 0), turned by 90 degrees (0, 0) to (0,
    // 1), and moved (10, 10) to (10, 11). Block contents on layer 0 come out on the insertion's
    // layer.
    const auto &g = capa("I").registros.at(0);
    EXPECT_NEAR(g.v[0], 10, 1e-9); EXPECT_NEAR(g.v[1], 10, 1e-9);
    EXPECT_NEAR(g.v[2], 10, 1e-9); EXPECT_NEAR(g.v[3], 11, 1e-9);
    // The inner offset (1, 0) turns with the outer insert: the line runs
    // from (0, 1) to (0, 2).
    const auto &n = capa("N").registros.at(0);
    EXPECT_NEAR(n.v[0], 0, 1e-9); EXPECT_NEAR(n.v[1], 1, 1e-9);
    EXPECT_NEAR(n.v[2], 0, 1e-9); EXPECT_NEAR(n.v[3], 2, 1e-9);
    // Mirrored: positive radius, the quarter arc of the first quadrant goes
    // to the second (90..180).
    const auto &m = capa("M").registros;
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].tag, 'C');
    EXPECT_NEAR(m[0].v[0], -1, 1e-9);
    EXPECT_NEAR(m[0].v[2], 1, 1e-9);
    EXPECT_EQ(m[1].tag, 'A');
    EXPECT_NEAR(m[1].v[2], 1, 1e-9);
    EXPECT_NEAR(m[1].v[4], 90, 1e-9);
    EXPECT_NEAR(m[1].v[5], 180, 1e-9);
    // Unequal scales under a rotation: an ellipse, and the full circle stays full.
    const auto &e = capa("E").registros;
    EXPECT_EQ(e[0].tag, 'E');
    EXPECT_NEAR(e[0].v[2], 2, 1e-9);
    EXPECT_NEAR(e[0].v[3], 3, 1e-9);
    EXPECT_NEAR(e[0].v[5] - e[0].v[4], 360, 1e-9);
}

TEST_F(Dxf, BlockInsertingItselfFailsWithAReport)
{
    // A inserts B and B inserts A, so the loop is indirect: comparing a block just with the one
    // that directly contains it would not find it.
    std::string b = bloque("A", 0, 0, une({linea("0", 0, 0, 1, 0), insert("B", 0, 0)})) +
                    bloque("B", 0, 0, insert("A", 1, 1));
    EXPECT_FALSE(falla(con_bloques(b, insert("A", 0, 0))));
    ASSERT_GE(s_avisos.size(), 2u);
    // The cause comes first. More messages may follow while the nested insertions unwind, so the
    // test fixes only the first and the last.
    EXPECT_EQ(s_avisos[0], "#1339#");
    EXPECT_EQ(s_avisos.back(), "#1357#");
    EXPECT_EQ(lee_todo("/usr/VELK/PLANTILL.DXC").size(), 702u);   // no trace left
    EXPECT_EQ(dxc_num_ficheros(), 0);
}

TEST_F(Dxf, LaterReleaseGroupsAndSectionsArePassedOver)
{
    // Table headers with handles and subclasses, entity heads with handles,
    // OBJECTS without CLASSES and a further section after it.
    std::string dxf =
        seccion("TABLES", {"0", "TABLE", "2", "LAYER", "5", "2", "330", "0", "100", "AcDbSymbolTable", "70", "1",
                           "0", "LAYER", "5", "10", "330", "2", "100", "AcDbSymbolTableRecord",
                           "100", "AcDbLayerTableRecord", "2", "MUROS", "70", "0", "62", "3", "6", "CONTINUOUS",
                           "370", "-3", "0", "ENDTAB"}) +
        seccion("ENTITIES", {"0", "LINE", "5", "2A", "330", "1F", "100", "AcDbEntity", "8", "MUROS",
                             "100", "AcDbLine", "10", "0", "20", "0", "30", "0", "11", "4", "21", "0", "31", "0"}) +
        seccion("OBJECTS", {"0", "DICTIONARY", "5", "C"}) + seccion("THUMBNAILIMAGE", {"90", "0"});
    // Handles (5), owners (330), subclass marks (100) and line weight (370) must neither stop the
    // reader nor shift the groups it needs: the name, colour and end x of the line are checked for
    // that.
    dibujo_leido d = anyade(con_eof(dxf));
    ASSERT_EQ(d.capas.size(), 1u);
    EXPECT_EQ(d.capas[0].nombre, "MUROS");
    EXPECT_EQ(d.capas[0].color, 3);
    ASSERT_EQ(d.capas[0].registros.size(), 1u);
    EXPECT_DOUBLE_EQ(d.capas[0].registros[0].v[2], 4);
}

TEST_F(Dxf, FailuresLeaveTheSetAsItWas)
{
    // Tables alone are a well-formed drawing, but with no entity there is nothing to add. The
    // message differs from that of a damaged file.
    EXPECT_FALSE(falla(con_eof(tablas_basicas())));   // no entity
    EXPECT_EQ(s_avisos.back(), "#1049#");
    EXPECT_FALSE(falla(seccion("ENTITIES", linea("A", 0, 0, 1, 1))));   // truncated: no EOF
    EXPECT_EQ(s_avisos.back(), "#1357#");
    EXPECT_FALSE(dxc_anyade_dxf("/usr/VELK/NOESTA.DXF"));
    EXPECT_EQ(lee_todo("/usr/VELK/PLANTILL.DXC").size(), 702u);
}

TEST_F(Dxf, ThousandLayersUnderAMemoryLimitGiveTheSameSet)
{
    std::vector<std::string> g;
    for (int i = 0; i < 1000; i++) {
        auto l = linea(("C" + std::to_string(i)).c_str(), i, 0, i, 1);
        g.insert(g.end(), l.begin(), l.end());
    }
    std::string dxf = con_eof(seccion("ENTITIES", g));
    // A first run without limits gives the reference bytes. The set is then created again so that
    // the limited run starts from the same state.
    anyade(dxf);
    std::string libre = lee_todo("/usr/VELK/PLANTILL.DXC");
    ASSERT_TRUE(dxc_crea_juego("/usr/VELK/PLANTILL.DXC"));
    // The limit is set relative to the memory in use, so the room left is 20000 bytes whatever
    // earlier work has allocated.
    mint_pon_limite(mint_en_uso() + 20000);   // the layer store outgrows it
    escribe("/usr/VELK/DIBUJO.DXF", dxf);
    ASSERT_TRUE(dxc_anyade_dxf("/usr/VELK/DIBUJO.DXF"));
    mint_pon_limite(mint_en_uso() + 4000);    // and the set's tables go to disk
    ASSERT_TRUE(dxc_reabre());
    EXPECT_TRUE(dxc_modo_disco());
    // Byte for byte the same as the unlimited run: working from disk may change the route but not
    // the order or contents of the set.
    EXPECT_EQ(lee_todo("/usr/VELK/PLANTILL.DXC"), libre);
    dibujo_leido d = lee_dibujo(0);
    ASSERT_EQ(d.capas.size(), 1000u);
    // The last layer is read while the tables are on disk, which shows that they can be looked up
    // there and not just written.
    EXPECT_EQ(d.capas[999].nombre, "C999");
    EXPECT_DOUBLE_EQ(d.capas[999].registros.at(0).v[0], 999);
}

// ---- sets ----

TEST_F(Dxf, FullSetRefusesTheFiftyFirst)
{
    escribe("/usr/VELK/UNO.DXF", con_eof(seccion("ENTITIES", linea("A", 0, 0, 1, 1))));
    // The set has 50 fixed entries, and the same file may fill them all: repeated names are not
    // refused.
    for (int i = 0; i < 50; i++) ASSERT_TRUE(dxc_anyade_dxf("/usr/VELK/UNO.DXF"));
    std::string antes = lee_todo("/usr/VELK/PLANTILL.DXC");
    EXPECT_FALSE(dxc_anyade_dxf("/usr/VELK/UNO.DXF"));
    EXPECT_EQ(s_avisos.back(), "#1340#");
    EXPECT_EQ(lee_todo("/usr/VELK/PLANTILL.DXC"), antes);
}

TEST_F(Dxf, RemovingTheFirstOfThreeMovesTheOthersDown)
{
    for (int i = 0; i < 3; i++)
        anyade(con_eof(seccion("ENTITIES", linea("A", i, 0, i + 1, 1))),
               ("C:\\DIBUJOS\\D" + std::to_string(i) + ".DXF").c_str());
    std::string antes = lee_todo("/usr/VELK/PLANTILL.DXC");
    // Entries take 14 bytes after the count: offset (4), name (8) and number of layers (2). These
    // are the offsets of the second and third drawings.
    int32_t p1 = dxfe_toma32((const unsigned char *)antes.data() + 2 + 14);
    int32_t p2 = dxfe_toma32((const unsigned char *)antes.data() + 2 + 28);
    ASSERT_TRUE(dxc_quita_fichero(0));
    std::string j = lee_todo("/usr/VELK/PLANTILL.DXC");
    // The first drawing starts at 702, right after the header, so this is its size and the
    // distance the others move down.
    int32_t d = p1 - 702;
    EXPECT_EQ(j.size(), antes.size() - (size_t)d);
    EXPECT_EQ(dxfe_toma16((const unsigned char *)j.data()), 2);
    EXPECT_EQ(j.substr(6, 8), "D1      ");
    // The third drawing is now the second entry, and its offset has dropped by the size removed.
    EXPECT_EQ(dxfe_toma32((const unsigned char *)j.data() + 2 + 14), p2 - d);
    // The name of the third entry, freed by the removal, goes back to blanks.
    EXPECT_EQ(j.substr(2 + 28 + 4, 8), "        ");
    EXPECT_EQ(dxc_num_ficheros(), 2);
    dibujo_leido x = lee_dibujo(0);
    EXPECT_DOUBLE_EQ(x.capas.at(0).registros.at(0).v[0], 1);
    EXPECT_GE(x.capas[0].registros.size(), 1u);
    // The last one goes first, so that index 0 still names the remaining drawing.
    ASSERT_TRUE(dxc_quita_fichero(1));
    ASSERT_TRUE(dxc_quita_fichero(0));
    EXPECT_EQ(lee_todo("/usr/VELK/PLANTILL.DXC").size(), 702u);
}

TEST_F(Dxf, DamagedSetIsRefused)
{
    anyade(con_eof(seccion("ENTITIES", linea("A", 0, 0, 1, 1))));
    std::string bien = lee_todo("/usr/VELK/PLANTILL.DXC");
    dxc_cierra_juego();
    // Each case breaks one field of a good set: a count of 51 where 50 is the limit, a drawing
    // offset of 65535 beyond the file, 9 layers where there is one, and a huge layer offset. The
    // lengths are given because the bytes contain zeros, which would end a plain literal.
    struct { const char *caso; size_t pos; std::string bytes; } danyos[] = {
        {"count", 0, std::string("\x33\x00", 2)},
        {"offset", 2, std::string("\xFF\xFF\x00\x00", 4)},
        {"layers", 14, std::string("\x09\x00", 2)},
        {"layer offset", 702 + 36, std::string("\x00\x00\x00\x7F", 4)},
    };
    for (const auto &c : danyos) {
        std::string m = bien;
        m.replace(c.pos, c.bytes.size(), c.bytes);
        escribe("/usr/VELK/DANYADO.DXC", m);
        s_avisos.clear();
        EXPECT_FALSE(dxc_abre_juego("/usr/VELK/DANYADO.DXC")) << c.caso;
        EXPECT_EQ(s_avisos.size(), 1u) << c.caso;
    }
    // 700 bytes is two short of the header itself.
    escribe("/usr/VELK/CORTO.DXC", bien.substr(0, 700));
    EXPECT_FALSE(dxc_abre_juego("/usr/VELK/CORTO.DXC"));
    // Refusing the damaged sets must not keep a good one from opening afterwards.
    EXPECT_TRUE(dxc_abre_juego("/usr/VELK/PLANTILL.DXC"));
    EXPECT_EQ(dxc_num_ficheros(), 1);
}

namespace { void mata(void) { raise(SIGKILL); } }

TEST_F(Dxf, KillDuringRemovalLeavesTheOldSetWhole)
{
    for (int i = 0; i < 3; i++) anyade(con_eof(seccion("ENTITIES", linea("A", i, 0, 1, 1))));
    std::string antes = lee_todo("/usr/VELK/PLANTILL.DXC");
    // The removal runs in a child process that kills itself from the hook, in the middle of the
    // work. SIGKILL cannot be caught, so no cleanup or buffered write is done, as in a power cut
    // for the process.
    pid_t h = fork();
    if (h == 0) {
        dxc_pon_gancho_quita(mata);
        dxc_quita_fichero(0);
        // Reached only if the hook was not called; the parent then sees a normal end and fails.
        // _exit leaves the buffers and exit handlers inherited from the parent alone.
        _exit(0);
    }
    int estado = 0;
    waitpid(h, &estado, 0);
    ASSERT_TRUE(WIFSIGNALED(estado));
    EXPECT_EQ(lee_todo("/usr/VELK/PLANTILL.DXC"), antes);
    // Opened again because the parent still holds the set from before the fork.
    ASSERT_TRUE(dxc_abre_juego("/usr/VELK/PLANTILL.DXC"));
    EXPECT_EQ(dxc_num_ficheros(), 3);
}

// ---- files of later releases written by ezdxf ----

namespace {

// Script that takes the release and the output path. It puts in one drawing what the reader must
// resolve together: a line type on a layer, a block within a block under a rotation, a mirrored
// arc, a closed light polyline and a text.
const char *const GENERADOR = R"(
import sys, math, ezdxf
doc = ezdxf.new(sys.argv[1])
doc.linetypes.add("RAYAS", pattern=[1.0, 0.5, -0.5])
doc.layers.add("ROJA", color=1, linetype="RAYAS")
doc.layers.add("VERDE", color=3)
doc.layers.add("BLANCA", color=7)
interior = doc.blocks.new("INTERIOR", base_point=(0, 0))
interior.add_line((0, 0), (1, 0), dxfattribs={"layer": "VERDE"})
exterior = doc.blocks.new("EXTERIOR", base_point=(0, 0))
exterior.add_blockref("INTERIOR", (1, 0))
arco = doc.blocks.new("ARCO", base_point=(0, 0))
arco.add_arc((0, 0), 1, 0, 90)
msp = doc.modelspace()
pts = [(math.cos(i * 2 * math.pi / 200), math.sin(i * 2 * math.pi / 200)) for i in range(200)]
msp.add_lwpolyline(pts, close=True, dxfattribs={"layer": "ROJA"})
msp.add_blockref("EXTERIOR", (0, 0), dxfattribs={"layer": "BLANCA", "rotation": 90})
msp.add_blockref("ARCO", (5, 5), dxfattribs={"layer": "VERDE", "xscale": -1})
msp.add_text("HOLA", dxfattribs={"layer": "VERDE", "height": 0.25}).set_placement((3, 4))
doc.saveas(sys.argv[2])
)";

}  // namespace

TEST_F(Dxf, GeneratedR2000AndR2010Files)
{
    // Without python3 and ezdxf the test fails with an explanation instead of passing unnoticed.
    ASSERT_TRUE(access("/usr/bin/python3", X_OK) == 0 &&
                system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") == 0)
        << "sin /usr/bin/python3 con ezdxf (python3-ezdxf): ficheros R2000 y R2010 no probados";
    std::string guion = linux("/usr/VELK/GENERA.PY");
    escribe("/usr/VELK/GENERA.PY", GENERADOR);
    for (const char *version : {"R2000", "R2010"}) {
        SCOPED_TRACE(version);
        std::string dxf = linux(std::string("/usr/VELK/") + version + ".DXF");
        std::string orden = "/usr/bin/python3 '" + guion + "' " + version + " '" + dxf + "'";
        ASSERT_EQ(system(orden.c_str()), 0);
        ASSERT_TRUE(dxc_anyade_dxf((std::string("/usr/VELK/") + version + ".DXF").c_str()))
            << (s_avisos.empty() ? "" : s_avisos.back());
        // Both releases are added to the same set, so the drawing just added is the last one.
        dibujo_leido d = lee_dibujo((int16_t)(dxc_num_ficheros() - 1));
        const capa_leida *roja = nullptr, *verde = nullptr, *blanca = nullptr;
        for (const auto &c : d.capas) {
            if (c.nombre == "ROJA") roja = &c;
            if (c.nombre == "VERDE") verde = &c;
            if (c.nombre == "BLANCA") blanca = &c;
        }
        ASSERT_TRUE(roja && verde && blanca);
        EXPECT_EQ(roja->color, 1);
        EXPECT_EQ(verde->color, 3);
        EXPECT_EQ(blanca->color, 0);
        // The gap of 0.5 in a length of 1.0 clears the lower 8 of the 16 bits.
        EXPECT_EQ(roja->patron, 0xFF00);   // dash 0.5, gap 0.5
        EXPECT_EQ(verde->patron, 0xFFFF);
        ASSERT_EQ(roja->registros.size(), 200u);   // closed: 200 segments
        EXPECT_NEAR(roja->registros[199].v[2], 1.0, 1e-9);
        // The inner line names layer VERDE and still ends up on BLANCA: the layer of the outer
        // insertion wins over the one in the block.
        ASSERT_EQ(blanca->registros.size(), 1u);   // nested, turned 90 degrees
        const auto &n = blanca->registros[0];
        EXPECT_NEAR(n.v[0], 0, 1e-9); EXPECT_NEAR(n.v[1], 1, 1e-9);
        EXPECT_NEAR(n.v[2], 0, 1e-9); EXPECT_NEAR(n.v[3], 2, 1e-9);
        bool arco = false, texto = false;
        for (const auto &r : verde->registros) {
            if (r.tag == 'A') {
                arco = true;
                EXPECT_NEAR(r.v[0], 5, 1e-9);
                EXPECT_NEAR(r.v[2], 1, 1e-9);     // positive radius
                EXPECT_NEAR(r.v[4], 90, 1e-9);    // mirrored into the second quadrant
                EXPECT_NEAR(r.v[5], 180, 1e-9);
            }
            if (r.tag == 'T') {
                texto = true;
                EXPECT_STREQ(r.texto, "HOLA");
                EXPECT_NEAR(r.v[0], 3, 1e-9);
            }
        }
        EXPECT_TRUE(arco);
        EXPECT_TRUE(texto);
    }
}

TEST_F(Dxf, StoredNegativeColoursAndRadiiStillRead)
{
    anyade(con_eof(seccion("ENTITIES", {"0", "CIRCLE", "8", "A", "10", "1", "20", "2", "40", "3"})));
    dxc_cierra_juego();
    std::string j = lee_todo("/usr/VELK/PLANTILL.DXC");
    unsigned char *b = (unsigned char *)j.data();
    // The drawing's header takes 36 bytes before its first layer entry. The entry starts with the
    // offset of its records and has the colour at byte 96.
    dxfe_pon16(b + 702 + 36 + 96, -3);                 // the layer's colour
    int32_t reg = dxfe_toma32(b + 702 + 36);
    ASSERT_EQ(j[reg], 'C');
    // A record is a tag byte followed by doubles. The radius is the third, so it starts at 1 + 2 *
    // 8 = 17.
    dxfe_pon_doble(b + reg + 1 + 16, -3.0);            // the circle's radius, as old sets stored it
    escribe("/usr/VELK/VIEJO.DXC", j);
    ASSERT_TRUE(dxc_abre_juego("/usr/VELK/VIEJO.DXC"));
    dibujo_leido d = lee_dibujo(0);
    ASSERT_EQ(d.capas.size(), 1u);
    EXPECT_EQ(d.capas[0].color, 3);
    ASSERT_EQ(d.capas[0].registros.size(), 1u);
    // The sign of the radius is left open here; only its size is required. The negative colour, by
    // contrast, must come back as 3.
    EXPECT_DOUBLE_EQ(std::fabs(d.capas[0].registros[0].v[2]), 3.0);
}

TEST_F(Dxf, InsertGridAndTextsInBlocks)
{
    std::string b = bloque("MARCA", 0, 0, une({linea("0", 0, 0, 1, 0),
                                               {"0", "TEXT", "8", "0", "10", "2", "20", "0", "40", "1", "1", "X"}}));
    std::vector<std::string> rejilla = insert("MARCA", 100, 200, 1, 1, 0, "R");
    // Three columns (70) spaced 10 (44) and two rows (71) spaced 5 (45), which gives six copies.
    rejilla.insert(rejilla.end(), {"70", "3", "71", "2", "44", "10", "45", "5"});
    dibujo_leido d = anyade(con_bloques(b, une({rejilla, insert("MARCA", 0, 0, 2, 2, 90, "G")})));
    const capa_leida *r = nullptr, *g = nullptr;
    for (const auto &c : d.capas) {
        if (c.nombre == "R") r = &c;
        if (c.nombre == "G") g = &c;
    }
    ASSERT_TRUE(r && g);
    std::vector<std::pair<double, double>> inicios;
    for (const auto &x : r->registros)
        if (x.tag == 'L') inicios.push_back({x.v[0] - 100, x.v[1] - 200});
    // Compared position by position, so the order counts too: a whole column is placed before the
    // next one begins.
    std::vector<std::pair<double, double>> esperado = {{0, 0}, {0, 5}, {10, 0}, {10, 5}, {20, 0}, {20, 5}};
    ASSERT_EQ(inicios.size(), esperado.size());
    for (size_t i = 0; i < esperado.size(); i++) {
        EXPECT_NEAR(inicios[i].first, esperado[i].first, 1e-9) << i;
        EXPECT_NEAR(inicios[i].second, esperado[i].second, 1e-9) << i;
    }
    const dxfe_registro_t *t = nullptr;
    for (const auto &x : g->registros)
        if (x.tag == 'T') t = &x;
    ASSERT_NE(t, nullptr);   // at its own point (2, 0) scaled and turned: (0, 4)
    // The point (2, 0) doubled is (4, 0), and turned by 90 degrees (0, 4). The rotation goes to
    // the text's angle and the scale to its height, 1 * 2 = 2.
    EXPECT_NEAR(t->v[0], 0, 1e-9);
    EXPECT_NEAR(t->v[1], 4, 1e-9);
    EXPECT_NEAR(t->v[2], 90, 1e-9);
    EXPECT_NEAR(t->v[3], 2, 1e-9);
}

TEST_F(Dxf, LongBlockNamesStayApart)
{
    // If names were cut at 40 characters, both insertions would find the same block. The lines of
    // length 1 and 2 tell which block each one took.
    std::string comun(40, 'B');   // the names differ only after their 40th character
    std::string b = bloque((comun + "UNO").c_str(), 0, 0, linea("0", 0, 0, 1, 0)) +
                    bloque((comun + "DOS").c_str(), 0, 0, linea("0", 0, 0, 2, 0));
    dibujo_leido d = anyade(con_bloques(b, une({insert((comun + "UNO").c_str(), 0, 0, 1, 1, 0, "U"),
                                                insert((comun + "DOS").c_str(), 0, 0, 1, 1, 0, "D")})));
    for (const auto &c : d.capas) {
        if (c.nombre == "U") {
            EXPECT_DOUBLE_EQ(c.registros.at(0).v[2], 1);
        }
        if (c.nombre == "D") {
            EXPECT_DOUBLE_EQ(c.registros.at(0).v[2], 2);
        }
    }
}
