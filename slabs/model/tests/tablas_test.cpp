// The patch tables of a slab mesh: the patch of a grid point, the groups
// of a patch's nodes, the beam nodes and their restraints, the loose-bar
// query and its marks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "lcnudos.h"
#include "lcretal.h"
#include "lctablas.h"
#include "losanud.h"
#include "prueba_informes.h"
#include "prueba_termina.h"

namespace {

class TablasRetal : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        std::filesystem::create_directories(unidad.en("obra"));
        s_numHipotesisFrontEstaticas = 2;
        s_primerNudoCont[0] = 0;
        s_retalX = s_retalY = 4;
    }
    void TearDown() override
    {
        lc_libera_nudos_metidos();
        s_numNudosCont[0] = nullptr;
        s_numSueltasMalla = nullptr;
        s_tablaBarrasSueltas = nullptr;
        PruebaRegistro::TearDown();
    }
};

}   // namespace

// Patches of 4 cells: borders at grid 3 x 4 n - 1 = -1, 11, 23, ...  A
// point on a border along either axis is on a border; patch 300 along x
// (3599 < x < 3611) keeps its index, which 8 bits would not.
TEST_F(TablasRetal, ElRetalDeUnPunto)
{
    struct Caso {
        double x, y;
        int32_t rx, ry;
    } casos[] = {
        {2, 2, 0, 0},     {3, 5, 0, 0},      {10, 10, 0, 0}, {11, 5, -1, -1},   {12, 5, 1, 0},
        {5, 11, -1, -1},  {40, 23, -1, -1},  {12, 12, 1, 1}, {3599.5, 2, 300, 0}, {3598, 2, 299, 0},
        {2, 3611, -1, -1}, {2, 3612, 0, 301},
    };
    for (const Caso &c : casos) {
        int32_t rx = 7, ry = 7;
        ASSERT_EQ(termina([&] { lc_retal_de_punto(c.x, c.y, &rx, &ry); }), -1) << razon;
        EXPECT_EQ(rx, c.rx) << c.x << ", " << c.y;
        EXPECT_EQ(ry, c.ry) << c.x << ", " << c.y;
    }
    s_retalY = 2;   // the Y size along y: borders at 5, 11, ...
    int32_t rx, ry;
    lc_retal_de_punto(2, 5, &rx, &ry);
    EXPECT_EQ(ry, -1);
    lc_retal_de_punto(2, 6, &rx, &ry);
    EXPECT_EQ(rx, 0);
    EXPECT_EQ(ry, 1);
}

