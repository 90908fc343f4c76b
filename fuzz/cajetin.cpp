// cajetin.cpp - fuzz target of a title block's size file (<name>.CAJ,
// tplcaj.h): any bytes read to a size or a refusal; an accepted size is
// positive, is written back through the size writer and reads back the same
// (the first eight bytes of the input), and the catalogue of the folder
// holding it offers the block with that size or leaves it out.
#include <cstdint>
#include <cstring>
#include <string>

#include "fz_gancho.h"
#include "fz_vuelta.h"
#include "tplcaj.h"
#include "velkconf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    Internacional.idioma = 1;
    if (!fz_escribe("usr/VELK/PLANOS/CAJET001/F.CAJ", datos, tam)) return 0;
    if (!fz_escribe("usr/VELK/PLANOS/CAJET001/F.FPL", reinterpret_cast<const uint8_t *>("x"), 1)) return 0;
    double w = -1, h = -1;
    BOOL ok = FALSO;
    fz_lee([&] { ok = tpl_dimensiones_cajetin("F", &w, &h); });
    if (!ok) {
        fz_exige(w == 0. && h == 0., "F.CAJ", "a refused size leaves a size behind");
        lista_cajetines_t c = {};
        if (fz_lee([&] { tpl_lee_catalogo_cajetines(NULL, 0, &c); })) {
            fz_exige(c.numero == 2, "F.CAJ", "a refused size file is offered in the catalogue");
            tpl_libera_catalogo_cajetines(&c);
        }
        return 0;
    }
    fz_exige(tam >= 8 && w > 0. && h > 0., "F.CAJ", "a size read from a short file or not positive");
    lista_cajetines_t c = {};
    fz_exige(fz_lee([&] { tpl_lee_catalogo_cajetines(NULL, 0, &c); }), "F.CAJ", "an accepted size file stops the catalogue");
    fz_exige(c.numero == 3 && c.cajetin[2].ancho == w && c.cajetin[2].alto == h, "F.CAJ",
             "the catalogue gives another size");
    tpl_libera_catalogo_cajetines(&c);
    // Written back (metres x 10000, truncated) the integers stay the same.
    fz_exige(fz_lee([&] { ok = tpl_graba_dimensiones_cajetin("F", w, h); }) && ok, "F.CAJ",
             "an accepted size is refused by the writer");
    double w2 = 0, h2 = 0;
    fz_lee([&] { ok = tpl_dimensiones_cajetin("F", &w2, &h2); });
    fz_exige(ok && w2 == w && h2 == h, "F.CAJ", "the size written back reads another size");
    return 0;
}
