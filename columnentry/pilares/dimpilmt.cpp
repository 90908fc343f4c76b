// dimpilmt.cpp - the check of a steel column member (dimpilmt.h).
#define MODULO_FUENTE "dimpilmt (PILARES)"

#include "dimpilmt.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <vector>

#include "datmater.h"
#include "dlginfo.h"
#include "obra.h"
#include "veassert.h"

namespace {

// Checks a steel column span against its combined forces through service tables that the steel
// subsystem registers at run time. The two public checks share verifica, which picks the rolled or
// cold-formed force record, runs the registered member check once over the whole record or once
// per combination, and gathers one verdict. Nothing is checked until a complete service table is
// registered. The base-plate table is kept apart and does not affect the member check.
dimpilmt_servicios_t s_servicios{};
dimpilmt_placas_t s_placas{};
BOOL s_hay_placas = FALSO;
std::atomic<bool> s_avisado{false};

// All or nothing: a table with a single empty slot counts as unavailable, even if the slot is one
// of the three the check here never calls.
BOOL completos(const dimpilmt_servicios_t &s)
{
    return s.tipo_material != NULL && s.comprueba_pieza != NULL && s.texto_error != NULL &&
                   s.perfiles_candidatos != NULL && s.pieza_con_perfil != NULL && s.perfil != NULL
               ? CIERTO
               : FALSO;
}

}  // namespace

void dimpilmt_registra_servicios(const dimpilmt_servicios_t *servicios)
{
    s_servicios = servicios != NULL ? *servicios : dimpilmt_servicios_t{};
    // A new registration rearms the notice, so it can appear once more if the new table is
    // incomplete too.
    s_avisado = false;
}

BOOL dimpilmt_servicios_disponibles(void)
{
    if (completos(s_servicios)) return CIERTO;
    // exchange returns the previous value, so of several threads arriving together only one gets
    // false and reports.
    if (!s_avisado.exchange(true))   // a worker of the design holds the box for its column
        error_muestra_o_retiene([](const char *t) { di_DlogInfo("%s", t); }, "Opci\xA2n no disponible en esta versi\xA2n");
    return FALSO;
}

// Unlike dimpilmt_placas this never returns NULL, and slots may be empty: ask
// dimpilmt_servicios_disponibles before calling through it.
const dimpilmt_servicios_t *dimpilmt_servicios(void) { return &s_servicios; }

void dimpilmt_esfuerzos_comb(const combs_pilar_t *combsPilar, uint16_t i, double *N, double *Qx, double *Qy,
                             double *T, double *Mx, double *My, BOOL *hay_viento_o_sismo)
{
    ASERTO_PUNTERO(combsPilar);
    ASERTO(i < combsPilar->numCombs);
    // A stored row (-100, 5, 7, 0, 20, 30) comes out as N = 100, Qx = 7, Qy = -5, T = 0, Mx = 30,
    // My = 20.
    const double *s = combsPilar->comb[i];
    *N = -s[0];
    *Qx = s[2];
    *Qy = -s[1];
    *T = s[3];
    *Mx = s[5];
    *My = s[4];
    *hay_viento_o_sismo = combsPilar->hay_viento_o_sismo[i] ? CIERTO : FALSO;
}

// ---------------------------------------------------------------- moment factors

BOOL dimpilmt_norma_con_factores_momento(BOOL conformado)
{
    if (conformado) return DatMater.normaAceroConf == 2 || DatMater.normaAceroConf == 3 ? CIERTO : FALSO;   // AISI
    switch (DatMater.normaAceroLam) {
    case 2: case 3: case 4: case 6: return CIERTO;   // LRFD 86, ASD 89, NBR 8800
    default: return FALSO;                           // MV-103, REAE
    }
}

// Both outputs are set before the first return, so every early exit leaves usable defaults. End
// moments 10 and 10 give r = -1, Cb = 1.0 and, braced, Cm = 1.0; 5 and 10 give r = -0.5, Cb = 1.3,
// Cm = 0.8; -10 and 10 give r = 1, where the limits hold Cb at 2.3 and Cm at 0.4.
void dimpilmt_factores_momento(const double *m, uint16_t n, BOOL traslacional, double *Cm, double *Cb)
{
    *Cb = 1.0;
    *Cm = traslacional ? 0.85 : 1.0;
    if (m == NULL || n < 2) return;
    const double a = m[0], b = m[n - 1];
    const double mayor = std::max(std::fabs(a), std::fabs(b));
    // M2 below has this magnitude, so the test also keeps the division from a zero divisor.
    if (!(mayor > 1e-9)) return;   // no end moment
    // Only interior points are visited, none when n is 2. The relative margin keeps a moment equal
    // to the larger end moment, but for rounding, from counting as governing.
    for (uint16_t p = 1; p + 1 < n; p++)
        if (std::fabs(m[p]) > mayor * (1 + 1e-6)) return;   // the moment inside the span governs
    const double M1 = std::fabs(a) <= std::fabs(b) ? a : b, M2 = std::fabs(a) <= std::fabs(b) ? b : a;
    const double r = -M1 / M2;   // section moments of opposite signs: reverse curvature, r > 0
    *Cb = std::min(1.75 + 1.05 * r + 0.3 * r * r, 2.3);
    if (!traslacional) *Cm = std::max(0.6 - 0.4 * r, 0.4);
}

