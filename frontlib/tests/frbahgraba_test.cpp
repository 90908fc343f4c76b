// Tests of the horizontal bar written by the programs that build the model:
// a slab strip's bytes laid by hand and equal to the element frame's
// writer, the header's force counters, the checks of the bar and its loads,
// and a bar body moved up a storey.
#include "frbahinc.h"

#include "registro_prueba.h"
#include "velkfrnt.h"

#define MODULO_FUENTE "frbahgraba_test"

namespace {

class EscrituraBarra : public Tipos {
protected:
    void TearDown() override
    {
        fr_pon_contadores_esf(0, 0, 0);
        fr_pon_contadores_esf(1, 0, 0);
        Tipos::TearDown();
    }
    // The write side's pending bytes, left pending.
    std::string pendientes() const { return std::string((const char *)b.buf_escr, (size_t)b.bytes_escr); }
    void vacia()
    {
        b.bytes_escr = 0;
        b.checksum_escr = 0;
    }
    // A strip 0.6 wide, 0.25 deep from (1, 2) to (4, 2) at z 3, an offset
    // 0.1 at its origin, on a subgrade of 800.
    BOOL barra(BOOL con_cargas, const double *perm0, const double *perm1)
    {
        if (!fr_graba_barra_losa(&b, 0, NULL, 1, 2, 0.1, 0, 4, 2, 0, 0, 3, 3e6, 0.2, 0.5, 0.3, 'S', 1, 0.5, 'S',
                                 0.6, 0.25, 800, CIERTO, FALSO, 1))
            return FALSO;
        fr_inicio_cargas(&b);
        BOOL bien = CIERTO;
        if (con_cargas) {
            bien = fr_graba_carga_origen_simple(&b, 0, perm0, -5, 0.1, 0) &&
                   fr_graba_carga_extremo_simple(&b, 1, perm1, -3, 0, 0.2);
        }
        fr_fin_cargas(&b);
        return bien;
    }
};

// The body as its table lays it, after the type code.
Bytes cuerpo_a_mano()
{
    Bytes x;
    x.u16(0).c('L').u8(0).ds({1, 2, 3, 0.1, 0, 0, 4, 2, 3, 0, 0, 0});
    x.ds({3e6, 0.2, 0.5, 0.3}).c('S').ds({1, 0.5}).c('S').ds({0.6, 0.25}).ds({800, 0.15, 0.15});
    return x;
}

// Both floating widths are b / 4; the loads are node loads without seismic
// data, with their permanence byte when the file carries masses; the bytes
// are those the element frame writes for the same record read back.
TEST_F(EscrituraBarra, LaBarraDeLosaSonLosBytesDelEscritorDeElementos)
{
    for (BOOL masas : {FALSO, CIERTO}) {
        SCOPED_TRACE(masas ? "con masas" : "sin masas");
        const double uno = 1.0, parte = 0.3;
        ASSERT_TRUE(barra(CIERTO, masas ? &uno : NULL, masas ? &parte : NULL));
        Bytes cargas;
        cargas.u16(2).u16(0);
        if (masas) cargas.u8(100);
        cargas.u16(0x106).ds({-5, 0.1, 0}).d(0).u16(0xFFFF).u16(0xFFFF).u16(1);
        if (masas) cargas.u8(30);
        cargas.u16(0x107).ds({-3, 0, 0.2}).d(0).u16(0xFFFF).u16(0xFFFF);
        const std::string esperado = Bytes().u16(0xFE01).s + cuerpo_a_mano().s + cargas.s;
        const std::string s = pendientes();
        EXPECT_EQ(s, esperado);
        vacia();
        pon(Bytes().locel(9).s + s);
        vars_locel_t *v = lee(109, 2, masas, 9);
        ASSERT_EQ(datos.num_cargas, 2);
        const bahorzinc_t *r = (const bahorzinc_t *)datos.registro;
        EXPECT_EQ(r->ancho_izq_viga_flotante, 0.15);
        EXPECT_EQ(r->ancho_der_viga_flotante, 0.15);
        ASSERT_GT(fr_graba_elemento(&b, v, &datos, 2, masas), 0);
        EXPECT_EQ(pendientes().substr((size_t)fr_tam_locel(v)), s);
        vacia();
        fr_libera_datos_elem(v, &datos);
    }
    // no load at all keeps the count 0
    ASSERT_TRUE(barra(FALSO, NULL, NULL));
    EXPECT_EQ(pendientes(), Bytes().u16(0xFE01).s + cuerpo_a_mano().s + Bytes().u16(0).s);
}

// The header without force points writes the code and 0; with points it
// writes the counter's total before it and advances the counter its
// element belongs to.
TEST_F(EscrituraBarra, LaCabeceraAvanzaLosContadoresDeEsfuerzos)
{
    fr_pon_contadores_esf(0, 100, 4);
    fr_pon_contadores_esf(1, 7, 12);
    EXPECT_EQ(fr_graba_cabecera_elem(&b, 0xFE01, 2, NULL, 5, FALSO, CIERTO, 1), 100);
    EXPECT_EQ(pendientes(), Bytes().u16(0xFE01).u16(2).i32(100).u16(1).u16(1).s);
    vacia();
    const double rel[2] = {0.25, 0.75};
    EXPECT_EQ(fr_graba_cabecera_elem(&b, 0xFE01, 2, rel, 5, CIERTO, CIERTO, 3), 110);   // 10 x 3 uses, general
    EXPECT_EQ(pendientes(), Bytes().u16(0xFE01).u16(2).i32(0x7FFFFFFF).ds({0.25, 0.75}).i32(110).u16(1).u16(3).s);
    vacia();
    EXPECT_EQ(fr_graba_cabecera_elem(&b, 0xFE01, 1, NULL, 5, CIERTO, FALSO, 1), 7);   // the sub-structure's pair
    vacia();
    uint32_t total = 0;
    uint16_t maximo = 0;
    fr_toma_contadores_esf(0, &total, &maximo);
    EXPECT_EQ(total, 140u);
    EXPECT_EQ(maximo, 10);
    fr_toma_contadores_esf(1, &total, &maximo);
    EXPECT_EQ(total, 12u);
    EXPECT_EQ(maximo, 12);
    EXPECT_EQ(fr_graba_cabecera_elem(&b, 0xFE01, 0, NULL, 5, CIERTO, FALSO, 1), 0);
    EXPECT_EQ(pendientes(), Bytes().u16(0xFE01).u16(0).s);
}

// Each check of the bar and its loads refuses with its text and writes
// nothing of what it refuses.
TEST_F(EscrituraBarra, LasComprobacionesRechazanConSuTexto)
{
    struct caso_t {
        const char *texto;
        std::function<BOOL(fr_buffer_t *)> f;
    };
    bahorzinc_t r;
    const double mucho = 1.006;
    const std::vector<caso_t> casos = {
        {"modulo_balasto >= 0.",
         [&](fr_buffer_t *) { return fr_barra_losa(&r, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0.2, 1, 1, 'S', 1, 1, 'S', 1, 1, -1); }},
        {"ancho_der_viga_flotante + ancho_izq_viga_flotante > 0.",
         [&](fr_buffer_t *) {
             return fr_barra_horz(&r, 'L', 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0.2, 1, 1, 'S', 1, 1, 'S', 1, 1, 10, 0, 0);
         }},
        {"barra->factRigidez * barra->factTor > 0.",
         [&](fr_buffer_t *x) {
             return fr_graba_barra_losa(x, 0, NULL, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0.2, 1, 0, 'S', 1, 1, 'S', 1, 1, 0,
                                        CIERTO, FALSO, 1);
         }},
        {"barra->def_a_cort == 'S' || barra->def_a_cort == 'N' || barra->def_a_cort == 'T'",
         [&](fr_buffer_t *x) {
             return fr_graba_barra_losa(x, 0, NULL, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0.2, 1, 1, 'X', 1, 1, 'S', 1, 1, 0,
                                        CIERTO, FALSO, 1);
         }},
        {"carga != 0. || momx != 0. || momy != 0.",
         [&](fr_buffer_t *x) {
             fr_inicio_cargas(x);
             const BOOL bien = fr_graba_carga_origen_simple(x, 0, NULL, 0, 0, 0);
             fr_fin_cargas(x);
             return bien;
         }},
        {"d >= 0. && d <= 100.",
         [&](fr_buffer_t *x) {
             fr_inicio_cargas(x);
             const BOOL bien = fr_graba_carga_extremo_simple(x, 0, &mucho, 1, 0, 0);
             fr_fin_cargas(x);
             return bien;
         }},
        {"esfuerzos_en_General == CIERTO",
         [&](fr_buffer_t *x) { return (BOOL)(fr_graba_cabecera_elem(x, 0xFE01, 1, NULL, 5, FALSO, FALSO, 1) >= 0); }},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.texto);
        BOOL bien = CIERTO;
        const auto textos = prueba_informes([&] { bien = c.f(&b); });
        EXPECT_FALSE(bien);
        ASSERT_EQ(textos.size(), 1u);
        EXPECT_NE(textos[0].find(c.texto), std::string::npos) << textos[0];
        // what was refused is not written: a list begun keeps only its count
        const std::string s = pendientes();
        EXPECT_TRUE(s.empty() || s == Bytes().u16(0).s) << s.size();
        vacia();
    }
}

