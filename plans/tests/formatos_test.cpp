// Tests of the installation's sheet formats: the five defaults written when
// the file is missing, byte for byte; a file read, written and read again;
// the header read for the devices reader; damaged files refused with the
// file and line named, the run on the defaults and the file untouched; the
// writer refusing a list that could not be read back.
#include "velkperi.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "prueba_informes.h"
#include "velkio.h"
#include "velkspy.h"

namespace {

std::string crlf(const std::string &s)
{
    std::string r;
    for (char c : s) {
        if (c == '\n') r += '\r';
        r += c;
    }
    return r;
}

const std::string DEFECTO = crlf("0\n5\n"
                                 "DIN A0\n30, 30, 30, 30\n1, 0\n1188, 840, A0\n"
                                 "DIN A1\n30, 30, 30, 30\n1, 0\n840, 594, A1\n"
                                 "DIN A2\n30, 30, 30, 30\n1, 0\n594, 420, A2\n"
                                 "DIN A3\n30, 30, 30, 30\n1, 0\n420, 297, A3\n"
                                 "DIN A4\n20, 20, 20, 20\n1, 0\n297, 210, A4\n");

class Formatos : public PruebaCajas {
protected:
    std::string ruta() const { return unidad.en("usr/VELK/PLANOS/formatos.cfg").string(); }
    void pon(const std::string &texto) { UnidadPrueba::escribe(ruta(), texto); }
    std::string fichero() const { return UnidadPrueba::lee(ruta()); }
    BOOL lee(lista_formatos_t *l)
    {
        BOOL r = FALSO;
        cajas_ = prueba_informes([&] { r = perif_lee_formatos(l); });
        return r;
    }
    static std::string texto(const lista_formatos_t *l)
    {
        char *t = perif_texto_formatos(l);
        std::string s(t);
        mem_free(t);
        return s;
    }
    std::vector<std::string> cajas_;
};

TEST_F(Formatos, SinFicheroEscribeLosCincoDINYLosLee)
{
    lista_formatos_t l = {};
    ASSERT_TRUE(lee(&l));
    EXPECT_TRUE(cajas_.empty());
    EXPECT_EQ(fichero(), DEFECTO);
    ASSERT_EQ(l.numFormatos, 5);
    struct {
        const char *nombre, *plano;
        int margen, x, y;
    } esperado[] = {{"DIN A0", "A0", 30, 1188, 840}, {"DIN A1", "A1", 30, 840, 594}, {"DIN A2", "A2", 30, 594, 420},
                    {"DIN A3", "A3", 30, 420, 297},  {"DIN A4", "A4", 20, 297, 210}};
    for (int i = 0; i < 5; i++) {
        const formato_t &f = l.formato[i];
        SCOPED_TRACE(esperado[i].nombre);
        EXPECT_STREQ(f.nombre, esperado[i].nombre);
        EXPECT_EQ(f.margenIzq, esperado[i].margen);
        EXPECT_EQ(f.margenDer, esperado[i].margen);
        EXPECT_EQ(f.margenSup, esperado[i].margen);
        EXPECT_EQ(f.margenInf, esperado[i].margen);
        ASSERT_EQ(f.numPlanos, 1);
        EXPECT_EQ(f.numDefecto, 0);
        EXPECT_STREQ(f.dimPlano[0].nombre, esperado[i].plano);
        EXPECT_EQ(f.dimPlano[0].dimx, esperado[i].x);
        EXPECT_EQ(f.dimPlano[0].dimy, esperado[i].y);
    }
    perif_libera_formatos(&l);
    EXPECT_EQ(l.numFormatos, 0);
    EXPECT_EQ(l.formato, nullptr);
}

// LF lines, comments, a name of exactly 19 characters and one of 9, the
// margins in their order, the default not the first size.
TEST_F(Formatos, LeeGrabaYReleeIgual)
{
    pon("0 ; version\n2\n"
        "Formato de 19 letra\n30, 30, 20, 25\n2, 1\n1188, 840, A0\n840,594\tNUEVE-123\n"
        "Vacio\n0,0,0,0\n1,0\n100, 50, X\n\x1A");
    lista_formatos_t l = {};
    ASSERT_TRUE(lee(&l));
    ASSERT_EQ(l.numFormatos, 2);
    const formato_t &f = l.formato[0];
    EXPECT_STREQ(f.nombre, "Formato de 19 letra");
    EXPECT_EQ(f.margenIzq, 30);
    EXPECT_EQ(f.margenDer, 30);
    EXPECT_EQ(f.margenSup, 20);
    EXPECT_EQ(f.margenInf, 25);
    ASSERT_EQ(f.numPlanos, 2);
    EXPECT_EQ(f.numDefecto, 1);
    EXPECT_STREQ(f.dimPlano[0].nombre, "A0");
    EXPECT_EQ(f.dimPlano[0].dimx, 1188);
    EXPECT_EQ(f.dimPlano[0].dimy, 840);
    EXPECT_STREQ(f.dimPlano[1].nombre, "NUEVE-123");
    ASSERT_TRUE(perif_graba_formatos(&l));
    const std::string escrito = crlf("0\n2\n"
                                     "Formato de 19 letra\n30, 30, 20, 25\n2, 1\n1188, 840, A0\n840, 594, NUEVE-123\n"
                                     "Vacio\n0, 0, 0, 0\n1, 0\n100, 50, X\n");
    EXPECT_EQ(fichero(), escrito);
    lista_formatos_t otra = {};
    ASSERT_TRUE(lee(&otra));
    EXPECT_EQ(texto(&otra), escrito);
    perif_libera_formatos(&l);
    perif_libera_formatos(&otra);
}

TEST_F(Formatos, CabeceraParaLosPerifericos)
{
    int32_t version = 7, n = 7;
    FILE *f = perif_abre_formatos(&version, &n);   // writes the defaults first
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(version, 0);
    EXPECT_EQ(n, 5);
    char linea[64] = {};
    ASSERT_NE(fgets(linea, sizeof linea, f), nullptr);
    EXPECT_STREQ(linea, "DIN A0\r\n");
    lc_fclose(f);
    pon("0\n-1\n");
    cajas_ = prueba_informes([&] { f = perif_abre_formatos(&version, &n); });
    EXPECT_EQ(f, nullptr);
    EXPECT_EQ(version, -1);
    EXPECT_EQ(n, 0);
    ASSERT_EQ(cajas_.size(), 1u);
}

// Each damaged file: one message naming the file and the line, the run on
// the five defaults, the file left as it was.
TEST_F(Formatos, FicherosDanyadosRechazados)
{
    const std::string bueno = "Uno\n30, 30, 30, 30\n";
    struct {
        const char *que;
        std::string texto;
        int linea;
    } casos[] = {
        {"version 1", "1\n0\n", 1},
        {"count negative", "0\n-1\n", 2},
        {"count above 64", "0\n65\n", 2},
        {"count the file cannot hold", "0\n3\n" + bueno + "1, 0\n1, 1, A\n", 2},
        {"no sizes", "0\n1\n" + bueno + "0, 0\n1, 1, A\n", 5},
        {"sizes above 64", "0\n1\n" + bueno + "65, 0\n1, 1, A\n", 5},
        {"sizes the file cannot hold", "0\n1\n" + bueno + "3, 0\n1, 1, A\n", 5},
        {"default outside the sizes", "0\n1\n" + bueno + "2, 2\n100, 100, A\n100, 100, B\n", 5},
        {"default negative", "0\n1\n" + bueno + "1, -1\n100, 100, A\n", 5},
        {"format name of 20", "0\n1\nFormato de 20 letras\n30, 30, 30, 30\n1, 0\n100, 100, A\n", 3},
        {"size name of 10", "0\n1\n" + bueno + "1, 0\n100, 100, DIEZ-12345\n", 6},
        {"margin above 127", "0\n1\nUno\n200, 30, 30, 30\n1, 0\n100, 100, A\n", 4},
        {"width above 32767", "0\n1\n" + bueno + "1, 0\n40000, 100, A\n", 6},
        {"size line cut", "0\n1\n" + bueno + "1, 0\n100\n", 7},
        {"empty", "", 1},
        {"count on a last line without its end", "0\n3", 2},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.que);
        pon(c.texto);
        lista_formatos_t l = {};
        EXPECT_FALSE(lee(&l));
        ASSERT_EQ(cajas_.size(), 1u);
        EXPECT_NE(cajas_[0].find("formatos.cfg"), std::string::npos) << cajas_[0];
        EXPECT_NE(cajas_[0].find("nea " + std::to_string(c.linea) + ":"), std::string::npos) << cajas_[0];
        EXPECT_EQ(l.numFormatos, 5);   // the defaults, for the run
        EXPECT_EQ(texto(&l), DEFECTO);
        EXPECT_EQ(fichero(), c.texto);   // never rewritten from a refused read
        perif_libera_formatos(&l);
    }
}

