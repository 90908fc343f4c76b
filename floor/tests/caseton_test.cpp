// Tests of the waffle dome types: the defaults and clamps of the dome file,
// its written bytes, the job's copy from the library, the missing type, and
// the setters' bounds.
#include "caseton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "obra.h"
#include "progvar.h"
#include "prueba_ficheros_obra.h"
#include "prueba_informes.h"

namespace {

// The byte A2 is the accented o of code page 850. The keys of a dome file are read under this
// heading, so the tests put it before their lines. The escape ends at the n because n is not a
// hexadecimal digit.
const std::string SECCION = "[Definici\xA2n de Caset\xA2n (V92)]\r\n";

class Caseton : public PruebaFicherosObra {
protected:
    void SetUp() override
    {
        // The base goes first, since the library folder is made under its unidad.
        PruebaFicherosObra::SetUp();
        biblioteca_ = unidad.en("usr/VELK/RETICULA/DATOS");
        std::filesystem::create_directories(biblioteca_);
    }
    void TearDown() override
    {
        // progEje is global, so a mode set by one test must not reach the next.
        progEje = 0;
        PruebaFicherosObra::TearDown();
    }
    std::string en_obra(const char *nombre)
    {
        // The flag chooses the place throughout these functions: FALSO is the job's folder, CIERTO
        // the library. The path comes back as memory to be freed, which the helper does while
        // giving a string.
        char *r = cas_ruta_fichero(nombre, FALSO);
        return prueba_sistema_libera(r);
    }
    void en_biblioteca(const char *fichero, const std::string &texto)
    {
        prueba_escribe_bytes((biblioteca_ / fichero).string(), texto);
    }
    std::filesystem::path biblioteca_;
};

TEST_F(Caseton, FicheroVacioDaLosValoresPorDefecto)
{
    // Even the heading is absent, so every value checked below is a default, not something read.
    en_biblioteca("VACIO.CAS", "");
    caseton_t *c = cas_lee_fichero("VACIO", NULL, CIERTO);
    EXPECT_STREQ(cas_nombre(c), "VACIO");
    EXPECT_STREQ(cas_descripcion(c), "");
    EXPECT_EQ(cas_tipo(c), 'R');
    EXPECT_EQ(cas_igual_xy(c), 1);
    EXPECT_EQ(cas_num_piezas(c), 6);
    EXPECT_DOUBLE_EQ(cas_peso_propio(c), 0.25);
    EXPECT_DOUBLE_EQ(cas_capa_compresion(c), 0.03);
    EXPECT_DOUBLE_EQ(cas_canto(c), 0.27);
    // The direction letter is accepted in either case. Each direction has four H measures but only
    // three V ones.
    for (char d : {'x', 'Y'}) {
        EXPECT_DOUBLE_EQ(cas_entreeje(d, c), 0.80);
        EXPECT_DOUBLE_EQ(cas_ancho_nervio(d, c), 0.10);
        for (int i = 1; i <= 4; i++) EXPECT_DOUBLE_EQ(cas_recup_h(i, d, c), 0.10);
        for (int i = 1; i <= 3; i++) EXPECT_DOUBLE_EQ(cas_recup_v(i, d, c), 0.0);
    }
    // (0.64 x 0.27 - 0.49 x 0.24) / 0.64 x 2.5 = 0.215625: 0.215, and 0.215 / 2.5
    // rounded up to thousandths.
    double macizo = 0, minimo = 0;
    // Solid weight is 0.27 x 2.5 = 0.675. In the lightest one, 0.64 is 0.80 squared, 0.49 is the
    // spacing less the rib (0.70) squared, and 0.24 is the depth less the topping, 0.27 - 0.03.
    cas_pesos(c, &macizo, &minimo);
    EXPECT_DOUBLE_EQ(macizo, 0.675);
    EXPECT_DOUBLE_EQ(minimo, 0.215);
    EXPECT_DOUBLE_EQ(cas_volumen(c), 0.086);
    cas_libera(c);
}

TEST_F(Caseton, ValoresDelFicheroYSusLimites)
{
    // Most cases give a volume of their own so that it can be told from the derived one. A volume
    // below the minimum is raised to it: with the spacing at 0.05 the rib is cut to 0.05, no void
    // is left, and 0.2 becomes the solid 0.27. The upper limit is 9.999, whatever the depth. Text
    // that is not a number ends at the minimum, 0.086.
    struct caso {
        const char *que, *lineas;
        char tipo;
        double canto, entreejeX, nervioX, volumen;
    } casos[] = {
        {"perdido en minusculas", "Tipo Forjado=perdido\r\nVolumen=0.2\r\n", 'P', 0.27, 0.80, 0.10, 0.2},
        {"tipo desconocido", "Tipo Forjado=X\r\nVolumen=0.2\r\n", 'R', 0.27, 0.80, 0.10, 0.2},
        {"nervio mayor que el entreeje", "Entreeje x=0.05\r\nVolumen=0.2\r\n", 'R', 0.27, 0.05, 0.05, 0.27},
        {"canto y entreeje mayores que 2", "Canto Forjado=3\r\nEntreeje x=2.5\r\nVolumen=1\r\n", 'R', 2.0, 2.0, 0.10,
         1.0},
        {"volumen mayor que 9.999", "Volumen=20\r\n", 'R', 0.27, 0.80, 0.10, 9.999},
        {"volumen redondeado hacia arriba", "Volumen=0.1231\r\n", 'R', 0.27, 0.80, 0.10, 0.124},
        {"valor no numerico", "Volumen=abc\r\n", 'R', 0.27, 0.80, 0.10, 0.086},
    };
    for (const caso &k : casos) {
        SCOPED_TRACE(k.que);
        en_biblioteca("C.CAS", SECCION + k.lineas);
        caseton_t *c = cas_lee_fichero("C", NULL, CIERTO);
        EXPECT_EQ(cas_tipo(c), k.tipo);
        EXPECT_DOUBLE_EQ(cas_canto(c), k.canto);
        EXPECT_DOUBLE_EQ(cas_entreeje('X', c), k.entreejeX);
        EXPECT_DOUBLE_EQ(cas_ancho_nervio('X', c), k.nervioX);
        EXPECT_DOUBLE_EQ(cas_volumen(c), k.volumen);
        cas_libera(c);
    }
}

// The keys are matched byte for byte in code page 850: the same key in
// UTF-8 is not the key.
TEST_F(Caseton, ClavesEnLaPaginaDeCodigos850)
{
    // The topping's key is in the right code page and is read, which proves the heading was found.
    // The description is then empty only because its own key did not match.
    en_biblioteca("C.CAS", SECCION + "Capa Compresi\xA2n=0.05\r\nDescripci\xC3\xB3n=otra\r\n");
    caseton_t *c = cas_lee_fichero("C", NULL, CIERTO);
    EXPECT_DOUBLE_EQ(cas_capa_compresion(c), 0.05);
    EXPECT_STREQ(cas_descripcion(c), "");
    cas_libera(c);
    // Now the key is right and the heading is not: the topping stays at the default 0.03, so lines
    // under an unknown heading are ignored.
    en_biblioteca("C.CAS", "[Definici\xC3\xB3n de Caset\xC3\xB3n (V92)]\r\nCapa Compresi\xA2n=0.05\r\n");
    c = cas_lee_fichero("C", NULL, CIERTO);
    EXPECT_DOUBLE_EQ(cas_capa_compresion(c), 0.03);
    cas_libera(c);
}

TEST_F(Caseton, GrabarDaLosBytesYLeerDevuelveElRegistro)
{
    // The values differ from the defaults, and x differs from y, so a field that is lost, or
    // swapped between directions, shows up in the bytes or on reading back.
    caseton_t *c = cas_crea();
    cas_asigna_nombre("R8025", c);
    cas_asigna_descripcion("Recuperable 80x80", c);
    cas_asigna_tipo('p', c);
    cas_asigna_igual_xy(0, c);
    cas_asigna_num_piezas(4, c);
    cas_asigna_peso_propio(0.42, c);
    cas_asigna_capa_compresion(0.05, c);
    cas_asigna_canto(0.3, c);
    cas_asigna_entreeje(0.8, 'x', c);
    cas_asigna_entreeje(0.75, 'Y', c);
    cas_asigna_ancho_nervio(0.12, 'X', c);
    cas_asigna_ancho_nervio(0.14, 'y', c);
    // The comma makes both calls the body of the loop, so x and y are filled in step.
    for (int i = 1; i <= 4; i++) cas_asigna_recup_h(0.01 * i, i, 'X', c), cas_asigna_recup_h(0.02 * i, i, 'Y', c);
    for (int i = 1; i <= 3; i++) cas_asigna_recup_v(0.1 * i, i, 'X', c), cas_asigna_recup_v(0.2 * i, i, 'Y', c);
    // The volume has to lie above the minimum for these sizes, or reading the file back would
    // raise it and the records would differ.
    cas_asigna_volumen(0.15, c);
    ASSERT_TRUE(cas_graba_fichero(c, NULL, FALSO));
    // The comparison is byte for byte, so the order of lines counts: general data, then all of x,
    // then all of y, with H and V alternating and no V4. The type is written as a word although
    // the record holds a letter.
    const std::string esperado = SECCION +
                                 "Descripci\xA2n=Recuperable 80x80\r\n"
                                 "Tipo Forjado=Perdido\r\n"
                                 "Igual en x e y=No\r\n"
                                 "Num. Piezas=4\r\n"
                                 "Peso Propio=0.42\r\n"
                                 "Capa Compresi\xA2n=0.05\r\n"
                                 "Canto Forjado=0.3\r\n"
                                 "Volumen=0.15\r\n"
                                 "Ancho Nervio x=0.12\r\nEntreeje x=0.8\r\n"
                                 "Recup. H1 x=0.01\r\nRecup. V1 x=0.1\r\nRecup. H2 x=0.02\r\nRecup. V2 x=0.2\r\n"
                                 "Recup. H3 x=0.03\r\nRecup. V3 x=0.3\r\nRecup. H4 x=0.04\r\n"
                                 "Ancho Nervio y=0.14\r\nEntreeje y=0.75\r\n"
                                 "Recup. H1 y=0.02\r\nRecup. V1 y=0.2\r\nRecup. H2 y=0.04\r\nRecup. V2 y=0.4\r\n"
                                 "Recup. H3 y=0.06\r\nRecup. V3 y=0.6\r\nRecup. H4 y=0.08\r\n";
    EXPECT_EQ(prueba_contenido(en_obra("R8025")), esperado);
    caseton_t *l = cas_lee_fichero("R8025", NULL, FALSO);
    // The reader gives the type in upper case, while the setter was given a small p, so the letter
    // is made equal before comparing.
    c->tipo = 'P';
    EXPECT_STREQ(l->nombre, c->nombre);
    EXPECT_STREQ(l->descripcion, c->descripcion);
    EXPECT_EQ(l->tipo, c->tipo);
    EXPECT_EQ(l->igual_xy, c->igual_xy);
    EXPECT_EQ(l->num_piezas, c->num_piezas);
    // The loop walks from peso_propio as if over an array, so the three doubles must stay adjacent
    // in the record. A field put between them changes what is compared.
    const double *a = &l->peso_propio, *b = &c->peso_propio;   // the doubles, in field order
    for (int i = 0; i < 3; i++) EXPECT_DOUBLE_EQ(a[i], b[i]);
    for (int d = 0; d < 2; d++) {
        const double *x = &l->datos[d].entreeje, *y = &c->datos[d].entreeje;
        // Nine doubles a direction: spacing, rib width, four H and three V. The count has to
        // follow any change to that block.
        for (int i = 0; i < 9; i++) EXPECT_DOUBLE_EQ(x[i], y[i]) << "direccion " << d << " campo " << i;
    }
    EXPECT_DOUBLE_EQ(l->volumenHormigon, c->volumenHormigon);
    cas_libera(l);
    cas_libera(c);
}

TEST_F(Caseton, ConIgualXYLosDatosYNoCambianLosPesos)
{
    en_biblioteca("C.CAS", SECCION);
    caseton_t *c = cas_lee_fichero("C", NULL, CIERTO);
    double m0, p0, m1, p1;
    cas_pesos(c, &m0, &p0);
    // While both directions are declared equal, the y setters still store their values, but the
    // getter and the weights use those of x. Clearing the flag brings the stored 1.5 out, and the
    // weight changes.
    cas_asigna_entreeje(1.5, 'Y', c);
    cas_asigna_ancho_nervio(0.3, 'Y', c);
    cas_pesos(c, &m1, &p1);
    EXPECT_DOUBLE_EQ(p1, p0);
    EXPECT_DOUBLE_EQ(cas_entreeje('Y', c), 0.80);
    cas_asigna_igual_xy(0, c);
    cas_pesos(c, &m1, &p1);
    EXPECT_NE(p1, p0);
    EXPECT_DOUBLE_EQ(cas_entreeje('y', c), 1.5);
    cas_libera(c);
}

// The job reads its own copy, made from the library's the first time.
TEST_F(Caseton, LaObraCopiaElDeLaBibliotecaYLeeSuCopia)
{
    en_biblioteca("C.CAS", SECCION + "Canto Forjado=0.35\r\n");
    EXPECT_FALSE(std::filesystem::exists(en_obra("C")));
    // Starts at an impossible value, so the 0.03 below must have been written by the call.
    double capa = -1;
    EXPECT_DOUBLE_EQ(cas_canto_caseton(NULL, "C", &capa), 0.35);
    EXPECT_DOUBLE_EQ(capa, 0.03);
    EXPECT_TRUE(std::filesystem::exists(en_obra("C")));
    // The library changes after the job took its copy. The job must go on giving 0.35, while a
    // direct library read gives 0.40. The null topping pointer shows that this result is optional.
    en_biblioteca("C.CAS", SECCION + "Canto Forjado=0.40\r\n");
    EXPECT_DOUBLE_EQ(cas_canto_caseton(NULL, "C", NULL), 0.35);
    caseton_t *c = cas_lee_fichero("C", NULL, CIERTO);
    EXPECT_DOUBLE_EQ(cas_canto(c), 0.40);
    cas_libera(c);
    // A type in neither place: no depth, the topping left as it was.
    capa = 0.07;
    // Here a missing type is a plain 0.0, whereas cas_lee_fichero ends the program for one.
    // Callers have to test the depth, as the topping is not touched.
    EXPECT_DOUBLE_EQ(cas_canto_caseton(NULL, "NINGUNO", &capa), 0.0);
    EXPECT_DOUBLE_EQ(capa, 0.07);
}

TEST_F(Caseton, NombreDeFichero)
{
    EXPECT_EQ(prueba_toma(cas_nombre_fichero("R80-25")), "R80-25.CAS");
    // A space (20 hex) and a dot (2E) become A0 and AE, that is, 80 hex is added, so the only real
    // dot is the one before the extension. The literal is split because B and C are hexadecimal
    // digits and would be taken into the escapes.
    EXPECT_EQ(prueba_toma(cas_nombre_fichero("A B.C")), "A\xA0" "B\xAE" "C.CAS");
    // Ten letters are cut to eight before the extension is added.
    EXPECT_EQ(prueba_toma(cas_nombre_fichero("ABCDEFGHIJ")), "ABCDEFGH.CAS");
}

TEST_F(Caseton, NombreYDescripcionSiempreTerminados)
{
    caseton_t *c = cas_crea();
    // With no zero byte left in either field, a terminator can only come from the setters.
    memset(c->nombre, 'z', sizeof c->nombre);
    memset(c->descripcion, 'z', sizeof c->descripcion);
    cas_asigna_nombre("NOMBRELARGO", c);
    cas_asigna_descripcion(std::string(60, 'd').c_str(), c);
    // Eleven letters are cut to 8 and sixty to 39. A null name is stored as an empty one.
    EXPECT_STREQ(cas_nombre(c), "NOMBRELA");
    EXPECT_EQ(std::string(cas_descripcion(c)), std::string(39, 'd'));
    cas_asigna_nombre(NULL, c);
    EXPECT_STREQ(cas_nombre(c), "");
    cas_libera(c);
}

TEST_F(Caseton, GrabarDondeNoSePuedeCrearEsFallo)
{
    caseton_t *c = cas_crea();
    cas_asigna_nombre("C", c);
    // With the folder gone the file cannot be created. The result starts as CIERTO, so the failure
    // has to come from the call.
    std::filesystem::remove_all(biblioteca_);
    BOOL bien = CIERTO;
    const std::vector<std::string> cajas = prueba_informes([&] { bien = cas_graba_fichero(c, NULL, CIERTO); });
    EXPECT_FALSE(bien);
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], testing::HasSubstr("C.CAS"));
    // Saving must not make the missing folder by itself.
    EXPECT_FALSE(std::filesystem::exists(biblioteca_));
    cas_libera(c);
}

using CasetonMuerte = Caseton;

// In the floor mode its message box; in another mode the program's warning
// with it; either ends with exit code 4.
TEST_F(CasetonMuerte, TipoQueNoEstaEnNingunSitioTermina)
{
    // This style runs the test program again for each child, which goes through the fixture's
    // set-up before reaching the statement.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // If the read returned, exit(0) would end the child with code 0 and the expectation of 4 would
    // fail. The mode is set in the child alone. The patterns keep to plain letters, so they do not
    // depend on how accents are encoded.
    EXPECT_EXIT(
        {
            progEje = PUNIDIR;
            cas_lee_fichero("FALTA", NULL, FALSO);
            exit(0);
        },
        testing::ExitedWithCode(4), "FALTA no est");
    EXPECT_EXIT(
        {
            progEje = PPILARES;
            cas_lee_fichero("FALTA", NULL, FALSO);
            exit(0);
        },
        testing::ExitedWithCode(4), "Aviso del programa de forjados: El caset.*FALTA");
}

}   // namespace
