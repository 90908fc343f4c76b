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
#include "empter.h"
#include "entpil.h"
#include "muros.h"
#include "panyo.h"
#include "piezas.h"
#include "pantmef.h"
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

BOOL datancl_anchos_anclaje(const datancl_t *datos, BOOL *por_defecto, double *ancho_1, double *ancho_2)
{
    ausentes_no_disponible("datancl_anchos_anclaje");
    return {};
}

void datancl_cambia_acero_lam(datancl_t *datos, BOOL *avisado)
{
    ausentes_no_disponible("datancl_cambia_acero_lam");
}

uint16_t datancl_codigo_placa(const datancl_t *dat_placa_anclaje)
{
    ausentes_no_disponible("datancl_codigo_placa");
    return {};
}

datancl_t *datancl_copia(const datancl_t *datos)
{
    NO_DISPONIBLE_UNA_VEZ();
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
    ausentes_no_disponible("datancl_extension_arranque");
}

void datancl_graba(const datancl_t *datos, FILE *fichero)
{
    ausentes_no_disponible("datancl_graba");
}

datancl_t *datancl_lee(FILE *fichero)
{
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
    ausentes_no_disponible("datancl_tipo");
    return {};
}

void dibancl_anchos_placa(const struct descpiez_t *pieza, const void *armado, const void *datos, int modo,
                          const datancl_t *dat_placa_anclaje, const resancl_t *resultado, double *ancho_x_inicial,
                          double *ancho_x_final, double *ancho_y_inicial, double *ancho_y_final)
{
    ausentes_no_disponible("dibancl_anchos_placa");
}

void resancl_graba(const datancl_t *datos, const resancl_t *resultado, FILE *fichero)
{
    ausentes_no_disponible("resancl_graba");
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
