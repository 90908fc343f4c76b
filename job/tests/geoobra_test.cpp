// Tests of the shear walls and ducts of the job: the validity check of a
// type, types replaced and deleted with their used walls, the floor and
// group ranges of a type's leg widths, the used wall's box and labels, the
// duct geometry and the default duct.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "cotpant.h"
#include "cpant.h"
#include "geoobra.h"
#include "obra_fixture.h"
#include "obracond.h"
#include "obrapil.h"
#include "obrapunt.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

const double L_XY[3][2] = {{0, 0}, {2, 0}, {2, 3}};
const uint16_t L_TRAMOS[2][2] = {{0, 1}, {1, 2}};

}  // namespace

class ObraPantallas : public PruebaObra {
protected:
    ObraPantallas() : PruebaObra("geoobra (ENTPIL2)") {}
    void SetUp() override
    {
        PruebaObra::SetUp();
        // Groups 1 and 3 of one floor, group 2 of four: floors 1 | 2-5 | 6.
        prueba_obra_grupos(&o, {1, 4, 1});
        o.datosPlanosEstr->numPlanosCargasCim = 1;
        for (int i = 0; i < 6; i++) prueba_anyade_punto(o.puntos, 10.0 * i, 0.0);
    }
    void TearDown() override
    {
        INVARIANTES(o);
        obra_libera(&o);
        PruebaObra::TearDown();
    }
    // A new type named nombre from gpi to gpf, L-shaped unless given.
    void tipo(geo_t *g, const char *nombre, uint16_t gpi, uint16_t gpf, uint16_t izq = 150, uint16_t der = 100,
              const double (*xy)[2] = L_XY, uint16_t puntos = 3, const uint16_t (*tramos)[2] = L_TRAMOS,
              uint16_t numTramos = 2)
    {
        void *d = NULL;
        cpant_crea_pantalla(&d, &o);
        pantalla_t *p = (pantalla_t *)d;
        cad_libera(p->nombre);
        p->nombre = cad_duplica(nombre);
        p->gpi = gpi;
        p->gpf = gpf;
        obra_plantas_de_grupos(&o, gpi, gpf, &p->primeraPlanta, &p->numPlantas);
        prueba_geo_pantalla(g, xy, puntos, tramos, numTramos, izq, der, p);
    }
    uint16_t pon_tipo(const char *nombre, uint16_t gpi, uint16_t gpf)
    {
        geo_t g;
        tipo(&g, nombre, gpi, gpf);
        EXPECT_TRUE(geo_pantalla_valida(&g, o.pantallas->numGeoTipo, o.pantallas, &o, CIERTO));
        uint16_t n = o.pantallas->numGeoTipo;
        geo_pon_tipo(o.pantallas, n, &g, &o);
        return n;
    }
    uint16_t usa(uint16_t t, uint16_t punto, const char *ref = nullptr)
    {
        geoUsada_t u;
        obra_pantusada_defecto(&o, &u);
        u.geoTipo = t;
        if (ref != nullptr) {
            cad_libera(u.pantUsada.ref);
            u.pantUsada.ref = cad_duplica(ref);
        }
        uint16_t i = obra_inserta_pantusada(&o, &u, punto);
        obra_libera_geousada(&o, &u);
        return i;
    }
    std::vector<uint16_t> izq(uint16_t t, uint16_t tramo)
    {
        const anchos_t *a = (const anchos_t *)o.pantallas->geoTipo[t].SegBase.lista[tramo].datos;
        return std::vector<uint16_t>(a->anchoIzq, a->anchoIzq + a->numPlantas);
    }
    obra_t o;
};

TEST_F(ObraPantallas, UnTipoNuevoLlegaAlGrupoMasAltoDeUnaPlanta)
{
    void *d = NULL;
    EXPECT_TRUE(cpant_crea_pantalla(&d, &o));
    pantalla_t *p = (pantalla_t *)d;
    EXPECT_EQ(p->gpi, 0);
    EXPECT_EQ(p->gpf, 3);
    EXPECT_EQ(p->numPlantas, 6);
    EXPECT_STREQ(p->nombre, "");
    cpant_libera_pantalla(d);
    cpant_crea_pantalla(&d, NULL);
    EXPECT_EQ(((pantalla_t *)d)->gpf, 0);
    cpant_libera_pantalla(d);
}

