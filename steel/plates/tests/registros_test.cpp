// registros_test.cpp - the base-plate data and results of a column: their
// stored forms byte for byte (current and older versions), damaged records
// refused or dropped, the steels that no longer match, equality, the code
// change, the anchorage widths that follow the piece, and the extents.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

#include "anclaje.h"
#include "array.h"
#include "complaca.h"
#include "dimplaca.h"
#include "descpiez.h"
#include "placas.h"
#include "placas_prueba.h"
#include "prueba_bytes.h"
#include "prueba_miembro.h"
#include "pzmetstr.h"
#include "rectng.h"
#include "defperf.h"
#include "serperf.h"
#include "veassert.h"
#include "velkbin.h"

namespace {

// Runs the writer on a temporary file and returns what it wrote. The result is binary and may hold
// zero bytes, so it is compared as a whole std::string and never as a C string.
std::string bytes_de(const std::function<void(FILE *)> &graba)
{
    FILE *f = tmpfile();
    graba(f);
    // The file position after writing is taken as the size, so the writer must leave the file at
    // the end of its own output.
    std::string s(ftell(f), '\0');
    rewind(f);
    // A writer that stores nothing gives an empty string, and there is then nothing to read back.
    if (!s.empty()) {
        EXPECT_EQ(fread(&s[0], 1, s.size(), f), s.size());
    }
    fclose(f);
    return s;
}

// The read error of a damaged record: the end hook throws it back here.
struct Rehusado {};
// Throwing keeps the hook from returning, so control leaves the reader at the point of the error
// and lands in the catch of rehusa.
void fin(int) { throw Rehusado{}; }

// True only when the read error hook fired while lee ran. A reader that returns normally, even
// with a null result, counts as not refused.
template <typename F> bool rehusa(F &&lee)
{
    error_registra_gancho_salida(fin);
    bool rehusado = false;
    try {
        lee();
    } catch (const Rehusado &) {
        rehusado = true;
    }
    // Reached after both outcomes, so a read error in a later step does not throw Rehusado with
    // nobody to catch it.
    error_registra_gancho_salida(nullptr);
    return rehusado;
}

// Builders shared by the tests. What they return belongs to the test, which releases the data with
// datancl_libera and hands results to resancl_libera together with the data they were made for.
class Registros : public MaterialesPlacas {
protected:
    // bolts at (+-0.15, +-0.15) of a 0.40 x 0.40 x 0.025 plate, no stiffeners
    resplaca_t *placa_40(const placa_t *p)
    {
        // x is the outer loop, so the order is (-0.15,-0.15), (-0.15,0.15), (0.15,-0.15),
        // (0.15,0.15). The byte test of the results writes out this order, and the test of
        // reordered bolts swaps entries 0 and 3 of it.
        array_t *pernos = arr_Crear(0, elem_PUNTO2D, 0);
        for (double x : {-0.15, 0.15})
            for (double y : {-0.15, 0.15}) arr_AnyadirPunto2D(pernos, x, y);
        return resancl_crea_placa(p, 0.40, 0.40, 0.025, 0, 0, 0, 0, 0, 0, D20, pernos, 0.50, 0, 0);
    }
    // A raised plate with ribbed bolts and positions 1 and 2. These values matter beyond this
    // function: result records of versions 0 to 2 carry a copy of the data that is checked against
    // them.
    datancl_t *con_placa(double distancia = 0.05)
    {
        return datancl_crea(datancl_crea_placa(0, CORRUGADO, 1, 2, 1, 1, DATANCL_PLACA_ELEVADA, distancia), FALSO, 0,
                            0);
    }
};

// --- plate data ---

TEST_F(Registros, DatosDePlacaVersion3ByteAByte)
{
    datancl_t *d = con_placa();
    // The fields are packed without padding: 2 bytes of version and plate flag, then codes of 2
    // bytes and reals of 8, 42 bytes in all. Both steels are stored with their strength beside the
    // index, which lets the reader notice that a table has changed.
    const std::string esperado = Bytes()
                                     .v<uint8_t>(3)
                                     .v<uint8_t>(1)
                                     .v<uint16_t>(2)   // the code
                                     .v<uint16_t>(0)
                                     .v(2800.0)
                                     .v<uint16_t>(CORRUGADO)
                                     .v(4100.0)
                                     .v<uint16_t>(1)
                                     .v<uint16_t>(2)
                                     .v<uint16_t>(1)
                                     .v<uint16_t>(1)
                                     .v<uint16_t>(1)
                                     .v(0.05)
                                     .b;
    const std::string b = bytes_de([&](FILE *f) { datancl_graba(d, f); });
    EXPECT_EQ(b, esperado);
    FILE *f = fichero_de(b);
    datancl_t *l = datancl_lee(f);
    fclose(f);
    EXPECT_TRUE(datancl_iguales(d, l));
    // Writing the record again after reading it also catches a field that is lost on reading but
    // not looked at by datancl_iguales.
    EXPECT_EQ(bytes_de([&](FILE *g) { datancl_graba(l, g); }), b);
    datancl_libera(l);

    // without a plate: default widths, then given ones
    datancl_t *zona = datancl_crea(NULL, CIERTO, 0, 0), *dada = datancl_crea(NULL, FALSO, 0.5, 0.6);
    // With default widths the record ends at the flag, 3 bytes in all. Given widths clear the flag
    // and add two reals, x first, which makes 19 bytes.
    EXPECT_EQ(bytes_de([&](FILE *g) { datancl_graba(zona, g); }), Bytes().v<uint8_t>(3).v<uint8_t>(0).v<uint8_t>(1).b);
    EXPECT_EQ(bytes_de([&](FILE *g) { datancl_graba(dada, g); }),
              Bytes().v<uint8_t>(3).v<uint8_t>(0).v<uint8_t>(0).v(0.5).v(0.6).b);
    EXPECT_FALSE(datancl_iguales(zona, dada));
    EXPECT_FALSE(datancl_iguales(zona, d));
    EXPECT_TRUE(datancl_iguales(NULL, NULL));
    EXPECT_FALSE(datancl_iguales(zona, NULL));
    datancl_libera(zona);
    datancl_libera(dada);

    // the distance of a raised plate compared within 0.0001
    datancl_t *cerca = con_placa(0.05005), *lejos = con_placa(0.0502);
    // 0.05005 is 0.00005 away from 0.05 and counts as equal; 0.0502 is 0.0002 away and does not.
    EXPECT_TRUE(datancl_iguales(d, cerca));
    EXPECT_FALSE(datancl_iguales(d, lejos));
    datancl_t *copia = datancl_copia(d);
    // The copy must own a plate of its own, since the original and the copy are both released
    // below.
    EXPECT_NE(copia->placa, d->placa);
    EXPECT_TRUE(datancl_iguales(copia, d));
    for (datancl_t *x : {d, cerca, lejos, copia}) datancl_libera(x);
}

// Old plate records must still load with their steels unchanged, and must be consumed to the last
// byte even where a stored value is no longer kept.
TEST_F(Registros, DatosDePlacaDeVersionesAntiguas)
{
    // the plate part of versions 0..2 with the steels as written
    auto placa = [](Bytes &b, int version) {
        // Versions 0 and 1 open the plate part with a 16-bit zero that version 2 no longer has.
        if (version <= 1) b.v<uint16_t>(0);
        b.v<uint16_t>(2).v<uint16_t>(0).v(2800.0).v<uint16_t>(CORRUGADO).v(4100.0);
        b.v<uint16_t>(0).v<uint16_t>(0).v<uint16_t>(1).v<uint16_t>(0).v<uint16_t>(0).v(0.0);
        if (version <= 2) b.v<uint16_t>(1).v(0.03);   // a limited thickness, dropped
    };
    for (int version : {0, 1, 2}) {
        SCOPED_TRACE(version);
        Bytes b;
        b.v<uint8_t>((uint8_t)version).v<uint8_t>(1);
        placa(b, version);
        FILE *f = fichero_de(b.b);
        // Starts as true so that the check below proves the reader clears it when nothing had to
        // change, and does not merely leave it alone.
        BOOL cambiados = CIERTO;
        datancl_t *d = datancl_lee_con_avisos(f, &cambiados);
        // The limited thickness is dropped but its 10 bytes still have to be read, or whatever
        // follows in the same file would be read out of step.
        EXPECT_EQ(ftell(f), (long)b.b.size());
        fclose(f);
        ASSERT_TRUE(d->calcular_placa);
        EXPECT_FALSE(cambiados);
        EXPECT_EQ(d->placa->indice_acero_pernos, CORRUGADO);
        EXPECT_EQ(d->placa->anclaje_pernos_hormigon, 1);
        datancl_libera(d);
    }
    // version 0 without a plate: the widths follow the flag, as given
    FILE *f = fichero_de(Bytes().v<uint8_t>(0).v<uint8_t>(0).v(0.25).v(0.35).b);
    datancl_t *d = datancl_lee(f);
    fclose(f);
    ASSERT_NE(d->anclaje, nullptr);
    EXPECT_FALSE(d->anclaje->anchos_por_defecto);
    // The second real is the y width. Version 0 has no flag for default widths, so the pair
    // directly follows the plate flag.
    EXPECT_EQ(d->anclaje->ancho_y_anclaje, 0.35);
    datancl_libera(d);
    // the job reader skips a plate of an old format
    Bytes b;
    // Only the plate part is written here, without the version and flag bytes; the version reaches
    // datancl_lee_placa as an argument instead.
    placa(b, 0);
    f = fichero_de(b.b);
    datancl_libera_placa(datancl_lee_placa(f, 0));
    EXPECT_EQ(ftell(f), (long)b.b.size());
    fclose(f);
}

// Each record breaks one rule, and the reader must stop with a read error instead of returning
// data.
TEST_F(Registros, DatosDePlacaDanadosSeRehusan)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A version 3 record that is valid except for what the arguments put in it. The distance is
    // tied to the arrangement: 0 demands a distance of 0, so 0.01 is refused there, while 1 takes
    // a distance such as 0.05 but neither 2.0 nor NaN.
    auto placa = [](int px, int anclaje, int disposicion, double distancia) {
        return Bytes()
            .v<uint8_t>(3)
            .v<uint8_t>(1)
            .v<uint16_t>(2)
            .v<uint16_t>(0)
            .v(2800.0)
            .v<uint16_t>(CORRUGADO)
            .v(4100.0)
            .v<uint16_t>((uint16_t)px)
            .v<uint16_t>(0)
            .v<uint16_t>((uint16_t)anclaje)
            .v<uint16_t>(0)
            .v<uint16_t>((uint16_t)disposicion)
            .v(distancia)
            .b;
    };
    // The record cut to 20 of its 42 bytes ends inside the bolt steel strength, which fills bytes
    // 16 to 23, so the failure comes in the middle of a value.
    const struct {
        const char *que;
        std::string bytes;
    } casos[] = {
        {"version 4", Bytes().v<uint8_t>(4).v<uint8_t>(0).v<uint8_t>(1).b},
        {"BOOL 2", Bytes().v<uint8_t>(3).v<uint8_t>(2).v<uint8_t>(1).b},
        {"position 3", placa(3, 1, 0, 0.0)},
        {"anchorage kind 3", placa(0, 3, 0, 0.0)},
        {"arrangement 2", placa(0, 1, 2, 0.0)},
        {"on the foundation at 0.01", placa(0, 1, 0, 0.01)},
        {"raised 2 m", placa(0, 1, 1, 2.0)},
        {"raised NaN", placa(0, 1, 1, nan)},
        {"width 0.005", Bytes().v<uint8_t>(3).v<uint8_t>(0).v<uint8_t>(0).v(0.005).v(0.3).b},
        {"width NaN", Bytes().v<uint8_t>(3).v<uint8_t>(0).v<uint8_t>(0).v(nan).v(0.3).b},
        {"cut short", placa(0, 1, 0, 0.0).substr(0, 20)},
        {"version 1 plate opening not 0", Bytes().v<uint8_t>(1).v<uint8_t>(1).v<uint16_t>(5).b},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.que);
        FILE *f = fichero_de(c.bytes);
        // Stays null when the reader throws, because the assignment is never reached. It holds
        // something only if a damaged record was wrongly accepted, and the release below then
        // frees it.
        datancl_t *d = NULL;
        EXPECT_TRUE(rehusa([&] { d = datancl_lee(f); }));
        // Called just for reads that end in a throw, and before fclose, while the handle is still
        // valid.
        bin_olvida_fichero(f);
        fclose(f);
        datancl_libera(d);
    }
}

