// prueba_porticos_obra.h - a job's frame file DIBVIGAS as the beam design
// step leaves it, for the program tests on a calculated job: the number of
// groups, the frame count of each group with frames and each frame stream
// written through the frame stream's own writer.  The frames are the small
// frames of prueba_portico.h: n spans of 4 m with a bar, a stirrup set and
// a lattice piece, named "Pg.j".  Header only; the caller links the frame
// library and velk_prueba_portico.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "idxdatos.h"
#include "portico.h"
#include "prueba_portico.h"
#include "velkidx.h"
#include "velkstr.h"
#include "vigdatos.h"
#include "vigfich.h"

// Frame j (from 1) of group g of the fixture.
inline struct portico *prueba_portico_de_obra(uint16_t g, uint16_t j)
{
    char nombre[32];
    snprintf(nombre, sizeof nombre, "P%u.%u", (unsigned)g, (unsigned)j);
    struct portico *p = prueba_portico_crea((uint16_t)(1 + j % 3), 4.0, 3.0 * g, nombre);
    prueba_portico_barra(p, 2, 0.5, 3.5, 2);
    prueba_portico_estribo(p, 0, 0.2, 1.2);
    prueba_portico_celosia(p, 0.12, 0.20);
    return p;
}

// The stream of a frame as the writer lays it ("" when it refuses it).
inline std::string prueba_flujo_portico(const struct portico *p)
{
    idx_datos_t *d = idx_crea_datos(256);
    std::string r;
    if (vig_graba_datos_portico(p, d)) r.assign(reinterpret_cast<const char *>(d->datos), d->ocupado);
    idx_libera_datos(d);
    return r;
}

// Writes the frame file of the job named nombre_obra (a suite path) with
// porticos[g] frames in group g (0 for none) and num_grupos groups; false
// when the file cannot be written.
inline bool prueba_porticos_obra(const char *nombre_obra, const std::vector<uint16_t> &porticos, uint16_t num_grupos)
{
    vig_borra_fichero_porticos(nombre_obra);
    if (!vig_abre_fichero_porticos(nombre_obra)) return false;
    vig_graba_num_grupos(num_grupos);
    bool bien = true;
    for (uint16_t g = 0; g < porticos.size(); g++)
        for (uint16_t j = 1; j <= porticos[g]; j++) {
            struct portico *p = prueba_portico_de_obra(g, j);
            bien = vig_graba_portico(p, g, j) && bien;
            vig_libera_portico(p);
        }
    vig_cierra_fichero_porticos();
    char *n = vig_nombre_fichero_porticos(nombre_obra);
    idx_fichero_t *f = idx_abre(n, IDX_FICH_ESCRITURA, FALSO);
    cad_libera(n);
    if (f == NULL) return false;
    for (uint16_t g = 0; g < porticos.size(); g++) {
        if (porticos[g] == 0) continue;
        char texto[16];
        snprintf(texto, sizeof texto, "GRUPO%03u", (unsigned)g);
        idx_datos_t *d = idx_crea_datos(8);
        idx_graba_ushort(porticos[g], d);
        char *clave = idx_clave_rellena(f, texto);
        idx_graba_datos(f, clave, d);
        cad_libera(clave);
    }
    idx_cierra_abierto(f);
    return bien;
}
