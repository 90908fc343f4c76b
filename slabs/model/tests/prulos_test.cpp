// The reading of the slab hand-over: files made by the test writer from
// records, read whole with their edge cases, and damaged ones refused with
// the exit code and a reason that names the place.
#include "losacont.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "lcrechazo.h"
#include "losamsg.h"
#include "progreso.h"
#include "velkmsg.h"
#include "prueba_graba_prulos.h"
#include "veassert.h"
#include "velkconf.h"

namespace {

// Carries a stop out of the reader. The two hooks below throw it, lee catches it and returns it as
// its answer, with codigo -1 kept for a text that was read whole.
struct Fin {
    int codigo;
    std::string texto;
};

// A refusal normally ends the program, so the hook must not return to the reader. Throwing keeps
// the noreturn promise: control leaves through the reader's frames and lands in the catch of lee.
[[noreturn]] void fin_rechazo(int codigo, const char *texto) { throw Fin{codigo, texto}; }
// The stop of the text reader brings a code but no reason, so a fixed text stands in. The damaged
// cases that end here therefore expect an empty piece of reason.
[[noreturn]] void fin_programa(int codigo) { throw Fin{codigo, "(lector de texto)"}; }

// Reads the text; answers the refusal ({-1, ""} when it is read whole).
Fin lee(const std::string &texto, lc_prulos_t *p, const lc_opciones_prulos_t *op = nullptr)
{
    // Declared outside the if because op may point to it for the whole read. Language 0 and code 1
    // are the values the default test file agrees with; a file that says otherwise is refused.
    lc_opciones_prulos_t o;
    if (op == nullptr) {
        lc_opciones_prulos(&o);
        o.idioma = 0;
        o.norma = 1;
        op = &o;
    }
    // tmpfile opens in binary update mode, so the CR LF pairs of the text reach the reader
    // unchanged, and the file disappears at fclose.
    FILE *f = tmpfile();
    fwrite(texto.data(), 1, texto.size(), f);
    // Needed twice over: the read must start at the first byte, and C requires a repositioning
    // between writing and reading on the same stream.
    rewind(f);
    // Both hooks must be in place before the read starts, since a refusal may come from the first
    // line on. They are taken off again after the try, whichever way the read ended.
    lc_pon_fin_rechazo(fin_rechazo);
    error_registra_gancho_salida(fin_programa);
    // If nothing is thrown this value goes back unchanged, so -1 means that lc_lee_prulos returned
    // normally.
    Fin r{-1, ""};
    try {
        lc_lee_prulos(f, "PRULOS.TMP", op, p);
    } catch (const Fin &e) {
        // Swallowing the exception here lets the clean-up below serve both outcomes.
        r = e;
        error_desmarca_en_curso();
    }
    // From here on a stop must not throw Fin, because no catch would be waiting for it. f is
    // closed after the hooks and the refusal's file have been reset.
    error_registra_gancho_salida(nullptr);
    lc_pon_fin_rechazo(nullptr);
    lc_pon_fichero_rechazo(nullptr, nullptr);
    fclose(f);
    return r;
}

// Turns the records into text with the test writer and hands it to the overload above, so both
// forms go through the same hooks and default options.
Fin lee(const pgp_fichero_t &f, lc_prulos_t *p, const lc_opciones_prulos_t *op = nullptr)
{
    return lee(prueba_graba_prulos(f), p, op);
}

// A slab outside the calculation: es_de_la_malla 0 is what makes the reader mark it 'N' and count
// it apart from nTotalLosas.
pgp_losa_t no_calculada(char tipo)
{
    pgp_losa_t l;
    l.es_de_la_malla = 0;
    l.tipo = tipo;
    // The sides and fixities differ on purpose from 'U' and 1. The grammar test expects 'U' and
    // 1.0 at every point after the read, which proves that the reader replaces them and does not
    // merely copy them.
    l.contornos = {{{12, 5, 'E', 0.5}, {14, 5, 'H', 0.25}, {14, 7, 'P', 0}}};
    return l;
}

// A waffle mesh: a waffle slab, a drop panel on it, a waffle with no contour.
pgp_malla_t malla_reticular()
{
    pgp_malla_t m;
    m.Reti_o_Losa = 'R';
    pgp_losa_t r;
    r.tipo = 'R';
    r.canto = 0.30;
    // Copies of r share its depth of 0.30 and whatever else is not set here. The outline of r is
    // the default one, which is why the third slab has to clear it.
    pgp_losa_t a = r;
    a.tipo = 'A';
    a.contornos = {{{6, 6, 'E', 1}, {8, 6, 'E', 1}, {8, 8, 'E', 1}}};
    pgp_losa_t sin = r;
    sin.contornos.clear();
    // The waffle must precede its drop panel, because the panel is tied to a waffle already read.
    // The panel gets index 0, counted within the mesh, although in the grammar test its waffle is
    // slab 3 of the whole job.
    m.losas = {r, a, sin};
    // Must agree with the three slabs above, all of them calculated. A test that adds a calculated
    // slab to a mesh has to raise this count as well.
    m.numdelosas_de_calculo = 3;
    return m;
}

// Sets the global language for each test and puts it back afterwards, so tests outside this
// fixture see the value they had. It is a setting apart from the idioma of the read options.
class LecturaPrulos : public ::testing::Test {
protected:
    // the slab catalog's texts in the settings' language, as at a program's start
    void SetUp() override
    {
        
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;
    }
    void TearDown() override
    {
        Internacional.idioma = idioma_;
        
    }
    int32_t idioma_ = 0;
};

// Builds one file with the unusual but valid shapes together, reads it, and checks the cumulative
// indexes, the scaled loads and what is dropped for slabs that are not calculated.
TEST_F(LecturaPrulos, LeeLaGramaticaConSusCasosLimite)
{
    // group 0 without meshes; group 1: a solid mesh with one calculated
    // slab and two that are not (one of kind 'L'), a waffle mesh
    pgp_fichero_t f;
    f.hipotesis = {"1", "2"};
    pgp_grupo_t vacio;
    // A default group already holds one mesh, so an empty group has to be made by clearing it.
    vacio.mallas.clear();
    pgp_grupo_t g;
    g.cotas = {3.0, 6.0};
    // m refers to a mesh inside g, and f.grupos later takes a copy of g. Changes through m
    // therefore have to come before both the push_back on g.mallas and that copy.
    pgp_malla_t &m = g.mallas[0];
    m.losas[0].cargaSuperficial = {2.0, 0.5};
    // 2147483647 is the largest node number that fits a signed 32-bit integer, and it must be
    // accepted. The table of damaged files holds 3,000,000,000, which must not be.
    m.losas[0].nudos = {{5, 5, 2147483647ull, 5.1, 5.2, 'S', 'N'}, {11, 5, 0, 11, 5, 'N', 'N'}};
    // One set of loads per hypothesis of the file, here two; the index of the set is the index of
    // the hypothesis.
    m.losas[0].cargas.resize(2);
    m.losas[0].cargas[0].puntuales = {{2.0, 8, 7.5}};
    m.losas[0].cargas[1].lineales = {{1.5, 5, 5, 11, 5}};
    m.losas[0].cargas[1].superficiales = {{0.4, {{{5, 5}, {11, 5}, {11, 11}}}}};
    m.losas.push_back(no_calculada('L'));
    m.losas.push_back(no_calculada('U'));
    g.mallas.push_back(malla_reticular());
    f.grupos = {vacio, g};
    std::string t = prueba_graba_prulos(f);
    // a comment after ';' on value lines
    t.replace(t.find("\r\n2\r\n4\r\n"), 5, " ; grupos\r\n2\r\n");
    lc_prulos_t p;
    Fin r = lee(t, &p);
    ASSERT_EQ(r.codigo, -1) << r.texto << "\n" << t;

    EXPECT_EQ(p.s_numDeGrupos, 2u);
    // One calculated slab in the solid mesh plus three in the waffle mesh. The two others are
    // counted only in nLosasQueNoSeCalculan, yet they keep their places in losas, which has 6
    // entries.
    EXPECT_EQ(p.nTotalLosas, 4u);
    EXPECT_EQ(p.nLosasQueNoSeCalculan, 2u);
    // The s_ arrays are running totals with one entry more than the things they count; item i owns
    // the range from entry i up to entry i + 1. Floors are 1 and 2, giving 0, 1, 3. The empty
    // group has equal ends, 0 and 0, in the mesh array, and mesh 1 owns slabs 3 to 5.
    EXPECT_EQ(p.s_numPlantasGrupo, (std::vector<uint16_t>{0, 1, 3}));
    EXPECT_EQ(p.s_numMallasGrupo, (std::vector<uint16_t>{0, 0, 2}));
    EXPECT_EQ(p.s_numLosasMalla, (std::vector<uint16_t>{0, 3, 6}));
    EXPECT_EQ(std::string(p.s_seCalculaLosa.begin(), p.s_seCalculaLosa.end()), "SNNSSS");
    ASSERT_EQ(p.losas.size(), 6u);
    // the cell is 0.5 / 3 by 0.5 / 3 with Det 1: 2 t/m2 is 2 / 36 a cell
    EXPECT_NEAR(p.losas[0].cargaSuperficial[0], 2.0 / 36, 1e-12);
    EXPECT_NEAR(p.losas[0].cargas[1].superficiales[0].valor, 0.4 / 36, 1e-12);
    EXPECT_EQ(p.losas[0].nudos[0].nudo, INT32_MAX);
    EXPECT_EQ(p.losas[0].nudos[0].c1, 'S');
    EXPECT_DOUBLE_EQ(p.losas[0].permanencia, 0.3);
    // slabs that are not calculated: no loads, no modulus, no rectangular
    // data, their points 'U' with fixity 1
    for (int s : {1, 2}) {
        EXPECT_TRUE(p.losas[s].cargaSuperficial.empty());
        EXPECT_TRUE(p.losas[s].cargas.empty());
        for (const lc_punto_prulos_t &q : p.losas[s].contornos[0]) {
            EXPECT_EQ(q.tipoLado, 'U');
            EXPECT_EQ(q.CoefEmp, 1.0);
        }
    }
    // Slab 2 is not calculated, yet its compression layer is kept: leaving out a slab's loads and
    // modulus does not blank its whole record.
    EXPECT_DOUBLE_EQ(p.losas[2].capa_compresion, 0.05);
    // the waffle mesh: the drop panel's waffle, the waffle with no contour
    EXPECT_EQ(p.losas[4].ultimo_Reticular_leido, 0u);
    EXPECT_TRUE(p.losas[5].contornos.empty());
    EXPECT_TRUE(p.losas[5].nudos.empty());
    // The slab without contours still has its entry here, so this array can be indexed with the
    // same slab number as losas.
    EXPECT_EQ(p.datos_losa_rect[5].losa_rectangular, 0u);
    EXPECT_EQ(p.limites[0][0][0].tipoLado, 'L');
}

TEST_F(LecturaPrulos, UnaLosaRectangularDaSuLuzMenorSalvoEnLasNormasQueNoLasAdmiten)
{
    pgp_fichero_t f;
    // The embedded CR LF makes this field two lines of the file: the mark R, then the smaller
    // span.
    f.grupos[0].mallas[0].losas[0].rectangular = "R\r\n4.5";
    // Codes 3 and 5 keep the span 4.5. Codes 1, 2 and 4 still accept the file, but store flag 0
    // and span 0.
    const struct {
        unsigned norma;
        uint16_t rectangular;
        double luz;
    } casos[] = {{3, 1, 4.5}, {1, 0, 0}, {2, 0, 0}, {4, 0, 0}, {5, 1, 4.5}};
    for (const auto &c : casos) {
        f.norma = c.norma;
        lc_opciones_prulos_t o;
        lc_opciones_prulos(&o);
        o.idioma = 0;
        // The options must follow the code written in the file, since a mismatch is refused before
        // the rectangular data could be judged.
        o.norma = (int32_t)c.norma;
        lc_prulos_t p;
        ASSERT_EQ(lee(f, &p, &o).codigo, -1) << c.norma;
        EXPECT_EQ(p.datos_losa_rect[0].losa_rectangular, c.rectangular) << c.norma;
        EXPECT_EQ(p.datos_losa_rect[0].luz_menor, c.luz) << c.norma;
    }
}

// The general data: real hypotheses by kind, and the bound that once
// refused the simplest job.
TEST_F(LecturaPrulos, LosDatosGeneralesDanLasHipotesisRealesPorTipo)
{
    pgp_fichero_t f;
    f.hipotesis = {"1", "3 2.0 1.0", "2"};
    lc_prulos_t p;
    ASSERT_EQ(lee(f, &p).codigo, -1);
    // Three hypotheses give four real ones, because kind 3 yields one per non-zero coefficient:
    // +2.0 for the first and -1.0 for the second. Real ones go by kind, not by file order, so
    // indiceH is 0, 2, 1, 1, while tipos_hip keeps the file's order.
    EXPECT_EQ(p.datos.numHipotesisRealEstaticas, 4u);
    EXPECT_EQ(p.datos.indiceH, (std::vector<uint16_t>{0, 2, 1, 1}));
    EXPECT_EQ(p.datos.coefH, (std::vector<double>{1.0, 1.0, 2.0, -1.0}));
    EXPECT_EQ(std::string(p.tipos_hip.begin(), p.tipos_hip.end()), "S3S");
    EXPECT_EQ(p.datos.valorOpcional, 0xFFFF);

    // A zero coefficient yields no real hypothesis, so only the second remains, with its sign
    // turned: -1.5. With both at zero nothing would remain, and that is the first refused case
    // below.
    f.hipotesis = {"3 0 1.5"};
    // p still holds the previous job; the single coefficient expected next shows that a read
    // replaces old contents instead of adding to them.
    ASSERT_EQ(lee(f, &p).codigo, -1);
    EXPECT_EQ(p.datos.coefH, (std::vector<double>{-1.5}));

    f.hipotesis = {"1"};   // one dead-load hypothesis alone
    ASSERT_EQ(lee(f, &p).codigo, -1);
    EXPECT_EQ(p.datos.numTipos[0], 1u);

    // modos, D and HD go into the file as they stand. reales sets the announced number of real
    // hypotheses: two of kind 1 against "1" are too many, and one against "2" is too few.
    const struct {
        const char *que;
        std::vector<std::string> hip;
        unsigned modos, D, HD;
        std::string reales;
    } malos[] = {
        {"kind 3 with (0, 0)", {"3 0 0"}, 0, 0, 0, ""},
        {"kind 4 with 3 modes", {"1", "4"}, 3, 1, 1, ""},
        {"kind 6", {"6"}, 0, 0, 0, ""},
        {"coefficient 10.5", {"3 10.5 0"}, 0, 0, 0, ""},
        {"more real hypotheses than announced", {"1", "1"}, 0, 0, 0, "1"},
        {"fewer real hypotheses than announced", {"1"}, 0, 0, 0, "2"},
        {"directions without modes", {"1"}, 0, 1, 1, ""},
        {"40 static hypotheses and 1 mode", std::vector<std::string>(40, "1"), 1, 1, 1, ""},
    };
    for (const auto &c : malos) {
        pgp_fichero_t g;
        g.hipotesis = c.hip;
        g.numModos = c.modos;
        g.D = c.D;
        g.HD = c.HD;
        g.reales = c.reales;
        Fin r = lee(g, &p);
        EXPECT_EQ(r.codigo, 4) << c.que << ": " << r.texto;
    }
}

// The mesh record: golden bytes, the stored modulus, the axes.
TEST_F(LecturaPrulos, ElRegistroDeMallaTieneSusDoscientosBytes)
{
    pgp_fichero_t f;
    pgp_malla_t &m = f.grupos[0].mallas[0];
    m.BaseX = 1.5;
    m.BaseY = -2.25;
    // Stored multiplied by ten: 3000 in the file becomes 30000 in the record and in its bytes.
    m.Ef = 3000;
    m.indHorm = "7";
    // The top of the signed 16-bit range; 40000 is among the refused values.
    m.indAceroPos = "32767";
    lc_prulos_t p;
    ASSERT_EQ(lee(f, &p).codigo, -1);
    const malla_losas_t &r = p.mallas[0];
    EXPECT_EQ(r.Ef, 30000.0);
    EXPECT_EQ(r.datoRet1, 0.0);   // a solid mesh has no waffle line
    EXPECT_EQ(r.datoRet2, 0.0);
    EXPECT_DOUBLE_EQ(r.Det, 1.0);
    uint8_t b[LC_MALLA_BYTES];
    // The fill makes a byte that the conversion does not write show up as 0xAA, notably the one at
    // offset 1, which must be 0.
    memset(b, 0xAA, sizeof b);
    lc_malla_a_bytes(&r, b);
    // Rebuilds a double from its low byte at o to its high byte at o + 7. Working with shifts, it
    // checks the byte order of the record whatever the order of the machine.
    auto dbl = [&](int o) {
        double v;
        uint64_t u = 0;
        for (int i = 7; i >= 0; i--) u = (u << 8) | b[o + i];
        memcpy(&v, &u, 8);
        return v;
    };
    EXPECT_EQ(b[0], 'L');
    EXPECT_EQ(b[1], 0);
    EXPECT_EQ(dbl(2), 1.5);
    EXPECT_EQ(dbl(10), -2.25);
    EXPECT_EQ(dbl(18), 0.5 / 3);
    EXPECT_EQ(dbl(42), 90.0);
    EXPECT_EQ(dbl(66), 30000.0);
    EXPECT_EQ(dbl(90), 1667.0);
    EXPECT_EQ(dbl(114), 20.0);
    EXPECT_EQ(b[122] | b[123] << 8, 7);
    EXPECT_EQ(b[124] | b[125] << 8, 32767);
    EXPECT_EQ(dbl(128), -1.0);
    EXPECT_EQ(dbl(144), -2.0);
    EXPECT_EQ(dbl(160), 1.0);                       // cos 0
    EXPECT_NEAR(dbl(168), 0.0, 1e-15);              // cos 90
    EXPECT_EQ(dbl(184), 1.0);                       // sin 90
    EXPECT_EQ(dbl(192), 1.0);                       // sin(90 - 0)

    // m still refers into f, so the second read sees the new angles. With 30 and 90 degrees Det is
    // the sine of the 60 between them, half the square root of 3.
    m.alfa = 30;
    m.beta = 90;
    ASSERT_EQ(lee(f, &p).codigo, -1);
    EXPECT_NEAR(p.mallas[0].Det, std::sqrt(3.0) / 2, 1e-15);
    // grid (3, 0) with OrgX -2: u = 1 x 0.5/3 along 30 degrees
    double px, py;
    // The expected point moves only along the first axis, by one cell of 0.1667: x is 1.5 + 0.1443
    // and y is -2.25 + 0.0833.
    lc_malla_a_planta(&p.mallas[0], 3, 2, &px, &py);
    EXPECT_NEAR(px, 1.5 + 0.5 / 3 * std::cos(M_PI / 6), 1e-12);
    EXPECT_NEAR(py, -2.25 + 0.5 / 3 * std::sin(M_PI / 6), 1e-12);
}

// Damaged hand-overs, each refused with its code; the reason names the line.
TEST_F(LecturaPrulos, RechazaLasEntregasDanyadas)
{
    // cambia is a plain function pointer, so the lambdas of the table cannot capture; each one
    // spoils a default file that would otherwise be accepted.
    struct caso_t {
        const char *que;
        void (*cambia)(pgp_fichero_t &);
        int codigo;
        const char *en;   // a piece of the reason ("" for a text reader's stop)
    };
    const caso_t casos[] = {
        {"nplantas -1", [](pgp_fichero_t &f) { f.grupos[0].nplantas = "-1"; }, 4, "grupo 1"},
        {"70,000 meshes", [](pgp_fichero_t &f) { f.grupos[0].numMallas = "70000"; }, 4, "grupo 1"},
        {"node 3,000,000,000",
         [](pgp_fichero_t &f) { f.grupos[0].mallas[0].losas[0].nudos = {{5, 5, 3000000000ull, 5, 5, 'N', 'N'}}; }, 4,
         "losa 1"},
        {"divX 0", [](pgp_fichero_t &f) { f.grupos[0].mallas[0].divX = "0"; }, 4, "malla 1"},
        {"alfa = beta", [](pgp_fichero_t &f) { f.grupos[0].mallas[0].beta = 0; }, 4, "malla 1"},
        {"beta < alfa", [](pgp_fichero_t &f) { f.grupos[0].mallas[0].alfa = 90, f.grupos[0].mallas[0].beta = 0; }, 4,
         "malla 1"},
        {"indHorm 40000", [](pgp_fichero_t &f) { f.grupos[0].mallas[0].indHorm = "40000"; }, 4, "indHorm"},
        {"drop panel before its waffle",
         [](pgp_fichero_t &f) {
             // After the swap the drop panel is read first, when the mesh has no waffle to tie it
             // to.
             pgp_malla_t m = malla_reticular();
             std::swap(m.losas[0], m.losas[1]);
             f.grupos[0].mallas[0] = m;
         },
         4, "losa 1"},
        {"two parteLosa in one mesh",
         [](pgp_fichero_t &f) {
             pgp_losa_t l;
             l.parteLosa = "2";
             f.grupos[0].mallas[0].losas.push_back(l);
             // The count is raised along with the slab, so the differing parteLosa is what remains
             // to be refused, not a wrong number of slabs.
             f.grupos[0].mallas[0].numdelosas_de_calculo = 2;
         },
         4, "parte == parteLosa"},
        {"parteLosa 0", [](pgp_fichero_t &f) { f.grupos[0].mallas[0].losas[0].parteLosa = "0"; }, 4, "parteLosa"},
        {"\"FIN \"", [](pgp_fichero_t &f) { f.fin = "FIN "; }, 4, "FIN"},
        {"no FIN", [](pgp_fichero_t &f) { f.fin = ""; }, 4, "FIN"},
        {"another language", [](pgp_fichero_t &f) { f.idioma = 2; }, 4, "idioma"},
        {"another code", [](pgp_fichero_t &f) { f.norma = 3; }, 4, "norma"},
        {"live-load share 1.5", [](pgp_fichero_t &f) { f.grupos[0].mallas[0].losas[0].permanencia = "1.5"; }, 1,
         "losa 1"},
        {"non-numeric (V)", [](pgp_fichero_t &f) { f.grupos[0].mallas[0].losas[0].permanencia = "x"; }, 4, ""},
        {"non-numeric (L)", [](pgp_fichero_t &f) { f.grupos[0].mallas[0].divY = "3\r\nx"; }, 4, ""},
        {"comment before an (L) value", [](pgp_fichero_t &f) { f.grupos[0].mallas[0].numLosas = "; losas 1"; }, 4,
         "no es"},
        {"a 200-character line",
         [](pgp_fichero_t &f) { f.grupos[0].mallas[0].numLosas = "1" + std::string(199, ' '); }, 4, "200 caracteres"},
        {"CoefEmp 2", [](pgp_fichero_t &f) { f.grupos[0].mallas[0].losas[0].contornos[0][1].CoefEmp = 2; }, 4,
         "CoefEmp"},
        {"calculated count 0", [](pgp_fichero_t &f) { f.grupos[0].mallas[0].numdelosas_de_calculo = 0, f.nTotalLosas = "1"; }, 4,
         "numdelosas_de_calculo"},
        {"levels not rising", [](pgp_fichero_t &f) { f.grupos[0].cotas = {3.0, 3.0}; }, 4, "cotaDePlanta"},
        {"slabs against nTotalLosas", [](pgp_fichero_t &f) { f.nTotalLosas = "2"; }, 4, "nTotalLosas"},
        {"a point load on a kind-3 hypothesis",
         [](pgp_fichero_t &f) {
             f.hipotesis = {"1", "3 1 0"};
             f.grupos[0].mallas[0].losas[0].cargas.resize(2);
             // Set 1 belongs to the second hypothesis, the one of kind 3. The same load on set 0
             // is valid, as the cut-file test shows.
             f.grupos[0].mallas[0].losas[0].cargas[1].puntuales = {{1, 8, 8}};
         },
         1, "tipo 3"},
        {"a column side of coefficient 0.8",
         [](pgp_fichero_t &f) {
             // Index 1 of contour 0 is reported as "contorno 1, punto 2": the reasons count from
             // 1.
             auto &q = f.grupos[0].mallas[0].losas[0].contornos[0][1];
             q.tipoLado = 'P', q.CoefEmp = 0.8;
         },
         4, "contorno 1, punto 2"},
        {"a clockwise slab",
         [](pgp_fichero_t &f) {
             auto &c = f.grupos[0].mallas[0].losas[0].contornos[0];
             std::reverse(c.begin(), c.end());
         },
         4, "sentido horario"},
        {"a hole turning the wrong way",
         [](pgp_fichero_t &f) {
             auto &l = f.grupos[0].mallas[0].losas[0];
             // Must be a copy: the loop below changes the kinds of its sides, and the outline has
             // to keep its own.
             auto hueco = l.contornos[0];   // the outline itself turns counter-clockwise
             for (auto &q : hueco) q.tipoLado = 'H';
             l.contornos.push_back(hueco);
         },
         4, "hueco 2"},
        {"a side of kind X", [](pgp_fichero_t &f) { f.grupos[0].mallas[0].losas[0].contornos[0][2].tipoLado = 'X'; }, 4,
         "Lado de tipo 'X'"},
        {"a point at 328 m", [](pgp_fichero_t &f) { f.grupos[0].mallas[0].losas[0].contornos[0][2].x = 1e6; }, 1,
         "fuera del rango"},
        {"a solid slab in a waffle mesh", [](pgp_fichero_t &f) { f.grupos[0].mallas[0].Reti_o_Losa = 'R'; }, 4,
         "tipo 'L'"},
        {"a slab of kind 'L' without contours",
         [](pgp_fichero_t &f) { f.grupos[0].mallas[0].losas[0].contornos.clear(); }, 4, "numContornos"},
        {"a negative subgrade modulus", [](pgp_fichero_t &f) { f.grupos[0].mallas[0].losas[0].modulo_balasto = -1; },
         4, "modulo_balasto"},
    };
    for (const caso_t &c : casos) {
        pgp_fichero_t f;
        c.cambia(f);
        lc_prulos_t p;
        Fin r = lee(f, &p);
        EXPECT_EQ(r.codigo, c.codigo) << c.que << ": " << r.texto;
        // Searching for an empty string succeeds at position 0, so the text reader's cases pass
        // here without naming a piece.
        EXPECT_NE(r.texto.find(c.en), std::string::npos) << c.que << ": " << r.texto;
        // The text reader's stops carry the fixed text of fin_programa, which has no line number
        // to look for.
        if (c.en[0] != '\0' && r.codigo >= 0) {
            EXPECT_NE(r.texto.find("l\xA1nea "), std::string::npos) << c.que;
        }
    }
}

// Cut after every line of a file that holds every item: each prefix is
// refused, none read as whole.
TEST_F(LecturaPrulos, RechazaElFicheroCortadoEnCadaLinea)
{
    pgp_fichero_t f;
    f.hipotesis = {"1", "3 1 1"};
    pgp_malla_t &m = f.grupos[0].mallas[0];
    m.losas[0].nudos = {{5, 5, 7, 5, 5, 'N', 'S'}};
    // Both hypotheses need a set, but the loads go on the first one, since kind 3 does not admit a
    // point load.
    m.losas[0].cargas.resize(2);
    m.losas[0].cargas[0].superficiales = {{0.4, {{{5, 5}, {11, 5}, {11, 11}}}}};
    m.losas[0].cargas[0].lineales = {{1.5, 5, 5, 11, 5}};
    m.losas[0].cargas[0].puntuales = {{2.0, 8, 7.5}};
    m.losas.push_back(no_calculada('U'));
    // Growing f.grupos may move the groups and leave m dangling, so m is finished with by now and
    // the next line goes through f.
    f.grupos.push_back(pgp_grupo_t{});
    f.grupos[1].mallas[0] = malla_reticular();
    const std::string t = prueba_graba_prulos(f);
    lc_prulos_t p;
    // Without this, a fault in the file itself would have every prefix refused and the loop would
    // prove nothing.
    ASSERT_EQ(lee(t, &p).codigo, -1);
    size_t lineas = 0;
    // The bound leaves out the last character, so the complete text is not tried as a prefix.
    for (size_t i = 0; i + 1 < t.size(); i++) {
        if (t[i] != '\n') continue;
        lineas++;
        Fin r = lee(t.substr(0, i + 1), &p);
        EXPECT_EQ(r.codigo, 4) << "cortado tras la linea " << lineas;
    }
    // Makes sure the loop really cut a long file, and did not pass because it found few lines or
    // none.
    EXPECT_GT(lineas, 100u);
}

// The checks against the settings and the solver's parameters.
TEST_F(LecturaPrulos, RechazaLoQueContradiceLosParametrosYLosRecubrimientos)
{
    lc_opciones_prulos_t o;
    lc_opciones_prulos(&o);
    o.idioma = 0;
    o.norma = 1;
    lc_prulos_t p;
    pgp_fichero_t f;
    o.numHipFront = 2;
    Fin r = lee(f, &p, &o);
    EXPECT_EQ(r.codigo, 4);
    EXPECT_NE(r.texto.find("1 hip\xA2tesis y PARAMETR.PRV 2"), std::string::npos) << r.texto;
    // Back to the file's single hypothesis, so the next refusal can come only from numVarDinam.
    // The -1 that follows with 0 there confirms it.
    o.numHipFront = 1;
    o.numVarDinam = 12;   // masses in the solver's elements, no modes in the job
    EXPECT_EQ(lee(f, &p, &o).codigo, 4);
    o.numVarDinam = 0;
    EXPECT_EQ(lee(f, &p, &o).codigo, -1);

    // covers (top + bottom, cm) against 100 x depth: the pair of the mesh
    // kind and the foundation flag, the waffle pair for a waffle mesh
    tablaArm_t t{};
    t.recub_losas[0] = t.recub_losas[1] = 2;       // 4 cm
    t.recub_losas_cim[0] = t.recub_losas_cim[1] = 5;   // 10 cm
    t.recub_reti[0] = t.recub_reti[1] = 4;         // 8 cm
    // The options hold the address of t, so t has to live through all the reads below.
    o.tabla = &t;
    // The depth must exceed the covers, not just equal them: for 'L', 5 cm passes against 4 and 4
    // cm does not. A subgrade modulus of 1000 brings in the foundation pair, so 5 cm fails against
    // 10 and 11 passes. For 'R', 8 cm fails against 8 and 9 passes.
    const struct {
        char malla;
        double canto, balasto;
        int codigo;
    } casos[] = {
        {'L', 0.05, 0, -1}, {'L', 0.04, 0, 1},   {'L', 0.05, 1000, 1}, {'L', 0.11, 1000, -1},
        {'R', 0.08, 0, 1},  {'R', 0.09, 0, -1},
    };
    for (const auto &c : casos) {
        pgp_fichero_t g;
        // The mesh is replaced before the loop, so that depth and modulus reach all three waffle
        // slabs.
        if (c.malla == 'R') g.grupos[0].mallas[0] = malla_reticular();
        for (pgp_losa_t &l : g.grupos[0].mallas[0].losas) {
            l.canto = c.canto;
            l.modulo_balasto = c.balasto;
        }
        r = lee(g, &p, &o);
        EXPECT_EQ(r.codigo, c.codigo) << c.malla << " " << c.canto << " " << c.balasto << ": " << r.texto;
    }
}

}   // namespace

