// The steel member record: golden bytes of a member of each family read
// back equal, the older versions the reader still takes, the records it
// must refuse, the default members, comparison and listing names.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "calperf.h"
#include "defperf.h"
#include "prueba_informes.h"
#include "prueba_miembros.h"
#include "pzmetlst.h"
#include "pzmetold.h"
#include "pzmetstr.h"
#include "velkstr.h"

namespace {

// Byte image of a description taken from a series in the current form: a presence byte 1, the
// profile type, the DESCPERF_DE_SERIES kind, the series index, a 0 that matches the 0 de_serie
// passes, and the name. The type must agree with the series: 7 goes with series 1, 21 with series
// 2.
std::string descripcion(uint16_t tipo, uint16_t serie, const std::string &nombre)
{
    return "\x01" + u16(tipo) + u16(DESCPERF_DE_SERIES) + u16(serie) + u16(0) + cad(nombre);
}

// Data of an independent profile as the record holds them: a 32-bit count, then the doubles in
// array order. An empty array gives just the count.
std::string dobles(const array_t *datos)
{
    std::string b = u32(arr_GetNumElementos(datos));
    for (uint32_t i = 0; i < arr_GetNumElementos(datos); i++) b += f64(arr_GetDouble(datos, i));
    return b;
}

// Built by count because a plain "\0" literal would convert to an empty string and add no byte to
// the record.
const std::string NADA(1, '\0');   // an absent attribute

// Members are built in declaration order and destroyed in reverse, so materiales exists before
// series and outlives it. Tests name the series by position (0 to 4), so reordering the list
// changes what they build and the bytes they expect.
class Miembros : public PruebaArranque {
protected:
    MaterialesMiembro materiales;
    // Series 0 to 4: a rolled I, a rolled channel, an equal cold-formed
    // angle, a variable-depth I and a solid round.
    SeriesMiembro series{{DEFPERF_DOBLETE_LAMINADA, "IPE100"},
                         {DEFPERF_CANAL_LAMINADA, "UPN100"},
                         {DEFPERF_ANGULAR_SIMETRICO_CONFORMADO, "L50"},
                         {DEFPERF_DOBLETE_CANTO_INTERIOR_VARIABLE, "TIVS"},
                         {DEFPERF_REDONDO_MACIZO_GENERICO, "R20"}};
    // Passed by address to writing, reading and cartela_crea, so a member must be written and read
    // back with the same length.
    const double L = 4.0;

