// banco_mallas.h - the slab steps' benchmark building, shared by the
// benchmarks of the slab model, results, reinforcement and punching steps.
//
// The building: n storeys (20 for the aims), each its own floor group with
// one solid-slab mesh of 60 m x 60 m on a 0.25 m grid (240 x 240 grid lines
// inside the slab, 1.15 million slab nodes over 20 storeys), 121 columns of
// 0.40 m on an 11 x 11 grid of 5.94 m (every one inside the slab, so that
// none crosses its edge), two holes a storey, 8 static hypotheses: a
// surface load over the whole slab (its holes taken off) for every
// hypothesis, 40 line loads and 20 point loads a storey spread over the
// hypotheses, each in a bay clear of the columns and holes.
//
//   bm_entrega(n)                 the hand-over's records (the test writer's)
//   bm_graba_entrega(obra, n)     PRULOS.TMP alone, in the job's folder
//   bm_lee_entrega(ruta, &p)      PRULOS.TMP read by the slab model's reader
//   bm_construye_mallas(p, obra, &e[, &t])  the slab model program's mesh pass
//                                 over a hand-over read: LS.ali, LS.idx,
//                                 LS.nod and LS.pnz
//   bm_graba_resultados(e)        LS.cua and LS.env, a record a node
//   bm_construye(obra, n)         all of it: the building a slab step reads
//   bm_abre(e, "ali")             one of them opened for the slab library
//   bm_nudos_edificio()           the building model's nodes a storey's slab
//                                 meets, for the matching
//   bm_graba_entrega_casado(obra, n)  PRULOS.TMP with those nodes in every
//                                 slab's node block
//
// The files are written by the programs' own code: PRULOS.TMP by the
// hand-over's writer of the tests (the grammar the slab model reads), then
// read by the slab model's reader, every mesh built with its loads and its
// alignments checked, and LS.ali, LS.idx, LS.nod and LS.pnz written by the
// slab model's writers as the slab model program writes them.  The loose
// bars and the matching with the building's nodes are left out: the
// building has no beams and no frame model, so the header's loose-bar
// counts are 0.  LS.cua gets a record a node through the slab library's
// writer.  LS.env has no writer in the slab library yet (the results step
// writes it): its records are laid out here at the addresses the library's
// reader takes, 6 floats a node.
//
// Every path is a suite path of the benchmark's own drive (banco_unidad.h).
// A refusal of the slab model (which the building never meets) prints its
// reason and ends the benchmark with its code.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "banco_unidad.h"
#include "lcali.h"
#include "lccasado.h"
#include "lccompali.h"
#include "lcmalla.h"
#include "lcnudos.h"
#include "lcpnz.h"
#include "lcrechazo.h"
#include "losacont.h"
#include "losals.h"
#include "losanud.h"
#include "prueba_graba_prulos.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

#define BM_LADO 60.0            // m, the slab's side
#define BM_CELDA 0.25           // m, the grid
#define BM_COLUMNAS 11          // a side
#define BM_PASO_COLUMNAS 5.94   // m
#define BM_COLUMNA 0.40         // m, the column's side
#define BM_HIPOTESIS 8
#define BM_LINEALES 40          // a storey
#define BM_PUNTUALES 20         // a storey

// Where the mesh pass spends its time, seconds summed over the meshes.
typedef struct bm_tiempos_t {
    double construye;   // lc_construye_malla: alignments, nodes, own weight and loads
    double comprueba;   // lc_comprueba_alineaciones
    double graba;       // LS.pnz, LS.ali and LS.idx, the job slab header
    double cierra;      // lc_cierra_malla: the nodes to plan coordinates
} bm_tiempos_t;

// What a benchmark needs of the building built.
typedef struct bm_edificio_t {
    int plantas;
    std::string obra;           // the job's suite path
    std::string prulos;         // PRULOS.TMP, system path
    uint32_t nudos;             // slab nodes in LS.nod
    uint32_t registros;         // node records of LS.env and LS.cua (calculated slabs)
    uint16_t mallas;
} bm_edificio_t;

