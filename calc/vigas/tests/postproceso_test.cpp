// The post-processing of a job's beams from the forces file to the files
// the floor program reads: redesign, a second redesign, the check.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <cmath>
#include <string>
#include <vector>

#include "datcalc.h"
#include "datmater.h"
#include "farmvig.h"
#include "flj.h"
#include "fpe.h"
#include "obra.h"
#include "obrapath.h"
#include "portico.h"
#include "tabrec.h"
#include "vigdatos.h"
#include "vigfich.h"
#include "velkstr.h"
#include "kirlosa.h"
#include "kirpost.h"
#include "prueba_barrlosa.h"
#include "prueba_calculo.h"
#include "prueba_datos.h"
#include "prueba_informes.h"
#include "velkio.h"
#include "velkspy.h"

namespace {

const kir_entrada_barras_t INF[] = {{2, 0.012}, {3, 0.016}, {4, 0.016}, {4, 0.020}, {5, 0.020}};
const kir_entrada_barras_t SUP[] = {{2, 0.010}, {2, 0.016}, {4, 0.016}, {4, 0.020}, {6, 0.020}};
const kir_entrada_estribos_t ESTR[] = {{0.006, 2, 0.20}, {0.008, 2, 0.20}, {0.008, 2, 0.10}, {0.010, 2, 0.10}};
const kir_tablas_t TABLAS = {5, 5, 4, INF, SUP, ESTR, 0, NULL};

class Postproceso : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        prueba_calculo_una_hipotesis(&c, &d, &coefs, 1.5, "\\CASA.EHP");
        c.tablas = &TABLAS;
        c.recubrimiento = 0.04;
        c.numGrupos = 2;
        c.numNiveles = 2;
        c.cotas = cotas;
        c.grupos = grupos;
        c.criterio = 1;
        // Group 1 at 3.00: a line of two spans along x, the second drawn
        // backwards; a bar whose forces lie past the end of the file.
        barra(0, 0., 0., 6., 0., 0);
        barra(1, 12., 0., 6., 0., 15);
        barra(2, 0., 5., 6., 5., 1000);
        barra(3, 0., 8., 6., 8., 0);
        barras[3].zorg = barras[3].zext = 4.5;   // on no floor
        rutas = prueba_rutas_salida("\\CASA.EAV");
    }
    void TearDown() override
    {
        prueba_libera_calculo(&d, &coefs);
        PruebaRegistro::TearDown();
    }
    void barra(int i, double x0, double y0, double x1, double y1, int32_t pos)
    {
        kir_barra_modelo_t &b = barras[i];
        b = kir_barra_modelo_t{};
        b.barra = {i + 1, FPE_BARRAS, 3, NULL, pos, FALSO};
        b.ielem = 10 + i;
        b.xorg = x0, b.yorg = y0, b.xext = x1, b.yext = y1, b.zorg = b.zext = 3.;
        b.b = 0.30, b.h = 0.50;
    }
    // The forces file: each span simply supported under w (t/m), three
    // points, values V, M, T, deflection, rotation.
    void esfuerzos(double w, double w3 = -1.)
    {
        std::string s;
        for (int span = 0; span < (w3 >= 0. ? 3 : 2); span++)
            for (int p = 0; p < 3; p++) {
                const double x = 3. * p;
                const double q = span == 2 ? w3 : w;
                for (double v : {q * 3. - q * x, q * x * (6. - x) / 2., 0., 0., 0.}) s += prueba_le64(v);
            }
        UnidadPrueba::escribe(unidad.en("CASA.EHP"), s);
    }
    BOOL corre(kir_resumen_t *r)
    {
        kir_barra_modelo_t copia[4];
        memcpy(copia, barras, sizeof copia);
        return kir_postprocesa(&c, copia, 4, &rutas, r);
    }
    // The bars bs on the forces s (the forces file's bytes): one line of two
    // spans, whose spans come back in *t.
    void dos_vanos(std::vector<kir_barra_modelo_t> &bs, const std::string &s, std::vector<kir_tramo_linea_t> *t)
    {
        UnidadPrueba::escribe(unidad.en("CASA.EHP"), s);
        kir_resumen_t r;
        const BOOL bien = kir_postprocesa(&c, bs.data(), (int32_t)bs.size(), &rutas, &r);
        EXPECT_EQ(r.vanos, 2);
        if (r.porticos.size() == 1) *t = r.porticos[0].tramos;
        kir_libera_resumen(&r);
        ASSERT_TRUE(bien);
        ASSERT_EQ(r.porticos.size(), 1u);
        ASSERT_EQ(t->size(), 2u);
    }
    datosCalc_t *d = nullptr;
    CoefsComb coefs = {};
    kir_calculo_t c{};
    double cotas[3] = {0., 3., 6.};
    uint16_t grupos[3] = {0, 1, 1};
    kir_barra_modelo_t barras[4];
    kir_rutas_t rutas{};
};

