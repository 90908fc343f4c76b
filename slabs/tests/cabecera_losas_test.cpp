// Tests of the whole job slab header: the tables after the calculated-slab
// flags, the rectangular-slab marks, the design code check and the header
// cut at every byte.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "losals.h"
#include "prueba_bytes_losas.h"
#include "prueba_informes.h"
#include "velkdir.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

const char *const OBRA = "\\OBRAS\\CABECERA";

// The header as the model writer lays it out, after 12 bytes of a mesh
// record stand-in: one group of 3 storeys and one mesh of two slabs, the
// second not calculated.
struct cabecera_t {
    std::vector<uint8_t> b;
    void u16(unsigned v) { b.push_back((uint8_t)v), b.push_back((uint8_t)(v >> 8)); }
    void u32(uint32_t v)
    {
        for (int i = 0; i < 4; i++) b.push_back((uint8_t)(v >> (8 * i)));
    }
    void f64(double v)
    {
        uint8_t x[8];
        std::memcpy(x, &v, 8);
        b.insert(b.end(), x, x + 8);
    }
};

const uint32_t kInicio = 12;

cabecera_t cabecera(unsigned norma = 3, std::vector<unsigned> sueltas = {0, 4}, unsigned modos = 0,
                    unsigned direcciones = 0, unsigned porDireccion = 0)
{
    cabecera_t c;
    c.b.assign(kInicio, 0xEE);
    c.u16(2), c.u16(modos), c.u16(1), c.u16(direcciones), c.u16(porDireccion);   // items 1-5
    c.u16(7), c.u16(norma), c.u16(1);                                           // 6-8
    c.u16(1), c.f64(1.5);                                                       // 9, 10
    for (unsigned t = 1; t <= 5; t++) c.u16(t);                                 // 11
    c.u16(74), c.u16(1);                                                        // 12, 13
    c.u16(0), c.u16(3), c.u16(0), c.u16(1);                                     // 14, 15
    c.u32(0), c.u32(30), c.u32(0), c.u32(10), c.u16(0), c.u16(2);               // 16-18
    c.u32(0), c.u32(5), c.u32(15), c.u32(20);                                   // 19
    c.b.push_back('S'), c.b.push_back('N');                                     // 20
    c.u32(20), c.u32(2), c.u32(99);                                             // 21-23
    for (unsigned s : sueltas) c.u16(s);                                        // 24
    return c;
}

class CabeceraLosas : public PruebaCatalogo {
protected:
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        vdir_crea_directorios_de_fichero(OBRA);
    }
    void TearDown() override
    {
        lc_libera_cabecera_losas(&d_);
        mem_free(rect_);
        PruebaCatalogo::TearDown();
    }
    void escribe(const std::vector<uint8_t> &ali)
    {
        for (const char *ext : {"ali", "idx"}) {
            char *r = lc_nombre_fichero_ls(OBRA, ext);
            graba_bytes(r, ext[0] == 'a' ? ali : std::vector<uint8_t>{(uint8_t)kInicio, 0, 0, 0});
            cad_libera(r);
        }
    }
    // Reads the header of the files; the reports it gave.
    BOOL lee(BOOL conRect, int32_t norma, std::vector<std::string> *cajas = nullptr)
    {
        lc_libera_cabecera_losas(&d_);
        mem_free(rect_);
        rect_ = nullptr;
        lc_fichero_ls_t *ali = lc_abre_fichero_ls(OBRA, "ali", "rb"), *idx = lc_abre_fichero_ls(OBRA, "idx", "rb");
        BOOL r = FALSO;
        std::vector<std::string> c =
            prueba_informes([&] { r = lc_lee_cabecera_losas(ali, idx, conRect ? &rect_ : nullptr, &d_, norma); });
        if (cajas != nullptr) *cajas = c;
        lc_cierra_fichero_ls(ali);
        lc_cierra_fichero_ls(idx);
        return r;
    }
    lc_datos_losas_t d_{};
    lc_datos_losa_rect_t *rect_ = nullptr;
};

