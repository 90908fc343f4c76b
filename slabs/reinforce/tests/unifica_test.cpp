// The unification of neighbouring alignments over bars written into a
// mesh's reinforcement file by the slab library's writer and laws written
// byte by byte (testsupport/prueba_leyes.h): the order of the visits, the
// unified groups and their counters, the likeness and length tests, a
// neighbour's real hook, crossed ends and NOUNIFICAR.  H alignments along
// x at y = their number, the laws from 0 to 10 m between two bar limits on
// slab 0; 12 mm bars (series index 3) every 200 mm; the installed EHE-08
// materials.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "armrech.h"
#include "datmater.h"
#include "fal.h"
#include "mallarm.h"
#include "prueba_leyes.h"
#include "prueba_materiales.h"
#include "tabrec.h"
#include "unifica.h"

namespace {

const uint16_t SIN = 0xFFFF;

class Unificacion : public PruebaMateriales {
protected:
    void SetUp() override
    {
        PruebaMateriales::SetUp();
        if (HasFatalFailure()) return;
        dmater_lee_datmater(1, 1);
        inf.clase = TABLA_LOSAS, inf.diametros.serie = 0, inf.numEntradas = 1, inf.lista.losas = entradas;
        tablaArm.losasInf = tablaArm.losasSup = &inf;
        tablaArm.longitud_maxima = 12.0, tablaArm.redondeo_longitud = 0.05;
        losa.es_de_la_malla = 1, losa.tipo = 'L', losa.canto = 0.20, losa.Reti_de_Abaco = SIN;
        m.malla = 1, m.Reti_o_Losa = 'L', m.numdelosas = m.numdelosas_de_calculo = 1, m.losas = &losa;
        m.base = base, m.tablaArm = &tablaArm, m.norma = 1;
        m.indHorm = 0, m.indAceroP = 1, m.indAceroN = 1;
        vs_limpia_rechazo();
        int nl = 1, nh = 9, nv = 1;
        ASSERT_TRUE(fal_abre_ruta("\\MA001.ALO", 'E', &nl, &nh, &nv, NULL));
        // the laws of alignments 0..8, each at y = its number
        std::vector<std::vector<prueba_trozo_ley_t>> leyes;
        for (int a = 0; a < 9; a++) {
            prueba_trozo_ley_t t;
            t.y0 = a, t.alin = (int16_t)a;
            for (int32_t x = 0; x <= 1000; x += 100) {
                prueba_punto_ley_t p{x};
                p.cortePos = p.corteNeg = x == 0 ? -1 : x == 1000 ? 1 : -2;
                p.losa = x == 0 || x == 1000 ? SIN : 0;
                p.icf = x == 0 || x == 1000 ? 'L' : x == 100 ? 'I' : x == 900 ? 'F' : ' ';
                t.puntos.push_back(p);
            }
            leyes.push_back({t});
        }
        std::vector<uint32_t> p;
        fley = prueba_fichero_leyes(leyes, &p);
        for (size_t k = 0; k < 9; k++) pos[k] = p[k];
        fseek(fley, 0, SEEK_END);
        fls = lc_fichero_ls_t{fley, const_cast<char *>("LS.ley"), (uint32_t)ftell(fley)};
    }
    void TearDown() override
    {
        fal_cierra_fichero();
        if (fley != NULL) fclose(fley);
        vs_limpia_rechazo();
        unsetenv("NOUNIFICAR");
        PruebaMateriales::TearDown();
    }
    // A bottom bar from a to b (m) on alignment alin, place n of its package.
    static void barra(int alin, double a, double b, int n = 1, double patI = 0.0, double patD = 0.0, int grupo = -1)
    {
        ASSERT_TRUE(fal_anyade_barra(alin, 'H', 'I', 3, 200, patI, patD, a, alin, b, alin, grupo, grupo, n, 'L', 0, 0, 0,
                                     0, 0, 0, 0, -1, 0, 0, 0));
    }
    std::vector<fal_t> lee(int alin)
    {
        fal_t *lista = NULL;
        int n = 0;
        EXPECT_TRUE(fal_lee_barras_alineacion(alin, 'H', 'I', &lista, &n, FALSO, NULL));
        std::vector<fal_t> v;
        for (fal_t *f = lista; f != NULL; f = f->sig) v.push_back(*f);
        fal_libera_barras(lista);
        return v;
    }
    // The alignments 2, 5 and 8 (first 2, step 3, three slots) queued.
    int corre(std::vector<uint16_t> cola = {2, 5, 8})
    {
        l.primeraAlin = 2, l.saltoAlins = 3, l.numAlinsArmar = 3;
        l.listaUnificar.clear();
        for (uint16_t a : cola) l.listaUnificar.push_back({a, 'I'});
        const lc_unifica_t u{&m, 'H', 1.0, 0.0, 9, &fls, pos, grupos, this, anota};
        return lc_unifica_alineaciones(&u, &l);
    }
    static void anota(void *datos, BOOL temporal, const char *texto)
    {
        (temporal ? ((Unificacion *)datos)->avance : ((Unificacion *)datos)->avisos).push_back(texto);
    }
    tab_ent_losas_t entradas[1] = {{{0, 0}, {200, 3}, 0.10, 0.50}};
    tabla_armado_t inf{};
    tablaArm_t tablaArm{};
    vs_datos_losa_t losa{};
    vs_par_base_t base[1][4] = {};
    lb_malla_t m{};
    vs_agrupaciones_t grupos[4] = {};
    FILE *fley = NULL;
    lc_fichero_ls_t fls{};
    uint32_t pos[9] = {};
    lista_alins_t l;
    std::vector<std::string> avance, avisos;
};

// 5 first (min(3, 4) from the ends 2 and 9), then 2 and 8 as they come:
// 5 takes 2's start (1.0) and a new unified group, 32767; 2 and 8 join it
// and queue 5 again, which then changes nothing.  The progress line (text
// 14) is shown for 5, then for each new end of the alignments seen.
TEST_F(Unificacion, DesdeElCentroHaciaLosExtremos)
{
    barra(2, 1.0, 5.0);
    barra(5, 1.5, 5.0);
    barra(8, 1.0, 5.0);
    ASSERT_EQ(corre(), VS_BIEN) << vs_motivo();
    ASSERT_EQ(avance.size(), 3u);
    EXPECT_NE(avance[0].find("6"), std::string::npos) << avance[0];   // alignment 5, named from 1
    EXPECT_TRUE(l.listaUnificar.empty());
    for (int a : {2, 5, 8}) {
        const std::vector<fal_t> v = lee(a);
        ASSERT_EQ(v.size(), 1u) << a;
        EXPECT_NEAR(v[0].xgi, 1.0, 1e-6) << a;
        EXPECT_NEAR(v[0].xgd, 5.0, 1e-6) << a;
        EXPECT_EQ(v[0].grupoI, 32767) << a;
        EXPECT_EQ(v[0].grupoD, 32767) << a;
    }
    ASSERT_EQ(l.barrasAgrupUnificada.size(), 1u);
    EXPECT_EQ(l.barrasAgrupUnificada[0], 3);
}

// What never unifies: a package of two bars beside one of three; ends far
// too unlike (4 m against 1.5 m); a package whose group holds 4 packages
// lengthened by more than 0.75 m (0.8 here; 0.7 is taken).
TEST_F(Unificacion, PaquetesQueNoSeUnifican)
{
    barra(2, 1.0, 5.0), barra(2, 1.5, 4.5, 2);
    barra(5, 1.0, 5.0), barra(5, 1.5, 4.5, 2), barra(5, 2.0, 4.0, 3);
    ASSERT_EQ(corre({5}), VS_BIEN) << vs_motivo();
    EXPECT_EQ(lee(5)[0].grupoI, -1);
    EXPECT_TRUE(l.barrasAgrupUnificada.empty());
    fal_borra_alineacion(2, 'H', 'I'), fal_borra_alineacion(5, 'H', 'I');
    barra(2, 1.0, 5.0);
    barra(5, 2.0, 3.5);
    ASSERT_EQ(corre({5}), VS_BIEN) << vs_motivo();
    EXPECT_NEAR(lee(5)[0].xgi, 2.0, 1e-6);
    // a group of four packages
    for (double inicio : {1.8, 1.7}) {
        SCOPED_TRACE(inicio);
        fal_borra_alineacion(2, 'H', 'I'), fal_borra_alineacion(5, 'H', 'I');
        l.barrasAgrupUnificada = {4};
        barra(2, 1.0, 5.0);
        barra(5, inicio, 5.0, 1, 0.0, 0.0, 32767);
        ASSERT_EQ(corre({5}), VS_BIEN) << vs_motivo();
        EXPECT_NEAR(lee(5)[0].xgi, inicio == 1.8 ? 1.8 : 1.0, 1e-6);
    }
}

// A bottom package without hook beside a neighbour's real hook at the
// limit (0 m, the neighbour starting 0.02 m inside it with 0.14 m): it
// starts at L1 + 0.02 with that hook.
TEST_F(Unificacion, GanchoRealDelVecino)
{
    barra(2, 0.02, 5.0, 1, 0.14);
    barra(5, 0.30, 5.0);
    ASSERT_EQ(corre({5}), VS_BIEN) << vs_motivo();
    const std::vector<fal_t> v = lee(5);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_NEAR(v[0].xgi, 0.02, 1e-6);
    EXPECT_NEAR(v[0].pataI, 0.14, 1e-6);
    EXPECT_EQ(v[0].grupoI, 32767);
}

// Crossed ends are left alone and reported once; NOUNIFICAR rewrites
// nothing.
TEST_F(Unificacion, ExtremosCruzadosYNoUnificar)
{
    barra(2, 1.0, 5.0);
    barra(5, 4.0, 2.0);
    ASSERT_EQ(corre({5}), VS_BIEN) << vs_motivo();
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("alineaci\xA2n 6"), std::string::npos) << avisos[0];
    EXPECT_NEAR(lee(5)[0].xgi, 4.0, 1e-6);
    fal_borra_alineacion(5, 'H', 'I');
    barra(5, 1.5, 5.0);
    avance.clear();
    setenv("NOUNIFICAR", "1", 1);
    ASSERT_EQ(corre(), VS_BIEN) << vs_motivo();
    EXPECT_TRUE(l.listaUnificar.empty());
    EXPECT_NEAR(lee(5)[0].xgi, 1.5, 1e-6);
    EXPECT_TRUE(avance.empty());
}

