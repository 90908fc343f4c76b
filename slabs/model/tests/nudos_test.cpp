// The mesh working model: node records as stored, node access by number in
// both node files, the walks within a slab, and the conversion of a set's
// nodes to plan coordinates.
#include <gtest/gtest.h>

#include "prueba_fugas.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "lcnudos.h"
#include "losanud.h"
#include "prueba_alineaciones.h"
#include "prueba_informes.h"
#include "veassert.h"
#include "velkio.h"

namespace {

struct Fin {
    int codigo;
};
[[noreturn]] void fin(int codigo) { throw Fin{codigo}; }

template <typename F> bool se_detiene(F &&f)
{
    error_registra_gancho_salida(fin);
    bool detenido = false;
    PRUEBA_FUGAS_APAGA();
    try {
        f();
    } catch (const Fin &) {
        detenido = true;
        error_desmarca_en_curso();
    }
    PRUEBA_FUGAS_ENCIENDE();
    error_registra_gancho_salida(nullptr);
    return detenido;
}

std::string lee_entero(const std::string &ruta)
{
    FILE *f = fopen(ruta.c_str(), "rb");
    std::string s;
    if (f == NULL) return s;
    char b[4096];
    size_t n;
    while ((n = fread(b, 1, sizeof b, f)) > 0) s.append(b, n);
    fclose(f);
    return s;
}

class Nudos : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        std::filesystem::create_directories(unidad.en("obra"));
        dir = "/obra";
        s_GoC = 0, s_numLosa = 0, s_numDeLosas = 0;
        s_primerNudoCont[0] = s_primerNudoCont[1] = 0;
        s_numHipotesisFrontEstaticas = 2;
    }
    void TearDown() override
    {
        for (uint16_t i = 0; i < 2; i++) lc_cierra_fichero_nudos(i);
        s_numNudosCont[0] = s_numNudosCont[1] = NULL;
        s_GoC = 0;
        PruebaRegistro::TearDown();
    }
    std::string dir;
};

lc_nudo_t nudo_de(double x, double y, double c0 = 0, double c1 = 0)
{
    lc_nudo_t r;
    memset(&r, 0, sizeof r);
    r.x = x, r.y = y, r.tipoCorte = 'I', r.ExtHuecoPilar = ' ', r.coaccion = 'N', r.CoefEmp = 1;
    r.carga[0] = c0, r.carga[1] = c1;
    return r;
}

// Every field at its offset, little-endian, hand-assembled.
TEST_F(Nudos, RegistroConDosHipotesisByteAByte)
{
    lc_nudo_t r;
    memset(&r, 0, sizeof r);
    r.x = 1.5, r.y = -2.0, r.tipoCorte = 'V', r.ExtHuecoPilar = 'H';
    r.numContorno = 0x0102, r.numLado = 0x0304, r.numeroGrado = 7;
    r.nudoGeneral = -3, r.nudoGrabar = 0x11223344, r.coaccion = 'Z';
    r.CoefEmp = 0.5, r.dx = 0.25, r.dy = 8.0, r.carga[0] = 1.0, r.carga[1] = -4.0;
    ASSERT_EQ(lc_tam_registro_nudo(), 74u);
    uint8_t b[74];
    memset(b, 0xAA, sizeof b);
    lc_nudo_a_bytes(&r, 2, b);
    const uint8_t esperado[74] = {
        0, 0, 0, 0, 0, 0, 0xF8, 0x3F,          // 1.5
        0, 0, 0, 0, 0, 0, 0x00, 0xC0,          // -2.0
        'V', 'H', 0x02, 0x01, 0x04, 0x03, 7, 0,
        0xFD, 0xFF, 0xFF, 0xFF,                // -3
        0x44, 0x33, 0x22, 0x11, 'Z', 0,
        0, 0, 0, 0, 0, 0, 0xE0, 0x3F,          // 0.5
        0, 0, 0, 0, 0, 0, 0xD0, 0x3F,          // 0.25
        0, 0, 0, 0, 0, 0, 0x20, 0x40,          // 8.0
        0, 0, 0, 0, 0, 0, 0xF0, 0x3F,          // 1.0
        0, 0, 0, 0, 0, 0, 0x10, 0xC0,          // -4.0
    };
    EXPECT_EQ(0, memcmp(b, esperado, sizeof b));
    lc_nudo_t leido;
    lc_bytes_a_nudo(b, 2, &leido);
    EXPECT_EQ(leido.x, 1.5);
    EXPECT_EQ(leido.nudoGeneral, -3);
    EXPECT_EQ(leido.numLado, 0x0304);
    EXPECT_EQ(leido.coaccion, 'Z');
    EXPECT_EQ(leido.carga[1], -4.0);
}

