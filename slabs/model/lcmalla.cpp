// lcmalla.cpp - one mesh of the hand-over built in node set 0.
#define MODULO_FUENTE "losacont (DORVALE)"
#include "lcmalla.h"

#include <cmath>
#include <cstdio>

#include "lcalin.h"
#include "lcarea.h"
#include "lccargas.h"
#include "lcdxfdep.h"
#include "lcinter.h"
#include "lcnudos.h"
#include "lcrechazo.h"
#include "losals.h"
#include "velkdir.h"
#include "velkstr.h"
#include "veassert.h"
#include "velkspy.h"

namespace {

void corta_contorno(const lc_contorno_prulos_t &c, uint16_t numero, int16_t grupo, BOOL dibuja)
{
    const uint16_t n = (uint16_t)c.size();
    lc_inter(n, c.data(), numero, grupo, lc_corte_alineaciones);
    lc_area_contorno(n, c.data());
    for (uint16_t i = 0; dibuja && i < n; i++) {
        char capa[16];
        snprintf(capa, sizeof capa, "C%03u%c", (unsigned)numero, c[i].tipoLado);
        const lc_punto_prulos_t &a = c[i], &b = c[(i + 1) % n];
        lc_dxf_linea(capa, a.x, a.y, b.x, b.y);
    }
}

// A line load of valor a plan metre from grid (c[1], c[2]) to (c[3], c[4]),
// its ends rounded to 1e-4 cells: the slab receives valor times the plan
// length whatever the cells' sizes and angle (the intensity a grid unit is
// that total over the length between the ends moved 0.001 inwards).  A
// load of 0.003 grid units or less goes whole to its midpoint.
void carga_lineal(const std::vector<double> &carga, uint16_t h, uint16_t g)
{
    // the ends to 1e-4 cells; equal ends carry nothing
    std::vector<double> c = carga;
    for (int i = 1; i <= 4; i++) c[i] = std::floor(c[i] * 10000 + 0.5) / 10000;
    if (c[1] == c[3] && c[2] == c[4]) return;
    const double du = c[3] - c[1], dv = c[4] - c[2];
    const double u = du * s_malla.deltaX, v = dv * s_malla.deltaY;
    const double px = u * s_malla.cos_alfa + v * s_malla.cos_beta, py = u * s_malla.sen_alfa + v * s_malla.sen_beta;
    const double planta = std::sqrt(px * px + py * py), rejilla = std::sqrt(du * du + dv * dv);
    if (rejilla <= 0.003) {
        lc_carga_puntual(c[0] * planta, h, (c[1] + c[3]) / 2, (c[2] + c[4]) / 2);
        return;
    }
    // both ends 0.001 inwards, so that an end on a slab's edge stays inside
    const double ux = du / rejilla, uy = dv / rejilla;
    const double x1 = c[1] + 0.001 * ux, y1 = c[2] + 0.001 * uy, x2 = c[3] - 0.001 * ux, y2 = c[4] - 0.001 * uy;
    const double corregida = rejilla - 0.002;
    ASERTO_TEXTO(corregida > 0., "longitud_corregida > 0.");
    lc_carga_lineal_a_nudos(c[0] * planta / corregida, h, x1, y1, x2, y2, g);
}

// The surface loads of one hypothesis, each cut with the grid in set 1
// (LS.tmp of the job's temporary folder, removed afterwards) and spread
// over the current slab's nodes.
void cargas_superficiales(const std::vector<lc_carga_sup_t> &cargas, uint16_t h, uint16_t g, const char *ruta)
{
    if (cargas.empty()) return;
    static uint32_t tabla[2];
    char *tmp = lc_nombre_fichero_ls(ruta, "tmp");
    vdir_crea_directorios_de_fichero(tmp);
    s_numNudosCont[1] = tabla;
    s_primerNudoCont[1] = 0;
    lc_abre_fichero_nudos_en(tmp, 1, CIERTO);
    for (size_t n = 0; n < cargas.size(); n++) {
        s_GoC = 1;
        lc_reinicia_conjunto_carga();
        s_areaReal = s_momentoX = s_momentoY = 0;
        for (size_t c = 0; c < cargas[n].contornos.size(); c++) {
            const lc_contorno_prulos_t &k = cargas[n].contornos[c];
            lc_inter((uint16_t)k.size(), k.data(), (uint16_t)(c + 1), (int16_t)g, lc_corte_alineaciones);
            lc_area_contorno((uint16_t)k.size(), k.data());
        }
        lc_area_cubierta_carga(cargas[n].contornos);   // holes that overlap: their common part once
        lc_area_estimada((int16_t)g);
        lc_carga_superficial_a_nudos(cargas[n].valor, h, g, (uint16_t)(n + 1));
    }
    lc_libera_alineaciones_conjunto(1);
    lc_cierra_fichero_nudos(1);
    s_numNudosCont[1] = NULL;
    s_GoC = 0;
    vdir_borra_fichero(tmp);
    cad_libera(tmp);
}

}   // namespace