TEST_F(ObraPantallas, ValidezDeUnTipo)
{
    pon_tipo("M1", 0, 1);
    const double dos_L[6][2] = {{0, 0}, {1, 0}, {1, 1}, {5, 5}, {6, 5}, {6, 6}};
    const uint16_t dos_tramos[4][2] = {{0, 1}, {1, 2}, {3, 4}, {4, 5}};
    const double suelto[3][2] = {{0, 0}, {1, 0}, {7, 7}};
    const uint16_t un_tramo[1][2] = {{0, 1}};
    const double largo[2][2] = {{0, 0}, {10, 0}};
    struct Caso {
        const char *nombre;
        uint16_t gpi, gpf;
        const double (*xy)[2];
        uint16_t puntos;
        const uint16_t (*tramos)[2];
        uint16_t numTramos;
        BOOL niveles;
        double altura;
        BOOL valido;
        const char *aviso;
    } casos[] = {
        {"", 0, 1, L_XY, 3, L_TRAMOS, 2, FALSO, 0, FALSO, "sin nombre"},
        {"M1", 0, 1, L_XY, 3, L_TRAMOS, 2, FALSO, 0, FALSO, "mismo nombre"},
        {"m1", 0, 1, L_XY, 3, L_TRAMOS, 2, FALSO, 0, CIERTO, nullptr},   // another case is another name
        {"M2", 0, 1, L_XY, 3, L_TRAMOS, 0, FALSO, 0, FALSO, "ningun tramo"},
        {"M2", 0, 1, suelto, 3, un_tramo, 1, FALSO, 0, FALSO, "no esta en ningun tramo"},
        {"M2", 0, 2, L_XY, 3, L_TRAMOS, 2, FALSO, 0, FALSO, nullptr},    // top group of four floors
        {"M2", 2, 3, L_XY, 3, L_TRAMOS, 2, FALSO, 0, FALSO, nullptr},    // base group of four floors
        {"M2", 1, 1, L_XY, 3, L_TRAMOS, 2, FALSO, 0, FALSO, nullptr},
        {"M2", 0, 4, L_XY, 3, L_TRAMOS, 2, FALSO, 0, FALSO, nullptr},
        {"M2", 0, 1, dos_L, 6, dos_tramos, 4, FALSO, 0, FALSO, "no estan todos unidos"},
        {"M2", 0, 1, largo, 2, un_tramo, 1, CIERTO, 5.05, CIERTO, nullptr},   // floor(50.5) = 50
        {"M2", 0, 1, largo, 2, un_tramo, 1, CIERTO, 5.1, FALSO, "supera 50 en la pantalla M2, Planta 1: 51"},
        {"M2", 0, 1, largo, 2, un_tramo, 1, FALSO, 5.1, CIERTO, nullptr},     // levels not computed
    };
    int n = 0;
    for (const Caso &c : casos) {
        geo_t g;
        tipo(&g, c.nombre, 0, 1, 100, 100, c.xy, c.puntos, c.tramos, c.numTramos);
        pantalla_t *p = geo_pantalla(&g);
        p->gpi = c.gpi;
        p->gpf = c.gpf;
        g.nivelesCalculados = c.niveles;
        if (c.altura > 0) o.planta[0].altura = c.altura;
        BOOL r = FALSO;
        std::vector<std::string> avisos = prueba_informes([&] { r = geo_pantalla_valida(&g, 1, o.pantallas, &o, CIERTO); });
        EXPECT_EQ(r, c.valido) << n;
        ASSERT_EQ(avisos.size(), c.aviso != nullptr ? 1u : 0u) << n;
        if (c.aviso != nullptr) {
            EXPECT_NE(avisos[0].find(c.aviso), std::string::npos) << avisos[0];
        }
        // Silent, and its own slot is not compared with itself.
        if (strcmp(c.nombre, "M1") == 0) {
            EXPECT_TRUE(prueba_informes([&] { r = geo_pantalla_valida(&g, 0, o.pantallas, &o, FALSO); }).empty());
            EXPECT_TRUE(r);
        }
        cotpant_libera_cotas(&g);
        n++;
    }
    o.planta[0].altura = 3.0;
    obra_actualiza_niveles(&o);
}

