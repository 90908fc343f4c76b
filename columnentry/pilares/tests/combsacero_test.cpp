// Tests of the combined forces of a steel span: every force point of the
// span read from the "EHP" file and combined with each row of a steel
// table, worked by hand over a job of two gravity hypotheses and a wind
// hypothesis with its opposite; the walk's data of a steel span going to
// the output of its member's material, and none while the design set no
// tables; the base plate of a steel start, also when the column is
// designed again alone.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "prueba_miembro.h"
#include "cajas_obra.h"
#include "combinac.h"
#include "cuadpil.h"
#include "datmater.h"
#include "descperf.h"
#include "descpiez.h"
#include "dimenpil.h"
#include "dimpilmt.h"
#include "esfpil.h"
#include "lstarm.h"
#include "obtramo.h"
#include "obtramo2.h"
#include "opccalc.h"
#include "pilares_prueba.h"
#include "prueba_acciones.h"
#include "prueba_coefcomb.h"
#include "velkio.h"

namespace {

// Stored value k of solver hypothesis h at force point p.
double valor(int p, int h, int k) { return 100.0 * p + 10.0 * h + k + 1; }

// A member of the test: what the column design's stand-ins read of it.
// The members are real ones whose mark carries these two.
struct miembro_prueba_t {
    int material;
    uint16_t perfil = 0;   // its profile in series 0
};
miembro_metalico_t *miembro_de(const miembro_prueba_t &d) { return prueba_miembro_crea((uint16_t)(1 + d.perfil + 10 * d.material)); }
miembro_prueba_t de(const miembro_metalico_t *m)
{
    const uint16_t k = (uint16_t)(prueba_miembro_marca(m) - 1);
    return {k / 10, (uint16_t)(k % 10)};
}
int tipo_material(const miembro_metalico_t *m) { return de(m).material; }

class CombinacionesAcero : public ObraPilares {
protected:
    void SetUp() override
    {
        ObraPilares::SetUp();
        d_ = datos_viento();
        o.datosCalc = d_;
        // two points of three solver hypotheses, from the file's start
        std::string b;
        for (int p = 0; p < 2; p++)
            for (int h = 0; h < 3; h++)
                for (int k = 0; k < 6; k++) {
                    const double v = valor(p, h, k);
                    b.append(reinterpret_cast<const char *>(&v), sizeof v);
                }
        escribe_resultado(".EHP", b);
        // over the real hypotheses: gravity, gravity + wind, gravity + opposite wind
        lam_ = tabla({{1.35, 1.5, 0, 0}, {1, 0, 1.5, 0}, {1, 0, 0, 1.5}});
        conf_ = tabla({{1, 1, 0, 0}});
    }
    void TearDown() override
    {
        obtramo2_pon_coefs_acero(NULL, NULL);
        dimpilmt_registra_servicios(NULL);
        obcmb_libera_coefs_comb(&lam_);
        obcmb_libera_coefs_comb(&conf_);
        o.datosCalc = NULL;
        datcalc_libera(d_);
        ObraPilares::TearDown();
    }
    static CoefsComb tabla(const std::vector<std::vector<double>> &filas)
    {
        CoefsComb t = {};
        t.numero = (uint16_t)filas.size();
        t.numHipTotal = (uint16_t)filas[0].size();
        t.coef = (double *)mem_calloc(t.numero * t.numHipTotal, sizeof(double));
        for (size_t k = 0; k < filas.size(); k++)
            for (size_t j = 0; j < filas[k].size(); j++) t.coef[k * t.numHipTotal + j] = filas[k][j];
        return t;
    }
    pilar_t *metalico(miembro_prueba_t *m)
    {
        pilar_t *p = pilar({1, 1}, true);
        descpiez_libera(p->planta[0].pieza, NULL);
        p->planta[0].pieza = descpiez_crea_metalica(miembro_de(*m), FALSO);
        calc_tramo_t *c = obtramo_calculo(p, 0);
        c->numPuntosEsf = 2;
        c->posEsfuerzos = 0;
        return p;
    }
    datosCalc_t *d_ = nullptr;
    CoefsComb lam_{}, conf_{};
};

TEST_F(CombinacionesAcero, CadaPuntoSeCombinaConCadaFilaDeLaTabla)
{
    FILE *f = esfpil_abre_fichero_esfuerzos(o.nombre);
    ASSERT_NE(f, nullptr);
    calc_tramo_t tramo{};
    tramo.numPuntosEsf = 2;
    combs_pilar_t *c = obtramo2_combs_pilar(&lam_, f, d_, NULL, &tramo);
    lc_fclose(f);
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->numCombs, 6);   // three rows a point, none dynamic
    // the wind hypothesis is solver hypothesis 2; its opposite takes it with -1
    const double coef[3][3] = {{1.35, 1.5, 0}, {1, 0, 1.5}, {1, 0, -1.5}};
    const uint16_t viento[3] = {0, 1, 1};
    for (int p = 0; p < 2; p++)
        for (int j = 0; j < 3; j++) {
            const int e = 3 * p + j;
            EXPECT_EQ(c->hay_viento_o_sismo[e], viento[j]) << "entrada " << e;
            for (int k = 0; k < 6; k++) {
                double esperado = 0;
                for (int h = 0; h < 3; h++) esperado += coef[j][h] * valor(p, h, k);
                EXPECT_NEAR(c->comb[e][k], esperado, 1e-9) << "entrada " << e << " valor " << k;
            }
        }
    // e.g. point 1, gravity + opposite wind, N: 101 - 1.5 x 121
    EXPECT_NEAR(c->comb[5][0], -80.5, 1e-9);
    obtramo2_libera_combs_pilar(c);
}

