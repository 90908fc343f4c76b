// Tests of the slab reinforcement drawing of a floor: a slab panel with
// mesh 1 and its MA001.ALO drawn into a floor sheet (bars on the bar layer
// of their face and direction, labels on the text layer, the measured bars
// handed back), the lanes of overlapping bars, every view off reading no
// bar, a damaged file left out with a report; the punching reinforcement
// of the slab from the job's punching file: runs, labels read left to
// right, bar marks, the view switch, an unreadable item told once a job.
#include "dalmalla.h"

#include "dalpunz.h"
#include "dibpunz.h"
#include "fpunz.h"

#include <gtest/gtest.h>

#include "prueba_planta_armado.h"

#include <utility>

#include <vector>

#include <cmath>

#include <algorithm>

#include "confgce.h"
#include "dalbarra.h"
#include "dibplant.h"
#include "mmzoom.h"
#include "visarml.h"
#include "diarlopu.h"
#include "fal.h"
#include "obra.h"
#include "obrapath.h"
#include "panyo.h"
#include "planta.h"
#include "planuni.h"
#include "escalas.h"
#include "genusfon.h"
#include "prueba_informes.h"
#include "prueba_obra.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planos.h"
#include "prueba_planta.h"
#include "prueba_trabex.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkmsg.h"
#include "textuni.h"
#include "obramat.h"
#include "tabarmlo.h"
#include "vigueta.h"
#include "opcdib.h"
#include "dalrotul.h"

