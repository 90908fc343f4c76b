// planta_plt.cpp - fuzz target of the floor plan definitions file
// PLANTA.PLT (defplano.h): any text is read to a list of definitions or a
// refusal with a line and a reason (nothing kept); a list read is written
// at the current version, read again and written again: both writes are the
// same bytes.
#include <cstdint>
#include <cstring>
#include <string>

#include "defplano.h"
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
    lista_planos_planta_t l = {};
    tpl_error_t e = {};
    BOOL ok = FALSO;
    if (!fz_lee([&] { ok = defplano_lee_planta_texto(texto, tam, "PLANTA.PLT", &l, &e); }))
        return 0;   // a warning the test run ends on
    if (!ok) {
        fz_exige(l.numero == 0 && l.plano == NULL, "PLANTA.PLT", "a refused file keeps what it read");
        fz_exige(e.linea >= 1 && e.motivo[0] != '\0', "PLANTA.PLT", "a refusal without its line or reason");
        return 0;
    }
    fz_exige(l.numero >= 1 && l.numero <= DEFPLANO_MAX_PLANOS && l.plano != NULL, "PLANTA.PLT",
             "a list read without its definitions");
    char *primera = defplano_texto_planta(&l);
    defplano_libera_planta(&l);
    lista_planos_planta_t otra = {};
    BOOL releida = FALSO;
    fz_exige(fz_lee([&] { releida = defplano_lee_planta_texto(primera, strlen(primera), "PLANTA.PLT", &otra, &e); }) &&
                 releida,
             "PLANTA.PLT", "the list written is refused");
    char *segunda = defplano_texto_planta(&otra);
    fz_exige(strcmp(primera, segunda) == 0, "PLANTA.PLT", "the list read back writes other bytes");
    cad_libera(primera);
    cad_libera(segunda);
    defplano_libera_planta(&otra);
    return 0;
}
