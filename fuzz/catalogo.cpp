// catalogo.cpp - fuzz target of the message catalogs (velkmsg.h): the file
// read whole, then every text looked up and its tokens expanded.  Inputs
// go to the languages 1 and 2 in turn, so that each selection frees the
// set and reads the new file.
#include <cstdint>
#include <cstdio>

#include "fz_gancho.h"
#include "array.h"
#include "velkmsg.h"

#define BASE "/usr/VELK/FUZZ/FZ"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    static int16_t idioma = 1;
    idioma = idioma == 1 ? 2 : 1;
    char ruta[64];
    std::snprintf(ruta, sizeof ruta, "usr/VELK/FUZZ/FZ.t%02d", idioma);
    if (!fz_escribe(ruta, datos, tam)) return 0;
    fz_lee([] {
        msg_selecciona_catalogo(BASE, idioma);
        fich_msg_t *c = msg_catalogo_actual();
        if (c == NULL) return;
        const uint32_t num = c->textos != NULL ? arr_GetNumElementos(c->textos) : 0;
        for (uint16_t n = 0; n < num && n < 64; n++) {
            const char *t = msg_texto_actual(n);
            if (t == NULL) continue;
            char *e = msg_expande(t);
            if (e != NULL) msg_libera(e);
            char *k = msg_copia_texto_actual(n, 12);
            if (k != NULL) msg_libera_copia(k);
        }
    });
    return 0;
}
