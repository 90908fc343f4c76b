// prueba_panyos.cpp - the panel editing's neighbours in its tests
// (prueba_panyos.h).
#include "prueba_panyos.h"

#include <cstring>

#include "opciones.h"
#include "opp.h"
#include "velkspy.h"
#include "velkstr.h"

std::vector<std::string> prueba_pa_llamadas;
datos_panyo_actual_t prueba_pa_dialogo;
uint8_t prueba_pa_boton = 0;
BOOL prueba_pa_descartar = CIERTO;
int16_t prueba_pa_acepta_datos = 0;

void prueba_pa_reinicia(void)
{
    prueba_pa_llamadas.clear();
    memset(&prueba_pa_dialogo, 0, sizeof prueba_pa_dialogo);
    prueba_pa_dialogo.tipo_panyo = 2;
    prueba_pa_boton = 0;
    prueba_pa_descartar = CIERTO;
    prueba_pa_acepta_datos = 0;
}

void prueba_pa_elige(int32_t tipo, int32_t sentido, const char *forjado, uint8_t boton)
{
    prueba_pa_dialogo.tipo_panyo = tipo;
    prueba_pa_dialogo.sentido = sentido;
    prueba_pa_dialogo.nombre_forjado = const_cast<char *>(forjado);
    prueba_pa_boton = boton;
}

static void pon_nombre(char **destino, const char *origen)
{
    if (*destino != NULL) cad_libera(*destino);
    *destino = origen != NULL ? cad_duplica(origen) : NULL;
}

datos_panyo_actual_t *gp_crea_datos_panyo_actual(void)
{
    datos_panyo_actual_t *d = (datos_panyo_actual_t *)mem_calloc(1, sizeof(datos_panyo_actual_t));
    d->tipo_panyo = 1;
    d->factor = 1.0;
    return d;
}

void gp_libera_datos_panyo_actual(datos_panyo_actual_t *d)
{
    if (d == NULL) return;
    pon_nombre(&d->nombre_forjado, NULL);
    pon_nombre(&d->nombre_caseton, NULL);
    pon_nombre(&d->nombre_alveoplaca, NULL);
    mem_free(d);
}

int16_t gp_dialogo_panyos(struct planta_uni_t *, datos_panyo_actual_t *d)
{
    prueba_pa_llamadas.push_back("gp_dialogo_panyos");
    const datos_panyo_actual_t &e = prueba_pa_dialogo;
    d->tipo_panyo = e.tipo_panyo;
    d->sentido = e.sentido;
    d->entrega_cm = e.entrega_cm;
    d->canto_cm = e.canto_cm;
    d->tension_admisible = e.tension_admisible;
    d->modulo_balasto = e.modulo_balasto;
    pon_nombre(&d->nombre_forjado, e.nombre_forjado);
    pon_nombre(&d->nombre_caseton, e.nombre_caseton);
    pon_nombre(&d->nombre_alveoplaca, e.nombre_alveoplaca);
    if (prueba_pa_boton != 0) opp_asigna_subopcion(prueba_pa_boton);
    return prueba_pa_boton != 0 ? 1 : 0;
}

int dgmomin_panyo(char, int fila, struct planta_uni_t *)
{
    if (fila != -1) prueba_pa_llamadas.push_back("dgmomin_panyo");
    return -1;
}
int dgcoemp_operacion(char, int fila, struct planta_uni_t *)
{
    if (fila != -1) prueba_pa_llamadas.push_back("dgcoemp_operacion");
    return -1;
}
int16_t dfu_dialogo_forjado_unidir(panyo_t *, int32_t numero, struct planta_uni_t *)
{
    prueba_pa_llamadas.push_back("dfu_dialogo_forjado_unidir " + std::to_string(numero));
    return prueba_pa_acepta_datos;
}
int16_t dgdatalv_datos_panyo(panyo_t *, int32_t numero, struct planta_uni_t *)
{
    prueba_pa_llamadas.push_back("dgdatalv_datos_panyo " + std::to_string(numero));
    return prueba_pa_acepta_datos;
}
BOOL opc_descartar_resultados(BOOL, struct planta_uni_t *)
{
    prueba_pa_llamadas.push_back("opc_descartar_resultados");
    return prueba_pa_descartar;
}
void bab_borra_abacos_reticular(struct panyo_t *, BOOL, struct planta_uni_t *)
{
    prueba_pa_llamadas.push_back("bab_borra_abacos_reticular");
}
