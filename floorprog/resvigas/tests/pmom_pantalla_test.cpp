// Tests of the joist labels on a headless screen: drawn in exclusive-or (a
// second drawing leaves the screen as it was) at the moments, the shears
// at the joist ends (none with CORT_VTAS), as on-screen labels with
// ROT_MOM, and nothing on a screen zoomed out so far that the joists are
// closer than a character and two pixels.
#include "pmom.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "defectos.h"
#include "escalas.h"
#include "genusfon.h"
#include "listas.h"
#include "panyo.h"
#include "prueba_fuentes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planta.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "vigueta.h"
#include "vplan.h"
#include "vplpanta.h"

namespace {

class RotulosPantalla : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        sistema_ = Internacional.sistema_unidades;
        Internacional.sistema_unidades = 1;
        verM_ = def_ver_momentos(), verC_ = def_ver_cortantes();
        def_asigna_ver_momentos(1);
        def_asigna_ver_cortantes(1);
        msg_selecciona_catalogo("/usr/VELK/BRALDEN/UNIDIR", 1);
        planta_uni_t *pl = planta();
        pa_ = pa_crea(PANYO_UNIDIR, 0.7, 0.12, 0.30, p_crea(0, 0), 0.0, NULL, NULL, 5, 10, pl);
        l_insertar_cola(pa_, pl_panyos(pl));
        // three joists 6 m long, 0.7 m apart, each with a moment and its shears
        for (int i = 0; i < 3; i++) {
            vigueta_t *vt = vt_crea(p_crea(0, 3.0 - 0.7 * i), p_crea(6, 3.0 - 0.7 * i), 1);
            vt_asigna_momento((int16_t)pmom_convierte_momento(25, FALSO), vt);
            vt_asigna_cortantes((int16_t)pmom_convierte_momento(12, FALSO), (int16_t)pmom_convierte_momento(13, FALSO), vt);
            l_insertar_cola(vt, pa_viguetas(pa_));
        }
        prueba_instala_fuentes(unidad.actual());   // the texts drawn through the screen channel
        pantalla_planta_abre(&pantalla_, 800, 600);
    }
    void TearDown() override
    {
        pantalla_planta_cierra(&pantalla_);
        gen_Termina();   // the glyph files are on this test's drive
        unsetenv("CORT_VTAS");
        unsetenv("ROT_MOM");
        msg_selecciona_catalogo(NULL, 1);
        def_asigna_ver_momentos(verM_);
        def_asigna_ver_cortantes(verC_);
        Internacional.sistema_unidades = sistema_;
        PruebaPlanta::TearDown();
    }
    // The model window (0, 0) - (ancho, ancho * 0.75) on the screen, white.
    static void ventana(double ancho)
    {
        punto_t o{-0.5, 0}, e{ancho - 0.5, ancho * 0.75};
        esc_CambiaVentanaPantalla(&o, &e);
        vplpanta_cambia_ventana_pant(vplan_salida_actual(), 1);
        pantalla_planta_blanco();
    }
    void rotula() { pmom_rotula_panyo(vplan_salida_actual(), pa_, CIERTO, NULL, 1); }
    // Ink by the middle of the joists (the moments) and by their origins (the shears).
    static int momentos() { return pantalla_planta_tinta(2.0, 1.4, 4.0, 3.5); }
    static int cortantes() { return pantalla_planta_tinta(-0.2, 1.4, 1.2, 3.5); }
    pantalla_planta_t pantalla_;
    panyo_t *pa_ = NULL;
    int32_t sistema_ = 1;
    uint8_t verM_ = 1, verC_ = 0;
};

TEST_F(RotulosPantalla, SeDibujanYUnSegundoDibujoLosQuita)
{
    struct caso {
        const char *variable;   // set for the case
        bool cortantes;         // shear labels at the joist ends
    };
    for (caso c : {caso{nullptr, true}, caso{"CORT_VTAS", false}, caso{"ROT_MOM", true}}) {
        SCOPED_TRACE(c.variable != nullptr ? c.variable : "-");
        if (c.variable != nullptr) setenv(c.variable, "1", 1);
        ventana(10.0);   // 80 pixels a metre: the joists 56 pixels apart
        rotula();
        EXPECT_GT(momentos(), 0);
        EXPECT_EQ(cortantes() > 0, c.cortantes);
        rotula();
        EXPECT_EQ(momentos() + cortantes(), 0) << "the second drawing takes them off";
        if (c.variable != nullptr) unsetenv(c.variable);
    }
}

TEST_F(RotulosPantalla, NadaConLasViguetasDemasiadoJuntas)
{
    ventana(100.0);   // 8 pixels a metre: the joists under 6 pixels apart
    rotula();
    EXPECT_EQ(pantalla_planta_tinta(-0.5, 0, 10, 5), 0);
    // moments and shears both off: nothing at any zoom
    ventana(10.0);
    def_asigna_ver_momentos(0);
    def_asigna_ver_cortantes(0);
    rotula();
    EXPECT_EQ(momentos() + cortantes(), 0);
}

}  // namespace
