// Tests of the hollow-core alignments: the stored form of the floor's array
// with its bar groups, the older versions, the damaged records the reader
// refuses, the groups the writer cannot place, the copy and the nearest
// alignment.
#include "alialvpl.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <string>

#include "prueba_informes.h"
#include "prueba_planta.h"

namespace {

// Builds expected records field by field as raw bytes in the machine's own order, with no padding
// between fields. The template argument sets the stored width, so a bare 0.25 takes 8 bytes while
// v<uint16_t>(2) takes 2.
struct Bytes {
    std::string b;
    template <typename T> Bytes &v(T x)
    {
        char c[sizeof(T)];
        memcpy(c, &x, sizeof(T));
        b.append(c, sizeof(T));
        return *this;
    }
    Bytes &p(double x, double y) { return v(x).v(y); }
};

// Rewound so that the reader starts at the first byte; the caller closes it, which also deletes
// the temporary file.
FILE *fichero_de(const std::string &s)
{
    FILE *f = tmpfile();
    fwrite(s.data(), 1, s.size(), f);
    rewind(f);
    return f;
}

class Alialvpl : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        planta();
        // Panels: 1 one-way, 2 hollow-core with groups 10 and 11, 3 hollow-core with group 20.
        panyo_cuadrado(PANYO_UNIDIR, 0, 0, 1, 1);
        // Creation order gives the number used in the stored form: this is panel 2, counted from
        // 1. Its groups are stored by position from 0, so g10_ is (2, 0) and g11_ is (2, 1); 10
        // and 11 never reach the file.
        alv2_ = panyo_cuadrado(PANYO_ALVEOPLACA, 1, 0, 2, 1);
        g10_ = prueba_grupo_barras(alv2_, 10);
        g11_ = prueba_grupo_barras(alv2_, 11);
        g20_ = prueba_grupo_barras(panyo_cuadrado(PANYO_ALVEOPLACA, 2, 0, 3, 1), 20);
        array_ = arr_Crear(0, elem_PUNTERO, 0);
    }
    void TearDown() override
    {
        // The alignments go first, while the array that holds them and the base fixture's floor
        // still exist.
        vacia(array_);
        arr_Destruir(array_);
        PruebaPlanta::TearDown();
    }
    // Frees the alignments but keeps the array usable for another read. The bar groups outlive
    // this, as the tests go on using them afterwards.
    static void vacia(array_t *a) { arr_ReducirPunteros(a, 0, alialvpl_libera); }
    // An alignment from (0, 0.5) to (3, 0.5) with one bar and the groups given.
    alineacion_alveoplaca_t *alineacion(std::initializer_list<grupo_barras_alveoplaca_t *> grupos)
    {
        alineacion_alveoplaca_t *a = alialvpl_crea();
        const punto_t o{0, 0.5}, e{3, 0.5}, bo{-0.1, 0.5}, be{3.1, 0.5};
        aliforj_asigna(BARRA_ALV_PANYO, &o, &e, &bo, &be, 0.25, 0.35, &a->ali_forjado);
        a->ali_forjado.armado_negativos = arr_Crear(0, elem_PUNTERO, 0);
        arr_AnyadirPuntero(a->ali_forjado.armado_negativos,
                           bararmfo_crea(200, 2, 50, 60, 0, 0, 0, 0, 0, 0, 0.5, 2.5, 0, 0, FALSO, FALSO, FALSO));
        // With no groups the pointer stays NULL, which is stored as a single zero byte instead of
        // a count.
        if (grupos.size() > 0) {
            a->grupos_barras = arr_Crear(0, elem_PUNTERO, 0);
            for (grupo_barras_alveoplaca_t *g : grupos) {
                arr_AnyadirPuntero(a->grupos_barras, g);
                // The link runs both ways, as the reader is expected to leave it.
                g->alineacion = a;
            }
        }
        return a;
    }
    std::string graba(array_t *a)
    {
        FILE *f = tmpfile();
        EXPECT_TRUE(alialvpl_binario_array(a, pl_->panyos, f, CIERTO));
        // The writer leaves the file position at the end of its output, so ftell gives the
        // record's length.
        const long n = ftell(f);
        std::string s((size_t)n, '\0');
        rewind(f);
        EXPECT_EQ(fread(s.data(), 1, (size_t)n, f), (size_t)n);
        fclose(f);
        return s;
    }
    BOOL lee(const std::string &s, array_t *a)
    {
        FILE *f = fichero_de(s);
        // The same function reads and writes, chosen by the last argument. The panels are needed
        // to turn each stored panel number and index back into a group pointer.
        const BOOL r = alialvpl_binario_array(a, pl_->panyos, f, FALSO);
        fclose(f);
        return r;
    }
    // The stored floor alignment of alineacion(): version 4, its bar.
    static std::string ali_forj()
    {
        // Takes 154 bytes: 111 up to and including the bar count, then 43 for the bar. With zero
        // elements, no element or node entries follow the first node's index.
        Bytes e;
        e.v<uint16_t>(4).v<uint16_t>(BARRA_ALV_PANYO).p(0, 0.5).p(3, 0.5).p(-0.1, 0.5).p(3.1, 0.5);
        e.v(0.25).v(0.35).v(1.0).v(0.0).v<uint16_t>(0).v<uint32_t>(0).v<uint8_t>(1).v<uint32_t>(1);
        e.v<uint16_t>(1).v<uint16_t>(200).v<uint16_t>(2).v<uint16_t>(50).v<uint16_t>(60).v<uint16_t>(0).v<uint16_t>(0);
        e.v<uint8_t>(0).v<uint8_t>(0).v<uint16_t>(0).v<uint16_t>(0).v(0.5).v(2.5).v<uint16_t>(0).v<uint16_t>(0);
        e.v<uint8_t>(0).v<uint8_t>(0).v<uint8_t>(0);
        return e.b;
    }
    panyo_t *alv2_ = NULL;
    grupo_barras_alveoplaca_t *g10_ = NULL, *g11_ = NULL, *g20_ = NULL;
    array_t *array_ = NULL;
};

