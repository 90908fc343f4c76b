// Tests of the floor program's settings and the defaults file paramvar.uni.
#include "defectos.h"
#include "eav.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cargas.h"
#include "obrafich.h"
#include "progvar.h"
#include "prueba_informes.h"
#include "velkconf.h"

namespace {

// One line of the file as the table gives it: its kind and its built-in
// value without and with design code 5 (texts apart).
//   i integer, r real, 3 real written "%.3f", h hundredths written / 100,
//   t text, c character, R reserved integer, Q reserved real, T reserved text.
struct Fila {
    int desde, hasta;
    char tipo;
    std::vector<double> v;    // one value, or one per line of the range
    std::vector<double> v5;   // with design code 5, when it differs
};

const double PI = 3.14159265358979323846;

const std::vector<Fila> &tabla()
{
    static const std::vector<Fila> t = {
        {2, 2, 'h', {20}, {}},        {3, 3, '3', {0.05}, {}},     {4, 4, 'i', {0}, {}},
        {5, 5, 'r', {0.2}, {}},       {6, 6, 't', {}, {}},         {7, 9, 'r', {1}, {}},
        {10, 10, 'Q', {0}, {}},       {11, 11, 'R', {0}, {}},      {12, 13, 'r', {0}, {}},
        {14, 14, 'Q', {0}, {}},       {15, 15, 'R', {0}, {}},      {16, 17, 'r', {PI / 2}, {}},
        {18, 20, 'i', {0}, {}},       {21, 21, 't', {}, {}},       {22, 22, 'r', {0}, {}},
        {23, 26, 'i', {0, 1, 0, 0}, {}}, {27, 27, 'r', {0.5}, {}}, {28, 31, 'i', {1}, {}},
        {32, 32, 't', {}, {}},        {33, 33, 'r', {0.05}, {}},
        {34, 39, 'f', {35.0, 0.15, 0.1, 0.2, 0.125, 0.2}, {}},
        {40, 40, 'i', {5}, {}},       {41, 43, 'R', {0}, {}},      {44, 44, 'i', {0}, {}},
        {45, 45, 'R', {0}, {}},       {46, 47, 'i', {25}, {}},     {48, 51, 'i', {1, 1, 0, 1}, {}},
        {52, 52, 'i', {66}, {}},      {53, 56, 'i', {0, 0, 1, 0}, {}}, {57, 58, 'i', {0, 0}, {32, 18}},
        {59, 63, 'i', {0, 9, 0, 0, 0}, {}}, {64, 64, 'f', {0.75 * (double)0.125f}, {}}, {65, 65, 'i', {0}, {}},
        {66, 66, 'f', {0.2}, {}},     {67, 70, 'i', {25, 63, 1, 1}, {}}, {71, 71, 'i', {0}, {1}},
        {72, 72, 'i', {1}, {}},       {73, 77, 'i', {0}, {}},      {78, 78, 'R', {0}, {}},
        {79, 81, 'i', {0, 1, 0}, {}}, {82, 82, 'R', {0}, {}},      {83, 83, 'i', {0}, {}},
        {84, 84, 'i', {15}, {}},      {85, 85, 'i', {0}, {1}},     {86, 88, 'i', {100, 100, 0}, {}},
        {89, 95, 'i', {10, 16, 10, 30, 10, 30, 60}, {10, 16, 10, 30, 5, 30, 63}},
        {96, 96, 'R', {0}, {}},       {97, 98, 'i', {12, 5}, {}},  {99, 106, 'R', {0}, {}},
        {107, 109, 'f', {0.1}, {}},   {110, 110, 'R', {0}, {}},    {111, 111, 'T', {}, {}},
        {112, 113, 'i', {0}, {}},     {114, 114, 'c', {'A'}, {}},  {115, 115, 'c', {'H'}, {}},
        {116, 116, 'f', {0.5}, {1.0}}, {117, 117, 't', {}, {}},    {118, 123, 'R', {0}, {}},
        {124, 126, 'i', {1}, {}},     {127, 130, 'R', {0}, {}},
        {131, 145, 'r', {50, 20, 30, 0, 1, 1, 1, 2, 2, 50, 25, 1, 0, 0, 2}, {}},
        {146, 147, 'r', {1.6, 0.5}, {1.6, 0.7}}, {148, 148, 'i', {10}, {20}}, {149, 151, 'R', {0}, {}},
        {152, 153, 'i', {0, 80}, {}}, {154, 154, 'Q', {0}, {}},    {155, 156, 'i', {2, 1}, {}},
        {157, 157, 'R', {0}, {}},     {158, 160, 'i', {-1}, {}},   {161, 161, 'R', {0}, {}},
        {162, 164, 'i', {1, 1, 0}, {}}, {165, 166, 'i', {0}, {}},  {167, 167, 'R', {0}, {}},
        {168, 168, 'Q', {0}, {}},     {169, 169, 'i', {1}, {}},    {170, 170, 'i', {0}, {}},
        {171, 172, 'i', {10, 30}, {}}, {173, 173, '3', {0}, {}}, {174, 174, 'i', {1}, {}},
    };
    return t;
}

std::string real(double v)
{
    char b[64];
    snprintf(b, sizeof b, std::fabs(v) >= 0.999999 ? "%lf\t" : "%lg\t", v);
    return b;
}

// The file the table gives for a design code, line by line.
std::vector<std::string> esperado(bool norma5)
{
    std::vector<std::string> l(DEF_NUM_LINEAS + 1);
    l[1] = "FORMATO 1";
    for (const Fila &f : tabla()) {
        for (int n = f.desde; n <= f.hasta; n++) {
            const std::vector<double> &v = norma5 && !f.v5.empty() ? f.v5 : f.v;
            const double x = v.empty() ? 0 : v.size() == 1 ? v[0] : v[n - f.desde];
            char b[64];
            switch (f.tipo) {
            case 'i': case 'R': snprintf(b, sizeof b, "%d\t", (int)x); l[n] = b; break;
            case 'h': snprintf(b, sizeof b, "%.3f", x / 100.); l[n] = b; break;
            case '3': snprintf(b, sizeof b, "%.3f", x); l[n] = b; break;
            case 'r': case 'Q': l[n] = real(x); break;
            case 'f': l[n] = real((double)(float)x); break;
            case 'c': snprintf(b, sizeof b, "%c\t", (char)x); l[n] = b; break;
            default: l[n] = ""; break;
            }
        }
    }
    l[21] = "DEFECTO";
    l[32] = norma5 ? "" : "B0";
    l[117] = norma5 ? "B7035N12" : "BOROMA25";
    return l;
}

std::string junta(const std::vector<std::string> &l)
{
    std::string s;
    for (size_t n = 1; n < l.size(); n++) s += l[n] + "\r\n";
    return s;
}

class Defectos : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        conf_lee_internacional(NULL);
        antes_ = std::filesystem::current_path();
        std::filesystem::current_path(unidad.actual());
        norma_ = Internacional.norma;
        Internacional.norma = 1;
    }
    void TearDown() override
    {
        def_libera();
        Internacional.norma = norma_;
        std::filesystem::current_path(antes_);
        PruebaRegistro::TearDown();
    }
    static std::string fichero() { return UnidadPrueba::lee(std::filesystem::current_path() / DEF_FICHERO); }
    static void escribe(const std::string &s) { UnidadPrueba::escribe(std::filesystem::current_path() / DEF_FICHERO, s); }
    // The file as the table gives it for code 1, with some lines replaced.
    static std::string con(std::initializer_list<std::pair<int, std::string>> cambios, bool lf = false)
    {
        std::vector<std::string> l = esperado(false);
        for (const auto &[n, t] : cambios) l[n] = t;
        std::string s;
        for (size_t n = 1; n < l.size(); n++) s += l[n] + (lf ? "\n" : "\r\n");
        return s;
    }

    std::filesystem::path antes_;
    int32_t norma_ = 1;
};