// A table of 32768 ordinary groups leaves no number for a unified one:
// the unification is refused naming the mesh, the alignment and the
// direction, and the alignment's bars are not rewritten.
TEST_F(Unificacion, GruposUnificadosQueAlcanzanLosOrdinarios)
{
    grupos[0].num = 32768;
    barra(2, 1.0, 5.0);
    barra(5, 1.5, 5.0);
    EXPECT_EQ(corre({5}), VS_FICHEROS);
    const std::string motivo = vs_motivo();
    EXPECT_NE(motivo.find("malla 1, alineaci\xA2n 6 H"), std::string::npos) << motivo;
    EXPECT_NE(motivo.find("alcanzan"), std::string::npos) << motivo;
    EXPECT_NEAR(lee(5)[0].xgi, 1.5, 1e-6);
    grupos[0].num = 0;
}

// Forty alignments whose bars start a little apart (1.0 to 1.39 m, ends
// at 5 m): more bar lists than the cache holds, so lists changed are
// written back as they leave it.  Every alignment ends in one unified
// group starting at 1.0, and the group's counter counts them all.
TEST_F(Unificacion, BandaDeCuarentaAlineaciones)
{
    fal_cierra_fichero();
    int nl = 1, nh = 40, nv = 1;
    ASSERT_TRUE(fal_abre_ruta("\\MA002.ALO", 'E', &nl, &nh, &nv, NULL));
    std::vector<std::vector<prueba_trozo_ley_t>> leyes;
    for (int a = 0; a < 40; a++) {
        prueba_trozo_ley_t t;
        t.y0 = a, t.alin = (int16_t)a;
        for (int32_t x = 0; x <= 1000; x += 100) {
            prueba_punto_ley_t p{x};
            p.cortePos = p.corteNeg = x == 0 ? -1 : x == 1000 ? 1 : -2;
            p.losa = x == 0 || x == 1000 ? SIN : 0;
            p.icf = x == 0 || x == 1000 ? 'L' : x == 100 ? 'I' : x == 900 ? 'F' : ' ';
            t.puntos.push_back(p);
        }
        leyes.push_back({t});
        barra(a, 1.0 + 0.01 * a, 5.0);
    }
    std::vector<uint32_t> p;
    fclose(fley);
    fley = prueba_fichero_leyes(leyes, &p);
    fseek(fley, 0, SEEK_END);
    fls = lc_fichero_ls_t{fley, const_cast<char *>("LS.ley"), (uint32_t)ftell(fley)};
    l.primeraAlin = 0, l.saltoAlins = 1, l.numAlinsArmar = 40;
    for (uint16_t a = 0; a < 40; a++) l.listaUnificar.push_back({a, 'I'});
    const lc_unifica_t u{&m, 'H', 1.0, 0.0, 40, &fls, p.data(), grupos, this, anota};
    ASSERT_EQ(lc_unifica_alineaciones(&u, &l), VS_BIEN) << vs_motivo();
    int grupo = 0;
    for (int a = 0; a < 40; a++) {
        const std::vector<fal_t> v = lee(a);
        ASSERT_EQ(v.size(), 1u) << a;
        EXPECT_NEAR(v[0].xgi, 1.0, 1e-6) << a;
        EXPECT_NEAR(v[0].xgd, 5.0, 1e-6) << a;
        if (a == 0) grupo = v[0].grupoI;
        EXPECT_EQ(v[0].grupoI, grupo) << a;
    }
    EXPECT_GE(grupo, 32767 - (int)l.barrasAgrupUnificada.size() + 1);
    EXPECT_EQ(lc_barras_agrup_unificada(grupo, &l), 40);
    int total = 0;
    for (int16_t n : l.barrasAgrupUnificada) total += n;
    EXPECT_EQ(total, 40);
}

