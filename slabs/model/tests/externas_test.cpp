// The pre-processor's bars that reach a patch: a bar to a beam node makes
// its building end external to that patch only, a bar inside a patch moves
// into its sub-structure with its local nodes and its body unchanged, and a
// bar between building nodes is copied once a storey at each elevation;
// heights and nodes out of range are refused before anything is written.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "elementos_sst_prueba.h"
#include "lcnudos.h"
#include "lcretal.h"
#include "lcsst.h"
#include "lctablas.h"
#include "losacond.h"
#include "losacont.h"
#include "losanud.h"
#include "prueba_barrlosa_dat.h"
#include "prueba_informes.h"
#include "prueba_termina.h"

namespace {

struct NudoLosa {
    double x, y;
    int32_t general = 0, grabar = 0;
    uint16_t grado = 0;
    char coaccion = 'N';
};

const char *const ELEM = "/usr/VELK/FRONT/ELEMENTO.SST";

class Externas : public PruebaRegistro {
protected:
    uint32_t tabla[3] = {0, 2, 2};
    FILE *barrlosa = nullptr;
    uint32_t numBarras = 0;
    lc_barra_externa_t **barras = nullptr;
    lc_cond_a_no_cond_t pares{};
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        std::filesystem::create_directories(unidad.en("obra"));
        std::filesystem::create_directories(unidad.en("usr/VELK/FRONT"));
        memset(&s_malla, 0, sizeof s_malla);
        s_malla.cos_alfa = s_malla.sen_beta = 1, s_malla.sen_alfa = s_malla.cos_beta = 0;
        s_malla.deltaX = s_malla.deltaY = s_malla.Det = 1;
        s_GoC = 0, s_primerNudoCont[0] = 0, s_numHipotesisFrontEstaticas = 1, s_numDeLosas = 1;
        s_retalX = s_retalY = 4;
        barrlosa = tmpfile();
    }
    void TearDown() override
    {
        fclose(barrlosa);
        lc_libera_barras_externas(&numBarras, &barras);
        lc_libera_cond_a_no_cond(&pares);
        lc_cierra_ficheros_sst();
        lc_cierra_fichero_nudos(0);
        s_numNudosCont[0] = nullptr;
        PruebaRegistro::TearDown();
    }
    void nudos(const std::vector<NudoLosa> &n)
    {
        tabla[2] = 2 + (uint32_t)n.size();
        s_numNudosCont[0] = nullptr;
        lc_abre_fichero_nudos("/obra", 0, CIERTO);
        s_numNudosCont[0] = tabla;
        lc_nudo_t *r = lc_crea_buffer_nudo();
        for (size_t i = 0; i < n.size() + 2; i++) {
            const NudoLosa b = i < 2 ? NudoLosa{0, 0} : n[i - 2];
            r->x = b.x, r->y = b.y, r->nudoGeneral = b.general, r->nudoGrabar = b.grabar, r->numeroGrado = b.grado;
            r->coaccion = b.coaccion, r->dx = 0.01 * (double)i, r->dy = 0;
            lc_graba_nudo((uint32_t)i, r);
        }
        lc_libera_buffer_nudo(r);
    }
    // A bar of BARRLOSA.DAT between primero and segundo (their DOFs as the
    // pre-processor wrote them), its entry appended.
    lc_barra_externa_t *barra(int32_t primero, int32_t segundo, int32_t parte, uint16_t usos = 1, double z = 0.0)
    {
        fseek(barrlosa, 0, SEEK_END);
        const int64_t inicio = ftell(barrlosa);
        if (parte == INT32_MAX) prueba_graba_matriz_barrlosa(barrlosa, primero, segundo, 0xFFFF, {true}, FALSO);
        else EXPECT_TRUE(prueba_graba_barra_barrlosa(barrlosa, primero, segundo, parte, usos, 1, FALSO, {{0, -2.0}},
                                                     prueba_barra_horz(z)));
        fflush(barrlosa);
        lc_barra_externa_t *b = lc_nueva_barra_externa(&numBarras, &barras);
        b->primero = primero, b->segundo = segundo, b->parte = parte, b->inicio = inicio, b->fin = ftell(barrlosa);
        return b;
    }
    std::string registro(const lc_barra_externa_t *b)
    {
        std::string s((size_t)(b->fin - b->inicio), '\0');
        fseek(barrlosa, (long)b->inicio, SEEK_SET);
        EXPECT_EQ(fread(&s[0], 1, s.size(), barrlosa), s.size());
        return s;
    }
};

std::string gdl(std::initializer_list<int32_t> nudos)
{
    std::string s;
    for (int32_t n : nudos)
        for (int k = 2; k >= 0; k--) {
            const int32_t v = 3 * n - k;
            s.append((const char *)&v, 4);
        }
    return s;
}

}   // namespace

