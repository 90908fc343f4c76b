// elementos_sst_prueba.h - the records of a sub-structure element file as
// the element library reads them, each written again by the library and
// checked to give its own bytes (after the location vector, which the
// frame writes in its own form).
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "buffers.h"
#include "frbahinc.h"
#include "frelems.h"

struct ElementoSst {
    std::vector<int32_t> locel;
    datos_elem_t datos{};
    const bahorzinc_t *barra() const { return (const bahorzinc_t *)datos.registro; }
};

inline std::vector<ElementoSst> lee_elementos_sst(const std::string &s, uint16_t numhip, BOOL masas)
{
    std::vector<ElementoSst> r;
    fr_buffer_t b;
    fr_buffer_inicia(&b);
    fr_buffer_crea(&b, 65536, 'A');
    size_t p = 0;
    while (p < s.size()) {
        const size_t n = s.size() - p < 65536 ? s.size() - p : 65536;
        memcpy(b.buf_lect, s.data() + p, n);
        b.bytes_leidos = (int32_t)n, b.posicion_lect = 0;
        ElementoSst e;
        fr_inicia_datos_elem(&e.datos);
        e.datos.estif = e.datos.emasa = e.datos.eload = NULL;
        fr_opciones_lectura_t op{109, 1000000, numhip, masas, CIERTO, NULL, FALSO, NULL, NULL, FALSO, FALSO, NULL};
        vars_locel_t *v = fr_lee_elemento(&b, &op, &e.datos);
        EXPECT_NE(v, nullptr);
        if (v == nullptr) break;
        const size_t tam = (size_t)b.posicion_lect, locel = 2 + 4 * (size_t)v->nevab + 2;
        b.bytes_escr = 0, b.checksum_escr = 0;
        if (fr_es_codigo_tipo(e.datos.tipo)) {   // the matrix records' arrays are not asked for
            EXPECT_EQ(fr_graba_elemento(&b, v, &e.datos, numhip, masas), (int32_t)(tam - locel) + fr_tam_locel(v));
            EXPECT_EQ(std::string((const char *)b.buf_escr, (size_t)b.bytes_escr).substr((size_t)fr_tam_locel(v)),
                      s.substr(p + locel, tam - locel));
        }
        e.locel.assign(v->locel, v->locel + v->nevab);
        locel_libera(v);
        r.push_back(e);
        p += tam;
    }
    fr_buffer_libera(&b);
    return r;
}

inline void libera_elementos_sst(std::vector<ElementoSst> &r)
{
    for (ElementoSst &e : r) fr_libera_datos_elem(NULL, &e.datos);
    r.clear();
}
