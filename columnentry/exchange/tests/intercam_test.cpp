// Tests of the interchange text files: the version line's rules, keys and
// field counts, the typed field readers, the numbering checks, the written
// form, and damaged files refused at their line.
#include "intercam.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "prueba_obra.h"
#include "velkstr.h"

namespace {

// Reads and writes INT.TXT of the test unit through d, which holds both the record definitions and
// the data read.
class Intercam : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        msg_selecciona_catalogo(nullptr, -1);
        d = definicion();
    }
    void TearDown() override
    {
        intc_libera(d);
        PruebaObra::TearDown();
    }
    // Defines a text of version 1 with two record types, GRUPO of three fields and X of one. Tests
    // that read again free d and call this first, so that no data of the previous read are left in
    // it.
    static intercambio_t *definicion()
    {
        intercambio_t *i = intc_crea("BRALDEN Espacial", 1);
        intc_define_registro(i, "GRUPO", 3);
        intc_define_registro(i, "X", 1);
        return i;
    }
    void escribe(const std::string &contenido)
    {
        // Binary mode, because the cases depend on the exact bytes: LF alone, CR LF and Ctrl-Z.
        std::ofstream f(unidad.en("INT.TXT"), std::ios::binary);
        f << contenido;
    }
    std::string leido() { return UnidadPrueba::lee(unidad.en("INT.TXT")); }
    // Reads the text; the boxes shown.
    std::vector<std::string> lee(const std::string &contenido, bool *bien)
    {
        escribe(contenido);
        return prueba_informes([&] { *bien = intc_lee_fichero("/INT.TXT", d) != 0; });
    }
    intercambio_t *d = nullptr;
};

// Gives the box's text only if exactly one was shown. With none or several it gives "?", which
// holds none of the fragments searched for, so an extra box fails the test too.
std::string una(const std::vector<std::string> &cajas) { return cajas.size() == 1 ? cajas[0] : "?"; }

