// The reinforcement record of a wall piece: its stored form byte for byte
// (with and without its version word), damaged records refused naming the
// file, the spacing compatibility of the ties (a spacing below half a
// centimetre included), the equality of two faces, copies, and the
// quantities worked out by hand from the bar table.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "armado2d.h"
#include "materiales_muros.h"
#include "velkio.h"

namespace {

const char *const RUTA = "/ARMADO.BIN";

// Low byte first, whatever the host's order: 0x0102 gives the bytes 02 01. u32 builds on this, low
// word first, so the expected records are little-endian.
std::string u16(uint16_t v) { return std::string{(char)(v & 0xFF), (char)(v >> 8)}; }
std::string u32(uint32_t v) { return u16((uint16_t)v) + u16((uint16_t)(v >> 16)); }
// Copies the host's own bytes of the double, so unlike u16 it matches the stored form only on a
// little-endian host.
std::string d(double v)
{
    char c[8];
    memcpy(c, &v, 8);
    return std::string(c, 8);
}

// Empty input still leaves a file of zero bytes, which the shortest truncated record needs.
void escribe(const std::string &bytes)
{
    FILE *f = lc_fopen(RUTA, "wb", "prueba", __LINE__);
    if (!bytes.empty()) lc_fwrite(bytes.data(), 1, bytes.size(), f, "prueba", __LINE__);
    lc_fclose(f);
}

std::string lee()
{
    FILE *f = lc_fopen(RUTA, "rb", "prueba", __LINE__);
    std::string r;
    // An int, not a char: a stored byte 0xFF, as in an index of USHRT_MAX, must not be taken for
    // EOF.
    int c;
    while ((c = fgetc(f)) != EOF) r.push_back((char)c);
    lc_fclose(f);
    return r;
}

// Overwrites the same path that lee_armado reads from; that works because each helper closes the
// file before it returns.
std::string graba(const armado2d_t *a)
{
    FILE *f = lc_fopen(RUTA, "wb", "prueba", __LINE__);
    armado2d_Graba(f, a);
    lc_fclose(f);
    return lee();
}

// The caller owns the record and frees it with armado2d_Libera. The EOF check makes the reader
// consume exactly the given bytes, so a field skipped or read twice shows up even when the values
// look right.
armado2d_t *lee_armado(const std::string &bytes, BOOL con_version)
{
    escribe(bytes);
    FILE *f = lc_fopen(RUTA, "rb", "prueba", __LINE__);
    armado2d_t *a = armado2d_Lee(f, con_version);
    EXPECT_EQ(fgetc(f), EOF);
    lc_fclose(f);
    return a;
}

// The body of a record: faces (indDiamH, sepH, indDiamV, sepV) left then
// right, ties, legs and error.
std::string cuerpo(uint16_t ramas, uint16_t error)
{
    // 62 bytes: four pairs of index and spacing (40), the tie index and its two spacings (18),
    // legs and error (4). The four face spacings all differ, so swapped fields are noticed.
    return u16(1) + d(0.20) + u16(2) + d(0.15) + u16(1) + d(0.25) + u16(2) + d(0.30) + u16(0) + d(0.45) + d(0.40) +
           u16(ramas) + u16(error);
}

// The tail that only versioned records carry: a 32-bit count, that many 16-bit codes, then the
// factor. Two codes make 16 bytes, and the whole record 2 + 62 + 16 = 80.
std::string con_criterios(std::initializer_list<uint16_t> codigos, double factor)
{
    std::string s = u32((uint32_t)codigos.size());
    for (uint16_t c : codigos) s += u16(c);
    return s + d(factor);
}

class Armado2d : public MaterialesMuros {};

}  // namespace

TEST_F(Armado2d, UnRegistroNuevoNoTieneDiametrosNiListaDeCriterios)
{
    armado2d_t *a = armado2d_Crea();
    // USHRT_MAX marks "no bar"; 0 cannot, being a valid index into the bar table.
    for (uint16_t i : {a->caraIzq.indDiamH, a->caraIzq.indDiamV, a->caraDer.indDiamH, a->caraDer.indDiamV, a->indDiamTrans})
        EXPECT_EQ(i, USHRT_MAX);
    EXPECT_EQ(a->errores_criterios, nullptr);
    EXPECT_EQ(a->factor_cumplimiento, 0.0);
    EXPECT_EQ(a->error, PANT_NO_ERROR);
    armado2d_Libera(a);
}

