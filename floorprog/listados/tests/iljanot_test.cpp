// Tests of the notation of the beam listings: diameter names from packed
// codes (also beyond the materials data), section type texts, values with
// their position in both listings, stirrup zones, centring, skin spacing,
// bottom lengths rounded up to 0.05 m and the top bar rows with the lengths
// carried over a support.
#include "iljanot.h"

#include <string>
#include <vector>

#include "datmater.h"
#include "etv.h"
#include "fdl.h"
#include "prueba_informes.h"

namespace {

// Fixture that gives each test a small materials table, a text catalogue and an open listing.
// Tests of returned text or numbers leave the listing untouched; those of printed rows read it
// back through listado().
class Notacion : public PruebaCatalogo {
protected:
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        // DatMater is global and is about to point at arrays inside this fixture, so its contents
        // are kept here and put back in TearDown, before those arrays die.
        guardado_ = DatMater;
        diam_[0] = {nombre0_, 8.0, 0, 0, 0, 0, nullptr};
        diam_[1] = {nombre1_, 12.0, 0, 1, 0, 0, nullptr};
        // Only steel 1 and series 1 are filled. A packed code holds the steel in its high four
        // bits and the diameter in its low four, so 0x11 leads to steel 1, series 1, diam_[1],
        // which is D12.
        serie_[1] = {2, diam_};
        acero_[1].serie = 1;
        DatMater.numAceros = 2;
        DatMater.acero = acero_;
        DatMater.numSeries = 2;
        DatMater.serie = serie_;

        // Catalogue source: a line with a dot and number opens each text, the next line holds it,
        // and a lone dot ends the file. It must be written before fdl_abre reads it.
        std::string t;
        for (const char *l : {".15", "Rectangular", ".16", " (2)", ".17", "En T", ".18", "Descolgada",
                              ".19", "Plana", ".20", "En L", ".44", " (0)", ".45", " (1)",
                              ".26", "%-24s|%-12s|%s", ".27", "%d%s", ".29", "%d%s L=%.2f",
                              ".30", "%d%s %.2f%c+%.2f=%.2f", ".31", "%.2f %d%s", ".32", "%.2f=%.2f+%.2f%c %d%s",
                              ".33", "%d%s %.2f", ".35", "%s/%d L=%.2f", ".36", "-------------------------",
                              ".39", "--", ".42", "sin", ".66", "G", "."})
            t += std::string(l) + "\r\n";
        UnidadPrueba::escribe(unidad.en("usr/VELK/BRALDEN/UNISP.LIS"), t);
        salida_ = vimpr_abre_salida("\\LISTADO.TXT", &datos_);
        fdl_asigna_datos_impresion(&datos_);
        std::vector<const char *> tipos(ILJA_NUM_SECCIONES);
        for (int16_t n = 0; n < ILJA_NUM_SECCIONES; n++) tipos[(size_t)n] = ilja_tipos_notacion(n);
        ASSERT_EQ(fdl_abre(salida_, FALSO, "UNI", "LIS", ILJA_NUM_SECCIONES, tipos.data()), 1);
    }
    void TearDown() override
    {
        // listado() has already closed the listing in some tests; the check avoids closing it
        // twice.
        if (fdl_abierto()) fdl_cierra();
        DatMater = guardado_;
        PruebaCatalogo::TearDown();
    }
    // Closes the listing before reading it, so a test can call this once, after its last printed
    // row.
    std::string listado()
    {
        fdl_cierra();
        return UnidadPrueba::lee(unidad.en("LISTADO.TXT"));
    }

    datmater_t guardado_{};
    // The literal is split because \xED8 would be read as one hexadecimal escape. The names
    // expected below show this first character replaced by the one the caller passes, giving #8.
    char nombre0_[8] = "\xED" "8";
    char nombre1_[8] = "D12";
    diametro_t diam_[2]{};
    serie_diametros_t serie_[2]{};
    acero_t acero_[2]{};
    vimpr_salida_t *salida_ = nullptr;
    vimpr_datos_t datos_{};
};

