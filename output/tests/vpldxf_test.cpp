// Tests of the DXF writer and its entities: group lines, the entities of
// every kind, faces cut into triangles, extents, the header template, the
// LAYER table and its names, the crash-safe write, and drawings handed to
// the independent audit (audita_dxf.py): with PRUEBA_AUDITORIA_DXF naming a
// folder, every file the tests write is copied there with what a reader
// must find in it.
#include "vpldxf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "caracteres_catalogos.h"
#include "dxf_dibujo_prueba.h"
#include "prueba_salidas.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkstr.h"
#include "vpldxf_entidades.h"
#include "vplan_atributos.h"
#include "vplan_plano.h"
#include "vplan_primitivas.h"

using ::testing::HasSubstr;

namespace {

const char *const DXF = "/usr/VELK/PLANOS/OBRA/P.DXF";
const char *const DXF_LINUX = "usr/VELK/PLANOS/OBRA/P.DXF";

// A group is its code and its value, the value kept as the text read, so that comparisons also see
// the number of decimals.
typedef std::pair<int, std::string> grupo_t;

// Lines of a text written with CR LF; a lone LF is kept inside its line so
// that a wrong line end shows.
std::vector<std::string> lineas_crlf(const std::string &t)
{
    std::vector<std::string> r;
    size_t i = 0;
    while (i < t.size()) {
        size_t j = t.find("\r\n", i);
        if (j == std::string::npos) {
            // A last line without CR LF is kept as it is, so a file cut short does not lose its
            // tail here.
            r.push_back(t.substr(i));
            break;
        }
        r.push_back(t.substr(i, j - i));
        i = j + 2;
    }
    return r;
}

std::vector<grupo_t> grupos(const std::vector<std::string> &l, size_t desde = 0, size_t hasta = SIZE_MAX)
{
    std::vector<grupo_t> g;
    // Lines go in pairs, code and then value; a code left without its value at the end is dropped.
    // std::stoi skips the blanks of a code such as "  8" and throws if the line is no number,
    // which fails the test.
    for (size_t i = desde; i + 1 < l.size() && i + 1 < hasta; i += 2) g.push_back({std::stoi(l[i]), l[i + 1]});
    return g;
}

// The groups of the ENTITIES section, without its head and end.
std::vector<grupo_t> entidades(const std::vector<grupo_t> &g)
{
    size_t i = 0;
    while (i < g.size() && !(g[i].first == 2 && g[i].second == "ENTITIES")) i++;
    std::vector<grupo_t> r;
    // The first step leaves the section's name behind. When there is no ENTITIES section the index
    // is already past the end, and the result is empty.
    for (i++; i < g.size() && !(g[i].first == 0 && g[i].second == "ENDSEC"); i++) r.push_back(g[i]);
    return r;
}

// The groups of a section's table, from (0 TABLE) (2 nombre) to ENDTAB.
std::vector<grupo_t> tabla(const std::vector<grupo_t> &g, const std::string &nombre)
{
    std::vector<grupo_t> r;
    for (size_t i = 0; i + 1 < g.size(); i++) {
        // Both groups have to match: the word LAYER also heads each entry of its table, but there
        // it does not follow TABLE.
        if (!(g[i].second == "TABLE" && g[i + 1].second == nombre)) continue;
        for (size_t k = i; k < g.size() && g[k].second != "ENDTAB"; k++) r.push_back(g[k]);
        break;
    }
    return r;
}

std::vector<std::string> nombres_capas(const std::vector<grupo_t> &g)
{
    std::vector<std::string> r;
    std::vector<grupo_t> t = tabla(g, "LAYER");
    // An entry is (0 LAYER) followed by (2 name), so the name is in the next group. The table's
    // own heading also says LAYER, but with code 2, and is not taken.
    for (size_t i = 0; i + 1 < t.size(); i++)
        if (t[i].first == 0 && t[i].second == "LAYER") r.push_back(t[i + 1].second);
    return r;
}

std::string valor(const std::vector<grupo_t> &g, int codigo, size_t desde = 0)
{
    for (size_t i = desde; i < g.size(); i++)
        if (g[i].first == codigo) return g[i].second;
    // A value that no test expects, so that an absent group shows as a plain mismatch; some tests
    // compare with it to check that a group was not written.
    return "<ninguno>";
}

// The value of a header variable's group (10, 20 or 30).
std::string variable(const std::vector<grupo_t> &g, const std::string &nombre, int codigo)
{
    // The search begins after the variable's name and does not stop at the next variable, so the
    // code asked for must be one that this variable has.
    for (size_t i = 0; i < g.size(); i++)
        if (g[i].first == 9 && g[i].second == nombre) return valor(g, codigo, i + 1);
    return "<ninguna>";
}

// Faces of a polyface mesh: the groups 71..73 of each VERTEX of flag 128.
std::vector<std::vector<int>> caras(const std::vector<grupo_t> &g)
{
    std::vector<std::vector<int>> r;
    for (size_t i = 0; i < g.size(); i++) {
        // The value is compared whole: the points of the mesh carry 192, which also contains the
        // 128, and must not count as faces. The numbers read count from 1, and a minus sign hides
        // the edge that starts at that point.
        if (!(g[i].first == 70 && g[i].second == "128")) continue;
        std::vector<int> c;
        for (size_t k = i + 1; k < g.size() && g[k].first != 0; k++)
            if (g[k].first >= 71 && g[k].first <= 73) c.push_back(std::stoi(g[k].second));
        r.push_back(c);
    }
    return r;
}

/* ---------------------------------------------------------------- audit export */

// What a reader must find in a file: counts of entities by name, layers,
// and values of entities (by their position in the section) as a reader
// names them, reals compared within 1e-6.
class EsperadoDxf {
public:
    void cuenta(const std::string &tipo, int n) { cuentas_[tipo] = n; }
    void cuentas(const cuentas_dxf_t &c) { for (auto &[k, v] : c) cuentas_[k] = v; }
    void capa(const std::string &c) { capas_.push_back(c); }
    void valor(int i, const std::string &tipo, const std::string &atributo, std::vector<double> v)
    {
        std::ostringstream o;
        // Seventeen significant digits are enough to give back the same double when the JSON is
        // read.
        o.precision(17);
        o << "{\"i\": " << i << ", \"tipo\": \"" << tipo << "\", \"atributo\": \"" << atributo << "\", \"valor\": [";
        for (size_t k = 0; k < v.size(); k++) o << (k ? ", " : "") << v[k];
        o << "]}";
        muestras_.push_back(o.str());
    }
    void texto(int i, const std::string &atributo, const std::string &t)
    {
        // The text goes in as it comes, so a caller whose text may hold quotes or backslashes has
        // to escape them first.
        muestras_.push_back("{\"i\": " + std::to_string(i) + ", \"tipo\": \"TEXT\", \"atributo\": \"" + atributo +
                            "\", \"texto\": \"" + t + "\"}");
    }
    std::string json() const
    {
        std::string s = "{\"cuentas\": {";
        bool primero = true;
        // The counts are in a map, so they are written sorted by name and the same drawing gives
        // the same JSON each time.
        for (auto &[k, v] : cuentas_) {
            s += (primero ? "\"" : ", \"") + k + "\": " + std::to_string(v);
            primero = false;
        }
        s += "}, \"capas\": [";
        for (size_t k = 0; k < capas_.size(); k++) s += (k ? ", \"" : "\"") + capas_[k] + "\"";
        s += "], \"muestras\": [";
        for (size_t k = 0; k < muestras_.size(); k++) s += (k ? ", " : "") + muestras_[k];
        return s + "]}\n";
    }