// Steels that no longer are the job's, and a ribbed-bar kind stored with a
// smooth bar: the defaults, told to the caller.
TEST_F(Registros, AcerosQueYaNoCoincidenTomanLosDeDefecto)
{
    // Writes a version 3 record with the given code, steels and anchorage kind and reads it back.
    // The positions 1 and 0 are fixed, so the caller can check that they survive a change of
    // steels.
    auto lee = [](uint16_t norma, double fy_placa, uint16_t pernos, double fy_pernos, uint16_t anclaje, BOOL *cambiados) {
        const std::string b = Bytes()
                                  .v<uint8_t>(3)
                                  .v<uint8_t>(1)
                                  .v<uint16_t>(norma)
                                  .v<uint16_t>(0)
                                  .v(fy_placa)
                                  .v<uint16_t>(pernos)
                                  .v(fy_pernos)
                                  .v<uint16_t>(1)
                                  .v<uint16_t>(0)
                                  .v<uint16_t>(anclaje)
                                  .v<uint16_t>(0)
                                  .v<uint16_t>(0)
                                  .v(0.0)
                                  .b;
        FILE *f = fichero_de(b);
        datancl_t *d = datancl_lee_con_avisos(f, cambiados);
        fclose(f);
        return d;
    };
    // The first row agrees with the job: code 2, plate steel 2800, ribbed bolts 4100. The next
    // four each alter one item. In the last one the smooth steel itself matches at 2800, but
    // anchorage kind 1 needs a ribbed bar.
    const struct {
        const char *que;
        uint16_t norma;
        double fy_placa;
        uint16_t pernos;
        double fy_pernos;
        uint16_t anclaje;
        bool cambiados;
    } casos[] = {
        {"as written", 2, 2800.0, CORRUGADO, 4100.0, 1, false},
        {"another code", 3, 2800.0, CORRUGADO, 4100.0, 1, true},
        {"plate steel changed", 2, 2750.0, CORRUGADO, 4100.0, 1, true},
        {"bolt steel changed", 2, 2800.0, CORRUGADO, 4000.0, 1, true},
        {"bolt steel index beyond the table", 2, 2800.0, 7, 4100.0, 1, true},
        {"ribbed bend on a smooth bar", 2, 2800.0, LISO, 2800.0, 1, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.que);
        BOOL cambiados = FALSO;
        datancl_t *d = lee(c.norma, c.fy_placa, c.pernos, c.fy_pernos, c.anclaje, &cambiados);
        EXPECT_EQ((bool)cambiados, c.cambiados);
        ASSERT_TRUE(d->calcular_placa);
        EXPECT_TRUE(datancl_comprueba_placa(d->placa));   // the record holds only valid steels
        EXPECT_EQ(d->placa->posicion_x_perfil, 1);       // the rest stays
        // The smooth bar row is kept apart because its mismatch lies in the anchorage kind, not in
        // the steel; for it the kind must turn into the smooth bend.
        if (c.cambiados && c.pernos != LISO) {
            EXPECT_EQ(d->placa->indice_acero_pernos, DatMater.acero_pernos_anclaje_defecto);
            EXPECT_EQ(d->placa->anclaje_pernos_hormigon,
                      anclaje_tipo_anclaje_defecto(DatMater.acero_pernos_anclaje_defecto));
        }
        if (c.pernos == LISO) {
            EXPECT_EQ(d->placa->anclaje_pernos_hormigon, ANCLAJE_PATILLA_LISA);
        }
        datancl_libera(d);
    }
    // and a ribbed kind with a smooth bar is never made
    std::vector<std::string> informes;
    // The same pair that is corrected when read from a file is an error when asked for in code:
    // the creator reports it and returns null.
    placa_t *p = NULL;
    informes = prueba_informes([&] { p = datancl_crea_placa(0, LISO, 0, 0, 1, 0, 0, 0.0); });
    EXPECT_EQ(p, nullptr);
    EXPECT_FALSE(informes.empty());
}

