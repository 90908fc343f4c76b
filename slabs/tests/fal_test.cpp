// Tests of the slab reinforcement file: bars written and read back with
// every field, the file's golden head, bundles and groupings, and damaged
// files (every prefix, single-byte changes, a looping chain) refused with a
// report instead of a crash.
#include "fal.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "prueba_bytes_losas.h"
#include "prueba_fal.h"
#include "plat_caja.h"
#include "prueba_informes.h"
#include "velkdir.h"
#include "velkio.h"

namespace {

const char *const RUTA = "\\TMP\\MA001.ALO";

// Two H alignments and one V over one slab: a bundle of two bars in H 0
// bottom, a grouped bar in H 0 and H 1 top, one bar in V 0 bottom.
void graba_fixture(void)
{
    vdir_crea_directorios_de_fichero(RUTA);
    int nl = 1, nh = 2, nv = 1;
    ASSERT_TRUE(fal_abre_ruta(RUTA, 'E', &nl, &nh, &nv, nullptr));
    int diam = 2, cada = 200;
    ASSERT_TRUE(fal_armadura_base('E', 'H', 'I', 1, &diam, &cada, 'L'));
    ASSERT_TRUE(fal_anyade_barra(0, 'H', 'I', 1, 150, 0.2, 0.0, 0, 0, 4, 0, -1, -1, 1, 'L', 0, 0, 0, 0, 1, 0, -1, -1,
                                0, 0, 1));
    ASSERT_TRUE(fal_anyade_barra(0, 'H', 'I', 2, 150, 0.0, 0.15, 1, 0, 5, 0, -1, -1, 2, 'L', 0, 0, 0, 0, 1, 0, -1, -1,
                                0, 1, 0));
    for (int a = 0; a < 2; a++)
        ASSERT_TRUE(fal_anyade_barra(a, 'H', 'S', 3, 200, 0, 0, 0, a * 0.2, 3, a * 0.2, 7, 7, 1, 'L', 0.5, 0, 0.5, 0.2,
                                    0, 0, -1, -1, 0, 0, a == 0));
    ASSERT_TRUE(fal_anyade_barra(0, 'V', 'I', 0, 4, 0, 0, 1, 0, 1, 3, -1, -1, 1, 'R', 0, 0, 0, 0, 1, 0, 5, 20, 0, 0, 0));
    fal_cierra_fichero();
}

class Fal : public PruebaCajas {};

TEST_F(Fal, BarrasGrabadasSeLeenIguales)
{
    graba_fixture();
    int nl = 0, nh = 0, nv = 0, agru[4] = {-1, -1, -1, -1};
    ASSERT_TRUE(fal_abre_ruta(RUTA, 'L', &nl, &nh, &nv, agru));
    EXPECT_EQ(nl, 1);
    EXPECT_EQ(nh, 2);
    EXPECT_EQ(nv, 1);
    EXPECT_EQ(agru[0], 0);   // HI
    EXPECT_EQ(agru[1], 1);   // HS: the two top bars share keys (7, 7)
    fal_t *l = nullptr;
    int n = 0;
    ASSERT_TRUE(fal_lee_barras_alineacion(0, 'H', 'I', &l, &n, CIERTO, nullptr));
    ASSERT_EQ(n, 2);
    ASSERT_NE(l, nullptr);
    ASSERT_NE(l->sig, nullptr);
    EXPECT_EQ(l->indDiam, 1);
    EXPECT_EQ(l->cada, 30);   // 150 mm / 5
    EXPECT_FLOAT_EQ((float)l->pataI, 0.2f);
    EXPECT_EQ(l->numero_en_paquete, 1);
    EXPECT_EQ(l->con_texto, 1);
    EXPECT_EQ(l->sig->numero_en_paquete, 2);
    EXPECT_FLOAT_EQ((float)l->sig->xgd, 5.0f);
    EXPECT_EQ(l->sig->patD_desnivel, 1);
    EXPECT_EQ(l->dat_aux1, -1);
    fal_libera_barras(l);
    ASSERT_TRUE(fal_lee_barras_alineacion(0, 'V', 'I', &l, &n, CIERTO, nullptr));
    ASSERT_EQ(n, 1);
    EXPECT_EQ(l->cada, 4);   // bars a rib
    EXPECT_EQ(l->dat_aux1, 5);
    EXPECT_EQ(l->dat_aux2, 20);
    fal_libera_barras(l);
    int ind = -1, cada = -1;
    ASSERT_TRUE(fal_armadura_base('L', 'H', 'I', 1, &ind, &cada, 'L'));
    EXPECT_EQ(ind, 2);
    EXPECT_EQ(cada, 200);
    int miembros = 0, c1 = 0, c2 = 0;
    ASSERT_TRUE(fal_lee_agrupacion(1, 'H', 'S', &l, &miembros, &c1, &c2));
    EXPECT_EQ(miembros, 2);
    EXPECT_EQ(c1, 7);
    EXPECT_EQ(c2, 7);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->nAgrupacion, 0);        // alignment numbers in place of the grouping
    ASSERT_NE(l->sig, nullptr);
    EXPECT_EQ(l->sig->nAgrupacion, 1);
    fal_libera_barras(l);
    EXPECT_EQ(fal_nuevo_grupo('H', 'S', nullptr), 8);
    // emptied, the alignment reads empty and its grouping loses the member
    ASSERT_TRUE(fal_borra_alineacion(0, 'H', 'I'));
    ASSERT_TRUE(fal_lee_barras_alineacion(0, 'H', 'I', &l, &n, CIERTO, nullptr));
    EXPECT_EQ(n, 0);
    EXPECT_EQ(l, nullptr);
    // and with its table: a table of none (nothing copied from no records)
    fal_t **tabla = nullptr;
    ASSERT_TRUE(fal_lee_barras_alineacion(0, 'H', 'I', &l, &n, CIERTO, &tabla));
    EXPECT_EQ(n, 0);
    EXPECT_NE(tabla, nullptr);
    free(tabla);
    fal_cierra_fichero();
    EXPECT_FALSE(fal_fichero_abierto());
}

