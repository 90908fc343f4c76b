// A slab bar written to the BARRAS file with its nodes' loads moved into
// it, on hand-made nodes of set 0 (plan coordinates, the mesh's axes x and
// y): golden bytes, the loads and their marks, the length and offsets
// worked by hand, the stiffness factor, the joints, and the refusals.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "lcbarras.h"
#include "lcbarretal.h"
#include "lcretal.h"
#include "lcnudos.h"
#include "lctablas.h"
#include "losanud.h"
#include "prueba_barras.h"
#include "prueba_informes.h"
#include "prueba_termina.h"

namespace {

struct NudoBarra {
    double x, y, carga;
    char letra = ' ';
    double dx = 0, dy = 0, emp = 1;
    int32_t general = 0;
};

class Barras : public PruebaRegistro {
protected:
    uint32_t tabla[3] = {0, 2, 2};
    FILE *f = nullptr;
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        std::filesystem::create_directories(unidad.en("obra"));
        memset(&s_malla, 0, sizeof s_malla);
        s_malla.cos_alfa = s_malla.sen_beta = 1, s_malla.sen_alfa = s_malla.cos_beta = 0;
        s_GoC = 0, s_primerNudoCont[0] = 0, s_numHipotesisFrontEstaticas = 1, s_numDeLosas = 1;
        f = tmpfile();
    }
    void TearDown() override
    {
        fclose(f);
        lc_libera_nudos_metidos();
        lc_cierra_fichero_nudos(0);
        s_numNudosCont[0] = nullptr;
        PruebaRegistro::TearDown();
    }
    // Nodes 2, 3, ... of slab 1.
    void nudos(const std::vector<NudoBarra> &n)
    {
        tabla[2] = 2 + (uint32_t)n.size();
        s_numNudosCont[0] = nullptr;
        lc_abre_fichero_nudos("/obra", 0, CIERTO);
        s_numNudosCont[0] = tabla;
        lc_nudo_t *r = lc_crea_buffer_nudo();
        for (size_t i = 0; i < n.size() + 2; i++) {
            const NudoBarra b = i < 2 ? NudoBarra{0, 0, 0, 'E'} : n[i - 2];
            r->x = b.x, r->y = b.y, r->carga[0] = b.carga, r->ExtHuecoPilar = b.letra, r->dx = b.dx, r->dy = b.dy;
            r->CoefEmp = b.emp, r->nudoGeneral = b.general, r->numeroGrado = 0, r->coaccion = 'N';
            lc_graba_nudo((uint32_t)i, r);
        }
        lc_libera_buffer_nudo(r);
        lc_crea_nudos_metidos((uint32_t)n.size());
    }
    int barra(uint32_t t, uint32_t o, char tipo = 'L', uint32_t a_origen = 0, uint32_t un = 0, uint32_t dos = 0,
              uint32_t lado_un = 0, const lc_junta_barra_t *junta = nullptr, char HoV = 'H')
    {
        return termina([&] {
            lc_graba_barra(t, o, un, dos, a_origen, lado_un, 0, 0, 0, 0, HoV, 0.5, 0.25, 0.0, 0.1, tipo, junta, f);
        });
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
    std::vector<pb_barra_t> leidas()
    {
        std::vector<std::vector<pb_barra_t>> r;
        EXPECT_EQ(prueba_lee_barras(bytes() + "S", 1, &r), "");
        return r.empty() ? std::vector<pb_barra_t>{} : r[0];
    }
};

}   // namespace

// One hypothesis, no joint, no intermediate node, no offset: 96 bytes.
TEST_F(Barras, UnaBarraSencillaSon96Bytes)
{
    nudos({{10, 20, 5, 'E'}, {11, 20, 3}});
    ASSERT_EQ(barra(2, 3), -1) << razon;
    const std::string s = bytes();
    ASSERT_EQ(s.size(), 96u);
    auto f64 = [](double d) { return std::string((const char *)&d, 8); };
    auto i32 = [](int32_t v) { return std::string((const char *)&v, 4); };
    const std::string esperado = std::string("H\0\0", 3) + i32(0) + i32(1) + f64(-5) + f64(-3) + i32(0) + f64(0.5) +
                                 f64(0.25) + f64(0) + f64(0.1) + f64(1) + f64(1) + f64(1) + f64(1) + "N";
    EXPECT_EQ(s, esperado);
    EXPECT_EQ(lc_NudosMetidos(2), 'S');
    EXPECT_EQ(lc_NudosMetidos(3), 'S');
}

