// A slab's punching data read from LS.pnz: two meshes read in order with
// their contours, side kinds and node ranges; every damaged form refused
// by name (cut at every byte, a foreign record byte, a slab that skips one,
// counts of -1 and 40,000, points past the end, grid limits reversed, kinds
// that disagree, a band distance of 0 cm); code 3's stresses by class; and
// the .CON listing byte for byte.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "lplosa.h"
#include "prueba_informes.h"
#include "prueba_pnz.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkstr.h"

namespace {

using namespace prueba_pnz;

const char *const OBRA = "\\OBRAS\\PUNZ";

class LecturaPnz : public PruebaCatalogo {
protected:
    lc_fichero_ls_t *f = nullptr;
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        vdir_crea_directorios_de_fichero(OBRA);
    }
    void TearDown() override
    {
        lc_cierra_fichero_ls(f);
        PruebaCatalogo::TearDown();
    }
    void abre(const std::string &bytes)
    {
        lc_cierra_fichero_ls(f);
        char *ruta = lc_nombre_fichero_ls(OBRA, "pnz");
        FILE *g = lc_fopen_sin_control(ruta, "wb");
        cad_libera(ruta);
        ASSERT_NE(g, nullptr);
        fwrite(bytes.data(), 1, bytes.size(), g);
        fclose(g);
        f = lc_abre_fichero_ls(OBRA, "pnz", "rb");
        ASSERT_NE(f, nullptr);
    }
    // Reads every record to the end; "" when all went well, else the reason.
    std::string recorre(int norma = 1)
    {
        lp_lectura_t lec;
        if (!lp_inicia_lectura(f, &lec)) return lp_motivo();
        for (;;) {
            const char r = lc_lee_pnz_registro(f, &lec.pos);
            if (r == 'F') return "";
            if (r == 0) return "registro";
            if (r == 'M') {
                uint16_t g;
                if (!lc_lee_pnz_malla(f, &lec.pos, &g)) return "malla";
                continue;
            }
            lp_losa_t losa;
            lp_contornos_t *s = lp_lee_losa(&lec, 0., 0, 0, NULL, 0.5, norma, &losa);
            if (s == NULL) return lp_motivo();
            lp_libera_contornos(s);
        }
    }
};

Losa pilar_con_hueco(uint16_t n)
{
    Losa l;
    l.numero = n;
    l.contornos = {rectangulo(4.0, 4.0, 6.0, 6.0), hueco(5.4, 4.9, 5.8, 5.1)};   // a hole inside the support
    l.contornos[0][2].tipo = 'X';   // a side kind of no model: any but 'E' and 'H' is a support side
    l.primerNudo = 40, l.finNudos = 90;
    l.colMin = -1, l.filaMin = 0, l.colMax = 30, l.filaMax = 12;
    return l;
}