    const std::map<std::string, int> &cuentas_esperadas() const { return cuentas_; }
    const std::vector<std::string> &capas_esperadas() const { return capas_; }

private:
    std::map<std::string, int> cuentas_;
    std::vector<std::string> capas_;
    std::vector<std::string> muestras_;
};

// What the writer fixes in every file it writes, checked on its text: code
// lines in three columns and values by the code's range; the sections and
// tables in their order (LTYPE VELKLINEA, STYLE STANDARD, the LAYER table
// with its count, an empty BLOCKS section, the entities, EOF); the extents
// and limits holding every point written and reached by some; and the
// counts and layers the drawing expects.
void comprueba_fichero(const std::string &texto, bool tres_d, const EsperadoDxf &x, std::vector<grupo_t> *leidos)
{
    const std::vector<std::string> l = lineas_crlf(texto);
    // Codes and values alternate, so an odd number of lines means that some group lost one of the
    // two.
    ASSERT_EQ(l.size() % 2, 0u);
    for (size_t i = 0; i + 1 < l.size(); i += 2) {
        // "%3u": digits right-aligned in three columns, blanks before them
        const std::string &k = l[i];
        // The number of characters after the leading blanks. For "  8" the first non-blank is at
        // 2, which leaves 1, and the line must be 3 long. In a line of blanks the search gives
        // npos, min brings it down to the size, and the 0 that results fails the check.
        const size_t cifras = k.size() - std::min(k.find_first_not_of(' '), k.size());
        ASSERT_TRUE(cifras > 0 && k.size() == std::max<size_t>(3, cifras) &&
                    k.find_first_not_of("0123456789", k.size() - cifras) == std::string::npos)
            << "code line " << i << ": '" << k << "'";
        const int c = static_cast<int>(std::strtol(k.c_str(), nullptr, 10));
        const std::string &v = l[i + 1];
        if ((c >= 10 && c <= 59) || (c >= 210 && c <= 239)) {
            // Six decimals: from the point to the end there must be 7 characters, the point
            // included, as in "1.500000".
            const size_t punto = v.find('.');
            ASSERT_TRUE(punto != std::string::npos && v.size() - punto == 7 &&
                        v.find_first_not_of("-0123456789.") == std::string::npos)
                << "real of group " << c << " at line " << i + 1 << ": " << v;
        } else if (c >= 60 && c <= 79) {
            ASSERT_TRUE(!v.empty() && v.find_first_not_of("-0123456789") == std::string::npos)
                << "integer of group " << c << " at line " << i + 1 << ": " << v;
        }
    }
    *leidos = grupos(l);
    const std::vector<grupo_t> &g = *leidos;
    // This index is the cursor of the whole check: it first skips the header, whose variables are
    // looked up by name at the end, and then each step takes over where the one before stopped.
    size_t i = 0;
    while (i + 1 < g.size() && !(g[i] == grupo_t(0, "SECTION") && g[i + 1] == grupo_t(2, "TABLES"))) i++;
    ASSERT_LT(i + 1, g.size()) << "no TABLES section";
    // Compares the groups at the cursor and moves past them, even after a mismatch, so that the
    // following steps still look in the right place. The ASSERT inside leaves just the lambda, not
    // the function, and then the cursor does not move.
    auto sigue = [&](const std::vector<grupo_t> &esperado, const char *que) {
        ASSERT_LE(i + esperado.size(), g.size()) << que;
        EXPECT_EQ(std::vector<grupo_t>(g.begin() + static_cast<long>(i), g.begin() + static_cast<long>(i + esperado.size())),
                  esperado) << que;
        i += esperado.size();
    };
    sigue({{0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LTYPE"}, {70, "1"}, {0, "LTYPE"}, {2, "VELKLINEA"},
           {70, "0"}}, "LTYPE table");
    ASSERT_LT(i, g.size());
    // Only the code is checked here, because the description is a catalog text; the cursor is
    // moved by hand past it.
    EXPECT_EQ(g[i].first, 3);   // the catalog's description
    i++;
    sigue({{72, "65"}, {73, "0"}, {40, "0.000000"}, {0, "ENDTAB"}, {0, "TABLE"}, {2, "STYLE"}, {70, "1"},
           {0, "STYLE"}, {2, "STANDARD"}, {70, "0"}, {40, "0.000000"}, {41, "1.000000"}, {50, "0.000000"},
           {71, "0"}, {42, "0.200000"}, {3, "txt"}, {4, ""}, {0, "ENDTAB"}, {0, "TABLE"}, {2, "LAYER"}},
          "STYLE table");
    ASSERT_LT(i, g.size());
    ASSERT_EQ(g[i].first, 70);
    const size_t ncapas = static_cast<size_t>(std::stoi(g[i++].second));
    std::vector<std::string> capas;
    // A layer takes five groups, 0, 2, 70, 62 and 6. The limit on i keeps a count larger than the
    // real table from reading past the end.
    for (size_t k = 0; k < ncapas && i + 4 < g.size(); k++, i += 5) {
        EXPECT_EQ(g[i], grupo_t(0, "LAYER"));
        EXPECT_EQ(g[i + 1].first, 2);
        capas.push_back(g[i + 1].second);
        EXPECT_EQ(g[i + 2], grupo_t(70, "0"));
        EXPECT_EQ(g[i + 3].first, 62);
        EXPECT_EQ(g[i + 4], grupo_t(6, "VELKLINEA"));
    }
    EXPECT_EQ(capas, x.capas_esperadas());
    sigue({{0, "ENDTAB"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "BLOCKS"}, {0, "ENDSEC"}, {0, "SECTION"},
           {2, "ENTITIES"}}, "BLOCKS and the start of ENTITIES");
    std::map<std::string, int> cuentas;
    // The extremes start inverted, so the first coordinate found on an axis replaces both.
    double mn[3] = {DBL_MAX, DBL_MAX, DBL_MAX}, mx[3] = {-DBL_MAX, -DBL_MAX, -DBL_MAX};
    for (; i < g.size() && !(g[i].first == 0 && g[i].second == "ENDSEC"); i++) {
        const int c = g[i].first;
        // VERTEX and SEQEND are parts of a POLYLINE, and a reader counts the polyline as one
        // entity.
        if (c == 0 && g[i].second != "VERTEX" && g[i].second != "SEQEND") cuentas[g[i].second]++;
        if (c >= 10 && c <= 38 && c % 10 <= 8) {   // points: 10..18, 20..28, 30..38
            // The tens digit gives the axis and the units digit the point: 11 and 10 both give 0,
            // x, and 21 gives 1, y.
            const int eje = c / 10 - 1;
            const double v = std::strtod(g[i].second.c_str(), nullptr);
            mn[eje] = std::min(mn[eje], v);
            mx[eje] = std::max(mx[eje], v);
        }
    }
    sigue({{0, "ENDSEC"}, {0, "EOF"}}, "the end");
    // The cursor must end exactly at the size: there is nothing after EOF.
    EXPECT_EQ(i, g.size());
    // Indexing the map yields 0 for a kind that was not found, so an expected entity that is
    // missing fails the comparison. Kinds that were not expected are not looked at.
    for (const auto &[tipo, n] : x.cuentas_esperadas()) EXPECT_EQ(cuentas[tipo], n) << tipo;
    for (int eje = 0; eje < (tres_d ? 3 : 2); eje++) {
        const int codigo = 10 * (eje + 1);
        const double emin = std::stod(variable(g, "$EXTMIN", codigo)), emax = std::stod(variable(g, "$EXTMAX", codigo));
        // The extents may be wider than the points written, since a circle writes its centre and
        // radius: with centre 0 and radius 2 they begin at -2, while the lowest point is 0. The
        // 1e-6 absorbs the rounding to six decimals.
        EXPECT_LE(emin, mn[eje] + 1e-6) << "axis " << eje;
        EXPECT_GE(emax, mx[eje] - 1e-6) << "axis " << eje;
        // Strictly less, so the drawings given to this check must have some size on each axis
        // compared.
        EXPECT_LT(emin, emax) << "axis " << eje;
        if (eje < 2) {
            // The limits repeat the extents, and are compared as text, digit by digit.
            EXPECT_EQ(variable(g, "$LIMMIN", codigo), variable(g, "$EXTMIN", codigo));
            EXPECT_EQ(variable(g, "$LIMMAX", codigo), variable(g, "$EXTMAX", codigo));
        }
    }
}

// Copies the file and its expectations into the audit folder, when there is one.
void exporta(const std::filesystem::path &fichero, const EsperadoDxf &e)
{
    const char *carpeta = std::getenv("PRUEBA_AUDITORIA_DXF");
    // Without the variable, or with it empty, nothing is exported and the tests run the same.
    if (carpeta == nullptr || carpeta[0] == 0) return;
    const ::testing::TestInfo *t = ::testing::UnitTest::GetInstance()->current_test_info();
    static std::map<std::string, int> s_escritos;   // a test may write several files
    std::string prueba = std::string(t->test_suite_name()) + "." + t->name();
    // The first file of a test takes the plain name and the following ones "-1", "-2" and so on.
    // The counter lives as long as the program, so a later run starts again and overwrites the
    // earlier files.
    int n = s_escritos[prueba]++;
    std::string base = std::string(carpeta) + "/" + prueba + (n > 0 ? "-" + std::to_string(n) : "");
    std::filesystem::copy_file(fichero, base + ".dxf", std::filesystem::copy_options::overwrite_existing);
    UnidadPrueba::escribe(base + ".json", e.json());
}

/* ---------------------------------------------------------------- fixture */

class EscritorDxf : public PruebaSalidas {
protected:
    // A channel with layer 0 "DEFECTO" (colour 7) current.
    vplan_salida_t *abre(BOOL tres_d = FALSO, int32_t div = 1, BOOL autocad = CIERTO, BOOL windows = CIERTO)
    {
        vplan_salida_t *s = tres_d ? vplan_crea_salida_dxf_3D(DXF, div, "%%c", "txt", autocad, windows)
                                   : vplan_crea_salida_dxf(DXF, div, "%%c", "txt", autocad, windows);
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
        // return one; hence the separate test for null.
        EXPECT_NE(s, nullptr);
        if (s == nullptr) return nullptr;
        vplan_define_capa(s, 0, "DEFECTO", 1, 7, 0, 0);
        // Without a current layer the entities would go to the layer NO_NAME, and the expected
        // groups of most tests name DEFECTO.
        vplan_pon_capa(s, 0);
        return s;
    }
    // Closes the channel and hands the file to the audit with what its own
    // groups hold: a reader must count the same entities and layers.
    std::vector<grupo_t> cierra(vplan_salida_t *s)
    {
        // The file comes into being at the close, so it has to come before the reading.
        vplan_cierra_salida(s);
        std::vector<grupo_t> g = grupos(lineas_crlf(lee(DXF_LINUX)));
        EsperadoDxf e;
        std::map<std::string, int> cuentas;
        for (const grupo_t &x : entidades(g))
            if (x.first == 0 && x.second != "VERTEX" && x.second != "SEQEND") cuentas[x.second]++;
        for (auto &[k, v] : cuentas) e.cuenta(k, v);
        for (const std::string &c : nombres_capas(g)) e.capa(c);
        exporta(fichero(), e);
        return g;
    }
    std::filesystem::path fichero() const { return unidad.en(DXF_LINUX); }
};

/* ---------------------------------------------------------------- group lines */

TEST(GruposDxf, CodigoEnTresColumnasYValorPorSuClase)
{
    array_t *a = arr_Crear(0, elem_CADENA, 0);
    vpldxf_grupo(a, 10, 1.5);
    vpldxf_grupo(a, 62, 7);
    vpldxf_grupo(a, 8, "DEFECTO");
    vpldxf_grupo(a, 999, "nota");
    // A value that rounds to zero keeps its minus sign, since it is formatted as it is, without
    // being cleaned first.
    vpldxf_grupo(a, 220, -0.0000004);
    std::vector<std::string> l;
    for (uint32_t i = 0; i < arr_GetNumElementos(a); i++) l.push_back(arr_GetCADENA(a, i));
    EXPECT_EQ(l, (std::vector<std::string>{" 10", "1.500000", " 62", "7", "  8", "DEFECTO", "999", "nota", "220",
                                           "-0.000000"}));
    arr_Destruir(a);
}

TEST_F(EscritorDxf, UnCodigoFueraDeLaTablaQuedaSinValor)
{
    array_t *a = arr_Crear(0, elem_CADENA, 0);
    // Code 100 belongs to no known class of value: it is reported, its own line is already in the
    // list, and no value follows it.
    EXPECT_EQ(prueba_informes([&] { vpldxf_grupo(a, 100, 1); }).size(), 1u);
    ASSERT_EQ(arr_GetNumElementos(a), 1u);
    EXPECT_STREQ(arr_GetCADENA(a, 0), "100");
    arr_Destruir(a);
}

/* ---------------------------------------------------------------- entities */

TEST_F(EscritorDxf, LineaDelEjemplo)
{
    vplan_salida_t *s = abre();
    vplan_linea(s, 0, 0, 1, 0);
    std::vector<grupo_t> e = entidades(cierra(s));
    // There is no group 62, because the line has the colour of its layer, and no group 30, because
    // the channel is flat.
    EXPECT_EQ(e, (std::vector<grupo_t>{{0, "LINE"}, {8, "DEFECTO"}, {10, "0.000000"}, {20, "0.000000"},
                                       {11, "1.000000"}, {21, "0.000000"}}));
}

TEST_F(EscritorDxf, TodasLasLineasTerminanEnCRLF)
{
    vplan_salida_t *s = abre();
    vplan_linea(s, 0, 0, 1, 0);
    vplan_cierra_salida(s);
    std::string t = lee(DXF_LINUX);
    size_t lf = 0, crlf = 0;
    for (size_t i = 0; i < t.size(); i++)
        if (t[i] == '\n') (i > 0 && t[i - 1] == '\r') ? crlf++ : lf++;
    EXPECT_EQ(lf, 0u);
    // A file with no lines at all would also have no lone LF, so the number of good line ends is
    // checked too.
    EXPECT_GT(crlf, 50u);
    EXPECT_EQ(t.substr(t.size() - 10), "  0\r\nEOF\r\n");
}

struct CasoTexto {
    BYTE justificacion;
    double coseno, seno;
    std::vector<grupo_t> esperado;
};

TEST_F(EscritorDxf, TextosDelEjemplo)
{
    // Groups 11 and 21 are the anchor moved by the length 0.4 along the direction. With
    // justification 10 the text runs from 1 to 1.4; with 2 it is centred, from 0.8 to 1.2, and
    // raised 0.1; with direction (0, -1) it goes down to y 0.6 at 270 degrees. Group 40 is 0.2,
    // two thirds of the 0.3 passed as height.
    const CasoTexto casos[] = {
        {10, 1., 0., {{10, "1.000000"}, {20, "1.000000"}, {40, "0.200000"}, {41, "1.000000"}, {1, "AB"},
                      {50, "0.000000"}, {72, "5"}, {11, "1.400000"}, {21, "1.000000"}}},
        {2, 1., 0., {{10, "0.800000"}, {20, "1.100000"}, {40, "0.200000"}, {41, "1.000000"}, {1, "AB"},
                     {50, "0.000000"}, {72, "5"}, {11, "1.200000"}, {21, "1.100000"}}},
        {10, 0., -1., {{10, "1.000000"}, {20, "1.000000"}, {40, "0.200000"}, {41, "1.000000"}, {1, "AB"},
                       {50, "270.000000"}, {72, "5"}, {11, "1.000000"}, {21, "0.600000"}}},
    };
    for (const CasoTexto &c : casos) {
        vplan_salida_t *s = abre();
        vplan_texto_con_longitud(s, "AB", 1., 1., c.justificacion, 0.3, 0.2, c.coseno, c.seno, 0.4);
        std::vector<grupo_t> e = entidades(cierra(s));
        ASSERT_GE(e.size(), 2u);
        EXPECT_EQ(e[0], grupo_t(0, "TEXT"));
        // The first two groups, the kind and the layer, are left out because they are the same in
        // each case.
        EXPECT_EQ(std::vector<grupo_t>(e.begin() + 2, e.end()), c.esperado) << int(c.justificacion);
    }
}

TEST_F(EscritorDxf, TextoSinLongitudLaTomaDeLasFuentes)
{
    vplan_salida_t *s = abre();
    vplan_texto_con_longitud(s, "AB", 1., 1., 10, 0.3, 0.2, 1., 0., -1.);   // fonts: 0.5 h a character
    std::vector<grupo_t> e = entidades(cierra(s));
    // Two characters of half the height 0.3 each make 0.3, so the second point is at 1.3.
    EXPECT_EQ(valor(e, 11), "1.300000");
}

TEST_F(EscritorDxf, TextoDeAlturaCeroSeInformaYNoSeEscribe)
{
    vplan_salida_t *s = abre();
    auto cajas = prueba_informes([&] { vplan_texto_con_longitud(s, "AB", 1., 1., 10, 0., 0.2, 1., 0., 0.4); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], Informe("alt > 0."));
    EXPECT_TRUE(entidades(cierra(s)).empty());
}

TEST_F(EscritorDxf, TextoConvertidoConFiYSinSaltosDeLinea)
{
    vplan_salida_t *s = abre();
    // The literal is cut after \xED because a hexadecimal escape goes on for as long as it finds
    // hexadecimal digits, and would swallow the 1 and the 2. CR and LF become one blank each,
    // hence the two blanks expected.
    vplan_texto_con_longitud(s, "\xED" "12\r\nc/20 \xA4", 0., 0., 1, 0.3, 0.2, 1., 0., 1.);
    std::vector<grupo_t> e = entidades(cierra(s));
    EXPECT_EQ(valor(e, 1), "%%c12  c/20 \xF1");   // OEM n tilde is ANSI 0xF1
}

// Every character of the catalogs in one text: written in the window code
// page the header names ($DWGCODEPAGE ANSI_1252), so that a reader (the
// audit's ezdxf) gets each one back as itself.  The diameter sign of the
// OEM page is the one byte that goes out as the phi text instead.
TEST_F(EscritorDxf, CadaCaracterDeLosCatalogosSeLeeComoEs)
{
    std::string oem, utf8;
    texto_de_los_catalogos(&oem, &utf8);
    // A minimum is asked for so that empty catalogs cannot make the comparison pass with nothing
    // in it. The next check makes sure that each character is one byte in the OEM text.
    ASSERT_GT(oem.size(), 60u);
    ASSERT_EQ(caracteres_de_los_catalogos().size(), oem.size());
    ASSERT_EQ(oem.find('\xED'), std::string::npos);   // no diameter sign among them
    vplan_salida_t *s = abre();
    vplan_texto_con_longitud(s, oem.c_str(), 0., 0., 1, 0.3, 0.2, 1., 0., 1.);
    vplan_cierra_salida(s);
    std::vector<grupo_t> g = grupos(lineas_crlf(lee(DXF_LINUX)));
    EXPECT_EQ(variable(g, "$DWGCODEPAGE", 3), "ANSI_1252");
    std::vector<grupo_t> e = entidades(g);
    // A character of the window code page takes at most three bytes in UTF-8, and one more is
    // needed for the final zero.
    std::vector<char> vuelta(valor(e, 1).size() * 3 + 1);
    plat_ansi_a_utf8(valor(e, 1).c_str(), vuelta.data(), vuelta.size());
    EXPECT_EQ(std::string(vuelta.data()), utf8);
    // and the independent reader decodes the same text (the expectations
    // hold it in the window code page, as the file does)
    EsperadoDxf x;
    x.cuenta("TEXT", 1);
    x.capa("DEFECTO");
    std::string json;
    // Quotes and backslashes are escaped here because EsperadoDxf::texto puts the text into the
    // JSON untouched.
    for (char c : valor(e, 1)) {
        if (c == '"' || c == '\\') json += '\\';
        json += c;
    }
    x.texto(0, "dxf.text", json);
    exporta(fichero(), x);
}

TEST_F(EscritorDxf, SinAutocadNiWindowsElTextoVaTalCual)
{
    // The last two arguments turn off both adaptations: the OEM byte A4 stays in the text and in
    // the layer name, and the width group 41 is not written.
    vplan_salida_t *s = abre(FALSO, 1, FALSO, FALSO);
    vplan_define_capa(s, 1, "A\xA4", 1, 2, 0, 0);
    vplan_pon_capa(s, 1);
    vplan_texto_con_longitud(s, "\xA4", 0., 0., 1, 0.3, 0.2, 1., 0., 1.);
    std::vector<grupo_t> g = cierra(s);
    std::vector<grupo_t> e = entidades(g);
    EXPECT_EQ(valor(e, 1), "\xA4");
    EXPECT_EQ(valor(e, 41), "<ninguno>");
    EXPECT_EQ(valor(e, 8), "A\xA4");
    EXPECT_EQ(nombres_capas(g), (std::vector<std::string>{"DEFECTO", "A\xA4"}));
}

TEST_F(EscritorDxf, CerrarSinCapasSeInformaYElFicheroSeEscribe)
{
    // The channel is opened directly because abre would define a layer. The close reports the lack
    // of layers but still writes a complete file, with a LAYER table of 0 entries.
    vplan_salida_t *s = vplan_crea_salida_dxf(DXF, 1, "", "txt", CIERTO, CIERTO);
    ASSERT_NE(s, nullptr);
    auto cajas = prueba_informes([&] { vplan_cierra_salida(s); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], Informe("num_capas_definidas > 0"));
    EXPECT_EQ(valor(tabla(grupos(lineas_crlf(lee(DXF_LINUX))), "LAYER"), 70), "0");
}

// A file that cannot be written when the channel closes (a disk that fills,
// a folder where the temporary goes): the close answers FALSO and says so
// once naming the file, the old file is as it was, no temporary is left, and
// the next close writes the drawing.
TEST_F(EscritorDxf, UnFicheroQueNoSePuedeEscribirAlCerrarDejaElViejoYElProgramaSigue)
{
    // The writer's temporary is the file's name with a "$" added, in the same folder; a folder
    // with that name is what makes the second case fail.
    const std::string temporal = std::string(DXF_LINUX) + "$";
    struct { bool lleno; int error; } casos[] = {{true, EFBIG}, {false, EISDIR}};
    for (const auto &c : casos) {
        escribe(DXF_LINUX, "VIEJO");
        if (!c.lleno) std::filesystem::create_directories(unidad.en(temporal));
        vplan_salida_t *s = abre();
        ASSERT_NE(s, nullptr);
        // Two hundred lines take far more than the 2048 bytes allowed in the first case, so the
        // limit is met in the middle of the writing.
        for (int i = 0; i < 200; i++) vplan_linea(s, 0, i, 1, i);
        // Starts as CIERTO so that the FALSO expected below has to come from the close.
        BOOL cerrado = CIERTO;
        std::vector<std::string> cajas;
        auto cierra_canal = [&] { cajas = prueba_informes([&] { cerrado = vplan_cierra_salida(s); }); };
        if (c.lleno) con_disco_lleno(2048, cierra_canal);
        else cierra_canal();
        EXPECT_FALSE(cerrado) << c.error;
        ASSERT_EQ(cajas.size(), 1u) << c.error;
        EXPECT_EQ(cajas[0], prueba_aviso(2465, DXF, strerror(c.error)));
        EXPECT_EQ(lee(DXF_LINUX), "VIEJO");
        // In the second case the name with "$" in the listing is the folder made by the test, not
        // something left by the writer.
        const std::vector<std::string> quedan =
            c.lleno ? std::vector<std::string>{"P.DXF"} : std::vector<std::string>{"P.DXF", "P.DXF$"};
        EXPECT_EQ(ficheros_en("usr/VELK/PLANOS/OBRA"), quedan);
        // The folder is removed so that the close after the loop can use that name for its
        // temporary.
        if (!c.lleno) std::filesystem::remove(unidad.en(temporal));
    }
    vplan_salida_t *s = abre();
    ASSERT_NE(s, nullptr);
    for (int i = 0; i < 200; i++) vplan_linea(s, 0, i, 1, i);
    std::vector<grupo_t> g = cierra(s);
    EXPECT_EQ(std::count(g.begin(), g.end(), grupo_t{0, "LINE"}), 200);
    EXPECT_FALSE(std::filesystem::exists(unidad.en(temporal)));
}

TEST_F(EscritorDxf, CirculoRellenoDelEjemplo)
{
    vplan_salida_t *s = abre(FALSO, 2);
    vplan_circulo_relleno(s, 10., 10., 2.);
    std::vector<grupo_t> e = entidades(cierra(s));
    // A filled circle is a closed polyline of two half turns (bulge 1) drawn with width. The
    // divisor 2 makes the centre (5, 5) and the radius 1; the vertices lie at half that radius,
    // 4.5 and 5.5, and the width 1 covers from the centre out to the radius.
    EXPECT_EQ(e, (std::vector<grupo_t>{{0, "POLYLINE"}, {8, "DEFECTO"}, {66, "1"}, {10, "0.000000"},
                                       {20, "0.000000"}, {30, "0.000000"}, {70, "1"}, {40, "1.000000"},
                                       {41, "1.000000"}, {0, "VERTEX"}, {8, "DEFECTO"}, {10, "4.500000"},
                                       {20, "5.000000"}, {30, "0.000000"}, {42, "1.000000"}, {0, "VERTEX"},
                                       {8, "DEFECTO"}, {10, "5.500000"}, {20, "5.000000"}, {30, "0.000000"},
                                       {42, "1.000000"}, {0, "SEQEND"}, {8, "DEFECTO"}}));
}

TEST_F(EscritorDxf, PolilineaSinPuntosNoEscribeNada)
{
    vplan_salida_t *s = abre();
    vplan_comienza_polilinea(s);
    vplan_termina_polilinea(s);
    EXPECT_TRUE(entidades(cierra(s)).empty());
}

TEST_F(EscritorDxf, ArcoConSusAngulosYElCanalConOrigen)
{
    vplan_salida_t *s = abre();
    vplan_pon_origen(s, 2., 3.);
    // The arc goes from (1, 0) to (0, -1) about the centre, that is from 0 to 270 degrees
    // counterclockwise. The origin (2, 3) moves the centre and leaves radius and angles alone.
    vplan_arco(s, 0., 0., 1., 0., 0., -1.);
    std::vector<grupo_t> e = entidades(cierra(s));
    EXPECT_EQ(valor(e, 10), "2.000000");
    EXPECT_EQ(valor(e, 20), "3.000000");
    EXPECT_EQ(valor(e, 40), "1.000000");
    EXPECT_EQ(valor(e, 50), "0.000000");
    EXPECT_EQ(valor(e, 51), "270.000000");
}

TEST_F(EscritorDxf, PrimitivasQueElCanalNoDibuja)
{
    // Each kind of channel rejects some primitives: text by vplan_texto and ellipses on the 3D
    // one, 3D lines and faces on the flat one. A rejected call gives one report and leaves no
    // entity behind.
    vplan_salida_t *s = abre(CIERTO);
    EXPECT_EQ(prueba_informes([&] { vplan_texto(s, "AB", 0., 0., 1, 0.3, 0.2, 1., 0., 0); }).size(), 1u);
    EXPECT_EQ(prueba_informes([&] { vplan_elipse(s, 0., 0., 2., 1., 0., 1., 0., 0); }).size(), 1u);
    EXPECT_TRUE(entidades(cierra(s)).empty());
    s = abre();
    EXPECT_EQ(prueba_informes([&] { vplan_linea_3D(s, 0., 0., 0., 1., 1., 1.); }).size(), 1u);
    EXPECT_EQ(prueba_informes([&] { vplan_comienza_cara_3D(s); }).size(), 1u);
    EXPECT_TRUE(entidades(cierra(s)).empty());
}

/* ---------------------------------------------------------------- faces */

// Faces of a polygon: n - 2 of them, every edge of the polygon visible
// exactly once and no diagonal visible.
void comprueba_caras(const std::vector<std::vector<int>> &c, int n)
{
    ASSERT_EQ(int(c.size()), n - 2);
    // A multiset keeps repetitions, so a side shown by two triangles makes the comparison fail,
    // which a set would hide.
    std::multiset<std::pair<int, int>> visibles;
    for (const std::vector<int> &f : c) {
        ASSERT_EQ(f.size(), 3u);
        for (int k = 0; k < 3; k++) {
            // The sign of a number speaks of the edge from that point to the next: in {1, 2, -3}
            // the edges 1-2 and 2-3 are seen and 3-1 is not. The next number may be negative on
            // its own account, so just its absolute value is used.
            if (f[k] < 0) continue;
            int a = f[k] - 1, b = std::abs(f[(k + 1) % 3]) - 1;
            visibles.insert({std::min(a, b), std::max(a, b)});
        }
    }
    std::multiset<std::pair<int, int>> lados;
    // The ends are stored smallest first, here and above, so that the direction in which a
    // triangle runs along a side does not matter. The remainder closes the polygon from the last
    // point to the first.
    for (int i = 0; i < n; i++) lados.insert({std::min(i, (i + 1) % n), std::max(i, (i + 1) % n)});
    EXPECT_EQ(visibles, lados);
}

void escribe_cara(vplan_salida_t *s, const std::vector<std::array<double, 3>> &p)
{
    vplan_comienza_cara_3D(s);
    for (const auto &q : p) vplan_vertice_3D(s, q[0], q[1], q[2]);
    vplan_termina_cara_3D(s);
}

TEST_F(EscritorDxf, CaraCuadradaDelEjemplo)
{
    vplan_salida_t *s = abre(CIERTO);
    escribe_cara(s, {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}});
    std::vector<grupo_t> e = entidades(cierra(s));
    // Flag 64 marks a polyface mesh; 71 and 72 are its numbers of points and faces, 4 and 2 for a
    // square.
    EXPECT_EQ(std::vector<grupo_t>(e.begin(), e.begin() + 6),
              (std::vector<grupo_t>{{0, "POLYLINE"}, {8, "DEFECTO"}, {66, "1"}, {70, "64"}, {71, "4"}, {72, "2"}}));
    // Both triangles share the diagonal between 1 and 3, and each hides it with its own minus
    // sign: -3 in the first, where it goes from 3 to 1, and -1 in the second, from 1 to 3.
    EXPECT_EQ(caras(e), (std::vector<std::vector<int>>{{1, 2, -3}, {3, 4, -1}}));
    EXPECT_EQ(std::count(e.begin(), e.end(), grupo_t(70, "192")), 4);
}

TEST_F(EscritorDxf, CarasDeFormasVariasMuestranSoloSusLados)
{
    std::vector<std::vector<std::array<double, 3>>> formas;
    formas.push_back({{0, 0, 0}, {2, 0, 0}, {0, 0, 2}});                                   // triangle, upright
    formas.push_back({{0, 0, 0}, {4, 0, 0}, {4, 1, 0}, {1, 1, 0}, {1, 4, 0}, {0, 4, 0}});  // an L
    formas.push_back({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {2, 1, 0}, {0, 4, 0}});             // a notch
    std::vector<std::array<double, 3>> circulo;                                          // 300 points, tilted
    // z is 2 + x / 5, so the points lie in one tilted plane. With 300 points the vertex numbers
    // also go beyond what a byte holds.
    for (int i = 0; i < 300; i++) {
        double a = 2. * M_PI * i / 300.;
        circulo.push_back({5. * std::cos(a), 5. * std::sin(a), 2. + std::cos(a)});
    }
    formas.push_back(circulo);
    std::vector<std::array<double, 3>> estrella;                                         // 24 points, upright
    for (int i = 0; i < 24; i++) {
        // The radius alternates between 3 and 1, so every second corner points inwards and a
        // simple fan of triangles would leave the shape.
        double a = 2. * M_PI * i / 24., r = i % 2 ? 1. : 3.;
        estrella.push_back({r * std::cos(a), 1., r * std::sin(a)});
    }
    formas.push_back(estrella);
    std::vector<std::array<double, 3>> peine = {{0, 0, 0}, {9, 0, 0}};                     // a comb of 5 teeth
    // The base goes from left to right and the teeth come back from right to left, which keeps the
    // outline in one direction. Tooth i spans 2i to 2i + 1; between teeth the outline goes down to
    // y 1. In all 2 + 5 * 2 + 4 * 2 = 20 points.
    for (int i = 4; i >= 0; i--) {
        peine.push_back({2. * i + 1., 3., 0});
        peine.push_back({2. * i, 3., 0});
        if (i > 0) {
            peine.push_back({2. * i, 1., 0});
            peine.push_back({2. * i - 1., 1., 0});
        }
    }
    formas.push_back(peine);
    for (const auto &f : formas) {
        vplan_salida_t *s = abre(CIERTO);
        // No report is allowed: the warning belongs to faces that cannot be cut properly, and
        // these all can.
        EXPECT_TRUE(prueba_informes([&] { escribe_cara(s, f); }).empty()) << f.size();
        std::vector<grupo_t> e = entidades(cierra(s));
        EXPECT_EQ(valor(e, 72), std::to_string(f.size() - 2));
        comprueba_caras(caras(e), int(f.size()));
    }
}

TEST_F(EscritorDxf, CaraQueRepiteSuPrimerPunto)
{
    const std::vector<std::array<double, 3>> p = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {2, 1, 0}, {0, 4, 0}, {0, 0, 0}};
    vplan_salida_t *s = abre(CIERTO);
    EXPECT_TRUE(prueba_informes([&] { escribe_cara(s, p); }).empty());
    // The repeated point is kept as a point of its own: six points make four triangles, and the
    // side of no length from the last to the first also counts as one of the sides to be seen
    // once.
    comprueba_caras(caras(entidades(cierra(s))), int(p.size()));
}

