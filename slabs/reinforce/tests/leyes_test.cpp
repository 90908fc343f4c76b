// Tests of the law file and the mesh work files as written here and read
// back by the slab library's readers, and of the flexure lines' positions
// among a law's maxima.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "agrupcor.h"
#include "leyfich.h"
#include "linflex.h"
#include "losaley.h"
#include "prueba_informes.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkstr.h"
#include "velkspy.h"

namespace {

// The same work is reached from the test side as OBRAS/LEYES.TMP/LS.ley and
// OBRAS/LEYES.TMP/MA007.AG, so those literals have to change along with this path.
const char *const OBRA = "\\OBRAS\\LEYES";

// A mesh along the plan axes, two H and one V alignments, two slabs.
lc_datos_malla_t malla_recta()
{
    lc_datos_malla_t d{};
    d.numAlinsHorz = 2, d.numAlinsVert = 1;
    // H alignments run along x and V alignments along y, so an abscissa on H is a difference in x
    // and one on V a difference in y.
    d.cos_alfa = 1.0, d.sen_alfa = 0.0, d.cos_beta = 0.0, d.sen_beta = 1.0;
    d.indHorm = 3, d.indAceroP = 1, d.indAceroN = 2, d.con_sismo = 1;
    d.Reti_o_Losa = 'L';
    d.numdelosas = 2, d.numdelosas_de_calculo = 1;
    return d;
}

// One piece of n points from 0 every 50 cm on H alignment alin, at y = 1.
struct ley_prueba_t {
    std::vector<lc_punto_ley_t> puntos;
    lc_trozo_t trozo{};
    lc_ley_t ley{};
    ley_prueba_t(int n, uint16_t alin)
    {
        // trozo.punto is taken from puntos.data() further down, so the vector gets its final size
        // here; growing it later could leave that pointer dangling.
        puntos.resize(n);
        for (int i = 0; i < n; i++) {
            lc_punto_ley_t &p = puntos[i];
            p.abscisa = 50 * i;
            p.CortarBarrasPos = -2, p.CortarBarrasNeg = 1;
            p.cuanPos = 1.0f + i, p.cuanNeg = 0.5f * i, p.cuanPosMin = 2.5f, p.cuanNegMin = 0.25f;
            // The first n / 2 points go to slab 0 and the rest to slab 1: 2 and 2 for n = 4, but 1
            // and 2 for n = 3.
            p.losa = i < n / 2 ? 0 : 1;
            p.losaIzq[0] = 0xFFFF, p.losaDer[2] = 7;
            p.factorNeg[0] = 255, p.factorPos[6] = 128;
            p.IniContFin = i == 0 ? 'L' : i == n - 1 ? 'F' : ' ';
        }
        trozo.xTrozo = 0.0, trozo.yTrozo = 1.0;
        trozo.cantoOrg = 20, trozo.cantoExt = 25, trozo.alin = alin;
        trozo.numpuntos = (uint16_t)n;
        trozo.punto = puntos.data();
        ley.numtrozos = 1;
        // ley points into this same object, so a law must be used where it was built: a copy's ley
        // would still lead to the source's trozo and points.
        ley.trozo = &trozo;
    }
};

class Leyes : public PruebaCatalogo {
protected:
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        // Opening a file for writing does not create its directories, so they have to exist before
        // any test body runs.
        vdir_crea_directorios_de_fichero(OBRA);
    }
    std::string ruta(const char *ext)
    {
        char *r = lc_nombre_fichero_ls(OBRA, ext);
        std::string s = r;
        // The name belongs to the caller and goes back through cad_libera, once its text has been
        // copied.
        cad_libera(r);
        return s;
    }
};