// Without a file the settings are the table's, and the file written is the
// table's 174 lines, for code 5 and for another code.
TEST_F(Defectos, FicheroEscritoSegunLaTabla)
{
    for (int norma : {5, 1, 3}) {
        Internacional.norma = norma;
        std::filesystem::remove(DEF_FICHERO);
        def_inicializa();
        EXPECT_FALSE(def_cambiado());
        EXPECT_EQ(fdu_graba_fichero(), 1);
        const std::string f = fichero();
        EXPECT_EQ(f, junta(esperado(norma == 5))) << "code " << norma;
        int lineas = 0;
        for (char c : f) lineas += c == '\n';
        EXPECT_EQ(lineas, 174);
        // Read back, the same file comes out.
        def_inicializa();
        EXPECT_FALSE(def_cambiado());
        fdu_graba_fichero();
        EXPECT_EQ(fichero(), f) << "code " << norma;
    }
    Internacional.norma = 5;
    std::filesystem::remove(DEF_FICHERO);
    def_inicializa();
    EXPECT_STREQ(vdefRefBase, "");
    EXPECT_STREQ(def_texto_linea(117), "B7035N12");
}

// An old file without the format line: its first line is vdef_entr_vta,
// lines 173 and 174 are not read and the minimum-moment divisors at 0
// become 16.
TEST_F(Defectos, FicheroAntiguoSinFormato)
{
    std::vector<std::string> l = esperado(false);
    l[1] = "0.9";
    l.resize(173);   // 172 lines
    escribe(junta(l));
    def_inicializa();
    EXPECT_DOUBLE_EQ(def_entr_vta(), 0.9);
    EXPECT_EQ(def_entero_linea(165), 16);
    EXPECT_EQ(def_entero_linea(166), 16);
    EXPECT_FALSE(def_cambiado());
    // In a format-1 file a 0 stays.
    escribe(con({}));
    def_inicializa();
    EXPECT_EQ(def_entero_linea(165), 0);
    EXPECT_DOUBLE_EQ(def_entr_vta(), 0.);
}