// The plates are made under code 2 and then updated under code 3. Their steel indices refer to the
// tables of the old code, so they go back to the defaults, while position and arrangement do not
// depend on the code and stay.
TEST_F(Registros, CambioDeNormaReiniciaLasPlacasConUnAviso)
{
    datancl_t *a = con_placa(), *b = con_placa(), *zona = datancl_crea(NULL, CIERTO, 0, 0);
    norma(3);
    // One flag is shared by the three calls. The first plate that is reset reports and sets it,
    // and the second then stays silent, which is why a single message is expected for two plates.
    // It must start as false.
    BOOL avisado = FALSO;
    std::vector<std::string> informes = prueba_informes([&] {
        for (datancl_t *d : {a, b, zona}) datancl_actualiza_norma(d, &avisado);
    });
    EXPECT_TRUE(avisado);
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_NE(informes[0].find("norma de acero laminado"), std::string::npos) << informes[0];
    for (datancl_t *d : {a, b}) {
        EXPECT_EQ(d->placa->norma_indices, 3);
        EXPECT_EQ(d->placa->indice_acero_pernos, DatMater.acero_pernos_anclaje_defecto);
        EXPECT_EQ(d->placa->posicion_x_perfil, 1);
        EXPECT_EQ(d->placa->disposicion_placa, DATANCL_PLACA_ELEVADA);
    }
    for (datancl_t *d : {a, b, zona}) datancl_libera(d);
}