TEST_F(ObraPantallas, BorrarUnTipoBorraSusPantallasYRenumeraLasOtras)
{
    pon_tipo("A", 0, 1);
    pon_tipo("B", 0, 3);
    pon_tipo("C", 1, 3);
    usa(0, 0, "W1");
    usa(2, 1, "W2");
    usa(1, 2, "W3");
    usa(2, 3, "W4");
    INVARIANTES(o);
    EXPECT_EQ(ip_num_pantalla_esta_en_grupo(&o, 0, 0), PANT_PRIMER_GRUPO);
    EXPECT_EQ(ip_num_pantalla_esta_en_grupo(&o, 0, 1), PANT_ULTIMO_GRUPO);
    EXPECT_EQ(ip_num_pantalla_esta_en_grupo(&o, 0, 2), PANT_NO_EXISTE);
    EXPECT_EQ(ip_num_pantalla_esta_en_grupo(&o, 2, 2), PANT_INTERMEDIA);
    EXPECT_FALSE(obra_referencia_valida(&o, "W3", CIERTO, -1));   // a column may not take a wall's name
    // Default references skip the walls' too.
    geoUsada_t d;
    obra_pantusada_defecto(&o, &d);
    EXPECT_STREQ(d.pantUsada.ref, "W5");
    EXPECT_EQ(d.geoTipo, 2);
    EXPECT_EQ(d.pantUsada.numDesplRotulos, 1);
    EXPECT_EQ(d.pantUsada.desplRotulos[0][4], -1.01);
    obra_libera_geousada(&o, &d);
    pilar_t p;
    obra_pilar_defecto(&o, &p);
    EXPECT_STREQ(p.ref, "W5");   // from the first wall's reference when the job has no column
    obra_libera_pilar(&p, NULL);
    obra_borra_tipo_pantalla(&o, 1);
    INVARIANTES(o);
    ASSERT_EQ(o.pantallas->numGeoTipo, 2);
    ASSERT_EQ(o.pantallas->numGeoUsadas, 3);
    EXPECT_EQ(o.pantallas->geoUsada[1].geoTipo, 1);
    EXPECT_STREQ(geo_pantalla_usada(o.pantallas, 1)->nombre, "C");
    EXPECT_STREQ(o.pantallas->geoUsada[2].pantUsada.ref, "W4");
    // The moved type still finds its own points.
    const geo_t *g = &o.pantallas->geoTipo[1];
    EXPECT_EQ(g->SegBase.puntos, &g->PunBase);
    EXPECT_EQ(o.pantallas->geoUsada[2].pantUsada.punto, 2);   // point 2 of W3 released
    // Replacing type 0 (on the foundation) by one from group 1 turns its walls to 'A'.
    geo_t n;
    tipo(&n, "A2", 1, 3);
    geo_pon_tipo(o.pantallas, 0, &n, &o);
    EXPECT_EQ(o.pantallas->geoUsada[0].pantUsada.cimentacion_o_apeo, 'A');
    cota_cambia_rango(o.pantallas->geoUsada[0].pantUsada.punto, 0, 1, 1, 3, o.puntos);
    INVARIANTES(o);
}

