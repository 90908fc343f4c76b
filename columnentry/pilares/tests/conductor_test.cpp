// Tests of the design of every column of a job from its result files: a
// three-storey column designed from the top down takes the first table
// entry that passes in each span; the continuity options 0, 1 and 2 on the
// area; a square's orientations by the dominant moment or as the span
// above, and x < y crosswise; the bar counts that continuity asks of a
// circle below a rectangle and the reverse; the automatic candidates when
// the table has nothing; the slenderness gate; a table entry above the
// maximum reinforcement refused; the joined runs the top-down walk carries
// down from span to span agree with the run walked afresh.
#include <gtest/gtest.h>

#include "diseno_prueba.h"
#include "obtramo.h"
#include "velkio.h"

namespace {

class Conductor : public ObraDiseno {
protected:
    void SetUp() override
    {
        ObraDiseno::SetUp();
        // a minimum tied to the axial force and the concrete (the installed
        // code has none), so that a set's minimum alone asks for more bars
        DatMater.coefCuantiaMinAxilHorm = 0.1;
        opc_->continuidad_area = opc_->continuidad_diametro_esquinas = 0;
        opc_->continuidad_numero_caras = opc_->continuidad_diametro_caras = 0;
        debil = {4, (uint8_t)diams[0]};
        fuerte = {4, (uint8_t)diams[3]};
        listaR_.reserve(8);
        listaC_.reserve(8);
    }
    void TearDown() override
    {
        o.pilar = NULL;
        o.numPilares = 0;
        ObraDiseno::TearDown();
    }
    const tramo_result_t *res(pilar_t *p, uint16_t t) { return obtramo_resultado(p, t); }
    double area_rr(const tramo_result_t *r) const
    {
        auto g = [&](const grupo_barras_t &x) { return x.numBarras * area(x.indDiam); };
        return g(r->rr.esq) + (r->rr.caraX.numBarras ? g(r->rr.caraX) : 0) + (r->rr.caraY.numBarras ? g(r->rr.caraY) : 0);
    }
    void pieza(pilar_t *p, uint16_t k, descpiez_t *nueva)
    {
        descpiez_libera(p->planta[k].pieza, NULL);
        p->planta[k].pieza = nueva;
    }
    tab_barras_t debil{}, fuerte{};
    // (the minimum tied to the axial force asks 0.77 cm2 a tonne of N here)
    const sets_t ligero = {{4, 0.2, 0.1}}, pesado = {{8, 3, 1.5}, {6, 0.5, 2.5}};
    const sets_t minimo = {{12, 0.1, 0.1}};   // only its minimum asks for more than 4 bars
};

TEST_F(Conductor, TresPlantasDeArribaAbajoConLaPrimeraEntradaQueCumple)
{
    entrada_r(debil, {0, 0}, {0, 0});
    entrada_r(fuerte, {2, fuerte.indDiam}, {2, fuerte.indDiam});
    pilar_t *p = columna({1, 1, 1});
    disena(p, pesado, {pesado, ligero, ligero});
    ASSERT_NE(p->result, nullptr);
    EXPECT_EQ(p->result->valor_resultado, 0.5);
    for (uint16_t t = 0; t < 3; t++) {
        SCOPED_TRACE(t);
        EXPECT_FALSE(res(p, t)->insuficiente);
        EXPECT_EQ(res(p, t)->tipoPil, DESCPIEZ_HORMIGON_RECTANGULAR);
        EXPECT_NE(res(p, t)->rr.disp_cercos, nullptr);
        EXPECT_EQ(res(p, t)->rr.caraX.numBarras, t == 0 ? 2 : 0);
    }
    EXPECT_EQ(res(p, 0)->rr.esq.indDiam, fuerte.indDiam);
    EXPECT_EQ(res(p, 2)->rr.esq.indDiam, debil.indDiam);
    // the top span's laps rise over the top floor; the others lap above
    EXPECT_LE(std::fabs(res(p, 2)->rr.esq.solape), 0.025 + 1e-12);
    EXPECT_FALSE(p->result->arranque.insuficiente);
    EXPECT_EQ(p->result->arranque.rr.caraX.numBarras, 2);
    EXPECT_FALSE(p->result->arranque.continua);
    EXPECT_EQ(p->result->res_placa_anclaje, nullptr);   // a concrete column has no base plate
}

TEST_F(Conductor, LasOpcionesDeContinuidadDelArea)
{
    entrada_r(debil, {0, 0}, {0, 0});
    entrada_r(fuerte, {2, fuerte.indDiam}, {2, fuerte.indDiam});
    struct Caso {
        int opcion;
        std::vector<sets_t> sets;          // bottom up (a span's upper end meets the set above)
        std::vector<bool> fuertes;         // bottom up
    };
    for (const Caso &c : std::vector<Caso>{
             {0, {ligero, minimo, ligero}, {false, true, false}},
             {1, {ligero, minimo, ligero}, {true, true, false}},
             {2, {ligero, minimo, ligero}, {true, true, false}},
             {0, {ligero, ligero, minimo}, {false, false, true}},
             {1, {ligero, ligero, minimo}, {true, true, true}},
             {2, {ligero, ligero, minimo}, {false, false, true}},   // the span below the top is free
         }) {
        SCOPED_TRACE(c.opcion);
        opc_->continuidad_area = c.opcion;
        pilar_t *p = columna({1, 1, 1});
        disena(p, ligero, c.sets);
        for (uint16_t t = 0; t < 3; t++) EXPECT_EQ(res(p, t)->rr.caraX.numBarras == 2, c.fuertes[t]) << t;
        o.pilar = NULL;
    }
}

TEST_F(Conductor, OrientacionesDeUnCuadradoYDeUnaPiezaMasAltaQueAncha)
{
    // one entry with bars on its X faces only
    entrada_r({4, (uint8_t)diams[1]}, {4, (uint8_t)diams[1]}, {0, 0}, 0.25, 0.45, 0.25, 0.45);
    const sets_t mx = {{10, 2, 0.5}}, my = {{10, 0.5, 2}};
    // the top span by its dominant moment, the span below as the span above
    pilar_t *p = columna({1, 1});
    disena(p, my, {my, mx});   // bottom up
    EXPECT_EQ(res(p, 1)->rr.caraX.numBarras, 0);   // Mx dominant: crosswise first
    EXPECT_EQ(res(p, 1)->rr.caraY.numBarras, 4);
    EXPECT_EQ(res(p, 0)->rr.caraY.numBarras, 4);   // as above, not by its own My
    o.pilar = NULL;
    pilar_t *q = columna({1});
    disena(q, my, {my});
    EXPECT_EQ(res(q, 0)->rr.caraX.numBarras, 4);   // My dominant: the entry as it stands
    o.pilar = NULL;
    // x < y: x matches the entry's y range and the groups go crosswise
    listaR_.clear();
    entrada_r({4, (uint8_t)diams[1]}, {4, (uint8_t)diams[1]}, {0, 0}, 0.35, 0.45, 0.25, 0.35);
    pilar_t *r = columna({1});
    pieza(r, 0, descpiez_crea_hormigon_rectangular(0.30, 0.40));
    disena(r, my, {my});
    EXPECT_FALSE(res(r, 0)->insuficiente);
    EXPECT_EQ(res(r, 0)->rr.caraX.numBarras, 0);
    EXPECT_EQ(res(r, 0)->rr.caraY.numBarras, 4);
}

TEST_F(Conductor, CirculoBajoRectanguloYRectanguloBajoCirculo)
{
    opc_->continuidad_numero_caras = 1;
    const uint8_t d = (uint8_t)diams[1];
    // a circle below a 4 + 2 + 2 rectangle needs 8 bars
    entrada_r({4, d}, {2, d}, {2, d});
    entrada_c({6, d});
    entrada_c({8, d});
    pilar_t *p = columna({1, 1});
    pieza(p, 0, descpiez_crea_hormigon_circular(0.40));
    disena(p, ligero, {ligero, ligero});
    EXPECT_EQ(res(p, 0)->tipoPil, DESCPIEZ_HORMIGON_CIRCULAR);
    EXPECT_EQ(res(p, 0)->rc.barras.numBarras, 8);
    o.pilar = NULL;
    opc_->continuidad_numero_caras = 0;
    pilar_t *q = columna({1, 1});
    pieza(q, 0, descpiez_crea_hormigon_circular(0.40));
    disena(q, ligero, {ligero, ligero});
    EXPECT_EQ(res(q, 0)->rc.barras.numBarras, 6);
    o.pilar = NULL;
    // a rectangle below a circle of 10 bars: at least 4 bars in each face pair
    opc_->continuidad_numero_caras = 1;
    listaR_.clear();
    listaC_.clear();
    entrada_r({4, d}, {2, d}, {2, d});
    entrada_r({4, d}, {4, d}, {4, d});
    entrada_c({10, d});
    pilar_t *r = columna({1, 1});
    pieza(r, 1, descpiez_crea_hormigon_circular(0.40));
    disena(r, ligero, {ligero, ligero});
    EXPECT_EQ(res(r, 1)->rc.barras.numBarras, 10);
    EXPECT_EQ(res(r, 0)->rr.caraX.numBarras, 4);
    EXPECT_EQ(res(r, 0)->rr.caraY.numBarras, 4);
}

TEST_F(Conductor, CandidatosAutomaticosSinEntradaDeLaTabla)
{
    pilar_t *p = columna({1});
    disena(p, pesado, {pesado});
    const tramo_result_t *r = res(p, 0);
    ASSERT_FALSE(r->insuficiente);
    EXPECT_EQ(r->rr.esq.numBarras, 4);
    EXPECT_EQ(r->rr.caraX.numBarras % 2, 0);
    EXPECT_EQ(r->rr.caraY.numBarras % 2, 0);
    // one diameter for every bar; the X pair gets bars first
    if (r->rr.caraX.numBarras > 0) {
        EXPECT_EQ(r->rr.caraX.indDiam, r->rr.esq.indDiam);
    }
    if (r->rr.caraY.numBarras > 0) {
        EXPECT_EQ(r->rr.caraY.indDiam, r->rr.esq.indDiam);
    }
    EXPECT_GE(r->rr.caraX.numBarras, r->rr.caraY.numBarras);
    o.pilar = NULL;
    // a circle: at least 6 bars
    pilar_t *q = columna({1});
    pieza(q, 0, descpiez_crea_hormigon_circular(0.40));
    disena(q, ligero, {ligero});
    EXPECT_FALSE(res(q, 0)->insuficiente);
    EXPECT_EQ(res(q, 0)->rc.barras.numBarras, 6);
    EXPECT_EQ(res(q, 0)->rc.barras.indDiam, diams[0]);
}

TEST_F(Conductor, UnTramoDemasiadoEsbeltoQuedaInsuficienteSinSolapes)
{
    entrada_r(debil, {0, 0}, {0, 0});
    pilar_t *p = columna({1, 1});
    p->planta[0].coef[2] = 20.0;   // a buckling length of 54 m in x
    disena(p, ligero, {ligero, ligero});
    const tramo_result_t *r = res(p, 0);
    EXPECT_TRUE(r->insuficiente);
    EXPECT_FALSE(r->continua);
    EXPECT_EQ(r->rr.disp_cercos, nullptr);
    EXPECT_EQ(r->rr.esq.numBarras, 0);
    EXPECT_EQ(r->rr.esq.solape, 0.0);
    EXPECT_FALSE(res(p, 1)->insuficiente);
}

TEST_F(Conductor, UnaEntradaPorEncimaDeLaCuantiaMaximaNoSeAcepta)
{
    entrada_r(fuerte, {4, fuerte.indDiam}, {4, fuerte.indDiam});
    const double Ac = 0.09;
    // the geometric maximum between the automatic 4-bar candidate and the entry
    const double entrada = 12 * area(fuerte.indDiam), auto4 = 4 * area(diams[0]);
    ASSERT_LT(auto4, entrada / 2);
    const double guardado = DatMater.cuantiaGeoMaxPilares;
    DatMater.cuantiaGeoMaxPilares = (entrada / 2) / Ac;
    pilar_t *p = columna({1});
    disena(p, ligero, {ligero});
    DatMater.cuantiaGeoMaxPilares = guardado;
    const tramo_result_t *r = res(p, 0);
    ASSERT_FALSE(r->insuficiente);
    EXPECT_LE(area_rr(r), entrada / 2);
    EXPECT_EQ(r->rr.esq.indDiam, diams[0]);
}

TEST_F(Conductor, LasCorridasUnidasQueBajaElRecorridoSonLasDeUnRecorridoNuevo)
{
    // Two spans a storey (one ending 1.5 m up, one at the floor), equal bars
    // everywhere, so that only the length of each run decides its joins,
    // within a storey and through the floors.
    entrada_r(debil, {0, 0}, {0, 0});
    opc_->dividir_armado_plantas = FALSO;
    for (double lmax : {100.0, 7.0, 4.0, 2.0}) {
        SCOPED_TRACE(lmax);
        opc_->longitud_maxima_unir = opc_->longitud_unir_con_conexion = lmax;
        pilar_t *p = columna({2, 2, 2});
        for (uint16_t k = 0; k < 3; k++) p->planta[k].tramos.tramo[0] = {-1.8, -1.5, 0};
        disena(p, ligero, {ligero, ligero, ligero, ligero, ligero, ligero});
        int unidos = 0;
        for (uint16_t t = 0; t < 6; t++) {
            ASSERT_FALSE(res(p, t)->insuficiente) << t;
            // the design is over: this walks the run from t upwards
            EXPECT_EQ(res(p, t)->continua, dimenpil_es_continuo(res(p, t), &o, p, t)) << t;
            unidos += res(p, t)->continua ? 1 : 0;
        }
        EXPECT_FALSE(res(p, 5)->continua);
        if (lmax == 100.0) {
            EXPECT_EQ(unidos, 5);
        } else if (lmax == 2.0) {
            EXPECT_EQ(unidos, 0);
        } else {
            EXPECT_GT(unidos, 0);
            EXPECT_LT(unidos, 5);
        }
        o.pilar = NULL;
    }
}

}  // namespace