TEST_F(Leyes, BloqueDeMallaYLeyesLeidosPorLaBiblioteca)
{
    const std::string r = ruta("ley");
    FILE *f = lc_fopen(r.c_str(), "w+b", "prueba (VESTRIN)", __LINE__);
    // Index of two meshes; mesh 1 gets a block, mesh 0 none.
    uint32_t posMalla[2] = {LC_SIN_POSICION, LC_SIN_POSICION};
    // The index goes in first with no positions, to reserve its 2 * 4 bytes, and is written again
    // at the end once mesh 1's position is known. The table of laws is handled the same way.
    ASSERT_TRUE(ley_graba_indice(f, posMalla, 2));
    lc_datos_malla_t d = malla_recta();
    vs_datos_losa_t losas[2]{};
    losas[0] = {0.25, -0.05, 0.0, 1, 'L', 0xFFFF, 0, 0, 0, 0, 2000.0, 1, 4.5};
    losas[1] = {0.30, 0.0, 0.05, 0, 'U', 0xFFFF, 0, 0, 0, 0, 0.0, 0, 0.0};
    fseek(f, 0, SEEK_END);
    posMalla[1] = (uint32_t)ftell(f);
    ASSERT_EQ(posMalla[1], 8u);
    ASSERT_TRUE(malla_graba_cabecera(&d, losas, f));
    // A block is 50 bytes plus 46 for each slab, so the table of laws starts at 8 + 50 + 92 = 150.
    // It is worked out by hand here and compared further on with the posLeyes that the reader
    // returns.
    const uint32_t posTabla = posMalla[1] + 50 + 46 * 2;
    uint32_t posLey[3] = {LC_SIN_POSICION, LC_SIN_POSICION, LC_SIN_POSICION};
    ASSERT_TRUE(ley_graba_tabla_leyes(f, posTabla, posLey, 3));
    ley_prueba_t a(4, 1);
    lc_ley_t vacia{};
    fseek(f, 0, SEEK_END);
    EXPECT_EQ(ley_graba(0, &vacia, f, posLey, 0, 0), LF_BIEN);   // writes nothing
    EXPECT_EQ(posLey[0], LC_SIN_POSICION);
    ASSERT_EQ(ley_graba(1, &a.ley, f, posLey, 0, 0), LF_BIEN);
    // The table takes 3 * 4 bytes, so law 1 starts at 162; the empty law before it took no room.
    EXPECT_EQ(posLey[1], posTabla + 12);
    // 2 bytes for the law, 24 for its piece and 66 for each of the 4 points: 290.
    EXPECT_EQ(ley_tamanyo(&a.ley), 2u + 24u + 4u * 66u);
    EXPECT_EQ(ley_graba(1, &a.ley, f, posLey, 0, 0), LF_ERROR);   // twice in a full run
    ASSERT_TRUE(ley_graba_tabla_leyes(f, posTabla, posLey, 3));
    ASSERT_TRUE(ley_graba_indice(f, posMalla, 2));
    lc_fclose(f);

    lc_fichero_ls_t *ley = lc_abre_fichero_ls(OBRA, "ley", "rb");
    ASSERT_NE(ley, nullptr);
    // 162 + 290 = 452 bytes, which also shows that the refused second write of law 1 added nothing
    // to the file.
    EXPECT_EQ(ley->longitud, posTabla + 12 + ley_tamanyo(&a.ley));
    lc_datos_malla_t l{};
    ASSERT_TRUE(lc_lee_datos_malla(&l, ley, posMalla[1]));
    EXPECT_EQ(l.numAlinsHorz, 2);
    EXPECT_EQ(l.indAceroN, 2);
    EXPECT_EQ(l.con_sismo, 1);
    EXPECT_EQ(l.Reti_o_Losa, 'L');
    EXPECT_EQ(l.numdelosas_de_calculo, 1);
    // Exact equality is meant: the doubles must come back bit for bit, even -0.05, which has no
    // exact binary form.
    EXPECT_EQ(l.datos_losa[0].desnivel, -0.05);
    EXPECT_EQ(l.datos_losa[0].modulo_balasto, 2000.0);
    EXPECT_EQ(l.datos_losa[0].luz_menor, 4.5);
    EXPECT_EQ(l.datos_losa[1].tipo, 'U');
    EXPECT_EQ(l.datos_losa[1].capa_compresion, 0.05);
    EXPECT_EQ(l.posLeyes, posTabla);
    lc_libera_datos_malla(&l);
    lc_ley_t leida{};
    ASSERT_TRUE(lc_lee_ley(&leida, ley, posLey[1]));
    ASSERT_EQ(leida.numtrozos, 1);
    ASSERT_EQ(leida.trozo[0].numpuntos, 4);
    EXPECT_EQ(leida.trozo[0].yTrozo, 1.0);
    EXPECT_EQ(leida.trozo[0].cantoExt, 25);
    EXPECT_EQ(leida.trozo[0].alin, 1);
    for (int i = 0; i < 4; i++) {
        const lc_punto_ley_t &p = leida.trozo[0].punto[i], &q = a.puntos[i];
        EXPECT_EQ(p.abscisa, q.abscisa);
        EXPECT_EQ(p.CortarBarrasPos, -2);
        EXPECT_EQ(p.cuanPos, q.cuanPos);
        EXPECT_EQ(p.cuanNeg, q.cuanNeg);
        EXPECT_EQ(p.cuanPosMin, 2.5f);
        EXPECT_EQ(p.losa, q.losa);
        EXPECT_EQ(p.losaIzq[0], 0xFFFF);
        EXPECT_EQ(p.losaDer[2], 7);
        EXPECT_EQ(p.factorNeg[0], 255);
        EXPECT_EQ(p.factorPos[6], 128);
        EXPECT_EQ(p.IniContFin, q.IniContFin);
    }
    lc_libera_ley(&leida);
    // The index: mesh 0's entry is the 32-bit none, 7F FF FF FF.
    uint8_t b[4];
    ASSERT_TRUE(lc_lee_en(ley, 0, b, 4));
    // Single bytes are checked because they fix the order in the file, lowest byte first, which
    // reading a whole integer would hide.
    EXPECT_EQ(b[0], 0xFF);
    EXPECT_EQ(b[3], 0x7F);
    lc_cierra_fichero_ls(ley);
}