TEST_F(EscritorDxf, CaraDegeneradaSeCortaEnAbanicoConAviso)
{
    vplan_salida_t *s = abre(CIERTO);
    auto cajas = prueba_informes([&] { escribe_cara(s, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}); });
    EXPECT_EQ(cajas.size(), 1u);
    std::vector<grupo_t> e = entidades(cierra(s));
    // Four points on a line enclose nothing, so the face is cut as a fan from point 1, with one
    // warning. The inner edge 1-3 is hidden in both triangles: by -3 in the first and by -1 in the
    // second.
    EXPECT_EQ(caras(e), (std::vector<std::vector<int>>{{1, 2, -3}, {-1, 3, 4}}));
}

/* ---------------------------------------------------------------- extents */

TEST_F(EscritorDxf, LimitesDeUnDibujoVacioSonCero)
{
    vplan_salida_t *s = abre();
    std::vector<grupo_t> g = cierra(s);
    // With no points there is nothing to take extremes from, and the header must show 0 rather
    // than the starting values of the search.
    for (const char *v : {"$EXTMIN", "$EXTMAX", "$LIMMIN", "$LIMMAX"})
        for (int c : {10, 20}) EXPECT_EQ(variable(g, v, c), "0.000000") << v << c;
    EXPECT_EQ(variable(g, "$EXTMIN", 30), "0.000000");
    EXPECT_EQ(variable(g, "$EXTMAX", 30), "0.000000");
    EXPECT_EQ(variable(g, "$ACADVER", 1), "AC1009");
    EsperadoDxf esperado;
    esperado.capa("DEFECTO");
    // cierra has already exported this drawing once, with what it read in the file; this second
    // copy, named with "-1", carries expectations written by hand.
    exporta(fichero(), esperado);
}

