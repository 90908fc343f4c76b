// pzmetreg.h - the steel subsystem's services of the column design: the
// member's material family, the member check and its error texts, the
// candidate profiles of its series, a member with another profile and the
// member's profile, registered in one call by each program that designs
// columns (the floor program and the column design step).
//
// Header only: the column design lies above the steel library, so the
// adapters are compiled into the programs that link both.
#pragma once

#include <cstdint>

#include "descperf.h"
#include "dimpilmt.h"
#include "errnmet.h"
#include "velkspy.h"
#include "pzmetopr.h"
#include "pzmetten.h"

namespace pzmetreg_detalle {

struct Fuerzas {
    const combs_pilar_t *combs;
    dimpilmt_fuerzas_t fuerzas;
};

inline void fuerzas(const void *datos, int i, double *N, double *Vy, double *Vz, double *T, double *My, double *Mz,
                    int16_t *incremento)
{
    const Fuerzas *f = (const Fuerzas *)datos;
    BOOL viento = FALSO;
    f->fuerzas(f->combs, (uint16_t)i, N, Vy, Vz, T, My, Mz, &viento);
    *incremento = viento ? 1 : 0;
}

inline void comprueba_pieza(const miembro_metalico_t *miembro, array_t *series, double longitud, double cero,
                            BOOL traspuesta, uint16_t indAcero, double Lx, double Ly, double betax, double betay,
                            double lx, double ly, double cx, double cy, uint16_t numCombs, const combs_pilar_t *combs,
                            dimpilmt_fuerzas_t f, BOOL *cumple, double *relacion, int *error, uint16_t *pesima)
{
    Fuerzas datos{combs, f};
    int p = 0;
    const int16_t r = pzmetten_comprueba_pieza(miembro, series, longitud, cero, traspuesta ? 1 : 0, indAcero, Lx, Ly,
                                               betax, betay, lx, ly, cx, cy, numCombs, &datos, fuerzas, NULL, relacion,
                                               error, &p);
    if (cumple != NULL) *cumple = r == 1 ? CIERTO : FALSO;
    if (pesima != NULL) *pesima = (uint16_t)(p >= 0 && p < numCombs ? p : 0);
}

inline const char *texto_error(int codigo) { return errnmet_num_mensaje(codigo); }

inline uint16_t *perfiles_candidatos(const miembro_metalico_t *miembro, array_t *series, BOOL desde_actual,
                                     uint16_t *num)
{
    array_t *a = pzmetopr_perfiles_por_peso(miembro, series, desde_actual ? FALSO : CIERTO);
    *num = (uint16_t)arr_GetNumElementos(a);
    uint16_t *v = (uint16_t *)mem_calloc(*num > 0 ? *num : 1, sizeof(uint16_t));
    for (uint16_t i = 0; i < *num; i++) v[i] = arr_GetUShort(a, i);
    arr_Destruir(a);
    return v;
}

inline miembro_metalico_t *pieza_con_perfil(const miembro_metalico_t *miembro, array_t *series, uint16_t perfil)
{
    return pzmetopr_pieza_con_perfil(miembro, series, perfil);
}

inline descr_perfil_t *perfil(const miembro_metalico_t *miembro, array_t *series)
{
    return miembro != NULL ? descperf_copia(miembro->perfil, series) : NULL;
}

}  // namespace pzmetreg_detalle

// Fills the six steel slots of the column design's services.
inline void pzmetreg_registra_diseno_pilares(void)
{
    dimpilmt_servicios_t d = *dimpilmt_servicios();
    d.tipo_material = pzmetopr_tipo_material;
    d.comprueba_pieza = pzmetreg_detalle::comprueba_pieza;
    d.texto_error = pzmetreg_detalle::texto_error;
    d.perfiles_candidatos = pzmetreg_detalle::perfiles_candidatos;
    d.pieza_con_perfil = pzmetreg_detalle::pieza_con_perfil;
    d.perfil = pzmetreg_detalle::perfil;
    dimpilmt_registra_servicios(&d);
}