TEST_F(Leyes, RearmadoDeOtroTamanyoNoPisaLaLeySiguiente)
{
    const std::string r = ruta("ley");
    FILE *f = lc_fopen(r.c_str(), "w+b", "prueba (VESTRIN)", __LINE__);
    uint32_t pos[3] = {LC_SIN_POSICION, LC_SIN_POSICION, LC_SIN_POSICION};
    ley_prueba_t a(4, 0), b(3, 1);
    // At 66 bytes a point, law 0 takes 290 bytes and law 1, with 3 points, 224.
    ASSERT_EQ(ley_graba(0, &a.ley, f, pos, 0, 0), LF_BIEN);
    ASSERT_EQ(ley_graba(1, &b.ley, f, pos, 0, 0), LF_BIEN);
    // The file is read next while f is still open, so what is buffered must reach it first.
    fflush(f);
    const std::string antes = UnidadPrueba::lee(unidad.en("OBRAS/LEYES.TMP/LS.ley"));
    // The same size rewrites in place; one point more is answered and
    // nothing is written over law 1.
    a.puntos[1].cuanPos = 9.0f;
    // The 1 asks for a rewrite in place of a law that already has a position, which a full run (0)
    // refuses. The last argument is the size the law has in the file.
    ASSERT_EQ(ley_graba(0, &a.ley, f, pos, 1, ley_tamanyo(&a.ley)), LF_BIEN);
    ley_prueba_t mayor(5, 0);
    // Five points need 356 bytes where 290 are available, so writing them would run 66 bytes into
    // law 1.
    EXPECT_EQ(ley_graba(0, &mayor.ley, f, pos, 1, ley_tamanyo(&a.ley)), LF_OTRO_TAMANYO);
    lc_ley_t vacia{};
    // An empty law is accepted in a full run, but here its size differs from the 224 bytes already
    // in the file.
    EXPECT_EQ(ley_graba(1, &vacia, f, pos, 1, ley_tamanyo(&b.ley)), LF_OTRO_TAMANYO);
    lc_fclose(f);
    const std::string despues = UnidadPrueba::lee(unidad.en("OBRAS/LEYES.TMP/LS.ley"));
    ASSERT_EQ(despues.size(), antes.size());
    EXPECT_EQ(despues.substr(pos[1]), antes.substr(pos[1]));   // law 1 untouched
    // Law 0 must have changed, or a writer that wrote nothing at all would pass the checks above.
    EXPECT_NE(despues.substr(0, pos[1]), antes.substr(0, pos[1]));
}

