// Design and check of beam spans against hand figures, and the files the
// floor program reads them from (ARMVIGAS.DAT, the EAV error file).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "array.h"
#include "farmvig.h"
#include "feav.h"
#include "kirarm.h"
#include "kirdim.h"
#include "obra.h"
#include "prueba_informes.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkstr.h"

namespace {

// HA-25 (250 kp/cm2), B 500 (5000 kp/cm2), in t/m2.
const kir_material_t MAT = {2500., 1.5, 50000., 1.15};
const double F16 = 0.016;
const kir_entrada_barras_t INF[] = {{2, 0.012}, {3, F16}, {4, F16}, {4, 0.020}};
const kir_entrada_barras_t SUP[] = {{2, 0.010}, {2, F16}, {4, F16}};
const kir_entrada_estribos_t ESTR[] = {{0.006, 2, 0.30}, {0.006, 2, 0.20}, {0.008, 2, 0.20}, {0.008, 2, 0.10},
                                       {0.010, 2, 0.10}};
const kir_tablas_t TABLAS = {4, 3, 5, INF, SUP, ESTR, 0, NULL};

// A simply supported span of length L under a design load w (t/m): the
// envelope of one combination.
kir_envolvente_t apoyado(double L, double w, double torsion = 0.)
{
    kir_envolvente_t e = {};
    for (int i = 0; i < KIR_SECCIONES; i++) {
        const double x = L * i / 14.;
        e.vmax[i] = e.vmin[i] = w * L / 2 - w * x;
        e.mmax[i] = e.mmin[i] = w * x * (L - x) / 2;
    }
    e.tmax = e.tmin = torsion;
    return e;
}

// The job's side files are named with the texts of the Spanish catalogs.
class Dimensionado : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        internacional_ = Internacional;
        Internacional.idioma = 1;
    }
    void TearDown() override
    {
        Internacional = internacional_;
        PruebaRegistro::TearDown();
    }
    internacional_t internacional_{};
};

TEST_F(Dimensionado, FlexionSimpleConElBloqueRectangularYLasBarrasDeLaTabla)
{
    // 0.30 x 0.50, bars at 0.04; 3 t/m over 6 m: Md = 13.5 t m.  By hand:
    // y = d (1 - sqrt(1 - 2 Md / (0.85 fcd b d^2))) = 0.0752 m,
    // As = 0.85 fcd b y / fyd = 7.35 cm2 -> 4 bars of 16 (8.04 cm2).
    const kir_seccion_t s = {0.30, 0.50, 0.04};
    kir_envolvente_t e = apoyado(6., 3.);
    kir_armado_t a;
    kir_dimensiona(&e, 6., KIR_VANO_APOYADO, &s, &MAT, &TABLAS, &a);
    EXPECT_NEAR(a.asInf * 1e4, 7.35, 0.01);
    EXPECT_EQ(a.inf, 2);
    // No hogging moment: hanger bars, 30 % of 0.0028 b h = 1.26 cm2.
    EXPECT_NEAR(a.asSupIzq * 1e4, 1.26, 0.01);
    EXPECT_EQ(a.supIzq, 0);
    EXPECT_EQ(a.supDer, 0);
    // Shear 9 t: Vcu = 5.49 t leaves 2.08 cm2/m, below the minimum 0.02 fcd
    // b / 400 MPa = 2.45 cm2/m: 6 mm at 0.20 (2.83 cm2/m).
    EXPECT_NEAR(a.aswS * 1e4, 2.45, 0.01);
    EXPECT_EQ(a.estr, 1);
    // Anchorage of 16 mm, fyk 5000 kp/cm2 = 490.5 MPa:
    // max(1.5 * 16^2, 490.5/20 * 16) = 392.4 mm, lap 1.4 times that.
    EXPECT_NEAR(a.lb, 0.3924, 1e-9);
    EXPECT_NEAR(a.solape, 0.54936, 1e-9);
    // L/d = 13.0 for a lightly reinforced simply supported span (limit 20).
    EXPECT_NEAR(a.esbeltez, 6. / 0.46, 1e-9);
    EXPECT_EQ(a.fallos, 0);
    // Re-designed on the same forces: the same span.
    kir_armado_t b;
    kir_dimensiona(&e, 6., KIR_VANO_APOYADO, &s, &MAT, &TABLAS, &b);
    EXPECT_EQ(memcmp(&a, &b, sizeof a), 0);
    // Checked with its own bars, nothing is reported.
    EXPECT_TRUE(kir_comprueba(&e, 6., KIR_VANO_APOYADO, &s, &MAT, &TABLAS, &b));
}

