// Tests of the drawings of the composition: their saved form, the numbers
// that must fit the file, the derived hidden count and copies.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "array.h"
#include "comptxt.h"
#include "dibujos.h"
#include "interior.h"
#include "polidibu.h"

namespace {

std::string graba(const dibujos_t *d, BOOL *ok = nullptr)
{
    FILE *f = tmpfile();
    BOOL r = dibujos_graba(d, f);
    // A caller that passes no ok gets the text alone, and a refusal then shows only as missing
    // text.
    if (ok != nullptr) *ok = r;
    rewind(f);
    std::string s;
    // An int, because a char could not tell EOF from every byte value.
    int c;
    while ((c = fgetc(f)) != EOF) s += (char)c;
    fclose(f);
    return s;
}

BOOL lee(const std::string &texto, dibujos_t *d, std::string *error, std::string *aviso)
{
    FILE *f = tmpfile();
    fwrite(texto.data(), 1, texto.size(), f);
    rewind(f);
    ctxt_t t;
    // Reads the version 1 form; the name given to ctxt_abre is the one that error and warning
    // messages begin with.
    BOOL ok = ctxt_abre(&t, f, "LUMBRA.EDI") && dibujos_lee(d, &t, 1, aviso);
    *error = t.error;
    // Closed only after the error text has been copied out of t; the FILE is closed separately.
    ctxt_cierra(&t);
    fclose(f);
    return ok;
}

// The text of a bare visible piece of one plot file.
std::string pieza_texto(const char *fpl, bool oculta)
{
    // The first line holds the hidden mark, s or n, and the position (1, 2), which must match what
    // dibujo_de_dos gives its pieces. Then come the displacement (0, 0) and the view, 1 for
    // contour; the last 0 means no table data.
    return std::string(oculta ? "s" : "n") +
           "\t1.000000\t2.000000\t\n0\t0\t\n1\t\n0\t0\t\n0\t0\t\n\t\n"
           "1\t1\t\n1\t\n0\t\n1\t\n0\t\n1\t\n0\t\n1\t\n" +
           fpl + "\t\n1\t\n0\t\n0\t\n";
}

dibujos_t *dibujo_de_dos()
{
    dibujos_t *d = dibujos_crea_en_familia(2, 7);
    d->plano = 1;
    d->poligonos = arr_Crear(0, elem_PUNTERO, 0);
    for (const char *fpl : {"A.FPL", "B.FPL"}) {
        polidibu_t *p = polidibu_crea();
        interior_pon_fichero(p->interior, fpl, 0, 0);
        p->x = 1;
        p->y = 2;
        arr_AnyadirPuntero(d->poligonos, p);
    }
    ((polidibu_t *)arr_GetPuntero(d->poligonos, 1))->oculto = 1;
    // The flag above was set directly on the piece and not through dibujos_oculta, so the count
    // has to be brought into line by hand.
    d->ocultados = 1;
    return d;
}

}   // namespace

TEST(Dibujo, FormaDeTextoDeDosPiezas)
{
    dibujos_t *d = dibujo_de_dos();
    d->alinear_con_anterior = 1;
    // The head is five lines: 2 pieces, family 2, index 7, sheet 1 and 1 hidden. The alignment
    // flag set above has no line in it.
    const std::string esperado = "2\t\n2\t\n7\t\n1\t\n1\t\n" + pieza_texto("A.FPL", false) + pieza_texto("B.FPL", true);
    EXPECT_EQ(graba(d), esperado);

    dibujos_t *leido = dibujos_crea();
    std::string error, aviso;
    ASSERT_TRUE(lee(esperado, leido, &error, &aviso)) << error;
    EXPECT_EQ(aviso, "");
    EXPECT_EQ(graba(leido), esperado);
    EXPECT_EQ(leido->familia, 2u);
    EXPECT_EQ(leido->indice, 7u);
    EXPECT_EQ(leido->plano, 1u);
    EXPECT_EQ(leido->ocultados, 1u);
    EXPECT_EQ(leido->alinear_con_anterior, 0);   // not saved
    EXPECT_EQ(leido->dibujo_alineado, nullptr);

    dibujos_t *copia = dibujos_duplica(leido);
    dibujos_destruye(&leido);
    // Written after the drawing it was copied from is destroyed, so the copy must share no piece
    // with it.
    EXPECT_EQ(graba(copia), esperado);
    dibujos_destruye(&copia);
    dibujos_destruye(&d);
    dibujos_destruye(&d);   // a NULL drawing is left alone
}