namespace {

// The progress report names each group (from 0, with the last group's
// number), each mesh of its group and each calculated slab of both passes
// in the slab catalog's words; slabs that are not calculated have no line.
TEST_F(LecturaPrulos, ElAvanceNombraGruposMallasYLosas)
{
    pgp_fichero_t f;
    f.hipotesis = {"1"};
    pgp_grupo_t vacio;
    vacio.mallas.clear();
    pgp_grupo_t g;
    g.mallas[0].losas[0].cargas.resize(1);
    // Left out of the count in the report: the solid mesh must read "1 de 1" with this slab
    // present, and "Losa 2 de 1" must not appear.
    g.mallas[0].losas.push_back(no_calculada('U'));
    g.mallas.push_back(malla_reticular());
    for (pgp_losa_t &l : g.mallas[1].losas) l.cargas.resize(1);
    f.grupos = {vacio, g};
    const std::filesystem::path ruta = std::filesystem::temp_directory_path() / "avance_prulos.txt";
    FILE *log = fopen(ruta.c_str(), "wb");   // the report closes it
    ASSERT_NE(log, nullptr);
    progreso_t *prg = prg_crea(NULL, NULL, "prueba", 25, 80, FALSO, CIERTO, log, FALSO, FALSO);
    lc_abre_mensajes_losas();
    lc_opciones_prulos_t o;
    lc_opciones_prulos(&o);
    o.idioma = 0;
    o.norma = 1;
    // The option takes the address of the pointer, not the pointer itself, so prg must stay in
    // scope during the read.
    o.progreso = &prg;
    lc_prulos_t p;
    Fin r = lee(f, &p, &o);
    msg_fin_textos();
    // Closes the log, so it must come before the file is opened for reading, or the last lines
    // might still be in the buffer. The check of r waits until after it, so that a refusal also
    // leaves the catalog and the report closed.
    prg_fin(prg);
    ASSERT_EQ(r.codigo, -1) << r.texto;
    std::ifstream in(ruta, std::ios::binary);
    // The extra parentheses round the first iterator keep the line from being parsed as the
    // declaration of a function.
    const std::string texto((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(ruta);
    // Each search starts where the last text was found, which checks the order as well as the
    // presence. In the list, the literal is split after \xA1 because the letter a is a hexadecimal
    // digit and would be taken into the escape.
    size_t desde = 0;
    // in reading order; the waffle mesh's third slab has no contour and no load pass
    for (const char *t : {"Grupo 0 de 1", "Grupo 1 de 1", "Malla 1 de 2", "Contornos l\xA1mite de la malla",
                          "Losa 1 de 1: geometr\xA1" "a", "Losa 1 de 1: cargas", "Malla 2 de 2", "Losa 1 de 3: geometr\xA1" "a",
                          "Losa 3 de 3: geometr\xA1" "a", "Losa 1 de 3: cargas", "Losa 2 de 3: cargas"}) {
        const size_t e = texto.find(t, desde);
        ASSERT_NE(e, std::string::npos) << t << "\n" << texto;
        desde = e;
    }
    EXPECT_EQ(texto.find("Losa 2 de 1"), std::string::npos) << texto;
    EXPECT_EQ(texto.find("Losa 3 de 3: cargas"), std::string::npos) << texto;
}

}   // namespace
