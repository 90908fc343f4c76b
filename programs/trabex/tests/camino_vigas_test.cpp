// The beam design step at the end of the real road, read against the
// solver's own files: the one-way example job without its shear wall is
// calculated by the driver (TAKRA, NOLTRA, GALEND, KIRVO, KONDRA), then two
// spans of a continuous beam line, its first (an end span) and its second
// (an interior span), are designed by hand from GALEND's forces of each
// hypothesis in EHP at the force points of the span's bars:
//   - EHE's persistent combinations over the dead load G, the live load Q
//     and the wind along X and Y (each a solver hypothesis, W+ and W- its
//     two signs): G 1 or 1.35; Q leading 1.5 with one wind at 0.9, or a
//     wind leading 1.5 with Q at 1.05, or neither;
//   - the span's design moments (the largest sagging one, the largest
//     hogging one of each half), its largest shear and torsion;
//   - the steel by EHE-08's formulas, written here: bending by the
//     rectangular block of Anejo 7 (Us = 0.85 fcd b d (1 - sqrt(1 - 2 Md /
//     (0.85 fcd b d^2)))), the minimum ratios of 42.3, the torsion's
//     longitudinal steel (45.2.2.3), the stirrups of 44.2.3.2.2 with the
//     minimum of 44.2.3.4.1 and the torsion's of 45.2.2.2, on the job's
//     concrete and the beam series' steel as the materials file states them
//     (fck and fyk in MPa, gamma 1.5 and 1.15).
// The job's columns are given B 500 S bars, the beams keep their series'
// B 400 S: the beams are designed with their own series' steel.
// KIRVO's ARMVIGAS.DAT, read with the floor program's reader, asks for the
// same areas and carries bars of at least those areas, and the job's frame
// holds the same required areas.  A steel strength taken ten times too
// large (the design falling to the minimum) fails every comparison.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "aliviga.h"
#include "alivigas.h"
#include "confgce.h"
#include "datcalc.h"
#include "datmater.h"
#include "elemento.h"
#include "farmvig.h"
#include "fichplan.h"
#include "grabamod.h"
#include "kirmod.h"
#include "kirtab.h"
#include "leeplant.h"
#include "obcmb.h"
#include "obra.h"
#include "obrafich.h"
#include "obramat.h"
#include "opccalc.h"
#include "planta.h"
#include "plat_proceso.h"
#include "portico.h"
#include "progvar.h"
#include "prueba_ejemplo_unidir.h"
#include "uni.h"
#include "unidad_trabex.h"
#include "vdefobra.h"
#include "velkfrnt.h"
#include "velkio.h"
#include "velkstr.h"
#include "vigfich.h"