TEST_F(LecturaPnz, DosMallasEnOrden)
{
    Malla a{0, {pilar_con_hueco(0)}}, b{1, {pilar_con_hueco(1)}};
    b.losas[0].canto = 0.30;
    abre(fichero({a, b}));
    lp_lectura_t lec;
    ASSERT_TRUE(lp_inicia_lectura(f, &lec));
    EXPECT_EQ(lec.cabecera.numLosas, 2);
    EXPECT_EQ(lec.cabecera.norma, 1);
    ASSERT_EQ(lc_lee_pnz_registro(f, &lec.pos), 'M');
    uint16_t g = 9;
    ASSERT_TRUE(lc_lee_pnz_malla(f, &lec.pos, &g));
    EXPECT_EQ(g, 0);
    ASSERT_EQ(lc_lee_pnz_registro(f, &lec.pos), 'L');
    lp_base_t base = {{{150, 200}, {150, 200}}, {{2, 3}, {2, 3}}};
    lp_losa_t losa;
    lp_contornos_t *s = lp_lee_losa(&lec, 0., 'L', 'L', &base, 0.5, 1, &losa);
    ASSERT_NE(s, nullptr) << lp_motivo();
    EXPECT_DOUBLE_EQ(s->canto, 0.11);   // floor((0.25 - 0.025) x 0.5 x 100) / 100
    ASSERT_EQ(s->numContornos, 2);
    EXPECT_EQ(s->contorno[0].numPuntos, 4);
    EXPECT_EQ(s->contorno[0].hueco_o_pilar, 'P');   // limits and kinds computed
    EXPECT_EQ(s->contorno[1].hueco_o_pilar, 'H');
    EXPECT_EQ(losa.contornosQuitados, 0);
    EXPECT_EQ(s->contorno[0].abierto_o_cerrado, 'C');
    EXPECT_EQ(s->contorno[0].punto[2].tipolado, 'H');   // the outer edge: a free edge, no perimeter
    EXPECT_EQ(s->contorno[1].punto[0].tipolado, 'H');
    EXPECT_DOUBLE_EQ(s->contorno[1].punto[2].x, 5.8);
    EXPECT_EQ(losa.pnz.primerNudo, 40u);
    EXPECT_EQ(losa.pnz.colMin, -1);
    EXPECT_EQ(losa.base.fi[1][1], 3);
    EXPECT_DOUBLE_EQ(losa.tensionPrimera, 6.45);
    lp_libera_contornos(s);
    // The next mesh: its slab read with the depth of the mesh list.
    ASSERT_EQ(lc_lee_pnz_registro(f, &lec.pos), 'M');
    ASSERT_TRUE(lc_lee_pnz_malla(f, &lec.pos, &g));
    ASSERT_EQ(lc_lee_pnz_registro(f, &lec.pos), 'L');
    s = lp_lee_losa(&lec, 0.35, 'L', 'L', NULL, 0.5, 1, &losa);
    ASSERT_NE(s, nullptr) << lp_motivo();
    EXPECT_DOUBLE_EQ(losa.canto, 0.35);
    EXPECT_DOUBLE_EQ(s->canto, 0.16);
    lp_libera_contornos(s);
    EXPECT_EQ(lc_lee_pnz_registro(f, &lec.pos), 'F');
}

// Columns standing on the slab's edge, written into it as runs of support
// sides round their part inside the slab: a 0.40 m column on the edge y = 0
// and one in the corner (10, 10).  The edge's own sides are free (hole
// sides), the columns' stay support sides, in the one outer contour, and
// nothing is dropped; an edge of support sides only is free all round.
TEST_F(LecturaPnz, PilaresDeBordeYEsquinaQuedanEnElBorde)
{
    Losa l;
    l.contornos = {{{0, 0, 'E'}, {4.8, 0, 'P'}, {4.8, 0.4, 'P'}, {5.2, 0.4, 'P'}, {5.2, 0, 'E'}, {10, 0, 'E'},
                    {10, 9.6, 'P'}, {9.6, 9.6, 'P'}, {9.6, 10, 'E'}, {0, 10, 'E'}}};
    l.finNudos = 90, l.colMax = 30, l.filaMax = 30;
    Losa m = l;
    m.numero = 1;
    m.contornos = {rectangulo(0.0, 0.0, 10.0, 10.0, 'P')};
    abre(fichero({Malla{0, {l, m}}}));
    lp_lectura_t lec;
    ASSERT_TRUE(lp_inicia_lectura(f, &lec));
    ASSERT_EQ(lc_lee_pnz_registro(f, &lec.pos), 'M');
    uint16_t g;
    ASSERT_TRUE(lc_lee_pnz_malla(f, &lec.pos, &g));
    for (const char *esperado : {"HPPPHHPPHH", "HHHH"}) {
        SCOPED_TRACE(esperado);
        ASSERT_EQ(lc_lee_pnz_registro(f, &lec.pos), 'L');
        lp_losa_t losa;
        lp_contornos_t *s = lp_lee_losa(&lec, 0., 'L', 'L', NULL, 0.5, 1, &losa);
        ASSERT_NE(s, nullptr) << lp_motivo();
        EXPECT_EQ(losa.contornosQuitados, 0);
        ASSERT_EQ(s->numContornos, 1);
        const lp_contorno_t &c = s->contorno[0];
        EXPECT_EQ(c.hueco_o_pilar, 'P');
        std::string tipos;
        for (int i = 0; i < c.numPuntos; i++) tipos += c.punto[i].tipolado;
        EXPECT_EQ(tipos, esperado);
        lp_libera_contornos(s);
    }
}

