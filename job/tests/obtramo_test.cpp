// Tests of column spans: numbering across storeys, levels with unset
// values, buckling lengths across unbraced zones with the storey and floor
// coefficients, and the usable bar length with an incompatible pair.
#include "muros_prueba.h"

#include "cpant.h"
#include "obtramo.h"

#include <utility>

class TramosPilar : public ObraMuros {
protected:
    void TearDown() override
    {
        for (pilar_t &p : pilares_) {
            for (uint16_t k = 0; k < p.numPlantas; k++) mem_free(p.planta[k].tramos.tramo);
            if (p.tramos_gpi.tramo != NULL) mem_free(p.tramos_gpi.tramo);
            mem_free(p.planta);
        }
        ObraMuros::TearDown();
    }
    static void lista(tramos_pilar_t *l, uint16_t n, double inf, double sup)
    {
        l->numTramos = n;
        l->tramo = n > 0 ? (tramo_pilar_t *)mem_calloc(n, sizeof(tramo_pilar_t)) : NULL;
        for (uint16_t i = 0; i < n; i++) l->tramo[i] = tramo_pilar_t{inf, sup, TRAMO_PILAR_DISTINTO};
    }
    // A concrete column from group gpi to gpf with spans[k] spans in storey
    // k, each with the zone [-0.3, 0] at its top, coefficients 0.7 and 1.0.
    pilar_t &pilar(uint16_t gpi, uint16_t gpf, std::vector<uint16_t> spans, uint16_t en_gpi = 0)
    {
        pilares_.push_back(pilar_t{});
        pilar_t &p = pilares_.back();
        p.gpi = gpi;
        p.gpf = gpf;
        if (gpf <= o.numGrupos) obra_plantas_de_grupos(&o, gpi, gpf, &p.primeraPlanta, &p.numPlantas);
        p.numPlantas = (uint16_t)spans.size();
        p.cota_inf_apoyo_gpi = -0.5;
        p.cota_sup_apoyo_gpi = 0.0;
        lista(&p.tramos_gpi, en_gpi, -0.3, 0.0);
        p.planta = (planta_pilar_t *)mem_calloc(p.numPlantas, sizeof(planta_pilar_t));
        for (uint16_t k = 0; k < p.numPlantas; k++) {
            lista(&p.planta[k].tramos, spans[k], -0.3, 0.0);
            p.planta[k].coef[2] = 0.7;
            p.planta[k].coef[3] = 1.0;
        }
        return p;
    }
    std::vector<pilar_t> pilares_ = std::vector<pilar_t>();
    void SetUp() override
    {
        ObraMuros::SetUp();
        pilares_.reserve(4);
    }
};

TEST_F(TramosPilar, NumeracionYSiguiente)
{
    pilar_t &p = pilar(0, 9, {1, 3, 1}, 2);
    EXPECT_EQ(obtramo_num_tramos(&p), 7);
    struct {
        uint16_t t;
        int planta;
        uint16_t tramo;
    } casos[] = {{0, -1, 0}, {1, -1, 1}, {2, 0, 0}, {3, 1, 0}, {5, 1, 2}, {6, 2, 0}};
    for (auto c : casos) {
        int ip;
        uint16_t tr;
        obtramo_planta_y_tramo(&p, c.t, &ip, &tr);
        EXPECT_EQ(ip, c.planta) << c.t;
        EXPECT_EQ(tr, c.tramo) << c.t;
        EXPECT_EQ(obtramo_indice(&p, c.planta, c.tramo), c.t);
    }
    int ip, ips;
    uint16_t tr, trs;
    obtramo_siguiente(&p, 2, &ip, &tr, &ips, &trs);
    EXPECT_EQ(ips, 1);
    EXPECT_EQ(trs, 0);
    obtramo_siguiente(&p, 1, &ip, &tr, &ips, &trs);
    EXPECT_EQ(ip, 0) << "the start group is reported as storey 0";
    EXPECT_EQ(tr, 1);
    EXPECT_EQ(ips, 0);
    EXPECT_EQ(trs, 0);
    EXPECT_EQ(obtramo_planta_pilar(&p, 0), &p.planta[0]);
    EXPECT_EQ(obtramo_planta_pilar(&p, 4), &p.planta[1]);
}