// ---------------------------------------------------------------- the member check

// The member check of the span's combined forces: the verdict record
// filled (hecho FALSO when no check ran).
static void verifica(const miembro_metalico_t *pieza, BOOL traspuesta, const combs_pilar_t *combsAceroConfPil,
                     const combs_pilar_t *combsAceroLamPil, const obra_t *obra, double Lx, double Ly, double altura,
                     dimpilmt_veredicto_t *v)
{
    *v = dimpilmt_veredicto_t{};
    ASERTO_PUNTERO(pieza);
    ASERTO_PUNTERO(obra);
    // The services are asked last, so a NULL member or job returns without raising the notice.
    // Every return before the end leaves hecho FALSO.
    if (pieza == NULL || obra == NULL || !dimpilmt_servicios_disponibles()) return;
    const dimpilmt_servicios_t &s = s_servicios;
    // Anything but cold-formed, built-up members included, takes the rolled record and the rolled
    // code.
    const BOOL conformado = s.tipo_material(pieza) == DATMATER_CONFORMADO ? CIERTO : FALSO;
    const combs_pilar_t *combs = conformado ? combsAceroConfPil : combsAceroLamPil;
    ASERTO(conformado ? combsAceroLamPil == NULL : combsAceroConfPil == NULL);
    ASERTO(conformado ? obra->normaAceroConf == DatMater.normaAceroConf : obra->normaAceroLam == DatMater.normaAceroLam);
    ASERTO_PUNTERO(combs);
    if (combs == NULL) return;
    const uint16_t indAcero = conformado ? obra->acero_perfiles_conf_pilares.indice : obra->acero_perfiles_lam_pilares.indice;

    BOOL cumple = FALSO;
    double rel = 0.0;
    int error = 0;
    uint16_t pesima = 0;
    const uint16_t n = combs->numPuntos;
    // Combinations in the record: 12 entries over 3 points give 4. It is 0 for fewer than two
    // points, an empty record or a count that does not divide evenly, and then the whole record
    // goes to one call.
    const uint16_t c = n >= 2 && combs->numCombs % n == 0 ? (uint16_t)(combs->numCombs / n) : 0;
    if (c == 0 || !dimpilmt_norma_con_factores_momento(conformado)) {
        // no rule, or the end moments are not known: 1.0 for every factor
        s.comprueba_pieza(pieza, obra->datosRes.series_perfiles, altura, 0.0, traspuesta, indAcero, Lx, Ly, 1.0, 1.0,
                          altura, altura, 1.0, 1.0, combs->numCombs, combs, dimpilmt_esfuerzos_comb, &cumple, &rel,
                          &error, &pesima);
    } else {
        // the member's My (strong axis, plane xz, length Ly) is the stored My
        // of a piece as placed, its Mz (plane xy, length Lx) the stored Mx;
        // a transposed piece exchanges them (the sign the check gives a
        // turned moment does not change its curvature)
        const int iy = traspuesta ? 4 : 5, iz = traspuesta ? 5 : 4;
        // The margin absorbs rounding: with a height of 300, a buckling length counts as swaying
        // only above 300.03.
        const BOOL sway_y = Ly > altura * 1.0001 ? CIERTO : FALSO, sway_z = Lx > altura * 1.0001 ? CIERTO : FALSO;
        std::vector<double> filas((size_t)n * 6), my(n), mz(n);
        std::vector<uint16_t> marcas(n);
        // A one-combination record that borrows the two buffers, refilled on each pass. Its entry
        // count is n, so the index the check returns is a force point, not an entry of the full
        // record.
        combs_pilar_t una{n, (double (*)[6])filas.data(), marcas.data(), n};
        cumple = CIERTO;
        for (uint16_t j = 0; j < c && error == 0; j++) {
            for (uint16_t p = 0; p < n; p++) {
                // Entries are grouped by force point, then combination: with c = 4 and n = 3,
                // combination 1 is entries 1, 5 and 9.
                const uint32_t k = (uint32_t)c * p + j;
                memcpy(una.comb[p], combs->comb[k], sizeof(double[6]));
                marcas[p] = combs->hay_viento_o_sismo[k];
                my[p] = combs->comb[k][iy];
                mz[p] = combs->comb[k][iz];
            }
            double Cmy, Cmz, Cb, Cb_z;
            dimpilmt_factores_momento(my.data(), n, sway_y, &Cmy, &Cb);
            dimpilmt_factores_momento(mz.data(), n, sway_z, &Cmz, &Cb_z);
            BOOL pasa = FALSO;
            double r = 0.0;
            int e = 0;
            uint16_t pj = 0;
            s.comprueba_pieza(pieza, obra->datosRes.series_perfiles, altura, 0.0, traspuesta, indAcero, Lx, Ly, Cmy, Cmz,
                              altura, altura, Cb, Cb, n, &una, dimpilmt_esfuerzos_comb, &pasa, &r, &e, &pj);
            if (!pasa) cumple = FALSO;
            // Back to an index of the full record: point 2 of combination 1 with c = 4 is entry 9.
            // A point out of range falls back to point 0.
            const uint16_t k = (uint16_t)((uint32_t)c * (pj < n ? pj : 0) + j);
            if (e != 0) {   // the check cannot be made: it stops here
                error = e;
                rel = r;
                pesima = k;
            } else if (j == 0 || r > rel) {
                // The first combination is taken whatever its ratio, so pesima always belongs to a
                // checked entry; on equal ratios the earlier one stays.
                rel = r;
                pesima = k;
            }
        }
        if (error != 0) cumple = FALSO;
    }
    // Also set when error is not 0: hecho says the check was called, not that it reached a result.
    v->hecho = CIERTO;
    v->cumple = cumple;
    v->relacion = rel;
    v->error = error;
    v->pesima = pesima;
}

