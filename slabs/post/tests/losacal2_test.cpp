// The slab results of a mesh: the result files' records at their places,
// the beam nodes' file read back by the beam step's reader, the patch
// displacements moved to the slab nodes, the bar forces against cantilever
// and subgrade figures worked by hand, the design moments of the envelope
// and the displacement file's size check.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "franja.h"
#include "frbahinc.h"
#include "kirlosa.h"
#include "lcretal.h"
#include "losacal2.h"
#include "prueba_informes.h"
#include "prueba_retal.h"
#include "prueba_termina.h"
#include "velkio.h"
#include "velkspy.h"

namespace {

// One group of 3 floors, one mesh of one calculated slab: 4 limit nodes,
// then 5 slab nodes; the mesh's first block 7, its first envelope record 2.
struct Cabecera {
    uint16_t plantas[2] = {0, 3}, mallas[2] = {0, 1}, losas[2] = {0, 1};
    uint32_t primerBloque[2] = {7, 22}, primerRegistro[2] = {2, 7}, nudos[3] = {0, 4, 9};
    char calcula[2] = "S";
    lc_datos_losas_t d{};
    Cabecera(uint16_t F, uint16_t modos)
    {
        d.numHipotesisFrontEstaticas = F, d.numModos = modos;
        d.numDeGrupos = 1, d.numMallas = 1, d.numLosas = 1;
        d.numPlantasGrupo = plantas, d.numMallasGrupo = mallas, d.numLosasMalla = losas;
        d.primerRegistroPlantasMalla = primerBloque, d.primerRegistroMalla = primerRegistro;
        d.numNudosContMalla = nudos, d.seCalculaLosa = calcula;
    }
};

// A strip bar of a solid slab: b 1 m, h 0.2 m, E 3e6 t/m2.
lpos_barra_t barra_franja(uint32_t a, uint32_t b, double L, double balasto = 0)
{
    lpos_barra_t barra{};
    barra.HoV = 'H', barra.a = a, barra.b = b;
    barra.ancho = 1.0, barra.canto = 0.2, barra.balasto = balasto, barra.L = L, barra.coefRigidez = 1;
    barra.empOrg = barra.empExt = 1, barra.cambiar = 'N';
    return barra;
}

class Resultados : public PruebaRegistro {
protected:
    FILE *abre(const std::string &nombre, const char *modo)
    {
        FILE *f = lc_fopen(("/" + nombre).c_str(), modo, "prueba", __LINE__);
        abiertos.push_back(f);
        return f;
    }
    void cierra(FILE *f)
    {
        lc_fclose(f);
        std::erase(abiertos, f);
    }
    std::string bytes(const std::string &nombre) { return UnidadPrueba::lee(unidad.en(nombre)); }
    double doubles_en(const std::string &nombre, size_t i)
    {
        const std::string b = bytes(nombre);
        double v = 0;
        if (b.size() >= (i + 1) * 8) memcpy(&v, b.data() + i * 8, 8);
        return v;
    }
    static double f64_en(const std::string &s, size_t pos)
    {
        double d;
        memcpy(&d, s.data() + pos, 8);
        return d;
    }
    static float f32_en(const std::string &s, size_t pos)
    {
        float f;
        memcpy(&f, s.data() + pos, 4);
        return f;
    }
    void TearDown() override
    {
        for (FILE *f : abiertos) lc_fclose(f);
        lpos_libera_malla(&malla);
        PruebaRegistro::TearDown();
    }
    std::vector<FILE *> abiertos;
    lpos_malla_t malla{};
};

// A node's floors lie in consecutive blocks and the next node starts NP
// blocks later; 4 static hypotheses give blocks of 96 bytes in LS.des and
// 80 in LS.esf; the envelope record follows the node.
TEST_F(Resultados, LosRegistrosDeCadaFicheroEnSuSitio)
{
    Cabecera c(4, 0);
    lpos_inicia_malla(&malla, &c.d, 0, 3e6, 1, 0, 0, 1);
    EXPECT_EQ(malla.NP, 3);
    EXPECT_EQ(malla.NH, 4);
    EXPECT_EQ(malla.numNudos, 5u);
    EXPECT_EQ(lpos_bloque(&malla, 0, 0), 7u);
    EXPECT_EQ(lpos_bloque(&malla, 2, 0), 9u);
    EXPECT_EQ(lpos_bloque(&malla, 0, 1), 10u);
    FILE *des = abre("LS.des", "w+b"), *esf = abre("LS.esf", "w+b"), *env = abre("LS.env", "w+b");
    const double d[3] = {-0.001, 0.002, 0.003}, e[5] = {1, 2, 3, 4, 5}, v[6] = {6, 5, 4, 3, 2, 1};
    lpos_graba_des_nudo(des, &malla, 1, 0, 0, d);   // floor 1 of node 0: one block after the first
    lpos_graba_des_nudo(des, &malla, 0, 1, 3, d);   // node 1, floor 0, hypothesis 3
    lpos_graba_esf_nudo(esf, &malla, 1, 0, 0, e);
    lc_graba_env_nudo(env, &malla, 4, v);
    cierra(des), cierra(esf), cierra(env);
    const std::string sd = bytes("LS.des"), se = bytes("LS.esf"), sv = bytes("LS.env");
    ASSERT_EQ(sd.size(), (size_t)(10 * 96 + 3 * 24 + 24));
    EXPECT_EQ(f64_en(sd, 8 * 96), -0.001);
    EXPECT_EQ(f64_en(sd, 8 * 96 + 16), 0.003);
    EXPECT_EQ(f64_en(sd, 10 * 96 + 3 * 24 + 8), 0.002);
    ASSERT_EQ(se.size(), (size_t)(8 * 80 + 20));
    EXPECT_EQ(f32_en(se, 8 * 80 + 16), 5.0f);
    ASSERT_EQ(sv.size(), (size_t)((2 + 4) * 24 + 24));
    EXPECT_EQ(f32_en(sv, 6 * 24), 6.0f);
    EXPECT_EQ(f32_en(sv, 6 * 24 + 20), 1.0f);

    // a node past the calculated slabs and a floor past the group are refused
    EXPECT_EQ(termina([&] { lpos_bloque(&malla, 0, 5); }), LC_RECHAZO_FICHERO);
    EXPECT_NE(razon.find("nudo 5"), std::string::npos) << razon;
    EXPECT_EQ(termina([&] { lpos_bloque(&malla, 3, 0); }), LC_RECHAZO_FICHERO);
}

// The whole mesh written in block order equals its records one by one.
TEST_F(Resultados, LaMallaEnteraSeVuelcaEnElOrdenDeLosBloques)
{
    Cabecera c(2, 1);
    lpos_inicia_malla(&malla, &c.d, 0, 3e6, 1, 0, 0, 1);
    for (uint32_t r = 0; r < malla.numNudos; r++)
        for (uint16_t p = 0; p < malla.NP; p++)
            for (uint16_t h = 0; h < malla.NH; h++) {
                const size_t i = lpos_indice(&malla, r, p, h);
                for (int k = 0; k < 3; k++) malla.des[i * 3 + k] = 100 * r + 10 * p + h + k / 4.0;
                for (int k = 0; k < 5; k++) malla.esf[i * 5 + k] = -(100.0 * r + 10 * p + h) - k / 8.0;
            }
    FILE *des = abre("LS.des", "w+b"), *esf = abre("LS.esf", "w+b");
    lpos_vuelca_malla(&malla, des, esf);
    cierra(des), cierra(esf);
    const std::string sd = bytes("LS.des"), se = bytes("LS.esf");
    ASSERT_EQ(sd.size(), (size_t)(7 + 15) * 3 * 24);
    ASSERT_EQ(se.size(), (size_t)(7 + 15) * 3 * 20);
    // node 3, floor 2, hypothesis 1, value 2: block 7 + 3 x 3 + 2
    EXPECT_EQ(f64_en(sd, ((18 * 3) + 1) * 24 + 16), 321.5);
    EXPECT_EQ(f32_en(se, ((18 * 3) + 1) * 20 + 16), -321.5f);
}

// The node cache of a mesh of 40 nodes, 3 floors and 2 hypotheses held in
// its fewest slots (16): a missing node takes the slot of the node taken or
// let go longest ago among those not asked for, the slots before it moving
// up a place; the sets it lets go come back as they were written (doubles:
// a force of 1/3 is not rounded to a float); a force set brought in
// without reading it is not written back over the stored one; and the
// files are byte for byte those of the mesh held whole.
TEST_F(Resultados, LaCacheDeNudosDevuelveLoQueSeLeDejo)
{
    Cabecera c(2, 0);
    const uint32_t N = 40;
    c.nudos[2] = 4 + N, c.primerBloque[1] = 7 + 3 * N, c.primerRegistro[1] = 2 + N;
    auto valor = [](uint32_t r, uint16_t p, uint16_t h, int k) { return (100.0 * r + 10 * p + h + k) / 3; };
    // every node written once in order, then every node again, adding 1
    // to its forces, in the opposite order: each node comes back once
    auto recorre = [&](FILE *des) {
        for (uint32_t r = 0; r < N; r++) {
            uint32_t hueco = 0;
            lpos_busca_nudos_cache(&malla, &r, 1, &hueco, CIERTO);
            for (uint16_t p = 0; p < malla.NP; p++)
                for (uint16_t h = 0; h < malla.NH; h++) {
                    const size_t i = lpos_indice(&malla, r, p, h);
                    for (int k = 0; k < 3; k++) malla.des[i * 3 + k] = valor(r, p, h, k);
                    for (int k = 0; k < 5; k++) malla.esf[i * 5 + k] = -valor(r, p, h, k);
                }
        }
        for (uint32_t r = N; r-- > 0;) {
            lpos_busca_nudos_cache(&malla, &r, 1, NULL, CIERTO);
            for (uint16_t p = 0; p < malla.NP; p++)
                for (uint16_t h = 0; h < malla.NH; h++) {
                    const size_t i = lpos_indice(&malla, r, p, h);
                    for (int k = 0; k < 3; k++) ASSERT_EQ(malla.des[i * 3 + k], valor(r, p, h, k)) << r;
                    for (int k = 0; k < 5; k++) ASSERT_EQ(malla.esf[i * 5 + k], -valor(r, p, h, k)) << r;
                    for (int k = 0; k < 5; k++) malla.esf[i * 5 + k] += 1;
                }
        }
        FILE *esf = abre("LS.esf", "w+b");
        lpos_vuelca_malla(&malla, des, esf);
        cierra(esf);
    };
    FILE *des = abre("LS.des", "w+b");
    lpos_inicia_malla(&malla, &c.d, 0, 3e6, 1, 0, 0, 1, 1, des);
    ASSERT_EQ(malla.capacidad, 16u);
    recorre(des);
    cierra(des);
    const std::string conCache[2] = {bytes("LS.des"), bytes("LS.esf")};
    EXPECT_EQ(malla.fallos, N - 16);   // read back: all but the last 16 written, still in their slots
    lpos_libera_malla(&malla);
    des = abre("LS.des", "w+b");
    lpos_inicia_malla(&malla, &c.d, 0, 3e6, 1, 0, 0, 1, UINT64_MAX, des);
    ASSERT_EQ(malla.capacidad, N);
    recorre(des);
    cierra(des);
    ASSERT_EQ(conCache[0].size(), (size_t)(7 + 3 * N) * 2 * 24);
    EXPECT_TRUE(conCache[0] == bytes("LS.des"));
    EXPECT_TRUE(conCache[1] == bytes("LS.esf"));
    lpos_libera_malla(&malla);

    // the order slots are let go in
    des = abre("LS.des", "w+b");
    lpos_inicia_malla(&malla, &c.d, 0, 3e6, 1, 0, 0, 1, 1, des);
    uint32_t pos[2];
    for (uint32_t r = 0; r < 16; r++) {
        lpos_busca_nudos_cache(&malla, &r, 1, pos, CIERTO);
        EXPECT_EQ(pos[0], r);   // the free slots first
        malla.des[lpos_indice(&malla, r, 0, 0) * 3] = r + 0.25, malla.esf[lpos_indice(&malla, r, 0, 0) * 5] = r + 0.5;
    }
    const uint32_t n16 = 16, pide[2] = {1, 17}, n18 = 18, n0 = 0;
    lpos_busca_nudos_cache(&malla, &n16, 1, pos, CIERTO);
    EXPECT_EQ(pos[0], 0u);   // node 0's slot, the first
    lpos_busca_nudos_cache(&malla, pide, 2, pos, CIERTO);
    EXPECT_EQ(pos[0], 1u);   // node 1 keeps its slot
    EXPECT_EQ(pos[1], 2u);   // node 2's, the first not asked for
    lpos_busca_nudos_cache(&malla, &n18, 1, pos, CIERTO);
    EXPECT_EQ(pos[0], 1u);   // node 1's slot came before node 2's
    // node 0 brought back without its forces: its displacements read,
    // whatever is put in its forces not written back
    lpos_busca_nudos_cache(&malla, &n0, 1, pos, FALSO);
    EXPECT_EQ(pos[0], 3u);
    EXPECT_EQ(malla.des[lpos_indice(&malla, 0, 0, 0) * 3], 0.25);
    malla.esf[lpos_indice(&malla, 0, 0, 0) * 5] = 99;
    for (uint32_t r = 19; r < 40; r++) lpos_busca_nudos_cache(&malla, &r, 1, NULL, CIERTO);
    EXPECT_EQ(termina([&] { lpos_indice(&malla, 0, 0, 0); }), LC_RECHAZO_FICHERO);   // let go
    lpos_busca_nudos_cache(&malla, &n0, 1, pos, CIERTO);
    EXPECT_EQ(malla.esf[lpos_indice(&malla, 0, 0, 0) * 5], 0.5);
    // more nodes at once than a coarse cell asks for
    uint32_t muchos[17];
    for (uint32_t k = 0; k < 17; k++) muchos[k] = k;
    EXPECT_EQ(termina([&] { lpos_busca_nudos_cache(&malla, muchos, 17, NULL, CIERTO); }), LC_RECHAZO_FICHERO);
    cierra(des);
}

// Every block of the beam nodes' file is whole; the beam step reads each
// bar node's values where they were written and zeros elsewhere.
TEST_F(Resultados, LosNudosDeBarraSeLeenConElLectorDeLasVigas)
{
    Cabecera c(2, 0);
    lpos_inicia_malla(&malla, &c.d, 0, 3e6, 1, 0, 0, 1);
    malla.S = 30, malla.NB = 4;
    malla.barrlosa = abre("BARRLOSA.RES", "w+b");
    lpos_inicia_barrlosa(malla.barrlosa, malla.NH, malla.S);
    const double v[6] = {-0.01, 0.02, 0.03, -0.04, 0.05, 0.06};
    lpos_graba_barrlosa(&malla, 2, 2, v);   // (4 x 2 + 2) x 3 = 30: the block's last values
    // a later group of 2 nodes a storey: its numbers follow the earlier groups' (node 6 is its second)
    malla.NB = 2;
    const double u[6] = {0.7, 0.8, 0.9, 1.0, 1.1, 1.2};
    lpos_graba_barrlosa(&malla, 0, 6, u);   // (2 x 0 + 6 - 1) x 3 = 15
    malla.NB = 4;
    cierra(malla.barrlosa);
    malla.barrlosa = NULL;
    {
        double l[6];
        ASSERT_TRUE(kir_lee_barrlosa("/BARRLOSA.RES", 2, 30, 2, 0, 6, l));
        for (int i = 0; i < 6; i++) EXPECT_EQ(l[i], u[i]) << i;
        EXPECT_EQ(doubles_en("BARRLOSA.RES", 15), 0.7);
        EXPECT_EQ(doubles_en("BARRLOSA.RES", 30 + 17), 1.2);
    }
    EXPECT_EQ(bytes("BARRLOSA.RES").size(), (size_t)(2 * 30 * 8));
    double leidos[6];
    ASSERT_TRUE(kir_lee_barrlosa("/BARRLOSA.RES", 2, 30, 4, 2, 2, leidos));
    for (int i = 0; i < 6; i++) EXPECT_EQ(leidos[i], v[i]) << i;
    ASSERT_TRUE(kir_lee_barrlosa("/BARRLOSA.RES", 2, 30, 4, 1, 3, leidos));
    for (int i = 0; i < 6; i++) EXPECT_EQ(leidos[i], 0.0) << i;

    // one node further would land in the next hypothesis' block
    malla.barrlosa = abre("BARRLOSA.RES", "r+b");
    EXPECT_EQ(termina([&] { lpos_graba_barrlosa(&malla, 2, 3, v); }), LC_RECHAZO_FICHERO);
    EXPECT_NE(razon.find("nudo de barra 3 de la planta 3 del grupo 1"), std::string::npos) << razon;
    EXPECT_EQ(termina([&] { lpos_graba_barrlosa(&malla, 0, 0, v); }), LC_RECHAZO_FICHERO);
    malla.barrlosa = NULL;
}

// A patch of two connected nodes (one its floor part apart) and one
// disconnected node, three floors and two hypotheses, read on from where the
// previous patch ended.
TEST_F(Resultados, LosDesplazamientosDeUnRetalPasanASusNudos)
{
    Cabecera c(2, 0);
    lpos_inicia_malla(&malla, &c.d, 0, 3e6, 1, 0, 0, 1);
    malla.S = 3 * 4 * 3, malla.NB = 4;
    malla.barrlosa = abre("BARRLOSA.RES", "w+b");
    lpos_inicia_barrlosa(malla.barrlosa, malla.NH, malla.S);
    // per floor p and hypothesis h: connected 0, 1, the floor part, disconnected 0
    std::string dss = std::string(8 * 5, '\x7F');   // an earlier patch's values
    auto valor = [](int p, int h, int nodo, int k) { return (k == 0 ? -0.01 : 0.001) * (1 + p) * (1 + h) * (1 + nodo) * (k + 1); };
    for (int p = 0; p < 3; p++)
        for (int h = 0; h < 2; h++)
            for (int n = 0; n < 4; n++)
                for (int k = 0; k < 3; k++) prueba_pon_f64(dss, n == 2 ? 99.0 : valor(p, h, n < 2 ? n : 2, k));
    UnidadPrueba::escribe(unidad.en("OBRA.DSS"), dss);
    FILE *f = abre("OBRA.DSS", "rb");
    lc_fseek64(f, 40, SEEK_SET);
    int32_t desconectados[1] = {3};    // node 4 is bar node 3
    int32_t conectados[2] = {0, 0};
    // RETAL.TMP numbers the mesh's nodes, its 4 limit nodes first: slab nodes 0, 2, 4 are 4, 6, 8
    lc_nudo_retal_t interiores[1] = {{8, 0, 0.5, 0.25}};
    lc_nudo_retal_t contorno[2] = {{4, 0, 0, 0}, {6, 1, 0.2, -0.1}};
    lc_nudo_viga_retal_t vigas[2] = {{8, 'N', 0, 3, 0, 0}, {6, 'N', 0, 1, 0, 0}};
    lc_nudosretal_t r{1, 1, 2, 2, 2, interiores, desconectados, contorno, conectados, vigas};
    lpos_desplazamientos_retal(&malla, &r, f, "OBRA.DSS");
    EXPECT_EQ(lc_ftell64(f), (int64_t)dss.size());
    for (int p = 0; p < 3; p++)
        for (int h = 0; h < 2; h++) {
            // contour node 2 takes connected node 1 moved by (0.2, -0.1): w - dx ry + dy rx
            const double *u = malla.des + lpos_indice(&malla, 2, (uint16_t)p, (uint16_t)h) * 3;
            const double w = valor(p, h, 1, 0), rx = valor(p, h, 1, 1), ry = valor(p, h, 1, 2);
            EXPECT_DOUBLE_EQ(u[0], w - 0.2 * ry - 0.1 * rx);
            EXPECT_EQ(u[1], rx);
            // interior node 4 takes the disconnected node moved by (0.5, 0.25)
            const double *i = malla.des + lpos_indice(&malla, 4, (uint16_t)p, (uint16_t)h) * 3;
            EXPECT_DOUBLE_EQ(i[0], valor(p, h, 2, 0) - 0.5 * valor(p, h, 2, 2) + 0.25 * valor(p, h, 2, 1));
        }
    cierra(malla.barrlosa);
    malla.barrlosa = NULL;
    // bar nodes: unmoved, bar node 3 from the disconnected node, 1 from connected node 1
    double leidos[6];
    ASSERT_TRUE(kir_lee_barrlosa("/BARRLOSA.RES", 2, 36, 4, 2, 3, leidos));
    EXPECT_EQ(leidos[0], valor(2, 0, 2, 0));
    EXPECT_EQ(leidos[5], valor(2, 1, 2, 2));
    ASSERT_TRUE(kir_lee_barrlosa("/BARRLOSA.RES", 2, 36, 4, 0, 1, leidos));
    EXPECT_EQ(leidos[0], valor(0, 0, 1, 0));

    // a bar to node 1, which no patch gave displacements, is refused
    const lpos_barra_t b = barra_franja(0, 1, 0.5);
    EXPECT_EQ(termina([&] { lpos_esfuerzos_barra(&malla, &b); }), LC_RECHAZO_FICHERO);
    EXPECT_NE(razon.find("nudo 1, que no es de ning"), std::string::npos) << razon;
    const lpos_barra_t b2 = barra_franja(2, 4, 0.5);
    EXPECT_EQ(termina([&] { lpos_esfuerzos_barra(&malla, &b2); }), -1);

    // a limit node, or one past the calculated slabs, is not the patch's to give
    for (uint32_t n : {3u, 9u}) {
        contorno[0].nudo = n;
        lc_fseek64(f, 40, SEEK_SET);
        EXPECT_EQ(termina([&] { lpos_desplazamientos_retal(&malla, &r, f, "OBRA.DSS"); }), LC_RECHAZO_FICHERO) << n;
        EXPECT_NE(razon.find("el nudo " + std::to_string(n) + " no es de las losas calculadas"), std::string::npos)
            << razon;
    }
    contorno[0].nudo = 4;
    // a contour node pointing past the connected nodes; the file cut short
    contorno[1].nudoconex = 2;
    lc_fseek64(f, 40, SEEK_SET);
    EXPECT_EQ(termina([&] { lpos_desplazamientos_retal(&malla, &r, f, "OBRA.DSS"); }), LC_RECHAZO_FICHERO);
    EXPECT_NE(razon.find("RETAL.TMP"), std::string::npos) << razon;
    contorno[1].nudoconex = 1;
    lc_fseek64(f, 48, SEEK_SET);
    EXPECT_EQ(termina([&] { lpos_desplazamientos_retal(&malla, &r, f, "OBRA.DSS"); }), LC_RECHAZO_FICHERO);
    EXPECT_NE(razon.find("OBRA.DSS"), std::string::npos) << razon;
}

// DSS holds every sub-structure's uses and hypotheses; the patches start
// after the ones before the slabs.
TEST_F(Resultados, ElTamanyoDelFicheroDeSubestructurasSeComprueba)
{
    const lpos_subestructura_t subs[3] = {{30, 2}, {12, 3}, {9, 3}};
    const int64_t total = (30 * 2 + 12 * 3 + 9 * 3) * 5 * 8;
    EXPECT_EQ(lpos_comprueba_dss("OBRA.DSS", total, subs, 3, 1, 5, 5), 30 * 2 * 5 * 8);
    EXPECT_EQ(lpos_comprueba_dss("OBRA.DSS", total, subs, 3, 0, 5, 5), 0);   // only patches: from the start
    struct Caso {
        int64_t tamanyo;
        uint16_t NHP, NHL;
        const char *en_razon;
    } casos[] = {
        {total - 8, 5, 5, "tiene 4912 bytes"},
        {total + 8, 5, 5, "piden 4920"},
        {total, 5, 4, "5 hip\xA2tesis por subestructura y las losas 4"},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(termina([&] { lpos_comprueba_dss("OBRA.DSS", c.tamanyo, subs, 3, 1, c.NHP, c.NHL); }),
                  LC_RECHAZO_FICHERO);
        EXPECT_NE(razon.find("OBRA.DSS"), std::string::npos) << razon;
        EXPECT_NE(razon.find(c.en_razon), std::string::npos) << razon;
    }
}

/* ---------------------------------------------------------------- bars */


// A cantilever of 2 m fixed at its origin with 5 t at its tip: shear -P
// along it, moment -P L at the root and 0 at the tip, per unit width.
TEST_F(Resultados, UnVoladizoConCargaEnLaPunta)
{
    const Franja fr;
    const double P = 5, L = 2;
    lpos_barra_t barra = barra_franja(0, 1, L);
    bahorzinc_t e;
    lpos_elemento_barra(&barra, fr.E, 1, 0, &e);
    double w, ry;
    fr.en(P, L, L, &w, &ry);
    const double u[6] = {0, 0, 0, w, 0, ry};
    double r[6];
    lpos_esfuerzos_extremos(&e, barra.ancho, u, r);
    EXPECT_NEAR(r[0], -P, 1e-9 * P);
    EXPECT_NEAR(r[3], -P, 1e-9 * P);
    EXPECT_NEAR(r[2], -P * L, 1e-9 * P * L);
    EXPECT_NEAR(r[5], 0, 1e-9 * P * L);
    EXPECT_NEAR(r[1], 0, 1e-12);
    // the same bar 2 m wide gives half of each per unit width
    barra.ancho = 2.0;
    lpos_elemento_barra(&barra, fr.E, 1, 0, &e);
    const double u2[6] = {0, 0, 0, w / 2, 0, ry / 2};
    lpos_esfuerzos_extremos(&e, barra.ancho, u2, r);
    EXPECT_NEAR(r[2], -P * L / 2, 1e-9 * P * L);
}

// With MINDLIN_NO set the slab model writes its bars without shear strain,
// and the recovery's element is the same one: the cantilever's Euler
// displacements (w = -P L^3 / 3EI, ry = P L^2 / 2EI at the tip) give back
// -P and -P L exactly.  Without it the element takes shear strain, and the
// same displacements are no longer those of P (the root moment is off by
// 1.5 % for this 0.2 m deep, 2 m long strip).
TEST_F(Resultados, SinDeformacionACortanteLaBarraEsLaDeEuler)
{
    const Franja fr;
    const double P = 5, L = 2, EI = fr.E * fr.I();
    const double u[6] = {0, 0, 0, -P * L * L * L / (3 * EI), 0, P * L * L / (2 * EI)};
    lpos_barra_t barra = barra_franja(0, 1, L);
    for (const bool sinCortante : {true, false}) {
        SCOPED_TRACE(sinCortante ? "MINDLIN_NO set" : "MINDLIN_NO unset");
        EntornoPrueba entorno("MINDLIN_NO", sinCortante ? "" : nullptr);
        bahorzinc_t e;
        lpos_elemento_barra(&barra, fr.E, 1, 0, &e);
        EXPECT_EQ(e.def_a_cort, sinCortante ? 'N' : 'S');
        double r[6];
        lpos_esfuerzos_extremos(&e, barra.ancho, u, r);
        if (sinCortante) {
            EXPECT_NEAR(r[0], -P, 1e-9 * P);
            EXPECT_NEAR(r[3], -P, 1e-9 * P);
            EXPECT_NEAR(r[2], -P * L, 1e-9 * P * L);
            EXPECT_NEAR(r[5], 0, 1e-9 * P * L);
        } else {
            EXPECT_GT(std::fabs(r[2] + P * L), 0.01 * P * L);
        }
    }
}

// Two bars of 1.5 m in line, fixed at node 0, 3 t at node 1 and 2 t at
// node 2: node 1 takes the mean of the shears on its two sides,
// -(3 + 2 + 2) / 2, and the moment -2 x 1.5 that both give; its twisting
// and the Y values stay 0.
TEST_F(Resultados, UnNudoEntreDosBarrasTomaLaMediaDeAmbas)
{
    const Franja fr;
    Cabecera c(1, 0);
    lpos_inicia_malla(&malla, &c.d, 0, fr.E, 1, 0, 0, 1);
    const double L = 1.5, P1 = 3, P2 = 2;
    for (uint32_t n = 0; n < 3; n++)
        for (uint16_t p = 0; p < malla.NP; p++) {
            double w1, r1, w2, r2;
            fr.en(P1, L, n * L, &w1, &r1);
            fr.en(P2, 2 * L, n * L, &w2, &r2);
            double *u = malla.des + lpos_indice(&malla, n, p, 0) * 3;
            u[0] = w1 + w2, u[1] = 0, u[2] = r1 + r2;
        }
    const lpos_barra_t b1 = barra_franja(0, 1, L), b2 = barra_franja(1, 2, L);
    lpos_esfuerzos_barra(&malla, &b1);
    lpos_esfuerzos_barra(&malla, &b2);
    for (uint16_t p = 0; p < malla.NP; p++) {
        const double *s0 = malla.esf + lpos_indice(&malla, 0, p, 0) * 5;
        const double *s1 = malla.esf + lpos_indice(&malla, 1, p, 0) * 5;
        const double *s2 = malla.esf + lpos_indice(&malla, 2, p, 0) * 5;
        EXPECT_NEAR(s0[0], -(P1 + P2), 1e-9);
        EXPECT_NEAR(s0[2], -(P1 * L + P2 * 2 * L), 1e-9);
        EXPECT_NEAR(s1[0], -(P1 + 2 * P2) / 2, 1e-9);
        EXPECT_NEAR(s1[2], -P2 * L, 1e-9);
        EXPECT_NEAR(s2[0], -P2, 1e-9);
        EXPECT_NEAR(s2[2], 0, 1e-9);
        EXPECT_EQ(s1[1], 0);
        EXPECT_EQ(s1[3], 0);
        EXPECT_NEAR(s1[4], 0, 1e-12);
    }
    EXPECT_EQ(malla.bits[1], (1 << LPOS_IZQ) | (1 << LPOS_DER));
    // a third bar reaching node 1 from the right again is refused
    const lpos_barra_t b3 = barra_franja(1, 3, L);
    EXPECT_EQ(termina([&] { lpos_esfuerzos_barra(&malla, &b3); }), LC_RECHAZO_FICHERO);
}

// A one-way strip of 4 m simply supported at its ends, four bars of 1 m, the
// uniform q = 1.2 t/m2 lumped at its three inner nodes (q h each): the
// nodes' moments are those of the uniform load, q x (L - x) / 2 (qL^2/8 at
// mid-span, sagging positive), the support's shear q (L - h) / 2, per unit
// width (the shear -dM/dx).  The displacements are the Timoshenko beam's under the three
// point loads, by superposition (bending P b x (L^2 - b^2 - x^2) / (6 L EI)
// left of a load, the shear strain's P b x / (L GAv)).
TEST_F(Resultados, UnaFranjaApoyadaDaLosMomentosDeLaCargaUniforme)
{
    const Franja fr;
    Cabecera c(1, 0);   // 3 floors alike
    lpos_inicia_malla(&malla, &c.d, 0, fr.E, 1, 0, 0, 1);
    const double q = 1.2, L = 4, h = 1, EI = fr.E * fr.I(), GAv = fr.GAv();
    auto campo = [&](double x, double *w, double *ry) {   // w and ry = -dw_bending/dx
        *w = 0, *ry = 0;
        for (int k = 1; k <= 3; k++) {
            const double P = -q * h * fr.b, a = k * h, b = L - a;   // down
            if (x <= a) {
                *w += P * b * x * (L * L - b * b - x * x) / (6 * L * EI) + P * b * x / (L * GAv);
                *ry -= P * b * (L * L - b * b - 3 * x * x) / (6 * L * EI);
            } else {
                const double xx = L - x;
                *w += P * a * xx * (L * L - a * a - xx * xx) / (6 * L * EI) + P * a * xx / (L * GAv);
                *ry += P * a * (L * L - a * a - 3 * xx * xx) / (6 * L * EI);
            }
        }
    };
    for (uint32_t n = 0; n < 5; n++)
        for (uint16_t p = 0; p < malla.NP; p++) {
            double *u = malla.des + lpos_indice(&malla, n, p, 0) * 3;
            campo(n * h, &u[0], &u[2]);
            u[1] = 0;
        }
    for (uint32_t n = 0; n < 4; n++) {
        const lpos_barra_t b = barra_franja(n, n + 1, h);
        lpos_esfuerzos_barra(&malla, &b);
    }
    for (uint16_t p = 0; p < malla.NP; p++) {
        for (uint32_t n = 0; n < 5; n++) {
            const double x = n * h;
            EXPECT_NEAR(malla.esf[lpos_indice(&malla, n, p, 0) * 5 + 2], q * x * (L - x) / 2, 1e-9) << n;
        }
        EXPECT_NEAR(malla.esf[lpos_indice(&malla, 2, p, 0) * 5 + 2], q * L * L / 8, 1e-9);
        // the shear is -dM/dx, as the cantilever's -P under a tip load down
        EXPECT_NEAR(malla.esf[lpos_indice(&malla, 0, p, 0) * 5 + 0], -q * (L - h) / 2, 1e-9);
        EXPECT_NEAR(malla.esf[lpos_indice(&malla, 4, p, 0) * 5 + 0], q * (L - h) / 2, 1e-9);
        EXPECT_NEAR(malla.esf[lpos_indice(&malla, 2, p, 0) * 5 + 0], 0, 1e-9);   // the mean of +qh/2 and -qh/2
    }
}

// A coarse cell's bar of 3 m held at both ends with P = 2 t down at each
// third (the slab model gave the ends the loads' fixed-end forces, so the
// solution moves neither end): the bar is the fixed-fixed beam of two
// loads at its thirds.  Its ends take the fixed-end moments -2 P L / 9, its
// third points the moment P L / 3 - 2 P L / 9 = P L / 9, the deflection
// P a^3 b^3 / (3 EI L^3) of each load at its own point plus the other's,
// 8 + 11 = 27 P L^3 / 4374 EI = P L^3 / 162 EI down, and the slopes
// -+ P L^2 / 54 EI (ry = -dw/dx), per unit width, EI = E t^3 / 12.  Only
// their own direction's values; both sides' bits.
TEST_F(Resultados, LosNudosAUnTercioDeUnaCeldaAgrupadaSonLosDeLaVigaEmpotrada)
{
    const Franja fr;
    Cabecera c(1, 0);
    lpos_inicia_malla(&malla, &c.d, 0, fr.E, 1, 0, 0, 1);
    const double P = 2, L = 3, EI = fr.E * fr.h * fr.h * fr.h / 12;
    lpos_barra_t b = barra_franja(0, 3, L);
    double t1[1] = {-P}, t2[1] = {-P};   // the node loads, down, as the bar file holds them
    b.tercio1 = 1, b.tercio2 = 2, b.cargasT1 = t1, b.cargasT2 = t2;
    lpos_esfuerzos_barra(&malla, &b);
    for (uint16_t p = 0; p < malla.NP; p++) {
        const double *s0 = malla.esf + lpos_indice(&malla, 0, p, 0) * 5, *s3 = malla.esf + lpos_indice(&malla, 3, p, 0) * 5;
        EXPECT_NEAR(s0[2], -2 * P * L / 9, 1e-9) << "fixed-end moment";
        EXPECT_NEAR(s3[2], -2 * P * L / 9, 1e-9);
        EXPECT_NEAR(s0[0], -P, 1e-9) << "the shear -dM/dx beside the support";
        EXPECT_NEAR(s3[0], P, 1e-9);
        for (uint32_t n : {1u, 2u}) {
            const double *s = malla.esf + lpos_indice(&malla, n, p, 0) * 5, *d = malla.des + lpos_indice(&malla, n, p, 0) * 3;
            EXPECT_NEAR(s[2], P * L / 9, 1e-9) << n;
            EXPECT_EQ(s[1], 0) << n;
            EXPECT_EQ(s[3], 0) << n;
            EXPECT_NEAR(d[0], -P * L * L * L / (162 * EI), 1e-12) << n;
            EXPECT_NEAR(d[2], (n == 1 ? 1 : -1) * P * L * L / (54 * EI), 1e-12) << n;
            EXPECT_NEAR(d[1], 0, 1e-15) << n;
            EXPECT_EQ(malla.bits[n], (1 << LPOS_IZQ) | (1 << LPOS_DER)) << n;
        }
    }
    // a second bar through the same third-point node is refused
    lpos_barra_t otra = barra_franja(3, 4, L);
    otra.tercio1 = 2, otra.tercio2 = 1, otra.cargasT1 = t1, otra.cargasT2 = t2;
    EXPECT_EQ(termina([&] { lpos_esfuerzos_barra(&malla, &otra); }), LC_RECHAZO_FICHERO);
    EXPECT_NE(razon.find("nudo 2, a un tercio"), std::string::npos) << razon;
}

// A coarse cell of 3 x 3 cells over nodes laid as the grid (corners 0-3 at
// (0,0), (3,0), (0,3), (3,3); 4, 5 at (1,0), (2,0); 6, 7 at (1,3), (2,3);
// 8, 9 at (0,1), (0,2); 10, 11 at (3,1), (3,2); inner 12-15 at (1,1),
// (2,1), (1,2), (2,2)), every value a linear field a + b x + c y of the
// point: the side nodes' moments and the inner nodes' five values and
// displacements come out as the field at their own points.  A side node a
// bar reached from outside the cell (node 4, from below, its moments 10
// over the field) takes the mean of its own and the cell's, and passes
// its 5 more to the inner nodes beside it by their weights.  Then the bits
// towards the cell.
TEST_F(Resultados, UnaCeldaAgrupadaReproduceUnCampoLineal)
{
    Cabecera c(2, 0);
    c.nudos[2] = 4 + 16, c.primerBloque[1] = 7 + 16 * 3, c.primerRegistro[1] = 2 + 16;
    lpos_inicia_malla(&malla, &c.d, 0, 3e6, 1, 0, 0, 1);
    const double xy[16][2] = {{0, 0}, {3, 0}, {0, 3}, {3, 3}, {1, 0}, {2, 0}, {1, 3}, {2, 3},
                              {0, 1}, {0, 2}, {3, 1}, {3, 2}, {1, 1}, {2, 1}, {1, 2}, {2, 2}};
    uint32_t n[16];
    for (uint32_t k = 0; k < 16; k++) n[k] = 15 - k;   // any order of the mesh's nodes
    auto campo = [&](int k, int j, uint16_t p, uint16_t h) {
        return (j + 1) * (1 + p + h) + (0.5 + j) * xy[k][0] - (2.0 - j + h) * xy[k][1];
    };
    const int lados = 12, todos = 16;
    for (uint16_t p = 0; p < malla.NP; p++)
        for (uint16_t h = 0; h < malla.NH; h++)
            for (int k = 0; k < todos; k++) {
                double *e = malla.esf + lpos_indice(&malla, n[k], p, h) * 5, *d = malla.des + lpos_indice(&malla, n[k], p, h) * 3;
                for (int j = 0; j < 5; j++) e[j] = k < lados ? campo(k, j, p, h) : 999;
                for (int j = 0; j < 3; j++) d[j] = k < lados ? campo(k, j, p, h) : 999;
                if (k >= 4 && k < lados)
                    for (int j = 2; j < 5; j++) e[j] = -77;   // the cell gives the side nodes' moments
            }
    // node 4 was reached from below: its moments X, Y are 10 more than the field
    malla.bits[n[4]] = 1 << LPOS_ABAJO;
    for (uint16_t p = 0; p < malla.NP; p++)
        for (uint16_t h = 0; h < malla.NH; h++)
            for (int j = 2; j < 4; j++) malla.esf[lpos_indice(&malla, n[4], p, h) * 5 + j] = campo(4, j, p, h) + 10;
    lpos_agrupacion(&malla, n);
    // node 4's 5 more reach the inner nodes beside it: 12 with weight 2/6, 14 with 1/6
    double extra[16] = {};
    extra[4] = 5, extra[12] = 10. / 6, extra[14] = 5. / 6;
    for (uint16_t p = 0; p < malla.NP; p++)
        for (uint16_t h = 0; h < malla.NH; h++)
            for (int k = 4; k < todos; k++) {
                const double *e = malla.esf + lpos_indice(&malla, n[k], p, h) * 5;
                for (int j = k < lados ? 2 : 0; j < 5; j++)
                    EXPECT_NEAR(e[j], campo(k, j, p, h) + (j == 2 || j == 3 ? extra[k] : 0), 1e-12) << k << " " << j;
                if (k >= lados) {
                    for (int j = 0; j < 3; j++)
                        EXPECT_NEAR(malla.des[lpos_indice(&malla, n[k], p, h) * 3 + j], campo(k, j, p, h), 1e-12) << k;
                }
            }
    EXPECT_EQ(malla.bits[n[4]], (1 << LPOS_ABAJO) | (1 << LPOS_ARRIBA));
    EXPECT_EQ(malla.bits[n[6]], 1 << LPOS_ABAJO);
    EXPECT_EQ(malla.bits[n[8]], 1 << LPOS_DER);
    EXPECT_EQ(malla.bits[n[11]], 1 << LPOS_IZQ);
    EXPECT_EQ(malla.bits[n[13]], 15);
    // a node outside the mesh is refused
    n[7] = 99;
    EXPECT_EQ(termina([&] { lpos_agrupacion(&malla, n); }), LC_RECHAZO_FICHERO);
}

// One 'H' alignment over two slabs meeting at grid x 2 (steps of 0.5 m):
// nodes 0 INI, 1 FIN | 2 INI, 3 CONT, 4 FIN.  Node 0 and 4, reached by no
// bar across, take the Y values of their neighbours; the joint nodes 1 and
// 2 get the Y values and twisting interpolated between nodes 0 and 3 (1 m
// and 0.5 m beside the joint: weights 1/3 and 2/3) and the mean of the two
// X values.  Values: node r, component k: 10 r + k.
TEST_F(Resultados, DosTramosQueSeTocanDanLoMismoASusDosNudos)
{
    Cabecera c(1, 0);
    lpos_inicia_malla(&malla, &c.d, 0, 3e6, 1, 0, 0, 1);
    for (uint32_t r = 0; r < 5; r++)
        for (uint16_t p = 0; p < malla.NP; p++)
            for (int k = 0; k < 5; k++) malla.esf[lpos_indice(&malla, r, p, 0) * 5 + k] = 10.0 * r + k;
    const uint8_t across = 1 << LPOS_ABAJO | 1 << LPOS_ARRIBA;
    malla.bits[1] = malla.bits[2] = malla.bits[3] = across;
    lc_elemento_t el[6] = {{2, 0, 1, 0},  // a limit node (4 limit nodes first): skipped
                           {4, 1, 1, 0}, {5, 3, 1, 2}, {6, 1, 1, 2}, {7, 2, 1, 3}, {8, 3, 1, 4}};
    lc_alineacion_t a{6, el, 0, NULL};
    lpos_ajusta_alineaciones(&malla, 'H', &a, 1, 4, 0.5);
    for (uint16_t p = 0; p < malla.NP; p++) {
        auto v = [&](uint32_t r, int k) { return malla.esf[lpos_indice(&malla, r, p, 0) * 5 + k]; };
        EXPECT_EQ(v(0, 1), 11);
        EXPECT_EQ(v(0, 3), 13);
        EXPECT_EQ(v(0, 0), 0);   // its X values stay
        for (uint32_t r : {1u, 2u}) {
            EXPECT_NEAR(v(r, 1), 11.0 / 3 + 2 * 31.0 / 3, 1e-12) << r;
            EXPECT_NEAR(v(r, 3), 13.0 / 3 + 2 * 33.0 / 3, 1e-12) << r;
            EXPECT_NEAR(v(r, 4), 4.0 / 3 + 2 * 34.0 / 3, 1e-12) << r;
            EXPECT_EQ(v(r, 0), 15);
            EXPECT_EQ(v(r, 2), 17);
        }
        EXPECT_EQ(v(4, 1), 31);
        EXPECT_EQ(v(4, 3), 33);
        EXPECT_EQ(v(3, 1), 31);
    }
    // a CONT node that no bar reached across is refused
    malla.bits[3] = 0;
    EXPECT_EQ(termina([&] { lpos_ajusta_alineaciones(&malla, 'H', &a, 1, 4, 0.5); }), LC_RECHAZO_FICHERO);
    EXPECT_NE(razon.find("Alineaci\xA2n H 1 de la malla 1, nudo 3"), std::string::npos) << razon;
}

// A bar after a joint: the nodes between the reference node R and its
// origin a take R's force set and a's weighted by their distances, R, J,
// N2, K, N1, I, a along the line (J 0.25, K 0.5, I 0.75: N2 at 0.25 of 1.5
// from R, N1 at 0.75).
TEST_F(Resultados, LosNudosAntesDeUnaJuntaSeInterpolan)
{
    const Franja fr;
    Cabecera c(1, 0);
    lpos_inicia_malla(&malla, &c.d, 0, fr.E, 1, 0, 0, 1);
    const double L = 1.5, P = 3;
    for (uint32_t n = 0; n < 2; n++)
        for (uint16_t p = 0; p < malla.NP; p++) {
            double w, r;
            fr.en(P, L, n * L, &w, &r);
            double *u = malla.des + lpos_indice(&malla, n, p, 0) * 3;
            u[0] = w, u[1] = 0, u[2] = r;
        }
    const double enR[5] = {8, -4, 12, 6, 2};
    for (uint16_t p = 0; p < malla.NP; p++) memcpy(malla.esf + lpos_indice(&malla, 4, p, 0) * 5, enR, sizeof enR);
    lpos_barra_t b = barra_franja(0, 1, L);
    b.numAnteriores = 1, b.R = 4, b.N1 = 2, b.N2 = 3, b.J = 0.25, b.K = 0.5, b.I = 0.75;
    lpos_esfuerzos_barra(&malla, &b);
    // at a: shear -P, moment -P L, twisting 0, Y values 0
    const double enA[5] = {-P, 0, -P * L, 0, 0};
    for (uint16_t p = 0; p < malla.NP; p++)
        for (int k = 0; k < 5; k++) {
            EXPECT_NEAR(malla.esf[lpos_indice(&malla, 3, p, 0) * 5 + k], enR[k] * (5.0 / 6) + enA[k] / 6, 1e-9) << k;
            EXPECT_NEAR(malla.esf[lpos_indice(&malla, 2, p, 0) * 5 + k], enR[k] / 2 + enA[k] / 2, 1e-9) << k;
        }
    EXPECT_EQ(malla.bits[2], 0);   // the intermediate nodes get no side
    // a joint node at the reference node's place is refused
    b.J = 0;
    malla.bits[0] = malla.bits[1] = 0;
    EXPECT_EQ(termina([&] { lpos_esfuerzos_barra(&malla, &b); }), LC_RECHAZO_FICHERO);
    EXPECT_NE(razon.find("a distancia 0"), std::string::npos) << razon;
}

// A bar on a subgrade of modulus k that sinks w0 without turning: the soil
// under its strip (b/4 each side of its axis) pushes k (b/2) L w0 up, so
// its end shears hold that resultant, half at each end (within the
// element's exact foundation solution, which for beta L = 0.3 differs
// from the even split by 1e-4).  Without the soil in the stiffness they
// would be 0.
TEST_F(Resultados, UnaBarraSobreElTerrenoLlevaLaReaccionDelSuelo)
{
    const double k = 2000, w0 = -0.004, L = 0.5;
    lpos_barra_t barra = barra_franja(0, 1, L, k);
    bahorzinc_t e;
    lpos_elemento_barra(&barra, 3e6, 1, 0, &e);
    const double u[6] = {w0, 0, 0, w0, 0, 0};
    double r[6];
    lpos_esfuerzos_extremos(&e, barra.ancho, u, r);
    const double R = k * (barra.ancho / 2) * L * w0;   // t, negative: the soil pushes up on a sunk bar
    EXPECT_NEAR(r[0], -R / 2 / barra.ancho, 1e-3 * fabs(R));
    EXPECT_NEAR(r[3], R / 2 / barra.ancho, 1e-3 * fabs(R));
    EXPECT_NEAR(r[2], r[5], 1e-9 * fabs(R));   // the two ends' moments alike, by symmetry
    // and they are the soil pressure's fixed-end moments, p L^2 / 12 with
    // p = k (b/2) w0: the bar bends between its nodes, which carry the load
    EXPECT_NEAR(fabs(r[2]), fabs(R) * L / 12 / barra.ancho, 1e-3 * fabs(R) * L / 12);
}

// A bar whose ends' deflections differ by more than its length: in a test
// run the question ends the run as a refusal (exit code 4) naming the bar; a
// dynamic hypothesis is not checked, and once asked it is not asked again.
TEST_F(Resultados, UnaBarraQueSeDesplazaMasQueSuLongitud)
{
    Cabecera c(1, 1);
    lpos_inicia_malla(&malla, &c.d, 0, 3e6, 1, 0, 0, 1);
    const double xy[10] = {10, 5, 11.5, 5, 13, 5, 0, 0, 0, 0};
    malla.xy = (double *)mem_calloc(10, sizeof(double));   // the mesh's, freed with it
    memcpy(malla.xy, xy, sizeof xy);
    malla.orgX = 10, malla.orgY = 5;   // points named from the mesh origin
    const int16_t idioma = Internacional.idioma;
    Internacional.idioma = 1;   // the built catalog's language
    const double u[6] = {0, 0, 0, -2.0, 0, 0};
    int codigo = 0;
    const std::string log = prueba_mensajes_test(unidad, [&] {
        codigo = termina([&] { lpos_comprueba_desplazamientos(&malla, 1.5, 0, 1, u, 0); });
    });
    Internacional.idioma = idioma;
    EXPECT_EQ(codigo, LC_RECHAZO_FICHERO);   // the run's refusal: its reason goes to the step's record
    EXPECT_NE(razon.find("Desplazamientos excesivos en las losas: La barra de (0.00, 0.00) a (1.50, 0.00) de la malla 1"),
              std::string::npos)
        << razon << log;
    EXPECT_TRUE(malla.desplExcesivos);
    EXPECT_EQ(termina([&] { lpos_comprueba_desplazamientos(&malla, 1.5, 0, 1, u, 0); }), -1);
    malla.desplExcesivos = FALSO;
    const double v[6] = {0, 0, 0, -1.0, 0, 0};
    EXPECT_EQ(termina([&] { lpos_comprueba_desplazamientos(&malla, 1.5, 0, 1, v, 0); }), -1);
    EXPECT_FALSE(malla.desplExcesivos);
    // through the bar: the dynamic hypothesis 1 carries the large values only
    for (uint16_t p = 0; p < malla.NP; p++) malla.des[lpos_indice(&malla, 1, p, 1) * 3] = -5.0;
    const lpos_barra_t b = barra_franja(0, 1, 1.5);
    EXPECT_EQ(termina([&] { lpos_esfuerzos_barra(&malla, &b); }), -1);
    EXPECT_FALSE(malla.desplExcesivos);
}

// Loose bars: a free end no bar reached hangs from its supporting node as a
// cantilever of 0.75 m under its own load (E I = E t^3 b / 12, t 0.2, b the
// mean grid step 0.5), with zero forces and a twisting of 1e-05; an end
// reached along X keeps its X values, one reached both ways its Y values.
TEST_F(Resultados, LasBarrasSueltasCuelganDeSuApoyo)
{
    Cabecera c(1, 1);
    lpos_inicia_malla(&malla, &c.d, 0, 3e6, 1, 0, 0, 1);
    malla.anchoSueltas = 0.5;
    // LS.nod: the mesh's slab nodes from record 2; 66-byte records
    std::string nod(6, '\0');
    const double xy[5][2] = {{1, 1}, {1.75, 1}, {3, 1}, {4, 1}, {5, 1}};
    for (int k = 0; k < 7; k++) {
        std::string r(66, '\0');
        if (k >= 2) {
            memcpy(&r[0], &xy[k - 2][0], 8), memcpy(&r[8], &xy[k - 2][1], 8);
            const double carga = 0.4 * (k - 1);
            memcpy(&r[58], &carga, 8);
        }
        nod += r;
    }
    UnidadPrueba::escribe(unidad.en("LS.nod"), nod);
    FILE *f = abre("LS.nod", "rb");
    lpos_lee_nudos(&malla, f, "LS.nod", 66, 2);
    EXPECT_EQ(malla.xy[2], 1.75);
    EXPECT_EQ(malla.cargas[1], 0.8);
    for (uint16_t p = 0; p < malla.NP; p++)
        for (uint16_t h = 0; h < malla.NH; h++) {
            double *s = malla.des + lpos_indice(&malla, 0, p, h) * 3;
            s[0] = -0.001, s[1] = 0.002, s[2] = 0.003;
            for (uint32_t n : {2u, 3u}) {
                double *e = malla.esf + lpos_indice(&malla, n, p, h) * 5;
                for (int k = 0; k < 5; k++) e[k] = k + 1;
            }
        }
    malla.bits[2] = 1 << LPOS_IZQ;
    malla.bits[3] = 1 << LPOS_DER | 1 << LPOS_ARRIBA;
    // SUELTAS.LOS numbers the mesh's nodes with its 4 limit nodes first
    const lc_barra_suelta_t sueltas[2] = {{5, 4, 6, 4, 0.2}, {7, 4, 7, 4, 0.2}};
    lpos_barras_sueltas(&malla, sueltas, 2, 4);
    const double EI = 3e6 * 0.008 * 0.5 / 12, L = 0.75, P = 0.8;
    for (uint16_t p = 0; p < malla.NP; p++) {
        const double *u = malla.des + lpos_indice(&malla, 1, p, 0) * 3;
        EXPECT_NEAR(u[0], -0.001 - L * 0.003 - P * L * L * L / (3 * EI), 1e-15);
        EXPECT_NEAR(u[1], 0.002, 1e-15);
        EXPECT_NEAR(u[2], 0.003 + L * P * L / (2 * EI), 1e-15);
        const double *d = malla.des + lpos_indice(&malla, 1, p, 1) * 3;   // the mode: no load
        EXPECT_NEAR(d[0], -0.001 - L * 0.003, 1e-15);
        const double *e = malla.esf + lpos_indice(&malla, 1, p, 0) * 5;
        EXPECT_EQ(e[0], 0);
        EXPECT_EQ(e[2], 0);
        EXPECT_EQ(e[4], 1e-05);
        const double *x = malla.esf + lpos_indice(&malla, 2, p, 0) * 5;
        EXPECT_EQ(x[0], 1);
        EXPECT_EQ(x[1], 0);
        EXPECT_EQ(x[2], 3);
        EXPECT_EQ(x[3], 0);
        const double *y = malla.esf + lpos_indice(&malla, 3, p, 0) * 5;
        EXPECT_EQ(y[0], 0);
        EXPECT_EQ(y[1], 2);
        EXPECT_EQ(y[2], 0);
        EXPECT_EQ(y[3], 4);
        EXPECT_EQ(malla.des[lpos_indice(&malla, 2, p, 0) * 3], 0);   // reached by a bar: not moved
    }
    // a limit node in a loose bar, and LS.nod cut short, are refused
    const lc_barra_suelta_t mala[1] = {{2, 4, 6, 7, 0.2}};
    EXPECT_EQ(termina([&] { lpos_barras_sueltas(&malla, mala, 1, 4); }), LC_RECHAZO_FICHERO);
    UnidadPrueba::escribe(unidad.en("LS.nod"), nod.substr(0, nod.size() - 1));
    FILE *g = abre("LS.nod", "rb");
    EXPECT_EQ(termina([&] { lpos_lee_nudos(&malla, g, "LS.nod", 66, 2); }), LC_RECHAZO_FICHERO);
    EXPECT_NE(razon.find("LS.nod acaba"), std::string::npos) << razon;
}

// A group of 20 floors and 40 hypotheses (the size that stopped the old
// force cache): the mesh's sets are held whole and a bar gives every floor
// and hypothesis its values.
TEST_F(Resultados, VeintePlantasYCuarentaHipotesis)
{
    Cabecera c(40, 0);
    c.plantas[1] = 20;
    lpos_inicia_malla(&malla, &c.d, 0, 3e6, 1, 0, 0, 1);
    EXPECT_EQ(malla.NP, 20);
    EXPECT_EQ(malla.NH, 40);
    const Franja fr;
    const double P = 2, L = 1;
    double w, ry;
    fr.en(P, L, L, &w, &ry);
    for (uint16_t p = 0; p < malla.NP; p++)
        for (uint16_t h = 0; h < malla.NH; h++) {
            double *u = malla.des + lpos_indice(&malla, 1, p, h) * 3;
            u[0] = w * (h + 1), u[2] = ry * (h + 1);
        }
    const lpos_barra_t b = barra_franja(0, 1, L);
    lpos_esfuerzos_barra(&malla, &b);
    EXPECT_NEAR(malla.esf[lpos_indice(&malla, 0, 19, 39) * 5 + 2], -P * L * 40, 1e-8);
    EXPECT_NEAR(malla.esf[lpos_indice(&malla, 1, 7, 3) * 5 + 0], -P * 4, 1e-9);
}

/* ---------------------------------------------------------------- the bar file */

std::string barra_bytes(char HoV, uint16_t anteriores, uint32_t tercio, char cambiar)
{
    std::string s = "S";
    s += HoV;
    prueba_pon(s, anteriores, 2);
    if (anteriores >= 1) {   // R 9, I 0.5, N1 8, N2 7, J 0.25, K 0.125; then N3 6, N4 5, L 1, M 2
        prueba_pon(s, 9, 4), prueba_pon_f64(s, 0.5), prueba_pon(s, 8, 4), prueba_pon(s, 7, 4);
        prueba_pon_f64(s, 0.25), prueba_pon_f64(s, 0.125);
        if (anteriores == 2) prueba_pon(s, 6, 4), prueba_pon(s, 5, 4), prueba_pon_f64(s, 1), prueba_pon_f64(s, 2);
    }
    prueba_pon(s, 3, 4), prueba_pon(s, 4, 4);
    for (double v : {-1.0, -2.0, -3.0, -4.0}) prueba_pon_f64(s, v);   // 2 hypotheses, origin then end
    prueba_pon(s, tercio, 4);
    for (double v : {0.5, 0.25, 0.0, 0.0, 1.25, 1.0, 0.75, 1.0}) prueba_pon_f64(s, v);
    s += cambiar;
    if (cambiar == 'S')
        for (int i = 0; i < 8; i++) prueba_pon_f64(s, 0.125 * i);
    return s;
}

TEST_F(Resultados, LasBarrasSeLeenDeSuFichero)
{
    UnidadPrueba::escribe(unidad.en("BARRAS.000"), barra_bytes('H', 2, 0, 'N') + barra_bytes('V', 0, 0, 'S') + "S");
    FILE *f = abre("BARRAS.000", "rb");
    lpos_barra_t b;
    ASSERT_EQ(lpos_lee_barra(f, "BARRAS.000", 2, &b), 1);
    EXPECT_EQ(b.numAnteriores, 2);
    EXPECT_EQ(b.R, 9u);
    EXPECT_EQ(b.I, 0.5);
    EXPECT_EQ(b.N2, 7u);
    EXPECT_EQ(b.K, 0.125);
    EXPECT_EQ(b.N4, 5u);
    EXPECT_EQ(b.M, 2.0);
    EXPECT_EQ(b.a, 3u);
    EXPECT_EQ(b.cambiar, 'N');
    lpos_libera_barra(&b);
    ASSERT_EQ(lpos_lee_barra(f, "BARRAS.000", 2, &b), 1);
    EXPECT_EQ(b.HoV, 'V');
    EXPECT_EQ(b.a, 3u);
    EXPECT_EQ(b.b, 4u);
    EXPECT_EQ(b.cargasExt[1], -4.0);
    EXPECT_EQ(b.ancho, 0.5);
    EXPECT_EQ(b.L, 1.25);
    EXPECT_EQ(b.empOrg, 0.75);
    EXPECT_EQ(b.cambiar, 'S');
    EXPECT_EQ(b.desplaz[7], 0.875);
    lpos_libera_barra(&b);
    EXPECT_EQ(lpos_lee_barra(f, "BARRAS.000", 2, &b), 0);

    struct Caso {
        std::string bytes;
        const char *en_razon;
    } casos[] = {
        {barra_bytes('H', 0, 0, 'N').substr(0, 40), "acaba en mitad"},
        {barra_bytes('X', 0, 0, 'N'), "no es 'H' ni 'V'"},
        {barra_bytes('H', 3, 0, 'N'), "a lo sumo 2"},
        {barra_bytes('H', 1, 0, 'N').substr(0, 20), "acaba en mitad"},
        {barra_bytes('H', 0, 9, 'N'), "tercios"},
        {barra_bytes('H', 0, 0, 'Q'), "no dice si cambia"},
    };
    for (const Caso &c : casos) {
        UnidadPrueba::escribe(unidad.en("BARRAS.001"), c.bytes);
        FILE *g = abre("BARRAS.001", "rb");
        EXPECT_EQ(termina([&] { lpos_lee_barra(g, "BARRAS.001", 2, &b); }), LC_RECHAZO_FICHERO);
        EXPECT_NE(razon.find("BARRAS.001"), std::string::npos) << razon;
        EXPECT_NE(razon.find(c.en_razon), std::string::npos) << razon;
        cierra(g);
    }
}

/* ---------------------------------------------------------------- envelopes */

TEST(Envolventes, MomentosDeDisenyoPorCombinacion)
{
    struct Caso {
        double Mx, My, Mxy;
        BOOL torsion;
        double esperado[4];   // Mx+, My+, Mx-, My-
    } casos[] = {
        // My- first becomes 4 - 36/10, then Mx- becomes 10 - 36/4
        {10, 4, 6, CIERTO, {16, 10, 1, 0.4}},
        // Mx+ stays below 0: My+ becomes 2 + 9/10
        {-10, 2, 3, CIERTO, {-7, 2.9, -13, -1}},
        {10, 4, 6, FALSO, {10, 4, 10, 4}},
        {-3, -5, 0, CIERTO, {-3, -5, -3, -5}},
    };
    for (const Caso &c : casos) {
        double m[4];
        lpos_momentos_diseno(c.Mx, c.My, c.Mxy, c.torsion, m);
        for (int i = 0; i < 4; i++) EXPECT_NEAR(m[i], c.esperado[i], 1e-12) << c.Mx << " " << c.Mxy << " " << i;
    }
}

// Two floors, dead and live load, two combinations (1.35 G + 1.5 Q and
// G): the largest and smallest design moments over both, the shears of the
// combination with the largest resultant shear.
TEST(Envolventes, SobreCadaPlantaYCombinacion)
{
    uint16_t indiceH[2] = {0, 1};
    double coefH[2] = {1, 1};
    datosCalc_t dc{};
    dc.numHipotesisFrontEstaticas = 2, dc.numHipotesisRealEstaticas = 2;
    dc.numTipos[0] = 1, dc.numTipos[1] = 1;
    dc.indiceH = indiceH, dc.coefH = coefH;
    double coef[4] = {1.35, 1.5, 1.0, 0.0};
    CoefsComb cc{2, coef, 2, {1, 1, 0, 0, 0}};
    // floor, hypothesis: Qx, Qy, Mx, My, Mxy
    const double esf[2 * 2 * 5] = {
        1, 0, 2, -1, 0,      -1, 2, 4, -3, 0,   // floor 0: G, Q
        -2, 1, -3, 1, 0,     0, 0, 1, 1, 0,     // floor 1
    };
    double env[6];
    lpos_envolvente_nudo(&dc, NULL, &cc, 2, 2, esf, FALSO, env);
    // floor 0: Mx 1.35 x 2 + 1.5 x 4 = 8.7 and 2; My -1.35 - 4.5 = -5.85 and -1
    // floor 1: Mx -4.05 + 1.5 = -2.55 and -3; My 1.35 + 1.5 = 2.85 and 1
    EXPECT_NEAR(env[0], 8.7, 1e-12);
    EXPECT_NEAR(env[1], 2.85, 1e-12);
    EXPECT_NEAR(env[2], -3, 1e-12);
    EXPECT_NEAR(env[3], -5.85, 1e-12);
    // shears: floor 0 (-0.15, 3) 9.0225, (1, 0); floor 1 (-2.7, 1.35) 9.1125, (-2, 1)
    EXPECT_NEAR(env[4], 2.7, 1e-12);
    EXPECT_NEAR(env[5], 1.35, 1e-12);
}

}   // namespace
