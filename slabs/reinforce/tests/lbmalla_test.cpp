// The bar layout's walk over a mesh with a test stretch layout that hands
// back the bars a test gives it: the order of the faces and stretches, the
// bars written into MA<nnn>.ALO and read back by the slab library's reader,
// the bars refused, the short-bar warning, the listing, and the slabs a bar
// belongs to.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "armrech.h"
#include "fal.h"
#include "lbmalla.h"
#include "leyfich.h"
#include "prueba_informes.h"
#include "prueba_leyes.h"
#include "velkconf.h"
#include "velkspy.h"

namespace {

// A piece on slab 0 from x0 (cm) with points every paso cm, limits at both ends.
lc_trozo_t trozo(int32_t x0, int n, int32_t paso, double xr = 0.0, double yr = 0.0)
{
    lc_trozo_t t{};
    t.xTrozo = xr, t.yTrozo = yr, t.cantoOrg = t.cantoExt = 20;
    t.numpuntos = (uint16_t)n;
    t.punto = (lc_punto_ley_t *)mem_calloc((size_t)n, sizeof *t.punto);
    for (int i = 0; i < n; i++) {
        lc_punto_ley_t &p = t.punto[i];
        p.abscisa = x0 + paso * i, p.losa = 0, p.IniContFin = ' ', p.cuanNeg = 1.0f;
        for (int k = 0; k < 3; k++) p.losaIzq[k] = p.losaDer[k] = LC_SIN_LOSA;
    }
    t.punto[0].IniContFin = t.punto[n - 1].IniContFin = 'L';
    t.punto[0].losa = t.punto[n - 1].losa = LC_SIN_LOSA;
    return t;
}

class Trazado : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;
        vs_limpia_rechazo();
        losas[0].es_de_la_malla = losas[1].es_de_la_malla = losas[2].es_de_la_malla = 1;
        for (vs_datos_losa_t &l : losas) l.tipo = 'L', l.canto = 0.20;
        tablaArm.longitud_maxima = 12.0;
        m.malla = 1, m.Reti_o_Losa = 'L', m.numdelosas = m.numdelosas_de_calculo = 3, m.losas = losas;
        m.tablaArm = &tablaArm, m.norma = 1;
        fley = tmpfile();
        fag = tmpfile();
        alins_de_losa_t a[3] = {};
        vs_agrupaciones_t g[4] = {};
        alins_a_armar_t l;
        ASSERT_TRUE(alins_de_losa_graba('H', 3, a, fag) && alins_de_losa_graba('V', 3, a, fag) &&
                    lb_graba_agrupaciones(g, &l, fag));
        int nl = 3, nh = 3, nv = 1;
        ASSERT_TRUE(fal_abre_ruta("\\MA001.ALO", 'E', &nl, &nh, &nv, NULL));
        lb_pon_arma_trozo(&Trazado::arma, this);
    }
    void TearDown() override
    {
        lb_pon_arma_trozo(NULL, NULL);
        fal_cierra_fichero();
        for (lc_ley_t &l : leyes) lc_libera_ley(&l);
        fclose(fley), fclose(fag);
        vs_limpia_rechazo();
        Internacional.idioma = idioma_;
        PruebaRegistro::TearDown();
    }
    // The law of alignment k (H 0..2, V 3), written to LS.ley.
    void ley(uint32_t k, std::vector<lc_trozo_t> trozos)
    {
        lc_ley_t l{(uint16_t)trozos.size(), (lc_trozo_t *)mem_calloc(trozos.size(), sizeof(lc_trozo_t))};
        for (size_t i = 0; i < trozos.size(); i++) l.trozo[i] = trozos[i], l.trozo[i].alin = (uint16_t)(k % 3);
        ASSERT_EQ(ley_graba((uint16_t)k, &l, fley, pos, 0, 0), LF_BIEN);
        leyes.push_back(l);
    }
    int corre(alins_a_armar_t *listas)
    {
        fflush(fley);
        fseek(fley, 0, SEEK_END);
        fls = lc_fichero_ls_t{fley, const_cast<char *>("LS.ley"), (uint32_t)ftell(fley)};
        const lb_arma_t a{&m, c, s, -s, c, 3, 1, &fls, pos, NULL, NULL, fag, "MA000.AG", carpeta, this, anota, NULL, NULL};
        return lb_arma_malla(&a, listas);
    }
    static int arma(void *datos, char HoV, char IoS, uint16_t alin, int t, lc_trozo_t *, const lc_maximos_trozo_t *,
                    const lb_malla_t *, std::vector<barra_losa_t> *B)
    {
        Trazado *p = (Trazado *)datos;
        p->llamadas.push_back(std::string(1, HoV) + IoS + std::to_string(alin) + "." + std::to_string(t));
        auto b = p->barras.find(std::make_tuple(HoV, IoS, alin, t));
        if (b != p->barras.end()) *B = b->second;
        return VS_BIEN;
    }
    static void anota(void *datos, BOOL temporal, const char *texto)
    {
        if (!temporal) ((Trazado *)datos)->avisos.push_back(texto);
    }
    static barra_losa_t barra(double org, double ext, uint16_t numero = 0, double patorg = 0.0)
    {
        barra_losa_t b{};
        lb_inicia_barra(&b, 0.0, 20.0, org, ext);
        b.cada = 200, b.indfi = 3, b.numero_en_paquete = numero, b.patorg = patorg;
        return b;
    }
    std::vector<fal_t> lee(int alin, char HoV, char IoS)
    {
        fal_t *lista = NULL;
        int n = 0;
        EXPECT_TRUE(fal_lee_barras_alineacion(alin, HoV, IoS, &lista, &n, CIERTO, NULL));
        std::vector<fal_t> v;
        for (fal_t *f = lista; f != NULL; f = f->sig) v.push_back(*f);
        fal_libera_barras(lista);
        return v;
    }

    int32_t idioma_ = 0;
    vs_datos_losa_t losas[3] = {};
    tablaArm_t tablaArm{};
    lb_malla_t m{};
    double c = 1.0, s = 0.0;
    FILE *fley = NULL, *fag = NULL;
    lc_fichero_ls_t fls{};
    uint32_t pos[4] = {LC_SIN_POSICION, LC_SIN_POSICION, LC_SIN_POSICION, LC_SIN_POSICION};
    std::vector<lc_ley_t> leyes;
    const char *carpeta = NULL;
    std::map<std::tuple<char, char, uint16_t, int>, std::vector<barra_losa_t>> barras;
    std::vector<std::string> llamadas, avisos;
};