// Records at 6 + k x 74; the header written when the file is finished.
TEST_F(Nudos, FicheroDeNudosCabeceraYRegistrosEnSuSitio)
{
    std::vector<uint32_t> t = prueba_tabla_nudos(0, {0, 0});
    s_numNudosCont[0] = t.data();
    s_numDeLosas = 2;
    lc_abre_fichero_nudos(dir.c_str(), 0, CIERTO);
    // two limit nodes, then slab 1 and slab 2
    s_numLosa = 0;
    lc_nudo_t a = nudo_de(1, 1), b = nudo_de(2, 1);
    EXPECT_EQ(lc_graba_nudo_nuevo(&a), 0u);
    EXPECT_EQ(lc_graba_nudo_nuevo(&b), 1u);
    EXPECT_EQ(t[1], 2u);
    // limit nodes were counted in entry 1: slab 1 starts there
    t[1] = 2, t[2] = 2, t[3] = 2;
    s_numLosa = 1;
    lc_nudo_t c = nudo_de(3, 3, 9.0, 1.0);
    EXPECT_EQ(lc_graba_nudo_nuevo(&c), 2u);
    // slab 2 still empty: its first node is entry 3, equal to entry 2
    t[3] = t[2];
    s_numLosa = 2;
    lc_nudo_t d = nudo_de(4, 4, 5.0, 6.0);
    EXPECT_EQ(lc_graba_nudo_nuevo(&d), t[2]);
    EXPECT_EQ(t[3], 4u);
    lc_nudo_t r;
    lc_lee_nudo(2, &r);
    EXPECT_EQ(r.x, 3.0);
    EXPECT_EQ(r.carga[0], 9.0);
    r.carga[0] += 1.0;
    lc_graba_nudo(2, &r);
    lc_termina_fichero_nudos(0);
    const std::string s = lee_entero(unidad.en("obra/LS.nod").string());
    ASSERT_EQ(s.size(), 6u + 4 * 74);
    EXPECT_EQ(std::string(s.data(), 6), std::string("\x02\0\0\0\0\0", 6));
    double carga;
    memcpy(&carga, s.data() + 6 + 2 * 74 + 58, 8);
    EXPECT_EQ(carga, 10.0);
    double x;
    memcpy(&x, s.data() + 6 + 3 * 74, 8);
    EXPECT_EQ(x, 4.0);
}

// Entry 1 of the set's table is emptied when the file is opened; set 1's
// nodes are numbered from 0 whatever set 0 holds.
TEST_F(Nudos, ConjuntoDeCargaSeNumeraAparteYSeVacia)
{
    std::vector<uint32_t> t0 = prueba_tabla_nudos(3, {2});
    std::vector<uint32_t> t1{5, 5};
    s_numNudosCont[0] = t0.data(), s_numNudosCont[1] = t1.data();
    s_primerNudoCont[0] = 10;
    lc_abre_fichero_nudos(dir.c_str(), 1, CIERTO);
    EXPECT_EQ(s_GoC, 1);
    EXPECT_EQ(t1[0], 0u);
    EXPECT_EQ(t1[1], 0u);
    lc_nudo_t a = nudo_de(1, 2);
    EXPECT_EQ(lc_graba_nudo_nuevo(&a), 0u);
    EXPECT_EQ(lc_graba_nudo_nuevo(&a), 1u);
    EXPECT_EQ(t0[2], 5u);   // set 0 untouched
    s_pAlinHorz[1] = (lc_alineacion_t *)mem_calloc(1, sizeof(lc_alineacion_t));
    s_numAlinsHorz[1] = 1;
    prueba_llena_alineacion(&s_pAlinHorz[1][0], {{0, 1, 1.5}, {1, 3, 4}});
    lc_reinicia_conjunto_carga();
    EXPECT_EQ(t1[1], 0u);
    EXPECT_EQ(s_numAlinsHorz[1], 0);
    EXPECT_EQ(s_pAlinHorz[1], nullptr);
    lc_cierra_fichero_nudos(1);
    EXPECT_EQ(lee_entero(unidad.en("obra/LS.tmp").string()).size(), 6u + 2 * 74);
}