TEST_F(Leyes, MaximosYAlineacionesDeCadaLosa)
{
    alins_de_losa_t al[2];
    alins_de_losa_inicia(2, al);
    ley_prueba_t a(4, 0), b(4, 2);
    // Leaves slab 0 with only point 0 of law b, a mesh limit 'L'. As that point is skipped,
    // alignment 2 must not be listed for slab 0.
    b.puntos[1].losa = 1;
    alins_de_losa_anyade(0, &a.ley, 2, al);
    alins_de_losa_anyade(0, &a.ley, 2, al);   // listed once
    alins_de_losa_anyade(2, &b.ley, 2, al);
    // slab 0: points 1 of law a (point 0 is a mesh limit): bottom max of
    // cuanPos 2 and the minimum 2.5, top 0.5
    EXPECT_EQ(al[0].maxPos, 2.5);
    EXPECT_EQ(al[0].maxNeg, 0.5);
    ASSERT_EQ(al[0].numalins, 1);
    EXPECT_EQ(al[0].alins[0], 0);
    ASSERT_EQ(al[1].numalins, 2);
    EXPECT_EQ(al[1].alins[1], 2);
    // The 4 comes from the last point, marked 'F': unlike 'L', that mark does not exclude a point
    // from the maxima.
    EXPECT_EQ(al[1].maxPos, 4.0);
    alins_de_losa_t av[2];
    alins_de_losa_inicia(2, av);   // no alignment crosses in V
    FILE *f = lc_abre_fichero_ag(OBRA, 7, "w+b");
    ASSERT_NE(f, nullptr);
    // A refused call must leave the file fit for the valid ones that follow; the size of 100 bytes
    // checked below depends on it.
    EXPECT_FALSE(alins_de_losa_graba('V', 2, av, f));   // 'H' first
    ASSERT_TRUE(alins_de_losa_graba('H', 2, al, f));
    EXPECT_FALSE(alins_de_losa_graba('H', 2, al, f));
    ASSERT_TRUE(alins_de_losa_graba('V', 2, av, f));
    lc_fclose(f);
    alins_de_losa_libera(2, al);
    EXPECT_EQ(al[1].alins, nullptr);
    // By hand: u16 2 | 5 u32 table (22 bytes) | H slab 0 at 22 (18 + 2
    // bytes), slab 1 at 42 (18 + 4), V slab 0 at 64, slab 1 at 82, end 100.
    const std::string t = UnidadPrueba::lee(unidad.en("OBRAS/LEYES.TMP/MA007.AG"));
    ASSERT_EQ(t.size(), 100u);
    // The positions start at offset 2 and so are not aligned for a uint32_t; memcpy reads them
    // without a misaligned access.
    auto u32 = [&](size_t p) {
        uint32_t v;
        memcpy(&v, t.data() + p, 4);
        return v;
    };
    EXPECT_EQ(t[0], 2);
    EXPECT_EQ(u32(2), 22u);
    EXPECT_EQ(u32(6), 42u);
    EXPECT_EQ(u32(10), 64u);
    EXPECT_EQ(u32(14), 82u);
    // The fifth position is the end of the file, so the length of the last record can be had like
    // the others, as the next position minus its own.
    EXPECT_EQ(u32(18), 100u);
    double m;
    memcpy(&m, t.data() + 22, 8);
    EXPECT_EQ(m, 2.5);
    // The count lies 16 bytes into a record: 22 + 16 = 38 here, and 64 + 16 = 80 for V slab 0.
    EXPECT_EQ(t[38], 1);   // slab 0's count of alignments
    EXPECT_EQ(t[80], 0);   // V slab 0: none
}