// With the global-stability results of the job the sway moments of a
// steel span come amplified (the B2 of LRFD 86 H1 taken as the job's
// 1 / (1 - theta)): the wind hypothesis's factor of each combination times
// 1 / (1 - theta), theta = 0.1 x the first gravity hypothesis's factor +
// 0.2 x the second's; a combination without wind is left as it is.
TEST_F(CombinacionesAcero, ConEstabilidadGlobalElVientoLlegaAmplificado)
{
    resultados_estab(d_->estab_global, {{0.1}, {0.2}});
    FILE *f = esfpil_abre_fichero_esfuerzos(o.nombre);
    ASSERT_NE(f, nullptr);
    calc_tramo_t tramo{};
    tramo.numPuntosEsf = 2;
    combs_pilar_t *c = obtramo2_combs_pilar(&lam_, f, d_, NULL, &tramo);
    lc_fclose(f);
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->numCombs, 6);
    const double a = 1.0 / (1.0 - 0.1 * 1.0);   // rows 2 and 3: gravity 1 and 0
    const double coef[3][3] = {{1.35, 1.5, 0}, {1, 0, 1.5 * a}, {1, 0, -1.5 * a}};
    for (int p = 0; p < 2; p++)
        for (int j = 0; j < 3; j++)
            for (int k = 0; k < 6; k++) {
                double esperado = 0;
                for (int h = 0; h < 3; h++) esperado += coef[j][h] * valor(p, h, k);
                EXPECT_NEAR(c->comb[3 * p + j][k], esperado, 1e-9) << "entrada " << 3 * p + j << " valor " << k;
            }
    // e.g. point 1, gravity + opposite wind, N: 101 - 1.5 x 121 / 0.9
    EXPECT_NEAR(c->comb[5][0], 101.0 - 1.5 * 121.0 / 0.9, 1e-9);
    obtramo2_libera_combs_pilar(c);
}

// The listing names a steel span's governing entry by its combination: a
// row with a dynamic hypothesis counts six entries, the others one.
TEST_F(CombinacionesAcero, LaEntradaPesimaSeNombraPorSuFilaDeLaTabla)
{
    // the seismic code's table of places, which the dynamic hypotheses read
    vdir_crea_ruta("/usr/VELK/CONFIG/NCSE94.LCS", FALSO);
    FILE *f = lc_fopen("/usr/VELK/CONFIG/NCSE94.LCS", "wb", "prueba", __LINE__);
    lc_fwrite(PRUEBA_TABLA_NCSE, 1, strlen(PRUEBA_TABLA_NCSE), f, "prueba", __LINE__);
    lc_fclose(f);
    datsismo_t *s = NULL;
    datosCalc_t *d = datos_dinamicos(&s, FALSO, 2);
    ASSERT_EQ(obcmb_numHipRealTotal(d), 5);
    // over the real hypotheses: gravity, gravity + dynamic, gravity + wind
    CoefsComb t = tabla({{1.35, 1.5, 0, 0, 0}, {1, 0.3, 0, 0, 1}, {1, 0, 1.5, 0, 0}});
    const uint16_t esperado[] = {1, 2, 2, 2, 2, 2, 2, 3, 0};
    for (uint16_t j = 0; j < 9; j++) EXPECT_EQ(lstarm_combinacion_de_entrada(d, &t, j), esperado[j]) << j;
    EXPECT_EQ(lstarm_combinacion_de_entrada(d, NULL, 0), 0);
    obcmb_libera_coefs_comb(&t);
    datcalc_libera(d);
    datsismo_libera(&s);
}

