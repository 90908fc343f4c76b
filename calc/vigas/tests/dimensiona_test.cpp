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
const kir_material_t MAT = {2500., 1.5, 50000., 1.15, 1, 0., 0., 0., 0., 0.85};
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
    // Shear 9 t: Vcu = 5.49 t leaves 2.08 cm2/m, below the minimum of
    // EHE-08 44.2.3.4.1, fct,m b / (7.5 * 400 MPa), fct,m = 0.30 * 24.5^(2/3)
    // = 2.53 MPa: 2.53 cm2/m; 6 mm at 0.20 (2.83 cm2/m).
    EXPECT_NEAR(a.aswS * 1e4, 2.53, 0.01);
    EXPECT_EQ(a.estr, 1);
    // Anchorage of 16 mm, fyk 5000 kp/cm2 = 490.5 MPa:
    // max(1.5 * 16^2, 490.5/20 * 16) = 392.4 mm; the four bars 73 mm apart
    // (under 10 phi), all lapped in one section: alpha 2.0 (69.5.2.2).
    EXPECT_NEAR(a.lb, 0.3924, 1e-9);
    EXPECT_NEAR(a.solape, 0.7848, 1e-9);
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
    // he = 0.10, Ae = 0.10 m2, ue = 1.40 m; Al = T ue / (2 Ae 400 MPa) = 3.43
    // cm2 (fyl,d at most 400 MPa, EHE-08 45.2.2.3), half to the bottom over
    // the hanger bars 0.3 * 0.0028 b h: As = 1.51 + 1.72 = 3.23 cm2;
    // Vcu = 4.59 t at that ratio; Asw/s = (20 - 4.59) / (0.9 d 400 MPa) =
    // 7.50 cm2/m; At/s = T / (2 Ae 400 MPa) = 2.45 cm2/m a leg: 12.40 cm2/m.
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
    EXPECT_NEAR(a.asInf * 1e4, 3.23, 0.01);
    EXPECT_NEAR(a.aswS * 1e4, 12.40, 0.01);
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
        auto lee = [&](int offset) {
            fav_posiciona(sector, offset);
            return (int)fav_lee_entero();
        };
        // the floor program's record: the span's length (cm), kind and
        // nodes, the bottom bars' count at 58, the section (cm)
        EXPECT_EQ(lee(1), 600) << c.nombre;
        EXPECT_EQ(lee(4) >> 8, 5) << c.nombre;
        EXPECT_EQ(lee(6), ((c.vano - 1) << 8) | c.vano) << c.nombre;
        EXPECT_EQ(lee(58) >> 8, c.barras) << c.nombre;
        EXPECT_EQ(lee(120), (30 << 8) | 50) << c.nombre;
        EXPECT_EQ(lee(224), 600) << c.nombre;
        // ours where it reads nothing: the layout byte, the diameter, the
        // failure bits and the area asked for, even when no entry fits
        EXPECT_EQ(lee(227) >> 8, KIR_FAV_FORMA) << c.nombre;
        EXPECT_EQ(lee(228), c.diametro) << c.nombre;
        EXPECT_EQ(lee(240) & c.fallos, c.fallos) << c.nombre;
        EXPECT_GT(lee(246), 0) << c.nombre;
    }
    // each frame sector counts its spans in its first byte
    fav_posiciona(fav_sector_portico(1, 1), 1);
    EXPECT_EQ(fav_lee_entero() >> 8, 2);
    fav_posiciona(fav_sector_portico(2, 1), 1);
    EXPECT_EQ(fav_lee_entero() >> 8, 1);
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

// EHE-08's rules, each against hand figures of the clause in its case.
// HA-25 and B 500 S as the materials file gives them (MPa to t/m2 by
// 1000 / 9.81), the stirrups of the same steel or of B 400 S.
const double MPA = 1000. / 9.81;
kir_material_t ehe(double fck, double fyk, double fykEstr = 0.)
{
    return {fck * MPA, 1.5, fyk * MPA, 1.15, 1, fykEstr * MPA, 1.15, 200000. * MPA, 27264. * MPA, 0.85};
}

// A span with the same shear v and torsion t at every section, no moment.
kir_envolvente_t cortante(double v, double t = 0.)
{
    kir_envolvente_t e = {};
    for (int i = 0; i < KIR_SECCIONES; i++) e.vmax[i] = v, e.vmin[i] = -v;
    e.tmax = t, e.tmin = -t;
    return e;
}

