// Tests of the job options row: the groups offered by concrete code, the
// box offered again while the pointer stays over the drawing zone, and the
// row ending after a cancel.
#include "opa.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entestad.h"
#include "obra.h"
#include "prueba_planta.h"
#include "vdefobra.h"

namespace {

int16_t s_zona = ENTE_ZONA_DIBUJO;
int16_t zona() { return s_zona; }
std::vector<int16_t> s_respuestas;
std::vector<int16_t> s_ofrecidas;
int16_t caja(const char *, int16_t n, const char *[])
{
    s_ofrecidas.push_back(n);
    if (s_respuestas.empty()) return 0;
    const int16_t r = s_respuestas.front();
    s_respuestas.erase(s_respuestas.begin());
    if (s_respuestas.empty()) s_zona = ENTE_ZONA_MENU;   // the pointer leaves after the last dialog
    return r;
}

class Opciones : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        ente_shell_t sh = {};
        sh.zona_pulsacion = zona;
        ente_registra(&sh);
        opa_pon_caja(caja);
        s_zona = ENTE_ZONA_DIBUJO;
        s_respuestas.clear();
        s_ofrecidas.clear();
    }
    void TearDown() override
    {
        opa_pon_caja(NULL);
        ente_reinicia();
        PruebaPlanta::TearDown();
    }
};

TEST_F(Opciones, GruposPorNorma)
{
    const char *t[OPA_NUM_GRUPOS] = {};
    vdefObra.normaHorm = 1;
    EXPECT_EQ(opa_grupos(&vdefObra, t), 14);
    EXPECT_STREQ(t[2], "#1739#");
    EXPECT_STREQ(t[13], "#377#");
    vdefObra.normaHorm = 5;
    EXPECT_EQ(opa_grupos(&vdefObra, t), 15);
    EXPECT_STREQ(t[14], "#378#");
}

TEST_F(Opciones, SeOfreceOtraVezMientrasElPunteroSigueEnElDibujo)
{
    vdefObra.normaHorm = 1;
    s_respuestas = {3, 6};
    EXPECT_EQ(opa_opciones('1', 23, planta()), -1);
    EXPECT_EQ(s_ofrecidas, (std::vector<int16_t>{14, 14}));
    s_zona = ENTE_ZONA_DIBUJO;
    s_ofrecidas.clear();
    EXPECT_EQ(opa_opciones('1', 23, planta()), -1);   // cancelled at once
    EXPECT_EQ(s_ofrecidas.size(), 1u);
    EXPECT_EQ(opa_opciones('1', -1, planta()), -1);
    EXPECT_EQ(s_ofrecidas.size(), 1u);
}

}  // namespace
