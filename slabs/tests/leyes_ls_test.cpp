// Tests of the moment laws of LS.ley: a law read back field by field, the
// damaged laws refused, the law and its maxima freed, the calculated-slab
// check and the mesh's working file.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "losaley.h"
#include "losals.h"
#include "prueba_bytes_losas.h"
#include "prueba_informes.h"
#include "velkdir.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

const char *const OBRA = "\\OBRAS\\LEYES";

struct bytes_t {
    std::vector<uint8_t> b;
    void u8(unsigned v) { b.push_back((uint8_t)v); }
    void u16(unsigned v) { u8(v & 0xFF), u8(v >> 8); }
    void u32(uint32_t v) { u16(v & 0xFFFF), u16(v >> 16); }
    void f32(float v)
    {
        uint32_t x;
        std::memcpy(&x, &v, 4);
        u32(x);
    }
    void f64(double v)
    {
        uint8_t x[8];
        std::memcpy(x, &v, 8);
        b.insert(b.end(), x, x + 8);
    }
};

// One point of 66 bytes, its values from k.
void punto(bytes_t *o, int k)
{
    o->u32((uint32_t)(-125 + 100 * k));   // abscissa in hundredths
    o->u8(1), o->u8(0xFF), o->u8(1), o->u8(0);   // cut codes 1 and -1, the two flags
    for (int i = 0; i < 7; i++) o->f32(0.5f * (float)(i + k));
    o->u16(2);
    o->u16(1), o->u16(0), o->u16(65535), o->u16(3), o->u16(65535), o->u16(65535);
    for (int i = 0; i < 14; i++) o->u8(255 - i);
    o->u8('I'), o->u8(0);
}

class LeyesLs : public PruebaCatalogo {
protected:
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        vdir_crea_directorios_de_fichero(OBRA);
    }
    void TearDown() override
    {
        lc_libera_ley(&ley_);
        PruebaCatalogo::TearDown();
    }
    // Writes LS.ley and reads the law at pos; the reports it gave.
    BOOL lee(const std::vector<uint8_t> &b, uint32_t pos, std::vector<std::string> *cajas)
    {
        char *r = lc_nombre_fichero_ls(OBRA, "ley");
        graba_bytes(r, b);
        cad_libera(r);
        lc_libera_ley(&ley_);   // a law is freed before it is read again
        lc_fichero_ls_t *f = lc_abre_fichero_ls(OBRA, "ley", "rb");
        BOOL bien = FALSO;
        *cajas = prueba_informes([&] { bien = lc_lee_ley(&ley_, f, pos); });
        lc_cierra_fichero_ls(f);
        return bien;
    }
    lc_ley_t ley_{};
};

TEST_F(LeyesLs, LeyLeidaCampoACampo)
{
    bytes_t o;
    o.u32(0);   // four bytes before the law
    o.u16(1);
    o.f64(1.5), o.f64(-2.5), o.u16(10), o.u16(20), o.u16(3), o.u16(2);
    punto(&o, 0), punto(&o, 1);
    std::vector<std::string> cajas;
    ASSERT_TRUE(lee(o.b, 4, &cajas));
    EXPECT_TRUE(cajas.empty());
    ASSERT_EQ(ley_.numtrozos, 1);
    const lc_trozo_t &t = ley_.trozo[0];
    EXPECT_EQ(t.xTrozo, 1.5);
    EXPECT_EQ(t.yTrozo, -2.5);
    EXPECT_EQ(t.cantoOrg, 10);
    EXPECT_EQ(t.cantoExt, 20);
    EXPECT_EQ(t.alin, 3);
    ASSERT_EQ(t.numpuntos, 2);
    const lc_punto_ley_t &p = t.punto[1];
    EXPECT_EQ(p.abscisa, -25);
    EXPECT_EQ(p.CortarBarrasPos, 1);
    EXPECT_EQ(p.CortarBarrasNeg, -1);
    EXPECT_EQ(p.auxiliar, 1);
    EXPECT_EQ(p.articulado, 0);
    EXPECT_EQ(p.cuanNeg, 0.5f);
    EXPECT_EQ(p.cuanPos, 1.0f);
    EXPECT_EQ(p.cuanPosPre, 3.5f);
    EXPECT_EQ(p.losa, 2);
    EXPECT_EQ(p.losaIzq[0], 1);
    EXPECT_EQ(p.losaIzq[2], 65535);
    EXPECT_EQ(p.losaDer[0], 3);
    EXPECT_EQ(p.factorNeg[0], 255);
    EXPECT_EQ(p.factorPos[6], 255 - 13);
    EXPECT_EQ(p.IniContFin, 'I');
    EXPECT_EQ(lc_caracter_corte('I', &p), 'I');
    EXPECT_EQ(lc_caracter_corte('S', &p), 'D');

    // A law of one piece without points at the very end of the file.
    bytes_t v;
    v.u16(1), v.f64(0), v.f64(0), v.u16(0), v.u16(0), v.u16(0), v.u16(0);
    ASSERT_TRUE(lee(v.b, 0, &cajas));
    EXPECT_EQ(ley_.trozo[0].numpuntos, 0);
    // No position: an empty law, nothing read.
    ASSERT_TRUE(lee({}, LC_SIN_POSICION, &cajas));
    EXPECT_EQ(ley_.numtrozos, 0);
    EXPECT_EQ(ley_.trozo, nullptr);
}