// The fixed areas as the layout draws them: counts, base cells, alignment
// heads, then the first bar record at A + 60.
TEST_F(Fal, CabeceraDelFichero)
{
    graba_fixture();
    const std::vector<uint8_t> b = lee_bytes(RUTA);
    ASSERT_GE(b.size(), 8u + 8u + 60u + 60u + 60u);
    EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 8), (std::vector<uint8_t>{3, 0, 1, 0, 2, 0, 1, 0}));
    EXPECT_EQ(b[8], 2);       // HI cell of slab 1
    EXPECT_EQ(b[9], 40);      // 200 mm / 5
    const size_t B = 16, A = B + 20 * 3, datos = A + 60;
    EXPECT_EQ(b[B], 2);       // HI of alignment 0: two bars
    const uint32_t primero = b[B + 2] | b[B + 3] << 8 | b[B + 4] << 16 | (uint32_t)b[B + 5] << 24;
    EXPECT_EQ(primero, datos);
    EXPECT_EQ(b[datos], 1);   // its indDiam
    EXPECT_EQ(b[datos + 1], 30);
}

// Every prefix and every single-byte change of the fixed areas and of the
// first records: opening and reading every alignment never crashes and never
// gives more bars than the file can hold.
TEST_F(Fal, FicheroDanyadoNoRompe)
{
    graba_fixture();
    const std::vector<uint8_t> bueno = lee_bytes(RUTA);
    auto lee_todo = [&](const std::vector<uint8_t> &b) {
        graba_bytes(RUTA, b);
        prueba_informes([&] {
            int nl = 0, nh = 0, nv = 0, agru[4] = {};
            if (!fal_abre_ruta(RUTA, 'L', &nl, &nh, &nv, agru)) return;
            for (char hov : {'H', 'V'})
                for (char ios : {'I', 'S'})
                    for (int a = 0; a < (hov == 'H' ? nh : nv); a++) {
                        fal_t *l = nullptr;
                        int n = 0;
                        if (fal_lee_barras_alineacion(a, hov, ios, &l, &n, FALSO, nullptr)) {
                            EXPECT_LE((size_t)n * 50, b.size());
                        }
                        fal_libera_barras(l);
                    }
            for (int k = 1; k <= agru[1]; k++) {
                fal_t *l = nullptr;
                fal_lee_agrupacion(k, 'H', 'S', &l, nullptr, nullptr, nullptr);
                fal_libera_barras(l);
            }
            fal_cierra_fichero();
        }, 64);
    };
    for (size_t n = 1; n < bueno.size(); n += 7) lee_todo(std::vector<uint8_t>(bueno.begin(), bueno.begin() + n));
    for (size_t i = 0; i < bueno.size(); i++)
        for (uint8_t v : {(uint8_t)0xFF, (uint8_t)0x00, (uint8_t)(bueno[i] + 1)}) {
            std::vector<uint8_t> b = bueno;
            b[i] = v;
            lee_todo(b);
        }
}