TEST_F(ObraPantallas, AnchosQueSiguenALasPlantasYALosGrupos)
{
    uint16_t t = pon_tipo("A", 1, 3);   // floors 2 to 6: five
    pantalla_t *p = geo_pantalla_tipo(o.pantallas, t);
    anchos_t *a = (anchos_t *)o.pantallas->geoTipo[t].SegBase.lista[0].datos;
    for (uint16_t k = 0; k < 5; k++) a->anchoIzq[k] = (uint16_t)(300 - 10 * k);
    cota_segs_t *s = &o.pantallas->geoTipo[t].SegBase;
    cpant_inserta_planta(p, s, 1);   // at index P: one floor more, the first doubled
    EXPECT_EQ(p->primeraPlanta, 1);
    EXPECT_EQ(izq(t, 0), (std::vector<uint16_t>{300, 300, 290, 280, 270, 260}));
    cpant_inserta_planta(p, s, 0);   // below the wall: it moves up
    EXPECT_EQ(p->primeraPlanta, 2);
    cpant_borra_planta(p, s, 1);     // below: moves down
    EXPECT_EQ(p->primeraPlanta, 1);
    cpant_borra_planta(p, s, 3);     // floor P + 2: entry 1 goes
    EXPECT_EQ(izq(t, 0), (std::vector<uint16_t>{300, 290, 280, 270, 260}));
    cpant_borra_planta(p, s, 1);     // floor P: the first goes
    EXPECT_EQ(izq(t, 0), (std::vector<uint16_t>{290, 280, 270, 260}));
    EXPECT_EQ(izq(t, 1).size(), 4u);
    cpant_inserta_planta(p, s, 1);
    // Back to the job's floors: five, as groups 2 and 3 hold.
    ASSERT_EQ(p->numPlantas, 5);
    INVARIANTES(o);
    // A wall of the type, then the base group lowered to the foundation.
    uint16_t u = usa(t, 0);
    o.pantallas->geoUsada[u].pantUsada.cimentacion_o_apeo = 'A';
    cpant_cambia_gpi(0, p, s, t, &o);
    EXPECT_EQ(p->gpi, 0);
    EXPECT_EQ(p->numPlantas, 6);
    EXPECT_EQ(izq(t, 0), (std::vector<uint16_t>{290, 290, 290, 280, 270, 260}));
    EXPECT_EQ(o.pantallas->geoUsada[u].pantUsada.cimentacion_o_apeo, 'C');
    INVARIANTES(o);
    cpant_cambia_gpf(1, p, s, t, &o);
    EXPECT_EQ(izq(t, 0), (std::vector<uint16_t>{290}));
    INVARIANTES(o);
    cpant_cambia_gpf(3, p, s, t, &o);
    EXPECT_EQ(izq(t, 0), (std::vector<uint16_t>{290, 290, 290, 290, 290, 290}));
    cpant_cambia_gpi(1, p, s, t, &o);
    EXPECT_EQ(izq(t, 0).size(), 5u);
    INVARIANTES(o);
}

TEST_F(ObraPantallas, CajaYRotulosDeUnaPantallaUsada)
{
    const double recto[2][2] = {{0, 0}, {2, 0}};
    const uint16_t un_tramo[1][2] = {{0, 1}};
    geo_t g;
    tipo(&g, "R", 0, 1, 150, 100, recto, 2, un_tramo, 1);
    geo_pon_tipo(o.pantallas, 0, &g, &o);
    uint16_t i = usa(0, 1);   // point (10, 0)
    double cx, cy, sx, sy;
    obra_caja_pantusada(&o, i, 0, &cx, &cy, &sx, &sy);
    EXPECT_NEAR(sx, 2.0, 1e-12);
    EXPECT_NEAR(sy, 0.25, 1e-12);   // -0.10 to 0.15
    EXPECT_NEAR(cx, 11.0, 1e-12);
    EXPECT_NEAR(cy, 0.025, 1e-12);
    o.pantallas->geoUsada[i].pantUsada.giro = M_PI / 2;
    obra_caja_pantusada(&o, i, 0, &cx, &cy, NULL, NULL);
    EXPECT_NEAR(cx, 10.0 - 0.025, 1e-12);
    EXPECT_NEAR(cy, 1.0, 1e-12);
    double x, y, fx, fy;
    obra_posicion_rotulo_pantusada(&o, i, 1.5, -1.0, &x, &y);
    obra_factores_rotulo_pantusada(&o, i, x, y, &fx, &fy);
    EXPECT_NEAR(fx, 1.5, 1e-9);
    EXPECT_NEAR(fy, -1.0, 1e-9);
    // A contour's vertex on the wall's point keeps it when the wall goes,
    // without the wall's groups.
    obra_inserta_contorno(&o, "C");
    obra_anyade_vertice_contorno(&o, (uint16_t)(o.numContornos - 1), 1);
    obra_borra_pantusada(&o, i);
    EXPECT_EQ(o.puntos->PunBase.numero, 6);
    EXPECT_FALSE(prueba_punto_asociado(o.puntos, 1, 0));
}

