// quellin_bench.cpp - the punching step's check and reinforcement on the
// slab steps' anchor storey: a 60 m x 60 m flat slab on a 0.25 m grid
// (245 x 245 nodes), 121 columns of 0.40 m at 6 m, two holes beside two of
// them, EHE-08 (HA-25, d 0.21, top steel 10 cm2/m), through the surface
// loop with every stage built and the check from the slab results as
// QUELLIN runs it: the nodes read from the mesh's alignments in LS.ali
// (the slab model's writer), the cuts' shear and steel from LS.env and
// LS.cua (laid out a record a node at the readers' addresses), the bars
// designed and written into a punching file.  The shear field falls off
// as 1 / r from every column, three times as strong round a third of them,
// so that those need bars over a few surfaces and the others none.  Then
// 5, 10 and 20 storeys (the same slab a storey, each with its own punching
// slab), so that the growth with the storeys shows.
// Aim (optimised build, one core): the 20 storeys under 20 s, linear in
// storeys.  The lines of bars and those no reinforcement can save are
// printed beside the figure.
// Measured here (optimised, shared machine): 6.5 s for the 20 storeys, 0.33
// to 0.35 s a storey at 5, 10 and 20; 265 lines a storey, none unsaved.
// The first run took 27.8 s: the check of each contour swept every cell of
// the slab's grid; it now sweeps the cells of the contour's box.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "banco_tiempos.h"
#include "banco_unidad.h"
#include "fpunz.h"
#include "lcali.h"
#include "lcnudos.h"
#include "losacont.h"
#include "losals.h"
#include "losanud.h"
#include "lpaci.h"
#include "lparma.h"
#include "lpcalc.h"
#include "lpcuadricula.h"
#include "lpehe.h"
#include "lpsombra.h"
#include "velkdir.h"

static const int kColumnas = 11;   // a side
static const double kVano = 6.0, kLado = 0.40, kCanto = 0.25, kD = 0.21, kPaso = 0.25, kOrigen = -0.5;
static const int kNudos = 245;     // a side: -0.5 .. 60.5
static const char *const kObra = "\\OBRAS\\BANCO";

static void anyade(lp_contornos_t *s, double x0, double y0, double x1, double y1, char tipo, bool horario)
{
    const double xs[4] = {x0, horario ? x0 : x1, x1, horario ? x1 : x0};
    const double ys[4] = {y0, horario ? y1 : y0, y1, horario ? y0 : y1};
    const int k = lp_nuevo_contorno(s);
    for (int j = 0; j < 4; j++) {
        lp_punto_t q = {};
        q.x = xs[j], q.y = ys[j], q.tipolado = tipo;
        lp_anyade_punto(&q, &s->contorno[k]);
    }
}

// One storey's slab: its free edge counter-clockwise (no perimeter),
// columns and holes clockwise, as the slab model writes them.
static lp_contornos_t *planta()
{
    lp_contornos_t *s = lp_crea_contornos(lp_distancia_banda(kCanto, 0.5));
    anyade(s, kOrigen, kOrigen, 60.5, 60.5, 'H', false);
    for (int i = 0; i < kColumnas; i++)
        for (int j = 0; j < kColumnas; j++) {
            const double x = i * kVano, y = j * kVano;
            anyade(s, x - kLado / 2, y - kLado / 2, x + kLado / 2, y + kLado / 2, 'P', true);
        }
    for (const double c : {12.0, 36.0}) anyade(s, c + 0.5, c - 0.2, c + 1.0, c + 0.2, 'H', true);
    return s;
}

// The shear (t/m) at a plan point: from the nearest column, radial, 1 / r.
static void cortante(double x, double y, float *qx, float *qy)
{
    const int i = std::clamp((int)std::lround(x / kVano), 0, kColumnas - 1);
    const int j = std::clamp((int)std::lround(y / kVano), 0, kColumnas - 1);
    const double dx = x - i * kVano, dy = y - j * kVano, r = std::max(std::hypot(dx, dy), 0.3);
    const double a = (i + j) % 3 == 0 ? 12.0 : 4.0;   // t: 40 t/m at 0.3 m round a third
    *qx = (float)(a / r * (r > 0 ? dx / r : 1)), *qy = (float)(a / r * (r > 0 ? dy / r : 0));
}

