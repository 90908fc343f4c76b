// Tests of the store's own steps of the slab reinforcement file: the head
// positions, member nodes and their free list, groupings by keys and by
// number, the removal of an alignment from its groupings, and the two
// steps of the bundle-ordered reading.  Positions and bytes are worked by
// hand from the file's layout.
#include "fal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "prueba_bytes_losas.h"
#include "prueba_fal.h"
#include "prueba_informes.h"
#include "velkdir.h"

namespace {

const char *const RUTA = "\\TMP\\MA002.ALO";

uint32_t u32_en(const std::vector<uint8_t> &b, size_t p)
{
    return (uint32_t)b[p] | (uint32_t)b[p + 1] << 8 | (uint32_t)b[p + 2] << 16 | (uint32_t)b[p + 3] << 24;
}
int u16_en(const std::vector<uint8_t> &b, size_t p) { return b[p] | b[p + 1] << 8; }

// A new file of 2 slabs, 3 H and 1 V alignments, left open: B = 8 + 8 x 2
// = 24, A = 24 + 20 x 4 = 104, data from 164.
void abre_nuevo(void)
{
    vdir_crea_directorios_de_fichero(RUTA);
    int nl = 2, nh = 3, nv = 1;
    ASSERT_TRUE(fal_abre_ruta(RUTA, 'E', &nl, &nh, &nv, nullptr));
}

// One bar of alignment alin of H bottom with keys (k1, k2), grouped by keys.
void barra(int alin, int k1, int k2)
{
    ASSERT_TRUE(fal_anyade_barra(alin, 'H', 'I', 1, 150, 0, 0, 0, alin * 0.2, 3, alin * 0.2, k1, k2, 1, 'L', 0, 0, 0, 0,
                                0, 0, -1, -1, 0, 0, 0));
}

class FalAgrupaciones : public PruebaCajas {};

TEST_F(FalAgrupaciones, PosicionesDeLasCabeceras)
{
    std::vector<std::string> cajas = prueba_informes([] {   // no file open
        EXPECT_EQ(fal_pos_libres(), 0u);
        EXPECT_EQ(fal_pos_alineacion(0, 'H', 'I'), 0u);
    });
    EXPECT_EQ(cajas.size(), 2u);
    abre_nuevo();
    struct caso {
        int alin;
        char HoV, IoS;
        uint32_t pos;
    } casos[] = {
        {0, 'H', 'I', 24}, {2, 'H', 'I', 44}, {0, 'H', 'S', 54}, {2, 'H', 'S', 74},
        {0, 'V', 'I', 84}, {0, 'V', 'S', 94},
    };
    for (const caso &c : casos) EXPECT_EQ(fal_pos_alineacion(c.alin, c.HoV, c.IoS), c.pos) << c.alin << c.HoV << c.IoS;
    EXPECT_EQ(fal_pos_libres(), 104u);
    EXPECT_EQ(fal_pos_cabecera_agrupaciones('H', 'I'), 114u);
    EXPECT_EQ(fal_pos_cabecera_agrupaciones('H', 'S'), 124u);
    EXPECT_EQ(fal_pos_cabecera_agrupaciones('V', 'I'), 134u);
    EXPECT_EQ(fal_pos_cabecera_agrupaciones('V', 'S'), 144u);
    EXPECT_EQ(fal_pos_nodos_libres(), 154u);
    cajas = prueba_informes([] {
        EXPECT_EQ(fal_pos_alineacion(3, 'H', 'I'), 0u);   // past nAlinH
        EXPECT_EQ(fal_pos_alineacion(1, 'V', 'I'), 0u);   // past nAlinV
        EXPECT_EQ(fal_pos_cabecera_agrupaciones('X', 'I'), 0u);
    });
    EXPECT_EQ(cajas.size(), 3u);
    fal_cierra_fichero();
}

// Keys (5, 7) on alignments 3 and 1 (here 2 and 0 of three) give one
// grouping whose members go in alignment order; a negative key joins none.
TEST_F(FalAgrupaciones, MiembrosEnOrdenDeAlineacion)
{
    abre_nuevo();
    barra(2, 5, 7);
    barra(0, 5, 7);
    barra(1, -1, 7);
    fal_cierra_fichero();
    const std::vector<uint8_t> b = lee_bytes(RUTA);
    // 164 bar of 2, 224 member node, 234 grouping, 248 bar of 0, 308 its
    // node, then the bar of 1 at 318 without any node: 378 bytes.
    ASSERT_EQ(b.size(), 378u);
    EXPECT_EQ(u16_en(b, 114), 1);   // HI: one grouping
    EXPECT_EQ(u32_en(b, 116), 234u);
    EXPECT_EQ(u16_en(b, 234), 2);   // two members
    EXPECT_EQ(u16_en(b, 236), 5);
    EXPECT_EQ(u16_en(b, 238), 7);
    EXPECT_EQ(u32_en(b, 240), 308u);   // alignment 0 first
    EXPECT_EQ(u16_en(b, 308), 0);
    EXPECT_EQ(u32_en(b, 310), 248u);
    EXPECT_EQ(u32_en(b, 314), 224u);   // then alignment 2
    EXPECT_EQ(u16_en(b, 224), 2);
    EXPECT_EQ(u32_en(b, 226), 164u);
    EXPECT_EQ(u32_en(b, 230), 0u);
    EXPECT_EQ((int16_t)u16_en(b, 318 + 28), 0);   // ungrouped bar: nAgrupacion 0
}

// Removing an alignment frees its node to the front of the free nodes, and
// the next member node is written there before the file grows.
TEST_F(FalAgrupaciones, NodosLibresSeReutilizan)
{
    abre_nuevo();
    barra(2, 5, 7);
    barra(0, 5, 7);
    ASSERT_TRUE(fal_quita_alineacion_de_agrupaciones(0, 'H', 'I'));
    fal_cierra_fichero();
    std::vector<uint8_t> b = lee_bytes(RUTA);
    ASSERT_EQ(b.size(), 318u);
    EXPECT_EQ(u16_en(b, 234), 1);        // one member left
    EXPECT_EQ(u32_en(b, 240), 224u);     // alignment 2 is the first now
    EXPECT_EQ(u32_en(b, 156), 308u);     // free nodes: first and last 308
    EXPECT_EQ(u32_en(b, 160), 308u);
    int nl = 0, nh = 0, nv = 0;
    ASSERT_TRUE(fal_abre_ruta(RUTA, 'L', &nl, &nh, &nv, nullptr));
    const fal_nodo_t nodo = {1, 248, 0};
    EXPECT_EQ(fal_nuevo_nodo(&nodo), 308u);
    const fal_nodo_t otro = {1, 248, 0};
    EXPECT_EQ(fal_nuevo_nodo(&otro), 318u);   // the free list is empty again: at the end
    fal_cierra_fichero();
    b = lee_bytes(RUTA);
    ASSERT_EQ(b.size(), 328u);
    EXPECT_EQ(u32_en(b, 156), 0u);
    EXPECT_EQ(u32_en(b, 160), 0u);
    EXPECT_EQ(u16_en(b, 308), 1);
    EXPECT_EQ(u32_en(b, 310), 248u);
    std::vector<std::string> cajas = prueba_informes([&] { EXPECT_EQ(fal_nuevo_nodo(&nodo), 0u); });
    EXPECT_EQ(cajas.size(), 1u);   // no file open
}

// A grouping asked by number past the list's count makes the next number:
// it is answered, with FALSO, since it is not the one asked.
TEST_F(FalAgrupaciones, AgrupacionPorNumeroFueraDeLaLista)
{
    abre_nuevo();
    barra(0, 1, 1);
    barra(1, 2, 2);   // two groupings in HI
    int n = -1;
    std::vector<std::string> cajas = prueba_informes([&] {
        EXPECT_TRUE(fal_anyade_a_agrupacion(-10, 2, 2, 'H', 'I', 164, &n));
    });
    EXPECT_EQ(n, 2);
    EXPECT_TRUE(cajas.empty());
    cajas = prueba_informes([&] { EXPECT_FALSE(fal_anyade_a_agrupacion(-10, 4, 2, 'H', 'I', 164, &n)); });
    EXPECT_EQ(n, 3);
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("Agrupacion 3 en lugar de 4"), std::string::npos) << cajas[0];
    cajas = prueba_informes([&] {
        EXPECT_TRUE(fal_anyade_a_agrupacion(-1, 5, 2, 'H', 'I', 164, &n));   // a negative key: none
        EXPECT_EQ(n, 0);
        EXPECT_FALSE(fal_anyade_a_agrupacion(1, 1, 2, 'H', 'I', 100, &n));   // not a bar-line position
    });
    EXPECT_EQ(cajas.size(), 1u);
    int agru[4] = {0, 0, 0, 0};
    fal_cierra_fichero();
    int nl = 0, nh = 0, nv = 0;
    ASSERT_TRUE(fal_abre_ruta(RUTA, 'L', &nl, &nh, &nv, agru));
    EXPECT_EQ(agru[0], 3);
    fal_cierra_fichero();
}

