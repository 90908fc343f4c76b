// Tests of the punching reinforcement file: the header of a new file and
// its slabs read back empty, groups and elements written and read back
// byte for byte, a slab rewritten reusing its released nodes before the
// file grows, scattered elements read back in order, element rewrites, and
// damaged files (every prefix, single-byte changes, a looping chain)
// refused with a report instead of a crash.
#include "fpunz.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "prueba_bytes_losas.h"
#include "prueba_informes.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkspy.h"

namespace {

const char *const RUTA = "\\TMP\\OBRA.PUL";

struct Elemento {
    float x, y;
    int diametro;
    bool operator==(const Elemento &o) const { return x == o.x && y == o.y && diametro == o.diametro; }
};
using Grupo = std::vector<Elemento>;

// The groups of one slab written in mode modo (slab selected first).
void graba_losa(int losa, char modo, const std::vector<Grupo> &grupos)
{
    int n = -1;
    ASSERT_TRUE(fpunz_selecciona_losa(losa, modo, &n));
    EXPECT_EQ(n, 0);
    for (size_t g = 0; g < grupos.size(); g++) {
        ASSERT_TRUE(fpunz_nuevo_grupo((int)g + 1));
        for (const Elemento &e : grupos[g]) ASSERT_TRUE(fpunz_anyade_elemento((int)g + 1, e.diametro, e.x, e.y));
    }
}

// What slab losa holds, read group by group (through the group array and
// with the one-piece read when en_tabla, else node by node).
std::vector<Grupo> lee_losa(int losa, bool en_tabla)
{
    std::vector<Grupo> r;
    int n = -1;
    if (!fpunz_selecciona_losa(losa, 'L', &n)) return r;
    std::vector<fpunz_grupo_t> grupos((size_t)std::max(n, 1));
    if (n > 0 && !fpunz_lee_grupos(grupos.data(), n)) return r;
    for (int g = 1; g <= n; g++) {
        fpunz_elemento_t *lista = nullptr, *tabla = nullptr;
        int num = -1;
        Grupo k;
        if (fpunz_lee_elementos(en_tabla ? grupos.data() : nullptr, g, &lista, &num, en_tabla ? &tabla : nullptr)) {
            for (fpunz_elemento_t *e = lista; e != nullptr; e = e->sig) k.push_back({e->x, e->y, e->indDiam});
            EXPECT_EQ((size_t)num, k.size());
        }
        if (en_tabla) mem_free(tabla);
        else fpunz_libera_elementos(lista);
        r.push_back(k);
    }
    return r;
}

// Two slabs: slab 1 with groups of 3 and 1 elements, slab 2 with one of 2.
const std::vector<Grupo> LOSA1 = {{{1.0f, 2.0f, 3}, {1.5f, 2.0f, 3}, {2.0f, 2.0f, 4}}, {{5.0f, 5.0f, 254}}};
const std::vector<Grupo> LOSA2 = {{{8.25f, -1.5f, 0}, {8.5f, -1.5f, 12}}};

void graba_fixture()
{
    vdir_crea_directorios_de_fichero(RUTA);
    int nl = 2;
    ASSERT_TRUE(fpunz_abre_ruta(RUTA, &nl, 'E'));
    graba_losa(1, 'E', LOSA1);
    graba_losa(2, 'E', LOSA2);
    fpunz_cierra_fichero();
}

class Fpunz : public PruebaCajas {};

// A new file for n slabs is its header alone, and every slab reads back
// with no group.
TEST_F(Fpunz, FicheroNuevoEsSuCabecera)
{
    vdir_crea_directorios_de_fichero(RUTA);
    for (int n : {0, 1, 5}) {
        SCOPED_TRACE(n);
        int nl = n;
        ASSERT_TRUE(fpunz_abre_ruta(RUTA, &nl, 'E'));
        fpunz_cierra_fichero();
        const std::vector<uint8_t> b = lee_bytes(RUTA);
        ASSERT_EQ(b.size(), 18u + 4u * n);
        for (size_t i = 0; i < b.size(); i++) EXPECT_EQ(b[i], i == 16 ? n : 0) << i;
        int leidas = -1;
        ASSERT_TRUE(fpunz_abre_ruta(RUTA, &leidas, 'L'));
        EXPECT_EQ(leidas, n);
        for (int s = 1; s <= n; s++) EXPECT_TRUE(lee_losa(s, false).empty());
        fpunz_cierra_fichero();
    }
}

// Written and read back the same, both ways of reading; the stored layout
// of the first slab's data, group and element by hand.
TEST_F(Fpunz, GruposYElementosSeLeenIguales)
{
    graba_fixture();
    int nl = 0;
    ASSERT_TRUE(fpunz_abre_ruta(RUTA, &nl, 'L'));
    EXPECT_EQ(nl, 2);
    for (bool tabla : {false, true}) {
        SCOPED_TRACE(tabla);
        EXPECT_EQ(lee_losa(1, tabla), LOSA1);
        EXPECT_EQ(lee_losa(2, tabla), LOSA2);
        EXPECT_TRUE(lee_losa(3, tabla).empty());   // past the file's slabs: none
    }
    fpunz_cierra_fichero();

    const std::vector<uint8_t> b = lee_bytes(RUTA);
    auto i32 = [&](size_t p) { return (uint32_t)b[p] | (uint32_t)b[p + 1] << 8 | (uint32_t)b[p + 2] << 16 | (uint32_t)b[p + 3] << 24; };
    // slab 1's data right after the header: 2 groups, the first node after it
    ASSERT_EQ(i32(18), 26u);
    EXPECT_EQ(b[26] | b[27] << 8, 2);
    const uint32_t g1 = i32(28);
    EXPECT_EQ(g1, 32u);
    EXPECT_EQ(b[g1] | b[g1 + 1] << 8, 3);   // its element count
    const uint32_t e1 = i32(g1 + 2);
    EXPECT_EQ(e1, g1 + 14);
    float x;
    memcpy(&x, &b[e1], 4);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(b[e1 + 8], 3);
    EXPECT_EQ(b[e1 + 9], 0);
    EXPECT_EQ(i32(e1 + 10), e1 + 14);   // the next element of its group
    EXPECT_EQ(i32(g1 + 6), e1 + 28);    // the group's last element
    EXPECT_EQ(i32(2), 0u);              // nothing released
}

// A slab rewritten ('R') releases its elements; the new ones take the
// released nodes before the file grows, and the other slab is untouched.
// Elements placed past a slab written later are scattered, and still come
// back in their order through the one-piece read.
TEST_F(Fpunz, ReescribirReutilizaLosNodos)
{
    graba_fixture();
    const size_t antes = lee_bytes(RUTA).size();
    int nl = 0;
    ASSERT_TRUE(fpunz_abre_ruta(RUTA, &nl, 'R'));
    const std::vector<Grupo> menos = {{{3.0f, 3.0f, 7}, {3.5f, 3.0f, 7}}, {{4.0f, 4.0f, 8}, {4.5f, 4.0f, 8}}};
    graba_losa(1, 'R', menos);
    fpunz_cierra_fichero();
    // two new group nodes (the old ones are not reused), no element appended
    EXPECT_EQ(lee_bytes(RUTA).size(), antes + 2 * 14);

    const std::vector<Grupo> mas = {{{0.5f, 0.5f, 1}, {1.0f, 0.5f, 2}, {1.5f, 0.5f, 3}, {2.0f, 0.5f, 4}, {2.5f, 0.5f, 5},
                                     {3.0f, 0.5f, 6}}};
    ASSERT_TRUE(fpunz_abre_ruta(RUTA, &nl, 'R'));
    graba_losa(1, 'R', mas);
    for (bool tabla : {false, true}) {
        EXPECT_EQ(lee_losa(1, tabla), mas);
        EXPECT_EQ(lee_losa(2, tabla), LOSA2);
    }
    fpunz_cierra_fichero();
    // four released nodes reused, two appended
    EXPECT_EQ(lee_bytes(RUTA).size(), antes + 3 * 14 + 2 * 14);
}

// An element rewrite keeps the stored links; a list shorter than the group
// is refused and writes nothing.
TEST_F(Fpunz, GrabarElementosSobreElGrupo)
{
    graba_fixture();
    int nl = 0;
    ASSERT_TRUE(fpunz_abre_ruta(RUTA, &nl, 'R'));
    int n = 0;
    ASSERT_TRUE(fpunz_selecciona_losa(1, 'L', &n));
    fpunz_elemento_t e[3] = {};
    for (int i = 0; i < 3; i++) e[i].x = 10.0f + i, e[i].y = 1.0f, e[i].indDiam = 9, e[i].sig = i < 2 ? &e[i + 1] : nullptr;
    const std::vector<uint8_t> antes = lee_bytes(RUTA);
    e[1].sig = nullptr;
    prueba_omite(1);
    EXPECT_FALSE(fpunz_graba_elementos(nullptr, 1, e));
    EXPECT_EQ(lee_bytes(RUTA), antes);
    e[1].sig = &e[2];
    ASSERT_TRUE(fpunz_graba_elementos(nullptr, 1, e));
    const std::vector<Grupo> l = lee_losa(1, true);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0], (Grupo{{10.0f, 1.0f, 9}, {11.0f, 1.0f, 9}, {12.0f, 1.0f, 9}}));
    EXPECT_EQ(l[1], LOSA1[1]);
    fpunz_cierra_fichero();
}