TEST_F(Alialvpl, FormaGuardadaConGrupos)
{
    EXPECT_EQ(graba(array_), std::string(4, '\0'));   // an empty array: one zero count
    arr_AnyadirPuntero(array_, alineacion({g11_, g20_}));
    arr_AnyadirPuntero(array_, alineacion({}));
    Bytes e;
    e.v<uint32_t>(2);
    e.v<uint16_t>(3).b += ali_forj();
    // Flag 1, two groups, then a 16-bit panel and a 32-bit index for each: (2, 1) is g11_ and (3,
    // 0) is g20_.
    e.v<uint8_t>(1).v<uint32_t>(2).v<uint16_t>(2).v<uint32_t>(1).v<uint16_t>(3).v<uint32_t>(0);
    e.v<uint16_t>(3).b += ali_forj();
    e.v<uint8_t>(0);
    const std::string s = graba(array_);
    EXPECT_EQ(s, e.b);
    // Read back into the floor: the same groups, pointing to the new alignment.
    vacia(array_);
    // Cleared by hand so that the check on g11_->alineacion below can only pass if the reader sets
    // it.
    g11_->alineacion = g20_->alineacion = NULL;
    ASSERT_TRUE(lee(s, array_));
    ASSERT_EQ(arr_GetNumElementos(array_), 2u);
    alineacion_alveoplaca_t *a = (alineacion_alveoplaca_t *)arr_GetPuntero(array_, 0);
    ASSERT_NE(a->grupos_barras, nullptr);
    EXPECT_EQ(arr_GetPuntero(a->grupos_barras, 0), g11_);
    EXPECT_EQ(arr_GetPuntero(a->grupos_barras, 1), g20_);
    EXPECT_EQ(g11_->alineacion, a);
    EXPECT_EQ(g10_->alineacion, nullptr);
    EXPECT_EQ(((alineacion_alveoplaca_t *)arr_GetPuntero(array_, 1))->grupos_barras, nullptr);
    EXPECT_EQ(graba(array_), s);
    // A copy has the floor alignment's copy and no groups.
    alineacion_alveoplaca_t *c = alialvpl_copia(a);
    EXPECT_EQ(c->grupos_barras, nullptr);
    EXPECT_EQ(arr_GetNumElementos(c->ali_forjado.armado_negativos), 1u);
    // Different bar pointers show a deep copy, so freeing the copy leaves the original's bar
    // alone.
    EXPECT_NE(arr_GetPuntero(c->ali_forjado.armado_negativos, 0), arr_GetPuntero(a->ali_forjado.armado_negativos, 0));
    alialvpl_libera(c);
}