namespace {

class ArmadoLosas : public PruebaPlantaArmado {
protected:
    void SetUp() override
    {
        PruebaPlantaArmado::SetUp();
        losa_con_malla();
        vdir_crea_directorios_de_fichero("/PLANOS/ARML.FPL");
        graba_malla();
    }
    std::string ruta_malla()
    {
        char *r = opath_ruta_fichero(vdefObra.nombre, "RES", "MA001.ALO", FALSO);
        std::string s = r;
        free(r);
        return s;
    }
    // Alignment H 0: two overlapping bottom bars (two lanes) and one top bar.
    void graba_malla()
    {
        const std::string r = ruta_malla();
        vdir_crea_directorios_de_fichero("/OBRAS/PRUEBA.Q8A");
        vdir_crea_directorios_de_fichero(r.c_str());
        int nl = 1, nh = 1, nv = 0;
        ASSERT_TRUE(fal_abre_ruta(r.c_str(), 'E', &nl, &nh, &nv, nullptr));
        ASSERT_TRUE(fal_anyade_barra(0, 'H', 'I', 0, 150, 0.2, 0, 0, 1, 4, 1, -1, -1, 1, 'L', 0, 0, 0, 0, 1, 0, -1, -1,
                                    0, 0, 1));
        ASSERT_TRUE(fal_anyade_barra(0, 'H', 'I', 0, 150, 0, 0, 3, 1, 6, 1, -1, -1, 1, 'L', 0, 0, 0, 0, 1, 0, -1, -1, 0,
                                    0, 1));
        ASSERT_TRUE(fal_anyade_barra(0, 'H', 'S', 1, 200, 0, 0, 1, 1, 5, 1, -1, -1, 1, 'L', 0, 0, 0, 0, 1, 0, -1, -1, 0,
                                    0, 1));
        fal_cierra_fichero();
    }
};

// A floor sheet with the bottom and top bars of the H direction on: the
// bars on the bar layer of their face, labels on its text layer; the top
// layer off leaves the top bar out; the measured bars hand back every bar.
TEST_F(ArmadoLosas, HojaConBarrasEnSusCapas)
{
    dap_registra();
    defplano_planta_t p = prueba_plano_planta();
    p.armadura.con = 1;
    p.aref_diam.con = 1;
    p.aref_long_inf.con = 1;
    p.aref_long_sup.con = 1;
    ASSERT_EQ(prueba_hoja_fpl("/PLANOS/ARML.FPL", pl_, &p, 50), 1);
    const prueba_fpl_t f = prueba_lee_fpl("/PLANOS/ARML.FPL");
    EXPECT_EQ(f.lineas_de(EL_ARMLOS_HI), 3);   // two bars and one hook
    EXPECT_EQ(f.lineas_de(dap_capa('S', 'H', FALSO, EL_ARMLOS_HI)), 1);
    EXPECT_GE(f.textos_de(EL_TARMLOS_HI), 2);
    p.aref_long_sup.con = 0;
    ASSERT_EQ(prueba_hoja_fpl("/PLANOS/ARML2.FPL", pl_, &p, 50), 1);
    const prueba_fpl_t g = prueba_lee_fpl("/PLANOS/ARML2.FPL");
    EXPECT_EQ(g.lineas_de(EL_ARMLOS_HI), 3);
    EXPECT_EQ(g.lineas_de(dap_capa('S', 'H', FALSO, EL_ARMLOS_HI)), 0);

    int16_t n = -1;
    sp_barra_medicion_t *barras = nullptr;
    sp_barras_medicion(&n, &barras, pl_);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(barras[0].diametro, 0);
    EXPECT_NEAR(barras[0].longitud, 4.2, 1e-9);   // 4 m and a 20 cm hook
    EXPECT_EQ(barras[2].diametro, 1);
    mem_free(barras);
}

// Overlapping bars go to different lanes; a gap above 0.05 m shares one.
TEST_F(ArmadoLosas, Carriles)
{
    fal_t b[3] = {};
    b[0].xgd = 4, b[0].numero_en_paquete = 1;
    b[1].xgi = 3.96, b[1].xgd = 6, b[1].numero_en_paquete = 1;
    b[2].xgi = 6.06, b[2].xgd = 8, b[2].numero_en_paquete = 1;
    b[0].sig = &b[1], b[1].sig = &b[2];
    dal_parametros_t p = {};
    p.modo = DAL_CONTAR, p.coseno = 1, p.HoV = 'H', p.IoS = 'I', p.separacion = 0.01, p.nPaquetes = 1;
    dal_resultado_t r;
    dal_dibuja_barras_alineacion(b, &p, &r);
    EXPECT_EQ(r.distancia, 2);
    b[1].xgi = 4.06;
    dal_dibuja_barras_alineacion(b, &p, &r);
    EXPECT_EQ(r.distancia, 1);
    // nine overlapping bars: the ninth stays in lane 8
    fal_t n[9] = {};
    for (int i = 0; i < 9; i++) n[i].xgd = 4, n[i].numero_en_paquete = 1, n[i].sig = i < 8 ? &n[i + 1] : nullptr;
    dal_dibuja_barras_alineacion(n, &p, &r);
    EXPECT_EQ(r.distancia, 8);
    // pick: the nearest bar and its ends
    p.modo = DAL_ELEGIR;
    p.punto = {5, -0.02};
    b[1].xgi = 3.96;
    dal_dibuja_barras_alineacion(b, &p, &r);
    EXPECT_EQ(r.elegida, &b[1]);
    EXPECT_DOUBLE_EQ(r.extremos[2].x, 6.0);
}

// On screen: the bottom bars of H 0 at y = 1 ink the plan beside the axis
// (two lanes below it, moved 0.08 m up by the one-face shift, as only
// bottom bars are shown); with the faces switched off nothing is drawn.
TEST_F(ArmadoLosas, BarrasEnPantalla)
{
    dap_registra();
    pantalla_planta_t pantalla;
    abre_pantalla(&pantalla);
    opciones_vistas_armados_t *v = confgce_opciones_vistas_armados();
    dp_capas()->armado_losas(vplan_salida_actual(), pl_);
    EXPECT_GT(pantalla_planta_tinta(0.5, 1.03, 2.5, 1.12), 0);   // the first bar
    EXPECT_GT(pantalla_planta_tinta(4.5, 1.03, 5.5, 1.12), 0);   // the second, in the next lane
    // not on the unshifted lanes (left of the label, whose distribution
    // line reaches across them at the bar's middle)
    EXPECT_EQ(pantalla_planta_tinta(0.5, 0.80, 1.5, 0.95), 0);
    EXPECT_EQ(pantalla_planta_tinta(7.5, -0.5, 8.5, 0.5), 0);    // nothing beyond the bars
    pantalla_planta_blanco();
    v->ver_inferiores = FALSO;
    dp_capas()->armado_losas(vplan_salida_actual(), pl_);
    EXPECT_EQ(pantalla_planta_tinta(-1, -1, 9, 6), 0);
    pantalla_planta_cierra(&pantalla);
}

TEST_F(ArmadoLosas, VistasApagadasNoLeenBarras)
{
    opciones_vistas_armados_t *o = confgce_opciones_vistas_armados();
    o->ver_inferiores = o->ver_superiores = FALSO;
    dap_reinicia_barras_leidas();
    pantalla_planta_t pantalla;
    pantalla_planta_abre(&pantalla);
    dap_dibuja_armado_losas(vplan_salida_actual(), pl_, nullptr, 1);
    EXPECT_EQ(dap_barras_leidas(), 0);
    o->ver_inferiores = CIERTO;
    dap_dibuja_armado_losas(vplan_salida_actual(), pl_, nullptr, 1);
    EXPECT_EQ(dap_barras_leidas(), 2);
    pantalla_planta_cierra(&pantalla);
}

// Bar lengths go up by the slab options' step (5 cm), the increase to the
// ends without hook; a bar past the longest bar keeps its length, with one
// warning a run.
TEST_F(ArmadoLosas, LongitudRedondeadaPorLasOpciones)
{
    prueba_opciones_losas(vdefObra.normaHorm, 12.0);
    dal_olvida_opciones_longitud();
    struct caso_t {
        const char *que;
        double largo, pataI, pataD;
        int longitud, incI, incD;
    } casos[] = {
        {"sin patillas: mitad y mitad", 4.02, 0, 0, 405, 1, 2},
        {"ya en el paso", 4.00, 0, 0, 400, 0, 0},
        {"patilla al principio: todo al final", 3.83, 0.20, 0, 405, 0, 2},
        {"patilla al final: todo al principio", 3.83, 0, 0.20, 405, 2, 0},
        {"dos patillas: a ninguno", 3.63, 0.20, 0.20, 405, 0, 0},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        fal_t b = {};
        b.xgi = 1, b.ygi = 2, b.xgd = 1 + c.largo, b.ygd = 2;
        b.pataI = c.pataI, b.pataD = c.pataD;
        int incI = -1, incD = -1;
        EXPECT_EQ(dal_longitud_barra(&b, 0, 1, &incI, &incD), c.longitud);
        EXPECT_EQ(incI, c.incI);
        EXPECT_EQ(incD, c.incD);
    }
}

TEST_F(ArmadoLosas, BarraMasLargaQueLaMaximaAvisaUnaVez)
{
    msg_selecciona_catalogo("/usr/VELK/BRALDEN/UNIDIR", 1);   // the warning's text
    prueba_opciones_losas(vdefObra.normaHorm, 12.0);
    dal_olvida_opciones_longitud();
    fal_t larga = {};
    larga.xgd = 13;
    int longitudes[2] = {};
    const std::vector<std::string> cajas = prueba_informes([&] {
        longitudes[0] = dal_longitud_barra(&larga, 0, 1);
        longitudes[1] = dal_longitud_barra(&larga, 0, 1);
    });
    EXPECT_EQ(longitudes[0], 1300);
    EXPECT_EQ(longitudes[1], 1300);
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("longitud m"), std::string::npos) << cajas[0];
    msg_selecciona_catalogo(nullptr, -1);
}

