// Tests of the record frame: explicit-matrix, null and use records written
// and read back equal, the byte count of an explicit-matrix record, the
// location vectors of old and new versions, the refusal of a record longer
// than the readers' buffer, and the separation check.
#include "frelems.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "prueba_informes.h"
#include "velkspy.h"

#define MODULO_FUENTE "frelems_test"

namespace {

// Each test writes a record into b's write side, calls carga() to turn it into the input, and
// reads it back from the same buffer. The order is write, carga, read, because the reader sees
// nothing until carga has moved the bytes across.
class Marco : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        fr_buffer_inicia(&b);
        fr_buffer_crea(&b, 65536, 'A');
    }
    void TearDown() override
    {
        // The buffer goes first and the base class last, the reverse of SetUp.
        fr_buffer_libera(&b);
        PruebaRegistro::TearDown();
    }
    // The pending written bytes become the record read next.
    std::string carga()
    {
        // The length is given explicitly because a record holds zero bytes, which would cut a
        // plain C string short.
        std::string s((const char *)b.buf_escr, (size_t)b.bytes_escr);
        memcpy(b.buf_lect, b.buf_escr, (size_t)b.bytes_escr);
        b.bytes_leidos = b.bytes_escr;
        b.posicion_lect = 0;
        // Without this reset the next record would be appended to this one, and the next carga()
        // would return both. The checksum restarts with the empty buffer.
        b.bytes_escr = 0;
        b.checksum_escr = 0;
        return s;
    }
    // Builds a location vector by adding the variables one by one, signs included. The caller owns
    // the result and releases it with locel_libera.
    vars_locel_t *vars(std::vector<int32_t> l)
    {
        vars_locel_t *v = locel_crea();
        for (int32_t x : l) fr_vars_anyade_gdl(v, x);
        return v;
    }
    fr_buffer_t b;
};

TEST_F(Marco, ElRegistroDeMatricesExplicitasOcupaLoQueDice)
{
    vars_locel_t *v = vars({1, 2, 3, 4});
    // Four variables need 4 * 5 / 2 = 10 doubles for a packed symmetric matrix, and two hypotheses
    // of four loads need 8.
    double k[10], q[8], m[10];
    for (int i = 0; i < 10; i++) k[i] = 1.0 + i, m[i] = 0.5 * i;
    // The second hypothesis, q[4] to q[7], is all zeros, and the size check below shows that its
    // row is still stored in full.
    for (int i = 0; i < 8; i++) q[i] = i < 4 ? -1.0 - i : 0.0;
    datos_elem_t d{};
    fr_inicia_datos_elem(&d);
    d.tipo = FR_ELEM_MATRICES;
    d.estif = k;
    d.eload = q;
    d.emasa = m;
    const int32_t tam = fr_graba_elemento(&b, v, &d, 2, CIERTO);
    const std::string bytes = carga();
    // after the type code: 80 + 2 + 32 + 2 + 32 + 2 + 80, both load rows written
    EXPECT_EQ(tam, (int32_t)bytes.size());
    // The location vector takes 2 + 16 + 2 = 20 bytes, its last 2 being the zero count of the
    // modified list. The type code brings it to 22, the stiffness to 102, the two load rows with
    // their markers to 136 and 170, and the masses with theirs to 252.
    EXPECT_EQ(bytes.size(), 2u + 16 + 2 + 2 + 80 + 2 + 32 + 2 + 32 + 2 + 80);

    double k2[10], q2[8], m2[10];
    datos_elem_t e{};
    e.estif = k2;
    e.eload = q2;
    e.emasa = m2;
    // Version, hypothesis count and mass flag must agree with what was written, since they decide
    // which blocks the record holds.
    fr_opciones_lectura_t op{109, 10, 2, CIERTO, FALSO, NULL, CIERTO, NULL, NULL, FALSO, FALSO, NULL};
    vars_locel_t *w = fr_lee_elemento(&b, &op, &e);
    // Ending exactly at the last byte shows that the reader skipped nothing and left nothing, so a
    // following record would start in the right place.
    EXPECT_EQ(b.posicion_lect, b.bytes_leidos);
    EXPECT_EQ(e.tipo, FR_ELEM_MATRICES);
    EXPECT_EQ(std::vector<double>(k2, k2 + 10), std::vector<double>(k, k + 10));
    EXPECT_EQ(std::vector<double>(q2, q2 + 8), std::vector<double>(q, q + 8));
    EXPECT_EQ(std::vector<double>(m2, m2 + 10), std::vector<double>(m, m + 10));
    fr_libera_datos_elem(w, &e);

    // the 198-byte form: the second hypothesis' marker 0, read without arrays
    std::string s = bytes.substr(0, 22) + bytes.substr(22, 80) + bytes.substr(102, 34) +
                    std::string("\0\0", 2) + bytes.substr(170, 82);
    // Dropping the 32 bytes of the zero row turns 252 into 220, and the first 22 are the location
    // vector and type code.
    EXPECT_EQ(s.size() - 22, 198u);
    memcpy(b.buf_lect, s.data(), s.size());
    b.bytes_leidos = (int32_t)s.size();
    b.posicion_lect = 0;
    // Zero initialisation leaves the matrix pointers null, yet the reader must still advance past
    // their data to reach the end of the record.
    datos_elem_t f{};
    w = fr_lee_elemento(&b, &op, &f);
    EXPECT_EQ(b.posicion_lect, b.bytes_leidos);
    fr_libera_datos_elem(w, &f);
    locel_libera(v);
    EXPECT_EQ(registro(), "");
}

