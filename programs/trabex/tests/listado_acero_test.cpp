// The steel spans in the column listing written from TRABEX (the
// column-entry mode's listings row, the column listing with its chapters as
// they come): each steel span's ties cell gives the ratio of its stored
// profile and the number of its governing combination of the job's
// rolled-steel table, a span its member cannot be checked for gives the
// check's error text and a period in its remarks, and the legend says what
// the cell holds; under LRFD 86 without the global-stability amplification
// it also says the steel forces leave the sway moments unamplified.
//
// On the real road (the one-way example without its shear wall, P2's top
// storey an IPE under MV-103, calculated by the driver and re-designed in
// TRABEX, camino_acero_prueba.h) each span's listed ratio and combination
// are those of MV-103's check by hand on GALEND's forces:
//   - lambda = max(Lx / iz, Ly / iy), omega of the code's formula
//     1 / omega = k' - sqrt(k'^2 - k), k = pi^2 E / (fy lambda^2),
//     k' = (k + 1.3) / 2;
//   - at the flange tips sigma = omega |N| / A + |My| / Wy + |Mz| / Wz in
//     compression (|N| / A in tension), the comparison stress
//     sqrt(sigma^2 + 3 tau^2) with the flanges' shear (area 1.5 b tf) and at
//     the web's ends with the web's shear (area (h - 2 tf) tw);
//   - the ratio the greatest comparison stress over fy, its combination
//     that of the entry (a force point's combination) that gives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "camino_acero_prueba.h"
#include "creaperf.h"
#include "acerolam.h"
#include "defperf.h"
#include "presilla.h"
#include "separvar.h"
#include "errnmet.h"
#include "formato.h"
#include "planta_acero_prueba.h"
#include "prueba_ejemplo_acero_fuerzas.h"
#include "velkmsg.h"