TEST_F(Postproceso, RedimensionarYComprobarSobreLosMismosEsfuerzos)
{
    esfuerzos(2.);   // 1.5 x 2 t/m over 6 m: 13.5 t m at mid-span
    kir_resumen_t r;
    ASSERT_TRUE(corre(&r));
    EXPECT_EQ(r.vanos, 2);
    EXPECT_EQ(r.insuficientes, 0);
    ASSERT_EQ(r.sinEsfuerzos.size(), 1u);   // the bar past the file's end is named
    EXPECT_EQ(r.sinEsfuerzos[0], 12u);
    ASSERT_EQ(r.sinPlanta.size(), 1u);      // and the bar on no floor
    EXPECT_EQ(r.sinPlanta[0], 13u);
    kir_libera_resumen(&r);

    // The floor program's reader on the bar files.
    FILE *f = lc_fopen("\\barra.pes", "rb", "prueba", __LINE__);
    double mx[FPE_MAX_VALORES], mn[FPE_MAX_VALORES];
    ASSERT_EQ(fpe_lee_o_graba(1, FALSO, f, FPE_BARRAS, mx, mn, FALSO), 31);
    EXPECT_NEAR(mx[15 + 7], 13.5, 1e-9);
    EXPECT_NEAR(mx[0], 9., 1e-9);
    ASSERT_EQ(fpe_lee_o_graba(2, FALSO, f, FPE_BARRAS, mx, mn, FALSO), 31);
    EXPECT_NEAR(mx[0], 9., 1e-9);   // drawn backwards: kept as it runs, the floor's readers mirror it
    EXPECT_NEAR(mn[14], -9., 1e-9);
    lc_fclose(f);

    // The spans in ARMVIGAS.DAT: group 1, line 1, spans 1 and 2.
    const std::string primero = UnidadPrueba::lee(unidad.en("ARMVIGAS.DAT"));
    ASSERT_TRUE(fav_iniciar_lectura("\\ARMVIGAS.DAT"));
    for (int v = 1; v <= 2; v++) {
        fav_posiciona(fav_sector_vano(1, 1, v), 58);
        EXPECT_EQ(fav_lee_entero() >> 8, 4) << v;    // 4 bars of 16: 7.35 cm2 asked
        fav_posiciona(fav_sector_vano(1, 1, v), 228);
        EXPECT_EQ(fav_lee_entero(), 16) << v;
    }
    fav_terminar_lectura();

    // A second redesign on the same forces: the same file.
    ASSERT_TRUE(corre(&r));
    kir_libera_resumen(&r);
    EXPECT_TRUE(UnidadPrueba::lee(unidad.en("ARMVIGAS.DAT")) == primero);

    // The check on the same forces reports nothing and keeps every span.
    UnidadPrueba::escribe(unidad.en("PREVIO.DAT"), primero);
    c.comprobar = CIERTO;
    c.armvigasPrevio = "\\PREVIO.DAT";
    ASSERT_TRUE(corre(&r));
    EXPECT_EQ(r.insuficientes, 0);
    EXPECT_EQ(r.nuevos, 0);
    EXPECT_EQ(arr_GetNumElementos(r.errores[1]), 0u);
    kir_libera_resumen(&r);
    EXPECT_TRUE(UnidadPrueba::lee(unidad.en("ARMVIGAS.DAT")) == primero);

    // A file of the earlier form (u16 from offset 1: the bars' counts and
    // diameters bottom, top left, top right, then the stirrups; no layout
    // byte) is still read back: the same bars kept, nothing new.
    std::string antiguo = primero;
    ASSERT_TRUE(fav_iniciar_lectura("\\ARMVIGAS.DAT"));
    for (int v = 1; v <= 2; v++) {
        const size_t o = (size_t)(fav_sector_vano(1, 1, v) - 1) * 256;
        const std::string sec = primero.substr(o, 256);
        std::string n(256, '\0');
        auto pon = [&n](int offset, int a, int b) { n[(size_t)offset - 1] = (char)a, n[(size_t)offset] = (char)b; };
        pon(1, 0, sec[57]), pon(3, sec[227], sec[228]);
        pon(5, 0, sec[15]), pon(7, sec[229], sec[230]);
        pon(9, 0, sec[27]), pon(11, sec[231], sec[232]);
        for (int k = 0; k < 6; k++) n[(size_t)12 + k] = sec[(size_t)233 + k];
        antiguo.replace(o, 256, n);
    }
    fav_terminar_lectura();
    UnidadPrueba::escribe(unidad.en("PREVIO.DAT"), antiguo);
    ASSERT_TRUE(corre(&r));
    EXPECT_EQ(r.insuficientes, 0);
    EXPECT_EQ(r.nuevos, 0);
    kir_libera_resumen(&r);
    EXPECT_TRUE(UnidadPrueba::lee(unidad.en("ARMVIGAS.DAT")) == primero);

    // Heavier loads: the stored bars no longer suffice; listed, bars kept.
    esfuerzos(3.);
    ASSERT_TRUE(corre(&r));
    EXPECT_EQ(r.insuficientes, 2);
    EXPECT_GE(arr_GetNumElementos(r.errores[1]), 2u);
    kir_libera_resumen(&r);
    ASSERT_TRUE(fav_iniciar_lectura("\\ARMVIGAS.DAT"));
    fav_posiciona(fav_sector_vano(1, 1, 1), 58);
    EXPECT_EQ(fav_lee_entero() >> 8, 4);
    fav_posiciona(fav_sector_vano(1, 1, 1), 228);
    EXPECT_EQ(fav_lee_entero(), 16);
    fav_posiciona(fav_sector_vano(1, 1, 1), 240);
    EXPECT_TRUE(fav_lee_entero() & KIR_FALLO_INF);
    fav_terminar_lectura();
    // Redesigned on them: larger bars, nothing failing.
    c.comprobar = FALSO;
    ASSERT_TRUE(corre(&r));
    EXPECT_EQ(r.insuficientes, 0);
    kir_libera_resumen(&r);
}

// With the job's beam tables the spans take their bars and stirrups from
// them: a bottom table whose only entry wide enough is 2 + 1 of 20 mm
// (9.42 cm2 for the 7.35 asked), one top entry of 2 of 12, one stirrup
// entry of a hoop and a leg of 8 mm at 10 cm (3 legs).
TEST_F(Postproceso, LasTablasDeLaObraDanLasBarrasDeLosVanos)
{
    std::vector<diametro_t> diams;
    for (double mm : {8., 12., 16., 20.}) {
        diametro_t x{};
        x.diametro_mm = mm;
        diams.push_back(x);
    }
    serie_diametros_t serie = {(uint16_t)diams.size(), diams.data()};
    serie_vigas_t sv{};
    datosRes_t dr{};
    dr.numSeries = 1, dr.serie = &serie;
    dr.VigasNormales = {1, &sv};
    tab_ent_vigas_t inf[] = {{{4, 2}, {}, {}, 0., 0.10, 0., 2.},   // 4 of 16, too narrow a range
                             {{2, 3}, {1, 3}, {}, 0., 1., 0., 2.}};
    tab_ent_vigas_t sup[] = {{{2, 1}, {}, {}, 0., 1., 0., 2.}};
    tab_ent_estr_t estr[] = {{{1, 1}, {1, 1}, 0, 0.10, 0., 1., 0., 2.}};
    tabla_armado_t ti{}, ts{}, te{};
    ti.numEntradas = 2, ti.lista.vigas = inf;
    ts.numEntradas = 1, ts.lista.vigas = sup;
    te.numEntradas = 1, te.lista.estr = estr;
    sv.tabla[SV_TABLA_INF] = &ti, sv.tabla[SV_TABLA_SUP_MONT_RECTA] = &ts, sv.tabla[SV_TABLA_ESTRIBOS] = &te;
    c.datosRes = &dr;
    esfuerzos(2.);
    kir_resumen_t r;
    ASSERT_TRUE(corre(&r));
    EXPECT_EQ(r.insuficientes, 0);
    kir_libera_resumen(&r);
    ASSERT_TRUE(fav_iniciar_lectura("\\ARMVIGAS.DAT"));
    for (int v = 1; v <= 2; v++) {
        fav_posiciona(fav_sector_vano(1, 1, v), 58);
        EXPECT_EQ(fav_lee_entero() >> 8, 3) << v;
        fav_posiciona(fav_sector_vano(1, 1, v), 228);
        EXPECT_EQ(fav_lee_entero(), 20) << v;
        fav_posiciona(fav_sector_vano(1, 1, v), 16);
        EXPECT_EQ(fav_lee_entero() >> 8, 2) << v;
        fav_posiciona(fav_sector_vano(1, 1, v), 230);
        EXPECT_EQ(fav_lee_entero(), 12) << v;
        fav_posiciona(fav_sector_vano(1, 1, v), 234);
        EXPECT_EQ(fav_lee_entero(), 8) << v;
        EXPECT_EQ(fav_lee_entero(), 3) << v;
        EXPECT_EQ(fav_lee_entero(), 100) << v;        // the floor program's central stirrup zone: one hoop position every
        // 10 cm, a hoop and an extra leg in it
        fav_posiciona(fav_sector_vano(1, 1, v), 80);
        EXPECT_EQ(fav_lee_entero() >> 8, 10) << v;
        fav_posiciona(fav_sector_vano(1, 1, v), 78);
        EXPECT_EQ(fav_lee_entero() >> 8, 1) << v;
        fav_posiciona(fav_sector_vano(1, 1, v), 137);
        EXPECT_EQ(fav_lee_entero(), (1 << 8) | 1) << v;
        fav_posiciona(fav_sector_vano(1, 1, v), 139);
        EXPECT_EQ(fav_lee_entero() >> 8, 1) << v;
    }
    fav_terminar_lectura();
}