// Given widths 0.25 x 0.25 and a new section 0.30 x 0.20: x becomes 0.50,
// y stays, one warning; then the extents about the axis.
TEST_F(Registros, AnchosDeAnclajeSiguenALaPiezaYDanLaExtension)
{
    // The first dimension is the one along y and the second the one along x, so this section
    // measures 0.30 in x and 0.20 in y.
    descpiez_t *pieza = descpiez_crea_rectangulo_macizo(0.20, 0.30, NULL);
    datancl_t *d = datancl_crea(NULL, FALSO, 0.25, 0.25);
    std::vector<std::string> informes =
        prueba_informes([&] { datancl_actualiza(pieza, NULL, NULL, CIERTO, &d); });
    ASSERT_EQ(informes.size(), 1u);
    // The given 0.25 does not cover the 0.30 of the section, so it becomes the default, 0.30 + 2 x
    // 0.10 = 0.50. In y, 0.25 still covers 0.20 and is left exactly as given.
    EXPECT_NEAR(d->anclaje->ancho_x_anclaje, 0.50, 1e-12);
    EXPECT_EQ(d->anclaje->ancho_y_anclaje, 0.25);
    double xi, xf, yi, yf;
    dibancl_anchos_anclaje(pieza, NULL, NULL, CIERTO, d, NULL, &xi, &xf, &yi, &yf);
    // The extents are distances from the axis, positive on both sides, so each is half a width:
    // 0.50 / 2 and 0.25 / 2.
    EXPECT_NEAR(xi, 0.25, 1e-12);
    EXPECT_NEAR(xf, 0.25, 1e-12);
    EXPECT_NEAR(yi, 0.125, 1e-12);
    EXPECT_NEAR(yf, 0.125, 1e-12);
    // the default zone: 0.1 beyond the section; a plate asked for and not
    // dimensioned: 0.02 beyond; no data: the section
    datancl_t *zona = datancl_crea_por_defecto(pieza), *placa = con_placa();
    dibancl_anchos_anclaje(pieza, NULL, NULL, CIERTO, zona, NULL, &xi, &xf, &yi, &yf);
    EXPECT_NEAR(xi + xf, 0.50, 1e-12);
    EXPECT_NEAR(yi + yf, 0.40, 1e-12);
    dibancl_anchos_anclaje(pieza, NULL, NULL, CIERTO, placa, NULL, &xi, &xf, &yi, &yf);
    // Half the section plus the margin: 0.15 + 0.02 in x and 0.10 + 0.02 in y.
    EXPECT_NEAR(xf, 0.17, 1e-12);
    EXPECT_NEAR(yf, 0.12, 1e-12);
    dibancl_anchos_anclaje(pieza, NULL, NULL, CIERTO, NULL, NULL, &xi, &xf, &yi, &yf);
    EXPECT_NEAR(xi, 0.15, 1e-12);
    EXPECT_NEAR(yf, 0.10, 1e-12);
    for (datancl_t *x : {d, zona, placa}) datancl_libera(x);
    descpiez_libera(pieza, NULL);
}