namespace {

using namespace camino_acero;

const int MV103 = 1, LRFD = 2;
const double PI2 = 9.869604401089358;
const char *const ENTPIL2 = "/usr/VELK/Q8W/ENTPIL2";
const char *const NORMAMET = "/usr/VELK/BRALDEN/NORMAMET";

const char *const ERRORES_SESION = "\\usr\\VELK\\BRALDEN\\ERR_TEST.LST";
const char *const MENSAJES_SESION = "\\usr\\VELK\\BRALDEN\\MENSAJES.LST";

std::string E(uint16_t n) { return msg_texto(ENTPIL2, n); }

// The listing session (after a session designing the columns when disena,
// its result into *diseno): the column-entry mode, its listings row, the
// column listing with the chapters it offers, the boxes closed and the
// program closed; the job's listing file read.
std::string lista_pilares(UnidadPrueba &unidad, const std::filesystem::path &dat, bool disena, ResultadoSesion *r,
                          ResultadoSesion *diseno = nullptr)
{
    if (disena) {
        // the columns designed and the job saved (with the group the design changed)
        GuionSesion d;
        d.registro(en_menu(1)).menu(24, 55).clic_item(-1, 1);
        d.registro(fuera_de_menus()).cierra().clic_aceptar(-1).clic_aceptar(-1);
        prepara_sesion(unidad, d);
        EntornoPrueba entorno("VELKTEST", "1");
        entorno.pon("MENUPRUEBA", "1");
        *r = prueba_ejecuta_programa(unidad, "/usr/bin/timeout", {"-k", "5", "120", TRABEX_PROGRAMA, "EJEMPLO", "/G:2"},
                                     {ERRORES_SESION, MENSAJES_SESION}, "headless");
        if (r->codigo != 0) return std::string();
        if (diseno != nullptr) *diseno = *r;
    }
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(21, 741).clic_item(-1, 0);
    g.clic_aceptar(FRT_DLG_CAPITULOS).clic_aceptar(-1).clic_aceptar(-1);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    prepara_sesion(unidad, g);
    {
        EntornoPrueba entorno("VELKTEST", "1");
        entorno.pon("MENUPRUEBA", "1");
        *r = prueba_ejecuta_programa(unidad, "/usr/bin/timeout", {"-k", "5", "120", TRABEX_PROGRAMA, "EJEMPLO", "/G:2"},
                                     {ERRORES_SESION, MENSAJES_SESION}, "headless");
    }
    const std::filesystem::path lst = dat.parent_path() / "EJEMPLO.LST";
    return std::filesystem::exists(lst) ? UnidadPrueba::lee(lst) : std::string();
}

// Every steel span's ratio cell of a listing, in its order.
struct celda_acero_t {
    double razon;
    unsigned combinacion;
};
std::vector<celda_acero_t> celdas_acero(const std::string &l)
{
    std::vector<celda_acero_t> v;
    const std::regex re(R"((\d+\.\d{3}) \(comb\. (\d+)\))");
    for (auto i = std::sregex_iterator(l.begin(), l.end(), re); i != std::sregex_iterator(); ++i)
        v.push_back({std::stod((*i)[1].str()), (unsigned)std::stoul((*i)[2].str())});
    return v;
}

double omega_mv103(double lambda, double fy, double E)
{
    if (lambda <= 0.0) return 1.0;
    const double k = PI2 * E / (fy * lambda * lambda), kp = (k + 1.3) / 2.0;
    return std::max(1.0, 1.0 / (kp - std::sqrt(kp * kp - k)));
}

// MV-103's check of a rolled I by hand (the head), the governing entry
// into *entrada.  Lateral buckling and slenderness refusals give 1e9.
mano_t comprueba_a_mano(const seccion_t &s, const std::vector<fuerzas_t> &combs, double Lx, double Ly, double L,
                        double fy, double E, double G, size_t *entrada)
{
    mano_t r;
    *entrada = 0;
    const double iy = std::sqrt(s.Iy / s.A), iz = std::sqrt(s.Iz / s.A);
    const double lambda = std::max(Lx * 100.0 / iz, Ly * 100.0 / iy);
    const double w = omega_mv103(lambda, fy, E);
    const double Wy = s.Iy / (s.h / 2.0), Wz = s.Iz / (s.b / 2.0);
    const double Lc = L * 100.0;
    const double Mcr = PI2 * E * s.Iz / (Lc * Lc) * std::sqrt((s.Iw + Lc * Lc * G * s.It / (PI2 * E)) / s.Iz);
    const double sc = Mcr / Wy, sp = 0.8 * fy;
    const double Mlim = sc <= sp ? Mcr : Mcr * (sp + 0.2 * fy * (sc - sp) / sc) / sc;
    const double Aala = 1.5 * s.b * s.tf, Aalma = (s.h - 2.0 * s.tf) * s.tw;
    for (size_t i = 0; i < combs.size(); i++) {
        const fuerzas_t &c = combs[i];
        const double N = c[0] * 1000.0, Vy = c[2] * 1000.0, Vz = c[1] * 1000.0;
        const double My = c[5] * 1e5, Mz = c[4] * 1e5, T = c[3] * 1e5;
        if ((N > 10.0 && lambda > 200.0) || std::fabs(My) > Mlim) {
            r.razon = 1e9;
            *entrada = i;
            return r;
        }
        const double ty = (std::fabs(Vy) + std::fabs(T) * s.tf * Aala / s.It) / Aala;
        const double tz = (std::fabs(Vz) + std::fabs(T) * s.tw * Aalma / s.It) / Aalma;
        const double n = (N > 0.0 ? w : 1.0) * std::fabs(N) / s.A;
        const double ala = n + std::fabs(My) / Wy + std::fabs(Mz) / Wz;
        const double alma = n + std::fabs(My) * (s.h / 2.0 - s.tf) / s.Iy;
        const double co = std::max(std::sqrt(ala * ala + 3.0 * ty * ty), std::sqrt(alma * alma + 3.0 * tz * tz));
        if (co / fy > r.razon) {
            r.razon = co / fy;
            *entrada = i;
        }
    }
    return r;
}

class ListadoAceroCamino : public camino_acero::Camino {};

TEST_F(ListadoAceroCamino, CadaTramoDeAceroDaSuAprovechamientoYSuCombinacionComoAMano)
{
    // every profile's hand check of every span, in the order the road makes them
    struct registro_t {
        double razon;
        unsigned combinacion;
    };
    std::vector<registro_t> mano;
    camino(MV103,
           [&](const seccion_t &s, const std::vector<fuerzas_t> &c, uint16_t numComb, double Lx, double Ly, double L,
               double fy, double E, double G) {
               size_t entrada = 0;
               const mano_t m = comprueba_a_mano(s, c, Lx, Ly, L, fy, E, G, &entrada);
               mano.push_back({m.razon, (unsigned)(entrada % numComb) + 1u});
               return m;
           },
           false);
    if (HasFatalFailure()) return;

    // the storey's spans bottom up with their stored profiles
    const uint16_t ip = pilar("P2");
    ASSERT_NE(ip, UINT16_MAX);
    const pilar_t *p = &vdefObra.pilar[ip];
    const int planta = p->numPlantas - 1;
    std::vector<uint16_t> perfiles;
    for (uint16_t t = 0; t < obtramo_num_tramos(p); t++) {
        int ipl = 0;
        obtramo_planta_y_tramo(p, t, &ipl, NULL);
        if (ipl != planta) continue;
        const tramo_result_t *r = obtramo_resultado(p, t);
        ASSERT_NE(r, nullptr);
        ASSERT_NE(r->rm.perfil, nullptr);
        perfiles.push_back((uint16_t)r->rm.perfil->indice_perfil);
    }
    ASSERT_FALSE(perfiles.empty());
    ASSERT_EQ(mano.size() % perfiles.size(), 0u);
    const size_t num_perfiles = mano.size() / perfiles.size();
    obra_libera(&vdefObra);

    ResultadoSesion r;
    const std::string l = lista_pilares(unidad, dat, false, &r);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    ASSERT_FALSE(l.empty());
    EXPECT_NE(l.find(E(9872)), std::string::npos);
    EXPECT_EQ(l.find(E(9873)), std::string::npos);   // MV-103: no B2 to speak of
    // the listing gives the storey's spans from the top down
    const std::vector<celda_acero_t> celdas = celdas_acero(l);
    ASSERT_EQ(celdas.size(), perfiles.size()) << l;
    for (size_t i = 0; i < perfiles.size(); i++) {
        const size_t t = perfiles.size() - 1 - i;
        const registro_t &m = mano[t * num_perfiles + perfiles[t]];
        SCOPED_TRACE("tramo " + std::to_string(t));
        ASSERT_LT(m.razon, 1.0);
        EXPECT_NEAR(celdas[i].razon, m.razon, 0.0005 + 1e-9);
        EXPECT_EQ(celdas[i].combinacion, m.combinacion);
        std::printf("tramo %zu: listado %.3f (comb. %u), a mano %.4f (comb. %u)\n", t, celdas[i].razon,
                    celdas[i].combinacion, m.razon, m.combinacion);
    }
}

// The calculated example job of prueba_ejemplo_acero.h (no road run).
class ListadoAcero : public UnidadEjemplo {
protected:
    void TearDown() override
    {
        if (vdefObra.nombre != NULL) obra_libera(&vdefObra);
        UnidadEjemplo::TearDown();
    }
    const double X_P2 = 5.5, Y_FILA_1 = 0.0;
};

// A one-profile series of rolled equal angles L 60.6 (plate model): under
// 5 t of compression in the dead-load hypothesis the storey's member is too
// slender for MV-103 (i_min of the plates' model about 1.17 cm, the storey
// some 2.7 m: lambda above 200), the design leaves the spans insufficient,
// and the listing gives error 40's text with a period for each of them; no
// ratio cell.
TEST_F(ListadoAcero, UnAngularDemasiadoEsbeltoDaElTextoDeSuErrorEnLasObservaciones)
{
    const char *const OBRA_EJEMPLO = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";
    ASSERT_TRUE(prueba_quita_pantallas_ejemplo(OBRA_EJEMPLO));
    ASSERT_TRUE(prueba_lee_obra(OBRA_EJEMPLO));
    if (vdefObra.datosRes.series_perfiles == NULL || arr_GetNumElementos(vdefObra.datosRes.series_perfiles) == 0)
        bibperf_series_obra(&vdefObra.datosRes.series_perfiles, NULL, NULL, NULL);
    if (vdefObra.normaAceroLam != MV103) obra_cambia_norma_acero_lam(&vdefObra, MV103);
    serie_t *nueva = serperf_crea("L", "Angular de lados iguales", DEFPERF_ANGULAR_SIMETRICO_LAMINADO);
    array_t *dd = NULL, *ff = NULL;
    creaperf_crea_angular_simetrico_laminado(0.06, 0.006, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, &dd, &ff);
    serperf_anyade_perfil(nueva, "L60", dd, ff);
    arr_Destruir(dd);
    arr_Destruir(ff);
    arr_AnyadirPuntero(vdefObra.datosRes.series_perfiles, nueva);
    obra_graba(&vdefObra);
    obra_libera(&vdefObra);

    prueba_acero_ejemplo_t d;
    ASSERT_TRUE(prueba_calcula_ejemplo_con_acero(
        OBRA_EJEMPLO, X_P2, Y_FILA_1, "L", 0,
        [](uint16_t, uint16_t, uint16_t) { return prueba_conjunto_t{{5.0, 0.1, 0.1}}; }, &d));
    ASSERT_TRUE(prueba_axil_planta_acero(OBRA_EJEMPLO, d, 0, 5.0));
    // the angle's slenderness by its plates: legs 6 x 0.6 cm
    {
        const double b = 6.0, t = 0.6, A1 = b * t, A2 = (b - t) * t, A = A1 + A2;
        const double c = (A1 * t / 2 + A2 * (t + b) / 2) / A;
        const double I = t * b * b * b / 12 + A1 * (b / 2 - c) * (b / 2 - c) + (b - t) * t * t * t / 12 +
                         A2 * (t / 2 - c) * (t / 2 - c);
        const double Iyz = A1 * (t / 2 - c) * (b / 2 - c) + A2 * ((b + t) / 2 - c) * (t / 2 - c);
        const double imin = std::sqrt((I - std::fabs(Iyz)) / A);
        ASSERT_TRUE(prueba_lee_obra(OBRA_EJEMPLO));
        const pilar_t *p = &vdefObra.pilar[d.pilar];
        for (uint16_t k = 0; k < obtramo_num_tramos(p); k++) {
            int ipl = 0;
            obtramo_planta_y_tramo(p, k, &ipl, NULL);
            if (ipl != (int)d.planta) continue;
            double Lx = 0, Ly = 0, L = 0;
            obtramo_longitudes_pandeo(&vdefObra, p, k, &Lx, &Ly, &L);
            EXPECT_GT(std::max(Lx, Ly) * 100.0 / imin, 200.0) << k;
        }
        obra_libera(&vdefObra);
    }

    ResultadoSesion r, diseno;
    const std::string l = lista_pilares(unidad, dat, true, &r, &diseno);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    ASSERT_FALSE(l.empty());
    // code 40 (compression on a member too slender for it) by its message
    const std::string error40 = errnmet_num_mensaje(40);
    EXPECT_EQ(error40, msg_texto(NORMAMET, errnmet_mensaje_de_codigo(40)));
    ASSERT_FALSE(error40.empty());
    // the design leaves the spans insufficient without a box: the listing says why
    EXPECT_EQ(diseno.ficheros[ERRORES], "");
    EXPECT_EQ(diseno.ficheros[MENSAJES].find(error40), std::string::npos) << diseno.ficheros[MENSAJES];
    EXPECT_NE(l.find(E(9872)), std::string::npos);
    EXPECT_EQ(l.find(E(9873)), std::string::npos);
    EXPECT_TRUE(celdas_acero(l).empty());
    // the remarks cell is as wide as its widest text: the error's text whole
    // with its period, once a span of the storey
    ASSERT_TRUE(prueba_lee_obra(OBRA_EJEMPLO));
    const pilar_t *p = &vdefObra.pilar[d.pilar];
    size_t tramos = 0;
    for (uint16_t k = 0; k < obtramo_num_tramos(p); k++) {
        int ipl = 0;
        obtramo_planta_y_tramo(p, k, &ipl, NULL);
        if (ipl != (int)d.planta) continue;
        tramos++;
        EXPECT_TRUE(obtramo_resultado(p, k)->insuficiente) << k;
    }
    size_t veces = 0;
    for (size_t q = l.find(error40 + "."); q != std::string::npos; q = l.find(error40 + ".", q + 1)) veces++;
    EXPECT_EQ(veces, tramos) << l;
}

// Under LRFD 86, with the job's forces all 0, every steel span's ratio is 0
// in its first combination, and the legend says the sway moments are not
// amplified (the job has no global-stability amplification).
TEST_F(ListadoAcero, ConLrfdSinEstabilidadGlobalLaLeyendaDiceQueFaltaB2)
{
    const char *const OBRA_EJEMPLO = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";
    ASSERT_TRUE(prueba_quita_pantallas_ejemplo(OBRA_EJEMPLO));
    prueba_acero_ejemplo_t d;
    ASSERT_TRUE(prueba_calcula_ejemplo_con_acero(
        OBRA_EJEMPLO, X_P2, Y_FILA_1, "HEB", 3,
        [](uint16_t, uint16_t, uint16_t) { return prueba_conjunto_t{{5.0, 0.1, 0.1}}; }, &d, LRFD))
        << "no HEB series in the current library, or no P2";
    ResultadoSesion r;
    const std::string l = lista_pilares(unidad, dat, true, &r);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    ASSERT_FALSE(l.empty());
    EXPECT_NE(l.find(E(9872)), std::string::npos);
    EXPECT_NE(l.find(E(9873)), std::string::npos) << l;
    const std::vector<celda_acero_t> celdas = celdas_acero(l);
    ASSERT_FALSE(celdas.empty()) << l;
    for (const celda_acero_t &c : celdas) {
        EXPECT_EQ(c.razon, 0.0);
        EXPECT_EQ(c.combinacion, 1u);
    }
}

// The example job as shipped (with its modal seismic action), P2's top
// storey the smallest HEB under MV-103, 20 t of compression in the
// dead-load hypothesis: the listed combination is the rolled-steel table's
// row with the largest factor gamma of that hypothesis (the first of them),
// and the ratio MV-103's omega gamma N / (A fy) (no moments, no shear: the
// comparison stress is the flanges' omega N / A).
TEST_F(ListadoAcero, UnHebComprimidoDaLaFilaDeMayorFactorYSuRazonComoAMano)
{
    const char *const OBRA_EJEMPLO = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";
    const double N = 20.0;
    ASSERT_TRUE(prueba_quita_pantallas_ejemplo(OBRA_EJEMPLO));
    prueba_acero_ejemplo_t d;
    ASSERT_TRUE(prueba_calcula_ejemplo_con_acero(
        OBRA_EJEMPLO, X_P2, Y_FILA_1, "HEB", 0,
        [](uint16_t, uint16_t, uint16_t) { return prueba_conjunto_t{{5.0, 0.1, 0.1}}; }, &d, MV103))
        << "no HEB series in the current library, or no P2";
    ASSERT_TRUE(prueba_axil_planta_acero(OBRA_EJEMPLO, d, 0, N));
    ResultadoSesion r;
    const std::string l = lista_pilares(unidad, dat, true, &r);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    ASSERT_FALSE(l.empty());

    ASSERT_TRUE(prueba_lee_obra(OBRA_EJEMPLO));
    CoefsComb frente{};
    ASSERT_GT(obcmb_crea_coefs_comb_front(CMB_ACERO_LAM, vdefObra.datosCalc, vdefObra.sismo, &frente), 0);
    unsigned fila = 0;
    double gamma = -1.0;
    for (uint16_t j = 0; j < frente.numero; j++) {
        const double g = frente.coef[(size_t)j * frente.numHipTotal + 0];
        if (g > gamma) gamma = g, fila = (unsigned)j + 1;
    }
    obcmb_libera_coefs_comb(&frente);
    ASSERT_GT(gamma, 0.0);
    array_t *series = vdefObra.datosRes.series_perfiles;
    const pilar_t *p = &vdefObra.pilar[d.pilar];
    const double fy = acerolam_limite_elastico_kp_cm2(vdefObra.acero_perfiles_lam_pilares.indice), E = 2100000.0;
    std::vector<double> razones;
    for (uint16_t t = 0; t < obtramo_num_tramos(p); t++) {
        int ipl = 0;
        obtramo_planta_y_tramo(p, t, &ipl, NULL);
        if (ipl != (int)d.planta) continue;
        const tramo_result_t *res = obtramo_resultado(p, t);
        ASSERT_FALSE(res->insuficiente) << t;
        miembro_metalico_t *m = prueba_miembro_de_serie(series, d.serie, (uint16_t)res->rm.perfil->indice_perfil);
        const double A = pzmetopr_dato_real(m, series, 13) * 1e4, Iy = pzmetopr_dato_real(m, series, 14) * 1e8,
                     Iz = pzmetopr_dato_real(m, series, 15) * 1e8;
        pzmetstr_libera(m);
        double Lx = 0, Ly = 0, L = 0;
        obtramo_longitudes_pandeo(&vdefObra, p, t, &Lx, &Ly, &L);
        const double lambda = std::max(Lx * 100.0 / std::sqrt(Iz / A), Ly * 100.0 / std::sqrt(Iy / A));
        razones.push_back(omega_mv103(lambda, fy, E) * gamma * N * 1000.0 / (A * fy));
    }
    const std::vector<celda_acero_t> celdas = celdas_acero(l);
    ASSERT_EQ(celdas.size(), razones.size()) << l;
    for (size_t i = 0; i < celdas.size(); i++) {
        EXPECT_EQ(celdas[i].combinacion, fila) << i;
        EXPECT_NEAR(celdas[i].razon, razones[razones.size() - 1 - i], 0.0005 + 1e-9) << i;
        EXPECT_GT(celdas[i].razon, 0.05) << i;
    }
}

// A cold-formed storey under AISI: P2's top storey a lipped channel of a
// series whose first profile has lips too short, the job's forces all 0.
// The design refuses the first profile and keeps the second, and the
// listing checks each span with the cold-formed table: ratio 0 in its first
// combination, one cell a span.
TEST_F(ListadoAcero, UnaCanalConformadaSeListaConLaTablaDeConformados)
{
    const char *const OBRA_EJEMPLO = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";
    const int32_t AISI = 2;
    ASSERT_TRUE(prueba_quita_pantallas_ejemplo(OBRA_EJEMPLO));
    ASSERT_TRUE(planta_acero::lee(OBRA_EJEMPLO, AISI));
    prueba_acero_ejemplo_t d;
    ASSERT_TRUE(planta_acero::calcula_en(
        planta_acero::canales_rigidizados(), X_P2, Y_FILA_1,
        [](array_t *series, uint16_t s) { return prueba_pieza_acero(series, s, 2); }, &d));
    ResultadoSesion r;
    const std::string l = lista_pilares(unidad, dat, true, &r);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    ASSERT_TRUE(prueba_lee_obra(OBRA_EJEMPLO));
    EXPECT_EQ(vdefObra.normaAceroConf, AISI);
    const result_pilar_t *res = vdefObra.pilar[d.pilar].planta[d.planta].result;
    ASSERT_NE(res, nullptr);
    ASSERT_NO_FATAL_FAILURE(planta_acero::tramos_con_perfil(res, d.serie, 1));   // the short lips refused
    EXPECT_NE(l.find(E(9872)), std::string::npos);
    const std::vector<celda_acero_t> celdas = celdas_acero(l);
    ASSERT_EQ(celdas.size(), (size_t)res->numTramos) << l;
    for (const celda_acero_t &c : celdas) {
        EXPECT_EQ(c.razon, 0.0);
        EXPECT_EQ(c.combinacion, 1u);
    }
}

// ASD 89 on the job without its seismic action (the one-way variant
// without its shear wall, no road run): P2's top storey a member of the
// smallest UPN (two of them back to back 20 cm apart with battens every
// 30 cm, generic plates), 3 t of compression in the dead-load hypothesis at
// every force point of its spans, designed and listed from TRABEX.  Each combination j of the rolled-steel table gives the member
// gamma_j 3 t, gamma_j the combination's factor of that hypothesis; with
// wind or seismic hypotheses in it the allowable stresses rise by a third
// (the ratio x 0.75).
class ListadoAceroAsd : public ListadoAcero {
protected:
    const int ASD = 3;
    const double N = 3.0;
    prueba_acero_ejemplo_t d;
    // each combination's factor of the dead-load hypothesis and whether it
    // takes the one-third increase, from the saved job's tables
    std::vector<double> gamma;
    std::vector<bool> aumento;

