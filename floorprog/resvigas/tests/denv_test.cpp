// Tests of the envelope view: the scale text of its dialog, the geometry
// queries on a beam alignment's stations (nearest station, distance from
// the last support, the lines of the values box), and the drawing on a plan
// screen, whose labels of the extremes go when the view is removed.
#include "denv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../../tests/cajas_dialogo.h"
#include "aliviga.h"
#include "alivigas.h"
#include "denvest.h"
#include "escalas.h"
#include "fpe.h"
#include "planta.h"
#include "testce.h"
#include "genusfon.h"
#include "bararmfo.h"
#include "bucledlg.h"
#include "convers.h"
#include "dialogos.h"
#include "prueba_envolventes.h"
#include "../../../dialog/tests/prueba_guion.h"
#include "refmens.h"
#include "prueba_fuentes.h"
#include "prueba_pantalla_planta.h"
#include "textuni.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "vplpanta.h"

namespace {

TEST(EnvolventesEscala, TextoDelDialogo)
{
    struct caso {
        double v;
        const char *texto;
    };
    for (caso c : {caso{0.5, "0.500"}, {25, "25.00"}, {123.456, "123.4"}, {-5, "-5.00"}, {-50, "-50.0"}}) {
        char t[16];
        denv_formato_escala(c.v, t, sizeof t);
        EXPECT_STREQ(t, c.texto) << c.v;
    }
}

// A calculated beam from (0, 0) to (5, 0), one bar, support pieces of
// 0.25 m at both ends (records 1 and 2), the bar's moment sagging 10 at
// mid-span and hogging 10 over the supports, its shear 5 down to -5.
class VistaEnvolventes : public PruebaEnvolventes {
protected:
    void SetUp() override
    {
        PruebaEnvolventes::SetUp();
        sistema_ = Internacional.sistema_unidades;
        Internacional.sistema_unidades = 1;
        conv_carga_textos();   // the unit names of the environment catalog
        denv_reinicia();
        alvi_ = prueba_viga_con_envolventes();
        planta_ = planta();
    }
    void TearDown() override
    {
        denv_reinicia();
        alvi_libera(alvi_);
        conv_libera_textos();
        Internacional.sistema_unidades = sistema_;
        PruebaEnvolventes::TearDown();
    }
    int32_t sistema_ = 1;
    aliviga_t *alvi_ = NULL;
    planta_uni_t *planta_ = NULL;
};

TEST_F(VistaEnvolventes, LaEstacionMasCercanaYLaDistanciaAlApoyo)
{
    denv_selecciona_aliviga(NULL, alvi_, planta_);
    ASSERT_EQ(denv_estaciones()->numInt, 3);
    // station 16 starts the bar at x = 0, the last station of the support
    // piece lies there too: the pointer projecting onto the bar takes 16
    punto_t p{0.01, 0.3};
    EXPECT_EQ(denv_estacion_mas_cercana(&p), 16);
    punto_t q{2.5, 1.0};
    EXPECT_EQ(denv_estacion_mas_cercana(&q), 23);
    EXPECT_NEAR(denv_distancia_apoyo(23), 2.5 + 0.125, 1e-6);   // from the middle of the first support
    EXPECT_LT(denv_distancia_apoyo(1), -0.5);                    // before the first support's middle
}

TEST_F(VistaEnvolventes, LineasDeLaCajaDeValores)
{
    denv_selecciona_aliviga(NULL, alvi_, planta_);
    char l[4][96];
    punto_t p2, p1;
    // mid-span: the moment line, the shear line and X
    ASSERT_EQ(denv_lineas_cursor(23, l, &p2, &p1), 3);
    EXPECT_STREQ(l[0], "M-=-10.00 M+=-10.00 t\xFAm");
    EXPECT_STREQ(l[1], "Q-=0.00 Q+=0.00 t");
    EXPECT_STREQ(l[2], "X = 2.625 m");
    // M- off: only M+ with the unit, and P1 stays at the axis
    denv_opciones()->familias[DENV_M_MENOS] = 0;
    ASSERT_EQ(denv_lineas_cursor(23, l, &p2, &p1), 3);
    EXPECT_STREQ(l[0], "M+=-10.00 t\xFAm");
    EXPECT_DOUBLE_EQ(p1.y, 0.0);
    EXPECT_DOUBLE_EQ(p2.y, 0.0);
    // inside a support piece: the moment line and X only
    ASSERT_EQ(denv_lineas_cursor(8, l, &p2, &p1), 2);
    EXPECT_STREQ(l[0], "M+=10.00 t\xFAm");
    EXPECT_STREQ(l[1], "X = 0.000 m");
    // torsion on with T- off: its line as the others
    denv_opciones()->familias[DENV_T_MAS] = 1;
    ASSERT_EQ(denv_lineas_cursor(23, l, &p2, &p1), 4);
    EXPECT_STREQ(l[2], "T+=0.00 t\xFAm");
}

// In SI the values are those of the unit system, kN and kN.m: 10 t.m over
// the support is 98.10 kN.m and the bar's shear of 5 t at its start 49.05 kN.
TEST_F(VistaEnvolventes, LaCajaDeValoresEnElSistemaInternacional)
{
    denv_selecciona_aliviga(NULL, alvi_, planta_);
    char l[4][96];
    punto_t p2, p1;
    Internacional.sistema_unidades = 2;
    ASSERT_EQ(denv_lineas_cursor(8, l, &p2, &p1), 2);
    EXPECT_STREQ(l[0], "M-=98.10 M+=98.10 kN\xFAm");
    ASSERT_GE(denv_lineas_cursor(16, l, &p2, &p1), 2);
    EXPECT_STREQ(l[1], "Q-=49.05 Q+=49.05 kN");
    Internacional.sistema_unidades = 1;
    ASSERT_GE(denv_lineas_cursor(16, l, &p2, &p1), 2);
    EXPECT_STREQ(l[1], "Q-=5.00 Q+=5.00 t");
}

// On a plan screen: the curves in their colours, the labels of the extremes
// in exclusive-or, which the removal draws again and so takes off.
class VistaEnvolventesPantalla : public VistaEnvolventes {
protected:
    void SetUp() override
    {
        VistaEnvolventes::SetUp();
        prueba_instala_fuentes(unidad.actual());   // the labels' texts
        pantalla_planta_abre(&pantalla_);
        punto_t o{-1, -1}, e{7, 6};
        esc_CambiaVentanaPantalla(&o, &e);
        vplpanta_cambia_ventana_pant(vplan_salida_actual(), 1);
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        cajas_abre();
    }
    void TearDown() override
    {
        denv_reinicia();
        cajas_cierra();
        msg_selecciona_catalogo(NULL, -1);
        pantalla_planta_cierra(&pantalla_);
        gen_Termina();   // the glyph files are on this test's drive
        VistaEnvolventes::TearDown();
    }
    // The view drawn and removed on a white screen: its pixels left (and
    // in *dibujado those drawn).
    int queda(BOOL maximos, int *dibujado_ = nullptr)
    {
        pantalla_planta_blanco();
        denv_opciones()->escala = 0.2;
        denv_opciones()->valores_maximos = maximos ? 1 : 0;
        denv_selecciona_aliviga(vplan_salida_actual(), alvi_, planta_);
        const int dibujado = pantalla_planta_tinta(-1, -1, 7, 6);
        EXPECT_GT(dibujado, 0);
        if (dibujado_ != nullptr) *dibujado_ = dibujado;
        denv_termina(vplan_salida_actual(), planta_);
        return pantalla_planta_tinta(-1, -1, 7, 6);
    }
    pantalla_planta_t pantalla_;
};

TEST_F(VistaEnvolventesPantalla, LasEtiquetasSeQuitanConLaVista)
{
    int solo_curvas = 0, con_etiquetas = 0;
    const int curvas = queda(FALSO, &solo_curvas);
    EXPECT_GT(curvas, 0) << "the curves stay until the floor is redrawn";
    EXPECT_EQ(queda(CIERTO, &con_etiquetas), curvas) << "the labels drawn twice leave nothing";
    EXPECT_GT(con_etiquetas, solo_curvas) << "the labels were drawn";
}

TEST_F(VistaEnvolventesPantalla, LasFamiliasApagadasNoSeDibujan)
{
    for (int f = 0; f < DENV_FAMILIAS; f++) denv_opciones()->familias[f] = 0;
    pantalla_planta_blanco();
    denv_selecciona_aliviga(vplan_salida_actual(), alvi_, planta_);
    EXPECT_EQ(pantalla_planta_tinta(-1, -1, 7, 6), 0);
    denv_termina(vplan_salida_actual(), planta_);
    denv_opciones()->familias[DENV_M_MAS] = 1;
    denv_opciones()->valores_maximos = 0;
    denv_opciones()->escala = 0.2;
    pantalla_planta_blanco();
    denv_selecciona_aliviga(vplan_salida_actual(), alvi_, planta_);
    // the sagging moment 10 at mid-span, 2 m off the axis at scale 0.2,
    // on the left of the alignment's direction
    EXPECT_GT(pantalla_planta_tinta(2.3, 1.8, 2.7, 2.2), 0);
    EXPECT_EQ(pantalla_planta_tinta(2.3, 3.8, 2.7, 4.2), 0);
}

// The redraw hook, which has no floor to give, draws a beam alignment's
// view again on the floor it was picked on: on a blank screen the same
// pixels as when the alignment was picked (it ended the program before).
TEST_F(VistaEnvolventesPantalla, ElRedibujoSinPlantaVuelveADibujarLaVista)
{
    denv_opciones()->escala = 0.2;
    denv_opciones()->valores_maximos = 0;
    pantalla_planta_blanco();
    denv_selecciona_aliviga(vplan_salida_actual(), alvi_, planta_);
    const int dibujado = pantalla_planta_tinta(-1, -1, 7, 6);
    ASSERT_GT(dibujado, 0);
    pantalla_planta_blanco();
    denv_redibuja();
    EXPECT_EQ(pantalla_planta_tinta(-1, -1, 7, 6), dibujado);
    denv_termina(vplan_salida_actual(), planta_);
}

TEST_F(VistaEnvolventesPantalla, RegistrosQueNoCorrespondenNoMuestranNada)
{
    alvi_->nBarras[0] = 7;   // the floor edited after the calculation
    denv_selecciona_aliviga(NULL, alvi_, planta_);
    EXPECT_EQ(denv_estaciones()->num_estaciones, 0);
    EXPECT_TRUE(denv_no_coincide());
    EXPECT_EQ(denv_aliviga_mostrada(), alvi_);
    punto_t p{2.5, 0};
    EXPECT_EQ(denv_estacion_mas_cercana(&p), 0);
    ASSERT_EQ(cajas_mostradas.size(), 1u);
    EXPECT_NE(cajas_mostradas[0].find("no corresponden"), std::string::npos) << cajas_mostradas[0];
}

// A joist alignment of two spans: its stations, the distance from the
// last support's axis in the values box (none before the first), and its
// axis drawn only for hollow-core strips (kind 1 of its elements).
TEST_F(VistaEnvolventesPantalla, AlineacionDeViguetasOPlacas)
{
    ali_forj_t ali;
    aliforj_inicia(&ali);
    prueba_viguetas_con_envolventes(2, &ali);
    ali.tipo_elementos = VIGUETA_PANYO;
    denv_selecciona_ali_forj(vplan_salida_actual(), &ali);
    EXPECT_EQ(denv_ali_forj_mostrada(), &ali);
    EXPECT_EQ(denv_aliviga_mostrada(), nullptr);
    ASSERT_EQ(denv_estaciones()->num_estaciones, 5 * 15);
    char l[4][96];
    punto_t p2, p1;
    // station 8 of the first span, at 0.2 + 2 m: 2.1 m from the first axis
    const int n = denv_lineas_cursor(23, l, &p2, &p1);
    ASSERT_GE(n, 2);
    EXPECT_STREQ(l[n - 1], "X = 2.100 m");
    // the alignment's first station lies before the first support's axis
    const int m = denv_lineas_cursor(1, l, &p2, &p1);
    for (int k = 0; k < m; k++) EXPECT_EQ(std::string(l[k]).rfind("X =", 0), std::string::npos) << l[k];
    // the axis alone, with every family off: colour 15 (white) on a black
    // screen
    for (int f = 0; f < DENV_FAMILIAS; f++) denv_opciones()->familias[f] = 0;
    auto blancos = [] {
        double x0 = 1.0, y0 = -0.05, x1 = 7.0, y1 = 0.05;
        esc_PuntoAPixels(&x0, &y0);
        esc_PuntoAPixels(&x1, &y1);
        int k = 0;
        for (int y = d_YSIZE() - 1 - (int)std::lround(y1); y <= d_YSIZE() - 1 - (int)std::lround(y0); y++)
            for (int x = (int)std::lround(x0); x <= (int)std::lround(x1); x++)
                k += plat_dc_lee_pixel(bucle_GetHDC(), x, y) == 0xFFFFFFu;
        return k;
    };
    for (int32_t tipo : {VIGUETA_PANYO, BARRA_ALV_PANYO}) {
        ali.tipo_elementos = tipo;
        plat_brocha_t negro = plat_brocha_solida(0x000000);
        plat_rect_t r = {0, 0, d_XSIZE(), d_YSIZE()};
        plat_dc_clip_rect(bucle_GetHDC(), nullptr);
        plat_dc_rellena_rect(bucle_GetHDC(), &r, &negro);
        denv_dibuja(vplan_salida_actual(), NULL);
        plat_dc_clip_rect(bucle_GetHDC(), nullptr);
        const int eje = blancos();
        if (tipo == BARRA_ALV_PANYO) EXPECT_GT(eje, 0) << "the strips' axis";
        else EXPECT_EQ(eje, 0) << "no axis for joists";
    }
    denv_termina(vplan_salida_actual(), NULL);
    EXPECT_EQ(denv_ali_forj_mostrada(), nullptr);
    aliforj_libera(&ali);
}

// The ENVOL test pass: every alignment of the floor shown with all its
// families and removed, on the job's force files.
TEST_F(VistaEnvolventesPantalla, LaPasadaDePruebaRecorreLasAlineaciones)
{
    array_t *a = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(a, alvi_);
    pl_asigna_alivigas(a, planta_);
    fpe_cierra(FALSO);   // the pass opens them itself
    testce_inicia();
    testce_activa_opcion(26, CIERTO);
    pantalla_planta_blanco();
    planta_uni_t *pl = planta_;
    EXPECT_FALSE(testce_resultados(&pl));
    for (int f = 0; f < DENV_FAMILIAS; f++) EXPECT_EQ(denv_opciones()->familias[f], 1) << f;
    EXPECT_EQ(denv_aliviga_mostrada(), nullptr);
    EXPECT_EQ(denv_estaciones()->num_estaciones, 0);
    EXPECT_GT(pantalla_planta_tinta(-1, -1, 7, 6), 0) << "the curves drawn";
    EXPECT_TRUE(cajas_mostradas.empty());
    testce_inicia();
    arr_DestruirPunteros(a, NULL);   // the alignment is the fixture's
    pl_asigna_alivigas(NULL, planta_);
    fpe_abre(&vdefObra, "r+b", FALSO, FALSO);
}

// The values box follows the pointer as the environment's reference
// texts, beside its anchor, with its marker line in exclusive-or: erased,
// the box and the line leave the screen as it was.
TEST_F(VistaEnvolventesPantalla, LaCajaDeValoresSonTextosDeReferencia)
{
    denv_opciones()->escala = 0.2;
    denv_opciones()->valores_maximos = 0;
    pantalla_planta_blanco();
    denv_selecciona_aliviga(vplan_salida_actual(), alvi_, planta_);
    const int vista = pantalla_planta_tinta(-1, -1, 7, 6);
    const punto_t p{2.6, 0.4};
    const int32_t s = denv_estacion_mas_cercana(&p);
    ASSERT_GT(s, 0);
    // the marker line alone: from the sagging moment's curve point, 2 m
    // off the axis, to the axis at mid-span
    char l[4][96];
    punto_t p2, p1;
    ASSERT_GT(denv_lineas_cursor(s, l, &p2, &p1), 0);
    const punto_t m{(p2.x + p1.x) / 2, (p2.y + p1.y) / 2};
    ASSERT_GT(std::hypot(p2.x - p1.x, p2.y - p1.y), 1.0);
    const int linea = pantalla_planta_tinta(m.x - 0.05, m.y - 0.05, m.x + 0.05, m.y + 0.05);
    denv_rotulo_cursor(&p, s, FALSO);
    EXPECT_EQ(rf_num_mensajes(), 1);
    EXPECT_GE(rf_cuadrante(), 0) << "the box drawn";
    const int con_caja = pantalla_planta_tinta(-1, -1, 7, 6);
    EXPECT_GT(con_caja, vista + 500) << "the box's frame and lines";
    EXPECT_NE(pantalla_planta_tinta(m.x - 0.05, m.y - 0.05, m.x + 0.05, m.y + 0.05), linea) << "the marker line";
    denv_rotulo_cursor(&p, s, CIERTO);
    EXPECT_EQ(rf_num_mensajes(), 0);
    EXPECT_LT(pantalla_planta_tinta(-1, -1, 7, 6), vista + 100) << "the box taken off";
    EXPECT_EQ(pantalla_planta_tinta(m.x - 0.05, m.y - 0.05, m.x + 0.05, m.y + 0.05), linea) << "and its line";
    // off: no box at all
    denv_opciones()->valores_cursor = 0;
    denv_rotulo_cursor(&p, s, FALSO);
    EXPECT_EQ(rf_num_mensajes(), 0);
    denv_termina(vplan_salida_actual(), planta_);
}

// Dialog 212 by kind: the note hidden for beams, the joists' and the
// hollow-core slabs' note shown with the buttons moved below it; the scale
// and its unit; accepted, the marks go back to the settings.
TEST_F(VistaEnvolventesPantalla, ElDialogoDeOpcionesSegunLaClase)
{
    struct caso {
        int32_t tipo;
        bool nota;
        const char *texto;
    } casos[] = {
        {DIBENVVI_ENVOLVENTES_VIGAS, false, ""},
        {DIBENVVI_ENVOLVENTES_VIGUETAS_DESDE_ENTR_VIGAS, true, "viguetas"},
        {DIBENVVI_ENVOLVENTES_VIGUETAS_DESDE_ARM_FORJ, true, "viguetas"},
        {DIBENVVI_ENVOLVENTES_ALVEOPLACAS, true, "placas"},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.tipo);
        bool visible = !c.nota, debajo = false;
        std::string nota, escala, unidad_escala;
        GuionPrueba guion;
        guion.instala(bucle_GetVentanaPrincipal());
        guion.paso([&] {
            qdlog d = dlg_GetDlogPtr();
            qitem n = dlg_GetItem(d, 16);
            visible = dlg_ItemVisible(n) != FALSO;
            nota = dlg_GetTextoItem(n) != NULL ? dlg_GetTextoItem(n) : "";
            debajo = dlg_GetItem(d, 9)->ritem.top >= n->ritem.bottom && dlg_GetItem(d, 10)->ritem.top >= n->ritem.bottom;
            escala = dlg_GetTextoItem(dlg_GetItem(d, 8));
            unidad_escala = dlg_GetTextoItem(dlg_GetItem(d, 11));
            dlg_MarcaItem(dlg_GetItem(d, 5), CIERTO);   // T+ on
        });
        guion.paso([] { GuionPrueba::clic_id(9); });
        denv_opciones()->familias[DENV_T_MAS] = 0;
        EXPECT_TRUE(denv_dialogo_opciones(c.tipo));
        EXPECT_EQ(visible, c.nota);
        if (c.nota) {
            EXPECT_NE(nota.find(c.texto), std::string::npos) << nota;
            EXPECT_TRUE(debajo) << "the buttons below the note";
        }
        EXPECT_EQ(escala, "0.500");
        EXPECT_EQ(unidad_escala, "t x m");
        EXPECT_EQ(denv_opciones()->familias[DENV_T_MAS], 1);
        EXPECT_EQ(denv_opciones_aceptadas(), 1);
    }
}

}  // namespace
