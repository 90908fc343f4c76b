// rescomp.cpp - fuzz target of the resource compiler's input
// (tools/recursos/rescomp.h): the input compiled as a resource source and,
// as a resource file, listed back into one.
#include <cstdint>
#include <string>
#include <vector>

#include "fz_gancho.h"
#include "rescomp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    const std::string fuente(reinterpret_cast<const char *>(datos), tam);
    const std::vector<uint8_t> fichero(datos, datos + tam);
    fz_lee([&] {
        std::vector<uint8_t> salida;
        std::string error, listado;
        if (resc_compila(fuente, "FZ.rc", &salida, &error)) (void)resc_lista(salida, "FZ.r00", &listado, &error);
        (void)resc_lista(fichero, "FZ.r00", &listado, &error);
    });
    return 0;
}