TEST_F(Trazado, CarasYTramosEnOrden)
{
    // H0: a stretch spanning 4 cm (skipped) and one spanning 5 cm; H1: no
    // law, but an old bar; H2 queued 'I' and 'S'; V0 top only.
    ley(0, {trozo(0, 3, 2), trozo(100, 3, 2)});
    ASSERT_EQ(leyes[0].trozo[1].punto[2].abscisa - leyes[0].trozo[1].punto[0].abscisa, 4);
    leyes[0].trozo[1].punto[2].abscisa = 105;   // 5 cm
    ASSERT_EQ(ley_graba(0, &leyes[0], fley, pos, 1, ley_tamanyo(&leyes[0])), LF_BIEN);
    ley(2, {trozo(0, 5, 100)});
    ley(3, {trozo(0, 5, 100)});
    ASSERT_TRUE(fal_anyade_barra(1, 'H', 'I', 3, 200, 0, 0, 0, 0, 1, 0, -1, -1, 1, 'L', 0, 0, 0, 0, 0, 0, -1, -1, 0, 0, 0));
    alins_a_armar_t l;
    lista_inicia(&l, 0, 1, 3, 1);
    ASSERT_TRUE(lista_anyade('H', 'A', 0, &l) && lista_anyade('H', 'A', 1, &l) && lista_anyade('H', 'I', 2, &l) &&
                lista_anyade('H', 'S', 2, &l) && lista_anyade('V', 'S', 0, &l));
    barras[{'H', 'I', 0, 1}] = {barra(1.0, 1.04)};
    ASSERT_EQ(corre(&l), VS_BIEN) << vs_motivo();
    EXPECT_EQ(llamadas, (std::vector<std::string>{"HI0.1", "HS0.1", "HI2.0", "HS2.0", "VS0.0"}));
    EXPECT_TRUE(l.alinsHorz.lista.empty() && l.alinsVert.lista.empty());
    EXPECT_TRUE(l.alinsHorz.listaUnificar.empty() && l.alinsVert.listaUnificar.empty());
    EXPECT_TRUE(lista_libera(&l));
    EXPECT_EQ(lee(0, 'H', 'I').size(), 1u);
    EXPECT_TRUE(lee(1, 'H', 'I').empty());   // the old bar of an alignment without law is gone
}

