// Tests of the steel spans of the design: the forces handed to the member
// check, its verdict and report, the series search by increasing area from
// the smallest or from the member's own profile, the option that makes the
// profile found the storey's own, an independent member, the cold-formed
// forces, and the design without the steel services; the moment factors
// of each combination from its end moments, per steel code, in single and
// double curvature, braced and swaying.  The steel services
// are stand-ins of this test: a profile passes when its area reaches the
// demand the test sets.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "prueba_miembro.h"
#include "cajas_dialogo.h"
#include "datmater.h"
#include "descpiez.h"
#include "diseno_prueba.h"
#include "dimpilmt.h"
#include "obtramo.h"
#include "prueba_pantalla_planta.h"

namespace {

// A member of the test: what the column design's stand-ins read of it.
// The members are real ones whose mark carries these three.
struct miembro_prueba_t {
    uint16_t perfil;
    int material;
    int32_t tipo_datos;
};

// The series of the test: the areas of its profiles in series order; by
// area the order is 1, 3, 2, 0, 4.
const double AREAS[] = {0.004, 0.002, 0.003, 0.002, 0.006};

std::vector<miembro_metalico_t *> s_sueltos;   // members no piece takes over
std::vector<uint16_t> s_probados;
double s_demanda = 0.0;
int s_error = 0;
const combs_pilar_t *s_combs_recibidas = nullptr;
uint16_t s_pesima = 0;
bool s_candidatos_pedidos = false;

const miembro_prueba_t *de(const miembro_metalico_t *m)
{
    static miembro_prueba_t d;
    const uint16_t k = (uint16_t)(prueba_miembro_marca(m) - 1);
    d = {(uint16_t)(k % 10), (k / 10) % 10, k / 100};
    return &d;
}

miembro_metalico_t *nuevo(uint16_t perfil, int material = DATMATER_LAMINADO, int32_t tipo = DESCPERF_DE_SERIES)
{
    return prueba_miembro_crea((uint16_t)(1 + perfil + 10 * material + 100 * tipo));
}

miembro_metalico_t *suelto(miembro_metalico_t *m)
{
    s_sueltos.push_back(m);
    return m;
}

int tipo_material(const miembro_metalico_t *m) { return de(m)->material; }

// The moment factors of each call of the member check (Cm of My and Mz,
// Cb of both flanges) and the stored My of the first entry it got.
struct llamada_t {
    double Cmy, Cmz, Cb_sup, Cb_inf, My0;
    uint16_t numCombs;
};
std::vector<llamada_t> s_llamadas;

void comprueba(const miembro_metalico_t *m, array_t *, double, double, BOOL, uint16_t, double, double, double Cmy,
               double Cmz, double, double, double Cb_sup, double Cb_inf, uint16_t numCombs, const combs_pilar_t *combs,
               dimpilmt_fuerzas_t, BOOL *cumple, double *relacion, int *error, uint16_t *pesima)
{
    s_llamadas.push_back({Cmy, Cmz, Cb_sup, Cb_inf, combs->comb[0][5], numCombs});
    s_combs_recibidas = combs;
    EXPECT_EQ(numCombs, combs->numCombs);
    const double area = de(m)->tipo_datos == DESCPERF_INDEPENDIENTE ? 0.005 : AREAS[de(m)->perfil];
    s_probados.push_back(de(m)->perfil);
    *cumple = s_error == 0 && area >= s_demanda ? CIERTO : FALSO;
    *relacion = s_demanda / area;
    *error = s_error;
    *pesima = s_pesima;
}

const char *texto_error(int codigo) { return codigo == 7 ? "Esbeltez excesiva" : "?"; }

uint16_t *candidatos(const miembro_metalico_t *m, array_t *, BOOL desde_actual, uint16_t *num)
{
    s_candidatos_pedidos = true;
    const uint16_t orden[] = {1, 3, 2, 0, 4};
    size_t i = 0;
    if (desde_actual)
        while (orden[i] != de(m)->perfil) i++;
    *num = (uint16_t)(5 - i);
    uint16_t *r = (uint16_t *)mem_calloc(*num, sizeof(uint16_t));
    for (uint16_t k = 0; k < *num; k++) r[k] = orden[i + k];
    return r;
}

miembro_metalico_t *con_perfil(const miembro_metalico_t *m, array_t *, uint16_t perfil)
{
    return nuevo(perfil, de(m)->material, de(m)->tipo_datos);
}

descr_perfil_t *perfil(const miembro_metalico_t *m, array_t *)
{
    descr_perfil_t *p = (descr_perfil_t *)mem_calloc(1, sizeof(descr_perfil_t));
    p->tipo_datos_perfil = de(m)->tipo_datos;
    const BOOL serie = de(m)->tipo_datos == DESCPERF_DE_SERIES;
    p->indice_serie = serie ? 0 : USHRT_MAX;
    p->indice_perfil = serie ? de(m)->perfil : USHRT_MAX;
    return p;
}

const dimpilmt_servicios_t SERVICIOS = {tipo_material, comprueba, texto_error, candidatos, con_perfil, perfil};

class Metalicos : public ObraDiseno {
protected:
    void SetUp() override
    {
        ObraDiseno::SetUp();
        dimpilmt_registra_servicios(&SERVICIOS);
        o.normaAceroLam = DatMater.normaAceroLam;
        o.normaAceroConf = DatMater.normaAceroConf;
        s_probados.clear();
        s_demanda = 0.0;
        s_error = 0;
        s_pesima = 0;
        s_combs_recibidas = nullptr;
        s_candidatos_pedidos = false;
        s_llamadas.clear();
        combs_.numCombs = 2;
        combs_.comb = valores_;
        combs_.hay_viento_o_sismo = viento_;
    }
    void TearDown() override
    {
        dimpilmt_registra_servicios(NULL);
        ObraDiseno::TearDown();
        for (miembro_metalico_t *m : s_sueltos) pzmetstr_libera(m);
        s_sueltos.clear();
    }
    // A column of two storeys whose first storey is steel with this member.
    pilar_t *metalico(miembro_metalico_t *m)
    {
        pilar_t *p = pilar({1, 1}, true);
        descpiez_libera(p->planta[0].pieza, NULL);
        p->planta[0].pieza = descpiez_crea_metalica(m, FALSO);
        return p;
    }
    const tramo_result_t *disena_tramo(pilar_t *p, const combs_pilar_t *conf, const combs_pilar_t *lam)
    {
        tramo_result_t *r = obtramo_resultado(p, 0);
        dimenpil_dimensiona_tramo(&p->planta[0], NULL, NULL, NULL, const_cast<combs_pilar_t *>(conf), NULL,
                                  const_cast<combs_pilar_t *>(lam), NULL, r, NULL, &o, p, 0);
        return r;
    }
    double valores_[2][6] = {{10, 1, 2, 0.5, 3, 4}, {-20, -5, 6, 0.25, -7, 8}};
    uint16_t viento_[2] = {0, 1};
    combs_pilar_t combs_{};
};

TEST_F(Metalicos, LasFuerzasLleganAlaComprobacionEnSuOrden)
{
    struct {
        uint16_t i;
        double esperado[6];
        BOOL viento;
    } casos[] = {{0, {-10, 2, -1, 0.5, 4, 3}, FALSO}, {1, {20, 6, 5, 0.25, 8, -7}, CIERTO}};
    for (const auto &c : casos) {
        double v[6] = {};
        BOOL viento = 2;
        dimpilmt_esfuerzos_comb(&combs_, c.i, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &viento);
        for (int k = 0; k < 6; k++) EXPECT_EQ(v[k], c.esperado[k]) << "entrada " << c.i << " valor " << k;
        EXPECT_EQ(viento, c.viento);
    }
}

// A pass reports the governing entry's stored N, Mx, My and the ratio; a
// plain failure writes the ratio only; a code error writes nothing and is
// shown only when asked.
TEST_F(Metalicos, VeredictoRelacionEInforme)
{
    miembro_metalico_t *m = suelto(nuevo(2));
    double rel = -1, n = 0, mx = 0, my = 0, nr = 0, mxr = 0, myr = 0;
    s_demanda = 0.0015;
    s_pesima = 1;
    EXPECT_TRUE(dimpilmt_comprueba_pieza(m, FALSO, NULL, &combs_, &o, 3, 3, 3, &rel, FALSO, &n, &mx, &my, &nr, &mxr, &myr));
    EXPECT_DOUBLE_EQ(rel, 0.5);
    EXPECT_EQ(n, -20);
    EXPECT_EQ(nr, -20);
    EXPECT_EQ(mx, -7);
    EXPECT_EQ(mxr, -7);
    EXPECT_EQ(my, 8);
    EXPECT_EQ(myr, 8);

    s_demanda = 0.006;
    rel = -1;
    EXPECT_FALSE(dimpilmt_comprueba_pieza(m, FALSO, NULL, &combs_, &o, 3, 3, 3, &rel, FALSO, NULL, NULL, NULL, NULL, NULL, NULL));
    EXPECT_DOUBLE_EQ(rel, 2.0);

    s_error = 7;
    rel = -1;
    std::vector<std::string> cajas = prueba_informes([&] {
        EXPECT_FALSE(dimpilmt_comprueba_pieza(m, FALSO, NULL, &combs_, &o, 3, 3, 3, &rel, FALSO, NULL, NULL, NULL, NULL, NULL, NULL));
    });
    EXPECT_TRUE(cajas.empty());
    EXPECT_EQ(rel, -1);
    cajas = prueba_informes([&] {
        EXPECT_FALSE(dimpilmt_comprueba_pieza(m, FALSO, NULL, &combs_, &o, 3, 3, 3, &rel, CIERTO, NULL, NULL, NULL, NULL, NULL, NULL));
    });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("Esbeltez excesiva."), std::string::npos) << cajas[0];
    EXPECT_EQ(rel, -1);
}