    // Writes with the fixture's own series; the description inside carries the series index and
    // name, so a record is tied to this list.
    std::string graba(const miembro_metalico_t *m)
    {
        return escribe([&](FILE *f) { pzmetstr_graba(m, series.a, &L, f); });
    }
    // The caller frees the member returned. With resto given, tests expect 0 there, which proves
    // the reader consumed the whole record and not just a valid beginning of it.
    miembro_metalico_t *lee(const std::string &b, long *resto = nullptr)
    {
        return lee_de<miembro_metalico_t *>(b, [&](FILE *f) { return pzmetstr_lee(series.a, f, &L); }, resto);
    }
    // Takes profile 0 of the series. The two fixed NULLs fill the places of variable depth and web
    // stiffeners, which no test here asks for this way. The callers hand over the attributes and
    // afterwards free just the member.
    miembro_metalico_t *de_serie(uint16_t tipo_pieza, uint16_t serie, cartelas_t *c = NULL, separacion_t *s = NULL,
                                 soldadura_t *w = NULL, platabanda_t *p = NULL, uniongen_t *u = NULL,
                                 presilla_t *b = NULL, losahorm_t *l = NULL, methorm_t *h = NULL)
    {
        return pzmetstr_crea_de_series(tipo_pieza, series.a, serie, 0, c, NULL, s, NULL, w, p, u, b, l, h);
    }
};

/* ---------------------------------------------------------------- the current record */

TEST_F(Miembros, CadaFamiliaSeGrabaByteAByteYSeLeeIgual)
{
    // Its values feed both the mixed member and the bytes expected of it, so it has to stay alive
    // until the table is built. The test destroys it itself.
    array_t *ia = datos_por_defecto(DEFPERF_DOBLETE_ARMADA);
    // The bytes are put together by hand, not by the writer. After version 9, the member type and
    // the description come ten attribute places: haunches, variable depth, separation, stiffeners,
    // weld, flange plates, generic link, battens, slab, concrete. An absent one is a single 0
    // byte. Hence 10 zeros for the simple member, and 2 + separation + 1 + weld + plates + 4 for
    // the channel box, ten places again.
    struct Caso {
        const char *familia;
        miembro_metalico_t *m;
        std::string bytes;
    } casos[] = {
        {"simple", de_serie(PIEZAMET_SIMPLE, 0), "\x09" + u16(0) + descripcion(0, 0, "IPE100") + std::string(10, '\0')},
        {"con cartelas", de_serie(PIEZAMET_SIMPLE_CON_CARTELAS, 0, cartela_crea(1, 0.5, 0, 0, 0, 0, 2, 10, &L)),
         "\x09" + u16(1) + descripcion(0, 0, "IPE100") + "\x01" + b8(0) + u16(1) + f64(0.5) + u16(0) + f64(0) +
             u16(0) + f64(0) + u16(2) + f64(10) + std::string(9, '\0')},
        {"cajon de canales con platabandas",
         de_serie(PIEZAMET_DOBLE_EN_CAJON_CON_PLATABANDA, 1, NULL, separvar_crea(0.01, 0.02), soldlong_crea(CIERTO),
                  plataban_crea(0.008)),
         "\x09" + u16(4) + descripcion(7, 1, "UPN100") + NADA + NADA + "\x01" + b8(0) + f64(0.01) + f64(0.02) + NADA +
             "\x01" + b8(0) + b8(1) + "\x01" + b8(0) + f64(0.008) + std::string(4, '\0')},
        {"presillas", de_serie(PIEZAMET_DOBLE_EN_CAJON_CON_PRESILLAS, 0, NULL, separvar_crea(0.1, 0.1), NULL, NULL, NULL,
                               presilla_crea(PRESILLA_GENERICA, USHRT_MAX, FALSO, 2, 0.45)),
         "\x09" + u16(5) + descripcion(0, 0, "IPE100") + NADA + NADA + "\x01" + b8(0) + f64(0.1) + f64(0.1) +
             std::string(4, '\0') + "\x01" + b8(2) + u16(2) + u16(0) + b8(0) + f64(0.45) + NADA + NADA},
        {"mixta", pzmetstr_crea_independiente(DEFPERF_DOBLETE_ARMADA, PIEZAMET_SIMPLE_CON_LOSA_HORMIGON, ia, NULL, NULL,
                                              NULL, rigalma_crea(CIERTO, 1.5), NULL, NULL, NULL, NULL,
                                              losahorm_crea(1.2, 1.0, 0.15, 0.05, 0.5), methorm_crea(NULL, 1, 2.5),
                                              series.a),
         "\x09" + u16(2) + "\x01" + u16(10) + u16(DESCPERF_INDEPENDIENTE) + dobles(ia) + NADA + NADA + NADA + "\x01" +
             b8(1) + b8(1) + f64(1.5) + std::string(4, '\0') + "\x01" + b8(0) + f64(1.2) + f64(1.0) + f64(0.15) +
             f64(0.05) + f64(0.5) + "\x01" + b8(0) + u16(1) + u16(1) + f64(2.5)},
        {"angulares en cruz", de_serie(PIEZAMET_DOBLE_EN_CRUZ_CON_UNION_GENERICA, 2, NULL, separvar_crea(0.012, 0.012),
                                       NULL, NULL, uniongen_crea(UNIONGEN_AUTOMATICA, 0)),
         "\x09" + u16(13) + descripcion(21, 2, "L50") + NADA + NADA + "\x01" + b8(0) + f64(0.012) + f64(0.012) + NADA +
             NADA + NADA + "\x01" + b8(0) + u16(1) + f64(0) + std::string(3, '\0')},
    };
    // Each member goes through writing, reading and copying. The bytes are checked first, since a
    // writer and a reader that shared the same mistake would still agree with each other.
    for (Caso &c : casos) {
        SCOPED_TRACE(c.familia);
        const std::string b = graba(c.m);
        EXPECT_EQ(b, c.bytes);
        // Starts at -1 so that a reader which never reports the rest cannot pass as 0.
        long resto = -1;
        miembro_metalico_t *r = lee(b, &resto);
        EXPECT_EQ(resto, 0);
        EXPECT_TRUE(pzmetstr_piezamet_iguales(r, c.m));
        // The copy is compared as a member and also byte by byte: member equality allows a small
        // tolerance on lengths, so it would not notice a slightly altered double.
        miembro_metalico_t *copia = pzmetstr_copia(c.m, series.a);
        EXPECT_TRUE(pzmetstr_piezamet_iguales(copia, c.m));
        EXPECT_EQ(graba(copia), b);
        // Copy and original are freed separately, so sharing the description would release it
        // twice.
        EXPECT_NE(copia->perfil, c.m->perfil);   // deep
        pzmetstr_libera(copia);
        pzmetstr_libera(r);
    }
    arr_Destruir(ia);
    // The members are needed by the comparisons above, so they go in a loop of their own at the
    // end.
    for (Caso &c : casos) pzmetstr_libera(c.m);
}

// Every short record, another version, and another member type: refused
// with the read error, unless the new type is a pair with the same
// attributes, which reads as a different member.
TEST_F(Miembros, LosRegistrosDanyadosSeRechazan)
{
    // The box brings separation, weld and flange plates, and the cross below separation and
    // generic link. Between them the cuts fall inside several kinds of block.
    miembro_metalico_t *cajon = de_serie(PIEZAMET_DOBLE_EN_CAJON_CON_PLATABANDA, 1, NULL, separvar_crea(0.01, 0.02),
                                         soldlong_crea(CIERTO), plataban_crea(0.008));
    miembro_metalico_t *cruz = de_serie(PIEZAMET_DOBLE_EN_CRUZ_CON_UNION_GENERICA, 2, NULL, separvar_crea(0.012, 0.012),
                                        NULL, NULL, uniongen_crea(UNIONGEN_AUTOMATICA, 0));
    // EXPECT_EXIT runs the read in a child process, since a refused record ends the program with
    // code 4. The parent carries on with its members intact.
    for (miembro_metalico_t *m : {cajon, cruz}) {
        const std::string b = graba(m);
        // Cuts at each length from 0, an empty file, to one byte short of the whole. Even a
        // missing final absent-attribute byte must be noticed.
        for (size_t n = 0; n < b.size(); n++) EXPECT_EXIT(lee(b.substr(0, n)), testing::ExitedWithCode(4), LECTURA) << n;
        // Values on both sides of the range 3 to 9, which is the range the tests of this suite
        // read. 255 also checks that the byte is not taken as a negative number below the range.
        for (unsigned v : {0u, 1u, 2u, 10u, 255u}) {
            std::string otra = b;
            otra[0] = (char)v;
            EXPECT_EXIT(lee(otra), testing::ExitedWithCode(4), LECTURA) << v;
        }
        // The eleven attribute flags of the real pair of profile and member type, kept to compare
        // with those of each other member type.
        BOOL a[11];
        pzmetdef_atributos(m->perfil->tipo_perfil, m->tipo_pieza, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6],
                           &a[7], &a[8], &a[9], &a[10]);
        // Goes on to 19 to take in values past the last member type. For those pzmetdef_atributos
        // is not called and refusal is the one accepted result.
        for (uint16_t t = 0; t < 20; t++) {
            if (t == m->tipo_pieza) continue;
            std::string otra = b;
            // Byte 0 is the version, so byte 1 is the low byte of the member type. Its high byte
            // is already 0 and stays so, as t is below 256.
            otra[1] = (char)t;
            bool mismos = false;
            if (t < PIEZAMET_NUM_TIPOS) {
                BOOL o[11];
                pzmetdef_atributos(m->perfil->tipo_perfil, t, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7],
                                   &o[8], &o[9], &o[10]);
                // With equal flags the attribute blocks that follow still fit the new type, so the
                // reader has nothing to object to. One flag apart is enough to expect a refusal.
                mismos = std::equal(a, a + 11, o);
            }
            if (mismos) {
                // The reader cannot tell this change from a real record, so the member type has to
                // take part in equality for the two to differ.
                miembro_metalico_t *r = lee(otra);
                EXPECT_FALSE(pzmetstr_piezamet_iguales(r, m)) << t;
                pzmetstr_libera(r);
            } else {
                EXPECT_EXIT(lee(otra), testing::ExitedWithCode(4), LECTURA) << t;
            }
        }
    }
    // a flange plate thicker than 0.4 x the channel's depth, or a box without separation
    std::string gruesa = graba(cajon), sin_separacion = gruesa;
    // Offsets into the box record. The plate thickness is the last double before the 4 closing
    // absent bytes, so it starts 12 bytes from the end. The first separation comes after version
    // and type (1 + 2), the description, two absent bytes, and the two bytes that open its block.
    // A change of layout in the record moves both.
    const size_t espesor = gruesa.size() - 4 - 8, separacion = 2 + 1 + descripcion(7, 1, "UPN100").size() + 2 + 2;
    // Overwriting in place keeps the length and the rest of the blocks valid, so the refusal can
    // come just from the value.
    memcpy(&gruesa[espesor], f64(0.9).data(), 8);
    memcpy(&sin_separacion[separacion], f64(0.0).data(), 8);
    // Both separations have to be zero: a box with one of them positive is accepted, as the
    // compatibility test shows with 0.00001 and 0.
    memcpy(&sin_separacion[separacion + 8], f64(0.0).data(), 8);
    for (const std::string &malo : {gruesa, sin_separacion}) EXPECT_EXIT(lee(malo), testing::ExitedWithCode(4), LECTURA);
    pzmetstr_libera(cajon);
    pzmetstr_libera(cruz);
}

