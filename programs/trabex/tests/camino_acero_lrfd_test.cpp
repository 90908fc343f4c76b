// A steel column on the real road under AISC LRFD 1986: the one-way
// example job without its shear wall, the top storey of P2 the simple
// member of the smallest profile of the job's IPE series, rolled steel
// under LRFD, calculated by the driver (TAKRA, NOLTRA, GALEND, KIRVO,
// KONDRA).  KONDRA designs the steel span from GALEND's forces; here the
// same span is checked by hand from those forces in EHP, for every profile
// of the series, by LRFD 86 for a rolled I, each combination over the
// span's force points:
//   - Cm of each plane and Cb from the combination's end moments (C1.2
//     and F1.1): r = -M1 / M2, Cm = 0.6 - 0.4 r >= 0.4, Cb = 1.75 + 1.05 r
//     + 0.3 r^2 <= 2.3, both 1 when a moment inside the span exceeds the
//     ends (the buckling lengths are the span's height: no sway);
//   - compression (E2): lambda = max(Lx / iz, Ly / iy) <= 200, lc =
//     (lambda / pi) sqrt(fy / E), Fcr = 0.658^(lc^2) fy up to lc = 1.5,
//     0.877 fy / lc^2 beyond, phi_c 0.85;
//   - bending about y (F1): Mp = fy Z with the plates' Z, never above 1.5
//     fy S; lateral buckling over the span's height with X1, X2, Lp = 300
//     ry / sqrt(Fy), Lr, Mr = (fy - 10 ksi) S, Cb; the web's limits under
//     Pu / (0.9 Py) (Table B5.1); about z Mp, capped likewise;
//   - shear 0.9 x 0.6 fy on the flanges' 1.5 b tf and the web's hw tw, the
//     torsion's shear by thickness;
//   - H1-1a/H1-1b with B1 = Cm / (1 - Pu / (0.877 Pe)) >= 1.
// Under NBR 8800 the same with its column curves (a rolled I deeper than
// 1.2 b: curves a and b, the lower), phi_c 0.90 and B1's divisor 0.73.
// The profile KONDRA stored for the span is the lightest of the series
// whose hand check passes every combination, the column design's own entry
// gives it the hand ratio; the one before it fails; and TRABEX's re-design
// of the columns, saved, gives the storey the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "acciones.h"
#include "acerolam.h"
#include "bibperf.h"
#include "datcalc.h"
#include "datmater.h"
#include "descperf.h"
#include "dimpilmt.h"
#include "obcmb.h"
#include "obcmbtab.h"
#include "obra.h"
#include "obrafich.h"
#include "obramat.h"
#include "obtramo.h"
#include "obtramo2.h"
#include "plat_proceso.h"
#include "prueba_ejemplo_unidir.h"
#include "prueba_miembro.h"
#include "prueba_sesion.h"
#include "pzmetopr.h"
#include "pzmetreg.h"
#include "pzmetstr.h"
#include "serperf.h"
#include "unidad_trabex.h"
#include "vdefobra.h"
#include "velkfrnt.h"
#include "velkio.h"
#include "ventanas_sesion.h"

