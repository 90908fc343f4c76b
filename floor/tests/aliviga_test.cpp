// Tests of beam alignments: the packed entries and slots, the stored form,
// names and ids, the check, the continuation through supports, the
// numbering order, the update after beam edits, equal frames and the span
// names written to the frame file.
#include "aliviga.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "alviact.h"
#include "desrot.h"
#include "fpe.h"
#include "igenvpor.h"
#include "losas.h"
#include "opccalc.h"
#include "plat_caja.h"
#include "prueba_bytes.h"
#include "prueba_ficheros_obra.h"
#include "progvar.h"
#include "velkspy.h"
#include "viga.h"
#include "vigageo.h"

namespace {

// Stores an alignment in format F and hands back the raw bytes. The record goes through a
// temporary file because alvi_graba writes to a FILE; the position after writing gives the length,
// so the record must be the only thing written there.
std::string graba(const aliviga_t *a, int16_t F)
{
    FILE *f = tmpfile();
    alvi_graba(a, f, F);
    const long n = ftell(f);
    std::string s((size_t)n, '\0');
    rewind(f);
    EXPECT_EQ(fread(s.data(), 1, (size_t)n, f), (size_t)n);
    fclose(f);
    return s;
}

// The reverse of graba: puts the bytes in a temporary file and lets alvi_lee parse them as format
// F. The result is NULL when the record is refused; otherwise the caller frees it with
// alvi_libera.
aliviga_t *lee(const std::string &s, int16_t F)
{
    FILE *f = tmpfile();
    fwrite(s.data(), 1, s.size(), f);
    rewind(f);
    aliviga_t *a = alvi_lee(f, F);
    fclose(f);
    return a;
}

// Positions of the alignments of a row.
std::vector<std::vector<int>> posiciones(const array_t *fila)
{
    std::vector<std::vector<int>> r;
    // A NULL row gives an empty result instead of a crash, so a comparison with the expected
    // positions simply fails.
    for (uint32_t i = 0; fila != NULL && i < arr_GetNumElementos(fila); i++) {
        const aliviga_t *a = (const aliviga_t *)arr_GetPuntero(fila, i);
        std::vector<int> v;
        for (uint16_t k = 0; k < alvi_num_vigas(a); k++) v.push_back(alvi_num_viga(k, a));
        r.push_back(v);
    }
    return r;
}

// Builds an alignment from beam positions, kept in the order given. Positions count from 1 in the
// beam list of the floor, while the index k used to ask an alignment for a beam counts from 0. The
// caller owns the result until it is added to the row of the floor.
aliviga_t *con_posiciones(std::initializer_list<int> pos)
{
    aliviga_t *a = alvi_crea(CIERTO);
    for (int p : pos) alvi_anyade_posicion((uint16_t)p, a, CIERTO);
    return a;
}

// Gives each test an empty floor with an empty row of alignments, and short ways to add beams,
// take them out and run the update. It changes globals shared with other tests, so TearDown has to
// put them back.
class Alivigas : public PruebaFicherosObra {
protected:
    void SetUp() override
    {
        // The base set-up comes first, then planta() makes the floor that pl_ points to; only
        // after that can the row of alignments be hung on it.
        PruebaFicherosObra::SetUp();
        planta();
        pl_->alivigas = arr_CrearPunteros();
        progEje = PUNIDIR;
    }
    void TearDown() override
    {
        // The globals and the loose beams are dealt with before the base class runs, because the
        // base TearDown takes the floor away and pl_ could no longer receive the beams.
        progEje = 0;
        for (viga_t *vi : sueltas_) l_insertar_cola(vi, pl_->vigas);   // the floor frees them
        angulo_max_alineacion = 35.0;
        PruebaFicherosObra::TearDown();
    }
    opcVigas_t *opciones() { return vdefObra.datosRes.opcVigas; }
    // A beam from a free end at angle grados (degrees, 5 m long) out of the column.
    viga_t *desde(bigpilar_t *bp, double grados)
    {
        // The cosine and sine take radians. With the column at (0, 0), 30 degrees puts the free
        // end near (4.33, 2.5).
        const double a = grados * M_PI / 180.0;
        // The column is the first support, so it becomes the origin of the beam. The tie test
        // depends on this when it asks for what follows at vi_apoyo_origen(a).
        return viga(VPLANA, 0.3, {bp, apoyo(APO_NADA, bp->centro.x + 5 * std::cos(a), bp->centro.y + 5 * std::sin(a))});
    }
    void actualiza() { alvi_actualiza(pl_->vigas, pl_->alivigas, NULL, pl_); }
    // Takes a beam out of the floor, as a deletion does (given back at the end).
    void borra(viga_t *vi)
    {
        // The node is found by comparing pointers, so the beam has to be in the floor's list at
        // this moment. Beams behind it move down one position, which is what the update test
        // needs.
        l_extraer(l_buscar(l_condicion_igual, vi, pl_->vigas), pl_->vigas);
        sueltas_.push_back(vi);
    }
    // Beams taken out by borra but still allocated. They stay valid during the test, so stale
    // pointers to them can be compared, and TearDown returns them to the floor.
    std::vector<viga_t *> sueltas_;
};

/* ---------------------------------------------------------------- entries and slots */

TEST_F(Alivigas, EntradasYHuecosDeBarrasSeguidosAlCopiar)
{
    aliviga_t *a = con_posiciones({4, 7, 9});
    const uint16_t mms1[] = {1500};
    // A beam of n bars has n - 1 inner points. 33 bars give 32 flags, which just fit in 32 bits,
    // and 34 bars give 33, which do not; the two beams sit on either side of that limit.
    std::vector<uint16_t> mms33(33, 0), mms34(34, 0);
    std::vector<uint8_t> br33(32, 0), br34(33, 0);
    // Each length tells its own index: bar 33 reads 133 and bar 20 reads 120, so a read from the
    // wrong place shows up in the value.
    for (int k = 0; k < 34; k++) mms34[(size_t)k] = (uint16_t)(100 + k);
    // The flag arrays count from 0 but alvi_brochal counts inner points from 1: br33[31] is point
    // 32, br34[0] is point 1 and br34[32] is point 33.
    br33[31] = 1, br34[0] = 1, br34[32] = 1;
    alvi_asigna_datos_viga(0, 1, mms1, NULL, a);
    alvi_asigna_datos_viga(1, 33, mms33.data(), br33.data(), a);
    // With position 9 and 34 bars the packed entry checked next is 9 + 34 * 65536 = 2228233. The
    // count has to be in the entry, since it decides whether a slot holds a value or the address
    // of a block.
    alvi_asigna_datos_viga(2, 34, mms34.data(), br34.data(), a);
    // Low half position, high half bar count.
    EXPECT_EQ((uint32_t)(uintptr_t)arr_GetPuntero(alvi_vigas(a), 2), 9u | (34u << 16));
    EXPECT_EQ(a->mmsViga[0], 1500u);                  // one bar: the value inside the slot
    // Point 32 is bit 31. The cast comes before the shift because shifting a plain int into its
    // sign bit is not the same operation.
    EXPECT_EQ(a->acBroch[1], (uintptr_t)1 << 31);    // 33 bars: bits
    EXPECT_EQ(alvi_brochal(32, 1, a), 1);
    EXPECT_EQ(alvi_brochal(1, 2, a), 1);             // 34 bars: a block of 33 bytes
    EXPECT_EQ(alvi_brochal(33, 2, a), 1);
    EXPECT_EQ(alvi_brochal(2, 2, a), 0);
    EXPECT_EQ(alvi_brochal(34, 2, a), 0);            // past the inner points
    EXPECT_EQ(alvi_mms(33, 2, a), 133);
    // Beam 0 has one bar, so index 1 is past its end and gives 0. Its slot holds the number 1500,
    // which must not be followed as an address.
    EXPECT_EQ(alvi_mms(1, 0, a), 0);
    aliviga_t *c = alvi_copia(a);
    EXPECT_EQ(c->mmsViga[0], 1500u);                  // not made a block
    EXPECT_EQ(c->acBroch[1], a->acBroch[1]);
    EXPECT_NE(c->mmsViga[2], a->mmsViga[2]);          // blocks duplicated
    EXPECT_NE(c->acBroch[2], a->acBroch[2]);
    EXPECT_EQ(alvi_mms(33, 2, c), 133);
    EXPECT_EQ(alvi_brochal(33, 2, c), 1);
    EXPECT_EQ(c->armado, nullptr);
    // The original goes first so that the reads after it would touch freed memory if the copy
    // shared a block with it.
    alvi_libera(a);
    EXPECT_EQ(alvi_mms(20, 2, c), 120);               // the copy stands on its own
    alvi_libera(c);
}

// Freeing the calculated data of an alignment that has none, or only the
// slots of some beams, frees what it holds and nothing else: in a test run
// every NULL handed to the release was an internal warning box.
TEST_F(Alivigas, LiberarDatosSinDatosNoAvisa)
{
    // The variable is set before anything is released, so that the frees below run in test mode.
    EntornoPrueba entorno("ENPRUEBA", "1");
    aliviga_t *sin = con_posiciones({1, 2});
    aliviga_t *parte = con_posiciones({1, 2, 3});
    const uint16_t mms[] = {1000, 2000};
    alvi_asigna_datos_viga(1, 2, mms, NULL, parte);   // beam 1 only: slots 0 and 2 stay empty
    // Two bars would normally mean that the slot holds a block. Here the slot is empty, so a
    // release that trusted the count alone would pass on a NULL.
    alvi_asigna_num_barras_viga(2, 2, parte);         // a count with no block behind it
    // The counter is cleared after the alignments are built, so only boxes shown by the releases
    // are counted.
    plat_caja_reinicia();
    alvi_libera_datos(sin);
    alvi_libera_datos(parte);
    alvi_libera_datos(parte);                         // twice: the second finds nothing
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
    EXPECT_FALSE(alvi_tiene_datos(parte));
    alvi_libera(sin);
    alvi_libera(parte);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Alivigas, VigaFueraDeLaListaDaNull)
{
    viga_t *v = viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 0), apoyo(APO_NADA, 4, 0)});
    // Only position 1 exists in the floor. Position 2 is past the end of the list and 0 is below
    // its start; index 9, asked for last, is outside the alignment itself. The three cases must
    // give NULL, not a neighbouring beam.
    aliviga_t *a = con_posiciones({1, 2, 0});
    EXPECT_EQ(alvi_viga(0, a, pl_), v);
    EXPECT_EQ(alvi_viga(1, a, pl_), nullptr);
    EXPECT_EQ(alvi_viga(2, a, pl_), nullptr);
    EXPECT_EQ(alvi_viga(9, a, pl_), nullptr);
    alvi_libera(a);
}

