// composicion_historico.cpp - fuzz target of the history of a sheet's free
// zones: the input's first byte picks what is read (even: a state of a
// history file, the state at the position the next byte gives, from the
// rest of the input as the file; odd: the history's text form inside a
// sheet's record).  A damaged file is a read error with the lists left
// empty; what is accepted is freed here.
#include <cstdint>
#include <cstdio>
#include <string>

#include "array.h"
#include "comptxt.h"
#include "fz_gancho.h"
#include "historico.h"
#include "poliarray.h"
#include "velkstr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    if (tam < 2) return 0;
    fz_inicia();
    if (datos[0] % 2 == 0) {
        if (!fz_escribe("COMPOSIC/pla0.his", datos + 2, tam - 2)) return 0;
        const std::string nombre = fz_unidad_c() + "/COMPOSIC/pla0.his";
        historico_t *h = historico_crea();
        h->nom_fich_esp_libre = cad_duplica(nombre.c_str());
        h->direcciones = arr_Crear(0, elem_LONG, 0);
        arr_AnyadirLong(h->direcciones, 0);
        if (datos[1] > 0) arr_AnyadirLong(h->direcciones, datos[1]);
        array_t *zonas = arr_Crear(0, elem_PUNTERO, 0), *claves = arr_Crear(0, elem_CADENA, 0);
        char *etiqueta = NULL;
        std::string error;
        for (uint32_t i = 0; i < historico_num_estados(h); i++) {
            historico_lee_estado(h, i, zonas, claves, &etiqueta, &error);
            if (etiqueta != NULL) cad_libera(etiqueta);
            etiqueta = NULL;
        }
        poliarray_destruye(&zonas);
        arr_Destruir(claves);
        historico_libera(&h);
        return 0;
    }
    FILE *f = tmpfile();
    if (f == NULL) return 0;
    fwrite(datos + 1, 1, tam - 1, f);
    rewind(f);
    ctxt_t t;
    if (ctxt_abre(&t, f, "COMPOSIC.CMP")) {
        historico_t *h = historico_crea();
        historico_lee(h, &t);
        historico_libera(&h);
    }
    ctxt_cierra(&t);
    fclose(f);
    return 0;
}