TEST_F(CombinacionesAcero, ElTramoMetalicoRecibeLasDeSuMaterial)
{
    static miembro_prueba_t laminado{DATMATER_LAMINADO}, conformado{DATMATER_CONFORMADO};
    dimpilmt_servicios_t s{};
    s.tipo_material = tipo_material;
    dimpilmt_registra_servicios(&s);
    FILE *f = esfpil_abre_fichero_esfuerzos(o.nombre);
    ASSERT_NE(f, nullptr);
    struct {
        miembro_prueba_t *m;
        bool tablas;
        int conf, lam;   // entries expected, -1: none
    } casos[] = {{&laminado, true, -1, 6}, {&conformado, true, 2, -1}, {&laminado, false, -1, -1}};
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << "material " << c.m->material << " tablas " << c.tablas);
        pilar_t *p = metalico(c.m);
        obtramo2_pon_coefs_acero(c.tablas ? &conf_ : NULL, c.tablas ? &lam_ : NULL);
        combs_pilar_t *cc = reinterpret_cast<combs_pilar_t *>(1), *cl = reinterpret_cast<combs_pilar_t *>(1);
        EXPECT_TRUE(obtramo2_datos_tramo(&o, p, 0, 0, f, NULL, NULL, NULL, &cc, &cl));
        EXPECT_EQ(cc == nullptr ? -1 : cc->numCombs, c.conf);
        EXPECT_EQ(cl == nullptr ? -1 : cl->numCombs, c.lam);
        obtramo2_libera_datos_tramo(NULL, cc, cl);
    }
    lc_fclose(f);
}

// ---- the base plate: stand-ins of the plate services that record their calls
struct llamada_placa_t {
    const descpiez_t *pieza = nullptr;
    const descr_perfil_t *miembro = nullptr;
    bool con_espesor = false;
    double espesor = 0;
    uint16_t indHorm = 0;
    uint16_t numHorm = 0, numLam = 0;
    double lam0[6] = {};
};
std::vector<llamada_placa_t> s_placas;
int s_adaptadas = 0;
char s_datos, s_resultado;

void adapta(const descpiez_t *, const descr_perfil_t *, array_t *, int, datancl_t **datos)
{
    s_adaptadas++;
    *datos = reinterpret_cast<datancl_t *>(&s_datos);
}

resancl_t *dimensiona(const descpiez_t *pieza, const descr_perfil_t *miembro, array_t *, int, const datancl_t *,
                      const configpl_t *, const double *espesor, uint16_t indHorm, const EsfComb *esfHorm,
                      const EsfComb *esfLam, progreso_t *)
{
    llamada_placa_t l;
    l.pieza = pieza;
    l.miembro = miembro;
    l.con_espesor = espesor != nullptr;
    l.espesor = espesor != nullptr ? *espesor : 0;
    l.indHorm = indHorm;
    l.numHorm = esfHorm->numero;
    l.numLam = esfLam->numero;
    if (esfLam->numero > 0) std::memcpy(l.lam0, esfLam->comb[0].esf, sizeof l.lam0);
    s_placas.push_back(l);
    return descpiez_tipo(pieza) == DESCPIEZ_METALICA ? reinterpret_cast<resancl_t *>(&s_resultado) : nullptr;
}

void comprueba_placa(const descpiez_t *, const descr_perfil_t *, array_t *, int, const datancl_t *, resancl_t *, uint16_t,
                     const double *, const EsfComb *, const EsfComb *)
{
}
bool s_placa_falla = false;
BOOL hay_error(const resancl_t *) { return s_placa_falla ? CIERTO : FALSO; }