// A skew mesh: H along (0.8, 0.6), the stretch's reference point (1, 2):
// w = 0.8 x 2 - 0.6 x 1 = 1; a bar from 1.5 to 4 m runs from (0.8 x 1.5 -
// 0.6, 0.6 x 1.5 + 0.8) = (0.6, 1.7) to (2.6, 3.2).
TEST_F(Trazado, BarrasEscritasConSusExtremosEnPlanta)
{
    c = 0.8, s = 0.6;
    ley(0, {trozo(0, 6, 100, 1.0, 2.0)});
    alins_a_armar_t l;
    lista_inicia(&l, 0, 1, 3, 1);
    ASSERT_TRUE(lista_anyade('H', 'S', 0, &l));
    barra_losa_t b0 = barra(1.5, 4.0, 0, 0.14), b1 = barra(2.0, 3.5, 1);
    b0.grupoI = b1.grupoI = -1, b0.grupoD = b1.grupoD = -1;
    b1.cada = 100, b1.indfi = 5;
    barras[{'H', 'S', 0, 0}] = {b0, b1};
    ASSERT_EQ(corre(&l), VS_BIEN) << vs_motivo();
    const std::vector<fal_t> v = lee(0, 'H', 'S');
    ASSERT_EQ(v.size(), 2u);
    EXPECT_NEAR(v[0].xgi, 0.6, 1e-5);
    EXPECT_NEAR(v[0].ygi, 1.7, 1e-5);
    EXPECT_NEAR(v[0].xgd, 2.6, 1e-5);
    EXPECT_NEAR(v[0].ygd, 3.2, 1e-5);
    EXPECT_NEAR(v[0].pataI, 0.14, 1e-6);
    EXPECT_EQ(v[0].indDiam, 3);
    EXPECT_EQ(v[0].cada * 5, 200);
    EXPECT_EQ(std::abs(v[0].numero_en_paquete), 1);
    EXPECT_EQ(std::abs(v[1].numero_en_paquete), 2);
    EXPECT_EQ(v[1].cada * 5, 100);
    // the top bar's slabs at its ends: the point before 1.5 m and the first at 4 m
    EXPECT_EQ(v[0].dat_aux1, 0);
    EXPECT_EQ(v[0].dat_aux2, 0);
    EXPECT_EQ(v[1].dat_aux1, 0);   // the package's second bar keeps the first's
    EXPECT_EQ(v[0].patI_desnivel + v[0].patD_desnivel, 0);
}

// With constructive hooks on, a top bar of a solid mesh whose ends lie
// inside slab 0's top cut limits gets at each end the slab's depth less
// 0.02 m (0.18 m), written with the two flags; the bottom face gets none.
TEST_F(Trazado, PatillasConstructivasAlEscribirLasBarrasSuperiores)
{
    tablaArm.disponer_patillas_constructivas = 1;
    lc_trozo_t t = trozo(0, 6, 100);
    for (int i = 0; i < t.numpuntos; i++) t.punto[i].CortarBarrasNeg = t.punto[i].CortarBarrasPos = -2;
    t.punto[0].CortarBarrasNeg = t.punto[0].CortarBarrasPos = -1;
    t.punto[5].CortarBarrasNeg = t.punto[5].CortarBarrasPos = 1;
    ley(0, {t});
    alins_a_armar_t l;
    lista_inicia(&l, 0, 1, 3, 1);
    ASSERT_TRUE(lista_anyade('H', 'A', 0, &l));
    barras[{'H', 'S', 0, 0}] = {barra(1.5, 3.5)};
    barras[{'H', 'I', 0, 0}] = {barra(1.5, 3.5)};
    ASSERT_EQ(corre(&l), VS_BIEN) << vs_motivo();
    const std::vector<fal_t> v = lee(0, 'H', 'S');
    ASSERT_EQ(v.size(), 1u);
    EXPECT_NEAR(v[0].pataI, 0.18, 1e-6);
    EXPECT_NEAR(v[0].pataD, 0.18, 1e-6);
    EXPECT_EQ(v[0].patI_desnivel, 1);
    EXPECT_EQ(v[0].patD_desnivel, 1);
    const std::vector<fal_t> w = lee(0, 'H', 'I');
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].pataI + w[0].pataD, 0.0);
    EXPECT_EQ(w[0].patI_desnivel + w[0].patD_desnivel, 0);
}

