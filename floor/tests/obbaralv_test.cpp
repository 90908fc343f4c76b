// Tests of the negative bars of hollow-core floors on small floors worked out
// by hand: rows of 5 m square hollow-core panels between 0.30 m beams,
// pieces laid along x, so that bars run along x and lie at levels (y).
// The bars laid per panel, the groups shared by compatible neighbours and
// their one alignment, NO_AGRUPAR_ALV, the extension to the row's ends, the
// stored form read back, and the panels whose geometry breaks a step.
#include "obbaralv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "alialvpl.h"
#include "alvplapa.h"
#include "cadena.h"
#include "prueba_bytes.h"
#include "prueba_informes.h"
#include "prueba_planta.h"

namespace {

class BarrasAlveoplacas : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        planta();
    }
    void TearDown() override
    {
        unsetenv("NO_AGRUPAR_ALV");
        PruebaPlanta::TearDown();
    }
    // A row of n hollow-core panels (or of the kinds given) of 5 m, x from 0.
    std::vector<panyo_t *> fila(int n, std::vector<int32_t> tipos = {}, double canto_primera = 0.0)
    {
        tipos.resize((size_t)n, PANYO_ALVEOPLACA);
        return fila_de_panyos(n, tipos, canto_primera);
    }
    // An old alignment naming a group of the panel (one bar), as a former
    // run left it.
    grupo_barras_alveoplaca_t *con_alineacion_vieja(panyo_t *pa)
    {
        grupo_barras_alveoplaca_t *g = prueba_grupo_barras(pa, 5);
        alineacion_alveoplaca_t *a = prueba_alineacion_alveoplaca();
        g->alineacion = a;
        a->grupos_barras = arr_Crear(0, elem_PUNTERO, 0);
        arr_AnyadirPuntero(a->grupos_barras, g);
        arr_AnyadirPuntero(alineaciones(), a);
        return g;
    }
    // Pieces laid across the panel from the top down: one outline a level
    // given (a side line along the panel), the last one the bottom side.
    static void piezas(panyo_t *pa, std::vector<double> niveles, uint16_t ancho_placa_mm = 1200)
    {
        alv_panyo_t *alv = prueba_alveoplaca(pa);
        alv->datos_alv.anchos_placa_mm = ancho_placa_mm;
        const double x0 = pa->trozos_viga[0]->apOrg->punto.x + 0.15, x1 = x0 + 4.7;   // its bottom beam
        for (double y : niveles) {
            const punto_t lado[2] = {{x0, y}, {x1, y}};
            const punto_t o{x0, y}, e{x1, y};
            alvplapa_anyade_elemento(alv, &o, &e, ancho_placa_mm / 10, lado, 1);
        }
    }
    static std::vector<double> niveles(const panyo_t *pa)
    {
        std::vector<double> v;
        const alv_panyo_t *alv = pa_datos_alveoplaca(pa);
        for (uint32_t i = 0; i < alvplapa_num_barras(alv); i++) v.push_back(alvplapa_barra(alv, i)->origen.y);
        return v;
    }
    array_t *alineaciones() const { return pl_alineaciones_alveoplacas(pl_); }
    uint32_t num_alineaciones() const { return arr_GetNumElementos(alineaciones()); }
    alineacion_alveoplaca_t *alineacion(uint32_t i) const
    {
        return (alineacion_alveoplaca_t *)arr_GetPuntero(alineaciones(), i);
    }
};

void espera_niveles(const std::vector<double> &v, const std::vector<double> &e)
{
    ASSERT_EQ(v.size(), e.size());
    for (size_t i = 0; i < v.size(); i++) EXPECT_NEAR(v[i], e[i], 1e-9) << i;
}

TEST_F(BarrasAlveoplacas, SinAlveoplacasNoHayAlineaciones)
{
    panyo_cuadrado(PANYO_UNIDIR, 0, 0, 5, 5);
    arr_AnyadirPuntero(alineaciones(), prueba_alineacion_alveoplaca());
    obBarAlv_obtener_barras(pl_, FALSO);
    EXPECT_EQ(num_alineaciones(), 0u);
}

