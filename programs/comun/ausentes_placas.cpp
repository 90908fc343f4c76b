// ausentes_placas.cpp - the answers for the base-plate data and results of
// steel columns (ausentes_obra.h).
#include <cstdint>
#include <cstdio>

#include "abacos.h"
#include "bigpilar.h"
#include "obra.h"
#include "acciones.h"
#include "alivigas.h"
#include "anotac.h"
#include "cotas.h"
#include "dlginfo.h"
#include "empujter.h"
#include "entpil.h"
#include "muros.h"
#include "panyo.h"
#include "piezas.h"
#include "pilares.h"
#include "placas.h"
#include "pzmetstr.h"
#include "vigincl_vecinos.h"
#include "vtipoant.h"
#include "lps.h"
#include "rpa.h"
#include "vdefobra.h"
#include "ausentes_obra.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

// ---- the checks of old plate data, which follow only datancl_lee: the job refused
BOOL datancl_anchos_anclaje(const datancl_t *datos, BOOL *por_defecto, double *ancho_1, double *ancho_2)
{
    // The call throws vdef_obra_rehusada_t and is [[noreturn]], so this BOOL function needs no
    // return value, and por_defecto and both widths keep what the caller had in them.
    ausentes_rehusa_obra("datancl_anchos_anclaje");
}

// ---- on plate data no job holds here: said once, nothing changed or made
void datancl_cambia_acero_lam(datancl_t *datos, BOOL *avisado)
{
    // The macro's static flag belongs to this function alone: a second call here is silent, while
    // the first call to datancl_codigo_placa still shows its own box.
    NO_DISPONIBLE_UNA_VEZ();
}

uint16_t datancl_codigo_placa(const datancl_t *dat_placa_anclaje)
{
    NO_DISPONIBLE_UNA_VEZ();
    // The macro only limits the message, so the first call and the later silent ones get the same
    // 0.
    return 0;
}

datancl_t *datancl_copia(const datancl_t *datos)
{
    NO_DISPONIBLE_UNA_VEZ();
    // NULL even when datos points to a record: no copy is made, so the caller receives nothing to
    // free.
    return NULL;
}

datancl_t *datancl_defecto(const struct descpiez_t *pieza)
{
    NO_DISPONIBLE_UNA_VEZ();
    return NULL;
}

void datancl_extension_arranque(const struct descpiez_t *pieza, const void *miembro, struct array_t *series_perfiles,
                                int modo, const datancl_t *datos, const void *resultado, double *L, double *R,
                                double *B, double *T)
{
    NO_DISPONIBLE_UNA_VEZ();
    // The zeros are written on each call, not just the one that shows the box. A side passed as
    // NULL is skipped: with L NULL and R given, only R becomes 0.0.
    for (double *v : {L, R, B, T})
        if (v != NULL) *v = 0.0;
}

// no bytes: the job's steel piece before them is refused on reading
void datancl_graba(const datancl_t *datos, FILE *fichero)
{
    NO_DISPONIBLE_UNA_VEZ();
}

datancl_t *datancl_lee(FILE *fichero)
{
    // Throws before a byte is read, so the reading of the job unwinds from here instead of going
    // on with the file out of step.
    ausentes_rehusa_obra("datancl_lee");
}

datancl_antiguo_t *datancl_lee_antiguo(FILE *fichero)
{
    ausentes_rehusa_obra("datancl_lee_antiguo");
}

void datancl_libera(datancl_t *datos)
{
    
}

void datancl_libera_antiguo(datancl_antiguo_t *datos)
{
    
}

int32_t datancl_tipo(const datancl_t *datos)
{
    // A throw instead of a number, because the caller could take any int32_t for a real type.
    ausentes_rehusa_obra("datancl_tipo");
}

void dibancl_anchos_placa(const struct descpiez_t *pieza, const void *armado, const void *datos, int modo,
                          const datancl_t *dat_placa_anclaje, const resancl_t *resultado, double *ancho_x_inicial,
                          double *ancho_x_final, double *ancho_y_inicial, double *ancho_y_final)
{
    NO_DISPONIBLE_UNA_VEZ();
    // All four limits become 0.0, so both widths come out as zero instead of being computed from
    // unset variables.
    for (double *v : {ancho_x_inicial, ancho_x_final, ancho_y_inicial, ancho_y_final})
        if (v != NULL) *v = 0.0;
}

void resancl_graba(const datancl_t *datos, const resancl_t *resultado, FILE *fichero)
{
    NO_DISPONIBLE_UNA_VEZ();
}

resancl_t *resancl_lee(const datancl_t *datos, FILE *fichero)
{
    ausentes_rehusa_obra("resancl_lee");
}

resancl_antiguo_t *resancl_lee_antiguo(FILE *fichero)
{
    ausentes_rehusa_obra("resancl_lee_antiguo");
}

void resancl_libera(const datancl_t *datos, resancl_t *resultado)
{
    
}

void resancl_libera_antiguo(resancl_antiguo_t *resultado)
{
    
}