TEST(Dibujo, ElEscritorRehusaLoQueNoSeReleeria)
{
    struct caso {
        const char *que;
        // Each case takes one number past 65535 and leaves the others at 0, so a refusal can come
        // only from that number; 65536 is the first value refused.
        uint32_t familia, indice, plano;
        bool sin_piezas;
    } casos[] = {
        {"familia 70000", 70000, 0, 0, false},
        {"indice 65536", 0, 65536, 0, false},
        {"plano 4000000000", 0, 0, 4000000000u, false},
        {"sin piezas", 0, 0, 0, true},
    };
    for (const caso &c : casos) {
        dibujos_t *d = c.sin_piezas ? dibujos_crea() : dibujo_de_dos();
        d->familia = c.familia;
        d->indice = c.indice;
        d->plano = c.plano;
        BOOL ok = CIERTO;
        // Empty text means the check comes before the first byte: a refused drawing leaves no
        // half-written head behind.
        EXPECT_EQ(graba(d, &ok), "") << c.que;
        EXPECT_FALSE(ok) << c.que;
        dibujos_destruye(&d);
    }
}

TEST(Dibujo, DanyadosSeRechazanYLosOcultosSeCuentan)
{
    const std::string piezas = pieza_texto("A.FPL", false) + pieza_texto("B.FPL", true);
    struct caso {
        std::string texto;
        // Null where the test does not fix the line; then only the file name is looked for in the
        // error.
        const char *linea;
    } casos[] = {
        {"4000000000\t\n2\t\n7\t\n1\t\n1\t\n" + piezas, "línea 1"},
        {"0\t\n2\t\n7\t\n1\t\n1\t\n" + piezas, "línea 1"},
        {"65535\t\n2\t\n7\t\n1\t\n", "línea 1"},          // beyond the lines left
        {"2\t\n70000\t\n7\t\n1\t\n1\t\n" + piezas, "línea 2"},
        {"2\t\n2\t\n-1\t\n1\t\n1\t\n" + piezas, "línea 3"},
        {"3\t\n2\t\n7\t\n1\t\n1\t\n" + piezas, nullptr},   // a piece short
        {"2\t\n2\t\n7\t\n1\t\n1\t\n" + pieza_texto("A.FPL", false), nullptr},
    };
    for (const caso &c : casos) {
        // The target already has contents, so that a failed read can be seen to leave them as they
        // were. With a count of 3 and two pieces, for instance, the read fails after two good
        // pieces, and neither may reach the drawing.
        dibujos_t *d = dibujo_de_dos();
        const std::string antes = graba(d);
        std::string error, aviso;
        EXPECT_FALSE(lee(c.texto, d, &error, &aviso)) << c.texto.substr(0, 20);
        EXPECT_NE(error.find("LUMBRA.EDI"), std::string::npos) << error;
        if (c.linea != nullptr) {
            EXPECT_NE(error.find(c.linea), std::string::npos) << error;
        }
        EXPECT_EQ(graba(d), antes);
        dibujos_destruye(&d);
    }

    // a stored hidden count of 0 against one hidden piece: the pieces win,
    // and the disagreement is said once, naming the line
    dibujos_t *d = dibujos_crea();
    std::string error, aviso;
    ASSERT_TRUE(lee("2\t\n2\t\n7\t\n1\t\n0\t\n" + piezas, d, &error, &aviso)) << error;
    EXPECT_EQ(d->ocultados, 1u);
    // The hidden count is the fifth line of the head, hence "línea 5". When both counts agree, as
    // in the round trip above, the warning stays empty.
    EXPECT_EQ(aviso, "LUMBRA.EDI, línea 5: 0 piezas ocultas guardadas, 1 en las piezas");
    dibujos_destruye(&d);
}