TEST_F(EscritorDxf, LimitesNegativosYConDivisor)
{
    vplan_salida_t *s = abre();
    vplan_linea(s, -20., 1., -5., 2.);
    std::vector<grupo_t> g = cierra(s);
    EXPECT_EQ(variable(g, "$EXTMIN", 10), "-20.000000");
    // The maximum is negative: extremes that started at 0 would give 0 here instead of -5.
    EXPECT_EQ(variable(g, "$EXTMAX", 10), "-5.000000");
    EXPECT_EQ(variable(g, "$LIMMIN", 20), "1.000000");

    s = abre(FALSO, 100);
    vplan_linea(s, 0., 0., 250., 100.);
    g = cierra(s);
    EXPECT_EQ(variable(g, "$EXTMIN", 10), "0.000000");
    // The extents are in the units written, after the divisor: 250 / 100 = 2.5.
    EXPECT_EQ(variable(g, "$EXTMAX", 10), "2.500000");
    EXPECT_EQ(variable(g, "$EXTMAX", 20), "1.000000");
    EXPECT_EQ(variable(g, "$LIMMAX", 10), "2.500000");
}

/* ---------------------------------------------------------------- the header template */

TEST_F(EscritorDxf, PlantillaIncompletaRechazaElCanal)
{
    const std::string plantilla = "usr/VELK/BRALDEN/dxfhead.hxf";
    const std::string buena = lee(plantilla);
    const std::string casos[] = {
        buena.substr(0, buena.find("  9\r\n$LIMMAX")) + "  0\r\nENDSEC\r\n",   // no $LIMMAX
        [&] {                                                               // no " 30" after $EXTMAX
            std::string t = buena;
            size_t i = t.find(" 30\r\n", t.find("$EXTMAX"));
            // The replacement has the same length as the code it covers, so the rest of the
            // template stays where it was and just this group is missing.
            return t.replace(i, 3, " 40");
        }(),
    };
    escribe(DXF_LINUX, "antiguo");
    for (const std::string &t : casos) {
        escribe(plantilla, t);
        // A pointer that is neither null nor valid, never followed: it shows that the null
        // compared below was returned by the call.
        vplan_salida_t *s = reinterpret_cast<vplan_salida_t *>(1);
        auto cajas = prueba_informes([&] { s = vplan_crea_salida_dxf(DXF, 1, "", "txt", CIERTO, CIERTO); });
        ASSERT_EQ(cajas.size(), 1u);
        EXPECT_THAT(cajas[0], HasSubstr("dxfhead.hxf"));
        EXPECT_EQ(s, nullptr);
        // A rejected channel leaves none registered, and the old file untouched, since the
        // template is checked before anything is written.
        EXPECT_EQ(vplan_num_salidas(), 0);
        EXPECT_EQ(lee(DXF_LINUX), "antiguo");
    }
    // The template missing altogether must end in the same way as a damaged one: one report and no
    // channel.
    std::filesystem::remove(unidad.en(plantilla));
    vplan_salida_t *s = reinterpret_cast<vplan_salida_t *>(1);
    EXPECT_EQ(prueba_informes([&] { s = vplan_crea_salida_dxf(DXF, 1, "", "txt", CIERTO, CIERTO); }).size(), 1u);
    EXPECT_EQ(s, nullptr);
}

