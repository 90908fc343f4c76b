// Tests of a floor reinforcement drawn as predefined bars: the made-up
// records of its bar lines, three parallel top bars in 'H' drawn on screen
// as one grouping of three alignments with one label (bundles X bars when
// asked for), and nothing with the predefined view or the face off.
#include "dalrefue.h"

#include <gtest/gtest.h>

#include "prueba_planta_armado.h"

#include <cstring>
#include <string>

#include "confgce.h"
#include "dibplant.h"
#include "escalas.h"
#include "genusfon.h"
#include "velkspy.h"
#include "obra.h"
#include "planta.h"
#include "diarlopu.h"
#include "prueba_fuentes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planos.h"
#include "prueba_planta.h"
#include "prueba_trabex.h"
#include "visarml.h"
#include "vplan.h"

namespace {

TEST(BarrasDeRefuerzo, RegistrosFicticios)
{
    barra_ref_t b[2] = {};
    b[0].org = {0, 1}, b[0].ext = {4, 1}, b[0].patas[0] = 20;
    b[1].org = {0, 1.2}, b[1].ext = {4, 1.2}, b[1].patas[1] = 15;
    fal_t *c = dap_barras_refuerzo(2, b, 4, 3, 1, 20);
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->sig, nullptr);
    EXPECT_EQ(c->sig->sig, nullptr);
    for (const fal_t *f = c; f != nullptr; f = f->sig) {
        EXPECT_EQ(f->nAgrupacion, FAL_FICTICIA);
        EXPECT_EQ(f->numero_en_paquete, 1);
        EXPECT_EQ(f->con_texto, 0);
        EXPECT_EQ(f->cada, 4);
        EXPECT_EQ(f->indDiam, 3);
        EXPECT_EQ(f->dat_aux1, 1);
        EXPECT_EQ(f->dat_aux2, 20);
        EXPECT_DOUBLE_EQ(f->lin_agrup[0], f->xgi);
        EXPECT_DOUBLE_EQ(f->lin_agrup[3], f->ygd);
    }
    EXPECT_DOUBLE_EQ(c->pataI, 0.2);
    EXPECT_DOUBLE_EQ(c->sig->pataD, 0.15);
    EXPECT_DOUBLE_EQ(c->sig->ygi, 1.2);
    fal_libera_barras(c);
    EXPECT_EQ(dap_barras_refuerzo(0, b, 4, 3, 1, 20), nullptr);
}

class Refuerzos : public PruebaPlantaArmado {
protected:
    refuerzo_arm_forjado_t *raf_ = nullptr;
    void SetUp() override
    {
        PruebaPlantaArmado::SetUp();
        opciones_vistas_armados_t *o = confgce_opciones_vistas_armados();
        visarml_ajusta_diametros(o, vdefObra.normaHorm);
        for (int i = 0; i < o->numero_diametros; i++) o->colores_diametros[i] = 1;
        o->ver_armaduras_predeterminadas = CIERTO;
        o->ver_superiores = o->ver_inferiores = CIERTO;
        o->ver_longitud = o->ver_diametro = CIERTO;
        o->reticular_agrupadas[1] = o->reticular_distinta_longitud[1] = FALSO;
        // three parallel top bars along x, 0.25 m apart, four bars a line
        datos_ref_barras_t d = {};
        d.sup_inf = ARM_SUPERIOR, d.tipoAcero = 0, d.nRedondos = 4, d.indDiam = 0, d.separacion = 25;
        const punto_t org = {0, 1}, ext = {4, 1}, lim = {0, 1.5};
        ref_barras_t *rb = rb_crea(&d, &org, &ext, &lim);
        rb->nBarras = 3;
        rb->barras = (barra_ref_t *)mem_calloc(3, sizeof(barra_ref_t));
        for (int i = 0; i < 3; i++) rb->barras[i].org = {0, 1 + 0.25 * i}, rb->barras[i].ext = {4, 1 + 0.25 * i};
        raf_ = raf_crea(REF_ARM_BARRAS, rb);
    }
    void TearDown() override
    {
        raf_libera(raf_);
        PruebaPlantaArmado::TearDown();
    }
};