// The bars' series and the job's criteria choose the tables: series 1 of
// a job whose beams carry no montage bars holds a hooked top table of 2 of
// 20 and a straight one of 2 of 12 (series 0 other sets).  The line of two
// spans hooks its top bars at its two end supports and runs them straight
// over the middle one: span 1 left 2 of 20, right 2 of 12; span 2 the
// other way round.
TEST_F(Postproceso, LaSerieYLosCriteriosDeLaObraEligenLasTablas)
{
    std::vector<diametro_t> diams;
    for (double mm : {8., 12., 16., 20.}) {
        diametro_t x{};
        x.diametro_mm = mm;
        diams.push_back(x);
    }
    serie_diametros_t serie = {(uint16_t)diams.size(), diams.data()};
    serie_vigas_t sv[2] = {};
    datosRes_t dr{};
    dr.numSeries = 1, dr.serie = &serie;
    dr.VigasNormales = {2, sv};
    tab_ent_vigas_t inf[] = {{{2, 3}, {1, 3}, {}, 0., 1., 0., 2.}};
    tab_ent_vigas_t patilla[] = {{{2, 3}, {}, {}, 0., 1., 0., 2.}}, recta[] = {{{2, 1}, {}, {}, 0., 1., 0., 2.}};
    tab_ent_vigas_t otra[] = {{{6, 2}, {}, {}, 0., 1., 0., 2.}};
    tab_ent_estr_t estr[] = {{{1, 1}, {1, 1}, 0, 0.10, 0., 1., 0., 2.}};
    tabla_armado_t ti{}, tp{}, tr{}, to{}, te{};
    ti.numEntradas = 1, ti.lista.vigas = inf;
    tp.numEntradas = 1, tp.lista.vigas = patilla;
    tr.numEntradas = 1, tr.lista.vigas = recta;
    to.numEntradas = 1, to.lista.vigas = otra;
    te.numEntradas = 1, te.lista.estr = estr;
    sv[0].tabla[SV_TABLA_INF] = &ti, sv[0].tabla[SV_TABLA_SUP_MONT_RECTA] = &to, sv[0].tabla[SV_TABLA_ESTRIBOS] = &te;
    sv[1].tabla[SV_TABLA_INF] = &ti, sv[1].tabla[SV_TABLA_ESTRIBOS] = &te;
    sv[1].tabla[SV_TABLA_SUP_SIN_MONT_PATILLA] = &tp, sv[1].tabla[SV_TABLA_SUP_SIN_MONT_RECTA] = &tr;
    c.datosRes = &dr;
    c.montaje = FALSO;
    barras[0].serie = barras[1].serie = 1;
    esfuerzos(2.);
    kir_resumen_t r;
    ASSERT_TRUE(corre(&r));
    EXPECT_EQ(r.insuficientes, 0);
    kir_libera_resumen(&r);
    ASSERT_TRUE(fav_iniciar_lectura("\\ARMVIGAS.DAT"));
    const int izq[2] = {20, 12}, der[2] = {12, 20};
    for (int v = 1; v <= 2; v++) {
        const int32_t sector = fav_sector_vano(1, 1, v);
        for (int offset : {16, 28}) {
            fav_posiciona(sector, offset);
            EXPECT_EQ(fav_lee_entero() >> 8, 2) << v;
        }
        fav_posiciona(sector, 230);
        EXPECT_EQ(fav_lee_entero(), izq[v - 1]) << v;
        EXPECT_EQ(fav_lee_entero(), der[v - 1]) << v;
    }
    fav_terminar_lectura();
}

// A group of two floors: the bars of both floors at one place are one span,
// reinforced for the heavier of them.
TEST_F(Postproceso, LasPlantasDeUnGrupoDanUnVanoConLaEnvolventeMayor)
{
    c.numNiveles = 3;
    barra(2, 0., 0., 6., 0., 30);      // the first span again, one floor up
    barras[2].zorg = barras[2].zext = 6.;
    esfuerzos(2., 3.);                 // 1.5 x 3 t/m there: 20.25 t m, 11.7 cm2
    kir_resumen_t r;
    ASSERT_TRUE(corre(&r));
    EXPECT_EQ(r.vanos, 2);
    EXPECT_TRUE(r.sinEsfuerzos.empty());
    kir_libera_resumen(&r);
    ASSERT_TRUE(fav_iniciar_lectura("\\ARMVIGAS.DAT"));
    fav_posiciona(fav_sector_grupo(1), 1);
    EXPECT_EQ(fav_lee_entero(), 1);    // one line
    const int barras_esperadas[2][2] = {{4, 20}, {4, 16}};
    for (int v = 1; v <= 2; v++) {
        fav_posiciona(fav_sector_vano(1, 1, v), 58);
        EXPECT_EQ(fav_lee_entero() >> 8, barras_esperadas[v - 1][0]) << v;
        fav_posiciona(fav_sector_vano(1, 1, v), 228);
        EXPECT_EQ(fav_lee_entero(), barras_esperadas[v - 1][1]) << v;
    }
    fav_terminar_lectura();
}

TEST_F(Postproceso, SinFicheroDeEsfuerzosNoSeEscribeNada)
{
    kir_resumen_t r;
    std::vector<std::string> avisos = prueba_informes([&] { EXPECT_FALSE(corre(&r)); });
    kir_libera_resumen(&r);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("CASA.EHP"), std::string::npos);
    for (const char *n : {"barra.pes", "esfbar.dat", "ARMVIGAS.DAT", "CASA.EAV"})
        EXPECT_FALSE(std::filesystem::exists(unidad.en(n))) << n;
}

// The beam lines as the job's frames: the frame file holds one frame of
// two spans in group 1, found by the floor program's tests and reader, and
// FLJ holds the permanent moments of each span (qL2/8 = 9 t m at mid-span
// of 2 t/m over 6 m, unfactored) along the frame.
TEST_F(Postproceso, LasLineasSonLosPorticosDeLaObraConSusFlechas)
{
    esfuerzos(2.);
    kir_resumen_t r;
    ASSERT_TRUE(corre(&r));
    ASSERT_EQ(r.porticos.size(), 1u);
    const kir_linea_portico_t &l = r.porticos[0];
    EXPECT_EQ(l.grupo, 1);
    EXPECT_EQ(l.portico, 1);
    ASSERT_EQ(l.tramos.size(), 2u);
    // the second bar was drawn backwards: the span runs along the line
    EXPECT_EQ(l.tramos[1].org[0], 6.);
    EXPECT_EQ(l.tramos[1].ext[0], 12.);
    for (const kir_tramo_linea_t &t : l.tramos) {
        EXPECT_NEAR(t.mPerm[7], 9., 1e-9);
        EXPECT_NEAR(t.mPerm[0], 0., 1e-9);
        EXPECT_NEAR(t.mSobre[7], 0., 1e-9);
        EXPECT_GT(t.areaInf, 7.);   // 7.35 cm2 asked
    }

    obra_t o{};
    o.nombre = cad_duplica("\\CASA");
    o.numGrupos = 1;
    EXPECT_FALSE(vig_hay_porticos_obra(&o));
    std::vector<std::string> avisos;
    BOOL grabado = FALSO;
    avisos = prueba_informes([&] { grabado = kir_graba_porticos(&o, 2, r.porticos); });
    ASSERT_TRUE(grabado);
    for (const std::string &a : avisos) EXPECT_NE(a.find("disponible"), std::string::npos) << a;
    EXPECT_TRUE(vig_hay_porticos_obra(&o));
    ASSERT_TRUE(vig_abre_fichero_porticos(o.nombre));
    EXPECT_EQ(vig_num_grupos(), 1);
    EXPECT_EQ(vig_num_porticos_grupo(1), 1);
    uint16_t primero = 0, ultimo = 0;
    EXPECT_TRUE(vig_primer_ultimo_grupo(&primero, &ultimo));
    EXPECT_EQ(primero, 1);
    EXPECT_EQ(ultimo, 1);
    struct portico *p = vig_lee_portico(1, 1);
    vig_cierra_fichero_porticos();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->numVigas, 2);
    EXPECT_EQ(p->posFicheroFlechas, 0);
    ASSERT_GE(p->tramo[1].numNombres, 1);
    EXPECT_STREQ(p->tramo[1].nombre[0], "V1.1.2");
    vig_libera_portico(p);

    char *flj = opath_fichero_obra_res(o.nombre, ".FLJ");
    ASSERT_TRUE(kir_graba_flj(flj, r.porticos));
    cad_libera(flj);
    ASSERT_TRUE(flj_abre(o.nombre));
    for (uint16_t k = 1; k <= 2; k++) {
        int16_t n = 0;
        float ini = -1, fin = -1;
        BYTE buffer[2] = {9, 9};
        double v1 = -1, v2 = -1;
        ASSERT_TRUE(flj_lee_viga(k, 0, &n, &ini, &fin, buffer, &v1, &v2)) << k;
        EXPECT_EQ(n, 15);
        EXPECT_FLOAT_EQ(ini, 6.f * (k - 1));
        EXPECT_FLOAT_EQ(fin, 6.f * k);
        EXPECT_FLOAT_EQ(flj_valor(1, 8), 6.f * (k - 1) + 3.f);
        EXPECT_NEAR(flj_valor(12, 8), 9., 1e-3);
        EXPECT_NEAR(flj_valor(12, 4), 9. / 7. * (6. - 9. / 7.), 1e-3);   // x = 9/7 m
        EXPECT_EQ(flj_valor(13, 8), 0.f);
    }
    flj_libera();
    flj_cierra();
    kir_libera_resumen(&r);
    cad_libera(o.nombre);
}