// Converting set 1 converts exactly its nodes; set 0 its limit nodes and
// every slab's.  Plan = Base + r8(u cos_alfa + v cos_beta, ...).
TEST_F(Nudos, ConversionAPlantaDeUnConjunto)
{
    memset(&s_malla, 0, sizeof s_malla);
    s_malla.BaseX = 100, s_malla.BaseY = 50, s_malla.deltaX = 0.5, s_malla.deltaY = 0.25;
    s_malla.OrgX = 1, s_malla.OrgY = -1;
    // alfa 0, beta 60 degrees
    s_malla.cos_alfa = 1, s_malla.sen_alfa = 0;
    s_malla.cos_beta = 0.5, s_malla.sen_beta = std::sqrt(3.0) / 2;
    s_malla.Det = s_malla.sen_beta;
    std::vector<uint32_t> t1{0, 0};
    s_numNudosCont[1] = t1.data();
    lc_abre_fichero_nudos(dir.c_str(), 1, CIERTO);
    for (int i = 0; i < 3; i++) {
        lc_nudo_t a = nudo_de(3 + i, 5);
        lc_graba_nudo_nuevo(&a);
    }
    t1[1] = 2;   // the third record is not a node of the set
    lc_nudos_a_planta();
    lc_nudo_t r;
    // node 0: u = (3 + 1) 0.5 = 2, v = (5 - 1) 0.25 = 1: (100 + 2 + 0.5, 50 + 0.8660254)
    lc_lee_nudo(0, &r);
    EXPECT_NEAR(r.x, 102.5, 1e-12);
    EXPECT_NEAR(r.y, 50.86602540, 1e-9);
    EXPECT_EQ(r.y, 50.0 + std::floor(std::sqrt(3.0) / 2 * 1e8 + 0.5) / 1e8);
    lc_lee_nudo(1, &r);
    EXPECT_NEAR(r.x, 103.0, 1e-12);
    lc_lee_nudo(2, &r);
    EXPECT_EQ(r.x, 5.0);   // untouched
    EXPECT_EQ(r.y, 5.0);
}

// Ten thousand new nodes written one after another, a read and a rewrite
// of earlier ones in the middle, then 9,000 of them turned to plan
// coordinates (more than one block of records): every record lands in its
// place, the turn reaches exactly the set's nodes, and their loads stay.
// Turn of 90 degrees: X = 10 - v, Y = 20 + u, u = x, v = y.
TEST_F(Nudos, NudosSeguidosYConversionEnBloquesSinPerderNinguno)
{
    memset(&s_malla, 0, sizeof s_malla);
    s_malla.BaseX = 10, s_malla.BaseY = 20, s_malla.deltaX = s_malla.deltaY = 1;
    s_malla.cos_alfa = 0, s_malla.sen_alfa = 1, s_malla.cos_beta = -1, s_malla.sen_beta = 0, s_malla.Det = 1;
    std::vector<uint32_t> t1{0, 0};
    s_numNudosCont[1] = t1.data();
    lc_abre_fichero_nudos(dir.c_str(), 1, CIERTO);
    const uint32_t N = 10000, girados = 9000;
    lc_nudo_t r;
    for (uint32_t n = 0; n < N; n++) {
        lc_nudo_t a = nudo_de(n, n % 7, n, -1.0 * n);
        ASSERT_EQ(lc_graba_nudo_nuevo(&a), n);
        if (n == 5000) {
            lc_lee_nudo(10, &r);
            ASSERT_EQ(r.x, 10.0);
            r.carga[1] = -10;   // rewritten as it was
            lc_graba_nudo(10, &r);
            lc_lee_nudo(4999, &r);
            ASSERT_EQ(r.carga[0], 4999.0);
        }
    }
    t1[1] = girados;
    lc_nudos_a_planta();
    for (uint32_t n = 0; n < N; n++) {
        lc_lee_nudo(n, &r);
        const double x = n < girados ? 10.0 - n % 7 : n, y = n < girados ? 20.0 + n : n % 7;
        ASSERT_EQ(r.x, x) << n;
        ASSERT_EQ(r.y, y) << n;
        ASSERT_EQ(r.carga[0], (double)n) << n;
        ASSERT_EQ(r.carga[1], -1.0 * n) << n;
        ASSERT_EQ(r.CoefEmp, 1.0) << n;
    }
}

