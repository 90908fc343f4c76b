// dimpilmt.cpp - the check of a steel column member (dimpilmt.h).
#define MODULO_FUENTE "dimpilmt (PILARES)"

#include "dimpilmt.h"

#include <atomic>

#include "datmater.h"
#include "dlginfo.h"
#include "obra.h"
#include "veassert.h"

namespace {

dimpilmt_servicios_t s_servicios{};
dimpilmt_placas_t s_placas{};
BOOL s_hay_placas = FALSO;
std::atomic<bool> s_avisado{false};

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
    s_avisado = false;
}

BOOL dimpilmt_servicios_disponibles(void)
{
    if (completos(s_servicios)) return CIERTO;
    if (!s_avisado.exchange(true))   // a worker of the design holds the box for its column
        error_muestra_o_retiene([](const char *t) { di_DlogInfo("%s", t); }, "Opci\xA2n no disponible en esta versi\xA2n");
    return FALSO;
}

const dimpilmt_servicios_t *dimpilmt_servicios(void) { return &s_servicios; }

void dimpilmt_esfuerzos_comb(const combs_pilar_t *combsPilar, uint16_t i, double *N, double *Qx, double *Qy,
                             double *T, double *Mx, double *My, BOOL *hay_viento_o_sismo)
{
    ASERTO_PUNTERO(combsPilar);
    ASERTO(i < combsPilar->numCombs);
    const double *s = combsPilar->comb[i];
    *N = -s[0];
    *Qx = s[2];
    *Qy = -s[1];
    *T = s[3];
    *Mx = s[5];
    *My = s[4];
    *hay_viento_o_sismo = combsPilar->hay_viento_o_sismo[i] ? CIERTO : FALSO;
}

BOOL dimpilmt_comprueba_pieza(const miembro_metalico_t *pieza, BOOL traspuesta, const combs_pilar_t *combsAceroConfPil,
                              const combs_pilar_t *combsAceroLamPil, const obra_t *obra, double Lx, double Ly,
                              double altura, double *relacion, BOOL mostrar_error, double *Axil_Pesimo,
                              double *Mx_Pesimo, double *My_Pesimo, double *Axil_Referencia, double *Mx_Referencia,
                              double *My_Referencia)
{
    ASERTO_PUNTERO(pieza);
    ASERTO_PUNTERO(obra);
    const BOOL informe = Axil_Pesimo != NULL;
    ASERTO((Mx_Pesimo != NULL) == informe && (My_Pesimo != NULL) == informe && (Axil_Referencia != NULL) == informe &&
           (Mx_Referencia != NULL) == informe && (My_Referencia != NULL) == informe);
    if (!dimpilmt_servicios_disponibles()) return FALSO;
    const dimpilmt_servicios_t &s = s_servicios;
    const BOOL conformado = s.tipo_material(pieza) == DATMATER_CONFORMADO ? CIERTO : FALSO;
    const combs_pilar_t *combs = conformado ? combsAceroConfPil : combsAceroLamPil;
    ASERTO(conformado ? combsAceroLamPil == NULL : combsAceroConfPil == NULL);
    ASERTO(conformado ? obra->normaAceroConf == DatMater.normaAceroConf : obra->normaAceroLam == DatMater.normaAceroLam);
    ASERTO_PUNTERO(combs);
    if (combs == NULL) return FALSO;
    const uint16_t indAcero = conformado ? obra->acero_perfiles_conf_pilares.indice : obra->acero_perfiles_lam_pilares.indice;

    BOOL cumple = FALSO;
    double rel = 0.0;
    int error = 0;
    uint16_t pesima = 0;
    s.comprueba_pieza(pieza, obra->datosRes.series_perfiles, altura, 0.0, traspuesta, indAcero, Lx, Ly, 0.85, 0.85,
                      altura, altura, 1.75, 1.75, combs->numCombs, combs, dimpilmt_esfuerzos_comb, &cumple, &rel,
                      &error, &pesima);
    if (cumple) {
        if (informe) {
            ASERTO(pesima < combs->numCombs);
            const double *e = combs->comb[pesima < combs->numCombs ? pesima : 0];
            *Axil_Referencia = *Axil_Pesimo = e[0];
            *Mx_Referencia = *Mx_Pesimo = e[4];
            *My_Referencia = *My_Pesimo = e[5];
        }
        if (relacion != NULL) *relacion = rel;
        return CIERTO;
    }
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
    s_hay_placas = placas != NULL && placas->adapta_perfil != NULL && placas->dimensiona_placa != NULL &&
                           placas->comprueba_placa != NULL
                       ? CIERTO
                       : FALSO;
}

const dimpilmt_placas_t *dimpilmt_placas(void) { return s_hay_placas ? &s_placas : NULL; }