// The grouping extension's overlap option, line 174: a file written before
// the line existed (173 lines) reads as 1 and is not rewritten for it; a
// value set is written and read back; a value other than 0 or 1 reads as 1.
TEST_F(Defectos, OpcionDeSolapesDeLaExtension)
{
    std::vector<std::string> l = esperado(false);
    l.resize(174);   // lines 1 to 173
    escribe(junta(l));
    mal_extension_solapes = 0;
    def_inicializa();
    EXPECT_EQ(mal_extension_solapes, 1);
    EXPECT_FALSE(def_cambiado());
    mal_extension_solapes = 0;
    def_marca_cambiado();
    EXPECT_EQ(def_termina(), 1);
    std::vector<std::string> e = esperado(false);
    e[174] = "0\t";
    EXPECT_EQ(fichero(), junta(e));
    mal_extension_solapes = 1;
    def_inicializa();
    EXPECT_EQ(mal_extension_solapes, 0);
    for (const char *t : {"7\t", "x\t"}) {
        escribe(con({{174, t}}));
        def_inicializa();
        EXPECT_EQ(mal_extension_solapes, 1) << t;
    }
}

// A file that ends after line 34 sets what it has and marks the file to be
// written whole at the end.
TEST_F(Defectos, FicheroCortoSeReescribe)
{
    std::vector<std::string> l = esperado(false);
    l[4] = "2\t";
    l[33] = "0.07\t";
    l.resize(35);
    escribe(junta(l));
    def_inicializa();
    EXPECT_TRUE(def_cambiado());
    EXPECT_EQ(def_entero_linea(4), 2);
    EXPECT_DOUBLE_EQ(def_real_linea(33), 0.07);
    EXPECT_DOUBLE_EQ(def_real_linea(35), (double)0.15f);
    EXPECT_EQ(def_termina(), 1);
    std::vector<std::string> e = esperado(false);
    e[4] = "2\t";
    e[33] = "0.07\t";
    EXPECT_EQ(fichero(), junta(e));
}