// The member's own profile is the third by area (index 2).
TEST_F(Metalicos, LaSerieSeRecorrePorAreaDesdeElPrimeroODesdeElPropio)
{
    struct {
        BOOL desde_primero;
        double demanda;
        std::vector<uint16_t> probados;
        int hallado;   // -1: none
    } casos[] = {
        {CIERTO, 0.0035, {1, 3, 2, 0}, 0},
        {FALSO, 0.0035, {2, 0}, 0},
        {FALSO, 0.001, {2}, 2},
        {CIERTO, 0.001, {1}, 1},
        {CIERTO, 0.01, {1, 3, 2, 0, 4}, -1},
        {FALSO, 0.01, {2, 0, 4}, -1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << "desde el primero " << c.desde_primero << " demanda " << c.demanda);
        opc_->dimensionar_desde_primer_perfil = c.desde_primero;
        opc_->perfil_necesario_como_calculo = FALSO;
        miembro_metalico_t *m = nuevo(2);
        pilar_t *p = metalico(m);
        s_probados.clear();
        s_demanda = c.demanda;
        const tramo_result_t *r = disena_tramo(p, NULL, &combs_);
        EXPECT_EQ(s_probados, c.probados);
        EXPECT_EQ(s_combs_recibidas, &combs_);
        EXPECT_EQ(r->tipoPil, DESCPIEZ_METALICA);
        EXPECT_EQ(descpiez_piezamet(p->planta[0].pieza), m);   // the storey keeps its member
        if (c.hallado < 0) {
            EXPECT_TRUE(r->insuficiente);
            EXPECT_EQ(r->rm.perfil, nullptr);
        } else {
            EXPECT_FALSE(r->insuficiente);
            ASSERT_NE(r->rm.perfil, nullptr);
            EXPECT_EQ(r->rm.perfil->indice_perfil, c.hallado);
            EXPECT_EQ(r->rm.perfil->tipo_datos_perfil, DESCPERF_DE_SERIES);
        }
    }
}

