// Drawing options and bar labels: the label builder and its shorthands,
// bundles, length ranges, the options file of every version, a newer file
// refused, labels bounded by their buffer.
#include "opcdib.h"

#include <gtest/gtest.h>

#include "prueba_dispositivo.h"
#include "prueba_salidas.h"
#include "velkconf.h"

namespace {

// Builds bar labels from small cases and compares the exact text, file bytes or number of reports.
// The fixture gives each test its own drive and drops the options held in memory before and after
// it, so a test that needs an options file writes it before its first opcdib_lee. Without a file
// the defaults apply, and the label tests then change single fields of their own opcdib_t to see
// each one's effect.
class Opciones : public PruebaSalidas {
protected:
    void SetUp() override
    {
        // The base has to run first, since it prepares the drive that the catalog is written to.
        PruebaSalidas::SetUp();
        prueba_escribe_catalogo_entorno(unidad, 2300, {{294, "L="}});
        // Internacional is shared by the whole program. Without saving the norm here and putting
        // it back in TearDown, later tests would run under norm 5.
        norma_ = Internacional.norma;
        Internacional.norma = 5;
        opcdib_descarga();
    }
    void TearDown() override
    {
        Internacional.norma = norma_;
        opcdib_descarga();
        PruebaSalidas::TearDown();
    }
    void pon_fichero(const std::string &t) { escribe("usr/VELK/PLANOS/OPCDIB.DAT", t); }
    static std::string rotulo(const opcdib_t *o, uint16_t paquetes, uint16_t barras, const char *extra, uint16_t pos,
                              BOOL plano, double l1, double l2, double sep)
    {
        char t[64];
        // The fixed 0 and 2 keep lengths in their unit with up to two decimals, so 3.456 reads
        // 3.46; the 1 and 0 turn the separation into whole hundredths, so 0.2 reads 20.
        opcdib_rotulo(t, sizeof t, o, paquetes, barras, extra, pos, plano, l1, l2, 0, 2, sep, 1, 0);
        return t;
    }
    int32_t norma_ = 0;
};

TEST_F(Opciones, RotulosDeBarras)
{
    opcdib_t o;
    opcdib_lee(&o);
    EXPECT_STREQ(o.prefijo_posicion, "N");
    EXPECT_STREQ(o.prefijo_longitud, "L=");
    EXPECT_EQ(o.orden, 0);
    // USHRT_MAX leaves out a count or a position, as DBL_MAX leaves out a length or a separation.
    const uint16_t N = USHRT_MAX;
    EXPECT_EQ(rotulo(&o, N, 3, "E", 12, FALSO, DBL_MAX, DBL_MAX, 0.2), "3N[12]Ec/20");
    o.orden = 1;
    EXPECT_EQ(rotulo(&o, N, 3, "E", 12, FALSO, DBL_MAX, DBL_MAX, 0.2), "N[12]3Ec/20");
    EXPECT_EQ(rotulo(&o, 2, 3, NULL, N, FALSO, DBL_MAX, DBL_MAX, DBL_MAX), "2X3");
    strcpy(o.sufijo_longitud, "m");
    EXPECT_EQ(rotulo(&o, N, N, NULL, N, FALSO, 3.5, 4.25, DBL_MAX), "L=3.5-4.25m");
    EXPECT_EQ(rotulo(&o, N, N, NULL, 7, CIERTO, 3.456, DBL_MAX, DBL_MAX), "N7L=3.46m");
    // Two incomplete requests are reported: bundles without a number of bars, and a second length
    // without a first.
    EXPECT_EQ(prueba_informes([&] { rotulo(&o, 2, N, NULL, N, FALSO, DBL_MAX, DBL_MAX, DBL_MAX); }).size(), 1u);
    EXPECT_EQ(prueba_informes([&] { rotulo(&o, N, 1, NULL, N, FALSO, DBL_MAX, 2, DBL_MAX); }).size(), 1u);
}

TEST_F(Opciones, AtajosConLasOpcionesDelPrograma)
{
    char t[64];
    opcdib_rotulo_barras_separacion(t, sizeof t, 4, "%12", 0.15);
    EXPECT_STREQ(t, "4%12c/15");
    opcdib_rotulo_barras_longitud_separacion(t, sizeof t, 4, NULL, 2.5, 0, 1, 0.125);
    EXPECT_STREQ(t, "4c/12.5L=2.5");
    opcdib_rotulo_posicion(t, sizeof t, 3, FALSO);
    EXPECT_STREQ(t, "N[3]");
    opcdib_rotulo_longitud(t, sizeof t, 1.234, 1, 0);
    EXPECT_STREQ(t, "L=123");
    EXPECT_STREQ(opcdib_prefijo_separacion(NULL), "c/");
    EXPECT_EQ(opcdib_orden(NULL), 0);
}

TEST_F(Opciones, RotuloDeEstriboConYSinPosicion)
{
    struct caso {
        int32_t posicion;
        BOOL plano;
        const char *esperado;
    } casos[] = {{-1, FALSO, "12%8L=142"}, {7, FALSO, "12N[7]%8L=142"}, {7, CIERTO, "12N7%8L=142"}};
    for (const caso &c : casos) {
        char t[256];
        vplan_rotulo_estribo(t, sizeof t, 12, "%8", c.posicion, c.plano, 1.42, 1, 0);
        EXPECT_STREQ(t, c.esperado) << c.posicion << " " << c.plano;
    }
    // Seven characters and the terminator fill the eight bytes.
    char corto[8];
    EXPECT_EQ(prueba_informes([&] { vplan_rotulo_estribo(corto, sizeof corto, 12, "%8", 7, FALSO, 1.42, 1, 0); }).size(),
              1u);
    EXPECT_STREQ(corto, "12N[7]%");   // cut at its buffer
}

TEST_F(Opciones, RotuloMasLargoQueSuBufferSeCorta)
{
    char t[6];
    // Filled with 'x' so that a missing terminator would show: "12abc" takes five bytes and the
    // sixth must be the zero.
    memset(t, 'x', sizeof t);
    EXPECT_EQ(prueba_informes([&] { opcdib_rotulo_barras(t, sizeof t, 12, "abcdefgh"); }).size(), 1u);
    EXPECT_STREQ(t, "12abc");
}

TEST_F(Opciones, FicheroDeVersion3)
{
    // Version 3 goes straight from the position suffix to the hooks word, so order, length and
    // separation texts keep their defaults.
    pon_fichero("3\t;version\r\nX\r\nY\r\nsin_patillas\r\ngrande\r\npequenyo\r\n");
    opcdib_t o;
    opcdib_lee(&o);
    EXPECT_STREQ(o.prefijo_posicion, "X");
    EXPECT_STREQ(o.sufijo_posicion, "Y");
    EXPECT_EQ(o.orden, 0);                       // defaults
    EXPECT_STREQ(o.prefijo_longitud, "L=");
    EXPECT_STREQ(o.prefijo_separacion, "c/");
    EXPECT_EQ(o.patillas, 0);                    // read
    EXPECT_EQ(o.tam_rotulo1, 3);
    EXPECT_EQ(o.tam_rotulo2, 1);
}

TEST_F(Opciones, FicheroDeVersion4ConPalabraDeOrden)
{
    // Version 4 gives the order as a word and has no line for the length suffix, which stays
    // empty.
    pon_fichero("4\t;version\r\nP\r\n\r\nprimero_posicion\r\nl\r\nsep\r\ncon_patillas\r\nnormal\r\nnormal\r\n");
    opcdib_t o;
    opcdib_lee(&o);
    EXPECT_EQ(o.orden, 1);
    EXPECT_STREQ(o.prefijo_longitud, "l");
    EXPECT_STREQ(o.sufijo_longitud, "");
    EXPECT_STREQ(o.prefijo_separacion, "sep");
}

TEST_F(Opciones, FicheroMasModernoSeRechaza)
{
    // Saving writes version 5, so 6 counts as newer: one report, and the defaults stand.
    pon_fichero("6\t;version\r\nesto no se lee\r\n");
    opcdib_t o;
    EXPECT_EQ(prueba_informes([&] { opcdib_lee(&o); }).size(), 1u);
    EXPECT_STREQ(o.prefijo_posicion, "N");
    EXPECT_EQ(o.tam_rotulo1, 3);
}

TEST_F(Opciones, GrabarYLeerDevuelveLoMismo)
{
    opcdib_t o;
    opcdib_lee(&o);
    strcpy(o.prefijo_posicion, "Pos");
    strcpy(o.sufijo_posicion, ")");
    o.orden = 1;
    strcpy(o.sufijo_longitud, "cm");
    strcpy(o.prefijo_separacion, "a");
    o.patillas = 0;
    o.tam_rotulo1 = 4;
    o.tam_rotulo2 = 0;
    opcdib_graba(&o);
    EXPECT_EQ(lee("usr/VELK/PLANOS/OPCDIB.DAT"),
              "5\t;version\r\nPos\r\n)\r\n1\t\r\nL=\r\ncm\r\na\r\nsin_patillas\r\nmuy_grande\r\nmuy_pequenyo\r\n");
    // Drops the options in memory so that the next read has to come from the file just written.
    opcdib_descarga();
    opcdib_t l;
    opcdib_lee(&l);
    // memcmp also covers the bytes after each string's terminator, so those must match too.
    EXPECT_EQ(memcmp(&l, &o, sizeof o), 0);
}

TEST_F(Opciones, TextoParaleloLegible)
{
    DispositivoPrueba d;
    vplan_salida_t *s = d.abre(SALIDA_PANTALLA);
    d.olvida();
    // The offset of 1 puts the text at y = 1 although the bar's direction is (-1, 0).
    opcdib_texto_paralelo(s, "R", 0, 0, 1, CIERTO, 0.1, 0.08, -1, 0, 0);   // a bar drawn right to left
    ASSERT_EQ(d.llamadas.size(), 1u);
    EXPECT_EQ(d.llamadas[0].substr(0, 23), "texto 'R' 0 1 11 0.1 0.");
    vplan_cierra_salida(s);
}

}   // namespace