// Patch A holds beam node 7 (slab node 2); the bar from building node 50
// to it makes 50 external to A, with A's slab node 3 that stands for 50
// (general 50, provisional -9) joining its contour and beam nodes.  Patch
// B, without beam node 7, is left as it was; so is A a second time.
TEST_F(Externas, UnaBarraAUnNudoDeVigaHaceExternoSuNudoDelEdificio)
{
    nudos({{1, 1, 0, -7, 1}, {2, 1, 50, -9, 0, 'G'}});
    lc_anyade_cond_a_no_cond(&pares, 50, 3);
    barra(50, -7, 5);
    int32_t *conA = (int32_t *)malloc(sizeof(int32_t));
    conA[0] = 40;
    lc_nudo_viga_retal_t *vigA = (lc_nudo_viga_retal_t *)malloc(sizeof(lc_nudo_viga_retal_t));
    vigA[0] = lc_nudo_viga_retal_t{2, 'N', 0, 7, 0, 0};
    lc_nudosretal_t A{};
    A.nudosconex = 1, A.nudosconectados = conA, A.nudosvig = 1, A.nudosvigas = vigA;
    lc_nudo_viga_retal_t *vigB = (lc_nudo_viga_retal_t *)malloc(sizeof(lc_nudo_viga_retal_t));
    vigB[0] = lc_nudo_viga_retal_t{4, 'N', 0, 8, 0, 0};
    lc_nudosretal_t B{};
    B.nudosvig = 1, B.nudosvigas = vigB;
    ASSERT_EQ(termina([&] {
                  lc_conecta_barras_externas(numBarras, barras, &B, &pares, 0, 0);
                  lc_conecta_barras_externas(numBarras, barras, &A, &pares, 0, 0);
                  lc_conecta_barras_externas(numBarras, barras, &A, &pares, 0, 0);
              }),
              -1)
        << razon;
    EXPECT_EQ(B.nudosconex, 0);
    EXPECT_EQ(B.nudosvig, 1);
    ASSERT_EQ(A.nudosconex, 2);
    EXPECT_EQ(A.nudosconectados[1], 50);
    ASSERT_EQ(A.nudoscont, 1);
    EXPECT_EQ(A.nudoscontorno[0].nudo, 3u);
    EXPECT_EQ(A.nudoscontorno[0].nudoconex, 1);
    EXPECT_DOUBLE_EQ(A.nudoscontorno[0].dx, 0.03);
    ASSERT_EQ(A.nudosvig, 2);
    EXPECT_EQ(A.nudosvigas[1].nudo, 3u);
    EXPECT_EQ(A.nudosvigas[1].nudoviga, 9);
    EXPECT_EQ(A.nudosvigas[1].coaccion, 'G');
    EXPECT_EQ(lc_barra_externa(0, numBarras, barras)->primero, 50) << "the bar stays for its sub-structure";
    lc_libera_nudosretal(&A);
    lc_libera_nudosretal(&B);
}

// A patch of connected nodes 50 and 60 and 3 interior groups: beam node 7
// stands for 60 (place 1, local 2), beam node 8 is interior group 2 (local
// 2 + 1 + 2 = 5), the floor part local 3.  The bar between them and the
// bar from 50 to beam node 8 move into the sub-structure with their bodies
// unchanged and are cleared; a bar to a node outside the patch stays.
TEST_F(Externas, UnaBarraDentroDelRetalPasaASuSubestructura)
{
    nudos({{1, 1, 60, -7}, {2, 1, -8, -8, 2}});
    lc_barra_externa_t *c = barra(-8, 70, 5, 2), *a = barra(-7, -8, 5, 2), *b = barra(50, -8, INT32_MAX);
    const std::string ra = registro(a), rb = registro(b);
    int32_t con[2] = {50, 60};
    lc_nudo_viga_retal_t vig[2] = {{2, 'N', 0, 7, 0, 0}, {3, 'N', 0, 8, 0, 0}};
    lc_nudosretal_t R{};
    R.nudosconex = 2, R.nudosconectados = con, R.nudosdesconex = 3, R.nudosvig = 2, R.nudosvigas = vig;
    lc_rutas_sst_t rutas{ELEM, "/usr/VELK/FRONT/NODFIJOS.SST", "/usr/VELK/FRONT/COACC.SST", "/usr/VELK/FRONT/PARAMETR.SST"};
    uint32_t movidas = 0;
    EXPECT_EQ(termina([&] {
                  lc_abre_ficheros_sst(&rutas, 0, 1);
                  movidas = lc_copia_barras_externas_sst(numBarras, barras, &R, barrlosa);
              }),
              4)
        << "the bar from beam node 8 to a node outside the patch cannot be placed";
    EXPECT_NE(razon.find("el otro no es del retal"), std::string::npos) << razon;
    // without that bar
    c->primero = c->segundo = c->parte = 0;
    lc_cierra_ficheros_sst();
    ASSERT_EQ(termina([&] {
                  lc_abre_ficheros_sst(&rutas, 0, 1);
                  movidas = lc_copia_barras_externas_sst(numBarras, barras, &R, barrlosa);
                  lc_cierra_ficheros_sst();
              }),
              -1)
        << razon;
    EXPECT_EQ(movidas, 2u);
    const std::string cero("\0\0", 2);
    const std::string esperado = std::string("\x09\0", 2) + gdl({2, 5, 3}) + cero + ra.substr(2 + 36 + 2) +
                                 std::string("\x06\0", 2) + gdl({1, 5}) + cero + rb.substr(2 + 24 + 2);
    EXPECT_EQ(UnidadPrueba::lee(unidad.en(ELEM + 1)), esperado);
    EXPECT_EQ(a->primero, 0);
    EXPECT_EQ(a->segundo, 0);
    EXPECT_EQ(b->parte, 0);
    // cleared bars are passed over by the next patch
    ASSERT_EQ(termina([&] {
                  lc_abre_ficheros_sst(&rutas, 0, 1);
                  movidas = lc_copia_barras_externas_sst(numBarras, barras, &R, barrlosa);
              }),
              -1);
    EXPECT_EQ(movidas, 0u);
}

