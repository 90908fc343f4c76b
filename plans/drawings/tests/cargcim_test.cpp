// The foundation-load sheets' label offsets over a job of one group with
// two columns and one shear wall: the records resized with the sheet count
// (defaults, copies of the last, freed), and renumbered after the plan list
// changed (a deleted sheet's records removed everywhere, a new sheet taking
// the offsets of the sheet after it, sheets no entry names dropped, the
// setting-out sheets renumbered the same way), a wall whose count was left
// behind completed.
#include "cargcim.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "cpant.h"
#include "obracond.h"
#include "desrot.h"
#include "geoobra.h"
#include "obra.h"
#include "obragrup.h"
#include "plat_caja.h"
#include "prueba_grupos_obra.h"
#include "prueba_obra.h"
#include "prueba_pilares_obra.h"
#include "prueba_dispositivo.h"
#include "tipopl.h"
#include "tplopc.h"
#include "velkspy.h"

namespace {

typedef std::array<double, 6> despl;
const despl kDefecto = {1.01, 1.01, -1.01, -1.01, -1.01, 1.01};

class DesplazamientosCargasCimentacion : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        obra_crea(&obra_, CIERTO, FALSO);
        prueba_grupo_de_plantas(&obra_, 1);
        prueba_pilar_en_grupos(&obra_, "P1", 0, 1, 0, 0);
        prueba_pilar_en_grupos(&obra_, "P2", 0, 1, 4, 0);
        pantalla();
        plat_caja_reinicia();
    }
    void TearDown() override
    {
        obra_libera(&obra_);
        PruebaObra::TearDown();
    }
    // One used wall of one leg, on groups 0..1.
    void pantalla()
    {
        void *d = NULL;
        cpant_crea_pantalla(&d, &obra_);
        pantalla_t *pt = (pantalla_t *)d;
        pt->gpi = 0;
        pt->gpf = 1;
        obra_plantas_de_grupos(&obra_, 0, 1, &pt->primeraPlanta, &pt->numPlantas);
        geo_t g;
        const double xy[2][2] = {{0, 0}, {1, 0}};
        const uint16_t tramos[1][2] = {{0, 1}};
        prueba_geo_pantalla(&g, xy, 2, tramos, 1, 150, 150, pt);
        const uint16_t tipo = obra_.pantallas->numGeoTipo;
        geo_pon_tipo(obra_.pantallas, tipo, &g, &obra_);
        geoUsada_t u;
        obra_pantusada_defecto(&obra_, &u);
        u.geoTipo = tipo;
        obra_inserta_pantusada(&obra_, &u, prueba_anyade_punto(obra_.puntos, 2, 2));
        obra_libera_geousada(&obra_, &u);
    }
    uint16_t cuenta() const { return obra_.datosPlanosEstr->numPlanosCargasCim; }
    pantUsada_t &muro() { return obra_.pantallas->geoUsada[0].pantUsada; }
    // Record k of every element: columns 0 and 1, then the wall.
    std::vector<despl> registro(uint16_t k)
    {
        std::vector<despl> r;
        for (uint16_t i = 0; i < obra_.numPilares; i++) {
            despl d;
            for (int c = 0; c < 6; c++) d[c] = obra_.pilar[i].desplRotulos[k][c];
            r.push_back(d);
        }
        despl d;
        for (int c = 0; c < 6; c++) d[c] = muro().desplRotulos[k][c];
        r.push_back(d);
        return r;
    }
    // Marks sheet k of every element with its number (and the element's).
    void marca(uint16_t k, double v)
    {
        for (uint16_t i = 0; i < obra_.numPilares; i++)
            for (int c = 0; c < 6; c++) obra_.pilar[i].desplRotulos[k][c] = v + i;
        for (int c = 0; c < 6; c++) muro().desplRotulos[k][c] = v + 9;
    }
    static despl todo(double v) { return {v, v, v, v, v, v}; }
    // A plan list of foundation-load entries with those ordinals.
    tipo_plano_t lista(const std::vector<uint16_t> &ordinales)
    {
        lista_.assign(ordinales.size(), plano_t{});
        for (size_t i = 0; i < ordinales.size(); i++) {
            lista_[i].tipo = CARGAS_CIMENTACION;
            lista_[i].u.pl_cargas_cim.numero = ordinales[i];
        }
        tipo_plano_t t = {};
        t.numero = (int32_t)lista_.size();
        t.lista = lista_.data();
        return t;
    }
    std::vector<uint16_t> ordinales() const
    {
        std::vector<uint16_t> o;
        for (const plano_t &p : lista_) o.push_back(p.u.pl_cargas_cim.numero);
        return o;
    }
    obra_t obra_{};
    std::vector<plano_t> lista_;
};

