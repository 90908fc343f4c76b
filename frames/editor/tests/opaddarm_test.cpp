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
#include "cursores.h"
#include "datmater.h"
#include "dgarmdef.h"
#include "p_armado.h"
#include "p_despba.h"
#include "vigbarra.h"
#include "vigdatos.h"
#include "prueba_portico.h"
#include <filesystem>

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
    // The editor's record over frame 1 of group 1 of the job, the option's
    // first point of a top bar at x taken (level changes at 0.15 and 7.85).
    dlg_portico_t *carga_superior(obra_t *obra, opc_portico_t *opc, double x, uint16_t serie = 0)
    {
        dlg_portico_t *d = dlgp_crea(obra, nullptr, opc, nullptr, nullptr, nullptr);
        if (d == nullptr) return nullptr;
        if (!dlgp_carga_portico(nullptr, d, 1, 1)) {
            dlgp_destruye(d);
            return nullptr;
        }
        for (uint16_t i = 0; serie != 0 && i < d->vig_port->numVigas; i++) d->vig_port->tramo[i].indSerieViga = serie;
        o_.dlgp = d;
        limites(0.15, 7.85);
        o_.tipo = BARRA_NEG;
        EXPECT_TRUE(opadda_LimitesPrimerPunto(&o_, x, FALSO, FALSO, 0.3, 0.3, 12));
        return d;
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
    obra_con_series(&obra);
    dlg_portico_t *d = carga_superior(&obra, &opc_, 3.0);
    ASSERT_NE(d, nullptr);
    const uint32_t antes = arr_GetNumElementos(d->vig_port->barras);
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
    suelta_obra(&obra);
}

// The bars added to a stored frame of two 4 m spans, each table row from a
// first point and a second one: web bars becoming skin bars or clips, a
// bottom bar over a change of depth, and the new bar's object in its schedule.
TEST_F(AnyadeBarraEnPortico, PielGrampoNivelYObjetoEnSuDespiece)
{
    copia_planos();
    obra_t obra{};
    obra_con_series(&obra);
    opc_portico_t opc = {};
    dlgp_opciones_editor(&opc);
    struct caso_t {
        const char *que;
        int32_t tipo;
        double izq, der;   // level-change limits
        double x1, x2;
        double canto1;     // depth of span 1 (0: as stored)
        bool anyade;
        int32_t ext;       // extended kind added
        uint16_t puntos;
        int texto;         // the refusal's text
    };
    const caso_t casos[] = {
        {"piel de eje a eje", BARRA_ALMA, 0.03, 3.97, 0.05, 3.95, 0, true, vig_PIEL_NORMAL, 2, 0},
        {"piel de un eje a medio tramo: grampo", BARRA_ALMA, 0.03, 3.97, 0.05, 1.5, 0, true, vig_PIEL_GRAMPO, 4, 0},
        {"grampo que no cuelga de su limite", BARRA_ALMA, -1.0, 3.97, 0.0, 1.5, 0, false, 0, 0, 163},
        {"inferior sobre un cambio de canto", BARRA_POS, 0.03, 7.97, 1.0, 7.95, 0.9, false, 0, 0, 148},
        {"inferior en un tramo", BARRA_POS, 0.03, 3.97, 1.0, 3.0, 0.9, true, 0, 2, 0},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        dlg_portico_t *d = dlgp_crea(&obra, nullptr, &opc, nullptr, nullptr, nullptr);
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(dlgp_carga_portico(nullptr, d, 1, 1));
        struct portico *p = d->vig_port;
        ASSERT_EQ(p->numVigas, 2);
        if (c.canto1 > 0) p->tramo[1].datosTNormal.origen.alto = p->tramo[1].datosTNormal.extremo.alto = c.canto1;
        // no web bar yet in span 0
        for (uint32_t i = arr_GetNumElementos(p->barras); i-- > 0;)
            if (((const struct barra *)arr_GetPuntero(p->barras, i))->tipo == BARRA_ALMA) {
                vig_libera_barra((struct barra *)arr_GetPuntero(p->barras, i));
                arr_BorrarPuntero(p->barras, i);
            }
        array_t *vertices = arr_Crear(0, elem_PUNTO2D, 0);
        for (int i = 0; i <= 2; i++) arr_AnyadirPunto2D(vertices, 4. * i, 0.);
        armado_portico_t *arm = arm_Crear(p, vertices, &opc, nullptr, -1., 1.);
        despiece_t *desp = arm_GetDespiece(arm, arm_PosicionBarra(c.tipo, FALSO));
        const uint32_t en_despiece = desp_GetNumBarras(desp);
        const uint32_t antes = arr_GetNumElementos(p->barras);
        opadda_datos_t o = {};
        o.dlgp = d;
        o.armado_fijo = arm;
        o.tipo = c.tipo;
        o.tipo_extendido = c.tipo == BARRA_ALMA ? vig_PIEL_NORMAL : 0;
        o.xDesnivelIzq = c.izq;
        o.xDesnivelDer = c.der;
        o.xorg_portico = 0;
        o.xext_portico = 8;
        ASSERT_TRUE(opadda_LimitesPrimerPunto(&o, c.x1, FALSO, FALSO, 0.3, 0.3, 12));
        o.xext = c.x2;
        cajas_mostradas.clear();
        EXPECT_EQ(opadda_CreaBarra(&o) != FALSO, c.anyade);
        if (c.texto != 0) {
            EXPECT_EQ(cajas_con((uint16_t)c.texto), 1);
        }
        EXPECT_EQ(arr_GetNumElementos(p->barras), antes + (c.anyade ? 1 : 0));
        EXPECT_EQ(desp_GetNumBarras(desp), en_despiece + (c.anyade ? 1 : 0));
        EXPECT_EQ(d->guardar != FALSO, c.anyade);
        if (c.anyade) {
            const struct barra *b = (const struct barra *)arr_GetPuntero(p->barras, antes);
            EXPECT_EQ(b->tipo, c.tipo);
            EXPECT_EQ(b->tipo_extendido, c.ext);
            EXPECT_EQ(b->barra.numPuntos, c.puntos);
            EXPECT_EQ(ba_GetBarraPort(desp_GetBarra(desp, en_despiece)), b);
        }
        // the rubber band: past xmax the cursor says the end is held back
        opadda_DibujaBarra(&o, nullptr, 50.0);
        EXPECT_EQ(cur_Actual(), 21);
        opadda_DibujaBarra(&o, nullptr, (c.x1 + c.x2) / 2);
        EXPECT_EQ(cur_Actual(), 20);
        arm_Destruir(arm);
        arr_Destruir(vertices);
        if (o.armados_defecto != nullptr) armdef_libera(o.armados_defecto);
        dlgp_destruye(d);
    }
    port_libera_opciones(&opc);
    suelta_obra(&obra);
}