/* ---------------------------------------------------------------- stored form */

// Two beams, one and two bars, calculated data, one design span and one
// calculation span.
aliviga_t *alineacion_calculada(void)
{
    // The values set here are repeated by hand in bytes_calculada and in the offsets of the
    // damaged records, so a change in one has to be made in the others.
    aliviga_t *a = con_posiciones({1, 2});
    const uint16_t m0[] = {1500}, m1[] = {2000, 2500};
    const uint8_t b1[] = {1};
    alvi_asigna_datos_viga(0, 1, m0, NULL, a);
    alvi_asigna_datos_viga(1, 2, m1, b1, a);
    a->nudo_inicial = 5;
    a->id = 3;
    const int8_t tipos[] = {1, 1, 3, 1};
    memcpy(a->tipos_nudo, tipos, 4);
    // The fractions have exact float values, so the stored bytes can be compared without rounding.
    // The first sine is not set and is expected to be stored as 0.
    a->senos[1] = 0.5f, a->cosenos[0] = 1.0f, a->cosenos[1] = 0.25f;
    // Eight different coordinates, so that two corners exchanged in the record cannot pass
    // unnoticed.
    a->origen = {1, 2}, a->extremo = {3, 4}, a->origen_ext = {5, 6}, a->extremo_ext = {7, 8};
    a->orgs[1] = {4, 0};
    a->nBarras[0] = 1, a->nBarras[1] = 2;
    a->num_tramos = 1;
    // A design span takes two bytes, its first and last beam counted from 1 within the alignment.
    // The arrays come from the mem_ functions because the alignment owns them from here on.
    a->tramos = (int8_t *)mem_malloc(2);
    a->tramos[0] = 1, a->tramos[1] = 2;
    a->valor_a = 7, a->valor_b = -1;
    a->numero_portico = 4;
    alvi_asigna_nombre("P1", a);
    alvi_asigna_rotulo(0.5f, -0.25f, 0, 2, 1, a);
    a->ntramos_calc = 1;
    // Two doubles for each calculation span, here 0 and 8.
    a->valores_tramos = (double *)mem_malloc(2 * sizeof(double));
    a->valores_tramos[0] = 0.0, a->valores_tramos[1] = 8.0;
    a->orgsTramos = (punto_t *)mem_calloc(1, sizeof(punto_t));
    a->extsTramos = (punto_t *)mem_calloc(1, sizeof(punto_t));
    a->extsTramos[0] = {8, 0};
    a->numeroEnGrupoTramos = (uint16_t *)mem_malloc(2);
    a->numeroTotalTramos = (uint16_t *)mem_malloc(2);
    a->numeroEnGrupoTramos[0] = 3, a->numeroTotalTramos[0] = 9;
    return a;
}