// 0 -> 2: two default records each; 2 -> 3: the third copies the second;
// 3 -> 0: freed.  The wall's own count follows; the setting-out count too.
TEST_F(DesplazamientosCargasCimentacion, ElNumeroDePlanos)
{
    ASSERT_EQ(cuenta(), 0);
    pil_cargcim_ajusta_num_planos(&obra_, 2, 1);
    ASSERT_EQ(cuenta(), 2);
    EXPECT_EQ(muro().numDesplRotulos, 2);
    EXPECT_EQ(obra_.datosPlanosEstr->numPlanosReplanteo, 1);
    for (uint16_t k = 0; k < 2; k++)
        for (const despl &d : registro(k)) EXPECT_EQ(d, kDefecto);
    marca(1, 5);
    pil_cargcim_ajusta_num_planos(&obra_, 3, 0);
    ASSERT_EQ(cuenta(), 3);
    EXPECT_EQ(registro(2), (std::vector<despl>{todo(5), todo(6), todo(14)}));
    EXPECT_EQ(registro(0)[0], kDefecto);
    pil_cargcim_ajusta_num_planos(&obra_, 0, 0);
    EXPECT_EQ(cuenta(), 0);
    EXPECT_EQ(obra_.pilar[0].desplRotulos, nullptr);
    EXPECT_EQ(muro().desplRotulos, nullptr);
    EXPECT_EQ(muro().numDesplRotulos, 0);
    EXPECT_EQ(obra_.datosPlanosEstr->numPlanosReplanteo, 0);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

// Three sheets 10, 20, 30 (each element's records marked): the list after
// the user deleted, added and kept entries, renumbered in its order.
TEST_F(DesplazamientosCargasCimentacion, LosPlanosTrasCambiarLaLista)
{
    struct Caso {
        const char *que;
        std::vector<uint16_t> antes;   // the entries' ordinals as the list holds them
        std::vector<double> marcas;    // each sheet's mark afterwards (the element's added)
    } casos[] = {
        {"the first deleted", {1, 2}, {20, 30}},
        {"the middle one deleted", {0, 2}, {10, 30}},
        {"a new one between the first two: the offsets of the one after it", {0, USHRT_MAX, 1, 2}, {10, 20, 20, 30}},
        {"a new one at the end: a copy of the last", {0, 1, 2, USHRT_MAX}, {10, 20, 30, 30}},
        {"the last two named by no entry: dropped", {0}, {10}},
        {"an ordinal the job lacks: a new sheet there", {0, 7, 2}, {10, 20, 30}},
        {"an ordinal before one already given: a new sheet", {2, 1}, {30, 30}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        pil_cargcim_ajusta_num_planos(&obra_, 0, 0);
        pil_cargcim_ajusta_num_planos(&obra_, 3, 0);
        for (uint16_t k = 0; k < 3; k++) marca(k, 10.0 * (k + 1));
        tipo_plano_t t = lista(c.antes);
        pil_cargcim_ajusta_nuevos_planos(&obra_, &t);
        ASSERT_EQ(cuenta(), c.marcas.size());
        std::vector<uint16_t> esperados;
        for (uint16_t k = 0; k < c.marcas.size(); k++) {
            esperados.push_back(k);
            EXPECT_EQ(registro(k), (std::vector<despl>{todo(c.marcas[k]), todo(c.marcas[k] + 1), todo(c.marcas[k] + 9)}))
                << k;
        }
        EXPECT_EQ(ordinales(), esperados);
        EXPECT_EQ(muro().numDesplRotulos, cuenta());
    }
}

// A wall whose records lag behind the job's count is completed with the
// defaults (said once) before the list is followed.
TEST_F(DesplazamientosCargasCimentacion, UnMuroConMenosRegistrosSeCompleta)
{
    pil_cargcim_ajusta_num_planos(&obra_, 1, 0);
    marca(0, 10);
    obra_.datosPlanosEstr->numPlanosCargasCim = 2;   // the job says two; every element holds one
    for (uint16_t i = 0; i < obra_.numPilares; i++) {
        obra_.pilar[i].desplRotulos = (double (*)[6])mem_realloc(obra_.pilar[i].desplRotulos, 2 * sizeof(double[6]));
        for (int c = 0; c < 6; c++) obra_.pilar[i].desplRotulos[1][c] = 20 + i;
    }
    tipo_plano_t t = lista({0, 1});
    pil_cargcim_ajusta_nuevos_planos(&obra_, &t);
    ASSERT_EQ(cuenta(), 2);
    EXPECT_EQ(muro().numDesplRotulos, 2);
    EXPECT_EQ(registro(1), (std::vector<despl>{todo(20), todo(21), todo(19)}));   // the wall's copies its last
    EXPECT_EQ(plat_caja_num_mostradas(), 1);
}

// The setting-out sheets follow their entries the same way: the first of
// two deleted leaves one sheet, its entry numbered 0.
TEST_F(DesplazamientosCargasCimentacion, LosPlanosDeReplanteoSeRenumeranIgual)
{
    pil_cargcim_ajusta_num_planos(&obra_, 0, 2);
    ASSERT_EQ(obra_.datosPlanosEstr->numPlanosReplanteo, 2);
    lista_.assign(1, plano_t{});
    lista_[0].tipo = PLANO_REPLANTEO;
    lista_[0].u.pl_replanteo.numero = 1;
    tipo_plano_t t = {};
    t.numero = 1;
    t.lista = lista_.data();
    pil_cargcim_ajusta_nuevos_planos(&obra_, &t);
    EXPECT_EQ(obra_.datosPlanosEstr->numPlanosReplanteo, 1);
    EXPECT_EQ(lista_[0].u.pl_replanteo.numero, 0);
}

// The printed start loads of one hypothesis, worked by hand from
// q = (10, 1, 2, 0.5, 3, 4): a column at 0 and at 30 degrees (cos 0.8660254,
// sin 0.5), a wall on its own axes, and the wall in unit system 2 (x 9.81).
TEST(CargasDeArranque, LosValoresImpresosDeUnaHipotesis)
{
    const double q[6] = {10, 1, 2, 0.5, 3, 4};
    struct caso_t {
        BOOL es_pilar;
        double alfa;
        int16_t sistema;
        std::array<double, 5> valores;   // N, A1, A2, B1, B2
    };
    const double c = 0.86602540378, s = 0.5;
    const caso_t casos[] = {
        {CIERTO, 0.0, 1, {10, -3, -4, 2, -1}},
        {CIERTO, M_PI / 6, 1, {10, -(3 * c - 4 * s), -(4 * c + 3 * s), 2 * c + 1 * s, 2 * s - 1 * c}},
        {FALSO, M_PI / 6, 1, {10, 3, 4, -2, 1}},   // the angle does not turn a wall's
        {FALSO, 0.0, 2, {98.1, 29.43, 39.24, -19.62, 9.81}},
    };
    for (const caso_t &k : casos) {
        double v[5] = {};
        cargcim_cargas_hipotesis(k.es_pilar, k.alfa, q, k.sistema, v);
        for (int i = 0; i < 5; i++) EXPECT_NEAR(v[i], k.valores[i], 1e-9) << (int)(&k - casos) << " " << i;
    }
    // -0.5980762, -4.9641016, 2.2320508, 0.1339746 at 30 degrees
    double v[5] = {};
    cargcim_cargas_hipotesis(CIERTO, M_PI / 6, q, 1, v);
    EXPECT_NEAR(v[1], -0.5980762, 1e-7);
    EXPECT_NEAR(v[2], -4.9641016, 1e-7);
    EXPECT_NEAR(v[3], 2.2320508, 1e-7);
    EXPECT_NEAR(v[4], 0.1339746, 1e-7);
}

// The four lines of the start marker as a device receives them.
std::vector<std::array<double, 4>> lineas_de(const DispositivoPrueba &d)
{
    std::vector<std::array<double, 4>> r;
    for (const std::string &l : d.llamadas) {
        std::array<double, 4> a{};
        if (sscanf(l.c_str(), "linea %lf %lf %lf %lf", &a[0], &a[1], &a[2], &a[3]) == 4) r.push_back(a);
    }
    return r;
}

// The marker of P2 at (4, 0): on the printer at 1:50 about (0.08, 0) with
// g = 0.05 / 50 = 0.001 (diagonals 0.000707107); on the screen in model
// units about (4, 0) with g = 0.05 (diagonals 0.0353553).
TEST_F(DesplazamientosCargasCimentacion, LaMarcaDeArranque)
{
    for (const auto &[tipo, x, g] : std::vector<std::tuple<int32_t, double, double>>{
             {SALIDA_HDC, 0.08, 0.001}, {SALIDA_PANTALLA, 4.0, 0.05}}) {
        SCOPED_TRACE(tipo);
        DispositivoPrueba d;
        vplan_salida_t *salida = d.abre(tipo);
        ASSERT_NE(salida, nullptr);
        d.olvida();
        cargcim_dibuja_arranque(salida, &obra_, obra_.pilar[1].punto, 50);
        const std::vector<std::array<double, 4>> l = lineas_de(d);
        vplan_destruye_salida(salida);
        const double e = g * 0.70710678;
        const std::vector<std::array<double, 4>> esperadas = {
            {x - g, 0, x + g, 0}, {x, -g, x, g}, {x - e, -e, x + e, e}, {x - e, e, x + e, -e}};
        ASSERT_EQ(l.size(), esperadas.size()) << d.todas();
        for (size_t i = 0; i < l.size(); i++)
            for (int k = 0; k < 4; k++) EXPECT_NEAR(l[i][k], esperadas[i][k], 1e-9) << i << " " << d.todas();
    }
}

// The level text of a column's reference.  The job's foundation level is
// 0 and its floors 3 m high: P1 stands on the foundation, P2 is made to
// start on floor 1 (level 3) over a support whose top is 0.5 m below it.
TEST_F(DesplazamientosCargasCimentacion, ElTextoDeCotaDeUnPilar)
{
    ASSERT_GE(obra_.numPlantas, 1u);
    obra_.cotaCim = 0.0;
    obra_.planta[0].altura = 3.0;
    struct caso_t {
        uint16_t pil, gpi, primeraPlanta;
        double apoyo;
        int32_t unidades;
        uint16_t decimales;
        const char *texto;
    };
    const caso_t casos[] = {
        {0, 0, 0, 0.0, 1, 0, ""},            // level exactly 0 on the foundation
        {0, 0, 0, -0.8, 0, 2, " (z:-0.8)"},   // below the foundation level, in m
        {1, 1, 1, -0.5, 0, 2, " (z:2.5)"},    // 3 - 0.5
        {1, 1, 1, -0.5, 1, 0, " (z:250)"},    // in cm
        {1, 1, 1, -0.5, 2, 0, " (z:2500)"},   // in mm
        {1, 1, 1, -0.4567, 0, 2, " (z:2.54)"},   // 2.5433 half up to 2.54
        {1, 1, 1, -0.4550, 0, 2, " (z:2.55)"},   // 2.545 up to 2.55
        {1, 1, 1, -3.0, 0, 2, " (z:0)"},      // 0 off the foundation still shows
    };
    for (const caso_t &k : casos) {
        pilar_t &p = obra_.pilar[k.pil];
        p.gpi = k.gpi;
        p.primeraPlanta = k.primeraPlanta;
        p.cota_sup_apoyo_gpi = k.apoyo;
        char t[32];
        cargcim_texto_cota(&obra_, k.pil, k.unidades, k.decimales, t, sizeof t);
        EXPECT_STREQ(t, k.texto) << (int)(&k - casos);
    }
}

}   // namespace