TEST_F(Dimensionado, SeparacionDeEstribosPorElCocienteVdVu1YConTorsionUe8)
{
    // 0.25 x 0.40, d = 0.35; Vu1 = 0.3 fcd b d = 0.3 * 16.67 MPa * 0.25 * 0.35
    // = 0.4375 MN (44.6 t).  he = A/u = 0.0769, ue = 2 (0.1731 + 0.3231) = 0.992.
    const kir_seccion_t s = {0.25, 0.40, 0.05};
    const kir_material_t m = ehe(25, 500);
    const double vu1 = 0.3 * 25. / 1.5 * 0.25 * 0.35 * MPA;
    const double ue8 = 2. * (0.25 - 0.1 / 1.3 + 0.40 - 0.1 / 1.3) / 8.;
    struct {
        const char *clausula;
        double cociente, torsion, sep;
    } casos[] = {
        {"44.2.3.4.1 Vd <= Vu1/5: 0.75 d", 0.10, 0., 0.2625},
        {"44.2.3.4.1 Vu1/5 < Vd <= 2/3 Vu1: 0.60 d", 0.35, 0., 0.210},
        {"44.2.3.4.1 Vd > 2/3 Vu1: 0.30 d", 0.80, 0., 0.105},
        {"44.2.3.4.1 past Vu1: 0.30 d", 1.05, 0., 0.105},
        {"45.2.3 torsion: ue/8", 0.10, 1., ue8},
        {"45.2.3 torsion under 0.30 d: 0.30 d", 0.80, 1., 0.105},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.clausula);
        EXPECT_NEAR(kir_separacion_maxima(c.cociente * vu1, c.torsion, &s, &m), c.sep, 1e-9);
    }
    // A 0.30 m deep-enough beam: 0.75 d stops at 0.60 m, 0.60 d at 0.45 m.
    const kir_seccion_t alta = {0.40, 1.20, 0.05};
    const double vu1Alta = 0.3 * 25. / 1.5 * 0.40 * 1.15 * MPA;
    EXPECT_NEAR(kir_separacion_maxima(0.1 * vu1Alta, 0., &alta, &m), 0.60, 1e-9);
    EXPECT_NEAR(kir_separacion_maxima(0.5 * vu1Alta, 0., &alta, &m), 0.45, 1e-9);
    EXPECT_NEAR(kir_separacion_maxima(0.9 * vu1Alta, 0., &alta, &m), 0.30, 1e-9);

    // Designed at Vd = 0.35 Vu1: the entry at 0.225 m (enough area, but past
    // 0.60 d = 0.21 m) is passed over for the one at 0.15 m.
    const kir_entrada_estribos_t estr[] = {{0.010, 4, 0.225}, {0.012, 2, 0.15}};
    const kir_tablas_t t = {4, 3, 2, INF, SUP, estr, 0, NULL};
    kir_envolvente_t e = cortante(0.35 * vu1);
    kir_armado_t a;
    kir_dimensiona(&e, 4., KIR_VANO_INTERIOR, &s, &m, &t, &a);
    EXPECT_LT(a.aswS, kir_area_estribos(&estr[0]));
    EXPECT_NEAR(a.sepMax, 0.21, 1e-9);
    EXPECT_EQ(a.estr, 1);
    EXPECT_FALSE(a.fallos & KIR_FALLO_CORTANTE);
    // The check of the stored 0.225 m stirrups finds them too far apart.
    a.estr = 0;
    EXPECT_FALSE(kir_comprueba(&e, 4., KIR_VANO_INTERIOR, &s, &m, &t, &a));
    EXPECT_TRUE(a.fallos & KIR_FALLO_CORTANTE);
    // Past Vu1 the web crushes whatever the stirrups.
    e = cortante(1.05 * vu1);
    kir_dimensiona(&e, 4., KIR_VANO_INTERIOR, &s, &m, &t, &a);
    EXPECT_TRUE(a.fallos & KIR_FALLO_ALMA);
}