TEST_F(ObraPantallas, ConductosVerticales)
{
    conductoVert_t c;
    obra_conducto_defecto(&o, &c);
    EXPECT_EQ(c.gpf, 3);
    EXPECT_EQ(c.numPlantas, 6);
    EXPECT_EQ(c.planta[0].tipo, COND_RECTANGULAR);
    EXPECT_EQ(c.planta[5].dim[1], 0.1);
    EXPECT_TRUE(obra_conductoVert_valido(&o, &c));
    c.planta[2].tipo = COND_CIRCULAR;
    c.planta[2].dim[0] = 0.4;
    c.fijacion = 1;
    uint16_t i = obra_inserta_conducto(&o, &c, 2);   // point (20, 0)
    mem_free(c.planta);
    double x[4], y[4];
    obra_esquinas_conducto_planta(&o, i, 2, x, y);
    // Fixing point 1 of a circle of 0.4: the centre 0.2 right and above.
    EXPECT_NEAR(x[0] - 20.2, -0.1414, 1e-4);
    EXPECT_NEAR(y[2] - 0.2, 0.1414, 1e-4);
    EXPECT_NEAR(x[1] - x[0], 0.2828, 1e-4);
    obra_mueve_conducto(&o, i, 4);
    INVARIANTES(o);
    obra_borra_conducto(&o, i);
    EXPECT_EQ(o.numConductosVert, 0);
    EXPECT_EQ(o.puntos->PunBase.numero, 4);
    // A job whose top group holds several floors still gets a duct.
    prueba_anyade_grupo(&o, 2);
    obra_conducto_defecto(&o, &c);
    EXPECT_EQ(c.gpf, 3);
    EXPECT_TRUE(obra_conductoVert_valido(&o, &c));
    mem_free(c.planta);
    cond_seccion_horz_t h;
    obra_seccion_horz_defecto(&h);
    EXPECT_EQ(h.tipo, COND_RECTANGULAR);
    EXPECT_EQ(h.entero_1, 7);
}