static lc_fichero_ls_t abre(const std::string &ruta, std::string &guardada)
{
    guardada = ruta;
    FILE *f = fopen(ruta.c_str(), "rb");
    fseek(f, 0, SEEK_END);
    const long n = ftell(f);
    fseek(f, 0, SEEK_SET);
    return lc_fichero_ls_t{f, guardada.data(), (uint32_t)n};
}

int main()
{
    BancoUnidad unidad;
    const std::string dir = (unidad.raiz / "datos").string();
    std::filesystem::create_directories(dir);
    // The mesh: node j kNudos + i at plan (kOrigen + 0.25 i, kOrigen + 0.25 j).
    malla_losas_t m{};
    m.Reti_o_Losa = 'L';
    m.BaseX = m.BaseY = kOrigen;
    m.deltaX = m.deltaY = kPaso;
    m.Ef = 300000;
    m.OrgX = m.OrgY = -1;
    m.cos_alfa = 1, m.sen_beta = 1, m.Det = 1, m.beta = 90;
    std::vector<std::vector<lc_elemento_t>> h(kNudos), v(kNudos);
    for (int j = 0; j < kNudos; j++)
        for (int i = 0; i < kNudos; i++) {
            const int32_t n = j * kNudos + i;
            h[j].push_back({n, (uint8_t)(i == 0 ? 1 : i + 1 == kNudos ? 3 : 2), 1, (uint16_t)(i + 1)});
            v[i].push_back({n, (uint8_t)(j == 0 ? 1 : j + 1 == kNudos ? 3 : 2), 1, (uint16_t)(j + 1)});
        }
    std::vector<lc_alineacion_t> H(kNudos), V(kNudos);
    for (int k = 0; k < kNudos; k++) H[k] = {(uint16_t)kNudos, h[k].data(), 0, NULL}, V[k] = {(uint16_t)kNudos, v[k].data(), 0, NULL};
    s_malla = m;
    s_pAlinHorz[0] = H.data(), s_numAlinsHorz[0] = kNudos;
    s_pAlinVert[0] = V.data(), s_numAlinsVert[0] = kNudos;
    {
        FILE *a = fopen((dir + "/LS.ali").c_str(), "w+b"), *i = fopen((dir + "/LS.idx").c_str(), "w+b");
        const uint8_t cero[4] = {0, 0, 0, 0};
        fwrite(cero, 1, 4, i);
        lc_graba_malla_ls(0, a, i);
        fclose(a), fclose(i);
    }
    s_pAlinHorz[0] = s_pAlinVert[0] = NULL;
    s_numAlinsHorz[0] = s_numAlinsVert[0] = 0;
    // LS.env and LS.cua, a record a node.
    const size_t nudos = (size_t)kNudos * kNudos;
    {
        std::vector<float> env(nudos * 6, 0.f), cua(nudos * 4, 0.f);
        for (int j = 0; j < kNudos; j++)
            for (int i = 0; i < kNudos; i++) {
                const size_t n = (size_t)j * kNudos + i;
                cortante(kOrigen + kPaso * i, kOrigen + kPaso * j, &env[n * 6 + 4], &env[n * 6 + 5]);
                cua[n * 4 + 2] = cua[n * 4 + 3] = -10.f;
            }
        FILE *e = fopen((dir + "/LS.env").c_str(), "wb"), *c = fopen((dir + "/LS.cua").c_str(), "wb");
        fwrite(env.data(), sizeof(float), env.size(), e);
        fwrite(cua.data(), sizeof(float), cua.size(), c);
        fclose(e), fclose(c);
    }
    std::string rAli, rIdx, rEnv, rCua;
    lc_fichero_ls_t ali = abre(dir + "/LS.ali", rAli), idx = abre(dir + "/LS.idx", rIdx);
    lc_fichero_ls_t env = abre(dir + "/LS.env", rEnv), cua = abre(dir + "/LS.cua", rCua);
    lc_pnz_losa_t losa{};
    uint8_t b[LC_MALLA_BYTES];
    lc_malla_a_bytes(&m, b);
    memcpy(losa.malla, b, sizeof b);
    lc_geometria_t geometria{};
    lc_decodifica_geometria(b, &geometria);
    losa.primerNudo = 0, losa.finNudos = (uint32_t)nudos;
    std::vector<lp_nudo_malla_t> lista;
    const char *motivo = "";
    if (!lp_nudos_losa(&ali, &idx, 0, &losa, &lista, &motivo)) {
        printf("quellin: %s\n", motivo);
        return 1;
    }
    lp_cuadricula_t *g = lp_crea_cuadricula(1, 1, kNudos - 1, kNudos - 1, lista.data(), lista.size());
    const std::vector<lp_diametro_t> tabla = {{1, 8}, {2, 10}, {3, 12}, {5, 16}};
    lp_arma_losa_t arma{};
    lp_comprobacion_t &c = arma.comprobacion;
    c.cuadricula = g;
    c.env = &env, c.cua = &cua;
    c.cara = LP_CARA_SUPERIOR;
    c.areaBase[0] = c.areaBase[1] = c.areaBase[2] = c.areaBase[3] = 3.35;
    c.limCuantia = 0.02;
    lp_datos_superficie_t &a = c.datos;
    a.norma = 1, a.d = kD, a.fck = 25, a.fcd = 25 / 1.5, a.fy = 400 / 1.15;
    a.tipoArmadura = LP_ESTRIBOS, a.kNPorUnidad = 9.80665;
    a.diametros = tabla.data(), a.numDiametros = (int)tabla.size();
    arma.geometria = &geometria;
    arma.separacion[0] = arma.separacion[1] = 0.75;
    arma.distancia[0] = lp_distancia_banda(kCanto, 0.5), arma.distancia[1] = lp_distancia_banda(kCanto, 0.75);
    arma.pasoMaximo = 2 * kPaso;
    arma.cajaLosa[0] = arma.cajaLosa[1] = kOrigen, arma.cajaLosa[2] = arma.cajaLosa[3] = 60.5;

    lp_etapas_t etapas = lp_etapas;
    etapas.comprueba_y_arma = lp_comprueba_y_arma;
    etapas.datos = &arma;
    lp_losa_calculo_t lc{};
    lc.obra = kObra;
    lc.canto = kCanto;
    lc.pasoSuperficies = 0.75;
    lc.xmin = lc.ymin = kOrigen, lc.xmax = lc.ymax = 60.5;
    lc.alcanceHuecos = lp_alcance_huecos(1, kCanto);
    const char *pul = "\\OBRAS\\BANCO.PUL";
    vdir_crea_directorios_de_fichero(pul);
    bool bien = true;
    double porPlanta[3] = {0, 0, 0};
    const int plantas[3] = {5, 10, 20};
    long lineas = 0, superficies = 0, rechazadas = 0, sinArmar = 0;
    for (int k = 0; k < 3; k++) {
        const banco_tiempos_t t = banco_mide(1, [&] {
            lineas = superficies = rechazadas = sinArmar = 0;
            int n = plantas[k];
            if (!fpunz_abre_ruta(pul, &n, 'E')) {
                rechazadas = -1;
                return;
            }
            for (int p = 0; p < plantas[k]; p++) {
                fpunz_selecciona_losa(p + 1, 'E', NULL);
                arma.numero = arma.sinArmar = 0;
                const lp_resultado_t r = lp_calcula_contornos(planta(), &etapas, &lc);
                superficies += r.superficies;
                lineas += arma.numero;
                sinArmar += arma.sinArmar;
                if (r.codigo != LP_BIEN && r.codigo != LP_TOPE && rechazadas++ == 0)
                    printf("quellin: losa rechazada (%d): %s en (%g, %g)\n", r.codigo, r.etapa != NULL ? r.etapa : "-",
                           r.x, r.y);
            }
            fpunz_cierra_fichero();
        });
        if (rechazadas != 0 || lineas == 0) bien = false;
        porPlanta[k] = t.mejor / plantas[k];
        printf("quellin: %d plantas, %d soportes, %ld superficies, %ld lineas de armado (%ld sin armado posible): "
               "%.1f ms%s\n",
               plantas[k], plantas[k] * kColumnas * kColumnas, superficies, lineas, sinArmar, t.mejor,
               k == 2 ? " (objetivo < 20000 ms)" : "");
    }
    printf("quellin: ms por planta %.2f, %.2f, %.2f (lineal si se mantienen)\n", porPlanta[0], porPlanta[1],
           porPlanta[2]);
    printf(bien ? "quellin: armado correcto\n" : "quellin: ARMADO INCORRECTO\n");
    lp_libera_cuadricula(g);
    for (lc_fichero_ls_t *f : {&ali, &idx, &env, &cua}) fclose(f->f);
    return bien ? 0 : 1;
}