TEST_F(Intercam, LaLineaDeVersionDecideYLosFallosSeNombranPorSuMensaje)
{
    // Ctrl-Z ends the reading: the ~NADA after it would otherwise be refused as an unknown key,
    // like ~OTRO. A key may be in lower case, but the program's name must match exactly. A bar
    // closes each field, so "~GRUPO|1|A|3" without the last one counts two fields.
    struct Caso {
        const char *nombre, *texto;
        bool bien;
        const char *mensaje;   // a text the box holds
    } casos[] = {
        {"version 1", "~VERSION|BRALDEN Espacial|1|\r\n~GRUPO|1|A|3|\r\n", true, ""},
        {"LF solo y Ctrl-Z", "~VERSION|BRALDEN Espacial|1|\n~GRUPO|1|A|3|\n\x1A~NADA|\n", true, ""},
        {"segunda version ignorada", "~VERSION|BRALDEN Espacial|1|\n~VERSION|Otro|7|\n", true, ""},
        {"clave en minusculas", "~version|BRALDEN Espacial|1|\n", true, ""},
        {"version 2", "~VERSION|BRALDEN Espacial|2|\n", false, "posterior a la versi\xF3n 1"},
        {"otro nombre", "~VERSION|bralden Espacial|1|\n", false, "\"bralden Espacial\""},
        {"version 0", "~VERSION|BRALDEN Espacial|0|\n", false, "\"0\" no es v\xE1lida"},
        {"version de letras", "~VERSION|BRALDEN Espacial|uno|\n", false, "\"uno\" no es v\xE1lida"},
        {"solo comentarios", "comentario\n\n", false, "Falta el registro VERSION"},
        {"version de tres campos", "~VERSION|BRALDEN Espacial|1|x|\n", false, "debe tener 2 campos y tiene 3"},
        {"clave desconocida", "~VERSION|BRALDEN Espacial|1|\n~OTRO|1|\n", false, "L\xEDnea 2"},
        {"ultimo campo sin barra", "~VERSION|BRALDEN Espacial|1|\n~GRUPO|1|A|3\n", false, "GRUPO debe tener 3 campos y tiene 2"},
        {"tilde sin barra", "~VERSION|BRALDEN Espacial|1|\n~GRUPO\n", false, "L\xEDnea 2"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        intc_libera(d);
        d = definicion();
        bool bien = false;
        const auto cajas = lee(c.texto, &bien);
        EXPECT_EQ(bien, c.bien);
        if (c.bien) {
            EXPECT_TRUE(cajas.empty());
        } else {
            EXPECT_NE(una(cajas).find(c.mensaje), std::string::npos) << una(cajas);
        }
    }
}

TEST_F(Intercam, UnaLineaDemasiadoLargaRechazaElFicheroSinTerminarElPrograma)
{
    bool bien = true;
    // The record is well formed, with its one field and its closing bar, so its length of 3 + 2100
    // + 1 = 2104 characters is the only reason to refuse it.
    const auto cajas = lee("~VERSION|BRALDEN Espacial|1|\n~X|" + std::string(2100, 'a') + "|\n", &bien);
    EXPECT_FALSE(bien);
    EXPECT_NE(una(cajas).find("L\xEDnea 2"), std::string::npos) << una(cajas);
    EXPECT_NE(una(cajas).find("INT.TXT"), std::string::npos);
    // 2047 characters and a CR LF are a line; 2048 are not, without a line end too
    for (const auto &[texto, bueno] : std::vector<std::pair<std::string, bool>>{
             {"~X|" + std::string(2043, 'a') + "|\r\n", true},
             {"~X|" + std::string(2044, 'a') + "|\r\n", false},
             {"~X|" + std::string(2044, 'a') + "|", false}}) {
        intc_libera(d);
        d = definicion();
        lee("~VERSION|BRALDEN Espacial|1|\n" + texto, &bien);
        // The key and bars take 4 characters: 2043 letters make a line of 2047, which is read, and
        // 2044 make 2048, which is refused.
        EXPECT_EQ(bien, bueno) << texto.size();
    }
    // and a missing file is said, not the end of the program
    intc_libera(d);
    d = definicion();
    // The fixture's lee would write its file first, so the reader is called directly with a name
    // nobody has created.
    const auto faltan = prueba_informes([&] { bien = intc_lee_fichero("/NOHAY.TXT", d) != 0; });
    EXPECT_FALSE(bien);
    EXPECT_NE(una(faltan).find("NOHAY.TXT"), std::string::npos);
}

TEST_F(Intercam, LosCamposSeLeenPorSuTipoYElVacioSoloSiSeAdmite)
{
    bool bien = false;
    ASSERT_TRUE(lee("~VERSION|BRALDEN Espacial|1|\n"
                    "~GRUPO|7|Planta \xE1tica|3.5|\n"      // ANSI a-acute
                    "~GRUPO|70000|S|-1|\n"
                    "~GRUPO||N|abc|\n"
                    "~GRUPO| +12x|Q|1e3|\n",
                    &bien)
                    .empty());
    ASSERT_TRUE(bien);
    // Types are looked up without regard to case: the definition says GRUPO.
    const registro_t *g = intc_registro(d, "grupo");
    ASSERT_EQ(intc_num_datos(g), 4u);
    EXPECT_EQ(intc_dato(g, 1)->linea, 3u);
    uint16_t u = 9;
    BOOL vacio = FALSO;
    EXPECT_TRUE(intc_lee_ushort(g, 0, 0, &u, NULL));
    EXPECT_EQ(u, 7);
    // The field is " +12x": the blank and the sign are accepted and the reading stops at the x.
    EXPECT_TRUE(intc_lee_ushort(g, 3, 0, &u, NULL));   // a scanned prefix
    EXPECT_EQ(u, 12);
    char *t = NULL;
    // The limit of 0 cuts nothing here. The text returned belongs to the caller, who frees it with
    // cad_libera.
    EXPECT_TRUE(intc_lee_texto(g, 0, 1, 0, &t, NULL));
    EXPECT_STREQ(t, "Planta \xA0tica");   // back in the OEM code page
    cad_libera(t);
    double x = 0.0;
    EXPECT_TRUE(intc_lee_real(g, 3, 2, &x, NULL));
    EXPECT_DOUBLE_EQ(x, 1000.0);
    BOOL b = FALSO;
    EXPECT_TRUE(intc_lee_logico(g, 1, 1, &b, NULL));
    EXPECT_TRUE(b);
    // 70000 and -1 do not wrap into 16 bits; an empty field needs vacio
    const auto cajas = prueba_informes([&] {
        // A mark to show that refused reads leave the variable alone. Cut to 16 bits, 70000 would
        // give 4464 and -1 would give 65535.
        u = 5;
        EXPECT_FALSE(intc_lee_ushort(g, 1, 0, &u, NULL));
        EXPECT_FALSE(intc_lee_ushort(g, 1, 2, &u, NULL));
        EXPECT_FALSE(intc_lee_ushort(g, 2, 0, &u, NULL));
        // The same empty field is accepted once vacio is passed: it is set and u keeps its value.
        EXPECT_TRUE(intc_lee_ushort(g, 2, 0, &u, &vacio));
        EXPECT_FALSE(intc_lee_real(g, 2, 2, &x, NULL));
        EXPECT_FALSE(intc_lee_logico(g, 3, 1, &b, NULL));   // no message of its own
    });
    EXPECT_EQ(u, 5);
    EXPECT_TRUE(vacio);
    // Three boxes from the whole numbers, 70000, -1 and the empty field, and one from the real
    // "abc"; the Q read as a logical fails without a box. Index 2 is therefore the empty field.
    ASSERT_EQ(cajas.size(), 4u);
    EXPECT_NE(cajas[0].find("L\xEDnea 3"), std::string::npos);
    EXPECT_NE(cajas[0].find("campo 0 del registro GRUPO no tiene"), std::string::npos) << cajas[0];
    EXPECT_NE(cajas[2].find("campo 0 del registro GRUPO est"), std::string::npos) << cajas[2];
}

TEST_F(Intercam, UnTextoLargoSeRecortaConAvisoYLaLecturaSigue)
{
    bool bien = false;
    lee("~VERSION|BRALDEN Espacial|1|\n~X|" + std::string(30, 'z') + "|\n", &bien);
    ASSERT_TRUE(bien);
    char *t = NULL;
    // The limit is 25 and the text has 30 characters: the read still succeeds, with one box as a
    // warning.
    const auto cajas = prueba_informes([&] { EXPECT_TRUE(intc_lee_texto(intc_registro(d, "X"), 0, 0, 25, &t, NULL)); });
    EXPECT_EQ(std::string(t), std::string(25, 'z'));
    cad_libera(t);
    EXPECT_NE(una(cajas).find("recortado a 25"), std::string::npos) << una(cajas);
}

TEST_F(Intercam, LaNumeracionPideCadaNumeroUnaVez)
{
    struct Caso {
        const char *nombre;
        std::vector<const char *> numeros;
        bool bien;
        const char *mensaje;
    } casos[] = {
        {"desordenados", {"1", "3", "2"}, true, ""},
        {"repetido", {"1", "1", "3"}, false, "L\xEDnea 3"},
        {"fuera", {"1", "2", "5"}, false, "n\xFAmero 5, fuera del intervalo 1 a 3"},
        {"sin envolver", {"1", "2", "65539"}, false, "n\xFAmero 65539"},
        {"faltan", {"1", "2"}, false, "Se esperaban 3 registros GRUPO y hay 2"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        intc_libera(d);
        d = definicion();
        std::string texto = "~VERSION|BRALDEN Espacial|1|\n";
        for (const char *n : c.numeros) texto += std::string("~GRUPO|") + n + "|A|1|\n";
        bool bien = false;
        lee(texto, &bien);
        // Reading does not look at the numbering, so even the wrong lists are read; the check is a
        // separate call.
        ASSERT_TRUE(bien);
        BOOL r = FALSO;
        const auto cajas = prueba_informes([&] { r = intc_comprueba_numeracion(d, "GRUPO", 0, 1, 3); });
        EXPECT_EQ(r != 0, c.bien);
        if (!c.bien) {
            EXPECT_NE(una(cajas).find(c.mensaje), std::string::npos) << una(cajas);
        }
    }
    // over two types filtered by the first field, named as a pair
    intc_libera(d);
    d = intc_crea("BRALDEN Espacial", 1);
    intc_define_registro(d, "R", 2);
    intc_define_registro(d, "C", 2);
    bool bien = false;
    lee("~VERSION|BRALDEN Espacial|1|\n~R|1|2|\n~R|2|1|\n~C|1|3|\n~C|1|3|\n", &bien);
    ASSERT_TRUE(bien);
    const auto cajas = prueba_informes([&] {
        // Field 0 equal to 1 leaves the numbers 2, 3 and 3 of both types, but the range 2 to 2
        // admits a single one. With field 0 equal to 2 there is just the number 1, which fills the
        // range 1 to 1.
        EXPECT_FALSE(intc_comprueba_numeracion_dos_registros(d, "R", "C", 0, 1, 1, 2, 2));
        EXPECT_TRUE(intc_comprueba_numeracion_dos_registros(d, "R", "C", 0, 2, 1, 1, 1));
    });
    EXPECT_NE(una(cajas).find("R,C"), std::string::npos) << una(cajas);
    // A filter value of -1 takes every datum, the two identical ones included. The list belongs to
    // the caller and is freed apart from the data.
    intc_lista_t *todos = intc_filtra_datos(d, "C", 0, -1);
    EXPECT_EQ(todos->size(), 2u);
    intc_libera_lista(todos);
}

TEST_F(Intercam, SeGrabaConCRLFSinBarrasEnLosTextosYConSeisCifras)
{
    // The data are added as GRUPO, X, GRUPO but written by type in the order of definition, so
    // both GRUPO lines come before X.
    dato_registro_t *r = intc_nuevo_dato(d, intc_registro(d, "GRUPO"));
    intc_anyade_ushort(r, 65535);
    // A bar would split the field in two when read back, so it is written as a space; the OEM
    // letter A0 goes out as the ANSI E1.
    intc_anyade_texto(r, "a|b \xA0");   // OEM a-acute
    intc_anyade_real(r, 1234567.0);
    r = intc_nuevo_dato(d, intc_registro(d, "X"));
    intc_anyade_logico(r, FALSO);
    r = intc_nuevo_dato(d, intc_registro(d, "GRUPO"));
    intc_anyade_caracter(r, 'H');
    // A null text is written as an empty field, the two bars together in the second GRUPO line.
    intc_anyade_texto(r, NULL);
    intc_anyade_real(r, -0.5);
    intc_graba_fichero("/INT.TXT", d);
    // The version line is not added by the test: it comes from the name and number given to
    // intc_crea. Six significant digits turn 1234567 into 1.23457e+06.
    EXPECT_EQ(leido(), "~VERSION|BRALDEN Espacial|1|\r\n"
                       "~GRUPO|65535|a b \xE1|1.23457e+06|\r\n"
                       "~GRUPO|H||-0.5|\r\n"
                       "~X|N|\r\n");
}

}  // namespace