// An end that gave its load to an earlier bar gives nothing again; a side
// node reached by two bars gives half to each, 'M' then 'S', and a third
// time is refused; the third-point nodes give their loads, the one-third
// side node half of its.
TEST_F(Barras, LasCargasPasanUnaVezALasBarras)
{
    nudos({{10, 20, 5}, {11, 20, 3}, {12, 20, 7}, {10.5, 21, 8}, {11.33, 20, 6}, {11.67, 20, 9}, {11.33, 21, 2}});
    ASSERT_EQ(barra(2, 3, 'L', 5), -1) << razon;   // 2 -> 3, half of node 5
    EXPECT_EQ(lc_NudosMetidos(5), 'M');
    ASSERT_EQ(barra(3, 4, 'L', 5, 6, 7, 8), -1) << razon;   // 3 -> 4 through the thirds 6, 7
    EXPECT_EQ(lc_NudosMetidos(5), 'S');
    EXPECT_EQ(lc_NudosMetidos(8), 'M');
    const std::vector<pb_barra_t> b = leidas();
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].origen[0], -5 - 4);
    EXPECT_EQ(b[0].extremo[0], -3);
    EXPECT_EQ(b[1].origen[0], -4) << "node 3 gave its load to the first bar";
    EXPECT_EQ(b[1].extremo[0], -7);
    EXPECT_EQ(b[1].un_tercio, 4);
    EXPECT_EQ(b[1].dos_tercios, 5);
    EXPECT_EQ(b[1].carga_un_tercio[0], -6 - 1);
    EXPECT_EQ(b[1].carga_dos_tercios[0], -9);
    EXPECT_EQ(barra(2, 4, 'L', 5), 4);
    EXPECT_NE(razon.find("un nudo lateral alcanzado por tercera vez"), std::string::npos) << razon;
    EXPECT_EQ(barra(3, 4, 'L', 0, 6, 7), 4) << "node 6's load is already given";
}

// Lengths and offsets by hand: 0.0004 m is written as 0.001; offsets
// (0.2, 0) at the origin with CoefEmp 1 and (-0.3, 0) at the end with
// CoefEmp 0 lengthen a 1 m bar by 0.125 each, to 1.25, and leave 0.075 and
// -0.175; with offsets at both ends the factor is 0.01 on a solid slab and
// 0.005 on a waffle, 0.5 on a waffle without.
TEST_F(Barras, LongitudDesviosYRigidez)
{
    nudos({{10, 20, 0}, {10.0004, 20, 0}, {11, 22, 0, 'P', 0.2, 0, 1}, {12, 22, 0, 'P', -0.3, 0, 0}, {13, 22, 0}});
    ASSERT_EQ(barra(2, 3), -1) << razon;
    ASSERT_EQ(barra(4, 5, 'L'), -1) << razon;
    ASSERT_EQ(barra(4, 5, 'R'), -1) << razon;
    ASSERT_EQ(barra(5, 6, 'A'), -1) << razon;
    const std::vector<pb_barra_t> b = leidas();
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[0].L, 0.001);
    EXPECT_EQ(b[0].cambiar, 'N');
    EXPECT_DOUBLE_EQ(b[1].L, 1.25);
    EXPECT_EQ(b[1].cambiar, 'S');
    EXPECT_DOUBLE_EQ(b[1].desvios[0], 0.2);
    EXPECT_DOUBLE_EQ(b[1].ajustados[0], 0.075);
    EXPECT_DOUBLE_EQ(b[1].desvios[2], -0.3);
    EXPECT_DOUBLE_EQ(b[1].ajustados[2], -0.175);
    EXPECT_EQ(b[1].empExt, 0.0);
    EXPECT_DOUBLE_EQ(b[1].coefRigidez, 0.01);
    EXPECT_DOUBLE_EQ(b[2].coefRigidez, 0.005);
    EXPECT_DOUBLE_EQ(b[3].coefRigidez, 0.5) << "one end only carries an offset";
    EXPECT_DOUBLE_EQ(b[3].L, 1.0) << "an end offset pointing back shortens nothing";
}