TEST_F(Dimensionado, CuantiaMinimaDeCortantePorLaResistenciaMediaATraccion)
{
    // EHE-08 44.2.3.4.1: Asw/s >= fct,m b / (7.5 fya,d), fct,m = 0.30 fck^(2/3)
    // (39.1), fya,d = fyd <= 400 MPa; a shear of 1 t leaves the minimum.
    struct {
        const char *caso;
        double fck, fykEstr, b, cm2m;
    } casos[] = {
        {"HA-25, B 500 S, b 0.25: 2.565 MPa * 0.25 / 3000", 25, 500, 0.25, 2.5649 * 0.25 / 3000. * 1e4},
        {"HA-40, B 500 S, b 0.25: 3.509 MPa", 40, 500, 0.25, 3.5089 * 0.25 / 3000. * 1e4},
        {"HA-25, B 400 S stirrups, fyd 347.8 MPa", 25, 400, 0.25, 2.5649 * 0.25 / (7.5 * 400. / 1.15) * 1e4},
        {"HA-30, B 500 S, b 0.40: 2.896 MPa", 30, 500, 0.40, 2.8965 * 0.40 / 3000. * 1e4},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const kir_seccion_t s = {c.b, 0.50, 0.05};
        const kir_material_t m = ehe(c.fck, 500, c.fykEstr);
        kir_envolvente_t e = cortante(1.);
        kir_armado_t a;
        kir_dimensiona(&e, 4., KIR_VANO_INTERIOR, &s, &m, &TABLAS, &a);
        EXPECT_NEAR(a.aswS * 1e4, c.cm2m, 2e-3);
    }
}

TEST_F(Dimensionado, TorsionConSuArmaduraLongitudinalA400MPaYSuAgotamientoDelAlma)
{
    // 0.30 x 0.60, rec 0.04, T = 2 t m: he = 0.10, Ae = 0.10, ue = 1.40;
    // Al = T ue / (2 Ae fyl,d) (45.2.2.3), half to the bottom face over the
    // hanger bars 0.3 rho_min b h:
    //   B 500 S: fyl,d = min(434.8, 400) MPa: Al = 3.434 cm2, 1.512 + 1.717
    //   B 400 S: fyl,d = 347.8 MPa: Al = 3.948 cm2, rho_min 0.0033: 1.782 + 1.974
    const kir_seccion_t s = {0.30, 0.60, 0.04};
    struct {
        double fyk, asInf;
    } casos[] = {{500, 1.512 + 2.8 / (0.2 * 400. * MPA) / 2. * 1e4}, {400, 1.782 + 2.8 / (0.2 * 400. / 1.15 * MPA) / 2. * 1e4}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.fyk);
        const kir_material_t m = ehe(25, c.fyk);
        kir_envolvente_t e = cortante(0.1, 2.);
        kir_armado_t a;
        kir_dimensiona(&e, 4., KIR_VANO_INTERIOR, &s, &m, &TABLAS, &a);
        EXPECT_NEAR(a.asInf * 1e4, c.asInf, 2e-3);
    }
    // 45.2.2.1: Tu1 = 2 K alpha f1cd Ae he cot/(1 + cot^2) = 0.36 fcd Ae he =
    // 0.36 * 16.67 MPa * 0.10 * 0.10 = 6.12 t m; Vu1 = 0.3 fcd b d = 85.7 t.
    // 45.3.2.1 (linear): T = 4 with V = 20 holds (0.65 + 0.23), T = 5.2 does
    // not (0.85 + 0.23).
    const kir_material_t m = ehe(25, 500);
    for (auto [t, crushes] : {std::pair{4.0, false}, {5.2, true}}) {
        kir_envolvente_t e = cortante(20., t);
        kir_armado_t a;
        kir_dimensiona(&e, 4., KIR_VANO_INTERIOR, &s, &m, &TABLAS, &a);
        EXPECT_EQ((a.fallos & KIR_FALLO_ALMA) != 0, crushes) << t;
    }
}

