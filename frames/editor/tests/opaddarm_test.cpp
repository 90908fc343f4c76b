// Tests of the add-bars option: the kind from the click height, the first
// point snapped onto a level-change limit (the nearer one when both are
// close), the starts outside the frame, the extent in either click order
// and the bar entering a stored frame.
#include "opaddarm.h"

#include <gtest/gtest.h>

#include "barra.h"
#include "dlgport.h"
#include "portico.h"
#include "prueba_dlgport.h"
#include "dgarmdef.h"
#include "vigbarra.h"
#include "vigdatos.h"

namespace {

TEST(AnyadeBarra, TipoPorLaAltura)
{
    struct caso_t {
        double y;
        BOOL cimentacion, negativos;
        int32_t tipo, ext;
    };
    // the beam between levels -0.6 and 0
    const caso_t casos[] = {
        {0.2, FALSO, CIERTO, BARRA_NEG, 0},
        {0.2, FALSO, FALSO, BARRA_MONTAJE, 1},
        {0.2, CIERTO, CIERTO, BARRA_POS, 0},
        {-0.3, FALSO, CIERTO, BARRA_ALMA, vig_PIEL_NORMAL},
        {-0.3, CIERTO, CIERTO, BARRA_ALMA, vig_PIEL_NORMAL},
        {-0.8, FALSO, CIERTO, BARRA_POS, 0},
        {-0.8, CIERTO, CIERTO, BARRA_NEG, 0},
        {-0.8, CIERTO, FALSO, BARRA_MONTAJE, 1},
    };
    for (const caso_t &c : casos) {
        int32_t tipo = -1, ext = -1;
        opadda_TipoBarra(c.y, -0.6, 0.0, c.cimentacion, c.negativos, &tipo, &ext);
        EXPECT_EQ(tipo, c.tipo) << c.y << " " << c.cimentacion;
        EXPECT_EQ(ext, c.ext) << c.y << " " << c.cimentacion;
    }
}

class AnyadeBarraEnPortico : public PruebaEditor {
protected:
    opadda_datos_t o_ = {};
    void limites(double izq, double der)
    {
        o_.xDesnivelIzq = izq;
        o_.xDesnivelDer = der;
        o_.xorg_portico = 0;
        o_.xext_portico = 8;
    }
};

TEST_F(AnyadeBarraEnPortico, PrimerPunto)
{
    struct caso_t {
        const char *que;
        int32_t tipo;
        BOOL pata_org;
        double izq, der, x;
        bool acepta;
        double xorg;
        bool en_izq, en_der;
        int cajas;
    };
    const caso_t casos[] = {
        {"a 5 cm del limite", BARRA_NEG, FALSO, 1.0, 5.0, 1.05, true, 1.0, true, false, 0},
        {"lejos de los limites", BARRA_NEG, FALSO, 1.0, 5.0, 2.5, true, 2.5, false, false, 0},
        {"cerca de los dos: el mas cercano", BARRA_NEG, FALSO, 1.0, 1.15, 1.1, true, 1.15, false, true, 0},
        {"cerca de los dos, empate: el izquierdo", BARRA_NEG, FALSO, 1.0, 1.15, 1.075, true, 1.0, true, false, 0},
        {"superior fuera del portico", BARRA_NEG, FALSO, -1.0, 5.0, -0.5, true, -0.5, false, false, 0},
        {"inferior fuera del portico", BARRA_POS, FALSO, -1.0, 5.0, -0.5, false, -0.5, false, false, 1},
        {"con patilla fuera del portico", BARRA_NEG, CIERTO, -1.0, 5.0, -0.5, false, -0.5, false, false, 1},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        limites(c.izq, c.der);
        o_.tipo = c.tipo;
        cajas_mostradas.clear();
        const BOOL r = opadda_LimitesPrimerPunto(&o_, c.x, c.pata_org, FALSO, 0.3, 0.3, 12);
        EXPECT_EQ(r != FALSO, c.acepta);
        EXPECT_NEAR(o_.xorg, c.xorg, 1e-9);
        EXPECT_EQ(o_.en_limite_org != FALSO, c.en_izq);
        EXPECT_EQ(o_.en_limite_ext != FALSO, c.en_der);
        EXPECT_EQ((int)cajas_mostradas.size(), c.cajas);
    }
    // a bottom bar stops at the level changes; a free top bar does not
    limites(1.0, 5.0);
    o_.tipo = BARRA_POS;
    ASSERT_TRUE(opadda_LimitesPrimerPunto(&o_, 3.0, FALSO, FALSO, 0.3, 0.3, 12));
    EXPECT_NEAR(o_.xmin, 1.0, 1e-9);
    EXPECT_NEAR(o_.xmax, 5.0, 1e-9);
    o_.tipo = BARRA_NEG;
    ASSERT_TRUE(opadda_LimitesPrimerPunto(&o_, 3.0, FALSO, FALSO, 0.3, 0.3, 12));
    EXPECT_NEAR(o_.xmin, -9.0, 1e-9);
    EXPECT_NEAR(o_.xmax, 15.0, 1e-9);
}

TEST_F(AnyadeBarraEnPortico, ExtremoEnCualquierOrdenYPatillaAlLimite)
{
    limites(1.0, 5.0);
    o_.tipo = BARRA_POS;
    ASSERT_TRUE(opadda_LimitesPrimerPunto(&o_, 1.05, FALSO, FALSO, 0.3, 0.25, 12));
    struct caso_t {
        double xorg, xext;
        bool dentro;
        double org, ext, pata_org, pata_ext;
    };
    const caso_t casos[] = {
        {1.0, 3.0, true, 1.0, 3.0, 0.3, 0},   // the start on its limit gets its hook
        {3.0, 1.0, true, 1.0, 3.0, 0.3, 0},   // the clicks in the other order
        {1.0, 4.97, true, 1.0, 5.0, 0.3, 0.25},
        {1.0, 6.5, false, 1.0, 5.0, 0.3, 0.25},   // past xmax: clamped
    };
    for (const caso_t &c : casos) {
        o_.xorg = c.xorg;
        o_.xext = c.xext;
        opadda_extremos_t e;
        EXPECT_EQ(opadda_ExtremosBarra(&o_, FALSO, FALSO, 0.3, 0.25, 12, &e) != FALSO, c.dentro) << c.xext;
        EXPECT_NEAR(e.org, c.org, 1e-9);
        EXPECT_NEAR(e.ext, c.ext, 1e-9);
        EXPECT_NEAR(e.pata_org, c.pata_org, 1e-9);
        EXPECT_NEAR(e.pata_ext, c.pata_ext, 1e-9);
    }
    // the bar's points: hooks up for a bottom bar, the long segment after the origin hook
    opadda_extremos_t e = {1.0, 3.0, 0.3, 0, CIERTO, FALSO};
    struct barra *b = opadda_BarraOrdinaria(&e, BARRA_POS, 0, 2, 1, 0, 0, 0, 0.0, FALSO);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->barra.numPuntos, 3);
    EXPECT_EQ(b->barra.indSegLong, 1);
    EXPECT_NEAR(b->barra.punto[0].despl.dz, 0.3, 1e-12);
    EXPECT_TRUE(b->cota_conocida_org);
    EXPECT_TRUE(b->modificada);
    EXPECT_EQ(b->numBarrasIguales, 2);
    vig_libera_barra(b);
}

