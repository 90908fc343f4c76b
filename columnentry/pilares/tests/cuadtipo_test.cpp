// Tests of the column schedule: which columns are of one type, how the
// types follow removals, new models, merges and edits, and the schedule's
// rules after every operation.
#include "prueba_miembro.h"
#include "cuadtipo.h"

#include <cstring>
#include <functional>

#include "../../../job/tests/cajas_obra.h"
#include "descperf.h"
#include "descpiez.h"
#include "diseno_prueba.h"
#include "esfpil.h"
#include "esfuerzos_prueba.h"
#include "linmens.h"
#include "tipos_prueba.h"

namespace {

class Cuadro : public ObraTipos {
protected:
    void TearDown() override
    {
        cuadpil_libera(&c);
        ObraTipos::TearDown();
    }
    void crea()
    {
        cuadpil_crea(&o, NULL, &c);
        comprueba_reglas(c);
    }
    cuadro_pilares_t c{};
};

TEST_F(Cuadro, UnaObraSinPilaresNoTieneTiposYSeLibera)
{
    crea();
    EXPECT_EQ(c.numTiposPilares, 0);
    EXPECT_EQ(c.tipoPilar, nullptr);
    cuadpil_libera(&c);
    EXPECT_EQ(c.tipoPilar, nullptr);
}

// Two columns of two floors (span 1 of the second floor being span 3 of
// the column, with two spans a floor): what makes them one type or two.
struct CasoIgualdad {
    const char *nombre;
    std::function<void(ObraTipos *, pilar_t *, pilar_t *)> cambia;
    size_t tipos;
};

TEST_F(Cuadro, LasReglasDeIgualdadDecidenLosTipos)
{
    auto tr = [](pilar_t *p, uint16_t t) { return obtramo_resultado(p, t); };
    const CasoIgualdad casos[] = {
        {"iguales", [](ObraTipos *, pilar_t *, pilar_t *) {}, 1},
        {"solape 0.005 mas", [&](ObraTipos *, pilar_t *, pilar_t *b) { tr(b, 2)->rr.esq.solape += 0.005; }, 1},
        {"solape 0.02 mas", [&](ObraTipos *, pilar_t *, pilar_t *b) { tr(b, 2)->rr.esq.solape += 0.02; }, 2},
        {"separacion 1e-7", [&](ObraTipos *, pilar_t *, pilar_t *b) { tr(b, 1)->rr.estrR.separacion += 1e-7; }, 1},
        {"separacion 1e-5", [&](ObraTipos *, pilar_t *, pilar_t *b) { tr(b, 1)->rr.estrR.separacion += 1e-5; }, 2},
        {"diametro", [&](ObraTipos *, pilar_t *, pilar_t *b) { tr(b, 0)->rr.esq.indDiam = 3; }, 2},
        {"caras sin barras con solape distinto",
         [&](ObraTipos *, pilar_t *, pilar_t *b) { tr(b, 0)->rr.caraX.solape = 0.9; }, 1},
        {"insuficiente en los dos con barras distintas",
         [&](ObraTipos *, pilar_t *a, pilar_t *b) {
             tr(a, 3)->insuficiente = tr(b, 3)->insuficiente = CIERTO;
             tr(b, 3)->rr.esq.indDiam = 5;
         },
         1},
        {"insuficiente en uno", [&](ObraTipos *, pilar_t *, pilar_t *b) { tr(b, 3)->insuficiente = CIERTO; }, 2},
        {"continua", [&](ObraTipos *, pilar_t *, pilar_t *b) { tr(b, 0)->continua = CIERTO; }, 2},
        {"cercos",
         [&](ObraTipos *, pilar_t *a, pilar_t *b) {
             tr(a, 1)->rr.disp_cercos = ObraTipos::cercos({1, 2, 3, 4});
             tr(b, 1)->rr.disp_cercos = ObraTipos::cercos({1, 3, 2, 4});
         },
         2},
        {"mismos cercos",
         [&](ObraTipos *, pilar_t *a, pilar_t *b) {
             tr(a, 1)->rr.disp_cercos = ObraTipos::cercos({1, 2, 3, 4});
             tr(b, 1)->rr.disp_cercos = ObraTipos::cercos({1, 2, 3, 4});
         },
         1},
        {"transicion distinta",
         [&](ObraTipos *, pilar_t *a, pilar_t *b) {
             tr(a, 0)->rr.armadura_transicion = tr(b, 0)->rr.armadura_transicion = CIERTO;
             tr(b, 0)->rr.transCaraXSup.numBarrasAdic = 2;
         },
         2},
        {"transicion apagada con datos distintos",
         [&](ObraTipos *, pilar_t *, pilar_t *b) { tr(b, 0)->rr.transCaraXSup.numBarrasAdic = 2; }, 1},
        {"arranque", [](ObraTipos *, pilar_t *, pilar_t *b) { b->result->arranque.rr.esq.indDiam = 4; }, 2},
        {"pieza",
         [](ObraTipos *, pilar_t *, pilar_t *b) {
             descpiez_libera(b->planta[1].pieza, NULL);
             b->planta[1].pieza = descpiez_crea_hormigon_rectangular(0.35, 0.30);
         },
         2},
    };
    for (const CasoIgualdad &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        columna({2, 2});
        columna({2, 2});
        caso.cambia(this, &o.pilar[0], &o.pilar[1]);
        crea();
        EXPECT_EQ(tipos(c).size(), caso.tipos);
        cuadpil_libera(&c);
        TearDown();
        SetUp();
    }
}

// Steel columns: one type while the members are the same, the spans' profiles
// equal and the base plates equal by the plate library's comparisons; plate
// data on one column only, or plates with no comparison to call, part them.
// (The member comparison stands in for the steel library: it names the
// member the same when it is the same record, after one box.)
int16_t acepta_cajas(qdlog, qevt)
{
    plat_entrada_tecla(PLAT_VK_RETURN);
    return 1;
}
struct CasoAcero {
    const char *nombre;
    double perfil_b;             // the first size of the second column's span profiles
    bool otro_miembro;           // the second column holds another member record
    int placas;                  // 0 none, 1 the second only, 2 both
    bool comparador;             // the plate comparisons registered (saying equal)
    size_t tipos;
};
BOOL placas_iguales(const datancl_t *, const datancl_t *) { return CIERTO; }
BOOL resultados_iguales(const resancl_t *, const resancl_t *) { return CIERTO; }

TEST_F(Cuadro, LosPilaresMetalicosSeComparanPorMiembroPerfilYPlaca)
{
    static char datos_placa[2], resultados_placa[2];
    const CasoAcero casos[] = {
        {"mismo miembro y perfil, sin placas", 0.20, false, 0, false, 1},
        {"perfil distinto", 0.22, false, 0, false, 2},
        {"otro miembro", 0.20, true, 0, false, 2},
        {"placa en uno solo", 0.20, false, 1, true, 2},
        {"placas sin comparador", 0.20, false, 2, false, 2},
        {"placas iguales", 0.20, false, 2, true, 1},
    };
    ventanas_arranca();
    di_PonObservador(acepta_cajas, nullptr);
    for (const CasoAcero &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        cuadtipo_servicios_t sv{};   // no compliance check: only the types count here
        if (caso.comparador) sv.datancl_iguales = placas_iguales, sv.resancl_iguales = resultados_iguales;
        cuadtipo_registra_servicios(&sv);
        for (int k = 0; k < 2; k++) {
            const uint16_t i = columna({1, 1});   // the array may move: indexed after
            pilar_t *p = &o.pilar[i];
            const uint16_t marca = k == 1 && caso.otro_miembro ? 2 : 1;
            for (uint16_t f = 0; f < p->numPlantas; f++) {
                descpiez_libera(p->planta[f].pieza, NULL);
                p->planta[f].pieza = descpiez_crea_metalica(prueba_miembro_crea(marca), FALSO);
            }
            for (uint16_t t = 0; t < obtramo_num_tramos(p); t++) {
                tramo_result_t *r = obtramo_resultado(p, t);
                *r = tramo_result_t{};
                r->tipoPil = DESCPIEZ_METALICA;
                array_t *d = arr_Crear(0, elem_DOUBLE, 0);
                arr_AnyadirDouble(d, k == 1 ? caso.perfil_b : 0.20);   // a profile of kind 19: two sizes
                arr_AnyadirDouble(d, 0.10);
                r->rm.perfil = descperf_crea(19, DESCPERF_INDEPENDIENTE, USHRT_MAX, USHRT_MAX, NULL, d, NULL);
                arr_Destruir(d);
            }
            p->result->arranque = tramo_result_t{};
            p->result->arranque.tipoPil = DESCPIEZ_METALICA;
            if (caso.placas == 2 || (caso.placas == 1 && k == 1)) {
                p->dat_placa_anclaje = reinterpret_cast<datancl_t *>(&datos_placa[k]);
                p->result->res_placa_anclaje = reinterpret_cast<resancl_t *>(&resultados_placa[k]);
            }
        }
        crea();
        EXPECT_EQ(tipos(c).size(), caso.tipos);
        for (uint16_t i = 0; i < o.numPilares; i++) {   // the plates are no records to free
            o.pilar[i].dat_placa_anclaje = NULL;
            o.pilar[i].result->res_placa_anclaje = NULL;
        }
        cuadpil_libera(&c);
        TearDown();
        SetUp();
    }
    di_PonObservador(nullptr, nullptr);
    ventanas_para();
}

TEST_F(Cuadro, OtrasPlantasUnTipoAparte)
{
    columna({1, 1});
    columna({1, 1}, 1);   // same pieces, one floor higher
    columna({1});
    crea();
    EXPECT_EQ(tipos(c), (std::vector<std::vector<uint16_t>>{{0}, {1}, {2}}));
}

// The schedule on a job designed from its forces files: the flags come from
// the design's own check of each column against its forces.
class CuadroDisenado : public ObraDiseno, protected FicherosEsfuerzos {
protected:
    void SetUp() override
    {
        ObraDiseno::SetUp();
        cuadtipo_registra_servicios(NULL);
        lm_MensajeColor("", 15, 1);
        opc_->continuidad_area = opc_->continuidad_diametro_esquinas = 0;
        opc_->continuidad_numero_caras = opc_->continuidad_diametro_caras = 0;
        opc_->longitud_maxima_unir = 0.0;
        entrada_r({4, (uint8_t)diams[1]}, {2, (uint8_t)diams[0]}, {2, (uint8_t)diams[0]});
    }
    void TearDown() override
    {
        cuadpil_libera(&c);
        cierra_esfuerzos();
        ObraDiseno::TearDown();
    }
    static std::vector<std::vector<uint16_t>> tipos(const cuadro_pilares_t &c)
    {
        std::vector<std::vector<uint16_t>> r;
        for (uint16_t t = 0; t < c.numTiposPilares; t++)
            r.emplace_back(c.tipoPilar[t].indPilar, c.tipoPilar[t].indPilar + c.tipoPilar[t].numPilaresTipo);
        return r;
    }
    // Read as the dialogs read them: a flag still to work out is checked.
    static std::vector<std::vector<int16_t>> flags(cuadro_pilares_t &c)
    {
        std::vector<std::vector<int16_t>> r(c.numTiposPilares);
        for (uint16_t t = 0; t < c.numTiposPilares; t++)
            for (uint16_t i = 0; i < c.tipoPilar[t].numPilaresTipo; i++) r[t].push_back(cuadtipo_cumple(&c, t, i));
        return r;
    }
    cuadro_pilares_t c{};
};

TEST_F(CuadroDisenado, SeCreaEnOrdenDeObraYLaComprobacionFijaLasMarcas)
{
    const sets_t ligero = {{4, 0.2, 0.1}};
    std::vector<pilar_t *> cols;
    for (int i = 0; i < 5; i++) cols.push_back(columna({1, 1}));
    descpiez_libera(cols[3]->planta[0].pieza, NULL);
    cols[3]->planta[0].pieza = descpiez_crea_hormigon_rectangular(0.40, 0.30);
    disena_obra(cols, std::vector<std::vector<sets_t>>(5, {ligero, ligero}));
    for (uint16_t p = 0; p < 5; p++) ASSERT_FALSE(obtramo_resultado(&o.pilar[p], 0)->insuficiente) << p;
    // column 1 now carries far more than its designed bars; column 4 is
    // insufficient (its own type, never compliant, never checked)
    const sets_t pesado = {{400, 20, 20}};
    escribe_esfuerzos({{ligero, ligero}, {pesado, pesado}, {ligero, ligero}, {ligero, ligero}, {ligero, ligero}});
    abre_esfuerzos(o.nombre);
    tramo_result_t *ins = obtramo_resultado(&o.pilar[4], 1);
    ins->insuficiente = CIERTO;
    const tramo_result_t antes = *ins;
    cuadpil_crea(&o, &calculo, &c);
    EXPECT_EQ(tipos(c), (std::vector<std::vector<uint16_t>>{{0, 1, 2}, {3}, {4}}));
    EXPECT_EQ(flags(c), (std::vector<std::vector<int16_t>>{{CIERTO, FALSO, CIERTO}, {CIERTO}, {FALSO}}));
    EXPECT_EQ(memcmp(ins, &antes, sizeof antes), 0);
    EXPECT_EQ(cuadpil_tipo_de_pilar(&c, 3), 1);
    EXPECT_EQ(cuadpil_tipo_de_pilar(&c, 9), USHRT_MAX);
    EXPECT_TRUE(cuadpil_es_pilar_tipo(&c, 0, 0));
    EXPECT_FALSE(cuadpil_es_pilar_tipo(&c, 0, 1));
    // without forces files nothing is checked and no column complies
    cuadpil_libera(&c);
    cuadpil_crea(&o, NULL, &c);
    EXPECT_EQ(flags(c), (std::vector<std::vector<int16_t>>{{FALSO, FALSO, FALSO}, {FALSO}, {FALSO}}));
    ins->insuficiente = FALSO;   // its designed ties are freed with a designed span
}

TEST_F(Cuadro, SinComprobacionNingunPilarCumple)
{
    columna({1});
    crea();
    EXPECT_EQ(flags(c), (std::vector<std::vector<int16_t>>{{FALSO}}));
}

// Types {0 4 7 9} can be built by hand: columns 0..9 with 4, 7 and 9 of one
// piece, the others each of its own.
class CuadroMano : public Cuadro {
protected:
    void SetUp() override
    {
        Cuadro::SetUp();
        for (uint16_t p = 0; p < 10; p++) columna({1}, 0, p == 4 || p == 7 || p == 9 ? 0.50 : 0.30 + 0.01 * p);
        crea();
    }
    uint16_t tipo_de(uint16_t p) { return cuadpil_tipo_de_pilar(&c, p); }
};

TEST_F(CuadroMano, QuitarElModeloPasaElSiguienteAModelo)
{
    const uint16_t t = tipo_de(4);
    EXPECT_EQ(tipos(c)[t], (std::vector<uint16_t>{4, 7, 9}));
    cuadpil_pon_cumple(&c, 7, CIERTO);
    cuadpil_quita_pilar(&c, t, 4);
    EXPECT_EQ(tipos(c)[t], (std::vector<uint16_t>{7, 9}));
    EXPECT_EQ(c.tipoPilar[t].indPilarTipo, 7);
    EXPECT_EQ(flags(c)[t], (std::vector<int16_t>{CIERTO, FALSO}));
    cuadpil_quita_pilar(&c, t, 9);   // not the model
    EXPECT_EQ(tipos(c)[t], (std::vector<uint16_t>{7}));
    // Put back, the schedule's rules hold again.
    cuadpil_anyade_pilar(&o, &c, 4, FALSO);
    cuadpil_anyade_pilar(&o, &c, 9, FALSO);
    EXPECT_EQ(tipos(c)[t], (std::vector<uint16_t>{7, 4, 9}));
    comprueba_reglas(c);
}

TEST_F(CuadroMano, QuitarElUnicoBorraElTipoYBajaLosSiguientes)
{
    const auto antes = tipos(c);
    const uint16_t t = tipo_de(2);
    cuadpil_quita_pilar(&c, t, 2);
    auto esperado = antes;
    esperado.erase(esperado.begin() + t);
    EXPECT_EQ(tipos(c), esperado);
    EXPECT_EQ(tipo_de(3), t);   // the next type moved down
    cuadpil_anyade_pilar(&o, &c, 2, FALSO);
    EXPECT_EQ(tipos(c).back(), (std::vector<uint16_t>{2}));
    comprueba_reglas(c);
}

TEST_F(CuadroMano, NuevoModeloIntercambiaPosicionesYMarcas)
{
    const uint16_t t = tipo_de(4);
    cuadpil_pon_cumple(&c, 4, CIERTO);
    cuadpil_pon_pilar_tipo(&c.tipoPilar[t], 2);
    EXPECT_EQ(tipos(c)[t], (std::vector<uint16_t>{9, 7, 4}));
    EXPECT_EQ(flags(c)[t], (std::vector<int16_t>{FALSO, FALSO, CIERTO}));
    EXPECT_EQ(c.tipoPilar[t].indPilarTipo, 9);
    cuadpil_pon_pilar_tipo(&c.tipoPilar[t], 0);
    EXPECT_EQ(tipos(c)[t], (std::vector<uint16_t>{9, 7, 4}));
    comprueba_reglas(c);
}

TEST_F(CuadroMano, MuchasAltasYBajasConservanElOrden)
{
    // Beyond any first capacity: the arrays keep contents and order.
    const uint16_t t = tipo_de(4);
    for (int vuelta = 0; vuelta < 40; vuelta++) {
        cuadpil_quita_pilar(&c, t, 7);
        cuadpil_anyade_pilar(&o, &c, 7, vuelta % 2 ? CIERTO : FALSO);
    }
    EXPECT_EQ(tipos(c)[t], (std::vector<uint16_t>{4, 9, 7}));
    EXPECT_EQ(flags(c)[t], (std::vector<int16_t>{FALSO, FALSO, CIERTO}));
    comprueba_reglas(c);
}

class CuadroUnion : public Cuadro {
protected:
    // Four types of one column each: 0.30, 0.40, 0.50, 0.60 wide.
    void SetUp() override
    {
        Cuadro::SetUp();
        for (double a : {0.30, 0.40, 0.50, 0.60}) columna({1}, 0, a);
        crea();
        ASSERT_EQ(c.numTiposPilares, 4);
    }
    void ensancha(uint16_t p, double a)
    {
        descpiez_libera(o.pilar[p].planta[0].pieza, NULL);
        o.pilar[p].planta[0].pieza = descpiez_crea_hormigon_rectangular(a, 0.30);
    }
};

TEST_F(CuadroUnion, UnirUnTipoConUnoPosteriorDevuelveSuIndiceTrasQuitarlo)
{
    ensancha(1, 0.60);   // type 1 now equals type 3
    EXPECT_EQ(cuadpil_une_tipo(&o, &c, 1), 2);
    EXPECT_EQ(tipos(c), (std::vector<std::vector<uint16_t>>{{0}, {2}, {3, 1}}));
    comprueba_reglas(c);
}

TEST_F(CuadroUnion, UnirUnTipoConUnoAnteriorDevuelveEseIndice)
{
    ensancha(3, 0.40);
    EXPECT_EQ(cuadpil_une_tipo(&o, &c, 3), 1);
    EXPECT_EQ(tipos(c), (std::vector<std::vector<uint16_t>>{{0}, {1, 3}, {2}}));
    EXPECT_EQ(cuadpil_une_tipo(&o, &c, 2), 2);   // no equal type: unchanged
    EXPECT_EQ(c.numTiposPilares, 3);
    comprueba_reglas(c);
}

TEST_F(CuadroUnion, RecolocarUnPilarQueSigueIgualNoCambiaSuMarca)
{
    cuadpil_quita_pilar(&c, 3, 3);
    ensancha(3, 0.40);
    cuadpil_anyade_pilar(&o, &c, 3, CIERTO);   // joins type 1 as {1, 3}
    cuadpil_recoloca_pilar(&o, &c, 1, 3, FALSO);
    EXPECT_EQ(tipos(c)[1], (std::vector<uint16_t>{1, 3}));
    EXPECT_EQ(flags(c)[1], (std::vector<int16_t>{FALSO, CIERTO}));
    // Changed, it leaves for the first equal type, or a new one.
    ensancha(3, 0.30);
    cuadpil_recoloca_pilar(&o, &c, 1, 3, FALSO);
    EXPECT_EQ(tipos(c), (std::vector<std::vector<uint16_t>>{{0, 3}, {1}, {2}}));
    ensancha(3, 0.70);
    cuadpil_recoloca_pilar(&o, &c, 0, 3, CIERTO);
    EXPECT_EQ(tipos(c), (std::vector<std::vector<uint16_t>>{{0}, {1}, {2}, {3}}));
    // A column alone in its type is always placed again (here: its own new type).
    cuadpil_recoloca_pilar(&o, &c, 3, 3, FALSO);
    EXPECT_EQ(flags(c)[3], (std::vector<int16_t>{FALSO}));
    comprueba_reglas(c);
}

}   // namespace