TEST_F(Nudos, ConversionDelConjuntoCeroTomaLimitesYLosas)
{
    memset(&s_malla, 0, sizeof s_malla);
    s_malla.deltaX = s_malla.deltaY = 1, s_malla.cos_alfa = s_malla.sen_beta = s_malla.Det = 1;
    s_malla.BaseX = 10;
    std::vector<uint32_t> t = prueba_tabla_nudos(0, {0});
    s_numNudosCont[0] = t.data();
    s_numDeLosas = 1;
    lc_abre_fichero_nudos(dir.c_str(), 0, CIERTO);
    s_numLosa = 0;
    lc_nudo_t a = nudo_de(1, 1);
    lc_graba_nudo_nuevo(&a);
    t[2] = t[1];
    s_numLosa = 1;
    lc_graba_nudo_nuevo(&a);
    lc_graba_nudo_nuevo(&a);
    ASSERT_EQ(t[2], 3u);
    lc_nudos_a_planta();
    lc_nudo_t r;
    for (uint32_t n = 0; n < 3; n++) {
        lc_lee_nudo(n, &r);
        EXPECT_EQ(r.x, 11.0) << n;
    }
}

// Limit nodes 0..1, slab 1 nodes 2..4, slab 2 nodes 5..6.
TEST_F(Nudos, RecorridosDentroDeLaLosa)
{
    std::vector<uint32_t> t = prueba_tabla_nudos(2, {3, 2});
    s_numNudosCont[0] = t.data();
    s_numDeLosas = 2;
    lc_alineacion_t a, vacia, solo_limites;
    prueba_llena_alineacion(&a, {{0, 1, 1}, {5, 1, 2}, {2, 1, 3}, {6, 3, 4}, {3, 3, 5}, {1, 3, 6}});
    prueba_llena_alineacion(&vacia, {});
    prueba_llena_alineacion(&solo_limites, {{0, 1, 1}, {1, 3, 9}});
    struct Caso {
        uint16_t losa;
        uint16_t primero, ultimo, siguiente_de_primero, anterior_de_ultimo;
    } casos[] = {
        {1, 2, 4, 4, 2},
        {2, 1, 3, 3, 1},
    };
    for (const Caso &c : casos) {
        s_numLosa = c.losa;
        EXPECT_EQ(lc_primero(&a), c.primero) << c.losa;
        EXPECT_EQ(lc_ultimo(&a), c.ultimo) << c.losa;
        EXPECT_EQ(lc_siguiente(c.primero, &a), c.siguiente_de_primero) << c.losa;
        EXPECT_EQ(lc_anterior(c.ultimo, &a), c.anterior_de_ultimo) << c.losa;
        EXPECT_EQ(lc_siguiente(c.ultimo, &a), a.numElems) << c.losa;
        EXPECT_EQ(lc_anterior(c.primero, &a), LC_NINGUN_ELEMENTO) << c.losa;
        // no element of the slab: the limit nodes are never found
        EXPECT_EQ(lc_primero(&solo_limites), 2) << c.losa;
        EXPECT_EQ(lc_ultimo(&solo_limites), LC_NINGUN_ELEMENTO) << c.losa;
        EXPECT_EQ(lc_siguiente(0, &solo_limites), 2) << c.losa;
        EXPECT_EQ(lc_anterior(1, &solo_limites), LC_NINGUN_ELEMENTO) << c.losa;
        EXPECT_EQ(lc_primero(&vacia), 0) << c.losa;
        EXPECT_EQ(lc_ultimo(&vacia), LC_NINGUN_ELEMENTO) << c.losa;
    }
    // slabs 1..1 together, then 1..2; limit nodes never belong
    EXPECT_EQ(lc_primero_en_losas(&a, 1), 2);
    EXPECT_EQ(lc_ultimo_en_losas(&a, 1), 4);
    EXPECT_EQ(lc_siguiente_en_losas(2, &a, 1), 4);
    EXPECT_EQ(lc_primero_en_losas(&a, 2), 1);
    EXPECT_EQ(lc_ultimo_en_losas(&a, 2), 4);
    EXPECT_EQ(lc_siguiente_en_losas(4, &a, 2), a.numElems);
    EXPECT_EQ(lc_ultimo_en_losas(&solo_limites, 2), LC_NINGUN_ELEMENTO);
    EXPECT_EQ(lc_primero_en_losas(&solo_limites, 2), 2);
    lc_libera_alineacion(&a), lc_libera_alineacion(&solo_limites);
}