// Builds the expected record by hand, field by field, without calling the writer. Formats differ
// in which fields exist and in the width of the points, so each condition on F marks the first
// format that has the field or the wider type.
std::string bytes_calculada(int F)
{
    Bytes o;
    // The number of beams, then a pair for each one: position 1 with 1 bar, position 2 with 2
    // bars.
    o.v<int16_t>(2).v<uint16_t>(1).v<uint16_t>(1).v<uint16_t>(2).v<uint16_t>(2);
    o.v<int16_t>(5);
    if (F >= 49) o.v<int16_t>(3);
    // The mark saying that calculated data follow. It falls at byte 14 from format 49 on: 2 for
    // the count, 8 for the two pairs, 2 for the first node and 2 for the id.
    o.v<int16_t>(1);
    o.v<int8_t>(1).v<int8_t>(1).v<int8_t>(3).v<int8_t>(1);
    // Both sines come first, then both cosines; they are not stored in pairs by beam.
    o.v(0.0f).v(0.5f).v(1.0f).v(0.25f);
    // Points are pairs of doubles from format 62 and pairs of floats before it, that is 16 bytes
    // against 8.
    auto punto = [&](double x, double y) {
        if (F >= 62) o.p(x, y);
        else o.v((float)x).v((float)y);
    };
    // Before 62 the corners are two float pairs: the first and third, then
    // the second and fourth.
    if (F >= 62) punto(1, 2), punto(3, 4), punto(5, 6), punto(7, 8);
    else punto(1, 2), punto(3, 4);
    punto(0, 0), punto(4, 0);
    // The beam of one bar is stored as a whole 32-bit slot, while the beam of two bars is stored
    // as 16-bit lengths. Both take 4 bytes here, but for different reasons.
    o.v<uint32_t>(1500).v<uint16_t>(2000).v<uint16_t>(2500);
    o.v<uint16_t>(1).v<uint16_t>(2);
    // Four counts that are written as zero. The damaged record test sets the first of them to 1
    // and expects a refusal.
    o.v<int16_t>(0).v<int16_t>(0).v<int16_t>(0).v<int16_t>(0);
    // The flags exist from format 13. Beam 1 has its only inner point marked, hence bit 0 and the
    // value 1.
    if (F >= 13) o.v<uint32_t>(0).v<uint32_t>(1);
    // The count is of the bytes that follow, not of spans: one span gives 2.
    o.v<int16_t>(2).v<int8_t>(1).v<int8_t>(2);
    o.v<int32_t>(7).v<int32_t>(-1);
    if (F >= 29) {
        // The frame number, then the length of the name and its letters, with no closing zero.
        o.v<int16_t>(4).v<int16_t>(2);
        o.b += "P1";
        // The last three bytes do not follow the order of the arguments of alvi_asigna_rotulo: 0,
        // 2, 1 in the call become 2, 0, 1 in the record.
        o.v(0.5f).v(-0.25f).v<uint8_t>(2).v<uint8_t>(0).v<uint8_t>(1);
    }
    if (F >= 44) o.v<int16_t>(1).v(0.0).v(8.0);
    // These points are doubles in formats 50 to 61 too, although the corners are still floats
    // there, so the lambda punto must not be used for them.
    if (F >= 50) o.v<int16_t>(1).p(0, 0).p(8, 0).v<uint16_t>(3).v<uint16_t>(9);
    return o.b;
}

TEST_F(Alivigas, FormaGuardadaEnCadaFormato)
{
    aliviga_t *a = alineacion_calculada();
    // Each change of layout is tried from both sides: 62 and 61, 50 and 49, 49 and 48, 44 and 43,
    // 29 and 28, 13 and 12.
    for (int F : {74, 62, 61, 60, 56, 50, 49, 48, 44, 43, 29, 28, 13, 12}) {
        SCOPED_TRACE(F);
        const std::string b = graba(a, (int16_t)F);
        EXPECT_EQ(b, bytes_calculada(F));
        aliviga_t *r = lee(b, (int16_t)F);
        ASSERT_NE(r, nullptr);
        const punto_t esquinas[4] = {r->origen, r->extremo, r->origen_ext, r->extremo_ext};
        // Before format 62 only two corners are stored, and each is read into two fields. The
        // outer corners then come back as 1 and 3 instead of 5 and 7.
        const double x[4] = {1, 3, F >= 62 ? 5.0 : 1.0, F >= 62 ? 7.0 : 3.0};
        for (int k = 0; k < 4; k++) EXPECT_EQ(esquinas[k].x, x[k]) << k;
        EXPECT_EQ(r->orgs[1].x, 4.0);   // the beams' points after the corners
        EXPECT_EQ(graba(r, (int16_t)F), b);   // read, write: the same bytes
        EXPECT_EQ(alvi_mms(1, 1, r), 2500);
        // The flags are not stored before format 13, so the mark is lost on the way and reads as
        // 0.
        EXPECT_EQ(alvi_brochal(1, 1, r), F >= 13 ? 1 : 0);
        if (F < 29) {
            EXPECT_EQ(r->rotulo_modo, 1);   // labelled automatically
        }
        alvi_libera(r);
    }
    alvi_libera(a);
}

