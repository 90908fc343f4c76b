// Tests of the separation marks: where a mark lies and its symbol's far
// corner on the alignment for any separation, the stored form (no marks and
// no separation word with separation 0, golden bytes of one mark), and a
// mark written into a reinforcement file and read back.
#include "sepnegfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "escrarm.h"
#include "igunegvt.h"
#include "lectarm.h"
#include "prueba_bytes.h"

namespace {

class Marcas : public ::testing::Test {
protected:
    uint8_t separacion_ = 0;
    void SetUp() override
    {
        separacion_ = ignf_separacion_cm();
        snf_libera();
    }
    void TearDown() override
    {
        snf_libera();
        ignf_asigna_separacion_cm(separacion_);
    }
    static std::string f32(float v)
    {
        std::string s(4, '\0');
        std::memcpy(&s[0], &v, 4);
        return s;
    }
};

// The mark lies one sixth of the element from the group's support, the
// separation away from the alignment on the asked side, and its symbol
// ends on the alignment.
TEST_F(Marcas, SimboloTerminaEnLaAlineacion)
{
    const punto_t P = {1.0, 2.0};
    const double L = 6.0, ang = 0.3, c = std::cos(ang), s = std::sin(ang);
    for (uint8_t sep : {5, 10, 25, 100})
        for (int lado : {1, 2})
            for (BOOL despues : {CIERTO, FALSO}) {
                ignf_asigna_separacion_cm(sep);
                snf_libera();
                snf_marca(&P, L, c, s, lado, despues);
                ASSERT_EQ(snf_num_marcas(), 1u);
                const double d = despues ? 1.0 : 5.0;
                const punto_t M = {P.x + d * c, P.y + d * s};
                punto_t p0, p1, p2, p3, p4;
                ASSERT_TRUE(snf_geometria(1, &p0, &p1, &p2, &p3, &p4));
                EXPECT_NEAR(p3.x, M.x, 1e-6) << (int)sep << " " << lado;
                EXPECT_NEAR(p3.y, M.y, 1e-6) << (int)sep << " " << lado;
                // the mark point off the alignment by the separation, on the side asked
                const double lat = -(p0.x - M.x) * s + (p0.y - M.y) * c;
                EXPECT_NEAR(std::fabs(lat), sep / 100.0, 1e-6);
                EXPECT_EQ(lat < 0, lado == 1) << (int)sep;
                // a diamond: p2 and p4 either side of the stem at h from p1
                const double h = sep / 200.0;
                EXPECT_NEAR(std::hypot(p2.x - p1.x, p2.y - p1.y), h, 1e-6);
                EXPECT_NEAR(p2.x + p4.x, 2 * p1.x, 1e-9);
                EXPECT_NEAR(p2.y + p4.y, 2 * p1.y, 1e-9);
            }
    EXPECT_FALSE(snf_geometria(2, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(snf_dato(0, nullptr, nullptr, nullptr));
}

TEST_F(Marcas, SeparacionCeroSinMarcasNiPalabra)
{
    ignf_asigna_separacion_cm(0);
    const punto_t P = {0, 0};
    snf_marca(&P, 3.0, 1.0, 0.0, 1, CIERTO);
    EXPECT_EQ(snf_num_marcas(), 0u);
    EXPECT_EQ(escribe(snf_escr_sepneg), u16(0));
}

TEST_F(Marcas, BytesDeUnaMarca)
{
    ignf_asigna_separacion_cm(25);
    snf_anyade(1.5, -2.25, 0.6f, -0.8f);
    EXPECT_EQ(escribe(snf_escr_sepneg), u16(1) + f64(1.5) + f64(-2.25) + f32(0.6f) + f32(-0.8f) + u16(25));
}

// Through the group's reinforcement file: the point exactly, the direction
// to float precision, the separation value with it.
TEST_F(Marcas, EscritaYLeidaConElFicheroDeArmado)
{
    ignf_asigna_separacion_cm(40);
    const punto_t P = {3.1, 7.7};
    snf_marca(&P, 4.2, std::cos(1.1), std::sin(1.1), 2, FALSO);
    punto_t q;
    double a, b;
    ASSERT_TRUE(snf_dato(1, &q, &a, &b));
    FILE *f = std::tmpfile();
    escrarm_graba_aru_fichero(NULL, f, snf_escr_sepneg);
    snf_libera();
    ignf_asigna_separacion_cm(0);
    std::rewind(f);
    array_t *alivtas = lectarm_lee_aru_fichero(f, CIERTO);
    std::fclose(f);
    EXPECT_EQ(alivtas, nullptr);
    ASSERT_EQ(snf_num_marcas(), 1u);
    punto_t q2;
    double a2, b2;
    ASSERT_TRUE(snf_dato(1, &q2, &a2, &b2));
    EXPECT_EQ(q2.x, q.x);
    EXPECT_EQ(q2.y, q.y);
    EXPECT_EQ((float)a2, (float)a);
    EXPECT_EQ((float)b2, (float)b);
    EXPECT_EQ(ignf_separacion_cm(), 40);
}

}   // namespace