TEST_F(Marco, LosUsosDeSubestructuraSeLeenIgual)
{
    for (BOOL movido : {FALSO, CIERTO}) {
        vars_locel_t *v = vars({4, 5, 6});
        datos_elem_t d{};
        fr_inicia_datos_elem(&d);
        d.tipo = FR_USO_SST;
        d.usoSST = {2, 900, 1, SST_LOSA, {1.0, 0.5, -2.0}, (uint16_t)movido, 1.5, -2.0, 3.25};
        if (!movido) d.usoSST.x = d.usoSST.y = d.usoSST.z = 0;
        ASSERT_GT(fr_graba_elemento(&b, v, &d, 3, FALSO), 0);
        const std::string bytes = carga();
        // Three variables make a location vector of 2 + 12 + 2 = 16 bytes, so byte 16 is the first
        // of the type code. Moved and unmoved uses have different codes.
        EXPECT_EQ((unsigned char)bytes[16], movido ? 0xFD : 0xFE);
        datos_elem_t e{};
        fr_opciones_lectura_t op{109, 10, 3, FALSO, FALSO, NULL, CIERTO, NULL, NULL, FALSO, FALSO, NULL};
        vars_locel_t *w = fr_lee_elemento(&b, &op, &e);
        EXPECT_EQ(e.tipo, FR_USO_SST);
        EXPECT_EQ(e.usoSST.sst, 2);
        EXPECT_EQ(e.usoSST.NumVarTotal, 900u);
        EXPECT_EQ(e.usoSST.uso, 1);
        EXPECT_EQ(e.usoSST.tipo, (uint32_t)SST_LOSA);
        EXPECT_EQ(e.usoSST.coef[2], -2.0);
        EXPECT_EQ(e.usoSST.desplazado, movido);
        EXPECT_EQ(e.usoSST.x, movido ? 1.5 : 0.0);
        EXPECT_EQ(b.posicion_lect, b.bytes_leidos);
        fr_libera_datos_elem(w, &e);
        locel_libera(v);
    }
    EXPECT_EQ(registro(), "");
}