TEST_F(Armado2d, LaVersion1SeGrabaByteAByteYSeReleeIgual)
{
    const std::string esperado = u16(1) + cuerpo(2, PANT_ARMADO_HORIZONTAL_INSUFICIENTE) + con_criterios({5, 12}, 0.83);
    armado2d_t *a = lee_armado(esperado, CIERTO);
    EXPECT_EQ(a->caraIzq.separacionV, 0.15);
    EXPECT_EQ(a->caraDer.indDiamV, 2);
    EXPECT_EQ(a->sepHTrans, 0.45);
    EXPECT_EQ(a->numRamas, 2);
    EXPECT_EQ(a->error, PANT_ARMADO_HORIZONTAL_INSUFICIENTE);
    ASSERT_NE(a->errores_criterios, nullptr);
    ASSERT_EQ(arr_GetNumElementos(a->errores_criterios), 2u);
    EXPECT_EQ(arr_GetUShort(a->errores_criterios, 1), 12);
    EXPECT_EQ(a->factor_cumplimiento, 0.83);
    EXPECT_EQ(graba(a), esperado);
    armado2d_t *b = lee_armado(graba(a), CIERTO);
    EXPECT_TRUE(armado2d_iguales(a, b));
    EXPECT_EQ(graba(b), esperado);
    armado2d_Libera(b);
    armado2d_Libera(a);
}

TEST_F(Armado2d, SinVersionElFactorSaleDelErrorYUn10Es3)
{
    struct {
        uint16_t guardado;
        int32_t error;
        double factor;
    } casos[] = {{0, PANT_NO_ERROR, 1.0}, {4, PANT_ARMADO_HORIZONTAL_INSUFICIENTE, 0.0},
                 {10, PANT_ARMADO_VERTICAL_INSUFICIENTE, 0.0}};
    for (const auto &c : casos) {
        armado2d_t *a = lee_armado(cuerpo(1, c.guardado), FALSO);
        EXPECT_EQ(a->error, c.error) << c.guardado;
        EXPECT_EQ(a->factor_cumplimiento, c.factor) << c.guardado;
        // Empty but not null, unlike in a record fresh from armado2d_Crea.
        ASSERT_NE(a->errores_criterios, nullptr);
        EXPECT_EQ(arr_GetNumElementos(a->errores_criterios), 0u);
        // written back: version 1 with every field
        EXPECT_EQ(graba(a), u16(1) + cuerpo(1, (uint16_t)c.error) + con_criterios({}, c.factor));
        armado2d_Libera(a);
    }
}

// Every prefix of a record is a short file; a value outside its range is a
// damaged one: both stop with the read error that names the file.
TEST_F(Armado2d, LosRegistrosCortosODanadosSeRechazanNombrandoElFichero)
{
    // The fast style forks at the statement itself, so the child reads the file that escribe has
    // just written.
    GTEST_FLAG_SET(death_test_style, "fast");
    const std::string bueno = u16(1) + cuerpo(2, 0) + con_criterios({5, 12}, 0.83);
    std::vector<std::string> malos;
    // Stops before the full length: 80 truncated files, of 0 to 79 bytes.
    for (size_t n = 0; n < bueno.size(); n++) malos.push_back(bueno.substr(0, n));
    // From here each record has one fault: error 11, four legs, criterion 32, version 2, and a
    // count of 0x40000000 codes, 2 GiB of them, with only the factor's 8 bytes behind it.
    malos.push_back(u16(1) + cuerpo(2, 11) + con_criterios({}, 1.));
    malos.push_back(u16(1) + cuerpo(4, 0) + con_criterios({}, 1.));
    malos.push_back(u16(1) + cuerpo(2, 0) + con_criterios({5, 32}, 1.));
    malos.push_back(u16(2) + cuerpo(2, 0) + con_criterios({}, 1.));
    malos.push_back(u16(1) + cuerpo(2, 0) + u32(0x40000000u) + d(1.));
    for (const std::string &m : malos) {
        escribe(m);
        EXPECT_EXIT(
            {
                FILE *f = lc_fopen(RUTA, "rb", "prueba", __LINE__);
                armado2d_Lee(f, CIERTO);
            },
            testing::ExitedWithCode(4), "ARMADO.BIN")
            << m.size();
    }
}

TEST_F(Armado2d, CopiarDaSuPropiaListaDeCriterios)
{
    armado2d_t *a = lee_armado(u16(1) + cuerpo(2, 0) + con_criterios({5, 12}, 0.83), CIERTO);
    armado2d_t *c = armado2d_Duplica(a);
    EXPECT_TRUE(armado2d_iguales(a, c));
    EXPECT_NE(c->errores_criterios, a->errores_criterios);
    // The target already owns a list of one code, so the copy has to replace it and not just fill
    // an empty field.
    armado2d_t *otro = lee_armado(u16(1) + cuerpo(1, 3) + con_criterios({4}, 0.1), CIERTO);
    armado2d_Copia(otro, a);
    EXPECT_TRUE(armado2d_iguales(otro, a));
    // Changing the source afterwards shows that the copy kept its own 5, and that equality
    // compares the codes inside the lists.
    arr_SetUShort(a->errores_criterios, 0, 7);
    EXPECT_EQ(arr_GetUShort(otro->errores_criterios, 0), 5);
    EXPECT_FALSE(armado2d_iguales(otro, a));
    for (armado2d_t *x : {a, c, otro}) armado2d_Libera(x);
}