// A hand-made line of two 6 m spans between nodes at x = 0, 6 and 12, its
// bars reaching the nodes through offsets of 0.15 (columns 0.30 wide),
// 16 mm bars anchored over 0.40, written as the job's frame and read back.
// Required (cm2, 2.01 a bar): bottom 5.5 -> 3 and 3.0 -> 2; top 2.0 at the
// first column -> 2 (the minimum), 7.0 | 6.0 at the middle one -> 4, 1.0 at
// the last -> 2.  The bars run from 0.03 inside the columns' outer faces;
// the top bars past the middle column's faces by a quarter span (1.5 m);
// hooks at the frame's ends only: 0.40 less the 0.27 inside the column,
// at least ten diameters (0.16).
TEST_F(Postproceso, UnPorticoHechoAManoLlevaLasBarrasDeSusAreas)
{
    kir_linea_portico_t l{1, 1, {}};
    const double inf[2] = {5.5, 3.0}, sup[2][2] = {{2.0, 7.0}, {6.0, 1.0}};
    for (int i = 0; i < 2; i++) {
        kir_tramo_linea_t t{};
        t.org[0] = 6. * i + 0.15, t.ext[0] = 6. * i + 5.85;
        t.org[2] = t.ext[2] = 3.;
        t.b = 0.30, t.h = 0.50;
        snprintf(t.nombre, sizeof t.nombre, "V1.1.%d", i + 1);
        t.areaInf = inf[i], t.areaSupIzq = sup[i][0], t.areaSupDer = sup[i][1];
        t.diamInf = t.diamSup = 0.016;
        t.lbInf = t.lbSup = 0.40;
        t.apoyoOrg = t.apoyoExt = 0.15;
        l.tramos.push_back(t);
    }
    obra_t o{};
    o.nombre = cad_duplica("\\CASA");
    BOOL grabado = FALSO;
    const std::vector<std::string> avisos = prueba_informes([&] { grabado = kir_graba_porticos(&o, 2, {l}); });
    ASSERT_TRUE(grabado);
    for (const std::string &a : avisos) EXPECT_NE(a.find("disponible"), std::string::npos) << a;
    ASSERT_TRUE(vig_abre_fichero_porticos(o.nombre));
    struct portico *p = vig_lee_portico(1, 1);
    vig_cierra_fichero_porticos();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->numVigas, 2);
    EXPECT_EQ(p->vertices[0].x, 0.);
    EXPECT_EQ(p->vertices[1].x, 6.);
    EXPECT_EQ(p->vertices[2].x, 12.);
    EXPECT_EQ(p->numNudos, 3);   // the three columns
    struct esperada_t {
        int32_t tipo;
        uint16_t n;
        double xorg, xext;
        uint16_t puntos;    // 2 straight, 3 with one hook
    };
    const esperada_t esperadas[] = {
        {BARRA_POS, 3, -0.12, 6.12, 3}, {BARRA_POS, 2, 5.88, 12.12, 3},
        {BARRA_NEG, 2, -0.12, 1.65, 3}, {BARRA_NEG, 4, 4.35, 7.65, 2}, {BARRA_NEG, 2, 10.35, 12.12, 3},
    };
    std::vector<const struct barra *> barras;
    for (uint32_t i = 0; i < arr_GetNumElementos(p->barras); i++)
        barras.push_back((const struct barra *)arr_GetPuntero(p->barras, i));
    ASSERT_EQ(barras.size(), std::size(esperadas));
    std::sort(barras.begin(), barras.end(), [](const struct barra *a, const struct barra *b) {
        return a->tipo != b->tipo ? a->tipo == BARRA_POS : a->xorg < b->xorg;
    });
    for (size_t i = 0; i < barras.size(); i++) {
        const esperada_t &e = esperadas[i];
        const struct barra *b = barras[i];
        SCOPED_TRACE(testing::Message() << "bar " << i);
        EXPECT_EQ(b->tipo, e.tipo);
        EXPECT_EQ(b->numBarrasIguales, e.n);
        EXPECT_NEAR(b->xorg, e.xorg, 1e-6);
        EXPECT_NEAR(b->xext, e.xext, 1e-6);
        ASSERT_EQ(b->barra.numPuntos, e.puntos);
        if (e.puntos == 3) {   // the hook's leg: the segment off the long one
            const struct punto *q = b->barra.punto;
            const int k = b->barra.indSegLong == 0 ? 2 : 0, m = 1;
            EXPECT_NEAR(std::fabs(q[k].despl.dz - q[m].despl.dz) + std::fabs(q[k].despl.dl - q[m].despl.dl), 0.16, 1e-6);
        }
    }
    vig_libera_portico(p);
    cad_libera(o.nombre);
}

// A beam 0.05 m long between a column and a wall is shorter than its two
// side covers (0.03 each): no bar fits it.  Its line gets no frame and is
// named, the next line's frame is written; no check of the detailing
// fails on the way.
TEST_F(Postproceso, UnTramoMasCortoQueSusRecubrimientosDejaSuPorticoSinDetallarYNombrado)
{
    auto tramo = [](double x0, double x1, double apoyo, const char *nombre) {
        kir_tramo_linea_t t{};
        t.org[0] = x0 + apoyo, t.ext[0] = x1 - apoyo;
        t.org[2] = t.ext[2] = 3.;
        t.b = 0.30, t.h = 0.50;
        snprintf(t.nombre, sizeof t.nombre, "%s", nombre);
        t.areaInf = t.areaSupIzq = t.areaSupDer = 2.0;
        t.diamInf = t.diamSup = 0.016;
        t.lbInf = t.lbSup = 0.40;
        t.apoyoOrg = t.apoyoExt = apoyo;
        return t;
    };
    kir_linea_portico_t corta{1, 1, {tramo(0., 6., 0.15, "V1.1.1"), tramo(6., 6.05, 0., "V1.1.2")}};
    kir_linea_portico_t larga{1, 2, {tramo(0., 6., 0.15, "V1.2.1")}};
    obra_t o{};
    o.nombre = cad_duplica("\\CASA");
    BOOL grabado = FALSO;
    std::vector<std::string> rechazos;
    const std::vector<std::string> avisos =
        prueba_informes([&] { grabado = kir_graba_porticos(&o, 2, {corta, larga}, &rechazos); });
    ASSERT_TRUE(grabado);
    for (const std::string &a : avisos) EXPECT_NE(a.find("disponible"), std::string::npos) << a;
    ASSERT_EQ(rechazos.size(), 1u);
    EXPECT_EQ(rechazos[0], "Portico 1 del grupo 1: el tramo V1.1.2 mide 0.050 m entre sus apoyos, demasiado corto para "
                           "armarlo; el portico no se detalla");
    ASSERT_TRUE(vig_abre_fichero_porticos(o.nombre));
    EXPECT_EQ(vig_num_porticos_grupo(1), 2);
    struct portico *p = vig_lee_portico(1, 2);
    vig_cierra_fichero_porticos();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->numVigas, 1);
    ASSERT_GE(p->tramo[0].numNombres, 1);
    EXPECT_STREQ(p->tramo[0].nombre[0], "V1.2.1");
    vig_libera_portico(p);
    cad_libera(o.nombre);
}

