// Earth pressures: the walls' assignment (its stored form, the renumbering
// after a definition leaves, damaged indices refused), the deletion of a
// load case from the definitions, damaged lists refused, and the pressure
// laws worked out by hand.  The at-rest coefficient is checked on its own
// against Jaky's K0 = 1 - sin(phi), 0.5 at 30 degrees.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "empmu.h"
#include "empujter.h"
#include "leyemp.h"
#include "prueba_informes.h"
#include "asigcce.h"
#include "convers.h"
#include "velkbin.h"
#include "velklist.h"
#include "velkio.h"
#include "velknomb.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

const char *const RUTA = "/EMPUJES.BIN";
const uint32_t N = EMPMU_NINGUNO;

// The braces build the string from a list of two characters, so a zero byte is kept and the length
// is two for any value. The low byte goes first: 0xABCD gives CD AB.
std::string u16(uint16_t v) { return std::string{(char)(v & 0xFF), (char)(v >> 8)}; }
std::string u32(uint32_t v) { return u16((uint16_t)v) + u16((uint16_t)(v >> 16)); }

// Mode "wb" empties the file first, so each call replaces what the previous step left there. An
// empty string leaves a file of length zero.
void escribe(const std::string &bytes)
{
    FILE *f = lc_fopen(RUTA, "wb", "prueba", __LINE__);
    if (!bytes.empty()) lc_fwrite(bytes.data(), 1, bytes.size(), f, "prueba", __LINE__);
    lc_fclose(f);
}

// A fill of 3 m (1.8 and 1.1, 30 degrees) with drainage p.
situacion_t relleno(double p = 100.)
{
    // The braces zero the rest: water table, rock and surcharge are off and the load case is 0.
    // The result is returned by value, so a test can switch features on in its own copy.
    situacion_t s{};
    s.conRelleno = CIERTO;
    s.cotaRelleno = 3.;
    s.porcentajeEvacuacionDrenaje = p;
    s.densidadAparente = 1.8;
    s.densidadSumergida = 1.1;
    s.anguloRozamientoInternoGrados = 30.;
    return s;
}

// The caller owns the result and releases it with empter_libera, or hands it to a list that
// empter_libera_lista releases. Both situations are copied by value, so the arguments may be
// locals.
empuje_terreno_t *definicion(const situacion_t &s1, const situacion_t *s2 = nullptr)
{
    empuje_terreno_t *e = empter_crea(4);
    *e->situacion1 = s1;
    if (s2 != nullptr) {
        // The second situation has to exist before it is assigned through: the pointer is null
        // while the definition has a single one.
        empter_pon_num_situaciones(e, CIERTO, 4);
        *e->situacion2 = *s2;
    }
    return e;
}

// Global because the plain function al_borrar has to reach it. It outlives a test, so it is
// cleared before use.
std::vector<uint32_t> s_borrados;
void al_borrar(uint32_t i, void *dato)
{
    s_borrados.push_back(i);
    EXPECT_EQ(dato, &s_borrados);
}

class EmpujesMuro : public PruebaArranque {};

}  // namespace

TEST_F(EmpujesMuro, LaAsignacionSeGrabaYUnaVersion0SoloConsumeSuVersion)
{
    empujes_muro *e = empmu_crea();
    empmu_pon_indices(e, 2, N);
    FILE *f = lc_fopen(RUTA, "wb", "prueba", __LINE__);
    empmu_graba(e, f);
    lc_fclose(f);
    // The second word is a marker. A version 0 assignment has no indices after its version, so the
    // reader must stop after two bytes and leave 0xABCD for the next read.
    escribe(u16(0) + u16(0xABCD));
    f = lc_fopen(RUTA, "rb", "prueba", __LINE__);
    empujes_muro *l = empmu_lee(f, NULL);
    EXPECT_EQ(bin_lee_ushort(f), 0xABCD);
    lc_fclose(f);
    EXPECT_FALSE(empmu_hay_empujes(l));
    // The swap treats "none" like any other value: (2, N) becomes (N, 2).
    empmu_intercambia(e);
    uint32_t izq = 0, der = 0;
    empmu_indices(e, &izq, &der);
    EXPECT_EQ(izq, N);
    EXPECT_EQ(der, 2u);
    empmu_libera(l);
    empmu_libera(e);
}