TEST_F(Trazado, BarraCortaAvisaYSeEscribe)
{
    ley(0, {trozo(0, 6, 100)});
    for (double largo : {0.09, 0.091}) {
        avisos.clear();
        alins_a_armar_t l;
        lista_inicia(&l, 0, 1, 3, 1);
        ASSERT_TRUE(lista_anyade('H', 'I', 0, &l));
        barras[{'H', 'I', 0, 0}] = {barra(1.0, 1.0 + largo)};
        ASSERT_EQ(corre(&l), VS_BIEN) << vs_motivo();
        int cortas = 0;
        for (const std::string &a : avisos) cortas += a.find("Barra demasiado corta de (1.000, 0.000)") == 0;
        EXPECT_EQ(cortas, largo == 0.09 ? 1 : 0) << largo;
        EXPECT_EQ(lee(0, 'H', 'I').size(), 1u) << largo;
    }
}

TEST_F(Trazado, BarrasImposiblesNoSeEscriben)
{
    ley(0, {trozo(0, 16, 100)});
    struct caso {
        const char *que;
        std::vector<barra_losa_t> barras;
        const char *motivo;
    };
    const caso casos[] = {
        {"longer than 12 m + 0.01", {barra(1.0, 13.0, 0, 0.02)}, "barra 1 (1.000 a 13.000 m): barra m\xA0s larga"},
        {"no length", {barra(2.0, 2.0)}, "barra 1 (2.000 a 2.000 m): barra sin longitud"},
        {"out of its package", {barra(1.0, 2.0), barra(1.0, 2.0, 2)}, "barra 2 (1.000 a 2.000 m): barra fuera de su paquete"},
    };
    for (const caso &k : casos) {
        vs_limpia_rechazo();
        alins_a_armar_t l;
        lista_inicia(&l, 0, 1, 3, 1);
        ASSERT_TRUE(lista_anyade('H', 'I', 0, &l));
        barras[{'H', 'I', 0, 0}] = k.barras;
        EXPECT_EQ(corre(&l), VS_FICHEROS) << k.que;
        const std::string motivo = vs_motivo();
        EXPECT_EQ(motivo.find("malla 1, alineaci\xA2n 1 H, cara inferior, tramo 1, "), 0u) << motivo;
        EXPECT_NE(motivo.find(k.motivo), std::string::npos) << motivo;
        EXPECT_EQ(lee(0, 'H', 'I').size(), k.barras.size() - 1) << k.que;   // the bars before it only
    }
    // 12.01 m is refused, 12.009 m is laid
    vs_limpia_rechazo();
    alins_a_armar_t l;
    lista_inicia(&l, 0, 1, 3, 1);
    ASSERT_TRUE(lista_anyade('H', 'I', 0, &l));
    barras[{'H', 'I', 0, 0}] = {barra(1.0, 13.009)};
    EXPECT_EQ(corre(&l), VS_BIEN) << vs_motivo();
}

TEST_F(Trazado, ListadoEnLaCarpetaDeDepuracion)
{
    ley(0, {trozo(0, 6, 100)});
    barras[{'H', 'I', 0, 0}] = {barra(1.0, 3.0)};
    carpeta = "\\cad\\debug\\PRUEBA";
    setenv("INFOARM", "1", 1);
    for (int vez = 0; vez < 2; vez++) {
        alins_a_armar_t l;
        lista_inicia(&l, 0, 1, 3, 1);
        ASSERT_TRUE(lista_anyade('H', 'I', 0, &l));
        ASSERT_EQ(corre(&l), VS_BIEN) << vs_motivo();
    }
    unsetenv("INFOARM");
    const std::string t = UnidadPrueba::lee(unidad.en("cad/debug/PRUEBA/INFOARM.LST"));
    // created anew for each mesh: one listing, not two
    EXPECT_EQ(t, "\nARMANDO EN DIRECCION H\n\nSituacion: I   Direccion: H   ALIN: 0  Trozo: 0    \nResultado final:\n"
                 " 0.- (P0.000)(  1.000,  0.000)-(  3.000,  0.000)(P0.000), 1 cada 200 (-1, -1)\n");
}