/* ---------------------------------------------------------------- older versions */

TEST_F(Miembros, LasVersionesAntiguasSeLeen)
{
    array_t *ia = datos_por_defecto(DEFPERF_DOBLETE_ARMADA), *tss = datos_por_defecto(DEFPERF_TE_ARMADA);
    // A description of the old form: no type.
    const std::string ia0 = NADA + u16(DESCPERF_INDEPENDIENTE) + dobles(ia);
    // With no type in the description, the reader must get it from the code ahead: 73 yields
    // profile type 29 for this one, 10 yields type 10 for the I.
    const std::string tss0 = NADA + u16(DESCPERF_INDEPENDIENTE) + dobles(tss);
    // The same fields as descripcion without the type, and with 0 in place of the leading 1.
    const std::string ipe0 = NADA + u16(DESCPERF_DE_SERIES) + u16(0) + u16(0) + cad("IPE100");
    const std::string rig = "\x01" + b8(1) + b8(1) + f64(0.5);   // stiffeners at 0.5 m
    // Eight absent attributes. Slab and concrete are the two later places; the version 8 case has
    // ten again: three absent, the stiffeners and six absent.
    const std::string sin8 = std::string(8, '\0');
    // The slab block has the same layout as in the current record, so the old mixed members differ
    // just in what goes before it.
    const std::string losa = "\x01" + b8(0) + f64(1.2) + f64(1.0) + f64(0.15) + f64(0.05) + f64(0.5);
    const std::string hormigon = "\x01" + b8(0) + u16(1) + u16(0) + f64(1.0);
    struct Caso {
        const char *que;
        std::string bytes;
        uint16_t tipo_pieza, tipo_perfil;
        int rigidizadores;   // -1 none, 0 a record without stiffeners, 1 with them
        bool con_losa;
    } casos[] = {
        {"v3 codigo 10", "\x03" + u16(10) + ia0 + sin8, 0, 10, 0, false},
        {"v3 codigo 78", "\x03" + u16(78) + ia0 + NADA + NADA + NADA + rig + std::string(4, '\0'), 0, 10, 1, false},
        {"v3 codigo 73", "\x03" + u16(73) + tss0 + sin8, 0, 29, -1, false},
        {"v4 codigo 77", "\x04" + u16(77) + ipe0 + sin8, 14, 0, -1, false},
        {"v7 codigo 81", "\x07" + u16(81) + ia0 + NADA + NADA + NADA + rig + std::string(4, '\0') + losa + hormigon, 2,
         10, 1, true},
        {"v5 te armada", "\x05" + u16(73) + tss0 + NADA + NADA + NADA + rig + std::string(4, '\0'), 0, 29, -1, false},
        {"v6 sin losa", "\x06" + u16(0) + ipe0 + sin8, 0, 0, -1, false},
        {"v7 mixta", "\x07" + u16(80) + ipe0 + sin8 + losa + hormigon, 2, 0, -1, true},
        {"v8 tipos", "\x08" + u16(10) + u16(0) + ia0 + NADA + NADA + NADA + rig + sin8.substr(0, 6), 0, 10, 1, false},
    };
    // A code means nothing without its version: 77 in version 4 gives member type 14 on profile 0,
    // while in version 3 it gives a simple member of profile 26.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        long resto = -1;
        miembro_metalico_t *m = lee(c.bytes, &resto);
        EXPECT_EQ(resto, 0);
        EXPECT_EQ(m->tipo_pieza, c.tipo_pieza);
        EXPECT_EQ(m->perfil->tipo_perfil, c.tipo_perfil);
        // Separates no object at all from an object that says there are no stiffeners. The ASSERT
        // guards the dereference after it.
        if (c.rigidizadores < 0) {
            EXPECT_EQ(m->rigid_alma, nullptr);
        } else {
            ASSERT_NE(m->rigid_alma, nullptr);
            EXPECT_EQ(m->rigid_alma->con_rigidizadores, c.rigidizadores == 1);
        }
        // Slab and concrete come together or not at all in these cases.
        EXPECT_EQ(m->losa != NULL, c.con_losa);
        EXPECT_EQ(m->hormigon != NULL, c.con_losa);
        // written again, it is version 9 and reads back equal
        const std::string b = graba(m);
        EXPECT_EQ(b[0], 9);
        miembro_metalico_t *r = lee(b);
        EXPECT_TRUE(pzmetstr_piezamet_iguales(r, m));
        pzmetstr_libera(r);
        pzmetstr_libera(m);
    }
    // Records of the right general shape that still must be refused. Two show limits of the
    // layout: the version 5 T is turned away without the stiffener block that the accepted case
    // brings, and the version 8 record claims profile type 7, a channel, over the description of
    // an IPE100.
    const std::vector<std::pair<const char *, std::string>> malos = {
        {"v4 codigo 76", "\x04" + u16(76) + ipe0 + sin8},
        {"v5 codigo 82", "\x05" + u16(82) + ipe0 + sin8},
        {"v3 codigo 88", "\x03" + u16(88) + ipe0 + sin8},
        {"v5 te armada sin rigidizadores", "\x05" + u16(73) + tss0 + sin8},
        {"v8 tipo de otra descripcion", "\x08" + u16(7) + u16(0) + ipe0 + sin8 + NADA + NADA},
        {"v6 con losa de mas", "\x06" + u16(80) + ipe0 + sin8},   // a slab member needs the slab blocks
    };
    for (const auto &[que, b] : malos) EXPECT_EXIT(lee(b), testing::ExitedWithCode(4), LECTURA) << que;
    // the decoding alone
    struct Codigo {
        BYTE version;
        uint16_t codigo, pieza, perfil;
        BOOL crear;
    } codigos[] = {{3, 13, 0, 13, CIERTO}, {3, 77, 0, 26, FALSO},  {3, 87, 2, 0, FALSO},  {4, 78, 0, 33, FALSO},
                   {5, 17, 4, 7, FALSO},   {5, 23, 9, 7, FALSO},   {6, 46, 13, 21, FALSO}, {7, 55, 3, 25, FALSO},
                   {7, 62, 0, 24, FALSO},  {7, 72, 13, 28, FALSO}, {7, 79, 6, 25, FALSO},  {7, 16, 1, 0, FALSO}};
    for (const Codigo &c : codigos) {
        // 99 and 9 are values no case expects, so an output left unwritten shows up as a failure.
        uint16_t pieza = 99, perfil = 99;
        BOOL crear = 9;
        // The file holds just the 16-bit code, since the version has already been read by then.
        // The 0 returned is there because lee_de hands back a value.
        lee_de<int>(u16(c.codigo), [&](FILE *f) {
            pzmetstr_tipos_version_antigua(c.version, f, &pieza, &perfil, &crear);
            return 0;
        });
        EXPECT_EQ(pieza, c.pieza) << c.codigo;
        EXPECT_EQ(perfil, c.perfil) << c.codigo;
        EXPECT_EQ(crear, c.crear) << c.codigo;
    }
    arr_Destruir(ia);
    arr_Destruir(tss);
}

