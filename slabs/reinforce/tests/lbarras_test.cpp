// The group block of MA<nnn>.AG written after the slabs' records and read
// back (golden bytes, damaged blocks refused), the bars' packages, and the
// layout listing's bar line.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <cstring>
#include <string>
#include <vector>

#include "lbarras.h"
#include "datmater.h"
#include "leyfich.h"
#include "prueba_informes.h"
#include "prueba_leyes.h"
#include "velkspy.h"

namespace {

// A work file of one slab (its H and V records, as the laws leave them),
// the group block written after them.
struct fichero_ag_t {
    // Owned here: pon() closes and replaces it and the destructor closes the last one. tmpfile()
    // deletes the file on close, so nothing stays on disk.
    FILE *f = tmpfile();
    std::string ruta = "MA000.AG";
    ~fichero_ag_t()
    {
        if (f != NULL) fclose(f);
    }
    void cabecera()
    {
        // An alignment with no points takes just 18 bytes (two doubles and a u16 count). That
        // fixed size is what makes BLOQUE a constant, 2 + 12 + 36 = 50; giving these records
        // points would move the block.
        alins_de_losa_t a{1.5, 2.5, 0, NULL};
        ASSERT_TRUE(alins_de_losa_graba('H', 1, &a, f));
        ASSERT_TRUE(alins_de_losa_graba('V', 1, &a, f));
    }
    std::vector<uint8_t> bytes()
    {
        // A stream open for update needs a flush or a seek between writing and reading. The read
        // leaves the position at the end of the file, so callers can't count on the position they
        // had before.
        fflush(f);
        fseek(f, 0, SEEK_END);
        std::vector<uint8_t> b((size_t)ftell(f));
        rewind(f);
        // EXPECT, because an ASSERT returns without a value and so compiles only in void
        // functions.
        EXPECT_EQ(fread(b.data(), 1, b.size(), f), b.size());
        return b;
    }
    void pon(const std::vector<uint8_t> &b)
    {
        // Damaged copies can be shorter than the file they replace; written over it, they would
        // leave its old tail in place and hide the truncation. A new file has exactly the bytes of
        // b.
        fclose(f);
        f = tmpfile();
        fwrite(b.data(), 1, b.size(), f);
        fflush(f);
    }
    lc_fichero_ls_t ls()
    {
        fflush(f);
        fseek(f, 0, SEEK_END);
        // The result borrows f and the text of ruta and fixes the size as it is now. Take it after
        // pon() or any write, since pon() closes the stream an earlier one points to.
        return lc_fichero_ls_t{f, &ruta[0], (uint32_t)ftell(f)};
    }
};

// Offset of the group block: after u16 N, 3 positions, the two records of 18 bytes.
const size_t BLOQUE = 2 + 3 * 4 + 2 * 18;

class Agrupaciones : public PruebaRegistro {};

TEST_F(Agrupaciones, BloqueVacioSeLeeYSeReescribeIgual)
{
    fichero_ag_t ag;
    ag.cabecera();
    vs_agrupaciones_t g[4] = {};
    alins_a_armar_t l;
    ASSERT_TRUE(lb_graba_agrupaciones(g, &l, ag.f));
    const std::vector<uint8_t> antes = ag.bytes();
    const std::vector<uint8_t> bloque(antes.begin() + BLOQUE, antes.end());
    // 18 bytes: 'A', four u16 counts, 'A', then the H and V lists, each a u16 count between two
    // copies of its letter.
    EXPECT_EQ(bloque, (std::vector<uint8_t>{'A', 0, 0, 0, 0, 0, 0, 0, 0, 'A', 'H', 0, 0, 'H', 'V', 0, 0, 'V'}));
    lc_fichero_ls_t f = ag.ls();
    ASSERT_TRUE(lb_lee_agrupaciones(g, &l, &f));
    for (int w = 0; w < 4; w++) {
        EXPECT_EQ(g[w].num, 0u);
        EXPECT_EQ(g[w].lista, nullptr);
    }
    EXPECT_TRUE(l.alinsHorz.barrasAgrupUnificada.empty() && l.alinsVert.barrasAgrupUnificada.empty());
    // Equal bytes after a second write show that the block is replaced where it stands, not
    // appended after the first one.
    ASSERT_TRUE(lb_graba_agrupaciones(g, &l, ag.f));
    EXPECT_EQ(ag.bytes(), antes);
}

TEST_F(Agrupaciones, GruposConYSinBarrasYGruposUnificados)
{
    fichero_ag_t ag;
    ag.cabecera();
    vs_barra_agrup_t barras[2] = {{200, 3, 1.25, 0.0, 2.5, 0.14}, {100, 5, 0.5, 0.1, 0.75, 0.0}};
    // These arrays live on the stack, so g must not go to lb_libera_agrupaciones; only what the
    // reader filled is released that way.
    vs_agrupacion_t grupos[2] = {{0, 0, 4, 0, 0.3, 0.4, 0, NULL}, {1, 2, 1, 6, 0.5, 0.5, 2, barras}};
    vs_agrupaciones_t g[4] = {{0, NULL}, {0, NULL}, {2, grupos}, {0, NULL}};
    alins_a_armar_t l;
    // The largest int16 and a negative number show that the entries are signed 16-bit values, low
    // byte first: 32767 is FF 7F and -2 is FE FF.
    l.alinsVert.barrasAgrupUnificada = {32767, -2};
    ASSERT_TRUE(lb_graba_agrupaciones(g, &l, ag.f));
    const std::vector<uint8_t> b = ag.bytes();
    // 'A', four counts, the two groups (50 and 50 + 2 x 36), 'A', the unified lists
    ASSERT_EQ(b.size(), BLOQUE + 1 + 8 + 50 + 50 + 72 + 1 + 4 + 8);
    EXPECT_EQ(b[BLOQUE + 5], 2);                  // count of w = 2 (top H)
    // Each count stands right before its own groups, so the groups of w = 2 start at 1 + 3 x 2 =
    // 7. A group is six doubles (48 bytes) and then its u16 bar count.
    EXPECT_EQ(b[BLOQUE + 7 + 48], 0);             // the first group: no bars, and no entries after it
    const size_t e = BLOQUE + 7 + 50 + 48;        // the second group's bar count
    EXPECT_EQ(b[e], 2);
    EXPECT_EQ(b[e + 2] | (b[e + 3] << 8), 200);   // first entry's cada, indfi
    EXPECT_EQ(b[e + 4], 3);
    const std::vector<uint8_t> cola(b.end() - 13, b.end());
    EXPECT_EQ(cola, (std::vector<uint8_t>{'A', 'H', 0, 0, 'H', 'V', 2, 0, 0xFF, 0x7F, 0xFE, 0xFF, 'V'}));

    const std::string lista = prueba_lista_agrupaciones(std::string(b.begin(), b.end()));
    EXPECT_EQ(lista, "0 0\n1 0\n2 2\n  0 0 4 0 0.3 0.4 0\n  1 2 1 6 0.5 0.5 2\n    200 3 1.25 0 2.5 0.14\n"
                     "    100 5 0.5 0.1 0.75 0\n3 0\nH 0:\nV 2: 32767 -2\n");
    // Nothing is set here: the reader has to fill the four entries, also those with no groups,
    // whose list must come back null.
    vs_agrupaciones_t r[4];
    alins_a_armar_t lr;
    lc_fichero_ls_t f = ag.ls();
    ASSERT_TRUE(lb_lee_agrupaciones(r, &lr, &f));
    ASSERT_EQ(r[2].num, 2u);
    EXPECT_EQ(r[0].lista, nullptr);
    EXPECT_EQ(r[2].lista[0].numbarras_en_agrup, 0u);
    EXPECT_EQ(r[2].lista[0].barras_en_agrup, nullptr);
    EXPECT_EQ(r[2].lista[0].x2, 4.0);
    EXPECT_EQ(r[2].lista[0].alcanceDer, 0.4);
    ASSERT_EQ(r[2].lista[1].numbarras_en_agrup, 2u);
    EXPECT_EQ(r[2].lista[1].y2, 6.0);
    EXPECT_EQ(r[2].lista[1].barras_en_agrup[1].indfi, 5);
    EXPECT_EQ(r[2].lista[1].barras_en_agrup[0].patDer, 0.14);
    EXPECT_EQ(r[2].lista[1].barras_en_agrup[1].patIzq, 0.1);
    EXPECT_EQ(lr.alinsVert.barrasAgrupUnificada, (std::vector<int16_t>{32767, -2}));
    // Releases the tables but not the unified lists in lr. Those still hold 32767 and -2, which is
    // why the next read is refused.
    lb_libera_agrupaciones(r);
    EXPECT_EQ(r[2].num, 0u);
    EXPECT_EQ(r[2].lista, nullptr);
    // lists that already hold unified groups are not read into
    EXPECT_EQ(prueba_informes([&] { EXPECT_FALSE(lb_lee_agrupaciones(r, &lr, &f)); }).size(), 1u);
}

// Each damaged block is refused naming the file and a position, and leaves
// the tables and the lists empty.
TEST_F(Agrupaciones, BloquesDanyadosSeRechazan)
{
    fichero_ag_t ag;
    ag.cabecera();
    vs_barra_agrup_t barras[1] = {{200, 3, 1.0, 0.0, 1.0, 0.0}};
    vs_agrupacion_t grupo = {0, 0, 4, 0, 0.3, 0.4, 1, barras};
    vs_agrupaciones_t g[4] = {{1, &grupo}, {0, NULL}, {0, NULL}, {0, NULL}};
    alins_a_armar_t l;
    l.alinsHorz.barrasAgrupUnificada = {7};
    ASSERT_TRUE(lb_graba_agrupaciones(g, &l, ag.f));
    const std::vector<uint8_t> bueno = ag.bytes();
    // 'A' (1), the count of w = 0 (2) and the group's six doubles (48) come before it: 50 + 51 =
    // 101 in a file of 156 bytes.
    const size_t nb = BLOQUE + 3 + 48;   // the group's bar count
    // que is text the report must contain, cut before an accented letter so that the match doesn't
    // depend on how that letter is encoded. estropea damages a copy of the good file.
    struct caso {
        const char *que;
        std::function<void(std::vector<uint8_t> &)> estropea;
    };
    // Counts are checked against the limit and against the bytes left. Four bars break the limit
    // of three; three bars pass it but need 108 bytes where 53 remain. The two letter cases hit
    // the closing 'H' and the opening 'V' of the unified lists.
    const caso casos[] = {
        {"del bloque de agrupaciones (posicion 10)", [](std::vector<uint8_t> &b) { b[2 + 8 + 1] = 0x10; }},   // past the file
        {"cuenta de agrupaciones", [](std::vector<uint8_t> &b) {   // 60,000 groups in a small file
             b[BLOQUE + 1] = 0x60, b[BLOQUE + 2] = 0xEA;
             b.resize(200);
         }},
        {"falta la 'A'", [](std::vector<uint8_t> &b) { b[BLOQUE] = 'B'; }},
        {"letra de direcci", [](std::vector<uint8_t> &b) { b[b.size() - 5] = 'X'; }},
        {"letra de direcci", [](std::vector<uint8_t> &b) { b[b.size() - 4] = 'X'; }},
        {"de tres barras", [nb](std::vector<uint8_t> &b) { b[nb] = 4; }},
        {"barras de una agrupaci", [nb](std::vector<uint8_t> &b) {
             b[nb] = 3;   // three entries where the file holds one
         }},
        {"lectura tras el final", [](std::vector<uint8_t> &b) { b.resize(b.size() - 1); }},
    };
    for (const caso &c : casos) {
        std::vector<uint8_t> b = bueno;
        c.estropea(b);
        ag.pon(b);
        lc_fichero_ls_t f = ag.ls();
        vs_agrupaciones_t r[4];
        // New in each pass, because the reader refuses lists that already hold something and would
        // then report that instead of the damage.
        alins_a_armar_t lr;
        std::vector<std::string> cajas =
            prueba_informes([&] { EXPECT_FALSE(lb_lee_agrupaciones(r, &lr, &f)) << c.que; });
        // ASSERT, since the checks below index cajas[0].
        ASSERT_EQ(cajas.size(), 1u) << c.que;
        EXPECT_NE(cajas[0].find("MA000.AG"), std::string::npos) << cajas[0];
        EXPECT_NE(cajas[0].find(c.que), std::string::npos) << cajas[0];
        EXPECT_NE(cajas[0].find("posicion"), std::string::npos) << cajas[0];
        for (int w = 0; w < 4; w++) EXPECT_EQ(r[w].lista, nullptr) << c.que;
        EXPECT_TRUE(lr.alinsHorz.barrasAgrupUnificada.empty()) << c.que;
    }
}

// A piece of five points every 50 cm.
lc_trozo_t trozo(std::vector<lc_punto_ley_t> &p)
{
    // The piece returned points into p, so p must outlive it and must not be resized while it is
    // in use.
    p.assign(5, lc_punto_ley_t{});
    for (int i = 0; i < 5; i++) p[i].abscisa = 50 * i;
    return lc_trozo_t{0, 0, 20, 20, 0, 5, p.data()};
}

TEST(Barras, NuevasBarrasYPaquetes)
{
    std::vector<lc_punto_ley_t> p;
    const lc_trozo_t t = trozo(p);
    std::vector<barra_losa_t> B;
    std::vector<int> pos;
    // The return value is the bar's index in B. The last two arguments are the point of the
    // maximum, stored in pos, and the bar's place in its package, where 0 starts a new one.
    EXPECT_EQ(lb_nueva_barra(&B, &pos, 3, 200, &t, 0, 4, 2, 0), 0);
    EXPECT_EQ(lb_nueva_barra(&B, &pos, 3, 200, &t, 0, 4, 2, 1), 1);
    EXPECT_EQ(lb_nueva_barra(&B, &pos, 5, 100, &t, 1, 3, 2, 2), 2);
    EXPECT_EQ(lb_nueva_barra(&B, &pos, 5, 100, &t, 1, 3, 3, 0), 3);   // a lone bar: the next package
    EXPECT_EQ(pos, (std::vector<int>{2, 2, 2, 3}));
    const barra_losa_t &b = B[2];
    // Points are in centimetres and bars in metres: limits 1 and 3 lie at 50 and 150 cm. Both ends
    // start at the maximum, point 2 at 100 cm, so a new bar has no length yet.
    EXPECT_EQ(b.abscLimIzq, 0.5);
    EXPECT_EQ(b.abscLimDer, 1.5);
    EXPECT_EQ(b.abscorg, 1.0);
    EXPECT_EQ(b.abscext, 1.0);
    EXPECT_EQ(b.patorg + b.patext, 0.0);
    EXPECT_EQ(b.lnodoI, 1e6f);
    EXPECT_EQ(b.lnodoD, -1e6f);
    EXPECT_EQ(b.grupoI, -1);
    EXPECT_EQ(b.grupoD, -1);
    EXPECT_EQ(b.origen, -1);
    EXPECT_EQ(b.extremo, -1);
    EXPECT_EQ(b.cada, 100u);
    EXPECT_EQ(b.indfi, 5);
    int p1 = -1, p2 = -1;
    // The package runs from a bar with place 0 through places 1, 2 and on, until a place 0 or the
    // end of the array. p1 and p2 are both inclusive.
    ASSERT_TRUE(lb_paquete(0, B.data(), 4, &p1, &p2));
    EXPECT_EQ(p1, 0);
    EXPECT_EQ(p2, 2);
    ASSERT_TRUE(lb_paquete(3, B.data(), 4, &p1, &p2));
    EXPECT_EQ(p1, 3);
    EXPECT_EQ(p2, 3);
    EXPECT_FALSE(lb_paquete(1, B.data(), 4, &p1, &p2));   // starts no package
    EXPECT_FALSE(lb_paquete(4, B.data(), 4, &p1, &p2));
    B[2].numero_en_paquete = 3;                            // 0, 1, 3: a place skipped
    // A gap in the places refuses the whole package; it isn't cut down to bars 0 and 1.
    EXPECT_FALSE(lb_paquete(0, B.data(), 4, &p1, &p2));
}

TEST(Barras, LineaDelListadoConservaLosPorCientos)
{
    std::vector<lc_punto_ley_t> p;
    const lc_trozo_t t = trozo(p);
    std::vector<barra_losa_t> B;
    std::vector<int> pos;
    lb_nueva_barra(&B, &pos, 1, 150, &t, 0, 4, 1, 0);
    B[0].abscorg = 0.25, B[0].abscext = 1.75, B[0].patext = 0.14;
    diametro_t d[2] = {};
    // The bar has indfi 1, so the line must end with this name, right after the spacing: 150 and
    // 12 give "15012".
    d[1].nombre = const_cast<char *>("12");
    const serie_diametros_t serie{2, d};
    FILE *f = tmpfile();
    lb_traza_barra("nada", 0, B.data(), &serie);   // the listing off: nothing written
    lb_pon_listado(f);
    // The label is printed as data, not used as a format, so both percent signs must reach the
    // file.
    lb_traza_barra("%% minimo:", 0, B.data(), &serie);
    // The listing stream outlives this test, so it is turned off before f is closed; a later trace
    // would otherwise write to a closed file.
    lb_pon_listado(NULL);
    rewind(f);
    char linea[128] = {};
    ASSERT_NE(fgets(linea, sizeof linea, f), nullptr);
    fclose(f);
    EXPECT_STREQ(linea, "Barra  0 %% minimo:\t 0.2500 (+ 0P) -  1.7500 (+ 0.14P) 15012\n");
}

}  // namespace