TEST_F(ObraPantallas, LosTiposSiguenALasPlantasYGruposDeLaObra)
{
    uint16_t a = pon_tipo("A", 0, 1), b = pon_tipo("B", 1, 3);
    pon_tipo("C", 0, 3);
    usa(a, 0, "WA");
    usa(b, 1, "WB");
    usa(2, 2, "WC");
    anchos_t *w = (anchos_t *)o.pantallas->geoTipo[b].SegBase.lista[0].datos;
    for (uint16_t k = 0; k < w->numPlantas; k++) w->anchoIzq[k] = (uint16_t)(200 + k);
    INVARIANTES(o);
    auto planta = [&](double h) {
        planta_t p{};
        p.altura = h;
        p.horm_pilares_y_pantallas = o.horm_pilares_y_pantallas;
        p.horm_adicional = o.horm_adicional;
        p.sismo = prueba_sismo_planta(0);   // the insertion copies it
        return p;
    };
    // 1. a floor inside group 2, below its third floor
    planta_t p = planta(2.5);
    obra_inserta_planta(&o, 3, &p);
    datsismo_libera_planta(&p.sismo);
    obra_suma_plantas_grupo(&o, 2, 1);
    INVARIANTES(o);
    EXPECT_EQ(izq(b, 0), (std::vector<uint16_t>{200, 201, 202, 202, 203, 204}));
    EXPECT_EQ(geo_pantalla_tipo(o.pantallas, a)->numPlantas, 1);
    // 2. a group of one floor on top, 3. another above group 1
    for (uint16_t abajo : {3, 1}) {
        p = planta(3.0);
        obra_inserta_planta(&o, obra_primera_planta_grupo(&o, abajo) + obra_numplantas_grupo(&o, abajo) - 1, &p);
        datsismo_libera_planta(&p.sismo);
        grupo_t g{};
        g.numPlantas = 1;
        g.sismo = prueba_sismo_grupo(0);   // the insertion copies it
        obra_inserta_grupo(&o, abajo, &g);
        datsismo_libera_grupo(&g.sismo);
        obra_renumera_grupos(&o, 1, 1, abajo);
        INVARIANTES(o);
    }
    const pantalla_t *pb = geo_pantalla_tipo(o.pantallas, b);
    EXPECT_EQ(pb->gpi, 1);
    EXPECT_EQ(pb->gpf, 4);
    EXPECT_EQ(pb->numPlantas, 7);
    EXPECT_EQ(geo_pantalla_tipo(o.pantallas, a)->gpf, 1);
    // 4. group 1 goes with type A and its wall; B now starts on the one-floor group above.
    ASSERT_TRUE(obra_se_puede_borrar_grupo(&o, 1));
    obra_borra_grupo(&o, 1);
    INVARIANTES(o);
    ASSERT_EQ(o.pantallas->numGeoTipo, 2);
    ASSERT_EQ(o.pantallas->numGeoUsadas, 2);
    EXPECT_STREQ(o.pantallas->geoUsada[0].pantUsada.ref, "WB");
    EXPECT_EQ(o.pantallas->geoUsada[0].geoTipo, 0);
    pb = geo_pantalla_tipo(o.pantallas, 0);
    EXPECT_EQ(pb->gpi, 1);
    EXPECT_EQ(pb->gpf, 3);
    // 5. a group whose neighbour above holds several floors may not go
    // while a type starts there and runs on.
    EXPECT_FALSE(obra_se_puede_borrar_grupo(&o, 1));
    // 6. the top floor of B's range cannot be marked: B would lose its top.
    BOOL marcas[16] = {};
    uint16_t tope = obra_primera_planta_grupo(&o, 3);
    EXPECT_FALSE(obra_se_puede_marcar_planta_para_borrar(&o, tope, marcas));
    EXPECT_TRUE(obra_se_puede_marcar_planta_para_borrar(&o, (uint16_t)(tope - 1), marcas));
    // 7. a floor of the multi-floor group goes.
    obra_borra_planta(&o, (uint16_t)(tope - 1));
    obra_resta_plantas_grupo(&o, 2, 1);
    INVARIANTES(o);
    EXPECT_EQ(geo_pantalla_tipo(o.pantallas, 0)->numPlantas, 5);
    EXPECT_EQ(geo_pantalla_tipo(o.pantallas, 1)->numPlantas, 6);
}