TEST_F(Alivigas, RegistroDanyadoSeRechazaSinLeerDeMas)
{
    aliviga_t *a = alineacion_calculada();
    const std::string b = graba(a, 74);
    alvi_libera(a);
    // Cuts the record at every length short of the whole, so the end of the data falls once inside
    // or between each of its fields. None of these pieces may give an alignment.
    for (size_t n = 0; n < b.size(); n++) {
        aliviga_t *r = lee(b.substr(0, n), 74);
        EXPECT_EQ(r, nullptr) << n;
        alvi_libera(r);
    }
    // Each case overwrites two bytes of a good record. The values are built with an explicit
    // length because some contain a zero byte, which would end a plain C string. The bytes 00 40
    // are 16384 beams in little-endian order, far more than the record can hold. The last offset
    // adds up the fields after byte 16: 4 of node types, 16 of sines and cosines, 96 of six
    // points, 8 of lengths and 4 of bar numbers.
    struct {
        const char *que;
        size_t offset;
        std::string valor;
    } casos[] = {
        {"vigas negativas", 0, std::string("\xFF\xFF", 2)},
        {"vigas de mas", 0, std::string("\x00\x40", 2)},
        {"marca de detalle 2", 14, std::string("\x02\x00", 2)},
        {"listas antiguas", 16 + 4 + 16 + 96 + 8 + 4, std::string("\x01\x00", 2)},
    };
    for (auto &c : casos) {
        std::string d = b;
        d.replace(c.offset, c.valor.size(), c.valor);
        EXPECT_EQ(lee(d, 74), nullptr) << c.que;
    }
}

/* ---------------------------------------------------------------- names and ids */

TEST_F(Alivigas, IdsLibresMaximoYGrupos)
{
    EXPECT_EQ(alvi_id_libre(pl_), 1);
    EXPECT_EQ(alvi_id_maximo(pl_), 0);
    // With ids 1, 2, 4 and 2 the free id is the gap at 3, not one above the maximum of 4. Id 2 is
    // there twice to make a group.
    for (int id : {1, 2, 4, 2}) {
        aliviga_t *a = alvi_crea(CIERTO);
        alvi_asigna_id((uint16_t)id, a);
        arr_AnyadirPuntero(pl_->alivigas, a);
    }
    EXPECT_EQ(alvi_id_libre(pl_), 3);
    EXPECT_EQ(alvi_id_maximo(pl_), 4);
    EXPECT_EQ(alvi_con_id(1, pl_), nullptr);   // only one carries it
    array_t *dos = alvi_con_id(2, pl_);
    ASSERT_NE(dos, nullptr);
    EXPECT_EQ(arr_GetNumElementos(dos), 2u);
    // The array only lists alignments that the floor still owns, so it is destroyed without a
    // release function for its elements.
    arr_DestruirPunteros(dos, NULL);
}

TEST_F(Alivigas, NombresDeTramosDeCalculo)
{
    aliviga_t *a = alvi_crea(CIERTO);
    a->ntramos_calc = 7;
    a->numeroEnGrupoTramos = (uint16_t *)mem_calloc(7, 2);
    a->numeroTotalTramos = (uint16_t *)mem_calloc(7, 2);
    // Only the seventh span has numbers: 7 within its group and 41 overall. The two differ so that
    // the criterion used shows in the name.
    a->numeroEnGrupoTramos[6] = 7, a->numeroTotalTramos[6] = 41;
    struct {
        uint16_t criterio;
        const char *prefijo, *primero;
        uint16_t total;
        // Criterion 1 joins prefix, alignment number 2 and the number in the group, padded to the
        // width of the total: 07 for 99 and 007 for 100. Criterion 2 uses the overall number 41.
        // Criterion 3 counts on from the first name, so A9 becomes 9 + 6 = A15 for the seventh,
        // and B99 gains a digit as B105. The long prefix has 17 letters and 207 makes it 20, one
        // more than fits.
        const char *nombre;   // NULL: no name
    } casos[] = {
        {1, "V", "", 99, "V207"},
        {1, "V", "", 100, "V2007"},
        {2, "V", "", 99, "V41"},
        {3, "", "A9", 99, "A15"},
        {3, "", "B99", 99, "B105"},
        {0, "V", "", 99, NULL},
        {1, "PREFIJOLARGUISIMO", "", 99, NULL},        // 20 characters: none
        {3, "", "X999999999999999999", 99, NULL},     // would grow past 19
    };
    for (auto &c : casos) {
        SCOPED_TRACE(c.criterio);
        opciones()->crit_numeracion_vigas = c.criterio;
        // The texts belong to the options, so the old ones are released before new copies replace
        // them.
        if (opciones()->texto_numeracion_vigas) cad_libera(opciones()->texto_numeracion_vigas);
        if (opciones()->texto_numeracion_3) cad_libera(opciones()->texto_numeracion_3);
        opciones()->texto_numeracion_vigas = cad_duplica(c.prefijo);
        opciones()->texto_numeracion_3 = c.primero[0] ? cad_duplica(c.primero) : NULL;
        // The buffer starts with a letter to prove that a refused name leaves it empty rather than
        // untouched.
        char b[ALVI_MAX_NOMBRE_TRAMO] = "x";
        const BOOL hay = c.criterio == 3 && !c.primero[0] ? FALSO : alvi_nombre_tramo_calc(a, 7, 2, c.total, b, pl_);
        EXPECT_EQ((bool)hay, c.nombre != NULL);
        EXPECT_STREQ(b, c.nombre != NULL ? c.nombre : "");
    }
    alvi_libera(a);
}