TEST_F(LecturaPnz, CortadoEnCadaByte)
{
    const std::string b = fichero({Malla{0, {pilar_con_hueco(0), pilar_con_hueco(1)}}});
    for (size_t n = 0; n < b.size(); n++) {
        SCOPED_TRACE(n);
        abre(b.substr(0, n));
        std::string r;
        prueba_informes([&] { r = recorre(); }, 4);
        EXPECT_NE(r, "");
    }
    abre(b);
    EXPECT_EQ(recorre(), "");
}

// The file of one slab with a 16-bit field changed at a byte offset.  The
// slab starts at 12 (head 8, 'M' and its group, 'L'); its contour count at
// 234, the first contour's point count at 236, the two 4-point contours end
// at 376, the node range at 376 and 380, the grid limits at 384.
std::string parcheado(size_t en, uint16_t v)
{
    std::string b = fichero({Malla{0, {pilar_con_hueco(0)}}});
    b[en] = (char)(v & 0xFF);
    b[en + 1] = (char)(v >> 8);
    return b;
}

TEST_F(LecturaPnz, FormasDefectuosas)
{
    ASSERT_EQ(fichero({Malla{0, {pilar_con_hueco(0)}}}).size(), 393u);   // the offsets below hold
    struct Caso {
        const char *que;
        std::string bytes;
        const char *motivo;   // held by the reason or a box
    } casos[] = {
        {"registro X", fichero({}).substr(0, 8) + "X", "registro 'X'"},
        {"losa que salta una", fichero({Malla{0, {pilar_con_hueco(0), pilar_con_hueco(2)}}}, 1, 3),
         "la losa 2 sigue a la 0"},
        {"mas losas que la cabecera", fichero({Malla{0, {pilar_con_hueco(0), pilar_con_hueco(1)}}}, 1, 1),
         "la losa 1 pasa de las 1"},
        {"contornos -1", parcheado(234, 0xFFFF), "losa 0 de LS.pnz: mas contornos que bytes quedan (posicion 234)"},
        {"contornos 40000", parcheado(234, 40000), "mas contornos que bytes quedan"},
        {"puntos mas alla del final", parcheado(236, 60000), "losa 0 de LS.pnz: mas puntos que bytes quedan (posicion 236)"},
        {"contorno de dos puntos", parcheado(236, 2), "contorno de menos de 3 puntos"},
        {"nudos al reves", parcheado(376, 200), "nudos de la losa con el primero tras el fin"},
        {"columnas al reves", parcheado(384, 50), "limites de la cuadricula con el primero tras el ultimo (posicion 384)"},
        {"filas al reves", parcheado(386, 13), "limites de la cuadricula"},
        {"punto que no es un numero", parcheado(244, 0x7FF8), "punto que no es un numero (posicion 238)"},
        {"canto que no es un numero", parcheado(21, 0x7FF8), "canto que no es un numero (posicion 15)"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.que);
        abre(k.bytes);
        std::string r;
        const auto cajas = prueba_informes([&] { r = recorre(); }, 4);
        std::string todo = r;
        for (const std::string &c : cajas) todo += "|" + c;
        EXPECT_NE(r, "");
        EXPECT_NE(todo.find(k.motivo), std::string::npos) << todo;
    }
}