// The same frame with the bars the design chose span by span: span 1
// bottom 4 of 16, top 3 | 2 of 16; span 2 bottom 3 of 20, top 5 of 16 |
// none.  Each span carries its own bottom bars; over the middle support
// the 5 of 16 of span 2 (10.1 cm2) beat span 1's 2 (4.0); over the last
// one, where none was chosen, the 1.0 cm2 asked in the frame's 16 mm (2,
// the least a face takes).
TEST_F(Postproceso, LasBarrasDelPorticoSonLasDelDisenoVanoAVano)
{
    kir_linea_portico_t l{1, 1, {}};
    const double inf[2] = {5.5, 3.0}, sup[2][2] = {{2.0, 7.0}, {6.0, 1.0}};
    const int16_t numInf[2] = {4, 3}, numSup[2][2] = {{3, 2}, {5, 0}};
    const double diamInf[2] = {0.016, 0.020};
    for (int i = 0; i < 2; i++) {
        kir_tramo_linea_t t{};
        t.org[0] = 6. * i + 0.15, t.ext[0] = 6. * i + 5.85;
        t.org[2] = t.ext[2] = 3.;
        t.b = 0.30, t.h = 0.50;
        snprintf(t.nombre, sizeof t.nombre, "V1.1.%d", i + 1);
        t.areaInf = inf[i], t.areaSupIzq = sup[i][0], t.areaSupDer = sup[i][1];
        t.diamInf = diamInf[i], t.diamSup = 0.016;
        t.numInf = numInf[i], t.numSupIzq = numSup[i][0], t.numSupDer = numSup[i][1];
        t.diamSupIzq = 0.016, t.diamSupDer = numSup[i][1] > 0 ? 0.016 : 0.;
        t.lbInf = t.lbSup = 0.40;
        t.apoyoOrg = t.apoyoExt = 0.15;
        l.tramos.push_back(t);
    }
    obra_t o{};
    o.nombre = cad_duplica("\\CASA");
    BOOL grabado = FALSO;
    (void)prueba_informes([&] { grabado = kir_graba_porticos(&o, 2, {l}); });
    ASSERT_TRUE(grabado);
    ASSERT_TRUE(vig_abre_fichero_porticos(o.nombre));
    struct portico *p = vig_lee_portico(1, 1);
    vig_cierra_fichero_porticos();
    ASSERT_NE(p, nullptr);
    std::vector<const struct barra *> barras;
    for (uint32_t i = 0; i < arr_GetNumElementos(p->barras); i++)
        barras.push_back((const struct barra *)arr_GetPuntero(p->barras, i));
    std::sort(barras.begin(), barras.end(), [](const struct barra *a, const struct barra *b) {
        return a->tipo != b->tipo ? a->tipo == BARRA_POS : a->xorg < b->xorg;
    });
    // by the areas in the frame's kinds (20 and 16 mm) they would be 2, 2
    // and 2, 4, 2
    const struct {
        int32_t tipo;
        uint16_t n;
    } esperadas[] = {{BARRA_POS, 4}, {BARRA_POS, 3}, {BARRA_NEG, 3}, {BARRA_NEG, 5}, {BARRA_NEG, 2}};
    ASSERT_EQ(barras.size(), std::size(esperadas));
    for (size_t i = 0; i < barras.size(); i++) {
        SCOPED_TRACE(testing::Message() << "bar " << i);
        EXPECT_EQ(barras[i]->tipo, esperadas[i].tipo);
        EXPECT_EQ(barras[i]->numBarrasIguales, esperadas[i].n);
    }
    vig_libera_portico(p);
    cad_libera(o.nombre);
}

// The same frame on the job's materials (EHE-08's file, HA-25 floors, the
// line's bars of B 500 S, 20 mm): its bars anchor by bond position as a
// stored frame's bars do, with the materials file's lengths: the bottom
// bars in position I, the top bars in position II.  At the frame's two
// ends a bar hooks where its anchorage passes the 0.27 m it has inside the
// column, by the rest and at least ten diameters (0.20).  By EHE-08 69.5.1
// the least anchorage is max(10 phi, 15 cm, lb/3): 20 cm in position I
// (lbI 60 cm), 28 cm in position II (lbII 84 cm), so only the top bars hook.
TEST_F(Postproceso, LasBarrasDelPorticoAnclanEnSuPosicionDeAdherencia)
{
    std::error_code ec;
    std::filesystem::create_directories(unidad.en("usr/VELK/CONFIG"), ec);
    std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK" / "CONFIG",
                          unidad.en("usr/VELK/CONFIG"), std::filesystem::copy_options::recursive |
                                                             std::filesystem::copy_options::overwrite_existing, ec);
    dmater_lee_datmater(1, 1);
    ASSERT_EQ(DatMater.normaHorm, 1);
    const uint16_t acero = 1;
    ASSERT_STREQ(DatMater.acero[acero].nombre, "B 500 S");
    ASSERT_STREQ(DatMater.hormigon[0].nombre, "HA-25");
    const serie_diametros_t *serie = dmater_serie_diametros_acero(acero);
    uint16_t d20 = USHRT_MAX;
    for (uint16_t i = 0; i < serie->numDiams; i++)
        if (std::fabs(serie->diam[i].diametro_mm - 20.) < 1e-9) d20 = i;
    ASSERT_NE(d20, USHRT_MAX);
    auto gancho = [](double lb) { return lb - 0.27 > 1e-6 ? std::max(lb - 0.27, 0.20) : 0.; };
    EXPECT_EQ(dmater_anclaje_minimo_pos_I(acero, 0, d20, FALSO), 20);
    EXPECT_EQ(dmater_anclaje_minimo_pos_II(acero, 0, d20, FALSO), 28);
    const double ganchoInf = gancho(dmater_anclaje_minimo_pos_I(acero, 0, d20, FALSO) / 100.);
    const double ganchoSup = gancho(dmater_anclaje_minimo_pos_II(acero, 0, d20, FALSO) / 100.);
    ASSERT_NE(ganchoInf, ganchoSup);   // the two positions tell apart
    kir_linea_portico_t l{1, 1, {}};
    for (int i = 0; i < 2; i++) {
        kir_tramo_linea_t t{};
        t.org[0] = 6. * i + 0.15, t.ext[0] = 6. * i + 5.85;
        t.org[2] = t.ext[2] = 3.;
        t.b = 0.30, t.h = 0.50;
        snprintf(t.nombre, sizeof t.nombre, "V1.1.%d", i + 1);
        t.areaInf = 5.5, t.areaSupIzq = t.areaSupDer = 3.0;
        t.diamInf = t.diamSup = 0.020;
        t.lbInf = t.lbSup = 0.60;   // the design's: the file's figures take their place
        t.acero = acero;
        t.apoyoOrg = t.apoyoExt = 0.15;
        l.tramos.push_back(t);
    }
    obra_t o{};
    o.nombre = cad_duplica("\\CASA");
    o.horm_forjados.indice = o.horm_forjados_cimentacion.indice = 0;
    BOOL grabado = FALSO;
    prueba_informes([&] { grabado = kir_graba_porticos(&o, 2, {l}); });
    ASSERT_TRUE(grabado);
    ASSERT_TRUE(vig_abre_fichero_porticos(o.nombre));
    struct portico *p = vig_lee_portico(1, 1);
    vig_cierra_fichero_porticos();
    ASSERT_NE(p, nullptr);
    int extremos = 0;
    for (uint32_t i = 0; i < arr_GetNumElementos(p->barras); i++) {
        const struct barra *b = (const struct barra *)arr_GetPuntero(p->barras, i);
        if (b->xorg > 0. && b->xext < 12.) continue;   // over the middle column only
        extremos++;
        const bool sup = b->tipo == BARRA_NEG;
        SCOPED_TRACE(sup ? "top" : "bottom");
        const double esperado = sup ? ganchoSup : ganchoInf;
        ASSERT_EQ(b->barra.numPuntos, esperado > 0. ? 3 : 2);
        if (esperado > 0.) {
            const struct punto *q = b->barra.punto;
            const int k = b->barra.indSegLong == 0 ? 2 : 0, m = 1;
            EXPECT_NEAR(std::fabs(q[k].despl.dz - q[m].despl.dz) + std::fabs(q[k].despl.dl - q[m].despl.dl), esperado,
                        1e-6);
        }
    }
    EXPECT_EQ(extremos, 4);   // both faces at both ends
    vig_libera_portico(p);
    cad_libera(o.nombre);
    dmater_libera();
}