void dimpilmt_veredicto_pieza(const miembro_metalico_t *pieza, BOOL traspuesta, const combs_pilar_t *combsAceroConfPil,
                              const combs_pilar_t *combsAceroLamPil, const obra_t *obra, double Lx, double Ly,
                              double altura, dimpilmt_veredicto_t *veredicto)
{
    ASERTO_PUNTERO(veredicto);
    if (veredicto == NULL) return;
    // An error code is only recorded, but the notice of missing services can still appear from
    // here.
    verifica(pieza, traspuesta, combsAceroConfPil, combsAceroLamPil, obra, Lx, Ly, altura, veredicto);
}

BOOL dimpilmt_comprueba_pieza(const miembro_metalico_t *pieza, BOOL traspuesta, const combs_pilar_t *combsAceroConfPil,
                              const combs_pilar_t *combsAceroLamPil, const obra_t *obra, double Lx, double Ly,
                              double altura, double *relacion, BOOL mostrar_error, double *Axil_Pesimo,
                              double *Mx_Pesimo, double *My_Pesimo, double *Axil_Referencia, double *Mx_Referencia,
                              double *My_Referencia)
{
    // This pointer stands for all six; the other five are written without a test of their own.
    const BOOL informe = Axil_Pesimo != NULL;
    ASERTO((Mx_Pesimo != NULL) == informe && (My_Pesimo != NULL) == informe && (Axil_Referencia != NULL) == informe &&
           (Mx_Referencia != NULL) == informe && (My_Referencia != NULL) == informe);
    dimpilmt_veredicto_t v{};
    verifica(pieza, traspuesta, combsAceroConfPil, combsAceroLamPil, obra, Lx, Ly, altura, &v);
    // Past this point the member, its force record and the service slots are known to be present,
    // which the lines below rely on. On this return no output has been written.
    if (!v.hecho) return FALSO;
    const BOOL cumple = v.cumple;
    const double rel = v.relacion;
    const int error = v.error;
    const uint16_t pesima = v.pesima;
    const dimpilmt_servicios_t &s = s_servicios;
    const combs_pilar_t *combs = s.tipo_material(pieza) == DATMATER_CONFORMADO ? combsAceroConfPil : combsAceroLamPil;
    if (cumple) {
        if (informe) {
            ASERTO(pesima < combs->numCombs);
            // The report takes the row as stored, so N keeps the stored sign and not the reversed
            // one the member check receives.
            const double *e = combs->comb[pesima < combs->numCombs ? pesima : 0];
            *Axil_Referencia = *Axil_Pesimo = e[0];
            *Mx_Referencia = *Mx_Pesimo = e[4];
            *My_Referencia = *My_Pesimo = e[5];
        }
        if (relacion != NULL) *relacion = rel;
        return CIERTO;
    }
    // relacion is left untouched here, and the return value is the same as for a member that is
    // too weak.
    if (error != 0) {
        if (mostrar_error) aviso_interno("%s.", 0, s.texto_error(error));
        return FALSO;
    }
    if (relacion != NULL) *relacion = rel;
    return FALSO;
}

void dimpilmt_registra_placas(const dimpilmt_placas_t *placas)
{
    s_placas = placas != NULL ? *placas : dimpilmt_placas_t{};
    // hay_error may be empty without making the table unavailable, so its users must test that
    // slot themselves.
    s_hay_placas = placas != NULL && placas->adapta_perfil != NULL && placas->dimensiona_placa != NULL &&
                           placas->comprueba_placa != NULL
                       ? CIERTO
                       : FALSO;
}

// NULL also after registering a table that lacks one of the three required slots.
const dimpilmt_placas_t *dimpilmt_placas(void) { return s_hay_placas ? &s_placas : NULL; }
