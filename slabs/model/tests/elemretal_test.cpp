// A patch's bars read back from the BARRAS file (written by the bar
// writer from hand-made nodes) and written as sub-structure elements: the
// fixed-end forces of a one-third load by hand, the end loads with the
// moments of the offsets, loose bars received once, and the records that
// no longer agree with their nodes refused.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unistd.h>
#include <string>
#include <vector>

#include "elementos_sst_prueba.h"
#include "lcbarras.h"
#include "lcelemretal.h"
#include "lcnudos.h"
#include "lcretal.h"
#include "lcsst.h"
#include "lctablas.h"
#include "losacont.h"
#include "losanud.h"
#include "losasst.h"
#include "prueba_informes.h"
#include "prueba_termina.h"

namespace {

struct NudoRetal {
    double x, y, carga;
    int32_t general = 0;      // > 0: a connected node
    uint16_t grado = 0;       // > 0: an interior group
    double dx = 0, dy = 0;
    char letra = ' ';
};

const char *const ELEM = "/usr/VELK/FRONT/ELEMENTO.SST";

class ElementosRetal : public PruebaRegistro {
protected:
    uint32_t tabla[3] = {0, 2, 2};
    FILE *f = nullptr;
    std::vector<lc_losa_prulos_t> losas{1};
    DatosObra obra{};
    int32_t conectados[2] = {45, 46};
    lc_nudosretal_t retal{};
    lc_rutas_sst_t rutas{ELEM, "/usr/VELK/FRONT/NODFIJOS.SST", "/usr/VELK/FRONT/COACC.SST",
                         "/usr/VELK/FRONT/PARAMETR.SST"};
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        std::filesystem::create_directories(unidad.en("obra"));
        std::filesystem::create_directories(unidad.en("usr/VELK/FRONT"));
        memset(&s_malla, 0, sizeof s_malla);
        s_malla.cos_alfa = s_malla.sen_beta = 1, s_malla.sen_alfa = s_malla.cos_beta = 0;
        s_GoC = 0, s_primerNudoCont[0] = 0, s_numHipotesisFrontEstaticas = 1, s_numDeLosas = 1;
        losas[0].permanencia = 0.5;
        s_DatosLosa = losas.data();
        obra.numHipotesisFrontEstaticas = 1, obra.numHipotesisRealEstaticas = 1, obra.numTipos[0] = 1;
        obra.indiceH = {0};
        obra.coefH = {1};
        retal.nudosconex = 1, retal.nudosconectados = conectados, retal.nudosdesconex = 2;
        s_numMallaAbsoluta = 0;
        f = tmpfile();
        ASSERT_EQ(termina([&] {
                      lc_lee_entorno_barras_sst();
                      lc_abre_ficheros_sst(&rutas, 0, 1);
                  }),
                  -1)
            << razon;
    }
    void TearDown() override
    {
        fclose(f);
        lc_cierra_ficheros_sst();
        lc_libera_nudos_metidos();
        lc_cierra_fichero_nudos(0);
        s_numNudosCont[0] = nullptr;
        s_DatosLosa = nullptr;
        s_numSueltasMalla = nullptr;
        s_tablaBarrasSueltas = nullptr;
        PruebaRegistro::TearDown();
    }
    // Nodes 2, 3, ... of slab 1.
    void nudos(const std::vector<NudoRetal> &n)
    {
        tabla[2] = 2 + (uint32_t)n.size();
        s_numNudosCont[0] = nullptr;
        lc_abre_fichero_nudos("/obra", 0, CIERTO);
        s_numNudosCont[0] = tabla;
        lc_nudo_t *r = lc_crea_buffer_nudo();
        for (size_t i = 0; i < n.size() + 2; i++) {
            const NudoRetal b = i < 2 ? NudoRetal{0, 0, 0} : n[i - 2];
            r->x = b.x, r->y = b.y, r->carga[0] = b.carga, r->ExtHuecoPilar = b.letra, r->dx = b.dx, r->dy = b.dy;
            r->CoefEmp = 1, r->nudoGeneral = b.general, r->numeroGrado = b.grado, r->coaccion = 'N';
            lc_graba_nudo((uint32_t)i, r);
        }
        lc_libera_buffer_nudo(r);
        lc_crea_nudos_metidos((uint32_t)n.size());
    }
    void barra(uint32_t t, uint32_t o, uint32_t un = 0, uint32_t dos = 0, char HoV = 'H')
    {
        ASSERT_EQ(termina([&] { lc_graba_barra(t, o, un, dos, 0, 0, 0, 0, 0, 0, HoV, 0.5, 0.25, 0.0, 0.1, 'L', NULL, f); }),
                  -1)
            << razon;
    }
    std::string bytes()
    {
        fflush(f);
        std::string s;
        rewind(f);
        char b[4096];
        size_t n;
        while ((n = fread(b, 1, sizeof b, f)) > 0) s.append(b, n);
        return s;
    }
    // The BARRAS bytes given (the patch's 'S' added) read as patch (0, 0).
    int elementos(const std::string &barras, uint32_t *escritas = nullptr)
    {
        FILE *g = tmpfile();
        fwrite(barras.data(), 1, barras.size(), g);
        fputc('S', g);
        rewind(g);
        const int r = termina([&] {
            const uint32_t n = lc_elementos_barras_retal(3e6, &retal, g, 0, 0, &obra);
            if (escritas != nullptr) *escritas = n;
        });
        fclose(g);
        return r;
    }
    std::vector<ElementoSst> escritos()
    {
        lc_cierra_ficheros_sst();
        return lee_elementos_sst(UnidadPrueba::lee(unidad.en(ELEM + 1)), 1, FALSO);
    }
    // The values of the load of code codigo of element e, or empty.
    static std::vector<double> carga(const ElementoSst &e, uint16_t codigo)
    {
        for (uint16_t i = 0; i < e.datos.num_cargas; i++)
            if (e.datos.datosCargas[i].codigo == codigo)
                return {e.datos.datosCargas[i].valores[0], e.datos.datosCargas[i].valores[1],
                        e.datos.datosCargas[i].valores[2]};
        return {};
    }
};