TEST_F(EmpujesMuro, BorrarUnaDefinicionRenumeraLasAsignaciones)
{
    // Deleting 2 from (2, 4) clears the left side and moves 4 down to 3. An index below the
    // deleted one stays, both sides may shift together, and N remains N instead of being shifted
    // as an index.
    struct {
        uint32_t izq, der, borrada, izq_despues, der_despues;
    } casos[] = {{2, 4, 2, N, 3}, {1, N, 2, 1, N}, {3, 3, 0, 2, 2}, {N, N, 0, N, N}};
    for (const auto &c : casos) {
        empujes_muro e = {c.izq, c.der};
        empmu_borra_indice(&e, c.borrada);
        EXPECT_EQ(e.indEmpujeIzq, c.izq_despues) << c.izq << "," << c.der;
        EXPECT_EQ(e.indEmpujeDer, c.der_despues) << c.izq << "," << c.der;
    }
}

TEST_F(EmpujesMuro, BorrarUnaHipotesisQuitaSusDefinicionesYAvisaConElMismoIndice)
{
    array_t *l = arr_CrearPunteros();
    situacion_t en1 = relleno(), en2 = relleno(), en3 = relleno();
    en1.indCCE = 1;
    en2.indCCE = 2;
    en3.indCCE = 3;
    // The list uses cases 2, 1, 2 with 1, and 3. Case 1 is thus the first situation of definition
    // 1 and the second situation of definition 2, and either use is enough for the definition to
    // go.
    arr_AnyadirPuntero(l, definicion(en2));
    arr_AnyadirPuntero(l, definicion(en1));
    arr_AnyadirPuntero(l, definicion(en2, &en1));
    arr_AnyadirPuntero(l, definicion(en3));
    s_borrados.clear();
    EXPECT_EQ(empter_confirma_borrar_CCE(0, 0, l), 1);   // unused: nothing asked
    empter_borra_CCE(1, l, al_borrar, &s_borrados);
    // Definitions 1 and 2 are removed, yet the index reported is 1 both times: once the first has
    // left, the next one has moved down into its place. A receiver must therefore renumber after
    // each call, not at the end.
    EXPECT_EQ(s_borrados, (std::vector<uint32_t>{1, 1}));
    ASSERT_EQ(arr_GetNumElementos(l), 2u);
    // the later cases moved down with the deleted one
    EXPECT_EQ(((empuje_terreno_t *)arr_GetPuntero(l, 0))->situacion1->indCCE, 1);
    EXPECT_EQ(((empuje_terreno_t *)arr_GetPuntero(l, 1))->situacion1->indCCE, 2);
    empter_libera_lista(l);
}

TEST_F(EmpujesMuro, EntreCotasConUnaDiezmilesimaDeTolerancia)
{
    empuje_terreno_t *e = definicion(relleno());
    // The fill top at 3 lies 0.00005 above the end of the range, inside the 0.0001 allowed; 0.0002
    // is outside. The next pair checks the lower end likewise. There the unused water and rock
    // levels, both 0, lie far below the range and do not count.
    EXPECT_TRUE(empter_entre_cotas(e, 0., 3. - 0.00005));
    EXPECT_FALSE(empter_entre_cotas(e, 0., 3. - 0.0002));
    EXPECT_TRUE(empter_entre_cotas(e, 3. + 0.00005, 5.));
    EXPECT_FALSE(empter_entre_cotas(e, 3. + 0.0002, 5.));
    empter_libera(e);
}

