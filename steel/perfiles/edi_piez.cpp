// edi_piez.cpp - the dimensioned drawing of a profile description.
#include "edi_piez.h"

#include "dibperf.h"
#include "veassert.h"
#include "vplan_atributos.h"
#include "vplpanta.h"

// Turns a profile description into drawing limits or into strokes on a plan channel. Both
// operations get a fresh data array through datos_de, pass it to dibperf with the description's
// type and destroy it before they return. For a drawing, the caller opens the channel first, keeps
// the two layer numbers and hands them to the drawing call.
#define MODULO_FUENTE "edi_piez (PERFIL2)"

// The description's data (a new array), NULL when it has none to draw.
static array_t *datos_de(const descr_perfil_t *perfil, const array_t *series_perfiles, BOOL solo_independiente)
{
    ASERTO_PUNTERO(perfil);
    if (perfil == NULL) return NULL;
    if (solo_independiente || perfil->tipo_datos_perfil == DESCPERF_INDEPENDIENTE)
        ASERTO(descperf_tipo_perfil_admite_independiente(perfil->tipo_perfil));
    return descperf_datos(perfil, series_perfiles);
}

void edi_piez_limites(const descr_perfil_t *perfil, const array_t *series_perfiles, BOOL solo_independiente,
                      double *ox, double *oy, double *ex, double *ey)
{
    array_t *datos = datos_de(perfil, series_perfiles, solo_independiente);
    // Without data the four limits become zero, so the caller reads an empty extent rather than
    // unset variables.
    if (datos == NULL) {
        ASERTO_PUNTERO(ox);
        ASERTO_PUNTERO(oy);
        ASERTO_PUNTERO(ex);
        ASERTO_PUNTERO(ey);
        if (ox != NULL) *ox = 0.;
        if (oy != NULL) *oy = 0.;
        if (ex != NULL) *ex = 0.;
        if (ey != NULL) *ey = 0.;
        return;
    }
    dibperf_extension_con_cotas(perfil->tipo_perfil, datos, ox, oy, ex, ey);
    arr_Destruir(datos);
}

void edi_piez_dibuja(vplan_salida_t *salida, const descr_perfil_t *perfil, const array_t *series_perfiles,
                     BYTE capa_cotas, BYTE capa_perfil)
{
    array_t *datos = datos_de(perfil, series_perfiles, FALSO);
    if (datos == NULL) return;
    // The layers arrive here as cotas, perfil, while edi_piez_abre_dibujo gives them as perfil,
    // cotas; they share one type, so the compiler does not catch a swap.
    dibperf_dibuja_cotas(salida, perfil->tipo_perfil, datos, NULL, capa_cotas);
    dibperf_dibuja_perfil(salida, perfil->tipo_perfil, datos, capa_perfil);
    arr_Destruir(datos);
}

vplan_salida_t *edi_piez_abre_dibujo(BYTE *capa_perfil, BYTE *capa_cotas)
{
    ASERTO_PUNTERO(capa_perfil);
    ASERTO_PUNTERO(capa_cotas);
    vplan_salida_t *salida = vplpanta_abre(1);
    // Both layers are defined even when an out-pointer is NULL; only the number then goes
    // unreported.
    const BYTE perfil = vplan_define_capa(salida, 255, "perfil", 1, 1, 0, 0);
    const BYTE cotas = vplan_define_capa(salida, 255, "cotas", 1, 7, 0, 0);
    if (capa_perfil != NULL) *capa_perfil = perfil;
    if (capa_cotas != NULL) *capa_cotas = cotas;
    return salida;
}