fal_t barra_en(double xgi, double xgd, int lugar)
{
    fal_t f{};
    f.xgi = xgi, f.xgd = xgd, f.numero_en_paquete = (int8_t)lugar;
    return f;
}

TEST_F(FalAgrupaciones, SigueEnPaquete)
{
    // otra from 0 to 4 along x; fal's midpoint is (xgi + xgd) / 2.
    const fal_t otra = barra_en(0, 4, 1);
    struct caso {
        fal_t fal;
        int dir;
        BOOL sigue;
    } casos[] = {
        {barra_en(1, 5, 2), 1, CIERTO},    // midpoint 3 inside (0, 4)
        {barra_en(3, 5, 2), 1, FALSO},     // midpoint 4: on the end, not inside
        {barra_en(1, 5, 3), 1, FALSO},     // place 3 does not follow 1
        {barra_en(1, 5, 2), -1, FALSO},    // along -x otra's span is empty
        {barra_en(-1, -1, 2), 1, FALSO},
    };
    for (const caso &c : casos) EXPECT_EQ(fal_sigue_en_paquete(&c.fal, &otra, c.dir), c.sigue) << c.fal.xgi;
    const fal_t vuelta = barra_en(4, 0, 1);   // laid from 4 back to 0
    const fal_t f = barra_en(1, 5, 2);
    EXPECT_TRUE(fal_sigue_en_paquete(&f, &vuelta, -1));
    fal_t y{};
    y.ygi = 0, y.ygd = 2, y.numero_en_paquete = 1;
    fal_t g{};
    g.ygi = 0.5, g.ygd = 1.5, g.numero_en_paquete = 2;
    EXPECT_TRUE(fal_sigue_en_paquete(&g, &y, 2));
    EXPECT_FALSE(fal_sigue_en_paquete(&g, &y, -2));
}