TEST_F(EmpujesMuro, LasDefinicionesDeLaListaSeCopianYCompruebanConElLimiteDelDialogo)
{
    array_t *l = arr_CrearPunteros();
    situacion_t s = relleno();
    s.densidadSumergida = 0.01;   // the least the situation editor accepts
    arr_AnyadirPuntero(l, definicion(s, &s));
    array_t *c = empter_copia_lista(l);
    EXPECT_TRUE(empter_comprueba_lista(c, 4));
    // The copy holds definitions of its own, so both lists are released separately and the change
    // below touches the copy alone.
    EXPECT_NE(arr_GetPuntero(c, 0), arr_GetPuntero(l, 0));
    ((empuje_terreno_t *)arr_GetPuntero(c, 0))->situacion2->indCCE = 4;   // past the job's cases
    std::vector<std::string> cajas = prueba_informes([&] { EXPECT_FALSE(empter_comprueba_lista(c, 4)); });
    EXPECT_EQ(cajas.size(), 1u);
    // switching to one situation and back gives a fresh empty second one
    empuje_terreno_t *e = (empuje_terreno_t *)arr_GetPuntero(l, 0);
    empter_pon_num_situaciones(e, FALSO, 4);
    EXPECT_EQ(e->situacion2, nullptr);
    empter_pon_num_situaciones(e, CIERTO, 4);
    ASSERT_NE(e->situacion2, nullptr);
    // The second situation had its fill on before it was dropped, so a cleared flag shows that the
    // old values do not come back.
    EXPECT_FALSE(e->situacion2->conRelleno);
    empter_libera_lista(c);
    empter_libera_lista(l);
}

// A situation on a case at or past the job's count, and an assignment past
// the list, stop the reader with the read error that names the file.
TEST_F(EmpujesMuro, IndicesFueraDeLaObraSeRechazanNombrandoElFichero)
{
    // In this style the child process runs the test again from its start up to its own
    // EXPECT_EXIT, so the files written before that point are written again in the child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The load case index, 3, comes first. Zero bytes are built by count or from a list because a
    // literal "\0" would be added as an empty string.
    const std::string situacion_en_3 = u16(3) + std::string{0, 0, 1, 0} + std::string(8, '\0');
    escribe(u16(0) + u32(1) + u16(1) + "A" + std::string(1, '\0') + situacion_en_3);
    EXPECT_EXIT(
        {
            FILE *f = lc_fopen(RUTA, "rb", "prueba", __LINE__);
            empter_lee_lista(f, 3);
        },
        testing::ExitedWithCode(4), "EMPUJES.BIN");
    FILE *f = lc_fopen(RUTA, "rb", "prueba", __LINE__);
    // The same bytes are accepted with a count of 4, where 3 is the last valid case. The resulting
    // list of one definition is what the assignments below are checked against.
    array_t *l = empter_lee_lista(f, 4);
    lc_fclose(f);
    ASSERT_EQ(arr_GetNumElementos(l), 1u);
    // With one definition only 0 and N are valid. The first entry puts the left index exactly at
    // the list's length, the second puts the right one well past it, so both sides and the
    // boundary are covered.
    for (const std::string &a : {u16(1) + u32(1) + u32(N), u16(1) + u32(N) + u32(7)}) {
        escribe(a);
        EXPECT_EXIT(
            {
                FILE *g = lc_fopen(RUTA, "rb", "prueba", __LINE__);
                empmu_lee(g, l);
            },
            testing::ExitedWithCode(4), "EMPUJES.BIN");
    }
    escribe(u16(1) + u32(0) + u32(N));
    f = lc_fopen(RUTA, "rb", "prueba", __LINE__);
    empujes_muro *e = empmu_lee(f, l);
    lc_fclose(f);
    EXPECT_EQ(e->indEmpujeIzq, 0u);
    empmu_libera(e);
    empter_libera_lista(l);
}