TEST_F(Notacion, DiametrosDelCodigo)
{
    struct Caso { uint8_t codigo; double mm; const char *nombre; };
    // 0x12 asks for a third diameter in a series of two, while 0x51 and 0xFF name steels past
    // numAceros. All three must give 0 mm and an empty name.
    for (const Caso &c : {Caso{0x10, 8.0, "#8"}, Caso{0x11, 12.0, "D12"}, Caso{0x12, 0.0, ""},
                          Caso{0x51, 0.0, ""}, Caso{0xFF, 0.0, ""}}) {
        EXPECT_DOUBLE_EQ(ilja_diametro_mm(c.codigo), c.mm) << int(c.codigo);
        char t[16];
        ilja_nombre_diametro(c.codigo, '#', t, sizeof t);
        EXPECT_STREQ(t, c.nombre) << int(c.codigo);
    }
}

TEST_F(Notacion, TiposDeSeccion)
{
    // The tens digit picks the shape and the units digit the suffix: 21 is shape 2, Descolgada,
    // with (1). Plain 0 carries no suffix, yet 10 does show (0).
    EXPECT_STREQ(ilja_texto_tipo_seccion(21), "Descolgada (1)");
    EXPECT_STREQ(ilja_texto_tipo_seccion(0), "Rectangular");
    EXPECT_STREQ(iljr_texto_tipo_seccion(42), "En L (2)");
    EXPECT_STREQ(ilja_texto_tipo_seccion(10), "En T (0)");
}

TEST_F(Notacion, ValorConSuPosicion)
{
    struct Caso { double v, p; const char *completo, *reducido; };
    // The value takes five columns and the position four in both listings; a number too wide for
    // its field is replaced by asterisks, so the columns stay aligned.
    for (const Caso &c : {Caso{99.04, 0.0, " 99.0( 0.0)", "   99(0.00)"}, Caso{-12.345, 3.456, "-12.3(3.46)", "-12.3(3.46)"},
                          Caso{150.0, 12.0, "  150(12.0)", "  150(12.0)"},
                          Caso{1234567.0, 2.5, "*****(2.50)", "*****(2.50)"},
                          Caso{5.0, 123456.0, "  5.0(****)", "  5.0(****)"}}) {
        char a[ILJA_MAX_VALOR], r[ILJA_MAX_VALOR];
        ilja_valor_y_posicion(c.v, c.p, a);
        iljr_valor_y_posicion(c.v, c.p, r);
        EXPECT_STREQ(a, c.completo) << c.v;
        EXPECT_STREQ(r, c.reducido) << c.v;
    }
}

TEST_F(Notacion, ZonasDeEstribosYCentrado)
{
    struct Caso { etv_estribo_t z; const char *texto; };
    // A multiplier of 1 is not written and a second part with no stirrups is dropped with its plus
    // sign. Spacing stays in centimetres, while the length goes from 180 to 1.80 m.
    const std::vector<Caso> casos = {
        {{2, 12, 1, 12, 0x11, 15, 180}, "2x12E+12R D12/15 L=1.80"},
        {{1, 7, 0, 0, 0x10, 20, 140}, "7E #8/20 L=1.40"},
        {{1, 3, 2, 4, 0x11, 10, 30}, "3E+2x4R D12/10 L=0.30"},
    };
    for (const Caso &c : casos) {
        char t[64];
        ilja_texto_estribos(&c.z, '#', 'E', 'R', t, sizeof t);
        std::string esperado = c.texto;
        // Each half is truncated on its own: the first text has 23 characters, so 12 - 11 leaves 1
        // blank.
        const int blancos = 25 / 2 - (int)esperado.size() / 2;
        EXPECT_EQ(std::string(t), std::string((size_t)(blancos > 0 ? blancos : 0), ' ') + esperado);
    }
    etv_estribo_t vacia{1, 0, 0, 0, 0x10, 20, 140};
    char t[64];
    ilja_texto_estribos(&vacia, '#', 'E', 'R', t, sizeof t);
    EXPECT_STREQ(t, "-------------------------");
    // 10 / 2 - 3 / 2 gives 4 blanks, where (10 - 3) / 2 would give 3. With width 2 the text is
    // neither padded nor cut.
    ilj_centra_texto(t, sizeof t, 10, "abc");
    EXPECT_STREQ(t, "    abc");
    ilj_centra_texto(t, sizeof t, 2, "abc");
    EXPECT_STREQ(t, "abc");
    ilja_texto_longitud(ILJA_S_IZQ, 0.0, t, sizeof t);
    EXPECT_STREQ(t, "--");
    ilja_texto_cantidad_longitud(ILJA_S_IZQ, 0, 1.0, t, sizeof t);
    EXPECT_STREQ(t, "sin");
}