// The angle rules of the default reals and of line 22, with line 83.
TEST_F(Defectos, ReglasDeAngulos)
{
    struct Caso { const char *l16, *l22, *l83; double a16, a22; } casos[] = {
        {"0.7854\t", "3.14159\t", "0\t", PI / 4, PI},
        {"1.0\t", "1.5708\t", "0\t", PI / 2, PI / 2},
        {"0.52360\t", "1.5708\t", "2\t", PI / 6, 0.},
        {"0.5\t", "0.3\t", "0\t", PI / 2, 0.},
    };
    for (const Caso &c : casos) {
        escribe(con({{16, c.l16}, {22, c.l22}, {83, c.l83}}));
        def_inicializa();
        EXPECT_DOUBLE_EQ(def_valor_real(0), c.a16) << c.l16;
        EXPECT_DOUBLE_EQ(def_angulo(), c.a22) << c.l22 << " " << c.l83;
    }
}

// The reading rules of single lines and the checks after reading.
TEST_F(Defectos, ReglasDeLectura)
{
    struct Caso { int linea; const char *texto; double valor; } casos[] = {
        {4, "3\t", 0},       {4, "-1\t", 0},    {40, "0\t", 1},    {44, "3\t", 0},
        {48, "2\t", 0},      {55, "19\t", 1},   {55, "0\t", 1},    {55, "7\t", 7},
        {57, "100\t", 0},    {57, "7\t", 0},    {58, "20\t", 20},  {83, "5\t", 0},
        {84, "271\t", 15},   {85, "2\t", 0},    {97, "16\t", 12},  {98, "-1\t", 5},
        {2, "0.250", 25},    {114, "S\t", 'S'}, {114, "x\t", 'A'}, {115, "V\t", 'V'},
        {115, "h\t", 'H'},   {160, "-7\t", -7},
    };
    for (const Caso &c : casos) {
        escribe(con({{c.linea, c.texto}}));
        def_inicializa();
        const double v = c.linea == 2 ? def_valor_linea_2() * 100. : def_entero_linea(c.linea);
        EXPECT_NEAR(v, c.valor, 1e-9) << "line " << c.linea << " '" << c.texto << "'";
    }
    struct CasoReal { int linea; const char *texto; double valor; } reales[] = {
        {34, "0\t", 0.},     {34, "abc\t", 35.},  {35, "0.6\t", (double)0.15f},
        {36, "0.4\t", (double)0.4f}, {64, "0\t", (double)(float)(0.75 * (double)0.125f)},
        {39, "0.3\t", (double)0.3f},
    };
    for (const CasoReal &c : reales) {
        escribe(con({{c.linea, c.texto}}));
        def_inicializa();
        EXPECT_NEAR(def_real_linea(c.linea), c.valor, 1e-7) << "line " << c.linea;
    }
    escribe(con({{21, "losa"}, {117, "b500s"}, {32, "C12345"}, {6, "ABCDEFGHIJK"}}));
    def_inicializa();
    EXPECT_STREQ(def_texto_linea(21), "LOSA");
    EXPECT_STREQ(def_texto_linea(117), "B500S");
    EXPECT_STREQ(vdefRefBase, "C12");
    EXPECT_STREQ(def_texto_linea(6), "ABCDEFGH");
    escribe(con({{21, ""}}));
    def_inicializa();
    EXPECT_STREQ(def_texto_linea(21), "DEFECTO");
    // The load values go to the loads.
    escribe(con({{7, "2.5\t"}, {9, "0.3\t"}}));
    def_inicializa();
    EXPECT_DOUBLE_EQ(carp_valor_actual(), 2.5);
    EXPECT_DOUBLE_EQ(cars_valor_actual(), 0.3);
    EXPECT_DOUBLE_EQ(carl_valor_actual(), 1.0);
}