// Changes go to a working copy "OBRA.PU$" that replaces the file whole on
// closing: until then the file is as it was, so a stop half way never
// leaves the punching file half rewritten.
TEST_F(Fpunz, UnaParadaAMitadNoPierdeElFichero)
{
    graba_fixture();
    const std::vector<uint8_t> antes = lee_bytes(RUTA);
    int nl = 0;
    ASSERT_TRUE(fpunz_abre_ruta(RUTA, &nl, 'R'));
    int n = 0;
    ASSERT_TRUE(fpunz_selecciona_losa(1, 'L', &n));
    EXPECT_FALSE(vdir_existe_fichero("\\TMP\\OBRA.PU$"));   // read only so far: no copy
    fpunz_elemento_t e[3] = {};
    for (int i = 0; i < 3; i++) e[i].x = 10.0f + i, e[i].y = 1.0f, e[i].indDiam = 9, e[i].sig = i < 2 ? &e[i + 1] : nullptr;
    ASSERT_TRUE(fpunz_graba_elementos(nullptr, 1, e));
    EXPECT_EQ(lee_bytes(RUTA), antes);   // a stop here: the file as it was
    EXPECT_TRUE(vdir_existe_fichero("\\TMP\\OBRA.PU$"));
    fpunz_cierra_fichero();
    EXPECT_NE(lee_bytes(RUTA), antes);
    EXPECT_FALSE(vdir_existe_fichero("\\TMP\\OBRA.PU$"));
    const std::vector<uint8_t> despues = lee_bytes(RUTA);
    nl = 2;
    ASSERT_TRUE(fpunz_abre_ruta(RUTA, &nl, 'E'));
    EXPECT_EQ(lee_bytes(RUTA), despues);   // the old file until the new one is closed
    fpunz_cierra_fichero();
    EXPECT_EQ(lee_bytes(RUTA).size(), 18u + 4u * 2);
    EXPECT_FALSE(vdir_existe_fichero("\\TMP\\OBRA.PU$"));
}