TEST_F(Leyes, LineasDeFlexionEntreLosMaximos)
{
    lc_datos_malla_t d = malla_recta();
    // A piece of H alignment at y = 1 from x = 0 to x = 10 m.
    ley_prueba_t a(21, 0);
    for (int i = 0; i < 21; i++) a.puntos[i].abscisa = 50 * i;
    double x = 0;
    // The line's cut, and what adds nothing.
    EXPECT_EQ(lc_corte_alin_segmento('H', 0, 1, 0, 10, 3, 0, 3, 2, &x, NULL, NULL, &d), 1);
    EXPECT_DOUBLE_EQ(x, 3.0);
    // The line does cross y = 1, near x = 9.52, but its cosine with the alignment is 10 / sqrt(100
    // + 1.05²) = 0.9945, above 0.99, so it counts as parallel.
    EXPECT_EQ(lc_corte_alin_segmento('H', 0, 1, 0, 10, 0, 0, 10, 1.05, &x, NULL, NULL, &d), 0);  // within cos 0.99
    EXPECT_EQ(lc_corte_alin_segmento('H', 0, 1, 0, 10, 10, 0, 10, 2, &x, NULL, NULL, &d), 0);  // at the piece's end
    EXPECT_EQ(lc_corte_alin_segmento('H', 0, 1, 0, 10, 4, 0, 4, 1, &x, NULL, NULL, &d), 0);    // ends on it
    double xc = 0, yc = 0;
    // On V the abscissa runs along y: the alignment at x = 2 meets the line y = 3 at abscissa 3,
    // and xc gives the plan x of the cut.
    EXPECT_EQ(lc_corte_alin_segmento('V', 2, 0, 0, 10, 0, 3, 4, 3, &x, &xc, &yc, &d), 1);
    EXPECT_DOUBLE_EQ(x, 3.0);
    EXPECT_DOUBLE_EQ(xc, 2.0);

    struct caso {
        const char *que;
        std::vector<std::array<double, 4>> lineas;
        std::vector<double> maximos, esperado;
    };
    // Lines are in metres and maxima in centimetres, so a cut at x = 3 becomes a maximum at 300.
    // In the first row 201 is 99 cm away and is dropped, while 400 is exactly 100 away and stays.
    // In the second, 3.001 m falls in the same centimetre as 3 and gives no second maximum.
    const caso casos[] = {
        {"a 100 cm queda, a 99 se va", {{3, 0, 3, 2}}, {150, 201, 400, 500}, {150, 300, 400, 500}},
        {"dos lineas en el mismo cm", {{3, 0, 3, 2}, {3.001, 0, 3.001, 2}}, {}, {300}},
        {"paralela y en el extremo", {{0, 1.5, 9, 1.6}, {10, 0, 10, 2}}, {250}, {250}},
        {"sin lineas", {}, {250, 700}, {250, 700}},
    };
    for (const caso &c : casos) {
        lc_lineas_flexion_t lf{};
        std::vector<lc_linea_flexion_t> l;
        for (const auto &s : c.lineas) l.push_back({s[0], s[1], s[2], s[3]});
        lf.numLineas = (uint16_t)l.size();
        lf.lista = l.empty() ? NULL : l.data();
        lc_maximos_trozo_t mt{};
        mt.numMaximos = (uint16_t)c.maximos.size();
        if (mt.numMaximos > 0) {
            // The list may be replaced by one of another length, and in the second row it starts
            // as null and comes back with one entry. It therefore comes from mem_calloc and is
            // released with mem_free, not held in a vector.
            mt.listaMaximos = (double *)mem_calloc(mt.numMaximos, sizeof(double));
            for (size_t i = 0; i < c.maximos.size(); i++) mt.listaMaximos[i] = c.maximos[i];
        }
        lc_maximos_t max{1, &mt};
        ASSERT_TRUE(lc_maximos_con_lineas_flexion('H', &a.ley, &max, &lf, &d)) << c.que;
        // Must stop the test on a mismatch, since the loop below indexes the list by the expected
        // count.
        ASSERT_EQ(mt.numMaximos, c.esperado.size()) << c.que;
        for (size_t i = 0; i < c.esperado.size(); i++) EXPECT_EQ(mt.listaMaximos[i], c.esperado[i]) << c.que;
        mem_free(mt.listaMaximos);
    }
    // A list that does not increase refuses the law and is left as it was.
    lc_linea_flexion_t l1{3, 0, 3, 2};
    lc_lineas_flexion_t lf{1, &l1};
    lc_maximos_trozo_t mt{};
    mt.numMaximos = 2;
    mt.listaMaximos = (double *)mem_calloc(2, sizeof(double));
    // 500 before 200 breaks the increasing order that the maxima of a piece must have; the line
    // itself is the valid cut at x = 3 used above, so only the order can cause the refusal.
    mt.listaMaximos[0] = 500, mt.listaMaximos[1] = 200;
    lc_maximos_t max{1, &mt};
    EXPECT_FALSE(lc_maximos_con_lineas_flexion('H', &a.ley, &max, &lf, &d));
    EXPECT_NE(std::string(lc_motivo_lineas_flexion()).find("no crecen"), std::string::npos);
    EXPECT_EQ(mt.numMaximos, 2);
    EXPECT_EQ(mt.listaMaximos[0], 500);
    mem_free(mt.listaMaximos);
}

}  // namespace