// The counters: a freed slot is taken again; a number that would reach
// the ordinary groups is refused; a counter at 0 is neither read nor
// lowered.
TEST(GruposUnificados, Contadores)
{
    lista_alins_t l;
    EXPECT_EQ(lc_nueva_agrup_unificada(&l, 10), 32767);
    EXPECT_EQ(lc_nueva_agrup_unificada(&l, 10), 32766);
    EXPECT_TRUE(lc_anyade_barras_agrup_unificada(32767, &l));
    EXPECT_EQ(lc_barras_agrup_unificada(32767, &l), 2);
    EXPECT_TRUE(lc_quita_barras_agrup_unificada(32767, &l));
    EXPECT_TRUE(lc_quita_barras_agrup_unificada(32767, &l));
    EXPECT_EQ(lc_barras_agrup_unificada(32767, &l), -1);
    EXPECT_FALSE(lc_quita_barras_agrup_unificada(32767, &l));
    EXPECT_FALSE(lc_anyade_barras_agrup_unificada(32767, &l));
    EXPECT_EQ(lc_nueva_agrup_unificada(&l, 10), 32767);   // the freed slot
    EXPECT_EQ(lc_barras_agrup_unificada(5, &l), -1);
    lista_alins_t lleno;
    lleno.barrasAgrupUnificada.assign(3, 1);
    EXPECT_EQ(lc_nueva_agrup_unificada(&lleno, 32764), 32764);
    EXPECT_EQ(lc_nueva_agrup_unificada(&lleno, 32764), -1);
}

}  // namespace