// Margins that do not fit a size are said and kept, as the formats dialog
// will show them.
TEST_F(Formatos, MargenesQueNoCabenSeAvisanYSeGuardan)
{
    pon("0\n1\nEstrecho\n60, 60, 10, 10\n1, 0\n100, 300, A\n");
    lista_formatos_t l = {};
    EXPECT_TRUE(lee(&l));
    ASSERT_EQ(cajas_.size(), 1u);
    EXPECT_NE(cajas_[0].find("formatos.cfg"), std::string::npos);
    ASSERT_EQ(l.numFormatos, 1);
    EXPECT_EQ(l.formato[0].margenIzq, 60);
    perif_libera_formatos(&l);
}

// A list the reader would refuse is not written: the file stays.
TEST_F(Formatos, GrabarRechazaUnaListaIlegible)
{
    pon(DEFECTO);
    lista_formatos_t l = {};
    ASSERT_TRUE(lee(&l));
    struct {
        const char *que;
        void (*estropea)(formato_t *);
    } casos[] = {
        {"default outside", [](formato_t *f) { f->numDefecto = 1; }},
        {"no sizes", [](formato_t *f) { f->numPlanos = 0; }},
        {"name without end", [](formato_t *f) { memset(f->nombre, 'x', sizeof f->nombre); }},
        {"negative margin", [](formato_t *f) { f->margenSup = -1; }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.que);
        formato_t copia = l.formato[2];
        c.estropea(&l.formato[2]);
        BOOL ok = CIERTO;
        cajas_ = prueba_informes([&] { ok = perif_graba_formatos(&l); });
        EXPECT_FALSE(ok);
        EXPECT_FALSE(cajas_.empty());
        EXPECT_EQ(fichero(), DEFECTO);
        l.formato[2] = copia;
    }
    perif_libera_formatos(&l);
}

}   // namespace