TEST_F(Marco, UnUsoAmpliaLosLimitesConLosDeSuSubestructura)
{
    // substructure 2 spans (0,0,0)-(4,3,2); its use moved by (10, -5, 1)
    // widens the model limits to (10,-5,1)-(14,-2,3), the unmoved use to
    // its own limits; without front_lim the substructures' limits are reported.
    const front_lim_t sst[2] = {{-1, -1, -1, 1, 1, 1}, {0, 0, 0, 4, 3, 2}};
    struct {
        BOOL movido;
        BOOL con_lim;
        front_lim_t esperado;
        const char *informe;
    } casos[] = {
        {CIERTO, CIERTO, {5, -5, 0.5, 14, 1, 3}, ""},
        {FALSO, CIERTO, {0, 0, 0, 6, 3, 2}, ""},
        {FALSO, FALSO, {}, "front_lim_SST == NULL"},
    };
    for (const auto &c : casos) {
        vars_locel_t *v = vars({4, 5, 6});
        datos_elem_t d{};
        fr_inicia_datos_elem(&d);
        d.tipo = FR_USO_SST;
        // Substructure numbers start at 1, so use of number 2 takes its limits from sst[1]. The
        // different box in sst[0] would expose an index that is off by one.
        d.usoSST = {2, 900, 1, SST_PANTALLA, {1.0}, (uint16_t)c.movido, 10, -5, 1};
        ASSERT_GT(fr_graba_elemento(&b, v, &d, 1, FALSO), 0);
        carga();
        if (*c.informe != '\0') ignora_informes();
        // Limits are merged, not replaced. For the moved use, x goes from 5..6 to min(5, 10) = 5
        // and max(6, 14) = 14, while ymax stays 1 because the use reaches only -2.
        front_lim_t lim = {5, 1, 0.5, 6, 1, 0.5};   // what earlier elements gave
        datos_elem_t e{};
        fr_opciones_lectura_t op{109, 10, 1, FALSO, FALSO, c.con_lim ? &lim : NULL, CIERTO, NULL, NULL, FALSO, FALSO,
                                 NULL, sst, 2};
        vars_locel_t *w = fr_lee_elemento(&b, &op, &e);
        if (c.con_lim) {
            EXPECT_EQ(lim.xmin, c.esperado.xmin);
            EXPECT_EQ(lim.ymin, c.esperado.ymin);
            EXPECT_EQ(lim.zmin, c.esperado.zmin);
            EXPECT_EQ(lim.xmax, c.esperado.xmax);
            EXPECT_EQ(lim.ymax, c.esperado.ymax);
            EXPECT_EQ(lim.zmax, c.esperado.zmax);
        }
        if (*c.informe == '\0') EXPECT_EQ(registro(), "");
        else EXPECT_EQ(informes(c.informe), 1);
        fr_libera_datos_elem(w, &e);
        locel_libera(v);
    }
}

TEST_F(Marco, ElVectorDeLocalizacionSegunLaVersion)
{
    // With no modified list, the signed plain list becomes the modified one and locel keeps the
    // magnitudes: 4, -9, 12 gives 4, 9, 12. With a modified list, both are kept as stored, even
    // when a bad sign is reported.
    struct {
        uint16_t version;
        std::vector<int32_t> plano, modificado;
        std::vector<int32_t> locel, locel_mod;
        const char *informe;   // "" none
    } casos[] = {
        {103, {4, -9, 12}, {}, {4, 9, 12}, {4, -9, 12}, ""},
        {104, {4, -9, 12}, {}, {4, 9, 12}, {4, -9, 12}, ""},
        {104, {4, 9, 12}, {3, -7}, {4, 9, 12}, {3, -7}, ""},
        {104, {4, -9}, {3, 7}, {4, -9}, {3, 7}, "vars->locel[i] > 0"},   // the plain vector must be positive
        {104, {4, 12}, {}, {4, 12}, {4, 12}, ""},                        // NumVar is a bound accepted
        {104, {4, 13}, {}, {4, 13}, {4, 13}, "(unsigned long)locel_i <= numVarFront"},   // NumVar + 1 is not
    };
    for (const auto &c : casos) {
        fr_escribe_ushort((uint16_t)c.plano.size(), &b);
        for (int32_t x : c.plano) fr_escribe_long(x, &b);
        // From version 104 the second count is present even when zero, so 4, -9, 12 takes 14 bytes
        // in version 103 and 16 in 104.
        if (c.version >= 104) {
            fr_escribe_ushort((uint16_t)c.modificado.size(), &b);
            for (int32_t x : c.modificado) fr_escribe_long(x, &b);
        }
        carga();
        ignora_informes();
        // The log accumulates over the cases, so each one is judged by the text added after this
        // point.
        const std::string antes = registro();
        vars_locel_t *v = locel_lee(&b, c.version, 12);
        EXPECT_EQ(std::vector<int32_t>(v->locel, v->locel + v->nevab), c.locel);
        EXPECT_EQ(std::vector<int32_t>(v->locel_modificado, v->locel_modificado + v->nevab_modificado), c.locel_mod);
        const std::string nuevo = registro().substr(antes.size());
        if (*c.informe == '\0') EXPECT_EQ(nuevo, "") << c.version;
        else EXPECT_EQ(prueba_cuenta_informes(nuevo, c.informe), 1) << c.version;
        locel_libera(v);
    }
}