TEST_F(Alialvpl, VersionesAntiguas)
{
    // Version 1: four points and two lengths; version 2: the floor
    // alignment without its version (and so without bars).
    Bytes v1;
    // This version stores neither element type nor direction, yet the checks below expect both:
    // the type is always the hollow-core one, and the cosine 1.0 follows from the points (0, 0.5)
    // and (3, 0.5).
    v1.v<uint32_t>(1).v<uint16_t>(1).p(0, 0.5).p(3, 0.5).p(-0.1, 0.5).p(3.1, 0.5).v(0.25).v(0.35);
    v1.v<uint8_t>(1).v<uint32_t>(1).v<uint16_t>(2).v<uint32_t>(0);
    Bytes v2;
    v2.v<uint32_t>(1).v<uint16_t>(2).v<uint16_t>(BARRA_ALV_PANYO).p(0, 0.5).p(3, 0.5).p(-0.1, 0.5).p(3.1, 0.5);
    v2.v(0.25).v(0.35).v(1.0).v(0.0).v<uint16_t>(0).v<uint32_t>(0);
    v2.v<uint8_t>(1).v<uint32_t>(1).v<uint16_t>(2).v<uint32_t>(0);
    for (const std::string &s : {v1.b, v2.b}) {
        ASSERT_TRUE(lee(s, array_));
        ASSERT_EQ(arr_GetNumElementos(array_), 1u);
        alineacion_alveoplaca_t *a = (alineacion_alveoplaca_t *)arr_GetPuntero(array_, 0);
        EXPECT_EQ(a->ali_forjado.tipo_elementos, BARRA_ALV_PANYO);
        EXPECT_EQ(a->ali_forjado.borde_extremo.x, 3.1);
        EXPECT_EQ(a->ali_forjado.valor2_m, 0.35);
        EXPECT_DOUBLE_EQ(a->ali_forjado.cose, 1.0);
        EXPECT_EQ(a->ali_forjado.armado_negativos, nullptr);
        EXPECT_EQ(g10_->alineacion, a);
        // Written again: the current version.
        const std::string w = graba(array_);
        // After the 4-byte count come record version 3 and floor alignment version 4, low byte
        // first. The explicit length is needed because the literal contains zero bytes.
        EXPECT_EQ(w.substr(4, 4), std::string("\x03\x00\x04\x00", 4));
        vacia(array_);
        // Otherwise the second pass could meet a pointer left by the first.
        g10_->alineacion = NULL;
    }
}