// Two joint groups, far then near, their nodes counted from the mesh's
// first node; a vertical bar along y.
TEST_F(Barras, LasJuntasYUnaBarraVertical)
{
    nudos({{10, 20, 0}, {10, 21, 0}, {10, 19.5, 0}, {10, 19.0, 0}});
    lc_junta_barra_t j{2, 4, 0.5, {{5, 4, 0.5, 0.005}, {3, 2, 1.0, 0.004}}};
    ASSERT_EQ(barra(2, 3, 'L', 0, 0, 0, 0, &j, 'V'), -1) << razon;
    const std::vector<pb_barra_t> b = leidas();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].HoV, 'V');
    EXPECT_EQ(b[0].anteriores, 2u);
    EXPECT_EQ(b[0].borde, 2);
    EXPECT_EQ(b[0].ant[0], 3);
    EXPECT_EQ(b[0].des[0], 2);
    EXPECT_EQ(b[0].dist_des[0], 0.005);
    EXPECT_EQ(b[0].ant[1], 1);
    EXPECT_EQ(b[0].dist_ant[1], 1.0);
    EXPECT_EQ(b[0].L, 1.0);
}

// Refused (exit 4): a horizontal bar off its axis, ends at one point, a
// limit node's kind, a slab kind 'X', a third-point node alone, one side
// node at a third without the third-point nodes.
TEST_F(Barras, LasBarrasImposiblesSeRechazan)
{
    nudos({{10, 20, 0}, {11, 20.001, 0}, {10, 20, 0}, {12, 20, 0, 'L'}, {13, 20, 0}});
    struct Caso {
        uint32_t t, o;
        char tipo;
        uint32_t un, dos, lado;
        const char *razon;
    } casos[] = {
        {2, 3, 'L', 0, 0, 0, "la barra no va por el eje de la malla"},
        {2, 4, 'L', 0, 0, 0, "L != 0."},
        {2, 5, 'L', 0, 0, 0, "un extremo no es de borde"},
        {2, 6, 'X', 0, 0, 0, "tipoLosa == 'L'"},
        {2, 6, 'L', 3, 0, 0, "un nudo a un tercio sin el de dos tercios"},
        {2, 6, 'L', 0, 0, 3, "nudos laterales a los tercios"},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(barra(c.t, c.o, c.tipo, 0, c.un, c.dos, c.lado), 4) << c.razon;
        EXPECT_NE(razon.find(c.razon), std::string::npos) << c.razon << ": " << razon;
    }
    EXPECT_EQ(bytes(), "") << "nothing written";
}

// The test reader refuses a damaged file: a bad letter, a joint count of
// 3, a third-point node without the second, a file cut short.
TEST_F(Barras, ElLectorDePruebaRechazaUnFicheroDanyado)
{
    nudos({{10, 20, 5}, {11, 20, 3}});
    ASSERT_EQ(barra(2, 3), -1) << razon;
    const std::string bien = bytes();
    std::vector<std::vector<pb_barra_t>> r;
    ASSERT_EQ(prueba_lee_barras(bien + "S", 1, &r), "");
    std::string letra = bien, tres = bien, tercio = bien;
    letra[0] = 'X';
    tres[1] = 3;
    const int32_t uno = 1;
    memcpy(&tercio[3 + 8 + 16], &uno, 4);
    EXPECT_NE(prueba_lee_barras(letra + "S", 1, &r).find("letra"), std::string::npos);
    EXPECT_NE(prueba_lee_barras(tres + "S", 1, &r).find("num_nudos_anteriores 3"), std::string::npos);
    EXPECT_NE(prueba_lee_barras(tercio + "S", 1, &r), "");
    EXPECT_NE(prueba_lee_barras(bien.substr(0, 50), 1, &r).find("cortado"), std::string::npos);
}

