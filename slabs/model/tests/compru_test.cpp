// The checks of the slab data as the hand-over is read: contour fixity,
// coordinate range and the hypothesis kinds that admit slab loads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "lccompru.h"
#include "lcrechazo.h"
#include "prueba_termina.h"
#include "prueba_informes.h"
#include "veassert.h"
#include "velkconf.h"

namespace {

class Comprobaciones : public PruebaRegistro {
protected:
    // the slab catalog's texts in the settings' language, as at a program's start
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;
    }
    void TearDown() override
    {
        Internacional.idioma = idioma_;
        PruebaRegistro::TearDown();
    }
    int32_t idioma_ = 0;
};

std::vector<lc_punto_prulos_t> contorno(const std::string &tipos, const std::vector<double> &coefs)
{
    std::vector<lc_punto_prulos_t> v(tipos.size());
    for (size_t i = 0; i < v.size(); i++) v[i].x = (double)i, v[i].y = 0, v[i].tipoLado = tipos[i], v[i].CoefEmp = coefs[i];
    return v;
}

TEST_F(Comprobaciones, EmpotramientoDeLosLadosDeUnContorno)
{
    struct Caso {
        const char *tipos;
        std::vector<double> coefs;
        double contorno;
        std::vector<double> esperado;
    } casos[] = {
        // each P finds H(0.8) forward and E(0.5) backward: min 0.5
        {"EPPH", {0.5, 1, 1, 0.8}, 1, {0.5, 0.5, 0.5, 0.8}},
        // the side before point 0 is the last: P at 0 sees E(0.3) forward and H(0.6) backward
        {"PEH", {1, 0.3, 0.6}, 1, {0.3, 0.3, 0.6}},
        {"PPPP", {1, 1, 1, 1}, 0.7, {0.7, 0.7, 0.7, 0.7}},
        {"EPH", {0.5, 1, 0.9}, 0.5, {0.25, 0.25, 0.45}},
        {"EPH", {0.5, 1, 0.9}, 0, {0, 0, 0}},
    };
    for (const Caso &c : casos) {
        auto v = contorno(c.tipos, c.coefs);
        EXPECT_EQ(termina([&] { lc_coef_empotramiento_contorno((uint16_t)v.size(), v.data(), c.contorno, 1); }), -1);
        for (size_t i = 0; i < v.size(); i++) EXPECT_DOUBLE_EQ(v[i].CoefEmp, c.esperado[i]) << c.tipos << " " << i;
    }
}

TEST_F(Comprobaciones, LadosQueElPreprocesadorNoPuedeDar)
{
    struct Caso {
        const char *tipos;
        std::vector<double> coefs;
        const char *en_razon;
    } casos[] = {
        {"EPPH", {0.5, 1, 0.8, 0.8}, "contorno 3, punto 3"},
        {"EXH", {0.5, 1, 0.8}, "Lado de tipo 'X' (E, H o P), contorno 3, punto 2"},
        {"ELH", {0.5, 1, 0.8}, "tipo 'L'"},
    };
    for (const Caso &c : casos) {
        auto v = contorno(c.tipos, c.coefs);
        EXPECT_EQ(termina([&] { lc_coef_empotramiento_contorno((uint16_t)v.size(), v.data(), 1, 3); }),
                  LC_RECHAZO_FICHERO)
            << c.tipos;
        EXPECT_NE(razon.find(c.en_razon), std::string::npos) << razon;
    }
}

// Plan = grid x deltas on an orthogonal grid at the origin: 327.66 m is
// 32766 cm and passes; 327.67 m is 32767 and fails; so do the negatives
// at -327.68 m.  On a grid turned 30 degrees the projection is what counts.
TEST_F(Comprobaciones, RangoDeCoordenadas)
{
    malla_losas_t m;
    memset(&m, 0, sizeof m);
    m.deltaX = m.deltaY = 0.01;   // a grid unit is a centimetre
    m.cos_alfa = m.sen_beta = m.Det = 1;
    struct Caso {
        double x, y;
        bool pasa;
    } casos[] = {
        {32766, 32766, true}, {32767, 0, false}, {0, 32767, false}, {-32767, -32767, true}, {-32768, 0, false},
    };
    for (const Caso &c : casos) {
        int r = termina([&] { lc_comprueba_rango_punto(c.x, c.y, &m); });
        EXPECT_EQ(r, c.pasa ? -1 : LC_RECHAZO_DATOS) << c.x << " " << c.y;
        if (!c.pasa) {
            EXPECT_NE(razon.find("Acerque la obra al origen"), std::string::npos) << razon;
        }
    }
    // far from the origin: the absolute position is projected
    m.BaseX = 300;
    EXPECT_EQ(termina([&] { lc_comprueba_rango_punto(3000, 0, &m); }), LC_RECHAZO_DATOS);
    EXPECT_NE(razon.find("(330.000, 0.000)"), std::string::npos) << razon;
    // 30 degrees: plan (x cos30, x sin30) projects on 'H' back to x and on 'V' to 0
    memset(&m, 0, sizeof m);
    m.deltaX = m.deltaY = 0.01;
    m.cos_alfa = std::cos(M_PI / 6), m.sen_alfa = 0.5, m.cos_beta = -0.5, m.sen_beta = std::cos(M_PI / 6);
    m.Det = 1;
    EXPECT_EQ(termina([&] { lc_comprueba_rango_punto(32766, 0, &m); }), -1);
    EXPECT_EQ(termina([&] { lc_comprueba_rango_punto(32767.5, 0, &m); }), LC_RECHAZO_DATOS);
}

TEST_F(Comprobaciones, CargasEnHipotesisQueNoLasAdmiten)
{
    EXPECT_EQ(termina([] { lc_comprueba_cargas_posibles('S', 1); }), -1);
    EXPECT_EQ(termina([] { lc_comprueba_cargas_posibles('3', 2); }), LC_RECHAZO_DATOS);
    EXPECT_NE(razon.find("en una hip\xA2tesis de tipo 3, que no admite cargas de losa (hip\xA2tesis 2)"), std::string::npos) << razon;
    EXPECT_EQ(termina([] { lc_comprueba_cargas_posibles('4', 5); }), LC_RECHAZO_DATOS);
    EXPECT_NE(razon.find("en una hip\xA2tesis de tipo 4, que no admite cargas de losa (hip\xA2tesis 5)"), std::string::npos) << razon;
}

}   // namespace
