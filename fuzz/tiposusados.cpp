// tiposusados.cpp - fuzz target of the job's list of used floor types (the
// .LTF file of the job's data folder, ltf.h): the list read as the
// floor-type listing reads it, then updated for a group as the floor writer
// does, which reads it again and rewrites it.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "fz_gancho.h"
#include "listas.h"
#include "ltf.h"
#include "obra.h"
#include "obrapath.h"
#include "velkstr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    static std::string ruta;
    if (ruta.empty()) {
        fz_inicia();
        if (chdir(fz_unidad_c().c_str()) != 0) std::abort();
        fz_escribe("usr/VELK/FUZZ/.carpeta", NULL, 0);   // the job's folder, where its own folders go
        vdefObra.nombre = cad_duplica("\\usr\\VELK\\FUZZ\\FZ.Q8E");
        char *n = opath_fichero_obra_dat(vdefObra.nombre, ".LTF");
        ruta = n != NULL ? n : "";
        if (n != NULL) cad_libera(n);
        for (char &c : ruta)
            if (c == '\\') c = '/';
        while (!ruta.empty() && ruta[0] == '/') ruta.erase(0, 1);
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