// With the option the member found becomes the storey's, so that the next
// design starts from it.
TEST_F(Metalicos, ElPerfilHalladoPasaAserElDelPilar)
{
    opc_->dimensionar_desde_primer_perfil = FALSO;
    opc_->perfil_necesario_como_calculo = CIERTO;
    pilar_t *p = metalico(nuevo(1));
    s_demanda = 0.0035;
    disena_tramo(p, NULL, &combs_);
    EXPECT_EQ(s_probados, (std::vector<uint16_t>{1, 3, 2, 0}));
    ASSERT_EQ(descpiez_tipo(p->planta[0].pieza), DESCPIEZ_METALICA);
    EXPECT_EQ(de(descpiez_piezamet(p->planta[0].pieza))->perfil, 0);
    s_probados.clear();
    s_demanda = 0.001;
    const tramo_result_t *r = disena_tramo(p, NULL, &combs_);
    EXPECT_EQ(s_probados, (std::vector<uint16_t>{0}));
    ASSERT_NE(r->rm.perfil, nullptr);
    EXPECT_EQ(r->rm.perfil->indice_perfil, 0);
}

// An independent member is checked itself; the series is not asked.  A
// cold-formed member is checked with the cold-formed forces.
TEST_F(Metalicos, MiembroIndependienteYConformado)
{
    struct {
        double demanda;
        bool pasa;
    } casos[] = {{0.004, true}, {0.0051, false}};
    for (const auto &c : casos) {
        pilar_t *p = metalico(nuevo(0, DATMATER_CONFORMADO, DESCPERF_INDEPENDIENTE));
        s_demanda = c.demanda;
        s_candidatos_pedidos = false;
        s_probados.clear();
        const tramo_result_t *r = disena_tramo(p, &combs_, NULL);
        EXPECT_FALSE(s_candidatos_pedidos);
        EXPECT_EQ(s_probados.size(), 1u);
        EXPECT_EQ(s_combs_recibidas, &combs_);
        EXPECT_EQ(r->insuficiente != FALSO, !c.pasa);
        if (c.pasa) {
            ASSERT_NE(r->rm.perfil, nullptr);
            EXPECT_EQ(r->rm.perfil->tipo_datos_perfil, DESCPERF_INDEPENDIENTE);
        } else {
            EXPECT_EQ(r->rm.perfil, nullptr);
        }
    }
}