/* ---------------------------------------------------------------- defaults */

TEST_F(Miembros, LosMiembrosPorDefecto)
{
    // Without series the default is an independent built-up I, whose stiffener object exists but
    // says there are none.
    miembro_metalico_t *sin_series = pzmetstr_crea_por_defecto(NULL);
    EXPECT_EQ(sin_series->perfil->tipo_perfil, DEFPERF_DOBLETE_ARMADA);
    EXPECT_EQ(sin_series->perfil->tipo_datos_perfil, DESCPERF_INDEPENDIENTE);
    ASSERT_NE(sin_series->rigid_alma, nullptr);
    EXPECT_FALSE(sin_series->rigid_alma->con_rigidizadores);
    // A list holding just a generic solid round counts as no list: the default falls back to the
    // same built-up I.
    SeriesMiembro genericas({{DEFPERF_REDONDO_MACIZO_GENERICO, "R20"}});
    miembro_metalico_t *de_genericas = pzmetstr_crea_por_defecto(genericas.a);
    EXPECT_TRUE(pzmetstr_piezamet_iguales(de_genericas, sin_series));
    miembro_metalico_t *primera = pzmetstr_crea_por_defecto(series.a);
    EXPECT_EQ(primera->perfil->indice_serie, 0);
    EXPECT_EQ(primera->tipo_pieza, PIEZAMET_SIMPLE);
    // The index goes by address so that NULL can mean that no series has been chosen. Series 3 is
    // the variable-depth I.
    const uint16_t tivs = 3;
    miembro_metalico_t *variable = pzmetstr_crea_de_series_por_defecto(series.a, &tivs);
    ASSERT_NE(variable->canto, nullptr);
    // Exact comparison is right here: both depths are expected to be the constant 0.1. Equal ends
    // make the default a member of constant depth.
    EXPECT_EQ(variable->canto->canto_inicial, 0.1);
    EXPECT_EQ(variable->canto->canto_final, 0.1);
    EXPECT_NE(variable->rigid_alma, nullptr);
    // Unlike pzmetstr_crea_por_defecto, this function does not fall back to an independent
    // profile. With no usable series it returns null, and the caller has to check.
    EXPECT_EQ(pzmetstr_crea_de_series_por_defecto(genericas.a, NULL), nullptr);
    for (miembro_metalico_t *m : {sin_series, de_genericas, primera, variable}) pzmetstr_libera(m);
}

