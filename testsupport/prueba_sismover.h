// prueba_sismover.h - seismic records of any stored version, for the tests
// of the reader: the bytes a writer of version v would have laid down, and
// the record the reader must make of them.  Its own transcription of what
// each version holds (never the program's writer):
//   3   the base: code, live-load share, directions, NTE, RSA without
//       modes, two coefficients per floor, Italy
//   4   displacement factor          6   per-floor form with eccentricities
//   13  user spectrum (count and pairs)
//   15  NCSE-94 (province, locality, service life, damping, C, modes)
//   16  NCSE-94 ductility and level  25  RSA modes
//   46  own version word (older records take the job file's)
//   47  CIRSOC and NCh433            48  snow share; spectrum as flag,
//                                        name and point array
//   49  CFE                          50  NCSE-94 locality flag, ab and K
//   51  level of RSA, CIRSOC, NCh433 and CFE
//   52  level of the user spectrum   53  NSR
// The group record (flag and behaviour factor) and the floor record (two
// coefficients; from 6 with the eccentricities) take their own version 46
// from 46.  The writers take any stream with the methods of Flujo (u16, b,
// d, a string and a point array), so that a job file's writer can lay the
// same fields through its own typed output.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "array.h"
#include "datsismo.h"
#include "velkstr.h"