// A law written byte by byte from a table of points (the test writer, not
// the step's): a bottom bar over slabs A, B, C with 3, 2 and 3 points
// belongs to C, as the walk writes it.
TEST_F(Trazado, LeyDeUnaTablaDePuntos)
{
    prueba_trozo_ley_t t;
    t.alin = 0;
    const uint16_t s[10] = {0xFFFF, 0, 0, 0, 1, 1, 2, 2, 2, 0xFFFF};
    for (int i = 0; i < 10; i++) {
        prueba_punto_ley_t p{100 * i};
        p.losa = s[i], p.icf = s[i] == 0xFFFF ? 'L' : ' ', p.pos = 2.0f;
        t.puntos.push_back(p);
    }
    std::vector<uint32_t> p;
    fclose(fley);
    fley = prueba_fichero_leyes({{t}, {}, {}, {}}, &p);
    for (size_t k = 0; k < p.size(); k++) pos[k] = p[k];
    alins_a_armar_t l;
    lista_inicia(&l, 0, 1, 3, 1);
    ASSERT_TRUE(lista_anyade('H', 'I', 0, &l));
    barras[{'H', 'I', 0, 0}] = {barra(0.5, 8.5)};
    ASSERT_EQ(corre(&l), VS_BIEN) << vs_motivo();
    const std::vector<fal_t> v = lee(0, 'H', 'I');
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].dat_aux1, 2);
    EXPECT_EQ(v[0].dat_aux2, -1);
}

// The slabs of a bar: bottom bars the slab that holds most of it, by the
// two-candidate count; top bars the slabs at its two ends.
TEST(LosasDeBarra, PorCaraYPorPuntos)
{
    vs_datos_losa_t losas[3] = {};
    for (vs_datos_losa_t &l : losas) l.es_de_la_malla = 1, l.tipo = 'L';
    lb_malla_t m{};
    m.numdelosas = m.numdelosas_de_calculo = 3, m.losas = losas;
    // slabs A, B, C with 3, 2 and 3 points: C replaces B and wins the tie
    const uint16_t s[10] = {LC_SIN_LOSA, 0, 0, 0, 1, 1, 2, 2, 2, LC_SIN_LOSA};
    std::vector<lc_punto_ley_t> p(10, lc_punto_ley_t{});
    for (int i = 0; i < 10; i++) p[i].abscisa = 100 * i, p[i].losa = s[i], p[i].IniContFin = s[i] == LC_SIN_LOSA ? 'L' : ' ';
    const lc_trozo_t t{0, 0, 20, 20, 0, 10, p.data()};
    int o = 9, e = 9;
    lb_losas_de_barra('I', 0.5, 8.5, &t, &m, &o, &e);
    EXPECT_EQ(o, 2);
    EXPECT_EQ(e, -1);
    lb_losas_de_barra('I', 0.5, 5.5, &t, &m, &o, &e);   // A 3, B 2: A
    EXPECT_EQ(o, 0);
    lb_losas_de_barra('I', 3.5, 6.5, &t, &m, &o, &e);   // B 2, C 1: B
    EXPECT_EQ(o, 1);
    lb_losas_de_barra('I', 0.1, 0.2, &t, &m, &o, &e);   // no point of a slab
    EXPECT_EQ(o, -1);
    // top: the point before the first past 2.5 m (2: A), the first at 6 m or more (6: C)
    lb_losas_de_barra('S', 2.5, 6.0, &t, &m, &o, &e);
    EXPECT_EQ(o, 0);
    EXPECT_EQ(e, 2);
    losas[2].es_de_la_malla = 0;   // not calculated: none
    lb_losas_de_barra('S', 2.5, 6.0, &t, &m, &o, &e);
    EXPECT_EQ(e, -1);
    p[2].auxiliar = 1;             // a point in a gap: none
    lb_losas_de_barra('S', 2.5, 6.0, &t, &m, &o, &e);
    EXPECT_EQ(o, -1);
}

}  // namespace