    void calcula(const char *serie, const prueba_miembro_acero_t &miembro)
    {
        const char *const OBRA_EJEMPLO = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";
        ASSERT_TRUE(prueba_unidir_sin_pantalla(OBRA_EJEMPLO, PRUEBA_UNIDIR_SIN_SISMO));
        ASSERT_TRUE(prueba_calcula_ejemplo_con_miembro(
            OBRA_EJEMPLO, X_P2, Y_FILA_1, serie, 0, miembro,
            [](uint16_t, uint16_t, uint16_t) { return prueba_conjunto_t{{5.0, 0.1, 0.1}}; }, &d, ASD))
            << "no " << serie << " series, or no P2";
        ASSERT_TRUE(prueba_axil_planta_acero(OBRA_EJEMPLO, d, 0, N));
        ASSERT_TRUE(prueba_lee_obra(OBRA_EJEMPLO));
        ASSERT_EQ(vdefObra.normaAceroLam, ASD);
        const datosCalc_t *dc = vdefObra.datosCalc;
        ASSERT_EQ(obcmb_numHipRealDinamicas(dc), 0);
        CoefsComb frente{}, real{};
        ASSERT_GT(obcmb_crea_coefs_comb_front(CMB_ACERO_LAM, dc, vdefObra.sismo, &frente), 0);
        ASSERT_EQ(obcmb_crea_coefs_comb(CMB_ACERO_LAM, &real), frente.numero);
        for (uint16_t j = 0; j < frente.numero; j++) {
            gamma.push_back(frente.coef[(size_t)j * frente.numHipTotal + 0]);
            bool v = false;
            for (uint16_t k = 0; k < dc->numHipotesisRealEstaticas; k++) {
                const uint16_t h = obcmb_hip_real(dc, FALSO, k);
                const int nat = obcmb_naturaleza_hipotesis(dc, h, NULL);
                if (std::fabs(real.coef[(size_t)j * real.numHipTotal + h] * dc->coefH[k]) > 1e-5 && (nat == 3 || nat == 4))
                    v = true;
            }
            aumento.push_back(v);
        }
        obcmb_libera_coefs_comb(&frente);
        obcmb_libera_coefs_comb(&real);
        obra_libera(&vdefObra);
    }
    // The governing combination (1 on) and ratio for a member whose ratio
    // under the whole force is r1.
    std::pair<unsigned, double> pesima(double r1) const
    {
        unsigned k = 0;
        double r = -1.0;
        for (size_t j = 0; j < gamma.size(); j++) {
            const double rj = gamma[j] * r1 * (aumento[j] ? 0.75 : 1.0);
            if (rj > r) r = rj, k = (unsigned)j + 1;
        }
        return {k, r};
    }
};

TEST_F(ListadoAceroAsd, DosUpnConPresillasSeCompruebanPorCordonesComoAMano)
{
    ASSERT_NO_FATAL_FAILURE(calcula("UPN", [](array_t *series, uint16_t s, uint16_t k) {
        return pzmetstr_crea_de_series(PIEZAMET_DOBLE_EN_I_CON_PRESILLAS, series, s, k, NULL, NULL,
                                       separvar_crea(0.20, 0.20), NULL, NULL, NULL, NULL,
                                       presilla_crea(PRESILLA_GENERICA, USHRT_MAX, FALSO, 0, 0.30), NULL, NULL);
    }));
    ResultadoSesion r;
    const std::string l = lista_pilares(unidad, dat, true, &r);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];

