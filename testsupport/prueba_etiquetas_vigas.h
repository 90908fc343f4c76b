// prueba_etiquetas_vigas.h - a frame file for the beam label codes as the
// floor program's tests see it: frames by number, each with the label
// records of its spans, registered as the codes' services (etiqvig.h) in
// place of the beam frame detailing that owns the real file, with counts of
// what was opened, read and freed.  diametro_mm gives a code's bar as
// 6 + 2 index + 10 steel millimetres.  prueba_ev_lee reads a codes file
// back.  Header only.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "etiqvig.h"
#include "velkdir.h"

namespace prueba_ev {

// The bar diameter of a code: steel in the high four bits, index in the low.
inline int16_t diametro_mm(uint8_t c) { return (int16_t)(6 + 2 * (c & 0x0F) + 10 * (c >> 4)); }

// A frame: the label records of its spans.
struct Portico {
    std::vector<etiq_etv_t> tramos;
};

// What the run did with the frame file, and the frames it holds.
struct Registro {
    int abiertos = 0, cerrados = 0;
    int porticosLeidos = 0, porticosLibres = 0, opcionesLeidas = 0, opcionesLibres = 0;
    int barrasLeidas = 0, barrasLibres = 0;
    std::vector<std::pair<int16_t, uint16_t>> lecturas;   // (group, frame) read
    std::map<uint16_t, Portico> porticos;                  // by frame number
};
inline Registro r;

inline int s_opciones, s_barras;

inline BOOL abre(const char *) { r.abiertos++; return CIERTO; }
inline void cierra(void) { r.cerrados++; }
inline void *lee_portico(int16_t g, uint16_t n)
{
    r.lecturas.push_back({g, n});
    auto i = r.porticos.find(n);
    if (i == r.porticos.end()) return nullptr;
    r.porticosLeidos++;
    return new Portico(i->second);
}
inline int16_t num_vigas(const void *p) { return (int16_t)static_cast<const Portico *>(p)->tramos.size(); }
inline void libera_portico(void *p) { r.porticosLibres++; delete static_cast<Portico *>(p); }
inline void *lee_opciones(void) { r.opcionesLeidas++; return &s_opciones; }
inline void libera_opciones(void *) { r.opcionesLibres++; }
inline void *barras(void *, const void *) { r.barrasLeidas++; return &s_barras; }
inline void libera_barras(void *) { r.barrasLibres++; }
inline BOOL etiqueta_tramo(void *p, void *, void *, int16_t i, const void *, obra_t *, etiq_etv_t *etv)
{
    const etiq_etv_t &t = static_cast<Portico *>(p)->tramos.at((size_t)i);
    char nombre[16];
    memcpy(nombre, etv->nombre, sizeof nombre);
    *etv = t;
    memcpy(etv->nombre, nombre, sizeof nombre);
    return CIERTO;
}

// Every slot of the frame file filled (the older reinforcement file's empty).
inline etiq_servicios_t servicios_completos()
{
    etiq_servicios_t s{};
    s.vig_abre_fichero_porticos = abre;
    s.vig_cierra_fichero_porticos = cierra;
    s.vig_lee_portico = lee_portico;
    s.num_vigas = num_vigas;
    s.vig_libera_portico = libera_portico;
    s.vig_lee_opciones = lee_opciones;
    s.vig_libera_opciones = libera_opciones;
    s.vigl_barras_montaje = barras;
    s.vigl_barras_positivas = barras;
    s.vigl_libera_barras = libera_barras;
    s.vigl_etiqueta_tramo = etiqueta_tramo;
    s.ilj_diametro_mm = diametro_mm;
    return s;
}

// No frame, nothing counted, no slot registered.
inline void reinicia_registro()
{
    r = Registro{};
    etiq_registra_servicios(nullptr);
}

// Every frame, option and bar list read was freed, the file closed.
inline bool nada_suelto()
{
    return r.porticosLeidos == r.porticosLibres && r.opcionesLeidas == r.opcionesLibres &&
           r.barrasLeidas == r.barrasLibres && r.abiertos == r.cerrados;
}


// The whole text of a file of the program's paths ("" when it is not there).
inline std::string prueba_ev_lee(const char *ruta)
{
    char sistema[VELK_MAX_PATH];
    vdir_ruta_sistema(ruta, sistema);
    std::ifstream f(sistema, std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
}

}   // namespace prueba_ev
