// camino_acero_prueba.h - the steel column on the real road, shared by the
// TRABEX tests of each rolled-steel code: the one-way example job without
// its shear wall, the top storey of P2 the smallest profile of the job's
// IPE series, calculated by the driver; each test brings the hand check of
// its code.
#pragma once

#include <gtest/gtest.h>

#include <functional>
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

namespace camino_acero {

inline const char *const OBRA = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";
inline const char *const EHP = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.TMP\\EJEMPLO.EHP";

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

// The hand check of one profile over the span's combinations (numComb
// of them at each force point, in order).
typedef std::function<mano_t(const seccion_t &, const std::vector<fuerzas_t> &, uint16_t numComb, double Lx,
                             double Ly, double L, double fy, double E, double G)>
    comprobador_t;

class Camino : public UnidadEjemplo {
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
    // P2's top storey (column ip) a member of the first profile of the
    // series, the job saved and calculated by the driver, then read back
    // with its results under the code
    void calcula_con_pieza(uint16_t ip, array_t *series, uint16_t serie, int norma)
    {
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
    }
    // TRABEX's re-design of the columns (the calculation row's second
    // option), the job saved on closing and read back
    void redisena_en_trabex()
    {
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
    }
    // The road under a rolled code: P2's top storey the smallest IPE of
    // the job's series, the job calculated by the driver, each span of the
    // storey checked by hand (comprueba) for every profile of the series;
    // KONDRA's choice the lightest that passes, the one before it fails;
    // with propio the column design's own check gives the hand ratio; and
    // TRABEX's re-design of the columns gives the storey the same.
    // Every combination of coefs at every force point of span c, from the
    // solver's forces per hypothesis (nh of them) in EHP.
    static void combinaciones_del_tramo(const calc_tramo_t *c, uint16_t nh, const CoefsComb &coefs,
                                        std::vector<fuerzas_t> *combs)
    {
        FILE *f = lc_fopen(EHP, "rb", "camino_acero", __LINE__);
        ASSERT_NE(f, nullptr);
        for (uint16_t e = 0; e < c->numPuntosEsf; e++) {
            std::vector<double> v(6u * nh);
            const bool leido = fr_lee_valores_punto(nh, e, 6, c->numPuntosEsf, c->posEsfuerzos, v.data(), f);
            if (!leido) lc_fclose(f);
            ASSERT_TRUE(leido);
            for (uint16_t j = 0; j < coefs.numero; j++) {
                fuerzas_t s{};
                for (int k = 0; k < 6; k++)
                    for (uint16_t h = 0; h < nh; h++) s[(size_t)k] += coefs.coef[j * nh + h] * v[6u * h + k];
                combs->push_back(s);
            }
        }
        lc_fclose(f);
    }
    void camino(int norma, const comprobador_t &comprueba, bool propio)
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
        ASSERT_NO_FATAL_FAILURE(calcula_con_pieza(ip, series, serie, norma));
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
            ASSERT_NO_FATAL_FAILURE(combinaciones_del_tramo(c, nh, coefs, &combs));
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
            for (const seccion_t &s : secciones) m.push_back(comprueba(s, combs, coefs.numero, Lx, Ly, L, fy, E, G));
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
            if (propio) {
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
        ASSERT_NO_FATAL_FAILURE(redisena_en_trabex());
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

}  // namespace camino_acero