// A steel start gets the plate dimensioned with its designed member, the
// foundation under it and the base forces of both tables; a concrete one
// gets none.  Base forces of point 0: hypothesis h stores 10 h + k + 1 and
// enters as (-s2, s1, s0, -s5, s4, -s3); the first rolled row is 1.35 h0 +
// 1.5 h1, so N = 1.35 x -3 + 1.5 x -13 = -23.55.
TEST_F(CombinacionesAcero, LaPlacaDelArranqueConSuMiembroYSusFuerzas)
{
    const dimpilmt_placas_t placas = {adapta, dimensiona, comprueba_placa, hay_error};
    dimpilmt_registra_placas(&placas);
    s_placas.clear();
    s_adaptadas = 0;
    FILE *f = esfpil_abre_fichero_esfuerzos(o.nombre);
    ASSERT_NE(f, nullptr);
    static miembro_prueba_t laminado{DATMATER_LAMINADO};
    pilar_t *p = metalico(&laminado);
    p->calc->modulo_balasto_base = 0.0;
    tramo_result_t *r0 = obtramo_resultado(p, 0);
    r0->tipoPil = DESCPIEZ_METALICA;
    r0->insuficiente = FALSO;
    r0->rm.perfil = (descr_perfil_t *)mem_calloc(1, sizeof(descr_perfil_t));
    pilar_t *h = pilar({1, 1});
    h->calc->modulo_balasto_base = 0.0;
    obtramo_calculo(h, 0)->numPuntosEsf = 2;
    o.horm_forjados.indice = 3;

    double espesor = 0, longitud = 0;
    dimenpil_espesor_cimentacion(&o, p, &espesor, &longitud);
    dimenpil_dimensiona_placa(&o, p, f, &conf_, &lam_, NULL, NULL);
    dimenpil_dimensiona_placa(&o, h, f, &conf_, &lam_, NULL, NULL);
    lc_fclose(f);
    EXPECT_EQ(s_adaptadas, 2);
    ASSERT_EQ(s_placas.size(), 2u);
    const llamada_placa_t &a = s_placas[0];
    EXPECT_EQ(a.pieza, p->planta[0].pieza);
    EXPECT_EQ(a.miembro, r0->rm.perfil);
    EXPECT_EQ(a.con_espesor, espesor >= 0.01);
    if (a.con_espesor) {
        EXPECT_DOUBLE_EQ(a.espesor, espesor);
    }
    EXPECT_EQ(a.indHorm, 3);
    EXPECT_EQ(a.numHorm, 1);   // the concrete table of the test has one row
    EXPECT_EQ(a.numLam, 3);
    const double esperado[6] = {1.35 * -3 + 1.5 * -13, 1.35 * 2 + 1.5 * 12, 1.35 * 1 + 1.5 * 11,
                                1.35 * -6 + 1.5 * -16, 1.35 * 5 + 1.5 * 15, 1.35 * -4 + 1.5 * -14};
    for (int k = 0; k < 6; k++) EXPECT_NEAR(a.lam0[k], esperado[k], 1e-9) << k;
    EXPECT_NEAR(a.lam0[0], -23.55, 1e-9);
    EXPECT_EQ(p->result->res_placa_anclaje, reinterpret_cast<resancl_t *>(&s_resultado));
    EXPECT_EQ(p->dat_placa_anclaje, reinterpret_cast<datancl_t *>(&s_datos));
    EXPECT_EQ(s_placas[1].miembro, nullptr);   // a concrete start has no member
    EXPECT_EQ(h->result->res_placa_anclaje, nullptr);
    p->result->res_placa_anclaje = NULL;
    p->dat_placa_anclaje = NULL;
    h->dat_placa_anclaje = NULL;
    dimpilmt_registra_placas(NULL);
}