namespace banco_mallas_detalle {

// Plan metres to grid units: slab edge 0 m is grid 0.5, 60 m is 240.5.
inline double g(double plano) { return plano / BM_CELDA + 0.5; }

// A column's sides are fixed (coefficient 1), the edge's and holes' free.
inline pgp_contorno_t rectangulo(double x0, double y0, double x1, double y1, char tipo, bool horario)
{
    const double k = tipo == 'P' ? 1 : 0;
    pgp_contorno_t c{{g(x0), g(y0), tipo, k}, {g(x1), g(y0), tipo, k}, {g(x1), g(y1), tipo, k}, {g(x0), g(y1), tipo, k}};
    if (horario) std::swap(c[1], c[3]);
    return c;
}

// The two holes of a storey, plan metres (x0, y0, x1, y1), clear of the columns.
inline const double (&huecos())[2][4]
{
    static const double h[2][4] = {{20.1, 30.1, 23.3, 33.3}, {42.1, 6.5, 46.9, 11.3}};
    return h;
}

// Bay (i, j) between the column lines, 0..9 each way; the bays that hold a
// hole carry no line or point load.
inline bool vano_libre(int i, int j) { return !((i == 3 && (j == 4 || j == 5)) || ((i == 6 || i == 7) && j == 1)); }
inline void vano(int k, double *x0, double *y0)
{
    for (int n = k;; n += 7) {
        const int i = n % 10, j = (n / 10 + 3 * n) % 10;
        if (vano_libre(i, j)) {
            *x0 = 0.3 + BM_COLUMNA / 2 + BM_PASO_COLUMNAS * i + 0.05;
            *y0 = 0.3 + BM_COLUMNA / 2 + BM_PASO_COLUMNAS * j + 0.05;
            return;
        }
    }
}

[[noreturn]] inline void fin_rechazo(int codigo, const char *texto)
{
    std::fprintf(stderr, "banco_mallas: the slab model refused the building (%d): %s\n", codigo, texto);
    std::exit(codigo == 0 ? 4 : codigo);
}

inline std::string sistema(const char *ruta)
{
    char s[VDIR_MAX_RUTA_SISTEMA];
    vdir_ruta_sistema(ruta, s, sizeof s);
    return s;
}

inline std::string ruta_ls(const char *obra, const char *ext)
{
    char *r = lc_nombre_fichero_ls(obra, ext);
    std::string s = r;
    cad_libera(r);
    return s;
}

}   // namespace banco_mallas_detalle

// The hand-over of a building of `plantas` storeys; without `cargas` its
// slabs carry their own weight alone (no load block entries).
inline pgp_fichero_t bm_entrega(int plantas, bool cargas = true)
{
    using namespace banco_mallas_detalle;
    pgp_fichero_t f;
    f.primera = "BANCO";
    f.hipotesis.assign(BM_HIPOTESIS, "2");
    f.hipotesis[0] = "1";
    f.grupos.clear();
    for (int p = 0; p < plantas; p++) {
        pgp_grupo_t gr;
        gr.cotas = {3.0 * (p + 1)};
        gr.nudosPorPlanta = 1000;
        pgp_malla_t &m = gr.mallas[0];
        m.BaseX = m.BaseY = 0, m.OrgX = m.OrgY = -0.5, m.lenX = m.lenY = BM_CELDA, m.divX = m.divY = "1";
        m.limites = {{{0.25, 0.25}, {240.75, 0.25}, {240.75, 240.75}, {0.25, 240.75}}};
        pgp_losa_t &l = m.losas[0];
        l.canto = 0.25;
        l.CoefEmpContorno = 0;
        l.cargaSuperficial.assign(BM_HIPOTESIS, 0.0);
        l.cargaSuperficial[0] = 0.625;   // own weight, t/m2
        l.contornos = {rectangulo(0, 0, BM_LADO, BM_LADO, 'E', false)};
        for (const auto &h : huecos()) l.contornos.push_back(rectangulo(h[0], h[1], h[2], h[3], 'H', true));
        for (int i = 0; i < BM_COLUMNAS; i++)
            for (int j = 0; j < BM_COLUMNAS; j++) {
                const double x = 0.3 + BM_PASO_COLUMNAS * i, y = 0.3 + BM_PASO_COLUMNAS * j, r = BM_COLUMNA / 2;
                l.contornos.push_back(rectangulo(x - r, y - r, x + r, y + r, 'P', true));
            }
        l.cargas.resize(BM_HIPOTESIS);
        if (!cargas) {
            f.grupos.push_back(gr);
            continue;
        }
        for (int h = 0; h < BM_HIPOTESIS; h++) {
            pgp_carga_sup_t s;
            s.valor = 0.2 + 0.05 * h;
            for (size_t c = 0; c < 3; c++) {
                std::vector<std::pair<double, double>> k;
                for (const pgp_punto_t &q : l.contornos[c]) k.push_back({q.x, q.y});
                s.contornos.push_back(k);
            }
            l.cargas[h].superficiales.push_back(s);
        }
        for (int k = 0; k < BM_LINEALES; k++) {
            double x0, y0;
            vano(k + p, &x0, &y0);
            l.cargas[k % BM_HIPOTESIS].lineales.push_back({0.5 + 0.01 * k, g(x0 + 0.4), g(y0 + 0.7), g(x0 + 4.3), g(y0 + 3.1)});
        }
        for (int k = 0; k < BM_PUNTUALES; k++) {
            double x0, y0;
            vano(3 * k + 1 + p, &x0, &y0);
            l.cargas[k % BM_HIPOTESIS].puntuales.push_back({1.5 + 0.1 * k, g(x0 + 2.6), g(y0 + 2.45)});
        }
        f.grupos.push_back(gr);
    }
    return f;
}