TEST_F(Alivigas, NombreDeLaAlineacion)
{
    aliviga_t *a = alvi_crea(CIERTO);
    char b[ALVI_MAX_NOMBRE];
    // Without a name of its own the alignment takes one from its number or from the base. The base
    // is the name of the first, so the third after P8 is 8 + 3 - 1 = P10.
    alvi_nombre(a, 5, NULL, b);
    EXPECT_STREQ(b, "Portico5");
    alvi_nombre(a, 3, "P8", b);
    EXPECT_STREQ(b, "P10");
    alvi_nombre(a, 2, "SIN", b);   // no digits: the base as it is
    EXPECT_STREQ(b, "SIN");
    // A name of its own wins over the base P1, and 40 letters are cut to 31.
    alvi_asigna_nombre(std::string(40, 'N').c_str(), a);
    alvi_nombre(a, 1, "P1", b);
    EXPECT_EQ(std::string(b), std::string(31, 'N'));
    // An empty name is kept as no name at all, so the pointer goes back to NULL.
    alvi_asigna_nombre("", a);
    EXPECT_EQ(a->nombre, nullptr);
    alvi_libera(a);
}

/* ---------------------------------------------------------------- check */

TEST_F(Alivigas, ComprobacionDeIntegridad)
{
    // Beams 1 and 2 share this support object, which is what joins them. The order inside the
    // alignment does not matter for the check, so {2, 1} passes as well as {1, 2}.
    apoyo_t *s = apoyo(APO_VIGA, 4, 0);
    viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 0), s});
    viga(VPLANA, 0.3, {s, apoyo(APO_NADA, 8, 0)});
    viga(VPLANA, 0.3, {apoyo(APO_NADA, 20, 0), apoyo(APO_NADA, 24, 0)});   // far away
    viga(VPLANA, 0.0, {apoyo(APO_NADA, 8, 0), apoyo(APO_NADA, 12, 0)});    // no width
    struct {
        std::initializer_list<int> pos;
        // Beyond the two good orders: beams that do not meet, a position that is not in the list,
        // no beams at all, and a beam of zero width.
        bool bien;
    } casos[] = {{{1, 2}, true}, {{2, 1}, true}, {{1, 3}, false}, {{1, 9}, false}, {{}, false}, {{4}, false}};
    for (auto &c : casos) {
        aliviga_t *a = con_posiciones(c.pos);
        EXPECT_EQ((bool)alvi_comprueba(a, 0, NULL, pl_), c.bien) << c.pos.size();
        alvi_libera(a);
    }
}

/* ---------------------------------------------------------------- continuation and order */

TEST_F(Alivigas, TreintaGradosEnUnPilarSiguenCuarentaNo)
{
    // The first beam arrives from the west, so straight on is 0 degrees and the angle of the
    // second is its deviation. 30 to either side is within the limit of 35 and 40 is not. At 180
    // the second beam turns straight back, which also gives two alignments.
    struct {
        double grados;
        size_t alineaciones;
    } casos[] = {{30, 1}, {40, 2}, {-30, 1}, {0, 1}, {180, 2}};
    for (auto &c : casos) {
        SCOPED_TRACE(c.grados);
        // Every case needs a new floor, or the beams of the earlier ones would also meet at the
        // column. The new floor then needs its own row of alignments.
        planta();
        pl_->alivigas = arr_CrearPunteros();
        bigpilar_t *bp = pilar(0, 0);
        desde(bp, 180);   // to the west: the alignment leaves the column eastwards
        desde(bp, c.grados);
        actualiza();
        EXPECT_EQ(arr_GetNumElementos(pl_->alivigas), c.alineaciones);
        INVARIANTES_PLANTA(pl_);
    }
}

TEST_F(Alivigas, EmpateEntreDosContinuacionesTomaLaPrimera)
{
    // The beams at 10 and -10 deviate equally from the direction 0 that is passed in, so only
    // their order in the list can decide. Both orders are tried, otherwise a preference for one
    // side could pass as a preference for the first.
    bigpilar_t *bp = pilar(0, 0);
    viga_t *a = desde(bp, 180);
    viga_t *b = desde(bp, 10), *c = desde(bp, -10);
    for (auto orden : {std::vector<viga_t *>{b, c}, std::vector<viga_t *>{c, b}}) {
        // The list is made again on each turn because the chosen beam is taken out of it.
        // Destroying the list leaves the beams alone; they belong to the floor and are used again.
        lista_t *libres = l_crear();
        for (viga_t *v : orden) l_insertar_cola(v, libres);
        BOOL enOrg = FALSO;
        EXPECT_EQ(alvi_siguiente_viga(vi_apoyo_origen(a), libres, a, 0.0, &enOrg, FALSO, pl_), orden[0]);
        EXPECT_TRUE(enOrg);
        EXPECT_EQ(l_longitud(libres), 1);   // taken out of the free beams
        l_destruir(libres);
    }
    // The nearer direction wins over the order.
    viga_t *d = desde(bp, 3);
    lista_t *libres = l_crear();
    for (viga_t *v : {b, d, c}) l_insertar_cola(v, libres);
    BOOL enOrg = FALSO;
    EXPECT_EQ(alvi_siguiente_viga(vi_apoyo_origen(a), libres, a, 0.0, &enOrg, FALSO, pl_), d);
    l_destruir(libres);
}

// Checks the order in which the update places new alignments in the row, under three settings of
// the options. Alignments at the same height go from left to right, so beam 2, at x 0, comes
// before beam 1, at x 10, in every case.
TEST_F(Alivigas, OrdenDeNumeracion)
{
    // Positions: 1 and 2 horizontal at y 0 (right, left), 3 horizontal at y 5, 4 vertical.
    viga(VPLANA, 0.3, {apoyo(APO_NADA, 10, 0), apoyo(APO_NADA, 14, 0)});
    viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 0), apoyo(APO_NADA, 4, 0)});
    viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 5), apoyo(APO_NADA, 4, 5)});
    viga(VPLANA, 0.3, {apoyo(APO_NADA, 20, 0), apoyo(APO_NADA, 20, 4)});
    struct {
        BOOL hPrimero, abajoArriba;
        std::vector<std::vector<int>> orden;
    } casos[] = {
        {CIERTO, CIERTO, {{2}, {1}, {3}, {4}}},
        {CIERTO, FALSO, {{3}, {2}, {1}, {4}}},
        {FALSO, CIERTO, {{4}, {2}, {1}, {3}}},
    };
    for (auto &c : casos) {
        opciones()->numerar_primero_horizontales = c.hPrimero;
        opciones()->horizontales_abajo_arriba = c.abajoArriba;
        // The beams let go of their alignments before these are freed. Otherwise they would keep
        // pointers to freed memory, and the next update would start from beams that look already
        // placed.
        for (nodo_lista_t *n = l_primero(pl_->vigas); n; n = l_siguiente(n, pl_->vigas))
            vi_asigna_aliviga(NULL, (viga_t *)l_dato(n));
        arr_DestruirPunteros(pl_->alivigas, alvi_libera);
        pl_->alivigas = arr_CrearPunteros();
        actualiza();
        EXPECT_EQ(posiciones(pl_->alivigas), c.orden) << c.hPrimero << c.abajoArriba;
    }
}

