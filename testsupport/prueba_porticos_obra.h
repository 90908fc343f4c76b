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
#include "portdef.h"
#include "../frames/armado/vigopc.h"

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

// The detailing options the beam design leaves beside the fixture's frames.
inline struct opciones prueba_opciones_armado()
{
    struct opciones o = {};
    o.DiamMaxVib = 0.05;
    o.recLat = o.recSup = o.recInf = 0.03;
    o.recLat_cim = o.recSup_cim = o.recInf_cim = 0.05;
    o.recMecSup = o.recMecInf = o.recMecSup_cim = o.recMecInf_cim = 0.04;
    o.sepHorMin = o.sepVerMin = 0.02;
    o.LongMaxBarras = 12;
    o.modo_union_barras = 1;
    o.dist_grampos = o.dist_grampos_cim = 0.06;
    o.ultimos[0] = 0.05;
    o.ultimos[1] = 0.2;
    return o;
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

// Writes the frame file of the job named nombre_obra as the beam design
// leaves it, for the measurement and the labels that read each span:
// the detailing options (covers 3 cm, bars up to 12 m) and frames[g]
// calculated frames in group g of two spans of 4 m between columns P1, P2
// and P3, with a bottom bar of diameter index 3 and stirrups in span 1;
// false when a record cannot be written.
inline bool prueba_porticos_calculados_obra(const char *nombre_obra, const std::vector<uint16_t> &frames)
{
    vig_borra_fichero_porticos(nombre_obra);
    if (!vig_abre_fichero_porticos(nombre_obra)) return false;
    vig_graba_num_grupos((uint16_t)(frames.size() - 1));
    struct opciones o{};
    o.recLat = o.recSup = o.recInf = o.recLat_cim = o.recSup_cim = o.recInf_cim = 0.03;
    o.recMecSup = o.recMecInf = o.recMecSup_cim = o.recMecInf_cim = 0.04;
    o.sepHorMin = o.sepVerMin = 0.02;
    o.LongMaxBarras = 12;
    o.DiamMaxVib = 0.05;
    o.fck = 250, o.Ec = 300000, o.fck_cim = 250, o.Ec_cim = 300000;
    o.modo_union_barras = 1;
    bool bien = vig_graba_opciones(&o);
    for (uint16_t g = 0; g < frames.size(); g++) {
        for (uint16_t j = 1; j <= frames[g]; j++) {
            struct portico *p = prueba_portico_crea(2, 4.0, 3.0 * g, "V1");
            for (uint16_t i = 0; i < p->numVigas; i++) p->tramo[i].calculado = CIERTO;
            prueba_portico_pilar(p, 0, 0.0, 0.30, "P1");
            prueba_portico_pilar(p, 1, 0.0, 0.30, "P2");
            prueba_portico_pilar(p, 1, 4.0, 0.30, "P3");
            prueba_portico_barra(p, BARRA_POS, 0.15, 3.85, 3);
            prueba_portico_estribo(p, 0, 0.15, 1.20);
            struct estribo *e = (struct estribo *)arr_GetPuntero(p->estribos, 0);
            e->num_cercos = 1, e->cant_cercos = 7, e->desplEstribosIguales.dl = 0.15;
            p->tramo[0].indNudoOrg = 0, p->tramo[0].indNudoExt = 1;
            p->tramo[1].indNudoOrg = 1, p->tramo[1].indNudoExt = 2;
            bien = vig_graba_portico(p, g, j) && bien;
            vig_libera_portico(p);
        }
        if (frames[g] > 0) vig_graba_num_porticos_grupo(g, frames[g]);
    }
    vig_cierra_fichero_porticos();
    return bien;
}

// The same frames made drawable as elevations: their stirrup set counts the
// 8 stirrups its 1.05 m at 0.15 hold (the measurement counts the fixture's
// own 7 pieces).  false when a record cannot be read or written.
inline bool prueba_porticos_calculados_dibujables(const char *nombre_obra, const std::vector<uint16_t> &frames)
{
    if (!prueba_porticos_calculados_obra(nombre_obra, frames) || !vig_abre_fichero_porticos(nombre_obra)) return false;
    bool bien = true;
    for (uint16_t g = 0; g < frames.size(); g++)
        for (uint16_t j = 1; j <= frames[g]; j++) {
            struct portico *p = vig_lee_portico(g, j);
            if (p == NULL || arr_GetNumElementos(p->estribos) < 1) {
                bien = false;
                if (p != NULL) vig_libera_portico(p);
                continue;
            }
            static_cast<struct estribo *>(arr_GetPuntero(p->estribos, 0))->numEstribosIguales = 8;
            bien = vig_graba_portico(p, g, j) && bien;
            vig_libera_portico(p);
        }
    vig_cierra_fichero_porticos();
    return bien;
}
