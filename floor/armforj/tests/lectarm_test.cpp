// Tests of a group's reinforcement file: the bytes the writer leaves
// (against the layout built here field by field), every older version read,
// the equalization index table and the separation marks that come with the
// file, the record's emptying, and the damaged files that are refused.
#include "lectarm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "aliforj.h"
#include "bararmfo.h"
#include "escrarm.h"
#include "fila.h"
#include "igunegvt.h"
#include "nudos.h"
#include "plantarm.h"
#include "prueba_bytes.h"
#include "prueba_ficheros_obra.h"
#include "prueba_informes.h"
#include "sepnegfo.h"
#include "velknomb.h"

namespace {

/* ---------------------------------------------------------------- the layout, field by field */

struct B {
    std::string s;
    B &u8(unsigned v) { s += (char)(v & 0xFF); return *this; }
    B &u16v(unsigned v) { s += u16(v & 0xFFFF); return *this; }
    B &u32v(unsigned long v) { s += u32(v); return *this; }
    B &f32v(double v)
    {
        float f = (float)v;
        char b[4];
        memcpy(b, &f, 4);
        s.append(b, 4);
        return *this;
    }
    B &f64v(double v) { s += f64(v); return *this; }
    B &pt(double x, double y, bool dobles) { return dobles ? f64v(x).f64v(y) : f32v(x).f32v(y); }
};

struct Barra {   // a bar as stored from version 6 on
    uint16_t num, diam, li, ld, pi, pd;
    uint8_t posdib, capa;
    uint16_t nd, nh;
    double xo, xe;
    uint16_t avt, rotulo;
    bool cambiada, igualada, acotar;
};

struct Redondo {   // an old bar record
    int16_t l1, l2;
    int8_t codigo;
    int16_t desde, hasta;
    float xo, xe;
    int16_t avt;
    int8_t digitos, estado;
};

struct Elemento {
    uint32_t calc;
    bool sentido;
    uint32_t global;
    double longitud;
};

struct Ali {
    std::vector<uint32_t> tramos;
    std::vector<std::pair<uint16_t, punto_t>> apoyos;   // n + 1
    std::vector<int16_t> panyos;
    uint8_t bloque[16];
    punto_t origen, extremo;
    uint16_t valor;
    uint8_t bordes;
    // the ali_forj (version 5 on)
    punto_t borde_o, borde_e;
    double v1, v2;
    uint32_t primer;
    std::vector<Elemento> elems;
    std::vector<std::pair<double, double>> zonas;   // n + 1: length, axis
    std::vector<Barra> barras;
    std::vector<Redondo> redondos;   // before version 6
};

struct Marca {
    double x, y;
    float a, b;
};

struct Fichero {
    std::vector<std::pair<int16_t, uint16_t>> tabla;
    bool sin_lista = false;
    std::vector<Ali> alis;
    std::vector<Marca> marcas;
    uint16_t separacion = 25;
};

void barra_bytes(B &b, const Barra &r)
{
    b.u16v(1).u16v(r.num).u16v(r.diam).u16v(r.li).u16v(r.ld).u16v(r.pi).u16v(r.pd).u8(r.posdib).u8(r.capa);
    b.u16v(r.nd).u16v(r.nh).f64v(r.xo).f64v(r.xe).u16v(r.avt).u16v(r.rotulo);
    b.u8(r.cambiada).u8(r.igualada).u8(r.acotar);
}

void aliforj_bytes(B &b, const Ali &a, bool con_version)
{
    const int v = con_version ? 4 : 0;
    if (con_version) b.u16v(4);
    const double l = std::hypot(a.extremo.x - a.origen.x, a.extremo.y - a.origen.y);
    b.u16v(0).pt(a.origen.x, a.origen.y, true).pt(a.extremo.x, a.extremo.y, true);
    b.pt(a.borde_o.x, a.borde_o.y, true).pt(a.borde_e.x, a.borde_e.y, true);
    b.f64v(a.v1).f64v(a.v2).f64v((a.extremo.x - a.origen.x) / l).f64v((a.extremo.y - a.origen.y) / l);
    b.u16v((unsigned)a.elems.size()).u32v(a.primer);
    for (size_t i = 0; i < a.elems.size(); i++) {
        const Elemento &e = a.elems[i];
        b.u32v(e.calc).u8(e.sentido).u32v(e.global).f64v(e.longitud);
        if (v >= 4) b.u16v((uint16_t)a.panyos[i]);
    }
    for (auto [lon, eje] : a.zonas) b.f64v(lon).f64v(eje);
    if (v >= 3) {
        b.u8(1).u32v(a.barras.size());
        for (const Barra &r : a.barras) barra_bytes(b, r);
    }
}

// The file of a version, as the calculation or an older program wrote it.
std::string aru(int version, const Fichero &f)
{
    B b;
    const bool dobles = version >= 4;
    if (version > 0) b.s += std::string("ARM\0", 4), b.u16v(version);
    if (version >= 2) {
        b.u16v((uint16_t)f.tabla.size());
        for (auto [a, s] : f.tabla) b.u16v((uint16_t)a).u16v(s);
    }
    b.u16v(f.sin_lista ? 0 : (unsigned)f.alis.size()).u16v(f.sin_lista ? 0 : 1);
    for (const Ali &a : f.alis) {
        b.u16v((unsigned)a.tramos.size());
        for (uint32_t t : a.tramos) b.u16v(t & 0xFFFF).u16v(t >> 16);
        for (auto [n, p] : a.apoyos) b.u16v(n).pt(p.x, p.y, dobles);
        for (int16_t p : a.panyos) {
            if (version >= 2)
                b.u16v((uint16_t)p);
            else
                b.u8(1).u16v(7).u16v(8);   // an old panel entry with its two words
        }
        b.s.append((const char *)a.bloque, 16);
        b.pt(a.origen.x, a.origen.y, dobles).pt(a.extremo.x, a.extremo.y, dobles);
        b.u16v(version < 6 ? (unsigned)a.redondos.size() : 0);
        if (version < 6)
            for (const Redondo &r : a.redondos) {
                b.u16v((uint16_t)r.l1).u16v((uint16_t)r.l2).u8((uint8_t)r.codigo).u16v((uint16_t)r.desde);
                b.u16v((uint16_t)r.hasta).f32v(r.xo).f32v(r.xe).u16v((uint16_t)r.avt).u8((uint8_t)r.digitos);
                if (version >= 1) b.u8((uint8_t)r.estado);
            }
        b.u16v(a.valor).u8(a.bordes);
        if (version >= 5) aliforj_bytes(b, a, version == 7);
        if (version == 6) {
            b.u16v((unsigned)a.barras.size());
            for (const Barra &r : a.barras) barra_bytes(b, r);
        }
    }
    if (version >= 3) {
        b.u16v((unsigned)f.marcas.size());
        for (const Marca &m : f.marcas) b.f64v(m.x).f64v(m.y).f32v(m.a).f32v(m.b);
        if (!f.marcas.empty()) b.u16v(f.separacion);
    }
    return b.s;
}

/* ---------------------------------------------------------------- the fixture group */

// Two alignments: the first of two spans with two stacked bars and one
// more, the second of one span without bars.
Fichero grupo()
{
    Fichero f;
    f.tabla = {{1, 1}, {2, 0}, {1, 2}};
    Ali a{};
    a.tramos = {0x00020001u, 0x00040003u};
    a.apoyos = {{11, {0.0, 1.0}}, {12, {4.0, 1.0}}, {13, {9.0, 1.0}}};
    a.panyos = {3, -5};
    for (int i = 0; i < 16; i++) a.bloque[i] = (uint8_t)(0xA0 + i);
    a.origen = {-0.5, 1.0};
    a.extremo = {9.5, 1.0};
    a.valor = 0x1234;
    a.bordes = ALIVTA_BORDE_EXTREMO;
    a.borde_o = {-0.5, 1.0};
    a.borde_e = {9.5, 1.0};
    a.v1 = 0.25;
    a.v2 = 0.75;
    a.primer = 100;
    a.elems = {{7, true, 70, 3.8}, {8, false, 80, 4.8}};
    a.zonas = {{0.2, 0.0}, {0.2, 4.0}, {0.2, 9.0}};
    a.barras = {{3, 2, 120, 110, 0, 0, 0, 0, 1, 1, 2.8, 5.1, 1, 1, false, false, false},
                {2, 1, 100, 90, 0, 0, 1, 1, 1, 1, 3.0, 4.9, 1, 0, true, false, false},
                {4, 2, 130, 0, 0, 15, 0, 0, 2, 2, 7.7, 9.5, 1, 12, false, true, true}};
    f.alis.push_back(a);
    Ali c{};
    c.tramos = {0x00000009u};
    c.apoyos = {{21, {0.0, 2.0}}, {22, {5.0, 2.0}}};
    c.panyos = {4};
    c.origen = {0.0, 2.0};
    c.extremo = {5.0, 2.0};
    c.borde_o = c.origen;
    c.borde_e = c.extremo;
    c.v1 = c.v2 = 0.5;
    c.elems = {{9, true, 90, 5.0}};
    c.zonas = {{0.0, 0.0}, {0.0, 5.0}};
    f.alis.push_back(c);
    f.marcas = {{1.5, 2.5, 0.0f, 1.0f}, {-3.25, 8.0, -1.0f, 0.0f}};
    f.separacion = 30;
    return f;
}

// The same group in memory, built through the records' own operations.
array_t *grupo_en_memoria(const Fichero &f)
{
    array_t *fila = arr_CrearPunteros();
    for (const Ali &a : f.alis) {
        alivta_t *avt = alivta_crea(CIERTO);
        const uint16_t n = (uint16_t)a.tramos.size();
        for (uint32_t t : a.tramos) arr_AnyadirPuntero(avt->tramos, (void *)(uintptr_t)t);
        avt->apoyos = (apnudo_t *)mem_calloc(n + 1u, sizeof(apnudo_t));
        for (uint16_t i = 0; i <= n; i++) avt->apoyos[i] = {(int16_t)a.apoyos[i].first, a.apoyos[i].second};
        avt->panyos = (int16_t *)mem_calloc(n, sizeof(int16_t));
        for (uint16_t i = 0; i < n; i++) avt->panyos[i] = a.panyos[i];
        memcpy(avt->bloque, a.bloque, 16);
        avt->origen = a.origen;
        avt->extremo = a.extremo;
        avt->valor = a.valor;
        avt->bordes = a.bordes;
        ali_forj_t *ali = avt->ali_forjado;
        aliforj_asigna(VIGUETA_PANYO, &a.origen, &a.extremo, &a.borde_o, &a.borde_e, a.v1, a.v2, ali);
        aliforj_crea_elementos(n, ali);
        ali->indice_primer_nudo = a.primer;
        for (uint16_t i = 0; i < n; i++) {
            ali->indices_elementos_calculo[i] = a.elems[i].calc;
            ali->sentido_correcto[i] = a.elems[i].sentido;
            ali->indices_elementos_calculo_globales[i] = a.elems[i].global;
            ali->longitud_elementos_m[i] = a.elems[i].longitud;
            ali->indices_panyos[i] = a.panyos[i];
        }
        for (uint16_t i = 0; i <= n; i++) {
            ali->longitud_entrebarras_m[i] = a.zonas[i].first;
            ali->eje_entrebarras_m[i] = a.zonas[i].second;
        }
        for (const Barra &r : a.barras)
            aliforj_inserta_barra_ordenada(bararmfo_crea(r.num, r.diam, r.li, r.ld, r.pi, r.pd, r.posdib, r.capa, r.nd,
                                                         r.nh, r.xo, r.xe, r.avt, r.rotulo, r.cambiada, r.igualada,
                                                         r.acotar),
                                           ali);
        arr_AnyadirPuntero(fila, avt);
    }
    escrarm_asigna_num_tabla((int16_t)f.tabla.size());
    escrarm_crea_tabla();
    for (size_t i = 0; i < f.tabla.size(); i++)
        escrarm_asigna_tabla(f.tabla[i].first, (uint8_t)f.tabla[i].second, (int16_t)(i + 1));
    return fila;
}

std::string graba(const array_t *fila)
{
    return escribe([&](FILE *fh) { escrarm_graba_aru_fichero(fila, fh, snf_escr_sepneg); });
}

array_t *lee(const std::string &bytes, BOOL con_barras = CIERTO)
{
    return lee_de<array_t *>(bytes, [&](FILE *fh) { return lectarm_lee_aru_fichero(fh, con_barras); });
}

void pon_marcas(const Fichero &f)
{
    snf_libera();
    for (const Marca &m : f.marcas) snf_anyade(m.x, m.y, m.a, m.b);
    ignf_asigna_separacion_cm((uint8_t)f.separacion);
}

class Aru : public PruebaFicherosObra {
protected:
    void SetUp() override
    {
        PruebaFicherosObra::SetUp();
        nu_inicia();
        snf_libera();
        escrarm_libera_tabla();
    }
    void TearDown() override
    {
        snf_libera();
        escrarm_libera_tabla();
        nu_libera_nudos();
        PruebaFicherosObra::TearDown();
    }
};

alivta_t *alineacion(const array_t *fila, int i) { return (alivta_t *)fil_componente(fila, i); }

/* ---------------------------------------------------------------- version 7 */

TEST_F(Aru, LaVersionSieteSaleCampoACampo)
{
    const Fichero f = grupo();
    array_t *fila = grupo_en_memoria(f);
    pon_marcas(f);
    EXPECT_EQ(graba(fila), aru(7, f));
    pla_libera_alivtas(fila);
    EXPECT_EQ(escrarm_num_tabla(), 0);   // the table goes with the row
}

TEST_F(Aru, GrupoSinAlineacionesNiMarcas)
{
    Fichero f;
    f.sin_lista = true;
    std::string esperado = std::string("ARM\0", 4) + u16(7) + u16(0) + u16(0) + u16(0) + u16(0);
    EXPECT_EQ(aru(7, f), esperado);   // the layout itself: no separation word without marks
    EXPECT_EQ(graba(NULL), esperado);
    EXPECT_EQ(lee(esperado), nullptr);
    EXPECT_EQ(snf_num_marcas(), 0u);
}

TEST_F(Aru, LeerYGrabarDaLosMismosBytes)
{
    const Fichero f = grupo();
    const std::string bytes = aru(7, f);
    ignf_asigna_separacion_cm(0);
    array_t *fila = lee(bytes);
    ASSERT_NE(fila, nullptr);
    ASSERT_EQ(fil_componentes(fila), 2);
    // What the file said, in the records.
    alivta_t *a = alineacion(fila, 1);
    EXPECT_EQ(fil_componentes(a->tramos), 2);
    EXPECT_EQ((uintptr_t)fil_componente(a->tramos, 2), 0x00040003u);
    EXPECT_EQ(a->apoyos[2].indice, 13);
    EXPECT_EQ(a->apoyos[1].punto.x, 4.0);
    EXPECT_EQ(a->panyos[1], -5);
    EXPECT_EQ(a->valor, 0x1234);
    EXPECT_EQ(a->bordes, ALIVTA_BORDE_EXTREMO);
    EXPECT_EQ(a->ali_forjado->indices_panyos[1], -5);
    ASSERT_EQ(arr_GetNumElementos(a->ali_forjado->armado_negativos), 3u);
    int16_t al = 0;
    uint8_t ap = 0;
    escrarm_dato_tabla(3, &al, &ap);
    EXPECT_EQ(al, 1);
    EXPECT_EQ(ap, 2);
    EXPECT_EQ(snf_num_marcas(), 2u);
    EXPECT_EQ(ignf_separacion_cm(), 30);
    EXPECT_EQ(graba(fila), bytes);
    pla_libera_alivtas(fila);
}

/* ---------------------------------------------------------------- older versions */

// Each older version, written here byte by byte, reads into the records the
// newest version holds and is written again as version 7.
TEST_F(Aru, CadaVersionAnteriorSeLeeYSeGrabaComoSiete)
{
    Fichero f = grupo();
    // Old files have no floats beyond a float's precision, and old bars
    // stand for the same bars: the first alignment's three as records.
    for (Ali &a : f.alis) {
        a.redondos.clear();
        for (const Barra &r : a.barras)
            a.redondos.push_back({(int16_t)(r.pi ? r.pi : r.li), (int16_t)(r.pd ? r.pd : r.ld),
                                  (int8_t)(r.acotar ? -r.diam : r.diam), (int16_t)r.nd, (int16_t)r.nh, (float)r.xo,
                                  (float)r.xe, (int16_t)r.avt, (int8_t)(r.rotulo * 10 + r.num),
                                  (int8_t)((r.cambiada ? 1 : 0) + (r.igualada ? 2 : 0))});
    }
    for (int version = 0; version <= 6; version++) {
        SCOPED_TRACE(version);
        snf_libera();
        Fichero g = f;
        // What each version cannot carry.
        if (version < 2) g.tabla.clear();
        if (version < 3) g.marcas.clear();
        for (Ali &a : g.alis) {
            if (version < 2) std::fill(a.panyos.begin(), a.panyos.end(), 0);
            if (version < 4)
                for (auto &ap : a.apoyos) ap.second = {(float)ap.second.x, (float)ap.second.y};
            if (version < 5) {   // the ali_forj is built from the ends
                a.borde_o = a.origen;
                a.borde_e = a.extremo;
                a.v1 = a.v2 = 0.5;
                a.primer = 0;
                a.elems.clear();
                a.zonas.clear();
            }
            if (version < 6)   // old bars: drawing row 0; the start hook by the edge bits
                for (Barra &r : a.barras) {
                    r.xo = (float)r.xo, r.xe = (float)r.xe;
                    r.posdib = r.capa = 0;
                    if (version < 1) r.cambiada = r.igualada = false;   // no state byte yet
                }
        }
        const std::string viejo = aru(version, g);
        array_t *fila = lee(viejo);
        ASSERT_NE(fila, nullptr);
        ASSERT_EQ(fil_componentes(fila), 2);
        EXPECT_EQ(escrarm_num_tabla(), (int16_t)g.tabla.size());
        EXPECT_EQ(snf_num_marcas(), g.marcas.size());
        const ali_forj_t *ali = alineacion(fila, 1)->ali_forjado;
        EXPECT_EQ(ali->num_elementos, version >= 5 ? 2 : 0);
        EXPECT_EQ(ali->valor1_m, version >= 5 ? 0.25 : 0.5);
        ASSERT_NE(ali->armado_negativos, nullptr);
        ASSERT_EQ(arr_GetNumElementos(ali->armado_negativos), 3u);
        // The third bar ends at the last node of an alignment whose end is a
        // slab edge: its right length is a hook (old records by the edge bits).
        const barra_arm_t *tercera = (const barra_arm_t *)arr_GetPuntero(ali->armado_negativos, 2);
        EXPECT_EQ(tercera->patilla_der, 15);
        EXPECT_EQ(tercera->long_der, 0);
        EXPECT_EQ(tercera->rotulo, 12);
        EXPECT_TRUE(tercera->acotar_patillas);
        EXPECT_EQ(tercera->igualada, version >= 1);
        // Written again: version 7 of what was read.
        Fichero h = g;
        for (Ali &a : h.alis) a.redondos.clear();
        EXPECT_EQ(graba(fila), aru(7, h));
        pla_libera_alivtas(fila);
    }
}

TEST_F(Aru, SinBarrasLasAntiguasSeSaltan)
{
    Fichero f = grupo();
    f.alis[0].redondos = {{10, 20, 1, 0, 1, 0.5f, 4.2f, 1, 3, 0}, {11, 21, 2, 1, 2, 3.5f, 9.2f, 1, 2, 0}};
    for (Ali &a : f.alis) a.barras.clear();
    array_t *fila = lee(aru(4, f), FALSO);
    ASSERT_NE(fila, nullptr);
    EXPECT_EQ(arr_GetNumElementos(alineacion(fila, 1)->ali_forjado->armado_negativos), 0u);
    EXPECT_EQ(alineacion(fila, 2)->origen.x, 0.0);   // the next alignment read where it starts
    pla_libera_alivtas(fila);
    fila = lee(aru(4, f), CIERTO);
    ASSERT_EQ(arr_GetNumElementos(alineacion(fila, 1)->ali_forjado->armado_negativos), 2u);
    const barra_arm_t *b = (const barra_arm_t *)arr_GetPuntero(alineacion(fila, 1)->ali_forjado->armado_negativos, 1);
    EXPECT_EQ(b->long_izq, 11);
    EXPECT_EQ(b->patilla_der, 21);   // node 2 is the last, the end a slab edge
    pla_libera_alivtas(fila);
}

/* ---------------------------------------------------------------- the group's files */

TEST_F(Aru, FicheroDelGrupoEnLaCarpetaDeResultadosYElRegistroSeVacia)
{
    const Fichero f = grupo();
    EXPECT_EQ(pla_existe_aru(1), 0);
    array_t *fila = grupo_en_memoria(f);
    pon_marcas(f);
    escrarm_graba_aru(fila, 1, snf_escr_sepneg);
    pla_libera_alivtas(fila);
    EXPECT_EQ(pla_existe_aru(1), 1);
    EXPECT_EQ(prueba_contenido(prueba_sistema("\\OBRAS\\CASA.RES\\GR001.ARU")), aru(7, f));
    // No temporary file is left beside it.
    int ficheros = 0;
    for (const auto &e : std::filesystem::directory_iterator(prueba_sistema("\\OBRAS\\CASA.RES"))) {
        (void)e;
        ficheros++;
    }
    EXPECT_EQ(ficheros, 1);

    snf_libera();
    plantarm_t pla = {NULL, NULL, PLA_SIN_GRUPO};
    EXPECT_EQ(pla_plantarm_vacia(&pla), 1);
    pla_asigna_alivtas(lectarm_lee_aru(1, CIERTO), &pla);
    pla_asigna_nGrupo(1, &pla);
    EXPECT_EQ(pla_plantarm_vacia(&pla), 0);
    EXPECT_EQ(fil_componentes(pla_alivtas(&pla)), 2);
    punto_t p = {0, 0};
    EXPECT_EQ(nu_crea(1, 0, &p, NULL, NULL, 0, 0), 1);
    pla_vacia(&pla);
    EXPECT_EQ(pla_plantarm_vacia(&pla), 1);
    EXPECT_EQ(escrarm_num_tabla(), 0);
    EXPECT_EQ(snf_num_marcas(), 0u);
    EXPECT_EQ(nu_num_nudos(), 0);
}

/* ---------------------------------------------------------------- the table */

TEST_F(Aru, TablaVaciaDaCeros)
{
    int16_t a = 5;
    uint8_t s = 5;
    escrarm_dato_tabla(1, &a, &s);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(s, 0);
}

/* ---------------------------------------------------------------- damaged files */

// A damaged file ends the program with the read error, never reading past
// its end: every prefix of a file, counts beyond what it holds or negative,
// and the values the reader refuses.
TEST_F(Aru, FicherosDanyadosSeRechazan)
{
    const Fichero f = grupo();
    const std::string bueno = aru(7, f);
    std::vector<std::pair<std::string, std::string>> casos;
    for (size_t n = 0; n < bueno.size(); n++) casos.push_back({"prefijo de " + std::to_string(n), bueno.substr(0, n)});
    auto cambia = [&](const char *que, size_t pos, char byte) {
        std::string s = bueno;
        s[pos] = byte;
        casos.push_back({que, s});
    };
    cambia("version 8", 4, 8);
    cambia("tabla negativa", 7, (char)0x80);
    cambia("tabla mayor", 7, 0x40);
    cambia("apoyo de la tabla mayor que 255", 8 + 2 + 1, 1);
    const size_t m = 8 + 3 * 4;
    cambia("alineaciones de mas", m + 1, 0x40);
    cambia("vanos de mas", m + 4 + 1, 0x40);
    std::string s = bueno;
    s[s.size() - 2 - 2 * 24 - 2 + 1] = (char)0x80;   // the marks' count
    casos.push_back({"marcas negativas", s});
    // Old bars of an old file, and the bar count of version 6.
    Fichero g = f;
    g.alis[0].redondos = {{10, 20, 1, 0, 1, 0.5f, 4.2f, 1, 3, 0}};
    s = aru(4, g);
    const size_t r = 8 + 3 * 4 + 4 + 2 + 2 * 4 + 3 * 18 + 2 * 2 + 16 + 32;   // the first alignment's old bars
    ASSERT_EQ(s.substr(r, 2), u16(1));
    s[r + 1] = 0x10;
    casos.push_back({"redondos de mas", s});
    // The bar count of version 6, after the first alignment's ali_forj.
    s = aru(6, f);
    const size_t nb = r + 2 + 3 + 104 + 2 * 17 + 3 * 16;
    ASSERT_EQ(s.substr(nb, 2), u16(3));
    s[nb + 1] = 0x40;
    casos.push_back({"barras de mas", s});
    s[nb + 1] = (char)0x80;
    casos.push_back({"barras negativas", s});
    // An ali_forj of one element on an alignment of two spans.
    g = f;
    g.alis[0].elems.pop_back();
    g.alis[0].zonas.pop_back();
    casos.push_back({"elementos distintos de los vanos", aru(7, g)});
    for (const auto &c : casos) {
        SCOPED_TRACE(c.first);
        EXPECT_EXIT(
            {
                prueba_omite(8);
                array_t *fila = lee(c.second);
                (void)fila;
                exit(0);
            },
            ::testing::ExitedWithCode(4), "");
    }
}

}  // namespace