TEST_F(Dimensionado, AnclajeEnPosicionIYIIYSolapesPorLaTablaDeAlfa)
{
    // EHE-08 69.5.1.2: lbI = m phi^2 >= fyk/20 phi, lbII = 1.4 m phi^2 >= fyk/14
    // phi (mm, MPa), m of table 69.5.1.2.a.
    struct {
        const char *caso;
        double fck, fyk, phi;
        BOOL posII;
        double lb;   // mm
    } casos[] = {
        {"HA-25 B 400 S phi 16 I: max(1.2 * 256, 20 * 16)", 25, 400, 16, FALSO, 320.},
        {"HA-25 B 400 S phi 16 II: max(1.4 * 307.2, 400/14 * 16)", 25, 400, 16, CIERTO, 400. / 14. * 16.},
        {"HA-25 B 500 S phi 16 I: max(1.5 * 256, 25 * 16)", 25, 500, 16, FALSO, 400.},
        {"HA-25 B 500 S phi 16 II: max(537.6, 500/14 * 16)", 25, 500, 16, CIERTO, 500. / 14. * 16.},
        {"HA-30 B 500 S phi 20 I: max(1.3 * 400, 25 * 20)", 30, 500, 20, FALSO, 520.},
        {"HA-30 B 500 S phi 20 II: max(1.4 * 520, 714.3)", 30, 500, 20, CIERTO, 728.},
        {"HA-40 B 400 S phi 25 II: max(1.4 * 0.8 * 625, 400/14 * 25)", 40, 400, 25, CIERTO, 400. / 14. * 25.},
        {"HA-50 B 500 S phi 32 I: max(1.0 * 1024, 25 * 32)", 50, 500, 32, FALSO, 1024.},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const kir_material_t m = ehe(c.fck, c.fyk);
        EXPECT_NEAR(kir_anclaje_posicion(c.phi / 1000., &m, c.posII) * 1000., c.lb, 1e-9);
    }
    // 69.5.2.2: ls = alpha lb, alpha by the share lapped in one section and
    // the distance a between laps (10 phi = 0.16 m for phi 16).
    const kir_material_t m = ehe(25, 500);
    struct {
        double fraccion, a, alfa;
    } solapes[] = {{0.20, 0.10, 1.2}, {0.25, 0.10, 1.4}, {1. / 3., 0.20, 1.2}, {0.50, 0.20, 1.3},
                   {0.50, 0.16, 1.8}, {1.00, 0.10, 2.0}, {1.00, 0.30, 1.4}};
    for (const auto &c : solapes)
        EXPECT_NEAR(kir_solape(0.4, 0.016, c.fraccion, c.a, &m), c.alfa * 0.4, 1e-12) << c.fraccion << " " << c.a;
    // A designed span: a little hogging takes the top face's minimum 0.0028 b h
    // = 4.2 cm2, four bars of 16 (73 mm apart, under 10 phi: alpha 2.0); they
    // anchor in position II, the bottom ones in position I.
    const kir_seccion_t s = {0.30, 0.50, 0.04};
    kir_envolvente_t e = apoyado(6., 3.);
    for (int i = 0; i < KIR_SECCIONES; i++) e.mmin[i] = -0.5;
    kir_armado_t a;
    kir_dimensiona(&e, 6., KIR_VANO_APOYADO, &s, &m, &TABLAS, &a);
    ASSERT_EQ(a.supIzq, 2);
    EXPECT_NEAR(a.lbSup, 500. / 14. * 16. / 1000., 1e-9);   // max(1.4 * 1.5 * 256, 571.4)
    EXPECT_NEAR(a.solapeSup, 2.0 * a.lbSup, 1e-12);
    EXPECT_NEAR(a.lb, 0.400, 1e-9);                          // max(1.5 * 256, 25 * 16)
    EXPECT_NEAR(a.solape, 2.0 * a.lb, 1e-12);
}

TEST_F(Dimensionado, EsbeltezDeLosCuatroVanosInterpoladaEntreLasCuantias)
{
    // EHE-08 table 50.2.2.1.a: 14/20, 18/26, 20/30, 6/8 at rho 1.5 % / 0.5 %,
    // interpolated in between, the figure of the nearer end outside.
    const kir_material_t m = ehe(25, 500);
    struct {
        int tipo;
        double rho, limite;
    } casos[] = {
        {KIR_VANO_APOYADO, 0.015, 14.}, {KIR_VANO_APOYADO, 0.005, 20.},  {KIR_VANO_APOYADO, 0.010, 17.},
        {KIR_VANO_EXTREMO, 0.010, 22.}, {KIR_VANO_EXTREMO, 0.020, 18.},  {KIR_VANO_INTERIOR, 0.0075, 27.5},
        {KIR_VANO_INTERIOR, 0.012, 23.}, {KIR_VOLADIZO, 0.020, 6.},       {KIR_VOLADIZO, 0.003, 8.},
        {KIR_VOLADIZO, 0.010, 7.},
    };
    const kir_seccion_t s = {0.30, 0.50, 0.04};
    for (const auto &c : casos)
        EXPECT_NEAR(kir_esbeltez_maxima(c.tipo, c.rho, &s, &m), c.limite, 1e-9) << c.tipo << " " << c.rho;
}

