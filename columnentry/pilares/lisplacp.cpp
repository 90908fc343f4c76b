// lisplacp.cpp - the base-plate listing (lisplacp.h).
#define MODULO_FUENTE "lisplacp (VU2DAV)"
#include "lisplacp.h"

#include "obrapil.h"
#include "piezas.h"
#include "pilares.h"
#include "veassert.h"

#define NO_DISPONIBLE "Opci\xA2n no disponible en esta versi\xA2n"

static lisplacp_servicios_t s_servicios;

void lisplacp_registra_servicios(const lisplacp_servicios_t *servicios)
{
    s_servicios = servicios != NULL ? *servicios : lisplacp_servicios_t{};
}

static BOOL hay_arranque_metalico(const obra_t *obra)
{
    for (uint16_t p = 0; p < obra->numPilares; p++) {
        const pilar_t *pil = &obra->pilar[p];
        if (pil->numPlantas > 0 && descpiez_tipo(pil->planta[0].pieza) == DESCPIEZ_METALICA) return CIERTO;
    }
    return FALSO;
}

void lisplacp_lista_placas(listado_t *listado, const char *titulo, obra_t *obra, BOOL anclajes, BOOL placas,
                           BOOL materiales)
{
    ASERTO_TEXTO(listado != NULL, "(listado) != NULL");
    ASERTO_TEXTO(obra != NULL, "(obra) != NULL");
    if (listado == NULL || obra == NULL) return;
    if (s_servicios.crea == NULL) {
        if (hay_arranque_metalico(obra)) vlist_escribe_linea(listado, NO_DISPONIBLE);
        return;
    }
    grupancl_t *g = s_servicios.crea();
    for (uint16_t p = 0; p < obra->numPilares; p++) {
        const pilar_t *pil = &obra->pilar[p];
        if (pil->numPlantas == 0) continue;
        s_servicios.anyade_pilar(g, pil->ref, pil->planta[0].pieza, obra_armado_pilar(pil), pil->dat_placa_anclaje,
                                 pil->result != NULL ? pil->result->res_placa_anclaje : NULL,
                                 obra->datosRes.series_perfiles);
    }
    if (titulo != NULL && s_servicios.hay_anclajes(g)) vlist_linea_subrayada(listado, VELKLIST_IZQUIERDA, titulo);
    if (anclajes) s_servicios.lista_anclajes(listado, g);
    if (placas) s_servicios.lista_placas(listado, g);
    if (materiales) s_servicios.lista_materiales(listado, g);
    s_servicios.libera(g);
}

static double peso_planta(obra_t *obra, uint16_t planta, BOOL pernos)
{
    double suma = 0.0;
    for (uint16_t p = 0; p < obra->numPilares; p++) {
        const pilar_t *pil = &obra->pilar[p];
        if (pil->primeraPlanta != planta) continue;
        ASERTO_TEXTO(pil->result != NULL, "(pilar->result) != NULL");
        if (pil->result == NULL || pil->numPlantas == 0) continue;
        const resancl_t *r = pil->result->res_placa_anclaje;
        if (pernos) {
            if (s_servicios.peso_pernos != NULL) suma += s_servicios.peso_pernos(pil->dat_placa_anclaje, r);
        } else if (s_servicios.peso_placa != NULL) {
            suma += s_servicios.peso_placa(pil->planta[0].pieza, obra->datosRes.series_perfiles,
                                           pil->dat_placa_anclaje, r);
        }
    }
    return suma;
}

double lisplacp_peso_placas_planta(obra_t *obra, uint16_t planta) { return peso_planta(obra, planta, FALSO); }

double lisplacp_peso_pernos_planta(obra_t *obra, uint16_t planta) { return peso_planta(obra, planta, CIERTO); }