// Values that are no number or do not fit keep their built-in value; lines
// longer than the buffer are cut, not split; LF-only files read the same.
TEST_F(Defectos, LineasMalasLargasYSoloLF)
{
    escribe(con({{2, "400.0"}, {4, "300\t"}, {18, "70000\t"}, {24, "x\t"}, {5, "1e999\t"},
                 {52, "  66" + std::string(60, ' ') + "7\t"}, {53, "1\t"}}));
    def_inicializa();
    EXPECT_DOUBLE_EQ(def_valor_linea_2(), 0.20);
    EXPECT_EQ(def_entero_linea(4), 0);
    EXPECT_EQ(def_valor_entero(0), 0);
    EXPECT_EQ(def_entero_linea(24), 1);
    EXPECT_DOUBLE_EQ(def_real_linea(5), 0.2);
    EXPECT_EQ(def_entero_linea(52), 66);   // the cut line reads as 66
    EXPECT_EQ(def_entero_linea(53), 1);    // and the next line is still 53
    // A long text line: cut, and the next line in its place.
    escribe(con({{6, std::string(100, 'z')}, {7, "3.0\t"}}));
    def_inicializa();
    EXPECT_STREQ(def_texto_linea(6), "zzzzzzzz");
    EXPECT_DOUBLE_EQ(carp_valor_actual(), 3.0);
    // LF line ends: texts keep their last character.
    escribe(con({{21, "AB"}, {6, "Q"}, {7, "4.0\t"}}, true));
    def_inicializa();
    EXPECT_STREQ(def_texto_linea(21), "AB");
    EXPECT_STREQ(def_texto_linea(6), "Q");
    EXPECT_DOUBLE_EQ(carp_valor_actual(), 4.0);
    EXPECT_FALSE(def_cambiado());
}

// Setters that mark the file changed, and those that do not.
TEST_F(Defectos, SettersYFicheroCambiado)
{
    std::filesystem::remove(DEF_FICHERO);
    def_inicializa();
    def_asigna_panch(0.3);
    def_asigna_palt(0.4);
    def_asigna_pentre(0.7);
    EXPECT_FALSE(def_cambiado());
    EXPECT_EQ(def_asigna_entr_vta(0.), 0);
    EXPECT_FALSE(def_cambiado());
    EXPECT_EQ(def_asigna_entr_vta(0.25), 1);
    EXPECT_TRUE(def_cambiado());
    def_asigna_valor_entero(1, 7);
    EXPECT_EQ(def_termina(), 1);
    const std::string f = fichero();
    EXPECT_NE(f.find("\r\n0\t\r\n7\t\r\n0\t\r\nDEFECTO\r\n"), std::string::npos);
    EXPECT_EQ(f.substr(f.size() - 11), "0.250\r\n1\t\r\n");   // line 173, then line 174
    // Nothing changed: nothing written.
    std::filesystem::remove(DEF_FICHERO);
    def_inicializa();
    EXPECT_EQ(def_termina(), 1);
    EXPECT_FALSE(std::filesystem::exists(DEF_FICHERO));
}

// The colours of beams with errors and of touched beams: read from lines 97
// and 98 they are the floor drawing's; set, they are written there and read
// back; a colour outside the palette gives the default.
TEST_F(Defectos, ColoresDeLasVigasConErrores)
{
    escribe(con({{97, "3\t"}, {98, "9\t"}}));
    def_inicializa();
    EXPECT_EQ(eavColorVigaError, 3);
    EXPECT_EQ(eavColorVigaTocada, 9);
    EXPECT_FALSE(def_cambiado());
    def_asigna_colores_vigas(7, 16);
    EXPECT_TRUE(def_cambiado());
    EXPECT_EQ(eavColorVigaError, 7);
    EXPECT_EQ(eavColorVigaTocada, 5);
    EXPECT_EQ(def_termina(), 1);
    def_libera();
    def_inicializa();
    EXPECT_EQ(def_entero_linea(97), 7);
    EXPECT_EQ(def_entero_linea(98), 5);
    EXPECT_EQ(eavColorVigaError, 7);
    def_asigna_colores_vigas(12, 5);
    def_borra_cambiado();
}

