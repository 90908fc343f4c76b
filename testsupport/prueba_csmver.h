// prueba_csmver.h - an annotation record of a floor group as each stored
// version 0 to 5 lays it out, written from a description of its own (not
// through the product's writer), for the readers' tests.
//
// csmv_escribe(version, entidades, defecto) gives the bytes: u16 version,
// u32 count, each entity (u16 kind and the fields its kind stored in that
// version), then the default style's fields of that version.  A field that
// a version does not store is simply not written.
#pragma once

#include <string>
#include <vector>

#include "prueba_bytes.h"

struct csmv_entidad_t {
    int tipo = 1;                            // 0 dimension, 1 line, 2 text, 3 detail, 4 arc
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
    double desplazamiento = 0;
    int grosor = 2, tamanyo = 2;
    bool hayValor = false;
    double valor = 0;
    int unidad = 0, decimales = 2, terminacion = 0;
    std::string texto;                       // a text's texto, a detail's nombre
    int escala = 1;
};

struct csmv_defecto_t {
    int tipo = 0, opcion = 0;
    int cotaGrosor = 2, cotaTamanyo = 2, cotaUnidad = 0, cotaDecimales = 2, cotaTerminacion = 0;
    int lineaGrosor = 2;
    bool continuar = false;
    int textoGrosor = 2, textoTamanyo = 2;
    std::string detalle;
    int escala = 1, arcoGrosor = 2;
};

inline std::string csmv_b(int v) { return std::string(1, (char)v); }
inline std::string csmv_xy(double x, double y) { return f64(x) + f64(y); }

inline std::string csmv_entidad(unsigned version, const csmv_entidad_t &e)
{
    std::string s = u16((unsigned)e.tipo) + csmv_xy(e.x1, e.y1) + csmv_xy(e.x2, e.y2);
    switch (e.tipo) {
    case 0:
        s += f64(e.desplazamiento) + csmv_b(e.grosor) + csmv_b(e.tamanyo);
        s += e.hayValor ? csmv_b(1) + f64(e.valor) : csmv_b(0);
        if (version >= 1) s += u16((unsigned)e.unidad) + u16((unsigned)e.decimales);
        if (version >= 5) s += csmv_b(e.terminacion);
        break;
    case 1: s += csmv_b(e.grosor); break;
    case 2: s += csmv_b(e.grosor) + csmv_b(e.tamanyo) + cad(e.texto); break;
    case 3: s += cad(e.texto) + u16((unsigned)e.escala); break;
    case 4: s += csmv_xy(e.x3, e.y3) + csmv_b(e.grosor); break;
    }
    return s;
}

inline std::string csmv_defecto(unsigned version, const csmv_defecto_t &d)
{
    std::string s = u16((unsigned)d.tipo) + u16((unsigned)d.opcion) + csmv_b(d.cotaGrosor) + csmv_b(d.cotaTamanyo);
    if (version >= 1) s += u16((unsigned)d.cotaUnidad) + u16((unsigned)d.cotaDecimales);
    s += csmv_b(d.lineaGrosor);
    if (version >= 1) s += csmv_b(d.textoGrosor) + csmv_b(d.textoTamanyo);
    if (version >= 2) s += cad(d.detalle);
    if (version >= 3) s += u16((unsigned)d.escala) + csmv_b(d.arcoGrosor);
    if (version >= 4) s += csmv_b(d.continuar ? 1 : 0);
    if (version >= 5) s += csmv_b(d.cotaTerminacion);
    return s;
}

inline std::string csmv_escribe(unsigned version, const std::vector<csmv_entidad_t> &entidades,
                                const csmv_defecto_t &defecto)
{
    std::string s = u16(version) + u32((unsigned long)entidades.size());
    for (const csmv_entidad_t &e : entidades) s += csmv_entidad(version, e);
    return s + csmv_defecto(version, defecto);
}

// What a reader of `version` must give for a record written in version 5:
// the fields the version lacks take the values of a new record.
inline csmv_entidad_t csmv_como_lee(unsigned version, csmv_entidad_t e)
{
    if (e.tipo == 0 && version < 1) e.unidad = 0, e.decimales = 2;
    if (e.tipo == 0 && version < 5) e.terminacion = 0;
    return e;
}
inline csmv_defecto_t csmv_como_lee(unsigned version, csmv_defecto_t d)
{
    const csmv_defecto_t nuevo;
    if (version < 1) d.cotaUnidad = nuevo.cotaUnidad, d.cotaDecimales = nuevo.cotaDecimales,
                     d.textoGrosor = nuevo.textoGrosor, d.textoTamanyo = nuevo.textoTamanyo;
    if (version < 2) d.detalle = nuevo.detalle;
    if (version < 3) d.escala = nuevo.escala, d.arcoGrosor = nuevo.arcoGrosor;
    if (version < 4) d.continuar = nuevo.continuar;
    if (version < 5) d.cotaTerminacion = nuevo.cotaTerminacion;
    return d;
}