// Another profile of the series checked on the column's span: the verdict
// and the ratio of that profile, the column's own member untouched.
TEST_F(Metalicos, OtroPerfilDeLaSerieEnElTramo)
{
    miembro_metalico_t *m = nuevo(2);
    pilar_t *p = metalico(m);
    s_demanda = 0.0035;
    struct {
        uint16_t perfil;
        bool pasa;
        double relacion;
    } casos[] = {{0, true, 0.875}, {1, false, 1.75}};
    for (const auto &c : casos) {
        double rel = -1;
        EXPECT_EQ(dimenpil_comprueba_perfil(suelto(nuevo(c.perfil)), &p->planta[0], NULL, &combs_, &o, p, 0, &rel, NULL, NULL,
                                            NULL, NULL, NULL, NULL) != FALSO,
                  c.pasa)
            << c.perfil;
        EXPECT_DOUBLE_EQ(rel, c.relacion);
    }
    EXPECT_EQ(descpiez_piezamet(p->planta[0].pieza), m);
}

// A steel span given no combined forces, and the steel start, are marked
// insuficiente; only the start says it is not processed.
TEST_F(Metalicos, SinCombinacionesOEnElArranque)
{
    pilar_t *p = metalico(nuevo(2));
    std::vector<std::string> cajas = prueba_informes([&] {
        const tramo_result_t *r = disena_tramo(p, NULL, NULL);
        EXPECT_TRUE(r->insuficiente);
    });
    EXPECT_TRUE(cajas.empty());
    EXPECT_TRUE(s_probados.empty());
    cajas = prueba_informes([&] {
        tramo_result_t *r = &p->result->arranque;
        dimenpil_dimensiona_tramo(NULL, &p->planta[0], NULL, NULL, NULL, NULL, NULL, NULL, r, obtramo_resultado(p, 0),
                                  &o, p, OBTRAMO2_ARRANQUE);
        EXPECT_TRUE(r->insuficiente);
    });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("No se procesan los arranques en pilares metalicos"), std::string::npos) << cajas[0];
}

// Without the steel services the span stays insuficiente and the user is
// told once that the option is not available; the design goes on.
class MetalicosSinServicios : public Metalicos {
protected:
    void SetUp() override
    {
        Metalicos::SetUp();
        dimpilmt_registra_servicios(NULL);
        std::error_code ec;
        std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C", unidad.en(""),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
                              ec);
        ASSERT_FALSE(ec) << ec.message();
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
    }
    void TearDown() override
    {
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        Metalicos::TearDown();
    }
    pantalla_planta_t pantalla_;
};

TEST_F(MetalicosSinServicios, ElTramoQuedaInsuficienteConUnAviso)
{
    pilar_t *p = metalico(nuevo(2));
    cajas_mostradas.clear();
    for (int vez = 0; vez < 2; vez++) {
        const tramo_result_t *r = disena_tramo(p, NULL, &combs_);
        EXPECT_TRUE(r->insuficiente);
        EXPECT_EQ(r->rm.perfil, nullptr);
    }
    ASSERT_EQ(cajas_mostradas.size(), 1u);
    EXPECT_NE(cajas_mostradas[0].find("Opci\xA2n no disponible en esta versi\xA2n"), std::string::npos);
    EXPECT_TRUE(s_probados.empty());
}

