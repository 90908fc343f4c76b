// prueba_errlosas.h - a job's slab error index ERRLOSAS written for the
// tests that read it: key length 8, the version record "VERSIO" and one
// record a slab under "L%05hu".  Header only.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>

#include "idxdatos.h"
#include "inrearfo.h"
#include "obrapath.h"
#include "velkidx.h"
#include "velkstr.h"

inline void prueba_graba_errlosas(const char *obra, uint16_t version,
                                  std::initializer_list<std::pair<uint16_t, std::string>> losas)
{
    char *n = opath_fichero_res(obra, ERRLOSA_FICHERO);
    idx_crea_fichero(n, 8);
    idx_fichero_t *f = idx_abre(n, IDX_FICH_ESCRITURA, CIERTO);
    ASSERT_NE(f, nullptr);
    auto graba = [&](const char *texto, const std::string &bytes) {
        char *c = idx_clave_rellena(f, texto);
        idx_datos_t *d = idx_crea_datos((uint32_t)bytes.size());
        idx_graba_bytes(bytes.data(), 1, bytes.size(), d);
        idx_graba_datos(f, c, d);
        cad_libera(c);
    };
    graba("VERSIO", std::string{(char)(version & 0xFF), (char)(version >> 8)});
    for (auto &[id, bytes] : losas) {
        char clave[16];
        snprintf(clave, sizeof clave, "L%05hu", (unsigned short)id);
        graba(clave, bytes);
    }
    ASSERT_TRUE(idx_cierra_abierto(f));
    cad_libera(n);
}
