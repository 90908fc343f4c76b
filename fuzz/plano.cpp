// plano.cpp - fuzz target of the plot files (vplf.h, vplf_lee.h): the
// title, the scan for text variables, the outline of the whole file and
// the scaled copy, which between them pass every record through its reader.
#include <cstdint>

#include "velkstr.h"
#include "fz_gancho.h"
#include "velkspy.h"
#include "vplf.h"
#include "vplf_lee.h"

#define RUTA "/usr/VELK/FUZZ/FZ.PLT"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    if (!fz_escribe("usr/VELK/FUZZ/FZ.PLT", datos, tam)) return 0;
    fz_lee([] {
        BOOL fin = FALSO;
        char *t = vplf_lee_titulo(RUTA, &fin);
        if (t != NULL) cad_libera(t);
        const char *conocidos[] = {"@FECHA"};
        int16_t num = 0;
        char **nuevos = NULL;
        (void)vplf_busca_textos_variables(RUTA, 1, conocidos, &num, &nuevos);
        for (int16_t i = 0; i < num; i++) cad_libera(nuevos[i]);
        if (nuevos != NULL) mem_free(nuevos);
        (void)vplf_copia_escalada(RUTA, "/usr/VELK/FUZZ/COPIA.PLT", 2.0);
    });
    return 0;
}