TEST_F(Alivigas, ActualizacionTrasBorrarYAnyadirVigas)
{
    // The group has to exist first, because the update keeps its number of frames equal to the
    // number of alignments: 2 after the first update and 3 after the second.
    desrot_asigna_grupo(&vdefObra, 1, desrot_crea());
    // The supports are shared objects, so the three beams form one chain. s3 is kept at hand
    // because the beam added later starts from it.
    apoyo_t *s1 = apoyo(APO_VIGA, 4, 0), *s2 = apoyo(APO_VIGA, 8, 0), *s3 = apoyo(APO_NADA, 12, 0);
    viga_t *a = viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 0), s1});
    viga_t *b = viga(VPLANA, 0.3, {s1, s2});
    viga_t *c = viga(VPLANA, 0.3, {s2, s3});
    viga_t *d = viga(VPLANA, 0.3, {apoyo(APO_NADA, 20, 0), apoyo(APO_NADA, 20, 5)});
    opciones()->numerar_primero_horizontales = CIERTO;
    actualiza();
    ASSERT_EQ(posiciones(pl_->alivigas), (std::vector<std::vector<int>>{{1, 2, 3}, {4}}));
    EXPECT_EQ(desrot_num_porticos(&vdefObra, 1), 2);
    // The pointer is kept to tell an alignment that survives the update from one that was
    // dissolved and built again with the same beam.
    aliviga_t *vertical = (aliviga_t *)arr_GetPuntero(pl_->alivigas, 1);
    EXPECT_EQ(vi_aliviga(d), vertical);
    // The middle beam goes, one continuing the right beam comes.
    borra(b);
    viga_t *e = viga(VPLANA, 0.3, {s3, apoyo(APO_NADA, 16, 0)});
    actualiza();
    // a 1, c 2, d 3, e 4: the broken one dissolved into a and c + e.
    EXPECT_EQ(posiciones(pl_->alivigas), (std::vector<std::vector<int>>{{1}, {2, 4}, {3}}));
    EXPECT_EQ(arr_GetPuntero(pl_->alivigas, 2), vertical);   // survived, renumbered
    EXPECT_EQ(vi_aliviga(d), vertical);
    EXPECT_EQ(vi_aliviga(e), vi_aliviga(c));
    EXPECT_NE(vi_aliviga(a), nullptr);
    EXPECT_EQ(desrot_num_porticos(&vdefObra, 1), 3);
    EXPECT_TRUE(alvi_comprueba_todas(pl_->alivigas, NULL, pl_, 0));
    // A beam taken by two alignments breaks the second one seen.
    aliviga_t *otra = con_posiciones({3});
    // Ties the extra alignment to beam d, which the vertical one already holds. Only the returned
    // list is destroyed, since its beams belong to the floor.
    arr_DestruirPunteros(alvi_resuelve_vigas(otra, pl_->vigas, CIERTO), NULL);
    arr_AnyadirPuntero(pl_->alivigas, otra);
    actualiza();
    // The extra alignment stands after the vertical one in the row, so it is the one dropped, and
    // d goes back to the first holder.
    EXPECT_EQ(arr_GetNumElementos(pl_->alivigas), 3u);
    EXPECT_EQ(vi_aliviga(d), vertical);
}

TEST_F(Alivigas, FotografiaYRenumeracion)
{
    viga_t *a = viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 0), apoyo(APO_NADA, 4, 0)});
    viga_t *b = viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 5), apoyo(APO_NADA, 4, 5)});
    // The row starts as {2}, {1}, that is b and then a, so that row order and beam order differ.
    arr_AnyadirPuntero(pl_->alivigas, con_posiciones({2}));
    arr_AnyadirPuntero(pl_->alivigas, con_posiciones({1}));
    array_t *foto = alvi_fotografia(pl_->alivigas, pl_->vigas, pl_);
    ASSERT_NE(foto, nullptr);
    // The edit puts b first.
    l_extraer(l_buscar(l_condicion_igual, b, pl_->vigas), pl_->vigas);
    // Now b is at position 1 and a at 2. The snapshot, taken before the move, is what lets the
    // stored numbers be translated: 2 becomes 1 in the first alignment and 1 becomes 2 in the
    // second. It must therefore be taken before the list is touched.
    l_insertar_cabeza(b, pl_->vigas);
    alvi_renumera(pl_->alivigas, foto, pl_->vigas, pl_);
    EXPECT_EQ(posiciones(pl_->alivigas), (std::vector<std::vector<int>>{{1}, {2}}));
    // A failing alignment marks the floor and gives no snapshot.
    arr_AnyadirPuntero(pl_->alivigas, con_posiciones({7}));
    EXPECT_EQ(alvi_fotografia(pl_->alivigas, pl_->vigas, pl_), nullptr);
    EXPECT_EQ(pl_rehacer_alivigas(pl_), 1);
    (void)a;
}

/* ---------------------------------------------------------------- equal frames */

// One calculated beam of one bar; nodes at both ends.
aliviga_t *portico_de_una_barra(uint16_t nudo, uint16_t barra, uint16_t id)
{
    // Frames made with the same id form a group that must be equal. The arguments nudo and barra
    // are the numbers of their first node and bar, which lead to their envelopes in the file.
    aliviga_t *a = con_posiciones({1});
    alvi_asigna_datos_viga(0, 1, NULL, NULL, a);
    a->tipos_nudo[0] = 1, a->tipos_nudo[1] = 1, a->tipos_nudo[2] = 1;
    a->nudo_inicial = nudo;
    a->nBarras[0] = barra;
    alvi_asigna_id(id, a);
    return a;
}

