// p_dibuja.cpp - the door to the drawing of one frame (see p_dibuja.h).
#include "p_dibuja.h"

#include <cstdio>
#include <string>

#include "veassert.h"
#include "velkmsg.h"

#define MODULO_FUENTE "p_dibuja (PORTICO)"

#define PORT_CATALOGO "/USR/VELK/BRALDEN/PORTICO"
#define PORT_TEXTO_SIN_ALZADO 195   // group %u, frame %u: the elevation drawing is not available

port_alzado_t *port_slot_alzado(void)
{
    static port_alzado_t s_alzado = NULL;
    return &s_alzado;
}

void port_registra_alzado(port_alzado_t alzado) { *port_slot_alzado() = alzado; }

void port_dibuja_portico(const struct obra_t *obra, struct portico *portico, opc_portico_t *opc, uint16_t grupo,
                         uint16_t num_portico, array_t *errores)
{
    ASERTO_PUNTERO(portico);
    ASERTO_PUNTERO(opc);
    if (portico == NULL || opc == NULL) return;
    vplan_salida_t *salida = vplan_salida_actual();
    ASERTO_PUNTERO(salida);
    if (salida == NULL) return;
    port_restablece_capas(opc);
    port_alzado_t alzado = *port_slot_alzado();
    if (alzado == NULL) {
        if (errores != NULL) {
            const char *t = msg_texto(PORT_CATALOGO, PORT_TEXTO_SIN_ALZADO);
            char linea[512];
            std::snprintf(linea, sizeof linea,
                          t != NULL && *t != '\0' ? t : "Grupo %u, p\xa2rtico %u: el dibujo del alzado no est\xa0 disponible",
                          (unsigned)grupo, (unsigned)num_portico);
            arr_AnyadirCADENA(errores, linea);
        }
        return;
    }
    alzado(obra, portico, opc, grupo, num_portico, errores, salida);
}