namespace {

const char *const OBRA = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";
const char *const EHP = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.TMP\\EJEMPLO.EHP";

// The span's demands by hand.
struct demandas_t {
    double mInf = 0, mIzq = 0, mDer = 0, v = 0, t = 0;
};

// EHE's persistent combinations over G (0), Q (1), Wx (2), Wy (3): the
// factors of each hypothesis.
std::vector<std::array<double, 4>> persistentes()
{
    std::vector<std::array<double, 4>> c;
    for (double g : {1.0, 1.35}) {
        c.push_back({g, 0, 0, 0});
        c.push_back({g, 1.5, 0, 0});
        c.push_back({g, 1.05, 0, 0});
        for (int w : {2, 3})
            for (double s : {1.0, -1.0}) {
                std::array<double, 4> a{g, 1.5, 0, 0}, b{g, 0, 0, 0}, d{g, 0, 0, 0}, e{g, 1.05, 0, 0};
                a[w] = 0.9 * s, b[w] = 0.9 * s, d[w] = 1.5 * s, e[w] = 1.5 * s;
                for (const auto &x : {a, b, d, e}) c.push_back(x);
            }
    }
    return c;
}

// EHE-08 by hand, MPa and metres (areas in cm2, cm2/m).
struct ehe_t {
    double fck, fyk;   // MPa
    double b, h, d;
    double fcd() const { return fck / 1.5; }
    double fyd() const { return fyk / 1.15; }
    double fya() const { return std::min(fyd(), 400.); }
    // Anejo 7: the tension steel of Md (MN m)
    double flexion(double md) const
    {
        if (md <= 0) return 0;
        const double u0 = 0.85 * fcd() * b * d;
        return u0 * (1 - std::sqrt(1 - 2 * md / (u0 * d))) / fyd() * 1e4;
    }
    // 42.3.5 and 42.3.2: the minimum of a face in tension, 30 % of the
    // geometric one for a face in compression
    double minimo(bool traccion) const
    {
        const double geo = (fyk >= 450 ? 0.0028 : 0.0033) * b * h * 1e4;
        return traccion ? std::max(geo, 0.04 * fcd() * b * h / fyd() * 1e4) : 0.3 * geo;
    }
    // 45.2: the thin-walled section
    double he() const { return b * h / (2 * (b + h)); }
    double ae() const { return (b - he()) * (h - he()); }
    double ue() const { return 2 * ((b - he()) + (h - he())); }
    // 45.2.2.3: the longitudinal torsion steel of Td (MN m), fyl,d <= 400
    double torsion_longitudinal(double td) const { return td * ue() / (2 * ae() * fya()) * 1e4; }
    // 44.2.3.2.2, 44.2.3.4.1, 45.2.2.2: the stirrups of Vd, Td (MN, MN m)
    // with the bottom steel asInf (cm2)
    double estribos(double vd, double td, double asInf) const
    {
        const double rho = std::min(asInf * 1e-4 / (b * d), 0.02);
        const double xi = std::min(1 + std::sqrt(200 / (d * 1000)), 2.0);
        const double vcu = 0.15 / 1.5 * xi * std::cbrt(100 * rho * fck) * b * d;
        const double fctm = 0.30 * std::cbrt(fck * fck);
        double a = std::max(vd - vcu, 0.) / (0.9 * d * fya());
        a = std::max(a, fctm * b / (7.5 * fya()));
        return (a + 2 * td / (2 * ae() * fya())) * 1e4;
    }
};

const double T_A_MN = 9.81e-3;   // one tonne-force in MN

class CaminoVigas : public UnidadTrabex {
protected:
    void SetUp() override
    {
        UnidadTrabex::SetUp();
        obra_graba_ultima_obra(OBRA, CIERTO, FALSO);
        ASSERT_TRUE(prueba_unidir_sin_pantalla(OBRA, PRUEBA_UNIDIR_SIN_SISMO));
        // the columns' bars of another steel than the beams', so that a beam
        // designed with the columns' steel is told apart
        conf_lee_internacional(NULL);
        obra_crea(&vdefObra, CIERTO, CIERTO);
        vdefObra.nombre = cad_duplica(OBRA);
        ASSERT_TRUE(obra_lee(&vdefObra, NULL));
        uint16_t b500 = USHRT_MAX;
        for (uint16_t i = 0; i < DatMater.numAceros; i++)
            if (strcmp(DatMater.acero[i].nombre, "B 500 S") == 0) b500 = i;
        ASSERT_NE(b500, USHRT_MAX);
        obra_cambia_material(&vdefObra.acero_barras_pilares, b500);
        obra_graba(&vdefObra);
        obra_libera(&vdefObra);
        EntornoPrueba e("VELKTEST", "1");
        ASSERT_EQ(plat_proceso_ejecuta(unidad.en("usr/VELK/win32/drumel").c_str(), nullptr), 0);
        std::string r;
        for (char c : UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/CALCULO.LOG")))
            if (c != '\r') r += c == '\n' ? '/' : c == '\t' ? ',' : c;
        ASSERT_EQ(r, "drumel/takra,0,/noltra,0,/galend,0,/kirvo,0,/kondra,0,/fin,0/")
            << UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/ERR_TEST.LST"))
            << UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
        conf_lee_internacional(NULL);
        obra_crea(&vdefObra, CIERTO, CIERTO);
        vdefObra.nombre = cad_duplica(OBRA);
        ASSERT_TRUE(obra_lee(&vdefObra, NULL));
        ASSERT_TRUE(vdefObra.con_resultados);
        // read as the floor program opens the job
        vdef_actualiza_num_pantallas();
        opciones = !confgce_existe();
        if (opciones) confgce_crea(Internacional.norma);
        uni_registra_funciones_planta();
    }
    void TearDown() override
    {
        progEje = 0;
        fpl_libera_funciones_cambios_carga_planta();
        lpl_libera_funciones_cambios_lectura_planta();
        if (opciones) confgce_libera();
        if (vdefObra.nombre != NULL) obra_libera(&vdefObra);
        UnidadTrabex::TearDown();
    }
    bool opciones = false;
};

TEST_F(CaminoVigas, UnVanoExtremoYUnoInteriorSeDimensionanComoAMano)
{
    // the model's beam bars and the forces file
    front_t front{};
    fr_lee_front(&front, FALSO, mod_lee_sismo);
    uint32_t saltar = 0, generales = 0;
    ASSERT_TRUE(kir_lee_nelem(ELEM_FICH_NELEM, front.NumSubEstructuras, &saltar, &generales));
    fr_opciones_lectura_t op{};
    op.version = front.version;
    op.numVarFront = front.NumVar;
    op.numhip = front.NumHip;
    op.masas = front.NumVarDinam > 0;
    op.rotacion_coplanar = CIERTO;
    fr_libera_front(&front, mod_destruye_sismo);
    kir_barra_modelo_t *leidas = nullptr;
    const int32_t num = kir_lee_barras_modelo(ELEM_FICH_POS, ELEM_FICH_DAT, saltar, generales, &op, &leidas);
    ASSERT_GT(num, 0);
    std::vector<kir_barra_modelo_t> barras(leidas, leidas + num);
    mem_free(leidas);
    kir_fija_posiciones(barras.data(), num);
    const uint16_t nh = obcmb_numHipFrontTotal(vdefObra.datosCalc);
    ASSERT_EQ(nh, 4);   // G, Q, Wx, Wy

    // the job's materials as the materials file names them: the floors'
    // concrete and beam series 0's steels (HA-25, B 400 S: 25 and 400 MPa)
    const hormigon_t &horm = DatMater.hormigon[vdefObra.horm_forjados.indice];
    const serie_vigas_t &serie = vdefObra.datosRes.VigasNormales.serie[0];
    ASSERT_STREQ(horm.nombre, "HA-25");
    ASSERT_STREQ(DatMater.acero[serie.acero_pos_vigas.indice].nombre, "B 400 S");
    ASSERT_STREQ(DatMater.acero[serie.acero_neg_vigas.indice].nombre, "B 400 S");
    ASSERT_STREQ(DatMater.acero[serie.acero_estr_vigas.indice].nombre, "B 400 S");
    ASSERT_STREQ(DatMater.acero[vdefObra.acero_barras_pilares.indice].nombre, "B 500 S");
    // the bars' axes at the job's bottom cover, a stirrup of 8 and half a bar of 16
    const opcVigas_t *ov = vdefObra.datosRes.opcVigas;
    ASSERT_NE(ov, nullptr);
    const double rec = ov->recubrimiento[1] / 100. + 0.016;

    // the span's force points, walked along it, each with its hypotheses'
    // values, and the span's demands over the hand combinations
    FILE *ehp = lc_fopen(EHP, "rb", "camino_vigas", __LINE__);
    ASSERT_NE(ehp, nullptr);
    const std::vector<std::array<double, 4>> comb = persistentes();
    auto demandas = [&](const aliviga_t *a, uint16_t j, double *largo) {
        demandas_t dm;
        const BOOL directa = alvi_sentido_directo((uint16_t)(j + 1), a);
        *largo = 0;
        std::vector<std::pair<double, std::vector<double>>> puntos;   // abscissa, 5 x nh values
        for (uint16_t i = 0; i < alvi_num_barras_viga(j, a); i++) {
            const int numero = directa ? alvi_primera_barra(j, a) + i : alvi_primera_barra(j, a) - i;
            const kir_barra_modelo_t &m = barras[numero - 1];
            const double l = std::hypot(m.xext - m.xorg, m.yext - m.yorg);
            for (uint16_t p = 0; p < m.barra.numPuntos; p++) {
                std::vector<double> v(5u * nh);
                EXPECT_TRUE(fr_lee_valores_punto(nh, p, 5, m.barra.numPuntos, m.barra.posEsfuerzos, v.data(), ehp));
                double u = m.barra.pos_rel != NULL ? m.barra.pos_rel[p] : p / (m.barra.numPuntos - 1.0);
                if (m.barra.invertida != !directa) u = 1 - u;
                puntos.push_back({*largo + u * l, v});
            }
            *largo += l;
        }
        for (const auto &[s, v] : puntos)
            for (const auto &c : comb) {
                double V = 0, M = 0, T = 0;
                for (int h = 0; h < 4; h++) V += c[h] * v[5 * h], M += c[h] * v[5 * h + 1], T += c[h] * v[5 * h + 2];
                dm.mInf = std::max(dm.mInf, M);
                if (s <= *largo / 2 + 1e-9) dm.mIzq = std::max(dm.mIzq, -M);
                if (s >= *largo / 2 - 1e-9) dm.mDer = std::max(dm.mDer, -M);
                dm.v = std::max(dm.v, std::fabs(V));
                dm.t = std::max(dm.t, std::fabs(T));
            }
        return dm;
    };

    // Two spans of group 1 (a group of one floor): the first span of the
    // first line whose steel bending gives on a face (an end span), and the
    // middle span of the first line of three spans (an interior one).
    ASSERT_EQ(vdefObra.grupo[0].numPlantas, 1);
    progEje = PUNIDIR;
    vdefLectPlanta = CARGA_PLANTA_PROPIA;
    planta_uni_t *pl = fpl_lee_grupo(1, 0);
    vdefLectPlanta = 0;
    ASSERT_NE(pl, nullptr);
    array_t *als = pl_alivigas(pl);
    ASSERT_NE(als, nullptr);
    const aliviga_t *extremo = nullptr, *interior = nullptr;
    for (uint32_t k = 0; k < arr_GetNumElementos(als); k++) {
        const aliviga_t *a = (const aliviga_t *)arr_GetPuntero(als, k);
        if (!alvi_tiene_datos(a) || a->numero_portico == 0) continue;
        if (interior == nullptr && a->ntramos_calc == 3) interior = a;
        if (extremo == nullptr && a->ntramos_calc >= 2) {
            double largo = 0;
            const demandas_t dm = demandas(a, 0, &largo);
            const kir_barra_modelo_t &m0 = barras[alvi_primera_barra(0, a) - 1];
            const ehe_t e{25, 400, m0.b, m0.h, m0.h - rec};
            if (e.flexion(std::max(dm.mIzq, dm.mDer) * T_A_MN) > e.minimo(true)) extremo = a;
        }
    }
    ASSERT_NE(extremo, nullptr);
    ASSERT_NE(interior, nullptr);

    char *ruta = fav_nombre_fichero(vdefObra.nombre);
    ASSERT_TRUE(fav_iniciar_lectura(ruta));
    cad_libera(ruta);
    ASSERT_TRUE(vig_abre_fichero_porticos(vdefObra.nombre));
    for (auto [a, j] : {std::pair{extremo, (uint16_t)0}, {interior, (uint16_t)1}}) {
        SCOPED_TRACE("frame " + std::to_string(a->numero_portico) + " span " + std::to_string(j + 1));
        double largo = 0;
        const demandas_t dm = demandas(a, j, &largo);
        const kir_barra_modelo_t &m0 = barras[alvi_primera_barra(j, a) - 1];
        const ehe_t e{25, 400, m0.b, m0.h, m0.h - rec};
        // each face: bending, its minimum, half the torsion's longitudinal steel
        const double al = e.torsion_longitudinal(dm.t * T_A_MN) / 2;
        const double asInf = std::max(e.flexion(dm.mInf * T_A_MN), e.minimo(dm.mInf > 0)) + al;
        const double asIzq = std::max(e.flexion(dm.mIzq * T_A_MN), e.minimo(dm.mIzq > 0)) + al;
        const double asDer = std::max(e.flexion(dm.mDer * T_A_MN), e.minimo(dm.mDer > 0)) + al;
        const double aswS = e.estribos(dm.v * T_A_MN, dm.t * T_A_MN, asInf);
        // 44.2.3.4.1 and 45.2.3: the stirrups' spacing by Vd/Vu1 and ue/8
        const double vu1 = 0.3 * e.fcd() * e.b * e.d, vd = dm.v * T_A_MN;
        double sepMax = vd <= vu1 / 5 ? std::min(0.75 * e.d, 0.60) : vd <= 2 * vu1 / 3 ? std::min(0.60 * e.d, 0.45)
                                                                                     : std::min(0.30 * e.d, 0.30);
        if (dm.t > 0) sepMax = std::min(sepMax, e.ue() / 8);

        // ARMVIGAS.DAT: the areas asked for (mm2, mm2/m)
        const int32_t sector = fav_sector_vano(1, a->numero_portico, j + 1);
        ASSERT_GT(sector, 0);
        auto lee = [&](int offset) {
            fav_posiciona(sector, offset);
            return (double)fav_lee_entero();
        };
        EXPECT_NEAR(lee(246) / 100, asInf, 0.01 * asInf + 0.01);
        EXPECT_NEAR(lee(248) / 100, asIzq, 0.005 * asIzq + 0.01);
        EXPECT_NEAR(lee(250) / 100, asDer, 0.005 * asDer + 0.01);
        EXPECT_NEAR(lee(252) / 100, aswS, 0.01 * aswS + 0.01);
        // the bars: the first entry of the series' table for the section
        // whose area reaches the hand figure, or none and the span insufficient
        kir_tablas_obra_t to;
        const kir_criterio_tablas_t crit = {ov->armadura_montaje, j == 0, j + 1 == a->ntramos_calc};
        ASSERT_TRUE(kir_tablas_de_obra(&vdefObra.datosRes, FALSO, 0, e.b, e.h, &crit, &to));
        auto elige = [](const std::vector<kir_entrada_barras_t> &t, double area) -> const kir_entrada_barras_t * {
            for (const kir_entrada_barras_t &x : t)
                if (x.num * M_PI * x.diam * x.diam / 4 * 1e4 >= area) return &x;
            return nullptr;
        };
        const uint16_t fallos = (uint16_t)lee(240);
        struct {
            const char *cara;
            const kir_entrada_barras_t *mano;
            int num, diam;
            uint16_t bit;
        } caras[] = {{"bottom", elige(to.inf, asInf), 58, 228, 1},
                     {"top left", elige(to.sup, asIzq), 16, 230, 2},
                     {"top right", elige(to.supDer, asDer), 28, 232, 64}};
        for (const auto &c : caras) {
            SCOPED_TRACE(c.cara);
            if (c.mano == nullptr) {
                EXPECT_EQ((int)lee(c.num) >> 8, 0);
                EXPECT_TRUE(fallos & c.bit);
            } else {
                EXPECT_EQ((int)lee(c.num) >> 8, c.mano->num);
                EXPECT_EQ(lee(c.diam), std::lround(c.mano->diam * 1000));
                EXPECT_FALSE(fallos & c.bit);
            }
        }
        const kir_entrada_estribos_t *est = nullptr;
        for (const kir_entrada_estribos_t &x : to.estr)
            if (est == nullptr && x.sep <= sepMax + 1e-9 && x.ramas * M_PI * x.diam * x.diam / 4 / x.sep * 1e4 >= aswS)
                est = &x;
        ASSERT_NE(est, nullptr);
        EXPECT_EQ(lee(234), std::lround(est->diam * 1000));
        EXPECT_EQ(lee(236), est->ramas);
        EXPECT_EQ(lee(238), std::lround(est->sep * 1000));
        EXPECT_FALSE(fallos & (4 | 8 | 128));
        // the job's frame holds the same required areas
        struct portico *f = vig_lee_portico(1, a->numero_portico);
        ASSERT_NE(f, nullptr);
        ASSERT_LT(j, f->numVigas);
        EXPECT_NEAR(f->tramo[j].area_inf[1].val_nec, asInf, 0.01 * asInf + 0.01);
        EXPECT_NEAR(f->tramo[j].area_sup[0].val_nec, asIzq, 0.005 * asIzq + 0.01);
        EXPECT_NEAR(f->tramo[j].area_sup[2].val_nec, asDer, 0.005 * asDer + 0.01);
        vig_libera_portico(f);
    }
    vig_cierra_fichero_porticos();
    fav_terminar_lectura();
    pl_borra(pl);
    lc_fclose(ehp);
}

}  // namespace