// A line the floor's alignment walks against +x runs as the walk, so that
// the alignment finds its frame with the spans in its own order; a walk of
// another group or off the line changes nothing.
TEST_F(Postproceso, UnaLineaRecorridaAlRevesSigueElSentidoDeSuAlineacion)
{
    esfuerzos(2.);
    const struct {
        const char *nombre;
        std::vector<kir_sentido_t> sentidos;
        double org0, ext0, org1;   // the frame's spans along x
    } casos[] = {
        {"no walk", {}, 0., 6., 6.},
        {"walked along +x", {{1, 0., 0., 12., 0.}}, 0., 6., 6.},
        {"walked against +x", {{1, 12., 0., 0., 0.}}, 12., 6., 6.},
        {"another group's walk", {{0, 12., 0., 0., 0.}}, 0., 6., 6.},
        {"a walk off the line", {{1, 12., 0.5, 0., 0.5}}, 0., 6., 6.},
        {"the first walk on the line decides", {{1, 12., 0., 0., 0.}, {1, 0., 0., 12., 0.}}, 12., 6., 6.},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.nombre);
        c.sentidos = k.sentidos.empty() ? NULL : k.sentidos.data();
        c.numSentidos = k.sentidos.size();
        kir_resumen_t r;
        ASSERT_TRUE(corre(&r));
        ASSERT_EQ(r.porticos.size(), 1u);
        const kir_linea_portico_t &l = r.porticos[0];
        ASSERT_EQ(l.tramos.size(), 2u);
        EXPECT_EQ(l.tramos[0].org[0], k.org0);
        EXPECT_EQ(l.tramos[0].ext[0], k.ext0);
        EXPECT_EQ(l.tramos[1].org[0], k.org1);
        EXPECT_EQ(l.tramos[1].ext[0], 12. - k.org0);
        for (const kir_tramo_linea_t &t : l.tramos) {
            EXPECT_NEAR(t.mPerm[7], 9., 1e-9);   // each span's sagging at its middle
            EXPECT_NEAR(t.envolvente.vmax[0], 1.5 * 6., 1e-9);   // shear 1.5 x 2 x 6 / 2 at its start
        }
        EXPECT_STREQ(l.tramos[0].nombre, "V1.1.1");
        kir_libera_resumen(&r);
    }
    c.sentidos = NULL, c.numSentidos = 0;
}

}  // namespace

namespace {

// Many spans on several threads give the files of one thread byte for
// byte: 6 lines of 8 spans of 6 m (every third drawn backwards), three
// points a span, each under its own load, a tenth of them too heavy for
// the tables; and the errors in the same order.
TEST_F(Postproceso, VariosHilosDanLosMismosFicherosQueUno)
{
    const int L = 6, V = 8;
    std::vector<kir_barra_modelo_t> bs;
    std::string s;
    for (int l = 0; l < L; l++)
        for (int v = 0; v < V; v++) {
            const int i = l * V + v;
            kir_barra_modelo_t b{};
            b.barra = {i + 1, FPE_BARRAS, 3, NULL, 15 * i, FALSO};
            b.ielem = (uint32_t)i;
            const BOOL atras = i % 3 == 2;
            b.xorg = 6. * (atras ? v + 1 : v), b.xext = 6. * (atras ? v : v + 1);
            b.yorg = b.yext = 5. * l, b.zorg = b.zext = 3.;
            b.b = 0.30, b.h = 0.50;
            bs.push_back(b);
            const double q = i % 10 == 7 ? 40. : 1. + 0.37 * (i % 11);
            for (int p = 0; p < 3; p++) {
                const double x = 3. * p;
                for (double val : {q * 3. - q * x, q * x * (6. - x) / 2. - q * 2., 0.01 * i, 0., 0.}) s += prueba_le64(val);
            }
        }
    UnidadPrueba::escribe(unidad.en("CASA.EHP"), s);
    const char *const nombres[] = {"barra.pes", "entrebar.pes", "atrancim.pes", "esfbar.dat", "esfbar.ind", "ARMVIGAS.DAT",
                                   "CASA.EAV"};
    std::vector<std::string> uno;
    std::vector<std::vector<uint16_t>> errores[2];
    for (uint16_t hilos : {1, 4}) {
        c.hilos = hilos;
        std::vector<kir_barra_modelo_t> copia = bs;
        kir_resumen_t r;
        ASSERT_TRUE(kir_postprocesa(&c, copia.data(), (int32_t)copia.size(), &rutas, &r)) << hilos;
        EXPECT_EQ(r.vanos, L * V) << hilos;
        EXPECT_GT(r.insuficientes, 0) << hilos;
        std::vector<std::vector<uint16_t>> &e = errores[hilos == 1 ? 0 : 1];
        for (uint32_t k = 0; k < arr_GetNumElementos(r.errores[1]); k++) {
            const errAV_t *x = (const errAV_t *)arr_GetPuntero(r.errores[1], k);
            e.push_back({x->alineacion, x->viga, x->codigo});
        }
        kir_libera_resumen(&r);
        for (size_t f = 0; f < sizeof nombres / sizeof *nombres; f++) {
            const std::string b = UnidadPrueba::lee(unidad.en(nombres[f]));
            EXPECT_FALSE(b.empty()) << nombres[f];
            if (hilos == 1) uno.push_back(b);
            else EXPECT_TRUE(b == uno[f]) << nombres[f] << " differs on " << hilos << " threads";
        }
    }
    EXPECT_EQ(errores[0], errores[1]);
}

}  // namespace