/* ---------------------------------------------------------------- comparison and checks */

TEST_F(Miembros, IgualdadYCompatibilidadConElPerfil)
{
    // The haunch lengths probe the tolerance of equality: 0.5 against 0.500009 differs by 0.000009
    // and passes, 0.50002 differs by 0.00002 and does not.
    miembro_metalico_t *a = de_serie(1, 0, cartela_crea(1, 0.5, 0, 0, 0, 0, 0, 0, &L));
    miembro_metalico_t *b = de_serie(1, 0, cartela_crea(1, 0.500009, 0, 0, 0, 0, 0, 0, &L));
    miembro_metalico_t *c = de_serie(1, 0, cartela_crea(1, 0.50002, 0, 0, 0, 0, 0, 0, &L));
    // Same series and profile with another member type, so the type alone must make them
    // different.
    miembro_metalico_t *simple = de_serie(PIEZAMET_SIMPLE, 0), *medio = de_serie(PIEZAMET_MEDIO_PERFIL_EN_T, 0);
    EXPECT_TRUE(pzmetstr_piezamet_iguales(a, b));
    EXPECT_FALSE(pzmetstr_piezamet_iguales(a, c));
    EXPECT_FALSE(pzmetstr_piezamet_iguales(simple, medio));
    EXPECT_FALSE(pzmetstr_piezamet_iguales(simple, a));
    // a channel box with flange plates needs a separation
    auto cajon = [&](double s) {
        return pzmetstr_crea(PIEZAMET_DOBLE_EN_CAJON_CON_PLATABANDA, descperf_crea_de_serie(1, 0, series.a), NULL,
                             NULL, separvar_crea(s, 0), NULL, soldlong_crea(CIERTO), plataban_crea(0.008), NULL, NULL,
                             NULL, NULL);
    };
    // 0.00001 is accepted, so the rule asks for something above zero and not for a practical
    // minimum.
    miembro_metalico_t *cero = cajon(0.0), *minima = cajon(0.00001);
    EXPECT_FALSE(pzmetstr_perfil_y_atributos_compatibles(cero, series.a));
    EXPECT_TRUE(pzmetstr_perfil_y_atributos_compatibles(minima, series.a));
    // Same rule in two forms: the first answers false and leaves the decision to the caller, this
    // one ends the program with code 4.
    EXPECT_EXIT(pzmetstr_verifica_pieza_con_series(cero, series.a), testing::ExitedWithCode(4), "compatibles");
    // an attribute the pair does not carry, or one missing
    EXPECT_EXIT(pzmetstr_crea(PIEZAMET_SIMPLE, descperf_crea_de_serie(0, 0, series.a), NULL, NULL, NULL, NULL,
                              soldlong_crea(CIERTO), NULL, NULL, NULL, NULL, NULL),
                testing::ExitedWithCode(4), "sold_longit");
    // The message names the attribute concerned, which tells this exit from others with code 4.
    // The description is created inside the child process, so the parent has nothing to free.
    EXPECT_EXIT(pzmetstr_crea(PIEZAMET_SIMPLE_CON_CARTELAS, descperf_crea_de_serie(0, 0, series.a), NULL, NULL, NULL,
                              NULL, NULL, NULL, NULL, NULL, NULL, NULL),
                testing::ExitedWithCode(4), "cartelas");
    for (miembro_metalico_t *m : {a, b, c, simple, medio, cero, minima}) pzmetstr_libera(m);
}