// Which pieces admit a plate, as a table of profile type and member type;
// then the plate type and rectangles of an admitted one.
TEST_F(Registros, PiezasQueAdmitenPlaca)
{
    array_t *series = NULL;
    const struct {
        uint16_t perfil, pieza;
        bool admite;
    } casos[] = {
        {DEFPERF_DOBLETE_LAMINADA, PIEZAMET_SIMPLE, true},
        {DEFPERF_CANAL_LAMINADA, PIEZAMET_SIMPLE, true},
        {DEFPERF_TE_LAMINADA, PIEZAMET_SIMPLE, true},
        {DEFPERF_ANGULAR_SIMETRICO_CONFORMADO, PIEZAMET_SIMPLE, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << "perfil " << c.perfil << " pieza " << c.pieza);
        // The series is appended to the shared array, and the index returned is what ties the new
        // piece to it.
        const uint16_t serie = prueba_anyade_serie_por_defecto(&series, c.perfil, "S");
        descpiez_t *p = prueba_pieza_acero(series, serie, 0);
        EXPECT_EQ((bool)datancl_admite_placa_anclaje(p, NULL), c.admite);
        // Plate type and rectangles are asked for only when the piece admits a plate.
        if (c.admite) {
            EXPECT_GE(datancl_tipo_placa(p, NULL, CIERTO, series), 0);
            array_t *r = datancl_rectangulos_perfil(p, NULL, CIERTO, series);
            EXPECT_GT(arr_GetNumElementos(r), 0u);
            // The array holds pointers to rectangles, so the elements have to be freed along with
            // it.
            arr_DestruirPunteros(r, rec_LiberaDato);
        }
        descpiez_libera(p, series);
    }
    // concrete and generic solids: no plate; concrete gets no data at all
    descpiez_t *macizo = descpiez_crea_rectangulo_macizo(0.2, 0.3, NULL);
    descpiez_t *hormigon = descpiez_crea_hormigon_circular(0.4);
    EXPECT_FALSE(datancl_admite_placa_anclaje(macizo, NULL));
    EXPECT_FALSE(datancl_admite_placa_anclaje(hormigon, NULL));
    EXPECT_EQ(datancl_crea_por_defecto(hormigon), nullptr);
    datancl_t *d = datancl_crea_por_defecto(macizo);
    // Without data here the null checked after the update would prove nothing.
    ASSERT_NE(d, nullptr);
    datancl_actualiza(hormigon, NULL, NULL, CIERTO, &d);   // the piece turned concrete: the data go
    EXPECT_EQ(d, nullptr);
    descpiez_libera(macizo, NULL);
    descpiez_libera(hormigon, NULL);
    // Goes last, since the steel pieces in the loop are released with the help of this array.
    serperf_libera_series(&series);
}