namespace {

// A beam on three columns (x = 0, 4.2, 8.4 m) carrying a joist every
// 0.70 m: the model splits it into twelve bars at the joist nodes.  By
// hand, for P = 2 t at x = 0.7, 1.4, ..., 3.5 and 4.9, ..., 7.7 (the
// joists over the columns bear on them): the support moment
// M_B = -2 P sum a (L^2 - a^2) / (4 L^2) = -P 108.045 / 35.28 = -3.0625 P
// (q L^2 / 8 = 3.15 P with q = P / 0.7), the reactions
// R_A = P (5 L - 10.5) / L + M_B / L = 1.770833 P and R_B = 10 P - 2 R_A =
// 6.458333 P (3 q L / 8 = 2.25 P, 10 q L / 8 = 7.5 P spread over the whole
// span, of which the joists over the columns go straight down).
const double P = 2., L = 4.2, RA = 1.7708333333333333 * P;

double momento(double x)   // along the beam, symmetric about B
{
    if (x > L) x = 2. * L - x;
    double m = RA * x;
    for (int k = 1; k <= 5; k++)
        if (0.7 * k < x) m -= P * (x - 0.7 * k);
    return m;
}
double cortante(double x)   // just past x
{
    const bool segundo = x >= L - 1e-9;
    const double xs = segundo ? 2. * L - x : x;   // mirrored: the shear changes sign
    double v = RA;
    for (int k = 1; k <= 5; k++)
        if (0.7 * k < xs - 1e-9) v -= P;
    return segundo ? -v : v;
}

// A flat beam inside a slab, 6 m along x, both ends fixed in the slab:
// its forces come from its bar nodes' values in BARRLOSA.RES, not from the
// forces file, and its envelope goes into barra.pes by the run.  By hand
// (EI = 3e6 x 0.3 x 0.5^3 / 12 = 9375 t m2, factor 1.5 of the one
// combination):
// - under w = 2 t/m, ends still: M = -wL^2/12 = -6 at the ends, +wL^2/24 = 3
//   at mid-span, V = wL/2 = 6 at the origin;
// - unloaded, the far end settled d = 1 mm: M(0) = -6EId/L^2 = -1.5625,
//   M(L) = +1.5625, V = 12EId/L^3 = 0.5208 all along.
TEST_F(Postproceso, UnaVigaDentroDeUnaLosaTomaSusEsfuerzosDeLosNudosDeBarra)
{
    const double EI = 3e6 * 0.3 * 0.125 / 12., L = 6., d = 0.001;
    const struct {
        double w, asiento;
        double mOrg, mCentro, mExt, vOrg;
    } casos[] = {
        {2., 0., -6., 3., -6., 6.},
        {0., d, -6. * EI * d / (L * L), 0., 6. * EI * d / (L * L), 12. * EI * d / (L * L * L)},
    };
    UnidadPrueba::escribe(unidad.en("CASA.EHP"), std::string(64, '\0'));
    for (const auto &k : casos) {
        // two floors of 5 bar nodes: the beam runs from node 2 to node 4 of floor 1
        PruebaBarrlosa f{1, 30, 5, {}};
        f.pon(0, 1, 2, 0., 0., 0.);
        f.pon(0, 1, 4, -k.asiento, 0., 0.);
        f.pon(0, 0, 4, 0.5, 0.1, 0.1);   // the same node on the floor below: not the beam's
        f.escribe(unidad.en("BARRLOSA.RES"));
        kir_barra_losa_t bl{};
        bl.longitud = L, bl.dx = 1., bl.dy = 0.;
        bl.E = 3e6, bl.G = 1.25e6;
        bl.I = 0.3 * 0.125 / 12., bl.J = 0.;
        bl.planta = 1, bl.nudoOrg = 2, bl.nudoExt = 4;
        const double q = k.w;
        std::vector<double> secc(KIR_SECCIONES * KIR_ESF_SECCION);
        ASSERT_TRUE(kir_esfuerzos_barra_losa("\\BARRLOSA.RES", 1, 30, 5, &bl, &q, secc.data()));

        std::vector<kir_barra_modelo_t> bs(1);
        barra(0, 0., 0., 6., 0., 0);
        bs[0] = barras[0];
        bs[0].barra.numPuntos = 0;   // no points in the forces file
        bs[0].barra.posEsfuerzos = 1 << 20;
        bs[0].seccLosa = secc.data();
        kir_resumen_t r;
        ASSERT_TRUE(kir_postprocesa(&c, bs.data(), 1, &rutas, &r));
        EXPECT_EQ(r.vanos, 1) << k.w;
        EXPECT_TRUE(r.sinEsfuerzos.empty()) << k.w;
        kir_libera_resumen(&r);

        FILE *p = lc_fopen("\\barra.pes", "rb", "prueba", __LINE__);
        double mx[FPE_MAX_VALORES], mn[FPE_MAX_VALORES];
        ASSERT_EQ(fpe_lee_o_graba(1, FALSO, p, FPE_BARRAS, mx, mn, FALSO), 31);
        lc_fclose(p);
        const double m[3] = {1.5 * k.mOrg, 1.5 * k.mCentro, 1.5 * k.mExt};
        const int en[3] = {0, 7, 14};
        for (int j = 0; j < 3; j++) {
            const double v = m[j] < 0. ? mn[15 + en[j]] : mx[15 + en[j]];
            EXPECT_NEAR(v, m[j], 1e-6) << k.w << " section " << en[j];
        }
        EXPECT_NEAR(k.vOrg > 0. ? mx[0] : mn[0], 1.5 * k.vOrg, 1e-6) << k.w;
    }
}

}  // namespace