TEST_F(LecturaPnz, TiposYBandaQueNoCasan)
{
    Losa cero = pilar_con_hueco(0);
    cero.canto = 0.03;   // (0.03 - 0.025) x 0.5 = 0.25 cm: 0 cm
    struct Caso {
        const char *que;
        Losa losa;
        char tipoMalla, tipoLosa;
        const char *motivo;
    } casos[] = {
        {"losa de otro tipo", pilar_con_hueco(0), 'L', 'A', "la losa 0 es de tipo 'L' y la lista de mallas dice 'A'"},
        {"malla reticular", pilar_con_hueco(0), 'R', 0, "la malla de la losa 0 es de tipo 'L' y la lista de mallas dice 'R'"},
        {"banda de 0 cm", cero, 'L', 'L', "da una distancia de 0 cm a la primera superficie"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.que);
        abre(fichero({Malla{0, {k.losa}}}));
        lp_lectura_t lec;
        ASSERT_TRUE(lp_inicia_lectura(f, &lec));
        lc_lee_pnz_registro(f, &lec.pos);
        uint16_t g;
        lc_lee_pnz_malla(f, &lec.pos, &g);
        lc_lee_pnz_registro(f, &lec.pos);
        lp_losa_t losa;
        EXPECT_EQ(lp_lee_losa(&lec, 0., k.tipoMalla, k.tipoLosa, NULL, 0.5, 1, &losa), nullptr);
        EXPECT_NE(std::string(lp_motivo()).find(k.motivo), std::string::npos) << lp_motivo();
    }
    // A drop panel of a solid mesh: the mesh list names its first slab's
    // kind 'A', the record says solid ('L'): the same kind of mesh.
    Losa abaco = pilar_con_hueco(0);
    abaco.tipo = 'A';
    abre(fichero({Malla{0, {abaco}}}));
    lp_lectura_t lec;
    ASSERT_TRUE(lp_inicia_lectura(f, &lec));
    lc_lee_pnz_registro(f, &lec.pos);
    uint16_t g;
    lc_lee_pnz_malla(f, &lec.pos, &g);
    lc_lee_pnz_registro(f, &lec.pos);
    lp_losa_t losa;
    lp_contornos_t *s = lp_lee_losa(&lec, 0., 'A', 'A', NULL, 0.5, 1, &losa);
    EXPECT_NE(s, nullptr) << lp_motivo();
    lp_libera_contornos(s);
}

TEST_F(LecturaPnz, TensionesDeLaNorma3)
{
    struct {
        double fcd, t1, t2;
    } casos[] = {{100, 3.5, 12}, {125, 4.5, 15}, {159.9, 4.5, 15}, {160, 5, 18}, {254, 6, 24},
                 {255, 7, 27}, {285, 8, 30}, {349, 8, 30}, {400, 8, 30}};
    for (auto &k : casos) {
        double a = 0, b = 0;
        EXPECT_TRUE(lp_tensiones_limite_fcd(k.fcd, &a, &b)) << k.fcd;
        EXPECT_EQ(a, k.t1) << k.fcd;
        EXPECT_EQ(b, k.t2) << k.fcd;
    }
    double a, b;
    EXPECT_FALSE(lp_tensiones_limite_fcd(90, &a, &b));
    // Read under code 3: both stresses from the table's first value.
    Losa l = pilar_con_hueco(0);
    l.fcd = 400;
    abre(fichero({Malla{0, {l}}}, 3));
    EXPECT_EQ(recorre(3), "");
    l.fcd = 80;
    abre(fichero({Malla{0, {l}}}, 3));
    EXPECT_NE(recorre(3).find("fcd de 80 kg/cm2"), std::string::npos);
    lp_lectura_t lec;
    l.fcd = 170;
    abre(fichero({Malla{0, {l}}}, 3));
    ASSERT_TRUE(lp_inicia_lectura(f, &lec));
    lc_lee_pnz_registro(f, &lec.pos);
    uint16_t g;
    lc_lee_pnz_malla(f, &lec.pos, &g);
    lc_lee_pnz_registro(f, &lec.pos);
    lp_losa_t losa;
    lp_contornos_t *s = lp_lee_losa(&lec, 0., 0, 0, NULL, 0.5, 3, &losa);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(losa.tensionPrimera, 5);
    EXPECT_EQ(losa.tensionRestantes, 5);
    EXPECT_EQ(losa.tensionMaxima, 18);
    lp_libera_contornos(s);
}