// Writes the hand-over of `plantas` storeys as PRULOS.TMP in the folder of
// job `obra` (a suite path); answers its system path.
inline std::string bm_graba_entrega(const char *obra, int plantas, bool cargas = true)
{
    using namespace banco_mallas_detalle;
    banco_unidad();
    const std::filesystem::path carpeta = std::filesystem::path(sistema(obra)).parent_path();
    std::filesystem::create_directories(carpeta);
    const std::string ruta = (carpeta / "PRULOS.TMP").string();
    const std::string texto = prueba_graba_prulos(bm_entrega(plantas, cargas));
    FILE *f = std::fopen(ruta.c_str(), "wb");
    if (f == NULL || std::fwrite(texto.data(), 1, texto.size(), f) != texto.size() || std::fclose(f) != 0)
        fin_rechazo(4, ruta.c_str());
    return ruta;
}

// Opens LS.<ext> of the building for the slab library's readers (NULL when
// it cannot be opened); closed with lc_cierra_fichero_ls.
inline lc_fichero_ls_t *bm_abre(const bm_edificio_t &e, const char *ext)
{
    return lc_abre_fichero_ls(e.obra.c_str(), ext, "rb");
}

// Reads the hand-over at `prulos` (system path) whole with the slab model's
// reader; the caller frees nothing but the record.
inline void bm_lee_entrega(const std::string &prulos, lc_prulos_t *p)
{
    FILE *f = std::fopen(prulos.c_str(), "rb");
    if (f == NULL) banco_mallas_detalle::fin_rechazo(4, prulos.c_str());
    lc_opciones_prulos_t op;
    lc_opciones_prulos(&op);
    op.idioma = 0;
    op.norma = 1;
    lc_pon_fin_rechazo(banco_mallas_detalle::fin_rechazo);
    lc_lee_prulos(f, "PRULOS.TMP", &op, p);
    std::fclose(f);
    lc_pon_fin_rechazo(NULL);
}