TEST_F(Dimensionado, CortanteYTorsionConLosEstribosDeLaFormula)
{
    // 0.30 x 0.60, V = 20 t at the supports, T = 2 t m, no bending.  By hand:
    // he = 0.10, Ae = 0.10 m2, ue = 1.40 m; Al = T ue / (2 Ae fyd) = 3.22
    // cm2, half to the bottom over the hanger bars 0.3 * 0.0028 b h:
    // As = 1.51 + 1.61 = 3.12 cm2; Vcu = 4.54 t;
    // Asw/s = (20 - 4.54) / (0.9 d 400 MPa) = 7.52 cm2/m;
    // At/s = T / (2 Ae 400 MPa) = 2.45 cm2/m a leg: 12.43 cm2/m in all.
    const kir_seccion_t s = {0.30, 0.60, 0.04};
    kir_envolvente_t e = {};
    for (int i = 0; i < KIR_SECCIONES; i++) {
        e.vmax[i] = 20. - 40. * i / 14.;
        e.vmin[i] = e.vmax[i];
    }
    e.tmax = 2.;
    e.tmin = -2.;
    kir_armado_t a;
    kir_dimensiona(&e, 4., KIR_VANO_INTERIOR, &s, &MAT, &TABLAS, &a);
    EXPECT_NEAR(a.asInf * 1e4, 3.12, 0.01);
    EXPECT_NEAR(a.aswS * 1e4, 12.43, 0.01);
    EXPECT_EQ(a.estr, 4);   // 10 mm at 0.10: 15.7 cm2/m
    EXPECT_EQ(a.fallos, 0);
    // Six times the torsion crushes the web, which no stirrup mends.
    e.tmax = 12.;
    kir_dimensiona(&e, 4., KIR_VANO_INTERIOR, &s, &MAT, &TABLAS, &a);
    EXPECT_TRUE(a.fallos & KIR_FALLO_ALMA);
}

TEST_F(Dimensionado, UnVanoQueLaTablaNoArmaQuedaInsuficiente)
{
    const kir_seccion_t s = {0.30, 0.50, 0.04};
    struct {
        double L, w;
        uint16_t fallos;
    } casos[] = {
        {6., 8., KIR_FALLO_INF},                       // 19.6 cm2: past the table's 12.57
        {12., 0.5, KIR_FALLO_FLECHA},                  // L/d = 26 > 20
        {6., 20., KIR_FALLO_INF | KIR_FALLO_MAXIMA},   // past 4 % of b h
    };
    for (const auto &c : casos) {
        kir_envolvente_t e = apoyado(c.L, c.w);
        kir_armado_t a;
        kir_dimensiona(&e, c.L, KIR_VANO_APOYADO, &s, &MAT, &TABLAS, &a);
        EXPECT_EQ(a.fallos & c.fallos, c.fallos) << c.L << " " << c.w;
        if (c.fallos & KIR_FALLO_INF) {
            EXPECT_EQ(a.inf, -1);
            EXPECT_GT(a.asInf, 0.);   // the area asked for is kept
        }
    }
}

// "/P": the stored bars of a span no longer suffice for the new forces: the
// check lists it (EAV, read back by the floor program's reader) and keeps
// its bars; a check on the forces it was designed for reports nothing.
TEST_F(Dimensionado, LaComprobacionListaElVanoQueYaNoBastaYConservaSusBarras)
{
    const kir_seccion_t s = {0.30, 0.50, 0.04};
    kir_envolvente_t e = apoyado(6., 3.);
    kir_armado_t a;
    kir_dimensiona(&e, 6., KIR_VANO_APOYADO, &s, &MAT, &TABLAS, &a);
    ASSERT_TRUE(kir_comprueba(&e, 6., KIR_VANO_APOYADO, &s, &MAT, &TABLAS, &a));
    kir_envolvente_t mayor = apoyado(6., 4.);   // Md 18 t m on 4 bars of 16
    EXPECT_FALSE(kir_comprueba(&mayor, 6., KIR_VANO_APOYADO, &s, &MAT, &TABLAS, &a));
    EXPECT_EQ(a.inf, 2);
    EXPECT_EQ(a.fallos & KIR_FALLO_INF, KIR_FALLO_INF);
    EXPECT_GT(a.cociente, 1.);

    std::filesystem::create_directories(unidad.en("OBRAS"));
    vdefObra.nombre = cad_duplica("\\OBRAS\\CASA.Q8E");
    char *ruta = feav_nombre_fichero();
    array_t *errores[3] = {NULL, arr_Crear(0, elem_PUNTERO, 0), NULL};
    kir_errores_vano(errores[1], 2, 5, &a);
    kir_graba_eav(ruta, 3, errores);
    array_t *leidos = NULL;
    ASSERT_TRUE(feav_lee_errores_grupo(1, &leidos));
    ASSERT_NE(leidos, nullptr);
    // The bars fail; the stirrups designed for 3 t/m may fail too.
    ASSERT_GE(arr_GetNumElementos(leidos), 1u);
    const errAV_t *e0 = (const errAV_t *)arr_GetPuntero(leidos, 0);
    EXPECT_EQ(e0->alineacion, 2);
    EXPECT_EQ(e0->viga, 5);
    EXPECT_EQ(e0->codigo, KIR_ERR_INF);
    EXPECT_NEAR(e0->valor, a.cociente, 1e-12);
    array_t *otro = NULL;
    EXPECT_TRUE(feav_lee_errores_grupo(0, &otro));
    EXPECT_EQ(otro, nullptr);   // no list for group 0
    feav_libera_errores(leidos);
    feav_libera_errores(errores[1]);
    cad_libera(ruta);
    cad_libera(vdefObra.nombre);
    vdefObra.nombre = NULL;
}

