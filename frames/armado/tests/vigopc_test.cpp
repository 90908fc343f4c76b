// Tests of the detailing options stream: the current layout byte by byte,
// the older layouts with their defaults, and the records refused.
#include "vigopc.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "datmater.h"
#include "idxdatos.h"
#include "prueba_informes.h"
#include "velkconf.h"

namespace {

// Builds a record as raw bytes, without padding. Each method appends to b and returns the object,
// so the calls chain in stream order.
struct F {
    std::string b;
    F &u16(unsigned v)
    {
        // Low byte first; bits above the sixteenth are dropped.
        b += (char)(v & 0xFF);
        b += (char)((v >> 8) & 0xFF);
        return *this;
    }
    F &d(double x)
    {
        // The double goes in with the host's own byte representation, so the expected bytes hold
        // where the stream uses that same one.
        char c[8];
        std::memcpy(c, &x, 8);
        b.append(c, 8);
        return *this;
    }
    F &ds(std::initializer_list<double> l)
    {
        for (double x : l) d(x);
        return *this;
    }
    F &bo(bool v)
    {
        b += (char)(v ? 1 : 0);
        return *this;
    }
};

// A record in the layout of version v: covers 0.03 (side), 0.04 (top),
// 0.05 (bottom), foundation 0.05, 0.05, 0.07; concretes 1 and 2.
std::string opciones_version(unsigned v, double recLat = 0.03)
{
    F f;
    // The version opens the record and decides which later fields exist. Newer fields are also
    // inserted in the middle, so the offset of a field depends on the version: the boolean is at
    // byte 86 in version 3 and at 118 in version 6.
    f.u16(v).u16(11).u16(12).ds({0.04, recLat, 0.04, 0.05, 0.05, 0.05, 0.07});
    if (v >= 4) f.ds({0.045, 0.055, 0.06, 0.08});
    f.ds({0.02, 0.01, 12.0}).bo(true).u16(1);
    // The moduli here, 300000 and 320000, differ from the 272000 and 290000 of the fixture's
    // materials, so a test can tell whether a value came from the record or from the table.
    if (v >= 4) f.ds({250, 300000});
    f.u16(2);
    if (v >= 4) f.ds({300, 320000});
    if (v >= 2) f.u16(4);
    if (v >= 3) f.ds({0.5, 0.6});
    if (v >= 4) f.ds({2.5, 1.2, 0.0003, 0.15, 0.25});
    if (v >= 5) f.u16(6);
    if (v >= 6) f.ds({0.07, 0.3});
    return f.b;
}

idx_datos_t *datos_de(const std::string &b)
{
    // An empty record still asks for a buffer of one byte; ocupado, set to 0 below, is what marks
    // it as empty.
    idx_datos_t *d = idx_crea_datos(b.empty() ? 1 : (uint32_t)b.size());
    if (!b.empty()) std::memcpy(d->datos, b.data(), b.size());
    d->ocupado = (uint32_t)b.size();
    return d;
}

struct opciones *lee(const std::string &b)
{
    // The buffer is freed before the options are returned, so they must not point into it. The
    // caller frees the options; a refused record gives null.
    idx_datos_t *d = datos_de(b);
    struct opciones *o = vig_lee_datos_opciones(d);
    idx_libera_datos(d);
    return o;
}

// Replaces the concretes in the global DatMater with a table of three, whose index 0 stays zeroed.
// The table is a member, so the pointer stays valid for the whole test, and the saved struct is
// put back before the base tears down.
class VigOpc : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;
        // three concretes: 1 of 250 kp/cm2, 2 of 300 kp/cm2
        horm_[1] = {nullptr, nullptr, 250, 1.5, 272000};
        horm_[2] = {nullptr, nullptr, 300, 1.5, 290000};
        // The copy must be taken before the two assignments below; the other fields of DatMater
        // keep their values during the test.
        antes_ = DatMater;
        DatMater.numHorms = 3;
        DatMater.hormigon = horm_;
    }
    void TearDown() override
    {
        DatMater = antes_;
        Internacional.idioma = idioma_;
        PruebaCajas::TearDown();
    }
    hormigon_t horm_[3] = {};
    datmater_t antes_;
    int32_t idioma_ = 0;
};

TEST_F(VigOpc, LaVersion6SeGrabaEnElOrdenDelRegistroYVuelveIgual)
{
    struct opciones *o = nullptr;
    EXPECT_TRUE(prueba_informes([&] { o = lee(opciones_version(6)); }).empty());
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->ajuste[1], 12);
    EXPECT_EQ(o->recMecInf_cim, 0.08);
    EXPECT_EQ(o->Ec_cim, 320000);
    EXPECT_EQ(o->crit_numeracion_vigas, 4);
    EXPECT_EQ(o->constructor[1], 0.25);
    EXPECT_EQ(o->modo_union_barras, 6);
    EXPECT_EQ(o->ultimos[1], 0.3);
    // The record takes 231 bytes, far more than the 16 asked for here, so this also exercises the
    // growth of the buffer while writing.
    idx_datos_t *d = idx_crea_datos(16);
    EXPECT_TRUE(vig_graba_datos_opciones(o, d));
    EXPECT_EQ(std::string((const char *)d->datos, d->ocupado), opciones_version(6));
    idx_libera_datos(d);
    vig_libera_datos_opciones(o);
}

