// tiposusados.cpp - fuzz target of the job's list of used floor types (the
// .LTF file of the job's data folder, ltf.h): the list read as the
// floor-type listing reads it, then updated for a group as the floor writer
// does, which reads it again and rewrites it.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "fz_gancho.h"
#include "obra_fuzz.h"
#include "listas.h"
#include "ltf.h"
#include "obra.h"
#include "obrapath.h"
#include "velkstr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    static std::string ruta;
    if (ruta.empty()) {
        fz_obra_fuzz_inicia();
        ruta = fz_ruta_relativa(opath_fichero_obra_dat(vdefObra.nombre, ".LTF"));
    }
    if (!fz_escribe(ruta.c_str(), datos, tam)) return 0;
    fz_lee([] {
        lista_t *caseton = l_crear();
        lista_t *unidir = ltf_lee(caseton);
        (void)ltf_actualiza((uint16_t)(l_longitud(unidir) % 5), unidir, caseton);
        l_destruir_con_datos((void (*)(void *))cad_libera, unidir);
        l_destruir_con_datos((void (*)(void *))cad_libera, caseton);
    });
    return 0;
}
