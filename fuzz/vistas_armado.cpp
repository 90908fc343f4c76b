// vistas_armado.cpp - fuzz target of the slab reinforcement view options
// (visarml.h), the block the configuration file keeps: the bytes as the
// text data file, the block read over the defaults of a concrete code.
// FZ_SEMILLA=FOLDER writes the defaults' block of codes 1 and 5 there as
// the program writes it (seeds) and ends.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fz_gancho.h"
#include "visarml.h"

static opciones_vistas_armados_t *s_opciones = NULL;
static FILE *s_fichero = NULL;

static void suelta(void)
{
    if (s_fichero != NULL) fclose(s_fichero);
    s_fichero = NULL;
    visarml_libera(s_opciones);
    s_opciones = NULL;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    static bool iniciado = false;
    if (!iniciado) {
        fz_inicia();
        iniciado = true;
        if (const char *carpeta = getenv("FZ_SEMILLA")) {
            for (int norma : {1, 5}) {
                FILE *f = fopen((std::string(carpeta) + "/defectos" + std::to_string(norma)).c_str(), "wb");
                if (f == NULL) exit(1);
                opciones_vistas_armados_t *o = visarml_crea(norma);
                visarml_lee_graba(o, f, CIERTO);
                visarml_libera(o);
                fclose(f);
            }
            exit(0);
        }
    }
    s_fichero = tmpfile();
    if (s_fichero == NULL) return 0;
    if (tam > 0 && fwrite(datos, 1, tam, s_fichero) != tam) {
        suelta();
        return 0;
    }
    rewind(s_fichero);
    s_opciones = visarml_crea(1);
    fz_lee([] { visarml_lee_graba(s_opciones, s_fichero, FALSO); }, [] {});
    suelta();
    return 0;
}
