// Tests of the result readers by point: the byte positions of both readers
// over a file whose double i holds the value i, the block that ends exactly
// at the end of the file, and the refusals of a position or block that
// lies outside the file (a warning naming the file, zeros, FALSO) and of a
// hypothesis or point out of range.
#include "velkfrnt.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "prueba_datos.h"
#include "prueba_informes.h"
#include "velkio.h"

#define MODULO_FUENTE "velkfrnt_test"

namespace {

const char *const FICHERO = "\\usr\\VELK\\FRT.EHP";
const char *const RUTA = "usr/VELK/FRT.EHP";

class LectoresPunto : public PruebaCajas {
protected:
    // A file of `num` doubles, double i holding i.
    FILE *abre(int num)
    {
        std::string s;
        for (int i = 0; i < num; i++) s += prueba_le64(i);
        UnidadPrueba::escribe(unidad.en(RUTA), s);
        f = lc_fopen(FICHERO, "rb", MODULO_FUENTE, __LINE__);
        return f;
    }
    void TearDown() override
    {
        if (f != NULL) lc_fclose(f);
        PruebaCajas::TearDown();
    }
    FILE *f = NULL;
};

TEST_F(LectoresPunto, UnaHipotesisDeUnPuntoSeLeeDeSuPosicion)
{
    struct {
        uint16_t hip, numhip, punto, n, pos;
        int primero;   // index of the first double read
    } casos[] = {
        {0, 1, 0, 6, 0, 0},
        {0, 3, 0, 6, 0, 0},
        {2, 3, 0, 6, 0, 12},            // 6 x hip
        {1, 3, 1, 6, 0, 24},            // 3 x 6 x 1 + 6
        {0, 2, 0, 6, 12, 24},           // 2 x 12
        {1, 2, 2, 6, 6, 2 * (6 + 12) + 6},
        {0, 1, 3, 8, 0, 24},            // 8 values a point
    };
    abre(200);
    for (const auto &c : casos) {
        std::vector<double> v(c.n, -1.0);
        ASSERT_EQ(fr_lee_valores_hip_punto(c.hip, c.numhip, c.punto, c.n, 4, c.pos, v.data(), f, 0, 0, 0), CIERTO);
        for (int k = 0; k < c.n; k++) EXPECT_EQ(v[k], c.primero + k) << "hip " << c.hip << " punto " << c.punto;
    }
}

TEST_F(LectoresPunto, TodasLasHipotesisDeUnPuntoSeLeenSeguidas)
{
    abre(60);
    // two hypotheses, six values, first position 12, point 1: 12 doubles from byte 288
    std::vector<double> v(12, -1.0);
    ASSERT_EQ(fr_lee_valores_punto(2, 1, 6, 2, 12, v.data(), f), CIERTO);
    for (int k = 0; k < 12; k++) EXPECT_EQ(v[k], 36 + k);
}

TEST_F(LectoresPunto, UnBloqueQueAcabaEnElFinalDelFicheroSeLee)
{
    abre(48);
    std::vector<double> v(12, -1.0);
    ASSERT_EQ(fr_lee_valores_punto(2, 1, 6, 2, 12, v.data(), f), CIERTO);
    EXPECT_EQ(v[11], 47);
    double u[6];
    ASSERT_EQ(fr_lee_valores_hip_punto(1, 2, 1, 6, 2, 12, u, f, 0, 0, 0), CIERTO);
    EXPECT_EQ(u[5], 47);
}

TEST_F(LectoresPunto, UnBloqueFueraDelFicheroSeRechazaNombrandoElFichero)
{
    abre(47);   // one double short of point 1
    struct {
        const char *caso;
        std::function<BOOL(double *)> lee;
    } casos[] = {
        {"todas las hipotesis, un doble de menos", [&](double *v) { return fr_lee_valores_punto(2, 1, 6, 2, 12, v, f); }},
        {"una hipotesis, un doble de menos",
         [&](double *v) { return fr_lee_valores_hip_punto(1, 2, 1, 6, 2, 12, v, f, 0, 0, 0); }},
        {"posicion negativa", [&](double *v) { return fr_lee_valores_punto(2, 0, 6, 2, -1, v, f); }},
        {"posicion negativa, una hipotesis",
         [&](double *v) { return fr_lee_valores_hip_punto(0, 2, 0, 6, 2, -6, v, f, 0, 0, 0); }},
        {"posicion enorme", [&](double *v) { return fr_lee_valores_punto(60000, 0, 6, 2, INT32_MAX, v, f); }},
    };
    for (const auto &c : casos) {
        std::vector<double> v(6 * 60000, -1.0);
        BOOL r = CIERTO;
        std::vector<std::string> avisos = prueba_informes([&] { r = c.lee(v.data()); });
        EXPECT_EQ(r, FALSO) << c.caso;
        ASSERT_EQ(avisos.size(), 1u) << c.caso;
        EXPECT_NE(avisos[0].find("FRT.EHP"), std::string::npos) << avisos[0];
        EXPECT_EQ(v[0], 0.0) << c.caso;
        EXPECT_EQ(v[5], 0.0) << c.caso;
    }
    // the file is still usable afterwards
    double u[6];
    EXPECT_EQ(fr_lee_valores_hip_punto(0, 1, 0, 6, 1, 0, u, f, 0, 0, 0), CIERTO);
    EXPECT_EQ(u[5], 5);
}

TEST_F(LectoresPunto, UnaHipotesisOUnPuntoFueraDeRangoSeRechaza)
{
    abre(200);
    double v[12] = {-1, -1, -1, -1, -1, -1};
    BOOL r = CIERTO;
    std::vector<std::string> avisos = prueba_informes([&] { r = fr_lee_valores_hip_punto(3, 3, 0, 6, 2, 0, v, f, 0, 0, 0); });
    EXPECT_EQ(r, FALSO);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_THAT(avisos[0], Informe("hip < numhiptotal"));
    EXPECT_EQ(v[0], 0.0);
    avisos = prueba_informes([&] { r = fr_lee_valores_hip_punto(0, 3, 2, 6, 2, 0, v, f, 0, 0, 0); });
    EXPECT_EQ(r, FALSO);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_THAT(avisos[0], Informe("punto < num_puntos"));
    avisos = prueba_informes([&] { r = fr_lee_valores_punto(2, 2, 6, 2, 0, v, f); });
    EXPECT_EQ(r, FALSO);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_THAT(avisos[0], Informe("punto < num_puntos"));
}

}  // namespace