/* ---------------------------------------------------------------- crash-safe write */

std::string s_visto_destino, s_visto_temporal;

void al_sustituir(const char *temporal, const char *destino)
{
    // Called when the temporary is finished and has not yet taken the place of the file. The names
    // arrive as the program uses them and are turned into system paths before both files are read.
    char a[4096], b[4096];
    vdir_ruta_sistema(temporal, a, sizeof a);
    vdir_ruta_sistema(destino, b, sizeof b);
    s_visto_temporal = UnidadPrueba::lee(a);
    s_visto_destino = UnidadPrueba::lee(b);
}

TEST_F(EscritorDxf, ElFicheroAnteriorQuedaEnteroHastaQueElNuevoLoEsta)
{
    escribe(DXF_LINUX, "antiguo");
    vplan_salida_t *s = abre();
    vplan_linea(s, 0, 0, 1, 0);
    vplan_destruye_salida(s);   // never closed: nothing written
    EXPECT_EQ(lee(DXF_LINUX), "antiguo");

    s = abre();
    vplan_linea(s, 0, 0, 1, 0);
    fich_pon_gancho_sustitucion(al_sustituir);
    vplan_cierra_salida(s);
    // The hook is global and would go on being called at the closes of later tests, so it is
    // removed as soon as this one is done.
    fich_pon_gancho_sustitucion(nullptr);
    EXPECT_EQ(s_visto_destino, "antiguo");
    // What the hook saw in the temporary is already the final content, down to its EOF, while the
    // old file was still whole: at no moment is there a half-written file under the real name.
    EXPECT_EQ(s_visto_temporal, lee(DXF_LINUX));
    EXPECT_EQ(s_visto_temporal.substr(s_visto_temporal.size() - 5), "EOF\r\n");
    std::vector<std::string> quedan;
    for (auto &f : std::filesystem::directory_iterator(fichero().parent_path())) quedan.push_back(f.path().filename());
    // Nothing but the drawing remains in the folder; in particular, no name ending in "$".
    EXPECT_EQ(quedan, std::vector<std::string>{"P.DXF"});
}