TEST_F(Miembros, NombresParaListados)
{
    // A name is a multiple (2x or 1/2x), the series profile and a sign for the arrangement.
    // Haunches leave no sign: the second case reads like the simple member. A width of 0 means no
    // limit. "1/2xIPE100(T)" has 13 characters, so 13 leaves it whole, while 9 keeps six and ends
    // in three dots.
    struct Caso {
        miembro_metalico_t *m;
        uint16_t ancho;
        const char *nombre;
    } casos[] = {
        {de_serie(PIEZAMET_SIMPLE, 0), 0, "IPE100"},
        {de_serie(PIEZAMET_SIMPLE_CON_CARTELAS, 0, cartela_crea(1, 0.5, 0, 0, 0, 0, 0, 0, &L)), 0, "IPE100"},
        {de_serie(PIEZAMET_SIMPLE_CON_LOSA_HORMIGON, 0, NULL, NULL, NULL, NULL, NULL, NULL,
                  losahorm_crea(1, 1, 0.1, 0, 1), methorm_crea(NULL, 0, 0)),
         0, "IPE100([LH])"},
        {de_serie(PIEZAMET_DOBLE_EN_CAJON_SOLDADO, 0, NULL, NULL, soldlong_crea(FALSO)), 0, "2xIPE100([])"},
        {de_serie(PIEZAMET_DOBLE_EN_CAJON_CON_PLATABANDA, 1, NULL, separvar_crea(0.01, 0.01), soldlong_crea(CIERTO),
                  plataban_crea(0.008)),
         0, "2xUPN100([PL])"},
        {de_serie(PIEZAMET_DOBLE_EN_I_CON_UNION_GENERICA, 1, NULL, separvar_crea(0.01, 0.01), NULL, NULL,
                  uniongen_crea(0, 0)),
         0, "2xUPN100(]-[)"},
        {de_serie(PIEZAMET_DOBLE_EN_CRUZ_CON_UNION_GENERICA, 2, NULL, separvar_crea(0.01, 0.01), NULL, NULL,
                  uniongen_crea(0, 0)),
         0, "2xL50(X)"},
        {de_serie(PIEZAMET_MEDIO_PERFIL_EN_T, 0), 0, "1/2xIPE100(T)"},
        {de_serie(PIEZAMET_MEDIO_PERFIL_EN_T, 0), 9, "1/2xIP..."},
        {de_serie(PIEZAMET_MEDIO_PERFIL_EN_T, 0), 13, "1/2xIPE100(T)"},
    };
    for (Caso &c : casos) {
        // The text belongs to the caller and is released after the comparison. The name of a type,
        // checked at the end, is not released.
        char *n = pzmetlst_nombre(c.m, series.a, c.ancho);
        EXPECT_STREQ(n, c.nombre);
        cad_libera(n);
        pzmetstr_libera(c.m);
    }
    EXPECT_STREQ(pzmetlst_nombre_tipo(PIEZAMET_DOBLE_EN_CRUZ_CON_UNION_GENERICA), "Doble en cruz con union generica");
}

}  // namespace