namespace prueba_sismover {

struct Flujo {
    std::string s;
    Flujo &u16(uint32_t v)
    {
        s.push_back((char)(v & 0xFF));
        s.push_back((char)((v >> 8) & 0xFF));
        return *this;
    }
    Flujo &b(BOOL v)
    {
        s.push_back(v ? 1 : 0);
        return *this;
    }
    Flujo &d(double v)
    {
        char c[8];
        memcpy(c, &v, 8);
        s.append(c, 8);
        return *this;
    }
    // A u16 length and the characters.
    Flujo &cad(const char *t)
    {
        u16((uint32_t)strlen(t));
        s.append(t);
        return *this;
    }
    // A u32 count and the points (t, y).
    Flujo &puntos(array_t *a)
    {
        const uint32_t n = a != NULL ? arr_GetNumElementos(a) : 0;
        u16(n & 0xFFFF).u16(n >> 16);
        for (uint32_t k = 0; k < n; k++) {
            double t, y;
            arr_GetPunto2D(a, k, &t, &y);
            d(t).d(y);
        }
        return *this;
    }
};

// The record r as version v stores it, onto f.
template <typename F> inline void graba_en(F &f, const datsismo_t *r, uint16_t v)
{
    if (v >= 46) f.u16(v);
    f.u16((uint32_t)r->sismo).d(r->coef_permanencia_sobrecarga);
    if (v >= 48) f.d(r->coef_permanencia_nieve);
    f.b(r->sismo_x).b(r->sismo_y);
    if (v >= 4) f.b(r->con_factor_desplazamientos).d(r->factor_desplazamientos);
    const sismo_NTE_t &n = r->sismo_NTE;
    f.u16(n.grado).u16(n.opcion_a).u16(n.opcion_b).d(n.dim_x).d(n.dim_y).d(n.altura).u16(n.grupo_defecto);
    const sismo_RSA_t &a = r->sismo_RSA;
    f.u16(a.zona).u16(a.terreno).u16(a.amortiguamiento).d(a.coef_comportamiento);
    if (v >= 25) f.u16(a.numModos);
    if (v >= 51) f.u16(a.nivel_ductilidad);
    const sismo_coef_t &c = r->sismo_coef;
    if (v < 6) f.d(c.coef_x).d(c.coef_y);
    else
        f.b(c.dos_hipotesis_x).b(c.dos_hipotesis_y).d(c.coef_x).d(c.excent1_x).d(c.excent2_x).d(c.coef_y)
            .d(c.excent1_y).d(c.excent2_y);
    const sismo_italia_t &i = r->sismo_italia;
    f.u16(i.categoria).d(i.coef_a).d(i.coef_b).d(i.coef_c).u16(i.opcion).d(i.dim_x).d(i.dim_y).d(i.altura)
        .d(i.coef_dir_x).d(i.coef_dir_y);
    if (v >= 13) {
        const sismo_dinamico_t &e = r->sismo_dinamico;
        f.d(e.aceleracion).d(e.reduccion);
        if (v >= 52) f.u16(e.nivel_ductilidad);
        f.u16(e.numModos);
        const uint32_t np = e.puntos_espectro != NULL ? arr_GetNumElementos(e.puntos_espectro) : 0;
        if (v < 48) {
            f.u16(np);
            for (uint32_t k = 0; k < np; k++) {
                double t, y;
                arr_GetPunto2D(e.puntos_espectro, k, &t, &y);
                f.d(t).d(y);
            }
        } else {
            f.b(e.nombre_espectro != NULL);
            if (e.nombre_espectro != NULL) f.cad(e.nombre_espectro).puntos(e.puntos_espectro);
        }
    }
    if (v >= 15) {
        const sismo_NCSE_t &s = r->sismo_NCSE;
        if (v >= 50) f.b(s.datos_por_localidad);
        f.u16(s.provincia_ncse).u16(s.termino);
        if (v >= 50) f.d(s.ab).d(s.K);
        f.u16(s.vida_util).u16(s.amortiguamiento).d(s.C).u16(s.numModos);
        if (v >= 16) f.d(s.ductilidad).u16(s.nivel_ductilidad);
    }
    if (v >= 47) {
        const sismo_CIRSOC_t &s = r->sismo_CIRSOC;
        f.u16(s.provincia).u16(s.termino).u16(s.grupo).u16(s.terreno).u16(s.amortiguamiento).d(s.ductilidad)
            .u16(s.numModos);
        if (v >= 51) f.u16(s.nivel_ductilidad);
        const sismo_NCH_t &h = r->sismo_NCH;
        f.u16(h.region).u16(h.comuna).u16(h.terreno).u16(h.categoria_nch).d(h.R0).u16(h.numModos);
        if (v >= 51) f.u16(h.nivel_ductilidad);
    }
    if (v >= 49) {
        const sismo_CFE_t &s = r->sismo_CFE;
        f.u16(s.grupo).u16(s.zona).u16(s.terreno).d(s.factor_comportamiento_sismico).u16(s.numModos);
        if (v >= 51) f.u16(s.nivel_ductilidad);
    }
    if (v >= 53) {
        const sismo_NSR_t &s = r->sismo_NSR;
        f.u16(s.grupo).u16(s.zona_sismica).u16(s.terreno).b(s.tramo_inicial).d(s.coef_disipacion_energia)
            .u16(s.numModos).u16(s.nivel_ductilidad);
    }
}

// Bytes of the record r as version v stores it.
inline std::string graba(const datsismo_t *r, uint16_t v)
{
    Flujo f;
    graba_en(f, r, v);
    return f.s;
}

// A group and a floor record as a job file of version v stores them.
template <typename F> inline void graba_grupo_en(F &f, const datsismo_grupo_t *g, uint16_t v)
{
    if (v >= 46) f.u16(46);
    f.u16((uint32_t)g->flag_nte).d(g->coef_comportamiento);
}
template <typename F> inline void graba_planta_en(F &f, const datsismo_planta_t *p, uint16_t v)
{
    if (v >= 46) f.u16(46);
    if (v < 6) {
        f.d(p->coef_x).d(p->coef_y);
        return;
    }
    f.d(p->coef_x).d(p->excent1_x).d(p->excent2_x).d(p->coef_y).d(p->excent1_y).d(p->excent2_y);
}

// The record the reader makes of graba(r, v): r where v stores a field, the
// defaults of d (a new record, which it changes) elsewhere; ab and K of an
// NCSE-94 record older than 50 come from the locality table, given here.
inline void esperado(datsismo_t *d, const datsismo_t *r, uint16_t v, double ab_tabla, double K_tabla)
{
    d->sismo = r->sismo;
    d->coef_permanencia_sobrecarga = r->coef_permanencia_sobrecarga;
    if (v >= 48) d->coef_permanencia_nieve = r->coef_permanencia_nieve;
    d->sismo_x = r->sismo_x;
    d->sismo_y = r->sismo_y;
    if (v >= 4) {
        d->con_factor_desplazamientos = r->con_factor_desplazamientos;
        d->factor_desplazamientos = r->factor_desplazamientos;
    }
    d->sismo_NTE = r->sismo_NTE;
    const sismo_RSA_t rsa = d->sismo_RSA;
    d->sismo_RSA = r->sismo_RSA;
    if (v < 25) d->sismo_RSA.numModos = rsa.numModos;
    if (v < 51) d->sismo_RSA.nivel_ductilidad = rsa.nivel_ductilidad;
    if (v < 6) {
        d->sismo_coef.coef_x = r->sismo_coef.coef_x;
        d->sismo_coef.coef_y = r->sismo_coef.coef_y;
    } else d->sismo_coef = r->sismo_coef;
    d->sismo_italia = r->sismo_italia;
    if (v >= 13) {
        sismo_dinamico_t &e = d->sismo_dinamico;
        const sismo_dinamico_t &o = r->sismo_dinamico;
        e.aceleracion = o.aceleracion;
        e.reduccion = o.reduccion;
        if (v >= 52) e.nivel_ductilidad = o.nivel_ductilidad;
        e.numModos = o.numModos;
        if (o.puntos_espectro != NULL && arr_GetNumElementos(o.puntos_espectro) > 0) {
            e.nombre_espectro = cad_duplica(v < 48 ? "---" : o.nombre_espectro);
            e.puntos_espectro = arr_Copiar(o.puntos_espectro);
        }
    }
    if (v >= 15) {
        const sismo_NCSE_t defecto = d->sismo_NCSE;
        d->sismo_NCSE = r->sismo_NCSE;
        if (v < 50) {
            d->sismo_NCSE.datos_por_localidad = CIERTO;
            d->sismo_NCSE.ab = ab_tabla;
            d->sismo_NCSE.K = K_tabla;
        }
        if (v < 16) {
            d->sismo_NCSE.ductilidad = defecto.ductilidad;
            d->sismo_NCSE.nivel_ductilidad = defecto.nivel_ductilidad;
        }
    }
    if (v >= 47) {
        d->sismo_CIRSOC = r->sismo_CIRSOC;
        d->sismo_NCH = r->sismo_NCH;
        if (v < 51) d->sismo_CIRSOC.nivel_ductilidad = d->sismo_NCH.nivel_ductilidad = 0;
    }
    if (v >= 49) {
        d->sismo_CFE = r->sismo_CFE;
        if (v < 51) d->sismo_CFE.nivel_ductilidad = 0;
    }
    if (v >= 53) d->sismo_NSR = r->sismo_NSR;
}

}  // namespace prueba_sismover