/* ---------------------------------------------------------------- layers */

TEST_F(EscritorDxf, ColorPropioSoloMientrasDifiereDelDeLaCapa)
{
    vplan_salida_t *s = abre();
    vplan_define_capa(s, 3, "MUROS", 2, 5, 0, 0);
    vplan_pon_capa(s, 3);
    vplan_linea(s, 0, 0, 1, 0);   // 0
    vplan_pon_color(s, 4);
    vplan_linea(s, 0, 0, 1, 0);   // 1: 62 4
    vplan_pon_color(s, VPLAN_NOCAMBIAR);
    vplan_linea(s, 0, 0, 1, 0);   // 2: still 62 4
    vplan_pon_color(s, 5);
    vplan_linea(s, 0, 0, 1, 0);   // 3
    // Colour 4 is set and then undone by VPLAN_PORCAPA, so the last line goes without group 62, as
    // the first did.
    vplan_pon_color(s, 4);
    vplan_pon_color(s, VPLAN_PORCAPA);
    vplan_linea(s, 0, 0, 1, 0);   // 4
    std::vector<grupo_t> e = entidades(cierra(s));
    std::vector<std::string> colores;
    // When an entity has its own colour, group 62 comes right after the kind, ahead of the layer,
    // so looking at the next group is enough.
    for (size_t i = 0; i < e.size(); i++)
        if (e[i] == grupo_t(0, "LINE")) colores.push_back(e[i + 1].first == 62 ? e[i + 1].second : "-");
    EXPECT_EQ(colores, (std::vector<std::string>{"-", "4", "4", "-", "-"}));
    EXPECT_EQ(valor(e, 8), "MUROS");
}