namespace {

// Old section codes: the pair each gives, by the attributes brought.
TEST(MiembrosAntiguos, CadaCodigoAntiguoDaUnParCompatible)
{
    // Here the profile type comes before the member type, the reverse of
    // pzmetstr_tipos_version_antigua; both are uint16_t, so the compiler will not notice a swap.
    // The attributes decide among pairs: code 3 gives member type 4 with separation and flange
    // plates, 6 with separation alone and 3 with neither.
    struct Caso {
        int32_t codigo;
        BOOL presillas, separacion, platabanda;
        uint16_t perfil, pieza;
    } casos[] = {
        {0, 0, 0, 0, 14, 0},  {1, 0, 0, 0, 0, 0},   {6, 0, 1, 0, 12, 11}, {3, 0, 1, 1, 7, 4},   {39, 1, 1, 0, 7, 5},
        {3, 0, 1, 0, 7, 6},   {3, 0, 0, 0, 7, 3},   {40, 1, 1, 0, 7, 8},  {4, 0, 1, 0, 7, 9},   {11, 0, 0, 0, 6, 0},
        {13, 1, 1, 0, 2, 8},  {14, 0, 1, 0, 2, 6},  {16, 1, 1, 0, 1, 8},  {19, 0, 1, 0, 28, 12}, {20, 0, 0, 0, 22, 0},
        {26, 0, 0, 0, 24, 0}, {29, 0, 1, 1, 25, 4}, {29, 1, 1, 0, 25, 5}, {29, 0, 0, 0, 25, 3}, {31, 0, 1, 0, 28, 13},
        {32, 0, 1, 0, 22, 6}, {33, 0, 1, 0, 1, 6},  {35, 0, 0, 0, 26, 0}, {41, 0, 0, 0, 30, 0},
    };
    for (const Caso &c : casos) {
        uint16_t perfil = 99, pieza = 99;
        EXPECT_TRUE(pzmetold_tipos_de_tipo_antiguo(c.codigo, c.presillas, c.separacion, c.platabanda, &perfil, &pieza));
        EXPECT_EQ(perfil, c.perfil) << c.codigo;
        EXPECT_EQ(pieza, c.pieza) << c.codigo;
    }
    // Sweeps the codes 0 to 41 with separation alone, whether or not it suits them. Even then the
    // pair must be one that pzmetdef accepts.
    for (int32_t codigo = 0; codigo <= 41; codigo++) {
        uint16_t perfil = 99, pieza = 99;
        pzmetold_tipos_de_tipo_antiguo(codigo, FALSO, CIERTO, FALSO, &perfil, &pieza);
        EXPECT_TRUE(pzmetdef_tipo_perfil_y_pieza_compatibles(perfil, pieza)) << codigo;
    }
    // Left without a value because both calls end in their child process, so nothing reads them
    // here.
    uint16_t perfil, pieza;
    EXPECT_EXIT(pzmetold_tipos_de_tipo_antiguo(42, FALSO, FALSO, FALSO, &perfil, &pieza), testing::ExitedWithCode(4),
                "pzmetold");
    // Battens and flange plates exclude each other, so asking for both stops on con_presillas
    // although code 3 itself is good.
    EXPECT_EXIT(pzmetold_tipos_de_tipo_antiguo(3, CIERTO, CIERTO, CIERTO, &perfil, &pieza), testing::ExitedWithCode(4),
                "con_presillas");
}

}  // namespace