// Fills the global envelope arrays and writes them as record n. Value i has maximum base + i and
// minimum -base - i, so base 20 gives 25 and -25 at index 5.
void envolvente(int tipo, int n, double base)
{
    for (int i = 0; i < FPE_MAX_VALORES; i++) fpeMaximos[i] = base + i, fpeMinimos[i] = -base - i;
    if (tipo == FPE_BARRAS) fpe_graba_barra(n, CIERTO);
    else fpe_graba_entrebarra(n, CIERTO);
}

// Reads record n into the global arrays and returns one maximum. The minima of the same record
// stay in fpeMinimos until the next read, and the test of equal frames uses them that way.
double maximo(int tipo, int n, int i)
{
    if (tipo == FPE_BARRAS) fpe_lee_barra(n);
    else fpe_lee_entrebarra(n);
    return fpeMaximos[i];
}

TEST_F(Alivigas, PorticosIgualesIgualanSusEnvolventes)
{
    viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 0), apoyo(APO_NADA, 4, 0)});
    arr_AnyadirPuntero(pl_->alivigas, portico_de_una_barra(1, 1, 1));
    arr_AnyadirPuntero(pl_->alivigas, portico_de_una_barra(3, 2, 1));
    fpe_abre(&vdefObra, "w+b", FALSO, CIERTO);
    // The two bars start at 10 and 20, and both must end at 20. Nodes 1 to 4 start at their own
    // number: node 1 pairs with 3 and takes 3, node 2 pairs with 4 and takes 4.
    envolvente(FPE_BARRAS, 1, 10), envolvente(FPE_BARRAS, 2, 20);
    for (int n = 1; n <= 4; n++) envolvente(FPE_ENTRE_BARRAS, n, n);
    EXPECT_TRUE(igenvpor_comprueba_porticos_iguales(pl_, FALSO, CIERTO, NULL));
    EXPECT_EQ(maximo(FPE_BARRAS, 1, 0), 20.0);
    EXPECT_EQ(maximo(FPE_BARRAS, 2, 5), 25.0);
    EXPECT_EQ(fpeMinimos[5], -25.0);   // the least minimum
    EXPECT_EQ(maximo(FPE_ENTRE_BARRAS, 1, 0), 3.0);   // node 1 with node 3
    EXPECT_EQ(maximo(FPE_ENTRE_BARRAS, 2, 0), 4.0);
    EXPECT_EQ(maximo(FPE_ENTRE_BARRAS, 4, 0), 4.0);
    // A frame whose bar cannot be read: reported, and nothing written.
    aliviga_t *mal = portico_de_una_barra(5, 0, 2), *otro = portico_de_una_barra(1, 1, 2);
    arr_AnyadirPuntero(pl_->alivigas, otro);
    arr_AnyadirPuntero(pl_->alivigas, mal);
    // A fresh value in bar 1 would show any later writing over it; it has to be still 50 after the
    // failed call.
    envolvente(FPE_BARRAS, 1, 50);
    EXPECT_FALSE(igenvpor_comprueba_porticos_iguales(pl_, FALSO, CIERTO, NULL));
    EXPECT_EQ(maximo(FPE_BARRAS, 1, 0), 50.0);
    EXPECT_EQ(maximo(FPE_ENTRE_BARRAS, 1, 0), 3.0);
    fpe_cierra(FALSO);
}

TEST_F(Alivigas, PorticosDistintosSeInformanSinIgualar)
{
    // Three frames share id 1, but the middle one has two bars. No envelope file is opened in this
    // test, so the difference has to be found from the alignments alone.
    for (int barras : {1, 2, 1}) {
        aliviga_t *a = con_posiciones({1});
        alvi_asigna_num_barras_viga((uint16_t)barras, 0, a);
        alvi_asigna_id(1, a);
        arr_AnyadirPuntero(pl_->alivigas, a);
    }
    EXPECT_FALSE(igenvpor_todas_iguales(pl_->alivigas));
    EXPECT_FALSE(igenvpor_comprueba_porticos_iguales(pl_, FALSO, FALSO, NULL));
    char lista[IGENVPOR_MAX_LISTA + 1];
    igenvpor_lista_nombres(lista, pl_->alivigas, pl_);
    EXPECT_STREQ(lista, "1, 2, 3");
    // With 80 names the whole list would need 151 digits and 158 characters of separators, 309 in
    // all. That is over the limit of 250, so it must be cut and end in dots.
    for (int k = 0; k < 77; k++) arr_AnyadirPuntero(pl_->alivigas, alvi_crea(CIERTO));
    igenvpor_lista_nombres(lista, pl_->alivigas, pl_);
    const std::string l = lista;
    EXPECT_LE(l.size(), 250u);
    EXPECT_EQ(l.substr(l.size() - 5), ", ...");
}

/* ---------------------------------------------------------------- span names of the frames */

// A frame file in memory: per (group, number) the names of its spans.
std::map<std::pair<uint16_t, uint16_t>, std::vector<std::string>> s_porticos;
// Stands in for a frame record. The position of a name in the vector is the index of its span,
// counted from 0.
struct portico_falso_t {
    std::vector<std::string> tramos;
};
// The slots take the frame layer's records, which this fake stands for.
portico_falso_t *falso(const struct portico *p) { return (portico_falso_t *)(const void *)p; }
funciones_losas_t fichero_de_porticos(void)
{
    funciones_losas_t f{};
    // The lambdas capture nothing, as they must to become plain function pointers; this is why the
    // frames live in a variable outside them.
    f.vig_lee_portico = [](uint16_t g, uint16_t n) -> struct portico * {
        auto it = s_porticos.find({g, n});
        // The reader gets its own copy, so a new name reaches the stored frame only through
        // vig_graba_portico. The copy lasts until vig_libera_portico deletes it.
        return it != s_porticos.end() ? (struct portico *)(void *)new portico_falso_t{it->second} : nullptr;
    };
    f.vig_num_tramos_portico = [](const struct portico *p) { return (uint16_t)falso(p)->tramos.size(); };
    f.vig_tramo_portico = [](const struct portico *p, uint16_t i) -> struct tramo * {
        // Points at the string inside the copy, so the span is valid only while its frame is. An
        // index past the end throws instead of reading beyond the vector.
        return (struct tramo *)(void *)&falso(p)->tramos.at(i);
    };
    f.vig_pon_nombre_tramo = [](struct tramo *t, const char *nombre) { *(std::string *)(void *)t = nombre; };
    f.vig_graba_portico = [](const struct portico *p, uint16_t g, uint16_t n) -> BOOL {
        s_porticos[{g, n}] = falso(p)->tramos;
        return CIERTO;
    };
    f.vig_libera_portico = [](struct portico *p) { delete falso(p); };
    return f;
}