// A steel column designed again on its own (the schedule's redesign) makes
// combination tables of its own from the job's hypotheses, designs its base
// plate with them, and leaves no tables behind.
TEST_F(CombinacionesAcero, UnPilarMetalicoRedisenadoSoloTieneTablasPropiasYSuPlaca)
{
    const dimpilmt_placas_t placas = {adapta, dimensiona, comprueba_placa, hay_error};
    dimpilmt_registra_placas(&placas);
    dimpilmt_servicios_t s{};
    s.tipo_material = tipo_material;
    dimpilmt_registra_servicios(&s);
    s_placas.clear();
    s_adaptadas = 0;
    escribe_resultado(".EPP", std::string("\x55"));
    // the job's concrete and rolled-steel combinations, over its real hypotheses
    escribe_libreria_usos("11200000", 1 << CMB_HORMIGON | 1 << CMB_ACERO_LAM, {{1.35, 1.5, 0, 0}, {1, 0, 1.5, 0}});
    grupocmb_inicia(d_, 1, 1, 1, FALSO, CIERTO, FALSO, CIERTO, FALSO);
    opcPil_t *opc = opccalc_opcpil_defecto(1);
    o.datosRes.opcPil = opc;
    static miembro_prueba_t laminado{DATMATER_LAMINADO};
    pilar_t *p = pilar({1}, true);
    descpiez_libera(p->planta[0].pieza, NULL);
    miembro_metalico_t *propio = miembro_de(laminado);
    p->planta[0].pieza = descpiez_crea_metalica(propio, FALSO);
    obtramo_calculo(p, 0)->numPuntosEsf = 2;
    p->calc->modulo_balasto_base = 0.0;
    FILE *fEsf = esfpil_abre_fichero_esfuerzos(o.nombre), *fEnv = esfpil_abre_fichero_pesimos(o.nombre);
    ASSERT_NE(fEsf, nullptr);
    ASSERT_NE(fEnv, nullptr);
    ventanas_arranca();
    cajas_teclas() = {PLAT_VK_RETURN};
    const int vistas = cajas_vistas();
    cuadpil_redimensiona_pilar(&o, fEsf, fEnv, p);
    ventanas_para();
    EXPECT_EQ(cajas_vistas() - vistas, 1);   // the member check "not available"
    EXPECT_TRUE(obtramo_resultado(p, 0)->insuficiente);
    ASSERT_EQ(s_placas.size(), 1u);
    EXPECT_EQ(s_placas[0].pieza, p->planta[0].pieza);
    EXPECT_EQ(s_placas[0].numLam, 2);   // the rolled-steel table made for this column
    EXPECT_EQ(p->result->res_placa_anclaje, reinterpret_cast<resancl_t *>(&s_resultado));
    // no tables left set: a steel span walked now gets no combined forces
    combs_pilar_t *cc = reinterpret_cast<combs_pilar_t *>(1), *cl = reinterpret_cast<combs_pilar_t *>(1);
    EXPECT_TRUE(obtramo2_datos_tramo(&o, p, 0, 0, fEsf, NULL, NULL, NULL, &cc, &cl));
    EXPECT_EQ(cc, nullptr);
    EXPECT_EQ(cl, nullptr);
    obtramo2_libera_datos_tramo(NULL, cc, cl);
    lc_fclose(fEsf);
    lc_fclose(fEnv);
    p->result->res_placa_anclaje = NULL;
    p->dat_placa_anclaje = NULL;
    dimpilmt_registra_placas(NULL);
    cmb_Cierra();
    o.datosRes.opcPil = NULL;
    opccalc_libera_opcpil(opc);
}

// ---- the compliance of a steel span and a steel start: member-check
// stand-ins that pass or fail as the test says and record the profile
// they were given.
bool s_pasa = true;
std::vector<uint16_t> s_perfiles_probados;
void comprueba_miembro(const miembro_metalico_t *m, array_t *, double, double, BOOL, uint16_t, double, double, double,
                       double, double, double, double, double, uint16_t numCombs, const combs_pilar_t *,
                       dimpilmt_fuerzas_t, BOOL *cumple, double *relacion, int *error, uint16_t *pesima)
{
    EXPECT_GT(numCombs, 0);
    s_perfiles_probados.push_back(de(m).perfil);
    *cumple = s_pasa ? CIERTO : FALSO;
    *relacion = s_pasa ? 0.75 : 1.25;
    *error = 0;
    *pesima = 0;
}
const char *texto_error(int) { return "?"; }
uint16_t *candidatos(const miembro_metalico_t *, array_t *, BOOL, uint16_t *num)
{
    *num = 1;
    return (uint16_t *)mem_calloc(1, sizeof(uint16_t));
}
miembro_metalico_t *con_perfil(const miembro_metalico_t *m, array_t *, uint16_t perfil)
{
    return miembro_de({de(m).material, perfil});
}
descr_perfil_t *perfil_de(const miembro_metalico_t *m, array_t *)
{
    descr_perfil_t *p = (descr_perfil_t *)mem_calloc(1, sizeof(descr_perfil_t));
    p->tipo_datos_perfil = DESCPERF_DE_SERIES;
    p->indice_serie = 0;
    p->indice_perfil = de(m).perfil;
    return p;
}