    // the storey's spans designed with the pair of the profile stored, each
    // chord by hand: half the force on one UPN, the pair's slenderness about
    // the chords' common strong axis (the free axis, 20 cm apart, is
    // stiffer), Fa by E2-1 (Q 1: a compact UPN), fa / Fa
    const char *const OBRA_EJEMPLO = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";
    ASSERT_TRUE(prueba_lee_obra(OBRA_EJEMPLO));
    const pilar_t *p = &vdefObra.pilar[d.pilar];
    EXPECT_EQ(descpiez_piezamet(p->planta[d.planta].pieza)->tipo_pieza, PIEZAMET_DOBLE_EN_I_CON_PRESILLAS);
    array_t *series = vdefObra.datosRes.series_perfiles;
    const double fy = acerolam_limite_elastico_kp_cm2(vdefObra.acero_perfiles_lam_pilares.indice), E = 2100000.0;
    std::vector<std::pair<unsigned, double>> mano;
    for (uint16_t t = 0; t < obtramo_num_tramos(p); t++) {
        int ipl = 0;
        obtramo_planta_y_tramo(p, t, &ipl, NULL);
        if (ipl != (int)d.planta) continue;
        const tramo_result_t *res = obtramo_resultado(p, t);
        ASSERT_FALSE(res->insuficiente) << t;
        miembro_metalico_t *m = prueba_miembro_de_serie(series, d.serie, (uint16_t)res->rm.perfil->indice_perfil);
        const double A = pzmetopr_dato_real(m, series, 13) * 1e4, Iy = pzmetopr_dato_real(m, series, 14) * 1e8,
                     Iz = pzmetopr_dato_real(m, series, 15) * 1e8;
        pzmetstr_libera(m);
        ASSERT_GT(Iy, Iz);
        double Lx = 0, Ly = 0, L = 0;
        obtramo_longitudes_pandeo(&vdefObra, p, t, &Lx, &Ly, &L);
        ASSERT_NEAR(Lx, Ly, 1e-9);
        const double iy = std::sqrt(Iy / A), iz = std::sqrt(Iz / A);
        ASSERT_GT(std::sqrt(Iz / A + 10.0 * 10.0), iy);   // the free axis, whatever the centroid's offset
        const double lambda = Lx * 100.0 / iy;
        ASSERT_LT(30.0 / iz, std::min(lambda, 50.0));      // the chord between battens
        const double Cc = std::sqrt(2.0 * PI2 * E / fy);
        ASSERT_LT(lambda, Cc);
        const double c = lambda / Cc, Fa = fy * (1.0 - c * c / 2.0) / (5.0 / 3.0 + 3.0 / 8.0 * c - c * c * c / 8.0);
        mano.push_back(pesima(N * 1000.0 / 2.0 / A / Fa));
    }
    ASSERT_FALSE(mano.empty());
    const std::vector<celda_acero_t> celdas = celdas_acero(l);
    ASSERT_EQ(celdas.size(), mano.size()) << l;
    for (size_t i = 0; i < celdas.size(); i++) {
        const std::pair<unsigned, double> &m = mano[mano.size() - 1 - i];   // the listing: top down
        EXPECT_NEAR(celdas[i].razon, m.second, 0.0005 + 1e-9) << i;
        EXPECT_EQ(celdas[i].combinacion, m.first) << i;
        EXPECT_GT(m.second, 0.01);
    }
}

}  // namespace