TEST_F(EmpujesMuro, PresionesAMano)
{
    const double k0 = 1. - std::sin(30. * M_PI / 180.);
    EXPECT_NEAR(k0, 0.5, 1e-12);   // Jaky at 30 degrees
    situacion_t s = relleno();
    EXPECT_NEAR(leyemp_empuje_en_cota(&s, 0.), 3. * 1.8 * k0, 1e-12);   // 2.7
    EXPECT_EQ(leyemp_empuje_en_cota(&s, 3.), 0.);
    // Above the fill the pressure is cut off at zero; the plain formula would give (3 - 4) x 1.8 x
    // 0.5 = -0.9.
    EXPECT_EQ(leyemp_empuje_en_cota(&s, 4.), 0.);
    situacion_t medio = relleno(50.);   // retained water 1.5, dry fill 1.45
    // With half the drainage, half of the 3 m is retained water, which acts in full, without K0.
    // The fill weighs the mean of its two densities, (1.8 + 1.1) / 2 = 1.45.
    EXPECT_NEAR(leyemp_empuje_en_cota(&medio, 0.), 3. * 0.5 + 0.5 * 3. * 1.45, 1e-12);   // 3.675
    situacion_t agua = relleno();
    agua.conFreatico = CIERTO;
    agua.cotaFreatico = 1.;
    // The 2 m of fill above the water table count with the apparent density and the 1 m below it
    // with the submerged one. Only this part is multiplied by K0.
    EXPECT_NEAR(leyemp_empuje_en_cota(&agua, 0.), 1. + 0.5 * (2. * 1.8 + 1. * 1.1), 1e-12);   // 3.35
    // under the rock top only water and the water the dry fill keeps
    situacion_t roca = relleno(50.);
    roca.conRoca = CIERTO;
    roca.cotaRoca = 1.;
    // Level 0 is below the rock top at 1, so the fill adds no earth pressure. The retained water
    // is measured from the rock top to the fill top, 2 m, and not down to level 0.
    EXPECT_NEAR(leyemp_empuje_en_cota(&roca, 0.), 0.5 * (3. - 1.), 1e-12);
    roca.conFreatico = CIERTO;
    roca.cotaFreatico = 2.;
    // The water table is now above the rock: its full 2 m act at level 0, and the retained half
    // applies only to the 1 m of fill above it.
    EXPECT_NEAR(leyemp_empuje_en_cota(&roca, 0.), 2. + 0.5 * (3. - 2.), 1e-12);
}

TEST_F(EmpujesMuro, LaSobrecargaSaltaEnLaCotaDelRelleno)
{
    situacion_t s = relleno();
    s.conSobrecarga = CIERTO;
    s.sobrecarga = 1.;
    // This law is an array of 2D points, level first and pressure second, released with
    // arr_Destruir. The laws of whole definitions and walls hold punto_empuje_t pointers and need
    // leyemp_libera_ley.
    array_t *ley = leyemp_ley_situacion(&s, 0., 5.);
    std::vector<double> z, p;
    for (uint32_t i = 0; i < arr_GetNumElementos(ley); i++) {
        double x, y;
        arr_GetPunto2D(ley, i, &x, &y);
        z.push_back(x);
        p.push_back(y);
    }
    arr_Destruir(ley);
    ASSERT_EQ(z.size(), 4u);
    // The surcharge ends abruptly at the fill top, so that level becomes two points, 0.00001 to
    // either side. Just below it the pressure is 1 x 0.5 from the surcharge plus 0.000009 of
    // earth, hence the wider tolerance.
    EXPECT_EQ(z[1], 3. - 0.00001);
    EXPECT_EQ(z[2], 3. + 0.00001);
    EXPECT_NEAR(p[1], 0.5, 1e-4);
    EXPECT_EQ(p[2], 0.);
    EXPECT_EQ(p[3], 0.);
    // levels all outside the range: the two ends alone
    ley = leyemp_ley_situacion(&s, 4., 5.);
    EXPECT_EQ(arr_GetNumElementos(ley), 2u);
    arr_Destruir(ley);
}

