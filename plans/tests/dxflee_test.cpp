// The DXF reading machinery: line ends of every kind, the unread, a line
// too long and lines that are not numbers refused naming the line, the end
// of the file inside a pair, the pair and section searches, and the colour
// normalisation with its once-a-run warnings.
#include "dxflee.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "plat_caja.h"
#include "prueba_informes.h"

namespace {

// The catalogue texts given here are what the tests search for in the boxes, so a test recognises
// a message by its wording and never by its number.
class LecturaDxf : public PruebaCatalogo {
protected:
    LecturaDxf()
        : PruebaCatalogo(2400, {{47, "Fin en la linea %d de %s"}, {84, "Mal la linea %d de %s"},
                                {822, "Colores altos"}, {823, "Capas apagadas"}})
    {
    }
    void TearDown() override
    {
        // The reader's colours and its memory of warnings given outlast a test, so they are
        // cleared here or the next test would start with them.
        if (f_ != NULL) fclose(f_);
        dxffpl_libera_colores();
        dxffpl_reinicia_avisos();
        PruebaCatalogo::TearDown();
    }
    FILE *abre(const std::string &texto)
    {
        // The fixture owns the file: a second call closes the first, so a pointer returned earlier
        // must not be used again.
        if (f_ != NULL) fclose(f_);
        f_ = tmpfile();
        fwrite(texto.data(), 1, texto.size(), f_);
        // C requires a repositioning between writing and reading the same stream, and the reading
        // has to start at the first byte.
        rewind(f_);
        dxffpl_inicia_lectura(f_, "PRUEBA.DXF");
        // Boxes are forgotten last, so cajas() tells only what the reading of this text shows.
        plat_caja_reinicia();
        return f_;
    }
    std::vector<std::string> cajas() const
    {
        std::vector<std::string> r;
        for (int i = 0; i < plat_caja_num_mostradas(); i++) r.push_back(plat_caja_mostrada(i)->texto);
        return r;
    }
    FILE *f_ = NULL;
};

TEST_F(LecturaDxf, FinesDeLineaYRetroceso)
{
    // Leading blanks stay and trailing ones go; a lone CR ends a line, CR LF counts as one end,
    // and the LF after it makes an empty line.
    FILE *f = abre("  0\r\nLINE  \n8\rcapa\r\n\n10\n1.5");
    char l[DXFFPL_MAX_LINEA + 1];
    std::vector<std::string> leidas;
    while (dxffpl_lee_linea(f, l)) {
        leidas.push_back(l);
        // The line read again is not stored, so the size is 2 only once and the loop goes on with
        // "8".
        if (leidas.size() == 2) {   // the second line again
            dxffpl_retrocede(f);
            ASSERT_TRUE(dxffpl_lee_linea(f, l));
            EXPECT_STREQ(l, "LINE");
        }
    }
    // The last line has no end and is still returned; running out of lines here is no error.
    EXPECT_EQ(leidas, (std::vector<std::string>{"  0", "LINE", "8", "capa", "", "10", "1.5"}));
    EXPECT_EQ(dxffpl_error(), 0);
    f = abre("  0\r\nLINE\r\n 10\r\n2.25\r\n");
    EXPECT_EQ(dxffpl_lee_codigo(f), 0);
    char v[DXFFPL_MAX_LINEA + 1];
    ASSERT_TRUE(dxffpl_lee_linea(f, v));
    EXPECT_EQ(dxffpl_lee_codigo(f), 10);
    double x = 0;
    ASSERT_TRUE(dxffpl_lee_real(f, &x));
    EXPECT_DOUBLE_EQ(x, 2.25);
    EXPECT_TRUE(cajas().empty());
}

// Each fault stops the reading with its error and one box naming the line.
TEST_F(LecturaDxf, LineasQueNoSeLeen)
{
    // The field que picks the reading function, and caja is the part of the message that must
    // appear, with lines counted from 1.
    struct Caso {
        std::string texto;
        int que;   // 0 code, 1 real, 2 pair
        int16_t error;
        std::string caja;
    } casos[] = {
        {"0\n" + std::string(300, 'A') + "\n", 2, 2, "Mal la linea 2 de PRUEBA.DXF"},
        {"X1\nLINE\n", 0, 2, "Mal la linea 1 de PRUEBA.DXF"},
        {"1.5x\n", 1, 2, "Mal la linea 1 de PRUEBA.DXF"},
        {"", 0, 4, "Fin en la linea 0 de PRUEBA.DXF"},
        {"0\n", 2, 4, "Fin en la linea 1 de PRUEBA.DXF"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caja);
        FILE *f = abre(c.texto);
        char v[DXFFPL_MAX_LINEA + 1];
        double x = 0;
        if (c.que == 0) {
            // The returned code alone is ambiguous: at the end of the file it is 0, also a valid
            // code, so the error must be asked for.
            const int16_t codigo = dxffpl_lee_codigo(f);
            EXPECT_EQ(codigo, c.error == 4 ? 0 : -1);
        } else if (c.que == 1) {
            EXPECT_FALSE(dxffpl_lee_real(f, &x));
        } else {
            dxffpl_lee_par(f, v);
        }
        EXPECT_EQ(dxffpl_error(), c.error);
        const std::vector<std::string> b = cajas();
        ASSERT_EQ(b.size(), 1u);
        EXPECT_NE(b[0].find(c.caja), std::string::npos) << b[0];
        EXPECT_EQ(dxffpl_lee_codigo(f), c.error == 4 ? 0 : -1);   // the error stays, said once
        EXPECT_EQ(cajas().size(), 1u);
    }
}

TEST_F(LecturaDxf, BusquedasDeParYDeSeccion)
{
    FILE *f = abre("2\nTYPE\n70\n2\n5\nLAYER\n2\nLAYER\n0\nENDSEC\n");
    char v[DXFFPL_MAX_LINEA + 1];
    // The list alternates codes and values; the result is the code of the pair found, and v
    // receives its value.
    EXPECT_EQ(dxffpl_busca_par(f, "2;LTYPE;2;LAYER;0;ENDSEC", v), 2);   // TYPE and (5, LAYER) match nothing
    EXPECT_STREQ(v, "LAYER");
    // The search resumes after the pair found before. Here 0 is the code of ENDSEC, while failure
    // is -1.
    EXPECT_EQ(dxffpl_busca_par(f, "2;LTYPE;2;LAYER;0;ENDSEC", v), 0);
    EXPECT_STREQ(v, "ENDSEC");
    EXPECT_EQ(dxffpl_busca_par(f, "0;EOF", v), -1);   // the end of the file
    EXPECT_EQ(dxffpl_error(), 4);

    f = abre("999\ncomentario\n0\nSECTION\n2\nENTITIES\n");
    // The comment pair is skipped, and the result comes from the pair after (0, SECTION), which
    // holds the section's name.
    EXPECT_EQ(dxffpl_busca_seccion(f, 0, "SECTION", v), 2);
    EXPECT_STREQ(v, "ENTITIES");
    f = abre("0\nSECTION\n2\n\n");
    EXPECT_EQ(dxffpl_busca_seccion(f, 0, "SECTION", v), -1);
    EXPECT_EQ(dxffpl_error(), 3);
}

TEST_F(LecturaDxf, ColoresNormalizados)
{
    plat_caja_reinicia();
    struct Caso {
        int16_t color;
        BOOL enBloque;
        int16_t insercion, resultado;
    } casos[] = {
        {-3, FALSO, 0, 3}, {-7, FALSO, 0, 7}, {251, FALSO, 0, 1}, {256, FALSO, 0, 6},
        {0, CIERTO, 5, 5}, {0, CIERTO, 254, 254}, {0, CIERTO, 255, 255}, {0, FALSO, 0, 0}, {3, FALSO, 0, 3},
    };
    // High colours wrap in steps of 250: 251 gives 1 and 256 gives 6. Colour 0 takes the
    // insertion's colour only inside a block.
    for (const Caso &c : casos)
        EXPECT_EQ(dxffpl_normaliza_color(c.color, c.enBloque, c.insercion), c.resultado) << c.color;
    // one warning each in the run, however many such colours
    const std::vector<std::string> b = cajas();
    ASSERT_EQ(b.size(), 2u);
    EXPECT_NE(b[0].find("Capas apagadas"), std::string::npos);
    EXPECT_NE(b[1].find("Colores altos"), std::string::npos);
    dxffpl_ordena_colores();
    uint16_t n = 0;
    const dxffpl_color_t *t = dxffpl_colores(&n);
    ASSERT_EQ(n, 6u);   // 254 and 255 not registered, 3 once
    std::vector<int> colores;
    for (uint16_t i = 0; i < n; i++) {
        colores.push_back(t[i].color);
        EXPECT_EQ(t[i].pluma, 1);
    }
    EXPECT_EQ(colores, (std::vector<int>{0, 1, 3, 5, 6, 7}));
    EXPECT_EQ(dxffpl_pluma_color(254, FALSO), 254);
    EXPECT_EQ(dxffpl_pluma_color(9, CIERTO), 1);
    // In ascending order 0, 1, 3, position 2 is colour 3, the one asked for next.
    const_cast<dxffpl_color_t *>(t)[2].pluma = 4;   // the dialog's choice
    EXPECT_EQ(dxffpl_pluma_color(3, FALSO), 4);
}

}   // namespace