TEST_F(LeyesLs, LeyesDanyadasSeRechazan)
{
    bytes_t sinTrozos;
    sinTrozos.u16(0), sinTrozos.b.resize(100);
    bytes_t muchos;
    muchos.u16(1), muchos.f64(0), muchos.f64(0), muchos.u16(0), muchos.u16(0), muchos.u16(0), muchos.u16(65535);
    muchos.b.resize(100);
    struct caso {
        std::vector<uint8_t> b;
        uint32_t pos;
        const char *que;
    } casos[] = {
        {std::vector<uint8_t>(40, 0), 41, "lectura tras el final"},
        {sinTrozos.b, 0, "ley sin tramos"},
        {muchos.b, 0, "puntos de una ley"},
    };
    for (const caso &c : casos) {
        std::vector<std::string> cajas;
        EXPECT_FALSE(lee(c.b, c.pos, &cajas)) << c.que;
        ASSERT_EQ(cajas.size(), 1u) << c.que;
        EXPECT_NE(cajas[0].find(c.que), std::string::npos) << cajas[0];
        EXPECT_NE(cajas[0].find("LS.ley"), std::string::npos) << cajas[0];
        EXPECT_EQ(ley_.trozo, nullptr);
    }
}

TEST_F(LeyesLs, LeyYMaximosLiberados)
{
    // An empty law with empty maxima.
    lc_maximos_t m{};
    EXPECT_TRUE(lc_libera_ley(&ley_, &m));
    // A law of two pieces with the maxima of both.
    ley_.numtrozos = 2;
    ley_.trozo = (lc_trozo_t *)mem_calloc(2, sizeof(lc_trozo_t));
    for (int i = 0; i < 2; i++) ley_.trozo[i].numpuntos = 1, ley_.trozo[i].punto = (lc_punto_ley_t *)mem_calloc(1, sizeof(lc_punto_ley_t));
    m.numTrozos = 2;
    m.maximosTrozo = (lc_maximos_trozo_t *)mem_calloc(2, sizeof(lc_maximos_trozo_t));
    m.maximosTrozo[0].numMaximos = 3, m.maximosTrozo[0].listaMaximos = (double *)mem_calloc(3, sizeof(double));
    EXPECT_TRUE(lc_libera_ley(&ley_, &m));
    EXPECT_EQ(ley_.numtrozos, 0);
    EXPECT_EQ(m.maximosTrozo, nullptr);
    // An empty law with maxima that still hold pieces: refused, all freed.
    m.numTrozos = 2;
    m.maximosTrozo = (lc_maximos_trozo_t *)mem_calloc(2, sizeof(lc_maximos_trozo_t));
    std::vector<std::string> cajas = prueba_informes([&] { EXPECT_FALSE(lc_libera_ley(&ley_, &m)); });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(m.numTrozos, 0);
    EXPECT_EQ(m.maximosTrozo, nullptr);
    // A count without its list.
    ley_.numtrozos = 1;
    ley_.trozo = (lc_trozo_t *)mem_calloc(1, sizeof(lc_trozo_t));
    m.numTrozos = 1;
    m.maximosTrozo = (lc_maximos_trozo_t *)mem_calloc(1, sizeof(lc_maximos_trozo_t));
    m.maximosTrozo[0].numMaximos = 2;
    cajas = prueba_informes([&] { EXPECT_FALSE(lc_libera_ley(&ley_, &m)); });
    EXPECT_EQ(cajas.size(), 1u);
}

