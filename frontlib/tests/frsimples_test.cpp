// Tests of the floor part, 3D node and network kinds: each record written
// and read back equal against bytes built from its layout, the derived
// lengths, areas and resistances, the load rows and masses of the node and
// the floor part, the loads refused, the listings and the conductances of
// the network laws.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frbomba.h"
#include "frcable.h"
#include "frcongas.h"
#include "frelems.h"
#include "frnudo3d.h"
#include "frparte.h"
#include "frtubo.h"
#include "iterant.h"
#include "prueba_bytes.h"
#include "prueba_informes.h"
#include "velkspy.h"

#define MODULO_FUENTE "frsimples_test"

namespace {

// Three doubles back to back in the order x, y, z. The record bodies use it for single points, for
// both ends of an element and for offsets.
std::string pt(double x, double y, double z) { return f64(x) + f64(y) + f64(z); }

// Fixture with one buffer for both directions: carga fills the reading side, escritos empties the
// writing side. The tests build bytes with reg, decode them with lee and either free the result
// themselves or let vuelve write it back, compare and free it.
class Simples : public PruebaRegistro {
protected:
    void SetUp() override
    {
        // The base is set up first and, in TearDown, torn down last, so the buffer lives entirely
        // inside the base fixture's lifetime.
        PruebaRegistro::SetUp();
        fr_buffer_inicia(&b);
        fr_buffer_crea(&b, 65536, 'A');
    }
    void TearDown() override
    {
        fr_buffer_libera(&b);
        PruebaRegistro::TearDown();
    }
    // Replaces whatever was left to read and rewinds the position, so each call starts a fresh
    // record. The bytes must fit in buf_lect, since the copy does not check the length.
    void carga(const std::string &s)
    {
        memcpy(b.buf_lect, s.data(), s.size());
        b.bytes_leidos = (int32_t)s.size();
        b.posicion_lect = 0;
    }
    // Returns what was written since the last call and resets the count and the checksum. Without
    // the reset the next record would be appended to this one and the byte comparison would see
    // both.
    std::string escritos()
    {
        // The length is passed explicitly because records are full of zero bytes, at which a plain
        // C string would end.
        std::string s((const char *)b.buf_escr, (size_t)b.bytes_escr);
        b.bytes_escr = 0;
        b.checksum_escr = 0;
        return s;
    }
    // A typed record of `nevab` variables 1..nevab, no force points, its
    // body and its loads (each: hip, [permanence], data).
    static std::string reg(uint16_t tipo, uint16_t nevab, const std::string &cuerpo,
                                const std::vector<std::string> &cargas = {})
    {
        // The variable count precedes its list, and the same count and list come again below. For
        // nevab = 2 this gives 2, 1, 2 and then 2, 1, 2.
        std::string s = u16(nevab);
        for (uint16_t i = 1; i <= nevab; i++) s += u32(i);
        s += u16(nevab);   // the modified list, as the reader keeps it
        for (uint16_t i = 1; i <= nevab; i++) s += u32(i);
        // After the type code comes a zero, the number of force points. The load count is taken
        // from the list itself, so it cannot disagree with the loads appended after it.
        s += u16(FR_CODIGO_TIPO(tipo)) + u16(0) + cuerpo + u16((unsigned)cargas.size());
        for (const auto &c : cargas) s += c;
        return s;
    }
    // Reads the record with the arrays given; the decoded record stays in d.
    void lee(const std::string &s, uint16_t numhip, BOOL masas, datos_elem_t *d, double *estif = nullptr,
             double *eload = nullptr, double *emasa = nullptr, FILE *listado = nullptr, bool completo = true)
    {
        carga(s);
        // The arrays are attached after this call, so that initialising d cannot undo them. A null
        // array is how a test says it does not want that result.
        fr_inicia_datos_elem(d);
        d->estif = estif;
        d->eload = eload;
        d->emasa = emasa;
        // The listing flag is derived from the file pointer, so the two agree. The last option is
        // the fixture's red, null unless a test sets it before the call.
        fr_opciones_lectura_t op{109,  100,   numhip, masas, CIERTO, NULL, CIERTO, NULL, listado, listado != nullptr,
                                 FALSO, red};
        v = fr_lee_elemento(&b, &op, d);
        // A record must be consumed to its last byte, which catches a reader that skips or adds a
        // field. The test of refused loads passes false and makes no claim about where reading
        // ends.
        if (completo) {
            EXPECT_EQ(b.posicion_lect, b.bytes_leidos);
        }
    }
    // Written back from the decoded record: the same bytes.
    void vuelve(const std::string &s, datos_elem_t *d, uint16_t numhip, BOOL masas)
    {
        // numhip and masas must be those of the read, because with masses each load carries an
        // extra permanence byte and the lengths would differ. Both d and v are released here, so
        // the caller must read again before using them.
        EXPECT_EQ(fr_graba_elemento(&b, v, d, numhip, masas), (int32_t)s.size());
        EXPECT_EQ(escritos(), s);
        fr_libera_datos_elem(v, d);
        v = nullptr;
    }
    fr_buffer_t b;
    // Result of the last read. It has to go back to fr_libera_datos_elem together with the d of
    // the same read.
    vars_locel_t *v = nullptr;
    const fr_iteraciones_red_t *red = nullptr;   // the network store the reads give
};

TEST_F(Simples, CadaTipoSeGrabaComoSeLee)
{
    // After the two ends come roughness, manual length, diameter, viscosity, Reynolds limit and a
    // percentage added to the length. A manual length of 0 means that the distance between the
    // ends is used.
    const std::string tubo = pt(0, 0, 0) + pt(3, 4, 0) + f64(1e-4) + f64(0) + f64(0.1) + f64(1e-6) + f64(2300) + f64(10);
    const std::string bomba = pt(0, 0, 0) + pt(0, 0, 2) + f64(30) + f64(2);
    const std::string cable = pt(0, 0, 0) + pt(10, 0, 0) + f64(0.018) + f64(0) + f64(2.5) + f64(0) + f64(7) + f64(0) +
                              f64(0.8) + "T" + u16(2) + f64(16) + f64(5);
    const std::string gas = pt(0, 0, 0) + pt(0, 100, 0) + f64(1.05) + f64(0.6) + f64(0) + f64(23200) + f64(48600) +
                            f64(0.05) + f64(0);
    // Each load is its hypothesis, its code and its values. The hypotheses used are 0 and 1, hence
    // the count of 2 given to the reads and writes below.
    const struct {
        uint16_t tipo, nevab;
        std::string cuerpo, carga;
    } casos[] = {
        {FR_PARTE, 3, pt(0, 0, 3), u16(0) + u16(0x0401) + f64(5) + f64(2)},
        {FR_NUDO3D, 6, pt(2, 3, 0) + pt(0, 0, 0), u16(1) + u16(0x0A01) + f64(-10) + f64(1) + f64(2) + f64(3) + f64(4) + f64(5) + f64(6) + f64(7) + f64(8)},
        {FR_TUBO, 2, tubo, u16(1) + u16(0x0603) + f64(0.25)},
        {FR_BOMBA, 2, bomba, u16(0) + u16(0x0702) + f64(-1)},
        {FR_CABLE, 2, cable, u16(0) + u16(0x0803) + f64(3)},
        {FR_CONGAS, 2, gas, u16(1) + u16(0x0902) + f64(0.5)},
    };
    for (const auto &c : casos) {
        // The load goes in twice, so that reader and writer must also step correctly from the end
        // of one load to the start of the next.
        const std::string s = reg(c.tipo, c.nevab, c.cuerpo, {c.carga, c.carga});
        datos_elem_t d{};
        lee(s, 2, FALSO, &d);
        EXPECT_EQ(d.tipo, FR_CODIGO_TIPO(c.tipo));
        ASSERT_EQ(d.num_cargas, 2) << c.tipo;
        vuelve(s, &d, 2, FALSO);
        // Only these two kinds are tried with masses; the pipe, for one, reports a load read with
        // them. The byte goes in after the two of the hypothesis and is a percentage: 100 decodes
        // to a coefPerm of 1.0.
        if (c.tipo == FR_PARTE || c.tipo == FR_NUDO3D) {
            // with masses: the permanence byte follows each hypothesis
            const std::string m = reg(c.tipo, c.nevab, c.cuerpo,
                                           {c.carga.substr(0, 2) + std::string(1, (char)100) + c.carga.substr(2)});
            lee(m, 2, CIERTO, &d);
            EXPECT_EQ(d.datosCargas[0].coefPerm, 1.0);
            vuelve(m, &d, 2, CIERTO);
        }
    }
    EXPECT_EQ(registro(), "");
}

TEST_F(Simples, LongitudesAreasYResistenciasDerivadas)
{
    const auto tubo = [&](double manual) {
        datos_elem_t d{};
        lee(reg(FR_TUBO, 2, pt(0, 0, 0) + pt(3, 4, 0) + f64(0) + f64(manual) + f64(0.1) + f64(1e-6) + f64(0) + f64(10)),
            1, FALSO, &d);
        // Copied by value because the record belongs to d and is released on the next line; a
        // pointer to it would dangle.
        const frtubo_t t = *(frtubo_t *)d.registro;
        fr_libera_datos_elem(v, &d);
        return t;
    };
    // The ends are 5 apart and the last value adds 10 percent: 5 x 1.1 = 5.5. A manual length of 8
    // replaces the distance but still gets the percentage: 8 x 1.1 = 8.8.
    EXPECT_DOUBLE_EQ(tubo(0).longitud_resistente, 5.5);
    EXPECT_DOUBLE_EQ(tubo(8).longitud_resistente, 8.8);
    EXPECT_NEAR(tubo(0).area_interior, 0.0078539816, 1e-10);

    const auto cable = [&](double R, double X) {
        datos_elem_t d{};
        lee(reg(FR_CABLE, 2, pt(0, 0, 0) + pt(1, 0, 0) + f64(0.018) + f64(0) + f64(2.5) + f64(R) + f64(0) + f64(X) +
                                      f64(1) + "M" + u16(2) + f64(0) + f64(0)),
            1, FALSO, &d);
        const frcable_t c = *(frcable_t *)d.registro;
        fr_libera_datos_elem(v, &d);
        return c;
    };
    // With R = 0 the resistance is derived from resistivity and section and shared by the 2
    // conductors: 0.018 / 2.5 / 2 = 0.0036. The reactance given is then dropped; with R = 0.5 both
    // given values are used and halved, to 0.25 and 0.05.
    EXPECT_DOUBLE_EQ(cable(0, 0.3).resistencia, 0.0036);
    EXPECT_EQ(cable(0, 0.3).reactancia, 0.0);
    EXPECT_DOUBLE_EQ(cable(0.5, 0.1).resistencia, 0.25);
    EXPECT_DOUBLE_EQ(cable(0.5, 0.1).reactancia, 0.05);

    // a gas pipe whose ends coincide takes its manual length, after the report
    ignora_informes();
    datos_elem_t d{};
    lee(reg(FR_CONGAS, 2, pt(1, 1, 1) + pt(1, 1, 1) + f64(1.05) + f64(0.6) + f64(2) + f64(1) + f64(1) + f64(0.05) + f64(10)),
        1, FALSO, &d);
    // The manual length of 2 plus 10 percent gives 2.2, even though the distance between the ends
    // is zero.
    EXPECT_DOUBLE_EQ(((frcongas_t *)d.registro)->longitud_resistente, 2.2);
    EXPECT_EQ(informes("*longitud_resistente > .0000001"), 1);
    // and the writer refuses it: its reader would report it
    EXPECT_EQ(fr_graba_elemento(&b, v, &d, 1, FALSO), -1);
    fr_libera_datos_elem(v, &d);
}

TEST_F(Simples, FilasDeCargaYMasasDelNudoYLaParte)
{
    // Reads one node at (2, 3, 0) under a single fully permanent load and hands back its load row
    // and its packed masses. Six variables give 6 x 7 / 2 = 21 packed entries.
    const auto nudo = [&](double N, double Qx, double ey, std::vector<double> *fila, std::vector<double> *masa) {
        const std::string c = u16(0) + std::string(1, (char)100) + u16(0x0A01) + f64(N) + f64(0) + f64(0) + f64(Qx) +
                              f64(0) + f64(0) + f64(0) + f64(ey) + f64(0);
        fila->assign(6, 0.0);
        masa->assign(21, 0.0);
        // Filled with 9 so that the zeros expected below can only come from the reader: a node
        // adds no stiffness, but its array must still be cleared.
        std::vector<double> k(21, 9.0);
        datos_elem_t d{};
        lee(reg(FR_NUDO3D, 6, pt(2, 3, 0) + pt(0, 0, 0), {c}), 1, CIERTO, &d, k.data(), fila->data(), masa->data());
        EXPECT_EQ(k, std::vector<double>(21, 0.0));
        fr_libera_datos_elem(v, &d);
    };
    std::vector<double> fila, m;
    // A vertical load of -10 points down and becomes a mass of 10 / 9.81 on the three
    // translations. Its offset from the origin at (2, 3) couples it with the rotation about the
    // vertical: -3 m and 2 m, and m (4 + 9) = 13 m on the diagonal.
    nudo(-10, 0, 0, &fila, &m);
    EXPECT_EQ(fila, (std::vector<double>{0, 0, -10, 0, 0, 0}));
    const double masa = 10 / 9.81;
    EXPECT_NEAR(masa, 1.019367992, 1e-9);
    // (i, j), i >= j, at i(i + 1)/2 + j
    EXPECT_DOUBLE_EQ(m[0], masa);
    EXPECT_DOUBLE_EQ(m[2], masa);
    EXPECT_DOUBLE_EQ(m[5], masa);
    EXPECT_DOUBLE_EQ(m[15], -masa * 3);
    EXPECT_DOUBLE_EQ(m[16], masa * 2);
    EXPECT_DOUBLE_EQ(m[20], masa * 13);
    // The horizontal load turns about the global origin with the arm y + ey = 3 + 0.5, which gives
    // the moment -3.5.
    nudo(0, 1, 0.5, &fila, &m);
    EXPECT_EQ(fila, (std::vector<double>{1, 0, 0, 0, 0, -3.5}));

    // The row is force X, force Y and moment. A force X of 5 at distance 2 gives -5 x 2 = -10, and
    // force Y gives +10. With the part at y = 1 the arm grows to 3 and the moment to -15, besides
    // the report; an unknown code leaves the row at zero.
    const struct {
        double x, y;
        std::string carga;
        std::vector<double> fila;
        const char *informe;
    } partes[] = {
        {0, 0, u16(0x0401) + f64(5) + f64(2), {5, 0, -10}, ""},
        {0, 0, u16(0x0402) + f64(5) + f64(2), {0, 5, 10}, ""},
        {0, 0, u16(0x0403) + f64(7), {0, 0, 7}, ""},
        {0, 1, u16(0x0401) + f64(5) + f64(2), {5, 0, -15}, "parte->y == 0."},
        {0, 0, u16(0x0404) + f64(5), {0, 0, 0}, "Tipo de carga en parte de planta desconocida"},
    };
    for (const auto &p : partes) {
        // The stiffness starts at 1 to show that the reader clears it; three variables take 6
        // packed entries.
        std::vector<double> f(3, 0.0), k(6, 1.0);
        datos_elem_t d{};
        const auto cajas = prueba_informes([&] {
            // Read without lee, so nothing is claimed here about how much of the record was
            // consumed. The fifth option is also FALSO, where lee gives CIERTO.
            carga(reg(FR_PARTE, 3, pt(p.x, p.y, 0), {u16(0) + p.carga}));
            fr_inicia_datos_elem(&d);
            d.estif = k.data();
            d.eload = f.data();
            fr_opciones_lectura_t op{109, 100, 1, FALSO, FALSO, NULL, CIERTO, NULL, NULL, FALSO, FALSO, NULL};
            v = fr_lee_elemento(&b, &op, &d);
        });
        EXPECT_EQ(f, p.fila) << p.informe;
        EXPECT_EQ(k, std::vector<double>(6, 0.0));
        // An empty expected text means no report at all; otherwise there must be exactly one,
        // containing that text.
        if (*p.informe == '\0') {
            EXPECT_TRUE(cajas.empty());
        } else {
            ASSERT_EQ(cajas.size(), 1u) << p.informe;
            EXPECT_NE(cajas[0].find(p.informe), std::string::npos) << cajas[0];
        }
        fr_libera_datos_elem(v, &d);
    }
}

TEST_F(Simples, CargasDeRedRehusadas)
{
    // One load per reason for refusal: a consumption of zero, a code the pipe does not know, a
    // load read with masses, and a permanence of 101 percent, which decodes above 1.
    const struct {
        std::string carga;
        BOOL masas;
        const char *informe;
    } casos[] = {
        {u16(0) + u16(0x0602) + f64(0), FALSO, "fabs(consumo) > 0."},
        {u16(0) + u16(0x0604) + f64(1), FALSO, "Tipo de carga desconocida"},
        {u16(0) + std::string(1, (char)100) + u16(0x0602) + f64(1), CIERTO, "!anadin"},
        {u16(0) + std::string(1, (char)101) + u16(0x0602) + f64(1), CIERTO, "coefPerm >= 0. && coefPerm <= 1."},
    };
    const std::string cuerpo = pt(0, 0, 0) + pt(3, 4, 0) + f64(0) + f64(0) + f64(0.1) + f64(1e-6) + f64(0) + f64(0);
    for (const auto &c : casos) {
        datos_elem_t d{};
        const auto cajas = prueba_informes(
            [&] { lee(reg(FR_TUBO, 2, cuerpo, {c.carga}), 1, c.masas, &d, nullptr, nullptr, nullptr, nullptr, false); });
        // The reports are joined before searching, so a load may raise several as long as the
        // expected one is among them.
        std::string todas;
        for (const auto &t : cajas) todas += t + "\n";
        EXPECT_NE(todas.find(c.informe), std::string::npos) << todas;
        fr_libera_datos_elem(v, &d);
    }
    // the consumptions go to the end they name
    std::vector<double> fila(2, 0.0);
    datos_elem_t d{};
    lee(reg(FR_TUBO, 2, cuerpo, {u16(0) + u16(0x0602) + f64(1.5), u16(0) + u16(0x0603) + f64(-2)}), 1, FALSO, &d,
        nullptr, fila.data());
    // Code 0x0602 loads the first end and 0x0603 the second, each with its sign kept.
    EXPECT_EQ(fila, (std::vector<double>{1.5, -2}));
    // a load its reader would refuse is not written
    d.datosCargas[0].valores[0] = 0.0;
    EXPECT_EQ(fr_graba_elemento(&b, v, &d, 1, FALSO), -1);
    // A refusal must leave no partial record behind, or the next one written would follow stray
    // bytes.
    EXPECT_EQ(b.bytes_escr, 0);
    fr_libera_datos_elem(v, &d);
}

TEST_F(Simples, ListadosDeLosRegistros)
{
    char *texto = nullptr;
    size_t tam = 0;
    // The stream updates texto and tam on a flush or close, so the file is closed before they are
    // compared. The buffer belongs to the test, which frees it.
    FILE *f = open_memstream(&texto, &tam);
    datos_elem_t d{};
    lee(reg(FR_PARTE, 3, pt(0, 0, 0), {u16(1) + u16(0x0402) + f64(5) + f64(2)}), 2, FALSO, &d, nullptr, nullptr,
        nullptr, f);
    fr_libera_datos_elem(v, &d);
    fclose(f);
    EXPECT_EQ(std::string(texto, tam), "Num Puntos Esf: 0\r\n"
                                       "Parte de planta: (  0.0000,   0.0000,   0.0000)\r\n"
                                       "1 cargas sobre el elemento:\r\n"
                                       "C 0: Hip 1 => Carga en direccion Y en parte de planta: 5  (2)\r\n");
    free(texto);

    // a moved use of a slab: four lines
    f = open_memstream(&texto, &tam);
    // Built by hand because a use of a substructure does not have the layout that reg writes: its
    // list of modified variables is empty and no load count follows. The 2 and the 900 are the
    // substructure number and the variable total in the listing.
    std::string s = u16(1) + u32(1) + u16(0) + u16(0xFFFD) + u16(2) + u32(900) + u16(1) + u16(SST_LOSA) + f64(1) +
                    pt(1.5, -2, 3.25);
    carga(s);
    fr_inicia_datos_elem(&d);
    fr_opciones_lectura_t op{109, 100, 1, FALSO, FALSO, NULL, CIERTO, NULL, f, CIERTO, FALSO, NULL};
    v = fr_lee_elemento(&b, &op, &d);
    fr_libera_datos_elem(v, &d);
    fclose(f);
    EXPECT_EQ(std::string(texto, tam), "Uso 1 de la subestructura 2\r\n"
                                       "\tTipo=Losa\r\n"
                                       "\tNumVarTotal=900\r\n"
                                       "\tOffset=(  1.50000000,  -2.00000000,   3.25000000)\r\n");
    free(texto);
}

TEST_F(Simples, ConductanciasDeLasRedes)
{
    // gas, linear regime and quadratic regime
    EXPECT_NEAR(frcongas_factor_renouard(1.05, 0.6, 23200, 48600, 100, 0.05), 0.0090074905, 1e-10);
    // Iteration 0 has no previous pressures, so null pointers are accepted and the conductance
    // depends on the data of the pipe alone.
    EXPECT_NEAR(frcongas_coef_rigidez(1.05, 0.6, 23200, 48600, 100, 0.05, 0, NULL, NULL), 103.6086779, 1e-6);
    double po = 1.04, pe = 1.00;
    const double k = frcongas_coef_rigidez(1.05, 0.6, 23200, 48600, 100, 0.05, 1, &po, &pe);
    EXPECT_NEAR(k, 56.71333, 1e-4);
    // The conductance is a secant: times the pressure drop it must return the flow of drop =
    // factor x Q^1.82. Here Q = (0.04 / 0.0090075)^(1/1.82) = 2.2685, and 2.2685 / 0.04 = 56.713.
    EXPECT_NEAR(k * (po - pe), pow((po - pe) / 0.0090074905, 1 / 1.82), 1e-6);
    EXPECT_NEAR(frcongas_factor_renouard(2, 0.6, 23200, 48600, 100, 0.05), 0.0188691396, 1e-10);
    EXPECT_NEAR(frcongas_coef_rigidez(2, 0.6, 23200, 48600, 100, 0.05, 0, NULL, NULL), 110.57607, 1e-4);
    po = 2.0, pe = 1.9;
    // In the quadratic regime the law holds for the difference of squares, 4 - 3.61 = 0.39, which
    // gives Q = 5.2808. The conductance is still the flow over the plain drop: 5.2808 / 0.1 =
    // 52.808.
    EXPECT_NEAR(frcongas_coef_rigidez(2, 0.6, 23200, 48600, 100, 0.05, 1, &po, &pe), 52.80793, 1e-4);
    // 1.113 is still linear, 1.2 quadratic
    EXPECT_EQ(frcongas_factor_renouard(1.113, 1, 1, 2, 1, 1), frcongas_factor_renouard(1.113, 1, 1, 1, 1, 1));
    // The fourth argument is the coefficient of the quadratic regime: doubling it doubles the
    // factor here, while below the limit it has no effect because the third is used.
    EXPECT_EQ(frcongas_factor_renouard(1.2, 1, 1, 2, 1, 1), 2 * frcongas_factor_renouard(1.2, 1, 1, 1, 1, 1));

    // cable, three-phase and single-phase
    EXPECT_NEAR(frcable_rigidez(0.5, 0.1, 100, 0.8, 'T', 1), 0.0125510928, 1e-10);
    // With cos 0.8 and sin 0.6, R cos + X sin = 0.4 + 0.06 = 0.46. Single-phase counts the way out
    // and back, 1 / (2 x 100 x 0.46) = 0.01087; three-phase has the square root of 3 in place of
    // the 2.
    EXPECT_NEAR(frcable_rigidez(0.5, 0.1, 100, 0.8, 'M', 1), 0.0108695652, 1e-10);
    ignora_informes();
    frcable_rigidez(0.5, 0.1, 100, 1.2, 'T', 1);
    EXPECT_EQ(informes("(cos_phi >= -1) && (cos_phi <= 1)"), 1);
    frcable_rigidez(0, 0, 100, 0.8, 'T', 1);
    EXPECT_EQ(informes("(resistencia > 0.) || (reactancia > 0.)"), 1);

    // pump
    EXPECT_NEAR(frbomba_rigidez(30, 2, 0, NULL, NULL, NULL, NULL), 3.80788655, 1e-8);
    double ho = 0, he = 10;
    // The flow satisfies head = 30 - 2 Q^2, so a head of 10 gives Q = sqrt(20 / 2) = 3.1623 and a
    // conductance of Q / 10. Iteration 0 works as if the head were 1: sqrt(29 / 2) = 3.8079.
    EXPECT_NEAR(frbomba_rigidez(30, 2, 1, &ho, &he, NULL, NULL), 0.316227766, 1e-9);

    // water pipe: the first iteration (f = 0.01) and the Hagen-Poiseuille
    // conductance of a head difference below 0.00005
    const double A = M_PI * 0.01 / 4;
    // A head loss of 1 is assumed: v = sqrt(2 x 9.81 x 0.1 / (0.01 x 100)) = 1.4007, and times the
    // area this is 0.0110012.
    EXPECT_NEAR(frtubo_rigidez(A, 0.1, 100, 0.0001, 0.001, 1000, 2000, 0, NULL, NULL, NULL, NULL), 0.0110011828,
                1e-10);
    double h1 = 5.0, h2 = 5.00004, h0 = 0;
    // The difference is 0.00004 and the kinematic viscosity 0.001 / 1000 = 1e-6, so the value is
    // pi x 9.81 x 0.1^4 / (128 x 1e-6 x 100) = 0.24077. Being laminar, it does not depend on the
    // head.
    EXPECT_NEAR(frtubo_rigidez(A, 0.1, 100, 0.0001, 0.001, 1000, 2000, 2, &h1, &h2, &h0, &h0), 0.2407736, 1e-7);
    double ep[3];
    frtubo_estif(A, 0.1, 100, 0.0001, 0.001, 1000, 2000, 0, NULL, NULL, NULL, NULL, ep);
    EXPECT_NEAR(ep[0], 0.0110011828, 1e-10);
    // The packed 2 x 2 matrix is k, -k, k: equal heads at both ends give no flow.
    EXPECT_EQ(ep[1], -ep[0]);
    EXPECT_EQ(ep[2], ep[0]);
    // the friction factors
    EXPECT_NEAR(frtubo_factor_explicito(1e5, 0.001), 0.0223424, 1e-7);
    const double fc = frtubo_factor_punto_fijo(1e5, 0.001);
    EXPECT_NEAR(fc, 0.0221745, 1e-7);
    EXPECT_NEAR(1 / sqrt(fc), -2 * log10(0.001 / 3.7 + 2.51 / (1e5 * sqrt(fc))), 1e-8);   // Colebrook-White
    for (double Re : {50.0, 3000.0, 1e6}) {   // bisection below Re 100, fixed point above
        const double f = frtubo_factor_colebrook(Re, 0.001);
        EXPECT_NEAR(1 / sqrt(f), -2 * log10(0.001 / 3.7 + 2.51 / (Re * sqrt(f))), 1e-6) << Re;
    }
    // At a Reynolds number this low the result is that of the explicit formula, which is why the
    // loop above starts at 50.
    EXPECT_DOUBLE_EQ(frtubo_factor_colebrook(5.0, 0.001), frtubo_factor_explicito(5.0, 0.001));
    // the flow of a head loss by the regime that fits: turbulent obeys
    // Darcy-Weisbach with the Colebrook factor of its own Reynolds number,
    // laminar Hagen-Poiseuille (water, nu 1e-6; D 0.1, L 100)
    {
        const double D = 0.1, L = 100, nu = 1e-6;
        const double h = 2.0, C = frtubo_conductancia_turbulenta(h, A, D, L, 0.0001, 1000, nu, 2000);
        // The coefficient multiplies the square root of the head loss, not the loss itself. Inside
        // this block v is the velocity and hides the fixture's member.
        const double Q = C * sqrt(h), v = Q / A, Re = v * D / nu;
        EXPECT_GT(Re, 2000);
        const double f = frtubo_factor_colebrook(Re, 0.001);
        EXPECT_NEAR(f * L / D * v * v / (2 * 9.81), h, 1e-4 * h);
        // The coefficient keeps the square root form in the laminar regime too, although the flow
        // is then proportional to hl; it therefore holds only for the head loss it was computed
        // with.
        const double hl = 2e-5, Cl = frtubo_conductancia_turbulenta(hl, A, D, L, 0.0001, 1000, nu, 2000);
        const double Ql = Cl * sqrt(hl);
        EXPECT_LE(Ql / A * D / nu, 2000);
        EXPECT_NEAR(Ql, M_PI * 9.81 * pow(D, 4) * hl / (128 * nu * L), 1e-5 * Ql);
    }
    // Searched by name because the log already holds the reports provoked on purpose by the cable
    // calls above.
    EXPECT_EQ(registro().find("frtubo"), std::string::npos) << "no check of the pipe failed";

    // the pipe's, the pump's and the gas pipe's records take their previous
    // values from the store the reader is given: iteration 0 (no slot), then
    // iteration 1 with the last values 102 and 105 kept in memory
    {
        // The log is not empty by now, so the check at the end compares it with this copy.
        const std::string antes = registro();
        const std::string tubo = pt(0, 0, 0) + pt(100, 0, 0) + f64(0.0001) + f64(0) + f64(0.1) + f64(1e-6) +
                                 f64(2000) + f64(0);
        const std::string bomba = pt(0, 0, 0) + pt(1, 0, 0) + f64(30) + f64(2);
        const std::string gas = pt(0, 0, 0) + pt(100, 0, 0) + f64(1.05) + f64(0.6) + f64(0) + f64(23200) +
                                f64(48600) + f64(0.05) + f64(0);
        const double h1[] = {102}, h2[] = {105};
        // The keys 1 and 2 match the variable numbers that reg writes into each record.
        const iter_valores_t memoria[] = {{1, h1}, {2, h2}};
        // The head loss is 105 - 102 = 3, the same values that memoria holds.
        const double A = M_PI * 0.01 / 4, dh = 3.0;
        const double ho = 102, he = 105;
        // k0 repeats the results of the direct calls above and k1 is computed with the stored
        // values. For the pipe Q = C sqrt(dh), so the conductance Q / dh is C / sqrt(dh).
        const struct {
            uint16_t tipo;
            std::string cuerpo;
            double k0, k1;
        } casos[] = {
            {FR_TUBO, tubo, 0.0110011828,
             frtubo_conductancia_turbulenta(dh, A, 0.1, 100, 0.0001, 1000, 1e-6, 2000) / sqrt(dh)},
            {FR_BOMBA, bomba, 3.80788655, frbomba_rigidez(30, 2, 1, &ho, &he, NULL, NULL)},
            {FR_CONGAS, gas, 103.6086779, frcongas_coef_rigidez(1.05, 0.6, 23200, 48600, 100, 0.05, 1, &ho, &he)},
        };
        for (const auto &c : casos) {
            SCOPED_TRACE(c.tipo);
            for (uint16_t it : {0, 1}) {
                // the last iteration's file is there; the values in memory win over it
                FILE *ficheros[2] = {NULL, it == 1 ? tmpfile() : NULL};
                // The temporary file is empty, so the expected conductance can only come from the
                // values in memory.
                iter_ant_t s{2, it, 2, 0, ficheros, NULL, 0};
                const fr_iteraciones_red_t r{&s, 10, 2, memoria};
                // red points to a local of this turn and must be null again before the turn ends,
                // or a later read would follow a dangling pointer.
                red = &r;
                // Filled with -1, a value no conductance here takes, so an entry left unwritten
                // shows up.
                double k[3] = {-1, -1, -1};
                datos_elem_t d{};
                lee(reg(c.tipo, 2, c.cuerpo), 1, FALSO, &d, k);
                EXPECT_NEAR(k[0], it == 0 ? c.k0 : c.k1, 1e-7 * k[0]);
                EXPECT_EQ(k[1], -k[0]);
                fr_libera_datos_elem(v, &d);
                v = nullptr;
                // The store lets go of its element before the file it refers to is closed; closing
                // a temporary file also deletes it.
                iterant_libera_elemento(&s);
                if (ficheros[1] != NULL) fclose(ficheros[1]);
                red = nullptr;
            }
        }
        EXPECT_EQ(registro(), antes) << "no check failed";
    }

    // the cable's record gives its stiffness packed
    double estif[3];
    datos_elem_t d{};
    lee(reg(FR_CABLE, 2, pt(0, 0, 0) + pt(100, 0, 0) + f64(0) + f64(0) + f64(0) + f64(0.5) + f64(0) + f64(0.1) +
                                  f64(0.8) + "T" + u16(1) + f64(0) + f64(0)),
        1, FALSO, &d, estif);
    // The same value as the direct three-phase call: the given R of 0.5 is used, so the zero
    // resistivity and section in the record do not matter.
    EXPECT_NEAR(estif[0], 0.0125510928, 1e-10);
    EXPECT_EQ(estif[1], -estif[0]);
    EXPECT_EQ(estif[2], estif[0]);
    fr_libera_datos_elem(v, &d);
}

}  // namespace