// A zoomed view reads only the meshes of the panels it shows; the whole
// view reads them all.  The fixture's panel is given its outline here.
TEST_F(ArmadoLosas, VistaParcialLeeSoloLasMallasVisibles)
{
    lista_t *r = l_crear();
    for (const punto_t &p : {punto_t{0, 0}, punto_t{0, 5}, punto_t{8, 5}, punto_t{8, 0}}) l_insertar_cola(p_crea(p.x, p.y), r);
    lista_t **recs = (lista_t **)mem_malloc(sizeof(lista_t *));
    recs[0] = r;
    pa_asigna_recs(recs, 1, pa_, CIERTO);
    pantalla_planta_t pantalla;
    abre_pantalla(&pantalla);
    auto leidas = [&](double x0, double y0, double x1, double y1, int16_t ampliada) {
        punto_t o = {x0, y0}, e = {x1, y1};
        esc_CambiaVentanaPantalla(&o, &e);
        mm_pon_vista_ampliada(ampliada);
        dp_pon_ventana_visible();
        dap_reinicia_barras_leidas();
        dap_dibuja_armado_losas(vplan_salida_actual(), pl_, nullptr, 1);
        return dap_barras_leidas();
    };
    const long todas = leidas(-1, -1, 9, 6, 0);
    EXPECT_GT(todas, 0);
    EXPECT_EQ(leidas(100, 100, 110, 106, 1), 0);   // the view misses the panel
    EXPECT_EQ(leidas(0.5, 0.5, 2.5, 2.0, 1), todas);   // part of the panel: its whole mesh
    mm_pon_vista_ampliada(0);
    pantalla_planta_cierra(&pantalla);
}