TEST_F(LeyesLs, LosaDeCalculoYFicheroDeTrabajoDeLaMalla)
{
    lc_datos_malla_t d{};
    d.numdelosas = 3, d.numdelosas_de_calculo = 2;
    EXPECT_EQ(lc_comprueba_losa_de_calculo(0, &d), 0);
    EXPECT_EQ(lc_comprueba_losa_de_calculo(1, &d), 1);
    std::vector<std::string> cajas = prueba_informes([&] { EXPECT_EQ(lc_comprueba_losa_de_calculo(2, &d), -1); });
    EXPECT_EQ(cajas.size(), 1u);

    FILE *f = lc_abre_fichero_ag(OBRA, 7, "wb");
    ASSERT_NE(f, nullptr);
    fputs("x", f);
    lc_fclose(f);
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("OBRAS/LEYES.TMP/MA007.AG")), "x");
}

}  // namespace

// The diagnostic listing of a law: the head with the piece's maxima in
// metres, the printer codes, the column head (with the ordinates' columns
// when they are given) and one line a point, every field as the listing
// lays it out; without maxima or ordinates neither appears.
TEST(ListadoLey, CadaPuntoEnSuLineaConSusRepartosYCortes)
{
    lc_punto_ley_t p[2] = {};
    p[0].abscisa = 0, p[0].CortarBarrasPos = -1, p[0].CortarBarrasNeg = -2, p[0].IniContFin = 'I';
    p[0].losa = 3, p[0].factorPos[0] = 255, p[0].factorNeg[0] = 51;
    for (int k = 0; k < 3; k++) p[0].losaIzq[k] = p[0].losaDer[k] = 0xFFFF;
    p[0].losaIzq[0] = 2, p[0].factorPos[1] = 51;   // the nearest left neighbour takes a fifth
    p[1].abscisa = 125, p[1].cuanPos = 2.5f, p[1].cuanNeg = -1.25f, p[1].IniContFin = 'F', p[1].articulado = 1;
    p[1].auxiliar = 1, p[1].CortarBarrasPos = 1, p[1].CortarBarrasNeg = 5, p[1].losa = 3;
    for (int k = 0; k < 3; k++) p[1].losaIzq[k] = p[1].losaDer[k] = 0xFFFF;
    lc_trozo_t trozo{};
    trozo.alin = 7, trozo.numpuntos = 2, trozo.punto = p;
    lc_ley_t ley{1, &trozo};
    double lista[2] = {50.0, 112.0};
    lc_maximos_trozo_t mt{2, lista};
    lc_maximos_t maximos{1, &mt};
    const double ord0[4] = {0.5, 0.25, -1.0, 0.0};
    const double *ordenadas[1] = {ord0};

    char *texto = NULL;
    size_t tam = 0;
    FILE *f = open_memstream(&texto, &tam);
    ASSERT_NE(f, nullptr);
    lc_imprime_ley(f, &ley, &maximos, ordenadas);
    lc_imprime_ley(f, &ley);
    fclose(f);
    const std::string s(texto, tam);
    free(texto);

    const std::string cabeza =
        "   abscisa cuanPos  cuanNeg  cuanPosM cuanNegM  cortAbs PosPre NegPre losaIzq losa  losaDer ICF A"
        "             factorPos                             factorNeg           CPos CNeg Aux.";
    const std::string p0 = "  0)  0.00        0        0        0        0        0        0        0 "
                           " -1 -1  2 [ 3] -1 -1 -1 I   "
                           "  -    -  0.20 [1.00]   -    -    -  "
                           "  -    -    -  [0.20]   -    -    -  "
                           "D -   ";
    const std::string p1 = "  1)  1.25   2.5000  -1.2500        0        0        0        0        0 "
                           " -1 -1 -1 [ 3] -1 -1 -1 F X "
                           "  -    -    -  [0.00]   -    -    -  "
                           "  -    -    -  [0.00]   -    -    -  "
                           "I ? X ";
    const std::string esperado = "\nLEY (2 puntos)  Alin: 7  Maximos:  0.50   1.12  \x1b&k2S" + cabeza +
                                 " Ord. OrdMin.\n" + p0 + "  0.5000   0.2500 \n" + p1 + " -1.0000   0.0000 \n\x1b&k0S" +
                                 "\nLEY (2 puntos)  Alin: 7\x1b&k2S" + cabeza + "\n" + p0 + "\n" + p1 + "\n\x1b&k0S";
    EXPECT_EQ(s, esperado);
}