TEST_F(TramosPilar, CotasYValoresSinAsignar)
{
    pilar_t &p = pilar(0, 3, {1, 1, 1, 1, 1});   // floors 1..5 at 3, 6, .. 15
    p.cota_inf_apoyo_gpi = TRAMO_COTA_SIN_ASIGNAR;
    double ci, cb, ca, cs;
    obtramo_cotas(&o, &p, 0, &ci, &cb, &ca, &cs);
    EXPECT_EQ(ci, 0.0) << "an unset level reads as 0";
    EXPECT_EQ(cb, 0.0);
    EXPECT_DOUBLE_EQ(ca, 2.7);
    EXPECT_DOUBLE_EQ(cs, 3.0);
    obtramo_cotas(&o, &p, 2, &ci, &cb, &ca, &cs);
    EXPECT_DOUBLE_EQ(ci, 5.7);
    EXPECT_DOUBLE_EQ(cb, 6.0);
    double z;
    obtramo_cota_inferior_pilar(&o, &p, &z);
    EXPECT_EQ(z, 0.0);
    obtramo_cota_superior_pilar(&o, &p, &z);
    EXPECT_DOUBLE_EQ(z, 15.0);
    EXPECT_EQ(obi1_tramos_de_pilar_en_planta(&o, &p, 0), 0);
    EXPECT_EQ(obi1_tramos_de_pilar_en_planta(&o, &p, 2), 1);
}

TEST_F(TramosPilar, PandeoAtraviesaZonasSinArriostrar)
{
    pilar_t &p = pilar(0, 3, {1, 1, 1, 1, 1});
    double Lx, Ly, L;
    // Span 1 (floor 2): from the slab at 3.0 to the slab zone 5.7..6.0.
    obtramo_longitudes_pandeo(&o, &p, 1, &Lx, &Ly, &L);
    EXPECT_DOUBLE_EQ(L, 5.7 - 3.0);
    EXPECT_DOUBLE_EQ(Lx, 0.7 * L);
    EXPECT_DOUBLE_EQ(Ly, L);
    // Floor 2 does not brace it: up to floor 3's zone, with span 2's 1.0
    // and 2.0 (and its floor's 1.5 along y: the largest products count).
    p.planta[1].tramos.tramo[0] = tramo_pilar_t{0.0, 0.0, TRAMO_PILAR_DISTINTO};
    p.planta[2].coef[2] = 1.0;
    p.planta[2].coef[3] = 2.0;
    o.planta[2].coefPilaresHorm[1] = 1.5;
    obtramo_longitudes_pandeo(&o, &p, 1, &Lx, &Ly, &L);
    EXPECT_DOUBLE_EQ(L, 8.7 - 3.0);
    EXPECT_DOUBLE_EQ(Lx, 1.0 * L);
    EXPECT_DOUBLE_EQ(Ly, 3.0 * L);
    // From span 2 the same length is found going down.
    double L2;
    obtramo_longitudes_pandeo(&o, &p, 2, NULL, NULL, &L2);
    EXPECT_DOUBLE_EQ(L2, L);
    // Two unbraced floors in a row.
    p.planta[2].tramos.tramo[0] = tramo_pilar_t{0.005, 0.01, TRAMO_PILAR_DISTINTO};
    obtramo_longitudes_pandeo(&o, &p, 1, &Lx, &Ly, &L);
    EXPECT_DOUBLE_EQ(L, 11.7 - 3.0);
    // The last span stops at the top of the column even unbraced.
    p.planta[4].tramos.tramo[0] = tramo_pilar_t{0.0, 0.0, TRAMO_PILAR_DISTINTO};
    obtramo_longitudes_pandeo(&o, &p, 4, NULL, NULL, &L);
    EXPECT_DOUBLE_EQ(L, 15.0 - 12.0);
}