void lc_construye_malla(const lc_prulos_t *p, uint16_t g, uint16_t k, int32_t nivelSalida, const char *ruta,
                        std::vector<lc_losa_malla_t> *losas)
{
    const uint16_t m = (uint16_t)(p->s_numMallasGrupo[g] + k);
    const uint32_t primera = p->s_numLosasMalla[m];
    const uint16_t numLosas = (uint16_t)(p->s_numLosasMalla[m + 1] - primera);
    const BOOL dibuja = nivelSalida != 0 ? CIERTO : FALSO;
    s_malla = p->mallas[m];
    s_numDeLosas = numLosas;
    s_GoC = 0;
    lc_libera_alineaciones_conjunto(0);
    mem_free(s_numNudosCont[0]);
    s_numNudosCont[0] = (uint32_t *)mem_calloc((size_t)numLosas + 2, sizeof(uint32_t));
    lc_pon_malla_nudos(m, numLosas, s_numNudosCont[0], &p->s_seCalculaLosa[primera]);
    losas->assign(numLosas, lc_losa_malla_t{FALSO, 0, 0, 0, 0, 0, 0});

    lc_pon_lugar(g, k, -1);
    s_numLosa = 0;
    s_areaReal = s_momentoX = s_momentoY = 0;
    if (dibuja) lc_abre_dxf_depuracion(ruta, "LIM", m);
    const std::vector<lc_contorno_prulos_t> &limites = p->limites[m];
    for (size_t c = 0; c < limites.size(); c++) corta_contorno(limites[c], (uint16_t)(c + 1), (int16_t)g, dibuja);
    if (dibuja) lc_cierra_dxf_depuracion();

    uint32_t *t = s_numNudosCont[0];
    for (uint16_t i = 0; i < numLosas; i++) {
        const lc_losa_prulos_t &l = p->losas[primera + i];
        lc_pon_lugar(g, k, i);
        s_numLosa = (uint16_t)(i + 1);
        t[i + 2] = t[i + 1];
        s_areaReal = s_momentoX = s_momentoY = 0;
        if (dibuja) lc_abre_dxf_depuracion(ruta, "GEO", (int)(primera + i));
        for (size_t c = 0; c < l.contornos.size(); c++)
            corta_contorno(l.contornos[c], (uint16_t)(c + 1), (int16_t)g, dibuja);
        if (dibuja) lc_cierra_dxf_depuracion();
        lc_losa_malla_t &r = (*losas)[i];
        if (p->s_seCalculaLosa[primera + i] == 'S' && !l.contornos.empty()) {
            lc_area_estimada((int16_t)g);
            lc_completa_nudos_losa(&r.colMin, &r.filaMin, &r.colMax, &r.filaMax, (int16_t)g,
                                   l.cargaSuperficial.data());
            r.completada = CIERTO;
        }
        r.primerNudo = t[i + 1], r.finNudos = t[i + 2];
    }
    // the load pass: the point loads of every calculated slab
    for (uint16_t i = 0; i < numLosas; i++) {
        const lc_losa_prulos_t &l = p->losas[primera + i];
        if (!(*losas)[i].completada) continue;
        lc_pon_lugar(g, k, i);
        s_numLosa = (uint16_t)(i + 1);
        for (size_t h = 0; h < l.cargas.size(); h++) {
            for (const std::vector<double> &c : l.cargas[h].puntuales) lc_carga_puntual(c[0], (uint16_t)h, c[1], c[2]);
            for (const std::vector<double> &c : l.cargas[h].lineales) carga_lineal(c, (uint16_t)h, g);
            cargas_superficiales(l.cargas[h].superficiales, (uint16_t)h, g, ruta);
        }
    }
    lc_pon_lugar(g, k, -1);
}

static bool s_mallaEnPlanta = false;

void lc_pasa_malla_a_planta(void)
{
    s_GoC = 0;
    if (s_numNudosCont[0] != NULL && !s_mallaEnPlanta) lc_nudos_a_planta();
    s_mallaEnPlanta = true;
}

uint32_t lc_cierra_malla(void)
{
    s_GoC = 0;
    uint32_t num = 0;
    if (s_numNudosCont[0] != NULL) {
        if (!s_mallaEnPlanta) lc_nudos_a_planta();
        num = s_numNudosCont[0][s_numDeLosas + 1];
    }
    s_mallaEnPlanta = false;
    s_primerNudoCont[0] += num;
    lc_pon_malla_nudos(0, 0, NULL, NULL);
    mem_free(s_numNudosCont[0]);
    s_numNudosCont[0] = NULL;
    lc_libera_alineaciones_conjunto(0);
    s_numLosa = 0;
    return num;
}
