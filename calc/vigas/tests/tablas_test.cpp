// The design's bar and stirrup sets from the job's beam tables: entries by
// the section's ranges, one diameter an entry, legs of hoops and legs, and
// a span designed by hand with the table's diameters.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "datmater.h"
#include "kirarm.h"
#include "kirdim.h"
#include "kirtab.h"
#include "obra.h"
#include "tabrec.h"

namespace {

// HA-25, B 500 in t/m2.
const kir_material_t MAT = {2500., 1.5, 50000., 1.15, 1, 0., 0., 0., 0., 0.85};

// A job's results record with one diameter series (12, 16, 20, 25 mm) and
// one normal-beam series holding the tables given.
struct Tablas {
    std::vector<diametro_t> diams;
    serie_diametros_t serie{};
    serie_vigas_t sv{};
    datosRes_t d{};
    tabla_armado_t inf{}, sup{}, estr{};
    std::vector<tab_ent_vigas_t> eInf, eSup;
    std::vector<tab_ent_estr_t> eEstr;

    Tablas()
    {
        for (double mm : {12., 16., 20., 25.}) {
            diametro_t x{};
            x.diametro_mm = mm;
            x.area_m2 = M_PI * mm * mm / 4e6;
            diams.push_back(x);
        }
        serie = {(uint16_t)diams.size(), diams.data()};
        d.numSeries = 1;
        d.serie = &serie;
        d.VigasNormales = {1, &sv};
    }
    void monta()
    {
        inf.clase = TABLA_VIGAS_INF, sup.clase = TABLA_VIGAS_SUP, estr.clase = TABLA_VIGAS_ESTR;
        inf.numEntradas = (uint16_t)eInf.size(), inf.lista.vigas = eInf.data();
        sup.numEntradas = (uint16_t)eSup.size(), sup.lista.vigas = eSup.data();
        estr.numEntradas = (uint16_t)eEstr.size(), estr.lista.estr = eEstr.data();
        sv.tabla[SV_TABLA_INF] = &inf;
        sv.tabla[SV_TABLA_SUP_SIN_MONT_PATILLA] = &sup;
        sv.tabla[SV_TABLA_ESTRIBOS] = &estr;
    }
};

tab_ent_vigas_t barras(tab_barras_t base, tab_barras_t ref1, tab_barras_t ref2, double bMax = 1., double hMin = 0.)
{
    return {base, ref1, ref2, 0., bMax, hMin, 2.};
}

TEST(TablasDeObra, EntradasDeLaSeccionDeUnDiametroYRamasDeCercos)
{
    Tablas t;
    t.eInf = {
        barras({3, 1}, {}, {}),                  // 3 of 16
        barras({4, 1}, {}, {}, 0.25),            // 4 of 16, up to 25 cm wide only
        barras({2, 2}, {1, 1}, {}),              // 2 of 20 and 1 of 16: two diameters
        barras({2, 2}, {1, 2}, {}),              // 3 of 20
        barras({5, 3}, {}, {}, 1., 0.70),        // 5 of 25, from 70 cm deep only
        barras({2, 9}, {}, {}),                  // a diameter the series lacks
    };
    t.eSup = {barras({2, 0}, {}, {}), barras({2, 1}, {}, {})};
    t.eEstr = {
        {{0, 0}, {1, 2}, 0, 0.20, 0., 1., 0., 2.},   // 2 legs of 12 at 20 cm
        {{1, 1}, {1, 1}, 1, 0.25, 0., 1., 0., 2.},   // a hoop and a leg: 3 legs of 16 at 25 cm
        {{1, 1}, {0, 0}, 0, 0.10, 0., 0.2, 0., 2.},  // too narrow a range
    };
    t.monta();
    kir_tablas_obra_t o;
    ASSERT_TRUE(kir_tablas_de_obra(&t.d, FALSO, 0, 0.30, 0.60, NULL, &o));
    ASSERT_EQ(o.inf.size(), 2u);
    EXPECT_EQ(o.inf[0].num, 3);
    EXPECT_DOUBLE_EQ(o.inf[0].diam, 0.016);
    EXPECT_EQ(o.inf[1].num, 3);
    EXPECT_DOUBLE_EQ(o.inf[1].diam, 0.020);
    ASSERT_EQ(o.sup.size(), 2u);
    EXPECT_DOUBLE_EQ(o.sup[0].diam, 0.012);
    ASSERT_EQ(o.estr.size(), 2u);
    EXPECT_EQ(o.estr[0].ramas, 2);
    EXPECT_DOUBLE_EQ(o.estr[0].diam, 0.012);
    EXPECT_EQ(o.estr[1].ramas, 3);
    EXPECT_DOUBLE_EQ(o.estr[1].diam, 0.016);
    EXPECT_DOUBLE_EQ(o.estr[1].sep, 0.25);
    EXPECT_EQ(o.t.numInf, 2);
    EXPECT_EQ(o.t.inf, o.inf.data());

    // a narrower, deeper section takes the entries of its ranges
    ASSERT_TRUE(kir_tablas_de_obra(&t.d, FALSO, 0, 0.25, 0.80, NULL, &o));
    EXPECT_EQ(o.inf.size(), 4u);
    EXPECT_EQ(o.estr.size(), 2u);

    // without a stirrup table, another series or the foundation list: FALSO
    EXPECT_FALSE(kir_tablas_de_obra(&t.d, FALSO, 1, 0.30, 0.60, NULL, &o));
    EXPECT_FALSE(kir_tablas_de_obra(&t.d, CIERTO, 0, 0.30, 0.60, NULL, &o));
    t.sv.tabla[SV_TABLA_ESTRIBOS] = NULL;
    EXPECT_FALSE(kir_tablas_de_obra(&t.d, FALSO, 0, 0.30, 0.60, NULL, &o));
}

// A simply supported span of 6 m under 4 t/m, 30 x 60 cm, bars 4 cm from
// the faces: Md = 4 x 36 / 8 = 18 t m; d = 0.56 m; 0.85 fcd b d^2 = 133.28 t m,
// y = 0.56 (1 - sqrt(1 - 36 / 133.28)) = 0.08157 m, As = 0.85 fcd b y / fyd
// = 7.97 cm2 (above the minimum 0.0028 b h = 5.04 cm2): 3 of 16 (6.03) do not
// reach it, 3 of 20 (9.42) do.  No hogging: the top takes the first entry
// (2 of 12, 2.26 cm2, above 30 % of 5.04).
TEST(TablasDeObra, VanoDimensionadoConLosDiametrosDeLaTabla)
{
    Tablas t;
    t.eInf = {barras({3, 1}, {}, {}), barras({2, 2}, {1, 2}, {}), barras({4, 3}, {}, {})};
    t.eSup = {barras({2, 0}, {}, {}), barras({2, 1}, {}, {})};
    t.eEstr = {{{0, 0}, {1, 2}, 0, 0.30, 0., 1., 0., 2.},
               {{0, 0}, {1, 2}, 1, 0.20, 0., 1., 0., 2.},
               {{1, 1}, {1, 1}, 1, 0.10, 0., 1., 0., 2.}};
    t.monta();
    kir_tablas_obra_t o;
    ASSERT_TRUE(kir_tablas_de_obra(&t.d, FALSO, 0, 0.30, 0.60, NULL, &o));
    kir_envolvente_t e = {};
    const double L = 6., w = 4.;
    for (int i = 0; i < KIR_SECCIONES; i++) {
        const double x = L * i / 14.;
        e.vmax[i] = e.vmin[i] = w * L / 2 - w * x;
        e.mmax[i] = e.mmin[i] = w * x * (L - x) / 2;
    }
    const kir_seccion_t s = {0.30, 0.60, 0.04};
    kir_armado_t a{};
    kir_dimensiona(&e, L, KIR_VANO_APOYADO, &s, &MAT, &o.t, &a);
    EXPECT_NEAR(a.asInf * 1e4, 7.97, 0.01);
    kir_vano_arm_t v{};
    kir_vano_de_armado(&v, &a, &o.t);
    EXPECT_EQ(v.inf.num, 3);
    EXPECT_DOUBLE_EQ(v.inf.diam, 0.020);
    EXPECT_EQ(v.supIzq.num, 2);
    EXPECT_DOUBLE_EQ(v.supIzq.diam, 0.012);
    // the stirrups: the smallest entry of the table that gives the area asked
    ASSERT_GE(a.estr, 0);
    const double dada = kir_area_estribos(&o.estr[(size_t)a.estr]);
    EXPECT_GE(dada, a.aswS - 1e-12);
    for (int i = 0; i < a.estr; i++) EXPECT_LT(kir_area_estribos(&o.estr[(size_t)i]), a.aswS) << i;
    EXPECT_DOUBLE_EQ(v.estr.diam, o.estr[(size_t)a.estr].diam);
    EXPECT_EQ(a.fallos & (KIR_FALLO_INF | KIR_FALLO_SUP | KIR_FALLO_SUP_DER), 0);
}

}  // namespace

