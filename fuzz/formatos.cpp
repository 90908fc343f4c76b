// formatos.cpp - fuzz target of the installation's sheet formats
// (formatos.cfg, velkperi.h): any bytes read to a list or a refusal.  A list
// read keeps every count and default within its range and every name within
// its field; it is written back, read again and written again: both texts
// must be the same bytes.
#include <cstdint>
#include <cstring>
#include <string>

#include "fz_gancho.h"
#include "fz_vuelta.h"
#include "tipopl.h"
#include "velkperi.h"
#include "velkspy.h"

static std::string texto(const lista_formatos_t *l)
{
    char *t = perif_texto_formatos(l);
    std::string s(t);
    mem_free(t);
    return s;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    lista_formatos_t l = {};
    BOOL ok = FALSO;
    tpl_error_t e = {};
    const bool leido = fz_lee([&] { ok = perif_lee_formatos_texto(reinterpret_cast<const char *>(datos), tam,
                                                                   "formatos.cfg", &l, &e); });
    fz_exige(leido, "formatos.cfg", "a formats file ends the program");
    if (!ok) {
        fz_exige(l.numFormatos == 0 && l.formato == NULL, "formatos.cfg", "a refused file leaves formats behind");
        return 0;
    }
    fz_exige(l.numFormatos >= 0 && l.numFormatos <= PERIF_MAX_FORMATOS, "formatos.cfg", "a format count out of range");
    for (int32_t i = 0; i < l.numFormatos; i++) {
        const formato_t *f = &l.formato[i];
        fz_exige(f->numPlanos > 0 && f->numPlanos <= PERIF_MAX_PLANOS && f->numDefecto >= 0 &&
                     f->numDefecto < f->numPlanos,
                 "formatos.cfg", "a size count or default out of range");
        fz_exige(strlen(f->nombre) < sizeof f->nombre, "formatos.cfg", "a format name beyond its field");
        for (int32_t j = 0; j < f->numPlanos; j++)
            fz_exige(strlen(f->dimPlano[j].nombre) < sizeof f->dimPlano[j].nombre, "formatos.cfg",
                     "a size name beyond its field");
    }
    const std::string primera = texto(&l);
    perif_libera_formatos(&l);
    fz_exige(fz_lee([&] { ok = perif_lee_formatos_texto(primera.data(), primera.size(), "formatos.cfg", &l, &e); }) && ok,
             "formatos.cfg", "the formats written are refused");
    const std::string segunda = texto(&l);
    perif_libera_formatos(&l);
    fz_exige(segunda == primera, "formatos.cfg", "the formats read back write other bytes");
    return 0;
}
