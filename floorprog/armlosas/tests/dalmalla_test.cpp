// Tests of the slab reinforcement drawing of a floor: a slab panel with
// mesh 1 and its MA001.ALO drawn into a floor sheet (bars on the bar layer
// of their face and direction, labels on the text layer, the measured bars
// handed back), the lanes of overlapping bars, every view off reading no
// bar, a damaged file left out with a report.
#include "dalmalla.h"

#include <gtest/gtest.h>

#include "confgce.h"
#include "dalbarra.h"
#include "dibplant.h"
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
#include "prueba_pantalla_planta.h"
#include "prueba_planos.h"
#include "prueba_planta.h"
#include "prueba_trabex.h"
#include "velkdir.h"
#include "velkio.h"

namespace {

class ArmadoLosas : public PruebaPlanta {
protected:
    planta_uni_t *pl_ = nullptr;
    panyo_t *pa_ = nullptr;
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        obra_libera(&vdefObra);
        prueba_trabex_crea_obra(&vdefObra, "/OBRAS/PRUEBA.Q8A");
        prueba_instala_fuentes(unidad.actual());
        pl_ = prueba_planta_dibujable(1, CIERTO);
        // the fixture's panel made a solid slab with mesh 1
        pa_ = static_cast<panyo_t *>(l_dato(l_primero(pl_panyos(pl_))));
        pa_->tipo_panyo = PANYO_LOSA;
        pa_asigna_lo_malla(1, pa_);
        confgce_crea(vdefObra.normaHorm);
        vdir_crea_directorios_de_fichero("/PLANOS/ARML.FPL");
        graba_malla();
    }
    void TearDown() override
    {
        confgce_libera();
        pa_->tipo_panyo = PANYO_UNIDIR;
        pl_borra(pl_);
        gen_Termina();   // the label glyph files are on this test's drive
        PruebaPlanta::TearDown();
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
        ASSERT_TRUE(fal_graba_barra(0, 'H', 'I', 0, 150, 0.2, 0, 0, 1, 4, 1, -1, -1, 1, 'L', 0, 0, 0, 0, 1, 0, -1, -1,
                                    0, 0, 1));
        ASSERT_TRUE(fal_graba_barra(0, 'H', 'I', 0, 150, 0, 0, 3, 1, 6, 1, -1, -1, 1, 'L', 0, 0, 0, 0, 1, 0, -1, -1, 0,
                                    0, 1));
        ASSERT_TRUE(fal_graba_barra(0, 'H', 'S', 1, 200, 0, 0, 1, 1, 5, 1, -1, -1, 1, 'L', 0, 0, 0, 0, 1, 0, -1, -1, 0,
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
    plano_t p = prueba_plano_planta();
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
    pantalla_planta_abre(&pantalla);
    punto_t o = {-1, -1}, e = {9, 6};
    esc_CambiaVentanaPantalla(&o, &e);
    pantalla_planta_blanco();
    // every diameter in colour 1 (a thin bar's default, 15, is the white of this background)
    opciones_vistas_armados_t *v = confgce_opciones_vistas_armados();
    visarml_ajusta_diametros(v, vdefObra.normaHorm);
    for (int i = 0; i < v->numero_diametros; i++) v->colores_diametros[i] = 1;
    dp_capas()->armado_losas(vplan_salida_actual(), pl_);
    EXPECT_GT(pantalla_planta_tinta(0.5, 1.03, 2.5, 1.12), 0);   // the first bar
    EXPECT_GT(pantalla_planta_tinta(4.5, 1.03, 5.5, 1.12), 0);   // the second, in the next lane
    EXPECT_EQ(pantalla_planta_tinta(0.5, 0.80, 2.5, 0.95), 0);   // not on the unshifted lanes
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

}  // namespace
