// opciones_plt.cpp - fuzz target of the beam sheets' option files
// (defplano_opc.h): the first byte chooses ENVOLVEN.PLT (even) or
// ETIQUETA.PLT (odd), the rest is the file.  Any text is read to options or
// a refusal with a line and a reason that leaves the defaults; options read
// are written, read back and written the same bytes.
#include <cstdint>
#include <cstring>

#include "defplano_opc.h"
#include "fz_gancho.h"
#include "fz_vuelta.h"
#include "tipopl.h"
#include "velkconf.h"
#include "velkstr.h"

template <typename T>
static void vuelta(const char *texto, size_t tam, const char *nombre,
                   BOOL (*lee)(const char *, size_t, const char *, T *, tpl_error_t *), char *(*escribe)(const T *),
                   void (*defecto)(T *))
{
    T o;
    tpl_error_t e = {};
    BOOL ok = FALSO;
    if (!fz_lee([&] { ok = lee(texto, tam, nombre, &o, &e); })) return;   // a warning the test run ends on
    if (!ok) {
        T d;
        defecto(&d);
        char *a = escribe(&o), *b = escribe(&d);
        fz_exige(a != NULL && b != NULL && strcmp(a, b) == 0, nombre, "a refused file keeps what it read");
        if (a != NULL) cad_libera(a);
        if (b != NULL) cad_libera(b);
        fz_exige(e.linea >= 1 && e.motivo[0] != '\0', nombre, "a refusal without its line or reason");
        return;
    }
    char *primera = escribe(&o);
    fz_exige(primera != NULL, nombre, "options read that the file cannot hold");
    if (primera == NULL) return;
    T otra;
    BOOL releida = FALSO;
    fz_exige(fz_lee([&] { releida = lee(primera, strlen(primera), nombre, &otra, &e); }) && releida, nombre,
             "the file written is refused");
    char *segunda = escribe(&otra);
    fz_exige(segunda != NULL && strcmp(primera, segunda) == 0, nombre, "the file read back writes other bytes");
    cad_libera(primera);
    if (segunda != NULL) cad_libera(segunda);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    if (tam < 1) return 0;
    Internacional.idioma = 1;
    const char *texto = reinterpret_cast<const char *>(datos + 1);
    if (datos[0] % 2 == 0)
        vuelta<defplano_envolventes_t>(texto, tam - 1, "ENVOLVEN.PLT", defplano_lee_envolventes_texto,
                                       defplano_texto_envolventes, defplano_envolventes_defecto);
    else
        vuelta<defplano_etiquetas_t>(texto, tam - 1, "ETIQUETA.PLT", defplano_lee_etiquetas_texto,
                                     defplano_texto_etiquetas, defplano_etiquetas_defecto);
    return 0;
}
