// p_dibuja.cpp - the door to the drawing of frames (see p_dibuja.h).
#include "p_dibuja.h"

#include <cstdio>
#include <vector>

#include "dibport.h"
#include "linmens.h"
#include "p_grupo.h"
#include "portico.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "vigfich.h"

// Draws one frame on whatever output channel is current, or walks a floor group and gives each
// drawn frame a plot file of its own. The group loop reads a frame, merges the names of its
// equals, creates the channel, calls port_dibuja_portico and closes the channel. That routine
// receives no channel but asks vplan_salida_actual for it, so a channel must be current before the
// call.
#define MODULO_FUENTE "p_dibuja (PORTICO)"

#define PORT_CATALOGO "/USR/VELK/BRALDEN/PORTICO"
#define PORT_TEXTO_PROGRESO 11   // group %u: frame %u of %u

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
    dib_portico_t *dib = dibp_crea(obra, portico, opc, grupo, num_portico, errores);
    if (dib == NULL) return;
    dibp_dibuja(dib, NULL, salida);
    dibp_libera(dib);
}

void port_nombre_plano(uint16_t num_plano, uint16_t grupo, uint16_t num_portico, char *nombre, size_t tam)
{
    // The remainders hold the name to eight characters whatever the numbers: plan 3, group 2,
    // frame 14 gives N0302014.
    std::snprintf(nombre, tam, "N%02u%02u%03u", (unsigned)num_plano % 100u, (unsigned)grupo % 100u,
                  (unsigned)num_portico % 1000u);
}

void port_dibuja_porticos_grupo(const char *dir_base, const char *nombre_obra, const struct obra_t *obra,
                                uint16_t grupo, uint16_t num_plano, opc_portico_t *opc,
                                const array_t *ind_porticos_agrupados, array_t *errores,
                                port_ruta_plano_t ruta_plano)
{
    ASERTO_PUNTERO(opc);
    if (opc == NULL) return;
    if (ruta_plano == NULL) {
        ASERTO(obra == NULL && dir_base != NULL && nombre_obra != NULL);
        if (dir_base == NULL || nombre_obra == NULL) return;
    }
    const char *formato = msg_texto(PORT_CATALOGO, PORT_TEXTO_PROGRESO);
    // The catalogue text is used as a printf format, so a translation must keep exactly three %u,
    // in the order group, frame, number of frames.
    if (formato == NULL || *formato == '\0') formato = "Grupo %u: p\xa2rtico %u de %u";
    char *guardado = NULL;
    int16_t tinta = 0, fondo = 0;
    // The message line is borrowed for the progress text; its text and colours are kept here and
    // put back after the loop, where guardado is also freed.
    lm_GetMensaje(&guardado, &tinta, &fondo);

    const uint16_t n = vig_num_porticos_grupo(grupo);
    // Element p - 1 holds the 1-based number of the frame that stands for frame p. With {1, 2, 1,
    // 4}, frame 1 is drawn carrying the names of 3, frames 2 and 4 are drawn alone, and 3 is
    // skipped.
    std::vector<uint16_t> representante(n);
    // A broken grouping is reported there, and then every frame is drawn alone.
    if (n > 0) port_porticos_agrupados(ind_porticos_agrupados, grupo, n, representante.data());
    for (uint16_t p = 1; p <= n; p++) {
        char progreso[LIN_TAM_BUFFER];
        std::snprintf(progreso, sizeof progreso, formato, (unsigned)grupo, (unsigned)p, (unsigned)n);
        lm_Mensaje("%s", progreso);
        if (representante[p - 1u] != p) continue;   // drawn with an earlier frame
        struct portico *portico = vig_lee_portico(grupo, p);
        if (portico == NULL) continue;
        // The search starts after p because a group is drawn at its earliest frame. An equal frame
        // that cannot be read is passed over, and its names are then not added.
        for (uint16_t q = (uint16_t)(p + 1); q <= n && q > p; q++) {
            if (representante[q - 1u] != p) continue;
            struct portico *igual = vig_lee_portico(grupo, q);
            if (igual == NULL) continue;
            vig_anyade_nombres_portico(portico, igual);
            vig_libera_portico(igual);
        }
        char nombre[16];
        port_nombre_plano(num_plano, grupo, p, nombre, sizeof nombre);
        char *ruta = NULL;
        if (ruta_plano != NULL) {
            ruta = ruta_plano(dir_base, nombre_obra, nombre, obra);
        } else {
            char propia[VELK_MAX_PATH] = "";
            vplan_nombre_fichero_plano(dir_base, nombre_obra, nombre, propia);
            ruta = cad_duplica(propia);
        }
        // With no path the channel stays NULL: nothing is drawn, but the frame is still freed
        // below.
        vplan_salida_t *salida = ruta != NULL && ruta[0] != '\0' ? vplan_crea_salida_fpl(ruta) : NULL;
        if (ruta != NULL) cad_libera(ruta);
        if (salida != NULL) {
            port_dibuja_portico(obra, portico, opc, grupo, p, errores);
            vplan_cierra_salida(salida);
        }
        vig_libera_portico(portico);
    }
    lm_MensajeColor(guardado != NULL ? guardado : "", tinta, fondo);
    cad_libera(guardado);
}
