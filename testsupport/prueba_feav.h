// prueba_feav.h - a job's beam error file (EAV, format 3, floor/feav.h's
// layout) as the beam design leaves it, for the tests of the beam errors:
//
//   "@@"  uint16 3  uint16 last group
//   int32 offset per group 0 .. last (0: no list)
//   per listed group: uint16 count, then count records of 15 bytes
//     uint16 alineacion, uint16 viga, double valor, byte codigo,
//     byte valorAuxiliar, byte dato
//
// and the example job's beams made as the design leaves them: the beams
// named by the errors of a group in state VERROR, the group saved as the
// program saves it.  Header only; the caller links the floor model.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include "feav.h"
#include "fichplan.h"
#include "leeplant.h"
#include "listas.h"
#include "obra.h"
#include "planta.h"
#include "progvar.h"
#include "uni.h"
#include "vdefobra.h"
#include "velkconf.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"
#include "viga.h"
#include "vigageo.h"

// The bytes of an EAV file holding the lists given (group -> its errors).
inline std::vector<uint8_t> prueba_bytes_feav(const std::map<uint16_t, std::vector<errAV_t>> &grupos)
{
    const uint16_t ultimo = grupos.empty() ? 0 : grupos.rbegin()->first;
    std::vector<uint8_t> b;
    auto u16 = [&b](uint16_t v) {
        b.push_back((uint8_t)(v & 0xFF));
        b.push_back((uint8_t)(v >> 8));
    };
    auto i32 = [&b](uint32_t v, size_t en) {
        for (int k = 0; k < 4; k++) b[en + (size_t)k] = (uint8_t)(v >> (8 * k));
    };
    b.push_back('@');
    b.push_back('@');
    u16(3);
    u16(ultimo);
    const size_t indice = b.size();
    b.resize(indice + 4u * (ultimo + 1u), 0);
    for (const auto &[g, errores] : grupos) {
        i32((uint32_t)b.size(), indice + 4u * g);
        u16((uint16_t)errores.size());
        for (const errAV_t &e : errores) {
            u16(e.alineacion);
            u16(e.viga);
            uint8_t d[8];
            memcpy(d, &e.valor, 8);   // little-endian host, as the reader
            b.insert(b.end(), d, d + 8);
            b.push_back(e.codigo);
            b.push_back(e.valorAuxiliar);
            b.push_back((uint8_t)e.dato);
        }
    }
    return b;
}

// Writes the EAV file of the job held by vdefObra; false when it cannot.
inline bool prueba_escribe_feav(const std::map<uint16_t, std::vector<errAV_t>> &grupos)
{
    char *nombre = feav_nombre_fichero();
    if (nombre == NULL) return false;
    FILE *f = lc_fopen(nombre, "wb", "prueba_feav", __LINE__);
    cad_libera(nombre);
    if (f == NULL) return false;
    const std::vector<uint8_t> b = prueba_bytes_feav(grupos);
    const bool bien = fwrite(b.data(), 1, b.size(), f) == b.size();
    return fclose(f) == 0 && bien;
}

// The job named nombre (a suite path) given the beam errors of group g,
// each on the beam nearest to its point (its 1-based position filled in):
// those beams in state VERROR, the group saved, and the EAV file written.
// false when the job or the group cannot be read or written.
inline bool prueba_errores_vigas_obra(const char *nombre, uint16_t g,
                                      std::vector<std::pair<punto_t, errAV_t>> errores)
{
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica(nombre);
    if (!obra_lee(&vdefObra, NULL)) {
        obra_libera(&vdefObra);
        return false;
    }
    uni_registra_funciones_planta();
    progEje = PUNIDIR;
    vdefLectPlanta = CARGA_PLANTA_PROPIA;
    planta_uni_t *pl = fpl_lee_grupo(g, 0);
    vdefLectPlanta = 0;
    bool bien = pl != NULL;
    if (pl != NULL) {
        for (auto &[p, e] : errores) {
            viga_t *vi = vi_viga_mas_cercana(&p, pl_vigas(pl), 0);
            nodo_lista_t *n = vi != NULL ? l_buscar(l_condicion_igual, vi, pl_vigas(pl)) : NULL;
            if (n == NULL) {
                bien = false;
                continue;
            }
            e.viga = (uint16_t)l_posicion_nodo(n, pl_vigas(pl));
            vi_asigna_estado(VERROR, vi);
        }
        if (!fpl_graba_planta(g, pl)) bien = false;
        pl_borra(pl);
    }
    progEje = 0;
    fpl_libera_funciones_cambios_carga_planta();
    lpl_libera_funciones_cambios_lectura_planta();
    std::vector<errAV_t> lista;
    for (auto &[p, e] : errores) lista.push_back(e);
    if (!prueba_escribe_feav({{g, lista}})) bien = false;
    obra_libera(&vdefObra);
    return bien;
}