// Four slab nodes put into a patch: two interior ones with provisional
// number -7 (the first fixed vertically), a plain interior one and an edge
// node of general number 12.  The two -7 share group 1, the plain one gets
// group 2 (keys 7 and 0); -7 is one beam node 7 with its restraint; the
// edge node is connected under 12.  Putting a node twice changes nothing.
TEST_F(TablasRetal, LosNudosDeUnRetal)
{
    static uint32_t cont[] = {0, 0};
    s_numNudosCont[0] = cont;
    s_GoC = 0;
    lc_abre_fichero_nudos("/obra", 0, CIERTO);
    struct Dato {
        char clase;
        int32_t general;
        char coaccion;
    } datos[] = {{' ', -7, 'Z'}, {' ', -7, 'N'}, {' ', 0, 'N'}, {'E', 12, 'N'}};
    lc_nudo_t *n = lc_crea_buffer_nudo();
    std::vector<uint32_t> id;
    for (const Dato &d : datos) {
        n->ExtHuecoPilar = d.clase, n->nudoGeneral = d.general, n->coaccion = d.coaccion, n->numeroGrado = 0;
        n->dx = 0.25, n->dy = -0.5;
        id.push_back(lc_graba_nudo_nuevo(n));
    }
    lc_nudosretal_t r{};
    ASSERT_EQ(termina([&] {
                  for (uint32_t k : {id[0], id[1], id[2], id[3], id[0], id[3]}) lc_anyade_nudo_retal(k, &r);
              }),
              -1)
        << razon;
    ASSERT_EQ(r.nudosinter, 3u);
    ASSERT_EQ(r.nudosdesconex, 2u);
    EXPECT_EQ(r.nudosdesconectados[0], 7);
    EXPECT_EQ(r.nudosdesconectados[1], 0);
    EXPECT_EQ(r.nudosinteriores[0].nudo, id[0]);
    EXPECT_EQ(r.nudosinteriores[1].nudoconex, 0u);
    EXPECT_EQ(r.nudosinteriores[2].nudoconex, 1u);
    EXPECT_DOUBLE_EQ(r.nudosinteriores[2].dx, 0.25);
    ASSERT_EQ(r.nudosvig, 1u);
    EXPECT_EQ(r.nudosvigas[0].nudo, id[0]);
    EXPECT_EQ(r.nudosvigas[0].nudoviga, 7);
    EXPECT_EQ(r.nudosvigas[0].coaccion, 'Z');
    ASSERT_EQ(r.nudoscont, 1u);
    ASSERT_EQ(r.nudosconex, 1u);
    EXPECT_EQ(r.nudosconectados[0], 12);
    EXPECT_EQ(r.nudoscontorno[0].nudo, id[3]);
    EXPECT_EQ(lc_coaccion_grado(0, &r), 'Z');
    EXPECT_EQ(lc_coaccion_grado(1, &r), 'N');
    const uint16_t grupos[] = {1, 1, 2, 0};
    for (size_t i = 0; i < 4; i++) {
        lc_lee_nudo(id[i], n);
        EXPECT_EQ(n->numeroGrado, grupos[i]) << i;
        if (i < 3) {
            EXPECT_EQ(n->nudoGrabar, datos[i].general) << i;
        }
    }
    // a node of no kind a patch holds
    n->ExtHuecoPilar = 'X', n->nudoGeneral = 0, n->numeroGrado = 0;
    const uint32_t malo = lc_graba_nudo_nuevo(n);
    EXPECT_EQ(termina([&] { lc_anyade_nudo_retal(malo, &r); }), 4);
    EXPECT_NE(razon.find("clase 'X'"), std::string::npos) << razon;
    lc_libera_buffer_nudo(n);
    lc_libera_nudosretal(&r);
    lc_cierra_fichero_nudos(0);
}

// The loose bars of mesh 1 are (15, 12) and (13, 14), its nodes from 10:
// (12, 15) is not one and marks nothing; (15, 12) is and marks both ends.
TEST_F(TablasRetal, UnaBarraSueltaSoloEnSuSentido)
{
    static uint32_t cont[] = {0, 10, 30};
    static uint16_t sueltas[] = {0, 1, 3};
    static lc_barra_suelta_t tabla[] = {{15, 0, 12, 0, 0.2}, {13, 0, 14, 0, 0.2}};
    s_numNudosCont[0] = cont;
    s_numSueltasMalla = sueltas;
    s_numMallaAbsoluta = 1;
    s_tablaBarrasSueltas = tabla;
    lc_crea_nudos_metidos(20);
    EXPECT_EQ(lc_es_barra_suelta(12, 15), 1);
    EXPECT_EQ(lc_NudosMetidos(12), 'N');
    EXPECT_EQ(lc_NudosMetidos(15), 'N');
    EXPECT_EQ(lc_es_barra_suelta(15, 12), 0);
    EXPECT_EQ(lc_NudosMetidos(12), 'S');
    EXPECT_EQ(lc_NudosMetidos(15), 'S');
    EXPECT_EQ(lc_NudosMetidos(13), 'N');
    EXPECT_EQ(termina([] { lc_marca_nudo_metido(30, 'M'); }), 4);
}