// The diameter index is a byte: 256 is refused and nothing is added; a file
// to read that does not exist answers FALSO without a message.
TEST_F(Fpunz, RechazosSinCambios)
{
    graba_fixture();
    int nl = 0;
    ASSERT_TRUE(fpunz_abre_ruta(RUTA, &nl, 'R'));
    graba_losa(2, 'R', {{}});
    prueba_omite(1);
    EXPECT_FALSE(fpunz_anyade_elemento(1, 256, 0, 0));
    EXPECT_TRUE(fpunz_anyade_elemento(1, 255, 0, 0));
    EXPECT_EQ(lee_losa(2, false), (std::vector<Grupo>{{{0.0f, 0.0f, 255}}}));
    fpunz_cierra_fichero();
    const std::vector<std::string> cajas = prueba_informes([&] {
        int m = 0;
        EXPECT_FALSE(fpunz_abre_ruta("\\TMP\\NINGUNA.PUL", &m, 'L'));
    });
    EXPECT_TRUE(cajas.empty());
}

// Every prefix and every single-byte change: opening and reading every
// slab never crashes and never gives more elements than the file can hold.
TEST_F(Fpunz, FicheroDanyadoNoRompe)
{
    graba_fixture();
    const std::vector<uint8_t> bueno = lee_bytes(RUTA);
    auto lee_todo = [&](const std::vector<uint8_t> &b) {
        graba_bytes(RUTA, b);
        prueba_informes([&] {
            int nl = 0;
            if (!fpunz_abre_ruta(RUTA, &nl, 'L')) return;
            for (int s = 1; s <= nl && s <= 4; s++)
                for (bool tabla : {false, true})
                    for (const Grupo &g : lee_losa(s, tabla)) EXPECT_LE(g.size() * 14, b.size());
            fpunz_cierra_fichero();
        }, 64);
    };
    for (size_t n = 0; n < bueno.size(); n++) lee_todo(std::vector<uint8_t>(bueno.begin(), bueno.begin() + n));
    for (size_t i = 0; i < bueno.size(); i++)
        for (uint8_t v : {(uint8_t)0xFF, (uint8_t)0x00, (uint8_t)(bueno[i] + 1), (uint8_t)0x80}) {
            std::vector<uint8_t> b = bueno;
            b[i] = v;
            lee_todo(b);
        }
}