// Moment factors from the end moments, worked by hand (r = -M1 / M2, > 0 in
// reverse curvature; Cb = 1.75 + 1.05 r + 0.3 r^2 <= 2.3; Cm = 0.6 - 0.4 r
// >= 0.4 braced, 0.85 swaying).
TEST_F(Metalicos, FactoresDeMomentoSegunLaCurvatura)
{
    struct Caso {
        const char *que;
        std::vector<double> m;
        bool sway;
        double Cm, Cb;
    };
    for (const Caso &c : std::vector<Caso>{
             {"single curvature, equal ends (r = -1)", {5, 5, 5}, false, 1.0, 1.0},
             {"single curvature, half (r = -0.5)", {-2, -3, -4}, false, 0.8, 1.3},
             {"one end zero (r = 0)", {0, 2, 4}, false, 0.6, 1.75},
             {"double curvature, half (r = 0.5): Cb 2.35 capped", {4, 1, -2}, false, 0.4, 2.3},
             {"double curvature, a quarter (r = 0.25)", {-8, 3, 2}, false, 0.5, 2.03125},
             {"double curvature, equal ends (r = 1)", {6, 0, -6}, false, 0.4, 2.3},
             {"swaying, double curvature", {6, 0, -6}, true, 0.85, 2.3},
             {"swaying, single curvature", {5, 5, 5}, true, 0.85, 1.0},
             {"a moment inside above both ends", {1, 3, -1}, false, 1.0, 1.0},
             {"no end moment", {0, 1, 0}, false, 1.0, 1.0},
             {"one force point only", {5}, false, 1.0, 1.0}}) {
        SCOPED_TRACE(c.que);
        double Cm = 0, Cb = 0;
        dimpilmt_factores_momento(c.m.data(), (uint16_t)c.m.size(), c.sway ? CIERTO : FALSO, &Cm, &Cb);
        EXPECT_NEAR(Cm, c.Cm, 1e-12);
        EXPECT_NEAR(Cb, c.Cb, 1e-12);
    }
}

// Each combination reaches the member check with its own factors, per code:
// two combinations over three force points (entries point-major: point p,
// combination j at 2 p + j); combination 0 bent in single curvature about
// the member's strong axis (stored My 4, 4, 4), combination 1 in double
// curvature (8, 0, -8), the weak axis (stored Mx) the other way round.
TEST_F(Metalicos, CadaCombinacionConSusFactoresSegunLaNorma)
{
    double v[6][6] = {{10, 0, 0, 0, 8, 4},  {11, 0, 0, 0, 3, 8},  {10, 0, 0, 0, 0, 4},
                      {11, 0, 0, 0, 3, 0},  {10, 0, 0, 0, -8, 4}, {11, 0, 0, 0, 3, -8}};
    uint16_t f[6] = {};
    combs_pilar_t combs{6, v, f, 3};
    const int32_t lam = DatMater.normaAceroLam, conf = DatMater.normaAceroConf;
    struct factores_t {
        double Cmy, Cmz, Cb_sup, Cb_inf;
    };
    struct Caso {
        const char *que;
        bool conformado;
        int32_t norma;
        bool traspuesta;
        double L;              // buckling length of both planes, the height being 3
        factores_t c0, c1;     // expected Cmy, Cmz, Cb, Cb of each combination
        bool reglas;
    };
    const factores_t uno{1, 1, 1, 1};
    for (const Caso &c : std::vector<Caso>{
             {"LRFD 86", false, 2, false, 3.0, {1.0, 0.4, 1.0, 1.0}, {0.4, 1.0, 2.3, 2.3}, true},
             {"ASD 89", false, 3, false, 3.0, {1.0, 0.4, 1.0, 1.0}, {0.4, 1.0, 2.3, 2.3}, true},
             {"NBR 8800", false, 4, false, 3.0, {1.0, 0.4, 1.0, 1.0}, {0.4, 1.0, 2.3, 2.3}, true},
             {"ASD 89 (code 6)", false, 6, false, 3.0, {1.0, 0.4, 1.0, 1.0}, {0.4, 1.0, 2.3, 2.3}, true},
             {"ASD 89, swaying", false, 3, false, 6.0, {0.85, 0.85, 1.0, 1.0}, {0.85, 0.85, 2.3, 2.3}, true},
             {"LRFD 86, transposed", false, 2, true, 3.0, {0.4, 1.0, 2.3, 2.3}, {1.0, 0.4, 1.0, 1.0}, true},
             {"MV-103", false, 1, false, 3.0, uno, uno, false},
             {"REAE", false, 5, false, 3.0, uno, uno, false},
             {"AISI", true, 2, false, 3.0, {1.0, 0.4, 1.0, 1.0}, {0.4, 1.0, 2.3, 2.3}, true},
             {"AISI (code 3)", true, 3, false, 3.0, {1.0, 0.4, 1.0, 1.0}, {0.4, 1.0, 2.3, 2.3}, true},
             {"MV-110", true, 1, false, 3.0, uno, uno, false},
             {"MV-110 (code 4)", true, 4, false, 3.0, uno, uno, false}}) {
        SCOPED_TRACE(c.que);
        s_llamadas.clear();
        (c.conformado ? DatMater.normaAceroConf : DatMater.normaAceroLam) = c.norma;
        o.normaAceroLam = DatMater.normaAceroLam;
        o.normaAceroConf = DatMater.normaAceroConf;
        miembro_metalico_t *m = suelto(nuevo(2, c.conformado ? DATMATER_CONFORMADO : DATMATER_LAMINADO));
        double rel = 0;
        dimpilmt_comprueba_pieza(m, c.traspuesta ? CIERTO : FALSO, c.conformado ? &combs : NULL,
                                 c.conformado ? NULL : &combs, &o, c.L, c.L, 3.0, &rel, FALSO, NULL, NULL, NULL, NULL,
                                 NULL, NULL);
        if (!c.reglas) {   // one check of every entry with 1.0 throughout
            ASSERT_EQ(s_llamadas.size(), 1u);
            EXPECT_EQ(s_llamadas[0].numCombs, 6);
            for (double x : {s_llamadas[0].Cmy, s_llamadas[0].Cmz, s_llamadas[0].Cb_sup, s_llamadas[0].Cb_inf})
                EXPECT_EQ(x, 1.0);
        } else {
            ASSERT_EQ(s_llamadas.size(), 2u);
            const factores_t *esperado[2] = {&c.c0, &c.c1};
            for (int j = 0; j < 2; j++) {
                SCOPED_TRACE(j);
                const llamada_t &l = s_llamadas[j];
                EXPECT_EQ(l.numCombs, 3);   // the combination's three points
                EXPECT_EQ(l.My0, v[j][5]);
                EXPECT_NEAR(l.Cmy, esperado[j]->Cmy, 1e-12);
                EXPECT_NEAR(l.Cmz, esperado[j]->Cmz, 1e-12);
                EXPECT_NEAR(l.Cb_sup, esperado[j]->Cb_sup, 1e-12);
                EXPECT_NEAR(l.Cb_inf, esperado[j]->Cb_inf, 1e-12);
            }
        }
        DatMater.normaAceroLam = lam;
        DatMater.normaAceroConf = conf;
    }
    o.normaAceroLam = lam;
    o.normaAceroConf = conf;
}

