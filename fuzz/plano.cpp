// plano.cpp - fuzz target of the plot files (vplf.h, vplf_lee.h): the
// title, the scan for text variables, the outline of the whole file and
// the scaled copy, which between them pass every record through its reader;
// the movable texts of the composition's edit and the rewrite of a text's
// pair at the offsets the reader gave.
#include <cstdint>

#include "velkstr.h"
#include "fz_gancho.h"
#include "txtmovil.h"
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
        array_t *textos = NULL;
        if (txtmovil_lee(RUTA, 0, 0, 0, NULL, &textos) && textos != NULL) {
            // the first text to the long coordinate form and back
            const int32_t pos = txtmovil_texto(textos, 0)->posicion_fichero;
            int32_t cambio = 0;
            if (vplfile_parchea(RUTA, pos, 90.0, 1.0, &cambio) == VPLF_PARCHE_HECHO)
                (void)vplfile_parchea(RUTA, pos, 0.5, 0.5, &cambio);
        }
        txtmovil_libera_lista(&textos);
    });
    return 0;
}