// --- plate results ---

TEST_F(Registros, ResultadosVersion4ByteAByte)
{
    datancl_t *d = con_placa();
    // The first number is the dimensioning error and the second the checking error. A plate can be
    // present and still fail its check, as with the 5 here.
    resancl_t *r = resancl_crea(0, 5, placa_40(d->placa));
    Bytes e;
    e.v<uint8_t>(1).v<uint8_t>(4).v<uint16_t>(0).v<uint16_t>(5).v<uint8_t>(1);
    // The bolt diameter is stored twice, as an index and in millimetres, so a reader can tell when
    // the index has come to mean another bar.
    e.v(0.40).v(0.40).v(0.025).v<uint16_t>(D20).v(20.0);
    e.v<uint32_t>(4).p(-0.15, -0.15).p(-0.15, 0.15).p(0.15, -0.15).p(0.15, 0.15);
    e.v(0.50).v<uint16_t>(0).v<uint16_t>(0).v(0.0).v(0.0);   // no stiffeners: the edge stiffener's two zeros
    const std::string b = bytes_de([&](FILE *f) { resancl_graba(d, r, f); });
    EXPECT_EQ(b, e.b);
    FILE *f = fichero_de(b);
    resancl_t *l = resancl_lee(d, f);
    fclose(f);
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(resancl_iguales(r, l));
    EXPECT_EQ(l->error_comprobacion, 5);
    EXPECT_TRUE(resancl_hay_error(l));
    EXPECT_EQ(bytes_de([&](FILE *g) { resancl_graba(d, l, g); }), b);
    resancl_libera(d, l);

    // a failed dimensioning, and no results
    resancl_t *fallo = resancl_crea(7, 3, NULL);
    const std::string bf = bytes_de([&](FILE *g) { resancl_graba(d, fallo, g); });
    // The plate flag 0 ends the record after 7 bytes. Both error codes are kept, unlike in a
    // record with a plate, where a stored dimensioning error is read as 0.
    EXPECT_EQ(bf, Bytes().v<uint8_t>(1).v<uint8_t>(4).v<uint16_t>(7).v<uint16_t>(3).v<uint8_t>(0).b);
    f = fichero_de(bf);
    l = resancl_lee(d, f);
    fclose(f);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->placa, nullptr);
    EXPECT_EQ(l->error_dim, 7);
    EXPECT_EQ(l->error_comprobacion, 3);
    resancl_libera(d, l);
    // No results are stored as a single 0 byte, and reading that gives null without any error.
    EXPECT_EQ(bytes_de([&](FILE *g) { resancl_graba(d, NULL, g); }), Bytes().v<uint8_t>(0).b);
    f = fichero_de(Bytes().v<uint8_t>(0).b);
    EXPECT_EQ(resancl_lee(d, f), nullptr);
    fclose(f);
    EXPECT_FALSE(resancl_hay_error(NULL));

    // the same bolts in another order are not equal
    resancl_t *otra = resancl_copia(r);
    // Swaps the first and last bolts. The set of positions is the same, so the inequality shows
    // that bolts are compared by index.
    arr_SetPunto2D(otra->placa->coord_pernos, 0, 0.15, 0.15);
    arr_SetPunto2D(otra->placa->coord_pernos, 3, -0.15, -0.15);
    EXPECT_FALSE(resancl_iguales(r, otra));
    for (resancl_t *x : {r, fallo, otra}) resancl_libera(d, x);
    datancl_libera(d);
}