// Situation 1 fill to 3 m, situation 2 fill to 4 m: the merged law holds
// the levels of both; at 3 m, a level of situation 1 only, the increment is
// situation 2 interpolated there.
TEST_F(EmpujesMuro, DosSituacionesUnenSusCotas)
{
    situacion_t s1 = relleno(), s2 = relleno();
    s2.cotaRelleno = 4.;
    empuje_terreno_t *e = definicion(s1, &s2);
    // The start value is neither 0 nor 1, so the check proves that the call wrote the result.
    int correcta = 7;
    array_t *ley = leyemp_ley_empuje(e, 0., 5., &correcta, FALSO);
    EXPECT_EQ(correcta, 1);
    ASSERT_EQ(arr_GetNumElementos(ley), 4u);
    const double zs[4] = {0., 3., 4., 5.};
    for (uint32_t i = 0; i < 4; i++) EXPECT_EQ(((punto_empuje_t *)arr_GetPuntero(ley, i))->z, zs[i]);
    const punto_empuje_t *p0 = (const punto_empuje_t *)arr_GetPuntero(ley, 0);
    EXPECT_NEAR(p0->empuje, 2.7, 1e-12);
    // The increment is situation 2 minus situation 1. Each metre of fill gives 1.8 x 0.5 = 0.9 at
    // the base, so it is 3.6 - 2.7 = 0.9.
    EXPECT_NEAR(p0->incremento, 4. * 0.9 - 2.7, 1e-12);
    const punto_empuje_t *p3 = (const punto_empuje_t *)arr_GetPuntero(ley, 1);
    EXPECT_EQ(p3->empuje, 0.);
    // Situation 2 falls linearly from 3.6 at level 0 to 0 at level 4, which leaves 0.9 at level 3,
    // where situation 1 has ended.
    EXPECT_NEAR(p3->incremento, 0.9, 1e-12);
    leyemp_libera_ley(ley);
    // situation 2 pushing less than situation 1 is refused once, with a warning
    empuje_terreno_t *menos = definicion(s2, &s1);
    std::vector<std::string> cajas;
    cajas = prueba_informes([&] { EXPECT_EQ(leyemp_comprueba_incremento(menos, 0., 5.), 0); });
    EXPECT_EQ(cajas.size(), 1u);
    empter_libera(menos);
    empter_libera(e);
}