TEST_F(BarrasAlveoplacas, BarrasDeUnPanyoSegunElAnchoDePlaca)
{
    // A 1.20 m band: 1200 mm plates serve 0.40 m a bar, 300 mm plates 0.30 m.
    struct {
        uint16_t ancho_mm;
        std::vector<double> niveles;
        double ancho_m;
        uint16_t referencia;
    } casos[] = {
        {1200, {2.0, 1.6, 1.2}, 0.40, 2},           // 1.20 on the grid
        {300, {2.05, 1.75, 1.45, 1.15}, 0.30, 1},   // 0.05 off it: the first of 1.75 and 1.45
    };
    for (auto &c : casos) {
        panyo_t *pa = fila(1, {}, 0.45)[0];
        piezas(pa, {2.2, 1.0}, c.ancho_mm);
        obBarAlv_obtener_barras(pl_, FALSO);
        const alv_panyo_t *alv = pa_datos_alveoplaca(pa);
        espera_niveles(niveles(pa), c.niveles);
        for (uint32_t i = 0; i < alvplapa_num_barras(alv); i++) {
            const barra_alveoplaca_t *b = alvplapa_barra(alv, i);
            EXPECT_NEAR(b->ancho_m, c.ancho_m, 1e-9);
            EXPECT_NEAR(b->origen.x, -0.15, 1e-9);   // across the panel's outline
            EXPECT_NEAR(b->extremo.x, 5.15, 1e-9);
        }
        // One group of every bar, one alignment from the bar nearest a line of
        // the plate grid among the middle one and its neighbours.
        ASSERT_EQ(alvplapa_num_grupos_barras(alv), 1u);
        const grupo_barras_alveoplaca_t *g = alvplapa_grupo_barras(alv, 0);
        EXPECT_EQ(g->primera_barra, 0);
        EXPECT_EQ(g->num_barras_alveoplaca, c.niveles.size());
        ASSERT_EQ(num_alineaciones(), 1u);
        EXPECT_EQ(g->alineacion, alineacion(0));
        const ali_forj_t *af = &alineacion(0)->ali_forjado;
        EXPECT_EQ(af->tipo_elementos, BARRA_ALV_PANYO);
        EXPECT_NEAR(af->borde_origen.x, -0.15, 1e-9);
        EXPECT_NEAR(af->borde_extremo.x, 5.15, 1e-9);
        EXPECT_NEAR(af->origen.y, c.niveles[g->barra_referencia], 1e-9);
        EXPECT_EQ(g->barra_referencia, c.referencia);
        EXPECT_NEAR(af->valor1_m, 0.45, 1e-9);   // the depths of the beams at the bars' ends
        EXPECT_NEAR(af->valor2_m, 0.0, 1e-9);
        // A second run gives the same bars, freeing the old ones.
        obBarAlv_obtener_barras(pl_, FALSO);
        espera_niveles(niveles(pa), c.niveles);
        EXPECT_EQ(num_alineaciones(), 1u);
        pl_borra(pl_);
        suelta(pl_);
        planta();
    }
}