// The job's criteria choose the top table of each end.  A series without
// montage bars whose hooked table holds 2 of 20 only and whose straight
// table holds 2 of 12 and 3 of 16, and a straight table with montage bars
// of 4 of 12.  A span of 6 m, 30 x 60, without hogging: each end asks for
// hanger bars, 30 % of 0.0028 b h = 1.512 cm2; the end at the line's end
// support takes the hooked set (2 of 20, its only entry), the end over an
// inner support the straight one (2 of 12, 2.26 cm2).  With montage bars
// the series lacks the hooked table: both ends take the straight one with
// montage (4 of 12).
TEST(TablasDeObra, LosCriteriosDeLaObraEligenLaTablaDeCadaExtremo)
{
    Tablas t;
    t.eInf = {barras({3, 1}, {}, {}), barras({2, 2}, {1, 2}, {})};
    t.eSup = {barras({2, 2}, {}, {})};   // hooked, without montage
    std::vector<tab_ent_vigas_t> recta = {barras({2, 0}, {}, {}), barras({3, 1}, {}, {})},
                                 conMontaje = {barras({4, 0}, {}, {})};
    t.eEstr = {{{0, 0}, {1, 2}, 0, 0.20, 0., 1., 0., 2.}};
    t.monta();
    tabla_armado_t tRecta{}, tMontaje{};
    tRecta.clase = tMontaje.clase = TABLA_VIGAS_SUP;
    tRecta.numEntradas = (uint16_t)recta.size(), tRecta.lista.vigas = recta.data();
    tMontaje.numEntradas = (uint16_t)conMontaje.size(), tMontaje.lista.vigas = conMontaje.data();
    t.sv.tabla[SV_TABLA_SUP_SIN_MONT_RECTA] = &tRecta;
    t.sv.tabla[SV_TABLA_SUP_MONT_RECTA] = &tMontaje;

    kir_envolvente_t e = {};
    const double L = 6., w = 4.;
    for (int i = 0; i < KIR_SECCIONES; i++) {
        const double x = L * i / 14.;
        e.vmax[i] = e.vmin[i] = w * L / 2 - w * x;
        e.mmax[i] = e.mmin[i] = w * x * (L - x) / 2;
    }
    const kir_seccion_t s = {0.30, 0.60, 0.04};
    struct Caso {
        kir_criterio_tablas_t criterio;
        int numIzq;
        double diamIzq;
        int numDer;
        double diamDer;
    };
    const Caso casos[] = {
        {{FALSO, CIERTO, FALSO}, 2, 0.020, 2, 0.012},   // first span of a line
        {{FALSO, FALSO, CIERTO}, 2, 0.012, 2, 0.020},   // last span
        {{FALSO, CIERTO, CIERTO}, 2, 0.020, 2, 0.020},  // a line of one span
        {{CIERTO, CIERTO, FALSO}, 4, 0.012, 4, 0.012},  // with montage bars: no hooked table
    };
    for (const Caso &c : casos) {
        kir_tablas_obra_t o;
        ASSERT_TRUE(kir_tablas_de_obra(&t.d, FALSO, 0, 0.30, 0.60, &c.criterio, &o));
        kir_armado_t a{};
        kir_dimensiona(&e, L, KIR_VANO_EXTREMO, &s, &MAT, &o.t, &a);
        EXPECT_NEAR(a.asSupIzq * 1e4, 1.512, 1e-9);
        kir_vano_arm_t v{};
        kir_vano_de_armado(&v, &a, &o.t);
        EXPECT_EQ(v.supIzq.num, c.numIzq) << c.criterio.montaje << c.criterio.patillaIzq;
        EXPECT_DOUBLE_EQ(v.supIzq.diam, c.diamIzq) << c.criterio.montaje << c.criterio.patillaIzq;
        EXPECT_EQ(v.supDer.num, c.numDer) << c.criterio.montaje << c.criterio.patillaDer;
        EXPECT_DOUBLE_EQ(v.supDer.diam, c.diamDer) << c.criterio.montaje << c.criterio.patillaDer;
        EXPECT_EQ(a.fallos & (KIR_FALLO_SUP | KIR_FALLO_SUP_DER), 0);
        // the check of the stored bars reads each end from its own set
        EXPECT_TRUE(kir_comprueba(&e, L, KIR_VANO_EXTREMO, &s, &MAT, &o.t, &a));
    }
}
