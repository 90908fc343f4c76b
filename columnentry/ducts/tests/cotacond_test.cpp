// Tests of the horizontal duct record of a segment: its bytes, the older
// versions, damaged records refused, and the hooks' copies.
#include "cotacond.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "entpil.h"
#include "fobra.h"
#include "fopcion.h"
#include "prueba_grupos_obra.h"
#include "obra.h"
#include "obrafich.h"
#include "prueba_obra.h"
#include "prueba_obraver.h"
#include "velkio.h"
#include "velkspy.h"

namespace {

// Little-endian bytes.
struct Bytes {
    // Each call appends to b and returns the object, so a record is written as one chain in file
    // order. u16(2) adds the bytes 02 00.
    std::string b;
    Bytes &u16(unsigned v)
    {
        b += (char)(v & 0xFF);
        b += (char)((v >> 8) & 0xFF);
        return *this;
    }
    Bytes &f64(double d)
    {
        // memcpy takes the bits of the double without breaking aliasing rules, and the shifts then
        // put the lowest byte first.
        uint64_t v;
        memcpy(&v, &d, 8);
        for (int i = 0; i < 8; i++) b += (char)((v >> (8 * i)) & 0xFF);
        return *this;
    }
};

valor_tipado_t *valor(double r0, uint16_t e0 = 0)
{
    // The zeroed block leaves the entries not set here at 0. It comes from mem_calloc, so a caller
    // that drops it by hand must use mem_free; otherwise it goes with the record that holds it.
    valor_tipado_t *v = (valor_tipado_t *)mem_calloc(1, sizeof(valor_tipado_t));
    v->real[0] = r0;
    v->entero[0] = e0;
    return v;
}

class CotaCond : public PruebaObra {
protected:
    std::string escribe(const cond_seccion_horz_t *s)
    {
        FILE *f = lc_fopen("/SEG.BIN", "wb", "prueba", __LINE__);
        cotacond_graba(s, f);
        // The file is closed before lee_bytes opens it again through a stream; bytes still in the
        // buffer would otherwise be missing from the comparison.
        lc_fclose(f);
        return lee_bytes();
    }
    std::string lee_bytes()
    {
        std::ifstream f(unidad.en("SEG.BIN"), std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    void pon_bytes(const std::string &b)
    {
        // Opening truncates the previous contents and the destructor closes the file, so a
        // following lee sees exactly these bytes.
        std::ofstream f(unidad.en("SEG.BIN"), std::ios::binary);
        f << b;
    }
    // The version tells the reader which fields to expect in the bytes. The record returned
    // belongs to the caller, who releases it with cotacond_libera.
    cond_seccion_horz_t *lee(uint16_t version)
    {
        FILE *f = lc_fopen("/SEG.BIN", "rb", "prueba", __LINE__);
        cond_seccion_horz_t *s = cotacond_lee(f, version);
        lc_fclose(f);
        return s;
    }
    // A rectangle with a fan at its origin and a diffuser at its end.
    static cond_seccion_horz_t *ejemplo()
    {
        cond_seccion_horz_t *s = (cond_seccion_horz_t *)mem_calloc(1, sizeof(cond_seccion_horz_t));
        // Defaults go in first and the fields below overwrite them; in the other order the
        // defaults would replace the test's values.
        obra_seccion_horz_defecto(s);
        s->dim[0] = 0.4;
        s->dim[1] = 0.2;
        s->dobles[0] = 0.05;
        s->dobles[1] = -0.1;
        s->entero_1 = 3;
        s->valor[0] = {1, valor(1000.0, 1)};
        valor_tipado_t *d = valor(300.0);
        // Five different numbers, 1 to 5, so that a swapped or skipped entry shows in the bytes
        // and after reading.
        for (uint16_t k = 0; k < 5; k++) d->entero[k] = (uint16_t)(k + 1);
        s->valor[1] = {2, d};
        return s;
    }
    // The start shared by the hand-made rectangular records: section kind 2, then both sides, 18
    // bytes in all. The sizes are those of ejemplo.
    static Bytes cabeza() { return Bytes().u16(2).f64(0.4).f64(0.2); }
};

TEST_F(CotaCond, BytesDeUnRegistroYSuLectura)
{
    cond_seccion_horz_t *s = ejemplo();
    // An element's kind is written twice, once for the slot and once at the head of its value. The
    // fan then puts its integer before its real, the diffuser its real before five integers. The
    // sum is 18 + 16 + 2 + 14 + 22 = 72 bytes.
    const std::string esperado = cabeza()
                                     .f64(0.05)
                                     .f64(-0.1)
                                     .u16(3)
                                     .u16(1).u16(1).u16(1).f64(1000.0)                           // fan: kind, value
                                     .u16(2).u16(2).f64(300.0).u16(1).u16(2).u16(3).u16(4).u16(5)   // diffuser
                                     .b;
    EXPECT_EQ(escribe(s), esperado);
    cond_seccion_horz_t *r = lee(OBRA_VERSION_FICHERO);
    EXPECT_EQ(r->tipo, COND_RECTANGULAR);
    EXPECT_EQ(r->dim[0], 0.4);
    EXPECT_EQ(r->dim[1], 0.2);
    EXPECT_EQ(r->dobles[0], 0.05);
    EXPECT_EQ(r->dobles[1], -0.1);
    EXPECT_EQ(r->entero_1, 3);
    ASSERT_EQ(r->valor[0].tipo, 1);
    EXPECT_EQ(((valor_tipado_t *)r->valor[0].valor)->real[0], 1000.0);
    EXPECT_EQ(((valor_tipado_t *)r->valor[0].valor)->entero[0], 1);
    ASSERT_EQ(r->valor[1].tipo, 2);
    EXPECT_EQ(((valor_tipado_t *)r->valor[1].valor)->entero[4], 5);
    cotacond_libera(r);
    // a circle without elements: the diameter alone
    s->tipo = COND_CIRCULAR;
    // The values are freed by hand before the slots are cleared, since clearing drops the only
    // pointers to them.
    mem_free(s->valor[0].valor);
    mem_free(s->valor[1].valor);
    s->valor[0] = s->valor[1] = {0, NULL};
    // dim[1] still holds 0.2 in memory but is not written for a circle. An empty slot takes one
    // kind of 0 and no value, so the record shrinks to 32 bytes.
    EXPECT_EQ(escribe(s), Bytes().u16(1).f64(0.4).f64(0.05).f64(-0.1).u16(3).u16(0).u16(0).b);
    cotacond_libera(s);
}

TEST_F(CotaCond, VersionesAntiguas)
{
    // 22: no placement, the diffuser without its five values
    pon_bytes(cabeza().u16(0).u16(2).u16(2).f64(300.0).b);
    // After the 18 bytes of the head come the elements at once. The reader must fill in offsets
    // 0.0 and entero_1 7 itself; taking 18 bytes of placement from here would run past the 14 that
    // remain.
    cond_seccion_horz_t *r = lee(22);
    EXPECT_EQ(r->dobles[0], 0.0);
    EXPECT_EQ(r->dobles[1], 0.0);
    EXPECT_EQ(r->entero_1, 7);
    EXPECT_EQ(r->valor[0].tipo, 0);
    ASSERT_EQ(r->valor[1].tipo, 2);
    EXPECT_EQ(((valor_tipado_t *)r->valor[1].valor)->real[0], 300.0);
    cotacond_libera(r);
    // 23: both
    pon_bytes(cabeza().f64(1.5).f64(2.5).u16(8).u16(0).u16(2).u16(2).f64(300.0).u16(9).u16(8).u16(7).u16(6).u16(5).b);
    // The placement stored here differs from the 0.0 and 7 filled in for version 22, so these
    // checks tell reading from defaulting.
    r = lee(23);
    EXPECT_EQ(r->dobles[0], 1.5);
    EXPECT_EQ(r->entero_1, 8);
    EXPECT_EQ(((valor_tipado_t *)r->valor[1].valor)->entero[0], 9);
    cotacond_libera(r);
}

TEST_F(CotaCond, RegistrosDanadosSeRechazanConElErrorDeLectura)
{
    // Each record breaks one rule. The last stops after the two offsets, so the reader meets the
    // end of the file where entero_1 should be.
    const std::string danados[] = {
        Bytes().u16(3).f64(0.4).f64(0.2).f64(0).f64(0).u16(0).u16(0).u16(0).b,   // section kind 3
        cabeza().f64(0).f64(0).u16(0).u16(5).u16(5).b,                           // element kind 5
        cabeza().f64(0).f64(0).u16(0).u16(2).u16(3).f64(1.0).u16(0).b,           // kinds that differ
        cabeza().f64(0).f64(0).b,                                                 // short
    };
    for (const std::string &b : danados) {
        pon_bytes(b);
        // The block runs in a child process, because the reader is expected to end the program
        // with code 4 and a message naming the file. If lee returned instead, exit(0) would make
        // the expectation fail.
        EXPECT_EXIT(
            {
                cotacond_libera(lee(OBRA_VERSION_FICHERO));
                std::exit(0);
            },
            testing::ExitedWithCode(4), "(Error leyendo fichero|Error LEYENDO).*SEG.BIN");
    }
}

TEST_F(CotaCond, LosGanchosCopianYLiberanElRegistroEntero)
{
    cond_seccion_horz_t *s = ejemplo();
    void *c = NULL;
    cotacond_ganchos.copia_datos(&c, s);
    cond_seccion_horz_t *k = (cond_seccion_horz_t *)c;
    // The copy needs its own value blocks: with a shared pointer, the change to s below would show
    // in k, and freeing both records would release one block twice.
    ASSERT_NE(k->valor[0].valor, s->valor[0].valor);
    ((valor_tipado_t *)s->valor[0].valor)->real[0] = 5.0;
    EXPECT_EQ(((valor_tipado_t *)k->valor[0].valor)->real[0], 1000.0);
    cotacond_ganchos.libera_datos(s);
    cotacond_ganchos.libera_datos(k);
}

// A job with the hooks of the mode's services keeps its horizontal ducts
// through its file.
TEST_F(CotaCond, LaObraGrabaYLeeSusConductosHorizontales)
{
    // Copies the table in force and replaces one entry before registering it, so the other
    // services stay as they were.
    entpil_servicios_t t = *entpil_servicios();
    t.cotacond_prepara_puntos = cotacond_prepara_puntos;
    entpil_registra_servicios(&t);
    // The folder must exist before obra_graba writes the job into it.
    std::filesystem::create_directories(unidad.en("OBRAS"));
    obra_t o;
    obra_crea(&o, FALSO, CIERTO);
    o.nombre = cad_duplica("/OBRAS/COND.Q8C");
    o.titulo_1 = cad_duplica("Conductos");
    prueba_grupo_de_plantas(&o, 1);
    const uint16_t a = prueba_anyade_punto(o.puntos, 0, 0), b = prueba_anyade_punto(o.puntos, 4, 0);
    // USHRT_MAX is the failure result of cota_anyade_seg. The record from ejemplo is handed over
    // with the segment, and the test does not free it separately.
    ASSERT_NE(cota_anyade_seg(cota_ref(a, CIERTO), cota_ref(b, CIERTO), ejemplo(), FALSO, NULL, &o.puntos->SegAsoc[1]),
              USHRT_MAX);
    // one made without a record gets the default section
    const uint16_t c = prueba_anyade_punto(o.puntos, 0, 4);
    ASSERT_NE(cota_anyade_seg(cota_ref(a, CIERTO), cota_ref(c, CIERTO), NULL, FALSO, NULL, &o.puntos->SegAsoc[1]),
              USHRT_MAX);
    obra_graba(&o);
    // Reading into a second job means the values checked below come from the file and not from the
    // memory of o.
    obra_t r;
    obra_crea(&r, FALSO, CIERTO);
    r.nombre = cad_duplica("/OBRAS/COND.Q8C");
    ASSERT_TRUE(obra_lee(&r, NULL));
    ASSERT_EQ(r.puntos->SegAsoc[1].numero, 2);
    // Segments come back in the order they were added: index 0 has the record from ejemplo, index
    // 1 the default section, with side 0.1 and entero_1 7.
    const cond_seccion_horz_t *d = (const cond_seccion_horz_t *)r.puntos->SegAsoc[1].lista[1].datos;
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->tipo, COND_RECTANGULAR);
    EXPECT_EQ(d->dim[0], 0.1);
    EXPECT_EQ(d->entero_1, 7);
    const cond_seccion_horz_t *h = (const cond_seccion_horz_t *)r.puntos->SegAsoc[1].lista[0].datos;
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->dim[0], 0.4);
    EXPECT_EQ(h->entero_1, 3);
    EXPECT_EQ(h->valor[1].tipo, 2);
    EXPECT_EQ(((valor_tipado_t *)h->valor[1].valor)->entero[2], 3);
    obra_libera(&r);
    obra_libera(&o);
}

// The same job written as files of versions 22, 23 and the current one
// (the suite's writer of older job files) and read back by the job reader:
// before 23 the duct has no placement (offsets 0, fixing kind 7) and the
// diffuser none of its five values; from 23 both come back.
TEST_F(CotaCond, ObrasDeVersionesAntiguasConConductosHorizontales)
{
    entpil_servicios_t t = *entpil_servicios();
    t.cotacond_prepara_puntos = cotacond_prepara_puntos;
    entpil_registra_servicios(&t);
    std::filesystem::create_directories(unidad.en("OBRAS"));
    // One row per file version with what must come back: dobles[0], entero_1 and the third
    // diffuser value. ejemplo stores 0.05, 3 and 3, so the row for 22 expects the reader's own
    // 0.0, 7 and 0.
    struct Caso {
        uint16_t version;
        double despl;
        int32_t fijacion;
        uint16_t valor_difusor;
    } const CASOS[] = {{22, 0.0, 7, 0}, {23, 0.05, 3, 3}, {POV_VERSION_ACTUAL, 0.05, 3, 3}};
    for (const Caso &c : CASOS) {
        SCOPED_TRACE(c.version);
        obra_t o;
        obra_crea(&o, FALSO, CIERTO);
        o.nombre = cad_duplica("/OBRAS/VIEJA.Q8C");
        o.titulo_1 = cad_duplica("Conductos");
        prueba_grupo_de_plantas(&o, 1);
        const uint16_t a = prueba_anyade_punto(o.puntos, 0, 0), b = prueba_anyade_punto(o.puntos, 4, 0);
        ASSERT_NE(cota_anyade_seg(cota_ref(a, CIERTO), cota_ref(b, CIERTO), ejemplo(), FALSO, NULL, &o.puntos->SegAsoc[1]),
                  USHRT_MAX);
        // Each turn writes the same path again with its own version, and o is freed before
        // reading, so the checks depend on the file alone.
        pov_graba_obra("/OBRAS/VIEJA.Q8C", &o, c.version, FALSO);
        obra_libera(&o);
        obra_t r;
        obra_crea(&r, FALSO, CIERTO);
        r.nombre = cad_duplica("/OBRAS/VIEJA.Q8C");
        ASSERT_TRUE(obra_lee(&r, NULL));
        // Checked with ASSERT because the next lines index SegAsoc[1] and its list; going on
        // without them would read past the end.
        ASSERT_GT(r.puntos->numAsoc, 1);
        ASSERT_EQ(r.puntos->SegAsoc[1].numero, 1);
        const cond_seccion_horz_t *h = (const cond_seccion_horz_t *)r.puntos->SegAsoc[1].lista[0].datos;
        ASSERT_NE(h, nullptr);
        // The sides, the fan and the diffuser's real value are expected unchanged in all three
        // versions; only the placement and the five integers depend on the row.
        EXPECT_EQ(h->dim[0], 0.4);
        EXPECT_EQ(h->dim[1], 0.2);
        EXPECT_EQ(h->dobles[0], c.despl);
        EXPECT_EQ(h->entero_1, c.fijacion);
        ASSERT_EQ(h->valor[0].tipo, 1);
        EXPECT_EQ(((valor_tipado_t *)h->valor[0].valor)->real[0], 1000.0);
        ASSERT_EQ(h->valor[1].tipo, 2);
        EXPECT_EQ(((valor_tipado_t *)h->valor[1].valor)->real[0], 300.0);
        EXPECT_EQ(((valor_tipado_t *)h->valor[1].valor)->entero[2], c.valor_difusor);
        obra_libera(&r);
    }
}

}  // namespace