// The slab model program's mesh pass over the hand-over read: every mesh
// built (its loads spread), its alignments checked, its calculated slabs'
// contours to LS.pnz, the mesh to LS.ali and LS.idx, the job slab header
// at their end, the nodes in LS.nod; for job `obra` (a suite path).
inline void bm_construye_mallas(const lc_prulos_t *p, const char *obra, bm_edificio_t *e, bm_tiempos_t *t = NULL)
{
    bm_tiempos_t local{};
    if (t == NULL) t = &local;
    auto ahora = [] { return std::chrono::steady_clock::now(); };
    auto suma = [](double *a, std::chrono::steady_clock::time_point t0) {
        *a += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    };
    using namespace banco_mallas_detalle;
    lc_pon_fin_rechazo(fin_rechazo);
    const uint16_t M = p->s_numMallasGrupo[p->s_numDeGrupos];
    e->obra = obra;
    e->mallas = M;
    const std::string rutaAli = ruta_ls(obra, "ali"), rutaIdx = ruta_ls(obra, "idx"), rutaPnz = ruta_ls(obra, "pnz"),
                      rutaNod = ruta_ls(obra, "nod");
    vdir_crea_directorios_de_fichero(rutaAli.c_str());
    FILE *ali = lc_fopen(rutaAli.c_str(), "w+b", "banco_mallas", __LINE__);
    FILE *idx = lc_fopen(rutaIdx.c_str(), "w+b", "banco_mallas", __LINE__);
    FILE *pnz = lc_fopen(rutaPnz.c_str(), "wb", "banco_mallas", __LINE__);
    lc_tablas_losas_t tablas;
    tablas.primerRegistroPlantasMalla = {0};
    tablas.primerRegistroMalla = {0};
    tablas.numNudosContMalla = {0};
    tablas.nudosAnyadidosMalla.assign(M, 0);
    tablas.numNudosGenerales = 0;
    tablas.numSueltasMalla.assign((size_t)M + 1, 0);
    s_GoC = 0;
    s_primerNudoCont[0] = 0;
    lc_abre_fichero_nudos_en(rutaNod.c_str(), 0, CIERTO);
    lc_graba_pnz_cabecera(pnz, p, p->datos.norma);
    std::vector<lc_losa_malla_t> losas;
    uint32_t total = 0, primerRegistro = 0;
    uint16_t numLosaCalculo = 0;
    for (uint16_t gr = 0; gr < p->s_numDeGrupos; gr++) {
        const uint16_t numMallas = (uint16_t)(p->s_numMallasGrupo[gr + 1] - p->s_numMallasGrupo[gr]);
        for (uint16_t k = 0; k < numMallas; k++) {
            const uint16_t m = (uint16_t)(p->s_numMallasGrupo[gr] + k);
            auto t0 = ahora();
            lc_construye_malla(p, gr, k, 0, obra, &losas);
            suma(&t->construye, t0);
            t0 = ahora();
            lc_comprueba_alineaciones((int16_t)gr);
            suma(&t->comprueba, t0);
            t0 = ahora();
            const uint32_t limites = s_numNudosCont[0][1];
            lc_graba_pnz_malla(pnz, p, gr, k, primerRegistro, s_primerNudoCont[0], limites, losas, &numLosaCalculo);
            const uint32_t calculo = losas[p->numdelosas_de_calculo[m] - 1].finNudos - limites;
            primerRegistro += calculo;
            const uint32_t plantasGrupo = (uint32_t)(p->s_numPlantasGrupo[gr + 1] - p->s_numPlantasGrupo[gr]);
            tablas.primerRegistroMalla.push_back(primerRegistro);
            tablas.primerRegistroPlantasMalla.push_back(tablas.primerRegistroPlantasMalla.back() + calculo * plantasGrupo);
            tablas.numNudosContMalla.push_back(s_primerNudoCont[0] + limites);
            for (const lc_losa_malla_t &l : losas) tablas.numNudosContMalla.push_back(s_primerNudoCont[0] + l.finNudos);
            lc_graba_malla_ls(m, ali, idx);
            suma(&t->graba, t0);
            t0 = ahora();
            total += lc_cierra_malla();
            suma(&t->cierra, t0);
        }
    }
    const auto t0 = ahora();
    lc_termina_fichero_nudos(0);
    lc_graba_pnz_fin(pnz);
    lc_fclose(pnz);
    lc_graba_cabecera_losas(ali, idx, p, p->datos.norma, &tablas);
    lc_fclose(ali);
    lc_fclose(idx);
    suma(&t->graba, t0);
    e->nudos = total;
    e->registros = primerRegistro;
    lc_pon_fin_rechazo(NULL);
}

// LS.cua through the slab library's writer and LS.env at the addresses its
// reader takes, a record for every node of the calculated slabs.
inline void bm_graba_resultados(const bm_edificio_t &e)
{
    using namespace banco_mallas_detalle;
    const char *obra = e.obra.c_str();
    lc_fichero_ls_t *la = bm_abre(e, "ali"), *li = bm_abre(e, "idx");
    lc_datos_losas_t d{};
    if (la == NULL || li == NULL || !lc_lee_datos_losas(la, li, &d)) fin_rechazo(4, "LS.ali / LS.idx");
    const std::string cua = sistema(ruta_ls(obra, "cua").c_str()), env = sistema(ruta_ls(obra, "env").c_str());
    FILE *vacio = std::fopen(cua.c_str(), "wb");
    if (vacio == NULL || std::fclose(vacio) != 0) fin_rechazo(4, "LS.cua");
    std::filesystem::resize_file(std::filesystem::path(cua), (uintmax_t)e.registros * 16);
    lc_fichero_ls_t *lc = lc_abre_fichero_ls(obra, "cua", "r+b");
    FILE *fe = std::fopen(env.c_str(), "wb");
    if (lc == NULL || fe == NULL) fin_rechazo(4, "LS.cua / LS.env");
    for (uint16_t gr = 0; gr < d.numDeGrupos; gr++)
        for (uint16_t m = d.numMallasGrupo[gr]; m < d.numMallasGrupo[gr + 1]; m++) {
            const uint32_t n = d.primerRegistroMalla[m + 1] - d.primerRegistroMalla[m];
            for (uint32_t k = 0; k < n; k++) {
                const double q[4] = {0.001 * (k % 97), 0.002 * (k % 89), 0.003 * (k % 83), 0.004 * (k % 79)};
                if (!lc_graba_cuantias_nudo(lc, &d, gr, (uint16_t)(m - d.numMallasGrupo[gr]), 0, k, q))
                    fin_rechazo(4, "LS.cua");
                const float v[6] = {0.1f * (float)(k % 7), -0.1f * (float)(k % 5), 0.2f, -0.2f, 0.05f, -0.05f};
                if (std::fwrite(v, sizeof v, 1, fe) != 1) fin_rechazo(4, "LS.env");
            }
        }
    if (std::fclose(fe) != 0) fin_rechazo(4, "LS.env");
    lc_cierra_fichero_ls(lc);
    lc_libera_datos_losas(&d);
    lc_cierra_fichero_ls(la);
    lc_cierra_fichero_ls(li);
}