// A steel span complies by the member check of its record's profile (not
// the storey member's) under the span's combined forces, its ratio handed
// back, the option "use the needed profile" as it was; a steel start by its
// stored plate's check, and without a plate result it complies.
TEST_F(CombinacionesAcero, LaConformidadDeUnTramoYUnArranqueMetalicos)
{
    const dimpilmt_servicios_t servicios = {tipo_material, comprueba_miembro, texto_error,
                                            candidatos,    con_perfil,        perfil_de};
    dimpilmt_registra_servicios(&servicios);
    const dimpilmt_placas_t placas = {adapta, dimensiona, comprueba_placa, hay_error};
    dimpilmt_registra_placas(&placas);
    escribe_resultado(".EPP", std::string("\x55"));
    escribe_libreria_usos("11200000", 1 << CMB_HORMIGON | 1 << CMB_ACERO_LAM, {{1.35, 1.5, 0, 0}, {1, 0, 1.5, 0}});
    grupocmb_inicia(d_, 1, 1, 1, FALSO, CIERTO, FALSO, CIERTO, FALSO);
    opcPil_t *opc = opccalc_opcpil_defecto(1);
    opc->perfil_necesario_como_calculo = CIERTO;
    o.datosRes.opcPil = opc;
    static miembro_prueba_t laminado{DATMATER_LAMINADO, 3};
    pilar_t *p = pilar({1}, true);
    descpiez_libera(p->planta[0].pieza, NULL);
    miembro_metalico_t *propio = miembro_de(laminado);
    p->planta[0].pieza = descpiez_crea_metalica(propio, FALSO);
    obtramo_calculo(p, 0)->numPuntosEsf = 2;
    p->calc->modulo_balasto_base = 0.0;
    tramo_result_t *r0 = obtramo_resultado(p, 0);
    r0->tipoPil = DESCPIEZ_METALICA;
    r0->insuficiente = FALSO;
    miembro_prueba_t disenado{DATMATER_LAMINADO, 1};   // the design chose profile 1
    miembro_metalico_t *m_disenado = miembro_de(disenado);
    r0->rm.perfil = perfil_de(m_disenado, NULL);
    pzmetstr_libera(m_disenado);
    p->result->arranque.tipoPil = DESCPIEZ_METALICA;
    FILE *fEsf = esfpil_abre_fichero_esfuerzos(o.nombre), *fEnv = esfpil_abre_fichero_pesimos(o.nombre);
    ASSERT_NE(fEsf, nullptr);
    ASSERT_NE(fEnv, nullptr);
    for (bool pasa : {true, false}) {
        SCOPED_TRACE(pasa);
        s_pasa = pasa;
        s_perfiles_probados.clear();
        double valor = 0;
        EXPECT_EQ(cuadpil_comprueba_tramo(&o, fEsf, fEnv, p, 0, &valor), pasa ? CIERTO : FALSO);
        EXPECT_EQ(valor, pasa ? 0.75 : 1.25);
        EXPECT_EQ(s_perfiles_probados, std::vector<uint16_t>{1});
        EXPECT_TRUE(opc->perfil_necesario_como_calculo);
        ASSERT_NE(p->planta[0].pieza, nullptr);
        EXPECT_EQ(descpiez_piezamet(p->planta[0].pieza), propio);   // the storey keeps its member
    }
    EXPECT_EQ(cuadpil_comprueba_tramo(&o, fEsf, fEnv, p, OBTRAMO2_ARRANQUE, NULL), CIERTO);   // no plate result
    p->result->res_placa_anclaje = reinterpret_cast<resancl_t *>(&s_resultado);
    for (bool falla : {false, true}) {
        s_placa_falla = falla;
        EXPECT_EQ(cuadpil_comprueba_tramo(&o, fEsf, fEnv, p, OBTRAMO2_ARRANQUE, NULL), falla ? FALSO : CIERTO) << falla;
    }
    s_placa_falla = false;
    p->result->res_placa_anclaje = NULL;
    p->dat_placa_anclaje = NULL;
    lc_fclose(fEsf);
    lc_fclose(fEnv);
    dimpilmt_registra_placas(NULL);
    cmb_Cierra();
    o.datosRes.opcPil = NULL;
    opccalc_libera_opcpil(opc);
}

}  // namespace