// A frame of beam series 2 whose top bars are of another steel: the bar
// added takes that series and its steel, not series 0's.
TEST_F(AnyadeBarraEnPortico, LaSerieDelTramoDaElAcero)
{
    ASSERT_GE(DatMater.numAceros, 2);
    obra_t obra{};
    obra_con_series(&obra);
    const lista_series_vigas_t propias = obra.datosRes.VigasNormales;
    serie_vigas_t series[3] = {propias.serie[0], propias.serie[0], propias.serie[0]};
    for (serie_vigas_t &sv : series)
        for (material_t *m : {&sv.acero_pos_vigas, &sv.acero_neg_vigas, &sv.acero_montaje_vigas, &sv.acero_alma_vigas,
                              &sv.acero_estr_vigas})
            *m = {MAT_ACERO, 0, NULL, DatMater.acero[0].serie};
    series[2].acero_neg_vigas = {MAT_ACERO, 1, NULL, DatMater.acero[1].serie};
    obra.datosRes.VigasNormales = {3, series};
    opc_portico_t opc = {};
    dlgp_opciones_editor(&opc);
    dlg_portico_t *d = carga_superior(&obra, &opc, 1.0, 2);
    ASSERT_NE(d, nullptr);
    const uint32_t antes = arr_GetNumElementos(d->vig_port->barras);
    o_.xext = 3.0;
    EXPECT_TRUE(opadda_CreaBarra(&o_));
    ASSERT_EQ(arr_GetNumElementos(d->vig_port->barras), antes + 1);
    const struct barra *b = (const struct barra *)arr_GetPuntero(d->vig_port->barras, antes);
    EXPECT_EQ(b->indSerieVigas, 2);
    EXPECT_EQ(b->barra.indAcero, 1);
    if (o_.armados_defecto != nullptr) armdef_libera(o_.armados_defecto);
    dlgp_destruye(d);
    port_libera_opciones(&opc);
    obra.datosRes.VigasNormales = propias;
    suelta_obra(&obra);
}

TEST(PuntosGrampo, CuelgaDeSuExtremoConLasPiernasAlolargoDelPortico)
{
    struct portico *p = prueba_portico_crea(2, 4.0, 0.0, "P1");
    ASSERT_NE(p, nullptr);
    const double canto = p->tramo[0].datosTNormal.origen.alto;
    struct caso_t {
        BOOL desde_org;
        double pie, fin;
    };
    // from 0.03 to 1.03, 16 mm bars, 0.2 across
    const caso_t casos[] = {{CIERTO, 0.038, 1.038}, {FALSO, 1.022, 0.022}};
    for (const caso_t &c : casos) {
        struct punto q[4];
        ASSERT_TRUE(opadda_PuntosGrampo(p, 0, 0.03, 1.03, 0.2, 0.016, c.desde_org, 5, q));
        const double dl[4] = {c.fin, c.pie, c.pie, c.fin}, dt[4] = {0.1, 0.1, -0.1, -0.1};
        for (int k = 0; k < 4; k++) {
            EXPECT_NEAR(q[k].despl.dl, dl[k], 1e-9) << k;
            EXPECT_NEAR(q[k].despl.dt, dt[k], 1e-9) << k;
            EXPECT_NEAR(q[k].despl.dz, 0.05 - canto, 1e-9) << k;
        }
    }
    vig_libera_portico(p);
}

}   // namespace