// A node beyond every slab of the mesh is an internal error.
TEST_F(Nudos, NudoFueraDeLaMallaEsErrorInterno)
{
    std::vector<uint32_t> t = prueba_tabla_nudos(2, {3});
    s_numNudosCont[0] = t.data();
    s_numDeLosas = 1;
    lc_alineacion_t a;
    prueba_llena_alineacion(&a, {{0, 1, 1}, {9, 3, 2}});
    EXPECT_TRUE(se_detiene([&] { lc_ultimo_en_losas(&a, 1); }));
    EXPECT_EQ(informes("pAlin->pElemAlin[i1].indNudo < s_numNudosCont[0][s_numDeLosas + 1]"), 1);
    lc_libera_alineacion(&a);
}

// Marks, kind letters and a set with a current set of 2.
TEST_F(Nudos, MarcasYLetrasDeLosElementos)
{
    lc_alineacion_t a;
    prueba_llena_alineacion(&a, {{0, 1, 0.5}, {1, 2, 515}, {2, 3, 7}});
    a.pElemAlin[0].CoordLoc += LC_MARCA_COORD;   // pointer, fixity 0
    EXPECT_TRUE(lc_elem_alin_marcado(&a, 0));
    EXPECT_FALSE(lc_elem_alin_marcado(&a, 1));   // 515 on the grid: not marked
    EXPECT_FALSE(lc_elem_alin_marcado(&a, 2));
    lc_libera_alineacion(&a);
    EXPECT_EQ(lc_caracter_icf(0), ' ');
    EXPECT_EQ(lc_caracter_icf(1), 'I');
    EXPECT_EQ(lc_caracter_icf(2), 'C');
    EXPECT_EQ(lc_caracter_icf(3), 'F');
    s_GoC = 2;
    lc_nudo_t r;
    EXPECT_TRUE(se_detiene([&] { lc_lee_nudo(0, &r); }));
    EXPECT_EQ(informes("s_GoC != 2"), 1);
}