TEST_F(EmpujesMuro, LeyDeUnMuroYSusHipotesis)
{
    array_t *l = arr_CrearPunteros();
    situacion_t s1 = relleno(), s2 = relleno();
    s1.indCCE = 2;
    s2.indCCE = 3;
    s2.cotaRelleno = 4.;
    arr_AnyadirPuntero(l, definicion(s1));
    arr_AnyadirPuntero(l, definicion(s1, &s2));
    // The right side pushes with a negative sign in the wall's law, so the 2.7 of the definition
    // appears as -2.7. The same definition on both sides, further down, cancels at every level.
    empujes_muro derecha = {N, 0};
    array_t *ley = leyemp_ley_muro(&derecha, l, 0., 5.);
    ASSERT_EQ(arr_GetNumElementos(ley), 3u);
    EXPECT_NEAR(((punto_empuje_t *)arr_GetPuntero(ley, 0))->empuje, -2.7, 1e-12);
    leyemp_libera_ley(ley);
    empujes_muro ambas = {0, 0};
    ley = leyemp_ley_muro(&ambas, l, 0., 5.);
    for (uint32_t i = 0; i < arr_GetNumElementos(ley); i++)
        EXPECT_NEAR(((punto_empuje_t *)arr_GetPuntero(ley, i))->empuje, 0., 1e-12);
    leyemp_libera_ley(ley);
    double eI, iI, eD, iD;
    empujes_muro dos = {0, 1};
    // Here each side is reported on its own and the right one keeps its positive value, unlike in
    // the wall's law. The left definition has one situation, so its increment is 0.
    leyemp_empujes_muro_en_cota(&dos, l, 0., &eI, &iI, &eD, &iD);
    EXPECT_NEAR(eI, 2.7, 1e-12);
    EXPECT_EQ(iI, 0.);
    EXPECT_NEAR(eD, 2.7, 1e-12);
    EXPECT_NEAR(iD, 0.9, 1e-12);
    uint16_t c1 = 0, c2 = 0;
    // The second case comes from the right side's definition, the only one of the two with a
    // second situation.
    leyemp_CCE_muro(&dos, l, &c1, &c2);
    EXPECT_EQ(c1, 2);
    EXPECT_EQ(c2, 3);
    EXPECT_EQ(leyemp_escala_dibujo(l), 0.25);
    empujes_muro ninguna = {N, N};
    // A wall without definitions and a range given upside down each yield an empty list, not a
    // null one, which still has to be released. The two calls together leave two reports.
    std::vector<std::string> cajas = prueba_informes([&] {
        array_t *vacia = leyemp_ley_muro(&ninguna, l, 0., 5.);
        EXPECT_EQ(arr_GetNumElementos(vacia), 0u);
        leyemp_libera_ley(vacia);
        array_t *al_reves = leyemp_ley_empuje((empuje_terreno_t *)arr_GetPuntero(l, 0), 5., 0., NULL, FALSO);
        EXPECT_EQ(arr_GetNumElementos(al_reves), 0u);
        leyemp_libera_ley(al_reves);
    });
    EXPECT_EQ(cajas.size(), 2u);
    empter_libera_lista(l);
}

// The listing: the name, the number of situations, and per situation its
// case, levels and values as stored, in that order.
TEST_F(EmpujesMuro, ElListadoDeLasDefinicionesSigueSuOrden)
{
    array_t *l = arr_CrearPunteros();
    situacion_t s1 = relleno(), s2 = relleno();
    s2.conFreatico = CIERTO;
    s2.cotaFreatico = 1.25;
    s2.indCCE = 1;
    empuje_terreno_t *e = definicion(s1, &s2);
    // The definition owns its name, so the old one is released before the pointer is replaced by a
    // new copy.
    cad_libera(e->nombre);
    e->nombre = cad_duplica("Sotano norte");
    arr_AnyadirPuntero(l, e);
    asigCCE_t *cce = asigcce_crea(2);
    conv_carga_textos();   // the unit names, as at start-up
    listado_t *lst = vlist_abre_listado("/EMPUJES.LST", 0);
    empter_lista(lst, l, "EMPUJES DEL TERRENO", cce);
    // The listing is closed before the file is opened for reading, so that all its text is there.
    vlist_cierra_listado(lst);
    FILE *f = lc_fopen("/EMPUJES.LST", "rb", "prueba", __LINE__);
    std::string t;
    int c;
    while ((c = fgetc(f)) != EOF) t.push_back((char)c);
    lc_fclose(f);
    size_t desde = 0;
    // "Situaci" stops before the accented letter, so it matches whatever the encoding. In the
    // second situation the water level, 1.25, is listed before the fill level.
    for (const char *parte : {"EMPUJES DEL TERRENO", "Sotano norte", "Dos situaciones", "Cota: 3.00", "drenaje: 100",
                              "Situaci", "Cota: 1.25", "Cota: 3.00", "drenaje: 100"}) {
        const size_t p = t.find(parte, desde);
        EXPECT_NE(p, std::string::npos) << parte;
        // The next search starts after this hit, which checks the order and makes the repeated
        // fragments match separate places. After a miss the position stays, so the remaining
        // fragments are still checked.
        if (p != std::string::npos) desde = p + 1;
    }
    conv_libera_textos();
    asigcce_libera(cce);
    empter_libera_lista(l);
}