TEST_F(ArmadoLosas, FicheroDanyadoSeDejaFuera)
{
    const std::string r = ruta_malla();
    FILE *f = lc_fopen_sin_control(r.c_str(), "r+b");
    ASSERT_NE(f, nullptr);
    fseek(f, 16, SEEK_SET);   // the count of H 0 bottom
    fputc(200, f);
    fclose(f);
    BOOL bien = CIERTO;
    pantalla_planta_t pantalla;
    pantalla_planta_abre(&pantalla);
    const std::vector<std::string> cajas = prueba_informes([&] {
        bien = dap_dibuja_malla(vplan_salida_actual(), 1, 0, 0, 1, nullptr, ARM_LOSA_MACIZA, 1, pl_);
    });
    pantalla_planta_cierra(&pantalla);
    EXPECT_FALSE(bien);
    ASSERT_FALSE(cajas.empty());
    EXPECT_NE(cajas[0].find("MA001.ALO"), std::string::npos) << cajas[0];
}

/* ---------------------------------------------------------------- base reinforcement */

// The slab's base reinforcement of H bottom (12 at 20 cm) and V bottom (10
// at 15) with the panel's joist line of H only: one label, beside that
// line, on the H bottom base layer; none for V (no line of its own) nor for
// H top (no base reinforcement).
TEST_F(ArmadoLosas, EtiquetasDeArmaduraBase)
{
    int nl = 0, nh = 0, nv = 0;
    ASSERT_TRUE(fal_abre_fichero(vdefObra.nombre, 1, 'L', &nl, &nh, &nv, nullptr));
    int d1 = 2, c1 = 200, d2 = 1, c2 = 150;
    ASSERT_TRUE(fal_armadura_base('E', 'H', 'I', 1, &d1, &c1, 'L'));
    ASSERT_TRUE(fal_armadura_base('E', 'V', 'I', 1, &d2, &c2, 'L'));
    fal_cierra_fichero();
    vigueta_t v = {};
    v.org = {1.0, 2.0}, v.ext = {5.0, 2.0}, v.vt_id = '2';
    if (pa_viguetas(pa_) == nullptr) pa_->viguetas = l_crear();
    l_insertar_cola(vt_crea(&v), pa_viguetas(pa_));
    dap_registra();
    defplano_planta_t p = prueba_plano_planta();
    p.abase_dibujo = ABASE_PLANO;
    p.abase_long_inf.con = p.abase_long_sup.con = p.abase_trans_inf.con = 1;
    ASSERT_EQ(prueba_hoja_fpl("/PLANOS/BASE.FPL", pl_, &p, 50), 1);
    const prueba_fpl_t f = prueba_lee_fpl("/PLANOS/BASE.FPL");
    const std::string nombre = dap_nombre_diametro(&vdefObra, 2, 'I', ARM_LOSA_MACIZA);
    std::vector<prueba_texto_fpl_t> h;
    for (const prueba_texto_fpl_t &t : f.textos)
        if (t.capa == dap_capa_base('I', 'H')) h.push_back(t);
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].texto, "A.B.:  " + nombre + " 20");
    EXPECT_NEAR(h[0].coseno, 1.0, 1e-9);
    EXPECT_NEAR(h[0].y * 50, 2.0, 0.5);   // beside the line, across it by a few lanes
    EXPECT_EQ(f.textos_de(dap_capa_base('I', 'V')), 0);
    EXPECT_EQ(f.textos_de(dap_capa_base('S', 'H')), 0);
}

/* ---------------------------------------------------------------- punching */