// A body with 2 force points moved storey after storey: the first use
// leaves the position, turns the group's 3 uses into 1 and raises both
// heights; the second advances the position by 2 x 5.  A height out of
// (-1000, 1000), or ends at two heights, is refused and left as it was.
TEST_F(EscrituraBarra, LaCotaDeUnaBarraSubePlantaAPlanta)
{
    auto cuerpo = [](double zorg, double zext) {
        Bytes x;
        x.u16(2).i32(40).u16(1).u16(3).c('R').u8(0).ds({1, 2, zorg, 0, 0, 0, 4, 2, zext, 0, 0, 0});
        x.ds({3e6, 0.2, 1, 1}).c('S').ds({1, 1}).c('S').ds({0.3, 0.5}).ds({0, 0, 0});
        return x.s;
    };
    std::string s = cuerpo(-0.25, -0.25);
    std::vector<unsigned char> v(s.begin(), s.end());
    ASSERT_TRUE(fr_suma_cota_barra_horz(v.data(), v.size(), CIERTO, 3, 3.0));
    std::string t(v.begin(), v.end());
    std::string esperado = cuerpo(2.75, 2.75);
    esperado.replace(8, 2, Bytes().u16(1).s);
    EXPECT_EQ(t, esperado);
    ASSERT_TRUE(fr_suma_cota_barra_horz(v.data(), v.size(), FALSO, 3, 3.5));
    esperado = cuerpo(6.25, 6.25);
    esperado.replace(2, 4, Bytes().i32(50).s);
    esperado.replace(8, 2, Bytes().u16(1).s);
    EXPECT_EQ(std::string(v.begin(), v.end()), esperado);

    for (auto [zorg, zext, texto] : {std::tuple{2000., 2000., "zorg > -1000. && zorg < 1000."},
                                     std::tuple{1., 1.5, "zext == zorg"}}) {
        s = cuerpo(zorg, zext);
        v.assign(s.begin(), s.end());
        BOOL bien = CIERTO;
        const auto textos = prueba_informes([&] { bien = fr_suma_cota_barra_horz(v.data(), v.size(), CIERTO, 3, 1); });
        EXPECT_FALSE(bien);
        ASSERT_EQ(textos.size(), 1u);
        EXPECT_NE(textos[0].find(texto), std::string::npos) << textos[0];
        EXPECT_EQ(std::string(v.begin(), v.end()), s);
    }
    // the first use must find the group's uses, a later one 1
    s = cuerpo(0, 0);
    v.assign(s.begin(), s.end());
    const auto textos = prueba_informes([&] { EXPECT_FALSE(fr_suma_cota_barra_horz(v.data(), v.size(), FALSO, 3, 1)); });
    ASSERT_EQ(textos.size(), 1u);
    EXPECT_NE(textos[0].find("num_usos_elemento == 1"), std::string::npos);
}

}   // namespace