TEST_F(ObraPantallas, ElCalculoYLosResultadosDeLasPantallasSeLiberan)
{
    uint16_t t = pon_tipo("A", 0, 3);
    uint16_t i = usa(t, 0);
    const pantalla_t *p = geo_pantalla_tipo(o.pantallas, t);
    pantUsada_t *u = &o.pantallas->geoUsada[i].pantUsada;
    // A mesh numbering of two vertices (one shared) and two legs.
    calc_pantalla_t *c = (calc_pantalla_t *)mem_calloc(1, sizeof(calc_pantalla_t));
    c->numVertices = 2;
    c->verticePant = (vertice_pant_t *)mem_calloc(2, sizeof(vertice_pant_t));
    c->verticePant[0].comun = 'S';
    c->verticePant[1].comun = 'N';
    c->numSegmentos = 2;
    c->segmentoPant = (segmento_pant_t *)mem_calloc(2, sizeof(segmento_pant_t));
    for (int s = 0; s < 2; s++) c->segmentoPant[s].nudoInter = (uint32_t *)mem_calloc(1, sizeof(uint32_t));
    c->parteDePlanta = (uint32_t *)mem_calloc(p->numPlantas + 1, sizeof(uint32_t));
    c->primerNudoDePlanta = (uint32_t *)mem_calloc(p->numPlantas + 1, sizeof(uint32_t));
    c->aristasDePlanta = (aristas_planta_t *)mem_calloc(p->numPlantas, sizeof(aristas_planta_t));
    for (uint16_t k = 0; k < p->numPlantas; k++) {
        arista_pant_t *a = (arista_pant_t *)mem_calloc(2, sizeof(arista_pant_t));
        a[0].nudoInter = (uint32_t *)mem_calloc(1, sizeof(uint32_t));
        a[0].parteInter = (uint32_t *)mem_calloc(1, sizeof(uint32_t));
        c->aristasDePlanta[k].arista = a;
    }
    u->calc = c;
    result_pantalla_t *r = (result_pantalla_t *)mem_calloc(1, sizeof(result_pantalla_t));
    r->planta = (array_t **)mem_calloc(p->numPlantas, sizeof(array_t *));
    for (uint16_t k = 0; k < p->numPlantas; k++) {
        r->planta[k] = arr_Crear(0, elem_PUNTERO, 0);
        arr_AnyadirPuntero(r->planta[k], armado2d_Crea());
        arr_AnyadirPuntero(r->planta[k], armado2d_Crea());
    }
    u->result = r;
    o.calculada = o.con_resultados = CIERTO;
    o.calcCim = (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t));
    for (uint16_t g = 0; g < o.numGrupos; g++) o.grupo[g].calc = (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t));
    INVARIANTES(o);
    obra_libera_resultados(&o);
    EXPECT_EQ(u->result, nullptr);
    obra_libera_calculo(&o);
    EXPECT_EQ(u->calc, nullptr);
    EXPECT_EQ(o.calculada, FALSO);
}

// Normalising the types' points shortens their chains of zero offsets and
// moves no point: the L's corner (2, 0) is at y + 0 from the origin point,
// itself at y + 0 from the origin, so it refers to the origin on y; the
// top (2, 3) keeps its x reference to the corner, whose x has an offset.
TEST_F(ObraPantallas, NormalizarLasCotasDeLosTiposNoMueveNingunPunto)
{
    const uint16_t t = pon_tipo("A", 0, 1);
    geo_t *g = &o.pantallas->geoTipo[t];
    const cota_ref_t nulo = cota_punto_nulo();
    cota_punto_t *p = g->PunBase.lista;
    auto coord = [](cota_punto_t *q, cota_ref_t rx, double ix, cota_ref_t ry, double iy) {
        q->tipo = COTA_COORD;
        q->coord.puntox = rx;
        q->coord.incrx = ix;
        q->coord.puntoy = ry;
        q->coord.incry = iy;
    };
    coord(&p[0], nulo, 0.0, nulo, 0.0);
    coord(&p[1], cota_ref(0, CIERTO), 2.0, cota_ref(0, CIERTO), 0.0);
    coord(&p[2], cota_ref(1, CIERTO), 0.0, cota_ref(1, CIERTO), 3.0);
    obra_normaliza_cotas_pantallas(&o);
    const double xy[3][2] = {{0, 0}, {2, 0}, {2, 3}};
    for (uint16_t k = 0; k < 3; k++) {
        double x = -1, y = -1;
        cota_xy_punto(k, &g->PunBase, &x, &y);
        EXPECT_DOUBLE_EQ(x, xy[k][0]);
        EXPECT_DOUBLE_EQ(y, xy[k][1]);
    }
    EXPECT_EQ(p[1].coord.puntoy.ind, USHRT_MAX);   // past the origin point
    EXPECT_EQ(p[1].coord.puntox.ind, 0);           // an offset: kept
    EXPECT_EQ(p[2].coord.puntox.ind, 1);           // the corner's x has an offset
    EXPECT_EQ(p[2].coord.puntoy.ind, 1);
}
