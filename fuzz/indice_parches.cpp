// indice_parches.cpp - fuzz target of the patch client's readers
// (brenc_cliente.h): the bytes read as an index, the names it keeps
// chained from a version, and the same bytes read as a patch file's
// trailer and checked against a key that is not there (the trailer reader
// runs whole before the key is needed).
#include <cstdint>
#include <string>
#include <vector>

#include "brenc_cliente.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    std::vector<std::string> nombres, rechazados;
    if (brenc_lee_indice(reinterpret_cast<const char *>(datos), tam, &nombres, &rechazados) == BRENC_INDICE_BIEN) {
        for (const std::string &n : nombres)
            if (!brenc_nombre_valido(n.c_str())) __builtin_trap();
        const std::vector<std::string> c = brenc_cadena(nombres, "99.1.a");
        if (!c.empty()) (void)brenc_version_destino(c.back());
    }
    char nombre[BRENC_LARGO_NOMBRE + 1];
    size_t n = 0;
    if (brenc_lee_cola(datos, tam, nombre, &n) && n + BRENC_LARGO_COLA != tam) __builtin_trap();
    (void)brenc_verifica(datos, tam, nombre, "/nohay/parches.pem", &n);
    return 0;
}