// A chain whose last record points back at its first is stopped with a
// report naming the file.
TEST_F(Fal, CadenaEnBucleSeRechaza)
{
    // two bars on H 0 bottom of a one-slab file with 2 H and 1 V
    // alignments: B = 16, A = 16 + 60, records at 136 and 196
    prueba_fal_fichero_t f;
    f.nLosas = 1, f.nAlinH = 2, f.nAlinV = 1;
    for (int i = 0; i < 2; i++) f.barras.push_back(prueba_fal_barra_t{0, 'H', 'I'});
    std::vector<uint8_t> b = prueba_fal_bytes(f);
    const size_t datos = 16 + 60 + 60;
    const size_t segundo = datos + 60;   // the second bar of H 0 bottom
    ASSERT_EQ(b.size(), segundo + 60);
    EXPECT_EQ(b[16], 2);
    EXPECT_EQ(b[datos + 46], segundo);   // first chained to second
    EXPECT_EQ(b[segundo + 46], 0);
    for (int i = 0; i < 4; i++) b[segundo + 46 + i] = (uint8_t)(datos >> (8 * i));
    vdir_crea_directorios_de_fichero(RUTA);
    graba_bytes(RUTA, b);
    BOOL ok = CIERTO;
    fal_t *l = nullptr;
    const std::vector<std::string> cajas = prueba_informes([&] {
        int nl = 0, nh = 0, nv = 0;
        ASSERT_TRUE(fal_abre_ruta(RUTA, 'L', &nl, &nh, &nv, nullptr));
        int n = 0;
        ok = fal_lee_barras_alineacion(0, 'H', 'I', &l, &n, CIERTO, nullptr);
        fal_cierra_fichero();
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(l, nullptr);
    ASSERT_FALSE(cajas.empty());
    EXPECT_NE(cajas[0].find("MA001.ALO"), std::string::npos) << cajas[0];
}

}  // namespace

namespace {

// A bundle place of -127 reads as 127; -128, which has no absolute value
// in a byte, marks the record damaged.
TEST_F(Fal, LugarEnElPaqueteMenos128EsUnRegistroDanyado)
{
    int nl = 0, nh = 0, nv = 0;
    fal_t *l = nullptr;
    int n = 0;
    struct caso {
        int8_t lugar_guardado;
        BOOL bien;
        int lugar;
    } casos[] = {{-127, CIERTO, 127}, {-1, CIERTO, 1}, {-128, FALSO, 0}};
    for (const caso &c : casos) {
        // one slab, one alignment each way, the one bar on V 0 bottom
        prueba_fal_fichero_t f;
        f.nLosas = 1, f.nAlinH = 1, f.nAlinV = 1;
        prueba_fal_barra_t r{0, 'V', 'I'};
        r.indDiam = 1, r.cada = 4, r.numero_en_paquete = c.lugar_guardado;
        f.barras.push_back(r);
        vdir_crea_directorios_de_fichero(RUTA);
        ASSERT_TRUE(prueba_fal_graba(RUTA, f));
        ASSERT_TRUE(fal_abre_ruta(RUTA, 'L', &nl, &nh, &nv, nullptr));
        std::vector<std::string> cajas = prueba_informes([&] {
            EXPECT_EQ(fal_lee_barras_alineacion(0, 'V', 'I', &l, &n, CIERTO, nullptr), c.bien) << (int)c.lugar_guardado;
        });
        if (c.bien) {
            ASSERT_NE(l, nullptr);
            EXPECT_EQ(l->numero_en_paquete, c.lugar);
            EXPECT_TRUE(cajas.empty());
        } else {
            EXPECT_EQ(l, nullptr);
            ASSERT_EQ(cajas.size(), 1u);
            EXPECT_NE(cajas[0].find("lugar en el paquete -128"), std::string::npos) << cajas[0];
        }
        fal_libera_barras(l);
        l = nullptr;
        fal_cierra_fichero();
    }
}

}  // namespace

namespace {

// A new file of 2 slabs, 3 H and 1 V alignments: 8 bytes of counts, 8 a
// slab of base reinforcement (B = 24), 4 heads of 10 bytes for each of the
// 4 alignments (A = 24 + 80 = 104), then the free head and the grouping
// and member heads, 60 bytes: 164 bytes, every head empty.
TEST_F(Fal, FicheroNuevoByteAByte)
{
    vdir_crea_directorios_de_fichero(RUTA);
    int nl = 2, nh = 3, nv = 1;
    ASSERT_TRUE(fal_abre_ruta(RUTA, 'E', &nl, &nh, &nv, nullptr));
    fal_cierra_fichero();
    const std::vector<uint8_t> b = lee_bytes(RUTA);
    ASSERT_EQ(b.size(), 164u);
    EXPECT_EQ(b[0] | b[1] << 8, 3);   // version
    EXPECT_EQ(b[2] | b[3] << 8, 2);
    EXPECT_EQ(b[4] | b[5] << 8, 3);
    EXPECT_EQ(b[6] | b[7] << 8, 1);
    for (size_t i = 8; i < b.size(); i++) EXPECT_EQ(b[i], 0) << i;
    // The first bar of H 0 bottom takes the first record after the heads.
    ASSERT_TRUE(fal_abre_ruta(RUTA, 'L', &nl, &nh, &nv, nullptr));
    ASSERT_TRUE(fal_anyade_barra(0, 'H', 'I', 1, 150, 0, 0, 0, 0, 1, 0, -1, -1, 1, 'L', 0, 0, 0, 0, 0, 0, -1, -1, 0, 0,
                                0));
    fal_cierra_fichero();
    const std::vector<uint8_t> c = lee_bytes(RUTA);
    ASSERT_EQ(c.size(), 164u + 60u);
    EXPECT_EQ(c[24] | c[25] << 8, 1);                               // HI head of alignment 0: one bar
    EXPECT_EQ(c[26] | c[27] << 8 | c[28] << 16 | c[29] << 24, 164);  // first
    EXPECT_EQ(c[30] | c[31] << 8 | c[32] << 16 | c[33] << 24, 164);  // last
    EXPECT_EQ(c[164 + 1], 30);                                      // 150 mm / 5
}

// Changes go to a working copy "MA001.AL$" that replaces the file whole on
// closing: until then the file holds its bars as they were, so a stop half
// way loses that opening's changes and never the mesh's bars.  The same for
// a file made anew over an old one.
TEST_F(Fal, UnaParadaAMitadNoPierdeLasBarras)
{
    graba_fixture();
    const std::vector<uint8_t> antes = lee_bytes(RUTA);
    int nl = 0, nh = 0, nv = 0;
    ASSERT_TRUE(fal_abre_ruta(RUTA, 'L', &nl, &nh, &nv, nullptr));
    EXPECT_FALSE(vdir_existe_fichero("\\TMP\\MA001.AL$"));   // read only so far: no copy
    ASSERT_TRUE(fal_anyade_barra(1, 'H', 'I', 1, 150, 0, 0, 0, 0, 1, 0, -1, -1, 1, 'L', 0, 0, 0, 0, 0, 0, -1, -1, 0, 0,
                                0));
    EXPECT_EQ(lee_bytes(RUTA), antes);   // a stop here: the file as it was
    EXPECT_TRUE(vdir_existe_fichero("\\TMP\\MA001.AL$"));
    fal_cierra_fichero();
    EXPECT_EQ(lee_bytes(RUTA).size(), antes.size() + 60u);
    EXPECT_FALSE(vdir_existe_fichero("\\TMP\\MA001.AL$"));

    const std::vector<uint8_t> despues = lee_bytes(RUTA);
    nl = 2, nh = 3, nv = 1;
    ASSERT_TRUE(fal_abre_ruta(RUTA, 'E', &nl, &nh, &nv, nullptr));
    EXPECT_EQ(lee_bytes(RUTA), despues);   // the old file until the new one is closed
    fal_cierra_fichero();
    EXPECT_EQ(lee_bytes(RUTA).size(), 164u);
    EXPECT_FALSE(vdir_existe_fichero("\\TMP\\MA001.AL$"));
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

// A solid-slab base cell holds the spacing in steps of 5 mm, rounded to the
// nearest step; a ribbed one holds the bars a rib as they are. Worked by hand:
// 17 / 5 = 3.4 -> 3 -> 15 mm, 18 / 5 = 3.6 -> 4 -> 20 mm, 1277 / 5 -> 255,
// 1278 / 5 -> 256, past a byte. Slab 1's cells start at byte 8 (HI, HS, VI,
// VS, two bytes each), slab 2's at 16; slab 3 is past the file's two slabs.
TEST_F(Fal, CeldaBaseRedondeaLaSeparacion)
{
    struct Caso {
        char tipo, HoV, IoS;
        int nLosa, cada;
        bool vale;
        size_t byte;
        int guardado, leido;
    };
    const Caso casos[] = {
        {'L', 'H', 'I', 1, 17, true, 8, 3, 15},     {'L', 'H', 'S', 1, 18, true, 10, 4, 20},
        {'L', 'V', 'I', 2, 1277, true, 20, 255, 1275}, {'R', 'V', 'S', 2, 17, true, 22, 17, 17},
        {'L', 'H', 'I', 2, 1278, false, 16, 0, 0},   {'R', 'H', 'I', 2, 256, false, 16, 0, 0},
        {'L', 'H', 'I', 3, 20, false, 0, 0, 0},      {'L', 'H', 'I', 0, 20, false, 0, 0, 0},
    };
    vdir_crea_directorios_de_fichero(RUTA);
    int nl = 2, nh = 1, nv = 1;
    ASSERT_TRUE(fal_abre_ruta(RUTA, 'E', &nl, &nh, &nv, nullptr));
    for (const Caso &c : casos) {
        int diam = 3, cada = c.cada;
        BOOL ok = FALSO;
        prueba_informes([&] { ok = fal_armadura_base('E', c.HoV, c.IoS, c.nLosa, &diam, &cada, c.tipo); });
        EXPECT_EQ(ok != FALSO, c.vale) << c.tipo << c.HoV << c.IoS << c.nLosa << " " << c.cada;
    }
    fal_cierra_fichero();
    const std::vector<uint8_t> b = lee_bytes(RUTA);
    ASSERT_EQ(b.size(), 8u + 16u + 20u * 2u + 60u);   // nothing written past the cells
    for (const Caso &c : casos) {
        if (!c.vale) continue;
        EXPECT_EQ(b[c.byte], 3) << c.byte;
        EXPECT_EQ(b[c.byte + 1], c.guardado) << c.byte;
    }
    EXPECT_EQ(b[16], 0);   // the refused cells of slab 2 stay empty
    EXPECT_EQ(b[17], 0);
    ASSERT_TRUE(fal_abre_ruta(RUTA, 'L', &nl, &nh, &nv, nullptr));
    for (const Caso &c : casos) {
        if (!c.vale) continue;
        int diam = -1, cada = -1;
        ASSERT_TRUE(fal_armadura_base('L', c.HoV, c.IoS, c.nLosa, &diam, &cada, c.tipo));
        EXPECT_EQ(diam, 3);
        EXPECT_EQ(cada, c.leido) << c.cada;
    }
    fal_cierra_fichero();
}

}  // namespace