void cerca(const std::vector<double> &a, const std::vector<double> &b)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); i++) EXPECT_NEAR(a[i], b[i], 1e-12) << i;
}

}   // namespace

// A bar of length 3 along x with a node load of 27 at its first third (T1
// = -27): the fixed-end forces of a point load at L/3, [0] = -20, [3] = -7,
// m1 = -12, m2 = -6, so [2] = 12 and [5] = -6.  The connected end is local
// node 1, the interior one of group 1 is 1 + 1 + 1, the floor part 2; the
// height is the level step less half the depth.
TEST_F(ElementosRetal, UnaCargaAlTercioDaLasFuerzasDeEmpotramiento)
{
    nudos({{0, 0, 0, 45}, {3, 0, 0, 0, 1}, {1, 0, 27}, {2, 0, 0}});
    barra(2, 3, 4, 5);
    uint32_t n = 0;
    ASSERT_EQ(elementos(bytes(), &n), -1) << razon;
    EXPECT_EQ(n, 1u);
    std::vector<ElementoSst> e = escritos();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].locel, (std::vector<int32_t>{1, 2, 3, 7, 8, 9, 4, 5, 6}));
    const bahorzinc_t *b = e[0].barra();
    EXPECT_EQ(b->xorg, 0.0);
    EXPECT_EQ(b->xext, 3.0);
    EXPECT_DOUBLE_EQ(b->zorg, 0.1 - 0.25 / 2);
    EXPECT_EQ(b->b, 0.5);
    EXPECT_EQ(b->h, 0.25);
    EXPECT_EQ(b->E, 3e6);
    cerca(carga(e[0], 0x106), {-20, 0, 12});
    cerca(carga(e[0], 0x107), {-7, 0, -6});
    libera_elementos_sst(e);
}

// No intermediate node: the end loads O and E; the origin's offset (0.2,
// 0.1) from its building node adds [1] = O dy = -0.5 and [2] = -O dx = 1.
// The element starts at the building point with the adjusted offset.
TEST_F(ElementosRetal, SinNudosIntermediosLlevaSusExtremosYLosMomentosDeLosDesvios)
{
    nudos({{10, 20, 5, 45, 0, 0.2, 0.1, 'P'}, {11, 20, 3, 0, 2}});
    barra(2, 3);
    ASSERT_EQ(elementos(bytes()), -1) << razon;
    std::vector<ElementoSst> e = escritos();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].locel, (std::vector<int32_t>{1, 2, 3, 10, 11, 12, 4, 5, 6}));
    EXPECT_DOUBLE_EQ(e[0].barra()->xorg, 9.8);
    EXPECT_DOUBLE_EQ(e[0].barra()->yorg, 19.9);
    EXPECT_DOUBLE_EQ(e[0].barra()->dxorg, 0.075);
    EXPECT_DOUBLE_EQ(e[0].barra()->dyorg, 0.1);
    cerca(carga(e[0], 0x106), {-5, -0.5, 1.0});
    cerca(carga(e[0], 0x107), {-3, 0, 0});
    libera_elementos_sst(e);
}