TEST_F(Alivigas, NombresDeTramosEnElFicheroDePorticos)
{
    viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 0), apoyo(APO_NADA, 4, 0)});
    viga_t *b = viga(VPLANA, 0.3, {apoyo(APO_NADA, 4, 0), apoyo(APO_NADA, 8, 0)});
    (void)b;
    aliviga_t *a = con_posiciones({1, 2});
    a->numero_portico = 6;
    a->num_tramos = 2;
    a->tramos = (int8_t *)mem_malloc(4);
    // Two spans of one beam each: [1, 1] and [2, 2].
    a->tramos[0] = 1, a->tramos[1] = 1, a->tramos[2] = 2, a->tramos[3] = 2;
    a->ntramos_calc = 2;
    a->numeroEnGrupoTramos = (uint16_t *)mem_calloc(2, 2);
    a->numeroTotalTramos = (uint16_t *)mem_calloc(2, 2);
    a->numeroEnGrupoTramos[0] = 1, a->numeroEnGrupoTramos[1] = 2;
    arr_AnyadirPuntero(pl_->alivigas, a);
    arr_AnyadirPuntero(pl_->alivigas, alvi_crea(CIERTO));   // no frame number: left alone
    opciones()->crit_numeracion_vigas = 1;
    if (opciones()->texto_numeracion_vigas) cad_libera(opciones()->texto_numeracion_vigas);
    opciones()->texto_numeracion_vigas = cad_duplica("V");
    // The stored frames outlive a test, so each one that uses them clears them first.
    s_porticos.clear();
    // The frame is stored as number 6, the numero_portico of the alignment, but the result is
    // looked for under 1, its place in the row. Reading and writing therefore use different
    // numbers.
    s_porticos[{1, 6}] = {"", ""};
    const funciones_losas_t f = fichero_de_porticos();
    losas_registra_funciones(&f);
    EXPECT_EQ(alvi_nombra_tramos_porticos(pl_->alivigas, 1, 2, pl_), 2);
    // Prefix V, alignment 1, and the numbers 1 and 2 in the group on two digits.
    const std::vector<std::string> nombres = {"V101", "V102"};
    const std::vector<std::string> escritos = s_porticos[std::pair<uint16_t, uint16_t>(1, 1)];
    EXPECT_EQ(escritos, nombres);
    // Takes the fake functions out again so that later tests do not reach them.
    losas_libera_funciones();
}

TEST_F(Alivigas, PorticoDeOtrosTramosSeInformaYNoSeReescribe)
{
    viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 0), apoyo(APO_NADA, 4, 0)});
    aliviga_t *a = con_posiciones({1});
    a->numero_portico = 2;
    a->ntramos_calc = 1;
    arr_AnyadirPuntero(pl_->alivigas, a);
    s_porticos.clear();
    // The file has three spans and the alignment one calculation span, so names cannot be matched
    // to spans.
    s_porticos[{1, 2}] = {"", "", ""};
    const funciones_losas_t f = fichero_de_porticos();
    losas_registra_funciones(&f);
    EXPECT_EQ(alvi_nombra_tramos_porticos(pl_->alivigas, 1, 1, pl_), 1);   // reported
    // Uses count because the operator [] would create the missing entry and hide that nothing was
    // written.
    const size_t escritos = s_porticos.count(std::pair<uint16_t, uint16_t>(1, 1));
    EXPECT_EQ(escritos, 0u);
    losas_libera_funciones();
}

}  // namespace

namespace {

TEST_F(Alivigas, TramosDeUnaViga)
{
    viga_t *v[5];
    // Five beams in a row, of which the alignment takes the first four; v[4] serves as the beam
    // outside it.
    for (int k = 0; k < 5; k++) v[k] = viga(VPLANA, 0.3, {apoyo(APO_NADA, 4.0 * k, 0), apoyo(APO_NADA, 4.0 * k + 4, 0)});
    aliviga_t *a = con_posiciones({1, 2, 3, 4});
    EXPECT_EQ(alvitram_tramo_de_viga(v[0], a, pl_), 0);   // no spans
    // Spans [1, 1], [2, 3], [3, 4]: beam 3 lies in spans 2 and 3.
    const int8_t tramos[] = {1, 1, 2, 3, 3, 4};
    a->num_tramos = 3;
    a->tramos = (int8_t *)mem_malloc(sizeof tramos);
    memcpy(a->tramos, tramos, sizeof tramos);
    // Spans count from 1 and 0 means none. When a beam lies in two spans, as v[2] does in 2 and 3,
    // the single answer is the first of them.
    struct {
        int viga, tramo, primero, ultimo;
    } casos[] = {{0, 1, 1, 1}, {2, 2, 2, 3}, {3, 3, 3, 3}, {4, 0, 0, 0}};   // v[4] is not in the alignment
    for (auto &c : casos) {
        EXPECT_EQ(alvitram_tramo_de_viga(v[c.viga], a, pl_), c.tramo) << c.viga;
        // Started at -1 so that the zeros expected for v[4] have to be written by the call.
        int p = -1, u = -1;
        alvitram_tramos_de_viga(&p, &u, v[c.viga], a, pl_);
        EXPECT_EQ(p, c.primero) << c.viga;
        EXPECT_EQ(u, c.ultimo) << c.viga;
    }
    alvi_libera(a);
}

}  // namespace