// Checked a combination at a time, the report still names the entry of
// the whole record: the governing point 2 of combination 0 is entry 4.
TEST_F(Metalicos, ElInformeNombraLaEntradaDelRegistroEntero)
{
    double v[6][6] = {{10, 0, 0, 0, 1, 1}, {11, 0, 0, 0, 2, 2}, {12, 0, 0, 0, 3, 3},
                      {13, 0, 0, 0, 4, 4}, {14, 0, 0, 0, 5, 5}, {15, 0, 0, 0, 6, 6}};
    uint16_t f[6] = {};
    combs_pilar_t combs{6, v, f, 3};
    const int32_t lam = DatMater.normaAceroLam;
    DatMater.normaAceroLam = o.normaAceroLam = 3;
    s_demanda = 0.0015;
    s_pesima = 2;
    double rel = -1, n = 0, mx = 0, my = 0, nr = 0, mxr = 0, myr = 0;
    EXPECT_TRUE(dimpilmt_comprueba_pieza(suelto(nuevo(2)), FALSO, NULL, &combs, &o, 3, 3, 3, &rel, FALSO, &n, &mx, &my, &nr,
                                         &mxr, &myr));
    EXPECT_EQ(s_llamadas.size(), 2u);
    EXPECT_DOUBLE_EQ(rel, 0.5);
    EXPECT_EQ(n, 14);
    EXPECT_EQ(mx, 5);
    EXPECT_EQ(my, 5);
    // a code error stops at its combination and is not a pass
    s_llamadas.clear();
    s_error = 7;
    EXPECT_FALSE(dimpilmt_comprueba_pieza(suelto(nuevo(2)), FALSO, NULL, &combs, &o, 3, 3, 3, &rel, FALSO, NULL, NULL, NULL, NULL,
                                          NULL, NULL));
    EXPECT_EQ(s_llamadas.size(), 1u);
    DatMater.normaAceroLam = o.normaAceroLam = lam;
}

}  // namespace