// The fixture's panel made slab 1; the job's punching file with the items
// given (diameter codes and points), slab 1.
struct Item {
    std::vector<std::pair<int, punto_t>> barras;
};
void graba_punzonamiento(const std::vector<Item> &items)
{
    int nl = 1;
    ASSERT_TRUE(fpunz_abre_fichero(vdefObra.nombre, &nl, 'E'));
    int n = 0;
    ASSERT_TRUE(fpunz_selecciona_losa(1, 'E', &n));
    for (size_t g = 0; g < items.size(); g++) {
        ASSERT_TRUE(fpunz_nuevo_grupo((int)g + 1));
        for (const auto &[d, p] : items[g].barras) ASSERT_TRUE(fpunz_anyade_elemento((int)g + 1, d, p.x, p.y));
    }
    fpunz_cierra_fichero();
}

// A chain of codes along y = 0 from x = 0, 0.2 m apart.
fpunz_elemento_t *cadena(std::initializer_list<int> codigos, std::vector<fpunz_elemento_t> &v)
{
    v.assign(codigos.size(), fpunz_elemento_t{});
    size_t i = 0;
    for (int c : codigos) {
        v[i].x = (float)(0.2 * (double)i), v[i].indDiam = (uint8_t)c;
        v[i].sig = i + 1 < v.size() ? &v[i + 1] : nullptr;
        i++;
    }
    return v.data();
}

// Runs skip the empty positions and do not count them; a point is found in
// its run, an empty position in none.
TEST(Punzonamiento, TramosDeUnaCadena)
{
    std::vector<fpunz_elemento_t> v;
    fpunz_elemento_t *b = cadena({12, 12, DPZ_VACIO, 12, 16, 16}, v);
    BOOL visible = FALSO;
    dpz_tramo_t *t = dpz_agrupa_barras(b, FALSO, &visible);
    EXPECT_TRUE(visible);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->indDiam, 12);
    EXPECT_EQ(t->numero, 3);
    ASSERT_NE(t->sig, nullptr);
    EXPECT_EQ(t->sig->indDiam, 16);
    EXPECT_EQ(t->sig->numero, 2);
    EXPECT_EQ(t->sig->sig, nullptr);
    EXPECT_EQ(dpz_busca_tramo(t, &v[3]), t);
    EXPECT_EQ(dpz_busca_tramo(t, &v[5]), t->sig);
    EXPECT_EQ(dpz_busca_tramo(t, &v[2]), nullptr);
    dpz_libera_tramos(t);
}

class ArmadoPunzonamiento : public ArmadoLosas {
protected:
    void SetUp() override
    {
        ArmadoLosas::SetUp();
        pa_asigna_lo_id_losa(1, pa_);
        confgce_opciones_vistas_armados()->ver_armaduras_punzonamiento = CIERTO;
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);   // the floor program's texts
    }
    void TearDown() override
    {
        pa_asigna_lo_id_losa(0, pa_);   // the slot holds the joists again once the panel is one-way
        ArmadoLosas::TearDown();
    }
    prueba_fpl_t hoja(const char *ruta)
    {
        dap_registra();
        defplano_planta_t p = prueba_plano_planta();
        p.armadura.con = 1;
        p.punzonamiento.con = 1;
        EXPECT_EQ(prueba_hoja_fpl(ruta, pl_, &p, 50), 1);
        return prueba_lee_fpl(ruta);
    }
};

// A floor sheet: every bar a circle on the punching layer, the joining
// lines and one label a run there too, at the run's middle (between the second
// and third of four bars; the second of three).  A run drawn right to left
// is labelled reading left to right; a line that is not reinforcement gets
// no circles and its own label.
TEST_F(ArmadoPunzonamiento, HojaConCirculosLineasYRotulos)
{
    graba_punzonamiento({{{{1, {1.0, 1.0}}, {1, {1.2, 1.0}}, {1, {1.4, 1.0}}, {1, {1.6, 1.0}}}},
                         {{{2, {3.4, 2.0}}, {2, {3.2, 2.0}}, {2, {3.0, 2.0}}}},
                         {{{DPZ_LINEA, {5.0, 0.5}}, {DPZ_LINEA, {5.0, 1.5}}}}});
    const prueba_fpl_t f = hoja("/PLANOS/PUNZ.FPL");
    EXPECT_EQ(f.circulos_de(17), 7);
    EXPECT_EQ(f.lineas_de(17), 3 + 2 + 1);
    ASSERT_EQ(f.textos_de(17), 3);
    std::vector<prueba_texto_fpl_t> t;
    for (const prueba_texto_fpl_t &x : f.textos)
        if (x.capa == 17) t.push_back(x);
    const double e = 1.0 / 50;   // the sheet at 1:50, in metres of paper
    EXPECT_NE(t[0].texto.find('4'), std::string::npos) << t[0].texto;
    EXPECT_NEAR(t[0].x, 1.3 * e, 0.2 * e);
    EXPECT_NE(t[1].texto.find('3'), std::string::npos) << t[1].texto;
    EXPECT_NEAR(t[1].coseno, 1.0, 1e-9);   // turned: reads left to right
    EXPECT_NEAR(t[1].x, 3.2 * e, 0.2 * e);
    EXPECT_EQ(t[2].texto, "L\xA1nea");
    for (const auto &c : f.circulos) EXPECT_EQ(c[3], 17);
}

