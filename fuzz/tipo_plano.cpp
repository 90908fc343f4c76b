// tipo_plano.cpp - fuzz target of the plan-type lists (LPL.LPL and the
// other kinds' lists, tipopl.h): any text is read to a list or a refusal
// with a line and a reason; a list read is written at the current version,
// read again and written again: both writes are the same bytes, and a copy
// of it, the original freed, writes them too.
#include <cstdint>
#include <cstring>
#include <string>

#include "fz_gancho.h"
#include "fz_vuelta.h"
#include "tipopl.h"
#include "velkconf.h"
#include "velkstr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    Internacional.idioma = 1;
    const char *texto = reinterpret_cast<const char *>(datos);
    tipo_plano_t t;
    tpl_error_t e = {};
    BOOL ok = FALSO;
    if (!fz_lee([&] { ok = tpl_lee_tipo_plano_texto(texto, tam, "LPL.LPL", &t, 3, 2, 4, 9, NULL, NULL, 5, &e); }))
        return 0;   // a warning the test run ends on
    if (!ok) {
        fz_exige(t.numero == 0 && t.lista == NULL && t.listaCaj == NULL && t.campoCaj == NULL, "LPL.LPL",
                 "a refused list keeps what it read");
        fz_exige(e.linea >= 1 && e.motivo[0] != '\0', "LPL.LPL", "a refusal without its line or reason");
        return 0;
    }
    char *primera = tpl_texto_tipo_plano(&t);
    tipo_plano_t copia;
    tpl_copia_tipo_plano(&t, &copia);
    tpl_libera_tipo_plano(&t);
    tipo_plano_t otra;
    BOOL releida = FALSO;
    fz_exige(fz_lee([&] {
                 releida = tpl_lee_tipo_plano_texto(primera, strlen(primera), "LPL.LPL", &otra, 3, 2, 4, 9, NULL,
                                                    NULL, 5, &e);
             }) && releida,
             "LPL.LPL", "the list written is refused");
    char *segunda = tpl_texto_tipo_plano(&otra);
    char *tercera = tpl_texto_tipo_plano(&copia);
    fz_exige(strcmp(primera, segunda) == 0, "LPL.LPL", "the list read back writes other bytes");
    fz_exige(strcmp(primera, tercera) == 0, "LPL.LPL", "the copy writes other bytes");
    cad_libera(primera);
    cad_libera(segunda);
    cad_libera(tercera);
    tpl_libera_tipo_plano(&otra);
    tpl_libera_tipo_plano(&copia);
    return 0;
}