// Version 3 and the layout kinds of versions 0 and 1, each read to its end.
TEST_F(Registros, ResultadosDeVersionesAntiguas)
{
    // The old records below repeat the values of this plate, because their copy of the data must
    // agree with it for the results to be kept.
    datancl_t *d = con_placa();
    auto cola = [](Bytes &b) {
        b.v<uint16_t>(D20).v(20.0).v<uint32_t>(2).p(-0.15, 0.0).p(0.15, 0.0);
    };
    // version 3: the table's layout, error_dim 7 read as 0
    Bytes v3;
    v3.v<uint8_t>(1).v<uint8_t>(3).v<uint16_t>(7).v<uint16_t>(0).v<uint8_t>(1).v(0.4).v(0.3).v(0.02);
    cola(v3);
    v3.v(0.6).v<uint16_t>(2).v<uint16_t>(0).v(0.15).v(0.05).v(0.01).v(0.0).v(0.0);
    // versions 0, 1 (kinds 1, 2, 3) and 2 carry the data copy
    auto antigua = [&](int version, int k) {
        Bytes b;
        b.v<uint8_t>(1).v<uint8_t>((uint8_t)version).v<uint16_t>(9);
        // Version 0 has no checking error; the field appears from version 1 on.
        if (version >= 1) b.v<uint16_t>(0);
        b.v<uint8_t>(1);
        if (version <= 1) b.v<uint16_t>((uint16_t)k);
        b.v<uint16_t>(2).v<uint16_t>(0).v(2800.0).v(0.4).v(0.3).v(0.02);
        // Only kind 3 carries the two positions, and 1 and 2 are those of con_placa.
        if (k == 3) b.v<uint16_t>(1).v<uint16_t>(2);
        b.v<uint16_t>(1).v(0.05).v<uint16_t>(1).v<uint16_t>(CORRUGADO).v(4100.0);
        cola(b);
        b.v<uint16_t>(1).v(0.6).v<uint16_t>(2).v<uint16_t>(0).v(0.15).v(0.05).v(0.01);
        if (k == 1) b.v(0.1);   // the stiffener length, dropped
        // Here a 16-bit zero says there is no edge stiffener, whereas version 3 stores two zero
        // reals in its place.
        b.v<uint16_t>(0);         // no edge stiffener
        return b.b;
    };
    const struct {
        const char *que;
        std::string bytes;
    } casos[] = {{"version 3", v3.b},       {"version 0 k 1", antigua(0, 1)}, {"version 1 k 2", antigua(1, 2)},
                 {"version 1 k 3", antigua(1, 3)}, {"version 2", antigua(2, 3)}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.que);
        FILE *f = fichero_de(c.bytes);
        resancl_t *r = resancl_lee(d, f);
        EXPECT_EQ(ftell(f), (long)c.bytes.size());
        fclose(f);
        ASSERT_NE(r, nullptr);
        // The records store 7 or 9, but each also holds a plate, so the dimensioning counts as
        // successful.
        EXPECT_EQ(r->error_dim, 0);
        ASSERT_NE(r->placa, nullptr);
        EXPECT_EQ(r->placa->num_rig_paralelos_x, 2);
        EXPECT_EQ(r->placa->espesor_rig_paralelos_x, 0.01);
        EXPECT_EQ(arr_GetNumElementos(r->placa->coord_pernos), 2u);
        resancl_libera(d, r);
    }
    // a data copy that no longer fits the column: dropped, told
    std::string otra = antigua(2, 3);
    const std::string buscado = Bytes().v<uint16_t>(1).v<uint16_t>(2).b;   // the positions
    // The replacement has the same length, so all later fields keep their offsets. The first
    // position becomes 0 while the column has 1, and that difference alone makes the results
    // unusable.
    otra.replace(otra.find(buscado), buscado.size(), Bytes().v<uint16_t>(0).v<uint16_t>(2).b);
    FILE *f = fichero_de(otra);
    BOOL descartados = FALSO;
    EXPECT_EQ(resancl_lee_con_avisos(d, f, &descartados), nullptr);
    EXPECT_EQ(ftell(f), (long)otra.size());
    EXPECT_TRUE(descartados);
    fclose(f);
    datancl_libera(d);
}