TEST_F(BarrasAlveoplacas, VecinosCompatiblesCompartenLineasYAlineacion)
{
    struct {
        const char *caso;
        int16_t desnivel;      // of the second panel
        uint8_t capa;          // topping of the second panel
        uint32_t alineaciones;
    } casos[] = {
        {"compatibles", 0, 5, 1},
        {"1 cm mas alto", 1, 5, 2},
        {"otra capa", 0, 6, 2},
    };
    for (auto &c : casos) {
        std::vector<panyo_t *> p = fila(2);
        piezas(p[0], {2.2, 1.0});
        piezas(p[1], {2.2, 1.0});
        p[1]->desnivel = c.desnivel;
        pa_datos_alveoplaca(p[1])->datos_alv.espesor_capa_compresion_cm = c.capa;
        obBarAlv_obtener_barras(pl_, FALSO);
        espera_niveles(niveles(p[0]), {2.0, 1.6, 1.2});
        espera_niveles(niveles(p[1]), {2.0, 1.6, 1.2});
        EXPECT_EQ(num_alineaciones(), c.alineaciones) << c.caso;
        const grupo_barras_alveoplaca_t *g0 = alvplapa_grupo_barras(pa_datos_alveoplaca(p[0]), 0);
        const grupo_barras_alveoplaca_t *g1 = alvplapa_grupo_barras(pa_datos_alveoplaca(p[1]), 0);
        ASSERT_NE(g0, nullptr);
        ASSERT_NE(g1, nullptr);
        if (c.alineaciones == 1) {
            // One alignment across the middle beam, the first panel's group first,
            // reaching the row's ends.
            const alineacion_alveoplaca_t *a = alineacion(0);
            EXPECT_EQ(g0->alineacion, a);
            EXPECT_EQ(g1->alineacion, a);
            ASSERT_EQ(arr_GetNumElementos(a->grupos_barras), 2u);
            EXPECT_EQ(arr_GetPuntero(a->grupos_barras, 0), g0);
            EXPECT_EQ(arr_GetPuntero(a->grupos_barras, 1), g1);
            EXPECT_NEAR(a->ali_forjado.origen.x, -0.15, 1e-9);
            EXPECT_NEAR(a->ali_forjado.extremo.x, 10.15, 1e-9);
            EXPECT_NEAR(a->ali_forjado.borde_origen.x, -0.15, 1e-9);
            EXPECT_NEAR(a->ali_forjado.borde_extremo.x, 10.15, 1e-9);
            // Of the middle bar and its neighbours, the one on a line of the
            // 1.20 m plate grid from the origin.
            EXPECT_NEAR(a->ali_forjado.origen.y, 1.2, 1e-9);
        } else {
            EXPECT_NE(g0->alineacion, g1->alineacion) << c.caso;
            EXPECT_NEAR(g0->alineacion->ali_forjado.extremo.x, 5.15, 1e-9) << c.caso;
        }
        pl_borra(pl_);
        suelta(pl_);
        planta();
    }
}

// Thin bands where the panels' borders nearly meet go; the rest is shared
// by the row's panels in three bar levels.
TEST_F(BarrasAlveoplacas, LasBandasDelgadasSeQuitan)
{
    struct caso_t {
        const char *nombre;
        std::vector<std::vector<double>> piezas;   // levels of each panel's pieces, top down
        double arriba, abajo;                      // the band shared
        int informes;                              // of the bands gone, 0.02 m or more
        uint32_t grupos;                           // of the alignment
    } casos[] = {
        // The second panel's pieces end 4 mm above the first's: the first
        // panel's band below that border is 0.004 m and goes.
        {"una banda", {{2.2, 1.0}, {2.2, 1.004}}, 2.2, 1.004, 0, 2},
        // The middle panel's neighbours end 5 and 10 mm inside it at the
        // bottom and at the top: four bands of 5 mm in that panel, 0.02 m in
        // all, go with a report; the band between 1.01 and 2.19 is shared.
        {"varias bandas", {{2.195, 1.005}, {2.2, 1.0}, {2.19, 1.01}}, 2.19, 1.01, 1, 3},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.nombre);
        std::vector<panyo_t *> p = fila((int)c.piezas.size());
        for (size_t i = 0; i < p.size(); i++) piezas(p[i], c.piezas[i]);
        ignora_informes();
        obBarAlv_obtener_barras(pl_, FALSO);
        EXPECT_EQ(informes("ES_MENOR(eliminado, .02)"), c.informes);
        const double b = (c.arriba - c.abajo) / 3;
        for (panyo_t *pa : p) {
            espera_niveles(niveles(pa), {c.arriba - b / 2, c.arriba - 1.5 * b, c.arriba - 2.5 * b});
            EXPECT_EQ(alvplapa_num_grupos_barras(pa_datos_alveoplaca(pa)), 1u);
        }
        ASSERT_EQ(num_alineaciones(), 1u);
        EXPECT_EQ(arr_GetNumElementos(alineacion(0)->grupos_barras), c.grupos);
        pl_borra(pl_);
        suelta(pl_);
        planta();
    }
}

