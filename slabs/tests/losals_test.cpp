// Tests of the job slab files reader: the version record's check kinds
// (current, old one-entry form, short record, entries 2 and 3 changed), the
// calculated-slab flags of a mesh, alignments without tables and with
// pointer and grid-index elements, plan-grid conversions both ways, the cut
// limits of a law piece and the ground-modulus rule of a mesh.
#include "losaley.h"
#include "losals.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "losarcom.h"
#include "prueba_informes.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkstr.h"

namespace {

const char *const OBRA = "\\OBRAS\\LOSAS";

class Losals : public PruebaCatalogo {
protected:
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        vdir_crea_directorios_de_fichero(OBRA);
    }
    void escribe(const char *ext, const std::vector<uint8_t> &b)
    {
        char *ruta = lc_nombre_fichero_ls(OBRA, ext);
        FILE *f = lc_fopen_sin_control(ruta, "wb");
        cad_libera(ruta);
        ASSERT_NE(f, nullptr);
        if (!b.empty()) fwrite(b.data(), 1, b.size(), f);
        fclose(f);
    }
    void escribe_version(const std::vector<uint16_t> &v)
    {
        std::vector<uint8_t> b;
        for (uint16_t x : v) b.push_back((uint8_t)(x & 0xFF)), b.push_back((uint8_t)(x >> 8));
        escribe("ver", b);
    }
    // The kinds 0..10 that pass, as a string of 11 '1'/'0'.
    static std::string pasan()
    {
        std::string r;
        for (int t = 0; t <= 10; t++) r += lc_comprueba_version_ls(OBRA, t) ? '1' : '0';
        return r;
    }
};

TEST_F(Losals, ComprobacionDeVersiones)
{
    EXPECT_EQ(pasan(), "00000000000");   // no LS.ver
    std::vector<uint16_t> actual(lc_version_ls_actual, lc_version_ls_actual + 8);
    escribe_version(actual);
    EXPECT_EQ(pasan(), "11111111111");
    escribe_version({1});   // old form: every entry 1
    EXPECT_EQ(pasan(), "00001110010");
    std::vector<uint16_t> otra = actual;
    otra[2]++, otra[3]++;
    escribe_version(otra);
    EXPECT_EQ(pasan(), "00110011111");
    escribe_version({2, 4, 1});   // short record
    EXPECT_EQ(pasan(), "00000000000");
    std::vector<std::string> cajas = prueba_informes([] { EXPECT_FALSE(lc_comprueba_version_ls(OBRA, 11)); });
    EXPECT_EQ(cajas.size(), 1u);
}

TEST_F(Losals, LosasDeCalculoDeUnaMalla)
{
    struct caso {
        const char *flags;
        int r;
    } casos[] = {{"SSS", 3}, {"SNN", 1}, {"NSS", -1}, {"SNS", -1}, {"SXN", -1}, {"S", 1}};
    for (const caso &c : casos) EXPECT_EQ(lc_num_losas_de_calculo(0, (uint32_t)strlen(c.flags), c.flags), c.r) << c.flags;
    EXPECT_EQ(lc_num_losas_de_calculo(2, 2, "NNSN"), 1);
}