TEST_F(Dimensionado, SoloLaNormaConSusReglasSeDimensiona)
{
    struct {
        int32_t norma;
        const char *nombre;
        bool reglas;
    } casos[] = {{1, "EHE-08", true},         {2, "REBAP", false},         {3, "CIRSOC 201-1982", false},
                 {4, "NTC 2018", false},      {5, "NBR 6118:2014", false}, {6, "ACI 318-19", true},
                 {7, "NCh 430:2008", true}};
    for (const auto &c : casos) {
        const char *regla = NULL;
        EXPECT_EQ(kir_reglas_norma(c.norma, &regla) != 0, c.reglas) << c.norma;
        EXPECT_STREQ(kir_nombre_norma(c.norma), c.nombre);
        EXPECT_STREQ(regla, c.reglas ? "" : "flexion") << c.norma;
    }
}

// ACI 318-19 (and NCh 430:2008), f'c 28 MPa and Grade 420 as the materials
// file gives them (gamma 1: the code's phi in the rules), against the
// code's formulas worked here in MPa, MN and metres.
const double T = 9.81e-3;   // MN in one tonne-force
kir_material_t aci(double fc, double fy, int32_t norma = 6)
{
    return {fc * MPA, 1., fy * MPA, 1., norma, fy * MPA, 1., 200000. * MPA, 4700. * std::sqrt(fc) * MPA, 0.85};
}

TEST_F(Dimensionado, AciFlexionConElBloqueBeta1YPhiPorLaDeformacion)
{
    // 0.30 x 0.50, d = 0.44; beta1 = 0.85 (22.2.2.4.3), eps_ty = 0.0021.
    const kir_seccion_t s = {0.30, 0.50, 0.06};
    const double b = 0.30, d = 0.44, fc = 28, fy = 420;
    auto simple = [&](double mu) {   // phi 0.90, 22.2 and 21.2.2
        return 0.85 * fc * b * d / fy * (1 - std::sqrt(1 - 2 * mu / (0.9 * 0.85 * fc * b * d * d)));
    };
    // tension-controlled up to c = 0.003 d / (0.003 + eps_tc)
    auto limite = [&](double etc, double *alim) {
        const double c = 0.003 * d / (0.003 + etc);
        *alim = 0.85 * c;
        return c;
    };
    double alim6 = 0, alim7 = 0;
    const double c6 = limite(0.0021 + 0.003, &alim6), c7 = limite(0.005, &alim7);
    auto doble = [&](double mu, double c, double alim, double *a2) {   // compression bars at their stress
        const double mn = 0.85 * fc * b * alim * (d - alim / 2), fs = std::min(fy, 200000 * 0.003 * (c - 0.06) / c);
        *a2 = (mu / 0.9 - mn) / (fs * (d - 0.06));
        return 0.85 * fc * b * alim / fy + *a2 * fs / fy;
    };
    double a2_6 = 0, a2_7 = 0;
    const double doble6 = doble(0.40, c6, alim6, &a2_6), doble7 = doble(0.40, c7, alim7, &a2_7);
    struct {
        const char *caso;
        int32_t norma;
        double mu, as, a2;   // MN m, m2
    } casos[] = {
        {"22.2 Mu 150 kN m: 9.64 cm2", 6, 0.150, simple(0.150), 0},
        {"22.2 Mu 300 kN m, under the limit", 6, 0.300, simple(0.300), 0},
        {"22.2.1.2 Mu 400 kN m: compression bars at 379 MPa", 6, 0.400, doble6, a2_6},
        {"NCh 430 (318-05 10.3.4) Mu 400 kN m: eps_t 0.005", 7, 0.400, doble7, a2_7},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const kir_material_t m = aci(fc, fy, c.norma);
        double a2 = -1;
        EXPECT_NEAR(kir_area_flexion(c.mu / T, &s, &m, &a2), c.as, 1e-9);
        EXPECT_NEAR(a2, c.a2, 1e-9);
    }
    EXPECT_NEAR(simple(0.150) * 1e4, 9.64, 0.005);
    // The old block without phi gave 10 % less.
    const kir_material_t m = aci(fc, fy);
    EXPECT_GT(kir_area_flexion(0.150 / T, &s, &m, NULL), 1.10 * 0.85 * fc * b * d / fy *
                                                             (1 - std::sqrt(1 - 2 * 0.150 / (0.85 * fc * b * d * d))));
    // 9.6.1.2: As,min = max(0.25 sqrt(f'c), 1.4) bw d / fy: 1.4 at 28 MPa, 1.479 at 35
    const kir_envolvente_t leve = apoyado(4., 0.5);
    for (auto [f, k] : {std::pair{28., 1.4}, {35., 0.25 * std::sqrt(35.)}}) {
        const kir_material_t mf = aci(f, fy);
        kir_armado_t a;
        kir_dimensiona(&leve, 4., KIR_VANO_APOYADO, &s, &mf, &TABLAS, &a);
        EXPECT_NEAR(a.asInf, k * b * d / fy, 1e-9) << f;
        EXPECT_EQ(a.asSupIzq, 0.);   // a face never in tension: none
    }
    // A span designed is silent when checked with its own bars (phi by eps_t).
    kir_envolvente_t e = apoyado(6., 2.5);
    kir_armado_t a;
    kir_dimensiona(&e, 6., KIR_VANO_INTERIOR, &s, &m, &TABLAS, &a);
    ASSERT_GE(a.inf, 0);
    EXPECT_TRUE(kir_comprueba(&e, 6., KIR_VANO_INTERIOR, &s, &m, &TABLAS, &a)) << a.fallos;
}