// A group whose chain is shorter than its count is refused with a report
// naming the file, and an empty list.
TEST_F(Fpunz, CadenaCortaSeRechaza)
{
    graba_fixture();
    std::vector<uint8_t> b = lee_bytes(RUTA);
    const uint32_t e2 = 32 + 14 + 14;   // the second element of slab 1's first group
    for (int i = 0; i < 4; i++) b[e2 + 10 + i] = 0;
    graba_bytes(RUTA, b);
    BOOL ok = CIERTO;
    fpunz_elemento_t *l = nullptr;
    const std::vector<std::string> cajas = prueba_informes([&] {
        int nl = 0, n = 0;
        ASSERT_TRUE(fpunz_abre_ruta(RUTA, &nl, 'L'));
        ASSERT_TRUE(fpunz_selecciona_losa(1, 'L', &n));
        int num = 0;
        ok = fpunz_lee_elementos(nullptr, 1, &l, &num, nullptr);
        fpunz_cierra_fichero();
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(l, nullptr);
    ASSERT_FALSE(cajas.empty());
    EXPECT_NE(cajas[0].find("OBRA.PUL"), std::string::npos) << cajas[0];
}

}  // namespace

namespace {

// The item writers of the floor program's edits: a diameter rewrite changes
// only the diameter bytes; a list that is not the stored item (another
// point, one point more or less) is refused with a report and writes
// nothing.  A new item goes after the slab's last one, also on a slab the
// punching step never wrote; an item number that is not the next one, or a
// bar for an item other than the one started, is refused.
TEST_F(Fpunz, EscriturasDeElementosDeLaPlanta)
{
    graba_fixture();
    int nl = 0;
    ASSERT_TRUE(fpunz_abre_ruta(RUTA, &nl, 'L'));
    int n = 0;
    ASSERT_TRUE(fpunz_selecciona_losa(1, 'L', &n));
    fpunz_elemento_t *lista = nullptr;
    int num = 0;
    ASSERT_TRUE(fpunz_lee_elementos(nullptr, 1, &lista, &num, nullptr));
    ASSERT_EQ(num, 3);
    const std::vector<uint8_t> antes = lee_bytes(RUTA);
    for (fpunz_elemento_t *e = lista; e != nullptr; e = e->sig) e->indDiam = 20;
    // a moved point, a point too few and a point too many: nothing written
    lista->sig->x += 0.5f;
    EXPECT_FALSE(fpunz_graba_elemento(nullptr, 1, lista));
    lista->sig->x -= 0.5f;
    fpunz_elemento_t *ultimo = lista->sig->sig;
    lista->sig->sig = nullptr;
    EXPECT_FALSE(fpunz_graba_elemento(nullptr, 1, lista));
    fpunz_elemento_t extra = *ultimo;
    lista->sig->sig = ultimo;
    ultimo->sig = &extra;
    EXPECT_FALSE(fpunz_graba_elemento(nullptr, 1, lista));
    ultimo->sig = nullptr;
    EXPECT_EQ(lee_bytes(RUTA), antes);
    ASSERT_TRUE(fpunz_graba_elemento(nullptr, 1, lista));
    fpunz_libera_elementos(lista);
    // the changes lie in the working copy until the file is closed
    const std::vector<uint8_t> despues = lee_bytes("\\TMP\\OBRA.PU$");
    ASSERT_EQ(despues.size(), antes.size());
    const uint32_t e1 = 46;   // the first element of slab 1's first group
    for (size_t i = 0; i < antes.size(); i++) {
        const bool diametro = i == e1 + 8 || i == e1 + 22 || i == e1 + 36;
        EXPECT_EQ(despues[i], diametro ? 20 : antes[i]) << i;
    }

    // a new item after the two of slab 1
    prueba_omite(1);
    EXPECT_FALSE(fpunz_nuevo_elemento(2));
    ASSERT_TRUE(fpunz_nuevo_elemento(3));
    ASSERT_TRUE(fpunz_anyade_barra(3, 5, 7.0, 7.0));
    ASSERT_TRUE(fpunz_anyade_barra(3, 5, 7.5, 7.0));
    prueba_omite(1);
    EXPECT_FALSE(fpunz_anyade_barra(2, 5, 8.0, 7.0));
    std::vector<Grupo> l = lee_losa(1, true);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[2], (Grupo{{7.0f, 7.0f, 5}, {7.5f, 7.0f, 5}}));
    EXPECT_EQ(lee_losa(2, false), LOSA2);
    fpunz_cierra_fichero();

    // a slab never written takes its data with its first item
    vdir_crea_directorios_de_fichero(RUTA);
    nl = 2;
    ASSERT_TRUE(fpunz_abre_ruta(RUTA, &nl, 'E'));
    fpunz_cierra_fichero();
    ASSERT_TRUE(fpunz_abre_ruta(RUTA, &nl, 'L'));
    ASSERT_TRUE(fpunz_selecciona_losa(2, 'L', &n));
    EXPECT_EQ(n, 0);
    ASSERT_TRUE(fpunz_nuevo_elemento(1));
    ASSERT_TRUE(fpunz_anyade_barra(1, 254, 1.0, 1.0));
    EXPECT_EQ(lee_losa(2, false), (std::vector<Grupo>{{{1.0f, 1.0f, 254}}}));
    EXPECT_TRUE(lee_losa(1, false).empty());
    fpunz_cierra_fichero();
}

}  // namespace