// One grouping of three alignments: only the second bar line drawn, with
// the one label; the bundles-X-bars form only with its option.
TEST_F(Refuerzos, TresBarrasSuperioresEnPantalla)
{
    opciones_vistas_armados_t *o = confgce_opciones_vistas_armados();
    pantalla_planta_t pantalla;
    pantalla_planta_abre(&pantalla);
    punto_t a = {-1, -1}, e = {9, 6};
    esc_CambiaVentanaPantalla(&a, &e);
    struct caso_t {
        BOOL por_paquete;
        std::string inicio;
    } casos[] = {{CIERTO, "3X4"}, {FALSO, "4"}};
    for (const caso_t &c : casos) {
        o->numero_barras_paquete[1] = c.por_paquete;
        pantalla_planta_blanco();
        dal_agrupacion_resultado_t r = {};
        ASSERT_TRUE(dap_dibuja_refuerzo(vplan_salida_actual(), raf_, nullptr, 1, pl_, &r));
        EXPECT_EQ(r.alineaciones, 3);
        EXPECT_EQ(r.rotulada, 2);
        EXPECT_FALSE(r.barra_a_barra);
        EXPECT_EQ(std::string(r.rotulo).rfind(c.inicio, 0), 0u) << r.rotulo;
        EXPECT_EQ(std::string(r.rotulo).find("X") != std::string::npos, c.por_paquete != 0) << r.rotulo;
        EXPECT_GT(pantalla_planta_tinta(0.5, 1.22, 1.5, 1.28), 0);   // the second bar line
        EXPECT_EQ(pantalla_planta_tinta(0.2, 0.96, 1.2, 1.04), 0);   // not the first
        EXPECT_EQ(pantalla_planta_tinta(0.2, 1.46, 1.2, 1.54), 0);   // nor the third
        // the dashed grouping line across the three, through a gap of the label
        EXPECT_GT(pantalla_planta_tinta(0, 1.04, 4, 1.10), 0);
        EXPECT_EQ(pantalla_planta_tinta(0, 1.60, 4, 2.5), 0);   // and nothing beyond the last
    }
    // the predefined view off, or the top face off: nothing
    for (int k = 0; k < 2; k++) {
        o->ver_armaduras_predeterminadas = k == 0 ? FALSO : CIERTO;
        o->ver_superiores = k == 0 ? CIERTO : FALSO;
        pantalla_planta_blanco();
        EXPECT_FALSE(dap_dibuja_refuerzo(vplan_salida_actual(), raf_, nullptr, 1, pl_, nullptr));
        EXPECT_EQ(pantalla_planta_tinta(-1, -1, 9, 6), 0);
    }
    pantalla_planta_cierra(&pantalla);
}

// In a drawing the view switch does not apply: the grouping is drawn (here
// with no channel, only computed) with the predefined layers.
TEST_F(Refuerzos, EnDibujoSinVista)
{
    confgce_opciones_vistas_armados()->ver_armaduras_predeterminadas = FALSO;
    BYTE capas[256];
    memset(capas, 1, sizeof capas);
    dal_agrupacion_resultado_t r = {};
    ASSERT_TRUE(dap_dibuja_refuerzo(nullptr, raf_, capas, 1, pl_, &r));
    EXPECT_EQ(r.alineaciones, 3);
    capas[dap_capa('S', 'H', CIERTO, EL_ARMLOS_HI)] = 0;   // the bar layer off: nothing
    ASSERT_TRUE(dap_dibuja_refuerzo(nullptr, raf_, capas, 1, pl_, &r));
    EXPECT_EQ(r.alineaciones, 0);
}

}  // namespace