namespace {

const char *const OBRA = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";
const char *const EHP = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.TMP\\EJEMPLO.EHP";
const int LRFD = 2, NBR = 4;
const double KSI = 0.01422, PI = 3.141592653589793;

// A profile's section in cm, cm2, cm4 and cm6.
struct seccion_t {
    std::string nombre;
    double h, b, tw, tf, A, Iy, Iz, It, Iw;
};

// One combined force set of a point: N (compression positive), Qy, -Qx,
// T, Mx, My as the column's results hold them, t and t m.
typedef std::array<double, 6> fuerzas_t;

// The hand check of one profile: the largest ratio over the combinations
// (1e9 when a combination is refused), the reason of a refusal.
struct mano_t {
    double razon = 0.0;
    std::string motivo;
};

// Cm and Cb of one plane from the moments along the span.
void factores(const std::vector<double> &m, double *Cm, double *Cb)
{
    *Cm = 1.0;
    *Cb = 1.0;
    const size_t n = m.size();
    const double mayor = std::max(std::fabs(m[0]), std::fabs(m[n - 1]));
    if (!(mayor > 1e-9)) return;
    for (size_t p = 1; p + 1 < n; p++)
        if (std::fabs(m[p]) > mayor * (1 + 1e-6)) return;
    const bool a_menor = std::fabs(m[0]) <= std::fabs(m[n - 1]);
    const double M1 = a_menor ? m[0] : m[n - 1], M2 = a_menor ? m[n - 1] : m[0], r = -M1 / M2;
    *Cb = std::min(1.75 + 1.05 * r + 0.3 * r * r, 2.3);
    *Cm = std::max(0.6 - 0.4 * r, 0.4);
}

// Mn between Mp and Mr over lp .. lr (F1-2), elastic beyond.
double interpola(double Mp, double Mr, double Fcr_S, double l, double lp, double lr, double Cb)
{
    if (Mr > Mp) Mr = Mp;
    if (l <= lp) return Mp;
    if (l > lr) return std::min(Mr, Fcr_S);
    return std::min(Mp, Cb * (Mp - (Mp - Mr) * (l - lp) / (lr - lp)));
}

// combs: every combination (c of them) at every force point, point by point
mano_t comprueba_a_mano(int norma, const seccion_t &s, const std::vector<fuerzas_t> &combs, size_t c, double Lx,
                        double Ly, double L, double fy, double E, double G)
{
    const bool nbr = norma == NBR;
    const double phi_c = nbr ? 0.90 : 0.85, k_euler = nbr ? 0.73 : 0.877;
    mano_t r;
    const size_t n = combs.size() / c;
    const double rF = std::sqrt(fy * KSI), hw = s.h - 2 * s.tf;
    const double iy = std::sqrt(s.Iy / s.A), iz = std::sqrt(s.Iz / s.A);
    const double esb_xy = Lx * 100.0 / iz, esb_xz = Ly * 100.0 / iy, lambda = std::max(esb_xy, esb_xz);
    auto lc_de = [&](double l) { return l / PI * std::sqrt(fy / E); };
    const double lc = lc_de(lambda);
    double Pn = s.A * fy * (lc <= 1.5 ? std::pow(0.658, lc * lc) : 0.877 / (lc * lc));
    if (nbr) {
        // rolled I, tf <= 4 cm: curves a and b when deeper than 1.2 b, else b
        // and c; the lower of the two
        const double a1 = s.h > 1.2 * s.b ? 0.158 : 0.281, a2 = s.h > 1.2 * s.b ? 0.281 : 0.384;
        double rho = 1.0;
        if (lc > 0.2)
            for (double al : {a1, a2}) {
                const double beta = (1 + al * std::sqrt(lc * lc - 0.04) + lc * lc) / (2 * lc * lc);
                rho = std::min(rho, beta - std::sqrt(beta * beta - 1 / (lc * lc)));
            }
        Pn = s.A * fy * rho;
    }
    const double Sy = s.Iy / (s.h / 2), Sz = 2 * s.Iz / s.b;
    const double Mpy = std::min(fy * (s.b * s.tf * (s.h - s.tf) + s.tw * hw * hw / 4), 1.5 * fy * Sy);
    const double Mpz = std::min(fy * (s.tf * s.b * s.b / 2 + s.tw * s.tw * hw / 4), 1.5 * fy * Sz);
    // flange local buckling (rolled): 65 / sqrt(Fy) to 141 / sqrt(Fy - 10)
    const double la = s.b / 2 / s.tf, lpa = 65 / rF, lra = 141 / std::sqrt(fy * KSI - 10);
    const double Fra = 20000 / (la * la * KSI), FL = fy - 10 / KSI;
    const double alay = interpola(Mpy, FL * Sy, Fra * Sy, la, lpa, lra, 1), alaz = interpola(Mpz, FL * Sz, Fra * Sz, la, lpa, lra, 1);
    // lateral buckling over the span's height
    const double Cw = s.Iz * (s.h - s.tf) * (s.h - s.tf) / 4, Lb = L * 100.0;
    const double X1 = PI / Sy * std::sqrt(E * G * s.It * s.A / 2), X2 = 4 * Cw / s.Iz * std::pow(Sy / (G * s.It), 2);
    const double lb = Lb / iz, lpb = 300 / rF, lrb = X1 / FL * std::sqrt(1 + std::sqrt(1 + X2 * FL * FL));
    const double Fcrb = X1 * std::sqrt(2.0) / lb * std::sqrt(1 + X1 * X1 * X2 / (2 * lb * lb));
    const double Vny = 0.9 * 0.6 * fy * 1.5 * s.b * s.tf, Vnz = 0.9 * 0.6 * fy * hw * s.tw;
    const double TVy = 0.75 * 2 * s.b * s.tf * s.tf / s.It, TVz = hw * s.tw * s.tw / s.It;
    for (size_t j = 0; j < c; j++) {
        std::vector<double> my(n), mz(n);
        for (size_t p = 0; p < n; p++) {
            my[p] = combs[p * c + j][5];
            mz[p] = combs[p * c + j][4];
        }
        double Cmy = 1, Cmz = 1, Cb = 1, Cbz = 1;
        factores(my, &Cmy, &Cb);
        factores(mz, &Cmz, &Cbz);
        const double Mlt = interpola(Mpy, FL * Sy, Fcrb * Cb * Sy, lb, lpb, lrb, Cb);
        for (size_t p = 0; p < n; p++) {
            const fuerzas_t &f = combs[p * c + j];
            const double Nc = f[0] * 1000.0, T = std::fabs(f[3]) * 1e5;
            const double Vy = std::fabs(f[2]) * 1000.0 + T * TVy, Vz = std::fabs(f[1]) * 1000.0 + T * TVz;
            const double My = std::fabs(f[5]) * 1e5, Mz = std::fabs(f[4]) * 1e5;
            if (Nc > 10.0 && lambda > 200.0) {
                r.razon = 1e9;
                r.motivo = "esbeltez " + std::to_string(lambda);
                return r;
            }
            // the web in flexure and compression (Table B5.1)
            double Mny = std::min(Mlt, alay);
            const double rho = Nc > 0 ? Nc / (0.9 * s.A * fy) : 0.0, lw = hw / s.tw;
            const double lpw = rho <= 0 ? 640 / rF
                               : rho <= 0.125 ? 640 / rF * (1 - 2.75 * rho)
                                              : std::max(191 / rF * (2.33 - rho), 253 / rF);
            const double lrw = 970 / rF * (1 - 0.74 * std::max(rho, 0.0));
            Mny = std::min(Mny, lw > lrw ? std::min(Mpy, fy * Sy) : interpola(Mpy, fy * Sy, fy * Sy, lw, lpw, lrw, 1));
            const double Mnz = alaz;
            double ratio = std::max({Nc > 0 ? Nc / (phi_c * Pn) : -Nc / (0.9 * s.A * fy), My / (0.9 * Mny),
                                     Mz / (0.9 * Mnz), Vy / Vny, Vz / Vnz});
            double p_ = 0, B1y = 1, B1z = 1;
            if (Nc > 0) {
                const double F = Nc / k_euler, Pey = s.A * fy / std::pow(lc_de(esb_xz), 2),
                             Pez = s.A * fy / std::pow(lc_de(esb_xy), 2);
                if (F >= Pey || F >= Pez) {
                    r.razon = 1e9;
                    r.motivo = "Euler";
                    return r;
                }
                B1y = std::max(1.0, Cmy / (1 - F / Pey));
                B1z = std::max(1.0, Cmz / (1 - F / Pez));
                p_ = Nc / (phi_c * Pn);
            } else {
                p_ = -Nc / (0.9 * s.A * fy);
            }
            const double m = B1y * My / (0.9 * Mny) + B1z * Mz / (0.9 * Mnz);
            ratio = std::max(ratio, p_ >= 0.2 ? p_ + 0.8888888 * m : p_ / 2 + m);
            r.razon = std::max(r.razon, ratio);
        }
    }
    return r;
}

class CaminoAceroLrfd : public UnidadEjemplo {
protected:
    void SetUp() override
    {
        UnidadEjemplo::SetUp();
        obra_graba_ultima_obra(OBRA, CIERTO, FALSO);
    }
    void TearDown() override
    {
        if (vdefObra.nombre != NULL) obra_libera(&vdefObra);
        UnidadEjemplo::TearDown();
    }
    void lee()
    {
        conf_lee_internacional(NULL);
        obra_crea(&vdefObra, CIERTO, CIERTO);
        vdefObra.nombre = cad_duplica(OBRA);
        ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    }
    uint16_t pilar(const char *ref) const
    {
        for (uint16_t i = 0; i < vdefObra.numPilares; i++)
            if (vdefObra.pilar[i].ref != NULL && strcmp(vdefObra.pilar[i].ref, ref) == 0) return i;
        return UINT16_MAX;
    }
    // The road under a rolled code (LRFD or NBR 8800).
    void camino(int norma)
    {
        ASSERT_TRUE(prueba_unidir_sin_pantalla(OBRA, PRUEBA_UNIDIR_SIN_SISMO));
        // P2's top storey a member of the series' smallest IPE, under the code (the
        // series taken before the code changes: the suite's library is the
        // European one)
        lee();
        if (vdefObra.datosRes.series_perfiles == NULL || arr_GetNumElementos(vdefObra.datosRes.series_perfiles) == 0)
            bibperf_series_obra(&vdefObra.datosRes.series_perfiles, NULL, NULL, NULL);
        if (vdefObra.normaAceroLam != norma) obra_cambia_norma_acero_lam(&vdefObra, norma);
        ASSERT_EQ(DatMater.normaAceroLam, norma);
        // the steel columns' buckling factors of every floor 1, as a new job's
        // floors take them
        for (uint16_t i = 0; i < vdefObra.numPlantas; i++) {
            ASSERT_EQ(vdefObra.planta[i].coefPilaresAcero[0], 1.0) << i;
            ASSERT_EQ(vdefObra.planta[i].coefPilaresAcero[1], 1.0) << i;
        }
        if (vdefObra.datosRes.series_perfiles == NULL || arr_GetNumElementos(vdefObra.datosRes.series_perfiles) == 0)
            bibperf_series_obra(&vdefObra.datosRes.series_perfiles, NULL, NULL, NULL);
        array_t *series = vdefObra.datosRes.series_perfiles;
        uint16_t serie = UINT16_MAX;
        for (uint32_t s = 0; series != NULL && s < arr_GetNumElementos(series); s++)
            if (strcmp(((const serie_t *)arr_GetPuntero(series, s))->nombre, "IPE") == 0) serie = (uint16_t)s;
        ASSERT_NE(serie, UINT16_MAX) << "no IPE series";
        const uint16_t ip = pilar("P2");
        ASSERT_NE(ip, UINT16_MAX);
        {
            pilar_t &p = vdefObra.pilar[ip];
            ASSERT_GT(p.numPlantas, 1);
            planta_pilar_t &pl = p.planta[p.numPlantas - 1];
            descpiez_libera(pl.pieza, series);
            pl.pieza = prueba_pieza_acero(series, serie, 0);
        }
        obra_graba(&vdefObra);
        obra_libera(&vdefObra);
    
        {
            EntornoPrueba e("VELKTEST", "1");
            ASSERT_EQ(plat_proceso_ejecuta(unidad.en("usr/VELK/win32/drumel").c_str(), nullptr), 0);
        }
        std::string registro;
        for (char c : UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/CALCULO.LOG")))
            if (c != '\r') registro += c == '\n' ? '/' : c == '\t' ? ',' : c;
        ASSERT_EQ(registro, "drumel/takra,0,/noltra,0,/galend,0,/kirvo,0,/kondra,0,/fin,0/")
            << UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/ERR_TEST.LST"))
            << UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
        lee();
        ASSERT_TRUE(vdefObra.con_resultados);
        ASSERT_EQ(DatMater.normaAceroLam, norma);
        series = vdefObra.datosRes.series_perfiles;
        const pilar_t *p = &vdefObra.pilar[ip];
        const uint16_t planta = (uint16_t)(p->numPlantas - 1);
    
        // the job's rolled-steel combinations over its front hypotheses
        CoefsComb coefs{};
        ASSERT_GT(obcmb_crea_coefs_comb_front(CMB_ACERO_LAM, vdefObra.datosCalc, vdefObra.sismo, &coefs), 0);
        const uint16_t nh = obcmb_numHipFrontTotal(vdefObra.datosCalc);
        ASSERT_EQ(coefs.numHipTotal, nh);
    
        // the profiles of the series, lightest first
        const serie_t *ser = (const serie_t *)arr_GetPuntero(series, serie);
        std::vector<seccion_t> secciones;
        for (uint16_t k = 0; k < serperf_num_perfiles(ser); k++) {
            miembro_metalico_t *m = prueba_miembro_de_serie(series, serie, k);
            auto d = [&](int i) { return pzmetopr_dato_real(m, series, i); };
            secciones.push_back({std::string(ser->nombre) + " " + std::to_string(k), d(0) * 100, d(1) * 100, d(2) * 100,
                                 d(3) * 100, d(13) * 1e4, d(14) * 1e8, d(15) * 1e8, d(16) * 1e8, d(17) * 1e12});
            pzmetstr_libera(m);
        }
        ASSERT_GT(secciones.size(), 3u);
    
        const double fy = acerolam_limite_elastico_kp_cm2(vdefObra.acero_perfiles_lam_pilares.indice);
        const double E = 2100000.0, G = E / 2.6;
        int tramos = 0;
        for (uint16_t t = 0; t < obtramo_num_tramos(p); t++) {
            int ipl = 0;
            uint16_t tr = 0;
            obtramo_planta_y_tramo(p, t, &ipl, &tr);
            if (ipl != planta) continue;
            tramos++;
            SCOPED_TRACE("tramo " + std::to_string(t));
            const calc_tramo_t *c = obtramo_calculo(p, t);
            ASSERT_NE(c, nullptr);
            // every combination at every force point of the span
            std::vector<fuerzas_t> combs;
            FILE *f = lc_fopen(EHP, "rb", "camino_acero_lrfd", __LINE__);
            ASSERT_NE(f, nullptr);
            for (uint16_t e = 0; e < c->numPuntosEsf; e++) {
                std::vector<double> v(6u * nh);
                ASSERT_TRUE(fr_lee_valores_punto(nh, e, 6, c->numPuntosEsf, c->posEsfuerzos, v.data(), f));
                for (uint16_t j = 0; j < coefs.numero; j++) {
                    fuerzas_t s{};
                    for (int k = 0; k < 6; k++)
                        for (uint16_t h = 0; h < nh; h++) s[(size_t)k] += coefs.coef[j * nh + h] * v[6u * h + k];
                    combs.push_back(s);
                }
            }
            lc_fclose(f);
            double Lx = 0, Ly = 0, L = 0;
            obtramo_longitudes_pandeo(&vdefObra, p, t, &Lx, &Ly, &L);
            // the free height between the floors' depths, the buckling
            // lengths that height times the factors 1 and the lateral length
            // the same height
            double z0 = 0, z1 = 0, z2 = 0, z3 = 0;
            obtramo_cotas(&vdefObra, p, t, &z0, &z1, &z2, &z3);
            EXPECT_NEAR(L, z2 - z1, 1e-9);
            EXPECT_NEAR(Lx, L, 1e-9);
            EXPECT_NEAR(Ly, L, 1e-9);
            ASSERT_GT(L, 2.0);
    
            // the lightest profile that passes by hand
            size_t k = 0;
            std::vector<mano_t> m;
            for (const seccion_t &s : secciones)
                m.push_back(comprueba_a_mano(norma, s, combs, coefs.numero, Lx, Ly, L, fy, E, G));
            while (k < m.size() && m[k].razon > 1.0) k++;
            ASSERT_LT(k, m.size());
            const tramo_result_t *r = obtramo_resultado(p, t);
            ASSERT_NE(r, nullptr);
            EXPECT_FALSE(r->insuficiente);
            ASSERT_NE(r->rm.perfil, nullptr);
            EXPECT_EQ(r->rm.perfil->indice_serie, serie);
            EXPECT_EQ(r->rm.perfil->indice_perfil, k) << secciones[k].nombre << " ratio " << m[k].razon;
            // a profile the forces decide: the one before fails
            ASSERT_GT(k, 0u) << "the smallest profile passes: ratio " << m[0].razon;
            EXPECT_GT(m[k - 1].razon, 1.0);
            // a hand check clear of the boundary on both sides
            EXPECT_LT(m[k].razon, 0.99) << m[k].razon;
            EXPECT_GT(m[k - 1].razon, 1.01) << m[k - 1].razon << " " << m[k - 1].motivo;
            // the column design's own entry, with the design's sets of this
            // span, gives the chosen profile that ratio: Cm and Cb of each
            // combination's end moments included
            {
                std::vector<uint16_t> marcas(combs.size(), 0);
                combs_pilar_t cp{(uint16_t)combs.size(), (double(*)[6])combs.data(), marcas.data(),
                                 c->numPuntosEsf};
                pzmetreg_registra_diseno_pilares();
                miembro_metalico_t *elegido = prueba_miembro_de_serie(series, serie, (uint16_t)k);
                double rel = -1.0;
                EXPECT_TRUE(dimpilmt_comprueba_pieza(elegido, FALSO, NULL, &cp, &vdefObra, Lx, Ly, L, &rel, FALSO, NULL,
                                                     NULL, NULL, NULL, NULL, NULL));
                EXPECT_NEAR(rel, m[k].razon, 1e-6);
                pzmetstr_libera(elegido);
            }
            std::printf("tramo %u: %zu combinaciones, L %.3f m, %s razon %.4f, el anterior %.4f\n", t, combs.size(), L,
                        secciones[k].nombre.c_str(), m[k].razon, m[k - 1].razon);
        }
        EXPECT_GT(tramos, 0);
        obcmb_libera_coefs_comb(&coefs);
    
        // TRABEX's re-design of the columns (the calculation row's second
        // option), the job saved on closing, gives the storey the same profiles
        std::vector<uint16_t> kondra;
        for (uint16_t t = 0; t < obtramo_num_tramos(p); t++) {
            int ipl = 0;
            obtramo_planta_y_tramo(p, t, &ipl, NULL);
            const tramo_result_t *r = obtramo_resultado(p, t);
            if (ipl == planta && r != NULL && r->rm.perfil != NULL) kondra.push_back((uint16_t)r->rm.perfil->indice_perfil);
        }
        ASSERT_FALSE(kondra.empty());
        obra_libera(&vdefObra);
        GuionSesion g;
        g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 1);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1).clic_aceptar(-1);
        prepara_sesion(unidad, g);
        ResultadoSesion rs;
        {
            EntornoPrueba entorno("VELKTEST", "1");
            entorno.pon("MENUPRUEBA", "1");
            rs = prueba_ejecuta_programa(unidad, "/usr/bin/timeout", {"-k", "5", "120", TRABEX_PROGRAMA, "EJEMPLO", "/G:2"},
                                         {ERRORES, MENSAJES}, "headless");
        }
        ASSERT_EQ(rs.codigo, 0) << rs.ficheros[ERRORES] << rs.ficheros[MENSAJES];
        EXPECT_EQ(rs.ficheros[MENSAJES].find("no disponible"), std::string::npos) << rs.ficheros[MENSAJES];
        lee();
        p = &vdefObra.pilar[ip];
        std::vector<uint16_t> trabex;
        for (uint16_t t = 0; t < obtramo_num_tramos(p); t++) {
            int ipl = 0;
            obtramo_planta_y_tramo(p, t, &ipl, NULL);
            const tramo_result_t *r = obtramo_resultado(p, t);
            if (ipl == planta && r != NULL && r->rm.perfil != NULL) trabex.push_back((uint16_t)r->rm.perfil->indice_perfil);
        }
        EXPECT_EQ(trabex, kondra);
    }
};

TEST_F(CaminoAceroLrfd, LaPlantaDeAceroSeDimensionaPorLrfdComoAManoConLosEsfuerzosDeGalend)
{
    camino(LRFD);
}

TEST_F(CaminoAceroLrfd, LaPlantaDeAceroSeDimensionaPorNbr8800ComoAManoConLosEsfuerzosDeGalend)
{
    camino(NBR);
}

}  // namespace