TEST_F(Armado2d, CompatibilidadDeSeparaciones)
{
    // Spacings count in whole centimetres. 15 and 30 agree, being multiples; ties at 45 fit the
    // smaller 15, at 40 they do not. A tie spacing of 0 or 0.00005 means no ties and follows the
    // longitudinal result. Faces that disagree, 15 and 20, also make the ties incompatible,
    // although 45 is a multiple of 15.
    struct {
        double izq, der, trans;
        bool longitudinal, transversal;
    } casos[] = {
        {0.15, 0.30, 0.45, true, true}, {0.15, 0.30, 0.40, true, false}, {0.15, 0.30, 0.0, true, true},
        {0.30, 0.15, 0.00005, true, true}, {0.15, 0.20, 0.45, false, false}, {0.15, 0.20, 0.0, false, false},
        {0.004, 0.15, 0.30, false, false},   // 0 cm: no crash, nothing compatible
        {0.15, 0.004, 0.0, false, false},
    };
    for (const auto &c : casos) {
        // Preset to 2 so that a result left unwritten reads as true and fails the rows expecting
        // false.
        BOOL l = 2, t = 2;
        armado2d_SeparacionesCompatibles(c.izq, c.der, c.trans, &l, &t);
        EXPECT_EQ(l != 0, c.longitudinal) << c.izq << " " << c.der << " " << c.trans;
        EXPECT_EQ(t != 0, c.transversal) << c.izq << " " << c.der << " " << c.trans;
    }
}

TEST_F(Armado2d, LadosIgualesConUnaToleranciaDeUnaCentesimaDeMilimetro)
{
    cara2d_t a = {D10, 0.20, D12, 0.15};
    for (const auto &c : {std::pair{0.000005, true}, std::pair{0.00002, false}}) {
        // The two spacings move in opposite directions: by 0.005 mm they still count as equal, by
        // 0.02 mm they do not.
        cara2d_t b = {D10, 0.20 + c.first, D12, 0.15 - c.first};
        EXPECT_EQ(armado2d_LadosIguales(&a, &b) != 0, c.second) << c.first;
    }
    // Same spacings, other vertical bar: the tolerance does not extend to the diameters.
    cara2d_t b = {D10, 0.20, D16, 0.15};
    EXPECT_FALSE(armado2d_LadosIguales(&a, &b));
}

// A 0.25 m piece, 3 cm cover, 12 mm vertical and 10 mm horizontal bars.
TEST_F(Armado2d, BrazosCantosYCuantiasAMano)
{
    armado2d_t *a = armado2d_Crea();
    a->caraIzq = a->caraDer = cara2d_t{D10, 0.20, D12, 0.15};
    const serie_diametros_t *s = serie();
    // Cover is in cm, thickness in m. The horizontal bars lie outside the vertical ones, so the
    // arm loses both covers, both horizontal bars and half of each vertical bar: 0.158 m.
    EXPECT_NEAR(armado2d_BrazoVertical(0.25, 3., s, s, a), 0.25 - 0.06 - 0.020 - 0.012, 1e-12);
    EXPECT_NEAR(armado2d_BrazoHorizontal(0.25, 3., s, a), 0.25 - 0.06 - 0.010, 1e-12);
    EXPECT_NEAR(armado2d_CantoUtilVertical(3., s, s, a, 0.25), 0.22 - (0.010 + 0.006), 1e-12);
    EXPECT_NEAR(armado2d_CantoUtilHorizontal(3., s, a, 0.25), 0.22 - 0.005, 1e-12);
    double xp, xn, yp, yn;
    // Results are in cm2 per cm: a 12 mm bar has 1.131 cm2, over 15 cm 0.0754, hence the factor
    // 100.
    armado2d_Cuantias_cm(s, s, a, &xp, &xn, &yp, &yn);
    EXPECT_NEAR(xp * 100., 7.54, 0.005);   // cm2 per metre: 12 mm at 0.15
    EXPECT_NEAR(xn, xp, 1e-15);
    EXPECT_NEAR(yp * 100., 3.93, 0.005);   // 10 mm at 0.20
    // The geometric ratio adds both faces and divides by the thickness: about 0.0060.
    EXPECT_NEAR(armado2d_CuantiaGeometricaVertical(s, a, 0.25), 2 * 7.54e-4 / 0.25, 2e-6);
    EXPECT_NEAR(armado2d_CuantiaGeometricaHorizontal(s, a, 0.25), 2 * 3.927e-4 / 0.25, 2e-6);
    EXPECT_NEAR(armado2d_AreaTotal(s, s, &a->caraIzq, &a->caraDer), 2 * (7.54e-4 + 3.927e-4), 2e-7);
    EXPECT_NEAR(armado2d_CuantiaTransversal(s, 0.40, 0.45, D8, 2), 2 * 0.503e-4 / (0.40 * 0.45), 1e-6);
    // Without ties the answer is 0 before the null table is read or the zero spacings divide.
    EXPECT_EQ(armado2d_CuantiaTransversal(nullptr, 0., 0., USHRT_MAX, 0), 0.0);
    armado2d_Libera(a);
}