TEST_F(Marco, UnRegistroMayorQueElBufferDeLectoresSeRehusa)
{
    // 62 variables: 1953 packed doubles, more than the readers' buffer holds
    std::vector<int32_t> l;
    for (int32_t i = 1; i <= 62; i++) l.push_back(i);
    vars_locel_t *v = vars(l);
    std::vector<double> k(62 * 63 / 2, 1.0);
    datos_elem_t d{};
    fr_inicia_datos_elem(&d);
    d.tipo = FR_ELEM_MATRICES;
    d.estif = k.data();
    EXPECT_EQ(fr_graba_elemento(&b, v, &d, 1, FALSO), -1);
    // A refusal must leave no partial record behind, or the next one would follow its remains. The
    // 15624 bytes of stiffness would fit in the 65536 of this buffer, so the limit comes from the
    // reading side.
    EXPECT_EQ(b.bytes_escr, 0);
    // a kind not built yet is refused too
    d.tipo = FR_CODIGO_TIPO(FR_PILAR);
    EXPECT_EQ(fr_graba_elemento(&b, v, &d, 1, FALSO), -1);
    locel_libera(v);
}

TEST_F(Marco, LaSeparacionDeTresPuntos)
{
    const double o[3] = {0, 0, 0}, a[3] = {1, 0, 0}, c[3] = {0, 1, 0}, cerca[3] = {1e-8, 0, 0};
    // Coincident points are accepted and so are points 1 apart. What is refused is a small nonzero
    // distance, such as the 1e-8 below.
    EXPECT_TRUE(fr_comprueba_separacion(o, o, o));
    EXPECT_TRUE(fr_comprueba_separacion(o, a, c));
    ignora_informes();
    EXPECT_FALSE(fr_comprueba_separacion(o, cerca, c));
    EXPECT_EQ(informes("dif1 > sep_min"), 1);
}

}  // namespace

namespace {

TEST(Secciones, ValoresDeLasSeccionesDeLasBarras)
{
    double I, J, J3d, Av, I1, I2, A;
    // a 0.3 wide, 0.5 deep beam
    fr_seccion_rectangular(0.3, 0.5, &I, &J, &Av);
    // 0.3 * 0.5^3 / 12 = 0.003125, and the shear area is 5/6 of 0.15, which gives 0.125.
    EXPECT_DOUBLE_EQ(I, 0.003125);
    EXPECT_DOUBLE_EQ(Av, 0.125);
    // the same rectangle in space: d1 = 0.3 across, d2 = 0.5 deep
    fr_seccion_rectangular_3d(0.3, 0.5, &I1, &I2, &J3d, &A, &Av);
    EXPECT_DOUBLE_EQ(I1, 0.001125);
    EXPECT_DOUBLE_EQ(I2, 0.003125);
    // J still holds the value of the first call here, so this comparison has to come before the
    // square overwrites it.
    EXPECT_DOUBLE_EQ(J3d, J);
    EXPECT_DOUBLE_EQ(A, 0.15);
    EXPECT_DOUBLE_EQ(Av, 0.125);
    // a square's torsion constant, 0.1406 a^4 (Saint-Venant)
    fr_seccion_rectangular(0.4, 0.4, &I, &J, &Av);
    // The coefficient is rounded, hence a relative tolerance of 0.5 % instead of equality.
    EXPECT_NEAR(J, 0.1406 * 0.0256, 0.005 * 0.1406 * 0.0256);
    // a plate strip 1.0 wide, 0.2 thick, nu 0.2
    fr_seccion_rectangular_placa(1.0, 0.2, 0.2, &I, &J, &Av);
    // Plate bending divides by 1 - nu^2 = 0.96, and 0.2^3 = 0.008.
    EXPECT_DOUBLE_EQ(I, 0.008 / 12 / 0.96);
    EXPECT_DOUBLE_EQ(J, 0.008 / 6);
    EXPECT_DOUBLE_EQ(Av, 0.2 * 5 / 6);
    // a circle of 0.5
    fr_seccion_circular(0.5, &I, &J, &A, &Av);
    EXPECT_DOUBLE_EQ(I, M_PI * 0.0625 / 64);
    // For a circle the torsion constant is the polar moment, the sum of two equal bending
    // inertias.
    EXPECT_DOUBLE_EQ(J, 2 * I);
    EXPECT_DOUBLE_EQ(A, M_PI * 0.25 / 4);
    EXPECT_DOUBLE_EQ(Av, 0.9 * A);
}

}   // namespace