// The test writers of the node files and of the job slab header, as the
// slab library reads them (the punching checks read their nodes so).
TEST_F(LecturaPnz, EscritoresDeNudosYCabecera)
{
    const CabeceraLs c = cabecera_ls(1, {"SSN", "S"});
    std::vector<std::vector<float>> env, cua;
    for (int n = 0; n < 20; n++) {
        env.push_back({(float)n, 1.5f, -2.f, 0.25f, (float)(10 * n), 7.f});
        cua.push_back({(float)n, 3.f, 4.f, 5.f});
    }
    struct {
        const char *ext;
        std::string b;
    } ficheros[] = {{"ali", c.ali}, {"idx", c.idx}, {"env", ls_env(env)}, {"cua", ls_cua(cua)}};
    for (auto &k : ficheros) {
        char *ruta = lc_nombre_fichero_ls(OBRA, k.ext);
        FILE *g = lc_fopen_sin_control(ruta, "wb");
        cad_libera(ruta);
        ASSERT_NE(g, nullptr);
        fwrite(k.b.data(), 1, k.b.size(), g);
        fclose(g);
    }
    lc_fichero_ls_t *ali = lc_abre_fichero_ls(OBRA, "ali", "rb"), *idx = lc_abre_fichero_ls(OBRA, "idx", "rb");
    lc_fichero_ls_t *fe = lc_abre_fichero_ls(OBRA, "env", "rb"), *fc = lc_abre_fichero_ls(OBRA, "cua", "rb");
    lc_datos_losas_t datos{};
    ASSERT_TRUE(lc_lee_datos_losas(ali, idx, &datos));
    EXPECT_EQ(datos.numMallas, 2);
    EXPECT_EQ(datos.numLosas, 4);
    EXPECT_EQ(std::string(datos.seCalculaLosa, 4), "SSNS");
    double v[6];
    ASSERT_TRUE(lc_lee_envolventes_nudo(fe, &datos, 0, 0, 0, 3, v));
    EXPECT_EQ(v[0], 3);
    EXPECT_EQ(v[4], 30);
    ASSERT_TRUE(lc_lee_envolventes_nudo(fe, &datos, 0, 1, 0, 2, v));   // mesh 1 starts at record 10
    EXPECT_EQ(v[0], 12);
    double q[4];
    ASSERT_TRUE(lc_lee_cuantias_nudo(fc, &datos, 0, 0, 1, 0, q));    // slab 1 starts 5 nodes on
    EXPECT_EQ(q[0], 5);
    EXPECT_EQ(q[3], 5);
    lc_libera_datos_losas(&datos);
    for (lc_fichero_ls_t *f : {ali, idx, fe, fc}) lc_cierra_fichero_ls(f);
}

TEST_F(LecturaPnz, ListadoCon)
{
    lp_contornos_t *s = lp_crea_contornos(0.11);
    const int k = lp_nuevo_contorno(s);
    const double xy[3][2] = {{0.999999, 0.5}, {12.25, 0.999998}, {-3, 0.0001}};
    for (int i = 0; i < 3; i++) {
        lp_punto_t p = {};
        p.x = xy[i][0], p.y = xy[i][1], p.tipolado = i == 1 ? 'H' : 'P';
        lp_anyade_punto(&p, &s->contorno[k]);
    }
    FILE *f2 = tmpfile();
    lp_graba_total_con(2, f2);
    lp_graba_contornos_con(s, 0, f2);
    lp_graba_losa_saltada_con(1, f2);
    rewind(f2);
    std::string t(4096, '\0');
    t.resize(fread(&t[0], 1, t.size(), f2));
    fclose(f2);
    lp_libera_contornos(s);
    EXPECT_EQ(t, "2\t; Numero total de losas\r\n"
                 "1\t; Losa 0, 1 contornos\r\n"
                 "0.11\t; canto\r\n"
                 "3\t; Losa 0, Contorno 0, 3 puntos \r\n"
                 "0.999999\t0.5\tP\t\r\n"
                 "12.250000\t0.999998\tH\t\r\n"
                 "-3.000000\t0.0001\tP\t\r\n"
                 "0\t; Losa 1, se salta\r\n");
}

}   // namespace