// Node 2 receives two loose bars, one on each receiver field: it takes
// both loads with their moments about it, once each; a later bar from node
// 2 finds them spent.
TEST_F(ElementosRetal, UnNudoQueRecibeDosBarrasSueltasLasTomaUnaVez)
{
    nudos({{0, 0, 0, 45}, {1, 0, 0, 0, 1}, {0.5, 1, 2}, {-0.3, 0.4, 3}, {0, 1, 0, 0, 2}, {7, 7, 0}, {8, 8, 0}});
    lc_barra_suelta_t sueltas[2] = {{4, 2, 7, 99, 0.2}, {8, 98, 5, 2, 0.2}};
    uint16_t cuentas[2] = {0, 2};
    s_tablaBarrasSueltas = sueltas, s_numSueltasMalla = cuentas;
    barra(2, 3);
    barra(2, 6, 0, 0, 'V');
    ASSERT_EQ(elementos(bytes()), -1) << razon;
    std::vector<ElementoSst> e = escritos();
    ASSERT_EQ(e.size(), 2u);
    // [0] = -2 - 3; [1] = -(1 - 0) 2 - (0.4 - 0) 3; [2] = 0.5 x 2 - 0.3 x 3
    cerca(carga(e[0], 0x106), {-5, -3.2, 0.1});
    EXPECT_TRUE(carga(e[1], 0x106).empty()) << "the receivers are spent";
    EXPECT_EQ(sueltas[0].nudoReceptor1, 0xFFFFFFFFu);
    EXPECT_EQ(sueltas[0].nudoReceptor2, 99u);
    EXPECT_EQ(sueltas[1].nudoReceptor1, 98u);
    EXPECT_EQ(sueltas[1].nudoReceptor2, 0xFFFFFFFFu);
    libera_elementos_sst(e);
}

// A record of 0.001 for a bar of 0.0004 passes; the same length in a 1 m
// bar's record, an end that is not a node of the patch, a group past the
// patch's, a bad letter and a record cut short are refused (exit 4),
// naming the patch and the bar.
TEST_F(ElementosRetal, LosRegistrosQueNoCasanConSusNudosSeRechazan)
{
    nudos({{10, 20, 0, 45}, {10.0004, 20, 1, 0, 1}, {11, 20, 1, 0, 1}, {12, 20, 1, 46}, {13, 20, 1, 0, 3}, {14, 20, 1, 0, 1}});
    barra(2, 3);
    const std::string corta = bytes();
    ASSERT_EQ(elementos(corta), -1) << razon;
    rewind(f);
    ASSERT_EQ(ftruncate(fileno(f), 0), 0);
    barra(2, 4);
    std::string larga = bytes();
    // L after the letter, the count, both nodes, O, E, the third-point node
    // and four values: byte 1 + 2 + 8 + 16 + 4 + 32
    double L;
    memcpy(&L, larga.data() + 63, 8);
    ASSERT_EQ(L, 1.0);
    L = 0.001;
    memcpy(&larga[63], &L, 8);
    rewind(f);
    ASSERT_EQ(ftruncate(fileno(f), 0), 0);
    barra(4, 5);
    const std::string ajena = bytes();
    rewind(f);
    ASSERT_EQ(ftruncate(fileno(f), 0), 0);
    barra(6, 7);
    const std::string grupo = bytes();
    std::string letra = corta;
    letra[0] = 'X';
    const struct {
        std::string bytes;
        const char *razon;
    } casos[] = {
        {larga, "fabs(L - lbarra) < 0.0001"},
        {ajena, "el nudo general no es del retal"},
        {grupo, "pNodo->numeroGrado <= nudosretal->nudosdesconex"},
        {letra, "la letra de la barra"},
        {corta.substr(0, 40), "cortado en el retal (0, 0)"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.razon);
        ASSERT_EQ(elementos(c.bytes), 4);
        EXPECT_NE(razon.find(c.razon), std::string::npos) << razon;
    }
}