// The tramada switch is line 65: off without a file, on as the file says.
TEST_F(Defectos, TramadasEnLaLinea65)
{
    def_inicializa();
    EXPECT_EQ(def_usar_tramadas(), 0);
    def_libera();
    escribe(con({{65, "1\t"}}));
    def_inicializa();
    EXPECT_EQ(def_usar_tramadas(), 1);
}

// The joist moment settings: each on its line of the file, kept within its
// range, read back as written.
TEST_F(Defectos, AjustesDeMomentosDeViguetas)
{
    std::filesystem::remove(DEF_FICHERO);
    def_inicializa();
    EXPECT_EQ(def_tolerancia_momentos(), 20);
    EXPECT_EQ(def_ver_momentos(), 1);
    def_asigna_momento_vigueta(-150);
    def_asigna_tolerancia_momentos(150);   // at most 100 percent
    def_asigna_momento_medio(1);
    def_asigna_momentos_por_tipo(3);       // any non-zero is yes
    def_asigna_ver_momentos(0);
    def_asigna_ver_cortantes(1);
    def_asigna_estilo_etiqueta_1(9);      // at most 4
    def_asigna_estilo_etiqueta_3(1);
    EXPECT_TRUE(def_cambiado());
    EXPECT_EQ(def_termina(), 1);
    const std::vector<std::pair<int, int32_t>> lineas = {{2, 100}, {20, -150}, {24, 0}, {25, 1}, {26, 1},
                                                         {61, 4},  {62, 0},    {63, 1}, {164, 1}};
    def_inicializa();
    for (auto [n, v] : lineas) EXPECT_EQ(def_entero_linea(n), v) << n;
    EXPECT_EQ(def_momento_vigueta(), -150);
    EXPECT_EQ(def_tolerancia_momentos(), 100);
    EXPECT_EQ(def_estilo_etiqueta_1(), 4);
    EXPECT_EQ(def_estilo_etiqueta_3(), 1);
}

TEST_F(Defectos, PorcentajeDeNormaEInternacional)
{
    std::filesystem::remove(DEF_FICHERO);
    def_inicializa();
    progEje = PUNIDIR;
    internacional_t in = Internacional;
    const int esperados[] = {100, 100, 50, 100, 0, 100, 100};
    for (int norma = 1; norma <= 7; norma++) {
        in.norma = norma;
        def_asigna_internacional(&in);
        EXPECT_EQ(def_porcentaje_norma(-1), esperados[norma - 1]) << norma;
        EXPECT_EQ(def_porcentaje_norma(37), 37);
    }
    EXPECT_EQ(def_indice_idioma(), in.idioma - 1);
    EXPECT_STREQ(def_texto_unidad(2), "Tm/m\xFD");
    progEje = 0;
}

// The job name from the last-job file: the full name, and its 30-character
// field cut to fit.
TEST_F(Defectos, UltimaObraConLimites)
{
    const std::string nombre(40, 'N');
    obra_graba_ultima_obra(("\\OBRAS\\" + nombre + ".OBR").c_str(), CIERTO, FALSO);
    def_lee_ultima_obra();
    ASSERT_NE(def_nombre_obra(), nullptr);
    EXPECT_EQ(std::string(def_nombre_obra()), nombre);
    EXPECT_EQ(std::string(def_nombre_obra_30()), nombre.substr(0, 30));
    EXPECT_NE(def_ruta_inicio(), nullptr);
    obra_graba_ultima_obra("\\OBRAS\\CASA.OBR", CIERTO, FALSO);
    def_lee_ultima_obra();
    EXPECT_STREQ(def_nombre_obra_30(), "CASA");
    obra_graba_ultima_obra(NULL, CIERTO, FALSO);
    def_lee_ultima_obra();
    EXPECT_EQ(def_nombre_obra(), nullptr);
    EXPECT_STREQ(def_nombre_obra_30(), "");
}

}  // namespace
