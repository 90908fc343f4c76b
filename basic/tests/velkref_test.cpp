// Next references: numbers incremented within their field, letters stepped
// with carries, names without a next one left alone.  Every case runs in a
// buffer of exactly ncars + 1 bytes, so that a write past the field shows
// under ASan.
#include "velkref.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "plat_caja.h"
#include "prueba_informes.h"

namespace {

class Referencias : public PruebaCajas {};

struct CasoRef {
    const char *ref;
    unsigned short ncars;
    bool hay_siguiente;
    const char *esperada;   // the text after the call
};

// The next reference, worked in a heap buffer of exactly the field's size.
std::pair<bool, std::string> siguiente(const char *ref, unsigned short ncars)
{
    std::vector<char> buf(std::max<size_t>(ncars, strlen(ref)) + 1, '\0');
    memcpy(buf.data(), ref, strlen(ref));
    char *heap = new char[buf.size()];
    memcpy(heap, buf.data(), buf.size());
    const bool r = ref_siguiente(heap, ncars) != 0;
    std::string res(heap);
    delete[] heap;
    return {r, res};
}

TEST_F(Referencias, SiguienteReferencia)
{
    const CasoRef casos[] = {
        {"P1", 79, true, "P2"},
        {"P9", 79, true, "P10"},
        {"V99", 79, true, "V100"},
        {"9A", 79, true, "10A"},
        {"P9A", 79, true, "P10A"},
        {"A 9", 79, true, "A10"},        // the blank before the number is taken
        {"B", 79, true, "C"},
        {"Az", 79, true, "Ba"},          // z carries into the letter before it
        {"z", 79, true, "aa"},
        {"zz", 79, true, "zaa"},
        {"ZZ", 79, true, "ZAA"},
        {"Z99", 79, true, "Z100"},
        {" P1 ", 79, true, "P2"},        // the blanks at both ends go
        // Leading zeros: the number keeps its width.
        {"P009A", 79, true, "P010A"},
        {"P0", 79, true, "P1"},
        {"P099", 79, true, "P100"},
        {"007", 5, true, "008"},
        // A full field: the first number that can take its next value.
        {"V9-1", 4, true, "V9-2"},
        {"P9", 2, true, "Q9"},           // 10 would not fit: the letter steps
        {"P9999", 5, true, "Q9999"},
        {"12345", 5, true, "12346"},
        {"zzzzz", 5, true, "zzzaa"},
        // Z99 in a field of three: no number fits and the Z becomes two
        // letters over the place after it.
        {"Z99", 3, true, "AA9"},
        // No next reference: the text stays as it was.
        {"9", 1, false, "9"},
        {"z", 1, false, "z"},            // no room for the second letter
        {"99999", 5, false, "99999"},
        {"-.-", 79, false, "-.-"},
        {"-z", 79, false, "-z"},
        {"", 79, false, ""},
    };
    for (const CasoRef &c : casos) {
        auto [r, texto] = siguiente(c.ref, c.ncars);
        EXPECT_EQ(r, c.hay_siguiente) << "\"" << c.ref << "\" en " << c.ncars;
        EXPECT_EQ(texto, c.esperada) << "\"" << c.ref << "\" en " << c.ncars;
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Referencias, SeriePropuestaUnaTrasOtra)
{
    char ref[6] = "P8";
    std::vector<std::string> serie;
    for (int i = 0; i < 4; i++) {
        ASSERT_TRUE(ref_siguiente(ref, 5));
        serie.push_back(ref);
    }
    EXPECT_EQ(serie, (std::vector<std::string>{"P9", "P10", "P11", "P12"}));
}

TEST_F(Referencias, CampoDemasiadoAnchoSeInformaYNoDesborda)
{
    char ref[300] = "A1";
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    EXPECT_TRUE(ref_siguiente(ref, 300));
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_NE(std::string(plat_caja_mostrada(0)->texto).find("ncars < 255"), std::string::npos);
    EXPECT_STREQ(ref, "A2");
}

TEST_F(Referencias, QuitaBlancosDeAmbosExtremos)
{
    char a[] = "  P 12  ", b[] = "   ", c[] = "X";
    ref_quita_blancos(a);
    ref_quita_blancos(b);
    ref_quita_blancos(c);
    EXPECT_STREQ(a, "P 12");
    EXPECT_STREQ(b, "");
    EXPECT_STREQ(c, "X");
}

}  // namespace