// A layer made current keeping the current colour: the entities go on the
// new layer with the colour set before; made current with its own
// attributes, they take the layer's colour.
TEST_F(EscritorDxf, CapaActualConservandoElColor)
{
    vplan_salida_t *s = abre();
    vplan_define_capa(s, 3, "MUROS", 2, 5, 0, 0);
    vplan_define_capa(s, 4, "EJES", 1, 1, 0, 0);
    vplan_pon_capa(s, 3);
    vplan_pon_color(s, 4);
    vplan_linea(s, 0, 0, 1, 0);
    // Changes the layer to EJES, whose colour is 1, and leaves colour 4 in force; since they
    // differ, the line carries its own group 62. vplan_pon_capa, further down, takes the layer's
    // colour and the group disappears.
    vplan_repone_atributos(s, 4);
    vplan_linea(s, 0, 0, 1, 0);
    vplan_pon_capa(s, 4);
    vplan_linea(s, 0, 0, 1, 0);
    std::vector<grupo_t> e = entidades(cierra(s));
    std::vector<std::string> lineas;
    for (size_t i = 0; i < e.size(); i++) {
        if (e[i] != grupo_t(0, "LINE")) continue;
        std::string capa, color = "-";
        // Reads up to the next group 0, where another entity begins, so that a missing colour is
        // not taken from the following line.
        for (size_t j = i + 1; j < e.size() && e[j].first != 0; j++) {
            if (e[j].first == 8) capa = e[j].second;
            if (e[j].first == 62) color = e[j].second;
        }
        lineas.push_back(capa + " " + color);
    }
    EXPECT_EQ(lineas, (std::vector<std::string>{"MUROS 4", "EJES 4", "EJES -"}));
}

TEST_F(EscritorDxf, TablaDeCapasEnOrdenDeDefinicionYCadaNombreUnaVez)
{
    vplan_salida_t *s = abre();
    vplan_define_capa(s, 1, "EJES", 1, 1, 0, 0);
    vplan_define_capa(s, 2, "COTAS", 1, 3, 0, 0);
    // Ends the numbering of one drawing: from here 0 and 1 may stand for other names, while the
    // names already in the table stay. COTAS comes back as 0 after having been 2 and keeps its
    // single entry, so five definitions leave four names.
    vpldxf_cierra_capas(s->dxf);
    vplan_define_capa(s, 0, "COTAS", 1, 3, 0, 0);
    vplan_define_capa(s, 1, "TEXTOS", 1, 2, 0, 0);
    std::vector<grupo_t> g = cierra(s);
    EXPECT_EQ(nombres_capas(g), (std::vector<std::string>{"DEFECTO", "EJES", "COTAS", "TEXTOS"}));
    EXPECT_EQ(valor(tabla(g, "LAYER"), 70), "4");
    EXPECT_EQ(valor(tabla(g, "LAYER"), 6), "VELKLINEA");
    EXPECT_EQ(valor(tabla(g, "LTYPE"), 3), "msg239");
    EXPECT_EQ(valor(tabla(g, "STYLE"), 3), "txt");
}

// A plot file with one layer and one line.
void plano_con_capa(const char *ruta, const char *capa, BYTE color, double y)
{
    vplan_salida_t *p = vplan_crea_salida_fpl(ruta);
    vplan_define_capa(p, 0, capa, 1, color, 0, 0);
    vplan_pon_capa(p, 0);
    vplan_linea(p, 0., y, 1., y);
    vplan_cierra_salida(p);
}

TEST_F(EscritorDxf, DosPlanosEnUnDxfCompartenSuCapaYElChoqueDeColorSeAvisa)
{
    plano_con_capa("/usr/VELK/PLANOS/OBRA/A.FPL", "DEFECTO", 7, 1.);
    plano_con_capa("/usr/VELK/PLANOS/OBRA/B.FPL", "DEFECTO", 3, 2.);
    // Opened without abre, which would define DEFECTO itself: here the layer has to come from the
    // first plot file.
    vplan_salida_t *s = vplan_crea_salida_dxf(DXF, 1, "", "txt", CIERTO, CIERTO);
    ASSERT_NE(s, nullptr);
    auto dibuja = [&](const char *ruta) {
        vplan_dibuja_plano(s, ruta, 0., 0., NULL, NULL, 0, 0, 0, 1., 0., 1., FALSO, NULL, NULL);
    };
    EXPECT_TRUE(prueba_informes([&] { dibuja("/usr/VELK/PLANOS/OBRA/A.FPL"); }).empty());
    auto cajas = prueba_informes([&] { dibuja("/usr/VELK/PLANOS/OBRA/B.FPL"); });
    // The second file brings DEFECTO with colour 3 when the table has it with 7. The first
    // definition wins, a single warning is given, and the line is still drawn on the shared layer.
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], HasSubstr("msg1085"));
    std::vector<grupo_t> g = cierra(s);
    EXPECT_EQ(nombres_capas(g), std::vector<std::string>{"DEFECTO"});
    EXPECT_EQ(valor(tabla(g, "LAYER"), 62), "7");
    std::vector<grupo_t> e = entidades(g);
    EXPECT_EQ(std::count(e.begin(), e.end(), grupo_t(0, "LINE")), 2);
    EXPECT_EQ(std::count(e.begin(), e.end(), grupo_t(8, "DEFECTO")), 2);
}

TEST_F(EscritorDxf, MasDe255NombresDeCapaCaben)
{
    vplan_salida_t *s = abre();
    EsperadoDxf esperado;
    esperado.capa("DEFECTO");
    for (int dibujo = 0; dibujo < 2; dibujo++) {
        // Layer numbers fit in a byte, so one numbering cannot reach 400 names; closing it between
        // drawings lets the second use 0 to 199 again. Closing it before the first also frees
        // number 0, which abre gave to DEFECTO.
        vpldxf_cierra_capas(s->dxf);
        for (int i = 0; i < 200; i++) {
            std::string nombre = "C" + std::to_string(dibujo) + "_" + std::to_string(i);
            vplan_define_capa(s, BYTE(i), nombre.c_str(), 1, BYTE(1 + i % 200), 0, 0);
            vplan_pon_capa(s, BYTE(i));
            vplan_linea(s, i, dibujo, i + 1, dibujo);
            esperado.capa(nombre);
        }
    }
    std::vector<grupo_t> g = cierra(s);
    std::vector<std::string> nombres = nombres_capas(g);
    // DEFECTO and two drawings of 200 layers make 401 names, so the last, C1_199, is at position
    // 400.
    ASSERT_EQ(nombres.size(), 401u);
    EXPECT_EQ(nombres[400], "C1_199");
    esperado.cuenta("LINE", 400);
    exporta(fichero(), esperado);
}

TEST_F(EscritorDxf, NombresDeCapaConvertidosYSinCaracteresProhibidos)
{
    vplan_salida_t *s = abre();
    vplan_define_capa(s, 1, "PLANTA 1\xA6 <A/B>", 1, 2, 0, 0);   // OEM feminine ordinal
    vplan_pon_capa(s, 1);
    vplan_linea(s, 0, 0, 1, 0);
    std::vector<grupo_t> g = cierra(s);
    // Each character is replaced by one: blanks, <, / and > become underscores and the OEM ordinal
    // A6 becomes AA. The table and the entity must agree, or the entity would name a layer that is
    // not defined.
    const std::string nombre = "PLANTA_1\xAA__A_B_";
    EXPECT_EQ(nombres_capas(g), (std::vector<std::string>{"DEFECTO", nombre}));
    EXPECT_EQ(valor(entidades(g), 8), nombre);
}