TEST_F(CabeceraLosas, CabeceraEnteraConLaColaYLasLosasRectangulares)
{
    cabecera_t c = cabecera();
    const uint32_t posRect = (uint32_t)c.b.size();
    c.u16(1), c.f64(4.5), c.u16(0), c.f64(0.0);   // item 25
    escribe(c.b);
    ASSERT_TRUE(lee(CIERTO, 3));
    EXPECT_EQ(d_.norma, 3);
    EXPECT_EQ(d_.dato2, 7);
    EXPECT_EQ(d_.conSismo, 1);
    EXPECT_EQ(d_.numMallas, 1);
    EXPECT_EQ(d_.numLosas, 2);
    ASSERT_NE(d_.nudosPorPlantaGrupo, nullptr);
    EXPECT_EQ(d_.nudosPorPlantaGrupo[0], 20u);
    EXPECT_EQ(d_.nudosAnyadidosMalla[0], 2u);
    EXPECT_EQ(d_.numNudosGenerales, 99u);
    EXPECT_EQ(d_.numSueltasMalla[0], 0);
    EXPECT_EQ(d_.numSueltasMalla[1], 4);
    EXPECT_EQ(d_.posLosasRect, posRect);
    ASSERT_NE(rect_, nullptr);
    EXPECT_EQ(rect_[0].losa_rectangular, 1);
    EXPECT_EQ(rect_[0].luz_menor, 4.5);
    EXPECT_EQ(rect_[1].losa_rectangular, 0);
    EXPECT_EQ(lc_numHipRealDinamicas(&d_), 0u);

    // Without the table the same file reads, and so does one cut before it.
    ASSERT_TRUE(lee(FALSO, 3));
    EXPECT_EQ(rect_, nullptr);
    EXPECT_EQ(d_.posLosasRect, posRect);
    c.b.resize(posRect);
    escribe(c.b);
    EXPECT_TRUE(lee(FALSO, 3));
    std::vector<std::string> cajas;
    EXPECT_FALSE(lee(CIERTO, 3, &cajas));
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("losas rectangulares"), std::string::npos) << cajas[0];
    EXPECT_EQ(rect_, nullptr);
    EXPECT_EQ(d_.numSueltasMalla, nullptr);   // a refusal leaves the record empty
}

TEST_F(CabeceraLosas, OtraNormaSeRechazaAntesDeLasTablas)
{
    cabecera_t c = cabecera(3);
    escribe(c.b);
    std::vector<std::string> cajas;
    EXPECT_FALSE(lee(FALSO, 2, &cajas));
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("norma 3 y la obra usa la norma 2"), std::string::npos) << cajas[0];
    EXPECT_EQ(d_.indiceH, nullptr);
    // Cut right after the code: still the code that is named, no table read.
    c.b.resize(kInicio + 14);
    escribe(c.b);
    EXPECT_FALSE(lee(FALSO, 2, &cajas));
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("norma 3"), std::string::npos) << cajas[0];
    // Without a code to compare (the floor program), the header reads.
    escribe(cabecera(3).b);
    EXPECT_TRUE(lee(FALSO, 0));
}

// Cut at every byte of the header and the tail, each read is refused with
// one report and leaves nothing allocated; a decreasing loose-bar table too.
TEST_F(CabeceraLosas, CabeceraCortadaEnCadaCampoYTablaDecreciente)
{
    cabecera_t c = cabecera();
    c.u16(1), c.f64(4.5), c.u16(0), c.f64(0.0);
    for (size_t n = kInicio; n < c.b.size(); n++) {
        escribe(std::vector<uint8_t>(c.b.begin(), c.b.begin() + (long)n));
        std::vector<std::string> cajas;
        EXPECT_FALSE(lee(CIERTO, 3, &cajas)) << n;
        EXPECT_EQ(cajas.size(), 1u) << n;
        EXPECT_EQ(rect_, nullptr) << n;
        EXPECT_EQ(d_.seCalculaLosa, nullptr) << n;
    }
    escribe(cabecera(3, {4, 0}).b);
    std::vector<std::string> cajas;
    EXPECT_FALSE(lee(FALSO, 3, &cajas));
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("barras sueltas de las mallas"), std::string::npos) << cajas[0];
}

TEST_F(CabeceraLosas, HipotesisRealesDinamicas)
{
    escribe(cabecera(3, {0, 4}, 2, 2, 3).b);
    ASSERT_TRUE(lee(FALSO, 3));
    EXPECT_EQ(lc_numHipRealDinamicas(&d_), 6u);
}

}  // namespace