TEST_F(AnyadeBarraEnPortico, LaBarraEntraEnElPortico)
{
    // a job with its installed tables and beam series
    obra_t obra{};
    obra_crea(&obra, CIERTO, CIERTO);
    if (obra.nombre != nullptr) cad_libera(obra.nombre);
    obra.nombre = cad_duplica(OBRA_EDITOR);
    dlg_portico_t *d = dlgp_crea(&obra, nullptr, &opc_, nullptr, nullptr, nullptr);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(dlgp_carga_portico(nullptr, d, 1, 1));
    const uint32_t antes = arr_GetNumElementos(d->vig_port->barras);
    o_.dlgp = d;
    limites(0.15, 7.85);
    o_.tipo = BARRA_NEG;
    ASSERT_TRUE(opadda_LimitesPrimerPunto(&o_, 3.0, FALSO, FALSO, 0.3, 0.3, 12));
    // too short for its minimum length
    o_.xext = 3.02;
    cajas_mostradas.clear();
    EXPECT_FALSE(opadda_CreaBarra(&o_));
    EXPECT_EQ(cajas_con(137), 1);
    EXPECT_EQ(arr_GetNumElementos(d->vig_port->barras), antes);
    EXPECT_FALSE(d->guardar);
    // a top bar over both spans, entered right to left
    o_.xext = 1.0;
    o_.xorg = 6.0;
    EXPECT_TRUE(opadda_CreaBarra(&o_));
    ASSERT_EQ(arr_GetNumElementos(d->vig_port->barras), antes + 1);
    const struct barra *b = (const struct barra *)arr_GetPuntero(d->vig_port->barras, antes);
    EXPECT_EQ(b->tipo, BARRA_NEG);
    EXPECT_TRUE(b->modificada);
    double xo = 0, xe = 0;
    vig_x_barra(d->vig_port, b, &xo, &xe);
    EXPECT_NEAR(xo, 1.0, 1e-9);
    EXPECT_NEAR(xe, 6.0, 1e-9);
    EXPECT_TRUE(d->guardar && d->calcular);
    if (o_.armados_defecto != nullptr) armdef_libera(o_.armados_defecto);
    dlgp_destruye(d);
    cad_libera(obra.nombre);   // a job of the test, never named on the drive
    obra.nombre = nullptr;
    obra_libera(&obra);
}

}   // namespace