// A bar between building nodes 10 and 35 (35 added by the slabs, past the
// 30 nodes of the building) through floor part 5, stored at -0.1 with its
// force block for 4 storeys: 4 elements at -0.1 plus each elevation, 10
// and 5 moved by 100 a storey and 35 by 7, the forces 25 further on each
// storey after the first.  A matrix bar is copied with its DOFs alone.
TEST_F(Externas, UnaBarraDelEdificioSeCopiaUnaVezPorPlanta)
{
    barra(10, 35, 5, 4, -0.1);
    barra(11, 12, INT32_MAX);
    const double cotas[4] = {3, 6, 9, 12};
    const lc_plantas_grupo_t grupo{4, cotas, 30, 100, 7};
    FILE *prv = tmpfile();
    uint32_t numElem = 0;
    uint16_t maxNevab = 0;
    ASSERT_EQ(termina([&] { lc_copia_barras_externas_prv(numBarras, barras, &grupo, 0, 1000, barrlosa, prv, &numElem, &maxNevab); }),
              -1)
        << razon;
    EXPECT_EQ(numElem, 8u);
    EXPECT_EQ(maxNevab, 9);
    std::string s;
    rewind(prv);
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, prv)) > 0) s.append(buf, n);
    fclose(prv);
    std::vector<ElementoSst> e = lee_elementos_sst(s, 1, FALSO);
    ASSERT_EQ(e.size(), 8u);
    for (int j = 0; j < 4; j++) {
        SCOPED_TRACE(j);
        const ElementoSst &x = e[(size_t)j];
        std::vector<int32_t> esperado;
        for (int32_t nudo : {10 + 100 * j, 35 + 7 * j, 5 + 100 * j})
            for (int k = 2; k >= 0; k--) esperado.push_back(3 * nudo - k);
        EXPECT_EQ(x.locel, esperado);
        EXPECT_DOUBLE_EQ(x.barra()->zorg, -0.1 + cotas[j]);
        EXPECT_DOUBLE_EQ(x.barra()->zext, -0.1 + cotas[j]);
        EXPECT_EQ(x.datos.pos_primer_esf, 25 * j);
        EXPECT_EQ(x.datos.flag_esf[1], 1) << "one use a copy";
        const ElementoSst &m = e[(size_t)(4 + j)];
        EXPECT_EQ(m.datos.tipo, 0xFFFF);
        EXPECT_EQ(m.locel, (std::vector<int32_t>{31 + 300 * j, 32 + 300 * j, 33 + 300 * j, 34 + 300 * j,
                                                 35 + 300 * j, 36 + 300 * j}));
    }
    libera_elementos_sst(e);
    EXPECT_EQ(lc_barra_externa(0, numBarras, barras)->primero, 0);
    EXPECT_EQ(lc_barra_externa(1, numBarras, barras)->segundo, 0);
}

// A stored height of 2000, and a node that the fourth storey moves past
// the model's 300 nodes, are refused naming the bar, the group and (for
// the node) the storey; nothing of the bar is written.
TEST_F(Externas, UnaCotaOUnNudoFueraDelModeloSeRechazan)
{
    const double cotas[4] = {3, 6, 9, 12};
    const lc_plantas_grupo_t grupo{4, cotas, 300, 100, 7};
    struct caso_t {
        double z;
        uint32_t nudos;
        const char *razon;
    } casos[] = {{2000, 1000, "La barra 10-20 de BARRLOSA.DAT (grupo 2) guarda la cota 2000"},
                 {0, 300, "(grupo 2, planta 4) llega al nudo 310, fuera de los 300 nudos del modelo"}};
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.razon);
        lc_libera_barras_externas(&numBarras, &barras);
        barra(10, 20, 5, 4, c.z);
        FILE *prv = tmpfile();
        uint32_t numElem = 0;
        EXPECT_EQ(termina([&] { lc_copia_barras_externas_prv(numBarras, barras, &grupo, 1, c.nudos, barrlosa, prv, &numElem, nullptr); }),
                  4);
        EXPECT_NE(razon.find(c.razon), std::string::npos) << razon;
        EXPECT_EQ(ftell(prv), 0L);
        EXPECT_EQ(numElem, 0u);
        fclose(prv);
    }
}
