// Tests of the main function's pieces that need no screen: the options of
// the command line, the launch test, the job name's bound, the start group
// of a job and the reinforcement edits file.
#include "uni.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "param.h"
#include "prueba_informes.h"

namespace {

// Turns literal words into the writable argc/argv pair that the functions under test take. The
// pointers in v aim into the strings of args, so a Linea must outlive the call that uses it, and a
// copied one would still point into the first object's strings.
struct Linea {
    std::vector<std::string> args;
    std::vector<char *> v;
    explicit Linea(std::initializer_list<const char *> a)
    {
        for (const char *s : a) args.push_back(s);
        // Pointers are taken in a second pass, once args has stopped growing: a push_back that
        // reallocates moves the strings, and a short string keeps its characters inside the
        // object, so earlier pointers would dangle.
        for (std::string &s : args) v.push_back(s.data());
        // argv ends in a null pointer, as in main; argc() leaves it out of the count.
        v.push_back(nullptr);
    }
    int argc() const { return static_cast<int>(args.size()); }
    char **argv() { return v.data(); }
};

class Opciones : public PruebaRegistro {
protected:
    // Puts the defaults in first and then reads the words over them, collecting the message boxes
    // shown meanwhile. The caller releases the result with uni_libera_opciones. The Linea is
    // destroyed on return, so any text checked afterwards has to be held by the options
    // themselves.
    uni_opciones_t leer(std::initializer_list<const char *> a, std::vector<std::string> *avisos = nullptr)
    {
        Linea l(a);
        uni_opciones_t o;
        uni_opciones_defecto(&o);
        std::vector<std::string> t = prueba_informes([&] { uni_lee_opciones(l.argc(), l.argv(), &o); });
        if (avisos != nullptr) *avisos = t;
        return o;
    }
};

TEST_F(Opciones, CadaOpcionEnCualquierCaso)
{
    struct Caso {
        std::initializer_list<const char *> args;
        // USHRT_MAX stands for no start group given, which is why 65534 is the highest number a
        // row can ask for.
        uint16_t grupo;
        int16_t planos;
        // One letter can move several flags: "/a" sets next and armados, while "/n" sets next and
        // turns avisos off. Words without a slash, such as "G:2" in the last row, change nothing
        // and are not counted as unknown.
        bool avisos, todos, cargar, rehacer, next, armados, ultima;
    } casos[] = {
        {{"trabex", "OBRA"}, USHRT_MAX, 0, true, false, false, false, false, false, false},
        {{"trabex", "OBRA", "/G:2"}, 2, 0, true, false, false, false, false, false, false},
        {{"trabex", "OBRA", "/g:0"}, 0, 0, true, false, false, false, false, false, false},
        {{"trabex", "OBRA", "/G:65534"}, 65534, 0, true, false, false, false, false, false, false},
        {{"trabex", "OBRA", "/I:3"}, USHRT_MAX, 0, false, false, false, false, false, false, false},
        {{"trabex", "OBRA", "/j:1"}, USHRT_MAX, 0, false, false, false, false, false, false, false},
        {{"trabex", "OBRA", "/F:x"}, USHRT_MAX, 0, true, false, false, false, true, false, false},
        {{"trabex", "OBRA", "/componer"}, USHRT_MAX, 1, true, false, false, false, false, false, false},
        {{"trabex", "OBRA", "/IMPRIMIR"}, USHRT_MAX, 2, true, false, false, false, false, false, false},
        {{"trabex", "OBRA", "/CargaPlantas"}, USHRT_MAX, 0, true, false, true, false, false, false, false},
        {{"trabex", "OBRA", "/REHVIGAS"}, USHRT_MAX, 0, true, false, false, true, false, false, false},
        {{"trabex", "OBRA", "/t"}, USHRT_MAX, 0, true, true, false, false, false, false, false},
        {{"trabex", "OBRA", "/a"}, USHRT_MAX, 0, true, false, false, false, true, true, false},
        {{"trabex", "OBRA", "/e"}, USHRT_MAX, 0, false, false, false, false, false, false, false},
        {{"trabex", "OBRA", "/n"}, USHRT_MAX, 0, false, false, false, false, true, false, false},
        {{"trabex", "OBRA", "/U"}, USHRT_MAX, 0, true, false, false, false, false, false, true},
        {{"trabex", "OBRA", "G:2", "nada"}, USHRT_MAX, 0, true, false, false, false, false, false, false},
    };
    for (const Caso &c : casos) {
        std::vector<std::string> avisos;
        uni_opciones_t o = leer(c.args, &avisos);
        std::string linea;
        for (const char *a : c.args) linea += std::string(a) + " ";
        EXPECT_EQ(o.grupoInicial, c.grupo) << linea;
        EXPECT_EQ(o.modoPlanos, c.planos) << linea;
        EXPECT_EQ(o.mostrarAvisos != 0, c.avisos) << linea;
        EXPECT_EQ(o.todos != 0, c.todos) << linea;
        EXPECT_EQ(o.cargaPlantas != 0, c.cargar) << linea;
        EXPECT_EQ(o.rehVigas != 0, c.rehacer) << linea;
        EXPECT_EQ(o.borraNext != 0, c.next) << linea;
        EXPECT_EQ(o.armados != 0, c.armados) << linea;
        EXPECT_EQ(o.ultimaObra != 0, c.ultima) << linea;
        // Every row is a valid line, so none may count an unknown option or show a box.
        EXPECT_EQ(o.desconocidas, 0) << linea;
        EXPECT_TRUE(avisos.empty()) << linea;
        uni_libera_opciones(&o);
    }
}

// "/G:" takes a whole number 0..65534; anything else is an unknown option
// and the start group stays not given.
TEST_F(Opciones, GrupoQueNoEsUnNumeroEnteroEsDesconocido)
{
    // The values cover no digits, the reserved 65535, overflow, a sign, trailing text, a leading
    // blank and a fraction. Cut to 16 bits, 99999999999 would become 59391, a group in range.
    for (const char *g : {"/G:", "/G:65535", "/G:99999999999", "/G:-1", "/G:2x", "/G: 2", "/G:1.5"}) {
        std::vector<std::string> avisos;
        uni_opciones_t o = leer({"trabex", "OBRA", g}, &avisos);
        EXPECT_EQ(o.grupoInicial, USHRT_MAX) << g;
        // The count is needed besides the group: -1 cut to 16 bits is 65535, the same value as no
        // group given, so the check above would pass for it even if it had been accepted.
        EXPECT_EQ(o.desconocidas, 1) << g;
        ASSERT_EQ(avisos.size(), 1u) << g;
        EXPECT_NE(avisos[0].find("AVISO: Desconocido: G"), std::string::npos) << avisos[0];
        uni_libera_opciones(&o);
    }
}

// Only Q and X count as unknown here; "/S" and "/:" pass without a box. "/G:1" comes after both
// unknown letters and must still be read.
TEST_F(Opciones, LetrasDesconocidasAvisanYSiguen)
{
    std::vector<std::string> avisos;
    uni_opciones_t o = leer({"trabex", "OBRA", "/Q", "/X:1", "/G:1", "/S", "/:"}, &avisos);
    EXPECT_EQ(o.desconocidas, 2);
    ASSERT_EQ(avisos.size(), 2u);
    EXPECT_NE(avisos[0].find("AVISO: Desconocido: Q"), std::string::npos);
    EXPECT_NE(avisos[1].find("AVISO: Desconocido: X"), std::string::npos);
    EXPECT_EQ(o.grupoInicial, 1);
    uni_libera_opciones(&o);
}

// The two names share a beginning, so the longer one must not be taken for the shorter. When an
// option is repeated the last value stays: a.txt gives way to d.txt.
TEST_F(Opciones, FicherosDeErroresPropiosYRepetidos)
{
    uni_opciones_t o = leer({"trabex", "OBRA", "/F_MOSERR:a.txt", "/f_moserr_alv:b/c.txt", "/F_MOSERR:d.txt"});
    ASSERT_NE(o.ficheroErrores, nullptr);
    ASSERT_NE(o.ficheroErroresAlv, nullptr);
    EXPECT_STREQ(o.ficheroErrores, "d.txt");
    EXPECT_STREQ(o.ficheroErroresAlv, "b/c.txt");
    uni_libera_opciones(&o);
}

// A launch needs a known word in the first argument and at least one more argument after it: "/:x"
// alone is no launch and leaves dosPuntos at 0, while "/:x" followed by "1" gives true and 1.
// PAR_PALABRA_DEFECTO does not count even with a second argument.
TEST(Lanzamiento, PalabraDelLanzadorNuevaEYDosPuntos)
{
    struct Caso {
        std::initializer_list<const char *> args;
        bool suite;
        int16_t dosPuntos;
    } casos[] = {
        {{"trabex", "OBRA"}, false, 0},
        {{"trabex", PAR_FIRMA_LANZADOR, "3"}, true, 0},
        {{"trabex", PAR_FIRMA_LANZADOR}, false, 0},
        {{"trabex", "/NUEVA", "1"}, true, 0},
        {{"trabex", "/E", "1"}, true, 0},
        {{"trabex", "/:x", "1", "2"}, true, 1},
        {{"trabex", "/:", "1"}, true, 1},
        {{"trabex", "/:x"}, false, 0},
        {{"trabex", PAR_PALABRA_DEFECTO, "2"}, false, 0},
    };
    for (const Caso &c : casos) {
        Linea l(c.args);
        // Starts at a value no row expects, so a 0 proves that the function wrote it, also when it
        // returns false.
        int16_t dp = 7;
        EXPECT_EQ(uni_lanzado_por_suite(l.argc(), l.argv(), &dp) != 0, c.suite) << l.args[1];
        EXPECT_EQ(dp, c.dosPuntos) << l.args[1];
    }
}

// A job name that does not fit the copy is refused whole, never cut.
TEST(NombreObra, ElQueNoCabeNoSeCopia)
{
    uni_reinicia();
    EXPECT_TRUE(uni_pon_nombre_obra("PRUEBA"));
    EXPECT_STREQ(uni_nombreObra, "PRUEBA");
    // The limit counts characters without the terminator: a name of exactly UNI_MAX_NOMBRE_OBRA
    // fits, and one more "B" is refused.
    const std::string justo(UNI_MAX_NOMBRE_OBRA, 'A');
    EXPECT_TRUE(uni_pon_nombre_obra(justo.c_str()));
    EXPECT_EQ(std::string(uni_nombreObra), justo);
    EXPECT_FALSE(uni_pon_nombre_obra((justo + "B").c_str()));
    // A refusal leaves the earlier name in place instead of emptying it.
    EXPECT_EQ(std::string(uni_nombreObra), justo);
    EXPECT_FALSE(uni_pon_nombre_obra(nullptr));
    uni_reinicia();
}

// USHRT_MAX passes through untouched, and a number up to the job's group count is kept, even 0
// with vacio0 set. A higher one falls back to 0, or to 1 when vacio0 is set: 3 of 2 groups gives 0
// or 1. With no groups above 0 there is no 1 to fall back to, so {1, 0, true} gives 0.
TEST(GrupoInicial, PorEncimaDeLaObra)
{
    struct Caso {
        uint16_t dado, grupos;
        bool vacio0;
        uint16_t esperado;
    } casos[] = {
        {USHRT_MAX, 2, false, USHRT_MAX}, {2, 2, false, 2}, {0, 2, true, 0},   {3, 2, false, 0},
        {3, 2, true, 1},                  {1, 0, true, 0},  {65534, 5, true, 1},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(uni_grupo_inicial(c.dado, c.grupos, c.vacio0 ? CIERTO : FALSO), c.esperado)
            << c.dado << " " << c.grupos << " " << c.vacio0;
}

}  // namespace