namespace {

// What the attributes compute on a member: haunch depths and the offset of
// the haunched section's centroid, the web depth along a variable-depth I,
// the batten geometry of a box and of back-to-back channels, the distance
// between generic links and the composite member's modular ratio.
TEST_F(Miembros, LosAtributosSobreElMiembro)
{
    descr_perfil_t *ipe = descperf_crea_de_serie(0, 0, series.a);
    // The data array belongs to the caller. The depth and flange thickness are taken out as plain
    // doubles, so array and description can go before the haunch is measured.
    array_t *di = descperf_datos(ipe, series.a);
    const double canto = defperf_valor_dato_real(0, di, DATPERF_CANTO), tf = defperf_valor_dato_real(0, di, DATPERF_ESPESOR_ALA);
    arr_Destruir(di);
    descperf_libera(&ipe);
    // the same haunch top and bottom at the start: the section stays symmetric
    miembro_metalico_t *c = de_serie(PIEZAMET_SIMPLE_CON_CARTELAS, 0, cartela_crea(1, 1.0, 1, 1.0, 0, 0, 0, 0, &L));
    double sup = -1, inf = -1, desp = -1;
    // The haunch is 1.0 long and x = 0.5 is its middle, so half of the clear web remains. Adding
    // the flange, tf + (canto - 2 tf) / 2, comes to half the depth of the profile.
    cartela_cantos_en_punto(c, series.a, L, 0.5, &sup, &inf, &desp);
    EXPECT_NEAR(sup, tf + (canto - 2 * tf) * 0.5, 1e-12);
    EXPECT_NEAR(inf, sup, 1e-12);
    EXPECT_NEAR(desp, 0.0, 1e-12);
    // x = 2.0 lies beyond the haunch, so both depths are 0. The offset may be passed as NULL when
    // it is not wanted.
    cartela_cantos_en_punto(c, series.a, L, 2.0, &sup, &inf, NULL);
    EXPECT_EQ(sup + inf, 0.0);
    pzmetstr_libera(c);

    const uint16_t tivs = 3;
    miembro_metalico_t *v = pzmetstr_crea_de_series_por_defecto(series.a, &tivs);
    // Changed directly on the member to give it a slope. From 0.1 to 0.3 over L = 4, the depth at
    // 1.0 is 0.1 + 0.2 / 4 = 0.15.
    v->canto->canto_final = 0.3;
    EXPECT_NEAR(cantovar_canto_en_posicion(v, L, 1.0), 0.15, 1e-12);
    pzmetstr_libera(v);

    // battens: the distance between the chords' centroids of a box and of
    // channels back to back differs by four times the centroid's offset
    miembro_metalico_t *cajon = de_serie(PIEZAMET_DOBLE_EN_CAJON_CON_PRESILLAS, 1, NULL, separvar_crea(0.1, 0.12), NULL,
                                         NULL, NULL, presilla_crea(PRESILLA_GENERICA, USHRT_MAX, CIERTO, 0, 0));
    // Same channel, separations and battens as the box, so the side each channel faces is the one
    // thing that can change the distance.
    miembro_metalico_t *espalda = de_serie(PIEZAMET_DOBLE_EN_I_CON_PRESILLAS, 1, NULL, separvar_crea(0.1, 0.12), NULL,
                                           NULL, NULL, presilla_crea(PRESILLA_GENERICA, USHRT_MAX, CIERTO, 0, 0));
    array_t *du = descperf_datos(cajon->perfil, series.a);
    double A, yg, ay, Iz;
    // Area, centroid and width of a single channel, computed apart from the batten code. Outputs
    // not wanted are NULL.
    calperf_area_y_cdg(7, du, &A, &yg, NULL, &ay, NULL);
    calperf_inercias(7, du, NULL, &Iz, NULL, NULL, NULL, NULL, NULL);
    arr_Destruir(du);
    double r1, a1, i1, w1, d1, d2;
    presilla_geometria(cajon, series.a, &r1, &a1, &i1, &w1, &d1);
    // Only the distance is asked for; the other outputs accept NULL.
    presilla_geometria(espalda, series.a, NULL, NULL, NULL, NULL, &d2);
    EXPECT_NEAR(r1, sqrt(Iz / A), 1e-12);
    EXPECT_EQ(a1, A);
    EXPECT_EQ(w1, ay);
    // In the box the centroids move inwards by yg each, back to back they move outwards. Of the
    // separations 0.1 and 0.12, the second and larger one counts in both.
    EXPECT_NEAR(d1, ay - 2 * yg + 0.12, 1e-12);
    EXPECT_NEAR(d2, ay + 2 * yg + 0.12, 1e-12);
    // With yg = 0 both formulas would give the same distance and the two checks above would prove
    // nothing about orientation.
    EXPECT_NE(yg, 0.0);
    // Both start at -1, so two functions that wrote nothing would look equal. The checks on the
    // results and on s > 0 rule that out.
    double s = -1, esperada = -1;
    EXPECT_TRUE(presilla_separacion(cajon, series.a, &s));
    EXPECT_TRUE(presilla_separacion_de_radio(cajon->presillas, r1, &esperada));
    EXPECT_EQ(s, esperada);
    EXPECT_GT(s, 0.0);
    pzmetstr_libera(cajon);
    pzmetstr_libera(espalda);

    // generic links: 50 r down to the centimetre, and by kind
    miembro_metalico_t *u = de_serie(PIEZAMET_DOBLE_EN_CRUZ_CON_UNION_GENERICA, 2, NULL, separvar_crea(0.01, 0.01), NULL,
                                     NULL, uniongen_crea(UNIONGEN_AUTOMATICA, 0));
    array_t *dl = descperf_datos(u->perfil, series.a);
    double Al, Izl;
    calperf_area_y_cdg(21, dl, &Al, NULL, NULL, NULL, NULL);
    calperf_inercias(21, dl, NULL, &Izl, NULL, NULL, NULL, NULL, NULL);
    arr_Destruir(dl);
    const double r = sqrt(Izl / Al);
    // Rounded down, never up, so the spacing stays within 50 r: r = 0.0153 gives 0.765 and then
    // 0.76. The distance for the automatic kind, checked next, is 0.99 of the unrounded 0.765.
    EXPECT_NEAR(uniongen_distancia_maxima(u->perfil, series.a), floor(50 * r * 100) / 100, 1e-12);
    EXPECT_NEAR(uniongen_distancia_enlaces(u, series.a, L), 0.99 * 50 * r, 1e-12);
    // The kind is changed in place on the same member. With links just at the ends, the distance
    // is the whole length.
    u->union_generica->tipo = UNIONGEN_SOLO_EXTREMOS;
    EXPECT_EQ(uniongen_distancia_enlaces(u, series.a, L), L);
    pzmetstr_libera(u);

    miembro_metalico_t *mixta = de_serie(PIEZAMET_SIMPLE_CON_LOSA_HORMIGON, 0, NULL, NULL, NULL, NULL, NULL, NULL,
                                         losahorm_crea(1, 1, 0.1, 0, 1), methorm_crea(NULL, 1, 1.0));
    // The expected value comes to 14. No concrete material is given (NULL), so the 3.0e6 in the
    // quotient does not come from this call.
    EXPECT_NEAR(methorm_coeficiente_equivalencia_pieza(mixta), 2.1e7 * 2.0 / 3.0e6, 1e-9);
    pzmetstr_libera(mixta);
}

}  // namespace