// The whole building of `plantas` storeys for job `obra` (a suite path such
// as "/BANCO/P20/OBRA.Q8E") on the benchmark's drive: PRULOS.TMP in the
// job's folder, the mesh pass and the result files.
inline bm_edificio_t bm_construye(const char *obra, int plantas)
{
    bm_edificio_t e;
    e.plantas = plantas;
    e.prulos = bm_graba_entrega(obra, plantas);
    lc_prulos_t *p = new lc_prulos_t;
    bm_lee_entrega(e.prulos, p);
    bm_construye_mallas(p, obra, &e);
    delete p;
    bm_graba_resultados(e);
    return e;
}

// The building model's nodes that one storey's slab meets: a record for
// each edge ('E') and column ('P') node the slab model gives the slab, at
// its plan point, numbered from 1 in node order, free ('N' 'N') and with
// no offset.  They are found by building the mesh of a one-storey building
// once; every storey's slab has the same geometry, so the list holds for
// all.  The frame model is not built: this is the node block the matching
// reads, as the frame step would write it for this slab.
inline const std::vector<pgp_nudo_t> &bm_nudos_edificio()
{
    using namespace banco_mallas_detalle;
    static std::vector<pgp_nudo_t> nudos;
    if (!nudos.empty()) return nudos;
    const char *obra = "/BANCO/NUDOS/OBRA.Q8E";
    lc_prulos_t *p = new lc_prulos_t;
    bm_lee_entrega(bm_graba_entrega(obra, 1, false), p);
    lc_pon_fin_rechazo(fin_rechazo);
    const std::string rutaNod = ruta_ls(obra, "nod");
    vdir_crea_directorios_de_fichero(rutaNod.c_str());
    s_GoC = 0;
    s_primerNudoCont[0] = 0;
    lc_abre_fichero_nudos_en(rutaNod.c_str(), 0, CIERTO);
    std::vector<lc_losa_malla_t> losas;
    lc_construye_malla(p, 0, 0, 0, obra, &losas);
    lc_nudo_t *r = lc_crea_buffer_nudo();
    for (uint32_t k = losas[0].primerNudo; k < losas[0].finNudos; k++) {
        lc_lee_nudo(k, r);
        if (r->ExtHuecoPilar != 'E' && r->ExtHuecoPilar != 'P') continue;
        double x = r->x, y = r->y;
        lc_malla_a_global_actual(&x, &y);
        nudos.push_back({x, y, (unsigned long long)nudos.size() + 1, x, y, 'N', 'N'});
    }
    lc_libera_buffer_nudo(r);
    lc_cierra_malla();
    lc_termina_fichero_nudos(0);
    lc_pon_fin_rechazo(NULL);
    delete p;
    return nudos;
}

// PRULOS.TMP of `plantas` storeys (their own weight alone) with the
// building's nodes in every slab's node block, storey p's numbered on from
// p times their count; in the folder of job `obra`, answers its system path.
inline std::string bm_graba_entrega_casado(const char *obra, int plantas)
{
    using namespace banco_mallas_detalle;
    const std::vector<pgp_nudo_t> &nudos = bm_nudos_edificio();
    pgp_fichero_t f = bm_entrega(plantas, false);
    for (size_t g = 0; g < f.grupos.size(); g++) {
        pgp_grupo_t &gr = f.grupos[g];
        pgp_losa_t &l = gr.mallas[0].losas[0];
        l.nudos = nudos;
        for (pgp_nudo_t &n : l.nudos) n.nudo += g * nudos.size();
        if (gr.nudosPorPlanta < nudos.size()) gr.nudosPorPlanta = (unsigned long)nudos.size();
    }
    const std::filesystem::path carpeta = std::filesystem::path(sistema(obra)).parent_path();
    std::filesystem::create_directories(carpeta);
    const std::string ruta = (carpeta / "PRULOS.TMP").string();
    const std::string texto = prueba_graba_prulos(f);
    FILE *fp = std::fopen(ruta.c_str(), "wb");
    if (fp == NULL || std::fwrite(texto.data(), 1, texto.size(), fp) != texto.size() || std::fclose(fp) != 0)
        fin_rechazo(4, ruta.c_str());
    return ruta;
}