// A record past 2^31 bytes (a sparse file) goes to its place and back.
TEST_F(Nudos, NudoMasAllaDeDosGigas)
{
    std::vector<uint32_t> t1{0, 0};
    s_numNudosCont[1] = t1.data();
    lc_abre_fichero_nudos(dir.c_str(), 1, CIERTO);
    s_numHipotesisFrontEstaticas = 40;   // 378-byte records
    const uint32_t n = 5700000;          // 6 + 378 n > 2^31
    const int64_t pos = 6 + 378ll * n;
    ASSERT_GT(pos, (int64_t)INT32_MAX);
    lc_nudo_t a = nudo_de(7.25, 8.5);
    a.carga[39] = 3.5;
    lc_graba_nudo(n, &a);
    EXPECT_EQ(lc_ftell64(s_pfNodos[1]), pos + 378);
    lc_nudo_t cero = nudo_de(0, 0);
    lc_graba_nudo(0, &cero);
    lc_nudo_t r;
    lc_lee_nudo(n, &r);
    EXPECT_EQ(r.x, 7.25);
    EXPECT_EQ(r.carga[39], 3.5);
    lc_cierra_fichero_nudos(1);
    FILE *f = fopen(unidad.en("obra/LS.tmp").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(fseeko(f, pos, SEEK_SET), 0);
    double x = 0;
    ASSERT_EQ(fread(&x, 8, 1, f), 1u);
    fclose(f);
    EXPECT_EQ(x, 7.25);
    std::filesystem::remove(unidad.en("obra/LS.tmp"));
}

// Plan to grid and back returns within 1e-6 grid units on an oblique grid.
TEST_F(Nudos, IdaYVueltaEntrePlantaYMalla)
{
    memset(&s_malla, 0, sizeof s_malla);
    const double alfa = 0.3, beta = 0.3 + M_PI / 3;
    s_malla.BaseX = 1234.5, s_malla.BaseY = -87.25, s_malla.deltaX = 0.3, s_malla.deltaY = 0.45;
    s_malla.OrgX = 0.5, s_malla.OrgY = 1.25;
    s_malla.cos_alfa = std::cos(alfa), s_malla.sen_alfa = std::sin(alfa);
    s_malla.cos_beta = std::cos(beta), s_malla.sen_beta = std::sin(beta);
    s_malla.Det = std::sin(beta - alfa);
    const double puntos[][2] = {{0, 0}, {1, 1}, {7.3, 2.000001}, {239.5, 1.25}, {1500.123456, 800.654321}};
    for (const auto &p : puntos) {
        double x = p[0], y = p[1];
        lc_malla_a_global_actual(&x, &y);
        // u = (x + OrgX) deltaX, v = (y + OrgY) deltaY along the two directions
        const double u = (p[0] + 0.5) * 0.3, v = (p[1] + 1.25) * 0.45;
        EXPECT_NEAR(x, 1234.5 + u * std::cos(alfa) + v * std::cos(beta), 1e-8);
        EXPECT_NEAR(y, -87.25 + u * std::sin(alfa) + v * std::sin(beta), 1e-8);
        lc_global_a_malla_actual(&x, &y);
        EXPECT_NEAR(x, p[0], 1e-6) << p[0];
        EXPECT_NEAR(y, p[1], 1e-6) << p[1];
    }
}

// Projections in whole centimetres: only exact halves follow the limit.
TEST_F(Nudos, ProyeccionEnCentimetros)
{
    lc_geometria_t g;
    memset(&g, 0, sizeof g);
    g.cos_alfa = 1, g.sen_alfa = 0, g.cos_beta = 0, g.sen_beta = 1;
    struct Caso {
        char HoV;
        double a, b, limite;
        int32_t cm;
    } casos[] = {
        {'H', 0.124999, 0, 0, 12},   {'H', 0.125, 0, 13, 12},   {'H', 0.125, 0, 12, 13},
        {'H', 0.125001, 0, 100, 13}, {'V', 5.0, 0.125, 13, 12}, {'V', 0, -0.125, -100, -12},
        {'V', 0, -0.125, 0, -13},
        // 5.9e7 m is 5.9e9 cm, past the 32-bit range: saturated, not wrapped
        {'H', 5.9e7, 0, 0, INT32_MAX}, {'V', 0, -5.9e7, 0, INT32_MIN}, {'H', NAN, 0, 0, INT32_MIN},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(lc_abscisa_alin_cm(c.HoV, c.a, c.b, &g, c.limite), c.cm) << c.HoV << " " << c.a << " " << c.b;
}

}   // namespace

// Two node records differ in some stored byte.
static bool distintos(const lc_nudo_t &a, const lc_nudo_t &b)
{
    uint8_t x[LC_TAM_NUDO_FIJO + 8 * LC_MAX_HIPOTESIS_NUDO], y[sizeof x];
    lc_nudo_a_bytes(&a, s_numHipotesisFrontEstaticas, x);
    lc_nudo_a_bytes(&b, s_numHipotesisFrontEstaticas, y);
    return memcmp(x, y, lc_tam_registro_nudo()) != 0;
}

// The patch loop's cache: nodes appended, read and rewritten out of order,
// blocks wanted by others in the same slot (records 131,072 apart) and both
// sets used in turn; every read gives the last write, and once the cache is
// forgotten or off the files hold every record byte for byte.
TEST_F(Nudos, LaCacheDelBucleDeRetalesNoPierdeNiCambiaNingunRegistro)
{
    std::vector<uint32_t> t0 = prueba_tabla_nudos(0, {0});
    std::vector<uint32_t> t1{0, 0};
    s_numNudosCont[0] = t0.data();
    s_numNudosCont[1] = t1.data();
    s_numDeLosas = 1;
    lc_abre_fichero_nudos(dir.c_str(), 0, CIERTO);
    lc_abre_fichero_nudos(dir.c_str(), 1, CIERTO);
    const uint32_t tam = lc_tam_registro_nudo(), N = 140000, M = 500;
    std::vector<lc_nudo_t> modelo0, modelo1;
    lc_cache_nudos(CIERTO);
    for (uint32_t n = 0; n < N; n++) {
        s_GoC = 0, s_numLosa = 0;
        modelo0.push_back(nudo_de(n, 0.5 * n, n, -1.0 * n));
        ASSERT_EQ(lc_graba_nudo_nuevo(&modelo0.back()), n);
        if (n < M) {
            s_GoC = 1;
            modelo1.push_back(nudo_de(-1.0 * n, 2, 3, 4));
            ASSERT_EQ(lc_graba_nudo_nuevo(&modelo1.back()), n);
        }
    }
    s_GoC = 0, s_numLosa = 0;
    uint32_t semilla = 12345;
    lc_nudo_t r;
    for (int k = 0; k < 60000; k++) {
        semilla = semilla * 1103515245u + 12345u;
        const uint32_t n = (semilla >> 8) % N;
        const uint32_t vecino = n + 131072u < N ? n + 131072u : n % 131072u;
        lc_lee_nudo(n, &r);
        ASSERT_FALSE(distintos(r, modelo0[n])) << k << " nudo " << n;
        r.carga[1] = k, r.numeroGrado = (uint16_t)(k % 1000);
        lc_graba_nudo(n, &r);
        modelo0[n] = r;
        lc_lee_nudo(vecino, &r);
        ASSERT_FALSE(distintos(r, modelo0[vecino])) << k << " nudo " << vecino;
        if (k % 997 == 0) {   // the other set between
            s_GoC = 1;
            const uint32_t m = n % M;
            lc_lee_nudo(m, &r);
            ASSERT_FALSE(distintos(r, modelo1[m])) << m;
            r.dx = k;
            lc_graba_nudo(m, &r);
            modelo1[m] = r;
            s_GoC = 0;
        }
        if (k == 30000) {   // another module about to use the file sees it whole
            lc_olvida_cache_nudos();
            fflush(s_pfNodos[0]);
            const std::string b = lee_entero(unidad.en("obra/LS.nod").string());
            ASSERT_GE(b.size(), LC_CABECERA_NUDOS + (size_t)N * tam);
            for (uint32_t i = 0; i < N; i++) {
                lc_nudo_t e;
                lc_bytes_a_nudo((const uint8_t *)b.data() + LC_CABECERA_NUDOS + (size_t)i * tam, 2, &e);
                ASSERT_FALSE(distintos(e, modelo0[i])) << i;
            }
        }
    }
    lc_cache_nudos(FALSO);
    for (uint16_t c = 0; c < 2; c++) fflush(s_pfNodos[c]);
    const std::string b0 = lee_entero(unidad.en("obra/LS.nod").string());
    for (uint32_t i = 0; i < N; i++) {
        lc_nudo_t e;
        lc_bytes_a_nudo((const uint8_t *)b0.data() + LC_CABECERA_NUDOS + (size_t)i * tam, 2, &e);
        ASSERT_FALSE(distintos(e, modelo0[i])) << i;
    }
    s_GoC = 1;
    for (uint32_t i = 0; i < M; i++) {
        lc_lee_nudo(i, &r);
        ASSERT_FALSE(distintos(r, modelo1[i])) << i;
    }
    s_GoC = 0;
}