TEST_F(Alialvpl, RegistrosDanyadosRechazan)
{
    arr_AnyadirPuntero(array_, alineacion({g10_}));
    const std::string s = graba(array_);
    vacia(array_);
    g10_->alineacion = NULL;
    // The only group entry closes the record with 2 + 4 bytes. The record has 171 bytes, so the
    // entry starts at 165 and the group count at 161.
    const size_t grupos = s.size() - 6;   // the group's panel and index
    // Each case overwrites bytes in place without changing the length, so only the named field is
    // wrong. Index 2 is the first one past panel 2's two groups, and 256 groups would need 1536
    // bytes where 6 remain.
    struct {
        const char *que;
        size_t pos;
        std::string bytes;
    } casos[] = {
        {"newer record", 4, std::string("\x04\x00", 2)},
        {"one-way panel", grupos, std::string("\x01\x00", 2)},
        {"panel past the list", grupos, std::string("\x09\x00", 2)},
        {"group past the panel's", grupos + 2, std::string("\x02\x00\x00\x00", 4)},
        {"alignments beyond the file", 0, std::string("\xff\xff\x00\x00", 4)},
        {"groups beyond the file", grupos - 4, std::string("\x00\x01\x00\x00", 4)},
    };
    for (auto &c : casos) {
        std::string d = s;
        d.replace(c.pos, c.bytes.size(), c.bytes);
        EXPECT_FALSE(lee(d, array_)) << c.que;
        EXPECT_EQ(arr_GetNumElementos(array_), 0u) << c.que;
        // A refused read must also leave the group unlinked, or it would point to an alignment
        // that is not in the array.
        EXPECT_EQ(g10_->alineacion, nullptr) << c.que;
    }
    // The cuts fall inside the alignment count, the record version, the floor alignment's numbers
    // and the last group's index.
    for (size_t corte : {(size_t)2, (size_t)5, s.size() / 2, s.size() - 1}) {
        EXPECT_FALSE(lee(s.substr(0, corte), array_)) << corte;
        EXPECT_EQ(arr_GetNumElementos(array_), 0u);
    }
}

TEST_F(Alialvpl, GrupoSinPanyoNoSeGuarda)
{
    // Belongs to no panel, so it has no panel number or index to be stored under.
    grupo_barras_alveoplaca_t ajeno{};
    arr_AnyadirPuntero(array_, alineacion({g10_, &ajeno, g20_}));
    std::string s;
    // The write still succeeds, as graba() expects; the unplaced group only causes one report.
    auto cajas = prueba_informes([&] { s = graba(array_); });
    EXPECT_EQ(cajas.size(), 1u);
    vacia(array_);
    g10_->alineacion = g20_->alineacion = NULL;
    ASSERT_TRUE(lee(s, array_));   // still readable: the two groups it could place
    alineacion_alveoplaca_t *a = (alineacion_alveoplaca_t *)arr_GetPuntero(array_, 0);
    ASSERT_EQ(arr_GetNumElementos(a->grupos_barras), 2u);
    // g20_ moves up from position 2 to 1: the stored count is 2 and no gap is left for the skipped
    // group.
    EXPECT_EQ(arr_GetPuntero(a->grupos_barras, 1), g20_);
}

TEST_F(Alialvpl, MasCercana)
{
    // Starts at 0 so that finding DBL_MAX proves the function sets the distance even for an empty
    // array.
    double d = 0;
    const punto_t p{1, 2};
    EXPECT_EQ(alialvpl_mas_cercana(&p, array_, &d), nullptr);
    EXPECT_EQ(d, DBL_MAX);
    alineacion_alveoplaca_t *a = alineacion({}), *b = alineacion({}), *c = alineacion({});
    // Both ends move together, so the line stays horizontal and its stored direction remains
    // valid.
    b->ali_forjado.origen.y = b->ali_forjado.extremo.y = 2.5;
    c->ali_forjado.origen.y = c->ali_forjado.extremo.y = 1.5;   // as near as b: b stays
    for (alineacion_alveoplaca_t *x : {a, b, c}) arr_AnyadirPuntero(array_, x);
    EXPECT_EQ(alialvpl_mas_cercana(&p, array_, &d), b);
    // The distance is squared: b lies 0.5 m from the point, giving 0.25, against 1.5 m and 2.25
    // for a.
    EXPECT_DOUBLE_EQ(d, 0.25);
}

}  // namespace