TEST_F(Losals, AlineacionesYCoordenadas)
{
    // An empty alignment, then one of three elements: grid index 515, a
    // pointer 515 (coordinate 3, marked) and a pointer 3 (coordinate 3).
    std::vector<uint8_t> b = {0, 0, 0, 0, 3, 0};
    const uint8_t elems[3][8] = {{7, 0, 0, 0, 1, 1, 0x03, 0x02}, {8, 0, 0, 0, 2, 0, 0x03, 0x02}, {9, 0, 0, 0, 3, 0, 3, 0}};
    for (const auto &e : elems) b.insert(b.end(), e, e + 8);
    b.push_back(4), b.push_back(0);
    for (int i = 0; i < 4; i++) {
        double d = 0.5 + i;
        uint8_t x[8];
        memcpy(x, &d, 8);
        b.insert(b.end(), x, x + 8);
    }
    escribe("ali", b);
    lc_fichero_ls_t *f = lc_abre_fichero_ls(OBRA, "ali", "rb");
    ASSERT_NE(f, nullptr);
    lc_alineacion_t a;
    uint32_t fin = 0;
    ASSERT_TRUE(lc_lee_alineacion(f, 0, &a, &fin));
    EXPECT_EQ(a.numElems, 0);
    EXPECT_EQ(a.pElemAlin, nullptr);
    EXPECT_EQ(a.coord, nullptr);
    EXPECT_EQ(fin, 4u);
    lc_libera_alineacion(&a);
    ASSERT_TRUE(lc_lee_alineacion(f, 4, &a, &fin));
    EXPECT_EQ(fin, (uint32_t)b.size());
    EXPECT_EQ(lc_coordenada_elemento(&a, 0), 515.0);
    EXPECT_EQ(lc_coordenada_elemento(&a, 1), 3.5);
    EXPECT_EQ(lc_coordenada_elemento(&a, 2), 3.5);
    double x, y;
    lc_punto_elem_alin_de('V', &a, 4, 1, &x, &y);
    EXPECT_EQ(x, 5.0);
    EXPECT_EQ(y, 3.5);
    lc_libera_alineacion(&a);
    // A pointer past the coordinates is damage, reported with the file's name.
    b[4 + 2 + 8 + 8 + 6] = 4;
    lc_cierra_fichero_ls(f);
    escribe("ali", b);
    f = lc_abre_fichero_ls(OBRA, "ali", "rb");
    std::vector<std::string> cajas = prueba_informes([&] { EXPECT_FALSE(lc_lee_alineacion(f, 4, &a, NULL)); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("LS.ali"), std::string::npos);
    EXPECT_EQ(a.pElemAlin, nullptr);
    lc_cierra_fichero_ls(f);
    EXPECT_EQ(lc_abre_fichero_ls(OBRA, "xyz", "rb"), nullptr);
}

TEST_F(Losals, PlanoYMallaIdaYVuelta)
{
    uint8_t bloque[LC_TAM_GEOMETRIA] = {'L'};
    auto pon = [&](int off, double v) { memcpy(bloque + off, &v, 8); };
    const double a = 30 * M_PI / 180, b = a + M_PI / 2;
    pon(2, 3.0), pon(10, -2.0), pon(18, 0.4), pon(26, 0.25), pon(144, 0.5), pon(152, -1.0);
    pon(160, cos(a)), pon(168, cos(b)), pon(176, sin(a)), pon(184, sin(b)), pon(192, sin(b - a));
    lc_geometria_t g;
    ASSERT_TRUE(lc_decodifica_geometria(bloque, &g));
    double x = 7.0, y = 4.0;
    lc_malla_a_global(&x, &y, &g);
    const double u = 7.5 * 0.4, v = 3.0 * 0.25;
    EXPECT_NEAR(x, 3.0 + u * cos(a) - v * sin(a), 1e-8);
    EXPECT_NEAR(y, -2.0 + u * sin(a) + v * cos(a), 1e-8);
    lc_global_a_malla(&x, &y, &g);
    EXPECT_NEAR(x, 7.0, 1e-6);
    EXPECT_NEAR(y, 4.0, 1e-6);
    pon(18, 0.0);   // a zero spacing is refused
    EXPECT_FALSE(lc_decodifica_geometria(bloque, &g));
}

TEST_F(Losals, LimitesDeCorteYBalasto)
{
    // Points at 0, 1, 2, 3, 4 m; bottom codes D, N, I, D, I.
    lc_punto_ley_t p[5] = {};
    const int8_t codigos[5] = {-1, -2, 1, -1, 1};
    for (int i = 0; i < 5; i++) p[i].abscisa = 100 * i, p[i].CortarBarrasPos = codigos[i], p[i].CortarBarrasNeg = -2;
    lc_trozo_t t = {};
    t.numpuntos = 5, t.punto = p;
    struct caso {
        double x;
        BOOL r;
        int izq, der;
    } casos[] = {{0.5, CIERTO, 0, 2}, {1.0, CIERTO, 0, 2}, {2.5, CIERTO, 0, 4}, {3.5, CIERTO, 3, 4}, {4.5, FALSO, 0, 0}};
    for (const caso &c : casos) {
        int izq = -1, der = -1;
        EXPECT_EQ(lc_limites_barra('I', c.x, &t, &izq, &der), c.r) << c.x;
        if (c.r) {
            EXPECT_EQ(izq, c.izq) << c.x;
            EXPECT_EQ(der, c.der) << c.x;
        }
    }
    int izq, der;
    EXPECT_FALSE(lc_limites_barra('S', 1.0, &t, &izq, &der));   // no top cut codes

    lc_datos_losa_t l[3] = {};
    lc_datos_malla_t d = {};
    d.Reti_o_Losa = 'L', d.numdelosas = 3, d.datos_losa = l;
    l[0].es_de_la_malla = 1, l[0].modulo_balasto = 20000;
    l[1].es_de_la_malla = 1, l[1].modulo_balasto = 15000;
    EXPECT_EQ(lc_es_malla_de_cimentacion(&d), 1);
    l[1].modulo_balasto = 0;   // own slabs disagree
    EXPECT_EQ(lc_es_malla_de_cimentacion(&d), -1);
    l[0].modulo_balasto = 0;
    EXPECT_EQ(lc_es_malla_de_cimentacion(&d), 0);
    l[2].modulo_balasto = 5;   // a slab not of the mesh must have none
    EXPECT_EQ(lc_es_malla_de_cimentacion(&d), -1);
    d.Reti_o_Losa = 'R';
    EXPECT_EQ(lc_es_malla_de_cimentacion(&d), 0);
}

}  // namespace