TEST_F(BarrasAlveoplacas, SeExtiendeHastaElBordeDeLaLosaQueLaContinua)
{
    // A solid slab of 0.30 m at the floor's level holds the bars' level (the
    // topping's 1.5 cm below it); a hollow-core panel without topping does not.
    struct {
        int32_t tipo;
        uint8_t capa;   // of the first panel
        double borde_extremo;
    } casos[] = {
        {PANYO_LOSA, 5, 10.15},
        {PANYO_LOSA, 0, 5.15},
    };
    for (auto &c : casos) {
        std::vector<panyo_t *> p = fila(2, {PANYO_ALVEOPLACA, c.tipo});
        piezas(p[0], {2.2, 1.0});
        pa_datos_alveoplaca(p[0])->datos_alv.espesor_capa_compresion_cm = c.capa;
        obBarAlv_obtener_barras(pl_, FALSO);
        ASSERT_EQ(num_alineaciones(), 1u);
        const ali_forj_t *af = &alineacion(0)->ali_forjado;
        EXPECT_NEAR(af->extremo.x, 5.15, 1e-9);   // the panel's own end
        EXPECT_NEAR(af->borde_origen.x, -0.15, 1e-9);
        EXPECT_NEAR(af->borde_extremo.x, c.borde_extremo, 1e-9) << (int)c.capa;
        pl_borra(pl_);
        suelta(pl_);
        planta();
    }
}

TEST_F(BarrasAlveoplacas, SinAgruparCadaBarraEsUnGrupo)
{
    for (bool agrupar : {true, false}) {
        if (!agrupar) setenv("NO_AGRUPAR_ALV", "1", 1);
        std::vector<panyo_t *> p = fila(2);
        piezas(p[0], {2.2, 1.0});
        piezas(p[1], {2.2, 1.0});
        obBarAlv_obtener_barras(pl_, FALSO);
        const alv_panyo_t *a0 = pa_datos_alveoplaca(p[0]);
        EXPECT_EQ(alvplapa_num_barras(a0), 3u);
        EXPECT_EQ(alvplapa_num_grupos_barras(a0), agrupar ? 1u : 3u);
        EXPECT_EQ(num_alineaciones(), agrupar ? 1u : 3u);
        for (uint32_t i = 0; i < alvplapa_num_grupos_barras(a0); i++) {
            const grupo_barras_alveoplaca_t *g = alvplapa_grupo_barras(a0, i);
            EXPECT_EQ(arr_GetNumElementos(g->alineacion->grupos_barras), 2u);   // still across both panels
            if (!agrupar) {
                EXPECT_EQ(g->num_barras_alveoplaca, 1);
                EXPECT_EQ(g->primera_barra, i);
            }
        }
        pl_borra(pl_);
        suelta(pl_);
        planta();
    }
}