// Each row gives the newest fields its version holds and the defaults for the rest. Version 1 has
// no clip distances and takes 0.09 and 0.12, while version 3 reads 0.5 and 0.6. Below 4, Ec_cim is
// the 290000 of concrete 2 and one warning is shown. Version 5 lacks just the last pair, which
// becomes 0.05 and 0.2.
TEST_F(VigOpc, LasVersionesAntiguasTomanLosValoresDeLaTabla)
{
    struct caso_t {
        unsigned v;
        int32_t crit;
        double dist_grampos, dist_grampos_cim, recMecSup, fck, Ec_cim, CoefFluePP, secEq;
        int32_t modo;
        double ultimo0;
        size_t avisos;
    };
    // below 4: the concrete's own values and the default creep multipliers
    const caso_t casos[] = {
        {1, 0, 0.09, 0.12, 0.0, 250, 290000, VIG_COEF_FLUE_PP, 0.0, 0, 0.05, 1},
        {3, 4, 0.5, 0.6, 0.0, 250, 290000, VIG_COEF_FLUE_PP, 0.0, 0, 0.05, 1},
        {5, 4, 0.5, 0.6, 0.045, 250, 320000, 2.5, 0.0003, 6, 0.05, 0},
        {6, 4, 0.5, 0.6, 0.045, 250, 320000, 2.5, 0.0003, 6, 0.07, 0},
        {7, 4, 0.5, 0.6, 0.045, 250, 320000, 2.5, 0.0003, 6, 0.07, 0},   // read as 6
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.v);
        struct opciones *o = nullptr;
        const auto cajas = prueba_informes([&] { o = lee(opciones_version(c.v)); });
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(cajas.size(), c.avisos);
        EXPECT_EQ(o->crit_numeracion_vigas, c.crit);
        EXPECT_DOUBLE_EQ(o->dist_grampos, c.dist_grampos);
        EXPECT_DOUBLE_EQ(o->dist_grampos_cim, c.dist_grampos_cim);
        EXPECT_EQ(o->recMecSup, c.recMecSup);
        EXPECT_EQ(o->fck, c.fck);
        EXPECT_EQ(o->Ec_cim, c.Ec_cim);
        EXPECT_EQ(o->CoefFluePP, c.CoefFluePP);
        EXPECT_EQ(o->CoefFlueSCU, c.v < 4 ? VIG_COEF_FLUE_SCU : 1.2);
        EXPECT_EQ(o->secEqCelosia, c.secEq);
        EXPECT_EQ(o->modo_union_barras, c.modo);
        EXPECT_EQ(o->ultimos[0], c.ultimo0);
        EXPECT_EQ(o->ultimos[1], c.v < 6 ? 0.2 : 0.3);
        vig_libera_datos_opciones(o);
    }
}

TEST_F(VigOpc, RegistrosFueraDeRangoOCortosSeRehusanConUnAviso)
{
    std::string sin_horm = opciones_version(3);
    // Skips the version, two 16-bit fields, ten doubles and the boolean to reach byte 87, the low
    // byte of the index. With numHorms at 3, the index 9 is out of range.
    sin_horm[2 + 4 + 7 * 8 + 3 * 8 + 1] = 9;   // indHormigon 9: not in the materials
    std::string booleano = opciones_version(6);
    // Byte 118 of version 6, after fourteen doubles; 2 is neither of the two values a boolean may
    // hold.
    booleano[2 + 4 + 14 * 8] = 2;
    const std::string casos[] = {
        opciones_version(6, -0.01),
        opciones_version(6, 10.0),
        opciones_version(6).substr(0, 40),
        std::string(),
        sin_horm,
        booleano,
    };
    for (const std::string &b : casos) {
        // Every refusal gives a null result and exactly one message, which names the record. The
        // cut at 40 bytes ends two bytes into the fifth double.
        const auto cajas = prueba_informes([&] { EXPECT_EQ(lee(b), nullptr); });
        ASSERT_EQ(cajas.size(), 1u);
        EXPECT_NE(cajas[0].find("OPCVIGAS"), std::string::npos);
    }
}

TEST_F(VigOpc, UnCampoDe32BitsQueNoCabeEnU16NoSeGraba)
{
    // The nearest values outside 0 to 65535 on either side. Cut to 16 bits they would be stored as
    // 0 and 65535, which read back as valid numbers.
    for (int32_t v : {65536, -1}) {
        struct opciones o = {};
        o.LongMaxBarras = 12;
        o.modo_union_barras = v;
        idx_datos_t *d = idx_crea_datos(16);
        EXPECT_EQ(prueba_informes([&] { EXPECT_FALSE(vig_graba_datos_opciones(&o, d)); }).size(), 1u);
        // The field comes near the end of the record, yet nothing may remain in the buffer after
        // the refusal, not even the fields before it.
        EXPECT_EQ(d->ocupado, 0u);
        idx_libera_datos(d);
    }
}

}  // namespace