TEST_F(Dimensionado, AciCortanteTorsionYSeparacion)
{
    // 0.30 x 0.50, d = 0.44, f'c 28: Vc = 0.17 sqrt(f'c) b d = 0.11874 MN
    // (22.5.5.1); the crushing limit phi (Vc + 0.66 sqrt(f'c) b d) = 0.43480 MN
    // (22.5.1.2), here "Vu1".
    const kir_seccion_t s = {0.30, 0.50, 0.06};
    const double b = 0.30, d = 0.44, r = std::sqrt(28.), fyt = 420, phi = 0.75;
    const double vc = 0.17 * r * b * d, vu1 = phi * (vc + 0.66 * r * b * d);
    const double minimo = std::max(0.062 * r, 0.35) * b / fyt;   // 9.6.3.4
    const kir_material_t m = aci(28, 420);
    struct {
        const char *caso;
        double cociente, aswS, sep;   // m2/m, m
        bool crushes;
    } casos[] = {
        {"Vu 0.10 Vu1, under 0.5 phi Vc: none (9.6.3.1), d/2", 0.10, 0, d / 2, false},
        {"Vu 0.35 Vu1: (Vu/phi - Vc)/(fyt d), d/2", 0.35, (0.35 * vu1 / phi - vc) / (fyt * d), d / 2, false},
        {"Vu 0.80 Vu1: Vs over 0.33 sqrt(f'c) b d, d/4 (9.7.6.2.2)", 0.80, (0.80 * vu1 / phi - vc) / (fyt * d), d / 4,
         false},
        {"Vu 1.05 Vu1: the web crushes (22.5.1.2)", 1.05, (1.05 * vu1 / phi - vc) / (fyt * d), d / 4, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        kir_envolvente_t e = cortante(c.cociente * vu1 / T);
        kir_armado_t a;
        kir_dimensiona(&e, 4., KIR_VANO_INTERIOR, &s, &m, &TABLAS, &a);
        EXPECT_NEAR(a.aswS, std::max(c.aswS, c.cociente > 0.2 ? minimo : 0.), 1e-9);
        EXPECT_NEAR(a.sepMax, c.sep, 1e-9);
        EXPECT_EQ((a.fallos & KIR_FALLO_ALMA) != 0, c.crushes);
    }
    // Torsion Tu = 20 kN m with Vu = 100 kN: over phi Tth = 0.75 * 0.083 sqrt(f'c)
    // Acp^2/pcp = 4.63 kN m (22.7.4.1); Aoh = 0.18 * 0.38, ph = 1.12, Ao = 0.85 Aoh;
    // At/s = Tu / (phi 2 Ao fyt) a leg, Al = At/s ph (22.7.6.1), over its minimum
    // (9.6.4.3), half to the bottom face; spacing ph/8 = 0.14 (9.7.6.3.3).
    const double aoh = 0.18 * 0.38, ph = 1.12, at = 0.020 / (phi * 2 * 0.85 * aoh * fyt);
    const double al = std::max(at * ph, 0.42 * r * 0.15 / 420 - std::max(at, 0.175 * b / fyt) * ph);
    kir_envolvente_t e = cortante(0.100 / T, 0.020 / T);
    kir_armado_t a;
    kir_dimensiona(&e, 4., KIR_VANO_INTERIOR, &s, &m, &TABLAS, &a);
    EXPECT_NEAR(a.aswS, (0.100 / phi - vc) / (fyt * d) + 2 * at, 1e-9);
    EXPECT_NEAR(a.asInf, al / 2, 1e-9);
    EXPECT_NEAR(a.sepMax, ph / 8, 1e-9);
    EXPECT_FALSE(a.fallos & KIR_FALLO_ALMA);
    // 22.7.7.1: three times the torsion is past the section's limit.
    e = cortante(0.100 / T, 0.060 / T);
    kir_dimensiona(&e, 4., KIR_VANO_INTERIOR, &s, &m, &TABLAS, &a);
    EXPECT_TRUE(a.fallos & KIR_FALLO_ALMA);
    // Below phi Tth the torsion is neglected: no longitudinal steel.
    e = cortante(0.100 / T, 0.004 / T);
    kir_dimensiona(&e, 4., KIR_VANO_INTERIOR, &s, &m, &TABLAS, &a);
    EXPECT_EQ(a.asInf, 0.);
}

TEST_F(Dimensionado, AciDesarrolloSolapesYCantoMinimo)
{
    // 25.4.2.3: ld = fy psi_t psi_e psi_g / (2.1 sqrt(f'c)) db up to No. 19,
    // / 1.7 above, at least 300 mm; psi_t 1.3 for top bars.
    struct {
        const char *caso;
        double fc, fy, db;
        BOOL top;
        double ld;   // mm
    } casos[] = {
        {"f'c 28 Grade 420 16 bottom", 28, 420, 16, FALSO, 420 / (2.1 * std::sqrt(28.)) * 16},
        {"f'c 28 Grade 420 16 top: psi_t 1.3", 28, 420, 16, CIERTO, 1.3 * 420 / (2.1 * std::sqrt(28.)) * 16},
        {"f'c 28 Grade 420 25 bottom: / 1.7", 28, 420, 25, FALSO, 420 / (1.7 * std::sqrt(28.)) * 25},
        {"f'c 28 Grade 420 25 top", 28, 420, 25, CIERTO, 1.3 * 420 / (1.7 * std::sqrt(28.)) * 25},
        {"f'c 42 Grade 420 8: 300 mm at least", 42, 420, 8, FALSO, 300},
        {"f'c 21 Grade 280 12 top", 21, 280, 12, CIERTO, 1.3 * 280 / (2.1 * std::sqrt(21.)) * 12},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const kir_material_t m = aci(c.fc, c.fy);
        const double ld = kir_anclaje_posicion(c.db / 1000, &m, c.top);
        EXPECT_NEAR(ld * 1000, c.ld, 1e-9);
        // 25.5.2.1: Class B laps, 1.3 ld
        EXPECT_NEAR(kir_solape(ld, c.db / 1000, 1., 0.05, &m), 1.3 * ld, 1e-12);
    }
    // Table 9.3.1.1: h >= l/16, l/18.5, l/21, l/8, times 0.4 + fy/700 off
    // 420 MPa; as L/d for h 0.50, d 0.44.
    const kir_seccion_t s = {0.30, 0.50, 0.06};
    struct {
        int tipo;
        double fy, l_h;
    } cantos[] = {{KIR_VANO_APOYADO, 420, 16},         {KIR_VANO_EXTREMO, 420, 18.5}, {KIR_VANO_INTERIOR, 420, 21},
                  {KIR_VOLADIZO, 420, 8},              {KIR_VANO_APOYADO, 280, 16 / 0.8}};
    for (const auto &c : cantos) {
        const kir_material_t m = aci(28, c.fy);
        EXPECT_NEAR(kir_esbeltez_maxima(c.tipo, 0.01, &s, &m), c.l_h * 0.50 / 0.44, 1e-9) << c.tipo << " " << c.fy;
    }
}

}  // namespace