TEST_F(BarrasAlveoplacas, GuardadoYLeidoDeNuevo)
{
    std::vector<panyo_t *> p = fila(2);
    piezas(p[0], {2.2, 1.0});
    piezas(p[1], {2.2, 1.0});
    obBarAlv_obtener_barras(pl_, FALSO);
    // The bars of the first panel as its block stores them.
    const alv_panyo_t *a0 = pa_datos_alveoplaca(p[0]);
    Bytes e;
    e.v<uint32_t>(3);
    const double b = (2.2 - 1.0) / 3;   // the width a bar serves
    for (int k = 0; k < 3; k++) {
        const barra_alveoplaca_t *x = alvplapa_barra(a0, (uint32_t)k);
        EXPECT_NEAR(x->origen.x, -0.15, 1e-9);
        EXPECT_NEAR(x->extremo.x, 5.15, 1e-9);
        EXPECT_NEAR(x->origen.y, 2.2 - b / 2 - k * b, 1e-9);
        e.p(x->origen.x, x->origen.y).p(x->extremo.x, x->extremo.y).v(b).v<uint16_t>(0).v<uint32_t>(0);
    }
    e.v<uint8_t>(1).v<uint32_t>(1).v<uint16_t>(3).v<uint16_t>(0).v<uint16_t>(2);
    e.v(0.0).v(0.0).v(0.0).v(0.0).v(0.0).v<uint8_t>(0).v<int32_t>(0);
    const std::string bloque = escribe([&](FILE *f) { EXPECT_TRUE(alvplapa_binario((alv_panyo_t *)a0, f, CIERTO)); });
    ASSERT_GE(bloque.size(), e.b.size() + 1);
    EXPECT_EQ(bloque.substr(bloque.size() - e.b.size()), e.b);
    EXPECT_EQ(bloque[bloque.size() - e.b.size() - 1], '\1');   // the record has bars
    // The floor's alignments: the two groups by their panels' places.
    const std::string s =
        escribe([&](FILE *f) { EXPECT_TRUE(alialvpl_binario_array(alineaciones(), pl_->panyos, f, CIERTO)); });
    Bytes grupos;
    grupos.v<uint8_t>(1).v<uint32_t>(2).v<uint16_t>(1).v<uint32_t>(0).v<uint16_t>(2).v<uint32_t>(0);
    EXPECT_EQ(s.substr(s.size() - grupos.b.size()), grupos.b);
    // Read back into the floor, written again: the same bytes.
    grupo_barras_alveoplaca_t *g0 = alvplapa_grupo_barras(a0, 0);
    arr_ReducirPunteros(alineaciones(), 0, alialvpl_libera);
    g0->alineacion = alvplapa_grupo_barras(pa_datos_alveoplaca(p[1]), 0)->alineacion = NULL;
    FILE *f = fichero_de(s);
    ASSERT_TRUE(alialvpl_binario_array(alineaciones(), pl_->panyos, f, FALSO));
    fclose(f);
    EXPECT_EQ(g0->alineacion, alineacion(0));
    EXPECT_EQ(escribe([&](FILE *g) { EXPECT_TRUE(alialvpl_binario_array(alineaciones(), pl_->panyos, g, CIERTO)); }), s);
}

TEST_F(BarrasAlveoplacas, UnPanyoRotoSeQuedaSinBarrasYLosDemasLasTienen)
{
    // The middle outline of the second panel lies beyond its outline: its
    // border line cuts nothing.
    std::vector<panyo_t *> p = fila(2);
    piezas(p[0], {2.2, 1.0});
    piezas(p[1], {2.2, 7.0, 1.0});
    con_alineacion_vieja(p[1]);   // freed with the panel's old bars
    ignora_informes();
    obBarAlv_obtener_barras(pl_, FALSO);
    EXPECT_EQ(informes("l_longitud(lord) > 1 (pa\xA4o 2)"), 1);
    EXPECT_EQ(alvplapa_num_barras(pa_datos_alveoplaca(p[1])), 0u);
    EXPECT_EQ(alvplapa_num_grupos_barras(pa_datos_alveoplaca(p[1])), 0u);
    espera_niveles(niveles(p[0]), {2.0, 1.6, 1.2});
    ASSERT_EQ(num_alineaciones(), 1u);
    EXPECT_EQ(arr_GetNumElementos(alineacion(0)->grupos_barras), 1u);
}

