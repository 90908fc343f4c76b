// galend.cpp - fuzz target of the static solver's readers (galend.h): the
// first byte chooses the file the rest of the input replaces (0
// NODFIJOS.PRV, 1 COACC.PRV, 2 ELEMENTO.DAT) in a small sound model (a
// cantilever column with a force on its head's floor part); the model is
// then read and solved and its files written.  Seeds: FZ_SEMILLAS=folder
// writes the sound files there with their selector byte.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "fz_gancho.h"
#include "fz_modelo.h"
#include "galend.h"

static std::string s_sanos[3];

static std::string lee(const char *ruta)
{
    std::string s;
    FILE *f = fopen((fz_unidad_c() + "/" + ruta).c_str(), "rb");
    if (f == NULL) std::abort();
    char b[4096];
    size_t n;
    while ((n = fread(b, 1, sizeof b, f)) > 0) s.append(b, n);
    fclose(f);
    return s;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    static const char *const nombres[3] = {"usr/VELK/FRONT/NODFIJOS.PRV", "usr/VELK/FRONT/COACC.PRV",
                                           "usr/VELK/FRONT/ELEMENTO.DAT"};
    static bool listo = false;
    if (!listo) {
        fz_inicia();
        if (chdir(fz_unidad_c().c_str()) != 0) std::abort();
        fz_escribe_modelo();
        for (int i = 0; i < 3; i++) s_sanos[i] = lee(nombres[i]);
        // FZ_SEMILLAS=folder: the sound files written there as the seeds
        static const char *const semillas[3] = {"nodfijos", "coacc", "elemento"};
        if (const char *carpeta = getenv("FZ_SEMILLAS"))
            for (int i = 0; i < 3; i++)
                if (FILE *f = fopen((std::string(carpeta) + "/" + semillas[i]).c_str(), "wb")) {
                    fputc(i, f);
                    fwrite(s_sanos[i].data(), 1, s_sanos[i].size(), f);
                    fclose(f);
                }
        fz_escribe("R/X.DES", (const uint8_t *)"", 0);
        listo = true;
    }
    if (tam < 1) return 0;
    const int k = datos[0] % 3;
    for (int i = 0; i < 3; i++)
        if (i == k) fz_escribe(nombres[i], datos + 1, tam - 1);
        else fz_escribe(nombres[i], (const uint8_t *)s_sanos[i].data(), s_sanos[i].size());
    fz_lee([&] {
        gal_opciones_t op{};
        op.memoria = 0.5;
        gal_solucion_t s{};
        std::string error;
        if (gal_calcula(&op, &s, &error)) gal_graba_resultados(&s, "\\R\\X.DES", "\\R\\X.EHP", "\\R\\X.EPG", &error);
        gal_libera(&s);
    });
    return 0;
}