TEST_F(FalAgrupaciones, InsercionEnLaLista)
{
    fal_t a = barra_en(0, 2, 1), b = barra_en(5, 7, 1), c = barra_en(3, 4, 1), d = barra_en(1, 3, 2);
    fal_t *lista = nullptr;
    fal_inserta_en_lista(&a, &lista, nullptr, FALSO, 1);
    fal_inserta_en_lista(&b, &lista, nullptr, FALSO, 1);
    fal_inserta_en_lista(&c, &lista, nullptr, FALSO, 1);   // before b, whose origin lies past its own
    fal_inserta_en_lista(&d, &lista, &a, FALSO, 1);        // right after its candidate
    std::vector<fal_t *> orden;
    for (fal_t *p = lista; p; p = p->sig) orden.push_back(p);
    EXPECT_EQ(orden, (std::vector<fal_t *>{&a, &d, &c, &b}));
    // Along -x the order of the bundle starts turns round; sinPaquetes
    // appends at the end.
    fal_t e = barra_en(0, 2, 1), f = barra_en(5, 7, 1), g = barra_en(3, 4, 1);
    lista = nullptr;
    fal_inserta_en_lista(&e, &lista, nullptr, FALSO, -1);
    fal_inserta_en_lista(&f, &lista, nullptr, FALSO, -1);   // 5 > 0: before e
    fal_inserta_en_lista(&g, &lista, nullptr, CIERTO, -1);
    orden.clear();
    for (fal_t *p = lista; p; p = p->sig) orden.push_back(p);
    EXPECT_EQ(orden, (std::vector<fal_t *>{&f, &e, &g}));
}

// A bundle stored 1, 3, 2 reads 1, 2, 3; stored 3, 1, 2 it reads 3, 1, 2,
// since 3 finds no bar before it when it is read first.
TEST_F(FalAgrupaciones, PaqueteLeidoEnOrden)
{
    struct caso {
        int lugares[3];
        int leidos[3];
    } casos[] = {{{1, 3, 2}, {1, 2, 3}}, {{3, 1, 2}, {3, 1, 2}}};
    // Bar k spans (k, k + 4): its midpoint k + 2 lies strictly inside the
    // span (k - 1, k + 3) of the bar of place k - 1.
    for (const caso &c : casos) {
        abre_nuevo();
        for (int i = 0; i < 3; i++) {
            const int k = c.lugares[i];
            ASSERT_TRUE(fal_anyade_barra(0, 'H', 'I', 1, 150, 0, 0, k, 0, k + 4, 0, -1, -1, k, 'L', 0, 0, 0, 0, 0, 0,
                                        -1, -1, 0, 0, 0));
        }
        fal_t *l = nullptr;
        int n = 0;
        ASSERT_TRUE(fal_lee_barras_alineacion(0, 'H', 'I', &l, &n, FALSO, nullptr));
        ASSERT_EQ(n, 3);
        std::vector<int> leidos;
        for (fal_t *p = l; p; p = p->sig) leidos.push_back(p->numero_en_paquete);
        EXPECT_EQ(leidos, (std::vector<int>{c.leidos[0], c.leidos[1], c.leidos[2]})) << c.lugares[0];
        fal_libera_barras(l);
        fal_cierra_fichero();
    }
}