// Damaged results: a layout that cannot be read is refused; one read whole
// that breaks an invariant is dropped.
TEST_F(Registros, ResultadosDanados)
{
    datancl_t *d = con_placa();
    // Builds a version 4 record around the given width, bolt diameter and bolts. The header takes
    // 7 bytes, the three dimensions 24 and the diameter 10, which puts the bolt count at offset
    // 41, where the refused cases overwrite it.
    auto resultado = [](double ancho, uint16_t diametro, double mm, uint32_t n, const double (*p)[2]) {
        Bytes b;
        b.v<uint8_t>(1).v<uint8_t>(4).v<uint16_t>(0).v<uint16_t>(0).v<uint8_t>(1).v(ancho).v(0.4).v(0.025);
        b.v<uint16_t>(diametro).v(mm).v<uint32_t>(n);
        for (uint32_t i = 0; i < n; i++) b.p(p[i][0], p[i][1]);
        b.v(0.5).v<uint16_t>(0).v<uint16_t>(0).v(0.0).v(0.0);
        return b.b;
    };
    const double cuatro[4][2] = {{-0.15, -0.15}, {-0.15, 0.15}, {0.15, -0.15}, {0.15, 0.15}};
    // The last bolt sits at x = 0.10 instead of 0.15, which breaks the symmetry of the group.
    const double asim[4][2] = {{-0.15, -0.15}, {-0.15, 0.15}, {0.15, -0.15}, {0.10, 0.15}};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // After the count only 92 bytes follow, while 900 bolts of 16 bytes would need 14400. The
    // record cut at 60 bytes lacks the last byte of its first bolt, which starts at 45.
    const struct {
        const char *que;
        std::string bytes;
    } refusados[] = {
        {"version 5", Bytes().v<uint8_t>(1).v<uint8_t>(5).b},
        {"bolt count beyond the bytes", resultado(0.4, D20, 20.0, 4, cuatro).replace(41, 4, Bytes().v<uint32_t>(900).b)},
        {"1000 bolts", resultado(0.4, D20, 20.0, 4, cuatro).replace(41, 4, Bytes().v<uint32_t>(1000).b)},
        {"width NaN", resultado(nan, D20, 20.0, 4, cuatro)},
        {"layout kind 4", Bytes().v<uint8_t>(1).v<uint8_t>(0).v<uint16_t>(0).v<uint8_t>(1).v<uint16_t>(4).b},
        {"cut short", resultado(0.4, D20, 20.0, 4, cuatro).substr(0, 60)},
    };
    for (const auto &c : refusados) {
        SCOPED_TRACE(c.que);
        FILE *f = fichero_de(c.bytes);
        resancl_t *r = NULL;
        EXPECT_TRUE(rehusa([&] { r = resancl_lee(d, f); }));
        bin_olvida_fichero(f);
        fclose(f);
        resancl_libera(d, r);
    }
    // These can be read whole but make no valid plate. With a width of 0.31 the edge is at 0.155,
    // and a bolt of 20 mm centred at 0.15 reaches 0.16.
    const struct {
        const char *que;
        std::string bytes;
    } descartados[] = {
        {"a bolt reaching the edge", resultado(0.31, D20, 20.0, 4, cuatro)},
        {"not symmetric", resultado(0.4, D20, 20.0, 4, asim)},
        {"another diameter stored", resultado(0.4, D20, 24.0, 4, cuatro)},
        {"diameter index beyond the series", resultado(0.4, 5, 20.0, 4, cuatro)},
        {"no bolts", resultado(0.4, D20, 20.0, 0, cuatro)},
    };
    for (const auto &c : descartados) {
        SCOPED_TRACE(c.que);
        FILE *f = fichero_de(c.bytes);
        BOOL tirado = FALSO;
        resancl_t *r = resancl_lee_con_avisos(d, f, &tirado);
        EXPECT_EQ(r, nullptr);
        EXPECT_TRUE(tirado);
        EXPECT_EQ(ftell(f), (long)c.bytes.size());   // read to its end: the job reads on
        fclose(f);
    }
    // the plain record of the same layout is kept
    const std::string bien = resultado(0.4, D20, 20.0, 4, cuatro);
    FILE *f = fichero_de(bien);
    resancl_t *r = resancl_lee(d, f);
    fclose(f);
    EXPECT_NE(r, nullptr);
    resancl_libera(d, r);
    datancl_libera(d);
}

TEST_F(Registros, AvisosDeLaPlacaDeUnPilar)
{
    datancl_t *d = con_placa();
    // Three outcomes: no plate because dimensioning failed with 3, a plate that fails its check
    // with 12, and a plate with no error.
    resancl_t *sin_placa = resancl_crea(3, 0, NULL), *no_cumple = resancl_crea(0, 12, placa_40(d->placa)),
              *cumple = resancl_crea(0, 0, placa_40(d->placa));
    descpiez_t *pieza = descpiez_crea_rectangulo_macizo(0.20, 0.30, NULL);
    auto avisos = [&](const resancl_t *r) {
        return prueba_informes([&] { resancl_avisa_errores("P7", pieza, NULL, CIERTO, d, r, CIERTO); });
    };
    // A column that asks for a plate but has no results must also be reported, by name.
    std::vector<std::string> a = avisos(NULL);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_NE(a[0].find("P7"), std::string::npos);
    a = avisos(sin_placa);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_NE(a[0].find("P7"), std::string::npos);
    // Only the first 15 characters are looked for, so the test does not depend on how the rest of
    // the text appears in the message.
    EXPECT_NE(a[0].find(std::string(dimplaca_texto_error(3)).substr(0, 15)), std::string::npos);   // its text
    a = avisos(no_cumple);
    ASSERT_EQ(a.size(), 1u);
    // Checking errors have their own texts, separate from the dimensioning ones, so 12 is looked
    // up in complaca and the 3 above in dimplaca.
    EXPECT_NE(a[0].find(std::string(complaca_texto_error(12)).substr(0, 15)), std::string::npos);
    EXPECT_TRUE(avisos(cumple).empty());
    for (resancl_t *r : {sin_placa, no_cumple, cumple}) resancl_libera(d, r);
    descpiez_libera(pieza, NULL);
    datancl_libera(d);
}

}  // namespace