// The writing pass of a patch on an L of slab 1 (depth 0.25): a centre
// line along x through nodes 2, 3, 4 and one along y through 2 and 5.  Each
// segment is one bar of its direction's width, and the node loads 5 + 3 +
// 7 + 8 reach the bars whole (written with their signs turned), every node
// then 'S'.
TEST_F(Barras, ElRetalGrabaCadaTramoUnaVezConTodasLasCargas)
{
    nudos({{10, 20, 5}, {11, 20, 3}, {12, 20, 7}, {10, 21, 8}});
    lc_losa_prulos_t losa{};
    losa.tipo = 'L';
    losa.canto = 0.25;
    s_DatosLosa = &losa;
    auto alin = [](std::vector<lc_elem_alin_var_t> &e, std::vector<int32_t> n) {
        e.assign(n.size(), lc_elem_alin_var_t{});
        for (size_t i = 0; i < n.size(); i++) {
            e[i].indNudo = n[i];
            e[i].IniContFin = i == 0 ? LC_ICF_INI : i + 1 == n.size() ? LC_ICF_FIN : 2;
            e[i].Coord_o_Ptr = LC_COP_COORD;
            e[i].CoordLoc = (uint16_t)(i + 1);
        }
        return lc_alin_var_t{(uint16_t)e.size(), e.data(), 0, nullptr};
    };
    std::vector<lc_elem_alin_var_t> eh, ev;
    const lc_alin_var_t h = alin(eh, {2, 3, 4}), v = alin(ev, {2, 5});
    ASSERT_EQ(termina([&] { lc_graba_barras_retal(1, &h, 1, &v, 0, 0, 4, 4, 0.5, 0.7, f); }), -1) << razon;
    s_DatosLosa = nullptr;
    const std::vector<pb_barra_t> b = leidas();
    ASSERT_EQ(b.size(), 3u);
    const char HoV[] = {'H', 'H', 'V'};
    const int32_t extremos[3][2] = {{0, 1}, {1, 2}, {0, 3}};   // from the mesh's first slab node
    const double anchos[] = {0.5, 0.5, 0.7};
    double suma = 0;
    for (size_t i = 0; i < b.size(); i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(b[i].HoV, HoV[i]);
        EXPECT_EQ(b[i].nudo1, extremos[i][0]);
        EXPECT_EQ(b[i].nudo2, extremos[i][1]);
        EXPECT_DOUBLE_EQ(b[i].ancho, anchos[i]);
        EXPECT_DOUBLE_EQ(b[i].canto, 0.25);
        EXPECT_DOUBLE_EQ(b[i].L, 1.0);
        EXPECT_EQ(b[i].anteriores, 0u);
        suma -= b[i].origen[0] + b[i].extremo[0];
    }
    EXPECT_DOUBLE_EQ(suma, 5 + 3 + 7 + 8);
    for (uint32_t n = 2; n <= 5; n++) EXPECT_EQ(lc_NudosMetidos(n), 'S') << n;

    // 3 -> 4 is a loose bar of the mesh: not an alignment bar, both its
    // nodes 'S' though no bar took their loads
    fclose(f);
    f = tmpfile();
    nudos({{10, 20, 5}, {11, 20, 3}, {12, 20, 7}, {10, 21, 8}});
    s_DatosLosa = &losa;
    lc_barra_suelta_t suelta{3, 0, 4, 0, 0.25};
    uint16_t cuenta[2] = {0, 1};
    s_tablaBarrasSueltas = &suelta;
    s_numSueltasMalla = cuenta;
    s_numMallaAbsoluta = 0;
    const int fin = termina([&] { lc_graba_barras_retal(1, &h, 0, nullptr, 0, 0, 4, 4, 0.5, 0.7, f); });
    s_tablaBarrasSueltas = nullptr;
    s_numSueltasMalla = nullptr;
    s_DatosLosa = nullptr;
    ASSERT_EQ(fin, -1) << razon;
    const std::vector<pb_barra_t> solo = leidas();
    ASSERT_EQ(solo.size(), 1u);
    EXPECT_EQ(solo[0].nudo1, 0);
    EXPECT_EQ(solo[0].nudo2, 1);
    EXPECT_EQ(lc_NudosMetidos(3), 'S');
    EXPECT_EQ(lc_NudosMetidos(4), 'S');
    EXPECT_EQ(lc_NudosMetidos(5), 'N');
}