// Deleting an alignment and laying it again takes back its bar record and
// its member node before the file grows.
TEST_F(FalAgrupaciones, AlineacionBorradaSeReutiliza)
{
    abre_nuevo();
    barra(2, 5, 7);
    barra(0, 5, 7);
    ASSERT_TRUE(fal_borra_alineacion(2, 'H', 'I'));
    barra(2, 5, 7);
    fal_cierra_fichero();
    const std::vector<uint8_t> b = lee_bytes(RUTA);
    ASSERT_EQ(b.size(), 318u);
    EXPECT_EQ(u16_en(b, 44), 1);        // HI head of alignment 2: its old record
    EXPECT_EQ(u32_en(b, 46), 164u);
    EXPECT_EQ(u32_en(b, 106), 0u);      // no free record left
    EXPECT_EQ(u32_en(b, 156), 0u);      // nor a free node
    EXPECT_EQ(u16_en(b, 234), 2);       // the grouping has both members again
    EXPECT_EQ(u32_en(b, 314), 224u);    // alignment 0, then 2 in its old node
    EXPECT_EQ(u32_en(b, 226), 164u);
}

// Older files: a version-1 record is 54 bytes and a version-2 one 58; the
// fields they lack read as dat_aux -1 and marks 0.
TEST_F(FalAgrupaciones, VersionesAntiguasLeenSusValoresPorDefecto)
{
    for (int version : {1, 2}) {
        // the file abre_nuevo makes (2 slabs, 3 H and 1 V alignments), in an
        // older version, with one record on H 0 bottom
        prueba_fal_fichero_t f;
        f.version = version, f.nLosas = 2, f.nAlinH = 3, f.nAlinV = 1;
        prueba_fal_barra_t r{0, 'H', 'I'};
        r.indDiam = 4, r.cada = 30, r.numero_en_paquete = -2;   // 150 mm, place -2
        r.grupoI = 9, r.grupoD = 8;
        r.dat_aux1 = 3, r.dat_aux2 = 6;     // cut from a version 1 record
        r.patI_desnivel = r.patD_desnivel = 1;   // cut from both
        f.barras.push_back(r);
        const std::vector<uint8_t> b = prueba_fal_bytes(f);
        ASSERT_EQ(b.size(), 164u + (version == 1 ? 54u : 58u));
        EXPECT_EQ(b[24], 1);   // HI head of 0: one record at 164
        EXPECT_EQ(u32_en(b, 26), 164u);
        EXPECT_EQ(u32_en(b, 30), 164u);
        EXPECT_EQ(b[164 + 2], 0xFE);
        vdir_crea_directorios_de_fichero(RUTA);
        ASSERT_TRUE(prueba_fal_graba(RUTA, f));
        int nl = 0, nh = 0, nv = 0;
        ASSERT_TRUE(fal_abre_ruta(RUTA, 'L', &nl, &nh, &nv, nullptr));
        fal_t *l = nullptr;
        int n = 0;
        ASSERT_TRUE(fal_lee_barras_alineacion(0, 'H', 'I', &l, &n, CIERTO, nullptr)) << version;
        ASSERT_EQ(n, 1);
        EXPECT_EQ(l->indDiam, 4);
        EXPECT_EQ(l->cada, 30);
        EXPECT_EQ(l->numero_en_paquete, 2);
        EXPECT_EQ(l->grupoI, 9);
        EXPECT_EQ(l->grupoD, 8);
        EXPECT_EQ(l->dat_aux1, version == 1 ? -1 : 3);
        EXPECT_EQ(l->dat_aux2, version == 1 ? -1 : 6);
        EXPECT_EQ(l->patI_desnivel, 0);
        EXPECT_EQ(l->patD_desnivel, 0);
        fal_libera_barras(l);
        fal_cierra_fichero();
    }
}

}  // namespace