TEST_F(EscritorDxf, CapaSinNombreEntraEnLaTabla)
{
    vplan_salida_t *s = vplan_crea_salida_dxf(DXF, 1, "", "txt", CIERTO, CIERTO);
    ASSERT_NE(s, nullptr);
    vplan_define_capa(s, 0, "DEFECTO", 1, 7, 0, 0);
    vplan_linea(s, 0, 0, 1, 0);   // no layer chosen yet
    std::vector<grupo_t> g = cierra(s);
    EXPECT_EQ(valor(entidades(g), 8), "NO_NAME");
    // NO_NAME was never defined by the caller; it is added behind DEFECTO when an entity needs it,
    // so that each layer used is also in the table.
    EXPECT_EQ(nombres_capas(g), (std::vector<std::string>{"DEFECTO", "NO_NAME"}));
}

/* ---------------------------------------------------------------- drawings for the audit */

TEST_F(EscritorDxf, Dibujo2DDeCadaClaseYJustificacion)
{
    vplan_salida_t *s = abre(FALSO, 1);
    vplan_define_capa(s, 1, "TEXTOS", 1, 2, 0, 0);
    EsperadoDxf x;
    // The position of the entity in the section. It goes up in the last check of each one, so the
    // checks before it still speak of the same entity.
    int i = 0;
    vplan_linea(s, 1., 2., 3., 4.);
    x.valor(i, "LINE", "dxf.start", {1., 2., 0.});
    x.valor(i++, "LINE", "dxf.end", {3., 4., 0.});
    vplan_circulo(s, 5., 5., 2.5);
    x.valor(i, "CIRCLE", "dxf.center", {5., 5., 0.});
    x.valor(i++, "CIRCLE", "dxf.radius", {2.5});
    // From (0, 3) to (-3, 0) about the origin: radius 3, from 90 to 180 degrees.
    vplan_arco(s, 0., 0., 0., 3., -3., 0.);
    x.valor(i, "ARC", "dxf.radius", {3.});
    x.valor(i, "ARC", "dxf.start_angle", {90.});
    x.valor(i++, "ARC", "dxf.end_angle", {180.});
    vplan_circulo_relleno(s, 10., 10., 2.);
    x.valor(i, "POLYLINE", "dxf.default_start_width", {2.});
    // Radius 2 gives a polyline of radius 1 and width 2, so its first vertex is at 10 - 1 = 9.
    x.valor(i++, "POLYLINE", "vertices.0.dxf.location", {9., 10., 0.});
    vplan_solido(s, 0., 0., 1., 0., 0., 1., 1., 1., CIERTO);
    x.valor(i++, "SOLID", "dxf.vtx3", {1., 1., 0.});
    vplan_comienza_polilinea(s);
    for (int k = 0; k < 5; k++) vplan_vertice(s, k, k * k);
    vplan_termina_polilinea(s);
    x.valor(i, "POLYLINE", "len.vertices", {5.});
    x.valor(i++, "POLYLINE", "vertices.4.dxf.location", {4., 16., 0.});
    vplan_pon_capa(s, 1);
    for (int j = 1; j <= 15; j++) {
        // The direction (0.6, 0.8) has length 1. The justification goes through its 15 values, and
        // each text is two units above the one before so that they do not overlap.
        vplan_texto_con_longitud(s, "Viga 30x60", 20., 2. * j, BYTE(j), 0.3, 0.25, 0.6, 0.8, 1.5);
        x.texto(i, "dxf.text", "Viga 30x60");
        // Two thirds of the height 0.3 given; the width 0.25 does not enter into it.
        x.valor(i, "TEXT", "dxf.height", {0.2});
        x.valor(i, "TEXT", "dxf.rotation", {std::atan2(0.8, 0.6) * 180. / M_PI});
        if (j == 10) {   // on its base line: from the anchor along the direction
            x.valor(i, "TEXT", "dxf.insert", {20., 20., 0.});
            // The anchor (20, 20) moved 1.5 along (0.6, 0.8): 0.9 in x and 1.2 in y.
            x.valor(i, "TEXT", "dxf.align_point", {20.9, 21.2, 0.});
        }
        i++;
    }
    x.cuenta("LINE", 1);
    x.cuenta("CIRCLE", 1);
    x.cuenta("ARC", 1);
    x.cuenta("POLYLINE", 2);
    x.cuenta("SOLID", 1);
    x.cuenta("TEXT", 15);
    x.capa("DEFECTO");
    x.capa("TEXTOS");
    // Closed directly, not with cierra, which would export the file with the counts it reads from
    // it; here the expectations written by hand are the ones to hand over.
    vplan_cierra_salida(s);
    std::vector<grupo_t> g;
    comprueba_fichero(lee(DXF_LINUX), false, x, &g);
    exporta(fichero(), x);
}

TEST_F(EscritorDxf, Dibujo3DConCarasYLineas)
{
    vplan_salida_t *s = abre(CIERTO, 2);
    EsperadoDxf x;
    vplan_linea_3D(s, 0., 0., 0., 2., 4., 6.);
    x.valor(0, "LINE", "dxf.end", {1., 2., 3.});
    escribe_cara(s, {{0, 0, 2}, {2, 0, 2}, {2, 2, 2}, {0, 2, 2}});
    x.valor(1, "POLYLINE", "len.vertices", {6.});   // 4 points and 2 faces
    x.valor(1, "POLYLINE", "vertices.2.dxf.location", {1., 1., 1.});
    // An L standing in the plane y = 0: six points and the four triangles it is cut into make the
    // ten vertices expected below.
    escribe_cara(s, {{0, 0, 0}, {8, 0, 0}, {8, 0, 2}, {2, 0, 2}, {2, 0, 8}, {0, 0, 8}});
    x.valor(2, "POLYLINE", "len.vertices", {10.});
    vplan_linea(s, 0., 0., 4., 0.);
    vplan_circulo(s, 0., 0., 2.);
    vplan_arco(s, 0., 0., 2., 0., 0., 2.);
    vplan_solido(s, 0., 0., 2., 0., 0., 2., 2., 2., CIERTO);
    // Flat primitives on a 3D channel are also written. This line is entity 3, after the 3D line
    // and the two faces, and comes out with z 0.
    x.valor(3, "LINE", "dxf.end", {2., 0., 0.});
    x.cuenta("LINE", 2);
    x.cuenta("POLYLINE", 2);
    x.cuenta("CIRCLE", 1);
    x.cuenta("ARC", 1);
    x.cuenta("SOLID", 1);
    x.capa("DEFECTO");
    vplan_cierra_salida(s);
    std::vector<grupo_t> g;
    comprueba_fichero(lee(DXF_LINUX), true, x, &g);
    // The divisor 2 halves every coordinate: the faces reach (4, 0, 4), the
    // circle of radius 2 about the origin goes down to -1.
    EXPECT_EQ(variable(g, "$EXTMIN", 10), "-1.000000");
    EXPECT_EQ(variable(g, "$EXTMAX", 10), "4.000000");
    // The highest y comes from the end of the 3D line, 4 / 2 = 2; the circle gets no further than
    // 1.
    EXPECT_EQ(variable(g, "$EXTMAX", 20), "2.000000");
    EXPECT_EQ(variable(g, "$EXTMAX", 30), "4.000000");
    exporta(fichero(), x);
}

TEST_F(EscritorDxf, DibujoDelBancoDePruebas)
{
    vplan_salida_t *s = abre();
    EsperadoDxf x;
    x.cuentas(dibuja_entidades_dxf(s, 100000));
    x.valor(0, "LINE", "dxf.end", {5., 3., 0.});
    // The entities lie on a grid of 300 columns, 10 apart: number 99995 is in column 95 of row
    // 333, so it starts at (950, 3330).
    x.valor(99995, "LINE", "dxf.start", {10. * (99995 % 300), 10. * (99995 / 300), 0.});
    x.capa("DEFECTO");
    vplan_cierra_salida(s);
    std::vector<grupo_t> g;
    comprueba_fichero(lee(DXF_LINUX), false, x, &g);
    // The grid's corners: the first arc (centre (0, 0), radius 2) widens the
    // extents by its circle's box; the last column's lines end at 2995.
    EXPECT_EQ(variable(g, "$EXTMIN", 10), "-2.000000");
    EXPECT_EQ(variable(g, "$EXTMIN", 20), "-2.000000");
    // The last column, 299, starts at 2990, and a line is 5 wide, as the end (5, 3) of the first
    // one shows.
    EXPECT_EQ(variable(g, "$EXTMAX", 10), "2995.000000");
    exporta(fichero(), x);
}

}  // namespace