// ARMVIGAS.DAT read through the floor program's positions: every span of
// every frame at its sector, with its bars and its name.
TEST_F(Dimensionado, ArmvigasSeLeeConLasPosicionesDelProgramaDePlantas)
{
    const kir_seccion_t s = {0.30, 0.50, 0.04};
    kir_envolvente_t e = apoyado(6., 3.), e2 = apoyado(6., 8.);
    kir_armado_t a, b;
    kir_dimensiona(&e, 6., KIR_VANO_APOYADO, &s, &MAT, &TABLAS, &a);
    kir_dimensiona(&e2, 6., KIR_VANO_APOYADO, &s, &MAT, &TABLAS, &b);
    kir_vano_arm_t v[3] = {};
    for (int i = 0; i < 3; i++) {
        snprintf(v[i].nombre, sizeof v[i].nombre, "V-%d", 101 + i);
        v[i].seccion = s;
        v[i].longitud = 6.;
        kir_vano_de_armado(&v[i], i == 2 ? &b : &a, &TABLAS);
    }
    kir_portico_arm_t p1[1] = {{2, v}}, p2[2] = {{1, v + 2}, {0, NULL}};
    kir_grupo_arm_t g[3] = {{0, NULL}, {1, p1}, {2, p2}};
    ASSERT_TRUE(kir_graba_armvigas("\\ARMVIGAS.DAT", 3, g, 4));
    ASSERT_TRUE(fav_iniciar_lectura("\\ARMVIGAS.DAT"));
    EXPECT_EQ(fav_version(), 12);
    EXPECT_TRUE(fav_hay_grupo_cero());
    struct {
        int grupo, portico, vano, barras, diametro;
        uint16_t fallos;
        const char *nombre;
    } casos[] = {{1, 1, 1, 4, 16, 0, "V-101"}, {1, 1, 2, 4, 16, 0, "V-102"}, {2, 1, 1, 0, 0, KIR_FALLO_INF, "V-103"}};
    for (const auto &c : casos) {
        const int32_t sector = fav_sector_vano(c.grupo, c.portico, c.vano);
        fav_posiciona(sector, 1);
        EXPECT_EQ(fav_lee_entero(), c.barras) << c.nombre;
        EXPECT_EQ(fav_lee_entero(), c.diametro) << c.nombre;
        fav_posiciona(sector, 19);
        EXPECT_EQ(fav_lee_entero() & c.fallos, c.fallos) << c.nombre;
        fav_posiciona(sector, 31);
        EXPECT_GT(fav_lee_entero(), 0) << c.nombre;   // the area asked for, even when no entry fits
    }
    fav_terminar_lectura();
    const std::string f = UnidadPrueba::lee(unidad.en("ARMVIGAS.DAT"));
    // Sectors: header, 3 x 4 tables, frame 1 + 2 spans, frame 1 + 1 span, frame 2;
    // the first span of group 1 at 0 + 1 + 4 * 3 + 1 + 0 + 1 = 15.
    ASSERT_EQ(f.size(), 256u * (1 + 12 + 3 + 2 + 1));
    EXPECT_EQ(f.substr((15 - 1) * 256 + 149, 30), "V-101" + std::string(25, ' '));
    EXPECT_EQ((uint8_t)f[58], 4);
    // Re-written from the same designs: the same bytes.
    ASSERT_TRUE(kir_graba_armvigas("\\ARMVIGAS.DAT", 3, g, 4));
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("ARMVIGAS.DAT")), f);
    // A frame of more spans than the file can count is refused, nothing written.
    kir_portico_arm_t largo[1] = {{128, v}};
    kir_grupo_arm_t gl[1] = {{1, largo}};
    std::vector<std::string> avisos;
    avisos = prueba_informes([&] { EXPECT_FALSE(kir_graba_armvigas("\\OTRO.DAT", 1, gl, 0)); });
    EXPECT_EQ(avisos.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(unidad.en("OTRO.DAT")));
}

}  // namespace