static BOOL nunca_compatible(obra_t *, uint16_t, uint16_t) { return FALSO; }

TEST_F(TramosPilar, LongitudUtilConParIncompatible)
{
    obtramo_registra_compatibilidad(nunca_compatible);
    BOOL comp = CIERTO;
    EXPECT_DOUBLE_EQ(calculo_longitud_util_barra(&o, 7, &comp), 8.0 - 1.5);
    EXPECT_FALSE(comp);
    obtramo_registra_compatibilidad(NULL);
}

// A used wall's base level is its type's start group's: here group 3, five
// floors of 3 m above the foundation.
TEST_F(TramosPilar, CotaBaseDeUnaPantalla)
{
    for (uint16_t gpi : {0, 3}) {
        void *d = NULL;
        cpant_crea_pantalla(&d, &o);
        pantalla_t *p = (pantalla_t *)d;
        p->gpi = gpi;
        p->gpf = 5;
        obra_plantas_de_grupos(&o, gpi, 5, &p->primeraPlanta, &p->numPlantas);
        const double xy[2][2] = {{0, 0}, {2, 0}};
        const uint16_t tramos[1][2] = {{0, 1}};
        geo_t g;
        prueba_geo_pantalla(&g, xy, 2, tramos, 1, 100, 100, p);
        geo_pon_tipo(o.pantallas, o.pantallas->numGeoTipo, &g, &o);
    }
    geoUsada_t u{};
    double z;
    u.geoTipo = 0;
    obtramo_cota_base_pantalla(&o, &u, &z);
    EXPECT_DOUBLE_EQ(z, o.cotaCim);
    u.geoTipo = 1;
    obtramo_cota_base_pantalla(&o, &u, &z);
    EXPECT_DOUBLE_EQ(z, o.cotaCim + 5 * 3.0);
}

// Each span's calculation entry and result: the column's own records for
// the start group, the storey's after, by the span's index in its list.
TEST_F(TramosPilar, CalculoYResultadoDeCadaTramo)
{
    pilar_t &p = pilar(0, 9, {1, 3, 1}, 2);
    p.calc = pilcalc_crea(2);
    p.result = pires_crea(2);
    for (uint16_t k = 0; k < 3; k++) {
        p.planta[k].calc = pilcalc_crea(p.planta[k].tramos.numTramos);
        p.planta[k].result = pires_crea(p.planta[k].tramos.numTramos);
    }
    struct {
        uint16_t t;
        int planta;
        uint16_t tramo;
    } casos[] = {{0, -1, 0}, {1, -1, 1}, {2, 0, 0}, {3, 1, 0}, {5, 1, 2}, {6, 2, 0}};
    for (auto c : casos) {
        calc_pilar_t *cp = c.planta < 0 ? p.calc : p.planta[c.planta].calc;
        result_pilar_t *rp = c.planta < 0 ? p.result : p.planta[c.planta].result;
        EXPECT_EQ(obtramo_calculo(&p, c.t), &cp->tramo[c.tramo]) << c.t;
        EXPECT_EQ(obtramo_resultado(&p, c.t), &rp->tramo[c.tramo]) << c.t;
    }
    pilcalc_libera(p.calc);
    p.calc = NULL;
    con_informes_ = true;
    ignora_informes(1);
    EXPECT_EQ(obtramo_calculo(&p, 1), nullptr) << "a job without calculation data";
    EXPECT_EQ(informes("(c) != NULL"), 1);
    for (uint16_t k = 0; k < 3; k++) {
        pilcalc_libera(p.planta[k].calc);
        pires_libera_planta(p.planta[k].result, NULL);
        p.planta[k].calc = NULL;
        p.planta[k].result = NULL;
    }
    pires_libera(p.result, NULL, NULL);
    p.result = NULL;
}