TEST_F(BarrasAlveoplacas, UnPanyoSinPiezasNoGuardaSuAlineacionVieja)
{
    std::vector<panyo_t *> p = fila(2);
    piezas(p[0], {2.2, 1.0});
    grupo_barras_alveoplaca_t *viejo = con_alineacion_vieja(p[1]);   // no pieces
    obBarAlv_obtener_barras(pl_, FALSO);
    EXPECT_EQ(viejo->alineacion, nullptr);   // the old alignment is gone
    EXPECT_EQ(num_alineaciones(), 1u);
}

// The middle beam of two panels between two columns: the bars still run
// across it into the neighbour.
TEST_F(BarrasAlveoplacas, ApoyoEntrePilares)
{
    bigpilar_t *p0 = pilar_de_obra(5, 0, 0.3), *p1 = pilar_de_obra(5, 5, 0.3);
    apoyo_t *a0 = apoyo(APO_VIGA, 0, 0), *a1 = apoyo(APO_VIGA, 0, 5), *a2 = apoyo(APO_VIGA, 10, 0),
            *a3 = apoyo(APO_VIGA, 10, 5);
    viga_t *inf0 = viga(VPLANA, 0.3, {a0, p0}), *inf1 = viga(VPLANA, 0.3, {p0, a2});
    viga_t *sup0 = viga(VPLANA, 0.3, {p1, a1}), *sup1 = viga(VPLANA, 0.3, {a3, p1});
    viga_t *izq = viga(VPLANA, 0.3, {a0, a1}), *medio = viga(VPLANA, 0.3, {p0, p1}), *der = viga(VPLANA, 0.3, {a2, a3});
    panyo_t *pa0 = panyo(PANYO_ALVEOPLACA, {{inf0->trozos_viga[0], LADO_TRV_DER},
                                            {medio->trozos_viga[0], LADO_TRV_DER},
                                            {sup0->trozos_viga[0], LADO_TRV_DER},
                                            {izq->trozos_viga[0], LADO_TRV_IZQ}});
    panyo_t *pa1 = panyo(PANYO_ALVEOPLACA, {{inf1->trozos_viga[0], LADO_TRV_DER},
                                            {der->trozos_viga[0], LADO_TRV_DER},
                                            {sup1->trozos_viga[0], LADO_TRV_DER},
                                            {medio->trozos_viga[0], LADO_TRV_IZQ}});
    for (panyo_t *pa : {pa0, pa1}) {
        pa->alto = 30;
        ASSERT_TRUE(pa_rehace_recs(pa, pl_));
        piezas(pa, {2.2, 1.0});
    }
    obBarAlv_obtener_barras(pl_, FALSO);
    espera_niveles(niveles(pa0), {2.0, 1.6, 1.2});
    espera_niveles(niveles(pa1), {2.0, 1.6, 1.2});
    ASSERT_EQ(num_alineaciones(), 1u);
    EXPECT_EQ(arr_GetNumElementos(alineacion(0)->grupos_barras), 2u);
    EXPECT_NEAR(alineacion(0)->ali_forjado.borde_extremo.x, 10.15, 1e-9);
}

TEST(TextoDeBarrasNoExtendidas, SeCierraPasadosLos300Caracteres)
{
    std::string t;
    const punto_t o{1.234, -0.5}, e{10.005, 2};
    obBarAlv_anyade_barra_no_extendida(&t, &o, &e);
    EXPECT_EQ(t, "(1.23, -0.50) - (10.01, 2.00)");
    obBarAlv_anyade_barra_no_extendida(&t, &o, &e);
    EXPECT_EQ(t, "(1.23, -0.50) - (10.01, 2.00), (1.23, -0.50) - (10.01, 2.00)");
    // Entries of 29 characters and 2 of separator: the tenth passes 300.
    for (int i = 0; i < 20; i++) obBarAlv_anyade_barra_no_extendida(&t, &o, &e);
    ASSERT_GT(t.size(), 300u);
    EXPECT_EQ(t.size(), 10 * 29 + 9 * 2 + 5u);
    EXPECT_EQ(t.substr(t.size() - 5), ", ...");
}

}  // namespace