// With the bar mark list the labels carry the marks: one bar is the slab's
// depth less its covers long with hooks of its diameter (at least 15); a
// run of three, two hooks, three such lengths and the length joining them.
TEST_F(ArmadoPunzonamiento, MarcasDeBarras)
{
    graba_punzonamiento({{{{1, {1.0, 1.0}}}}, {{{1, {2.0, 1.0}}, {1, {2.5, 1.0}}, {1, {3.0, 1.0}}}}});
    tablaArm_t t = {};
    tabarmlo_lee_opciones(&t, vdefObra.normaHorm);
    const double canto = std::round(pa_canto(NULL, pa_) * 1000) / 10;
    const double lv = canto - (t.recub_losas[0] + t.recub_losas[1]);
    ASSERT_GT(lv, 0);
    const double d = obra_diam_mm_diametro(obra_diametros_punzonamiento(&vdefObra, FALSO), 1);
    const int h = d >= 15 ? (int)std::lround(d) : 15;
    dap_inicia_marcas();
    const prueba_fpl_t f = hoja("/PLANOS/MARCAS.FPL");
    const std::vector<dap_marca_t> m = dap_marcas();
    dap_libera_marcas();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].longitud, (int)std::lround(lv));
    EXPECT_EQ(m[0].pata1, h);
    EXPECT_EQ(m[0].pata2, h);
    EXPECT_EQ(m[1].longitud, (int)std::lround(2.0 * h + 3 * lv + 100.0));
    // each label is the drawing options' label of one bar with its mark
    std::vector<std::string> rotulos;
    for (const prueba_texto_fpl_t &x : f.textos)
        if (x.capa == 17) rotulos.push_back(x.texto);
    const char *nombre = dap_nombre_diametro(&vdefObra, 1, 'I', DAP_PUNZONAMIENTO);
    std::vector<std::string> esperados;
    for (uint16_t k = 1; k <= 2; k++) {
        char t[20];
        opcdib_rotulo_barras_posicion(t, sizeof t, 1, nombre, k, CIERTO);
        esperados.push_back(t);
    }
    EXPECT_EQ(rotulos, esperados);
}

// On screen the item inks the plan at its bars with the switch on, and
// nothing is read with it off.
TEST_F(ArmadoPunzonamiento, InterruptorDeLaVista)
{
    graba_punzonamiento({{{{1, {2.0, 3.0}}, {1, {2.6, 3.0}}}}});
    dap_registra();
    pantalla_planta_t pantalla;
    abre_pantalla(&pantalla);
    opciones_vistas_armados_t *v = confgce_opciones_vistas_armados();
    v->ver_inferiores = v->ver_superiores = FALSO;   // the bars of the mesh out of the picture
    dp_capas()->armado_losas(vplan_salida_actual(), pl_);
    EXPECT_GT(pantalla_planta_tinta(1.95, 2.95, 2.05, 3.05), 0);
    EXPECT_GT(pantalla_planta_tinta(2.2, 2.97, 2.4, 3.03), 0);   // the dashed line between them
    pantalla_planta_blanco();
    v->ver_armaduras_punzonamiento = FALSO;
    dp_capas()->armado_losas(vplan_salida_actual(), pl_);
    EXPECT_EQ(pantalla_planta_tinta(-1, -1, 9, 6), 0);
    pantalla_planta_cierra(&pantalla);
}

}  // namespace