TEST_F(Postproceso, UnaVigaContinuaSobreViguetasSeDimensionaPorVanosEntreApoyos)
{
    // twelve bars of 0.70 m, the tenth drawn backwards; node k at x = 0.7 (k - 1)
    std::vector<kir_barra_modelo_t> bs(12);
    std::string s;
    for (int i = 0; i < 12; i++) {
        const bool atras = i == 9;
        const double x0 = 0.7 * i, x1 = 0.7 * (i + 1);
        kir_barra_modelo_t &b = bs[i];
        b = kir_barra_modelo_t{};
        b.barra = {i + 1, FPE_BARRAS, 2, NULL, 10 * i, FALSO};
        b.ielem = (uint32_t)i;
        b.xorg = atras ? x1 : x0, b.xext = atras ? x0 : x1;
        b.zorg = b.zext = 3.;
        b.b = 0.30, b.h = 0.50;
        b.nudo[0] = (uint32_t)(atras ? i + 2 : i + 1), b.nudo[1] = (uint32_t)(atras ? i + 1 : i + 2);
        // the beam goes on across every joist node; the columns' nodes 1, 7 and 13 bear it
        for (int e = 0; e < 2; e++) b.continua[e] = b.nudo[e] != 1 && b.nudo[e] != 7 && b.nudo[e] != 13;
        // forces at its two points, as the bar runs (a backward bar's shear is the other sign)
        for (double x : {b.xorg, b.xext}) {
            const double v = cortante(x0 + 1e-6) * (atras ? -1. : 1.);
            for (double w : {v, momento(x), 0., 0., 0.}) s += prueba_le64(w);
        }
    }
    std::vector<kir_tramo_linea_t> t;
    ASSERT_NO_FATAL_FAILURE(dos_vanos(bs, s, &t));
    for (int v = 0; v < 2; v++) {
        EXPECT_NEAR(t[v].org[0], L * v, 1e-12) << v;
        EXPECT_NEAR(t[v].ext[0], L * (v + 1), 1e-12) << v;
        // section q at 0.30 q m of the span: 1.5 P-load moments; the sections over
        // joists (q = 0, 7, 14) take the shear on both sides
        for (int q = 0; q < 15; q++) {
            const double x = L * v + 0.3 * q;
            EXPECT_NEAR(t[v].mPerm[q], momento(x), 1e-9) << v << " " << q;
            EXPECT_NEAR(t[v].envolvente.mmax[q], 1.5 * momento(x), 1e-9) << v << " " << q;
            const double izq = cortante(x - 1e-6), der = cortante(x + 1e-6);
            const bool junta = q % 7 == 0;
            const double vmax = junta && q > 0 && q < 14 ? fmax(izq, der) : (q == 14 ? izq : der);
            const double vmin = junta && q > 0 && q < 14 ? fmin(izq, der) : (q == 14 ? izq : der);
            EXPECT_NEAR(t[v].envolvente.vmax[q], 1.5 * vmax, 1e-9) << v << " " << q;
            EXPECT_NEAR(t[v].envolvente.vmin[q], 1.5 * vmin, 1e-9) << v << " " << q;
        }
    }
    // the hand figures: the support moment and the three reactions
    EXPECT_NEAR(t[0].envolvente.mmin[14], 1.5 * -3.0625 * P, 1e-9);
    EXPECT_NEAR(t[1].envolvente.mmin[0], 1.5 * -3.0625 * P, 1e-9);
    EXPECT_NEAR(t[0].envolvente.vmax[0], 1.5 * RA, 1e-9);
    EXPECT_NEAR(t[1].envolvente.vmin[14], -1.5 * RA, 1e-9);
    EXPECT_NEAR(t[1].envolvente.vmax[0] - t[0].envolvente.vmin[14], 1.5 * 6.4583333333333333 * P, 1e-9);
    // ARMVIGAS.DAT holds one line of two spans of 4.20 m
    ASSERT_TRUE(fav_iniciar_lectura("\\ARMVIGAS.DAT"));
    fav_posiciona(fav_sector_grupo(1), 1);
    EXPECT_EQ(fav_lee_entero(), 1);
    fav_posiciona(fav_sector_grupo(1), 3);
    EXPECT_EQ(fav_lee_entero() >> 8, 2);
    fav_terminar_lectura();
    // every bar keeps its own envelope in barra.pes
    FILE *f = lc_fopen("\\barra.pes", "rb", "prueba", __LINE__);
    double mx[FPE_MAX_VALORES], mn[FPE_MAX_VALORES];
    for (int i = 1; i <= 12; i++) EXPECT_EQ(fpe_lee_o_graba(i, FALSO, f, FPE_BARRAS, mx, mn, FALSO), 31) << i;
    lc_fclose(f);
}

// The same beam on the group's two floors, the upper one's joists laid
// elsewhere (its bars 1.05 m long, carrying half the forces): the spans are
// still the two between the columns, each floor's bars in its own span, and
// the envelope the wider of the two: the lower floor's sagging and support
// moments.
TEST_F(Postproceso, LasPlantasDeUnGrupoConViguetasEnOtrosSitiosDanLosMismosVanos)
{
    c.numNiveles = 3;
    std::vector<kir_barra_modelo_t> bs;
    std::string s;
    auto anyade = [&](double x0, double x1, double z, uint32_t n0, uint32_t n1, bool apoyo0, bool apoyo1, double f) {
        kir_barra_modelo_t b{};
        const int i = (int)bs.size();
        b.barra = {i + 1, FPE_BARRAS, 2, NULL, 10 * i, FALSO};
        b.ielem = (uint32_t)i;
        b.xorg = x0, b.xext = x1;
        b.zorg = b.zext = z;
        b.b = 0.30, b.h = 0.50;
        b.nudo[0] = n0, b.nudo[1] = n1;
        b.continua[0] = !apoyo0, b.continua[1] = !apoyo1;
        for (double x : {x0, x1})
            for (double w : {f * cortante(x0 + 1e-6), f * momento(x), 0., 0., 0.}) s += prueba_le64(w);
        bs.push_back(b);
    };
    for (int i = 0; i < 12; i++)   // the lower floor: node k at 0.7 (k - 1), columns at 1, 7, 13
        anyade(0.7 * i, 0.7 * (i + 1), 3., (uint32_t)i + 1, (uint32_t)i + 2, i == 0 || i == 6, i == 5 || i == 11, 1.);
    for (int i = 0; i < 8; i++)    // the upper floor: node 101 + k at 1.05 k, columns at 101, 105, 109
        anyade(1.05 * i, 1.05 * (i + 1), 6., 101u + (uint32_t)i, 102u + (uint32_t)i, i == 0 || i == 4, i == 3 || i == 7,
               0.5);
    std::vector<kir_tramo_linea_t> t;
    ASSERT_NO_FATAL_FAILURE(dos_vanos(bs, s, &t));
    for (int v = 0; v < 2; v++) {
        EXPECT_NEAR(t[v].org[0], L * v, 1e-12) << v;
        EXPECT_NEAR(t[v].ext[0], L * (v + 1), 1e-12) << v;
        for (int q = 0; q < 15; q++) {   // the sagging moments are the lower floor's
            if (momento(L * v + 0.3 * q) >= 0.) {
                EXPECT_NEAR(t[v].envolvente.mmax[q], 1.5 * momento(L * v + 0.3 * q), 1e-9) << v << " " << q;
            }
        }
    }
    EXPECT_NEAR(t[0].envolvente.mmin[14], 1.5 * -3.0625 * P, 1e-9);
    EXPECT_NEAR(t[1].envolvente.mmin[0], 1.5 * -3.0625 * P, 1e-9);
}

// A beam line that runs along a shear wall between two of the wall's nodes:
// the stretch on the wall is no span (the wall carries it), the spans on
// either side are designed, and every bar keeps its envelope.
TEST_F(Postproceso, LoQueCorreSobreUnMuroNoEsUnVano)
{
    std::vector<kir_barra_modelo_t> bs(3);
    std::string s;
    for (int i = 0; i < 3; i++) {
        kir_barra_modelo_t &b = bs[i];
        b = kir_barra_modelo_t{};
        b.barra = {i + 1, FPE_BARRAS, 2, NULL, 10 * i, FALSO};
        b.ielem = (uint32_t)i;
        b.xorg = 4. * i, b.xext = 4. * (i + 1);
        b.zorg = b.zext = 3.;
        b.b = 0.30, b.h = 0.50;
        b.nudo[0] = (uint32_t)i + 1, b.nudo[1] = (uint32_t)i + 2;
        // the wall's use joins nodes 2 and 3
        b.muro[0] = i == 1 || i == 2 ? 1 : 0, b.muro[1] = i == 0 || i == 1 ? 1 : 0;
        for (int p = 0; p < 2; p++)
            for (double w : {p == 0 ? 4. : -4., 0., 0., 0., 0.}) s += prueba_le64(w);
    }
    std::vector<kir_tramo_linea_t> t;
    ASSERT_NO_FATAL_FAILURE(dos_vanos(bs, s, &t));
    EXPECT_NEAR(t[0].org[0], 0., 1e-12);
    EXPECT_NEAR(t[0].ext[0], 4., 1e-12);
    EXPECT_NEAR(t[1].org[0], 8., 1e-12);
    EXPECT_NEAR(t[1].ext[0], 12., 1e-12);
    FILE *f = lc_fopen("\\barra.pes", "rb", "prueba", __LINE__);
    double mx[FPE_MAX_VALORES], mn[FPE_MAX_VALORES];
    for (int i = 1; i <= 3; i++) EXPECT_EQ(fpe_lee_o_graba(i, FALSO, f, FPE_BARRAS, mx, mn, FALSO), 31) << i;
    lc_fclose(f);
}