TEST_F(Notacion, SeparacionDeLaPielYLongitudesInferiores)
{
    etv_tramo_t e{};
    e.alto = 100;
    struct Caso { uint8_t n; int s; };
    // Height less both covers is 92, shared among n + 1 gaps and truncated: 92 / 3 gives 30 and 92
    // / 2 gives 46. No skin bars gives 0, as does 255.
    for (const Caso &c : {Caso{2, 30}, Caso{0, 0}, Caso{255, 0}, Caso{1, 46}}) {
        e.pielPorCara = c.n;
        EXPECT_EQ(ilja_separacion_piel(&e, 4, 4), c.s) << int(c.n);
    }
    // Bar and both end legs add up in centimetres: 280 + 10 + 12 = 302, hence 3.05 m after
    // rounding up.
    e.positivos[0] = {2, 0x11, 280};
    e.posPataIzq[0] = 10;
    e.posPataDer[0] = 12;   // 3.02 m
    e.positivos[1] = {3, 0x10, 300};   // exactly 3.00 m
    EXPECT_NEAR(ilja_longitud_inferior(&e, 0), 3.05, 1e-9);
    EXPECT_NEAR(ilja_longitud_inferior(&e, 1), 3.00, 1e-9);
    ilja_barras_inferiores(&e, '#');
    e.esCimentacion = 1;   // rows reversed
    ilja_barras_inferiores(&e, '#');
    // Both calls print to the same listing, so the normal order comes first and the reversed one
    // after it.
    EXPECT_EQ(listado(), "2D12 L=3.05\r\n3#8 L=3.00\r\n3#8 L=3.00\r\n2D12 L=3.05\r\n\r");
}

TEST_F(Notacion, FilasSuperioresConLongitudArrastrada)
{
    // One carried length per row, in metres, shared by successive spans: the call for one span
    // writes it and the call for the next reads it, so spans must be printed from left to right.
    double arrastre[6] = {0, 0, 0, 0, 0, 0};
    etv_tramo_t a{};
    a.negDer[0] = {2, 0x11, 150};   // goes over the support: its length is carried
    a.negIzq[0] = {2, 0x10, 120};
    a.negIzqFuera[0] = 25;          // with a hook
    a.montajeNumero = 2;
    a.montajeDiam = 0x10;
    ilja_barras_superiores(&a, '#', arrastre);
    EXPECT_DOUBLE_EQ(arrastre[0], 1.5);
    etv_tramo_t b{};
    b.negIzq[0] = {2, 0x11, 100};
    // Entry 0 adds the carried length to its own: 1.50 + 0.50 = 2.00. Entry 2 has nothing carried,
    // so only its 0.60 is printed.
    b.negPasaIzq[0] = {1, 0x10, 50};   // over the support, entries 0 and 2, 1 empty
    b.negPasaIzq[2] = {1, 0x10, 60};
    ilja_barras_superiores(&b, '#', arrastre);
    // Cleared after use, so that a later span cannot add the same length again.
    EXPECT_DOUBLE_EQ(arrastre[0], 0.0);   // used once
    EXPECT_EQ(listado(),
              "2#8 0.25G+1.20=1.45     |2#8         |1.50 2D12\r\n"
              // the second span: rows 3 to 0, the empty row 1 kept
              "2D12 1.00               |            |\r\n"
              "1#8 0.60                |            |\r\n"
              "                        |            |\r\n"
              "1#8 1.50 +0.50=2.00     |            |\r\n\r");
}

}   // namespace