// The bar table of a group grows a block of 50 at a time: the 51st bar
// opens the second block and is kept; offsets past 2 GiB are kept whole.
TEST_F(TablasRetal, LasBarrasExternasCrecenPorBloques)
{
    uint32_t num = 0;
    lc_barra_externa_t **tabla = nullptr;
    for (int32_t i = 0; i < 120; i++) {
        lc_barra_externa_t *b = lc_nueva_barra_externa(&num, &tabla);
        EXPECT_EQ(b->primero, 0);   // a fresh entry
        b->primero = 5 + i, b->segundo = -1 - i, b->parte = 2147483647;
        b->inicio = 3000000000LL + 100 * i, b->fin = b->inicio + 100;
    }
    ASSERT_EQ(num, 120u);
    EXPECT_EQ(tabla[1][0].primero, 55);
    EXPECT_EQ(lc_barra_externa(50, num, tabla)->segundo, -51);
    EXPECT_EQ(lc_barra_externa(119, num, tabla)->inicio, 3000011900LL);
    EXPECT_EQ(lc_barra_externa(119, num, tabla)->fin, 3000012000LL);
    lc_libera_barras_externas(&num, &tabla);
    EXPECT_EQ(num, 0u);
    EXPECT_EQ(tabla, nullptr);
    lc_libera_barras_externas(&num, &tabla);   // an empty table stays empty
    EXPECT_EQ(tabla, nullptr);
}

// The slab nodes given general number 7 in a patch: cells of 0.5 m, grid
// x = plan / 0.5 + 2, patches of 4 cells with borders at grid 11 (plan
// 4.5) and 23.  A at plan (1, 1) lies in patch (0, 0), B at (5, 1) in
// (1, 0), C at (4.5, 1) on the border (taken by both); D carries 9.
TEST_F(TablasRetal, LosNudosDeUnNumeroGeneralEnUnRetal)
{
    static uint32_t cont[] = {0, 0};
    s_numNudosCont[0] = cont;
    s_GoC = 0;
    memset(&s_malla, 0, sizeof s_malla);
    s_malla.deltaX = s_malla.deltaY = 0.5;
    s_malla.cos_alfa = 1, s_malla.sen_beta = 1, s_malla.Det = 1, s_malla.beta = 90;
    s_malla.OrgX = s_malla.OrgY = -2;
    lc_abre_fichero_nudos("/obra", 0, CIERTO);
    lc_nudo_t *n = lc_crea_buffer_nudo();
    std::vector<uint32_t> id;
    for (auto [x, y] : {std::pair{1.0, 1.0}, {5.0, 1.0}, {4.5, 1.0}, {1.0, 1.0}}) {
        n->x = x, n->y = y, n->ExtHuecoPilar = ' ';
        id.push_back(lc_graba_nudo_nuevo(n));
    }
    lc_libera_buffer_nudo(n);
    lc_cond_a_no_cond_t t{};
    for (size_t i = 0; i < 4; i++) lc_anyade_cond_a_no_cond(&t, i == 3 ? 9 : 7, id[i]);
    ASSERT_EQ(t.num, 4u);
    uint32_t *r = nullptr;
    ASSERT_EQ(lc_nudos_cond_de_general(&t, 7, &r, 0, 0), 2u);
    EXPECT_EQ(r[0], id[0]);
    EXPECT_EQ(r[1], id[2]);
    free(r);
    ASSERT_EQ(lc_nudos_cond_de_general(&t, 7, &r, 1, 0), 2u);
    EXPECT_EQ(r[0], id[1]);
    EXPECT_EQ(r[1], id[2]);
    free(r);
    EXPECT_EQ(lc_nudos_cond_de_general(&t, 8, &r, 0, 0), 0u);
    EXPECT_EQ(r, nullptr);
    lc_libera_cond_a_no_cond(&t);
    EXPECT_EQ(t.num, 0u);
    EXPECT_EQ(t.lista, nullptr);
    lc_cierra_fichero_nudos(0);
}