// The limit length of the column pieces is the usable bar length of the
// floor; a floor outside the job is refused.
TEST_F(TramosPilar, LongitudLimiteDePiezas)
{
    for (uint16_t pl : {1, 4, 7}) EXPECT_DOUBLE_EQ(calculo_longitud_limite_pieza(&o, pl), calculo_longitud_util_barra(&o, pl, NULL));
    obtramo_registra_compatibilidad(nunca_compatible);
    EXPECT_DOUBLE_EQ(calculo_longitud_limite_pieza(&o, 2), 8.0 - 1.5);
    obtramo_registra_compatibilidad(NULL);
    con_informes_ = true;
    ignora_informes(2);
    (void)calculo_longitud_limite_pieza(&o, 0);
    (void)calculo_longitud_limite_pieza(&o, 8);
    EXPECT_EQ(informes("planta > 0 && planta <= obra->numPlantas"), 2);
}

// A piece's analysis element runs from the top of the zone below it to the
// top of its own, on the column's centre; the start floor's pieces are the
// start-group spans.
TEST_F(TramosPilar, ElementoDeAnalisisDeUnaPieza)
{
    pilar_t &p = pilar(0, 3, {1, 2, 1, 1, 1}, 2);   // floors 1..5 at 3, 6, .. 15
    p.tramos_gpi.tramo[0] = tramo_pilar_t{1.0, 1.2, TRAMO_PILAR_DISTINTO};
    p.tramos_gpi.tramo[1] = tramo_pilar_t{2.0, 2.2, TRAMO_PILAR_DISTINTO};
    p.planta[1].tramos.tramo[0] = tramo_pilar_t{-1.6, -1.5, TRAMO_PILAR_DISTINTO};
    p.punto = prueba_anyade_punto(o.puntos, 2.0, 5.0);
    p.fijacion = 1;   // bottom-left corner on the point
    for (uint16_t k = 0; k < p.numPlantas; k++) p.planta[k].pieza = descpiez_crea_hormigon_rectangular(0.4, 0.2);
    p.planta[1].calc = pilcalc_crea(2);
    o.pilar = &p;
    o.numPilares = 1;
    std::swap(o, vdefObra);
    struct {
        uint16_t planta, pieza;
        double z1, z2;
        bool con_calculo;
    } casos[] = {
        {0, 0, 0.0, 1.2, false}, {0, 1, 1.2, 2.2, false}, {1, 0, 2.2, 3.0, false},
        {2, 0, 3.0, 4.5, true},  {2, 1, 4.5, 6.0, true},  {5, 0, 12.0, 15.0, false},
    };
    for (auto c : casos) {
        double a[3], b[3];
        calc_tramo_t *e = obtramo_elemento_pieza(&p, c.planta, c.pieza, a, b);
        EXPECT_DOUBLE_EQ(a[0], 2.2) << c.planta << "/" << c.pieza;
        EXPECT_DOUBLE_EQ(a[1], 5.1);
        EXPECT_EQ(b[0], a[0]);
        EXPECT_EQ(b[1], a[1]);
        EXPECT_NEAR(a[2], c.z1, 1e-12) << c.planta << "/" << c.pieza;
        EXPECT_NEAR(b[2], c.z2, 1e-12) << c.planta << "/" << c.pieza;
        EXPECT_EQ(e, c.con_calculo ? &p.planta[1].calc->tramo[c.pieza] : nullptr);
    }
    // A column of another job, or a piece the floor does not have.
    con_informes_ = true;
    pilar_t ajeno = p;
    double a[3], b[3];
    ignora_informes(2);
    EXPECT_EQ(obtramo_elemento_pieza(&ajeno, 2, 0, a, b), nullptr);
    EXPECT_EQ(obtramo_elemento_pieza(&p, 2, 2, a, b), nullptr);
    EXPECT_EQ(informes("indice >= 0"), 1);
    EXPECT_EQ(informes("pieza < lista(pilar, ip)->numTramos"), 1);
    EXPECT_EQ(a[2], 0.0);
    std::swap(o, vdefObra);
    o.pilar = NULL;
    o.numPilares = 0;
    pilcalc_libera(p.planta[1].calc);
    p.planta[1].calc = NULL;
    for (uint16_t k = 0; k < p.numPlantas; k++) descpiez_libera(p.planta[k].pieza, NULL);
}
