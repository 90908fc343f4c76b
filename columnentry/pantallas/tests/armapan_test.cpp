// The design of a whole shear-wall side from the top floor down and the
// compliance summary of its floors; sides and jobs the design refuses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "armado2d.h"
#include "armapan.h"
#include "armplong.h"
#include "compcrit.h"
#include "pantalla_prueba.h"
#include "velkio.h"

namespace {

class Diseno : public PantallaPrueba {
public:
    // My (t m/m) on each floor.
    static fuerzas_t momentos(std::vector<double> my)
    {
        // Component 4 of a node is My; the others stay 0. The list is captured by value because
        // the function is called after my is gone, and it needs an entry for each floor, since the
        // index is not checked. The last entry is the top floor's.
        return [my](uint16_t planta, uint16_t, uint16_t, uint16_t, int k) { return k == 4 ? my[planta] : 0.0; };
    }
};

TEST_F(Diseno, TrasElExitoCadaPlantaCumpleSinCriterios)
{
    lado(3.0, 3, 3, 2, 0.25, momentos({1.0, 0.5, 0.2}));
    ASSERT_TRUE(ARMP_dimensiona_pantalla(&p, &o, &coefs));
    for (uint16_t i = 0; i < 3; i++) {
        const armado2d_t *a = p.datosPlanta[i].armado;
        EXPECT_EQ(a->error, PANT_NO_ERROR) << i;
        EXPECT_EQ(a->factor_cumplimiento, 1.0) << i;
        ASSERT_NE(a->errores_criterios, nullptr);
        EXPECT_EQ(arr_GetNumElementos(a->errores_criterios), 0u) << i;
    }
}

TEST_F(Diseno, DeArribaAbajoConContinuidad)
{
    // the top floor needs 16 mm bars; with the area continued the floors below keep them
    for (int32_t area : {1, 0}) {
        opc_.continuidad_area = area;
        lado(3.0, 3, 3, 2, 0.25, momentos({0.0, 0.0, 4.5}));
        ASSERT_TRUE(ARMP_dimensiona_pantalla(&p, &o, &coefs));
        EXPECT_EQ(p.datosPlanta[2].armado->caraDer.indDiamV, D16);
        for (uint16_t i = 0; i < 2; i++) {
            const armado2d_t *a = p.datosPlanta[i].armado;
            EXPECT_EQ(a->error, PANT_NO_ERROR);
            // These floors carry no moment, so D16 can only come from floor 2 through the
            // continued area; with the setting at 0 they drop to D10.
            EXPECT_EQ(a->caraDer.indDiamV, area == 1 ? D16 : D10) << "floor " << i << ", area " << area;
        }
    }
}

TEST_F(Diseno, PlantaSinArmaduraVerticalYLaDeDebajoSeDimensiona)
{
    opc_.continuidad_area = 1;
    lado(3.0, 3, 3, 2, 0.25, momentos({0.0, 0.0, 40.0}));
    // A floor that cannot be reinforced does not make the call fail: 40 t m/m leaves an error in
    // the record of floor 2, and the design goes on to the floors below.
    ASSERT_TRUE(ARMP_dimensiona_pantalla(&p, &o, &coefs));
    const armado2d_t *arriba = p.datosPlanta[2].armado;
    EXPECT_EQ(arriba->error, PANT_ARMADO_VERTICAL_INSUFICIENTE);
    EXPECT_EQ(arriba->numRamas, 0);
    EXPECT_EQ(arriba->factor_cumplimiento, 0.0);
    const armado2d_t *debajo = p.datosPlanta[1].armado;
    EXPECT_EQ(debajo->error, PANT_NO_ERROR);
    EXPECT_EQ(debajo->caraDer.indDiamV, D10) << "nothing continued from a floor without design";
    continuidad_vertical_t cv;
    // cv is not initialised here, so the zeros must be written by the call: floor 1 looks at floor
    // 2 above it, whose record carries an error, and gets no area to match.
    ARMP_criterios_continuidad(&p, &o, &cv, 2, 1, 1);
    EXPECT_EQ(cv.areaDer, 0.0);
    EXPECT_EQ(cv.areaIzq, 0.0);
}

// The stored form of the records a design fills: the same bytes from two
// designs, read back equal; the record of a floor without forces byte by byte.
std::string graba(const armado2d_t *a)
{
    FILE *f = lc_fopen("/DISENO.BIN", "wb", "prueba", __LINE__);
    armado2d_Graba(f, a);
    lc_fclose(f);
    f = lc_fopen("/DISENO.BIN", "rb", "prueba", __LINE__);
    std::string r;
    // c is an int so that EOF stays distinct from a byte 0xFF, which does occur: the record holds
    // a USHRT_MAX.
    for (int c; (c = fgetc(f)) != EOF;) r.push_back((char)c);
    lc_fclose(f);
    return r;
}

armado2d_t *lee(const std::string &bytes)
{
    FILE *f = lc_fopen("/DISENO.BIN", "wb", "prueba", __LINE__);
    lc_fwrite(bytes.data(), 1, bytes.size(), f, "prueba", __LINE__);
    lc_fclose(f);
    f = lc_fopen("/DISENO.BIN", "rb", "prueba", __LINE__);
    armado2d_t *a = armado2d_Lee(f, CIERTO);
    lc_fclose(f);
    return a;
}

TEST_F(Diseno, MismosBytesDosVecesYSeLeenIguales)
{
    std::vector<std::string> primera;
    for (int vez = 0; vez < 2; vez++) {
        lado(3.0, 3, 3, 2, 0.25, momentos({0.0, 3.24, 4.5}));
        ASSERT_TRUE(ARMP_dimensiona_pantalla(&p, &o, &coefs));
        for (uint16_t i = 0; i < 3; i++) {
            const std::string b = graba(p.datosPlanta[i].armado);
            // The first round keeps the bytes and reads them back; the second, designed on a side
            // built anew, must give the same string for each floor.
            if (vez == 0) {
                primera.push_back(b);
                armado2d_t *a = lee(b);
                EXPECT_TRUE(armado2d_iguales(a, p.datosPlanta[i].armado)) << i;
                armado2d_Libera(a);
            } else {
                EXPECT_EQ(b, primera[i]) << i;
            }
        }
    }
    EXPECT_GT(p.datosPlanta[2].armado->numRamas, 0) << "16 mm bars on top: tied";
    // floor 0 without forces, continuity off: 10@200 and 8@200 on both faces, no ties
    auto u16 = [](uint16_t v) { return std::string{(char)(v & 0xFF), (char)(v >> 8)}; };
    // Copies the eight bytes of the double as they lie in memory, so a spacing merely close to 0.2
    // fails the comparison.
    auto d = [](double v) {
        char c[8];
        memcpy(c, &v, 8);
        return std::string(c, 8);
    };
    // The record takes 76 bytes: 2 for the leading number, 40 for four pairs of diameter and
    // spacing, 2 for the USHRT_MAX, 16 for two doubles, 8 for four 16-bit zeros and 8 for the
    // closing 1.0. A change of the stored form has to be made here too.
    const std::string esperado = u16(1) + u16(D8) + d(0.2) + u16(D10) + d(0.2) + u16(D8) + d(0.2) + u16(D10) + d(0.2) +
                                 u16(USHRT_MAX) + d(0.0) + d(0.0) + u16(0) + u16(0) + u16(0) + u16(0) + d(1.0);
    EXPECT_EQ(primera[0], esperado);
}

TEST_F(Diseno, CriterioBloqueanteDaMenosDosYNadaCumple)
{
    lado(3.0, 1, 3, 2, 0.10, sin_fuerzas());
    pon_mallas(4, 2);   // 20 mm bars in 0.10 m do not fit
    double c[7];
    array_t *e = ARMP_comprueba_planta(&p, &o, 0, &coefs, &c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[6]);
    EXPECT_TRUE(compcrit_hay_errores_graves(e));
    arr_Destruir(e);
    for (double x : c) EXPECT_EQ(x, -2.0);
    BOOL b[6];
    double factor = -1;
    e = ARMP_resumen_cumplimiento(&p, &o, 0, &coefs, &b[0], &b[1], &b[2], &b[3], &b[4], &b[5], &factor);
    arr_Destruir(e);
    for (BOOL x : b) EXPECT_FALSE(x);
    EXPECT_EQ(factor, 0.0);
    double f[7], pes[6][6] = {}, pc[5] = {};
    e = ARMP_comprueba_planta_pesimos(&p, &o, 0, &coefs, f, pes, pc);
    arr_Destruir(e);
    // The sixth factor is -1 here, whereas ARMP_comprueba_planta gave -2 in all seven for the same
    // floor.
    EXPECT_EQ(f[0], -2.0);
    EXPECT_EQ(f[5], -1.0) << "the left concrete";
    EXPECT_EQ(f[6], -2.0);
}

TEST_F(Diseno, RecomprobacionesDePruebaPasan)
{
    // The variable belongs to the whole process, so it is removed right after the design. The
    // check inside the lambda is an EXPECT, which does not return early, so unsetenv is reached
    // after a failure too.
    setenv("ENPRUEBA", "1", 1);
    lado(3.0, 3, 3, 2, 0.25, momentos({3.24, 4.5, 1.0}));
    std::vector<std::string> cajas = prueba_informes([&] { EXPECT_TRUE(ARMP_dimensiona_pantalla(&p, &o, &coefs)); });
    unsetenv("ENPRUEBA");
    EXPECT_TRUE(cajas.empty()) << cajas[0];
}

TEST_F(Diseno, LadoRechazadoQuedaComoEstaba)
{
    struct caso {
        const char *por;
        std::function<void(Diseno *)> estropea;
    };
    const caso casos[] = {
        {"floors past the job's", [](Diseno *t) { t->p.primeraPlanta = 5; }},
        {"bar steel past the materials", [](Diseno *t) { t->o.acero_barras_pilares.indice = 9; }},
        {"no wall tables", [](Diseno *t) { t->o.datosRes.tablaPantV = nullptr; }},
        {"more than 40 hypotheses", [](Diseno *t) { t->hipotesis(41); }},
    };
    for (const caso &c : casos) {
        prepara();
        lado(3.0, 3, 3, 2, 0.25, sin_fuerzas());
        c.estropea(this);
        BOOL r = CIERTO;
        prueba_informes([&] { r = ARMP_dimensiona_pantalla(&p, &o, &coefs); }, 64);
        EXPECT_FALSE(r) << c.por;
        for (uint16_t i = 0; i < 3; i++) {
            // A refused side must keep records equal to newly created ones, so the refusal has to
            // come before anything is written to a floor.
            armado2d_t *nuevo = armado2d_Crea();
            EXPECT_TRUE(armado2d_iguales(p.datosPlanta[i].armado, nuevo)) << c.por;
            armado2d_Libera(nuevo);
        }
    }
    // a side without floors
    prepara();
    lado(3.0, 1, 3, 2, 0.25, sin_fuerzas());
    p.numPlantas = 0;
    BOOL r = CIERTO;
    prueba_informes([&] { r = ARMP_dimensiona_pantalla(&p, &o, &coefs); }, 64);
    EXPECT_FALSE(r);
    // The count goes back to the one floor lado built before the fixture releases the side.
    p.numPlantas = 1;
}

}   // namespace
