// Tests of the rectangular-slab mark read from the mesh list.
#include "losarect.h"

#include <gtest/gtest.h>

#include <string>

#include "prueba_informes.h"
#include "velkconf.h"
#include "velkio.h"
#include "velktxt.h"

namespace {

class Losarect : public PruebaCajas {
protected:
    void TearDown() override
    {
        Internacional.norma = norma_;
        PruebaCajas::TearDown();
    }
    // Reads one mark of a list holding texto, then the line "FIN" that follows.
    BOOL lee(const std::string &texto, int norma, char tipo, BOOL malla, uint16_t *rect, double *luz,
             std::string *siguiente)
    {
        Internacional.norma = norma;
        UnidadPrueba::escribe(unidad.en("ARMMALL.TMP"), texto + "FIN\r\n");
        FILE *f = lc_fopen("\\ARMMALL.TMP", "rb", "prueba (LOSAS)", __LINE__);
        BOOL r = lc_lee_losa_rectangular(f, tipo, malla, 4, rect, luz);
        char linea[64] = "";
        if (r) txt_lee_linea(f, linea, sizeof linea);
        *siguiente = linea;
        lc_fclose(f);
        return r;
    }
    int32_t norma_ = Internacional.norma;
};

TEST_F(Losarect, MarcaYLuzSegunLaLosaYLaNorma)
{
    struct caso {
        const char *texto;
        int norma;
        char tipo;
        BOOL malla;
        uint16_t rect;
        double luz;
    } casos[] = {
        {"R\r\n4.5\r\n", 3, 'L', CIERTO, 1, 4.5},
        {"R\r\n24.99\r\n", 6, 'L', CIERTO, 1, 24.99},
        {"R\r\n4.5\r\n", 2, 'L', CIERTO, 0, 0.},   // code 2: span read, mark dropped
        {"R\r\n4.5\r\n", 1, 'L', CIERTO, 0, 0.},
        {"G\r\n", 5, 'L', CIERTO, 0, 0.},
        {"", 3, 'R', CIERTO, 0, 0.},                // a waffle reads no line
        {"", 3, 'L', FALSO, 0, 0.},                 // nor a slab of another mesh
    };
    for (const caso &c : casos) {
        uint16_t rect = 9;
        double luz = -1.;
        std::string siguiente;
        ASSERT_TRUE(lee(c.texto, c.norma, c.tipo, c.malla, &rect, &luz, &siguiente)) << lc_motivo_losa_rectangular();
        EXPECT_EQ(rect, c.rect) << c.texto << c.norma;
        EXPECT_EQ(luz, c.luz) << c.texto << c.norma;
        EXPECT_EQ(siguiente, "FIN") << c.texto << c.norma;   // the list stays in step
    }
}

TEST_F(Losarect, MarcasYLucesMalasSeRechazanNombrandoLaLosa)
{
    struct caso {
        const char *texto;
        int norma;
        const char *motivo;
    } casos[] = {
        {"X\r\n", 3, "mark 'X'"},
        {"R\r\n25\r\n", 3, "span 25"},
        {"R\r\n-1\r\n", 6, "span -1"},
        {"R\r\n25\r\n", 2, "span 25"},   // refused under every code
        {"G\r\n", 8, "code 8"},
    };
    for (const caso &c : casos) {
        uint16_t rect = 9;
        double luz = -1.;
        std::string siguiente;
        EXPECT_FALSE(lee(c.texto, c.norma, 'L', CIERTO, &rect, &luz, &siguiente)) << c.texto;
        EXPECT_EQ(rect, 0);
        EXPECT_EQ(luz, 0.);
        std::string m = lc_motivo_losa_rectangular();
        EXPECT_NE(m.find("slab 4"), std::string::npos) << m;
        EXPECT_NE(m.find(c.motivo), std::string::npos) << m;
    }
}

}  // namespace
