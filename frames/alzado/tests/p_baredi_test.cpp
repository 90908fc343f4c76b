// Tests of the editor's changes of a bar drawing object: the count, diameter
// and spacing texts, a clip's legs, hooks and segment lengths, and the spans
// each change marks for a new deflection.
#include "p_barra.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "barra.h"
#include "prueba_despiece.h"
#include "prueba_dispositivo.h"
#include "rectng.h"
#include "vigbarra.h"

namespace {

class BarraEditada : public PruebaDespiece {
protected:
    barra_dib_t *unica(int pos)
    {
        despiece_t *d = arm_GetDespiece(arm, pos);
        EXPECT_EQ(desp_GetNumBarras(d), 1u);
        return desp_GetNumBarras(d) > 0 ? desp_GetBarra(d, 0) : nullptr;
    }
    // A clip at the origin of span 0 with legs 0.30 along the span.
    struct barra *grampo(bool patas)
    {
        std::vector<PtDesp> pts = {{0.3, 0.1, -0.5}, {0.3, -0.1, -0.5}};
        if (patas) pts = {{0.6, 0.1, -0.5}, {0.3, 0.1, -0.5}, {0.3, -0.1, -0.5}, {0.6, -0.1, -0.5}};
        struct barra *g = anyade(BARRA_ALMA, vig_PIEL_GRAMPO, pts);
        g->barra.indSegLong = patas ? 1 : 0;   // the cross bar
        g->cota_conocida_org = CIERTO;
        return g;
    }
    void tramos_calculados()
    {
        for (uint16_t i = 0; i < p->numVigas; i++) p->tramo[i].calculado = CIERTO;
    }
};

TEST_F(BarraEditada, CuentaDeUnGrampoHaceAparecerSuSeparacion)
{
    struct barra *g = grampo(true);
    opciones(1, 1);
    crea();
    barra_dib_t *b = unica(ARM_POS_ALMA);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(ba_ExisteTexto(txt_DESCRIPCION, &opc, g));   // one clip: no spacing
    tramos_calculados();
    EXPECT_TRUE(ba_CambiaNumBarras(b, 3, 20, FALSO, nullptr));
    ASSERT_EQ(g->numBarrasIguales, 3);
    for (uint16_t i = 0; i < 2; i++) EXPECT_NEAR(g->desplBarrasIguales->despl[i].dz, 0.20, 1e-12);
    EXPECT_STRNE(ba_GetTexto(b, txt_DESCRIPCION)->texto, "");
    EXPECT_STREQ(ba_GetTexto(b, txt_NUM_BARRAS)->texto, "3");
    EXPECT_FALSE(p->tramo[0].calculado);
    EXPECT_TRUE(p->tramo[1].calculado);
    EXPECT_TRUE(g->modificada);

    // a new spacing replaces the description only
    const std::string antes = ba_GetTexto(b, txt_DESCRIPCION)->texto;
    ba_CambiaSeparacionGrampo(b, 35, FALSO, nullptr);
    EXPECT_NEAR(vig_separacion_grampos(g), 0.35, 1e-12);
    EXPECT_STRNE(ba_GetTexto(b, txt_DESCRIPCION)->texto, antes.c_str());
}

TEST_F(BarraEditada, DiametroDelMismoLargoSeCambiaEnSuSitio)
{
    anyade(BARRA_NEG, 0, {{0.1, 0., -0.05}, {3.9, 0., -0.05}});
    opciones(1, 1);
    crea();
    barra_dib_t *b = unica(ARM_POS_SUPERIOR);
    ASSERT_NE(b, nullptr);
    const palabra_t antes = *ba_GetTexto(b, txt_IND_DIAM);
    const double x = antes.x, largo = antes.longitud;
    DispositivoPrueba disp;
    vplan_salida_t *s = disp.abre(SALIDA_PANTALLA);
    disp.olvida();
    tramos_calculados();
    EXPECT_FALSE(ba_CambiaDiametro(b, 1, CIERTO, s));
    EXPECT_STREQ(ba_GetTexto(b, txt_IND_DIAM)->texto, "d20");
    EXPECT_EQ(ba_GetTexto(b, txt_IND_DIAM)->x, x);
    EXPECT_NEAR(ba_GetTexto(b, txt_IND_DIAM)->longitud, largo, 1e-12);
    const std::string t = disp.todas();
    EXPECT_LT(t.find("texto 'd16'"), t.find("texto 'd20'")) << t;
    EXPECT_FALSE(p->tramo[0].calculado);
    EXPECT_EQ(ba_GetBarraPort(b)->barra.indDiam, 1);

    // a longer name: the texts are placed again around it
    static char largo20[] = "diametro veinte";
    diams[0].nombre = largo20;
    ba_CambiaDiametro(b, 0, FALSO, nullptr);
    EXPECT_STREQ(ba_GetTexto(b, txt_IND_DIAM)->texto, "diametro veinte");
    EXPECT_GT(ba_GetTexto(b, txt_IND_DIAM)->longitud, largo);
    vplan_cierra_salida(s);
}

TEST_F(BarraEditada, PataDeUnGrampoCambiaLaSimetrica)
{
    struct barra *g = grampo(true);
    opciones(1, 1);
    crea();
    barra_dib_t *b = unica(ARM_POS_ALMA);
    ASSERT_NE(b, nullptr);
    tramos_calculados();
    EXPECT_TRUE(ba_CambiaLongSegmento(b, 2, 50, 0, 0));
    ASSERT_EQ(g->barra.numPuntos, 4);
    EXPECT_NEAR(g->barra.punto[0].despl.dl, 0.8, 1e-9);
    EXPECT_NEAR(g->barra.punto[3].despl.dl, 0.8, 1e-9);
    EXPECT_NEAR(g->barra.punto[1].despl.dl, 0.3, 1e-9);
    EXPECT_FALSE(p->tramo[0].calculado);

    // a new hook length changes both legs and marks no span
    tramos_calculados();
    EXPECT_TRUE(ba_CambiaPata(b, CIERTO, 20));
    ASSERT_EQ(g->barra.numPuntos, 4);
    EXPECT_NEAR(g->barra.punto[0].despl.dl, 0.5, 1e-9);
    EXPECT_NEAR(g->barra.punto[3].despl.dl, 0.5, 1e-9);
    EXPECT_NEAR(g->barra.punto[0].despl.dt, 0.1, 1e-9);
    EXPECT_TRUE(p->tramo[0].calculado);
}

TEST_F(BarraEditada, GrampoSinPatasLasRecibeEnAmbosExtremos)
{
    struct barra *g = grampo(false);
    opciones(1, 1);
    crea();
    barra_dib_t *b = unica(ARM_POS_ALMA);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(ba_AnyadePata(b, FALSO, 25));
    ASSERT_EQ(g->barra.numPuntos, 4);
    EXPECT_EQ(g->barra.indSegLong, 1);
    for (uint16_t i : {0, 3}) {
        EXPECT_NEAR(g->barra.punto[i].despl.dl, 0.55, 1e-9);
        EXPECT_NEAR(g->barra.punto[i].despl.dz, -0.5, 1e-9);   // never across the section
    }
}

TEST_F(BarraEditada, TramoLargoConLongitudFijadaYPataNueva)
{
    struct barra *f = anyade(BARRA_POS, 0, {{0.1, 0., -0.55}, {3.9, 0., -0.55}});
    opciones(1, 1);
    crea();
    barra_dib_t *b = unica(ARM_POS_INFERIOR);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(ba_CambiaLongSegLong(b, CIERTO, 380, 0.1));   // the present length
    EXPECT_FALSE(f->modificada);
    EXPECT_TRUE(ba_CambiaLongSegLong(b, CIERTO, 300, 0.1));
    EXPECT_NEAR(f->barra.punto[1].despl.dl, 3.1, 1e-9);
    EXPECT_NEAR(b->longitud, 3.0, 1e-9);   // the object follows
    EXPECT_TRUE(ba_AnyadePata(b, CIERTO, 30));
    EXPECT_NEAR(f->barra.punto[0].despl.dz, -0.25, 1e-9);
    EXPECT_NEAR(b->longitud, 3.3, 1e-9);
}

// A move of the frame bar itself (the axis dimension's edit): the frame bar
// and both polylines follow along the frame; crossing into the next span
// seats the bar there and builds the object again.  Run at 1:1 and 1:50,
// where the move is in drawing units and the frame bar's in metres.
TEST_F(BarraEditada, MoverLaBarraDelPorticoLaLlevaConSuObjeto)
{
    struct Caso {
        int32_t div;
        double dx_m;         // the move, metres
        uint16_t viga;       // the frame bar's span after it
        double dl0;          // its first point's distance in that span
    };
    for (const Caso &c : {Caso{1, 0.5, 0, 0.6}, Caso{50, 0.5, 0, 0.6}, Caso{1, 4.5, 1, 0.6}}) {
        SCOPED_TRACE(c.div);
        SCOPED_TRACE(c.dx_m);
        if (arm != nullptr) arm_Destruir(arm);
        arm = nullptr;
        vig_libera_portico(p);
        p = prueba_portico_crea(2, 4., 0., "P1");
        struct barra *f = anyade(BARRA_POS, 0, {{0.1, 0., -0.55}, {3.9, 0., -0.55}});
        opciones(c.div, (int16_t)(c.div == 1));
        crea();
        barra_dib_t *b = unica(ARM_POS_INFERIOR);
        ASSERT_NE(b, nullptr);
        const double dx = c.dx_m / c.div;
        double x0, y0;
        arr_GetPunto2D(ba_GetPoligonal(b, CIERTO), 0, &x0, &y0);
        const double xtexto = ba_GetTexto(b, txt_NUM_BARRAS)->x;
        const double dv = ba_GetDesplVertical(b);

        ba_Desplaza(b, dx, 0., FALSO);
        EXPECT_TRUE(f->modificada);
        EXPECT_EQ(f->barra.punto[0].viga, c.viga);
        EXPECT_NEAR(f->barra.punto[0].despl.dl, c.dl0, 1e-9);
        EXPECT_NEAR(f->barra.punto[1].despl.dl - f->barra.punto[0].despl.dl, 3.8, 1e-9);
        EXPECT_DOUBLE_EQ(f->barra.punto[0].despl.dz, -0.55);
        double x1, y1;
        arr_GetPunto2D(ba_GetPoligonal(b, CIERTO), 0, &x1, &y1);
        EXPECT_NEAR(x1, x0 + dx, 1e-9);
        EXPECT_NEAR(y1, y0, 1e-9);
        EXPECT_NEAR(ba_GetTexto(b, txt_NUM_BARRAS)->x, xtexto + dx, 1e-9);
        if (c.viga == 0)
            EXPECT_EQ(ba_GetDesplVertical(b), dv);   // moved in place
        else
            EXPECT_EQ(ba_GetDesplVertical(b), 0.);   // built again in its new span
        double ox, oy, ex, ey;
        rec_GetLimites(ba_GetLimites(b, 2), &ox, &oy, &ex, &ey);
        EXPECT_NEAR(ox, x0 + dx, 1e-9);
        EXPECT_NEAR(ex, x0 + dx + 3.8 / c.div, 1e-9);
    }
}

}  // namespace
